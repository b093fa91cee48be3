// Die Zeilen der Lobby ohne Socket: IRC-Zeilen lesen, Kennwörter, die
// Chatzeile mit Prüfzahl (auch durch die Lobby ohne Socket), die Nicknamenprüfung, der Empfangspuffer mit den
// überholenden Antworten und der Grenze für Zeilen ohne Abschluss, die
// Sendewarteschlange.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCoreApplication>

#include "core/Zeichensatz.h"
#include "kontext/Warten.h"
#include "kontext/Zufall.h"
#include "net/Irczeilen.h"
#include "net/Lobby.h"

namespace brix {
namespace {

struct Zeilenfall {
    const char* Zeile;
    bool Gelesen;
    const char* Absender;
    const char* Befehl;
    std::vector<std::string> Parameter;
    int Nummer;
};

TEST(Irczeilen, Lesen) {
    const Zeilenfall faelle[] = {
        {":Anna!~x@127.0.0.1 PRIVMSG +LdxDsk :*FOYERBETRETEN*Anna", true, "Anna", "PRIVMSG",
         {"+LdxDsk", "*FOYERBETRETEN*Anna"}, -1},
        {":irc.test 001 Bert :Welcome to the net", true, "irc.test", "001", {"Bert", "Welcome to the net"}, 1},
        {":irc.test 353 Bert = +LdxFoyer :@Anna Bert\r", true, "irc.test", "353",
         {"Bert", "=", "+LdxFoyer", "@Anna Bert"}, 353},
        {"PING :irc.test", true, "", "PING", {"irc.test"}, -1},
        {":Anna!~x@h join :+LdxFoyer", true, "Anna", "JOIN", {"+LdxFoyer"}, -1},
        {":irc.test 4x1 Bert", true, "irc.test", "4X1", {"Bert"}, -1},
        {":irc.test 0001 Bert", true, "irc.test", "0001", {"Bert"}, -1},
        {":nurpraefix", false, "", "", {}, -1},
        {"", false, "", "", {}, -1},
        {":a!b   ", false, "", "", {}, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Zeile);
        const auto z = IrcZeileLesen(f.Zeile);
        ASSERT_EQ(z.has_value(), f.Gelesen);
        if (!z) continue;
        EXPECT_EQ(z->Absender, f.Absender);
        EXPECT_EQ(z->Befehl, f.Befehl);
        EXPECT_EQ(z->Parameter, f.Parameter);
        EXPECT_EQ(Antwortnummer(*z), f.Nummer);
    }
}

TEST(Irczeilen, KennwoerterUeberallInJederSchreibweise) {
    struct F {
        const char* Text;
        const char* Kennwort;
        std::optional<std::string> Parameter;
    } const faelle[] = {
        {"*NEUERTISCH*Anna", "*NEUERTISCH*", "Anna"},
        {"vorne *neuertisch*anna hinten", "*NEUERTISCH*", "anna"},
        {"*SP100MITSPOK*IP:10.0.0.1PORT:7001", "*SP100MITSPOK*", "IP:10.0.0.1PORT:7001"},
        {"*BINWEG*", "*BINWEG*", ""},
        {"*NEUERTISCH", "*NEUERTISCH*", std::nullopt},
        {"", "*BINWEG*", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Text);
        EXPECT_EQ(KennwortParameter(f.Text, f.Kennwort), f.Parameter);
        EXPECT_EQ(KennwortEnthalten(f.Text, f.Kennwort), f.Parameter.has_value());
    }
}

TEST(Irczeilen, ChatzeileHinUndZurueck) {
    for (const char* text : {"Hallo", "Guten Abend, wer spielt mit?", "Äpfel über Öl", "x", ""}) {
        SCOPED_TRACE(text);
        const std::string g = ChatzeileBauen("Anna", text);
        EXPECT_EQ(g.find(' '), std::string::npos);
        EXPECT_EQ(ChatzeileLesen(g, "Anna", true), "<Anna> " + std::string(text));
    }
    EXPECT_EQ(ChatzeileBauen("Anna", "a b"), "<Anna>_a_b#PZ#" + std::to_string(Pruefzahl("Anna", "a b")) + "#");
}

// Was der Sender schreibt und was der Empfänger zeigt: "_" und Leerzeichen
// kommen als Leerzeichen an, Steuerzeichen gar nicht, vorn wie mittendrin; die
// Prüfzahl stimmt in jedem Fall, weil beide Seiten über denselben Text rechnen.
struct Chatfall {
    std::string Text, Gezeigt;
};
const std::vector<Chatfall>& Chatfaelle() {
    static const std::vector<Chatfall> f = {
        {"_Hallo", " Hallo"},
        {"Hallo_Welt_", "Hallo Welt "},
        {"__", "  "},
        {" Hallo", " Hallo"},
        {"\tHallo", "Hallo"},
        {"\x01Hallo", "Hallo"},
        {"Hal\x1blo", "Hallo"},
        {"\r\nHallo\r\n", "Hallo"},
        {"\x7f_x", " x"},
        {"\x01", ""},
        {"\x1f\x1e_\x02" "A", " A"},
        {"Äpfel über Öl", "Äpfel über Öl"},
        {"\u0081x", "?x"},  // nicht in Windows-1252: auf der Leitung "?"
    };
    return f;
}

TEST(Irczeilen, ChatzeileMitUnterstrichUndSteuerzeichenKommtAn) {
    for (const Chatfall& f : Chatfaelle()) {
        SCOPED_TRACE(f.Text);
        const std::string g = ChatzeileBauen("Anna", f.Text);
        EXPECT_EQ(g.find(' '), std::string::npos);
        for (char c : g) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F);
        // Über die Leitung: Windows-1252 hin und zurück.
        const std::string empfangen = AusCp1252(NachCp1252(g));
        EXPECT_EQ(ChatzeileLesen(empfangen, "Anna", true), "<Anna> " + f.Gezeigt);
    }
}

QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "lobby_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() != nullptr ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return *app;
}

