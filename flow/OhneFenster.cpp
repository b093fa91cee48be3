#include "flow/OhneFenster.h"

#include "ai/Computerspieler.h"
#include "bidding/Ratschlaege.h"
#include "bidding/Reizen.h"
#include "bidding/Spielansage.h"
#include "core/Kartennamen.h"
#include "core/Stichregeln.h"

namespace brix {

namespace {

void TippMitschreiben(std::vector<std::string>& tipps, const char* was, const Tisch& t, const Spieltipp& s) {
    tipps.push_back(std::string(was) + ": " +
                    (s.Spielart >= 1 && s.Spielart <= 10 ? t.Namen.Spielname[s.Spielart] : std::string("-")));
    if (!s.Meldung.empty()) tipps.push_back("Hinweis: " + s.Meldung);
}

}  // namespace

ReizDialogAntwort AnsichtOhneFenster::ReizDialog(const ReizDialogDaten& d) {
    if (Mitschreiben) {
        Reizdialoge.push_back(d);
        Tipps.push_back("Reizvorschlag: " + d.Empfehlung);
    }
    if (Reizen) return Reizen(d);
    ReizDialogAntwort a;
    if (d.NurPassen || d.Werte.empty()) return a;
    // Wie ein Computersitz: als Hörer zum Hörerwert gefragt, als Sager zum nächsten Wert.
    const int w = d.Werte.front();
    const int gefragt = d.Rolle == ReizRolle::Hoeren ? ComputerHoererwert(t_, 1, w) : w;
    if (ReizwertHalten(t_, 1, gefragt)) {
        a.Passen = false;
        a.Wert = w;
    }
    return a;
}

bool AnsichtOhneFenster::SkatAufnehmenFragen(const std::string& text) {
    ++Skatfragen;
    if (Mitschreiben) Tipps.push_back("Skatvorschlag: " + SkatVorschlag(t_).Text);
    if (SkatFrage) return SkatFrage(text);
    return SkatAufnehmen(t_, 1);
}

DrueckAntwort AnsichtOhneFenster::ZweiKartenDruecken(const DrueckDaten& d) {
    if (Mitschreiben) {
        const auto v = DrueckVorschlag(t_, d.Sortierspielart);
        Tipps.push_back("Kartenvorschlag: " + (v[0] != 0 ? KartenName(v[0]) + " " + KartenName(v[1]) : "-"));
        TippMitschreiben(Tipps, "Spielvorschlag", t_, DrueckSpieltipp(t_, d.Reizwert));
    }
    if (Druecken) return Druecken(d);
    // Der Computerspieler drückt auf dem Tisch selbst (so behält er, was er dabei
    // über das Spiel entschieden hat); die zwei Karten kommen danach zurück ins
    // Blatt, gedrückt werden sie vom Ablauf.
    std::array<int, 33> vorher{};
    for (int c = 1; c <= 32; ++c) vorher[static_cast<std::size_t>(c)] = t_.Karten[c].Besitzer;
    ::brix::Druecken(t_, 1);
    DrueckAntwort a;
    int n = 0;
    for (int c = 1; c <= 32; ++c) {
        Karte& k = t_.Karten[c];
        if (vorher[static_cast<std::size_t>(c)] == 1 && k.Besitzer != 1) {
            if (n < 2) a.Karten[static_cast<std::size_t>(n++)] = c;
            k.Besitzer = 1;
            k.Zustand = ZustandHand;
        }
    }
    BlattAufbauen(t_, 1, t_.Ansichtsspielart, true, false);
    // Zur Sicherheit: fehlt etwas, die niedrigsten Karten des Blatts.
    for (int p = 1; p <= 12 && n < 2; ++p) {
        const int c = d.Karten[static_cast<std::size_t>(p - 1)];
        if (c >= 1 && c <= 32 && c != a.Karten[0]) a.Karten[static_cast<std::size_t>(n++)] = c;
    }
    if (t_.Spiel.Spielart >= 1 && t_.Spiel.Spielart <= 10) a.Sortierspielart = t_.Spiel.Spielart;
    return a;
}

TaufeAntwort AnsichtOhneFenster::TrumpfBestimmen(const TaufeDaten& d) {
    if (Mitschreiben) {
        Taufen.push_back(d);
        TippMitschreiben(Tipps, "Ansagetipp", t_, AnsageSpieltipp(t_, d.Hand, d.Reizwert));
    }
    if (Taufe) return Taufe(d);
    const Ansage c = AnsageErmitteln(t_, 1);
    TaufeAntwort a;
    a.Spielart = c.Spielart;
    a.SchneiderAngesagt = c.SchneiderAngesagt;
    a.SchwarzAngesagt = c.SchwarzAngesagt;
    a.Ouvert = c.Ouvert;
    const auto angeboten = [&](int art) { return art >= 1 && art <= 10 && d.Angeboten[static_cast<std::size_t>(art)]; };
    if (!angeboten(a.Spielart) || (!t_.Spiel.KeinSpielReichtAus && a.Spielart != GrandOuvert &&
                                   !Wertpruefung(t_, 1, a, d.Hand, d.Reizwert).empty())) {
        // Die Wahl reicht nicht: die erste angebotene Spielart, die den Reizwert erreicht.
        static const int folge[] = {Grand, SpielKreuz, SpielPik, SpielHerz, SpielKaro,
                                    NullOuvert, NullOuvertHand, Null, NullHand, GrandOuvert};
        TaufeAntwort b;
        for (int art : folge) {
            if (!angeboten(art)) continue;
            b = TaufeAntwort{};
            b.Spielart = art;
            if (t_.Spiel.KeinSpielReichtAus || Wertpruefung(t_, 1, b, d.Hand, d.Reizwert).empty()) break;
            if (d.Hand && !IstNullart(art)) {
                b.SchneiderAngesagt = b.SchwarzAngesagt = true;
                if (Wertpruefung(t_, 1, b, d.Hand, d.Reizwert).empty()) break;
            }
            b.Spielart = 0;
        }
        if (b.Spielart == 0) b.Spielart = angeboten(Grand) ? Grand : d.Vorauswahl;
        a = b;
    }
    return a;
}

Anwenderzug AnsichtOhneFenster::AnwenderAmZug() {
    if (Zug) return Zug();
    return ComputerZug();
}

Anwenderzug AnsichtOhneFenster::ComputerZug() {
    Anwenderzug z;
    z.Was = Anwenderzug::Karte;
    z.Platz = KarteWaehlen(t_, 1);
    if (z.Platz < 1 || z.Platz > 10 || !KarteErlaubt(t_, 1, t_.Spieler[1].Blatt[z.Platz])) {
        for (int p = 1; p <= 10; ++p)
            if (KarteErlaubt(t_, 1, t_.Spieler[1].Blatt[p])) {
                z.Platz = p;
                break;
            }
    }
    return z;
}

}  // namespace brix
