// Rat und Tipps, wie der Anwender sie sieht: ganze Spiele durch den
// Spielablauf mit der fensterlosen Ansicht, die mitschreibt, was die Dialoge
// auf die Frage nach Rat zeigen würden (dieselben Funktionen, die das
// Tischfenster fragt), auf festen Blättern.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/flow/Testtisch.h"

namespace brix::test {
namespace {

// Der Anwender passt immer.
ReizDialogAntwort Passen(const ReizDialogDaten&) { return ReizDialogAntwort{}; }

// Der erste mitgeschriebene Tipp mit diesem Anfang (ohne den Anfang), "" wenn keiner.
std::string Tipp(const AnsichtOhneFenster& a, const std::string& anfang) {
    for (const auto& s : a.Tipps)
        if (s.rfind(anfang + ": ", 0) == 0) return s.substr(anfang.size() + 2);
    return std::string();
}

std::string AlleTipps(const AnsichtOhneFenster& a) {
    std::string s;
    for (const auto& x : a.Tipps) s += x + "\n";
    return s;
}

// Ohne Buben und Asse, kein Nullblatt: keine Spielart für die Bewertung.
const Namen kSchwach1 = {"Karo-9",  "Karo-Dame", "Herz-9",     "Herz-Dame",  "Herz-König",
                         "Pik-9",   "Pik-Dame",  "Kreuz-9",    "Kreuz-Dame", "Kreuz-König"};
const Namen kSchwach2 = {"Kreuz-Bube", "Pik-Bube", "Kreuz-As", "Kreuz-10", "Pik-As",
                         "Pik-10",     "Pik-König", "Herz-As", "Herz-10",  "Karo-7"};
const Namen kSchwach3 = {"Herz-Bube", "Karo-Bube", "Kreuz-8", "Kreuz-7", "Pik-8",
                         "Pik-7",     "Herz-7",    "Karo-As", "Karo-10", "Karo-König"};
const Namen kSchwachSkat = {"Karo-8", "Herz-8"};

// Ein Bube (Herz-Bube), kein As, sieben Herz.
const Namen kHerz1 = {"Herz-Bube", "Herz-10", "Herz-König", "Herz-Dame", "Herz-9",
                      "Herz-8",    "Herz-7",  "Pik-10",     "Pik-König", "Karo-10"};
const Namen kHerz2 = {"Kreuz-Bube", "Pik-Bube",   "Kreuz-As", "Kreuz-10", "Kreuz-König",
                      "Kreuz-Dame", "Kreuz-9",    "Kreuz-8",  "Herz-As",  "Pik-As"};
const Namen kHerz3 = {"Karo-Bube", "Pik-Dame", "Pik-9",     "Pik-8",  "Karo-As",
                      "Karo-König", "Karo-Dame", "Karo-9", "Karo-8", "Karo-7"};
const Namen kHerzSkat = {"Kreuz-7", "Pik-7"};

// Der Rat des Reizdialogs auf echten Blättern: schwach, stark beim Hören und
// beim Sagen. Der Anwender fragt beim ersten Dialog nach Rat und passt.
TEST(Reizrat, SchwachesUndStarkesBlattBeimHoerenUndSagen) {
    struct Fall {
        const char* name;
        Namen s1, s2, s3, skat;
        int geber, grenze2, grenze3;
        ReizRolle rolle;
        const char* rat;
    };
    const Fall faelle[] = {
        // Beide Computer passen: der Anwender allein, ohne Spiel.
        {"schwach", kSchwach1, kSchwach2, kSchwach3, kSchwachSkat, 3, 17, 17, ReizRolle::Allein,
         "Du solltest passen!"},
        // Computer1 reizt dem Anwender (Vorhand).
        {"stark hörend", kStark1, kStark2, kStark3, kStarkSkat, 3, 30, 17, ReizRolle::Hoeren, "?"},
        // Der Anwender (Mittelhand) reizt Computer2.
        {"stark sagend", kStark1, kStark2, kStark3, kStarkSkat, 2, 17, 17, ReizRolle::Sagen, "?"},
    };
    for (const Fall& f : faelle) {
        Testtisch tt;
        tt.t.Partie.ErsterGeber = f.geber;
        tt.Verteilung(f.s1, f.s2, f.s3, f.skat, f.grenze2, f.grenze3);
        tt.ansicht.Reizen = Passen;
        tt.EinSpiel();
        ASSERT_FALSE(tt.ansicht.Reizdialoge.empty()) << f.name;
        const ReizDialogDaten& d = tt.ansicht.Reizdialoge.front();
        EXPECT_EQ(d.Rolle, f.rolle) << f.name;
        EXPECT_EQ(Tipp(tt.ansicht, "Reizvorschlag"), f.rat) << f.name << "\n" << AlleTipps(tt.ansicht)
            << " Grenze " << tt.t.Spieler[1].Reizgrenze << " Wunsch " << tt.t.Spiel.Wunschspiel[1]
            << " Stopp " << d.Stoppwert;
    }
}

// Die Tipps nach der Skatentscheidung für ein Blatt mit einem Buben und ohne
// As: nach der Aufnahme und im Handspiel schlagen Ansagetipp und Vorauswahl
// das Spiel der Spielwahl vor, nicht Grand.
TEST(Ansagetipp, EinBubeOhneAs_NachAufnahmeUndHand) {
    for (bool aufnehmen : {true, false}) {
        Testtisch tt;
        tt.Verteilung(kHerz1, kHerz2, kHerz3, kHerzSkat);
        tt.ansicht.Reizen = Halten;
        tt.ansicht.SkatFrage = [aufnehmen](const std::string&) { return aufnehmen; };
        TaufeDaten gesehen;
        tt.ansicht.Taufe = [&](const TaufeDaten& d) {
            gesehen = d;
            TaufeAntwort a;
            a.Spielart = SpielHerz;
            return a;
        };
        tt.EinSpiel();
        EXPECT_EQ(gesehen.Hand, !aufnehmen);
        EXPECT_EQ(Tipp(tt.ansicht, "Ansagetipp"), "?") << aufnehmen << "\n" << AlleTipps(tt.ansicht);
        EXPECT_EQ(gesehen.Vorauswahl, SpielHerz) << aufnehmen;
        EXPECT_FALSE(gesehen.VorauswahlGilt);
    }
}

// Der Kartenvorschlag des Drückdialogs gilt der Spielart, nach der der
// Anwender sein Blatt sortiert hat (im Reizdialog gewählt).
TEST(Drueckvorschlag, FuerDieSortierteSpielart) {
    struct Fall {
        int sortiert;
        const char* karten;
    };
    const Fall faelle[] = {{Grand, "?"}, {SpielHerz, "?"}, {Null, "?"}};
    for (const Fall& f : faelle) {
        Testtisch tt;
        tt.Verteilung(kHerz1, kHerz2, kHerz3, kHerzSkat);
        tt.ansicht.Reizen = [&](const ReizDialogDaten& d) {
            tt.t.LetzteSpielwahl = f.sortiert;  // wie ein Klick auf das Symbol
            return Halten(d);
        };
        tt.ansicht.SkatFrage = [](const std::string&) { return true; };
        tt.EinSpiel();
        EXPECT_EQ(Tipp(tt.ansicht, "Kartenvorschlag"), f.karten) << f.sortiert << "\n" << AlleTipps(tt.ansicht);
    }
}

// Kein Spiel mit Gewinnaussicht: der Spieltipp des Drückdialogs und der
// Ansagetipp zeigen das billigste Spiel und was es kostet.
TEST(Ansagetipp, KeinSpielMitGewinnaussicht) {
    Testtisch tt;
    tt.Verteilung(kSchwach1, kSchwach2, kSchwach3, kSchwachSkat);
    tt.ansicht.Reizen = Halten;  // allein: 18 spielen
    tt.ansicht.SkatFrage = [](const std::string&) { return true; };
    tt.EinSpiel();
    EXPECT_TRUE(tt.t.Spiel.KeineGewinnaussicht);
    EXPECT_EQ(AlleTipps(tt.ansicht), "?");
}

}  // namespace
}  // namespace brix::test
