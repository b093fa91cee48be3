// replay-iss: ein Protokoll des Skatservers durch den Spielablauf spielen, jede
// Entscheidung aus dem Protokoll: Sitz 0 des Protokolls (Vorhand) ist der
// Anwender (Sitz 1, Geber 3), Sitz 1 und 2 sind entfernte Sitze 2 und 3.
#include <algorithm>
#include <memory>
#include <string>

#include "app/cli/Befehle.h"
#include "bidding/Reizen.h"
#include "core/Spielwert.h"
#include "flow/OhneFenster.h"
#include "flow/Spielablauf.h"
#include "core/Stichregeln.h"
#include "records/IssProtokoll.h"
#include "records/IssSchreiben.h"
#include "settings/Einstellungen.h"

namespace brix::cli {

namespace {

class Protokollsitze : public Fernsitze {
public:
    explicit Protokollsitze(const IssPartie& p) : p_(p) {}
    bool SkatAufnehmen(int) override { return p_.SkatAufgenommen; }
    std::array<int, 2> Gedrueckt(int) override {
        std::array<int, 2> g{};
        for (std::size_t i = 0; i < 2 && i < p_.Ansage.Gedrueckt.size(); ++i) g[i] = p_.Ansage.Gedrueckt[i];
        return g;
    }
    TaufeAntwort Ansage(int) override { return Taufe(); }
    TaufeAntwort Taufe() const {
        TaufeAntwort a;
        a.Spielart = p_.Ansage.Spielart;
        a.SchneiderAngesagt = p_.Ansage.SchneiderAngesagt;
        a.SchwarzAngesagt = p_.Ansage.SchwarzAngesagt;
        a.Ouvert = p_.Ansage.Ouvert;
        return a;
    }

private:
    const IssPartie& p_;
};

// Die Reizzüge als Antworttafel der Sitze (1 sagt/hält den Wert, 0 passt dort).
std::string ReiztabelleFuellen(Tisch& t, const IssPartie& p) {
    int aktuell = 0;
    bool zuletztGebot = false;
    for (const IssZug& z : p.Zuege) {
        if (z.Art != IssZugArt::Gebot && z.Art != IssZugArt::Halten && z.Art != IssZugArt::Passen) continue;
        const int s = z.Sitz + 1;
        if (s < 1 || s > 3) return "Reizzug ohne Sitz";
        if (z.Art == IssZugArt::Gebot) {
            if (!IstReizwert(z.Gebot)) return "Gebot " + std::to_string(z.Gebot) + " ist kein Reizwert";
            if (z.Gebot <= aktuell) return "Gebot " + std::to_string(z.Gebot) + " ist nicht höher";
            t.Reiztabelle[LeiterIndex(z.Gebot)][s] = 1;
            aktuell = z.Gebot;
            zuletztGebot = true;
        } else if (z.Art == IssZugArt::Halten) {
            if (aktuell == 0) return "Halten ohne Gebot";
            t.Reiztabelle[LeiterIndex(aktuell)][s] = 1;
            zuletztGebot = false;
        } else {
            // Wer nach einem Gebot passt, hört; sonst passt der Sager beim nächsten
            // Wert der Leiter (nach 240 also bei 264, nach 264 bei 264).
            int w = 18;
            if (aktuell > 0) w = zuletztGebot ? aktuell : Reizwerte()[std::min(LeiterIndex(aktuell) + 1, 63)];
            auto& eintrag = t.Reiztabelle[LeiterIndex(w)][s];
            if (eintrag == -1) eintrag = 0;
            zuletztGebot = false;
        }
    }
    return {};
}

std::string Ja(bool b) { return b ? "1" : "0"; }

// Wie das Spiel vor der letzten Karte endet, so wie der Server es wertet.
enum class Ende {
    Keins,
    GegnerGeben,   // beide Gegenspieler "RE", oder ein Gegenspieler überschritt die Zeit oder ging: der Rest dem Alleinspieler
    AlleinGibtAuf, // "RE" des Alleinspielers im ersten Stich oder im Nullspiel: verloren, ohne Schneider und Schwarz
    AlleinRest,    // "RE" des Alleinspielers später: der Rest den Gegenspielern, gewertet nach Augen
};

struct Spielende {
    Ende Art = Ende::Keins;
    int NachKarten = -1;  // Zahl der Karten vor dem Ende
    std::string Grund;    // nicht leer: nicht nachspielbar
    // In eigenen Protokollen ist "SC" des Alleinspielers das Auflegen nach ISkO:
    // die Zahl der Karten davor; -1 ohne.
    int AuflegenNach = -1;
};

Spielende EndeErmitteln(const IssPartie& p) {
    Spielende e;
    const int a = p.HatAnsage ? p.Alleinspieler : -1;
    const bool null = p.HatAnsage && IstNullart(p.Ansage.Spielart);
    int karten = 0;
    bool gegnerRE[3] = {false, false, false};
    auto zeitOderVerlassen = [&](int sitz, bool zeit) {
        const std::string was = zeit ? "überschritt die Zeit" : "verließ den Tisch";
        if (a < 0) {
            e.Grund = "kein Spiel: Sitz " + std::to_string(sitz) + " " + was + " vor der Ansage";
        } else if (sitz == a) {
            e.Grund = "der Alleinspieler " + was + "; das Ergebnis des Servers lässt sich nicht nachrechnen";
        } else if (e.Art == Ende::Keins) {
            e.Art = Ende::GegnerGeben;
            e.NachKarten = karten;
        }
    };
    for (const IssZug& z : p.Zuege) {
        if (!e.Grund.empty()) return e;
        if (z.Art == IssZugArt::Karte) {
            if (e.Art != Ende::Keins) {
                e.Grund = "Karte nach dem Ende des Spiels";
                return e;
            }
            ++karten;
            continue;
        }
        if (z.Art != IssZugArt::Sonderzug) continue;
        const std::string kopf = z.Text.substr(0, 2);
        if (kopf == "TI" || kopf == "LE") {
            zeitOderVerlassen(z.Betroffen, kopf == "TI");
        } else if (kopf == "RE" && e.Art == Ende::Keins && z.Sitz >= 0 && z.Sitz <= 2) {
            if (z.Sitz == a) {
                // In eigenen Protokollen ist "RE" zu Beginn des zweiten Stichs (der Alleinspieler
                // hält noch neun Karten) die Aufgabe nach ISkO 4.3.1, nicht "Rest abgeben".
                const bool aufgabe = karten < 3 || (karten == 3 && p.Ort == IssEigenerOrt);
                e.Art = null || aufgabe ? Ende::AlleinGibtAuf : Ende::AlleinRest;
                e.NachKarten = karten;
            } else {
                gegnerRE[z.Sitz] = true;
                int n = 0;
                for (int s = 0; s < 3; ++s) n += s != a && gegnerRE[s] ? 1 : 0;
                if (n == 2) {
                    e.Art = Ende::GegnerGeben;
                    e.NachKarten = karten;
                }
            }
        }
        // "SC": der Alleinspieler zeigt seine Karten; das Spiel geht weiter. Beim
        // Server ändert es die Wertung nicht; in eigenen Protokollen ist es das Auflegen.
        if (kopf == "SC" && z.Sitz == a && e.AuflegenNach < 0 && p.Ort == IssEigenerOrt) e.AuflegenNach = karten;
    }
    if (e.Grund.empty() && e.Art == Ende::Keins) {
        // Nur im Ergebnis vermerkt: an der letzten Karte.
        if (p.Ergebnis.Zeitueberschreitung >= 0) zeitOderVerlassen(p.Ergebnis.Zeitueberschreitung, true);
        else if (p.Ergebnis.Verlassen >= 0) zeitOderVerlassen(p.Ergebnis.Verlassen, false);
    }
    if (e.Grund.empty() && a < 0 && p.Ergebnis.Strafe) e.Grund = "kein Spiel gewertet (Strafe ohne Alleinspieler)";
    return e;
}

int KartenImSpiel(const Tisch& t) {
    int n = 0;
    for (int c = 1; c <= 32; ++c)
        n += t.Karten[c].Zustand == ZustandImStich || t.Karten[c].Zustand == ZustandAbgelegt ? 1 : 0;
    return n;
}

}  // namespace

std::string IssZeileNachspielen(const std::string& zeile, int zeilennummer) {
    std::string id = IssIdZitieren(zeile);
    if (id.empty()) id = "Zeile " + std::to_string(zeilennummer);
    auto gelesen = IssZeileLesen(zeile);
    if (std::holds_alternative<std::string>(gelesen)) return id + " skip: " + std::get<std::string>(gelesen);
    const IssPartie& p = std::get<IssPartie>(gelesen);
    const Spielende ende = EndeErmitteln(p);
    if (!ende.Grund.empty()) return id + " skip: " + ende.Grund;

    auto tisch = std::make_unique<Tisch>();
    Tisch& t = *tisch;
    EinstellungenUebernehmen(Einstellungen::Vorgaben(), t);
    t.Partie.ZufallGeber = false;
    t.Partie.ErsterGeber = 3;
    t.Partie.Runden = 1;
    t.IstComputer[1] = false;
    t.IstComputer[2] = false;
    t.IstComputer[3] = false;
    t.Spieler[1].Name = p.Spielernamen[0].empty() ? "P0" : p.Spielernamen[0];
    t.Spieler[2].Name = p.Spielernamen[1].empty() ? "P1" : p.Spielernamen[1];
    t.Spieler[3].Name = p.Spielernamen[2].empty() ? "P2" : p.Spielernamen[2];

    Testuhr uhr;
    Wartehilfe warten(uhr, t.Programmende, true);
    Zufall zufall(1);
    AnsichtOhneFenster ansicht(t);
    Protokollsitze fern(p);
    Ablaufkontext k{t, ansicht, zufall, warten, &fern};
    Spielablauf ablauf(k);
    ablauf.StrengePruefung = true;

    std::string fehler;
    ablauf.Geben = [&](Tisch& x) {
        std::array<std::array<int, 10>, 3> blaetter{};
        for (int s = 0; s < 3; ++s) blaetter[static_cast<std::size_t>(s)] = p.Blatt(s);
        KartenZuteilen(x, blaetter, p.Skat());
        fehler = ReiztabelleFuellen(x, p);
        // Die Karten in die Stiche: je drei Kartenzüge ein Stich.
        int n = 0;
        for (const IssZug& z : p.Zuege) {
            if (z.Art != IssZugArt::Karte) continue;
            const int stich = n / 3 + 1;
            if (stich > 10) {
                fehler = "mehr als 30 Karten";
                break;
            }
            if (z.Sitz < 0 || z.Sitz > 2) {
                fehler = "Karte ohne Sitz";
                break;
            }
            x.GespielteKarten[stich][z.Sitz + 1] = z.Karte;
            ++n;
        }
        if (!fehler.empty()) x.Programmende = true;
    };
    ansicht.Reizen = [&](const ReizDialogDaten& d) {
        ReizDialogAntwort a;
        if (d.NurPassen || d.Werte.empty()) return a;
        if (d.Rolle == ReizRolle::Allein) {
            if (t.Reiztabelle[1][1] == 1) {
                a.Passen = false;
                a.Wert = 18;
            }
            return a;
        }
        const int ab = d.Rolle == ReizRolle::Hoeren ? LeiterIndex(d.Wert) : LeiterIndex(d.Werte.front());
        for (int i = ab; i >= 1 && i <= 63; ++i) {
            const int e = t.Reiztabelle[i][1];
            if (e == -1) continue;
            if (e == 1) {
                a.Passen = false;
                a.Wert = Reizwerte()[i];
            }
            break;
        }
        return a;
    };
    ansicht.SkatFrage = [&](const std::string&) { return p.SkatAufgenommen; };
    ansicht.Druecken = [&](const DrueckDaten&) {
        DrueckAntwort a;
        a.Karten = fern.Gedrueckt(1);
        return a;
    };
    ansicht.Taufe = [&](const TaufeDaten&) { return fern.Taufe(); };
    // Das Ende vor der letzten Karte, sobald die Karten bis dorthin gespielt sind.
    bool beendet = false;
    auto endeMelden = [&]() {
        if (t.Phase != 4 || t.Spielende) return false;
        if (ende.AuflegenNach >= 0 && !t.Spiel.Aufgelegt && KartenImSpiel(t) == ende.AuflegenNach)
            ablauf.FernAufgelegt(t.Spiel.Alleinspieler);
        if (beendet || ende.Art == Ende::Keins) return false;
        if (KartenImSpiel(t) != ende.NachKarten) return false;
        beendet = true;
        if (ende.Art == Ende::GegnerGeben) ablauf.FernGeschenkt();
        else if (ende.Art == Ende::AlleinGibtAuf) ablauf.FernAufgabe();
        else ablauf.FernRestweg();
        return true;
    };
    ablauf.VorFernkarte = [&](int) { endeMelden(); };
    ansicht.Zug = [&]() {
        Anwenderzug z;
        if (endeMelden()) return z;
        const int c = t.GespielteKarten[t.Spiel.Stich][1];
        if (c == 0) return z;
        z.Was = Anwenderzug::Karte;
        for (int pl = 1; pl <= 10; ++pl)
            if (t.Spieler[1].Blatt[pl] == c) z.Platz = pl;
        return z;
    };
    ansicht.Ergebnis = [](const std::string&, const std::string&) { return Ergebniswahl::Beenden; };
    ansicht.Mitschreiben = true;

    ablauf.Lauf();
    if (!fehler.empty()) return id + " skip: " + fehler;
    if (ablauf.Abgebrochen) return id + " skip: " + ablauf.Abbruchgrund;
    if (!t.Spielende) return id + " skip: das Protokoll endet vor dem Spielende";
    for (const std::string& m : ansicht.Meldungen)
        if (m.rfind("Der Wert dieses", 0) == 0) return id + " skip: die Ansage erreicht den Reizwert nicht";

    const int a = t.Spiel.Alleinspieler;
    if (a < 1 || a > 3) return id + " eingepasst v:0";
    const SpielDaten& sp = t.Spiel;
    const IssStufen stufen = IssErreichteStufen(t);
    std::string ansagen;
    if (sp.SchneiderAngesagt) ansagen += "S";
    if (sp.SchwarzAngesagt) ansagen += "Z";
    if (ansagen.empty()) ansagen = "-";
    std::string abweichung;
    const IssErgebnis& r = p.Ergebnis;
    if (!r.Eingepasst && r.Alleinspieler >= 0) {
        if (r.Alleinspieler != a - 1 || r.Gewonnen != sp.Gewonnen || r.Wert != sp.GebuchterSpielwert ||
            r.Augen != t.Spieler[a].Augen || r.Stiche != t.Spieler[a].Stiche || r.Schneider != stufen.Schneider ||
            r.Schwarz != stufen.Schwarz)
            abweichung = " abweichend: Protokoll d:" + std::to_string(r.Alleinspieler) + " " +
                         (r.Gewonnen ? "win" : "loss") + " p:" + std::to_string(r.Augen) +
                         " t:" + std::to_string(r.Stiche) + " s:" + Ja(r.Schneider) + " z:" + Ja(r.Schwarz) +
                         " v:" + std::to_string(r.Wert);
    }
    return id + " d:" + std::to_string(a - 1) + " " + t.Namen.Spielname[sp.Spielart] +
           " hand:" + Ja(sp.Hand) + " ouvert:" + Ja(sp.Ouvert) + " angesagt:" + ansagen + " " +
           (sp.Gewonnen ? "win" : "loss") + " " + (sp.Ueberreizt ? "overbid" : "bidok") +
           " p:" + std::to_string(t.Spieler[a].Augen) + " t:" + std::to_string(t.Spieler[a].Stiche) +
           " s:" + Ja(stufen.Schneider) + " z:" + Ja(stufen.Schwarz) + " v:" + std::to_string(sp.GebuchterSpielwert) + abweichung;
}

}  // namespace brix::cli
