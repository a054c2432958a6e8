/*
 * Local search for a fixed number of k-point rows meeting two requirements: every t-set lies in at
 * least lambda rows, and every m-set contains an s-set lying in some row. zustandAufbauen turns a
 * row list into counters per t-set, s-set and m-set, plus two swap-remove lists of unmet t-sets
 * and m-sets whose total size is the cost. blockHinzu and tauschen keep these in step through
 * zaehlerAendern. zugWaehlen aims a point swap at a random unmet requirement, and loese runs such
 * swaps under annealing or, for the t-part alone, tabuSuche. gierig, verkleinern and auffuellen
 * build, shrink or pad row lists, rebuilding the state before use.
 */
#include "abdeckungssuche.h"

#include "routinen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace {

using Uhr = std::chrono::steady_clock;

double sekundenSeit(Uhr::time_point start)
{
    return std::chrono::duration<double>(Uhr::now() - start).count();
}

} // namespace

// Fills the tables so that slot rang(x) holds the set x; the colex rank is a bijection onto
// 0..C(v,r)-1, so each slot is written once. With t or m at 0 that table stays empty.
Abdeckungssuche::Abdeckungssuche(const Suchaufgabe &aufgabe, std::uint64_t saat) : m_a(aufgabe), m_rng(saat)
{
    // For v = 64 a shift by 64 would be undefined, so the full mask is spelled out.
    const Block alle = m_a.v == 64 ? ~Block(0) : (Block(1) << m_a.v) - 1;
    if (m_a.t > 0) {
        m_tMengen.resize(std::size_t(NueberK(m_a.v, m_a.t)));
        Teilmengen(alle, m_a.t, [&](Block b) { m_tMengen[rang(b)] = b; });
    }
    if (m_a.m > 0) {
        m_mMengen.resize(std::size_t(NueberK(m_a.v, m_a.m)));
        Teilmengen(alle, m_a.m, [&](Block b) { m_mMengen[rang(b)] = b; });
    }
}

int Abdeckungssuche::rang(Block b) const
{
    // Any bijection onto the indices will do; the search ranks sets on every move.
    return int(ColexRang(b));
}

// Discards the current state: every t-set and m-set starts out listed as unmet, then the task's
// fixed rows and the given rows are counted in, which takes off the lists whatever they meet.
// Fixed rows bypass blockHinzu, so m_bloecke holds only the given rows.
void Abdeckungssuche::zustandAufbauen(const std::vector<Block> &bloecke)
{
    m_bloecke.clear();
    if (m_a.t > 0) {
        m_zaehlerT.assign(m_tMengen.size(), 0);
        m_offenA.init(m_tMengen.size());
        for (std::size_t r = 0; r < m_tMengen.size(); ++r)
            m_offenA.rein(int(r));
    }
    if (m_a.m > 0) {
        // With s == t the t-counters double as s-counters, and zaehlerAendern takes both branches
        // on one counter.
        if (m_a.s != m_a.t)
            m_zaehlerS.assign(std::size_t(NueberK(m_a.v, m_a.s)), 0);
        m_mZaehler.assign(m_mMengen.size(), 0);
        m_offenB.init(m_mMengen.size());
        for (std::size_t r = 0; r < m_mMengen.size(); ++r)
            m_offenB.rein(int(r));
    }
    // Rows that stay as they are count, but are never moved or removed.
    for (Block b : m_a.fest) {
        if (m_a.t > 0)
            Teilmengen(b, m_a.t, [&](Block x) { zaehlerAendern(m_a.t, x, +1); });
        // With s == t the t-pass has already updated the m-set counters; a second pass would count
        // each s-set twice.
        if (m_a.m > 0 && m_a.s != m_a.t)
            Teilmengen(b, m_a.s, [&](Block x) { zaehlerAendern(m_a.s, x, +1); });
    }
    for (Block b : bloecke)
        blockHinzu(b);
}

