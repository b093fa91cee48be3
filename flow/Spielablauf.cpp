#include "flow/Spielablauf.h"

#include <string>

#include "ai/Computerspieler.h"
#include "bidding/Ratschlaege.h"
#include "bidding/Reizen.h"
#include "bidding/Spielansage.h"
#include "core/Kartennamen.h"
#include "core/Spielwert.h"
#include "core/Stichregeln.h"
#include "records/IssSchreiben.h"
#include "records/Protokoll.h"
#include "records/Statistik.h"
#include "records/Spielliste.h"
#include "settings/Einstellungen.h"
#include "sound/Phrasen.h"

namespace brix {

namespace {

bool Entfernt(const Tisch& t, int s) { return s != 1 && !t.IstComputer[s]; }

int SkatAugen(const Tisch& t) {
    int a = 0;
    for (int i = 1; i <= 2; ++i)
        if (t.Skat[i] >= 1 && t.Skat[i] <= 32) a += t.Karten[t.Skat[i]].Augen;
    return a;
}

// Der Platz einer Karte im Blatt des Sitzes (0, wenn sie nicht dort ist).
int PlatzVon(const Tisch& t, int sitz, int karte) {
    for (int p = 1; p <= 10; ++p)
        if (t.Spieler[sitz].Blatt[p] == karte) return p;
    return 0;
}

std::string ZeichenKuerzen(const std::string& text, int n) {
    std::size_t i = 0;
    int zeichen = 0;
    while (i < text.size() && zeichen < n) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t l = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : 4;
        i += l;
        ++zeichen;
    }
    return text.substr(0, i > text.size() ? text.size() : i);
}

// So oft wird ein Dialog mit ungültiger Antwort erneut gezeigt; danach kann nur
// ein Skript ohne Ausweg antworten, und das Spiel wird abgebrochen.
constexpr int kHoechstVersuche = 1000;

const char* const kTippAufgabeAllein =
    "ISkO §4.3.1: ... Der Alleinspieler darf sein angesagtes\r\nSpiel aufgeben, solange er noch "
    "mindestens neun\r\nHandkarten führt.";
const char* const kTippAuflegen =
    "ISkO §4.3.4:\r\nDurch das Auflegen seiner Karten ....\r\nzeigt der Alleinspieler an, dass er "
    "alle\r\nweiteren Stiche macht. Trifft das nicht zu,\r\nso gehören alle Reststiche\r\nden "
    "Gegenspielern.";
const char* const kTippRest =
    "ISkO §4.3.6:\r\nOffenes Hinwerfen der Karten\r\nbeendet das Spiel für die\r\nbetreffende "
    "Partei mit den\r\nvon ihr bis dahin eingebrachten\r\nAugen";
const char* const kTippAufgabeGegner =
    "Das Spiel endet für Deine Partei - gem. ISkO 4.3.6\r\nmit den bisher eingebrachten Augen.";

}  // namespace

void EinstellungenUebernehmen(const Einstellungen& e, Tisch& t) {
    EinstellungenAufTisch(e, t);
    t.KeineSpielabkuerzungen = e.NichtAufgeben;
    t.Anfaengermodus = e.Anfaengermodus;
    t.KurzeDialoge = e.SimpleTexte;
    t.Sprachausgabe = e.Sprachausgabe;
    t.Geraeusche = e.Geraeusche;
    t.SpracheSpieler1 = e.SpracheSpieler1;
    t.Mausklick = e.Mausklick;
    t.Spieltempo = e.Spieltempo;
    t.LangsamSpielen = e.LangsamSpielen;
    t.Kartensatz = e.Kartensatz;
    t.Partie.ZufallGeber = e.ZufallVorhand;
    t.Partie.ErsterGeber = e.ErsterGeber >= 1 && e.ErsterGeber <= 3 ? e.ErsterGeber : 1;
    for (int s = 1; s <= 3; ++s) t.Spieler[s].Mutig = e.Mutig[s];
}

Spielablauf::Spielablauf(Ablaufkontext& k) : k_(k), t_(k.T), a_(k.A) {}

bool Spielablauf::Abkuerzungen() const { return !t_.KeineSpielabkuerzungen; }

void Spielablauf::Titel() {
    std::string s = "Brix-Skat - " + std::to_string(t_.Partie.SpielNr) + ". Spiel";
    if (t_.Phase >= 4) s += ", " + std::to_string(t_.Spiel.Stich) + ". Stich";
    a_.Fenstertitel(s);
}

// --- Serie und Spiel -----------------------------------------------------------

void Spielablauf::Lauf() {
    NeuePartieBeginnen();
    while (!t_.Programmende) {
        SpielZuEndeAbwarten();
        if (t_.Programmende) break;
        switch (wahl_) {
            case Ergebniswahl::Beenden:
                t_.Partie.Zustand = 3;
                return;
            case Ergebniswahl::NeuePartie:
                t_.Spiel.Wiederholung = false;
                NeuePartieBeginnen();
                break;
            case Ergebniswahl::Wiederholen:
                t_.Spiel.Wiederholung = true;
                NeuesSpielBeginnen();
                break;
            case Ergebniswahl::NaechstesSpiel:
                t_.Partie.Zustand = 2;
                t_.Spiel.Wiederholung = false;
                if (k_.Netz != nullptr && t_.Rolle == 1) k_.Netz->Senden("SERVERSPIELTWEITER", "1");
                if (PartieZuEnde(t_))
                    NeuePartieBeginnen();
                else
                    NeuesSpielBeginnen();
                break;
        }
    }
}

void Spielablauf::Abbrechen(const std::string& grund) {
    Abbruchgrund = grund;
    Abgebrochen = true;
    t_.KarteLaeuft = false;
    t_.Spielende = true;
    wahl_ = Ergebniswahl::Beenden;
}

void Spielablauf::SpielZuEndeAbwarten() {
    int abgelehnt = 0;
    while (!t_.Spielende && !t_.Programmende) {
        // Eine Aufgabe über die Tischverbindung, während eine Karte lief.
        if ((t_.Spiel.SpielAufgegeben || t_.Spiel.RestAbgegeben) && !t_.KarteLaeuft && t_.Phase == 4) {
            SpielBeenden();
            break;
        }
        if (t_.Phase == 4 && t_.AmSpiel == 1 && !ComputerFuer1() && !t_.KarteLaeuft) {
            const int vorher = t_.Stiche[t_.Spiel.Stich].Naechste + 10 * t_.Spiel.Stich;
            const Anwenderzug z = a_.AnwenderAmZug();
            if (z.Was == Anwenderzug::Kontra || z.Was == Anwenderzug::Re) {
                const int kontra = t_.Spiel.Kontra;
                const bool re = t_.Spiel.Re;
                if (z.Was == Anwenderzug::Kontra) KontraKlick();
                else ReKlick();
                // Ein Skript, das immer wieder abgelehnt wird, hält das Spiel nicht ewig auf.
                if (!t_.Spielende && kontra == t_.Spiel.Kontra && re == t_.Spiel.Re && ++abgelehnt >= 3) {
                    Abbrechen("der Zug des Anwenders wurde abgelehnt");
                    return;
                }
                continue;
            }
            if (z.Was != Anwenderzug::Keiner) {
                if (z.Was == Anwenderzug::Karte) KarteKlick(z.Platz);
                else if (z.Was == Anwenderzug::Aufgeben) AufgebenKlick();
                else if (z.Was == Anwenderzug::Auflegen) AufdeckenKlick();
                else RestKlick();
                const int nachher = t_.Stiche[t_.Spiel.Stich].Naechste + 10 * t_.Spiel.Stich;
                // Ein Skript, das immer wieder abgelehnt wird, hält das Spiel nicht ewig auf.
                if (!t_.Spielende && vorher == nachher && z.Was == Anwenderzug::Karte && ++abgelehnt >= 3) {
                    Abbrechen("der Zug des Anwenders wurde abgelehnt");
                    return;
                }
                if (vorher != nachher) abgelehnt = 0;
                continue;
            }
        }
        const int stich = t_.Spiel.Stich;
        const int amSpiel = t_.AmSpiel;
        const int naechste = t_.Stiche[stich].Naechste;
        if (!k_.W.WartenBis([&] {
                return t_.Spielende || t_.Spiel.Stich != stich || t_.AmSpiel != amSpiel ||
                       t_.Stiche[stich].Naechste != naechste || ComputerFuer1() ||
                       t_.Spiel.SpielAufgegeben || t_.Spiel.RestAbgegeben;
            })) {
            // Ohne Ereignisschleife kann niemand mehr klicken: Programmende.
            if (!t_.Programmende && !t_.Spielende) t_.Programmende = true;
        }
        if (ComputerFuer1() && t_.AmSpiel == 1 && !t_.Spielende && !t_.KarteLaeuft) SpieleKarte(1);
    }
}

void Spielablauf::NeuePartieBeginnen() {
    if (!t_.Sitzungsaufbau) t_.StartfensterZeigen = true;
    SerieZuruecksetzen(t_);
    serienprotokolle_.clear();
    NeuesSpielBeginnen();
}

void Spielablauf::SpielInitialisieren() {
    for (int s = 1; s <= 3; ++s) {
        SpielerDaten& sp = t_.Spieler[s];
        sp.GepasstBei = 0;
        sp.HatGereizt = false;
        sp.ReizteBis = 0;
        sp.HieltBis = 0;
        sp.ImReizen = false;
        sp.ReizLabel.clear();
        sp.Reizempfehlung.clear();
        sp.Augen = 0;
        sp.Stiche = 0;
        sp.AugenBeiAuflegen = 0;
        sp.SticheBeiAuflegen = 0;
        sp.Position = 0;
        sp.Fehlfarbe.fuellen(false);
        sp.Gestochen.fuellen(false);
        sp.Abgeworfen.fuellen(0);
        sp.NullAbwurf.fuellen(0);
    }
    for (int i = 1; i <= 10; ++i) t_.Stiche[i] = Stich{};
    t_.Stiche[1].Naechste = 1;
    // Die Zähler der gespielten Karten je Farbe gelten nur für ein Spiel.
    for (int f = 1; f <= 5; ++f) {
        t_.FarbInfo[f].Gespielt = 0;
        t_.FarbInfo[f].Angespielt = 0;
        t_.FarbInfo[f].Gestochen = false;
    }
    for (int c = 1; c <= 32; ++c) t_.Karten[c].Gewaehlt = false;
    const bool wiederholung = t_.Spiel.Wiederholung;
    const int geber = t_.Spiel.Geber;
    const bool wertung = t_.Spiel.Wertung;
    t_.Spiel = SpielDaten{};
    t_.Spiel.Wiederholung = wiederholung;
    t_.Spiel.Geber = geber;
    t_.Spiel.Wertung = wertung;
    t_.Spiel.Stich = 1;
    t_.Phase = 0;
    t_.Reizung = ReizZustand{};
    for (int i = 1; i <= 63; ++i) t_.Reiztabelle[i].fuellen(-1);
    for (int i = 1; i <= 10; ++i) t_.GespielteKarten[i].fuellen(0);
    t_.Spielende = false;
    t_.KarteLaeuft = false;
    t_.SkatAufgenommen = false;
    t_.LetzteSpielwahl = Grand;
    t_.SymbolGewaehlt = 0;
    t_.TippModus = false;
    t_.Protokoll.clear();
    kartenBeiAuflegen_ = -1;
    endegrund_.clear();
    aufgebenAngeboten_ = auflegenAngeboten_ = restAngeboten_ = false;
    aufgabeNachStich1_ = false;
    kontraAngeboten_ = reAngeboten_ = false;
    t_.Partie.SpielNr += 1;
    if (k_.Netz != nullptr && t_.Rolle == 1) {
        k_.Netz->Senden("PARTIENR", std::to_string(t_.Partie.SpielNr));
        k_.Netz->Senden("PUNKTE", std::to_string(t_.Spieler[1].Punkte) + "," +
                                   std::to_string(t_.Spieler[2].Punkte) + "," +
                                   std::to_string(t_.Spieler[3].Punkte));
    }
}

