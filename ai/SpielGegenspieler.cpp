// Das Kartenspiel der Computer-Gegenspieler in Farbspiel und Grand:
// Ausspielen (die geordnete Ausspielliste mit ihren benannten Wahlen) und
// das Spiel in zweiter und dritter Hand (Bedienen, Stechen, Schmieren, Abwerfen).
#include "ai/SpielHilfen.h"
#include "ai/SpielListen.h"

// Alles im Namensraum brix::spiel: so findet der Code zuerst seine eigenen
// Hilfen, auch wenn die Grundfunktionen später gleichnamige bekommen.
namespace brix::spiel {

namespace {

// Die Sicht des Gegenspielers s: Partner, Alleinspieler, Lage des Stichs.
struct Sicht {
    Tisch& t;
    int s;  // der Gegenspieler, der wählt
    int p;  // sein Partner
    int d;  // der Alleinspieler
    Lage l;  // der laufende Stich
    Sicht(Tisch& tisch, int sitz)
        : t(tisch), s(sitz), p(PartnerVon(tisch, sitz)), d(Alleinspieler(tisch)), l(LageErmitteln(tisch)) {}

    bool grand() const { return ImGrand(t); }
    bool farbspiel() const { return ImFarbspiel(t); }
    int nr() const { return l.Nr; }
    bool dZweiter() const { return d && t.Spieler[d].Position == 2; }
    bool dDritter() const { return d && t.Spieler[d].Position == 3; }
    bool pZweiter() const { return p && t.Spieler[p].Position == 2; }
    bool leer(int sitz, int g) const { return sitz >= 1 && sitz <= 3 && t.Spieler[sitz].Fehlfarbe[g]; }
    int anz(int sitz, int g) const { return sitz ? Anz(t, sitz, g) : 0; }
    int augen(int pl) const { return AugenVon(t, s, pl); }
    int rang(int pl) const { return RangVon(t, s, pl); }
    int farbe(int pl) const { return FarbeVon(t, s, pl); }
    bool spitze(int pl) const { return IstSpitze(t, s, pl); }
    int hoechste(int g) const { return HoechsteKarte(t, s, g); }
    int niedrigste(int g) const { return NiedrigsteKarte(t, s, g); }
    int billigste(int g) const { return WenigsteAugen(t, s, g, false); }
    int fetteste(int g) const { return MeisteAugen(t, s, g); }
    int draussen(int g) const { return KartenDraussen(t, s, g); }
    bool angespielt(int g) const { return AngespieltZahl(t, g) > 0; }
    bool sicher() const { return TruempfeSicher(t, s, false); }
    int trumpfDraussen() const { return TruempfeDraussen(t, s); }
    // GA: die Augen der Gegenspieler (s und p) bisher.
    int GA() const { return GegnerAugen(t); }
    bool volle(int pl) const { return augen(pl) >= 10; }
    bool haeltAlle(int g) const { return anz(s, g) > 0 && HoehereDraussen(t, s, g, 0) == 0; }
    // Das As (bzw. die Zehn) von g ist noch draußen (nicht bei s, nicht gespielt).
    bool karteDraussen(int g, int rang) const {
        for (int k = 1; k <= 32; ++k) {
            const Karte& c = t.Karten[k];
            if (c.Farbe != g || c.Rang != rang || IstBube(k)) continue;
            if (c.Besitzer == s) return false;
            return c.Besitzer == ImSkat || (c.Besitzer >= 1 && c.Besitzer <= 3 && c.Zustand == ZustandHand);
        }
        return false;
    }
    bool assDraussen(int g) const { return karteDraussen(g, As); }
    // Die einzige Karte von g außerhalb der Hand von s ist die Zehn, und der
    // Alleinspieler hat in g abgeworfen.
    bool nurZehnDraussenAbgeworfen(int g) const {
        return d && draussen(g) == 1 && karteDraussen(g, Zehn) && t.Spieler[d].Abgeworfen[g] > 0;
    }
    int maskeSumme(int g) const {
        int m = 0;
        for (int x = 1; x <= 3; ++x) m += Maske(t, x, g);
        return m;
    }
    bool alleSeitenStehen() const { return AlleBeifarbenStehen(t, s); }
    bool dLeerInAllenSeiten() const {
        for (int g = 1; g <= 4; ++g)
            if (anz(s, g) > 0 && !leer(d, g)) return false;
        return true;
    }
    bool andereHabenTrumpf() const { return anz(p, Trumpf) + anz(d, Trumpf) > 0; }
    int hoechsterTrumpf() const { return hoechste(Trumpf); }
    const Stich* vorher() const { return nr() >= 2 ? &t.Stiche[nr() - 1] : nullptr; }
    // Der Alleinspieler sitzt hinter dem Ausspieler und hält in g eine
    // Gabel (As und König ohne die Zehn, die draußen ist).
    bool gabelDesAlleinspielers(int g) const {
        if (!d || !dDritter()) return false;
        const int m = Maske(t, d, g);
        return (m & 64) && (m & 16) && !(m & 32) && karteDraussen(g, Zehn);
    }
};

bool IstAssOderZehn(const Sicht& v, int pl) { return pl && (v.rang(pl) == As || v.rang(pl) == Zehn); }

}  // namespace

// ---- Benannte Ausspielwahlen ------------------------------------------------

int HochkarteAnspielen(Tisch& t, int s, bool meiste) {
    Sicht v(t, s);
    const int d = v.d;
    // Grand, kurzer Weg: die Spitzenkarte (As vor Zehn) der Farbe mit den
    // wenigsten Karten draußen, bevor der Alleinspieler frei wird.
    if (v.grand() && v.l.Pos == 1 && v.dZweiter()) {
        for (int aus = 0; aus <= 7; ++aus)
            for (int r : {As, Zehn})
                for (int g = 1; g <= 4; ++g) {
                    if (!v.anz(s, g) || v.leer(d, g) || v.draussen(g) != aus) continue;
                    const int h = v.hoechste(g);
                    if (v.rang(h) == r && v.spitze(h)) return h;
                }
    }
    // Farbspiel, kurzer Weg, Alleinspieler fast ohne Trumpf: As oder Zehn aus
    // der längsten frischen Farbe (n: Karten von s in der Farbe).
    if (v.farbspiel() && v.anz(d, Trumpf) < 2 && v.l.Pos == 1 && v.dZweiter()) {
        for (int n = 7; n >= 1; --n)
            for (int r : {As, Zehn})
                for (int g = 1; g <= 4; ++g) {
                    if (v.anz(s, g) != n || !(!v.angespielt(g) || v.leer(d, g))) continue;
                    const int pl = KarteMitRang(t, s, r, g);
                    if (pl && v.spitze(pl)) return pl;
                }
    }
    // Eine Farbe, in der der Partner frei ist und der Alleinspieler nicht.
    if (!v.grand()) {
        for (int g = 1; g <= 4; ++g) {
            if (!v.anz(s, g) || !v.leer(v.p, g) || v.leer(d, g) || v.nurZehnDraussenAbgeworfen(g)) continue;
            const int h = v.hoechste(g);
            if (v.spitze(h) && v.draussen(g) > 0) return h;
        }
    }
    // Der Alleinspieler hat keinen Trumpf mehr.
    if (v.anz(d, Trumpf) == 0) {
        for (int r = As; r >= Sieben; --r)
            for (int g = 1; g <= 4; ++g) {
                const int h = v.hoechste(g);
                if (h && v.rang(h) == r && v.spitze(h) && !v.nurZehnDraussenAbgeworfen(g)) return h;
            }
    }
    // Die Kandidaten nach Zahl der Karten draußen (n), die meisten oder die
    // wenigsten.
    int best = 0, bestN = 0;
    for (int g = 1; g <= 4; ++g) {
        if (!v.anz(s, g) || v.leer(d, g) || v.nurZehnDraussenAbgeworfen(g)) continue;
        const int h = v.hoechste(g);
        const int n = v.draussen(g);
        if (!(v.spitze(h) || (v.rang(h) == As && n > 0))) continue;
        if (!meiste && n < 1) continue;
        if (!best || (meiste ? n > bestN : n < bestN)) {
            best = h;
            bestN = n;
        }
    }
    return best;
}

int AssZehnAnspielen(Tisch& t, int s) {
    for (int g = 1; g <= 4; ++g)
        if (t.FarbInfo[g].Angespielt == 0 && (Maske(t, s, g) & 96) == 96) return KarteMitRang(t, s, As, g);
    return 0;
}

int KurzeHochkarte(Tisch& t, int s) {
    Sicht v(t, s);
    for (int n = 1; n <= 5; ++n)
        for (int r : {As, Zehn})
            for (int g = 1; g <= 4; ++g) {
                if (v.anz(s, g) != n || v.leer(v.d, g) || v.draussen(g) == 0) continue;
                const int h = v.hoechste(g);
                if (v.rang(h) == r && HoechsteDraussen(t, s, g, r)) return h;
            }
    return 0;
}

int FehlfarbeAnspielen(Tisch& t, int s, int gegen, bool hoch) {
    Sicht v(t, s);
    for (int g = 1; g <= 4; ++g) {
        if (!v.anz(s, g) || !v.angespielt(g)) continue;
        int c = 0;
        if (v.haeltAlle(g)) {
            const int h = v.hoechste(g);
            if (v.rang(h) < Zehn) c = h;
        } else if (v.leer(gegen, g)) {
            c = v.hoechste(g);
            if (!hoch && (v.rang(c) > Koenig || !v.spitze(c))) c = v.niedrigste(g);
        }
        if (!c) continue;
        if (IstAssOderZehn(v, c) && !(v.grand() && gegen == v.d)) {
            if (!v.sicher() && v.anz(s, Trumpf) == 1 && v.trumpfDraussen() == 1) return c;
            continue;
        }
        return c;
    }
    return 0;
}

int StechenLassen(Tisch& t, int s) {
    Sicht v(t, s);
    const int d = v.d, p = v.p;
    const Stich* vs = v.vorher();
    if (vs && t.FarbInfo[Trumpf].Angespielt <= 1 && v.l.Pos == 1 && v.dZweiter() && !v.leer(p, Trumpf)) {
        const int e = vs->Farbe;
        if (e >= 1 && e <= 4 && v.anz(s, e) && !v.leer(d, e)) {
            const int h = v.hoechste(e);
            const bool loseZehn = v.anz(s, e) == 1 && v.rang(h) == Zehn;
            const bool zehnGefaehrdet = v.anz(p, e) <= 1 && KarteMitRang(t, s, Zehn, e) && v.assDraussen(e);
            if (!loseZehn && !zehnGefaehrdet) return h;
        }
    }
    for (int g = 1; g <= 4; ++g)
        if (v.anz(d, g) && v.leer(p, g) && !v.leer(p, Trumpf) && v.anz(s, g)) return v.hoechste(g);
    for (int g = 1; g <= 4; ++g) {
        if (v.anz(s, g) != 1 || !v.leer(d, g)) continue;
        const int c = v.hoechste(g);
        if (v.rang(c) < Koenig && (t.FarbInfo[g].Angespielt <= 1 || HoechsterRangDraussen(t, s, g) < Dame)) return c;
    }
    for (int g = 4; g >= 1; --g) {
        if (v.anz(s, g) != 1 || t.FarbInfo[g].Gespielt > 0) continue;
        const int c = v.hoechste(g);
        if (v.rang(c) != Zehn) return c;
    }
    return 0;
}

int FreieFarbeAnspielen(Tisch& t, int s) {
    Sicht v(t, s);
    if (!(v.anz(s, Trumpf) + t.FarbInfo[Trumpf].Gespielt < TrumpfGesamt(t)) || v.leer(v.p, Trumpf)) return 0;
    for (int g = 4; g >= 1; --g) {
        if (!v.anz(s, g)) continue;
        if (!(v.haeltAlle(g) || (v.leer(v.d, g) && v.leer(v.p, g)))) continue;
        const int h = v.hoechste(g);
        if (v.rang(h) <= Dame && !(v.dZweiter() && v.anz(v.p, Trumpf) > 0)) continue;
        return h;
    }
    return 0;
}

int Rueckspiel(Tisch& t, int s) {
    Sicht v(t, s);
    const Stich* vs = v.vorher();
    if (!vs) return 0;
    const int d = v.d, p = v.p;
    const int e = vs->Farbe;
    if (e < 1 || e > 4 || !v.anz(s, e)) return 0;
    const int h = v.hoechste(e);
    const int dritte = vs->Karten[3];
    auto keinerLeer = [&] { return !v.leer(1, e) && !v.leer(2, e) && !v.leer(3, e); };
    if (vs->Ausspieler == d && v.dZweiter() && (v.leer(p, e) || keinerLeer())) {
        if (vs->Augen <= 10 || vs->Augen > 14) {
            if (keinerLeer() && v.assDraussen(e) && v.draussen(e) > 1) return h;
            if (v.leer(p, e) && !v.leer(d, e) && v.spitze(h) && dritte && v.rang(h) > t.Karten[dritte].Rang) return h;
        } else {
            if (dritte && t.Karten[dritte].Rang == As && t.Karten[dritte].Farbe == e) {
                const int m = Maske(t, s, e);
                if ((m & 32) && !(m & 16) && t.Spieler[d].Abgeworfen[e] == 0 && v.draussen(e) >= 2) return h;
            } else if (vs->Gewinner == s && v.leer(p, e) && dritte && v.rang(h) > t.Karten[dritte].Rang &&
                       v.augen(h) > 9) {
                return h;
            }
        }
    }
    if (vs->Ausspieler == d && v.dDritter()) {
        if (keinerLeer() && v.assDraussen(e) && v.draussen(e) > 2) return h;
    }
    const int erste = vs->Karten[1];
    if (vs->Ausspieler == s && erste && t.Karten[erste].Rang == As && v.dZweiter() && keinerLeer()) {
        const bool zehnBeiS = KarteMitRang(t, s, Zehn, e) != 0;
        if (v.draussen(e) == 1) {
            if (v.karteDraussen(e, Zehn) || (vs->Augen == 11 && zehnBeiS)) {
                if (!v.leer(p, Trumpf) && v.trumpfDraussen() > 0) return h;
            } else if (zehnBeiS) {
                return h;
            }
        } else if (t.FarbInfo[e].Gespielt == 3 && HoechsterRangDraussen(t, s, e) == Zehn && !v.leer(p, Trumpf) &&
                   v.trumpfDraussen() > 0 && !v.leer(d, e) && vs->Karten[2] &&
                   t.Karten[vs->Karten[2]].Rang != Koenig) {
            return h;
        }
    }
    return 0;
}

int LangeFarbeAnspielen(Tisch& t, int s) {
    Sicht v(t, s);
    for (int n = 5; n >= 3; --n)
        for (int g = 1; g <= 4; ++g) {
            if (v.anz(s, g) < n) continue;
            if (t.FarbInfo[g].Gespielt > 0 && !v.leer(v.p, g) && !v.leer(v.d, g)) continue;
            if (v.anz(v.p, g) == 1 && (Maske(t, v.p, g) & 96)) continue;
            const int m = Maske(t, s, g);
            if (!v.angespielt(g) && v.anz(s, g) <= 3 && (m & 32) && !(m & 64)) continue;
            int c = v.hoechste(g);
            if (!v.spitze(c)) {
                c = HoechsteUnterZehn(t, s, g);
                if (!c) continue;
                return c;
            }
            if (v.anz(v.p, g) > 0 && v.leer(v.d, g) && v.rang(c) > Koenig) {
                const int rest = AugenDraussen(t, s, g);
                if (rest == 3 || rest == 4) {
                    const int u = NiedrigsteUeber(t, s, Neun, g);
                    return u ? u : c;
                }
            }
            if (v.leer(v.p, g) && v.leer(v.d, g)) {
                const int u = HoechsteUnterZehn(t, s, g);
                return u ? u : c;
            }
            return c;
        }
    return 0;
}

int KoenigAnspielen(Tisch& t, int s) {
    Sicht v(t, s);
    if (v.leer(v.p, Trumpf)) return 0;
    for (int g = 1; g <= 4; ++g) {
        const int m = Maske(t, s, g);
        if (v.anz(s, g) > 3 && t.FarbInfo[g].Gespielt < 2 && v.draussen(g) > 0 && (m & 16) && (m & 15) && !(m & 96))
            return KarteMitRang(t, s, Koenig, g);
    }
    return 0;
}

int ZehnSchonen(Tisch& t, int s) {
    for (int g = 1; g <= 4; ++g) {
        const int m = Maske(t, s, g);
        if (t.FarbInfo[g].Gespielt == 0 && Anz(t, s, g) > 3 && (m & 32) && !(m & 64)) {
            const int u = HoechsteUnterZehn(t, s, g);
            if (u) return u;
        }
    }
    return 0;
}

int NiedrigAnspielen(Tisch& t, int s, int bisRang) {
    Sicht v(t, s);
    for (int r = bisRang; r >= Sieben; --r)
        for (int g = 1; g <= 4; ++g) {
            if (!v.anz(s, g) || v.angespielt(g)) continue;
            const int h = v.hoechste(g);
            if (HoechsteDraussen(t, s, g, v.rang(h))) continue;
            const int lo = v.niedrigste(g);
            if (v.rang(lo) != r) continue;
            const int m = Maske(t, s, g);
            if (v.anz(s, g) == 2 && (m & 32) && !(m & 64)) continue;
            // Nicht ohne Not in die Gabel des Alleinspielers spielen, der hinten sitzt.
            if (v.gabelDesAlleinspielers(g)) continue;
            if (v.anz(s, g) >= 3 && v.augen(lo) == 0) {
                if (m & 32) {
                    const int u = HoechsteUnterZehn(t, s, g);
                    if (u) return u;
                } else if ((m & 16) && (m & 8)) {
                    return KarteMitRang(t, s, Dame, g);
                }
            }
            return lo;
        }
    return 0;
}

int AlleinspielerFehlfarbe(Tisch& t, int s) {
    const int d = Alleinspieler(t);
    for (int g = 1; g <= 4; ++g)
        if (Anz(t, s, g) > 0 && d && t.Spieler[d].Fehlfarbe[g]) return g;
    return 0;
}

int ZehnInFehlfarbe(Tisch& t, int s) {
    const int d = Alleinspieler(t);
    for (int g = 1; g <= 4; ++g)
        if (d && t.Spieler[d].Fehlfarbe[g] && (Maske(t, s, g) & 96)) return HoechsteKarte(t, s, g);
    return 0;
}

int ZehnerDoubletten(Tisch& t, int s) {
    int seiten = 0;
    for (int g = 1; g <= 4; ++g) {
        if (!Anz(t, s, g)) continue;
        ++seiten;
        const int m = Maske(t, s, g);
        if (!(Anz(t, s, g) == 2 && (m & 32) && !(m & 64) && AugenDraussen(t, s, g) > 10)) return 0;
    }
    if (!seiten) return 0;
    for (int r = Koenig; r >= Sieben; --r)
        for (int g = 1; g <= 4; ++g) {
            const int p = KarteMitRang(t, s, r, g);
            if (p) return p;
        }
    return 0;
}

int SchmierKarte(Tisch& t, int s) {
    Sicht v(t, s);
    const int d = v.d;
    for (int r : {As, Zehn})
        for (int g = 1; g <= 4; ++g) {
            const int p = KarteMitRang(t, s, r, g);
            if (p && (v.haeltAlle(g) || (v.leer(d, g) && v.anz(d, Trumpf) > 0))) return p;
        }
    for (int g = 1; g <= 4; ++g) {
        const int a = KarteMitRang(t, s, As, g);
        if (a && v.draussen(g) == 1 && v.karteDraussen(g, Zehn) && d && t.Spieler[d].Abgeworfen[g] > 0) return a;
    }
    for (int g = 1; g <= 4; ++g) {
        const int a = KarteMitRang(t, s, As, g);
        if (a && v.draussen(g) == 1 && v.karteDraussen(g, Zehn) && !v.angespielt(g)) return a;
    }
    // Weitere Wahl: zuerst eine Zehn, deren As noch draußen ist und die
    // höchstens einen kleinen Schutz hat (sie fiele sonst dem As zum Opfer);
    // dann eine Zehn ohne das eigene As; dann ein blankes As; dann ein König,
    // der nicht Spitze ist.
    for (int g = 1; g <= 4; ++g) {
        const int z = KarteMitRang(t, s, Zehn, g);
        if (z && v.assDraussen(g) && v.anz(s, g) <= 2) return z;
    }
    for (int g = 1; g <= 4; ++g) {
        const int z = KarteMitRang(t, s, Zehn, g);
        if (z && !KarteMitRang(t, s, As, g)) return z;
    }
    for (int g = 1; g <= 4; ++g)
        if (v.anz(s, g) == 1 && KarteMitRang(t, s, As, g)) return KarteMitRang(t, s, As, g);
    for (int g = 1; g <= 4; ++g) {
        const int k = KarteMitRang(t, s, Koenig, g);
        if (k && !v.spitze(k)) return k;
    }
    return 0;
}

// ---- Folgen: Bedienen, Stechen, Schmieren ----------------------------------

namespace {

// Gewinnt der Partner den laufenden Stich sicher? In dritter Hand: er führt.
// In zweiter Hand: der Alleinspieler hat schon gespielt und der Partner kann
// die führende Karte schlagen, oder der Partner hat mit der höchsten Karte
// ausgespielt und der Alleinspieler muss bedienen oder hat keinen Trumpf.
bool PartnerGewinnt(const Sicht& v) {
    const Tisch& t = v.t;
    const Lage& l = v.l;
    if (!v.p || !l.K1) return false;
    if (l.Pos == 3) return l.Fuehrt == v.p;
    const int g = l.Farbe;
    const Karte& w = t.Karten[l.Beste];
    if (l.Ausspieler == v.p) {
        // Der Alleinspieler sitzt hinten: er darf nichts Höheres in g haben
        // und (bei einer Seitenfarbe) nicht frei mit Trumpf sein.
        bool obenauf = true;
        for (int k = 1; k <= 32; ++k) {
            const Karte& c = t.Karten[k];
            if (c.Farbe == g && c.Rang > w.Rang && c.Besitzer == v.d && c.Zustand == ZustandHand) obenauf = false;
        }
        const bool dSticht = g != Trumpf && v.anz(v.d, g) == 0 && v.anz(v.d, Trumpf) > 0;
        return obenauf && !dSticht;
    }
    // Der Alleinspieler hat ausgespielt; der Partner spielt zuletzt.
    const int pHoch = HoechsteKarte(t, v.p, g);
    if (pHoch && RangVon(t, v.p, pHoch) > w.Rang) return true;
    return g != Trumpf && v.anz(v.p, g) == 0 && v.anz(v.p, Trumpf) > 0;
}

// Die fetteste Karte der angespielten Farbe zum Schmieren: mit As und Zehn
// die Zehn (das As bleibt ein sicherer Stich), sonst die fetteste.
int FettZumSchmieren(const Sicht& v, int g) {
    const int m = Maske(v.t, v.s, g);
    if (g != Trumpf && (m & 96) == 96) return KarteMitRang(v.t, v.s, Zehn, g);
    return v.fetteste(g);
}

// Frei in der angespielten Farbe und der Partner macht den Stich nicht
// sicher: keine Volle (As oder Zehn) abwerfen, wenn eine Seitenkarte mit
// weniger Augen da ist.
int KeineVolleVerschenken(const Sicht& v, int c) {
    const Lage& l = v.l;
    if (!c || !l.K1 || v.anz(v.s, l.Farbe) > 0) return c;
    if (v.farbe(c) == Trumpf || v.augen(c) < 10 || PartnerGewinnt(v)) return c;
    int best = 0;
    for (int g = 1; g <= 4; ++g) {
        const int p = v.billigste(g);
        if (p && v.augen(p) < 10 && (!best || v.augen(p) < v.augen(best))) best = p;
    }
    return best ? best : c;
}

}  // namespace

int FarbeBedienenGegner(Tisch& t, int s, int position) {
    Sicht v(t, s);
    const Lage& l = v.l;
    const int g = l.Farbe;
    if (!l.K1 || !v.anz(s, g)) return 0;
    const Karte& gefuehrt = t.Karten[l.K1];
    const Karte& w = t.Karten[l.Beste];
    const int sieger = l.Gestochen && g != Trumpf ? 0 : NiedrigsteUeber(t, s, w.Rang, g);

    // Der Partner spielt die Spitzenkarte einer Seitenfarbe aus.
    if (g != Trumpf && l.Ausspieler == v.p && HoechsteDraussen(t, s, g, gefuehrt.Rang) &&
        (position == 2 || l.Fuehrt == v.p)) {
        if (HoehereDraussen(t, s, g, 0) == 0 || v.haeltAlle(g)) return v.billigste(g);
        if (t.FarbInfo[g].Angespielt == 1 && gefuehrt.Rang == As && v.anz(s, g) > 2) {
            const int h = v.hoechste(g);
            if (v.GA() + l.Augen < 60 && v.GA() + l.Augen + v.augen(h) > 59) return h;
            const int u = HoechsteUnterZehn(t, s, g);
            return u ? u : h;
        }
        // In dritter Hand ist der Stich sicher: schmieren, die Zehn aber
        // behalten, solange sie später selbst einen Stich macht.
        if (position == 3) {
            const int z = KarteMitRang(t, s, Zehn, g);
            if (z && !(z && HoechsteDraussen(t, s, g, Zehn))) return z;
        }
        const int u = HoechsteUnterZehn(t, s, g);
        return u ? u : v.hoechste(g);
    }

    // Der Alleinspieler spielt Trumpf aus, s in zweiter Hand.
    if (g == Trumpf && l.Ausspieler == v.d && position == 2) {
        if (HoehereDraussen(t, s, Trumpf, gefuehrt.Rang) == 0 && VerliererZaehlen(t, s, Trumpf) == 0)
            return v.billigste(Trumpf);
        if (v.farbspiel() && l.K1 != KreuzBube) {
            int eigene = 0, drauss = 0;
            for (int k = KaroBube; k <= KreuzBube; ++k) {
                if (InHand(t, s, k)) ++eigene;
                else if (InEinerHandOderSkat(t, k)) ++drauss;
            }
            if (eigene > 1 && drauss == 1) return v.billigste(Trumpf);
        }
        if (l.K1 == KreuzBube && v.anz(s, Trumpf) == 2 && InHand(t, s, KaroBube) &&
            InEinerHandOderSkat(t, HerzBube) && InEinerHandOderSkat(t, PikBube))
            return v.billigste(Trumpf);
        // Sonst: mit einem sicheren Trumpf nehmen, wenn der Stich Augen hat;
        // andernfalls klein bleiben und dem Partner den Stich lassen.
        if (sieger && v.spitze(v.hoechste(Trumpf)) && l.Augen >= 3) {
            int q = v.hoechste(Trumpf);
            for (;;) {
                const int n = HoechsteUnter(t, s, v.rang(q), Trumpf);
                if (!n || v.rang(n) <= w.Rang || !v.spitze(n)) break;
                q = n;
            }
            return q;
        }
        return v.billigste(Trumpf);
    }

    if (position == 3) {
        if (l.Fuehrt == v.p) return FettZumSchmieren(v, g);  // der Stich ist sicher
        if (sieger) {
            // Als Letzter mit der fettesten Karte nehmen, die gewinnt.
            int q = sieger;
            for (int pl = 1; pl <= 10; ++pl) {
                const int k = KarteVon(t, s, pl);
                if (k && InHand(t, s, k) && t.Karten[k].Farbe == g && t.Karten[k].Rang > w.Rang &&
                    t.Karten[k].Augen > v.augen(q))
                    q = pl;
            }
            return q;
        }
        return v.billigste(g);  // verloren: keine Volle hineinwerfen
    }

    // Zweite Hand auf eine Seitenfarbe.
    if (l.Ausspieler == v.d) {
        // Der Partner sitzt dahinter. Mit einer Spitzenkarte nehmen, die den
        // Stich sicher gewinnt; eine Zehn nie vor das As draußen werfen.
        const int h = v.hoechste(g);
        if (sieger && v.spitze(h)) {
            int q = h;
            for (;;) {
                const int n = HoechsteUnter(t, s, v.rang(q), g);
                if (!n || v.rang(n) <= w.Rang || !v.spitze(n)) break;
                q = n;
            }
            return q;
        }
        if (PartnerGewinnt(v)) return FettZumSchmieren(v, g);
        return v.billigste(g);
    }
    // Der Partner hat ausgespielt, der Alleinspieler sitzt hinten.
    const int h = v.hoechste(g);
    if (sieger && v.spitze(h) && !(v.anz(v.d, g) == 0 && v.anz(v.d, Trumpf) > 0)) return h;
    return v.billigste(g);
}

int Stechen(Tisch& t, int s, int position) {
    Sicht v(t, s);
    const Lage& l = v.l;
    const int g = l.Farbe;
    if (!l.K1 || g == Trumpf || v.anz(s, g) > 0 || v.anz(s, Trumpf) == 0) return 0;
    const Karte& w = t.Karten[l.Beste];
    // Schon vom Alleinspieler gestochen: nur überstechen.
    if (l.Gestochen) {
        if (l.Fuehrt == v.p) return 0;
        return NiedrigsteUeber(t, s, w.Rang, Trumpf);
    }
    if ((l.Fuehrt == v.p && position == 3) || PartnerGewinnt(v)) return 0;  // nicht den eigenen Stich stechen
    const int fett = v.fetteste(Trumpf);
    const int billig = v.billigste(Trumpf);
    if (position == 3) return (v.spitze(fett) || v.sicher()) ? fett : billig;
    // Zweite Hand.
    if (v.dDritter()) {
        const bool dUeber = v.anz(v.d, g) == 0 && v.anz(v.d, Trumpf) > 0;
        if (!dUeber) return v.spitze(fett) ? fett : billig;
        const int dHoch = KarteVon(t, v.d, HoechsteKarte(t, v.d, Trumpf));
        const int u = NiedrigsteUeber(t, s, t.Karten[dHoch].Rang, Trumpf);
        return u;  // 0: er übersticht ohnehin
    }
    // Der Alleinspieler hat ausgespielt, der Partner kommt noch.
    if (l.Augen >= 3 || HoechsteDraussen(t, s, g, w.Rang)) return billig;
    return 0;
}

int Schmieren(Tisch& t, int s, int position) {
    Sicht v(t, s);
    const Lage& l = v.l;
    if (!l.K1) return 0;
    if (position == 3 && l.Fuehrt != v.p) return 0;
    if (position == 2 && !PartnerGewinnt(v)) return 0;
    if (v.anz(s, l.Farbe) > 0) return FettZumSchmieren(v, l.Farbe);
    // Eine Volle, die die Gegenspieler über 59 bringt, kommt auf jeden Fall.
    const int ga = v.GA() + l.Augen;
    if (ga < 60) {
        for (int r : {Zehn, As})
            for (int g = 1; g <= 4; ++g) {
                const int p = KarteMitRang(t, s, r, g);
                if (p && ga + v.augen(p) > 59) return p;
            }
    }
    if (int c = SchmierKarte(t, s)) return c;
    // Der Stich ist sicher (dritte Hand): lieber jetzt eine Volle bergen als
    // sie später dem Stechen des Alleinspielers zu überlassen.
    if (position == 3)
        for (int r : {Zehn, As})
            for (int g = 1; g <= 4; ++g)
                if (int p = KarteMitRang(t, s, r, g)) return p;
    return 0;
}

int TrumpfRetten(Tisch& t, int s) {
    Sicht v(t, s);
    const Lage& l = v.l;
    if (v.anz(s, Trumpf) != 1 || !v.farbspiel() || v.leer(v.d, Trumpf)) return 0;
    const int c = v.hoechste(Trumpf);
    if (!(v.rang(c) == Zehn || v.rang(c) == As) || HoehereDraussen(t, s, Trumpf, v.rang(c)) == 0) return 0;
    if (l.Farbe != Trumpf && v.anz(s, l.Farbe) > 0) return 0;
    const Karte& w = t.Karten[l.Beste];
    if ((w.Farbe == Trumpf && v.rang(c) > w.Rang) || l.Fuehrt == v.p) return c;
    return 0;
}

// ---- Ausspielen -------------------------------------------------------------

namespace {

// Die Ausspielliste des Gegenspielers s: eine feste Folge benannter Regeln.
// Die erste Regel, die eine Karte aus der Hand von s liefert, gewinnt; ihr
// Name steht in der Regelspur ("Ausspiel <Name>"). Viele Regeln verwerfen
// die Karte, die eine benannte Ausspielwahl gefunden hat, unter bestimmten
// Umständen wieder; dann kommt die nächste Regel.
//
// Die Sitzordnung heißt wie am Skattisch: "kurzer Weg", wenn der
// Alleinspieler direkt hinter s sitzt (er spielt als Zweiter, der Partner
// als Letzter), "langer Weg", wenn erst der Partner und dann der
// Alleinspieler kommt. Daher die alte Regel: kurzer Weg, lange Farbe;
// langer Weg, kurze Farbe.
class Ausspiel {
public:
    explicit Ausspiel(Tisch& t, int s) : t_(t), v_(t, s), s_(s) {}

