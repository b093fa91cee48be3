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
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QPushButton>
#include <QTimer>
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
#include "flow/OhneFenster.h"
#include "flow/Programmlauf.h"
#include "flow/Spielablauf.h"
#include "kontext/Warten.h"
#include "kontext/Zufall.h"
#include "net/Tischverbindung.h"
#include "records/Spielliste.h"
#include "settings/Einstellungen.h"
#include "sound/StimmenVorbereiten.h"
#include "records/Statistikspeicher.h"
#include "ui/Einzelinstanz.h"
#include "ui/Fensterbefehle.h"
#include "ui/Fensterplatz.h"
#include "ui/Hauptfenster.h"
#include "ui/Infofenster.h"
#include "ui/Internetfoyer.h"
#include "ui/Kartenmotive.h"
#include "ui/Chatfenster.h"
#include "ui/Netzdialoge.h"
#include "ui/Wiederanmeldung.h"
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

// Für --selbst: die Dialoge des Anwenders beantwortet der Computerspieler
// (wie brix-skat-cli), das Tischfenster zeigt das Spiel.
class SelbstbedienteAnsicht final : public Tischansicht {
public:
    SelbstbedienteAnsicht(Hauptfenster& f, Wartehilfe& w, Tisch& t) : Tischansicht(f, w), ohne_(t) {
        ohne_.Ergebnis = [&t](const std::string&, const std::string&) {
            return PartieZuEnde(t) ? Ergebniswahl::Beenden : Ergebniswahl::NaechstesSpiel;
        };
    }
    ReizDialogAntwort ReizDialog(const ReizDialogDaten& d) override { return ohne_.ReizDialog(d); }
    void ReizDialogSchliessen() override {}
    bool SkatAufnehmenFragen(const std::string& text) override { return ohne_.SkatAufnehmenFragen(text); }
    DrueckAntwort ZweiKartenDruecken(const DrueckDaten& d) override { return ohne_.ZweiKartenDruecken(d); }
    TaufeAntwort TrumpfBestimmen(const TaufeDaten& d) override { return ohne_.TrumpfBestimmen(d); }
    AufgabeAntwort AufgabeBestaetigen(const AufgabeDialogTexte& d) override { return ohne_.AufgabeBestaetigen(d); }
    Ergebniswahl Ergebnisfenster(const std::string& kopf, const std::string& aufschluesselung,
                                 const std::string& protokoll) override {
        return ohne_.Ergebnisfenster(kopf, aufschluesselung, protokoll);
    }
    Anwenderzug AnwenderAmZug() override { return ohne_.AnwenderAmZug(); }
    bool StichKlickErfolgt() override { return true; }
    void Meldung(const std::string& text, const std::string& titel, Meldungsart art) override {
        ohne_.Meldung(text, titel, art);
    }
    bool Frage(const std::string& text, const std::string& titel) override { return ohne_.Frage(text, titel); }

private:
    AnsichtOhneFenster ohne_;
};

