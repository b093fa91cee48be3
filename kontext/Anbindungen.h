// Die Schritte eines neuen Spiels, die andere Teile des Programms ausfüllen:
// das Startfenster, die Tischverbindung (Gastgeber und Gäste) und das Foyer.
// Offline (Rolle 0) fehlen Tischverbindung und Foyer; der Ablauf überspringt
// ihre Schritte dann.
#pragma once

#include <array>
#include <string>

#include "kontext/Ansicht.h"

namespace brix {

class Startfenster {
public:
    virtual ~Startfenster() = default;
    // Zeigt das Startfenster und wartet; liefert den Spielmodus
    // (1 offline, 2 Partie laden, 3 Internet, 4 lokales Netz, 0 Programmende).
    virtual int Zeigen() = 0;
};

// Die Gleichlaufpunkte und Nachrichten der Tischverbindung (Gastgeber und Gast).
class Tischanbindung {
public:
    virtual ~Tischanbindung() = default;
    // Ein Gleichlaufpunkt, z. B. "SERVERBEREIT"/"CLIENTBEREIT", "SERVERBEREITREIZEN".
    virtual void Gleichlauf(const std::string& punkt) = 0;
    // Eine Nachricht an die anderen Programme, z. B. "AUFGABE" "1".
    virtual void Senden(const std::string& befehl, const std::string& wert) = 0;
    // Ein Gast bekommt die Verteilung vom Gastgeber; false, wenn keine kam.
    virtual bool VerteilungEmpfangen() = 0;
    // Erstes Spiel am Tisch: wartet, bis der Tisch voll ist; false, wenn die Verbindung fehlt.
    virtual bool TischAufbauen() = 0;
    // Was die anderen Programme schon angesagt haben, hier aber noch wartet, gilt jetzt:
    // zu Beginn des Kartenspiels (vor Kontra und Re der Computer) und vor dem Zug eines anderen Sitzes.
    virtual void Nachholen() {}
};

class Foyer {
public:
    virtual ~Foyer() = default;
    virtual bool Verbunden() const = 0;
    // Der Anwender spielt im Internet: angemeldet und nicht wieder abgemeldet,
    // auch wenn die Verbindung zur Lobby gerade getrennt ist.
    virtual bool ImInternet() const { return Verbunden(); }
    virtual void Begruessen() = 0;
    // Wartet im Foyer, bis der Anwender an einem Tisch sitzt; false: zurück zum Offline-Spiel.
    virtual bool TischAbwarten() = 0;
};

// Entscheidungen eines entfernten Alleinspielers (Tischverbindung oder ein
// nachgespieltes Protokoll). Der Ablauf fragt erst, wenn er sie braucht; eine
// Tischverbindung wartet dabei mit der Wartehilfe.
class Fernsitze {
public:
    virtual ~Fernsitze() = default;
    virtual bool SkatAufnehmen(int sitz) = 0;
    virtual std::array<int, 2> Gedrueckt(int sitz) = 0;  // Kartenindizes
    virtual TaufeAntwort Ansage(int sitz) = 0;
};

}  // namespace brix
