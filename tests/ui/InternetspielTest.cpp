// Im Internet spielen, von dort aus, wo ein Spieler beginnt: das Programm
// startet wie brix-skat (dieselbe Klasse, die main() startet), im Startfenster
// ein Klick auf "Im Internet spielen", der Anmeldedialog, das Foyer. Anna (das
// Fensterprogramm) eröffnet einen Tisch, Bert und Carl (eigene Prozesse ohne
// Fenster) fragen in der Lobby, Anna nimmt beide in "Neuer Mitspieler" an und
// spielt ein ganzes Spiel mit Klicks; zurück im Foyer setzt sie sich als Gast an
// Doras Tisch, spielt dort ein Spiel, geht ins Foyer und setzt sich wieder an
// Doras Tisch, deren Serie ohne sie weiterlief.
// Gegen einen echten ngircd, über echte Sockets; nichts greift am Weg vorbei ins Foyer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/gui/Fensterprogramm.h"
#include "core/Stichregeln.h"
#include "core/Tisch.h"
#include "net/Lobby.h"
#include "net/Tischverbindung.h"
#include "ui/Adapterdialog.h"
#include "ui/BrixButton.h"
#include "ui/Chatfenster.h"
#include "ui/Ergebnisfenster.h"
#include "ui/Hauptfenster.h"
#include "ui/Internetanmeldung.h"
#include "ui/Internetfoyer.h"
#include "ui/Menuepanel.h"
#include "ui/Netzdialoge.h"
#include "ui/Spieldialoge.h"
#include "ui/Spielerliste.h"
#include "ui/Startfenster.h"
#include "ui/Tischansicht.h"
#include "tests/Netzprozess.h"
#include "tests/lobby/Ircserver.h"
#include "tests/ui/Fensterhilfen.h"

namespace brix {
namespace {

const QString kCli = QStringLiteral(BRIX_CLI);

using test::Knoten;
using test::Sichtbar;


// Ein Programm wie brix-skat mit eigenem Einstellungsordner, dessen Lobby der
// Testserver ist; Stimmen, Geräusche und Animation aus, Pausen ohne Warten.
class Internetspiel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Starten());
        ASSERT_TRUE(ordner.isValid());
        QDir(ordner.path()).mkpath(QStringLiteral("Brix-Skat"));
        QFile ini(ordner.filePath(QStringLiteral("Brix-Skat/Brix-Skat.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[Settings]\nbrixIRCServer=127.0.0.1\nbrixIRCPort=" + std::to_string(server.Port()) +
                   "\nbrixIRCPasswort=" + test::IrcPasswort + "\nbrixServerPort=" + std::to_string(test::FreierPort()) +
                   "\nbrixSprachausgabe=False\nbrixGeräusche=False\nbrixAnimation=False\nbrixAlpha=False\n")
                      .c_str());
        ini.close();
        altPfad_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner.path());
    }
    void TearDown() override { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, altPfad_); }

    std::unique_ptr<test::Programm> Lobbyspieler(const QStringList& argumente) {
        return std::make_unique<test::Programm>(
            kCli, QStringList{"lobby", "--server", "127.0.0.1:" + QString::number(server.Port())} + argumente,
            QProcessEnvironment(), std::string("[Settings]\nbrixIRCPasswort=") + test::IrcPasswort + "\n");
    }

    test::Ircserver server{"irc.brix.test"};
    QTemporaryDir ordner;
    QString altPfad_;
};

// Die Uhren, die das Programm öfter als einmal in der Sekunde wecken würden
// (wiederholende Zeitgeber unter einer Sekunde), mit Namen ihres Eigentümers.
std::string KurzeUhren(Fensterprogramm& prog) {
    std::vector<QObject*> wurzeln = {&prog.Internet(), &prog.Netz()};
    if (prog.Internet().LobbyVerbindung() != nullptr) wurzeln.push_back(prog.Internet().LobbyVerbindung());
    for (QWidget* w : QApplication::topLevelWidgets()) wurzeln.push_back(w);
    std::string s;
    for (QObject* w : wurzeln)
        for (QTimer* u : w->findChildren<QTimer*>())
            if (u->isActive() && !u->isSingleShot() && u->interval() < 1000)
                s += std::string(u->parent()->metaObject()->className()) + ":" + std::to_string(u->interval()) + " ";
    return s;
}

