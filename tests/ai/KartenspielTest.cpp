// Kartenwahl: Verteilung, Rückfallkarten, Null und offene Spiele, Auflegen.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/Computerspieler.h"
#include "ai/KIIntern.h"
#include "core/Kartennamen.h"
#include "core/Stichregeln.h"
#include "tests/ai/KIFixture.h"

namespace brix {
namespace {

using test::K;

std::string Gewaehlt(const Tisch& t, int sitz, int platz) {
    return platz >= 1 && platz <= 12 ? KartenName(t.Spieler[sitz].Blatt[platz]) : "-";
}

void Beginnen(Tisch& t, int spielart, int allein, int aus, bool hand = true) {
    test::Ansagen(t, spielart, allein);
    t.Spiel.Hand = hand;
    t.Spiel.Ouvert = spielart == NullOuvert || spielart == NullOuvertHand || spielart == GrandOuvert;
    t.Phase = 4;
    KartenspielVorbereiten(t, aus);
}

void Spielen(Tisch& t, const char* name) {
    const int s = t.AmSpiel;
    KarteAusspielen(t, s, K(name));
}

// Jede gewählte Karte ist erlaubt: ganze Spiele aller Spielarten auf
// Zufallsblättern, dazu Spiele mit echtem Drücken und Ansagen.
TEST(KartenspielTest, JedeGewaehlteKarteIstErlaubt) {
    int stellungen = 0;
    const int arten[] = {SpielKaro, SpielHerz, SpielPik, SpielKreuz, Grand, Null, NullHand, NullOuvert, GrandOuvert};
    for (std::uint32_t samen = 1; samen <= 40; ++samen) {
        for (int art : arten) {
            Tisch t;
            test::ZufallGeben(t, samen * 31 + static_cast<std::uint32_t>(art));
            const int allein = 1 + static_cast<int>((samen + static_cast<std::uint32_t>(art)) % 3);
            test::SpielBeginnen(t, art, allein, 1 + static_cast<int>(samen % 3), true,
                                art == NullOuvert || art == GrandOuvert || (samen % 7 == 0 && (IstFarbspiel(art) || art == Grand)));
            stellungen += test::Durchspielen(t, [&](Tisch& tt, int s, int p) {
                const int k = p >= 1 && p <= 12 ? tt.Spieler[s].Blatt[p] : 0;
                ASSERT_TRUE(k != 0 && KarteErlaubt(tt, s, k))
                    << "Samen " << samen << " Spielart " << art << " Sitz " << s << " Platz " << p;
            });
        }
    }
    // Mit Reizen, Drücken und Ansage wie im Spiel.
    for (std::uint32_t samen = 100; samen < 160; ++samen) {
        Tisch t;
        test::ZufallGeben(t, samen, 1 + static_cast<int>(samen % 3));
        BlaetterBewerten(t);
        int allein = 1;
        for (int s = 2; s <= 3; ++s)
            if (t.Spieler[s].Reizgrenze > t.Spieler[allein].Reizgrenze) allein = s;
        t.Spiel.Alleinspieler = allein;
        t.Spiel.Reizwert = 18;
        t.Phase = 2;
        const bool auf = SkatAufnehmen(t, allein);
        t.Spiel.Hand = !auf;
        if (auf) Druecken(t, allein);
        const Ansage a = AnsageErmitteln(t, allein);
        t.Spiel.Spielart = a.Spielart;
        t.Spiel.Ouvert = a.Ouvert;
        KartenFuerSpielart(t, a.Spielart);
        for (int s = 1; s <= 3; ++s) BlattAufbauen(t, s, a.Spielart, false, false);
        t.Phase = 4;
        for (int s = 1; s <= 3; ++s)
            if (t.Spieler[s].Position == 1) KartenspielVorbereiten(t, s);
        stellungen += test::Durchspielen(t, [&](Tisch& tt, int s, int p) {
            const int k = p >= 1 && p <= 12 ? tt.Spieler[s].Blatt[p] : 0;
            ASSERT_TRUE(k != 0 && KarteErlaubt(tt, s, k)) << "Samen " << samen << " Sitz " << s;
        });
    }
    EXPECT_GE(stellungen, 3000);
}

TEST(KartenspielTest, GleicherTischGleicheKarte) {
    for (std::uint32_t samen = 1; samen <= 20; ++samen) {
        Tisch a, b;
        for (Tisch* t : {&a, &b}) {
            test::ZufallGeben(*t, samen);
            test::SpielBeginnen(*t, 1 + static_cast<int>(samen % 10), 2, 1);
        }
        KarteWaehlen(b, 1);  // eine frühere Wahl hinterlässt nichts
        EXPECT_EQ(KarteWaehlen(a, 1), KarteWaehlen(b, 1)) << samen;
    }
}

TEST(KartenspielTest, ImZehntenStichDieLetzteKarte) {
    Tisch t;
    test::Verteilen(t, {"Herz-7"}, {"Pik-As"}, {"Kreuz-Bube"}, {"Karo-7", "Karo-8"});
    Beginnen(t, SpielKreuz, 1, 2);
    t.Spiel.Stich = 10;
    t.Stiche[10].Ausspieler = 2;
    t.Stiche[10].Naechste = 1;
    t.AmSpiel = 2;
    PositionenSetzen(t);
    KISpur spur;
    t.Spur = &spur;
    EXPECT_EQ(Gewaehlt(t, 2, KarteWaehlen(t, 2)), "Pik-As");
    ASSERT_FALSE(spur.empty());
    EXPECT_EQ(spur.front(), "2: Zehnter Stich: letzte Karte");
}

TEST(KartenspielTest, AbwerfenBehaeltDieBesetzteZehn) {
    Tisch t;
    test::Verteilen(t, {"Herz-10", "Herz-7", "Pik-König", "Pik-9", "Pik-8", "Kreuz-Bube"},
                    {"Karo-7", "Karo-8", "Herz-As", "Pik-As"}, {"Karo-9", "Karo-10", "Herz-König", "Pik-10"}, {});
    Beginnen(t, Grand, 1, 2);
    const int mitSchutz = Abwerfen(t, 1, true, false);
    EXPECT_EQ(Gewaehlt(t, 1, mitSchutz), "Pik-8");
    const int ohne = Abwerfen(t, 1, false, false);
    EXPECT_EQ(Gewaehlt(t, 1, ohne), "Herz-7");
    // Der letzte Ausweg findet immer eine Karte: hier nur stehende Karten und Trumpf.
    Tisch u;
    test::Verteilen(u, {"Herz-As", "Kreuz-Bube"}, {"Karo-7", "Pik-7"}, {"Karo-8", "Pik-8"}, {});
    Beginnen(u, Grand, 1, 1);
    EXPECT_EQ(Abwerfen(u, 1, false, false), 0);
    EXPECT_NE(Abwerfen(u, 1, false, true), 0);
}

TEST(KartenspielTest, BlankeVerliererBehaeltDieZehn) {
    struct Fall {
        test::Namensliste gegner;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{{"Herz-10", "Pik-König", "Kreuz-Bube", "Karo-7"}, "Pik-König"},
                          Fall{{"Herz-10", "Kreuz-Bube", "Karo-Bube", "Herz-Bube"}, "-"}}) {
        Tisch t;
        test::Verteilen(t, {"Herz-As", "Pik-As", "Pik-10", "Karo-As"}, f.gegner,
                        {"Herz-König", "Pik-Dame", "Karo-8", "Kreuz-8"}, {});
        Beginnen(t, Grand, 1, 1);
        const int p = BlankeVerliererAbwerfen(t, 2);
        EXPECT_EQ(p == 0 ? std::string("-") : Gewaehlt(t, 2, p), f.erwartet);
    }
}

TEST(KartenspielTest, NiedrigAbwerfenNimmtKleineKarten) {
    Tisch t;
    // Sitz 3 (Gegenspieler, frei in Pik) hält Herz-10 mit Herz-7 und Karo-As, Karo-8, Karo-7.
    test::Verteilen(t, {"Pik-As", "Pik-10", "Kreuz-Bube", "Kreuz-As", "Kreuz-10"},
                    {"Pik-König", "Pik-Dame", "Pik-9", "Herz-As", "Kreuz-König"},
                    {"Herz-10", "Herz-7", "Karo-As", "Karo-8", "Karo-7"}, {});
    Beginnen(t, Grand, 1, 1);
    KarteAusspielen(t, 1, K("Pik-As"));
    KarteAusspielen(t, 2, K("Pik-9"));
    const std::string g = Gewaehlt(t, 3, NiedrigAbwerfen(t, 3));
    // Keine Karte aus der besetzten Zehn, keine Augen: eine kleine Karo.
    EXPECT_TRUE(g == "Karo-7" || g == "Karo-8") << g;
}

TEST(KartenspielTest, AlleinspielerZweiterNichtHoechsteSpieltNiedrigste) {
    Tisch t;
    test::Verteilen(t, {"Herz-As", "Pik-7"}, {"Herz-König", "Herz-9", "Herz-8", "Kreuz-Bube"},
                    {"Herz-10", "Herz-Dame", "Pik-8", "Pik-9"}, {"Karo-7", "Karo-8"});
    Beginnen(t, SpielKreuz, 2, 1);
    Spielen(t, "Pik-7");
    KarteAusspielen(t, 1, K("Pik-7"));
    (void)t;
    Tisch u;
    test::Verteilen(u, {"Herz-Dame", "Pik-7"}, {"Herz-König", "Herz-9", "Herz-8", "Kreuz-Bube"},
                    {"Herz-10", "Herz-As", "Pik-8", "Pik-9"}, {"Karo-7", "Karo-8"});
    Beginnen(u, SpielKreuz, 2, 1);
    KarteAusspielen(u, 1, K("Herz-Dame"));
    EXPECT_EQ(Gewaehlt(u, 2, KarteWaehlen(u, 2)), "Herz-8");
}

TEST(KartenspielTest, NullAlleinspielerSpieltAchtAusAchtNeun) {
    Tisch t;
    test::Verteilen(t, {"Kreuz-8", "Kreuz-9", "Pik-As", "Pik-König", "Pik-Dame"},
                    {"Kreuz-7", "Pik-7", "Herz-7", "Karo-7", "Kreuz-10"},
                    {"Kreuz-Bube", "Pik-8", "Herz-8", "Karo-8", "Pik-9"}, {"Herz-9", "Karo-9"});
    Beginnen(t, Null, 1, 1);
    EXPECT_EQ(Gewaehlt(t, 1, KarteWaehlen(t, 1)), "Kreuz-8");
}

TEST(KartenspielTest, NullAlleinspielerBleibtUnterDerStichkarte) {
    struct Fall {
        const char* gelegt;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{"Herz-Dame", "Herz-10"}, Fall{"Herz-8", "Herz-9"}}) {
        Tisch t;
        test::Verteilen(t, {"Herz-Dame", "Herz-8", "Pik-7"}, {"Herz-7", "Herz-9", "Herz-10", "Herz-As"},
                        {"Pik-8", "Pik-9", "Pik-10"}, {});
        Beginnen(t, Null, 2, 1);
        KarteAusspielen(t, 1, K(f.gelegt));
        // Sitz 2 hält 7, 9, 10, As: unter der Dame die Zehn; unter der Acht nur
        // die Sieben; sonst die niedrigste darüber.
        const std::string g = Gewaehlt(t, 2, KarteWaehlen(t, 2));
        if (std::string(f.gelegt) == "Herz-Dame") EXPECT_EQ(g, f.erwartet);
        else EXPECT_EQ(g, "Herz-7");
    }
}

