// Protokollzeilen des International Skat Server lesen.
#include <gtest/gtest.h>

#include <random>

#include "core/Kartennamen.h"
#include "core/Tisch.h"
#include "records/IssProtokoll.h"

namespace brix {
namespace {

using namespace std::string_literals;

const std::string Protokoll1 =
    "(;GM[Skat]PC[International Skat Server]CO[]SE[24072]ID[541932]DT[2010-12-06/18:59:24/UTC]"
    "P0[zoot]P1[kermit]P2[foo]R0[]R1[]R2[0.0]MV[w HA.SK.SJ.SA.CQ.S8.C9.H7.H9.DQ.CJ.S9.DJ.S7.D9.SQ."
    "C8.HQ.DK.CA.D8.D7.DT.CT.ST.C7.HK.DA.HT.HJ.H8.CK 1 p 2 18 0 p 2 s w H8.CK 2 D.ST.H8 0 SA 1 S7 "
    "2 DA 2 HJ 0 SJ 1 D9 0 DQ 1 DJ 2 D7 1 CJ 2 D8 0 CQ 1 CA 2 C7 0 C9 1 S9 2 DT 0 S8 2 CT 0 H7 1 C8 "
    "2 CK 0 H9 1 HQ 2 HK 0 HA 1 SQ 0 SK 1 DK 2 HT ]R[d:2 loss v:-54 m:-2 bidok p:59 t:4 s:0 z:0 "
    "p0:0 p1:0 p2:0 l:-1 to:-1 r:0] ;)";

const std::string Protokoll2 =
    "(;GM[Skat]PC[International Skat Server]CO[]SE[252902]ID[4947663]DT[2017-09-28/12:14:02/UTC]"
    "P0[anna]P1[bernd]P2[bernie]R0[]R1[0.0]R2[]MV[w HQ.CJ.ST.HK.D8.S7.SQ.H8.SA.C8.SJ.HJ.CA.S8.HA."
    "DK.H7.CT.C7.C9.DA.D7.CK.HT.DJ.S9.CQ.DT.D9.H9.SK.DQ 1 18 0 p 2 p 1 s w SK.DQ 1 C.S8.SK 0 SA 1 CA "
    "2 S9 1 HA 2 H9 0 H8 1 HJ 2 CQ 0 CJ 0 ST 1 CT 2 DJ 2 HT 0 HQ 1 H7 2 DA 0 D8 1 DQ 2 DT 0 C8 1 DK "
    "0 HK 1 SJ 2 D9 1 C9 2 CK 0 SQ 2 D7 0 S7 1 C7 ]R[d:1 loss v:-48 m:-1 bidok p:43 t:4 s:0 z:0 "
    "p0:0 p1:0 p2:0 l:-1 to:-1 r:0] ;)";

const std::string Geben =
    "w HA.SK.SJ.SA.CQ.S8.C9.H7.H9.DQ.CJ.S9.DJ.S7.D9.SQ.C8.HQ.DK.CA.D8.D7.DT.CT.ST.C7.HK.DA.HT.HJ.H8.CK";

// Builds a minimal line with only the GM, ID, MV and R fields around the fixed deal Geben. The
// default result is a game won by seat 0, so callers only need to vary the moves that the parser
// checks.
std::string Zeile(const std::string& zuege, const std::string& ergebnis = "d:0 win v:24 m:1 bidok p:61 t:5 s:0 z:0") {
    return "(;GM[Skat]ID[9]MV[" + Geben + " " + zuege + "]R[" + ergebnis + "] ;)";
}

// A parse error is reported with ADD_FAILURE, which does not stop the test. An empty IssPartie is
// then returned, so the following EXPECTs fail one by one instead of std::get throwing on the
// wrong alternative.
IssPartie Lesen(const std::string& zeile) {
    auto r = IssZeileLesen(zeile);
    if (auto* f = std::get_if<std::string>(&r)) {
        ADD_FAILURE() << *f;
        return {};
    }
    return std::get<IssPartie>(r);
}

int K(const char* k) { return KarteAusKuerzel(k); }

// Each comparison adds 0 or 1, so this counts the moves of one kind.
int Anzahl(const IssPartie& p, IssZugArt art) {
    int n = 0;
    for (const auto& z : p.Zuege) n += z.Art == art;
    return n;
}

TEST(IssProtokoll, ErstesBeispielKaroVerloren) {
    const IssPartie p = Lesen(Protokoll1);
    EXPECT_EQ(p.Id, "541932");
    EXPECT_EQ(p.Spielernamen[0], "zoot");
    EXPECT_EQ(p.Spielernamen[2], "foo");
    EXPECT_EQ(p.Datum, "2010-12-06/18:59:24/UTC");
    // The expectations follow the deal order in MV. Blatt(1)[0] is deal position 10 (CJ),
    // Blatt(2)[9] is position 29 (HJ), and the skat is positions 30 and 31 (H8, CK).
    EXPECT_EQ(p.Karten[0], K("HA"));
    EXPECT_EQ(p.Blatt(1)[0], K("CJ"));
    EXPECT_EQ(p.Blatt(2)[9], K("HJ"));
    EXPECT_EQ(p.Skat()[0], K("H8"));
    EXPECT_EQ(p.Skat()[1], K("CK"));

    // The 36 moves are six bidding and skat entries ("1 p", "2 18", "0 p", "2 s", "w H8.CK", "2
    // D.ST.H8") plus 30 cards. The deal itself is not counted as a move.
    ASSERT_EQ(p.Zuege.size(), 36u);
    EXPECT_EQ(p.Zuege[0].Sitz, 1);
    EXPECT_EQ(p.Zuege[0].Art, IssZugArt::Passen);
    EXPECT_EQ(p.Zuege[1].Art, IssZugArt::Gebot);
    EXPECT_EQ(p.Zuege[1].Gebot, 18);
    EXPECT_EQ(p.Zuege[3].Art, IssZugArt::SkatNehmen);
    EXPECT_EQ(p.Zuege[4].Art, IssZugArt::SkatZeigen);
    // The entry written by "w" instead of a seat number is stored with seat -1.
    EXPECT_EQ(p.Zuege[4].Sitz, -1);
    EXPECT_EQ(p.Zuege[4].Karten, (std::vector<int>{K("H8"), K("CK")}));
    EXPECT_EQ(p.Zuege[5].Art, IssZugArt::Ansage);
    EXPECT_EQ(p.Zuege[5].Text, "D.ST.H8");
    EXPECT_EQ(p.Zuege[6].Art, IssZugArt::Karte);
    EXPECT_EQ(p.Zuege[6].Sitz, 0);
    EXPECT_EQ(p.Zuege[6].Karte, K("SA"));
    EXPECT_EQ(p.Zuege[35].Karte, K("HT"));
    EXPECT_EQ(Anzahl(p, IssZugArt::Karte), 30);

    EXPECT_TRUE(p.HatAnsage);
    EXPECT_TRUE(p.SkatAufgenommen);
    EXPECT_EQ(p.Alleinspieler, 2);
    EXPECT_EQ(p.Ansage.Typ, 'D');
    EXPECT_EQ(p.Ansage.Spielart, SpielKaro);
    EXPECT_FALSE(p.Ansage.Hand || p.Ansage.Ouvert || p.Ansage.SchneiderAngesagt || p.Ansage.SchwarzAngesagt);
    // The cards after the game letter in "D.ST.H8" become Gedrueckt, in the order written.
    EXPECT_EQ(p.Ansage.Gedrueckt, (std::vector<int>{K("ST"), K("H8")}));
    EXPECT_TRUE(p.Ansage.OffenesBlatt.empty());

    // These fields come from R: d:2, loss, v:-54, m:-2, no overbid, p:59, t:4, l:-1, to:-1 and
    // r:0.
    const IssErgebnis& e = p.Ergebnis;
    EXPECT_EQ(e.Alleinspieler, 2);
    EXPECT_FALSE(e.Gewonnen);
    EXPECT_FALSE(e.Eingepasst);
    EXPECT_EQ(e.Wert, -54);
    EXPECT_EQ(e.Matadore, -2);
    EXPECT_FALSE(e.Ueberreizt);
    EXPECT_EQ(e.Augen, 59);
    EXPECT_EQ(e.Stiche, 4);
    EXPECT_FALSE(e.Schneider || e.Schwarz);
    EXPECT_EQ(e.Verlassen, -1);
    EXPECT_EQ(e.Zeitueberschreitung, -1);
    EXPECT_EQ(e.Aufgabe, 0);
}

TEST(IssProtokoll, ZweitesBeispielKreuzVerloren) {
    // A trailing CR LF after the closing ";)" must still be accepted.
    const IssPartie p = Lesen(Protokoll2 + "\r\n");
    EXPECT_EQ(p.Id, "4947663");
    EXPECT_EQ(p.Alleinspieler, 1);
    EXPECT_EQ(p.Ansage.Spielart, SpielKreuz);
    EXPECT_EQ(p.Ansage.Gedrueckt, (std::vector<int>{K("S8"), K("SK")}));
    // Here the first move is the bid "1 18", so Zuege[0] is a Gebot by seat 1 rather than a pass.
    EXPECT_EQ(p.Zuege[0].Gebot, 18);
    EXPECT_EQ(p.Zuege[0].Sitz, 1);
    EXPECT_EQ(Anzahl(p, IssZugArt::Karte), 30);
    EXPECT_EQ(p.Ergebnis.Alleinspieler, 1);
    EXPECT_FALSE(p.Ergebnis.Gewonnen);
    EXPECT_EQ(p.Ergebnis.Wert, -48);
    EXPECT_EQ(p.Ergebnis.Matadore, -1);
    EXPECT_EQ(p.Ergebnis.Augen, 43);
}

TEST(IssProtokoll, AnsagenMitZusaetzenUndEingepassteSpiele) {
    // Three passes together with "d:-1 pass" must leave the declarer at -1 both in the game and in
    // the result.
    const IssPartie ein = Lesen(Zeile("1 p 2 p 0 p", "d:-1 pass v:0 m:0 bidok p:0 t:0 s:0 z:0"));
    EXPECT_FALSE(ein.HatAnsage);
    EXPECT_EQ(ein.Alleinspieler, -1);
    EXPECT_TRUE(ein.Ergebnis.Eingepasst);
    EXPECT_EQ(ein.Ergebnis.Alleinspieler, -1);
    EXPECT_EQ(Anzahl(ein, IssZugArt::Passen), 3);
    // Der Server schreibt nur "passed".
    for (const char* ergebnis : {"passed", " passed ", "d:-1 passed"}) {
        const IssPartie server = Lesen(Zeile("1 p 2 p 0 p", ergebnis));
        EXPECT_TRUE(server.Ergebnis.Eingepasst) << ergebnis;
        EXPECT_EQ(server.Ergebnis.Alleinspieler, -1) << ergebnis;
        EXPECT_FALSE(server.Ergebnis.Gewonnen) << ergebnis;
    }

    // "GHS" combines Grand, Hand and Schneider announced. "overbid" must set Ueberreizt even
    // though the result says win, and s:1 sets Schneider.
    const IssPartie grand = Lesen(Zeile("1 p 2 p 0 GHS 0 SA", "d:0 win v:120 m:2 overbid p:95 t:8 s:1 z:0"));
    EXPECT_EQ(grand.Ansage.Spielart, Grand);
    EXPECT_TRUE(grand.Ansage.Hand);
    EXPECT_TRUE(grand.Ansage.SchneiderAngesagt);
    EXPECT_FALSE(grand.SkatAufgenommen);
    EXPECT_TRUE(grand.Ergebnis.Ueberreizt);
    EXPECT_TRUE(grand.Ergebnis.Gewonnen);
    EXPECT_TRUE(grand.Ergebnis.Schneider);

    const std::string blatt0 = "HA.SK.SJ.SA.CQ.S8.C9.H7.H9.DQ";
    // "NOH." is followed by the ten open cards. Because the game is Hand, nothing is pushed.
    const IssPartie nullOH = Lesen(Zeile("1 p 2 p 0 NOH." + blatt0));
    EXPECT_EQ(nullOH.Ansage.Spielart, NullOuvertHand);
    EXPECT_EQ(nullOH.Ansage.OffenesBlatt.size(), 10u);
    EXPECT_TRUE(nullOH.Ansage.Gedrueckt.empty());

    // Without Hand, the two pushed cards come first and the ten open cards follow them.
    const IssPartie nullO = Lesen(Zeile("1 p 2 p 0 s w H8.CK 0 NO.H8.CK." + blatt0));
    EXPECT_EQ(nullO.Ansage.Spielart, NullOuvert);
    EXPECT_EQ(nullO.Ansage.Gedrueckt, (std::vector<int>{K("H8"), K("CK")}));
    EXPECT_EQ(nullO.Ansage.OffenesBlatt.size(), 10u);

    // A bid before the passes keeps Zuege[0] a Gebot and does not disturb the ouvert announcement.
    const IssPartie go = Lesen(Zeile("0 18 1 p 2 p 0 GHO." + blatt0));
    EXPECT_EQ(go.Ansage.Spielart, GrandOuvert);
    EXPECT_EQ(go.Zuege[0].Art, IssZugArt::Gebot);

    const IssPartie null = Lesen(Zeile("1 p 2 p 0 NH"));
    EXPECT_EQ(null.Ansage.Spielart, NullHand);
    // "SC" and the two "RE" after the first card all count as Sonderzug. The last one keeps its
    // text and its seat.
    const IssPartie pik = Lesen(Zeile("1 p 2 p 0 s w CK.H8 0 S.CK.H8 0 SA 0 SC 1 RE 2 RE"));
    EXPECT_EQ(pik.Ansage.Spielart, SpielPik);
    EXPECT_EQ(Anzahl(pik, IssZugArt::Sonderzug), 3);
    EXPECT_EQ(pik.Zuege.back().Text, "RE");
    EXPECT_EQ(pik.Zuege.back().Sitz, 2);
}

// Die Formen des Servers: ouvert im Farbspiel und Grand heißt Hand, Schneider
// und Schwarz angesagt (auch in der älteren Form mit "H"); die Ansage in zwei
// Zügen; Zeitüberschreitung und Verlassen als Zug des Servers; "penalty".
TEST(IssProtokoll, FormenDesServers) {
    const std::string blatt0 = "HA.SK.SJ.SA.CQ.S8.C9.H7.H9.DQ";
    // For the two-letter strings "CO" and "GO", ansage[2] reads the terminating null character, so
    // only "CHZ" gets no open hand appended. The expected Spielart is Kreuz for a leading C,
    // otherwise GrandOuvert when ouvert and Grand when not.
    for (const char* ansage : {"CO", "CHO", "GO", "GHO", "CHZ"}) {
        const IssPartie p = Lesen(Zeile("1 p 2 p 0 " + std::string(ansage) + (ansage[2] == 'Z' ? "" : "." + blatt0)));
        EXPECT_TRUE(p.Ansage.Hand && p.Ansage.SchneiderAngesagt && p.Ansage.SchwarzAngesagt) << ansage;
        EXPECT_EQ(p.Ansage.Ouvert, ansage[2] != 'Z') << ansage;
        EXPECT_EQ(p.Ansage.Spielart, ansage[0] == 'C' ? SpielKreuz : (p.Ansage.Ouvert ? GrandOuvert : Grand)) << ansage;
    }

    // The announcement "0 D" and the pushed cards "0 DQ.H8" arrive as separate moves. This gives
    // seven moves: two passes, s, the shown skat, Ansage, Druecken and one card.
    const IssPartie zwei = Lesen(Zeile("1 p 2 p 0 s w H8.CK 0 D 0 DQ.H8 0 SA"));
    EXPECT_EQ(zwei.Ansage.Spielart, SpielKaro);
    EXPECT_EQ(zwei.Ansage.Gedrueckt, (std::vector<int>{K("DQ"), K("H8")}));
    ASSERT_EQ(zwei.Zuege.size(), 7u);
    EXPECT_EQ(zwei.Zuege[4].Art, IssZugArt::Ansage);
    EXPECT_EQ(zwei.Zuege[5].Art, IssZugArt::Druecken);
    EXPECT_EQ(zwei.Zuege[6].Art, IssZugArt::Karte);

    // "w TI.1" is a server move with Betroffen 1. In the result, p1:1 fills Strafpunkte[1] and
    // to:1 fills Zeitueberschreitung.
    const IssPartie zeit = Lesen(Zeile("1 p 2 p 0 GH 0 SA w TI.1", "d:0 win v:72 m:2 bidok p:120 t:10 s:1 z:1 p1:1 to:1"));
    EXPECT_EQ(zeit.Zuege.back().Sitz, -1);
    EXPECT_EQ(zeit.Zuege.back().Art, IssZugArt::Sonderzug);
    EXPECT_EQ(zeit.Zuege.back().Betroffen, 1);
    EXPECT_EQ(zeit.Ergebnis.Strafpunkte[1], 1);
    EXPECT_EQ(zeit.Ergebnis.Zeitueberschreitung, 1);

    // "penalty" sets Strafe but not Eingepasst, even though d:-1 leaves no declarer. l:2 becomes
    // Verlassen.
    const IssPartie weg = Lesen(Zeile("1 18 0 p w LE.2", "d:-1 penalty v:0 m:0 bidok p:0 t:0 s:0 z:0 p2:1 l:2"));
    EXPECT_EQ(weg.Zuege.back().Betroffen, 2);
    EXPECT_TRUE(weg.Ergebnis.Strafe);
    EXPECT_FALSE(weg.Ergebnis.Eingepasst);
    EXPECT_EQ(weg.Ergebnis.Alleinspieler, -1);
    EXPECT_EQ(weg.Ergebnis.Verlassen, 2);
}

TEST(IssProtokoll, KaputteZeilenErgebenEinenFehlertext) {
    // Every case must fail with text rather than yield a partial game. For example, "Karte
    // doppelt" puts "w HA.HA" in front of Geben.substr(7), which continues at ".SJ". The result is
    // 32 cards with HA twice and SK missing.
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"", "leer"},
        {"(;", "zu kurz"},
        {"(;;)", "ohne Felder"},
        {"GM[Skat]ID[1]", "ohne Klammern"},
        {"(;GM[Skat]ID[1]MV[" + Geben + " 1 p]R[d:-1 pass]", "ohne Ende"},
        {"(;GM[Skat]MV[" + Geben + " 1 p 2 p 0 p]R[d:-1 pass] ;)", "ohne ID"},
        {"(;GM[Schach]ID[1]MV[" + Geben + "]R[d:-1 pass] ;)", "kein Skat"},
        {"(;GM[Skat]ID[1]R[d:-1 pass] ;)", "ohne MV"},
        {"(;GM[Skat]ID[1]MV[" + Geben + " 1 p 2 p 0 p] ;)", "ohne R"},
        {"(;GM[Skat]ID[1]MV[" + Geben + " 1 p 2 p 0 p]R[] ;)", "leeres Ergebnis"},
        {"(;GM[Skat]ID[1]ID[2]MV[" + Geben + "]R[d:-1 pass] ;)", "ID doppelt"},
        {"(;GM[Skat]ID[1]MV[" + Geben + " 1 p ;)", "MV offen"},
        {"(;GM[Skat]ID[1]mv[x]MV[" + Geben + "]R[d:-1 pass] ;)", "kleiner Feldname"},
        {"(;GM[Skat]ID[1]MV[w HA.SK]R[d:-1 pass] ;)", "zu wenige Karten"},
        {"(;GM[Skat]ID[1]MV[w]R[d:-1 pass] ;)", "kein Geben"},
        {"(;GM[Skat]ID[1]MV[1 p]R[d:-1 pass] ;)", "ohne w"},
        {Zeile("1").substr(0), "Sitz ohne Zug"},
        {"(;GM[Skat]ID[1]MV[" + std::string("w HA.HA") + Geben.substr(7) + "]R[d:-1 pass] ;)", "Karte doppelt"},
        {Zeile("3 p"), "Sitz 3"},
        {Zeile("- p"), "Sitz -"},
        {Zeile("1 17"), "Gebot 17"},
        {Zeile("1 265"), "Gebot 265"},
        {Zeile("1 99999999999999"), "Gebot riesig"},
        {Zeile("1 18a"), "Gebot mit Buchstabe"},
        {Zeile("1 SA"), "Karte beim Reizen"},
        {Zeile("1 p 2 p 0 s 0 D.ST.H8"), "Skat nicht gezeigt"},
        {Zeile("1 p 2 p 0 s w H8.HA 0 D.ST.H8"), "falscher Skat"},
        {Zeile("1 p 2 p w H8.CK"), "Skat ohne s"},
        {Zeile("1 p 2 p 0 s w H8.CK 0 DH.ST.H8"), "Hand nach Aufnahme"},
        {Zeile("1 p 2 p 0 s w H8.CK 0 D"), "ohne Drücken"},
        {Zeile("1 p 2 p 0 s w H8.CK 0 D.ST.ST"), "zweimal gedrückt"},
        {Zeile("1 p 2 p 0 s w H8.CK 1 D.ST.H8"), "falscher Sitz sagt an"},
        {Zeile("1 p 2 p 0 D"), "ohne Hand und ohne Skat"},
        {Zeile("1 p 2 p 0 NHS"), "Null mit Schneider"},
        {Zeile("1 p 2 p 0 CHX"), "unbekannter Zusatz"},
        {Zeile("1 p 2 p 0 XH"), "unbekannte Spielart"},
        {Zeile("1 p 2 p 0 GH.XX"), "kaputte Karte in der Ansage"},
        {Zeile("1 p 2 p 0 GH.SA"), "offenes Blatt ohne ouvert"},
        {Zeile("1 p 2 p 0 GHO.SA.SK"), "offenes Blatt zu kurz"},
        {Zeile("1 p 2 p 0 GH 0 S1"), "kaputte Karte"},
        {Zeile("1 p 2 p 0 GH 0 p"), "Passen im Spiel"},
        {Zeile("1 p 2 p 0 GH 0 QQ"), "unbekannter Sonderzug"},
        {Zeile("1 p 2 p 0 GH", "d:0 v:24"), "ohne win/loss"},
        {Zeile("1 p 2 p 0 GH", "win v:24"), "ohne d"},
        {Zeile("1 p 2 p 0 GH", "d:5 win"), "d:5"},
        {Zeile("1 p 2 p 0 GH", "d:-1 loss"), "eingepasst und verloren"},
        {Zeile("1 p 2 p 0 GH", "pass win"), "pass und win"},
        {Zeile("1 p 2 p 0 GH", "d:1 pass"), "pass mit Alleinspieler"},
        {Zeile("1 p 2 p 0 GH", "passed"), "passed mit Ansage"},
        {Zeile("1 p 2 p 0 GH 0 SA", "d:-1 pass"), "pass mit Ansage und Karte"},
        {Zeile("1 p 2 p 0 GH", "d:0 win v:abc"), "v keine Zahl"},
        {Zeile("1 p 2 p 0 GH", "d:0 win v:"), "v leer"},
        {Zeile("1 p 2 p 0 s w H8.CK 0 D 1 DQ.H8"), "Drücken von einem anderen Sitz"},
        {Zeile("1 p 2 p 0 s w H8.CK 0 D 0 DQ"), "nur eine Karte gedrückt"},
        {Zeile("1 p 2 p 0 s w H8.CK 0 D 0 SA"), "Karte statt Drücken"},
        {Zeile("1 p 2 p 0 s w H8.CK 0 D.CJ.H8"), "gedrückte Karte eines anderen Sitzes"},
        {Zeile("1 p 2 p 0 s w H8.CK 0 GO.DQ.H8"), "Grand ouvert nach Aufnahme"},
        {Zeile("1 p 2 p 0 s w H8.CK 0 D.ST.H8"), "gedrückte Karte von Hinterhand"},
        {Zeile("1 p 2 p 0 CS"), "Schneider ohne Hand"},
        {Zeile("1 p 2 p 0 GH 0 ??"), "verdeckte Karte"},
        {Zeile("1 p 2 p 0 GH w TI"), "Zeitüberschreitung ohne Sitz"},
        {Zeile("1 p 2 p 0 GH w TI.1 0 SA"), "Zug nach der Zeitüberschreitung"},
        {Zeile("1 p 1 RE"), "Aufgabe vor der Ansage"},
        {"(;GM[Skat]ID[\0\xff]MV[\x80\x81]R[\xfe] ;)"s, "Steuerzeichen und Bytemüll"},
    };
    // The last case uses the s suffix, so the embedded null byte and the bytes after it stay in
    // the string instead of ending it.
    for (const auto& [zeile, was] : faelle) {
        const auto r = IssZeileLesen(zeile);
        const auto* f = std::get_if<std::string>(&r);
        ASSERT_NE(f, nullptr) << was << ": " << zeile;
        // Besides failing, each case must carry a non-empty explanation; `was` names the case in
        // the output.
        EXPECT_FALSE(f->empty()) << was;
    }
}

