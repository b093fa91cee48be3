// Die Sätze der Sitze: Reizsätze und Reaktionen werden zu Blasentext und
// Stimmschlüssel aufgelöst (mit ihrer Zufallswahl), dann gezeigt und
// gesprochen (Sagen), dazu die Ansage des Spiels (SpielAnsagen).
#pragma once

#include <string>
#include <vector>

#include "kontext/Kontext.h"

namespace brix {

struct Aufgeloest {
    std::string Blase;     // leer: keine Blase
    std::string Stimme;    // Stimmschlüssel bzw. Geräusch; leer: keiner
    bool Geraeusch = false;
    bool Nichts = false;   // mit kurzen Dialogen entfällt der Satz ganz
    bool Ansage = false;   // "Trumpf ...": das Spiel wird angesagt
};

// Stimmschlüssel eines Reizwerts ("18", "2" für 22, "0" oder "3" für 23 ...).
std::string ReizwertStimme(int wert, Zufall& z);

// Löst einen Satz auf (Blasentext und Stimmschlüssel mit ihrer Zufallswahl).
// Die Reizfelder des Sitzes liest er nur; was ein Reizsatz bedeutet, hält das
// Reizen selbst fest. Einige Reaktionen führen ReaktionGezeigt nach.
Aufgeloest PhraseAufloesen(Tisch& t, Zufall& z, int sitz, const std::string& phrase);

// Der Blasentext nach den Umbruchregeln (Komma, "Null ouvert Hand!").
std::string BlasentextFormen(const std::string& text);

// Zeigt und spricht einen Satz für Sitz 1..3.
void Sagen(Ablaufkontext& k, int sitz, const std::string& phrase, bool andereVerbergen,
           bool kurzZeigen);

// Eine Stimme oder ein Geräusch; ohne Ton (oder ohne Datei) wartet ein
// nicht asynchroner Aufruf eine halbe Sekunde. Der Tonschalter (TonAn) bringt
// Stimmen und Geräusche zum Schweigen, nur das Anklopfen nicht. Ein Schlüssel,
// der in der Stimmliste fehlt, ist ein Fehler des Programms: mit der
// Grenzprüfung bricht es dann ab (sonst bleibt es still).
void Abspielen(Ablaufkontext& k, const std::string& schluessel, int sitz, bool asynchron);

// Die Stimme des Alleinspielers sagt das angesagte Spiel an.
void SpielAnsagen(Ablaufkontext& k, bool asynchron);

bool IstGeraeusch(const std::string& schluessel);

// Alle Stimmschlüssel und Geräusche der Satztabellen (für die Stimmliste).
std::vector<std::string> PhrasenStimmen();
// Alle Stimmschlüssel der Spielansage.
std::vector<std::string> AnsageStimmen();

// Ein zufälliger Gegner des Alleinspielers unter den Sitzen 2 und 3 (ohne
// Alleinspieler oder wenn der Anwender spielt: einer der beiden).
int ZufallsGegner(const Tisch& t, Zufall& z);

}  // namespace brix
