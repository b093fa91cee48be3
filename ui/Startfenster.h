// Das Startfenster formprgstart: neun Bildschaltflächen mit Zugriffstasten.
// Große Knöpfe 1, 3, 4, 2 untereinander, die kleinen 5 bis 8 in einer Reihe
// darunter, Knopf 0 unten rechts. Ein Klick auf den Bildstreifen links oder
// eine Trennlinie öffnet das Informationsfenster.
#pragma once

#include <QDialog>

#include "core/Feld.h"

namespace brix {

class BrixButton;

class Startfensterdialog : public QDialog {
    Q_OBJECT

public:
    explicit Startfensterdialog(QWidget* tischfenster = nullptr);

    BrixButton* Knopf(int index) { return knopf_[index]; }
    // Die Wahl: 0 beenden, 1 offline, 2 laden, 3 Internet, 4 Netzwerk;
    // -1 solange nichts gewählt ist.
    int Spielmodus() const { return spielmodus_; }
    bool Offen() const { return offen_; }

    // Der Handler der neun Knöpfe.
    void StartoptionWaehlen(int index);
    // Schließt das Fenster nach einer Wahl (Internet, Netzwerk: wenn der
    // Aufrufer die Verbindung aufgebaut hat).
    void WahlAbschliessen(int spielmodus);
    // Kompatibilitätsmodus der kleinen Knöpfe 6 bis 8.
    void KompatibelSetzen(bool an);

signals:
    // Für jede Wahl; bei 3 bis 8 entscheidet der Empfänger, was geschieht.
    void Gewaehlt(int index);
    void InfoGewuenscht();
    void Geschlossen(int spielmodus);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    Feld<BrixButton*, 0, 8> knopf_{};
    int spielmodus_ = -1;
    bool offen_ = false;
    bool abgeschlossen_ = false;
};

}  // namespace brix
