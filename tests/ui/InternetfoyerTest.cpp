// Im Internet spielen, wie der Spieler es tut, gegen einen echten IRC-Server:
// im Dialog anmelden, in der Liste "&Neuer Tisch", ein Mitspieler (ein eigener
// Prozess) fragt in der Lobby, "&Ja" im Dialog "Neuer Mitspieler", und er
// sitzt über die Tischverbindung am Tisch. Wer nicht in der Lobby angenommen
// wurde, kommt über die Tischverbindung nicht an den Tisch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Tisch.h"
#include "flow/OhneFenster.h"
#include "flow/Spielablauf.h"
#include "kontext/Warten.h"
#include "kontext/Zufall.h"
#include "net/Lobby.h"
#include "net/Messenger.h"
#include "net/Tischnachrichten.h"
#include "net/Tischverbindung.h"
#include "settings/Einstellungen.h"
#include "ui/Internetanmeldung.h"
#include "ui/Adapterdialog.h"
#include "ui/Chatfenster.h"
#include "ui/Hauptfenster.h"
#include "ui/Internetfoyer.h"
#include "ui/Messengermarken.h"
#include "ui/Mitspielwunsch.h"
#include "ui/Netzdialoge.h"
#include "ui/Spielerliste.h"
#include "tests/Netzprozess.h"
#include "tests/ui/Fensterhilfen.h"
#include "tests/lobby/Ircserver.h"

namespace brix {
namespace {

const QString kCli = QStringLiteral(BRIX_CLI);

using test::Knoten;
using test::Sichtbar;

// Ein echter ngircd und was ein Programm im Foyer braucht: Tisch, Warten,
// Zufall, Tischverbindung und die Einstellungen für diesen Server.
// Anna im Foyer mit Tischfenster und Chat, verbunden wie im Programm: erst
// der Chat am Tisch, dann das Foyer, das ihn für die Lobby übernimmt.
struct FoyerFenster {
    QTemporaryDir ordner;
    QWidget fenster;
    Chatfenster chat;
    std::unique_ptr<Internetfoyer> foyer;
    FoyerFenster(Tisch& t, Tischverbindung& netz, Wartehilfe& warten, Zufall& zufall, Einstellungen& e,
                 QSize groesse = {})
        : chat(e, nullptr, ordner.path(), &fenster) {
        if (!groesse.isEmpty()) fenster.resize(groesse);
        fenster.show();
        ChatAnTischBinden(chat, netz, t);
        foyer = std::make_unique<Internetfoyer>(t, netz, warten, zufall, e, nullptr, &fenster, &chat);
    }
};

class Foyer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Starten());
        e.IRCServer = "127.0.0.1";
        e.IRCPort = server.Port();
        e.IRCPasswort = test::IrcPasswort;
    }
    // Bedient die Fenster wie Anna: Namen tippen und "&Weiter", sobald Bert im
    // Foyer ist "&Neuer Tisch", den Anschluss bestätigen (der erste Eintrag steht
    // in adapterErste) und Bert in "Neuer Mitspieler" annehmen.
    void AnnaEroeffnetFuerBert(QTimer& bediener, Internetfoyer& foyer, int& schritt, QString& adapterErste) {
        QObject::connect(&bediener, &QTimer::timeout, [f = &foyer, schritt = &schritt, adapterErste = &adapterErste] {
            if (*schritt == 0) {
                auto* d = qobject_cast<InternetAnmeldedialog*>(QApplication::activeModalWidget());
                if (d == nullptr) return;
                d->txtNick->clear();
                QTest::keyClicks(d->txtNick, QStringLiteral("Anna"));
                ++*schritt;
                d->cmdWeiter->click();
            } else if (*schritt == 1 && f->Liste() != nullptr && f->LobbyVerbindung()->Liste.ImFoyer("Bert")) {
                ++*schritt;
                f->Liste()->cmdNeuerTisch->click();
            } else if (*schritt == 2) {
                if (auto* a = qobject_cast<Adapterdialog*>(QApplication::activeModalWidget())) {
                    *adapterErste = a->lstAdressen->count() > 0 ? a->lstAdressen->item(0)->text() : QString();
                    a->cmdOK->click();
                }
                if (auto* d = Sichtbar<NeuerMitspielerDialog>()) {
                    ++*schritt;
                    d->cmdJa->click();
                }
            }
        });
        bediener.start(20);
    }

    test::Ircserver server{"irc.brix.test"};
    std::unique_ptr<Tisch> tp = std::make_unique<Tisch>();
    Tisch& t = *tp;
    Systemuhr uhr;
    Wartehilfe warten{uhr, t.Programmende, true};
    Zufall zufall{11};
    Tischverbindung netz{t, warten, zufall, nullptr};
    Einstellungen e = Einstellungen::Vorgaben();
};

