// Die Fenster des Spiels im lokalen Netz mit einer echten Tischverbindung und
// einem rohen Gast über einen echten Socket: die Frage "Neuer Mitspieler"
// (Ja, Nein, Nein mit Ignorieren), die Frage "Verbindung zu allen Spielern
// trennen?" beim Verlassen und im Anmeldefenster, das Lesen der Adresse und
// der Chat über die Chatverbindung eines rohen Gastes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QThread>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/OhneFenster.h"
#include "flow/Spielablauf.h"
#include "net/Tischnachrichten.h"
#include "records/Spielliste.h"
#include "net/Tischverbindung.h"
#include "ui/BrixButton.h"
#include "ui/Hauptfenster.h"
#include "ui/Menuepanel.h"
#include "settings/Einstellungen.h"
#include "ui/Chatfenster.h"
#include "ui/Netzdialoge.h"
#include "ui/Wiederanmeldung.h"
#include "tests/Netzprozess.h"
#include "tests/ui/Fensterhilfen.h"
#include "tests/Netzprozess.h"

namespace brix {
namespace {

using brix::test::FreierPort;

// Lässt Ereignisse laufen, bis die Bedingung gilt; eine Notbremse nach vielen
// Runden, damit ein Fehler den Test nicht festhält (keine Zeitmessung).
bool Bis(const std::function<bool()>& bedingung) {
    for (int i = 0; i < 4000; ++i) {
        if (bedingung()) return true;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QTcpSocket().waitForReadyRead(5);
    }
    return bedingung();
}

using test::Sichtbar;

// Ein roher Gast: verbindet den Datenport und liest die Befehle des Gastgebers.
struct Gast {
    QTcpSocket s;
    std::string rest;
    std::vector<std::string> befehle;

    explicit Gast(quint16 port) { s.connectToHost(QHostAddress::LocalHost, port); }
    void Senden(const std::string& befehl, const std::string& p) {
        const std::string z = ZeileBauen(befehl, p);
        s.write(z.data(), static_cast<qint64>(z.size()));
        s.flush();
    }
    void Lesen() {
        rest += s.readAll().toStdString();
        std::size_t e;
        while ((e = rest.find('\n')) != std::string::npos) {
            std::string z = rest.substr(0, e);
            rest.erase(0, e + 1);
            if (!z.empty() && z.back() == '\r') z.pop_back();
            if (auto n = ZeileLesen(z)) befehle.push_back(n->Befehl);
        }
    }
    bool Bekommen(const std::string& befehl) {
        return Bis([&] {
            Lesen();
            return std::find(befehle.begin(), befehle.end(), befehl) != befehle.end();
        });
    }
};

// Der Gastgeber: eigener Tisch und eine Verbindung, die auf einem freien Port hört.
struct Gastgeber {
    std::unique_ptr<Tisch> tp = std::make_unique<Tisch>();
    Tisch& t = *tp;
    Systemuhr uhr;
    Wartehilfe warten{uhr, t.Programmende, true};
    Zufall zufall{7};
    Tischverbindung netz{t, warten, zufall, nullptr};
    quint16 port = FreierPort();
    QWidget fenster;
    int geklopft = 0;

