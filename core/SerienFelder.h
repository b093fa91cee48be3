// Felder der Spielliste einer Serie (Seeger-Fabian-Zähler, Bock) je Sitz und
// am Tisch. Tisch.h mischt sie in SpielerDaten und Tisch ein. Das Buchen
// selbst steht in records/Spielliste.h.
#pragma once

#include <string>

#include "core/Feld.h"

namespace brix {

// 96 Runden zu drei Spielen, die längste Serie, die die Einstellungen erlauben.
inline constexpr int SpiellisteGroesse = 288;
inline constexpr int SpiellisteTextLaenge = 128;  // Zeichen

// Ein Eintrag der Spielliste; Eintrag n gehört zum Spiel Nummer n.
struct SpiellistenEintrag {
    int Alleinspieler = 0;   // 0 bei einem eingepassten Spiel
    bool Gewonnen = false;
    int Wert = 0;            // gebuchter Wert: positiv gewonnen, negativ verloren, 0 eingepasst
    Feld<int, 1, 3> Stand{}; // Punkte jedes Sitzes nach diesem Spiel
    std::string Text;        // Listentext, höchstens 128 Zeichen
};

// Je Sitz; die laufenden Punkte (Punkte) stehen in SpielerDaten selbst.
struct SpielerSerienFelder {
    int SerieGewonnen = 0;   // als Alleinspieler gewonnen
    int SerieVerloren = 0;   // als Alleinspieler verloren
    int SerieGegner = 0;     // vom Alleinspieler verloren, während dieser Sitz Gegner war
    int Leistung = 0;        // Seeger-Fabian, berechnet beim Zeigen der Liste
};

struct TischSerienFelder {
    Feld<SpiellistenEintrag, 1, SpiellisteGroesse> Spielliste{};
    int UebertragNr = 0;     // Spiel, dessen Zeile die übertragenen Stände zeigt; 0 sonst

    // Bockrunden: eingeschaltet (offline "brixBockrunden", am Spaßtisch immer)
    // und die Auslöser (Bitmenge, "brixBockOption"; am Spaßtisch 111).
    bool Bockrunden = false;
    int BockOption = 79;
};

}  // namespace brix