TEST_F(Foyer, AnmeldenTischEroeffnenUndEinenGastAnnehmen) {
    t.Spieler[1].Name = "Spieler1";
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
    QString adapterErste;
    std::unique_ptr<test::Programm> gast;
    AnnaEroeffnetFuerBert(bediener, foyer, schritt, adapterErste);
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
    // Die Lobby läuft über 127.0.0.1: erst der Anschluss, diese Adresse vorn.
    EXPECT_EQ(adapterErste, QStringLiteral("IP: 127.0.0.1"));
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

// Der Countdown folgt der Uhr des Programms (hier einer Testuhr); "&Abbrechen"
// und das Schließen ziehen die Anfrage zurück, das Schließen nach der Antwort nicht.
TEST(Mitspielwunschfenster, ZaehltMitDerUhrHerunterUndZiehtZurueck) {
    Testuhr uhr(5000);
    Mitspielwunschfenster w(QStringLiteral("Carl"), 90000, uhr);
    int zurueck = 0;
    w.Abbrechen = [&] { ++zurueck; };
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Mitspielwunsch senden"));
    EXPECT_EQ(w.lblWarte->text(), QStringLiteral("Warte auf Antwort von Carl"));
    EXPECT_EQ(w.cmdAbbrechen->text(), QStringLiteral("&Abbrechen"));
    struct Fall {
        std::int64_t vergangen;
        int sekunden;
    };
    for (const Fall f : {Fall{0, 90}, Fall{500, 90}, Fall{1000, 89}, Fall{30500, 60}, Fall{89001, 1}, Fall{90000, 0},
                         Fall{200000, 0}}) {
        uhr.Stellen(5000 + f.vergangen);
        w.Aktualisieren();
        EXPECT_EQ(w.Restsekunden(), f.sekunden) << f.vergangen;
        EXPECT_EQ(w.lblSekunden->text(), QString::number(f.sekunden) + QStringLiteral(" Sekunden")) << f.vergangen;
        EXPECT_EQ(w.prgWarten->value(), f.sekunden) << f.vergangen;
    }
    w.cmdAbbrechen->click();
    EXPECT_EQ(zurueck, 1);
    EXPECT_FALSE(w.isVisible());
    w.show();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(zurueck, 2);
    w.show();
    w.Abbrechen = nullptr;
    w.accept();
    EXPECT_FALSE(w.isVisible());
}

// Der Anschluss beim Eröffnen: die Adressen als "IP: ...", die externe Adresse
// wird geprüft, ohne Adresse heißt der Knopf "I&gnore"; der Test des
// Anschlusses sagt, dass er noch fehlt.
TEST(Adapterdialog, ZeigtAdressenUndPrueftDieExterneAdresse) {
    struct Fall {
        const char* text;
        bool gueltig;
    };
    for (const Fall f : {Fall{"1.2.3.4", true}, Fall{"255.255.255.0", true}, Fall{"1.2.3", false},
                         Fall{"1.2.3.4.5", false}, Fall{"256.1.1.1", false}, Fall{"1..2.3", false},
                         Fall{"a.b.c.d", false}, Fall{"1.2.3.4 ", false}, Fall{"1234.1.1.1", false}})
        EXPECT_EQ(IpAdresseGueltig(QString::fromUtf8(f.text)), f.gueltig) << f.text;

    Adapterdialog d({QStringLiteral("192.168.1.5"), QStringLiteral("10.0.0.2")}, QStringLiteral("1.2.3"), 7001);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Neuen Tisch eröffnen"));
    EXPECT_EQ(d.lstAdressen->item(0)->text(), QStringLiteral("IP: 192.168.1.5"));
    EXPECT_EQ(d.InterneAdresse(), QStringLiteral("192.168.1.5"));
    EXPECT_TRUE(d.lblPorts->text().startsWith(QStringLiteral("Brix-Skat verwendet die Ports 7001 bis 7003 sowie Port 113.")));
    EXPECT_EQ(d.cmdOK->text(), QStringLiteral("&OK"));
    EXPECT_FALSE(d.lblKeine->isVisible());
    EXPECT_FALSE(d.cmdTesten->isEnabled());
    EXPECT_FALSE(d.cmdTesten->toolTip().isEmpty());
    QString warnung;
    QTimer bediener;
    QObject::connect(&bediener, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            warnung = m->text();
            m->accept();
        }
    });
    bediener.start(10);
    d.cmdOK->click();
    EXPECT_EQ(warnung, QStringLiteral("Die externe IP-Adresse ist ungültig!"));
    EXPECT_TRUE(d.isVisible());
    d.lstAdressen->setCurrentRow(1);
    d.txtExtern->setText(QStringLiteral("93.184.216.34"));
    d.cmdOK->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.InterneAdresse(), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(d.ExterneAdresse(), QStringLiteral("93.184.216.34"));

    Adapterdialog ohne({}, QString(), 7001);
    ohne.show();
    EXPECT_EQ(ohne.cmdOK->text(), QStringLiteral("I&gnore"));
    EXPECT_TRUE(ohne.lblKeine->isVisible());
    // Die bevorzugte Adresse steht vorn, wenn es sie gibt.
    const QStringList alle = InterneAdressen(QString());
    if (alle.size() >= 2) {
        EXPECT_EQ(InterneAdressen(alle.back()).front(), alle.back());
    }
}

// Ein zweiter Spieler in derselben Lobby: der echte Lobby-Client ohne Fenster,
// im selben Prozess (er antwortet über die Ereignisschleife).
struct Lobbysitz {
    Zufall zufall;
    std::unique_ptr<Lobby> lobby;
    std::vector<Lobbychat> chat;
    std::vector<std::string> wuensche;
    Lobbysitz(Wartehilfe& w, int port, int saat) : zufall(saat) {
        Lobbyeinstellungen le;
        le.Server = "127.0.0.1";
        le.Port = port;
        le.Passwort = test::IrcPasswort;
        lobby = std::make_unique<Lobby>(w, zufall, le);
        lobby->ChatEmpfangen = [this](const Lobbychat& c) { chat.push_back(c); };
        lobby->Mitspielwunsch = [this](const std::string& n) { wuensche.push_back(n); };
    }
    bool Erhalten(const std::string& teil) const {
        for (const Lobbychat& c : chat)
            if (c.Zeile.find(teil) != std::string::npos) return true;
        return false;
    }
};

