/*
 * Builds block designs, coverings and related row sets, each row a Block bit mask whose bit p
 * marks point p. Some constructions are algebraic: a Golay code, projective lines, difference
 * families developed over an abelian group, and orthogonal arrays over the field tables from
 * KoerperTafeln. Others transform given rows by deleting or adding points, widening rows or
 * copying them into parts. Still others search: greedy balancing, randomized backtracking for
 * Kirkman classes, simulated annealing for six-point rows, and an exact cover by permutation
 * orbits in ZerlegungUnterPermutation, which the later cycle-based functions feed with demands and
 * permutations. No function keeps state between calls, and most report failure with an empty
 * vector.
 */
#include "konstruktionen.h"

#include "routinen.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>

// Returns six-point blocks as masks over points 0..21.
std::vector<Block> SteinerS3622()
{
    // Generator polynomial of the binary Golay code of length 23.
    const std::uint32_t g = (1u << 11) | (1u << 10) | (1u << 6) | (1u << 5) | (1u << 4) | (1u << 2) | 1u;
    std::vector<Block> bloecke;
    // Multiplies each of the 4096 message polynomials m of degree below 12 by g over GF(2). For m
    // = 1, c = g has seven set bits, so it gets bit 23 and weighs 8, but it lacks bit 22 and is
    // dropped.
    for (std::uint32_t m = 0; m < (1u << 12); ++m) {
        std::uint32_t c = 0;
        // Carry-free product: the XOR of g shifted by every set bit of m, reaching at most bit 11
        // + 11 = 22.
        for (int i = 0; i < 12; ++i)
            if (m >> i & 1u)
                c ^= g << i;
        // An odd-weight word gets bit 23, so every extended word has even weight.
        if (__builtin_popcount(c) & 1)
            c |= 1u << 23; // parity extends the code to length 24
        if (__builtin_popcount(c) != 8)
            continue;
        // Octads through the points 22 and 23, without them, are the blocks of S(3,6,22).
        const std::uint32_t zwei = (1u << 22) | (1u << 23);
        // Keeps only octads holding both points; clearing those two points leaves six.
        if ((c & zwei) == zwei)
            bloecke.push_back(Block(c & ~zwei));
    }
    return bloecke;
}

// Returns t + 1 rows, each the set 0..v-1 minus one of the points v-1 down to v-1-t. For v = 5 and
// t = 2 these are {0,1,2,3}, {0,1,2,4} and {0,1,3,4}.
std::vector<Block> OhneJeEinenPunkt(int v, int t)
{
    const Block alle = (Block(1) << v) - 1;
    std::vector<Block> bloecke;
    // Leaving out the last points keeps {1, ..., k} as the first row.
    for (int p = v - 1; p >= v - 1 - t; --p)
        bloecke.push_back(alle & ~(Block(1) << p));
    return bloecke;
}

// Greedily spreads tr rows of k points over v points, each row the best of 300 noisy candidates.
// grad counts rows per point, and paar counts rows per pair at index p*v+q with p < q.
std::vector<Block> GleichmaessigVerteilen(int v, int k, int tr, std::mt19937_64 &rng)
{
    std::vector<long> grad(v, 0);
    std::vector<long> paar(std::size_t(v) * v, 0);
    std::vector<Block> bloecke;
    for (int r = 0; r < tr; ++r) {
        Block bester = 0;
        long besterWert = std::numeric_limits<long>::max();
        for (int versuch = 0; versuch < 300; ++versuch) {
            // Least used points first, with a little noise so that the candidates differ.
            std::uniform_real_distribution<double> rauschen(0.0, 1.5);
            Block b = 0;
            // Adds the free point of least noisy degree until the row has k points. Because the
            // noise lies below 1.5, a point used once more than another can still win, but a point
            // used twice more cannot.
            while (__builtin_popcountll(b) < k) {
                // This int shadows the Block bester of the row loop until the candidate is built.
                int bester = -1;
                double kleinster = 0;
                for (int p = 0; p < v; ++p) {
                    if (b >> p & 1u)
                        continue;
                    const double w = double(grad[p]) + rauschen(rng);
                    if (bester < 0 || w < kleinster) {
                        kleinster = w;
                        bester = p;
                    }
                }
                b |= Block(1) << bester;
            }
            // A candidate equal to an earlier row is not scored.
            if (std::find(bloecke.begin(), bloecke.end(), b) != bloecke.end())
                continue;
            // Squared point degrees weigh 1000 times the pair terms. The term 2*paar+1 is the
            // growth of the sum of squared pair counts. A point of degree 2 adds 4000; a pair
            // already used once adds 3.
            long wert = 0;
            for (Block x = b; x; x &= x - 1) {
                const int p = __builtin_ctzll(x);
                wert += grad[p] * grad[p] * 1000;
                for (Block y = x & (x - 1); y; y &= y - 1)
                    wert += 2 * paar[std::size_t(p) * v + __builtin_ctzll(y)] + 1;
            }
            if (wert < besterWert) {
                besterWert = wert;
                bester = b;
            }
        }
        // Still 0 only when all 300 candidates repeated earlier rows (for k >= 1); fewer than tr
        // rows then come back.
        if (!bester)
            break;
        bloecke.push_back(bester);
        // Updates the counts in the same p < q pair layout that the scoring reads.
        for (Block x = bester; x; x &= x - 1) {
            const int p = __builtin_ctzll(x);
            ++grad[p];
            for (Block y = x & (x - 1); y; y &= y - 1)
                ++paar[std::size_t(p) * v + __builtin_ctzll(y)];
        }
    }
    return bloecke;
}

namespace {

// Point of the row b that is used least in grad and not yet in b (ties: lowest number).
int SeltensterFehlender(Block b, int v, const std::vector<int> &grad)
{
    // Returns -1 when b already holds all v points.
    int bester = -1;
    for (int q = 0; q < v; ++q)
        if (!(b >> q & 1u) && (bester < 0 || grad[q] < grad[bester]))
            bester = q;
    return bester;
}

std::vector<int> Grade(const std::vector<Block> &bloecke, int v)
{
    std::vector<int> grad(v, 0);
    // Counts per point how many rows contain it; every point must lie below v.
    for (Block b : bloecke)
        for (; b; b &= b - 1)
            ++grad[__builtin_ctzll(b)];
    return grad;
}

void DoppelteStreichen(std::vector<Block> &bloecke)
{
    std::vector<Block> gesehen;
    std::vector<Block> ergebnis;
    // Keeps the first copy of each row in its original order; the lookup is quadratic in the row
    // count.
    for (Block b : bloecke)
        if (std::find(gesehen.begin(), gesehen.end(), b) == gesehen.end()) {
            gesehen.push_back(b);
            ergebnis.push_back(b);
        }
    bloecke.swap(ergebnis);
}

} // namespace

