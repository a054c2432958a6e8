/*
 * Builds permutation groups on v points from short text descriptions and searches for coverings
 * that are unions of whole orbits of k-sets under them. GruppeLesen turns a description into
 * generators, SiebGruppen lists descriptions to try for given v and row count, and Bahn and
 * bahnenBilden close sets under the generators. GruppenUeberdeckung treats t-orbits (or m-orbits,
 * for the lottery form) as requirements and k-orbits as columns costing their length. It solves
 * that weighted cover by annealing with greedy repair and, when small, exact branch and bound,
 * then expands the chosen orbits into rows. RedundanteStreichen drops rows the others make
 * unneeded.
 */
#include "gruppensuche.h"

#include "konstruktionen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <random>
#include <sstream>

namespace {

using Uhr = std::chrono::steady_clock;

double sekundenSeit(Uhr::time_point start)
{
    return std::chrono::duration<double>(Uhr::now() - start).count();
}

// Gosper's step to the next larger mask with as many bits, the next set in colex order; e.g.
// 0b0111: c = 1, r = 0b1000, ((r ^ b) >> 2) / c = 0b11, result 0b1011. b must be non-zero, as c is
// the divisor.
Block naechsteGleichVieleBits(Block b)
{
    const Block c = b & (~b + 1);
    const Block r = b + c;
    return (((r ^ b) >> 2) / c) | r;
}

// p[i] is the image of point i.
Block anwenden(Block b, const Permutation &p)
{
    Block r = 0;
    for (; b; b &= b - 1)
        r |= Block(1) << p[__builtin_ctzll(b)];
    return r;
}

// GF(q) for the groups below, q = p^n <= 64 (the points are bytes).
struct Koerper
{
    int p = 0, n = 0, q = 0;
    std::vector<int> summe, mal; // q*q tables
    // Tables come from KoerperTafeln; p is the smallest divisor of q above 1 and n the number of
    // factors p up to q, e.g. q = 9 gives p = 3, n = 2. Orders above 64 are refused.
    bool init(int ordnung)
    {
        q = ordnung;
        if (q > 64 || !KoerperTafeln(q, summe, mal))
            return false;
        for (p = 2; q % p; ++p) {
        }
        n = 0;
        for (int pot = 1; pot < q; pot *= p)
            ++n;
        return true;
    }
    // Elements are 0..q-1 and the tables row by row, entry x*q + y.
    int plus(int x, int y) const { return summe[std::size_t(x) * q + y]; }
    int produkt(int x, int y) const { return mal[std::size_t(x) * q + y]; }
    // Linear search; for 0, which has no inverse, 0 comes back.
    int inverses(int x) const
    {
        for (int y = 1; y < q; ++y)
            if (produkt(x, y) == 1)
                return y;
        return 0;
    }
    int negativ(int x) const
    {
        for (int y = 0; y < q; ++y)
            if (plus(x, y) == 0)
                return y;
        return 0;
    }
    // Smallest w >= 2 whose order, counted by multiplying until 1, is q - 1; e.g. q = 3: 2, then
    // 2*2 = 1, order 2. For q = 2 the loop is empty and 1, the only unit, is returned.
    int primitiv() const
    {
        for (int w = 2; w < q; ++w) {
            int x = w, ordnung = 1;
            while (x != 1) {
                x = produkt(x, w);
                ++ordnung;
            }
            if (ordnung == q - 1)
                return w;
        }
        return 1;
    }
    // z -> z^p on the points 0..q-1 of v points.
    Permutation frobenius(int v) const
    {
        // 0 and points from q up stay fixed; z in 1..q-1 is multiplied p times onto 1.
        Permutation g(v);
        for (int z = 0; z < v; ++z) {
            int x = z < q && z > 0 ? 1 : z;
            for (int i = 0; z < q && z > 0 && i < p; ++i)
                x = produkt(x, z);
            g[z] = std::uint8_t(x);
        }
        return g;
    }
    // The translations by a basis of GF(q) over GF(p) on the points 0..q-1 of v points
    // (the others stay where they are).
    std::vector<Permutation> verschiebungen(int v) const
    {
        // One generator per i < n, translating by the element labelled p^i; e.g. q = 8 gives 1, 2
        // and 4.
        std::vector<Permutation> e;
        for (int i = 0, stelle = 1; i < n; ++i, stelle *= p) {
            Permutation g(v);
            for (int z = 0; z < v; ++z)
                g[z] = std::uint8_t(z < q ? plus(z, stelle) : z);
            e.push_back(g);
        }
        return e;
    }
};

// With frobenius also z -> z^p (PGammaL, PSigmaL).
bool projektiveGruppe(int q, bool speziell, int fest, bool frobenius, int v, std::vector<Permutation> &erzeuger,
                      std::string &fehler)
{
    // Points 0..q-1 are the field, q is infinity, fest fixed points follow. Generators:
    // translations, a stretch by w (PGL) or w^2 (PSL), and the inversion swapping 0 and infinity;
    // translations and stretch fix infinity.
    Koerper f;
    if (!f.init(q) || fest < 0 || v != q + 1 + fest) {
        fehler = "needs v = q + 1 + fixed points with q a prime power up to 64";
        return false;
    }
    const int unendlich = q;
    const int w = f.primitiv();
    Permutation strecken(v), kehren(v);
    for (int z = 0; z < v; ++z)
        strecken[z] = kehren[z] = std::uint8_t(z);
    for (int z = 0; z < q; ++z) {
        // PSL scales by squares only; e.g. q = 5, w = 2 gives z -> 4z.
        strecken[z] = std::uint8_t(f.produkt(z, speziell ? f.produkt(w, w) : w));
        // z -> -1/z for PSL (determinant 1), z -> 1/z for PGL.
        const int inv = z == 0 ? unendlich : f.inverses(z);
        kehren[z] = std::uint8_t(z == 0 ? unendlich : (speziell ? f.negativ(inv) : inv));
    }
    // Completes the swap begun at z = 0.
    kehren[unendlich] = 0;
    erzeuger = f.verschiebungen(v);
    erzeuger.push_back(strecken);
    erzeuger.push_back(kehren);
    if (frobenius && f.n > 1)
        erzeuger.push_back(f.frobenius(v));
    return true;
}

// z -> u*z + b on GF(q), u of order d in the multiplicative group, on r copies of the field
// at once, and fixed points after them; with frobenius also z -> z^p.
bool affineGruppe(int q, int d, int fest, bool frobenius, int r, int v, std::vector<Permutation> &erzeuger,
                  std::string &fehler)
{
    // Maps are built on one copy of GF(q), then lifted to act alike on all r copies, point z of
    // copy i being i*q + z; e.g. q = 4, r = 2 sends point 5 to 4 + g[1]. Fixed points follow the
    // r*q field points.
    Koerper f;
    if (!f.init(q) || fest < 0 || r < 1 || v != r * q + fest || d < 1 || (q - 1) % d != 0) {
        fehler = "needs v = r*q + fixed points with q a prime power up to 64 and d dividing q - 1";
        return false;
    }
    std::vector<Permutation> aufDemKoerper = f.verschiebungen(q);
    if (d > 1) {
        // u = w^((q-1)/d) for primitive w has order d; e.g. q = 7, d = 3: w = 3, u = 9 mod 7 = 2,
        // and 2, 4, 1 shows order 3.
        int u = 1;
        for (int i = 0; i < (q - 1) / d; ++i)
            u = f.produkt(u, f.primitiv());
        Permutation strecken(q);
        for (int z = 0; z < q; ++z)
            strecken[z] = std::uint8_t(f.produkt(z, u));
        aufDemKoerper.push_back(strecken);
    }
    if (frobenius && f.n > 1)
        aufDemKoerper.push_back(f.frobenius(q));
    erzeuger.clear();
    for (const Permutation &g : aufDemKoerper) {
        Permutation h(v);
        for (int z = 0; z < v; ++z)
            h[z] = std::uint8_t(z < r * q ? z / q * q + g[z % q] : z);
        erzeuger.push_back(h);
    }
    return true;
}

} // namespace

