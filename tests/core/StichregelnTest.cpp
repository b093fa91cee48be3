// Bedienpflicht, Buchführung einer gespielten Karte, Stichgewinner und der
// Ablauf über zehn Stiche.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/Kartennamen.h"
#include "core/Stichregeln.h"
#include "tests/core/TischFixture.h"

namespace brix {
namespace {

using test::K;
using test::Namensliste;

// Spielt eine Folge von Karten (Sitz aus dem Kartenbesitzer) ab Stich 1.
struct Stichspiel {
    Tisch t;
    Stichspiel(int art, const Namensliste& s1, const Namensliste& s2, const Namensliste& s3,
               int ausspieler = 1) {
        test::Verteilen(t, s1, s2, s3);
        test::Ansagen(t, art);
        KartenspielVorbereiten(t, ausspieler);
    }
    Stichstand Spiele(const std::string& name) {
        const int k = K(name);
        const int s = t.Karten[k].Besitzer;
        EXPECT_EQ(s, t.AmSpiel) << name << " ist nicht am Zug";
        EXPECT_TRUE(KarteErlaubt(t, s, k)) << name;
        return KarteAusspielen(t, s, k);
    }
};

struct BedienFall {
    const char* name;
    int art;
    Namensliste hand;  // Sitz 2, spielt als zweiter
    const char* angespielt;
    const char* karte;
    bool erlaubt;
};

TEST(Bedienpflicht, NachEffektiverFarbe) {
    const BedienFall faelle[] = {
        {"Herz: Pik angespielt, nur der Pik-Bube – er ist Trumpf, also frei", SpielHerz, {"Pik-Bube", "Karo-7"}, "Pik-7", "Karo-7", true},
        {"Herz: Pik angespielt, Pik-Bube sticht", SpielHerz, {"Pik-Bube", "Karo-7"}, "Pik-7", "Pik-Bube", true},
        {"Grand: Kreuz-Bube angespielt, Karo-Bube muss", Grand, {"Karo-Bube", "Kreuz-As"}, "Kreuz-Bube", "Kreuz-As", false},
        {"Grand: Kreuz-Bube angespielt, Karo-Bube bedient", Grand, {"Karo-Bube", "Kreuz-As"}, "Kreuz-Bube", "Karo-Bube", true},
        {"Null: Herz-Bube bedient Herz", Null, {"Herz-Bube", "Pik-7"}, "Herz-10", "Pik-7", false},
        {"Null: Herz-Bube bedient Herz", Null, {"Herz-Bube", "Pik-7"}, "Herz-10", "Herz-Bube", true},
        {"Pik: Trumpf angespielt, Bube bedient", SpielPik, {"Herz-Bube", "Pik-As", "Karo-7"}, "Pik-7", "Karo-7", false},
        {"Pik: Trumpf angespielt, Bube bedient", SpielPik, {"Herz-Bube", "Karo-7"}, "Pik-7", "Herz-Bube", true},
        {"Pik: Herz angespielt, Herz-Bube bedient nicht", SpielPik, {"Herz-Bube", "Karo-7"}, "Herz-7", "Herz-Bube", true},
        {"Kreuz: Karo angespielt, Karo muss bedient werden", SpielKreuz, {"Karo-8", "Kreuz-As"}, "Karo-7", "Kreuz-As", false},
        {"Wer nicht bedienen kann, darf alles", SpielKreuz, {"Herz-As", "Kreuz-As"}, "Karo-7", "Herz-As", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + " / " + f.karte);
        Stichspiel s(f.art, {f.angespielt}, f.hand, {});
        s.Spiele(f.angespielt);
        EXPECT_EQ(KarteErlaubt(s.t, 2, K(f.karte)), f.erlaubt);
    }
}

TEST(Bedienpflicht, NurEigeneKartenInDerHand) {
    Stichspiel s(Grand, {"Kreuz-7", "Kreuz-8"}, {"Herz-7"}, {});
    EXPECT_FALSE(KarteErlaubt(s.t, 1, K("Herz-7"))) << "fremde Karte";
    s.Spiele("Kreuz-7");
    EXPECT_FALSE(KarteErlaubt(s.t, 1, K("Kreuz-7"))) << "schon gespielt";
    EXPECT_FALSE(KarteErlaubt(s.t, 1, 0));
    EXPECT_FALSE(KarteErlaubt(s.t, 1, 33));
    EXPECT_TRUE(FarbeVorhanden(s.t, 1, Kreuz));
    EXPECT_FALSE(FarbeVorhanden(s.t, 2, Kreuz));
}

struct GewinnerFall {
    const char* name;
    int art;
    const char* k1;
    const char* k2;
    const char* k3;
    int fuehrtNachZwei;
    int gewinner;
};

TEST(Stichgewinner, FuehrendeUndGewinnendeKarte) {
    const GewinnerFall faelle[] = {
        {"Herz: Pik-Bube sticht Pik", SpielHerz, "Pik-As", "Pik-Bube", "Pik-10", 2, 2},
        {"Grand: Kreuz-Bube gewinnt", Grand, "Kreuz-Bube", "Karo-Bube", "Herz-As", 1, 1},
        {"Null: Herz-Bube schlägt die 10, die Dame beide", Null, "Herz-10", "Herz-Bube", "Herz-Dame", 2, 3},
        {"Kreuz: abgeworfenes As gewinnt nicht", SpielKreuz, "Karo-7", "Herz-As", "Karo-8", 1, 3},
        {"Grand: 10 unter dem As", Grand, "Pik-10", "Pik-As", "Pik-König", 2, 2},
        {"Karo: höherer Trumpf überstiecht", SpielKaro, "Herz-As", "Karo-7", "Karo-Bube", 2, 3},
        {"Pik: Trumpf angespielt, Bube über As", SpielPik, "Pik-As", "Pik-10", "Herz-Bube", 1, 3},
        {"Null: Karo-As unbedient gewinnt", Null, "Karo-As", "Herz-7", "Kreuz-7", 1, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Stichspiel s(f.art, {f.k1}, {f.k2}, {f.k3});
        EXPECT_EQ(s.Spiele(f.k1), Stichstand::Offen);
        EXPECT_EQ(s.Spiele(f.k2), Stichstand::Offen);
        EXPECT_EQ(s.t.Stiche[1].Fuehrt, f.fuehrtNachZwei);
        EXPECT_EQ(s.Spiele(f.k3), Stichstand::Komplett);
        EXPECT_EQ(s.t.Stiche[1].Gewinner, f.gewinner);
        EXPECT_EQ(StichGewinner(s.t, 1), f.gewinner);
        EXPECT_EQ(s.t.AmSpiel, f.gewinner);
    }
}

TEST(GespielteKarte, BuchfuehrungUndWissen) {
    // Kreuz-Spiel: Sitz 1 spielt Karo an, Sitz 2 hat kein Karo und sticht,
    // Sitz 3 hat weder Karo noch wirft er Trumpf: er wirft Herz ab.
    Stichspiel s(SpielKreuz, {"Karo-As", "Karo-7"}, {"Kreuz-10", "Herz-7"}, {"Herz-König", "Kreuz-As"});
    Tisch& t = s.t;
    s.Spiele("Karo-As");
    EXPECT_EQ(t.Stiche[1].Farbe, Karo);
    EXPECT_EQ(t.FarbInfo[Karo].Angespielt, 1);
    EXPECT_EQ(t.FarbInfo[Karo].Gespielt, 1);
    EXPECT_EQ(t.FarbInfo[Karo].Anzahl[1], 1);
    EXPECT_EQ(t.FarbInfo[Karo].Maske[1], 1);
    EXPECT_EQ(t.Karten[K("Karo-As")].Zustand, ZustandImStich);

    s.Spiele("Kreuz-10");
    EXPECT_TRUE(t.Stiche[1].Gestochen);
    EXPECT_TRUE(t.FarbInfo[Karo].Gestochen);
    EXPECT_TRUE(t.Spieler[2].Fehlfarbe[Karo]);
    EXPECT_TRUE(t.Spieler[2].Gestochen[Karo]);
    EXPECT_EQ(t.Stiche[1].Fuehrt, 2);
    EXPECT_EQ(t.Stiche[1].HoechsterRang, 6);
    EXPECT_EQ(t.FarbInfo[Trumpf].Angespielt, 0);

    s.Spiele("Herz-König");
    EXPECT_TRUE(t.Spieler[3].Fehlfarbe[Karo]);
    EXPECT_EQ(t.Spieler[3].Abgeworfen[Herz], 1);
    EXPECT_FALSE(t.Spieler[3].Gestochen[Karo]);
    EXPECT_EQ(t.Stiche[1].Augen, 11 + 10 + 4);
    EXPECT_EQ(t.Spieler[2].Stiche, 1);
    EXPECT_EQ(t.Spieler[2].Augen, 25);
    EXPECT_EQ(t.Stiche[1].Karten[1], K("Karo-As"));
    EXPECT_EQ(t.Stiche[1].Karten[3], K("Herz-König"));

    ASSERT_TRUE(NaechsterStich(t));
    EXPECT_EQ(t.Karten[K("Kreuz-10")].Zustand, ZustandAbgelegt);
    EXPECT_EQ(t.Spiel.Stich, 2);
    EXPECT_EQ(t.Stiche[2].Ausspieler, 2);
    EXPECT_EQ(t.Stiche[2].Naechste, 1);
    EXPECT_EQ(t.AmSpiel, 2);
    EXPECT_EQ(t.Spieler[2].Position, 1);
    EXPECT_EQ(t.Spieler[3].Position, 2);
    EXPECT_EQ(t.Spieler[1].Position, 3);
}

TEST(GespielteKarte, NullAbwurfStattStechen) {
    Stichspiel s(Null, {"Karo-8"}, {"Herz-As"}, {"Karo-7"});
    s.Spiele("Karo-8");
    s.Spiele("Herz-As");
    s.Spiele("Karo-7");
    EXPECT_EQ(s.t.Spieler[2].NullAbwurf[Herz], 1);
    EXPECT_TRUE(s.t.Spieler[2].Fehlfarbe[Karo]);
    EXPECT_FALSE(s.t.Stiche[1].Gestochen);
    EXPECT_EQ(s.t.Spieler[2].Abgeworfen[Herz], 0);
    EXPECT_EQ(s.t.Stiche[1].Gewinner, 1);
}

// Unabhängige Beschreibung der Regeln über die Kartenidentität, als Orakel.
bool OrakelTrumpf(int k, int art) {
    if (IstNullart(art)) return false;
    if (IstBube(k)) return true;
    return IstFarbspiel(art) && DruckFarbe(k) == art;
}
int OrakelFarbe(int k, int art) { return OrakelTrumpf(k, art) ? 5 : DruckFarbe(k); }
int OrakelStaerke(int k, int art) {
    if (!IstNullart(art) && IstBube(k)) return 100 + DruckFarbe(k);
    static const int farbe[9] = {0, 1, 2, 3, 4, 5, 6, 7, 0};  // 7 8 9 D K 10 A
    static const int null[9] = {0, 1, 2, 3, 6, 7, 4, 8, 5};   // 7 8 9 D K 10 A B
    return IstNullart(art) ? null[RangIndex(k)] : farbe[RangIndex(k)];
}
int OrakelSieger(const std::array<int, 3>& karten, int art) {
    int best = karten[0];
    for (int i = 1; i < 3; ++i) {
        const int k = karten[static_cast<std::size_t>(i)];
        const bool kt = OrakelTrumpf(k, art), bt = OrakelTrumpf(best, art);
        if ((kt && !bt) || (OrakelFarbe(k, art) == OrakelFarbe(best, art) &&
                            OrakelStaerke(k, art) > OrakelStaerke(best, art)))
            best = k;
    }
    return best;
}

TEST(Zufallsspiele, ZehnSticheNachDenRegeln) {
    std::mt19937 zufall(4711);
    for (int spiel = 0; spiel < 400; ++spiel) {
        std::array<int, 32> deck{};
        for (int i = 0; i < 32; ++i) deck[static_cast<std::size_t>(i)] = i + 1;
        std::shuffle(deck.begin(), deck.end(), zufall);
        std::array<std::array<int, 10>, 3> blaetter{};
        for (int i = 0; i < 30; ++i)
            blaetter[static_cast<std::size_t>(i / 10)][static_cast<std::size_t>(i % 10)] =
                deck[static_cast<std::size_t>(i)];
        const int art = 1 + spiel % 10;
        const int vorhand = 1 + spiel % 3;
        Tisch t;
        KartenZuteilen(t, blaetter, {deck[30], deck[31]});
        t.Spiel.Spielart = art;
        KartenFuerSpielart(t, art);
        for (int s = 1; s <= 3; ++s) ASSERT_TRUE(BlattAufbauen(t, s, art, false, false));
        KartenspielVorbereiten(t, vorhand);

        for (int nr = 1; nr <= 10; ++nr) {
            ASSERT_EQ(t.Spiel.Stich, nr);
            std::array<int, 3> imStich{};
            for (int i = 0; i < 3; ++i) {
                const int s = t.AmSpiel;
                std::vector<int> erlaubt;
                int gefuehrt = i == 0 ? 0 : OrakelFarbe(imStich[0], art);
                bool kannBedienen = false;
                for (int p = 1; p <= 10; ++p) {
                    const int k = t.Spieler[s].Blatt[p];
                    if (t.Karten[k].Zustand == ZustandHand && OrakelFarbe(k, art) == gefuehrt)
                        kannBedienen = true;
                }
                for (int p = 1; p <= 10; ++p) {
                    const int k = t.Spieler[s].Blatt[p];
                    const bool inHand = t.Karten[k].Zustand == ZustandHand;
                    const bool orakel = inHand && (!kannBedienen || OrakelFarbe(k, art) == gefuehrt);
                    ASSERT_EQ(KarteErlaubt(t, s, k), orakel) << KartenName(k) << " Spielart " << art;
                    if (orakel) erlaubt.push_back(k);
                }
                ASSERT_FALSE(erlaubt.empty());
                const int k = erlaubt[zufall() % erlaubt.size()];
                imStich[static_cast<std::size_t>(i)] = k;
                const Stichstand st = KarteAusspielen(t, s, k);
                ASSERT_EQ(st, i == 2 ? Stichstand::Komplett : Stichstand::Offen);
            }
            ASSERT_EQ(t.Stiche[nr].Gewinner, t.Karten[OrakelSieger(imStich, art)].Besitzer)
                << "Stich " << nr << " Spielart " << art;
            ASSERT_EQ(NaechsterStich(t), nr < 10);
        }
        int augen = t.Karten[deck[30]].Augen + t.Karten[deck[31]].Augen;
        int stiche = 0;
        for (int s = 1; s <= 3; ++s) {
            augen += t.Spieler[s].Augen;
            stiche += t.Spieler[s].Stiche;
            for (int f = 1; f <= 5; ++f) {
                EXPECT_EQ(t.FarbInfo[f].Anzahl[s], 0);
                EXPECT_EQ(t.FarbInfo[f].Maske[s], 0);
            }
        }
        EXPECT_EQ(augen, 120);
        EXPECT_EQ(stiche, 10);
        int gespielt = 0;
        for (int f = 1; f <= 5; ++f) gespielt += t.FarbInfo[f].Gespielt;
        EXPECT_EQ(gespielt, 30);
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(t.Karten[deck[static_cast<std::size_t>(i)]].Zustand, ZustandAbgelegt);
    }
}

}  // namespace
}  // namespace brix
