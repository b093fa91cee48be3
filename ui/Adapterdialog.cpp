/*
 * Builds the dialog for opening a new table over the internet. It shows a list of the host's
 * internal IPv4 addresses, a field for the external address, a note on the ports, and an "always
 * use" checkbox. InterneAdressen gathers the addresses that a caller passes to the constructor.
 * After the dialog closes, the caller reads the choice back through InterneAdresse, ExterneAdresse
 * and ImmerVerwenden. accept checks the external address with IpAdresseGueltig before it lets the
 * dialog close, so an accepted dialog holds either an empty or a well-formed external address. The
 * connection-test button is created but stays disabled.
 */
#include "ui/Adapterdialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QPushButton>
#include <QVBoxLayout>

namespace brix {

QStringList InterneAdressen(const QString& bevorzugt) {
    QStringList a;
    for (const QHostAddress& h : QNetworkInterface::allAddresses()) {
        if (h.protocol() != QAbstractSocket::IPv4Protocol) continue;
        const QString s = h.toString();
        if (!a.contains(s)) a.append(s);
        // The check comes right after an append, so the list never grows past 50 entries.
        if (a.size() == 50) break;
    }
    // removeAll returns how many entries it removed, so the prepend happens only when the address
    // was present. Duplicates were already skipped above, so it ends up in the list exactly once.
    if (!bevorzugt.isEmpty() && a.removeAll(bevorzugt) > 0) a.prepend(bevorzugt);
    return a;
}

bool IpAdresseGueltig(const QString& text) {
    const QStringList teile = text.split(QLatin1Char('.'));
    if (teile.size() != 4) return false;
    for (const QString& t : teile) {
        if (t.isEmpty() || t.size() > 3) return false;
        // The character check runs before toInt, so signs and spaces are rejected instead of being
        // parsed as numbers.
        for (const QChar c : t)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        if (t.toInt() > 255) return false;
    }
    return true;
}

Adapterdialog::Adapterdialog(const QStringList& adressen, const QString& extern_, int port, QWidget* eltern)
    : QDialog(eltern) {
    setObjectName(QStringLiteral("frmAdapter"));
    setWindowTitle(QStringLiteral("Neuen Tisch eröffnen"));
    auto* l = new QVBoxLayout(this);
    auto* lblAdressen = new QLabel(QStringLiteral("&Verfügbare Anschlüsse (Interne IP): "), this);
    lstAdressen = new QListWidget(this);
    lstAdressen->setObjectName(QStringLiteral("lstAdressen"));
    lblAdressen->setBuddy(lstAdressen);
    // Every entry carries the four-character prefix "IP: ". InterneAdresse cuts exactly four
    // characters off again, so the two must stay in step.
    for (const QString& a : adressen) lstAdressen->addItem(QStringLiteral("IP: ") + a);
    // With an empty list nothing is selected, and InterneAdresse then returns an empty string.
    if (lstAdressen->count() > 0) lstAdressen->setCurrentRow(0);
    // Makes the list tall enough for about four rows plus a small margin.
    lstAdressen->setMinimumHeight(lstAdressen->sizeHintForRow(0) * 4 + 6);
    l->addWidget(lblAdressen);
    l->addWidget(lstAdressen);
    lblKeine = new QLabel(QStringLiteral("Keine direkte Internet-Verbindung vorhanden!\nMögliche Ursache:\n"
                                         "Sie sind über einen Proxy-Server mit dem Internet verbunden!"),
                          this);
    // The proxy hint appears only when no internal address was found.
    lblKeine->setVisible(adressen.isEmpty());
    l->addWidget(lblKeine);
    auto* zeile = new QHBoxLayout;
    auto* lblExtern = new QLabel(QStringLiteral("Externe &IP für Anmeldungen:"), this);
    txtExtern = new QLineEdit(extern_, this);
    txtExtern->setObjectName(QStringLiteral("txtExtern"));
    txtExtern->setMaxLength(15);
    lblExtern->setBuddy(txtExtern);
    zeile->addWidget(lblExtern);
    zeile->addWidget(txtExtern, 1);
    l->addLayout(zeile);
    // Names the data port and the two ports after it, so port 2000 reads "2000 bis 2002".
    lblPorts = new QLabel(QStringLiteral("Brix-Skat verwendet die Ports %1 bis %2 sowie Port 113. Diese Ports dürfen "
                                         "nicht durch eine Firewall blockiert sein und müssen bei Routerbetrieb an die "
                                         "interne IP-Adresse weitergeleitet werden.")
                              .arg(port)
                              .arg(port + 2),
                          this);
    lblPorts->setWordWrap(true);
    l->addWidget(lblPorts);
    chkImmer = new QCheckBox(QStringLiteral("I&mmer verwenden"), this);
    l->addWidget(chkImmer);
    auto* knoepfe = new QHBoxLayout;
    cmdTesten = new QPushButton(QStringLiteral("Verbindung &testen"), this);
    // Der Test läuft über den Webdienst, den es noch nicht gibt.
    cmdTesten->setEnabled(false);
    cmdTesten->setToolTip(QStringLiteral("Der Verbindungstest braucht den Webdienst und folgt in einer der nächsten "
                                         "Versionen."));
    // "I&gnore": das I trägt schon die externe Adresse.
    cmdOK = new QPushButton(adressen.isEmpty() ? QStringLiteral("I&gnore") : QStringLiteral("&OK"), this);
    cmdOK->setDefault(true);
    cmdAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    knoepfe->addWidget(cmdTesten);
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdOK);
    knoepfe->addWidget(cmdAbbrechen);
    l->addLayout(knoepfe);
    // accept is overridden below, so this click goes through the address check before the dialog
    // can close.
    connect(cmdOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(cmdAbbrechen, &QPushButton::clicked, this, [this] { reject(); });
    setMinimumWidth(420);
}

QString Adapterdialog::InterneAdresse() const {
    const QListWidgetItem* i = lstAdressen->currentItem();
    // mid(4) removes the "IP: " prefix that the constructor added.
    return i == nullptr ? QString() : i->text().mid(4);
}

// Trims the text, so blanks around an address neither fail the check nor reach the caller.
QString Adapterdialog::ExterneAdresse() const { return txtExtern->text().trimmed(); }

bool Adapterdialog::ImmerVerwenden() const { return chkImmer->isChecked(); }

void Adapterdialog::accept() {
    // Leer bleibt erlaubt: dann bekommen die Gäste die interne Adresse.
    if (!ExterneAdresse().isEmpty() && !IpAdresseGueltig(ExterneAdresse())) {
        QMessageBox::warning(this, QStringLiteral("Brix-Skat"), QStringLiteral("Die externe IP-Adresse ist ungültig!"));
        txtExtern->setFocus();
        return;
    }
    QDialog::accept();
}

}  // namespace brix
