// The catalogue's design search, constructions and checker.
#include "abdeckungssuche.h"
#include "gruppensuche.h"
#include "katalog.h"
#include "katalogpruefung.h"
#include "katalogschreiben.h"
#include "konstruktionen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <random>
#include <vector>

namespace {

std::vector<std::uint8_t> AlsReihen(const std::vector<Block> &bloecke)
{
    std::vector<std::uint8_t> r;
    for (Block b : bloecke)
        for (; b; b &= b - 1)
            r.push_back(std::uint8_t(__builtin_ctzll(b) + 1));
    return r;
}

// How often each pair a < b of the points 0..v-1 lies in the rows, at a * v + b.
std::vector<int> PaarAnzahlen(int v, const std::vector<Block> &bloecke)
{
    std::vector<int> anzahl(static_cast<std::size_t>(v * v), 0);
    for (Block b : bloecke)
        for (Block x = b; x; x &= x - 1)
            for (Block y = x & (x - 1); y; y &= y - 1)
                ++anzahl[std::size_t(__builtin_ctzll(x) * v + __builtin_ctzll(y))];
    return anzahl;
}

} // namespace

class TstKatalogsuche : public QObject
{
    Q_OBJECT

private slots:
    // The annealing decides on a move by the change in cost it reckons beforehand; it has to
    // be what the move really does, counted afresh, also with rows held fixed and with every
    // t-set asked for twice.
    void zugaenderungStimmt_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("lambda");
        QTest::addColumn<bool>("mitFesten");
        QTest::newRow("C(9,4,2)") << 9 << 4 << 2 << 1 << false;
        QTest::newRow("C(12,5,3) with fixed rows") << 12 << 5 << 3 << 1 << true;
        QTest::newRow("C(11,6,4) twice") << 11 << 6 << 4 << 2 << false;
        QTest::newRow("C(14,7,5) twice, fixed rows") << 14 << 7 << 5 << 2 << true;
    }
    void zugaenderungStimmt()
    {
        QFETCH(int, v);
        QFETCH(int, k);
        QFETCH(int, t);
        QFETCH(int, lambda);
        QFETCH(bool, mitFesten);
        std::mt19937_64 zufall(17);
        auto zufallszeile = [&] {
            Block b = 0;
            while (__builtin_popcountll(b) < k)
                b |= Block(1) << (zufall() % std::uint64_t(v));
            return b;
        };
        Suchaufgabe a;
        a.v = v;
        a.k = k;
        a.t = t;
        a.lambda = lambda;
        if (mitFesten)
            for (int i = 0; i < 4; ++i)
                a.fest.push_back(zufallszeile());
        // Open t-sets counted directly: those in fewer than lambda rows, fixed ones included.
        auto offen = [&](const std::vector<Block> &bloecke) {
            long n = 0;
            for (Block s = (Block(1) << t) - 1; s < (Block(1) << v);) {
                int drin = 0;
                for (Block b : bloecke)
                    drin += (b & s) == s;
                for (Block b : a.fest)
                    drin += (b & s) == s;
                n += drin < lambda;
                const Block c = s & -s, r = s + c;
                s = (((r ^ s) >> 2) / c) | r;
            }
            return n;
        };
        Abdeckungssuche suche(a, 3);
        for (int versuch = 0; versuch < 40; ++versuch) {
            std::vector<Block> bloecke;
            for (int i = 0; i < 3 * v / 2; ++i)
                bloecke.push_back(zufallszeile());
            const int i = int(zufall() % bloecke.size());
            int raus, rein;
            do
                raus = int(zufall() % std::uint64_t(v));
            while (!(bloecke[i] >> raus & 1));
            do
                rein = int(zufall() % std::uint64_t(v));
            while (bloecke[i] >> rein & 1);
            std::vector<Block> nachher = bloecke;
            nachher[i] = (nachher[i] & ~(Block(1) << raus)) | Block(1) << rein;
            QCOMPARE(suche.zugaenderung(bloecke, i, raus, rein), offen(nachher) - offen(bloecke));
        }
    }

    void sucheFindetAbdeckung_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("lambda");
        QTest::addColumn<int>("ziel");
        QTest::addColumn<int>("tabu");
        QTest::addColumn<bool>("gewichte");
        QTest::addColumn<bool>("zufaelligStreichen");
        QTest::newRow("Fano plane") << 7 << 3 << 2 << 1 << 7 << 0 << false << false;
        QTest::newRow("C(10,4,3)") << 10 << 4 << 3 << 1 << 30 << 0 << false << false;
        QTest::newRow("C(12,6,3) twice") << 12 << 6 << 3 << 2 << 22 << 0 << false << false;
        QTest::newRow("Fano plane, tabu search") << 7 << 3 << 2 << 1 << 7 << 1 << false << false;
        QTest::newRow("C(10,4,3), tabu search") << 10 << 4 << 3 << 1 << 30 << 1 << false << false;
        QTest::newRow("C(12,6,3) twice, tabu search") << 12 << 6 << 3 << 2 << 22 << 2 << false << false;
        QTest::newRow("C(10,4,3), weighted tabu search") << 10 << 4 << 3 << 1 << 30 << 2 << true << false;
        QTest::newRow("C(12,6,3) twice, weighted tabu search") << 12 << 6 << 3 << 2 << 22 << 2 << true << false;
        QTest::newRow("C(12,6,3) twice, weighted tabu search, random rows dropped")
            << 12 << 6 << 3 << 2 << 22 << 2 << true << true;
    }
    void sucheFindetAbdeckung()
    {
        QFETCH(int, v);
        QFETCH(int, k);
        QFETCH(int, t);
        QFETCH(int, lambda);
        QFETCH(int, ziel);
        QFETCH(int, tabu);
        QFETCH(bool, gewichte);
        QFETCH(bool, zufaelligStreichen);
        Suchaufgabe a;
        a.v = v;
        a.k = k;
        a.t = t;
        a.lambda = lambda;
        a.tabu = tabu;
        a.gewichte = gewichte;
        a.zufaelligStreichen = zufaelligStreichen;
        Abdeckungssuche suche(a, 7);
        const auto bloecke = suche.verkleinern(suche.gierig(), ziel, 20.0);
        QCOMPARE(int(bloecke.size()), ziel);
        for (Block b : bloecke)
            QCOMPARE(__builtin_popcountll(b), k);
        const auto reihen = AlsReihen(bloecke);
        QVERIFY(AbdeckungErfuellt(v, k, ziel, reihen.data(), t));
        // Every t-set in lambda rows, counted directly.
        for (Block s = (Block(1) << t) - 1; s < (Block(1) << v);) {
            int drin = 0;
            for (Block b : bloecke)
                drin += (b & s) == s;
            QVERIFY2(drin >= lambda, qPrintable(QStringLiteral("t-set %1 in %2 rows").arg(s).arg(drin)));
            const Block c = s & -s, r = s + c;
            s = (((r ^ s) >> 2) / c) | r;
        }
    }

    // Fixed rows count towards the covering but are neither moved nor returned.
    void festeZeilenBleibenStehen()
    {
        Suchaufgabe a{7, 3, 2};
        // Three lines of the Fano plane through the point 0.
        a.fest = {0b0000111, 0b0011001, 0b1100001};
        Abdeckungssuche suche(a, 4);
        const auto rest = suche.verkleinern(suche.gierig(), 4, 5.0);
        QCOMPARE(int(rest.size()), 4);
        for (Block b : rest)
            QVERIFY(std::find(a.fest.begin(), a.fest.end(), b) == a.fest.end());
        auto alle = rest;
        alle.insert(alle.end(), a.fest.begin(), a.fest.end());
        const auto reihen = AlsReihen(alle);
        QVERIFY(AbdeckungErfuellt(7, 3, 7, reihen.data(), 2));
    }

    void auffuellenBleibtVerschieden()
    {
        Suchaufgabe a{9, 3, 2};
        Abdeckungssuche suche(a, 3);
        auto bloecke = suche.verkleinern(suche.gierig(), 12, 5.0);
        suche.auffuellen(bloecke, 40);
        QCOMPARE(int(bloecke.size()), 40);
        std::sort(bloecke.begin(), bloecke.end());
        QVERIFY(std::adjacent_find(bloecke.begin(), bloecke.end()) == bloecke.end());
    }

    void steinersystemIstExakt()
    {
        const auto bloecke = SteinerS3622();
        QCOMPARE(int(bloecke.size()), 77);
        // 77 * C(6,3) = C(22,3): covered at all means covered exactly once.
        const auto reihen = AlsReihen(bloecke);
        QVERIFY(AbdeckungErfuellt(22, 6, 77, reihen.data(), 3));
        for (Block b : bloecke)
            QCOMPARE(__builtin_popcountll(b), 6);
    }

    void binaeresQuadrupelsystemIstExakt()
    {
        // SQS(16): 140 * C(4,3) = C(16,3).
        const auto bloecke = QuadrupelsystemBinaer(4);
        QCOMPARE(int(bloecke.size()), 140);
        const auto reihen = AlsReihen(bloecke);
        QVERIFY(AbdeckungErfuellt(16, 4, 140, reihen.data(), 3));
    }

    void projektiverRaumIstSteinersystem()
    {
        // PG(3,3): 130 lines of 4 on 40 points, 130 * C(4,2) = C(40,2).
        const auto geraden = GeradenPG3(3);
        QCOMPARE(int(geraden.size()), 130);
        const auto reihen = AlsReihen(geraden);
        QVERIFY(AbdeckungErfuellt(40, 4, 130, reihen.data(), 2));
        for (Block b : geraden)
            QCOMPARE(__builtin_popcountll(b), 4);
    }

    void paarUeberdeckungAnDerSchoenheimSchranke_data()
    {
        QTest::addColumn<int>("v");
        QTest::newRow("C(31,4,2) = 78, one pair four times") << 31;
        QTest::newRow("C(34,4,2) = 94, one pair four times") << 34;
        QTest::newRow("C(33,4,2) = 91, pairs twice") << 33;
        QTest::newRow("C(39,4,2) = 127, pairs twice") << 39;
    }

    void paarUeberdeckungAnDerSchoenheimSchranke()
    {
        QFETCH(int, v);
        const bool vierfach = v % 12 == 7 || v % 12 == 10;
        const auto bloecke =
            vierfach ? PaarUeberdeckungMitVierfachemPaar(v, std::uint64_t(v)) : PaarUeberdeckungMitDoppeltenPaaren(v);
        // The Schoenheim bound: ceil(v/4 * ceil((v-1)/3)).
        QCOMPARE(int(bloecke.size()), (v * ((v + 1) / 3) + 3) / 4);
        for (Block b : bloecke)
            QCOMPARE(__builtin_popcountll(b), 4);
        const std::vector<int> anzahl = PaarAnzahlen(v, bloecke);
        for (int a = 0; a < v; ++a)
            for (int b = a + 1; b < v; ++b) {
                const int n = anzahl[std::size_t(a * v + b)];
                if (vierfach)
                    QCOMPARE(n, a == 0 && b == 1 ? 4 : 1);
                else
                    QVERIFY(n == 1 || n == 2);
            }
        // Other v get nothing; so does a map that does not keep the demand.
        QVERIFY(
            (vierfach ? PaarUeberdeckungMitVierfachemPaar(v + 1) : PaarUeberdeckungMitDoppeltenPaaren(v + 1)).empty());
        std::vector<int> bedarf(std::size_t(v * (v - 1) / 2), 1), tausch(static_cast<std::size_t>(v));
        bedarf[0] = 0; // the pair {0, 1}
        for (int p = 0; p < v; ++p)
            tausch[std::size_t(p)] = p == 0 ? 5 : p == 5 ? 0 : p;
        QVERIFY(ZerlegungUnterPermutation(v, 4, 2, bedarf, tausch, 1, 1, 10).empty());
    }

    void fuenferPaarUeberdeckungAnDerSchoenheimSchranke_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("C(32,5,2) = 52") << 32 << 52;
        QTest::newRow("C(35,5,2) = 63") << 35 << 63;
        QTest::newRow("C(47,5,2) = 113") << 47 << 113;
    }

    void fuenferPaarUeberdeckungAnDerSchoenheimSchranke()
    {
        QFETCH(int, v);
        QFETCH(int, zeilen);
        const auto bloecke = FuenferPaarUeberdeckung(v);
        QCOMPARE(int(bloecke.size()), zeilen);
        for (Block b : bloecke) {
            QCOMPARE(__builtin_popcountll(b), 5);
            QVERIFY(b >> v == 0);
        }
        const std::vector<int> proPaar = PaarAnzahlen(v, bloecke);
        for (int a = 0; a < v; ++a)
            for (int b = a + 1; b < v; ++b)
                QVERIFY(proPaar[std::size_t(a * v + b)] >= 1);
        QVERIFY(FuenferPaarUeberdeckung(v + 1).empty());
    }

    void tripelUeberdeckungAnDerSchoenheimSchranke_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("C(12,4,3) = 57") << 12 << 57;
        QTest::newRow("C(18,4,3) = 207") << 18 << 207;
    }

    void tripelUeberdeckungAnDerSchoenheimSchranke()
    {
        QFETCH(int, v);
        QFETCH(int, zeilen);
        const auto bloecke = TripelUeberdeckungMitDreifachenTripeln(v);
        QCOMPARE(int(bloecke.size()), zeilen);
        std::map<Block, int> anzahl;
        for (Block b : bloecke) {
            QCOMPARE(__builtin_popcountll(b), 4);
            for (Block x = b; x; x &= x - 1)
                ++anzahl[b & ~(x & -x)];
        }
        QCOMPARE(int(anzahl.size()), v * (v - 1) * (v - 2) / 6);
        // Every triple is held, the triples {3c, 3c+1, 3c+2} three times, the others once.
        for (const auto &[tripel, n] : anzahl) {
            const int c = __builtin_ctzll(tripel);
            QCOMPARE(n, c % 3 == 0 && tripel == Block(7) << c ? 3 : 1);
        }
        QVERIFY(TripelUeberdeckungMitDreifachenTripeln(v + 1).empty());
    }

    void differenzfamilieErgibtPaarsystem_data()
    {
        QTest::addColumn<QVector<int>>("moduli");
        QTest::addColumn<int>("k");
        QTest::addColumn<QVector<int>>("h");
        QTest::addColumn<bool>("unendlich");
        QTest::addColumn<int>("v");
        QTest::newRow("(13,4,1) cyclic") << QVector<int>{13} << 4 << QVector<int>{0} << false << 13;
        QTest::newRow("(28,4,1) over Z_3^3 and a fixed point")
            << QVector<int>{3, 3, 3} << 4 << QVector<int>{1, 0, 0} << true << 28;
        QTest::newRow("(45,5,1) over Z_3^2 x Z_5")
            << QVector<int>{3, 3, 5} << 5 << QVector<int>{0, 0, 1} << false << 45;
    }
    void differenzfamilieErgibtPaarsystem()
    {
        QFETCH(QVector<int>, moduli);
        QFETCH(int, k);
        QFETCH(QVector<int>, h);
        QFETCH(bool, unendlich);
        QFETCH(int, v);
        const auto bloecke =
            DifferenzfamilieEntwickeln({moduli.begin(), moduli.end()}, k, {h.begin(), h.end()}, unendlich);
        // Every pair exactly once: v(v-1) / (k(k-1)) rows that cover all pairs.
        QCOMPARE(int(bloecke.size()), v * (v - 1) / (k * (k - 1)));
        for (Block b : bloecke)
            QCOMPARE(__builtin_popcountll(b), k);
        const auto reihen = AlsReihen(bloecke);
        QVERIFY(AbdeckungErfuellt(v, k, int(bloecke.size()), reihen.data(), 2));
        // No cyclic (28,4,1) design with a fixed point exists over Z_27.
        QVERIFY(DifferenzfamilieEntwickeln({27}, 4, {9}, true).empty());
    }

    void transversalDesignMitGruppen_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("zusatz");
        QTest::newRow("TD(6,8) over GF(8) and a point: 49 points") << 6 << 8 << 1;
        QTest::newRow("TD(5,9) over GF(9)") << 5 << 9 << 0;
        QTest::newRow("TD(4,5) over GF(5)") << 4 << 5 << 0;
        QTest::newRow("TD(4,11) and two points shared by the groups") << 4 << 11 << 2;
        QTest::newRow("TD(4,4) over GF(4), each group one row") << 4 << 4 << 0;
        QTest::newRow("TD(4,3) with the extra column") << 4 << 3 << 0;
        QTest::newRow("TD(4,12) as the product of TD(4,3) and TD(4,4)") << 4 << 12 << 0;
    }
    void transversalDesignMitGruppen()
    {
        QFETCH(int, k);
        QFETCH(int, q);
        QFETCH(int, zusatz);
        const int g = q + zusatz;
        std::vector<Block> gruppe;
        if (g > k) {
            Suchaufgabe a{g, k, 2};
            Abdeckungssuche suche(a, 11);
            gruppe = suche.gierig();
        }
        const auto bloecke = TransversalMitGruppen(k, q, zusatz, gruppe);
        const int v = k * q + zusatz;
        QCOMPARE(int(bloecke.size()), q * q + k * std::max<int>(1, int(gruppe.size())));
        for (Block b : bloecke)
            QCOMPARE(__builtin_popcountll(b), k);
        const auto reihen = AlsReihen(bloecke);
        QVERIFY(AbdeckungErfuellt(v, k, int(bloecke.size()), reihen.data(), 2));
        QVERIFY(TransversalMitGruppen(4, 6, 0, gruppe).empty()); // neither a field nor a product
    }

    void orthogonalesFeldTrifftJedesTripelEinmal_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("q");
        QTest::newRow("6 columns over GF(5), with the extra column") << 6 << 5;
        QTest::newRow("5 columns over GF(4)") << 5 << 4;
        QTest::newRow("3 columns over GF(7)") << 3 << 7;
    }
    void orthogonalesFeldTrifftJedesTripelEinmal()
    {
        QFETCH(int, k);
        QFETCH(int, q);
        const auto bloecke = OrthogonalesFeldStaerke3(k, q);
        QCOMPARE(int(bloecke.size()), q * q * q);
        const int v = k * q;
        for (int a = 0; a < v; ++a)
            for (int b = a + 1; b < v; ++b)
                for (int c = b + 1; c < v; ++c) {
                    if (a / q == b / q || b / q == c / q || a / q == c / q)
                        continue;
                    const Block tripel = Block(1) << a | Block(1) << b | Block(1) << c;
                    const auto n =
                        std::count_if(bloecke.begin(), bloecke.end(), [&](Block r) { return (r & tripel) == tripel; });
                    QCOMPARE(int(n), 1);
                }
        QVERIFY(OrthogonalesFeldStaerke3(q + 2, q).empty());
    }

    void kirkmanSystemUndHaelften_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("9 points") << 9;
        QTest::newRow("15 points") << 15;
    }
    // Every pair of points in exactly one triple, each class a partition of the points; the
    // rows joining two such systems hold every triple across the halves and every triple of
    // either system, and nothing else is promised of them.
    void kirkmanSystemUndHaelften()
    {
        QFETCH(int, n);
        const auto erste = KirkmanSystem(n, 5), zweite = KirkmanSystem(n, 6);
        QCOMPARE(int(erste.size()), (n - 1) / 2);
        QCOMPARE(int(zweite.size()), (n - 1) / 2);
        std::vector<Block> tripel[2];
        for (int h = 0; h < 2; ++h)
            for (const auto &klasse : h == 0 ? erste : zweite) {
                QCOMPARE(int(klasse.size()), n / 3);
                Block alle = 0;
                for (Block b : klasse) {
                    QCOMPARE(__builtin_popcountll(b), 3);
                    QVERIFY((alle & b) == 0);
                    alle |= b;
                    tripel[h].push_back(b);
                }
                QCOMPARE(alle, (Block(1) << n) - 1);
            }
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                const Block paar = Block(1) << a | Block(1) << b;
                QCOMPARE(std::count_if(tripel[0].begin(), tripel[0].end(), [&](Block t) { return (t & paar) == paar; }),
                         std::ptrdiff_t(1));
            }
        const auto bloecke = KirkmanHaelftenVerbinden(erste, zweite, n);
        QCOMPARE(int(bloecke.size()), n * n * (n - 1) / 18);
        std::vector<Block> inSystemen = tripel[0];
        for (Block t : tripel[1])
            inSystemen.push_back(t << n);
        int offen = 0;
        for (int a = 0; a < 2 * n; ++a)
            for (int b = a + 1; b < 2 * n; ++b)
                for (int c = b + 1; c < 2 * n; ++c) {
                    const Block t = Block(1) << a | Block(1) << b | Block(1) << c;
                    const bool gedeckt =
                        std::any_of(bloecke.begin(), bloecke.end(), [&](Block r) { return (r & t) == t; });
                    const bool quer = a < n && c >= n;
                    const bool imSystem = std::find(inSystemen.begin(), inSystemen.end(), t) != inSystemen.end();
                    QCOMPARE(gedeckt, quer || imSystem);
                    offen += !gedeckt;
                }
        QCOMPARE(offen, 2 * (n * (n - 1) * (n - 2) / 6 - n * (n - 1) / 6));
        QVERIFY(KirkmanSystem(13, 1).empty());
    }

    // Rows for a half whose open triples share no pair, a Kirkman system holding those
    // triples, and the joining rows: together a 3-covering of both halves. On 2 x 9 points it
    // has 36 + 2 x 6 = 48 rows, the best known size of C(18,6,3).
    void haelftenMitOffenenTripelnImSystem()
    {
        const int n = 9;
        std::vector<Block> haelfte;
        std::vector<std::vector<Block>> system;
        for (std::uint64_t saat = 1; system.empty() && saat < 50; ++saat) {
            haelfte = RestAlsTeilsystem(n, 6, saat, 20);
            QCOMPARE(int(haelfte.size()), 6);
            const auto offen = OffeneTripel(n, haelfte);
            for (std::size_t i = 0; i < offen.size(); ++i)
                for (std::size_t j = i + 1; j < offen.size(); ++j)
                    QVERIFY(__builtin_popcountll(offen[i] & offen[j]) < 2);
            system = KirkmanSystem(n, saat, offen);
            for (Block t : offen)
                QVERIFY(std::any_of(system.begin(), system.end(), [t](const std::vector<Block> &klasse) {
                    return std::find(klasse.begin(), klasse.end(), t) != klasse.end();
                }));
        }
        QVERIFY(!system.empty());
        std::vector<Block> bloecke = KirkmanHaelftenVerbinden(system, system, n);
        for (Block b : haelfte) {
            bloecke.push_back(b);
            bloecke.push_back(b << n);
        }
        QCOMPARE(int(bloecke.size()), 48);
        QVERIFY(OffeneTripel(2 * n, bloecke).empty());
        QVERIFY(AbdeckungErfuellt(2 * n, 6, 48, AlsReihen(bloecke).data(), 3));
        // Triples that share a pair cannot both be in a triple system.
        const std::vector<Block> streitend = {Block(7), Block(11)};
        QVERIFY(KirkmanSystem(n, 1, streitend).empty());
    }

    // Rows for one pair of parts that hold every triple with two or three points in the first
    // part, copied onto the three cyclic pairs, give 3 hits whenever 4 drawn lie in the 27.
    void dreiAusVierInDreiTeilen()
    {
        std::vector<Block> teil;
        const Block a = (Block(1) << 9) - 1;
        for (Block b = 0; b <= a; ++b)
            if (__builtin_popcountll(b) == 6)
                teil.push_back(b);
        const Block viererB[3] = {Block(0xF) << 9, Block(0xF) << 13, Block(0xF) << 14};
        for (int x = 0; x < 9; ++x)
            for (int y = x + 1; y < 9; ++y)
                for (Block b : viererB)
                    teil.push_back(Block(1) << x | Block(1) << y | b);
        const auto bloecke = DreiAusVierInDreiTeilen(teil);
        QCOMPARE(bloecke.size(), 3 * teil.size());
        const auto reihen = AlsReihen(bloecke);
        QVERIFY(LottogarantieErfuellt(27, 6, int(bloecke.size()), reihen.data(), 4, 3));
        // Without the rows for the triples inside a part the promise fails.
        const std::vector<Block> ohne(teil.begin() + 84, teil.end());
        const auto r2 = AlsReihen(DreiAusVierInDreiTeilen(ohne));
        QVERIFY(!LottogarantieErfuellt(27, 6, int(r2.size() / 6), r2.data(), 4, 3));
    }

    // Designs kept apart because they are smaller than the best known ones: each file is
    // checked as it stands, by the same checker as the catalogue.
    void rekordeHaltenIhreAbdeckung_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("C(16,8,5) in 114 rows") << "C16-8-5.txt" << 16 << 8 << 5 << 114;
        QTest::newRow("C(33,5,2) in 54 rows") << "C33-5-2.txt" << 33 << 5 << 2 << 54;
    }
    void rekordeHaltenIhreAbdeckung()
    {
        QFETCH(QString, datei);
        QFETCH(int, v);
        QFETCH(int, k);
        QFETCH(int, t);
        QFETCH(int, zeilen);
        QFile f(QDir(QStringLiteral(KBW_REKORDE)).filePath(datei));
        QVERIFY2(f.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(f.fileName()));
        std::vector<std::uint8_t> reihen;
        std::vector<Block> bloecke;
        for (const QByteArray &zeile : f.readAll().split('\n')) {
            if (zeile.trimmed().isEmpty() || zeile.startsWith('#'))
                continue;
            Block b = 0;
            for (const QByteArray &feld : zeile.simplified().split(' ')) {
                bool ok = false;
                const int p = feld.toInt(&ok);
                QVERIFY(ok && p >= 1 && p <= v);
                reihen.push_back(std::uint8_t(p));
                b |= Block(1) << (p - 1);
            }
            QCOMPARE(__builtin_popcountll(b), k);
            bloecke.push_back(b);
        }
        QCOMPARE(int(bloecke.size()), zeilen);
        std::sort(bloecke.begin(), bloecke.end());
        QVERIFY(std::adjacent_find(bloecke.begin(), bloecke.end()) == bloecke.end());
        QVERIFY(AbdeckungErfuellt(v, k, zeilen, reihen.data(), t));
    }

    // Each derivation must keep the covering property for its t on its point count, with
    // rows of the right length and no row twice.
    void ableitungenBehaltenAbdeckung()
    {
        const auto steiner = SteinerS3622();
        auto pruefen = [](const std::vector<Block> &b, int v, int k, int t) {
            for (Block r : b)
                QCOMPARE(__builtin_popcountll(r), k);
            auto sortiert = b;
            std::sort(sortiert.begin(), sortiert.end());
            QVERIFY(std::adjacent_find(sortiert.begin(), sortiert.end()) == sortiert.end());
            const auto reihen = AlsReihen(b);
            QVERIFY(AbdeckungErfuellt(v, k, int(b.size()), reihen.data(), t));
        };
        // Deleting the first, a middle and the last point.
        for (int p : {0, 9, 21}) {
            const auto b = PunktStreichen(steiner, 22, p);
            QCOMPARE(int(b.size()), 77);
            pruefen(b, 21, 6, 3);
        }
        pruefen(ZeilenVerlaengern(steiner, 22), 22, 7, 3);
        pruefen(PunkteVervielfachen(steiner, 22, 2), 44, 12, 3);
        // C(23,6,3) <= C(22,6,3) + C(22,5,2), with any pair covering by rows of 5.
        Suchaufgabe a{22, 5, 2};
        Abdeckungssuche suche(a, 5);
        const auto paare = suche.gierig();
        const auto b = NeuerPunkt(steiner, paare, 23);
        QCOMPARE(b.size(), steiner.size() + paare.size());
        pruefen(b, 23, 6, 3);
    }

    // The orbit of a subline under PGL(2,q^2) is a Steiner system S(3,q+1,q^2+1); the orbit
    // search must find that single orbit as the cheapest cover.
    void gruppensucheFindetSteinersystem_data()
    {
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("S(3,6,26) from PGL(2,25)") << "pgl:25" << 26 << 6 << 3 << 130;
        QTest::newRow("S(3,4,10) from PGL(2,9)") << "pgl:9" << 10 << 4 << 3 << 30;
        // Characteristic 2: the sublines over GF(4) of the line over GF(16).
        QTest::newRow("S(3,5,17) from PGL(2,16)") << "pgl:16" << 17 << 5 << 3 << 68;
        // The lines of the affine plane over GF(9), one orbit under z -> uz + b.
        QTest::newRow("S(2,3,9) from AGL(1,9)") << "agl:9,8,0" << 9 << 3 << 2 << 12;
        // The planes of AG(4,2) under its translations alone.
        QTest::newRow("S(3,4,16) from the translations of GF(16)") << "agl:16,1,0" << 16 << 4 << 3 << 140;
        QTest::newRow("S(2,4,37) cyclic") << "37,1,0,1,0" << 37 << 4 << 2 << 111;
        // Two full orbits form a 4-GDD of type 6^5, a short one covers its groups.
        QTest::newRow("C(30,4,2) cyclic") << "30,1,0,1,0" << 30 << 4 << 2 << 75;
    }
    void gruppensucheFindetSteinersystem()
    {
        QFETCH(QString, gruppe);
        QFETCH(int, v);
        QFETCH(int, k);
        QFETCH(int, t);
        QFETCH(int, zeilen);
        std::vector<Permutation> erzeuger;
        std::string fehler;
        QVERIFY2(GruppeLesen(gruppe.toStdString(), v, erzeuger, fehler), fehler.c_str());
        const Gruppensuchergebnis g = GruppenUeberdeckung(v, k, t, erzeuger, 2.0, 5);
        QCOMPARE(int(g.gestutzt.size()), zeilen);
        std::vector<Block> sortiert = g.gestutzt;
        std::sort(sortiert.begin(), sortiert.end());
        QVERIFY(std::adjacent_find(sortiert.begin(), sortiert.end()) == sortiert.end());
        for (Block b : sortiert)
            QCOMPARE(__builtin_popcountll(b), k);
        const auto reihen = AlsReihen(g.gestutzt);
        QVERIFY(AbdeckungErfuellt(v, k, zeilen, reihen.data(), t));
    }

    // The screen's group list: every description reads, none twice, and the groups that
    // gave stored designs are on it, those whose orbits cannot add up to the rows are not.
    void siebGruppen_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<QString>("dabei");
        QTest::addColumn<QString>("nicht");
        QTest::newRow("Z_24") << 24 << 24 << "24,1,0,1,0" << "10,2,4,1,0";
        QTest::newRow("three copies of Z_12") << 36 << 108 << "12,3,0,1,0" << "7,5,1,1,0";
        QTest::newRow("six copies of Z_6") << 36 << 108 << "6,6,0,1,0" << "10,3,6,1,0";
        QTest::newRow("projective line") << 30 << 75 << "pgl:29" << "8,3,6,1,0";
        QTest::newRow("ten fixed points") << 50 << 130 << "10,4,10,1,1" << "10,4,10,3,1";
        QTest::newRow("projective line with a fixed point") << 29 << 60 << "pgl:27,1" << "pgl:27,2";
        QTest::newRow("characteristic 2, PSL is PGL") << 17 << 68 << "pgl:16" << "psl:16";
        QTest::newRow("affine group with fixed points") << 27 << 100 << "agl:25,4,2" << "agl:25,5,2";
        QTest::newRow("affine group on two copies") << 32 << 60 << "agl:16,3,0,0,2" << "agl:16,3,0,1,2";
        QTest::newRow("a short orbit beside the copy") << 18 << 60 << "16,1,0,15,0,2" << "16,1,0,7,0,2";
        QTest::newRow("a small group, many fixed points") << 14 << 151 << "3,2,8,2,1" << "7,1,7,1,0";
        QTest::newRow("one multiplier per larger order") << 29 << 43 << "29,1,0,2,0" << "29,1,0,3,0";
        QTest::newRow("a larger order on two copies") << 30 << 118 << "13,2,4,2,1" << "13,2,4,6,1";
        QTest::newRow("the full affine group over GF(27)") << 27 << 37 << "agl:27,26,0" << "agl:27,26,7";
    }
    void siebGruppen()
    {
        QFETCH(int, v);
        QFETCH(int, zeilen);
        QFETCH(QString, dabei);
        QFETCH(QString, nicht);
        const std::vector<std::string> g = SiebGruppen(v, zeilen);
        QVERIFY(std::find(g.begin(), g.end(), dabei.toStdString()) != g.end());
        QVERIFY(std::find(g.begin(), g.end(), nicht.toStdString()) == g.end());
        std::vector<std::string> sortiert = g;
        std::sort(sortiert.begin(), sortiert.end());
        QVERIFY(std::adjacent_find(sortiert.begin(), sortiert.end()) == sortiert.end());
        for (const std::string &b : g) {
            std::vector<Permutation> erzeuger;
            std::string fehler;
            QVERIFY2(GruppeLesen(b, v, erzeuger, fehler), (b + ": " + fehler).c_str());
        }
    }

    // Each copy of the field points forms one orbit, the fixed points stay where they are.
    void gruppenMitFestpunkten_data()
    {
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("feld");
        QTest::addColumn<int>("kopien");
        QTest::newRow("projective line over GF(27)") << "pgl:27,1" << 29 << 28 << 1;
        QTest::newRow("PSL over GF(9)") << "psl:9,2" << 12 << 10 << 1;
        QTest::newRow("affine, over GF(25)") << "agl:25,4,2" << 27 << 25 << 1;
        QTest::newRow("translations of GF(32)") << "agl:32,1,1" << 33 << 32 << 1;
        QTest::newRow("with the Frobenius map") << "agl:27,2,1,1" << 28 << 27 << 1;
        QTest::newRow("PGammaL(2,8) and a fixed point") << "pgl:8,1,1" << 10 << 9 << 1;
        QTest::newRow("two copies of GF(16)") << "agl:16,3,2,0,2" << 34 << 16 << 2;
    }
    void gruppenMitFestpunkten()
    {
        QFETCH(QString, gruppe);
        QFETCH(int, v);
        QFETCH(int, feld);
        QFETCH(int, kopien);
        std::vector<Permutation> erzeuger;
        std::string fehler;
        QVERIFY2(GruppeLesen(gruppe.toStdString(), v, erzeuger, fehler), fehler.c_str());
        for (Permutation g : erzeuger) {
            std::sort(g.begin(), g.end());
            for (int p = 0; p < v; ++p)
                QCOMPARE(int(g[p]), p);
        }
        for (int c = 0; c < kopien; ++c) {
            const auto bahn = Bahn(Block(1) << (c * feld), erzeuger);
            QCOMPARE(int(bahn.size()), feld);
            for (Block b : bahn)
                QVERIFY((b >> (c * feld)) != 0 && (b >> (c * feld)) < (Block(1) << feld));
        }
        for (int p = kopien * feld; p < v; ++p)
            QCOMPARE(int(Bahn(Block(1) << p, erzeuger).size()), 1);
    }

    // Z_12 turns the copy, the short orbit of 4 and leaves the last two points alone.
    void kurzeBahnNebenDenKopien()
    {
        std::vector<Permutation> erzeuger;
        std::string fehler;
        QVERIFY2(GruppeLesen("12,1,2,11,0,4", 18, erzeuger, fehler), fehler.c_str());
        QCOMPARE(int(Bahn(Block(1), erzeuger).size()), 12);
        const auto kurz = Bahn(Block(1) << 12, erzeuger);
        QCOMPARE(int(kurz.size()), 4);
        for (Block b : kurz)
            QVERIFY(b >= (Block(1) << 12) && b < (Block(1) << 16));
        QCOMPARE(int(Bahn(Block(1) << 16, erzeuger).size()), 1);
        QCOMPARE(int(Bahn(Block(1) << 17, erzeuger).size()), 1);
        // {0, 12} and {1, 13} lie in one orbit: the pair moves along both orbits at once.
        const auto paar = Bahn(Block(1) | Block(1) << 12, erzeuger);
        QVERIFY(std::find(paar.begin(), paar.end(), Block(0b10) | Block(1) << 13) != paar.end());
    }

    // The translations of GF(16) move the pair {0, x} along its difference x (8 pairs); the
    // Frobenius map turns x into x^2, x^4 and x^8, four differences in all.
    void frobeniusVergroessertDieGruppe()
    {
        std::vector<Permutation> ohne, mit;
        std::string fehler;
        QVERIFY(GruppeLesen("agl:16,1,0", 16, ohne, fehler));
        QVERIFY(GruppeLesen("agl:16,1,0,1", 16, mit, fehler));
        const Block paar = 0b101; // the points 0 and 2, the element x
        QCOMPARE(int(Bahn(paar, ohne).size()), 8);
        QCOMPARE(int(Bahn(paar, mit).size()), 32);
    }

    void gruppenbeschreibungFalsch_data()
    {
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<int>("v");
        QTest::newRow("copies and fixed points do not add up") << "7,2,1,1,0" << 16;
        QTest::newRow("multiplier not invertible") << "12,1,0,4,0" << 12;
        QTest::newRow("projective line of the wrong size") << "pgl:11" << 13;
        QTest::newRow("no field of that order") << "psl:15" << 16;
        QTest::newRow("fixed points do not add up") << "pgl:9,2" << 11;
        QTest::newRow("order not dividing q - 1") << "agl:9,3,0" << 9;
        QTest::newRow("affine group of the wrong size") << "agl:27,2,1" << 27;
        QTest::newRow("trailing characters") << "agl:9,2,0x" << 9;
        QTest::newRow("short orbit not dividing the copies") << "12,1,0,1,0,5" << 17;
        QTest::newRow("short orbit and trailing characters") << "12,1,0,1,0,4x" << 16;
    }
    void gruppenbeschreibungFalsch()
    {
        QFETCH(QString, gruppe);
        QFETCH(int, v);
        std::vector<Permutation> erzeuger;
        std::string fehler;
        QVERIFY(!GruppeLesen(gruppe.toStdString(), v, erzeuger, fehler));
        QVERIFY(!fehler.empty());
    }

    // "3 hits if 4 drawn" lets a row go whose triples are needed only by 4-sets that hold
    // another covered triple; a plain triple covering may not drop it.
    void streichenNachLottoForderung()
    {
        // All 4 triples of {0,1,2,3} as rows on 4 points (k = 3): one row meets every 4-set.
        const std::vector<Block> bloecke{0b0111, 0b1011, 0b1101, 0b1110};
        QCOMPARE(int(RedundanteStreichen(4, 3, bloecke, 3, 1).size()), 4);
        QCOMPARE(int(RedundanteStreichen(4, 3, bloecke, 3, 1, 4).size()), 1);
        // A row that alone covers all pairs of a 3-set is needed for "2 if 3", even though the
        // 3-set holds more than one covered pair.
        QCOMPARE(int(RedundanteStreichen(3, 2, {Block(0b111)}, 1, 1, 3).size()), 1);
        // The lottery search keeps the demand met, and the checker agrees.
        std::vector<Permutation> erzeuger;
        std::string fehler;
        QVERIFY(GruppeLesen("13,1,0,3,0", 13, erzeuger, fehler));
        const Gruppensuchergebnis g = GruppenUeberdeckung(13, 4, 3, erzeuger, 1.0, 2, 400000, nullptr, 4);
        QVERIFY(!g.gestutzt.empty());
        const auto reihen = AlsReihen(g.gestutzt);
        QVERIFY(LottogarantieErfuellt(13, 4, int(g.gestutzt.size()), reihen.data(), 4, 3));
    }

    void eintragNullWieBeschrieben()
    {
        // The first catalogue system is documented with exactly these rows.
        const TSysteme sys = KatalogSystem(0);
        const std::vector<std::uint8_t> reihen(KatalogReihen(0), KatalogReihen(0) + sys.TR * sys.RG);
        QCOMPARE(reihen, (std::vector<std::uint8_t>{1, 2, 3, 1, 2, 4, 1, 3, 4}));
        QCOMPARE(AlsReihen(OhneJeEinenPunkt(4, 2)), (std::vector<std::uint8_t>{1, 2, 3, 1, 2, 4, 1, 3, 4}));
    }

    void lottogarantie()
    {
        // Two rows {1,2,3} and {4,5,6} on 6 positions: any 3 drawn hold 2 of one row,
        // but the draw {1,4} holds no pair.
        const std::vector<std::uint8_t> reihen{1, 2, 3, 4, 5, 6};
        QVERIFY(LottogarantieErfuellt(6, 3, 2, reihen.data(), 3, 2));
        QVERIFY(!LottogarantieErfuellt(6, 3, 2, reihen.data(), 2, 2));
    }

    void gleichmaessigVerteilt()
    {
        std::mt19937_64 rng(1);
        const auto bloecke = GleichmaessigVerteilen(10, 5, 2, rng);
        QCOMPARE(int(bloecke.size()), 2);
        QCOMPARE(bloecke[0] | bloecke[1], Block(0x3ff));
    }

    void pruefungErkenntFehler_data()
    {
        QTest::addColumn<int>("stelle");
        QTest::addColumn<int>("wert");
        QTest::addColumn<QString>("fehler");
        // Entry 0 is C(4,3,2) with 3 rows: {1,2,3} {1,2,4} {1,3,4} or any equivalent.
        QTest::newRow("position above the pool") << 2 << 5 << "position out of range";
        QTest::newRow("position zero") << 0 << 0 << "position out of range";
        QTest::newRow("not ascending") << 1 << 1 << "not ascending";
    }
    void pruefungErkenntFehler()
    {
        QFETCH(int, stelle);
        QFETCH(int, wert);
        QFETCH(QString, fehler);
        const TSysteme sys = KatalogSystem(0);
        std::vector<std::uint8_t> reihen(KatalogReihen(0), KatalogReihen(0) + sys.TR * sys.RG);
        QVERIFY(KatalogeintragPruefen(0, sys, reihen.data()).ok);
        reihen[stelle] = std::uint8_t(wert);
        const Pruefergebnis p = KatalogeintragPruefen(0, sys, reihen.data());
        QVERIFY(!p.ok);
        QVERIFY2(QString::fromStdString(p.fehler).contains(fehler), p.fehler.c_str());
    }

    void pruefungVerlangtGarantieUndPlan()
    {
        // Three rows on 4 positions cover every pair only if no two rows repeat.
        const TSysteme sys = KatalogSystem(0);
        std::vector<std::uint8_t> doppelt{1, 2, 3, 1, 2, 3, 1, 2, 4};
        QVERIFY(!KatalogeintragPruefen(0, sys, doppelt.data()).ok);
        std::vector<std::uint8_t> reihen(KatalogReihen(0), KatalogReihen(0) + sys.TR * sys.RG);
        TSysteme anders = sys;
        anders.GA = 1;
        QVERIFY(!KatalogeintragPruefen(0, anders, reihen.data()).ok);
        anders = sys;
        anders.TR = 2; // below the fixed row count
        QVERIFY(!KatalogeintragPruefen(0, anders, reihen.data()).ok);
    }

    // The catalogue tool's write of katalog.txt: a failed write keeps the old file and leaves
    // nothing beside it; a read-only data file is not replaced.
    void katalogSchreibenSicher_data()
    {
        QTest::addColumn<int>("schritt"); // -1: read-only file
        QTest::newRow("oeffnen") << int(SchreibSchritt::Oeffnen);
        QTest::newRow("schreiben") << int(SchreibSchritt::Schreiben);
        QTest::newRow("leeren") << int(SchreibSchritt::Leeren);
        QTest::newRow("uebernehmen") << int(SchreibSchritt::Uebernehmen);
        QTest::newRow("schreibgeschuetzt") << -1;
    }
    void katalogSchreibenSicher()
    {
        QFETCH(int, schritt);
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString pfad = ordner.filePath(QStringLiteral("katalog.txt"));
        const QByteArray alt("# alt\nsystem 0 RG 3 WZ 4 GA 2 TR 3\n1 2 3\n1 2 4\n3 4 1\n");
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(alt);
        }
        std::vector<KatalogEintrag> eintraege(KatalogGroesse);
        eintraege[0].vorhanden = true;
        eintraege[0].sys = KatalogSystem(0);
        eintraege[0].reihen.assign(KatalogReihen(0), KatalogReihen(0) + 9);
        if (schritt < 0)
            QVERIFY(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::ReadGroup));
        else
            SchreibStoerungSetzen(SchreibStoerung{SchreibSchritt(schritt), SchreibFehler::DatentraegerVoll});
        const SchreibErgebnis e = KatalogSchreiben(pfad.toStdString(), eintraege, "# neu\n");
        SchreibStoerungSetzen(std::nullopt);
        QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(e.fehler, schritt < 0 ? SchreibFehler::KeineBerechtigung : SchreibFehler::DatentraegerVoll);
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), alt);
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("katalog.txt")});

        // Without a fault the new text is in place and reads back.
        f.close();
        QVERIFY(KatalogSchreiben(pfad.toStdString(), eintraege, "# neu\n").ok());
        std::vector<KatalogEintrag> gelesen;
        std::string fehler;
        QVERIFY2(KatalogLesen(pfad.toStdString(), gelesen, fehler), fehler.c_str());
        QVERIFY(gelesen[0].vorhanden);
        QCOMPARE(gelesen[0].reihen, eintraege[0].reihen);
    }
};

QTEST_APPLESS_MAIN(TstKatalogsuche)
#include "tst_katalogsuche.moc"
