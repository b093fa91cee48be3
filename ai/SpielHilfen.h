// Kleine Bausteine der Regellisten für das Kartenspiel in Farbspiel und Grand:
// Lage des laufenden Stichs, Kartenauswahl nach Rang und Augen, Zählungen.
// Alles im eigenen Namensraum brix::spiel, damit nichts mit den Grundfunktionen
// des Computerspielers (ai/KIIntern.h) zusammenstößt.
#pragma once

#include <algorithm>
#include <optional>

#include "ai/KIIntern.h"
#include "core/Stichregeln.h"

namespace brix::spiel {

// ---- Lage des laufenden Stichs -----------------------------------------
struct Lage {
    int Nr = 1;           // Nummer des laufenden Stichs
    int Pos = 1;          // Position des Sitzes, der jetzt spielt (1..3)
    int Farbe = 0;        // angespielte effektive Farbe (0 beim Ausspielen)
    int Ausspieler = 0;
    int K1 = 0, K2 = 0;   // Karten im Stich (Kartenindizes, 0 = keine)
    int Beste = 0;        // Karte, die gerade vorn liegt
    int Fuehrt = 0;       // ihr Sitz
    int Augen = 0;        // Augen im Stich
    bool Gestochen = false;
};

inline Lage LageErmitteln(const Tisch& t) {
    Lage l;
    l.Nr = std::clamp(t.Spiel.Stich, 1, 10);
    const Stich& st = t.Stiche[l.Nr];
    l.Pos = std::clamp(st.Naechste, 1, 3);
    l.Ausspieler = st.Ausspieler;
    if (l.Pos == 1) return l;
    l.K1 = st.Karten[1];
    if (l.K1 < 1 || l.K1 > 32) {
        l.Pos = 1;
        l.K1 = 0;
        return l;
    }
    if (l.Pos == 3) l.K2 = st.Karten[2];
    if (l.K2 < 1 || l.K2 > 32) l.K2 = 0;
    l.Farbe = t.Karten[l.K1].Farbe;
    l.Beste = l.K1;
    l.Augen = t.Karten[l.K1].Augen;
    if (l.K2) {
        const Karte& b = t.Karten[l.K1];
        const Karte& c = t.Karten[l.K2];
        l.Augen += c.Augen;
        if ((c.Trumpf && !b.Trumpf) || (c.Farbe == b.Farbe && c.Rang > b.Rang)) l.Beste = l.K2;
        if (c.Trumpf && l.Farbe != Trumpf) l.Gestochen = true;
    }
    l.Fuehrt = t.Karten[l.Beste].Besitzer;
    return l;
}

// ---- Karten eines Platzes ----------------------------------------------
inline int KarteVon(const Tisch& t, int s, int p) { return p >= 1 && p <= 12 ? t.Spieler[s].Blatt[p] : 0; }
inline int AugenVon(const Tisch& t, int s, int p) {
    const int k = KarteVon(t, s, p);
    return k ? t.Karten[k].Augen : 0;
}
inline int RangVon(const Tisch& t, int s, int p) {
    const int k = KarteVon(t, s, p);
    return k ? t.Karten[k].Rang : 0;
}
inline int FarbeVon(const Tisch& t, int s, int p) {
    const int k = KarteVon(t, s, p);
    return k ? t.Karten[k].Farbe : 0;
}
// Wie oft die effektive Farbe g angespielt wurde; 0 für "keine Farbe".
inline int AngespieltZahl(const Tisch& t, int g) {
    return g >= 1 && g <= 5 ? t.FarbInfo[g].Angespielt : 0;
}

// ---- Spiel und Sitze ---------------------------------------------------
inline bool ImGrand(const Tisch& t) { return IstGrandart(t.Spiel.Spielart); }
inline bool ImFarbspiel(const Tisch& t) { return IstFarbspiel(t.Spiel.Spielart); }
inline int TrumpfGesamt(const Tisch& t) { return ImGrand(t) ? 4 : 11; }
inline int Anz(const Tisch& t, int s, int g) { return AnzahlInHand(t, s, g); }
inline int Maske(const Tisch& t, int s, int g) { return MaskeInHand(t, s, g); }
inline int SitzAufPosition(const Tisch& t, int pos) {
    for (int s = 1; s <= 3; ++s)
        if (t.Spieler[s].Position == pos) return s;
    return 0;
}

// Karten der Seitenfarbe g in den anderen Händen oder im Skat.
inline int KartenDraussen(const Tisch& t, int s, int g) {
    return std::max(0, 7 - Anz(t, s, g) - t.FarbInfo[g].Gespielt);
}
// Summe der Haltemasken von g über die drei Sitze und den Skat.
inline int RestMaske(const Tisch& t, int g) {
    int m = 0;
    for (int s = 1; s <= 3; ++s) m += Maske(t, s, g);
    for (int k = 1; k <= 32; ++k)
        if (t.Karten[k].Besitzer == ImSkat && t.Karten[k].Farbe == g) m += t.Karten[k].Bitwert;
    return m;
}
// Zehn oder As der Seitenfarbe g ist noch im Spiel.
inline bool VolleImSpiel(const Tisch& t, int g) { return RestMaske(t, g) >= 32; }

// "X ist die höchste Karte draußen": nichts, was noch draußen ist, liegt
// über diesem Rang. Die eigene Hand des fragenden Sitzes zählt nicht mit.
inline bool HoechsteDraussen(const Tisch& t, int s, int g, int rang) {
    return rang >= HoechsterRangDraussen(t, s, g);
}
// Platz p ist eine Spitzenkarte: keine Karte ihrer Farbe draußen liegt höher.
inline bool IstSpitze(const Tisch& t, int s, int p) {
    return p != 0 && HoehereDraussen(t, s, FarbeVon(t, s, p), RangVon(t, s, p)) == 0;
}
// Die höchste Karte von g, wenn sie Spitze ist; sonst 0.
inline int Spitzenkarte(const Tisch& t, int s, int g) {
    const int h = HoechsteKarte(t, s, g);
    return IstSpitze(t, s, h) ? h : 0;
}

inline int FettesteKarte(const Tisch& t, int s, int g) { return MeisteAugen(t, s, g); }
inline int BilligsteKarteVon(const Tisch& t, int s, int g) { return WenigsteAugen(t, s, g, false); }

// Niedrigste Karte über einer Karte (Kartenindex) derselben effektiven Farbe.
inline int NiedrigsterSieger(const Tisch& t, int s, int karte) {
    if (!karte) return 0;
    return NiedrigsteUeber(t, s, t.Karten[karte].Rang, t.Karten[karte].Farbe);
}

// Höchste Karte von g unter der Zehn (Rang < 6 in Seitenfarben).
inline int HoechsteUnterZehn(const Tisch& t, int s, int g) { return HoechsteUnter(t, s, Zehn, g); }

// Eigene Karten von g unter einem Rang.
inline int EigeneDarunter(const Tisch& t, int s, int g, int rang) {
    int n = 0;
    for (int k = 1; k <= 32; ++k)
        if (InHand(t, s, k) && t.Karten[k].Farbe == g && t.Karten[k].Rang < rang) ++n;
    return n;
}

// Karten von g in den Händen der Gegner des Alleinspielers d (im Handspiel
// auch die Skatkarten).
inline int GegnerKarten(const Tisch& t, int d, int g) {
    int n = 0;
    for (int k = 1; k <= 32; ++k) {
        const Karte& c = t.Karten[k];
        if (c.Farbe != g) continue;
        if (c.Besitzer >= 1 && c.Besitzer <= 3 && c.Besitzer != d && c.Zustand == ZustandHand) ++n;
        else if (c.Besitzer == ImSkat && t.Spiel.Hand) ++n;
    }
    return n;
}

// Augen der fettesten/billigsten Karte von g bei den Gegnern des Alleinspielers.
inline int GegnerFettesteAugen(const Tisch& t, int d, int g) {
    int m = 0;
    for (int k = 1; k <= 32; ++k) {
        const Karte& c = t.Karten[k];
        if (c.Farbe == g && c.Besitzer >= 1 && c.Besitzer <= 3 && c.Besitzer != d && c.Zustand == ZustandHand)
            m = std::max(m, c.Augen);
    }
    return m;
}
inline int GegnerBilligsteAugen(const Tisch& t, int d, int g) {
    int m = 99;
    for (int k = 1; k <= 32; ++k) {
        const Karte& c = t.Karten[k];
        if (c.Farbe == g && c.Besitzer >= 1 && c.Besitzer <= 3 && c.Besitzer != d && c.Zustand == ZustandHand)
            m = std::min(m, c.Augen);
    }
    return m == 99 ? 0 : m;
}

// Das Meiste, was ein Sitz außer s in g noch zugeben kann.
inline int MaxZugabeFarbe(const Tisch& t, int s, int g) {
    int m = 0;
    for (int k = 1; k <= 32; ++k) {
        const Karte& c = t.Karten[k];
        if (c.Farbe == g && c.Besitzer >= 1 && c.Besitzer <= 3 && c.Besitzer != s && c.Zustand == ZustandHand)
            m = std::max(m, c.Augen);
    }
    return m;
}

// Niedrigster Rang von g, der weder in der Hand von d noch in einem
// abgelegten Stich ist (der Skat zählt außer im Handspiel).
inline int NiedrigsterRangDraussen(const Tisch& t, int d, int g) {
    int r = 0;
    for (int k = 1; k <= 32; ++k) {
        const Karte& c = t.Karten[k];
        if (c.Farbe != g) continue;
        bool draussen = false;
        if (c.Besitzer == ImSkat) draussen = !t.Spiel.Hand;
        else if (c.Besitzer >= 1 && c.Besitzer <= 3 && c.Besitzer != d)
            draussen = c.Zustand == ZustandHand || c.Zustand == ZustandImStich;
        if (draussen && (r == 0 || c.Rang < r)) r = c.Rang;
    }
    return r;
}

// Eine Karte "als gespielt" ansehen: Zustand 3 für die Dauer des Objekts.
class AlsGespielt {
public:
    AlsGespielt(Tisch& t, int s, int p) : t_(t), k_(KarteVon(t, s, p)) {
        if (k_) {
            alt_ = t_.Karten[k_].Zustand;
            t_.Karten[k_].Zustand = ZustandAbgelegt;
        }
    }
    ~AlsGespielt() {
        if (k_) t_.Karten[k_].Zustand = alt_;
    }
    AlsGespielt(const AlsGespielt&) = delete;
    AlsGespielt& operator=(const AlsGespielt&) = delete;

private:
    Tisch& t_;
    int k_;
    int alt_ = 0;
};

// Verlierer von s in g, wenn Platz p gespielt wäre.
inline int VerliererOhne(Tisch& t, int s, int g, int p) {
    AlsGespielt weg(t, s, p);
    return VerliererZaehlen(t, s, g);
}

// Die unterbrochene Folge: von der Karte mit Rang r abwärts (Ende) bzw.
// aufwärts (Spitze) durch Karten mit genau um eins kleinerem/größerem Rang.
inline int SequenzEnde(const Tisch& t, int s, int g, int rang, bool nurBuben) {
    int p = KarteMitRang(t, s, rang, g);
    if (!p) return 0;
    int r = rang;
    for (;;) {
        if (nurBuben && r - 1 < t.RangKaroBube) break;
        const int q = KarteMitRang(t, s, r - 1, g);
        if (!q) break;
        p = q;
        --r;
    }
    return p;
}
inline int SequenzSpitze(const Tisch& t, int s, int g, int rang) {
    int p = KarteMitRang(t, s, rang, g);
    if (!p) return 0;
    int r = rang;
    for (;;) {
        const int q = KarteMitRang(t, s, r + 1, g);
        if (!q) break;
        p = q;
        ++r;
    }
    return p;
}

// Karte des Platzes ist erlaubt.
inline bool Erlaubt(const Tisch& t, int s, int p) {
    const int k = KarteVon(t, s, p);
    return k != 0 && KarteErlaubt(t, s, k);
}

// Niedrigste Karte der angespielten Farbe, wenn der Sitz bedienen kann.
inline int BedienNotfall(const Tisch& t, int s) {
    const Lage l = LageErmitteln(t);
    if (l.Pos == 1 || l.Farbe == 0) return 0;
    return NiedrigsteKarte(t, s, l.Farbe);
}

// Sicherung jeder Liste: nur eine erlaubte Karte; wer bedienen kann und
// keine erlaubte Karte gefunden hat, gibt die niedrigste der Farbe.
inline int Absichern(const Tisch& t, int s, int p) {
    if (p != 0 && Erlaubt(t, s, p)) return p;
    return BedienNotfall(t, s);
}

// Die erste Karte, die der Sitz überhaupt spielen darf (letzter Ausweg).
inline int IrgendeineKarte(const Tisch& t, int s) {
    const int n = BedienNotfall(t, s);
    if (n) return n;
    for (int g = 1; g <= 5; ++g) {
        const int p = NiedrigsteKarte(t, s, g);
        if (p) return p;
    }
    return 0;
}


// ---- Die letzten beiden Stiche ---------------------------------------------
// Im neunten Stich hält jeder Sitz höchstens zwei Karten: sind die Karten des
// neunten Stichs gelegt, ist der zehnte erzwungen. Das Endspiel lässt sich
// daher auf einer Kopie des Tischs ganz ausrechnen (die Kartenverteilung lesen
// die Regeln ohnehin). Bewertet wird aus Sicht der Gegenspieler: zuerst das
// gewonnene Spiel (60 Augen), dann die Schneidergrenze (31), dann überhaupt
// ein Stich (gegen Schwarz), zuletzt die Augen.
inline int EndspielWert(const Tisch& k, int d) {
    int ga = 0, stiche = 0;
    for (int s = 1; s <= 3; ++s)
        if (s != d) {
            ga += k.Spieler[s].Augen;
            stiche += k.Spieler[s].Stiche;
        }
    return (ga >= 60 ? 1000 : 0) + (ga >= 31 ? 500 : 0) + (stiche > 0 ? 200 : 0) + ga;
}

// Spielt auf k für den Sitz am Zug alle erlaubten Karten durch; die
// Gegenspieler wählen das Beste für sich, der Alleinspieler das Schlechteste
// für sie. Liefert den Endspielwert oder -1, wenn nichts zu spielen ist. k
// wird verändert: nur bei einer echten Wahl wird der Tisch kopiert, die
// letzte Möglichkeit und der erzwungene zehnte Stich laufen auf k selbst.
inline int EndspielSuche(Tisch& k, int d, int sitz, int tiefe = 0) {
    if (tiefe > 6 || sitz < 1 || sitz > 3) return -1;
    int karten[10];
    int n = 0;
    for (int karte = 1; karte <= 32 && n < 10; ++karte) {
        const Karte& c = k.Karten[karte];
        if (c.Besitzer == sitz && c.Zustand == ZustandHand && KarteErlaubt(k, sitz, karte)) karten[n++] = karte;
    }
    int best = -1;
    for (int i = 0; i < n; ++i) {
        std::optional<Tisch> kopie;
        if (i + 1 < n) kopie.emplace(k);
        Tisch& z = kopie ? *kopie : k;
        int w;
        if (KarteAusspielen(z, sitz, karten[i]) == Stichstand::Komplett && (z.Spiel.Stich >= 10 || !NaechsterStich(z)))
            w = EndspielWert(z, d);
        else
            w = EndspielSuche(z, d, z.AmSpiel, tiefe + 1);
        if (w < 0) continue;
        if (best < 0 || (sitz == d ? w < best : w > best)) best = w;
    }
    return best;
}

// Wert der Karte auf Platz p des Sitzes s im neunten Stich; -1, wenn
// das Endspiel nicht ausgerechnet werden kann.
inline int EndspielMitKarte(const Tisch& t, int s, int p) {
    const int d = Alleinspieler(t);
    const int karte = KarteVon(t, s, p);
    if (!d || !karte || t.Spiel.Stich != 9 || !KarteErlaubt(t, s, karte)) return -1;
    for (int x = 1; x <= 3; ++x)
        if (KartenInHand(t, x) > 2) return -1;
    Tisch n = t;
    if (KarteAusspielen(n, s, karte) == Stichstand::Komplett) {
        if (!NaechsterStich(n)) return EndspielWert(n, d);
    }
    return EndspielSuche(n, d, n.AmSpiel);
}

// Neunter Stich: bringt eine andere Karte des Sitzes ein besseres Ende (für
// die Gegenspieler: Spiel gewonnen, aus dem Schneider, ein Stich, mehr Augen;
// für den Alleinspieler umgekehrt), wird sie statt der gefundenen gespielt;
// bei gleichem Ende bleibt es bei der Wahl der Regeln.
inline int EndspielPruefen(const Tisch& t, int s, int gewaehlt) {
    if (t.Spiel.Stich != 9 || !gewaehlt) return gewaehlt;
    const int w0 = EndspielMitKarte(t, s, gewaehlt);
    if (w0 < 0) return gewaehlt;
    int best = gewaehlt, bw = w0;
    for (int p = 1; p <= 12; ++p) {
        if (p == gewaehlt || !KarteVon(t, s, p) || !InHand(t, s, KarteVon(t, s, p))) continue;
        const int w = EndspielMitKarte(t, s, p);
        if (w >= 0 && (IstAlleinspieler(t, s) ? w < bw : w > bw)) {
            best = p;
            bw = w;
        }
    }
    return best;
}

}  // namespace brix::spiel
