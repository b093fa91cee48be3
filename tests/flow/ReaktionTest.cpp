// Die Computer-Gegenspieler und ein aufgelegtes Blatt oder ein offenes
// Nullspiel: anerkennen (aufgeben), bestreiten (weiterspielen), schenken. Dazu
// die Gleichheit der Sitze: dieselbe Verteilung, um einen Sitz gedreht, gibt
// dasselbe Spiel um einen Sitz gedreht.
#include <gtest/gtest.h>

#include <algorithm>

#include "settings/Einstellungen.h"
#include "tests/flow/Testtisch.h"

namespace brix::test {
namespace {

TaufeAntwort Ansage(int art) {
    TaufeAntwort a;
    a.Spielart = art;
    return a;
}

bool Gesagt(const AnsichtOhneFenster& a, const std::string& blase) {
    return std::find(a.Blasen.begin(), a.Blasen.end(), blase) != a.Blasen.end();
}

bool IrgendeineAufgabe(const AnsichtOhneFenster& a) {
    for (const auto& b : a.Blasen)
        if (b.find("gebe auf!") != std::string::npos || b.find("wohl nix!") != std::string::npos ||
            b.find("Ich schenke!") != std::string::npos)
            return true;
    return false;
}

// Der Anwender spielt Grand Hand, spielt die genannten Karten und legt zu
// Stich 3 (dem ersten Stich, zu dem das Auflegen angeboten wird) auf.
void GrandHandMitAuflegen(Testtisch& tt, const Namen& karten) {
    tt.ansicht.Reizen = Halten;
    tt.ansicht.SkatFrage = [](const std::string&) { return false; };
    tt.ansicht.Taufe = [](const TaufeDaten&) { return Ansage(Grand); };
    Tisch& t = tt.t;
    auto aufgelegt = std::make_shared<bool>(false);
    tt.KartenFolge(karten);
    auto karte = tt.ansicht.Zug;
    tt.ansicht.Zug = [&t, aufgelegt, karte]() {
        if (t.Spiel.Stich == 3 && !*aufgelegt) {
            *aufgelegt = true;
            return Anwenderzug{Anwenderzug::Auflegen, 0};
        }
        return karte();
    };
}

TEST(Auflegen, DieGegnerErkennenEinSicheresBlattAn_UndGebenAuf) {
    Testtisch tt;
    tt.Verteilung({"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10", "Pik-As",
                   "Pik-10", "Herz-As", "Herz-10"},
                  {"Kreuz-König", "Kreuz-Dame", "Kreuz-9", "Pik-König", "Pik-Dame", "Pik-9", "Herz-König",
                   "Herz-Dame", "Herz-9", "Karo-As"},
                  {"Kreuz-8", "Kreuz-7", "Pik-8", "Pik-7", "Herz-8", "Herz-7", "Karo-10", "Karo-König",
                   "Karo-Dame", "Karo-9"},
                  {"Karo-8", "Karo-7"});
    GrandHandMitAuflegen(tt, {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As"});
    tt.t.Sprachausgabe = true;
    tt.EinSpiel();
    Tisch& t = tt.t;
    EXPECT_TRUE(t.Spiel.Aufgelegt);
    EXPECT_FALSE(t.Spiel.AuflegenFehlgeschlagen);
    // Hinterhand spielt als Dritter, während der Alleinspieler den Stich hält,
    // prüft das Blatt und gibt auf (die Gegner haben keine 60 Augen).
    EXPECT_TRUE(Gesagt(tt.ansicht, "3: Das war\nwohl nix!"));
    EXPECT_NE(std::find(tt.ansicht.Stimmen.begin(), tt.ansicht.Stimmen.end(), "3:DasWarWohlNix"),
              tt.ansicht.Stimmen.end());
    EXPECT_TRUE(t.Spiel.SpielAufgegeben);
    EXPECT_TRUE(t.Spiel.GegnerAufgabe);
    EXPECT_EQ(t.Spiel.StichBeiEnde, 3);
    EXPECT_TRUE(t.Spiel.Gewonnen);
    // Alles Übrige gehört dem Alleinspieler: Schwarz, aber nicht angesagt.
    EXPECT_EQ(t.Spieler[1].Stiche, 10);
    EXPECT_EQ(t.Spieler[1].Augen, 120);
    EXPECT_TRUE(t.Spiel.Schwarz);
    EXPECT_EQ(tt.ablauf.Kopfzeile().rfind("Du hast Deinen Grand-Hand gewonnen!", 0), 0u) << tt.ablauf.Kopfzeile();
}

TEST(Auflegen, EinFalschesAuflegenBestreitenDieGegner_EsWirdOffenWeitergespielt) {
    Testtisch tt;
    // Vier Buben und Kreuz sind sicher, aber Herz-7 und Herz-8 gehen verloren.
    tt.Verteilung({"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König",
                   "Pik-As", "Herz-7", "Herz-8"},
                  {"Kreuz-Dame", "Kreuz-9", "Pik-König", "Pik-Dame", "Pik-9", "Herz-As", "Herz-König",
                   "Herz-Dame", "Herz-9", "Karo-As"},
                  {"Kreuz-8", "Kreuz-7", "Pik-10", "Pik-8", "Pik-7", "Herz-10", "Karo-10", "Karo-König",
                   "Karo-Dame", "Karo-9"},
                  {"Karo-8", "Karo-7"});
    GrandHandMitAuflegen(tt, {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10",
                              "Kreuz-König", "Pik-As", "Herz-7"});
    tt.EinSpiel();
    Tisch& t = tt.t;
    EXPECT_TRUE(t.Spiel.Aufgelegt);
    EXPECT_FALSE(IrgendeineAufgabe(tt.ansicht));
    EXPECT_FALSE(t.Spiel.GegnerAufgabe);
    // Gespielt wurde weiter, bis die Gegner den ersten Herzstich bekamen.
    EXPECT_TRUE(t.Spiel.AuflegenFehlgeschlagen);
    EXPECT_EQ(t.Spiel.StichBeiEnde, 9);
    EXPECT_EQ(t.Spieler[1].Stiche, 2);  // zurück auf die Stiche beim Auflegen
    EXPECT_FALSE(t.Spiel.Gewonnen);
}

TEST(NullOuvert, DieGegnerSchenkenEinBlattDasNichtZuFangenIst) {
    Testtisch tt;
    tt.Verteilung({"Kreuz-7", "Kreuz-8", "Kreuz-9", "Pik-7", "Pik-8", "Pik-9", "Herz-7", "Herz-8", "Herz-9",
                   "Karo-7"},
                  {"Kreuz-Bube", "Pik-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Pik-As", "Pik-10",
                   "Herz-As", "Herz-10", "Karo-As"},
                  {"Herz-Bube", "Karo-Bube", "Kreuz-Dame", "Pik-König", "Pik-Dame", "Herz-König",
                   "Herz-Dame", "Karo-10", "Karo-König", "Karo-Dame"},
                  {"Karo-9", "Karo-8"});
    tt.ansicht.Reizen = Halten;
    tt.ansicht.SkatFrage = [](const std::string&) { return false; };
    tt.ansicht.Taufe = [](const TaufeDaten&) { return Ansage(NullOuvertHand); };
    tt.KartenFolge({"Kreuz-7"});
    tt.t.Sprachausgabe = true;
    tt.EinSpiel();
    Tisch& t = tt.t;
    // Mittelhand liegt hinter dem führenden Alleinspieler; Hinterhand schenkt,
    // sobald Mittelhand den Stich übernommen hat.
    EXPECT_TRUE(Gesagt(tt.ansicht, "3: Ich schenke!"));
    EXPECT_NE(std::find(tt.ansicht.Stimmen.begin(), tt.ansicht.Stimmen.end(), "3:IchSchenke"),
              tt.ansicht.Stimmen.end());
    EXPECT_TRUE(t.Spiel.NullOuvertGeschenkt);
    EXPECT_TRUE(t.Spiel.GegnerAufgabe);
    EXPECT_EQ(t.Spiel.StichBeiEnde, 1);
    EXPECT_TRUE(t.Spiel.Gewonnen);
    EXPECT_EQ(t.Spieler[1].Stiche, 0);
    EXPECT_EQ(t.Spiel.GebuchterSpielwert, 59);
}

TEST(NullOuvert, OhneSpielabkuerzungenWirdNichtGeschenkt) {
    Testtisch tt;
    tt.t.KeineSpielabkuerzungen = true;
    tt.Verteilung({"Kreuz-7", "Kreuz-8", "Kreuz-9", "Pik-7", "Pik-8", "Pik-9", "Herz-7", "Herz-8", "Herz-9",
                   "Karo-7"},
                  {"Kreuz-Bube", "Pik-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Pik-As", "Pik-10",
                   "Herz-As", "Herz-10", "Karo-As"},
                  {"Herz-Bube", "Karo-Bube", "Kreuz-Dame", "Pik-König", "Pik-Dame", "Herz-König",
                   "Herz-Dame", "Karo-10", "Karo-König", "Karo-Dame"},
                  {"Karo-9", "Karo-8"});
    tt.ansicht.Reizen = Halten;
    tt.ansicht.SkatFrage = [](const std::string&) { return false; };
    tt.ansicht.Taufe = [](const TaufeDaten&) { return Ansage(NullOuvertHand); };
    tt.KartenFolge({});
    tt.EinSpiel();
    EXPECT_FALSE(IrgendeineAufgabe(tt.ansicht));
    EXPECT_FALSE(tt.t.Spiel.GegnerAufgabe);
    EXPECT_EQ(tt.t.Spiel.StichBeiEnde, 10);
    EXPECT_TRUE(tt.t.Spiel.Gewonnen);
}

// ---- Gleichheit der Sitze ------------------------------------------------

struct Ergebnis {
    int Alleinspieler = 0, Spielart = 0, Wert = 0, AugenAllein = 0, Stiche = 0;
    bool Gewonnen = false;
};

// Ein Spiel, in dem alle drei Sitze vom Computerspieler gespielt werden.
Ergebnis Computerspiel(const std::array<std::array<int, 10>, 3>& b, const std::array<int, 2>& skat, int geber) {
    Testtisch tt;
    EinstellungenUebernehmen(Einstellungen::Vorgaben(), tt.t);
    tt.t.Sitz1Computer = true;
    tt.t.Sprachausgabe = false;
    tt.t.LangsamSpielen = false;
    tt.t.Partie.ZufallGeber = false;
    tt.t.Partie.ErsterGeber = geber;
    tt.ansicht.Mitschreiben = false;
    tt.ablauf.Geben = [&](Tisch& x) { KartenZuteilen(x, b, skat); };
    // Kein Dialog des Anwenders darf sich öffnen.
    int dialoge = 0;
    tt.ansicht.Reizen = [&](const ReizDialogDaten&) { ++dialoge; return ReizDialogAntwort{}; };
    tt.ansicht.SkatFrage = [&](const std::string&) { ++dialoge; return false; };
    tt.ansicht.Zug = [&]() { ++dialoge; return Anwenderzug{}; };
    tt.EinSpiel();
    EXPECT_EQ(dialoge, 0);
    Ergebnis e;
    const Tisch& t = tt.t;
    e.Alleinspieler = t.Spiel.Alleinspieler;
    e.Spielart = t.Spiel.Spielart;
    e.Wert = t.Spiel.GebuchterSpielwert;
    e.Gewonnen = t.Spiel.Gewonnen;
    e.Stiche = t.Spiel.StichBeiEnde;
    if (e.Alleinspieler >= 1) e.AugenAllein = t.Spieler[e.Alleinspieler].Augen;
    return e;
}

TEST(Sitze, EineUmEinenSitzGedrehteVerteilungGibtDasGedrehteSpiel) {
    Zufall z(2024);
    int gespielt = 0;
    for (int n = 0; n < 300; ++n) {
        std::array<int, 32> k{};
        for (int i = 0; i < 32; ++i) k[static_cast<std::size_t>(i)] = i + 1;
        for (int i = 31; i > 0; --i) std::swap(k[static_cast<std::size_t>(i)], k[static_cast<std::size_t>(z.Zahl(0, i))]);
        std::array<std::array<int, 10>, 3> b{};
        for (std::size_t s = 0; s < 3; ++s)
            for (std::size_t j = 0; j < 10; ++j) b[s][j] = k[s * 10 + j];
        const std::array<int, 2> skat = {k[30], k[31]};
        const int geber = n % 3 + 1;
        const Ergebnis e = Computerspiel(b, skat, geber);
        // Sitz s bekommt das Blatt von Sitz s - 1; der Geber rückt mit.
        std::array<std::array<int, 10>, 3> d = {b[2], b[0], b[1]};
        const Ergebnis f = Computerspiel(d, skat, geber % 3 + 1);
        SCOPED_TRACE("Verteilung " + std::to_string(n));
        EXPECT_EQ(f.Alleinspieler, e.Alleinspieler == 0 ? 0 : e.Alleinspieler % 3 + 1);
        EXPECT_EQ(f.Spielart, e.Spielart);
        EXPECT_EQ(f.Wert, e.Wert);
        EXPECT_EQ(f.Gewonnen, e.Gewonnen);
        EXPECT_EQ(f.AugenAllein, e.AugenAllein);
        EXPECT_EQ(f.Stiche, e.Stiche);
        if (e.Alleinspieler != 0) ++gespielt;
    }
    EXPECT_GE(gespielt, 200);  // die meisten Verteilungen werden gespielt, nicht eingepasst
}

}  // namespace
}  // namespace brix::test
