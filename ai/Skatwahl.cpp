// Der Computer-Alleinspieler und der Skat: aufnehmen oder Hand, die Suche
// nach den besten zwei Karten zum Drücken, die Spielwahl und die Ansage.
#include <algorithm>

#include "ai/Computerspieler.h"
#include "ai/KIIntern.h"
#include "core/Spielwert.h"

namespace brix {

namespace {

// Die zwölf Karten des Alleinspielers mit den schon beiseitegelegten.
struct Zwoelf {
    std::array<int, 12> Karte{};
    int Anzahl = 0;
    std::array<int, 2> Weg{};
    int WegZahl = 0;

    bool Liegt(int k) const {
        for (int i = 0; i < WegZahl; ++i)
            if (Weg[static_cast<std::size_t>(i)] == k) return true;
        return false;
    }
    bool Hat(int k) const {
        for (int i = 0; i < Anzahl; ++i)
            if (Karte[static_cast<std::size_t>(i)] == k) return !Liegt(k);
        return false;
    }
};

Zwoelf ZwoelfSammeln(const Tisch& t, int sitz) {
    Zwoelf z;
    for (int k = 1; k <= 32 && z.Anzahl < 12; ++k)
        if (Gehoert(t, sitz, k, true)) z.Karte[static_cast<std::size_t>(z.Anzahl++)] = k;
    return z;
}

int Anz(const Tisch& t, const Zwoelf& z, int g) {
    int n = 0;
    for (int i = 0; i < z.Anzahl; ++i) {
        const int k = z.Karte[static_cast<std::size_t>(i)];
        if (!z.Liegt(k) && t.Karten[k].Farbe == g) ++n;
    }
    return n;
}
int Msk(const Tisch& t, const Zwoelf& z, int g) {
    int m = 0;
    for (int i = 0; i < z.Anzahl; ++i) {
        const int k = z.Karte[static_cast<std::size_t>(i)];
        if (!z.Liegt(k) && t.Karten[k].Farbe == g) m += t.Karten[k].Bitwert;
    }
    return m;
}
int WegIn(const Tisch& t, const Zwoelf& z, int g) {
    int n = 0;
    for (int i = 0; i < z.WegZahl; ++i)
        if (t.Karten[z.Weg[static_cast<std::size_t>(i)]].Farbe == g) ++n;
    return n;
}
// Karte der Farbe g: höchste (richtung > 0) oder niedrigste, oder die mit Rang.
int Oben(const Tisch& t, const Zwoelf& z, int g, int nr = 1) {
    // nr = 1: höchste, 2: zweithöchste ...
    std::array<int, 12> l{};
    int n = 0;
    for (int i = 0; i < z.Anzahl; ++i) {
        const int k = z.Karte[static_cast<std::size_t>(i)];
        if (!z.Liegt(k) && t.Karten[k].Farbe == g) l[static_cast<std::size_t>(n++)] = k;
    }
    std::sort(l.begin(), l.begin() + n, [&](int a, int b) { return t.Karten[a].Rang > t.Karten[b].Rang; });
    return nr <= n ? l[static_cast<std::size_t>(nr - 1)] : 0;
}
int Unten(const Tisch& t, const Zwoelf& z, int g) {
    int best = 0;
    for (int i = 0; i < z.Anzahl; ++i) {
        const int k = z.Karte[static_cast<std::size_t>(i)];
        if (z.Liegt(k) || t.Karten[k].Farbe != g) continue;
        if (best == 0 || t.Karten[k].Rang < t.Karten[best].Rang) best = k;
    }
    return best;
}
int MitBit(const Tisch& t, const Zwoelf& z, int g, int bit) {
    for (int i = 0; i < z.Anzahl; ++i) {
        const int k = z.Karte[static_cast<std::size_t>(i)];
        if (!z.Liegt(k) && t.Karten[k].Farbe == g && t.Karten[k].Bitwert == bit) return k;
    }
    return 0;
}
void Beiseite(Zwoelf& z, int k) {
    if (k != 0 && z.WegZahl < 2) z.Weg[static_cast<std::size_t>(z.WegZahl++)] = k;
}

// Setzt die zehn Karten (ohne die beiseitegelegten) als Hand und sortiert für
// die Spielart. Nur innerhalb einer SortierungSichern aufrufen.
void ZehnSetzen(Tisch& t, int sitz, const Zwoelf& z, int spielart) {
    for (int i = 0; i < z.Anzahl; ++i) {
        Karte& c = t.Karten[z.Karte[static_cast<std::size_t>(i)]];
        c.Besitzer = sitz;
        c.Zustand = ZustandHand;
    }
    for (int i = 0; i < z.WegZahl; ++i) {
        Karte& c = t.Karten[z.Weg[static_cast<std::size_t>(i)]];
        c.Besitzer = ImSkat;
        c.Zustand = ZustandSkat;
    }
    Sortieren(t, sitz, spielart, false);
}

// ---- Farbdrück-Verfahren -------------------------------------------------
// Auch für den Grand (Buben als Trümpfe) als zweiter Weg.
int FarbeZumDruecken(const Tisch& t, const Zwoelf& z, bool schneider) {
    int wahl = 0;
    // 1. Kürzeste Seitenfarbe ohne As.
    for (int g = 1; g <= 4; ++g) {
        const int n = Anz(t, z, g);
        const int m = Msk(t, z, g);
        if (n == 0 || (m & 64)) continue;
        if (wahl == 0) {
            wahl = g;
            continue;
        }
        const int nw = Anz(t, z, wahl);
        const int mw = Msk(t, z, wahl);
        if (n < nw) {
            wahl = g;
        } else if (n == nw) {
            if (n == 1) {
                // Unter Einzelkarten die höchste (die erste, wenn alle 9 oder tiefer).
                if (m > mw && m > 4) wahl = g;
            } else if (m > 7 || mw > 7) {
                if (m > mw) wahl = g;
            } else {
                const bool sg = WegIn(t, z, g) == 1, sw = WegIn(t, z, wahl) == 1;
                if (sg && !sw) wahl = g;
                else if (sg == sw && m < mw) wahl = g;
            }
        }
    }
    if (wahl != 0) {
        const int n = Anz(t, z, wahl);
        if (n == 1 && WegIn(t, z, wahl) == 1) {
            for (int g = 1; g <= 4; ++g)
                if (Anz(t, z, g) == 2 && (Msk(t, z, g) & 96) == 32) {
                    wahl = g;
                    break;
                }
        }
        const int mw = Msk(t, z, wahl);
        if (!schneider && Anz(t, z, wahl) > 2 && (mw & 24) && !(mw & 96)) {
            for (int g = 1; g <= 4; ++g) {
                const int m = Msk(t, z, g);
                const int c = Anz(t, z, g);
                if ((c == 2 && (m & 96) == 64) || (c == 3 && (m & 64) && (m & 48) == 0)) {
                    wahl = g;
                    break;
                }
            }
        }
        if (Anz(t, z, wahl) == 1 && WegIn(t, z, wahl) == 0) {
            const int hoch = Msk(t, z, wahl);
            for (int g = 1; g <= 4; ++g) {
                const int m = Msk(t, z, g);
                if (g != wahl && Anz(t, z, g) == 2 && !(m & 96)) {
                    const int top = t.Karten[Oben(t, z, g)].Bitwert;
                    if (top >= hoch) {
                        wahl = g;
                        break;
                    }
                }
            }
        }
        return wahl;
    }
    // 2. Jede Seitenfarbe hat ihr As.
    for (int g = 1; g <= 4; ++g) {
        const int n = Anz(t, z, g);
        if (n < 2) continue;
        if (wahl == 0) {
            wahl = g;
            continue;
        }
        const int nx = n + WegIn(t, z, g), nw = Anz(t, z, wahl) + WegIn(t, z, wahl);
        if (nx < nw) {
            wahl = g;
        } else if (nx == nw) {
            if (schneider) {
                if (t.Karten[Unten(t, z, g)].Rang < t.Karten[Unten(t, z, wahl)].Rang) wahl = g;
            } else if (Msk(t, z, g) < Msk(t, z, wahl)) {
                wahl = g;
            }
        }
    }
    if (wahl != 0 && !schneider && Anz(t, z, wahl) <= 3) {
        for (int zweite : {Dame, Neun, Koenig}) {
            int gef = 0;
            for (int g = 1; g <= 4 && gef == 0; ++g) {
                const int c = Anz(t, z, g);
                if (c < 2 || c > 3) continue;
                const int k = Oben(t, z, g, 2);
                if (k != 0 && RangIndex(k) == zweite) gef = g;
            }
            if (gef != 0) {
                wahl = gef;
                break;
            }
        }
    }
    return wahl;  // 0: Trumpf drücken
}

int KarteZumDruecken(const Tisch& t, const Zwoelf& z, int g, bool schneider) {
    if (g == 0) return Unten(t, z, Trumpf);
    const int m = Msk(t, z, g);
    const int hoch = Oben(t, z, g);
    if (!(m & 64)) return RangIndex(hoch) <= Neun ? Unten(t, z, g) : hoch;
    if (schneider) return Unten(t, z, g);
    if ((m != 112 || Anz(t, z, Trumpf) > 5) && (m & 120) != 120) {
        const int zw = Oben(t, z, g, 2);
        if (zw == 0) return hoch;
        return RangIndex(zw) == Neun ? Unten(t, z, g) : zw;
    }
    return hoch;
}

void FarbDruecken(const Tisch& t, Zwoelf& z, bool schneider) {
    for (int runde = 0; runde < 2 && z.WegZahl < 2; ++runde) {
        const int g = FarbeZumDruecken(t, z, schneider);
        int k = KarteZumDruecken(t, z, g, schneider);
        if (k == 0) {
            // Kein Trumpf mehr: die niedrigste verbliebene Karte.
            for (int i = 0; i < z.Anzahl && k == 0; ++i) {
                const int c = z.Karte[static_cast<std::size_t>(i)];
                if (!z.Liegt(c)) k = c;
            }
        }
        Beiseite(z, k);
    }
}

// ---- Grand-Drückliste ------------------------------------------------------

struct Regel {
    std::array<int, 6> Masken;  // Haltungen (0 = Ende)
    bool KaroZuerst;            // Suchrichtung Karo -> Kreuz
    int Karte;                  // Bitwert der Karte, die gedrückt wird
};

// Die Regeln nach den ersten beiden (die eine Bedingung tragen).
constexpr std::array<Regel, 12> kGrandRegeln = {{
    {{48}, true, 32},   {{40}, false, 32},  {{33}, true, 32},   {{34}, false, 32},
    {{36}, true, 32},   {{41}, false, 32},  {{42}, true, 32},   {{44}, false, 32},
    {{35}, true, 32},   {{37}, false, 32},  {{38}, true, 32},   {{0}, true, 0},
}};

int Suchen(const Tisch& t, const Zwoelf& z, std::initializer_list<int> masken, bool karoZuerst, int bit,
           int& farbe) {
    for (int i = 0; i < 4; ++i) {
        const int g = karoZuerst ? 1 + i : 4 - i;
        const int m = Msk(t, z, g);
        for (int x : masken)
            if (m == x && m != 0) {
                farbe = g;
                return MitBit(t, z, g, bit);
            }
    }
    return 0;
}

int GrandDrueckkarte(const Tisch& t, Zwoelf& z, int sitz) {
    const int jm = Msk(t, z, Trumpf);
    const int buben = __builtin_popcount(static_cast<unsigned>(jm));
    int f = 0;
    // 1. Zehn ohne As, wenn nur die beiden schwarzen Buben, Vorhand, genau eine
    //    lange Farbe mit As-Zehn-König und viele Zehnen.
    if (jm == 1536 && t.Spieler[sitz].Position == 1) {
        int lang = 0, zehnen = 0;
        for (int g = 1; g <= 4; ++g) {
            const int m = Msk(t, z, g);
            if (Anz(t, z, g) >= 4 && (m & 112) == 112) ++lang;
            if ((m & 32) || (WegIn(t, z, g) == 1 && SkatHoechsterRang(t, g) == 6)) ++zehnen;
        }
        if (lang == 1 && zehnen > 2)
            for (int g = 1; g <= 4; ++g)
                if ((Msk(t, z, g) & 96) == 32) return MitBit(t, z, g, 32);
    }
    if (int k = Suchen(t, z, {32}, false, 32, f)) return k;
    for (const Regel& r : kGrandRegeln) {
        if (r.Masken[0] == 0) break;
        if (int k = Suchen(t, z, {r.Masken[0]}, r.KaroZuerst, r.Karte, f)) return k;
    }
    // 14. Zehn-9-8-7 mit fünf kleinen Beikarten, mehr als einem As und einer
    //     blanken Zehn im Skat.
    {
        int klein = 0, asse = 0;
        bool zehnImSkat = false;
        for (int g = 1; g <= 4; ++g) {
            const int m = Msk(t, z, g);
            for (int b : {1, 2, 4})
                if (m & b) ++klein;
            if (m & 64) ++asse;
            if (WegIn(t, z, g) == 1 && SkatHoechsterRang(t, g) == 6) zehnImSkat = true;
        }
        if (klein == 5 && asse > 1 && zehnImSkat)
            if (int k = Suchen(t, z, {39}, true, 32, f)) return k;
    }
    // 15./16. König blank (Karo -> Kreuz).
    if (int k = Suchen(t, z, {16}, true, 16, f)) return k;
    // 17. König-Dame, König-7, König-8, König-9.
    if (int k = Suchen(t, z, {24}, false, 16, f)) return k;
    if (int k = Suchen(t, z, {17}, true, 16, f)) return k;
    if (int k = Suchen(t, z, {18}, false, 16, f)) return k;
    if (int k = Suchen(t, z, {20}, true, 16, f)) return k;
    // 18. As-König.
    {
        bool kleinerKoenig = false;
        for (int g = 1; g <= 4; ++g) {
            const int m = Msk(t, z, g);
            if (m != 0 && m < 16) kleinerKoenig = true;
        }
        if (buben < 3 || !kleinerKoenig)
            if (int k = Suchen(t, z, {80}, false, 16, f)) return k;
    }
    // 19. König mit zwei kleinen.
    if (buben < 3)
        if (int k = Suchen(t, z, {25, 26, 28, 19, 21, 22}, true, 16, f)) return k;
    // 20. Dame blank, keine Karte der Farbe im Skat.
    for (int g = 4; g >= 1; --g)
        if (Msk(t, z, g) == 8 && WegIn(t, z, g) == 0) return MitBit(t, z, g, 8);
    // Weiter nach demselben Gedanken: eine Farbe ohne Stich frei machen,
    // Punkte in den Skat, aber As und Zehn, die stehen, behalten.
    // 21. Dame blank, auch wenn schon eine Karte der Farbe im Skat liegt.
    if (int k = Suchen(t, z, {8}, true, 8, f)) return k;
    // 22. Dame mit einer kleinen: die Dame.
    if (int k = Suchen(t, z, {9, 10, 12}, true, 8, f)) return k;
    // 23. As-Dame: die Dame (das As steht allein).
    if (int k = Suchen(t, z, {72}, false, 8, f)) return k;
    // 24. Eine einzelne kleine Karte: die Farbe wird frei.
    for (int bit : {4, 2, 1})
        if (int k = Suchen(t, z, {bit}, true, bit, f)) return k;
    // 25. Zwei kleine: die höhere.
    for (int m : {6, 5, 3})
        if (int k = Suchen(t, z, {m}, true, m & 4 ? 4 : 2, f)) return k;
    // 26. As mit einer kleinen: die kleine.
    for (int m : {65, 66, 68})
        if (int k = Suchen(t, z, {m}, true, m - 64, f)) return k;
    return 0;  // sonst das Farbdrück-Verfahren
}

void GrandDruecken(const Tisch& t, Zwoelf& z, int sitz) {
    for (int runde = 0; runde < 2 && z.WegZahl < 2; ++runde) {
        int k = GrandDrueckkarte(t, z, sitz);
        if (k == 0) {
            Zwoelf kopie = z;
            FarbDruecken(t, kopie, false);
            k = kopie.Weg[static_cast<std::size_t>(z.WegZahl)];
        }
        Beiseite(z, k);
    }
}

void Ablage(Tisch& t, int sitz, int g, const Zwoelf& z) {
    t.Spieler[sitz].Ablagekarten[g] = z.Weg[0];
    t.Spieler[sitz].Ablagekarten[g + 10] = z.Weg[1];
}

// ---- Null ------------------------------------------------------------------

float RisikoVon(const Tisch& t, int maske) { return t.NullRisiko[maske].Risiko; }

int NullOuvertFarbe(const Tisch& t, const Zwoelf& z) {
    int unsicher = 0, eine = 0;
    for (int g = 1; g <= 4; ++g)
        if (Anz(t, z, g) > 0 && RisikoVon(t, Msk(t, z, g)) > 0.0f) {
            ++unsicher;
            eine = g;
        }
    if (unsicher == 1) return eine;
    if (unsicher == 0) {
        int w = 0;
        for (int g = 1; g <= 4; ++g)
            if (Anz(t, z, g) > 0 && (w == 0 || Msk(t, z, g) > Msk(t, z, w))) w = g;
        return w;
    }
    // Mehrere unsichere Farben: unter den kurzen (weniger als vier Karten) die,
    // in der die meisten fremden Karten unter der eigenen höchsten liegen,
    // gemessen gegen die eigenen Karten darunter; sonst die kürzeste.
    int w = 0, best = -99;
    for (int g = 1; g <= 4; ++g) {
        const int n = Anz(t, z, g);
        const int m = Msk(t, z, g);
        if (n == 0 || n >= 4 || !(RisikoVon(t, m) > 0.0f)) continue;
        const int hoch = Oben(t, z, g);
        const int r = t.Karten[hoch].Rang;
        int fremdUnter = 0, eigenUnter = 0;
        for (int q = 1; q < r; ++q) {
            if (m & (1 << (q - 1))) ++eigenUnter;
            else ++fremdUnter;
        }
        const int wert = fremdUnter - eigenUnter;
        if (w == 0 || wert > best || (wert == best && m > Msk(t, z, w))) {
            w = g;
            best = wert;
        }
    }
    if (w != 0) return w;
    for (int g = 1; g <= 4; ++g) {
        const int n = Anz(t, z, g);
        const int m = Msk(t, z, g);
        if (n == 0 || !(RisikoVon(t, m) > 0.0f)) continue;
        if (w == 0 || n < Anz(t, z, w) || (n == Anz(t, z, w) && m > Msk(t, z, w))) w = g;
    }
    return w;
}

float NullChance(const Tisch& t, const Zwoelf& z) {
    float c = 1.0f;
    for (int g = 1; g <= 4; ++g) c *= (100.0f - t.NullRisiko[Msk(t, z, g)].Risiko) / 100.0f;
    c *= 100.0f;
    return c < 0.01f ? 0.01f : c;
}

bool SichereNullfarbe(const Tisch& t, const Zwoelf& z, int sitz) {
    if (t.Spieler[sitz].Position != 1) return false;
    for (int g = 1; g <= 4; ++g) {
        const int m = Msk(t, z, g);
        if (m != 0 && (t.NullRisiko[m].Marke == 1 || t.NullRisiko[m].Marke == 3 || t.NullRisiko[m].Marke == 2))
            return true;
        if (m == 2 || m == 5 || m == 6 || m == 13 || m == 147 || m == 139 || m == 135) return true;
    }
    return false;
}

void NullSuchen(Tisch& t, int sitz) {
    SpielerDaten& sp = t.Spieler[sitz];
    const int B = t.Spiel.Reizwert;
    sp.Gewinnchance[Null] = sp.Gewinnchance[NullOuvert] = 0.0f;
    Sortieren(t, sitz, Null, true);
    int n12 = 0;
    float c12 = 0.0f;
    bool sicher12 = false;
    NullPruefenZaehlen(t, sitz, n12, c12, sicher12);  // sortiert für Null mit Skat
    const int n = n12;
    Zwoelf z = ZwoelfSammeln(t, sitz);

    // Die Karten für Null ouvert.
    Zwoelf zo = z;
    for (int runde = 0; runde < 2 && zo.WegZahl < 2; ++runde) {
        const int g = NullOuvertFarbe(t, zo);
        int k = g ? Oben(t, zo, g) : 0;
        if (k == 0)
            for (int i = 0; i < zo.Anzahl && k == 0; ++i)
                if (!zo.Liegt(zo.Karte[static_cast<std::size_t>(i)])) k = zo.Karte[static_cast<std::size_t>(i)];
        Beiseite(zo, k);
    }
    Ablage(t, sitz, NullOuvert, zo);

    // Die Karten für Null: höchstens so oft wie Gefahren da sind.
    Zwoelf zn = z;
    for (int runde = 0; runde < 2 && runde < n; ++runde) {
        int gw = 0;
        // Zuerst eine blanke hohe Karte oder 7/8 mit einer hohen.
        for (int g = 1; g <= 4 && gw == 0; ++g) {
            const int m = Msk(t, zn, g);
            const int c = Anz(t, zn, g);
            if ((c == 1 && m >= 8) || (c == 2 && (m & 3) && (m & ~3) >= 8 && __builtin_popcount(static_cast<unsigned>(m & 3)) == 1))
                gw = g;
        }
        if (gw == 0) {
            float bestGewinn = 0.0f;
            for (int g = 1; g <= 4; ++g) {
                const int c = Anz(t, zn, g);
                if (c == 0 || c > 3) continue;
                const int m = Msk(t, zn, g);
                const int hoch = Oben(t, zn, g);
                const int ohne = m - t.Karten[hoch].Bitwert;
                float gewinn = RisikoVon(t, m) - RisikoVon(t, ohne);
                const int bit = t.Karten[hoch].Bitwert;
                const bool eins = (m & (bit >> 1)) != 0;
                const bool zwei = eins && (m & (bit >> 2)) != 0;
                if (zwei) gewinn = 0.0f;
                else if (eins) gewinn /= 4.0f;
                if (gewinn > bestGewinn || (gewinn == bestGewinn && gw != 0 && gewinn > 0.0f && c < Anz(t, zn, gw))) {
                    bestGewinn = gewinn;
                    gw = g;
                }
            }
        }
        if (gw == 0) break;
        Beiseite(zn, Oben(t, zn, gw));
    }
    const bool nullAblage = zn.WegZahl > 0;
    // Das Paar vervollständigen: aus den Karten für Null ouvert, nie ein leerer Platz.
    for (int i = 0; i < 2 && zn.WegZahl < 2; ++i) {
        const int k = zo.Weg[static_cast<std::size_t>(i)];
        if (!zn.Liegt(k)) Beiseite(zn, k);
    }
    Ablage(t, sitz, Null, zn);

    const float c = NullChance(t, zn);
    const bool sicher = SichereNullfarbe(t, zn, sitz);
    const bool vorhand = sp.Position == 1;
    auto ouvert = [&](float ch) {
        if (B <= 46) sp.Gewinnchance[NullOuvert] = ch;
    };
    auto null = [&](float ch) { sp.Gewinnchance[Null] = ch; };
    if (n == 0) {
        if (!vorhand) {
            if (c == 98.21f) {
                if (B > 23) ouvert(100.0f); else null(100.0f);
            } else {
                ouvert(100.0f);
            }
        } else if (sicher) {
            ouvert(100.0f);
        } else if (B > 46) {
        } else if (B > 23) {
            ouvert(100.0f);
        } else if (c < 100.0f) {
            null(100.0f);
        } else {
            ouvert(100.0f);
        }
    } else if (n == 1) {
        if (sicher || !vorhand) {
            if (c >= 87.08f) {
                if (B > 46) {
                } else if (B <= 23 && (c < 95.0f || [&] {
                               for (int g = 1; g <= 4; ++g)
                                   if (Msk(t, zn, g) == 6) return true;
                               return false;
                           }())) {
                    null(100.0f);
                } else {
                    ouvert(100.0f);
                }
            } else if (B > 23) {
                if (c > 80.0f) ouvert(50.0f);
                else if (c > 48.0f) ouvert(40.0f);
            } else {
                null(c > 23.0f ? 50.0f : 40.0f);
            }
        } else {
            if (c > 87.08f) {
                ouvert(100.0f);
            } else if (B > 23) {
                if (c > 34.0f && nullAblage && B <= 46) {
                    sp.Gewinnchance[NullOuvert] = 40.0f;
                    Ablage(t, sitz, NullOuvert, zn);
                }
            } else {
                null(100.0f);
            }
        }
    } else if (n == 2) {
        if (c > 90.0f) ouvert(100.0f);
        else if (B > 23) {
            if (c > 88.0f) ouvert(50.0f);
            else if (c > 60.0f) ouvert(40.0f);
        } else if (c > 80.0f) null(100.0f);
        else if (c > 23.0f) null(50.0f);
        else if (c > 12.0f) null(40.0f);
    } else if (n == 3) {
        if (c > 80.0f) {
            if (B > 23) ouvert(50.0f); else null(100.0f);
        } else if (c > 60.0f) {
            if (B <= 23) null(50.0f); else ouvert(50.0f);
        }
    }
}

}  // namespace

void SkatSuchen(Tisch& t, int sitz) {
    SpielerDaten& sp = t.Spieler[sitz];
    const int bid = t.Spiel.Reizwert;
    SortierungSichern sicher(t);

    // Grand.
    {
        sp.Gewinnchance[Grand] = 0.0f;
        KartenFuerSpielart(t, Grand);
        Zwoelf z = ZwoelfSammeln(t, sitz);
        GrandDruecken(t, z, sitz);
        Ablage(t, sitz, Grand, z);
        int ergebnis;
        {
            SortierungSichern innen(t);
            ZehnSetzen(t, sitz, z, Grand);
            ergebnis = GrandNachSkat(t, sitz);
        }
        if (ergebnis == 0) {
            KartenFuerSpielart(t, Grand);
            Zwoelf z2 = ZwoelfSammeln(t, sitz);
            FarbDruecken(t, z2, false);
            int stufe;
            {
                SortierungSichern innen(t);
                ZehnSetzen(t, sitz, z2, Grand);
                // Gleiche Stellung wie vor dem Reizen, aber mit den zehn Karten.
                stufe = GrandPruefen(t, sitz);
            }
            if (stufe >= 2) {
                Ablage(t, sitz, Grand, z2);
                ergebnis = 1;
            }
        }
        if (ergebnis > 0) sp.Gewinnchance[Grand] = 100.0f;
    }

    // Farbspiele Karo bis Kreuz.
    std::array<int, 5> tv{}, sv{}, tz{}, tm{};
    std::array<bool, 5> ausgeschlossen{};
    for (int s = 1; s <= 4; ++s) {
        const auto us = static_cast<std::size_t>(s);
        Sortieren(t, sitz, s, true);
        const int basis = Grundwert(s);
        const int m = Matadore(t, sitz, s, false, true, false);
        const int am = m < 0 ? -m : m;
        int ziel = 61;
        if ((am + 1) * basis < bid) ziel = (am + 2) * basis < bid ? 120 : 90;
        sp.Zielaugen[s] = ziel;
        Zwoelf z = ZwoelfSammeln(t, sitz);
        FarbDruecken(t, z, ziel > 61);
        Ablage(t, sitz, s, z);
        sp.Skataugen[s] = t.Karten[z.Weg[0]].Augen + t.Karten[z.Weg[1]].Augen;
        {
            SortierungSichern innen(t);
            ZehnSetzen(t, sitz, z, s);
            int a = 0, b = 0;
            FarbVerlierer(t, sitz, s, a, b);
            tv[us] = a;
            sv[us] = b;
            tz[us] = t.FarbInfo[Trumpf].Anzahl[sitz];
            tm[us] = t.FarbInfo[Trumpf].Maske[sitz];
        }
        sp.Verlierer[s] = tv[us];
        sp.Verlierer[s + 4] = sv[us];
        sp.Trumpfmaske[s] = tm[us];
        sp.Trumpfzahl[s] = tz[us];
    }
    // Wahl der Farbe (nach Kreuz).
    auto erlaubt = [&](int s, int pass) {
        const auto us = static_cast<std::size_t>(s);
        const int ziel = sp.Zielaugen[s];
        const int punkte = sp.Skataugen[s];
        int frei;
        if (ziel == 120) frei = 0;
        else if (ziel == 90) frei = 1;
        else if (pass == 1) frei = punkte > 14 ? 5 : 4;
        else if (pass == 2) frei = punkte >= 15 ? 6 : 5;
        else {
            frei = 6 + (punkte > 9 ? 2 : 0) + (tm[us] >= 641 ? 1 : 0);
            const bool ohneBuben = (tm[us] & 1920) == 0;
            if (ohneBuben && tv[us] >= tz[us]) {
                frei += 1;
                if ((tm[us] & 127) > 32) frei += 1;
                if ((tm[us] & 127) > 96) frei += 1;
            }
        }
        return frei >= tv[us] + sv[us];
    };
    int gewaehlt = 0, pass = 0;
    for (int p = 1; p <= 3 && gewaehlt == 0; ++p) {
        for (int s = 1; s <= 4; ++s) {
            const auto us = static_cast<std::size_t>(s);
            if (ausgeschlossen[us]) continue;
            if (!erlaubt(s, p)) {
                if (sp.Zielaugen[s] > 61) ausgeschlossen[us] = true;
                continue;
            }
            if (gewaehlt == 0 || tz[us] > tz[static_cast<std::size_t>(gewaehlt)] ||
                (tz[us] == tz[static_cast<std::size_t>(gewaehlt)] && tm[us] < tm[static_cast<std::size_t>(gewaehlt)]))
                gewaehlt = s;
        }
        pass = p;
    }
    for (int s = 1; s <= 4; ++s) sp.Gewinnchance[s] = 0.0f;
    if (gewaehlt != 0) {
        sp.Gewinnchance[gewaehlt] = pass == 1 ? 100.0f : pass == 2 ? 50.0f : 40.0f;
    } else if (sp.Position == 1) {
        // Notlösung in Vorhand: starke Trümpfe und zwei gute lange Farben.
        int gute = 0, letzte = 0;
        for (int s = 1; s <= 4; ++s) {
            Sortieren(t, sitz, s, true);
            if (t.FarbInfo[Trumpf].Maske[sitz] <= 256) continue;
            int g2 = 0;
            for (int g = 1; g <= 5; ++g)
                if (t.FarbInfo[g].Anzahl[sitz] > 2 && t.FarbInfo[g].Maske[sitz] > 76) ++g2;
            if (g2 >= 2) gute = 1;
        }
        if (gute)
            for (int s = 1; s <= 4; ++s)
                if (tz[static_cast<std::size_t>(s)] > 3) {
                    sp.Gewinnchance[s] = 40.0f;
                    letzte = s;
                }
        (void)letzte;
    }

    // Null, solange das Gebot es zulässt.
    if (bid < 47) NullSuchen(t, sitz);
    NullRisikoZuruecksetzen(t);
    t.Spiel.SkatSucheErledigt[sitz] = true;
    Spuren(t, sitz, "SkatSuchen");
}

namespace {

bool NurHand(int g) { return g == NullHand || g == NullOuvertHand || g == GrandOuvert; }

int SpielWaehlenIntern(Tisch& t, int sitz, bool nachAufnahme) {
    SpielerDaten& sp = t.Spieler[sitz];
    t.Spiel.Ansagespiel[sitz] = 0;
    t.Spiel.KeineGewinnaussicht = false;
    const int bid = t.Spiel.Reizwert;
    {
        SortierungSichern sicher(t);
        SpielwerteBerechnen(t, true, sitz);
    }
    auto zulaessig = [&](int g) { return !(nachAufnahme && NurHand(g)); };
    int wahl = 0;
    for (int g = 9; g >= 1; --g) {
        if (!zulaessig(g) || sp.Gewinnchance[g] < 100.0f) continue;
        if (g == Grand) {
            wahl = Grand;
            break;
        }
        if (sp.Spielwert[g] >= bid && (wahl == 0 || sp.Spielwert[g] > sp.Spielwert[wahl])) wahl = g;
    }
    const int plan = t.Spiel.Wunschspiel[sitz];
    if (wahl != 0 && (plan == NullHand || plan == NullOuvertHand || plan == GrandOuvert) && zulaessig(plan))
        wahl = plan;
    if (wahl == 0) {
        for (float schwelle : {49.0f, 39.0f}) {
            for (int g = 10; g >= 1; --g) {
                if (!zulaessig(g) || !(sp.Gewinnchance[g] > schwelle) || sp.Spielwert[g] < bid) continue;
                if (wahl == 0 || sp.Spielwert[g] < sp.Spielwert[wahl]) wahl = g;
            }
            if (wahl != 0) break;
        }
    }
    if (wahl == 0) {
        t.Spiel.KeineGewinnaussicht = true;
        for (int g = 1; g <= 9; ++g) {
            if (NurHand(g) && (!t.Spiel.Hand || nachAufnahme)) continue;
            if (sp.Spielwert[g] < bid) continue;
            if (wahl == 0 || sp.Spielwert[g] < sp.Spielwert[wahl]) wahl = g;
        }
        int mg = 0;
        {
            SortierungSichern sicher(t);
            Sortieren(t, sitz, Grand, true);
            mg = Matadore(t, sitz, Grand, false, true, false);
        }
        const bool nullChance = sp.Gewinnchance[Null] > 0.0f || sp.Gewinnchance[NullOuvert] > 0.0f;
        if (nullChance && (mg < 0 ? -mg : mg) != 1 && bid <= 23) {
            wahl = Null;
        } else if (AnwenderSitz(t, sitz)) {
            for (int g = 1; g <= 10; ++g) {
                const int w = sp.WertMitSchneider[g];
                if (w >= bid && w > 0 && (wahl == 0 || w < sp.Spielwert[wahl]) && zulaessig(g)) wahl = g;
            }
        }
        if (wahl == NullOuvert && mg == 1) wahl = Grand;
    }
    if (t.Spiel.Grandwert[sitz] > 0 && wahl != Grand && wahl != GrandOuvert) {
        wahl = Grand;
        sp.Gewinnchance[Grand] = 100.0f;
    }
    t.Spiel.Ansagespiel[sitz] = wahl;
    return wahl;
}

}  // namespace

int SpielWaehlen(Tisch& t, int sitz, bool nachAufnahme) {
    const int g = SpielWaehlenIntern(t, sitz, nachAufnahme);
    Spuren(t, sitz, "SpielWaehlen");
    return g;
}

bool SkatAufnehmen(Tisch& t, int sitz) {
    SpielerDaten& sp = t.Spieler[sitz];
    if (sp.AufgezeichnetSkat == 2 || t.Spiel.Reizwert > HoechstesOhneHand) {
        Spuren(t, sitz, "SkatAufnehmen: Hand (Aufzeichnung oder Gebot über 168)");
        return false;
    }
    if (sp.AufgezeichnetSkat == 1) return true;
    int g = SpielWaehlenIntern(t, sitz, false);
    if (g == 0) g = Grand;
    bool aufnehmen = !t.Spiel.HandMoeglich[AnsageIndex(g, sitz)];
    if (!aufnehmen && IstFarbspiel(g) && !t.Spiel.HandPflicht[(g - 1) * 3 + sitz]) {
        SortierungSichern sicher(t);
        Sortieren(t, sitz, g, false);
        const int m = Matadore(t, sitz, g, false, false, false);
        const int w = ((m < 0 ? -m : m) + 1) * Grundwert(g);
        if (w >= t.Spiel.Reizwert) aufnehmen = true;
    }
    Spuren(t, sitz, aufnehmen ? "SkatAufnehmen: aufnehmen" : "SkatAufnehmen: Hand");
    return aufnehmen;
}

namespace {

// Für welche Spielart ist das Rangschema der Karten gerade eingestellt?
int SchemaSpielart(const Tisch& t) {
    const Karte& kb = t.Karten[KreuzBube];
    if (kb.Farbe == 0) return KeinSpiel;
    if (kb.Farbe != Trumpf) return Null;
    for (int f = Karo; f <= Kreuz; ++f)
        if (t.Karten[KartenIndex(f, As)].Trumpf) return f;
    return Grand;
}

}  // namespace

void Druecken(Tisch& t, int sitz) {
    SpielerDaten& sp = t.Spieler[sitz];
    // Rangschema des Aufrufers merken; die Suche sortiert um.
    const Rangschema schema = RangschemaMerken(t);

    std::array<int, 2> weg{};
    int spiel = 0;
    if (sp.AufgezeichneteAblage[1] != 0 && sp.AufgezeichneteAblage[2] != 0 &&
        sp.AufgezeichneteAblage[1] != sp.AufgezeichneteAblage[2]) {
        weg = {sp.AufgezeichneteAblage[1], sp.AufgezeichneteAblage[2]};
        spiel = sp.AufgezeichnetesSpiel;
        Spuren(t, sitz, "Druecken: aufgezeichnete Karten");
    } else {
        SkatSuchen(t, sitz);
        spiel = SpielWaehlenIntern(t, sitz, true);
        if (spiel == 0) spiel = Grand;
        int eintrag = Grand;
        if (IstFarbspiel(spiel)) eintrag = spiel;
        else if (spiel == Null || spiel == NullHand) eintrag = Null;
        else if (spiel == NullOuvert || spiel == NullOuvertHand) eintrag = NullOuvert;
        weg = {sp.Ablagekarten[eintrag], sp.Ablagekarten[eintrag + 10]};
        Spuren(t, sitz, "Druecken: Karten der Skatsuche");
    }
    // Nur Karten der zwölf, zwei verschiedene; fehlt eine, die niedrigsten
    // übrigen der Grand-Ordnung.
    auto gueltig = [&](int k) { return k >= 1 && k <= 32 && Gehoert(t, sitz, k, true); };
    if (!gueltig(weg[0])) weg[0] = 0;
    if (!gueltig(weg[1]) || weg[1] == weg[0]) weg[1] = 0;
    for (auto& w : weg) {
        if (w != 0) continue;
        int best = 0;
        for (int k = 1; k <= 32; ++k) {
            if (!gueltig(k) || k == weg[0] || k == weg[1] || IstBube(k)) continue;
            if (best == 0 || schema.Karten[k].Augen < schema.Karten[best].Augen) best = k;
        }
        if (best == 0)
            for (int k = 1; k <= 32 && best == 0; ++k)
                if (gueltig(k) && k != weg[0] && k != weg[1]) best = k;
        w = best;
    }
    // Alle zwölf Karten gehören dem Sitz, die zwei gedrückten dem Skat.
    for (int k = 1; k <= 32; ++k)
        if (Gehoert(t, sitz, k, true)) {
            t.Karten[k].Besitzer = sitz;
            t.Karten[k].Zustand = ZustandHand;
        }
    for (int k : weg) {
        if (k == 0) continue;
        t.Karten[k].Besitzer = ImSkat;
        t.Karten[k].Zustand = ZustandSkat;
    }
    t.Skat[1] = weg[0];
    t.Skat[2] = weg[1];
    // Rangschema zurück, Blatt neu (Computersitze in Grand-Ordnung).
    RangschemaZurueck(t, schema);
    // Das Blatt in der Ordnung des Rangschemas, das gerade gilt (das des Aufrufers).
    BlattAufbauen(t, sitz, SchemaSpielart(t), false, false);
    t.Skat[1] = weg[0];
    t.Skat[2] = weg[1];
    t.Spiel.Ansagespiel[sitz] = spiel;
}

Ansage AnsageErmitteln(Tisch& t, int sitz) {
    SpielerDaten& sp = t.Spieler[sitz];
    Ansage a;
    int g = sp.AufgezeichnetesSpiel != 0 ? sp.AufgezeichnetesSpiel : t.Spiel.Ansagespiel[sitz];
    if (g < 1 || g > 10) g = Grand;
    const bool hand = t.Spiel.Hand;
    if (hand) {
        if (g == Null) g = NullHand;
        if (g == NullOuvert) g = NullOuvertHand;
    } else {
        // Nach dem Aufnehmen gibt es kein Spiel, das nur aus der Hand geht.
        if (g == NullHand) g = Null;
        if (g == NullOuvertHand) g = NullOuvert;
        if (g == GrandOuvert) g = Grand;
    }
    a.Spielart = g;
    a.Hand = hand || g == NullHand || g == NullOuvertHand || g == GrandOuvert;
    if (IstFarbspiel(g) || g == Grand) {
        const int i = AnsageIndex(g, sitz);
        if (sp.AufgezeichnetesSpiel != 0) {
            a.Ouvert = sp.AufgezeichnetOuvert;
            a.SchwarzAngesagt = sp.AufgezeichnetSchwarz || a.Ouvert;
            a.SchneiderAngesagt = sp.AufgezeichnetSchneider || a.SchwarzAngesagt;
        } else if (t.Spiel.OuvertAnsagen[i]) {
            a.Ouvert = a.SchwarzAngesagt = a.SchneiderAngesagt = true;
        } else if (t.Spiel.SchwarzAnsagen[i]) {
            a.SchwarzAngesagt = a.SchneiderAngesagt = true;
        } else if (t.Spiel.SchneiderAnsagen[i]) {
            a.SchneiderAngesagt = true;
        }
        // Ansagen gibt es nur im Handspiel.
        if (!hand) a.Ouvert = a.SchwarzAngesagt = a.SchneiderAngesagt = false;
    }
    if (g == NullOuvert || g == NullOuvertHand) a.Ouvert = true;
    if (g == GrandOuvert) a.Ouvert = a.SchwarzAngesagt = a.SchneiderAngesagt = true;
    Spuren(t, sitz, "AnsageErmitteln");
    return a;
}

}  // namespace brix
