// Lage und Größe des Tischfensters: gespeichert unter "brixMainState",
// "brixMainLeft", "brixMainTop", "brixMainWidth", "brixMainHeight" im
// Abschnitt "Settings" und beim Start wiederhergestellt.
#pragma once

#include <QRect>

class QSettings;
class QWidget;

namespace brix {

struct GespeicherteLage {
    bool Vorhanden = false;  // eine Größe war gespeichert
    int Zustand = 0;         // 0 normal, 1 minimiert, 2 maximiert
    QRect Rechteck;
};

struct Fensterlage {
    QRect Rechteck;
    bool Maximiert = false;
};

// Die Regeln des Starts: gespeicherte Lage (negative Kanten werden 0, zu weit
// rechts oder unten oder über den unteren Rand hinaus: mittig), sonst
// maximiert ("Vollbild") oder eine Vorgabegröße mittig.
Fensterlage FensterlageBerechnen(const GespeicherteLage& g, const QRect& bildschirm, bool vollbild);

GespeicherteLage LageLesen(QSettings& s);
// Schreibt die Lage des Fensters, außer wenn es minimiert oder maximiert ist.
void LageSchreiben(QSettings& s, const QWidget& fenster);

}  // namespace brix
