// Lage und Größe des Tischfensters: gespeichert unter "brixMainState",
// "brixMainLeft", "brixMainTop", "brixMainWidth", "brixMainHeight" im
// Abschnitt "Settings" und beim Start wiederhergestellt.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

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

// Grenzen einer gespeicherten oder angegebenen Lage. Außerhalb davon gilt ein
// Wert als unsinnig, bevor aus ihm ein Rechteck gebaut wird (so läuft auch
// die Rechnung der rechten und unteren Kante nie über).
inline constexpr int KleinsteBreite = 200;
inline constexpr int KleinsteHoehe = 150;
inline constexpr int GroessteSeite = 20000;
inline constexpr int GroessteKoordinate = 32000;  // Bildschirmkoordinaten sind 16 Bit breit

// Lage aus den Einstellungen; unsinnige oder fehlende Werte: nicht vorhanden.
GespeicherteLage LageLesen(QSettings& s);
// Die Größe "BxH" der Befehlszeile (--groesse), nur innerhalb der Grenzen.
std::optional<QSize> GroesseLesen(const QString& bxh);
// Schreibt die Lage des Fensters, außer wenn es minimiert oder maximiert ist.
void LageSchreiben(QSettings& s, const QWidget& fenster);

}  // namespace brix
