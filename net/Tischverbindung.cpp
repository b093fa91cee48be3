#include "net/Tischverbindung.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ai/Computerspieler.h"
#include "bidding/Reizen.h"
#include "bidding/Spielansage.h"
#include "core/Spielwert.h"
#include "core/Stichregeln.h"
#include "flow/Spielablauf.h"

namespace brix {

namespace {
// BRIX_TISCHSPUR=1: jede gesendete und verarbeitete Datenzeile ins Protokoll (Fehlersuche).
bool Spur() {
    static const bool an = qEnvironmentVariableIntValue("BRIX_TISCHSPUR") == 1;
    return an;
}
}  // namespace


namespace {

// Höchstens n Zeichen (UTF-8) eines Namens.
std::string Kuerzen(const std::string& text, int n) {
    return QString::fromStdString(text).left(n).toStdString();
}

bool GleicherName(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).trimmed().compare(QString::fromStdString(b).trimmed(),
                                                       Qt::CaseInsensitive) == 0;
}

std::string Ziffer(int n) { return std::string(1, static_cast<char>('0' + n)); }

// Die Spielnummer vor Auflegen, Rest und Schenken ("nr" oder "nr:Name"); Aufgeben
// nennt keine und gilt für das laufende Spiel.
bool AbkuerzungImSpiel(const std::string& befehl, const std::string& wert, int spielNr) {
    if (befehl == "AUFGABE") return true;
    return ZahlLesen(std::string_view(wert).substr(0, wert.find(':')), 1, 9999) == spielNr;
}

// Für Prüfläufe, die ein Programm an einer genauen Stelle sterben lassen: nennt
// BRIX_TISCHABBRUCH den Anfang einer Zeile der Tischspur ("-> 2 AUFGELEGT": gesendet an
// Platz 2, "<- 2 KARTE": von Platz 2 empfangen), endet das Programm dort sofort wie bei
// einem Absturz. Gesendetes ist dann noch geschrieben, Empfangenes nicht mehr behandelt.
void AbbruchStelle(const std::string& spurzeile, QTcpSocket* leitung) {
    static const std::string stelle = qEnvironmentVariable("BRIX_TISCHABBRUCH").toStdString();
    if (stelle.empty() || spurzeile.rfind(stelle, 0) != 0) return;
    if (leitung != nullptr) {
        leitung->flush();
        leitung->waitForBytesWritten(2000);
    }
    std::fprintf(stderr, "Abbruch bei: %s\n", spurzeile.c_str());
    std::fflush(stderr);
    std::_Exit(9);
}

}  // namespace

void OnlineRegelnAnwenden(Tisch& t, bool funSkat) {
    t.HandVerlorenDoppelt = true;
    t.Partie.Runden = 8;
    t.Partie.ZufallGeber = true;
    t.KontraReErlaubt = funSkat;
    t.Bockrunden = funSkat;
    if (funSkat) t.BockOption = 111;
    t.KeineSpielabkuerzungen = false;
    t.Mausklick = false;
    t.Anfaengermodus = false;
}

Tischverbindung::Tischverbindung(Tisch& t, Wartehilfe& w, Zufall& z,
                                 std::function<void(const std::string&)> protokoll)
    : Programmversion(BRIX_PROGRAMMVERSION), t_(t), w_(w), z_(z), protokoll_(std::move(protokoll)) {
    nachholen_ = new QTimer(this);
    nachholen_->setSingleShot(true);
    connect(nachholen_, &QTimer::timeout, this, [this] {
        for (int p = 1; p <= 3; ++p) Abarbeiten(p);
    });
    keepAlive_ = new QTimer(this);
    connect(keepAlive_, &QTimer::timeout, this, &Tischverbindung::KeepAlive);
}

Tischverbindung::~Tischverbindung() {
    for (Platz& p : plaetze_) {
        if (p.Daten != nullptr) p.Daten->disconnect(this);
        if (p.Chat != nullptr) p.Chat->disconnect(this);
    }
}

bool Tischverbindung::DatenVerbunden(int platz) const {
    const QTcpSocket* s = plaetze_[static_cast<std::size_t>(platz)].Daten;
    return s != nullptr && s->state() == QAbstractSocket::ConnectedState;
}

// --- Gastgeber: Tisch eröffnen, Gäste annehmen ------------------------------------

bool Tischverbindung::Eroeffnen(std::uint16_t port, std::string& fehler) {
    t_.Rolle = 1;
    Geaendert();
    eigener_ = 1;
    sitzBeimEintritt_ = 1;
    t_.IstComputer[1] = false;
    for (int s = 2; s <= 3; ++s) {
        t_.IstComputer[s] = true;
        plaetze_[static_cast<std::size_t>(s)] = Platz{};
        t_.Spieler[s].Name = "Computer" + std::to_string(s - 1);
    }
    port_ = port;
    return Hoeren(port, fehler);
}

bool Tischverbindung::Hoeren(std::uint16_t port, std::string& fehler) {
    for (QTcpServer* alt : {datenServer_, chatServer_})
        if (alt != nullptr) {
            alt->close();
            alt->deleteLater();
        }
    datenServer_ = new QTcpServer(this);
    chatServer_ = new QTcpServer(this);
    const auto melden = [&](QTcpServer* s, int p) {
        fehler = "Fehler " + std::to_string(static_cast<int>(s->serverError())) + ": " +
                 s->errorString().toStdString() + "\nIP: 0.0.0.0\nPort: " + std::to_string(p);
        return false;
    };
    if (!datenServer_->listen(QHostAddress::Any, port)) return melden(datenServer_, port);
    if (port == 65535 || !chatServer_->listen(QHostAddress::Any, static_cast<quint16>(port + 1))) {
        datenServer_->close();
        return melden(chatServer_, port + 1);
    }
    connect(datenServer_, &QTcpServer::newConnection, this, &Tischverbindung::NeueDatenverbindung);
    connect(chatServer_, &QTcpServer::newConnection, this, &Tischverbindung::NeueChatverbindung);
    keepAlive_->start(400);
    Protokoll("Warte an Ports TCP " + std::to_string(port) + "-" + std::to_string(port + 2) + ".");
    return true;
}

bool Tischverbindung::WartenHoechstens(std::int64_t ms, const std::function<bool()>& bedingung) {
    bool abgelaufen = false;
    QTimer frist;
    frist.setSingleShot(true);
    connect(&frist, &QTimer::timeout, this, [&] { abgelaufen = true; });
    frist.start(static_cast<int>(ms));
    w_.WartenBis([&] { return bedingung() || abgelaufen; });
    return bedingung();
}

int Tischverbindung::AngemeldeteGaeste() const {
    int n = 0;
    for (int s = 2; s <= 3; ++s) n += plaetze_[static_cast<std::size_t>(s)].Angemeldet ? 1 : 0;
    return n;
}

bool Tischverbindung::AufGaesteWarten(int anzahl) {
    return w_.WartenBis([&] { return AngemeldeteGaeste() >= anzahl; });
}

void Tischverbindung::Verbinden(QTcpSocket* s, int platz, bool daten) {
    // Kurze Zeilen sofort senden, nicht auf weitere warten.
    s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (daten) {
        connect(s, &QTcpSocket::readyRead, this, [this, platz] { DatenLesen(platz); });
        connect(s, &QTcpSocket::disconnected, this, [this, platz, s] {
            if (plaetze_[static_cast<std::size_t>(platz)].Daten == s) VerbindungVerloren(platz);
        });
    } else {
        connect(s, &QTcpSocket::readyRead, this, [this, platz] { ChatLesen(platz); });
    }
}

void Tischverbindung::NeueDatenverbindung() {
    while (QTcpSocket* s = datenServer_->nextPendingConnection()) {
        int platz = 0;
        // Nach dem Verlust des Gastgebers gehört die erste Verbindung dem anderen Gast.
        if (wiederanmeldung_ != 0 && plaetze_[static_cast<std::size_t>(wiederanmeldung_)].Daten == nullptr)
            platz = wiederanmeldung_;
        for (int k = 2; k <= 3 && platz == 0; ++k) {
            const Platz& p = plaetze_[static_cast<std::size_t>(k)];
            if (k != wiederanmeldung_ && t_.IstComputer[k] && !p.Neuzugang && p.Daten == nullptr) platz = k;
        }
        // Einen Platz hält nur, wer sich anmeldet: eine Verbindung, die noch nicht einmal
        // "MITSPIELEN" geschickt hat, weicht der neuen (die älteste zuerst).
        if (platz == 0) {
            int frei = 0;
            for (int k = 2; k <= 3; ++k) {
                const Platz& p = plaetze_[static_cast<std::size_t>(k)];
                const bool unangemeldet = p.Daten != nullptr && p.Neuzugang && !p.Angenommen && !p.FrageOffen &&
                                          p.Entscheidung == 0 && k != wiederanmeldung_;
                if (unangemeldet && (frei == 0 || p.Seit < plaetze_[static_cast<std::size_t>(frei)].Seit)) frei = k;
            }
            if (frei != 0) {
                Protokoll("Platz " + std::to_string(frei) + ": ohne Anmeldung, die Verbindung weicht einer neuen.");
                VerbindungVerloren(frei);
                platz = frei;
            }
        }
        if (platz == 0) {
            TischVollMelden(s);
            continue;
        }
        Platz& p = plaetze_[static_cast<std::size_t>(platz)];
        p = Platz{};
        p.Daten = s;
        s->setParent(this);
        p.Neuzugang = true;
        p.PingAktiv = true;
        const std::int64_t jetzt = w_.Zeitgeber().Millisekunden();
        p.PingFrist = jetzt + PingAbstand;
        p.Seit = jetzt;
        p.AnmeldenBis = jetzt + AnmeldeFrist;
        Verbinden(s, platz, true);
        Protokoll("Datenverbindung auf Platz " + std::to_string(platz) + " von " +
                  s->peerAddress().toString().toStdString());
        if (s->bytesAvailable() > 0) DatenLesen(platz);
    }
}

void Tischverbindung::TischVollMelden(QTcpSocket* s) {
    Protokoll("Verbindung abgewiesen: der Tisch ist voll.");
    // Der Gast erfährt, warum: eine Zeile, dann wird die Verbindung geschlossen.
    s->setParent(this);
    connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    const std::string zeile = ZeileBauen("TISCHVOLL", Trimmen(t_.Spieler[1].Name));
    s->write(zeile.data(), static_cast<qint64>(zeile.size()));
    s->disconnectFromHost();
}

void Tischverbindung::NeueChatverbindung() {
    while (QTcpSocket* s = chatServer_->nextPendingConnection()) {
        // Der Chat gehört zur jüngsten Datenverbindung ohne Chat (ein Gast verbindet
        // den Chat gleich nach den Daten).
        int platz = 0;
        for (int k = 2; k <= 3; ++k) {
            const Platz& p = plaetze_[static_cast<std::size_t>(k)];
            if (p.Daten != nullptr && p.Chat == nullptr &&
                (platz == 0 || p.Seit >= plaetze_[static_cast<std::size_t>(platz)].Seit))
                platz = k;
        }
        if (platz == 0) {
            s->abort();
            s->deleteLater();
            continue;
        }
        plaetze_[static_cast<std::size_t>(platz)].Chat = s;
        s->setParent(this);
        Verbinden(s, platz, false);
        if (s->bytesAvailable() > 0) ChatLesen(platz);
    }
}

// --- Gast: am Tisch mitspielen -------------------------------------------------------

bool Tischverbindung::Mitspielen(const QString& adresse, std::uint16_t port, std::int64_t fristMs,
                                 std::string& fehler) {
    t_.Rolle = 2;
    Geaendert();
    port_ = port;
    // Jeder Tisch fragt neu: eine Antwort von einem früheren Tisch gilt hier nicht.
    angenommen_ = false;
    angemeldet_ = namenDa_ = false;
    abgewiesen_ = false;
    mitspielerAngemeldet_ = {};
    for (int s = 2; s <= 3; ++s) t_.IstComputer[s] = true;
    t_.IstComputer[1] = false;
    bool abgelaufen = false;
    QTimer frist;
    frist.setSingleShot(true);
    connect(&frist, &QTimer::timeout, this, [&] { abgelaufen = true; });
    frist.start(static_cast<int>(fristMs));

    Platz& p = plaetze_[1];
    p = Platz{};
    const auto verbinden = [&](quint16 zielport) -> QTcpSocket* {
        auto* s = new QTcpSocket(this);
        bool fehlschlag = false;
        connect(s, &QTcpSocket::errorOccurred, this, [&fehlschlag](QAbstractSocket::SocketError) { fehlschlag = true; });
        s->connectToHost(adresse, zielport);
        w_.WartenBis([&] {
            return s->state() == QAbstractSocket::ConnectedState || fehlschlag || abgelaufen || abgewiesen_;
        });
        s->disconnect(this);
        if (s->state() != QAbstractSocket::ConnectedState || abgewiesen_) {
            if (abgewiesen_)
                fehler = meldung_;
            else if (fehlschlag && !abgelaufen)
                fehler = "Bei der Anmeldung ist folgender Fehler aufgetreten:\nNummer: " +
                         std::to_string(static_cast<int>(s->error())) + " - " + s->errorString().toStdString();
            else
                fehler = "Der Rechner " + adresse.toStdString() + " konnte nicht erreicht werden! (IP: " +
                         adresse.toStdString() + " Port: " + std::to_string(zielport) + ")";
            s->abort();
            s->deleteLater();
            return nullptr;
        }
        return s;
    };
    Protokoll("Verbinde mit " + adresse.toStdString());
    p.Daten = verbinden(port);
    if (p.Daten == nullptr) return false;
    Verbinden(p.Daten, 1, true);
    // Ein voller Tisch antwortet auf der Datenverbindung und schließt sie: das gilt
    // vor jedem Fehler, den der Chat dann meldet.
    const auto tischVoll = [&] {
        if (QTcpSocket* d = plaetze_[1].Daten; d != nullptr && d->bytesAvailable() > 0) DatenLesen(1);
        if (abgewiesen_) fehler = meldung_;
        return abgewiesen_;
    };
    QTcpSocket* chat = verbinden(static_cast<quint16>(port + 1));
    if (chat == nullptr || tischVoll()) {
        tischVoll();
        if (chat != nullptr) {
            chat->abort();
            chat->deleteLater();
        }
        AlleVerbindungenTrennen();
        return false;
    }
    p.Chat = chat;
    Verbinden(p.Chat, 1, false);
    p.PingAktiv = true;
    p.PingFrist = w_.Zeitgeber().Millisekunden() + PingAbstand;
    keepAlive_->start(400);
    Protokoll("Verbunden");
    AnPlatz(1, "MITSPIELEN", Trimmen(t_.Spieler[1].Name));
    // Am Tisch ist dieses Programm erst, wenn der Gastgeber es angenommen und seinen
    // Namen mit den Namen der anderen beantwortet hat; stirbt er vorher, gibt es
    // keinen Tisch, an dem es mitspielte (und nichts zu übernehmen).
    w_.WartenBis([&] { return angemeldet_ || abgewiesen_ || abgelaufen || !DatenVerbunden(1); });
    if (!angemeldet_ && !abgewiesen_ && !abgelaufen) tischVoll();
    if (!angemeldet_) {
        if (abgewiesen_)
            fehler = meldung_;
        else if (abgelaufen)
            fehler = "Der Rechner " + adresse.toStdString() + " konnte nicht erreicht werden! (IP: " +
                     adresse.toStdString() + " Port: " + std::to_string(port) + ")";
        else
            fehler = "Die Verbindung zu " + adresse.toStdString() + " wurde unterbrochen!";
        AlleVerbindungenTrennen();
        return false;
    }
    return true;
}

