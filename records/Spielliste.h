// Die Spielliste einer Serie: ein Spiel buchen, die Bockrunden führen, das
// Serienende erkennen und die Leistung nach Seeger-Fabian ("Leistung nach SkWO").
// Die Felder stehen in core/SerienFelder.h; der gebuchte Wert ist GebuchterWert
// aus core/Spielwert.h.
#pragma once

#include <string>
#include <string_view>

#include "core/Tisch.h"

namespace brix {

// Bits der Bockauslöser (Einstellung "brixBockOption").
inline constexpr int BockGrand120 = 1;        // gewonnener Grand mit Spielwert >= 120
inline constexpr int BockGrandHand = 2;       // gewonnener Grand-Hand oder Grand ouvert
inline constexpr int BockSechzig = 4;         // verlorenes Farb-/Grandspiel mit 60 Augen
inline constexpr int BockKontraVerloren = 8;  // verlorenes Spiel mit Kontra
inline constexpr int BockKontra = 16;         // jedes Spiel mit Kontra
inline constexpr int BockSchneider = 32;      // gewonnenes Farb-/Grandspiel mit Schneider
inline constexpr int BockNurMitDreiSpielen = 64;  // kein neuer Bock, wenn weniger als 3 Spiele bleiben
inline constexpr int BockOptionVorgabe = 79;
inline constexpr int BockOptionSpasstisch = 111;

// Setzt die Serie zurück: Punkte und Zähler aller Sitze, SpielNr, RundenGespielt,
// BockSpiele, UebertragNr und die Spielliste.
void SerieZuruecksetzen(Tisch& t);

// Bucht das beendete Spiel Nummer Partie.SpielNr mit dem gebuchten Wert v und
// dem Listentext: Eintrag in der Spielliste (nur für 1..288; die Liste läuft
// nie über), Zähler, Bockbuchführung (BockBuchen), Punkte des Alleinspielers
// (nicht bei ErgebnisErneut) und die Stände. Alleinspieler und Ergebnis kommen
// aus t.Spiel. Bei einer Rekonstruktion (t.Rekonstruktion) bucht es nichts.
// v ist GebuchterWert(t), vorher berechnet: das Bockspiel verdoppelt dort, und
// BockSpiele zählt erst hier herunter.
void SpielBuchen(Tisch& t, int v, std::string_view text);

// Ob das beendete Spiel mit dem gebuchten Wert v eine Bockrunde auslöst
// (nur bei eingeschalteten Bockrunden und nicht bei einer Rekonstruktion;
// ohne die Einschränkung durch Bit 64).
bool BockAusloesen(const Tisch& t, int v);

// Die Bockbuchführung nach einem Spiel: BockSpiele - 1, wenn über 0; bei einem
// Auslöser + 3, außer mit Bit 64, wenn Runden x 3 - 3 < SpielNr.
// Wird von SpielBuchen aufgerufen.
void BockBuchen(Tisch& t, int v);

// "Bockrunde (Noch 3 Spiele)" / "Bockrunde (Noch 1 Spiel)"; leer ohne Bockspiele.
std::string Bockanzeige(const Tisch& t);

// Ist die Serie zu Ende? Mit Runden > 0 nach Spiel 3 x Runden; mit Runden = 0,
// sobald die Punkte eines Sitzes die Punktgrenze übersteigen (spätestens, wenn
// die Spielliste voll ist).
bool PartieZuEnde(const Tisch& t);

// Punkte + (SerieGewonnen - SerieVerloren) x 50 + SerieGegner x 40.
int Leistung(const Tisch& t, int sitz);
// Berechnet Spieler[s].Leistung für alle drei Sitze.
void LeistungBerechnen(Tisch& t);

// Der Sitz mit der höchsten Leistung (bei Gleichstand der kleinere); berechnet
// dabei die Leistung aller Sitze.
int SerienSieger(Tisch& t);

}  // namespace brix
