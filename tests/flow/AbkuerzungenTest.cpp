// Aufgeben, Rest abgeben, "S&kat ändern", Automatik und Tipp durch den
// Spielablauf; Einstellungen aus einem echten (temporären) Speicher.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "core/Spielwert.h"
#include "flow/Programmlauf.h"
#include "tests/flow/Testtisch.h"

namespace brix::test {
namespace {


TaufeAntwort Kreuz(const TaufeDaten&) {
    TaufeAntwort a;
    a.Spielart = SpielKreuz;
    return a;
}

TEST(Aufgabe, AlleinspielerGibtAuf_VerliertMitDemEinfachenSpielwert) {
    Testtisch tt;
    tt.Verteilung(kStark1, kStark2, kStark3, kStarkSkat);
    tt.ansicht.Reizen = Halten;
    tt.ansicht.SkatFrage = [](const std::string&) { return false; };
    tt.ansicht.Taufe = Kreuz;
    int fragen = 0;
    tt.ansicht.JaNein = [&](const std::string& text) {
        EXPECT_EQ(text, "Möchtest Du wirklich aufgeben?");
        return ++fragen == 2;  // erst Nein, dann Ja
    };
    tt.ansicht.Zug = []() { return Anwenderzug{Anwenderzug::Aufgeben, 0}; };
    tt.EinSpiel();
    Tisch& t = tt.t;
    EXPECT_EQ(fragen, 2);
    EXPECT_TRUE(t.Spiel.SpielAufgegeben);
    EXPECT_FALSE(t.Spiel.GegnerAufgabe);
    EXPECT_FALSE(t.Spiel.Gewonnen);
    // Kreuz-Hand mit zweien: Spiel drei, Hand vier = 48, verloren doppelt.
    EXPECT_EQ(t.Spiel.GebuchterSpielwert, -96);
    EXPECT_EQ(tt.ablauf.Kopfzeile().rfind("Du hast Dein Kreuz-Hand durch Spielaufgabe verloren!", 0), 0u)
        << tt.ablauf.Kopfzeile();
}

// Die Gegner geben auf: im Farbspiel bekommt der Alleinspieler alles Übrige,
// im Nullspiel gewinnt er sofort. Sitz 2 reizt und spielt, der Anwender passt.
TEST(Aufgabe, GegnerGebenAuf_DerAlleinspielerBekommtAllesUebrige) {
    struct Fall {
        const char* Was;
        Namen Blatt1, Blatt2, Blatt3, Skat;
        int Grenze2;
        bool Null;
    };
    const Fall faelle[] = {
        {"Kreuz", kStark2, kStark1, kStark3, kStarkSkat, 30, false},
        {"Null",
         {"Kreuz-Bube", "Pik-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-Dame", "Herz-As", "Herz-10",
          "Pik-As", "Karo-8"},
         {"Kreuz-7", "Kreuz-8", "Kreuz-9", "Pik-7", "Pik-8", "Pik-9", "Herz-7", "Herz-8", "Herz-9", "Karo-7"},
         {"Herz-Bube", "Karo-Bube", "Pik-10", "Pik-König", "Pik-Dame", "Herz-König", "Herz-Dame", "Karo-As",
          "Karo-10", "Karo-König"},
         {"Karo-Dame", "Karo-9"},
         23,
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Was);
        Testtisch tt;
        tt.Verteilung(f.Blatt1, f.Blatt2, f.Blatt3, f.Skat, f.Grenze2);
        tt.ansicht.Reizen = [](const ReizDialogDaten&) { return ReizDialogAntwort{}; };
        AufgabeDialogTexte gesehen;
        tt.ansicht.AufgabeDialog = [&](const AufgabeDialogTexte& d) {
            gesehen = d;
            return AufgabeAntwort{true, true};
        };
        tt.ansicht.Zug = []() { return Anwenderzug{Anwenderzug::Aufgeben, 0}; };
        tt.EinSpiel();
        Tisch& t = tt.t;
        ASSERT_EQ(t.Spiel.Alleinspieler, 2);
        ASSERT_EQ(IstNullspiel(t), f.Null) << t.Spiel.Spielart;
        EXPECT_TRUE(t.Spiel.GegnerAufgabe);
        EXPECT_FALSE(t.Sko436);  // "Diese Abfrage zukünftig übergehen"
        EXPECT_EQ(gesehen.Ueberschrift, "Achtung!");
        EXPECT_TRUE(t.Spiel.Gewonnen);
        if (f.Null) {
            EXPECT_EQ(gesehen.Titel, "Brix-Skat - Spielaufgabe!");
            EXPECT_EQ(gesehen.Frage, "Möchtest Du das Spiel aufgeben?");
            EXPECT_EQ(t.Spieler[2].Stiche, 0);
        } else {
            EXPECT_EQ(gesehen.Titel, "Spielaufgabe gem. §4.3.6 der ISkO");
            EXPECT_EQ(t.Spieler[2].Stiche, 10);
            EXPECT_EQ(t.Spieler[2].Augen, 120);
            EXPECT_TRUE(t.Spiel.Schwarz);
        }
    }
}

TEST(Aufgabe, RestAbgeben_DieGegnerBekommenDenRest) {
    Testtisch tt;
    SchwacherGrandHand(tt);
    Tisch& t = tt.t;
    tt.ansicht.Zug = [&]() {
        Anwenderzug z{Anwenderzug::Karte, 0};
        if (t.Spiel.Stich == 3) return Anwenderzug{Anwenderzug::RestAbgeben, 0};
        const int c = Karte_(t.Spiel.Stich == 1 ? "Kreuz-Bube" : "Pik-Bube");
        for (int p = 1; p <= 10; ++p)
            if (t.Spieler[1].Blatt[p] == c) z.Platz = p;
        return z;
    };
    tt.EinSpiel();
    EXPECT_TRUE(t.Spiel.RestAbgegeben);
    EXPECT_EQ(t.Spiel.StichBeiEnde, 3);
    EXPECT_FALSE(t.Spiel.Gewonnen);
    EXPECT_EQ(t.Spieler[1].Stiche + t.Spieler[2].Stiche + t.Spieler[3].Stiche, 10);
    EXPECT_EQ(t.Spieler[1].Augen + t.Spieler[2].Augen + t.Spieler[3].Augen, 120);
    EXPECT_NE(tt.ablauf.Protokoll().find("-->Alleinsp. schenkt Rest!"), std::string::npos);
}

TEST(Aufgabe, OhneSpielabkuerzungenWirdNichtsAngebotenUndNurGepiept) {
    Testtisch tt;
    tt.t.KeineSpielabkuerzungen = true;
    tt.Verteilung(kStark1, kStark2, kStark3, kStarkSkat);
    tt.ansicht.Reizen = Halten;
    tt.ansicht.SkatFrage = [](const std::string&) { return false; };
    tt.ansicht.Taufe = Kreuz;
    int n = 0;
    tt.ansicht.Zug = [&]() {
        if (n++ == 0) return Anwenderzug{Anwenderzug::Aufgeben, 0};
        return tt.ansicht.ComputerZug();  // danach spielt der Computer für den Anwender
    };
    tt.EinSpiel();
    EXPECT_FALSE(tt.t.Spiel.SpielAufgegeben);
    EXPECT_GE(tt.ansicht.Piepser, 1);
    for (const auto& k : tt.ansicht.Knoepfe) EXPECT_EQ(k.find(":1:1"), std::string::npos) << k;
}

TEST(SkatAendern, ZurueckZumDruecken_DieErstenKartenKommenInsBlatt) {
    Testtisch tt;
    tt.Verteilung(kStark1, kStark2, kStark3, kStarkSkat);
    tt.ansicht.Reizen = Halten;
    tt.ansicht.SkatFrage = [](const std::string&) { return true; };
    int drueck = 0;
    tt.ansicht.Druecken = [&](const DrueckDaten& d) {
        DrueckAntwort a;
        if (drueck++ == 0) {
            a.Karten = {Karte_("Karo-7"), Karte_("Karo-8")};
        } else {
            // Die ersten beiden sind wieder im Blatt (zwölf Karten).
            int gefunden = 0;
            for (int c : d.Karten) gefunden += (c == Karte_("Karo-7") || c == Karte_("Karo-8")) ? 1 : 0;
            EXPECT_EQ(gefunden, 2);
            a.Karten = {Karte_("Herz-10"), Karte_("Karo-8")};
        }
        return a;
    };
    int taufe = 0;
    tt.ansicht.Taufe = [&](const TaufeDaten& d) {
        TaufeAntwort a;
        EXPECT_TRUE(d.SkatAendernMoeglich);
        if (taufe++ == 0) {
            a.SkatAendern = true;
            return a;
        }
        a.Spielart = SpielKreuz;
        return a;
    };
    tt.EinSpiel();
    Tisch& t = tt.t;
    EXPECT_EQ(drueck, 2);
    EXPECT_EQ(taufe, 2);
    EXPECT_EQ(tt.ansicht.Skatfragen, 1);
    EXPECT_EQ(t.Karten[Karte_("Herz-10")].Besitzer, ImSkat);
    EXPECT_EQ(t.Karten[Karte_("Karo-8")].Besitzer, ImSkat);
    EXPECT_EQ(t.Karten[Karte_("Karo-7")].Besitzer, 1);
    EXPECT_EQ(t.Spiel.Spielart, SpielKreuz);
    EXPECT_EQ(t.Spiel.StichBeiEnde, 10);
}

TEST(Automatik, DerComputerSpieltFuerDenAnwender_DasSpielendeSchaltetSieAus) {
    Testtisch tt;
    tt.Verteilung(kStark1, kStark2, kStark3, kStarkSkat);
    tt.ansicht.Reizen = Halten;
    tt.ansicht.SkatFrage = [](const std::string&) { return false; };
    tt.ansicht.Taufe = Kreuz;
    int zuege = 0;
    tt.ansicht.Zug = [&]() {
        ++zuege;
        tt.ablauf.AutomatikUmschalten();
        return Anwenderzug{};
    };
    tt.EinSpiel();
    EXPECT_EQ(zuege, 1);
    EXPECT_TRUE(tt.t.Spielende);
    EXPECT_FALSE(tt.t.Automatik);
    EXPECT_EQ(tt.t.Spieler[1].Stiche + tt.t.Spieler[2].Stiche + tt.t.Spieler[3].Stiche, 10);
}

TEST(Tipp, MarkiertDieKarteDesComputersOhneSieZuSpielen) {
    Testtisch tt;
    tt.Verteilung(kStark1, kStark2, kStark3, kStarkSkat);
    tt.ansicht.Reizen = Halten;
    tt.ansicht.SkatFrage = [](const std::string&) { return false; };
    tt.ansicht.Taufe = Kreuz;
    Tisch& t = tt.t;
    int getippt = -1;
    bool erster = true;
    tt.ansicht.Zug = [&]() {
        if (!erster) return tt.ansicht.ComputerZug();
        erster = false;
        tt.ablauf.TippKlick();
        getippt = 0;
        int platz = 0;
        for (int p = 1; p <= 10; ++p) {
            const int c = t.Spieler[1].Blatt[p];
            if (c >= 1 && t.Karten[c].Tipp) {
                ++getippt;
                platz = p;
            }
        }
        EXPECT_EQ(t.Stiche[1].Naechste, 1);
        EXPECT_FALSE(t.TippModus);
        return Anwenderzug{Anwenderzug::Karte, platz};
    };
    tt.EinSpiel();
    EXPECT_EQ(getippt, 1);
    EXPECT_EQ(t.Spiel.StichBeiEnde, 10);
}

TEST(Einstellungen, AusDemSpeicherGelesen_UngueltigesFaelltAufDieVorgabe_AmEndeGeschrieben) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath("Brix-Skat.ini");
    {
        QSettings s(datei, QSettings::IniFormat);
        s.setValue("Settings/brixAbrNRunden", "500");
        s.setValue("Settings/brixErsterGeber", "7");
        s.setValue("Settings/brixZufallVorhand", "False");
        s.setValue("Settings/brixNichtAufgeben", "kaputt");
        s.setValue("Settings/brixsko436", "0");
        s.sync();
    }
    Testtisch tt;
    QSettings s(datei, QSettings::IniFormat);
    const Einstellungen e = EinstellungenBeimStart(s, tt.t);
    EXPECT_EQ(tt.t.Partie.Runden, 12);
    EXPECT_EQ(tt.t.Partie.ErsterGeber, 1);
    EXPECT_FALSE(tt.t.Partie.ZufallGeber);
    EXPECT_FALSE(tt.t.KeineSpielabkuerzungen);
    EXPECT_FALSE(tt.t.Sko436);
    tt.t.Sprachausgabe = false;
    tt.ansicht.Ergebnis = [](const std::string&, const std::string&) { return Ergebniswahl::Beenden; };
    tt.ablauf.Lauf();
    EXPECT_EQ(tt.t.Spiel.Geber, 1);
    EinstellungenAmEnde(s, e, tt.t);
    QSettings zurueck(datei, QSettings::IniFormat);
    EXPECT_EQ(zurueck.value("Settings/brixAbrNRunden").toString(), "12");
    EXPECT_EQ(zurueck.value("Settings/brixsko436").toString(), "0");
}

}  // namespace
}  // namespace brix::test

