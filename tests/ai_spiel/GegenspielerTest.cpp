// Das Spiel der Gegenspieler: Ausspielen, Bedienen, Stechen, Schmieren, Abwerfen.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/Computerspieler.h"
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
    int stich;        // 1 = Spielanfang (volle Blätter)
    Namensliste gespielt;
    int sitz;         // der Gegenspieler, der wählt
    const char* erwartet;
    int gegnerAugen = 0;
};

int Waehlen(Tisch& t, int sitz) {
    const int pos = t.Spieler[sitz].Position;
    if (pos == 1) return GegenspielerAusspielen(t, sitz);
    return pos == 2 ? GegenspielerZweiter(t, sitz) : GegenspielerDritter(t, sitz);
}

void PrintTo(const Stellung& s, std::ostream* os) { *os << s.name; }

std::string SpurText(const KISpur& spur) {
    std::string s;
    for (const auto& z : spur) s += z + "; ";
    return s;
}

class GegenspielerStellung : public ::testing::TestWithParam<Stellung> {};

TEST_P(GegenspielerStellung, Karte) {
    const Stellung& f = GetParam();
    Tisch t;
    if (f.stich == 1)
        test::SpielAufbauen(t, f.s1, f.s2, f.s3, f.skat, f.spielart, f.allein, f.ausspieler);
    else
        test::EndspielAufbauen(t, f.s1, f.s2, f.s3, f.skat, f.spielart, f.allein, f.ausspieler, f.stich,
                               f.gegnerAugen);
    test::Spielen(t, f.gespielt);
    KISpur spur;
    t.Spur = &spur;
    EXPECT_EQ(NameAuf(t, f.sitz, Waehlen(t, f.sitz)), f.erwartet) << f.name << ": " << SpurText(spur);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, GegenspielerStellung,
    ::testing::Values(
        // Kurzer Weg (Alleinspieler in Mittelhand): die lange Farbe, nicht das
        // Kreuz-Single. Herz-König ist nicht oben: die höchste unter der Zehn.
        Stellung{"KurzerWegLangeFarbe",
                 {"Herz-König", "Herz-Dame", "Herz-9", "Herz-8", "Herz-7", "Kreuz-7", "Karo-As", "Karo-8", "Pik-8",
                  "Pik-7"},
                 {"Kreuz-Bube", "Pik-Bube", "Pik-As", "Pik-10", "Pik-König", "Pik-Dame", "Kreuz-As", "Kreuz-10",
                  "Herz-As", "Herz-10"},
                 {"Herz-Bube", "Karo-Bube", "Pik-9", "Karo-7", "Kreuz-König", "Kreuz-Dame", "Kreuz-9", "Kreuz-8",
                  "Karo-10", "Karo-König"},
                 {"Karo-Dame", "Karo-9"},
                 SpielPik, 2, 1, 1, {}, 1, "Herz-König"},
        // Sichere Trümpfe, Alleinspieler hinten, Trümpfe noch draußen: den
        // höchsten Trumpf ziehen.
        Stellung{"SichereTruempfeZiehen",
                 {"Kreuz-Bube", "Pik-Bube", "Karo-7", "Pik-7"},
                 {"Karo-8", "Pik-8", "Kreuz-7", "Kreuz-9"},
                 {"Herz-8", "Herz-9", "Kreuz-8", "Pik-9"},
                 {"Karo-Dame", "Karo-König"},
                 SpielHerz, 3, 1, 7, {}, 1, "Kreuz-Bube"},
        // Schmieren (Beispiel 3): der Partner spielt Kreuz-As, der
        // Alleinspieler bedient, Hinterhand ist frei und hat die Karo-10 blank.
        Stellung{"SchmierenBlankeZehn",
                 {"Kreuz-As", "Pik-7", "Pik-8", "Herz-7"},
                 {"Kreuz-8", "Herz-Bube", "Herz-As", "Karo-As"},
                 {"Karo-10", "Herz-8", "Pik-9", "Pik-10"},
                 {"Karo-Dame", "Karo-König"},
                 SpielHerz, 2, 1, 7, {"Kreuz-As", "Kreuz-8"}, 3, "Karo-10"},
        // Keine Zehn in einen Stich, den der Alleinspieler macht, wenn eine
        // kleine Karte genügt.
        Stellung{"KeineZehnInVerlorenenStich",
                 {"Pik-As", "Kreuz-7", "Herz-Bube", "Herz-As"},
                 {"Pik-8", "Kreuz-8", "Karo-7", "Karo-8"},
                 {"Pik-10", "Pik-7", "Karo-9", "Kreuz-9"},
                 {"Karo-Dame", "Karo-König"},
                 SpielHerz, 1, 1, 7, {"Pik-As", "Pik-8"}, 3, "Pik-7"},
        // Dritte Hand sticht einen Stich mit 10 Augen und mehr.
        Stellung{"DritteHandStichtVolle",
                 {"Pik-10", "Kreuz-7", "Karo-7", "Karo-8"},
                 {"Pik-8", "Kreuz-8", "Herz-Bube", "Herz-As"},
                 {"Herz-7", "Herz-8", "Kreuz-9", "Karo-9"},
                 {"Karo-Dame", "Karo-König"},
                 SpielHerz, 1, 1, 7, {"Pik-10", "Pik-8"}, 3, "Herz-7"},
        // ... aber nicht mit einem Trumpf unter dem, den der Alleinspieler in
        // zweiter Hand schon gelegt hat.
        Stellung{"DritteHandNichtUnterstechen",
                 {"Pik-10", "Kreuz-7", "Karo-7", "Karo-8"},
                 {"Herz-Bube", "Kreuz-8", "Herz-As", "Karo-As"},
                 {"Herz-7", "Herz-8", "Kreuz-9", "Karo-9"},
                 {"Karo-Dame", "Karo-König"},
                 SpielHerz, 2, 1, 7, {"Pik-10", "Herz-Bube"}, 3, "Karo-9"},
        // Zwei Trümpfe gegen zwei nach einem billigen Trumpfanspiel: der kleine
        // Trumpf geht, der Bube bleibt als Stopper.
        Stellung{"ZweiGegenZweiKleinerTrumpf",
                 {"Herz-Bube", "Herz-8", "Pik-10", "Pik-7"},
                 {"Herz-9", "Herz-König", "Herz-Dame", "Pik-As"},
                 {"Karo-7", "Karo-8", "Kreuz-7", "Kreuz-8"},
                 {"Karo-Dame", "Karo-König"},
                 SpielHerz, 2, 2, 7, {"Herz-9", "Karo-7"}, 1, "Herz-8"},
        // Frei in Trumpf, der Alleinspieler macht den Stich: die Dame, nicht
        // die Kreuz-10 abwerfen.
        Stellung{"KeineVolleAbwerfen",
                 {"Kreuz-As", "Kreuz-10", "Karo-Dame"},
                 {"Herz-10", "Karo-8", "Herz-König"},
                 {"Herz-Dame", "Kreuz-König", "Kreuz-8"},
                 {"Karo-9", "Karo-König"},
                 SpielHerz, 2, 2, 8, {"Herz-10", "Herz-Dame"}, 1, "Karo-Dame"},
        // Der Partner macht den Stich: das As, das die Gegner auf 60 bringt.
        Stellung{"SchmierenZurSechzig",
                 {"Pik-As", "Kreuz-7", "Karo-7", "Karo-8"},
                 {"Pik-8", "Kreuz-8", "Herz-Bube", "Herz-As"},
                 {"Kreuz-As", "Herz-7", "Karo-9", "Kreuz-9"},
                 {"Karo-Dame", "Karo-König"},
                 SpielHerz, 2, 1, 7, {"Pik-As", "Pik-8"}, 3, "Kreuz-As", 38},
        // Neunter Stich, je ein Trumpf auf beiden Seiten, der Partner macht
        // den Stich: der Herz-König fiele im letzten Stich unter das Herz-As
        // des Alleinspielers, also kommt er jetzt in den Stich des Partners
        // (die Kreuz-Dame geht dafür im letzten Stich verloren: ein Auge mehr).
        Stellung{"NeunterStichTrumpfInPartnerstich",
                 {"Pik-As", "Karo-8"},
                 {"Pik-8", "Herz-As"},
                 {"Herz-König", "Kreuz-Dame"},
                 {"Karo-Dame", "Karo-König"},
                 SpielHerz, 2, 1, 9, {"Pik-As", "Pik-8"}, 3, "Herz-König", 40},
        // Neunter Stich, zweite Hand, zwei Seitenfarben: die Gegner stehen bei
        // 10. Der Alleinspieler gewinnt den Stich mit dem Pik-As; wirft s die
        // Karo-Dame ab, bleibt die Kreuz-10 für den letzten Stich, den der
        // Partner mit dem Kreuz-As macht: 31 Augen, aus dem Schneider.
        Stellung{"NeunterStichAusDemSchneider",
                 {"Pik-As", "Kreuz-7"},
                 {"Kreuz-10", "Karo-Dame"},
                 {"Pik-8", "Kreuz-As"},
                 {"Karo-9", "Karo-König"},
                 SpielHerz, 1, 1, 9, {"Pik-As"}, 2, "Karo-Dame", 10}),
    [](const ::testing::TestParamInfo<Stellung>& i) { return std::string(i.param.name); });

