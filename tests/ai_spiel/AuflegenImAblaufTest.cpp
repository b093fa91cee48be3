// Das Auflegen des Computer-Alleinspielers im echten Ablauf: eine Serie nur
// mit Computersitzen, wie sie das Selbstspiel spielt (dieselbe Saat, dieselben
// Verteilungen), mit der fensterlosen Ansicht.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/OhneFenster.h"
#include "flow/Spielablauf.h"
#include "settings/Einstellungen.h"

namespace brix {
namespace {

struct Auflegen {
    long Spiele = 0;
    long Aufgelegt = 0;
    std::vector<long> Fehlgeschlagen;  // Spielnummern, in denen der Alleinspieler danach einen Stich abgab
};

Auflegen SerieSpielen(std::uint64_t saat, long spiele) {
    auto tisch = std::make_unique<Tisch>();
    Tisch& t = *tisch;
    EinstellungenUebernehmen(Einstellungen::Vorgaben(), t);
    for (int s = 1; s <= 3; ++s) t.IstComputer[s] = true;
    t.Sitz1Computer = true;
    t.Rolle = 0;
    Testuhr uhr;
    Wartehilfe warten(uhr, t.Programmende, true);
    Zufall zufall(saat);
    AnsichtOhneFenster ansicht(t);
    Ablaufkontext k{t, ansicht, zufall, warten, nullptr};
    Spielablauf ablauf(k);
    Auflegen e;
    ablauf.NachDemSpiel = [&](const Tisch& x) {
        ++e.Spiele;
        if (!x.Spiel.Aufgelegt) return;
        ++e.Aufgelegt;
        // Im Farbspiel und Grand endet ein fremder Stich das Spiel als fehlgeschlagenes
        // Auflegen; im Null verliert der aufgelegte Alleinspieler mit dem ersten Stich.
        const bool null = x.Spiel.Spielart >= Null && x.Spiel.Spielart <= NullOuvertHand;
        if (x.Spiel.AuflegenFehlgeschlagen || (null && !x.Spiel.Gewonnen)) e.Fehlgeschlagen.push_back(e.Spiele);
    };
    ansicht.Ergebnis = [&](const std::string&, const std::string&) {
        return e.Spiele >= spiele ? Ergebniswahl::Beenden : Ergebniswahl::NaechstesSpiel;
    };
    ablauf.Lauf();
    return e;
}

// Mit Saat 7 legte der Alleinspieler in Spiel 9 (Grand, Karo- und Herz-Bube
// gegen Pik- und Kreuz-Buben draußen) schon im ersten Stich auf und verlor
// den Stich: die Zähler der gespielten Karten je Farbe liefen aus den
// vorigen Spielen weiter, so dass kein Trumpf mehr draußen zu sein schien.
// Ein Auflegen des Computers muss halten: kein Stich geht danach verloren.
TEST(AuflegenImAblauf, KeinAuflegenVerliertDanachEinenStich) {
    for (const std::uint64_t saat : {7u, 11u}) {
        const Auflegen e = SerieSpielen(saat, 400);
        EXPECT_EQ(e.Spiele, 400);
        EXPECT_GT(e.Aufgelegt, 20) << "Saat " << saat;  // die Serie prüft wirklich Auflegen
        EXPECT_TRUE(e.Fehlgeschlagen.empty())
            << "Saat " << saat << ": fehlgeschlagen in " << e.Fehlgeschlagen.size() << " Spielen, zuerst Spiel "
            << (e.Fehlgeschlagen.empty() ? 0 : e.Fehlgeschlagen.front());
    }
}

}  // namespace
}  // namespace brix