TEST(IssProtokoll, ZufaelligVerstuemmelteZeilenStuerzenNichtAb) {
    // The fixed seed makes the 3000 mutated lines the same on every run, so a failure can be
    // reproduced.
    std::mt19937 zufall(4711);
    const std::string basis = Protokoll1;
    int gelesen = 0;
    for (int n = 0; n < 3000; ++n) {
        std::string z = basis;
        // Each line gets between 1 and 4 random edits.
        const int schritte = 1 + static_cast<int>(zufall() % 4);
        // The empty check is needed because pos is taken modulo z.size(), which would divide by
        // zero after a truncation to length 0.
        for (int i = 0; i < schritte && !z.empty(); ++i) {
            const std::size_t pos = zufall() % z.size();
            switch (zufall() % 4) {
                // The edits are: erase up to 8 bytes (erase stops at the end), insert one random
                // byte, overwrite one byte, or cut the line at pos.
                case 0: z.erase(pos, 1 + zufall() % 8); break;
                case 1: z.insert(pos, 1, static_cast<char>(zufall() % 256)); break;
                case 2: z[pos] = static_cast<char>(zufall() % 256); break;
                case 3: z.resize(pos); break;
            }
        }
        const auto r = IssZeileLesen(z);
        // A rejected line only has to not crash. A line that is accepted must still have cards in
        // 1..32 and seats in -1..2.
        if (std::holds_alternative<IssPartie>(r)) {
            ++gelesen;
            // Eine gelesene Partie ist in sich stimmig.
            const IssPartie& p = std::get<IssPartie>(r);
            for (int k : p.Karten) EXPECT_TRUE(k >= 1 && k <= 32);
            for (const auto& zug : p.Zuege) EXPECT_TRUE(zug.Sitz >= -1 && zug.Sitz <= 2);
        }
    }
    // This guards against mutations that would always break the line, which would leave the check
    // above untested.
    EXPECT_GT(gelesen, 0) << "manche Änderungen (im Datum, in Namen) lassen die Zeile gültig";

}

