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

// Ein Bube (Herz-Bube), kein As, sechs Herz.
const Namen kHerz1 = {"Herz-Bube", "Herz-10", "Herz-König", "Herz-Dame", "Herz-9",
                      "Herz-8",    "Pik-10",  "Pik-König",  "Karo-10",   "Karo-König"};
const Namen kHerz2 = {"Kreuz-Bube", "Pik-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König",
                      "Kreuz-Dame", "Kreuz-9",  "Kreuz-8",  "Herz-As",  "Pik-As"};
const Namen kHerz3 = {"Karo-Bube", "Pik-Dame",  "Pik-9",  "Pik-8",  "Karo-As",
                      "Herz-7",    "Karo-Dame", "Karo-9", "Karo-8", "Karo-7"};
const Namen kHerzSkat = {"Kreuz-7", "Pik-7"};

// Dasselbe mit sieben Herz bis zur 7 (und Karo-König bei Computer2): nach der
// Aufnahme ein sicheres Nullspiel für die Skatsuche.
const Namen kNull1 = {"Herz-Bube", "Herz-10", "Herz-König", "Herz-Dame", "Herz-9",
                      "Herz-8",    "Herz-7",  "Pik-10",     "Pik-König", "Karo-10"};
const Namen kNull3 = {"Karo-Bube", "Pik-Dame",  "Pik-9",  "Pik-8",  "Karo-As",
                      "Karo-König", "Karo-Dame", "Karo-9", "Karo-8", "Karo-7"};

// Der Rat des Reizdialogs auf echten Blättern: schwach, stark beim Hören und
// beim Sagen. Der Anwender fragt beim ersten Dialog nach Rat und passt.
TEST(Reizrat, SchwachesUndStarkesBlattBeimHoerenUndSagen) {
    struct Fall {
        const char* name;
        Namen s1, s2, s3, skat;
        int geber, grenze2, grenze3;
        ReizRolle rolle;
        const char* rat;
        int stopp;
    };
    const Fall faelle[] = {
        // Beide Computer passen: der Anwender allein, ohne Spiel.
        {"schwach", kSchwach1, kSchwach2, kSchwach3, kSchwachSkat, 3, 17, 17, ReizRolle::Allein,
         "Du solltest passen!", 18},
        // Computer1 reizt dem Anwender (Vorhand).
        // In Vorhand steht jede Farbe: ein sicherer Grand ouvert.
        {"stark hörend", kStark1, kStark2, kStark3, kStarkSkat, 3, 30, 17, ReizRolle::Hoeren,
         "Für Grand ouvert bis 216 mithalten!", 240},
        // Der Anwender (Mittelhand) reizt Computer2.
        // Farbspiel ohne volle Haltesicherheit: Stoppwert ist die Grenze selbst.
        {"Herz hörend", kHerz1, kHerz2, kHerz3, kHerzSkat, 3, 30, 17, ReizRolle::Hoeren,
         "Für Herz bis 20 mithalten!", 20},
        {"stark sagend", kStark1, kStark2, kStark3, kStarkSkat, 2, 17, 17, ReizRolle::Sagen,
         "Grand bis 72 reizen!", 77},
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
        EXPECT_EQ(d.Empfehlung, f.rat) << f.name;
        EXPECT_EQ(Tipp(tt.ansicht, "Reizvorschlag"), f.rat) << f.name;
        EXPECT_EQ(d.Stoppwert, f.stopp) << f.name;
    }
}

// Im automatischen Spiel passt der Anwender beim Hören ab dem Stoppwert des
// Rats (hier 20), ohne dass der Dialog gefragt wird; sonst hält das Skript.
TEST(Reizrat, AutomatischesPassenAbDemStoppwert) {
    for (bool automatik : {false, true}) {
        Testtisch tt;
        tt.Verteilung(kHerz1, kHerz2, kHerz3, kHerzSkat, 30, 17);
        tt.t.Automatik = automatik;
        tt.ansicht.Reizen = Halten;
        tt.EinSpiel();
        int hoechsterGefragt = 0;
        for (const auto& d : tt.ansicht.Reizdialoge) hoechsterGefragt = std::max(hoechsterGefragt, d.Wert);
        EXPECT_EQ(tt.t.Spieler[1].GepasstBei, automatik ? 20 : 0) << automatik;
        EXPECT_EQ(hoechsterGefragt, automatik ? 18 : 30) << automatik;
    }
}