void Tischverbindung::AlleVerbindungenTrennen() {
    for (int k = 1; k <= 3; ++k) {
        Platz& p = plaetze_[static_cast<std::size_t>(k)];
        for (QTcpSocket* s : {p.Daten, p.Chat}) {
            if (s == nullptr) continue;
            s->disconnect(this);
            s->flush();
            s->disconnectFromHost();
            s->deleteLater();
        }
        p = Platz{};
    }
    for (int s = 2; s <= 3; ++s) t_.IstComputer[s] = true;
    ersatz_ = 0;
    keepAlive_->stop();
    Geaendert();
}

// --- Empfangen ---------------------------------------------------------------------

void Tischverbindung::DatenLesen(int platz) {
    Platz& p = plaetze_[static_cast<std::size_t>(platz)];
    if (p.Daten == nullptr) return;
    const QByteArray daten = p.Daten->readAll();
    if (platz == wiederanmeldung_ && daten.contains("~BINWIEDERDA~")) wiederDa_ = true;
    // Daten eines Computersitzes, der kein Neuzugang ist, gelten nicht.
    if (Gastgeber() && t_.IstComputer[platz] && !p.Neuzugang) return;
    // Zeile für Zeile: was vollständig ankam, wird behandelt, bevor eine zu lange
    // Zeile dahinter (im selben Paket) die Verbindung trennt.
    const QTcpSocket* leitung = p.Daten;
    std::string_view rest(daten.constData(), static_cast<std::size_t>(daten.size()));
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        const std::size_t n = nl == std::string_view::npos ? rest.size() : nl + 1;
        Platz& q = plaetze_[static_cast<std::size_t>(platz)];
        if (q.Daten != leitung) return;  // beim Behandeln getrennt
        if (!q.DatenPuffer.Anhaengen(rest.substr(0, n))) {
            Protokoll("Platz " + std::to_string(platz) + ": Zeile über " + std::to_string(ZeilenGrenze) +
                      " Bytes, Verbindung getrennt.");
            VerbindungVerloren(platz);
            return;
        }
        rest.remove_prefix(n);
        Abarbeiten(platz);
    }
    Geaendert();
}

void Tischverbindung::ChatLesen(int platz) {
    Platz& p = plaetze_[static_cast<std::size_t>(platz)];
    if (p.Chat == nullptr) return;
    const QByteArray daten = p.Chat->readAll();
    if (!p.ChatPuffer.Anhaengen(std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())))) {
        Protokoll("Platz " + std::to_string(platz) + ": Chatzeile zu lang, Verbindung getrennt.");
        VerbindungVerloren(platz);
        return;
    }
    while (auto zeile = p.ChatPuffer.ErsteZeile()) {
        p.ChatPuffer.ErsteEntfernen();
        // Lebenszeichen ist eine ganze Zeile, nicht jedes Byte.
        p.PingVerpasst = 0;
        p.PingFrist = w_.Zeitgeber().Millisekunden() + PingAbstand;
        if (zeile->find("~PING~") != std::string::npos) {
            ChatAn(platz, "~PONG~");
        } else if (zeile->find("~PONG~") != std::string::npos) {
            // PingVerpasst ist schon zurückgesetzt.
        } else {
            const std::string text = AusCp1252(*zeile);
            Protokoll("Chat: " + text);
            if (ChatEmpfangen) ChatEmpfangen(text);
            if (Gastgeber()) {
                const int anderer = platz == 2 ? 3 : 2;
                if (!t_.IstComputer[anderer] || plaetze_[static_cast<std::size_t>(anderer)].Neuzugang)
                    ChatAn(anderer, text);
            }
        }
        if (plaetze_[static_cast<std::size_t>(platz)].Chat == nullptr) return;
    }
}

void Tischverbindung::Abarbeiten(int platz) {
    for (;;) {
        Platz& p = plaetze_[static_cast<std::size_t>(platz)];
        if (p.Daten == nullptr) return;
        const QTcpSocket* leitung = p.Daten;
        const auto zeile = p.DatenPuffer.ErsteZeile();
        if (!zeile) return;
        const auto n = ZeileLesen(*zeile);
        if (!n) {
            // Nicht gerahmt oder unbekannt: still verworfen (und kein Lebenszeichen).
            p.DatenPuffer.ErsteEntfernen();
            continue;
        }
        p.PingVerpasst = 0;
        p.PingFrist = w_.Zeitgeber().Millisekunden() + PingAbstand;
        AbbruchStelle("<- " + std::to_string(platz) + " " + n->Befehl + " " + n->Parameter, nullptr);
        const Ausgang a = Gastgeber() ? BeimGastgeber(platz, *n) : BeimGast(*n);
        if (a == Ausgang::Spaeter) {
            // Der Zug kommt, bevor der eigene Ablauf so weit ist: bleibt stehen und wird
            // gleich wieder geprüft; dahinter wartet alles von diesem Platz. Eine offene
            // Annahmefrage wartet ohne Nachprüfen auf MitspielerEntscheiden.
            if (plaetze_[static_cast<std::size_t>(platz)].FrageOffen) return;
            if (!nachholen_->isActive()) nachholen_->start(10);
            return;
        }
        if (Spur()) Protokoll("<- " + std::to_string(platz) + " " + n->Befehl + " " + n->Parameter);
        Platz& q = plaetze_[static_cast<std::size_t>(platz)];
        // Beim Abarbeiten getrennt (oder schon neu verbunden: der Puffer ist ein anderer).
        if (q.Daten != leitung) return;
        q.DatenPuffer.ErsteEntfernen();
    }
}

bool Tischverbindung::ZeileBehandeln(int platz, std::string_view zeile) {
    if (platz < 1 || platz > 3 || (Gastgeber() && platz == 1)) return true;
    const auto n = ZeileLesen(zeile);
    if (!n) return true;
    return (Gastgeber() ? BeimGastgeber(platz, *n) : BeimGast(*n)) == Ausgang::Erledigt;
}

void Tischverbindung::Ablehnen(int platz, const std::string& grund) {
    ++abgelehnt_;
    Platz& p = plaetze_[static_cast<std::size_t>(platz)];
    ++p.Verstoesse;
    Protokoll("Abgelehnt von Platz " + std::to_string(platz) + " (" + Trimmen(t_.Spieler[platz].Name) +
              "): " + grund);
    if (p.Verstoesse >= HoechsteVerstoesse) {
        Protokoll("Zu viele ungültige Nachrichten: der Computer übernimmt Platz " + std::to_string(platz) + ".");
        VerbindungVerloren(platz);
    }
}

Tischverbindung::Ausgang Tischverbindung::BeimGastgeber(int platz, const Nachricht& n) {
    Platz& p = plaetze_[static_cast<std::size_t>(platz)];
    const std::string& b = n.Befehl;
    const std::string& w = n.Parameter;
    if (b == "PING") {
        AnPlatz(platz, "PONG", "");
        return Ausgang::Erledigt;
    }
    if (b == "PONG" || b == "~BINWIEDERDA~") return Ausgang::Erledigt;
    if (b == "MITSPIELEN") {
        if (p.Angenommen) return Ausgang::Erledigt;
        const std::string name = Kuerzen(w, NameLaengeNetz);
        if (Ignorierliste.find("/" + Trimmen(name) + "/") != std::string::npos) p.Entscheidung = -1;
        if (p.Entscheidung == 0 && NeuerMitspieler) {
            if (!p.FrageOffen) {
                p.FrageOffen = true;
                NeuerMitspieler(platz, Trimmen(name));
            }
            return Ausgang::Spaeter;
        }
        if (p.Entscheidung < 0) {
            Protokoll(name + " wurde nicht als Mitspieler angenommen.");
            AnPlatz(platz, "NEIN", Trimmen(t_.Spieler[1].Name));
            if (p.Daten != nullptr) p.Daten->flush();
            PlatzFreigeben(platz);
            return Ausgang::Erledigt;
        }
        p.Angenommen = true;
        Protokoll(name + " möchte an Deinem Tisch mitspielen: angenommen auf Platz " + std::to_string(platz) + ".");
        // Der erste Angenommene wird Ersatzserver, falls der Gastgeber wegfällt.
        if (ersatz_ == 0) {
            ersatz_ = platz;
            AnPlatz(platz, "JAALSERSATZSERVER", std::to_string(platz));
        } else {
            AnPlatz(platz, "JAAKZEPTIERT", std::to_string(platz));
        }
        if (funSkat_) AnPlatz(platz, "FUNSKAT", std::to_string(platz));
        return Ausgang::Erledigt;
    }
    if (!p.Angenommen) {
        Ablehnen(platz, b + " vor der Anmeldung");
        return Ausgang::Erledigt;
    }
    if (b == "NAME") {
        const std::string name = Kuerzen(w, NameLaengeNetz);
        if (Trimmen(name).empty()) {
            Ablehnen(platz, "leerer Name");
            return Ausgang::Erledigt;
        }
        const int anderer = platz == 2 ? 3 : 2;
        const Platz& q = plaetze_[static_cast<std::size_t>(anderer)];
        bool doppelt = q.Angemeldet && GleicherName(q.Name, name);
        for (int s = 1; s <= 3; ++s) doppelt = doppelt || (s != platz && GleicherName(t_.Spieler[s].Name, name));
        if (doppelt) {
            AnPlatz(platz, "NAMEDOPPELT", name);
            return Ausgang::Erledigt;
        }
        if (!p.Neuzugang) return Ausgang::Erledigt;
        p.Name = name;
        p.Angemeldet = true;
        // Vor dem ersten Spiel sitzt er gleich mit Namen am Tisch; sonst ab dem
        // nächsten Spiel, wenn er mitspielt (so buchen alle das laufende Spiel gleich).
        if (!t_.Sitzungsaufbau) t_.Spieler[platz].Name = name;
        Protokoll(name + " ist angemeldet!");
        // Zuerst erfährt es der andere Gast, dann erst ist die Anmeldung vollständig:
        // stirbt der Gastgeber dazwischen, weiß der Ersatzserver von jedem Gast, der
        // sich für angemeldet hält, und nimmt ihn bei der Übernahme mit.
        if (!t_.IstComputer[anderer] || q.Neuzugang) {
            if (!t_.Sitzungsaufbau) AnPlatz(anderer, "NAME" + std::to_string(platz), name);
            ChatAn(anderer, name + " ist angemeldet!");
            if (QTcpSocket* d = q.Daten) d->flush();
        }
        for (int s = 1; s <= 3; ++s) {
            if (s == platz) continue;
            AnPlatz(platz, "NAME" + std::to_string(s), Trimmen(t_.Spieler[s].Name));
            AnPlatz(platz, "GESCHLECHT", Ziffer(s) + (t_.Spieler[s].Maennlich ? "True" : "False"));
        }
        const std::string gastgeber = Trimmen(t_.Spieler[1].Name);
        ChatAn(platz, "<" + gastgeber + "> Willkommen in der Skat-Runde");
        if (t_.Sitzungsaufbau) ChatAn(platz, "<" + gastgeber + "> Ab dem nächsten Spiel bist Du dabei.");
        // Zuletzt (mit "BRIXMYIP") ist die Anmeldung des Neuen vollständig.
        ErsatzMelden();
        AdressenMelden();
        return Ausgang::Erledigt;
    }
    if (b == "GESCHLECHT") {
        if (w != "True" && w != "False") {
            Ablehnen(platz, "GESCHLECHT " + w);
            return Ausgang::Erledigt;
        }
        t_.Spieler[platz].Maennlich = w == "True";
        AnAlle("GESCHLECHT", Ziffer(platz) + w, platz, true);
        return Ausgang::Erledigt;
    }
    if (b == "VERSIONSNR") {
        if (w != Programmversion) {
            AnPlatz(platz, "FALSCHEVERSION", Programmversion);
            if (QTcpSocket* s = p.Daten) s->flush();
            Protokoll(VersionFremdGastgeber(Trimmen(t_.Spieler[platz].Name), w, Programmversion));
            VerbindungVerloren(platz);
        }
        return Ausgang::Erledigt;
    }
    if (b == "CLIENTBEREIT") {
        // Ein wieder angemeldeter Gast, dem der alte Gastgeber die Karten dieses Spiels
        // nicht mehr gab: er bekommt sie so, wie sie hier gegeben wurden.
        // (Ein "CLIENTBEREIT" für das nächste Spiel kommt nach dem Ende dieses Spiels.)
        if (p.Wiederangemeldet && verteilt_ && p.Stufe == 0) {
            AnPlatz(platz, "SERVERBEREIT", "x");
            for (const auto& [befehl, wert] : VerteilungZeilen(true)) AnPlatz(platz, befehl, wert);
            AnPlatz(platz, "EGEBER", Ziffer(AufLeitung(t_.Spiel.Geber)));
            p.Stufe = std::max(p.Stufe, 1);
            return Ausgang::Erledigt;
        }
        p.Bereit = true;
        return Ausgang::Erledigt;
    }
    // Ein wieder angemeldeter Gast wartet vielleicht auf ein Zeichen, das der
    // alte Gastgeber nicht mehr gab: ist dieses Spiel schon so weit, kommt es gleich.
    if (b == "CLIENTBEREITREIZEN") {
        if (p.Wiederangemeldet && durchReizen_)
            AnPlatz(platz, "SERVERBEREITREIZEN", "x");
        else
            p.BereitReizen = true;
        return Ausgang::Erledigt;
    }
    if (b == "CLIENTBEREITSKATTAUSCH") {
        if (p.Wiederangemeldet && durchSkattausch_)
            AnPlatz(platz, "SERVERBEREITSKATTAUSCH", "x");
        else
            p.BereitSkattausch = true;
        return Ausgang::Erledigt;
    }
    // Ab hier Züge im Spiel: nur von einem Platz, der mitspielt.
    if (t_.IstComputer[platz]) {
        Ablehnen(platz, b + " von einem Platz, der nicht mitspielt");
        return Ausgang::Erledigt;
    }
    if (b == "KARTE") return KarteVomGast(platz, w);
    if (b == "NACHTRAG" || b == "NACHTRAGENDE") {
        if (!p.Wiederangemeldet) {
            Ablehnen(platz, b + " ohne Wiederanmeldung");
        } else if (b == "NACHTRAG") {
            NachtragAnwenden(platz, w);
        } else {
            nachtragEnde_ = true;
            const std::size_t d = w.find(':');
            nachtragSpiel_ = ZahlLesen(std::string_view(w).substr(0, d), 1, 9999).value_or(0);
            if (d != std::string::npos && nachtragSpiel_ == t_.Partie.SpielNr)
                p.Stufe = ZahlLesen(std::string_view(w).substr(d + 1), 0, 3).value_or(0);
        }
        return Ausgang::Erledigt;
    }
    if (b == "REIZE" || b == "PASSE") {
        // Gereizt wird erst nach "SERVERBEREITREIZEN"; was früher kommt, wartet.
        if ((t_.Phase == 0 || !durchReizen_) && !t_.Spielende) return Ausgang::Spaeter;
        return ReizVomGast(platz, n);
    }
    if (b == "NEHMESKATAUF" || b == "TRUMPF" || b == "SCHNEIDER" || b == "SCHWARZ" || b == "OFFEN" ||
        b == "SKAT")
        return AnsageVomGast(platz, n);
    if (b == "AUFGABE" || b == "AUFGELEGT" || b == "RESTWEG" || b == "GESCHENKT") {
        const bool alleinspieler = t_.Spiel.Alleinspieler == platz;
        const bool imSpiel = t_.Phase == 4 && !t_.Spielende && Ablauf != nullptr;
        const bool diesesSpiel = AbkuerzungImSpiel(b, w, t_.Partie.SpielNr);
        // Die Ansage wird hier noch verkündet: gleich noch einmal prüfen.
        if (diesesSpiel && !t_.Spielende && t_.Phase >= 2 && t_.Phase < 4) return Ausgang::Spaeter;
        // Nach einer Wiederanmeldung kommt schon Bekanntes noch einmal.
        if (p.Wiederangemeldet && diesesSpiel && alleinspieler == (b != "GESCHENKT") &&
            (b == "AUFGELEGT" ? t_.Spiel.Aufgelegt
                              : t_.Spielende || t_.Spiel.SpielAufgegeben || t_.Spiel.RestAbgegeben))
            return Ausgang::Erledigt;
        if (imSpiel && diesesSpiel && (b == "GESCHENKT") != alleinspieler && !AbkuerzungJetzt(b, platz))
            return Ausgang::Spaeter;
        if (!imSpiel || !diesesSpiel || (b == "GESCHENKT") == alleinspieler) {
            Ablehnen(platz, b + " " + w);
            return Ausgang::Erledigt;
        }
        AnAlle(b, b == "AUFGABE" ? Ziffer(platz) : w, platz, false);
        AbkuerzungAnwenden(b, platz);
        return Ausgang::Erledigt;
    }
    if (b == "KONTRA" || b == "RE") return KontraReVomGast(platz, n);
    if (b == "TSPBEREIT") {
        // Ein Mitspieler hat das Spiel beendet: weitersagen und zählen.
        if (!ZahlLesen(w, 0, 9999)) {
            Ablehnen(platz, "TSPBEREIT " + w);
            return Ausgang::Erledigt;
        }
        ++bereitZahl_;
        AnAlle("TSPBEREIT", "0", platz, false);
        return Ausgang::Erledigt;
    }
    // Was nur der Gastgeber schickt, darf ein Gast nicht schicken.
    Ablehnen(platz, b + " kommt nur vom Gastgeber");
    return Ausgang::Erledigt;
}

