// Die Spieldatei ".brixp" als Bytefolge: ein festes Abbild des Tisches in
// fester Feldreihenfolge (ganze Zahlen little-endian, Texte in Windows-1252,
// Schalter als -1/0). Nur Funktionen auf Bytes, ohne Datei: das Lesen und
// Schreiben der Datei steht in records/Spielstanddatei.h.
//
// Geschrieben wird immer Version 11 (46.454 Bytes); gelesen wird jede Version
// von 1 bis 11 nach ihrer Nummer. Felder einer höheren Version als der der
// Datei behalten ihren Wert im Tisch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Tisch.h"

namespace brix {

using Bytes = std::vector<std::uint8_t>;

inline constexpr int SpielstandVersion = 11;
inline constexpr std::size_t SpielstandGroesse = 46454;
inline constexpr std::string_view SpielstandKennung = "brixskatgp";
// Länge des Kommentars im Kommentardialog und der Kommentarzeile.
inline constexpr int KommentarLaenge = 219;
inline constexpr int MeldungLaenge = 255;
inline constexpr int ProtokollLaenge = 1200;

// Wie viele Bytes eine Datei der Version mindestens hat (0 für eine unbekannte Version).
std::size_t SpielstandLaenge(int version);

// Das Abbild des Tisches (Version 11).
Bytes SpielstandKodieren(const Tisch& t);

// Wie ein Abbild gelesen wurde.
enum class Spielstandfehler {
    Keiner,
    Kennung,       // die ersten zehn Bytes sind nicht "brixskatgp" (auch: leer, zu kurz)
    Version,       // Version außerhalb von 1..11
    Laenge,        // die Datei endet vor dem letzten Feld ihrer Version
    Wertebereich,  // eine Zahl, die den Tisch indiziert, liegt außerhalb ihres Bereichs
};

struct Spielstandergebnis {
    Spielstandfehler Fehler = Spielstandfehler::Keiner;
    int Version = 0;
    std::string Feld;  // bei Wertebereich: welches Feld
    bool Gelesen() const { return Fehler == Spielstandfehler::Keiner; }
};

// Liest das Abbild in den Tisch. Erst wenn Kennung, Version, Länge und jeder
// Wertebereich stimmen, ändert sich der Tisch (gelesen wird in eine Kopie);
// sonst bleibt er, wie er war. Mit namenBehalten bleiben die drei Namen.
Spielstandergebnis SpielstandDekodieren(const std::uint8_t* daten, std::size_t laenge, Tisch& t,
                                        bool namenBehalten = false);
inline Spielstandergebnis SpielstandDekodieren(const Bytes& d, Tisch& t, bool namenBehalten = false) {
    return SpielstandDekodieren(d.data(), d.size(), t, namenBehalten);
}

// Die Kommentarzeile (Partie.Meldung beim Speichern): der Kommentar (höchstens
// 219 Zeichen, ohne Leerzeichen am Ende), dann "<Version: x.yy.zz>"; das Ganze
// auf 255 Zeichen gekürzt.
std::string Kommentarzeile(const std::string& kommentar, int haupt, int neben, int revision);

// Texte an der Dateigrenze: UTF-8 nach Windows-1252 (ein Byte je Zeichen; was
// die Codepage nicht kennt, wird "?"), auf n Bytes gekürzt und mit Leerzeichen
// aufgefüllt; und zurück (ein Byte, das die Codepage nicht belegt, wird "?").
std::string NachWindows1252(std::string_view utf8, std::size_t n);
std::string AusWindows1252(std::string_view cp1252);

}  // namespace brix