    int Waehlen() {
        using Wahl = int (Ausspiel::*)();
        struct Regel {
            const char* name;
            Wahl wahl;
        };
        static constexpr Regel regeln[] = {
            {"TruempfeZiehenLangerWeg", &Ausspiel::TruempfeZiehenLangerWeg},
            {"TruempfeZiehenAlleinspielerFrei", &Ausspiel::TruempfeZiehenAlleinspielerFrei},
            {"TruempfeZiehenKurzerWeg", &Ausspiel::TruempfeZiehenKurzerWeg},
            {"GrandBubenZiehen", &Ausspiel::GrandBubenZiehen},
            {"GrandVolleKassieren", &Ausspiel::GrandVolleKassieren},
            {"TruempfeZiehenAllesSteht", &Ausspiel::TruempfeZiehenAllesSteht},
            {"HochkarteAlleinspielerOhneTrumpf", &Ausspiel::HochkarteAlleinspielerOhneTrumpf},
            {"GrandFehlfarbe", &Ausspiel::GrandFehlfarbe},
            {"PartnerfarbeWeiter", &Ausspiel::PartnerfarbeWeiter},
            {"PartnerfarbeErsterStichWeiter", &Ausspiel::PartnerfarbeErsterStichWeiter},
            {"FreieFarbeMitPartnertrumpf", &Ausspiel::FreieFarbeMitPartnertrumpf},
            {"RueckspielKurzerWeg", &Ausspiel::RueckspielKurzerWeg},
            {"LangeFarbeKurzerWeg", &Ausspiel::LangeFarbeKurzerWeg},
            {"GrandVolleOderKurzeHochkarte", &Ausspiel::GrandVolleOderKurzeHochkarte},
            {"LetztenTrumpfVorVollenZiehen", &Ausspiel::LetztenTrumpfVorVollenZiehen},
            {"HochkarteGezeigteFarbe", &Ausspiel::HochkarteGezeigteFarbe},
            {"RueckspielKurzerWegNochmals", &Ausspiel::RueckspielKurzerWegNochmals},
            {"StehendeKartenGegenEinzeltrumpf", &Ausspiel::StehendeKartenGegenEinzeltrumpf},
            {"StechenLassenKurzerWeg", &Ausspiel::StechenLassenKurzerWeg},
            {"PartnerfarbeZweitesMal", &Ausspiel::PartnerfarbeZweitesMal},
            {"HochkarteKurzerWeg", &Ausspiel::HochkarteKurzerWeg},
            {"HochkarteOhneGegentrumpf", &Ausspiel::HochkarteOhneGegentrumpf},
            {"AlleinspielerfarbeZurueck", &Ausspiel::AlleinspielerfarbeZurueck},
            {"FehlfarbeOhneTrumpfDesAlleinspielers", &Ausspiel::FehlfarbeOhneTrumpfDesAlleinspielers},
            {"EinTrumpfGegenEinen", &Ausspiel::EinTrumpfGegenEinen},
            {"AlleinspielerfarbeNachspielen", &Ausspiel::AlleinspielerfarbeNachspielen},
            {"UnsereFarbeWeiter", &Ausspiel::UnsereFarbeWeiter},
            {"PartnerStechenLassen", &Ausspiel::PartnerStechenLassen},
            {"ErsterStichStechenLassen", &Ausspiel::ErsterStichStechenLassen},
            {"AssVorZehn", &Ausspiel::AssVorZehn},
            {"HochkarteVorStechenLassen", &Ausspiel::HochkarteVorStechenLassen},
            {"StechenLassenOderVerliererHolen", &Ausspiel::StechenLassenOderVerliererHolen},
            {"StechenLassenWeiter", &Ausspiel::StechenLassenWeiter},
            {"PartnerfarbeErsterStich", &Ausspiel::PartnerfarbeErsterStich},
            {"VolleGegenLetztenTrumpf", &Ausspiel::VolleGegenLetztenTrumpf},
            {"EigeneFarbeWeiter", &Ausspiel::EigeneFarbeWeiter},
            {"KoenigOderRueckspiel", &Ausspiel::KoenigOderRueckspiel},
            {"VolleInFehlfarbeDesAlleinspielers", &Ausspiel::VolleInFehlfarbeDesAlleinspielers},
            {"HochkarteMeisteDraussen", &Ausspiel::HochkarteMeisteDraussen},
            {"FreieFarbe", &Ausspiel::FreieFarbe},
            {"FehlfarbeDesPartners", &Ausspiel::FehlfarbeDesPartners},
            {"FehlfarbeDesAlleinspielersKlein", &Ausspiel::FehlfarbeDesAlleinspielersKlein},
            {"ZehnInLangerFarbeSchonen", &Ausspiel::ZehnInLangerFarbeSchonen},
            {"NiedrigBisDame", &Ausspiel::NiedrigBisDame},
            {"NiedrigSieben", &Ausspiel::NiedrigSieben},
            {"AbwurfkarteMitSchutz", &Ausspiel::AbwurfkarteMitSchutz},
            {"KleineEinzelkarte", &Ausspiel::KleineEinzelkarte},
            {"AbwurfkarteOhneSchutz", &Ausspiel::AbwurfkarteOhneSchutz},
            {"FehlfarbeDesAlleinspielers", &Ausspiel::FehlfarbeDesAlleinspielers},
            {"GrandAbwurfkarte", &Ausspiel::GrandAbwurfkarte},
            {"HoechsterTrumpf", &Ausspiel::HoechsterTrumpf},
            {"LetzterAusweg", &Ausspiel::LetzterAusweg},
        };
        for (const Regel& r : regeln) {
            const int c = (this->*r.wahl)();
            if (c && InHand(t_, s_, KarteVon(t_, s_, c))) {
                if (t_.Spur) Spuren(t_, s_, (std::string("Ausspiel ") + r.name).c_str());
                return c;
            }
        }
        return 0;
    }

private:
    Tisch& t_;
    Sicht v_;
    int s_;