// Wartet mit laufender Ereignisschleife, bis bedingung gilt (höchstens 20 s).
bool Bis(const std::function<bool()>& bedingung) {
    QElapsedTimer frist;
    frist.start();
    while (!bedingung()) {
        if (frist.elapsed() > 20000) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

// Der Knoten mit diesem Text in der Liste (Tisch oder Spieler), sonst nullptr.
// Der Baum folgt dem Modell erst mit dem nächsten Durchlauf der Ereignisschleife.

std::string Baum(Spielerliste& l) {
    std::string s;
    for (QTreeWidgetItemIterator it(l.lstSpieler); *it; ++it)
        s += ((*it)->parent() ? "  " : "") + (*it)->text(0).toStdString() + "\n";
    return s;
}

// Ein Tisch wird über das Menü des Tischfensters verlassen: die Liste zeigt
// wieder das Foyer, der eigene Tisch ist fort, und der Spieler setzt sich an
// einen anderen Tisch. Beim Mitspielwunsch zeigt das Fenster "Mitspielwunsch
// senden" den Countdown; "&Abbrechen" zieht die Anfrage zurück, die Knöpfe der
// Liste sind solange gesperrt.
TEST_F(Foyer, TischVerlassenZurueckInsFoyerUndAnDenNaechstenTisch) {
    t.Spieler[1].Name = "Spieler1";
    e.ServerPort = test::FreierPort();
    Hauptfenster fenster(t, test::Motive());
    fenster.show();
    Internetfoyer foyer(t, netz, warten, zufall, e, nullptr, &fenster, nullptr);
    TischbefehleVerbinden(fenster, netz, t, [&] { foyer.TischVerlassen(&fenster); });
    std::string gastAdresse;
    foyer.AmTisch = [&](bool eroeffnen, bool, const QString& adresse) {
        std::string fehler;
        if (!eroeffnen) {
            // Der Gast bekommt Adresse und Port aus der Lobby.
            gastAdresse = adresse.toStdString();
            return true;
        }
        if (!netz.Eroeffnen(static_cast<std::uint16_t>(e.ServerPort), fehler)) return false;
        return netz.AufGaesteWarten(1);
    };

    // Carl sitzt ohne Fenster in der Lobby.
    Lobbysitz carl(warten, server.Port(), 33);
    std::string fehler;
    ASSERT_TRUE(carl.lobby->IrcAnmelden("Carl", fehler)) << fehler;

    QTimer bediener;
    int schritt = 0;
    QString adapterErste;
    AnnaEroeffnetFuerBert(bediener, foyer, schritt, adapterErste);
    ASSERT_TRUE(foyer.Anmelden(&fenster));
    test::Programm gast(kCli,
                        QStringList{"lobby", "--server", "127.0.0.1:" + QString::number(server.Port()), "--nick",
                                    "Bert", "--mitspielen", "Anna", "--seed", "5"},
                        QProcessEnvironment(), std::string("[Settings]\nbrixIRCPasswort=") + test::IrcPasswort + "\n");
    ASSERT_TRUE(foyer.TischAbwarten()) << gast.Fehler();
    ASSERT_EQ(t.Rolle, 1);
    Spielerliste& liste = *foyer.Liste();
    Lobby& lobby = *foyer.LobbyVerbindung();
    ASSERT_TRUE(Bis([&] { return Knoten(liste, QStringLiteral("Tisch Anna")) != nullptr; }));
    EXPECT_TRUE(liste.cmdFoyer->isEnabled());

    // Über das Menü vom Tisch: die Rückfrage mit "Ja" beantworten.
    bediener.stop();
    QTimer ja;
    QObject::connect(&ja, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            m->button(QMessageBox::Yes)->click();
    });
    ja.start(20);
    fenster.mnuTischVerlassen->trigger();
    ja.stop();
    EXPECT_EQ(t.Rolle, 0);
    EXPECT_TRUE(lobby.Liste.Tischname.empty());
    ASSERT_TRUE(Bis([&] {
        QTreeWidgetItem* foyerKnoten = Knoten(liste, QStringLiteral("Foyer"));
        QTreeWidgetItem* anna = Knoten(liste, QStringLiteral("Anna"));
        return foyerKnoten != nullptr && anna != nullptr && anna->parent() == foyerKnoten &&
               Knoten(liste, QStringLiteral("Tisch Anna")) == nullptr;
    })) << Baum(liste);
    EXPECT_FALSE(liste.cmdFoyer->isEnabled());
    // Die anderen sehen Anna wieder im Foyer.
    ASSERT_TRUE(Bis([&] { return carl.lobby->Liste.ImFoyer("Anna") && !carl.lobby->Liste.TischVorhanden("Anna"); }));

    // Carl eröffnet einen Tisch; Anna wählt ihn und klickt "&Am Tisch mitspielen".
    carl.lobby->Datenport = 7301;
    ASSERT_TRUE(carl.lobby->LobbyTischEroeffnen(fehler)) << fehler;
    ASSERT_TRUE(Bis([&] { return Knoten(liste, QStringLiteral("Tisch Carl")) != nullptr; }));
    enum { Waehlen, Abbrechen, Zurueckgezogen, Nochmal, Annehmen, Angekommen, Fertig } stufe = Waehlen;
    bool gesperrt = false, countdown = false;
    QTimer spieler;
    QObject::connect(&spieler, &QTimer::timeout, [&] {
        Mitspielwunschfenster* w = foyer.Wunschfenster();
        switch (stufe) {
            case Waehlen:
            case Nochmal:
                if (w != nullptr || !liste.cmdMitspielen->isEnabled()) return;
                if (QTreeWidgetItem* k = Knoten(liste, QStringLiteral("Tisch Carl"))) {
                    liste.lstSpieler->setCurrentItem(k);
                    liste.cmdMitspielen->click();
                    stufe = stufe == Waehlen ? Abbrechen : Annehmen;
                }
                return;
            case Abbrechen:
                if (w == nullptr || !w->isVisible() || carl.wuensche.empty()) return;
                countdown = w->windowTitle() == QStringLiteral("Mitspielwunsch senden") &&
                            w->lblWarte->text() == QStringLiteral("Warte auf Antwort von Carl") &&
                            w->lblSekunden->text().endsWith(QStringLiteral(" Sekunden")) &&
                            w->Restsekunden() > 80 && w->Restsekunden() <= 90 && w->prgWarten->value() > 80;
                gesperrt = !liste.cmdMitspielen->isEnabled() && !liste.cmdNeuerTisch->isEnabled() &&
                           !liste.cmdBeenden->isEnabled() && !liste.cmdAktualisieren->isEnabled();
                stufe = Zurueckgezogen;
                w->cmdAbbrechen->click();
                return;
            case Zurueckgezogen:
                if (w != nullptr) return;
                stufe = Nochmal;
                return;
            case Annehmen:
                // Carl hat die erste Frage noch offen; sein "Ja" gilt der neuen
                // Anfrage. Er antwortet erst, wenn sie bei ihm angekommen ist: eine
                // Chatzeile, die Anna danach schickt, kommt nach ihr an.
                if (w == nullptr || !w->isVisible()) return;
                stufe = Angekommen;
                lobby.ChatzeileSenden("Carl", "<Anna (Privat)> Zweite Anfrage ist raus");
                return;
            case Angekommen:
                if (!carl.Erhalten("Zweite Anfrage ist raus")) return;
                stufe = Fertig;
                carl.lobby->MitspielwunschEntscheiden("Anna", true);
                return;
            case Fertig:
                return;
        }
    });
    spieler.start(20);
    ASSERT_TRUE(foyer.TischAbwarten());
    spieler.stop();
    EXPECT_EQ(stufe, Fertig);
    EXPECT_TRUE(countdown);
    EXPECT_TRUE(gesperrt);
    EXPECT_EQ(carl.wuensche.size(), 1u);
    // Das Fenster ist mit der Antwort geschlossen, die Knöpfe wieder frei.
    QApplication::processEvents();
    EXPECT_EQ(foyer.Wunschfenster(), nullptr);
    EXPECT_TRUE(liste.cmdNeuerTisch->isEnabled());
    EXPECT_NE(gastAdresse.find(":7301"), std::string::npos) << gastAdresse;
    EXPECT_EQ(lobby.Liste.Tischname, "Carl");
    ASSERT_TRUE(Bis([&] {
        QTreeWidgetItem* anna = Knoten(liste, QStringLiteral("Anna"));
        return anna != nullptr && anna->parent() == Knoten(liste, QStringLiteral("Tisch Carl"));
    }));
}

// Der Spielablauf im Internet: Anna eröffnet, Bert (ein eigener Prozess) setzt
// sich dazu, nach dem ersten Spiel verlässt Anna den Tisch. Das nächste Spiel
// beginnt nicht offline, sondern im Foyer: dort setzt sie sich an Carls Tisch
// (wieder ein eigener Prozess) und spielt dort das erste Spiel einer neuen Serie.
TEST_F(Foyer, NachDemVerlassenGehtDerAblaufInsFoyerUndAnDenNaechstenTisch) {
    NamenSetzen(t, KartensatzFranzoesisch);
    AnsichtOhneFenster ansicht{t};
    Ablaufkontext k{t, ansicht, zufall, warten, &netz, &netz};
    Spielablauf ablauf{k};
    netz.Ablauf = &ablauf;
    const quint16 annasPort = test::FreierPort();
    e.ServerPort = annasPort;
    QWidget fenster;
    fenster.show();
    Internetfoyer foyer(t, netz, warten, zufall, e, nullptr, &fenster, nullptr);
    foyer.AmTisch = [&](bool eroeffnen, bool funSkat, const QString& adresse) {
        std::string fehler;
        if (eroeffnen) {
            if (!netz.Eroeffnen(annasPort, fehler)) return false;
            OnlineRegelnAnwenden(t, funSkat);
            return netz.AufGaesteWarten(1);
        }
        const qsizetype dp = adresse.lastIndexOf(QLatin1Char(':'));
        return netz.Mitspielen(adresse.left(dp), adresse.mid(dp + 1).toUShort(), 60000, fehler);
    };
    // Die Wahl im Startfenster: "Im Internet spielen" (die Anmeldung ist schon
    // geschehen); ein zweites Mal hieße, der Ablauf hätte das Foyer verlassen.
    struct Startwahl : Startfenster {
        int gezeigt = 0;
        int Zeigen() override { return ++gezeigt == 1 ? 3 : 0; }
    } start;
    ablauf.Start = &start;
    ablauf.Lobby = &foyer;
    std::string fehler;
    ASSERT_TRUE(foyer.Anmelden("Anna", false, fehler)) << fehler;
    Spielerliste& liste = *foyer.Liste();
    const QString server_ = "127.0.0.1:" + QString::number(server.Port());
    const std::string ini = std::string("[Settings]\nbrixIRCPasswort=") + test::IrcPasswort + "\n";
    test::Programm bert(kCli, QStringList{"lobby", "--server", server_, "--nick", "Bert", "--mitspielen", "Anna",
                                          "--seed", "5"},
                        QProcessEnvironment(), ini);
    std::unique_ptr<test::Programm> carl;

    enum { Eroeffnen, AmEigenenTisch, ImFoyer, AmTischVonCarl, Fertig } stufe = Eroeffnen;
    int spieleBeiAnna = 0, rolleBeiCarl = -1, spielNrBeiCarl = -1;
    bool foyerGesehen = false;
    QTimer bediener;
    QObject::connect(&bediener, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            m->button(QMessageBox::Yes)->click();  // "Verbindung zu allen Spielern trennen?"
            return;
        }
        if (auto* a = qobject_cast<Adapterdialog*>(QApplication::activeModalWidget())) {
            a->cmdOK->click();
            return;
        }
        if (auto* d = Sichtbar<NeuerMitspielerDialog>()) d->cmdJa->click();
        if (stufe == Eroeffnen && foyer.LobbyVerbindung()->Liste.ImFoyer("Bert") && liste.cmdNeuerTisch->isEnabled()) {
            stufe = AmEigenenTisch;
            liste.cmdNeuerTisch->click();
        } else if (stufe == ImFoyer && t.Rolle == 0 && foyer.Wunschfenster() == nullptr) {
            liste.Aufbauen();
            QTreeWidgetItem* anna = Knoten(liste, QStringLiteral("Anna"));
            if (anna != nullptr && anna->parent() == Knoten(liste, QStringLiteral("Foyer")) &&
                Knoten(liste, QStringLiteral("Tisch Anna")) == nullptr)
                foyerGesehen = true;
            QTreeWidgetItem* tisch = Knoten(liste, QStringLiteral("Tisch Carl"));
            if (foyerGesehen && tisch != nullptr && liste.cmdMitspielen->isEnabled()) {
                liste.lstSpieler->setCurrentItem(tisch);
                stufe = AmTischVonCarl;
                liste.cmdMitspielen->click();
            }
        }
    });
    bediener.start(20);
    ablauf.NachDemSpiel = [&](const Tisch& x) {
        if (stufe == AmEigenenTisch) {
            ++spieleBeiAnna;
            // Über dieselbe Funktion wie das Menü "&Tisch schließen".
            EXPECT_TRUE(foyer.TischVerlassen(&fenster));
            stufe = ImFoyer;
            carl = std::make_unique<test::Programm>(
                kCli,
                QStringList{"lobby", "--server", server_, "--nick", "Carl", "--eroeffnen", "--gaeste", "1", "--port",
                            QString::number(test::FreierPort()), "--seed", "7"},
                QProcessEnvironment(), ini);
        } else if (stufe == ImFoyer) {
            // Ein Spiel ohne Tisch: der Ablauf hat das Foyer übergangen.
            ADD_FAILURE() << "Spiel ohne Tisch nach dem Verlassen";
            t.Programmende = true;
        } else if (stufe == AmTischVonCarl) {
            rolleBeiCarl = x.Rolle;
            spielNrBeiCarl = x.Partie.SpielNr;
            stufe = Fertig;
            t.Programmende = true;
        }
    };
    QTimer notbremse;
    notbremse.setSingleShot(true);
    bool gehangen = false;
    QObject::connect(&notbremse, &QTimer::timeout, [&] {
        gehangen = true;
        t.Programmende = true;
    });
    notbremse.start(120000);
    ablauf.Lauf();
    bediener.stop();
    ASSERT_FALSE(gehangen) << "Stufe " << stufe << "\n" << bert.Fehler() << (carl ? carl->Fehler() : std::string());
    EXPECT_EQ(stufe, Fertig);
    EXPECT_EQ(start.gezeigt, 1);
    EXPECT_EQ(spieleBeiAnna, 1);
    EXPECT_TRUE(foyerGesehen);
    EXPECT_EQ(rolleBeiCarl, 2);
    EXPECT_EQ(spielNrBeiCarl, 1);
    EXPECT_EQ(foyer.LobbyVerbindung()->Liste.Tischname, "Carl");
}