int Spielablauf::GeberBestimmen() {
    int g;
    if (t_.Partie.SpielNr <= 1) {
        if (t_.Partie.ZufallGeber)
            g = k_.Z.Zahl(1, 3);
        else
            g = t_.Partie.ErsterGeber >= 1 && t_.Partie.ErsterGeber <= 3 ? t_.Partie.ErsterGeber : 1;
        int s = g;
        for (int i = 1; i <= 3; ++i) {
            t_.Spieler[s].Geberfolge = i;
            s = NaechsterSitz(s);
        }
    } else {
        g = NaechsterSitz(t_.Spiel.Geber >= 1 && t_.Spiel.Geber <= 3 ? t_.Spiel.Geber : 3);
    }
    t_.Spiel.Geber = g;
    return g;
}

int Spielablauf::VorhandBestimmen() {
    const int g = t_.Spiel.Geber >= 1 && t_.Spiel.Geber <= 3 ? t_.Spiel.Geber : 3;
    const int v = NaechsterSitz(g);
    t_.Spiel.Stich = 1;
    t_.Stiche[1].Ausspieler = v;
    PositionenSetzen(t_);
    return v;
}

void Spielablauf::Austeilen() {
    Zufall& z = k_.Z;
    for (int c = 1; c <= 32; ++c) {
        Karte& k = t_.Karten[c];
        k.Besitzer = 0;
        k.Gewaehlt = false;
        k.Zustand = ZustandHand;
        k.ReserviertA = 1;
        k.Tipp = false;
    }
    int anzahl[4] = {0, 0, 0, 0};
    int anSitze = 0;
    bool skatBelegt = false;
    // Buben zuerst (mit Wahrscheinlichkeit 3/4).
    if (z.Zahl(1, 4) >= 2) {
        for (int n = 0; n < 4; ++n) {
            int c;
            do {
                c = z.Zahl(1, 32);
            } while (c < KaroBube || t_.Karten[c].Besitzer != 0);
            if (z.Zahl(0, 999) >= 950 && !skatBelegt) {
                t_.Karten[c].Besitzer = ImSkat;
                skatBelegt = true;
            } else {
                const int s = z.Zahl(1, 3);
                t_.Karten[c].Besitzer = s;
                ++anzahl[s];
                ++anSitze;
            }
        }
    }
    // Dann die Asse (mit Wahrscheinlichkeit 1/2).
    if (z.Zahl(1, 4) <= 2) {
        static const int asse[4] = {7, 14, 21, 28};
        for (int n = 0; n < 4; ++n) {
            int c;
            do {
                c = asse[z.Zahl(0, 3)];
            } while (t_.Karten[c].Besitzer != 0);
            const int s = z.Zahl(1, 3);
            t_.Karten[c].Besitzer = s;
            ++anzahl[s];
            ++anSitze;
        }
    }
    // Die übrigen Karten.
    for (int n = anSitze; n < 30; ++n) {
        int s;
        do {
            s = z.Zahl(1, 3);
        } while (anzahl[s] >= 10);
        int c;
        do {
            c = z.Zahl(1, 32);
        } while (t_.Karten[c].Besitzer != 0);
        t_.Karten[c].Besitzer = s;
        ++anzahl[s];
    }
    // Der Rest in den Skat.
    int imSkat = skatBelegt ? 1 : 0;
    for (int c = 1; c <= 32 && imSkat < 2; ++c) {
        if (t_.Karten[c].Besitzer == 0) {
            t_.Karten[c].Besitzer = ImSkat;
            ++imSkat;
        }
    }
}

void Spielablauf::NeuesSpielBeginnen() {
    const bool skatAendern = t_.SkatAendern;
    t_.Phase = 0;
    t_.Spielende = false;
    if (!skatAendern) {
        a_.TischLeeren();
        a_.LabPassenAnzeigen(true);
    }
    // Der Tisch im Internet ist verlassen oder geschlossen: zurück ins Foyer;
    // am nächsten Tisch beginnt eine neue Serie.
    if (t_.Rolle == 0 && t_.Sitzungsaufbau) {
        t_.Sitzungsaufbau = false;
        // Ohne Lobby (getrennt) sagt TischAbwarten es und führt zum Startfenster.
        if (Lobby != nullptr && Lobby->ImInternet() && !t_.StartfensterZeigen) {
            t_.Spielmodus = 3;
            SerieZuruecksetzen(t_);
            serienprotokolle_.clear();
            t_.Spiel.Wiederholung = false;
        }
    }
    // Wer das Foyer verlässt, ohne an einen Tisch zu kommen, sieht wieder das Startfenster.
    for (;;) {
        if (t_.StartfensterZeigen) {
            t_.StartfensterZeigen = false;
            if (Start != nullptr) {
                t_.Spielmodus = Start->Zeigen();
                if (t_.Spielmodus == 0) {
                    t_.Programmende = true;
                    return;
                }
                // Im Internet nur, wer angemeldet ist; sonst geht es offline weiter.
                if (t_.Spielmodus == 3 && (Lobby == nullptr || !Lobby->Verbunden())) t_.Spielmodus = 1;
                if (t_.Spielmodus == 3) Lobby->Begruessen();
            } else {
                t_.Spielmodus = 1;
            }
        }
        if (t_.Spielmodus != 3 || Lobby == nullptr || t_.Sitzungsaufbau || Lobby->TischAbwarten()) break;
        if (t_.Programmende) return;
        t_.Spielmodus = 1;
        t_.StartfensterZeigen = Start != nullptr;
        if (!t_.StartfensterZeigen) break;
    }
    a_.MenueSetzen(Menue::Tipp, true, false, "&Tipp");
    a_.MenueSetzen(Menue::PartieLaden, true, false, "Partie &laden...");
    a_.MenueSetzen(Menue::PartieSpeichern, true, false, "Partie &speichern unter...");
    a_.MenueSetzen(Menue::LetzterStich, true, false, "&Letzter Stich");
    a_.MenueSetzen(Menue::Strecken, false, false, "S&trecken");
    a_.KnopfSetzen(Knopf::Aufgeben, false, false, "&Aufgeben", "");
    a_.KnopfSetzen(Knopf::Auflegen, false, false, "A&uflegen", "");
    a_.KnopfSetzen(Knopf::Rest, false, false, "&Rest abg.", "");
    KontraReAus();
    a_.MenueSetzen(Menue::Automatik, true, false, "Au&tomatisch weiterspielen");
    t_.Partie.Meldung.clear();
    // Der Kartensatz wurde umgestellt: die Namen folgen ihm.
    const bool franz = t_.Namen.Spielname[1] == "Karo";
    if (franz != (t_.Kartensatz == KartensatzFranzoesisch)) NamenSetzen(t_, t_.Kartensatz);

    if (!skatAendern) SpielInitialisieren();

    if (VorDemSpiel) VorDemSpiel(t_);
    if (t_.Spiel.Wiederholung || skatAendern) {
        if (t_.Spiel.Wiederholung && !skatAendern) {
            t_.Partie.SpielNr -= 1;
            for (int c = 1; c <= 32; ++c) t_.Karten[c].Besitzer = t_.Karten[c].Ursprung;
        }
        for (int c = 1; c <= 32; ++c) {
            Karte& k = t_.Karten[c];
            k.Zustand = ZustandHand;
            k.ReserviertA = 1;
            k.Gewaehlt = false;
            k.Tipp = false;
        }
        if (t_.Spiel.Wiederholung && !skatAendern) VorhandBestimmen();
    } else {
        GeberBestimmen();
        VorhandBestimmen();
        t_.Ansichtsspielart = Grand;
        if (Geben)
            Geben(t_);
        else
            Austeilen();
        if (k_.Netz != nullptr && t_.Rolle == 1) k_.Netz->Gleichlauf("SERVERBEREIT");
        if (k_.Netz != nullptr && t_.Rolle == 2) {
            k_.Netz->Gleichlauf("CLIENTBEREIT");
            if (!k_.Netz->VerteilungEmpfangen()) {
                GeberBestimmen();
                VorhandBestimmen();
                Austeilen();
                // Ist dieses Programm inzwischen selbst Gastgeber (Ersatzserver), gibt es die Karten aus.
                if (t_.Rolle == 1) k_.Netz->Gleichlauf("SERVERBEREIT");
            }
        }
    }
    // "Partie laden" im Startfenster: eine geladene Partie ersetzt das neue Spiel.
    if (t_.Spielmodus == 2) {
        t_.Spielmodus = 1;
        if (GespeichertePartieLaden()) return;
    }
    if (k_.Netz != nullptr && t_.Rolle != 0 && t_.Partie.SpielNr == 1 && !t_.Sitzungsaufbau) {
        if (k_.Netz->TischAufbauen()) {
            t_.Sitzungsaufbau = true;
        } else {
            t_.Partie.SpielNr -= 1;
            t_.Rolle = 0;
        }
    }

    // Der Titel nennt das neue Spiel, auch beim Wiederholen (noch ohne Stich).
    if (!skatAendern) Titel();
    static const char* const position[] = {"", "Du hast Vorhand", "Du sitzt in Mittelhand",
                                           "Du sitzt in Hinterhand"};
    const int pos = t_.Spieler[1].Position >= 1 && t_.Spieler[1].Position <= 3 ? t_.Spieler[1].Position : 1;
    a_.Statuszeile(1, position[pos]);
    if (!skatAendern) t_.Ansichtsspielart = Grand;
    KartenFuerSpielart(t_, t_.Ansichtsspielart);
    if (!skatAendern) {
        for (int s = 1; s <= 3; ++s) BlattAufbauen(t_, s, t_.Ansichtsspielart, false, false);
        for (int c = 1; c <= 32; ++c) t_.Karten[c].Ursprung = t_.Karten[c].Besitzer;
    }
    if (!skatAendern) {
        a_.KartenAnzeigen(1, false, true);
        a_.KartenAnzeigen(2, false, false);
        a_.KartenAnzeigen(3, false, false);
        a_.SkatkartenZeigen(true, false);
    }
    if (k_.Netz != nullptr && t_.Rolle != 0) k_.Netz->Gleichlauf(t_.Rolle == 1 ? "SERVERBEREITREIZ" : "CLIENTBEREITREIZ");
    t_.Phase = 1;

    if (!skatAendern) {
        BlaetterBewerten(t_);
        a_.LabPassenAnzeigen(true);
        if (k_.Netz != nullptr && t_.Rolle != 0)
            k_.Netz->Gleichlauf(t_.Rolle == 1 ? "SERVERBEREITREIZEN" : "CLIENTBEREITREIZEN");
        a_.MenueSetzen(Menue::Automatik, t_.Rolle == 0, false, "Au&tomatisch weiterspielen");
        a_.BockAnzeigen(Bockanzeige(t_));
        int a = ReizenDurchfuehren(k_);
        if (t_.Programmende) return;
        // Das Reizen ist vorbei: wer wen reizt und die Sätze der Gegner gelten nicht mehr.
        a_.Statuszeile(2, "");
        a_.SprechblaseVerbergen(2);
        a_.SprechblaseVerbergen(3);
        if (a < 1 || a > 3) a = 0;
        t_.Spiel.Alleinspieler = a;
        if (t_.Reizung.Index >= 1) {
            t_.Spiel.Reizwert = Reizwerte()[t_.Reizung.Index];
            if (t_.Spiel.Reizwert > HoechstesOhneHand) t_.Spiel.Hand = true;
        }
        if (a == 0) {
            t_.Partie.RundenGespielt = t_.Partie.SpielNr / 3;
            SpielBeenden();
            return;
        }
    }
    ZumKartenspiel();
}