    // T: die Trümpfe von s.
    int T() const { return v_.anz(s_, Trumpf); }
    int hoechsterTrumpf() const { return T() ? v_.hoechste(Trumpf) : 0; }
    int farbeVon(int p) const { return v_.farbe(p); }
    int seitenfarben() const { return BeifarbenImBlatt(t_, s_); }
    // Der Alleinspieler sitzt direkt hinter s (kurzer Weg) oder hinter dem
    // Partner (langer Weg).
    bool kurzerWeg() const { return v_.dZweiter(); }
    bool langerWeg() const { return v_.dDritter(); }
    // Der vorige Stich (ab dem zweiten Stich), sonst nullptr.
    const Stich* vorher() const { return v_.vorher(); }
    static bool Seitenfarbe(int g) { return g >= 1 && g <= 4; }
    bool keinerLeer(int g) const { return !v_.leer(1, g) && !v_.leer(2, g) && !v_.leer(3, g); }

    bool StehendeSeitenfarbe() const {
        for (int g = 1; g <= 4; ++g)
            if (v_.anz(s_, g) && FarbeSteht(t_, s_, g)) return true;
        return false;
    }

    // Gründe, eine Karte von FreieFarbeAnspielen (und ähnlichen Wahlen) nicht
    // zu spielen: s hat bisher nur in dieser einen Farbe abgeworfen (ein
    // Zeichen an den Partner, das ein Ausspiel der Farbe verwischte), oder As
    // oder Zehn aus einer Farbe mit Begleitern, während der Partner direkt
    // hinter s sitzt und der Alleinspieler noch stechen kann.
    bool FreieFarbeFaellt(int c) const {
        if (!c) return false;
        const int g = farbeVon(c);
        if (g < 1 || g > 4) return false;
        int abgeworfen = 0, einzig = 0;
        for (int f = 1; f <= 4; ++f)
            if (t_.Spieler[s_].Abgeworfen[f] > 0) {
                ++abgeworfen;
                einzig = f;
            }
        if (abgeworfen == 1 && einzig == g) return true;
        if (IstAssOderZehn(v_, c) && v_.anz(s_, g) > 1 && v_.pZweiter() && v_.anz(v_.d, Trumpf) > 0) return true;
        return false;
    }

