// Die Spieler- und Tischliste der Lobby: jedes Ereignis des Servers und der
// Programme mit seiner Änderung der Liste, den Systemzeilen und den Befehlen,
// die es an den Server schickt. Ein Fall ist ein kleines Drehbuch von
// Ereignissen; die Liste wird als Text verglichen:
//   "Foyer[A,B] Tisch H(H,X) Tisch G*(G,Y,Z)"   (* = voll)
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "net/Lobbyliste.h"

namespace brix {
namespace {

// Replays scripted lobby events into a Lobbyliste and compares the resulting lists as a text
// picture. Abspielen splits a script at ";" and passes each event to the matching Lobbyliste
// method. Bild renders the foyer and every table, with "*" marking a full table. In the
// table-driven test, the Vorher script builds the starting state before any callbacks are set. The
// Ereignisse script then runs with the system-line, command and change callbacks recording, and
// the test checks the picture, the lines, the commands and SpielerZaehlen. Separate tests cover
// the window nodes, the refresh throttle, the ignore list and other channel names.
std::string Bild(const Lobbyliste& l) {
    std::string s = "Foyer[";
    // The comma is prepended only from the second name on, so an empty foyer renders as "Foyer[]".
    for (std::size_t i = 0; i < l.Foyer().size(); ++i) s += (i ? "," : "") + l.Foyer()[i];
    s += "]";
    for (const auto& h : l.Tische()) {
        s += " Tisch " + h + (l.TischVoll(h) ? "*" : "") + "(";
        // Players are printed in the order AmTisch returns them; in the expected pictures the
        // table's own name comes first, as in "Tisch A(A,B)".
        const auto sp = l.AmTisch(h);
        for (std::size_t i = 0; i < sp.size(); ++i) s += (i ? "," : "") + sp[i];
        s += ")";
    }
    return s;
}

// Ein Ereignis je Zeile: JOIN k n | PART k n | QUIT n | FOYERBETRETEN n |
// NEUERTISCH h | TISCHEBETRETEN h n | VERLASSETISCH n | BINWEG n |
// 353 k namen... | 366 k | 322 k zahl
void Abspielen(Lobbyliste& l, const std::string& drehbuch) {
    std::istringstream in(drehbuch);
    std::string zeile;
    // Each ";"-separated piece is one event, so an empty script produces no calls at all.
    while (std::getline(in, zeile, ';')) {
        std::istringstream z(zeile);
        std::string was, a, b;
        // The event word and the first argument are single tokens, and the rest of the line after
        // whitespace becomes b. For example, "353 +LdxFoyer @A |B +C Computer0" gives a =
        // "+LdxFoyer" and b = "@A |B +C Computer0".
        z >> was >> a;
        std::getline(z >> std::ws, b);
        // Events with a second argument take it from b. An empty piece leaves was empty, so it is
        // skipped by the last branch instead of being reported as unknown.
        if (was == "JOIN") l.Join(a, b);
        else if (was == "PART") l.Part(a, b);
        else if (was == "QUIT") l.Quit(a);
        else if (was == "FOYERBETRETEN") l.FoyerBetreten(a);
        else if (was == "NEUERTISCH") l.NeuerTisch(a);
        else if (was == "TISCHEBETRETEN") l.TischBetreten(a, b);
        else if (was == "VERLASSETISCH") l.VerlasseTisch(a);
        else if (was == "BINWEG") l.BinWeg(a);
        else if (was == "353") l.Namen(a, b);
        else if (was == "366") l.NamenEnde(a);
        else if (was == "322") l.ListenEintrag(a, std::stoi(b));
        else if (!was.empty()) ADD_FAILURE() << "unbekanntes Ereignis " << was;
    }
}

// One scripted case. Its fields are the expected picture, the expected system lines and server
// commands in order, and the expected SpielerZaehlen value.
struct Fall {
    const char* Name;
    const char* Tischname;  // an welchem Tisch man selbst sitzt ("" Foyer)
    const char* Vorher;     // Drehbuch, dessen Zeilen und Befehle nicht zählen
    const char* Ereignisse;
    const char* Liste;
    std::vector<std::string> Zeilen;
    std::vector<std::string> Befehle;
    int Zahl;
};

// Runs the ListeZeilenBefehle test once for every Fall listed in the instantiation below.
class Ereignistabelle : public ::testing::TestWithParam<Fall> {};

TEST_P(Ereignistabelle, ListeZeilenBefehle) {
    const Fall& f = GetParam();
    Lobbyliste l;
    // "Ich" is the own nick, so the cases that use "Ich" test how the list treats the local
    // player.
    l.EigenerNick = "Ich";
    l.Tischname = f.Tischname;
    std::vector<std::string> zeilen, befehle;
    int meldungen = 0;
    // Vorher runs before the three callbacks are set, so its lines, commands and change notices
    // are not recorded. Setting the callbacks first would make the starting state count towards
    // the expected output.
    Abspielen(l, f.Vorher);
    l.Systemzeile = [&](const std::string& z) { zeilen.push_back(z); };
    l.Befehl = [&](const std::string& b) { befehle.push_back(b); };
    l.Geaendert = [&] { ++meldungen; };
    // This picture is taken before the events run, so the test can tell whether the events changed
    // the list.
    const std::string vorher = Bild(l);
    Abspielen(l, f.Ereignisse);
    EXPECT_EQ(Bild(l), f.Liste);
    EXPECT_EQ(zeilen, f.Zeilen);
    EXPECT_EQ(befehle, f.Befehle);
    // The count is not just the names shown: ListeVollerTisch expects 3 for "Tisch A*()", which
    // comes from a 322 entry with no names.
    EXPECT_EQ(l.SpielerZaehlen(), f.Zahl);
    // Das Fenster erfährt jede Änderung.
    if (Bild(l) != vorher) {
        // Only requires at least one change notice; the exact number is not checked.
        EXPECT_GT(meldungen, 0);
    }
}

// The expected picture for cases where three players stay in the foyer unchanged.
const std::string Foyer = "Foyer[A,B,C]";
const char* const DreiImFoyer = "JOIN +LdxFoyer A;JOIN +LdxFoyer B;JOIN +LdxFoyer C";
// DreiImFoyer plus a table opened by A, which moves A out of the foyer.
const char* const TischVonA = "JOIN +LdxFoyer A;JOIN +LdxFoyer B;JOIN +LdxFoyer C;NEUERTISCH A";

INSTANTIATE_TEST_SUITE_P(
    Lobby, Ereignistabelle,
    ::testing::Values(
        Fall{"JoinFoyer", "", "", "JOIN +LdxFoyer A;JOIN +LdxFoyer Ich", "Foyer[A,Ich]",
             {"A hat das Foyer betreten!"}, {}, 2},
        Fall{"JoinFoyerVomTisch", "", TischVonA, "TISCHEBETRETEN A B;JOIN +LdxFoyer A",
             "Foyer[C,A]", {"A hat das Foyer betreten!"}, {}, 2},
        Fall{"Computer0NieGelistet", "", "", "JOIN +LdxFoyer Computer0;NEUERTISCH COMPUTER0;JOIN +LdxA computer0",
             "Foyer[]", {}, {}, 0},
        Fall{"JoinTischlisteTraegtTischEin", "", DreiImFoyer, "PART +LdxFoyer A;JOIN +LdxDsk A",
             "Foyer[B,C] Tisch A(A)", {"A hat das Foyer verlassen!"}, {}, 3},
        Fall{"JoinTischlisteSelbstOhneTisch", "", "", "JOIN +LdxDsk Ich", "Foyer[]", {}, {}, 0},
        Fall{"JoinTischlisteSelbstAlsGastgeber", "Ich", "", "JOIN +LdxDsk Ich", "Foyer[] Tisch Ich(Ich)", {}, {}, 1},
        Fall{"JoinTischkanal", "", TischVonA, "JOIN +LdxA B;JOIN +LdxA C",
             "Foyer[] Tisch A*(A,B,C)", {}, {}, 3},
        Fall{"PartFoyerSelbstOhneZeile", "", DreiImFoyer, "PART +LdxFoyer Ich", Foyer.c_str(), {}, {}, 3},
        Fall{"PartTischlisteFragtWohin", "", TischVonA, "PART +LdxDsk A", "Foyer[B,C]", {}, {"WHOIS A"}, 2},
        Fall{"PartEigenerTischAlsGastgeber", "Ich", "NEUERTISCH Ich;JOIN +LdxIch B", "PART +LdxIch B",
             "Foyer[] Tisch Ich(Ich)", {"B hat den Tisch Ich verlassen!"},
             {"PRIVMSG +LdxFoyer *GEHEANTISCH*Ich", "WHOIS B"}, 1},
        Fall{"PartFremderTischkanalUnbeachtet", "", "NEUERTISCH A;JOIN +LdxA B", "PART +LdxA B",
             "Foyer[] Tisch A(A,B)", {}, {}, 2},
        Fall{"QuitGastgeber", "", "NEUERTISCH A;JOIN +LdxA B;JOIN +LdxFoyer C", "QUIT A",
             "Foyer[C]", {"A hat Brix-Skat beendet!"}, {}, 1},
        Fall{"FoyerBetreten", "", "NEUERTISCH A;JOIN +LdxA B", "FOYERBETRETEN A;FOYERBETRETEN B",
             "Foyer[A,B]", {}, {}, 2},
        Fall{"NeuerTischZweimal", "", DreiImFoyer, "NEUERTISCH A;NEUERTISCH a", "Foyer[B,C] Tisch a(a)", {}, {}, 3},
        Fall{"TischBetretenUnbekannterTisch", "", DreiImFoyer, "TISCHEBETRETEN H B",
             "Foyer[A,C] Tisch H(H,B)", {}, {}, 4},
        Fall{"VerlasseTischGastgeber", "", "NEUERTISCH A;JOIN +LdxA B", "VERLASSETISCH A", "Foyer[]", {}, {}, 0},
        Fall{"VerlasseTischGast", "", "NEUERTISCH A;JOIN +LdxA B", "VERLASSETISCH B", "Foyer[] Tisch A(A)", {}, {}, 1},
        Fall{"VerlasseTischImFoyerBleibt", "", DreiImFoyer, "VERLASSETISCH A", Foyer.c_str(), {}, {}, 3},
        Fall{"BinWeg", "", "NEUERTISCH A;JOIN +LdxA B;JOIN +LdxFoyer C", "BINWEG B;BINWEG C",
             "Foyer[] Tisch A(A)", {}, {}, 1},
        Fall{"NamenFoyer", "", "JOIN +LdxFoyer Alt", "353 +LdxFoyer @A |B +C Computer0;353 +LdxFoyer D;366 +LdxFoyer",
             "Foyer[A,B,C,D]", {}, {}, 4},
        Fall{"NamenFoyerOhneSichAlsGastgeber", "Ich", "NEUERTISCH Ich", "353 +LdxFoyer A Ich;366 +LdxFoyer",
             "Foyer[A] Tisch Ich(Ich)", {}, {}, 2},
        Fall{"NamenTischliste", "", "NEUERTISCH A;JOIN +LdxA B",
             "353 +LdxDsk A G Ich;366 +LdxDsk", "Foyer[] Tisch A(A,B) Tisch G(G)", {}, {}, 3},
        Fall{"NamenTischkanal", "", "JOIN +LdxFoyer C;NEUERTISCH A;JOIN +LdxA B",
             "353 +LdxA @A C;353 +LdxA X Y;366 +LdxA", "Foyer[] Tisch A*(A,C,X,Y)", {}, {}, 3},
        Fall{"NamenTischkanalOhneGastgeber", "", "NEUERTISCH A;JOIN +LdxA B;JOIN +LdxFoyer C",
             "353 +LdxA B;366 +LdxA;366 +LdxH", "Foyer[C]", {}, {}, 1},
        Fall{"NamenAndererKanalVerworfen", "", "", "353 #irgendwo A;366 #irgendwo", "Foyer[]", {}, {}, 0},
        Fall{"ListeVollerTisch", "", "", "322 +LdxA 3", "Foyer[] Tisch A*()", {}, {}, 3},
        Fall{"ListeOffenerTischFragtNamen", "", "", "322 +LdxB 2;322 +LdxDsk 5;322 +LdxFoyer 9",
             "Foyer[] Tisch B()", {}, {"NAMES +LdxB"}, 0},
        Fall{"VollerTischWirdOffenWennEinerGeht", "", "NEUERTISCH A;JOIN +LdxA B;JOIN +LdxA C",
             "FOYERBETRETEN C", "Foyer[C] Tisch A(A,B)", {}, {}, 3}),
    [](const auto& info) { return std::string(info.param.Name); });

// Knoten flattens the list into rows for the window. Each row has the shown text, a key, the key
// of its parent, and an image kind. A table's key is its channel name without "+", here "LdxA",
// and its players use that key as their parent.
TEST(Lobbyliste, KnotenFuerDasFenster) {
    Lobbyliste l;
    Abspielen(l, "JOIN +LdxFoyer B;NEUERTISCH A;JOIN +LdxA C");
    const std::vector<Listenknoten> erwartet = {
        {"Foyer", "Foyer", "", Knotenbild::Foyer},
        {"B", "B", "Foyer", Knotenbild::Spieler},
        {"Tisch A", "LdxA", "", Knotenbild::TischOffen},
        {"A", "A", "LdxA", Knotenbild::Spieler},
        {"C", "C", "LdxA", Knotenbild::Spieler},
    };
    EXPECT_EQ(l.Knoten(), erwartet);
    // B joins the table channel and leaves the foyer list. The foyer then has no players, so row 1
    // is the table, now shown as full with three players.
    Abspielen(l, "JOIN +LdxA B");
    EXPECT_EQ(l.Knoten()[1], (Listenknoten{"Tisch A", "LdxA", "", Knotenbild::TischVoll}));
}

// The argument is a time in milliseconds. A refresh sends NAMES for the foyer channel and the
// table-list channel. A call 19999 later is refused and sends nothing; a call exactly 20000 later
// is accepted.
TEST(Lobbyliste, AktualisierenHoechstensAlleZwanzigSekunden) {
    Lobbyliste l;
    std::vector<std::string> befehle;
    l.Befehl = [&](const std::string& b) { befehle.push_back(b); };
    Abspielen(l, "JOIN +LdxFoyer A");
    EXPECT_TRUE(l.ListeAktualisieren(1000));
    EXPECT_FALSE(l.ListeAktualisieren(20999));
    EXPECT_TRUE(l.ListeAktualisieren(21000));
    EXPECT_EQ(befehle, (std::vector<std::string>{"NAMES +LdxFoyer", "NAMES +LdxDsk", "NAMES +LdxFoyer",
                                                 "NAMES +LdxDsk"}));
}

// Ignoring "KARL" after "Karl" adds no second entry, and "kArL" removes the single entry.
TEST(Lobbyliste, IgnorierlisteOhneRueckSichtAufSchreibweise) {
    Lobbyliste l;
    l.Ignorieren("Karl", true);
    l.Ignorieren("KARL", true);
    EXPECT_TRUE(l.Ignoriert("karl"));
    EXPECT_EQ(l.Ignorierliste().size(), 1u);
    l.Ignorieren("kArL", false);
    EXPECT_FALSE(l.Ignoriert("Karl"));
}

TEST(Lobbyliste, AndereKanalnamen) {
    // The three constructor arguments are the foyer channel, the table-list channel and the prefix
    // of the table channels. The window key of table A becomes "SKFunA".
    Lobbyliste l({"+SKFunFoyer", "+SKFunDsk", "+SKFun"});
    Abspielen(l, "JOIN +SKFunFoyer A;PART +SKFunFoyer A;JOIN +SKFunDsk A;JOIN +SKFunA B");
    EXPECT_EQ(Bild(l), "Foyer[] Tisch A(A,B)");
    EXPECT_EQ(l.Knoten()[1].Schluessel, "SKFunA");
}

}  // namespace
}  // namespace brix