// Was Anna an einem Tisch tut, sobald es sie angeht: reizen bis 30, den Skat
// ansehen, die zwei ersten Karten drücken, das vorgeschlagene Spiel ansagen,
// jede Karte mit einem Klick auf die erste erlaubte spielen. true: gehandelt.
bool AmTischKlicken(Fensterprogramm& prog, int& karten) {
    Tischansicht& a = prog.Ansicht();
    Hauptfenster& f = prog.Fenster();
    Tisch& t = prog.TischZustand();
    if (QMessageBox* m = a.OffeneMeldung(); m && m->isVisible()) {
        QAbstractButton* b = m->button(QMessageBox::Yes);
        test::Klicken(b ? b : m->button(QMessageBox::Ok));
        return true;
    }
    if (Reizdialog* r = a.Reizfenster(); r->isVisible() && !r->Beantwortet()) {
        const int wert = r->cmdReizen->text().section(QLatin1Char(' '), 0, 0).toInt();
        const bool weiter = r->cmdReizen->isVisible() && r->cmdReizen->isEnabled() &&
                            (wert <= 30 || r->cmdReizen->text() == QStringLiteral("&Spielen"));
        test::Klicken(weiter ? r->cmdReizen : r->cmdAbbrechen);
        return true;
    }
    if (Skatfrage* s = a.Skatfenster(); s->isVisible() && !s->Beantwortet()) {
        test::Klicken(s->cmdAnsehen);
        return true;
    }
    if (Drueckdialog* d = a.Drueckfenster(); d->isVisible() && d->Aktiv()) {
        for (int p = 1; p <= 12 && d->GewaehltZahl() < 2; ++p)
            if (f.Handkarte(p)->isVisible()) QTest::mouseClick(f.Handkarte(p), Qt::LeftButton);
        test::Klicken(d->cmdDruecken);
        return true;
    }
    if (Ansagedialog* an = a.Ansagefenster(); an->isVisible() && !an->Beantwortet()) {
        QTest::mouseClick(an->imgTSymbole[Grand], Qt::LeftButton);
        test::Klicken(an->cmdAnsagen);
        return true;
    }
    if (t.Phase == 4 && !t.Spielende && t.AmSpiel == 1 && !t.KarteLaeuft) {
        for (int p = 1; p <= 10; ++p) {
            const int c = t.Spieler[1].Blatt[p];
            if (c >= 1 && c <= 32 && t.Karten[c].Zustand == ZustandHand && KarteErlaubt(t, 1, c)) {
                ++karten;
                test::Klicken(f.Handkarte(p));
                return true;
            }
        }
    }
    return false;
}

