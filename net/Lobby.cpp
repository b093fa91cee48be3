/*
 * Runs the client side of a game lobby on an IRC server over one QTcpSocket. It logs in (PASS,
 * USER, NICK, then JOIN of the foyer), keeps `Liste` current from JOIN, PART, QUIT and numeric
 * replies, and trades keyword-tagged PRIVMSG lines for chat, tables and requests to join a table.
 * Outgoing lines go out at once or into a queue that a timer drains one line per `Sendeabstand`.
 * The blocking steps (`IrcAnmelden`, `TischAnfragen`) wait in `w_.WartenBis` until one of several
 * conditions holds: a reply sets a flag, a single-shot QTimer deadline expires, or `abbruch_` is
 * set. The receive path sets those flags (`willkommen_`, `nickAbgelehnt_`, `foyerBestaetigt_`,
 * `getrennt_`, `antwort_`), and that is how it ends each wait.
 */
#include "net/Lobby.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

#include "net/Tischnachrichten.h"
#include "settings/Einstellungen.h"

#ifndef BRIX_PROGRAMMVERSION
// Used when the build gives no version. `Programmversion` takes this value, and a request to join
// a table only succeeds when both sides hold exactly the same string.
#define BRIX_PROGRAMMVERSION "0"
#endif

namespace brix {

namespace {
// BRIX_LOBBYSPUR=1: jede empfangene und gesendete IRC-Zeile (gesendete ohne die
// mit Passwörtern, PASS und OPER) auf die Fehlerausgabe (Fehlersuche).
bool LobbySpur() {
    // Read once, on the first call, and kept in a static. Only the exact value 1 turns the trace
    // on, and later changes to the environment have no effect.
    static const bool an = qEnvironmentVariableIntValue("BRIX_LOBBYSPUR") == 1;
    return an;
}
}  // namespace

namespace {

// Ein Nickname, wie ihn die Lobby annimmt: Buchstaben und Ziffern, erst ein Buchstabe.
bool NickForm(std::string_view n) {
    // Accepts 1 to 30 characters, all letters or digits, starting with a letter. For example
    // "Anna2" passes, while "2Anna" and "Anna_B" fail.
    if (n.empty() || n.size() > 30) return false;
    if (!std::isalpha(static_cast<unsigned char>(n[0]))) return false;
    return std::all_of(n.begin(), n.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Der Kopf einer Chatzeile ohne "<" und "> ": von selbst, mit " (Privat)", mit
// " bei " + Gastgeber oder beidem. Liefert die Länge des Kopfes samt "> " oder 0.
std::size_t ChatkopfLaenge(std::string_view z, std::string_view von) {
    // The line must hold at least "<", the nick and "> ", hence von.size() + 3. The nick must
    // follow the "<" exactly.
    if (z.size() < von.size() + 3 || z[0] != '<' || z.compare(1, von.size(), von) != 0) return 0;
    const std::size_t zu = z.find("> ");
    if (zu == std::string_view::npos) return 0;
    // `rest` is whatever lies between the nick and "> ". A " (Privat)" suffix is removed first, so
    // " bei Bert (Privat)" is accepted but " (Privat) bei Bert" is not. For example "<Anna bei
    // Bert> hi" with von "Anna" gives zu = 14 and returns 16, the offset of "hi".
    std::string_view rest = z.substr(1 + von.size(), zu - 1 - von.size());
    constexpr std::string_view privat = " (Privat)";
    if (rest.size() >= privat.size() && rest.substr(rest.size() - privat.size()) == privat)
        rest.remove_suffix(privat.size());
    if (!rest.empty()) {
        constexpr std::string_view bei = " bei ";
        if (rest.substr(0, bei.size()) != bei || !NickForm(rest.substr(bei.size()))) return 0;
    }
    return zu + 2;
}

// Eine Chatzeile, deren Kopf die Form des Chatfensters hat ("<Anna (Privat)> ",
// "<Anna bei Bert> "): entpackt, mit stimmender Prüfzahl über Absender und Text.
std::optional<std::string> ChatzeileMitKopfLesen(std::string_view gepackt, std::string_view von) {
    // The trailer is "#PZ#", then digits, then "#" at the very end, and the last occurrence of
    // "#PZ#" counts. The size check requires at least one digit. The number read excludes the
    // closing "#" and must lie in 0..99999.
    const std::size_t pz = gepackt.rfind("#PZ#");
    if (pz == std::string_view::npos || gepackt.size() < pz + 6 || gepackt.back() != '#') return std::nullopt;
    const auto zahl = ZahlLesen(gepackt.substr(pz + 4, gepackt.size() - pz - 5), 0, 99999);
    if (!zahl) return std::nullopt;
    // Only the part before the trailer is unpacked, so the trailer never shows up in the displayed
    // line.
    auto z = ChatzeileLesen(gepackt.substr(0, pz), von, false);
    if (!z) return std::nullopt;
    const std::size_t kopf = ChatkopfLaenge(*z, von);
    // The checksum covers the sender and the text after the header, not the header itself. A
    // missing header or a wrong number rejects the whole line.
    if (kopf == 0 || *zahl != Pruefzahl(von, std::string_view(*z).substr(kopf))) return std::nullopt;
    return z;
}

// Was ein Fehler des Sockets bedeutet, auf Deutsch ("" für einen, den Qt nicht kennt).
std::string SocketFehlerText(QAbstractSocket::SocketError f) {
    // All six proxy errors share one text. Any other error code yields an empty string, which
    // `SocketFehlerZeile` passes on as empty and `Fehler` treats as a close by the peer.
    switch (f) {
        case QAbstractSocket::ConnectionRefusedError: return "Der Server hat die Verbindung abgelehnt.";
        case QAbstractSocket::RemoteHostClosedError: return "Der Server hat die Verbindung geschlossen.";
        case QAbstractSocket::HostNotFoundError: return "Der Server wurde nicht gefunden.";
        case QAbstractSocket::SocketAccessError: return "Das Programm darf keine Verbindung öffnen.";
        case QAbstractSocket::SocketResourceError: return "Dem System fehlen die Mittel für eine weitere Verbindung.";
        case QAbstractSocket::SocketTimeoutError: return "Der Server antwortet nicht.";
        case QAbstractSocket::NetworkError: return "Das Netzwerk ist gestört.";
        case QAbstractSocket::UnsupportedSocketOperationError: return "Diese Adresse wird nicht unterstützt.";
        case QAbstractSocket::ProxyConnectionRefusedError:
        case QAbstractSocket::ProxyConnectionClosedError:
        case QAbstractSocket::ProxyConnectionTimeoutError:
        case QAbstractSocket::ProxyNotFoundError:
        case QAbstractSocket::ProxyProtocolError:
        case QAbstractSocket::ProxyAuthenticationRequiredError: return "Der Proxy-Server lässt die Verbindung nicht zu.";
        default: return {};
    }
}

// Fehlernummer und Text ("\n" + Nummer + ": " + Text); leer, wenn es keinen Text gibt.
std::string SocketFehlerZeile(QAbstractSocket::SocketError f) {
    const std::string t = SocketFehlerText(f);
    // For example, RemoteHostClosedError (value 1 in Qt) gives "\n1: Der Server hat die Verbindung
    // geschlossen.".
    return t.empty() ? std::string() : "\n" + std::to_string(static_cast<int>(f)) + ": " + t;
}

// Returns a space followed by five capital letters, each 'A' plus `z.Zahl(0, 24)`. The leading
// space lets several words be concatenated straight into the USER command.
std::string Wort(Zufall& z) {
    std::string w = " ";
    for (int i = 0; i < 5; ++i) w += static_cast<char>('A' + z.Zahl(0, 24));
    return w;
}

// Passed to `ZwangsBeenden` when a *SP100OUT* command has passed both the administrator list and
// the operator check.
const char* const Zwangsende =
    "Das Programm wird nun zwangsweise beendet. Bitte setzen Sie sich unter Angabe Ihres Spielernamens mit "
    "dem Programmautor in Verbindung!\nKontakt: der Betreiber dieser Lobby";

// The login error when the server rejects the nickname with reply 431, 432 or 433.
const char* const NameBelegt =
    "Dein Nickname wird momentan noch auf dem Server verwendet.\nBitte wähle einen anderen Namen oder versuche es "
    "in 2 Minuten noch einmal.\nNach einem Verbindungsabbruch beim Provider dauert es in der Regel 2 Minuten, bis "
    "der Skat-Server die Trennung bemerkt und den Namen wieder freigibt.";

}  // namespace

// In FunSkat mode the configured channels are replaced by a fixed set. The order is foyer, table
// list, table channel prefix, the same as in `LobbyeinstellungenAus`.
Lobbykanaele KanaeleFuer(bool funSkat, const Lobbykanaele& eingestellt) {
    if (!funSkat) return eingestellt;
    return {"+SKFunFoyer", "+SKFunDsk", "+SKFun"};
}

// The number is clamped to 0..99 and written with two digits. For example 7 gives "+SK07~F",
// "+SK07~Dsk" and "+SK07~T", -5 gives "+SK00~…" and 150 gives "+SK99~…".
Lobbykanaele TurnierKanaele(int nummer) {
    const int n = std::clamp(nummer, 0, 99);
    const std::string p = std::string("+SK") + static_cast<char>('0' + n / 10) + static_cast<char>('0' + n % 10) + "~";
    return {p + "F", p + "Dsk", p + "T"};
}

// Copies only the connection fields from the settings. The administrators are split out of their
// text field by `AdministratorenLesen`.
Lobbyeinstellungen LobbyeinstellungenAus(const Einstellungen& e) {
    Lobbyeinstellungen le;
    le.Server = e.IRCServer;
    le.Port = e.IRCPort;
    le.Kanaele = {e.IRCFoyer, e.IRCTischliste, e.IRCTischPraefix};
    le.Passwort = e.IRCPasswort;
    le.Administratoren = AdministratorenLesen(e.IRCAdministratoren);
    le.EigeneAdresse = e.AlternativIP;
    return le;
}

// Comma, space and semicolon all separate names. The appended "," flushes the last name, and empty
// pieces are skipped, so "a, b;;c" gives {"a", "b", "c"}.
std::vector<std::string> AdministratorenLesen(const std::string& text) {
    std::vector<std::string> v;
    std::string n;
    for (char c : text + ",") {
        if (c == ',' || c == ' ' || c == ';') {
            if (!n.empty()) v.push_back(n);
            n.clear();
        } else {
            n += c;
        }
    }
    return v;
}

// The channels may be replaced (FunSkat) before `Liste` receives them, so both work from the same
// set.
Lobby::Lobby(Wartehilfe& w, Zufall& z, Lobbyeinstellungen e, std::function<void(const std::string&)> protokoll)
    : w_(w), z_(z), e_(std::move(e)), protokoll_(std::move(protokoll)) {
    Programmversion = BRIX_PROGRAMMVERSION;
    e_.Kanaele = KanaeleFuer(e_.FunSkat, e_.Kanaele);
    Liste.KanaeleSetzen(e_.Kanaele);
    // `Dienste` starts out pointing at a `Lobbydienste` owned by this object, so it is never null
    // before the caller replaces it.
    keineDienste_ = std::make_unique<Lobbydienste>();
    Dienste = keineDienste_.get();
    // Commands coming from `Liste` go through the queue, and its messages go to the system line.
    Liste.Befehl = [this](const std::string& b) { IrcSenden(b, false); };
    Liste.Systemzeile = [this](const std::string& s) { Zeile(s); };

    // All three timers have this object as their QObject parent. They only run while logged in,
    // and they are started at the end of `IrcAnmelden` and stopped by `Trennen` and
    // `LobbyAbmelden`.
    senden_ = new QTimer(this);
    QObject::connect(senden_, &QTimer::timeout, this, [this] { SchlangeSenden(); });
    keepAlive_ = new QTimer(this);
    QObject::connect(keepAlive_, &QTimer::timeout, this, [this] { KeepAlive(); });
    auffrischen_ = new QTimer(this);
    QObject::connect(auffrischen_, &QTimer::timeout, this,
                     [this] { Liste.ListeAktualisieren(w_.Zeitgeber().Millisekunden()); });
}

// The signals are cut before `abort()`, so the socket's error and disconnected signals cannot
// reach `Fehler` while this object is being destroyed.
Lobby::~Lobby() {
    if (socket_ != nullptr) {
        socket_->disconnect(this);
        socket_->abort();
    }
}

bool Lobby::Verbunden() const { return socket_ != nullptr && socket_->state() == QAbstractSocket::ConnectedState; }

void Lobby::Zeile(const std::string& z) {
    // If nobody has set `Systemzeile`, the message is dropped without any notice.
    if (Systemzeile) Systemzeile(z);
}

// --- Senden ---

void Lobby::IrcSenden(const std::string& zeile, bool sofort) {
    // Queued lines only start the send timer when `Einreihen` returns true and the timer is not
    // already running. A running timer picks up the new line on a later tick.
    if (!sofort) {
        if (schlange_.Einreihen(zeile) && !senden_->isActive()) senden_->start(Sendeabstand);
        return;
    }
    // `Gesendet` is called for every immediate line, even when there is no connection, and the
    // call happens before the connection check.
    if (Gesendet) Gesendet(zeile);
    if (!Verbunden()) return;
    // The trace never prints lines that start with "PASS " or "OPER ".
    if (LobbySpur() && zeile.rfind("PASS ", 0) != 0 && zeile.rfind("OPER ", 0) != 0) std::fprintf(stderr, "IRC> %s\n", zeile.c_str());
    socket_->write(IrcBefehlBytes(zeile).c_str());
}

// Each tick sends at most one queued line, through the immediate path. The timer stops once the
// queue is empty or the connection is gone, and lines still queued at that point stay in the
// queue.
void Lobby::SchlangeSenden() {
    if (!Verbunden()) {
        senden_->stop();
        return;
    }
    if (auto z = schlange_.Naechste()) IrcSenden(*z, true);
    if (schlange_.Leer()) senden_->stop();
}

// `empfangen_` is set by any incoming bytes. If a whole interval passes without data, a short
// message goes to the table list channel (when seated at a table) or to the foyer, which makes the
// server send traffic back. The flag is then cleared, so the next tick checks again.
void Lobby::KeepAlive() {
    if (!empfangen_) {
        if (!Liste.Tischname.empty())
            IrcSenden("PRIVMSG " + e_.Kanaele.Tischliste + " hallo", false);
        else
            IrcSenden("PRIVMSG " + e_.Kanaele.Foyer + " hi", false);
    }
    empfangen_ = false;
}

// An empty recipient is ignored. Without a connection, the user gets a system line instead. The
// message is sent at once, bypassing the queue.
void Lobby::PrivatNachricht(const std::string& an, const std::string& text) {
    if (an.empty()) return;
    if (!Verbunden()) {
        Zeile("Die Verbindung zum Lobby-Server wurde unterbrochen!");
        return;
    }
    IrcSenden("PRIVMSG " + an + " *SP100CHAT*" + ChatzeileBauen(Nick(), text), true);
}

void Lobby::ChatzeileSenden(const std::string& an, const std::string& zeile) {
    // Lines whose header already matches a form `ChatkopfLaenge` accepts are packed as they are.
    // Any other line is treated as plain text and gets a fresh header from `PrivatNachricht`.
    const std::size_t kopf = ChatkopfLaenge(zeile, Nick());
    if (kopf == 0) return PrivatNachricht(an, zeile);
    if (an.empty()) return;
    if (!Verbunden()) {
        Zeile("Die Verbindung zum Lobby-Server wurde unterbrochen!");
        return;
    }
    IrcSenden("PRIVMSG " + an + " *SP100CHAT*" + ChatzeilePacken(Nick(), zeile, kopf), true);
}

// --- Anmelden ---

bool Lobby::IrcAnmelden(const std::string& nickname, std::string& fehler) {
    // Three checks run before anything touches the network: the form of the name, the check done
    // while typing, and `Dienste->NameFrei`. Each one fills `fehler` when it fails.
    const Nickpruefung p = NicknamePruefen(nickname);
    if (!p.Gueltig) {
        fehler = p.Meldung;
        return false;
    }
    if (auto m = NicknameBeimTippen(p.Name)) {
        fehler = *m;
        return false;
    }
    if (!Dienste->NameFrei(p.Name, fehler)) return false;

    // All per-session state is reset. This matters most for the flags, because the waits below end
    // as soon as one of them is true.
    abbruch_ = false;
    willkommen_ = nickAbgelehnt_ = foyerBestaetigt_ = angemeldet_ = getrennt_ = false;
    fehlertext_.clear();
    puffer_.Leeren();
    schlange_.Leeren();
    Liste.Leeren();
    Liste.EigenerNick = p.Name;
    Liste.Tischname.clear();

    // The old socket is first cut off from `Fehler`, so its shutdown cannot report a disconnect
    // for the new session. It is then deleted through the event loop.
    if (socket_ != nullptr) {
        socket_->disconnect(this);
        socket_->abort();
        socket_->deleteLater();
    }
    socket_ = new QTcpSocket(this);
    bool fehlgeschlagen = false, fristAbgelaufen = false;
    QAbstractSocket::SocketError socketFehler = QAbstractSocket::UnknownSocketError;
    // This handler captures locals by reference. It is therefore disconnected right after the
    // wait, before those locals go out of scope.
    auto verbindung = QObject::connect(socket_, &QAbstractSocket::errorOccurred, this, [&](QAbstractSocket::SocketError f) {
        fehlgeschlagen = true;
        socketFehler = f;
    });
    // One local single-shot timer serves as the deadline for all three waits. Before each new
    // wait, `fristAbgelaufen` is reset and the timer restarted.
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&frist, &QTimer::timeout, this, [&] { fristAbgelaufen = true; });
    Protokoll("Verbinde mit " + e_.Server);
    socket_->connectToHost(QString::fromStdString(e_.Server), static_cast<quint16>(e_.Port));
    frist.start(static_cast<int>(VerbindenFrist));
    // The wait ends when the socket is connected, an error arrives, the deadline expires or
    // `abbruch_` is set. Only the connection state decides success.
    w_.WartenBis([&] { return Verbunden() || fehlgeschlagen || fristAbgelaufen || abbruch_; });
    QObject::disconnect(verbindung);
    if (!Verbunden()) {
        // The error detail is chosen in this order: abort, timeout, then the socket error line
        // (which may be empty).
        fehler = "Der IRC-Server konnte nicht erreicht werden!" +
                 (abbruch_ ? "\n0: Abbruch" : fristAbgelaufen ? "\n0: Timeout" : SocketFehlerZeile(socketFehler));
        socket_->abort();
        return false;
    }
    // The permanent handlers are attached only after the connection is up. Both errors and
    // disconnects go to `Fehler`, which acts only once per session.
    QObject::connect(socket_, &QTcpSocket::readyRead, this, [this] { Lesen(); });
    QObject::connect(socket_, &QAbstractSocket::errorOccurred, this, [this] { Fehler(); });
    QObject::connect(socket_, &QAbstractSocket::disconnected, this, [this] { Fehler(); });

    // Das Passwort zuerst: der Server nimmt es nach USER nicht mehr an.
    IrcSenden("PASS " + e_.Passwort, true);
    // USER takes four random words, for example "USER ABCDE FGHIJ KLMNO: PQRST". Because `Wort`
    // starts with a space, a space follows the colon.
    IrcSenden("USER" + Wort(z_) + Wort(z_) + Wort(z_) + ":" + Wort(z_), true);
    Protokoll("Anmeldung läuft...");
    IrcSenden("NICK " + Nick(), true);
    // The login stage ends on reply 001 (`willkommen_`), on a nickname rejection, on a disconnect
    // through `Trennen` (`getrennt_`), on `abbruch_` or on the deadline.
    fristAbgelaufen = false;
    frist.start(static_cast<int>(AnmeldenFrist));
    w_.WartenBis([&] { return willkommen_ || nickAbgelehnt_ || getrennt_ || abbruch_ || fristAbgelaufen; });
    if (!willkommen_) {
        // A rejected nickname wins over abort, and abort wins over a disconnect. Only a disconnect
        // appends the reason recorded in `fehlertext_`.
        fehler = nickAbgelehnt_ ? NameBelegt
                 : abbruch_    ? "Abbruch"
                 : getrennt_   ? "Fehler bei der Anmeldung!" + (fehlertext_.empty() ? "" : "\n" + fehlertext_)
                               : "Fehler bei der Anmeldung!";
        if (socket_ != nullptr) socket_->abort();
        return false;
    }
    // After the welcome, the services learn the nick, the foyer is joined and the arrival is
    // announced in the table list channel. The last wait is for the server's echo of our own JOIN
    // to the foyer.
    Dienste->NicknameMelden(Nick());
    IrcSenden("JOIN " + e_.Kanaele.Foyer, true);
    IrcSenden("PRIVMSG " + e_.Kanaele.Tischliste + " *FOYERBETRETEN*" + Nick(), true);
    fristAbgelaufen = false;
    frist.start(static_cast<int>(AnmeldenFrist));
    w_.WartenBis([&] { return foyerBestaetigt_ || getrennt_ || abbruch_ || fristAbgelaufen; });
    if (!foyerBestaetigt_) {
        fehler = "Fehler bei der Anmeldung!";
        if (socket_ != nullptr) socket_->abort();
        return false;
    }
    // `angemeldet_` is set only here. `empfangen_` starts as true so that the first keepalive tick
    // does not send anything.
    angemeldet_ = true;
    empfangen_ = true;
    keepAlive_->start(KeepAliveAbstand);
    auffrischen_->start(AuffrischAbstand);
    // Die Tische: wer in der Tischliste ist, und die Belegung der Tischkanäle.
    Liste.ListeAktualisieren(w_.Zeitgeber().Millisekunden());
    // The queued LIST is answered with 322 replies, and each of those becomes a table list entry
    // in `AntwortVerarbeiten`.
    IrcSenden("LIST", false);
    return true;
}

bool Lobby::Wiederanmelden(std::string& fehler) {
    // The nick, the table and the host role are captured before `IrcAnmelden`, because it clears
    // `Liste`. A table named after our own nick means we are its host.
    const std::string nick = Nick();
    const std::string tisch = Liste.Tischname;
    const bool gastgeber = !tisch.empty() && GleicherNick(tisch, nick);
    // An empty nick returns false and leaves `fehler` untouched.
    if (nick.empty()) return false;
    if (!IrcAnmelden(nick, fehler)) {
        // Der Tisch bleibt für den nächsten Versuch gemerkt (das Anmelden hat ihn geleert).
        Liste.Tischname = tisch;
        return false;
    }
    // This is cleared only after a successful login, so a failed attempt keeps the last value
    // `Fehler` recorded.
    vonGegenstelle_ = false;
    if (tisch.empty()) return true;
    // Zurück an den Tisch: wie beim Eröffnen bzw. nach dem Hinsetzen. Wer im
    // Foyer wartet, hat sich vielleicht schon vorher wieder angemeldet und
    // kennt den Tisch nicht mehr: ihm sagt es die Zeile ins Foyer.
    const auto& k = e_.Kanaele;
    Liste.Tischname = tisch;
    // A host opens the table again and rejoins the table list channel. A guest only registers
    // itself at the host's table. Both rejoin the table channel and announce the table in the
    // table list channel and the foyer.
    if (gastgeber) Liste.NeuerTisch(nick);
    else Liste.SpielerAmTisch(tisch, nick);
    IrcSenden("PART " + k.Foyer, true);
    if (gastgeber) IrcSenden("JOIN " + k.Tischliste, true);
    IrcSenden("JOIN " + k.Tischkanal(tisch), true);
    const std::string kennwort = gastgeber ? " *NEUERTISCH*" : " *GEHEANTISCH*";
    IrcSenden("PRIVMSG " + k.Tischliste + kennwort + tisch, true);
    IrcSenden("PRIVMSG " + k.Foyer + kennwort + tisch, true);
    return true;
}

void Lobby::LobbyAbmelden() {
    if (Verbunden()) {
        // The foyer line carries the current table name, which may be empty. The signals are cut
        // before flush and disconnect, so closing the connection does not run `Fehler` or
        // `Trennen`.
        IrcSenden("PRIVMSG " + e_.Kanaele.Foyer + " *GEHEANTISCH*" + Liste.Tischname, true);
        IrcSenden("QUIT", true);
        socket_->disconnect(this);
        socket_->flush();
        socket_->disconnectFromHost();
    }
    // The local state is reset even when there was no connection.
    angemeldet_ = false;
    senden_->stop();
    keepAlive_->stop();
    auffrischen_->stop();
    schlange_.Leeren();
    Liste.Tischname.clear();
    Liste.Leeren();
}

void Lobby::Fehler() {
    // `getrennt_` makes the first error or disconnect of a session the only one handled.
    if (getrennt_ || socket_ == nullptr) return;
    const QAbstractSocket::SocketError f = socket_->error();
    // The connection counts as closed when the peer closed it or the socket is already
    // unconnected. That result is kept in `vonGegenstelle_`.
    const bool geschlossen =
        f == QAbstractSocket::RemoteHostClosedError || socket_->state() == QAbstractSocket::UnconnectedState;
    vonGegenstelle_ = geschlossen;
    // Ohne einen Fehler, den der Socket kennt, hat der Server die Verbindung
    // beendet (z. B. nach einer abgelehnten Anmeldung): auch das ist die Gegenstelle.
    const std::string zeile = SocketFehlerZeile(f);
    // The generic "disconnected by the peer" text is used in three cases: the peer closed the
    // connection, the socket is not yet unconnected, or the error has no known text. Only an error
    // with a known text on an unconnected socket gets the detailed line.
    const std::string text = f == QAbstractSocket::RemoteHostClosedError || !geschlossen || zeile.empty()
                                 ? "Die Verbindung zum IRC wurde von der Gegenstelle getrennt!"
                                 : "Folgender Fehler ist aufgetreten:\n" + zeile;
    Trennen(text);
}

void Lobby::Trennen(const std::string& meldung) {
    // `getrennt_` and `fehlertext_` also end a login that is still waiting in `IrcAnmelden`, which
    // then uses this text.
    getrennt_ = true;
    fehlertext_ = meldung;
    const bool war = angemeldet_;
    angemeldet_ = false;
    senden_->stop();
    keepAlive_->stop();
    auffrischen_->stop();
    schlange_.Leeren();
    // A request to join a table that is still waiting ends as a refusal (2) with this message, so
    // `TischAnfragen` stops waiting.
    if (antwort_ == 0 && !angefragt_.empty()) {
        antwort_ = 2;
        ergebnis_.Meldung = meldung;
    }
    Protokoll("IRC-Verbindung: " + meldung);
    // Einmal melden: über Getrennt, wer es hört, sonst als Systemzeile.
    if (war) {
        if (Getrennt) Getrennt(meldung);
        else Zeile(meldung);
    }
}

void Lobby::Lesen() {
    if (socket_ == nullptr) return;
    // Reads everything available at once. Splitting the data into lines happens in
    // `EmpfangeneBytes`.
    const QByteArray daten = socket_->readAll();
    EmpfangeneBytes(std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())));
}

