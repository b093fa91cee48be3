// Buchen in die Spielliste, Seeger-Fabian, Bockrunden und Serienende.
#include <gtest/gtest.h>

#include "core/Spielwert.h"
#include "records/Spielliste.h"
#include "tests/core/TischFixture.h"

namespace brix {
namespace {

// A compact result for Buchen: a is seat 1..3 or 0, and the sign of v alone decides won or lost.
struct Ergebnis {
    int a;              // Alleinspieler, 0 eingepasst
    int v;              // gebuchter Wert
    int art = SpielKreuz;
    bool hand = false;
    bool schneider = false;
    int kontra = 0;
    int augen = 70;
};

// Wie der Spielablauf am Spielende: neue Spielnummer, Ergebnis in t.Spiel,
// RundenGespielt, dann buchen.
void Buchen(Tisch& t, const Ergebnis& e, const std::string& text = "Spiel") {
    // SpielNr is raised first because the booked row and RundenGespielt depend on it.
    // RundenGespielt is the integer SpielNr/3, so after game 7 it is 2.
    ++t.Partie.SpielNr;
    t.Spiel = SpielDaten{};
    t.Spiel.Alleinspieler = e.a;
    // A passed game gets KeinSpiel, and v of 0 counts as not won.
    t.Spiel.Spielart = e.a ? e.art : KeinSpiel;
    t.Spiel.Gewonnen = e.v > 0;
    t.Spiel.Hand = e.hand;
    t.Spiel.Schneider = e.schneider;
    t.Spiel.Kontra = e.kontra;
    // Augen are set only for a real declarer, since seat 0 stands for a passed game.
    if (e.a) t.Spieler[e.a].Augen = e.augen;
    t.Partie.RundenGespielt = t.Partie.SpielNr / 3;
    SpielBuchen(t, e.v, text);
}

struct Stand {
    int punkte, gewonnen, verloren, gegner;
};

TEST(SpielBuchen, ZaehlerUndStaendeNachEinerFolgeVonSpielen) {
    Tisch t;
    t.Partie.Runden = 12;
    const std::vector<Ergebnis> spiele = {
        {1, 36},   // gewonnen
        {2, -72},  // verloren
        {0, 0},    // eingepasst
        {3, 48},
        {1, -48},
        {2, 120, Grand},
    };
    for (const auto& e : spiele) Buchen(t, e);

    // Seat 1 has +36 -48 = -12, seat 2 has -72 +120 = 48, and seat 3 has +48. gegner counts games
    // lost by another seat: seat 1 counts game 2, seat 2 counts game 5, and seat 3 counts both.
    const Stand erwartet[] = {{-12, 1, 1, 1}, {48, 1, 1, 1}, {48, 1, 0, 2}};
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(t.Spieler[s].Punkte, erwartet[s - 1].punkte);
        EXPECT_EQ(t.Spieler[s].SerieGewonnen, erwartet[s - 1].gewonnen);
        EXPECT_EQ(t.Spieler[s].SerieVerloren, erwartet[s - 1].verloren);
        EXPECT_EQ(t.Spieler[s].SerieGegner, erwartet[s - 1].gegner);
    }
    // Die Zeilen der Spielliste mit den Ständen nach jedem Spiel.
    EXPECT_EQ(t.Spielliste[2].Alleinspieler, 2);
    // Rows are indexed by game number from 1. Stand holds the running totals after that game, a
    // passed game carries the previous totals, and rows not yet booked stay empty.
    EXPECT_EQ(t.Spielliste[2].Wert, -72);
    EXPECT_FALSE(t.Spielliste[2].Gewonnen);
    EXPECT_EQ(t.Spielliste[2].Stand[1], 36);
    EXPECT_EQ(t.Spielliste[2].Stand[2], -72);
    EXPECT_EQ(t.Spielliste[3].Alleinspieler, 0);
    EXPECT_EQ(t.Spielliste[3].Wert, 0);
    EXPECT_EQ(t.Spielliste[3].Stand[2], -72);
    EXPECT_TRUE(t.Spielliste[6].Gewonnen);
    EXPECT_EQ(t.Spielliste[6].Stand[2], 48);
    EXPECT_EQ(t.Spielliste[6].Text, "Spiel");
    EXPECT_EQ(t.Spielliste[7].Text, "");
}

TEST(SpielBuchen, UeberreiztZaehltAlsVerlorenUndErneutGezeigtBuchtKeinePunkte) {
    Tisch t;
    ++t.Partie.SpielNr;
    t.Spiel.Alleinspieler = 2;
    t.Spiel.Spielart = SpielPik;
    // Overbid books as lost even with Gewonnen set. The value -66 is passed in as given.
    t.Spiel.Gewonnen = true;  // 61 Augen, aber überreizt
    t.Spiel.Ueberreizt = true;
    SpielBuchen(t, -66, "Pik, überreizt");
    EXPECT_EQ(t.Spieler[2].SerieVerloren, 1);
    EXPECT_EQ(t.Spieler[2].SerieGewonnen, 0);
    EXPECT_FALSE(t.Spielliste[1].Gewonnen);
    EXPECT_EQ(t.Spieler[2].Punkte, -66);

    // With ErgebnisErneut the row is written again with the current totals, but the points are not
    // added a second time.
    t.ErgebnisErneut = true;
    ++t.Partie.SpielNr;
    SpielBuchen(t, -66, "noch einmal");
    EXPECT_EQ(t.Spieler[2].Punkte, -66);
    EXPECT_EQ(t.Spielliste[2].Stand[2], -66);
}

TEST(SpielBuchen, RekonstruktionBuchtNichts) {
    Tisch t;
    // In a reconstruction nothing changes: no points, no counters, no row value, and no countdown
    // of running bock games.
    t.Rekonstruktion = true;
    t.Bockrunden = true;
    t.Partie.BockSpiele = 2;
    Buchen(t, {1, 144, Grand, true});
    EXPECT_EQ(t.Spieler[1].Punkte, 0);
    EXPECT_EQ(t.Spieler[1].SerieGewonnen, 0);
    EXPECT_EQ(t.Spielliste[1].Wert, 0);
    EXPECT_EQ(t.Partie.BockSpiele, 2);
}

TEST(SpielBuchen, DieSpiellisteLaeuftNieUeber) {
    Tisch t;
    t.Partie.Runden = 0;
    t.Partie.Punktgrenze = 1000000;
    // Starting one below SpiellisteGroesse makes Buchen book into the last row. The 300-character
    // text is cut to 128.
    t.Partie.SpielNr = SpiellisteGroesse - 1;
    Buchen(t, {1, 24}, std::string(300, 'x'));
    EXPECT_EQ(t.Spielliste[SpiellisteGroesse].Wert, 24);
    EXPECT_EQ(t.Spielliste[SpiellisteGroesse].Text.size(), 128u);
    EXPECT_TRUE(PartieZuEnde(t)) << "eine volle Liste beendet die Serie";
    // A game past the list still adds points and wins (48, 2), but the last row keeps Stand 24.
    Buchen(t, {1, 24});  // Spiel 289: gezählt, aber nicht eingetragen
    EXPECT_EQ(t.Spieler[1].Punkte, 48);
    EXPECT_EQ(t.Spieler[1].SerieGewonnen, 2);
    EXPECT_EQ(t.Spielliste[SpiellisteGroesse].Stand[1], 24);

    // At game number 0 the points are booked but no row is written.
    Tisch u;  // Spielnummer 0 (vor dem ersten Spiel) trägt nichts ein
    u.Spiel.Alleinspieler = 1;
    u.Spiel.Gewonnen = true;
    SpielBuchen(u, 24, "x");
    EXPECT_EQ(u.Spieler[1].Punkte, 24);

    // Der Listentext wird nach 128 Zeichen abgeschnitten, ohne ein Umlautzeichen zu zerteilen.
    Tisch w;
    // The limit is 128 characters, not bytes. 127 'a' plus the two-byte "ü" make 128 characters
    // (129 bytes), so only "zz" is dropped.
    std::string lang = std::string(127, 'a') + "ü" + "zz";
    Buchen(w, {1, 24}, lang);
    EXPECT_EQ(w.Spielliste[1].Text, std::string(127, 'a') + "ü");
}

TEST(Leistung, SeegerFabianUndSerienSieger) {
    Tisch t;
    t.Spieler[1].Punkte = 300;
    t.Spieler[1].SerieGewonnen = 5;
    t.Spieler[1].SerieVerloren = 2;
    t.Spieler[1].SerieGegner = 6;
    // Leistung is Punkte + 50 per win - 50 per loss + 40 per gegner. For seat 1 that is 300 + 250
    // - 100 + 240 = 690; for seat 2 it is -50 - 150 + 40 = -160.
    EXPECT_EQ(Leistung(t, 1), 690);

    t.Spieler[2].Punkte = -50;
    t.Spieler[2].SerieVerloren = 3;
    t.Spieler[2].SerieGegner = 1;
    EXPECT_EQ(Leistung(t, 2), -160);

    t.Spieler[3].Punkte = 790;
    t.Spieler[3].SerieVerloren = 2;
    // Seat 3 has 790 - 100 = 690, a tie. SerienSieger also stores each seat's Leistung, and an
    // empty table ties at 0, which picks seat 1.
    EXPECT_EQ(SerienSieger(t), 1) << "Gleichstand 690: der kleinere Sitz";
    EXPECT_EQ(t.Spieler[3].Leistung, 690);
    EXPECT_EQ(t.Spieler[2].Leistung, -160);
    t.Spieler[3].Punkte = 791;
    EXPECT_EQ(SerienSieger(t), 3);

    Tisch leer;
    EXPECT_EQ(SerienSieger(leer), 1);
}

TEST(PartieZuEnde, NachRundenUndNachPunktgrenze) {
    Tisch t;
    t.Partie.Runden = 8;
    // Runden 8 means 24 games. n % 3 + 1 rotates the declarer through seats 1 to 3.
    for (int n = 1; n <= 23; ++n) {
        Buchen(t, {n % 3 + 1, 24});
        EXPECT_FALSE(PartieZuEnde(t)) << "Spiel " << n;
    }
    Buchen(t, {0, 0});
    EXPECT_TRUE(PartieZuEnde(t)) << "nach Spiel 24";

    // Eine Runde: erst nach Spiel 3.
    Tisch r;
    r.Partie.Runden = 1;
    Buchen(r, {1, 24});
    Buchen(r, {1, 24});
    EXPECT_FALSE(PartieZuEnde(r));
    Buchen(r, {1, 24});
    EXPECT_TRUE(PartieZuEnde(r));

    // Ohne Rundenzahl: wenn ein Sitz die Grenze übersteigt.
    Tisch p;
    p.Partie.Runden = 0;
    p.Partie.Punktgrenze = 100;
    Buchen(p, {2, 100});
    // The point limit must be exceeded, and only upwards: 100 does not end the series, -500 does
    // not either, and 124 does.
    EXPECT_FALSE(PartieZuEnde(p)) << "genau die Grenze reicht nicht";
    Buchen(p, {3, -500});
    EXPECT_FALSE(PartieZuEnde(p));
    Buchen(p, {2, 24});
    EXPECT_TRUE(PartieZuEnde(p));
}

// Ein Bockauslöser nach der Bitmenge.
struct BockFall {
    const char* name;
    // maske becomes BockOption, and bockVorher is a countdown already running before the game.
    int maske;
    Ergebnis e;
    bool erwartet;
    int bockVorher = 0;
};

TEST(Bockrunden, AusloeserNachBitmenge) {
    // The cases show these bits: 1 for a Grand with game value 120 (in a bock game the booked
    // value is halved, so 240 becomes 120); 2 for Grand Hand or ouvert won; 4 for a loss with 60
    // eyes, not Null; 8 for Kontra lost; 16 for Kontra either way; 32 for Schneider.
    const std::vector<BockFall> faelle = {
        {"Grand Hand gewonnen", 79, {1, 144, Grand, true}, true},
        {"Grand ouvert gewonnen", 79, {1, 192, GrandOuvert, true}, true},
        {"Grand Hand ohne Bit 2", 32, {1, 72, Grand, true}, false},
        {"Grand mit 120", 1, {1, 120, Grand}, true},
        {"Grand mit 96", 1, {1, 96, Grand}, false},
        {"Grand im Bockspiel: 192 gebucht, Spielwert 96", 1, {1, 192, Grand}, false, 2},
        {"Grand im Bockspiel: 240 gebucht, Spielwert 120", 1, {1, 240, Grand}, true, 2},
        {"Grand mit 120 verloren", 1, {1, -240, Grand}, false},
        {"Farbspiel Schneider ohne Bit 32", 79, {1, 48, SpielKreuz, false, true}, false},
        {"Farbspiel Schneider mit Bit 32", 32, {1, 48, SpielKreuz, false, true}, true},
        {"Grand Schneider mit Bit 32", 32, {1, 96, Grand, false, true}, true},
        {"Null gewonnen", 127, {1, 23, Null}, false},
        {"60:60 verloren", 4, {1, -72, SpielHerz, false, false, 0, 60}, true},
        {"59 verloren", 4, {1, -72, SpielHerz, false, false, 0, 59}, false},
        {"Null mit 60 Augen verloren", 4, {1, -46, Null, false, false, 0, 60}, false},
        {"Kontra verloren, Bit 8", 8, {1, -144, SpielPik, false, false, 2}, true},
        {"Kontra gewonnen, Bit 8", 8, {1, 72, SpielPik, false, false, 2}, false},
        {"Kontra gewonnen, Bit 16", 16, {1, 72, SpielPik, false, false, 2}, true},
        {"Kontra verloren, Bit 16", 16, {1, -144, SpielPik, false, false, 2}, true},
        {"Kontra verloren mit 60, nur Bit 4", 4, {1, -144, SpielPik, false, false, 2, 60}, true},
        {"ohne Kontra, Bit 8 und 16", 24, {1, -72, SpielPik}, false},
        {"eingepasst", 127, {0, 0}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Tisch t;
        t.Bockrunden = true;
        t.BockOption = f.maske;
        t.Partie.Runden = 12;
        t.Partie.BockSpiele = f.bockVorher;
        Buchen(t, f.e);
        // A running countdown loses one per booked game and a trigger adds three on top. For
        // example, bockVorher 2 becomes 1 + 3 = 4.
        const int nachher = f.bockVorher > 0 ? f.bockVorher - 1 : 0;
        EXPECT_EQ(t.Partie.BockSpiele, nachher + (f.erwartet ? 3 : 0));
    }

    // Ausgeschaltet oder bei einer Rekonstruktion: nie.
    Tisch aus;
    aus.Partie.Runden = 12;
    // Bockrunden is left off here, so even Grand Hand triggers nothing.
    Buchen(aus, {1, 144, Grand, true});
    EXPECT_EQ(aus.Partie.BockSpiele, 0);
}

TEST(Bockrunden, GrandHandMachtDieNaechstenDreiSpieleDoppeltUndZaehltHerunter) {
    Tisch t;
    t.Bockrunden = true;
    t.Partie.Runden = 12;
    // Ein echter Grand Hand mit zwei Spitzen, gewonnen mit 70 Augen.
    test::Verteilen(t, {"Kreuz-Bube", "Pik-Bube", "Kreuz-As"}, {}, {});
    test::Ansagen(t, Grand);
    t.Spiel.Hand = true;
    t.Spiel.Gewonnen = true;
    t.Spiel.Reizwert = 18;
    t.Spiel.StichBeiEnde = 10;
    t.Spieler[1].Augen = 70;
    ++t.Partie.SpielNr;
    const int v = GebuchterWert(t);
    EXPECT_EQ(v, 96);  // mit zweien, Spiel drei, Hand vier
    SpielBuchen(t, v, "Grand Hand");
    EXPECT_EQ(Bockanzeige(t), "Bockrunde (Noch 3 Spiele)");

    // Dasselbe Spiel zählt in den nächsten drei Spielen doppelt, dann wieder einfach.
    const SpielDaten grandHand = t.Spiel;
    const std::vector<std::string> anzeigen = {"Bockrunde (Noch 2 Spiele)",
                                               "Bockrunde (Noch 1 Spiel)", ""};
    for (const auto& a : anzeigen) {
        t.Spiel = grandHand;
        EXPECT_EQ(GebuchterWert(t), 192);
        Buchen(t, {2, 48});
        EXPECT_EQ(Bockanzeige(t), a);
    }
    t.Spiel = grandHand;
    EXPECT_EQ(GebuchterWert(t), 96);
}

TEST(Bockrunden, MehrereAusloeserUndDieLetztenSpieleDerSerie) {
    Tisch t;
    t.Bockrunden = true;
    t.BockOption = 127;  // alles, mit Bit 64
    t.Partie.Runden = 8;    // 24 Spiele
    // Grand Hand mit 120 und Schneider und Kontra: trotzdem nur eine Bockrunde.
    Buchen(t, {1, 240, Grand, true, true, 2});
    EXPECT_EQ(t.Partie.BockSpiele, 3);

    // Mit Bit 64: in Spiel 21 bleiben noch drei Spiele, in Spiel 22 nur zwei.
    Tisch s;
    s.Bockrunden = true;
    s.BockOption = 79;
    s.Partie.Runden = 8;
    s.Partie.SpielNr = 20;
    // Game 21 of 24 still has three games left, so it triggers. BockSpiele is then reset to 0 so
    // that the next game's decrement cannot hide a missing trigger.
    Buchen(s, {1, 144, Grand, true});
    EXPECT_EQ(s.Partie.SpielNr, 21);
    EXPECT_EQ(s.Partie.BockSpiele, 3);
    s.Partie.BockSpiele = 0;
    Buchen(s, {1, 144, Grand, true});
    EXPECT_EQ(s.Partie.BockSpiele, 0) << "Spiel 22 von 24";

    // Ohne Bit 64 auch am Ende der Serie.
    s.BockOption = 15;
    // Without bit 64, game 23 triggers even though fewer than three games remain.
    Buchen(s, {1, 144, Grand, true});
    EXPECT_EQ(s.Partie.BockSpiele, 3);
}

TEST(SerieZuruecksetzen, LeertListeZaehlerUndBock) {
    Tisch t;
    t.Bockrunden = true;
    Buchen(t, {1, 144, Grand, true});
    Buchen(t, {2, -48});
    // The reset clears points, all three counters, the game number, the bock countdown and the
    // list rows.
    SerieZuruecksetzen(t);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(t.Spieler[s].Punkte, 0);
        EXPECT_EQ(t.Spieler[s].SerieGewonnen + t.Spieler[s].SerieVerloren + t.Spieler[s].SerieGegner, 0);
    }
    EXPECT_EQ(t.Partie.SpielNr, 0);
    EXPECT_EQ(t.Partie.BockSpiele, 0);
    EXPECT_EQ(t.Spielliste[1].Wert, 0);
    EXPECT_EQ(t.Spielliste[1].Text, "");
}

}  // namespace
}  // namespace brix