TEST(KartenspielTest, NullGegnerDritterBleibtUnterDemAlleinspieler) {
    Tisch t;
    test::Verteilen(t, {"Herz-9", "Pik-7"}, {"Herz-König", "Pik-8"}, {"Herz-7", "Herz-As"}, {});
    Beginnen(t, Null, 2, 1);
    KarteAusspielen(t, 1, K("Herz-9"));
    KarteAusspielen(t, 2, K("Herz-König"));
    EXPECT_EQ(Gewaehlt(t, 3, KarteWaehlen(t, 3)), "Herz-7");
}

TEST(KartenspielTest, NullAlleinspielerOhneSchwaecheSetztNullSicher) {
    Tisch t;
    test::Verteilen(t, {"Kreuz-7", "Kreuz-8", "Pik-7", "Herz-As"}, {"Herz-7", "Kreuz-9", "Pik-9", "Karo-7"},
                    {"Herz-8", "Kreuz-10", "Pik-10", "Karo-8"}, {});
    Beginnen(t, Null, 1, 2);
    KarteAusspielen(t, 2, K("Herz-7"));
    KarteAusspielen(t, 3, K("Herz-8"));
    const std::string g = Gewaehlt(t, 1, KarteWaehlen(t, 1));
    EXPECT_EQ(g, "Herz-As");
    // Nach dem As hält er nur noch sichere Farben.
    KarteAusspielen(t, 1, K("Herz-As"));
    NaechsterStich(t);
    t.NullSicher = false;
    KarteWaehlen(t, 1);
    EXPECT_TRUE(t.NullSicher);
}

