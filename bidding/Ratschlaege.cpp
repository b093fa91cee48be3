#include "bidding/Ratschlaege.h"

#include "ai/Computerspieler.h"
#include "bidding/Spielansage.h"
#include "core/Spielwert.h"

namespace brix {

namespace {

bool Gueltig(int art) { return art >= 1 && art <= 10; }

// Der Zusatz der Spielbezeichnung nach den Ansageflaggen der Bewertung, für
// Farbspiele und Grand: der erste gesetzte von ouvert, schwarz, Schneider, Hand.
std::string AnsageZusatz(const Tisch& t, int g, const char* schwarz) {
    if (!IstFarbspiel(g) && g != Grand) return std::string();
    const int i = AnsageIndex(g, 1);
    if (t.Spiel.OuvertAnsagen[i]) return " ouvert";
    if (t.Spiel.SchwarzAnsagen[i]) return std::string("-Hand, ") + schwarz;
    if (t.Spiel.SchneiderAnsagen[i]) return "-Hand, Schneider";
    if (t.Spiel.HandMoeglich[i]) return "-Hand";
    return std::string();
}

// Das Symbol, das eine Spielart in den Dialogen mit sieben Symbolen hat.
int SymbolDerSpielart(int art) {
    if (art == NullHand) return Null;
    if (art == NullOuvertHand) return NullOuvert;
    if (art == GrandOuvert) return Grand;
    return art;
}

// Der Eintrag der Ablagekarten für eine Spielart.
int AblageEintrag(int art) {
    if (IstFarbspiel(art)) return art;
    if (art == Null || art == NullHand) return Null;
    if (art == NullOuvert || art == NullOuvertHand) return NullOuvert;
    if (IstGrandart(art)) return Grand;
    return 0;
}

// Die Spielart, die die Spielwahl für Sitz 1 vorschlägt, im Ansagedialog:
// im Handspiel zuerst die geplanten Hand- und Ouvertspiele der Bewertung.
int AnsageVorschlag(const Tisch& t, bool hand, int reizwert) {
    int art;
    if (hand) {
        const int w = t.Spiel.Wunschspiel[1];
        if (w == NullHand && reizwert <= 35) return NullHand;
        if (w == NullOuvertHand && reizwert < 60) return NullOuvertHand;
        if (w == GrandOuvert) return GrandOuvert;
        art = t.Spiel.Ansagespiel[1];
        if (art == Null) art = NullHand;
        if (art == NullOuvert) art = NullOuvertHand;
    } else {
        art = t.Spiel.Ansagespiel[1];
        if (art == NullHand) art = Null;
        if (art == NullOuvertHand) art = NullOuvert;
        if (art == GrandOuvert) art = Grand;
    }
    return Gueltig(art) && AngeboteneSpielarten(hand, reizwert)[static_cast<std::size_t>(art)] ? art : 0;
}

}  // namespace

// --- Reizdialog ----------------------------------------------------------------

Reizrat ReizratBerechnen(const Tisch& t, ReizRolle rolle) {
    Reizrat r;
    const SpielerDaten& sp = t.Spieler[1];
    const int g = t.Spiel.Wunschspiel[1];
    const int l = sp.Reizgrenze;
    if (g < 1 || g > Reizen18) {
        r.Text = "Du solltest passen!";
        r.Stoppwert = 18;
        return r;
    }
    const float h = sp.Haltesicherheit[g];
    // Der Rat "18": die Bewertung rät nur zu 18 (ihr Rat beginnt mit "18",
    // oder das geplante Spiel ist "18 reizen").
    const bool rat18 = sp.Reizansage.rfind("18", 0) == 0 || g == Reizen18;
    const std::string grenze = std::to_string(l);
    if (rolle == ReizRolle::Hoeren) {
        if (l == 18 || rat18) {
            if (h < 100.0f || g == Reizen18) {
                r.Text = "Du solltest jetzt passen!";
                r.Stoppwert = 18;
            } else {
                r.Text = "Höchstens 18 halten!";
                r.Stoppwert = 20;
            }
        } else {
            const std::string p = "Für " + t.Namen.Spielname[g] + AnsageZusatz(t, g, "schwarz");
            const bool farbeOderGrand = IstFarbspiel(g) || g == Grand;
            const bool ohneObereBuben = t.Karten[KreuzBube].Besitzer != 1 && t.Karten[PikBube].Besitzer != 1 &&
                                        t.Karten[HerzBube].Besitzer != 1;
            if ((IstNullart(g) || g == Grand || h >= 100.0f) && ohneObereBuben && farbeOderGrand) {
                r.Text = p + " vorsichtig nur bis " + grenze + " mithalten!";
                r.Stoppwert = NaechsterReizwert(l);
            } else if (IstFarbspiel(g) && h < 100.0f) {
                r.Text = p + " bis " + grenze + " mithalten!";
                r.Stoppwert = l;
            } else {
                r.Text = p + " bis " + grenze + " mithalten!";
                r.Stoppwert = NaechsterReizwert(l);
            }
        }
    } else if (rat18) {
        if (t.Reizung.Passzahl == 2) {
            r.Text = "Du kannst ein Spiel wagen!";
            r.Stoppwert = 20;
        } else if (sp.Nur18) {
            r.Text = "Mutig sein und 18 riskieren!";
            r.Stoppwert = 18;
        } else {
            r.Text = "Maximal 18 reizen oder passen!";
            r.Stoppwert = 20;
        }
    } else {
        r.Text = t.Namen.Spielname[g] + AnsageZusatz(t, g, "Schwarz") + " bis " + grenze + " reizen!";
        r.Stoppwert = NaechsterReizwert(l);
    }
    // Der Rat wählt das Symbol des geplanten Spiels, außer er rät zum Passen
    // oder zu einem Wagnis: dann bleiben alle Symbole wählbar.
    const bool offen = r.Text == "Du solltest jetzt passen!" || r.Text.find("anreizen") != std::string::npos ||
                       r.Text.find("riskieren") != std::string::npos;
    if (Gueltig(g) && !offen) r.Symbol = SymbolDerSpielart(g);
    return r;
}

Reizrat ReizratSetzen(Tisch& t, ReizRolle rolle) {
    const Reizrat r = ReizratBerechnen(t, rolle);
    t.Spieler[1].Reizempfehlung = r.Text;
    t.Reizung.Stoppwert = r.Stoppwert;
    return r;
}

std::string ReizempfehlungText(const Tisch& t, int art) {
    if (art == Null || art == NullHand) return "Reizwert für Null 23,\nfür Nullhand 35";
    if (art == NullOuvert || art == NullOuvertHand)
        return "Reizwert für Nullouvert 46,\nfür Nullouverthand 59";
    if (art == GrandOuvert) art = Grand;
    if (art < SpielKaro || art > Grand) return {};
    const int m = Matadore(t, 1, art, false, false, false);
    const int a = m < 0 ? -m : m;
    std::string s = "Reizwert für " + t.Namen.Spielname[art] + (m > 0 ? " mit " : " ohne ");
    if (a == 1)
        s += m > 0 ? "einem" : "einen";
    else
        s += t.Namen.Zahlwort[a > 18 ? 18 : a];
    if (a > 1 && a != 7) s += "en";
    s += " bei Skataufnahme " + std::to_string((a + 1) * Grundwert(art));
    if (art == Grand) s += ",\nfür Grand ouvert " + std::to_string((a + 7) * 24);
    return s;
}

// --- Skatfrage -----------------------------------------------------------------

SkatRat SkatVorschlag(Tisch& t) {
    SkatRat r;
    const int g = t.Spiel.Wunschspiel[1];
    const bool handMoeglich = Gueltig(g) && t.Spiel.HandMoeglich[AnsageIndex(g, 1)];
    const bool handNoetig = handMoeglich && (!IstFarbspiel(g) || t.Spiel.HandPflicht[(g - 1) * 3 + 1]);
    if (handNoetig || !SkatAufnehmen(t, 1)) {
        r.Text = "Du solltest darauf verzichten!";
        r.HandEmpfohlen = true;
    } else if (handMoeglich) {
        r.Text = "Du könntest noch den Skat aufnehmen!";
    } else {
        r.Text = "Du solltest den Skat aufnehmen!";
    }
    return r;
}

// --- Nach der Skatentscheidung -----------------------------------------------------

void SkatTippBerechnen(Tisch& t, bool aufgenommen) {
    // Die Suche sortiert um: Rangschema und Blatt danach wie vorher.
    const Rangschema schema = RangschemaMerken(t);
    if (aufgenommen) {
        if (!t.Spiel.SkatSucheErledigt[1]) SkatSuchen(t, 1);
        SpielWaehlen(t, 1, true);
    } else {
        // Im Handspiel kennt der Anwender den Skat nicht: die Spielwahl sieht
        // nur seine zehn Karten (die Skatkarten gelten solange als draußen).
        std::array<int, 2> skat{};
        int n = 0;
        for (int k = 1; k <= 32 && n < 2; ++k)
            if (t.Karten[k].Besitzer == ImSkat) {
                skat[static_cast<std::size_t>(n++)] = k;
                t.Karten[k].Besitzer = 2;
            }
        SpielWaehlen(t, 1, false);
        for (int i = 0; i < n; ++i) t.Karten[skat[static_cast<std::size_t>(i)]].Besitzer = ImSkat;
    }
    RangschemaZurueck(t, schema);
    BlattAufbauen(t, 1, t.Ansichtsspielart, aufgenommen, false);
}

std::array<int, 2> DrueckVorschlag(const Tisch& t, int sortierspielart) {
    const SpielerDaten& sp = t.Spieler[1];
    auto eintrag = [&](int art) -> std::array<int, 2> {
        const int e = AblageEintrag(art);
        if (e == 0) return {0, 0};
        const int a = sp.Ablagekarten[e], b = sp.Ablagekarten[e + 10];
        auto meine = [&](int k) { return k >= 1 && k <= 32 && t.Karten[k].Besitzer == 1; };
        if (!meine(a) || !meine(b) || a == b) return {0, 0};
        return {a, b};
    };
    std::array<int, 2> v = eintrag(sortierspielart);
    // Hat die Skatsuche für diese Spielart nichts gefunden (Null bei hohem
    // Gebot), gilt der Vorschlag für das Spiel, das sie ansagen würde.
    if (v[0] == 0) v = eintrag(t.Spiel.Ansagespiel[1]);
    return v;
}

Spieltipp DrueckSpieltipp(Tisch& t, int reizwert) {
    Spieltipp s;
    const int art = SymbolDerSpielart(t.Spiel.Ansagespiel[1]);
    if (!Gueltig(art) || (art == Null && reizwert > 23) || (art == NullOuvert && reizwert > 46)) {
        s.Piepen = true;
        return s;
    }
    s.Spielart = art;
    s.Waehlen = true;
    if (t.Spiel.KeineGewinnaussicht) s.Meldung = KeineAussichtText(t, art, reizwert, true, true);
    return s;
}

Spieltipp AnsageSpieltipp(Tisch& t, bool hand, int reizwert) {
    Spieltipp s;
    const int art = AnsageVorschlag(t, hand, reizwert);
    if (art == 0) {
        s.Meldung = kKeinTipp;
        return s;
    }
    s.Spielart = art;
    if (t.Spiel.KeineGewinnaussicht)
        s.Meldung = KeineAussichtText(t, art, reizwert, false, false);
    else
        s.Waehlen = true;
    return s;
}

int AnsageVorauswahl(Tisch& t, bool hand, int reizwert) {
    if (t.SymbolGewaehlt == 0) {
        const int art = AnsageVorschlag(t, hand, reizwert);
        if (art != 0) return art;
    }
    return SpielartVorauswahl(t.LetzteSpielwahl, hand, reizwert);
}

std::string KeineAussichtText(Tisch& t, int art, int reizwert, bool mitSpitzen, bool neueZeile) {
    if (!Gueltig(art)) return {};
    const std::string n = t.Namen.Spielname[art];
    const bool unterReiz = t.Spieler[1].Spielwert[art] < reizwert;
    const bool nullart = IstNullart(art);
    std::string s = "Kein Spiel mit\nGewinnaussicht gefunden!\nTipp: " + n + " als billigstes Spiel ansagen";
    if (unterReiz && !nullart) s += neueZeile ? "\nund anschließend strecken" : " und anschließend strecken";
    s += "!\n(" + n;
    if (mitSpitzen && !nullart) {
        const int m = Matadore(t, 1, art, true, false, false);
        const int a = m < 0 ? -m : m;
        s += m > 0 ? " mit " : " ohne ";
        if (a == 1)
            s += m > 0 ? "einem" : "einen";
        else
            s += t.Namen.Zahlwort[a > 18 ? 18 : a];
        if (m > 1 && m != 7) s += "en";
    }
    if (unterReiz && nullart)
        s += ", verloren sind: " + std::to_string(2 * Grundwert(art)) + " Minuspunkte)";
    else if (unterReiz)
        s += ", überreizt sind: " + std::to_string(2 * t.Spieler[1].Ueberreizverlust[art]) + " Minuspunkte)";
    else
        s += ", verloren sind: " + std::to_string(2 * t.Spieler[1].Spielwert[art]) + " Minuspunkte)";
    return s;
}

}  // namespace brix
