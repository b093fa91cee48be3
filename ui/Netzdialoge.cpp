/*
 * Holds the network dialogs and the glue between them and the table connection. TischadresseLesen
 * turns a typed address into host and port. The three dialogs only collect choices and report them
 * through accept or reject. The free functions install callbacks on Tischverbindung and connect
 * the window's table actions. These callbacks capture the window, the table and the connection by
 * reference, so all three have to outlive the connections made here.
 */
#include "ui/Netzdialoge.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "net/Tischverbindung.h"
#include "ui/Hauptfenster.h"

namespace brix {

Tischadresse TischadresseLesen(const QString& text, int standardPort) {
    Tischadresse a;
    a.Port = standardPort;
    QString t = text.trimmed();
    const int doppelpunkt = t.lastIndexOf(QLatin1Char(':'));
    // Eine IPv6-Adresse hat mehrere Doppelpunkte: dann gibt es keinen Port dahinter.
    if (doppelpunkt >= 0 && t.count(QLatin1Char(':')) == 1) {
        bool ok = false;
        const int p = t.mid(doppelpunkt + 1).toInt(&ok);
        // Only ports from 1 to 65534 replace the default.
        if (ok && p >= 1 && p <= 65534) a.Port = p;
        t = t.left(doppelpunkt).trimmed();
    }
    a.Rechner = t.isEmpty() ? QStringLiteral("127.0.0.1") : t;
    return a;
}

// --- Im lokalen Netzwerk spielen ---------------------------------------------------

LokalesNetzDialog::LokalesNetzDialog(const QString& letzteAdresse, QWidget* eltern) : QDialog(eltern) {
    setWindowTitle(QStringLiteral("Im lokalen Netzwerk spielen"));
    auto* l = new QVBoxLayout(this);
    optEroeffnen = new QRadioButton(QStringLiteral("&Neuen Tisch eröffnen"), this);
    optMitspielen = new QRadioButton(QStringLiteral("An einem Tisch &mitspielen"), this);
    // Separate button groups keep the open-or-join choice and the rule choice exclusive
    // independently of each other.
    auto* wahl = new QButtonGroup(this);
    wahl->addButton(optEroeffnen);
    wahl->addButton(optMitspielen);
    optEroeffnen->setChecked(true);

    auto* regeln = new QGroupBox(QStringLiteral("Regeln am eigenen Tisch"), this);
    auto* rl = new QVBoxLayout(regeln);
    optISkO = new QRadioButton(QStringLiteral("Nach &Internationaler Skatordnung (ISkO)"), regeln);
    optFunSkat = new QRadioButton(QStringLiteral("Entegen die ISkO mit &Kontra/Re und Bock"), regeln);
    auto* rg = new QButtonGroup(this);
    rg->addButton(optISkO);
    rg->addButton(optFunSkat);
    optISkO->setChecked(true);
    rl->addWidget(optISkO);
    rl->addWidget(optFunSkat);

    auto* adr = new QHBoxLayout;
    auto* lbl = new QLabel(QStringLiteral("&Adresse des Tisches (Rechner[:Port]):"), this);
    txtAdresse = new QLineEdit(letzteAdresse.isEmpty() ? QStringLiteral("127.0.0.1") : letzteAdresse, this);
    txtAdresse->setMaxLength(100);
    // Wide enough for the longest dotted address with a port, plus a margin.
    txtAdresse->setMinimumWidth(txtAdresse->fontMetrics().horizontalAdvance(QStringLiteral("255.255.255.255:65535")) + 16);
    lbl->setBuddy(txtAdresse);
    adr->addWidget(lbl);
    adr->addWidget(txtAdresse, 1);

    l->addWidget(optEroeffnen);
    l->addWidget(regeln);
    l->addWidget(optMitspielen);
    l->addLayout(adr);

    auto* knoepfe = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdAbbrechen = new QPushButton(QStringLiteral("Abbre&chen"), this);
    cmdOK->setDefault(true);
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdOK);
    knoepfe->addWidget(cmdAbbrechen);
    l->addLayout(knoepfe);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // toggled fires both when optEroeffnen is checked and when choosing optMitspielen unchecks it,
    // so one connection covers both directions.
    connect(optEroeffnen, &QRadioButton::toggled, this, [this] { Umschalten(); });
    // Run once so the initial enabled states match the preset choice.
    Umschalten();
}

void LokalesNetzDialog::Umschalten() {
    // Rules can be chosen only when opening a table, and the address only when joining one.
    const bool e = optEroeffnen->isChecked();
    optISkO->setEnabled(e);
    optFunSkat->setEnabled(e);
    txtAdresse->setEnabled(!e);
}

bool LokalesNetzDialog::Eroeffnen() const { return optEroeffnen->isChecked(); }
bool LokalesNetzDialog::FunSkat() const { return optFunSkat->isChecked(); }
// Only trimmed here; splitting into host and port is left to TischadresseLesen.
QString LokalesNetzDialog::Adresse() const { return txtAdresse->text().trimmed(); }

