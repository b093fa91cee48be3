// Tische für die Tests der Regellisten: ein Spiel aus lesbaren Kartennamen,
// Karten nach Namen spielen, Endspiele mit wenigen Karten.
#pragma once

#include <string>

#include "core/Tisch.h"
#include "tests/core/TischFixture.h"

namespace brix::test {

// Ein Spiel am Anfang des Kartenspiels: Blätter, Skat (im Skat abgelegt, der
// Alleinspieler kennt ihn, außer im Handspiel), Spielart, Alleinspieler und
// der Sitz, der zum ersten Stich ausspielt.
void SpielAufbauen(Tisch& t, const Namensliste& s1, const Namensliste& s2, const Namensliste& s3,
                   const Namensliste& skat, int spielart, int alleinspieler, int ausspieler, bool hand = false);

// Ein Endspiel: nur die genannten Karten sind noch im Spiel; alle anderen
// liegen in abgelegten Stichen (der Alleinspieler hat sie gewonnen, bis auf
// die Augen, die gegnerAugen den Gegenspielern zuschreibt). Der laufende
// Stich hat die Nummer stich.
void EndspielAufbauen(Tisch& t, const Namensliste& s1, const Namensliste& s2, const Namensliste& s3,
                      const Namensliste& skat, int spielart, int alleinspieler, int ausspieler, int stich,
                      int gegnerAugen = 0);

// Spielt die Karten nacheinander, jede vom Sitz am Zug; prüft, dass sie erlaubt ist.
void Spielen(Tisch& t, const Namensliste& karten);

// Platz einer Karte im Blatt des Sitzes (0, wenn er sie nicht hält).
int Platz(const Tisch& t, int sitz, const std::string& name);
// Name der Karte auf einem Platz ("-" für 0).
std::string NameAuf(const Tisch& t, int sitz, int platz);

}  // namespace brix::test
