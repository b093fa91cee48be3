// Die Befehle von brix-skat-cli.
#pragma once

#include <cstdint>
#include <string>

namespace brix::cli {

struct SelbstspielAuftrag {
    long Spiele = 100;
    std::uint64_t Saat = 1;
    int Runden = 0;  // 0: die Vorgabe der Einstellungen
    bool Json = false;
};

struct SelbstspielErgebnis {
    long Spiele = 0;
    long Eingepasst = 0;
    double SpieleJeSekunde = 0;
    std::string Ausgabe;
};

SelbstspielErgebnis Selbstspiel(const SelbstspielAuftrag& auftrag);

// Eine Protokollzeile des Skatservers nachspielen: die Ergebniszeile oder
// die Zeile "<id> skip: <Grund>".
std::string IssZeileNachspielen(const std::string& zeile, int zeilennummer);

}  // namespace brix::cli