Tischverbindung::Ausgang Tischverbindung::KarteVomGast(int platz, const std::string& p) {
    if (p.empty()) {
        Ablehnen(platz, "KARTE ohne Parameter");
        return Ausgang::Erledigt;
    }
    // Ein Gast spricht nur für seinen eigenen Platz.
    std::string q = p;
    q[0] = static_cast<char>('0' + platz);
    const auto z = KarteLesen(q);
    if (!z) {
        Ablehnen(platz, "KARTE " + p);
        return Ausgang::Erledigt;
    }
    const int nr = t_.Spiel.Stich;
    const std::string zug = "KARTE " + p + ": ";
    // Schon bekannt (nach einer Wiederanmeldung schickt der Gast seine Karten noch einmal).
    const bool nachgesandt = plaetze_[static_cast<std::size_t>(platz)].Wiederangemeldet;
    if (nachgesandt && t_.GespielteKarten[z->Stich][platz] == z->Karte) return Ausgang::Erledigt;
    // Bis dieses Programm so weit ist, wartet die nachgeschickte Karte.
    if (nachgesandt && !t_.Spielende && t_.Phase <= 1) return Ausgang::Spaeter;
    if (nachgesandt && t_.Spielende) {
        Protokoll("Nachgesandte Karte von Platz " + std::to_string(platz) + " verworfen: " + p);
        return Ausgang::Erledigt;
    }
    if (t_.Spielende || t_.Phase <= 1 || t_.Spiel.SpielAufgegeben || t_.Spiel.RestAbgegeben) {
        Ablehnen(platz, zug + "kein Kartenspiel im Gang");
        return Ausgang::Erledigt;
    }
    if (t_.Phase < 4) {
        if (z->Stich == 1) return Ausgang::Spaeter;  // die Ansage wird noch verkündet
        Ablehnen(platz, zug + "falscher Stich");
        return Ausgang::Erledigt;
    }
    if (z->Stich == nr + 1 && nr < 10) return Ausgang::Spaeter;  // der Stich wird noch eingesammelt
    if (z->Stich != nr) {
        Ablehnen(platz, zug + "falscher Stich (jetzt " + std::to_string(nr) + ")");
        return Ausgang::Erledigt;
    }
    const Stich& st = t_.Stiche[nr];
    if (st.Ausspieler < 1 || st.Ausspieler > 3) return Ausgang::Spaeter;
    const int stelle = (platz - st.Ausspieler + 3) % 3 + 1;  // 1 spielt aus
    if (t_.GespielteKarten[nr][platz] != 0 || st.Naechste > stelle) {
        Ablehnen(platz, zug + "hat in diesem Stich schon gespielt");
        return Ausgang::Erledigt;
    }
    if (st.Naechste < stelle || t_.AmSpiel != platz) return Ausgang::Spaeter;  // noch nicht am Zug
    const int c = z->Karte;
    if (t_.Karten[c].Besitzer != platz || t_.Karten[c].Zustand != ZustandHand) {
        Ablehnen(platz, zug + "die Karte ist nicht in seiner Hand");
        return Ausgang::Erledigt;
    }
    if (!KarteErlaubt(t_, platz, c)) {
        Ablehnen(platz, zug + "muss bedienen");
        return Ausgang::Erledigt;
    }
    AnAlle("KARTE", KarteSchreiben(*z), platz, false);
    t_.GespielteKarten[nr][platz] = c;
    return Ausgang::Erledigt;
}

Tischverbindung::Ausgang Tischverbindung::ReizVomGast(int platz, const Nachricht& n) {
    const bool passen = n.Befehl == "PASSE";
    const auto r = ReizLesen(n.Parameter, false, passen);
    const std::string zug = n.Befehl + " " + n.Parameter + ": ";
    if (!r) {
        Ablehnen(platz, zug + "kein Reizwert");
        return Ausgang::Erledigt;
    }
    const int index = std::max(1, LeiterIndex(r->Wert));
    // Nach einer Wiederanmeldung kommt schon Bekanntes noch einmal.
    if (plaetze_[static_cast<std::size_t>(platz)].Wiederangemeldet && t_.Reiztabelle[index][platz] == (passen ? 0 : 1))
        return Ausgang::Erledigt;
    for (int i = 1; i <= 63; ++i) {
        if (t_.Reiztabelle[i][platz] == 0) {
            Ablehnen(platz, zug + "hat schon gepasst");
            return Ausgang::Erledigt;
        }
    }
    if (t_.Phase != 1 || t_.Spielende) {
        Ablehnen(platz, zug + "es wird nicht gereizt");
        return Ausgang::Erledigt;
    }
    // Am Zug ist der Sitz, auf dessen Antwort das Reizen hier wartet, und zwar zum
    // gefragten Wert oder höher. Ein Gast, der schneller ist als der Gastgeber, darf
    // vorausantworten: das wartet, bis er gefragt wird. Was unter dem Wert liegt, zu
    // dem er noch gefragt werden kann, kommt außer der Reihe und gilt nie.
    const ReizZustand& rz = t_.Reizung;
    const bool gefragt = rz.Gefragt == platz;
    const int abIndex = gefragt ? std::max(1, LeiterIndex(rz.GefragtWert)) : rz.Index;
    if (index < abIndex) {
        const int w = gefragt ? rz.GefragtWert : rz.Wert;
        Ablehnen(platz, zug + "nicht am Zug (" + (gefragt ? "gefragt ist " : "auf dem Tisch liegt ") +
                            std::to_string(w) + ")");
        return Ausgang::Erledigt;
    }
    if (!gefragt) return Ausgang::Spaeter;
    int hoechster = 0;
    for (int i = 1; i <= 63; ++i) {
        for (int s = 1; s <= 3; ++s)
            if (t_.Reiztabelle[i][s] == 1) hoechster = std::max(hoechster, Reizwerte()[i]);
    }
    if (!passen && (r->Wert < t_.Reizung.Wert || r->Wert < hoechster)) {
        Ablehnen(platz, zug + "unter dem Wert auf dem Tisch");
        return Ausgang::Erledigt;
    }
    AnAlle(n.Befehl, ReizSchreiben({platz, r->Wert}), platz, false);
    t_.Reiztabelle[index][platz] = passen ? 0 : 1;
    return Ausgang::Erledigt;
}

Tischverbindung::Ausgang Tischverbindung::AnsageVomGast(int platz, const Nachricht& n) {
    const std::string& b = n.Befehl;
    const std::string zug = b + " " + n.Parameter + ": ";
    // Nach einer Wiederanmeldung kommt schon Bekanntes noch einmal.
    if (plaetze_[static_cast<std::size_t>(platz)].Wiederangemeldet) {
        const bool schonDa = b == "NEHMESKATAUF" ? signalSkatEntscheidung_ && skatAufnehmen_ == (n.Parameter == "Ja")
                             : b == "SKAT"       ? signalSkat_
                                                 : signalAnsage_;
        if (schonDa) return Ausgang::Erledigt;
    }
    // Vor "SERVERBEREITSKATTAUSCH" ist der Alleinspieler noch nicht dran, auch wenn das
    // Reizen schon entschieden ist: bis dahin wartet die Zeile.
    if (t_.Phase <= 1 && !t_.Spielende && (t_.Spiel.Alleinspieler == 0 || !durchSkattausch_))
        return Ausgang::Spaeter;
    if (t_.Spielende || t_.Phase >= 4 || t_.Spiel.Alleinspieler != platz) {
        Ablehnen(platz, zug + "nicht der Alleinspieler am Zug");
        return Ausgang::Erledigt;
    }
    if (b == "NEHMESKATAUF") {
        if (signalSkatEntscheidung_ || (n.Parameter != "Ja" && n.Parameter != "Nein")) {
            Ablehnen(platz, zug + "ungültig");
            return Ausgang::Erledigt;
        }
        skatAufnehmen_ = n.Parameter == "Ja";
        signalSkatEntscheidung_ = true;
    } else if (b == "TRUMPF") {
        const auto art = ZahlLesen(n.Parameter, 1, 10);
        if (!art || !signalSkatEntscheidung_ || signalAnsage_) {
            Ablehnen(platz, zug + "ungültig");
            return Ausgang::Erledigt;
        }
        // Nur eine Spielart, die zu Hand oder Skataufnahme und zum Reizwert passt.
        const bool hand = !skatAufnehmen_;
        const int reiz = std::max(18, t_.Spiel.Reizwert);
        if (!AngeboteneSpielarten(hand, reiz)[static_cast<std::size_t>(*art)]) {
            Ablehnen(platz, zug + "diese Spielart gibt es hier nicht");
            return Ausgang::Erledigt;
        }
        ansage_ = TaufeAntwort{};
        ansage_.Spielart = *art;
    } else if (b == "SCHNEIDER" || b == "SCHWARZ" || b == "OFFEN") {
        if (ansage_.Spielart == 0 || signalAnsage_) {
            Ablehnen(platz, zug + "ohne Spielart");
            return Ausgang::Erledigt;
        }
        const bool gesetzt = AnsageGesetzt(n.Parameter);
        if (b == "SCHNEIDER") ansage_.SchneiderAngesagt = gesetzt;
        if (b == "SCHWARZ") ansage_.SchwarzAngesagt = gesetzt;
        if (b == "OFFEN") {
            ansage_.Ouvert = gesetzt;
            signalAnsage_ = true;
        }
    } else {  // SKAT
        const auto k = SkatLesen(n.Parameter);
        const auto haelt = [&](int c) {
            return t_.Karten[c].Besitzer == platz || t_.Karten[c].Besitzer == ImSkat;
        };
        if (!k || !skatAufnehmen_ || signalSkat_ || !haelt((*k)[0]) || !haelt((*k)[1])) {
            Ablehnen(platz, zug + "ungültiger Skat");
            return Ausgang::Erledigt;
        }
        skat_ = *k;
        signalSkat_ = true;
    }
    AnAlle(b, n.Parameter, platz, false);
    return Ausgang::Erledigt;
}

