// Die Trumpfentscheidung des Alleinspielers vor dem Ausspielen (TrumpfZiehen)
// und sein Bedienen, wenn ein Gegenspieler Trumpf ausspielt (TrumpfBedienen).
#include "ai/SpielHilfen.h"
#include "ai/SpielListen.h"

// Alles im Namensraum brix::spiel: so findet der Code zuerst seine eigenen
// Hilfen, auch wenn die Grundfunktionen später gleichnamige bekommen.
namespace brix::spiel {

namespace {

// Kürzel der Trumpfentscheidung für den Alleinspieler d; sie werden einmal
// zu Beginn gezählt und gelten für alle Regeln.
struct Werte {
    int T = 0;            // Trümpfe von d auf der Hand
    int P = 0;            // im Spiel schon gespielte Trümpfe
    int A = 0;            // wie oft Trumpf angespielt wurde
    int D = 0;            // Trümpfe draußen: nicht bei d, nicht gespielt, nicht von d gedrückt
    int G = 0;            // Trümpfe in den Händen der Gegenspieler
    int L = 0;            // Trumpfverlierer von d
    int S = 0;            // Seitenfarbverlierer von d
    bool sicher = false;  // die Trümpfe von d sind sicher (strenge Form)
    int GA = 0;           // Augen der Gegenspieler bisher
    int MZ = 0;           // Augen der fettesten Karte in einer Hand der Gegenspieler
    int Vo = 0;           // Gegenspieler, die Trumpf nicht mehr bedient haben (0..2)
    bool E = false;       // "einer fehlt": Vo = 1, oder alle Trümpfe bis auf einen sind bei d oder gespielt
    int Seitenmasken = 0;  // Summe der Haltemasken von d in den Seitenfarben (unter 64: kein As)
    int Trumpfmaske = 0;   // Haltemaske von d in Trumpf
    bool alleStehen = false;  // alle Seitenfarben von d stehen
};

bool JederHaeltTrumpf(const Tisch& t) {
    for (int s = 1; s <= 3; ++s)
        if (Anz(t, s, Trumpf) == 0) return false;
    return true;
}

bool TrumpfFehlfarbeGezeigt(const Tisch& t) {
    for (int s = 1; s <= 3; ++s)
        if (t.Spieler[s].Fehlfarbe[Trumpf]) return true;
    return false;
}

Werte WerteErmitteln(const Tisch& t, int d) {
    Werte w;
    w.T = Anz(t, d, Trumpf);
    w.P = t.FarbInfo[Trumpf].Gespielt;
    w.A = t.FarbInfo[Trumpf].Angespielt;
    w.D = TruempfeDraussen(t, d);
    w.G = GegnerKarten(t, d, Trumpf);
    w.L = VerliererZaehlen(t, d, Trumpf);
    w.S = BeifarbVerlierer(t, d);
    w.sicher = TruempfeSicher(t, d, false);
    w.GA = GegnerAugen(t);
    w.MZ = MaxZugabe(t);
    for (int s = 1; s <= 3; ++s)
        if (s != d && t.Spieler[s].Fehlfarbe[Trumpf]) ++w.Vo;
    w.E = w.Vo == 1 || w.T + w.P == (ImGrand(t) ? 3 : 10);
    for (int g = 1; g <= 4; ++g) w.Seitenmasken += Maske(t, d, g);
    w.Trumpfmaske = Maske(t, d, Trumpf);
    w.alleStehen = AlleBeifarbenStehen(t, d);
    return w;
}

bool Haelt(const Tisch& t, int s, int karte) { return InHand(t, s, karte); }
bool ImSpielBeiAnderen(const Tisch& t, int d, int karte) {
    const Karte& c = t.Karten[karte];
    return c.Besitzer >= 1 && c.Besitzer <= 3 && c.Besitzer != d && c.Zustand == ZustandHand;
}
bool Gespielt(const Tisch& t, int karte) {
    const int z = t.Karten[karte].Zustand;
    return z == ZustandImStich || z == ZustandAbgelegt;
}

int BubenBeiGegnern(const Tisch& t, int d) {
    int n = 0;
    for (int k = KaroBube; k <= KreuzBube; ++k)
        if (ImSpielBeiAnderen(t, d, k)) ++n;
    return n;
}

int AugenDraussenAlle(const Tisch& t, int d) {
    int n = 0;
    for (int g = 1; g <= 5; ++g) n += AugenDraussen(t, d, g);
    return n;
}

int GegnerStiche(const Tisch& t, int d) {
    int n = 0;
    for (int i = 1; i < std::clamp(t.Spiel.Stich, 1, 10); ++i)
        if (t.Stiche[i].Gewinner != 0 && t.Stiche[i].Gewinner != d) ++n;
    return n;
}

int StehendeBeifarben(const Tisch& t, int s) {
    int n = 0;
    for (int g = 1; g <= 4; ++g)
        if (Anz(t, s, g) > 0 && FarbeSteht(t, s, g)) ++n;
    return n;
}

bool HochkartenPruefen(const Tisch& t, int s, bool nurGehaltene) {
    for (int g = 1; g <= 4; ++g) {
        if (HoehereDraussen(t, s, g, 0) == 0) continue;
        const int h = HoechsteKarte(t, s, g);
        if (!h) {
            if (nurGehaltene) continue;
            return false;
        }
        if (!HoechsteDraussen(t, s, g, RangVon(t, s, h))) return false;
    }
    return true;
}

int HochkartenFarben(const Tisch& t, int s) {
    int n = 0;
    for (int g = 1; g <= 4; ++g) {
        const int h = HoechsteKarte(t, s, g);
        if (h && HoehereDraussen(t, s, g, 0) > 0 && HoehereDraussen(t, s, g, RangVon(t, s, h)) == 0) ++n;
    }
    return n;
}

int LaengsteVerliererfarbe(const Tisch& t, int s) {
    int best = 0;
    for (int g = 1; g <= 4; ++g)
        if (VerliererZaehlen(t, s, g) > 0) best = std::max(best, Anz(t, s, g));
    return best;
}

bool AlleGegnerfarbenGedeckt(const Tisch& t, int d) {
    for (int s = 1; s <= 3; ++s) {
        if (s == d) continue;
        for (int g = 1; g <= 4; ++g) {
            if (Anz(t, s, g) == 0) continue;
            const int h = HoechsteKarte(t, d, g);
            if (!h || !HoechsteDraussen(t, d, g, RangVon(t, d, h))) return false;
        }
    }
    return true;
}

bool BeifarbenOhneStich(const Tisch& t, int s) {
    if (BeifarbenImBlatt(t, s) == 0) return false;
    for (int g = 1; g <= 4; ++g) {
        const int n = Anz(t, s, g);
        if (n == 0) continue;
        if (HoechsteDraussen(t, s, g, RangVon(t, s, HoechsteKarte(t, s, g)))) return false;
        if (VerliererZaehlen(t, s, g) != n) return false;
    }
    return true;
}

// Die billigste Karte des Sitzes über alle Farben (im Grand ohne Trumpf).
int BilligsteKarte(const Tisch& t, int s) {
    int best = 0;
    const int bis = ImGrand(t) ? 4 : 5;
    for (int g = 1; g <= bis; ++g) {
        const int p = WenigsteAugen(t, s, g, false);
        if (p && (best == 0 || AugenVon(t, s, p) < AugenVon(t, s, best))) best = p;
    }
    return best;
}

int LangfarbenKarte(Tisch& t, int s) {
    for (int laenge = 7; laenge >= 1; --laenge) {
        for (int g = 1; g <= 4; ++g) {
            if (Anz(t, s, g) != laenge) continue;
            int c = HoechsteKarte(t, s, g);
            const int hrd = HoechsterRangDraussen(t, s, g);
            if (hrd > RangVon(t, s, c)) {
                c = NiedrigsteKarte(t, s, g);
                if (VerliererZaehlen(t, s, g) == 1 && laenge > 1) {
                    const int u = HoechsteUnter(t, s, hrd, g);
                    c = u ? SequenzEnde(t, s, g, RangVon(t, s, u), false) : 0;
                    if (c && AugenVon(t, s, c) > 4) c = NiedrigsteKarte(t, s, g);
                }
            }
            if (c && IstAlleinspieler(t, s) && HoehereDraussen(t, s, g, 0) == 1 && VerliererZaehlen(t, s, g) == 1)
                c = WenigsteAugen(t, s, g, false);
            return c;
        }
    }
    return 0;
}

int FreieHochkarte(const Tisch& t, int d, int n) {
    if (ImGrand(t)) {
        for (int g = 1; g <= 4; ++g) {
            const int h = HoechsteKarte(t, d, g);
            if (!h) continue;
            const int z = ZweithoechsteKarte(t, d, g);
            if (z && HoehereDraussen(t, d, g, RangVon(t, d, z)) > 0) continue;
            if (HoehereBeiAnderen(t, d, g, RangVon(t, d, h)) > 0) continue;
            if (GegnerKarten(t, d, g) == n) return h;
        }
        return 0;
    }
    if (GegnerKarten(t, d, Trumpf) == 0) return 0;
    for (int g = 1; g <= 4; ++g) {
        const int h = HoechsteKarte(t, d, g);
        if (!h || HoehereBeiAnderen(t, d, g, RangVon(t, d, h)) > 0 || GegnerKarten(t, d, g) != n) continue;
        if (t.FarbInfo[g].Gestochen) {
            int c = SequenzEnde(t, d, g, RangVon(t, d, h), false);
            if (c && RangVon(t, d, c) < Koenig) {
                const int hoeher = NiedrigsteUeber(t, d, RangVon(t, d, c), g);
                if (hoeher) c = hoeher;
            }
            return c;
        }
        return h;
    }
    return 0;
}

}  // namespace

// ---- Riskante Trümpfe ----------------------------------------------------

bool TrumpfRiskant(Tisch& t, int d) {
    const Werte w = WerteErmitteln(t, d);
    const bool farbspiel = ImFarbspiel(t);
    const int lo = NiedrigsteKarte(t, d, Trumpf);
    const int hi = HoechsteKarte(t, d, Trumpf);
    if (farbspiel && lo) {
        // Über dem niedrigsten Trumpf sind draußen mindestens doppelt so
        // viele wie eigene. Ohne einen einzigen höheren Trumpf draußen ist
        // nichts riskant (der Trumpf steht).
        const int draussen = HoehereDraussen(t, d, Trumpf, RangVon(t, d, lo));
        if (draussen > 0 && draussen >= 2 * EigeneDarueber(t, d, Trumpf, RangVon(t, d, lo))) return true;
        if (w.T == 2 && w.L == 1 && w.D == 1 && w.S < 2 && !w.sicher) {
            const int c = WenigsteAugen(t, d, Trumpf, false);
            if (w.GA + AugenVon(t, d, c) + AugenDraussen(t, d, Trumpf) + 2 * w.MZ < 57) return false;
        }
    }
    if (hi && !HoechsteDraussen(t, d, Trumpf, RangVon(t, d, hi))) {
        // n: Trümpfe der beiden Gegenspieler, m: ihre Trumpfmasken zusammen,
        // v: wie viele von ihnen Trumpf schon nicht bedient haben. h: die
        // Trümpfe, die d beim Ziehen gegen sich hat; sitzen sie auf zwei
        // Händen, zählt nur die größere Hälfte.
        int n = 0, m = 0, v = 0;
        for (int s = 1; s <= 3; ++s) {
            if (s == d) continue;
            n += Anz(t, s, Trumpf);
            m += Maske(t, s, Trumpf);
            if (t.Spieler[s].Fehlfarbe[Trumpf]) ++v;
        }
        if (n >= w.T && w.T == 2) return true;
        double h = n;
        if (n > 1 && v == 0) h = n / 2.0 + (n % 2 == 1 ? 1.0 : 0.0);
        if (h > 1) {
            if (h < HoehereDraussen(t, d, Trumpf, RangVon(t, d, hi)) && w.T < 5 &&
                !(w.alleStehen && JederHaeltTrumpf(t)))
                return true;
        } else if (w.Trumpfmaske < m && w.T == 2 && farbspiel) {
            return true;
        }
        if (h >= w.T && w.Trumpfmaske < m) return true;
    }
    if (w.T == 2 && w.Trumpfmaske >= 160 && HoehereDraussen(t, d, Trumpf, 0) > 1 &&
        HoehereDraussen(t, d, Trumpf, RangVon(t, d, lo)) > 0)
        return true;
    if (w.T == 3 && w.D == 4 && w.L == 3 && w.alleStehen) return true;
    if (w.T == 4 && w.D == 5 && w.L == 3 && BubenImBlatt(t, d) == 1 && BubenBeiGegnern(t, d) == 3 &&
        BeifarbenImBlatt(t, d) > 0)
        return (w.Trumpfmaske & 96) != 0;
    return false;
}

// ---- Trumpfentscheidung --------------------------------------------------

namespace {

// Ergebnis einer Regel: eine Karte ausspielen, kein Trumpf jetzt, oder weiter.
struct Entscheid {
    bool fertig = false;
    int karte = 0;
};
Entscheid Spielen(int p) { return {true, p}; }
Entscheid KeinTrumpf() { return {true, 0}; }

class Trumpfentscheidung {
public:
    Trumpfentscheidung(Tisch& t, int d, SpielMerker& m) : t_(t), d_(d), m_(m), w_(WerteErmitteln(t, d)) {}

