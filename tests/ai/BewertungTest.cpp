// Handbewertung und Reizentscheidung.
#include <gtest/gtest.h>

#include "ai/Computerspieler.h"
#include "ai/KIIntern.h"
#include "tests/ai/KIFixture.h"

namespace brix {
namespace {

using test::Verteilen;

void Positionen(Tisch& t, int vorhand) {
    int s = vorhand;
    for (int p = 1; p <= 3; ++p) {
        t.Spieler[s].Position = p;
        s = NaechsterSitz(s);
    }
    t.Phase = 1;
}

TEST(NullRisikoTest, GrundtafelUndUeberschreibungen) {
    const NullRisikoTafel& g = NullRisikoGrundtafel();
    // Eine fehlende Farbe (Maske 0) ist ungefährlich.
    EXPECT_EQ(g[0].Marke, 0);
    EXPECT_EQ(g[0].Gefahr, 0);
    EXPECT_EQ(g[0].Risiko, 0.0f);
    struct Zeile {
        int maske, marke, gefahr;
        float risiko;
    };
    for (const Zeile& z : {Zeile{1, 1, 0, 0.0f}, Zeile{2, 0, 1, 1.79f}, Zeile{4, 0, 1, 51.72f},
                           Zeile{6, 0, 2, 11.06f}, Zeile{56, 0, 3, 100.0f}, Zeile{7, 1, 0, 0.0f}}) {
        EXPECT_EQ(g[z.maske].Marke, z.marke) << z.maske;
        EXPECT_EQ(g[z.maske].Gefahr, z.gefahr) << z.maske;
        EXPECT_FLOAT_EQ(g[z.maske].Risiko, z.risiko) << z.maske;
    }
    // Eine lückenlose Folge von unten ist immer sicher, ein blankes As nie.
    EXPECT_EQ(g[15].Risiko, 0.0f);
    EXPECT_GT(g[128].Risiko, 50.0f);

    Tisch t;
    NullRisikoZuruecksetzen(t);
    EXPECT_EQ(t.NullRisiko[2].Gefahr, 0);
    EXPECT_EQ(t.NullRisiko[4].Risiko, 50.0f);
    EXPECT_EQ(t.NullRisiko[6].Gefahr, 1);
    EXPECT_EQ(t.NullRisiko[6].Risiko, 10.0f);
    EXPECT_EQ(t.NullRisiko[135].Risiko, 4.5f);
    EXPECT_EQ(t.NullRisiko[192].Risiko, 100.0f);
}

TEST(NullRisikoTest, MarkenGeltenNurFuerEineBewertung) {
    Tisch t;
    // Vorhand ohne sichere Farbe, aber mit 7-9 in Kreuz: Marke 3 während der Bewertung.
    Verteilen(t, {"Kreuz-7", "Kreuz-9", "Pik-Dame", "Pik-König", "Herz-As", "Herz-König", "Karo-10",
                  "Karo-Bube", "Karo-Dame", "Pik-As"},
              {"Kreuz-8", "Kreuz-10", "Kreuz-Bube", "Kreuz-Dame", "Kreuz-König", "Kreuz-As", "Pik-7", "Pik-8",
               "Pik-9", "Pik-10"},
              {"Pik-Bube", "Herz-7", "Herz-8", "Herz-9", "Herz-10", "Herz-Bube", "Herz-Dame", "Karo-7", "Karo-8",
               "Karo-9"},
              {"Karo-König", "Karo-As"});
    Positionen(t, 1);
    BlaetterBewerten(t);
    for (int m = 0; m <= 255; ++m) EXPECT_LT(t.NullRisiko[m].Marke, 2) << m;
    // Zweimal bewertet: dasselbe Ergebnis.
    const auto grenze = t.Spieler[1].Reizgrenze;
    const auto chance = t.Spieler[1].Gewinnchance;
    BlaetterBewerten(t);
    EXPECT_EQ(t.Spieler[1].Reizgrenze, grenze);
    for (int g = 1; g <= 11; ++g) EXPECT_EQ(t.Spieler[1].Gewinnchance[g], chance[g]);
}

TEST(SeitenVerliererTest, Tafel) {
    struct Fall {
        int maske, anzahl, verlierer;
    };
    for (const Fall& f : {Fall{7, 3, 3},       // 7-8-9
                          Fall{15, 4, 3},      // 7-8-9-Dame
                          Fall{96, 2, 0},      // As-Zehn
                          Fall{32, 1, 1},      // Zehn blank
                          Fall{64, 1, 0},      // As blank
                          Fall{88, 3, 1},      // As-König-Dame
                          Fall{56, 3, 1},      // Zehn-König-Dame
                          Fall{112, 3, 0},     // As-Zehn-König
                          Fall{0, 0, 0}}) {
        EXPECT_EQ(SeitenVerlierer(f.maske, f.anzahl), f.verlierer) << f.maske;
    }
}

TEST(BewertungTest, GrandOuvertMitAllenBubenUndStehendenFarben) {
    Tisch t;
    Verteilen(t, {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König",
                  "Pik-As", "Pik-10", "Pik-König"},
              {"Kreuz-7", "Kreuz-8", "Kreuz-9", "Kreuz-Dame", "Pik-7", "Pik-8", "Herz-7", "Herz-8", "Herz-9",
               "Herz-10"},
              {"Pik-9", "Pik-Dame", "Herz-Dame", "Herz-König", "Herz-As", "Karo-7", "Karo-8", "Karo-9", "Karo-10",
               "Karo-Dame"},
              {"Karo-König", "Karo-As"});
    Positionen(t, 1);
    BlaetterBewerten(t);
    const SpielerDaten& s = t.Spieler[1];
    EXPECT_EQ(s.Gewinnchance[GrandOuvert], 100.0f);
    // (|M| + 7) x 24, ohne Aufschläge für die Ansageflaggen.
    EXPECT_EQ(s.Spielwert[GrandOuvert], 264);
    EXPECT_EQ(s.Reizgrenze, 264);
    EXPECT_EQ(s.Reizansage, "Grand ouvert ausreizen!");
    EXPECT_TRUE(t.Spiel.OuvertAnsagen[AnsageIndex(GrandOuvert, 1)]);
}

TEST(BewertungTest, NullOuvertHandOhneGefahrUndOhneAufschlag) {
    Tisch t;
    Verteilen(t, {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10", "Pik-As",
                  "Pik-10", "Herz-As", "Karo-As"},
              {"Kreuz-7", "Kreuz-8", "Kreuz-9", "Pik-7", "Pik-8", "Pik-9", "Herz-7", "Herz-8", "Karo-7", "Karo-8"},
              {"Kreuz-Dame", "Kreuz-König", "Pik-Dame", "Pik-König", "Herz-9", "Herz-10", "Herz-Dame",
               "Herz-König", "Karo-9", "Karo-10"},
              {"Karo-Dame", "Karo-König"});
    Positionen(t, 1);
    BlaetterBewerten(t);
    const SpielerDaten& s = t.Spieler[2];
    EXPECT_EQ(s.Gewinnchance[NullOuvertHand], 100.0f);
    EXPECT_TRUE(t.Spiel.HandMoeglich[AnsageIndex(NullOuvertHand, 2)]);
    EXPECT_EQ(s.Spielwert[NullOuvertHand], 59);
    EXPECT_EQ(s.Reizgrenze, 59);
}

TEST(BewertungTest, VorsichtigerSitzReiztMitSechsTruempfenKeinFarbspiel) {
    for (bool mutig : {true, false}) {
        Tisch t;
        Verteilen(t, {"Kreuz-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-Dame", "Pik-10", "Pik-König",
                      "Pik-Dame", "Karo-10", "Karo-König"},
                  {"Pik-Bube", "Herz-As", "Herz-10", "Herz-9", "Herz-8", "Herz-7", "Pik-As", "Pik-7", "Karo-As",
                   "Karo-7"},
                  {"Herz-Bube", "Karo-Bube", "Kreuz-9", "Kreuz-8", "Kreuz-7", "Pik-9", "Pik-8", "Herz-König",
                   "Herz-Dame", "Karo-Dame"},
                  {"Karo-9", "Karo-8"});
        Positionen(t, 1);
        t.Spieler[2].Mutig = mutig;
        BlaetterBewerten(t);
        if (mutig) {
            EXPECT_EQ(t.Spiel.Wunschspiel[2], SpielHerz);
            EXPECT_EQ(t.Spieler[2].Reizgrenze, 20);
        } else {
            EXPECT_NE(t.Spiel.Wunschspiel[2], SpielHerz);
            EXPECT_LT(t.Spieler[2].Reizgrenze, 20);
            // Am Netztisch gilt für alle Programme derselbe (mutige) Stil.
            t.Rolle = 2;
            BlaetterBewerten(t);
            EXPECT_EQ(t.Spiel.Wunschspiel[2], SpielHerz);
        }
    }
}

// Ohne zwei oder mehr: dreifacher Grundwert, gleich wie viele fehlen; dazu
// ein Grundwert je gesetzter Ansageflagge.
TEST(BewertungTest, OhneZweiOderMehrDreifacherGrundwert) {
    struct Fall {
        bool hand, nichtDoppelt;
        int wert;
    };
    // Ohne 3 wäre (3 + 1) x 11 = 44. Ohne Hand, oder wenn verlorene
    // Handspiele doppelt zählen: 3 x 11 = 33, dazu 11 für die Handflagge.
    for (const Fall& f : {Fall{false, false, 33}, Fall{true, false, 44}, Fall{true, true, 55}}) {
        Tisch t;
        test::Verteilen(t, {"Karo-Bube", "Pik-As", "Pik-10", "Pik-König", "Pik-Dame", "Pik-9", "Pik-8", "Herz-As",
                            "Herz-10", "Karo-As"},
                        {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Pik-7", "Herz-7", "Herz-8", "Herz-9", "Karo-7",
                         "Karo-8", "Karo-9"},
                        {"Kreuz-7", "Kreuz-8", "Kreuz-9", "Kreuz-10", "Kreuz-Dame", "Kreuz-König", "Kreuz-As",
                         "Herz-Dame", "Herz-König", "Karo-10"},
                        {"Karo-Dame", "Karo-König"});
        Positionen(t, 2);
        t.HandVerlorenDoppelt = !f.nichtDoppelt;
        t.Spieler[1].Gewinnchance[SpielPik] = 100.0f;
        t.Spiel.HandMoeglich[AnsageIndex(SpielPik, 1)] = f.hand;
        SpielwerteBerechnen(t, false, 1);
        EXPECT_EQ(t.Spieler[1].Spielwert[SpielPik], f.wert) << f.hand << f.nichtDoppelt;
        // Am Netztisch werden verlorene Handspiele immer verdoppelt.
        t.Rolle = 1;
        SpielwerteBerechnen(t, false, 1);
        EXPECT_EQ(t.Spieler[1].Spielwert[SpielPik], f.hand ? 44 : 33);
    }
}

TEST(ReizwertHaltenTest, Grenze18UndAufzeichnung) {
    Tisch t;
    t.Spieler[2].Reizgrenze = 18;
    t.Spieler[2].Nur18 = true;
    // Solange ein anderer noch reizt, passt der Sitz bei 18.
    EXPECT_FALSE(ReizwertHalten(t, 2, 18));
    // Die Entscheidung allein trägt kein Passen ein; das tut das Reizen.
    EXPECT_EQ(t.Spieler[2].GepasstBei, 0);
    t.Spieler[1].GepasstBei = 18;
    t.Spieler[3].GepasstBei = 17;
    EXPECT_TRUE(ReizwertHalten(t, 2, 18));

    Tisch u;
    u.Spieler[3].Reizgrenze = 48;
    EXPECT_TRUE(ReizwertHalten(u, 3, 48));
    EXPECT_FALSE(ReizwertHalten(u, 3, 50));
    // Nachgespielt: die aufgezeichnete Grenze gilt, 17 = sofort gepasst.
    u.Spieler[3].AufgezeichneteReizgrenze = 17;
    EXPECT_FALSE(ReizwertHalten(u, 3, 18));
}

// Dieselben Blätter auf vertauschten Computersitzen (mit ihren Positionen):
// dieselbe Bewertung. So rechnen Programme mit verschiedener Sitzzählung am
// Netztisch gleich.
TEST(BewertungTest, VertauschteComputersitzeGleicheBewertung) {
    for (std::uint32_t samen = 1; samen <= 60; ++samen) {
        Tisch a, b;
        test::ZufallGeben(a, samen, 1);
        test::ZufallGeben(b, samen, 1);
        for (int k = 1; k <= 32; ++k) {
            int& x = b.Karten[k].Besitzer;
            if (x == 2) x = 3;
            else if (x == 3) x = 2;
        }
        KartenFuerSpielart(b, Grand);
        for (int s = 1; s <= 3; ++s) BlattAufbauen(b, s, Grand, false, false);
        std::swap(b.Spieler[2].Position, b.Spieler[3].Position);
        BlaetterBewerten(a);
        BlaetterBewerten(b);
        for (auto [sa, sb] : {std::pair{2, 3}, std::pair{3, 2}}) {
            EXPECT_EQ(a.Spieler[sa].Reizgrenze, b.Spieler[sb].Reizgrenze) << samen;
            EXPECT_EQ(a.Spieler[sa].Nur18, b.Spieler[sb].Nur18) << samen;
            EXPECT_EQ(a.Spiel.Wunschspiel[sa], b.Spiel.Wunschspiel[sb]) << samen;
            for (int g = 1; g <= 11; ++g) EXPECT_EQ(a.Spieler[sa].Gewinnchance[g], b.Spieler[sb].Gewinnchance[g]);
        }
    }
}

TEST(BewertungTest, RegelspurNenntDieEntscheidung) {
    Tisch t;
    KISpur spur;
    t.Spur = &spur;
    t.Spieler[2].Reizgrenze = 30;
    ReizwertHalten(t, 2, 30);
    ASSERT_FALSE(spur.empty());
    EXPECT_EQ(spur.back(), "2: ReizwertHalten: halten");
}

}  // namespace
}  // namespace brix