    // Eine Farbe, die schon mehrmals lief, wird nicht mehr zum Stechen
    // angeboten, wenn der Alleinspieler in ihr frei ist (er sticht selbst)
    // oder ihre Vollen weg sind (es gibt nichts mehr zu holen).
    bool StechenLassenFaellt(int c) const {
        const int g = farbeVon(c);
        if (g < 1 || g > 4) return false;
        return t_.FarbInfo[g].Angespielt > 1 && (v_.leer(v_.d, g) || !VolleImSpiel(t_, g));
    }

    // ---- Die Regeln, in ihrer Reihenfolge ----------------------------------

    // TruempfeZiehenLangerWeg: mit sicheren Trümpfen nimmt s dem Alleinspieler
    // die Trümpfe, bevor er damit die Seitenkarten der Gegenspieler sticht.
    int TruempfeZiehenLangerWeg() {
        if (langerWeg() && T() && v_.sicher() && v_.andereHabenTrumpf() && !v_.leer(v_.d, Trumpf) &&
            (StehendeSeitenfarbe() || v_.farbspiel() || T() == 3))
            return hoechsterTrumpf();
        return 0;
    }

    // TruempfeZiehenAlleinspielerFrei: der Alleinspieler sticht jede
    // Seitenfarbe von s; Stiche bringen s nur noch die sicheren Trümpfe.
    int TruempfeZiehenAlleinspielerFrei() {
        if (langerWeg() && T() && v_.sicher() && v_.dLeerInAllenSeiten()) return hoechsterTrumpf();
        return 0;
    }

    // TruempfeZiehenKurzerWeg: im Farbspiel mit sicheren Trümpfen die
    // Trümpfe ziehen, solange noch welche draußen sind.
    int TruempfeZiehenKurzerWeg() {
        if (kurzerWeg() && v_.farbspiel() && T() && v_.sicher() && v_.andereHabenTrumpf()) return hoechsterTrumpf();
        return 0;
    }

    // GrandBubenZiehen: mit sicheren Buben zuerst die Buben, dann laufen die
    // stehenden Seitenfarben (oder der Alleinspieler kann keine mehr bedienen).
    int GrandBubenZiehen() {
        if (kurzerWeg() && v_.grand() && T() && v_.sicher() && (v_.alleSeitenStehen() || v_.dLeerInAllenSeiten()))
            return hoechsterTrumpf();
        return 0;
    }

    // GrandVolleKassieren: im Grand ein stehendes As oder eine stehende Zehn
    // holen, bevor der Alleinspieler in der Farbe frei wird; ist der Partner
    // dort frei, die Farbe mit den meisten Karten draußen; ohne Trumpf beim
    // Partner zuerst die sicheren Buben.
    int GrandVolleKassieren() {
        const int d = v_.d, p = v_.p;
        if (!kurzerWeg() || !v_.grand()) return 0;
        int c = HochkarteAnspielen(t_, s_, false);
        if (!IstAssOderZehn(v_, c)) return 0;
        if (v_.leer(p, farbeVon(c))) {
            const int m = HochkarteAnspielen(t_, s_, true);
            if (IstAssOderZehn(v_, m)) return m;
            if (m) return 0;
            return c;
        }
        if (T() && v_.sicher() && v_.anz(p, Trumpf) == 0 && v_.anz(d, Trumpf) > 0) return hoechsterTrumpf();
        return c;
    }

    // TruempfeZiehenAllesSteht: alle Seitenfarben stehen und die Trümpfe
    // sind sicher: erst Trumpf, dann laufen die Seitenkarten.
    int TruempfeZiehenAllesSteht() {
        if (kurzerWeg() && T() && v_.sicher() && v_.alleSeitenStehen()) return hoechsterTrumpf();
        return 0;
    }

    // HochkarteAlleinspielerOhneTrumpf: der Alleinspieler kann nicht mehr
    // stechen, jede Spitzenkarte ist ein sicherer Stich.
    int HochkarteAlleinspielerOhneTrumpf() {
        if (kurzerWeg() && v_.anz(v_.d, Trumpf) == 0) return HochkarteAnspielen(t_, s_, true);
        return 0;
    }

    // GrandFehlfarbe: im Grand kostet eine Farbe, in der der Alleinspieler
    // frei ist, ihn einen Buben oder einen Abwurf.
    int GrandFehlfarbe() {
        if (kurzerWeg() && v_.grand()) return FehlfarbeAnspielen(t_, s_, v_.d, true);
        return 0;
    }

    // Gemeinsam für PartnerfarbeWeiter und PartnerfarbeErsterStichWeiter:
    // die Farbe e des Stichs st (vom Partner angespielt, oder von s in einer
    // Farbe, in der der Partner frei ist) läuft weiter, solange der
    // Alleinspieler bedienen muss und Zehn oder As der Farbe draußen ist oder
    // s selbst Zehn oder As hat.
    int Partnerfarbe(const Stich& st, bool ersterStich) {
        const int d = v_.d, p = v_.p;
        const int e = st.Farbe;
        if (e < 1 || e > 4 || !v_.anz(s_, e)) return 0;
        const bool partnerFuehrte = st.Ausspieler == p;
        const bool selbst = st.Ausspieler == s_ && !v_.leer(d, e) && v_.leer(p, e) && !v_.leer(p, Trumpf);
        if (!(partnerFuehrte || selbst)) return 0;
        if (v_.draussen(e) == 0 || v_.leer(p, Trumpf) || v_.leer(d, e)) return 0;
        const int m = Maske(t_, s_, e);
        const bool hoch = HoehereDraussen(t_, s_, e, Koenig) > 0 || (m & 96);
        if (!hoch) return 0;
        if (ersterStich && !(m > 32)) return 0;
        const int h = v_.hoechste(e);
        if (!ersterStich && partnerFuehrte && v_.rang(h) == Zehn && v_.assDraussen(e)) return 0;
        return h;
    }

    // PartnerfarbeWeiter: die Farbe des vorigen Stichs weiter, damit der
    // Alleinspieler vor dem Partner bedienen muss (keine Zehn vor das As).
    int PartnerfarbeWeiter() {
        if (!kurzerWeg() || !v_.farbspiel() || v_.nr() < 2) return 0;
        return Partnerfarbe(*vorher(), false);
    }

    // PartnerfarbeErsterStichWeiter: ebenso mit der Farbe des ersten Stichs,
    // wenn s in ihr mehr als nur die Zehn hält.
    int PartnerfarbeErsterStichWeiter() {
        if (!kurzerWeg() || !v_.farbspiel() || v_.nr() < 2) return 0;
        return Partnerfarbe(t_.Stiche[1], true);
    }

    // FreieFarbeMitPartnertrumpf: eine Farbe, die nur noch s hat (oder in der
    // beide anderen frei sind), solange der Partner einen Trumpf hat; eine
    // magere Karte weicht einem Rückspiel, das mehr bringt.
    int FreieFarbeMitPartnertrumpf() {
        const int d = v_.d, p = v_.p;
        if (!kurzerWeg() || v_.anz(p, Trumpf) == 0) return 0;
        int c = FreieFarbeAnspielen(t_, s_);
        if (c && v_.augen(c) < 10) {
            const int rs = Rueckspiel(t_, s_);
            if (rs && (v_.augen(rs) >= 10 || HoehereDraussen(t_, s_, farbeVon(rs), Koenig) > 0)) c = rs;
            else if (!rs && v_.leer(d, farbeVon(c)) && v_.leer(p, farbeVon(c))) c = 0;
        }
        return c;
    }

