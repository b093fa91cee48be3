// Protokolle des Skatservers durch brix-skat-cli replay-iss (eigener Prozess):
// eine Tafel aus echten und gebauten Protokollen mit der erwarteten
// Ausgabezeile, und der Rundweg selfplay --iss -> replay-iss.
//
// Eine neue Zeile der Tafel: das Protokoll und die Zeile, die replay-iss dafür
// ausgibt. Weicht das Ergebnis im Protokoll (R[...]) vom nachgespielten ab,
// hängt replay-iss " abweichend: ..." an; die erwartete Zeile enthält das dann.
// "#" in der erwarteten Zeile steht für die Zeilennummer in der Datei.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Prozess.h"

namespace {

// Command that runs the CLI program and the test data directory, taken from the BRIX_CLI and
// BRIX_TESTDATEN macros.
const std::string kCli = BRIX_CLI;
const std::string kDaten = BRIX_TESTDATEN;

using brix::test::Ausfuehren;

// Splits CLI output at '\n' into one entry per output line; a final newline adds no empty entry.
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
    return z;
}

// Returns line nr, counting from 1, of the file; it is used only to show the failing record in
// messages.
std::string DateiZeile(const std::string& pfad, int nr) {
    std::ifstream ein(pfad);
    std::string z;
    for (int i = 0; i < nr && std::getline(ein, z); ++i) {
    }
    return z;
}

// Vorhand hält alle Buben, vier Asse, Kreuz und Pik Zehn; Mittelhand Kreuz und
// Pik, Hinterhand Herz und Karo; im Skat Herz und Karo Zehn.
const std::string kGeben =
    "CJ.SJ.HJ.DJ.CA.SA.HA.DA.CT.ST.C9.C8.C7.CK.CQ.S9.S8.S7.SK.SQ.H9.H8.H7.HK.HQ.D9.D8.D7.DK.DQ.HT.DT";
// Die drei ersten Stiche des Grand (Vorhand zieht die Buben) und der Rest.
const std::string kDreiStiche = "0 CJ 1 C7 2 H7 0 SJ 1 C8 2 H8 0 HJ 1 C9 2 H9";
// The last seven tricks of the Grand, as seat-and-card pairs with seats 0 to 2.
const std::string kRest =
    "0 DJ 1 CQ 2 HQ 0 CA 1 CK 2 D7 0 SA 1 S7 2 D8 0 HA 1 S8 2 HK 0 DA 1 S9 2 D9 0 CT 1 SQ 2 DQ 0 ST 1 SK 2 DK";
const std::string kGrandKarten = kDreiStiche + " " + kRest;
// Dasselbe Blatt als Kreuzspiel: nach den Buben Kreuz As und Zehn, dann die Asse.
const std::string kKreuzKarten =
    kDreiStiche +
    " 0 DJ 1 CQ 2 HQ 0 CA 1 CK 2 D7 0 CT 1 S7 2 D8 0 SA 1 S8 2 HK 0 HA 1 S9 2 D9 0 DA 1 SQ 2 DQ 0 ST 1 SK 2 DK";
// Vorhand's ten cards, written after "GO.", "GHO." and "CO." in the ouvert declarations.
const std::string kBlattVorhand = "CJ.SJ.HJ.DJ.CA.SA.HA.DA.CT.ST";
// Shared result tail. Cases with a timeout, a player leaving or a resignation use their own tails
// with to:, l:, p0: to p2: and r: changed.
const std::string kRest0 = " p0:0 p1:0 p2:0 l:-1 to:-1 r:0";

// Builds one record: a fixed header with the ID, place and players a, b, c, then MV with "w", the
// deal and the moves, then the result in R[...]. The place decides how replay-iss reads some
// moves: cases 62 and 63 have the same moves but different expected results.
std::string Satz(const std::string& id, const std::string& zuege, const std::string& ergebnis,
                 const std::string& ort = "International Skat Server") {
    return "(;GM[Skat]PC[" + ort + "]CO[]SE[1]ID[" + id +
           "]DT[2020-01-01/00:00:00/UTC]P0[a]P1[b]P2[c]R0[]R1[]R2[]MV[w " + kGeben + " " + zuege + " ]R[" +
           ergebnis + "] ;)";
}

