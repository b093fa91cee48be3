// Ganze Spiele durch den Spielablauf mit einem Skript für den Anwender, eine
// Serie, das Geben, Geber und Vorhand, die Wiederholung eines Spiels.
#include <gtest/gtest.h>

#include <set>

#include <QCoreApplication>
#include <QTimer>

#include "core/Spielwert.h"
#include "core/Stichregeln.h"
#include "records/Spielliste.h"
#include "tests/flow/Testtisch.h"

namespace brix::test {
namespace {


// Hält bzw. bietet bis zum Wert w; darüber passt der Anwender.
std::function<ReizDialogAntwort(const ReizDialogDaten&)> BietenBis(int w) {
    return [w](const ReizDialogDaten& d) {
        ReizDialogAntwort a;
        if (d.NurPassen || d.Werte.empty()) return a;
        for (int x : d.Werte)
            if (x == w) {
                a.Passen = false;
                a.Wert = w;
                return a;
            }
        return a;
    };
}

TEST(GanzesSpiel, AnwenderReiztDrueckt_SagtKreuzAn_UndSpieltJedeKarte) {
    // Zehn Trümpfe nach dem Drücken: der Anwender macht jeden Stich, gleich wie
    // die Computer spielen.
    Testtisch tt;
    tt.Verteilung({"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10",
                   "Kreuz-König", "Kreuz-Dame", "Kreuz-9", "Kreuz-8"},
                  {"Kreuz-7", "Herz-As", "Herz-10", "Herz-König", "Herz-Dame", "Herz-9", "Herz-8",
                   "Herz-7", "Pik-As", "Pik-10"},
                  kStark3, kStarkSkat);
    tt.ansicht.Reizen = Halten;
    tt.ansicht.SkatFrage = [](const std::string& text) {
        EXPECT_EQ(text, "Du hast Vorhand und erhältst das Spiel bei 18!\n");
        return true;
    };
    tt.ansicht.Druecken = [&](const DrueckDaten& d) {
        EXPECT_EQ(d.Reizwert, 18);
        DrueckAntwort a;
        a.Karten = {Karte_("Karo-8"), Karte_("Karo-7")};
        return a;
    };
    tt.ansicht.Taufe = [](const TaufeDaten& d) {
        EXPECT_FALSE(d.Hand);
        EXPECT_TRUE(d.Angeboten[Null]);
        TaufeAntwort a;
        a.Spielart = SpielKreuz;
        return a;
    };
    tt.KartenFolge({"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10",
                    "Kreuz-König", "Kreuz-Dame", "Kreuz-9", "Kreuz-8"});
    tt.EinSpiel();

    Tisch& t = tt.t;
    ASSERT_TRUE(t.Spielende);
    EXPECT_EQ(t.Spiel.Alleinspieler, 1);
    EXPECT_EQ(t.Spiel.Spielart, SpielKreuz);
    EXPECT_EQ(t.Spiel.Reizwert, 18);
    EXPECT_FALSE(t.Spiel.Hand);
    EXPECT_EQ(t.Karten[Karte_("Karo-7")].Besitzer, ImSkat);
    EXPECT_EQ(t.Skat[1], Karte_("Karo-7"));
    EXPECT_EQ(t.Skat[2], Karte_("Karo-8"));
    int augen = 0, stiche = 0;
    for (int s = 1; s <= 3; ++s) {
        augen += t.Spieler[s].Augen;
        stiche += t.Spieler[s].Stiche;
    }
    EXPECT_EQ(augen, 120);
    EXPECT_EQ(stiche, 10);
    EXPECT_EQ(t.Spieler[1].Stiche, 10);
    EXPECT_EQ(t.Spiel.StichBeiEnde, 10);
    for (int c = 1; c <= 32; ++c)
        if (t.Karten[c].Besitzer != ImSkat) {
            EXPECT_EQ(t.Karten[c].Zustand, ZustandAbgelegt) << c;
        }
    EXPECT_TRUE(t.Spiel.Gewonnen);
    EXPECT_TRUE(t.Spiel.Schwarz);
    // Mit zehnen, Spiel elf, Schneider zwölf, Schwarz dreizehn: 156.
    const int v = t.Spiel.GebuchterSpielwert;
    EXPECT_EQ(v, 156);
    EXPECT_EQ(t.Spieler[1].Punkte, v);
    EXPECT_EQ(t.Spielliste[1].Wert, v);
    EXPECT_EQ(t.Spielliste[1].Text, "Kreuz mit zehnen, Schwarz");
    EXPECT_EQ(tt.ablauf.Kopfzeile(), "Du hast Dein Kreuz gewonnen!\n\nSpielwert: 156\n\n");
    EXPECT_EQ(tt.ablauf.Aufschluesselung(),
              "Kreuz mit zehnen,\nSpiel elf,\nSchneider zwölf,\nSchwarz dreizehn mal 12");
}

TEST(GanzesSpiel, AnsageUnterDemReizwertWirdAbgelehnt_DannGrandAngenommen) {
    Testtisch tt;
    tt.Verteilung({"Kreuz-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-Dame", "Kreuz-9",
                   "Herz-As", "Herz-10", "Pik-As", "Pik-10"},
                  {"Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-8", "Kreuz-7", "Herz-König",
                   "Herz-Dame", "Herz-9", "Herz-8", "Herz-7"},
                  kStark3, kStarkSkat, /*grenze2=*/18);
    // Der Anwender hört (Vorhand) und bietet 50.
    tt.ansicht.Reizen = BietenBis(50);
    tt.ansicht.SkatFrage = [](const std::string&) { return true; };
    tt.ansicht.Druecken = [](const DrueckDaten&) {
        DrueckAntwort a;
        a.Karten = {Karte_("Karo-7"), Karte_("Karo-8")};
        return a;
    };
    int versuche = 0;
    tt.ansicht.Taufe = [&](const TaufeDaten&) {
        TaufeAntwort a;
        a.Spielart = versuche++ == 0 ? SpielKreuz : Grand;
        return a;
    };
    tt.EinSpiel();
    Tisch& t = tt.t;
    EXPECT_EQ(t.Spiel.Reizwert, 50);
    ASSERT_EQ(versuche, 2);
    ASSERT_EQ(tt.ansicht.Meldungen.size(), 1u);
    const std::string& m = tt.ansicht.Meldungen[0];
    EXPECT_EQ(m.rfind("Der Wert dieses Kreuzspiels erreicht im Idealfall nur 48.\n(", 0), 0u) << m;
    EXPECT_NE(m.find("mal 12)\nDu bist jedoch verpflichtet"), std::string::npos) << m;
    EXPECT_NE(m.find("mindestens dem gebotenen Reizwert von 50 entspricht!\nWähle daher bitte"), std::string::npos);
    EXPECT_EQ(t.Spiel.Spielart, Grand);
}

TEST(GanzesSpiel, EinSkriptOhneGueltigeAnsageHaeltDasProgrammNichtEwigAuf) {
    Testtisch tt;
    tt.Verteilung(kStark1, kStark2, kStark3, kStarkSkat);
    tt.ansicht.Reizen = Halten;
    tt.ansicht.SkatFrage = [](const std::string&) { return false; };
    tt.ansicht.Taufe = [](const TaufeDaten&) {
        TaufeAntwort a;
        a.Spielart = Null;  // im Handspiel nicht angeboten
        return a;
    };
    tt.EinSpiel();
    EXPECT_TRUE(tt.ablauf.Abgebrochen);
    EXPECT_EQ(tt.ablauf.Abbruchgrund, "keine gültige Spielansage");
    EXPECT_EQ(tt.t.Spieler[1].Punkte, 0);
}

TEST(GanzesSpiel, Gebot180ErzwingtHand_OhneSkatfrage_NurHandspieleAngeboten) {
    Testtisch tt;
    tt.Verteilung(kStark1, kStark2, kStark3, kStarkSkat, /*grenze2=*/18);
    tt.ansicht.Reizen = BietenBis(180);
    tt.ansicht.Taufe = [](const TaufeDaten& d) {
        EXPECT_TRUE(d.Hand);
        EXPECT_EQ(d.Titel, "Trumpf bestimmen für Dein Handspiel");
        EXPECT_FALSE(d.Angeboten[Null]);
        EXPECT_FALSE(d.Angeboten[NullOuvert]);
        EXPECT_FALSE(d.Angeboten[NullHand]);
        EXPECT_FALSE(d.Angeboten[NullOuvertHand]);
        EXPECT_TRUE(d.Angeboten[GrandOuvert]);
        EXPECT_FALSE(d.SkatAendernMoeglich);
        TaufeAntwort a;
        a.Spielart = GrandOuvert;
        return a;
    };
    tt.EinSpiel();
    EXPECT_EQ(tt.t.Spiel.Reizwert, 180);
    EXPECT_EQ(tt.ansicht.Skatfragen, 0);
    EXPECT_TRUE(tt.t.Spiel.Hand);
    EXPECT_EQ(tt.t.Spiel.Spielart, GrandOuvert);
    EXPECT_TRUE(tt.t.Spiel.Ouvert && tt.t.Spiel.SchneiderAngesagt && tt.t.Spiel.SchwarzAngesagt);
}

TEST(GanzesSpiel, ReichtKeinSpielAnDenReizwert_GiltJedeAnsage) {
    // Mit einem Buben und 264 gereizt erreicht nichts den Reizwert (Grand ouvert
    // mit einem: 192): der Anwender muss trotzdem ansagen können, sonst säße er
    // für immer im Dialog.
    Testtisch tt;
    tt.Verteilung({"Kreuz-7", "Kreuz-8", "Kreuz-9", "Pik-7", "Pik-8", "Pik-9", "Herz-7", "Herz-8",
                   "Herz-9", "Kreuz-Bube"},
                  {"Karo-7", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10",
                   "Kreuz-König", "Kreuz-Dame", "Pik-As", "Pik-10"},
                  {"Pik-König", "Pik-Dame", "Herz-As", "Herz-10", "Herz-König", "Herz-Dame",
                   "Karo-As", "Karo-10", "Karo-König", "Karo-Dame"},
                  {"Karo-8", "Karo-9"}, /*grenze2=*/18);
    tt.ansicht.Reizen = BietenBis(264);
    int versuche = 0;
    tt.ansicht.Taufe = [&](const TaufeDaten&) {
        ++versuche;
        TaufeAntwort a;
        a.Spielart = SpielKaro;
        return a;
    };
    tt.EinSpiel();
    Tisch& t = tt.t;
    EXPECT_EQ(t.Spiel.Reizwert, 264);
    EXPECT_TRUE(t.Spiel.KeinSpielReichtAus);
    EXPECT_EQ(versuche, 1);
    EXPECT_TRUE(tt.ansicht.Meldungen.empty());
    EXPECT_TRUE(t.Spiel.Ueberreizt);
    EXPECT_FALSE(t.Spiel.Gewonnen);
    EXPECT_LT(t.Spiel.GebuchterSpielwert, 0);
}

TEST(GanzesSpiel, SchwarzAngesagt_ErsterStichDerGegnerBeendetDasSpielVerloren) {
    Testtisch tt;
    tt.Verteilung({"Kreuz-7", "Kreuz-8", "Kreuz-9", "Pik-7", "Pik-8", "Pik-9", "Herz-7", "Herz-8",
                   "Herz-9", "Karo-7"},
                  {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10",
                   "Kreuz-König", "Kreuz-Dame", "Pik-As", "Pik-10"},
                  {"Pik-König", "Pik-Dame", "Herz-As", "Herz-10", "Herz-König", "Herz-Dame",
                   "Karo-As", "Karo-10", "Karo-König", "Karo-Dame"},
                  {"Karo-8", "Karo-9"});
    tt.ansicht.Reizen = Halten;
    tt.ansicht.SkatFrage = [](const std::string&) { return false; };
    tt.ansicht.Taufe = [](const TaufeDaten&) {
        TaufeAntwort a;
        a.Spielart = Grand;
        a.SchneiderAngesagt = a.SchwarzAngesagt = true;
        return a;
    };
    tt.KartenFolge({"Karo-7"});
    tt.EinSpiel();
    Tisch& t = tt.t;
    EXPECT_TRUE(t.Spiel.SchwarzAngesagt);
    EXPECT_EQ(t.Spiel.StichBeiEnde, 1);
    EXPECT_FALSE(t.Spiel.Gewonnen);
    EXPECT_TRUE(t.Spiel.Schwarz);
    EXPECT_TRUE(t.Spiel.Schneider);
    // Grand ohne vier, Spiel fünf, Hand sechs, Schneider sieben, angesagt acht,
    // Schwarz neun, angesagt zehn: 240, verloren doppelt.
    EXPECT_EQ(t.Spiel.GebuchterSpielwert, -480);
    EXPECT_EQ(tt.ablauf.Kopfzeile().rfind("Du hast Deinen Grand, Schwarz angesagt verloren!", 0), 0u)
        << tt.ablauf.Kopfzeile();
}

TEST(GanzesSpiel, AuflegenImGrand_StichDerGegnerLaesstEsScheitern) {
    Testtisch tt;
    SchwacherGrandHand(tt);
    Tisch& t = tt.t;
    bool aufgelegt = false;
    std::vector<std::string> knoepfeBeimAuflegen;
    tt.ansicht.Zug = [&]() {
        Anwenderzug z;
        z.Was = Anwenderzug::Karte;
        // Zu Stich 2 ist noch die Aufgabe angeboten (Stich 1 gewonnen), ab Stich 3 das Auflegen.
        if (t.Spiel.Stich == 3 && !aufgelegt) {
            aufgelegt = true;
            knoepfeBeimAuflegen = tt.ansicht.Knoepfe;
            z.Was = Anwenderzug::Auflegen;
            return z;
        }
        const int c = t.Spiel.Stich == 1   ? Karte_("Kreuz-Bube")
                      : t.Spiel.Stich == 2 ? Karte_("Pik-Bube")
                                           : Karte_("Karo-7");
        for (int p = 1; p <= 10; ++p)
            if (t.Spieler[1].Blatt[p] == c) z.Platz = p;
        return z;
    };
    tt.EinSpiel();
    ASSERT_TRUE(aufgelegt);
    EXPECT_TRUE(t.Spiel.Aufgelegt);
    EXPECT_TRUE(t.Spiel.AuflegenFehlgeschlagen);
    EXPECT_EQ(t.Spiel.StichBeiEnde, 3);
    EXPECT_FALSE(t.Spiel.Gewonnen);
    // Nur die Augen beim Auflegen (Stiche 1 und 2) und der Skat zählen für ihn.
    EXPECT_EQ(t.Spieler[1].Augen, t.Spieler[1].AugenBeiAuflegen + 7);
    EXPECT_EQ(t.Spieler[1].Stiche, 2);
    EXPECT_EQ(t.Spieler[1].Augen + t.Spieler[2].Augen + t.Spieler[3].Augen, 120);
    EXPECT_NE(tt.ablauf.Protokoll().find("-->Alleinsp. legt sein Blatt auf!"), std::string::npos);
    EXPECT_NE(tt.ablauf.Protokoll().find("---> Stich der Gegenspieler nach Auflegen des Alleinspielers!"),
              std::string::npos);
    // Beim Führen zu Stich 3 waren Auflegen und Rest abgeben angeboten.
    bool auflegenAngeboten = false, restAngeboten = false;
    for (const auto& k : knoepfeBeimAuflegen) {
        if (k == "A&uflegen:1:1") auflegenAngeboten = true;
        if (k == "&Rest abg.:1:1") restAngeboten = true;
    }
    EXPECT_TRUE(auflegenAngeboten);
    EXPECT_TRUE(restAngeboten);
}

TEST(GanzesSpiel, AllePassen_Eingepasst_UndDerGeberRuecktWeiter) {
    Testtisch tt;
    tt.Verteilung(kStark1, kStark2, kStark3, kStarkSkat);
    tt.ansicht.Reizen = [](const ReizDialogDaten& d) {
        EXPECT_EQ(d.Rolle == ReizRolle::Allein ? d.Entscheidung : "",
                  d.Rolle == ReizRolle::Allein
                      ? "Computer1 und Computer2 haben gepasst!\nMöchtest Du ein Spiel wagen? "
                      : "");
        return ReizDialogAntwort{};
    };
    std::vector<int> geber, vorhand;
    tt.ablauf.NachDemSpiel = [&](const Tisch& t) {
        geber.push_back(t.Spiel.Geber);
        vorhand.push_back(t.Stiche[1].Ausspieler);
    };
    int n = 0;
    tt.ansicht.Ergebnis = [&](const std::string& kopf, const std::string& aufschl) {
        EXPECT_EQ(kopf, "Das Spiel wurde eingepasst!");
        EXPECT_EQ(aufschl, "eingepasst");
        return ++n >= 3 ? Ergebniswahl::Beenden : Ergebniswahl::NaechstesSpiel;
    };
    tt.ablauf.Lauf();
    EXPECT_EQ(geber, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(vorhand, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tt.t.Spielliste[1].Text, "eingepasst");
    EXPECT_EQ(tt.t.Spielliste[1].Alleinspieler, 0);
}

TEST(Serie, ZweiRundenDannNeueSerie_PunkteSindDieGebuchtenWerte) {
    Testtisch tt;
    tt.t.Partie.Runden = 2;
    tt.t.Partie.ZufallGeber = true;
    std::vector<int> nummern;
    long summe[4] = {0, 0, 0, 0};
    bool gepruefT = false;
    tt.ablauf.NachDemSpiel = [&](const Tisch& t) {
        nummern.push_back(t.Partie.SpielNr);
        if (t.Partie.SpielNr == 1) summe[1] = summe[2] = summe[3] = 0;
        const int a = t.Spiel.Alleinspieler;
        if (a >= 1 && a <= 3) summe[a] += t.Spiel.GebuchterSpielwert;
        if (t.Partie.SpielNr == 6) {
            gepruefT = true;
            for (int s = 1; s <= 3; ++s) EXPECT_EQ(t.Spieler[s].Punkte, summe[s]) << s;
            for (int n = 1; n <= 6; ++n) EXPECT_FALSE(t.Spielliste[n].Text.empty()) << n;
            EXPECT_TRUE(PartieZuEnde(t));
        }
    };
    int n = 0;
    tt.ansicht.Ergebnis = [&](const std::string&, const std::string&) {
        return ++n >= 8 ? Ergebniswahl::Beenden : Ergebniswahl::NaechstesSpiel;
    };
    tt.ablauf.Lauf();
    EXPECT_TRUE(gepruefT);
    int serienenden = 0;
    for (const auto& st : tt.ansicht.Stimmen) serienenden += (st == "1:ding1" || st == "1:troet1") ? 1 : 0;
    EXPECT_EQ(serienenden, 1);
    EXPECT_EQ(nummern, (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2}));
    EXPECT_EQ(tt.t.Partie.Zustand, 3);
}

TEST(Serie, WiederholungBehaeltSpielnummerUndVerteilung_OhneBuchung) {
    Testtisch tt;
    tt.t.Partie.ZufallGeber = true;
    // Der Anwender hält und sagt jeden Wert: das Spiel wird gespielt, nicht eingepasst.
    tt.ansicht.Reizen = Halten;
    std::vector<int> nummern, geber;
    std::vector<std::array<int, 33>> verteilungen;
    std::vector<int> punkte;
    tt.ablauf.NachDemSpiel = [&](const Tisch& t) {
        nummern.push_back(t.Partie.SpielNr);
        geber.push_back(t.Spiel.Geber);
        std::array<int, 33> u{};
        for (int c = 1; c <= 32; ++c) u[static_cast<std::size_t>(c)] = t.Karten[c].Ursprung;
        verteilungen.push_back(u);
        punkte.push_back(t.Spieler[1].Punkte + t.Spieler[2].Punkte + t.Spieler[3].Punkte);
    };
    std::vector<std::string> koepfe;
    tt.ansicht.Ergebnis = [&](const std::string& kopf, const std::string&) {
        koepfe.push_back(kopf);
        return koepfe.size() == 1 ? Ergebniswahl::Wiederholen : Ergebniswahl::Beenden;
    };
    tt.ablauf.Lauf();
    ASSERT_EQ(nummern.size(), 2u);
    EXPECT_EQ(nummern[0], 1);
    EXPECT_EQ(nummern[1], 1);
    EXPECT_EQ(geber[0], geber[1]);
    EXPECT_EQ(verteilungen[0], verteilungen[1]);
    EXPECT_EQ(punkte[0], punkte[1]);
    ASSERT_EQ(koepfe.size(), 2u);
    EXPECT_NE(koepfe[0].find("Spielwert: "), std::string::npos) << koepfe[0];
    EXPECT_EQ(koepfe[0].find(" (ohne Wertung)"), std::string::npos) << koepfe[0];
    EXPECT_NE(koepfe[1].find(" (ohne Wertung)"), std::string::npos) << koepfe[1];
}

TEST(Geben, VerteilungIstVollstaendigUndHaeltDieVerzerrung) {
    Testtisch tt;
    Zufall z(12345);
    Ablaufkontext k{tt.t, tt.ansicht, z, tt.warten, nullptr};
    Spielablauf ablauf(k);
    int alleBubenBeiEinem = 0;
    int bubeImSkat = 0;
    std::set<std::array<int, 33>> verschieden;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        ablauf.Austeilen();
        int zahl[5] = {0, 0, 0, 0, 0};
        std::array<int, 33> u{};
        for (int c = 1; c <= 32; ++c) {
            const int b = tt.t.Karten[c].Besitzer;
            ASSERT_GE(b, 1);
            ASSERT_LE(b, 4);
            ++zahl[b];
            u[static_cast<std::size_t>(c)] = b;
        }
        ASSERT_EQ(zahl[1], 10);
        ASSERT_EQ(zahl[2], 10);
        ASSERT_EQ(zahl[3], 10);
        ASSERT_EQ(zahl[4], 2);
        verschieden.insert(u);
        for (int s = 1; s <= 3; ++s) {
            int buben = 0;
            for (int c = KaroBube; c <= KreuzBube; ++c) buben += tt.t.Karten[c].Besitzer == s ? 1 : 0;
            if (buben == 4) ++alleBubenBeiEinem;
        }
        for (int c = KaroBube; c <= KreuzBube; ++c) bubeImSkat += tt.t.Karten[c].Besitzer == ImSkat ? 1 : 0;
    }
    // Jedes Geben zieht weiter aus der einen Quelle: keine Wiederholungen.
    EXPECT_EQ(static_cast<int>(verschieden.size()), n);
    // Gleichverteilt hielte ein Sitz alle vier Buben in etwa 0,6 % der Spiele;
    // die verzerrte Verteilung gibt sie in 3/4 der Spiele unabhängig aus (etwa 2,8 %).
    EXPECT_GT(alleBubenBeiEinem, n * 18 / 1000);
    EXPECT_GT(bubeImSkat, 0);

