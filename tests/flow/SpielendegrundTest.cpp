// Was die Statuszeile, der Fenstertitel und die Sprechblasen über das Spiel
// sagen, gespielt mit der fensterlosen Ansicht über viele Verteilungen: ein
// Spiel, das vor dem zehnten Stich endet, nennt den Grund (Statuszeile, und
// ein Computersitz sagt es in seiner Blase), Augen und Stiche sind danach
// vollständig gezählt; kein Text bleibt stehen, wenn sein Zustand vorbei ist.
#include <gtest/gtest.h>

#include "tests/flow/Testtisch.h"

namespace brix::test {
namespace {

std::string LetzterStatus(const AnsichtOhneFenster& a, char zeile) {
    for (auto i = a.Status.rbegin(); i != a.Status.rend(); ++i)
        if (!i->empty() && (*i)[0] == zeile) return i->substr(3);
    return "?";
}

// Der Anwender schaltet bei seinem ersten Zug auf "Au&tomatisch
// weiterspielen": der Computer spielt für ihn, legt als Alleinspieler auf und
// gibt als Gegenspieler auf. Jedes Spiel, das früh endet, sagt warum.
TEST(Spielendegrund, FruehesEndeInDerAutomatikNenntDenGrund) {
    int frueh = 0, mitAufgabeDesAnwenders = 0;
    for (int seed = 1; seed <= 150; ++seed) {
        Testtisch tt;
        tt.zufall = Zufall(static_cast<std::uint64_t>(seed));
        std::size_t blasenBeimSpiel = 0;
        tt.ansicht.Zug = [&]() {
            blasenBeimSpiel = tt.ansicht.Blasen.size();
            tt.ablauf.AutomatikUmschalten();
            return Anwenderzug{};
        };
        tt.EinSpiel();
        const Tisch& t = tt.t;
        const int a = t.Spiel.Alleinspieler;
        if (a == 0) continue;
        const bool vollGespielt = t.Spiel.StichBeiEnde == 10 && !t.Spiel.SpielAufgegeben &&
                                  !t.Spiel.RestAbgegeben && !t.Spiel.AuflegenFehlgeschlagen;
        const std::string fall = "Startwert " + std::to_string(seed);
        // Wer aufgibt, auflegt oder den Rest abgibt, überlässt die übrigen
        // Karten einer Partei: Augen und Stiche aller Sitze sind dann vollständig
        // (der Skat beim Alleinspieler).
        const bool restVerteilt = (t.Spiel.GegnerAufgabe && !IstNullart(t.Spiel.Spielart)) ||
                                  t.Spiel.AuflegenFehlgeschlagen || t.Spiel.RestAbgegeben;
        if (vollGespielt || restVerteilt) {
            EXPECT_EQ(t.Spieler[1].Augen + t.Spieler[2].Augen + t.Spieler[3].Augen, 120) << fall;
            EXPECT_EQ(t.Spieler[1].Stiche + t.Spieler[2].Stiche + t.Spieler[3].Stiche, 10) << fall;
        }
        if (vollGespielt) {
            EXPECT_EQ(tt.ablauf.Spielendegrund(), "") << fall;
            continue;
        }
        ++frueh;
        const std::string grund = tt.ablauf.Spielendegrund();
        EXPECT_FALSE(grund.empty()) << fall;
        EXPECT_EQ(LetzterStatus(tt.ansicht, '1'), grund) << fall;
        // Beendet ein Computersitz das Spiel, sagt er es auch in seiner Blase
        // (der Alleinspieler beim Auflegen oder Verlieren, ein Gegenspieler
        // beim Aufgeben); was der Anwender selbst tut, steht allein in der
        // Statuszeile (Sitz 1 hat keine Blase).
        if (blasenBeimSpiel > 0 && grund.rfind("Du ", 0) != 0) {
            EXPECT_GT(tt.ansicht.Blasen.size(), blasenBeimSpiel) << fall << ": " << grund;
        }
        if (t.Spiel.GegnerAufgabe && a != 1 && grund.rfind("Du gibst auf", 0) == 0) ++mitAufgabeDesAnwenders;
    }
    // Die Verteilungen enthalten frühe Enden, auch solche, bei denen die
    // Automatik für den Anwender aufgibt.
    EXPECT_GT(frueh, 10);
    EXPECT_GT(mitAufgabeDesAnwenders, 0);
}

// Der Anwender gibt auf: als Alleinspieler sein Spiel, als Gegenspieler den
// Rest an den Alleinspieler.
TEST(Spielendegrund, AufgabeDesAnwenders) {
    {
        Testtisch tt;
        SchwacherGrandHand(tt);
        tt.ansicht.JaNein = [](const std::string&) { return true; };
        tt.ansicht.Zug = [] { return Anwenderzug{Anwenderzug::Aufgeben, 0}; };
        tt.EinSpiel();
        ASSERT_TRUE(tt.t.Spiel.SpielAufgegeben);
        EXPECT_EQ(tt.ablauf.Spielendegrund(), "Du gibst Dein Spiel auf.");
        EXPECT_EQ(LetzterStatus(tt.ansicht, '1'), "Du gibst Dein Spiel auf.");
    }
    {
        Testtisch tt;
        // Computer1 hält das starke Kreuzblatt und reizt; der Anwender passt.
        tt.Verteilung(kStark2, kStark1, kStark3, kStarkSkat, 30, 17);
        tt.ansicht.Zug = [] { return Anwenderzug{Anwenderzug::Aufgeben, 0}; };
        tt.EinSpiel();
        ASSERT_EQ(tt.t.Spiel.Alleinspieler, 2);
        ASSERT_TRUE(tt.t.Spiel.GegnerAufgabe);
        const std::string grund = "Du gibst auf: Die restlichen Stiche gehen an Computer1.";
        EXPECT_EQ(tt.ablauf.Spielendegrund(), grund);
        EXPECT_EQ(LetzterStatus(tt.ansicht, '1'), grund);
        EXPECT_EQ(tt.t.Spieler[1].Stiche + tt.t.Spieler[2].Stiche + tt.t.Spieler[3].Stiche, 10);
    }
}

// Nach dem Reizen steht nicht mehr "... reizt Dich" in der Statuszeile; der
// Titel nennt beim Wiederholen das neue Spiel, nicht den letzten Stich.
TEST(Statustexte, ReiztextWeichtTitelBeimWiederholen) {
    for (int seed = 1; seed <= 20; ++seed) {
        Testtisch tt;
        tt.zufall = Zufall(static_cast<std::uint64_t>(seed));
        int zuege = 0;
        tt.ansicht.Zug = [&]() {
            ++zuege;
            EXPECT_EQ(LetzterStatus(tt.ansicht, '2'), "") << "Startwert " << seed;
            EXPECT_NE(tt.ansicht.Titel.back().find(". Stich"), std::string::npos);
            return tt.ansicht.ComputerZug();
        };
        std::size_t marke = 0;
        int ergebnisse = 0;
        tt.ansicht.Ergebnis = [&](const std::string&, const std::string&) {
            if (++ergebnisse == 1) {
                marke = tt.ansicht.Titel.size();
                return Ergebniswahl::Wiederholen;
            }
            return Ergebniswahl::Beenden;
        };
        tt.ablauf.Lauf();
        ASSERT_EQ(ergebnisse, 2) << seed;
        ASSERT_GT(tt.ansicht.Titel.size(), marke);
        EXPECT_EQ(tt.ansicht.Titel[marke], "Brix-Skat - 1. Spiel") << "Startwert " << seed;
        if (seed == 20) { EXPECT_GT(zuege, 0); }
    }
}

}  // namespace
}  // namespace brix::test
