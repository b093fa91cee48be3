// Messung der Regellisten des Kartenspiels (Farbspiel und Grand): eine
// Kartenwahl in gemischten Stellungen aus gesetzten Zufallsspielen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "ai/SpielListen.h"
#include "core/Stichregeln.h"

namespace {

using namespace brix;

// Stellungen: gesetzte Zufallsverteilungen, gespielt mit den Listen, und
// von jedem Zug eine Kopie des Tisches.
std::vector<Tisch> StellungenErzeugen(int spiele) {
    std::vector<Tisch> v;
    std::mt19937 rng(4711);
    for (int n = 0; n < spiele; ++n) {
        std::array<int, 32> c{};
        for (int i = 0; i < 32; ++i) c[static_cast<std::size_t>(i)] = i + 1;
        std::shuffle(c.begin(), c.end(), rng);
        std::array<std::array<int, 10>, 3> b{};
        for (std::size_t s = 0; s < 3; ++s)
            for (std::size_t i = 0; i < 10; ++i) b[s][i] = c[s * 10 + i];
        Tisch t;
        KartenZuteilen(t, b, {c[30], c[31]});
        const int art = std::array<int, 5>{SpielKaro, SpielHerz, SpielPik, SpielKreuz, Grand}[rng() % 5];
        t.Spiel.Spielart = art;
        t.Spiel.Alleinspieler = static_cast<int>(rng() % 3) + 1;
        for (int k : {c[30], c[31]}) t.Karten[k].Zustand = ZustandSkat;
        KartenFuerSpielart(t, art);
        for (int s = 1; s <= 3; ++s) BlattAufbauen(t, s, art, false, false);
        t.Phase = 4;
        KartenspielVorbereiten(t, 1);
        for (int z = 0; z < 27; ++z) {
            v.push_back(t);
            const int s = t.AmSpiel;
            const int k = t.Spieler[s].Blatt[SpielKarteWaehlen(t, s)];
            if (KarteAusspielen(t, s, k) == Stichstand::Komplett) NaechsterStich(t);
        }
    }
    return v;
}

void BM_SpielKarteWaehlen(benchmark::State& state) {
    static std::vector<Tisch> stellungen = StellungenErzeugen(40);
    std::size_t i = 0;
    for (auto _ : state) {
        Tisch& t = stellungen[i];
        benchmark::DoNotOptimize(SpielKarteWaehlen(t, t.AmSpiel));
        i = (i + 1) % stellungen.size();
    }
}
BENCHMARK(BM_SpielKarteWaehlen);

}  // namespace