    // RueckspielKurzerWeg: die Farbe des vorigen Stichs zurück, solange
    // dort noch Volle zu holen sind.
    int RueckspielKurzerWeg() { return kurzerWeg() ? Rueckspiel(t_, s_) : 0; }

    // LangeFarbeKurzerWeg: kurzer Weg, lange Farbe - der Alleinspieler muss
    // vor dem Partner bedienen; eine Zehn in einer Farbe, die der Partner
    // stechen kann, bleibt, und ein ungedeckter König aus drei Karten auch.
    int LangeFarbeKurzerWeg() {
        const int d = v_.d, p = v_.p;
        if (!kurzerWeg()) return 0;
        int c = LangeFarbeAnspielen(t_, s_);
        if (!c) return 0;
        const int g = farbeVon(c);
        if (v_.farbspiel() && t_.FarbInfo[g].Angespielt == 1 && v_.rang(c) == Zehn && v_.leer(d, g) &&
            !v_.leer(p, g) && !v_.leer(p, Trumpf) && v_.draussen(g) > 0) {
            const int u = HoechsteUnterZehn(t_, s_, g);
            if (u) c = u;
        }
        if (!v_.angespielt(g) && v_.rang(c) == Koenig && v_.anz(s_, g) == 3 && !v_.spitze(c)) return 0;
        return c;
    }

    // GrandVolleOderKurzeHochkarte: im Grand die Vollen holen, bevor der
    // Alleinspieler frei wird: As vor Zehn, dann kurze Hochkarten.
    int GrandVolleOderKurzeHochkarte() {
        if (!kurzerWeg() || !v_.grand()) return 0;
        if (int c = AssZehnAnspielen(t_, s_)) return c;
        if (int c = KurzeHochkarte(t_, s_)) return c;
        return HochkarteAnspielen(t_, s_, false);
    }

    // LetztenTrumpfVorVollenZiehen: ein Trumpf mehr draußen, als s hat, und
    // alles von s steht: erst den Trumpf ziehen, dann kommen die Vollen durch.
    int LetztenTrumpfVorVollenZiehen() {
        if (!kurzerWeg() || v_.grand() || !T() || v_.trumpfDraussen() != T() + 1 || v_.leer(v_.p, Trumpf)) return 0;
        if (!seitenfarben() || !v_.alleSeitenStehen() || VerliererZaehlen(t_, s_, Trumpf) != 0) return 0;
        const int c = HochkarteAnspielen(t_, s_, false);
        return c && v_.augen(c) >= 10 ? hoechsterTrumpf() : 0;
    }

    // HochkarteGezeigteFarbe: eine Spitzenkarte mit Augen in einer Farbe, die
    // schon lief oder die der Partner mit einem Abwurf gezeigt hat.
    int HochkarteGezeigteFarbe() {
        const int p = v_.p;
        if (!kurzerWeg() || v_.grand() || v_.leer(p, Trumpf)) return 0;
        const int c = HochkarteAnspielen(t_, s_, false);
        if (!c) return 0;
        const int g = farbeVon(c);
        if ((!v_.angespielt(g) && t_.Spieler[p].Abgeworfen[g] == 0) || v_.augen(c) < 4) return 0;
        return c;
    }

    // RueckspielKurzerWegNochmals: Rückspiel nach den Hochkarten-Regeln. Der
    // Tisch ist seit RueckspielKurzerWeg unverändert; die Regel hält nur die
    // Reihenfolge der Liste fest.
    int RueckspielKurzerWegNochmals() { return kurzerWeg() ? Rueckspiel(t_, s_) : 0; }

    // StehendeKartenGegenEinzeltrumpf: der Alleinspieler hat nur noch einen
    // Trumpf und keiner ist gegen ihn: s holt seine stehenden Karten, zuerst
    // dort, wo der Partner oder der Alleinspieler frei ist.
    int StehendeKartenGegenEinzeltrumpf() {
        const int d = v_.d, p = v_.p;
        if (kurzerWeg() && v_.anz(d, Trumpf) == 1 && TruempfeDraussen(t_, d) == 0 && v_.alleSeitenStehen()) {
            if (int c = FehlfarbeAnspielen(t_, s_, p, true)) return c;
            if (int c = FehlfarbeAnspielen(t_, s_, d, true)) return c;
            if (int c = HochkarteAnspielen(t_, s_, false)) return c;
            return HochkarteAnspielen(t_, s_, true);
        }
        return 0;
    }

    // StechenLassenKurzerWeg: eine Farbe, die der Partner sticht; mit nur
    // einem Trumpf und einer Seitenfarbe zuerst der Trumpf, und eine schon
    // gespielte Farbe mit Vollen nur, wenn der Alleinspieler sie nicht sticht.
    int StechenLassenKurzerWeg() {
        const int d = v_.d, p = v_.p;
        if (!kurzerWeg()) return 0;
        const int c = StechenLassen(t_, s_);
        if (!c) return 0;
        const int g = farbeVon(c);
        if (g >= 1 && g <= 4 && VolleImSpiel(t_, g)) {
            if (seitenfarben() == 1 && T() == 1 && VerliererZaehlen(t_, s_, Trumpf) == 0 &&
                HoehereDraussen(t_, s_, g, v_.rang(c)) > 0 && v_.leer(p, Trumpf))
                return hoechsterTrumpf();
            if (v_.angespielt(g) && (v_.anz(d, Trumpf) > 1 || !v_.leer(d, g))) return 0;
        }
        return c;
    }

    // PartnerfarbeZweitesMal: die Farbe, die der Partner zum ersten Mal
    // angespielt hat, noch einmal, solange Zehn oder As draußen sind.
    int PartnerfarbeZweitesMal() {
        const int d = v_.d, p = v_.p;
        const Stich* vs = vorher();
        if (!kurzerWeg() || !v_.farbspiel() || !vs || vs->Ausspieler != p) return 0;
        const int e = vs->Farbe;
        if (e < 1 || e > 4 || !v_.anz(s_, e) || t_.FarbInfo[e].Angespielt != 1) return 0;
        if (v_.draussen(e) == 0 || v_.leer(p, Trumpf) || v_.leer(d, e) || v_.maskeSumme(e) <= 32) return 0;
        const int h = v_.hoechste(e);
        if (v_.rang(h) == Zehn && v_.assDraussen(e)) return 0;
        return h;
    }

    // HochkarteKurzerWeg: eine Spitzenkarte (im Grand nur As oder Zehn); hat
    // der Alleinspieler nur noch einen Trumpf, geht eine Volle vor.
    int HochkarteKurzerWeg() {
        const int d = v_.d, p = v_.p;
        if (!kurzerWeg()) return 0;
        int c = HochkarteAnspielen(t_, s_, false);
        if (!c) return 0;
        if (v_.grand()) return IstAssOderZehn(v_, c) ? c : 0;
        const int g = farbeVon(c);
        if (v_.anz(d, Trumpf) == 1 && TruempfeDraussen(t_, d) == 0 && v_.GA() < 31 && v_.leer(p, g) &&
            !v_.leer(d, g) && v_.augen(c) > 4) {
            for (int n : {FehlfarbeAnspielen(t_, s_, d, true), HochkarteAnspielen(t_, s_, true),
                          KurzeHochkarte(t_, s_)})
                if (n) {
                    if (v_.augen(n) >= 10) c = n;
                    break;
                }
        }
        return c;
    }

    // HochkarteOhneGegentrumpf: niemand kann die Spitzenkarten von s noch
    // stechen (im Grand zuerst As vor Zehn): sie sind sichere Stiche.
    int HochkarteOhneGegentrumpf() {
        if (v_.grand() || v_.trumpfDraussen() == 0) {
            if (v_.grand())
                if (int c = AssZehnAnspielen(t_, s_)) return c;
            return HochkarteAnspielen(t_, s_, false);
        }
        return 0;
    }

    // AlleinspielerfarbeZurueck: der Alleinspieler hat seine Farbe mager
    // angespielt, die Vollen stecken noch: s spielt sie zurück.
    int AlleinspielerfarbeZurueck() {
        const Stich* vs = vorher();
        if (!vs || vs->Ausspieler != v_.d) return 0;
        const int e = vs->Farbe;
        if (e < 1 || e > 4 || !v_.anz(s_, e) || vs->Augen >= 11) return 0;
        if (AugenDraussen(t_, s_, e) > 10 && keinerLeer(e) && v_.draussen(e) > 1) return v_.hoechste(e);
        return 0;
    }

    // FehlfarbeOhneTrumpfDesAlleinspielers: ohne Trumpf (im Grand mit einem
    // Buben) muss der Alleinspieler in seiner Fehlfarbe abwerfen oder stechen.
    int FehlfarbeOhneTrumpfDesAlleinspielers() {
        const int d = v_.d;
        if (!(v_.anz(d, Trumpf) == 0 || v_.grand())) return 0;
        int c = FehlfarbeAnspielen(t_, s_, d, true);
        if (c && v_.haeltAlle(farbeVon(c)) && v_.anz(d, Trumpf) > 0 && v_.pZweiter()) c = 0;
        return c ? c : HochkarteAnspielen(t_, s_, false);
    }

    // EinTrumpfGegenEinen: in der Fehlfarbe des Alleinspielers muss er seinen
    // Trumpf opfern, bevor er den unsicheren Trumpf von s fängt.
    int EinTrumpfGegenEinen() {
        if (!v_.sicher() && T() == 1 && v_.trumpfDraussen() == 1) return FehlfarbeAnspielen(t_, s_, v_.d, true);
        return 0;
    }

    // AlleinspielerfarbeNachspielen: alle haben die Farbe des Alleinspielers
    // bedient, As und Zehn sind noch im Spiel: s spielt sie klein nach.
    int AlleinspielerfarbeNachspielen() {
        const Stich* vs = vorher();
        if (!vs || vs->Ausspieler != v_.d) return 0;
        const int e = vs->Farbe;
        if (e < 1 || e > 4 || !v_.anz(s_, e) || t_.FarbInfo[e].Angespielt != 1) return 0;
        for (int i = 1; i <= 3; ++i)
            if (!vs->Karten[i] || t_.Karten[vs->Karten[i]].Farbe != e) return 0;
        const int h = v_.hoechste(e);
        if (v_.rang(h) >= Zehn) return 0;
        if (!(v_.karteDraussen(e, As) && v_.karteDraussen(e, Zehn))) return 0;
        return h;
    }

    // UnsereFarbeWeiter: die Farbe, die s oder der Partner zuletzt
    // angespielt hat, weiter, solange ihre Vollen im Spiel sind (oben mit der
    // Spitze, sonst klein, ein Bild statt einer Lusche).
    int UnsereFarbeWeiter() {
        const Stich* vs = vorher();
        if (!v_.farbspiel() || !vs) return 0;
        const int e = vs->Farbe;
        if (e < 1 || e > 4 || !v_.anz(s_, e) || v_.leer(v_.d, e) || !VolleImSpiel(t_, e)) return 0;
        if (v_.draussen(e) == 0 || !(vs->Ausspieler == s_ || vs->Ausspieler == v_.p)) return 0;
        const int h = v_.hoechste(e);
        if (v_.spitze(h)) return h;
        const int lo = v_.niedrigste(e);
        const int m = Maske(t_, s_, e);
        if (v_.augen(lo) == 0 && (m & 24)) {
            const int u = NiedrigsteUeber(t_, s_, Neun, e);
            if (u) return u;
        }
        return lo;
    }

    // PartnerStechenLassen: eine Farbe, in der der Partner frei ist und noch
    // Trumpf hat, der Alleinspieler aber bedienen muss.
    int PartnerStechenLassen() {
        const int d = v_.d, p = v_.p;
        if (!v_.farbspiel() || v_.nr() < 2 || v_.leer(p, Trumpf)) return 0;
        if (t_.FarbInfo[Trumpf].Angespielt > 2 && v_.anz(p, Trumpf) == 0) return 0;
        for (int g = 1; g <= 4; ++g)
            if (v_.anz(s_, g) && v_.leer(p, g) && !v_.leer(d, g) && v_.draussen(g) > 0 &&
                VerliererZaehlen(t_, s_, g) > 0)
                return v_.hoechste(g);
        return 0;
    }

