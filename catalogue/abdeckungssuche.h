#pragma once

#include "routinen.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

// Search for covering and lottery designs on at most 64 points. A row (block) is a bit
// mask of its points 0..v-1.
using Block = std::uint64_t;

// Binomial coefficients up to 64 over 64.
struct Binomialtafel
{
    std::uint64_t c[65][65] = {};
    constexpr Binomialtafel()
    {
        for (int n = 0; n <= 64; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= n; ++k)
                c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0);
        }
    }
};
inline constexpr Binomialtafel binomialtafel{};

// Rank of a mask among the masks with as many bits in colexicographic order (the order in
// which Gosper's hack steps through them): the sum of C(p_i, i) over its points
// p_1 < p_2 < ..., a bijection onto 0..C(v,r)-1 for the r-subsets of 0..v-1.
inline std::uint64_t ColexRang(Block b)
{
    std::uint64_t r = 0;
    for (int i = 1; b; b &= b - 1, ++i)
        r += binomialtafel.c[__builtin_ctzll(b)][i];
    return r;
}

// Calls f(s) for every r-subset s of the points of menge (none when r exceeds its size).
template<typename F>
void Teilmengen(Block menge, int r, F &&f)
{
    int punkte[64];
    int n = 0;
    for (Block b = menge; b; b &= b - 1)
        punkte[n++] = __builtin_ctzll(b);
    if (r > n)
        return;
    int idx[64];
    KTeilmengeErste(idx, r);
    do {
        Block b = 0;
        for (int i = 0; i < r; ++i)
            b |= Block(1) << punkte[idx[i]];
        f(b);
    } while (KTeilmengeNaechste(idx, n, r) >= 0);
}

struct Suchaufgabe
{
    int v = 0;
    int k = 0;
    int t = 0; // every t-set lies in at least lambda rows (0: no such requirement)
    int lambda = 1;
    int m = 0; // every m-set contains an s-set that lies in a row (0: none)
    int s = 0;
    // Temperature band of the annealing: it cools from tStart to tEnde, then starts over.
    double tStart = 0.25;
    double tEnde = 0.15;
    // Above 0: tabu search instead of the annealing (t-part only), a point that came into a
    // row staying there for about this many steps.
    int tabu = 0;
    // With the tabu search: every t-set carries a weight, 1 at the start, that grows by one
    // whenever the search stands at a point where no move lowers the weighted cost while the
    // t-set is unmet; moves are weighed by the weights of the t-sets they open and close.
    bool gewichte = false;
    // verkleinern drops a random row instead of the one whose loss leaves the fewest
    // requirements unmet: each seed then starts from another design one row smaller.
    bool zufaelligStreichen = false;
    // Rows that are part of every solution: they count towards the requirements, but the
    // search neither moves nor returns them.
    std::vector<Block> fest{};
};

// Simulated annealing on a fixed number of rows in the style of Nurmela and Oestergard:
// the cost is the number of unmet requirements, a move swaps one point of a row so that
// a randomly chosen unmet requirement gets met. With Suchaufgabe::tabu set, a tabu search
// with the same moves takes its place.
class Abdeckungssuche
{
public:
    Abdeckungssuche(const Suchaufgabe &aufgabe, std::uint64_t saat);

    // Anneals the given rows (their number stays fixed) until no requirement is unmet,
    // the time runs out or stop is set. Returns true on success; on failure the rows
    // with the lowest cost seen are left in bloecke.
    bool loese(std::vector<Block> &bloecke, double sekunden, const std::atomic_bool *stop = nullptr);

    // Adds rows greedily until every requirement of the t-part is met.
    std::vector<Block> gierig();

    // Lowers the number of rows one by one, annealing after each removal, until ziel is
    // reached or the time is up. Returns the smallest solution found (start if none).
    std::vector<Block> verkleinern(std::vector<Block> start, int ziel, double sekunden,
                                   const std::atomic_bool *stop = nullptr);

    // Adds distinct rows until there are ziel rows, preferring rows over rarely covered t-sets.
    void auffuellen(std::vector<Block> &bloecke, int ziel);

    long kosten() const { return long(m_offenA.size() + m_offenB.size()); }

    // The change in cost that swapping point raus of row i for point rein would bring to the
    // given rows, as the annealing reckons it before a move (t-part only).
    long zugaenderung(const std::vector<Block> &bloecke, int i, int raus, int rein);

    // Moves since this search was made (for the benchmark): tried by the annealing, made by
    // the tabu search.
    long zuege() const { return m_zuege; }

private:
    struct Liste
    {
        std::vector<int> eintraege;
        std::vector<int> stelle; // -1: not listed
        void init(std::size_t n)
        {
            eintraege.clear();
            stelle.assign(n, -1);
        }
        void rein(int r)
        {
            if (stelle[r] >= 0)
                return;
            stelle[r] = int(eintraege.size());
            eintraege.push_back(r);
        }
        void raus(int r)
        {
            int p = stelle[r];
            if (p < 0)
                return;
            int last = eintraege.back();
            eintraege[p] = last;
            stelle[last] = p;
            eintraege.pop_back();
            stelle[r] = -1;
        }
        std::size_t size() const { return eintraege.size(); }
    };

    int rang(Block b) const;
    void zustandAufbauen(const std::vector<Block> &bloecke);
    void blockHinzu(Block b);
    void blockWeg(Block b);
    void tauschen(int i, int raus, int rein);
    long aenderungT(int i, int raus, int rein, bool gewichtet = false) const;
    // loese's tabu search (t-part only): each step makes the best move that meets a random
    // unmet t-set; a point that came into a row stays there for about m_a.tabu steps.
    void tabuSuche(std::chrono::steady_clock::time_point start, double sekunden, const std::atomic_bool *stop,
                   long &bestKosten, std::vector<Block> &beste);
    void zaehlerAendern(int ordnung, Block menge, int delta);
    Block zufaelligeTeilmenge(Block menge, int anzahl);
    int zufallsBit(Block menge);
    bool zugWaehlen(int &blockIndex, int &raus, int &rein);

    Suchaufgabe m_a;
    std::mt19937_64 m_rng;
    std::vector<Block> m_bloecke;
    std::vector<std::uint16_t> m_zaehlerT; // rows containing each t-set
    std::vector<std::uint32_t> m_gewichtT; // weights of the t-sets (tabu search with weights)
    std::vector<std::uint16_t> m_zaehlerS; // rows containing each s-set (when s != t)
    std::vector<std::uint16_t> m_mZaehler; // covered s-sets inside each m-set
    std::vector<Block> m_tMengen;
    std::vector<Block> m_mMengen;
    Liste m_offenA;
    Liste m_offenB;
    long m_zuege = 0;
    std::vector<int> m_kandidaten; // rows a move may change, gathered per move
};