void Spielablauf::ZumKartenspiel() {
    // "S&kat ändern" führt hierher zurück, ohne neu zu geben.
    for (;;) {
        const bool skatAendern = t_.SkatAendern;
        const int a = t_.Spiel.Alleinspieler;
        if (t_.Spiel.Reizwert == 0) t_.Spiel.Reizwert = 18;
        if (!skatAendern) {
            a_.Statuszeile(1, a == 1 ? "Du hast das Spiel bei " + std::to_string(t_.Spiel.Reizwert) + " erhalten."
                                     : Trimmen(t_.Spieler[a].Name) + " erhielt das Spiel bei " +
                                           std::to_string(t_.Spiel.Reizwert));
            if (k_.Netz != nullptr && t_.Rolle != 0)
                k_.Netz->Gleichlauf(t_.Rolle == 1 ? "SERVERBEREITSKATTAUSCH" : "CLIENTBEREITSKATTAUSCH");
        }
        t_.Phase = 2;
        if (a == 1 && !t_.Sitz1Computer) {
            if (!AnwenderSkatUndAnsage()) {
                if (t_.Programmende || Abgebrochen) {
                    t_.SkatAendern = false;
                    return;
                }
                continue;  // "S&kat ändern"
            }
        } else {
            ComputerSkatUndAnsage(a);
        }
        break;
    }
    if (t_.Programmende) return;
    AnsageVerkuenden(t_.Spiel.Alleinspieler);
    KartenspielBeginnen();
}

bool Spielablauf::AnwenderSkatUndAnsage() {
    bool aufnehmen = true;
    if (t_.SkatAendern) {
        aufnehmen = true;
        // Die gedrückten Karten kommen zurück ins Blatt.
        for (int c = 1; c <= 32; ++c) {
            Karte& k = t_.Karten[c];
            if (k.Besitzer == ImSkat) {
                k.Zustand = ZustandHand;
                k.Gewaehlt = false;
            }
        }
    } else if (!t_.Spiel.Hand) {
        const std::string status1 = t_.Spieler[1].Position == 1   ? "Du hast Vorhand"
                                    : t_.Spieler[1].Position == 2 ? "Du sitzt in Mittelhand"
                                                                  : "Du sitzt in Hinterhand";
        aufnehmen = a_.SkatAufnehmenFragen(SkatfrageText(status1, t_.Spiel.Reizwert));
        if (t_.Programmende) return false;
        if (k_.Netz != nullptr && t_.Rolle != 0) k_.Netz->Senden("NEHMESKATAUF", aufnehmen ? "Ja" : "Nein");
    } else {
        aufnehmen = false;
    }
    t_.SkatAufgenommen = aufnehmen;

    if (aufnehmen) {
        t_.Spiel.Hand = false;
        t_.Ansichtsspielart = t_.SkatAendern ? t_.LetzteSpielwahl : Grand;
        KartenFuerSpielart(t_, t_.Ansichtsspielart);
        for (int c = 1; c <= 32; ++c)
            if (t_.Karten[c].Besitzer == ImSkat) t_.Karten[c].Besitzer = 1;
        BlattAufbauen(t_, 1, t_.Ansichtsspielart, true, false);
        a_.SkatkartenZeigen(false, false);
        a_.KartenAnzeigen(1, true, true);
        // Skatsuche und Spielwahl des Computerspielers für den Anwender, auf
        // den zwölf Karten: daraus kommen die Tipps und die Vorauswahl.
        SkatTippBerechnen(t_, true);
        if (t_.LetzteSpielwahl == Null && t_.Spiel.Reizwert > 23) t_.LetzteSpielwahl = NullOuvert;
        if (t_.LetzteSpielwahl == NullOuvert && t_.Spiel.Reizwert > 46) t_.LetzteSpielwahl = Grand;

        DrueckDaten d;
        d.Reizwert = t_.Spiel.Reizwert;
        for (int p = 1; p <= 12; ++p) d.Karten[static_cast<std::size_t>(p - 1)] = t_.Spieler[1].Blatt[p];
        d.NullMoeglich = t_.Spiel.Reizwert <= 23;
        d.NullOuvertMoeglich = t_.Spiel.Reizwert <= 46;
        d.Sortierspielart = t_.LetzteSpielwahl;
        a_.KartenAnspielbarMachen(true, true);
        std::array<int, 2> gedrueckt{};
        for (int versuch = 1;; ++versuch) {
            if (versuch > kHoechstVersuche) {
                Abbrechen("keine zwei Karten zum Drücken gewählt");
                return false;
            }
            const DrueckAntwort an = a_.ZweiKartenDruecken(d);
            if (t_.Programmende) return false;
            const int x = an.Karten[0];
            const int y = an.Karten[1];
            const bool gut = x >= 1 && x <= 32 && y >= 1 && y <= 32 && x != y &&
                             t_.Karten[x].Besitzer == 1 && t_.Karten[y].Besitzer == 1;
            if (gut) {
                gedrueckt = {x < y ? x : y, x < y ? y : x};
                if (an.Sortierspielart >= 1 && an.Sortierspielart <= 10) {
                    t_.LetzteSpielwahl = an.Sortierspielart;
                    t_.SymbolGewaehlt = an.Sortierspielart;
                }
                break;
            }
            a_.Piepen();
        }
        t_.SkatAendern = false;
        t_.Phase = 3;
        a_.KartenAnspielbarMachen(true, false);
        for (int i = 0; i < 2; ++i) {
            Karte& k = t_.Karten[gedrueckt[static_cast<std::size_t>(i)]];
            k.Gewaehlt = false;
            k.Besitzer = ImSkat;
            k.Zustand = ZustandSkat;
        }
        t_.Skat[1] = gedrueckt[0];
        t_.Skat[2] = gedrueckt[1];
        t_.Ansichtsspielart = t_.LetzteSpielwahl;
        KartenFuerSpielart(t_, t_.Ansichtsspielart);
        BlattAufbauen(t_, 1, t_.Ansichtsspielart, false, false);
        t_.Skat[1] = gedrueckt[0];
        t_.Skat[2] = gedrueckt[1];
        a_.KartenSpieler1Sortieren(t_.Ansichtsspielart);
    } else {
        // Die Spielwahl für das Handspiel des Anwenders (Tipp und Vorauswahl).
        SkatTippBerechnen(t_, false);
        const int s = 1;
        for (int art = 1; art <= 10; ++art) t_.Spiel.HandMoeglich[AnsageIndex(art, s)] = false;
        t_.Spiel.HandPflicht.fuellen(false);
        t_.Phase = 3;
        t_.Spiel.Hand = true;
    }
    if (!AnsageDesAnwenders()) {
        if (t_.Programmende || Abgebrochen) return false;
        // "S&kat ändern": zurück zum Drücken.
        t_.SkatAendern = true;
        t_.Phase = 2;
        return false;
    }
    return true;
}

bool Spielablauf::AnsageDesAnwenders() {
    const bool hand = t_.Spiel.Hand;
    const int reiz = t_.Spiel.Reizwert;
    TaufeDaten d;
    d.Titel = hand ? "Trumpf bestimmen für Dein Handspiel" : "Trumpf bestimmen";
    d.Hand = hand;
    d.Reizwert = reiz;
    d.Angeboten = AngeboteneSpielarten(hand, reiz);
    d.Vorauswahl = AnsageVorauswahl(t_, hand, reiz);
    d.VorauswahlGilt = t_.SymbolGewaehlt != 0;
    d.SkatAendernMoeglich = !hand;
    // Erreicht keine Spielart den Reizwert, muss der Anwender trotzdem ansagen können.
    t_.Spiel.KeinSpielReichtAus = !IrgendeinSpielReichtAus(t_, 1, hand, reiz);
    for (int versuch = 1;; ++versuch) {
        if (versuch > kHoechstVersuche) {
            Abbrechen("keine gültige Spielansage");
            return false;
        }
        TaufeAntwort an = a_.TrumpfBestimmen(d);
        if (t_.Programmende) return false;
        if (an.SkatAendern && !hand) return false;
        if (an.Spielart < 1 || an.Spielart > 10 ||
            !d.Angeboten[static_cast<std::size_t>(an.Spielart)]) {
            a_.Piepen();
            continue;
        }
        an = AnsageBereinigen(an, hand);
        if (!t_.Spiel.KeinSpielReichtAus && an.Spielart != GrandOuvert) {
            const std::string nein = Wertpruefung(t_, 1, an, hand, reiz);
            if (!nein.empty()) {
                a_.Meldung(nein, "Brix-Skat", Meldungsart::Information);
                continue;
            }
        }
        AnsageUebernehmen(t_, 1, an);
        t_.LetzteSpielwahl = an.Spielart;
        if (k_.Netz != nullptr && t_.Rolle != 0) {
            k_.Netz->Senden("TRUMPF", std::to_string(an.Spielart));
            k_.Netz->Senden("SCHNEIDER", t_.Spiel.SchneiderAngesagt ? "-1" : "0");
            k_.Netz->Senden("SCHWARZ", t_.Spiel.SchwarzAngesagt ? "-1" : "0");
            k_.Netz->Senden("OFFEN", t_.Spiel.Ouvert ? "-1" : "0");
            // Mit aufgenommenem Skat folgen die zwei gedrückten Karten.
            if (!hand && t_.Skat[1] >= 1 && t_.Skat[2] >= 1)
                k_.Netz->Senden("SKAT", std::to_string(t_.Skat[1]) + "," + std::to_string(t_.Skat[2]));
        }
        return true;
    }
}