    // Dieselbe Saat gibt dieselben Karten.
    Zufall z1(99), z2(99);
    Ablaufkontext k1{tt.t, tt.ansicht, z1, tt.warten, nullptr};
    Spielablauf a1(k1);
    a1.Austeilen();
    std::array<int, 33> erste{};
    for (int c = 1; c <= 32; ++c) erste[static_cast<std::size_t>(c)] = tt.t.Karten[c].Besitzer;
    Ablaufkontext k2{tt.t, tt.ansicht, z2, tt.warten, nullptr};
    Spielablauf a2(k2);
    a2.Austeilen();
    for (int c = 1; c <= 32; ++c) EXPECT_EQ(tt.t.Karten[c].Besitzer, erste[static_cast<std::size_t>(c)]);
}

TEST(Geben, ErsterGeberDrei_VorhandIstDerAnwender_DannGeberEins) {
    Testtisch tt;
    tt.t.Partie.SpielNr = 1;
    EXPECT_EQ(tt.ablauf.GeberBestimmen(), 3);
    EXPECT_EQ(tt.ablauf.VorhandBestimmen(), 1);
    EXPECT_EQ(tt.t.Spieler[1].Position, 1);
    EXPECT_EQ(tt.t.Spieler[3].Geberfolge, 1);
    EXPECT_EQ(tt.t.Spieler[1].Geberfolge, 2);
    tt.t.Partie.SpielNr = 2;
    EXPECT_EQ(tt.ablauf.GeberBestimmen(), 1);
    EXPECT_EQ(tt.ablauf.VorhandBestimmen(), 2);
    EXPECT_EQ(tt.t.Spieler[1].Position, 3);
}

TEST(Warten, OhneFensterRueckenNurDieUhrVor_ProgrammendeBeendetJedesWarten) {
    Testuhr uhr(1000);
    bool ende = false;
    Wartehilfe w(uhr, ende, true);
    w.Warten(2000);
    EXPECT_EQ(uhr.Millisekunden(), 3000);
    ende = true;
    w.Warten(500);
    EXPECT_EQ(uhr.Millisekunden(), 3000);
    int aufrufe = 0;
    EXPECT_FALSE(w.WartenBis([&] {
        ++aufrufe;
        return false;
    }));
    EXPECT_EQ(aufrufe, 1);
    EXPECT_TRUE(w.WartenBis([] { return true; }));
}

TEST(Warten, MitEreignisschleife_LaufenZeitgeberWaehrendDesWartens) {
    int argc = 1;
    char name[] = "flow_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    Systemuhr uhr;
    bool ende = false;
    Wartehilfe w(uhr, ende, false);
    bool gefeuert = false;
    QTimer::singleShot(10, [&] { gefeuert = true; });
    EXPECT_TRUE(w.WartenBis([&] { return gefeuert; }));
    // Programmende während des Wartens beendet es.
    QTimer::singleShot(10, [&] { ende = true; });
    EXPECT_FALSE(w.WartenBis([] { return false; }));
    ende = false;
    bool zweiter = false;
    QTimer::singleShot(5, [&] { zweiter = true; });
    w.Warten(60);
    EXPECT_TRUE(zweiter);
}

}  // namespace
}  // namespace brix::test