// was labels the case in failure messages, zeile is the record written to the file, and erwartet
// is the line replay-iss should print for it.
struct Fall {
    const char* was;
    std::string zeile;
    std::string erwartet;
};

// Order matters: output is compared line by line, and '#' becomes the 1-based position of the
// case.
std::vector<Fall> Faelle() {
    std::vector<Fall> f;
    {
        // The first two records of zwei_spiele.iss, taken from real play.
        std::ifstream ein(kDaten + "/zwei_spiele.iss");
        std::string z1, z2;
        std::getline(ein, z1);
        std::getline(ein, z2);
        f.push_back({"echt: Karo verloren", z1,
                     "541932 d:2 Karo hand:0 ouvert:0 angesagt:- loss bidok p:59 t:4 s:0 z:0 v:-54"});
        f.push_back({"echt: Kreuz verloren", z2,
                     "4947663 d:1 Kreuz hand:0 ouvert:0 angesagt:- loss bidok p:43 t:4 s:0 z:0 v:-48"});
    }
    // A won Grand schwarz with 4 matadors: 4 + game + schneider + schwarz = 7 multipliers, times
    // 24 = 168.
    const std::string grandGewonnen = "d:0 win v:168 m:4 bidok p:120 t:10 s:1 z:1";
    const std::string grandZeile = " d:0 Grand hand:0 ouvert:0 angesagt:- win bidok p:120 t:10 s:1 z:1 v:168";
    // Seats 1 and 2 pass, seat 0 bids 18, picks up the skat (HT and DT), and declares Grand while
    // putting both away in one move.
    const std::string grandMitSkat = "1 p 2 p 0 18 0 s w HT.DT 0 G.HT.DT ";
    f.push_back({"Grand schwarz", Satz("42", grandMitSkat + kGrandKarten, grandGewonnen + kRest0), "42" + grandZeile});
    // The same game with the declaration and the discard as separate moves must give the same
    // output line.
    f.push_back({"Ansage in zwei Zügen", Satz("43", "1 p 2 p 0 18 0 s w HT.DT 0 G 0 HT.DT " + kGrandKarten, grandGewonnen + kRest0),
                 "43" + grandZeile});
    // The ouvert output shows hand:1 and angesagt:SZ. Ouvert, hand and both announcements add four
    // multipliers: 11 × 24 = 264.
    const std::string grandOuvert = "d:0 win v:264 m:4 bidok p:120 t:10 s:1 z:1" + kRest0;
    const std::string grandOuvertZeile = " d:0 Grand ouvert hand:1 ouvert:1 angesagt:SZ win bidok p:120 t:10 s:1 z:1 v:264";
    f.push_back({"GO", Satz("44", "1 p 2 p 0 18 0 GO." + kBlattVorhand + " " + kGrandKarten, grandOuvert), "44" + grandOuvertZeile});
    f.push_back({"GHO (ältere Form)", Satz("45", "1 p 2 p 0 18 0 GHO." + kBlattVorhand + " " + kGrandKarten, grandOuvert),
                 "45" + grandOuvertZeile});
    const std::string kreuzOuvert = "d:0 win v:156 m:6 bidok p:120 t:10 s:1 z:1" + kRest0;
    const std::string kreuzOuvertZeile = " d:0 Kreuz hand:1 ouvert:1 angesagt:SZ win bidok p:120 t:10 s:1 z:1 v:156";
    f.push_back({"CO", Satz("46", "1 p 2 p 0 18 0 CO." + kBlattVorhand + " " + kKreuzKarten, kreuzOuvert), "46" + kreuzOuvertZeile});
    // The older CHO form lists no cards and still gives the same line as CO.
    f.push_back({"CHO (ältere Form)", Satz("47", "1 p 2 p 0 18 0 CHO " + kKreuzKarten, kreuzOuvert), "47" + kreuzOuvertZeile});
    // Both defenders resigning gives every remaining trick to the declarer, so the line matches
    // the fully played Grand.
    f.push_back({"beide Gegenspieler geben auf: der Rest dem Alleinspieler",
                 Satz("48", grandMitSkat + kDreiStiche + " 1 RE 2 RE", "d:0 win v:168 m:4 bidok p:120 t:10 s:1 z:1 p0:0 p1:0 p2:0 l:-1 to:-1 r:1"),
                 "48" + grandZeile});
    // A single RE is ignored; play goes on through kRest.
    f.push_back({"ein Gegenspieler allein gibt nicht auf", Satz("49", grandMitSkat + kDreiStiche + " 1 RE " + kRest, grandGewonnen + kRest0),
                 "49" + grandZeile});
    // On the server, SC in the middle of the game does not end it.
    f.push_back({"SC: Karten zeigen, das Spiel geht weiter",
                 Satz("50", grandMitSkat + "0 CJ 1 C7 2 H7 0 SJ 1 C8 2 H8 0 SC 0 HJ 1 C9 2 H9 " + kRest, grandGewonnen + kRest0),
                 "50" + grandZeile});
    // Resigning before the first trick is complete leaves the declarer with p:0 and no schneider:
    // 5 × 24 doubled gives −240.
    f.push_back({"Alleinspieler gibt im ersten Stich auf: verloren ohne Schneider",
                 Satz("51", grandMitSkat + "0 CJ 1 C7 0 RE", "d:0 loss v:-240 m:4 bidok p:0 t:0 s:0 z:0 p0:0 p1:0 p2:0 l:-1 to:-1 r:1"),
                 "51 d:0 Grand hand:0 ouvert:0 angesagt:- loss bidok p:0 t:0 s:0 z:0 v:-240"});
    f.push_back({"Alleinspieler gibt später auf: der Rest den Gegenspielern",
                 Satz("52", grandMitSkat + kDreiStiche + " 0 RE", "d:0 loss v:-288 m:4 bidok p:26 t:3 s:1 z:0 p0:0 p1:0 p2:0 l:-1 to:-1 r:1"),
                 "52 d:0 Grand hand:0 ouvert:0 angesagt:- loss bidok p:26 t:3 s:1 z:0 v:-288"});
    // Server record: an RE by the declarer after the first trick gives the defenders the rest, so
    // schneider applies: 6 × 24 doubled gives −288.
    f.push_back({"Server: RE des Alleinspielers nach dem ersten Stich gibt den Gegenspielern den Rest",
                 Satz("62", grandMitSkat + "0 CJ 1 C7 2 H7 0 RE", "d:0 loss v:-288 m:4 bidok p:22 t:1 s:1 z:0" + kRest0),
                 "62 d:0 Grand hand:0 ouvert:0 angesagt:- loss bidok p:22 t:1 s:1 z:0 v:-288"});
    // The same moves in an own protocol count as the declarer resigning, without schneider, so v
    // is −240.
    f.push_back({"eigenes Protokoll: RE zu Beginn des zweiten Stichs ist die Aufgabe des Alleinspielers",
                 Satz("63", grandMitSkat + "0 CJ 1 C7 2 H7 0 RE", "d:0 loss v:-240 m:4 bidok p:2 t:1 s:0 z:0" + kRest0, "Brix-Skat"),
                 "63 d:0 Grand hand:0 ouvert:0 angesagt:- loss bidok p:2 t:1 s:0 z:0 v:-240"});
    // Seat 2 plays Herz Hand and lays down the cards with SC; losing one trick then gives the
    // defenders every remaining trick.
    f.push_back({"eigenes Protokoll: SC ist Auflegen, ein Stich der Gegenspieler gibt ihnen den Rest",
                 Satz("64", "1 p 2 18 0 p 2 HH 2 SC 0 CJ 1 C7 2 H7", "d:2 loss v:-180 m:-5 bidok p:20 t:0 s:1 z:1" + kRest0,
                      "Brix-Skat"),
                 "64 d:2 Herz hand:1 ouvert:0 angesagt:- loss bidok p:20 t:0 s:1 z:1 v:-180"});
    // A defender's timeout, or a defender leaving, does not change the declarer's result.
    f.push_back({"Zeitüberschreitung eines Gegenspielers",
                 Satz("53", grandMitSkat + kDreiStiche + " w TI.1", "d:0 win v:168 m:4 bidok p:120 t:10 s:1 z:1 p0:0 p1:1 p2:0 l:-1 to:1 r:0"),
                 "53" + grandZeile});
    f.push_back({"ein Gegenspieler verlässt den Tisch",
                 Satz("54", grandMitSkat + kDreiStiche + " w LE.2", "d:0 win v:168 m:4 bidok p:120 t:10 s:1 z:1 p0:0 p1:0 p2:1 l:2 to:-1 r:0"),
                 "54" + grandZeile});
    // A declarer's timeout yields a skip line instead of a result.
    f.push_back({"Zeitüberschreitung des Alleinspielers", Satz("55", grandMitSkat + kDreiStiche + " w TI.0", "d:0 loss v:-336 m:4 bidok p:26 t:3 s:1 z:0 to:0"),
                 "55 skip: der Alleinspieler überschritt die Zeit; das Ergebnis des Servers lässt sich nicht nachrechnen"});
    f.push_back({"Zeitüberschreitung beim Reizen", Satz("56", "1 p w TI.2", "d:-1 penalty v:0 m:0 bidok p:0 t:0 s:0 z:0 p0:0 p1:0 p2:1 l:-1 to:2 r:0"),
                 "56 skip: kein Spiel: Sitz 2 überschritt die Zeit vor der Ansage"});
    // Seat 2 bids up to 23 and seat 0 passes, so seat 2 becomes the declarer.
    const std::string nullReizen = "1 p 2 18 0 y 2 20 0 y 2 22 0 y 2 23 0 p ";
    f.push_back({"Null Hand verloren: s und z immer 0",
                 Satz("57", nullReizen + "2 NH 0 DJ 1 C7 2 DK", "d:2 loss v:-70 m:0 bidok p:26 t:1 s:0 z:0" + kRest0),
                 "57 d:2 Null Hand hand:1 ouvert:0 angesagt:- loss bidok p:26 t:1 s:0 z:0 v:-70"});
    f.push_back({"Null ouvert nach Skataufnahme, Ansage in zwei Zügen",
                 Satz("58", "1 p 2 18 0 y 2 20 0 p 2 s w HT.DT 2 NO 2 HT.DT 0 DJ 1 C7 2 DK", "d:2 loss v:-92 m:0 bidok p:26 t:1 s:0 z:0" + kRest0),
                 "58 d:2 Null ouvert hand:0 ouvert:1 angesagt:- loss bidok p:26 t:1 s:0 z:0 v:-92"});
    f.push_back({"Null: beide Gegenspieler geben auf, der Alleinspieler gewinnt",
                 Satz("59", nullReizen + "2 NH 0 RE 1 RE", "d:2 win v:35 m:0 bidok p:20 t:0 s:0 z:0 p0:0 p1:0 p2:0 l:-1 to:-1 r:1"),
                 "59 d:2 Null Hand hand:1 ouvert:0 angesagt:- win bidok p:20 t:0 s:0 z:0 v:35"});
    // Schwarz angesagt (auch ouvert): ein Stich der Gegenspieler beendet das
    // Spiel; der Server meldet dann weder Schneider noch Schwarz, auch wenn der
    // Alleinspieler bis dahin keinen Stich oder höchstens 30 Augen hat.
    f.push_back({"Grand ouvert, der erste Stich geht an Vorhand: s:0 z:0",
                 Satz("70", "1 18 0 p 2 p 1 GO.C9.C8.C7.CK.CQ.S9.S8.S7.SK.SQ 0 CJ 1 C7 2 H7",
                      "d:1 loss v:-528 m:-4 bidok p:20 t:0 s:0 z:0" + kRest0),
                 "70 d:1 Grand ouvert hand:1 ouvert:1 angesagt:SZ loss bidok p:20 t:0 s:0 z:0 v:-528"});
    // In a game with schwarz announced, the first trick lost ends it.
    f.push_back({"Kreuz Hand Schwarz angesagt, der zweite Stich geht verloren: s:0 z:0",
                 Satz("71", "1 p 2 p 0 18 0 CHZ 0 CJ 1 C7 2 H7 0 HA 1 C8 2 H9",
                      "d:0 loss v:-288 m:6 bidok p:22 t:1 s:0 z:0" + kRest0),
                 "71 d:0 Kreuz hand:1 ouvert:0 angesagt:SZ loss bidok p:22 t:1 s:0 z:0 v:-288"});
    // Eingepasst: der Server schreibt nur "passed"; ältere eigene Protokolle "d:-1 pass ...".
    f.push_back({"eingepasst, wie der Server es schreibt", Satz("72", "1 p 2 p 0 p", "passed"), "72 eingepasst v:0"});
    // Both the server's "passed" form and the older own form print "eingepasst v:0".
    f.push_back({"eingepasst, ältere eigene Form",
                 Satz("73", "1 p 2 p 0 p", "d:-1 pass v:0 m:0 bidok p:0 t:0 s:0 z:0" + kRest0, "Brix-Skat"),
                 "73 eingepasst v:0"});
    // A "passed" result whose moves contain a declaration cannot be replayed and is skipped.
    f.push_back({"eingepasst, aber mit Ansage", Satz("74", "1 p 2 p 0 18 0 GH", "passed"),
                 "74 skip: Ergebnis eingepasst, aber die Züge enthalten eine Ansage"});
    f.push_back({"verdeckte Karte", Satz("60", grandMitSkat + "0 ?? w LE.1", "d:0 win v:168 m:4 bidok p:120 t:10 s:1 z:1"),
                 "60 skip: Verdeckte Karte \"??\" im Protokoll (Zug 7)"});
    // A 70000-character CO field pushes the line past the 65536-byte limit.
    f.push_back({"Zeile über 64 KiB",
                 "(;GM[Skat]ID[61]CO[" + std::string(70000, 'x') + "]MV[w " + kGeben + " 1 p 2 p 0 p]R[d:-1 pass] ;)",
                 "61 skip: Zeile länger als 65536 Bytes"});
    f.push_back({"ID mit Leerzeichen wird zitiert", Satz("4 2", grandMitSkat + kGrandKarten, grandGewonnen + kRest0),
                 "\"4 2\"" + grandZeile});
    // Without an ID, the output names the line number instead.
    f.push_back({"ohne ID: die Zeilennummer", "(;GM[Skat]MV[w " + kGeben + " 1 p 2 p 0 p]R[d:-1 pass] ;)",
                 "Zeile # skip: Protokoll ohne ID"});
    return f;
}

