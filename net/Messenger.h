// Die Messenger-Notiz der Tische im Internet: welche Messenger ein Spieler
// nebenher laufen hat ("*BRIXMSGLIST*" + Namen, durch "," getrennt) oder dass
// er die Erkennung ausgeschaltet hat ("*BRIXMSGOFF*"). Die Erkennung selbst
// ist eine reine Funktion über Fenstertitel; unter Linux sind die "Titel" die
// Befehlsnamen der eigenen laufenden Prozesse, weil sich die Fenster anderer
// Programme dort nicht aufzählen lassen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brix {

// Die bekannten Namen, in der Reihenfolge der Marken am Tisch.
inline constexpr const char* MessengerNamen[] = {"AIM", "MSN", "ICQ", "Skype", "YAH"};

struct Messengernotiz {
    bool Aus = false;                 // "*BRIXMSGOFF*": die Erkennung ist ausgeschaltet
    std::vector<std::string> Namen;   // "*BRIXMSGLIST*": die gefundenen Messenger
    bool operator==(const Messengernotiz&) const = default;
};

// Die Messenger hinter den Titeln der Fenster, jeder höchstens einmal, in der
// Reihenfolge des Fundes: "Skype*" -> "Skype", "Xprt*" und "Anmelden*" ->
// "AIM", "ICQ*" -> "ICQ", "MSNUnn*", "CRTC*", "CRTM*", "CTicket*" -> "MSN",
// "CLayoutHostWnd-Tooltip" -> "YAH". Leere Titel, "Default IME" und "DDE
// Server Window" zählen nicht.
std::vector<std::string> MessengerErkennen(const std::vector<std::string>& titel);
// Dieselben Regeln über Prozessnamen, ohne Rücksicht auf Groß- und
// Kleinschreibung ("skypeforlinux" ist Skype).
std::vector<std::string> MessengerInProzessen(const std::vector<std::string>& namen);
// Die Befehlsnamen (<ordner>/<pid>/comm) der laufenden Prozesse des eigenen
// Anwenders; leer, wenn sich nichts lesen lässt.
std::vector<std::string> EigeneProzessnamen(const std::string& ordner = "/proc");

// "*BRIXMSGOFF*" oder "*BRIXMSGLIST*" + Namen mit ",".
std::string MessengerNotizText(const Messengernotiz& n);
// Die Notiz in einem empfangenen Text (Kennwort in jeder Schreibweise).
// Unbekannte Namen fallen weg, doppelte zählen einmal; nichts, wenn kein
// Kennwort darin steht oder die Liste zu lang ist.
std::optional<Messengernotiz> MessengerNotizLesen(std::string_view text);

}  // namespace brix
