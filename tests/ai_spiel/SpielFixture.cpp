#include "tests/ai_spiel/SpielFixture.h"

#include <stdexcept>

#include "core/Kartennamen.h"
#include "core/Stichregeln.h"

namespace brix::test {

void SpielAufbauen(Tisch& t, const Namensliste& s1, const Namensliste& s2, const Namensliste& s3,
                   const Namensliste& skat, int spielart, int alleinspieler, int ausspieler, bool hand) {
    Verteilen(t, s1, s2, s3, skat);
    for (int k = 1; k <= 32; ++k)
        if (t.Karten[k].Besitzer == ImSkat) t.Karten[k].Zustand = ZustandSkat;
    t.Spiel.Hand = hand;
    Ansagen(t, spielart, alleinspieler);
    t.Phase = 4;
    KartenspielVorbereiten(t, ausspieler);
}

void EndspielAufbauen(Tisch& t, const Namensliste& s1, const Namensliste& s2, const Namensliste& s3,
                      const Namensliste& skat, int spielart, int alleinspieler, int ausspieler, int stich,
                      int gegnerAugen) {
    Verteilen(t, s1, s2, s3, skat);
    for (int k = 1; k <= 32; ++k)
        if (t.Karten[k].Besitzer == ImSkat) t.Karten[k].Zustand = ZustandSkat;
    t.Spiel.Hand = false;
    // Die Blätter enthalten nur die Karten, die noch im Spiel sind; die übrigen
    // liegen danach in den Stichen des Alleinspielers.
    Ansagen(t, spielart, alleinspieler);
    for (int k = 1; k <= 32; ++k) {
        Karte& c = t.Karten[k];
        if (c.Besitzer != 0) continue;
        c.Besitzer = alleinspieler;
        c.Ursprung = alleinspieler;
        c.Zustand = ZustandAbgelegt;
    }
    for (int f = 1; f <= 5; ++f) t.FarbInfo[f].Gespielt = t.FarbInfo[f].Angespielt = 0;
    int abgelegt = 0;
    for (int k = 1; k <= 32; ++k)
        if (t.Karten[k].Zustand == ZustandAbgelegt) {
            t.FarbInfo[t.Karten[k].Farbe].Gespielt += 1;
            abgelegt += t.Karten[k].Augen;
        }
    t.Phase = 4;
    KartenspielVorbereiten(t, ausspieler);
    t.Spiel.Stich = stich;
    t.Stiche[stich] = Stich{};
    t.Stiche[stich].Ausspieler = ausspieler;
    t.Stiche[stich].Naechste = 1;
    for (int i = 1; i < stich; ++i) t.Stiche[i].Gewinner = alleinspieler;
    for (int s = 1; s <= 3; ++s) t.Spieler[s].Augen = 0;
    const int gegner = alleinspieler == 1 ? 2 : 1;
    t.Spieler[gegner].Augen = gegnerAugen;
    t.Spieler[alleinspieler].Augen = abgelegt - gegnerAugen;
    PositionenSetzen(t);
}

void Spielen(Tisch& t, const Namensliste& karten) {
    for (const auto& n : karten) {
        const int k = K(n);
        const int sitz = t.AmSpiel;
        if (!KarteErlaubt(t, sitz, k)) throw std::invalid_argument("nicht erlaubt: " + n);
        if (KarteAusspielen(t, sitz, k) == Stichstand::Komplett) NaechsterStich(t);
    }
}

int Platz(const Tisch& t, int sitz, const std::string& name) {
    const int k = K(name);
    for (int p = 1; p <= 12; ++p)
        if (t.Spieler[sitz].Blatt[p] == k) return p;
    return 0;
}

std::string NameAuf(const Tisch& t, int sitz, int platz) {
    if (platz < 1 || platz > 12 || t.Spieler[sitz].Blatt[platz] == 0) return "-";
    return KartenName(t.Spieler[sitz].Blatt[platz]);
}

}  // namespace brix::test
