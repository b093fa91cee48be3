// Jeder Rat und jeder Tipp, den der Anwender in den Dialogen des Reizens,
// der Skataufnahme, des Drückens und der Spielansage sieht: Funktionen des
// Tisches, die liefern, was zu zeigen ist. Sie lesen die Bewertung und die
// Skatsuche des Computerspielers für Sitz 1 auf dem echten Tisch; die Dialoge
// (Tischfenster und fensterlose Ansicht) zeigen nur, was hier herauskommt.
#pragma once

#include <array>
#include <string>

#include "core/Tisch.h"
#include "kontext/Ansicht.h"

namespace brix {

// --- Reizdialog ----------------------------------------------------------------

// Der Rat des Reizdialogs (Knopf "Reizvorschlag"), der Wert, ab dem er zum
// Passen rät, und das Symbol, das der Rat wählt (0: alle Symbole bleiben
// wählbar und der Reizwert der Spielart wird verborgen).
struct Reizrat {
    std::string Text;
    int Stoppwert = 18;
    int Symbol = 0;
};

// Aus der Bewertung von Sitz 1 (Wunschspiel, Reizgrenze, Haltesicherheit,
// Reizansage) für die Rolle im Reizdialog; "Allein" zählt als Sagen.
Reizrat ReizratBerechnen(const Tisch& t, ReizRolle rolle);

// Berechnet den Rat beim Öffnen des Reizdialogs und legt ihn auf den Tisch:
// Spieler(1).Reizempfehlung und Reizung.Stoppwert.
Reizrat ReizratSetzen(Tisch& t, ReizRolle rolle);

// Der Text unter den Symbolen des Reizdialogs: der Reizwert der gewählten
// Spielart für das Blatt des Anwenders.
std::string ReizempfehlungText(const Tisch& t, int art);

// --- Skatfrage -----------------------------------------------------------------

// "&Vorschlag" der Skatfrage: der Rat und ob "Hand spielen" Standardknopf wird.
struct SkatRat {
    std::string Text;
    bool HandEmpfohlen = false;
};
SkatRat SkatVorschlag(Tisch& t);

// --- Nach der Skatentscheidung -----------------------------------------------------

// Läuft einmal nach der Skatentscheidung des Anwenders (Sitz 1 ist
// Alleinspieler): nach der Aufnahme die Skatsuche auf den zwölf Karten und die
// Spielwahl, im Handspiel die Spielwahl. Ergebnis auf dem Tisch:
// Spiel.Ansagespiel(1), Spieler(1).Ablagekarten, Spieler(1).Spielwert,
// Spiel.KeineGewinnaussicht. Das Rangschema und das Blatt von Sitz 1 bleiben,
// wie sie waren.
void SkatTippBerechnen(Tisch& t, bool aufgenommen);

// "&Vorschlag" des Drückdialogs: die zwei Karten (Kartenindizes), die die
// Skatsuche für die Spielart vorschlägt, nach der der Anwender sein Blatt
// sortiert hat; {0, 0}, wenn es keinen Vorschlag gibt.
std::array<int, 2> DrueckVorschlag(const Tisch& t, int sortierspielart);

// Ein Spieltipp: die vorgeschlagene Spielart, ob der Dialog ihr Symbol wählt,
// und ein Hinweis in einem Meldungsfenster (leer: keiner).
struct Spieltipp {
    int Spielart = 0;        // 0: kein Vorschlag
    bool Waehlen = false;    // das Symbol wählen wie ein Klick
    bool Piepen = false;     // kein Vorschlag: nur ein Piepton
    std::string Meldung;
};

// Das Tippsymbol des Drückdialogs (Symbol 11, "Spiel vorschlagen").
Spieltipp DrueckSpieltipp(Tisch& t, int reizwert);

// Der Tippknopf des Ansagedialogs; "Da kann ich Dir auch nicht helfen!", wenn
// es keinen angebotenen Vorschlag gibt.
Spieltipp AnsageSpieltipp(Tisch& t, bool hand, int reizwert);
inline constexpr const char* kKeinTipp = "Da kann ich Dir auch nicht helfen!";

// Die Vorauswahl des Ansagedialogs: die zuletzt per Symbol gewählte Spielart,
// sonst das Spiel, das die Spielwahl für Sitz 1 vorschlägt; immer eine
// angebotene.
int AnsageVorauswahl(Tisch& t, bool hand, int reizwert);

// Der Hinweis, wenn kein Spiel Gewinnaussicht hat: das billigste Spiel und
// was es kostet (mit Spitzen und Zeilenumbruch im Drückdialog, ohne im
// Ansagedialog).
std::string KeineAussichtText(Tisch& t, int art, int reizwert, bool mitSpitzen, bool neueZeile);

}  // namespace brix
