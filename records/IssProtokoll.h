// Spielprotokolle des International Skat Server: eine Zeile
// "(;GM[Skat]...ID[n]...MV[w <32 Karten> <Züge>]R[<Ergebnis>] ;)" wird zu
// einer IssPartie oder zu einem Fehlertext. Reine Funktion ohne Datei und Qt;
// eine kaputte Zeile ergibt einen Fehlertext, nie einen Absturz.
//
// Sitze wie im Protokoll: 0 Vorhand, 1 Mittelhand, 2 Hinterhand.
// Karten als Kartenindex von core/ (KarteAusKuerzel: "CJ" ist der Kreuz-Bube).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brix {

enum class IssZugArt {
    Gebot,       // eine Zahl: Reizwert
    Halten,      // "y"
    Passen,      // "p"
    SkatNehmen,  // "s"
    SkatZeigen,  // "w XX.YY": der Server zeigt dem Alleinspieler den Skat
    Ansage,      // Spielart, Zusätze, gedrückte Karten (und offenes Blatt)
    Karte,       // eine gespielte Karte
    Sonderzug,   // "RE" (aufgeben), "SC" (Karten zeigen), "TI" (Zeit), "LE" (verlassen) ...
};

struct IssZug {
    int Sitz = 0;             // 0..2; -1 für "w" (der Server)
    IssZugArt Art = IssZugArt::Gebot;
    std::string Text;         // der Zug wie im Protokoll
    int Gebot = 0;            // bei Gebot
    int Karte = 0;            // bei Karte
    std::vector<int> Karten;  // bei SkatZeigen die zwei Skatkarten
};

struct IssAnsage {
    char Typ = 0;             // 'G', 'C', 'S', 'H', 'D', 'N'
    int Spielart = 0;         // Spielart von core/ (SpielKaro..SpielKreuz, Null..NullOuvertHand, Grand, GrandOuvert)
    bool Hand = false;
    bool SchneiderAngesagt = false;
    bool SchwarzAngesagt = false;
    bool Ouvert = false;
    std::vector<int> Gedrueckt;     // die zwei gedrückten Karten, wenn der Skat aufgenommen wurde
    std::vector<int> OffenesBlatt;  // bei ouvert das aufgelegte Blatt, wenn angegeben
};

struct IssErgebnis {
    int Alleinspieler = -1;   // d: 0..2; -1 eingepasst
    bool Gewonnen = false;    // win / loss
    bool Eingepasst = false;  // pass (oder kein Alleinspieler)
    int Wert = 0;             // v: gebuchter Wert, verlorene Handspiele doppelt
    int Matadore = 0;         // m: negativ = ohne
    bool Ueberreizt = false;  // overbid (sonst bidok)
    int Augen = 0;            // p: Augen des Alleinspielers mit dem Skat
    int Stiche = 0;           // t: Stiche des Alleinspielers
    bool Schneider = false;   // s
    bool Schwarz = false;     // z
    std::array<int, 3> Strafpunkte{};  // p0, p1, p2
    int Verlassen = -1;       // l: Sitz, der das Spiel verließ, sonst -1
    int Zeitueberschreitung = -1;  // to: Sitz mit Zeitüberschreitung, sonst -1
    int Aufgabe = 0;          // r: 1, wenn aufgegeben wurde
};

struct IssPartie {
    std::string Id;                        // ID[...]
    std::array<std::string, 3> Spielernamen;  // P0..P2
    std::string Datum;                     // DT[...]
    std::array<int, 32> Karten{};          // Sitz 0, 1, 2 je zehn, dann der Skat
    std::vector<IssZug> Zuege;             // alle Züge nach dem Geben, in Reihenfolge
    int Alleinspieler = -1;                // Sitz der Ansage; -1 ohne Ansage
    bool SkatAufgenommen = false;
    bool HatAnsage = false;
    IssAnsage Ansage;
    IssErgebnis Ergebnis;

    // Die Karten eines Sitzes 0..2 (zehn) und der Skat (zwei).
    std::array<int, 10> Blatt(int sitz) const;
    std::array<int, 2> Skat() const;
};

// Eine Protokollzeile lesen: die Partie oder ein Fehlertext (deutsch).
std::variant<IssPartie, std::string> IssZeileLesen(std::string_view zeile);

}  // namespace brix