// With prefix pgl:, psl: or agl: come comma-separated integers, missing ones 0: for pgl and psl q,
// fixed points, Frobenius flag; for agl q, d, fixed points, Frobenius flag, copies r, with d and r
// at least 1. Otherwise m,r,f,a,s[,h]: r copies of Z_m at points i*m + x, h short-orbit points,
// then f fixed points, so v = r*m + h + f.
bool GruppeLesen(const std::string &beschreibung, int v, std::vector<Permutation> &erzeuger, std::string &fehler)
{
    erzeuger.clear();
    const std::string art = beschreibung.substr(0, 4);
    if (art == "pgl:" || art == "psl:" || art == "agl:") {
        std::vector<int> zahlen;
        std::istringstream in(beschreibung.substr(4));
        // A number must be followed by a comma to go on; in.eof() below then tells a clean end
        // from leftover text, e.g. 'agl:8,7' reads 8 and 7 while 'agl:8;7' is refused.
        for (int x = 0; in >> x;) {
            zahlen.push_back(x);
            if (char komma; !(in >> komma) || komma != ',')
                break;
        }
        if (!in.eof() || zahlen.empty() || zahlen.size() > (art == "agl:" ? 5u : 3u)) {
            fehler = "group '" + beschreibung + "' cannot be read";
            return false;
        }
        // E.g. 'agl:8,7,2' gives q = 8, d = 7, two fixed points, no Frobenius map, one copy,
        // needing v = 10.
        zahlen.resize(5, 0);
        if (art == "agl:")
            return affineGruppe(zahlen[0], std::max(zahlen[1], 1), zahlen[2], zahlen[3] != 0, std::max(zahlen[4], 1), v,
                                erzeuger, fehler);
        return projektiveGruppe(zahlen[0], art == "psl:", zahlen[1], zahlen[2] != 0, v, erzeuger, fehler);
    }
    int m = 0, r = 0, f = 0, a = 0, s = 0, h = 0;
    char c1, c2, c3, c4, c5;
    std::istringstream in(beschreibung);
    bool gelesen = bool(in >> m >> c1 >> r >> c2 >> f >> c3 >> a >> c4 >> s);
    if (gelesen && !in.eof())
        gelesen = in >> c5 >> h && c5 == ',' && h >= 1 && m % h == 0 && (in >> std::ws).eof();
    if (!gelesen || m < 1 || r < 1 || f < 0 || r * m + h + f != v) {
        fehler = "group '" + beschreibung + "' does not describe " + std::to_string(v) + " points";
        return false;
    }
    Permutation drehen(v), multiplizieren(v);
    for (int p = 0; p < v; ++p)
        drehen[p] = multiplizieren[p] = std::uint8_t(p);
    // drehen adds 1 within each copy; multiplizieren sends x to a*x in copy i + s, so s = 1 also
    // shifts every copy to the next.
    for (int i = 0; i < r; ++i)
        for (int x = 0; x < m; ++x) {
            drehen[i * m + x] = std::uint8_t(i * m + (x + 1) % m);
            multiplizieren[i * m + x] = std::uint8_t(((i + s) % r) * m + (a * x) % m);
        }
    // The short orbit Z_h, h dividing m, turns along with the copies.
    for (int y = 0; y < h; ++y) {
        drehen[r * m + y] = std::uint8_t(r * m + (y + 1) % h);
        multiplizieren[r * m + y] = std::uint8_t(r * m + (a * y) % h);
    }
    erzeuger.push_back(drehen);
    bool identisch = true;
    // Refused when not a bijection, e.g. m = 6, a = 2 sends 0 and 3 both to 0; kept only when it
    // moves some point.
    for (int p = 0; p < v; ++p)
        identisch &= multiplizieren[p] == p;
    std::vector<bool> bild(v, false);
    for (int p = 0; p < v; ++p)
        bild[multiplizieren[p]] = true;
    if (std::count(bild.begin(), bild.end(), false) > 0) {
        fehler = "multiplier " + std::to_string(a) + " is not invertible modulo " + std::to_string(m);
        return false;
    }
    if (!identisch)
        erzeuger.push_back(multiplizieren);
    return true;
}