// Deletes point p, moving the points above it down by one. Each row that held p is refilled with
// the least used missing point, so it keeps its size. Rows that became equal are merged, so fewer
// rows may return.
std::vector<Block> PunktStreichen(const std::vector<Block> &bloecke, int v, int p)
{
    const Block unten = (Block(1) << p) - 1;
    std::vector<Block> neu;
    neu.reserve(bloecke.size());
    for (Block b : bloecke)
        neu.push_back((b & unten) | ((b >> 1) & ~unten));
    // Degrees are counted before refilling and raised after each pick, so successive refills
    // spread over different points.
    std::vector<int> grad = Grade(neu, v - 1);
    for (std::size_t i = 0; i < bloecke.size(); ++i) {
        if (!(bloecke[i] >> p & 1u))
            continue;
        const int q = SeltensterFehlender(neu[i], v - 1, grad);
        // A row already holding all v-1 remaining points stays one point short.
        if (q < 0)
            continue;
        neu[i] |= Block(1) << q;
        ++grad[q];
    }
    DoppelteStreichen(neu);
    return neu;
}

// Widens each row by its least used missing point, updating degrees as it goes. If any row already
// holds all v points, returns empty.
std::vector<Block> ZeilenVerlaengern(const std::vector<Block> &bloecke, int v)
{
    std::vector<int> grad = Grade(bloecke, v);
    std::vector<Block> neu;
    neu.reserve(bloecke.size());
    for (Block b : bloecke) {
        const int q = SeltensterFehlender(b, v, grad);
        if (q < 0)
            return {};
        neu.push_back(b | Block(1) << q);
        ++grad[q];
    }
    DoppelteStreichen(neu);
    return neu;
}

std::vector<Block> NeuerPunkt(const std::vector<Block> &ohne, const std::vector<Block> &kleiner, int v)
{
    // Rows of kleiner that already contain point v-1 are appended unchanged.
    std::vector<Block> neu = ohne;
    for (Block b : kleiner)
        neu.push_back(b | Block(1) << (v - 1));
    DoppelteStreichen(neu);
    return neu;
}

// Lines of projective 3-space with coordinates taken modulo q; each line is the mask of its
// points' indices in punkte.
std::vector<Block> GeradenPG3(int q)
{
    // Points: vectors of GF(q)^4 whose first non-zero coordinate is 1.
    std::vector<std::array<int, 4>> punkte;
    for (int a = 0; a < q * q * q * q; ++a) {
        // a runs over all q^4 vectors as base-q digits, with x[0] the lowest. Keeping those whose
        // first non-zero coordinate is 1 gives 1 + q + q^2 + q^3 points: 15 for q = 2, 40 for q =
        // 3.
        std::array<int, 4> x{a % q, a / q % q, a / (q * q) % q, a / (q * q * q)};
        int erste = 0;
        while (erste < 4 && x[erste] == 0)
            ++erste;
        if (erste < 4 && x[erste] == 1)
            punkte.push_back(x);
    }
    const int n = int(punkte.size());
    // Scales x by the inverse of its first non-zero coordinate, found by trial, then finds the
    // normalized vector in punkte; x must not be zero.
    auto nummer = [&](std::array<int, 4> x) {
        int erste = 0;
        while (x[erste] == 0)
            ++erste;
        int inv = 1;
        while (x[erste] * inv % q != 1)
            ++inv;
        for (int &c : x)
            c = c * inv % q;
        return int(std::find(punkte.begin(), punkte.end(), x) - punkte.begin());
    };
    std::vector<Block> geraden;
    // Each pair i < j spans P_i, P_j and s*P_i + P_j for s = 1..q-1. Every point pair of a line
    // yields that line again, so repeats are skipped.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            Block g = Block(1) << i | Block(1) << j;
            for (int s = 1; s < q; ++s) {
                std::array<int, 4> x;
                for (int c = 0; c < 4; ++c)
                    x[c] = (s * punkte[i][c] + punkte[j][c]) % q;
                g |= Block(1) << nummer(x);
            }
            if (std::find(geraden.begin(), geraden.end(), g) == geraden.end())
                geraden.push_back(g);
        }
    return geraden;
}

namespace {

// Mixed-radix numbering of a product of cyclic groups, with the first modulus as the lowest digit
// and n as the group order. With moduli {3, 4}, 7 has coordinates (1, 2), and back: 2*3 + 1 = 7.
struct Abelsch
{
    std::vector<int> moduli;
    int n = 1;

    std::vector<int> koordinaten(int x) const
    {
        std::vector<int> c;
        for (int m : moduli) {
            c.push_back(x % m);
            x /= m;
        }
        return c;
    }
    int nummer(const std::vector<int> &c) const
    {
        int x = 0;
        for (int i = int(moduli.size()) - 1; i >= 0; --i)
            x = x * moduli[i] + ((c[i] % moduli[i]) + moduli[i]) % moduli[i];
        return x;
    }
    int plus(int a, int b) const
    {
        auto ca = koordinaten(a), cb = koordinaten(b);
        for (std::size_t i = 0; i < ca.size(); ++i)
            ca[i] += cb[i];
        return nummer(ca);
    }
    int minus(int a, int b) const
    {
        auto ca = koordinaten(a), cb = koordinaten(b);
        for (std::size_t i = 0; i < ca.size(); ++i)
            ca[i] -= cb[i];
        return nummer(ca);
    }
};

} // namespace