// --- Anmeldefenster ----------------------------------------------------------------

Anmeldefenster::Anmeldefenster(bool gastgeber, QWidget* eltern) : QDialog(eltern) {
    setWindowTitle(QStringLiteral("Brix-Skat"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Angemeldete Spieler:"), this));
    for (auto& f : txtName) {
        f = new QLineEdit(this);
        // The name fields are display-only and cannot be reached with Tab.
        f->setReadOnly(true);
        f->setFocusPolicy(Qt::NoFocus);
        l->addWidget(f);
    }
    lblHinweis = new QLabel(gastgeber ? QStringLiteral("Weitere Spieler können sich auch nach dem Spielstart anmelden!")
                                      : QStringLiteral("Ab dem nächsten Spiel spielst Du am Tisch mit!"),
                            this);
    lblHinweis->setWordWrap(true);
    l->addWidget(lblHinweis);
    lblStatus = new QLabel(this);
    lblStatus->setFrameShape(QFrame::StyledPanel);
    lblStatus->setWordWrap(true);
    l->addWidget(lblStatus);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    // The start button exists only for the host; a joining player can only cancel.
    if (gastgeber) {
        cmdStarten = new QPushButton(QStringLiteral("&Spiel starten"), this);
        cmdStarten->setDefault(true);
        knoepfe->addWidget(cmdStarten);
        connect(cmdStarten, &QPushButton::clicked, this, &QDialog::accept);
    }
    cmdAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    knoepfe->addWidget(cmdAbbrechen);
    knoepfe->addStretch(1);
    l->addLayout(knoepfe);
    // Routed through Abbrechen, not reject, so a live connection is confirmed before the dialog
    // closes.
    connect(cmdAbbrechen, &QPushButton::clicked, this, [this] { Abbrechen(); });
    // Placeholder names until the table reports the real ones.
    NamenSetzen({QStringLiteral("Du selbst"), QStringLiteral("Dein PC"), QStringLiteral("Dein PC")});
    setMinimumWidth(360);
}

void Anmeldefenster::NamenSetzen(const std::array<QString, 3>& namen) {
    // Only changed fields are set, so repeated calls with the same names leave the fields
    // untouched.
    for (std::size_t i = 0; i < 3; ++i)
        if (txtName[i]->text() != namen[i]) txtName[i]->setText(namen[i]);
}

void Anmeldefenster::StatusSetzen(const QString& text) { lblStatus->setText(text); }

void Anmeldefenster::Abbrechen() {
    // The question is asked only if both callbacks are set and Verbunden reports a connection. If
    // TrennenFragen returns false, the dialog stays open. Without a connection or without the
    // callbacks it closes at once.
    if (Verbunden && Verbunden() && TrennenFragen && !TrennenFragen()) return;
    reject();
}

void Anmeldefenster::closeEvent(QCloseEvent* e) {
    // Das Schließen über den Rahmen ist ein "&Abbrechen" mit derselben Frage.
    e->ignore();
    // ignore() keeps the window open; Abbrechen closes it through reject only if the user agrees.
    Abbrechen();
}

// --- Neuer Mitspieler --------------------------------------------------------------

NeuerMitspielerDialog::NeuerMitspielerDialog(const QString& name, QWidget* eltern) : QDialog(eltern) {
    setWindowTitle(QStringLiteral("Neuer Mitspieler"));
    auto* l = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Neuer Spieler:"), this));
    lblName = new QLabel(name, this);
    QFont f = lblName->font();
    f.setBold(true);
    lblName->setFont(f);
    // Plain text, so the player's name is shown literally and any markup in it is not interpreted.
    lblName->setTextFormat(Qt::PlainText);
    kopf->addWidget(lblName, 1);
    l->addLayout(kopf);
    lblFrage = new QLabel(name + QStringLiteral(" möchte an Deinem Tisch mitspielen!\n\nAkzeptierst Du ihn als Mitspieler?"),
                          this);
    lblFrage->setTextFormat(Qt::PlainText);
    lblFrage->setWordWrap(true);
    l->addWidget(lblFrage);
    chkIgnorieren = new QCheckBox(QStringLiteral("Weitere Anfragen dieses Spielers vorläufig &ignorieren"), this);
    l->addWidget(chkIgnorieren);
    auto* knoepfe = new QHBoxLayout;
    cmdJa = new QPushButton(QStringLiteral("&Ja"), this);
    cmdNein = new QPushButton(QStringLiteral("&Nein"), this);
    cmdJa->setDefault(true);
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdJa);
    knoepfe->addWidget(cmdNein);
    knoepfe->addStretch(1);
    l->addLayout(knoepfe);
    connect(cmdJa, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdNein, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(320);
}

// --- Anbindung an die Tischverbindung -----------------------------------------------

void NeueMitspielerFragen(Tischverbindung& netz, QWidget* eltern, std::function<void()> anklopfen) {
    // Replaces any earlier NeuerMitspieler handler. Each request opens its own non-modal dialog,
    // so several can be open at once, and anklopfen runs first when given.
    netz.NeuerMitspieler = [&netz, eltern, anklopfen = std::move(anklopfen)](int platz, const std::string& name) {
        if (anklopfen) anklopfen();
        auto* d = new NeuerMitspielerDialog(QString::fromStdString(name), eltern);
        d->setAttribute(Qt::WA_DeleteOnClose);
        // The answer is sent whichever way the dialog finishes; closing it without Ja counts as a
        // refusal.
        QObject::connect(d, &QDialog::finished, &netz, [&netz, d, platz, name](int ergebnis) {
            const bool ja = ergebnis == QDialog::Accepted;
            // The checkbox counts only on refusal. The name is appended with a '/' separator, and
            // a repeated refusal appends it again.
            if (!ja && d->chkIgnorieren->isChecked()) netz.Ignorierliste += name + "/";
            netz.MitspielerEntscheiden(platz, ja);
        });
        d->show();
        d->raise();
    };
}

void TischbefehleVerbinden(Hauptfenster& f, Tischverbindung& netz, const Tisch& t, std::function<void()> verlassen) {
    // Maps seats 2 and 3 to their sign-off actions; seat 1 has none.
    const auto befehl = [&f](int platz) { return platz == 2 ? f.mnuAbmelden2 : f.mnuAbmelden3; };
    for (int platz = 2; platz <= 3; ++platz) {
        QObject::connect(befehl(platz), &QAction::triggered, &f, [platz, &netz, &t, &f] {
            // Checked again when triggered, because the table may have changed since the menu was
            // refreshed. Only role 1, whose leave entry reads as closing the table, may sign
            // others off.
            if (t.Rolle != 1 || !netz.MenschAufPlatz(platz)) return;
            const QString name = QString::fromStdString(Trimmen(t.Spieler[platz].Name));
            if (QMessageBox::question(&f, QStringLiteral("Brix-Skat"),
                                      QStringLiteral("Möchtest Du ") + name + QStringLiteral(" wirklich abmelden?"),
                                      QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
                netz.SpielerAbmelden(platz);
        });
    }
    QObject::connect(f.mnuTischVerlassen, &QAction::triggered, &f, std::move(verlassen));
    // Die Einträge und die Marken (gleiches Netzwerk, Messenger) folgen dem Tisch:
    // die Tischverbindung meldet jede Änderung, ohne Tisch meldet sie nichts
    // (das Fenster bleibt im Leerlauf still). Wer sich vorher angehängt hat, hört weiter mit.
    const auto auffrischen = [befehl, &f, &t, &netz] {
        for (int platz = 2; platz <= 3; ++platz) {
            QAction* a = befehl(platz);
            // The sign-off entry is visible only for role 1 with a human on that seat, and its
            // text is updated only while it is visible.
            const bool abmelden = t.Rolle == 1 && netz.MenschAufPlatz(platz);
            a->setVisible(abmelden);
            if (abmelden)
                a->setText(QString::fromStdString(Trimmen(t.Spieler[platz].Name)) + QStringLiteral(" abmelden"));
            const bool mensch = netz.MenschAmTisch(platz);
            // The same-network mark is shown only when a human sits at the seat.
            f.GleichesNetzZeigen(platz, mensch && netz.GleichesNetz(platz));
            // Die Messenger-Marken gehören dem Spieler, nicht dem Platz.
            if (!mensch && !f.MessengerMarken(platz).empty()) f.MessengerVerbergen(platz);
        }
        // Role 0 hides the leave entry; role 1 offers closing the table, and every other role
        // offers signing off from it.
        f.mnuTischVerlassen->setVisible(t.Rolle != 0);
        f.mnuTischVerlassen->setText(t.Rolle == 1 ? QStringLiteral("&Tisch schließen")
                                                  : QStringLiteral("Vom &Tisch abmelden"));
    };
    // Wraps the existing handler, which still runs first, so several calls of this function stack
    // their refreshes.
    netz.TischGeaendert = [vorher = std::move(netz.TischGeaendert), auffrischen] {
        if (vorher) vorher();
        auffrischen();
    };
    // Run once now, so the menu and the marks match the table before its first change report.
    auffrischen();
}

bool TischVerlassenFragen(Tischverbindung& netz, QWidget* eltern) {
    // Asks only when there are connections. Answering No leaves the table open and returns false.
    // Without connections the table is closed without asking.
    if (netz.HatVerbindungen() &&
        QMessageBox::question(eltern, QStringLiteral("Brix-Skat"), QStringLiteral("Verbindung zu allen Spielern trennen?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    netz.TischSchliessen();
    return true;
}

}  // namespace brix
