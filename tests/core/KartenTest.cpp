// Rangschema, Blattordnung, Skatordnung, Namenstafeln und Sitzfolge.
#include <gtest/gtest.h>

#include "core/Kartennamen.h"
#include "core/Tisch.h"
#include "tests/core/TischFixture.h"

namespace brix {
namespace {

using test::BlattNamen;
using test::K;
using test::Namensliste;

struct RangFall {
    int spielart;
    const char* karte;
    int farbe;
    bool trumpf;
    int rang;
    int bitwert;
    int augen;
};

TEST(Rangschema, KartenwerteJeSpielart) {
    const RangFall faelle[] = {
        {SpielPik, "Pik-As", Trumpf, true, 7, 64, 11},
        {SpielPik, "Kreuz-Bube", Trumpf, true, 11, 1024, 2},
        {SpielPik, "Karo-Bube", Trumpf, true, 8, 128, 2},
        {SpielPik, "Herz-10", Herz, false, 6, 32, 10},
        {SpielKaro, "Karo-7", Trumpf, true, 1, 1, 0},
        {SpielKreuz, "Pik-Dame", Pik, false, 4, 8, 3},
        {Grand, "Kreuz-Bube", Trumpf, true, 4, 1024, 2},
        {Grand, "Herz-Bube", Trumpf, true, 2, 256, 2},
        {Grand, "Kreuz-As", Kreuz, false, 7, 64, 11},
        {Grand, "Karo-König", Karo, false, 5, 16, 4},
        {GrandOuvert, "Pik-Bube", Trumpf, true, 3, 512, 2},
        {Null, "Herz-Bube", Herz, false, 5, 16, 2},
        {Null, "Herz-10", Herz, false, 4, 8, 10},
        {Null, "Herz-Dame", Herz, false, 6, 32, 3},
        {NullOuvertHand, "Kreuz-As", Kreuz, false, 8, 128, 11},
        {NullHand, "Pik-König", Pik, false, 7, 64, 4},
        {Null, "Karo-7", Karo, false, 1, 1, 0},
    };
    for (const auto& f : faelle) {
        Tisch t;
        KartenFuerSpielart(t, f.spielart);
        const Karte& c = t.Karten[K(f.karte)];
        SCOPED_TRACE(std::string(f.karte) + " in Spielart " + std::to_string(f.spielart));
        EXPECT_EQ(c.Farbe, f.farbe);
        EXPECT_EQ(c.Trumpf, f.trumpf);
        EXPECT_EQ(c.Rang, f.rang);
        EXPECT_EQ(c.Bitwert, f.bitwert);
        EXPECT_EQ(c.Augen, f.augen);
    }
}

TEST(Rangschema, BubenraengeUndPunktsumme) {
    struct {
        int spielart, kreuz, pik, herz, karo;
    } const faelle[] = {{SpielHerz, 11, 10, 9, 8}, {Grand, 4, 3, 2, 1}, {Null, 5, 5, 5, 5}};
    for (const auto& f : faelle) {
        Tisch t;
        KartenFuerSpielart(t, f.spielart);
        EXPECT_EQ(t.RangKreuzBube, f.kreuz);
        EXPECT_EQ(t.RangPikBube, f.pik);
        EXPECT_EQ(t.RangHerzBube, f.herz);
        EXPECT_EQ(t.RangKaroBube, f.karo);
        int summe = 0;
        for (int k = 1; k <= 32; ++k) summe += t.Karten[k].Augen;
        EXPECT_EQ(summe, 120);
    }
    // Ohne Spielart behalten die Buben ihre Ränge, gehören aber keiner Farbe an.
    Tisch t;
    KartenFuerSpielart(t, SpielKreuz);
    KartenFuerSpielart(t, KeinSpiel);
    EXPECT_EQ(t.RangKreuzBube, 11);
    EXPECT_EQ(t.Karten[KreuzBube].Farbe, 0);
    EXPECT_EQ(t.Karten[K("Kreuz-As")].Farbe, Kreuz);
}

TEST(Rangschema, JedeFarbeHatEindeutigeRaengeUndBits) {
    for (int art = 1; art <= 10; ++art) {
        Tisch t;
        KartenFuerSpielart(t, art);
        for (int a = 1; a <= 32; ++a)
            for (int b = a + 1; b <= 32; ++b) {
                const Karte& x = t.Karten[a];
                const Karte& y = t.Karten[b];
                if (x.Farbe != y.Farbe) continue;
                EXPECT_NE(x.Rang, y.Rang) << KartenName(a) << " / " << KartenName(b) << " in " << art;
                EXPECT_NE(x.Bitwert, y.Bitwert);
            }
    }
}

struct OrdnungsFall {
    const char* name;
    int spielart;
    Namensliste hand;
    Namensliste erwartet;  // von Position 10 abwärts
};

TEST(Blattordnung, KanonischeReihenfolge) {
    const OrdnungsFall faelle[] = {
        {"Grand: vier Buben, dann Kreuz vom As abwärts", Grand,
         {"Kreuz-7", "Karo-Bube", "Kreuz-As", "Pik-Bube", "Kreuz-10", "Kreuz-Bube", "Kreuz-9",
          "Herz-Bube", "Kreuz-König", "Kreuz-8"},
         {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10",
          "Kreuz-König", "Kreuz-9", "Kreuz-8", "Kreuz-7"}},
        {"Herz: Buben, Trumpf, Kreuz, Pik, Karo", SpielHerz,
         {"Karo-As", "Herz-7", "Pik-Bube", "Kreuz-Dame", "Herz-As", "Pik-10", "Karo-7",
          "Herz-10", "Kreuz-As", "Pik-9"},
         {"Pik-Bube", "Herz-As", "Herz-10", "Herz-7", "Kreuz-As", "Kreuz-Dame", "Pik-10",
          "Pik-9", "Karo-As", "Karo-7"}},
        {"Kreuz: Trumpf, dann Pik, Herz, Karo", SpielKreuz,
         {"Karo-8", "Herz-König", "Kreuz-7", "Pik-As", "Karo-Bube", "Kreuz-Dame", "Herz-9",
          "Pik-7", "Karo-10", "Kreuz-As"},
         {"Karo-Bube", "Kreuz-As", "Kreuz-Dame", "Kreuz-7", "Pik-As", "Pik-7", "Herz-König",
          "Herz-9", "Karo-10", "Karo-8"}},
        {"Karo: Trumpf, Kreuz, Pik, Herz", SpielKaro,
         {"Herz-As", "Karo-9", "Pik-König", "Kreuz-8", "Karo-Bube", "Kreuz-Bube", "Karo-As",
          "Herz-7", "Pik-8", "Kreuz-10"},
         {"Kreuz-Bube", "Karo-Bube", "Karo-As", "Karo-9", "Kreuz-10", "Kreuz-8", "Pik-König",
          "Pik-8", "Herz-As", "Herz-7"}},
        {"Null: Buben in ihrer Farbe zwischen 10 und Dame", Null,
         {"Herz-Dame", "Herz-Bube", "Herz-10", "Kreuz-Bube", "Kreuz-As", "Karo-7", "Pik-8",
          "Herz-7", "Kreuz-9", "Pik-Bube"},
         {"Kreuz-As", "Kreuz-Bube", "Kreuz-9", "Pik-Bube", "Pik-8", "Herz-Dame", "Herz-Bube",
          "Herz-10", "Herz-7", "Karo-7"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Tisch t;
        test::Verteilen(t, f.hand, {}, {});
        KartenFuerSpielart(t, f.spielart);
        ASSERT_TRUE(BlattAufbauen(t, 1, f.spielart, false, false));
        EXPECT_EQ(BlattNamen(t, 1), f.erwartet);
    }
}

TEST(Blattordnung, KurzesBlattLaesstUntenLuecken) {
    Tisch t;
    test::Verteilen(t, {"Herz-7", "Kreuz-Bube", "Pik-As"}, {}, {});
    KartenFuerSpielart(t, Grand);
    BlattAufbauen(t, 1, Grand, false, false);
    EXPECT_EQ(t.Spieler[1].Blatt[10], KreuzBube);
    EXPECT_EQ(t.Spieler[1].Blatt[9], K("Pik-As"));
    EXPECT_EQ(t.Spieler[1].Blatt[8], K("Herz-7"));
    for (int p = 1; p <= 7; ++p) EXPECT_EQ(t.Spieler[1].Blatt[p], 0);
}

TEST(Blattordnung, FarbInfoZaehltSitzUndSkat) {
    Tisch t;
    test::Verteilen(t, {"Kreuz-Bube", "Herz-As", "Herz-7", "Pik-10"}, {"Herz-10"}, {},
                    {"Herz-König", "Karo-Bube"});
    KartenFuerSpielart(t, SpielHerz);
    BlattAufbauen(t, 1, SpielHerz, false, false);
    EXPECT_EQ(t.FarbInfo[Trumpf].Anzahl[1], 3);
    EXPECT_EQ(t.FarbInfo[Trumpf].Maske[1], 1024 + 64 + 1);
    EXPECT_EQ(t.FarbInfo[Pik].Anzahl[1], 1);
    EXPECT_EQ(t.FarbInfo[Pik].Maske[1], 32);
    EXPECT_EQ(t.FarbInfo[Trumpf].Anzahl[4], 2);
    EXPECT_EQ(t.FarbInfo[Trumpf].Maske[4], 16 + 128);
    EXPECT_EQ(t.FarbInfo[Trumpf].Anzahl[2], 0) << "Sitz 2 wurde nicht neu aufgebaut";
    EXPECT_EQ(t.Skat[1], K("Herz-König"));
    EXPECT_EQ(t.Skat[2], KaroBube);

    // Mit dem Skat in der Hand: 12 Plätze, der Skat ist leer.
    BlattAufbauen(t, 1, SpielHerz, true, false);
    EXPECT_EQ(t.Spieler[1].Blatt[12], KreuzBube);
    EXPECT_EQ(t.Spieler[1].Blatt[11], KaroBube);
    EXPECT_EQ(t.Spieler[1].Blatt[10], K("Herz-As"));
    EXPECT_EQ(t.FarbInfo[Trumpf].Anzahl[1], 5);
    EXPECT_EQ(t.FarbInfo[Trumpf].Anzahl[4], 0);
    EXPECT_EQ(t.Skat[1], 0);
    EXPECT_EQ(t.Skat[2], 0);
}

TEST(Blattordnung, ZuVieleKartenWerdenGemeldet) {
    Tisch t;
    Namensliste elf = {"Kreuz-7", "Kreuz-8", "Kreuz-9", "Kreuz-Dame", "Kreuz-König", "Kreuz-10",
                       "Kreuz-As", "Pik-7", "Pik-8", "Pik-9", "Pik-Dame"};
    test::Verteilen(t, elf, {}, {});
    KartenFuerSpielart(t, Grand);
    EXPECT_FALSE(BlattAufbauen(t, 1, Grand, false, false));
    EXPECT_TRUE(BlattAufbauen(t, 1, Grand, true, false));
}

TEST(Skatordnung, NiedrigereKarteZuerst) {
    struct {
        int spielart;
        const char* a;
        const char* b;
        const char* erste;
    } const faelle[] = {
        {Grand, "Kreuz-7", "Karo-As", "Karo-As"},      // Farbe zuerst
        {Grand, "Herz-As", "Herz-7", "Herz-7"},        // dann Rang
        {SpielHerz, "Herz-7", "Kreuz-As", "Kreuz-As"},  // Trumpf (5) hinter jeder Farbe
        {Grand, "Karo-Bube", "Pik-10", "Pik-10"},
    };
    for (const auto& f : faelle) {
        Tisch t;
        test::Verteilen(t, {}, {}, {}, {f.a, f.b});
        KartenFuerSpielart(t, f.spielart);
        t.Skat[1] = K(f.a);
        t.Skat[2] = K(f.b);
        BlattAufbauen(t, 1, f.spielart, false, true);
        EXPECT_EQ(t.Skat[1], K(f.erste)) << f.a << " " << f.b;
    }
}

TEST(Namen, FranzoesischUndDeutsch) {
    Tisch t;
    EXPECT_EQ(t.Namen.Spielname[3], "Pik");
    EXPECT_EQ(t.Namen.Rangname[7], "As");
    EXPECT_EQ(t.Namen.Rangname[8], "Bube");
    EXPECT_EQ(t.Namen.Spielname[11], "18 reizen");
    NamenSetzen(t, 1);
    EXPECT_EQ(t.Namen.Spielname[1], "Schellen");
    EXPECT_EQ(t.Namen.Spielname[3], "Grün");
    EXPECT_EQ(t.Namen.Spielname[4], "Eichel");
    EXPECT_EQ(t.Namen.Rangname[4], "Ober");
    EXPECT_EQ(t.Namen.Rangname[7], "Daus");
    EXPECT_EQ(t.Namen.Rangname[8], "Unter");
    EXPECT_EQ(t.Namen.Spielname[10], "Grand ouvert");
    EXPECT_EQ(t.Namen.Zahlwort[0], "einen");
    EXPECT_EQ(t.Namen.Zahlwort[12], "zwölf");
    EXPECT_EQ(t.Namen.Positionsname[2], "Mittelhand");
}

TEST(Sitze, FolgeUndPositionen) {
    EXPECT_EQ(NaechsterSitz(1), 2);
    EXPECT_EQ(NaechsterSitz(2), 3);
    EXPECT_EQ(NaechsterSitz(3), 1);
    Tisch t;
    t.Spiel.Stich = 4;
    t.Stiche[4].Ausspieler = 3;
    PositionenSetzen(t);
    EXPECT_EQ(t.Spieler[3].Position, 1);
    EXPECT_EQ(t.Spieler[1].Position, 2);
    EXPECT_EQ(t.Spieler[2].Position, 3);
    t.Spiel.Spielart = NullOuvert;
    EXPECT_TRUE(IstNullspiel(t));
    t.Spiel.Spielart = Grand;
    EXPECT_FALSE(IstNullspiel(t));
}

TEST(Kartennamen, HinUndZurueck) {
    for (int k = 1; k <= 32; ++k) {
        EXPECT_EQ(KarteAusName(KartenName(k)), k);
        EXPECT_EQ(KarteAusKuerzel(KartenKuerzel(k)), k);
    }
    EXPECT_EQ(KarteAusName("Kreuz-Bube"), 32);
    EXPECT_EQ(KarteAusName("Karo-7"), 1);
    EXPECT_EQ(KarteAusName("Herz-Zehn"), 13);
    EXPECT_EQ(KarteAusKuerzel("CJ"), 32);
    EXPECT_EQ(KarteAusKuerzel("DA"), 7);
    EXPECT_EQ(KarteAusKuerzel("HT"), 13);
    for (const char* falsch : {"", "Kreuz", "Kreuz-", "Kreuz-11", "Blau-As", "-As"})
        EXPECT_EQ(KarteAusName(falsch), 0) << falsch;
    for (const char* falsch : {"", "C", "CJX", "XJ", "C1", " J"})
        EXPECT_EQ(KarteAusKuerzel(falsch), 0) << falsch;
}

#if BRIX_GRENZPRUEFUNG
TEST(FeldDeathTest, IndexAusserhalbWirdAbgefangen) {
    Tisch t;
    volatile int null = 0;
    volatile int drei33 = 33;
    EXPECT_DEATH((void)t.Karten[null], "außerhalb");
    EXPECT_DEATH((void)t.Karten[drei33], "außerhalb");
    EXPECT_DEATH((void)t.Stiche[11], "außerhalb");
}
#endif

}  // namespace
}  // namespace brix
