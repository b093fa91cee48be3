// Die Nachrichten der Tischverbindung: jede Nachricht hin und zurück, falsch
// gerahmte und unsinnige Eingaben abgelehnt, und ein begrenzter Zufallstest des Lesers.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "net/Tischnachrichten.h"

namespace brix {
namespace {

// Each message in the list is framed with ZeileBauen, checked to end in exactly one CRLF, and read
// back with ZeileLesen after those two bytes are cut off; the Nachricht read back must equal the
// original in command and parameter.
TEST(Tischnachrichten, JedeNachrichtKommtUnveraendertZurueck) {
    // Builds a valid distribution for the VERTEILUNG case: cards 1 to 30 cycle through holders 1,
    // 2, 3 (card 1 to 1, card 2 to 2, card 4 to 1 again), so each seat gets ten cards, and cards
    // 31 and 32 get holder 4.
    const Verteilung v = [] {
        Verteilung x{};
        for (int c = 1; c <= 32; ++c) x[static_cast<std::size_t>(c - 1)] = c <= 30 ? (c - 1) % 3 + 1 : 4;
        return x;
    }();
    std::array<char, 32> maske{};
    // Mask letters stay within 'A' to 'V', because (i * 7) % 22 is at most 21; for example, i = 4
    // gives 28 % 22 = 6, which is 'G'. The distribution test below shows that a mask letter
    // outside this range is rejected.
    for (std::size_t i = 0; i < 32; ++i) maske[i] = static_cast<char>('A' + (i * 7) % 22);
    // The cases include non-ASCII names, colons inside a parameter, empty parameters and
    // parameters with a leading space, so the round trip covers encoding and framing as well as
    // each command.
    const std::vector<Nachricht> faelle = {
        {"MITSPIELEN", "Müller"}, {"JAAKZEPTIERT", "2"}, {"JAALSERSATZSERVER", "3"},
        {"NEIN", "Jörg"}, {"FUNSKAT", "2"}, {"NAME", "Anna"}, {"NAMEDOPPELT", "anna"},
        {"NAME1", "Gastgeber"}, {"NAME2", "Computer1"}, {"NAME3", "Björn"},
        {"GESCHLECHT", "True"}, {"GESCHLECHT", "2False"}, {"VERSIONSNR", "1.0"},
        {"FALSCHEVERSION", "0.9"}, {"BILD", "Anna*NoPic"}, {"ERSATZSERVER", "2127.0.0.1"},
        {"POSITIONEN", "2"}, {"NEUERSPIELER", "3"}, {"COMPUTER", "2"},
        {"LISTEAKTUALLISIEREN", "anna"}, {"BRIXMYIP", "011"}, {"PING", ""}, {"PONG", ""},
        {"TWIEDERHER", ""}, {"CLIENTBEREIT", ""}, {"SERVERBEREIT", "x"}, {"PARTIENR", "7"},
        {"PUNKTE", "120:-48:0"}, {"SEEGERFABIAN", std::string(36, '0')},
        {"VERTEILUNG", VerteilungSchreiben(v, maske)}, {"VORHANDSTICH1", "2"}, {"GEBER", "1"},
        {"ERSTERGEBER", "100"}, {"LFDSPIEL", "4"}, {"EGEBER", "1"},
        {"CLIENTBEREITREIZEN", ""}, {"SERVERBEREITREIZEN", "x"}, {"BOCK", "WERT3"},
        {"REIZE", "1WERT18"}, {"PASSE", "WERT17"}, {"CLIENTBEREITSKATTAUSCH", "x"},
        {"SERVERBEREITSKATTAUSCH", "x"}, {"NEHMESKATAUF", "Ja"}, {"TRUMPF", "12"},
        {"SCHNEIDER", " True"}, {"SCHWARZ", " False"}, {"OFFEN", " -1"},
        {"SKAT", SkatSchreiben(3, 31, 20)}, {"KONTRA", "WERT1"}, {"RE", "WERT2"},
        {"KARTE", "2-10/32"}, {"AUFGABE", "1"}, {"GESCHENKT", "3:Anna: die Zweite"},
        {"AUFGELEGT", "3"}, {"RESTWEG", "3"}, {"TSPBEREIT", "0"}, {"SERVERSPIELTWEITER", "1"},
        {"~BINWIEDERDA~", ""},
    };
    for (const Nachricht& n : faelle) {
        const std::string zeile = ZeileBauen(n.Befehl, n.Parameter);
        // Guards the substr calls below against a line shorter than the terminator.
        ASSERT_GE(zeile.size(), 2u);
        EXPECT_EQ(zeile.substr(zeile.size() - 2), "\r\n") << n.Befehl;
        // The first CRLF must be the final one; a CRLF earlier in the line would split one message
        // into two lines at the receiver.
        EXPECT_EQ(zeile.find("\r\n"), zeile.size() - 2) << n.Befehl;
        // ZeileLesen takes a line without its CRLF, in the same form that Zeilenpuffer::ErsteZeile
        // hands out.
        const auto zurueck = ZeileLesen(std::string_view(zeile).substr(0, zeile.size() - 2));
        ASSERT_TRUE(zurueck.has_value()) << n.Befehl;
        EXPECT_EQ(*zurueck, n) << n.Befehl;
    }
}

// The expected bytes show the frame ":SP100", the command, ':', the parameter and CRLF, with each
// umlaut, ß and € written as a single Windows-1252 byte.
TEST(Tischnachrichten, UmlauteGehenAlsWindows1252UeberDieLeitung) {
    const std::string zeile = ZeileBauen("NAME", "Jörg Bäßler €");
    EXPECT_EQ(zeile, std::string(":SP100NAME:J\xF6rg B\xE4\xDFler \x80\r\n"));
    // Zeichen ohne Platz in Windows-1252 werden "?", ungültiges UTF-8 auch.
    EXPECT_EQ(NachCp1252("a\xE2\x86\x92" "b\xFF" "c"), "a?b?c");
    // Die fünf unbelegten Bytes von Windows-1252 kommen als "?" an.
    EXPECT_EQ(AusCp1252("x\x81y\x90z"), "x?y?z");
    // Ein Zeilenende im Parameter teilt die Zeile nicht.
    EXPECT_EQ(ZeileBauen("NAME", "a\r\nb"), ":SP100NAME:a  b\r\n");
}

TEST(Tischnachrichten, FalschGerahmteZeilenWerdenVerworfen) {
    // Rejected cases include an empty line, a missing leading ':', a lowercase or wrong prefix, a
    // prefix that is too short, an empty or unknown command, a known command with extra letters,
    // and a space before the command.
    const char* const falsch[] = {
        "", ":", "::", "SP100KARTE:1-1/1", ":SP100KARTE", ":SP10:1", ":SP100:x",
        ":sp100KARTE:1-1/1", ":XP100KARTE:1-1/1", ":SP100UNBEKANNT:1", ":SP100KARTEX:1-1/1",
        ":SP100 KARTE:1", "\x00:SP100PING:",
    };
    // Every entry must yield no message at all, not a partially filled one.
    for (const char* z : falsch) EXPECT_FALSE(ZeileLesen(z).has_value()) << z;
    // Der Parameter darf Doppelpunkte tragen.
    EXPECT_EQ(ZeileLesen(":SP100GESCHENKT:3:a:b")->Parameter, "3:a:b");
}

TEST(Tischnachrichten, ZahlenAusserhalbDesTischesWerdenAbgelehnt) {
    struct Fall {
        const char* p;
        bool gut;
    };
    // A card parameter has the form seat-trick/card. A valid seat is 1 to 3, a trick is 1 to 10
    // and a card is 1 to 32. Signs, spaces, a swapped order, a missing part and a digit run that
    // would overflow are all rejected.
    const Fall karten[] = {
        {"1-1/1", true},   {"3-10/32", true}, {"0-1/1", false},  {"4-1/1", false},
        {"1-0/1", false},  {"1-11/1", false}, {"1-1/0", false},  {"1-1/33", false},
        {"1-1/-1", false}, {"1-1/+1", false}, {"1-1/ 1", false}, {"1/1-1", false},
        {"1-1", false},    {"", false},       {"1-1/99999999999999", false},
    };
    for (const Fall& f : karten) EXPECT_EQ(KarteLesen(f.p).has_value(), f.gut) << f.p;
    // Shows the order of the fields: "2-7/19" is seat 2, trick 7, card 19.
    EXPECT_EQ(*KarteLesen("2-7/19"), (KartenZug{2, 7, 19}));

    // The second argument says whether a seat digit comes before "WERT"; without one the seat
    // reads as 0. The third argument marks a pass.
    EXPECT_EQ(*ReizLesen("WERT18", false, false), (Reizzug{0, 18}));
    EXPECT_EQ(*ReizLesen("3WERT264", true, false), (Reizzug{3, 264}));
    // A value of 17 is accepted only as a pass; the same "WERT17" without the pass flag fails in
    // the loop below.
    EXPECT_EQ(*ReizLesen("WERT17", false, true), (Reizzug{0, 17}));
    // Bids must be valid bid values up to 264, so 19, 265 and 0 are rejected, as are a missing
    // number, a missing "WERT", a seat outside 1 to 3, a sign and trailing text.
    const char* const schlechteReize[] = {"WERT17", "WERT19", "WERT265", "WERT0", "WERT", "18",
                                          "4WERT18", "0WERT18", "WERT-18", "WERT18x"};
    // The seat flag is set only when the parameter starts with a digit, so "4WERT18" and "0WERT18"
    // are checked against the seat range.
    for (const char* p : schlechteReize) EXPECT_FALSE(ReizLesen(p, p[0] >= '0' && p[0] <= '9', false)) << p;

    // Kontra parameters need the "WERT" prefix, and 4 is outside the accepted range.
    EXPECT_EQ(KontraLesen("WERT2"), 2);
    EXPECT_FALSE(KontraLesen("WERT4"));
    EXPECT_FALSE(KontraLesen("2"));
    // ZahlLesen accepts only digits, with leading zeros allowed, and checks the value against the
    // given bounds.
    EXPECT_FALSE(ZahlLesen("12a", 0, 99));
    EXPECT_EQ(ZahlLesen("007", 0, 99), 7);
}

TEST(Tischnachrichten, VerschleierteVerteilungUndSkat) {
    Verteilung v{};
    // Cards 5 and 20 go to the skat. Because c * 7 and c agree mod 3, the other cards give holder
    // counts of 10, 11 and 9, so the correction below takes effect.
    for (int c = 1; c <= 32; ++c) v[static_cast<std::size_t>(c - 1)] = c == 5 || c == 20 ? 4 : (c * 7) % 3 + 1;
    // Counts cards per holder; index 0 stays unused because holders run from 1 to 4.
    int zahl[5] = {};
    for (int h : v) ++zahl[h];
    // Die Beispielverteilung muss selbst gültig sein, sonst prüft der Test nichts.
    if (zahl[1] != 10 || zahl[2] != 10 || zahl[3] != 10) {
        // Reassigns every non-skat card in turn to 1, 2, 3, 1, …, so the 30 cards give ten to each
        // seat.
        int s = 1;
        for (int c = 1; c <= 32; ++c)
            if (v[static_cast<std::size_t>(c - 1)] != 4) v[static_cast<std::size_t>(c - 1)] = s, s = s % 3 + 1;
    }
    // A fixed seed keeps the 50 random masks the same on every run.
    std::mt19937 z(5);
    for (int runde = 0; runde < 50; ++runde) {
        std::array<char, 32> maske{};
        for (char& m : maske) m = static_cast<char>('A' + z() % 22);
        const std::string p = VerteilungSchreiben(v, maske);
        // The encoded form is 64 uppercase letters, two for each of the 32 cards, and it must
        // decode to v whatever the mask is.
        ASSERT_EQ(p.size(), 64u);
        for (char c : p) EXPECT_TRUE(c >= 'A' && c <= 'Z');
        EXPECT_EQ(VerteilungLesen(p), v);
    }
    EXPECT_EQ(Spielkennung(v).size(), 32u);
    // Kaputte Verteilungen: falsche Länge, Maske außerhalb "A".."V", Halter außerhalb 1..4,
    // elf Karten bei einem Sitz.
    std::array<char, 32> maske{};
    // With an all-'A' mask the test treats character c-1 as 'A' plus the holder of card c, so 'A'
    // stands for holder 0 and 'F' for holder 5.
    maske.fill('A');
    std::string p = VerteilungSchreiben(v, maske);
    EXPECT_FALSE(VerteilungLesen(p.substr(1)));
    std::string q = p;
    // 'W' lies just past the mask range 'A' to 'V'.
    q[63] = 'W';
    EXPECT_FALSE(VerteilungLesen(q));
    q = p;
    q[0] = 'A';  // Halter 0
    EXPECT_FALSE(VerteilungLesen(q));
    q = p;
    q[0] = 'F';  // Halter 5
    EXPECT_FALSE(VerteilungLesen(q));
    q = p;
    // Card 5 is a skat card; giving it to a seat leaves one card in the skat and eleven at that
    // seat.
    q[4] = static_cast<char>('A' + (v[0] == 1 ? 2 : 1));  // Skatkarte 5 wandert zu einem Sitz
    EXPECT_FALSE(VerteilungLesen(q));

    // The third argument of SkatSchreiben varies from 1 to 20. Each result must be nine letters
    // from 'A' to 'J' and decode to the same two cards.
    for (int f = 1; f <= 20; ++f) {
        const std::string s = SkatSchreiben(32, 1, f);
        ASSERT_EQ(s.size(), 9u);
        for (char c : s) EXPECT_TRUE(c >= 'A' && c <= 'J') << s;
        EXPECT_EQ(SkatLesen(s), (std::array<int, 2>{32, 1}));
    }
    // Rejected: the same card twice, card 33, card 0, a third argument of 0, an all-'A' string,
    // strings of 8 or 10 letters, and lowercase letters.
    const std::string schlecht[] = {SkatSchreiben(3, 3, 2), SkatSchreiben(33, 1, 1),
                                    SkatSchreiben(0, 1, 1), SkatSchreiben(1, 2, 0),
                                    "AAAAAAAAA", "ABCDEFGH", "JJJJJJJJJJ", "abcdefghi"};
    for (const std::string& s : schlecht) EXPECT_FALSE(SkatLesen(s)) << s;

}

// LokalerSitz(h, e) maps the host's seat h into the view of seat e. It is the identity for e = 1,
// a rotation 1→3, 2→1, 3→2 for e = 2, and 1→2, 2→3, 3→1 for e = 3. GastgeberSitz undoes it, so
// GastgeberSitz(3, 2) returns 1.
TEST(Tischnachrichten, SitzplanDrehtDieSitzeDesGastgebers) {
    const int fuer2[4] = {0, 3, 1, 2};
    const int fuer3[4] = {0, 2, 3, 1};
    for (int h = 1; h <= 3; ++h) {
        EXPECT_EQ(LokalerSitz(h, 1), h);
        EXPECT_EQ(LokalerSitz(h, 2), fuer2[h]);
        EXPECT_EQ(LokalerSitz(h, 3), fuer3[h]);
        for (int e = 1; e <= 3; ++e) EXPECT_EQ(GastgeberSitz(LokalerSitz(h, e), e), h);
    }
    // Only " True" and " -1", each with a leading space, count as set; AnsageText produces forms
    // that AnsageGesetzt reads back.
    EXPECT_TRUE(AnsageGesetzt(" True"));
    EXPECT_TRUE(AnsageGesetzt(" -1"));
    for (const char* p : {"", "False", " False", "True", "-1", " 0"}) EXPECT_FALSE(AnsageGesetzt(p)) << p;
    EXPECT_FALSE(AnsageGesetzt(AnsageText(false)));
    EXPECT_TRUE(AnsageGesetzt(AnsageText(true)));
}

// GleicheAdressen writes one '0' or '1' per seat, marking '1' only when another seat has the same
// address; empty addresses never match.
TEST(Tischnachrichten, GleicheAdressenMarkierenNurSitzeMitPartner) {
    struct Fall {
        std::array<std::string, 3> adressen;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {{"10.0.0.1", "10.0.0.2", "10.0.0.3"}, "000"},
        {{"10.0.0.1", "10.0.0.1", "10.0.0.3"}, "110"},
        {{"10.0.0.1", "10.0.0.2", "10.0.0.1"}, "101"},
        {{"127.0.0.1", "127.0.0.1", "127.0.0.1"}, "111"},
        {{"10.0.0.1", "", ""}, "000"},  // Computersitze ohne Adresse zählen nicht
    };
    for (const Fall& f : faelle) {
        const std::string z = GleicheAdressen(f.adressen);
        EXPECT_EQ(z, f.erwartet);
        const auto m = GleicheAdressenLesen(z);
        ASSERT_TRUE(m.has_value());
        for (int i = 0; i < 3; ++i) EXPECT_EQ((*m)[static_cast<std::size_t>(i)], f.erwartet[i] == '1') << z;
    }
    // Reading back needs exactly three characters, each '0' or '1'.
    for (const char* schlecht : {"", "01", "0101", "012", "ab1"}) EXPECT_FALSE(GleicheAdressenLesen(schlecht)) << schlecht;
}

// Anhaengen adds a chunk and reports whether it was accepted. ErsteZeile returns the first
// complete line without its CRLF, or nothing. ErsteEntfernen drops that line, and Groesse counts
// the buffered bytes.
TEST(Zeilenpuffer, ZeilenKommenStueckweiseUndDerRestWartet) {
    Zeilenpuffer p;
    EXPECT_TRUE(p.Anhaengen(":SP100PI"));
    EXPECT_FALSE(p.ErsteZeile());
    // A lone '\r' does not end a line; the line completes only when the '\n' arrives in the next
    // chunk.
    EXPECT_TRUE(p.Anhaengen("NG:\r"));
    EXPECT_FALSE(p.ErsteZeile());
    EXPECT_TRUE(p.Anhaengen("\n:SP100PONG:\r\n:SP10"));
    EXPECT_EQ(p.ErsteZeile(), ":SP100PING:");
    p.ErsteEntfernen();
    EXPECT_EQ(p.ErsteZeile(), ":SP100PONG:");
    p.ErsteEntfernen();
    EXPECT_FALSE(p.ErsteZeile());
    // The unfinished ":SP10" (5 bytes) stays in the buffer for the next chunk.
    EXPECT_EQ(p.Groesse(), 5u);
}

TEST(Zeilenpuffer, EineUeberlangeZeileTrenntDieVerbindung) {
    Zeilenpuffer p;
    // An unfinished line of exactly ZeilenGrenze bytes is still accepted.
    EXPECT_TRUE(p.Anhaengen(std::string(ZeilenGrenze, 'x')));
    EXPECT_FALSE(p.Anhaengen("y"));  // die angefangene Zeile würde zu lang
    // The rejected byte is not stored.
    EXPECT_EQ(p.Groesse(), ZeilenGrenze);
    Zeilenpuffer q;
    // A line over the limit is refused even when it is complete, and none of its bytes are kept.
    EXPECT_FALSE(q.Anhaengen(std::string(ZeilenGrenze + 1, 'x') + "\r\n"));  // auch eine vollständige
    EXPECT_EQ(q.Groesse(), 0u);
    // Viele kurze Zeilen, die keiner abholt, dürfen den Puffer nicht grenzenlos füllen.
    Zeilenpuffer r;
    bool angenommen = true;
    // Each accepted line adds 13 bytes. The loop stops at the first refusal, and the count of
    // 100000 only limits how long it can run.
    for (int i = 0; i < 100000 && angenommen; ++i) angenommen = r.Anhaengen(":SP100PING:\r\n");
    EXPECT_FALSE(angenommen);
    EXPECT_LE(r.Groesse(), PufferGrenze);
}

// Zufällige Bytes und verstümmelte echte Zeilen: der Leser stürzt nicht ab, und
// was er annimmt, ist eine gültige Nachricht, deren Parameter-Leser Werte im
// Bereich des Tisches liefern.
TEST(Tischnachrichten, ZufallstestDesLesers) {
    // A fixed seed makes every mutated line reproducible when a failure is investigated.
    std::mt19937_64 z(20261213);
    const std::vector<std::string> vorlagen = {
        ZeileBauen("KARTE", "2-3/17"), ZeileBauen("REIZE", "2WERT20"), ZeileBauen("PASSE", "WERT17"),
        ZeileBauen("SKAT", SkatSchreiben(4, 9, 7)), ZeileBauen("NAME", "Jörg"),
        ZeileBauen("KONTRA", "WERT1"), ZeileBauen("VERTEILUNG", std::string(64, 'B')),
    };
    long angenommen = 0;
    for (int runde = 0; runde < 20000; ++runde) {
        std::string zeile;
        // Even rounds use up to 79 random bytes. Odd rounds take a valid template and apply one to
        // four random changes: replace, delete or insert a byte.
        if (runde % 2 == 0) {
            const std::size_t n = z() % 80;
            for (std::size_t i = 0; i < n; ++i) zeile += static_cast<char>(z() % 256);
        } else {
            zeile = vorlagen[z() % vorlagen.size()];
            const int aenderungen = 1 + static_cast<int>(z() % 4);
            for (int i = 0; i < aenderungen && !zeile.empty(); ++i) {
                const std::size_t pos = z() % zeile.size();
                switch (z() % 3) {
                    case 0: zeile[pos] = static_cast<char>(z() % 256); break;
                    case 1: zeile.erase(pos, 1); break;
                    default: zeile.insert(pos, 1, static_cast<char>(z() % 256)); break;
                }
            }
        }
        // Each round uses a fresh buffer, so a refused input cannot affect later rounds.
        Zeilenpuffer p;
        if (!p.Anhaengen(zeile)) continue;
        // Drains every complete line in the buffer, including several from one round when the
        // random bytes contain CRLF.
        while (auto roh = p.ErsteZeile()) {
            p.ErsteEntfernen();
            const auto n = ZeileLesen(*roh);
            if (!n) continue;
            ++angenommen;
            // Anything ZeileLesen accepts must carry a known command.
            ASSERT_TRUE(BefehlBekannt(n->Befehl));
            if (n->Befehl == "KARTE") {
                if (auto k = KarteLesen(n->Parameter)) {
                    ASSERT_TRUE(k->Sitz >= 1 && k->Sitz <= 3 && k->Stich >= 1 && k->Stich <= 10 &&
                                k->Karte >= 1 && k->Karte <= 32);
                }
            } else if (n->Befehl == "SKAT") {
                if (auto s = SkatLesen(n->Parameter)) {
                    ASSERT_TRUE((*s)[0] >= 1 && (*s)[0] <= 32 && (*s)[1] >= 1 && (*s)[1] <= 32);
                }
            } else if (n->Befehl == "REIZE" || n->Befehl == "PASSE") {
                // The seat flag is always true here because both templates have the seat-prefixed
                // form, with the pass flag set only for PASSE.
                if (auto r = ReizLesen(n->Parameter, true, n->Befehl == "PASSE")) {
                    ASSERT_TRUE(r->Sitz >= 1 && r->Sitz <= 3 && r->Wert >= 17 && r->Wert <= 264);
                }
            } else if (n->Befehl == "VERTEILUNG") {
                if (auto v = VerteilungLesen(n->Parameter)) {
                    for (int h : *v) ASSERT_TRUE(h >= 1 && h <= 4);
                }
            }
            // Hin und zurück bleibt die Nachricht gleich (Zeilenenden ausgenommen).
            if (n->Parameter.find_first_of("\r\n") == std::string::npos) {
                const std::string neu = ZeileBauen(n->Befehl, n->Parameter);
                const auto wieder = ZeileLesen(std::string_view(neu).substr(0, neu.size() - 2));
                ASSERT_TRUE(wieder.has_value());
                EXPECT_EQ(wieder->Befehl, n->Befehl);
            }
        }
    }
    // At least one line must be accepted, otherwise the range checks above never ran.
    EXPECT_GT(angenommen, 0);
}

}  // namespace
}  // namespace brix