// Moves one t-set or s-set count by delta (+1 or -1) and touches the unmet lists only at
// thresholds: a t-set is unmet below lambda, and an s-set affects m-sets only when its count
// passes between 0 and 1.
void Abdeckungssuche::zaehlerAendern(int ordnung, Block menge, int delta)
{
    const bool istT = ordnung == m_a.t;
    const bool istS = m_a.m > 0 && ordnung == m_a.s;
    auto &zaehler = istT ? m_zaehlerT : m_zaehlerS;
    const int r = rang(menge);
    const Block alle = (Block(1) << m_a.v) - 1;
    if (delta < 0) {
        const int neu = --zaehler[r];
        if (istT && neu == m_a.lambda - 1)
            m_offenA.rein(r);
        if (istS && neu == 0) {
            // Each m-set around menge is menge plus m - s other points; e.g. v = 5, m = 3, s = 2,
            // menge {0,1} reaches {0,1,2}, {0,1,3}, {0,1,4}. One reopens when its last covered
            // s-set goes.
            Teilmengen(alle & ~menge, m_a.m - m_a.s, [&](Block rest) {
                const int rm = rang(menge | rest);
                if (--m_mZaehler[rm] == 0)
                    m_offenB.rein(rm);
            });
        }
    } else {
        const int neu = ++zaehler[r];
        if (istT && neu == m_a.lambda)
            m_offenA.raus(r);
        if (istS && neu == 1) {
            Teilmengen(alle & ~menge, m_a.m - m_a.s, [&](Block rest) {
                const int rm = rang(menge | rest);
                // Post-increment: the m-set leaves the list only on its first covered s-set.
                if (m_mZaehler[rm]++ == 0)
                    m_offenB.raus(rm);
            });
        }
    }
}

void Abdeckungssuche::blockHinzu(Block b)
{
    m_bloecke.push_back(b);
    if (m_a.t > 0)
        Teilmengen(b, m_a.t, [&](Block x) { zaehlerAendern(m_a.t, x, +1); });
    if (m_a.m > 0 && m_a.s != m_a.t)
        Teilmengen(b, m_a.s, [&](Block x) { zaehlerAendern(m_a.s, x, +1); });
}

// Removes the first equal row; a row not present leaves the state unchanged.
void Abdeckungssuche::blockWeg(Block b)
{
    auto it = std::find(m_bloecke.begin(), m_bloecke.end(), b);
    if (it == m_bloecke.end())
        return;
    m_bloecke.erase(it);
    if (m_a.t > 0)
        Teilmengen(b, m_a.t, [&](Block x) { zaehlerAendern(m_a.t, x, -1); });
    if (m_a.m > 0 && m_a.s != m_a.t)
        Teilmengen(b, m_a.s, [&](Block x) { zaehlerAendern(m_a.s, x, -1); });
}

// raus must be in row i and rein outside it. Only subsets through raus change: for each
// (o-1)-subset s of the rest, s + raus is uncounted and s + rein counted; e.g. row {0,1,2}, t = 2,
// 2 -> 4 moves {0,2}, {1,2} to {0,4}, {1,4}.
void Abdeckungssuche::tauschen(int i, int raus, int rein)
{
    const Block alt = m_bloecke[i];
    const Block rest = alt & ~(Block(1) << raus);
    const Block bx = Block(1) << raus;
    const Block by = Block(1) << rein;
    auto ordnung = [&](int o) {
        Teilmengen(rest, o - 1, [&](Block s) {
            zaehlerAendern(o, s | bx, -1);
            zaehlerAendern(o, s | by, +1);
        });
    };
    if (m_a.t > 0)
        ordnung(m_a.t);
    if (m_a.m > 0 && m_a.s != m_a.t)
        ordnung(m_a.s);
    m_bloecke[i] = rest | by;
}

namespace {

// Walks the r-subsets s of the points q[start..n-1] (ascending) and calls f with the colex
// ranks of s + {x} and s + {y}, built up point by point: a point p of s stands at place
// (points of s before it) + 1, one further on when x (or y) lies below it, and x stands
// after the points of s below it.
struct RangPaare
{
    const int *q;
    int n;
    int r;
    int x;
    int y;

