// Kontra und Re der Computersitze (Hausregel). Beide Entscheidungen fallen
// einmal: Kontra, bevor ein Gegenspieler seine erste Karte spielt, Re, sobald
// ein Kontra gegen einen Computer-Alleinspieler fällt, der noch keine Karte
// gespielt hat. Sie lesen nur das eigene Blatt und die Bewertung vor dem
// Reizen (Spieler.KontraMoeglich); derselbe Tisch gibt dieselbe Antwort.
#include "ai/Computerspieler.h"
#include "ai/KIIntern.h"

namespace brix {

namespace {

struct Blattzahlen {
    int Truempfe = 0;  // Karten mit der wirksamen Farbe Trumpf
    int Buben = 0;
    int Asse = 0;      // Asse der Beifarben (im Grand alle vier Farben)
    int VolleFarben = 0;  // Beifarben mit As und Zehn
    bool KreuzBube = false;
};

Blattzahlen Zaehlen(const Tisch& t, int sitz) {
    Blattzahlen z;
    Feld<int, 1, 4> asZehn{};
    for (int k = 1; k <= 32; ++k) {
        if (!InHand(t, sitz, k)) continue;
        const Karte& c = t.Karten[k];
        if (c.Farbe == Trumpf) ++z.Truempfe;
        const int rang = RangIndex(k);
        if (rang == Bube) {
            ++z.Buben;
            if (k == KreuzBube) z.KreuzBube = true;
            continue;
        }
        if (c.Farbe == Trumpf) continue;
        const int f = DruckFarbe(k);
        if (rang == As) {
            ++z.Asse;
            asZehn[f] |= 1;
        }
        if (rang == Zehn) asZehn[f] |= 2;
    }
    for (int f = 1; f <= 4; ++f)
        if (asZehn[f] == 3) ++z.VolleFarben;
    return z;
}

// Was beide Entscheidungen voraussetzen: die Hausregel gilt, ein Spiel läuft.
bool KontraReMoeglich(const Tisch& t) {
    const int a = t.Spiel.Alleinspieler;
    return t.KontraReErlaubt && t.Phase == 4 && !t.Spielende && a >= 1 && a <= 3 &&
           t.Spiel.Spielart >= SpielKaro && t.Spiel.Spielart <= GrandOuvert;
}

}  // namespace

bool KontraSagen(Tisch& t, int sitz) {
    if (!KontraReMoeglich(t) || sitz < 1 || sitz > 3 || sitz == t.Spiel.Alleinspieler || t.Spiel.Kontra != 0)
        return false;
    const int art = t.Spiel.Spielart;
    // Regel 1. KeinKontraGegenNull: im Nullspiel sieht ein Gegenspieler zu wenig
    // vom Blatt des Alleinspielers; ein Kontra verdoppelt nur das Risiko.
    if (IstNullart(art)) {
        Spuren(t, sitz, "Kontra: KeinKontraGegenNull");
        return false;
    }
    // Regel 2. KeinKontraGegenAnsage: wer offen, Schneider oder Schwarz ansagt,
    // ist seiner Sache sicher.
    if (t.Spiel.Ouvert || t.Spiel.SchneiderAngesagt || t.Spiel.SchwarzAngesagt || art == GrandOuvert) {
        Spuren(t, sitz, "Kontra: KeinKontraGegenAnsage");
        return false;
    }
    const Blattzahlen z = Zaehlen(t, sitz);
    if (IstFarbspiel(art)) {
        // Regel 3. KontraTrumpflaenge: die Bewertung vor dem Reizen fand in
        // dieser Farbe selbst ein Spiel (viele oder hohe Trümpfe und wenig
        // Verlierer): dem Alleinspieler fehlen die Trümpfe.
        if (t.Spieler[sitz].KontraMoeglich[art] && z.Truempfe >= 4) {
            Spuren(t, sitz, "Kontra: KontraTrumpflaenge");
            return true;
        }
        Spuren(t, sitz, "Kontra: KeinKontra");
        return false;
    }
    // Regel 4. KontraGegenGrand: zwei Buben (einer davon der Kreuz-Bube oder
    // ein drittes As) und zwei Asse mit einer vollen Farbe stehen gegen den Grand.
    if (z.Buben >= 2 && z.Asse >= 2 && z.VolleFarben >= 1 && (z.KreuzBube || z.Asse >= 3)) {
        Spuren(t, sitz, "Kontra: KontraGegenGrand");
        return true;
    }
    Spuren(t, sitz, "Kontra: KeinKontra");
    return false;
}

bool ReSagen(Tisch& t, int sitz) {
    if (!KontraReMoeglich(t) || sitz != t.Spiel.Alleinspieler || t.Spiel.Kontra == 0 || t.Spiel.Re) return false;
    const int art = t.Spiel.Spielart;
    // Regel 1. KeinReImNull: das Kontra kommt von einem, der eine Lücke sieht.
    if (IstNullart(art)) {
        Spuren(t, sitz, "Re: KeinReImNull");
        return false;
    }
    // Regel 2. ReNachAnsage: offen oder mit Schwarz angesagt spielt nur, wer
    // alle Stiche sicher hat.
    if (t.Spiel.Ouvert || t.Spiel.SchwarzAngesagt || art == GrandOuvert) {
        Spuren(t, sitz, "Re: ReNachAnsage");
        return true;
    }
    const Blattzahlen z = Zaehlen(t, sitz);
    // Regel 3. ReTrumpfstark: sieben Trümpfe mit zwei Buben, oder acht Trümpfe.
    if (IstFarbspiel(art) && ((z.Truempfe >= 7 && z.Buben >= 2) || z.Truempfe >= 8)) {
        Spuren(t, sitz, "Re: ReTrumpfstark");
        return true;
    }
    // Regel 4. ReGrandStark: drei Buben mit dem Kreuz-Buben und zwei Assen, oder alle vier Buben.
    if (art == Grand && ((z.Buben >= 3 && z.KreuzBube && z.Asse >= 2) || z.Buben == 4)) {
        Spuren(t, sitz, "Re: ReGrandStark");
        return true;
    }
    Spuren(t, sitz, "Re: KeinRe");
    return false;
}

}  // namespace brix
