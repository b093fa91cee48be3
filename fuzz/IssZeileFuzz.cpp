// Fuzzer für das Lesen einer Protokollzeile des Skatservers (libFuzzer).
//
// Jede Eingabe muss eine Partie oder einen Fehlertext ergeben, ohne Absturz,
// ohne Speicherfehler und ohne undefiniertes Verhalten. Von einer gelesenen
// Partie wird zusätzlich geprüft, was jeder Aufrufer voraussetzt: die 32
// Karten des Gebens sind jede genau einmal da, Sitze und Karten der Züge
// liegen in ihren Bereichen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "Fuzzhilfen.h"
#include "records/IssProtokoll.h"

namespace {

using brix::fuzz::Pruefen;

void PartiePruefen(const brix::IssPartie& p) {
    bool gesehen[33] = {};
    for (int k : p.Karten) {
        Pruefen(k >= 1 && k <= 32);
        Pruefen(!gesehen[k]);
        gesehen[k] = true;
    }
    for (const brix::IssZug& z : p.Zuege) {
        Pruefen(z.Sitz >= -1 && z.Sitz <= 2);
        if (z.Art == brix::IssZugArt::Karte) Pruefen(z.Karte >= 1 && z.Karte <= 32);
        for (int k : z.Karten) Pruefen(k >= 1 && k <= 32);
    }
    Pruefen(p.Alleinspieler >= -1 && p.Alleinspieler <= 2);
    for (int k : p.Ansage.Gedrueckt) Pruefen(k >= 1 && k <= 32);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view zeile(reinterpret_cast<const char*>(daten), groesse);
    const auto ergebnis = brix::IssZeileLesen(zeile);
    if (const auto* partie = std::get_if<brix::IssPartie>(&ergebnis))
        PartiePruefen(*partie);
    else
        Pruefen(!std::get<std::string>(ergebnis).empty());
    return 0;
}
