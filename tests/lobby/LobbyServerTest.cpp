// Die Lobby gegen echte ngircd-Server: Anmelden und sich im Foyer sehen,
// einen Tisch eröffnen, Mitspielanfragen (angenommen, abgelehnt, voll, andere
// Version), ein belegter Nickname, ein Server, der nicht läuft oder stirbt,
// feindlicher Verkehr eines rohen IRC-Clients und zwei verbundene Server.
// Die Lobby-Clients laufen im Testprozess auf echten Sockets.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/lobby/Ircserver.h"
#include "net/Lobby.h"
#include "settings/Einstellungen.h"

namespace brix {
namespace {

using test::Ircserver;
using test::IrcHoechstens;

// Returns the one QCoreApplication of the process. It reuses an instance that already exists and
// otherwise creates one on the first call only. argc and argv are static because QCoreApplication
// keeps references to them for as long as it lives. Every helper below calls this first, so the
// tests work in any order.
QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "lobby_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() != nullptr ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return *app;
}

// One clock and one end flag, shared by every Wartehilfe in this file: the one in Bis and the one
// in each Spieler.
Systemuhr gUhr;
bool gEnde = false;

// Wartet mit laufender Ereignisschleife, bis die Bedingung gilt (höchstens IrcHoechstens).
bool Bis(const std::function<bool()>& bedingung) {
    // The application must exist before the QTimer below is created and before the event loop is
    // run.
    App();
    // The timer sets vorbei after IrcHoechstens ms, and WartenBis keeps the events flowing until
    // the condition holds or that flag is set. The result re-evaluates the condition, so a timeout
    // returns false while a late success still counts.
    Wartehilfe w(gUhr, gEnde);
    bool vorbei = false;
    QTimer t;
    t.setSingleShot(true);
    QObject::connect(&t, &QTimer::timeout, [&] { vorbei = true; });
    t.start(IrcHoechstens);
    w.WartenBis([&] { return bedingung() || vorbei; });
    return bedingung();
}

// Ein Spieler in der Lobby.
struct Spieler {
    // Each Spieler uses seed 7. l is a unique_ptr so that a test can swap in a Lobby built with
    // other settings. zeilen, chats and getrennt record what the callbacks report; getrennt stays
    // empty until Getrennt fires.
    Wartehilfe w{gUhr, gEnde};
    Zufall z{7};
    std::unique_ptr<Lobby> l;
    std::vector<std::string> zeilen;
    std::vector<Lobbychat> chats;
    std::string getrennt;

    // Builds a Lobby for the local server with the test password and the given administrators. The
    // callbacks capture this, so they write into this object's vectors.
    explicit Spieler(quint16 port, std::vector<std::string> admins = {}) {
        App();
        Lobbyeinstellungen e;
        e.Server = "127.0.0.1";
        e.Port = port;
        e.Passwort = test::IrcPasswort;
        e.Administratoren = std::move(admins);
        l = std::make_unique<Lobby>(w, z, e);
        l->Sendeabstand = 20;  // die Warteschlange schneller leeren; die Reihenfolge bleibt
        l->Systemzeile = [this](const std::string& s) { zeilen.push_back(s); };
        l->ChatEmpfangen = [this](const Lobbychat& c) { chats.push_back(c); };
        l->Getrennt = [this](const std::string& s) { getrennt = s; };
    }
    // A failed login is recorded with the nick and the Lobby's error text. Callers can wrap the
    // result in ASSERT_TRUE and still see why it failed.
    bool Anmelden(const std::string& nick) {
        std::string fehler;
        const bool ok = l->IrcAnmelden(nick, fehler);
        if (!ok) ADD_FAILURE() << nick << ": " << fehler;
        return ok;
    }
    // Exact match against a whole recorded system line, not a substring.
    bool HatZeile(const std::string& z) const { return std::find(zeilen.begin(), zeilen.end(), z) != zeilen.end(); }
};

// Ein roher IRC-Client, der schickt, was er will.
struct Roh : test::RoherIrcClient {
    // The comma expression runs App() before the base class is constructed, so the raw client's
    // socket already has an application. Bis is passed in as the client's way of waiting.
    explicit Roh(quint16 port, const std::string& nick) : RoherIrcClient(port, (App(), nick), Bis) {}
};

// Fixture with a fresh server for each test. The operator Chef is registered before Starten,
// because FeindlicherVerkehr later sends OPER Chef oberchef to this server.
class LobbyServer : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        server.OperatorHinzufuegen("Chef", "oberchef");
        ASSERT_TRUE(server.Starten());
    }
    Ircserver server{"lobby.test"};
};

