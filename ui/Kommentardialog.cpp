/*
 * Builds the comment dialog shown before a game is saved. It holds a wrapped request text, a
 * plain-text field and the Weiter and Abbrechen buttons, which accept or reject the dialog. Every
 * edit of the field runs Begrenzen, which cuts the text back to KommentarLaenge characters.
 * Kommentar cuts once more when the caller reads the result, so the returned string never exceeds
 * that length.
 */
#include "ui/Kommentardialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "records/Spielstand.h"
#include "ui/BrixButton.h"

namespace brix {

Kommentardialog::Kommentardialog(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("formKommentar"));
    setWindowTitle(QStringLiteral("Brix-Skat Spieldokumentation"));
    labBitte = new QLabel(
        QStringLiteral("Hat der Computerspieler in dieser Partie einen taktischen Fehler gemacht? Dann "
                       "schicke die gespeicherte Partie bitte mit einer Beschreibung des Fehlers per "
                       "E-Mail an den Brix-Skat-Support. Vielen Dank!"),
        this);
    labBitte->setObjectName(QStringLiteral("labBitte"));
    labBitte->setWordWrap(true);
    labKommentar = new QLabel(QStringLiteral("Dein Kommentar zum Spiel:"), this);
    labKommentar->setObjectName(QStringLiteral("labKommentar"));
    txtKommentar = new QPlainTextEdit(this);
    txtKommentar->setObjectName(QStringLiteral("txtKommentar"));
    // Tab moves focus on to the buttons instead of inserting a tab character into the comment.
    txtKommentar->setTabChangesFocus(true);
    labKommentar->setBuddy(txtKommentar);
    // Connected here so that typing and pasting are both capped as they happen, not only when the
    // dialog is accepted.
    connect(txtKommentar, &QPlainTextEdit::textChanged, this, &Kommentardialog::Begrenzen);

    cmdWeiter = new BrixButton(QStringLiteral("&Weiter"), this);
    cmdAbbrechen = new BrixButton(QStringLiteral("&Abbrechen"), this);
    cmdWeiter->setObjectName(QStringLiteral("cmdWeiter"));
    cmdAbbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    cmdAbbrechen->AbbruchSetzen(true);
    for (BrixButton* b : {cmdWeiter, cmdAbbrechen}) b->setMinimumSize(100, 28);
    connect(cmdWeiter, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(cmdAbbrechen, &QAbstractButton::clicked, this, &QDialog::reject);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdWeiter);
    knoepfe->addWidget(cmdAbbrechen);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(labBitte);
    lay->addWidget(labKommentar);
    lay->addWidget(txtKommentar, 1);
    lay->addLayout(knoepfe);
    resize(420, 260);
    txtKommentar->setFocus();
}

// Truncates again so the length rule holds even if the field's text was set while its signals were
// blocked.
QString Kommentardialog::Kommentar() const { return txtKommentar->toPlainText().left(KommentarLaenge); }

void Kommentardialog::Begrenzen() {
    const QString text = txtKommentar->toPlainText();
    // Text within the limit is left alone, so the cursor position and undo history stay as they
    // are.
    if (text.size() <= KommentarLaenge) return;
    // Was über die Grenze geht, wird abgeschnitten; der Cursor bleibt am Ende.
    const QSignalBlocker sperre(txtKommentar);
    // Keeps the first KommentarLaenge characters. If an insertion in the middle exceeds the limit
    // by 5, the last 5 characters of the whole text are dropped, not the inserted ones. The
    // blocker stops this setPlainText from firing textChanged and re-entering Begrenzen.
    txtKommentar->setPlainText(text.left(KommentarLaenge));
    txtKommentar->moveCursor(QTextCursor::End);
}

}  // namespace brix
