// Die Regellisten für Farbspiel und Grand, je Rolle und Platz im Stich.
// Liefert eine Liste 0, wählt die Verteilung in Kartenspiel.cpp weiter.
#include "ai/Regellisten.h"

#include "ai/SpielListen.h"

namespace brix {

namespace {
// Mit der Kartenwahl "Rückfall" schweigen die Listen: die Verteilung spielt
// nur ihre Rückfallkarten.
bool Aus(const Tisch& t, int s) { return s >= 1 && s <= 3 && t.KIKartenspiel[s] == KartenspielArt::Rueckfall; }
}  // namespace

int RegelAlleinspielerAusspielen(Tisch& t, int s) { return Aus(t, s) ? 0 : AlleinspielerAusspielen(t, s); }
int RegelAlleinspielerZweiter(Tisch& t, int s) { return Aus(t, s) ? 0 : AlleinspielerZweiter(t, s); }
int RegelAlleinspielerDritter(Tisch& t, int s) { return Aus(t, s) ? 0 : AlleinspielerDritter(t, s); }
int RegelGegenspielerAusspielen(Tisch& t, int s) { return Aus(t, s) ? 0 : GegenspielerAusspielen(t, s); }
int RegelGegenspielerZweiter(Tisch& t, int s) { return Aus(t, s) ? 0 : GegenspielerZweiter(t, s); }
int RegelGegenspielerDritter(Tisch& t, int s) { return Aus(t, s) ? 0 : GegenspielerDritter(t, s); }

}  // namespace brix