void Lobby::EmpfangeneBytes(std::string_view bytes) {
    // If `Anhaengen` returns false, the drop is counted and logged. Lines already complete in the
    // buffer are still processed, and `empfangen_` is still set.
    if (!puffer_.Anhaengen(bytes)) {
        ++verworfen_;
        Protokoll("IRC: zu lange Zeile verworfen");
    }
    // Each complete line is decoded from CP1252 with `AusCp1252` before it is dispatched.
    empfangen_ = true;
    while (auto z = puffer_.Naechste()) IrcZeileVerarbeiten(AusCp1252(*z));
}

// --- Empfangen ---

bool Lobby::Privat(const IrcZeile& z) const { return GleicherNick(z.Param(0), Nick()); }

void Lobby::IrcZeileVerarbeiten(const std::string& zeile) {
    // The trace prints each decoded line before anything else happens to it.
    if (LobbySpur()) std::fprintf(stderr, "IRC< %s\n", zeile.c_str());
    // PING is answered at once, before parsing and bypassing the queue. Everything after the first
    // space is echoed back, so "PING :abc" gives "PONG :abc".
    if (zeile.rfind("PING :", 0) == 0 || zeile.rfind("PING ", 0) == 0) {
        const std::size_t p = zeile.find(' ');
        IrcSenden("PONG " + zeile.substr(p + 1), true);
        return;
    }
    // Lines that `IrcZeileLesen` cannot parse only raise the drop counter.
    const auto z = IrcZeileLesen(zeile);
    if (!z) {
        ++verworfen_;
        return;
    }
    // Numeric replies go to `AntwortVerarbeiten`. NOTICE lines are read and then ignored.
    const int nummer = Antwortnummer(*z);
    if (nummer >= 0) {
        AntwortVerarbeiten(*z, nummer);
        return;
    }
    if (z->Befehl == "PRIVMSG" || z->Befehl == "NOTICE") {
        if (z->Befehl == "PRIVMSG") PrivmsgVerarbeiten(*z);
        return;
    }
    const std::string& von = z->Absender;
    if (z->Befehl == "JOIN") {
        const std::string kanal = z->Param(0);
        // Our own JOIN to the foyer completes the last login step. Every JOIN, our own included,
        // also goes to `Liste`.
        if (GleicherNick(von, Nick()) && GleicherNick(kanal, e_.Kanaele.Foyer)) foyerBestaetigt_ = true;
        Liste.Join(kanal, von);
    } else if (z->Befehl == "PART") {
        Liste.Part(z->Param(0), von);
    } else if (z->Befehl == "QUIT") {
        // If the user who quits is the one we are waiting on, the open request ends as a refusal.
        Liste.Quit(von, QuitIstVerbindungsabbruch(z->Text(), von));
        if (!angefragt_.empty() && antwort_ == 0 && GleicherNick(von, angefragt_)) {
            antwort_ = 2;
            ergebnis_.Meldung = angefragt_ + " ist nicht mehr angemeldet!";
        }
    } else if (z->Befehl == "PONG") {
        // Antwort auf den Verbindungstest des Servers; die Verbindung lebt.
    } else if (z->Befehl == "ERROR") {
        Protokoll("IRC-Server: " + z->Text());
    }
}

