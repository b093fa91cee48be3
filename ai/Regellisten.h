// Anschlüsse für die Regellisten des Alleinspielers und der Gegenspieler im
// Farbspiel und Grand (je Rolle und Position eine Liste). Jede liefert einen
// Platz 1..10 oder 0 (keine Karte). Bei 0 spielt die Verteilung in
// Kartenspiel.cpp ihre eigenen Grundregeln und die Rückfallkarten (Abwerfen,
// niedrigste Karte der angespielten Farbe), so dass jeder Sitz immer eine
// erlaubte Karte spielt.
//
// Regellisten.cpp hält die leeren Fassungen; die fertigen Listen ersetzen
// dort nur die Rümpfe (Aufruf der jeweiligen Liste), die Verteilung bleibt.
#pragma once

#include "core/Tisch.h"

namespace brix {

int RegelAlleinspielerAusspielen(Tisch& t, int sitz);
int RegelAlleinspielerZweiter(Tisch& t, int sitz);
int RegelAlleinspielerDritter(Tisch& t, int sitz);
int RegelGegenspielerAusspielen(Tisch& t, int sitz);
int RegelGegenspielerZweiter(Tisch& t, int sitz);
int RegelGegenspielerDritter(Tisch& t, int sitz);

}  // namespace brix
