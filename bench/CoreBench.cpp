// Messungen des Kerns: Spitzen und Spielwert, und ein ganzes Kartenspiel von
// zehn Stichen über die Stichregeln.
#include <benchmark/benchmark.h>

#include "core/Kartennamen.h"
#include "core/Spielwert.h"
#include "core/Stichregeln.h"

namespace {

using namespace brix;

// Eine feste Verteilung: Sitz 1 hat ein Kreuzspiel mit zwei Buben.
Tisch FesteVerteilung(int art) {
    const char* namen[3][10] = {
        {"CJ", "SJ", "CA", "CT", "CK", "C9", "SA", "ST", "HA", "D7"},
        {"HJ", "CQ", "C8", "S9", "S8", "HT", "HK", "H9", "DA", "DK"},
        {"DJ", "C7", "SK", "SQ", "S7", "HQ", "H8", "H7", "DT", "DQ"},
    };
    std::array<std::array<int, 10>, 3> b{};
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 10; ++i)
            b[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)] = KarteAusKuerzel(namen[s][i]);
    Tisch t;
    KartenZuteilen(t, b, {KarteAusKuerzel("D9"), KarteAusKuerzel("D8")});
    t.Spiel.Spielart = art;
    t.Spiel.Alleinspieler = 1;
    KartenFuerSpielart(t, art);
    for (int s = 1; s <= 3; ++s) BlattAufbauen(t, s, art, false, false);
    return t;
}

void BM_Matadore(benchmark::State& state) {
    Tisch t = FesteVerteilung(SpielKreuz);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Matadore(t, 1, SpielKreuz, true, false, false));
    }
}
BENCHMARK(BM_Matadore);

void BM_Spielwert(benchmark::State& state) {
    Tisch t = FesteVerteilung(SpielKreuz);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Spielwert(t, 1, SpielKreuz, true, true, false, false, false, false, false, false, 95).Wert);
    }
}
BENCHMARK(BM_Spielwert);

// Spielt die zehn Stiche mit der jeweils ersten erlaubten Karte aus.
void BM_ZehnStiche(benchmark::State& state) {
    const Tisch vorlage = FesteVerteilung(SpielKreuz);
    for (auto _ : state) {
        Tisch t = vorlage;
        KartenspielVorbereiten(t, 1);
        for (int nr = 1; nr <= 10; ++nr) {
            for (int i = 0; i < 3; ++i) {
                const int s = t.AmSpiel;
                for (int p = 1; p <= 10; ++p) {
                    const int k = t.Spieler[s].Blatt[p];
                    if (KarteErlaubt(t, s, k)) {
                        KarteAusspielen(t, s, k);
                        break;
                    }
                }
            }
            NaechsterStich(t);
        }
        benchmark::DoNotOptimize(t.Spieler[1].Augen);
    }
}
BENCHMARK(BM_ZehnStiche);

}  // namespace