    // sx, sy are partial colex sums for s + {x} and s + {y}; ux, uy count taken points below x and
    // y.
    template<typename F>
    void lauf(int start, int tiefe, std::uint64_t sx, int ux, std::uint64_t sy, int uy, F &&f) const
    {
        const auto &c = binomialtafel.c;
        if (tiefe == r) {
            // x stands at place ux + 1; e.g. s = {0}, x = 2 gives C(0,1) + C(2,2) = 1, the rank of
            // {0,2}.
            f(sx + c[x][ux + 1], sy + c[y][uy + 1]);
            return;
        }
        // The bound leaves enough points to finish the subset; with r = 0 the callback runs once,
        // for {x} and {y}.
        for (int j = start; j <= n - (r - tiefe); ++j) {
            const int p = q[j];
            const int px = p > x, py = p > y;
            lauf(j + 1, tiefe + 1, sx + c[p][tiefe + 1 + px], ux + 1 - px, sy + c[p][tiefe + 1 + py], uy + 1 - py, f);
        }
    }
};

} // namespace

// Reads the cost change of tauschen off the counters without changing them, one RangPaare walk
// over the (t-1)-subsets of the row without raus. Weighted reads m_gewichtT, which tabuSuche
// fills; the m-part is not looked at.
long Abdeckungssuche::aenderungT(int i, int raus, int rein, bool gewichtet) const
{
    // What tauschen would do to the cost, read off the counters: a t-set through the point
    // that leaves opens when it loses its last needed row, one through the point that comes
    // closes when it gains it. Weighted, each such t-set counts with its weight.
    int q[64];
    int n = 0;
    // Ascending order, as RangPaare needs.
    for (Block b = m_bloecke[i] & ~(Block(1) << raus); b; b &= b - 1)
        q[n++] = __builtin_ctzll(b);
    long d = 0;
    const RangPaare paare{q, n, m_a.t - 1, raus, rein};
    paare.lauf(0, 0, 0, 0, 0, 0, [&](std::uint64_t rx, std::uint64_t ry) {
        if (m_zaehlerT[rx] == m_a.lambda)
            d += gewichtet ? long(m_gewichtT[rx]) : 1;
        if (m_zaehlerT[ry] == m_a.lambda - 1)
            d -= gewichtet ? long(m_gewichtT[ry]) : 1;
    });
    return d;
}

// Replaces whatever search state was held.
long Abdeckungssuche::zugaenderung(const std::vector<Block> &bloecke, int i, int raus, int rein)
{
    zustandAufbauen(bloecke);
    return aenderungT(i, raus, rein);
}

// Clears the w lowest points and returns the next; e.g. 0b10110 with w = 2 gives 4. menge must be
// non-empty, as its size is the divisor.
int Abdeckungssuche::zufallsBit(Block menge)
{
    int n = __builtin_popcountll(menge);
    int w = int(m_rng() % std::uint64_t(n));
    for (; w > 0; --w)
        menge &= menge - 1;
    return __builtin_ctzll(menge);
}

// Distinct points without replacement; anzahl must not exceed the size of menge.
Block Abdeckungssuche::zufaelligeTeilmenge(Block menge, int anzahl)
{
    Block r = 0;
    for (int i = 0; i < anzahl; ++i) {
        int p = zufallsBit(menge);
        r |= Block(1) << p;
        menge &= ~(Block(1) << p);
    }
    return r;
}

