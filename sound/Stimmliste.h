// Die Stimmliste: jeder Schlüssel, den das Programm sprechen kann, mit dem
// Text, den die mitgelieferten Stimmen dazu sagen, und jedes Geräusch. Der
// Bau erzeugt daraus die Dateien der Stimmordner und des Geräuschordners
// (brix-stimmliste gibt die Liste aus), die Tests prüfen sie gegen die
// Satztabellen und die Dateien.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace brix {

struct Stimmtext {
    const char* Schluessel;
    const char* Text;  // was die erzeugte Stimme sagt
};

// Jeder Stimmschlüssel einmal (ohne Rücksicht auf Groß- und Kleinschreibung).
std::span<const Stimmtext> Stimmtexte();

// Jedes Geräusch, das das Programm abspielt.
const std::vector<std::string>& Geraeuschschluessel();

// Alle Schlüssel, die die Abläufe sprechen: die Satztabellen, die Reizwerte,
// die Spielansage und die Stimmen des Anwenders, des Spielendes und der Aufgabe.
std::vector<std::string> GesprocheneSchluessel();

// Der Schlüssel hat eine Stimme oder ist ein Geräusch der Liste (Groß- und
// Kleinschreibung zählen nicht, wie bei den Dateinamen).
bool SchluesselBekannt(const std::string& schluessel);

// Kleinbuchstaben (nur A..Z): so vergleichen sich Schlüssel und Dateinamen.
std::string Kleinschreibung(std::string s);

}  // namespace brix