// Die Lobby ohne Socket: Zeilen des Chatfensters mit Kopf (privat, als Gast
// eines Tisches), gepackt wie Lobby::ChatzeileSenden, als Bytes vom Server.
TEST(Irczeilen, LobbyZeigtGepackteChatzeilenMitKopf) {
    App();
    Systemuhr uhr;
    bool ende = false;
    Wartehilfe w(uhr, ende);
    Zufall z(1);
    Lobby bert(w, z, Lobbyeinstellungen{});
    bert.Liste.EigenerNick = "Bert";
    std::vector<std::string> gezeigt;
    bert.ChatEmpfangen = [&](const Lobbychat& c) { gezeigt.push_back(c.Zeile); };
    for (const std::string kopf : {"<Anna> ", "<Anna (Privat)> ", "<Anna bei Carl> ", "<Anna bei Carl (Privat)> "}) {
        for (const Chatfall& f : Chatfaelle()) {
            SCOPED_TRACE(kopf + f.Text);
            gezeigt.clear();
            const std::string stil = "[RTF=0000000255" "10]";
            const std::string gepackt = ChatzeilePacken("Anna", kopf + f.Text + stil, kopf.size());
            bert.EmpfangeneBytes(NachCp1252(":Anna!a@h PRIVMSG Bert :*SP100CHAT*" + gepackt) + "\r\n");
            ASSERT_EQ(gezeigt.size(), 1u);
            EXPECT_EQ(gezeigt[0], kopf + f.Gezeigt + stil);
        }
    }
    // Eine falsche Prüfzahl zeigt nichts.
    gezeigt.clear();
    const int vorher = bert.Verworfen();
    bert.EmpfangeneBytes(":Anna!a@h PRIVMSG Bert :*SP100CHAT*<Anna_(Privat)>__Hallo#PZ#" +
                         std::to_string(Pruefzahl("Anna", "_Hallo")) + "#\r\n");
    EXPECT_TRUE(gezeigt.empty());
    EXPECT_EQ(bert.Verworfen(), vorher + 1);
}

TEST(Irczeilen, ChatzeileMitFalscherPruefzahlOderFremdemNamen) {
    const std::string echt = ChatzeileBauen("Anna", "Hallo");
    const std::string zahl = std::to_string(Pruefzahl("Anna", "Hallo"));
    struct F {
        std::string Gepackt;
        const char* Absender;
        bool Pruefen;
        std::optional<std::string> Gezeigt;
    } const faelle[] = {
        {echt, "Anna", true, "<Anna> Hallo"},
        {echt, "Bert", true, std::nullopt},                                   // fremder Absender
        {"<Anna>_Hallo#PZ#" + std::to_string(std::stoi(zahl) + 1) + "#", "Anna", true, std::nullopt},
        {"<Anna>_Hallo", "Anna", true, std::nullopt},                         // ohne Prüfzahl
        {"<Anna>_Hallo", "Anna", false, "<Anna> Hallo"},                      // lokales Netz
        {"<Anna>_Hallo#PZ#x#", "Anna", true, std::nullopt},
        {"<Anna>_Ha\x01llo\x1b[31m", "Anna", false, "<Anna> Hallo[31m"},      // Steuerzeichen fallen weg
        {"<Anna>_Hallo#PZ#99999999999#", "Anna", true, std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Gepackt);
        EXPECT_EQ(ChatzeileLesen(f.Gepackt, f.Absender, f.Pruefen), f.Gezeigt);
    }
}

