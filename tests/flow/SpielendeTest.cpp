// Auswertung und Texte des Spielendes an gebauten Tischständen; der Klick auf
// eine Karte (Bedienpflicht, nicht am Zug).
#include <gtest/gtest.h>

#include "core/Spielwert.h"
#include "core/Stichregeln.h"
#include "tests/flow/Testtisch.h"

namespace brix::test {
namespace {

// Sitz 1 spielt; die Karten liegen wie beim Geben, das Rangschema der Spielart gilt.
void Aufbauen(Tisch& t, int spielart, const Namen& s1, const Namen& s2, const Namen& s3,
              const Namen& skat) {
    std::array<std::array<int, 10>, 3> b{};
    const Namen* h[3] = {&s1, &s2, &s3};
    for (int s = 0; s < 3; ++s)
        for (std::size_t i = 0; i < 10; ++i) b[static_cast<std::size_t>(s)][i] = Karte_((*h[s])[i]);
    KartenZuteilen(t, b, {Karte_(skat[0]), Karte_(skat[1])});
    t.Spiel.Spielart = spielart;
    t.Spiel.Alleinspieler = 1;
    t.Spiel.Reizwert = 18;
    t.Spiel.Stich = 10;
    KartenFuerSpielart(t, spielart);
    for (int s = 1; s <= 3; ++s) BlattAufbauen(t, s, spielart, false, false);
    SkatOrdnen(t);
}

const Namen kS1 = {"Kreuz-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-Dame", "Kreuz-9",
                   "Herz-As", "Herz-10", "Pik-As", "Pik-10"};
const Namen kS2 = {"Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-8", "Kreuz-7", "Herz-König",
                   "Herz-Dame", "Herz-9", "Herz-8", "Herz-7"};
const Namen kS3 = {"Pik-König", "Pik-Dame", "Pik-9", "Pik-8", "Pik-7", "Karo-As", "Karo-10",
                   "Karo-König", "Karo-Dame", "Karo-9"};
const Namen kSkat = {"Karo-7", "Karo-8"};  // 0 Augen

struct Fall {
    const char* name;
    int spielart;
    bool hand, schneiderAngesagt;
    int augen1, stiche1, augen2, stiche2, augen3, stiche3;  // ohne den Skat
    bool gewonnen, schneider, schwarz;
    int wert;
};

class Auswertung : public ::testing::TestWithParam<Fall> {};

TEST_P(Auswertung, GewinnSchneiderSchwarzUndWert) {
    const Fall& f = GetParam();
    Testtisch tt;
    Tisch& t = tt.t;
    Aufbauen(t, f.spielart, kS1, kS2, kS3, kSkat);
    t.Spiel.Hand = f.hand;
    t.Spiel.SchneiderAngesagt = f.schneiderAngesagt;
    t.Spieler[1].Augen = f.augen1;
    t.Spieler[1].Stiche = f.stiche1;
    t.Spieler[2].Augen = f.augen2;
    t.Spieler[2].Stiche = f.stiche2;
    t.Spieler[3].Augen = f.augen3;
    t.Spieler[3].Stiche = f.stiche3;
    EXPECT_EQ(tt.ablauf.Auswerten(), f.gewonnen) << f.name;
    EXPECT_EQ(t.Spiel.Schneider, f.schneider) << f.name;
    EXPECT_EQ(t.Spiel.Schwarz, f.schwarz) << f.name;
    EXPECT_EQ(GebuchterWert(t), f.wert) << f.name;
}

INSTANTIATE_TEST_SUITE_P(
    Grenzfaelle, Auswertung,
    ::testing::Values(
        // 60 zu 60: verloren, der Alleinspieler braucht 61. Kreuz mit 1, Spiel 2 = 24, doppelt.
        Fall{"sechzig", SpielKreuz, false, false, 60, 5, 30, 3, 30, 2, false, false, false, -48},
        Fall{"einundsechzig", SpielKreuz, false, false, 61, 5, 30, 3, 29, 2, true, false, false, 24},
        // 30 Augen in einem verlorenen Kreuz: Schneider zählt mit (3 x 12, doppelt).
        Fall{"selbst_schneider", SpielKreuz, false, false, 30, 3, 50, 4, 40, 3, false, true, false, -72},
        // Schneider angesagt, Gegner genau 31: verloren mit Schneider und angesagt
        // (mit 1, Spiel 2, Hand 3, Schneider 4, angesagt 5 = 60, doppelt).
        Fall{"schneider_angesagt_31", SpielKreuz, true, true, 89, 8, 31, 2, 0, 0, false, true, false, -120},
        Fall{"schneider_angesagt_30", SpielKreuz, true, true, 90, 8, 30, 2, 0, 0, true, true, false, 60},
        Fall{"schwarz_gewonnen", SpielKreuz, false, false, 120, 10, 0, 0, 0, 0, true, true, true, 48},
        Fall{"null_gewonnen", Null, false, false, 0, 0, 60, 5, 60, 5, true, true, true, 23},
        Fall{"null_verloren", Null, false, false, 10, 1, 60, 5, 50, 4, false, true, false, -46}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

TEST(Spielende, NullspielerGibtImErstenStichAuf_VerliertDoppelt) {
    Testtisch tt;
    Tisch& t = tt.t;
    Aufbauen(t, Null, kS1, kS2, kS3, kSkat);
    t.Spiel.Stich = 1;
    t.Spiel.SpielAufgegeben = true;
    EXPECT_FALSE(tt.ablauf.Auswerten());
    EXPECT_EQ(GebuchterWert(t), -46);
    EXPECT_EQ(tt.ablauf.KopfzeileBilden(), "Du hast Dein Null durch Spielaufgabe verloren!");
}

TEST(Spielende, GegnerGebenImHerzZuStich4Auf_AllesUebrigeGehoertDemAlleinspieler) {
    Testtisch tt;
    Tisch& t = tt.t;
    Aufbauen(t, SpielHerz, kS1, kS2, kS3, kSkat);
    // Drei Stiche sind gespielt: Kreuz-As, Kreuz-8, Pik-7 / Kreuz-10, Kreuz-7, Pik-8 /
    // Pik-As, Herz-7 (Trumpf), Pik-9.
    const Namen gespielt = {"Kreuz-As", "Kreuz-8", "Pik-7", "Kreuz-10", "Kreuz-7", "Pik-8",
                            "Pik-As", "Herz-7", "Pik-9"};
    for (const auto& n : gespielt) t.Karten[Karte_(n)].Zustand = ZustandAbgelegt;
    t.Spieler[1].Augen = 21;
    t.Spieler[1].Stiche = 2;
    t.Spieler[2].Augen = 11;
    t.Spieler[2].Stiche = 1;
    t.Spiel.Stich = 4;
    t.Spiel.SpielAufgegeben = true;
    t.Spiel.GegnerAufgabe = true;
    EXPECT_TRUE(tt.ablauf.Auswerten());
    EXPECT_EQ(t.Spieler[1].Stiche, 2 + 7);
    // 21 + die 88 ungespielten Augen; 11 bleiben bei den Gegnern.
    EXPECT_EQ(t.Spieler[1].Augen, 109);
}

TEST(Spielende, RestDenGegnern_ErsterGegnerBekommtDenRest) {
    Testtisch tt;
    Tisch& t = tt.t;
    Aufbauen(t, Grand, kS1, kS2, kS3, kSkat);
    t.Spiel.Alleinspieler = 2;
    t.Spieler[2].Augen = 40;
    t.Spieler[2].Stiche = 4;
    t.Spieler[3].Augen = 20;
    t.Spieler[3].Stiche = 2;
    tt.ablauf.RestDenGegnern();
    EXPECT_EQ(t.Spieler[1].Augen, 120 - 20 - 40);
    EXPECT_EQ(t.Spieler[1].Stiche, 4);
}

TEST(Spielende, Kopfzeilen) {
    Testtisch tt;
    Tisch& t = tt.t;
    Aufbauen(t, Grand, kS1, kS2, kS3, kSkat);
    t.Spiel.Hand = true;
    t.Spiel.Gewonnen = true;
    EXPECT_EQ(tt.ablauf.KopfzeileBilden(), "Du hast Deinen Grand-Hand gewonnen!");
    t.Spiel.Spielart = SpielHerz;
    t.Spiel.Alleinspieler = 3;
    t.Spieler[3].Maennlich = false;
    t.Spiel.Hand = false;
    t.Spiel.Gewonnen = false;
    t.Spiel.SpielAufgegeben = true;
    EXPECT_EQ(tt.ablauf.KopfzeileBilden(), "Computer2 hat ihr Herz durch Spielaufgabe verloren!");
    t.Spiel.Spielart = SpielPik;
    t.Spiel.SpielAufgegeben = false;
    t.Spiel.Hand = true;
    t.Spiel.Ouvert = true;
    t.Spieler[3].Maennlich = true;
    EXPECT_EQ(tt.ablauf.KopfzeileBilden(), "Computer2 hat sein Pik offen verloren!");
}

TEST(Spielende, AufschluesselungUeberreiztUndVerloren) {
    Testtisch tt;
    Tisch& t = tt.t;
    Aufbauen(t, SpielKreuz, kS1, kS2, kS3, kSkat);
    t.Spiel.Reizwert = 30;
    t.Spieler[1].Augen = 70;
    t.Spieler[1].Stiche = 6;
    t.Spieler[2].Augen = 50;
    t.Spieler[2].Stiche = 4;
    EXPECT_FALSE(tt.ablauf.Auswerten());
    ASSERT_TRUE(t.Spiel.Ueberreizt);
    const int v = GebuchterWert(t);
    EXPECT_EQ(v, -72);
    std::string liste;
    EXPECT_EQ(tt.ablauf.AufschluesselungBilden(v, &liste), "Kreuz mit einem,\nüberreizt = -72");
    EXPECT_EQ(liste, "Kreuz mit einem, überreizt = -72");

    Testtisch t2;
    Aufbauen(t2.t, SpielKreuz, kS1, kS2, kS3, kSkat);
    t2.t.Spieler[1].Augen = 50;
    t2.t.Spieler[1].Stiche = 4;
    t2.t.Spieler[2].Augen = 70;
    t2.t.Spieler[2].Stiche = 6;
    EXPECT_FALSE(t2.ablauf.Auswerten());
    EXPECT_EQ(t2.ablauf.AufschluesselungBilden(GebuchterWert(t2.t)),
              "Kreuz mit einem,\nSpiel zwei,\nverloren 4 mal 12");
}

TEST(Kartenklick, NichtAmZugPiept_FehlbedienenWirdErklaert_DannGiltDieRichtigeKarte) {
    Testtisch tt;
    Tisch& t = tt.t;
    t.Geraeusche = false;
    t.Anfaengermodus = true;
    Aufbauen(t, Grand, {"Karo-7", "Herz-7", "Herz-8", "Herz-9", "Pik-7", "Pik-8", "Pik-9", "Kreuz-7",
                        "Kreuz-8", "Kreuz-9"},
             {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10",
              "Kreuz-König", "Kreuz-Dame", "Karo-As", "Pik-10"},
             {"Pik-König", "Pik-Dame", "Pik-As", "Herz-As", "Herz-10", "Herz-König", "Herz-Dame",
              "Karo-10", "Karo-König", "Karo-Dame"},
             {"Karo-8", "Karo-9"});
    t.Spiel.Alleinspieler = 2;
    t.Phase = 4;
    KartenspielVorbereiten(t, 2);
    ASSERT_EQ(KarteAusspielen(t, 2, Karte_("Karo-As")), Stichstand::Offen);
    ASSERT_EQ(t.AmSpiel, 3);
    tt.ablauf.KarteKlick(1);
    EXPECT_EQ(tt.ansicht.Piepser, 1);
    KarteAusspielen(t, 3, Karte_("Karo-10"));
    ASSERT_EQ(t.AmSpiel, 1);
    int herz = 0, karo = 0;
    for (int p = 1; p <= 10; ++p) {
        if (t.Spieler[1].Blatt[p] == Karte_("Herz-7")) herz = p;
        if (t.Spieler[1].Blatt[p] == Karte_("Karo-7")) karo = p;
    }
    tt.ansicht.Ergebnis = [](const std::string&, const std::string&) { return Ergebniswahl::Beenden; };
    tt.ablauf.KarteKlick(herz);
    ASSERT_EQ(tt.ansicht.Meldungen.size(), 1u);
    EXPECT_EQ(tt.ansicht.Meldungen[0], "Fehlbedient!\nBeim Skatspiel herrscht Bedienzwang!");
    EXPECT_EQ(t.Stiche[1].Naechste, 3);
    EXPECT_EQ(t.Karten[Karte_("Herz-7")].Zustand, ZustandHand);
    tt.ablauf.KarteKlick(karo);
    EXPECT_EQ(t.Karten[Karte_("Karo-7")].Zustand, ZustandAbgelegt);
    EXPECT_EQ(t.Stiche[1].Gewinner, 2);
}

// Eine Karte, die nicht bedient, zeigt neben Ton oder Meldung in der
// Statuszeile, was bedient werden muss; die richtige Karte stellt die
// Spielbeschreibung wieder her.
TEST(Kartenklick, FehlbedienenNenntDieFarbeInDerStatuszeile) {
    struct Fall {
        const char* ausgespielt;
        const char* falsch;
        const char* richtig;
        bool ton;
        const char* hinweis;
    };
    const Fall faelle[] = {
        {"Karo-As", "Herz-7", "Karo-7", false, "1: Du musst Karo bedienen!"},
        {"Herz-As", "Karo-7", "Herz-7", true, "1: Du musst Herz bedienen!"},
        {"Kreuz-Bube", "Herz-7", "Karo-Bube", false, "1: Du musst Trumpf bedienen!"},
    };
    for (const Fall& f : faelle) {
        Testtisch tt;
        Tisch& t = tt.t;
        t.Geraeusche = f.ton;
        t.TonAn = true;
        t.Anfaengermodus = true;
        Aufbauen(t, Grand, {"Karo-7", "Herz-7", "Herz-8", "Herz-9", "Pik-7", "Pik-8", "Pik-9", "Karo-Bube",
                            "Kreuz-8", "Kreuz-9"},
                 {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Kreuz-7", "Kreuz-As", "Kreuz-10",
                  "Kreuz-König", "Kreuz-Dame", "Karo-As", "Pik-10"},
                 {"Pik-König", "Pik-Dame", "Pik-As", "Herz-As", "Herz-10", "Herz-König", "Herz-Dame",
                  "Karo-10", "Karo-König", "Karo-Dame"},
                 {"Karo-8", "Karo-9"});
        t.Spiel.Alleinspieler = 2;
        t.Phase = 4;
        const int ausspieler = t.Karten[Karte_(f.ausgespielt)].Besitzer;
        KartenspielVorbereiten(t, ausspieler);
        ASSERT_EQ(KarteAusspielen(t, ausspieler, Karte_(f.ausgespielt)), Stichstand::Offen);
        if (t.AmSpiel != 1) {
            const int zweiter = t.AmSpiel;
            for (int p = 1; p <= 10 && t.AmSpiel == zweiter; ++p) {
                const int c = t.Spieler[zweiter].Blatt[p];
                if (t.Karten[c].Zustand == ZustandHand && KarteErlaubt(t, zweiter, c)) KarteAusspielen(t, zweiter, c);
            }
        }
        ASSERT_EQ(t.AmSpiel, 1) << f.ausgespielt;
        tt.ansicht.Status.clear();
        tt.ansicht.Ergebnis = [](const std::string&, const std::string&) { return Ergebniswahl::Beenden; };
        auto platz = [&t](const char* name) {
            for (int p = 1; p <= 10; ++p)
                if (t.Spieler[1].Blatt[p] == Karte_(name)) return p;
            return 0;
        };
        tt.ablauf.KarteKlick(platz(f.falsch));
        ASSERT_EQ(tt.ansicht.Status.size(), 1u) << f.ausgespielt;
        EXPECT_EQ(tt.ansicht.Status[0], f.hinweis);
        EXPECT_EQ(t.Karten[Karte_(f.falsch)].Zustand, ZustandHand);
        tt.ablauf.KarteKlick(platz(f.richtig));
        EXPECT_EQ(t.Karten[Karte_(f.richtig)].Zustand, ZustandAbgelegt);
        ASSERT_GE(tt.ansicht.Status.size(), 2u);
        EXPECT_EQ(tt.ansicht.Status[1].rfind("1: ", 0), 0u);
        EXPECT_EQ(tt.ansicht.Status[1].find("bedienen"), std::string::npos) << tt.ansicht.Status[1];
    }
}

}  // namespace
}  // namespace brix::test
