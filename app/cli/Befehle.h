// Die Befehle von brix-skat-cli.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace brix::cli {

struct SelbstspielAuftrag {
    long Spiele = 100;
    std::uint64_t Saat = 1;
    int Runden = 0;  // 0: die Vorgabe der Einstellungen
    bool Json = false;
    // Nimmt jedes Spiel als Protokollzeile des Skatservers (--iss); leer: keine.
    std::function<void(const std::string&)> Protokoll;
    // Nimmt das Spielprotokoll jedes Spiels mit seiner Nummer (--protokoll); leer: keins.
    std::function<void(long, const std::string&)> Spielprotokoll;
};

struct SelbstspielErgebnis {
    long Spiele = 0;
    long Eingepasst = 0;
    double SpieleJeSekunde = 0;
    std::string Ausgabe;
};

SelbstspielErgebnis Selbstspiel(const SelbstspielAuftrag& auftrag);

// arena: Kartenspiel-Konfigurationen "full", "fallback" und "random" gegeneinander.
struct ArenaAuftrag {
    long Verteilungen = 100;
    std::uint64_t Saat = 1;
    std::string A = "full";
    std::string B = "random";
    // Nimmt jedes Spiel als Protokollzeile des Skatservers (--iss); leer: keine.
    std::function<void(const std::string&)> Protokoll;
};

struct ArenaErgebnis {
    long Spiele = 0;
    long Abweichend = 0;  // Spiele, deren Reizen oder Ansage von der ersten Sitzordnung abwich
    std::string Fehler;   // nicht leer: ungültiger Auftrag
    std::string Ausgabe;
};

ArenaErgebnis Arena(const ArenaAuftrag& auftrag);

// Eine Protokollzeile des Skatservers nachspielen: die Ergebniszeile oder
// die Zeile "<id> skip: <Grund>".
std::string IssZeileNachspielen(const std::string& zeile, int zeilennummer);

}  // namespace brix::cli

namespace brix {
struct Tisch;
class Tischverbindung;
class Wartehilfe;
class Zufall;
}  // namespace brix

namespace brix::cli {

struct TischAuftrag;

// Was vor dem Eröffnen oder Mitspielen schon steht (für die Lobby).
struct TischVorbereitung {
    Tisch& T;
    Tischverbindung& Netz;
    Wartehilfe& Warten;
    Zufall& Zufallsquelle;
    TischAuftrag& Auftrag;  // Adresse und Port darf die Vorbereitung setzen
};

// tisch: --eroeffnen [--port P] [--gaeste N] [--funskat] oder --mitspielen ADRESSE[:P]
// (IPv6 in eckigen Klammern: [::1]:P).
struct TischAuftrag {
    bool Eroeffnen = true;
    std::string Adresse;
    int Port = 0;    // 0: die Einstellung "brixServerPort"
    int Gaeste = 2;  // der Gastgeber beginnt, wenn so viele angemeldet sind
    bool FunSkat = false;  // der Gastgeber spielt mit Kontra/Re und Bock
    bool Ersatzserver = true;  // Übernahme durch den Ersatzserver, wenn der Gastgeber stirbt
    // Pause nach jedem Spiel in Millisekunden: ein Tisch in menschlichem Tempo,
    // an den sich zwischen zwei Spielen jemand setzen kann.
    int PauseMs = 0;
    std::uint64_t Saat = 0;
    bool SaatGesetzt = false;
    // Läuft nach dem Aufbau der Tischverbindung, vor dem Eröffnen oder
    // Mitspielen (Port schon gesetzt); false: Abbruch mit Rückgabe 4.
    std::function<bool(TischVorbereitung&)> Vorbereiten;
    // Läuft nach der Serie, solange die Tischverbindung noch steht.
    std::function<void()> NachDerSerie;
};

// Rückgabe: 0 Serie zu Ende, 3 Spiel abgebrochen, 4 keine Verbindung (Gastgeber
// oder Lobby nicht erreichbar, Port belegt, keine Gäste, andere Programmversion).
int TischSpielen(const TischAuftrag& auftrag);

// lobby: --server H:P --nick N (--eroeffnen [--gaeste G] [--port P] | --mitspielen HOST) [--seed S]:
// meldet sich in der Lobby an, eröffnet einen Tisch oder fragt den Gastgeber
// und spielt dann wie "tisch". Jede Änderung der Liste steht als "Liste: ..." auf der Ausgabe.
struct LobbyAuftrag {
    std::string Server = "127.0.0.1";
    int Port = 0;  // 0: die Einstellung "brixIRCPort"
    std::string Nick;
    bool Eroeffnen = true;
    std::string Gastgeber;
    int Gaeste = 2;
    int TischPort = 0;
    int PauseMs = 0;
    std::uint64_t Saat = 0;
    bool SaatGesetzt = false;
};
int LobbySpielen(const LobbyAuftrag& auftrag);

}  // namespace brix::cli
