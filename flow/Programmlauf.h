// Ein ganzer Programmlauf des Spielablaufs: Einstellungen beim Start aus dem
// Speicher lesen und in den Tisch übernehmen, Serien spielen, am Ende die
// Einstellungen zurückschreiben (mit dem, was sich im Spiel geändert hat).
#pragma once

#include "flow/Spielablauf.h"
#include "settings/Einstellungen.h"

class QSettings;

namespace brix {

// Liest die Einstellungen und übernimmt sie in den Tisch (auch "brixsko436",
// die Rückfrage vor der Aufgabe der Gegenspieler, Vorgabe wahr), dazu die
// Statistik.
Einstellungen EinstellungenBeimStart(QSettings& s, Tisch& t, const Startumgebung& u = {});

// Schreibt die Einstellungen zurück; "brixsko436" als "0", wenn der Anwender
// die Rückfrage abgeschaltet hat; dazu die Statistik.
void EinstellungenAmEnde(QSettings& s, const Einstellungen& e, const Tisch& t);

// Start, Serien bis zum Programmende, Ende.
void Programmlauf(QSettings& s, Spielablauf& ablauf, Tisch& t, const Startumgebung& u = {});

}  // namespace brix
