// lobby: ein Platz im Internet, ohne Fenster. Meldet sich auf dem IRC-Server
// an, eröffnet einen Tisch oder fragt einen Gastgeber um einen Platz und
// spielt dann über die Tischverbindung wie "tisch". Jede Änderung der
// Spieler- und Tischliste steht als Zeile "Liste: ..." auf der Ausgabe
// (Foyer und Gäste nach Namen geordnet, der Gastgeber zuerst).
#include "app/cli/Befehle.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/Tisch.h"
#include "net/Lobby.h"
#include "net/Tischverbindung.h"
#include "settings/Einstellungen.h"

#include <QSettings>

namespace brix::cli {

namespace {

void Ausgabe(const std::string& z) {
    std::printf("%s\n", z.c_str());
    std::fflush(stdout);
}

void Fehlerausgabe(const std::string& z) {
    std::fprintf(stderr, "%s\n", z.c_str());
    std::fflush(stderr);
}

// Nach einer Trennung durch den Server meldet sich der Platz wieder an, wie
// das Fenster auf "Ja": sofort, danach alle 10 Sekunden, höchstens sechsmal.
// Die Lobby kehrt dabei an den Tisch zurück; ein Gastgeber meldet seinen Tisch
// in Tischliste und Foyer wieder an (Lobby::Wiederanmelden).
constexpr int Wiederanmeldeversuche = 6;
constexpr int WiederanmeldeAbstand = 10000;

void WiederAnmelden(Lobby* lobby, std::shared_ptr<int> versuche) {
    if (lobby->Angemeldet()) return;
    ++*versuche;
    std::string fehler;
    if (lobby->Wiederanmelden(fehler)) {
        *versuche = 0;
        Ausgabe("Wieder angemeldet: " + lobby->Nick());
        return;
    }
    Fehlerausgabe(fehler);
    if (*versuche >= Wiederanmeldeversuche) {
        *versuche = 0;
        Fehlerausgabe("Die Verbindung zum IRC konnte nicht wiederhergestellt werden!");
        return;
    }
    QTimer::singleShot(WiederanmeldeAbstand, lobby, [lobby, versuche] { WiederAnmelden(lobby, versuche); });
}

}  // namespace

int LobbySpielen(const LobbyAuftrag& auftrag) {
    TischAuftrag t;
    t.Eroeffnen = auftrag.Eroeffnen;
    t.Port = auftrag.TischPort;
    t.Gaeste = auftrag.Gaeste;
    t.PauseMs = auftrag.PauseMs;
    t.Saat = auftrag.Saat;
    t.SaatGesetzt = auftrag.SaatGesetzt;
    Lobby* lobby = nullptr;
    Wartehilfe* warten = nullptr;
    t.Vorbereiten = [&auftrag, &lobby, &warten](TischVorbereitung& v) {
        warten = &v.Warten;
        auto speicher = EinstellungsspeicherOeffnen();
        const Einstellungen e = EinstellungenLesen(*speicher);
        Lobbyeinstellungen le = LobbyeinstellungenAus(e);
        le.Server = auftrag.Server;
        if (auftrag.Port > 0) le.Port = auftrag.Port;
        // Die Lobby lebt, solange das Programm läuft; sie endet mit ihm.
        lobby = new Lobby(v.Warten, v.Zufallsquelle, le, [](const std::string& z) {
            std::fprintf(stderr, "%s\n", z.c_str());
            std::fflush(stderr);
        });
        lobby->setParent(QCoreApplication::instance());
        lobby->Systemzeile = [](const std::string& z) { Fehlerausgabe(z); };
        auto letzte = std::make_shared<std::string>();
        lobby->Liste.Geaendert = [l = lobby, letzte] {
            const std::string s = l->Liste.AlsZeile();
            if (s == *letzte) return;
            *letzte = s;
            Ausgabe("Liste: " + s);
        };
        auto versuche = std::make_shared<int>(0);
        lobby->Getrennt = [l = lobby, versuche](const std::string& m) {
            Fehlerausgabe(m);
            // Nicht mitten in der Meldung des Sockets: erst, wenn sie vorbei ist.
            if (l->VonGegenstelleGetrennt() && *versuche == 0)
                QTimer::singleShot(0, l, [l, versuche] { WiederAnmelden(l, versuche); });
        };
        std::string fehler;
        if (!lobby->IrcAnmelden(auftrag.Nick, fehler)) {
            std::fprintf(stderr, "%s\n", fehler.c_str());
            return false;
        }
        v.T.Spieler[1].Name = lobby->Nick();
        Ausgabe("Angemeldet: " + lobby->Nick());
        if (auftrag.Eroeffnen) {
            // Erst wenn so viele Mitspieler im Foyer sind, wie Gäste erwartet werden.
            if (!v.Warten.WartenBis([&] {
                    return !lobby->Angemeldet() ||
                           static_cast<int>(lobby->Liste.Foyer().size()) >= 1 + auftrag.Gaeste;
                }) ||
                !lobby->Angemeldet())
                return false;
            lobby->Datenport = v.Auftrag.Port;
            Tischverbindung* netz = &v.Netz;
            lobby->AngemeldeteGaeste = [netz] { return netz->AngemeldeteGaeste(); };
            std::string meldung;
            if (!lobby->LobbyTischEroeffnen(meldung)) {
                std::fprintf(stderr, "%s\n", meldung.c_str());
                return false;
            }
            Ausgabe("Tisch in der Lobby eröffnet");
            return true;
        }
        // Gast: warten, bis der Tisch des Gastgebers in der Liste steht, dann fragen.
        if (!v.Warten.WartenBis([&] {
                return !lobby->Angemeldet() || lobby->Liste.TischVorhanden(auftrag.Gastgeber);
            }) ||
            !lobby->Angemeldet())
            return false;
        const Mitspielantwort a = lobby->TischAnfragen(auftrag.Gastgeber);
        if (!a.Angenommen) {
            std::fprintf(stderr, "%s\n", a.Meldung.c_str());
            return false;
        }
        Ausgabe("Angenommen von " + auftrag.Gastgeber);
        v.Auftrag.Adresse = a.Adresse;
        v.Auftrag.Port = a.Port;
        return true;
    };
    // Nach der Serie: warten, bis die Liste den ganzen Tisch zeigt, zurück ins
    // Foyer, warten, bis alle vom Tisch dort angekommen sind, abmelden. Jedes
    // Warten hat eine Obergrenze, damit ein fehlender Mitspieler nichts festhält.
    t.NachDerSerie = [&] {
        if (lobby == nullptr || warten == nullptr || !lobby->Angemeldet()) return;
        bool vorbei = false;
        QTimer frist;
        frist.setSingleShot(true);
        QObject::connect(&frist, &QTimer::timeout, [&] { vorbei = true; });
        const std::string host = lobby->Liste.Tischname;
        const std::size_t tischgroesse = static_cast<std::size_t>(1 + (auftrag.Eroeffnen ? auftrag.Gaeste : 2));
        frist.start(60000);
        warten->WartenBis([&] {
            return vorbei || !lobby->Angemeldet() || lobby->Liste.AmTisch(host).size() >= tischgroesse;
        });
        const std::vector<std::string> amTisch = lobby->Liste.AmTisch(host);
        lobby->LobbyZurueckInsFoyer();
        Ausgabe("Zurück im Foyer");
        warten->WartenBis([&] {
            if (vorbei || !lobby->Angemeldet()) return true;
            for (const auto& n : amTisch)
                if (!lobby->Liste.ImFoyer(n)) return false;
            return true;
        });
        lobby->LobbyAbmelden();
    };
    return TischSpielen(t);
}

}  // namespace brix::cli
