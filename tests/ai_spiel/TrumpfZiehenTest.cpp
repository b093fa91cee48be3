// Die Trumpfentscheidung des Alleinspielers vor dem Ausspielen.
#include <gtest/gtest.h>

#include <random>

#include "ai/KIIntern.h"
#include "ai/SpielListen.h"
#include "core/Kartennamen.h"
#include "core/Stichregeln.h"
#include "tests/ai_spiel/SpielFixture.h"

namespace brix {
namespace {

using test::NameAuf;
using test::Namensliste;

struct Eroeffnung {
    const char* name;
    Namensliste allein;
    int spielart;
    const char* erwartet;  // "" = kein Trumpf
};

class TrumpfZiehenEroeffnung : public ::testing::TestWithParam<Eroeffnung> {};

// Die übrigen 22 Karten in fester Reihenfolge auf Gegner und Skat verteilt.
void RestVerteilen(const Namensliste& allein, Namensliste& s2, Namensliste& s3, Namensliste& skat) {
    static const char* farben[] = {"Kreuz", "Pik", "Herz", "Karo"};
    static const char* raenge[] = {"Bube", "As", "10", "König", "Dame", "9", "8", "7"};
    int n = 0;
    for (const char* r : raenge)
        for (const char* f : farben) {
            std::string k = std::string(f) + "-" + r;
            if (std::find(allein.begin(), allein.end(), k) != allein.end()) continue;
            (n < 20 ? (n % 2 == 0 ? s2 : s3) : skat).push_back(k);
            ++n;
        }
}

TEST_P(TrumpfZiehenEroeffnung, ErsterStich) {
    const Eroeffnung& f = GetParam();
    Namensliste s2, s3, skat;
    RestVerteilen(f.allein, s2, s3, skat);
    Tisch t;
    test::SpielAufbauen(t, f.allein, s2, s3, skat, f.spielart, 1, 1);
    SpielMerker m;
    const int p = TrumpfZiehen(t, 1, m);
    EXPECT_EQ(NameAuf(t, 1, p), *f.erwartet ? f.erwartet : "-") << f.name;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TrumpfZiehenEroeffnung,
    ::testing::Values(
        // Maske 1115: Kreuz-Bube, As, König, Dame, 8, 7 - die 7 zuerst.
        Eroeffnung{"Maske1115",
                   {"Kreuz-Bube", "Kreuz-As", "Kreuz-König", "Kreuz-Dame", "Kreuz-8", "Kreuz-7", "Pik-As", "Pik-10",
                    "Herz-As", "Karo-As"},
                   SpielKreuz, "Kreuz-7"},
        // Maske 543: Pik-Bube, König, Dame, 9, 8, 7.
        Eroeffnung{"Maske543",
                   {"Pik-Bube", "Herz-König", "Herz-Dame", "Herz-9", "Herz-8", "Herz-7", "Kreuz-As", "Kreuz-10",
                    "Pik-As", "Karo-As"},
                   SpielHerz, "Herz-7"},
        // Maske 591: Pik-Bube, As, Dame, 9, 8, 7.
        Eroeffnung{"Maske591",
                   {"Pik-Bube", "Pik-As", "Pik-Dame", "Pik-9", "Pik-8", "Pik-7", "Kreuz-As", "Kreuz-10", "Herz-As",
                    "Karo-As"},
                   SpielPik, "Pik-7"},
        // Grand mit allen vier Buben: kein Trumpf (die Buben ziehen die Trümpfe von selbst).
        Eroeffnung{"GrandVierBuben",
                   {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10", "Pik-As", "Pik-10",
                    "Herz-As", "Karo-As"},
                   Grand, ""},
        // Farbspiel mit vier Trümpfen ohne sichere Trümpfe: Zurückhaltung am Anfang.
        Eroeffnung{"VierTruempfeZurueck",
                   {"Herz-Bube", "Karo-As", "Karo-König", "Karo-9", "Kreuz-As", "Kreuz-10", "Pik-As", "Pik-König",
                    "Herz-8", "Herz-7"},
                   SpielKaro, ""}),
    [](const ::testing::TestParamInfo<Eroeffnung>& i) { return std::string(i.param.name); });

// Ein einzelner verlorener Trumpf, alle Seitenfarben stehen, die Gegner sind
// gedeckt: der Trumpf geht weg und TrumpfStopp wird gesetzt; ist der Trumpf
// die Zehn, kommt statt ihrer die billigste stehende Seitenkarte.
TEST(TrumpfZiehen, EinzelnerVerlorenerTrumpf) {
    struct Fall {
        Namensliste allein;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{{"Herz-8", "Kreuz-As", "Kreuz-König", "Pik-As"}, "Herz-8"},
                          Fall{{"Herz-10", "Kreuz-As", "Kreuz-König", "Pik-As"}, "Kreuz-König"}}) {
        Tisch t;
        // Stich 7: vier Karten je Sitz. Gegner: das Herz-As und kleine
        // Karten in Farben, die der Alleinspieler von oben hält.
        test::EndspielAufbauen(t, f.allein, {"Herz-As", "Kreuz-7", "Pik-7", "Kreuz-8"},
                               {"Kreuz-9", "Pik-9", "Kreuz-Dame", "Pik-Dame"}, {"Karo-Dame", "Karo-König"}, SpielHerz,
                               1, 1, 7);
        SpielMerker m;
        const int p = TrumpfZiehen(t, 1, m);
        EXPECT_EQ(NameAuf(t, 1, p), f.erwartet);
        EXPECT_TRUE(m.TrumpfStopp);
    }
}

// Erzwungene Form: kein Ausgang "kein Trumpf jetzt", der nur ungezwungen gilt,
// beendet die erzwungene Entscheidung. Geprüft über viele Zufallsstellungen
// an der Regelspur.
TEST(TrumpfZiehen, ErzwungeneFormGehtAnUngezwungenenAusgaengenVorbei) {
    std::mt19937 rng(7);
    int gefundenHoehere = 0, gefundenRiskant = 0;
    for (int spiel = 0; spiel < 400; ++spiel) {
        std::vector<int> karten(32);
        for (int i = 0; i < 32; ++i) karten[static_cast<std::size_t>(i)] = i + 1;
        std::shuffle(karten.begin(), karten.end(), rng);
        std::array<std::array<int, 10>, 3> b{};
        for (int s = 0; s < 3; ++s)
            for (int i = 0; i < 10; ++i)
                b[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)] = karten[static_cast<std::size_t>(s * 10 + i)];
        Tisch t;
        KartenZuteilen(t, b, {karten[30], karten[31]});
        const int art = static_cast<int>(rng() % 4) + 1;
        t.Spiel.Spielart = art;
        t.Spiel.Alleinspieler = 1;
        t.Spiel.Hand = true;
        KartenFuerSpielart(t, art);
        for (int s = 1; s <= 3; ++s) BlattAufbauen(t, s, art, false, false);
        t.Phase = 4;
        KartenspielVorbereiten(t, 1);
        for (int zug = 0; zug < 27; ++zug) {
            const int sitz = t.AmSpiel;
            if (sitz == 1 && t.Stiche[t.Spiel.Stich].Naechste == 1) {
                KISpur spur;
                t.Spur = &spur;
                SpielMerker normal;
                const int a = TrumpfZiehen(t, 1, normal);
                const std::string ende = spur.empty() ? "" : spur.back();
                spur.clear();
                SpielMerker zwang;
                zwang.ZugErzwungen = true;
                TrumpfZiehen(t, 1, zwang);
                const std::string endeZwang = spur.empty() ? "" : spur.back();
                t.Spur = nullptr;
                if (a == 0 && ende == "1: TrumpfZiehen HoehereTruempfeDraussen: kein Trumpf") {
                    ++gefundenHoehere;
                    EXPECT_NE(endeZwang, "1: TrumpfZiehen erzwungen HoehereTruempfeDraussen: kein Trumpf");
                }
                if (a == 0 && ende == "1: TrumpfZiehen RiskantNebenStehenderFarbe: kein Trumpf") {
                    ++gefundenRiskant;
                    EXPECT_NE(endeZwang, "1: TrumpfZiehen erzwungen RiskantNebenStehenderFarbe: kein Trumpf");
                }
            }
            const int p = SpielKarteWaehlen(t, sitz);
            if (KarteAusspielen(t, sitz, t.Spieler[sitz].Blatt[p]) == Stichstand::Komplett) NaechsterStich(t);
        }
    }
    EXPECT_GT(gefundenHoehere + gefundenRiskant, 0);
}

