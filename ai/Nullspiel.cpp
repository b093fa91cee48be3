// Die zweite Maschine des Kartenspiels: Nullspiele und offene Spiele (Farbe
// ouvert, Grand ouvert), geordnet nach Spielfamilie und Position. Jede
// Familie endet bei ErsteKarteDerFarbe bzw. NotKarte.
#include <algorithm>

#include "ai/Computerspieler.h"
#include "ai/KIIntern.h"

namespace brix {

namespace {

int RangVon(const Tisch& t, int sitz, int platz) {
    const int k = KarteAuf(t, sitz, platz);
    return k ? t.Karten[k].Rang : 0;
}

bool SkatHatKarte(const Tisch& t, int g, int rang) {
    for (int k = 1; k <= 32; ++k)
        if (t.Karten[k].Besitzer == ImSkat && t.Karten[k].Farbe == g && t.Karten[k].Rang == rang) return true;
    return false;
}

int SkatUnter(const Tisch& t, int g, int rang) {
    int n = 0;
    for (int k = 1; k <= 32; ++k)
        if (t.Karten[k].Besitzer == ImSkat && t.Karten[k].Farbe == g && t.Karten[k].Rang < rang) ++n;
    return n;
}

// Karten der Farbe g in den Händen der anderen Sitze (wahre Verteilung).
int AndereKarten(const Tisch& t, int sitz, int g, int vonRang = 0, int bisRang = 99) {
    int n = 0;
    for (int k = 1; k <= 32; ++k) {
        const Karte& c = t.Karten[k];
        if (c.Farbe == g && c.Besitzer >= 1 && c.Besitzer <= 3 && c.Besitzer != sitz && c.Zustand == ZustandHand &&
            c.Rang > vonRang && c.Rang < bisRang)
            ++n;
    }
    return n;
}

int AndereUnter(const Tisch& t, int sitz, int g, int rang) { return AndereKarten(t, sitz, g, 0, rang); }
int AndereUeber(const Tisch& t, int sitz, int g, int rang) { return AndereKarten(t, sitz, g, rang, 99); }

int EigeneUnter(const Tisch& t, int sitz, int g, int rang) {
    int n = 0;
    for (int k = 1; k <= 32; ++k)
        if (InHand(t, sitz, k) && t.Karten[k].Farbe == g && t.Karten[k].Rang < rang) ++n;
    return n;
}

int PlatzMitBit(const Tisch& t, int sitz, int g, int bit) {
    for (int p = 1; p <= 12; ++p) {
        const int k = t.Spieler[sitz].Blatt[p];
        if (k != 0 && InHand(t, sitz, k) && t.Karten[k].Farbe == g && t.Karten[k].Bitwert == bit) return p;
    }
    return 0;
}

bool GegenComputer(const Tisch& t) { return t.Spielmodus == 1 || t.Spielmodus == 2; }

}  // namespace

int ErsteKarteDerFarbe(const Tisch& t, int sitz) {
    const Stichlage l = StichlageErmitteln(t);
    if (l.Position == 1) return 0;
    return NiedrigsteKarte(t, sitz, l.Farbe);
}

int NotKarte(const Tisch& t, int sitz) {
    const Stichlage l = StichlageErmitteln(t);
    if (l.Position == 1) {
        for (int p = 12; p >= 1; --p)
            if (InHand(t, sitz, KarteAuf(t, sitz, p)) && KarteAuf(t, sitz, p) != 0) return p;
    } else {
        for (int p = 1; p <= 12; ++p)
            if (KarteAuf(t, sitz, p) != 0 && InHand(t, sitz, KarteAuf(t, sitz, p))) return p;
    }
    return 0;
}

// ---- Null: Sicht -----------------------------------------------------------

namespace {

constexpr int SI(int k, int j) { return (k - 1) * 3 + j; }
constexpr int SI3(int k, int j, int i) { return ((k - 1) * 3 + j - 1) * 3 + i; }

void NullSichtAufbauen(Tisch& t, int a) {
    SpielerDaten& sp = t.Spieler[a];
    sp.Partner = IstAlleinspieler(t, a) ? 0 : PartnerVon(t, a);
    for (int k = 1; k <= 4; ++k) {
        for (int j = 1; j <= 3; ++j) {
            sp.SichtAnzahl[SI(k, j)] = 0;
            sp.SichtBlank[SI(k, j)] = false;
            sp.SichtTiefste[SI(k, j)] = sp.SichtHoechste[SI(k, j)] = sp.SichtZweithoechste[SI(k, j)] = 0;
        }
        const int n = AnzahlInHand(t, a, k);
        sp.SichtAnzahl[SI(k, a)] = n;
        sp.SichtBlank[SI(k, a)] = n == 0;
        sp.SichtTiefste[SI(k, a)] = NiedrigsteKarte(t, a, k);
        sp.SichtHoechste[SI(k, a)] = HoechsteKarte(t, a, k);
        sp.SichtZweithoechste[SI(k, a)] = ZweithoechsteKarte(t, a, k);
        int leer = 0;
        for (int j = 1; j <= 3; ++j)
            if (j != a && t.Spieler[j].Fehlfarbe[k]) {
                sp.SichtBlank[SI(k, j)] = true;
                ++leer;
            }
        int imSpiel = 8 - t.FarbInfo[k].Gespielt;
        if (KenntSkat(t, a)) imSpiel -= SkatkartenInFarbe(t, k);
        if (n == imSpiel || leer >= 2)
            for (int j = 1; j <= 3; ++j)
                if (j != a) sp.SichtBlank[SI(k, j)] = true;
    }
}

// ---- Null: Alleinspieler ---------------------------------------------------

int NullAbwerfen(Tisch& t, int sitz, bool sicherSetzen) {
    std::array<bool, 5> schwach{};
    int zahl = 0;
    for (int g = 1; g <= 4; ++g) {
        const int m = MaskeInHand(t, sitz, g);
        if (m == 0) continue;
        const int h = HoechsteKarte(t, sitz, g);
        if (t.NullRisiko[m].Risiko > 0.0f && AndereUnter(t, sitz, g, RangVon(t, sitz, h)) > 0) {
            schwach[static_cast<std::size_t>(g)] = true;
            ++zahl;
        }
    }
    int wahl = 0;
    if (zahl == 0) {
        if (sicherSetzen) t.NullSicher = true;
        for (int g = 1; g <= 4; ++g) {
            const int m = MaskeInHand(t, sitz, g);
            if (m != 0 && (wahl == 0 || m > MaskeInHand(t, sitz, wahl))) wahl = g;
        }
    } else if (zahl == 1) {
        for (int g = 1; g <= 4; ++g)
            if (schwach[static_cast<std::size_t>(g)]) wahl = g;
    } else {
        int best = -99;
        for (int g = 1; g <= 4; ++g) {
            if (!schwach[static_cast<std::size_t>(g)] || AnzahlInHand(t, sitz, g) >= 4) continue;
            const int r = RangVon(t, sitz, HoechsteKarte(t, sitz, g));
            const int w = AndereUnter(t, sitz, g, r) - EigeneUnter(t, sitz, g, r);
            if (wahl == 0 || w > best || (w == best && MaskeInHand(t, sitz, g) > MaskeInHand(t, sitz, wahl))) {
                wahl = g;
                best = w;
            }
        }
        if (wahl == 0)
            for (int g = 1; g <= 4; ++g) {
                if (!schwach[static_cast<std::size_t>(g)]) continue;
                const int n = AnzahlInHand(t, sitz, g);
                if (wahl == 0 || n < AnzahlInHand(t, sitz, wahl) ||
                    (n == AnzahlInHand(t, sitz, wahl) && MaskeInHand(t, sitz, g) > MaskeInHand(t, sitz, wahl)))
                    wahl = g;
            }
    }
    return wahl ? HoechsteKarte(t, sitz, wahl) : 0;
}

int NullBedienen(Tisch& t, int sitz, bool sicherSetzen) {
    const Stichlage l = StichlageErmitteln(t);
    if (AnzahlInHand(t, sitz, l.Farbe) > 0) {
        const int r = t.Karten[l.BesteKarte].Rang;
        if (int p = HoechsteUnter(t, sitz, r, l.Farbe)) {
            Spuren(t, sitz, "NullBedienen: unter der Stichkarte");
            return p;
        }
        Spuren(t, sitz, "NullBedienen: niedrigste darüber");
        return NiedrigsteUeber(t, sitz, r, l.Farbe);
    }
    Spuren(t, sitz, "NullAbwerfen");
    return NullAbwerfen(t, sitz, sicherSetzen);
}

int MaskeVon(const Tisch& t, int sitz, int g) { return MaskeInHand(t, sitz, g); }

// Die Ausspielliste des Null-Alleinspielers, in ihrer Reihenfolge; der Name
// steht in der Regelspur ("NullAusspielen <Name>"). Masken: Bit 1 die Sieben,
// 2 die Acht, 4 die Neun, 8 die Zehn, 16 der Bube, 32 die Dame, 64 der König,
// 128 das As.
//  1 AchtBlank: die blanke Acht fängt nur die Sieben; liegt die nicht im Skat, weg damit.
//  2 AchtAusAchtNeun: die Acht zuerst, dann deckt die Neun allein keine Lücke mehr auf.
//  3 SichereFarbe: eine Farbe ohne Risiko, die kürzeste, die niedrigste Karte.
//  4 NeunAusSiebenNeun: die Neun zieht die Acht, die Sieben bleibt als Schutz.
//  5 SiebenAusSiebenAchtNeunAs: die Sieben verkürzt die Farbe ohne Gefahr bis zum As.
//  6 ZehnAusSiebenNeunZehn: die Zehn früh, solange die Gegner darüber noch Karten halten.
//  7 SiebenAusSiebenAchtZehn: die Sieben zuerst, die Acht schützt danach die Zehn.
//  8 SiebenVorHohenKarten: 7-8 unter Bube und As (oder Dame, König, As): erst die Sieben.
//  9 NeunBlank: die blanke Neun, wenn nicht Sieben und Acht im Skat liegen.
// 10 SiebenAusZweiKarten: aus einem Doppel mit der Sieben die Sieben.
// 11 NeunBlankOhneSkatDarunter: die blanke Neun, wenn der Skat darunter nichts hält.
// 12 ZehnAusSiebenZehn: die Zehn, die Sieben bleibt für den Rückweg.
// 13 NeunAusKurzerFarbe: kürzer als fünf Karten mit Sieben und Neun: die Neun.
// 14 NeunAusFuenfKartenOhneSkat: ebenso bei fünf Karten, wenn der Skat die Farbe nicht hält.
// 15 FuenfKartenSiebenNeun: fünf Karten mit Sieben und Neun: die Sieben, wenn beide
//    Skatkarten dazugehören, sonst die Neun.
// 16 WenigsteGefahr: die Farbe, in der andere am wenigsten unter und am meisten über
//    der niedrigsten Karte halten; ihre niedrigste Karte.
int NullAusspielenAb(Tisch& t, int sitz, int abRegel, bool hand) {
    const bool skatZaehlt = !hand;
    auto mit = [&](int g, int bit) { return PlatzMitBit(t, sitz, g, bit); };
    if (abRegel <= 1)
        for (int g = 1; g <= 4; ++g)
            if (MaskeVon(t, sitz, g) == 2 && (hand || !SkatHatKarte(t, g, 1))) {
                Spuren(t, sitz, "NullAusspielen AchtBlank");
                return mit(g, 2);
            }
    if (abRegel <= 2)
        for (int g = 1; g <= 4; ++g)
            if (MaskeVon(t, sitz, g) == 6) {
                Spuren(t, sitz, "NullAusspielen AchtAusAchtNeun");
                return mit(g, 2);
            }
    {
        int w = 0, wn = 99;
        for (int g = 1; g <= 4; ++g) {
            const int m = MaskeVon(t, sitz, g);
            if (m == 0 || t.NullRisiko[m].Marke != 1) continue;
            const int n = AnzahlInHand(t, sitz, g) + (skatZaehlt ? SkatkartenInFarbe(t, g) : 0);
            if (n < wn) {
                w = g;
                wn = n;
            }
        }
        if (w) {
            Spuren(t, sitz, "NullAusspielen SichereFarbe");
            return NiedrigsteKarte(t, sitz, w);
        }
    }
    struct Muster {
        int maske;
        int bit;
        const char* name;
    };
    static constexpr std::array<Muster, 2> erst = {{{5, 4, "NullAusspielen NeunAusSiebenNeun"},
                                                   {135, 1, "NullAusspielen SiebenAusSiebenAchtNeunAs"}}};
    for (const Muster& mu : erst)
        for (int g = 1; g <= 4; ++g)
            if (MaskeVon(t, sitz, g) == mu.maske) {
                Spuren(t, sitz, mu.name);
                return mit(g, mu.bit);
            }
    for (int g = 1; g <= 4; ++g)
        if (MaskeVon(t, sitz, g) == 13) {
            Spuren(t, sitz, "NullAusspielen ZehnAusSiebenNeunZehn");
            return mit(g, 8);
        }
    {
        int w = 0;
        for (int g = 1; g <= 4; ++g)
            if ((MaskeVon(t, sitz, g) & 11) == 11) w = g;
        if (w) {
            Spuren(t, sitz, "NullAusspielen SiebenAusSiebenAchtZehn");
            return mit(w, 1);
        }
    }
    for (int maske : {147, 227})
        for (int g = 1; g <= 4; ++g)
            if (MaskeVon(t, sitz, g) == maske) {
                Spuren(t, sitz, "NullAusspielen SiebenVorHohenKarten");
                return mit(g, 1);
            }
    for (int g = 1; g <= 4; ++g)
        if (MaskeVon(t, sitz, g) == 4 && !(SkatHatKarte(t, g, 1) && SkatHatKarte(t, g, 2))) {
            Spuren(t, sitz, "NullAusspielen NeunBlank");
            return mit(g, 4);
        }
    for (int g = 1; g <= 4; ++g)
        if (AnzahlInHand(t, sitz, g) == 2 && (MaskeVon(t, sitz, g) & 1)) {
            Spuren(t, sitz, "NullAusspielen SiebenAusZweiKarten");
            return mit(g, 1);
        }
    for (int g = 1; g <= 4; ++g)
        if (MaskeVon(t, sitz, g) == 4 && SkatUnter(t, g, 3) == 0) {
            Spuren(t, sitz, "NullAusspielen NeunBlankOhneSkatDarunter");
            return mit(g, 4);
        }
    for (int g = 1; g <= 4; ++g)
        if (MaskeVon(t, sitz, g) == 9) {
            Spuren(t, sitz, "NullAusspielen ZehnAusSiebenZehn");
            return mit(g, 8);
        }
    {
        int w = 0;
        for (int g = 1; g <= 4; ++g)
            if (AnzahlInHand(t, sitz, g) < 5 && (MaskeVon(t, sitz, g) & 5) == 5) w = g;
        if (w) {
            Spuren(t, sitz, "NullAusspielen NeunAusKurzerFarbe");
            return mit(w, 4);
        }
    }
    for (int g = 1; g <= 4; ++g)
        if (AnzahlInHand(t, sitz, g) == 5 && (MaskeVon(t, sitz, g) & 5) == 5 && SkatkartenInFarbe(t, g) == 0) {
            Spuren(t, sitz, "NullAusspielen NeunAusFuenfKartenOhneSkat");
            return mit(g, 4);
        }
    for (int g = 1; g <= 4; ++g)
        if (AnzahlInHand(t, sitz, g) == 5 && (MaskeVon(t, sitz, g) & 5) == 5) {
            Spuren(t, sitz, "NullAusspielen FuenfKartenSiebenNeun");
            return mit(g, SkatkartenInFarbe(t, g) == 2 ? 1 : 4);
        }
    {
        int w = 0, best = 0, wn = 0;
        for (int g = 1; g <= 4; ++g) {
            if (AnzahlInHand(t, sitz, g) == 0) continue;
            const int r = RangVon(t, sitz, NiedrigsteKarte(t, sitz, g));
            const int wert = AndereUnter(t, sitz, g, r) - AndereUeber(t, sitz, g, r);
            const int n = AnzahlInHand(t, sitz, g) + (skatZaehlt ? SkatkartenInFarbe(t, g) : 0);
            if (w == 0 || wert < best || (wert == best && n < wn)) {
                w = g;
                best = wert;
                wn = n;
            }
        }
        if (w) {
            Spuren(t, sitz, "NullAusspielen WenigsteGefahr");
            return NiedrigsteKarte(t, sitz, w);
        }
    }
    for (int g = 1; g <= 4; ++g)
        if (int p = NiedrigsteKarte(t, sitz, g)) return p;
    return 0;
}

int NullAusspielen(Tisch& t, int sitz) { return NullAusspielenAb(t, sitz, 1, t.Spiel.Hand); }

int NullOuvertAusspielen(Tisch& t, int sitz) {
    const bool hand = t.Spiel.Hand;
    int p = 0;
    for (int g = 1; g <= 4; ++g) {
        const int m = MaskeVon(t, sitz, g);
        if (m == 8 && SkatUnter(t, g, 3) == 1) p = PlatzMitBit(t, sitz, g, 8);
        if (m == 4 && (SkatUnter(t, g, 3) == 0 || hand)) p = PlatzMitBit(t, sitz, g, 4);
        if (m == 8 && (SkatUnter(t, g, 4) == 2 || hand)) p = PlatzMitBit(t, sitz, g, 8);
        if (m == 4 && (SkatUnter(t, g, 3) < 2 || hand)) p = PlatzMitBit(t, sitz, g, 4);
    }
    if (p) {
        Spuren(t, sitz, "NullOuvertAusspielen: Einzelkarte");
        return p;
    }
    return NullAusspielenAb(t, sitz, 1, hand);
}

// ---- Null: Gegenspieler ----------------------------------------------------

int NullGegnerAbwerfen(Tisch& t, int sitz) {
    const int d = Alleinspieler(t);
    const int p = PartnerVon(t, sitz);
    int w = 0;
    for (int g = 1; g <= 4; ++g) {
        const int n = AnzahlInHand(t, sitz, g);
        if (n == 0 || t.Spieler[sitz].Fehlfarbe[g]) continue;
        if (AndereKarten(t, sitz, g) <= 1) continue;
        if (AndereUnter(t, sitz, g, RangVon(t, sitz, NiedrigsteKarte(t, sitz, g))) <= 1) continue;
        if ((d && t.Spieler[d].Fehlfarbe[g]) || (p && t.Spieler[p].Fehlfarbe[g])) continue;
        if (w == 0 || n < AnzahlInHand(t, sitz, w) ||
            (n == AnzahlInHand(t, sitz, w) && MaskeVon(t, sitz, g) > MaskeVon(t, sitz, w)))
            w = g;
    }
    if (w) {
        Spuren(t, sitz, "NullGegnerAbwerfen: kurze Farbe");
        return HoechsteKarte(t, sitz, w);
    }
    int best = 0, bestRang = 0;
    for (int g = 1; g <= 4; ++g) {
        const int h = HoechsteKarte(t, sitz, g);
        if (h && RangVon(t, sitz, h) > bestRang) {
            best = h;
            bestRang = RangVon(t, sitz, h);
        }
    }
    Spuren(t, sitz, "NullGegnerAbwerfen: höchste Karte");
    return best;
}

// Die Ausspielliste des Gegenspielers im Null, in ihrer Reihenfolge; der Name
// steht in der Regelspur ("NullGegnerAusspielen <Name>").
//  PartnerFreiLangeFarbe: der Partner ist frei, der Alleinspieler nicht, mehr als zwei
//    Karten draußen und keine unter der eigenen niedrigsten: der Partner wirft ab.
//  PartnerFreiFarbe: dasselbe mit mindestens einer Karte draußen.
//  EinzelkarteErsterStich: erster Stich, eine Einzelkarte (hinter dem Alleinspieler die
//    niedrigste, vor ihm die höchste), damit man früh frei wird.
//  KurzeFarbeErsterStich: erster Stich, die kürzeste Farbe: die Acht, sonst hoch.
//  FarbeNachspielen: die Farbe, die die eigene Partei zuerst gespielt hat, noch einmal.
//  PartnerFreiMeisteKarten: die Farbe, in der der Partner frei ist, mit den meisten Karten draußen.
//  MeisteKartenNachAusspielDesAlleinspielers: kam der Alleinspieler zuerst heraus, die Farbe mit den
//    meisten Karten draußen, aus der Sieben mit der nächsten Karte darüber.
//  MeisteKartenKeinerFrei: die Farbe, in der niemand frei ist, mit den meisten Karten draußen.
//  MeisteKartenDarueber: die Farbe mit den meisten fremden Karten über der eigenen niedrigsten.
//  NiedrigsteKarte: die niedrigste Karte überhaupt.
int NullGegnerAusspielen(Tisch& t, int sitz) {
    const int d = Alleinspieler(t);
    const int p = PartnerVon(t, sitz);
    const SpielerDaten& S = t.Spieler[sitz];
    const int nr = std::clamp(t.Spiel.Stich, 1, 10);
    auto leerS = [&](int g) { return S.Fehlfarbe[g]; };
    auto leerD = [&](int g) { return d != 0 && t.Spieler[d].Fehlfarbe[g]; };
    auto leerP = [&](int g) { return p != 0 && t.Spieler[p].Fehlfarbe[g]; };
    auto tief = [&](int g) { return RangVon(t, sitz, NiedrigsteKarte(t, sitz, g)); };
    for (int mindest : {3, 1}) {
        for (int g = 1; g <= 4; ++g) {
            if (AnzahlInHand(t, sitz, g) == 0 || leerS(g) || leerD(g) || !leerP(g)) continue;
            if (AndereKarten(t, sitz, g) < mindest) continue;
            if (AndereUnter(t, sitz, g, tief(g)) > 0) continue;
            Spuren(t, sitz, mindest == 3 ? "NullGegnerAusspielen PartnerFreiLangeFarbe" : "NullGegnerAusspielen PartnerFreiFarbe");
            return NiedrigsteKarte(t, sitz, g);
        }
    }
    const int positionD = d ? t.Spieler[d].Position : 0;
    if (nr == 1) {
        int w = 0;
        for (int g = 4; g >= 1; --g) {
            if (AnzahlInHand(t, sitz, g) != 1) continue;
            const int r = tief(g);
            if (w == 0 || (positionD == 3 ? r < tief(w) : r > tief(w))) w = g;
        }
        if (w && (positionD == 2 || positionD == 3)) {
            Spuren(t, sitz, "NullGegnerAusspielen EinzelkarteErsterStich");
            return NiedrigsteKarte(t, sitz, w);
        }
        w = 0;
        for (int g = 1; g <= 4; ++g) {
            const int n = AnzahlInHand(t, sitz, g);
            if (n == 0 || n >= 4) continue;
            if (w == 0 || n < AnzahlInHand(t, sitz, w) ||
                (n == AnzahlInHand(t, sitz, w) && (MaskeVon(t, sitz, g) & 2) && !(MaskeVon(t, sitz, w) & 2)))
                w = g;
        }
        if (w) {
            Spuren(t, sitz, "NullGegnerAusspielen KurzeFarbeErsterStich");
            if (int acht = PlatzMitBit(t, sitz, w, 2)) return acht;
            return AnzahlInHand(t, sitz, w) < 3 ? HoechsteKarte(t, sitz, w) : ZweithoechsteKarte(t, sitz, w);
        }
    }
    if (nr >= 2) {
        auto stichFarbe = [&](int i) {
            const int k = t.Stiche[i].Karten[1];
            return k >= 1 && k <= 32 ? t.Karten[k].Farbe : 0;
        };
        auto unserer = [&](int i) { return t.Stiche[i].Ausspieler == sitz || t.Stiche[i].Ausspieler == p; };
        int g = 0;
        if (unserer(1)) g = stichFarbe(1);
        else if (nr >= 3 && unserer(2)) g = stichFarbe(2);
        if (g >= 1 && g <= 4 && !leerS(g) && !leerD(g) && AnzahlInHand(t, sitz, g) > 0) {
            Spuren(t, sitz, "NullGegnerAusspielen FarbeNachspielen");
            return NiedrigsteKarte(t, sitz, g);
        }
    }
    auto meiste = [&](auto passt, bool mitSkat) {
        int w = 0, wn = -1;
        for (int g = 1; g <= 4; ++g) {
            if (AnzahlInHand(t, sitz, g) == 0 || !passt(g)) continue;
            const int n = AndereKarten(t, sitz, g) + (mitSkat ? SkatkartenInFarbe(t, g) : 0);
            if (n > wn) {
                w = g;
                wn = n;
            }
        }
        return w;
    };
    if (int g = meiste([&](int f) { return !leerS(f) && !leerD(f) && leerP(f); }, false)) {
        Spuren(t, sitz, "NullGegnerAusspielen PartnerFreiMeisteKarten");
        return NiedrigsteKarte(t, sitz, g);
    }
    auto keinerLeer = [&](int f) { return !leerS(f) && !leerD(f) && !leerP(f); };
    if (d != 0 && t.Stiche[1].Ausspieler == d) {
        if (int g = meiste(keinerLeer, GegenComputer(t))) {
            Spuren(t, sitz, "NullGegnerAusspielen MeisteKartenNachAusspielDesAlleinspielers");
            if (AndereKarten(t, sitz, g) > 1 && PlatzMitBit(t, sitz, g, 1)) {
                if (int q = NiedrigsteUeber(t, sitz, 1, g)) return q;
            }
            return NiedrigsteKarte(t, sitz, g);
        }
    }
    if (int g = meiste(keinerLeer, false)) {
        Spuren(t, sitz, "NullGegnerAusspielen MeisteKartenKeinerFrei");
        return NiedrigsteKarte(t, sitz, g);
    }
    {
        int w = 0, wn = -1;
        for (int g = 1; g <= 4; ++g) {
            if (AnzahlInHand(t, sitz, g) == 0 || leerS(g) || leerD(g)) continue;
            const int n = AndereUeber(t, sitz, g, tief(g));
            if (n > wn) {
                w = g;
                wn = n;
            }
        }
        if (w) {
            Spuren(t, sitz, "NullGegnerAusspielen MeisteKartenDarueber");
            return NiedrigsteKarte(t, sitz, w);
        }
    }
    int w = 0;
    for (int g = 1; g <= 4; ++g)
        if (AnzahlInHand(t, sitz, g) > 0 && (w == 0 || tief(g) < tief(w))) w = g;
    Spuren(t, sitz, "NullGegnerAusspielen NiedrigsteKarte");
    return w ? NiedrigsteKarte(t, sitz, w) : 0;
}

int NullGegnerZweiter(Tisch& t, int sitz) {
    const Stichlage l = StichlageErmitteln(t);
    const int g = l.Farbe;
    if (AnzahlInHand(t, sitz, g) == 0) return NullGegnerAbwerfen(t, sitz);
    const int d = Alleinspieler(t);
    const int r = t.Karten[l.BesteKarte].Rang;
    const int ausspieler = t.Stiche[l.Nr].Ausspieler;
    if (l.Nr == 1 && ausspieler == d) {
        Spuren(t, sitz, "NullGegnerZweiter: erster Stich");
        if (int p = HoechsteUnter(t, sitz, r, g)) return p;
        return HoechsteKarte(t, sitz, g);
    }
    if (ausspieler == d) return 0;
    const int ueber = NiedrigsteUeber(t, sitz, r, g);
    if (ueber) {
        const int ru = RangVon(t, sitz, ueber);
        int zwischen = AndereKarten(t, sitz, g, r, ru);
        if (GegenComputer(t))
            for (int k = 1; k <= 32; ++k)
                if (t.Karten[k].Besitzer == ImSkat && t.Karten[k].Farbe == g && t.Karten[k].Rang > r &&
                    t.Karten[k].Rang < ru)
                    ++zwischen;
        if (zwischen == 0) {
            Spuren(t, sitz, "NullGegnerZweiter: knapp darüber");
            return ueber;
        }
    }
    Spuren(t, sitz, "NullGegnerZweiter: darunter");
    if (int p = HoechsteUnter(t, sitz, r, g)) return p;
    return ueber;
}

int NullGegnerDritter(Tisch& t, int sitz) {
    const Stichlage l = StichlageErmitteln(t);
    const int g = l.Farbe;
    if (AnzahlInHand(t, sitz, g) == 0) return NullGegnerAbwerfen(t, sitz);
    const int d = Alleinspieler(t);
    if (l.Fuehrt == d) {
        const int lo = NiedrigsteKarte(t, sitz, g);
        Spuren(t, sitz, "NullGegnerDritter: Alleinspieler vorn");
        if (RangVon(t, sitz, lo) < t.Karten[l.BesteKarte].Rang) return lo;
        return HoechsteKarte(t, sitz, g);
    }
    Spuren(t, sitz, "NullGegnerDritter: Partner vorn");
    return HoechsteKarte(t, sitz, g);
}

// ---- Null ouvert: Gegenspieler ---------------------------------------------

// Schwächen des offenen Null-Alleinspielers aus der Sicht des Gegenspielers s.
// Für jede unsichere Farbe des Alleinspielers und jede seiner Karten ab der
// Acht: hält ein Gegenspieler (der Partner mit den Skatkarten) mehr Karten
// darunter als der Alleinspieler, ist die Farbe schwach; ebenso, wenn ihm nur
// eine Karte darunter fehlt und er die überzähligen höheren Karten der Farbe
// auf Farben abwerfen kann, in denen er selbst frei ist.
void SchwaecheSuchen(Tisch& t, int s) {
    SpielerDaten& sp = t.Spieler[s];
    sp.SchwacheFarbe.fuellen(false);
    const int d = Alleinspieler(t);
    const int p = PartnerVon(t, s);
    if (d == 0) return;
    // Die Karten des laufenden Stichs zählen für die Rechnung mit.
    const Stichlage l = StichlageErmitteln(t);
    std::array<int, 3> zurueck{};
    int nz = 0;
    for (int i = 1; i < l.Position; ++i) {
        const int k = t.Stiche[l.Nr].Karten[i];
        if (k >= 1 && k <= 32 && t.Karten[k].Zustand == ZustandImStich) {
            t.Karten[k].Zustand = ZustandHand;
            zurueck[static_cast<std::size_t>(nz++)] = k;
        }
    }
    auto unter = [&](int sitz, int g, int rang) {
        int n = EigeneUnter(t, sitz, g, rang);
        if (sitz == p && !(g <= 4 && sp.SkatOhne[g])) n += SkatUnter(t, g, rang);
        return n;
    };
    for (int g = 1; g <= 4; ++g) {
        const int m = MaskeInHand(t, d, g);
        if (m == 0 || !(t.NullRisiko[m].Risiko > 0.0f)) continue;
        int gezaehlt = 0;
        for (int r = 2; r <= 8 && gezaehlt < 5 && !sp.SchwacheFarbe[g]; ++r) {
            if (!KarteMitRang(t, d, r, g)) continue;
            ++gezaehlt;
            const int eigene = EigeneUnter(t, d, g, r);
            for (int v : {s, p}) {
                if (v == 0) continue;
                const int u = unter(v, g, r);
                if (u > eigene) sp.SchwacheFarbe[g] = true;
                else if (u == eigene && u > 0) {
                    // Höhere Karten, die der Verteidiger vorher loswerden muss,
                    // gegen die Farben, in denen er frei ist und die der
                    // Alleinspieler hält.
                    int muss = 0;
                    for (int k = 1; k <= 32; ++k)
                        if (InHand(t, v, k) && t.Karten[k].Farbe == g && t.Karten[k].Rang > r) ++muss;
                    int chancen = 0;
                    for (int f = 1; f <= 4; ++f)
                        if (f != g && AnzahlInHand(t, v, f) == 0) chancen += AnzahlInHand(t, d, f);
                    if (muss <= chancen && muss <= 1) sp.SchwacheFarbe[g] = true;
                }
            }
        }
    }
    for (int i = 0; i < nz; ++i) t.Karten[zurueck[static_cast<std::size_t>(i)]].Zustand = ZustandImStich;
    // Folgt s und hat der Alleinspieler in der angespielten Farbe schon unter
    // der führenden Karte bedient, ist dieser Stich für die Farbe verloren.
    if (l.Position > 1 && l.Farbe >= 1 && l.Farbe <= 4 && l.Fuehrt != d) {
        for (int i = 1; i < l.Position; ++i) {
            const int k = t.Stiche[l.Nr].Karten[i];
            if (k >= 1 && k <= 32 && t.Karten[k].Besitzer == d) sp.SchwacheFarbe[l.Farbe] = false;
        }
    }
}

// Die Ausspielliste des Gegenspielers gegen den offenen Null; der Name steht in
// der Regelspur ("NullOuvertGegner <Name>").
//  UnterDemAlleinspielerMitPartner: unter der niedrigsten Karte des Alleinspielers
//    bleiben, wo der Partner ebenfalls darunter bleibt oder frei ist.
//  PartnerKurzHoechste / PartnerKurzZweithoechste: der Partner ist kürzer als s und
//    der Alleinspieler; s übernimmt den Stich und kommt wieder heraus.
//  SchwacheFarbeUnterlaufen: in einer schwachen Farbe die höchste Karte unter dem Alleinspieler.
//  SchwacheFarbe: in einer schwachen Farbe die niedrigste, damit der Partner drunter bleibt.
//  PartnerAnsSpiel: der Partner hat die Fangkarten; eine Farbe, die er übernimmt.
//  PartnerWirftAb: eine Farbe, in der der Partner frei ist und abwerfen kann.
//  LaengsteFarbeDesAlleinspielers: die Farbe, in der der Alleinspieler am meisten hält.
//  NiedrigsteKarte: die niedrigste Karte überhaupt.
int NullOuvertGegnerAusspielen(Tisch& t, int s) {
    const int d = Alleinspieler(t);
    const int p = PartnerVon(t, s);
    const SpielerDaten& sp = t.Spieler[s];
    auto anz = [&](int k, int j) { return sp.SichtAnzahl[SI(k, j)]; };
    auto tiefRang = [&](int j, int k) { return RangVon(t, j, NiedrigsteKarte(t, j, k)); };
    auto hochRang = [&](int j, int k) { return RangVon(t, j, HoechsteKarte(t, j, k)); };
    if (d == 0) return 0;
    // 1.
    for (int g = 1; g <= 4; ++g) {
        if (AnzahlInHand(t, d, g) == 0) continue;
        const int dl = tiefRang(d, g);
        if (EigeneUnter(t, s, g, dl) == 0) continue;
        const int pu = p ? EigeneUnter(t, p, g, dl) + (sp.SkatOhne[g] ? 0 : SkatUnter(t, g, dl)) : 0;
        const bool pOk = pu > 0 || (p && anz(g, p) == 0);
        if (!pOk) continue;
        const int offen = 2 - sp.SkatGefunden;
        if (sp.SkatGefunden == 2 || pu > offen || (p && EigeneDarueber(t, p, g, hochRang(d, g)) == 0)) {
            Spuren(t, s, "NullOuvertGegner UnterDemAlleinspielerMitPartner");
            return HoechsteUnter(t, s, dl, g);
        }
    }
    // 2. und 3.
    for (int regel = 2; regel <= 3; ++regel) {
        int w = 0;
        for (int g = 1; g <= 4; ++g) {
            if (AnzahlInHand(t, d, g) == 0 || AnzahlInHand(t, s, g) == 0) continue;
            const int dl = tiefRang(d, g);
            if (EigeneUnter(t, s, g, dl) == 0) continue;
            const int np = p ? anz(g, p) : 0;
            const int ueberP = np > 0 && p ? EigeneDarueber(t, s, g, hochRang(p, g)) : AnzahlInHand(t, s, g);
            if (regel == 2 && np < AnzahlInHand(t, s, g) && np < AnzahlInHand(t, d, g) && ueberP >= np) w = g;
            if (regel == 3 && np > 1 && np < AnzahlInHand(t, s, g) && np < AnzahlInHand(t, d, g) && ueberP > np)
                w = g;
        }
        if (w) {
            Spuren(t, s, regel == 2 ? "NullOuvertGegner PartnerKurzHoechste" : "NullOuvertGegner PartnerKurzZweithoechste");
            return regel == 2 ? HoechsteKarte(t, s, w) : ZweithoechsteKarte(t, s, w);
        }
    }
    // 4. Schwache Farbe, in der s unter der niedrigsten Karte des
    //    Alleinspielers bleibt: die höchste solche Karte.
    for (int g = 1; g <= 4; ++g) {
        if (!sp.SchwacheFarbe[g] || AnzahlInHand(t, d, g) == 0) continue;
        if (int q = HoechsteUnter(t, s, tiefRang(d, g), g)) {
            Spuren(t, s, "NullOuvertGegner SchwacheFarbeUnterlaufen");
            return q;
        }
    }
    // 5. Schwache Farbe: die niedrigste Karte, damit der Partner drunter bleibt.
    for (int g = 1; g <= 4; ++g)
        if (sp.SchwacheFarbe[g] && AnzahlInHand(t, s, g) > 0 && AnzahlInHand(t, d, g) > 0) {
            Spuren(t, s, "NullOuvertGegner SchwacheFarbe");
            return NiedrigsteKarte(t, s, g);
        }
    // 6a. Hält der Partner in einer schwachen Farbe mehr Karten unter der
    //     niedrigsten des Alleinspielers als s, muss der Partner ans Spiel:
    //     eine Farbe, in der er über allem liegt, was der Alleinspieler und s
    //     dort haben; s spielt seine niedrigste Karte darin.
    if (p) {
        bool partnerFaengt = false;
        for (int g = 1; g <= 4; ++g) {
            if (!sp.SchwacheFarbe[g] || AnzahlInHand(t, d, g) == 0) continue;
            const int dl = tiefRang(d, g);
            if (EigeneUnter(t, p, g, dl) > EigeneUnter(t, s, g, dl)) partnerFaengt = true;
        }
        if (partnerFaengt)
            for (int g = 1; g <= 4; ++g) {
                if (sp.SchwacheFarbe[g] || AnzahlInHand(t, s, g) == 0 || AnzahlInHand(t, p, g) == 0) continue;
                const int oben = std::max(AnzahlInHand(t, d, g) ? hochRang(d, g) : 0, tiefRang(s, g));
                if (EigeneDarueber(t, p, g, oben) > 0) {
                    Spuren(t, s, "NullOuvertGegner PartnerAnsSpiel");
                    return NiedrigsteKarte(t, s, g);
                }
            }
    }
    // 6. Eine Farbe, in der der Partner frei ist, der Alleinspieler nicht:
    //    der Partner kann dabei hohe Karten loswerden.
    for (int g = 1; g <= 4; ++g)
        if (p && anz(g, p) == 0 && AnzahlInHand(t, d, g) > 0 && AnzahlInHand(t, s, g) > 0) {
            Spuren(t, s, "NullOuvertGegner PartnerWirftAb");
            return NiedrigsteKarte(t, s, g);
        }
    if (!NullFangbar(t, s)) t.Spiel.NullOuvertGeschenkt = true;
    // Danach: die Farbe, in der der Alleinspieler am meisten Karten hält.
    {
        int w = 0;
        for (int g = 1; g <= 4; ++g)
            if (AnzahlInHand(t, s, g) > 0 && (w == 0 || AnzahlInHand(t, d, g) > AnzahlInHand(t, d, w))) w = g;
        if (w && AnzahlInHand(t, d, w) > 0) {
            Spuren(t, s, "NullOuvertGegner LaengsteFarbeDesAlleinspielers");
            return NiedrigsteKarte(t, s, w);
        }
    }
    int w = 0;
    for (int g = 1; g <= 4; ++g)
        if (AnzahlInHand(t, s, g) > 0 && (w == 0 || tiefRang(s, g) < tiefRang(s, w))) w = g;
    Spuren(t, s, "NullOuvertGegner NiedrigsteKarte");
    return w ? NiedrigsteKarte(t, s, w) : 0;
}

// Zweite und dritte Hand gegen den offenen Null: unter der Karte des
// Alleinspielers bleiben, wo es geht; liegt der Partner vorn, die höchste
// Karte los werden.
int NullOuvertGegnerFolgen(Tisch& t, int s) {
    const Stichlage l = StichlageErmitteln(t);
    const int g = l.Farbe;
    const int d = Alleinspieler(t);
    if (AnzahlInHand(t, s, g) == 0) return NullGegnerAbwerfen(t, s);
    bool dGespielt = false;
    for (int i = 1; i < l.Position; ++i) {
        const int k = t.Stiche[l.Nr].Karten[i];
        if (k >= 1 && k <= 32 && t.Karten[k].Besitzer == d) dGespielt = true;
    }
    if (dGespielt) {
        if (l.Fuehrt == d) {
            Spuren(t, s, "NullOuvertGegnerFolgen: unter dem Alleinspieler");
            if (int q = HoechsteUnter(t, s, t.Karten[l.BesteKarte].Rang, g)) return q;
            return NiedrigsteKarte(t, s, g);
        }
        Spuren(t, s, "NullOuvertGegnerFolgen: Partner vorn");
        return HoechsteKarte(t, s, g);
    }
    // Der Alleinspieler kommt noch: möglichst unter seiner niedrigsten Karte
    // bleiben, damit er drüber muss.
    const int dl = RangVon(t, d, NiedrigsteKarte(t, d, g));
    Spuren(t, s, "NullOuvertGegnerFolgen: vor dem Alleinspieler");
    if (dl != 0) {
        if (int q = HoechsteUnter(t, s, std::min(dl, t.Karten[l.BesteKarte].Rang > dl ? 99 : dl), g)) {
            if (l.Fuehrt != d && RangVon(t, s, q) < t.Karten[l.BesteKarte].Rang) return q;
            return q;
        }
    }
    return NiedrigsteKarte(t, s, g);
}

// ---- Offene Farbspiele und Grand ouvert -----------------------------------

void OffenSchwaecheSuchen(Tisch& t, int s) {
    SpielerDaten& sp = t.Spieler[s];
    const int d = Alleinspieler(t);
    if (t.Spiel.Stich != 1 || d == 0) return;
    sp.SchwacheFarbe.fuellen(false);
    sp.Schlagbar.fuellen(false);
    for (int g = 1; g <= 4; ++g) {
        const int m = MaskeInHand(t, d, g);
        if (m == 0) continue;
        const int ms = MaskeInHand(t, s, g);
        if (!(m & 64)) {
            if ((m & 63) != 63) {
                sp.SchwacheFarbe[g] = true;
                sp.Schlagbar[g] = ms > 16 || (ms == 16 && m < 16);
            }
            continue;
        }
        // Mit dem As: die Farbe steht, wenn die Karten des Alleinspielers von
        // oben her die der Gegenspieler überdecken; sonst ist sie schwach und
        // schlagbar, wenn s eine Karte hält, die nicht nur die blanke Zehn ist
        // und über der zweiten Karte des Alleinspielers liegt.
        if (!FarbeSteht(t, d, g)) {
            sp.SchwacheFarbe[g] = true;
            const int zweite = ZweithoechsteKarte(t, d, g);
            const int zr = zweite ? RangVon(t, d, zweite) : 0;
            sp.Schlagbar[g] = ms != 0 && ms != 32 && EigeneDarueber(t, s, g, zr) > 0;
        }
    }
}

// Die Ausspielliste des Gegenspielers gegen das offene Farbspiel und den offenen
// Grand; der Name steht in der Regelspur ("OffenAusspielen <Name>").
//  UeberDemAlleinspieler: eine Karte über allem, was der Alleinspieler in der Farbe hält.
//  TrumpfZiehen (nur Grand): der Partner hat Trumpf genug oder der Kreuz-Bube ist oben.
//  PartnerLiegtDrueber: der Partner hält mehr als zwei Karten über dem Alleinspieler.
//  FehlfarbeGegenWenigTrumpf: der Alleinspieler hat wenig Trumpf und ist in der Farbe frei.
//  FehlfarbeDesPartners: der Partner ist frei und kann stechen.
//  PartnerZweiDrueber / PartnerEineDrueber: der Partner schlägt den Alleinspieler in der Farbe.
//  PartnerUndSkatEineKarte / PartnerUndSkatZweiKarten: der Partner wird bald frei und sticht.
//  FehlfarbeDesAlleinspielers: der Alleinspieler hat höchstens zwei Trümpfe und ist frei.
//  FreieFarbeNachTrumpflage: ohne Trumpf die längste, sonst die kürzeste nicht schwache Farbe.
//  NiedrigsteKarte: die niedrigste Karte, ohne Beifarbe der niedrigste Trumpf.
int OffenAusspielen(Tisch& t, int s, bool mitSchritt2) {
    const int d = Alleinspieler(t);
    const int p = PartnerVon(t, s);
    auto hat = [&](int j, int g) { return j ? AnzahlInHand(t, j, g) : 0; };
    auto hochRang = [&](int j, int g) { return RangVon(t, j, HoechsteKarte(t, j, g)); };
    const SpielerDaten& sp = t.Spieler[s];
    for (int g = 5; g >= 1; --g)
        if (hat(d, g) && hat(s, g) && EigeneDarueber(t, s, g, hochRang(d, g)) > 0) {
            Spuren(t, s, "OffenAusspielen UeberDemAlleinspieler");
            return HoechsteKarte(t, s, g);
        }
    if (mitSchritt2 && hat(d, Trumpf) && hat(s, Trumpf)) {
        const bool kreuzOben = HoechsterRangDraussen(t, s, Trumpf) == t.Karten[KreuzBube].Rang &&
                               t.Karten[KreuzBube].Zustand == ZustandHand;
        if (hat(p, Trumpf) >= 2 || (hat(p, Trumpf) == 1 && InHand(t, p, KreuzBube)) || kreuzOben) {
            Spuren(t, s, "OffenAusspielen TrumpfZiehen");
            return HoechsteKarte(t, s, Trumpf);
        }
    }
    for (int g = 4; g >= 1; --g)
        if (hat(s, g) && hat(d, g) && p && EigeneDarueber(t, p, g, hochRang(d, g)) > 2) {
            Spuren(t, s, "OffenAusspielen PartnerLiegtDrueber");
            return NiedrigsteKarte(t, s, g);
        }
    if (hat(d, Trumpf) < 3 && hat(s, Trumpf) > 1)
        for (int g = 4; g >= 1; --g)
            if (!hat(d, g) && hat(s, g)) {
                Spuren(t, s, "OffenAusspielen FehlfarbeGegenWenigTrumpf");
                return NiedrigsteKarte(t, s, g);
            }
    if (hat(p, Trumpf))
        for (int g = 4; g >= 1; --g)
            if (p && !hat(p, g) && hat(s, g) && !sp.SchwacheFarbe[g]) {
                Spuren(t, s, "OffenAusspielen FehlfarbeDesPartners");
                return NiedrigsteKarte(t, s, g);
            }
    for (int mindest : {2, 1})
        for (int g = 4; g >= 1; --g)
            if (hat(s, g) && !sp.SchwacheFarbe[g] && p && hat(d, g) && EigeneDarueber(t, p, g, hochRang(d, g)) >= mindest) {
                Spuren(t, s, mindest == 2 ? "OffenAusspielen PartnerZweiDrueber" : "OffenAusspielen PartnerEineDrueber");
                return NiedrigsteKarte(t, s, g);
            }
    if (hat(p, Trumpf))
        for (int genau : {1, 2})
            for (int g = 4; g >= 1; --g)
                if (hat(s, g) && !sp.SchwacheFarbe[g] && hat(p, g) + SkatkartenInFarbe(t, g) == genau) {
                    Spuren(t, s, genau == 1 ? "OffenAusspielen PartnerUndSkatEineKarte" : "OffenAusspielen PartnerUndSkatZweiKarten");
                    return NiedrigsteKarte(t, s, g);
                }
    if (hat(d, Trumpf) <= 2)
        for (int g = 4; g >= 1; --g)
            if (!hat(d, g) && hat(s, g)) {
                Spuren(t, s, "OffenAusspielen FehlfarbeDesAlleinspielers");
                return NiedrigsteKarte(t, s, g);
            }
    {
        int w = 0;
        const bool ohneTrumpf = !hat(s, Trumpf);
        for (int g = 4; g >= 1; --g) {
            if (!hat(s, g) || sp.SchwacheFarbe[g]) continue;
            if (w == 0 || (ohneTrumpf ? hat(s, g) > hat(s, w) : hat(s, g) < hat(s, w))) w = g;
        }
        if (w) {
            Spuren(t, s, "OffenAusspielen FreieFarbeNachTrumpflage");
            return NiedrigsteKarte(t, s, w);
        }
    }
    int w = 0;
    for (int g = 1; g <= 4; ++g)
        if (hat(s, g) && (w == 0 || RangVon(t, s, NiedrigsteKarte(t, s, g)) < RangVon(t, s, NiedrigsteKarte(t, s, w))))
            w = g;
    Spuren(t, s, "OffenAusspielen NiedrigsteKarte");
    if (w) return NiedrigsteKarte(t, s, w);
    return NiedrigsteKarte(t, s, Trumpf);
}

int OffenFuehren(Tisch& t, int s) {
    if (int p = HoechsteKarte(t, s, Trumpf)) {
        Spuren(t, s, "OffenFuehren: Trumpf");
        return p;
    }
    for (int g = 4; g >= 1; --g) {
        const int h = HoechsteKarte(t, s, g);
        if (h && HoehereBeiAnderen(t, s, g, RangVon(t, s, h)) == 0) {
            Spuren(t, s, "OffenFuehren: stehende Karte");
            return h;
        }
    }
    for (int g = 4; g >= 1; --g)
        if (int h = HoechsteKarte(t, s, g)) {
            Spuren(t, s, "OffenFuehren: höchste Karte");
            return h;
        }
    return 0;
}

int OffenBedienen(Tisch& t, int s) {
    const Stichlage l = StichlageErmitteln(t);
    const int g = l.Farbe;
    if (AnzahlInHand(t, s, g) > 0) {
        if (l.Position == 3 && !l.Gestochen)
            if (int p = NiedrigsteUeber(t, s, t.Karten[l.BesteKarte].Rang, g)) {
                Spuren(t, s, "OffenBedienen: knapp darüber");
                return p;
            }
        Spuren(t, s, "OffenBedienen: höchste");
        return HoechsteKarte(t, s, g);
    }
    if (AnzahlInHand(t, s, Trumpf) > 0) {
        if (l.Position == 2) {
            const int m = MaskeInHand(t, s, Trumpf);
            bool tief;
            if (IstGrandart(Spielart(t))) tief = m == 1152 || m == 1280 || m == 1408;
            else tief = m < 1536 && m >= 1152;
            Spuren(t, s, "OffenBedienen: stechen (Mittelhand)");
            return tief ? NiedrigsteKarte(t, s, Trumpf) : HoechsteKarte(t, s, Trumpf);
        }
        Spuren(t, s, "OffenBedienen: stechen (Hinterhand)");
        if (l.Gestochen) {
            if (int p = NiedrigsteUeber(t, s, t.Karten[l.BesteKarte].Rang, Trumpf)) return p;
        }
        return NiedrigsteKarte(t, s, Trumpf);
    }
    for (int p = 1; p <= 12; ++p)
        if (KarteAuf(t, s, p) && InHand(t, s, KarteAuf(t, s, p))) return p;
    return 0;
}

// Gegenspieler im offenen Spiel an zweiter oder dritter Stelle: liegt der
// Partner vorn (und schlägt der offene Alleinspieler ihn nicht mehr), kommen
// Augen dazu; sonst wird der Alleinspieler möglichst billig überstochen, und
// wo das nicht geht, kostet der Stich so wenig wie möglich.
int OffenGegnerFolgen(Tisch& t, int s) {
    const Stichlage l = StichlageErmitteln(t);
    const int g = l.Farbe;
    const int d = Alleinspieler(t);
    const int best = l.BesteKarte;
    const bool dNochDran = l.Position == 2 && t.Stiche[l.Nr].Ausspieler != d;
    auto schlaegtD = [&](int karte) {
        // Kann der Alleinspieler, der noch folgt, diese Karte schlagen?
        if (!dNochDran) return false;
        const Karte& c = t.Karten[karte];
        if (AnzahlInHand(t, d, g) > 0) return HoehereBeiAnderen(t, s, g, c.Rang) > 0 &&
                                              EigeneDarueber(t, d, c.Farbe, c.Rang) > 0;
        return AnzahlInHand(t, d, Trumpf) > 0 && (c.Farbe != Trumpf || EigeneDarueber(t, d, Trumpf, c.Rang) > 0);
    };
    const bool partnerVorn = l.Fuehrt != d && !schlaegtD(best);
    if (AnzahlInHand(t, s, g) > 0) {
        if (partnerVorn) {
            Spuren(t, s, "OffenGegnerFolgen: schmieren");
            return MeisteAugen(t, s, g);
        }
        if (!l.Gestochen || g == Trumpf)
            if (int p = NiedrigsteUeber(t, s, t.Karten[best].Rang, g)) {
                if (!schlaegtD(KarteAuf(t, s, p))) {
                    Spuren(t, s, "OffenGegnerFolgen: überstechen");
                    return p;
                }
            }
        Spuren(t, s, "OffenGegnerFolgen: billig");
        return WenigsteAugen(t, s, g, false);
    }
    if (!partnerVorn && AnzahlInHand(t, s, Trumpf) > 0) {
        const int r = t.Karten[best].Farbe == Trumpf ? t.Karten[best].Rang : 0;
        if (int p = NiedrigsteUeber(t, s, r, Trumpf)) {
            Spuren(t, s, "OffenGegnerFolgen: stechen");
            return p;
        }
    }
    if (partnerVorn) {
        int w = 0;
        for (int f = 1; f <= 4; ++f) {
            const int p = MeisteAugen(t, s, f);
            if (p && (w == 0 || t.Karten[KarteAuf(t, s, p)].Augen > t.Karten[KarteAuf(t, s, w)].Augen)) w = p;
        }
        if (w) {
            Spuren(t, s, "OffenGegnerFolgen: Augen abwerfen");
            return w;
        }
    }
    Spuren(t, s, "OffenGegnerFolgen: abwerfen");
    return Abwerfen(t, s, true, true);
}

}  // namespace

bool NullFangbar(Tisch& t, int s) {
    const int d = Alleinspieler(t);
    if (d == 0) return false;
    for (int g = 1; g <= 4; ++g) {
        const int ns = AnzahlInHand(t, s, g);
        for (int r = 2; r <= 8; ++r) {
            if (!KarteMitRang(t, d, r, g)) continue;
            const int andere = AndereUnter(t, d, g, r);
            const int eigene = EigeneUnter(t, d, g, r);
            if (andere > eigene && !(andere == 4 && eigene == 3 && ns >= 1 && ns <= 3)) return true;
        }
    }
    return false;
}

int KarteNachSpielart(Tisch& t, int sitz) {
    const int art = Spielart(t);
    const Stichlage l = StichlageErmitteln(t);
    const bool allein = IstAlleinspieler(t, sitz);
    const bool offen = t.Spiel.Ouvert || art == GrandOuvert;
    int p = 0;
    if (offen && (IstFarbspiel(art) || IstGrandart(art))) {
        if (!allein) {
            SichtAufbauen(t, sitz);
            OffenSchwaecheSuchen(t, sitz);
        }
        if (l.Position == 1) p = allein ? OffenFuehren(t, sitz) : OffenAusspielen(t, sitz, art == GrandOuvert || art == Grand);
        else p = allein ? OffenBedienen(t, sitz) : OffenGegnerFolgen(t, sitz);
        if (!p && l.Position > 1 && !allein) p = ErsteKarteDerFarbe(t, sitz);
    } else if (art == Null || art == NullHand) {
        NullSichtAufbauen(t, sitz);
        if (l.Position == 1) p = allein ? NullAusspielen(t, sitz) : NullGegnerAusspielen(t, sitz);
        else if (allein) p = NullBedienen(t, sitz, true);
        else p = l.Position == 2 ? NullGegnerZweiter(t, sitz) : NullGegnerDritter(t, sitz);
        if (!p && l.Position > 1 && !allein) p = ErsteKarteDerFarbe(t, sitz);
        // Auflegeprüfung des Null-Alleinspielers vor dem neunten Stich.
        if (allein && l.Nr < 9 && !t.Spiel.Aufgelegt) {
            t.NullSicher = false;
            NullAbwerfen(t, sitz, true);
        }
    } else if (art == NullOuvert || art == NullOuvertHand) {
        if (!allein) {
            SkatZuordnen(t, sitz);
            SichtAufbauen(t, sitz);
            SchwaecheSuchen(t, sitz);
        }
        if (l.Position == 1) p = allein ? NullOuvertAusspielen(t, sitz) : NullOuvertGegnerAusspielen(t, sitz);
        else if (allein) p = NullBedienen(t, sitz, false);
        else p = NullOuvertGegnerFolgen(t, sitz);
        if (!p && l.Position > 1 && !allein) p = ErsteKarteDerFarbe(t, sitz);
    } else if (l.Position > 1) {
        // Geschlossenes Farbspiel oder Grand: keine eigenen Regeln hier.
        p = ErsteKarteDerFarbe(t, sitz);
    }
    if (!p) {
        p = NotKarte(t, sitz);
        Spuren(t, sitz, "NotKarte");
    }
    return p;
}

}  // namespace brix
