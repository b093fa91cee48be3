// tisch: ein Platz an einem Tisch im Netz, ohne Fenster. Den Platz des
// Anwenders spielt der Computerspieler über die fensterlose Ansicht; nach
// jedem Spiel steht die gebuchte Zeile auf der Standardausgabe, in der
// Sitzfolge des Gastgebers, damit alle Programme am Tisch dieselben Zeilen schreiben.
#include "app/cli/Befehle.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <string>

#include "ai/Computerspieler.h"
#include "flow/OhneFenster.h"
#include "flow/Spielablauf.h"
#include "net/Tischverbindung.h"
#include "records/Spielliste.h"
#include "settings/Einstellungen.h"

#include <QSettings>

namespace brix::cli {

int TischSpielen(const TischAuftrag& auftrag) {
    int argc = 1;
    char name[] = "brix-skat-cli";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    auto tisch = std::make_unique<Tisch>();
    Tisch& t = *tisch;
    auto speicher = EinstellungsspeicherOeffnen();
    const Einstellungen e = EinstellungenLesen(*speicher);
    EinstellungenUebernehmen(e, t);
    t.Sitz1Computer = false;  // der Anwender, dessen Dialoge der Computerspieler beantwortet
    t.Automatik = false;
    t.Spielmodus = 4;
    // Kontra/Re und Bock gelten, wenn der Gastgeber sie wählt; ein Gast erfährt es mit "FUNSKAT".
    const bool funSkat = auftrag.Eroeffnen && auftrag.FunSkat;
    OnlineRegelnAnwenden(t, funSkat);

    Systemuhr uhr;
    // Pausen (Sprechblasen, Stiche zeigen) entfallen; auf die anderen Programme wird wirklich gewartet.
    Wartehilfe warten(uhr, t.Programmende, true);
    Zufall zufall = auftrag.SaatGesetzt ? Zufall(auftrag.Saat) : Zufall();
    AnsichtOhneFenster ansicht(t);
    Tischverbindung netz(t, warten, zufall, [](const std::string& zeile) {
        std::fprintf(stderr, "%s\n", zeile.c_str());
        std::fflush(stderr);
    });
    Ablaufkontext k{t, ansicht, zufall, warten, &netz, &netz};
    Spielablauf ablauf(k);
    netz.Ablauf = &ablauf;
    netz.FunSkatSetzen(funSkat);
    netz.ErsatzserverUebernahme = auftrag.Ersatzserver;
    netz.ZugfristMs = static_cast<std::int64_t>(e.Zugfrist) * 1000;
    // Der Countdown eines Mitspielers, der nicht spielt, steht im Protokoll.
    netz.Zugfrist = [](int, int sekunden, const std::string& text) {
        if (sekunden > 0 && (sekunden % 10 == 0 || sekunden <= 5)) {
            std::fprintf(stderr, "%s\n", text.c_str());
            std::fflush(stderr);
        }
    };
    // Eine andere Programmversion beim Gastgeber: die Verbindung ist getrennt, das Programm endet.
    std::string versionsfehler;
    netz.Versionsfehler = [&](const std::string& text) {
        versionsfehler = text;
        t.Programmende = true;
    };
    // Der Computer am Platz des Anwenders sagt auch Kontra und Re, und zwar über
    // die Knöpfe des Anwenders (also über die Leitung), einmal je Spiel.
    int kontraReGefragt = 0;
    int auflegenVersucht = 0;  // Spiel und Stich des letzten Versuchs: einmal je Stich
    ansicht.Zug = [&]() {
        const int a = t.Spiel.Alleinspieler;
        const bool ersterStich = t.Spiel.Stich == 1 && t.KontraReErlaubt && a >= 1 && a <= 3;
        if (ersterStich && kontraReGefragt != t.Partie.SpielNr) {
            Anwenderzug z;
            if (a != 1 && t.Spiel.Kontra == 0 && KontraSagen(t, 1)) z.Was = Anwenderzug::Kontra;
            if (a == 1 && t.Spiel.Kontra != 0 && !t.Spiel.Re && ReSagen(t, 1)) z.Was = Anwenderzug::Re;
            if (z.Was != Anwenderzug::Keiner) {
                kontraReGefragt = t.Partie.SpielNr;
                return z;
            }
        }
        // Wie ein Computer-Alleinspieler legt er auf, wenn ihm der Rest sicher gehört
        // (nach dem ersten Stich, als Ausspieler, in einem verdeckten Farb- oder Grandspiel;
        // Spielart, Stich und Hausregel prüft AuflegenPruefen).
        const int nr = t.Spiel.Stich;
        const int versuch = t.Partie.SpielNr * 100 + nr;
        if (a == 1 && auflegenVersucht != versuch && t.Phase == 4 && !t.Spielende && nr >= 2 &&
            t.Stiche[nr].Ausspieler == 1 && t.Stiche[nr].Naechste <= 1 && !t.Spiel.Ouvert && AuflegenPruefen(t)) {
            auflegenVersucht = versuch;
            Anwenderzug z;
            z.Was = Anwenderzug::Auflegen;
            return z;
        }
        return ansicht.ComputerZug();
    };

    TischAuftrag a = auftrag;
    if (a.Port <= 0) a.Port = e.ServerPort;
    if (a.Vorbereiten) {
        TischVorbereitung v{t, netz, warten, zufall, a};
        if (!a.Vorbereiten(v)) return 4;
    }
    const int port = a.Port;
    std::string fehler;
    if (auftrag.Eroeffnen) {
        if (!netz.Eroeffnen(static_cast<std::uint16_t>(port), fehler)) {
            std::fprintf(stderr, "%s\n", fehler.c_str());
            return 4;
        }
        std::printf("Tisch eröffnet: Port %d\n", port);
        std::fflush(stdout);
        if (!netz.AufGaesteWarten(auftrag.Gaeste)) return 4;
    } else {
        if (!netz.Mitspielen(QString::fromStdString(a.Adresse), static_cast<std::uint16_t>(port),
                             60000, fehler)) {
            std::fprintf(stderr, "%s\n", fehler.c_str());
            return 4;
        }
        std::printf("Am Tisch: Platz %d\n", netz.EigenerSitz());
        std::fflush(stdout);
    }

    ablauf.NachDemSpiel = [&](const Tisch& x) {
        std::printf("%s\n", GebuchteZeile(x, netz.SitzBeimEintritt()).c_str());
        std::fflush(stdout);
    };
    ansicht.Ergebnis = [&](const std::string&, const std::string&) {
        if (PartieZuEnde(t)) return Ergebniswahl::Beenden;
        if (a.PauseMs > 0) {
            // Die Uhr dieses Programms springt; die Pause zählt echte Zeit.
            bool um = false;
            QTimer::singleShot(a.PauseMs, [&um] { um = true; });
            warten.WartenBis([&um] { return um; });
        }
        return Ergebniswahl::NaechstesSpiel;
    };
    ablauf.Lauf();
    if (a.NachDerSerie) a.NachDerSerie();
    netz.AlleVerbindungenTrennen();
    if (!versionsfehler.empty()) {
        std::fprintf(stderr, "%s\n", versionsfehler.c_str());
        return 4;
    }
    if (ablauf.Abgebrochen) {
        std::fprintf(stderr, "Spiel abgebrochen: %s\n", ablauf.Abbruchgrund.c_str());
        return 3;
    }
    std::printf("Serie beendet\n");
    return 0;
}

}  // namespace brix::cli