void Spielablauf::ComputerSkatUndAnsage(int s) {
    t_.Ansichtsspielart = Grand;
    KartenFuerSpielart(t_, Grand);
    for (int i = 1; i <= 3; ++i) BlattAufbauen(t_, i, Grand, false, false);
    bool aufnehmen;
    // Ein Sitz, den der Computer übernahm, nachdem er schon entschieden hatte: es
    // gilt seine Entscheidung (die Fernsitze kennen sie), sonst entscheidet der Computer.
    const bool bekannt = s != 1 && t_.Rolle != 0 && k_.Fern != nullptr;
    if ((Entfernt(t_, s) || bekannt) && k_.Fern != nullptr) {
        if (Entfernt(t_, s)) Sagen(k_, s, "Überlege...", false, false);
        aufnehmen = k_.Fern->SkatAufnehmen(s);
    } else {
        aufnehmen = t_.Spiel.Hand ? false : SkatAufnehmen(t_, s);
    }
    if (t_.Spiel.Hand) aufnehmen = false;
    t_.SkatAufgenommen = aufnehmen;
    if (aufnehmen) {
        t_.Spiel.Hand = false;
        a_.SkatkartenZeigen(false, false);
        if (Entfernt(t_, s)) Sagen(k_, s, "Nehme den\nSkat auf!", false, false);
        t_.Phase = 2;
        for (int c = 1; c <= 32; ++c)
            if (t_.Karten[c].Besitzer == ImSkat) t_.Karten[c].Besitzer = s;
        BlattAufbauen(t_, s, Grand, true, false);
        if ((Entfernt(t_, s) || bekannt) && k_.Fern != nullptr) {
            const auto g = k_.Fern->Gedrueckt(s);
            int n = 0;
            for (int c : g) {
                if (c >= 1 && c <= 32 && t_.Karten[c].Besitzer == s && n < 2) {
                    t_.Karten[c].Besitzer = ImSkat;
                    t_.Karten[c].Zustand = ZustandSkat;
                    ++n;
                }
            }
            BlattAufbauen(t_, s, Grand, false, false);
        } else {
            Druecken(t_, s);
        }
        // Hält der Sitz danach nicht genau zehn Karten, wird berichtigt.
        int zahl = 0;
        for (int c = 1; c <= 32; ++c) zahl += t_.Karten[c].Besitzer == s ? 1 : 0;
        for (int c = 32; c >= 1 && zahl > 10; --c) {
            if (t_.Karten[c].Besitzer == s) {
                t_.Karten[c].Besitzer = ImSkat;
                t_.Karten[c].Zustand = ZustandSkat;
                --zahl;
            }
        }
        BlattAufbauen(t_, s, Grand, false, false);
    } else {
        t_.Spiel.Hand = true;
    }
    t_.Phase = 3;
    TaufeAntwort an;
    if ((Entfernt(t_, s) || bekannt) && k_.Fern != nullptr) {
        an = k_.Fern->Ansage(s);
    } else {
        const Ansage c = AnsageErmitteln(t_, s);
        an.Spielart = c.Spielart;
        an.SchneiderAngesagt = c.SchneiderAngesagt;
        an.SchwarzAngesagt = c.SchwarzAngesagt;
        an.Ouvert = c.Ouvert;
    }
    if (an.Spielart < 1 || an.Spielart > 10) an.Spielart = Grand;
    if (aufnehmen) {
        // Nach der Skataufnahme gibt es keine Handspiele.
        if (an.Spielart == NullHand) an.Spielart = Null;
        if (an.Spielart == NullOuvertHand) an.Spielart = NullOuvert;
        if (an.Spielart == GrandOuvert) an.Spielart = Grand;
    }
    an = AnsageBereinigen(an, t_.Spiel.Hand);
    t_.Spiel.Spielart = an.Spielart;
    if (Entfernt(t_, s)) {
        // Ansagen kommen nur aus der Ansage des Sitzes selbst: was die Bewertung
        // des Computerspielers für diesen Sitz eingetragen hat, gilt nicht.
        for (int art = 1; art <= 10; ++art) {
            const int i = AnsageIndex(art, s);
            t_.Spiel.OuvertAnsagen[i] = t_.Spiel.SchwarzAnsagen[i] = t_.Spiel.SchneiderAnsagen[i] = false;
        }
    }
    if (t_.Spiel.Hand && !IstNullart(an.Spielart) && an.Spielart != GrandOuvert) {
        const int i = AnsageIndex(an.Spielart, s);
        t_.Spiel.HandMoeglich[i] = true;
        if (an.Ouvert) t_.Spiel.OuvertAnsagen[i] = true;
        if (an.SchwarzAngesagt) t_.Spiel.SchwarzAnsagen[i] = true;
        if (an.SchneiderAngesagt) t_.Spiel.SchneiderAnsagen[i] = true;
    }
    if (!t_.Spiel.Hand && !IstNullart(an.Spielart)) {
        // Ansagen gibt es nur im Handspiel.
        const int i = AnsageIndex(an.Spielart, s);
        t_.Spiel.OuvertAnsagen[i] = t_.Spiel.SchwarzAnsagen[i] = t_.Spiel.SchneiderAnsagen[i] = false;
    }
}

void Spielablauf::AnsageVerkuenden(int s) {
    SpielDaten& sp = t_.Spiel;
    const int art = sp.Spielart;
    if (art == NullHand || art == NullOuvertHand || art == GrandOuvert) sp.Hand = true;
    if (art == NullOuvert || art == NullOuvertHand) sp.Ouvert = true;
    if (art == GrandOuvert) sp.Ouvert = sp.SchneiderAngesagt = sp.SchwarzAngesagt = true;
    std::string spiel = t_.Namen.Spielname[art];
    if (IstFarbspiel(art) || art == Grand) {
        const int i = AnsageIndex(art, s);
        if (sp.Hand) spiel += "-Hand";
        if (sp.OuvertAnsagen[i]) {
            spiel += ", offen";
            sp.Ouvert = sp.SchwarzAngesagt = sp.SchneiderAngesagt = true;
        } else if (sp.SchwarzAnsagen[i]) {
            spiel += ", Schwarz";
            sp.SchwarzAngesagt = sp.SchneiderAngesagt = true;
        } else if (sp.SchneiderAnsagen[i]) {
            spiel += ", Schneider";
            sp.SchneiderAngesagt = true;
        }
    }
    const std::string text = (s == 1 ? "Du spielst " : Trimmen(t_.Spieler[s].Name) + " spielt ") + spiel;
    if (t_.Rolle == 0 && s != 1 &&
        (art == NullOuvert || art == NullOuvertHand || art == GrandOuvert))
        a_.MenueSetzen(Menue::Automatik, true, true, "Au&tomatisch weiterspielen");
    if (s == 1)
        SpielAnsagen(k_, false);
    else
        Sagen(k_, s, "Trumpf " + spiel, true, false);
    // Die Ansage des Anwenders kommt erst mit dem Beginn des Kartenspiels ins Protokoll.
    if (s != 1) ProtokollAnsage(t_, text);
    t_.Phase = 4;
    Titel();
}

void Spielablauf::KartenspielBeginnen() {
    t_.Phase = 4;
    const int a = t_.Spiel.Alleinspieler;
    const int art = t_.Spiel.Spielart;
    a_.Statuszeile(1, Spielbeschreibung(t_, a, art));
    if (a == 1) ProtokollAnsage(t_, Spielbeschreibung(t_, a, art));
    KartenFuerSpielart(t_, art);
    for (int s = 1; s <= 3; ++s) BlattAufbauen(t_, s, art, false, false);
    SkatOrdnen(t_);
    ProtokollVerteilung(t_);
    t_.Ansichtsspielart = art;
    a_.KartenSpieler1Sortieren(art);
    for (int s = 1; s <= 3; ++s) a_.AugenAnzeigen(s, "0 Augen");
    a_.TrumpfAnzeigeAktuallisieren();
    a_.MenueSetzen(Menue::PartieLaden, true, t_.Rolle == 0, "Partie &laden...");
    a_.MenueSetzen(Menue::PartieSpeichern, true, true, "Partie &speichern unter...");
    a_.MenueSetzen(Menue::Automatik, t_.Rolle == 0, t_.Rolle == 0 && !t_.Spiel.Wertung,
                   "Au&tomatisch weiterspielen");
    KartenspielVorbereiten(t_, t_.Stiche[1].Ausspieler >= 1 ? t_.Stiche[1].Ausspieler : 1);
    t_.AmSpiel = AmSpielErmitteln();
    a_.AmSpielHervorheben(t_.AmSpiel);
    AbkuerzungenAnbieten();
    if (t_.Sprachausgabe && !t_.KurzeDialoge) {
        if (art == GrandOuvert) Sagen(k_, ZufallsGegner(t_, k_.Z), "Äääh?", false, true);
        else if (art == Grand && t_.Spiel.Hand && t_.Spiel.Reizwert > 36)
            Sagen(k_, ZufallsGegner(t_, k_.Z), "GrandHand", false, true);
    }
    // Was an einem Tisch im Netz vor dem Kartenspiel schon angesagt wurde, gilt jetzt.
    if (k_.Netz != nullptr && t_.Rolle != 0) k_.Netz->Nachholen();
    if (t_.Programmende || t_.Spielende) return;
    // Hausregel Kontra/Re: die Computer-Gegenspieler entscheiden vor der ersten
    // Karte; dem Anwender gehören die Knöpfe.
    KontraDerComputer();
    if (t_.Programmende || t_.Spielende) return;
    KontraReAnbieten();
    if (t_.AmSpiel != 1 || ComputerFuer1()) SpieleKarte(t_.AmSpiel);
    else AnwenderIstAmZug();
}

