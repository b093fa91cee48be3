#include "ui/Internetfoyer.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include "core/Tisch.h"
#include "kontext/Warten.h"
#include "net/Chatzeilen.h"
#include "net/Lobby.h"
#include "net/Messenger.h"
#include "net/Tischverbindung.h"
#include "settings/Einstellungen.h"
#include "ui/Adapterdialog.h"
#include "ui/Chatfenster.h"
#include "ui/Hauptfenster.h"
#include "ui/Internetanmeldung.h"
#include "ui/Mitspielwunsch.h"
#include "ui/Netzdialoge.h"
#include "ui/Spielerliste.h"

namespace brix {

Internetfoyer::Internetfoyer(Tisch& t, Tischverbindung& netz, Wartehilfe& w, Zufall& z, const Einstellungen& e,
                             QSettings* speicher, QWidget* tischfenster, Chatfenster* chat)
    : t_(t), netz_(netz), w_(w), z_(z), e_(e), speicher_(speicher), tischfenster_(tischfenster), chat_(chat),
      autoAdapter_(e.AutoAdapter) {}

Internetfoyer::~Internetfoyer() {
    if (lobby_ && lobby_->Angemeldet()) lobby_->LobbyAbmelden();
}

void Internetfoyer::Systemzeile(const std::string& z, bool wichtig) {
    if (chat_ != nullptr) chat_->SystemZeile(QString::fromStdString(z), wichtig);
}

// Meldungen der Lobby erscheinen als Systemzeilen; unterdrückt der Spieler
// die Systemmeldungen, erscheinen nur die, die ihn angehen.
void Internetfoyer::Lobbynotiz(const std::string& z) {
    bool wichtig = false;
    for (const char* w : {"Online-Update", "unterbrochen!", "getrennt!", "Router", "reagiert!", "besetzt!",
                          " mehr angemeldet"})
        wichtig = wichtig || z.find(w) != std::string::npos;
    Systemzeile(z, wichtig);
}

// Der Chat im Internet: ohne Empfänger an den Tisch (im Foyer ins Foyer), sonst
// über die Lobby ins Foyer, an einen Tisch oder privat an einen Spieler.
void Internetfoyer::ChatBinden() {
    if (chat_ == nullptr) return;
    chat_->Lage = [this] {
        Chatlage l;
        // Ohne Lobby erreicht der Chat am Tisch nur noch den Tisch.
        l.Internet = Verbunden() || t_.Rolle == 0;
        l.AmTisch = t_.Rolle != 0;
        l.Gastgeber = t_.Rolle == 1;
        l.EigenerName = lobby_ ? lobby_->Nick() : Trimmen(t_.Spieler[1].Name);
        if (lobby_) l.TischGastgeber = lobby_->Liste.Tischname;
        return l;
    };
    chat_->Online = [this] { return t_.Rolle != 0 || Verbunden(); };
    chat_->Ignoriert = [this](const QString& absender) {
        // "Anna (Privat)", "Anna bei Bert": der Spitzname ist das erste Wort.
        return lobby_ && lobby_->Liste.Ignoriert(absender.section(QLatin1Char(' '), 0, 0).toStdString());
    };
    chat_->Senden = [this](const Chatsendung& s) {
        if (s.UeberTisch && t_.Rolle != 0) netz_.ChatSenden(s.Zeile);
        if (liste_) liste_->UntaetigkeitZuruecksetzen();
        if (!lobby_ || s.Ziel.Wohin == Lobbyziel::Keins || !Verbunden()) return;
        const Lobbykanaele& k = lobby_->Liste.Kanaele();
        const std::string an = s.Ziel.Wohin == Lobbyziel::Foyer  ? k.Foyer
                               : s.Ziel.Wohin == Lobbyziel::Tisch ? k.Tischkanal(s.Ziel.Name)
                                                                  : s.Ziel.Name;
        lobby_->ChatzeileSenden(an, s.Zeile);
    };
    // Ohne Lobby erreicht eine Zeile ins Foyer, an einen Tisch oder an einen
    // Spieler niemanden: sie bleibt in der Eingabe, und der Chat sagt es.
    chat_->Zustellbar = [this](const Chatsendung& s) {
        if (s.Ziel.Wohin == Lobbyziel::Keins || Verbunden()) return true;
        Systemzeile("Du bist nicht mit der Lobby verbunden: die Zeile wurde nicht gesendet.");
        return false;
    };
    chat_->EmpfaengerSetzen(QString());
}

bool Internetfoyer::Anmelden(QWidget* eltern) {
    QString nick;
    if (speicher_ != nullptr) nick = speicher_->value(QStringLiteral("Settings/brixNickName")).toString();
    if (nick.isEmpty()) nick = QString::fromStdString(Trimmen(t_.Spieler[1].Name));
    InternetAnmeldedialog d(nick, false, eltern);
    d.Anmelden = [this, &d](const QString& n, bool fun, QString& fehler) {
        d.StatusSetzen(QStringLiteral("Verbinde mit ") +
                       QString::fromStdString(Server.empty() ? e_.IRCServer : Server));
        std::string f;
        const bool ok = Anmelden(n.toStdString(), fun, f);
        fehler = QString::fromStdString(f);
        return ok;
    };
    d.AnmeldungAbbrechen = [this] {
        if (lobby_) lobby_->Abbrechen();
    };
    return d.exec() == QDialog::Accepted && Verbunden();
}

bool Internetfoyer::Anmelden(const std::string& nick, bool funSkat, std::string& fehler) {
    funSkat_ = funSkat;
    Lobbyeinstellungen le = LobbyeinstellungenAus(e_);
    if (!Server.empty()) le.Server = Server;
    if (Port > 0) le.Port = Port;
    le.FunSkat = funSkat;
    le.Kanaele = KanaeleFuer(funSkat, le.Kanaele);
    liste_.reset();
    lobby_ = std::make_unique<Lobby>(w_, z_, le, [](const std::string& z) {
        std::fprintf(stderr, "%s\n", z.c_str());
    });
    lobby_->Systemzeile = [this](const std::string& z) { Lobbynotiz(z); };
    lobby_->ChatEmpfangen = [this](const Lobbychat& c) {
        if (chat_ == nullptr) return;
        // An den eigenen Nicknamen: privat, auch wenn der Kopf es nicht sagt.
        const bool privat = lobby_ && GleicherNick(c.An, lobby_->Nick()) &&
                            c.Zeile.substr(0, c.Zeile.find("> ")).find(" (Privat)") == std::string::npos;
        chat_->ChatZeileAnzeigen(QString::fromStdString(c.Zeile), false, privat);
    };
    lobby_->Getrennt = [this](const std::string& m) {
        Lobbynotiz(m);
        if (liste_) liste_->hide();
        // Hat der Server die Verbindung getrennt, darf der Spieler (auf der
        // Rangliste) sich im Hintergrund wieder anmelden.
        if (!funSkat_ && lobby_ && lobby_->VonGegenstelleGetrennt()) NachTrennungFragen();
    };
    if (!lobby_->IrcAnmelden(nick, fehler)) {
        lobby_.reset();
        return false;
    }
    t_.Spieler[1].Name = lobby_->Nick();
    imInternet_ = true;
    if (speicher_ != nullptr) {
        speicher_->setValue(QStringLiteral("Settings/brixNickName"), QString::fromStdString(lobby_->Nick()));
        speicher_->setValue(QStringLiteral("Settings/brixName1"), QString::fromStdString(lobby_->Nick()));
    }
    // Gastgeber: wer in der Lobby fragt, wird gefragt; nur wer dort angenommen
    // wurde, darf sich danach über die Tischverbindung an den Tisch setzen.
    lobby_->Mitspielwunsch = [this](const std::string& nick) {
        if (Anklopfen) Anklopfen();
        auto* d = new NeuerMitspielerDialog(QString::fromStdString(nick), tischfenster_);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, &QDialog::finished, this, [this, d, nick](int ergebnis) {
            const bool ja = ergebnis == QDialog::Accepted;
            if (ja) angenommen_.insert(nick);
            if (!ja && d->chkIgnorieren->isChecked()) netz_.Ignorierliste += nick + "/";
            if (lobby_) lobby_->MitspielwunschEntscheiden(nick, ja);
        });
        d->show();
        d->raise();
    };
    if (!eigeneFrage_) lanFrage_ = netz_.NeuerMitspieler;
    eigeneFrage_ = true;
    netz_.NeuerMitspieler = [this](int platz, const std::string& name) {
        const bool ja = angenommen_.erase(name) > 0;
        if (!ja) Systemzeile(name + " wurde nicht in der Lobby angenommen und darf nicht an den Tisch.");
        netz_.MitspielerEntscheiden(platz, ja);
    };
    lobby_->AngemeldeteGaeste = [this] { return netz_.AngemeldeteGaeste(); };
    lobby_->MessengerEmpfangen = [this](const std::string& von, const Messengernotiz& n) { MessengerErhalten(von, n); };
    ChatBinden();
    ListeZeigen();
    // Alle 10 Sekunden: wer am eigenen Tisch sitzt, steht nicht mehr auf der
    // Ignorierliste; der Gastgeber sieht nach verlorenen Gästen.
    auto* pruefung = new QTimer(lobby_.get());
    connect(pruefung, &QTimer::timeout, this, [this] { Pruefen(); });
    pruefung->start(PruefAbstand);
    auto* messenger = new QTimer(lobby_.get());
    connect(messenger, &QTimer::timeout, this, [this] { MessengerMelden(); });
    messenger->start(MessengerAbstand);
    return true;
}

