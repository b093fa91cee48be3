// brix-skat: das Programm mit dem Tischfenster.
//
//   brix-skat [--seed N] [--offline] [--groesse BxH] [--kartensatz N]
//             [--bildschirmfoto ORDNER]
//
//   brix-skat [--eroeffnen [--gaeste N] | --mitspielen ADRESSE[:P]] [--port P]
//             [--selbst] [--buchungen DATEI]
//
// --offline überspringt das Startfenster und spielt gleich offline;
// --eroeffnen und --mitspielen überspringen es und setzen sich gleich an einen
// Tisch im lokalen Netz (der Gastgeber beginnt, wenn N Gäste angemeldet sind);
// --selbst lässt den Computerspieler für den Anwender reizen, drücken, ansagen
// und spielen und nach jedem Spiel weitergehen, bis die Serie zu Ende ist
// (ohne Pausen);
// --buchungen schreibt jede gebuchte Zeile in die Datei ("-": Standardausgabe);
// --bildschirmfoto spielt ein Spiel selbst durch (der Anwender reizt, nimmt
// den Skat auf, drückt und sagt an wie vorgeschlagen), legt dabei Bilder des
// Startfensters, des Reizens, der Ansage, eines Stichs und des
// Ergebnisfensters als PNG in den Ordner und beendet sich.
//
// Rückgabewerte: 0 beendet, 1 Kartenmotive fehlen, 2 falsche Befehlszeile,
// 3 keine Anzeige (weder X11 noch Wayland), 4 kein Tisch (--eroeffnen/--mitspielen).
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/gui/Fensterprogramm.h"
#include "settings/Einstellungen.h"
#include "ui/Einzelinstanz.h"
#include "ui/Fensterplatz.h"
#include "ui/Kartenmotive.h"

using namespace brix;

namespace {

// Aus der Projektversion des Builds (CMake project VERSION).
const Versionsangabe Version = Bauversion();

// Ohne Anzeige bricht Qt beim Laden des Fenstersystems hart ab; vorher auf
// Deutsch sagen, was fehlt und wie man zu einer Anzeige kommt.
bool AnzeigeVorhanden() {
    auto gesetzt = [](const char* name) {
        const char* wert = std::getenv(name);
        return wert != nullptr && *wert != '\0';
    };
    // Ein ausdrücklich gewähltes Fenstersystem (etwa "offscreen") prüft Qt selbst.
    return gesetzt("DISPLAY") || gesetzt("WAYLAND_DISPLAY") || gesetzt("QT_QPA_PLATFORM");
}

constexpr int ExitKeineAnzeige = 3;
constexpr int ExitBefehlszeile = 2;

}  // namespace

