// Abwürfe, die Gegenspieler und Alleinspieler teilen: eine blanke
// Verliererkarte und die niedrigen Karten, wenn der Sitz nicht bedienen kann.
#include <algorithm>

#include "ai/KIIntern.h"

namespace brix {

namespace {

int KarteIn(const Tisch& t, int sitz, int g, int rangIndex) {
    const int k = KartenIndex(g, rangIndex);
    return InHand(t, sitz, k) && t.Karten[k].Farbe == g ? k : 0;
}

bool HaeltAlleRestlichen(const Tisch& t, int sitz, int g) {
    int n = AnzahlInHand(t, sitz, g) + t.FarbInfo[g].Gespielt;
    if (KenntSkat(t, sitz)) n += SkatkartenInFarbe(t, g);
    return AnzahlInHand(t, sitz, g) > 0 && n >= 7;
}

bool Oben(const Tisch& t, int sitz, int k) { return HoehereDraussen(t, sitz, t.Karten[k].Farbe, t.Karten[k].Rang) == 0; }

int HandAugen(const Tisch& t, int sitz) {
    int n = 0;
    for (int k = 1; k <= 32; ++k)
        if (InHand(t, sitz, k)) n += t.Karten[k].Augen;
    return n;
}

int TiefsterDraussen(const Tisch& t, int sitz, int g) {
    int r = 99;
    for (int k = 1; k <= 32; ++k) {
        const Karte& c = t.Karten[k];
        if (c.Farbe == g && c.Besitzer >= 1 && c.Besitzer <= 3 && c.Besitzer != sitz && c.Zustand == ZustandHand)
            r = std::min(r, c.Rang);
    }
    return r;
}

}  // namespace

int BlankeVerliererAbwerfen(Tisch& t, int sitz) {
    const int a = Alleinspieler(t);
    const Stichlage l = StichlageErmitteln(t);
    for (int punkte = 30; punkte >= 0; --punkte) {
        for (int g = 1; g <= 4; ++g) {
            if (std::min(AugenDraussen(t, sitz, g), 30) != punkte) continue;
            if (AnzahlInHand(t, sitz, g) != 1) continue;
            const int p = HoechsteKarte(t, sitz, g);
            const int k = KarteAuf(t, sitz, p);
            if (Oben(t, sitz, k)) continue;  // kein Verlierer
            if (RangIndex(k) == Zehn) continue;
            if (l.Position > 1 && a != 0 && sitz != a) {
                int leer = 0;
                for (int s = 1; s <= 3; ++s)
                    if (t.Spieler[s].Fehlfarbe[g]) ++leer;
                if (t.Stiche[l.Nr].Ausspieler == a && l.Fuehrt == a && leer > 0 && !t.Spieler[a].Fehlfarbe[g] &&
                    HoehereDraussen(t, sitz, g, 0) > 0 && TiefsterDraussen(t, sitz, g) < t.Karten[k].Rang)
                    continue;
            }
            if (t.Karten[k].Augen > 0 && t.Karten[k].Augen == HandAugen(t, sitz)) continue;
            if (t.Karten[k].Augen > 0 && a != 0 && t.Spieler[a].Fehlfarbe[g]) continue;
            Spuren(t, sitz, "BlankeVerliererAbwerfen");
            return p;
        }
    }
    return 0;
}

int NiedrigAbwerfen(Tisch& t, int sitz) {
    const int a = Alleinspieler(t);
    const bool gegner = a != 0 && sitz != a;
    const Stichlage l = StichlageErmitteln(t);
    auto zehnDoppel = [&](int g) { return AnzahlInHand(t, sitz, g) == 2 && KarteIn(t, sitz, g, Zehn) != 0; };
    auto platz = [&](int k) { return PlatzVonKarte(t, sitz, k); };
    // 1.
    if (gegner && l.Position > 1)
        for (int r : {Sieben, Acht, Neun})
            for (int g = 1; g <= 4; ++g) {
                const int k = KarteIn(t, sitz, g, r);
                if (!k || zehnDoppel(g)) continue;
                if (HaeltAlleRestlichen(t, sitz, g) || t.Spieler[a].Fehlfarbe[g]) {
                    Spuren(t, sitz, "NiedrigAbwerfen 1");
                    return platz(k);
                }
            }
    // 2.
    for (int r : {Sieben, Acht, Neun})
        for (int g = 1; g <= 4; ++g) {
            const int k = KarteIn(t, sitz, g, r);
            if (!k || AnzahlInHand(t, sitz, g) != 2) continue;
            const int z = KarteIn(t, sitz, g, Zehn);
            if (z && !Oben(t, sitz, z)) continue;
            Spuren(t, sitz, "NiedrigAbwerfen 2");
            return platz(k);
        }
    // 3.
    for (int n = 7; n >= 1; --n)
        for (int r = Sieben; r <= As; ++r)
            for (int g = 1; g <= 4; ++g) {
                if (AnzahlInHand(t, sitz, g) != n) continue;
                const int k = KarteIn(t, sitz, g, r);
                if (!k) continue;
                if (r < Koenig && HaeltAlleRestlichen(t, sitz, g)) {
                    Spuren(t, sitz, "NiedrigAbwerfen 3");
                    return platz(k);
                }
                if (gegner && ((n == 2 && !KarteIn(t, sitz, g, Zehn) && t.Spieler[a].Fehlfarbe[g]) ||
                               (n > 1 && r < Dame))) {
                    Spuren(t, sitz, "NiedrigAbwerfen 3");
                    return platz(k);
                }
            }
    // 4.
    for (int r = Sieben; r <= Koenig; ++r)
        for (int g = 1; g <= 4; ++g) {
            const int k = KarteIn(t, sitz, g, r);
            if (k && AnzahlInHand(t, sitz, g) == 1 && !Oben(t, sitz, k)) {
                Spuren(t, sitz, "NiedrigAbwerfen 4");
                return platz(k);
            }
        }
    // 5. und 6.
    for (int schritt = 5; schritt <= 6; ++schritt)
        for (int n = 7; n >= 1; --n)
            for (int r = Sieben; r <= As; ++r)
                for (int g = 1; g <= 4; ++g) {
                    if (AnzahlInHand(t, sitz, g) != n) continue;
                    const int k = KarteIn(t, sitz, g, r);
                    if (!k) continue;
                    const bool draussen = HoehereDraussen(t, sitz, g, 0) > 0;
                    if (n == 1 && Oben(t, sitz, k) && draussen) continue;
                    if (schritt == 5 && t.Karten[k].Augen >= 10 && Oben(t, sitz, k) &&
                        (t.FarbInfo[g].Angespielt == 0 || (a != 0 && !t.Spieler[a].Fehlfarbe[g] && draussen)))
                        continue;
                    Spuren(t, sitz, schritt == 5 ? "NiedrigAbwerfen 5" : "NiedrigAbwerfen 6");
                    return platz(k);
                }
    return 0;
}

}  // namespace brix