void Internetfoyer::ListeZeigen() {
    liste_ = std::make_unique<Spielerliste>(lobby_->Liste, tischfenster_, tischfenster_, speicher_);
    liste_->setWindowFlag(Qt::Tool);
    // Ein Wunsch gilt erst ohne Tisch; wer noch das Spiel des verlassenen Tisches
    // zu Ende sieht, kommt damit gleich danach an die Reihe.
    liste_->NeuerTisch = [this] {
        if (t_.Rolle == 0) wunsch_ = Wunsch::Eroeffnen;
    };
    liste_->Mitspielen = [this](const std::string& host) {
        if (t_.Rolle != 0) return;
        host_ = host;
        wunsch_ = Wunsch::Mitspielen;
    };
    liste_->Beenden = [this] { wunsch_ = Wunsch::Beenden; };
    liste_->Untaetigkeitsgrenze = Untaetigkeitsgrenze;
    liste_->UntaetigkeitErreicht = [this] { wunsch_ = Wunsch::Untaetig; };
    liste_->ZurueckInsFoyer = [this] { TischVerlassen(liste_.get()); };
    liste_->EmpfaengerGewaehlt = [this](const QString& name) {
        if (chat_ != nullptr) chat_->EmpfaengerSetzen(name);
    };
    liste_->Systemzeile = [this](const QString& z) { Systemzeile(z.toStdString()); };
    liste_->Piepen = [] { QApplication::beep(); };
    // Dieselbe Uhr wie die Lobby: die 20 Sekunden zwischen zwei Aktualisierungen
    // gelten für einen Klick und für das Auffrischen der Lobby gleich.
    liste_->Jetzt = [this] { return w_.Zeitgeber().Millisekunden(); };
    liste_->show();
    liste_->Andocken();
    if (chat_ != nullptr) chat_->show();
}

