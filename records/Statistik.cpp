#include "records/Statistik.h"

namespace brix {

void StatistikZaehlen(Tisch& t, int v) {
    if (t.Spiel.Wiederholung || t.Rekonstruktion || t.ErgebnisErneut) return;
    const SpielDaten& sp = t.Spiel;
    for (int s = 1; s <= 3; ++s) ++t.Spieler[s].Statistik.SFGesamtspiele;
    const int a = sp.Alleinspieler;
    if (a < 1 || a > 3) {
        ++t.EingepassteSpiele;
        return;
    }
    ++t.AnzahlGesamtSpiele;
    StatistikZaehler& d = t.Spieler[a].Statistik;
    const int art = sp.Spielart;
    const bool gewonnen = sp.Gewonnen;
    if (IstFarbspiel(art)) {
        ++d.AnzahlFarbspiele;
        if (sp.Hand) ++d.AnzahlFarbhand;
        if (gewonnen) ++d.Farbspielegewonnen;
    } else if (IstNullart(art)) {
        ++d.AnzahlNullspiele;
        if (art == NullHand || art == NullOuvertHand) ++d.AnzahlNullhand;
        if (gewonnen) ++d.NullGewonnen;
    } else if (IstGrandart(art)) {
        ++d.AnzahlGrandspiele;
        if (sp.Hand) ++d.AnzahlGrandhand;
        if (gewonnen) ++d.GrandspieleGewonnen;
    }
    // Der Kreuz-Bube zählt für den, der ihn am Ende hält; im Skat für den Alleinspieler.
    const int kb = t.Karten[KreuzBube].Besitzer;
    if (kb == ImSkat)
        ++d.KreuzBube;
    else if (kb >= 1 && kb <= 3)
        ++t.Spieler[kb].Statistik.KreuzBube;
    d.Reizwert += sp.Reizwert;
    for (int s = 1; s <= 3; ++s) {
        if (s == a) continue;
        if (t.Spieler[s].GepasstBei >= 18) t.Spieler[s].Statistik.Reizwert += t.Spieler[s].GepasstBei;
        if (!gewonnen) ++t.Spieler[s].Statistik.SFGegner;
    }
    if (gewonnen)
        ++d.SFGewonnen;
    else
        ++d.SFVerloren;
    d.SFSpielpunkte += v;
}

}  // namespace brix