Tischverbindung::Ausgang Tischverbindung::KontraReVomGast(int platz, const Nachricht& n) {
    const bool kontra = n.Befehl == "KONTRA";
    const std::string zug = n.Befehl + " " + n.Parameter + ": ";
    // Ein Gast spricht nur für seinen eigenen Platz ("WERT1" aus seiner Sicht).
    if (!KontraLesen(n.Parameter)) {
        Ablehnen(platz, zug + "ungültig");
        return Ausgang::Erledigt;
    }
    // Die Ansage wird hier noch verkündet: gleich noch einmal prüfen.
    if (!t_.Spielende && t_.Phase >= 2 && t_.Phase < 4) return Ausgang::Spaeter;
    const int a = t_.Spiel.Alleinspieler;
    // Nach einer Wiederanmeldung kommt schon Bekanntes noch einmal.
    if (plaetze_[static_cast<std::size_t>(platz)].Wiederangemeldet &&
        (kontra ? t_.Spiel.Kontra == platz : t_.Spiel.Re && a == platz))
        return Ausgang::Erledigt;
    std::string grund;
    if (!t_.KontraReErlaubt)
        grund = "wird an diesem Tisch nicht gespielt";
    else if (Ablauf == nullptr || t_.Spielende || t_.Phase != 4 || a < 1 || a > 3)
        grund = "kein Kartenspiel im Gang";
    else if (kontra && platz == a)
        grund = "der Alleinspieler gibt kein Kontra";
    else if (!kontra && platz != a)
        grund = "nur der Alleinspieler gibt Re";
    else if (kontra && t_.Spiel.Kontra != 0)
        grund = "Kontra ist schon gegeben";
    else if (!kontra && (t_.Spiel.Kontra == 0 || t_.Spiel.Re))
        grund = t_.Spiel.Re ? "Re ist schon gegeben" : "ohne Kontra kein Re";
    else if (!Ablauf->HatNochKeineKarteGespielt(platz))
        grund = "nach der ersten Karte";
    if (!grund.empty()) {
        Ablehnen(platz, zug + grund);
        return Ausgang::Erledigt;
    }
    AnAlle(n.Befehl, "WERT" + Ziffer(platz), platz, false);
    Protokoll((kontra ? "Kontra von Platz " : "Re von Platz ") + std::to_string(platz));
    if (kontra)
        Ablauf->KontraGeben(platz, false);
    else
        Ablauf->ReGeben(platz, false);
    return Ausgang::Erledigt;
}

Tischverbindung::Ausgang Tischverbindung::BeimGast(const Nachricht& n) {
    const std::string& b = n.Befehl;
    const std::string& w = n.Parameter;
    // Eine Sitzziffer vom Gastgeber als lokaler Sitz (0: ungültig).
    const auto sitz = [&](std::string_view z) {
        const auto h = ZahlLesen(z.substr(0, std::min<std::size_t>(z.size(), 1)), 1, 3);
        return h ? Lokal(*h) : 0;
    };
    if (b == "PING") {
        AnPlatz(1, "PONG", "");
    } else if (b == "JAAKZEPTIERT" || b == "JAALSERSATZSERVER" || b == "POSITIONEN") {
        if (const auto e = ZahlLesen(w, 2, 3)) {
            eigener_ = *e;
            t_.IstComputer[Lokal(1)] = false;
            if (b == "JAALSERSATZSERVER") binErsatzServer_ = true;
            if (b == "JAAKZEPTIERT") binErsatzServer_ = false;
            if (b == "POSITIONEN") positionenDa_ = true;
            if (b != "POSITIONEN" && !angenommen_) {
                angenommen_ = true;
                sitzBeimEintritt_ = eigener_;
                AnPlatz(1, "NAME", Trimmen(t_.Spieler[1].Name));
                AnPlatz(1, "GESCHLECHT", t_.Spieler[1].Maennlich ? "True" : "False");
                AnPlatz(1, "VERSIONSNR", Programmversion);
            }
        }
    } else if (b == "NEIN") {
        abgewiesen_ = true;
        meldung_ = "Du wurdest von " + w + " nicht akzeptiert!";
        AlleVerbindungenTrennen();
    } else if (b == "TISCHVOLL") {
        // Kein Platz mehr frei: das gilt nur, solange dieses Programm noch nicht am Tisch ist.
        if (!angenommen_) {
            abgewiesen_ = true;
            meldung_ = TischVollText;
            AlleVerbindungenTrennen();
        }
    } else if (b == "ZUGFRIST") {
        // Der Gastgeber wartet auf einen Mitspieler: Sitzziffer, dann die Sekunden bis zur Übernahme.
        const int s = sitz(w);
        const auto sekunden = ZahlLesen(std::string_view(w).substr(std::min<std::size_t>(1, w.size())), 0, 3600);
        if (s > 1 && sekunden) CountdownZeigen(s, *sekunden);
    } else if (b == "ERSATZSERVER") {
        // Sitzziffer des Ersatzservers, dahinter seine Adresse.
        const int s = sitz(w);
        if (s > 0) {
            ersatzServer_ = s;
            if (w.size() > 1) ersatzServerIP_ = w.substr(1);
            binErsatzServer_ = s == 1;
        }
    } else if (b == "FUNSKAT") {
        funSkat_ = true;
    } else if (b == "NAMEDOPPELT") {
        // Ohne Fenster gibt es niemanden zu fragen: eine Ziffer macht den Namen eindeutig.
        static const char kZiffern[] = "23456789";
        std::string name = Kuerzen(Trimmen(t_.Spieler[1].Name), NameLaengeNetz - 2);
        const char letzte = name.empty() ? ' ' : name.back();
        const char* pos = std::find(kZiffern, kZiffern + 8, letzte);
        if (pos != kZiffern + 8 && pos + 1 != kZiffern + 8) name.back() = *(pos + 1);
        else name += '2';
        Protokoll("Der Name " + Trimmen(t_.Spieler[1].Name) + " ist schon vergeben! Neuer Name: " + name);
        t_.Spieler[1].Name = name;
        AnPlatz(1, "NAME", name);
    } else if (b == "NAME1" || b == "NAME2" || b == "NAME3") {
        const int h = b[4] - '0';
        const int s = Lokal(h);
        if (s != 1) t_.Spieler[s].Name = Kuerzen(w, NameLaengeNetz);
        // Auf "NAME" nennt der Gastgeber die Namen der anderen, zuerst seinen; seine
        // Antwort endet mit "BRIXMYIP" (davor der Ersatzserver): dann ist die Anmeldung vollständig.
        if (h == 1 && angenommen_) namenDa_ = true;
        // Ein anderer Gast meldete sich an (oder sein Platz wurde frei).
        if (h != 1 && s != 1)
            mitspielerAngemeldet_[static_cast<std::size_t>(s)] = Trimmen(w) != "Computer" + std::to_string(h - 1);
    } else if (b == "GESCHLECHT") {
        const int s = sitz(w);
        if (s > 1 && (w.substr(1) == "True" || w.substr(1) == "False")) t_.Spieler[s].Maennlich = w.substr(1) == "True";
    } else if (b == "FALSCHEVERSION") {
        // Der Gastgeber trennt; ein Ersatzserver übernimmt hier nichts.
        meldung_ = VersionFremdGast(Programmversion, w);
        abgewiesen_ = true;
        Protokoll(meldung_);
        ersatzServer_ = 0;
        binErsatzServer_ = false;
        AlleVerbindungenTrennen();
        if (Versionsfehler) Versionsfehler(meldung_);
        return Ausgang::Erledigt;
    } else if (b == "BRIXMYIP") {
        if (namenDa_) angemeldet_ = true;
        if (const auto m = GleicheAdressenLesen(w))
            for (int h = 1; h <= 3; ++h) gleichesNetz_[static_cast<std::size_t>(Lokal(h))] = (*m)[static_cast<std::size_t>(h - 1)];
    } else if (b == "TSPBEREIT") {
        ++bereitZahl_;
    } else if (b == "SERVERSPIELTWEITER") {
        signalSpieltWeiter_ = true;
    } else if (b == "NEUERSPIELER" || b == "COMPUTER") {
        const int s = sitz(w);
        if (s > 1) t_.IstComputer[s] = b == "COMPUTER";
        if (s > 1 && b == "COMPUTER") mitspielerAngemeldet_[static_cast<std::size_t>(s)] = false;
    } else if (b == "SERVERBEREIT") {
        signalServerBereit_ = true;
    } else if (b == "PARTIENR") {
        if (const auto nr = ZahlLesen(w, 1, 9999)) lfdSpiel_ = *nr;
    } else if (b == "PUNKTE") {
        // "a:b:c" für die Gastgeber-Sitze 1..3.
        std::string_view rest = w;
        for (int h = 1; h <= 3; ++h) {
            const std::size_t d = rest.find(':');
            std::string teil(rest.substr(0, d));
            const bool minus = !teil.empty() && teil[0] == '-';
            if (const auto v = ZahlLesen(std::string_view(teil).substr(minus ? 1 : 0), 0, 1000000))
                t_.Spieler[Lokal(h)].Punkte = minus ? -*v : *v;
            if (d == std::string_view::npos) break;
            rest.remove_prefix(d + 1);
        }
    } else if (b == "SEEGERFABIAN") {
        // Je Gastgeber-Sitz drei Zähler zu vier Ziffern.
        if (w.size() == 36) {
            for (int h = 1; h <= 3; ++h) {
                int z[3] = {0, 0, 0};
                bool gut = true;
                for (int i = 0; i < 3; ++i) {
                    const auto v = ZahlLesen(std::string_view(w).substr(static_cast<std::size_t>((h - 1) * 12 + i * 4), 4), 0, 9999);
                    gut = gut && v.has_value();
                    z[i] = v.value_or(0);
                }
                if (!gut) break;
                SpielerDaten& sp = t_.Spieler[Lokal(h)];
                sp.SerieGewonnen = z[0];
                sp.SerieVerloren = z[1];
                sp.SerieGegner = z[2];
            }
        }
    } else if (b == "VERTEILUNG") {
        verteilung_ = VerteilungLesen(w);
        if (!verteilung_) Protokoll("Ungültige Verteilung vom Gastgeber");
    } else if (b == "VORHANDSTICH1") {
        vorhand_ = sitz(w);
    } else if (b == "GEBER") {
        geber_ = sitz(w);
        signalGeber_ = true;
    } else if (b == "ERSTERGEBER") {
        erstergeber_ = w;
    } else if (b == "LFDSPIEL") {
        if (const auto nr = ZahlLesen(w, 1, 9999)) lfdSpiel_ = *nr;
    } else if (b == "EGEBER") {
        signalReizbeginn_ = true;
    } else if (b == "SERVERBEREITREIZEN") {
        signalServerBereitReizen_ = true;
    } else if (b == "SERVERBEREITSKATTAUSCH") {
        signalServerBereitSkattausch_ = true;
    } else if (b == "REIZE" || b == "PASSE") {
        if (const auto r = ReizLesen(w, true, b == "PASSE")) {
            const int s = Lokal(r->Sitz);
            if (s != 1) t_.Reiztabelle[std::max(1, LeiterIndex(r->Wert))][s] = b == "PASSE" ? 0 : 1;
        }
    } else if (b == "NEHMESKATAUF") {
        skatAufnehmen_ = w == "Ja";
        signalSkatEntscheidung_ = true;
    } else if (b == "TRUMPF") {
        ansage_ = TaufeAntwort{};
        ansage_.Spielart = ZahlLesen(w, 1, 10).value_or(0);
    } else if (b == "SCHNEIDER") {
        ansage_.SchneiderAngesagt = AnsageGesetzt(w);
    } else if (b == "SCHWARZ") {
        ansage_.SchwarzAngesagt = AnsageGesetzt(w);
    } else if (b == "OFFEN") {
        ansage_.Ouvert = AnsageGesetzt(w);
        signalAnsage_ = true;
    } else if (b == "SKAT") {
        if (const auto k = SkatLesen(w)) {
            skat_ = *k;
            signalSkat_ = true;
        }
    } else if (b == "KARTE") {
        if (const auto z = KarteLesen(w)) {
            const int s = Lokal(z->Sitz);
            if (s != 1) t_.GespielteKarten[z->Stich][s] = z->Karte;
        }
    } else if (b == "NACHTRAG") {
        if (w.find(":ZUEGEENDE:") != std::string::npos) zuegeEnde_ = true;
        else NachtragAnwenden(1, w);
    } else if (b == "NACHTRAGENDE") {
        nachtragEnde_ = true;
        nachtragSpiel_ = ZahlLesen(std::string_view(w).substr(0, w.find(':')), 1, 9999).value_or(0);
    } else if (b == "KONTRA" || b == "RE") {
        const auto h = KontraLesen(w);
        if (!h || Ablauf == nullptr) return Ausgang::Erledigt;
        // Der Gastgeber ist nie weiter als dieser Gast: die Ansage wird hier noch verkündet.
        if (!t_.Spielende && t_.Phase >= 1 && t_.Phase < 4) return Ausgang::Spaeter;
        const int s = Lokal(*h);
        if (s != 1) {
            if (b == "KONTRA") Ablauf->KontraGeben(s, false);
            else Ablauf->ReGeben(s, false);
        }
    } else if (b == "AUFGABE" || b == "AUFGELEGT" || b == "RESTWEG" || b == "GESCHENKT") {
        const bool diesesSpiel = AbkuerzungImSpiel(b, w, t_.Partie.SpielNr);
        int sitz = t_.Spiel.Alleinspieler;
        if (b == "GESCHENKT") {
            // Geschenkt hat der Gegenspieler, dessen Name dabeisteht.
            sitz = 0;
            const std::size_t doppelpunkt = w.find(':');
            const std::string name = doppelpunkt == std::string::npos ? std::string() : w.substr(doppelpunkt + 1);
            for (int s = 2; s <= 3; ++s)
                if (Trimmen(t_.Spieler[s].Name) == Trimmen(name)) sitz = s;
        }
        // Während der Wiederanmeldung wartet das Programm auf die nachgeschickten Züge
        // dahinter: was noch nicht gilt, wird gemerkt statt angehalten.
        const bool jetzt = Ablauf == nullptr || !diesesSpiel || AbkuerzungJetzt(b, sitz);
        if (!jetzt && !inWiederherstellung_) return Ausgang::Spaeter;
        if (diesesSpiel) {
            std::erase_if(gehoerteAbkuerzungen_, [&](const GemerkterZug& z) { return z.Spiel != t_.Partie.SpielNr; });
            gehoerteAbkuerzungen_.push_back({t_.Partie.SpielNr, b, w});
        }
        if (!jetzt) {
            ZugNachholen({t_.Partie.SpielNr, b, w, sitz});
            return Ausgang::Erledigt;
        }
        if (Ablauf != nullptr && diesesSpiel && t_.Spiel.Alleinspieler >= 1)
            AbkuerzungAnwenden(b, t_.Spiel.Alleinspieler);
    }
    // Alles andere (Bilder, Foyer, Ersatzserver, Turnier) gehört zu späteren Teilen.
    return Ausgang::Erledigt;
}

