#include "ui/Internetfoyer.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QSettings>

#include "core/Tisch.h"
#include "kontext/Warten.h"
#include "net/Lobby.h"
#include "net/Tischverbindung.h"
#include "settings/Einstellungen.h"
#include "ui/Chatfenster.h"
#include "ui/Internetanmeldung.h"
#include "ui/Netzdialoge.h"
#include "ui/Spielerliste.h"

namespace brix {

Internetfoyer::Internetfoyer(Tisch& t, Tischverbindung& netz, Wartehilfe& w, Zufall& z, const Einstellungen& e,
                             QSettings* speicher, QWidget* tischfenster, Chatfenster* chat)
    : t_(t), netz_(netz), w_(w), z_(z), e_(e), speicher_(speicher), tischfenster_(tischfenster), chat_(chat) {}

Internetfoyer::~Internetfoyer() {
    if (lobby_ && lobby_->Angemeldet()) lobby_->LobbyAbmelden();
}

void Internetfoyer::Systemzeile(const std::string& z) {
    if (chat_ != nullptr) chat_->SystemZeile(QString::fromStdString(z), true);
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
    Lobbyeinstellungen le;
    le.Server = Server.empty() ? e_.IRCServer : Server;
    le.Port = Port > 0 ? Port : e_.IRCPort;
    le.Kanaele = {e_.IRCFoyer, e_.IRCTischliste, e_.IRCTischPraefix};
    le.Passwort = e_.IRCPasswort;
    le.Administratoren = AdministratorenLesen(e_.IRCAdministratoren);
    le.EigeneAdresse = e_.AlternativIP;
    le.FunSkat = funSkat;
    le.Kanaele = KanaeleFuer(funSkat, le.Kanaele);
    liste_.reset();
    lobby_ = std::make_unique<Lobby>(w_, z_, le, [](const std::string& z) {
        std::fprintf(stderr, "%s\n", z.c_str());
    });
    lobby_->Systemzeile = [this](const std::string& z) { Systemzeile(z); };
    lobby_->ChatEmpfangen = [this](const Lobbychat& c) {
        if (chat_ != nullptr) chat_->ZeileZeigen(QString::fromStdString(c.Zeile));
    };
    lobby_->Getrennt = [this](const std::string& m) {
        Systemzeile(m);
        if (liste_) liste_->hide();
    };
    if (!lobby_->IrcAnmelden(nick, fehler)) {
        lobby_.reset();
        return false;
    }
    t_.Spieler[1].Name = lobby_->Nick();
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
    ListeZeigen();
    return true;
}

void Internetfoyer::ListeZeigen() {
    liste_ = std::make_unique<Spielerliste>(lobby_->Liste, tischfenster_, tischfenster_);
    liste_->setWindowFlag(Qt::Tool);
    liste_->NeuerTisch = [this] { wunsch_ = Wunsch::Eroeffnen; };
    liste_->Mitspielen = [this](const std::string& host) {
        host_ = host;
        wunsch_ = Wunsch::Mitspielen;
    };
    liste_->Beenden = [this] { wunsch_ = Wunsch::Beenden; };
    liste_->ZurueckInsFoyer = [this] {
        if (t_.Rolle != 0 && !TischVerlassenFragen(netz_, liste_.get())) return;
        if (lobby_) lobby_->LobbyZurueckInsFoyer();
    };
    liste_->Systemzeile = [this](const QString& z) { Systemzeile(z.toStdString()); };
    liste_->Piepen = [] { QApplication::beep(); };
    liste_->show();
    liste_->Andocken();
    if (chat_ != nullptr) chat_->show();
}

bool Internetfoyer::Verbunden() const { return lobby_ && lobby_->Angemeldet(); }

void Internetfoyer::Begruessen() {
    Systemzeile("Willkommen im Foyer, " + (lobby_ ? lobby_->Nick() : std::string()) + "!");
}

bool Internetfoyer::TischAbwarten() {
    for (;;) {
        if (!Verbunden() || t_.Programmende) {
            Abmelden();
            return false;
        }
        wunsch_ = Wunsch::Keiner;
        w_.WartenBis([this] { return wunsch_ != Wunsch::Keiner || !Verbunden() || t_.Programmende; });
        switch (wunsch_) {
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
            case Wunsch::Keiner:
                break;
        }
    }
}

bool Internetfoyer::Eroeffnen() {
    angenommen_.clear();
    netz_.Ignorierliste.assign(1, '/');
    lobby_->Datenport = e_.ServerPort;
    std::string meldung;
    if (!lobby_->LobbyTischEroeffnen(meldung)) {
        if (!meldung.empty()) QMessageBox::warning(tischfenster_, QStringLiteral("Brix-Skat"), QString::fromStdString(meldung));
        return false;
    }
    const bool amTisch = AmTisch ? AmTisch(true, funSkat_, QString()) : false;
    if (!amTisch) {
        lobby_->LobbyZurueckInsFoyer();
        return false;
    }
    return true;
}

bool Internetfoyer::Mitspielen(const std::string& host) {
    if (chat_ != nullptr) chat_->StatusSetzen(QStringLiteral("Warte auf Antwort von ") + QString::fromStdString(host));
    const Mitspielantwort a = lobby_->TischAnfragen(host);
    if (chat_ != nullptr) chat_->StatusSetzen(QString());
    if (!a.Angenommen) {
        if (!a.Meldung.empty()) {
            Systemzeile(a.Meldung);
            QMessageBox::information(tischfenster_, QStringLiteral("Brix-Skat"), QString::fromStdString(a.Meldung));
        }
        return false;
    }
    if (chat_ != nullptr) chat_->StatusSetzen(QStringLiteral("Verbinde mit Tisch von ") + QString::fromStdString(host));
    const QString adresse = QString::fromStdString(a.Adresse) + QStringLiteral(":") + QString::number(a.Port);
    const bool amTisch = AmTisch ? AmTisch(false, funSkat_, adresse) : false;
    if (!amTisch) lobby_->LobbyZurueckInsFoyer();
    return amTisch;
}

void Internetfoyer::Abmelden() {
    if (lobby_ && lobby_->Angemeldet()) lobby_->LobbyAbmelden();
    if (liste_) liste_->hide();
    if (eigeneFrage_) netz_.NeuerMitspieler = lanFrage_;
    eigeneFrage_ = false;
}

}  // namespace brix