int main(int argc, char** argv) {
    if (!AnzeigeVorhanden()) {
        const std::string programm = argc > 0 && argv[0] != nullptr ? argv[0] : "brix-skat";
        const std::size_t schnitt = programm.rfind('/');
        const std::string ordner = schnitt == std::string::npos ? "" : programm.substr(0, schnitt + 1);
        std::fprintf(stderr,
                     "Brix-Skat: Das Tischfenster braucht eine Anzeige, hier ist aber keine "
                     "(weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).\n"
                     "Starte Brix-Skat in einer Desktop-Sitzung, über ssh mit X-Weiterleitung "
                     "(ssh -X) oder mit einer virtuellen Anzeige:\n"
                     "    xvfb-run %s\n"
                     "Ohne Fenster spielen die Computerspieler mit:\n"
                     "    %sbrix-skat-cli selfplay --games 12 --seed 1 --rounds 4\n",
                     programm.c_str(), ordner.c_str());
        return ExitKeineAnzeige;
    }
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Brix-Skat"));
    QCoreApplication::setApplicationName(QStringLiteral("Brix-Skat"));
    // Das Programm endet, wenn der Spielablauf endet, nicht mit dem letzten Fenster.
    app.setQuitOnLastWindowClosed(false);

    QCommandLineParser cl;
    const QCommandLineOption hilfeOpt = cl.addHelpOption();
    QCommandLineOption seedOpt(QStringLiteral("seed"), QStringLiteral("Startwert der Kartenverteilung"),
                               QStringLiteral("N"));
    QCommandLineOption offlineOpt(QStringLiteral("offline"), QStringLiteral("Gleich offline spielen"));
    QCommandLineOption groesseOpt(QStringLiteral("groesse"), QStringLiteral("Fenstergröße BxH"),
                                  QStringLiteral("BxH"));
    QCommandLineOption fotoOpt(QStringLiteral("bildschirmfoto"),
                               QStringLiteral("Ein Spiel selbst spielen, Bilder als PNG in den Ordner legen"),
                               QStringLiteral("ORDNER"));
    QCommandLineOption stilOpt(QStringLiteral("kartensatz"),
                               QStringLiteral("1 deutsch, 2 französisch, 3 vierfarbig"),
                               QStringLiteral("N"));
    QCommandLineOption eroeffnenOpt(QStringLiteral("eroeffnen"), QStringLiteral("Einen Tisch im lokalen Netz eröffnen"));
    QCommandLineOption gaesteOpt(QStringLiteral("gaeste"), QStringLiteral("Mit --eroeffnen: beginnen, wenn N Gäste da sind"),
                                 QStringLiteral("N"));
    QCommandLineOption mitspielenOpt(QStringLiteral("mitspielen"), QStringLiteral("Am Tisch unter ADRESSE[:P] mitspielen"),
                                     QStringLiteral("ADRESSE"));
    QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("Datenport des Tisches"), QStringLiteral("P"));
    QCommandLineOption selbstOpt(QStringLiteral("selbst"),
                                 QStringLiteral("Der Computerspieler spielt für Dich, Spiel für Spiel bis zum Serienende"));
    QCommandLineOption buchungenOpt(QStringLiteral("buchungen"),
                                    QStringLiteral("Jede gebuchte Zeile in die DATEI schreiben (-: Standardausgabe)"),
                                    QStringLiteral("DATEI"));
    cl.addOptions({seedOpt, offlineOpt, groesseOpt, fotoOpt, stilOpt, eroeffnenOpt, gaesteOpt, mitspielenOpt, portOpt,
                   selbstOpt, buchungenOpt});
    if (!cl.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "Brix-Skat: %s\n", qPrintable(cl.errorText()));
        return ExitBefehlszeile;
    }
    if (cl.isSet(hilfeOpt)) cl.showHelp(0);
    const QString fotoOrdner = cl.value(fotoOpt);
    // Eine unsinnige Größe wird abgelehnt, nicht still ersetzt.
    std::optional<QSize> groesse;
    if (cl.isSet(groesseOpt)) {
        groesse = GroesseLesen(cl.value(groesseOpt));
        if (!groesse) {
            std::fprintf(stderr,
                         "Brix-Skat: --groesse erwartet BxH mit B von %d bis %d und H von %d bis %d "
                         "(z. B. 1280x1024), nicht \"%s\".\n",
                         KleinsteBreite, GroessteSeite, KleinsteHoehe, GroessteSeite,
                         qPrintable(cl.value(groesseOpt).left(40)));
            return ExitBefehlszeile;
        }
    }

    int gaeste = 0;
    if (cl.isSet(gaesteOpt)) {
        bool ok = false;
        gaeste = cl.value(gaesteOpt).toInt(&ok);
        if (!ok || gaeste < 0 || gaeste > 2) {
            std::fprintf(stderr, "Brix-Skat: --gaeste erwartet 0, 1 oder 2.\n");
            return ExitBefehlszeile;
        }
    }
    int portVorgabe = 0;
    if (cl.isSet(portOpt)) {
        bool ok = false;
        portVorgabe = cl.value(portOpt).toInt(&ok);
        if (!ok || portVorgabe < 1 || portVorgabe > 65534) {
            std::fprintf(stderr, "Brix-Skat: --port erwartet eine Zahl von 1 bis 65534.\n");
            return ExitBefehlszeile;
        }
    }
    if (cl.isSet(eroeffnenOpt) && cl.isSet(mitspielenOpt)) {
        std::fprintf(stderr, "Brix-Skat: --eroeffnen und --mitspielen schließen einander aus.\n");
        return ExitBefehlszeile;
    }

    // 1. Nur eine Instanz je Einstellungsordner: wer einen eigenen Ordner hat
    // (XDG_CONFIG_HOME), ist ein anderer Anwender und darf daneben spielen.
    Einzelinstanz instanz(QStringLiteral("brix-skat.lock"),
                          QFileInfo(EinstellungsspeicherOeffnen()->fileName()).absolutePath());
    if (!instanz.Erste()) {
        QMessageBox::information(nullptr, QStringLiteral("Brix-Skat"),
                                 QStringLiteral("Brix-Skat ist bereits gestartet!"));
        return 0;
    }

    // Die Kartenmotive; ohne sie kein Spiel.
    Kartenmotive motive;
    if (!motive.Laden()) {
        QMessageBox::critical(nullptr, QStringLiteral("Brix-Skat"), MeldungKartenmotiveStart());
        return 1;
    }

    Programmwahl wahl;
    if (cl.isSet(seedOpt)) wahl.Saat = cl.value(seedOpt).toULongLong();
    wahl.Offline = cl.isSet(offlineOpt);
    wahl.Groesse = groesse;
    if (cl.isSet(stilOpt)) {
        const int s = cl.value(stilOpt).toInt();
        wahl.Kartensatz = s == 1 || s == 2 ? s : 3;
    }
    wahl.Eroeffnen = cl.isSet(eroeffnenOpt);
    wahl.Gaeste = gaeste;
    wahl.Mitspielen = cl.value(mitspielenOpt);
    wahl.Port = portVorgabe;
    wahl.Selbst = cl.isSet(selbstOpt);
    wahl.Fotoordner = fotoOrdner;
    // --buchungen: jede gebuchte Zeile, wie brix-skat-cli tisch sie schreibt.
    if (cl.isSet(buchungenOpt)) {
        const QString ziel = cl.value(buchungenOpt);
        wahl.Buchungen = ziel == QStringLiteral("-") ? stdout : std::fopen(QFile::encodeName(ziel).constData(), "w");
        if (wahl.Buchungen == nullptr) {
            std::fprintf(stderr, "Brix-Skat: %s lässt sich nicht schreiben.\n", qPrintable(ziel));
            return ExitBefehlszeile;
        }
    }
    int rc = 0;
    {
        Fensterprogramm programm(wahl, Version, motive);
        rc = programm.Lauf();
    }
    if (wahl.Buchungen != nullptr && wahl.Buchungen != stdout) std::fclose(wahl.Buchungen);
    return rc;
}
