// Lage und Größe des Fensters aus den Einstellungen und der Befehlszeile an
// den Grenzen der Zahlen, und der Start des Programms ohne Anzeige.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

#include "ui/Fensterplatz.h"

namespace brix {
namespace {

const QRect Bildschirm(0, 0, 1600, 1000);

// Gespeicherte Werte nahe den Grenzen von int: entweder gelten sie als nicht
// gespeichert, oder das Fenster landet ganz auf dem Bildschirm.
TEST(Fensterplatz, GespeicherteLageAnDenGrenzen) {
    struct Fall {
        const char* links;
        const char* oben;
        const char* breite;
        const char* hoehe;
        bool vorhanden;
    };
    const std::vector<Fall> faelle = {
        {"2147483647", "10", "900", "700", false},
        {"-2147483648", "10", "900", "700", false},
        {"10", "2147483647", "900", "700", false},
        {"10", "-2147483648", "900", "700", false},
        {"2147483648", "10", "900", "700", false},  // passt nicht in int
        {"32001", "10", "900", "700", false},
        {"10", "-32001", "900", "700", false},
        {"10", "10", "2147483647", "700", false},
        {"10", "10", "900", "-2147483648", false},
        {"10", "10", "20001", "700", false},
        {"32000", "-32000", "900", "700", true},
        {"-32000", "32000", "20000", "20000", true},
        {"100", "100", "200", "150", true},
    };
    for (const Fall& f : faelle) {
        QTemporaryDir ordner;
        QSettings s(ordner.filePath(QStringLiteral("t.ini")), QSettings::IniFormat);
        s.setValue(QStringLiteral("Settings/brixMainLeft"), QString::fromLatin1(f.links));
        s.setValue(QStringLiteral("Settings/brixMainTop"), QString::fromLatin1(f.oben));
        s.setValue(QStringLiteral("Settings/brixMainWidth"), QString::fromLatin1(f.breite));
        s.setValue(QStringLiteral("Settings/brixMainHeight"), QString::fromLatin1(f.hoehe));
        const GespeicherteLage g = LageLesen(s);
        const std::string fall = std::string(f.links) + " " + f.oben + " " + f.breite + " " + f.hoehe;
        EXPECT_EQ(g.Vorhanden, f.vorhanden) << fall;
        const QRect r = FensterlageBerechnen(g, Bildschirm, false).Rechteck;
        EXPECT_TRUE(Bildschirm.contains(r)) << fall;
        EXPECT_GE(r.width(), 200) << fall;
    }
}

TEST(Fensterplatz, GroesseDerBefehlszeile) {
    struct Fall {
        const char* text;
        std::optional<QSize> groesse;
    };
    const std::vector<Fall> faelle = {
        {"1280x1024", QSize(1280, 1024)},
        {" 800x600 ", QSize(800, 600)},
        {"200x150", QSize(200, 150)},
        {"20000x20000", QSize(20000, 20000)},
        {"199x600", std::nullopt},
        {"800x149", std::nullopt},
        {"20001x600", std::nullopt},
        {"-5x-5", std::nullopt},
        {"2147483647x2147483647", std::nullopt},
        {"-2147483648x-2147483648", std::nullopt},
        {"99999999999x600", std::nullopt},
        {"800x", std::nullopt},
        {"x600", std::nullopt},
        {"800x600x3", std::nullopt},
        {"groß", std::nullopt},
    };
    for (const Fall& f : faelle) EXPECT_EQ(GroesseLesen(QString::fromUtf8(f.text)), f.groesse) << f.text;
}

// Das Fenster samt Rahmen im freien Teil des Bildschirms: 800 x 600 innen
// auf einem Bildschirm von 800 x 600 wird so klein, dass Titelleiste und
// Rahmen passen (die Titelleiste stand sonst über dem oberen Rand); ein
// hinausragendes rückt hinein, ein passendes bleibt.
TEST(Fensterplatz, RahmenPasstAufDenBildschirm) {
    const QMargins rahmen(4, 28, 4, 4);
    struct Fall {
        const char* was;
        QRect innen, frei, erwartet;
    };
    const std::vector<Fall> faelle = {
        {"so groß wie der Bildschirm", QRect(0, 0, 800, 600), QRect(0, 0, 800, 600), QRect(4, 28, 792, 568)},
        {"mit Leiste oben", QRect(0, 0, 800, 600), QRect(0, 24, 800, 576), QRect(4, 52, 792, 544)},
        {"ragt unten hinaus", QRect(100, 700, 600, 400), QRect(0, 0, 1280, 1024), QRect(100, 620, 600, 400)},
        {"Titelleiste über dem Rand", QRect(100, 10, 600, 400), QRect(0, 0, 1280, 1024), QRect(100, 28, 600, 400)},
        {"passt", QRect(100, 100, 600, 400), QRect(0, 0, 1280, 1024), QRect(100, 100, 600, 400)},
    };
    for (const Fall& f : faelle) {
        const QRect r = InnenflaecheEinpassen(f.innen, rahmen, f.frei);
        EXPECT_EQ(r, f.erwartet) << f.was;
        EXPECT_TRUE(f.frei.contains(r.marginsAdded(rahmen))) << f.was;
    }
}

// Das Programm selbst: falsche Befehlszeile und keine Anzeige enden mit
// einer deutschen Meldung und dem dokumentierten Rückgabewert, nie mit
// einem Abbruch in Qt.
TEST(Programmstart, FalscheBefehlszeileUndKeineAnzeige) {
    struct Fall {
        QStringList argumente;
        bool mitAnzeige;
        int rueckgabe;
        const char* meldung;
    };
    const std::vector<Fall> faelle = {
        {{"--groesse", "-2147483648x-2147483648"}, true, 2, "--groesse erwartet BxH"},
        {{"--groesse", "99999999999x600"}, true, 2, "--groesse erwartet BxH"},
        {{"--groesse=1280x"}, true, 2, "--groesse erwartet BxH"},
        {{"--gibtsnicht"}, true, 2, "gibtsnicht"},
        {{}, false, 3, "Das Tischfenster braucht eine Anzeige"},
        {{"--offline"}, false, 3, "xvfb-run"},
    };
    for (const Fall& f : faelle) {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.remove(QStringLiteral("DISPLAY"));
        umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
        umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (f.mitAnzeige) umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess p;
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral(BRIX_PROGRAMM), f.argumente);
        ASSERT_TRUE(p.waitForFinished(-1));
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << f.argumente.join(' ').toStdString();
        EXPECT_EQ(p.exitCode(), f.rueckgabe) << f.argumente.join(' ').toStdString();
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.meldung))) << fehler.toStdString();
    }
}

}  // namespace
}  // namespace brix
