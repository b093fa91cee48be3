// Skat aufnehmen, drücken, Spielwahl und Ansage des Computer-Alleinspielers.
#include <gtest/gtest.h>

#include "ai/Computerspieler.h"
#include "ai/KIIntern.h"
#include "core/Spielwert.h"
#include "tests/ai/KIFixture.h"

namespace brix {
namespace {

// Counts the cards with card indices 1 to 32 that have the given owner and state. After pressing,
// for example, the soloist's ZustandHand count must be 10 and the skat's ZustandSkat count must be
// 2.
int KartenMit(const Tisch& t, int besitzer, int zustand) {
    int n = 0;
    for (int k = 1; k <= 32; ++k)
        if (t.Karten[k].Besitzer == besitzer && t.Karten[k].Zustand == zustand) ++n;
    return n;
}

// Über viele Zufallsblätter: nach dem Drücken hält der Alleinspieler zehn
// Karten und der Skat zwei (Zustand 4); nach dem Aufnehmen wird kein Spiel
// angesagt, das es nur aus der Hand gibt, und keine Ansage gemacht.
TEST(SkatwahlTest, DrueckenUndAnsageUeberVieleBlaetter) {
    int aufgenommen = 0, nullspiele = 0, hand = 0;
    // Each seed fixes the whole setup. The dealer argument is 1 + samen % 3, and the soloist seat
    // is 1 + samen / 3 % 3. For seed 4 that gives dealer argument 2 and seat 2, so over 400 seeds
    // every seat plays under every dealer argument.
    for (std::uint32_t samen = 1; samen <= 400; ++samen) {
        Tisch t;
        test::ZufallGeben(t, samen, 1 + static_cast<int>(samen % 3));
        BlaetterBewerten(t);
        const int sitz = 1 + static_cast<int>(samen / 3 % 3);
        t.IstComputer[sitz] = true;
        t.Spiel.Alleinspieler = sitz;
        // Gebote: oft niedrig (Null möglich), manchmal die eigene Grenze.
        const int grenze = t.Spieler[sitz].Reizgrenze;
        // Odd seeds bid 18. Even seeds bid the seat's own limit clamped to the range 18 to 60: a
        // limit of 10 becomes 18 and a limit of 72 becomes 60. The low bids leave room for a Null
        // game.
        t.Spiel.Reizwert = samen % 2 ? 18 : std::max(18, std::min(grenze, 60));
        t.Phase = 2;
        const bool auf = SkatAufnehmen(t, sitz);
        // The hand flag follows the pickup decision before pressing and announcing. Both branches
        // below check that the announcement's Hand agrees with it.
        t.Spiel.Hand = !auf;
        if (auf) {
            ++aufgenommen;
            Druecken(t, sitz);
            ASSERT_EQ(KartenMit(t, sitz, ZustandHand), 10) << samen;
            ASSERT_EQ(KartenMit(t, ImSkat, ZustandSkat), 2) << samen;
            // Both skat slots must name real cards; 0 would mean an empty place.
            ASSERT_NE(t.Skat[1], 0);
            ASSERT_NE(t.Skat[2], 0);
            EXPECT_EQ(t.Karten[t.Skat[1]].Besitzer, ImSkat);
            EXPECT_EQ(t.Karten[t.Skat[2]].Besitzer, ImSkat);
            // Blatt has 12 slots, room for ten cards plus the two picked up. After pressing,
            // exactly ten of them must be non-zero.
            int imBlatt = 0;
            for (int p = 1; p <= 12; ++p)
                if (t.Spieler[sitz].Blatt[p] != 0) ++imBlatt;
            EXPECT_EQ(imBlatt, 10);
            t.Phase = 3;
            const Ansage a = AnsageErmitteln(t, sitz);
            EXPECT_NE(a.Spielart, NullHand) << samen;
            EXPECT_NE(a.Spielart, NullOuvertHand) << samen;
            EXPECT_NE(a.Spielart, GrandOuvert) << samen;
            EXPECT_FALSE(a.Hand);
            EXPECT_FALSE(a.SchneiderAngesagt);
            if (IstNullart(a.Spielart)) ++nullspiele;
        } else {
            ++hand;
            const Ansage a = AnsageErmitteln(t, sitz);
            EXPECT_TRUE(a.Hand);
            EXPECT_GE(a.Spielart, 1);
            EXPECT_LE(a.Spielart, 10);
        }
    }
    // More than 100 pickups out of 400 and at least one Null game show that the random deals reach
    // both the pickup path and the Null path.
    EXPECT_GT(aufgenommen, 100);
    EXPECT_GT(nullspiele, 0);
}

// Null ohne Gefahr: es gibt keine Karte, die für Null gedrückt werden müsste;
// das Paar kommt aus den Karten für Null ouvert, nie ein leerer Platz.
TEST(SkatwahlTest, NullOhneGefahrDruecktTrotzdemZweiKarten) {
    Tisch t;
    test::Verteilen(t, {"Kreuz-7", "Kreuz-8", "Kreuz-9", "Pik-7", "Pik-8", "Pik-9", "Herz-7", "Herz-8", "Herz-9",
                        "Karo-7"},
                    {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10", "Pik-As", "Pik-10",
                     "Herz-As", "Karo-As"},
                    {"Kreuz-Dame", "Kreuz-König", "Pik-Dame", "Pik-König", "Herz-Dame", "Herz-König", "Herz-10",
                     "Karo-10", "Karo-König", "Karo-Dame"},
                    {"Karo-8", "Karo-9"});
    t.Spieler[1].Position = 2;
    t.Spieler[2].Position = 3;
    t.Spieler[3].Position = 1;
    t.Phase = 1;
    BlaetterBewerten(t);
    t.Spiel.Alleinspieler = 1;
    t.Spiel.Reizwert = 18;
    t.Phase = 2;
    // SkatSuchen fills Ablagekarten per game. For Null the test reads the pair from indices Null
    // and Null + 10, and both must be distinct, non-zero cards even though this hand has nothing
    // dangerous to press.
    SkatSuchen(t, 1);
    const SpielerDaten& sp = t.Spieler[1];
    EXPECT_NE(sp.Ablagekarten[Null], 0);
    EXPECT_NE(sp.Ablagekarten[Null + 10], 0);
    EXPECT_NE(sp.Ablagekarten[Null], sp.Ablagekarten[Null + 10]);
    t.Spiel.Hand = false;
    Druecken(t, 1);
    EXPECT_EQ(KartenMit(t, 1, ZustandHand), 10);
    EXPECT_EQ(KartenMit(t, ImSkat, ZustandSkat), 2);
    const int art = AnsageErmitteln(t, 1).Spielart;
    // With only low cards either plain Null or Null ouvert is accepted, since both fit this hand.
    EXPECT_TRUE(art == Null || art == NullOuvert) << art;
}

TEST(SkatwahlTest, UeberHundertachtundsechzigImmerHand) {
    Tisch t;
    test::ZufallGeben(t, 7);
    BlaetterBewerten(t);
    t.Spiel.Alleinspieler = 2;
    // A bid of 192 is above 168, so the skat must stay untouched whatever the random hand holds.
    t.Spiel.Reizwert = 192;
    EXPECT_FALSE(SkatAufnehmen(t, 2));
}

// Ein Farbspiel, das die Stufentafel als Hand markiert (ohne Handpflicht),
// wird doch mit dem Skat gespielt, wenn sein Wert ohne Skat das Gebot erreicht.
TEST(SkatwahlTest, HandmarkiertesFarbspielNimmtAufWennDerWertReicht) {
    // The same hand is run against two bids, so the test covers both outcomes of the value check:
    // 18 lies below the game value of 30 and 33 lies above it.
    for (int gebot : {18, 33}) {
        Tisch t;
        test::Verteilen(t, {"Kreuz-Bube", "Pik-Bube", "Herz-As", "Herz-10", "Herz-König", "Herz-Dame", "Herz-9",
                            "Pik-As", "Kreuz-7", "Karo-7"},
                        {"Herz-Bube", "Karo-Bube", "Herz-8", "Herz-7", "Pik-10", "Pik-König", "Pik-Dame", "Pik-9",
                         "Kreuz-As", "Kreuz-10"},
                        {"Pik-8", "Pik-7", "Kreuz-König", "Kreuz-Dame", "Kreuz-9", "Kreuz-8", "Karo-As", "Karo-10",
                         "Karo-König", "Karo-Dame"},
                        {"Karo-9", "Karo-8"});
        t.Spieler[1].Position = 1;
        t.Spieler[2].Position = 2;
        t.Spieler[3].Position = 3;
        t.Phase = 1;
        BlaetterBewerten(t);
        // These preconditions pin the hand: the table marks Herz with jacks as playable from hand,
        // but not as a hand obligation.
        ASSERT_TRUE(t.Spiel.HandMoeglich[AnsageIndex(SpielHerz, 1)]);
        ASSERT_FALSE(t.Spiel.HandPflicht[(SpielHerz - 1) * 3 + 1]);
        t.Spiel.Alleinspieler = 1;
        t.Spiel.Reizwert = gebot;
        t.Phase = 2;
        // Mit zweien, Spiel drei: 30 reicht für 18, nicht für 33.
        EXPECT_EQ(SkatAufnehmen(t, 1), gebot <= 30) << gebot;
        // Whether the skat is taken or not, the announced game for seat 1 remains Herz.
        EXPECT_EQ(t.Spiel.Ansagespiel[1], SpielHerz);
    }
}

TEST(SkatwahlTest, BlankeZehnImGrandZuerstGedrueckt) {
    Tisch t;
    // Seat 1 holds all four jacks plus As and 10 of Kreuz and Pik. The Karo-10 is its only Karo
    // card, so it stands unguarded in a Grand.
    test::Verteilen(t, {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König",
                        "Pik-As", "Pik-10", "Karo-10"},
                    {"Kreuz-7", "Kreuz-8", "Kreuz-9", "Pik-7", "Pik-8", "Pik-9", "Herz-7", "Herz-8", "Herz-9",
                     "Herz-10"},
                    {"Pik-Dame", "Pik-König", "Herz-Dame", "Herz-König", "Karo-7", "Karo-8", "Karo-9", "Karo-Dame",
                     "Karo-König", "Karo-As"},
                    {"Kreuz-Dame", "Herz-As"});
    t.Spieler[1].Position = 1;
    t.Spieler[2].Position = 2;
    t.Spieler[3].Position = 3;
    t.Phase = 1;
    BlaetterBewerten(t);
    t.Spiel.Alleinspieler = 1;
    t.Spiel.Reizwert = 18;
    t.Phase = 2;
    SkatSuchen(t, 1);
    // The unguarded ten is the Grand entry in Ablagekarten, and the Grand win chance is rated at
    // the full 100.
    EXPECT_EQ(t.Spieler[1].Ablagekarten[Grand], test::K("Karo-10"));
    EXPECT_EQ(t.Spieler[1].Gewinnchance[Grand], 100.0f);
}

TEST(SkatwahlTest, AufgezeichneteKartenWerdenGedrueckt) {
    Tisch t;
    test::ZufallGeben(t, 11);
    BlaetterBewerten(t);
    t.Spiel.Alleinspieler = 3;
    t.Spiel.Reizwert = 18;
    t.Phase = 2;
    int a = 0, b = 0;
    // Picks seat 3's first two cards in index order. The loop stops as soon as b is set.
    for (int k = 1; k <= 32 && !b; ++k)
        if (t.Karten[k].Besitzer == 3) {
            if (!a) a = k; else b = k;
        }
    // Recorded discards and a recorded game take precedence. Druecken must press exactly these two
    // cards, and the announcement must be SpielPik, regardless of what the hand would suggest.
    t.Spieler[3].AufgezeichneteAblage[1] = a;
    t.Spieler[3].AufgezeichneteAblage[2] = b;
    t.Spieler[3].AufgezeichnetesSpiel = SpielPik;
    Druecken(t, 3);
    EXPECT_EQ(t.Karten[a].Besitzer, ImSkat);
    EXPECT_EQ(t.Karten[b].Besitzer, ImSkat);
    EXPECT_EQ(KartenMit(t, 3, ZustandHand), 10);
    EXPECT_EQ(AnsageErmitteln(t, 3).Spielart, SpielPik);
}

TEST(SkatwahlTest, GleicherTischGleicheEntscheidung) {
    // Two tables are dealt from the same seed, and table b is evaluated once extra beforehand.
    // Equal skat cards and equal games then show that a repeated BlaetterBewerten leaves nothing
    // behind that sways pickup, pressing or announcing.
    for (std::uint32_t samen : {3u, 5u, 8u}) {
        Tisch a, b;
        test::ZufallGeben(a, samen);
        test::ZufallGeben(b, samen);
        // Der zweite Tisch hat vorher schon einmal bewertet: kein Einfluss.
        BlaetterBewerten(b);
        for (Tisch* t : {&a, &b}) {
            BlaetterBewerten(*t);
            t->Spiel.Alleinspieler = 2;
            t->Spiel.Reizwert = 18;
            t->Phase = 2;
            SkatAufnehmen(*t, 2);
            Druecken(*t, 2);
        }
        EXPECT_EQ(a.Skat[1], b.Skat[1]);
        EXPECT_EQ(a.Skat[2], b.Skat[2]);
        EXPECT_EQ(AnsageErmitteln(a, 2).Spielart, AnsageErmitteln(b, 2).Spielart);
    }
}

}  // namespace
}  // namespace brix