// Searches base blocks of size k so that every non-zero group element outside the subgroup H
// generated by h is the difference of exactly one ordered pair in one base block, then develops
// them. With unendlich, an extra point n joins every coset of H.
std::vector<Block> DifferenzfamilieEntwickeln(const std::vector<int> &moduli, int k, const std::vector<int> &h,
                                              bool unendlich)
{
    Abelsch g;
    g.moduli = moduli;
    for (int m : moduli)
        g.n *= m;
    const int n = g.n;
    // Every group element, plus point n, must fit into a 64-bit mask.
    if (n + (unendlich ? 1 : 0) > 64 || k < 2)
        return {};
    std::vector<int> differenz(std::size_t(n) * n);
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            differenz[std::size_t(a) * n + b] = g.minus(a, b);
    // The subgroup H of the short orbit.
    std::vector<int> untergruppe{0};
    const int erzeuger = g.nummer(h);
    // Adds h until it returns to 0; h = 0 leaves H = {0}.
    for (int x = erzeuger; x != 0; x = g.plus(x, erzeuger))
        untergruppe.push_back(x);
    const int hGroesse = int(untergruppe.size());
    if (hGroesse > 1 && hGroesse != (unendlich ? k - 1 : k))
        return {};
    if (unendlich && hGroesse == 1)
        return {};
    // Differences inside H are left to its cosets. The rest splits into base blocks of k(k-1)
    // ordered differences each; for moduli {13}, k = 3 and h = 0, offen = 12 and basis = 2.
    const int offen = n - hGroesse;
    if (offen % (k * (k - 1)) != 0)
        return {};
    const int basis = offen / (k * (k - 1));
    // benutzt marks differences already produced, starting with those inside H.
    std::vector<char> benutzt(n, 0);
    for (int x : untergruppe)
        benutzt[x] = 1;
    std::vector<std::vector<int>> bloecke;
    // Each base block starts at 0, since translation keeps its differences, and its elements grow
    // strictly from there.
    std::vector<int> block{0};
    // Depth-first: complete the current base block in ascending order, then the next one.
    std::function<bool()> weiter = [&]() -> bool {
        // A finished block is stored and the next one begins at {0}. If the rest fails, this block
        // is reopened so the loop can try larger elements.
        if (int(block.size()) == k) {
            bloecke.push_back(block);
            if (int(bloecke.size()) == basis)
                return true;
            const std::vector<int> gemerkt = block;
            block = {0};
            if (weiter())
                return true;
            block = gemerkt;
            bloecke.pop_back();
            return false;
        }
        // x may join only if x - y and y - x for every member y are unused and distinct from each
        // other and from the earlier ones in neu.
        for (int x = block.back() + 1; x < n; ++x) {
            std::vector<int> neu;
            bool frei = true;
            for (int y : block) {
                for (int d : {differenz[std::size_t(x) * n + y], differenz[std::size_t(y) * n + x]}) {
                    if (benutzt[d] || std::find(neu.begin(), neu.end(), d) != neu.end()) {
                        frei = false;
                        break;
                    }
                    neu.push_back(d);
                }
                if (!frei)
                    break;
            }
            if (!frei)
                continue;
            for (int d : neu)
                benutzt[d] = 1;
            block.push_back(x);
            // Differences are marked before descending and cleared on backtrack, so benutzt always
            // matches the blocks built so far.
            if (weiter())
                return true;
            block.pop_back();
            for (int d : neu)
                benutzt[d] = 0;
        }
        return false;
    };
    // basis = 0 leaves only the short orbit, so no search is needed.
    if (basis > 0 && !weiter())
        return {};
    std::vector<Block> ergebnis;
    for (const auto &b : bloecke)
        for (int s = 0; s < n; ++s) {
            Block r = 0;
            for (int x : b)
                r |= Block(1) << g.plus(x, s);
            ergebnis.push_back(r);
        }
    // The short orbit has one row per coset s + H, met first at its smallest element, plus point n
    // when unendlich; that gives n / |H| rows.
    if (hGroesse > 1) {
        std::vector<char> erfasst(n, 0);
        for (int s = 0; s < n; ++s) {
            if (erfasst[s])
                continue;
            Block r = unendlich ? Block(1) << n : 0;
            for (int x : untergruppe) {
                const int p = g.plus(x, s);
                erfasst[p] = 1;
                r |= Block(1) << p;
            }
            ergebnis.push_back(r);
        }
    }
    return ergebnis;
}

// Fills plus and mal with the tables of the field of q elements. Each element is a number whose
// base-p digits are polynomial coefficients, digit i for x^i. p is the smallest prime factor of q,
// and q must be a power of p.
bool KoerperTafeln(int q, std::vector<int> &plus, std::vector<int> &mal)
{
    if (q < 2 || q > 256)
        return false;
    int p = 2;
    while (q % p)
        ++p;
    int n = 0, pot = 1;
    for (; pot < q; pot *= p)
        ++n;
    // For q = 12, p = 2 and pot reaches 16, not 12, so no field exists.
    if (pot != q)
        return false;
    auto ziffern = [&](int x) {
        std::vector<int> c(n);
        for (int i = 0; i < n; ++i, x /= p)
            c[i] = x % p;
        return c;
    };
    auto zahl = [&](const std::vector<int> &c) {
        int x = 0;
        for (int i = n - 1; i >= 0; --i)
            x = x * p + c[i];
        return x;
    };
    plus.assign(std::size_t(q) * q, 0);
    for (int a = 0; a < q; ++a)
        for (int b = 0; b < q; ++b) {
            // Addition is digitwise modulo p, with no carries.
            auto ca = ziffern(a), cb = ziffern(b);
            for (int i = 0; i < n; ++i)
                ca[i] = (ca[i] + cb[i]) % p;
            plus[std::size_t(a) * q + b] = zahl(ca);
        }
    // The modulus x^n + c_{n-1} x^{n-1} + ... + c_0 with the c_i the digits of the first
    // number whose products have no zero divisors, that is whose polynomial is irreducible.
    for (int c = 0; c < q; ++c) {
        // For q = 4, c = 0, 1 and 2 give x^2, x^2 + 1 and x^2 + x, each with a zero product, while
        // c = 3 gives x^2 + x + 1 and is accepted. For prime q, n = 1 and c = 0 already works,
        // making mal multiplication modulo q.
        const std::vector<int> modul = ziffern(c);
        mal.assign(std::size_t(q) * q, 0);
        bool koerper = true;
        for (int a = 1; a < q && koerper; ++a)
            for (int b = 1; b < q && koerper; ++b) {
                const auto ca = ziffern(a), cb = ziffern(b);
                std::vector<int> prod(2 * n, 0);
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j < n; ++j)
                        prod[i + j] = (prod[i + j] + ca[i] * cb[j]) % p;
                // Reduces from the top degree down, replacing r*x^grad by -r times the modulus's
                // lower terms shifted up by grad - n.
                for (int grad = 2 * n - 1; grad >= n; --grad) {
                    const int r = prod[grad];
                    prod[grad] = 0;
                    for (int i = 0; i < n; ++i)
                        prod[grad - n + i] = ((prod[grad - n + i] - r * modul[i]) % p + p) % p;
                }
                const int wert = zahl(std::vector<int>(prod.begin(), prod.begin() + n));
                // A zero product of non-zero elements rejects this modulus and ends both loops.
                // Entries with a zero factor stay 0.
                koerper = wert != 0;
                mal[std::size_t(a) * q + b] = wert;
            }
        if (koerper)
            return true;
    }
    return false;
}