TEST(Irczeilen, Pruefzahl) {
    // Verschiedene Namen, Stellen und erste Zeichen geben verschiedene Zahlen.
    EXPECT_NE(Pruefzahl("Anna", "Hallo"), Pruefzahl("Anne", "Hallo"));
    EXPECT_NE(Pruefzahl("AB", "x"), Pruefzahl("BA", "x"));
    EXPECT_NE(Pruefzahl("Anna", "Hallo"), Pruefzahl("Anna", "hallo"));
    EXPECT_EQ(Pruefzahl("Anna", "Hallo"), Pruefzahl("Anna", "Hi"));
}

// Ein QUIT, den der Server für einen anderen schreibt, ist ein Verbindungsabbruch;
// geht das Programm selbst, ist der Grund leer oder sein eigener Text.
TEST(Irczeilen, QuitGrundVerbindungsabbruch) {
    struct F {
        const char* Grund;
        bool Abbruch;
    } const faelle[] = {
        {"", false},                           // "QUIT" ohne Grund, wie das Programm selbst geht
        {"anna", false},                       // dasselbe: der Server nennt statt eines Grundes den Nicknamen
        {"\"Bis morgen\"", false},             // eigener Text, vom Server in Anführungszeichen
        {"Quit: Bis morgen", false},           // eigener Text, vom Server eingeleitet
        {"Client closed connection", true},    // Programm abgestürzt, Leitung weg
        {"Ping timeout: 120 seconds", true},
        {"eins.test zwei.test", true},         // Netztrennung: der Server des Spielers ist weg
        {"Server going down", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Grund);
        EXPECT_EQ(QuitIstVerbindungsabbruch(f.Grund, "Anna"), f.Abbruch);
    }
}

TEST(Irczeilen, NicknamenBeimWeiter) {
    const char* const Nurbuchstaben =
        "Der Nickname darf nur Buchstaben des Alphabets und Ziffern enthalten! Umlaute (ä, ö, ü) und ß sind nicht "
        "erlaubt.";
    struct F {
        const char* Eingabe;
        const char* Name;  // leer: abgelehnt
        const char* Meldung;
        const char* Status;
    } const faelle[] = {
        {"  Anna7  ", "Anna7", "", ""},
        {"A", "", "Der Nickname muss mindestens 2 Zeichen lang sein!", ""},
        {"   x ", "", "Der Nickname muss mindestens 2 Zeichen lang sein!", ""},
        {"SpielerEins", "", "Der Name ist ungültig!", ""},
        {"foyerchen", "", "Der Name ist ungültig!", ""},
        {"WebMasterX", "", "Der Name ist ungültig!", ""},
        {"tisch1", "", "Der Name ist ungültig!", ""},
        {"computer", "", "Der Name ist ungültig!", ""},
        {"An na", "", Nurbuchstaben, "Der Name enthält ungültige Zeichen!"},
        {"Jörg", "", Nurbuchstaben, "Der Name enthält ungültige Zeichen!"},
        {"Müller", "", Nurbuchstaben, "Der Name enthält ungültige Zeichen!"},
        {"Strauß", "", Nurbuchstaben, "Der Name enthält ungültige Zeichen!"},
        {"9Leben", "", "Der Nickname muss mit einem Buchstaben anfangen!", "Das 1. Zeichen muss ein Buchstabe sein!2"},
        {"ABCDEFGHIJK", "ABCDEFGHijk", "", ""},
        {"aBCDEFGHIJKLMNOP", "aBCDEFGHIjkl", "", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Eingabe);
        const Nickpruefung p = NicknamePruefen(f.Eingabe);
        EXPECT_EQ(p.Gueltig, *f.Name != 0);
        EXPECT_EQ(p.Name, f.Name);
        EXPECT_EQ(p.Meldung, f.Meldung);
        EXPECT_EQ(p.Status, f.Status);
    }
}