Mitspielwunschfenster* Internetfoyer::Wunschfenster() const { return wunschfenster_.data(); }

void Internetfoyer::Pruefen() {
    if (!lobby_ || t_.Rolle == 0) return;
    for (int s = 2; s <= 3; ++s) {
        const std::string name = Trimmen(t_.Spieler[s].Name);
        if (!t_.IstComputer[s] && lobby_->Liste.Ignoriert(name)) lobby_->Liste.Ignorieren(name, false);
    }
    // Ein Gast, dessen Datenverbindung nicht mehr steht, ist verloren, auch wenn
    // es noch niemand gemerkt hat: sein Platz geht an den Computer.
    if (t_.Rolle == 1) netz_.GetrennteGaestePruefen();
}

void Internetfoyer::MessengerMelden() {
    if (!lobby_ || !lobby_->Angemeldet() || t_.Rolle == 0 || Turnier || lobby_->Liste.Tischname.empty()) return;
    Messengernotiz n;
    n.Aus = e_.Messenger;
    if (!n.Aus) n.Namen = MessengerInProzessen(EigeneProzessnamen());
    lobby_->MessengerSenden(n);
    if (t_.Rolle == 1) netz_.AdressenErneutMelden();
}

void Internetfoyer::MessengerErhalten(const std::string& von, const Messengernotiz& n) {
    // Mit ausgeschalteter eigener Erkennung zählen die Listen der anderen nicht.
    if (t_.Rolle == 0 || (!n.Aus && e_.Messenger)) return;
    auto* fenster = qobject_cast<Hauptfenster*>(tischfenster_);
    if (fenster == nullptr) return;
    for (int s = 2; s <= 3; ++s) {
        if (netz_.MenschAmTisch(s) && GleicherNick(Trimmen(t_.Spieler[s].Name), von)) fenster->MessengerZeigen(s, n.Aus, n.Namen);
    }
}