// Writes every case as one line of a temporary file, runs replay-iss once, and expects exactly one
// output line per record, in the same order.
TEST(IssNachspielen, TafelDerProtokolleUndIhrerErgebnisse) {
    const auto faelle = Faelle();
    const std::string pfad = ::testing::TempDir() + "/tafel.iss";
    {
        // Binary mode keeps "\n" as the only line ending on every platform.
        std::ofstream aus(pfad, std::ios::binary);
        for (const Fall& f : faelle) aus << f.zeile << "\n";
    }
    const auto aus = Zeilen(Ausfuehren(kCli + " replay-iss " + pfad));
    ASSERT_EQ(aus.size(), faelle.size());
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        std::string erwartet = faelle[i].erwartet;
        if (const auto p = erwartet.find('#'); p != std::string::npos) erwartet.replace(p, 1, std::to_string(i + 1));
        EXPECT_EQ(aus[i], erwartet) << faelle[i].was;
    }
}

// Jedes Spiel von selfplay --iss liest replay-iss zum selben Ergebnis zurück
// (keine Zeile weicht ab oder wird übersprungen), über alle Spielarten.
TEST(IssNachspielen, SelbstspielRundwegAllerSpielarten) {
    const std::string pfad = ::testing::TempDir() + "/rundweg.iss";
    // Removes any file left from an earlier run before selfplay writes to it.
    std::remove(pfad.c_str());
    const std::string selbst = Ausfuehren(kCli + " selfplay --games 400 --seed 7 --iss " + pfad);
    ASSERT_NE(selbst.find("400 Spiele"), std::string::npos) << selbst;
    const auto aus = Zeilen(Ausfuehren(kCli + " replay-iss " + pfad));
    ASSERT_EQ(aus.size(), 400u);
    std::map<std::string, int> arten;
    for (std::size_t i = 0; i < aus.size(); ++i) {
        const std::string& z = aus[i];
        EXPECT_EQ(z.find("abweichend"), std::string::npos) << z << "\n" << DateiZeile(pfad, static_cast<int>(i + 1));
        EXPECT_EQ(z.find("skip"), std::string::npos) << z << "\n" << DateiZeile(pfad, static_cast<int>(i + 1));
        // Each output line must start with its 1-based position followed by a space, since the
        // records are replayed in the order they were written.
        EXPECT_EQ(z.rfind(std::to_string(i + 1) + " ", 0), 0u) << z;
        std::istringstream w(z);
        std::string id, d, art;
        // Reads the ID, the second word ("eingepasst" or d:...) and the game type.
        w >> id >> d >> art;
        if (d == "eingepasst") {
            ++arten["eingepasst"];
            // Geschrieben wie beim Server: nur "passed" im Ergebnis.
            const std::string satz = DateiZeile(pfad, static_cast<int>(i + 1));
            const std::string ende = "]R[passed] ;)";
            EXPECT_TRUE(satz.size() > ende.size() && satz.compare(satz.size() - ende.size(), ende.size(), ende) == 0)
                << satz;
        }
        if (z.find(" hand:1") != std::string::npos) ++arten["Hand"];
        if (z.find(" ouvert:1") != std::string::npos) ++arten["ouvert"];
        // For Null the next word is "Hand" or "ouvert", which separates Null ouvert from other
        // Null games.
        if (art == "Null") {
            std::string zweites;
            w >> zweites;
            ++arten[zweites == "ouvert" ? "Null ouvert" : "Null"];
        } else if (art == "Grand" || art == "Karo" || art == "Herz" || art == "Pik" || art == "Kreuz") {
            ++arten[art == "Grand" ? "Grand" : "Farbspiel"];
        }
    }
    // Each category must occur at least once, so the 400 games cover every kind of game.
    for (const char* art : {"eingepasst", "Hand", "ouvert", "Null", "Null ouvert", "Grand", "Farbspiel"})
        EXPECT_GT(arten[art], 0) << art;
}

// arena --iss schreibt alle sechs Spiele je Verteilung; sie lesen sich ebenso zurück.
TEST(IssNachspielen, ArenaRundweg) {
    const std::string pfad = ::testing::TempDir() + "/arena.iss";
    std::remove(pfad.c_str());
    Ausfuehren(kCli + " arena --games 4 --seed 3 --a full --b random --iss " + pfad);
    const auto aus = Zeilen(Ausfuehren(kCli + " replay-iss " + pfad));
    // Four deals with six games each give 24 records.
    ASSERT_EQ(aus.size(), 24u);
    for (const std::string& z : aus) {
        EXPECT_EQ(z.find("abweichend"), std::string::npos) << z;
        EXPECT_EQ(z.find("skip"), std::string::npos) << z;
    }
}

}  // namespace
