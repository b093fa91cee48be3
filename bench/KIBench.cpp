// Messungen des Computerspielers: Bewertung dreier Blätter, Skat und Ansage,
// eine Kartenwahl.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "ai/Computerspieler.h"
#include "core/Stichregeln.h"

namespace {

using namespace brix;

void Geben(Tisch& t, std::uint32_t samen) {
    std::array<int, 32> deck{};
    for (int i = 0; i < 32; ++i) deck[static_cast<std::size_t>(i)] = i + 1;
    std::mt19937 z(samen);
    for (int i = 31; i > 0; --i) std::swap(deck[static_cast<std::size_t>(i)], deck[z() % static_cast<std::uint32_t>(i + 1)]);
    std::array<std::array<int, 10>, 3> b{};
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 10; ++i) b[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)] = deck[static_cast<std::size_t>(s * 10 + i)];
    KartenZuteilen(t, b, {deck[30], deck[31]});
    KartenFuerSpielart(t, Grand);
    for (int s = 1; s <= 3; ++s) BlattAufbauen(t, s, Grand, false, false);
    for (int s = 1; s <= 3; ++s) t.Spieler[s].Position = s;
    t.Phase = 1;
}

std::vector<Tisch> Tische(int n) {
    std::vector<Tisch> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) Geben(v[static_cast<std::size_t>(i)], static_cast<std::uint32_t>(i + 1));
    return v;
}

void BM_BlaetterBewerten(benchmark::State& st) {
    auto tische = Tische(64);
    std::size_t i = 0;
    for (auto _ : st) {
        Tisch& t = tische[i++ % tische.size()];
        BlaetterBewerten(t);
        benchmark::DoNotOptimize(t.Spieler[1].Reizgrenze);
    }
}
BENCHMARK(BM_BlaetterBewerten);

void BM_SkatDrueckenAnsage(benchmark::State& st) {
    auto vorlagen = Tische(64);
    for (auto& t : vorlagen) {
        BlaetterBewerten(t);
        t.Spiel.Alleinspieler = 2;
        t.Spiel.Reizwert = 18;
        t.Phase = 2;
    }
    std::size_t i = 0;
    for (auto _ : st) {
        st.PauseTiming();
        Tisch t = vorlagen[i++ % vorlagen.size()];
        st.ResumeTiming();
        SkatAufnehmen(t, 2);
        Druecken(t, 2);
        const Ansage a = AnsageErmitteln(t, 2);
        benchmark::DoNotOptimize(a.Spielart);
    }
}
BENCHMARK(BM_SkatDrueckenAnsage);

// Eine Kartenwahl in Stellungen aus echten Spielen (Farbspiel, Grand, Null,
// offen), jeweils vor der vierten Karte eines Spiels.
void BM_KarteWaehlen(benchmark::State& st) {
    auto tische = Tische(64);
    const int arten[] = {SpielKreuz, Grand, Null, NullOuvert, SpielHerz, GrandOuvert, SpielPik, NullHand};
    for (std::size_t n = 0; n < tische.size(); ++n) {
        Tisch& t = tische[n];
        const int art = arten[n % 8];
        t.Spiel.Spielart = art;
        t.Spiel.Alleinspieler = 1 + static_cast<int>(n % 3);
        t.Spiel.Hand = true;
        t.Spiel.Ouvert = art == NullOuvert || art == GrandOuvert;
        KartenFuerSpielart(t, art);
        for (int s = 1; s <= 3; ++s) BlattAufbauen(t, s, art, false, false);
        t.Phase = 4;
        KartenspielVorbereiten(t, 1);
        for (int k = 0; k < 4; ++k) {
            const int s = t.AmSpiel;
            const int p = KarteWaehlen(t, s);
            if (KarteAusspielen(t, s, t.Spieler[s].Blatt[p]) == Stichstand::Komplett) NaechsterStich(t);
        }
    }
    std::size_t i = 0;
    for (auto _ : st) {
        Tisch& t = tische[i++ % tische.size()];
        benchmark::DoNotOptimize(KarteWaehlen(t, t.AmSpiel));
    }
}
BENCHMARK(BM_KarteWaehlen);

// Prüfung eines Auflegens mit vollen Blättern im ersten Stich (die Suche
// über alle zehn Stiche), auf Zufallsblättern.
void BM_AuflegenAnerkennen(benchmark::State& st) {
    auto tische = Tische(64);
    for (std::size_t n = 0; n < tische.size(); ++n) {
        Tisch& t = tische[n];
        t.Spiel.Spielart = n % 2 ? Grand : SpielKreuz;
        t.Spiel.Alleinspieler = 1;
        KartenFuerSpielart(t, t.Spiel.Spielart);
        for (int s = 1; s <= 3; ++s) BlattAufbauen(t, s, t.Spiel.Spielart, false, false);
        t.Phase = 4;
        KartenspielVorbereiten(t, 1);
    }
    std::size_t i = 0;
    for (auto _ : st) benchmark::DoNotOptimize(AuflegenAnerkennen(tische[i++ % tische.size()]));
}
BENCHMARK(BM_AuflegenAnerkennen);

}  // namespace