// Die Tipps nach der Skatentscheidung für Blätter mit einem Buben und ohne
// As: nach der Aufnahme und im Handspiel schlagen Spieltipp, Ansagetipp und
// Vorauswahl das Spiel der Spielwahl vor, nicht Grand; nach der Aufnahme ist
// es das Spiel, das der Computer mit denselben Karten ansagt.
TEST(Ansagetipp, EinBubeOhneAs_NachAufnahmeUndHand) {
    struct Fall {
        const char* name;
        Namen s1, s3;
        bool aufnehmen;
        int spiel;
    };
    const Fall faelle[] = {
        {"Herz aufgenommen", kHerz1, kHerz3, true, SpielHerz},
        {"Herz Hand", kHerz1, kHerz3, false, SpielHerz},
        {"Null aufgenommen", kNull1, kNull3, true, Null},
    };
    for (const Fall& f : faelle) {
        Testtisch tt;
        tt.Verteilung(f.s1, kHerz2, f.s3, kHerzSkat);
        tt.ansicht.Reizen = Halten;
        tt.ansicht.SkatFrage = [&f](const std::string&) { return f.aufnehmen; };
        TaufeDaten gesehen;
        tt.ansicht.Taufe = [&](const TaufeDaten& d) {
            gesehen = d;
            TaufeAntwort a;
            a.Spielart = SpielHerz;
            return a;
        };
        tt.EinSpiel();
        const std::string name = tt.t.Namen.Spielname[f.spiel];
        EXPECT_EQ(gesehen.Hand, !f.aufnehmen) << f.name;
        EXPECT_EQ(Tipp(tt.ansicht, "Ansagetipp"), name) << f.name << "\n" << AlleTipps(tt.ansicht);
        EXPECT_EQ(Tipp(tt.ansicht, "Spielvorschlag"), f.aufnehmen ? name : "") << f.name;
        EXPECT_EQ(Tipp(tt.ansicht, "Hinweis"), "") << f.name;
        EXPECT_EQ(gesehen.Vorauswahl, f.spiel) << f.name;
        EXPECT_FALSE(gesehen.VorauswahlGilt) << f.name;
        if (!f.aufnehmen) continue;
        // Der Computer an Sitz 1 sagt mit denselben Karten dasselbe Spiel an.
        Testtisch ct;
        ct.t.Sitz1Computer = true;
        ct.Verteilung(f.s1, kHerz2, f.s3, kHerzSkat);
        ct.EinSpiel();
        EXPECT_EQ(ct.t.Spiel.Alleinspieler, 1) << f.name;
        EXPECT_EQ(ct.t.Spiel.Spielart, f.spiel) << f.name;
    }
}

// Der Kartenvorschlag des Drückdialogs gilt der Spielart, nach der der
// Anwender sein Blatt sortiert hat (im Reizdialog gewählt).
TEST(Drueckvorschlag, FuerDieSortierteSpielart) {
    struct Fall {
        int sortiert;
        const char* karten;
    };
    // Vorher galt der Vorschlag immer dem Spiel der Spielwahl (hier Herz).
    const Fall faelle[] = {
        {Grand, "Karo-10 Karo-König"}, {SpielHerz, "Kreuz-7 Karo-10"}, {Null, "Pik-König Pik-10"}};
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
    const std::string hinweis =
        "Hinweis: Kein Spiel mit\nGewinnaussicht gefunden!\nTipp: Null als billigstes Spiel ansagen!\n"
        "(Null, verloren sind: 46 Minuspunkte)";
    const std::vector<std::string> erwartet = {"Spielvorschlag: Null", hinweis, "Ansagetipp: Null", hinweis};
    auto& tipps = tt.ansicht.Tipps;
    const auto ab = std::find(tipps.begin(), tipps.end(), "Spielvorschlag: Null");
    ASSERT_NE(ab, tipps.end()) << AlleTipps(tt.ansicht);
    EXPECT_EQ(std::vector<std::string>(ab, tipps.end()), erwartet);
    EXPECT_EQ(tt.ansicht.Taufen.front().Vorauswahl, Null);
}

}  // namespace
}  // namespace brix::test
