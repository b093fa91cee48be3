/*
 * Builds the modal dialog that edits the bock-round mask. It has seven checkboxes, one for each
 * bit from 1 to 64. The boxes start from the mask that is passed in, and all of them are disabled
 * when gesperrt is set. Maske turns the boxes back into a bit sum. BockdialogZeigen runs the
 * dialog and returns that sum on OK, or the unchanged input mask otherwise.
 */
#include "ui/Bockdialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brix {

namespace {

// Die Beschriftungen in der Reihenfolge der Bits 1, 2, 4, 8, 16, 32, 64. Die
// Zugriffstasten sind im Dialog eindeutig (mit "&OK" und "&Abbrechen").
const char* const kTexte[7] = {
    "&Gewonnenem Grand mit mind. 120 Punkten",
    "G&ewonnenem Grand-Hand",
    "&nachdem ein Spiel mit 60:60 Augen endete",
    "einem für die Gegner siegreichen &Krontra-Spiel",
    "nach &jedem Kontra-Spiel",
    "&wenn eine Partei im Schneider blieb",
    "nur wenn noch &mind. 3 Spiele zu machen sind",
};

}  // namespace

Bockdialog::Bockdialog(QWidget* eltern, int maske, bool gesperrt) : QDialog(eltern) {
    setObjectName(QStringLiteral("formBock"));
    setWindowTitle(QStringLiteral("Brix-Skat - Bockrunde nach"));
    setModal(true);
    auto* spalte = new QVBoxLayout(this);
    lblBock = new QLabel(QStringLiteral("&Bockrunde spielen nach"), this);
    QFont fett = lblBock->font();
    fett.setBold(true);
    lblBock->setFont(fett);
    spalte->addWidget(lblBock);
    // Box i stands for bit 1<<i and gets the object name chkBock1, chkBock2 … chkBock64. For
    // example, mask 5 (1+4) checks boxes 0 and 2.
    for (int i = 0; i < 7; ++i) {
        chkBock[i] = new QCheckBox(QString::fromUtf8(kTexte[i]), this);
        chkBock[i]->setObjectName(QStringLiteral("chkBock%1").arg(1 << i));
        // Bits above 64 in the input mask have no box, so they are neither shown nor returned by
        // Maske.
        chkBock[i]->setChecked((maske & (1 << i)) != 0);
        chkBock[i]->setEnabled(!gesperrt);
        // Die Einschränkung steht abgesetzt unter den sechs Auslösern.
        if (i == 6) spalte->addSpacing(8);
        spalte->addWidget(chkBock[i]);
    }
    // The label's access key moves the focus to the first box.
    lblBock->setBuddy(chkBock[0]);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setDefault(true);
    cmdAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    knoepfe->addWidget(cmdOK);
    knoepfe->addWidget(cmdAbbrechen);
    spalte->addSpacing(6);
    spalte->addLayout(knoepfe);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Fixes the dialog at its natural size, so the layout with the extra spacing before the last
    // box cannot be stretched.
    setFixedSize(sizeHint());
}

// Sums the bits of the checked boxes, so boxes 1 and 6 give 2 + 64 = 66.
int Bockdialog::Maske() const {
    int m = 0;
    for (int i = 0; i < 7; ++i)
        if (chkBock[i]->isChecked()) m |= 1 << i;
    return m;
}

int BockdialogZeigen(QWidget* eltern, int maske, bool gesperrt) {
    Bockdialog d(eltern, maske, gesperrt);
    // Cancel or closing the window returns the input mask untouched, even if boxes were changed.
    return d.exec() == QDialog::Accepted ? d.Maske() : maske;
}

}  // namespace brix
