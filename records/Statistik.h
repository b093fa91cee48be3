// Die Statistik über alle Programmläufe: je Sitz die Zähler (Spielarten,
// gewonnen, Hand, Kreuz-Bube, Reizwerte, Seeger-Fabian) und die zwei
// Zähler aller Spiele. Hier das Zählen am Spielende; Laden, Speichern und
// Leeren über den Einstellungsspeicher stehen in Statistikspeicher.h.
#pragma once

#include "core/Tisch.h"

namespace brix {

// Zählt das gerade beendete Spiel mit dem gebuchten Wert v (nach Bock und
// Kontra/Re; negativ, wenn verloren). Erst nach der Auswertung rufen
// (Spiel.Gewonnen steht fest). Ein eingepasstes Spiel zählt als gespieltes
// Spiel jedes Sitzes und als eingepasst. Nichts bei einer Wiederholung
// (Spiel.Wiederholung) und wenn ein gespeichertes Spiel wieder aufgebaut
// oder sein Ergebnis erneut gezeigt wird (Rekonstruktion, ErgebnisErneut).
void StatistikZaehlen(Tisch& t, int v);

}  // namespace brix