// Wartet, bis die Liste so aussieht.
bool ListeWird(const Spieler& s, const std::string& erwartet) {
    // Compares the whole rendered list exactly. On timeout it reports what the player saw instead.
    // Most callers ignore the result, so a mismatch is a non-fatal failure and the test goes on.
    const bool ok = Bis([&] { return s.l->Liste.AlsZeile() == erwartet; });
    if (!ok) ADD_FAILURE() << s.l->Nick() << " sieht " << s.l->Liste.AlsZeile() << " statt " << erwartet;
    return ok;
}

TEST_F(LobbyServer, AnmeldenUndImFoyerSehen) {
    // Each player has its own Lobby and socket on the same server.
    Spieler a(server.Port()), b(server.Port());
    ASSERT_TRUE(a.Anmelden("Anna"));
    ASSERT_TRUE(b.Anmelden("Bert"));
    ListeWird(a, "Foyer[Anna,Bert]");
    ListeWird(b, "Foyer[Anna,Bert]");
    EXPECT_TRUE(Bis([&] { return a.HatZeile("Bert hat das Foyer betreten!"); }));
    EXPECT_EQ(a.l->Liste.SpielerZaehlen(), 2);
    // Chat mit Prüfzahl kommt an, privat und im Foyer.
    a.l->PrivatNachricht("+LdxFoyer", "Hallo zusammen");
    a.l->PrivatNachricht("Bert", "Nur für Dich");
    // Both messages must arrive, and in the order they were sent: the foyer message first, then
    // the private one.
    ASSERT_TRUE(Bis([&] { return b.chats.size() == 2; }));
    EXPECT_EQ(b.chats[0].Zeile, "<Anna> Hallo zusammen");
    EXPECT_EQ(b.chats[0].An, "+LdxFoyer");
    EXPECT_EQ(b.chats[1].Zeile, "<Anna> Nur für Dich");
    // Abmelden: die anderen sehen das Ende.
    b.l->LobbyAbmelden();
    EXPECT_TRUE(Bis([&] { return a.HatZeile("Bert hat Brix-Skat beendet!"); }));
    ListeWird(a, "Foyer[Anna]");
    // Reißt Carls Leitung ab (das Programm stürzt ab), ist es kein Ende von Brix-Skat.
    Roh carl(server.Port(), "Carl");
    carl.Senden("JOIN +LdxFoyer");
    ListeWird(a, "Foyer[Anna,Carl]");
    // abort drops the socket at once without sending anything.
    carl.s.abort();
    EXPECT_TRUE(Bis([&] { return a.HatZeile("Die Verbindung zu Carl ist abgebrochen!"); }));
    EXPECT_FALSE(a.HatZeile("Carl hat Brix-Skat beendet!"));
    ListeWird(a, "Foyer[Anna]");
}