namespace {

// Order of a modulo m, 0 when a is not a unit.
int ordnungModulo(int a, int m)
{
    // Smallest k with a^k = 1 mod m by repeated multiplication; e.g. a = 2, m = 7 runs 2, 4, 1,
    // giving 3. Comparing with 1 % m gives m = 1 the order 1.
    if (std::gcd(a, m) != 1)
        return 0;
    int x = a % m, k = 1;
    for (; x != 1 % m; ++k)
        x = x * a % m;
    return k;
}

} // namespace

// Writes descriptions in GruppeLesen's syntax for v points, pruned by the wanted row count zeilen:
// cyclic copies with a multiplier, cyclic copies beside a short orbit, projective lines, and
// affine groups over prime-power fields. No group is built here.
std::vector<std::string> SiebGruppen(int v, int zeilen)
{
    std::vector<std::string> gruppen;
    // With several copies each multiplier appears with s = 0 and with s = 1, the latter also
    // shifting copies along.
    auto dazu = [&](int m, int r, int f, int a) {
        for (int s = 0; s <= (r > 1 ? 1 : 0); ++s)
            gruppen.push_back(std::to_string(m) + ',' + std::to_string(r) + ',' + std::to_string(f) + ',' +
                              std::to_string(a) + ',' + std::to_string(s));
    };
    // Every multiplier of order at most 6 with f <= 3; on one or two copies with up to 6
    // fixed points also the larger multiplier groups, one multiplier per order: over a prime
    // m they are the subgroups of the cyclic group of units, and the full affine group
    // belongs to them.
    for (int f = 0; f <= 6; ++f)
        for (int r = 1; r <= 4; ++r) {
            // Orbit length m = (v - f) / r must be whole and at least 3.
            if ((v - f) % r != 0 || (v - f) / r < 3)
                continue;
            const int m = (v - f) / r;
            // Indexed by multiplicative order, which stays below m.
            std::vector<bool> gesehen(std::size_t(m) + 1, false);
            for (int a = 1; a < m; ++a) {
                const int o = ordnungModulo(a, m);
                if (o > 0 && o <= 6 && f <= 3)
                    dazu(m, r, f, a);
                else if (o > 6 && r <= 2 && !gesehen[std::size_t(o)]) {
                    gesehen[std::size_t(o)] = true;
                    dazu(m, r, f, a);
                }
            }
        }
    // Covers more copies and fixed points, skipping the pairs the first pass handled (r <= 4 with
    // f <= 3).
    for (int f = 0; f <= 10; ++f)
        for (int r = 1; r <= 10; ++r) {
            // Small groups leave many rows in short orbits, so their orbit lengths need not
            // divide the row count.
            const int m = (v - f) / r;
            const bool klein = m <= 6;
            if ((r <= 4 && f <= 3) || (v - f) % r != 0 || m < 2 || (m < 3 && f <= 3))
                continue;
            // Beyond length 6 the row count must be a multiple of m, or of m/2 for even m; e.g. m
            // = 10 passes with 40 or 45 rows, not 42.
            if (!klein && zeilen % m != 0 && !(m % 2 == 0 && zeilen % (m / 2) == 0))
                continue;
            // Multipliers of order at most 3; a nontrivial one on a long orbit also needs m*o to
            // divide the row count, e.g. m = 10, 40 rows: a = 9 (order 2) passes, a = 3 (order 4)
            // does not.
            for (int a = 1; a < m; ++a)
                if (const int o = ordnungModulo(a, m); o > 0 && o <= 3 && (a == 1 || klein || zeilen % (m * o) == 0))
                    dazu(m, r, f, a);
        }
    // Copies of Z_m beside a shorter orbit Z_h, h dividing m, with the multipliers 1 and -1.
    for (int f = 0; f <= 3; ++f)
        for (int r = 1; r <= 3; ++r)
            for (int m = 3; r * m < v - f; ++m) {
                // The short orbit is what is left, e.g. v = 15, f = 1, r = 2, m = 6 leaves h = 2.
                const int h = v - f - r * m;
                if (h < 2 || h >= m || m % h != 0)
                    continue;
                for (int a : {1, m - 1})
                    for (int s = 0; s <= (r > 1 ? 1 : 0); ++s)
                        gruppen.push_back(std::to_string(m) + ',' + std::to_string(r) + ',' + std::to_string(f) + ',' +
                                          std::to_string(a) + ',' + std::to_string(s) + ',' + std::to_string(h));
            }
    // The projective line with up to 3 fixed points beside it; in characteristic 2 the two
    // groups are the same.
    for (int f = 0; f <= 3; ++f) {
        // The line has q + 1 points; q is used only when init can build the field.
        const int q = v - 1 - f;
        if (Koerper k; q >= 2 && k.init(q)) {
            const std::string rest = std::to_string(q) + (f ? ',' + std::to_string(f) : std::string());
            gruppen.push_back("pgl:" + rest);
            if (k.p != 2)
                gruppen.push_back("psl:" + rest);
            if (k.n > 1) {
                // The Frobenius form spells out f even when it is 0.
                const std::string gamma = std::to_string(q) + ',' + std::to_string(f) + ",1";
                gruppen.push_back("pgl:" + gamma);
                if (k.p != 2)
                    gruppen.push_back("psl:" + gamma);
            }
        }
    }
    // Affine groups over the fields that are not prime (the prime ones are the cyclic groups
    // with a multiplier above): on one copy with up to 6 fixed points and every multiplier
    // group, with and without the Frobenius map; then on one copy with 7 to 10 fixed points
    // and on 2 to 4 copies with up to 6, without it (on several copies with d <= 8).
    for (int r = 1; r <= 4; ++r)
        for (int f = 0; f <= (r == 1 ? 10 : 6); ++f) {
            const int q = (v - f) / r;
            const bool eineKopie = r == 1 && f <= 6;
            // Only fields of degree at least 2; d runs over divisors of q - 1, all on one copy and
            // up to 8 otherwise.
            if (Koerper k; (v - f) % r == 0 && q >= 4 && k.init(q) && k.n >= 2)
                for (int d = 1; d <= (eineKopie ? q - 1 : 8); ++d)
                    if ((q - 1) % d == 0)
                        for (int frobenius = 0; frobenius <= (eineKopie ? 1 : 0); ++frobenius) {
                            // E.g. q = 8, d = 7, f = 2, r = 2 writes 'agl:8,7,2,0,2', the 0
                            // meaning no Frobenius map.
                            std::string g = "agl:" + std::to_string(q) + ',' + std::to_string(d) + ',' + std::to_string(f);
                            if (frobenius)
                                g += ",1";
                            else if (r > 1)
                                g += ",0," + std::to_string(r);
                            gruppen.push_back(g);
                        }
        }
    return gruppen;
}