namespace {

// Rows of an orthogonal array OA(k, q) of strength 2: q^2 rows of k values in 0..q-1, any
// two columns taking every pair of values once. Over GF(q) column i < q holds a + b*i and
// column q holds b (k <= q + 1); for q = q1 * q2 the arrays of the factors combine value
// by value. Empty when neither applies.
std::vector<std::vector<int>> OrthogonalesFeld(int k, int q)
{
    std::vector<int> plus, mal;
    std::vector<std::vector<int>> zeilen;
    if (k <= q + 1 && KoerperTafeln(q, plus, mal)) {
        for (int a = 0; a < q; ++a)
            for (int b = 0; b < q; ++b) {
                std::vector<int> z(k);
                for (int i = 0; i < k; ++i)
                    z[i] = i < q ? plus[std::size_t(a) * q + mal[std::size_t(b) * q + i]] : b;
                zeilen.push_back(z);
            }
        return zeilen;
    }
    // Takes the smallest factor q1 for which both factors give arrays. For q = 6 and k = 3, the
    // factors 2 and 3 work, z1 + 2*z2 covers 0..5, and there are 36 rows.
    for (int q1 = 2; q1 * q1 <= q; ++q1) {
        if (q % q1 != 0)
            continue;
        const auto f1 = OrthogonalesFeld(k, q1), f2 = OrthogonalesFeld(k, q / q1);
        if (f1.empty() || f2.empty())
            continue;
        for (const auto &z1 : f1)
            for (const auto &z2 : f2) {
                std::vector<int> z(k);
                for (int i = 0; i < k; ++i)
                    z[i] = z1[i] + q1 * z2[i];
                zeilen.push_back(z);
            }
        return zeilen;
    }
    return {};
}

} // namespace

// Uses v = k*q + zusatz points, group i holding i*q..i*q+q-1 plus the shared extra points. Each
// orthogonal-array row picks one point per group. Each group is then covered by one padded row or
// by a copy of gruppe on q + zusatz points. The result is sorted with duplicates removed.
std::vector<Block> TransversalMitGruppen(int k, int q, int zusatz, const std::vector<Block> &gruppe)
{
    const int v = k * q + zusatz;
    if (v > 64)
        return {};
    const auto feld = OrthogonalesFeld(k, q);
    if (feld.empty())
        return {};
    std::vector<Block> bloecke;
    for (const auto &z : feld) {
        // Group i holds the value of column i.
        Block r = 0;
        for (int i = 0; i < k; ++i)
            r |= Block(1) << (i * q + z[i]);
        bloecke.push_back(r);
    }
    const int g = q + zusatz;
    for (int i = 0; i < k; ++i) {
        // Group point x is i*q + x; the extra points (x >= q), shared by all groups, come last.
        auto punkt = [&](int x) { return x < q ? i * q + x : k * q + x - q; };
        // A group of at most k points fits in one row, padded from the first points of group i+1
        // mod k. For k = 4, q = 3 and no extra points, group 0 gives {0,1,2,3}.
        if (g <= k) {
            // One row holds the group, filled up from the next group.
            Block r = 0;
            for (int x = 0; x < g; ++x)
                r |= Block(1) << punkt(x);
            for (int x = 0; __builtin_popcountll(r) < k; ++x)
                r |= Block(1) << ((i + 1) % k * q + x);
            bloecke.push_back(r);
            continue;
        }
        // Each row of gruppe, on points 0..q+zusatz-1, is mapped into this group, so the extra
        // points appear in every group's copy.
        for (Block b : gruppe) {
            Block r = 0;
            for (; b; b &= b - 1)
                r |= Block(1) << punkt(__builtin_ctzll(b));
            bloecke.push_back(r);
        }
    }
    std::sort(bloecke.begin(), bloecke.end());
    bloecke.erase(std::unique(bloecke.begin(), bloecke.end()), bloecke.end());
    return bloecke;
}

// Builds q^3 rows, one per (a, b, c). Column i < q holds the point of value a + b*i + c*i*i, and
// column q holds c, with column i covering points i*q..i*q+q-1. Two distinct quadratics over a
// field agree in at most two places, so no two rows share three points.
std::vector<Block> OrthogonalesFeldStaerke3(int k, int q)
{
    std::vector<int> plus, mal;
    if (k > q + 1 || k * q > 64 || !KoerperTafeln(q, plus, mal))
        return {};
    auto p = [&](int x, int y) { return plus[std::size_t(x) * q + y]; };
    auto m = [&](int x, int y) { return mal[std::size_t(x) * q + y]; };
    std::vector<Block> bloecke;
    for (int a = 0; a < q; ++a)
        for (int b = 0; b < q; ++b)
            for (int c = 0; c < q; ++c) {
                Block r = 0;
                for (int i = 0; i < k; ++i) {
                    const int wert = i < q ? p(a, p(m(b, i), m(c, m(i, i)))) : c;
                    r |= Block(1) << (i * q + wert);
                }
                bloecke.push_back(r);
            }
    return bloecke;
}

// Points are the 2^n vectors of GF(2)^n, and a row is four distinct points whose XOR is 0. With a
// < b < c, d = a^b^c differs from all three, and requiring d > c counts each row once; n = 3 gives
// 14 rows.
std::vector<Block> QuadrupelsystemBinaer(int n)
{
    const int v = 1 << n;
    std::vector<Block> bloecke;
    for (int a = 0; a < v; ++a)
        for (int b = a + 1; b < v; ++b)
            for (int c = b + 1; c < v; ++c) {
                const int d = a ^ b ^ c;
                if (d > c)
                    bloecke.push_back(Block(1) << a | Block(1) << b | Block(1) << c | Block(1) << d);
            }
    return bloecke;
}

// Places three copies of teil on 27 points in parts of nine. Copy i sends points 0..8 to part i
// and the others to part i+1 mod 3, each at offset p mod 9; in copy 2, point 12 becomes point 3.
std::vector<Block> DreiAusVierInDreiTeilen(const std::vector<Block> &teil)
{
    std::vector<Block> bloecke;
    for (int i = 0; i < 3; ++i)
        for (Block b : teil) {
            Block r = 0;
            for (; b; b &= b - 1) {
                const int p = __builtin_ctzll(b);
                const int teilNr = p < 9 ? i : (i + 1) % 3;
                r |= Block(1) << (teilNr * 9 + p % 9);
            }
            bloecke.push_back(r);
        }
    return bloecke;
}

// Copies each row s times, shifted by 0, m, ..., (s-1)m; rows using only points below m get
// disjoint copies.
std::vector<Block> PunkteVervielfachen(const std::vector<Block> &bloecke, int m, int s)
{
    if (s * m > 64)
        return {};
    std::vector<Block> neu;
    for (Block b : bloecke) {
        Block r = 0;
        for (int j = 0; j < s; ++j)
            r |= b << (j * m);
        neu.push_back(r);
    }
    return neu;
}