TEST(Irczeilen, NicknamenBeimTippen) {
    struct F {
        const char* Eingabe;
        std::optional<std::string> Meldung;
    } const faelle[] = {
        {"Anna", std::nullopt},
        {"ADMINx", "Der Name ADMINx ist ungültig!"},
        {"webmaus", "Der Name webmaus ist ungültig!"},
        {"Spieler", "Der Name ist ungültig!"},
        {"An|na", "Der Name ist ungültig!"},
        {"Tischler", "Der Name ist ungültig!"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Eingabe);
        EXPECT_EQ(NicknameBeimTippen(f.Eingabe), f.Meldung);
    }
}

std::vector<std::string> AlleZeilen(IrcEmpfangspuffer& p) {
    std::vector<std::string> v;
    while (auto z = p.Naechste()) v.push_back(*z);
    return v;
}

TEST(Irczeilen, AntwortUeberholtWartendeListenzeilen) {
    IrcEmpfangspuffer p;
    EXPECT_TRUE(p.Anhaengen(":s 353 I = +LdxFoyer :A B\r\n:s 353 I = +LdxFoyer :C\r\n:s 366 I +Ldx"));
    EXPECT_TRUE(p.Anhaengen("Foyer :End\r\n:H!x@y PRIVMSG I :*SP100MITSPOK*IP:1.2.3.4PORT:7001\r\n"
                            ":G!x@y PRIVMSG I :*sp100tischbesetzt*\r\n:A!x@y JOIN :+LdxFoyer\n"));
    EXPECT_EQ(AlleZeilen(p), (std::vector<std::string>{
                                 ":H!x@y PRIVMSG I :*SP100MITSPOK*IP:1.2.3.4PORT:7001",
                                 ":G!x@y PRIVMSG I :*sp100tischbesetzt*",
                                 ":s 353 I = +LdxFoyer :A B",
                                 ":s 353 I = +LdxFoyer :C",
                                 ":s 366 I +LdxFoyer :End",
                                 ":A!x@y JOIN :+LdxFoyer",
                             }));
}

TEST(Irczeilen, ZeileOhneAbschlussWirdBegrenzt) {
    IrcEmpfangspuffer p;
    EXPECT_TRUE(p.Anhaengen("PING :a\r\n"));
    // Eine Zeile ohne Ende, in Stücken weit über die Grenze: verworfen bis zu ihrem Ende.
    const std::string stueck(1000, 'x');
    bool ganz = true;
    for (int i = 0; i < 100; ++i) ganz = p.Anhaengen(stueck) && ganz;
    EXPECT_FALSE(ganz);
    EXPECT_TRUE(p.Anhaengen(stueck + "\r\nPING :b\r\n"));
    EXPECT_EQ(AlleZeilen(p), (std::vector<std::string>{"PING :a", "PING :b"}));
    // Genau an der Grenze geht die Zeile noch durch.
    const std::string grenze(IrcZeilenGrenze, 'y');
    EXPECT_TRUE(p.Anhaengen(grenze.substr(0, 10)));
    EXPECT_TRUE(p.Anhaengen(grenze.substr(10) + "\r\n"));
    EXPECT_EQ(AlleZeilen(p), (std::vector<std::string>{grenze}));
}

TEST(Irczeilen, SendeschlangeNimmtGleicheZeileNurEinmal) {
    IrcSendeschlange s;
    EXPECT_TRUE(s.Einreihen("NAMES +LdxFoyer"));
    EXPECT_FALSE(s.Einreihen("NAMES +LdxFoyer"));
    EXPECT_TRUE(s.Einreihen("NAMES +LdxDsk"));
    EXPECT_FALSE(s.Einreihen("NAMES +LdxFoyer"));
    EXPECT_EQ(s.Naechste(), "NAMES +LdxFoyer");
    EXPECT_TRUE(s.Einreihen("NAMES +LdxFoyer"));  // wartet nicht mehr, darf wieder hinein
    EXPECT_EQ(s.Naechste(), "NAMES +LdxDsk");
    EXPECT_EQ(s.Naechste(), "NAMES +LdxFoyer");
    EXPECT_EQ(s.Naechste(), std::nullopt);
}

TEST(Irczeilen, BefehlBytesOhneEingeschleusteZeilen) {
    EXPECT_EQ(IrcBefehlBytes("PRIVMSG A :x\r\nQUIT"), "PRIVMSG A :xQUIT\r");
    EXPECT_EQ(IrcBefehlBytes("PRIVMSG A :Grüße"), "PRIVMSG A :Gr\xFC\xDF" "e\r");
}

}  // namespace
}  // namespace brix
