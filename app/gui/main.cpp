// brix-skat: das Programm mit dem Tischfenster.
//
//   brix-skat [--seed N] [--offline] [--groesse BxH] [--kartensatz N]
//             [--bildschirmfoto ORDNER]
//
// --offline überspringt das Startfenster und spielt gleich offline;
// --bildschirmfoto spielt ein Spiel selbst durch (der Anwender reizt, nimmt
// den Skat auf, drückt und sagt an wie vorgeschlagen), legt dabei Bilder des
// Startfensters, des Reizens, der Ansage, eines Stichs und des
// Ergebnisfensters als PNG in den Ordner und beendet sich.
//
// Rückgabewerte: 0 beendet, 1 Kartenmotive fehlen, 2 falsche Befehlszeile,
// 3 keine Anzeige (weder X11 noch Wayland).
#include <QAction>
#include <QFileInfo>
#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/gui/Bildschirmfotos.h"
#include "core/Tisch.h"
#include "flow/Programmlauf.h"
#include "flow/Spielablauf.h"
#include "kontext/Warten.h"
#include "kontext/Zufall.h"
#include "settings/Einstellungen.h"
#include "sound/StimmenVorbereiten.h"
#include "records/Statistikspeicher.h"
#include "ui/Einzelinstanz.h"
#include "ui/Fensterbefehle.h"
#include "ui/Fensterplatz.h"
#include "ui/Hauptfenster.h"
#include "ui/Infofenster.h"
#include "ui/Kartenmotive.h"
#include "ui/Protokolldatei.h"
#include "ui/Startfenster.h"
#include "ui/Tischansicht.h"
#include "ui/Tonausgabe.h"

using namespace brix;

namespace {

// Aus der Projektversion des Builds (CMake project VERSION).
const Versionsangabe Version{BRIX_VERSION_HAUPT, BRIX_VERSION_NEBEN, BRIX_VERSION_REVISION};

Anzeigeoptionen OptionenAus(const Einstellungen& e) {
    Anzeigeoptionen opt;
    opt.Stil = StilAusEinstellungen(e.Kartensatz, e.HerzRot);
    opt.Deckblatt = e.Deckblatt;
    opt.Linksb = e.Linksb;
    opt.Tastatur = e.TastaturBedienung;
    opt.Augen = e.Augen;
    opt.Animation = e.Animation;
    opt.Alpha = e.Alpha;
    opt.Grafik = e.Grafik;
    opt.Hintergrundtextur = e.hfoBGBRIX;
    // Die Tischfarbe steht in der Reihenfolge Blau-Grün-Rot.
    opt.Tischfarbe = QColor(e.BGColor & 0xFF, (e.BGColor >> 8) & 0xFF, (e.BGColor >> 16) & 0xFF);
    opt.Ton = e.Sprachausgabe;
    opt.Anfaengermodus = e.Anfaengermodus;
    // Twips je Pixel aus der Bildschirmauflösung (96 dpi: 15).
    if (const QScreen* sc = QGuiApplication::primaryScreen(); sc && sc->logicalDotsPerInch() > 0)
        opt.TwipsProPixel = 1440.0 / sc->logicalDotsPerInch();
    return opt;
}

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
    cl.addOptions({seedOpt, offlineOpt, groesseOpt, fotoOpt, stilOpt});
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

    // 4. Die eine Zufallsquelle, einmal gesät.
    std::uint64_t saat = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    if (cl.isSet(seedOpt)) saat = cl.value(seedOpt).toULongLong();

    // 6. Die Einstellungen (einmal beim Start).
    Startumgebung umgebung;
    umgebung.Programmordner = QCoreApplication::applicationDirPath().toStdString();
    // Stimmen und Geräusche: das Ausgabegerät wird vor den Einstellungen geprüft
    // (ohne Gerät bleiben Sprachausgabe und Geräusche aus).
    StimmenVorbereiten(umgebung.Programmordner);
    Tonausgabe ton(umgebung.Programmordner);
    umgebung.Soundgeraet = ton.Geraet();
    std::unique_ptr<QSettings> speicher = EinstellungsspeicherOeffnen();
    auto tisch = std::make_unique<Tisch>();
    Tisch& t = *tisch;
    Einstellungen e = EinstellungenBeimStart(*speicher, t, umgebung);

    // 7. Das Tischfenster.
    Hauptfenster fenster(t, motive);
    Anzeigeoptionen opt = OptionenAus(e);
    opt.TonGeraet = ton.Geraet();
    if (cl.isSet(stilOpt)) {
        const int s = cl.value(stilOpt).toInt();
        opt.Stil = s == 1 ? Kartenstil::Deutsch : s == 2 ? Kartenstil::Franzoesisch : Kartenstil::Turnier;
    }
    fenster.OptionenSetzen(opt);
    fenster.setWindowTitle(QStringLiteral("Brix-Skat"));

    const QRect bildschirm = fenster.screen() ? fenster.screen()->availableGeometry() : QRect(0, 0, 1600, 1000);
    GespeicherteLage gespeichert = LageLesen(*speicher);
    if (groesse) {
        gespeichert.Vorhanden = true;
        gespeichert.Zustand = 0;
        gespeichert.Rechteck = QRect(QPoint(0, 0), *groesse);
    }
    const Fensterlage lage = FensterlageBerechnen(gespeichert, bildschirm, e.Vollbild);
    fenster.setGeometry(lage.Rechteck);
    if (lage.Maximiert)
        fenster.showMaximized();
    else
        fenster.show();

