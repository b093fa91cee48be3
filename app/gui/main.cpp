// brix-skat: das Programm mit dem Tischfenster.
//
//   brix-skat [--seed N] [--offline] [--stiche N] [--groesse BxH]
//             [--bildschirmfoto ORDNER]
//
// --offline wählt im Startfenster sofort "offline"; --stiche N spielt für die
// Ansicht N Karten eines Grand vor; --bildschirmfoto legt Bilder des
// Startfensters und des Tischfensters als PNG in den Ordner und beendet.
#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include "app/gui/Vorfuehrung.h"
#include "core/Tisch.h"
#include "settings/Einstellungen.h"
#include "ui/Einzelinstanz.h"
#include "ui/Fensterplatz.h"
#include "ui/Hauptfenster.h"
#include "ui/Infofenster.h"
#include "ui/Kartenmotive.h"
#include "ui/Menuepanel.h"
#include "ui/Startfenster.h"

using namespace brix;

namespace {

const Versionsangabe Version{0, 1, 0};

void Foto(QWidget& w, const QString& ordner, const QString& name) {
    if (ordner.isEmpty()) return;
    QDir().mkpath(ordner);
    w.grab().save(QDir(ordner).filePath(name));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Brix-Skat"));
    QCoreApplication::setApplicationName(QStringLiteral("Brix-Skat"));

    QCommandLineParser cl;
    cl.addHelpOption();
    QCommandLineOption seedOpt(QStringLiteral("seed"), QStringLiteral("Startwert der Kartenverteilung"),
                               QStringLiteral("N"));
    QCommandLineOption offlineOpt(QStringLiteral("offline"), QStringLiteral("Gleich offline spielen"));
    QCommandLineOption sticheOpt(QStringLiteral("stiche"), QStringLiteral("N Karten vorspielen"),
                                 QStringLiteral("N"));
    QCommandLineOption groesseOpt(QStringLiteral("groesse"), QStringLiteral("Fenstergröße BxH"),
                                  QStringLiteral("BxH"));
    QCommandLineOption fotoOpt(QStringLiteral("bildschirmfoto"),
                               QStringLiteral("Bilder als PNG in den Ordner legen und beenden"),
                               QStringLiteral("ORDNER"));
    QCommandLineOption stilOpt(QStringLiteral("kartensatz"),
                               QStringLiteral("1 deutsch, 2 französisch, 3 vierfarbig"),
                               QStringLiteral("N"));
    QCommandLineOption ansichtOpt(QStringLiteral("ansicht"),
                                  QStringLiteral("reizen, skat oder spiel (Vorgabe)"),
                                  QStringLiteral("NAME"));
    cl.addOptions({seedOpt, offlineOpt, sticheOpt, groesseOpt, fotoOpt, stilOpt, ansichtOpt});
    cl.process(app);

    // 1. Nur eine Instanz.
    Einzelinstanz instanz;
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

    std::uint32_t startwert = static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
    if (cl.isSet(seedOpt)) startwert = cl.value(seedOpt).toUInt();

    // Die Einstellungen (einmal beim Start) und was die Anzeige davon braucht.
    Startumgebung umgebung;
    umgebung.Programmordner = QCoreApplication::applicationDirPath().toStdString();
    std::unique_ptr<QSettings> speicher = EinstellungsspeicherOeffnen();
    const Einstellungen e = EinstellungenLesen(*speicher, umgebung);
    Tisch t;
    EinstellungenAufTisch(e, t);

    Hauptfenster fenster(t, motive);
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
    if (cl.isSet(stilOpt)) {
        const int s = cl.value(stilOpt).toInt();
        opt.Stil = s == 1 ? Kartenstil::Deutsch : s == 2 ? Kartenstil::Franzoesisch : Kartenstil::Turnier;
    }
    fenster.OptionenSetzen(opt);

    // Lage des Fensters.
    const QRect bildschirm = fenster.screen() ? fenster.screen()->availableGeometry() : QRect(0, 0, 1600, 1000);
    GespeicherteLage gespeichert = LageLesen(*speicher);
    if (cl.isSet(groesseOpt)) {
        const QStringList bxh = cl.value(groesseOpt).split(QLatin1Char('x'));
        if (bxh.size() == 2) {
            gespeichert.Vorhanden = true;
            gespeichert.Zustand = 0;
            gespeichert.Rechteck = QRect(0, 0, bxh[0].toInt(), bxh[1].toInt());
        }
    }
    const Fensterlage lage = FensterlageBerechnen(gespeichert, bildschirm, e.Vollbild);
    fenster.setGeometry(lage.Rechteck);
    if (lage.Maximiert)
        fenster.showMaximized();
    else
        fenster.show();

    const QString fotoOrdner = cl.value(fotoOpt);
    const int stiche = cl.value(sticheOpt).toInt();

    const QString ansicht = cl.value(ansichtOpt);
    auto offlineBeginnen = [&] {
        fenster.setWindowTitle(QStringLiteral("Brix-Skat"));
        KartenGeben(t, startwert);
        fenster.VorhandSetzen(1);
        fenster.TischAbraeumen();
        if (ansicht == QLatin1String("reizen") || ansicht == QLatin1String("skat")) {
            const bool skat = ansicht == QLatin1String("skat");
            if (skat) {
                t.Phase = 2;
                t.Spiel.Alleinspieler = 1;
                BlattAufbauen(t, 1, Grand, true, false);
            }
            fenster.AllesAnzeigen();
            if (!skat) fenster.SkatkartenZeigen(false);
            fenster.KartenAnspielbarMachen(skat, !skat);
            fenster.StatusTextSetzen(1, skat ? QStringLiteral("Bitte zwei Karten drücken")
                                             : QStringLiteral("Reizen"));
            fenster.StatusTextSetzen(2, QStringLiteral("1. Spiel"));
            fenster.SprechblaseZeigen(2, QStringLiteral("20?"));
            fenster.SprechblaseZeigen(3, QStringLiteral("Ja"));
            fenster.LabPassenAktuallisieren(3, false, QStringLiteral("reizte bis 20"));
            return;
        }
        SpielAnsagenUndSpielen(t, Grand, stiche);
        fenster.AllesAnzeigen();
        fenster.KartenAnspielbarMachen(false, t.AmSpiel != 1);
        fenster.StatusTextSetzen(1, QStringLiteral("Du spielst Grand"));
        fenster.StatusTextSetzen(2, QStringLiteral("%1. Stich").arg(t.Spiel.Stich));
        fenster.SprechblaseZeigen(2, QStringLiteral("Viel Glück!"));
        fenster.SprechblaseZeigen(3, QStringLiteral("Na dann zeig mal,⏎was Du kannst!"));
        fenster.LabPassenAktuallisieren(2, false, QStringLiteral("passte"));
        fenster.LabPassenAktuallisieren(3, false, QStringLiteral("reizte bis 18"));
        fenster.AmSpielHervorheben();
        const Stich& st = t.Stiche[t.Spiel.Stich];
        if (st.Gewinner > 0 && t.Karten[st.Karten[3]].Zustand == ZustandImStich)
            fenster.StichZeigen(st.Gewinner);
    };

    VorfuehrungAnschliessen(fenster);

    if (cl.isSet(offlineOpt) || !fotoOrdner.isEmpty()) {
        if (!fotoOrdner.isEmpty()) {
            Startfenster start(&fenster);
            fenster.setWindowTitle(StartTitel(Version));
            start.show();
            QCoreApplication::processEvents();
            Foto(start, fotoOrdner, QStringLiteral("startfenster.png"));
            start.WahlAbschliessen(1);
        }
        offlineBeginnen();
        if (!fotoOrdner.isEmpty()) {
            QCoreApplication::processEvents();
            Foto(fenster, fotoOrdner, QStringLiteral("tischfenster.png"));
            fenster.Menue()->Oeffnen(fenster.mapToGlobal(QPoint(0, fenster.height() - 35)));
            QCoreApplication::processEvents();
            Foto(*fenster.Menue(), fotoOrdner, QStringLiteral("menue.png"));
            // Alle Vorderseiten je Stil und die Rückseiten auf einem Bogen.
            for (int stil = 1; stil <= 3; ++stil) {
                QPixmap bogen(8 * 96 + 4, 5 * 140 + 4);
                bogen.fill(QColor(101, 152, 101));
                QPainter p(&bogen);
                for (int k = 1; k <= 32; ++k)
                    p.drawPixmap(4 + ((k - 1) % 8) * 96, 4 + ((k - 1) / 8) * 140,
                                 motive.Vorderseite(static_cast<Kartenstil>(stil), k));
                for (int d = 1; d <= AnzahlDeckblaetter; ++d)
                    p.drawPixmap(4 + (d - 1) * 96, 4 + 4 * 140, motive.Rueckseite(d));
                p.end();
                bogen.save(QDir(fotoOrdner).filePath(QStringLiteral("karten-%1.png").arg(stil)));
            }
            return 0;
        }
        return app.exec();
    }

    // Das Startfenster.
    auto* start = new Startfenster(&fenster);
    start->setAttribute(Qt::WA_DeleteOnClose);
    fenster.setWindowTitle(StartTitel(Version));
    QObject::connect(start, &Startfenster::InfoGewuenscht, start, [start] {
        Infofenster info(Version, start);
        info.exec();
    });
    QObject::connect(start, &Startfenster::Gewaehlt, start, [start](int index) {
        if (index >= 2) {
            QMessageBox::information(start, QStringLiteral("Brix-Skat"),
                                     QStringLiteral("Diese Wahl steht in dieser Version noch nicht zur "
                                                    "Verfügung. Bitte spiele offline gegen den Computer."));
        }
    });
    fenster.GegnerBereicheZeigen(false);
    QObject::connect(start, &Startfenster::Geschlossen, &fenster, [&](int modus) {
        fenster.setWindowTitle(QStringLiteral("Brix-Skat"));
        fenster.GegnerBereicheZeigen(true);
        if (modus == 0) {
            fenster.close();
            return;
        }
        offlineBeginnen();
    });
    QObject::connect(fenster.mnuInfo, &QAction::triggered, &fenster, [&fenster] {
        Infofenster info(Version, &fenster);
        info.exec();
    });
    start->show();
    fenster.DialogPlatzieren(start, layout::Dialogart::Sonstiger);
    // Beim ersten Zeigen einblenden; dauert das länger als 0,7 Sekunden, bleibt
    // das Einblenden fortan aus.
    if (fenster.Einblenden(start, false) > 700) fenster.Optionen().Alpha = false;
    return app.exec();
}