TEST_F(LobbyServer, AnmeldefehlerKlarUndOhneHaengen) {
    Spieler a(server.Port());
    // Anna is logged in first so that the first case's "anna" clashes with an existing nickname.
    // The expected text shows that the clash is detected despite the different case.
    ASSERT_TRUE(a.Anmelden("Anna"));
    struct Fall {
        quint16 Port;
        const char* Nick;
        const char* Passwort;
        const char* Meldung;  // ganz, auf Deutsch, ohne Fehlertexte des Systems
    } const faelle[] = {
        {server.Port(), "anna", test::IrcPasswort,
         "Dein Nickname wird momentan noch auf dem Server verwendet.\nBitte wähle einen anderen Namen oder versuche "
         "es in 2 Minuten noch einmal.\nNach einem Verbindungsabbruch beim Provider dauert es in der Regel 2 "
         "Minuten, bis der Skat-Server die Trennung bemerkt und den Namen wieder freigibt."},
        {test::FreierIrcPort(), "Bert", test::IrcPasswort,
         "Der IRC-Server konnte nicht erreicht werden!\n0: Der Server hat die Verbindung abgelehnt."},
        {server.Port(), "Bert", "x00000xx",
         "Fehler bei der Anmeldung!\nDie Verbindung zum IRC wurde von der Gegenstelle getrennt!"},
        {server.Port(), "Foyerheld", test::IrcPasswort, "Der Name ist ungültig!"},
        {server.Port(), "AdminBert", test::IrcPasswort, "Der Name AdminBert ist ungültig!"},
    };
    // For each case a fresh Spieler is built on the case's port. Its Lobby is then replaced with
    // one using the case's password, because the constructor always sets the test password. The
    // second case uses a free port where nothing listens, so the connection is refused.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Nick);
        Spieler b(f.Port);
        Lobbyeinstellungen e = b.l->Einstellungen();
        e.Passwort = f.Passwort;
        b.l = std::make_unique<Lobby>(b.w, b.z, e);
        std::string fehler;
        EXPECT_FALSE(b.l->IrcAnmelden(f.Nick, fehler));
        // The whole message must match, so any added system error text fails the test.
        EXPECT_EQ(fehler, f.Meldung);
        EXPECT_FALSE(b.l->Angemeldet());
    }
}

TEST_F(LobbyServer, PasswortNieImProtokoll) {
    std::string protokoll;
    Wartehilfe w(gUhr, gEnde);
    Zufall z(3);
    Lobbyeinstellungen e;
    e.Server = "127.0.0.1";
    e.Port = server.Port();
    e.Passwort = test::IrcPasswort;
    // The fourth argument receives every protocol line; both lobbies append to the same string.
    Lobby l(w, z, e, [&](const std::string& s) { protokoll += s + "\n"; });
    std::string fehler;
    ASSERT_TRUE(l.IrcAnmelden("Anna", fehler)) << fehler;
    e.Passwort = "z99999zz";  // falsches Passwort: auch der Fehlschlag nennt es nicht
    Lobby f(w, z, e, [&](const std::string& s) { protokoll += s + "\n"; });
    EXPECT_FALSE(f.IrcAnmelden("Bert", fehler));
    // Checks that something was logged at all; otherwise the two absence checks below would pass
    // on an empty log.
    EXPECT_FALSE(protokoll.empty());
    EXPECT_EQ(protokoll.find(test::IrcPasswort), std::string::npos);
    EXPECT_EQ(protokoll.find("z99999zz"), std::string::npos);
    EXPECT_EQ(fehler.find("z99999zz"), std::string::npos);
}

// Gastgeber Anna, Gast Bert, Zuschauer Cora im Foyer.
struct Mitspielfall {
    // One request scenario, consumed by the Anfrage test: the host's decision, the guests already
    // seated, the guest's version, and the expected result and message.
    const char* Name;
    bool Annehmen;
    int Gaeste;           // schon angemeldete Gäste beim Gastgeber
    const char* Version;  // die des Gastes; leer: dieselbe
    bool Angenommen;
    const char* Meldung;
};

class Mitspielen : public LobbyServer, public ::testing::WithParamInterface<Mitspielfall> {};

