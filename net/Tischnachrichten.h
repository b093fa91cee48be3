// Die Nachrichten der Tischverbindung als reine Funktionen, ohne Socket:
// Zeilenrahmen, Befehlswörter, Parameter, die verschleierte Verteilung und der
// verschleierte Skat, Windows-1252 an der Grenze. Die Socketschicht
// (net/Tischverbindung.h) schiebt nur Bytes hin und her.
//
// Eine Zeile auf der Leitung: ":" "SP100" Befehlswort ":" Parameter "\r\n",
// in Windows-1252. Im Programm ist alles UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/Zeichensatz.h"  // Windows-1252 an der Grenze

namespace brix {

// Eine angefangene Zeile darf höchstens so lang werden; wer mehr schickt, wird getrennt.
inline constexpr std::size_t ZeilenGrenze = 4096;
// Ganze, noch nicht abgearbeitete Zeilen je Verbindung höchstens so viele Bytes.
inline constexpr std::size_t PufferGrenze = 65536;

struct Nachricht {
    std::string Befehl;     // ohne "SP100", z. B. "KARTE"
    std::string Parameter;  // UTF-8; darf leer sein und Doppelpunkte enthalten
    bool operator==(const Nachricht&) const = default;
};

// Gehört das Befehlswort zur Tischverbindung?
bool BefehlBekannt(std::string_view befehl);

// Die Bytes einer Zeile der Datenverbindung, mit "\r\n".
std::string ZeileBauen(const std::string& befehl, const std::string& parameter);
// Eine empfangene Zeile (Bytes ohne "\r\n"); nichts, wenn sie nicht gerahmt
// ist, das Präfix fehlt oder das Befehlswort unbekannt ist (dann wird sie verworfen).
std::optional<Nachricht> ZeileLesen(std::string_view zeile);

// Empfangspuffer einer Verbindung. Anhaengen liefert false, wenn die Gegenseite
// eine Zeile über ZeilenGrenze hinaus schickt oder der Puffer über PufferGrenze
// wächst: die Verbindung ist dann zu trennen, der Puffer bleibt unverändert.
class Zeilenpuffer {
public:
    bool Anhaengen(std::string_view daten);
    // Die erste vollständige Zeile (ohne "\r\n"), ohne sie zu entfernen.
    std::optional<std::string> ErsteZeile() const;
    void ErsteEntfernen();
    bool Enthaelt(std::string_view text) const { return puffer_.find(text) != std::string::npos; }
    void Leeren() { puffer_.clear(); }
    std::size_t Groesse() const { return puffer_.size(); }

private:
    std::string puffer_;
};

// Eine Dezimalzahl ohne Vorzeichen und Leerzeichen in [min..max]; sonst nichts.
std::optional<int> ZahlLesen(std::string_view text, int min, int max);

// "KARTE": Sitz "-" Stich "/" Kartenindex.
struct KartenZug {
    int Sitz = 0;   // 1..3
    int Stich = 0;  // 1..10
    int Karte = 0;  // 1..32
    bool operator==(const KartenZug&) const = default;
};
std::string KarteSchreiben(const KartenZug& z);
std::optional<KartenZug> KarteLesen(std::string_view p);

// "REIZE"/"PASSE": ["Sitz"] "WERT" Wert. Der Wert steht auf der Reizleiter
// (beim Passen auch 17, das als 18 zählt). sitz = 0: ohne Sitzziffer.
struct Reizzug {
    int Sitz = 0;
    int Wert = 0;
    bool operator==(const Reizzug&) const = default;
};
std::string ReizSchreiben(const Reizzug& z);
std::optional<Reizzug> ReizLesen(std::string_view p, bool mitSitz, bool passen);

// "KONTRA"/"RE": "WERT" + Sitzziffer.
std::optional<int> KontraLesen(std::string_view p);

// Die verschleierte Verteilung: besitzer[c - 1] ist der Halter von Karte c in
// Gastgeber-Nummern (1..3 Sitz, 4 Skat); maske sind 32 Buchstaben "A".."V".
// Lesen prüft, dass jeder Sitz zehn Karten und der Skat zwei hält.
using Verteilung = std::array<int, 32>;
std::string VerteilungSchreiben(const Verteilung& besitzer, const std::array<char, 32>& maske);
std::optional<Verteilung> VerteilungLesen(std::string_view p);
// Die 32 Ziffern der Verteilung (Spielkennung).
std::string Spielkennung(const Verteilung& besitzer);

// Der verschleierte Skat: Faktor 1..20, zwei verschiedene Kartenindizes.
std::string SkatSchreiben(int karte1, int karte2, int faktor);
std::optional<std::array<int, 2>> SkatLesen(std::string_view p);

// Ansagemerker von "SCHNEIDER", "SCHWARZ", "OFFEN": gesetzt nur bei " True" oder " -1".
bool AnsageGesetzt(std::string_view p);
inline const char* AnsageText(bool gesetzt) { return gesetzt ? " True" : " False"; }

// "BRIXMYIP": je Gastgeber-Sitz 1..3 "1", wenn seine Adresse die eines anderen
// Sitzes ist, sonst "0". Eine leere Adresse (Computersitz) zählt nie.
std::string GleicheAdressen(const std::array<std::string, 3>& adressen);
// Gelesen: die drei Merker; nichts, wenn es nicht genau drei Zeichen "0"/"1" sind.
std::optional<std::array<bool, 3>> GleicheAdressenLesen(std::string_view p);

// Die Meldungen bei verschiedenen Programmversionen (Gastgeber und Gast).
std::string VersionFremdGastgeber(const std::string& name, const std::string& gast, const std::string& eigene);
std::string VersionFremdGast(const std::string& eigene, const std::string& gastgeber);

// Sitzplan eines Gastes: der lokale Sitz eines Gastgeber-Sitzes, wenn der
// Gast selbst Gastgeber-Sitz eigener hat; und zurück.
constexpr int LokalerSitz(int gastgeberSitz, int eigener) {
    return ((gastgeberSitz - eigener + 3) % 3) + 1;
}
constexpr int GastgeberSitz(int lokal, int eigener) { return ((lokal - 1 + eigener - 1) % 3) + 1; }

}  // namespace brix