void Spielablauf::AnwenderIstAmZug() {
    a_.KartenAnspielbarMachen(false, true);
    a_.MenueSetzen(Menue::Tipp, true, t_.Anfaengermodus && !t_.Spiel.Wertung, "&Tipp");
}

int Spielablauf::AmSpielErmitteln() const {
    const int nr = t_.Spiel.Stich >= 1 && t_.Spiel.Stich <= 10 ? t_.Spiel.Stich : 1;
    const Stich& st = t_.Stiche[nr];
    if (st.Naechste <= 1) return st.Ausspieler;
    return NaechsterSitz(t_.AmSpiel);
}

// --- Abkürzungen ------------------------------------------------------------------

void Spielablauf::AbkuerzungenAus() {
    a_.KnopfSetzen(Knopf::Aufgeben, false, false, "&Aufgeben", "");
    a_.KnopfSetzen(Knopf::Auflegen, false, false, "A&uflegen", "");
    a_.KnopfSetzen(Knopf::Rest, false, false, "&Rest abg.", "");
    a_.MenueSetzen(Menue::Strecken, false, false, "S&trecken");
    aufgebenAngeboten_ = auflegenAngeboten_ = restAngeboten_ = false;
}

void Spielablauf::AbkuerzungenAnbieten() {
    AbkuerzungenAus();
    if (!Abkuerzungen() || ComputerFuer1() || t_.Spielende) return;
    const int a = t_.Spiel.Alleinspieler;
    const int nr = t_.Spiel.Stich;
    const bool fuehrt = t_.Stiche[nr].Ausspieler == 1 && t_.Stiche[nr].Naechste <= 1;
    if (a == 1) {
        bool aufgabe = false;
        if (nr == 1) {
            aufgabe = true;
        } else if (nr == 2 && !aufgabeNachStich1_) {
            aufgabeNachStich1_ = true;
            aufgabe = t_.Stiche[1].Gewinner == 1;
        }
        if (aufgabe) {
            a_.MenueSetzen(Menue::Strecken, true, true, "S&trecken");
            a_.KnopfSetzen(Knopf::Aufgeben, true, true, "&Aufgeben", kTippAufgabeAllein);
            aufgebenAngeboten_ = true;
        } else if (nr >= 2 && fuehrt && !t_.Spiel.Ouvert && !t_.Spiel.Aufgelegt) {
            a_.KnopfSetzen(Knopf::Auflegen, true, true, "A&uflegen", kTippAuflegen);
            auflegenAngeboten_ = true;
            if (!IstNullspiel(t_)) {
                a_.KnopfSetzen(Knopf::Rest, true, true, "&Rest abg.", kTippRest);
                restAngeboten_ = true;
            }
        }
    } else if (a >= 2 && a <= 3) {
        if (nr == 1 || fuehrt) {
            a_.KnopfSetzen(Knopf::Aufgeben, true, true, "&Aufgeben", t_.Rolle == 0 ? kTippAufgabeGegner : "");
            aufgebenAngeboten_ = true;
        }
    }
}

void Spielablauf::StreckenKlick() {
    if (t_.Spiel.Alleinspieler != 1) {
        a_.Piepen();
        return;
    }
    AufgebenKlick();
}

void Spielablauf::AufgebenKlick() {
    if (!aufgebenAngeboten_ || t_.AmSpiel != 1 || t_.Spielende || !Abkuerzungen() || t_.Phase != 4) {
        a_.Piepen();
        return;
    }
    if (t_.Spiel.Alleinspieler == 1)
        DeklarantGibtAuf();
    else
        GegnerGebenAuf();
}

std::string Spielablauf::Wer(int sitz) const {
    return sitz == 1 ? std::string("Du") : Trimmen(t_.Spieler[sitz].Name);
}

std::string Spielablauf::Sein(int sitz) const {
    return sitz == 1 ? std::string("Dein") : t_.Spieler[sitz].Maennlich ? "sein" : "ihr";
}

void Spielablauf::Endegrund(const std::string& text) {
    endegrund_ = text;
    a_.Statuszeile(1, text);
    a_.Statuszeile(2, "");
}

void Spielablauf::DeklarantGibtAuf() {
    if (!a_.Frage("Möchtest Du wirklich aufgeben?", "Brix-Skat")) return;
    Endegrund("Du gibst Dein Spiel auf.");
    t_.Spiel.SpielAufgegeben = true;
    AbkuerzungenAus();
    t_.Spiel.ReaktionGezeigt = true;
    Abspielen(k_, "MussAufgeben", 1, false);
    if (k_.Netz != nullptr && t_.Rolle != 0) k_.Netz->Senden("AUFGABE", "1");
    SpielBeenden();
}

AufgabeDialogTexte AufgabeTexte(bool null) {
    AufgabeDialogTexte d;
    d.Titel = null ? "Brix-Skat - Spielaufgabe!" : "Spielaufgabe gem. §4.3.6 der ISkO";
    d.Ueberschrift = "Achtung!";
    d.Text1 = null ? "Die Spielaufgabe beendet das Spiel sofort! Alle verbleibenden Stiche fallen "
                     "Deiner Partei zu und der Alleinspieler gewinnt sein Spiel!"
                   : "Die Spielaufgabe beendet das Spiel mit den bisher eingebrachten Punkten und "
                     "Stichen Deiner Partei! Die verbleibenden Stiche fallen dem Alleinspieler zu!";
    d.Text2 = "Die Aufgabe durch Dich bedarf nicht der Zustimmung Deines Spielpartners!";
    d.Text3 = "Du solltest das Spiel jetzt nur aufgeben, wenn Du Dir absolut sicher bist, dass es "
              "nicht mehr zu Fall gebracht werden kann und ihr auch höhere Gewinnstufen (Schneider, "
              "schwarz) nicht mehr abwenden könnt!";
    d.Frage = null ? "Möchtest Du das Spiel aufgeben?"
                   : "Möchtest Du das Spiel sofort beenden und dem Alleinspieler alle noch "
                     "verbleibenden Stiche abgeben?";
    d.Kontrollkaestchen = "Diese Abfrage zukünftig übergehen";
    return d;
}

void Spielablauf::GegnerGebenAuf() {
    a_.KnopfSetzen(Knopf::Aufgeben, true, false, "&Aufgeben", "");
    a_.KartenAnspielbarMachen(false, false);
    bool ja = true;
    if (t_.Sko436 && !t_.Automatik) {
        const bool null = IstNullspiel(t_);
        const AufgabeDialogTexte d = AufgabeTexte(null);
        const AufgabeAntwort an = a_.AufgabeBestaetigen(d);
        if (an.Uebergehen) t_.Sko436 = false;
        ja = an.Ja;
    }
    if (!ja) {
        a_.KnopfSetzen(Knopf::Aufgeben, true, true, "&Aufgeben", t_.Rolle == 0 ? kTippAufgabeGegner : "");
        a_.KartenAnspielbarMachen(false, true);
        return;
    }
    if (k_.Netz != nullptr && t_.Rolle != 0)
        k_.Netz->Senden("GESCHENKT", std::to_string(t_.Partie.SpielNr) + "," + Trimmen(t_.Spieler[1].Name));
    Endegrund("Du gibst auf: Die restlichen Stiche gehen an " + Wer(t_.Spiel.Alleinspieler) + ".");
    t_.Spiel.SpielAufgegeben = true;
    t_.Spiel.GegnerAufgabe = true;
    std::string stimme = "IchSchenke";
    if (t_.Spiel.Aufgelegt) {
        int gegner = 0;
        for (int s = 1; s <= 3; ++s)
            if (s != t_.Spiel.Alleinspieler) gegner += t_.Spieler[s].Augen;
        stimme = (IstNullspiel(t_) || gegner < 60) ? "OKschenke" : "Ja2";
    }
    Abspielen(k_, stimme, 1, false);
    SpielBeenden();
}

void Spielablauf::Auflegen(int sitz, bool senden) {
    a_.KnopfSetzen(Knopf::Auflegen, true, false, "(aufgedeckt)", "");
    a_.KnopfSetzen(Knopf::Rest, false, false, "&Rest abg.", "");
    auflegenAngeboten_ = restAngeboten_ = false;
    ProtokollAbkuerzung(t_, kProtokollAuflegen);
    t_.Spiel.Aufgelegt = true;
    kartenBeiAuflegen_ = GespielteKartenZahl(t_);
    t_.Spieler[sitz].AugenBeiAuflegen = t_.Spieler[sitz].Augen;
    t_.Spieler[sitz].SticheBeiAuflegen = t_.Spieler[sitz].Stiche;
    if (senden && k_.Netz != nullptr && t_.Rolle != 0) k_.Netz->Senden("AUFGELEGT", std::to_string(t_.Partie.SpielNr));
    a_.KartenAnzeigen(sitz, false, true);
    const bool er = t_.Spieler[sitz].Maennlich;
    std::string anspruch;
    if (IstNullspiel(t_))
        anspruch = sitz == 1 ? "Du bekommst keinen Stich mehr." : std::string(er ? "Er" : "Sie") + " bekommt keinen Stich mehr.";
    else
        anspruch = sitz == 1 ? "Die restlichen Stiche gehören Dir."
                             : std::string("Die restlichen Stiche gehören ") + (er ? "ihm." : "ihr.");
    a_.Statuszeile(1, Wer(sitz) + (sitz == 1 ? " legst " : " legt ") + Sein(sitz) + " Blatt auf: " + anspruch);
    // Ein Computer sagt es auch in seiner Blase.
    if (sitz != 1 && Abkuerzungen()) a_.Sprechblase(sitz, IstNullspiel(t_) ? "Ich lege auf!" : "Der Rest\ngehört mir!", false);
}

void Spielablauf::FernAufgabe() {
    if (t_.Spielende) return;
    Endegrund(Wer(t_.Spiel.Alleinspieler) + " gibt " + Sein(t_.Spiel.Alleinspieler) + " Spiel auf.");
    t_.Spiel.SpielAufgegeben = true;
    t_.Spiel.ReaktionGezeigt = true;
    AbkuerzungenAus();
    if (!t_.KarteLaeuft) SpielBeenden();  // sonst endet das Warten auf die Karte das Spiel
}

void Spielablauf::FernGeschenkt() {
    if (t_.Spielende) return;
    Endegrund("Die Gegenspieler geben auf: Die restlichen Stiche gehen an " + Wer(t_.Spiel.Alleinspieler) + ".");
    t_.Spiel.SpielAufgegeben = true;
    t_.Spiel.GegnerAufgabe = true;
    AbkuerzungenAus();
    if (!t_.KarteLaeuft) SpielBeenden();
}

void Spielablauf::FernAufgelegt(int sitz) {
    if (t_.Spielende || sitz < 1 || sitz > 3 || t_.Spiel.Aufgelegt) return;
    Auflegen(sitz, false);
}