TEST_P(Mitspielen, Anfrage) {
    const auto& f = GetParam();
    Spieler a(server.Port()), b(server.Port()), c(server.Port());
    ASSERT_TRUE(a.Anmelden("Anna"));
    ASSERT_TRUE(b.Anmelden("Bert"));
    ASSERT_TRUE(c.Anmelden("Cora"));
    std::string meldung;
    ASSERT_TRUE(a.l->LobbyTischEroeffnen(meldung));
    // This port is handed to an accepted guest and checked as r.Port.
    a.l->Datenport = 7123;
    // The host asks this callback how many guests are seated; the Voll case returns 2 and is
    // turned away.
    a.l->AngemeldeteGaeste = [&] { return f.Gaeste; };
    std::vector<std::string> gefragt;
    a.l->Mitspielwunsch = [&](const std::string& n) {
        gefragt.push_back(n);
        // The decision is posted with a zero timer, so it runs from the event loop after the
        // Mitspielwunsch callback has returned. n is captured by value because the reference
        // parameter may not outlive the callback. "Heute nicht" is the refusal text that Bert
        // later receives as a chat line.
        QTimer::singleShot(0, a.l.get(), [&, n] { a.l->MitspielwunschEntscheiden(n, f.Annehmen, "Heute nicht"); });
    };
    // An empty Version string (first char zero) keeps the default version.
    if (*f.Version) b.l->Programmversion = f.Version;
    for (Spieler* s : {&a, &b, &c}) ListeWird(*s, "Foyer[Bert,Cora] Tisch Anna(Anna)");

    // The call returns the finished answer. The host's posted decision runs in this same thread,
    // so TischAnfragen must process events while it waits.
    const Mitspielantwort r = b.l->TischAnfragen("Anna");
    EXPECT_EQ(r.Angenommen, f.Angenommen);
    EXPECT_EQ(r.Meldung, f.Meldung);
    // Gefragt wird der Gastgeber nur, wenn Version und Platz passen.
    EXPECT_EQ(gefragt.size(), (!*f.Version && f.Gaeste < 2) ? 1u : 0u);
    if (f.Angenommen) {
        EXPECT_EQ(r.Adresse, "127.0.0.1");
        EXPECT_EQ(r.Port, 7123);
        for (Spieler* s : {&a, &b, &c}) ListeWird(*s, "Foyer[Cora] Tisch Anna(Anna,Bert)");
        // Während Bert am Tisch sitzt (und das Foyer nicht hört), eröffnet Cora einen Tisch.
        ASSERT_TRUE(c.l->LobbyTischEroeffnen(meldung));
        for (Spieler* s : {&a, &c}) ListeWird(*s, "Foyer[] Tisch Anna(Anna,Bert) Tisch Cora(Cora)");
        // Zurück ins Foyer: alle Listen folgen, und Bert sieht auch Coras Tisch.
        b.l->LobbyZurueckInsFoyer();
        // Anna's table is back to Anna alone, and Bert, now in the foyer, also learns of Cora's
        // table opened while he was away.
        for (Spieler* s : {&a, &b, &c}) ListeWird(*s, "Foyer[Bert] Tisch Anna(Anna) Tisch Cora(Cora)");
    } else {
        for (Spieler* s : {&a, &b, &c}) ListeWird(*s, "Foyer[Bert,Cora] Tisch Anna(Anna)");
        // Only a host that was asked and refused sends the refusal text as a chat.
        if (!f.Annehmen && f.Gaeste < 2 && !*f.Version) {
            ASSERT_TRUE(Bis([&] { return !b.chats.empty(); }));
            EXPECT_EQ(b.chats.back().Zeile, "<Anna> Heute nicht");
        }
    }
}