// Grenzen: eine Zeile über 64 KiB und mehr Züge als erlaubt werden abgelehnt,
// bevor etwas gespeichert wird; knapp darunter wird gelesen.
TEST(IssProtokoll, LangeZeilenUndVieleZuegeWerdenAbgelehnt) {
    // Builds n pass moves. Exactly IssHoechstZuege must still be read, and one more must be
    // refused with the fixed message.
    auto zuege = [](std::size_t n) {
        std::string z;
        for (std::size_t i = 0; i < n; ++i) z += " 1 p";
        return z;
    };
    EXPECT_TRUE(std::holds_alternative<IssPartie>(IssZeileLesen(Zeile(zuege(IssHoechstZuege), "d:-1 pass"))));
    const auto viele = IssZeileLesen(Zeile(zuege(IssHoechstZuege + 1), "d:-1 pass"));
    ASSERT_TRUE(std::holds_alternative<std::string>(viele));
    EXPECT_EQ(std::get<std::string>(viele), "Mehr als 400 Züge");

    // Appending IssHoechstLaenge spaces pushes any valid line past the limit, whatever the line's
    // own length.
    const std::string lang = Zeile("1 p 2 p 0 p", "d:-1 pass") + std::string(IssHoechstLaenge, ' ');
    const auto r = IssZeileLesen(lang);
    ASSERT_TRUE(std::holds_alternative<std::string>(r));
    EXPECT_EQ(std::get<std::string>(r), "Zeile länger als 65536 Bytes");
}