// Randomized backtracking for (n-1)/2 classes of n/3 disjoint triples with no repeated pair. The
// n(n-1)/6 triples then cover each of the n(n-1)/2 pairs exactly once. Every triple in vorgegeben
// therefore appears, because its pairs are tied to its third point. n = 9 gives 4 classes of 3
// triples.
std::vector<std::vector<Block>> KirkmanSystem(int n, std::uint64_t saat, const std::vector<Block> &vorgegeben)
{
    if (n < 3 || n > 33 || n % 6 != 3)
        return {};
    const int klassen = (n - 1) / 2, jeKlasse = n / 3;
    std::mt19937_64 rng(saat);
    // The third point that a pair of a given triple must go with (-1: free).
    std::vector<std::vector<int>> dritter(std::size_t(n), std::vector<int>(std::size_t(n), -1));
    for (Block t : vorgegeben) {
        // Each given triple must have three points below n. Two given triples placing one pair
        // with different third points make the result empty.
        if (__builtin_popcountll(t) != 3 || t >> n)
            return {};
        int p[3], m = 0;
        for (Block x = t; x; x &= x - 1)
            p[m++] = __builtin_ctzll(x);
        for (int i = 0; i < 3; ++i) {
            const int a = p[i], b = p[(i + 1) % 3], c = p[(i + 2) % 3];
            if (dritter[a][b] >= 0 && dritter[a][b] != c)
                return {};
            dritter[a][b] = dritter[b][a] = c;
        }
    }
    std::vector<std::vector<char>> paar(std::size_t(n), std::vector<char>(std::size_t(n), 0));
    auto passt = [&](int a, int b, int c) {
        return !paar[a][b] && !paar[a][c] && !paar[b][c] && (dritter[a][b] < 0 || dritter[a][b] == c)
            && (dritter[a][c] < 0 || dritter[a][c] == b) && (dritter[b][c] < 0 || dritter[b][c] == a);
    };
    auto setzen = [&](int a, int b, int c, char wert) {
        paar[a][b] = paar[b][a] = paar[a][c] = paar[c][a] = paar[b][c] = paar[c][b] = wert;
    };
    std::vector<std::vector<Block>> system;
    long knoten = 0;
    const long grenze = 200000;
    // Fills class c from its triple number s on, with frei the points not yet in it.
    std::function<bool(int, int, Block)> fuellen = [&](int c, int s, Block frei) -> bool {
        // Counts this run's nodes; past grenze, every level undoes its step and returns false.
        if (++knoten > grenze)
            return false;
        // A full class opens the next one on all n points; filling the last class completes the
        // system.
        if (s == jeKlasse) {
            if (c + 1 == klassen)
                return true;
            system.emplace_back();
            if (fuellen(c + 1, 0, (Block(1) << n) - 1))
                return true;
            system.pop_back();
            return false;
        }
        // The lowest free point must lie in some triple of this class, so only its triples are
        // tried, with partners x < y among the free points.
        const int a = __builtin_ctzll(frei);
        std::vector<std::pair<int, int>> wahl;
        for (Block x = frei & (frei - 1); x; x &= x - 1)
            for (Block y = x & (x - 1); y; y &= y - 1)
                if (passt(a, __builtin_ctzll(x), __builtin_ctzll(y)))
                    wahl.emplace_back(__builtin_ctzll(x), __builtin_ctzll(y));
        // The generator carries on between runs, so each of the 50 runs tries triples in a
        // different order.
        std::shuffle(wahl.begin(), wahl.end(), rng);
        for (const auto &[b, d] : wahl) {
            setzen(a, b, d, 1);
            system.back().push_back(Block(1) << a | Block(1) << b | Block(1) << d);
            if (fuellen(c, s + 1, frei & ~(Block(1) << a | Block(1) << b | Block(1) << d)))
                return true;
            system.back().pop_back();
            setzen(a, b, d, 0);
            if (knoten > grenze)
                return false;
        }
        return false;
    };
    // Bounded runs from fresh random orders: a run that wanders into a dead end is given up.
    for (int versuch = 0; versuch < 50; ++versuch) {
        knoten = 0;
        // A run starts with one empty class and no used pairs; the ties in dritter stay.
        system.assign(1, {});
        for (auto &zeile : paar)
            std::fill(zeile.begin(), zeile.end(), 0);
        if (fuellen(0, 0, (Block(1) << n) - 1))
            return system;
    }
    return {};
}

// Simulated annealing on zeilen sets of six points, moving single points until no pair lies in two
// open triples, where open means contained in no row. Returns the rows then, or empty once
// sekunden seconds have passed.
std::vector<Block> RestAlsTeilsystem(int n, int zeilen, std::uint64_t saat, double sekunden)
{
    if (n < 6 || n > 32 || zeilen < 1)
        return {};
    std::mt19937_64 rng(saat);
    // Triples as ranks a + b*n + c*n*n with a < b < c; counts per triple and per pair.
    std::vector<int> inZeilen(std::size_t(n * n * n), 0);
    std::vector<int> offenMit(std::size_t(n * n), 0); // open triples through a pair (a < b)
    long konflikte = 0, offen = 0;
    auto paarAendern = [&](int a, int b, int d) {
        int &x = offenMit[std::size_t(std::min(a, b) * n + std::max(a, b))];
        // Removes the pair's old excess before adding the new one, so a pair going from 2 to 3
        // open triples adds 1.
        konflikte -= std::max(0, x - 1);
        x += d;
        konflikte += std::max(0, x - 1);
    };
    auto offenAendern = [&](int a, int b, int c, int d) {
        offen += d;
        paarAendern(a, b, d);
        paarAendern(a, c, d);
        paarAendern(b, c, d);
    };
    // At first every triple is open: offen = C(n,3), and each pair lies in n-2 triples, so
    // konflikte = C(n,2)*(n-3); n = 6 gives 20 and 45.
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                offenAendern(a, b, c, +1);
    // r must hold exactly six points. They come out ascending, matching the a < b < c rank, and a
    // triple's count passing 0 to 1 closes it, while 1 to 0 reopens it.
    auto zeileAendern = [&](Block r, int d) {
        int p[6], m = 0;
        for (; r; r &= r - 1)
            p[m++] = __builtin_ctzll(r);
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                for (int k = j + 1; k < 6; ++k) {
                    int &x = inZeilen[std::size_t(p[i] + p[j] * n + p[k] * n * n)];
                    if (d > 0 && x++ == 0)
                        offenAendern(p[i], p[j], p[k], -1);
                    else if (d < 0 && --x == 0)
                        offenAendern(p[i], p[j], p[k], +1);
                }
    };
    std::vector<Block> zeilenListe;
    for (int i = 0; i < zeilen; ++i) {
        Block r = 0;
        // Random start rows; repeated rows are allowed because the counts handle them.
        while (__builtin_popcountll(r) < 6)
            r |= Block(1) << (rng() % std::uint64_t(n));
        zeilenListe.push_back(r);
        zeileAendern(r, +1);
    }
    const double gewichtOffen = 0.3;
    // Conflicts must reach zero, while open triples only cost 0.3 each; leaving some open is
    // allowed.
    auto kosten = [&] { return double(konflikte) + gewichtOffen * double(offen); };
    std::uniform_real_distribution<double> zufall(0.0, 1.0);
    const auto start = std::chrono::steady_clock::now();
    double temperatur = 1.0;
    for (long schritt = 1; konflikte > 0; ++schritt) {
        // The clock is read every 4096 steps; the temperature stays 1 until the first reading.
        if ((schritt & 4095) == 0) {
            const double sek = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (sek > sekunden)
                return {};
            // Cools from 1 to 0.1 within ten seconds, then starts over.
            temperatur = std::pow(0.1, std::fmod(sek, 10.0) / 10.0);
        }
        // A move swaps one point of a random row for a point outside it; its cost change is
        // measured by applying it.
        const std::size_t z = std::size_t(rng() % std::uint64_t(zeilen));
        const Block alt = zeilenListe[z];
        int raus, rein;
        do
            raus = int(rng() % std::uint64_t(n));
        while (!(alt >> raus & 1));
        do
            rein = int(rng() % std::uint64_t(n));
        while (alt >> rein & 1);
        const Block neu = (alt & ~(Block(1) << raus)) | Block(1) << rein;
        const double vorher = kosten();
        zeileAendern(alt, -1);
        zeileAendern(neu, +1);
        const double delta = kosten() - vorher;
        // Worse moves pass with probability exp(-delta/temperatur); a rejected move is undone in
        // reverse order.
        if (delta <= 0 || zufall(rng) < std::exp(-delta / temperatur)) {
            zeilenListe[z] = neu;
        } else {
            zeileAendern(neu, -1);
            zeileAendern(alt, +1);
        }
    }
    return zeilenListe;
}