namespace brix::test {
namespace {

struct FesteFernsitze : Fernsitze {
    bool SkatAufnehmen(int) override { return false; }
    std::array<int, 2> Gedrueckt(int) override { return {}; }
    TaufeAntwort Ansage(int) override {
        TaufeAntwort a;
        a.Spielart = Grand;
        return a;
    }
};

TEST(Tischverbindung, EntfernterSitzReiztSpieltHandUndGibtAuf) {
    Testtisch tt;
    FesteFernsitze fern;
    tt.k.Fern = &fern;
    tt.t.IstComputer[2] = false;
    tt.t.IstComputer[3] = false;
    tt.Verteilung(kStark1, kStark2, kStark3, kStarkSkat);
    auto geben = tt.ablauf.Geben;
    tt.ablauf.Geben = [geben](Tisch& t) {
        geben(t);
        t.Reiztabelle[1][2] = 1;  // Sitz 2 sagt 18
        t.Reiztabelle[2][3] = 0;  // Sitz 3 passt bei 20
        t.GespielteKarten[1][2] = Karte_("Herz-Bube");
        t.GespielteKarten[1][3] = Karte_("Pik-7");
    };
    tt.ansicht.Reizen = [](const ReizDialogDaten& d) {
        EXPECT_EQ(d.Entscheidung, "Computer1 reizt 18");
        return ReizDialogAntwort{};
    };
    Tisch& t = tt.t;
    tt.ansicht.Zug = [&]() {
        if (t.Spiel.Stich == 1) {
            for (int p = 1; p <= 10; ++p)
                if (t.Spieler[1].Blatt[p] == Karte_("Kreuz-Bube")) return Anwenderzug{Anwenderzug::Karte, p};
        }
        tt.ablauf.FernAufgabe();  // "AUFGABE" vom Alleinspieler
        return Anwenderzug{};
    };
    tt.EinSpiel();
    EXPECT_EQ(t.Spiel.Alleinspieler, 2);
    EXPECT_EQ(t.Spiel.Reizwert, 18);
    EXPECT_TRUE(t.Spiel.Hand);
    EXPECT_EQ(t.Spiel.Spielart, Grand);
    EXPECT_EQ(t.Stiche[1].Gewinner, 1);
    EXPECT_TRUE(t.Spiel.SpielAufgegeben);
    EXPECT_FALSE(t.Spiel.Gewonnen);
    EXPECT_EQ(tt.ablauf.Kopfzeile().rfind("Computer1 hat seinen Grand-Hand durch Spielaufgabe verloren!", 0), 0u)
        << tt.ablauf.Kopfzeile();
    // Grand-Hand ohne zwei: Spiel drei, Hand vier = 96, verloren doppelt.
    EXPECT_EQ(t.Spiel.GebuchterSpielwert, -192);
    bool ueberlegt = false;
    for (const auto& b : tt.ansicht.Blasen) ueberlegt |= b == "2: Überlege...";
    EXPECT_TRUE(ueberlegt);
}

}  // namespace
}  // namespace brix::test