    Gastgeber() {
        t.Spieler[1].Name = "Gastgeberin";
        std::string fehler;
        EXPECT_TRUE(netz.Eroeffnen(port, fehler)) << fehler;
        NeueMitspielerFragen(netz, &fenster, [this] { ++geklopft; });
    }
};

TEST(Netzfenster, NeuerMitspielerJaNeinUndIgnorieren) {
    struct Fall {
        const char* name;
        bool ja;
        bool ignorieren;
        const char* antwort;
    };
    for (const Fall& f : {Fall{"ja", true, false, "JAALSERSATZSERVER"}, Fall{"nein", false, false, "NEIN"},
                          Fall{"nein, ignorieren", false, true, "NEIN"}}) {
        SCOPED_TRACE(f.name);
        Gastgeber wirt;
        Gast anna(wirt.port);
        ASSERT_TRUE(anna.s.waitForConnected(10000));
        anna.Senden("MITSPIELEN", "Anna");
        ASSERT_TRUE(Bis([] { return Sichtbar<NeuerMitspielerDialog>() != nullptr; }));
        NeuerMitspielerDialog* d = Sichtbar<NeuerMitspielerDialog>();
        EXPECT_EQ(d->lblFrage->text(),
                  QStringLiteral("Anna möchte an Deinem Tisch mitspielen!\n\nAkzeptierst Du ihn als Mitspieler?"));
        EXPECT_EQ(wirt.geklopft, 1);
        // Solange die Frage offen ist, antwortet der Gastgeber nicht.
        anna.Lesen();
        EXPECT_TRUE(anna.befehle.empty());
        d->chkIgnorieren->setChecked(f.ignorieren);
        (f.ja ? d->cmdJa : d->cmdNein)->click();
        ASSERT_TRUE(anna.Bekommen(f.antwort));
        if (f.ja) {
            EXPECT_TRUE(wirt.netz.HatVerbindungen());
            continue;
        }
        EXPECT_TRUE(Bis([&] { return anna.s.state() == QAbstractSocket::UnconnectedState; }));
        // Eine neue Anfrage derselben Spielerin: mit Ignorieren ohne Frage abgelehnt.
        Gast nochmal(wirt.port);
        ASSERT_TRUE(nochmal.s.waitForConnected(10000));
        nochmal.Senden("MITSPIELEN", "Anna");
        if (f.ignorieren) {
            ASSERT_TRUE(nochmal.Bekommen("NEIN"));
            EXPECT_EQ(wirt.geklopft, 1);
            EXPECT_EQ(Sichtbar<NeuerMitspielerDialog>(), nullptr);
        } else {
            ASSERT_TRUE(Bis([] { return Sichtbar<NeuerMitspielerDialog>() != nullptr; }));
            EXPECT_EQ(wirt.geklopft, 2);
            Sichtbar<NeuerMitspielerDialog>()->cmdJa->click();
            ASSERT_TRUE(nochmal.Bekommen("JAALSERSATZSERVER"));
        }
    }
}

// Beantwortet die nächste Frage "Verbindung zu allen Spielern trennen?".
struct Antwort {
    QTimer uhr;
    int gefragt = 0;
    explicit Antwort(QMessageBox::StandardButton knopf) {
        QObject::connect(&uhr, &QTimer::timeout, [this, knopf] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (m == nullptr || m->text() != QStringLiteral("Verbindung zu allen Spielern trennen?")) return;
            ++gefragt;
            m->button(knopf)->click();
        });
        uhr.start(10);
    }
};

TEST(Netzfenster, TischVerlassenFragtNurMitVerbundenenSpielern) {
    {
        // Ohne Gast: keine Frage, der Tisch schließt, der Port ist wieder frei.
        Gastgeber wirt;
        Antwort ja(QMessageBox::Yes);
        EXPECT_TRUE(TischVerlassenFragen(wirt.netz, &wirt.fenster));
        EXPECT_EQ(ja.gefragt, 0);
        EXPECT_EQ(wirt.t.Rolle, 0);
        std::string fehler;
        EXPECT_TRUE(wirt.netz.Eroeffnen(wirt.port, fehler)) << fehler;
    }
    Gastgeber wirt;
    Gast anna(wirt.port);
    ASSERT_TRUE(anna.s.waitForConnected(10000));
    ASSERT_TRUE(Bis([&] { return wirt.netz.HatVerbindungen(); }));
    {
        Antwort nein(QMessageBox::No);
        EXPECT_FALSE(TischVerlassenFragen(wirt.netz, &wirt.fenster));
        EXPECT_EQ(nein.gefragt, 1);
        EXPECT_EQ(wirt.t.Rolle, 1);
        EXPECT_TRUE(wirt.netz.HatVerbindungen());
    }
    // Im Anmeldefenster: "&Abbrechen" stellt dieselbe Frage; Nein lässt es offen, Ja schließt.
    Anmeldefenster a(true, &wirt.fenster);
    a.Verbunden = [&] { return wirt.netz.HatVerbindungen(); };
    a.TrennenFragen = [&] { return TischVerlassenFragen(wirt.netz, &a); };
    a.show();
    {
        Antwort nein(QMessageBox::No);
        a.cmdAbbrechen->click();
        EXPECT_EQ(nein.gefragt, 1);
        EXPECT_TRUE(a.isVisible());
    }
    {
        Antwort ja(QMessageBox::Yes);
        a.cmdAbbrechen->click();
        EXPECT_EQ(ja.gefragt, 1);
        EXPECT_FALSE(a.isVisible());
        EXPECT_EQ(a.result(), QDialog::Rejected);
    }
    EXPECT_EQ(wirt.t.Rolle, 0);
    EXPECT_TRUE(Bis([&] { return anna.s.state() == QAbstractSocket::UnconnectedState; }));
}

// Wie Bis, aber für Zustände, die eine Uhr des Programms nachführt: wartet
// wirklich (höchstens zehn Sekunden, eine Notbremse, keine Zeitmessung).
bool BisUhr(const std::function<bool()>& bedingung) {
    QElapsedTimer z;
    z.start();
    while (!bedingung() && z.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(5);
    }
    return bedingung();
}

// Ein roher Gast fragt, der Gastgeber klickt in "Neuer Mitspieler" auf "&Ja",
// der Gast meldet sich mit seinem Namen an.
bool AngenommenUndAngemeldet(Gast& gast, const std::string& name) {
    if (!gast.s.waitForConnected(10000)) return false;
    gast.Senden("MITSPIELEN", name);
    if (!Bis([] { return Sichtbar<NeuerMitspielerDialog>() != nullptr; })) return false;
    Sichtbar<NeuerMitspielerDialog>()->cmdJa->click();
    if (!gast.Bekommen("JAALSERSATZSERVER")) return false;
    gast.Senden("NAME", name);
    return true;
}

// Im Menü des Tischfensters: der Gastgeber meldet eine angemeldete Spielerin
// ab (nach der Frage), und der Tisch lässt sich von dort schließen.
TEST(Netzfenster, MenueMeldetSpielerAbUndVerlaesstDenTisch) {
    Gastgeber wirt;
    Hauptfenster f(wirt.t, test::Motive());
    f.resize(900, 650);
    f.show();
    int verlassen = 0;
    TischbefehleVerbinden(f, wirt.netz, wirt.t, [&verlassen] { ++verlassen; });
    Menuepanel& m = *f.Menue();
    m.SchutzzeitSetzen(0);
    const auto eintrag = [&m](int nr) {
        m.Oeffnen(QPoint(0, 640));
        QApplication::processEvents();
        return m.Netzeintrag(nr);
    };
    ASSERT_TRUE(BisUhr([&] { return f.mnuTischVerlassen->isVisible(); }));
    EXPECT_EQ(eintrag(3)->text(), QStringLiteral("&Tisch schließen"));
    EXPECT_FALSE(eintrag(1)->isVisible());

    Gast anna(wirt.port);
    ASSERT_TRUE(AngenommenUndAngemeldet(anna, "Anna"));
    ASSERT_TRUE(BisUhr([&] { return f.mnuAbmelden2->isVisible(); }));
    BrixButton* abmelden = eintrag(1);
    EXPECT_TRUE(abmelden->isVisible());
    EXPECT_EQ(abmelden->text(), QStringLiteral("Anna abmelden"));
    EXPECT_FALSE(eintrag(2)->isVisible());

    // Nein: sie bleibt. Ja: sie wird getrennt, der Eintrag verschwindet.
    QString frage;
    for (const auto knopf : {QMessageBox::No, QMessageBox::Yes}) {
        QTimer uhr;
        QObject::connect(&uhr, &QTimer::timeout, [&frage, knopf] {
            if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                frage = b->text();
                b->button(knopf)->click();
            }
        });
        uhr.start(10);
        eintrag(1)->click();
        EXPECT_EQ(frage, QStringLiteral("Möchtest Du Anna wirklich abmelden?"));
        if (knopf == QMessageBox::No) {
            EXPECT_TRUE(wirt.netz.MenschAufPlatz(2));
        }
    }
    EXPECT_TRUE(Bis([&] { return anna.s.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(BisUhr([&] { return !f.mnuAbmelden2->isVisible(); }));
    EXPECT_EQ(wirt.netz.AngemeldeteGaeste(), 0);

    eintrag(3)->click();
    EXPECT_EQ(verlassen, 1);
}

// Sitzt ein Gast am selben Rechner (derselben Adresse) wie der Gastgeber, zeigt
// das Fenster unter seinem Schild die Marke "gleiches Netzwerk". Ohne Tisch
// verschwindet sie. Die Tischanzeigen folgen den Meldungen der Tischverbindung:
// weder mit noch ohne Tisch läuft dafür eine Uhr.
TEST(Netzfenster, GleichesNetzMarkeNurAmTisch) {
    const auto tischuhrLaeuft = [](const Hauptfenster& f) {
        for (QTimer* u : f.findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
            if (u->isActive() && !u->isSingleShot()) return true;
        return false;
    };
    {
        // Ohne Tisch läuft nichts.
        auto tp = std::make_unique<Tisch>();
        Tisch& t = *tp;
        Hauptfenster f(t, test::Motive());
        Systemuhr uhr;
        Wartehilfe warten(uhr, t.Programmende, true);
        Zufall zufall(3);
        Tischverbindung netz(t, warten, zufall, nullptr);
        TischbefehleVerbinden(f, netz, t, [] {});
        EXPECT_FALSE(tischuhrLaeuft(f));
    }
    Gastgeber wirt;
    Hauptfenster f(wirt.t, test::Motive());
    f.resize(900, 650);
    f.show();
    TischbefehleVerbinden(f, wirt.netz, wirt.t, [] {});
    EXPECT_TRUE(f.mnuTischVerlassen->isVisible());
    EXPECT_FALSE(tischuhrLaeuft(f));
    Gast anna(wirt.port);
    ASSERT_TRUE(AngenommenUndAngemeldet(anna, "Anna"));
    ASSERT_TRUE(anna.Bekommen("BRIXMYIP"));
    QLabel* marke = f.GleichesNetzMarke(2);
    ASSERT_TRUE(BisUhr([&] { return marke->isVisible(); }));
    EXPECT_TRUE(f.mnuAbmelden2->isVisible());
    EXPECT_EQ(f.mnuAbmelden2->text(), QStringLiteral("Anna abmelden"));
    EXPECT_EQ(marke->toolTip(), QStringLiteral("ACHTUNG! Spieler verwenden das gleiche Netzwerk (IP-Adresse)!"));
    EXPECT_FALSE(f.GleichesNetzMarke(3)->isVisible());
    // Unter Annas Schild, ohne es zu berühren.
    const QRect schild = f.Schild(2)->geometry();
    EXPECT_GE(marke->y(), schild.bottom());
    EXPECT_GE(marke->x(), schild.x());
    EXPECT_LE(marke->geometry().right(), schild.right());
    wirt.netz.TischSchliessen();
    EXPECT_TRUE(BisUhr([&] { return !marke->isVisible() && !f.mnuTischVerlassen->isVisible(); }));
    EXPECT_FALSE(f.mnuAbmelden2->isVisible());
    EXPECT_FALSE(tischuhrLaeuft(f));
}

// Stirbt der Gastgeber mitten in der Serie, wartet dieses Programm (der zuerst
// angenommene Gast, also der Ersatzserver) auf den anderen Gast: das Fenster
// "Wiederanmeldung..." sagt es und sperrt solange die Eingaben (anwendungsmodal);
// es schließt, sobald der andere wieder angemeldet ist, und die Serie geht zu Ende.
TEST(Netzfenster, WiederanmeldungNachDemTodDesGastgebers) {
    const quint16 port = FreierPort();
    const QString cli = QStringLiteral(BRIX_CLI);
    brix::test::Programm wirt(cli, {"tisch", "--eroeffnen", "--port", QString::number(port), "--gaeste", "2",
                                    "--seed", "5"});
    ASSERT_TRUE(wirt.ZeileAbwarten("Tisch eröffnet")) << wirt.Fehler();
    auto tp = std::make_unique<Tisch>();
    Tisch& t = *tp;
    NamenSetzen(t, KartensatzFranzoesisch);
    t.Spieler[1].Name = "Fenster";
    t.Sitz1Computer = false;
    t.Spielmodus = 4;
    OnlineRegelnAnwenden(t, false);
    Systemuhr uhr;
    Wartehilfe warten(uhr, t.Programmende, true);
    Zufall zufall(9);
    AnsichtOhneFenster ansicht(t);
    std::string spur;
    Tischverbindung netz(t, warten, zufall, [&spur](const std::string& z) { spur += z + "\n"; });
    Ablaufkontext k{t, ansicht, zufall, warten, &netz, &netz};
    Spielablauf ablauf(k);
    netz.Ablauf = &ablauf;
    ansicht.Ergebnis = [&](const std::string&, const std::string&) {
        return PartieZuEnde(t) ? Ergebniswahl::Beenden : Ergebniswahl::NaechstesSpiel;
    };
    int gebucht = 0;
    ablauf.NachDemSpiel = [&](const Tisch&) { ++gebucht; };
    QWidget tischfenster;
    tischfenster.show();
    WiederanmeldungVerbinden(&tischfenster, netz);
    std::string fehler;
    ASSERT_TRUE(netz.Mitspielen(QStringLiteral("127.0.0.1"), port, 10000, fehler)) << fehler;
    brix::test::Programm gast(cli, {"tisch", "--mitspielen", "127.0.0.1:" + QString::number(port), "--seed", "6"});

    // Mitten im dritten Spiel stirbt der Gastgeber. Was das Fenster zeigt, hält
    // der Test fest, wenn die Tischverbindung es verlangt.
    QStringList texte;
    bool gesperrt = false, getoetet = false, geschlossen = false;
    const auto anzeigen = netz.Wiederanmeldung;
    netz.Wiederanmeldung = [&, anzeigen](const std::string& text) {
        anzeigen(text);
        auto* w = Sichtbar<Wiederanmeldefenster>();
        if (text.empty()) {
            geschlossen = w == nullptr;
            return;
        }
        texte << (w != nullptr ? w->labText->text() : QString());
        gesperrt = gesperrt || (w != nullptr && QApplication::activeModalWidget() == w);
    };
    QTimer beobachter;
    QObject::connect(&beobachter, &QTimer::timeout, [&] {
        if (!getoetet && t.Partie.SpielNr >= 3 && t.Phase == 4 && t.Spiel.Stich >= 2) {
            getoetet = true;
            wirt.p.kill();
        }
    });
    beobachter.start(5);
    ablauf.Lauf();
    beobachter.stop();
    ASSERT_TRUE(getoetet);
    EXPECT_TRUE(gesperrt) << spur;
    EXPECT_TRUE(geschlossen);
    EXPECT_EQ(Sichtbar<Wiederanmeldefenster>(), nullptr);
    EXPECT_EQ(texte.filter(QStringLiteral("Warte auf Wiederanmeldung von ")).size(), 1)
        << texte.join("|").toStdString() << "\n" << spur;
    EXPECT_FALSE(ablauf.Abgebrochen) << ablauf.Abbruchgrund;
    EXPECT_EQ(gebucht, 24);
    netz.AlleVerbindungenTrennen();
    EXPECT_EQ(gast.Ende(), 0) << gast.Fehler();
    EXPECT_EQ(gast.Buchungen().size(), 24u) << gast.aus;
}

TEST(Netzfenster, AdresseMitUndOhnePort) {
    struct Fall {
        const char* text;
        const char* rechner;
        int port;
    };
    for (const Fall& f : {Fall{"192.168.1.101:7001", "192.168.1.101", 7001}, Fall{"skattisch", "skattisch", 7005},
                          Fall{"skattisch:abc", "skattisch", 7005}, Fall{"  10.0.0.2:8100 ", "10.0.0.2", 8100},
                          Fall{"", "127.0.0.1", 7005}, Fall{":9000", "127.0.0.1", 9000},
                          Fall{"host:70000", "host", 7005}, Fall{"host:0", "host", 7005}}) {
        const Tischadresse a = TischadresseLesen(QString::fromUtf8(f.text), 7005);
        EXPECT_EQ(a.Rechner.toStdString(), f.rechner) << f.text;
        EXPECT_EQ(a.Port, f.port) << f.text;
    }
}

// Der Chat am Tisch: was ein roher Gast über die Chatverbindung schickt,
// erscheint beim Gastgeber als Text (auch Auszeichnung und Steuerzeichen);
// was der Gastgeber tippt und sendet, kommt mit seinem Namen und seiner
// Stilmarke beim Gast an. Am Tisch lässt sich das Fenster nicht schließen.
TEST(Netzfenster, ChatUeberDieChatverbindung) {
    Gastgeber wirt;
    QTemporaryDir ordner;
    Einstellungen e = Einstellungen::Vorgaben();
    Chatfenster chat(e, nullptr, ordner.path());
    ChatAnTischBinden(chat, wirt.netz, wirt.t);
    chat.show();
    // Erst die Datenverbindung, dann die Chatverbindung.
    Gast daten(wirt.port);
    ASSERT_TRUE(daten.s.waitForConnected(10000));
    ASSERT_TRUE(Bis([&] { return wirt.netz.HatVerbindungen(); }));
    QTcpSocket gast;
    gast.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(wirt.port + 1));
    ASSERT_TRUE(gast.waitForConnected(10000));
    const std::string zeilen[] = {"<Jörg> Gut Blatt! <b>fett</b>[RTF=0000000255" "11]",
                                  "<Jörg> a\x1b[2Jb\x07" "c"};
    for (const std::string& z : zeilen) {
        const std::string roh = NachCp1252(z) + "\r\n";
        gast.write(roh.data(), static_cast<qint64>(roh.size()));
    }
    gast.flush();
    ASSERT_TRUE(Bis([&] { return chat.txtVerlauf->document()->blockCount() >= 2; }));
    EXPECT_EQ(chat.txtVerlauf->document()->toPlainText().toStdString(), "Jörg: Gut Blatt! <b>fett</b>\nJörg: a [2Jb c");

    QTest::keyClicks(chat.txtEingabe, QStringLiteral("Danke"));
    QTest::mouseClick(chat.cmdSenden, Qt::LeftButton);
    std::string angekommen;
    ASSERT_TRUE(Bis([&] {
        angekommen += gast.readAll().toStdString();
        return angekommen.find('\n') != std::string::npos;
    }));
    // "G" ist rot (ohne eigene Farbe), fett nach Vorgabe.
    EXPECT_EQ(AusCp1252(angekommen), "<Gastgeberin> Danke[RTF=0000000255" "10]\r\n");
    chat.close();
    EXPECT_TRUE(chat.isVisible());
}

}  // namespace
}  // namespace brix