// Breadth-first closure under the generators; being permutations of a finite set, they close to
// the whole group orbit. The linear duplicate test makes it quadratic in orbit length.
std::vector<Block> Bahn(Block b, const std::vector<Permutation> &erzeuger)
{
    std::vector<Block> bahn{b};
    for (std::size_t i = 0; i < bahn.size(); ++i)
        for (const auto &g : erzeuger) {
            const Block x = anwenden(bahn[i], g);
            if (std::find(bahn.begin(), bahn.end(), x) == bahn.end())
                bahn.push_back(x);
        }
    return bahn;
}

namespace {

// Orbits of all r-sets: a representative and the length of each, and (when wanted) the
// orbit number of every r-set by its colex rank.
struct Bahnen
{
    std::vector<Block> vertreter;
    std::vector<std::uint32_t> laenge;
    std::vector<std::uint32_t> nummer; // colex rank -> orbit, filled when merken
};

// Walks the r-sets in colex order, rank rising with Gosper's step, and opens a new orbit at each
// one not yet visited, so each representative is its orbit's smallest-rank member and orbit
// numbers follow representatives. One bit per rank marks visited sets, found for each image
// through ColexRang. Memory grows with C(v, r): one bit per set, plus 4 bytes per set when merken.
Bahnen bahnenBilden(int v, int r, const std::vector<Permutation> &erzeuger, bool merken)
{
    Bahnen b;
    const std::uint64_t n = binomialtafel.c[v][r];
    std::vector<std::uint64_t> besucht((n + 63) / 64, 0);
    if (merken)
        b.nummer.assign(n, 0);
    std::vector<Block> warteschlange;
    Block x = (Block(1) << r) - 1;
    for (std::uint64_t rang = 0; rang < n; ++rang, x = naechsteGleichVieleBits(x)) {
        if (besucht[rang / 64] >> (rang % 64) & 1u)
            continue;
        const auto id = std::uint32_t(b.vertreter.size());
        warteschlange.assign(1, x);
        besucht[rang / 64] |= std::uint64_t(1) << (rang % 64);
        if (merken)
            b.nummer[rang] = id;
        for (std::size_t i = 0; i < warteschlange.size(); ++i)
            for (const auto &g : erzeuger) {
                const Block y = anwenden(warteschlange[i], g);
                const std::uint64_t ry = ColexRang(y);
                if (besucht[ry / 64] >> (ry % 64) & 1u)
                    continue;
                besucht[ry / 64] |= std::uint64_t(1) << (ry % 64);
                if (merken)
                    b.nummer[ry] = id;
                warteschlange.push_back(y);
            }
        b.vertreter.push_back(x);
        // The queue ends holding the whole orbit.
        b.laenge.push_back(std::uint32_t(warteschlange.size()));
    }
    return b;
}

} // namespace