    int Entscheiden() {
        if (IstNullart(t_.Spiel.Spielart) || d_ == 0) return 0;
        using Regelwahl = Entscheid (Trumpfentscheidung::*)();
        struct Regel {
            const char* name;
            Regelwahl wahl;
        };
        static constexpr Regel regeln[] = {
            {"NachFettemTrumpfNochmals", &Trumpfentscheidung::NachFettemTrumpfNochmals},
            {"EroeffnungKleinsterTrumpf", &Trumpfentscheidung::EroeffnungKleinsterTrumpf},
            {"EinzelnerVerlorenerTrumpf", &Trumpfentscheidung::EinzelnerVerlorenerTrumpf},
            {"EineSeitenkarteUebrig", &Trumpfentscheidung::EineSeitenkarteUebrig},
            {"ZurueckhaltungAmAnfang", &Trumpfentscheidung::ZurueckhaltungAmAnfang},
            {"LetzterTrumpfVorLangerFarbe", &Trumpfentscheidung::LetzterTrumpfVorLangerFarbe},
            {"LetzterTrumpfVorZweierFarbe", &Trumpfentscheidung::LetzterTrumpfVorZweierFarbe},
            {"FettenGegentrumpfHolen", &Trumpfentscheidung::FettenGegentrumpfHolen},
            {"RiskanteTruempfe", &Trumpfentscheidung::RiskanteTruempfe},
            {"GrandBuben", &Trumpfentscheidung::GrandBuben},
            {"GrandDreiBubenOhneAss", &Trumpfentscheidung::GrandDreiBubenOhneAss},
            {"HoehereTruempfeDraussen", &Trumpfentscheidung::HoehereTruempfeDraussen},
            {"RiskantNebenStehenderFarbe", &Trumpfentscheidung::RiskantNebenStehenderFarbe},
            {"TruempfeZiehen", &Trumpfentscheidung::TruempfeZiehen},
        };
        for (const Regel& r : regeln) {
            const Entscheid e = (this->*r.wahl)();
            if (e.fertig) {
                Spur(r.name, e.karte);
                return e.karte;
            }
        }
        const int c = KandidatAnpassen();
        Spur("KandidatAnpassen", c);
        return c;
    }

private:
    Tisch& t_;
    int d_;
    SpielMerker& m_;
    Werte w_;
    int kandidat_ = 0;