// Der Chat im Internet gegen einen echten Server: Zeilen aus dem Chatfenster
// gehen ins Foyer, privat an den in der Liste gewählten Spieler oder einmalig
// an "(Name)"; was ein anderer Spieler schickt, erscheint mit seinem Stil;
// "Ignorieren" in der Liste blendet ihn aus und sagt es ihm; unwichtige
// Meldungen der Lobby fallen weg, wenn Systemmeldungen unterdrückt werden.
TEST_F(Foyer, ChatUeberDieLobby) {
    e.SysMsgs = true;
    FoyerFenster anna(t, netz, warten, zufall, e, QSize(900, 650));
    Chatfenster& chat = anna.chat;
    Internetfoyer& foyer = *anna.foyer;

    Lobbysitz bert(warten, server.Port(), 44);
    std::string fehler;
    ASSERT_TRUE(bert.lobby->IrcAnmelden("Bert", fehler)) << fehler;
    ASSERT_TRUE(foyer.Anmelden("Anna", false, fehler)) << fehler;
    Spielerliste& liste = *foyer.Liste();
    ASSERT_TRUE(Bis([&] { return bert.lobby->Liste.ImFoyer("Anna") && Knoten(liste, QStringLiteral("Bert")); }));
    const auto verlauf = [&] { return chat.txtVerlauf->toPlainText(); };

    // Ohne Empfänger ins Foyer: "An Foyer".
    EXPECT_EQ(chat.cmdSenden->text(), QStringLiteral("An Foyer"));
    QTest::keyClicks(chat.txtEingabe, QStringLiteral("Hallo zusammen :-)"));
    chat.cmdSenden->click();
    ASSERT_TRUE(Bis([&] { return bert.Erhalten("<Anna> Hallo zusammen :-)"); }));
    EXPECT_EQ(bert.chat.back().An, bert.lobby->Liste.Kanaele().Foyer);

    // Bert in der Liste gewählt: privat an ihn.
    liste.lstSpieler->setCurrentItem(Knoten(liste, QStringLiteral("Bert")));
    EXPECT_EQ(chat.cmdSenden->text(), QStringLiteral("An Bert"));
    QTest::keyClicks(chat.txtEingabe, QStringLiteral("Nur an Dich"));
    chat.cmdSenden->click();
    ASSERT_TRUE(Bis([&] { return bert.Erhalten("<Anna (Privat)> Nur an Dich"); }));
    EXPECT_TRUE(GleicherNick(bert.chat.back().An, "Bert"));
    // Die eigene Zeile sagt, an wen sie ging; Bert bekam sie in der Form, die jedes Programm liest.
    EXPECT_TRUE(verlauf().contains(QStringLiteral("Anna an Bert (Privat): Nur an Dich"))) << verlauf().toStdString();
    // Einmalig ins Foyer; danach gilt wieder Bert.
    QTest::keyClicks(chat.txtEingabe, QStringLiteral("(Foyer) Wer spielt mit?"));
    chat.cmdSenden->click();
    ASSERT_TRUE(Bis([&] { return bert.Erhalten("<Anna> Wer spielt mit?"); }));
    EXPECT_EQ(bert.chat.back().An, bert.lobby->Liste.Kanaele().Foyer);
    EXPECT_EQ(chat.cmdSenden->text(), QStringLiteral("An Bert"));

    // Bert schreibt privat, mit Stilmarke: Anna sieht die Zeile ohne Marke.
    bert.lobby->ChatzeileSenden("Anna", "<Bert (Privat)> Gut Blatt![RTF=000025500011]");
    bert.lobby->ChatzeileSenden(bert.lobby->Liste.Kanaele().Foyer, "<Bert> Servus Foyer");
    ASSERT_TRUE(Bis([&] { return verlauf().contains(QStringLiteral("Bert: Servus Foyer")); }));
    EXPECT_TRUE(verlauf().contains(QStringLiteral("Bert (Privat): Gut Blatt!"))) << verlauf().toStdString();
    EXPECT_FALSE(verlauf().contains(QStringLiteral("RTF="))) << verlauf().toStdString();
    // Eine gefälschte Prüfzahl kommt nicht an.
    bert.lobby->IrcSenden("PRIVMSG Anna *SP100CHAT*<Bert_(Privat)>_Falsch#PZ#1#", true);
    bert.lobby->ChatzeileSenden("Anna", "<Bert> Danach");
    ASSERT_TRUE(Bis([&] { return verlauf().contains(QStringLiteral("Bert (Privat): Danach")); }));
    EXPECT_FALSE(verlauf().contains(QStringLiteral("Falsch")));

    // Anna ignoriert Bert über das Menü der Liste.
    liste.lstSpieler->setCurrentItem(Knoten(liste, QStringLiteral("Bert")));
    QTimer menue;
    QObject::connect(&menue, &QTimer::timeout, [&] {
        if (liste.mnuSpieler->isVisible()) {
            liste.mnuIgnorieren->trigger();
            liste.mnuSpieler->close();
        }
    });
    menue.start(20);
    const QRect r = liste.lstSpieler->visualItemRect(Knoten(liste, QStringLiteral("Bert")));
    QContextMenuEvent klick(QContextMenuEvent::Mouse, r.center(), liste.lstSpieler->viewport()->mapToGlobal(r.center()));
    QApplication::sendEvent(liste.lstSpieler->viewport(), &klick);
    ASSERT_TRUE(Bis([&] { return foyer.LobbyVerbindung()->Liste.Ignoriert("Bert"); }));
    menue.stop();
    const std::size_t vorher = bert.chat.size();
    bert.lobby->ChatzeileSenden("Anna", "<Bert (Privat)> Hörst Du mich?");
    ASSERT_TRUE(Bis([&] { return bert.Erhalten("Anna möchte im Moment nicht mit Dir chatten"); }));
    EXPECT_GT(bert.chat.size(), vorher);
    EXPECT_FALSE(verlauf().contains(QStringLiteral("Hörst Du mich?")));

    // Meldungen der Lobby: die unwichtige fällt weg, die wichtige steht als Systemzeile da.
    QTest::keyClicks(chat.txtEingabe, QStringLiteral("(Niemand) Hallo?"));
    chat.cmdSenden->click();
    ASSERT_TRUE(Bis([&] { return verlauf().contains(QStringLiteral("System: Niemand ist nicht mehr angemeldet!")); }))
        << verlauf().toStdString();
    EXPECT_FALSE(verlauf().contains(QStringLiteral("<System>"))) << verlauf().toStdString();
    EXPECT_EQ(chat.cmdSenden->text(), QStringLiteral("An Bert"));
    bert.lobby->LobbyAbmelden();
    ASSERT_TRUE(Bis([&] { return !foyer.LobbyVerbindung()->Liste.ImFoyer("Bert"); }));
    QApplication::processEvents();
    EXPECT_FALSE(verlauf().contains(QStringLiteral("hat Brix-Skat beendet!"))) << verlauf().toStdString();
    // Bert ist fort: der Chat geht wieder ins Foyer.
    EXPECT_TRUE(chat.Empfaenger().isEmpty());
    EXPECT_EQ(chat.cmdSenden->text(), QStringLiteral("An Foyer"));
}