void Lobby::AntwortVerarbeiten(const IrcZeile& z, int nummer) {
    // These are the standard IRC numerics. For 001, 432 and 322, the server puts our own nick in
    // parameter 0 and the subject of the reply in parameter 1 or later.
    switch (nummer) {
        case 1:
            // The welcome only counts when it is addressed to the nick we are logging in with.
            if (GleicherNick(z.Param(0), Nick())) willkommen_ = true;
            return;
        case 431:
        case 433:
            nickAbgelehnt_ = true;
            return;
        case 432:
            if (GleicherNick(z.Param(1), Nick()) || GleicherNick(z.Param(0), Nick())) nickAbgelehnt_ = true;
            return;
        // For 322 (RPL_LIST), parameter 1 is the channel and parameter 2 its user count
        // (0..100000). The table list channel itself is never added as a table, and an unreadable
        // count is dropped.
        case 322: {
            const auto zahl = ZahlLesen(z.Param(2), 0, 100000);
            if (!zahl) {
                ++verworfen_;
                return;
            }
            if (!GleicherNick(z.Param(1), e_.Kanaele.Tischliste)) Liste.ListenEintrag(z.Param(1), *zahl);
            return;
        }
        case 353:
            Liste.Namen(z.Param(2), z.Text());
            return;
        case 366:
            Liste.NamenEnde(z.Param(1));
            return;
        // For 319 (WHOIS channels), each channel may carry status prefixes. For example "@+SKFun"
        // becomes "+SKFun". '+' is not stripped, because the lobby channels begin with it.
        case 319: {
            const std::string text = z.Text();
            std::size_t a = 0;
            while (a < text.size()) {
                std::size_t e = text.find(' ', a);
                if (e == std::string::npos) e = text.size();
                std::string k = text.substr(a, e - a);
                a = e + 1;
                while (!k.empty() && (k[0] == '@' || k[0] == '%' || k[0] == '~' || k[0] == '&')) k.erase(0, 1);
                // Nur die Kanäle der Lobby; die Tischliste nicht.
                if (k.empty() || GleicherNick(k, e_.Kanaele.Tischliste)) continue;
                // NAMES is queued only for the foyer and for channels `Liste` knows as table
                // channels, so their occupancy is refreshed.
                if (GleicherNick(k, e_.Kanaele.Foyer) || !Liste.GastgeberVonKanal(k).empty())
                    IrcSenden("NAMES " + k, false);
            }
            return;
        }
        case 313:
            // 313 marks the nick as an IRC operator. The mark lasts only until the 318 for the
            // same nick.
            operator_[z.Param(1)] = true;
            return;
        case 318: {
            // Ende der Auskunft: wartende Verwaltungsbefehle gelten nur für einen IRC-Operator.
            const std::string nick = z.Param(1);
            // At the end of a WHOIS (318), the waiting commands of that nick are removed and run
            // only if a 313 marked the nick before. So each WHOIS decides once over every command
            // collected up to then.
            for (auto it = adminBefehle_.begin(); it != adminBefehle_.end();) {
                if (!GleicherNick(it->first, nick)) {
                    ++it;
                    continue;
                }
                bool op = false;
                for (const auto& [n, o] : operator_)
                    if (GleicherNick(n, nick) && o) op = true;
                const auto befehle = it->second;
                it = adminBefehle_.erase(it);
                for (const auto& b : befehle) {
                    if (!op) {
                        Protokoll("Verwaltungsbefehl von " + nick + " ohne Operatorrechte verworfen");
                        ++verworfen_;
                        continue;
                    }
                    // *SP100OUT* goes to `ZwangsBeenden`, and the two table commands go to
                    // `Turnierbefehl`. Without the matching callback, nothing happens.
                    if (b == "*SP100OUT*") {
                        if (ZwangsBeenden) ZwangsBeenden(Zwangsende);
                    } else if (Turnierbefehl) {
                        Turnierbefehl(b);
                    }
                }
            }
            // The operator mark is removed, so a later command needs a fresh WHOIS.
            std::erase_if(operator_, [&](const auto& p) { return GleicherNick(p.first, nick); });
            return;
        }
        case 401: {
            const std::string nick = z.Param(1);
            // 401 for the table list channel's name triggers a refresh of the list. Otherwise a
            // nick of valid form is removed as a host and as a player, and a request waiting on
            // that nick ends as a refusal.
            if (GleicherNick(nick, e_.Kanaele.Tischliste)) {
                Liste.ListeAktualisieren(w_.Zeitgeber().Millisekunden());
                return;
            }
            if (!NickForm(nick)) return;
            Zeile(nick + " ist nicht mehr angemeldet!");
            Liste.TischEntfernen(nick);
            Liste.SpielerEntfernen(nick);
            if (!angefragt_.empty() && antwort_ == 0 && GleicherNick(nick, angefragt_)) {
                antwort_ = 2;
                ergebnis_.Meldung = nick + " ist nicht mehr angemeldet!";
            }
            return;
        }
        case 391:
            Dienste->ServerzeitLesen(z.Text());
            return;
        default:
            return;
    }
}

