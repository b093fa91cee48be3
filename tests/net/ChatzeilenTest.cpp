// Die Chatzeilen: Präfixe und Stilmarke beim Senden, der einmalige Empfänger,
// das Zerlegen empfangener (auch feindseliger) Zeilen, die Farbe nach dem
// Namen und die Emoticons in Tabellenordnung.
#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include <random>
#include <string>
#include <vector>

#include "net/Chatzeilen.h"

namespace brix {
namespace {

// A style mark is "[RTF=", then the colour as ten zero-padded decimal digits, then one 0/1 digit
// for each of the two flags in field order, then "]". Windowsfarbe puts red in the low byte and
// blue in the high byte. For example, (101,152,101) gives 101 + 152·256 + 101·65536 = 6658149, the
// third case.
TEST(Chatzeilen, StilmarkeHatZehnZiffernUndZweiSchalter) {
    const struct {
        Chatstil stil;
        const char* marke;
    } faelle[] = {
        {{Windowsfarbe(255, 0, 0), true, false}, "[RTF=0000000255" "10]"},
        {{Windowsfarbe(0, 0, 255), false, true}, "[RTF=0016711680" "01]"},
        {{Windowsfarbe(101, 152, 101), false, false}, "[RTF=0006658149" "00]"},
        {{0, true, true}, "[RTF=0000000000" "11]"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Stilmarke(f.stil), f.marke);
        // Und zurück: die Marke einer Zeile ergibt denselben Stil.
        const Chatanzeige a = ChatZeileZerlegen(std::string("<Anna> Hallo") + f.marke);
        EXPECT_TRUE(a.HatStil) << f.marke;
        EXPECT_EQ(a.Stil, f.stil) << f.marke;
        EXPECT_EQ(a.Nachricht, "Hallo");
    }
}

TEST(Chatzeilen, FarbeNachDemAnfangsbuchstaben) {
    const std::int32_t blau = Windowsfarbe(0, 0, 255), rot = Windowsfarbe(255, 0, 0),
                       gruen = Windowsfarbe(101, 152, 101), hellblau = Windowsfarbe(40, 148, 255);
    const struct {
        const char* name;
        std::int32_t farbe;
    } faelle[] = {{"Anna", blau}, {"egon", blau}, {"Fritz", rot}, {"Max", rot},   {"Nina", gruen},
                  {"Sepp", gruen}, {"Tom", hellblau}, {"Zora", hellblau}, {"1Spieler", hellblau},
                  {"Ömer", hellblau}, {"", hellblau}};
    // Matching ignores case ("egon" is blue like "Anna"). The cases fix the letters at the band
    // edges A/e, F/M, N/S and T/Z. Names starting with a digit or a non-ASCII letter, and the
    // empty name, fall into the last band.
    for (const auto& f : faelle) EXPECT_EQ(FarbeNachName(f.name), f.farbe) << f.name;
}

TEST(Chatzeilen, ZeilenBeimSenden) {
    const Chatstil stil{Windowsfarbe(255, 0, 0), true, false};
    const std::string marke = Stilmarke(stil);
    // The four situations differ in their flags. Only lokal is offline, and foyer is the only one
    // not at a table (its cases expect UeberTisch false). For wirt, the own name equals the host
    // name "Bert".
    Chatlage lokal{false, true, false, "Anna", "", "", stil};
    Chatlage foyer{true, false, false, "Anna", "", "", stil};
    Chatlage gast{true, true, false, "Anna", "Bert", "", stil};
    Chatlage wirt{true, true, true, "Bert", "Bert", "", stil};
    // Returns a copy with only the recipient changed, so one base situation serves several cases.
    const auto mit = [](Chatlage l, const char* empfaenger) {
        l.Empfaenger = empfaenger;
        return l;
    };
    // The expected prefixes: "<Name>" for a plain message, with " (Privat)" added when the target
    // is a player or a table, and " bei Bert" added for a guest at Bert's table. A leading
    // "(Carl)" names a one-time recipient, surrounding spaces are trimmed, and it overrides the
    // stored recipient. Recipient "FOYER" counts as the foyer, and "()" stays ordinary text.
    const struct {
        const char* fall;
        Chatlage lage;
        const char* eingabe;
        const char* zeile;  // ohne Stilmarke
        bool privat, tisch;
        Lobbyziel ziel;
        const char* empfaenger;
    } faelle[] = {
        {"lokal", lokal, "Gut Blatt!", "<Anna> Gut Blatt!", false, true, {}, ""},
        {"lokal, Empfänger zählt nicht", mit(lokal, "Bert"), "Hallo", "<Anna> Hallo", false, true, {Lobbyziel::Keins, ""}, "Bert"},
        {"lokal, zwei Leerzeichen vorn", lokal, "  na  ", "<Anna> na ", false, true, {}, ""},
        {"Foyer ohne Empfänger", foyer, "Hallo", "<Anna> Hallo", false, false, {Lobbyziel::Foyer, ""}, "Foyer"},
        {"Foyer an Foyer", mit(foyer, "FOYER"), "Hallo", "<Anna> Hallo", false, false, {Lobbyziel::Foyer, ""}, "FOYER"},
        {"Foyer an Spieler", mit(foyer, "Carl"), "Hi", "<Anna (Privat)> Hi", true, false, {Lobbyziel::Spieler, "Carl"}, "Carl"},
        {"Foyer an Tisch", mit(foyer, "Tisch Bert"), "Platz?", "<Anna (Privat)> Platz?", true, false, {Lobbyziel::Tisch, "Bert"}, "Tisch Bert"},
        {"Gast ohne Empfänger", gast, "Gut", "<Anna> Gut", false, true, {}, ""},
        {"Gast an Foyer", mit(gast, "Foyer"), "Hallo", "<Anna bei Bert> Hallo", false, true, {Lobbyziel::Foyer, ""}, "Foyer"},
        {"Gast an Spieler", mit(gast, "Carl"), "Hi", "<Anna bei Bert (Privat)> Hi", true, true, {Lobbyziel::Spieler, "Carl"}, "Carl"},
        {"Gastgeber an Spieler", mit(wirt, "Carl"), "Hi", "<Bert (Privat)> Hi", true, true, {Lobbyziel::Spieler, "Carl"}, "Carl"},
        {"Gastgeber an Foyer", mit(wirt, "Foyer"), "Hi", "<Bert> Hi", false, true, {Lobbyziel::Foyer, ""}, "Foyer"},
        {"einmaliger Empfänger", mit(foyer, "Foyer"), "(Carl) Psst", "<Anna (Privat)> Psst", true, false, {Lobbyziel::Spieler, "Carl"}, "Carl"},
        {"einmaliger Empfänger ohne Leerzeichen", gast, "( Dora )na", "<Anna bei Bert (Privat)> na", true, true, {Lobbyziel::Spieler, "Dora"}, "Dora"},
        {"leere Klammer ist Text", lokal, "() x", "<Anna> () x", false, true, {}, ""},
    };
    for (const auto& f : faelle) {
        const Chatsendung s = ChatSendungBauen(f.eingabe, f.lage);
        ASSERT_TRUE(s.Senden) << f.fall;
        // Every sent line ends with the mark of the own style.
        EXPECT_EQ(s.Zeile, f.zeile + marke) << f.fall;
        EXPECT_EQ(s.Privat, f.privat) << f.fall;
        EXPECT_EQ(s.UeberTisch, f.tisch) << f.fall;
        // The target is checked only for online situations, so it is not compared in the lokal
        // cases.
        if (f.lage.Internet) {
            EXPECT_EQ(s.Ziel, f.ziel) << f.fall;
        }
        EXPECT_EQ(s.Empfaenger, f.empfaenger) << f.fall;
    }
    // Input that is empty or only spaces, or a one-time recipient with no text after it, produces
    // nothing to send.
    for (const char* leer : {"", " ", "     ", "(Carl)", "(Carl)   "})
        EXPECT_FALSE(ChatSendungBauen(leer, foyer).Senden) << '"' << leer << '"';
}

TEST(Chatzeilen, EmpfangeneZeilenZerlegen) {
    const struct {
        const char* zeile;
        const char* absender;
        const char* nachricht;
        bool privat, stil;
    } faelle[] = {
        {"<Anna> Hallo[RTF=0000000255" "10]", "Anna", "Hallo", false, true},
        {"<FOYER><Anna> Hallo[RTF=0000000255" "10]", "Anna", "Hallo", false, true},
        {"<foyer>(Privat)<Anna (Privat)> Psst", "Anna (Privat)", "Psst", true, false},
        {"(Privat)<Anna bei Bert (Privat)> x[RTF=00000", "Anna bei Bert (Privat)", "x", true, false},
        {"Ohne Absender", "", "Ohne Absender", false, false},
        {"<Anna", "", "<Anna", false, false},
        {"<Anna>", "Anna", "", false, false},
        {"<> leer", "", "leer", false, false},
        {"<Anna> a [RTF=] b", "Anna", "a ", false, false},
        {"<Anna> <b>fett</b>", "Anna", "<b>fett</b>", false, false},
    };
    for (const auto& f : faelle) {
        const Chatanzeige a = ChatZeileZerlegen(f.zeile);
        EXPECT_EQ(a.Absender, f.absender) << f.zeile;
        EXPECT_EQ(a.Nachricht, f.nachricht) << f.zeile;
        EXPECT_EQ(a.Privat, f.privat) << f.zeile;
        EXPECT_EQ(a.HatStil, f.stil) << f.zeile;
        if (!a.HatStil) {
            // Without a mark, the style falls back to the colour for the sender's name with both
            // flags off.
            EXPECT_EQ(a.Stil, (Chatstil{FarbeNachName(a.Absender), false, false})) << f.zeile;
        }
    }
}

// Was andere schicken, bleibt Text: Steuer- und Richtungszeichen werden zu
// Leerzeichen, kaputtes UTF-8 zu "?", überlange Namen und Nachrichten gekürzt.
TEST(Chatzeilen, FeindseligeZeilenBleibenText) {
    const struct {
        std::string zeile;
        std::string absender;
        std::string nachricht;
    } faelle[] = {
        {"<Anna> a\r\nb\tc\x1b[31m", "Anna", "a  b c [31m"},
        {"<An\x07na> \xe2\x80\xae" "drehen\xe2\x80\xac", "An na", " drehen "},
        {"<Anna> Zeile\xe2\x80\xa8zwei\xe2\x80\x8bx", "Anna", "Zeile zwei x"},
        {"<Anna> kaputt \xff\xfe ende", "Anna", "kaputt ?? ende"},
        {"<Anna> \xc2\x85nel", "Anna", " nel"},
    };
    for (const auto& f : faelle) {
        const Chatanzeige a = ChatZeileZerlegen(f.zeile);
        EXPECT_EQ(a.Absender, f.absender) << f.zeile;
        EXPECT_EQ(a.Nachricht, f.nachricht) << f.zeile;
    }
    // A 500-character name and a 100000-character message are cut to ChatNamenGrenze and
    // ChatTextGrenze, and a trailing mark is appended.
    const Chatanzeige lang = ChatZeileZerlegen("<" + std::string(500, 'N') + "> " + std::string(100000, 'x'));
    EXPECT_EQ(lang.Absender, std::string(ChatNamenGrenze, 'N') + "\xe2\x80\xa6");
    EXPECT_EQ(lang.Nachricht, std::string(ChatTextGrenze, 'x') + "\xe2\x80\xa6");
    // Umlaute zählen als ein Zeichen.
    EXPECT_EQ(ChatTextBereinigen("äöü", 2), "äö\xe2\x80\xa6");
    EXPECT_EQ(ChatTextBereinigen("äöü", 3), "äöü");
}

TEST(Chatzeilen, EmoticonsInTabellenordnung) {
    // The table has 33 codes, and the fixed lookups below pin entry 16 to code "|-." with image
    // 17.
    ASSERT_EQ(Emoticons.size(), 33u);
    EXPECT_EQ(Emoticons[16].Code, "|-.");
    EXPECT_EQ(Emoticons[16].Bild, 17);
    using S = std::vector<Chatstueck>;
    const struct {
        const char* text;
        S stuecke;
    } faelle[] = {
        {"Hallo :-) du", {{"Hallo ", 0}, {"", 1}, {" du", 0}}},
        {":):-)", {{"", 1}, {"", 1}}},
        {"\\karo sticht", {{"", 19}, {" sticht", 0}}},
        {"\\grün und \\rot", {{"", 25}, {" und ", 0}, {"", 24}}},
        {":-/ und :/", {{"", 4}, {" und ", 0}, {"", 5}}},
        {"prost Leute", {{"", 15}, {"Leute", 0}}},
        {"prost", {{"prost", 0}}},
        {"8-o 8-. 8-) 8-[", {{"", 10}, {" ", 0}, {"", 12}, {" ", 0}, {"", 9}, {" ", 0}, {"", 16}}},
        {":-(:(", {{"", 11}, {"", 11}}},
        {"kein Bild", {{"kein Bild", 0}}},
    };
    for (const auto& f : faelle) EXPECT_EQ(EmoticonsErsetzen(f.text), f.stuecke) << f.text;
    // Jeder Code ergibt genau sein Bild.
    for (const Emoticon& e : Emoticons) {
        // Each code on its own must give its own image first, so no other entry in the table takes
        // over that code.
        const S s = EmoticonsErsetzen(std::string(e.Code));
        ASSERT_FALSE(s.empty()) << e.Code;
        EXPECT_EQ(s.front().Bild, e.Bild) << e.Code;
    }
}

// Ein begrenzter Zufallstest: beliebige Bytes (mit Bausteinen echter Zeilen
// gemischt) ergeben immer gültiges UTF-8 ohne Steuerzeichen in den Grenzen,
// und die Emoticons zerlegen die Nachricht in nicht leere Stücke und Bilder 1..26.
TEST(Chatzeilen, ZufaelligeZeilen) {
    // The fixed seed makes all 3000 rounds the same on every run.
    std::mt19937 zufall(14);
    const std::string bausteine[] = {"<", ">", "> ", "(Privat)", "<FOYER>", "[RTF=", "0000000255", "1", "0", "]",
                                     ":-)", ":)", "\\grün", "prost ", "\xe2\x80\xae", "\r\n", "\xc3", "ä"};
    for (int runde = 0; runde < 3000; ++runde) {
        std::string z;
        // A line has 0 to 39 parts, each chosen with equal chance as a building block or a random
        // byte.
        const int teile = static_cast<int>(zufall() % 40);
        for (int i = 0; i < teile; ++i) {
            if (zufall() % 2) z += bausteine[zufall() % std::size(bausteine)];
            else z += static_cast<char>(zufall() % 256);
        }
        const Chatanzeige a = ChatZeileZerlegen(z);
        for (const std::string* teil : {&a.Absender, &a.Nachricht}) {
            const QString q = QString::fromStdString(*teil);
            // fromStdString replaces invalid UTF-8, so the round trip matches only if the text was
            // already valid UTF-8.
            ASSERT_EQ(q.toStdString(), *teil) << "kein gültiges UTF-8";
            for (const char32_t c : q.toUcs4()) {
                ASSERT_GE(c, 0x20u);
                // No code point below space and none in the format category, which includes
                // direction and zero-width characters.
                ASSERT_NE(QChar::category(c), QChar::Other_Format);
            }
        }
        // Sizes are in UTF-16 units; the "+ 1" allows for the trailing mark after a cut.
        ASSERT_LE(QString::fromStdString(a.Absender).size(), static_cast<qsizetype>(ChatNamenGrenze + 1));
        ASSERT_LE(QString::fromStdString(a.Nachricht).size(), static_cast<qsizetype>(ChatTextGrenze + 1));
        for (const Chatstueck& s : EmoticonsErsetzen(a.Nachricht)) {
            // Each piece is either text with image 0 and non-empty text, or an image numbered 1 to
            // 26.
            ASSERT_TRUE(s.Bild == 0 || (s.Bild >= 1 && s.Bild <= 26));
            ASSERT_TRUE(s.Bild > 0 || !s.Text.empty());
        }
    }
}

}  // namespace
}  // namespace brix