// Each scenario's Name becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Lobby, Mitspielen,
    ::testing::Values(
        Mitspielfall{"Angenommen", true, 0, "", true, ""},
        Mitspielfall{"Abgelehnt", false, 0, "", false, "Anna möchte nicht mit Dir spielen!"},
        Mitspielfall{"Voll", true, 2, "", false, "Der Tisch von Anna ist leider besetzt!"},
        Mitspielfall{"AndereVersion", true, 0, "0.0-alt", false,
                     "Anna kann nicht mit Dir spielen, da er eine andere Version verwendet! Stell bitte sicher, "
                     "dass Du die aktuelle Version von Brix-Skat geladen hast. (Menü Spiel/Online-Update)"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LobbyServer, AnfrageAnNiemandenUndOhneAntwort) {
    Spieler a(server.Port()), b(server.Port());
    ASSERT_TRUE(a.Anmelden("Anna"));
    ASSERT_TRUE(b.Anmelden("Bert"));
    // Wer nicht angemeldet ist: der Server sagt 401.
    Mitspielantwort r = b.l->TischAnfragen("Niemand");
    EXPECT_FALSE(r.Angenommen);
    EXPECT_EQ(r.Meldung, "Niemand ist nicht mehr angemeldet!");
    // Wer im Foyer sitzt, hat keinen Tisch.
    r = b.l->TischAnfragen("Anna");
    EXPECT_EQ(r.Meldung, "Der Tisch von Anna ist leider besetzt!");
    // Ein Gastgeber, der nicht entscheidet: die Frist läuft ab.
    std::string m;
    ASSERT_TRUE(a.l->LobbyTischEroeffnen(m));
    a.l->Mitspielwunsch = [](const std::string&) {};
    // A short deadline so that the unanswered request ends quickly.
    b.l->AnfrageFrist = 300;
    r = b.l->TischAnfragen("Anna");
    EXPECT_EQ(r.Meldung, "Anna hat auf Deinen Mitspielwunsch nicht reagiert!");
    // The timeout is also shown as a system line, with the same text as the returned message.
    EXPECT_TRUE(b.HatZeile("Anna hat auf Deinen Mitspielwunsch nicht reagiert!"));
}

TEST_F(LobbyServer, ServerStirbtWaehrendDerLobby) {
    Spieler a(server.Port());
    ASSERT_TRUE(a.Anmelden("Anna"));
    server.Toeten();
    // Waits until the Getrennt callback has stored the server's disconnect text.
    ASSERT_TRUE(Bis([&] { return !a.getrennt.empty(); }));
    EXPECT_EQ(a.getrennt, "Die Verbindung zum IRC wurde von der Gegenstelle getrennt!");
    // Einmal gemeldet: wer Getrennt hört, bekommt sie nicht noch als Systemzeile.
    EXPECT_FALSE(a.HatZeile(a.getrennt));
    EXPECT_FALSE(a.l->Angemeldet());
    // Senden ohne Verbindung stürzt nicht ab und meldet es.
    a.l->PrivatNachricht("+LdxFoyer", "Hallo?");
    // Sending without a connection reports this line instead of failing silently.
    EXPECT_TRUE(a.HatZeile("Die Verbindung zum Lobby-Server wurde unterbrochen!"));
}

TEST_F(LobbyServer, FeindlicherVerkehr) {
    // Anna lists Chef and Boss as administrators. Only Anna records forced ends and tournament
    // commands.
    Spieler a(server.Port(), {"Chef", "Boss"}), b(server.Port()), c(server.Port());
    int zwangsende = 0;
    std::vector<std::string> turnier;
    a.l->ZwangsBeenden = [&](const std::string&) { ++zwangsende; };
    a.l->Turnierbefehl = [&](const std::string& t) { turnier.push_back(t); };
    ASSERT_TRUE(a.Anmelden("Anna"));
    ASSERT_TRUE(b.Anmelden("Bert"));
    ASSERT_TRUE(c.Anmelden("Cora"));
    std::string m;
    ASSERT_TRUE(c.l->LobbyTischEroeffnen(m));
    c.l->Mitspielwunsch = [](const std::string&) {};  // Cora entscheidet nicht
    Roh boss(server.Port(), "Boss");  // als Administrator gelistet, aber kein IRC-Operator
    Roh x(server.Port(), "Xaver");
    x.Senden("JOIN +LdxFoyer");
    // Cora is not checked here because she sits at her own table.
    for (Spieler* s : {&a, &b}) ListeWird(*s, "Foyer[Anna,Bert,Xaver] Tisch Cora(Cora)");

    // Each line is a forged or malformed lobby message from Xaver. None of them may change a list,
    // start a chat under someone else's name, or trigger an administrator command.
    const std::vector<std::string> unsinn = {
        "PRIVMSG +LdxFoyer :*FOYERBETRETEN*Cora",                        // fremder Name
        "PRIVMSG +LdxDsk :*NEUERTISCH*Bert",                             // Tisch für einen anderen
        "PRIVMSG +LdxFoyer :*NEUERTISCH*",                               // ohne Parameter
        "PRIVMSG +LdxFoyer :*GEHEANTISCH*a,b,#c",                        // kein Nickname
        "PRIVMSG +LdxFoyer :*TISCHEBETRETEN*",                           //
        "PRIVMSG Anna :*SP100MITSPOK*IP:127.0.0.1PORT:7001",             // niemand hat gefragt
        "PRIVMSG +LdxFoyer :*SP100MITSPOK*IP:127.0.0.1PORT:7001",        // Antwort an einen Kanal
        "PRIVMSG Anna :*SP100OUT*",                                      // kein Administrator
        "PRIVMSG Anna :*SP100TRESET*",                                   //
        "PRIVMSG Anna :*SP100CHAT*<Xaver>_Hallo#PZ#1#",                  // falsche Prüfzahl
        "PRIVMSG Anna :*SP100CHAT*<Bert>_Ich_bin_Bert#PZ#" +
            std::to_string(Pruefzahl("Bert", "Ich bin Bert")) + "#",     // fremder Name im Chat
        "PRIVMSG Anna :*SP100CHAT*",                                     //
        "PRIVMSG Anna :*SP100MITSPIELENVV",                              // Anfrage an jemanden ohne Tisch
        // Lange Zeilen (bis an die Grenze, die der Server selbst zieht) und Steuerzeichen.
        "PRIVMSG +LdxFoyer :" + std::string(480, '*'),
        "PRIVMSG Anna :*SP100CHAT*<Xaver>_\x01\x02\x1b[2J" + std::string(450, '_'),
        "PRIVMSG Bert :" + std::string("*SP100MITSPOK*IP:") + std::string(400, '9') + "PORT:99999999999999",
        "PRIVMSG +LdxFoyer :*SP100MITSPIELENVV" + std::string(450, '*'),
    };
    for (const auto& z : unsinn) x.Senden(z);
    // Boss is listed as an administrator but has no operator status, so both commands must be
    // ignored; zwangsende stays 0 and turnier stays empty.
    boss.Senden("PRIVMSG Anna :*SP100OUT*");
    boss.Senden("PRIVMSG Anna :*SP100TCLEAR*");

    // Bert fragt Cora; Xaver antwortet an ihrer Stelle mit einer Zusage und
    // Unsinn: nichts davon gilt, die Frist läuft ab.
    b.l->AnfrageFrist = 1500;
    // After 100 ms the forged answers reach Bert while TischAnfragen is still waiting for Cora.
    QTimer::singleShot(100, [&] {
        x.Senden("PRIVMSG Bert :*SP100MITSPOK*IP:127.0.0.1PORT:7001");
        x.Senden("PRIVMSG Bert :*SP100TISCHBESETZT*");
    });
    const Mitspielantwort r = b.l->TischAnfragen("Cora");
    EXPECT_FALSE(r.Angenommen);
    EXPECT_EQ(r.Meldung, "Cora hat auf Deinen Mitspielwunsch nicht reagiert!");

    // Eine letzte echte Zeile: danach ist alles Vorherige verarbeitet.
    x.Senden("PRIVMSG Anna :*SP100CHAT*" + ChatzeileBauen("Xaver", "Ende"));
    // Waits for Xaver's real chat line. Because Xaver's lines arrive in order, everything he sent
    // before it has been handled by now.
    ASSERT_TRUE(Bis([&] {
        return !a.chats.empty() && a.chats.back().Zeile == "<Xaver> Ende";
    }));
    for (Spieler* s : {&a, &b}) ListeWird(*s, "Foyer[Anna,Bert,Xaver] Tisch Cora(Cora)");
    EXPECT_EQ(zwangsende, 0);
    EXPECT_TRUE(turnier.empty());
    ASSERT_GE(a.chats.size(), 1u);
    // Keine Zeile unter fremdem Namen: nur Xavers eigene und Coras Tischansage.
    for (const auto& c : a.chats) EXPECT_EQ(c.Zeile.rfind("<" + c.Von + "> ", 0), 0u) << c.Zeile;
    for (const auto& c : a.chats) EXPECT_NE(c.Von, "Bert");
    for (const auto& c : a.chats)
        for (char ch : c.Zeile) EXPECT_GE(static_cast<unsigned char>(ch), 0x20u) << c.Zeile;
    // Verworfen counts discarded messages; more than five of the batch above must have been
    // rejected.
    EXPECT_GT(a.l->Verworfen(), 5);

    // Ein gelisteter Administrator, den der Server als Operator ausweist, gilt.
    Roh chef(server.Port(), "Chef");
    chef.Senden("OPER Chef oberchef");
    // Waits for numeric 381, the IRC reply that confirms operator status. The result is not
    // asserted.
    Bis([&] { return chef.empfangen.find(" 381 ") != std::string::npos; });
    chef.Senden("PRIVMSG Anna :*SP100TRESET*");
    chef.Senden("PRIVMSG Anna :*SP100OUT*");
    EXPECT_TRUE(Bis([&] { return zwangsende == 1; }));
    // TRESET reaches the tournament callback as its raw text. OUT from a confirmed operator ends
    // Anna's program exactly once.
    EXPECT_EQ(turnier, std::vector<std::string>{"*SP100TRESET*"});
}

// A pure unit test with no server. Without FunSkat the configured channels are used and a table
// channel is the prefix plus the nick. FunSkat uses the +SKFun channels instead. Tournament
// channels pad the number to two digits: 7 becomes "+SK07~".
TEST(Lobbykanaele, RegelwerkeUndTurniere) {
    const Lobbykanaele eingestellt{"#ClubFoyer", "#ClubDsk", "#Club"};
    struct F {
        Lobbykanaele Kanaele;
        const char* Foyer;
        const char* Tischliste;
        const char* TischVonAnna;
    } const faelle[] = {
        {KanaeleFuer(false, eingestellt), "#ClubFoyer", "#ClubDsk", "#ClubAnna"},
        {KanaeleFuer(true, eingestellt), "+SKFunFoyer", "+SKFunDsk", "+SKFunAnna"},
        {TurnierKanaele(7), "+SK07~F", "+SK07~Dsk", "+SK07~TAnna"},
        {TurnierKanaele(42), "+SK42~F", "+SK42~Dsk", "+SK42~TAnna"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(f.Kanaele.Foyer, f.Foyer);
        EXPECT_EQ(f.Kanaele.Tischliste, f.Tischliste);
        EXPECT_EQ(f.Kanaele.Tischkanal("Anna"), f.TischVonAnna);
    }
    // Splits on commas and semicolons, trims spaces and drops empty entries: " Anna, Bert;;Cora "
    // gives three names, and an empty text gives none.
    EXPECT_EQ(AdministratorenLesen(" Anna, Bert;;Cora "), (std::vector<std::string>{"Anna", "Bert", "Cora"}));
    EXPECT_TRUE(AdministratorenLesen("").empty());
}

TEST_F(LobbyServer, KeepAliveImFoyerUndAmTisch) {
    // Rudi joins the foyer and the table list before Anna logs in, so he receives her keep-alive
    // messages.
    Roh r(server.Port(), "Rudi");
    r.Senden("JOIN +LdxFoyer");
    r.Senden("JOIN +LdxDsk");
    Spieler a(server.Port());
    // Set before login, so the first keep-alive comes 300 units after Anna is logged in.
    a.l->KeepAliveAbstand = 300;
    ASSERT_TRUE(a.Anmelden("Anna"));
    // The leading space and trailing CRLF make this match a whole PRIVMSG line. After a table is
    // opened, the message goes to the table list instead.
    EXPECT_TRUE(Bis([&] { return r.empfangen.find(" PRIVMSG +LdxFoyer :hi\r\n") != std::string::npos; }));
    std::string m;
    ASSERT_TRUE(a.l->LobbyTischEroeffnen(m));
    EXPECT_TRUE(Bis([&] { return r.empfangen.find(" PRIVMSG +LdxDsk :hallo\r\n") != std::string::npos; }));
}

// Die mitgelieferte Konfiguration mit den Vorgaben der Einstellungen
// (Passwort, Kanäle): wer einen Tisch eröffnet, ist im Foyer zu sehen.
TEST(MitgelieferteKonfiguration, EroeffneterTischErscheintImFoyer) {
    App();
    Ircserver server("lobby.brix-skat.local");
    // Starts ngircd with the configuration shipped in the source tree.
    ASSERT_TRUE(server.StartenMitVorlage(BRIX_QUELLE "/lobby/ngircd.conf"));
    // Default settings supply the password and channel names the shipped configuration expects.
    const Einstellungen v;
    // Replaces a player's Lobby with one built from those defaults.
    auto spieler = [&](Spieler& s) {
        Lobbyeinstellungen e;
        e.Server = "127.0.0.1";
        e.Port = server.Port();
        e.Passwort = v.IRCPasswort;
        e.Kanaele = {v.IRCFoyer, v.IRCTischliste, v.IRCTischPraefix};
        s.l = std::make_unique<Lobby>(s.w, s.z, e);
    };
    for (const bool fun : {false, true}) {
        SCOPED_TRACE(fun ? RegelnFun : RegelnIsko);
        Spieler a(server.Port()), b(server.Port());
        spieler(a);
        spieler(b);
        // With FunSkat set the Lobby switches to the +SKFun channels even though the configured
        // ones are unchanged.
        if (fun) {
            Lobbyeinstellungen e = a.l->Einstellungen();
            e.FunSkat = true;
            a.l = std::make_unique<Lobby>(a.w, a.z, e);
            b.l = std::make_unique<Lobby>(b.w, b.z, e);
            EXPECT_EQ(a.l->Einstellungen().Kanaele.Foyer, "+SKFunFoyer");
        }
        // Each round uses its own names, so the second round does not depend on the server having
        // released the first round's nicknames.
        const std::string wirt = fun ? "Fritz" : "Anna", gast = fun ? "Gerd" : "Bert";
        ASSERT_TRUE(a.Anmelden(wirt));
        ASSERT_TRUE(b.Anmelden(gast));
        std::string m;
        ASSERT_TRUE(a.l->LobbyTischEroeffnen(m));
        ListeWird(b, "Foyer[" + gast + "] Tisch " + wirt + "(" + wirt + ")");
    }
}

TEST(ZweiServer, SpielerSehenSichUndSetzenSichAnEinenTisch) {
    App();
    Ircserver eins("eins.test"), zwei("zwei.test");
    const quint16 p1 = test::FreierIrcPort();
    // The two servers need distinct ports, so a second free port is drawn until it differs.
    quint16 p2 = test::FreierIrcPort();
    while (p2 == p1) p2 = test::FreierIrcPort();
    eins.PortSetzen(p1);
    zwei.PortSetzen(p2);
    // Each server lists the other as its neighbour. zwei starts first, and Verbunden confirms the
    // link before any player logs in.
    eins.NachbarHinzufuegen({"zwei.test", p2, true});
    zwei.NachbarHinzufuegen({"eins.test", p1, false});
    ASSERT_TRUE(zwei.Starten());
    ASSERT_TRUE(eins.Starten());
    ASSERT_TRUE(eins.Verbunden("zwei.test"));

    // Anna is on the first server, Bert and Cora on the second, so every list change must cross
    // the link.
    Spieler a(p1), b(p2), c(p2);
    ASSERT_TRUE(a.Anmelden("Anna"));
    ASSERT_TRUE(b.Anmelden("Bert"));
    ASSERT_TRUE(c.Anmelden("Cora"));
    for (Spieler* s : {&a, &b, &c}) ListeWird(*s, "Foyer[Anna,Bert,Cora]");
    std::string m;
    ASSERT_TRUE(a.l->LobbyTischEroeffnen(m));
    a.l->Datenport = 7200;
    for (Spieler* s : {&a, &b, &c}) ListeWird(*s, "Foyer[Bert,Cora] Tisch Anna(Anna)");
    Mitspielantwort r = b.l->TischAnfragen("Anna");
    EXPECT_TRUE(r.Angenommen) << r.Meldung;
    EXPECT_EQ(r.Port, 7200);
    r = c.l->TischAnfragen("Anna");
    EXPECT_TRUE(r.Angenommen) << r.Meldung;
    // The star appears once the table holds all three players.
    for (Spieler* s : {&a, &b, &c}) ListeWird(*s, "Foyer[] Tisch Anna*(Anna,Bert,Cora)");
    EXPECT_EQ(b.l->Liste.SpielerZaehlen(), 3);

    // Annas Server stürzt ab: Bert und Cora lesen, dass die Verbindung zu ihr
    // abgebrochen ist, nicht, dass sie Brix-Skat beendet hat.
    eins.Toeten();
    // Bert and Cora are on the surviving server and learn of the loss only through the broken
    // link.
    for (Spieler* s : {&b, &c}) {
        EXPECT_TRUE(Bis([&] { return s->HatZeile("Die Verbindung zu Anna ist abgebrochen!"); })) << s->l->Nick();
        EXPECT_FALSE(s->HatZeile("Anna hat Brix-Skat beendet!"));
    }
}

}  // namespace
}  // namespace brix
