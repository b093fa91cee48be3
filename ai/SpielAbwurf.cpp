// Abwurfwahlen: die allgemeine Abwurfwahl, der niedrige Abwurf und der Abwurf
// eines einzelnen Verlierers. Eigene Fassungen für die Regellisten des
// Kartenspiels; sie lesen nur den Tisch und ändern nichts.
#include "ai/SpielHilfen.h"
#include "ai/SpielListen.h"

namespace brix {

using namespace spiel;

namespace {

// Keine Karte von g ist mehr draußen: der Sitz hält alle übrigen Karten.
bool HaeltAlleUebrigen(const Tisch& t, int s, int g) { return Anz(t, s, g) > 0 && HoehereDraussen(t, s, g, 0) == 0; }

bool ZehnDoublette(const Tisch& t, int s, int g) {
    const int m = Maske(t, s, g);
    return Anz(t, s, g) == 2 && (m & 32) && !(m & 64);
}

}  // namespace

int SpielAbwerfen(Tisch& t, int s, bool schutz, bool letzterAusweg) {
    // Über alle Längen die billigste Karte; bei gleichen Augen die zuerst gefundene.
    int best = 0;
    for (int laenge = 1; laenge <= 7; ++laenge) {
        for (int g = 1; g <= 4; ++g) {
            if (Anz(t, s, g) != laenge || FarbeSteht(t, s, g)) continue;
            if (schutz && ZehnDoublette(t, s, g)) continue;
            const int p = WenigsteAugen(t, s, g, false);
            if (p && (!best || AugenVon(t, s, p) < AugenVon(t, s, best))) best = p;
        }
    }
    if (best || !letzterAusweg) return best;
    for (int rang = 1; rang <= 11; ++rang)
        for (int g = 1; g <= 5; ++g) {
            const int p = WenigsteAugen(t, s, g, false);
            if (p && RangVon(t, s, p) == rang) return p;
        }
    for (int g = 1; g <= 5; ++g) {
        const int p = WenigsteAugen(t, s, g, false);
        if (p) return p;
    }
    return 0;
}

int SpielNiedrigAbwerfen(Tisch& t, int s) {
    const int d = Alleinspieler(t);
    const bool gegner = s != d;
    auto dLeer = [&](int g) { return d != 0 && t.Spieler[d].Fehlfarbe[g]; };
    auto karte = [&](int g, int rang) { return KarteMitRang(t, s, rang, g); };

    if (gegner && t.Spieler[s].Position != 1) {
        for (int rang = Sieben; rang <= Neun; ++rang)
            for (int g = 1; g <= 4; ++g) {
                const int p = karte(g, rang);
                if (!p || ZehnDoublette(t, s, g)) continue;
                if (HaeltAlleUebrigen(t, s, g) || dLeer(g)) return p;
            }
    }
    for (int rang = Sieben; rang <= Neun; ++rang)
        for (int g = 1; g <= 4; ++g) {
            const int p = karte(g, rang);
            if (!p || Anz(t, s, g) != 2) continue;
            const int andere = HoechsteKarte(t, s, g) == p ? NiedrigsteKarte(t, s, g) : HoechsteKarte(t, s, g);
            if (RangVon(t, s, andere) == Zehn && !IstSpitze(t, s, andere)) continue;
            return p;
        }
    for (int laenge = 7; laenge >= 1; --laenge)
        for (int rang = Sieben; rang <= As; ++rang)
            for (int g = 1; g <= 4; ++g) {
                if (Anz(t, s, g) != laenge) continue;
                const int p = karte(g, rang);
                if (!p) continue;
                if (rang < Koenig && HaeltAlleUebrigen(t, s, g)) return p;
                if (gegner) {
                    const bool zweiOhneZehn = laenge == 2 && !(Maske(t, s, g) & 32) && dLeer(g);
                    if (zweiOhneZehn || (laenge > 1 && rang < Dame)) return p;
                }
            }
    for (int rang = Sieben; rang <= Koenig; ++rang)
        for (int g = 1; g <= 4; ++g) {
            const int p = karte(g, rang);
            if (p && Anz(t, s, g) == 1 && HoehereDraussen(t, s, g, rang) > 0) return p;
        }
    for (int mitAusnahme = 1; mitAusnahme >= 0; --mitAusnahme)
        for (int laenge = 7; laenge >= 1; --laenge)
            for (int rang = Sieben; rang <= As; ++rang)
                for (int g = 1; g <= 4; ++g) {
                    if (Anz(t, s, g) != laenge) continue;
                    const int p = karte(g, rang);
                    if (!p) continue;
                    const bool draussen = HoehereDraussen(t, s, g, 0) > 0;
                    if (laenge == 1 && IstSpitze(t, s, p) && draussen) continue;
                    if (mitAusnahme && AugenVon(t, s, p) >= 10 && IstSpitze(t, s, p) &&
                        (t.FarbInfo[g].Angespielt == 0 || (!dLeer(g) && draussen)))
                        continue;
                    return p;
                }
    return 0;
}

int SpielBlankeVerliererAbwerfen(Tisch& t, int s) {
    const int d = Alleinspieler(t);
    const bool gegner = s != d;
    const Lage l = LageErmitteln(t);
    for (int augen = 30; augen >= 0; --augen) {
        for (int g = 1; g <= 4; ++g) {
            if (AugenDraussen(t, s, g) != augen || Anz(t, s, g) != 1) continue;
            if (VerliererZaehlen(t, s, g) != 1) continue;
            const int p = HoechsteKarte(t, s, g);
            const int rang = RangVon(t, s, p);
            if (rang == Zehn && !IstSpitze(t, s, p)) continue;
            if (!gegner) return p;
            if (t.Spieler[s].Position != 1 && l.Ausspieler == d && l.Fuehrt == d) {
                bool einerLeer = false;
                for (int x = 1; x <= 3; ++x) einerLeer = einerLeer || t.Spieler[x].Fehlfarbe[g];
                const int tiefste = NiedrigsterRangDraussen(t, s, g);
                if (einerLeer && !t.Spieler[d].Fehlfarbe[g] && HoehereDraussen(t, s, g, 0) > 0 && tiefste > 0 &&
                    tiefste < rang)
                    continue;
            }
            // Die Karte trägt alle Augen, die in ihrer Farbe noch übrig sind.
            if (AugenVon(t, s, p) > 0 && augen == 0) continue;
            if (AugenVon(t, s, p) > 0 && d != 0 && t.Spieler[d].Fehlfarbe[g]) continue;
            return p;
        }
    }
    return 0;
}

}  // namespace brix
