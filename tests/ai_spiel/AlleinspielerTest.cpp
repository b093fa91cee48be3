// Das Spiel des Alleinspielers: Bedienen eines Trumpfausspiels, Abwerfen und
// Stechen, die Zehn schützen, die Marke im Stich.
#include <gtest/gtest.h>

#include "ai/KIIntern.h"
#include "ai/SpielListen.h"
#include "tests/ai_spiel/SpielFixture.h"

namespace brix {
namespace {

using test::NameAuf;
using test::Namensliste;

struct Stellung {
    const char* name;
    Namensliste s1, s2, s3, skat;
    int spielart;
    int allein;
    int ausspieler;
    int stich;
    Namensliste gespielt;  // Karten des laufenden Stichs
    const char* erwartet;
};

int ListeFuer(Tisch& t, int allein, const std::string& name) {
    SpielMerker m;
    const int pos = t.Spieler[allein].Position;
    if (name.rfind("TrumpfBedienen", 0) == 0) return TrumpfBedienen(t, allein, pos);
    if (name.rfind("Abwerfen", 0) == 0) return AlleinspielerAbwerfen(t, allein, pos, false, m);
    if (name.rfind("Zwang", 0) == 0) return AlleinspielerAbwerfen(t, allein, pos, true, m);
    if (pos == 1) return AlleinspielerAusspielen(t, allein, m);
    return pos == 2 ? AlleinspielerZweiter(t, allein, m) : AlleinspielerDritter(t, allein, m);
}

void PrintTo(const Stellung& s, std::ostream* os) { *os << s.name; }

class AlleinspielerStellung : public ::testing::TestWithParam<Stellung> {};

TEST_P(AlleinspielerStellung, Karte) {
    const Stellung& f = GetParam();
    Tisch t;
    test::EndspielAufbauen(t, f.s1, f.s2, f.s3, f.skat, f.spielart, f.allein, f.ausspieler, f.stich);
    test::Spielen(t, f.gespielt);
    const int p = ListeFuer(t, f.allein, f.name);
    EXPECT_EQ(NameAuf(t, f.allein, p), f.erwartet) << f.name;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AlleinspielerStellung,
    ::testing::Values(
        // Zweite Hand, der Gegner spielt den höchsten Trumpf aus, einer ist
        // noch draußen: das As bleibt (es schlägt den letzten), die 7 geht.
        Stellung{"TrumpfBedienenAsBehalten",
                 {"Kreuz-Bube", "Kreuz-7", "Pik-7", "Pik-8"},
                 {"Herz-As", "Herz-7", "Karo-7", "Karo-8"},
                 {"Herz-König", "Kreuz-8", "Pik-9", "Karo-9"},
                 {"Karo-Dame", "Karo-König"},
                 SpielHerz, 2, 1, 7, {"Kreuz-Bube"}, "Herz-7"},
        // Zweite Hand auf die Trumpf-Zehn: mit dem obersten Buben nehmen.
        Stellung{"TrumpfBedienenZehnNehmen",
                 {"Herz-10", "Kreuz-7", "Pik-7", "Pik-8"},
                 {"Kreuz-Bube", "Herz-8", "Karo-7", "Karo-8"},
                 {"Herz-As", "Kreuz-8", "Pik-9", "Karo-9"},
                 {"Karo-Dame", "Karo-König"},
                 SpielHerz, 2, 1, 7, {"Herz-10"}, "Kreuz-Bube"},
        // Dritte Hand, kein Trumpf draußen, Pik- und Kreuz-Bube über dem
        // führenden Herz-Buben: die Spitze der Folge, der Kreuz-Bube.
        Stellung{"TrumpfBedienenFolgenspitze",
                 {"Karo-7", "Kreuz-7", "Pik-7", "Pik-8"},
                 {"Herz-Bube", "Kreuz-8", "Pik-9", "Herz-9"},
                 {"Kreuz-Bube", "Pik-Bube", "Herz-7", "Herz-8"},
                 {"Karo-Dame", "Karo-König"},
                 SpielKaro, 3, 1, 7, {"Karo-7", "Herz-Bube"}, "Kreuz-Bube"},
        // Ohne Trumpf gibt TrumpfBedienen nichts.
        Stellung{"TrumpfBedienenOhneTrumpf",
                 {"Karo-7", "Kreuz-7", "Pik-7", "Pik-8"},
                 {"Herz-Bube", "Kreuz-8", "Pik-9", "Herz-9"},
                 {"Kreuz-As", "Kreuz-10", "Herz-7", "Herz-8"},
                 {"Karo-Dame", "Karo-König"},
                 SpielKaro, 3, 1, 7, {"Karo-7", "Herz-Bube"}, "-"},
        // Alle Seitenfarben stehen: die Abwurfliste gibt nichts.
        Stellung{"AbwerfenAllesSteht",
                 {"Karo-7", "Karo-8", "Karo-9", "Pik-7"},
                 {"Herz-Bube", "Herz-7", "Kreuz-As", "Kreuz-10"},
                 {"Kreuz-Bube", "Herz-8", "Herz-9", "Herz-Dame"},
                 {"Karo-Dame", "Karo-König"},
                 SpielHerz, 2, 1, 7, {"Karo-7"}, "-"},
        // Zweite Hand, Farbspiel: zwei Seitenverlierer, Kreuz noch draußen,
        // drei Trümpfe gegen einen: nicht abwerfen, stechen lassen (0); in
        // der erzwungenen Form doch eine Karte.
        Stellung{"AbwerfenLieberStechen",
                 {"Kreuz-7", "Kreuz-8", "Pik-As", "Karo-As", "Karo-10", "Pik-10"},
                 {"Herz-Bube", "Herz-As", "Herz-10", "Pik-7", "Karo-7", "Karo-8"},
                 {"Herz-9", "Kreuz-9", "Kreuz-Dame", "Pik-König", "Karo-König", "Karo-Dame"},
                 {"Kreuz-König", "Pik-Dame"},
                 SpielHerz, 2, 1, 5, {"Kreuz-7"}, "-"},
        Stellung{"ZwangAbwerfenLieberStechen",
                 {"Kreuz-7", "Kreuz-8", "Pik-As", "Karo-As", "Karo-10", "Pik-10"},
                 {"Herz-Bube", "Herz-As", "Herz-10", "Pik-7", "Karo-7", "Karo-8"},
                 {"Herz-9", "Kreuz-9", "Kreuz-Dame", "Pik-König", "Karo-König", "Karo-Dame"},
                 {"Kreuz-König", "Pik-Dame"},
                 SpielHerz, 2, 1, 5, {"Kreuz-7"}, "Pik-7"},
        // Zweite Hand: der blanke König einer Farbe, aus der eine Karte
        // gespielt ist, geht vor jeder Karte einer nie gespielten Farbe.
        Stellung{"AbwerfenBlankerKoenig",
                 {"Kreuz-7", "Kreuz-8", "Pik-As", "Pik-10", "Pik-Dame", "Karo-As"},
                 {"Herz-Bube", "Herz-7", "Pik-König", "Karo-7", "Karo-8", "Karo-9"},
                 {"Herz-As", "Herz-10", "Pik-9", "Pik-8", "Kreuz-Dame", "Karo-10"},
                 {"Kreuz-König", "Karo-König"},
                 SpielHerz, 2, 1, 5, {"Kreuz-7"}, "Pik-König"},
        // Dritte Hand: Zehn und 8 bleiben zusammen, solange das As draußen ist.
        Stellung{"AbwerfenZehnGeschuetzt",
                 {"Karo-7", "Herz-As", "Kreuz-8", "Kreuz-9"},
                 {"Karo-8", "Herz-7", "Pik-As", "Kreuz-10"},
                 {"Herz-10", "Herz-8", "Pik-7", "Pik-8"},
                 {"Karo-Dame", "Karo-König"},
                 SpielKreuz, 3, 1, 7, {"Karo-7", "Karo-8"}, "Pik-7"},
        // Zweite Hand auf eine Seitenfarbe ohne Spitze und ohne besondere
        // Haltung: die niedrigste Karte der Farbe.
        Stellung{"ZweiteHandNiedrig",
                 {"Pik-König", "Kreuz-7", "Karo-7", "Karo-8"},
                 {"Pik-10", "Pik-8", "Herz-Bube", "Herz-7"},
                 {"Pik-As", "Kreuz-8", "Karo-9", "Herz-8"},
                 {"Karo-Dame", "Karo-König"},
                 SpielHerz, 2, 1, 7, {"Pik-König"}, "Pik-8"},
        // Dritte Hand: billig nehmen (König über Dame) und das As für die Zehn
        // behalten.
        Stellung{"DritteHandSchneiden",
                 {"Pik-Dame", "Kreuz-7", "Karo-7", "Karo-8"},
                 {"Pik-8", "Kreuz-8", "Karo-9", "Herz-8"},
                 {"Pik-As", "Pik-König", "Herz-Bube", "Herz-7"},
                 {"Karo-Dame", "Karo-König"},
                 SpielHerz, 3, 1, 7, {"Pik-Dame", "Pik-8"}, "Pik-König"}),
    [](const ::testing::TestParamInfo<Stellung>& i) { return std::string(i.param.name); });

// Die Marke: in dritter Hand mit einer Karte unter der fettesten der Farbe
// gewonnen, bei sicheren Trümpfen - die Trumpfentscheidung des nächsten
// Stichs liest sie.
TEST(Alleinspieler, DritteHandSetztMarke) {
    Tisch t;
    test::EndspielAufbauen(t, {"Pik-Dame", "Kreuz-7", "Karo-7", "Karo-8"}, {"Pik-8", "Kreuz-8", "Karo-9", "Herz-8"},
                           {"Pik-As", "Pik-König", "Herz-Bube", "Herz-7"}, {"Karo-Dame", "Karo-König"}, SpielHerz, 3, 1,
                           7);
    test::Spielen(t, {"Pik-Dame", "Pik-8"});
    SpielMerker m;
    AlleinspielerDritter(t, 3, m);
    EXPECT_EQ(t.Stiche[7].Marke[3], 5);
}

// Stechen und Abwerfen rufen einander: eine laufende Abwurfliste wird nicht
// erneut betreten, ebenso die Stechliste.
TEST(Alleinspieler, StechenUndAbwerfenOhneWiedereintritt) {
    Tisch t;
    test::EndspielAufbauen(t, {"Kreuz-7", "Kreuz-8", "Pik-As", "Karo-As", "Karo-10", "Pik-10"},
                           {"Herz-Bube", "Herz-As", "Herz-10", "Pik-7", "Karo-7", "Karo-8"},
                           {"Herz-9", "Pik-9", "Karo-9", "Pik-König", "Karo-König", "Karo-Dame"},
                           {"Kreuz-König", "Pik-Dame"}, SpielHerz, 2, 1, 5);
    test::Spielen(t, {"Kreuz-7"});
    SpielMerker m;
    m.ImAbwerfen = true;
    EXPECT_EQ(AlleinspielerAbwerfen(t, 2, 2, true, m), 0);
    m.ImAbwerfen = false;
    m.ImStechen = true;
    EXPECT_EQ(AlleinspielerStechen(t, 2, 2, m), 0);
    EXPECT_TRUE(m.ImStechen);
    m.ImStechen = false;
    // Frisch: der Alleinspieler sticht so hoch, dass der freie dritte Sitz mit
    // der Herz-9 nicht überstechen kann.
    const int p = AlleinspielerStechen(t, 2, 2, m);
    EXPECT_EQ(NameAuf(t, 2, p), "Herz-10");
    EXPECT_FALSE(m.ImStechen);
    EXPECT_FALSE(m.ImAbwerfen);
}

}  // namespace
}  // namespace brix