// One draw below the total of both lists picks an unmet requirement uniformly; for an m-set the
// target is a random s-subset of it. The swap makes the target a subset of the chosen row. Returns
// false when nothing is unmet, there are no rows, or 64 random tries find no row lacking part of
// the target.
bool Abdeckungssuche::zugWaehlen(int &blockIndex, int &raus, int &rein)
{
    const std::size_t gesamt = m_offenA.size() + m_offenB.size();
    if (gesamt == 0 || m_bloecke.empty())
        return false;
    const std::size_t w = m_rng() % gesamt;
    Block ziel;
    int groesse;
    if (w < m_offenA.size()) {
        ziel = m_tMengen[m_offenA.eintraege[w]];
        groesse = m_a.t;
    } else {
        ziel = zufaelligeTeilmenge(m_mMengen[m_offenB.eintraege[w - m_offenA.size()]], m_a.s);
        groesse = m_a.s;
    }
    // A row that misses exactly one point of the target is the natural one to change; they
    // are gathered first, so that one random number picks among them.
    m_kandidaten.clear();
    for (int i = 0; i < int(m_bloecke.size()); ++i) {
        if (__builtin_popcountll(m_bloecke[i] & ziel) == groesse - 1)
            m_kandidaten.push_back(i);
    }
    int gewaehlt = -1;
    if (!m_kandidaten.empty())
        gewaehlt = m_kandidaten[m_rng() % m_kandidaten.size()];
    if (gewaehlt < 0) {
        // Fallback: any row not already holding the whole target.
        for (int versuch = 0; versuch < 64 && gewaehlt < 0; ++versuch) {
            int i = int(m_rng() % m_bloecke.size());
            if ((m_bloecke[i] & ziel) != ziel)
                gewaehlt = i;
        }
        if (gewaehlt < 0)
            return false;
    }
    blockIndex = gewaehlt;
    // From a one-short row rein is forced, the single missing target point.
    raus = zufallsBit(m_bloecke[gewaehlt] & ~ziel);
    rein = zufallsBit(ziel & ~m_bloecke[gewaehlt]);
    return true;
}

// beste holds the lowest-cost rows seen and is written back on every exit. A move with cost change
// d > 0 is accepted with probability exp(-d / temperature); e.g. d = 1 at 0.2 gives about 0.007.
bool Abdeckungssuche::loese(std::vector<Block> &bloecke, double sekunden, const std::atomic_bool *stop)
{
    const auto start = Uhr::now();
    zustandAufbauen(bloecke);
    long bestKosten = kosten();
    std::vector<Block> beste = m_bloecke;
    if (bestKosten == 0)
        return true;
    if (m_a.tabu > 0 && m_a.m == 0 && m_a.t > 0) {
        tabuSuche(start, sekunden, stop, bestKosten, beste);
        bloecke = beste;
        return bestKosten == 0;
    }

    // A narrow band of low temperatures worked best on the hard entries; when it has
    // cooled through the band, it starts over at the top.
    const double t0 = m_a.tStart;
    const double tMin = m_a.tEnde;
    const double abkuehlung = 0.999;
    double temperatur = t0;
    // Cooling by 0.999 happens once per schritte moves: at least 50, else twice the row count.
    const long schritte = std::max<long>(50, long(m_bloecke.size()) * 2);
    std::uniform_real_distribution<double> gleich(0.0, 1.0);
    const bool nurT = m_a.m == 0 && m_a.t > 0;
    for (long it = 1;; ++it) {
        int i, x, y;
        if (!zugWaehlen(i, x, y))
            break;
        ++m_zuege;
        // Without the lottery part the change in cost is known before the move, so a
        // rejected move costs one look at the counters instead of a move and its undoing.
        bool angenommen;
        if (nurT) {
            const long d = aenderungT(i, x, y);
            angenommen = d <= 0 || gleich(m_rng) < std::exp(-double(d) / temperatur);
            if (angenommen)
                tauschen(i, x, y);
        } else {
            // With a lottery part the change runs through the m-set counters too, so the move is
            // made, measured and undone by swapping back.
            const long vorher = kosten();
            tauschen(i, x, y);
            const long d = kosten() - vorher;
            angenommen = d <= 0 || gleich(m_rng) < std::exp(-double(d) / temperatur);
            if (!angenommen)
                tauschen(i, y, x);
        }
        if (angenommen && kosten() < bestKosten) {
            bestKosten = kosten();
            beste = m_bloecke;
            if (bestKosten == 0)
                break;
        }
        if (it % schritte == 0) {
            temperatur *= abkuehlung;
            if (temperatur < tMin)
                temperatur = t0;
        }
        // Stop flag and clock are read every 1024 moves only.
        if ((it & 1023) == 0 && ((stop && stop->load()) || sekundenSeit(start) > sekunden))
            break;
    }
    bloecke = beste;
    return bestKosten == 0;
}

