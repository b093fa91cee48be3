// Die Lobby im Internet: ein IRC-Client auf Qt Network, getrieben von der
// Ereignisschleife (kein eigener Faden). Er meldet sich mit dem Nicknamen
// an, betritt das Foyer, führt die Spieler- und Tischliste (net/Lobbyliste.h),
// eröffnet einen Tisch (Kanal = Tischpräfix + eigener Nickname) oder fragt
// einen Gastgeber um einen Platz, beantwortet als Gastgeber solche Anfragen und
// trägt den Chat. Das Spiel selbst läuft danach über die Tischverbindung.
//
// Empfangene Zeilen werden sofort verarbeitet; Befehle aus der
// Warteschlange gehen höchstens einer je Sekunde hinaus. Ist die Lobby
// still, läuft nur der Keep-alive-Zeitgeber (alle 180 Sekunden) und die
// Listenauffrischung (alle 5 Minuten); sonst braucht sie keine Rechenzeit.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kontext/Warten.h"
#include "kontext/Zufall.h"
#include "net/Irczeilen.h"
#include "net/Lobbyliste.h"
#include "net/Messenger.h"

class QTcpSocket;
class QTimer;

namespace brix {

struct Einstellungen;

// Die Dienste des Webservers, die die Lobby ruft (Namensprüfung,
// Nicknamenmeldung, Spielerbilder, Profile, Steuerdatei, Serverzeit). Diese
// Fassung tut nichts: jeder Name gilt als frei, nichts wird gemeldet.
class Lobbydienste {
public:
    virtual ~Lobbydienste() = default;
    // false mit Meldung (z. B. "Der Name ist bereits vergeben!"), wenn der Name vergeben ist.
    virtual bool NameFrei(const std::string& /*name*/, std::string& /*meldung*/) { return true; }
    virtual void NicknameMelden(const std::string& /*nick*/) {}
    virtual void BildErhalten(const std::string& /*nick*/, const std::string& /*datei*/) {}
    virtual void ProfilZeigen(const std::string& /*nick*/) {}
    virtual void ServerzeitLesen(const std::string& /*text*/) {}
};

struct Lobbyeinstellungen {
    std::string Server = "localhost";
    int Port = 6668;
    Lobbykanaele Kanaele;
    std::string Passwort;
    std::vector<std::string> Administratoren;
    bool FunSkat = false;   // "Ohne Rangliste, mit Kontra/Re und Bock": eigene Kanäle
    bool Internet = true;   // Chatzeilen nur mit stimmender Prüfzahl
    // Die Adresse, die Gäste zum Tisch bekommen; leer: die lokale Adresse der IRC-Verbindung.
    std::string EigeneAdresse;
};

// Die beiden Regelwerke der Lobby.
inline constexpr const char* RegelnIsko = "Auf Rangliste, streng nach Skatordnung (ISkO)";
inline constexpr const char* RegelnFun = "Ohne Rangliste, mit Kontra/Re und Bock";
// Die Kanäle eines Regelwerks; funSkat: "+SKFun" + "Foyer", "Dsk", "".
Lobbykanaele KanaeleFuer(bool funSkat, const Lobbykanaele& eingestellt);
// Die Kanäle eines Turniers (Nummer 0..99): "+SK" + zwei Ziffern + "~" + "F", "Dsk", "T".
Lobbykanaele TurnierKanaele(int nummer);
// Die Administratorliste aus der Einstellung ("Anna,Bert").
std::vector<std::string> AdministratorenLesen(const std::string& text);
// Server, Port, Kanäle, Passwort, Administratoren und eigene Adresse aus den
// Einstellungen des Anwenders.
Lobbyeinstellungen LobbyeinstellungenAus(const Einstellungen& e);

// Das Ergebnis einer Mitspielanfrage.
struct Mitspielantwort {
    bool Angenommen = false;
    std::string Adresse;
    int Port = 0;          // Datenport; Chat auf Port + 1
    std::string Meldung;   // warum nicht (die Systemzeile)
};

// Eine gezeigte Chatzeile.
struct Lobbychat {
    std::string Von;    // Nickname des Absenders
    std::string An;     // Kanal oder der eigene Nickname (privat)
    std::string Zeile;  // "<" + Von + "> " + Text
};

class Lobby final : public QObject {
    Q_OBJECT
public:
    // protokoll nimmt Zeilen für das Protokoll des Programms; das Serverpasswort steht nie darin.
    Lobby(Wartehilfe& w, Zufall& z, Lobbyeinstellungen e, std::function<void(const std::string&)> protokoll = {});
    ~Lobby() override;

