#include "app/gui/Fensterprogramm.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QTranslator>

#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "app/gui/Bildschirmfotos.h"
#include "core/Tisch.h"
#include "flow/OhneFenster.h"
#include "flow/Programmlauf.h"
#include "flow/Spielablauf.h"
#include "kontext/Kontext.h"
#include "kontext/Warten.h"
#include "kontext/Zufall.h"
#include "net/Tischverbindung.h"
#include "records/Spielliste.h"
#include "records/Statistikspeicher.h"
#include "settings/Einstellungen.h"
#include "sound/StimmenVorbereiten.h"
#include "ui/Chatfenster.h"
#include "ui/Fensterbefehle.h"
#include "ui/Fensterplatz.h"
#include "ui/Hauptfenster.h"
#include "ui/Infofenster.h"
#include "ui/Internetfoyer.h"
#include "ui/Kartenmotive.h"
#include "ui/Netzdialoge.h"
#include "ui/Protokolldatei.h"
#include "ui/Startfenster.h"
#include "ui/Tischansicht.h"
#include "ui/Tonausgabe.h"
#include "ui/Wiederanmeldung.h"

namespace brix {

namespace {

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

// Die deutschen Texte der Standarddialoge von Qt ("&Ja", "&Nein", "Abbrechen");
// fehlt die Übersetzung, bleiben sie, wie Qt sie mitbringt.
void QtTexteAufDeutsch() {
    static bool geladen = false;
    if (geladen || QCoreApplication::instance() == nullptr) return;
    geladen = true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (t->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(t);
    else
        delete t;
}

}  // namespace

struct Fensterprogramm::Teile {
    Teile(const Programmwahl& w, const Versionsangabe& v) : wahl(w), version(v) {}

    Programmwahl wahl;
    Versionsangabe version;
    Startumgebung umgebung;
    std::unique_ptr<Tonausgabe> ton;
    std::unique_ptr<QSettings> speicher;
    std::unique_ptr<Tisch> tisch;
    Einstellungen e;
    std::unique_ptr<Hauptfenster> fenster;
    Systemuhr uhr;
    std::unique_ptr<Wartehilfe> warten;
    std::unique_ptr<Zufall> zufall;
    std::unique_ptr<Tischansicht> ansicht;
    std::unique_ptr<Tischverbindung> netz;
    std::unique_ptr<Ablaufkontext> kontext;
    std::unique_ptr<Spielablauf> ablauf;
    Fensterbefehle* befehle = nullptr;
    Chatfenster* chat = nullptr;
    std::unique_ptr<Internetfoyer> internet;
    std::unique_ptr<StartfensterImTisch> start;
    std::unique_ptr<Bildschirmfotos> fotos;
    // Tisch eröffnen oder mitspielen; mit ohneFensterGaeste >= 0 ohne
    // Anmeldefenster (Befehlszeile). true: am Tisch, der Ablauf spielt im Netz.
    bool AmTisch(QWidget* eltern, bool eroeffnen, bool funSkat, const QString& adresse, int ohneFensterGaeste);
    // "Im lokalen Netzwerk spielen" im Startfenster.
    bool LokalesNetz(QWidget* eltern);
    // Die Knöpfe des Chats, die vom Tisch abhängen; wenn sich der Tisch ändert.
    void ChatKnoepfeAktualisieren();
    // Ein Mitspieler ist weg (Verbindung verloren oder abgemeldet): Chat,
    // Statuszeile und Sprechblase sagen es, der Computer spielt den Platz.
    void VerloreneMitspielerMelden();
    std::array<std::string, 4> menschVorher;
    int tischZustand = -1;
};

Fensterprogramm::Fensterprogramm(const Programmwahl& wahl, const Versionsangabe& version, Kartenmotive& motive)
    : p_(std::make_unique<Teile>(wahl, version)) {
    Teile* p = p_.get();
    QtTexteAufDeutsch();
    // Die eine Zufallsquelle, einmal gesät.
    const std::uint64_t saat =
        wahl.Saat ? *wahl.Saat : static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());