// Die Untätigkeit im Foyer: eine Minute vor der Grenze die Warnung, an der
// Grenze die Abmeldung ohne Rückfrage und die Meldung, warum.
TEST_F(Foyer, UntaetigImFoyerWirdAbgemeldet) {
    FoyerFenster anna(t, netz, warten, zufall, e);
    Chatfenster& chat = anna.chat;
    Internetfoyer& foyer = *anna.foyer;
    foyer.Untaetigkeitsgrenze = 3;
    std::string fehler;
    ASSERT_TRUE(foyer.Anmelden("Anna", false, fehler)) << fehler;
    Spielerliste& liste = *foyer.Liste();
    liste.MinuteVergangen();
    // Eine Chatzeile setzt den Zähler zurück.
    QTest::keyClicks(chat.txtEingabe, QStringLiteral("Noch da"));
    chat.cmdSenden->click();
    EXPECT_EQ(liste.Untaetig(), 0);
    liste.MinuteVergangen();
    liste.MinuteVergangen();
    EXPECT_TRUE(chat.txtVerlauf->toPlainText().contains(
        QStringLiteral("Du bist seit 2 Minuten untätig. Die Verbindung wird in den nächsten 60 Sek. getrennt!")));
    QString meldung;
    QTimer bediener;
    QObject::connect(&bediener, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            meldung = m->text();
            m->button(QMessageBox::Yes) != nullptr ? m->button(QMessageBox::No)->click() : m->accept();
        } else if (meldung.isEmpty() && liste.Untaetig() == 2) {
            liste.MinuteVergangen();
        }
    });
    bediener.start(20);
    EXPECT_FALSE(foyer.TischAbwarten());
    EXPECT_EQ(meldung, QStringLiteral("Du warst seit mehr als 3 Min. untätig im Foyer!\n\nDie Verbindung wurde getrennt!"));
    EXPECT_FALSE(foyer.Verbunden());
}

