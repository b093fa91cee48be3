// Grundwerte, Reizleiter, Spitzen, Spielwert, gebuchter Wert und die Texte,
// die ein angesagtes Spiel beschreiben.
#pragma once

#include <optional>
#include <string>

#include "core/Tisch.h"

namespace brix {

// Grundwert je Spielart 1..10.
int Grundwert(int spielart);

// Die 63 Reizwerte aufsteigend, Index 1..63.
const Feld<int, 1, 63>& Reizwerte();
bool IstReizwert(int w);

// Der kleinste Reizwert über w; 0 ab w >= 240 (264 wird nie als nächstes Gebot angeboten).
int NaechsterReizwert(int w);
// Der Reizwert direkt unter w, wenn w auf der Leiter steht; sonst und bei 18: 0.
int VorigerReizwert(int w);

// Grenzen der Regeln.
inline constexpr int SchneiderGrenze = 30;      // mit 30 Augen oder weniger ist man Schneider
inline constexpr int HoechstesOhneHand = 168;   // darüber nur noch als Handspiel

// Spitzen: positiv "mit", negativ "ohne", 0 im Nullspiel.
int Matadore(const Tisch& t, int sitz, int spielart, bool mitSkat, bool zwoelfKarten,
             bool schaetzen);

struct Wertangaben {
    bool MitSkat = true;
    bool Schneider = false;
    bool Schwarz = false;
    bool Hand = false;
    bool SchneiderAngesagt = false;
    bool SchwarzAngesagt = false;
    bool Ouvert = false;
    bool Schaetzen = false;
    std::optional<int> AugenAlleinspieler;
};

// Ergebnis einer Spielwertberechnung: Wert = Grundwert x Stufen.
struct Spielwertung {
    int Wert = 0;
    int Stufen = 0;  // Multiplikator nach Kontra/Re, vor dem Grundwert
};

Spielwertung Spielwert(const Tisch& t, int sitz, int spielart, const Wertangaben& w);
Spielwertung Spielwert(const Tisch& t, int sitz, int spielart, bool mitSkat, bool schneider, bool schwarz,
                       bool hand, bool schneiderAngesagt, bool schwarzAngesagt, bool ouvert,
                       bool schaetzen, std::optional<int> augenAlleinspieler = std::nullopt);

// Die Angaben des laufenden Spiels (Ansagen und erreichte Stufen) mit den
// Augen des Alleinspielers, so wie das Ergebnis sie bewertet.
Wertangaben EndgueltigeAngaben(const Tisch& t);

// Überreizt-Prüfung am Spielende (für jede Spielart außer Null, Null Hand und
// Null ouvert): setzt Spiel.Ueberreizt und liefert es.
bool UeberreiztPruefen(Tisch& t);

// Der gebuchte Wert eines beendeten Spiels (Eintrag in der Spielliste).
// Die Augen des Alleinspielers sind die endgültigen, mit dem Skat.
int GebuchterWert(const Tisch& t);

// Statuszeile eines angesagten Spiels, z. B. "Du spielst Pik-Hand, Schneider."
std::string Spielbeschreibung(const Tisch& t, int sitz, int spielart);
// Wertaufschlüsselung, z. B. "Mit zweien, Spiel drei, Hand vier, Schneider fünf".
std::string Wertaufschluesselung(const Tisch& t, int sitz, int spielart, const Wertangaben& w);
// Kurzer Listentext, z. B. "mit zweien Hand, Schneider".
std::string Kurzbeschreibung(const Tisch& t, int sitz, int spielart, const Wertangaben& w);

}  // namespace brix
