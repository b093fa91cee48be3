// Die Einstiege des Computerspielers liegen in ihren Teilen:
//   Bewertung.cpp   BlaetterBewerten, ReizwertHalten
//   Skatwahl.cpp    SkatAufnehmen, Druecken, AnsageErmitteln
//   Kartenspiel.cpp KarteWaehlen, AuflegenPruefen, AuflegenAnerkennen
//   Nullspiel.cpp   die zweite Maschine (Null und offene Spiele)
#include "ai/Computerspieler.h"