TEST_F(Internetspiel, VomStartfensterAnDenTischUndZurueckInsFoyer) {
    // Mit BRIX_FENSTERFOTOS=ORDNER (unter einer echten Anzeige, etwa Xvfb) legt der
    // Test an jeder Stufe ein Bild des ganzen Bildschirms ab; das Tischfenster
    // füllt dann den Bildschirm.
    const QString fotos = qEnvironmentVariable("BRIX_FENSTERFOTOS");
    std::set<std::string> fotografiert;
    const auto foto = [&](const std::string& name) {
        if (fotos.isEmpty() || !fotografiert.insert(name).second) return;
        if (QScreen* s = QGuiApplication::primaryScreen())
            s->grabWindow(0).save(fotos + QStringLiteral("/") + QString::fromStdString(name) + QStringLiteral(".png"));
    };
    Programmwahl wahl;
    wahl.Saat = 17;
    wahl.Groesse = QSize(1280, 1024);
    if (!fotos.isEmpty() && QGuiApplication::primaryScreen() != nullptr)
        wahl.Groesse = QGuiApplication::primaryScreen()->availableGeometry().size();
    wahl.OhnePausen = true;
    Fensterprogramm prog(wahl, Versionsangabe{1, 0, 0}, test::Motive());
    Tisch& t = prog.TischZustand();
    Internetfoyer& foyer = prog.Internet();

    std::unique_ptr<test::Programm> bert, carl, dora, erik;
    enum Stufe {
        Start,
        Anmelden,
        Foyer,
        Eroeffnet,
        SpielBeiAnna,
        ZurueckVonAnna,
        FragtDora,
        SpielBeiDora,
        ZurueckVonDora,
        WiederAmTisch,
        Fertig
    };
    Stufe stufe = Start;
    int karten = 0, angenommen = 0, spieleBeiAnna = 0, spieleBeiDora = 0;
    bool menueGeprueft = false, menueOben = false, menueOffen = false, chatUeberTisch = false;
    bool carlWeg = false, carlGemeldet = false;
    QString gewaehlt, wartetAn;
    std::string meldungen;
    std::string imFoyer, fragen;
    QString titelAmTisch;
    std::string ablauf;
    const auto weiter = [&](Stufe s) {
        stufe = s;
        ablauf += " " + std::to_string(s);
    };
    const auto mitspielenBei = [&](const QString& tisch) {
        Spielerliste* l = foyer.Liste();
        if (l == nullptr || !l->isVisible() || t.Rolle != 0 || foyer.Wunschfenster() != nullptr) return false;
        QTreeWidgetItem* k = Knoten(*l, tisch);
        if (k == nullptr) return false;
        // Wie ein Spieler, der am Bild des Tisches sieht, ob ein Platz frei ist.
        if (foyer.LobbyVerbindung() != nullptr &&
            foyer.LobbyVerbindung()->Liste.TischVoll(tisch.mid(6).toStdString()))
            return false;
        l->lstSpieler->setCurrentItem(k);
        if (!l->cmdMitspielen->isEnabled()) return false;
        QTest::mouseClick(l->cmdMitspielen, Qt::LeftButton);
        return true;
    };
    test::Skript anna([&] {
        // Fragen, die Anna jederzeit mit "Ja" beantwortet ("Verbindung zu allen Spielern trennen?").
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (QAbstractButton* ja = m->button(QMessageBox::Yes)) {
                fragen += m->text().toStdString() + " [" + ja->text().toStdString() + "] ";
                test::Klicken(ja);
            } else if (QAbstractButton* ok = m->button(QMessageBox::Ok)) {
                // Eine Meldung (etwa eine Absage): gelesen, bestätigt, in den Spuren.
                meldungen += m->text().toStdString() + "\n";
                test::Klicken(ok);
            }
            return;
        }
        switch (stufe) {
            case Start:
                if (auto* d = Sichtbar<Startfensterdialog>(); d != nullptr && d->Offen()) {
                    foto("1-startfenster");
                    weiter(Anmelden);
                    test::Klicken(d->Knopf(3));  // "Im Internet spielen"
                }
                return;
            case Anmelden:
                if (auto* d = qobject_cast<InternetAnmeldedialog*>(QApplication::activeModalWidget())) {
                    foto("2-anmeldung");
                    d->txtNick->clear();
                    QTest::keyClicks(d->txtNick, QStringLiteral("Anna"));
                    weiter(Foyer);
                    test::Klicken(d->cmdWeiter);
                }
                return;
            case Foyer:
                if (foyer.Liste() != nullptr && foyer.Liste()->isVisible() && t.Rolle == 0) {
                    foto("3-foyer");
                    // Im Foyer gibt es keinen Tisch zu verlassen, und nichts weckt das Programm im Takt.
                    imFoyer += prog.Chat().cmdVerlassen->isVisible() ? "Chat-Knopf " : "";
                    imFoyer += prog.Fenster().mnuTischVerlassen->isVisible() ? "Menü " : "";
                    imFoyer += KurzeUhren(prog);
                    weiter(Eroeffnet);
                    bert = Lobbyspieler({"--nick", "Bert", "--mitspielen", "Anna", "--seed", "5"});
                    carl = Lobbyspieler({"--nick", "Carl", "--mitspielen", "Anna", "--seed", "6"});
                    test::Klicken(foyer.Liste()->cmdNeuerTisch);
                }
                return;
            case Eroeffnet:
                if (auto* a = qobject_cast<Adapterdialog*>(QApplication::activeModalWidget())) {
                    gewaehlt = a->ExterneAdresse().isEmpty() ? a->InterneAdresse() : a->ExterneAdresse();
                    test::Klicken(a->cmdOK);
                    return;
                }
                if (auto* d = Sichtbar<NeuerMitspielerDialog>()) {
                    foto("4-neuer-mitspieler");
                    ++angenommen;
                    QTest::mouseClick(d->cmdJa, Qt::LeftButton);
                    return;
                }
                if (auto* w = Sichtbar<Anmeldefenster>(); w != nullptr && wartetAn.isEmpty())
                    wartetAn = w->lblStatus->text();
                if (auto* w = Sichtbar<Anmeldefenster>();
                    w != nullptr && prog.Netz().AngemeldeteGaeste() == 2 && w->cmdStarten != nullptr &&
                    w->cmdStarten->isEnabled()) {
                    weiter(SpielBeiAnna);
                    test::Klicken(w->cmdStarten);
                }
                return;
            case SpielBeiAnna:
            case SpielBeiDora:
            case WiederAmTisch:
                if (Ergebnisfenster* e = prog.Ansicht().OffenesErgebnis(); e && e->isVisible()) {
                    if (stufe == WiederAmTisch) return;
                    foto(stufe == SpielBeiAnna ? "7-ergebnis-gastgeberin" : "9-ergebnis-gast");
                    EXPECT_EQ(e->cmdTischVerlassen->text(), QStringLiteral("&Zurück ins Foyer"));
                    if (stufe == SpielBeiAnna) {
                        ++spieleBeiAnna;
                        weiter(ZurueckVonAnna);
                    } else {
                        ++spieleBeiDora;
                        weiter(ZurueckVonDora);
                    }
                    test::Klicken(e->cmdTischVerlassen);
                    return;
                }
                if (stufe == WiederAmTisch && t.Rolle == 2 && t.Phase >= 1) {
                    // Wieder am Tisch, das nächste Spiel läuft: das Fenster schließen.
                    titelAmTisch = prog.Fenster().windowTitle();
                    weiter(Fertig);
                    // Wie ein Klick auf das Kreuz des Rahmens: erst die Frage, dann das Ende.
                    QTimer::singleShot(0, &prog.Fenster(), [&prog] { prog.Fenster().close(); });
                    return;
                }
                if (prog.Ansicht().Reizfenster()->isVisible())
                    foto(stufe == SpielBeiAnna ? "5-reizen-gastgeberin" : "8-reizen-gast");
                if (t.Phase == 4 && t.Spiel.Stich == 2) {
                    foto(stufe == SpielBeiAnna ? "6-stich-gastgeberin" : "8-stich-gast");
                    // Der Chat liegt nie über dem Tisch (über Stich, Hand, Dialogen):
                    // neben dem Tischfenster oder, auf kleinen Bildschirmen, unter der Liste.
                    const QRect innen(prog.Fenster().mapToGlobal(QPoint(0, 0)), prog.Fenster().size());
                    QRect tischflaeche = innen;
                    if (foyer.Liste() != nullptr && foyer.Liste()->isVisible() &&
                        foyer.Liste()->frameGeometry().intersects(innen))
                        tischflaeche.setRight(foyer.Liste()->frameGeometry().left() - 1);
                    if (prog.Chat().isVisible() && prog.Chat().frameGeometry().intersects(tischflaeche))
                        chatUeberTisch = true;
                }
                // Das Menü öffnet sich auch, wenn Anna eine Karte spielen soll.
                if (!menueGeprueft && t.Phase == 4 && !t.Spielende && t.AmSpiel == 1 && !t.KarteLaeuft) {
                    menueGeprueft = true;
                    QWidget* knopf = prog.Fenster().Menueknopf();
                    menueOben = QApplication::widgetAt(knopf->mapToGlobal(knopf->rect().center())) == knopf;
                    QTest::mouseClick(knopf, Qt::LeftButton);
                    menueOffen = prog.Fenster().Menue()->isVisible();
                    prog.Fenster().Menue()->hide();
                    return;
                }
                // Mitten in Annas Spiel stirbt Carl: Chat, Statuszeile und seine
                // Sprechblase sagen es, der Computer spielt seinen Platz zu Ende.
                if (stufe == SpielBeiAnna && t.Phase == 4 && t.Spiel.Stich >= 3 && carl && !carlWeg) {
                    carlWeg = true;
                    carl->p.kill();
                }
                if (carlWeg) {
                    const QLabel* status = prog.Fenster().Statuslabel(1);
                    if ((status->text() + status->toolTip()).contains(QStringLiteral("Die Verbindung zu Carl wurde getrennt!"))) {
                        carlGemeldet = true;
                        foto("6b-carl-weg");
                    }
                }
                AmTischKlicken(prog, karten);
                return;
            case ZurueckVonAnna:
                // Zurück im Foyer, wenn der Titel es sagt: ab da liegt nichts mehr vom
                // Tisch da (die Liste ist auch am Tisch zu sehen).
                if (t.Rolle == 0 && foyer.Liste() != nullptr && foyer.Liste()->isVisible() && !dora &&
                    prog.Fenster().windowTitle() == QStringLiteral("Brix-Skat - Foyer")) {
                    foto("7b-zurueck-im-foyer");
                    imFoyer += prog.Chat().cmdVerlassen->isVisible() ? "Chat-Knopf danach " : "";
                    // Vom letzten Tisch liegt nichts mehr da.
                    for (int p = 1; p <= 12; ++p)
                        if (prog.Fenster().Handkarte(p)->isVisible()) imFoyer += "Handkarte ";
                    for (int nr = 13; nr <= 32; ++nr)
                        if (prog.Fenster().Gegnerkarte(nr)->isVisible()) imFoyer += "Gegnerkarte ";
                    if (t.Spieler[2].Name != "Computer1") imFoyer += "Name " + t.Spieler[2].Name + " ";
                    imFoyer += prog.Fenster().mnuTischVerlassen->isVisible() ? "Menü danach " : "";
                    imFoyer += KurzeUhren(prog);
                    // Dora lässt zwischen zwei Spielen Zeit, wie ein Mensch: so ist ihr
                    // Tisch noch offen, wenn Anna wiederkommt.
                    dora = Lobbyspieler({"--nick", "Dora", "--eroeffnen", "--gaeste", "2", "--port",
                                         QString::number(test::FreierPort()), "--seed", "7", "--pause", "2000"});
                    erik = Lobbyspieler({"--nick", "Erik", "--mitspielen", "Dora", "--seed", "8"});
                }
                if (dora && mitspielenBei(QStringLiteral("Tisch Dora"))) weiter(FragtDora);
                return;
            case FragtDora:
                if (t.Rolle == 2) weiter(SpielBeiDora);
                return;
            case ZurueckVonDora:
                // Doras Serie geht ohne Anna weiter (der Computer hat ihren Platz);
                // Anna setzt sich wieder an ihren Tisch und spielt ab dem nächsten Spiel mit.
                if (t.Rolle == 0 && mitspielenBei(QStringLiteral("Tisch Dora"))) weiter(WiederAmTisch);
                return;
            case Fertig:
                return;
        }
    });
    QTimer notbremse;
    notbremse.setSingleShot(true);
    bool gehangen = false;
    std::string zustand;
    QObject::connect(&notbremse, &QTimer::timeout, [&] {
        Spielerliste* l = foyer.Liste();
        zustand = "Rolle " + std::to_string(t.Rolle) + ", Phase " + std::to_string(t.Phase) + ", Liste " +
                  (l != nullptr && l->isVisible() ? "sichtbar" : "fehlt") + ", Ergebnis " +
                  (prog.Ansicht().OffenesErgebnis() != nullptr ? "offen" : "zu") + ", Mitspielen " +
                  (l != nullptr && l->cmdMitspielen->isEnabled() ? "frei" : "gesperrt") + ", modal " +
                  (QApplication::activeModalWidget() ? QApplication::activeModalWidget()->metaObject()->className()
                                                     : "keins");
        if (l != nullptr)
            for (QTreeWidgetItemIterator it(l->lstSpieler); *it; ++it)
                zustand += std::string((*it)->parent() ? "\n  " : "\n") + (*it)->text(0).toStdString();
        if (foyer.LobbyVerbindung() != nullptr) zustand += "\nModell: " + foyer.LobbyVerbindung()->Liste.AlsZeile();
        gehangen = true;
        t.Programmende = true;
    });
    notbremse.start(200000);
    EXPECT_EQ(prog.Lauf(), 0);
    anna.Anhalten();
    const auto spuren = [&] {
        std::string s = "Stufen:" + ablauf + "\n" + zustand + "\nMeldungen: " + meldungen;
        for (auto* p : {bert.get(), carl.get(), dora.get(), erik.get()})
            if (p != nullptr) s += "\n=====\n" + p->Fehler();
        return s;
    };
    ASSERT_FALSE(gehangen) << spuren();
    EXPECT_EQ(stufe, Fertig) << spuren();
    EXPECT_EQ(angenommen, 2);
    EXPECT_EQ(spieleBeiAnna, 1);
    EXPECT_EQ(spieleBeiDora, 1);
    EXPECT_GT(karten, 0);
    EXPECT_EQ(imFoyer, "");
    // Die Fragen des Programms auf Deutsch: den Tisch verlassen, das Fenster schließen.
    EXPECT_NE(fragen.find("Verbindung zu allen Spielern trennen? [&Ja]"), std::string::npos) << fragen;
    EXPECT_NE(fragen.find("Soll Brix-Skat wirklich beendet werden? [&Ja]"), std::string::npos) << fragen;
    EXPECT_TRUE(menueGeprueft);
    EXPECT_TRUE(menueOben);
    EXPECT_TRUE(menueOffen);
    EXPECT_FALSE(chatUeberTisch);
    // Das Warten am Tisch nennt die Adresse, die im Anschlussdialog gewählt wurde.
    EXPECT_FALSE(gewaehlt.isEmpty());
    EXPECT_TRUE(wartetAn.endsWith(QStringLiteral("IP: ") + gewaehlt)) << wartetAn.toStdString() << " / " << gewaehlt.toStdString();
    EXPECT_TRUE(carlWeg);
    EXPECT_TRUE(carlGemeldet);
    EXPECT_TRUE(prog.Chat().txtVerlauf->toPlainText().contains(QStringLiteral("Die Verbindung zu Carl wurde getrennt!")))
        << prog.Chat().txtVerlauf->toPlainText().toStdString();
    EXPECT_FALSE(titelAmTisch.isEmpty());
    EXPECT_EQ(t.Spieler[1].Name, "Anna");
}

}  // namespace
}  // namespace brix
