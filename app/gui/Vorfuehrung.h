// Bis der Spielablauf angeschlossen ist: ein gegebener Tisch zum Ansehen
// und Durchklicken. Karten geben, ein Spiel ansagen, Karten spielen.
#pragma once

#include <cstdint>

namespace brix {

struct Tisch;
class Hauptfenster;

// Gibt die 32 Karten mit dem Startwert aus; Vorhand ist Sitz 1.
void KartenGeben(Tisch& t, std::uint32_t startwert);
// Seat 1 spielt die Spielart; anzahl Karten werden nach den Regeln gespielt
// (jeweils die erste erlaubte Karte bzw. die des Computerspielers).
void SpielAnsagenUndSpielen(Tisch& t, int spielart, int anzahl);

// Verbindet die Klicks des Fensters mit einem einfachen Kartenspiel: der
// Anwender spielt eine erlaubte Karte, die Computersitze antworten.
void VorfuehrungAnschliessen(Hauptfenster& f);

}  // namespace brix
