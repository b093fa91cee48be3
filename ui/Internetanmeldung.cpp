/*
 * Collects a nickname and the lobby rule set, checks the name while typing and again on Weiter,
 * and then runs the Anmelden callback synchronously with the inputs locked. vorher_ holds the last
 * accepted nickname text and is restored when a keystroke is rejected. laeuft_ is true only during
 * the callback and switches Abbrechen from closing the dialog to calling AnmeldungAbbrechen.
 * Without an Anmelden callback, Weiter simply accepts and the caller reads Nickname and FunSkat.
 */
#include "ui/Internetanmeldung.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "net/Irczeilen.h"
#include "net/Lobby.h"

namespace brix {

InternetAnmeldedialog::InternetAnmeldedialog(const QString& nickname, bool funSkat, QWidget* eltern)
    : QDialog(eltern) {
    setObjectName(QStringLiteral("formInternet"));
    setWindowTitle(QStringLiteral("Brix-Skat - Mitspieler im Internet treffen"));
    auto* l = new QVBoxLayout(this);

    auto* zeile = new QHBoxLayout;
    auto* lblNick = new QLabel(QStringLiteral("&Nickname:"), this);
    txtNick = new QLineEdit(this);
    txtNick->setObjectName(QStringLiteral("txtNick"));
    txtNick->setMaxLength(static_cast<int>(NickLaenge));
    // Truncated to the same NickLaenge as the field's limit, so a stored longer name cannot exceed
    // it.
    txtNick->setText(nickname.left(static_cast<int>(NickLaenge)));
    lblNick->setBuddy(txtNick);
    zeile->addWidget(lblNick);
    zeile->addWidget(txtNick, 1);
    l->addLayout(zeile);
    // Starting point for Getippt: the first rejected keystroke reverts to this preset text.
    vorher_ = txtNick->text();

    auto* regeln = new QGroupBox(QStringLiteral("Regeln"), this);
    auto* rl = new QVBoxLayout(regeln);
    optRangliste = new QRadioButton(regeln);
    optFun = new QRadioButton(regeln);
    optRangliste->setText(QStringLiteral("Auf &Rangliste, streng nach Skatordnung (ISkO)"));
    optFun->setText(QStringLiteral("&Ohne Rangliste, mit Kontra/Re und Bock"));
    auto* wahl = new QButtonGroup(this);
    wahl->addButton(optRangliste);
    wahl->addButton(optFun);
    (funSkat ? optFun : optRangliste)->setChecked(true);
    rl->addWidget(optRangliste);
    rl->addWidget(optFun);
    l->addWidget(regeln);

    // Turnierbereich und Internet-Ranglisten brauchen den Webdienst, den es noch nicht gibt:
    // sichtbar, gesperrt, und der Tipp sagt warum.
    chkTurnier = new QCheckBox(QStringLiteral("&Im Turnierbereich anmelden"), this);
    chkTurnier->setEnabled(false);
    chkTurnier->setToolTip(QStringLiteral("Der Turnierbereich folgt in einer der nächsten Versionen."));
    chkWerten = new QCheckBox(QStringLiteral("&Spiele für Internet-Ranglisten werten"), this);
    chkWerten->setChecked(false);
    chkWerten->setEnabled(false);
    chkWerten->setToolTip(QStringLiteral("Die Internet-Ranglisten folgen in einer der nächsten Versionen."));
    l->addWidget(chkTurnier);
    l->addWidget(chkWerten);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    // Room for two lines, so a wrapped status message does not resize the dialog.
    lblStatus->setMinimumHeight(lblStatus->fontMetrics().height() * 2);
    l->addWidget(lblStatus);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    cmdWeiter = new QPushButton(QStringLiteral("&Weiter"), this);
    cmdAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cmdWeiter->setDefault(true);
    knoepfe->addWidget(cmdWeiter);
    knoepfe->addWidget(cmdAbbrechen);
    l->addLayout(knoepfe);

    // Der ganze Titel soll in der Titelleiste stehen: seine Breite (fett, wie
    // viele Fensterverwaltungen ihn setzen) und Platz für Symbol und Knöpfe des Rahmens.
    QFont titelschrift = font();
    titelschrift.setBold(true);
    const QFontMetrics titel(titelschrift);
    // For example, a title 300 pixels wide at a line height of 16 gives a minimum width of 300 +
    // 128 = 428.
    setMinimumWidth(titel.horizontalAdvance(windowTitle()) + 8 * titel.height());

    // textEdited fires only for user edits, not for setText, so the revert in Getippt does not
    // call Getippt again.
    connect(txtNick, &QLineEdit::textEdited, this, &InternetAnmeldedialog::Getippt);
    connect(cmdWeiter, &QPushButton::clicked, this, &InternetAnmeldedialog::Weiter);
    connect(cmdAbbrechen, &QPushButton::clicked, this, [this] {
        // laeuft_ is set only inside Weiter's synchronous Anmelden call, so this branch runs only
        // when that call lets the event loop deliver the click; the dialog stays open.
        if (laeuft_) {
            StatusSetzen(QStringLiteral("Abbruch"));
            if (AnmeldungAbbrechen) AnmeldungAbbrechen();
            return;
        }
        reject();
    });
}

QString InternetAnmeldedialog::Nickname() const { return txtNick->text(); }

bool InternetAnmeldedialog::FunSkat() const { return optFun->isChecked(); }

void InternetAnmeldedialog::StatusSetzen(const QString& text) { lblStatus->setText(text); }

// Namen, die schon beim Tippen nicht gehen, werden gleich zurückgenommen.
void InternetAnmeldedialog::Getippt(const QString& text) {
    if (const auto meldung = NicknameBeimTippen(text.toStdString())) {
        StatusSetzen(QString::fromStdString(*meldung));
        QApplication::beep();
        txtNick->setText(vorher_);
        return;
    }
    // The accepted text becomes the new restore point.
    vorher_ = text;
}

void InternetAnmeldedialog::Weiter() {
    if (laeuft_) return;
    const Nickpruefung p = NicknamePruefen(txtNick->text().toStdString());
    if (!p.Gueltig) {
        // The status line prefers the short Status and falls back to Meldung; the message box
        // always shows Meldung.
        StatusSetzen(QString::fromStdString(p.Status.empty() ? p.Meldung : p.Status));
        QMessageBox::warning(this, QStringLiteral("Brix-Skat"), QString::fromStdString(p.Meldung));
        txtNick->setFocus();
        return;
    }
    // The field takes the normalized name p.Name, and vorher_ follows so later rejected edits
    // return to it.
    txtNick->setText(QString::fromStdString(p.Name));
    vorher_ = txtNick->text();
    if (!Anmelden) {
        accept();
        return;
    }
    laeuft_ = true;
    // Abbrechen stays enabled so a running login can be cancelled.
    for (QWidget* w : {static_cast<QWidget*>(txtNick), static_cast<QWidget*>(optRangliste),
                       static_cast<QWidget*>(optFun), static_cast<QWidget*>(cmdWeiter)})
        w->setEnabled(false);
    QString fehler;
    const bool ok = Anmelden(txtNick->text(), FunSkat(), fehler);
    laeuft_ = false;
    for (QWidget* w : {static_cast<QWidget*>(txtNick), static_cast<QWidget*>(optRangliste),
                       static_cast<QWidget*>(optFun), static_cast<QWidget*>(cmdWeiter)})
        w->setEnabled(true);
    if (ok) {
        accept();
        return;
    }
    // On failure the dialog stays open with the inputs enabled again for another try.
    StatusSetzen(QStringLiteral("Fehler bei der Anmeldung!"));
    if (!fehler.isEmpty()) QMessageBox::warning(this, QStringLiteral("Brix-Skat"), fehler);
}

}  // namespace brix