void Spielablauf::FernRestweg() {
    if (t_.Spielende) return;
    Endegrund(Wer(t_.Spiel.Alleinspieler) + " gibt den Gegenspielern den Rest.");
    t_.Spiel.RestAbgegeben = true;
    ProtokollAbkuerzung(t_, kProtokollRestGeschenkt);
    AbkuerzungenAus();
    if (!t_.KarteLaeuft) SpielBeenden();
}

void Spielablauf::AufdeckenKlick() {
    if (!auflegenAngeboten_ || t_.AmSpiel != 1 || t_.Spielende || !Abkuerzungen()) {
        a_.Piepen();
        return;
    }
    Auflegen(1);
    Abspielen(k_, IstNullspiel(t_) ? "GebtAuf" : "RestFuerMich", 1, false);
}

void Spielablauf::RestKlick() {
    if (!restAngeboten_ || t_.AmSpiel != 1 || t_.Spielende || !Abkuerzungen()) {
        a_.Piepen();
        return;
    }
    Endegrund("Du gibst den Gegenspielern den Rest.");
    t_.Spiel.RestAbgegeben = true;
    ProtokollAbkuerzung(t_, kProtokollRestGeschenkt);
    a_.KnopfSetzen(Knopf::Auflegen, false, false, "A&uflegen", "");
    a_.KnopfSetzen(Knopf::Rest, false, false, "&Rest abg.", "");
    if (k_.Netz != nullptr && t_.Rolle != 0) k_.Netz->Senden("RESTWEG", std::to_string(t_.Partie.SpielNr));
    Abspielen(k_, IstNullspiel(t_) ? "GebtAuf" : "RestFuerEuch", 1, false);
    SpielBeenden();
}

void Spielablauf::AutomatikUmschalten() {
    if (t_.Phase == 2 || t_.Phase == 3 || t_.KarteLaeuft) {
        a_.Piepen();
        return;
    }
    t_.Automatik = !t_.Automatik;
    if (t_.Automatik) {
        AbkuerzungenAus();
        KontraReAus();
        a_.MenueSetzen(Menue::Automatik, true, true, "S&elbst weiterspielen");
        if (t_.Phase == 4 && t_.AmSpiel == 1 && !t_.Spielende) SpieleKarte(1);
    } else {
        a_.MenueSetzen(Menue::Automatik, true, true, "Au&tomatisch weiterspielen");
    }
}

void Spielablauf::TippKlick() {
    if (t_.Phase != 4 || t_.AmSpiel != 1 || !t_.Anfaengermodus || t_.KarteLaeuft || t_.Spielende) {
        a_.Piepen();
        return;
    }
    t_.TippModus = true;
    SpieleKarte(1);
}

void Spielablauf::NeuePartieMenue() {
    if (t_.Phase == 2) {
        a_.Meldung("Bitte erst zwei Karten drücken!", "Brix-Skat", Meldungsart::Information);
        return;
    }
    if (t_.Phase != 4 || t_.AmSpiel != 1 || t_.KarteLaeuft || t_.Automatik || t_.Spielende) {
        a_.Piepen();
        return;
    }
    // Erst fragen: das laufende Spiel geht verloren.
    if (!a_.Frage("Willst Du das laufende Spiel abbrechen und eine neue Partie beginnen?", "Brix-Skat"))
        return;
    if (t_.Programmende || t_.Spielende || t_.Phase != 4) return;
    t_.Spiel.Wiederholung = false;
    // Das laufende Spiel endet ohne Buchung; Lauf() beginnt die neue Serie.
    t_.Spielende = true;
    wahl_ = Ergebniswahl::NeuePartie;
}

// --- Karten -----------------------------------------------------------------------

void Spielablauf::KarteKlick(int platz) {
    if (t_.Phase != 4 || platz < 1 || platz > 10) return;
    const int c = t_.Spieler[1].Blatt[platz];
    if (c < 1 || c > 32 || t_.Karten[c].Zustand != ZustandHand || t_.Karten[c].Besitzer != 1) return;
    if (t_.Spiel.Alleinspieler < 1 || t_.Automatik || t_.KarteLaeuft || t_.Spielende) return;
    if (t_.AmSpiel != 1) {
        a_.Piepen();
        return;
    }
    for (int p = 1; p <= 10; ++p) {
        const int k = t_.Spieler[1].Blatt[p];
        if (k >= 1 && k <= 32) t_.Karten[k].Tipp = false;
    }
    const Stich& st = t_.Stiche[t_.Spiel.Stich];
    if (st.Naechste > 1 && t_.Karten[c].Farbe != st.Farbe && FarbeVorhanden(t_, 1, st.Farbe)) {
        // Sichtbar neben Ton oder Meldung: welche Farbe bedient werden muss.
        const std::string farbe = st.Farbe == Trumpf                 ? std::string("Trumpf")
                                  : st.Farbe >= 1 && st.Farbe <= 4 ? t_.Namen.Spielname[st.Farbe]
                                                                   : std::string();
        if (!farbe.empty()) {
            a_.Statuszeile(1, "Du musst " + farbe + " bedienen!");
            bedienHinweis_ = true;
        }
        if (t_.Geraeusche && t_.TonAn)
            Abspielen(k_, "fehlbedient", 1, true);
        else if (t_.Anfaengermodus)
            a_.Meldung("Fehlbedient!\nBeim Skatspiel herrscht Bedienzwang!", "Brix-Skat",
                       Meldungsart::Information);
        else
            a_.Piepen();
        return;
    }
    if (bedienHinweis_) {
        bedienHinweis_ = false;
        a_.Statuszeile(1, Spielbeschreibung(t_, t_.Spiel.Alleinspieler, t_.Spiel.Spielart));
    }
    if (t_.Spiel.Stich == 1 && t_.Spiel.Alleinspieler == 1) {
        a_.MenueSetzen(Menue::Strecken, false, false, "S&trecken");
        a_.KnopfSetzen(Knopf::Aufgeben, false, false, "&Aufgeben", "");
        aufgebenAngeboten_ = false;
    }
    if (t_.Spiel.Stich >= 2) {
        a_.KnopfSetzen(Knopf::Aufgeben, false, false, "&Aufgeben", "");
        if (!t_.Spiel.Aufgelegt) a_.KnopfSetzen(Knopf::Auflegen, auflegenAngeboten_, false, "A&uflegen", "");
        a_.KnopfSetzen(Knopf::Rest, restAngeboten_, false, "&Rest abg.", "");
        aufgebenAngeboten_ = auflegenAngeboten_ = restAngeboten_ = false;
    }
    SpieleKarte(1, platz);
}

void Spielablauf::SpieleKarte(int s, int platz) {
    if (t_.Spielende || t_.Programmende || s < 1 || s > 3) return;
    const int nr = t_.Spiel.Stich;
    if (platz == 0 && k_.Netz != nullptr && t_.Rolle != 0) {
        // Was an einem Tisch im Netz vor diesem Zug gesagt wurde (Auflegen, Aufgabe ...), gilt jetzt.
        k_.Netz->Nachholen();
        if (t_.Spielende || t_.Programmende) return;
    }
    if (platz == 0) {
        if (t_.Spiel.SpielAufgegeben || t_.Spiel.RestAbgegeben) {
            SpielBeenden();
            return;
        }
        t_.KarteLaeuft = true;
        if (Entfernt(t_, s)) {
            Sagen(k_, s, "Überlege...", false, false);
            if (VorFernkarte) VorFernkarte(s);
            k_.W.WartenBis([&] {
                return t_.GespielteKarten[nr][s] != 0 || t_.IstComputer[s] || t_.Spielende ||
                       t_.Spiel.SpielAufgegeben || t_.Spiel.RestAbgegeben;
            });
            if (t_.Programmende) return;
            if (t_.Spiel.SpielAufgegeben || t_.Spiel.RestAbgegeben) {
                t_.KarteLaeuft = false;
                SpielBeenden();
                return;
            }
            if (!t_.IstComputer[s]) {
                const int karte = t_.GespielteKarten[nr][s];
                platz = PlatzVon(t_, s, karte);
                // Eine Karte, die der Sitz nicht hält, kann nicht gespielt werden; beim
                // Nachspielen muss sie auch bedienen.
                if (platz == 0 || t_.Karten[karte].Zustand != ZustandHand ||
                    (StrengePruefung && !KarteErlaubt(t_, s, karte))) {
                    Abbrechen("ungültige Karte " + (karte >= 1 && karte <= 32 ? KartenKuerzel(karte) : std::string("?")) +
                              " von Sitz " + std::to_string(s) + " in Stich " + std::to_string(nr));
                    return;
                }
            }
        }
        if (platz == 0 && s != 1 && t_.Rolle != 0 && t_.GespielteKarten[nr][s] != 0) {
            // Der Computer hat den Sitz übernommen, nachdem dessen Karte schon unterwegs
            // war (auch während hier auf sie gewartet wurde): sie gilt, so wie sie die
            // anderen Programme am Tisch auch haben.
            const int karte = t_.GespielteKarten[nr][s];
            const int p = PlatzVon(t_, s, karte);
            if (p != 0 && t_.Karten[karte].Zustand == ZustandHand && KarteErlaubt(t_, s, karte)) platz = p;
        }
        if (platz == 0) {
            // Computersitz (oder der Anwender in der Automatik oder im Tippmodus).
            const int a = t_.Spiel.Alleinspieler;
            const bool fuehrt = t_.Stiche[nr].Naechste <= 1;
            if (Abkuerzungen() && nr < 10 && !t_.TippModus && s == a && fuehrt &&
                !t_.Spiel.Aufgelegt && !t_.Spiel.Ouvert &&
                (IstFarbspiel(t_.Spiel.Spielart) || t_.Spiel.Spielart == Grand)) {
                // Einen Computersitz rechnet jedes Programm am Tisch selbst: nur der eigene Platz meldet.
                if (AuflegenPruefen(t_)) Auflegen(s, s == 1);
            }
            // Die Gegenspieler prüfen ein Auflegen oder schenken ein offenes Nullspiel.
            if (Abkuerzungen() && nr < 10 && !t_.TippModus && a >= 1 && s != a && GegnerReagieren(s)) return;
            const int art = t_.Spiel.Spielart;
            if (t_.Spiel.Aufgelegt) {
                if (art == Null) t_.Spiel.Spielart = NullOuvert;
                if (art == NullHand) t_.Spiel.Spielart = NullOuvertHand;
                if (art == Grand) t_.Spiel.Spielart = GrandOuvert;
            }
            platz = KarteWaehlen(t_, s);
            t_.Spiel.Spielart = art;
            // Ein Computer-Alleinspieler im Null oder Null Hand legt vor dem neunten
            // Stich auf, wenn der Rest sicher ist und seine Karte nichts im Stich schlägt.
            if (Abkuerzungen() && !t_.TippModus && s == a && (s != 1 || t_.Sitz1Computer) && nr < 9 && !t_.Spiel.Aufgelegt &&
                (art == Null || art == NullHand) && t_.NullSicher && platz >= 1 && platz <= 10) {
                const Karte& c = t_.Karten[t_.Spieler[s].Blatt[platz]];
                const Stich& st = t_.Stiche[nr];
                bool schlaegt = false;
                for (int i = 1; i < st.Naechste && i <= 3; ++i) {
                    const Karte& im = t_.Karten[st.Karten[i]];
                    if (c.Farbe == st.Farbe && im.Farbe == st.Farbe && c.Rang > im.Rang) schlaegt = true;
                }
                if (!schlaegt) Auflegen(s, s == 1);
            }
            if (platz < 1 || platz > 10 || !KarteErlaubt(t_, s, t_.Spieler[s].Blatt[platz])) {
                platz = 0;
                for (int p = 1; p <= 10 && platz == 0; ++p)
                    if (KarteErlaubt(t_, s, t_.Spieler[s].Blatt[p])) platz = p;
                if (platz == 0) {
                    t_.KarteLaeuft = false;
                    return;
                }
            }
            if (t_.TippModus && s == 1) {
                t_.Karten[t_.Spieler[1].Blatt[platz]].Tipp = true;
                a_.KartenAnzeigen(1, false, true);
                t_.TippModus = false;
                t_.KarteLaeuft = false;
                return;
            }
        }
    }
    const int c = t_.Spieler[s].Blatt[platz];
    if (c < 1 || c > 32 || t_.Karten[c].Besitzer != s || t_.Karten[c].Zustand != ZustandHand) {
        t_.KarteLaeuft = false;
        return;
    }
    t_.KarteLaeuft = true;
    if (s == 1) a_.MenueSetzen(Menue::Tipp, true, false, "&Tipp");
    // Mit seiner ersten Karte ist Kontra oder Re für den Anwender vorbei.
    if (s == 1 && (kontraAngeboten_ || reAngeboten_)) KontraReAus();
    if (k_.Netz != nullptr && t_.Rolle != 0 && s == 1)
        k_.Netz->Senden("KARTE", std::to_string(platz) + "," + std::to_string(nr));
    const int position = t_.Stiche[nr].Naechste < 1 ? 1 : t_.Stiche[nr].Naechste;
    ProtokollKarte(t_, nr, position, c);
    const Stichstand stand = KarteAusspielen(t_, s, c);
    if (t_.LangsamSpielen && !t_.Automatik && s != 1 && position >= 2 && t_.IstComputer[s])
        k_.W.Warten(500);
    a_.KarteZumStich(s, nr, position, platz);
    if (stand == Stichstand::Offen) {
        a_.AmSpielHervorheben(t_.AmSpiel);
        t_.KarteLaeuft = false;
        if (t_.AmSpiel != 1 || ComputerFuer1()) SpieleKarte(t_.AmSpiel);
        else AnwenderIstAmZug();
        return;
    }
    StichAbschliessen();
}

