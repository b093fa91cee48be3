// Das Spielprotokoll ganzer Spiele durch den Spielablauf: Verteilung, Ansage,
// gedrückte Karten, Vorhand, die Stiche, Abkürzungen und der Schlussblock.
#include <gtest/gtest.h>

#include <functional>

#include "records/Protokoll.h"
#include "tests/Prozess.h"
#include "tests/flow/Testtisch.h"

namespace brix::test {
namespace {

// Protocols use CRLF line breaks throughout, so every expected text is built with Z.
const std::string Z = "\r\n";

// Die Schreibweise einer Karte, unabhängig vom Programm: Farbe und Rangwort je Kartensatz.
std::string Name(int k, bool deutsch) {
    // Index 0 is empty; colours use indices 1 to 4 and ranks 1 to 8. The same index selects the
    // word in both sets, so a card printed "Kreuz-Bube" in the French set prints "Eichel-Unter" in
    // the German one.
    static const char* const farben[2][5] = {{"", "Karo", "Herz", "Pik", "Kreuz"},
                                             {"", "Schellen", "Rot", "Grün", "Eichel"}};
    static const char* const raenge[2][9] = {
        {"", "Sieben", "Acht", "Neun", "Dame", "König", "Zehn", "As", "Bube"},
        {"", "Sieben", "Acht", "Neun", "Ober", "König", "Zehn", "Daus", "Unter"}};
    // The names come from local tables, not the program's own, so a change in the program's naming
    // shows up as a mismatch.
    return std::string(farben[deutsch][DruckFarbe(k)]) + "-" + raenge[deutsch][RangIndex(k)];
}

// Die Stichzeilen, wie sie auf dem Tisch liegen: "\r\n01: a, b, c" je Stich,
// der letzte vielleicht unvollständig (", " nach der ersten und zweiten Karte).
std::string Stichzeilen(const Tisch& t, bool deutsch, int bis) {
    std::string s;
    for (int n = 1; n <= bis; ++n) {
        const Stich& st = t.Stiche[n];
        // Tricks that were never played hold card 0 in their first slot. Listing stops there, even
        // if bis is larger.
        if (st.Karten[1] == 0) break;
        // Numbers are two digits: "01" to "09", then "10".
        s += Z + (n < 10 ? "0" : "") + std::to_string(n) + ": ";
        // ", " follows only the first and second card. A trick with just one card played ends in
        // "a, ".
        for (int i = 1; i <= 3 && st.Karten[i] != 0; ++i) s += Name(st.Karten[i], deutsch) + (i < 3 ? ", " : "");
    }
    return s;
}

// This builds the closing block: a blank line, the heading, then the headline and breakdown that
// the game flow itself produced.
std::string Ausgang(const Spielablauf& a) {
    return Z + Z + "Spielausgang: " + Z + a.Kopfzeile() + Z + a.Aufschluesselung();
}

// This is the points-and-tricks block for declarer and defenders, in CRLF lines with a blank line
// between the two pairs.
std::string AugenUndStiche(int augenA, int augenG, int sticheA, int sticheG) {
    return Z + Z + "Augen Alleinspieler: " + std::to_string(augenA) + Z + "Augen Gegner: " +
           std::to_string(augenG) + Z + Z + "Stiche Alleinspieler: " + std::to_string(sticheA) + Z +
           "Stiche Gegner: " + std::to_string(sticheG);
}

// Augen und Stiche so, wie der Tisch sie am Ende hält (Alleinspieler Sitz a).
std::string AugenUndStiche(const Tisch& t) {
    // The two seats other than the declarer are summed into the defenders' points and tricks.
    const int a = t.Spiel.Alleinspieler;
    int ag = 0, sg = 0;
    for (int s = 1; s <= 3; ++s)
        if (s != a) {
            ag += t.Spieler[s].Augen;
            sg += t.Spieler[s].Stiche;
        }
    return AugenUndStiche(t.Spieler[a].Augen, ag, t.Spieler[a].Stiche, sg);
}

// Hands are listed five cards per line, each line ending in a space before CRLF. This text must
// match the deal set up by SchwacherGrandHand card for card.
const std::string kVerteilungGrand =
    "Ursprüngliche Verteilung: " + Z +
    "Anwender: Karo-Sieben, Karo-Acht, Herz-Sieben, Herz-Acht, Pik-Sieben, " + Z +
    "Pik-Acht, Kreuz-Sieben, Kreuz-Acht, Pik-Bube, Kreuz-Bube " + Z +
    "Computer1: Karo-Neun, Pik-König, Pik-Zehn, Pik-As, Kreuz-Neun, " + Z +
    "Kreuz-Dame, Kreuz-König, Kreuz-Zehn, Kreuz-As, Herz-Bube " + Z +
    "Computer2: Karo-Zehn, Karo-As, Herz-Neun, Herz-Dame, Herz-König, " + Z +
    "Herz-Zehn, Herz-As, Pik-Neun, Pik-Dame, Karo-Bube " + Z +
    "Im Skat: Karo-Dame, Karo-König " + Z + Z;

// This is the same deal in the German set, position for position; it must be kept in step with
// kVerteilungGrand.
const std::string kVerteilungGrandDeutsch =
    "Ursprüngliche Verteilung: " + Z +
    "Anwender: Schellen-Sieben, Schellen-Acht, Rot-Sieben, Rot-Acht, Grün-Sieben, " + Z +
    "Grün-Acht, Eichel-Sieben, Eichel-Acht, Grün-Unter, Eichel-Unter " + Z +
    "Computer1: Schellen-Neun, Grün-König, Grün-Zehn, Grün-Daus, Eichel-Neun, " + Z +
    "Eichel-Ober, Eichel-König, Eichel-Zehn, Eichel-Daus, Rot-Unter " + Z +
    "Computer2: Schellen-Zehn, Schellen-Daus, Rot-Neun, Rot-Ober, Rot-König, " + Z +
    "Rot-Zehn, Rot-Daus, Grün-Neun, Grün-Ober, Schellen-Unter " + Z +
    "Im Skat: Schellen-Ober, Schellen-König " + Z + Z;

// Zehn Trümpfe nach dem Drücken von Karo-7 und Karo-8: der Anwender spielt Kreuz.
void KreuzMitDruecken(Testtisch& tt) {
    // The user holds all four jacks and six Kreuz. Taking the skat and pressing the two Karo cards
    // leaves ten trumps.
    tt.Verteilung({"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10",
                   "Kreuz-König", "Kreuz-Dame", "Kreuz-9", "Kreuz-8"},
                  {"Kreuz-7", "Herz-As", "Herz-10", "Herz-König", "Herz-Dame", "Herz-9", "Herz-8",
                   "Herz-7", "Pik-As", "Pik-10"},
                  kStark3, kStarkSkat);
    tt.ansicht.Reizen = Halten;
    // Returning true takes the skat, so a "Gedrückt" line appears in the protocol.
    tt.ansicht.SkatFrage = [](const std::string&) { return true; };
    tt.ansicht.Druecken = [](const DrueckDaten&) {
        DrueckAntwort a;
        a.Karten = {Karte_("Karo-8"), Karte_("Karo-7")};
        return a;
    };
    tt.ansicht.Taufe = [](const TaufeDaten&) {
        TaufeAntwort a;
        a.Spielart = SpielKreuz;
        return a;
    };
}

// Computer1's Kreuz-Sieben is the only trump the defenders hold.
const std::string kVerteilungKreuz =
    "Ursprüngliche Verteilung: " + Z +
    "Anwender: Kreuz-Acht, Kreuz-Neun, Kreuz-Dame, Kreuz-König, Kreuz-Zehn, " + Z +
    "Kreuz-As, Karo-Bube, Herz-Bube, Pik-Bube, Kreuz-Bube " + Z +
    "Computer1: Herz-Sieben, Herz-Acht, Herz-Neun, Herz-Dame, Herz-König, " + Z +
    "Herz-Zehn, Herz-As, Pik-Zehn, Pik-As, Kreuz-Sieben " + Z +
    "Computer2: Karo-Neun, Karo-Dame, Karo-König, Karo-Zehn, Karo-As, " + Z +
    "Pik-Sieben, Pik-Acht, Pik-Neun, Pik-Dame, Pik-König " + Z +
    "Im Skat: Karo-Sieben, Karo-Acht " + Z + Z;

// Der Anwender spielt die Karte, wenn er sie hat; sonst wählt der Computer für ihn.
Anwenderzug Spiele(Testtisch& tt, const std::string& karte) {
    // The state check skips a slot whose card has already been played. The result names the hand
    // position 1 to 10.
    const int c = Karte_(karte);
    for (int p = 1; p <= 10; ++p)
        if (tt.t.Spieler[1].Blatt[p] == c && tt.t.Karten[c].Zustand == ZustandHand)
            return Anwenderzug{Anwenderzug::Karte, p};
    // If the named card is not held, the computer's suggested move is used, so a scripted card
    // name never yields an illegal move.
    return tt.ansicht.ComputerZug();
}

// Was labels the case in failures. Aufbau runs before the game. Erwartet runs after it, so it can
// read the tricks actually played from the table.
struct Fall {
    const char* Was;
    std::function<void(Testtisch&)> Aufbau;
    // Der erwartete Text aus dem Tisch nach dem Spiel (Stiche, Augen) und den Ergebnistexten.
    std::function<std::string(Testtisch&)> Erwartet;
};

TEST(Spielprotokoll, GanzeSpieleErgebenDenErwartetenText) {
    const Fall faelle[] = {
        {"Handspiel: kein Gedrückt, Vorhand direkt nach der Ansage",
         [](Testtisch& tt) {
             // With shortcuts off, the game goes on to the tenth trick, so all ten tricks are
             // listed.
             SchwacherGrandHand(tt);
             tt.t.KeineSpielabkuerzungen = true;
         },
         [](Testtisch& tt) {
             // A hand game has no "Gedrückt" line, and "Vorhand" follows the announcement after a
             // single CRLF.
             return kVerteilungGrand + "Du spielst Grand-Hand bei 18" + Z + "Vorhand: Du" + Z + Z +
                    "Stichfolge: " + Stichzeilen(tt.t, false, 10) + Ausgang(tt.ablauf) + AugenUndStiche(tt.t);
         }},
        {"Deutscher Kartensatz",
         [](Testtisch& tt) {
             SchwacherGrandHand(tt);
             tt.t.KeineSpielabkuerzungen = true;
             // Kartensatz 1 selects the German names, matching Name(…, true) in the expectation.
             tt.t.Kartensatz = 1;
         },
         [](Testtisch& tt) {
             return kVerteilungGrandDeutsch + "Du spielst Grand-Hand bei 18" + Z + "Vorhand: Du" + Z + Z +
                    "Stichfolge: " + Stichzeilen(tt.t, true, 10) + Ausgang(tt.ablauf) + AugenUndStiche(tt.t);
         }},
        {"Farbspiel mit gedrückten Karten",
         [](Testtisch& tt) {
             KreuzMitDruecken(tt);
             tt.t.KeineSpielabkuerzungen = true;
         },
         [](Testtisch& tt) {
             // Pressed Karo-Sieben and Karo-Acht are worth 0 points, and all ten trumps win every
             // trick. That gives 120:0 points and 10:0 tricks.
             return kVerteilungKreuz + "Du spielst Kreuz bei 18" + Z + Z + "Gedrückt: Karo-Sieben, Karo-Acht" +
                    Z + "Vorhand: Du" + Z + Z + "Stichfolge: " + Stichzeilen(tt.t, false, 10) +
                    Ausgang(tt.ablauf) + AugenUndStiche(120, 0, 10, 0);
         }},
        {"Rest abgegeben nach dem ersten Stich",
         [](Testtisch& tt) {
             SchwacherGrandHand(tt);
             // The flag makes the give-away happen only once, at the first request in trick 3.
             // Before that the user leads Kreuz-Bube, then Pik-Bube.
             tt.ansicht.Zug = [&tt, versucht = false]() mutable {
                 if (tt.t.Spiel.Stich == 3 && !versucht) {
                     versucht = true;
                     return Anwenderzug{Anwenderzug::RestAbgeben, 0};
                 }
                 return Spiele(tt, tt.t.Spiel.Stich == 1 ? "Kreuz-Bube" : "Pik-Bube");
             };
         },
         [](Testtisch& tt) {
             // Im ersten Stich liegen die drei Buben fest: Computer1 und Computer2 haben je nur einen.
             return kVerteilungGrand + "Du spielst Grand-Hand bei 18" + Z + "Vorhand: Du" + Z + Z +
                    "Stichfolge: " + Z + "01: Kreuz-Bube, Herz-Bube, Karo-Bube" +
                    Stichzeilen(tt.t, false, 2).substr(Stichzeilen(tt.t, false, 1).size()) + Z +
                    "-->Alleinsp. schenkt Rest!" + Z + Ausgang(tt.ablauf) + AugenUndStiche(tt.t) + Z + Z +
                    "Reststiche wurden den Gegenspielern geschenkt!";
         }},
        {"Auflegen, die Gegner geben auf",
         [](Testtisch& tt) {
             KreuzMitDruecken(tt);
             // Laying down is tried once, at trick 3, in the all-trump Kreuz game, so the
             // defenders concede.
             tt.ansicht.Zug = [&tt, versucht = false]() mutable {
                 if (tt.t.Spiel.Stich == 3 && !versucht) {
                     versucht = true;
                     return Anwenderzug{Anwenderzug::Auflegen, 0};
                 }
                 return Spiele(tt, tt.t.Spiel.Stich == 1 ? "Kreuz-Bube" : "Pik-Bube");
             };
         },
         [](Testtisch& tt) {
             // StichBeiEnde is the trick the game ended in. The tricks after the lay-down marker
             // run from trick 3 up to it.
             const int ende = tt.t.Spiel.StichBeiEnde;
             return kVerteilungKreuz + "Du spielst Kreuz bei 18" + Z + Z + "Gedrückt: Karo-Sieben, Karo-Acht" +
                    Z + "Vorhand: Du" + Z + Z + "Stichfolge: " + Stichzeilen(tt.t, false, 2) + Z +
                    "-->Alleinsp. legt sein Blatt auf!" + Z + Stichzeilen(tt.t, false, ende).substr(
                                                                   Stichzeilen(tt.t, false, 2).size()) +
                    Ausgang(tt.ablauf) + AugenUndStiche(120, 0, 10, 0) + Z + Z + "Spielaufgabe der Gegenpartei!";
         }},
        {"Auflegen misslingt",
         [](Testtisch& tt) {
             // In the weak grand the lay-down fails. From trick 3 on the user tries Herz-7, with
             // the computer choosing once that card is gone.
             SchwacherGrandHand(tt);
             tt.ansicht.Zug = [&tt, versucht = false]() mutable {
                 if (tt.t.Spiel.Stich == 3 && !versucht) {
                     versucht = true;
                     return Anwenderzug{Anwenderzug::Auflegen, 0};
                 }
                 return Spiele(tt, tt.t.Spiel.Stich == 1 ? "Kreuz-Bube" : tt.t.Spiel.Stich == 2 ? "Pik-Bube"
                                                                                            : "Herz-7");
             };
         },
         [](Testtisch& tt) {
             const int ende = tt.t.Spiel.StichBeiEnde;
             // The failed lay-down adds a marker line after the tricks and a closing sentence
             // after the points block.
             return kVerteilungGrand + "Du spielst Grand-Hand bei 18" + Z + "Vorhand: Du" + Z + Z +
                    "Stichfolge: " + Stichzeilen(tt.t, false, 2) + Z + "-->Alleinsp. legt sein Blatt auf!" + Z +
                    Stichzeilen(tt.t, false, ende).substr(Stichzeilen(tt.t, false, 2).size()) + Z +
                    "---> Stich der Gegenspieler nach Auflegen des Alleinspielers!" + Z + Ausgang(tt.ablauf) +
                    AugenUndStiche(tt.t) + Z + Z + "Stich der Gegner nach Auflegen!";
         }},
        {"Computer1 sagt an, der Anwender gibt vor der ersten Karte auf",
         [](Testtisch& tt) {
             // The user gets the second strong hand and passes, so Computer1 becomes declarer. The
             // user then concedes at the first move, before any card is played.
             tt.Verteilung(kStark2, kStark1, kStark3, kStarkSkat, 30);
             tt.ansicht.Reizen = [](const ReizDialogDaten&) { return ReizDialogAntwort{}; };
             tt.ansicht.Zug = []() { return Anwenderzug{Anwenderzug::Aufgeben, 0}; };
         },
         [](Testtisch& tt) {
             // The announced game is read from the table rather than fixed, so the expected text
             // works for whichever game Computer1 chooses.
             const SpielDaten& sp = tt.t.Spiel;
             EXPECT_EQ(sp.Alleinspieler, 2);
             EXPECT_TRUE(IstFarbspiel(sp.Spielart) || sp.Spielart == Grand) << sp.Spielart;
             EXPECT_FALSE(sp.SchneiderAngesagt);
             // Die Ansage steht bei der Ansage selbst im Protokoll, ohne gedrückte Karten
             // und ohne Vorhand: keine Karte wurde gespielt.
             return "Ursprüngliche Verteilung: " + Z +
                    "Anwender: Herz-Sieben, Herz-Acht, Herz-Neun, Herz-Dame, Herz-König, " + Z +
                    "Pik-Zehn, Kreuz-Sieben, Kreuz-Acht, Karo-Bube, Herz-Bube " + Z +
                    "Computer1: Herz-Zehn, Herz-As, Pik-As, Kreuz-Neun, Kreuz-Dame, " + Z +
                    "Kreuz-König, Kreuz-Zehn, Kreuz-As, Pik-Bube, Kreuz-Bube " + Z +
                    "Computer2: Karo-Neun, Karo-Dame, Karo-König, Karo-Zehn, Karo-As, " + Z +
                    "Pik-Sieben, Pik-Acht, Pik-Neun, Pik-Dame, Pik-König " + Z + "Im Skat: Karo-Sieben, Karo-Acht " +
                    Z + Z + "Computer1 spielt " + tt.t.Namen.Spielname[sp.Spielart] + (sp.Hand ? "-Hand" : "") +
                    " bei " + std::to_string(sp.Reizwert) + Z + Ausgang(tt.ablauf) + AugenUndStiche(120, 0, 10, 0) +
                    Z + Z + "Spielaufgabe der Gegenpartei!";
         }},
        {"Eingepasst: nur der Schlussblock",
         [](Testtisch& tt) {
             // All three pass, so the game is thrown in. The protocol holds only the closing
             // block, without the deal.
             tt.Verteilung(kStark1, kStark2, kStark3, kStarkSkat);
             tt.ansicht.Reizen = [](const ReizDialogDaten&) { return ReizDialogAntwort{}; };
         },
         [](Testtisch&) {
             return Z + Z + "Spielausgang: " + Z + "Das Spiel wurde eingepasst!" + Z + "eingepasst";
         }},
    };
    // Each case gets a fresh table, so no settings or state carry over between cases.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Was);
        Testtisch tt;
        f.Aufbau(tt);
        std::string gezeigt;
        // The protocol is captured when the result is shown, and Beenden stops the run after this
        // one game.
        tt.ansicht.Ergebnis = [&](const std::string&, const std::string&) {
            gezeigt = tt.t.Protokoll;
            return Ergebniswahl::Beenden;
        };
        tt.ablauf.Lauf();
        // Erwartet is called after the run so it can read the tricks and texts the game produced.
        EXPECT_EQ(gezeigt, f.Erwartet(tt));
    }
}

// brix-skat-cli als eigener Prozess: jedes Spiel einer Serie mit seinem Protokoll.
TEST(Spielprotokoll, SelbstspielGibtJedesProtokollMitCrLfAus) {
    // With --protokoll the four game protocols are printed before the summary that starts with the
    // heading searched for below.
    const std::string aus = Ausfuehren(std::string(BRIX_CLI) + " selfplay --games 4 --seed 5 --protokoll");
    const auto ende = aus.find("Brix-Skat Selbstspiel: 4 Spiele");
    ASSERT_NE(ende, std::string::npos) << aus;
    // Only the protocol part is checked; the summary after it is ignored.
    const std::string protokolle = aus.substr(0, ende);
    // Every LF inside the protocols must directly follow a CR.
    for (std::size_t i = 0; i < protokolle.size(); ++i)
        ASSERT_FALSE(protokolle[i] == '\n' && (i == 0 || protokolle[i - 1] != '\r')) << "LF ohne CR an " << i;
    std::size_t pos = 0;
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const std::string kopf = "Spiel " + std::to_string(n) + Z;
        ASSERT_EQ(protokolle.compare(pos, kopf.size(), kopf), 0) << protokolle.substr(pos, 80);
        // The next protocol starts after a blank line and its own "Spiel n" header. The last block
        // runs to the end of the protocol part.
        const auto naechstes = protokolle.find(Z + Z + "Spiel " + std::to_string(n + 1) + Z, pos);
        const std::string block = protokolle.substr(pos + kopf.size(), naechstes == std::string::npos
                                                                           ? std::string::npos
                                                                           : naechstes - pos - kopf.size());
        EXPECT_NE(block.find(Z + Z + "Spielausgang: " + Z), std::string::npos) << block;
        // A block that starts with the closing block is a game that was thrown in, as in the
        // "Eingepasst" case above. Only played games are checked for deal, tricks and points.
        if (block.rfind(Z + Z + "Spielausgang: ", 0) != 0) {
            // Ein gespieltes Spiel: Verteilung, Stiche, Augen.
            EXPECT_EQ(block.rfind("Ursprüngliche Verteilung: " + Z + "Anwender: ", 0), 0u) << block;
            EXPECT_NE(block.find("Stichfolge: " + Z + "01: "), std::string::npos) << block;
            EXPECT_NE(block.find("Augen Alleinspieler: "), std::string::npos) << block;
        }
        // Skipping 4 bytes passes the two CRLFs, so pos lands on the next "Spiel" header.
        pos = naechstes == std::string::npos ? protokolle.size() : naechstes + 4;
    }
}

}  // namespace
}  // namespace brix::test
