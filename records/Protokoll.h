// Das Spielprotokoll (t.Protokoll): Verteilung, Ansage, gedrückte Karten,
// jeder Stich, Abkürzungen, Spielausgang und der Schlussblock mit Augen,
// Stichen und Hinweis. Zeilenenden CR LF; nur die Ergebnistexte des
// Spielendes (Kopfzeile, Aufschlüsselung) bringen einfache LF mit.
//
// Jede Funktion schreibt ihr Stück dort, wo es im Spiel entsteht; der
// Spielablauf ruft sie an diesen Stellen.
#pragma once

#include <string>

#include "core/Tisch.h"

namespace brix {

// Die Zeilen der Abkürzungen.
inline constexpr const char* kProtokollAuflegen = "-->Alleinsp. legt sein Blatt auf!";
inline constexpr const char* kProtokollRestGeschenkt = "-->Alleinsp. schenkt Rest!";
inline constexpr const char* kProtokollAuflegenFehlgeschlagen =
    "---> Stich der Gegenspieler nach Auflegen des Alleinspielers!";

// Eine Karte in der Schreibweise des Protokolls: Farbname des Kartensatzes,
// "-" und der Rangname ("Herz-As", "Kreuz-Bube"; deutsch "Rot-Daus",
// "Eichel-Unter"). "?" für einen ungültigen Index.
std::string Kartenname(const Tisch& t, int k);

// Die Ansagezeile vor den bisherigen Text: Ansagetext, " bei ", Reizwert, CR LF.
void ProtokollAnsage(Tisch& t, const std::string& ansage);

// Der Block "Ursprüngliche Verteilung: " vor den bisherigen Text: je Sitz und
// für den Skat die Karten nach Ursprung, aufsteigend nach Kartenindex.
void ProtokollVerteilung(Tisch& t);

// CR LF, "Gedrückt: ", die zwei Karten im Skat, CR LF.
void ProtokollAbgelegt(Tisch& t);

// Eine gespielte Karte (vor ihrer Wirkung, stich und position wie im Stich).
// Die erste Karte des Spiels bringt davor die gedrückten Karten (außer im
// Handspiel), "Vorhand: " und "Stichfolge: "; die erste Karte jedes Stichs
// dessen Nummer.
void ProtokollKarte(Tisch& t, int stich, int position, int karte);

// Eine Abkürzung: CR LF, der Text, CR LF.
void ProtokollAbkuerzung(Tisch& t, const std::string& text);

// Der Spielausgang: zwei CR LF, "Spielausgang: ", CR LF, Kopfzeile, CR LF,
// Aufschlüsselung.
void ProtokollSpielausgang(Tisch& t, const std::string& kopf, const std::string& aufschluesselung);

// Der Hinweis zum Spielende ("Stich der Gegner nach Auflegen!" usw.); leer,
// wenn keiner zutrifft. Das Ergebnisfenster zeigt ihn auch (rot).
std::string Ergebnishinweis(const Tisch& t);

// Augen und Stiche beider Parteien und der Hinweis, wenn das Ergebnisfenster
// nach einem Spiel mit Alleinspieler aufgeht, das er nicht aufgegeben hat;
// sonst nichts.
void ProtokollAugenUndStiche(Tisch& t);

// Der Text zum Anzeigen und Drucken: jedes LF ohne CR davor wird CR LF.
std::string ProtokollZurAnzeige(const std::string& protokoll);

}  // namespace brix
