// Die Spieldatei auf der Platte: ganz lesen, dann das Abbild prüfen und in den
// Tisch übernehmen (records/Spielstand.h); schreiben über eine vorläufige
// Datei im selben Ordner, die nach fsync über das Ziel umbenannt wird. Ein
// Fehler kommt als deutscher Text mit dem Grund zurück; eine vorhandene Datei
// bleibt dann unberührt, der Tisch ebenso.
#pragma once

#include <string>

#include "records/Spielstand.h"

namespace brix {

// Liest die ganze Datei; bei einem Fehler false und der Grund.
bool DateiLesen(const std::string& pfad, Bytes& inhalt, std::string& grund);

// Schreibt die Bytes sicher an den Pfad; leer bei Erfolg, sonst die Meldung.
std::string DateiSicherSchreiben(const std::string& pfad, const Bytes& inhalt);

// Die Meldung, wenn eine Datei keine gültige Spieldatei ist.
std::string UngueltigeDateiMeldung(const std::string& pfad);

// Speichert den Tisch; leer bei Erfolg, sonst die Meldung.
std::string PartieSpeichern(const Tisch& t, const std::string& pfad);

// Lädt die Datei in den Tisch; leer bei Erfolg, sonst die Meldung (der Tisch
// bleibt dann, wie er war).
std::string PartieLaden(Tisch& t, const std::string& pfad, bool namenBehalten);

}  // namespace brix