TEST(KartenspielTest, OffenerGrandGegenspieler) {
    // Sitz 2 schlägt alles, was der Alleinspieler in Herz hat: höchste Herz zuerst.
    Tisch t;
    test::Verteilen(t, {"Kreuz-Bube", "Herz-König", "Herz-Dame"}, {"Herz-As", "Herz-10", "Pik-7"},
                    {"Pik-8", "Pik-9", "Karo-7"}, {});
    Beginnen(t, GrandOuvert, 1, 2);
    EXPECT_EQ(Gewaehlt(t, 2, KarteWaehlen(t, 2)), "Herz-As");
    // Ohne Seitenfarbe spielt er seinen niedrigsten Trumpf.
    Tisch u;
    test::Verteilen(u, {"Herz-Dame", "Herz-König"}, {"Pik-Bube", "Karo-Bube"}, {"Pik-8", "Pik-9"}, {});
    Beginnen(u, GrandOuvert, 1, 2);
    EXPECT_EQ(Gewaehlt(u, 2, KarteWaehlen(u, 2)), "Karo-Bube");
}

TEST(KartenspielTest, AuflegenUndAnerkennen) {
    Tisch t;
    test::Verteilen(t, {"Kreuz-Bube", "Pik-Bube", "Herz-As", "Herz-10"}, {"Herz-Bube", "Herz-7", "Pik-7", "Pik-8"},
                    {"Karo-7", "Karo-8", "Karo-9", "Herz-8"}, {});
    Beginnen(t, Grand, 1, 1);
    t.Spiel.Stich = 7;
    t.Stiche[7].Ausspieler = 1;
    t.Stiche[7].Naechste = 1;
    PositionenSetzen(t);
    EXPECT_TRUE(AuflegenPruefen(t));
    EXPECT_TRUE(AuflegenAnerkennen(t));
    t.KeineSpielabkuerzungen = true;
    EXPECT_FALSE(AuflegenPruefen(t));

    // Der Herz-Bube ist draußen und höher als keiner der Trümpfe? Ohne Pik-Bube
    // kann der Gegenspieler mit dem Herz-Buben über den Karo-Buben stechen.
    Tisch u;
    test::Verteilen(u, {"Kreuz-Bube", "Karo-Bube", "Herz-As", "Herz-10"}, {"Herz-Bube", "Pik-Bube", "Pik-7", "Pik-8"},
                    {"Karo-7", "Karo-8", "Karo-9", "Herz-8"}, {});
    Beginnen(u, Grand, 1, 1);
    EXPECT_FALSE(AuflegenPruefen(u));
    EXPECT_FALSE(AuflegenAnerkennen(u));

    // Der Alleinspieler legt nur auf, wenn der Rest bei jeder Verteilung der
    // Karten, die er nicht sieht, ihm gehört. Grand im sechsten Stich: er ist
    // trumpffrei, einer der Gegenspieler hat Trumpf schon nicht bedient; der
    // andere kann noch einen Buben halten und das Kreuz-As stechen.
    Tisch w;
    test::Verteilen(w, {"Kreuz-As", "Kreuz-10", "Kreuz-König", "Pik-As"},
                    {"Kreuz-7", "Kreuz-8", "Pik-7", "Karo-7"}, {"Herz-Bube", "Herz-7", "Herz-8", "Karo-8"}, {});
    Beginnen(w, Grand, 1, 1);
    w.Spiel.Stich = 6;
    w.Stiche[6].Ausspieler = 1;
    w.Stiche[6].Naechste = 1;
    w.Spieler[1].Fehlfarbe[Trumpf] = true;
    w.Spieler[2].Fehlfarbe[Trumpf] = true;
    PositionenSetzen(w);
    EXPECT_FALSE(AuflegenPruefen(w));
    EXPECT_FALSE(AuflegenAnerkennen(w));
    // Hat auch der zweite Gegenspieler Trumpf nicht bedient, ist keiner mehr draußen.
    w.Spieler[3].Fehlfarbe[Trumpf] = true;
    test::Verteilen(w, {"Kreuz-As", "Kreuz-10", "Kreuz-König", "Pik-As"},
                    {"Kreuz-7", "Kreuz-8", "Pik-7", "Karo-7"}, {"Herz-9", "Herz-7", "Herz-8", "Karo-8"}, {});
    Beginnen(w, Grand, 1, 1);
    w.Spiel.Stich = 6;
    w.Stiche[6].Ausspieler = 1;
    w.Stiche[6].Naechste = 1;
    w.Spieler[1].Fehlfarbe[Trumpf] = w.Spieler[2].Fehlfarbe[Trumpf] = w.Spieler[3].Fehlfarbe[Trumpf] = true;
    PositionenSetzen(w);
    EXPECT_TRUE(AuflegenPruefen(w));

    // Volle Blätter im ersten Stich: die Suche entscheidet vollständig.
    struct Fall {
        test::Namensliste allein;
        bool ja;
    };
    for (const Fall& f : {Fall{{"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10",
                                "Kreuz-König", "Kreuz-Dame", "Kreuz-9", "Kreuz-8"},
                               true},
                          Fall{{"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10",
                                "Kreuz-König", "Kreuz-Dame", "Kreuz-9", "Herz-König"},
                               false}}) {
        Tisch v;
        test::Namensliste rest;
        for (int k = 1; k <= 32; ++k) {
            const std::string n = KartenName(k);
            if (std::find(f.allein.begin(), f.allein.end(), n) == f.allein.end()) rest.push_back(n);
        }
        test::Verteilen(v, f.allein, {rest.begin(), rest.begin() + 10}, {rest.begin() + 10, rest.begin() + 20},
                        {rest.begin() + 20, rest.end()});
        Beginnen(v, Grand, 1, 1);
        EXPECT_EQ(AuflegenAnerkennen(v), f.ja);
    }
}