    // Die Einstellungen (einmal beim Start).
    p->umgebung.Programmordner = QCoreApplication::applicationDirPath().toStdString();
    // Stimmen und Geräusche: das Ausgabegerät wird vor den Einstellungen geprüft
    // (ohne Gerät bleiben Sprachausgabe und Geräusche aus).
    StimmenVorbereiten(p->umgebung.Programmordner);
    p->ton = std::make_unique<Tonausgabe>(p->umgebung.Programmordner);
    Tonausgabe& ton = *p->ton;
    p->umgebung.Soundgeraet = ton.Geraet();
    p->speicher = EinstellungsspeicherOeffnen();
    p->tisch = std::make_unique<Tisch>();
    Tisch& t = *p->tisch;
    p->e = EinstellungenBeimStart(*p->speicher, t, p->umgebung);
    Einstellungen& e = p->e;

    // Das Tischfenster.
    p->fenster = std::make_unique<Hauptfenster>(t, motive);
    Hauptfenster& fenster = *p->fenster;
    Anzeigeoptionen opt = OptionenAus(e);
    opt.TonGeraet = ton.Geraet();
    if (wahl.Kartensatz != 0) {
        const int s = wahl.Kartensatz;
        opt.Stil = s == 1 ? Kartenstil::Deutsch : s == 2 ? Kartenstil::Franzoesisch : Kartenstil::Turnier;
    }
    fenster.OptionenSetzen(opt);
    fenster.setWindowTitle(QStringLiteral("Brix-Skat"));

    const QRect bildschirm = fenster.screen() ? fenster.screen()->availableGeometry() : QRect(0, 0, 1600, 1000);
    GespeicherteLage gespeichert = LageLesen(*p->speicher);
    if (wahl.Groesse) {
        gespeichert.Vorhanden = true;
        gespeichert.Zustand = 0;
        gespeichert.Rechteck = QRect(QPoint(0, 0), *wahl.Groesse);
    }
    const Fensterlage lage = FensterlageBerechnen(gespeichert, bildschirm, e.Vollbild);
    fenster.setGeometry(lage.Rechteck);
    if (lage.Maximiert) {
        fenster.showMaximized();
    } else {
        fenster.show();
        fenster.RahmenEinpassenBeimZeigen();
    }

    // Der Spielablauf mit der einen Uhr, dem einen Warten und dem Tischfenster als Ansicht.
    // Mit --selbst entfallen die Pausen (Sprechblasen, Stiche zeigen); auf die
    // anderen Programme am Tisch wird wirklich gewartet.
    p->warten = std::make_unique<Wartehilfe>(p->uhr, t.Programmende, wahl.Selbst || wahl.OhnePausen);
    Wartehilfe& warten = *p->warten;
    p->zufall = std::make_unique<Zufall>(saat);
    p->ansicht = wahl.Selbst ? std::make_unique<SelbstbedienteAnsicht>(fenster, warten, t)
                             : std::make_unique<Tischansicht>(fenster, warten);
    Tischansicht& ansicht = *p->ansicht;
    // Die Tischverbindung gibt es immer; offline (Rolle 0) bleibt sie still.
    p->netz = std::make_unique<Tischverbindung>(t, warten, *p->zufall, [](const std::string& zeile) {
        std::fprintf(stderr, "%s\n", zeile.c_str());
        std::fflush(stderr);
    });
    Tischverbindung& netz = *p->netz;
    p->kontext = std::make_unique<Ablaufkontext>(Ablaufkontext{t, ansicht, *p->zufall, warten, &netz, &netz});
    p->ablauf = std::make_unique<Spielablauf>(*p->kontext);
    Spielablauf& ablauf = *p->ablauf;
    netz.Ablauf = &ablauf;
    netz.ZugfristMs = static_cast<std::int64_t>(e.Zugfrist) * 1000;
    // Der Countdown eines Mitspielers, der nicht spielt, in der Statuszeile.
    netz.Zugfrist = [&ansicht](int, int, const std::string& text) { ansicht.Statuszeile(2, text); };
    ansicht.AblaufSetzen(&ablauf);
    ton.EinstellungenSetzen(e);
    ansicht.TonausgabeSetzen(&ton);
    // Tonschalter, "Letzter Stich", die Einstellungen, Partien speichern und
    // laden und die Hinweise der noch fehlenden Fenster.
    p->befehle = new Fensterbefehle(fenster, p->version);
    Fensterbefehle* befehle = p->befehle;
    befehle->EinstellungenVerbinden(e, *p->speicher, p->umgebung);
    befehle->EinstellungenUebernommen = [p](const Einstellungen& neu) { p->ton->EinstellungenSetzen(neu); };
    // Hörprobe im Einstellungsdialog: "18" mit Stimme, Lautsprecher und
    // Lautstärke der Probe; danach gelten wieder die gespeicherten Werte.
    befehle->Hoerprobe = [p](int sitz, const std::string& ordner, int kanal, std::uint32_t v) {
        p->ton->SitzSetzen(sitz, ordner, kanal, v);
        p->ton->Abspielen("18", sitz, true, false, *p->warten);
        p->ton->EinstellungenSetzen(p->e);
    };
    // "Statistik &leeren" im Ergebnisfenster und im Spielstand.
    const auto statistikLeeren = [p] { StatistikLeeren(*p->speicher, *p->tisch); };
    befehle->StatistikLeeren = statistikLeeren;
    ansicht.StatistikLeeren = statistikLeeren;
    befehle->SpielstandVerbinden(ablauf, warten, e.PartiePfad);
    // "Partie laden" im Startfenster: der Ablauf fragt nach der Datei.
    ablauf.Ladedialog = [befehle] { return befehle->LadedialogZeigen(); };
    // Der Tonschalter beginnt wie die Sprachausgabe der Einstellungen.
    t.TonAn = !t.Sprachausgabe;
    befehle->TonUmschalten();
    // Der Tonschalter aus: was gerade klingt, verstummt.
    QObject::connect(fenster.mnuTon, &QAction::triggered, &ton, [p] {
        if (!p->tisch->TonAn) p->ton->Verstummen();
    });