// Lists every triple inside no row, by a < b < c. After a successful RestAlsTeilsystem with the
// same n, any two of them share at most one point.
std::vector<Block> OffeneTripel(int n, const std::vector<Block> &bloecke)
{
    std::vector<Block> offen;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c) {
                const Block t = Block(1) << a | Block(1) << b | Block(1) << c;
                if (std::none_of(bloecke.begin(), bloecke.end(), [t](Block r) { return (r & t) == t; }))
                    offen.push_back(t);
            }
    return offen;
}

// Joins class i of one system with class i of another shifted to points n..2n-1, pairing every
// triple with every triple. Two classes of three triples give nine six-point rows; classes beyond
// the shorter list are ignored.
std::vector<Block> KirkmanHaelftenVerbinden(const std::vector<std::vector<Block>> &erste,
                                            const std::vector<std::vector<Block>> &zweite, int n)
{
    std::vector<Block> bloecke;
    for (std::size_t i = 0; i < erste.size() && i < zweite.size(); ++i)
        for (Block a : erste[i])
            for (Block b : zweite[i])
                bloecke.push_back(a | b << n);
    return bloecke;
}

namespace {

// Place of the pair {a, b} in a demand table of ZerlegungUnterPermutation.
std::size_t PaarStelle(int a, int b)
{
    return std::size_t(ColexRang(Block(1) << a | Block(1) << b));
}

} // namespace