// Der Server stirbt und kommt wieder hoch. Die Frage, ob die Verbindung
// wiederhergestellt werden soll: auf "Ja" meldet sich das Programm im
// Hintergrund mit demselben Namen wieder an und steht wieder im Foyer; auf
// "Nein" ist die Lobby verlassen.
TEST(Internetfoyer, NachDerTrennungDurchDenServerWiederAnmelden) {
    for (const bool ja : {true, false}) {
        SCOPED_TRACE(ja ? "Ja" : "Nein");
        auto server = std::make_unique<test::Ircserver>("irc.brix.test");
        ASSERT_TRUE(server->Starten());
        const quint16 port = server->Port();
        auto tp = std::make_unique<Tisch>();
        Tisch& t = *tp;
        Systemuhr uhr;
        Wartehilfe warten(uhr, t.Programmende, true);
        Zufall zufall(15);
        Tischverbindung netz(t, warten, zufall, nullptr);
        Einstellungen e = Einstellungen::Vorgaben();
        e.IRCServer = "127.0.0.1";
        e.IRCPort = port;
        e.IRCPasswort = test::IrcPasswort;
        FoyerFenster anna(t, netz, warten, zufall, e);
        Chatfenster& chat = anna.chat;
        Internetfoyer& foyer = *anna.foyer;
        foyer.WiederanmeldeAbstand = 200;
        std::string fehler;
        ASSERT_TRUE(foyer.Anmelden("Anna", false, fehler)) << fehler;
        Spielerliste& liste = *foyer.Liste();

        QString frage, knoepfe;
        bool wiederDa = false, neuGestartet = true, nichtGesendet = false;
        int schritt = 0;
        QTimer bediener;
        QObject::connect(&bediener, &QTimer::timeout, [&] {
            if (schritt == 0) {
                server->Toeten();
                schritt = 1;
            } else if (QMessageBox* m = schritt == 1 ? Sichtbar<QMessageBox>() : nullptr) {
                frage = m->text();
                knoepfe = m->button(QMessageBox::Yes)->text() + "|" + m->button(QMessageBox::No)->text();
                // Ohne Lobby geht keine Zeile ins Foyer: sie bleibt in der Eingabe und erscheint nicht als gesendet.
                chat.txtEingabe->setText(QStringLiteral("Hallo Foyer"));
                QTest::mouseClick(chat.cmdSenden, Qt::LeftButton);
                nichtGesendet = chat.txtEingabe->text() == QStringLiteral("Hallo Foyer") &&
                                !chat.txtVerlauf->toPlainText().contains(QStringLiteral("Hallo Foyer")) &&
                                chat.txtVerlauf->toPlainText().contains(
                                    QStringLiteral("Du bist nicht mit der Lobby verbunden: die Zeile wurde nicht gesendet."));
                EXPECT_FALSE(liste.isVisible());
                if (ja) {
                    server = std::make_unique<test::Ircserver>("irc.brix.test");
                    server->PortSetzen(port);
                    neuGestartet = server->Starten();
                }
                m->button(ja ? QMessageBox::Yes : QMessageBox::No)->click();
                schritt = 2;
            } else if (schritt == 2 && foyer.Verbunden() && liste.isVisible() &&
                       foyer.LobbyVerbindung()->Liste.ImFoyer("Anna")) {
                wiederDa = true;
                schritt = 3;
                liste.cmdBeenden->click();
            } else if (schritt == 3) {
                if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    m->button(QMessageBox::Yes)->click();  // "Möchtest Du Dich wirklich abmelden?"
                    schritt = 4;
                }
            }
        });
        bediener.start(20);
        EXPECT_FALSE(foyer.TischAbwarten());
        bediener.stop();
        EXPECT_TRUE(neuGestartet);
        EXPECT_EQ(frage, QStringLiteral("Die Verbindung zum IRC wurde von der Gegenstelle getrennt!\n"
                                        "Soll die Verbindung wiederhergestellt werden?\n\n"
                                        "Hinweis: Wenn die Verbindung nicht wiederhergestellt wird, bist Du in der "
                                        "Tischliste nicht sichtbar!"));
        EXPECT_EQ(knoepfe, QStringLiteral("&Ja|&Nein"));
        EXPECT_TRUE(nichtGesendet) << chat.txtVerlauf->toPlainText().toStdString();
        EXPECT_EQ(wiederDa, ja);
        EXPECT_EQ(schritt, ja ? 4 : 2);
        EXPECT_FALSE(foyer.Verbunden());
        const QString verlauf = chat.txtVerlauf->toPlainText();
        // Die Trennung steht einmal im Chat.
        EXPECT_EQ(verlauf.count(QStringLiteral("Die Verbindung zum IRC wurde von der Gegenstelle getrennt!")), 1)
            << verlauf.toStdString();
        if (ja) {
            // Der Versuch steht im Chat, bis er gelingt.
            EXPECT_TRUE(verlauf.contains(QStringLiteral("Verbinde wieder mit dem IRC-Server (Versuch 1 von 6) ...")))
                << verlauf.toStdString();
            EXPECT_TRUE(verlauf.contains(QStringLiteral("Du bist wieder mit dem IRC-Server verbunden.")));
        } else {
            // Nach "Nein" sagt der Chat, dass er nicht verbunden ist, und TischAbwarten führt zum Startfenster.
            EXPECT_TRUE(verlauf.contains(QStringLiteral("Du bist nicht mehr mit der Lobby verbunden.")))
                << verlauf.toStdString();
            EXPECT_FALSE(verlauf.contains(QStringLiteral("Versuch")));
        }
    }
}

// Ein roher IRC-Client, der schickt, was er will, und sammelt, was kommt.
struct Rohclient : test::RoherIrcClient {
    Rohclient(quint16 port, const std::string& nick) : RoherIrcClient(port, nick, Bis) {}
};

// "&Liste aktualisieren" gegen den echten Server: das Fenster "Aktualisiere
// Spielerliste ..." schließt von selbst, sobald der Server die Namen von Foyer
// und Tischliste geschickt hat, und die Liste zeigt danach, was sich ohne ein
// Ereignis für Anna geändert hat (Bert hat still die Tischliste betreten).
TEST_F(Foyer, ListeAktualisierenSchliesstDasWartefensterVonSelbst) {
    FoyerFenster anna(t, netz, warten, zufall, e);
    Internetfoyer& foyer = *anna.foyer;
    std::string fehler;
    ASSERT_TRUE(foyer.Anmelden("Anna", false, fehler)) << fehler;
    Spielerliste& liste = *foyer.Liste();
    // Die 20 Sekunden seit der Aktualisierung beim Anmelden sind um.
    liste.Jetzt = [&] { return uhr.Millisekunden() + 20000; };
    ASSERT_TRUE(Bis([&] { return !foyer.LobbyVerbindung()->Liste.AktualisierungLaeuft(); }));
    Rohclient bert(server.Port(), "Bert");
    bert.Senden("JOIN +LdxDsk");
    ASSERT_TRUE(Bis([&] { return bert.Anzahl(" 366 Bert +LdxDsk") > 0; }));
    QApplication::processEvents();
    EXPECT_EQ(Knoten(liste, QStringLiteral("Tisch Bert")), nullptr);

    liste.cmdAktualisieren->click();
    QPointer<QWidget> wartefenster = liste.Aktualisierungsfenster();
    ASSERT_TRUE(wartefenster && wartefenster->isVisible());
    EXPECT_EQ(wartefenster->findChild<QLabel*>()->text(), QStringLiteral("Aktualisiere Spielerliste ..."));
    ASSERT_TRUE(Bis([&] { return wartefenster.isNull(); })) << Baum(liste);
    EXPECT_FALSE(foyer.LobbyVerbindung()->Liste.AktualisierungLaeuft());
    ASSERT_TRUE(Bis([&] { return Knoten(liste, QStringLiteral("Tisch Bert")) != nullptr; })) << Baum(liste);
}