namespace brix {
namespace {

// Grand ohne Buben im Spiel: hat der Alleinspieler im vorigen Stich Kreuz
// angespielt und gewonnen und halten beide Gegenspieler noch Kreuz, läuft
// die Farbe mit ihrer Spitzenkarte weiter; ist ein Gegenspieler in Kreuz
// blank, kommt zuerst das Herz-As.
TEST(Alleinspieler, GrandFarbeLaeuftWeiter) {
    struct Fall {
        Namensliste s2, s3;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{{"Kreuz-König", "Pik-7", "Karo-7"}, {"Kreuz-Dame", "Herz-8", "Pik-8"}, "Kreuz-10"},
                          Fall{{"Kreuz-König", "Pik-7", "Karo-7"}, {"Pik-9", "Herz-8", "Pik-8"}, "Herz-As"}}) {
        Tisch t;
        test::EndspielAufbauen(t, {"Kreuz-10", "Kreuz-7", "Herz-As"}, f.s2, f.s3, {"Karo-Dame", "Karo-König"}, Grand,
                               1, 1, 8);
        Stich& vs = t.Stiche[7];
        vs.Ausspieler = 1;
        vs.Gewinner = 1;
        vs.Farbe = Kreuz;
        vs.Gestochen = false;
        SpielMerker m;
        EXPECT_EQ(NameAuf(t, 1, AlleinspielerAusspielen(t, 1, m)), f.erwartet) << f.erwartet;
    }
}

}  // namespace
}  // namespace brix
