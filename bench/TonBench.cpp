// Vom Aufruf von Sagen bis der Ton am Gerät beginnt: der Satz "Kontra!" von
// Sitz 2 durch den echten Weg (Sätze, Tischansicht, Tonausgabe mit den beim
// Start geladenen Dateien). "erste_ms" ist der allererste Satz nach dem
// Start, die Zeit je Lauf der Mittelwert der Läufe. Ohne Ausgabegerät wird
// nichts gemessen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <memory>

#include "flow/Spielablauf.h"
#include "kontext/Kontext.h"
#include "kontext/Warten.h"
#include "kontext/Zufall.h"
#include "settings/Einstellungen.h"
#include "sound/Phrasen.h"
#include "ui/Hauptfenster.h"
#include "ui/Kartenmotive.h"
#include "ui/Tischansicht.h"
#include "ui/Tonausgabe.h"

namespace {

using Uhrzeit = std::chrono::steady_clock;

void BM_ErsteStimmeNachSagen(benchmark::State& state) {
    auto tisch = std::make_unique<brix::Tisch>();
    brix::Tisch& t = *tisch;
    brix::EinstellungenUebernehmen(brix::Einstellungen::Vorgaben(), t);
    t.Sprachausgabe = true;
    t.TonAn = true;
    brix::Kartenmotive motive;
    motive.Laden();
    brix::Hauptfenster f(t, motive);
    brix::Systemuhr uhr;
    brix::Wartehilfe warten(uhr, t.Programmende, false);
    brix::Zufall zufall(1);
    brix::Tischansicht ansicht(f, warten);
    brix::Ablaufkontext k{t, ansicht, zufall, warten, nullptr};
    // Wie beim Programmstart: die Dateien werden mit den Ordnern geladen.
    brix::Tonausgabe ton(BRIX_TONORDNER);
    ton.EinstellungenSetzen(brix::Einstellungen::Vorgaben({BRIX_TONORDNER}));
    ansicht.TonausgabeSetzen(&ton);
    if (!ton.Geraet()) {
        state.SkipWithError("kein Ausgabegeraet");
        return;
    }
    double erste = -1;
    for (auto _ : state) {
        const auto start = Uhrzeit::now();
        double ms = -1;
        ton.Gestartet = [&] {
            ms = std::chrono::duration<double, std::milli>(Uhrzeit::now() - start).count();
            ton.Verstummen();
        };
        brix::Sagen(k, 2, "Kontra!", false, false);
        if (ms < 0) {
            state.SkipWithError("der Ton begann nicht");
            break;
        }
        if (erste < 0) erste = ms;
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["erste_ms"] = erste;
    t.Programmende = true;
}
BENCHMARK(BM_ErsteStimmeNachSagen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
