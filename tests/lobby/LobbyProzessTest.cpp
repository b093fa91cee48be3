// Drei brix-skat-cli-Prozesse in der Lobby eines echten ngircd: sie melden
// sich an und sehen sich im Foyer, einer eröffnet einen Tisch, zwei fragen und
// werden angenommen, eine kurze Serie wird über die Tischverbindung gespielt,
// und alle buchen dieselben Zeilen. Jeder Prozess hat seinen eigenen
// Einstellungsordner (mit dem Serverpasswort der Testlobby).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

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

}  // namespace
