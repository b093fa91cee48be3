// Zählfunktionen der Handbewertung und das Wissen des Computerspielers über
// die Karten, die er nicht sieht.
#include <algorithm>

#include "ai/KIIntern.h"
#include "core/Stichregeln.h"

namespace brix {

// ---- Sortierung sichern ------------------------------------------------

SortierungSichern::SortierungSichern(Tisch& t)
    : t_(t), karten_(t.Karten), farbInfo_(t.FarbInfo), skat_(t.Skat),
      kb_(t.RangKreuzBube), pb_(t.RangPikBube), hb_(t.RangHerzBube), kab_(t.RangKaroBube) {
    // Each seat's hand is copied at index s-1, so seat 1 lands in slot 0. The constructor
    // snapshots everything that sorting rewrites: the card table, the per-suit summary, the skat
    // and the four jack ranks.
    for (int s = 1; s <= 3; ++s) blatt_[static_cast<std::size_t>(s - 1)] = t.Spieler[s].Blatt;
}

// Everything captured in the constructor is written back here. Any sorting done while the guard
// lives, for example by Sortieren for a trial game type, is therefore undone when the guard leaves
// scope.
SortierungSichern::~SortierungSichern() {
    t_.Karten = karten_;
    t_.FarbInfo = farbInfo_;
    t_.Skat = skat_;
    t_.RangKreuzBube = kb_;
    t_.RangPikBube = pb_;
    t_.RangHerzBube = hb_;
    t_.RangKaroBube = kab_;
    for (int s = 1; s <= 3; ++s) t_.Spieler[s].Blatt = blatt_[static_cast<std::size_t>(s - 1)];
}

// The card table is first set up for the given game type, and only then is the seat's hand rebuilt
// from it. This call changes the Tisch, so callers that only want a trial view wrap it in
// SortierungSichern.
void Sortieren(Tisch& t, int sitz, int spielart, bool mitSkat) {
    KartenFuerSpielart(t, spielart);
    BlattAufbauen(t, sitz, spielart, mitSkat, false);
}

// ---- Grundfragen -------------------------------------------------------

int KartenImBlatt(const Tisch& t, int sitz) { return t.Spieler[sitz].Blatt[11] != 0 ? 12 : 10; }

// Any value outside seats 1..3 collapses to 0, so 0 means there is no declarer.
int Alleinspieler(const Tisch& t) {
    const int a = t.Spiel.Alleinspieler;
    return a >= 1 && a <= 3 ? a : 0;
}

// With no declarer, Alleinspieler gives 0, which matches no seat from 1 to 3.
bool IstAlleinspieler(const Tisch& t, int sitz) { return Alleinspieler(t) == sitz; }

// Only the declarer of a non-hand game knows the skat, and only from phase 2 on.
bool KenntSkat(const Tisch& t, int sitz) {
    return IstAlleinspieler(t, sitz) && !t.Spiel.Hand && t.Phase >= 2;
}

// Returns the lowest seat that is neither sitz nor the declarer. For a defender this is the other
// defender. For the declarer it is the lower-numbered defender. Example: sitz 2 with declarer 3
// gives 1.
int PartnerVon(const Tisch& t, int sitz) {
    const int a = Alleinspieler(t);
    for (int s = 1; s <= 3; ++s)
        if (s != sitz && s != a) return s;
    return 0;
}

int Spielart(const Tisch& t) { return t.Spiel.Spielart; }

// Am Netztisch werden verlorene Handspiele immer verdoppelt; dort gilt die
// Einstellung "Verlorene Handspiele nicht verdoppeln" nicht, damit alle
// Programme am Tisch dieselbe Entscheidung treffen.
bool VerloreneHandNichtDoppelt(const Tisch& t) { return t.Rolle == 0 && !t.HandVerlorenDoppelt; }

// Scans all 32 card ids rather than the hand slots, so slot order and empty slots do not matter.
int AnzahlInHand(const Tisch& t, int sitz, int g) {
    int n = 0;
    for (int k = 1; k <= 32; ++k)
        if (InHand(t, sitz, k) && t.Karten[k].Farbe == g) ++n;
    return n;
}

// Sums the Bitwert of each held card of suit g, giving one bit per card present in that suit.
int MaskeInHand(const Tisch& t, int sitz, int g) {
    int m = 0;
    for (int k = 1; k <= 32; ++k)
        if (InHand(t, sitz, k) && t.Karten[k].Farbe == g) m += t.Karten[k].Bitwert;
    return m;
}

// Returns the hand slot (1..12) that holds card k, or 0 if the seat does not hold it.
int PlatzVonKarte(const Tisch& t, int sitz, int k) {
    for (int p = 1; p <= 12; ++p)
        if (t.Spieler[sitz].Blatt[p] == k) return p;
    return 0;
}

// ---- Zählfunktionen ----------------------------------------------------

int BubenImBlatt(const Tisch& t, int sitz) {
    // Alle belegten Plätze zählen: liegt der Skat mit im Blatt, stehen die
    // Buben als höchste Trümpfe auf den Plätzen 11 und 12.
    const bool mitSkat = t.Spieler[sitz].Blatt[11] != 0;
    // Slot 11 being filled means the hand includes the skat, which is why Gehoert is asked with
    // mitSkat.
    int n = 0;
    for (int p = 1; p <= 12; ++p) {
        const int k = t.Spieler[sitz].Blatt[p];
        if (k != 0 && IstBube(k) && Gehoert(t, sitz, k, mitSkat)) ++n;
    }
    return n;
}

int AsseImBlatt(const Tisch& t, int sitz) {
    // Der Trumpfeintrag trägt im Farbspiel die Bits der Trumpffarbe, im Grand
    // nur die Buben (ab 128): das Trumpf-As zählt so von selbst mit.
    int n = 0;
    // Anzahl is checked as well, so a suit the seat no longer holds never counts, whatever its
    // mask says.
    for (int g = 1; g <= 5; ++g)
        if (t.FarbInfo[g].Anzahl[sitz] > 0 && (t.FarbInfo[g].Maske[sitz] & 64)) ++n;
    return n;
}

// Counts suits that contain every bit in bits. For example, bits 64|32 counts suits holding both
// As and Zehn. With nurBeifarben the fifth entry, the trump entry, is left out. With bits 0, any
// non-empty suit counts.
int FarbenMit(const Tisch& t, int sitz, int bits, bool nurBeifarben) {
    int n = 0;
    const int bis = nurBeifarben ? 4 : 5;
    for (int g = 1; g <= bis; ++g)
        if (t.FarbInfo[g].Anzahl[sitz] > 0 && (t.FarbInfo[g].Maske[sitz] & bits) == bits) ++n;
    return n;
}

// The mask is compared as a number, so higher bits dominate. A suit with the As (64) passes
// mindestMaske 64 whatever else it holds, while 32+16+8 = 56 fails.
int FarbenMitLaenge(const Tisch& t, int sitz, int laenge, int mindestMaske) {
    int n = 0;
    for (int g = 1; g <= 4; ++g)
        if (t.FarbInfo[g].Anzahl[sitz] >= laenge && t.FarbInfo[g].Maske[sitz] >= mindestMaske) ++n;
    return n;
}

int BesetzteFarben(const Tisch& t, int sitz) {
    int n = 0;
    for (int g = 1; g <= 4; ++g)
        if (t.FarbInfo[g].Anzahl[sitz] > 0) ++n;
    return n;
}

// A singleton counts as blank only if it is not the As (bit 64).
int BlankeNebenkarten(const Tisch& t, int sitz) {
    int n = 0;
    for (int g = 1; g <= 4; ++g)
        if (t.FarbInfo[g].Anzahl[sitz] == 1 && !(t.FarbInfo[g].Maske[sitz] & 64)) ++n;
    return n;
}

// Uses the per-suit summary for side suits 1..4 only. The trump entry is never considered.
int LaengsteFarbe(const Tisch& t, int sitz) {
    int m = 0;
    for (int g = 1; g <= 4; ++g) m = std::max(m, t.FarbInfo[g].Anzahl[sitz]);
    return m;
}

// Counts only slots 1..10 and only cards whose Besitzer is the seat. Cards are grouped by
// DruckFarbe rather than Farbe. Index 0 of the counter is excluded from the maximum. If no card
// qualifies, the result is 0.
int LaengsteKartenfarbe(const Tisch& t, int sitz) {
    std::array<int, 5> n{};
    for (int p = 1; p <= 10; ++p) {
        const int k = t.Spieler[sitz].Blatt[p];
        if (k != 0 && t.Karten[k].Besitzer == sitz) ++n[static_cast<std::size_t>(DruckFarbe(k))];
    }
    return *std::max_element(n.begin() + 1, n.end());
}

// Counts skat cards of suit g straight from the card table, whoever is asking.
int SkatkartenInFarbe(const Tisch& t, int g) {
    int n = 0;
    for (int k = 1; k <= 32; ++k)
        if (t.Karten[k].Besitzer == ImSkat && t.Karten[k].Farbe == g) ++n;
    return n;
}

namespace {

// Absteigend ordnen (höchstens zwölf Ränge; Einfügen genügt).
void AbsteigendOrdnen(std::array<int, 12>& r, int m) {
    // Insertion sort over the first m entries only; entries from m onward are left as they are.
    // Example: 3, 7, 5 becomes 7, 5, 3.
    for (int i = 1; i < m; ++i) {
        const int x = r[static_cast<std::size_t>(i)];
        int j = i - 1;
        while (j >= 0 && r[static_cast<std::size_t>(j)] < x) {
            r[static_cast<std::size_t>(j + 1)] = r[static_cast<std::size_t>(j)];
            --j;
        }
        r[static_cast<std::size_t>(j + 1)] = x;
    }
}

// Returns a hand slot, not a card id, or 0 if no card of suit g passes the filter. The comparisons
// are strict, so on equal ranks the earlier slot is kept.
template <class Passt>
int PlatzSuchen(const Tisch& t, int sitz, int g, bool mitSkat, bool hoechste, Passt passt) {
    int best = 0;
    int bestRang = 0;
    for (int p = 1; p <= 12; ++p) {
        const int k = t.Spieler[sitz].Blatt[p];
        if (k == 0 || !Gehoert(t, sitz, k, mitSkat)) continue;
        const Karte& c = t.Karten[k];
        if (c.Farbe != g || !passt(c.Rang)) continue;
        if (best == 0 || (hoechste ? c.Rang > bestRang : c.Rang < bestRang)) {
            best = p;
            bestRang = c.Rang;
        }
    }
    return best;
}

}  // namespace

int HoechsteKarte(const Tisch& t, int sitz, int g, bool mitSkat) {
    return PlatzSuchen(t, sitz, g, mitSkat, true, [](int) { return true; });
}
int NiedrigsteKarte(const Tisch& t, int sitz, int g, bool mitSkat) {
    return PlatzSuchen(t, sitz, g, mitSkat, false, [](int) { return true; });
}
// Finds the cheapest card that still beats rang: the lowest card strictly above it.
int NiedrigsteUeber(const Tisch& t, int sitz, int rang, int g, bool mitSkat) {
    return PlatzSuchen(t, sitz, g, mitSkat, false, [rang](int r) { return r > rang; });
}
// Finds the highest card strictly below rang.
int HoechsteUnter(const Tisch& t, int sitz, int rang, int g, bool mitSkat) {
    return PlatzSuchen(t, sitz, g, mitSkat, true, [rang](int r) { return r < rang; });
}
// Finds the slot holding exactly this rank in suit g, or 0 if there is none.
int KarteMitRang(const Tisch& t, int sitz, int rang, int g, bool mitSkat) {
    return PlatzSuchen(t, sitz, g, mitSkat, true, [rang](int r) { return r == rang; });
}

// Counts higher cards still in the hands of the other seats. Skat cards and cards already in
// tricks are never counted.
int HoehereBeiAnderen(const Tisch& t, int sitz, int g, int rang) {
    int n = 0;
    for (int k = 1; k <= 32; ++k) {
        const Karte& c = t.Karten[k];
        if (c.Farbe == g && c.Rang > rang && c.Besitzer >= 1 && c.Besitzer <= 3 && c.Besitzer != sitz &&
            c.Zustand == ZustandHand)
            ++n;
    }
    return n;
}

namespace {

// Counts how many of the three seats are marked void in suit g.
int FehlfarbenZahl(const Tisch& t, int g) {
    int n = 0;
    for (int s = 1; s <= 3; ++s)
        if (t.Spieler[s].Fehlfarbe[g]) ++n;
    return n;
}

// Zählt eine Skatkarte der Farbe g aus der Sicht des Sitzes als draußen?
bool SkatkarteZaehlt(const Tisch& t, int sitz, int g) {
    // A declarer who has seen the skat knows its cards, so they are not outside for him.
    if (KenntSkat(t, sitz)) return false;
    // If two seats are void in g, skat cards of g are not counted as outside.
    if (FehlfarbenZahl(t, g) >= 2) return false;
    const int a = Alleinspieler(t);
    // Skat cards are also excluded when the declarer is void in g and the two skat cards share one
    // suit. That shared suit need not be g.
    if (a != 0 && t.Spieler[a].Fehlfarbe[g] && SkatFarbe(t) != 0) return false;
    return true;
}

}  // namespace

// Counts cards above rang in the other seats' hands, plus higher skat cards when SkatkarteZaehlt
// allows. Rang 0 is used elsewhere as the count of all outstanding cards in the suit.
int HoehereDraussen(const Tisch& t, int sitz, int g, int rang) {
    const bool skatZaehlt = SkatkarteZaehlt(t, sitz, g);
    int n = 0;
    for (int k = 1; k <= 32; ++k) {
        const Karte& c = t.Karten[k];
        if (c.Farbe != g || c.Rang <= rang) continue;
        if (c.Besitzer == ImSkat) {
            if (skatZaehlt) ++n;
        } else if (c.Besitzer != sitz && c.Besitzer >= 1 && c.Besitzer <= 3 && c.Zustand == ZustandHand) {
            ++n;
        }
    }
    return n;
}

namespace {

// Die Verlierer-Regel über eine Zählfunktion für die höheren Karten draußen.
template <class Hoehere>
int VerliererNach(const Tisch& t, int sitz, int g, bool mitSkat, Hoehere hoehere) {
    // Calling hoehere(0) gives the total of outstanding cards in the suit. The loop below
    // processes at most that many of the seat's cards, because once they are used up the seat's
    // remaining cards win.
    int n = hoehere(0);
    std::array<int, 12> raenge{};
    int m = 0;
    for (int p = 1; p <= 12; ++p) {
        const int k = t.Spieler[sitz].Blatt[p];
        if (k == 0 || !Gehoert(t, sitz, k, mitSkat) || t.Karten[k].Farbe != g) continue;
        if (m < 12) raenge[static_cast<std::size_t>(m++)] = t.Karten[k].Rang;
    }
    // No cards outside, or none held, means no losers.
    if (n == 0 || m == 0) return 0;
    AbsteigendOrdnen(raenge, m);
    int verlierer = 0;
    int gezaehlt = 0;
    for (int i = 0; i < m; ++i) {
        // Works from the highest card down. A card counts as a loser while more outside cards beat
        // it than losers found so far. Example: holding 4 and 2 against outside 5 and 3: 4 is
        // beaten once (loser 1), and 2 is beaten twice, which is more than 1 (loser 2).
        if (hoehere(raenge[static_cast<std::size_t>(i)]) > verlierer) ++verlierer;
        ++gezaehlt;
        const int vorher = n;
        --n;
        // Once the last outside card has been matched, the loop stops. Example: holding 8 and 2
        // against a single outside 6 gives 0 losers.
        if (vorher <= 1) break;
    }
    // Outside the lead position, an all-loser result is capped at the count above the top card. In
    // the 4 and 2 against 5 and 3 example, 2 losers becomes 1.
    if (t.Spieler[sitz].Position != 1 && verlierer == m) {
        const int oben = hoehere(raenge[0]);
        if (oben < verlierer) verlierer = oben;
    }
    (void)gezaehlt;
    return verlierer;
}

}  // namespace

int VerliererZaehlen(const Tisch& t, int sitz, int g) {
    // Passes mitSkat false, so only the seat's own hand cards are evaluated.
    return VerliererNach(t, sitz, g, false, [&](int r) { return HoehereDraussen(t, sitz, g, r); });
}

int BeifarbVerlierer(const Tisch& t, int sitz) {
    // Draußen sind hier die Karten, die der Sitz nicht hält und die (außer im
    // Handspiel) nicht im Skat liegen.
    const bool hand = t.Spiel.Hand;
    // A filled slot 11 means the seat is holding the skat cards in its hand.
    const bool mitSkat = t.Spieler[sitz].Blatt[11] != 0;
    int summe = 0;
    for (int g = 1; g <= 4; ++g) {
        auto hoehere = [&](int rang) {
            int n = 0;
            for (int k = 1; k <= 32; ++k) {
                const Karte& c = t.Karten[k];
                if (c.Farbe != g || c.Rang <= rang) continue;
                if (c.Besitzer == ImSkat) {
                    // Skat cards count as outside only in a hand game, while the skat is not part
                    // of this hand.
                    if (hand && !mitSkat) ++n;
                } else if (c.Besitzer != sitz && c.Besitzer >= 1 && c.Besitzer <= 3 &&
                           c.Zustand == ZustandHand) {
                    ++n;
                }
            }
            return n;
        };
        int v = VerliererNach(t, sitz, g, mitSkat, hoehere);
        const int maske = t.FarbInfo[g].Maske[sitz];
        // Four cards holding bit 16 (König) and bit 8, with exactly three losers, are lowered to
        // two losers.
        if (t.FarbInfo[g].Anzahl[sitz] == 4 && (maske & 16) && (maske & 8) && v == 3) v = 2;
        summe += v;
    }
    return summe;
}

// Estimates side-suit losers from the suit mask and its length, using bits 64 As, 32 Zehn and 16
// König. A length of 0 or less gives 0.
int SeitenVerlierer(int maske, int anzahl) {
    if (anzahl <= 0) return 0;
    const bool a = maske & 64, z = maske & 32, k = maske & 16, d = maske & 8;
    // As, Zehn and König together give no losers at any length.
    if (a && z && k) return 0;
    if (!a && !z && !k) {
        if (anzahl == 1) return 1;
        if (anzahl == 2) return 2;
        // Three cards made only of the low bits 1, 2 and 4 (mask 7) give three losers; any other
        // three give two.
        if (anzahl == 3) return maske == 7 ? 3 : 2;
        return 3;
    }
    if (k && !a && !z) return anzahl == 1 ? 1 : 2;
    if (z && !a && !k) return anzahl == 1 ? 1 : 2;
    if (z && k && !a) {
        if (anzahl <= 2) return 1;
        // Three cards Zehn, König and bit 8 (mask 56) give one loser; any other three give two.
        if (anzahl == 3) return maske == 56 ? 1 : 2;
        return 1;
    }
    if (a && !z && !k) {
        // For a bare As, one card gives 0 losers, two give 1, three or four give 2, and five or
        // more give 1.
        switch (anzahl) {
            case 1: return 0;
            case 2: return 1;
            case 3: return 2;
            case 4: return 2;
            default: return 1;
        }
    }
    if (a && k && !z) {
        switch (anzahl) {
            case 1:
            case 2: return 1;
            // Mask 88 is 64+16+8, that is As, König and bit 8.
            case 3: return maske == 88 ? 1 : 2;
            case 4: return d ? 1 : 2;
            case 5: return 1;
            // As and König without Zehn at six or more cards give 0 losers.
            default: return 0;
        }
    }
    // As und Zehn ohne König.
    if (anzahl == 2) return 0;
    if (anzahl <= 4) return 1;
    return 0;
}

// ---- Wissen beim Kartenspiel ------------------------------------------

int HoechsterRangDraussen(const Tisch& t, int sitz, int g) {
    // Unlike HoehereDraussen, cards lying in a trick also count here, the seat's own included. The
    // skat rule checks only knowledge of the skat and the void count. A result of 0 means no such
    // card was found.
    const bool skatZaehlt = !KenntSkat(t, sitz) && FehlfarbenZahl(t, g) < 2;
    int r = 0;
    for (int k = 1; k <= 32; ++k) {
        const Karte& c = t.Karten[k];
        if (c.Farbe != g) continue;
        bool draussen = false;
        if (c.Besitzer == ImSkat) {
            draussen = skatZaehlt;
        } else if (c.Besitzer >= 1 && c.Besitzer <= 3 && c.Besitzer != sitz) {
            draussen = c.Zustand == ZustandHand || c.Zustand == ZustandImStich;
        } else if (c.Besitzer == sitz) {
            draussen = c.Zustand == ZustandImStich;
        }
        if (draussen) r = std::max(r, c.Rang);
    }
    return r;
}

int TruempfeDraussen(const Tisch& t, int sitz) {
    const int art = Spielart(t);
    if (IstNullart(art)) return 0;
    // Grand has only the four jacks as trumps; a suit game has eleven. Example: 11 - 5 held - 3
    // played = 3, and a declarer who discarded one trump sees 2.
    const int gesamt = IstGrandart(art) ? 4 : 11;
    int n = gesamt - AnzahlInHand(t, sitz, Trumpf) - t.FarbInfo[Trumpf].Gespielt;
    // Der Alleinspieler weiß, welche Trümpfe er selbst gedrückt hat.
    if (KenntSkat(t, sitz)) n -= SkatkartenInFarbe(t, Trumpf);
    int leer = 0;
    for (int s = 1; s <= 3; ++s)
        if (s != sitz && t.Spieler[s].Fehlfarbe[Trumpf]) ++leer;
    // If both other seats are void in trump, any remaining trump can only be in the skat, so
    // nothing is outside.
    if (leer >= 2) return 0;
    // FehlfarbenZahl counts all three seats here, including the seat itself.
    if (IstGrandart(art) && IstAlleinspieler(t, sitz) && AnzahlInHand(t, sitz, Trumpf) == 0 &&
        FehlfarbenZahl(t, Trumpf) >= 2)
        return 0;
    // Clamped, so inconsistent counts never give a negative number.
    return std::max(n, 0);
}

int EigeneDarueber(const Tisch& t, int sitz, int g, int rang) {
    const bool skat = KenntSkat(t, sitz);
    int n = 0;
    for (int k = 1; k <= 32; ++k) {
        const Karte& c = t.Karten[k];
        if (c.Farbe != g || c.Rang <= rang) continue;
        // Known skat cards are counted as the seat's own.
        if (InHand(t, sitz, k) || (skat && c.Besitzer == ImSkat)) ++n;
    }
    return n;
}

// A suit stands when the seat's cards, taken from the highest down, beat every outside card one by
// one. Example: holding 7, 6 and 2 against outside 5 and 3 checks 7 and 6 and returns true.
// Holding 7 and 2 fails at 2.
bool FarbeSteht(const Tisch& t, int sitz, int g) {
    std::array<int, 12> raenge{};
    int m = 0;
    for (int k = 1; k <= 32; ++k)
        if (m < 12 && InHand(t, sitz, k) && t.Karten[k].Farbe == g) raenge[static_cast<std::size_t>(m++)] = t.Karten[k].Rang;
    // An empty suit never stands.
    if (m == 0) return false;
    int draussen = HoehereDraussen(t, sitz, g, 0);
    if (draussen == 0) return true;
    AbsteigendOrdnen(raenge, m);
    for (int i = 0; i < m && draussen > 0; ++i) {
        if (HoehereDraussen(t, sitz, g, raenge[static_cast<std::size_t>(i)]) > 0) return false;
        --draussen;
    }
    return true;
}

bool AlleBeifarbenStehen(const Tisch& t, int sitz) {
    for (int g = 1; g <= 4; ++g)
        if (AnzahlInHand(t, sitz, g) > 0 && !FarbeSteht(t, sitz, g)) return false;
    return true;
}

int BeifarbenImBlatt(const Tisch& t, int sitz) {
    int n = 0;
    for (int g = 1; g <= 4; ++g)
        if (AnzahlInHand(t, sitz, g) > 0) ++n;
    return n;
}

// The lowest and highest slots coincide for a single card, so this returns the first side suit
// holding at least two cards, or 0.
int ErsteBeifarbe(const Tisch& t, int sitz) {
    for (int g = 1; g <= 4; ++g) {
        const int lo = NiedrigsteKarte(t, sitz, g);
        const int hi = HoechsteKarte(t, sitz, g);
        if (lo != 0 && hi != lo) return g;
    }
    return 0;
}

// The start values of 99 make the first matching card win. Among equal Augen the lower rank is
// taken. With ohneBuben, jacks are skipped.
int WenigsteAugen(const Tisch& t, int sitz, int g, bool ohneBuben) {
    int best = 0;
    int augen = 99;
    int rang = 99;
    for (int p = 1; p <= 12; ++p) {
        const int k = t.Spieler[sitz].Blatt[p];
        if (k == 0 || !InHand(t, sitz, k) || t.Karten[k].Farbe != g) continue;
        if (ohneBuben && IstBube(k)) continue;
        const Karte& c = t.Karten[k];
        // Bei gleichen Augen die niedrigere Karte.
        if (c.Augen < augen || (c.Augen == augen && c.Rang < rang)) {
            best = p;
            augen = c.Augen;
            rang = c.Rang;
        }
    }
    return best;
}

int MeisteAugen(const Tisch& t, int sitz, int g) {
    int best = 0;
    int augen = -1;
    int rang = 99;
    for (int p = 1; p <= 12; ++p) {
        const int k = t.Spieler[sitz].Blatt[p];
        if (k == 0 || !InHand(t, sitz, k) || t.Karten[k].Farbe != g) continue;
        const Karte& c = t.Karten[k];
        // Bei gleichen Augen die niedrigere Karte: der höhere Bube bleibt.
        if (c.Augen > augen || (c.Augen == augen && c.Rang < rang)) {
            best = p;
            augen = c.Augen;
            rang = c.Rang;
        }
    }
    return best;
}

int ZweithoechsteKarte(const Tisch& t, int sitz, int g) {
    const int h = HoechsteKarte(t, sitz, g);
    if (h == 0) return 0;
    // Takes the rank of the top card and finds the highest card strictly below it. With fewer than
    // two cards the result is 0.
    return HoechsteUnter(t, sitz, t.Karten[KarteAuf(t, sitz, h)].Rang, g);
}

int SkatFarbe(const Tisch& t) {
    int a = 0, b = 0;
    for (int k = 1; k <= 32; ++k) {
        if (t.Karten[k].Besitzer != ImSkat) continue;
        // Keeps the first skat card found in a and the last in b.
        if (a == 0) a = k; else b = k;
    }
    // With fewer than two skat cards, or two of different suits, the result is 0.
    if (a == 0 || b == 0) return 0;
    return t.Karten[a].Farbe == t.Karten[b].Farbe ? t.Karten[a].Farbe : 0;
}

int SkatTiefsterRang(const Tisch& t, int g) {
    // A result of 0 means the skat holds no card of suit g.
    int r = 0;
    for (int k = 1; k <= 32; ++k)
        if (t.Karten[k].Besitzer == ImSkat && t.Karten[k].Farbe == g && (r == 0 || t.Karten[k].Rang < r))
            r = t.Karten[k].Rang;
    return r;
}

int SkatHoechsterRang(const Tisch& t, int g) {
    int r = 0;
    for (int k = 1; k <= 32; ++k)
        if (t.Karten[k].Besitzer == ImSkat && t.Karten[k].Farbe == g) r = std::max(r, t.Karten[k].Rang);
    return r;
}

int GegnerAugen(const Tisch& t) {
    const int a = Alleinspieler(t);
    int n = 0;
    // With no declarer, Alleinspieler is 0, so all three seats' Augen are summed.
    for (int s = 1; s <= 3; ++s)
        if (s != a) n += t.Spieler[s].Augen;
    return n;
}

int AugenDraussen(const Tisch& t, int sitz, int g) {
    // Here skat means the skat counts as outside, that is, the seat does not know it.
    const bool skat = !KenntSkat(t, sitz);
    int n = 0;
    for (int k = 1; k <= 32; ++k) {
        const Karte& c = t.Karten[k];
        // Cards already in tricks are not counted; only cards in hands and, when unknown, in the
        // skat.
        if (c.Farbe != g || c.Besitzer == sitz) continue;
        if (c.Besitzer == ImSkat) {
            if (skat) n += c.Augen;
        } else if (c.Besitzer >= 1 && c.Besitzer <= 3 && c.Zustand == ZustandHand) {
            n += c.Augen;
        }
    }
    return n;
}

int MaxZugabe(const Tisch& t) {
    const int a = Alleinspieler(t);
    int m = 0;
    for (int k = 1; k <= 32; ++k) {
        const Karte& c = t.Karten[k];
        // The largest Augen value still in any non-declarer's hand, whatever the suit.
        if (c.Besitzer >= 1 && c.Besitzer <= 3 && c.Besitzer != a && c.Zustand == ZustandHand)
            m = std::max(m, c.Augen);
    }
    return m;
}

bool TruempfeSicher(const Tisch& t, int sitz, bool nachsichtig) {
    int draussen = TruempfeDraussen(t, sitz);
    const int eigene = AnzahlInHand(t, sitz, Trumpf);
    if (t.Spieler[sitz].Position != 1) {
        // Outside the lead position, the outside trumps are capped at the tricks left. Example:
        // trick 4 gives 10 - 4 + 1 = 7.
        const int rest = 10 - std::max(t.Spiel.Stich, 1) + 1;
        draussen = std::min(draussen, rest);
    }
    // With no trumps of its own, the seat is safe only when none are outside, and only if the call
    // is lenient or the seat is the declarer.
    if (eigene == 0) return draussen == 0 && (nachsichtig || IstAlleinspieler(t, sitz));
    if (draussen == 0) return true;
    const int a = Alleinspieler(t);
    // A defender's single trump against one outside trump is safe only if the declarer is not
    // known to be void in trump and this trump outranks the highest one outside.
    if (sitz != a && eigene == 1 && draussen == 1) {
        const int hk = KarteAuf(t, sitz, HoechsteKarte(t, sitz, Trumpf));
        return a != 0 && !t.Spieler[a].Fehlfarbe[Trumpf] &&
               t.Karten[hk].Rang > HoechsterRangDraussen(t, sitz, Trumpf);
    }
    if (eigene < draussen) return false;
    std::array<int, 12> raenge{};
    int m = 0;
    for (int k = 1; k <= 32; ++k)
        if (m < 12 && InHand(t, sitz, k) && t.Karten[k].Farbe == Trumpf) raenge[static_cast<std::size_t>(m++)] = t.Karten[k].Rang;
    AbsteigendOrdnen(raenge, m);
    // The top own trump must reach the highest trump outside. After that, the walk is the same as
    // in FarbeSteht.
    if (raenge[0] < HoechsterRangDraussen(t, sitz, Trumpf)) return false;
    int rest = draussen;
    for (int i = 0; i < m && rest > 0; ++i) {
        if (HoehereDraussen(t, sitz, Trumpf, raenge[static_cast<std::size_t>(i)]) > 0) return false;
        --rest;
    }
    return true;
}

// ---- Sichttafeln der offenen Spiele ------------------------------------

namespace {
// Packs a suit (1..5) and a seat (1..3) into 1..15. Example: suit 2, seat 3 gives 6. SI3 adds a
// second seat and packs into 1..45. Example: suit 2, seats 3 and 1 give 16.
constexpr int SI(int k, int j) { return (k - 1) * 3 + j; }
constexpr int SI3(int k, int j, int i) { return ((k - 1) * 3 + j - 1) * 3 + i; }

// Here k is a suit and c a card id. The count covers only cards of that suit in the seat's hand.
int DarueberZaehlen(const Tisch& t, int sitz, int k, int rang) {
    int n = 0;
    for (int c = 1; c <= 32; ++c)
        if (InHand(t, sitz, c) && t.Karten[c].Farbe == k && t.Karten[c].Rang > rang) ++n;
    return n;
}
int DarunterZaehlen(const Tisch& t, int sitz, int k, int rang) {
    int n = 0;
    for (int c = 1; c <= 32; ++c)
        if (InHand(t, sitz, c) && t.Karten[c].Farbe == k && t.Karten[c].Rang < rang) ++n;
    return n;
}
}  // namespace

// Builds seat a's view of every suit and seat. It records count, blank flag and the lowest,
// highest and second-highest slots. It also records how many of a's and the partner's cards lie
// above or below each other seat's top and bottom card.
void SichtAufbauen(Tisch& t, int a) {
    SpielerDaten& sp = t.Spieler[a];
    const int b = PartnerVon(t, a);
    sp.Partner = b;
    for (int k = 1; k <= 5; ++k) {
        for (int j = 1; j <= 3; ++j) {
            const int i = SI(k, j);
            sp.SichtAnzahl[i] = 0;
            sp.SichtBlank[i] = true;
            sp.SichtTiefste[i] = sp.SichtHoechste[i] = sp.SichtZweithoechste[i] = 0;
            // Everything is reset first, because empty suits skip the filling below and would
            // otherwise keep stale entries.
            for (int x = 1; x <= 3; ++x) sp.SichtDarueber[SI3(k, j, x)] = sp.SichtDarunter[SI3(k, j, x)] = 0;
        }
        for (int j = 1; j <= 3; ++j) {
            const int i = SI(k, j);
            int anzahl = AnzahlInHand(t, j, k);
            const int lo = NiedrigsteKarte(t, j, k);
            const int hi = HoechsteKarte(t, j, k);
            int loRang = lo ? t.Karten[KarteAuf(t, j, lo)].Rang : 0;
            int hiRang = hi ? t.Karten[KarteAuf(t, j, hi)].Rang : 0;
            // Der Partner bekommt die Skatkarten zugerechnet, solange der Skat
            // in dieser Farbe nicht als leer erkannt ist (nur Farben 1..4).
            if (j == b && b != 0 && !(k <= 4 && sp.SkatOhne[k])) {
                const int sk = SkatkartenInFarbe(t, k);
                if (sk > 0) {
                    // Skat cards change only the count and the rank bounds. The stored slots still
                    // come from the partner's hand alone.
                    anzahl += sk;
                    const int st = SkatTiefsterRang(t, k);
                    const int sh = SkatHoechsterRang(t, k);
                    loRang = loRang == 0 ? st : std::min(loRang, st);
                    hiRang = std::max(hiRang, sh);
                }
            }
            sp.SichtAnzahl[i] = anzahl;
            sp.SichtBlank[i] = anzahl == 0;
            if (anzahl == 0) continue;
            sp.SichtTiefste[i] = lo;
            sp.SichtHoechste[i] = hi;
            sp.SichtZweithoechste[i] = ZweithoechsteKarte(t, j, k);
            if (j != a) {
                sp.SichtDarueber[SI3(k, j, a)] = DarueberZaehlen(t, a, k, hiRang);
                // A bottom rank of 0 is replaced by 99, so every card the seat holds counts as
                // lying below.
                sp.SichtDarunter[SI3(k, j, a)] = DarunterZaehlen(t, a, k, loRang == 0 ? 99 : loRang);
            }
            if (j != b && b != 0) {
                sp.SichtDarueber[SI3(k, j, b)] = DarueberZaehlen(t, b, k, hiRang);
                sp.SichtDarunter[SI3(k, j, b)] = DarunterZaehlen(t, b, k, loRang == 0 ? 99 : loRang);
            }
        }
    }
}

void SkatZuordnen(Tisch& t, int a) {
    SpielerDaten& sp = t.Spieler[a];
    // Once both skat cards are placed, earlier conclusions are kept and nothing is recomputed.
    if (sp.SkatGefunden >= 2) return;
    const int c = PartnerVon(t, a);
    sp.SkatOhne.fuellen(false);
    sp.SkatMit.fuellen(false);
    sp.SkatGefunden = 0;
    if (c == 0) return;
    for (int j = 1; j <= 4 && sp.SkatGefunden < 2; ++j) {
        const int sk = SkatkartenInFarbe(t, j);
        // A suit is assigned to the skat only when the partner is void in it and the skat really
        // holds cards of it.
        if (!t.Spieler[c].Fehlfarbe[j] || sk == 0) continue;
        sp.SkatMit[j] = true;
        // With both skat cards in suit j, every other side suit is marked as absent from the skat.
        if (sk == 2)
            for (int x = 1; x <= 4; ++x)
                if (x != j) sp.SkatOhne[x] = true;
        sp.SkatGefunden = std::min(2, sp.SkatGefunden + sk);
    }
    int ohne = 0;
    for (int j = 1; j <= 4; ++j) {
        // A suit neither held by the partner nor present in the skat is also marked as absent.
        if (AnzahlInHand(t, c, j) == 0 && SkatkartenInFarbe(t, j) == 0) sp.SkatOhne[j] = true;
        if (sp.SkatOhne[j]) ++ohne;
    }
    // When three side suits are ruled out, the fourth must be the skat's suit.
    if (ohne == 3)
        for (int j = 1; j <= 4; ++j)
            if (!sp.SkatOhne[j]) sp.SkatMit[j] = true;
}

Stichlage StichlageErmitteln(const Tisch& t) {
    Stichlage l;
    // The trick number and the next position are clamped to valid ranges, so bad values cannot
    // index outside the table.
    l.Nr = std::clamp(t.Spiel.Stich, 1, 10);
    const Stich& st = t.Stiche[l.Nr];
    l.Position = std::clamp(st.Naechste, 1, 3);
    if (l.Position == 1) return l;
    const int erste = st.Karten[1];
    // An invalid first card id is treated as an empty trick, that is, a lead.
    if (erste < 1 || erste > 32) {
        l.Position = 1;
        return l;
    }
    l.Farbe = t.Karten[erste].Farbe;
    int bester = erste;
    // Only the cards already played, positions 1 up to Position-1, are examined. Invalid ids are
    // skipped.
    for (int i = 1; i < l.Position; ++i) {
        const int k = st.Karten[i];
        if (k < 1 || k > 32) continue;
        l.Augen += t.Karten[k].Augen;
        const Karte& c = t.Karten[k];
        const Karte& b = t.Karten[bester];
        // A trump beats a non-trump, and a higher card of the same suit beats a lower one. An
        // off-suit non-trump never takes the lead.
        if (c.Trumpf && !b.Trumpf) {
            bester = k;
        } else if (c.Farbe == b.Farbe && c.Rang > b.Rang) {
            bester = k;
        }
        // The trick counts as trumped once a trump lands on a non-trump lead.
        if (c.Trumpf && l.Farbe != Trumpf) l.Gestochen = true;
    }
    l.BesteKarte = bester;
    l.Fuehrt = t.Karten[bester].Besitzer;
    return l;
}

}  // namespace brix