    bool erzwungen() const { return m_.ZugErzwungen; }
    void Spur(const char* regel, int karte) const {
        if (!t_.Spur) return;
        std::string text = std::string("TrumpfZiehen") + (erzwungen() ? " erzwungen " : " ") + regel +
                           (karte ? "" : ": kein Trumpf");
        Spuren(t_, d_, text.c_str());
    }
    // Ausgang "kein Trumpf jetzt", der in der erzwungenen Form nicht gilt.
    Entscheid NurUngezwungen() const { return erzwungen() ? Entscheid{} : KeinTrumpf(); }

    int Hoechster() const { return HoechsteKarte(t_, d_, Trumpf); }
    int Niedrigster() const { return NiedrigsteKarte(t_, d_, Trumpf); }
    int Billigster() const { return WenigsteAugen(t_, d_, Trumpf, false); }
    int Rang(int p) const { return RangVon(t_, d_, p); }
    int Augen(int p) const { return AugenVon(t_, d_, p); }
    int HRD() const { return HoechsterRangDraussen(t_, d_, Trumpf); }
    int Darueber(int p) const { return HoehereDraussen(t_, d_, Trumpf, Rang(p)); }
    bool Spitze(int p) const { return p && Darueber(p) == 0; }
    bool IstHoechsterDraussen(int p) const { return p && HoechsteDraussen(t_, d_, Trumpf, Rang(p)); }
    bool IstTrumpf(int p) const { return p && FarbeVon(t_, d_, p) == Trumpf; }
    int AD(int g) const { return AugenDraussen(t_, d_, g); }
    int Nr() const { return std::clamp(t_.Spiel.Stich, 1, 10); }
    int LOhne(int p) { return VerliererOhne(t_, d_, Trumpf, p); }

