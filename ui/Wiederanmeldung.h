// Das Fenster "Wiederanmeldung...": nach dem Verlust des Gastgebers sagt es, was
// gerade geschieht (unterbrochen, warten auf den anderen Gast, verbinden mit dem
// Ersatzserver). Solange es offen ist, nehmen Tischfenster und Reizdialog keine
// Eingaben an; "&Abbechen" gibt das Warten auf.
#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace brix {

class Tischverbindung;

class Wiederanmeldefenster : public QDialog {
    Q_OBJECT
public:
    explicit Wiederanmeldefenster(QWidget* eltern = nullptr);
    QLabel* labText;
    QPushButton* cmdAbbrechen;
};

// Zeigt das Fenster, wenn die Tischverbindung es verlangt, und schließt es wieder.
void WiederanmeldungVerbinden(QWidget* eltern, Tischverbindung& netz);

}  // namespace brix
