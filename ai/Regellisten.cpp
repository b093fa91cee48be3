// Leere Fassungen der Regellisten für Farbspiel und Grand: noch ohne Regeln.
// Solange eine Liste 0 liefert, wählt die Verteilung in Kartenspiel.cpp.
#include "ai/Regellisten.h"

namespace brix {

int RegelAlleinspielerAusspielen(Tisch&, int) { return 0; }
int RegelAlleinspielerZweiter(Tisch&, int) { return 0; }
int RegelAlleinspielerDritter(Tisch&, int) { return 0; }
int RegelGegenspielerAusspielen(Tisch&, int) { return 0; }
int RegelGegenspielerZweiter(Tisch&, int) { return 0; }
int RegelGegenspielerDritter(Tisch&, int) { return 0; }

}  // namespace brix