// HochkarteAnspielen zieht keine Karte, deren einziger Begleiter draußen die
// Zehn einer Farbe ist, in der der Alleinspieler abgeworfen hat.
TEST(Gegenspieler, HochkarteNichtVorDieZehn) {
    Tisch t;
    test::EndspielAufbauen(t, {"Pik-As", "Pik-7", "Karo-7", "Karo-8"}, {"Pik-10", "Herz-Bube", "Herz-7", "Kreuz-As"},
                           {"Herz-8", "Kreuz-8", "Karo-9", "Kreuz-9"}, {"Karo-Dame", "Karo-König"}, SpielHerz, 2, 1,
                           7);
    t.Spieler[2].Abgeworfen[Pik] = 1;
    EXPECT_EQ(NameAuf(t, 1, HochkarteAnspielen(t, 1, true)), "-");
    t.Spieler[2].Abgeworfen[Pik] = 0;
    EXPECT_EQ(NameAuf(t, 1, HochkarteAnspielen(t, 1, true)), "Pik-As");
}

// BlankeVerliererAbwerfen behält eine blanke Zehn, die nicht oben ist.
TEST(Gegenspieler, BlankeZehnBleibt) {
    Tisch t;
    test::EndspielAufbauen(t, {"Kreuz-7", "Kreuz-8", "Karo-7", "Pik-10"}, {"Kreuz-9", "Herz-Bube", "Pik-As", "Herz-7"},
                           {"Herz-8", "Kreuz-Dame", "Karo-9", "Karo-8"}, {"Karo-Dame", "Karo-König"}, SpielHerz, 2, 3,
                           7);
    // Die Pik-10 ist ein blanker Verlierer, aber als Zehn unter dem As bleibt
    // sie; die blanke Karo-7 geht.
    EXPECT_EQ(NameAuf(t, 1, BlankeVerliererAbwerfen(t, 1)), "Karo-7");
}