// Columns are k-orbits, sampled down to maxSpalten, costing their length; each covers the t-orbits
// of its representative's t-subsets, enough since the group carries those onto every member of
// their orbits. Annealing with repair and pruning runs first; for at most 128 t-orbits an exact
// search tries to beat it. On return zeilen counts requirements; coverage is empty when the sample
// leaves a t-orbit without a column.
Gruppensuchergebnis GruppenUeberdeckung(int v, int k, int t, const std::vector<Permutation> &erzeuger, double sekunden,
                                        std::uint64_t saat, std::size_t maxSpalten, const std::atomic_bool *stop, int m)
{
    if (m < t)
        m = t;
    const auto beginn = Uhr::now();
    std::mt19937_64 rng(saat);
    Gruppensuchergebnis ergebnis;
    const Bahnen tBahnen = bahnenBilden(v, t, erzeuger, true);
    Bahnen kBahnen = bahnenBilden(v, k, erzeuger, false);
    // A uniform random sample when there are too many k-orbits to hold their coverage lists.
    std::vector<std::uint32_t> auswahl(kBahnen.vertreter.size());
    for (std::uint32_t i = 0; i < auswahl.size(); ++i)
        auswahl[i] = i;
    if (auswahl.size() > maxSpalten) {
        std::shuffle(auswahl.begin(), auswahl.end(), rng);
        auswahl.resize(maxSpalten);
    }
    const int zeilen = int(tBahnen.vertreter.size());
    const int spalten = int(auswahl.size());
    ergebnis.spalten = spalten;
    ergebnis.zeilen = zeilen;

    // Column j covers the t-orbits of the t-subsets of its representative.
    std::vector<std::uint32_t> spaltenStart{0}, spaltenInhalt, gewicht(spalten);
    std::vector<Block> vertreter(spalten);
    std::vector<std::uint32_t> puffer;
    for (int j = 0; j < spalten; ++j) {
        vertreter[j] = kBahnen.vertreter[auswahl[j]];
        gewicht[j] = kBahnen.laenge[auswahl[j]];
        puffer.clear();
        // Deduplicated, so a column lists each t-orbit once, ascending.
        Teilmengen(vertreter[j], t, [&](Block s) { puffer.push_back(tBahnen.nummer[ColexRang(s)]); });
        std::sort(puffer.begin(), puffer.end());
        puffer.erase(std::unique(puffer.begin(), puffer.end()), puffer.end());
        spaltenInhalt.insert(spaltenInhalt.end(), puffer.begin(), puffer.end());
        spaltenStart.push_back(std::uint32_t(spaltenInhalt.size()));
    }
    // Released: the columns hold what is needed.
    kBahnen = {};
    // Transposes by counting sort: counts per t-orbit, prefix sums as starts, then a fill pass;
    // each t-orbit's columns come out ascending.
    std::vector<std::uint32_t> zeilenStart(zeilen + 1, 0), zeilenInhalt(spaltenInhalt.size());
    for (std::uint32_t u : spaltenInhalt)
        ++zeilenStart[u + 1];
    for (int u = 0; u < zeilen; ++u)
        zeilenStart[u + 1] += zeilenStart[u];
    {
        std::vector<std::uint32_t> pos(zeilenStart.begin(), zeilenStart.end() - 1);
        for (int j = 0; j < spalten; ++j)
            for (std::uint32_t i = spaltenStart[j]; i < spaltenStart[j + 1]; ++i)
                zeilenInhalt[pos[spaltenInhalt[i]]++] = std::uint32_t(j);
    }
    for (int u = 0; u < zeilen; ++u)
        if (zeilenStart[u] == zeilenStart[u + 1])
            return ergebnis; // the sample misses a t-orbit

    // Requirements: the m-orbits; one is met when one of its t-orbits is covered (for a plain
    // covering m = t and each requirement is its own t-orbit).
    std::vector<std::uint32_t> anfStart{0}, anfInhalt;
    int anforderungen = zeilen;
    if (m == t) {
        for (int u = 0; u < zeilen; ++u) {
            anfInhalt.push_back(std::uint32_t(u));
            anfStart.push_back(std::uint32_t(u + 1));
        }
    } else {
        // An m-orbit is met once one of its t-orbits is covered: every t-set of that orbit lies in
        // a row, and every m-set of the m-orbit contains an image of it.
        const Bahnen mBahnen = bahnenBilden(v, m, erzeuger, false);
        anforderungen = int(mBahnen.vertreter.size());
        for (Block rep : mBahnen.vertreter) {
            puffer.clear();
            Teilmengen(rep, t, [&](Block s) { puffer.push_back(tBahnen.nummer[ColexRang(s)]); });
            std::sort(puffer.begin(), puffer.end());
            puffer.erase(std::unique(puffer.begin(), puffer.end()), puffer.end());
            anfInhalt.insert(anfInhalt.end(), puffer.begin(), puffer.end());
            anfStart.push_back(std::uint32_t(anfInhalt.size()));
        }
    }
    // t-orbit -> requirements it meets.
    std::vector<std::uint32_t> inAnfStart(zeilen + 1, 0), inAnfInhalt(anfInhalt.size());
    for (std::uint32_t u : anfInhalt)
        ++inAnfStart[u + 1];
    for (int u = 0; u < zeilen; ++u)
        inAnfStart[u + 1] += inAnfStart[u];
    {
        std::vector<std::uint32_t> pos(inAnfStart.begin(), inAnfStart.end() - 1);
        for (int r = 0; r < anforderungen; ++r)
            for (std::uint32_t i = anfStart[r]; i < anfStart[r + 1]; ++i)
                inAnfInhalt[pos[anfInhalt[i]]++] = std::uint32_t(r);
    }
    ergebnis.zeilen = anforderungen;

    // bedeckt counts chosen columns per t-orbit, erfuellt covered t-orbits per requirement; offen
    // lists requirements at zero, offenStelle each one's place, so joining or leaving takes
    // constant time.
    std::vector<int> bedeckt(zeilen, 0), erfuellt(anforderungen, 0);
    std::vector<int> offen, offenStelle(anforderungen, -1);
    for (int r = 0; r < anforderungen; ++r) {
        offenStelle[r] = int(offen.size());
        offen.push_back(r);
    }
    std::vector<int> gewaehlt, gewaehltStelle(spalten, -1);
    // Summed orbit lengths of the chosen columns, the row count of the covering.
    long kosten = 0;
    struct Schritt
    {
        int spalte;
        bool hinzu;
    };
    std::vector<Schritt> protokoll;
    // j must not be chosen yet. Only t-orbits going from 0 to 1 reach their requirements; a
    // requirement leaves offen by swap with the last entry.
    auto hinzu = [&](int j) {
        gewaehltStelle[j] = int(gewaehlt.size());
        gewaehlt.push_back(j);
        kosten += gewicht[j];
        for (std::uint32_t i = spaltenStart[j]; i < spaltenStart[j + 1]; ++i) {
            const int u = int(spaltenInhalt[i]);
            if (bedeckt[u]++ > 0)
                continue;
            for (std::uint32_t x = inAnfStart[u]; x < inAnfStart[u + 1]; ++x) {
                const int r = int(inAnfInhalt[x]);
                if (erfuellt[r]++ == 0) {
                    const int p = offenStelle[r], letzte = offen.back();
                    offen[p] = letzte;
                    offenStelle[letzte] = p;
                    offen.pop_back();
                    offenStelle[r] = -1;
                }
            }
        }
        protokoll.push_back({j, true});
    };
    // Mirror of hinzu: a t-orbit losing its last column uncovers, and requirements falling to 0
    // rejoin offen.
    auto weg = [&](int j) {
        const int p = gewaehltStelle[j], letzte = gewaehlt.back();
        gewaehlt[p] = letzte;
        gewaehltStelle[letzte] = p;
        gewaehlt.pop_back();
        gewaehltStelle[j] = -1;
        kosten -= gewicht[j];
        for (std::uint32_t i = spaltenStart[j]; i < spaltenStart[j + 1]; ++i) {
            const int u = int(spaltenInhalt[i]);
            if (--bedeckt[u] > 0)
                continue;
            for (std::uint32_t x = inAnfStart[u]; x < inAnfStart[u + 1]; ++x) {
                const int r = int(inAnfInhalt[x]);
                if (--erfuellt[r] == 0) {
                    offenStelle[r] = int(offen.size());
                    offen.push_back(r);
                }
            }
        }
        protokoll.push_back({j, false});
    };
    std::uniform_real_distribution<double> gleich(0.0, 1.0);
    // Picks a random open requirement and adds the column, among those covering one of its
    // t-orbits, with most new gain per row times a random factor in [0.85, 1.15); e.g. 3 new
    // t-orbits at length 12 score 0.25 before scaling. An open requirement has all its t-orbits
    // uncovered and each has a column, so a candidate always gains and one is added.
    auto reparieren = [&] {
        while (!offen.empty()) {
            const int r = offen[rng() % offen.size()];
            int beste = -1;
            double besterWert = -1;
            for (std::uint32_t y = anfStart[r]; y < anfStart[r + 1]; ++y) {
                const int u = int(anfInhalt[y]);
                for (std::uint32_t i = zeilenStart[u]; i < zeilenStart[u + 1]; ++i) {
                    const int j = int(zeilenInhalt[i]);
                    int neu = 0;
                    for (std::uint32_t x = spaltenStart[j]; x < spaltenStart[j + 1]; ++x) {
                        const int w = int(spaltenInhalt[x]);
                        if (bedeckt[w] > 0)
                            continue;
                        // For m > t a newly covered t-orbit counts each of its unmet requirements,
                        // so one reached through two t-orbits counts twice.
                        if (m == t)
                            ++neu;
                        else
                            for (std::uint32_t z = inAnfStart[w]; z < inAnfStart[w + 1]; ++z)
                                neu += erfuellt[inAnfInhalt[z]] == 0;
                    }
                    const double wert = double(neu) / gewicht[j] * (0.85 + 0.3 * gleich(rng));
                    if (wert > besterWert) {
                        besterWert = wert;
                        beste = j;
                    }
                }
            }
            hinzu(beste);
        }
    };
    // In random order, drops each chosen column whose every t-orbit has another chosen column. For
    // m > t a needed column is still taken out and put back only if a requirement opens, which
    // relies on offen being empty on entry, as it is after reparieren.
    auto ueberfluessigeWeg = [&] {
        std::vector<int> reihe = gewaehlt;
        std::shuffle(reihe.begin(), reihe.end(), rng);
        for (int j : reihe) {
            bool noetig = false;
            for (std::uint32_t x = spaltenStart[j]; x < spaltenStart[j + 1] && !noetig; ++x)
                noetig = bedeckt[spaltenInhalt[x]] < 2;
            if (!noetig) {
                weg(j);
            } else if (m > t) {
                // Some requirement may still be met through another of its t-orbits.
                weg(j);
                if (!offen.empty())
                    hinzu(j);
            }
        }
    };
    reparieren();
    ueberfluessigeWeg();
    long besteKosten = kosten;
    std::vector<int> beste = gewaehlt;
    // The temperature is measured in rows; a group's orbits are long, so it starts at a
    // typical orbit length and cools slowly, restarting when it has cooled off.
    double tStart = 1;
    // E.g. orbit lengths up to 20 give tStart = 5, where a step costing 20 more rows passes with
    // probability exp(-4), about 0.02.
    for (int j : gewaehlt)
        tStart = std::max(tStart, double(gewicht[j]) / 4);
    double temperatur = tStart;
    // With at most 128 t-orbits an exact branch and bound gets the second half of the time.
    const bool exakt = m == t && zeilen <= 128;
    const double lokalSekunden = exakt ? sekunden / 2 : sekunden;
    // Each step drops one to three random chosen columns, repairs, prunes, and keeps the cost
    // change by Metropolis acceptance. Clock and stop flag are read every 64 steps.
    for (long schritt = 1;; ++schritt) {
        if ((schritt & 63) == 0 && (sekundenSeit(beginn) > lokalSekunden || (stop && stop->load())))
            break;
        protokoll.clear();
        const long vorher = kosten;
        const int anzahl = 1 + int(rng() % 3);
        for (int i = 0; i < anzahl && !gewaehlt.empty(); ++i)
            weg(gewaehlt[rng() % gewaehlt.size()]);
        reparieren();
        ueberfluessigeWeg();
        const long d = kosten - vorher;
        if (d > 0 && gleich(rng) >= std::exp(-double(d) / temperatur)) {
            // Undo in reverse order.
            std::vector<Schritt> rueck = protokoll;
            for (auto it = rueck.rbegin(); it != rueck.rend(); ++it)
                it->hinzu ? weg(it->spalte) : hinzu(it->spalte);
        } else if (kosten < besteKosten) {
            besteKosten = kosten;
            beste = gewaehlt;
        }
        // Every 1000 steps cooling by 0.995; below 0.05 back to tStart.
        if (schritt % 1000 == 0) {
            temperatur *= 0.995;
            if (temperatur < 0.05)
                temperatur = tStart;
        }
    }
    // Depth-first search with the open t-orbits as a two-word mask, hence the limit of 128. It
    // starts from the annealing's besteKosten and replaces beste only by a strictly cheaper
    // covering; it runs until the full sekunden, checked every 4096 nodes.
    if (exakt) {
        struct Maske
        {
            std::uint64_t w[2] = {0, 0};
            int anzahl() const { return __builtin_popcountll(w[0]) + __builtin_popcountll(w[1]); }
        };
        std::vector<Maske> deckt(spalten);
        double besteQuote = 0; // most t-orbits per row of any column
        for (int j = 0; j < spalten; ++j) {
            for (std::uint32_t x = spaltenStart[j]; x < spaltenStart[j + 1]; ++x)
                deckt[j].w[spaltenInhalt[x] / 64] |= std::uint64_t(1) << (spaltenInhalt[x] % 64);
            besteQuote = std::max(besteQuote, double(deckt[j].anzahl()) / gewicht[j]);
        }
        // Columns per t-orbit, cheapest per covered orbit first.
        std::vector<std::vector<int>> proZeile(zeilen);
        for (int u = 0; u < zeilen; ++u) {
            for (std::uint32_t i = zeilenStart[u]; i < zeilenStart[u + 1]; ++i)
                proZeile[u].push_back(int(zeilenInhalt[i]));
            // Sorted by each column's whole coverage per row, not by what it would still add.
            std::sort(proZeile[u].begin(), proZeile[u].end(), [&](int a, int b) {
                return double(deckt[a].anzahl()) / gewicht[a] > double(deckt[b].anzahl()) / gewicht[b];
            });
        }
        std::vector<int> pfad;
        long knoten = 0;
        bool abbruch = false;
        auto suchen = [&](auto &&selbst, Maske offenM, long wert) -> void {
            if (abbruch)
                return;
            if ((++knoten & 4095) == 0 && (sekundenSeit(beginn) > sekunden || (stop && stop->load()))) {
                abbruch = true;
                return;
            }
            const int rest = offenM.anzahl();
            if (rest == 0) {
                if (wert < besteKosten) {
                    besteKosten = wert;
                    beste = pfad;
                }
                return;
            }
            // Each further row covers at most besteQuote t-orbits, so rest open ones need at least
            // rest / besteQuote more; e.g. 10 at quote 0.5 need 20. The 1e-9 keeps a rounded
            // 20.0000001 from counting as 21.
            if (wert + std::ceil(rest / besteQuote - 1e-9) >= besteKosten)
                return;
            // Branch on the open t-orbit with the fewest columns.
            int u = -1;
            std::size_t wenigste = ~std::size_t(0);
            for (int h = 0; h < 2; ++h)
                for (std::uint64_t b = offenM.w[h]; b; b &= b - 1) {
                    const int z = h * 64 + __builtin_ctzll(b);
                    if (proZeile[z].size() < wenigste) {
                        wenigste = proZeile[z].size();
                        u = z;
                    }
                }
            // The early return leaves every t-orbit with a column, so u always has a branch.
            for (int j : proZeile[u]) {
                Maske neu = offenM;
                neu.w[0] &= ~deckt[j].w[0];
                neu.w[1] &= ~deckt[j].w[1];
                pfad.push_back(j);
                selbst(selbst, neu, wert + gewicht[j]);
                pfad.pop_back();
                if (abbruch)
                    return;
            }
        };
        Maske alleZeilen;
        for (int u = 0; u < zeilen; ++u)
            alleZeilen.w[u / 64] |= std::uint64_t(1) << (u % 64);
        suchen(suchen, alleZeilen, 0);
    }
    // beste holds column numbers, each expanded into its orbit of rows.
    for (int j : beste) {
        const auto bahn = Bahn(vertreter[j], erzeuger);
        ergebnis.bahnenUeberdeckung.insert(ergebnis.bahnenUeberdeckung.end(), bahn.begin(), bahn.end());
    }
    // 20 pruning passes seeded like the search.
    ergebnis.gestutzt = RedundanteStreichen(v, t, ergebnis.bahnenUeberdeckung, 20, saat, m);
    return ergebnis;
}

