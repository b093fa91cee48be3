// Ganze Spiele durch den Spielablauf: Geben, Reizen, Skat, Ansage, zehn Stiche,
// Auswertung und Buchung, alle drei Sitze vom Computer gespielt.
#include <benchmark/benchmark.h>

#include <memory>

#include "flow/OhneFenster.h"
#include "flow/Spielablauf.h"
#include "settings/Einstellungen.h"

namespace {

void BM_GanzeSpiele(benchmark::State& state) {
    auto tisch = std::make_unique<brix::Tisch>();
    brix::Tisch& t = *tisch;
    brix::EinstellungenUebernehmen(brix::Einstellungen::Vorgaben(), t);
    brix::Testuhr uhr;
    brix::Wartehilfe warten(uhr, t.Programmende, true);
    brix::Zufall zufall(1);
    brix::AnsichtOhneFenster ansicht(t);
    brix::Ablaufkontext k{t, ansicht, zufall, warten, nullptr};
    brix::Spielablauf ablauf(k);
    const long jeLauf = state.range(0);
    long n = 0;
    ansicht.Ergebnis = [&](const std::string&, const std::string&) {
        return ++n % jeLauf == 0 ? brix::Ergebniswahl::Beenden : brix::Ergebniswahl::NaechstesSpiel;
    };
    for (auto _ : state) {
        t.Programmende = false;
        ablauf.Lauf();
    }
    state.SetItemsProcessed(n);
}
BENCHMARK(BM_GanzeSpiele)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
