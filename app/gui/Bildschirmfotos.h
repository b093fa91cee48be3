// Für brix-skat --bildschirmfoto: ein Anwender, der sich selbst bedient, und
// ein Fotograf. Ein Zeitgeber sieht alle 100 ms nach, was das Tischfenster
// gerade zeigt, legt beim ersten Mal ein Bild davon ab (Startfenster, Reizen,
// Skat, Drücken, Ansage, Stich, Ergebnis, danach Optionen, Kommentar und
// Bockregeln) und antwortet wie ein Spieler: er
// reizt bis 30, sieht den Skat an, drückt und sagt an wie vorgeschlagen und
// spielt die erste erlaubte Karte. Nach dem Ergebnisfenster schließt er das
// Programm.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QTimer;
class QWidget;

namespace brix {

class Tischansicht;
class StartfensterImTisch;

class Bildschirmfotos : public QObject {
    Q_OBJECT

public:
    Bildschirmfotos(Tischansicht& ansicht, StartfensterImTisch& start, const QString& ordner);

private:
    void Schritt();
    // Ein Dialog allein, in seiner ganzen Größe.
    void DialogFoto(const QString& name, QWidget& dialog);
    // Nach dem Ergebnis: jede Seite der Optionen, der Kommentar vor dem
    // Speichern und die Bockregeln.
    void NebendialogeFotografieren();
    // Das Tischfenster mit allen offenen Dialogen darüber.
    void Foto(const QString& name);

    Tischansicht& a_;
    StartfensterImTisch& start_;
    QString ordner_;
    QTimer* uhr_;
    QSet<QString> gemacht_;
    bool beschaeftigt_ = false;
    // BRIX_FOTO_HALT=name: nach diesem Bild antwortet der Fotograf nicht mehr
    // (das Fenster bleibt so stehen, etwa um das Schließen von außen zu messen).
    QString halt_;
    bool angehalten_ = false;
};

}  // namespace brix
