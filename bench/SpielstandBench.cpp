// Laden und Neuzeichnen einer gespeicherten Partie: die Datei lesen, prüfen,
// in den Tisch übernehmen und den Tisch durch den Spielablauf neu aufbauen
// (ohne Fenster). Arg 0: mitten im Spiel (der Anwender ist am Zug), Arg 1: ein
// beendetes Spiel (das Ergebnis wird noch einmal ermittelt und gezeigt).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "flow/OhneFenster.h"
#include "flow/Spielablauf.h"
#include "records/Spielstanddatei.h"
#include "settings/Einstellungen.h"

namespace {

struct Tischlauf {
    std::unique_ptr<brix::Tisch> tp = std::make_unique<brix::Tisch>();
    brix::Tisch& t = *tp;
    brix::Testuhr uhr;
    brix::Wartehilfe warten{uhr, t.Programmende, true};
    brix::Zufall zufall;
    brix::AnsichtOhneFenster ansicht{t};
    brix::Ablaufkontext k{t, ansicht, zufall, warten, nullptr};
    brix::Spielablauf ablauf{k};
    explicit Tischlauf(std::uint64_t saat) : zufall(saat) {
        brix::EinstellungenUebernehmen(brix::Einstellungen::Vorgaben(), t);
        t.Sprachausgabe = false;
        t.LangsamSpielen = false;
    }
};

// Spielt Spiele, bis eines im vierten Stich auf den Anwender wartet; legt
// dort und am Spielende je eine Datei an.
bool DateienAnlegen(const std::string& mitten, const std::string& ende) {
    for (std::uint64_t saat = 1; saat < 200; ++saat) {
        Tischlauf x(saat);
        bool gespeichert = false;
        x.ansicht.Zug = [&] {
            if (!gespeichert && x.t.Spiel.Stich >= 4 && x.ablauf.PartieSpeichernUnter(mitten).empty())
                gespeichert = true;
            return x.ansicht.ComputerZug();
        };
        bool fertig = false;
        x.ansicht.Ergebnis = [&](const std::string&, const std::string&) {
            if (gespeichert) fertig = x.ablauf.PartieSpeichernUnter(ende).empty();
            return brix::Ergebniswahl::Beenden;
        };
        x.ablauf.Lauf();
        if (fertig) return true;
    }
    return false;
}

void BM_PartieLadenUndNeuZeichnen(benchmark::State& state) {
    char vorlage[] = "/tmp/brix-bench-XXXXXX";
    if (mkdtemp(vorlage) == nullptr) {
        state.SkipWithError("kein Arbeitsordner");
        return;
    }
    const std::string ordner = vorlage;
    const std::string mitten = ordner + "/mitten.brixp", ende = ordner + "/ende.brixp";
    if (!DateienAnlegen(mitten, ende)) {
        state.SkipWithError("keine Partie zum Speichern gefunden");
        return;
    }
    const std::string& pfad = state.range(0) == 0 ? mitten : ende;
    Tischlauf x(1);
    x.ansicht.Ergebnis = [](const std::string&, const std::string&) { return brix::Ergebniswahl::Beenden; };
    for (auto _ : state) {
        const bool gut = x.ablauf.PartieLadenUndZeigen(pfad);
        benchmark::DoNotOptimize(gut);
        if (!gut) state.SkipWithError("Laden fehlgeschlagen");
    }
    std::remove(mitten.c_str());
    std::remove(ende.c_str());
    rmdir(ordner.c_str());
}
BENCHMARK(BM_PartieLadenUndNeuZeichnen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