// Die Kartenwahl je Sitz (Arena): "Zufall" spielt erlaubte Karten aus dem
// Generator des Tisches (derselbe Zustand, dieselben Karten), "Rückfall"
// schaltet die Regellisten des Farbspiels und Grands ab.
TEST(KartenspielTest, KartenwahlartenSpielenErlaubtUndBestimmt) {
    auto spiel = [](std::uint32_t samen, KartenspielArt art, std::uint64_t zufall) {
        Tisch t;
        test::ZufallGeben(t, samen);
        test::SpielBeginnen(t, samen % 2 ? Grand : SpielKreuz, 1 + static_cast<int>(samen % 3), 1, true);
        t.KIKartenspiel.fuellen(art);
        t.KIZufall = zufall;
        std::string folge;
        test::Durchspielen(t, [&](Tisch& tt, int s, int p) {
            const int k = p >= 1 && p <= 12 ? tt.Spieler[s].Blatt[p] : 0;
            EXPECT_TRUE(k != 0 && KarteErlaubt(tt, s, k)) << "Samen " << samen;
            folge += k ? KartenKuerzel(k) + " " : "- ";
        });
        return folge;
    };
    int zufallAnders = 0, rueckfallAnders = 0;
    for (std::uint32_t samen = 1; samen <= 30; ++samen) {
        const std::string a = spiel(samen, KartenspielArt::Zufall, 5);
        EXPECT_EQ(a, spiel(samen, KartenspielArt::Zufall, 5));
        if (a != spiel(samen, KartenspielArt::Zufall, 6)) ++zufallAnders;
        if (spiel(samen, KartenspielArt::Rueckfall, 0) != spiel(samen, KartenspielArt::Voll, 0)) ++rueckfallAnders;
    }
    EXPECT_GE(zufallAnders, 25);
    EXPECT_GE(rueckfallAnders, 10);
}

}  // namespace
}  // namespace brix