// Ein roher Gast der Tischverbindung: verbindet den Datenport und liest die Befehle des Gastgebers.
struct Rohgast {
    QTcpSocket s;
    std::string rest;
    std::vector<std::string> befehle;
    void Senden(const std::string& befehl, const std::string& p) {
        const std::string z = ZeileBauen(befehl, p);
        s.write(z.data(), static_cast<qint64>(z.size()));
        s.flush();
    }
    std::size_t Anzahl(const std::string& befehl) {
        if (s.isOpen()) rest += s.readAll().toStdString();
        for (std::size_t e; (e = rest.find('\n')) != std::string::npos; rest.erase(0, e + 1))
            if (auto n = ZeileLesen(rest.substr(0, e > 0 && rest[e - 1] == '\r' ? e - 1 : e))) befehle.push_back(n->Befehl);
        return static_cast<std::size_t>(std::count(befehle.begin(), befehle.end(), befehl));
    }
};

// Anna (dieses Programm, mit Tischfenster und Chat) eröffnet in der Lobby
// einen Tisch. Bert ist ein roher IRC-Client und ein roher Gast der
// Tischverbindung: er fragt Anna in der Lobby, sie sagt "&Ja", er betritt
// ihren Tischkanal und meldet sich an ihrem Tisch an.
class FoyerMitBert : public Foyer {
protected:
    void AnnaMitBertAmTisch() {
        e.ServerPort = test::FreierPort();
        e.AutoAdapter = true;  // ohne Frage nach dem Anschluss
        t.Spieler[1].Name = "Spieler1";
        fenster = std::make_unique<Hauptfenster>(t, test::Motive());
        fenster->resize(1000, 720);
        fenster->show();
        chat = std::make_unique<Chatfenster>(e, nullptr, ordner.path(), fenster.get());
        ChatAnTischBinden(*chat, netz, t);
        TischbefehleVerbinden(*fenster, netz, t, [] {});
        foyer = std::make_unique<Internetfoyer>(t, netz, warten, zufall, e, nullptr, fenster.get(), chat.get());
        foyer->MessengerAbstand = MessengerAbstand;
        foyer->PruefAbstand = PruefAbstand;
        foyer->AmTisch = [this](bool eroeffnen, bool, const QString&) {
            std::string fehler;
            return eroeffnen && netz.Eroeffnen(static_cast<std::uint16_t>(e.ServerPort), fehler) &&
                   netz.AufGaesteWarten(1);
        };
        std::string fehler;
        ASSERT_TRUE(foyer->Anmelden("Anna", false, fehler)) << fehler;
        bert = std::make_unique<Rohclient>(server.Port(), "Bert");
        int schritt = 0;
        QTimer bediener;
        QObject::connect(&bediener, &QTimer::timeout, [&] {
            Spielerliste* liste = foyer->Liste();
            if (schritt == 0 && liste->cmdNeuerTisch->isEnabled()) {
                ++schritt;
                liste->cmdNeuerTisch->click();
            } else if (schritt == 1 && t.Rolle == 1) {
                ++schritt;
                bert->Senden("PRIVMSG Anna :*SP100MITSPIELENVV" + foyer->LobbyVerbindung()->Programmversion + "*Bert");
            } else if (schritt == 2 && Sichtbar<NeuerMitspielerDialog>() != nullptr) {
                ++schritt;
                Sichtbar<NeuerMitspielerDialog>()->cmdJa->click();
            } else if (schritt == 3 && bert->empfangen.find("*SP100MITSPOK*") != std::string::npos) {
                ++schritt;
                bert->Senden("JOIN +LdxAnna");
                gast.s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(e.ServerPort));
            } else if (schritt == 4 && gast.s.state() == QAbstractSocket::ConnectedState) {
                ++schritt;
                gast.Senden("MITSPIELEN", "Bert");
            } else if (schritt == 5 && gast.Anzahl("JAALSERSATZSERVER") > 0) {
                ++schritt;
                gast.Senden("NAME", "Bert");
            }
        });
        bediener.start(20);
        ASSERT_TRUE(foyer->TischAbwarten());
        bediener.stop();
        ASSERT_TRUE(netz.MenschAufPlatz(2));
        ASSERT_EQ(t.Spieler[2].Name, "Bert");
        ASSERT_TRUE(Bis([&] { return bert->empfangen.find(" 366 Bert +LdxAnna") != std::string::npos; }));
    }

    // Die Tooltips der sichtbaren Marken von Sitz 2, von links nach rechts.
    std::vector<std::string> Marken() const {
        std::vector<std::string> v;
        for (QLabel* m : fenster->MessengerMarken(2)) v.push_back(m->toolTip().toStdString());
        return v;
    }
    // Schickt wer eine Chatzeile hinter seine letzte Zeile, ist alles davor verarbeitet,
    // sobald sie im Chatfenster steht.
    bool Verarbeitet(Rohclient& wer, const std::string& nick) {
        const std::string text = "Punkt " + std::to_string(++punkt) + " erreicht";
        wer.Senden("PRIVMSG +LdxAnna :*SP100CHAT*" + ChatzeileBauen(nick, text));
        return Bis([&] { return chat->txtVerlauf->toPlainText().contains(QString::fromStdString(text)); });
    }

    int MessengerAbstand = 70000;
    int PruefAbstand = 10000;
    QTemporaryDir ordner;
    std::unique_ptr<Hauptfenster> fenster;
    std::unique_ptr<Chatfenster> chat;
    std::unique_ptr<Internetfoyer> foyer;
    std::unique_ptr<Rohclient> bert;
    Rohgast gast;
    int punkt = 0;
};

