// Im Internet spielen, wie der Spieler es tut, gegen einen echten IRC-Server:
// im Dialog anmelden, in der Liste "&Neuer Tisch", ein Mitspieler (ein eigener
// Prozess) fragt in der Lobby, "&Ja" im Dialog "Neuer Mitspieler", und er
// sitzt über die Tischverbindung am Tisch. Wer nicht in der Lobby angenommen
// wurde, kommt über die Tischverbindung nicht an den Tisch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>
#include <string>

#include "core/Tisch.h"
#include "kontext/Warten.h"
#include "kontext/Zufall.h"
#include "net/Lobby.h"
#include "net/Tischnachrichten.h"
#include "net/Tischverbindung.h"
#include "settings/Einstellungen.h"
#include "ui/Internetanmeldung.h"
#include "ui/Internetfoyer.h"
#include "ui/Netzdialoge.h"
#include "ui/Spielerliste.h"
#include "tests/Netzprozess.h"
#include "tests/lobby/Ircserver.h"

namespace brix {
namespace {

const QString kCli = QStringLiteral(BRIX_CLI);

template <class T>
T* Sichtbar() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<T*>(w); d != nullptr && d->isVisible()) return d;
    return nullptr;
}

TEST(Internetfoyer, AnmeldenTischEroeffnenUndEinenGastAnnehmen) {
    test::Ircserver server("irc.brix.test");
    ASSERT_TRUE(server.Starten());

    auto tp = std::make_unique<Tisch>();
    Tisch& t = *tp;
    t.Spieler[1].Name = "Spieler1";
    Systemuhr uhr;
    Wartehilfe warten(uhr, t.Programmende, true);
    Zufall zufall(11);
    Tischverbindung netz(t, warten, zufall, nullptr);
    Einstellungen e = Einstellungen::Vorgaben();
    e.IRCServer = "127.0.0.1";
    e.IRCPort = server.Port();
    e.IRCPasswort = test::IrcPasswort;
    e.ServerPort = test::FreierPort();
    QWidget fenster;
    fenster.resize(900, 650);
    fenster.show();
    Internetfoyer foyer(t, netz, warten, zufall, e, nullptr, &fenster, nullptr);
    foyer.AmTisch = [&](bool eroeffnen, bool, const QString&) {
        std::string fehler;
        if (!eroeffnen || !netz.Eroeffnen(static_cast<std::uint16_t>(e.ServerPort), fehler)) return false;
        return netz.AufGaesteWarten(1);
    };

    // Der Anmeldedialog: Namen tippen, "&Weiter".
    QTimer bediener;
    int schritt = 0;
    std::unique_ptr<test::Programm> gast;
    QObject::connect(&bediener, &QTimer::timeout, [&] {
        if (schritt == 0) {
            auto* d = qobject_cast<InternetAnmeldedialog*>(QApplication::activeModalWidget());
            if (d == nullptr) return;
            d->txtNick->clear();
            QTest::keyClicks(d->txtNick, QStringLiteral("Anna"));
            ++schritt;
            d->cmdWeiter->click();
        } else if (schritt == 1 && foyer.Liste() != nullptr && foyer.LobbyVerbindung()->Liste.ImFoyer("Bert")) {
            // Bert ist im Foyer: Anna eröffnet den Tisch.
            ++schritt;
            foyer.Liste()->cmdNeuerTisch->click();
        } else if (schritt == 2) {
            if (auto* d = Sichtbar<NeuerMitspielerDialog>()) {
                ++schritt;
                d->cmdJa->click();
            }
        }
    });
    bediener.start(20);
    ASSERT_TRUE(foyer.Anmelden(&fenster));
    EXPECT_EQ(t.Spieler[1].Name, "Anna");
    ASSERT_NE(foyer.Liste(), nullptr);
    EXPECT_TRUE(foyer.Liste()->isVisible());

    gast = std::make_unique<test::Programm>(
        kCli,
        QStringList{"lobby", "--server", "127.0.0.1:" + QString::number(server.Port()), "--nick", "Bert",
                    "--mitspielen", "Anna", "--seed", "5"},
        QProcessEnvironment(), std::string("[Settings]\nbrixIRCPasswort=") + test::IrcPasswort + "\n");
    ASSERT_TRUE(foyer.TischAbwarten()) << gast->Fehler();
    EXPECT_EQ(schritt, 3);
    EXPECT_EQ(t.Rolle, 1);
    EXPECT_EQ(netz.AngemeldeteGaeste(), 1);
    EXPECT_TRUE(netz.MenschAufPlatz(2));

    // Mallory war nicht in der Lobby: die Tischverbindung weist ihn ab.
    QTcpSocket mallory;
    mallory.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(e.ServerPort));
    ASSERT_TRUE(mallory.waitForConnected(10000));
    const std::string z = ZeileBauen("MITSPIELEN", "Mallory");
    mallory.write(z.data(), static_cast<qint64>(z.size()));
    std::string antwort;
    QElapsedTimer frist;
    frist.start();
    while (antwort.find("SP100NEIN:") == std::string::npos && frist.elapsed() < 20000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
        antwort += mallory.readAll().toStdString();
    }
    EXPECT_NE(antwort.find("SP100NEIN:"), std::string::npos) << antwort;
    EXPECT_EQ(netz.AngemeldeteGaeste(), 1);
}

}  // namespace
}  // namespace brix
