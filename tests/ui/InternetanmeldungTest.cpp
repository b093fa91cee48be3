// Der Dialog "Im Internet spielen" wie ein Spieler ihn bedient: tippen, "&Weiter",
// "&Abbrechen" während der Anmeldung.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "ui/Internetanmeldung.h"

namespace brix {
namespace {

// Schließt die nächste Meldung und merkt sich ihren Text.
struct Meldung {
    QTimer uhr;
    QString text;
    Meldung() {
        QObject::connect(&uhr, &QTimer::timeout, [this] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = m->text();
                m->accept();
            }
        });
        uhr.start(5);
    }
};

// Tippt Zeichen für Zeichen, auch Umlaute.
void Tippen(QWidget* w, const QString& text) {
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

TEST(Internetanmeldung, NamenBeimTippenUndBeimWeiter) {
    struct Fall {
        const char* getippt;
        const char* imFeld;     // was danach im Feld steht
        const char* meldung;    // Meldung bei "&Weiter" (leer: angenommen)
        const char* angemeldet; // der Name, mit dem angemeldet wird
    };
    const Fall faelle[] = {
        {"Anna", "Anna", "", "Anna"},
        {"  Bert ", "Bert", "", "Bert"},
        {"ABCDEFGHIJKL", "ABCDEFGHijkl", "", "ABCDEFGHijkl"},
        {"x", "x", "Der Nickname muss mindestens 2 Zeichen lang sein!", ""},
        {"9Leben", "9Leben", "Der Nickname muss mit einem Buchstaben anfangen!", ""},
        {"Jörg", "Jörg", "Der Nickname darf nur Buchstaben des Alphabets und Ziffern enthalten! Umlaute (ä, ö, ü) und ß sind nicht erlaubt.", ""},
        {"Müller", "Müller", "Der Nickname darf nur Buchstaben des Alphabets und Ziffern enthalten! Umlaute (ä, ö, ü) und ß sind nicht erlaubt.", ""},
        {"Strauß", "Strauß", "Der Nickname darf nur Buchstaben des Alphabets und Ziffern enthalten! Umlaute (ä, ö, ü) und ß sind nicht erlaubt.", ""},
        // Beim Tippen abgewiesene Anfänge: die Taste zählt nicht, der Rest wird weitergetippt.
        {"Webmaster1", "Webmster1", "", "Webmster1"},
        {"SpielerX", "SpieleX", "", "SpieleX"},
        {"Tisch|1", "Tisc1", "", "Tisc1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        InternetAnmeldedialog d(QString(), false);
        QString gemeldet;
        d.Anmelden = [&](const QString& nick, bool fun, QString&) {
            EXPECT_FALSE(fun);
            gemeldet = nick;
            return true;
        };
        d.show();
        Tippen(d.txtNick, QString::fromUtf8(f.getippt));
        Meldung m;
        d.cmdWeiter->click();
        EXPECT_EQ(d.txtNick->text().toStdString(), f.imFeld);
        EXPECT_EQ(m.text.toStdString(), f.meldung);
        EXPECT_EQ(gemeldet.toStdString(), f.angemeldet);
        EXPECT_EQ(d.result() == QDialog::Accepted, *f.angemeldet != 0);
    }
    // Die Statuszeile sagt, warum eine Taste nicht zählte.
    InternetAnmeldedialog d(QString(), false);
    d.show();
    Tippen(d.txtNick, QStringLiteral("Admin"));
    EXPECT_EQ(d.txtNick->text(), QStringLiteral("Admi"));
    EXPECT_EQ(d.lblStatus->text(), QStringLiteral("Der Name Admin ist ungültig!"));
    // Der ganze Titel passt in das Fenster, mit Platz für die Knöpfe des Rahmens.
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Brix-Skat - Mitspieler im Internet treffen"));
    QFont titelschrift = d.font();
    titelschrift.setBold(true);
    EXPECT_GE(d.width(), QFontMetrics(titelschrift).horizontalAdvance(d.windowTitle()) + 100);
}

TEST(Internetanmeldung, AbbrechenWaehrendDerAnmeldungUndFehler) {
    InternetAnmeldedialog d(QStringLiteral("Anna"), true);
    d.show();
    EXPECT_TRUE(d.optFun->isChecked());
    EXPECT_FALSE(d.chkWerten->isEnabled());
    EXPECT_FALSE(d.chkWerten->toolTip().isEmpty());
    bool abgebrochen = false;
    d.AnmeldungAbbrechen = [&] { abgebrochen = true; };
    // Die Anmeldung wartet (wie die Lobby) mit laufenden Ereignissen, bis abgebrochen wird.
    d.Anmelden = [&](const QString&, bool fun, QString& fehler) {
        EXPECT_TRUE(fun);
        EXPECT_FALSE(d.cmdWeiter->isEnabled());
        QTimer::singleShot(20, d.cmdAbbrechen, &QPushButton::click);
        while (!abgebrochen) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        fehler = QStringLiteral("Der IRC-Server konnte nicht erreicht werden!");
        return false;
    };
    Meldung m;
    d.cmdWeiter->click();
    EXPECT_TRUE(abgebrochen);
    EXPECT_TRUE(d.isVisible());  // der Abbruch beendet die Anmeldung, nicht den Dialog
    EXPECT_EQ(m.text, QStringLiteral("Der IRC-Server konnte nicht erreicht werden!"));
    EXPECT_EQ(d.lblStatus->text(), QStringLiteral("Fehler bei der Anmeldung!"));
    EXPECT_TRUE(d.cmdWeiter->isEnabled());
    d.cmdAbbrechen->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace brix