    // NachFettemTrumpfNochmals: im vorigen Trumpfstich fiel eine Volle, und ein
    // Gegenspieler hält nur noch Trumpf-As oder -Zehn blank: der Spitzentrumpf
    // holt sie gleich.
    Entscheid NachFettemTrumpfNochmals() {
        if (Nr() < 2) return {};
        const Stich& v = t_.Stiche[Nr() - 1];
        if (v.Ausspieler != d_ || v.Farbe != Trumpf) return {};
        const int h = Hoechster();
        if (!Spitze(h)) return {};
        auto fett = [&](int k) { return k >= 1 && k <= 32 && t_.Karten[k].Farbe == Trumpf && t_.Karten[k].Augen > 9; };
        if (!fett(v.Karten[2]) && !fett(v.Karten[3])) return {};
        for (int s = 1; s <= 3; ++s) {
            if (s == d_) continue;
            const int m = Maske(t_, s, Trumpf);
            if (m == 32 || m == 64) return Spielen(h);
        }
        return {};
    }

    // EroeffnungKleinsterTrumpf: drei feste Trumpfblätter ohne Lücke nach unten
    // (Kreuz-Bube, As, König, Dame, 8, 7; Pik-Bube, König, Dame, 9, 8, 7;
    // Pik-Bube, As, Dame, 9, 8, 7) ziehen zuerst klein, die hohen bleiben.
    Entscheid EroeffnungKleinsterTrumpf() {
        if (w_.T != 1 && w_.P == 0 && (w_.Trumpfmaske == 1115 || w_.Trumpfmaske == 543 || w_.Trumpfmaske == 591))
            return Spielen(Billigster());
        return {};
    }

    // EinzelnerVerlorenerTrumpf: der letzte Trumpf ist ein Verlierer, alles
    // andere steht: ihn jetzt abgeben, solange die Gegner dabei unter 60
    // bleiben (eine Trumpf-Zehn nicht, wenn eine stehende Seitenkarte geht).
    Entscheid EinzelnerVerlorenerTrumpf() {
        if (!(w_.T == 1 && w_.D == 1 && w_.L == 1 && w_.alleStehen && AlleGegnerfarbenGedeckt(t_, d_))) return {};
        const int tr = Hoechster();
        if (AD(Trumpf) + Augen(tr) + w_.MZ >= 60) return {};
        m_.TrumpfStopp = true;
        if (Augen(tr) > 9) {
            const int b = BilligsteKarte(t_, d_);
            if (b && b != tr && IstSpitze(t_, d_, b) && Augen(b) < 10) return Spielen(b);
        }
        return Spielen(tr);
    }

    // EineSeitenkarteUebrig: neben lauter sicheren Trümpfen ein blanker
    // Verlierer: ihn jetzt abgeben, solange die Gegner dabei unter 31 bleiben.
    Entscheid EineSeitenkarteUebrig() {
        if (!(w_.T + Nr() == 10 && w_.T > 0 && w_.D == 0 && w_.S == 1 && GegnerStiche(t_, d_) > 0 && w_.GA < 31))
            return {};
        const int c = BlankeVerliererAbwerfen(t_, d_);
        if (!c) return {};  // ohne einzelnen Verlierer entfällt die Regel
        const int g = FarbeVon(t_, d_, c);
        for (int s = 1; s <= 3; ++s)
            if (t_.Spieler[s].Fehlfarbe[g]) return {};
        if (w_.GA + Augen(c) + GegnerFettesteAugen(t_, d_, g) + GegnerBilligsteAugen(t_, d_, g) < 31 &&
            HoehereDraussen(t_, d_, g, 0) > 1 &&
            (HoehereDraussen(t_, d_, g, 0) >= 11 - Nr() || AD(g) < 20))
            return Spielen(c);
        return {};
    }

    // ZurueckhaltungAmAnfang: ohne sichere Trümpfe zieht d am Anfang nicht
    // (außer mit drei Assen und kaum Verlierern); im Grand mit vier Buben
    // laufen die Buben ohnehin.
    Entscheid ZurueckhaltungAmAnfang() {
        if (ImFarbspiel(t_)) {
            if (w_.P < 2 && !w_.sicher && w_.A == 0 && w_.T < 5 && (BeifarbenOhneStich(t_, d_) || w_.P == 0)) {
                if (AsseImBlatt(t_, d_) > 2 && w_.S < 3 && HochkartenPruefen(t_, d_, true)) return {};
                return KeinTrumpf();
            }
        } else if (w_.T == 4) {
            return KeinTrumpf();
        }
        return {};
    }

    // LetzterTrumpfVorLangerFarbe: ein sicherer Trumpf gegen einen und eine
    // einzige Seitenfarbe mit mehr als zwei Karten: den Trumpf holen, dann
    // läuft die Farbe.
    Entscheid LetzterTrumpfVorLangerFarbe() {
        if (w_.T == 1 && w_.D == 1 && w_.sicher && w_.S == 1 && BeifarbenImBlatt(t_, d_) == 1) {
            for (int g = 1; g <= 4; ++g)
                if (Anz(t_, d_, g) > 2) return Spielen(Hoechster());
        }
        return {};
    }

    // LetzterTrumpfVorZweierFarbe: ebenso, wenn die Verliererfarbe nur zwei
    // Karten hat und alle anderen Farben oben sind.
    Entscheid LetzterTrumpfVorZweierFarbe() {
        if (w_.T == 1 && w_.sicher && w_.D == 1 && w_.S == 1 && HochkartenPruefen(t_, d_, true) &&
            LaengsteVerliererfarbe(t_, d_) == 2)
            return Spielen(Hoechster());
        return {};
    }

    // FettenGegentrumpfHolen: den Gegnern fehlt nur ihr fettester Trumpf zur
    // 60, und alle Augen draußen liegen in Trumpf: der Spitzentrumpf holt ihn.
    Entscheid FettenGegentrumpfHolen() {
        if (w_.GA < 60 && w_.GA + GegnerFettesteAugen(t_, d_, Trumpf) >= 60 && w_.D < 3 && !w_.sicher &&
            !TrumpfFehlfarbeGezeigt(t_) && AugenDraussenAlle(t_, d_) == AD(Trumpf)) {
            const int h = Hoechster();
            if (Spitze(h)) return Spielen(h);
        }
        return {};
    }