    // ErsterStichStechenLassen: langer Weg, kurze Farbe - im ersten Stich
    // die Farbe, die der Partner am ehesten sticht.
    int ErsterStichStechenLassen() {
        return v_.farbspiel() && v_.nr() == 1 && langerWeg() ? StechenLassen(t_, s_) : 0;
    }

    // AssVorZehn: mit As und Zehn einer frischen Farbe zuerst das As; beide
    // Vollen können Stiche werden.
    int AssVorZehn() { return AssZehnAnspielen(t_, s_); }

    // HochkarteVorStechenLassen: langer Weg - bevor s eine schon gespielte
    // Farbe zum Stechen anbietet, holt es eine kurze Volle, die noch steht.
    int HochkarteVorStechenLassen() {
        if (!langerWeg()) return 0;
        const int c = StechenLassen(t_, s_);
        if (!c || !v_.angespielt(farbeVon(c))) return 0;
        const int h = HochkarteAnspielen(t_, s_, true);
        if (!IstAssOderZehn(v_, h)) return 0;
        const int g = farbeVon(h);
        if (v_.anz(s_, g) <= 3 && v_.nr() > 1 && !v_.leer(v_.d, g) && v_.draussen(g) > 0) return h;
        return 0;
    }

    // StechenLassenOderVerliererHolen: im Farbspiel eine Farbe, die der
    // Partner sticht; sonst, wenn der Alleinspieler nur noch einen Verlierer
    // hat, diesen jetzt holen, oder mit zwei Seitenfarben vor dem Ende die
    // frische Farbe anspielen.
    int StechenLassenOderVerliererHolen() {
        if (!v_.farbspiel()) return 0;
        const int d = v_.d, p = v_.p;
        const int c = StechenLassen(t_, s_);
        if (c && !StechenLassenFaellt(c)) return c;
        bool alleVerlierer = seitenfarben() > 0;
        for (int g = 1; g <= 4; ++g)
            if (v_.anz(s_, g) && VerliererZaehlen(t_, s_, g) != v_.anz(s_, g)) alleVerlierer = false;
        if (TruempfeDraussen(t_, d) == 0 && BeifarbVerlierer(t_, d) == 1 && alleVerlierer) {
            // Der Alleinspieler hat nur noch einen Verlierer: ihn jetzt holen.
            // Erst die Karte, die SchmierKarte gäbe; sonst die niedrigste Karte
            // über der Dame in der Farbe seines Verlierers (dort gewinnt sie
            // am ehesten), ersatzweise in der ersten Farbe, die s führt.
            int k = SchmierKarte(t_, s_);
            // Eine Schmierkarte in einer Farbe, in der der Alleinspieler frei
            // ist und Trumpf hat, sticht er nur ab: dann nicht sie.
            if (k && v_.leer(d, farbeVon(k)) && v_.anz(d, Trumpf) > 0) k = 0;
            if (!k) {
                for (int g = 1; g <= 4 && !k; ++g)
                    if (v_.anz(s_, g) && v_.anz(d, g) && VerliererZaehlen(t_, d, g) > 0)
                        k = NiedrigsteUeber(t_, s_, Dame, g);
                for (int g = 1; g <= 4 && !k; ++g) k = v_.anz(s_, g) ? NiedrigsteUeber(t_, s_, Dame, g) : 0;
            }
            if (k) {
                const int g = farbeVon(k);
                if (t_.Spieler[d].Abgeworfen[g] > 0 || !v_.angespielt(g)) return k;
            }
        } else if (seitenfarben() == 2 && v_.nr() < 9) {
            // Zwei Seitenfarben vor dem Ende: die erste noch nie gespielte
            // Farbe anspielen, mit der Spitzenkarte, sonst klein; mit mehr als
            // zwei Karten die nächsthöhere (die niedrigste bleibt zum
            // Rückspiel). Im achten Stich, wenn nur der Alleinspieler noch
            // einen Trumpf hat: die höchste Karte, bevor er sie abstechen kann.
            for (int g = 1; g <= 4; ++g) {
                if (!v_.anz(s_, g) || v_.angespielt(g)) continue;
                if (v_.nr() == 8 && v_.anz(d, Trumpf) == 1 && T() == 0 && v_.anz(p, Trumpf) == 0)
                    return v_.hoechste(g);
                int k = v_.hoechste(g);
                if (!v_.spitze(k)) k = v_.niedrigste(g);
                if (v_.anz(s_, g) > 2) k = NiedrigsteUeber(t_, s_, v_.rang(k), g);
                return k;
            }
        }
        return 0;
    }

    // StechenLassenWeiter: dieselbe Wahl für den Grand (im Farbspiel hat
    // StechenLassenOderVerliererHolen sie schon versucht).
    int StechenLassenWeiter() {
        const int c = StechenLassen(t_, s_);
        return c && !StechenLassenFaellt(c) ? c : 0;
    }

    // PartnerfarbeErsterStich: die Farbe, mit der der Partner das Spiel
    // eröffnet hat, solange dort Volle im Spiel sind und der Alleinspieler
    // bedienen muss (im Grand auch, wenn er frei ist).
    int PartnerfarbeErsterStich() {
        const int d = v_.d;
        const Stich& erster = t_.Stiche[1];
        if (v_.nr() < 2 || erster.Ausspieler != v_.p) return 0;
        const int g = erster.Farbe;
        if (g < 1 || g > 4 || !v_.anz(s_, g) || v_.draussen(g) == 0) return 0;
        if (!(v_.grand() && v_.leer(d, g)) && (v_.leer(d, g) || v_.maskeSumme(g) <= 32)) return 0;
        if (v_.nurZehnDraussenAbgeworfen(g)) return 0;
        return v_.hoechste(g);
    }

    // VolleGegenLetztenTrumpf: nur noch ein Trumpf draußen und s hat keinen:
    // die stehenden Vollen jetzt, eine kurze Hochkarte in der Farbe, die der
    // Partner sticht, zuerst.
    int VolleGegenLetztenTrumpf() {
        const int d = v_.d, p = v_.p;
        if (!v_.farbspiel() || v_.trumpfDraussen() != 1 || T() != 0) return 0;
        int c = HochkarteAnspielen(t_, s_, true);
        if (!IstAssOderZehn(v_, c)) return 0;
        const int g = farbeVon(c);
        if (v_.anz(s_, g) == 2 && v_.leer(p, g) && !v_.leer(d, g) && v_.anz(d, Trumpf) == 1 && v_.draussen(g) > 1 &&
            VerliererZaehlen(t_, s_, g) == 1) {
            const int k = KurzeHochkarte(t_, s_);
            if (k && v_.rang(k) >= v_.rang(c)) c = k;
        }
        return c;
    }

    // EigeneFarbeWeiter: die Farbe, die s zuletzt angespielt hat, weiter,
    // solange ihre Vollen im Spiel sind (oben mit der Spitze, sonst klein).
    int EigeneFarbeWeiter() {
        const Stich* vs = vorher();
        if (!v_.farbspiel() || !vs || vs->Ausspieler != s_) return 0;
        const int e = vs->Farbe;
        if (e < 1 || e > 4 || !v_.anz(s_, e) || v_.leer(v_.d, e) || !VolleImSpiel(t_, e) || v_.draussen(e) == 0)
            return 0;
        const int h = v_.hoechste(e);
        return v_.spitze(h) ? h : v_.niedrigste(e);
    }

    // KoenigOderRueckspiel: der König aus langer Farbe ohne Vollen zieht das
    // As oder die Zehn heraus; sonst die Farbe des vorigen Stichs zurück.
    int KoenigOderRueckspiel() {
        if (int c = KoenigAnspielen(t_, s_)) return c;
        return Rueckspiel(t_, s_);
    }

    // VolleInFehlfarbeDesAlleinspielers: eine Volle, über der nichts mehr
    // draußen ist, in einer Farbe des Alleinspielers ohne Karten: sie geht
    // jetzt, bevor s sie später abwerfen muss.
    int VolleInFehlfarbeDesAlleinspielers() {
        const int g = AlleinspielerFehlfarbe(t_, s_);
        if (!g) return 0;
        const int h = v_.hoechste(g);
        return v_.augen(h) >= 10 && HoehereDraussen(t_, s_, g, Koenig) == 0 ? h : 0;
    }

    // HochkarteMeisteDraussen: die Spitzenkarte der Farbe mit den meisten
    // Karten draußen fällt am sichersten; ein As aus sehr langer Farbe würde
    // gestochen.
    int HochkarteMeisteDraussen() {
        const int c = HochkarteAnspielen(t_, s_, true);
        if (c && v_.rang(c) == As && v_.anz(v_.d, Trumpf) > 0 && v_.anz(s_, farbeVon(c)) > 5) return 0;
        return c;
    }

    // FreieFarbe: eine Farbe, die nur noch s hat, solange ein anderer noch
    // Trumpf hat; nicht die Farbe des eigenen Abwurfzeichens.
    int FreieFarbe() {
        const int c = FreieFarbeAnspielen(t_, s_);
        return FreieFarbeFaellt(c) ? 0 : c;
    }

    // FehlfarbeDesPartners: eine Farbe, die der Partner stechen kann; statt
    // einer Volle, die fiele, die Farbe des vorigen Stichs zurück; nie in
    // eine mehrfach gespielte Fehlfarbe des Alleinspielers.
    int FehlfarbeDesPartners() {
        const int d = v_.d;
        const Stich* vs = vorher();
        int c = FehlfarbeAnspielen(t_, s_, v_.p, true);
        if (c && FreieFarbeFaellt(c)) {
            const bool assZehnGrund = IstAssOderZehn(v_, c);
            c = 0;
            if (assZehnGrund && vs) {
                const int e = vs->Farbe;
                const bool ok = (vs->Ausspieler == d && vs->Augen < 11) ||
                                (e >= 1 && e <= 4 && HoechsterRangDraussen(t_, s_, e) == As);
                if (ok && e >= 1 && e <= 4 && v_.anz(s_, e) && keinerLeer(e) && v_.draussen(e) > 1)
                    c = v_.hoechste(e);
            }
        }
        if (c && AngespieltZahl(t_, farbeVon(c)) > 1 && v_.leer(d, farbeVon(c))) c = 0;
        return c;
    }

    // FehlfarbeDesAlleinspielersKlein: klein in die Fehlfarbe des
    // Alleinspielers; eine Lusche, die dort nichts bewirkt, weicht der hohen
    // Karte oder (wenn das den Gegenspielern die 60 bringt) einem Trumpf.
    int FehlfarbeDesAlleinspielersKlein() {
        const int d = v_.d, p = v_.p;
        int c = FehlfarbeAnspielen(t_, s_, d, false);
        if (!c) return 0;
        const int g = farbeVon(c);
        const int m = Maske(t_, s_, g);
        if (v_.augen(c) == 0 && !(m & 96) && AugenDraussen(t_, s_, g) > 9 && v_.anz(p, g) < 2) {
            if (T() && seitenfarben() == 1 && v_.anz(d, Trumpf) > 0 && BeifarbVerlierer(t_, d) == 0 &&
                v_.anz(p, Trumpf) == 0) {
                const int hrd = HoechsterRangDraussen(t_, s_, Trumpf);
                const int u = NiedrigsteUeber(t_, s_, hrd, Trumpf);
                if (u && v_.GA() + MaxZugabeFarbe(t_, s_, g) + v_.augen(u) > 59) return u;
            } else if (int h = FehlfarbeAnspielen(t_, s_, d, true)) {
                c = h;
            }
        }
        const int g2 = farbeVon(c);
        const int m2 = Maske(t_, s_, g2);
        if (g2 <= 4 && v_.anz(s_, g2) > 3 && (m2 & 96) == 96) return 0;
        if (g2 <= 4 && v_.augen(c) == 0 && t_.FarbInfo[g2].Angespielt > 1) return 0;
        if (g2 <= 4 && v_.farbspiel() && AugenDraussen(t_, s_, g2) < 10 && v_.leer(d, g2)) return 0;
        if (FreieFarbeFaellt(c)) return 0;
        return c;
    }