// Was aus einer Zeile in eine Ausgabezeile kommt, ist zitiert und gekürzt.
TEST(IssProtokoll, IdUndFundstueckeZitiert) {
    // An ID made only of digits is returned bare, without quotes.
    EXPECT_EQ(IssIdZitieren(Protokoll1), "541932");
    // Any other ID is quoted, and the control byte and the quote are each replaced by '?'.
    EXPECT_EQ(IssIdZitieren("(;GM[Skat]ID[ab c\"\x01]MV[x] ;)"), "\"ab c??\"");
    // "PID[" must not be taken for an ID field. With no ID, and for text that is not a record, the
    // result is empty.
    EXPECT_EQ(IssIdZitieren("(;GM[Skat]PID[7]MV[x] ;)"), "");
    EXPECT_EQ(IssIdZitieren("kein Protokoll"), "");
    // 100 digits are cut to 40, followed by "..." inside the quotes.
    EXPECT_EQ(IssIdZitieren("(;ID[" + std::string(100, '9') + "] ;)"), "\"" + std::string(40, '9') + "...\"");
    // The newline, both bytes of the UTF-8 "ä" and the quote become one '?' each, giving four. The
    // limit of 20 is not reached.
    EXPECT_EQ(IssZitat("TI\n\xc3\xa4\"x", 20), "\"TI????x\"");
}

}  // namespace
}  // namespace brix