    // RiskanteTruempfe: droht das Ziehen Trumpfstiche abzugeben, wird nicht
    // gezogen, außer im Grand mit stark besetzten Seitenfarben.
    Entscheid RiskanteTruempfe() {
        if (!TrumpfRiskant(t_, d_)) return {};
        if (w_.T > 1 && w_.T >= w_.G && w_.alleStehen && JederHaeltTrumpf(t_)) return {};
        const bool grand = ImGrand(t_);
        if (grand) {
            bool jedeFarbeMehrfach = true;
            for (int g = 1; g <= 4; ++g)
                if (Anz(t_, d_, g) <= 1) jedeFarbeMehrfach = false;
            if ((w_.T == 1 && w_.P == 0 && jedeFarbeMehrfach && w_.Seitenmasken >= 256) ||
                (Nr() == 1 && w_.T == 2 && w_.Trumpfmaske > 1024 && w_.Seitenmasken > 256))
                return Spielen(Hoechster());
        }
        if (w_.G > 1 || !w_.alleStehen || w_.T < 2) {
            if (grand) return KeinTrumpf();
            int seitenkarten = 0;
            for (int g = 1; g <= 4; ++g) seitenkarten += Anz(t_, d_, g);
            if (w_.T < 2 || seitenkarten / 2.0 > w_.S) return NurUngezwungen();
            if (TrumpfFehlfarbeGezeigt(t_)) {
                if (w_.D >= w_.T && w_.T - w_.L <= 2) return KeinTrumpf();
            } else if (w_.L == w_.T) {
                return KeinTrumpf();
            }
        }
        return {};
    }

    // GrandBuben: im Grand entscheiden Buben und Seitenfarben, ob ein Bube
    // jetzt kommt (mit dem höchsten Buben und vollen Seitenfarben ja, ohne
    // Stiche in den Seitenfarben nein).
    Entscheid GrandBuben() {
        if (!ImGrand(t_)) return {};
        const int h = Hoechster();
        if (w_.T == 1 && w_.P == 0 && BeifarbenImBlatt(t_, d_) == 4 && w_.Seitenmasken >= 256) return Spielen(h);
        if (h && IstHoechsterDraussen(h) && w_.D > 1 && HochkartenPruefen(t_, d_, false)) return Spielen(h);
        if (w_.Trumpfmaske == 1152 && w_.P == 0 && !w_.alleStehen && StehendeBeifarben(t_, d_) == 0)
            return KeinTrumpf();
        if (w_.T == 2 && w_.P == 1 && BeifarbenOhneStich(t_, d_)) return KeinTrumpf();
        if (w_.T == 3 && w_.P == 0 && w_.Seitenmasken >= 256 && !IstHoechsterDraussen(h)) return Spielen(h);
        if (w_.T == 1 && w_.P == 1) return KeinTrumpf();
        if (w_.T == 3 && StehendeBeifarben(t_, d_) == 0) return KeinTrumpf();
        if (w_.T == 1 && w_.P == 2 && (w_.GA < 11 ? w_.S > 2 : w_.S > 0)) return KeinTrumpf();
        return {};
    }

    // GrandDreiBubenOhneAss: drei Buben ohne ein As in den Seitenfarben: im
    // ersten Stich keinen Buben; sie bringen d später wieder ans Spiel.
    Entscheid GrandDreiBubenOhneAss() {
        if (ImGrand(t_) && Nr() == 1 && w_.T == 3 && w_.Seitenmasken < 64) return KeinTrumpf();
        return {};
    }

    // HoehereTruempfeDraussen: so viele Trümpfe draußen über dem höchsten von
    // d, wie d hat: Ziehen gäbe nur Stiche ab.
    Entscheid HoehereTruempfeDraussen() {
        const int h = Hoechster();
        if (h && !(w_.alleStehen && JederHaeltTrumpf(t_)) && Darueber(h) >= w_.T) return NurUngezwungen();
        return {};
    }

    // RiskantNebenStehenderFarbe: riskante Trümpfe, aber eine Seitenfarbe
    // steht: lieber die Seitenfarbe, außer ein billiger Trumpf kostet nichts
    // oder eine freie Hochkarte braucht erst den Trumpfzug.
    Entscheid RiskantNebenStehenderFarbe() {
        if (!TrumpfRiskant(t_, d_) || StehendeBeifarben(t_, d_) == 0) return {};
        const bool farbspiel = ImFarbspiel(t_);
        if (farbspiel && w_.alleStehen && w_.T > 1 && w_.D == 1 && !w_.sicher) {
            const int c = Billigster();
            if (Augen(c) + w_.GA + w_.MZ + AD(Trumpf) < 60) return Spielen(c);
        }
        if (farbspiel && w_.T == 2 && w_.D == 2 && !TrumpfFehlfarbeGezeigt(t_) && w_.L == 2 && w_.alleStehen) {
            const int c = LangfarbenKarte(t_, d_);
            if (c) {
                const int g = FarbeVon(t_, d_, c);
                bool leer = false;
                for (int s = 1; s <= 3; ++s) leer = leer || t_.Spieler[s].Fehlfarbe[g];
                if ((t_.FarbInfo[g].Angespielt > 0 || leer) && w_.GA + Augen(c) + AD(g) > 59) {
                    m_.SeitenfarbeGefaehrlich = true;
                    kandidat_ = 0;
                    return {};  // weiter mit TruempfeZiehen ohne Kandidaten
                }
            }
            kandidat_ = c;
        }
        if (!m_.SeitenfarbeGefaehrlich && w_.T > 1 && w_.D == 1 && w_.L == 1 && BeifarbenImBlatt(t_, d_) > 0 &&
            HochkartenFarben(t_, d_) == BeifarbenImBlatt(t_, d_)) {
            int f = 0;
            for (int n = 2; n <= 6 && !f; ++n) f = FreieHochkarte(t_, d_, n);
            if (f) {
                const int c = Billigster();
                if (Augen(c) < Augen(f)) return Spielen(c);
                kandidat_ = f;
            } else {
                kandidat_ = 0;
            }
        }
        if (!m_.SeitenfarbeGefaehrlich) {
            const bool marke = Nr() >= 2 && t_.Stiche[Nr() - 1].Marke[d_] == 5;
            if (!marke) return NurUngezwungen();
        }
        return {};
    }