    Lobbyliste Liste;
    std::string Programmversion;  // Vorgabe: die Version dieses Baus
    // Die Webdienste; ohne eigene die, die nichts tun.
    Lobbydienste* Dienste = nullptr;

    // Fristen in Millisekunden (Tests setzen kürzere).
    std::int64_t VerbindenFrist = 60000;
    std::int64_t AnmeldenFrist = 60000;
    std::int64_t AnfrageFrist = 90000;
    int Sendeabstand = 1000;
    int KeepAliveAbstand = 180000;
    int AuffrischAbstand = 300000;

    // --- Anmelden und Abmelden ---
    // Verbindet, meldet an und betritt das Foyer; false mit der Meldung an den Anwender.
    bool IrcAnmelden(const std::string& nickname, std::string& fehler);
    // Abbruch des laufenden Anmeldens oder der laufenden Anfrage.
    void Abbrechen() { abbruch_ = true; }
    // Nach einer Trennung: meldet sich mit demselben Nicknamen wieder an und
    // betritt die Kanäle wieder, in denen das Programm war (Foyer oder Tisch).
    bool Wiederanmelden(std::string& fehler);
    // Die letzte Trennung kam von der Gegenstelle (der Server hat die Verbindung
    // geschlossen oder zurückgesetzt), nicht von einem Fehler auf dieser Seite.
    bool VonGegenstelleGetrennt() const { return vonGegenstelle_; }
    // Verlässt die Lobby: meldet den Tisch ab und trennt die Verbindung.
    void LobbyAbmelden();
    bool Verbunden() const;
    bool Angemeldet() const { return angemeldet_; }
    const std::string& Nick() const { return Liste.EigenerNick; }
    const Lobbyeinstellungen& Einstellungen() const { return e_; }

    // --- Senden ---
    // sofort: gleich hinaus (fehlt die Verbindung, entfällt er); sonst in die Warteschlange.
    void IrcSenden(const std::string& zeile, bool sofort);
    // Eine Chatzeile an einen Kanal oder Nicknamen.
    void PrivatNachricht(const std::string& an, const std::string& text);
    // Eine fertige Zeile des Chatfensters ("<" + Nick + Kopf + "> " + Text) an
    // einen Kanal oder Nicknamen, gepackt wie jede Chatzeile der Lobby.
    void ChatzeileSenden(const std::string& an, const std::string& zeile);
    // Eine empfangene Zeile (UTF-8, ohne Zeilenende) verarbeiten.
    void IrcZeileVerarbeiten(const std::string& zeile);
    // Empfangene Bytes (Windows-1252, wie vom Server) verarbeiten: in Zeilen
    // teilen (net/Irczeilen.h, IrcEmpfangspuffer) und jede ganze Zeile
    // verarbeiten. Der Socket ruft es mit dem, was er liest; Tests und Fuzzer
    // rufen es ohne Socket.
    void EmpfangeneBytes(std::string_view bytes);
    // Sieht jede Zeile, die sofort an den Server geht, bevor sie hinausgeht
    // (ohne Verbindung: die sie hinausschicken würde). Für Tests und Fuzzer.
    std::function<void(const std::string&)> Gesendet;
    std::size_t Wartend() const { return schlange_.Groesse(); }

