// Die Dialoge über dem Tischfenster wachsen mit dem Tisch: Schriften,
// Knöpfe, Kartenbilder, Symbole, Ränder und Abstände im selben Faktor k wie
// Karten und Schilder (layout::Kartenfaktor).
//
// Jedes Element merkt sich beim ersten Skalieren sein Grundmaß (die Maße bei
// k = 1); jedes weitere Skalieren rechnet von dort aus, damit sich keine
// Rundung aufhäuft. Frei gesetzte Elemente (Eltern ohne Layout) ändern Lage
// und Größe, Elemente in Layouts ihre Mindest- und Höchstmaße; Layouts ihre
// Ränder, Abstände und festen Zwischenräume. Kartenbilder werden in der neuen
// Größe neu gezeichnet (jede Größe einmal, aus dem Kartencache).
#pragma once

#include <QRect>
#include <QSize>

#include "ui/TischLayout.h"

class QWidget;

namespace brix {

class Hauptfenster;

// Bringt den Dialog (und alles in ihm) auf den Faktor k.
void DialogSkalieren(QWidget& dialog, double k);

// Der zuletzt gesetzte Faktor des Dialogs (1, solange nie skaliert wurde).
double DialogFaktor(const QWidget& dialog);

// Der Faktor, mit dem der Tisch in diesem Fenster gezeichnet wird.
double TischFaktor(const QWidget& tischfenster);

// Skaliert den Dialog auf den Faktor des Tischfensters und hält ihn dort:
// ändert das Tischfenster seine Größe, wächst oder schrumpft der Dialog mit
// und wird neu platziert.
void DialogMitTischSkalieren(QWidget& dialog, Hauptfenster& tisch,
                             layout::Dialogart art = layout::Dialogart::Sonstiger);

// Lage und Größe eines frei gesetzten Elements im Grundmaß; es erscheint
// sofort im aktuellen Faktor seines Dialogs.
void GrundlageSetzen(QWidget& w, const QRect& grund);
// Die Lage im Grundmaß (die gemerkte, sonst die aktuelle durch den Faktor).
QRect Grundlage(const QWidget& w);
// Feste Größe bzw. Höhe eines Elements (auch des Dialogs selbst) im Grundmaß.
void GrundgroesseSetzen(QWidget& w, const QSize& grund);
void GrundhoeheSetzen(QWidget& w, int grund);

// Das Element behält die Lage, die sein Dialog ihm gibt (etwa eine Liste,
// die an einem Knopf aufklappt); nur seine Schrift wächst mit.
void FreieLageSetzen(QWidget& w);

}  // namespace brix
