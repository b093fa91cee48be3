// Fuzzer für das Lesen einer Spieldatei (libFuzzer).
//
// Jede Eingabe wird gelesen oder abgelehnt, ohne Absturz, ohne Speicherfehler
// und ohne undefiniertes Verhalten. Abgelehnt bleibt der Tisch, wie er war;
// gelesen lässt er sich wieder schreiben (46.454 Bytes), und das Geschriebene
// liest sich zu denselben Bytes zurück.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "Fuzzhilfen.h"
#include "records/Spielstand.h"

namespace {

using brix::fuzz::Pruefen;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    static const auto vorlage = [] {
        auto t = std::make_unique<brix::Tisch>();
        t->Spieler[1].Name = "Vorher";
        t->Protokoll = "vorher";
        return t;
    }();
    static const brix::Bytes vorher = brix::SpielstandKodieren(*vorlage);

    auto t = std::make_unique<brix::Tisch>(*vorlage);
    const brix::Spielstandergebnis r = brix::SpielstandDekodieren(daten, laenge, *t);
    if (!r.Gelesen()) {
        Pruefen(brix::SpielstandKodieren(*t) == vorher);
        return 0;
    }
    const brix::Bytes einmal = brix::SpielstandKodieren(*t);
    Pruefen(einmal.size() == brix::SpielstandGroesse);
    auto u = std::make_unique<brix::Tisch>();
    Pruefen(brix::SpielstandDekodieren(einmal, *u).Gelesen());
    Pruefen(brix::SpielstandKodieren(*u) == einmal);
    return 0;
}