// Die Messenger-Notizen der anderen über den echten Server: Berts Liste zeigt
// unter seinem Schild die Marken seiner Messenger, "*BRIXMSGOFF*" nur das
// eine Zeichen; wer nicht am Tisch sitzt, wer privat schreibt und wer
// Unsinn schickt, ändert nichts; mit ausgeschalteter eigener Erkennung zählen
// die Listen der anderen nicht. Ein Klick auf eine Marke öffnet die Erklärung;
// ohne Tisch sind die Marken fort.
TEST_F(FoyerMitBert, MessengerMarkenDerMitspieler) {
    AnnaMitBertAmTisch();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Marken().empty());
    const std::string aol = "Verwendet AOL-Messenger", msn = "Verwendet Windows/MSN-Messenger",
                      skype = "Verwendet Skype-Telefonie", icq = "Verwendet ICQ-Messenger",
                      yahoo = "Verwendet Yahoo-Messenger",
                      aus = "Der Spieler hat die Messenger-Erkennung deaktiviert!";
    Rohclient carl(server.Port(), "Carl");
    carl.Senden("JOIN +LdxAnna");
    ASSERT_TRUE(Bis([&] { return carl.empfangen.find(" 366 Carl +LdxAnna") != std::string::npos; }));

    struct Fall {
        Rohclient* von;
        std::string nick, zeile;
        bool eigeneAus;
        std::vector<std::string> marken;
        const char* warum;
    };
    const std::vector<Fall> faelle = {
        {bert.get(), "Bert", "PRIVMSG +LdxAnna :*BRIXMSGLIST*Skype,ICQ,Trillian,Skype", false, {skype, icq},
         "Berts Liste"},
        {&carl, "Carl", "PRIVMSG +LdxAnna :*BRIXMSGOFF*", false, {skype, icq}, "Carl sitzt nicht am Tisch"},
        {bert.get(), "Bert", "PRIVMSG Anna :*BRIXMSGOFF*", false, {skype, icq}, "privat statt im Tischkanal"},
        {bert.get(), "Bert", "PRIVMSG +LdxAnna :*BRIXMSGLIST*" + std::string(300, 'Y'), false, {skype, icq},
         "zu lange Liste"},
        {bert.get(), "Bert", "PRIVMSG +LdxAnna :*BRIXMSGLIST*AIM,MSN,ICQ,Skype,YAH", false,
         {aol, msn, icq, skype, yahoo}, "alle fünf"},
        {bert.get(), "Bert", "PRIVMSG +LdxAnna :*BRIXMSGOFF*", false, {aus}, "Bert hat die Erkennung aus"},
        {bert.get(), "Bert", "PRIVMSG +LdxAnna :*BRIXMSGLIST*YAH", true, {aus}, "eigene Erkennung aus"},
        {bert.get(), "Bert", "PRIVMSG +LdxAnna :*BRIXMSGLIST*YAH", false, {yahoo}, "eigene Erkennung wieder an"},
        {bert.get(), "Bert", "PRIVMSG +LdxAnna :*BRIXMSGLIST*", false, {}, "nichts mehr gefunden"},
        {bert.get(), "Bert", "PRIVMSG +LdxAnna :*BRIXMSGLIST*Skype", false, {skype}, "Skype"},
    };
    for (const Fall& f : faelle) {
        e.Messenger = f.eigeneAus;
        f.von->Senden(f.zeile);
        ASSERT_TRUE(Verarbeitet(*f.von, f.nick)) << f.warum;
        ASSERT_TRUE(Bis([&] { return Marken() == f.marken; })) << f.warum;
    }
    e.Messenger = false;
    // Unter Berts Schild, neben dem Platz der Marke "gleiches Netzwerk".
    const std::vector<Messengermarke*> marken = fenster->MessengerMarken(2);
    ASSERT_EQ(marken.size(), 1u);
    const QRect schild = fenster->Schild(2)->geometry();
    EXPECT_GE(marken[0]->y(), schild.bottom());
    EXPECT_FALSE(marken[0]->geometry().intersects(fenster->GleichesNetzMarke(2)->geometry()));

    // Ein Klick auf die Marke: die Erklärung.
    QTest::mouseClick(marken[0], Qt::LeftButton);
    ASSERT_NE(fenster->MessengerHilfe(), nullptr);
    EXPECT_TRUE(fenster->MessengerHilfe()->isVisible());
    EXPECT_EQ(fenster->MessengerHilfe()->windowTitle(), QStringLiteral("Hilfe zu Instand-Messager"));
    fenster->MessengerHilfe()->cmdSchliessen->click();

    // Den Tisch schließen: die Marken verschwinden mit ihm.
    netz.TischSchliessen();
    EXPECT_TRUE(Bis([&] { return Marken().empty(); }));
}

// Die eigene Notiz, wie Bert sie im Tischkanal sieht (hier alle paar hundert
// Millisekunden statt alle 70 Sekunden): die gefundenen Messenger, mit
// ausgeschalteter Erkennung "*BRIXMSGOFF*"; dazu schickt Anna als Gastgeberin
// jedes Mal wieder "BRIXMYIP" an ihre Gäste.
TEST_F(FoyerMitBert, EigeneNotizImTischkanal) {
    MessengerAbstand = 300;
    AnnaMitBertAmTisch();
    ASSERT_FALSE(HasFatalFailure());
    const std::size_t adressen = gast.Anzahl("BRIXMYIP");
    ASSERT_TRUE(Bis([&] { return bert->Anzahl("PRIVMSG +LdxAnna :*BRIXMSGLIST*") > 0; }))
        << bert->empfangen;
    // Die Liste nennt nur bekannte Messenger.
    const std::size_t p = bert->empfangen.find("*BRIXMSGLIST*") + std::string("*BRIXMSGLIST*").size();
    const std::string liste = bert->empfangen.substr(p, bert->empfangen.find('\r', p) - p);
    const auto gelesen = MessengerNotizLesen("*BRIXMSGLIST*" + liste);
    ASSERT_TRUE(gelesen.has_value()) << liste;
    EXPECT_EQ(MessengerNotizText(*gelesen), "*BRIXMSGLIST*" + liste);
    EXPECT_TRUE(Bis([&] { return gast.Anzahl("BRIXMYIP") > adressen; }));

    e.Messenger = true;
    EXPECT_TRUE(Bis([&] { return bert->Anzahl("PRIVMSG +LdxAnna :*BRIXMSGOFF*") > 0; })) << bert->empfangen;
}

// Die Prüfung alle 10 Sekunden (hier öfter): Berts Datenverbindung ist weg,
// ohne dass es Anna gemeldet wurde (das Schließen kam nicht an, der
// Keep-alive hat noch nichts gemerkt). Bei der nächsten Prüfung übernimmt
// der Computer seinen Platz, und seine Messenger-Marke verschwindet.
TEST_F(FoyerMitBert, VerloreneDatenverbindungGibtDenPlatzDemComputer) {
    PruefAbstand = 200;
    AnnaMitBertAmTisch();
    ASSERT_FALSE(HasFatalFailure());
    bert->Senden("PRIVMSG +LdxAnna :*BRIXMSGOFF*");
    ASSERT_TRUE(Bis([&] { return Marken().size() == 1; }));
    // Annas Ende der Verbindung: es meldet nichts mehr, als wäre das Schließen verloren gegangen.
    QTcpSocket* annasEnde = nullptr;
    for (QTcpSocket* s : netz.findChildren<QTcpSocket*>())
        if (s->state() == QAbstractSocket::ConnectedState && s->peerPort() == gast.s.localPort()) annasEnde = s;
    ASSERT_NE(annasEnde, nullptr);
    annasEnde->blockSignals(true);
    gast.s.abort();
    ASSERT_TRUE(Bis([&] { return t.IstComputer[2] && t.Spieler[2].Name == "Computer1"; }));
    EXPECT_FALSE(netz.MenschAufPlatz(2));
    EXPECT_EQ(netz.AngemeldeteGaeste(), 0);
    EXPECT_TRUE(Bis([&] { return Marken().empty(); }));
}

}  // namespace
}  // namespace brix
