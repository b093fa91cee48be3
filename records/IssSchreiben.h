// Ein beendetes Spiel als Protokollzeile des International Skat Server:
// Geben, Reizen, Skat, Ansage, jede Karte, Sonderzüge und das Ergebnis.
// Reine Funktion des Tischs, ohne Datei und Qt; IssZeileLesen liest die Zeile
// zurück, und replay-iss spielt sie zum selben Ergebnis nach.
//
// Sitze wie im Protokoll: 0 Vorhand, 1 Mittelhand, 2 Hinterhand.
//
// Das Reizen steht nicht Wort für Wort am Tisch; geschrieben wird eine Reizfolge
// in Schritten der Leiter, die zum selben Alleinspieler und Reizwert führt
// (wer in der ersten Runde gewann, wie weit dort gereizt wurde).
//
// Die Abkürzungen des Spiels werden zu Zügen des Servers: Aufgabe der
// Gegenspieler "RE" beider Gegenspieler, Aufgabe des Alleinspielers und "Rest
// abgeben" "RE" des Alleinspielers, Auflegen "SC". Das Protokoll nennt sich
// PC[Brix-Skat]: in ihm ist "SC" das Auflegen nach ISkO (der Alleinspieler
// beansprucht alle weiteren Stiche; gewinnt ein Gegenspieler doch einen, gehört
// ihnen der Rest), beim Server nur das Zeigen der Karten.
#pragma once

#include <string>

#include "core/Tisch.h"

namespace brix {

struct IssKopf {
    std::string Id;           // ID[...]
    std::string Datum;        // DT[...], leer: ohne Datum
    // Zahl der gespielten Karten, als der Alleinspieler sein Blatt auflegte; -1: nicht aufgelegt.
    int KartenBeiAuflegen = -1;
};

// Schneider und Schwarz, wie der Server sie meldet (s:, z:): im Spiel von
// einer der beiden Parteien erreicht, nicht durch eine Ansage allein; im
// Nullspiel, nach der Aufgabe des Alleinspielers und in einem Spiel mit
// angesagtem Schwarz (auch ouvert), das ein Stich der Gegenspieler vor dem
// letzten beendet, nie.
struct IssStufen {
    bool Schneider = false;
    bool Schwarz = false;
};
IssStufen IssErreichteStufen(const Tisch& t);

inline constexpr const char* IssEigenerOrt = "Brix-Skat";
// Das Ergebnis eines eingepassten Spiels: "R[passed]", ohne weitere Felder.
inline constexpr const char* IssEingepasst = "passed";

// Die Zeile "(;GM[Skat]...;)" ohne Zeilenende, für ein beendetes Spiel.
std::string IssZeileSchreiben(const Tisch& t, const IssKopf& kopf);

// Zahl der bisher gespielten Karten des laufenden Spiels (0..30).
int GespielteKartenZahl(const Tisch& t);

}  // namespace brix
