// Die Statistik im Einstellungsspeicher: Abschnitt "Statistik", Schlüssel
// Sitznummer und Zählername ("1KreuzBube", "3SFSpielpunkte"), dazu
// "AnzahlGesamtSpiele" und "EingepassteSpiele" ohne Sitznummer; die
// Ranglistenzähler des Anwenders im Abschnitt "Internet" ("Gesamt",
// "Gewonnen", "Verloren", "Punkte"). Werte als Text in Dezimalschreibweise.
#pragma once

class QSettings;

namespace brix {

struct Tisch;

// Liest die Zähler beim Programmstart, auch die Ranglistenzähler. Ein
// fehlender oder nicht lesbarer Wert ergibt 0.
void StatistikLaden(QSettings& s, Tisch& t);

// Schreibt die Zähler des Abschnitts "Statistik" (beim Programmende und nach
// dem Leeren). Die Ranglistenzähler schreibt nur ein gewertetes Onlinespiel.
void StatistikSpeichern(QSettings& s, const Tisch& t);

// "Statistik &leeren": alle Zähler der Sitze, die zwei Zähler aller Spiele und
// die vier Ranglistenzähler auf 0, den Abschnitt "Internet" löschen, schreiben.
void StatistikLeeren(QSettings& s, Tisch& t);

}  // namespace brix