    // Das Schließen des Fensters (Rahmen, "&Beenden"): erst nach der Frage,
    // wenn etwas verloren ginge (ein laufendes Spiel; an einem Tisch mit
    // anderen Spielern oder in der Lobby verlieren die anderen sonst ohne
    // Warnung ihren Mitspieler). Danach endet jedes Warten sofort.
    fenster.SchliessPruefungSetzen([p] {
        Tisch& t = *p->tisch;
        if (!t.Programmende && !p->befehle->BeendenBestaetigen(p->internet->Verbunden())) return false;
        t.Programmende = true;
        return true;
    });
    ProtokollBefehlVerbinden(fenster.mnuProtokoll, &fenster, [p] { return p->ablauf->Serienprotokolle(); });

    // --- Spielen im lokalen Netz ---
    // Der Chat: Zeilen des Tisches im Stil ihres Absenders, Floskeln neben dem Programm.
    p->chat = new Chatfenster(e, p->speicher.get(), QString::fromStdString(p->umgebung.Programmordner), &fenster);
    Chatfenster* chat = p->chat;
    ChatAnTischBinden(*chat, netz, t);
    chat->Geraeusch = [p](const char* geraeusch) {
        if (p->tisch->Geraeusche && p->tisch->TonAn) p->ton->Abspielen(geraeusch, 1, true, true, *p->warten);
    };
    // "Im Internet spielen": anmelden, im Foyer die Liste und der Chat; von dort
    // an einen Tisch wie im lokalen Netz, nur mit Adresse und Port aus der Lobby.
    p->internet = std::make_unique<Internetfoyer>(t, netz, warten, *p->zufall, e, p->speicher.get(), &fenster, chat);
    Internetfoyer& internet = *p->internet;
    // Den Tisch verlassen (Gast) bzw. alle Verbindungen trennen (Gastgeber);
    // im Internet geht es danach im Foyer weiter.
    const auto tischVerlassen = [p] {
        if (p->tisch->Rolle == 0) return;
        if (p->internet->Verbunden()) {
            p->internet->TischVerlassen(p->fenster.get());
            return;
        }
        if (TischVerlassenFragen(*p->netz, p->fenster.get())) p->chat->hide();
    };
    QObject::connect(chat->cmdVerlassen, &QPushButton::clicked, chat, tischVerlassen);
    ansicht.TischVerlassen = [p] {
        if (p->internet->Verbunden()) return p->internet->TischVerlassen(p->fenster.get());
        if (!TischVerlassenFragen(*p->netz, p->fenster.get())) return false;
        p->chat->hide();
        return true;
    };
    for (int platz = 2; platz <= 3; ++platz) {
        QObject::connect(chat->cmdAbmelden[static_cast<std::size_t>(platz - 2)], &QPushButton::clicked, chat,
                         [platz, p] {
                             const QString name = QString::fromStdString(Trimmen(p->tisch->Spieler[platz].Name));
                             if (QMessageBox::question(p->chat, QStringLiteral("Brix-Skat"),
                                                       QStringLiteral("Möchtest Du ") + name +
                                                           QStringLiteral(" wirklich abmelden?"),
                                                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
                                 p->netz->SpielerAbmelden(platz);
                         });
    }
    // Die Knöpfe des Chats folgen dem Tisch: beim Betreten, bei jeder An- und
    // Abmeldung und beim Verlassen (kein Zeitgeber im Leerlauf).
    p->ChatKnoepfeAktualisieren();
    netz.TischGeaendert = [p] {
        p->ChatKnoepfeAktualisieren();
        p->VerloreneMitspielerMelden();
    };
    // Dieselben Befehle im Menü des Tischfensters.
    TischbefehleVerbinden(fenster, netz, t, tischVerlassen);
    WiederanmeldungVerbinden(&fenster, netz);
    // Der Gastgeber fragt bei jeder Anfrage (ohne --selbst), ob er den Spieler annimmt.
    if (!wahl.Selbst) {
        // Anklopfen: mit Geräuschen das Geräusch, sonst ein Piepen.
        NeueMitspielerFragen(netz, &fenster, [p] {
            if (!p->e.Geraeusche || !p->ton->Abspielen("Anklopfen", 1, true, true, *p->warten)) QApplication::beep();
        });
    }

    internet.AmTisch = [p](bool eroeffnen, bool funSkat, const QString& adresse) {
        return p->AmTisch(p->fenster.get(), eroeffnen, funSkat, adresse, -1);
    };
    internet.Anklopfen = [p] {
        if (!p->e.Geraeusche || !p->ton->Abspielen("Anklopfen", 1, true, true, *p->warten)) QApplication::beep();
    };
    ablauf.Lobby = &internet;

    // --buchungen: jede gebuchte Zeile, wie brix-skat-cli tisch sie schreibt.
    if (std::FILE* buchungen = wahl.Buchungen) {
        ablauf.NachDemSpiel = [buchungen, p](const Tisch& x) {
            std::fprintf(buchungen, "%s\n", GebuchteZeile(x, p->netz->SitzBeimEintritt()).c_str());
            std::fflush(buchungen);
        };
    }

    p->start = std::make_unique<StartfensterImTisch>(fenster, warten);
    StartfensterImTisch& start = *p->start;
    start.Titel = StartTitel(p->version);
    start.Einrichten = [p](Startfensterdialog& s) {
        QObject::connect(&s, &Startfensterdialog::InfoGewuenscht, &s, [&s, p] {
            auto* d = new Infofenster(p->version, &s);
            d->setAttribute(Qt::WA_DeleteOnClose);
            d->setWindowModality(Qt::NonModal);
            d->show();
        });
        p->befehle->StartfensterVerbinden(s);
        QObject::connect(&s, &Startfensterdialog::Gewaehlt, &s, [&s, p](int index) {
            if (index == 4) {
                if (p->LokalesNetz(&s)) s.WahlAbschliessen(4);
                return;
            }
            if (index == 3) {
                if (p->internet->Anmelden(&s)) s.WahlAbschliessen(3);
                return;
            }
        });
    };
    start.OfflineGewaehlt = [p] {
        OfflineRegelnLesen(*p->speicher, p->e);
        EinstellungenUebernehmen(p->e, *p->tisch);
    };
    // Wer einen Netztisch verlassen hat, spielt ab dem nächsten Spiel wieder nach
    // den eigenen Regeln, mit den eigenen Namen und Runden.
    ablauf.VorDemSpiel = [p, warAmTisch = false](Tisch& x) mutable {
        if (x.Rolle != 0) {
            warAmTisch = true;
        } else if (warAmTisch) {
            warAmTisch = false;
            OfflineRegelnLesen(*p->speicher, p->e);
            EinstellungenUebernehmen(p->e, x);
        }
    };
    if (!wahl.Offline && !wahl.Eroeffnen && wahl.Mitspielen.isEmpty()) ablauf.Start = &start;
    if (!wahl.Fotoordner.isEmpty()) p->fotos = std::make_unique<Bildschirmfotos>(ansicht, start, wahl.Fotoordner);
}

Fensterprogramm::~Fensterprogramm() = default;

void Fensterprogramm::Teile::VerloreneMitspielerMelden() {
    const Tisch& t = *tisch;
    for (int platz = 2; platz <= 3; ++platz) {
        // Beim Gast ist der Platz des Gastgebers dabei; sein Verlust zeigt das
        // Fenster "Wiederanmeldung...", solange die Verbindung fehlt.
        const bool mensch = t.Rolle == 1   ? netz->MenschAufPlatz(platz)
                            : t.Rolle == 2 ? !t.IstComputer[platz] && netz->HatVerbindungen()
                                           : false;
        std::string& vorher = menschVorher[static_cast<std::size_t>(platz)];
        if (!mensch && !vorher.empty() && t.Rolle != 0 && netz->HatVerbindungen() && !t.Programmende) {
            const QString name = QString::fromStdString(vorher);
            chat->SystemZeile(QStringLiteral("Die Verbindung zu ") + name + QStringLiteral(" wurde getrennt!"));
            fenster->StatusTextSetzen(1, QStringLiteral("Die Verbindung zu ") + name +
                                             QStringLiteral(" wurde getrennt! Der Computer spielt für ") + name +
                                             QStringLiteral(" weiter."));
            // Kein "Überlege..." mehr für den, der nicht mehr da ist.
            fenster->SprechblaseVerbergen(platz);
            if (t.Phase >= 1 && !t.Spielende) fenster->SprechblaseZeigen(platz, QStringLiteral("Computer übernimmt"));
        }
        vorher = mensch ? Trimmen(t.Spieler[platz].Name) : std::string();
    }
}

void Fensterprogramm::Teile::ChatKnoepfeAktualisieren() {
    const Tisch& t = *tisch;
    for (int platz = 2; platz <= 3; ++platz) {
        QPushButton* k = chat->cmdAbmelden[static_cast<std::size_t>(platz - 2)];
        const bool mensch = t.Rolle == 1 && netz->MenschAufPlatz(platz);
        k->setVisible(mensch);
        if (mensch) k->setText(QString::fromStdString(Trimmen(t.Spieler[platz].Name)) + QStringLiteral(" abmelden"));
    }
    // Ohne Tisch (im Foyer) gibt es nichts zu verlassen.
    chat->cmdVerlassen->setVisible(t.Rolle != 0);
    chat->cmdVerlassen->setText(t.Rolle == 1 ? QStringLiteral("&Tisch schließen")
                                             : QStringLiteral("&Vom Tisch abmelden"));
}

bool Fensterprogramm::Teile::AmTisch(QWidget* eltern, bool eroeffnen, bool funSkat, const QString& adresse,
                                     int ohneFensterGaeste) {
    Tisch& t = *tisch;
    std::string fehler;
    const int standardPort = wahl.Port > 0 ? wahl.Port : e.ServerPort;
    if (eroeffnen) {
        if (!netz->Eroeffnen(static_cast<std::uint16_t>(standardPort), fehler)) {
            netz->TischSchliessen();
            QMessageBox::warning(eltern, QStringLiteral("Brix-Skat"), QString::fromStdString(fehler));
            return false;
        }
        OnlineRegelnAnwenden(t, funSkat);
        chat->show();
        if (ohneFensterGaeste >= 0) {
            std::printf("Tisch eröffnet: Port %d\n", standardPort);
            std::fflush(stdout);
            return netz->AufGaesteWarten(ohneFensterGaeste);
        }
        Anmeldefenster a(true, eltern);
        a.StatusSetzen(QStringLiteral("Warte an Ports TCP %1-%2. IP: %3")
                           .arg(standardPort)
                           .arg(standardPort + 2)
                           .arg(adresse.isEmpty() ? EigeneAdresse() : adresse));
        Tischverbindung* n = netz.get();
        a.Verbunden = [n] { return n->HatVerbindungen(); };
        a.TrennenFragen = [&a, n] { return TischVerlassenFragen(*n, &a); };
        QTimer namen;
        QObject::connect(&namen, &QTimer::timeout, &a, [&a, &t] {
            std::array<QString, 3> nm{QStringLiteral("Du selbst"), QStringLiteral("Dein PC"),
                                      QStringLiteral("Dein PC")};
            for (int s = 2; s <= 3; ++s) {
                const std::string name = Trimmen(t.Spieler[s].Name);
                if (name.rfind("Computer", 0) != 0) nm[static_cast<std::size_t>(s - 1)] = QString::fromStdString(name);
            }
            a.NamenSetzen(nm);
        });
        namen.start(300);
        // Nicht modal: die Frage "Neuer Mitspieler" muss daneben bedienbar sein.
        a.setModal(false);
        a.show();
        warten->WartenBis([&a, &t] { return !a.isVisible() || t.Programmende; });
        if (a.result() == QDialog::Accepted && t.Rolle == 1 && !t.Programmende) return true;
        netz->TischSchliessen();
        chat->hide();
        return false;
    }
    const Tischadresse ziel = TischadresseLesen(adresse, standardPort);
    Anmeldefenster a(false, eltern);
    a.StatusSetzen(QStringLiteral("Verbinde mit ") + ziel.Rechner);
    a.cmdAbbrechen->setEnabled(false);  // die Verbindung wartet höchstens 60 Sekunden
    if (ohneFensterGaeste < 0) a.show();
    const bool ok = netz->Mitspielen(ziel.Rechner, static_cast<std::uint16_t>(ziel.Port), 60000, fehler);
    if (!ok) {
        a.StatusSetzen(QStringLiteral("Abgebrochen"));
        netz->TischSchliessen();
        if (ohneFensterGaeste < 0)
            QMessageBox::warning(eltern, QStringLiteral("Brix-Skat"), QString::fromStdString(fehler));
        else
            std::fprintf(stderr, "%s\n", fehler.c_str());
        return false;
    }
    a.StatusSetzen(QStringLiteral("Verbunden"));
    chat->show();
    if (ohneFensterGaeste >= 0) {
        std::printf("Am Tisch: Platz %d\n", netz->EigenerSitz());
        std::fflush(stdout);
    }
    return true;
}

bool Fensterprogramm::Teile::LokalesNetz(QWidget* eltern) {
    const QString letzte = speicher->value(QStringLiteral("Settings/brixLokaleVerbindung")).toString();
    LokalesNetzDialog d(letzte, eltern);
    if (d.exec() != QDialog::Accepted) return false;
    if (!d.Eroeffnen()) speicher->setValue(QStringLiteral("Settings/brixLokaleVerbindung"), d.Adresse());
    return AmTisch(eltern, d.Eroeffnen(), d.FunSkat(), d.Adresse(), -1);
}

int Fensterprogramm::Lauf() {
    Teile* p = p_.get();
    Tisch& t = *p->tisch;
    // Von der Befehlszeile gleich an den Tisch (wie brix-skat-cli tisch).
    if (p->wahl.Eroeffnen || !p->wahl.Mitspielen.isEmpty()) {
        t.StartfensterZeigen = false;
        t.Spielmodus = 4;
        if (!p->AmTisch(p->fenster.get(), p->wahl.Eroeffnen, false, p->wahl.Mitspielen, p->wahl.Gaeste)) return 4;
    }
    // Die erste Serie; Lauf() kehrt mit "&Beenden" oder beim Programmende zurück.
    p->ablauf->Lauf();
    p->netz->AlleVerbindungenTrennen();
    // "&Beenden" im Ergebnisfenster: derselbe Befehl wie im Menü.
    t.Programmende = true;
    p->ton->Verstummen();
    if (p->fenster->isVisible()) p->fenster->close();
    if (!p->fotos) EinstellungenAmEnde(*p->speicher, p->e, t);
    return 0;
}

Hauptfenster& Fensterprogramm::Fenster() { return *p_->fenster; }
Tisch& Fensterprogramm::TischZustand() { return *p_->tisch; }
Tischansicht& Fensterprogramm::Ansicht() { return *p_->ansicht; }
Internetfoyer& Fensterprogramm::Internet() { return *p_->internet; }
Tischverbindung& Fensterprogramm::Netz() { return *p_->netz; }
Chatfenster& Fensterprogramm::Chat() { return *p_->chat; }
Spielablauf& Fensterprogramm::Ablauf() { return *p_->ablauf; }
QSettings& Fensterprogramm::Speicher() { return *p_->speicher; }

}  // namespace brix