void Lobby::PrivmsgVerarbeiten(const IrcZeile& z) {
    const std::string& von = z.Absender;
    const std::string an = z.Param(0);
    const std::string text = z.Text();
    // Lines from "Computer0", lines that contain "<Computer0>" and lines sent under our own nick
    // are ignored before any keyword is checked.
    if (von.empty() || GleicherNick(von, "Computer0") || text.find("<Computer0>") != std::string::npos) return;
    if (GleicherNick(von, Nick())) return;
    const bool privat = Privat(z);
    // Kam es im eigenen Tischkanal vom Gastgeber, darf ein Parameter einen anderen Spieler nennen.
    const std::string tischVon = Liste.GastgeberVonKanal(an);
    const bool vomGastgeberWeitergeleitet = !tischVon.empty() && GleicherNick(tischVon, von);
    // A nick given as a parameter is accepted only if it equals the sender or the host forwarded
    // the message. For example, Bert sending "*NEUERTISCH*Anna" in the foyer yields "" and is
    // dropped.
    auto spieler = [&](const std::string& kennwort) -> std::string {
        const auto p = KennwortParameter(text, kennwort);
        if (!p || !NickForm(*p)) return {};
        if (GleicherNick(*p, von) || vomGastgeberWeitergeleitet) return *p;
        return {};
    };
    const bool gastgeber = Liste.Gastgeber();
    const bool ausTischkanal = !tischVon.empty();

    // Antworten auf eine Mitspielanfrage (nur privat und nur vom Gefragten).
    for (const char* k : {"*SP100MITSPOK*", "*SP100MITSPNEIN*", "*SP100TISCHBESETZT*", "*SP100NICHTAKTUELL*"})
        if (KennwortEnthalten(text, k)) {
            if (privat) AntwortAufAnfrage(von, an, text);
            else ++verworfen_;
            return;
        }
    if (KennwortEnthalten(text, "*SP100MITSPIELENVV")) {
        if (privat) MitspielAnfrageBeantworten(von, text);
        else ++verworfen_;
        return;
    }
    // Admin keywords are accepted from any channel. The checks happen in `AdminBefehl` and at the
    // end of the WHOIS.
    for (const char* k : {"*SP100OUT*", "*SP100TRESET*", "*SP100TCLEAR*"})
        if (KennwortEnthalten(text, k)) {
            AdminBefehl(von, k);
            return;
        }
    if (KennwortEnthalten(text, "*SP100CHAT*") || KennwortEnthalten(text, "*CHATE*")) {
        // The start of the packed text is found in an upper-cased copy, so keyword case does not
        // matter. The first keyword found, in list order, sets the offset.
        std::size_t p = 0;
        std::string_view rest = text;
        for (const char* k : {"*SP100CHAT*", "*CHATE*"}) {
            std::string gross = text;
            std::transform(gross.begin(), gross.end(), gross.begin(), [](unsigned char c) { return std::toupper(c); });
            const std::size_t f = gross.find(k);
            if (f != std::string::npos) {
                p = f + std::string_view(k).size();
                break;
            }
        }
        rest = rest.substr(p);
        // The plain form is tried first. The packed form with a header and a checksum is the
        // fallback, and if both fail the line is counted as dropped.
        auto gezeigt = ChatzeileLesen(rest, von, e_.Internet);
        if (!gezeigt) gezeigt = ChatzeileMitKopfLesen(rest, von);
        if (!gezeigt) {
            ++verworfen_;
            return;
        }
        // An ignored sender gets a queued automatic reply, except for lines sent to the foyer and
        // lines starting with "<System>". Either way, the chat line is not shown.
        if (Liste.Ignoriert(von)) {
            if (!GleicherNick(an, e_.Kanaele.Foyer) && gezeigt->rfind("<System>", 0) != 0)
                IrcSenden("PRIVMSG " + von + " *SP100CHAT*" +
                              ChatzeileBauen(Nick(), Nick() + " möchte im Moment nicht mit Dir chatten"),
                          false);
            return;
        }
        // The exact foyer chat line that `LobbyTischEroeffnen` sends also registers the sender's
        // table.
        const std::string tischAuf = "<" + von + "> Ich mache einen Tisch auf!";
        if (*gezeigt == tischAuf) {
            Liste.TischEintragen(von);
            Liste.SpielerAmTisch(von, von);
        }
        if (ChatEmpfangen) ChatEmpfangen({von, an, *gezeigt});
        return;
    }
    if (KennwortEnthalten(text, "*BRIXMSGLIST*") || KennwortEnthalten(text, "*BRIXMSGOFF*")) {
        // Gilt nur im Kanal des eigenen Tisches.
        const auto n = MessengerNotizLesen(text);
        // Messenger notes count only when they arrive in the channel of the table we are seated
        // at.
        if (!n || !ausTischkanal || Liste.Tischname.empty() || !GleicherNick(tischVon, Liste.Tischname))
            return void(++verworfen_);
        if (MessengerEmpfangen) MessengerEmpfangen(von, *n);
        return;
    }
    if (KennwortEnthalten(text, "*FOYERBETRETEN*")) {
        const std::string x = spieler("*FOYERBETRETEN*");
        if (x.empty()) return void(++verworfen_);
        // As host, foyer events that did not come from a table channel are forwarded into our own
        // table channel. Guests who have left the foyer learn of them there.
        if (gastgeber && !ausTischkanal) Weiterleiten(Liste.Kanaele().Tischkanal(Nick()), "*FOYERBETRETEN*" + x);
        Liste.FoyerBetreten(x);
        return;
    }
    if (KennwortEnthalten(text, "*NEUERTISCH*")) {
        const std::string h = spieler("*NEUERTISCH*");
        if (h.empty()) return void(++verworfen_);
        if (gastgeber && !ausTischkanal) Weiterleiten(Liste.Kanaele().Tischkanal(Nick()), "*NEUERTISCH*" + h);
        Liste.NeuerTisch(h);
        return;
    }
    if (KennwortEnthalten(text, "*GEHEANTISCH*")) {
        // The parameter names a host, not the sender, so only its form is checked. The queued
        // NAMES refreshes that table's occupancy.
        const auto h = KennwortParameter(text, "*GEHEANTISCH*");
        if (!h || !NickForm(*h)) return void(++verworfen_);
        if (gastgeber && !ausTischkanal) Weiterleiten(Liste.Kanaele().Tischkanal(Nick()), "*GEHEANTISCH*" + *h);
        IrcSenden("NAMES " + Liste.Kanaele().Tischkanal(*h), false);
        return;
    }
    if (KennwortEnthalten(text, "*TISCHEBETRETEN*")) {
        const auto h = KennwortParameter(text, "*TISCHEBETRETEN*");
        if (!h || !NickForm(*h)) return void(++verworfen_);
        // When a guest joins somewhere, a host refreshes its own guest list through
        // `GaesteListeAuffrischen`, and `Liste` records the guest.
        if (gastgeber && GaesteListeAuffrischen) GaesteListeAuffrischen();
        Liste.TischBetreten(*h, von);
        return;
    }
    if (KennwortEnthalten(text, "*VERLASSETISCH*")) {
        Liste.VerlasseTisch(von);
        return;
    }
    if (KennwortEnthalten(text, "*BINWEG*")) {
        // A departure names a third person only when the host forwarded it. An empty parameter
        // falls back to the sender.
        const std::string x = vomGastgeberWeitergeleitet ? spieler("*BINWEG*") : von;
        if (gastgeber && !ausTischkanal) Weiterleiten(Liste.Kanaele().Tischkanal(Nick()), "*BINWEG*" + von);
        Liste.BinWeg(x.empty() ? von : x);
        return;
    }
    if (KennwortEnthalten(text, "*PXBILD*")) {
        const auto d = KennwortParameter(text, "*PXBILD*");
        // Pictures are handed to the services only when they come from a table channel.
        if (d && ausTischkanal) Dienste->BildErhalten(von, *d);
        return;
    }
    if (KennwortEnthalten(text, "*SP100RESET*")) {
        // A private reset request gets a fixed reply that carries our own nick. A reset request
        // from a channel is ignored.
        if (privat)
            IrcSenden("PRIVMSG " + von + " <" + Nick() + ">_Reset:_False" + Nick(), false);
        return;
    }
    if (KennwortEnthalten(text, "*SP100STATISTIK*")) {
        // Statistics go back only for private requests, and only when the callback returns text.
        if (privat && Statistik) {
            const std::string s = Statistik();
            if (!s.empty()) IrcSenden("PRIVMSG " + von + " <" + Nick() + ">_" + s, false);
        }
        return;
    }
    if (KennwortEnthalten(text, "DKPFMITSP")) {
        // A private "DKPFMITSP" request is always refused and shown as a system line.
        if (!privat) return;
        IrcSenden("PRIVMSG " + von + " DKPFNO", true);
        Zeile(von + " aus Doko wollte mitspielen!");
        return;
    }
}