// Finds rows, as whole orbits of k-sets under g, in which each t-set s lies exactly
// bedarf[ColexRang(s)] times. Orbits of t-sets form the columns with demand soll, orbits of k-sets
// are the choices, and a randomized backtracking with node limits picks choices. Returns empty if
// the demand varies along an orbit or every attempt fails.
std::vector<Block> ZerlegungUnterPermutation(int v, int k, int t, const std::vector<int> &bedarf,
                                             const std::vector<int> &g, std::uint64_t saat, int versuche,
                                             long knotenJeVersuch)
{
    if (v > 64 || t < 1 || t > k || k > v || bedarf.size() != binomialtafel.c[v][t] || g.size() != std::size_t(v))
        return {};
    auto bild = [&](Block b) {
        Block r = 0;
        for (; b; b &= b - 1)
            r |= Block(1) << g[std::size_t(__builtin_ctzll(b))];
        return r;
    };
    // The t-sets still to be held and their orbits under g (the columns), each with the
    // number of times its t-sets are to be held.
    std::vector<int> spalteDer(bedarf.size(), -1);
    std::vector<int> soll;
    int q[64];
    KTeilmengeErste(q, t);
    do {
        Block s = 0;
        for (int i = 0; i < t; ++i)
            s |= Block(1) << q[i];
        const std::uint64_t rang = ColexRang(s);
        if (bedarf[rang] == 0 || spalteDer[rang] >= 0)
            continue;
        // Walks the orbit of s until it meets an assigned set, giving each set the next column
        // number.
        for (Block c = s; spalteDer[ColexRang(c)] < 0; c = bild(c)) {
            if (bedarf[ColexRang(c)] != bedarf[rang])
                return {}; // g does not keep the demand
            spalteDer[ColexRang(c)] = int(soll.size());
        }
        soll.push_back(bedarf[rang]);
    } while (KTeilmengeNaechste(q, v, t) >= 0);
    const int spalten = int(soll.size());
    // The choices: orbits of k-sets whose rows hold each t-set at most as often as needed;
    // per column, how often its t-sets lie in the orbit's rows.
    struct Wahl
    {
        std::vector<Block> zeilen;
        std::vector<std::pair<int, int>> spalten;
    };
    std::vector<Wahl> wahlen;
    KTeilmengeErste(q, k);
    do {
        Block b = 0;
        for (int i = 0; i < k; ++i)
            b |= Block(1) << q[i];
        Wahl w;
        // Records b's orbit until a row repeats. Only the orbit met at its smallest row passes, so
        // each orbit is built once.
        for (Block c = b; std::find(w.zeilen.begin(), w.zeilen.end(), c) == w.zeilen.end(); c = bild(c))
            w.zeilen.push_back(c);
        if (*std::min_element(w.zeilen.begin(), w.zeilen.end()) != b)
            continue; // the orbit was met at its smallest row
        std::vector<std::uint64_t> mengen;
        bool gut = true;
        // An orbit holding a t-set with demand 0 is dropped.
        for (Block z : w.zeilen)
            Teilmengen(z, t, [&](Block s) {
                mengen.push_back(ColexRang(s));
                gut = gut && spalteDer[mengen.back()] >= 0;
            });
        if (!gut)
            continue;
        std::sort(mengen.begin(), mengen.end());
        // Counts the rows holding each t-set by runs of equal sorted ranks; any count above demand
        // drops the orbit.
        for (std::size_t i = 0; i < mengen.size() && gut;) {
            std::size_t j = i;
            while (j < mengen.size() && mengen[j] == mengen[i])
                ++j;
            gut = int(j - i) <= bedarf[mengen[i]];
            // Every t-set of an orbit lies in the invariant rows equally often.
            const int spalte = spalteDer[mengen[i]];
            if (gut
                && std::find_if(w.spalten.begin(), w.spalten.end(), [&](const auto &e) { return e.first == spalte; })
                    == w.spalten.end())
                w.spalten.push_back({spalte, int(j - i)});
            i = j;
        }
        if (gut)
            wahlen.push_back(std::move(w));
    } while (KTeilmengeNaechste(q, v, k) >= 0);

    std::vector<std::vector<int>> jeSpalte(static_cast<std::size_t>(spalten));
    for (int j = 0; j < int(wahlen.size()); ++j)
        for (const auto &[s, n] : wahlen[std::size_t(j)].spalten)
            jeSpalte[std::size_t(s)].push_back(j);
    std::mt19937_64 rng(saat);
    // lebend marks usable choices, offen counts live choices per column, rest holds unmet demand
    // per column, and gewaehlt lists the choices taken.
    std::vector<int> lebend(wahlen.size()), offen(static_cast<std::size_t>(spalten)), rest, gewaehlt;
    long knoten = 0;
    auto passt = [&](int k) {
        for (const auto &[s, n] : wahlen[std::size_t(k)].spalten)
            if (rest[std::size_t(s)] < n)
                return false;
        return true;
    };
    auto toeten = [&](int k, std::vector<int> &raus) {
        lebend[std::size_t(k)] = 0;
        raus.push_back(k);
        for (const auto &[s, n] : wahlen[std::size_t(k)].spalten)
            --offen[std::size_t(s)];
    };
    // Choosing j lowers the demand of its columns and rules out j and every choice that
    // no longer fits.
    auto nehmen = [&](int j, std::vector<int> &raus) {
        toeten(j, raus);
        for (const auto &[s, n] : wahlen[std::size_t(j)].spalten)
            rest[std::size_t(s)] -= n;
        // Every choice sharing a column with j is rechecked. Each one killed goes into raus, so
        // zuruecknehmen revives exactly those.
        for (const auto &[s, n] : wahlen[std::size_t(j)].spalten)
            for (int k : jeSpalte[std::size_t(s)])
                if (lebend[std::size_t(k)] && !passt(k))
                    toeten(k, raus);
    };
    // raus also holds j itself, so j becomes live again.
    auto zuruecknehmen = [&](int j, const std::vector<int> &raus) {
        for (const auto &[s, n] : wahlen[std::size_t(j)].spalten)
            rest[std::size_t(s)] += n;
        for (int k : raus) {
            lebend[std::size_t(k)] = 1;
            for (const auto &[s, n] : wahlen[std::size_t(k)].spalten)
                ++offen[std::size_t(s)];
        }
    };
    std::function<bool(int)> suchen = [&](int offeneSpalten) -> bool {
        if (offeneSpalten == 0)
            return true;
        if (++knoten > knotenJeVersuch)
            return false;
        // Branches on the unmet column with the fewest live choices. The m-th tie replaces the
        // pick with chance 1/m, so ties are chosen uniformly.
        int spalte = -1, gleich = 0;
        for (int s = 0; s < spalten; ++s) {
            if (rest[std::size_t(s)] == 0)
                continue;
            if (spalte < 0 || offen[std::size_t(s)] < offen[std::size_t(spalte)]) {
                spalte = s;
                gleich = 1;
            } else if (offen[std::size_t(s)] == offen[std::size_t(spalte)] && rng() % std::uint64_t(++gleich) == 0) {
                spalte = s;
            }
        }
        // No live choice can reduce this column, so this branch fails.
        if (offen[std::size_t(spalte)] == 0)
            return false;
        std::vector<int> moeglich;
        for (int j : jeSpalte[std::size_t(spalte)])
            if (lebend[std::size_t(j)])
                moeglich.push_back(j);
        std::shuffle(moeglich.begin(), moeglich.end(), rng);
        for (int j : moeglich) {
            std::vector<int> raus;
            int erledigt = 0;
            // erledigt counts the columns that j brings to zero, read before nehmen changes rest.
            for (const auto &[s, n] : wahlen[std::size_t(j)].spalten)
                erledigt += rest[std::size_t(s)] == n;
            nehmen(j, raus);
            gewaehlt.push_back(j);
            if (suchen(offeneSpalten - erledigt))
                return true;
            gewaehlt.pop_back();
            zuruecknehmen(j, raus);
            if (knoten > knotenJeVersuch)
                return false;
        }
        return false;
    };
    // Each attempt restarts from full demand with all choices live and a fresh node budget; only
    // the generator state differs.
    for (int versuch = 0; versuch < versuche; ++versuch) {
        std::fill(lebend.begin(), lebend.end(), 1);
        rest = soll;
        for (int s = 0; s < spalten; ++s)
            offen[std::size_t(s)] = int(jeSpalte[std::size_t(s)].size());
        gewaehlt.clear();
        knoten = 0;
        if (suchen(spalten)) {
            std::vector<Block> zeilen;
            for (int j : gewaehlt)
                for (Block z : wahlen[std::size_t(j)].zeilen)
                    zeilen.push_back(z);
            return zeilen;
        }
    }
    return {};
}

namespace {

// Demand for ZerlegungUnterPermutation: every pair once, less the pairs of the given rows.
std::vector<int> BedarfOhne(int v, const std::vector<Block> &zeilen)
{
    std::vector<int> bedarf(binomialtafel.c[v][2], 1);
    for (Block r : zeilen)
        Teilmengen(r, 2, [&](Block paar) { bedarf[ColexRang(paar)] = 0; });
    return bedarf;
}

// The map of order 3 that fixes the points in fix and turns the others, in ascending
// order, in triples.
std::vector<int> DreierDrehung(int v, const std::vector<int> &fix)
{
    std::vector<int> g(static_cast<std::size_t>(v)), drehend;
    for (int p = 0; p < v; ++p) {
        g[std::size_t(p)] = p;
        if (std::find(fix.begin(), fix.end(), p) == fix.end())
            drehend.push_back(p);
    }
    // One or two points left after the last full triple stay fixed. For v = 10 and fix {0,1,8,9},
    // the cycles are 2 -> 3 -> 4 -> 2 and 5 -> 6 -> 7 -> 5.
    for (std::size_t i = 0; i + 2 < drehend.size(); i += 3)
        for (std::size_t j = 0; j < 3; ++j)
            g[std::size_t(drehend[i + j])] = drehend[i + (j + 1) % 3];
    return g;
}

} // namespace

