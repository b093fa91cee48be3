// Das Spiel im Internet, wie der Spieler es erlebt: anmelden (Dialog "Im
// Internet spielen" und die Lobby), im Foyer die Spieler- und Tischliste und
// den Chat, von dort einen Tisch eröffnen oder um einen Platz bitten, am Ende
// abmelden. Der Ablauf fragt über die Schnittstelle Foyer, ob und wann der
// Spieler an einem Tisch sitzt; den Tisch selbst (Tischverbindung,
// Anmeldefenster) öffnet der Rückruf AmTisch des Programms.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "kontext/Anbindungen.h"

class QSettings;
class QWidget;

namespace brix {

class Chatfenster;
class Lobby;
class Mitspielwunschfenster;
class Spielerliste;
class Tischverbindung;
class Wartehilfe;
class Zufall;
struct Einstellungen;
struct Messengernotiz;
struct Tisch;

class Internetfoyer final : public QObject, public Foyer {
    Q_OBJECT
public:
    Internetfoyer(Tisch& t, Tischverbindung& netz, Wartehilfe& w, Zufall& z, const Einstellungen& e,
                  QSettings* speicher, QWidget* tischfenster, Chatfenster* chat);
    ~Internetfoyer() override;

    // Eröffnet (eroeffnen) oder betritt den Tisch unter adresse ("Rechner:Port");
    // true: am Tisch. Ohne Rückruf: nur die Tischverbindung, ohne Fenster.
    std::function<bool(bool eroeffnen, bool funSkat, const QString& adresse)> AmTisch;
    // Klopft an, wenn jemand mitspielen möchte (Geräusch oder Piepen).
    std::function<void()> Anklopfen;
    // Server und Port der Lobby für diese Sitzung (Tests); sonst aus den Einstellungen.
    std::string Server;
    int Port = 0;
    // Minuten ohne Tätigkeit im Foyer, nach denen die Lobby verlassen wird (0: aus).
    int Untaetigkeitsgrenze = 0;

    // Der Dialog "Im Internet spielen" über eltern; true: angemeldet und im Foyer.
    bool Anmelden(QWidget* eltern);
    // Meldet mit dem Namen an, ohne Dialog; false mit der Meldung.
    bool Anmelden(const std::string& nick, bool funSkat, std::string& fehler);

    // Foyer
    bool Verbunden() const override;
    bool ImInternet() const override { return lobby_ != nullptr && imInternet_; }
    void Begruessen() override;
    bool TischAbwarten() override;

    // Den Tisch verlassen (Menü, Chatfenster, Ergebnisfenster, "&Zurück ins
    // Foyer"): nach der Rückfrage die Tischverbindung schließen und in der
    // Lobby zurück ins Foyer; das nächste Spiel beginnt dort. false: geblieben.
    bool TischVerlassen(QWidget* eltern);

    Lobby* LobbyVerbindung() { return lobby_.get(); }
    Spielerliste* Liste() { return liste_.get(); }
    // Das Fenster "Mitspielwunsch senden", solange eine Anfrage wartet.
    Mitspielwunschfenster* Wunschfenster() const;

private:
    enum class Wunsch { Keiner, Eroeffnen, Mitspielen, Beenden, Untaetig };
    void ListeZeigen();
    bool Eroeffnen();
    bool Mitspielen(const std::string& host);
    void Abmelden();
    void ZurueckInsFoyer();
    void ChatBinden();
    void Pruefen();
    // Alle MessengerAbstand am Tisch: die eigene Messenger-Notiz in den Tischkanal,
    // als Gastgeber dazu "BRIXMYIP" an alle.
    void MessengerMelden();
    // Die Notiz eines anderen: Marken neben seinem Platz, wenn er am eigenen Tisch sitzt.
    void MessengerErhalten(const std::string& von, const Messengernotiz& n);
    void Systemzeile(const std::string& z, bool wichtig = true);
    void Lobbynotiz(const std::string& z);

    Tisch& t_;
    Tischverbindung& netz_;
    Wartehilfe& w_;
    Zufall& z_;
    const Einstellungen& e_;
    QSettings* speicher_;
    QWidget* tischfenster_;
    Chatfenster* chat_;
    std::unique_ptr<Lobby> lobby_;
    std::unique_ptr<Spielerliste> liste_;
    bool funSkat_ = false;
    Wunsch wunsch_ = Wunsch::Keiner;
    std::string host_;
    // In der Lobby angenommene Spieler: nur sie nimmt die Tischverbindung an.
    std::set<std::string> angenommen_;
    // Die Frage des lokalen Netzes, solange die der Lobby gilt.
    std::function<void(int, const std::string&)> lanFrage_;
    bool eigeneFrage_ = false;
    bool autoAdapter_ = false;
    QPointer<Mitspielwunschfenster> wunschfenster_;
    // Nach einer Trennung durch den Server: die Frage ist offen oder die
    // Wiederanmeldung läuft (bis dahin bleibt das Foyer bestehen).
    bool wiederanmeldung_ = false;
    bool imInternet_ = false;
    int anmeldeversuche_ = 0;
    // Der Versuch der Wiederanmeldung in der Statuszeile des Tischfensters und im Chat.
    void WiederanmeldungZeigen(const std::string& text);
    void NachTrennungFragen();
    void WiederAnmelden();

public:
    // Versuche der Wiederanmeldung und der Abstand dazwischen.
    int Wiederanmeldeversuche = 6;
    int WiederanmeldeAbstand = 10000;
    // Abstand der Prüfungen am Tisch (Ignorierliste, verlorene Gäste) und der
    // Messenger-Notizen in Millisekunden; gilt ab der nächsten Anmeldung.
    int PruefAbstand = 10000;
    int MessengerAbstand = 70000;
    // Im Turnier gehen keine Messenger-Notizen hinaus.
    bool Turnier = false;
};

}  // namespace brix