    // ZehnInLangerFarbeSchonen: die Zehn ohne As in einer langen, frischen
    // Farbe bleibt; eine kleinere Karte holt das As heraus.
    int ZehnInLangerFarbeSchonen() { return ZehnSchonen(t_, s_); }

    // NiedrigBisDame: klein aus einer frischen Farbe, in der s nicht oben
    // ist; mit König und Dame der König, aus zwei Karten ein Bild statt Lusche.
    int NiedrigBisDame() {
        int c = NiedrigAnspielen(t_, s_, Dame);
        if (!c) return 0;
        const int g = farbeVon(c);
        const int m = Maske(t_, s_, g);
        if (v_.augen(c) < 4 && (m & 16) && (m & 8)) c = KarteMitRang(t_, s_, Koenig, g);
        else if (v_.augen(c) == 0 && v_.anz(s_, g) == 2) {
            const int u = NiedrigsteUeber(t_, s_, Neun, g);
            if (u && (v_.augen(u) == 3 || v_.augen(u) == 4)) c = u;
        }
        return c;
    }

    // NiedrigSieben: eine Sieben aus frischer Farbe; sonst, wenn nur der
    // Alleinspieler noch Trumpf hat, die hohe Karte der letzten Seitenfarbe,
    // solange sie ihn nicht auf 61 bringt.
    int NiedrigSieben() {
        const int d = v_.d;
        if (int c = NiedrigAnspielen(t_, s_, Sieben)) return c;
        if (v_.leer(v_.p, Trumpf) && T() == 0 && seitenfarben() == 1 && BeifarbenImBlatt(t_, d) > 0 &&
            v_.GA() > 30) {
            for (int g = 1; g <= 4; ++g)
                if (v_.anz(s_, g)) {
                    const int h = v_.hoechste(g);
                    if (t_.Spieler[d].Augen + v_.augen(h) < 61) return h;
                }
        }
        return 0;
    }

    // AbwurfkarteMitSchutz: die Karte, die s am ehesten entbehrt, ohne eine
    // Volle bloßzustellen (Zehn mit zwei Begleitern bleibt gedeckt, nicht in
    // die Gabel des Alleinspielers).
    int AbwurfkarteMitSchutz() {
        const int d = v_.d;
        int c = Abwerfen(t_, s_, true, false);
        if (!c) return 0;
        int g = farbeVon(c);
        if (g > 4) return c;
        if (seitenfarben() == 1 && v_.augen(c) == 0 && BeifarbenImBlatt(t_, d) > 0) {
            const int u = HoechsteUnterZehn(t_, s_, g);
            if (u && v_.augen(u) > 0) c = u;
        }
        for (int f = 1; f <= 4; ++f) {
            const int m = Maske(t_, s_, f);
            if (f == g && v_.anz(s_, f) == 3 && (m & 32) && !(m & 64) && !v_.angespielt(f) &&
                t_.Spieler[d].Abgeworfen[f] == 0 && VolleImSpiel(t_, f) && v_.assDraussen(f)) {
                const int u = HoechsteUnterZehn(t_, s_, f);
                if (u) c = u;
            }
        }
        if (v_.anz(s_, g) > 5 && t_.FarbInfo[g].Gespielt == 0) c = v_.hoechste(g);
        if (v_.rang(c) == Zehn && v_.assDraussen(g)) {
            const int z = ZehnInFehlfarbe(t_, s_);
            if (z) c = z;
        }
        g = farbeVon(c);
        const int m = Maske(t_, s_, g);
        if (g <= 4 && v_.anz(s_, g) == 2 && (m & 32) && (m & 7)) return 0;
        // Nicht ohne Not in die Gabel des Alleinspielers.
        if (g <= 4 && v_.gabelDesAlleinspielers(g)) return 0;
        return c;
    }

    // KleineEinzelkarte: eine blanke kleine Karte macht s frei, damit es
    // später stechen oder abwerfen kann.
    int KleineEinzelkarte() {
        for (int g = 1; g <= 4; ++g)
            if (v_.anz(s_, g) == 1 && v_.rang(v_.hoechste(g)) < Dame && !v_.gabelDesAlleinspielers(g))
                return v_.hoechste(g);
        return 0;
    }

    // AbwurfkarteOhneSchutz: die entbehrlichste Karte; eine Zehn mit einer
    // Begleitkarte in frischer Farbe bleibt, solange das As draußen ist.
    int AbwurfkarteOhneSchutz() {
        const int c = Abwerfen(t_, s_, false, false);
        if (!c) return 0;
        const int g = farbeVon(c);
        const int m = Maske(t_, s_, g);
        if (g <= 4 && v_.anz(s_, g) == 2 && (m & 32) && !(m & 64) && !v_.angespielt(g) && v_.assDraussen(g) &&
            (seitenfarben() > 1 || v_.sicher()))
            return 0;
        return c;
    }

    // FehlfarbeDesAlleinspielers: in eine Farbe, die er nicht hat, muss der
    // Alleinspieler stechen oder abwerfen.
    int FehlfarbeDesAlleinspielers() {
        const int g = AlleinspielerFehlfarbe(t_, s_);
        return g ? v_.hoechste(g) : 0;
    }

    // GrandAbwurfkarte: im Grand die entbehrlichste Karte vor einem Buben.
    int GrandAbwurfkarte() { return v_.grand() ? Abwerfen(t_, s_, false, false) : 0; }

    // HoechsterTrumpf: der höchste Trumpf, wenn er oben ist, sonst der
    // billigste (kein hoher Trumpf unter einen höheren).
    int HoechsterTrumpf() {
        const int h = hoechsterTrumpf();
        if (!h) return 0;
        return v_.spitze(h) ? h : v_.billigste(Trumpf);
    }

