// Was eine gespielte Karte am Tisch bewirkt: Bedienpflicht, Buchführung,
// führende Karte, Stichgewinner, Abschluss eines Stichs und der nächste Stich.
// Der Spielablauf ruft diese Funktionen für jede Karte auf, gleich wer sie spielt.
#pragma once

#include "core/Tisch.h"

namespace brix {

// Hält der Sitz noch (Zustand 1) eine Karte der effektiven Farbe?
bool FarbeVorhanden(const Tisch& t, int sitz, int farbe);

// Darf der Sitz diese Karte jetzt spielen? Die Karte muss in seiner Hand sein;
// wer nicht ausspielt, muss die angespielte (effektive) Farbe bedienen, wenn er kann.
bool KarteErlaubt(const Tisch& t, int sitz, int karte);

// Sitz, dessen Karte nach der zweiten Karte führt; merkt sich deren Rang.
int StichFuehrt(Tisch& t, int stich);
// Sitz, der den vollständigen Stich gewinnt.
int StichGewinner(const Tisch& t, int stich);

enum class Stichstand { Offen, Komplett };

// Legt die Karte des Sitzes in den laufenden Stich und führt alle Bücher nach.
// Nach der dritten Karte ist der Stich entschieden: Gewinner, seine Stiche und
// Augen sind eingetragen; liegen bleibt er bis StichAblegen/NaechsterStich.
Stichstand KarteAusspielen(Tisch& t, int sitz, int karte);

// Die Karten des laufenden Stichs wandern auf den Stapel (Zustand 2 -> 3).
void StichAblegen(Tisch& t);

// Öffnet nach einem entschiedenen Stich den nächsten; der Gewinner spielt aus.
// Liefert false nach dem zehnten Stich.
bool NaechsterStich(Tisch& t);

// Setzt die Stiche für das Kartenspiel zurück; Stich 1, der Sitz spielt aus.
void KartenspielVorbereiten(Tisch& t, int ausspieler);

}  // namespace brix