void Lobby::MessengerSenden(const Messengernotiz& n) {
    // Without a table, nothing is sent. The note goes into the queue addressed to the table's
    // channel.
    if (Liste.Tischname.empty()) return;
    IrcSenden("PRIVMSG " + e_.Kanaele.Tischkanal(Liste.Tischname) + " " + MessengerNotizText(n), false);
}

// Forwarded lines are sent at once, bypassing the queue.
void Lobby::Weiterleiten(const std::string& an, const std::string& text) { IrcSenden("PRIVMSG " + an + " " + text, true); }

void Lobby::AdminBefehl(const std::string& von, const std::string& kennwort) {
    // An admin command has to pass two gates. The sender must be in the configured list, and then
    // the server must confirm through WHOIS that the sender is an IRC operator.
    const bool gelistet = std::any_of(e_.Administratoren.begin(), e_.Administratoren.end(),
                                      [&](const std::string& a) { return GleicherNick(a, von); });
    if (!gelistet) {
        Protokoll("Verwaltungsbefehl " + kennwort + " von " + von + " verworfen: kein Administrator");
        ++verworfen_;
        return;
    }
    // Der Server soll bestätigen, dass der Absender IRC-Operator ist (313 vor 318).
    auto& liste = adminBefehle_[von];
    // Repeats of the same keyword from the same nick are stored once. The WHOIS is still sent each
    // time.
    if (std::find(liste.begin(), liste.end(), kennwort) == liste.end()) liste.push_back(kennwort);
    IrcSenden("WHOIS " + von, true);
}

