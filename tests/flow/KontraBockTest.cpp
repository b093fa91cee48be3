// Kontra/Re und Bockrunden in ganzen Spielen durch den Spielablauf mit der
// fensterlosen Ansicht: der Anwender spielt einen Grand Hand ohne Buben, in
// dem jede Karte der Gegner erzwungen ist (Kreuz-As und Pik-As holen je 25
// Augen, dann gibt er den Rest ab). Mit Herz-10 und Karo-7 im Skat endet das
// Spiel 60:60 (verloren), mit Herz-10 und Karo-König 64:56 (gewonnen).
// Computer1 hält zwei Buben, zwei Asse und die volle Karo-Farbe: er gibt
// Kontra, wenn die Hausregel gilt. Die gebuchten Werte sind von Hand gerechnet.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Spielwert.h"
#include "records/Spielliste.h"
#include "tests/flow/Testtisch.h"

namespace brix::test {
namespace {

const Namen kAnwender = {"Kreuz-As", "Kreuz-Dame", "Kreuz-9", "Kreuz-8", "Kreuz-7",
                         "Pik-As",   "Pik-Dame",   "Pik-9",   "Pik-8",   "Pik-7"};
const Namen kComputer1 = {"Kreuz-10", "Pik-10",      "Kreuz-Bube", "Pik-Bube", "Karo-As",
                          "Karo-10",  "Herz-As",     "Herz-König", "Herz-Dame", "Herz-9"};
Namen Computer2(bool gewonnen) {
    return {"Kreuz-König", "Pik-König", "Herz-Bube", "Karo-Bube", "Herz-8", "Herz-7",
            gewonnen ? "Karo-7" : "Karo-König", "Karo-Dame", "Karo-9", "Karo-8"};
}
Namen Skat(bool gewonnen) { return {"Herz-10", gewonnen ? "Karo-König" : "Karo-7"}; }

std::array<std::array<int, 10>, 3> Blaetter(const Namen& s1, const Namen& s2, const Namen& s3) {
    std::array<std::array<int, 10>, 3> b{};
    const Namen* h[3] = {&s1, &s2, &s3};
    for (std::size_t s = 0; s < 3; ++s)
        for (std::size_t i = 0; i < 10; ++i) b[s][i] = Karte_((*h[s])[i]);
    return b;
}

// Der Anwender: reizt und spielt Grand Hand; seine Züge kommen der Reihe nach
// aus der Liste ("Kontra", "Re", "Rest", "Aufgeben" oder eine Karte).
void GrandHandSkript(Testtisch& tt, std::vector<std::string> zuege) {
    tt.ansicht.Reizen = Halten;
    tt.ansicht.SkatFrage = [](const std::string&) { return false; };
    tt.ansicht.Taufe = [](const TaufeDaten&) {
        TaufeAntwort a;
        a.Spielart = Grand;
        return a;
    };
    auto liste = std::make_shared<std::vector<std::string>>(std::move(zuege));
    auto i = std::make_shared<std::size_t>(0);
    Tisch& t = tt.t;
    tt.ansicht.Zug = [&t, liste, i]() {
        Anwenderzug z;
        if (*i >= liste->size()) {
            // Die Liste ist aus: das neue Spiel beginnt wieder vorn.
            *i = 0;
        }
        const std::string& n = (*liste)[(*i)++];
        if (n == "Kontra") z.Was = Anwenderzug::Kontra;
        else if (n == "Re") z.Was = Anwenderzug::Re;
        else if (n == "Rest") z.Was = Anwenderzug::RestAbgeben;
        else if (n == "Aufgeben") z.Was = Anwenderzug::Aufgeben;
        else {
            z.Was = Anwenderzug::Karte;
            for (int p = 1; p <= 10; ++p)
                if (t.Spieler[1].Blatt[p] == Karte_(n)) z.Platz = p;
        }
        return z;
    };
}

// Jedes Spiel gibt die Verteilung, die gewonnen(nr) für Spiel nr wählt; der
// Anwender sitzt in jedem Spiel in Vorhand (Sitz 3 gibt).
template <class F>
void Geben(Testtisch& tt, F gewonnen) {
    tt.ablauf.Geben = [gewonnen](Tisch& x) {
        x.Spiel.Geber = 3;
        x.Stiche[1].Ausspieler = 1;
        PositionenSetzen(x);
        const bool g = gewonnen(x.Partie.SpielNr);
        KartenZuteilen(x, Blaetter(kAnwender, kComputer1, Computer2(g)), {Karte_(Skat(g)[0]), Karte_(Skat(g)[1])});
        x.Spieler[2].AufgezeichneteReizgrenze = 17;
        x.Spieler[3].AufgezeichneteReizgrenze = 17;
    };
}

struct Fall {
    const char* name;
    bool gewonnen;      // 64:56 statt 60:60
    bool kontraRe;      // Hausregel Kontra/Re
    bool re;            // der Anwender antwortet mit Re
    bool bockrunden;
    int maske;
    int wert;           // gebuchter Wert
    int bockSpiele;     // Bockspiele danach
};

class KontraReBock : public ::testing::TestWithParam<Fall> {};

TEST_P(KontraReBock, GebuchterWertKontraReUndBockausloeser) {
    const Fall& f = GetParam();
    Testtisch tt;
    Tisch& t = tt.t;
    t.Sprachausgabe = true;
    t.SpracheSpieler1 = true;
    t.KontraReErlaubt = f.kontraRe;
    t.Bockrunden = f.bockrunden;
    t.BockOption = f.maske;
    Geben(tt, [g = f.gewonnen](int) { return g; });
    std::vector<std::string> zuege;
    if (f.re) zuege.push_back("Re");
    for (const char* z : {"Kreuz-As", "Pik-As", "Rest"}) zuege.push_back(z);
    GrandHandSkript(tt, zuege);
    tt.EinSpiel();

    ASSERT_FALSE(tt.ablauf.Abgebrochen) << f.name << ": " << tt.ablauf.Abbruchgrund;
    ASSERT_EQ(t.Spiel.Alleinspieler, 1) << f.name;
    ASSERT_EQ(t.Spiel.Spielart, Grand) << f.name;
    EXPECT_EQ(t.Spieler[1].Augen, f.gewonnen ? 64 : 60) << f.name;
    EXPECT_EQ(t.Spiel.Gewonnen, f.gewonnen) << f.name;
    EXPECT_EQ(tt.ablauf.LetzterWert(), f.wert) << f.name;
    EXPECT_EQ(t.Spielliste[1].Wert, f.wert) << f.name;
    EXPECT_EQ(t.Spieler[1].Punkte, f.wert) << f.name;
    EXPECT_EQ(t.Partie.BockSpiele, f.bockSpiele) << f.name;

    // Computer1 gibt Kontra nur mit der Hausregel; das Bild, die Blase und die Stimme.
    const auto& bilder = tt.ansicht.Bilder;
    auto hat = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    EXPECT_EQ(t.Spiel.Kontra, f.kontraRe ? 2 : 0) << f.name;
    EXPECT_EQ(t.Spiel.Re, f.kontraRe && f.re) << f.name;
    EXPECT_EQ(hat(bilder, "Kontra:2"), f.kontraRe) << f.name;
    EXPECT_EQ(hat(tt.ansicht.Blasen, "2: Kontra!"), f.kontraRe) << f.name;
    EXPECT_EQ(hat(tt.ansicht.Stimmen, "2:kontra"), f.kontraRe) << f.name;
    EXPECT_EQ(hat(bilder, "Re:1"), f.kontraRe && f.re) << f.name;
    EXPECT_EQ(hat(tt.ansicht.Stimmen, "1:re"), f.kontraRe && f.re) << f.name;
    // Ohne Kontra bleibt ein "Re" des Skripts folgenlos (abgelehnt: ein Piepen).
    if (f.re && !f.kontraRe) {
        EXPECT_GE(tt.ansicht.Piepser, 1) << f.name;
    }

    // Die Texte: Aufschlüsselung mit den verdoppelten Stufen, Liste und Protokoll.
    const std::string& auf = tt.ablauf.Aufschluesselung();
    EXPECT_EQ(auf.find("Kontra 12") != std::string::npos, f.kontraRe) << f.name << ": " << auf;
    EXPECT_EQ(auf.find("Re 24") != std::string::npos, f.kontraRe && f.re) << f.name << ": " << auf;
    EXPECT_EQ(t.Spielliste[1].Text.find(", Kontra") != std::string::npos, f.kontraRe) << t.Spielliste[1].Text;
}

// Grand Hand ohne vier: Spiel 5, Hand 6, also 6 x 24 = 144; verloren doppelt
// -288. Kontra verdoppelt die Stufen (12: 288), Re noch einmal (24: 576).
INSTANTIATE_TEST_SUITE_P(
    Faelle, KontraReBock,
    ::testing::Values(
        Fall{"sechzig_bit4", false, false, false, true, BockSechzig, -288, 3},
        Fall{"sechzig_vorgabe_ohne_bit4", false, false, false, true, BockOptionVorgabe - BockSechzig, -288, 0},
        Fall{"sechzig_ohne_bockrunden", false, false, false, false, 127, -288, 0},
        Fall{"grand_hand_bit2", true, false, false, true, BockGrandHand, 144, 3},
        Fall{"grand_hand_144_bit1", true, false, false, true, BockGrand120, 144, 3},
        Fall{"ohne_schneider_bit32", true, false, false, true, BockSchneider, 144, 0},
        Fall{"gewonnen_ohne_kontra_bits_4_8_16", true, false, false, true, BockSechzig | BockKontraVerloren | BockKontra, 144, 0},
        Fall{"re_ohne_kontra_abgelehnt", true, false, true, true, 0, 144, 0},
        Fall{"kontra_verloren_bit8", false, true, false, true, BockKontraVerloren, -576, 3},
        Fall{"kontra_re_verloren_bit16", false, true, true, true, BockKontra, -1152, 3},
        Fall{"kontra_gewonnen_bit16", true, true, false, true, BockKontra, 288, 3},
        Fall{"kontra_re_gewonnen_bit8", true, true, true, true, BockKontraVerloren, 576, 0},
        Fall{"kontra_verloren_ohne_bockrunden", false, true, false, false, 127, -576, 0}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// Eine Bockrunde: der gewonnene Grand Hand löst sie aus (Vorgabe 79 ohne das
// 60:60-Bit), die drei folgenden verlorenen Spiele zählen doppelt, die Anzeige
// zählt 3, 2, 1 herunter, das fünfte Spiel zählt wieder einfach.
TEST(Bockrunde, DreiSpieleDoppeltUndAnzeigeZaehltHerunter) {
    Testtisch tt;
    Tisch& t = tt.t;
    t.Bockrunden = true;
    t.BockOption = BockOptionVorgabe & ~BockSechzig;
    Geben(tt, [](int nr) { return nr == 1; });
    GrandHandSkript(tt, {"Kreuz-As", "Pik-As", "Rest"});
    std::vector<int> bock;
    tt.ablauf.NachDemSpiel = [&](const Tisch& x) { bock.push_back(x.Partie.BockSpiele); };
    tt.ansicht.Ergebnis = [&](const std::string&, const std::string&) {
        return t.Partie.SpielNr >= 5 ? Ergebniswahl::Beenden : Ergebniswahl::NaechstesSpiel;
    };
    tt.ablauf.Lauf();
    ASSERT_FALSE(tt.ablauf.Abgebrochen) << tt.ablauf.Abbruchgrund;
    ASSERT_EQ(t.Partie.SpielNr, 5);
    EXPECT_EQ(bock, (std::vector<int>{3, 2, 1, 0, 0}));
    const int werte[] = {144, -576, -576, -576, -288};
    int summe = 0;
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(t.Spielliste[n].Wert, werte[n - 1]) << n;
        summe += werte[n - 1];
        EXPECT_EQ(t.Spielliste[n].Stand[1], summe) << n;
        EXPECT_EQ(t.Spielliste[n].Text.rfind("Bockrunde: ", 0) == 0, n >= 2 && n <= 4) << t.Spielliste[n].Text;
    }
    // Vor dem Reizen und nach der Buchung jedes Spiels.
    const std::vector<std::string> anzeige = {
        "",                             // Spiel 1
        "Bockrunde (Noch 3 Spiele)",    // nach Spiel 1
        "Bockrunde (Noch 3 Spiele)",    // Spiel 2
        "Bockrunde (Noch 2 Spiele)",
        "Bockrunde (Noch 2 Spiele)",    // Spiel 3
        "Bockrunde (Noch 1 Spiel)",
        "Bockrunde (Noch 1 Spiel)",     // Spiel 4
        "",
        "",                             // Spiel 5
        ""};
    EXPECT_EQ(tt.ansicht.Bock, anzeige);
}

// Bit 64: in einer Serie von 8 Runden (24 Spiele) löst jedes 60:60-Spiel aus.
// Bis Spiel 21 kommen je drei Bockspiele hinzu; ab Spiel 22 (weniger als drei
// Spiele nach diesem) keine mehr. Ohne Bit 64 auch dann.
TEST(Bockrunde, NurWennNochDreiSpieleZuMachenSind) {
    for (const bool bit64 : {true, false}) {
        Testtisch tt;
        Tisch& t = tt.t;
        t.Partie.Runden = 8;
        t.Bockrunden = true;
        t.BockOption = BockSechzig | (bit64 ? BockNurMitDreiSpielen : 0);
        Geben(tt, [](int) { return false; });
        GrandHandSkript(tt, {"Kreuz-As", "Pik-As", "Rest"});
        std::vector<int> bock;
        tt.ablauf.NachDemSpiel = [&](const Tisch& x) { bock.push_back(x.Partie.BockSpiele); };
        tt.ansicht.Ergebnis = [&](const std::string&, const std::string&) {
            return PartieZuEnde(t) ? Ergebniswahl::Beenden : Ergebniswahl::NaechstesSpiel;
        };
        tt.ablauf.Lauf();
        ASSERT_FALSE(tt.ablauf.Abgebrochen) << tt.ablauf.Abbruchgrund;
        ASSERT_EQ(bock.size(), 24u);
        // Nach Spiel n (bis 21): 3 + (n - 1) x 2.
        EXPECT_EQ(bock[20], 43) << bit64;
        EXPECT_EQ(bock[21], bit64 ? 42 : 45);
        EXPECT_EQ(bock[22], bit64 ? 41 : 47);
        EXPECT_EQ(bock[23], bit64 ? 40 : 49);
        // Spiel 1 zählt einfach, jedes weitere als Bockspiel doppelt.
        EXPECT_EQ(t.Spielliste[1].Wert, -288);
        EXPECT_EQ(t.Spielliste[24].Wert, -576);
        EXPECT_EQ(t.Spieler[1].Punkte, -288 - 23 * 576);
    }
}

}  // namespace
}  // namespace brix::test

namespace brix::test {
namespace {

// Der Anwender als Gegenspieler: Computer1 reizt mit allen vier Buben und
// sechs Kreuz, der Anwender passt. Vor seiner ersten Karte gibt er Kontra
// (der Knopf war seit dem Beginn des Kartenspiels angeboten), Computer1
// antwortet sofort mit Re; ein zweites Kontra wird abgelehnt; dann gibt der
// Anwender auf.
TEST(KontraDesAnwenders, ComputerSagtReUndDerWertVervierfachtSich) {
    Testtisch tt;
    Tisch& t = tt.t;
    t.KontraReErlaubt = true;
    t.Sprachausgabe = true;
    t.SpracheSpieler1 = true;
    tt.Verteilung({"Pik-As", "Pik-10", "Herz-As", "Herz-10", "Karo-As", "Karo-10", "Pik-König", "Herz-König",
                   "Karo-König", "Pik-Dame"},
                  {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König",
                   "Kreuz-Dame", "Kreuz-9", "Kreuz-8"},
                  {"Kreuz-7", "Pik-9", "Pik-8", "Pik-7", "Herz-Dame", "Herz-9", "Herz-8", "Herz-7", "Karo-Dame",
                   "Karo-9"},
                  {"Karo-8", "Karo-7"}, 48, 17);
    tt.ansicht.Reizen = [](const ReizDialogDaten&) { return ReizDialogAntwort{}; };
    auto zuege = std::make_shared<std::vector<Anwenderzug::Art>>(
        std::vector<Anwenderzug::Art>{Anwenderzug::Kontra, Anwenderzug::Kontra, Anwenderzug::Aufgeben});
    auto i = std::make_shared<std::size_t>(0);
    std::vector<std::string> knoepfeVorDemKontra;
    tt.ansicht.Zug = [&, zuege, i]() {
        Anwenderzug z;
        if (*i == 0) knoepfeVorDemKontra = tt.ansicht.Knoepfe;
        z.Was = (*zuege)[std::min(*i, zuege->size() - 1)];
        ++*i;
        return z;
    };
    tt.EinSpiel();
    ASSERT_FALSE(tt.ablauf.Abgebrochen) << tt.ablauf.Abbruchgrund;
    ASSERT_EQ(t.Spiel.Alleinspieler, 2);
    // Angeboten war nur "&Kontra", nicht "&Re".
    EXPECT_EQ(knoepfeVorDemKontra.back(), "&Kontra:1:1");
    EXPECT_EQ(std::count(knoepfeVorDemKontra.begin(), knoepfeVorDemKontra.end(), std::string("&Re:1:1")), 0);
    EXPECT_EQ(t.Spiel.Kontra, 1);
    EXPECT_TRUE(t.Spiel.Re);
    // Das zweite Kontra ist abgelehnt: ein Piepen, kein zweiter Satz.
    EXPECT_EQ(tt.ansicht.Piepser, 1);
    EXPECT_EQ(std::count(tt.ansicht.Stimmen.begin(), tt.ansicht.Stimmen.end(), std::string("1:kontra")), 1);
    EXPECT_EQ(std::count(tt.ansicht.Stimmen.begin(), tt.ansicht.Stimmen.end(), std::string("2:re")), 1);
    EXPECT_EQ(tt.ansicht.Bilder, (std::vector<std::string>{"Kontra:1", "Re:2"}));
    // Die Gegner geben vor dem ersten Stich auf: alle 120 Augen an Computer1.
    EXPECT_TRUE(t.Spiel.Gewonnen);
    EXPECT_TRUE(t.Spiel.Schwarz);
    // Computer1 sagt Grand ouvert an: mit vier, Spiel fünf ... offen elf = 11 x 24
    // = 264; Kontra und Re verdoppeln zweimal: 22 und 44 Stufen, 1056.
    ASSERT_EQ(t.Spiel.Spielart, GrandOuvert);
    EXPECT_EQ(tt.ablauf.LetzterWert(), 1056);
    EXPECT_EQ(t.Spieler[2].Punkte, 1056);
    const std::string& auf = tt.ablauf.Aufschluesselung();
    EXPECT_NE(auf.find("offen elf,\nKontra 22,\nRe 44 mal 24"), std::string::npos) << auf;
    // Die Knöpfe sind am Spielende verborgen.
    EXPECT_EQ(tt.ansicht.Knoepfe.back().substr(tt.ansicht.Knoepfe.back().size() - 4), ":0:0");
}

}  // namespace
}  // namespace brix::test
