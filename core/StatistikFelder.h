// Die Statistik über alle Programmläufe (Abschnitt "Statistik" der
// Einstellungen) und das Spielprotokoll eines Spiels. Tisch.h mischt die
// Felder in SpielerDaten und Tisch ein; Zählen, Laden und Speichern stehen
// in records/.
#pragma once

#include <string>

namespace brix {

// Je Sitz; Schlüssel in den Einstellungen: Sitznummer und Name des Zählers
// ("1KreuzBube").
struct StatistikZaehler {
    int KreuzBube = 0;
    int Reizwert = 0;
    int Farbspielegewonnen = 0;
    int AnzahlFarbspiele = 0;
    int AnzahlFarbhand = 0;
    int NullGewonnen = 0;
    int AnzahlNullspiele = 0;
    int AnzahlNullhand = 0;
    int GrandspieleGewonnen = 0;
    int AnzahlGrandspiele = 0;
    int AnzahlGrandhand = 0;
    int SFGesamtspiele = 0;
    int SFSpielpunkte = 0;
    int SFGewonnen = 0;
    int SFVerloren = 0;
    int SFGegner = 0;
    float Gesamtschnitt = 0.0f;
};

struct SpielerStatistikFelder {
    StatistikZaehler Statistik{};
};

// Die Ranglistenzähler des Anwenders (Abschnitt "Internet"); offline
// unverändert.
struct Ranglistenzaehler {
    int Gesamt = 0;
    int Gewonnen = 0;
    int Verloren = 0;
    int Punkte = 0;
};

struct TischStatistikFelder {
    int AnzahlGesamtSpiele = 0;  // Spiele mit Alleinspieler
    int EingepassteSpiele = 0;
    Ranglistenzaehler Rangliste{};

    // Das Spielprotokoll des laufenden Spiels (Zeilenende CR LF); vom
    // Zurücksetzen vor jedem Spiel geleert.
    std::string Protokoll;
};

}  // namespace brix