// --- Mitspielen: Gast ---

Mitspielantwort Lobby::TischAnfragen(const std::string& host) {
    // Blocks until the host answers, the deadline passes or the user aborts. On acceptance, it
    // switches the channels from the foyer to the table.
    Mitspielantwort a;
    // Without a login, or with a host name of invalid form, only an explanation is returned.
    if (!angemeldet_ || !NickForm(host)) {
        a.Meldung = "Bitte erst einen Tisch in der Liste auswählen oder einen neuen Tisch eröffnen!";
        return a;
    }
    if (Liste.TischVoll(host)) {
        a.Meldung = "Der Tisch von " + host + " ist besetzt!";
        Zeile(a.Meldung);
        return a;
    }
    // The request state is set before sending, so even a very fast reply matches in
    // `AntwortAufAnfrage`. The request looks like "*SP100MITSPIELENVV0*Anna" for version "0" and
    // nick Anna.
    angefragt_ = host;
    antwort_ = 0;
    ergebnis_ = {};
    abbruch_ = false;
    Zeile("Warte auf Antwort von " + host);
    IrcSenden("PRIVMSG " + host + " *SP100MITSPIELENVV" + Programmversion + "*" + Nick(), true);
    bool fristAbgelaufen = false;
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&frist, &QTimer::timeout, this, [&] { fristAbgelaufen = true; });
    frist.start(static_cast<int>(AnfrageFrist));
    // `antwort_` leaves 0 through a host reply in `AntwortAufAnfrage`, or through QUIT, 401 or
    // `Trennen`.
    w_.WartenBis([&] { return antwort_ != 0 || fristAbgelaufen || abbruch_; });
    if (antwort_ == 0) {
        ergebnis_.Meldung = abbruch_ ? "Abbruch der Anfrage durch Anwender!" : host + " hat auf Deinen Mitspielwunsch nicht reagiert!";
        antwort_ = 2;
    }
    // 1 means accepted. The request state is cleared afterwards, so late replies are dropped as
    // answers without a request.
    a = ergebnis_;
    a.Angenommen = antwort_ == 1;
    angefragt_.clear();
    antwort_ = 0;
    if (!a.Angenommen) {
        if (!a.Meldung.empty()) Zeile(a.Meldung);
        return a;
    }
    // Angenommen: in den Tischkanal, aus dem Foyer, und allen sagen, dass sich die Belegung ändert.
    Liste.Tischname = host;
    Zeile("Verbinde mit Tisch von " + host);
    const std::string kanal = e_.Kanaele.Tischkanal(host);
    IrcSenden("JOIN " + kanal, true);
    IrcSenden("PART " + e_.Kanaele.Foyer, true);
    IrcSenden("PRIVMSG " + e_.Kanaele.Tischliste + " *GEHEANTISCH*" + host, true);
    IrcSenden("PRIVMSG " + e_.Kanaele.Foyer + " *GEHEANTISCH*" + host, true);
    IrcSenden("TIME", false);
    Liste.SpielerAmTisch(host, Nick());
    return a;
}

