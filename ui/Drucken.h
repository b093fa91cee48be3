// Drucken der Spielliste, der Statistik und des Spielprotokolls: eine Seite
// (oder mehrere) mit Titel, Kopfzeilen und darunter einer Tabelle oder Text.
//
// Die Tabelle wird Zelle für Zelle als Text gemalt (mit Hintergrund, Farbe und
// Fettdruck der Zelle), nicht als Bild: so bleibt sie auf dem Papier scharf,
// und eine PDF-Datei lässt sich durchsuchen. Ein Auftrag malt auf jedes
// Seitengerät gleich: den Drucker (nach dem Druckerdialog), die Druckvorschau
// und die PDF-Datei ("Als PDF speichern").
#pragma once

#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QTableWidget;
class QWidget;

namespace brix {

struct Druckauftrag {
    QString Titel;           // 12 Punkt fett (Verdana)
    QStringList Kopfzeilen;  // 10 Punkt, je eine Zeile
    // Die Tabelle mit ihren Zellen; ihre erste Zeile ist die Kopfzeile und
    // steht auf jeder Folgeseite wieder oben. Ohne Tabelle: die Textzeilen.
    const QTableWidget* Tabelle = nullptr;
    QStringList Zeilen;
};

// Malt den Auftrag auf das Gerät; neue Seiten nach Bedarf.
void DruckauftragMalen(const Druckauftrag& a, QPagedPaintDevice& geraet);

// Der Druckerdialog, dann der Druck; false, wenn der Dialog abgebrochen wurde
// (dann wird nichts gedruckt).
bool Drucken(const Druckauftrag& a, QWidget* eltern);

// Die Druckvorschau; aus ihr heraus lässt sich drucken.
void Druckvorschau(const Druckauftrag& a, QWidget* eltern);

// Schreibt den Auftrag als PDF-Datei (über eine temporäre Datei im selben
// Ordner, die erst am Ende an ihren Platz rückt); bei einem Fehler bleibt
// eine vorhandene Datei unverändert, und fehler nennt den Grund.
bool AlsPdfSchreiben(const Druckauftrag& a, const QString& datei, QString* fehler);

// Datum und Uhrzeit für die Kopfzeilen der Ausdrucke.
QString Druckdatum();
QString Druckzeit();

}  // namespace brix
