// Das Reizen eines Spiels zwischen den drei Sitzen: der Ablauf
// (ReizenDurchfuehren), ein Reizgang (Sager gegen Hörer), die Frage an einen
// Sitz, der Hörerwert, die Reizanzeigen unter den Namen und die Seite des
// Anwenders im Reizdialog.
#pragma once

#include <string>

#include "kontext/Kontext.h"

namespace brix {

// Liefert den Alleinspieler 1..3 oder 0, wenn eingepasst wird (4 nach dem
// Fehler "Fehler beim Reizen....").
int ReizenDurchfuehren(Ablaufkontext& k);

// Ein Reizgang: der Sager sagt Werte, der Hörer hält oder passt. Sager =
// Hörer = 1: der Anwender entscheidet allein, ob er 18 spielt.
void Reizgang(Ablaufkontext& k, int sager, int hoerer);

// Fragt einen Sitz, ob er beim Wert mitgeht (true) oder passt (false).
// Ein hörender Sitz (hoert) hält den gesagten Wert; entscheidet der Computer,
// prüft er ihn wie Hoererwert. Das gilt auch, wenn der Computer den Sitz erst
// während der Frage übernimmt, damit jedes Programm am Tisch gleich entscheidet.
bool FrageSpieler(Ablaufkontext& k, int sitz, int wert, bool hoert = false);

// Der Wert, zu dem ein hörender Sitz gefragt wird.
int Hoererwert(const Tisch& t, int sitz, int wert);
// Derselbe Wert, wie ihn ein Computersitz bekäme (auch für Sitz 1, wenn der
// Computer für den Anwender entscheidet).
int ComputerHoererwert(const Tisch& t, int sitz, int wert);

// Setzt die Reizanzeige unter dem Namen eines Sitzes.
void LabPassenAktuallisieren(Ablaufkontext& k, int sitz, bool auchAnwender);

// Index eines Werts auf der Reizleiter (der kleinste Eintrag, der ihn erreicht);
// 0 für Werte unter 18, 63 darüber.
int LeiterIndex(int wert);

}  // namespace brix