bool Internetfoyer::Verbunden() const { return lobby_ && lobby_->Angemeldet(); }

void Internetfoyer::Begruessen() {
    Systemzeile("Willkommen im Foyer, " + (lobby_ ? lobby_->Nick() : std::string()) + "!");
}

void Internetfoyer::NachTrennungFragen() {
    if (wiederanmeldung_) return;
    wiederanmeldung_ = true;
    auto* frage = new QMessageBox(QMessageBox::Question, QStringLiteral("Brix-Skat"),
                                  QStringLiteral("Die Verbindung zum IRC wurde von der Gegenstelle getrennt!\n"
                                                 "Soll die Verbindung wiederhergestellt werden?\n\n"
                                                 "Hinweis: Wenn die Verbindung nicht wiederhergestellt wird, bist Du "
                                                 "in der Tischliste nicht sichtbar!"),
                                  QMessageBox::Yes | QMessageBox::No, tischfenster_);
    frage->button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    frage->button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    frage->setAttribute(Qt::WA_DeleteOnClose);
    // Nicht modal: ein laufendes Spiel am Tisch geht derweil weiter.
    connect(frage, &QMessageBox::finished, this, [this, frage] {
        if (frage->clickedButton() != frage->button(QMessageBox::Yes)) {
            // Ohne Lobby: im Foyer geht es zurück zum Startfenster, am Tisch
            // weiter mit dem Tisch allein (danach ebenfalls zum Startfenster).
            Systemzeile(t_.Rolle != 0 ? "Du bist nicht mehr mit der Lobby verbunden. Der Chat erreicht nur noch "
                                        "Deinen Tisch; nach dem Tisch geht es zurück zum Startfenster."
                                      : "Du bist nicht mehr mit der Lobby verbunden.");
            wiederanmeldung_ = false;
            return;
        }
        anmeldeversuche_ = 0;
        QTimer::singleShot(0, this, [this] { WiederAnmelden(); });
    });
    frage->show();
}

void Internetfoyer::WiederanmeldungZeigen(const std::string& text) {
    if (auto* f = qobject_cast<Hauptfenster*>(tischfenster_)) f->StatusTextSetzen(2, QString::fromStdString(text));
    if (!text.empty()) Systemzeile(text);
}

void Internetfoyer::WiederAnmelden() {
    if (!lobby_ || lobby_->Angemeldet() || t_.Programmende) {
        wiederanmeldung_ = false;
        WiederanmeldungZeigen({});
        return;
    }
    ++anmeldeversuche_;
    WiederanmeldungZeigen("Verbinde wieder mit dem IRC-Server (Versuch " + std::to_string(anmeldeversuche_) + " von " +
                          std::to_string(Wiederanmeldeversuche) + ") ...");
    std::string fehler;
    if (lobby_->Wiederanmelden(fehler)) {
        wiederanmeldung_ = false;
        WiederanmeldungZeigen({});
        Systemzeile("Du bist wieder mit dem IRC-Server verbunden.");
        if (liste_) liste_->show();
        return;
    }
    if (anmeldeversuche_ < Wiederanmeldeversuche) {
        QTimer::singleShot(WiederanmeldeAbstand, this, [this] { WiederAnmelden(); });
        return;
    }
    wiederanmeldung_ = false;
    WiederanmeldungZeigen({});
    Systemzeile("Die Verbindung zum IRC konnte nicht wiederhergestellt werden!\n" + fehler);
}