    // LetzterAusweg: Zehnerdoubletten, sonst die entbehrlichste Karte, sonst
    // die niedrigste Karte überhaupt.
    int LetzterAusweg() {
        if (int c = ZehnerDoubletten(t_, s_)) return c;
        if (int c = Abwerfen(t_, s_, false, false)) return c;
        for (int rg = 1; rg <= 11; ++rg)
            for (int g = 1; g <= 5; ++g)
                if (int c = KarteMitRang(t_, s_, rg, g)) return c;
        return IrgendeineKarte(t_, s_);
    }
};

}  // namespace

int GegenspielerAusspielen(Tisch& t, int s) {
    if (Alleinspieler(t) == 0 || IstAlleinspieler(t, s)) return 0;
    Ausspiel a(t, s);
    // Im neunten Stich ist das Spiel nach dem Ausspiel fast entschieden: die
    // Wahl der Liste wird am ausgerechneten Endspiel geprüft.
    const int c = a.Waehlen();
    return c ? EndspielPruefen(t, s, c) : 0;
}

// ---- Zweite und dritte Hand ---------------------------------------------------

namespace {
int ZweiterListe(Tisch& t, int s);
int DritterListe(Tisch& t, int s);
}  // namespace

namespace {
// Schreibt den Schritt einer Liste, der die Karte c gewählt hat, in die
// Regelspur ("Zweite Hand Stechen") und gibt c weiter.
int Gewaehlt(Tisch& t, int s, const char* liste, const char* schritt, int c) {
    if (t.Spur && c) Spuren(t, s, (std::string(liste) + " " + schritt).c_str());
    return c;
}
}  // namespace

// Im neunten Stich wird die Wahl der Listen am ausgerechneten Endspiel geprüft.
int GegenspielerZweiter(Tisch& t, int s) { return Absichern(t, s, EndspielPruefen(t, s, ZweiterListe(t, s))); }
int GegenspielerDritter(Tisch& t, int s) { return Absichern(t, s, EndspielPruefen(t, s, DritterListe(t, s))); }

namespace {

int ZweiterListe(Tisch& t, int s) {
    Sicht v(t, s);
    const Lage& l = v.l;
    if (l.Pos != 2 || !l.K1) return 0;
    const int g = l.Farbe;
    const int d = v.d, p = v.p;
    // Bedienen. Hat der Partner ausgespielt und sticht der Alleinspieler die
    // Farbe ab, übernimmt s mit einer Karte über der des Partners, wenn es
    // danach selbst etwas anzuspielen hat (ein As bei s oder dem Partner).
    if (v.anz(s, g)) {
        int c = FarbeBedienenGegner(t, s, 2);
        if (c && l.Ausspieler == p && v.anz(s, g) > 1 && v.leer(d, g) && v.anz(d, Trumpf) > 0 &&
            (v.rang(c) < t.Karten[l.K1].Rang || l.Augen + v.augen(c) < 7)) {
            bool assDa = false;
            for (int f = 1; f <= 4; ++f) {
                const int a = KartenIndex(f, As);
                const int b = t.Karten[a].Besitzer;
                if ((b == s || b == p) && t.Karten[a].Zustand == ZustandHand) assDa = true;
            }
            const int u = NiedrigsteUeber(t, s, t.Karten[l.K1].Rang, g);
            if (assDa && u && (HochkarteAnspielen(t, s, true) || HochkarteAnspielen(t, s, false) || Rueckspiel(t, s)))
                c = u;
        }
        return Absichern(t, s, Gewaehlt(t, s, "Zweite Hand", "Bedienen", c));
    }
    // Frei in der angespielten Farbe. T: die Trümpfe von s.
    const int T = v.anz(s, Trumpf);
    auto fertig = [&](const char* schritt, int c) {
        return Absichern(t, s, KeineVolleVerschenken(v, Gewaehlt(t, s, "Zweite Hand", schritt, c)));
    };
    // TruempfeUebrig: der Alleinspieler hat ausgespielt, s hat mehr sichere
    // Trümpfe als draußen und alles steht: der kleinste Trumpf nimmt den Stich.
    if (l.Ausspieler == d && T && v.alleSeitenStehen() && v.sicher() && T > v.trumpfDraussen())
        return fertig("TruempfeUebrig", v.niedrigste(Trumpf));
    // EinTrumpfGegenEinen: stechen, wenn der Stich Augen trägt oder auch der
    // Partner die Farbe des Alleinspielers nicht hat. Im Farbspiel ebenso,
    // wenn der Alleinspieler mindestens so viele Trümpfe hat und der Stich
    // sonst verloren ist; eine Schmierkarte, die mehr bringt, geht vor.
    if (T == 1 && v.anz(d, Trumpf) == 1 && v.trumpfDraussen() == 1 &&
        (l.Augen > 9 || (l.Ausspieler == d && v.leer(p, g)))) {
        if (int c = Stechen(t, s, 2)) return fertig("EinTrumpfGegenEinen", c);
    }
    if (v.farbspiel() && T && v.anz(d, Trumpf) >= T && (v.leer(p, g) || HoehereDraussen(t, s, g, 0) == 0)) {
        int c = Stechen(t, s, 2);
        if (c && l.Ausspieler == d && !v.leer(p, Trumpf) && v.trumpfDraussen() > 0) {
            const int sm = Schmieren(t, s, 2);
            if (sm && v.augen(sm) >= v.augen(c)) c = sm;
        }
        if (c) return fertig("EinTrumpfGegenEinen", c);
    }
    // NeunterStichAusDemSchneider: mit dem letzten, sicheren Trumpf stechen,
    // wenn der Stich die Gegenspieler über 31 bringt.
    if (v.dDritter() && l.Nr == 9 && T == 1 && v.anz(d, Trumpf) == 2 && v.GA() < 31 &&
        VerliererZaehlen(t, s, Trumpf) == 0 && l.Augen >= AugenVon(t, d, MeisteAugen(t, d, Trumpf))) {
        if (l.Augen + v.GA() + v.augen(v.fetteste(Trumpf)) > 31)
            if (int c = Stechen(t, s, 2)) return fertig("NeunterStichAusDemSchneider", c);
    }
    // Schmieren, wenn der Partner den Stich macht.
    if (int c = Schmieren(t, s, 2)) {
        // Eine Karte, die die Gegenspieler über 59 bringt, geht vor.
        const int zug = MaxZugabeFarbe(t, s, g);
        if (!v.leer(p, g) && v.GA() + l.Augen + zug + v.augen(c) < 60) {
            for (int f = 1; f <= 4; ++f) {
                const int k = v.fetteste(f);
                if (!k || v.GA() + l.Augen + zug + v.augen(k) <= 59) continue;
                if (l.Ausspieler == d && !(!v.spitze(k) || v.draussen(f) == 0 || v.leer(d, f))) continue;
                c = k;
                break;
            }
        }
        if (v.grand()) {
            if (g == Trumpf && v.augen(c) == 0)
                if (int a = AssZehnAnspielen(t, s)) c = a;
            if (T == 0 && v.trumpfDraussen() == 1 && v.GA() + l.Augen + v.augen(c) < 29 &&
                (v.leer(p, g) || (g == Trumpf && t.FarbInfo[Trumpf].Angespielt > 1 && v.anz(p, Trumpf) == 0)))
                c = 0;
            const Stich* vs = v.vorher();
            if (c && vs && g == Trumpf && l.Ausspieler == d && vs->Ausspieler == d && vs->Farbe == Trumpf &&
                vs->Karten[1] != KreuzBube && vs->Augen > 10)
                c = 0;
        }
        if (c && v.farbspiel() && v.trumpfDraussen() == 1 && T > 1 && v.leer(p, g)) {
            if (int st = Stechen(t, s, 2)) c = st;
        }
        if (c) return fertig("Schmieren", c);
    }
    // HoheKarteLoswerden: sichere Trümpfe und nur noch eine Seitenfarbe: s
    // kommt mit seinen Trümpfen ohnehin ans Spiel und gibt die hohe Karte
    // ab, die später nur noch stören würde. Keine Volle (das wären
    // verschenkte Augen), keine Spitzenkarte (die macht später selbst einen
    // Stich) und nicht, wenn der Stich schon zehn Augen trägt und der
    // Alleinspieler ihn bekäme: dann wird lieber gestochen (Stechen).
    if (T && v.sicher() && BeifarbenImBlatt(t, s) == 1 && (l.Augen < 10 || PartnerGewinnt(v))) {
        for (int f = 1; f <= 4; ++f)
            if (v.anz(s, f)) {
                const int h = v.hoechste(f);
                if (v.augen(h) < 10 && !v.spitze(h)) return fertig("HoheKarteLoswerden", h);
            }
    }
    // Stechen. Solange die Gegenspieler unter 30 sind, zählt jeder Trumpf
    // für spätere, fettere Stiche: einen fast leeren Stich sticht s nicht,
    // wenn es eine Lusche ohne Augen abwerfen kann; sitzt der Alleinspieler
    // dahinter und kann er überstechen, wird kein fetter Trumpf hineingegeben
    // (Stechen nimmt dann den niedrigsten Trumpf über seinem).
    if (T) {
        bool lieberAbwerfen = false;
        if (v.GA() < 30 && l.Augen < 4) {
            const int n = NiedrigAbwerfen(t, s);
            lieberAbwerfen = n && v.augen(n) == 0;
        }
        if (!lieberAbwerfen)
            if (int c = Stechen(t, s, 2)) return fertig("Stechen", c);  // nie den Stich des Partners
    }
    // VerliererAbwerfen: einen blanken Verlierer; dann, mit dem Alleinspieler
    // dahinter, eine Lusche (7, 8, 9) aus einer Farbe mit drei oder mehr
    // Karten: die Zehn oder das As dieser Farbe bleibt geschützt und kein
    // Auge wandert zum Alleinspieler.
    if (int c = BlankeVerliererAbwerfen(t, s)) return fertig("VerliererAbwerfen", c);
    if (v.dDritter()) {
        for (int r : {Sieben, Acht, Neun})
            for (int f = 1; f <= 4; ++f)
                if (v.anz(s, f) >= 3)
                    if (int p = KarteMitRang(t, s, r, f)) return fertig("VerliererAbwerfen", p);
    }
    // DochStechen: der leere Stich aus Stechen, wenn sich keine Lusche
    // gefunden hat. LuscheAbwerfen: je Farbe aus einer Farbe, in der der
    // Alleinspieler frei ist, eine Karte ohne Augen (sie wäre ohnehin
    // verloren), sonst die niedrigste Karte unter der Dame einer langen
    // Farbe.
    if (int c = Stechen(t, s, 2)) return fertig("DochStechen", c);
    for (int f = 1; f <= 4; ++f) {
        const int p = v.niedrigste(f);
        if (p && v.leer(d, f) && v.augen(p) == 0) return fertig("LuscheAbwerfen", p);
    }
    for (int f = 1; f <= 4; ++f) {
        const int p = v.niedrigste(f);
        if (p && v.anz(s, f) >= 3 && v.rang(p) < Dame) return fertig("LuscheAbwerfen", p);
    }
    // NiedrigAbwerfen; sitzt der Alleinspieler hinten, keine Volle.
    if (int c = NiedrigAbwerfen(t, s)) {
        if (!(v.dDritter() && v.augen(c) >= 10)) return fertig("NiedrigAbwerfen", c);
    }
    // LetzterAusweg: abwerfen. Wäre das eine Volle in einen Stich, den der
    // Partner nicht sicher macht, sticht s lieber.
    if (int c = Abwerfen(t, s, false, false)) return fertig("LetzterAusweg", c);
    int c = Abwerfen(t, s, false, true);
    if (c && T && v.farbe(c) != Trumpf && v.augen(c) >= 10 && !PartnerGewinnt(v))
        if (int st = Stechen(t, s, 2)) c = st;
    return fertig("LetzterAusweg", c);
}

int DritterListe(Tisch& t, int s) {
    Sicht v(t, s);
    const Lage& l = v.l;
    if (l.Pos != 3 || !l.K1) return 0;
    const int g = l.Farbe;
    const int d = v.d, p = v.p;
    auto fertig = [&](const char* schritt, int c) {
        return Absichern(t, s, KeineVolleVerschenken(v, Gewaehlt(t, s, "Dritte Hand", schritt, c)));
    };
    const int T = v.anz(s, Trumpf);  // die Trümpfe von s
    // Bedienen; auf einen Trumpf des Alleinspielers die Volle, die den
    // Gegenspielern die 60 bringt, sonst nach den Trümpfen auf beiden Seiten.
    if (v.anz(s, g)) {
        int c = FarbeBedienenGegner(t, s, 3);
        if (g == Trumpf && l.Ausspieler == d) {
            if (l.Fuehrt == p && v.GA() + l.Augen + v.augen(c) < 60) {
                const int f = v.fetteste(Trumpf);
                if (v.GA() + l.Augen + v.augen(f) > 59) c = f;
            }
            // Zwei Trümpfe gegen zwei, die eigenen Beifarben stehen nicht alle: auf
            // einen Stich, der fast nichts trägt, gibt der Gegenspieler den kleineren
            // Trumpf (nie eine Volle) und hält den höheren als Stopper gegen die
            // letzten Trümpfe des Alleinspielers, damit dieser nicht beide zieht und
            // danach seine Beifarbe abspielt.
            const int lo = v.niedrigste(Trumpf);
            if (T == 2 && v.anz(d, Trumpf) == 2 && !v.alleSeitenStehen() && c && lo && c != lo &&
                l.Fuehrt != p && l.Augen < 4 && v.augen(lo) < 10)
                c = lo;
            if (v.sicher() && T > v.trumpfDraussen() && VerliererZaehlen(t, s, Trumpf) > 0 &&
                v.anz(d, Trumpf) == 11 - l.Nr)
                c = v.niedrigste(Trumpf);
        }
        return fertig("Bedienen", c);
    }
    const bool partnerVorn = l.Fuehrt == p;
    // Stechen, wenn der Alleinspieler vorn liegt und der Stich eine Volle
    // trägt, den Gegenspielern die 60 bringt, im Grand mehr als 6 Augen hat
    // oder s mehr sichere Trümpfe hat als draußen und alles steht.
    if (T && !partnerVorn) {
        if (l.Augen >= 10 || v.GA() + l.Augen > 59 || (v.grand() && l.Augen > 6) ||
            (T > v.trumpfDraussen() && v.sicher() && v.alleSeitenStehen())) {
            if (int c = Stechen(t, s, 3)) return fertig("Stechen", c);
        }
    }
    // TrumpfRetten: eine einzelne Trumpf-Volle, die später fiele, jetzt in
    // einen Stich, den s oder der Partner macht.
    if (int c = TrumpfRetten(t, s)) return fertig("TrumpfRetten", c);
    // Der Partner macht den Stich sicher: schmieren (vor dem Abwurf eines
    // Verlierers, damit die Augen nicht verschenkt werden).
    if (partnerVorn)
        if (int c = Schmieren(t, s, 3)) return fertig("Schmieren", c);
    // FetterStichOderVerliererAbwerfen: einen Stich mit mehr als 10 Augen
    // stechen (im Grand nicht über einen Buben des Alleinspielers); sonst einen
    // blanken Verlierer abwerfen, wenn er den Gegnern nichts kostet.
    if (l.Augen > 10 && !partnerVorn) {
        if (!(v.grand() && l.Ausspieler == d && l.Gestochen))
            if (int c = Stechen(t, s, 3)) return fertig("FetterStichOderVerliererAbwerfen", c);
    } else if (!partnerVorn) {
        int c = BlankeVerliererAbwerfen(t, s);
        if (c) {
            const int cg = v.farbe(c);
            if (BeifarbenImBlatt(t, s) == 1 && v.sicher() && T > v.trumpfDraussen() && v.leer(d, cg)) {
                if (int st = Stechen(t, s, 3)) return fertig("FetterStichOderVerliererAbwerfen", st);
            }
            if ((v.trumpfDraussen() == 0 || VerliererZaehlen(t, s, Trumpf) == 0) && v.GA() > 31 &&
                !(v.GA() + l.Augen + v.augen(c) < 60))
                c = 0;
            if (c && v.angespielt(cg)) {
                const bool ausnahme = T == 2 && v.anz(d, Trumpf) == 1 &&
                                      l.Augen + t.Spieler[d].Augen + v.augen(c) < 61 &&
                                      l.Augen < AugenDraussen(t, s, cg) && v.sicher();
                if (!ausnahme) c = 0;
            }
            if (c) return fertig("FetterStichOderVerliererAbwerfen", c);
        }
    }
    // Abwerfen: niedrig, sonst die entbehrlichste Karte.
    if (int c = NiedrigAbwerfen(t, s)) return fertig("Abwerfen", c);
    if (int c = Abwerfen(t, s, false, false)) return fertig("Abwerfen", c);
    int c = Abwerfen(t, s, true, true);
    // Nur noch Trümpfe und der Partner macht den Stich: den billigsten Trumpf.
    if (c && BeifarbenImBlatt(t, s) == 0 && partnerVorn && T) c = v.billigste(Trumpf);
    // Der letzte Ausweg wäre eine Volle in den Stich des Alleinspielers: dann
    // lieber stechen.
    if (c && !partnerVorn && T && v.farbe(c) != Trumpf && v.augen(c) >= 10)
        if (int st = Stechen(t, s, 3)) c = st;
    return fertig("Abwerfen", c);
}

}  // namespace

// ---- Eine ganze Kartenwahl --------------------------------------------------

int SpielKarteWaehlen(Tisch& t, int sitz) {
    const Lage l = LageErmitteln(t);
    if (l.Nr == 10) return IrgendeineKarte(t, sitz);
    SpielMerker m;
    int c = 0;
    const bool allein = IstAlleinspieler(t, sitz);
    if (l.Pos == 1) c = allein ? AlleinspielerAusspielen(t, sitz, m) : GegenspielerAusspielen(t, sitz);
    else if (l.Pos == 2) c = allein ? AlleinspielerZweiter(t, sitz, m) : GegenspielerZweiter(t, sitz);
    else c = allein ? AlleinspielerDritter(t, sitz, m) : GegenspielerDritter(t, sitz);
    c = Absichern(t, sitz, c);
    if (!c) c = Absichern(t, sitz, Abwerfen(t, sitz, false, false));
    if (!c) c = Absichern(t, sitz, Abwerfen(t, sitz, false, true));
    if (!c) c = IrgendeineKarte(t, sitz);
    return c;
}

}  // namespace brix::spiel
