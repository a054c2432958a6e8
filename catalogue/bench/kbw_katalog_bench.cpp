// kbw-katalog-bench: the covering search on fixed workloads. Each workload builds a greedy
// covering and brings it down to a fixed row count, once by annealing and once by the tabu
// search, from the same seeds every time, so the moves made are the same from run to run
// and the time taken measures the search.
//
//   kbw-katalog-bench [--saaten N]
//
// Prints per workload the seeds that reached the row count, the time and the moves per
// second; exits non-zero when a seed misses it within the time limit.

#include "abdeckungssuche.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Arbeitslast
{
    const char *name;
    int v, k, t, zeilen;
};

// Sizes a little above the best known ones, which every seed reaches in seconds.
const Arbeitslast arbeitslasten[] = {
    {"C(14,7,5) -> 155", 14, 7, 5, 155},
    {"C(20,6,3) -> 82", 20, 6, 3, 82},
    {"C(13,6,4) -> 68", 13, 6, 4, 68},
};

} // namespace

int main(int argc, char **argv)
{
    int saaten = 4;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--saaten") == 0 && i + 1 < argc) {
            saaten = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: kbw-katalog-bench [--saaten N]\n");
            return 2;
        }
    }
    if (saaten < 1) {
        std::fprintf(stderr, "--saaten needs a count of at least 1\n");
        return 2;
    }
    const double grenze = 120.0;
    bool alle = true;
    for (const Arbeitslast &w : arbeitslasten)
        for (const int tabu : {0, 1}) {
            double sekunden = 0;
            long zuege = 0;
            int erreicht = 0;
            for (int saat = 1; saat <= saaten; ++saat) {
                Suchaufgabe a;
                a.v = w.v;
                a.k = w.k;
                a.t = w.t;
                a.tabu = tabu;
                Abdeckungssuche suche(a, std::uint64_t(saat));
                const std::vector<Block> start = suche.gierig();
                const auto beginn = std::chrono::steady_clock::now();
                const std::vector<Block> bloecke = suche.verkleinern(start, w.zeilen, grenze);
                sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
                zuege += suche.zuege();
                if (int(bloecke.size()) <= w.zeilen)
                    ++erreicht;
            }
            alle = alle && erreicht == saaten;
            std::printf("%-18s %-9s %d/%d seeds  %8.2f s  %6.2f M moves/s\n", w.name, tabu ? "tabu" : "annealing",
                        erreicht, saaten, sekunden, sekunden > 0 ? double(zuege) / sekunden / 1e6 : 0.0);
            std::fflush(stdout);
        }
    return alle ? 0 : 1;
}