// Each of versuche random orders keeps a row only if it is needed while the rows already dropped
// no longer count; the smallest kept list, or bloecke, is returned. zaehler counts rows per t-set;
// for m > t mZaehler counts covered t-subsets per m-set. Each drop leaves every met requirement
// met.
std::vector<Block> RedundanteStreichen(int v, int t, const std::vector<Block> &bloecke, int versuche,
                                       std::uint64_t saat, int m)
{
    if (m < t)
        m = t;
    std::mt19937_64 rng(saat);
    std::vector<std::uint16_t> zaehler(binomialtafel.c[v][t], 0);
    // For m > t: covered t-subsets of every m-set.
    std::vector<std::uint8_t> mZaehler(m > t ? binomialtafel.c[v][m] : 0, 0);
    const Block alle = (Block(1) << v) - 1;
    auto tAendern = [&](Block s, int delta) {
        std::uint16_t &z = zaehler[ColexRang(s)];
        // Only a move between uncovered and covered changes m-set counts.
        const bool grenze = delta > 0 ? z == 0 : z == 1;
        z = std::uint16_t(z + delta);
        if (m > t && grenze)
            Teilmengen(alle & ~s, m - t, [&](Block rest) { mZaehler[ColexRang(s | rest)] += std::uint8_t(delta); });
    };
    std::vector<Block> beste = bloecke;
    for (int versuch = 0; versuch < versuche; ++versuch) {
        std::vector<Block> reihe = bloecke;
        std::shuffle(reihe.begin(), reihe.end(), rng);
        std::fill(zaehler.begin(), zaehler.end(), 0);
        std::fill(mZaehler.begin(), mZaehler.end(), 0);
        for (Block b : reihe)
            Teilmengen(b, t, [&](Block s) { tAendern(s, +1); });
        std::vector<Block> behalten;
        for (Block b : reihe) {
            bool noetig = false;
            if (m == t) {
                // Needed when one of its t-sets lies in no other row.
                Teilmengen(b, t, [&](Block s) { noetig |= zaehler[ColexRang(s)] < 2; });
            } else {
                // Several t-sets of one m-set may be lost together: take the row out and look
                // whether an m-set around a t-set that it alone covered is left without any.
                Teilmengen(b, t, [&](Block s) { tAendern(s, -1); });
                Teilmengen(b, t, [&](Block s) {
                    if (noetig || zaehler[ColexRang(s)] > 0)
                        return;
                    Teilmengen(alle & ~s, m - t, [&](Block rest) { noetig |= mZaehler[ColexRang(s | rest)] == 0; });
                });
                if (noetig)
                    Teilmengen(b, t, [&](Block s) { tAendern(s, +1); });
            }
            // Dropped rows are uncounted so later rows see them gone; for m > t that happened
            // above.
            if (noetig)
                behalten.push_back(b);
            else if (m == t)
                Teilmengen(b, t, [&](Block s) { tAendern(s, -1); });
        }
        if (behalten.size() < beste.size())
            beste = behalten;
    }
    return beste;
}
