// Spielprotokolle des International Skat Server: eine Zeile
// "(;GM[Skat]...ID[n]...MV[w <32 Karten> <Züge>]R[<Ergebnis>] ;)" wird zu
// einer IssPartie oder zu einem Fehlertext. Reine Funktion ohne Datei und Qt;
// eine kaputte Zeile ergibt einen Fehlertext, nie einen Absturz.
//
// Sitze wie im Protokoll: 0 Vorhand, 1 Mittelhand, 2 Hinterhand.
// Karten als Kartenindex von core/ (KarteAusKuerzel: "CJ" ist der Kreuz-Bube).
//
// Grenzen werden geprüft, bevor etwas gespeichert wird: eine Zeile hat höchstens
// IssHoechstLaenge Bytes, ihre Züge (MV) höchstens IssHoechstZuege Züge.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brix {

inline constexpr std::size_t IssHoechstLaenge = 64 * 1024;
// Reizen (höchstens zweimal die Leiter mit Antworten), Skat, Ansage, Drücken,
// 30 Karten und die Sonderzüge passen weit darunter.
inline constexpr std::size_t IssHoechstZuege = 400;

enum class IssZugArt {
    Gebot,       // eine Zahl: Reizwert
    Halten,      // "y"
    Passen,      // "p"
    SkatNehmen,  // "s"
    SkatZeigen,  // "w XX.YY": der Server zeigt dem Alleinspieler den Skat
    Ansage,      // Spielart, Zusätze, gedrückte Karten (und offenes Blatt)
    Druecken,    // die zwei gedrückten Karten als eigener Zug nach der Ansage
    Karte,       // eine gespielte Karte
    Sonderzug,   // "RE" (aufgeben), "SC" (Karten zeigen), "TI.n" (Zeit), "LE.n" (verlassen)
};

struct IssZug {
    int Sitz = 0;             // 0..2; -1 für "w" (der Server)
    IssZugArt Art = IssZugArt::Gebot;
    std::string Text;         // der Zug wie im Protokoll
    int Gebot = 0;            // bei Gebot
    int Karte = 0;            // bei Karte
    std::vector<int> Karten;  // bei SkatZeigen die zwei Skatkarten, bei Druecken die gedrückten
    int Betroffen = -1;       // bei "TI"/"LE": der Sitz 0..2, der die Zeit überschritt oder ging
};

// Ouvert im Farbspiel und Grand ("CO", "GO", älter "CHO", "GHO") heißt Hand,
// Schneider und Schwarz angesagt; Schwarz angesagt schließt Schneider ein.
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
    bool Eingepasst = false;  // "passed" (Server), "pass" (ältere eigene Protokolle) oder d:-1 ohne win/loss
    bool Strafe = false;      // penalty: kein Spiel, ein Sitz überschritt die Zeit oder ging vor der Ansage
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
    std::string Ort;                       // PC[...]: wer das Protokoll schrieb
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

// Die ID einer Zeile (auch einer, die sich nicht lesen lässt), wie sie in einer
// Ausgabezeile stehen darf: ein schlichtes Wort (Buchstaben, Ziffern, "-", "_",
// ".", höchstens 40 Zeichen) unverändert, alles andere in Anführungszeichen und
// gekürzt; leer, wenn die Zeile kein "ID[...]" enthält.
std::string IssIdZitieren(std::string_view zeile);

// Ein Fundstück aus der Zeile für eine Ausgabezeile: in Anführungszeichen,
// Steuerzeichen, Anführungszeichen und Bytes über 0x7e ersetzt, höchstens
// `hoechstens` Zeichen.
std::string IssZitat(std::string_view s, std::size_t hoechstens = 20);

}  // namespace brix