// Each step takes a random unmet t-set; every row holding all but one of its points offers moves
// bringing in that point and taking out any row point outside the target. gesperrt[row * 64 +
// point] is the step up to which that point may not leave that row. The best move is made even if
// it worsens the cost. loese guarantees an unmet t-set on entry; a step without an allowed move
// still advances it, so locks expire.
void Abdeckungssuche::tabuSuche(std::chrono::steady_clock::time_point start, double sekunden,
                                const std::atomic_bool *stop, long &bestKosten, std::vector<Block> &beste)
{
    const long dauer = m_a.tabu;
    const int n = int(m_bloecke.size());
    std::vector<long> gesperrt(std::size_t(n) * 64, 0);
    const bool gewichte = m_a.gewichte;
    if (gewichte)
        m_gewichtT.assign(m_tMengen.size(), 1);
    for (long it = 1;; ++it) {
        if ((it & 255) == 0 && ((stop && stop->load()) || sekundenSeit(start) > sekunden))
            break;
        const Block ziel = m_tMengen[m_offenA.eintraege[m_rng() % m_offenA.size()]];
        long bestD = std::numeric_limits<long>::max();
        int bi = -1, bx = -1, by = -1, gleich = 0;
        for (int i = 0; i < n; ++i) {
            const Block b = m_bloecke[i];
            if (__builtin_popcountll(b & ziel) != m_a.t - 1)
                continue;
            const int y = __builtin_ctzll(ziel & ~b);
            for (Block raus = b & ~ziel; raus; raus &= raus - 1) {
                const int x = __builtin_ctzll(raus);
                const bool frei = gesperrt[std::size_t(i) * 64 + std::size_t(x)] < it;
                // The weighted search keeps to the tabu rule without exception.
                if (gewichte && !frei)
                    continue;
                const long d = aenderungT(i, x, y, gewichte);
                // Unweighted, a locked move passes if its result would beat the best cost.
                if (!frei && kosten() + d >= bestKosten)
                    continue;
                if (d < bestD) {
                    bestD = d;
                    bi = i, bx = x, by = y;
                    gleich = 1;
                } else if (d == bestD && m_rng() % std::uint64_t(++gleich) == 0) {
                    bi = i, bx = x, by = y;
                }
            }
        }
        if (bi < 0)
            continue;
        ++m_zuege;
        tauschen(bi, bx, by);
        // The point that came in may not leave this row again for a while.
        gesperrt[std::size_t(bi) * 64 + std::size_t(by)] = it + dauer + long(m_rng() % 4);
        // At a local minimum of the weighted cost the t-sets still unmet weigh more from now on.
        if (gewichte && bestD >= 0) {
            for (int r : m_offenA.eintraege)
                ++m_gewichtT[std::size_t(r)];
        }
        // Progress is judged by the unweighted cost, even when moves are chosen by weight.
        if (kosten() < bestKosten) {
            bestKosten = kosten();
            beste = m_bloecke;
            if (bestKosten == 0)
                break;
        }
    }
}

