// Der Dialog "Bockrunde nach" (formBock): welche Spiele eine Bockrunde
// auslösen und die Einschränkung auf mindestens drei verbleibende Spiele.
// Geöffnet vom Knopf "&Bockregeln..." des Einstellungsdialogs.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace brix {

class Bockdialog : public QDialog {
    Q_OBJECT

public:
    // maske: die Arbeitsmaske (Bits 1..64); gesperrt: im Online- und
    // Netzwerkspiel sind alle Kästchen gesperrt.
    Bockdialog(QWidget* eltern, int maske, bool gesperrt);

    // Die Summe der Bits der angekreuzten Kästchen.
    int Maske() const;

    QLabel* lblBock = nullptr;
    // Index 0..6 für die Bits 1, 2, 4, 8, 16, 32, 64.
    QCheckBox* chkBock[7] = {};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
};

// Öffnet den Dialog modal und liefert die neue Maske: mit "&OK" die Bits der
// angekreuzten Kästchen, mit "&Abbrechen" (oder Schließen) die alte.
int BockdialogZeigen(QWidget* eltern, int maske, bool gesperrt);

}  // namespace brix