// Mit dem Alleinspieler in zweiter Hand und dem Partner frei in einer Farbe,
// in der der Alleinspieler noch Karten hat: diese Farbe, kein As anderswo.
TEST(Gegenspieler, PartnerFreiFarbeVorAs) {
    Tisch t;
    test::EndspielAufbauen(t, {"Karo-8", "Karo-7", "Pik-7", "Kreuz-7"}, {"Karo-As", "Herz-Bube", "Herz-As", "Pik-As"},
                           {"Herz-7", "Herz-8", "Pik-9", "Kreuz-9"}, {"Karo-Dame", "Karo-König"}, SpielHerz, 2, 1, 7);
    t.Spieler[3].Fehlfarbe[Karo] = true;
    t.FarbInfo[Karo].Angespielt = 1;
    KISpur spur;
    t.Spur = &spur;
    const int p = GegenspielerAusspielen(t, 1);
    EXPECT_EQ(NameAuf(t, 1, p), "Karo-8") << SpurText(spur);
}

// Der Alleinspieler hat keinen Trumpf mehr gegen sich und nur noch einen
// Verlierer (Kreuz-8); alle Seitenkarten von s sind Verlierer. s spielt die
// niedrigste Karte über der Dame in der Farbe dieses Verlierers an, damit der
// Partner ihn mit dem Kreuz-As holt; den Karo-König, den der in Karo freie
// Alleinspieler abstechen würde, nicht.
TEST(Gegenspieler, LetztenVerliererHolen) {
    Tisch t;
    test::EndspielAufbauen(t, {"Karo-König", "Kreuz-König", "Kreuz-7"}, {"Herz-Bube", "Pik-As", "Kreuz-8"},
                           {"Kreuz-As", "Karo-As", "Pik-7"}, {"Karo-Dame", "Karo-9"}, SpielHerz, 2, 1, 8);
    t.Spieler[2].Fehlfarbe[Karo] = true;
    KISpur spur;
    t.Spur = &spur;
    EXPECT_EQ(NameAuf(t, 1, GegenspielerAusspielen(t, 1)), "Kreuz-König") << SpurText(spur);
}