void Lobby::AntwortAufAnfrage(const std::string& von, const std::string& /*an*/, const std::string& text) {
    // Only the user asked may answer, and only the first answer counts.
    if (angefragt_.empty() || antwort_ != 0 || !GleicherNick(von, angefragt_)) {
        Protokoll("Antwort von " + von + " ohne Anfrage verworfen");
        ++verworfen_;
        return;
    }
    if (KennwortEnthalten(text, "*SP100MITSPOK*")) {
        const std::string p = *KennwortParameter(text, "*SP100MITSPOK*");
        const std::size_t ip = p.find("IP:");
        const std::size_t port = p.find("PORT:");
        if (ip != 0 || port == std::string::npos) {
            ++verworfen_;
            return;
        }
        const std::string adresse = p.substr(3, port - 3);
        const auto nummer = ZahlLesen(std::string_view(p).substr(port + 5), 1, 65534);
        QHostAddress a;
        // An address that `QHostAddress` cannot parse drops the answer. The request then keeps
        // waiting for another reply or the deadline.
        if (!nummer || adresse.empty() || !a.setAddress(QString::fromStdString(adresse))) {
            Protokoll("Zusage von " + von + " ohne gültige Adresse verworfen");
            ++verworfen_;
            return;
        }
        // In internet mode, a 192.168 address counts as a refusal, because nobody outside that
        // network can reach it.
        if (e_.Internet && adresse.rfind("192.168", 0) == 0) {
            ergebnis_.Meldung = von + " kann nicht mit Dir spielen, da dessen Router nicht ordnungsgemäß konfiguriert ist!";
            antwort_ = 2;
            return;
        }
        ergebnis_.Adresse = adresse;
        ergebnis_.Port = *nummer;
        antwort_ = 1;
        return;
    }
    // Any other answer ends the request as a refusal. The reason depends on which keyword arrived.
    antwort_ = 2;
    if (KennwortEnthalten(text, "*SP100TISCHBESETZT*"))
        ergebnis_.Meldung = "Der Tisch von " + von + " ist leider besetzt!";
    else if (KennwortEnthalten(text, "*SP100NICHTAKTUELL*"))
        ergebnis_.Meldung = von +
                            " kann nicht mit Dir spielen, da er eine andere Version verwendet! Stell bitte sicher, "
                            "dass Du die aktuelle Version von Brix-Skat geladen hast. (Menü Spiel/Online-Update)";
    else
        ergebnis_.Meldung = von + " möchte nicht mit Dir spielen!";
}