    // TruempfeZiehen: d hat genug Trümpfe gegen die der Gegner: welcher
    // Trumpf gezogen wird (oder ob gar keiner, wenn alle Verlierer sind).
    Entscheid TruempfeZiehen() {
        if (w_.T == 0 || w_.G == 0) return {};
        const bool farbspiel = ImFarbspiel(t_);
        const int hrd = HRD();
        if (farbspiel && w_.E && w_.L == w_.T) return KeinTrumpf();
        if (farbspiel && w_.E && ((w_.D == 1 && AD(Trumpf) > 10) || (w_.D == 2 && AD(Trumpf) > 20))) {
            const int c = NiedrigsteUeber(t_, d_, hrd, Trumpf);
            if (c) return Spielen(c);
        }
        bool ohneTrumpf = false;
        for (int s = 1; s <= 3; ++s) ohneTrumpf = ohneTrumpf || Anz(t_, s, Trumpf) == 0;
        if (w_.A > 1 && w_.G >= w_.T + 1 && ohneTrumpf) {
            kandidat_ = Hoechster();
            if (IstHoechsterDraussen(kandidat_) && w_.alleStehen) return KeinTrumpf();
        }
        if (w_.Vo < 2 && w_.T * (2 - w_.Vo) >= w_.G) {
            const Entscheid e = GenugTruempfe();
            if (e.fertig) return e;
        }
        return {};
    }

    // Teil von TruempfeZiehen: d hält mindestens die Hälfte der Gegentrümpfe
    // (alle, wenn einer frei ist); welcher Trumpf.
    Entscheid GenugTruempfe() {
        const int hrd = HRD();
        const bool farbspiel = ImFarbspiel(t_);
        const bool kreuzBube = Haelt(t_, d_, KreuzBube);
        // Grand: mit stehenden Seitenfarben die Buben von oben; mit einem
        // einzelnen Buben nur, wenn er der letzte draußen ist.
        if (ImGrand(t_)) {
            if (w_.alleStehen) {
                kandidat_ = !kreuzBube ? Hoechster() : SequenzEnde(t_, d_, Trumpf, t_.RangKreuzBube, false);
            } else if (w_.T == 1) {
                if (w_.G == 1 && IstHoechsterDraussen(Hoechster())) return Spielen(Hoechster());
                if (w_.Trumpfmaske < 1024) return KeinTrumpf();
            } else if (w_.D > 0) {
                if (!kreuzBube && !w_.sicher) return KeinTrumpf();
            }
        }
        // Ein Trumpf gegen: knapp über ihm ziehen, wenn das den letzten holt.
        if (!kandidat_ && w_.G == 1) {
            const int w = NiedrigsteUeber(t_, d_, hrd, Trumpf);
            if (!w) {
                kandidat_ = Billigster();
            } else if (Nr() < 9) {
                if (w_.alleStehen || w_.T > 1) return Spielen(w);
                return KeinTrumpf();
            } else {
                kandidat_ = w;
            }
        }
        // Zwei Trümpfe gegen.
        if (!kandidat_ && w_.G == 2) {
            const Entscheid e = ZweiGegentruempfe();
            if (e.fertig) return e;
        }
        // Ein Bube als Kandidat unter dem höchsten draußen, nur vier Trumpfaugen
        // draußen: lieber eine Lusche.
        if (kandidat_ && IstTrumpf(kandidat_) && Augen(kandidat_) == 2 && AD(Trumpf) == 4 && Rang(kandidat_) < hrd) {
            const int c = Billigster();
            if (Augen(c) < 2) return Spielen(c);
        }
        // Noch kein Kandidat: das Ende der Bubenfolge von oben; ohne Trumpfanspiel
        // bisher eine Lusche, wenn sonst alle übrigen Trümpfe Verlierer wären.
        if (!kandidat_) {
            const int c = SequenzEnde(t_, d_, Trumpf, t_.RangKreuzBube, true);
            kandidat_ = c;
            if (c && farbspiel && w_.A == 0 && w_.T < w_.D && Rang(c) > As) {
                if (LOhne(c) == w_.T - 1) {
                    const int lo = Niedrigster();
                    if (Augen(lo) == 0) kandidat_ = lo;
                }
            }
        }
        // Ein einzelner Bube oben mit As und Zehn dahinter und vielen Trümpfen
        // draußen: eine Lusche unter der Dame zieht, die Spitzen bleiben.
        if (kandidat_ && IstTrumpf(kandidat_) && IstHoechsterDraussen(kandidat_) && w_.A == 0 && Rang(kandidat_) > As &&
            BubenImBlatt(t_, d_) == 1 && w_.L > 1 && HoehereDraussen(t_, d_, Trumpf, As) > 1 &&
            (w_.Trumpfmaske & 96) == 96 && w_.D > 2) {
            const int p = HoechsteUnter(t_, d_, Dame, Trumpf);
            if (p) return Spielen(p);
        }
        // Noch immer kein Kandidat: nach den Trümpfen über und unter dem
        // höchsten draußen wählen.
        if (!kandidat_) {
            const Entscheid e = OhneKandidat();
            if (e.fertig) return e;
        }
        return {};
    }

