#include "core/Spielwert.h"

#include <array>

namespace brix {

namespace {

constexpr std::array<int, 11> kGrundwert = {0, 9, 10, 11, 12, 23, 35, 46, 59, 24, 24};

// Die Leiter entsteht, indem die Vielfachen der Grundwerte in einem Feld von
// 264 Marken angekreuzt und die Marken aufsteigend eingesammelt werden.
Feld<int, 1, 63> LeiterBauen() {
    std::array<bool, 265> mark{};
    for (int basis : {9, 10, 11, 12})
        for (int k = 2; k <= 18; ++k) mark[static_cast<std::size_t>(k * basis)] = true;
    for (int k = 2; k <= 11; ++k) mark[static_cast<std::size_t>(k * 24)] = true;
    for (int w : {23, 35, 46, 59}) mark[static_cast<std::size_t>(w)] = true;
    Feld<int, 1, 63> l{};
    int i = 1;
    for (int w = 1; w <= 264; ++w)
        if (mark[static_cast<std::size_t>(w)] && i <= 63) l[i++] = w;
    return l;
}

// Die Trümpfe einer Spielart von oben nach unten als Kartenindizes.
int TrumpfFolge(int spielart, std::array<int, 11>& folge) {
    folge = {KreuzBube, PikBube, HerzBube, KaroBube};
    if (IstGrandart(spielart)) return 4;
    const int f = spielart;
    const std::array<int, 7> rang = {As, Zehn, Koenig, Dame, Neun, Acht, Sieben};
    for (std::size_t i = 0; i < 7; ++i) folge[4 + i] = KartenIndex(f, rang[i]);
    return 11;
}

// "Mit zweien", "Ohne einen", "Mit sieben" ...
std::string SpitzenWorte(const Tisch& t, int m, bool gross) {
    std::string s = m > 0 ? (gross ? "Mit " : "mit ") : (gross ? "Ohne " : "ohne ");
    const int a = m < 0 ? -m : m;
    s += (m == -1) ? t.Namen.Zahlwort[0] : t.Namen.Zahlwort[a > 18 ? 18 : a];
    if (m > 1 && m != 7) s += "en";
    return s;
}

}  // namespace

int Grundwert(int spielart) {
    return spielart >= 1 && spielart <= 10 ? kGrundwert[static_cast<std::size_t>(spielart)] : 0;
}

const Feld<int, 1, 63>& Reizwerte() {
    static const Feld<int, 1, 63> leiter = LeiterBauen();
    return leiter;
}

bool IstReizwert(int w) {
    for (int x : Reizwerte())
        if (x == w) return true;
    return false;
}

int NaechsterReizwert(int w) {
    if (w >= 240) return 0;
    for (int x : Reizwerte())
        if (x > w) return x;
    return 0;
}

int VorigerReizwert(int w) {
    const auto& l = Reizwerte();
    for (int i = 2; i <= 63; ++i)
        if (l[i] == w) return l[i - 1];
    return 0;
}

int Matadore(const Tisch& t, int sitz, int spielart, bool mitSkat, bool zwoelfKarten,
             bool schaetzen) {
    if (!IstFarbspiel(spielart) && !IstGrandart(spielart)) return 0;
    std::array<int, 11> folge{};
    const int h = TrumpfFolge(spielart, folge);

    // Welche Trümpfe gehören dem Sitz (Blatt, mit dem Skat auch die Skatkarten)?
    std::array<bool, 33> hat{};
    const int plaetze = zwoelfKarten ? 12 : 10;
    for (int p = 1; p <= plaetze; ++p) {
        const int k = t.Spieler[sitz].Blatt[p];
        if (k >= 1 && k <= 32) hat[static_cast<std::size_t>(k)] = true;
    }
    if (mitSkat) {
        for (int k = 1; k <= 32; ++k)
            if (t.Karten[k].Besitzer == ImSkat) hat[static_cast<std::size_t>(k)] = true;
    }
    auto gehalten = [&](int i) { return hat[static_cast<std::size_t>(folge[static_cast<std::size_t>(i)])]; };

    if (gehalten(0)) {
        // "Mit": vom höchsten Trumpf abwärts zählen, bis einer fehlt. Bei der
        // Schätzung eines Handspiels werden bis zu zwei Lücken übergangen.
        int n = 0;
        int luecken = (schaetzen && t.Spiel.Hand) ? 2 : 0;
        for (int i = 0; i < h; ++i) {
            if (gehalten(i)) {
                ++n;
            } else if (luecken > 0) {
                --luecken;
                ++n;
            } else {
                break;
            }
        }
        return n;
    }
    // "Ohne": so viele Trümpfe fehlen über dem höchsten, den der Sitz hat.
    for (int i = 1; i < h; ++i)
        if (gehalten(i)) return -i;
    return -h;
}

Spielwertung Spielwert(const Tisch& t, int sitz, int spielart, bool mitSkat, bool schneider, bool schwarz,
                       bool hand, bool schneiderAngesagt, bool schwarzAngesagt, bool ouvert,
                       bool schaetzen, std::optional<int> augenAlleinspieler) {
    Wertangaben w;
    w.MitSkat = mitSkat;
    w.Schneider = schneider;
    w.Schwarz = schwarz;
    w.Hand = hand;
    w.SchneiderAngesagt = schneiderAngesagt;
    w.SchwarzAngesagt = schwarzAngesagt;
    w.Ouvert = ouvert;
    w.Schaetzen = schaetzen;
    w.AugenAlleinspieler = augenAlleinspieler;
    return Spielwert(t, sitz, spielart, w);
}

Spielwertung Spielwert(const Tisch& t, int sitz, int spielart, const Wertangaben& w) {
    if (spielart < 1 || spielart > 10) return {};
    const int m = Matadore(t, sitz, spielart, w.MitSkat, false, w.Schaetzen);
    // Schwarz angesagt schließt Schneider angesagt ein.
    const bool schneiderAngesagt = w.SchneiderAngesagt || w.SchwarzAngesagt;
    int f = 1;
    if (m != 0) {
        f = (m < 0 ? -m : m) + 1;
        if (w.Hand) ++f;
        if (w.Schneider || schneiderAngesagt) ++f;
        if (w.Schwarz || w.SchwarzAngesagt) ++f;
        if (schneiderAngesagt) ++f;
        if (w.SchwarzAngesagt) ++f;
        if (w.AugenAlleinspieler && *w.AugenAlleinspieler <= SchneiderGrenze && w.Schneider) {
            // Ist der Alleinspieler selbst Schneider, zählt die Stufe nur gegen ihn.
            if (spielart == GrandOuvert) {
                if (!(t.Spiel.StichBeiEnde > 0 && !t.Spiel.Gewonnen)) --f;
            } else if (t.Spiel.Gewonnen) {
                --f;
            }
        }
        if (w.Ouvert) ++f;
    }
    if (spielart == GrandOuvert) {
        if (!w.Schwarz) ++f;
        if (!w.Schneider) ++f;
        if (t.Spiel.StichBeiEnde == 0 && t.Spiel.Spielart == GrandOuvert) ++f;
    }
    if (t.KontraReErlaubt) {
        if (t.Spiel.Kontra > 0) f *= 2;
        if (t.Spiel.Re) f *= 2;
    }
    return {Grundwert(spielart) * f, f};
}

Wertangaben EndgueltigeAngaben(const Tisch& t) {
    Wertangaben w;
    w.MitSkat = true;
    w.Schneider = t.Spiel.Schneider;
    w.Schwarz = t.Spiel.Schwarz;
    w.Hand = t.Spiel.Hand;
    w.SchneiderAngesagt = t.Spiel.SchneiderAngesagt;
    w.SchwarzAngesagt = t.Spiel.SchwarzAngesagt;
    w.Ouvert = t.Spiel.Ouvert;
    const int a = t.Spiel.Alleinspieler;
    if (a >= 1 && a <= 3) w.AugenAlleinspieler = t.Spieler[a].Augen;
    return w;
}

bool UeberreiztPruefen(Tisch& t) {
    const int art = t.Spiel.Spielart;
    const int a = t.Spiel.Alleinspieler;
    if (a < 1 || a > 3 || art < 1 || art > 10 || art == Null || art == NullHand ||
        art == NullOuvert) {
        return t.Spiel.Ueberreizt;
    }
    int v = Spielwert(t, a, art, EndgueltigeAngaben(t)).Wert;
    // Kontra und Re zählen für die Reizung nicht mit.
    if (t.KontraReErlaubt && t.Spiel.Kontra > 0) v = (v + 1) / 2;
    if (t.KontraReErlaubt && t.Spiel.Re) v = (v + 1) / 2;
    if (v < t.Spiel.Reizwert) {
        t.Spiel.Ueberreizt = true;
        t.Spiel.Gewonnen = false;
    }
    return t.Spiel.Ueberreizt;
}

int GebuchterWert(const Tisch& t) {
    const int a = t.Spiel.Alleinspieler;
    const int art = t.Spiel.Spielart;
    if (a < 1 || a > 3 || art < 1 || art > 10) return 0;
    const int augen = t.Spieler[a].Augen;
    int v;
    if (!t.Spiel.Ueberreizt) {
        v = Spielwert(t, a, art, EndgueltigeAngaben(t)).Wert;
    } else {
        const int g = Grundwert(art);
        v = (t.Spiel.Reizwert + g - 1) / g * g;
        if (IstFarbspiel(art) && augen < 31 && !t.Spiel.SpielAufgegeben) v += g;
    }
    const bool gewonnen = t.Spiel.Gewonnen && !t.Spiel.Ueberreizt;
    if (!gewonnen) {
        const bool einfach = t.Spiel.Hand && !t.HandVerlorenDoppelt && t.Rolle == 0;
        v = einfach ? -v : -2 * v;
    }
    if (t.Partie.BockSpiele > 0) v *= 2;
    if (t.Spiel.Ueberreizt && !gewonnen && t.KontraReErlaubt) {
        if (t.Spiel.Kontra > 0) v *= 2;
        if (t.Spiel.Re) v *= 2;
    }
    return v;
}

std::string Spielbeschreibung(const Tisch& t, int sitz, int spielart) {
    std::string s = sitz == 1 ? "Du spielst " : Trimmen(t.Spieler[sitz].Name) + " spielt ";
    if (spielart < 1 || spielart > 11) return s + ".";
    s += t.Namen.Spielname[spielart];
    if (IstFarbspiel(spielart) || spielart == Grand) {
        const int i = AnsageIndex(spielart, sitz);
        if (t.Spiel.Hand && t.Spiel.HandMoeglich[i]) s += "-Hand";
        if (t.Spiel.OuvertAnsagen[i])
            s += ", offen";
        else if (t.Spiel.SchwarzAnsagen[i])
            s += ", schwarz";
        else if (t.Spiel.SchneiderAnsagen[i])
            s += ", Schneider";
    }
    return s + ".";
}

std::string Wertaufschluesselung(const Tisch& t, int sitz, int spielart, const Wertangaben& w) {
    if (spielart < 1 || spielart > 10) return std::string();
    if (IstNullart(spielart)) return t.Namen.Spielname[spielart];
    const int m = Matadore(t, sitz, spielart, w.MitSkat, false, w.Schaetzen);
    const int a = m < 0 ? -m : m;
    auto wort = [&](int n) { return t.Namen.Zahlwort[n > 18 ? 18 : n]; };
    std::string s = SpitzenWorte(t, m, true);
    int f = a + 1;
    s += ", Spiel " + wort(f);
    // Grand ouvert ist immer Hand mit angesagtem Schwarz und offen.
    const bool go = spielart == GrandOuvert;
    auto stufe = [&](bool da, const char* name) {
        if (!da) return;
        ++f;
        s += name;
        s += wort(f);
    };
    const bool schneiderAngesagt = w.SchneiderAngesagt || w.SchwarzAngesagt;
    stufe(w.Hand || go, ", Hand ");
    stufe(w.Schneider || schneiderAngesagt || go, ", Schneider ");
    stufe(schneiderAngesagt || go, ", Schneider angesagt ");
    stufe(w.Schwarz || w.SchwarzAngesagt || go, ", Schwarz ");
    stufe(w.SchwarzAngesagt || go, ", Schwarz angesagt ");
    stufe(w.Ouvert || go, ", offen ");
    if (t.KontraReErlaubt && t.Spiel.Kontra > 0) {
        f *= 2;
        s += ", Kontra " + std::to_string(f);
        if (t.Spiel.Re) {
            f *= 2;
            s += ", Re " + std::to_string(f);
        }
    }
    return s;
}

std::string Kurzbeschreibung(const Tisch& t, int sitz, int spielart, const Wertangaben& w) {
    if (spielart < 1 || spielart > 10) return std::string();
    if (IstNullart(spielart)) return t.Namen.Spielname[spielart];
    const int m = Matadore(t, sitz, spielart, w.MitSkat, false, w.Schaetzen);
    std::string s = SpitzenWorte(t, m, false);
    if (spielart != GrandOuvert) {
        if (w.Ouvert) {
            s += " offen";
        } else if (w.SchwarzAngesagt) {
            s += ", Schwarz angesagt";
        } else if (w.SchneiderAngesagt) {
            s += ", Schneider angesagt";
            if (w.Schwarz) s += " Schwarz";
        } else {
            if (w.Hand) s += " Hand";
            if (w.Schwarz)
                s += ", Schwarz";
            else if (w.Schneider)
                s += ", Schneider";
        }
    }
    if (t.KontraReErlaubt && t.Spiel.Kontra > 0) s += ", Kontra";
    if (t.KontraReErlaubt && t.Spiel.Re) s += ", Re";
    return s;
}

}  // namespace brix