// Die Adresse, unter der die anderen den Tisch erreichen: die erste IPv4-Adresse
// außer der Schleife, sonst 127.0.0.1.
QString EigeneAdresse() {
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
    return QStringLiteral("127.0.0.1");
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
    // Mit --selbst entfallen die Pausen (Sprechblasen, Stiche zeigen); auf die
    // anderen Programme am Tisch wird wirklich gewartet.
    Wartehilfe warten(uhr, t.Programmende, cl.isSet(selbstOpt));
    Zufall zufall(saat);
    std::unique_ptr<Tischansicht> ansichtBesitz =
        cl.isSet(selbstOpt) ? std::make_unique<SelbstbedienteAnsicht>(fenster, warten, t)
                            : std::make_unique<Tischansicht>(fenster, warten);
    Tischansicht& ansicht = *ansichtBesitz;
    // Die Tischverbindung gibt es immer; offline (Rolle 0) bleibt sie still.
    Tischverbindung netz(t, warten, zufall, [](const std::string& zeile) {
        std::fprintf(stderr, "%s\n", zeile.c_str());
        std::fflush(stderr);
    });
    Ablaufkontext kontext{t, ansicht, zufall, warten, &netz, &netz};
    Spielablauf ablauf(kontext);
    netz.Ablauf = &ablauf;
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

    // --- Spielen im lokalen Netz ---
    // Der Chat: Zeilen des Tisches im Stil ihres Absenders, Floskeln neben dem Programm.
    auto* chat = new Chatfenster(e, speicher.get(), QString::fromStdString(umgebung.Programmordner), &fenster);
    ChatAnTischBinden(*chat, netz, t);
    chat->Geraeusch = [&t, &ton, &warten](const char* geraeusch) {
        if (t.Geraeusche && t.TonAn) ton.Abspielen(geraeusch, 1, true, true, warten);
    };
    // "Im Internet spielen": anmelden, im Foyer die Liste und der Chat; von dort
    // an einen Tisch wie im lokalen Netz, nur mit Adresse und Port aus der Lobby.
    Internetfoyer internet(t, netz, warten, zufall, e, speicher.get(), &fenster, chat);
    // Den Tisch verlassen (Gast) bzw. alle Verbindungen trennen (Gastgeber);
    // im Internet geht es danach im Foyer weiter.
    const auto tischVerlassen = [&netz, &fenster, chat, &t, &internet] {
        if (t.Rolle == 0) return;
        if (internet.Verbunden()) {
            internet.TischVerlassen(&fenster);
            return;
        }
        if (TischVerlassenFragen(netz, &fenster)) chat->hide();
    };
    QObject::connect(chat->cmdVerlassen, &QPushButton::clicked, chat, tischVerlassen);
    ansicht.TischVerlassen = [&netz, &fenster, chat, &internet] {
        if (internet.Verbunden()) return internet.TischVerlassen(&fenster);
        if (!TischVerlassenFragen(netz, &fenster)) return false;
        chat->hide();
        return true;
    };
    for (int platz = 2; platz <= 3; ++platz) {
        QObject::connect(chat->cmdAbmelden[static_cast<std::size_t>(platz - 2)], &QPushButton::clicked, chat,
                         [platz, &netz, &t, chat] {
                             const QString name = QString::fromStdString(Trimmen(t.Spieler[platz].Name));
                             if (QMessageBox::question(chat, QStringLiteral("Brix-Skat"),
                                                       QStringLiteral("Möchtest Du ") + name +
                                                           QStringLiteral(" wirklich abmelden?"),
                                                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
                                 netz.SpielerAbmelden(platz);
                         });
    }
    auto* chatUhr = new QTimer(chat);
    QObject::connect(chatUhr, &QTimer::timeout, chat, [chat, &t] {
        for (int platz = 2; platz <= 3; ++platz) {
            QPushButton* k = chat->cmdAbmelden[static_cast<std::size_t>(platz - 2)];
            const bool mensch = t.Rolle == 1 && !t.IstComputer[platz];
            k->setVisible(mensch);
            if (mensch) k->setText(QString::fromStdString(Trimmen(t.Spieler[platz].Name)) + QStringLiteral(" abmelden"));
        }
        chat->cmdVerlassen->setText(t.Rolle == 1 ? QStringLiteral("&Tisch schließen")
                                                 : QStringLiteral("&Vom Tisch abmelden"));
    });
    chatUhr->start(500);
    // Dieselben Befehle im Menü des Tischfensters.
    TischbefehleVerbinden(fenster, netz, t, tischVerlassen);
    WiederanmeldungVerbinden(&fenster, netz);
    // Der Gastgeber fragt bei jeder Anfrage (ohne --selbst), ob er den Spieler annimmt.
    if (!cl.isSet(selbstOpt)) {
        // Anklopfen: mit Geräuschen das Geräusch, sonst ein Piepen.
        NeueMitspielerFragen(netz, &fenster, [&ton, &e, &warten] {
            if (!e.Geraeusche || !ton.Abspielen("Anklopfen", 1, true, true, warten)) QApplication::beep();
        });
    }
    // Tisch eröffnen (eroeffnen) oder mitspielen; mit gaeste >= 0 ohne Anmeldefenster
    // (Befehlszeile). true: am Tisch, der Ablauf spielt im Netz.
    const auto amTisch = [&](QWidget* eltern, bool eroeffnen, bool funSkat, const QString& adresse,
                             int ohneFensterGaeste) -> bool {
        std::string fehler;
        const int standardPort = portVorgabe > 0 ? portVorgabe : e.ServerPort;
        if (eroeffnen) {
            if (!netz.Eroeffnen(static_cast<std::uint16_t>(standardPort), fehler)) {
                netz.TischSchliessen();
                QMessageBox::warning(eltern, QStringLiteral("Brix-Skat"), QString::fromStdString(fehler));
                return false;
            }
            OnlineRegelnAnwenden(t, funSkat);
            chat->show();
            if (ohneFensterGaeste >= 0) {
                std::printf("Tisch eröffnet: Port %d\n", standardPort);
                std::fflush(stdout);
                return netz.AufGaesteWarten(ohneFensterGaeste);
            }
            Anmeldefenster a(true, eltern);
            a.StatusSetzen(QStringLiteral("Warte an Ports TCP %1-%2. IP: %3")
                               .arg(standardPort)
                               .arg(standardPort + 2)
                               .arg(EigeneAdresse()));
            a.Verbunden = [&netz] { return netz.HatVerbindungen(); };
            a.TrennenFragen = [&a, &netz] { return TischVerlassenFragen(netz, &a); };
            QTimer namen;
            QObject::connect(&namen, &QTimer::timeout, &a, [&a, &t] {
                std::array<QString, 3> n{QStringLiteral("Du selbst"), QStringLiteral("Dein PC"),
                                         QStringLiteral("Dein PC")};
                for (int s = 2; s <= 3; ++s) {
                    const std::string name = Trimmen(t.Spieler[s].Name);
                    if (name.rfind("Computer", 0) != 0) n[static_cast<std::size_t>(s - 1)] = QString::fromStdString(name);
                }
                a.NamenSetzen(n);
            });
            namen.start(300);
            // Nicht modal: die Frage "Neuer Mitspieler" muss daneben bedienbar sein.
            a.setModal(false);
            a.show();
            warten.WartenBis([&a, &t] { return !a.isVisible() || t.Programmende; });
            if (a.result() == QDialog::Accepted && t.Rolle == 1 && !t.Programmende) return true;
            netz.TischSchliessen();
            chat->hide();
            return false;
        }
        const Tischadresse ziel = TischadresseLesen(adresse, standardPort);
        Anmeldefenster a(false, eltern);
        a.StatusSetzen(QStringLiteral("Verbinde mit ") + ziel.Rechner);
        a.cmdAbbrechen->setEnabled(false);  // die Verbindung wartet höchstens 60 Sekunden
        if (ohneFensterGaeste < 0) a.show();
        const bool ok = netz.Mitspielen(ziel.Rechner, static_cast<std::uint16_t>(ziel.Port), 60000, fehler);
        if (!ok) {
            a.StatusSetzen(QStringLiteral("Abgebrochen"));
            netz.TischSchliessen();
            if (ohneFensterGaeste < 0)
                QMessageBox::warning(eltern, QStringLiteral("Brix-Skat"), QString::fromStdString(fehler));
            else
                std::fprintf(stderr, "%s\n", fehler.c_str());
            return false;
        }
        a.StatusSetzen(QStringLiteral("Verbunden"));
        chat->show();
        if (ohneFensterGaeste >= 0) {
            std::printf("Am Tisch: Platz %d\n", netz.EigenerSitz());
            std::fflush(stdout);
        }
        return true;
    };
    // "Im lokalen Netzwerk spielen" im Startfenster.
    const auto lokalesNetz = [&](QWidget* eltern) -> bool {
        const QString letzte = speicher->value(QStringLiteral("Settings/brixLokaleVerbindung")).toString();
        LokalesNetzDialog d(letzte, eltern);
        if (d.exec() != QDialog::Accepted) return false;
        if (!d.Eroeffnen()) speicher->setValue(QStringLiteral("Settings/brixLokaleVerbindung"), d.Adresse());
        return amTisch(eltern, d.Eroeffnen(), d.FunSkat(), d.Adresse(), -1);
    };

    internet.AmTisch = [&](bool eroeffnen, bool funSkat, const QString& adresse) {
        return amTisch(&fenster, eroeffnen, funSkat, adresse, -1);
    };
    internet.Anklopfen = [&ton, &e, &warten] {
        if (!e.Geraeusche || !ton.Abspielen("Anklopfen", 1, true, true, warten)) QApplication::beep();
    };
    ablauf.Lobby = &internet;

    // --buchungen: jede gebuchte Zeile, wie brix-skat-cli tisch sie schreibt.
    std::FILE* buchungen = nullptr;
    if (cl.isSet(buchungenOpt)) {
        const QString ziel = cl.value(buchungenOpt);
        buchungen = ziel == QStringLiteral("-") ? stdout : std::fopen(QFile::encodeName(ziel).constData(), "w");
        if (buchungen == nullptr) {
            std::fprintf(stderr, "Brix-Skat: %s lässt sich nicht schreiben.\n", qPrintable(ziel));
            return ExitBefehlszeile;
        }
        ablauf.NachDemSpiel = [buchungen, &netz](const Tisch& x) {
            std::fprintf(buchungen, "%s\n", GebuchteZeile(x, netz.SitzBeimEintritt()).c_str());
            std::fflush(buchungen);
        };
    }

    StartfensterImTisch start(fenster, warten);
    start.Titel = StartTitel(Version);
    start.Einrichten = [&](Startfensterdialog& s) {
        QObject::connect(&s, &Startfensterdialog::InfoGewuenscht, &s,
                         [&s, &zeigen] { zeigen(new Infofenster(Version, &s)); });
        befehle->StartfensterVerbinden(s);
        QObject::connect(&s, &Startfensterdialog::Gewaehlt, &s, [&s, &hinweis, &lokalesNetz, &internet](int index) {
            if (index == 4) {
                if (lokalesNetz(&s)) s.WahlAbschliessen(4);
                return;
            }
            if (index == 3) {
                if (internet.Anmelden(&s)) s.WahlAbschliessen(3);
                return;
            }
            if (index >= 3 && index != 5)
                hinweis(&s, QStringLiteral("Diese Wahl steht in dieser Version noch nicht zur "
                                           "Verfügung. Bitte spiele offline gegen den Computer."));
        });
    };
    start.OfflineGewaehlt = [&] {
        OfflineRegelnLesen(*speicher, e);
        EinstellungenUebernehmen(e, t);
    };
    // Wer einen Netztisch verlassen hat, spielt ab dem nächsten Spiel wieder nach
    // den eigenen Regeln, mit den eigenen Namen und Runden.
    ablauf.VorDemSpiel = [&, warAmTisch = false](Tisch& x) mutable {
        if (x.Rolle != 0) {
            warAmTisch = true;
        } else if (warAmTisch) {
            warAmTisch = false;
            OfflineRegelnLesen(*speicher, e);
            EinstellungenUebernehmen(e, x);
        }
    };
    if (!cl.isSet(offlineOpt) && !cl.isSet(eroeffnenOpt) && !cl.isSet(mitspielenOpt)) ablauf.Start = &start;
    // Von der Befehlszeile gleich an den Tisch (wie brix-skat-cli tisch).
    if (cl.isSet(eroeffnenOpt) || cl.isSet(mitspielenOpt)) {
        t.StartfensterZeigen = false;
        t.Spielmodus = 4;
        if (!amTisch(&fenster, cl.isSet(eroeffnenOpt), false, cl.value(mitspielenOpt), gaeste)) return 4;
    }

    std::unique_ptr<Bildschirmfotos> fotos;
    if (!fotoOrdner.isEmpty()) fotos = std::make_unique<Bildschirmfotos>(ansicht, start, fotoOrdner);

    // 9. Die erste Serie; Lauf() kehrt mit "&Beenden" oder beim Programmende zurück.
    ablauf.Lauf();
    netz.AlleVerbindungenTrennen();
    if (buchungen != nullptr && buchungen != stdout) std::fclose(buchungen);

    // "&Beenden" im Ergebnisfenster: derselbe Befehl wie im Menü.
    t.Programmende = true;
    ton.Verstummen();
    if (fenster.isVisible()) fenster.close();
    if (!fotos) EinstellungenAmEnde(*speicher, e, t);
    return 0;
}
