// Fuzzer für den Empfang der Tischverbindung (libFuzzer), ohne Socket.
//
// Das erste Byte wählt die Rolle (Gastgeber oder Gast), den Platz, von dem die
// Zeilen kommen, und ob dieser Platz schon mitspielt; der Rest sind Datenzeilen,
// getrennt durch "\n", jede so, wie sie der Empfang aus dem Puffer schneidet.
// Keine Eingabe darf abstürzen, Speicherfehler oder undefiniertes Verhalten
// zeigen, und der Tisch bleibt in seinen Bereichen (Rolle, Sitze, Reiztabelle).
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "Fuzzanwendung.h"
#include "Fuzzhilfen.h"
#include "core/Tisch.h"
#include "kontext/Warten.h"
#include "kontext/Zufall.h"
#include "net/Tischverbindung.h"

namespace {

using brix::fuzz::Pruefen;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    brix::fuzz::AnwendungAnlegen("tischempfang_fuzz");
    if (groesse == 0) return 0;
    const std::uint8_t wahl = daten[0];
    auto tisch = std::make_unique<brix::Tisch>();
    brix::Tisch& t = *tisch;
    brix::Testuhr uhr;
    brix::Wartehilfe warten(uhr, t.Programmende, true);
    brix::Zufall zufall(1);
    brix::Tischverbindung netz(t, warten, zufall, nullptr);
    const bool gastgeber = (wahl & 1) != 0;
    const int platz = gastgeber ? 2 + ((wahl >> 1) & 1) : 1;
    t.Rolle = gastgeber ? 1 : 2;
    for (int s = 2; s <= 3; ++s) t.IstComputer[s] = (wahl & 4) == 0;
    t.Phase = (wahl >> 3) & 7;
    if (t.Phase > 4) t.Phase = 4;
    std::string_view rest(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        netz.ZeileBehandeln(platz, rest.substr(0, nl));
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    Pruefen(t.Rolle >= 0 && t.Rolle <= 2);
    Pruefen(netz.EigenerSitz() >= 1 && netz.EigenerSitz() <= 3);
    Pruefen(netz.ErsatzServer() >= 0 && netz.ErsatzServer() <= 3);
    for (int i = 1; i <= 63; ++i)
        for (int s = 1; s <= 3; ++s) Pruefen(t.Reiztabelle[i][s] >= -1 && t.Reiztabelle[i][s] <= 1);
    return 0;
}
