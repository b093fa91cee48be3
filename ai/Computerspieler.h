// Was der Spielablauf den Computerspieler fragt. Alle Entscheidungen hängen
// nur vom Tischzustand ab: derselbe Tisch gibt auf jedem Rechner dieselbe Antwort.
#pragma once

#include "core/Tisch.h"

namespace brix {

// Bewertung aller drei Blätter nach dem Geben, vor dem Reizen.
void BlaetterBewerten(Tisch& t);

// Reizentscheidung eines Computersitzes für einen Wert: sagen bzw. halten (true)
// oder passen (false).
bool ReizwertHalten(Tisch& t, int sitz, int wert);

// Skat aufnehmen (true) oder Hand spielen (false).
bool SkatAufnehmen(Tisch& t, int sitz);

// Skatsuche auf den zwölf Karten (Hand und Skat): je Spielart die zwei Karten
// zum Drücken (Spieler.Ablagekarten), Zielaugen, Gewinnchancen. Auch für die
// Tipps des Skat- und Ansagedialogs von Sitz 1 (setzt Spiel.SkatSucheErledigt).
void SkatSuchen(Tisch& t, int sitz);

// Spielwahl in der Skatphase: die anzusagende Spielart (Spiel.Ansagespiel),
// 0 = nichts gefunden (dann Grand). Nach der Skataufnahme kommen Spiele, die
// nur aus der Hand gehen, nicht in Frage.
int SpielWaehlen(Tisch& t, int sitz, bool nachAufnahme = false);

// Nach dem Aufnehmen: wählt das Spiel und legt zwei Karten in den Skat
// (Besitzer 4, Zustand 4); danach hält der Sitz zehn Karten.
void Druecken(Tisch& t, int sitz);

// Das Spiel, das der Computer-Alleinspieler ansagt.
struct Ansage {
    int Spielart = 0;
    bool Hand = false;
    bool SchneiderAngesagt = false;
    bool SchwarzAngesagt = false;
    bool Ouvert = false;
};
Ansage AnsageErmitteln(Tisch& t, int sitz);

// Die Karte, die der Computersitz jetzt spielt: ein Platz 1..10 seines Blatts,
// immer eine erlaubte Karte.
int KarteWaehlen(Tisch& t, int sitz);

// Vor dem Ausspielen des Computer-Alleinspielers: legt er seine Karten auf?
bool AuflegenPruefen(Tisch& t);

// Die Gegenspieler prüfen ein Auflegen: true, wenn der Alleinspieler mit
// offenen Karten gegen jede Verteidigung alle restlichen Stiche bekommt (im
// Nullspiel: keinen Stich mehr). Ist die Suche zu groß, gilt es als nicht
// bewiesen (false).
bool AuflegenAnerkennen(Tisch& t);

// Null ouvert: kann der offene Alleinspieler noch gefangen werden (aus der
// Sicht des Gegenspielers sitz)? Setzt selbst nichts; Spiel.NullOuvertGeschenkt
// setzt die Ausspielliste der Gegenspieler, wenn er nicht mehr zu fangen ist.
bool NullFangbar(Tisch& t, int sitz);

// Hausregel Kontra/Re (nur mit Tisch.KontraReErlaubt, im Kartenspiel): gibt der
// Gegenspieler sitz Kontra? Gefragt, bevor er seine erste Karte spielt.
bool KontraSagen(Tisch& t, int sitz);
// Gibt der Alleinspieler sitz nach einem Kontra Re? Gefragt, sobald das Kontra
// fällt und er noch keine Karte gespielt hat.
bool ReSagen(Tisch& t, int sitz);

}  // namespace brix