    // --- Tische ---
    // Fragt host um einen Platz und wartet höchstens AnfrageFrist auf die
    // Antwort; angenommen: die Lobby ist schon in den Tischkanal gewechselt.
    Mitspielantwort TischAnfragen(const std::string& host);
    // Eröffnet den eigenen Tisch in der Lobby; false mit Meldung.
    bool LobbyTischEroeffnen(std::string& meldung);
    void LobbyZurueckInsFoyer();
    // Gastgeber: der hörende Datenport der Tischverbindung.
    int Datenport = 0;
    // Gastgeber: die Adresse, die Gäste zum Tisch bekommen (leer: die lokale
    // Adresse der IRC-Verbindung), und diese lokale Adresse selbst.
    void AdresseFuerGaesteSetzen(const std::string& adresse) { e_.EigeneAdresse = adresse; }
    std::string LokaleAdresse() const;
    // Gastgeber: Zahl der angemeldeten Gäste (Vorgabe: keine).
    std::function<int()> AngemeldeteGaeste;
    // Gastgeber: ein Spieler möchte mitspielen; ohne Rückruf wird er angenommen,
    // mit Rückruf wartet er auf MitspielwunschEntscheiden.
    std::function<void(const std::string& nick)> Mitspielwunsch;
    void MitspielwunschEntscheiden(const std::string& nick, bool annehmen, const std::string& ablehnungstext = {});
    // Gastgeber: ein Gast hat einen Tisch betreten; die Gäste sollen ihre Liste auffrischen.
    std::function<void()> GaesteListeAuffrischen;
    // Die eigene Messenger-Notiz in den Kanal des eigenen Tisches (ohne Tisch: nichts).
    void MessengerSenden(const Messengernotiz& n);
    // Die Messenger-Notiz eines anderen aus dem Kanal des eigenen Tisches.
    std::function<void(const std::string& von, const Messengernotiz&)> MessengerEmpfangen;

    // --- Was die Lobby meldet ---
    std::function<void(const Lobbychat&)> ChatEmpfangen;
    std::function<void(const std::string&)> Systemzeile;
    // Die Verbindung zum Server ist weg (mit der Meldung an den Anwender). Die
    // Meldung kommt nur hier; ohne diesen Haken kommt sie als Systemzeile.
    std::function<void(const std::string&)> Getrennt;
    // Ein bestätigter Administrator beendet das Programm (mit der Meldung).
    std::function<void(const std::string&)> ZwangsBeenden;
    // Ein bestätigter Administrator schickt "*SP100TRESET*" oder "*SP100TCLEAR*".
    std::function<void(const std::string&)> Turnierbefehl;
    // Antwort auf "*SP100STATISTIK*": "Gesamt:..._Gew.:..._Verl.:..._Pkt:..."; leer: keine Antwort.
    std::function<std::string()> Statistik;
    // Zahl der verworfenen Zeilen (was die Lobby nicht erwartet hat).
    int Verworfen() const { return verworfen_; }

private:
    void Lesen();
    void Fehler();
    void SchlangeSenden();
    void KeepAlive();
    void PrivmsgVerarbeiten(const IrcZeile& z);
    void AntwortVerarbeiten(const IrcZeile& z, int nummer);
    void MitspielAnfrageBeantworten(const std::string& von, const std::string& text);
    void AntwortAufAnfrage(const std::string& von, const std::string& an, const std::string& text);
    void AdminBefehl(const std::string& von, const std::string& kennwort);
    void Weiterleiten(const std::string& an, const std::string& text);
    void Trennen(const std::string& meldung);
    void Zeile(const std::string& z);
    void Protokoll(const std::string& z) const {
        if (protokoll_) protokoll_(z);
    }
    bool Privat(const IrcZeile& z) const;
    std::string EigeneAdresse() const;

    Wartehilfe& w_;
    Zufall& z_;
    Lobbyeinstellungen e_;
    std::function<void(const std::string&)> protokoll_;
    std::unique_ptr<Lobbydienste> keineDienste_;
    bool vonGegenstelle_ = false;
    QTcpSocket* socket_ = nullptr;
    QTimer* senden_ = nullptr;
    QTimer* keepAlive_ = nullptr;
    QTimer* auffrischen_ = nullptr;
    IrcEmpfangspuffer puffer_;
    IrcSendeschlange schlange_;

    bool abbruch_ = false;
    bool willkommen_ = false, nickAbgelehnt_ = false, foyerBestaetigt_ = false;
    bool angemeldet_ = false, getrennt_ = false;
    bool empfangen_ = false;  // seit dem letzten Keep-alive etwas empfangen
    std::string fehlertext_;
    int verworfen_ = 0;

    // Die laufende Mitspielanfrage (Gast).
    std::string angefragt_;
    int antwort_ = 0;  // 0 keine, 1 angenommen, 2 abgelehnt
    Mitspielantwort ergebnis_;
    // Gastgeber: offene Anfragen, die auf die Entscheidung warten.
    std::vector<std::string> offeneWuensche_;
    // Verwaltungsbefehle, die auf die Auskunft des Servers (WHOIS) warten.
    std::map<std::string, std::vector<std::string>> adminBefehle_;
    std::map<std::string, bool> operator_;
};

}  // namespace brix
