// Lage und Größe des Tischfensters: gespeichert unter "brixMainState",
// "brixMainLeft", "brixMainTop", "brixMainWidth", "brixMainHeight" im
// Abschnitt "Settings" und beim Start wiederhergestellt. Dazu die Plätze der
// Fenster, die das Tischfenster im Netz begleiten: die Spielerliste und der
// Chat.
#pragma once

#include <QMargins>
#include <QPoint>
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

// Das Fenster samt Rahmen (Titelleiste) im freien Teil des Bildschirms: ein
// zu großes wird kleiner, ein hinausragendes rückt hinein. innen ist die
// Innenfläche, rahmen die Breite des Rahmens je Seite; zurück kommt die neue
// Innenfläche.
QRect InnenflaecheEinpassen(const QRect& innen, const QMargins& rahmen, const QRect& frei);

// Lage aus den Einstellungen; unsinnige oder fehlende Werte: nicht vorhanden.
GespeicherteLage LageLesen(QSettings& s);
// Die Größe "BxH" der Befehlszeile (--groesse), nur innerhalb der Grenzen.
std::optional<QSize> GroesseLesen(const QString& bxh);
// Schreibt die Lage des Fensters, außer wenn es minimiert oder maximiert ist.
void LageSchreiben(QSettings& s, const QWidget& fenster);

// Alle Rechtecke dieser Funktionen sind Bildschirmkoordinaten; die der
// Fenster mit Rahmen (Titelleiste), tischInnen ist die Innenfläche des
// Tischfensters. bildschirm: der freie Teil des Bildschirms.

// Der Platz der Spieler- und Tischliste (groesse mit Rahmen; die Höhe ist
// die der Innenfläche des Tischfensters plus Rahmen). Ohne eigenen Platz
// steht sie rechts neben dem Tischfenster, oben bündig mit seiner
// Innenfläche; reicht der Bildschirm dort nicht, steht sie an seinem rechten
// Rand (und damit über dem rechten Rand des Tischfensters). Ein Platz, den
// der Spieler ihr gegeben hat, bleibt, wird aber in den Bildschirm geholt.
// Nie größer als der Bildschirm, nie über seinen Rand hinaus.
QRect ListenPlatz(const QRect& bildschirm, const QRect& tischRahmen, const QRect& tischInnen, QSize groesse,
                  std::optional<QPoint> eigener = std::nullopt);

// Der von der Spielerliste selbst gewählte Platz ("brixListeLeft",
// "brixListeTop"); fehlend oder unsinnig: keiner.
std::optional<QPoint> ListenplatzLesen(QSettings& s);
void ListenplatzSchreiben(QSettings& s, QPoint p);

// Die Mitte des Tisches, die nichts verdecken darf: von der linken Kante
// der Hand (bzw. des Stichs, wenn der weiter links liegt) bis zur
// spiegelbildlichen rechten, über die ganze Höhe der Innenfläche. Dort
// liegen Stich, Skat, Hand, das Schild des Anwenders mit den Aktionsknöpfen
// und die Dialoge des Spiels.
QRect Tischmitte(const QRect& tischInnen, int bildschirmBreite);

// Der Platz des Chats neben dem Tischfenster. Die Regel, der Reihe nach:
//  1. Außerhalb des Tischfensters und der Liste (belegt), wo der Bildschirm
//     wenigstens die Mindestgröße fasst: darunter (links bündig), sonst
//     links daneben, sonst rechts daneben (hinter der Liste), sonst darüber
//     (die beiden Seiten oben bündig mit der Innenfläche). Die Größe ist die
//     gewünschte, soweit der Platz reicht.
//  2. Sonst über dem Tischfenster in dessen linker oberer Ecke, höchstens so
//     breit, dass er vor der Tischmitte endet, und nicht über die
//     Statusleiste. Ist der Platz dort schmaler als die Mindestbreite, ragt
//     er nur so weit wie nötig in die Mitte und endet dann über dem Stich
//     (nur die Mindesthöhe geht vor).
// Immer ganz im Bildschirm.
// Auf einem Bildschirm ohne Platz neben dem Tischfenster: der Chat in knapper
// Form unten in der Spalte der angedockten Liste (die Liste endet darüber), so
// breit wie sie; nichts, wenn die Liste nicht am rechten Rand des Tisches
// steht oder zu schmal ist. Die Höhe: höchstens ein Drittel der Spalte,
// mindestens die knappe Mindesthöhe.
std::optional<QRect> ChatUnterDerListe(const QRect& bildschirm, const QRect& tischInnen, const QRect& liste,
                                       QSize knappMinimum);

QRect ChatPlatz(const QRect& bildschirm, const QRect& tischRahmen, const QRect& tischInnen, const QRect& belegt,
                QSize groesse, QSize minimum);

}  // namespace brix
