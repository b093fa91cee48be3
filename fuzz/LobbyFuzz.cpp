// Fuzzer für den Zeilenempfang der Lobby (net/Lobby ohne Socket, libFuzzer).
//
// Die Eingabe sind Bytes vom IRC-Server (Windows-1252), stückweise an
// Lobby::EmpfangeneBytes. Die Lobby ist angemeldet (als Gast oder als
// Gastgeber eines Tisches, je nach erstem Byte) und hat einen Administrator.
// Geprüft wird: nichts stürzt ab; was die Lobby an den Server schicken würde,
// ist genau ein Befehl (kein eingeschleuster zweiter); jede gezeigte
// Chatzeile ist ohne Steuerzeichen.
#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Fuzzanwendung.h"
#include "Fuzzhilfen.h"
#include "kontext/Warten.h"
#include "kontext/Zufall.h"
#include "net/Lobby.h"

namespace {

using brix::fuzz::Pruefen;
using brix::fuzz::OhneSteuerzeichen;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    brix::fuzz::AnwendungAnlegen("lobby_fuzz");
    if (groesse == 0) return 0;
    const std::uint8_t schalter = daten[0];

    brix::Testuhr uhr;
    bool ende = false;
    brix::Wartehilfe w(uhr, ende, true);
    brix::Zufall z(1);
    brix::Lobbyeinstellungen e;
    e.Administratoren = {"Admin"};
    e.Internet = (schalter & 1) != 0;
    brix::Lobby lobby(w, z, e);
    lobby.Liste.EigenerNick = "Bert";
    if (schalter & 2) {
        lobby.Liste.Tischname = "Bert";  // Gastgeber
        lobby.Liste.NeuerTisch("Bert");
        lobby.AngemeldeteGaeste = [] { return 1; };
    } else if (schalter & 4) {
        lobby.Liste.Tischname = "Anna";  // Gast an Annas Tisch
        lobby.Liste.SpielerAmTisch("Anna", "Bert");
    }
    // Was hinausginge: genau ein Befehl, mit einem Zeilenende am Schluss.
    lobby.Gesendet = [](const std::string& zeile) {
        const std::string bytes = brix::IrcBefehlBytes(zeile);
        Pruefen(bytes.size() >= 2 && bytes.back() == '\r');
        Pruefen(bytes.find_first_of(std::string_view("\r\n\0", 3)) == bytes.size() - 1);
    };
    lobby.ChatEmpfangen = [](const brix::Lobbychat& c) { Pruefen(OhneSteuerzeichen(c.Zeile)); };
    // Systemzeilen nennen Namen, wie der Server sie schickt; das Chatfenster bereinigt sie beim Zeigen.
    lobby.Systemzeile = [](const std::string& s) { Pruefen(!s.empty()); };
    lobby.MessengerEmpfangen = [](const std::string&, const brix::Messengernotiz&) {};
    lobby.Statistik = [] { return std::string("Gesamt:1_Gew.:1_Verl.:0_Pkt:24"); };

    // Stückweise: das zweite Byte jedes Stücks sagt seine Länge.
    std::string_view rest(reinterpret_cast<const char*>(daten) + 1, groesse - 1);
    while (!rest.empty()) {
        const std::size_t laenge = std::min<std::size_t>(rest.size() - 1, static_cast<unsigned char>(rest[0]) * 16u + 1u);
        lobby.EmpfangeneBytes(rest.substr(1, laenge));
        rest.remove_prefix(1 + laenge);
    }
    return 0;
}
