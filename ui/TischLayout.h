// Die Maße des Tischfensters als reine Funktionen: Skalierung, Handzeile,
// Gegnerspalten, Stich, Skat, Namensschilder, Sprechblasen, Schaltflächen
// und Statusleiste. Alle Werte sind Pixel des Fensterinneren (Ursprung oben
// links); W und H sind dessen Breite und Höhe, L die Breite der angedockten
// Spielerliste (0 ohne).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace brix::layout {

inline constexpr int StatusleisteHoehe = 35;
inline constexpr int KarteB = 92;
inline constexpr int KarteH = 136;
inline constexpr int Hubhoehe = 40;        // gehobene Karte
inline constexpr int Handschritt = 35;     // mal S
inline constexpr int SymbolKante = 29;     // Knöpfe der Symbolleiste
inline constexpr int MenueknopfBreite = 78;
inline constexpr int BlaseB = 190;
inline constexpr int BlaseH = 78;

// S = W / 800, höchstens 1.5; 0.8, wenn das darunter liegt oder das Fenster
// bei angedockter Spielerliste schmaler als 12000 Twips ist.
double Skalierung(int W, bool listeAngedockt = false, double twipsProPixel = 15.0);

// Größenfaktor k des ganzen Tisches: 1 bis 800 Pixel Höhe oder 1100 Breite;
// größere Fenster vergrößern Karten, Abstände, Schilder und Blasen im selben
// Verhältnis, so weit Breite (W / 1100) und Höhe (H / 800) es zulassen. Alle Lagen, die mit
// S rechnen, rechnen dann mit S·k, alle festen Größen mit k.
double Kartenfaktor(int W, int H);
// Kartengröße beim Faktor k (92 x 136 bei k = 1).
QSize Kartengroesse(double k = 1.0);
// Ganzzahlig gerundete Größe v·k.
int Mal(int v, double k);

// Obere Kante der Handzeile R (die gehobene Zeile liegt bei R - 40·k).
int Handzeile(int H, int karteH = KarteH);
// Höhe, um die eine Karte gehoben wird.
int Hub(double k = 1.0);

// Linke Kante der Handkarte im Platz slot (1..anzahl) bei 10 oder 12 Karten.
// Die Hand bleibt zwischen den Schildern der Gegner (deren Breite hängt an
// twipsProPixel und k); wo sie sonst an sie stieße, liegen die Karten enger.
int HandX(int W, double S, int L, int slot, int anzahl, double k = 1.0, double twipsProPixel = 15.0);

// Abstand der Karten in den Gegnerspalten: 30·S, bei Fenster- oder
// Bildschirmhöhe bis 800 Pixel 26·S (mal k).
double Spaltenschritt(double S, int H, int bildschirmHoehe, double k = 1.0);

// Versatz der k-ten Karte (1..10 von unten) im Bogen ("Karten fächern").
int Bogenversatz(int k);

// Behälter der Gegnerspalte von Sitz 2 oder 3. letzteSichtbare: Nummer
// (1 = oberste .. 10 = unterste) der untersten sichtbaren Karte, 0 für keine;
// offen: die Karten liegen offen (Behälter so hoch wie die ganze unterste Karte).
QRect Spalte(int sitz, int W, double S, int L, double schritt, int letzteSichtbare = 10,
             bool offen = false, double k = 1.0);
// Obere Kante der j-ten Karte (1 = oberste) innerhalb des Behälters.
int SpaltenKarteY(int j, double schritt);

// Plätze der Stichkarten (linke obere Ecke) je Sitz. Der Stich endet über dem
// Schild von Sitz 1; in niedrigen Fenstern rückt er dafür nach oben und
// zusammen.
QPoint StichPlatz(int sitz, int W, int H, int L, QSize karte = {KarteB, KarteH},
                  int bildschirmBreite = 1600);

// Skatkarte 1 oder 2; spalteOben = obere Kante der Spalte von Sitz 3.
QPoint SkatPlatz(int nr, int W, int L, int spalteOben, double schritt, int karteB = KarteB);

// Größe eines Namensschilds (155 x 38; bei weniger als 15 Twips je Pixel breiter; mal k).
QSize SchildGroesse(double twipsProPixel = 15.0, double k = 1.0);
// Namensschild des Sitzes. Für Sitz 1 zählt die linke Kante der linken
// Handkarte: das Schild endet 4 Pixel über der gehobenen Zeile, damit keine
// gehobene Karte es verdeckt. Für 2 und 3 zählt der Behälter ihrer Spalte.
QRect Namensschild(int sitz, int W, int H, int L, int linkeHandkarte, const QRect& spalte,
                   double schritt, double twipsProPixel = 15.0, double k = 1.0);

// Sprechblase von Sitz 2 oder 3 neben ihrer Spalte.
QRect Sprechblase(int sitz, const QRect& spalte, QSize blase = {BlaseB, BlaseH});

// Statusleiste, Menüknopf, die zwei Statustexte.
QRect Statusleiste(int W, int H);
QRect Menueknopf(int W, int H);
QRect Statustext(int nr, int W, int H);
// Symbolknopf 0..7 der Symbolleiste (0/7 und 5/6 teilen sich den Platz).
QRect Symbolknopf(int nr, int W, int H);

// Tastaturknopf unter einer Handkarte: am linken Rand der Karte, unten bündig.
QRect Tastaturknopf(const QRect& karte, QSize knopf = {20, 20});

// Aktionsknöpfe: "&Aufgeben" (und Auflegen am selben Platz) rechts neben dem
// Schild von Sitz 1, "&Kontra"/"&Re" 3 Pixel rechts von "&Aufgeben",
// "&Rest abg." 4 Pixel rechts vom Auflegen-Knopf.
QRect AufgebenKnopf(const QRect& schild1, QSize knopf, int rangSymbolBreite = 0);
QRect RechtsDaneben(const QRect& links, QSize knopf, int abstand);

// Die Aktionsknöpfe zusammen. Reicht ihre Reihe rechts neben dem Schild von
// Sitz 1 in das Schild eines Gegners oder über den Tisch hinaus, stehen sie
// stattdessen in einer Reihe über dem Schild von Sitz 1: kein Knopf verdeckt
// ein Namensschild.
struct Aktionsknoepfe {
    QRect Aufgeben, Auflegen, Rest, Kontra, Re;
};
Aktionsknoepfe AktionsknoepfeAnordnen(const QRect& schild1, const QRect& schild2, const QRect& schild3,
                                      int tischBreite, QSize aufgeben, QSize rest, QSize kontra, QSize re,
                                      int rangSymbolBreite = 0);

}  // namespace brix::layout

namespace brix::layout {

// Art eines Dialogs für DialogPlatzieren.
enum class Dialogart {
    Spieldialog,  // Drücken, Spielansage, Skat aufnehmen: über dem Schild von Sitz 1
    Reizdialog,   // wie Spieldialog, 5 Pixel höher
    Sonstiger,    // mittig auf dem Tischfenster
};

// Linke obere Ecke eines Dialogs (Bildschirmkoordinaten). fenster: das
// Tischfenster auf dem Bildschirm, schild1: das Schild von Sitz 1 auf dem
// Bildschirm, L: angedockte Spielerliste. Spieldialoge stehen waagrecht
// mittig und enden 4 Pixel über dem Schild, bleiben aber auf dem
// Bildschirm; sonst mittig auf dem Fenster (minimiert: auf dem Bildschirm).
QPoint DialogPosition(Dialogart art, QSize dialog, const QRect& fenster, const QRect& schild1,
                      const QRect& bildschirm, int L = 0, bool minimiert = false);

}  // namespace brix::layout
