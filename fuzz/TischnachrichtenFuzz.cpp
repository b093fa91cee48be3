// Fuzzer für die Nachrichten der Tischverbindung (net/Tischnachrichten, libFuzzer).
//
// Die Eingabe geht stückweise in einen Zeilenpuffer, jede ganze Zeile durch
// ZeileLesen und ihr Parameter durch jeden Parameterleser. Geprüft wird:
// ein abgelehntes Stück lässt den Puffer, wie er war; keine Zeile ist länger
// als ZeilenGrenze; was gelesen wurde, liegt in seinen Bereichen und liest
// sich nach dem Schreiben zum selben Wert zurück (Verteilung und Skat sogar
// zu denselben Bytes); eine gelesene Zeile wird nach ZeileBauen wieder
// dieselbe Nachricht (Zeilenenden im Parameter als Leerzeichen).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Fuzzhilfen.h"
#include "core/Spielwert.h"
#include "net/Tischnachrichten.h"

namespace {

using brix::fuzz::Pruefen;

void ParameterPruefen(std::string_view p) {
    if (const auto k = brix::KarteLesen(p)) {
        Pruefen(k->Sitz >= 1 && k->Sitz <= 3 && k->Stich >= 1 && k->Stich <= 10 && k->Karte >= 1 && k->Karte <= 32);
        Pruefen(brix::KarteLesen(brix::KarteSchreiben(*k)) == k);
    }
    for (const bool mitSitz : {false, true})
        for (const bool passen : {false, true})
            if (const auto r = brix::ReizLesen(p, mitSitz, passen)) {
                Pruefen(brix::IstReizwert(r->Wert) || (passen && r->Wert == 17));
                Pruefen(mitSitz ? r->Sitz >= 1 && r->Sitz <= 3 : r->Sitz == 0);
                Pruefen(brix::ReizLesen(brix::ReizSchreiben(*r), mitSitz, passen) == r);
            }
    if (const auto s = brix::KontraLesen(p)) Pruefen(*s >= 1 && *s <= 3);
    if (const auto v = brix::VerteilungLesen(p)) {
        int anzahl[5] = {};
        for (int h : *v) {
            Pruefen(h >= 1 && h <= 4);
            ++anzahl[h];
        }
        Pruefen(anzahl[1] == 10 && anzahl[2] == 10 && anzahl[3] == 10 && anzahl[4] == 2);
        std::array<char, 32> maske{};
        std::copy(p.begin() + 32, p.end(), maske.begin());
        Pruefen(brix::VerteilungSchreiben(*v, maske) == p);
        Pruefen(brix::Spielkennung(*v).size() == 32);
    }
    if (const auto s = brix::SkatLesen(p)) {
        Pruefen((*s)[0] >= 1 && (*s)[0] <= 32 && (*s)[1] >= 1 && (*s)[1] <= 32 && (*s)[0] != (*s)[1]);
        // Der Faktor steht in den letzten drei Zeichen.
        const auto faktor = brix::ZahlLesen(std::string(1, static_cast<char>(p[6] - 17)) +
                                                static_cast<char>(p[7] - 17) + static_cast<char>(p[8] - 17),
                                            1, 20);
        Pruefen(faktor.has_value());
        Pruefen(brix::SkatSchreiben((*s)[0], (*s)[1], *faktor) == p);
    }
    if (const auto m = brix::GleicheAdressenLesen(p)) {
        std::string z;
        for (bool b : *m) z += b ? '1' : '0';
        Pruefen(z == p);
    }
    if (const auto z = brix::ZahlLesen(p, 0, 999999999)) Pruefen(std::to_string(*z).size() <= p.size());
}

void ZeilePruefen(const std::string& zeile) {
    Pruefen(zeile.size() <= brix::ZeilenGrenze);
    Pruefen(zeile.find("\r\n") == std::string::npos);
    const auto n = brix::ZeileLesen(zeile);
    if (!n) return;
    Pruefen(brix::BefehlBekannt(n->Befehl));
    ParameterPruefen(n->Parameter);
    std::string gebaut = brix::ZeileBauen(n->Befehl, n->Parameter);
    Pruefen(gebaut.size() >= 2 && gebaut.compare(gebaut.size() - 2, 2, "\r\n") == 0);
    gebaut.resize(gebaut.size() - 2);
    Pruefen(gebaut.find_first_of("\r\n") == std::string::npos);
    brix::Nachricht erwartet = *n;
    std::replace(erwartet.Parameter.begin(), erwartet.Parameter.end(), '\r', ' ');
    std::replace(erwartet.Parameter.begin(), erwartet.Parameter.end(), '\n', ' ');
    Pruefen(brix::ZeileLesen(gebaut) == erwartet);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view alles(reinterpret_cast<const char*>(daten), groesse);
    // Die Eingabe selbst als Parameter und als Zeile.
    ParameterPruefen(alles);
    if (alles.size() <= brix::ZeilenGrenze && alles.find("\r\n") == std::string_view::npos)
        ZeilePruefen(std::string(alles));

    // Stückweise in den Puffer: das erste Byte jedes Stücks sagt seine Länge.
    brix::Zeilenpuffer puffer;
    std::string_view rest = alles;
    while (!rest.empty()) {
        const std::size_t laenge = std::min<std::size_t>(rest.size() - 1, static_cast<unsigned char>(rest[0]) * 64u + 1u);
        const std::string_view stueck = rest.substr(1, laenge);
        rest.remove_prefix(1 + laenge);
        const std::size_t vorher = puffer.Groesse();
        const auto ersteVorher = puffer.ErsteZeile();
        if (!puffer.Anhaengen(stueck)) {
            Pruefen(puffer.Groesse() == vorher);
            Pruefen(puffer.ErsteZeile() == ersteVorher);
            continue;
        }
        Pruefen(puffer.Groesse() == vorher + stueck.size());
        Pruefen(puffer.Groesse() <= brix::PufferGrenze);
        while (const auto z = puffer.ErsteZeile()) {
            ZeilePruefen(*z);
            puffer.ErsteEntfernen();
        }
    }
    return 0;
}