// --- Mitspielen: Gastgeber ---

std::string Lobby::EigeneAdresse() const {
    // A configured address wins. Otherwise the local address of the lobby connection is used.
    if (!e_.EigeneAdresse.empty()) return e_.EigeneAdresse;
    return LokaleAdresse();
}

std::string Lobby::LokaleAdresse() const {
    if (socket_ == nullptr) return {};
    QHostAddress a = socket_->localAddress();
    bool ok = false;
    const quint32 v4 = a.toIPv4Address(&ok);
    if (ok) return QHostAddress(v4).toString().toStdString();
    return a.toString().toStdString();
}

void Lobby::MitspielAnfrageBeantworten(const std::string& von, const std::string& text) {
    if (!NickForm(von)) return;
    auto antwort = [&](const std::string& k) { IrcSenden("PRIVMSG " + von + " " + k, true); };
    // A request that reaches a player without a table is answered with "table full".
    if (!Liste.Gastgeber()) return antwort("*SP100TISCHBESETZT*");
    const auto p = KennwortParameter(text, "*SP100MITSPIELENVV");
    // "*SP100MITSPIELENVV" + Version + "*" + Nickname: die Version muss genau passen.
    const std::string version = p ? p->substr(0, p->find('*')) : std::string();
    if (version != Programmversion) return antwort("*SP100NICHTAKTUELL*");
    // Two guests already at the table make it full. Without the callback, this limit is not
    // checked.
    if (AngemeldeteGaeste && AngemeldeteGaeste() >= 2) return antwort("*SP100TISCHBESETZT*");
    // A repeated request from a player who is already waiting is ignored without a reply.
    if (std::any_of(offeneWuensche_.begin(), offeneWuensche_.end(), [&](const std::string& n) { return GleicherNick(n, von); }))
        return;
    offeneWuensche_.push_back(von);
    // Without a `Mitspielwunsch` callback, every request that passes the checks is accepted at
    // once.
    if (Mitspielwunsch)
        Mitspielwunsch(von);
    else
        MitspielwunschEntscheiden(von, true);
}

// Decides on a request from `offeneWuensche_`. Nicks not waiting there are ignored, so each
// request is decided only once.
void Lobby::MitspielwunschEntscheiden(const std::string& nick, bool annehmen, const std::string& ablehnungstext) {
    const auto it = std::find_if(offeneWuensche_.begin(), offeneWuensche_.end(),
                                 [&](const std::string& n) { return GleicherNick(n, nick); });
    if (it == offeneWuensche_.end()) return;
    offeneWuensche_.erase(it);
    if (!annehmen) {
        // A refusal sends the refusal keyword and then, optionally, a chat line with the reason.
        IrcSenden("PRIVMSG " + nick + " *SP100MITSPNEIN*", true);
        if (!ablehnungstext.empty())
            IrcSenden("PRIVMSG " + nick + " *SP100CHAT*" + ChatzeileBauen(Nick(), ablehnungstext), true);
        return;
    }
    const std::string adresse = EigeneAdresse();
    // Only a warning: the answer still carries the 192.168 address, and guests in internet mode
    // turn it down.
    if (e_.EigeneAdresse.empty() && adresse.rfind("192.168", 0) == 0)
        Zeile("An deinem Tisch kann sich niemand aus dem Internet anmelden,\nda du an der lokalen Netzwerk-Adresse (" +
              adresse + ") auf Mitspieler wartest!\nBitte gehe zurück ins Foyer und melde Dich an einem anderen Tisch an\n"
              "oder mache einen Tisch unter deiner externen IP auf!");
    // Same format that `AntwortAufAnfrage` parses, with `Datenport` as the port.
    IrcSenden("PRIVMSG " + nick + " *SP100MITSPOK*IP:" + adresse + "PORT:" + std::to_string(Datenport), true);
}

// --- Tisch eröffnen und verlassen ---

bool Lobby::LobbyTischEroeffnen(std::string& meldung) {
    // Opening a table needs a completed login.
    if (!angemeldet_) {
        meldung = "Fehler bei der Anmeldung!";
        return false;
    }
    // The table is named after our own nick, which `Liste.Gastgeber()` and `Wiederanmelden` rely
    // on. The ignore list starts empty for each new table.
    Liste.IgnorierlisteLeeren();
    Liste.Tischname = Nick();
    Liste.NeuerTisch(Nick());
    const auto& k = e_.Kanaele;
    IrcSenden("PART " + k.Foyer, true);
    IrcSenden("JOIN " + k.Tischliste, true);
    IrcSenden("JOIN " + k.Tischkanal(Nick()), true);
    IrcSenden("PRIVMSG " + k.Tischliste + " *NEUERTISCH*" + Nick(), true);
    // This exact chat line lets other clients register the table even when they only watch the
    // foyer.
    IrcSenden("PRIVMSG " + k.Foyer + " *SP100CHAT*" + ChatzeileBauen(Nick(), "Ich mache einen Tisch auf!"), true);
    IrcSenden("TIME", false);
    return true;
}

void Lobby::LobbyZurueckInsFoyer() {
    // The table and the host role are captured before the list is cleared, because they decide
    // which channels to leave.
    const std::string tisch = Liste.Tischname;
    const bool gastgeber = Liste.Gastgeber();
    offeneWuensche_.clear();
    Liste.Tischname.clear();
    // Am Tisch hat dieses Programm nicht alles gehört, was im Foyer und an den
    // anderen Tischen geschah (neue und geschlossene Tische): die Liste entsteht
    // neu wie nach der Anmeldung, aus den Namen des Foyers (Antwort auf JOIN),
    // den Gastgebern in der Tischliste und der Belegung der Tischkanäle.
    Liste.Leeren();
    // After `Leeren`, only our own entry is known. The JOIN reply, the table list channel's NAMES
    // and the LIST replies rebuild everything else.
    Liste.SpielerImFoyer(Nick());
    const auto& k = e_.Kanaele;
    if (!tisch.empty()) IrcSenden("PART " + k.Tischkanal(tisch), true);
    if (gastgeber) IrcSenden("PART " + k.Tischliste, true);
    IrcSenden("JOIN " + k.Foyer, true);
    // The arrival is announced in the table list channel, where hosts forward it into their table
    // channels.
    IrcSenden("PRIVMSG " + k.Tischliste + " *FOYERBETRETEN*" + Nick(), true);
    IrcSenden("NAMES " + k.Tischliste, false);
    IrcSenden("LIST", false);
}

}  // namespace brix