bool Internetfoyer::TischAbwarten() {
    // Im Foyer liegt nichts auf dem Tisch: keine Karten des letzten Spiels, die
    // Schilder ohne seine Spieler; abgeräumt, bevor die Liste wieder erscheint.
    if (auto* f = qobject_cast<Hauptfenster*>(tischfenster_); f != nullptr && t_.Rolle == 0) {
        f->LeerenTischZeigen();
        f->setWindowTitle(QStringLiteral("Brix-Skat - Foyer"));
    }
    // Der letzte Tisch ist zu Ende (verlassen, geschlossen): zurück ins Foyer.
    if (t_.Rolle == 0) ZurueckInsFoyer();
    for (;;) {
        // Während der Wiederanmeldung nach einer Trennung bleibt das Foyer offen.
        w_.WartenBis([this] { return !wiederanmeldung_ || t_.Programmende; });
        if (!Verbunden() || t_.Programmende) {
            Abmelden();
            return false;
        }
        w_.WartenBis([this] {
            return wunsch_ != Wunsch::Keiner || (!Verbunden() && !wiederanmeldung_) || t_.Programmende;
        });
        if (wiederanmeldung_ && wunsch_ == Wunsch::Keiner) continue;
        const Wunsch wunsch = wunsch_;
        wunsch_ = Wunsch::Keiner;
        switch (wunsch) {
            case Wunsch::Eroeffnen:
                if (Eroeffnen()) return true;
                break;
            case Wunsch::Mitspielen:
                if (Mitspielen(host_)) return true;
                break;
            case Wunsch::Beenden:
                if (QMessageBox::question(liste_ ? static_cast<QWidget*>(liste_.get()) : tischfenster_,
                                          QStringLiteral("Brix-Skat"),
                                          QStringLiteral("Möchtest Du Dich wirklich abmelden?"),
                                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
                    Abmelden();
                    return false;
                }
                break;
            case Wunsch::Untaetig: {
                // Ohne Rückfrage; danach sagt das Programm, warum.
                Abmelden();
                QMessageBox::information(tischfenster_, QStringLiteral("Brix-Skat"),
                                         QStringLiteral("Du warst seit mehr als %1 Min. untätig im Foyer!\n\n"
                                                        "Die Verbindung wurde getrennt!")
                                             .arg(Untaetigkeitsgrenze));
                return false;
            }
            case Wunsch::Keiner:
                break;
        }
    }
}

bool Internetfoyer::Eroeffnen() {
    if (liste_) liste_->UntaetigkeitZuruecksetzen();
    // Der Anschluss: gefragt, wenn die Lobby über eine lokale Adresse erreicht
    // wird und keine automatische Wahl eingestellt ist; Abbrechen lässt alles im Foyer.
    std::string fuerGaeste = e_.AlternativIP;
    const QString lokal = QString::fromStdString(lobby_->LokaleAdresse());
    if (!autoAdapter_ && (lokal == QStringLiteral("127.0.0.1") || lokal.startsWith(QStringLiteral("192.")))) {
        QString bevorzugt = QString::fromStdString(e_.FavAdapter);
        if (speicher_ != nullptr) bevorzugt = speicher_->value(QStringLiteral("Settings/brixFavAdapter"), bevorzugt).toString();
        Adapterdialog d(InterneAdressen(bevorzugt.isEmpty() ? lokal : bevorzugt), QString::fromStdString(e_.AlternativIP),
                        e_.ServerPort, tischfenster_);
        if (d.exec() != QDialog::Accepted) return false;
        if (d.ImmerVerwenden()) {
            const bool fav = d.InterneAdresse().startsWith(QStringLiteral("192.168."));
            if (!fav) autoAdapter_ = true;
            if (speicher_ != nullptr) {
                if (fav) speicher_->setValue(QStringLiteral("Settings/brixFavAdapter"), d.InterneAdresse());
                else speicher_->setValue(QStringLiteral("Settings/brixAutoAdapter"), true);
            }
        }
        fuerGaeste = (d.ExterneAdresse().isEmpty() ? d.InterneAdresse() : d.ExterneAdresse()).toStdString();
    }
    lobby_->AdresseFuerGaesteSetzen(fuerGaeste);
    angenommen_.clear();
    netz_.Ignorierliste.assign(1, '/');
    lobby_->Datenport = e_.ServerPort;
    std::string meldung;
    if (!lobby_->LobbyTischEroeffnen(meldung)) {
        if (!meldung.empty()) QMessageBox::warning(tischfenster_, QStringLiteral("Brix-Skat"), QString::fromStdString(meldung));
        return false;
    }
    // Beim Eröffnen ist die Adresse die, unter der die Gäste den Tisch erreichen.
    const QString fuerAlle = QString::fromStdString(fuerGaeste.empty() ? lobby_->LokaleAdresse() : fuerGaeste);
    const bool amTisch = AmTisch ? AmTisch(true, funSkat_, fuerAlle) : false;
    if (!amTisch) {
        ZurueckInsFoyer();
        return false;
    }
    return true;
}

bool Internetfoyer::Mitspielen(const std::string& host) {
    const QString h = QString::fromStdString(host);
    // Ein voller oder unbekannter Tisch wird gar nicht erst gefragt.
    const bool fragen = !host.empty() && !lobby_->Liste.TischVoll(host);
    if (fragen) {
        if (chat_ != nullptr) chat_->StatusSetzen(QStringLiteral("Warte auf Antwort von ") + h);
        if (liste_) liste_->AnfrageLaeuft(true);
        wunschfenster_ = new Mitspielwunschfenster(h, lobby_->AnfrageFrist, w_.Zeitgeber(), tischfenster_);
        wunschfenster_->setAttribute(Qt::WA_DeleteOnClose);
        wunschfenster_->Abbrechen = [this] {
            if (lobby_) lobby_->Abbrechen();
        };
        wunschfenster_->show();
        wunschfenster_->raise();
    }
    const Mitspielantwort a = lobby_->TischAnfragen(host);
    if (wunschfenster_) {
        wunschfenster_->Abbrechen = nullptr;
        wunschfenster_->accept();
        wunschfenster_->close();
        // Gelöscht wird es erst, wenn die Ereignisschleife dorthin zurückkehrt;
        // eine Anfrage wartet aber schon jetzt nicht mehr.
        wunschfenster_.clear();
    }
    if (liste_) liste_->AnfrageLaeuft(false);
    if (liste_) liste_->UntaetigkeitZuruecksetzen();
    if (chat_ != nullptr) chat_->StatusSetzen(QString());
    if (!a.Angenommen) {
        // Die Systemzeile hat die Lobby schon gezeigt; wer selbst abgebrochen hat, braucht keine Meldung.
        if (!a.Meldung.empty() && a.Meldung != "Abbruch der Anfrage durch Anwender!")
            QMessageBox::information(tischfenster_, QStringLiteral("Brix-Skat"), QString::fromStdString(a.Meldung));
        return false;
    }
    if (chat_ != nullptr) chat_->StatusSetzen(QStringLiteral("Verbinde mit Tisch von ") + QString::fromStdString(host));
    const QString adresse = QString::fromStdString(a.Adresse) + QStringLiteral(":") + QString::number(a.Port);
    const bool amTisch = AmTisch ? AmTisch(false, funSkat_, adresse) : false;
    if (chat_ != nullptr) chat_->StatusSetzen(QString());
    if (!amTisch) ZurueckInsFoyer();
    return amTisch;
}

void Internetfoyer::Abmelden() {
    imInternet_ = false;
    if (lobby_ && lobby_->Angemeldet()) lobby_->LobbyAbmelden();
    if (liste_) liste_->hide();
    if (eigeneFrage_) netz_.NeuerMitspieler = lanFrage_;
    eigeneFrage_ = false;
    // Der Chat gehört wieder dem lokalen Netz.
    if (chat_ != nullptr) {
        ChatAnTischBinden(*chat_, netz_, t_);
        chat_->Ignoriert = nullptr;
        chat_->Zustellbar = nullptr;
        chat_->EmpfaengerSetzen(QString());
        chat_->hide();
    }
}

bool Internetfoyer::TischVerlassen(QWidget* eltern) {
    if (t_.Rolle != 0 && !TischVerlassenFragen(netz_, eltern)) return false;
    ZurueckInsFoyer();
    return true;
}

void Internetfoyer::ZurueckInsFoyer() {
    if (!Verbunden()) return;
    if (!lobby_->Liste.Tischname.empty()) {
        lobby_->LobbyZurueckInsFoyer();
        if (liste_) liste_->UntaetigkeitZuruecksetzen();
    }
    // Die Tische von hier an: Sitze 2 und 3 sind wieder die des Computers.
    for (int s = 2; s <= 3; ++s) t_.Spieler[s].Name = "Computer" + std::to_string(s - 1);
    angenommen_.clear();
    if (chat_ != nullptr) {
        chat_->StatusSetzen(QString());
        chat_->EmpfaengerSetzen(QString());
        chat_->show();
    }
    if (liste_) liste_->show();
}

}  // namespace brix