// Die Regelspur der Kartenwahl nennt die Regel der Ausspielliste, die die
// Karte gewählt hat, mit ihrem Namen: kurzer Weg, lange Farbe.
TEST(Gegenspieler, RegelspurNenntDieAusspielregel) {
    Tisch t;
    test::SpielAufbauen(t,
                        {"Herz-König", "Herz-Dame", "Herz-9", "Herz-8", "Herz-7", "Kreuz-7", "Karo-As", "Karo-8",
                         "Pik-8", "Pik-7"},
                        {"Kreuz-Bube", "Pik-Bube", "Pik-As", "Pik-10", "Pik-König", "Pik-Dame", "Kreuz-As",
                         "Kreuz-10", "Herz-As", "Herz-10"},
                        {"Herz-Bube", "Karo-Bube", "Pik-9", "Karo-7", "Kreuz-König", "Kreuz-Dame", "Kreuz-9",
                         "Kreuz-8", "Karo-10", "Karo-König"},
                        {"Karo-Dame", "Karo-9"}, SpielPik, 2, 1);
    KISpur spur;
    t.Spur = &spur;
    EXPECT_EQ(NameAuf(t, 1, KarteWaehlen(t, 1)), "Herz-König");
    EXPECT_NE(std::find(spur.begin(), spur.end(), "1: Ausspiel LangeFarbeKurzerWeg"), spur.end()) << SpurText(spur);
}

// Kein Ausspiel ohne Not in die Gabel des Alleinspielers, der hinten sitzt
// (As und König gegen die Zehn): die kleine Karte kommt aus der anderen Farbe.
TEST(Gegenspieler, NichtInDieGabel) {
    Tisch t;
    test::EndspielAufbauen(t, {"Karo-8", "Karo-7", "Pik-9", "Pik-7"}, {"Karo-10", "Kreuz-7", "Kreuz-8", "Pik-Dame"},
                           {"Karo-As", "Karo-König", "Herz-Bube", "Herz-7"}, {"Kreuz-Dame", "Kreuz-König"},
                           SpielHerz, 3, 1, 7);
    EXPECT_EQ(NameAuf(t, 1, NiedrigAnspielen(t, 1, Dame)), "Pik-7");
}

}  // namespace
}  // namespace brix