// While a t-set is unmet, grows a row from a random unmet t-set one point at a time: a free point
// p scores how many s + p, s a (t-1)-subset of the row so far, are below lambda, and the best
// (ties uniform) joins. Each new row raises an unmet t-set's count, so the loop ends.
std::vector<Block> Abdeckungssuche::gierig()
{
    zustandAufbauen({});
    if (m_a.t <= 0)
        return {};
    const Block alle = (Block(1) << m_a.v) - 1;
    while (m_offenA.size() > 0) {
        Block b = m_tMengen[m_offenA.eintraege[m_rng() % m_offenA.size()]];
        while (__builtin_popcountll(b) < m_a.k) {
            int bester = -1;
            long besterGewinn = -1;
            int gleichviele = 0;
            for (Block frei = alle & ~b; frei; frei &= frei - 1) {
                const int p = __builtin_ctzll(frei);
                long gewinn = 0;
                Teilmengen(b, m_a.t - 1, [&](Block s) {
                    if (m_zaehlerT[rang(s | (Block(1) << p))] < m_a.lambda)
                        ++gewinn;
                });
                if (gewinn > besterGewinn) {
                    besterGewinn = gewinn;
                    bester = p;
                    gleichviele = 1;
                } else if (gewinn == besterGewinn && m_rng() % std::uint64_t(++gleichviele) == 0) {
                    bester = p;
                }
            }
            b |= Block(1) << bester;
        }
        blockHinzu(b);
    }
    return m_bloecke;
}

// Each round rebuilds the state, drops a row and anneals the rest for the remaining time; a failed
// round ends the loop and the last solved design, or start, is returned. The dropped row is the
// first with the fewest t-subsets at a count of at most lambda.
std::vector<Block> Abdeckungssuche::verkleinern(std::vector<Block> start, int ziel, double sekunden,
                                                const std::atomic_bool *stop)
{
    const auto beginn = Uhr::now();
    std::vector<Block> beste = start;
    std::vector<Block> aktuell = start;
    while (int(aktuell.size()) > ziel && int(aktuell.size()) > 1) {
        const double rest = sekunden - sekundenSeit(beginn);
        if (rest <= 0 || (stop && stop->load()))
            break;
        // Drop the row whose loss leaves the fewest requirements unmet (or a random one).
        zustandAufbauen(aktuell);
        // Drawn every round; used only for random removal or without a t-part.
        int wegIndex = int(m_rng() % aktuell.size());
        if (m_a.t > 0 && !m_a.zufaelligStreichen) {
            long wenigste = -1;
            for (int i = 0; i < int(aktuell.size()); ++i) {
                long verlust = 0;
                Teilmengen(aktuell[i], m_a.t, [&](Block s) {
                    if (m_zaehlerT[rang(s)] <= m_a.lambda)
                        ++verlust;
                });
                if (wenigste < 0 || verlust < wenigste) {
                    wenigste = verlust;
                    wegIndex = i;
                }
            }
        }
        aktuell.erase(aktuell.begin() + wegIndex);
        if (!loese(aktuell, rest, stop))
            break;
        beste = aktuell;
    }
    return beste;
}

// Scores up to 400 random new k-sets by the sum of 1 / (1 + count) over their t-subsets, so an
// uncovered t-set adds 1 and one in two rows adds 1/3. Stops at ziel rows, at C(v,k) rows, or when
// every draw was a duplicate.
void Abdeckungssuche::auffuellen(std::vector<Block> &bloecke, int ziel)
{
    // Extra rows go where the t-sets are covered least often, so padding strengthens
    // the design instead of repeating rows.
    zustandAufbauen(bloecke);
    const Block alle = (Block(1) << m_a.v) - 1;
    const std::uint64_t moeglich = std::uint64_t(NueberK(m_a.v, m_a.k));
    while (int(m_bloecke.size()) < ziel && m_bloecke.size() < moeglich) {
        Block bester = 0;
        double besterWert = -1;
        for (int versuch = 0; versuch < 400; ++versuch) {
            Block b = zufaelligeTeilmenge(alle, m_a.k);
            if (std::find(m_bloecke.begin(), m_bloecke.end(), b) != m_bloecke.end())
                continue;
            double wert = 0;
            if (m_a.t > 0)
                Teilmengen(b, m_a.t, [&](Block s) { wert += 1.0 / (1.0 + m_zaehlerT[rang(s)]); });
            if (wert > besterWert) {
                besterWert = wert;
                bester = b;
            }
        }
        if (!bester)
            break;
        blockHinzu(bester);
    }
    bloecke = m_bloecke;
}