bool Spielablauf::GegnerReagieren(int s) {
    const int a = t_.Spiel.Alleinspieler;
    const int nr = t_.Spiel.Stich;
    const int art = t_.Spiel.Spielart;
    const bool null = IstNullart(art);
    const bool nullOuvert = art == NullOuvert || art == NullOuvertHand;
    if (!t_.Spiel.Aufgelegt && !nullOuvert) return false;
    Stich& st = t_.Stiche[nr];
    const int position = st.Naechste < 1 ? 1 : st.Naechste;
    // Wer den laufenden Stich gerade hält.
    int fuehrt = 0;
    if (position == 2) fuehrt = st.Ausspieler;
    if (position == 3) fuehrt = StichFuehrt(t_, nr);
    const bool alleinFuehrt = fuehrt == a;

    std::string satz;
    if (t_.Spiel.Aufgelegt && (position == 1 || (position == 3 && alleinFuehrt)) && AuflegenAnerkennen(t_)) {
        // Das Auflegen stimmt: die Gegenspieler geben auf.
        int gegner = 0;
        for (int i = 1; i <= 3; ++i)
            if (i != a) gegner += t_.Spieler[i].Augen;
        satz = !null && gegner > 59 ? "Ok, ich\ngebe auf!" : "Das war\nwohl nix!";
    } else if (null && !alleinFuehrt) {
        // Ein offenes Nullspiel, in dem der Alleinspieler keinen Stich mehr bekommt.
        bool geschenkt = false;
        if (nullOuvert)
            geschenkt = t_.Spiel.NullOuvertGeschenkt || !NullFangbar(t_, s);
        else
            geschenkt = t_.Spiel.Aufgelegt && AuflegenAnerkennen(t_);
        if (!geschenkt) return false;
        t_.Spiel.NullOuvertGeschenkt = true;
        satz = "Ich schenke!";
    } else {
        return false;
    }
    a_.KartenAnzeigen(s, false, true);
    if (t_.Spiel.Aufgelegt && !null)
        Endegrund(Wer(s) + (s == 1 ? " gibst" : " gibt") + " auf: " + Wer(a) + (a == 1 ? " hast " : " hat ") +
                  Sein(a) + " Blatt aufgelegt, der Rest geht an " +
                  (a == 1 ? std::string("Dich.") : t_.Spieler[a].Maennlich ? "ihn." : "sie."));
    else
        Endegrund(Wer(s) + (s == 1 ? " schenkst" : " schenkt") + " das Nullspiel: " + Wer(a) +
                  (a == 1 ? " bekommst" : " bekommt") + " keinen Stich mehr.");
    t_.Spiel.SpielAufgegeben = true;
    t_.Spiel.GegnerAufgabe = true;
    t_.Spiel.ReaktionGezeigt = true;
    AbkuerzungenAus();
    Sagen(k_, s, satz, false, false);
    t_.KarteLaeuft = false;
    SpielBeenden();
    return true;
}

void Spielablauf::StichAbschliessen() {
    const int nr = t_.Spiel.Stich;
    const int g = t_.Stiche[nr].Gewinner;
    const int a = t_.Spiel.Alleinspieler;
    a_.KnopfSetzen(Knopf::Aufgeben, aufgebenAngeboten_, false, "&Aufgeben", "");
    a_.KnopfSetzen(Knopf::Auflegen, auflegenAngeboten_, false, "A&uflegen", "");
    a_.KnopfSetzen(Knopf::Rest, restAngeboten_, false, "&Rest abg.", "");
    aufgebenAngeboten_ = auflegenAngeboten_ = restAngeboten_ = false;
    // Einsammeln.
    a_.StichZeigen(g);
    if (t_.Rolle == 0 && t_.Mausklick && !t_.Automatik)
        k_.W.WartenBis([&] { return a_.StichKlickErfolgt(); });
    else
        k_.W.Warten(t_.Spieltempo ? 2000 : 1000);
    a_.StichEinsammeln(g);
    StichAblegen(t_);
    a_.AugenAnzeigen(g, std::to_string(t_.Spieler[g].Augen) + " Augen");
    t_.KarteLaeuft = false;
    if (t_.Programmende) return;

    const int art = t_.Spiel.Spielart;
    if (Abkuerzungen() && t_.Spiel.Aufgelegt && g != a &&
        (IstFarbspiel(art) || art == Grand) && !t_.Spiel.Ouvert) {
        t_.Spieler[a].Stiche = t_.Spieler[a].SticheBeiAuflegen;
        t_.Spieler[a].Augen = t_.Spieler[a].AugenBeiAuflegen;
        RestDenGegnern();
        Endegrund(Wer(a) + (a == 1 ? " hast" : " hat") + " aufgelegt, aber die Gegenspieler haben einen Stich "
                  "gemacht: Der Rest geht an sie.");
        t_.Spiel.ReaktionGezeigt = true;
        Sagen(k_, a, "Ups!", false, false);
        t_.Spiel.AuflegenFehlgeschlagen = true;
        ProtokollAbkuerzung(t_, kProtokollAuflegenFehlgeschlagen);
        SpielBeenden();
        return;
    }
    if (nr >= 10) {
        SpielBeenden();
        return;
    }
    if (t_.Spiel.SchwarzAngesagt && g != a) {
        Endegrund("Schwarz angesagt, aber die Gegenspieler haben einen Stich gemacht.");
        t_.Spiel.ReaktionGezeigt = true;
        Sagen(k_, a, "Ups!", false, false);
        SpielBeenden();
        return;
    }
    if (IstNullspiel(t_) && g == a) {
        Endegrund(Wer(a) + (a == 1 ? " hast" : " hat") + " im Nullspiel einen Stich bekommen.");
        Sagen(k_, a, "NullVerloren", false, false);
        SpielBeenden();
        return;
    }
    NaechsterStich(t_);
    Titel();
    a_.MenueSetzen(Menue::LetzterStich, true, true, "&Letzter Stich");
    a_.AmSpielHervorheben(t_.AmSpiel);
    AbkuerzungenAnbieten();
    if (t_.AmSpiel != 1 || ComputerFuer1()) SpieleKarte(t_.AmSpiel);
    else AnwenderIstAmZug();
}

// --- Spielende ------------------------------------------------------------------

void Spielablauf::RestDenGegnern() {
    const int a = t_.Spiel.Alleinspieler;
    if (a < 1 || a > 3) return;
    int d = 0, p = 0;
    for (int s = 1; s <= 3; ++s) {
        if (s == a) continue;
        if (d == 0) d = s;
        else p = s;
    }
    t_.Spieler[d].Augen = 120 - t_.Spieler[p].Augen - t_.Spieler[a].Augen - SkatAugen(t_);
    t_.Spieler[d].Stiche = 10 - t_.Spieler[p].Stiche - t_.Spieler[a].Stiche;
}

