// Das Kartenspiel des Computers: Einstieg, Wahl der Maschine, Verteilung nach
// der Position, gemeinsame Kartenwahl, Abwerfen mit letztem Ausweg, Auflegen
// und die Bedienpflicht als letzte Sicherung.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "ai/Computerspieler.h"
#include "ai/KIIntern.h"
#include "ai/Regellisten.h"
#include "core/Stichregeln.h"

namespace brix {

namespace {

int RangAuf(const Tisch& t, int sitz, int platz) {
    const int k = KarteAuf(t, sitz, platz);
    return k ? t.Karten[k].Rang : 0;
}
int AugenAuf(const Tisch& t, int sitz, int platz) {
    const int k = KarteAuf(t, sitz, platz);
    return k ? t.Karten[k].Augen : 0;
}

// Der Sitz nach dem Sitz.
int Danach(int s) { return NaechsterSitz(s); }

// Die Farbe des vorigen Stichs und wer ihn ausgespielt hat (0 im ersten Stich).
int VorigerStichFarbe(const Tisch& t, int nr) {
    if (nr <= 1) return 0;
    const int k = t.Stiche[nr - 1].Karten[1];
    return k >= 1 && k <= 32 ? t.Karten[k].Farbe : 0;
}

}  // namespace

// ---- Gemeinsame Kartenwahl -----------------------------------------------

int Abwerfen(Tisch& t, int sitz, bool schutz, bool letzterAusweg) {
    int best = 0;
    int bestAugen = 99;
    for (int laenge = 1; laenge <= 7; ++laenge) {
        for (int g = 1; g <= 4; ++g) {
            if (AnzahlInHand(t, sitz, g) != laenge) continue;
            if (FarbeSteht(t, sitz, g)) continue;
            if (schutz && laenge == 2 && !IstNullart(Spielart(t))) {
                // Eine besetzte Zehn (Zehn mit einer kleineren, ohne As) bleibt.
                const int m = MaskeInHand(t, sitz, g);
                if ((m & 32) && !(m & 64)) continue;
            }
            const int p = WenigsteAugen(t, sitz, g, false);
            if (p != 0 && AugenAuf(t, sitz, p) < bestAugen) {
                best = p;
                bestAugen = AugenAuf(t, sitz, p);
            }
        }
    }
    if (best != 0 || !letzterAusweg) return best;
    for (int rang = 1; rang <= 11; ++rang)
        for (int g = 1; g <= 5; ++g) {
            const int p = WenigsteAugen(t, sitz, g, false);
            if (p != 0 && RangAuf(t, sitz, p) == rang) return p;
        }
    for (int g = 1; g <= 5; ++g) {
        const int p = WenigsteAugen(t, sitz, g, false);
        if (p != 0) return p;
    }
    return 0;
}

int FarbeAnspielen(Tisch& t, int sitz, int rangIndex) {
    int wahl = 0;
    int wahlDraussen = 0, wahlEigene = 1;
    for (int g = 1; g <= 4; ++g) {
        const int k = KartenIndex(g, rangIndex);
        if (!InHand(t, sitz, k) || t.Karten[k].Farbe != g) continue;
        const bool oben = rangIndex == As || HoehereDraussen(t, sitz, g, t.Karten[k].Rang) == 0;
        if (!oben) continue;
        const int draussen = HoehereDraussen(t, sitz, g, 0);
        const int eigene = AnzahlInHand(t, sitz, g);
        // Verhältnis draußen / eigene, ohne Gleitkomma verglichen.
        if (wahl == 0 || draussen * wahlEigene > wahlDraussen * eigene) {
            wahl = g;
            wahlDraussen = draussen;
            wahlEigene = eigene;
        }
    }
    if (wahl == 0) return 0;
    const int k = KartenIndex(wahl, rangIndex);
    if (t.Karten[k].Augen > 4 && wahlDraussen == 1 && TruempfeDraussen(t, sitz) > 0) {
        const int koenig = KartenIndex(wahl, Koenig);
        if (InHand(t, sitz, koenig)) return PlatzVonKarte(t, sitz, koenig);
        return HoechsteKarte(t, sitz, wahl);
    }
    return PlatzVonKarte(t, sitz, k);
}

int FarbeAlleinInHand(const Tisch& t, int sitz) {
    for (int g = 1; g <= 4; ++g) {
        const int eigene = AnzahlInHand(t, sitz, g);
        if (eigene == 0) continue;
        int gesamt = eigene + t.FarbInfo[g].Gespielt;
        if (KenntSkat(t, sitz)) gesamt += SkatkartenInFarbe(t, g);
        if (gesamt >= 7) return g;
    }
    return 0;
}

// Alleinspieler an zweiter Stelle, eine Seitenfarbe ist angespielt und er hat sie.
int FarbeBedienen(Tisch& t, int sitz, int position) {
    const Stichlage l = StichlageErmitteln(t);
    const int g = l.Farbe;
    if (g < 1 || g > 4 || AnzahlInHand(t, sitz, g) == 0) return 0;
    if (position != 2) return 0;
    const int gelegt = l.BesteKarte;
    const int gelegtRang = t.Karten[gelegt].Rang;
    const int h = HoechsteKarte(t, sitz, g);
    const int hRang = RangAuf(t, sitz, h);
    const int gewinner = NiedrigsteUeber(t, sitz, gelegtRang, g);
    const int dritter = Danach(sitz);
    const bool grand = IstGrandart(Spielart(t));
    const int lo = NiedrigsteKarte(t, sitz, g);
    int wahl = 0;

    if (t.Spieler[dritter].Fehlfarbe[g]) {
        const bool hatTrumpf = AnzahlInHand(t, dritter, Trumpf) > 0;
        if (!hatTrumpf) {
            if (gewinner != 0) wahl = AlleBeifarbenStehen(t, sitz) ? gewinner : MeisteAugen(t, sitz, g);
            else wahl = WenigsteAugen(t, sitz, g, false);
        } else if (grand) {
            wahl = hRang > HoechsterRangDraussen(t, sitz, g) ? h : lo;
        } else {
            wahl = WenigsteAugen(t, sitz, g, false);
        }
        Spuren(t, sitz, "FarbeBedienen: Dritter frei");
        return wahl;
    }
    const int hoechsterDraussen = HoechsterRangDraussen(t, sitz, g);
    if (hRang < hoechsterDraussen) {
        const int m = MaskeInHand(t, sitz, g);
        const int n = AnzahlInHand(t, sitz, g);
        if (HoehereDraussen(t, sitz, g, 0) > 1 && n == 3 && m > 24 && m < 32 && gewinner != 0) wahl = gewinner;
        else if (RangIndex(gelegt) != As && n > 2 && m > 32 && m < 64)
            wahl = HoechsteUnter(t, sitz, t.Karten[KartenIndex(g, Zehn)].Rang, g);
        if (wahl == 0) wahl = lo;
        Spuren(t, sitz, "FarbeBedienen: nicht die höchste");
        return wahl;
    }
    wahl = h;
    const int bv = BeifarbVerlierer(t, sitz);
    const int truempfe = TruempfeDraussen(t, sitz);
    if (bv != 1 && truempfe > 0 && !t.Spieler[dritter].Fehlfarbe[Trumpf]) {
        const bool allein = AnzahlInHand(t, sitz, g) + t.FarbInfo[g].Gespielt >= 7;
        if ((allein || (bv == 0 && TruempfeSicher(t, sitz, false))) && gewinner != 0 &&
            HoehereDraussen(t, sitz, g, RangAuf(t, sitz, gewinner)) == 0 && AugenAuf(t, sitz, gewinner) > 0)
            wahl = gewinner;
    } else if (bv == 1 && truempfe == 0) {
        int erste = 0;
        for (int f = 1; f <= 4 && erste == 0; ++f)
            if (AnzahlInHand(t, sitz, f) > 0 && !FarbeSteht(t, sitz, f)) erste = f;
        const int ga = GegnerAugen(t);
        if (erste == g && (AugenDraussen(t, sitz, g) < 10 || ga < 30)) {
            const int y = HoechsteUnter(t, sitz, hRang, g);
            if (y != 0) {
                const int ya = AugenAuf(t, sitz, y);
                if (ga > 29) {
                    if (ga + l.Augen + ya + 11 <= 59 &&
                        !(RangIndex(gelegt) == Zehn && RangIndex(KarteAuf(t, sitz, h)) == As))
                        wahl = y;
                } else if (ga + l.Augen + ya + MaxZugabe(t) < 30) {
                    wahl = y;
                }
            }
        }
    }
    // Anpassung: eine dicke Karte bleibt, wenn die Farbe schon lief und der
    // Dritte den vorigen Stich in dieser Farbe ausgespielt hat.
    if (AugenAuf(t, sitz, wahl) > 9 && t.FarbInfo[g].Angespielt > 1 && l.Nr > 1 &&
        VorigerStichFarbe(t, l.Nr) == g && t.Stiche[l.Nr - 1].Ausspieler == dritter &&
        AnzahlInHand(t, sitz, g) > 1 && VerliererZaehlen(t, sitz, g) == 0 && truempfe > 0 &&
        !t.Spieler[sitz].Fehlfarbe[Trumpf]) {
        int nichtVerlierer = 0;
        const int tv = VerliererZaehlen(t, sitz, Trumpf);
        nichtVerlierer = AnzahlInHand(t, sitz, Trumpf) - tv;
        if (!(nichtVerlierer == 1 && BeifarbenImBlatt(t, sitz) == 1)) {
            const int y = HoechsteUnter(t, sitz, t.Karten[KartenIndex(g, Zehn)].Rang, g);
            if (y != 0 && RangAuf(t, sitz, y) > gelegtRang && HoehereDraussen(t, sitz, g, RangAuf(t, sitz, y)) == 0 &&
                AugenAuf(t, sitz, y) > 0)
                wahl = y;
        }
    }
    Spuren(t, sitz, "FarbeBedienen: höchste Karte");
    return wahl;
}

// ---- Erste Maschine: Farbspiel und Grand -----------------------------------

namespace {

// Grundregeln des Alleinspielers beim Ausspielen, wenn seine Liste nichts
// liefert: stehende Karten von oben, sichere Trümpfe, eine Farbe, die er
// allein hält, sonst abwerfen.
int AusspielenGrundregeln(Tisch& t, int sitz) {
    // Trümpfe ziehen, solange welche draußen sind und der höchste Trumpf
    // beim Alleinspieler sitzt: sonst stechen die Gegner seine Asse.
    if (TruempfeDraussen(t, sitz) > 0) {
        const int h = HoechsteKarte(t, sitz, Trumpf);
        if (h != 0 && t.Karten[KarteAuf(t, sitz, h)].Rang > HoechsterRangDraussen(t, sitz, Trumpf)) {
            Spuren(t, sitz, "Ausspielen: Trumpf ziehen");
            return h;
        }
    }
    for (int r : {As, Zehn, Koenig, Dame, Neun, Acht, Sieben}) {
        if (int p = FarbeAnspielen(t, sitz, r)) {
            Spuren(t, sitz, "FarbeAnspielen");
            return p;
        }
    }
    if (AnzahlInHand(t, sitz, Trumpf) > 0 && AlleBeifarbenStehen(t, sitz) && TruempfeSicher(t, sitz, false)) {
        Spuren(t, sitz, "Ausspielen: höchster Trumpf");
        return HoechsteKarte(t, sitz, Trumpf);
    }
    if (int g = FarbeAlleinInHand(t, sitz)) {
        const int h = HoechsteKarte(t, sitz, g);
        const int ri = RangIndex(KarteAuf(t, sitz, h));
        if (ri == As || ri == Zehn) {
            // Statt As oder Zehn die höchste Karte mit Augen unter der Zehn.
            const int y = HoechsteUnter(t, sitz, t.Karten[KartenIndex(g, Zehn)].Rang, g);
            if (y != 0 && AugenAuf(t, sitz, y) > 0) {
                Spuren(t, sitz, "FarbeAlleinInHand: Bild statt Zehn/As");
                return y;
            }
        }
        Spuren(t, sitz, "FarbeAlleinInHand");
        return h;
    }
    Spuren(t, sitz, "Ausspielen: Abwerfen");
    return Abwerfen(t, sitz, false, false);
}

// Grundregeln beim Folgen, wenn die Liste nichts liefert.
int FolgenGrundregeln(Tisch& t, int sitz, int position) {
    const Stichlage l = StichlageErmitteln(t);
    const bool hat = AnzahlInHand(t, sitz, l.Farbe) > 0;
    if (hat && l.Farbe != Trumpf && position == 2)
        if (int p = FarbeBedienen(t, sitz, 2)) return p;
    if (!hat && position == 3)
        if (int p = NiedrigAbwerfen(t, sitz)) {
            Spuren(t, sitz, "NiedrigAbwerfen");
            return p;
        }
    if (hat && position == 3) {
        Spuren(t, sitz, "Letzter Ausweg: niedrigste Karte der Farbe");
        return NiedrigsteKarte(t, sitz, l.Farbe);
    }
    return 0;
}

int ErsteMaschine(Tisch& t, int sitz) {
    const Stichlage l = StichlageErmitteln(t);
    if (l.Nr == 10) {
        for (int g = 1; g <= 5; ++g) {
            const int p = NiedrigsteKarte(t, sitz, g);
            if (p != 0) {
                Spuren(t, sitz, "Zehnter Stich: letzte Karte");
                return p;
            }
        }
    }
    const bool allein = IstAlleinspieler(t, sitz);
    if (!allein) t.Spieler[sitz].Partner = PartnerVon(t, sitz);
    int p = 0;
    if (allein) {
        if (l.Position == 1) {
            p = RegelAlleinspielerAusspielen(t, sitz);
            if (!p) p = AusspielenGrundregeln(t, sitz);
        } else {
            p = l.Position == 2 ? RegelAlleinspielerZweiter(t, sitz) : RegelAlleinspielerDritter(t, sitz);
            if (!p) p = FolgenGrundregeln(t, sitz, l.Position);
        }
    } else if (l.Position == 1) {
        p = RegelGegenspielerAusspielen(t, sitz);
    } else {
        p = l.Position == 2 ? RegelGegenspielerZweiter(t, sitz) : RegelGegenspielerDritter(t, sitz);
        if (!p && l.Position == 3 && AnzahlInHand(t, sitz, l.Farbe) == 0) {
            p = NiedrigAbwerfen(t, sitz);
            if (p) Spuren(t, sitz, "NiedrigAbwerfen");
        }
    }
    if (p == 0) {
        p = Abwerfen(t, sitz, false, false);
        if (p == 0) p = Abwerfen(t, sitz, false, true);
        if (p != 0) Spuren(t, sitz, "Abwerfen");
    }
    return p;
}

bool Erlaubt(const Tisch& t, int sitz, int platz) {
    const int k = KarteAuf(t, sitz, platz);
    return k != 0 && KarteErlaubt(t, sitz, k);
}

}  // namespace

// Kartenwahl "Zufall": eine gleichverteilte erlaubte Karte aus dem Generator
// des Tisches (splitmix64; derselbe Zustand gibt dieselbe Karte).
static int ZufallsKarte(Tisch& t, int sitz) {
    std::array<int, 12> erlaubt{};
    int n = 0;
    for (int q = 1; q <= 12; ++q)
        if (Erlaubt(t, sitz, q)) erlaubt[static_cast<std::size_t>(n++)] = q;
    if (n == 0) return 0;
    std::uint64_t z = (t.KIZufall += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return erlaubt[static_cast<std::size_t>(z % static_cast<std::uint64_t>(n))];
}

int KarteWaehlen(Tisch& t, int sitz) {
    if (sitz >= 1 && sitz <= 3 && t.KIKartenspiel[sitz] == KartenspielArt::Zufall) return ZufallsKarte(t, sitz);
    NullRisikoZuruecksetzen(t);
    const int art = Spielart(t);
    int p = 0;
    if (IstNullart(art) || t.Spiel.Ouvert || art == GrandOuvert) {
        p = KarteNachSpielart(t, sitz);
    } else {
        p = ErsteMaschine(t, sitz);
        if (p == 0) p = KarteNachSpielart(t, sitz);
    }
    // Bedienpflicht: wer die angespielte Farbe hat, spielt sie.
    if (!Erlaubt(t, sitz, p)) {
        const Stichlage l = StichlageErmitteln(t);
        int ersatz = l.Position > 1 ? NiedrigsteKarte(t, sitz, l.Farbe) : 0;
        if (!Erlaubt(t, sitz, ersatz)) {
            ersatz = 0;
            for (int q = 1; q <= 12 && ersatz == 0; ++q)
                if (Erlaubt(t, sitz, q)) ersatz = q;
        }
        if (p != 0) Spuren(t, sitz, "Bedienpflicht: niedrigste Karte der Farbe");
        p = ersatz;
    }
    NullRisikoZuruecksetzen(t);
    return p;
}

namespace {

// Hat der Alleinspieler a den Rest bei jeder Verteilung der Karten, die er
// nicht sieht, und gegen jede Verteidigung? Er zieht zuerst die Trümpfe und
// spielt dann die Beifarben von oben. Draußen ist jede Karte, die ein
// Gegenspieler halten kann: nicht in a's Hand, nicht gespielt, im Skat nur,
// wenn a ihn nicht kennt; eine Farbe, in der beide Gegenspieler frei sind,
// hat nichts mehr draußen. Im ungünstigsten Fall sitzt alles bei einem
// Gegenspieler, der seine höchste Karte bis zuletzt hält: jede Karte, die a
// ausspielt, solange die Farbe noch nicht leer sein muss, muss über der
// höchsten Karte draußen liegen. Eine Beifarbe ist erst sicher, wenn kein
// Trumpf mehr draußen ist; dazu braucht a mindestens so viele hohe Trümpfe,
// wie draußen sind.
bool RestSicherBeiJederVerteilung(const Tisch& t, int a) {
    const bool skatDraussen = !KenntSkat(t, a);
    for (int g = 1; g <= 5; ++g) {
        bool beideFrei = true;
        for (int s = 1; s <= 3; ++s)
            if (s != a && !t.Spieler[s].Fehlfarbe[g]) beideFrei = false;
        std::array<int, 12> eigene{};
        int m = 0, n = 0, hoechsterDraussen = 0;
        for (int k = 1; k <= 32; ++k) {
            const Karte& c = t.Karten[k];
            if (c.Farbe != g) continue;
            if (InHand(t, a, k)) {
                if (m < 12) eigene[static_cast<std::size_t>(m++)] = c.Rang;
            } else if ((c.Besitzer == ImSkat && skatDraussen) ||
                       (c.Besitzer >= 1 && c.Besitzer <= 3 && c.Besitzer != a && c.Zustand == ZustandHand)) {
                ++n;
                hoechsterDraussen = std::max(hoechsterDraussen, c.Rang);
            }
        }
        if (beideFrei || n == 0) continue;
        if (g == Trumpf && m < n) return false;  // die Trümpfe draußen stechen sonst eine Beifarbe
        std::sort(eigene.begin(), eigene.begin() + m, std::greater<int>());
        for (int i = 0; i < std::min(m, n); ++i)
            if (eigene[static_cast<std::size_t>(i)] < hoechsterDraussen) return false;
    }
    return true;
}

}  // namespace

bool AuflegenPruefen(Tisch& t) {
    const int a = Alleinspieler(t);
    const int art = Spielart(t);
    if (a == 0 || !(IstFarbspiel(art) || IstGrandart(art))) return false;
    if (t.Spiel.Stich >= 10 || t.Spiel.Aufgelegt || t.KeineSpielabkuerzungen) return false;
    if (t.Spieler[a].Position != 1) return false;
    const bool ja = AlleBeifarbenStehen(t, a) && BeifarbVerlierer(t, a) == 0 && TruempfeSicher(t, a, true) &&
                    RestSicherBeiJederVerteilung(t, a);
    if (ja) Spuren(t, a, "AuflegenPruefen: auflegen");
    return ja;
}

// ---- Prüfung eines Auflegens durch die Gegenspieler ---------------------
// Mit offenen Karten ist die Frage vollständig bestimmt: kann der
// Alleinspieler gegen jede Verteidigung alle restlichen Stiche machen (im
// Nullspiel: keinen Stich mehr bekommen)? Die Suche spielt die Reststiche
// durch (Bedienpflicht, Stechen), der Alleinspieler wählt, die Gegenspieler
// halten dagegen. Wird die Suche zu groß, gilt das Auflegen als nicht
// bewiesen: die Gegenspieler erkennen nur an, was sicher ist.

namespace {

constexpr std::uint64_t Bit = 1;
constexpr long kHoechstKnoten = 4000000;

struct Rest {
    std::array<std::uint64_t, 4> Hand{};  // Sitz 1..3 als Kartenbits
    const Tisch* t = nullptr;
    int Alleinspieler = 0;
    bool Null = false;  // im Nullspiel will der Alleinspieler keinen Stich
    long Knoten = 0;
    bool Abgebrochen = false;
    // Ergebnisse je Stichbeginn: verbliebene Karten und Ausspieler.
    std::unordered_map<std::uint64_t, bool> Merk;
};

int Farbe(const Rest& r, int k) { return r.t->Karten[k].Farbe; }
int Rang(const Rest& r, int k) { return r.t->Karten[k].Rang; }

bool Sticht(const Rest& r, int neu, int alt, int farbe) {
    const Karte& a = r.t->Karten[alt];
    const Karte& n = r.t->Karten[neu];
    const bool trumpfN = n.Farbe == Trumpf && farbe != Trumpf;
    const bool trumpfA = a.Farbe == Trumpf && farbe != Trumpf;
    if (trumpfN != trumpfA) return trumpfN;
    if (n.Farbe != a.Farbe) return false;
    return n.Rang > a.Rang;
}

bool AllesFuerAllein(Rest& r, int amZug, int gespielt, std::array<int, 3>& stich);

bool StichWeiter(Rest& r, int amZug, int gespielt, std::array<int, 3>& stich) {
    if (++r.Knoten > kHoechstKnoten) {
        r.Abgebrochen = true;
        return false;
    }
    if (gespielt < 3) return AllesFuerAllein(r, amZug, gespielt, stich);
    const int farbe = Farbe(r, stich[0]);
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (Sticht(r, stich[static_cast<std::size_t>(i)], stich[static_cast<std::size_t>(best)], farbe)) best = i;
    const int gewinner = r.t->Karten[stich[static_cast<std::size_t>(best)]].Besitzer;
    if ((gewinner == r.Alleinspieler) == r.Null) return false;
    const std::uint64_t alle = r.Hand[1] | r.Hand[2] | r.Hand[3];
    if (alle == 0) return true;
    const std::uint64_t schluessel = alle | (static_cast<std::uint64_t>(gewinner) << 40);
    if (auto it = r.Merk.find(schluessel); it != r.Merk.end()) return it->second;
    std::array<int, 3> neu{};
    const bool ergebnis = AllesFuerAllein(r, gewinner, 0, neu);
    if (!r.Abgebrochen) r.Merk.emplace(schluessel, ergebnis);
    return ergebnis;
}

// Liegt zwischen den Karten a und b (gleiche Farbe) eine Karte eines anderen
// Sitzes oder des laufenden Stichs? Sonst sind beide für den Stich gleich.
bool EtwasDazwischen(const Rest& r, int sitz, int a, int b, const std::array<int, 3>& stich, int gespielt) {
    const int lo = std::min(Rang(r, a), Rang(r, b)), hi = std::max(Rang(r, a), Rang(r, b));
    const int f = Farbe(r, a);
    for (int k = 1; k <= 32; ++k) {
        if (Farbe(r, k) != f || Rang(r, k) <= lo || Rang(r, k) >= hi) continue;
        bool fremd = false;
        for (int s = 1; s <= 3; ++s)
            if (s != sitz && (r.Hand[static_cast<std::size_t>(s)] >> k & Bit)) fremd = true;
        for (int i = 0; i < gespielt; ++i)
            if (stich[static_cast<std::size_t>(i)] == k) fremd = true;
        if (fremd) return true;
    }
    return false;
}

bool AllesFuerAllein(Rest& r, int amZug, int gespielt, std::array<int, 3>& stich) {
    std::uint64_t& hand = r.Hand[static_cast<std::size_t>(amZug)];
    if (hand == 0) return false;
    std::uint64_t moeglich = hand;
    if (gespielt > 0) {
        const int farbe = Farbe(r, stich[0]);
        std::uint64_t bedienen = 0;
        for (int k = 1; k <= 32; ++k)
            if ((hand >> k & Bit) && Farbe(r, k) == farbe) bedienen |= Bit << k;
        if (bedienen) moeglich = bedienen;
    }
    // Die Karten nach Farbe und Rang; gleichwertige Nachbarn nur einmal.
    std::array<int, 12> liste{};
    int n = 0;
    for (int k = 1; k <= 32 && n < 12; ++k)
        if (moeglich >> k & Bit) liste[static_cast<std::size_t>(n++)] = k;
    for (int i = 1; i < n; ++i) {
        const int x = liste[static_cast<std::size_t>(i)];
        int j = i - 1;
        while (j >= 0 && (Farbe(r, liste[static_cast<std::size_t>(j)]) > Farbe(r, x) ||
                          (Farbe(r, liste[static_cast<std::size_t>(j)]) == Farbe(r, x) &&
                           Rang(r, liste[static_cast<std::size_t>(j)]) > Rang(r, x)))) {
            liste[static_cast<std::size_t>(j + 1)] = liste[static_cast<std::size_t>(j)];
            --j;
        }
        liste[static_cast<std::size_t>(j + 1)] = x;
    }
    const bool allein = amZug == r.Alleinspieler;
    int vorige = 0;
    for (int i = 0; i < n; ++i) {
        const int k = liste[static_cast<std::size_t>(i)];
        if (vorige != 0 && Farbe(r, vorige) == Farbe(r, k) && !EtwasDazwischen(r, amZug, vorige, k, stich, gespielt))
            continue;
        vorige = k;
        hand &= ~(Bit << k);
        stich[static_cast<std::size_t>(gespielt)] = k;
        const bool gut = StichWeiter(r, NaechsterSitz(amZug), gespielt + 1, stich);
        hand |= Bit << k;
        if (r.Abgebrochen) return false;
        if (allein && gut) return true;     // eine Karte genügt dem Alleinspieler
        if (!allein && !gut) return false;  // eine Karte genügt der Verteidigung
    }
    return !allein;
}

}  // namespace

bool AuflegenAnerkennen(Tisch& t) {
    const int a = Alleinspieler(t);
    if (a == 0) return false;
    Rest r;
    r.t = &t;
    r.Alleinspieler = a;
    r.Null = IstNullart(Spielart(t));
    for (int k = 1; k <= 32; ++k) {
        const Karte& c = t.Karten[k];
        if (c.Besitzer >= 1 && c.Besitzer <= 3 && c.Zustand == ZustandHand)
            r.Hand[static_cast<std::size_t>(c.Besitzer)] |= Bit << k;
    }
    // Der laufende Stich zählt mit.
    const Stichlage l = StichlageErmitteln(t);
    std::array<int, 3> stich{};
    int gespielt = 0;
    if (l.Position > 1)
        for (int i = 1; i < l.Position; ++i) stich[static_cast<std::size_t>(gespielt++)] = t.Stiche[l.Nr].Karten[i];
    const int amZug = t.AmSpiel >= 1 && t.AmSpiel <= 3 ? t.AmSpiel : a;
    const bool ja = AllesFuerAllein(r, amZug, gespielt, stich) && !r.Abgebrochen;
    Spuren(t, a, ja ? "AuflegenAnerkennen: ja" : "AuflegenAnerkennen: nein");
    return ja;
}

}  // namespace brix
