/*
 * Turns a finished table into one International Skat Server line: header fields, the deal in
 * protocol seat order, a bidding sequence rebuilt from the table's bidding data, skat pickup,
 * declaration, every played card in trick order, resign and lay-down moves, then the result field.
 * Table seats 1..3 map to protocol seats counted from the seat after the dealer, with a dealer
 * outside 1..3 treated as seat 3. Moves accumulate in a Zuege buffer as " seat move" pairs, or " w
 * move" for the server. A game without a declarer gets only the deal, three passes and R[passed].
 */
#include "records/IssSchreiben.h"

#include <algorithm>
#include <vector>

#include "core/Kartennamen.h"
#include "core/Spielwert.h"

namespace brix {

namespace {

// Sitz des Tischs (1..3) -> Sitz im Protokoll (0 Vorhand, 1 Mittelhand, 2 Hinterhand).
int Protokollsitz(const Tisch& t, int sitz) {
    // With vorhand at table seat 3, table seat 1 gives (1 - 3 + 3) % 3 = 1, Mittelhand; the +3
    // keeps the operand of % non-negative.
    const int geber = t.Spiel.Geber >= 1 && t.Spiel.Geber <= 3 ? t.Spiel.Geber : 3;
    const int vorhand = NaechsterSitz(geber);
    return (sitz - vorhand + 3) % 3;
}

// Inverse of Protokollsitz: starts at vorhand and steps forward protokollsitz times.
int Tischsitz(const Tisch& t, int protokollsitz) {
    const int geber = t.Spiel.Geber >= 1 && t.Spiel.Geber <= 3 ? t.Spiel.Geber : 3;
    int s = NaechsterSitz(geber);
    for (int i = 0; i < protokollsitz; ++i) s = NaechsterSitz(s);
    return s;
}

// Werte in eckigen Klammern: "]" und "\" mit "\" davor; Steuerzeichen weg.
std::string Feldwert(const std::string& s) {
    // "a]b" becomes "a\]b". Bytes below 0x20 are dropped so a value cannot break the line; the
    // unsigned cast keeps bytes above 0x7f.
    std::string w;
    for (char c : s) {
        if (static_cast<unsigned char>(c) < 0x20) continue;
        if (c == ']' || c == '\\') w += '\\';
        w += c;
    }
    return w;
}

std::string Kartenliste(const std::vector<int>& karten) {
    std::string s;
    for (int c : karten) {
        if (!s.empty()) s += '.';
        s += KartenKuerzel(c);
    }
    return s;
}

// Cards 1..32 whose original holder equals ursprung, ascending by card index; ImSkat as ursprung
// gives the dealt skat.
std::vector<int> KartenMitUrsprung(const Tisch& t, int ursprung) {
    std::vector<int> k;
    for (int c = 1; c <= 32; ++c)
        if (t.Karten[c].Ursprung == ursprung) k.push_back(c);
    return k;
}

// Die Reizwerte der Leiter von a bis b (beide eingeschlossen).
std::vector<int> Leiter(int a, int b) {
    // Empty when a > b; the loop also stops when NaechsterReizwert returns 0.
    std::vector<int> w;
    for (int v = a; v != 0 && v <= b; v = NaechsterReizwert(v)) w.push_back(v);
    return w;
}

// The caller seeds text with "w <deal>"; each Zug then appends a seat number and its move.
struct Zuege {
    std::string text;
    void Zug(int sitz, const std::string& zug) { text += " " + std::to_string(sitz) + " " + zug; }
    void Server(const std::string& zug) { text += " w " + zug; }
};

// Der Sager bietet die Werte von `ab` bis `bis`, der Hörer hält jeden; danach
// passt der Hörer beim letzten (hoererPasst) oder der Sager beim nächsten.
void Reizrunde(Zuege& z, int sager, int hoerer, int ab, int bis, bool hoererPasst) {
    // With werte {v1, v2}: sager v1, hoerer y, sager v2, then hoerer p if hoererPasst, otherwise
    // hoerer y and sager p. With an empty range and hoererPasst false, only the sager's pass is
    // written.
    const auto werte = Leiter(ab, bis);
    for (std::size_t i = 0; i < werte.size(); ++i) {
        z.Zug(sager, std::to_string(werte[i]));
        const bool letzter = i + 1 == werte.size();
        z.Zug(hoerer, letzter && hoererPasst ? "p" : "y");
    }
    if (!hoererPasst) z.Zug(sager, "p");
}

// Der höchste Wert der Leiter bis x (0 unter 18).
int LeiterBis(int x) {
    // Returns 0 when x is below 18.
    int w = 0;
    for (int v = 18; v != 0 && v <= x; v = NaechsterReizwert(v)) w = v;
    return w;
}

// Eine Reizfolge, die zum selben Alleinspieler und Reizwert führt. Erste Runde:
// Mittelhand sagt Vorhand bis w1; zweite Runde: Hinterhand sagt dem Sieger bis r.
void Reizen(const Tisch& t, Zuege& z) {
    // d is the declarer's protocol seat, or -1 when nobody declared; in that case Mittelhand,
    // Hinterhand and Vorhand pass in that order.
    const int d = t.Spiel.Alleinspieler >= 1 && t.Spiel.Alleinspieler <= 3 ? Protokollsitz(t, t.Spiel.Alleinspieler) : -1;
    if (d < 0) {
        z.Zug(1, "p");
        z.Zug(2, "p");
        z.Zug(0, "p");
        return;
    }
    // r is at least 18, so a declarer whose Reizwert is below the first ladder value still gets a
    // bid.
    const int r = LeiterBis(t.Spiel.Reizwert) >= 18 ? LeiterBis(t.Spiel.Reizwert) : 18;
    const SpielerDaten& vh = t.Spieler[Tischsitz(t, 0)];
    const SpielerDaten& mh = t.Spieler[Tischsitz(t, 1)];
    const SpielerDaten& hh = t.Spieler[Tischsitz(t, 2)];
    // A seat counts as having bid if it declares or its ReizteBis reached 18.
    const bool mhBot = d == 1 || mh.ReizteBis >= 18;
    const bool hhBot = d == 2 || hh.ReizteBis >= 18;
    const int unterR = VorigerReizwert(r);
    // Beide Runden mit Geboten, wenn beide boten und unter r noch ein Wert frei ist.
    const bool zweiRunden = mhBot && hhBot && unterR != 0;
    if (d == 0) {
        if (zweiRunden) {
            // w1 is Mittelhand's highest bid, clamped to [18, unterR] and rounded down to a ladder
            // value, so the second round starts at the next value and can still reach r.
            const int w1 = LeiterBis(std::min(std::max(mh.ReizteBis, 18), unterR));
            Reizrunde(z, 1, 0, 18, w1, false);
            Reizrunde(z, 2, 0, NaechsterReizwert(w1), r, false);
        } else if (mhBot) {
            Reizrunde(z, 1, 0, 18, r, false);
            z.Zug(2, "p");
        } else if (hhBot || r > 18) {
            z.Zug(1, "p");
            Reizrunde(z, 2, 0, 18, r, false);
        } else {
            z.Zug(1, "p");
            z.Zug(2, "p");
            z.Zug(0, "18");  // Vorhand spielt allein bei 18
        }
    } else if (d == 1) {
        if (zweiRunden) {
            const int w1 = LeiterBis(std::min(std::max(mh.ReizteBis, 18), unterR));
            // Vorhand passes at w1, so Mittelhand wins round one and then holds every Hinterhand
            // bid up to r; Hinterhand passes last.
            Reizrunde(z, 1, 0, 18, w1, true);
            Reizrunde(z, 2, 1, NaechsterReizwert(w1), r, false);
        } else {
            Reizrunde(z, 1, 0, 18, r, true);
            z.Zug(2, "p");
        }
    } else {
        if (zweiRunden) {
            const int w1 = LeiterBis(std::min(std::max(mh.ReizteBis, 18), unterR));
            // Sieger der ersten Runde: wer später passte.
            const int sieger1 = mh.GepasstBei > vh.GepasstBei ? 1 : 0;
            Reizrunde(z, 1, 0, 18, w1, sieger1 == 1);
            Reizrunde(z, 2, sieger1, NaechsterReizwert(w1), r, true);
        } else {
            z.Zug(1, "p");
            Reizrunde(z, 2, 0, 18, r, true);
        }
    }
}

// Die Ansage: Spielart, Zusätze, gedrückte Karten, bei ouvert das Blatt.
std::string Ansage(const Tisch& t, int a) {
    // The type letter comes from the table by Spielart 1..10, 'G' otherwise. Example: art 4 with
    // Hand and Schneider announced gives "CHS".
    const SpielDaten& sp = t.Spiel;
    const int art = sp.Spielart;
    static const char typ[] = {'?', 'D', 'H', 'S', 'C', 'N', 'N', 'N', 'N', 'G', 'G'};
    std::string s(1, art >= 1 && art <= 10 ? typ[art] : 'G');
    if (IstNullart(art)) {
        if (art == NullOuvert || art == NullOuvertHand) s += 'O';
        if (art == NullHand || art == NullOuvertHand) s += 'H';
    } else if (sp.Ouvert || art == GrandOuvert) {
        s += 'O';  // ouvert heißt Hand, Schneider und Schwarz angesagt
    } else {
        if (sp.Hand) s += 'H';
        if (sp.SchwarzAngesagt) s += 'Z';
        else if (sp.SchneiderAngesagt) s += 'S';
    }
    std::vector<int> karten;
    // t.Skat[1] and t.Skat[2] are written as the pressed cards, ahead of any open hand.
    if (t.SkatAufgenommen) {
        karten.push_back(t.Skat[1]);
        karten.push_back(t.Skat[2]);
    }
    if (sp.Ouvert || art == GrandOuvert || art == NullOuvert || art == NullOuvertHand) {
        // Das offene Blatt: das Gegebene, mit dem aufgenommenen Skat, ohne das Gedrückte.
        std::vector<int> blatt = KartenMitUrsprung(t, a);
        if (t.SkatAufgenommen) {
            for (int c : KartenMitUrsprung(t, ImSkat)) blatt.push_back(c);
            // Ten dealt cards plus the two skat cards, minus the two pressed ones, leaves the ten
            // cards actually laid open.
            blatt.erase(std::remove_if(blatt.begin(), blatt.end(),
                                       [&](int c) { return c == t.Skat[1] || c == t.Skat[2]; }),
                        blatt.end());
        }
        std::sort(blatt.begin(), blatt.end());
        karten.insert(karten.end(), blatt.begin(), blatt.end());
    }
    if (!karten.empty()) s += "." + Kartenliste(karten);
    return s;
}

}  // namespace

// Counts valid cards in tricks 1..Stich; a Stich outside 1..10 gives 0.
int GespielteKartenZahl(const Tisch& t) {
    int n = 0;
    const int bis = t.Spiel.Stich >= 1 && t.Spiel.Stich <= 10 ? t.Spiel.Stich : 0;
    for (int i = 1; i <= bis; ++i)
        for (int j = 1; j <= 3; ++j)
            if (t.Stiche[i].Karten[j] >= 1 && t.Stiche[i].Karten[j] <= 32) ++n;
    return n;
}

IssStufen IssErreichteStufen(const Tisch& t) {
    IssStufen s;
    const SpielDaten& sp = t.Spiel;
    const int a = sp.Alleinspieler;
    // No declarer, a null game, or the declarer's own resignation reports neither level.
    if (a < 1 || a > 3 || IstNullart(sp.Spielart)) return s;
    if (sp.SpielAufgegeben && !sp.GegnerAufgabe) return s;
    // Schwarz angesagt (auch ouvert) und ein Stich der Gegenspieler vor dem
    // letzten: das Spiel endet dort, der Server meldet weder Schneider noch Schwarz.
    if (sp.SchwarzAngesagt && GespielteKartenZahl(t) < 30) {
        int gegnerStiche = 0;
        for (int i = 1; i <= 3; ++i)
            if (i != a) gegnerStiche += t.Spieler[i].Stiche;
        if (gegnerStiche > 0) return s;
    }
    const int augen = t.Spieler[a].Augen;
    // Either party counts: the declarer at or below SchneiderGrenze is Schneider as much as at or
    // above 120 - SchneiderGrenze; Schwarz likewise for 0 or 10 tricks.
    s.Schneider = augen <= SchneiderGrenze || augen >= 120 - SchneiderGrenze;
    s.Schwarz = t.Spieler[a].Stiche == 0 || t.Spieler[a].Stiche == 10;
    return s;
}

std::string IssZeileSchreiben(const Tisch& t, const IssKopf& kopf) {
    const SpielDaten& sp = t.Spiel;
    // a is 0 when there is no declarer, which later selects the passed-game form.
    const int a = sp.Alleinspieler >= 1 && sp.Alleinspieler <= 3 ? sp.Alleinspieler : 0;
    std::string z = "(;GM[Skat]PC[" + std::string(IssEigenerOrt) + "]CO[]SE[]ID[" + Feldwert(kopf.Id) + "]";
    if (!kopf.Datum.empty()) z += "DT[" + Feldwert(kopf.Datum) + "]";
    // P0..P2 are the names in protocol seat order, not table order.
    for (int i = 0; i < 3; ++i)
        z += "P" + std::to_string(i) + "[" + Feldwert(t.Spieler[Tischsitz(t, i)].Name) + "]";

    // Das Geben: Vorhand, Mittelhand, Hinterhand, Skat.
    std::vector<int> geben;
    // Deal order is Vorhand, Mittelhand, Hinterhand, skat, each part ascending by card index.
    for (int i = 0; i < 3; ++i) {
        const auto k = KartenMitUrsprung(t, Tischsitz(t, i));
        geben.insert(geben.end(), k.begin(), k.end());
    }
    const auto skat = KartenMitUrsprung(t, ImSkat);
    geben.insert(geben.end(), skat.begin(), skat.end());
    Zuege m;
    m.text = "w " + Kartenliste(geben);

    Reizen(t, m);
    if (a != 0) {
        const int d = Protokollsitz(t, a);
        // Skat pickup: "s" from the declarer, then the server shows the two skat cards.
        if (t.SkatAufgenommen) {
            m.Zug(d, "s");
            m.Server(Kartenliste(skat));
        }
        m.Zug(d, Ansage(t, a));

        // Die Karten, Stich für Stich vom Ausspieler an.
        std::vector<std::pair<int, int>> karten;  // (Protokollsitz, Karte)
        // Only tricks up to sp.Stich are written; each trick walks from its leader via
        // NaechsterSitz and skips empty or invalid slots.
        for (int i = 1; i <= 10 && i <= sp.Stich; ++i) {
            int s = t.Stiche[i].Ausspieler;
            for (int j = 1; j <= 3 && s >= 1 && s <= 3; ++j, s = NaechsterSitz(s)) {
                const int c = t.Stiche[i].Karten[j];
                if (c >= 1 && c <= 32) karten.emplace_back(Protokollsitz(t, s), c);
            }
        }
        // auflegen is the index in karten before which "SC" goes; -1 or out of range while
        // Aufgelegt puts it after the last card. Example: 12 of 15 cards played at lay-down places
        // SC between the 12th and 13th card.
        int auflegen = sp.Aufgelegt ? kopf.KartenBeiAuflegen : -1;
        if (sp.Aufgelegt && (auflegen < 0 || auflegen > static_cast<int>(karten.size())))
            auflegen = static_cast<int>(karten.size());
        // The loop runs to karten.size() inclusive so "SC" can follow the last card.
        for (std::size_t i = 0; i <= karten.size(); ++i) {
            if (static_cast<int>(i) == auflegen) m.Zug(d, "SC");
            if (i < karten.size()) m.Zug(karten[i].first, KartenKuerzel(karten[i].second));
        }
        // Opponents resigning gives "RE" from both of them; declarer resigning or giving up the
        // rest gives one "RE" from the declarer.
        if (sp.GegnerAufgabe) {
            for (int i = 0; i < 3; ++i)
                if (i != d) m.Zug(i, "RE");
        } else if (sp.SpielAufgegeben || sp.RestAbgegeben) {
            m.Zug(d, "RE");
        }
    }
    z += "MV[" + m.text + " ]";

    // Das Ergebnis; ein eingepasstes Spiel hat nur das Wort "passed", wie beim Server.
    if (a == 0) return z + "R[" + IssEingepasst + "] ;)";
    const IssStufen st = IssErreichteStufen(t);
    const int mat = IstNullart(sp.Spielart) ? 0 : Matadore(t, a, sp.Spielart, true, false, false);
    std::string r = "d:" + std::to_string(Protokollsitz(t, a)) + (sp.Gewonnen ? " win" : " loss") +
                    " v:" + std::to_string(sp.GebuchterSpielwert) + " m:" + std::to_string(mat) +
                    (sp.Ueberreizt ? " overbid" : " bidok") + " p:" + std::to_string(t.Spieler[a].Augen) +
                    " t:" + std::to_string(t.Spieler[a].Stiche) + " s:" + (st.Schneider ? "1" : "0") +
                    " z:" + (st.Schwarz ? "1" : "0");
    // r:1 is also set for a failed lay-down, although no "RE" move is written for it. Penalty
    // points, l and to are always written as 0 or -1.
    const bool aufgabe = sp.SpielAufgegeben || sp.RestAbgegeben || sp.AuflegenFehlgeschlagen;
    r += std::string(" p0:0 p1:0 p2:0 l:-1 to:-1 r:") + (aufgabe ? "1" : "0");
    z += "R[" + r + "] ;)";
    return z;
}

}  // namespace brix
