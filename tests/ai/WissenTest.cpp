// Zählfunktionen und Wissen über die Karten.
#include <gtest/gtest.h>

#include "ai/KIIntern.h"
#include "tests/ai/KIFixture.h"

namespace brix {
namespace {

using test::K;
using test::Namensliste;

TEST(WissenTest, FarbeStehtGegenWenigeKartenDraussen) {
    struct Fall {
        Namensliste gegner;
        bool steht;
    };
    for (const Fall& f : {Fall{{"Herz-König", "Herz-Dame"}, true}, Fall{{"Herz-König", "Herz-Dame", "Herz-9"}, false},
                          Fall{{}, true}}) {
        Tisch t;
        Namensliste zwei = f.gegner;
        for (const char* n : {"Pik-7", "Pik-8", "Pik-9", "Pik-Dame", "Pik-König", "Pik-10", "Pik-As", "Karo-7",
                              "Karo-8", "Karo-9"})
            if (zwei.size() < 10) zwei.push_back(n);
        test::Verteilen(t, {"Herz-As", "Herz-10", "Herz-8", "Herz-7", "Kreuz-7", "Kreuz-8", "Kreuz-9", "Kreuz-Dame",
                            "Kreuz-König", "Kreuz-10"},
                        zwei, {});
        test::Ansagen(t, Grand, 1);
        EXPECT_EQ(FarbeSteht(t, 1, Herz), f.steht) << f.gegner.size();
    }
}

TEST(WissenTest, TruempfeDraussenNullWennBeideGegnerFrei) {
    Tisch t;
    test::Verteilen(t, {"Kreuz-Bube", "Pik-Bube", "Herz-7"}, {"Herz-8", "Pik-7"}, {"Herz-9", "Pik-8"},
                    {"Herz-Bube", "Karo-Bube"});
    test::Ansagen(t, Grand, 1);
    t.Phase = 4;
    t.Spiel.Hand = true;
    EXPECT_EQ(TruempfeDraussen(t, 1), 2);
    t.Spieler[2].Fehlfarbe[Trumpf] = true;
    t.Spieler[3].Fehlfarbe[Trumpf] = true;
    EXPECT_EQ(TruempfeDraussen(t, 1), 0);
    // Der Höchste Trumpf draußen zählt die eigene Hand nicht mit.
    t.Spieler[2].Fehlfarbe[Trumpf] = false;
    EXPECT_EQ(HoechsterRangDraussen(t, 1, Trumpf), t.Karten[K("Herz-Bube")].Rang);
}

TEST(WissenTest, SkatkarteZaehltNichtMehrNachZweiFehlfarben) {
    Tisch t;
    test::Verteilen(t, {"Herz-7"}, {"Pik-7"}, {"Pik-8"}, {"Herz-As", "Karo-7"});
    test::Ansagen(t, Grand, 1);
    t.Spiel.Hand = true;
    EXPECT_EQ(HoehereDraussen(t, 2, Herz, 0), 2);
    t.Spieler[2].Fehlfarbe[Herz] = true;
    t.Spieler[3].Fehlfarbe[Herz] = true;
    EXPECT_EQ(HoehereDraussen(t, 2, Herz, 0), 1);
}

TEST(WissenTest, SichtRechnetDieSkatkartenDemPartnerZu) {
    Tisch t;
    // Sitz 2 sieht: Partner 3 hat die Herz-9, der Skat die Herz-7 und den Herz-König.
    test::Verteilen(t, {"Kreuz-Bube", "Herz-As"}, {"Herz-Dame", "Herz-8"}, {"Herz-9", "Pik-8"},
                    {"Herz-7", "Herz-König"});
    test::Ansagen(t, GrandOuvert, 1);
    t.Spiel.Hand = true;
    SichtAufbauen(t, 2);
    const SpielerDaten& sp = t.Spieler[2];
    const int ki = (Herz - 1) * 3 + 3;
    EXPECT_EQ(sp.Partner, 3);
    EXPECT_EQ(sp.SichtAnzahl[ki], 3);
    // Höchster Rang des Partners ist der König: Sitz 2 hat nichts darüber.
    EXPECT_EQ(sp.SichtDarueber[((Herz - 1) * 3 + 3 - 1) * 3 + 2], 0);
    // Niedrigster Rang ist die Sieben: die Herz-8 von Sitz 2 liegt nicht darunter.
    EXPECT_EQ(sp.SichtDarunter[((Herz - 1) * 3 + 3 - 1) * 3 + 2], 0);
}

TEST(WissenTest, VerliererEinerFarbe) {
    Tisch t;
    test::Verteilen(t, {"Herz-As", "Herz-König", "Herz-7"}, {"Herz-10", "Herz-Dame"}, {"Herz-9", "Herz-8"}, {});
    test::Ansagen(t, Grand, 1);
    t.Spieler[1].Position = 1;
    // As steht, König verliert gegen die Zehn, die Sieben verliert.
    EXPECT_EQ(VerliererZaehlen(t, 1, Herz), 2);
}

}  // namespace
}  // namespace brix
