// Das Kartenspiel des Computer-Alleinspielers in Farbspiel und Grand:
// Ausspielen, zweite und dritte Hand, Bedienen eines Trumpfausspiels,
// Abwerfen und Stechen, wenn er die angespielte Seitenfarbe nicht hat.
#include "ai/SpielHilfen.h"
#include "ai/SpielListen.h"

// Alles im Namensraum brix::spiel: so findet der Code zuerst seine eigenen
// Hilfen, auch wenn die Grundfunktionen später gleichnamige bekommen.
namespace brix::spiel {

namespace {

bool EinerOhneTrumpfGezeigt(const Tisch& t) {
    for (int s = 1; s <= 3; ++s)
        if (t.Spieler[s].Fehlfarbe[Trumpf]) return true;
    return false;
}
int SkatAugen(const Tisch& t) {
    int n = 0;
    for (int k = 1; k <= 32; ++k)
        if (t.Karten[k].Besitzer == ImSkat && t.Karten[k].Zustand == ZustandSkat) n += t.Karten[k].Augen;
    return n;
}
int AugenDraussenAlle(const Tisch& t, int d) {
    int n = 0;
    for (int g = 1; g <= 5; ++g) n += AugenDraussen(t, d, g);
    return n;
}
// Haltemaske von g bei den Gegnern des Alleinspielers d.
int GegnerMaske(const Tisch& t, int d, int g) {
    int m = 0;
    for (int s = 1; s <= 3; ++s)
        if (s != d) m += Maske(t, s, g);
    return m;
}
int ErsteOffeneBeifarbe(const Tisch& t, int s) {
    for (int g = 1; g <= 4; ++g)
        if (Anz(t, s, g) > 0 && !FarbeSteht(t, s, g)) return g;
    return 0;
}

// Sperre gegen Wiedereintritt: setzt ein Flag für die Dauer eines Aufrufs.
class Sperre {
public:
    explicit Sperre(bool& f) : f_(f), alt_(f) { f_ = true; }
    ~Sperre() { f_ = alt_; }
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;

private:
    bool& f_;
    bool alt_;
};

}  // namespace

// ---- Bedienen eines Trumpfausspiels -------------------------------------

int TrumpfBedienen(Tisch& t, int d, int position) {
    if (Anz(t, d, Trumpf) == 0) return 0;
    const Lage l = LageErmitteln(t);
    if (l.Farbe != Trumpf || l.Pos != position) return 0;
    // Kürzel wie in der Trumpfentscheidung: T die Trümpfe von d, D die Trümpfe
    // draußen, L die Trumpfverlierer, S die Seitenfarbverlierer von d, GA die
    // Augen der Gegenspieler; wRang der Rang der Karte, die vorn liegt, hrd
    // der höchste Trumpfrang draußen.
    const int T = Anz(t, d, Trumpf);
    const int D = TruempfeDraussen(t, d);
    const int L = VerliererZaehlen(t, d, Trumpf);
    const int S = BeifarbVerlierer(t, d);
    const bool sicher = TruempfeSicher(t, d, false);
    const int GA = GegnerAugen(t);
    const int wRang = t.Karten[l.Beste].Rang;
    const int gefuehrt = t.Karten[l.K1].Rang;
    const int hrd = HoechsterRangDraussen(t, d, Trumpf);
    auto rang = [&](int p) { return RangVon(t, d, p); };
    auto augen = [&](int p) { return AugenVon(t, d, p); };
    auto spitze = [&](int p) { return IstSpitze(t, d, p); };
    auto hoechster = [&] { return HoechsteKarte(t, d, Trumpf); };
    auto niedrigster = [&] { return NiedrigsteKarte(t, d, Trumpf); };
    auto billigster = [&] { return WenigsteAugen(t, d, Trumpf, false); };
    auto fettester = [&] { return MeisteAugen(t, d, Trumpf); };
    auto ueberW = [&] { return NiedrigsteUeber(t, d, wRang, Trumpf); };
    const bool gefuehrtHoechster = gefuehrt >= hrd;  // nichts draußen liegt über dem ausgespielten Trumpf

    int g = 0;
    // ZweiteHand: liegt der höchste Trumpf draußen schon im Stich, gibt d nur
    // zu - den billigsten, außer bei einem einzigen Gegentrumpf einen fetten,
    // der danach doch nicht oben wäre. Auf ein Trumpf-As oder eine Trumpf-Zehn
    // im Farbspiel nimmt der Spitzentrumpf.
    if (position == 2) {
        if (gefuehrtHoechster) {
            if (D == 1 && T > 1) {
                g = fettester();
                int rest = 0;
                {
                    Karte& k = t.Karten[l.K1];
                    const int alt = k.Zustand;
                    k.Zustand = ZustandAbgelegt;
                    rest = HoechsterRangDraussen(t, d, Trumpf);
                    k.Zustand = alt;
                }
                if (rang(g) > rest) g = billigster();
            } else if (D == 0) {
                g = billigster();
            }
        } else if (gefuehrt == As || gefuehrt == Zehn) {
            if (ImFarbspiel(t) && spitze(hoechster())) g = hoechster();
        }
    }
    // NeunterStichDritteHand: mit Spitzentrumpf und einem Verlierer geht der
    // Verlierer jetzt unter, der Spitzentrumpf macht den letzten Stich.
    if (position == 3 && l.Nr == 9 && T == 2 && L == 1 && spitze(hoechster()) && rang(niedrigster()) < wRang &&
        l.Augen + augen(niedrigster()) < AugenDraussenAlle(t, d))
        return niedrigster();
    // Stichkarte: den Stich so billig nehmen, wie es sicher reicht; kann d
    // nicht überstechen, den billigsten Trumpf.
    if (!g) {
        g = fettester();
        if ((D == 0 || (S == 1 && sicher)) && spitze(g)) {
            const int u = ueberW();
            g = u ? u : fettester();
        }
        if (rang(g) < wRang) {
            g = hoechster();
            if (spitze(g)) {
                const int u = ueberW();
                if (u) g = u;
            }
            if (g && rang(g) < wRang) {
                g = billigster();
                if (T == 2 && D == 1) {
                    const int u = HoechsteUnter(t, d, hrd, Trumpf);
                    g = u ? u : billigster();
                }
            } else if (g && rang(g) > wRang && BeifarbenImBlatt(t, d) == 0) {
                if (spitze(g) && L > 0 && l.Augen < AugenDraussen(t, d, Trumpf) &&
                    SkatAugen(t) + t.Spieler[d].Augen + l.Augen + augen(g) < 61) {
                    const int c = billigster();
                    if (GA > 59 || GA + l.Augen + augen(c) < 60) g = c;
                }
            }
        }
        if (g && rang(g) >= wRang && sicher) {
            const int u = ueberW();
            if (u) g = SequenzSpitze(t, d, Trumpf, rang(u));
        }
    }
    // OhneStichkarte: mit Trümpfen draußen der niedrigste (der billigste, wenn
    // die Trümpfe danach sicher bleiben), sonst der billigste.
    if (!g) {
        if (D > 0) {
            g = niedrigster();
            if (rang(g) < wRang && L == 0 && sicher) {
                const int c = billigster();
                bool nochSicher;
                {
                    AlsGespielt weg(t, d, c);
                    nochSicher = TruempfeSicher(t, d, false);
                }
                g = nochSicher ? c : niedrigster();
            }
        } else {
            g = billigster();
        }
    }
    // Nachbessern: eine Karte unter der Stichkarte wird nach den Verlierern
    // ersetzt (überstechen, wo es den Stich sicher macht; den billigsten statt
    // eines Stoppers); eine Spitzenkarte, die einen Verlierer mehr machte,
    // weicht auf einem mageren Stich der niedrigsten.
    if (g) {
        if (rang(g) < wRang) {
            if (T > 1 && D == 1 && BubenImBlatt(t, d) == 2 && HoehereDraussen(t, d, Trumpf, As) == 0) {
                const int u = ueberW();
                if (u) return u;
            }
            if (T == L + 1) {
                if (EinerOhneTrumpfGezeigt(t) && D == 2 && T == 2) {
                    if (BeifarbenImBlatt(t, d) > 0) return niedrigster();
                    const int u = ueberW();
                    const int eigen = l.Augen + t.Spieler[d].Augen + SkatAugen(t);
                    if (eigen < 60 && u) return augen(u) + eigen < 61 ? niedrigster() : u;
                } else {
                    g = billigster();
                }
            } else if (L == 0) {
                if (D == 0) {
                    const int u = ueberW();
                    if (u) return u;
                }
                const int c = billigster();
                if (VerliererOhne(t, d, Trumpf, c) == 0) g = c;
            } else if (position == 2 && gefuehrtHoechster) {
                g = billigster();
            }
        } else if (spitze(g) && VerliererOhne(t, d, Trumpf, g) > L) {
            if (l.Augen < 4 && augen(niedrigster()) < 4) g = niedrigster();
        }
    }
    // NeunterStich: die beiden letzten Trümpfe so verteilen, dass der höhere
    // den letzten Stich macht, solange die Gegner unter 60 bleiben.
    if (g && l.Nr == 9) {
        if (position == 3 && D == 2 && g == hoechster() && !ueberW() && L == 1 && g == billigster()) {
            if (VerliererOhne(t, d, Trumpf, g) == 1 && VerliererOhne(t, d, Trumpf, niedrigster()) == 0)
                g = niedrigster();
        }
        const int dritter = SitzAufPosition(t, 3);
        if (position == 2 && D == 2 && T == 2 && dritter && !t.Spieler[dritter].Fehlfarbe[Trumpf] && L == 1 &&
            gefuehrtHoechster) {
            if (VerliererOhne(t, d, Trumpf, g) == 1 && spitze(g)) {
                if (Anz(t, dritter, Trumpf) == 0) return g;
                const int f = niedrigster();
                const int e = MeisteAugen(t, dritter, Trumpf);
                if (GA + l.Augen + augen(f) + AugenVon(t, dritter, e) < 60 && f != g) return f;
                return g;
            }
        }
    }
    return g;
}

// ---- Abwerfen, wenn frei in der Seitenfarbe ------------------------------

int AlleinspielerAbwerfen(Tisch& t, int d, int position, bool erzwungen, SpielMerker& m) {
    if (m.ImAbwerfen) return 0;
    Sperre sperre(m.ImAbwerfen);
    const Lage l = LageErmitteln(t);
    if (AlleBeifarbenStehen(t, d)) return 0;
    const bool farbspiel = ImFarbspiel(t);
    const bool grand = ImGrand(t);
    // T: Trümpfe von d, D: Trümpfe draußen, S: Seitenfarbverlierer von d,
    // L[g]: seine Verlierer in der Seitenfarbe g.
    const int T = Anz(t, d, Trumpf);
    const int D = TruempfeDraussen(t, d);
    const int S = BeifarbVerlierer(t, d);
    const bool sicher = TruempfeSicher(t, d, false);
    const int gefuehrt = l.Farbe;
    const int dritter = SitzAufPosition(t, 3);
    const int ausspieler = l.Ausspieler;
    Feld<int, 1, 4> L{};
    for (int g = 1; g <= 4; ++g) L[g] = VerliererZaehlen(t, d, g);
    auto augen = [&](int p) { return AugenVon(t, d, p); };
    auto rang = [&](int p) { return RangVon(t, d, p); };
    auto nieAngespielt = [&](int g) { return t.FarbInfo[g].Angespielt == 0; };
    auto spitze = [&](int p) { return p && HoechsteDraussen(t, d, FarbeVon(t, d, p), rang(p)); };
    auto entferntVerlierer = [&](int p) { return VerliererOhne(t, d, FarbeVon(t, d, p), p) == 0; };

    // EinSeitenverlierer: nur noch ein Verlierer in den Seitenfarben - ihn
    // abwerfen (keine Volle; eine Zehn ohne As nur, solange wenig Augen der
    // Farbe draußen sind).
    const int offen = ErsteOffeneBeifarbe(t, d);
    if (S == 1 && offen) {
        const int hoechster = HoechsteKarte(t, d, Trumpf);
        if (farbspiel && gefuehrt >= 1 && gefuehrt <= 4 &&
            HoehereDraussen(t, d, Trumpf, rang(hoechster)) >= T && dritter &&
            !t.Spieler[dritter].Fehlfarbe[gefuehrt] && GegnerMaske(t, d, gefuehrt) >= 32)
            return 0;
        int c = NiedrigsteKarte(t, d, offen);
        if (augen(c) < 10) {
            if (position == 3 && T == 2 && VerliererZaehlen(t, d, Trumpf) == 1 && D == 1 &&
                HoechsterRangDraussen(t, d, Trumpf) > rang(hoechster)) {
                int rest;
                {
                    AlsGespielt weg(t, d, c);
                    rest = BeifarbVerlierer(t, d);
                }
                if (rest == 1) return MeisteAugen(t, d, Trumpf);
            }
            const int mk = Maske(t, d, offen);
            if ((mk & 32) && !(mk & 64)) {
                if (AugenDraussen(t, d, offen) >= 11) c = 0;
                if (c && farbspiel && position == 2 && ausspieler && dritter && Anz(t, ausspieler, offen) == 0 &&
                    Anz(t, dritter, offen) > 0 && Anz(t, ausspieler, Trumpf) > 0 &&
                    Maske(t, ausspieler, gefuehrt) + Maske(t, dritter, gefuehrt) >= 32 && sicher && D < T)
                    c = 0;
            }
            if (c) return c;
        }
    }

    int gefunden = 0;
    for (int durchgang = 1; durchgang <= 2 && !gefunden; ++durchgang) {
        auto kandidat = [&](int g) { return Anz(t, d, g) > 0 && (durchgang == 2 || L[g] > 0); };
        if (position == 2) {
            // LieberStechen: mit mindestens zwei Trümpfen mehr als draußen und
            // mehreren Seitenverlierern sticht d, statt abzuwerfen.
            if (durchgang == 1 && !erzwungen && gefuehrt >= 1 && gefuehrt <= 4 &&
                (HoehereDraussen(t, d, gefuehrt, 0) > 0 || (dritter && !t.Spieler[dritter].Fehlfarbe[gefuehrt])) &&
                S > 1 && D > 0 && farbspiel && T > D + 1)
                return 0;
            // BlankeNiedrigeKarte: eine blanke Karte mit 0, 3 oder 4 Augen.
            for (int pkt : {0, 3, 4}) {
                for (int g = 1; g <= 4 && !gefunden; ++g) {
                    if (!kandidat(g) || Anz(t, d, g) != 1 || t.FarbInfo[g].Gespielt >= 2) continue;
                    const int p = HoechsteKarte(t, d, g);
                    if (augen(p) == pkt) gefunden = p;
                }
                if (gefunden) break;
            }
            if (gefunden) break;
            // FrischeVerliererfarbe: aus einer noch nie gespielten Farbe mit
            // Verlierern die niedrigste Karte (im Grand zuerst kurze Farben, die
            // nur aus Verlierern bestehen); sonst die allgemeine Abwurfliste.
            if (grand) {
                for (int pkt = 0; pkt <= 4 && !gefunden; ++pkt)
                    for (int n = 1; n <= 2 && !gefunden; ++n)
                        for (int g = 1; g <= 4 && !gefunden; ++g) {
                            if (!nieAngespielt(g) || Anz(t, d, g) != n || L[g] != n) continue;
                            const int p = NiedrigsteKarte(t, d, g);
                            if (augen(p) == pkt) gefunden = p;
                        }
            }
            for (int pkt = 0; pkt <= 4 && !gefunden; ++pkt)
                for (int g = 1; g <= 4 && !gefunden; ++g) {
                    if (!nieAngespielt(g) || L[g] != 1) continue;
                    const int p = NiedrigsteKarte(t, d, g);
                    if (p && augen(p) == pkt && entferntVerlierer(p)) gefunden = p;
                }
            for (int verl : {2, 1})
                for (int pkt = 0; pkt <= 4 && !gefunden; ++pkt)
                    for (int g = 1; g <= 4 && !gefunden; ++g) {
                        if (!nieAngespielt(g) || L[g] != verl) continue;
                        const int p = NiedrigsteKarte(t, d, g);
                        if (p && augen(p) == pkt) gefunden = p;
                    }
            if (!gefunden) {
                int p = Abwerfen(t, d, true, false);
                if (p) {
                    const int g = FarbeVon(t, d, p);
                    if ((augen(p) > 3 || spitze(p)) && (durchgang == 2 || L[g] == 0)) p = 0;
                }
                if (p && grand && sicher && T > D + 1) {
                    const int g = FarbeVon(t, d, p);
                    if (VerliererOhne(t, d, g, p) >= L[g] && L[g] > 1) {
                        int s = AlleinspielerStechen(t, d, 2, m);
                        if (!s) s = Abwerfen(t, d, true, false);
                        p = s;
                    }
                }
                gefunden = p;
            }
        } else {
            // DritteHand: blanke Karten unter dem König, die nicht oben sind,
            // dann Verlierer aus frischen oder ganz verlorenen Farben.
            for (int r : {Sieben, Acht, Neun, Dame, Koenig})
                for (int g = 1; g <= 4 && !gefunden; ++g) {
                    if (!kandidat(g) || Anz(t, d, g) != 1) continue;
                    const int p = KarteMitRang(t, d, r, g);
                    if (p && !spitze(p) && GegnerMaske(t, d, g) >= 32) gefunden = p;
                }
            for (int r : {Sieben, Acht, Neun, Dame, Koenig})
                for (int g = 1; g <= 4 && !gefunden; ++g) {
                    if (!kandidat(g) || Anz(t, d, g) != 1 || !nieAngespielt(g)) continue;
                    const int p = KarteMitRang(t, d, r, g);
                    if (p && !spitze(p)) gefunden = p;
                }
            for (int pkt = 0; pkt <= 4 && !gefunden; ++pkt)
                for (int g = 1; g <= 4 && !gefunden; ++g) {
                    if (!nieAngespielt(g) || L[g] != 1) continue;
                    if (Anz(t, d, g) > 2 && (Maske(t, d, g) & 96) == 96) continue;
                    const int p = NiedrigsteKarte(t, d, g);
                    if (p && augen(p) == pkt && entferntVerlierer(p)) gefunden = p;
                }
            for (int r : {Sieben, Acht, Neun})
                for (int g = 1; g <= 4 && !gefunden; ++g) {
                    if (!kandidat(g) || Anz(t, d, g) != 1) continue;
                    const int p = KarteMitRang(t, d, r, g);
                    if (p && !spitze(p)) gefunden = p;
                }
            for (int g = 1; g <= 4 && !gefunden; ++g) {
                const int n = Anz(t, d, g);
                if (n == 0 || L[g] != n) continue;
                if (n == 2 && (Maske(t, d, g) & 96)) continue;
                const int p = NiedrigsteKarte(t, d, g);
                if (augen(p) < 10) gefunden = p;
            }
            for (int g = 1; g <= 4 && !gefunden; ++g) {
                if (!kandidat(g) || Anz(t, d, g) != 2) continue;
                const int mk = Maske(t, d, g);
                if ((mk & 64) && (mk & 7) && (mk & ~64) == (mk & 7)) gefunden = NiedrigsteKarte(t, d, g);
            }
            for (int r = Sieben; r <= Koenig && !gefunden; ++r)
                for (int g = 1; g <= 4 && !gefunden; ++g) {
                    if (!kandidat(g)) continue;
                    const int p = KarteMitRang(t, d, r, g);
                    if (!p || spitze(p)) continue;
                    if (Anz(t, d, g) != 2) {
                        gefunden = p;
                        continue;
                    }
                    const int mk = Maske(t, d, g);
                    const bool z = mk & 32, a = mk & 64;
                    if ((!z && !a) || (z && a) || a) gefunden = p;
                    else if (z && HoehereDraussen(t, d, g, Zehn) == 0) gefunden = p;
                }
        }
    }
    // GrandEinVerlierer: im Grand lieber aus einer Farbe mit genau einem
    // Verlierer (sie wird dadurch frei von Verlierern).
    if (gefunden && grand && FarbeVon(t, d, gefunden) <= 4 && L[FarbeVon(t, d, gefunden)] > 1) {
        for (int r = Sieben; r <= Koenig; ++r)
            for (int g = 1; g <= 4; ++g) {
                if (L[g] != 1) continue;
                if (Anz(t, d, g) > 2 && (Maske(t, d, g) & 96) == 96) continue;
                const int p = KarteMitRang(t, d, r, g);
                if (p) return p;
            }
    }
    return gefunden;
}

// ---- Stechen -------------------------------------------------------------

// Die Stechliste: welchen Trumpf der Alleinspieler auf eine Seitenfarbe legt,
// in der er frei ist. Grundsätze: ein fetter Stich wird gestochen, ein magerer
// nur, wenn kein billiger Abwurf da ist; gestochen wird so niedrig, wie es
// sicher reicht; eine Überstechung durch den dritten Sitz wird vermieden.
int AlleinspielerStechen(Tisch& t, int d, int position, SpielMerker& m) {
    if (m.ImStechen) return 0;
    Sperre sperre(m.ImStechen);
    const int T = Anz(t, d, Trumpf);
    if (T == 0) return 0;
    const Lage l = LageErmitteln(t);
    if (l.Farbe < 1 || l.Farbe > 4 || Anz(t, d, l.Farbe) > 0) return 0;
    // T: Trümpfe von d, D: Trümpfe draußen, GA: Augen der Gegenspieler.
    const int D = TruempfeDraussen(t, d);
    const int GA = GegnerAugen(t);
    const int billig = WenigsteAugen(t, d, Trumpf, false);

    if (position == 3) {
        // Schon gestochen: nur überstechen, sonst nichts (kein Trumpf für nichts).
        if (l.Gestochen) {
            const int u = NiedrigsteUeber(t, d, t.Karten[l.Beste].Rang, Trumpf);
            if (!u) return 0;
            // Den billigsten Trumpf, der noch übersticht.
            int best = u;
            for (int p = 1; p <= 10; ++p) {
                const int k = KarteVon(t, d, p);
                if (!k || !InHand(t, d, k) || t.Karten[k].Farbe != Trumpf) continue;
                if (t.Karten[k].Rang > t.Karten[l.Beste].Rang && t.Karten[k].Augen < AugenVon(t, d, best)) best = p;
            }
            return best;
        }
        // Magerer Stich: lieber einen Verlierer abwerfen, solange die Trümpfe
        // nicht ausdrücklich gebraucht werden.
        if (!m.TrumpfStopp && l.Augen < 4 && T <= D && GA + l.Augen < 30) {
            const int a = AlleinspielerAbwerfen(t, d, 3, false, m);
            if (a) return a;
        }
        return billig;
    }

    // Zweite Hand: kann der dritte Sitz überstechen?
    const int dritter = SitzAufPosition(t, 3);
    const bool dritterFrei = dritter && Anz(t, dritter, l.Farbe) == 0 && Anz(t, dritter, Trumpf) > 0;
    if (!dritterFrei) {
        if (!m.TrumpfStopp && l.Augen < 4 && T <= D && GA + l.Augen < 30) {
            const int a = AlleinspielerAbwerfen(t, d, 2, false, m);
            if (a) return a;
        }
        return billig;
    }
    // Der dritte Sitz sticht mit: so hoch, dass er nicht überstechen kann.
    const int seinHoechster = KarteVon(t, dritter, HoechsteKarte(t, dritter, Trumpf));
    const int u = NiedrigsteUeber(t, d, t.Karten[seinHoechster].Rang, Trumpf);
    if (u) return u;
    // Er übersticht ohnehin: einen billigen Trumpf nur bei TrumpfStopp, sonst
    // lieber abwerfen (der Aufrufer fragt dann die Abwurfliste).
    return m.TrumpfStopp ? billig : 0;
}

// ---- Ausspielen -----------------------------------------------------------

namespace {

// Kann ein Gegenspieler die Seitenfarbe g stechen (frei in g, mit Trumpf)?
bool GegnerKannStechen(const Tisch& t, int d, int g) {
    for (int s = 1; s <= 3; ++s)
        if (s != d && Anz(t, s, g) == 0 && Anz(t, s, Trumpf) > 0) return true;
    return false;
}

// Grand, kein Bube jetzt.
// a. Der vorige Stich: hat der Alleinspieler eine Seitenfarbe angespielt und
//    mit ihr gewonnen, und haben beide Gegenspieler bedient, läuft die Farbe
//    weiter, solange er ihre Spitzenkarte hält und die Gegner noch Karten der
//    Farbe haben: so gehen ihnen die Karten der Farbe aus, bevor sie frei
//    werden und mit einem Buben stechen oder abwerfen können. Eine Volle nur,
//    solange kein Gegenspieler mit Bube in der Farbe frei ist.
// b. Zu wenige Buben (weniger als draußen): die Gegner kommen ohnehin mit
//    Buben ans Spiel. Dann zuerst die Asse aus kurzen Farben (eine und zwei
//    Karten) holen, bevor der Gegner dort frei wird; eine blanke oder zweite
//    Zehn bleibt hinter ihrem As geschützt.
int GrandOhneTrumpf(Tisch& t, int d, int D) {
    const int nr = std::clamp(t.Spiel.Stich, 1, 10);
    if (nr >= 2) {
        const Stich& vs = t.Stiche[nr - 1];
        const int g = vs.Farbe;
        if (vs.Ausspieler == d && vs.Gewinner == d && g >= 1 && g <= 4 && !vs.Gestochen && Anz(t, d, g) > 0 &&
            GegnerKarten(t, d, g) > 0) {
            bool beideBedient = true;
            for (int s = 1; s <= 3; ++s)
                if (s != d && (t.Spieler[s].Fehlfarbe[g] || Anz(t, s, g) == 0)) beideBedient = false;
            const int h = HoechsteKarte(t, d, g);
            if (beideBedient && IstSpitze(t, d, h) && !(D > 0 && GegnerKannStechen(t, d, g))) return h;
        }
    }
    if (Anz(t, d, Trumpf) < D) {
        for (int n = 1; n <= 2; ++n)
            for (int g = 1; g <= 4; ++g) {
                if (Anz(t, d, g) != n || GegnerKarten(t, d, g) == 0 || GegnerKannStechen(t, d, g)) continue;
                const int a = KarteMitRang(t, d, As, g);
                if (a && IstSpitze(t, d, a)) return a;
            }
    }
    return 0;
}

}  // namespace

int AlleinspielerAusspielen(Tisch& t, int d, SpielMerker& m) {
    // T: Trümpfe von d, D: Trümpfe draußen, GA: Augen der Gegenspieler,
    // S (unten): Seitenfarbverlierer von d.
    const int T = Anz(t, d, Trumpf);
    const int D = TruempfeDraussen(t, d);
    const int GA = GegnerAugen(t);
    const bool farbspiel = ImFarbspiel(t);
    auto augen = [&](int p) { return AugenVon(t, d, p); };

    // Trumpfentscheidung.
    m.TrumpfStopp = m.SeitenfarbeGefaehrlich = false;
    m.ZugErzwungen = false;
    int c = TrumpfZiehen(t, d, m);
    // Anpassungen eines Trumpfausspiels: gegen einen einzigen Trumpf draußen
    // der billigste, solange die Gegner weit unter 30 bleiben.
    if (c && FarbeVon(t, d, c) == Trumpf) {
        const int L = VerliererZaehlen(t, d, Trumpf);
        if (T > 1 && D == 1 && L > 0) {
            const int b = WenigsteAugen(t, d, Trumpf, false);
            if (GA + augen(b) + MaxZugabe(t) < 30) c = b;
        }
        // Alle Trümpfe sind Verlierer und die Gegner haben mindestens so viele:
        // Trumpf ausspielen holt nichts, solange noch Seitenfarben zu spielen sind.
        if (farbspiel && D >= T && L == T && !m.TrumpfStopp && !m.SeitenfarbeGefaehrlich &&
            BeifarbenImBlatt(t, d) > 0)
            c = 0;
    }
    if (c) return c;

    // Kein Trumpf jetzt: ohne Trumpf draußen und mit lauter Verlierern in den
    // Seitenfarben der niedrigste Trumpf; mit Schneider angesagt den letzten
    // Verlierer abgeben.
    const int S = BeifarbVerlierer(t, d);
    if (farbspiel && D == 0 && S > 1 && T > 0 && BeifarbenImBlatt(t, d) < T) {
        bool alleVerlierer = true;
        for (int g = 1; g <= 4; ++g)
            if (Anz(t, d, g) > 0 && VerliererZaehlen(t, d, g) != Anz(t, d, g)) alleVerlierer = false;
        if (alleVerlierer) return NiedrigsteKarte(t, d, Trumpf);
    }
    if (t.Spiel.SchneiderAngesagt && S == 1) {
        // Den Verlierer abgeben, ohne die Spitze der Farbe zu entblößen.
        const int g = ErsteOffeneBeifarbe(t, d);
        if (g) return NiedrigsteKarte(t, d, g);
    }

    // Grand: der vorige Stich und zu wenige Buben.
    if (ImGrand(t)) {
        if (const int c = GrandOhneTrumpf(t, d, D)) return c;
    }

    // Seitenfarben. Wenn die Gegner eine Farbe stechen können und noch
    // Trumpf draußen ist, wird zuerst Trumpf gezogen (erzwungene Form).
    auto erzwungenZiehen = [&]() -> int {
        if (T == 0 || D == 0) return 0;
        SpielMerker z;
        z.ZugErzwungen = true;
        const int p = TrumpfZiehen(t, d, z);
        return p && FarbeVon(t, d, p) == Trumpf ? p : 0;
    };
    for (int rang = As; rang >= Sieben; --rang) {
        const int p = FarbeAnspielen(t, d, rang);
        if (!p) continue;
        const int g = FarbeVon(t, d, p);
        if (D > 0 && GegnerKannStechen(t, d, g) && augen(p) >= 10) {
            const int z = erzwungenZiehen();
            if (z) return z;
            continue;  // die Volle nicht in einen Stich laufen lassen
        }
        return p;
    }
    if (T > 0 && AlleBeifarbenStehen(t, d) && TruempfeSicher(t, d, false)) return HoechsteKarte(t, d, Trumpf);
    // Eine Farbe, deren übrige Karten alle beim Alleinspieler sind: statt As
    // oder Zehn die höchste Karte mit Augen darunter, solange die Gegner noch
    // stechen könnten.
    if (const int g = FarbeAlleinInHand(t, d)) {
        if (D > 0) {
            const int u = HoechsteUnterZehn(t, d, g);
            if (u && augen(u) > 0) return u;
        }
        return HoechsteKarte(t, d, g);
    }
    // Einziger offener Seitenfarbe mit einem Verlierer und Gegner können stechen:
    // erst Trumpf ziehen.
    if (S == 1 && D > 0) {
        const int g = ErsteOffeneBeifarbe(t, d);
        if (g && GegnerKannStechen(t, d, g)) {
            const int z = erzwungenZiehen();
            if (z) return z;
        }
    }
    return Abwerfen(t, d, false, false);
}

// ---- Zweite Hand ------------------------------------------------------------

namespace {

// Der Alleinspieler ist in der angespielten Seitenfarbe frei.
int FreiZweiter(Tisch& t, int d, const Lage& l, SpielMerker& m) {
    const int T = Anz(t, d, Trumpf);
    const int D = TruempfeDraussen(t, d);
    const bool sicher = TruempfeSicher(t, d, false);
    const int dritter = SitzAufPosition(t, 3);
    if (ImGrand(t) && l.Nr == 1 && BubenImBlatt(t, d) > 2 && sicher) {
        if (InHand(t, d, PikBube) && InHand(t, d, KreuzBube)) return HoechsteKarte(t, d, Trumpf);
        return NiedrigsteKarte(t, d, Trumpf);
    }
    if (T > 0 && BeifarbenImBlatt(t, d) == 1 && BeifarbVerlierer(t, d) < 3 && sicher && T >= D + 2) {
        int g = 0;
        for (int f = 1; f <= 4; ++f)
            if (Anz(t, d, f)) g = f;
        const int b = WenigsteAugen(t, d, g, false);
        if (GegnerAugen(t) + l.Augen + AugenVon(t, d, b) + MaxZugabe(t) < 60) {
            bool keinerTrumpf = true;
            for (int s = 1; s <= 3; ++s)
                if (s != d && Anz(t, s, Trumpf) > 0) keinerTrumpf = false;
            if ((dritter && t.Spieler[dritter].Fehlfarbe[Trumpf]) || keinerTrumpf) return NiedrigsteKarte(t, d, Trumpf);
            m.TrumpfStopp = true;
            const int s = AlleinspielerStechen(t, d, 2, m);
            m.TrumpfStopp = false;
            if (s) return s;
        }
    }
    if (T > 0) {
        // Ein fetter Stich wird gestochen; ein magerer nur, wenn die Abwurfliste
        // keine Karte hergibt.
        if (l.Augen >= 10) {
            const int s = AlleinspielerStechen(t, d, 2, m);
            if (s) return s;
        }
        // Eine Volle wird nicht abgeworfen, solange ein Trumpf den Stich nimmt.
        const int a = AlleinspielerAbwerfen(t, d, 2, false, m);
        if (a && (FarbeVon(t, d, a) == Trumpf || AugenVon(t, d, a) < 10)) return a;
        const int s = AlleinspielerStechen(t, d, 2, m);
        if (s) return s;
        if (a) return a;
        // Die Liste wollte stechen, aber der Stich würde überstochen: abwerfen,
        // doch keine Volle - dann lieber klein stechen und den Gegner zwingen,
        // einen hohen Trumpf zu opfern.
        int z = AlleinspielerAbwerfen(t, d, 2, true, m);
        if (!z) z = Abwerfen(t, d, false, true);
        if (z && FarbeVon(t, d, z) != Trumpf && AugenVon(t, d, z) >= 10) return WenigsteAugen(t, d, Trumpf, false);
        if (z) return z;
    } else {
        const int a = AlleinspielerAbwerfen(t, d, 2, true, m);
        if (a) return a;
    }
    return 0;
}

int FreiDritter(Tisch& t, int d, const Lage& l, SpielMerker& m) {
    const int T = Anz(t, d, Trumpf);
    const int D = TruempfeDraussen(t, d);
    const bool sicher = TruempfeSicher(t, d, false);
    const int GA = GegnerAugen(t);
    if (T > 0) {
        if (T > D && AlleBeifarbenStehen(t, d) && sicher) {
            int c = AlleinspielerStechen(t, d, 3, m);
            if (c && l.Nr == 9 && T == 2 && l.Gestochen && RangVon(t, d, c) < t.Karten[l.Beste].Rang &&
                l.Augen > AugenDraussenAlle(t, d)) {
                const int u = NiedrigsteUeber(t, d, t.Karten[l.Beste].Rang, Trumpf);
                if (u) c = u;
            }
            if (c) return c;
        }
        if (ImFarbspiel(t) && D >= T && VerliererZaehlen(t, d, Trumpf) == T) {
            int leer = 0;
            for (int s = 1; s <= 3; ++s)
                if (t.Spieler[s].Fehlfarbe[Trumpf]) ++leer;
            if (leer == 1) {
                const int c = AlleinspielerStechen(t, d, 3, m);
                if (c) return c;
            }
        }
        if (ImGrand(t) && l.Augen > 10 && T > D) {
            const int a = AlleinspielerAbwerfen(t, d, 3, false, m);
            bool zurueck = false;
            if (a) {
                int laengste = 0;
                for (int g = 1; g <= 4; ++g)
                    if (VerliererZaehlen(t, d, g) > 0) laengste = std::max(laengste, Anz(t, d, g));
                zurueck = BeifarbVerlierer(t, d) == 1 && laengste < 3 && GA + l.Augen + AugenVon(t, d, a) < 31;
            }
            if (!zurueck) {
                const int ag = a ? FarbeVon(t, d, a) : 0;
                if (!a || Anz(t, d, ag) > 1 || AugenDraussen(t, d, ag) < l.Augen || l.Augen > 19) {
                    const int c = AlleinspielerStechen(t, d, 3, m);
                    if (c) return c;
                }
            }
        }
    }
    bool alleVerlierer = BeifarbenImBlatt(t, d) > 0;
    for (int g = 1; g <= 4; ++g)
        if (Anz(t, d, g) > 0 && VerliererZaehlen(t, d, g) != Anz(t, d, g)) alleVerlierer = false;
    if (alleVerlierer) {
        const int a = AlleinspielerAbwerfen(t, d, 3, false, m);
        if (a && AngespieltZahl(t, FarbeVon(t, d, a)) == 0 && GA + l.Augen + AugenVon(t, d, a) < 60 &&
            (sicher || D == 0))
            return a;
    }
    if (T > 0) {
        // Ein Stich mit Augen wird gestochen; ein leerer nur, wenn nichts
        // Billiges abzuwerfen ist.
        if (l.Augen >= 3 || l.Gestochen) {
            const int c = AlleinspielerStechen(t, d, 3, m);
            if (c) return c;
        }
        const int a = AlleinspielerAbwerfen(t, d, 3, false, m);
        if (a && (FarbeVon(t, d, a) == Trumpf || AugenVon(t, d, a) < 10)) return a;
        const int c = AlleinspielerStechen(t, d, 3, m);
        if (c) return c;
        if (a) return a;
    } else {
        const int a = AlleinspielerAbwerfen(t, d, 3, false, m);
        if (a) return a;
    }
    return NiedrigAbwerfen(t, d);
}

}  // namespace

int AlleinspielerZweiter(Tisch& t, int d, SpielMerker& m) {
    const Lage l = LageErmitteln(t);
    if (l.Pos != 2 || !l.K1) return 0;
    int c = 0;
    if (l.Farbe == Trumpf) c = TrumpfBedienen(t, d, 2);
    else if (Anz(t, d, l.Farbe) > 0) c = FarbeBedienen(t, d, 2);
    else c = FreiZweiter(t, d, l, m);
    return Absichern(t, d, c);
}

int AlleinspielerDritter(Tisch& t, int d, SpielMerker& m) {
    const Lage l = LageErmitteln(t);
    if (l.Pos != 3 || !l.K1) return 0;
    int c = 0;
    const int g = l.Farbe;
    if (g == Trumpf) {
        c = TrumpfBedienen(t, d, 3);
    } else if (Anz(t, d, g) > 0) {
        const int D = TruempfeDraussen(t, d);
        const int GA = GegnerAugen(t);
        const int wRang = t.Karten[l.Beste].Rang;
        const int billig = WenigsteAugen(t, d, g, false);
        const int sieger = l.Gestochen ? 0 : NiedrigsteUeber(t, d, wRang, g);
        if (l.Gestochen || !sieger) {
            c = billig;
        } else if (D == 0 && BeifarbenImBlatt(t, d) == 1) {
            // Die letzte Seitenfarbe: mit der nächstniedrigeren Karte nehmen,
            // wenn sie genügt und die Gegner damit unter 60 (bzw. 31) bleiben.
            const int h = HoechsteKarte(t, d, g);
            const int n = HoechsteUnter(t, d, RangVon(t, d, h), g);
            c = h;
            if (n && RangVon(t, d, n) > wRang && (GA >= 30 ? GA + l.Augen < 60 : GA + l.Augen < 31)) c = n;
        } else if (ImGrand(t) && AlleBeifarbenStehen(t, d) && l.Augen > 9) {
            c = HoechsteKarte(t, d, g);
        } else {
            c = sieger;
        }
        // Marke: gewonnen mit einer Karte unter der fettesten der Farbe.
        if (c && !l.Gestochen && RangVon(t, d, c) > wRang) {
            const int fett = MeisteAugen(t, d, g);
            if (fett && RangVon(t, d, c) < RangVon(t, d, fett) &&
                (TruempfeSicher(t, d, false) || D < Anz(t, d, Trumpf)))
                t.Stiche[l.Nr].Marke[d] = 5;
        }
    } else {
        c = FreiDritter(t, d, l, m);
    }
    return Absichern(t, d, c);
}

int AlleinspielerAusspielen(Tisch& t, int sitz) {
    SpielMerker m;
    return AlleinspielerAusspielen(t, sitz, m);
}
int AlleinspielerZweiter(Tisch& t, int sitz) {
    SpielMerker m;
    return AlleinspielerZweiter(t, sitz, m);
}
int AlleinspielerDritter(Tisch& t, int sitz) {
    SpielMerker m;
    return AlleinspielerDritter(t, sitz, m);
}

}  // namespace brix::spiel