// Riskante Trümpfe: h wird bei ungerader Zahl nur dann halbiert und
// aufgerundet, wenn mehr als ein Trumpf gegen ist und keiner frei gezeigt hat.
TEST(TrumpfZiehen, RiskantMitEinemGegentrumpf) {
    Tisch t;
    // Herz-Spiel, Stich 7. Der Alleinspieler hält Herz-8 und Herz-7, ein Gegner
    // das Herz-As: n = 1, also h = 1 (nicht 1,5); die Maske 3 liegt unter 64:
    // riskant. Die Gegner haben schon 40 Augen, damit die Ausnahme für zwei
    // Trümpfe gegen einen nicht greift.
    test::EndspielAufbauen(t, {"Herz-8", "Herz-7", "Kreuz-As", "Pik-As"}, {"Herz-As", "Kreuz-7", "Pik-7", "Kreuz-8"},
                           {"Karo-7", "Karo-8", "Pik-8", "Karo-9"}, {"Karo-Dame", "Karo-König"}, SpielHerz, 1, 1, 7,
                           40);
    EXPECT_TRUE(TrumpfRiskant(t, 1));
    // Mit dem Herz-As beim Alleinspieler steht der Trumpf: nicht riskant.
    Tisch u;
    test::EndspielAufbauen(u, {"Herz-As", "Herz-7", "Kreuz-As", "Pik-As"}, {"Herz-8", "Kreuz-7", "Pik-7", "Kreuz-8"},
                           {"Karo-7", "Karo-8", "Pik-8", "Karo-9"}, {"Karo-Dame", "Karo-König"}, SpielHerz, 1, 1, 7);
    EXPECT_FALSE(TrumpfRiskant(u, 1));
}