// --- Senden ------------------------------------------------------------------------

void Tischverbindung::AnPlatz(int platz, const std::string& befehl, const std::string& p) {
    if (platz < 1 || platz > 3 || !DatenVerbunden(platz)) return;
    const std::string zeile = ZeileBauen(befehl, p);
    if (Spur()) Protokoll("-> " + std::to_string(platz) + " " + befehl + " " + p);
    QTcpSocket* leitung = plaetze_[static_cast<std::size_t>(platz)].Daten;
    leitung->write(zeile.data(), static_cast<qint64>(zeile.size()));
    AbbruchStelle("-> " + std::to_string(platz) + " " + befehl + " " + p, leitung);
}

void Tischverbindung::AnAlle(const std::string& befehl, const std::string& p, int ausser, bool mitNeuzugang) {
    for (int s = 2; s <= 3; ++s) {
        if (s == ausser) continue;
        const Platz& q = plaetze_[static_cast<std::size_t>(s)];
        if (!t_.IstComputer[s] || (mitNeuzugang && q.Neuzugang)) AnPlatz(s, befehl, p);
    }
}

void Tischverbindung::ChatAn(int platz, const std::string& zeile) {
    if (platz < 1 || platz > 3) return;
    QTcpSocket* s = plaetze_[static_cast<std::size_t>(platz)].Chat;
    if (s == nullptr || s->state() != QAbstractSocket::ConnectedState) return;
    std::string z = zeile;
    std::replace(z.begin(), z.end(), '\r', ' ');
    std::replace(z.begin(), z.end(), '\n', ' ');
    const std::string bytes = NachCp1252(z) + "\r\n";
    s->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void Tischverbindung::Senden(const std::string& befehl, const std::string& wert) {
    if (t_.Rolle == 0) return;
    const std::size_t komma = wert.find(',');
    // Ein Zug des eigenen Platzes: gemerkt und in der Form der eigenen Rolle gesendet.
    const auto zug = [&](const std::string& b, const std::string& p) {
        eigeneZuege_.push_back({t_.Partie.SpielNr, b, p});
        ZugSenden(b, p);
    };
    if (befehl == "KARTE") {
        // Der Ablauf nennt Platz und Stich; auf der Leitung steht der Kartenindex.
        const auto platz = ZahlLesen(wert.substr(0, komma), 1, 12);
        const auto nr = komma == std::string::npos ? std::nullopt : ZahlLesen(wert.substr(komma + 1), 1, 10);
        if (!platz || !nr) return;
        const int c = t_.Spieler[1].Blatt[*platz];
        if (c < 1 || c > 32) return;
        zug("KARTE", KarteSchreiben({1, *nr, c}));
    } else if (befehl == "REIZE" || befehl == "PASSE") {
        const auto v = ZahlLesen(wert, 0, 264);
        if (!v) return;
        zug(befehl, ReizSchreiben({0, *v < 17 ? 17 : *v}));
    } else if (befehl == "SCHNEIDER" || befehl == "SCHWARZ" || befehl == "OFFEN") {
        zug(befehl, AnsageText(wert == "-1" || wert == " True" || wert == " -1"));
    } else if (befehl == "SKAT") {
        const auto a = ZahlLesen(wert.substr(0, komma), 1, 32);
        const auto b = komma == std::string::npos ? std::nullopt : ZahlLesen(wert.substr(komma + 1), 1, 32);
        if (!a || !b) return;
        zug("SKAT", SkatSchreiben(*a, *b, z_.Zahl(1, 20)));
    } else if (befehl == "NEHMESKATAUF" || befehl == "TRUMPF") {
        zug(befehl, wert);
    } else if (befehl == "GESCHENKT") {
        std::string p = wert;
        if (komma != std::string::npos) p[komma] = ':';
        zug(befehl, p);
    } else if (befehl == "AUFGABE" || befehl == "AUFGELEGT" || befehl == "RESTWEG") {
        zug(befehl, wert);
    } else if (befehl == "KONTRA" || befehl == "RE") {
        // Der Ablauf nennt den lokalen Sitz; auf der Leitung steht der Gastgeber-Sitz.
        const auto sitz = ZahlLesen(wert.rfind("WERT", 0) == 0 ? wert.substr(4) : wert, 1, 3);
        if (!sitz) return;
        if (*sitz == 1)
            zug(befehl, "");
        else
            ZugSenden(befehl, "WERT" + Ziffer(AufLeitung(*sitz)));
    } else if (befehl == "PARTIENR" || befehl == "PUNKTE") {
        // Den Stand der Serie bekommt ein Neuzugang, wenn er mitzuspielen beginnt
        // (Gleichlauf "SERVERBEREIT"): erst dann steht fest, ab welchem Spiel.
        return;
    } else if (befehl == "SERVERSPIELTWEITER") {
        if (Gastgeber()) AnAlle(befehl, wert, 0, true);
    } else {
        ZugSenden(befehl, wert);
    }
}

void Tischverbindung::ZugSenden(const std::string& befehl, const std::string& wert) {
    std::string p = wert;
    // Der Gastgeber nennt seinen Sitz, ein Gast spricht nur für sich.
    if ((befehl == "REIZE" || befehl == "PASSE") && Gastgeber()) p = "1" + wert;
    if ((befehl == "KONTRA" || befehl == "RE") && wert.empty()) p = "WERT" + Ziffer(AufLeitung(1));
    if (Gastgeber())
        AnAlle(befehl, p, 0, false);
    else
        AnPlatz(1, befehl, p);
}

// --- Gleichlaufpunkte ------------------------------------------------------------------

void Tischverbindung::SignaleZuruecksetzen() {
    signalSkatEntscheidung_ = signalSkat_ = signalAnsage_ = false;
    skatAufnehmen_ = false;
    skat_ = {};
    ansage_ = TaufeAntwort{};
}

void Tischverbindung::Gleichlauf(const std::string& punkt) {
    const auto vomGastgeber = [&](bool& signal) {
        w_.WartenBis([&] { return signal || t_.IstComputer[Lokal(1)] || !DatenVerbunden(1); });
        signal = false;
        wartetAuf_.clear();
    };
    if (punkt == "SERVERBEREIT" || punkt == "CLIENTBEREIT") {
        durchReizen_ = durchSkattausch_ = false;
        bereitZahl_ = 0;
        // Die Züge des letzten Spiels bleiben: ein anderes Programm kann noch darin stehen.
        std::erase_if(eigeneZuege_, [&](const GemerkterZug& z) { return z.Spiel < t_.Partie.SpielNr - 1; });
        verloren_ = 0;
        verteilt_ = false;
        for (Platz& p : plaetze_) {
            p.Wiederangemeldet = false;
            p.Stufe = -1;
        }
        // Zeichen, die nach einer Übernahme doppelt kamen, gelten nicht für das neue Spiel.
        signalReizbeginn_ = signalServerBereitReizen_ = signalServerBereitSkattausch_ = false;
    }
    if (punkt == "SERVERBEREIT") {
        SignaleZuruecksetzen();
        // Auch angemeldete Neuzugänge: sie beginnen mit diesem Spiel.
        wartetBereit_ = &Platz::Bereit;
        w_.WartenBis([&] {
            for (int s = 2; s <= 3; ++s) {
                const Platz& p = plaetze_[static_cast<std::size_t>(s)];
                const bool neu = p.Neuzugang && p.Angemeldet && DatenVerbunden(s);
                if ((!t_.IstComputer[s] || neu) && !p.Bereit) return false;
            }
            return true;
        });
        wartetBereit_ = nullptr;
        // Erst jetzt: alle Gäste haben das letzte Spiel gebucht.
        ComputernamenSetzen();
        // Neuzugänge, die bereit sind, spielen ab diesem Spiel mit: sie bekommen den
        // Stand der Serie, die anderen ihren Namen.
        for (int s = 2; s <= 3; ++s) {
            Platz& p = plaetze_[static_cast<std::size_t>(s)];
            if (!p.Neuzugang || !p.Angemeldet || !p.Bereit || !DatenVerbunden(s)) continue;
            p.Neuzugang = false;
            t_.IstComputer[s] = false;
            t_.Spieler[s].Name = p.Name;
            AnPlatz(s, "PARTIENR", std::to_string(t_.Partie.SpielNr));
            AnPlatz(s, "PUNKTE", std::to_string(t_.Spieler[1].Punkte) + ":" + std::to_string(t_.Spieler[2].Punkte) +
                                     ":" + std::to_string(t_.Spieler[3].Punkte));
            std::string sf;
            for (int h = 1; h <= 3; ++h)
                for (int z : {t_.Spieler[h].SerieGewonnen, t_.Spieler[h].SerieVerloren, t_.Spieler[h].SerieGegner}) {
                    char vier[8];
                    std::snprintf(vier, sizeof vier, "%04d", z < 0 ? 0 : z > 9999 ? 9999 : z);
                    sf += vier;
                }
            AnPlatz(s, "SEEGERFABIAN", sf);
            AnAlle("NAME" + std::to_string(s), p.Name, s, false);
        }
        for (int s = 2; s <= 3; ++s)
            if (!t_.IstComputer[s]) AnAlle("NEUERSPIELER", Ziffer(s), s, false);
        Geaendert();
        // Ein Neuzugang, der noch nicht mitspielt (etwa weil sein Name erst noch
        // eindeutig werden musste), hat sein "CLIENTBEREIT" schon geschickt und
        // schickt es nicht noch einmal: seine Bereitschaft gilt für das nächste Spiel.
        for (int s = 2; s <= 3; ++s) {
            Platz& p = plaetze_[static_cast<std::size_t>(s)];
            if (!p.Neuzugang) p.Bereit = false;
        }
        AnAlle("SERVERBEREIT", "x", 0, false);
        for (const auto& [befehl, wert] : VerteilungZeilen(false)) AnAlle(befehl, wert, 0, false);
        verteilt_ = true;
    } else if (punkt == "CLIENTSPIELTWEITER") {
        // Nach dem Spiel: der Gastgeber beginnt das nächste.
        wartetAuf_ = punkt;
        vomGastgeber(signalSpieltWeiter_);
    } else if (punkt == "CLIENTBEREIT") {
        SignaleZuruecksetzen();
        AnPlatz(1, "CLIENTBEREIT", "");
        wartetAuf_ = "CLIENTBEREIT";
        vomGastgeber(signalServerBereit_);
    } else if (punkt == "SERVERBEREITREIZ") {
        AnAlle("EGEBER", Ziffer(t_.Spiel.Geber), 0, false);
    } else if (punkt == "CLIENTBEREITREIZ") {
        wartetAuf_ = punkt;
        vomGastgeber(signalReizbeginn_);
        // Wurde dieses Programm beim Warten Gastgeber (Ersatzserver), gibt es das Zeichen selbst.
        if (Gastgeber()) AnAlle("EGEBER", Ziffer(AufLeitung(t_.Spiel.Geber)), 0, false);
    } else if (punkt == "SERVERBEREITREIZEN") {
        ZeichenGeben(&Platz::BereitReizen, 2, "SERVERBEREITREIZEN");
        durchReizen_ = true;
    } else if (punkt == "CLIENTBEREITREIZEN") {
        AnPlatz(1, "CLIENTBEREITREIZEN", "");
        wartetAuf_ = "CLIENTBEREITREIZEN";
        vomGastgeber(signalServerBereitReizen_);
        if (Gastgeber()) ZeichenGeben(&Platz::BereitReizen, 2, "SERVERBEREITREIZEN");
        durchReizen_ = true;
    } else if (punkt == "SERVERBEREITSKATTAUSCH") {
        ZeichenGeben(&Platz::BereitSkattausch, 3, "SERVERBEREITSKATTAUSCH");
        // Erst von hier an sind Skat und Ansage dran (siehe AnsageVomGast).
        durchSkattausch_ = true;
    } else if (punkt == "CLIENTBEREITSKATTAUSCH") {
        AnPlatz(1, "CLIENTBEREITSKATTAUSCH", "x");
        wartetAuf_ = "CLIENTBEREITSKATTAUSCH";
        vomGastgeber(signalServerBereitSkattausch_);
        if (Gastgeber()) ZeichenGeben(&Platz::BereitSkattausch, 3, "SERVERBEREITSKATTAUSCH");
        durchSkattausch_ = true;
    }
}

void Tischverbindung::ZeichenGeben(bool Platz::*bereit, int stufe, const std::string& befehl) {
    // Ein wieder angemeldeter Gast, der schon weiter ist, wartet hier nicht mehr.
    const auto weiter = [&](int s) {
        const Platz& p = plaetze_[static_cast<std::size_t>(s)];
        return p.Wiederangemeldet && p.Stufe >= stufe;
    };
    wartetBereit_ = bereit;
    w_.WartenBis([&] {
        for (int s = 2; s <= 3; ++s)
            if (!t_.IstComputer[s] && !(plaetze_[static_cast<std::size_t>(s)].*bereit) && !weiter(s)) return false;
        return true;
    });
    wartetBereit_ = nullptr;
    for (int s = 2; s <= 3; ++s) {
        Platz& p = plaetze_[static_cast<std::size_t>(s)];
        p.*bereit = false;
        if (!t_.IstComputer[s] && !weiter(s)) AnPlatz(s, befehl, "x");
    }
}

std::vector<std::pair<std::string, std::string>> Tischverbindung::VerteilungZeilen(bool wieGegeben) {
    const auto leitung = [&](int lokal) { return lokal >= 1 && lokal <= 3 ? AufLeitung(lokal) : lokal; };
    Verteilung v{};
    for (int c = 1; c <= 32; ++c)
        v[static_cast<std::size_t>(c - 1)] = leitung(wieGegeben ? t_.Karten[c].Ursprung : t_.Karten[c].Besitzer);
    std::array<char, 32> maske{};
    for (char& m : maske) m = static_cast<char>('A' + z_.Zahl(0, 21));
    std::string erster;
    for (int h = 1; h <= 3; ++h) erster += Ziffer(t_.Spieler[Lokal(h)].Geberfolge == 1 ? 1 : 0);
    return {{"VERTEILUNG", VerteilungSchreiben(v, maske)},
            {"VORHANDSTICH1", Ziffer(leitung(t_.Stiche[1].Ausspieler))},
            {"ERSTERGEBER", erster},
            {"LFDSPIEL", std::to_string(t_.Partie.SpielNr)},
            {"GEBER", Ziffer(leitung(t_.Spiel.Geber))}};
}

bool Tischverbindung::VerteilungEmpfangen() {
    wartetAuf_ = "VERTEILUNG";
    w_.WartenBis([&] { return signalGeber_ || !DatenVerbunden(1); });
    wartetAuf_.clear();
    const bool da = signalGeber_ && verteilung_.has_value() && geber_ >= 1 && vorhand_ >= 1;
    signalGeber_ = false;
    if (!da) return false;
    verteilt_ = true;
    signalServerBereit_ = false;
    OnlineRegelnAnwenden(t_, funSkat_);
    for (int c = 1; c <= 32; ++c) {
        const int h = (*verteilung_)[static_cast<std::size_t>(c - 1)];
        t_.Karten[c].Besitzer = h == ImSkat ? ImSkat : Lokal(h);
    }
    verteilung_.reset();
    t_.Spiel.Geber = geber_;
    t_.Spiel.Stich = 1;
    t_.Stiche[1].Ausspieler = vorhand_;
    PositionenSetzen(t_);
    if (erstergeber_.size() == 3)
        for (int h = 1; h <= 3; ++h)
            if (erstergeber_[static_cast<std::size_t>(h - 1)] == '1') {
                for (int i = 0, s = Lokal(h); i < 3; ++i, s = NaechsterSitz(s)) t_.Spieler[s].Geberfolge = i + 1;
            }
    if (lfdSpiel_ >= 1) t_.Partie.SpielNr = lfdSpiel_;
    return true;
}

bool Tischverbindung::TischAufbauen() { return Gastgeber() || DatenVerbunden(1); }

// --- Entscheidungen eines entfernten Alleinspielers -----------------------------------

bool Tischverbindung::SkatAufnehmen(int sitz) {
    wartetEntscheidung_ = sitz;
    w_.WartenBis([&] { return signalSkatEntscheidung_ || t_.IstComputer[sitz] || t_.Programmende; });
    wartetEntscheidung_ = 0;
    if (!signalSkatEntscheidung_) return t_.Spiel.Hand ? false : brix::SkatAufnehmen(t_, sitz);
    return skatAufnehmen_;
}

std::array<int, 2> Tischverbindung::Gedrueckt(int sitz) {
    wartetEntscheidung_ = sitz;
    w_.WartenBis([&] { return signalSkat_ || t_.IstComputer[sitz] || t_.Programmende; });
    wartetEntscheidung_ = 0;
    if (!signalSkat_) {
        // Der Computer übernimmt den Platz: er drückt selbst.
        Druecken(t_, sitz);
        std::array<int, 2> g{};
        int n = 0;
        for (int c = 1; c <= 32 && n < 2; ++c)
            if (t_.Karten[c].Besitzer == ImSkat) g[static_cast<std::size_t>(n++)] = c;
        return g;
    }
    return skat_;
}

TaufeAntwort Tischverbindung::Ansage(int sitz) {
    wartetEntscheidung_ = sitz;
    w_.WartenBis([&] { return signalAnsage_ || t_.IstComputer[sitz] || t_.Programmende; });
    wartetEntscheidung_ = 0;
    if (!signalAnsage_) {
        const brix::Ansage c = AnsageErmitteln(t_, sitz);
        TaufeAntwort an;
        an.Spielart = c.Spielart;
        an.SchneiderAngesagt = c.SchneiderAngesagt;
        an.SchwarzAngesagt = c.SchwarzAngesagt;
        an.Ouvert = c.Ouvert;
        return an;
    }
    return ansage_;
}

// --- Verlorene Verbindungen und Keep-alive -------------------------------------------

// --- Anbindung an die Fenster ------------------------------------------------------

void Tischverbindung::MitspielerEntscheiden(int platz, bool annehmen) {
    if (platz < 2 || platz > 3) return;
    Platz& p = plaetze_[static_cast<std::size_t>(platz)];
    if (!p.FrageOffen) return;
    p.FrageOffen = false;
    p.Entscheidung = annehmen ? 1 : -1;
    // Die Anmeldefrist lief nicht, solange gefragt wurde: sie beginnt neu.
    p.AnmeldenBis = w_.Zeitgeber().Millisekunden() + AnmeldeFrist;
    Abarbeiten(platz);
}

void Tischverbindung::ChatSenden(const std::string& zeile) {
    if (Gastgeber()) {
        for (int s = 2; s <= 3; ++s) ChatAn(s, zeile);
    } else {
        ChatAn(1, zeile);
    }
}

void Tischverbindung::SpielerAbmelden(int platz) {
    if (!Gastgeber() || platz < 2 || platz > 3) return;
    ChatAn(platz, "<" + Trimmen(t_.Spieler[1].Name) + "> Ich habe Dich vom Tisch abgemeldet!");
    if (QTcpSocket* s = plaetze_[static_cast<std::size_t>(platz)].Chat) s->flush();
    VerbindungVerloren(platz);
}

bool Tischverbindung::HatVerbindungen() const {
    if (t_.Rolle == 0) return false;
    if (!Gastgeber()) return DatenVerbunden(1);
    return DatenVerbunden(2) || DatenVerbunden(3);
}

bool Tischverbindung::MenschAmTisch(int platz) const {
    if (platz < 2 || platz > 3) return false;
    return Gastgeber() ? MenschAufPlatz(platz) : t_.Rolle == 2 && !t_.IstComputer[platz];
}

bool Tischverbindung::MenschAufPlatz(int platz) const {
    if (!Gastgeber() || platz < 2 || platz > 3) return false;
    const Platz& p = plaetze_[static_cast<std::size_t>(platz)];
    return p.Angemeldet && DatenVerbunden(platz);
}

void Tischverbindung::TischSchliessen() {
    AlleVerbindungenTrennen();
    for (QTcpServer** s : {&datenServer_, &chatServer_}) {
        if (*s == nullptr) continue;
        (*s)->close();
        (*s)->deleteLater();
        *s = nullptr;
    }
    t_.Rolle = 0;
    t_.Spielmodus = 1;
    eigener_ = 1;
    Geaendert();
}

std::string GebuchteZeile(const Tisch& t, int eigener) {
    std::string z = "Spiel " + std::to_string(t.Partie.SpielNr) + ": ";
    const int a = t.Spiel.Alleinspieler;
    if (a < 1 || a > 3) {
        z += "eingepasst";
    } else {
        const int art = t.Spiel.Spielart >= 1 && t.Spiel.Spielart <= 10 ? t.Spiel.Spielart : 0;
        const std::string spiel = art > 0 ? t.Namen.Spielname[art] : std::string("?");
        const bool hand = t.Spiel.Hand && spiel.find("Hand") == std::string::npos;
        z += Trimmen(t.Spieler[a].Name) + " " + spiel + (hand ? " Hand" : "") + " " +
             std::to_string(t.Spiel.GebuchterSpielwert);
    }
    z += " |";
    for (int h = 1; h <= 3; ++h) {
        const int s = LokalerSitz(h, eigener);
        z += " " + Trimmen(t.Spieler[s].Name) + " " + std::to_string(t.Spieler[s].Punkte);
    }
    return z;
}

void Tischverbindung::PlatzFreigeben(int platz) {
    Platz& p = plaetze_[static_cast<std::size_t>(platz)];
    for (QTcpSocket* s : {p.Daten, p.Chat}) {
        if (s == nullptr) continue;
        s->disconnect(this);
        // Was schon geschrieben ist (etwa die letzten Zeilen vor dem Entfernen),
        // geht noch hinaus; abort() allein verwürfe es.
        s->flush();
        s->abort();
        s->deleteLater();
    }
    p = Platz{};
}

void Tischverbindung::VerbindungVerloren(int platz) {
    if (platz < 1 || platz > 3) return;
    // Was auch immer folgt (Computer, Ersatzserver, Ende): die Fenster zeigen es danach.
    struct Danach {
        Tischverbindung* v;
        ~Danach() { v->Geaendert(); }
    } danach{this};
    if (Gastgeber()) {
        const std::string name = Trimmen(t_.Spieler[platz].Name);
        const bool spielte = !t_.IstComputer[platz];
        const bool neuzugang = plaetze_[static_cast<std::size_t>(platz)].Neuzugang;
        PlatzFreigeben(platz);
        t_.IstComputer[platz] = true;
        if (name.rfind("Computer", 0) != 0) Protokoll("Die Verbindung zu " + name + " wurde getrennt!");
        // Das laufende Spiel bucht noch unter dem Namen dessen, der es begann; der
        // Computer heißt ab dem nächsten Spiel so (ComputernamenSetzen). Ein
        // Neuzugang hat noch nicht mitgespielt und verliert den Namen gleich.
        if (neuzugang || !t_.Sitzungsaufbau) {
            t_.Spieler[platz].Name = "Computer" + std::to_string(platz - 1);
            AnAlle("NAME" + std::to_string(platz), t_.Spieler[platz].Name, platz, true);
        }
        if (spielte) AnAlle("COMPUTER", Ziffer(platz), platz, true);
        if (platz == ersatz_) {
            // Der andere Gast wird Ersatzserver, wenn er da ist.
            const int anderer = platz == 2 ? 3 : 2;
            const Platz& q = plaetze_[static_cast<std::size_t>(anderer)];
            ersatz_ = DatenVerbunden(anderer) && (!t_.IstComputer[anderer] || q.Neuzugang) ? anderer : 0;
            ErsatzMelden();
        }
        return;
    }
    // Der Gastgeber ist weg. Der Ersatzserver öffnet den Tisch neu, der andere Gast
    // meldet sich dort wieder an; das laufende Spiel geht weiter, den Platz des
    // Gastgebers spielt der Computer. Ohne Ersatzserver (oder wenn es misslingt)
    // spielt dieses Programm allein mit Computerspielern weiter.
    if (inWiederherstellung_) {
        // Die neue Verbindung zum Ersatzserver riss ab: das Warten dort merkt es.
        PlatzFreigeben(1);
        return;
    }
    if (!angemeldet_) {
        // Noch nicht ganz angemeldet: Mitspielen merkt es und meldet den Fehler.
        // Was vorher ankam (etwa "TISCHVOLL"), wird noch gelesen.
        if (QTcpSocket* d = plaetze_[1].Daten; d != nullptr && d->bytesAvailable() > 0) DatenLesen(1);
        PlatzFreigeben(1);
        return;
    }
    const int gastgeber = Lokal(1);
    const std::string name = Trimmen(t_.Spieler[gastgeber].Name);
    // Was vom Gastgeber noch unbehandelt ankam (ein Kontra oder Re, das hier vor dem
    // Kartenspiel wartet, und was dahinter stand), geht nicht mit der Verbindung verloren.
    std::vector<Nachricht> liegengeblieben;
    for (Zeilenpuffer& puffer = plaetze_[1].DatenPuffer; const auto zeile = puffer.ErsteZeile();) {
        if (const auto n = ZeileLesen(*zeile)) liegengeblieben.push_back(*n);
        puffer.ErsteEntfernen();
    }
    PlatzFreigeben(1);
    keepAlive_->stop();
    Protokoll("Die Verbindung zu " + name + " wurde unterbrochen!");
    wiederanmeldungAbbruch_ = false;
    const auto fenster = [this](const std::string& text) {
        if (Wiederanmeldung) Wiederanmeldung(text);
    };
    fenster("Die Verbindung zu " + name + " wurde unterbrochen!");
    t_.IstComputer[gastgeber] = true;
    verloren_ = gastgeber;
    for (const Nachricht& n : liegengeblieben) {
        const auto h = n.Befehl == "KONTRA" || n.Befehl == "RE" ? KontraLesen(n.Parameter) : std::nullopt;
        if (h && Lokal(*h) == gastgeber)
            ZugNachholen({t_.Partie.SpielNr, n.Befehl, n.Parameter, gastgeber});
        else if (n.Befehl == "KARTE")
            BeimGast(n);
    }
    // Der andere Gast: spielt er mit oder ist er vor dem ersten Spiel schon angemeldet,
    // übernimmt der Ersatzserver den Tisch mit ihm.
    int andere = 0;
    for (int s = 2; s <= 3; ++s)
        if (s != gastgeber &&
            (!t_.IstComputer[s] || (!t_.Sitzungsaufbau && mitspielerAngemeldet_[static_cast<std::size_t>(s)])))
            andere = s;
    // Nach dem letzten Spiel der Serie schließt der Gastgeber den Tisch, auch wenn
    // dieses Programm das Spiel noch nicht ganz gebucht hat: dann ist nichts
    // wiederherzustellen, alles ist angekommen, und es spielt allein zu Ende.
    const bool letztesSpiel = t_.Partie.Runden > 0 && t_.Partie.SpielNr >= 3 * t_.Partie.Runden;
    bool weiter = false;
    if (letztesSpiel || !ErsatzserverUebernahme) {
        // wie ohne Ersatzserver
    } else if (binErsatzServer_ && andere != 0) {
        weiter = AufErsatzServerWarten(andere);
    } else if (!binErsatzServer_ && andere != 0 && ersatzServer_ == andere && !ersatzServerIP_.empty()) {
        inWiederherstellung_ = true;
        weiter = MitErsatzServerVerbinden();
        inWiederherstellung_ = false;
    }
    fenster("");
    if (weiter) return;
    // Die Sitzzählung des Gastgebers (eigener_) bleibt, damit Buchungen vergleichbar bleiben.
    for (int k = 1; k <= 3; ++k) PlatzFreigeben(k);
    for (int s = 2; s <= 3; ++s) t_.IstComputer[s] = true;
    ersatz_ = ersatzServer_ = 0;
    binErsatzServer_ = false;
    t_.Rolle = 1;
}

bool Tischverbindung::AufErsatzServerWarten(int andere) {
    const std::string name = Trimmen(t_.Spieler[andere].Name);
    // Ab jetzt ist dieses Programm der Gastgeber: seine Sitzzählung gilt auf der Leitung.
    t_.Rolle = 1;
    eigener_ = 1;
    binErsatzServer_ = false;
    ersatzServer_ = 0;
    ersatz_ = 0;
    // Der Port kann einen Augenblick noch belegt sein: einige Sekunden lang erneut versuchen.
    std::string fehler;
    // Wirkliche Zeit: die Uhr des Ablaufs springt ohne Fenster über Pausen hinweg.
    const QDeadlineTimer bis(10000);
    while (!Hoeren(port_, fehler)) {
        if (bis.hasExpired() || t_.Programmende) {
            Protokoll("Fehler bei der Umwandlung zum Server: " + fehler);
            return false;
        }
        WartenHoechstens(300, [] { return false; });
    }
    Protokoll("Warte auf Wiederanmeldung von " + name + "...");
    if (Wiederanmeldung) Wiederanmeldung("Warte auf Wiederanmeldung von " + name + "...");
    wiederanmeldung_ = andere;
    wiederDa_ = false;
    nachtragEnde_ = false;
    const bool da =
        WartenHoechstens(40000, [&] { return wiederDa_ || t_.Programmende || wiederanmeldungAbbruch_; }) &&
        wiederDa_ && DatenVerbunden(andere);
    wiederanmeldung_ = 0;
    Platz& p = plaetze_[static_cast<std::size_t>(andere)];
    if (!da) {
        Protokoll("Die Verbindung zu " + name + " ist unterbrochen!");
        PlatzFreigeben(andere);
        t_.IstComputer[andere] = true;
        return true;  // Gastgeber mit Computerspielern, der Tisch bleibt offen
    }
    p.Neuzugang = false;
    p.Angenommen = p.Angemeldet = true;
    p.Wiederangemeldet = true;
    p.Name = t_.Spieler[andere].Name;
    t_.IstComputer[andere] = false;
    AnPlatz(andere, "POSITIONEN", std::to_string(andere));
    for (int s = 1; s <= 3; ++s) {
        if (s == andere) continue;
        AnPlatz(andere, "NAME" + std::to_string(s), Trimmen(t_.Spieler[s].Name));
        AnPlatz(andere, "GESCHLECHT", Ziffer(s) + (t_.Spieler[s].Maennlich ? "True" : "False"));
    }
    const int alt = andere == 2 ? 3 : 2;  // der Platz des alten Gastgebers
    AnPlatz(andere, "COMPUTER", Ziffer(alt));
    if (funSkat_) AnPlatz(andere, "FUNSKAT", "");
    ersatz_ = andere;
    ErsatzMelden();
    AdressenMelden();
    // Beide Programme bringen das unterbrochene Spiel auf denselben Stand, bevor es
    // weitergeht: was jedes vom verlorenen Sitz und von der Ansage weiß, dann die
    // eigenen Züge, die mit dem alten Gastgeber untergegangen sein können.
    NachtragSenden(verloren_);
    if (!WartenHoechstens(20000, [&] { return nachtragEnde_ || !DatenVerbunden(andere) || t_.Programmende; }) ||
        !nachtragEnde_)
        Protokoll("Der Stand von " + name + " kam nicht an.");
    EigeneZuegeNachsenden();
    AnPlatz(andere, "NACHTRAG", std::to_string(nachtragSpiel_) + ":ZUEGEENDE:x");
    Protokoll(name + " ist wieder angemeldet! Du hast nun selbst Server-Status!");
    return true;
}

bool Tischverbindung::MitErsatzServerVerbinden() {
    const std::string name = Trimmen(t_.Spieler[ersatzServer_].Name);
    Protokoll("Verbinde mit " + name + "...");
    if (Wiederanmeldung) Wiederanmeldung("Verbinde mit " + name + "...");
    const QString adresse = QString::fromStdString(ersatzServerIP_);
    const QDeadlineTimer ende(30000);
    // Der Ersatzserver öffnet den Tisch erst, wenn er den Verlust bemerkt hat:
    // bis zur Frist immer wieder versuchen.
    const auto verbinden = [&](quint16 zielport) -> QTcpSocket* {
        while (!t_.Programmende && !wiederanmeldungAbbruch_) {
            const std::int64_t rest = ende.remainingTime();
            if (rest <= 0) return nullptr;
            auto* s = new QTcpSocket(this);
            bool fehlschlag = false;
            connect(s, &QTcpSocket::errorOccurred, this,
                    [&fehlschlag](QAbstractSocket::SocketError) { fehlschlag = true; });
            s->connectToHost(adresse, zielport);
            WartenHoechstens(rest, [&] { return s->state() == QAbstractSocket::ConnectedState || fehlschlag; });
            s->disconnect(this);
            // Eine Verbindung mit sich selbst (gleicher Port auf beiden Seiten) zählt nicht.
            const bool verbunden = s->state() == QAbstractSocket::ConnectedState;
            const bool selbst =
                verbunden && s->localPort() == s->peerPort() && s->localAddress() == s->peerAddress();
            if (verbunden && !selbst) return s;
            if (Spur())
                Protokoll("Verbindung mit " + adresse.toStdString() + ":" + std::to_string(zielport) +
                          " misslang: " + (selbst ? std::string("mit sich selbst") : s->errorString().toStdString()));
            s->abort();
            s->deleteLater();
            WartenHoechstens(std::min<std::int64_t>(300, std::max<std::int64_t>(1, rest)), [] { return false; });
        }
        return nullptr;
    };
    // Eine Verbindung, die gleich wieder abreißt (der sterbende Gastgeber hörte
    // noch einen Augenblick auf dem Port), wird bis zur Frist neu versucht.
    // Beim Sterben schließt das System die Verbindungen des Gastgebers manchmal vor
    // seinem hörenden Port: eine Verbindung dorthin reißt gleich wieder ab (beim
    // Verbinden des Chats setzt VerbindungVerloren den Platz zurück). Dann von vorn.
    Platz& p = plaetze_[1];
    for (;;) {
        PlatzFreigeben(1);
        p.Daten = verbinden(port_);
        QTcpSocket* chat = nullptr;
        if (p.Daten != nullptr) {
            Verbinden(p.Daten, 1, true);
            chat = verbinden(static_cast<quint16>(port_ + 1));
        }
        if (chat == nullptr) {
            Protokoll("Die Verbindung zu " + name + " ist unterbrochen!");
            return false;
        }
        if (!DatenVerbunden(1)) {
            if (Spur()) Protokoll("Die Datenverbindung riss ab, neuer Versuch.");
            chat->abort();
            chat->deleteLater();
            WartenHoechstens(100, [] { return false; });
            continue;
        }
        p.Chat = chat;
        Verbinden(p.Chat, 1, false);
        positionenDa_ = false;
        nachtragEnde_ = zuegeEnde_ = false;
        AnPlatz(1, "~BINWIEDERDA~", "");
        p.PingAktiv = true;
        p.PingFrist = w_.Zeitgeber().Millisekunden() + PingAbstand;
        keepAlive_->start(400);
        WartenHoechstens(std::max<std::int64_t>(1, ende.remainingTime()) + 10000,
                         [&] { return positionenDa_ || !DatenVerbunden(1) || t_.Programmende; });
        if (positionenDa_) break;
        if (Spur()) Protokoll("Keine Antwort auf die Wiederanmeldung, neuer Versuch.");
        if (ende.hasExpired() || t_.Programmende) {
            Protokoll("Die Verbindung zu " + name + " ist unterbrochen!");
            return false;
        }
        WartenHoechstens(100, [] { return false; });
    }
    binErsatzServer_ = true;
    ersatzServer_ = 1;
    Protokoll("Wieder am Tisch: Platz " + std::to_string(eigener_));
    // Was der alte Gastgeber vielleicht nicht mehr weitergab, geht an den neuen.
    // Wartete dieser Gast auf das nächste Spiel, beginnt es der neue Gastgeber ohnehin.
    NachtragSenden(verloren_);
    // Wartete er auf die Karten, fragt er den neuen Gastgeber danach; auf das Zeichen
    // zum Reizen wartet er nicht mehr, bereit zum Reizen meldet er sich ohnehin gleich.
    if (wartetAuf_ == "CLIENTSPIELTWEITER")
        signalSpieltWeiter_ = true;
    else if (wartetAuf_ == "CLIENTBEREITREIZ")
        signalReizbeginn_ = true;
    else if (wartetAuf_ == "VERTEILUNG")
        AnPlatz(1, "CLIENTBEREIT", "");
    else if (!wartetAuf_.empty())
        AnPlatz(1, wartetAuf_, wartetAuf_ == "CLIENTBEREITSKATTAUSCH" ? "x" : "");
    // Erst mit dem Stand des neuen Gastgebers geht das Spiel weiter.
    if (!WartenHoechstens(20000, [&] { return nachtragEnde_ || !DatenVerbunden(1) || t_.Programmende; }) ||
        !nachtragEnde_)
        Protokoll("Der Stand von " + name + " kam nicht an.");
    EigeneZuegeNachsenden();
    // Die nachgeschickten Züge des neuen Gastgebers gehören zum unterbrochenen Spiel:
    // sie werden alle behandelt, bevor dieses Programm weiterspielt.
    if (!WartenHoechstens(20000, [&] { return zuegeEnde_ || !DatenVerbunden(1) || t_.Programmende; }) ||
        !zuegeEnde_)
        Protokoll("Die Züge von " + name + " kamen nicht an.");
    return true;
}

void Tischverbindung::EigeneZuegeNachsenden() {
    for (const GemerkterZug& z : eigeneZuege_)
        if (z.Spiel == nachtragSpiel_) ZugSenden(z.Befehl, z.Wert);
}

void Tischverbindung::NachtragSenden(int verloren) {
    const std::string nr = std::to_string(t_.Partie.SpielNr);
    const auto senden = [&](const std::string& befehl, const std::string& p) {
        const std::string w = nr + ":" + befehl + ":" + p;
        if (Gastgeber())
            AnAlle("NACHTRAG", w, 0, false);
        else
            AnPlatz(1, "NACHTRAG", w);
    };
    if (verloren >= 2 && verloren <= 3) {
        const int h = AufLeitung(verloren);
        for (int i = 1; i <= 63; ++i) {
            const int a = t_.Reiztabelle[i][verloren];
            if (a != -1) senden(a == 1 ? "REIZE" : "PASSE", ReizSchreiben({h, Reizwerte()[i]}));
        }
        for (int n = 1; n <= 10; ++n)
            if (const int c = t_.GespielteKarten[n][verloren]; c != 0) senden("KARTE", KarteSchreiben({h, n, c}));
    }
    // Die Entscheidungen des Alleinspielers, soweit sie hier angekommen sind.
    if (signalSkatEntscheidung_) senden("NEHMESKATAUF", skatAufnehmen_ ? "Ja" : "Nein");
    if (signalAnsage_) {
        senden("TRUMPF", std::to_string(ansage_.Spielart));
        senden("SCHNEIDER", AnsageText(ansage_.SchneiderAngesagt));
        senden("SCHWARZ", AnsageText(ansage_.SchwarzAngesagt));
        senden("OFFEN", AnsageText(ansage_.Ouvert));
    }
    if (signalSkat_) senden("SKAT", SkatSchreiben(skat_[0], skat_[1], z_.Zahl(1, 20)));
    // Ein Gast, der die Karten schon hat, gibt sie dem neuen Gastgeber, falls der sie
    // vom alten nicht mehr bekam: so spielen beide dasselbe Spiel.
    if (!Gastgeber() && verteilt_)
        for (const auto& [befehl, wert] : VerteilungZeilen(true)) senden(befehl, wert);
    // Kontra und Re des verlorenen Sitzes, auch wenn sie hier erst mit dem Kartenspiel gelten.
    if (verloren >= 2 && verloren <= 3 && t_.Phase == 4) {
        if (t_.Spiel.Kontra == verloren) senden("KONTRA", "WERT" + Ziffer(AufLeitung(verloren)));
        if (t_.Spiel.Re && t_.Spiel.Alleinspieler == verloren) senden("RE", "WERT" + Ziffer(AufLeitung(verloren)));
    }
    for (const GemerkterZug& z : nachzuholen_)
        if (z.Spiel == t_.Partie.SpielNr && z.Sitz == verloren) senden(z.Befehl, z.Wert);
    // Aufgabe, Auflegen, Rest oder Schenken, die vom alten Gastgeber kamen: vielleicht
    // erreichten sie nur dieses Programm.
    for (const GemerkterZug& z : gehoerteAbkuerzungen_)
        if (z.Spiel == t_.Partie.SpielNr) senden(z.Befehl, z.Wert);
    const std::string ende = nr + ":" + std::to_string(Stufe());
    if (Gastgeber())
        AnAlle("NACHTRAGENDE", ende, 0, false);
    else
        AnPlatz(1, "NACHTRAGENDE", ende);
}

void Tischverbindung::NachtragAnwenden(int platz, const std::string& w) {
    const std::size_t a = w.find(':');
    const std::size_t b = a == std::string::npos ? a : w.find(':', a + 1);
    if (b == std::string::npos) return;
    // Nur für das unterbrochene Spiel.
    if (ZahlLesen(std::string_view(w).substr(0, a), 1, 9999) != t_.Partie.SpielNr) return;
    const std::string befehl = w.substr(a + 1, b - a - 1);
    const std::string p = w.substr(b + 1);
    // Die Karten vom Gast: nur, wenn sie hier noch fehlen (der neue Gastgeber bekam sie
    // vom alten nicht mehr); VerteilungEmpfangen übernimmt sie dann.
    if (befehl == "VERTEILUNG" || befehl == "VORHANDSTICH1" || befehl == "GEBER" || befehl == "ERSTERGEBER" ||
        befehl == "LFDSPIEL") {
        if (!Gastgeber() || verteilt_) return;
        const auto h = ZahlLesen(std::string_view(p).substr(0, std::min<std::size_t>(p.size(), 1)), 1, 3);
        if (befehl == "VERTEILUNG") verteilung_ = VerteilungLesen(p);
        if (befehl == "VORHANDSTICH1" && h) vorhand_ = Lokal(*h);
        if (befehl == "ERSTERGEBER") erstergeber_ = p;
        if (befehl == "LFDSPIEL") lfdSpiel_ = t_.Partie.SpielNr;
        if (befehl == "GEBER" && h) {
            geber_ = Lokal(*h);
            signalGeber_ = verteilung_.has_value();
        }
        return;
    }
    const int s = verloren_;
    if (s < 2 || s > 3) return;
    if (befehl == "KONTRA" || befehl == "RE" || befehl == "AUFGABE" || befehl == "AUFGELEGT" ||
        befehl == "RESTWEG" || befehl == "GESCHENKT") {
        ZugNachholen({t_.Partie.SpielNr, befehl, p, s});
        return;
    }
    if (befehl == "KARTE") {
        // Eine Karte des verlorenen Sitzes, die er noch hält und in diesem Stich nicht gespielt hat.
        const auto z = KarteLesen(p);
        if (!z || Lokal(z->Sitz) != s || t_.GespielteKarten[z->Stich][s] != 0) return;
        if (t_.Karten[z->Karte].Besitzer != s || t_.Karten[z->Karte].Zustand != ZustandHand) return;
        t_.GespielteKarten[z->Stich][s] = z->Karte;
    } else if (befehl == "REIZE" || befehl == "PASSE") {
        const auto r = ReizLesen(p, true, befehl == "PASSE");
        if (!r || Lokal(r->Sitz) != s) return;
        int& eintrag = t_.Reiztabelle[std::max(1, LeiterIndex(r->Wert))][s];
        if (eintrag == -1) eintrag = befehl == "PASSE" ? 0 : 1;
    } else if (t_.Spiel.Alleinspieler == 1 || (Gastgeber() && t_.Spiel.Alleinspieler == platz)) {
        // Die eigenen Entscheidungen braucht niemand nachzutragen; die des Gastes
        // kommen mit seinen nachgeschickten Zügen und werden dort geprüft.
        return;
    } else if (befehl == "NEHMESKATAUF") {
        if (!signalSkatEntscheidung_ && (p == "Ja" || p == "Nein")) {
            skatAufnehmen_ = p == "Ja";
            signalSkatEntscheidung_ = true;
        }
    } else if (befehl == "TRUMPF") {
        if (!signalAnsage_) {
            ansage_ = TaufeAntwort{};
            ansage_.Spielart = ZahlLesen(p, 1, 10).value_or(0);
        }
    } else if (befehl == "SCHNEIDER" || befehl == "SCHWARZ" || befehl == "OFFEN") {
        if (signalAnsage_ || ansage_.Spielart == 0) return;
        if (befehl == "SCHNEIDER") ansage_.SchneiderAngesagt = AnsageGesetzt(p);
        if (befehl == "SCHWARZ") ansage_.SchwarzAngesagt = AnsageGesetzt(p);
        if (befehl == "OFFEN") {
            ansage_.Ouvert = AnsageGesetzt(p);
            signalAnsage_ = true;
        }
    } else if (befehl == "SKAT") {
        if (signalSkat_) return;
        if (const auto k = SkatLesen(p)) {
            skat_ = *k;
            signalSkat_ = true;
        }
    }
}

void Tischverbindung::ZugNachholen(const GemerkterZug& z) {
    const int s = z.Sitz;
    if (s < 2 || s > 3 || Ablauf == nullptr || z.Spiel != t_.Partie.SpielNr || t_.Spielende) return;
    const int a = t_.Spiel.Alleinspieler;
    const std::string& b = z.Befehl;
    const bool kontraRe = b == "KONTRA" || b == "RE";
    if (t_.Phase != 4 || (!kontraRe && !AbkuerzungJetzt(b, s))) {
        nachzuholen_.push_back(z);  // Nachholen vor dem nächsten Zug eines anderen Sitzes
        return;
    }
    if (kontraRe) {
        const auto h = KontraLesen(z.Wert);
        if (!h || Lokal(*h) != s) return;
        const bool kontra = b == "KONTRA" && t_.Spiel.Kontra == 0 && a != s;
        const bool re = b == "RE" && t_.Spiel.Kontra != 0 && !t_.Spiel.Re && a == s;
        if ((kontra || re) && s == verloren_) Protokoll("Nachgetragen: " + b + " von " + Trimmen(t_.Spieler[s].Name));
        if (kontra) Ablauf->KontraGeben(s, false);
        if (re) Ablauf->ReGeben(s, false);
        return;
    }
    // Aufgeben, Auflegen und den Rest abgeben kann nur der Alleinspieler, schenken nur ein Gegenspieler.
    if (a < 1 || a > 3 || (b == "GESCHENKT") == (a == s)) return;
    if (!AbkuerzungImSpiel(b, z.Wert, t_.Partie.SpielNr)) return;
    if (b == "AUFGELEGT" && t_.Spiel.Aufgelegt) return;
    if (s == verloren_) Protokoll("Nachgetragen: " + b + " von " + Trimmen(t_.Spieler[s].Name));
    AbkuerzungAnwenden(b, s);
}

void Tischverbindung::AbkuerzungAnwenden(const std::string& befehl, int sitz) {
    if (befehl == "AUFGABE") Ablauf->FernAufgabe();
    if (befehl == "AUFGELEGT") Ablauf->FernAufgelegt(sitz);
    if (befehl == "RESTWEG") Ablauf->FernRestweg();
    if (befehl == "GESCHENKT") Ablauf->FernGeschenkt();
}

bool Tischverbindung::AbkuerzungJetzt(const std::string& befehl, int sitz) const {
    if (t_.Spielende || t_.Phase != 4 || sitz < 1 || sitz > 3) return true;
    const int nr = t_.Spiel.Stich;
    const Stich& st = t_.Stiche[nr];
    const bool ausspielen = befehl == "AUFGELEGT" || befehl == "RESTWEG";
    if (t_.AmSpiel == sitz) return !ausspielen || st.Naechste <= 1 || t_.GespielteKarten[nr][sitz] == 0;
    // Warten lohnt nur, wenn der Stich ohne einen weiteren Zug von sitz zu Ende geht (er
    // hat schon gespielt); sonst steckte sein nächster Zug hinter diesem fest.
    const int stelle = st.Ausspieler >= 1 && st.Ausspieler <= 3 ? (sitz - st.Ausspieler + 3) % 3 + 1 : 4;
    return t_.GespielteKarten[nr][sitz] == 0 && st.Naechste <= stelle;
}

void Tischverbindung::Nachholen() {
    std::vector<GemerkterZug> zuege;
    zuege.swap(nachzuholen_);
    for (const GemerkterZug& z : zuege) ZugNachholen(z);
}

void Tischverbindung::ComputernamenSetzen() {
    for (int s = 2; s <= 3; ++s) {
        const Platz& p = plaetze_[static_cast<std::size_t>(s)];
        if (!t_.IstComputer[s] || p.Neuzugang || t_.Spieler[s].Name.rfind("Computer", 0) == 0) continue;
        t_.Spieler[s].Name = "Computer" + std::to_string(s - 1);
        if (eigener_ == 1) AnAlle("NAME" + std::to_string(s), t_.Spieler[s].Name, s, true);
    }
    Geaendert();
}

void Tischverbindung::ErsatzMelden() {
    if (ersatz_ < 2 || ersatz_ > 3 || !DatenVerbunden(ersatz_)) return;
    const QHostAddress a = plaetze_[static_cast<std::size_t>(ersatz_)].Daten->peerAddress();
    bool v4 = false;
    const quint32 ip4 = a.toIPv4Address(&v4);
    const std::string ip = (v4 ? QHostAddress(ip4) : a).toString().toStdString();
    AnAlle("ERSATZSERVER", Ziffer(ersatz_) + ip, 0, true);
}

void Tischverbindung::AdressenMelden() {
    std::array<std::string, 3> adressen;
    const auto text = [](const QHostAddress& a) {
        bool v4 = false;
        const quint32 ip4 = a.toIPv4Address(&v4);
        return (v4 ? QHostAddress(ip4) : a).toString().toStdString();
    };
    for (int s = 2; s <= 3; ++s) {
        if (!DatenVerbunden(s) || (t_.IstComputer[s] && !plaetze_[static_cast<std::size_t>(s)].Neuzugang)) continue;
        const QTcpSocket* k = plaetze_[static_cast<std::size_t>(s)].Daten;
        adressen[static_cast<std::size_t>(s - 1)] = text(k->peerAddress());
        // Die eigene Adresse, wie die Gäste sie erreichen.
        if (adressen[0].empty()) adressen[0] = text(k->localAddress());
    }
    const std::string z = GleicheAdressen(adressen);
    for (int h = 1; h <= 3; ++h) gleichesNetz_[static_cast<std::size_t>(h)] = z[static_cast<std::size_t>(h - 1)] == '1';
    AnAlle("BRIXMYIP", z, 0, true);
}

void Tischverbindung::KeepAlive() {
    const std::int64_t jetzt = w_.Zeitgeber().Millisekunden();
    for (int k = 1; k <= 3; ++k) {
        Platz& p = plaetze_[static_cast<std::size_t>(k)];
        if (!p.PingAktiv || jetzt <= p.PingFrist) continue;
        if (p.PingVerpasst > 1) {
            Protokoll("Timeout! Keine Verbindung zu " + Trimmen(t_.Spieler[Gastgeber() ? k : Lokal(1)].Name) + "!");
            VerbindungVerloren(k);
            continue;
        }
        ChatAn(k, "~PING~");
        ++p.PingVerpasst;
        p.PingFrist = jetzt + PingAbstand;
    }
    if (Gastgeber()) FristenPruefen(jetzt);
}

bool Tischverbindung::WartetAufPlatz(int platz) const {
    if (!DatenVerbunden(platz)) return false;
    const Platz& p = plaetze_[static_cast<std::size_t>(platz)];
    const bool spielt = !t_.IstComputer[platz];
    // Eine Bereitmeldung (vor dem Spiel auch von einem angemeldeten Neuzugang).
    if (wartetBereit_ != nullptr) {
        const bool neu = wartetBereit_ == &Platz::Bereit && p.Neuzugang && p.Angemeldet;
        if ((spielt || neu) && !(p.*wartetBereit_)) return true;
    }
    if (!spielt) return false;
    if (wartetEntscheidung_ == platz) return true;          // Skat, Drücken, Ansage
    if (t_.Reizung.Gefragt == platz) return true;           // ein Gebot
    return t_.Phase == 4 && !t_.Spielende && t_.AmSpiel == platz && t_.Spiel.Stich >= 1 && t_.Spiel.Stich <= 10 &&
           t_.GespielteKarten[t_.Spiel.Stich][platz] == 0;  // eine Karte
}

void Tischverbindung::CountdownZeigen(int sitz, int sekunden) {
    const std::string name = Trimmen(t_.Spieler[sitz].Name);
    // Kurz, damit es in die Statuszeile passt; danach übernimmt der Computer den Platz.
    const std::string text = sekunden <= 0 ? std::string()
                                           : name + ": noch " + std::to_string(sekunden) + " s";
    if (Zugfrist) Zugfrist(sitz, sekunden, text);
    // Der andere Gast sieht den Countdown auch.
    if (Gastgeber()) AnAlle("ZUGFRIST", Ziffer(AufLeitung(sitz)) + std::to_string(std::max(0, sekunden)), sitz, false);
}

void Tischverbindung::FristenPruefen(std::int64_t jetzt) {
    for (int s = 2; s <= 3; ++s) {
        Platz& p = plaetze_[static_cast<std::size_t>(s)];
        if (p.Daten == nullptr) continue;
        // Wer sich nicht rechtzeitig ganz anmeldet, hält keinen Platz.
        if (!p.Angemeldet && !p.FrageOffen && s != wiederanmeldung_ && jetzt > p.AnmeldenBis) {
            Protokoll("Platz " + std::to_string(s) + ": keine Anmeldung in " + std::to_string(AnmeldeFrist / 1000) +
                      " Sekunden, Verbindung getrennt.");
            VerbindungVerloren(s);
            continue;
        }
        if (ZugfristMs <= 0 || !WartetAufPlatz(s)) {
            p.WartetSeit = 0;
            if (p.Countdown != 0) {
                p.Countdown = 0;
                CountdownZeigen(s, 0);
            }
            continue;
        }
        if (p.WartetSeit == 0) p.WartetSeit = jetzt;
        const std::int64_t rest = p.WartetSeit + ZugfristMs - jetzt;
        if (rest <= 0) {
            const std::string name = Trimmen(t_.Spieler[s].Name);
            Protokoll(name + " hat " + std::to_string(ZugfristMs / 1000) +
                      " Sekunden lang nicht gespielt: der Computer übernimmt den Platz.");
            if (p.Countdown != 0) CountdownZeigen(s, 0);
            ChatAn(s, "<" + Trimmen(t_.Spieler[1].Name) +
                          "> Du hast zu lange nicht gespielt, der Computer übernimmt Deinen Platz.");
            if (QTcpSocket* c = p.Chat) c->flush();
            VerbindungVerloren(s);
            continue;
        }
        if (rest <= ZugfristCountdown) {
            const int sekunden = static_cast<int>((rest + 999) / 1000);
            if (sekunden != p.Countdown) {
                p.Countdown = sekunden;
                CountdownZeigen(s, sekunden);
            }
        }
    }
}

int Tischverbindung::GetrennteGaestePruefen() {
    if (!Gastgeber()) return 0;
    int verloren = 0;
    for (int s = 2; s <= 3; ++s) {
        // Auf diesen Platz wartet gerade die Wiederanmeldung nach dem Verlust des Gastgebers.
        if (s == wiederanmeldung_) continue;
        const Platz& p = plaetze_[static_cast<std::size_t>(s)];
        if ((!t_.IstComputer[s] || p.Neuzugang) && !DatenVerbunden(s)) {
            Protokoll("Platz " + std::to_string(s) + ": Datenverbindung nicht mehr verbunden.");
            VerbindungVerloren(s);
            ++verloren;
        }
    }
    return verloren;
}

void Tischverbindung::AdressenErneutMelden() {
    if (Gastgeber()) AdressenMelden();
}

}  // namespace brix
