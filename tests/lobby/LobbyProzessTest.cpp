// Drei brix-skat-cli-Prozesse in der Lobby eines echten ngircd: sie melden
// sich an und sehen sich im Foyer, einer eröffnet einen Tisch, zwei fragen und
// werden angenommen, eine kurze Serie wird über die Tischverbindung gespielt,
// und alle buchen dieselben Zeilen. Jeder Prozess hat seinen eigenen
// Einstellungsordner (mit dem Serverpasswort der Testlobby).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/Netzprozess.h"
#include "tests/lobby/Ircserver.h"

namespace {

const QString kCli = QStringLiteral(BRIX_CLI);
constexpr int kHoechstens = 180000;

using brix::test::FreierPort;

// Ein brix-skat-cli mit eigenem Einstellungsordner, der das Passwort der Testlobby kennt.
struct Programm : brix::test::Programm {
    explicit Programm(const QStringList& argumente)
        : brix::test::Programm(kCli, argumente, QProcessEnvironment(),
                               std::string("[Settings]\nbrixIRCPasswort=") + brix::test::IrcPasswort + "\n") {}
    // Wartet auf eine ganze Zeile (oder, ganz = false, auf eine Zeile mit diesem Anfang).
    bool ZeileAbwarten(const std::string& zeile, bool ganz = true) {
        for (;;) {
            aus += p.readAllStandardOutput().toStdString();
            if (aus.find(ganz ? zeile + "\n" : "\n" + zeile) != std::string::npos) return true;
            if (p.state() == QProcess::NotRunning) return false;
            if (!p.waitForReadyRead(kHoechstens)) return false;
            aus += p.readAllStandardOutput().toStdString();
        }
    }
};

// Mit und ohne einen Server, der mitten im Spiel stirbt: die Tischverbindung
// spielt weiter, die Lobby meldet, dass sie weg ist.
class LobbyProzess : public ::testing::TestWithParam<bool> {};

TEST_P(LobbyProzess, DreiProgrammeTreffenSichUndSpielenEineSerie) {
    const bool serverStirbt = GetParam();
    static int argc = 1;
    static char name[] = "lobby_tests";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (QCoreApplication::instance() == nullptr) app = std::make_unique<QCoreApplication>(argc, argv);
    brix::test::Ircserver server("lobby.test");
    ASSERT_TRUE(server.Starten());
    const QString ziel = "127.0.0.1:" + QString::number(server.Port());
    const quint16 tischport = FreierPort();
    ASSERT_NE(tischport, 0);

    Programm wirt({"lobby", "--server", ziel, "--nick", "Anna", "--eroeffnen", "--gaeste", "2", "--port",
                   QString::number(tischport), "--seed", "31"});
    ASSERT_TRUE(wirt.ZeileAbwarten("Angemeldet: Anna")) << wirt.Fehler();
    Programm gast1({"lobby", "--server", ziel, "--nick", "Bert", "--mitspielen", "Anna", "--seed", "32"});
    ASSERT_TRUE(gast1.ZeileAbwarten("Liste: Foyer[Anna,Bert]")) << gast1.Fehler();
    Programm gast2({"lobby", "--server", ziel, "--nick", "Cora", "--mitspielen", "Anna", "--seed", "33"});
    // Alle sehen sich im Foyer, dann den Tisch, dann die beiden Gäste daran.
    for (Programm* p : {&wirt, &gast1, &gast2}) {
        EXPECT_TRUE(p->ZeileAbwarten("Liste: Foyer[Anna,Bert,Cora]")) << p->aus << p->Fehler();
        EXPECT_TRUE(p->ZeileAbwarten("Liste: Foyer[] Tisch Anna*(Anna,Bert,Cora)")) << p->aus << p->Fehler();
    }
    EXPECT_TRUE(gast1.ZeileAbwarten("Angenommen von Anna"));
    EXPECT_TRUE(gast2.ZeileAbwarten("Angenommen von Anna"));
    if (serverStirbt) {
        ASSERT_TRUE(wirt.ZeileAbwarten("Spiel 1: ", false)) << wirt.Fehler();
        server.Toeten();
    }
    std::vector<std::string> fehler;
    for (Programm* p : {&wirt, &gast1, &gast2}) {
        EXPECT_EQ(p->Ende(), 0);
        fehler.push_back(p->Fehler());
    }
    // Nach der Serie gehen alle zurück ins Foyer; jede Liste folgt.
    if (!serverStirbt)
        for (Programm* p : {&wirt, &gast1, &gast2}) {
            const std::size_t tisch = p->aus.find("Liste: Foyer[] Tisch Anna*(Anna,Bert,Cora)\n");
            EXPECT_NE(p->aus.find("Liste: Foyer[Anna,Bert,Cora]\n", tisch), std::string::npos) << p->aus;
        }
    const auto b = wirt.Buchungen();
    ASSERT_EQ(b.size(), 24u) << wirt.aus;  // acht Runden am Tisch
    EXPECT_EQ(gast1.Buchungen(), b);
    EXPECT_EQ(gast2.Buchungen(), b);
    for (const auto& f : fehler)
        EXPECT_EQ(f.find("Die Verbindung zum IRC wurde von der Gegenstelle getrennt!") != std::string::npos,
                  serverStirbt)
            << f;
}

INSTANTIATE_TEST_SUITE_P(Lobby, LobbyProzess, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ServerStirbtImSpiel" : "ServerLaeuft"; });

// Ein Gastgeber ohne Fenster wartet an seinem Tisch; der Server stirbt und
// kommt auf demselben Port wieder hoch. Der Gastgeber meldet sich von selbst
// wieder an und seinen Tisch neu, so dass ein Spieler, der erst danach kommt,
// den Tisch in der Liste findet und sich daran setzt.
TEST(LobbyProzessNeustart, GastgeberMeldetSichUndSeinenTischWiederAn) {
    static int argc = 1;
    static char name[] = "lobby_tests";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (QCoreApplication::instance() == nullptr) app = std::make_unique<QCoreApplication>(argc, argv);
    auto server = std::make_unique<brix::test::Ircserver>("lobby.test");
    ASSERT_TRUE(server->Starten());
    const quint16 port = server->Port();
    const QString ziel = "127.0.0.1:" + QString::number(port);
    // Wartet mit laufender Ereignisschleife (höchstens 20 s) für den rohen Client.
    const auto bis = [](const std::function<bool()>& b) {
        QElapsedTimer frist;
        frist.start();
        while (!b() && frist.elapsed() < brix::test::IrcHoechstens) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        return b();
    };

    Programm wirt({"lobby", "--server", ziel, "--nick", "Anna", "--eroeffnen", "--gaeste", "1", "--port",
                   QString::number(FreierPort()), "--seed", "41"});
    ASSERT_TRUE(wirt.ZeileAbwarten("Angemeldet: Anna")) << wirt.Fehler();
    {
        // Jemand im Foyer, damit Anna eröffnet.
        brix::test::RoherIrcClient carl(port, "Carl", bis);
        carl.Senden("JOIN +LdxFoyer");
        ASSERT_TRUE(wirt.ZeileAbwarten("Tisch in der Lobby eröffnet")) << wirt.Fehler();
        server->Toeten();
    }
    server = std::make_unique<brix::test::Ircserver>("lobby.test");
    server->PortSetzen(port);
    ASSERT_TRUE(server->Starten());
    ASSERT_TRUE(wirt.ZeileAbwarten("Wieder angemeldet: Anna")) << wirt.aus << wirt.Fehler();

    Programm gast({"lobby", "--server", ziel, "--nick", "Bert", "--mitspielen", "Anna", "--seed", "42"});
    EXPECT_TRUE(gast.ZeileAbwarten("Liste: Foyer[Bert] Tisch Anna(Anna)")) << gast.aus << gast.Fehler();
    EXPECT_TRUE(gast.ZeileAbwarten("Angenommen von Anna")) << gast.aus << gast.Fehler();
    const std::string f = wirt.Fehler();
    EXPECT_EQ(f.find("<System>"), std::string::npos) << f;
    // Die Trennung einmal gemeldet (nach ihrer Zeile im Protokoll), nicht noch einmal als Systemzeile.
    const std::string x = "Die Verbindung zum IRC wurde von der Gegenstelle getrennt!\n";
    EXPECT_NE(f.find("IRC-Verbindung: " + x + x), std::string::npos) << f;
    EXPECT_EQ(f.find("IRC-Verbindung: " + x + x + x), std::string::npos) << f;
}

}  // namespace