std::vector<Block> PaarUeberdeckungMitVierfachemPaar(int v, std::uint64_t saat, int versuche, long knotenJeVersuch)
{
    // v = 7 or 10 mod 12 makes v - 4 divisible by three, so every point outside the four fixed
    // ones turns in a full triple.
    if (v < 19 || (v % 12 != 7 && v % 12 != 10) || v > 64)
        return {};
    // u = 0, w = 1, s0 = 8, s1 = 9 stay; the triples 2..4, 5..7, 10..12, ... turn.
    const std::vector<Block> vier = {Block(0x303), Block(0x27), Block(0x4b), Block(0x93)};
    // The search covers the pairs left by the four given rows, which are then appended. A demand
    // that is not constant on orbits returns empty.
    std::vector<Block> rest = ZerlegungUnterPermutation(v, 4, 2, BedarfOhne(v, vier), DreierDrehung(v, {0, 1, 8, 9}),
                                                        saat, versuche, knotenJeVersuch);
    if (rest.empty())
        return {};
    rest.insert(rest.end(), vier.begin(), vier.end());
    return rest;
}

std::vector<Block> ZerlegungAufZyklen(int k, const std::vector<int> &zyklen,
                                      const std::vector<std::array<int, 3>> &mehrfach, std::uint64_t saat, int versuche,
                                      long knotenJeVersuch)
{
    int v = 0;
    for (int laenge : zyklen)
        v += laenge;
    if (v > 64 || k > v)
        return {};
    // g cycles each run of consecutive points; cycles {1, 3} give 0 -> 0 and 1 -> 2 -> 3 -> 1.
    std::vector<int> g(static_cast<std::size_t>(v));
    for (int anfang = 0; int laenge : zyklen) {
        for (int i = 0; i < laenge; ++i)
            g[std::size_t(anfang + i)] = anfang + (i + 1) % laenge;
        anfang += laenge;
    }
    std::vector<int> bedarf(binomialtafel.c[v][2], 1);
    for (const auto &[a, b, n] : mehrfach) {
        if (a < 0 || b < 0 || a >= v || b >= v || a == b)
            return {};
        int x = a, y = b;
        // Moves both points together until both return at once, setting demand n along the whole
        // orbit. With one cycle of three, (0, 1) marks {0,1}, {1,2} and {2,0}.
        do {
            bedarf[PaarStelle(x, y)] = n;
            x = g[std::size_t(x)];
            y = g[std::size_t(y)];
        } while (x != a || y != b);
    }
    return ZerlegungUnterPermutation(v, k, 2, bedarf, g, saat, versuche, knotenJeVersuch);
}

std::vector<Block> PaarUeberdeckungMitDoppeltenPaaren(int v)
{
    // v = 3 or 9 mod 12 leaves v - 9 points, a multiple of six, for the cycles of six; v = 15 gets
    // one such cycle, 5..10.
    if (v < 15 || (v % 12 != 3 && v % 12 != 9) || v > 64)
        return {};
    // 0 and 1 stay, 2..4 turn as a triple, 5..v-5 in cycles of six, v-4 and v-3 swap, v-2
    // and v-1 stay. Twice: the pairs of 0 with 1..4, of opposite points of each cycle of
    // six, {v-4, v-3} and {v-2, v-1}; every other pair once.
    std::vector<int> zyklen = {1, 1, 3};
    std::vector<std::array<int, 3>> mehrfach = {{0, 1, 2}, {0, 2, 2}, {v - 4, v - 3, 2}, {v - 2, v - 1, 2}};
    for (int c = 5; c + 6 <= v - 4; c += 6) {
        zyklen.push_back(6);
        mehrfach.push_back({c, c + 3, 2});
    }
    zyklen.insert(zyklen.end(), {2, 1, 1});
    // The seed is v, with 20 attempts of at most 200000 nodes each.
    return ZerlegungAufZyklen(4, zyklen, mehrfach, std::uint64_t(v), 20, 200000);
}

std::vector<Block> TripelUeberdeckungMitDreifachenTripeln(int v)
{
    if (v < 12 || v % 6 != 0 || v > 48)
        return {};
    std::vector<int> bedarf(binomialtafel.c[v][3], 1), g(static_cast<std::size_t>(v));
    // Each block {c, c+1, c+2} is turned into itself by g and needs demand 3; every other triple
    // needs 1.
    for (int c = 0; c < v; c += 3) {
        bedarf[ColexRang(Block(7) << c)] = 3;
        for (int i = 0; i < 3; ++i)
            g[std::size_t(c + i)] = c + (i + 1) % 3;
    }
    return ZerlegungUnterPermutation(v, 4, 3, bedarf, g, std::uint64_t(v), 20, 200000);
}

std::vector<Block> FuenferPaarUeberdeckung(int v)
{
    // Only v = 35, 32 and 47 have a layout, each with its own seed and node budget; any other v
    // returns empty.
    if (v == 35)
        // Cycles of ten A = 0..9, B = 10..19, C = 20..29 and of five D = 30..34; twice: A_i
        // with B_i+5 and with C_i+7, B_i with B_i+5, C_i with D_i+1 (each point in two of
        // these pairs, so in nine rows).
        return ZerlegungAufZyklen(5, {10, 10, 10, 5}, {{0, 15, 2}, {0, 27, 2}, {10, 15, 2}, {20, 31, 2}}, 5, 20,
                                  200000);
    if (v == 32)
        // Fixed points 0 and 1, cycles of twelve A = 2..13, B = 14..25 and of six C = 26..31;
        // {0, 1} in ten rows (0 and 1 in ten rows each), A_i with B_i+5 and C_i with C_i+3
        // twice (the other points in eight rows).
        return ZerlegungAufZyklen(5, {1, 1, 12, 12, 6}, {{0, 1, 10}, {2, 19, 2}, {26, 29, 2}}, 1, 20, 200000);
    if (v == 47)
        // A fixed point z = 0, cycles of twelve A = 1..12, B = 13..24, C = 25..36, of six
        // D = 37..42 and of four E = 43..46; twice: z with D, A_i with B_i and with C_i+8, B_i
        // with C_i+4, D_i with D_i+3, E_i with E_i+1 (z in thirteen rows, the others in twelve).
        return ZerlegungAufZyklen(5, {1, 12, 12, 12, 6, 4},
                                  {{0, 37, 2}, {1, 13, 2}, {1, 33, 2}, {13, 29, 2}, {37, 40, 2}, {43, 44, 2}}, 1, 20,
                                  300000);
    return {};
}
