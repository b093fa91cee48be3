// selfplay: eine Serie nur mit Computerspielern, ohne Fenster und ohne Warten.
#include "app/cli/Befehle.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "flow/OhneFenster.h"
#include "flow/Spielablauf.h"
#include "records/IssSchreiben.h"
#include "records/Spielliste.h"
#include "settings/Einstellungen.h"

namespace brix::cli {

namespace {

// Names for the per-type tables, indexed by Spielart 1 to 10. Slot 0 stays empty; it collects any
// Spielart outside that range, which is counted there but never printed.
const char* const kArtname[11] = {"",      "Karo",     "Herz",       "Pik",
                                  "Kreuz", "Null",     "NullHand",   "NullOuvert",
                                  "NullOuvertHand", "Grand", "GrandOuvert"};

// Totals for one seat. The array below is indexed by seat number 1 to 3, so slot 0 is never
// filled.
struct Sitzzahlen {
    long Punkte = 0;
    long Gewonnen = 0;
    long Verloren = 0;
    long Gegner = 0;  // verlorene Spiele des Alleinspielers, während dieser Sitz Gegner war
    long GewonnenJe[11]{};
    long VerlorenJe[11]{};
    // Points, plus 50 per won game, minus 50 per lost game, plus 40 for each lost declarer game
    // this seat defended. Example: Punkte 120, 3 won, 1 lost, Gegner 2 gives 120 + 100 + 80 = 300.
    long Leistung() const { return Punkte + (Gewonnen - Verloren) * 50 + Gegner * 40; }
};

}  // namespace

SelbstspielErgebnis Selbstspiel(const SelbstspielAuftrag& auftrag) {
    SelbstspielErgebnis e;
    auto tisch = std::make_unique<Tisch>();
    Tisch& t = *tisch;
    EinstellungenUebernehmen(Einstellungen::Vorgaben(), t);
    if (auftrag.Runden > 0) t.Partie.Runden = auftrag.Runden;
    for (int s = 1; s <= 3; ++s) t.IstComputer[s] = true;
    t.Sitz1Computer = true;  // auch Sitz 1 entscheidet wie ein Computersitz
    t.Rolle = 0;

    Testuhr uhr;
    Wartehilfe warten(uhr, t.Programmende, true);
    Zufall zufall(auftrag.Saat);
    AnsichtOhneFenster ansicht(t);
    Ablaufkontext k{t, ansicht, zufall, warten, nullptr};
    Spielablauf ablauf(k);

    // Indexed by Alleinspieler 1 to 3; slot 0 stays zero.
    Sitzzahlen zahlen[4];
    long eingepasst = 0;
    long spiele = 0;
    // Runs once per finished game, before the Ergebnis callback below, so spiele already includes
    // the current game when the stop condition is checked. The running count also serves as the
    // ISS line identifier.
    ablauf.NachDemSpiel = [&](const Tisch& x) {
        ++spiele;
        if (auftrag.Protokoll)
            auftrag.Protokoll(IssZeileSchreiben(x, IssKopf{std::to_string(spiele), {}, ablauf.KartenBeiAuflegen()}));
        const int a = x.Spiel.Alleinspieler;
        // A game without a declarer on seat 1 to 3 counts only as passed in; it adds nothing to
        // any seat.
        if (a < 1 || a > 3) {
            ++eingepasst;
            return;
        }
        const int v = x.Spiel.GebuchterSpielwert;
        const int art = x.Spiel.Spielart >= 1 && x.Spiel.Spielart <= 10 ? x.Spiel.Spielart : 0;
        zahlen[a].Punkte += v;
        // An overbid game counts as a loss even when Gewonnen is set. Both other seats then each
        // earn one Gegner credit for Leistung.
        if (x.Spiel.Gewonnen && !x.Spiel.Ueberreizt) {
            ++zahlen[a].Gewonnen;
            ++zahlen[a].GewonnenJe[art];
        } else {
            ++zahlen[a].Verloren;
            ++zahlen[a].VerlorenJe[art];
            for (int s = 1; s <= 3; ++s)
                if (s != a) ++zahlen[s].Gegner;
        }
    };
    // Asked after each game whether to continue. It returns Beenden once the requested number of
    // games is reached, which ends Lauf.
    ansicht.Ergebnis = [&](const std::string&, const std::string&) {
        if (auftrag.Spielprotokoll) auftrag.Spielprotokoll(spiele, t.Protokoll);
        return spiele >= auftrag.Spiele ? Ergebniswahl::Beenden : Ergebniswahl::NaechstesSpiel;
    };

    const auto start = std::chrono::steady_clock::now();
    // Lauf plays at least one game before Ergebnis is asked, so with zero games requested it is
    // not started at all.
    if (auftrag.Spiele > 0) ablauf.Lauf();
    const double sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    e.Spiele = spiele;
    e.Eingepasst = eingepasst;
    // Guards against dividing by zero when no measurable time has passed, for example when no game
    // was played.
    e.SpieleJeSekunde = sekunden > 0 ? static_cast<double>(spiele) / sekunden : 0.0;
    std::string& o = e.Ausgabe;
    char puffer[256];
    // The JSON is assembled by hand from fixed keys and numbers, so no escaping is needed. by_type
    // holds a pair of won and lost declarer games for each game type.
    if (auftrag.Json) {
        o += "{\"games\":" + std::to_string(spiele) + ",\"seed\":" + std::to_string(auftrag.Saat) +
             ",\"rounds\":" + std::to_string(t.Partie.Runden) + ",\"passed\":" + std::to_string(eingepasst) +
             ",\"seats\":[";
        for (int s = 1; s <= 3; ++s) {
            const Sitzzahlen& z = zahlen[s];
            o += std::string(s > 1 ? "," : "") + "{\"seat\":" + std::to_string(s) +
                 ",\"points\":" + std::to_string(z.Punkte) + ",\"leistung\":" + std::to_string(z.Leistung()) +
                 ",\"won\":" + std::to_string(z.Gewonnen) + ",\"lost\":" + std::to_string(z.Verloren) +
                 ",\"by_type\":{";
            for (int art = 1; art <= 10; ++art) {
                o += std::string(art > 1 ? "," : "") + "\"" + kArtname[art] + "\":[" +
                     std::to_string(z.GewonnenJe[art]) + "," + std::to_string(z.VerlorenJe[art]) + "]";
            }
            o += "}}";
        }
        // Closes the seats array and the outer object.
        std::snprintf(puffer, sizeof puffer, "],\"games_per_second\":%.1f}\n", e.SpieleJeSekunde);
        o += puffer;
        return e;
    }
    o += "Brix-Skat Selbstspiel: " + std::to_string(spiele) + " Spiele, Saat " +
         std::to_string(auftrag.Saat) + ", Runden je Serie " + std::to_string(t.Partie.Runden) + "\n";
    o += "Sitz  Punkte  Leistung  gewonnen  verloren\n";
    for (int s = 1; s <= 3; ++s) {
        const Sitzzahlen& z = zahlen[s];
        std::snprintf(puffer, sizeof puffer, "%4d %7ld %9ld %9ld %9ld\n", s, z.Punkte, z.Leistung(),
                      z.Gewonnen, z.Verloren);
        o += puffer;
    }
    o += "Als Alleinspieler gewonnen/verloren je Spielart:\n";
    o += "Spielart       ";
    for (int s = 1; s <= 3; ++s) o += "     Sitz " + std::to_string(s);
    o += "\n";
    for (int art = 1; art <= 10; ++art) {
        std::snprintf(puffer, sizeof puffer, "%-15s", kArtname[art]);
        o += puffer;
        for (int s = 1; s <= 3; ++s) {
            std::snprintf(puffer, sizeof puffer, " %5ld/%-5ld", zahlen[s].GewonnenJe[art],
                          zahlen[s].VerlorenJe[art]);
            o += puffer;
        }
        o += "\n";
    }
    o += "Eingepasst: " + std::to_string(eingepasst) + "\n";
    std::snprintf(puffer, sizeof puffer, "Spiele je Sekunde: %.1f\n", e.SpieleJeSekunde);
    o += puffer;
    return e;
}

}  // namespace brix::cli