    // Teil von TruempfeZiehen: zwei Trümpfe gegen d.
    Entscheid ZweiGegentruempfe() {
        const int hrd = HRD();
        const int h = Hoechster();
        if (w_.E && w_.T == 3 && w_.L == 1) {
            const int hu = HoechsteUnter(t_, d_, hrd, Trumpf);
            if (hu) {
                int c = SequenzEnde(t_, d_, Trumpf, Rang(hu), false);
                if (Spitze(h)) c = Billigster();
                if (Augen(c) < 10 || w_.alleStehen) return Spielen(c);
                if (Augen(hu) == 2 && Darueber(hu) < 2) return Spielen(hu);
                return Spielen(c);
            }
        }
        if (w_.E && w_.T > w_.D && w_.L == 1) {
            int c = NiedrigsteUeber(t_, d_, NiedrigsterRangDraussen(t_, d_, Trumpf), Trumpf);
            if (c && Augen(c) < 10) {
                const int seiten = BeifarbenImBlatt(t_, d_);
                if (seiten == 0 && Spitze(c) && w_.D == 2 && w_.T > 2) {
                    c = Billigster();
                } else if (seiten > 0 && BubenImBlatt(t_, d_) == 1 && w_.T > 2 && w_.D == 2 && w_.L == 1 &&
                           BubenBeiGegnern(t_, d_) == 0 && Augen(c) > 0 &&
                           EigeneDarunter(t_, d_, Trumpf, Rang(c)) > 0) {
                    const int c2 = NiedrigsteUeber(t_, d_, hrd, Trumpf);
                    if (c2) c = c2;
                }
                if (w_.D == 2 && Augen(c) > 2 && EigeneDarunter(t_, d_, Trumpf, Dame) > 0 &&
                    EigeneDarueber(t_, d_, Trumpf, As) > 0 && AD(Trumpf) == 2)
                    return Spielen(h);
                return Spielen(c);
            }
        }
        if (w_.Vo == 1) {
            if (Darueber(h) == 1) {
                bool weiter = false;
                if (BeifarbenImBlatt(t_, d_) == 1 && (w_.D >= w_.T || !w_.alleStehen)) {
                    const int g = ErsteBeifarbe(t_, d_) ? ErsteBeifarbe(t_, d_) : 0;
                    int eigeneFarbe = g;
                    for (int f = 1; f <= 4 && !eigeneFarbe; ++f)
                        if (Anz(t_, d_, f)) eigeneFarbe = f;
                    const int hs = HoechsteKarte(t_, d_, eigeneFarbe);
                    if (hs && HoechsteDraussen(t_, d_, eigeneFarbe, RangVon(t_, d_, hs))) {
                        if (!erzwungen()) return KeinTrumpf();
                        weiter = true;
                    }
                }
                (void)weiter;
                const int naechster = HoechsteUnter(t_, d_, Rang(h), Trumpf);
                if (Rang(h) > As && naechster && Darueber(naechster) == 1) return Spielen(h);
                if (w_.E && Haelt(t_, d_, KaroBube) && Haelt(t_, d_, HerzBube)) {
                    const bool imSpiel = ImSpielBeiAnderen(t_, d_, PikBube) || ImSpielBeiAnderen(t_, d_, KreuzBube);
                    const bool nichtMeins = !Haelt(t_, d_, PikBube) || !Haelt(t_, d_, KreuzBube);
                    const bool einerGespielt = Gespielt(t_, PikBube) || Gespielt(t_, KreuzBube);
                    if (imSpiel && nichtMeins && einerGespielt) return Spielen(h);
                }
                kandidat_ = Billigster();
            } else {
                kandidat_ = Darueber(h) == 0 ? h : Billigster();
            }
        } else if (w_.Vo == 0) {
            kandidat_ = h;
            if (!w_.sicher) {
                const int hb = HoehereBeiAnderen(t_, d_, Trumpf, Rang(h));
                if (hb == 2) {
                    kandidat_ = Billigster();
                } else if (hb == 1) {
                    const int k = HoechsteUnter(t_, d_, hrd, Trumpf);
                    if (!k) {
                        kandidat_ = Billigster();
                    } else if (Augen(k) >= 5) {
                        const int u = HoechsteUnter(t_, d_, Dame, Trumpf);
                        kandidat_ = u ? u : Niedrigster();
                    } else {
                        const int c = Billigster();
                        kandidat_ = c;
                        if (Rang(c) < NiedrigsterRangDraussen(t_, d_, Trumpf)) {
                            kandidat_ = k;
                            if (Augen(k) == 2) {
                                if (w_.Trumpfmaske >= 640) {
                                    if (ImSpielBeiAnderen(t_, d_, KreuzBube) && ImSpielBeiAnderen(t_, d_, HerzBube))
                                        kandidat_ = Billigster();
                                } else if (w_.D == 2) {
                                    if (Darueber(h) == 1) {
                                        const int c2 = Billigster();
                                        if ((AD(Trumpf) < 10 || w_.L == 2) && !(Darueber(c2) == 2 && w_.L == 1))
                                            kandidat_ = c2;
                                    } else {
                                        kandidat_ = h;
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        return {};
    }

    // Teil von TruempfeZiehen: noch keine Karte vorgemerkt.
    Entscheid OhneKandidat() {
        const int hrd = HRD();
        const bool farbspiel = ImFarbspiel(t_);
        if (farbspiel && AD(Trumpf) == 14 && w_.D == 3 && !w_.E && BubenImBlatt(t_, d_) == 1 &&
            BubenBeiGegnern(t_, d_) == 2 && (w_.Trumpfmaske & 64) && Haelt(t_, d_, HerzBube))
            return Spielen(Hoechster());
        const int ueber = NiedrigsteUeber(t_, d_, hrd, Trumpf);
        if (ueber) {
            kandidat_ = ueber;
            return {};
        }
        const int h = Hoechster();
        int w = 0;
        if (Darueber(h) < w_.T) {
            if (h && KarteVon(t_, d_, h) == HerzBube && Haelt(t_, d_, KaroBube) && Darueber(h) == 2 &&
                HoehereDraussen(t_, d_, Trumpf, Koenig) == 4) {
                const int lo = Niedrigster();
                if (Augen(lo) == 0) return Spielen(lo);
            }
            w = h;
            if (Darueber(h) == 1) {
                if (Augen(h) < 3) {
                    w = HoechsteUnter(t_, d_, Rang(h), Trumpf);
                    if (w && Darueber(w) == 1) return Spielen(h);
                } else {
                    for (;;) {
                        const int n = HoechsteUnter(t_, d_, Rang(w), Trumpf);
                        if (!n || Darueber(n) != 1) break;
                        w = n;
                    }
                }
            }
            if (w_.A > 0) {
                w = 0;
            } else if (w && Rang(w) < t_.RangPikBube && Rang(w) > As) {
                if (Haelt(t_, d_, KaroBube) && Haelt(t_, d_, HerzBube) && w_.D > 2) return Spielen(w);
                w = Billigster();
            }
        } else {
            w = Billigster();
            if (Augen(w) > 0 && !erzwungen()) return KeinTrumpf();
        }
        if (!w_.E && w_.A > 0) {
            w = Billigster();
        } else if (!w || Augen(w) > 0) {
            w = HoechsteUnter(t_, d_, hrd, Trumpf);
        }
        if (!w) return {};
        if (Rang(w) < As) {
            w = SequenzEnde(t_, d_, Trumpf, Rang(w), false);
            if (BubenImBlatt(t_, d_) == 2 && HoehereDraussen(t_, d_, Trumpf, As) == 2) {
                const bool ass = (w_.Trumpfmaske & 64) != 0;
                if (ass && HoehereDraussen(t_, d_, Trumpf, Koenig) == 3 && w_.D + 1 < w_.T) {
                    const int p = NiedrigsteUeber(t_, d_, As, Trumpf);
                    if (p) return Spielen(p);
                }
                if (!ass && Augen(w) == 0 && !w_.E && w_.D == 3 && w_.T > 4 && AD(Trumpf) > 13) {
                    const int p = NiedrigsteUeber(t_, d_, t_.RangKaroBube, Trumpf);
                    if (p) return Spielen(p);
                }
            }
        } else if (Rang(w) > As) {
            if (HoehereDraussen(t_, d_, Trumpf, As) == 3 && Darueber(w) >= 1 && w_.T < w_.D && w_.L == w_.T) {
                const int lo = Niedrigster();
                if (Augen(lo) == 0) return Spielen(lo);
            }
        }
        if (w && Rang(w) == As && farbspiel) {
            w = HoechsteUnter(t_, d_, As, Trumpf);
            if (w && Rang(w) == Zehn) w = HoechsteUnter(t_, d_, Zehn, Trumpf);
        }
        if (w && Rang(w) < t_.RangKaroBube) {
            const int b = SequenzEnde(t_, d_, Trumpf, Rang(w), false);
            if (b) {
                w = b;
                if (Augen(b) == 0 && AD(Trumpf) == 2 && w_.D == 3 && Darueber(b) >= 2 && w_.L == 1 &&
                    BubenImBlatt(t_, d_) == 0) {
                    const int w2 = NiedrigsteUeber(t_, d_, Neun, Trumpf);
                    w = (w2 && Augen(w2) <= 4) ? w2 : b;
                }
            }
        } else if (w && farbspiel) {
            const int z = ZweithoechsteKarte(t_, d_, Trumpf);
            if (!w_.E && w_.P == 0 && w_.T > 6 && w == Hoechster() && z && Rang(z) < t_.RangKaroBube) w = Billigster();
        }
        kandidat_ = w ? w : Billigster();
        return {};
    }

    // KandidatAnpassen: die vorgemerkte Karte wird zuletzt angepasst - ohne
    // Seitenfarben der billigste Trumpf, kein Zug, nach dem alle übrigen Trümpfe
    // Verlierer wären, eine Lusche knapp über der kleinsten draußen. Ohne
    // vorgemerkte Karte: kein Trumpf.
    int KandidatAnpassen() {
        int c = kandidat_;
        if (!c) return 0;
        if (BeifarbenImBlatt(t_, d_) == 0 && w_.L == w_.T) {
            c = Billigster();
        } else if (IstTrumpf(c)) {
            if (LOhne(c) == w_.T - 1) {
                bool leer = TrumpfFehlfarbeGezeigt(t_);
                if (w_.T < w_.D && (w_.A > 0 || w_.S > 0) && (Spitze(c) || leer) && !erzwungen()) return 0;
            } else {
                const int m = w_.Trumpfmaske;
                const bool sieben = w_.T == 7 && (m & 64) && (m & 32) && (m & 512) && (m & 128);
                if (!sieben && w_.A == 0 && BubenBeiGegnern(t_, d_) == 2 && w_.L < 5 &&
                    (((m & 64) && (m & 16) && (m & 512) && (m & 128)) ||
                     ((m & 64) && (m & 16) && (m & 512) && (m & 256) && w_.T > 5)))
                    c = Hoechster();
                if (sieben && w_.P == 0) c = PlatzVonKarte(t_, d_, PikBube);
            }
        }
        if (IstTrumpf(c) && c == Hoechster() && Rang(c) < As && Darueber(c) == w_.D) c = Niedrigster();
        if (IstTrumpf(c) && Augen(c) == 0) {
            const int nrd = NiedrigsterRangDraussen(t_, d_, Trumpf);
            if (nrd > 0 && nrd < Dame && nrd > Rang(c)) {
                const int p = NiedrigsteUeber(t_, d_, nrd, Trumpf);
                if (p && Augen(p) == 0) return p;
            }
        }
        return c;
    }
};

}  // namespace

int TrumpfZiehen(Tisch& t, int sitz, SpielMerker& m) {
    Trumpfentscheidung e(t, sitz, m);
    const int p = e.Entscheiden();
    return p && InHand(t, sitz, KarteVon(t, sitz, p)) ? p : 0;
}

}  // namespace brix::spiel
