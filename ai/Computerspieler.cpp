// Vorläufige, einfache Entscheidungen, bis die Regellisten des Computerspielers
// stehen: jede Antwort ist regelgerecht.
#include "ai/Computerspieler.h"

#include "core/Spielwert.h"
#include "core/Stichregeln.h"

namespace brix {

void BlaetterBewerten(Tisch&) {}

bool ReizwertHalten(Tisch& t, int sitz, int wert) {
    (void)t;
    (void)sitz;
    return wert <= 18;
}

bool SkatAufnehmen(Tisch&, int) { return true; }

void Druecken(Tisch& t, int sitz) {
    // Die zwei niedrigsten Karten der kanonischen Ordnung wandern in den Skat.
    int n = 0;
    for (int p = 1; p <= 12 && n < 2; ++p) {
        const int k = t.Spieler[sitz].Blatt[p];
        if (k == 0) continue;
        t.Karten[k].Besitzer = ImSkat;
        t.Karten[k].Zustand = ZustandSkat;
        ++n;
    }
    BlattAufbauen(t, sitz, t.Spiel.Spielart == 0 ? Grand : t.Spiel.Spielart, false, false);
}

Ansage AnsageErmitteln(Tisch&, int) {
    Ansage a;
    a.Spielart = Grand;
    return a;
}

int KarteWaehlen(Tisch& t, int sitz) {
    for (int p = 1; p <= 10; ++p)
        if (KarteErlaubt(t, sitz, t.Spieler[sitz].Blatt[p])) return p;
    return 0;
}

bool AuflegenPruefen(Tisch&) { return false; }

}  // namespace brix