bool Spielablauf::Auswerten() {
    SpielDaten& sp = t_.Spiel;
    const int a = sp.Alleinspieler;
    if (a < 1 || a > 3) return false;
    SpielerDaten& d = t_.Spieler[a];
    const int art = sp.Spielart;
    bool gewonnen = false;
    if (!(sp.SpielAufgegeben && !sp.GegnerAufgabe)) {
        d.Augen += SkatAugen(t_);
        if (sp.GegnerAufgabe && (IstFarbspiel(art) || IstGrandart(art)) && !t_.ErgebnisErneut) {
            for (int c = 1; c <= 32; ++c) {
                const Karte& k = t_.Karten[c];
                if (k.Besitzer == ImSkat || k.Zustand == ZustandAbgelegt || k.Zustand == ZustandSkat) continue;
                d.Augen += k.Augen;
            }
            d.Stiche += 11 - sp.Stich;
        }
        int g = 0;
        for (int s = 1; s <= 3; ++s)
            if (s != a) g += t_.Spieler[s].Augen;
        if (IstNullart(art) && sp.GegnerAufgabe) g = 120 - d.Augen;
        if ((d.Augen < g ? d.Augen : g) < 31) sp.Schneider = true;
        if (d.Stiche == 10 || d.Stiche == 0) sp.Schwarz = true;
        gewonnen = d.Stiche == 10;
        if (IstNullart(art)) {
            gewonnen = d.Stiche == 0;
        } else if (!sp.SchwarzAngesagt) {
            gewonnen = sp.SchneiderAngesagt ? g < 31 : g < d.Augen;
        }
    }
    sp.Gewonnen = gewonnen;
    if (art != Null && art != NullHand && art != NullOuvert) {
        if (UeberreiztPruefen(t_)) gewonnen = false;
    }
    if (sp.SchwarzAngesagt) {
        for (int s = 1; s <= 3; ++s)
            if (s != a && t_.Spieler[s].Stiche > 0) gewonnen = false;
    }
    if (IstNullart(art) && d.Stiche > 0) gewonnen = false;
    if (!gewonnen && sp.SchwarzAngesagt) sp.Schwarz = true;
    if (!gewonnen && sp.SchneiderAngesagt) sp.Schneider = true;
    sp.Gewonnen = gewonnen;
    return gewonnen;
}

std::string Spielablauf::KopfzeileBilden() {
    const SpielDaten& sp = t_.Spiel;
    const int a = sp.Alleinspieler;
    const int art = sp.Spielart;
    std::string k = a == 1 ? "Du hast Dein"
                           : Trimmen(t_.Spieler[a].Name) + " hat " + (t_.Spieler[a].Maennlich ? "sein" : "ihr");
    if (IstGrandart(art)) k += "en";
    k += " " + t_.Namen.Spielname[art];
    if (sp.Hand && art != NullHand && art != NullOuvertHand && art != GrandOuvert) {
        if (sp.Ouvert) k += " offen";
        else if (sp.SchwarzAngesagt) k += ", Schwarz angesagt";
        else if (sp.SchneiderAngesagt) k += ", Schneider angesagt";
        else k += "-Hand";
    }
    if (sp.SpielAufgegeben && !sp.GegnerAufgabe) k += " durch Spielaufgabe";
    k += sp.Gewonnen ? " gewonnen!" : " verloren!";
    return k;
}

std::string Spielablauf::AufschluesselungBilden(int v, std::string* liste) {
    const SpielDaten& sp = t_.Spiel;
    const int a = sp.Alleinspieler;
    const int art = sp.Spielart;
    const bool null = IstNullart(art);
    const bool bock = t_.Partie.BockSpiele > 0;
    const bool kontra = t_.KontraReErlaubt && sp.Kontra > 0;
    const bool re = kontra && sp.Re;
    std::string s = null ? std::string() : t_.Namen.Spielname[art] + " ";
    if (sp.Ueberreizt) {
        const int m = Matadore(t_, a, art, true, false, false);
        const int n = m < 0 ? -m : m;
        s += m > 0 ? "mit " : "ohne ";
        if (m == 1) s += "einem";
        else if (m == -1) s += "einen";
        else {
            s += t_.Namen.Zahlwort[n > 18 ? 18 : n];
            if (m > 1 && m != 7 && m <= 11) s += "en";
        }
        if (IstFarbspiel(art) && !sp.SpielAufgegeben && t_.Spieler[a].Augen < 31) s += ", Schneider";
        std::string z = ", überreizt";
        if (kontra) z += ", Kontra";
        if (re) z += ", Re";
        if (bock) z += ", Bock";
        s += z;
        if (liste) *liste = kontra ? s : s + " = " + std::to_string(v);
        s += " = " + std::to_string(v);
    } else {
        Wertangaben w = EndgueltigeAngaben(t_);
        int stufen = Spielwert(t_, a, art, w).Stufen;
        s += Wertaufschluesselung(t_, a, art, w);
        if (!sp.Gewonnen) {
            if (!sp.Hand || t_.HandVerlorenDoppelt) {
                stufen *= 2;
                s += ", verloren " + std::to_string(stufen);
            } else {
                s += ", verloren";
            }
        }
        if (bock) {
            stufen *= 2;
            if (!null) s += ", Bock " + std::to_string(stufen);
            else s += ", Bock";
        }
        if (!null) s += " mal " + std::to_string(Grundwert(art));
    }
    // Das erste "Ohne" oder "Mit" klein.
    for (const char* w : {"Mit ", "Ohne "}) {
        const auto p = s.find(w);
        if (p != std::string::npos) {
            s[p] = static_cast<char>(s[p] - 'A' + 'a');
            break;
        }
    }
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ',' && i + 1 < s.size() && s[i + 1] == ' ') {
            r += ",\n";
            ++i;
        } else {
            r += s[i];
        }
    }
    return r;
}

void Spielablauf::Reaktionen(bool gewonnen, int v) {
    SpielDaten& sp = t_.Spiel;
    const int a = sp.Alleinspieler;
    const int art = sp.Spielart;
    const bool bock = t_.Partie.BockSpiele > 0;
    if (gewonnen) {
        const int wert = bock ? v / 2 : v;
        if (!sp.ReaktionGezeigt && IstGrandart(art) && t_.Spieler[a].Augen > 89 &&
            (!sp.GegnerAufgabe || sp.Aufgelegt)) {
            sp.ReaktionGezeigt = true;
            Sagen(k_, a, "Oma-Blatt!", false, false);  // der Satz wählt den Gegner
        } else if (!sp.ReaktionGezeigt && wert >= 48 && wert <= 95 &&
                   (!sp.SpielAufgegeben || sp.Aufgelegt)) {
            sp.ReaktionGezeigt = true;
            Sagen(k_, ZufallsGegner(t_, k_.Z), "Schönes Spiel!", false, false);
        }
        if (!sp.ReaktionGezeigt) {
            sp.ReaktionGezeigt = true;
            Sagen(k_, a, "Gewonnen!", false, false);
        }
    } else if (!sp.ReaktionGezeigt) {
        sp.ReaktionGezeigt = true;
        Sagen(k_, a, sp.Ueberreizt ? "Überreizt!" : "Verloren!", false, false);
    }
}

void Spielablauf::SpielBeenden() {
    if (t_.Spielende) return;
    t_.Spielende = true;
    SpielDaten& sp = t_.Spiel;
    t_.Automatik = false;
    a_.MenueSetzen(Menue::Automatik, t_.Rolle == 0, false, "Au&tomatisch weiterspielen");
    t_.KarteLaeuft = false;
    sp.StichBeiEnde = sp.Stich;
    a_.MenueSetzen(Menue::Tipp, true, false, "&Tipp");
    AbkuerzungenAus();
    KontraReAus();

    const int a = sp.Alleinspieler;
    int v = 0;
    if (a < 1 || a > 3) {
        kopf_ = sp.Wiederholung ? "Das Wiederholungsspiel wurde eingepasst" : "Das Spiel wurde eingepasst!";
        aufschluesselung_ = "eingepasst";
        liste_ = "eingepasst";
        sp.StichBeiEnde = 1;
        sp.Gewonnen = false;
    } else {
        t_.Partie.RundenGespielt = t_.Partie.SpielNr / 3;
        if (sp.RestAbgegeben) RestDenGegnern();
        const bool gewonnen = Auswerten();
        v = GebuchterWert(t_);
        kopf_ = KopfzeileBilden();
        Reaktionen(gewonnen, v);
        if (!sp.Ueberreizt) {
            const bool farbeGrand = IstFarbspiel(sp.Spielart) || IstGrandart(sp.Spielart);
            if (farbeGrand && sp.Schneider && !sp.Schwarz && (gewonnen || !sp.SchneiderAngesagt)) {
                sp.ReaktionGezeigt = true;
                Abspielen(k_, "schneider", k_.Z.Zahl(1, 3), false);
            }
            if (sp.Schwarz && (gewonnen || !sp.SchwarzAngesagt) && sp.Spielart != GrandOuvert) {
                sp.ReaktionGezeigt = true;
                Abspielen(k_, "schwarz", k_.Z.Zahl(1, 3), false);
            }
        }
        kopf_ += "\n\nSpielwert: " + std::to_string(v);
        if (sp.Wiederholung) kopf_ += " (ohne Wertung)";
        kopf_ += "\n\n";
        std::string ueberreizt;
        aufschluesselung_ = AufschluesselungBilden(v, &ueberreizt);
        if (sp.Ueberreizt) {
            liste_ = ueberreizt;
        } else {
            Wertangaben w = EndgueltigeAngaben(t_);
            const std::string kurz = Kurzbeschreibung(t_, a, sp.Spielart, w);
            liste_ = IstNullart(sp.Spielart) ? kurz : t_.Namen.Spielname[sp.Spielart] + " " + kurz;
            if (!sp.Gewonnen) liste_ += ", verloren";
        }
        if (t_.Partie.BockSpiele > 0) liste_ = "Bockrunde: " + liste_;
        liste_ = ZeichenKuerzen(liste_, SpiellisteTextLaenge);
    }
    // Die Statuszeile nennt das Ergebnis (oder den Grund eines frühen Endes).
    if (endegrund_.empty()) a_.Statuszeile(1, kopf_.substr(0, kopf_.find('\n')));
    a_.Statuszeile(2, "");
    wert_ = v;
    sp.GebuchterSpielwert = v;
    StatistikZaehlen(t_, v);
    if (!sp.Wiederholung && !t_.Rekonstruktion) {
        serienprotokolle_.push_back(
            IssZeileSchreiben(t_, IssKopf{std::to_string(t_.Partie.SpielNr), {}, kartenBeiAuflegen_}));
        SpielBuchen(t_, v, liste_);
        a_.BockAnzeigen(Bockanzeige(t_));
    }
    if (NachDemSpiel) NachDemSpiel(t_);
    // Serienende: Sieg oder Niederlage des Anwenders nach der Leistung.
    if (!sp.Wiederholung && PartieZuEnde(t_)) Abspielen(k_, SerienSieger(t_) == 1 ? "ding1" : "troet1", 1, true);
    // Spielausgang, Augen und Stiche einmal je Spiel: ein erneut gezeigtes
    // Ergebnis bringt sie schon im geladenen Protokoll mit.
    if (!t_.ErgebnisErneut || t_.Protokoll.find("Spielausgang: ") == std::string::npos) {
        ProtokollSpielausgang(t_, kopf_, aufschluesselung_);
        ProtokollAugenUndStiche(t_);
    }
    wahl_ = a_.Ergebnisfenster(kopf_, aufschluesselung_, t_.Protokoll);
}

}  // namespace brix
