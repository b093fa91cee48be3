// Felder des Spielablaufs im Tischzustand (Reizen, Spielende, Schalter des
// Ablaufs und die Einstellungen, die Kern und Computerspieler lesen): je Sitz,
// je Spiel und am Tisch. Tisch.h mischt sie in SpielerDaten, SpielDaten und
// Tisch ein.
#pragma once

#include <string>

#include "core/Feld.h"

namespace brix {

// Zustand des laufenden Reizens (einer je Tisch, bei jedem Reizen neu).
struct ReizZustand {
    int Wert = 0;            // Wert auf dem Tisch; 0 vor dem ersten Wert
    int Index = 0;           // Index von Wert in Reizwerte(); 0 vor dem ersten Wert
    int Passzahl = 0;        // Zahl der Passen in diesem Reizen
    bool AnwenderHoert = false;
    int Partner = 0;         // Sitz, dem der Anwender sagt (1: er entscheidet allein über 18)
    int Sager = 0;           // Sitz, der dem Anwender sagt
    int Antwort = 0;         // Wert, den der Anwender hielt oder bot; 0 = gepasst
    bool Beantwortet = false;
    bool DialogOffen = false;
    bool AmEnde = false;     // 264 ist geboten
    int Stoppwert = 0;       // ab diesem Wert rät die Hilfe zum Passen
    int Ueberbieter = 0;     // entfernter Sitz, der höher antwortete als gefragt
    bool Ueberboten = false; // Index ist für dieses Überbieten schon weitergerückt
    bool AutoPassen = false; // im automatischen Spiel: ab Stoppwert passen
    int Gefragt = 0;         // entfernter Sitz, auf dessen Antwort das Reizen gerade wartet
    int GefragtWert = 0;     // ... zu diesem Wert
};

struct SpielerAblaufFelder {
    bool HatGereizt = false;   // hat in diesem Reizen einen Wert gesagt oder gehalten
    int ReizteBis = 0;         // höchster selbst gesagter Wert
    int HieltBis = 0;          // höchster gehaltener Wert
    std::string Reizempfehlung;
    bool ImReizen = false;     // wurde in diesem Reizen gefragt
    std::string ReizLabel;     // Text unter dem Namen ("passte", "reizte bis 20" ...)
};

struct SpielAblaufFelder {
    bool ReaktionGezeigt = false;     // eine gesprochene Reaktion kam schon
    bool KeinSpielReichtAus = false;  // keine Spielart erreicht den Reizwert
    int GebuchterSpielwert = 0;       // gebuchter Wert des beendeten Spiels
};

struct TischAblaufFelder {
    ReizZustand Reizung{};
    // Antworten entfernter Sitze beim Reizen: -1 keine, 1 sagt/hält, 0 passt.
    Feld<Feld<int, 1, 3>, 1, 63> Reiztabelle{};

    bool Programmende = false;        // das Programm wird geschlossen
    bool StartfensterZeigen = false;
    bool Sitzungsaufbau = false;
    int Ansichtsspielart = 9;
    int LetzteSpielwahl = 9;          // zuletzt per Symbol gewählte Spielart (Grand zu Beginn)
    int SymbolGewaehlt = 0;
    bool SkatAufgenommen = false;
    bool KarteLaeuft = false;         // eine Karte wird gespielt oder ein Stich eingesammelt
    bool Spielende = false;           // SpielBeenden ist gelaufen

    // Einstellungen, die Ablauf, Kern und Computerspieler lesen (beim Start aus
    // dem Einstellungsspeicher übernommen).
    bool Anfaengermodus = true;
    bool KurzeDialoge = false;            // "Nur kurze Dialoge"
    bool Sprachausgabe = true;
    bool TonAn = true;
    bool Geraeusche = true;
    bool SpracheSpieler1 = false;         // "Auch für Anwender"
    bool Mausklick = false;
    bool Spieltempo = true;
    bool LangsamSpielen = true;
    bool Sko436 = true;                   // Rückfrage vor der Aufgabe der Gegenspieler
    int Kartensatz = 2;
};

}  // namespace brix