// EineSeitenkarteUebrig: ist sie ein blanker Verlierer und bringt
// sie den Gegnern noch keine 31 Augen, kommt sie jetzt; ist sie eine blanke
// Zehn unter dem As, findet der Abwurf nichts, die Regel entfällt (statt mit
// einer leeren Karte weiterzurechnen) und die letzte Regel entscheidet.
TEST(TrumpfZiehen, EineSeitenkarteUebrig) {
    struct Fall {
        const char* Was;
        const char* Seitenkarte;
        Namensliste Gegner2, Gegner3;
        int GegnerAugen;
        int Karte;  // 0: kein Trumpf
        const char* Spur;
    };
    // Stich 8: drei Karten je Sitz; der Alleinspieler hält zwei Trümpfe und
    // eine Pik-Karte. Kein Trumpf mehr gegen ihn, die Gegner haben einen Stich.
    const Fall faelle[] = {
        {"blanke Zehn unter dem As", "Pik-10", {"Pik-As", "Pik-8", "Karo-7"}, {"Pik-9", "Karo-8", "Karo-9"}, 20, 0,
         "1: TrumpfZiehen KandidatAnpassen: kein Trumpf"},
        {"blanke Neun, As und König draußen", "Pik-9", {"Pik-As", "Pik-8", "Karo-7"}, {"Pik-König", "Karo-8", "Karo-9"},
         10, KarteAusName("Pik-9"), "1: TrumpfZiehen EineSeitenkarteUebrig"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Was);
        Tisch t;
        test::EndspielAufbauen(t, {"Kreuz-Bube", "Pik-Bube", f.Seitenkarte}, f.Gegner2, f.Gegner3,
                               {"Karo-Dame", "Karo-König"}, SpielHerz, 1, 1, 8, f.GegnerAugen);
        t.Stiche[3].Gewinner = 2;  // die Gegenspieler haben einen Stich
        KISpur spur;
        t.Spur = &spur;
        SpielMerker m;
        const int p = TrumpfZiehen(t, 1, m);
        EXPECT_EQ(p == 0 ? 0 : t.Spieler[1].Blatt[p], f.Karte);
        ASSERT_FALSE(spur.empty());
        EXPECT_EQ(spur.back(), f.Spur);
    }
}

// NachFettemTrumpfNochmals: nach einem eigenen Trumpfstich, in dem der zweite Spieler
// abwarf und der dritte die Trumpf-Zehn gab, hat ein Gegner nur noch das
// Trumpf-As: der höchste Trumpf kommt noch einmal.
TEST(TrumpfZiehen, NachFetterTrumpfzehnNochEinmal) {
    Tisch t;
    test::SpielAufbauen(t,
                        {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Herz-König", "Herz-Dame", "Herz-9",
                         "Kreuz-As", "Pik-As", "Karo-As"},
                        {"Kreuz-10", "Kreuz-König", "Kreuz-Dame", "Kreuz-9", "Pik-10", "Pik-König", "Pik-Dame",
                         "Karo-10", "Karo-König", "Karo-Dame"},
                        {"Herz-10", "Herz-As", "Kreuz-8", "Kreuz-7", "Pik-9", "Pik-8", "Pik-7", "Karo-9", "Karo-8",
                         "Karo-7"},
                        {"Herz-8", "Herz-7"}, SpielHerz, 1, 1);
    test::Spielen(t, {"Kreuz-Bube", "Kreuz-9", "Herz-10"});
    KISpur spur;
    t.Spur = &spur;
    SpielMerker m;
    EXPECT_EQ(NameAuf(t, 1, TrumpfZiehen(t, 1, m)), "Pik-Bube");
    ASSERT_FALSE(spur.empty());
    EXPECT_EQ(spur.back(), "1: TrumpfZiehen NachFettemTrumpfNochmals");
}

}  // namespace
}  // namespace brix
