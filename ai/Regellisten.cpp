// Die Regellisten für Farbspiel und Grand, je Rolle und Platz im Stich.
// Liefert eine Liste 0, wählt die Verteilung in Kartenspiel.cpp weiter.
#include "ai/Regellisten.h"

#include "ai/SpielListen.h"

namespace brix {

int RegelAlleinspielerAusspielen(Tisch& t, int s) { return AlleinspielerAusspielen(t, s); }
int RegelAlleinspielerZweiter(Tisch& t, int s) { return AlleinspielerZweiter(t, s); }
int RegelAlleinspielerDritter(Tisch& t, int s) { return AlleinspielerDritter(t, s); }
int RegelGegenspielerAusspielen(Tisch& t, int s) { return GegenspielerAusspielen(t, s); }
int RegelGegenspielerZweiter(Tisch& t, int s) { return GegenspielerZweiter(t, s); }
int RegelGegenspielerDritter(Tisch& t, int s) { return GegenspielerDritter(t, s); }

}  // namespace brix