    // Der Spielablauf mit der einen Uhr, dem einen Warten und dem Tischfenster als Ansicht.
    Systemuhr uhr;
    Wartehilfe warten(uhr, t.Programmende, false);
    Zufall zufall(saat);
    Tischansicht ansicht(fenster, warten);
    Ablaufkontext kontext{t, ansicht, zufall, warten, nullptr};
    Spielablauf ablauf(kontext);
    ansicht.AblaufSetzen(&ablauf);
    ton.EinstellungenSetzen(e);
    ansicht.TonausgabeSetzen(&ton);
    // Tonschalter, "Letzter Stich:", die Einstellungen, Partien speichern und
    // laden und die Hinweise der noch fehlenden Fenster.
    auto* befehle = new Fensterbefehle(fenster, Version);
    befehle->EinstellungenVerbinden(e, *speicher, umgebung);
    befehle->EinstellungenUebernommen = [&ton](const Einstellungen& neu) { ton.EinstellungenSetzen(neu); };
    // Hörprobe im Einstellungsdialog: "18" mit Stimme, Lautsprecher und
    // Lautstärke der Probe; danach gelten wieder die gespeicherten Werte.
    befehle->Hoerprobe = [&ton, &warten, &e](int sitz, const std::string& ordner, int kanal, std::uint32_t v) {
        ton.SitzSetzen(sitz, ordner, kanal, v);
        ton.Abspielen("18", sitz, true, false, warten);
        ton.EinstellungenSetzen(e);
    };
    // "Statistik &leeren" im Ergebnisfenster und im Spielstand.
    const auto statistikLeeren = [&speicher, &t] { StatistikLeeren(*speicher, t); };
    befehle->StatistikLeeren = statistikLeeren;
    ansicht.StatistikLeeren = statistikLeeren;
    befehle->SpielstandVerbinden(ablauf, warten, e.PartiePfad);
    // "Partie laden" im Startfenster: der Ablauf fragt nach der Datei.
    ablauf.Ladedialog = [befehle] { return befehle->LadedialogZeigen(); };
    // Der Tonschalter beginnt wie die Sprachausgabe der Einstellungen.
    t.TonAn = !t.Sprachausgabe;
    befehle->TonUmschalten();
    // Der Tonschalter aus: was gerade klingt, verstummt.
    QObject::connect(fenster.mnuTon, &QAction::triggered, &ton, [&t, &ton] {
        if (!t.TonAn) ton.Verstummen();
    });

    // Das Schließen des Fensters (Rahmen, "&Beenden"): offline ohne Rückfrage;
    // jedes Warten endet dann sofort.
    fenster.SchliessPruefungSetzen([&t] {
        t.Programmende = true;
        return true;
    });
    // Nebenfenster öffnen sich, ohne eine eigene Ereignisschleife zu starten
    // und ohne das Schließen des Tischfensters zu blockieren (nicht modal).
    auto zeigen = [](QDialog* d) {
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->setWindowModality(Qt::NonModal);
        d->show();
    };
    auto hinweis = [&zeigen](QWidget* eltern, const QString& text) {
        auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Brix-Skat"), text,
                                    QMessageBox::Ok, eltern);
        zeigen(box);
    };
    ProtokollBefehlVerbinden(fenster.mnuProtokoll, &fenster, [&ablauf] { return ablauf.Serienprotokolle(); });

    StartfensterImTisch start(fenster, warten);
    start.Titel = StartTitel(Version);
    start.Einrichten = [&](Startfensterdialog& s) {
        QObject::connect(&s, &Startfensterdialog::InfoGewuenscht, &s,
                         [&s, &zeigen] { zeigen(new Infofenster(Version, &s)); });
        befehle->StartfensterVerbinden(s);
        QObject::connect(&s, &Startfensterdialog::Gewaehlt, &s, [&s, &hinweis](int index) {
            if (index >= 3 && index != 5)
                hinweis(&s, QStringLiteral("Diese Wahl steht in dieser Version noch nicht zur "
                                           "Verfügung. Bitte spiele offline gegen den Computer."));
        });
    };
    start.OfflineGewaehlt = [&] {
        OfflineRegelnLesen(*speicher, e);
        EinstellungenUebernehmen(e, t);
    };
    if (!cl.isSet(offlineOpt)) ablauf.Start = &start;

    std::unique_ptr<Bildschirmfotos> fotos;
    if (!fotoOrdner.isEmpty()) fotos = std::make_unique<Bildschirmfotos>(ansicht, start, fotoOrdner);

    // 9. Die erste Serie; Lauf() kehrt mit "&Beenden" oder beim Programmende zurück.
    ablauf.Lauf();

    // "&Beenden" im Ergebnisfenster: derselbe Befehl wie im Menü.
    t.Programmende = true;
    ton.Verstummen();
    if (fenster.isVisible()) fenster.close();
    if (!fotos) EinstellungenAmEnde(*speicher, e, t);
    return 0;
}
