// Was Skatfrage, Drücken und Spielansage des Anwenders entscheiden: welche
// Spielarten angeboten werden, die Vorauswahl, die Prüfung der Ansage gegen
// den Reizwert (mit dem Text der Ablehnung) und der Zustand nach der Ansage.
#pragma once

#include <array>
#include <string>

#include "core/Tisch.h"
#include "kontext/Ansicht.h"

namespace brix {

// Spielarten 1..10, die der Ansagedialog anbietet.
std::array<bool, 11> AngeboteneSpielarten(bool hand, int reizwert);

// Die vorgewählte Spielart (aus LetzteSpielwahl); immer eine angebotene.
int SpielartVorauswahl(int letzteSpielwahl, bool hand, int reizwert);

// Die Ansagen nach den Regeln des Dialogs (Nullspiele ohne, Grand ouvert mit
// allen, Schwarz nur mit Schneider, offen nur mit Schwarz, Schneider nur Hand).
TaufeAntwort AnsageBereinigen(const TaufeAntwort& a, bool hand);

// Der Wert des Spiels im Idealfall: mit den Ansagen, dazu je ein Grundwert
// für Schneider und Schwarz, wenn sie nicht angesagt sind (Farbe, Grand).
int IdealWert(const Tisch& t, int sitz, const TaufeAntwort& a, bool hand);

// Der Text der Wertaufschlüsselung im Idealfall (für Farbspiele mit " mal " und Grundwert).
std::string IdealAufschluesselung(const Tisch& t, int sitz, const TaufeAntwort& a, bool hand);

// Leer, wenn das Spiel den Reizwert im Idealfall erreicht, sonst der Text der
// Ablehnung.
std::string Wertpruefung(const Tisch& t, int sitz, const TaufeAntwort& a, bool hand, int reizwert);

// Erreicht irgendeine angebotene Spielart den Reizwert (auch mit Ansagen)?
bool IrgendeinSpielReichtAus(const Tisch& t, int sitz, bool hand, int reizwert);

// Übernimmt die Ansage des Anwenders (oder eines Sitzes) in t.Spiel.
void AnsageUebernehmen(Tisch& t, int sitz, const TaufeAntwort& a);

// Der Text der Skatfrage: Statusfeld 1 + " und erhältst das Spiel bei " + Wert + "!".
std::string SkatfrageText(const std::string& status1, int reizwert);

// Der Hinweis, wenn eine Null-Spielart beim Reizwert nicht mehr geht (leer,
// wenn sie geht): im Drückdialog bzw. an den Spielartknöpfen des Tischfensters.
std::string NullNichtMoeglichText(int spielart, int reizwert, bool tischfenster);

// Der Werttext des Ansagedialogs, z. B. "Spielwert für gewonnenes Kreuz: 36
// (Mit zweien, Spiel drei mal 12)".
std::string SpielwertText(const Tisch& t, int sitz, const TaufeAntwort& a, bool hand);

// Die Spielbezeichnung des Ansagedialogs ("Pik-Hand, schwarz", "Grand-ouvert" ...).
std::string SpielLabel(const Tisch& t, const TaufeAntwort& a, bool hand);

// Welche Ansage-Schalter des Ansagedialogs bedienbar sind (Kaskade Schneider ->
// Schwarz -> Offen; Nullspiele und Grand ouvert gesperrt).
struct AnsageSchalter {
    bool Schneider = false;
    bool Schwarz = false;
    bool Offen = false;
};
AnsageSchalter AnsageSchalterFreigabe(const TaufeAntwort& a, bool hand);

// Die zwei Plätze des Drückdialogs: Karten wählen und zurücknehmen in beliebiger
// Reihenfolge; "&Drücken" erst mit zwei Karten.
class Ablage {
public:
    // Wählt eine Karte des Anwenders (in den ersten freien Platz); false, wenn
    // schon zwei gewählt sind oder die Karte nicht gewählt werden kann.
    bool Waehlen(Tisch& t, int karte);
    // Nimmt die Karte des Platzes 1 oder 2 zurück ins Blatt.
    bool Zuruecknehmen(Tisch& t, int platz);
    // "&Rückgängig": beide Karten zurück.
    void Rueckgaengig(Tisch& t);
    int Platz(int platz) const { return platz == 1 || platz == 2 ? plaetze_[platz - 1] : 0; }
    int GewaehltZahl() const { return (plaetze_[0] != 0 ? 1 : 0) + (plaetze_[1] != 0 ? 1 : 0); }
    bool DrueckenMoeglich() const { return GewaehltZahl() == 2; }

private:
    int plaetze_[2] = {0, 0};
};

}  // namespace brix
