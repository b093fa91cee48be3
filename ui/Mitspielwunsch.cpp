/*
 * Shows a waiting dialog for a request to a host and counts down the remaining seconds. The
 * constructor records the clock reading as the start and clamps the deadline to zero or more. A
 * 250 ms timer then calls Aktualisieren, which derives the remaining time from the clock rather
 * than by counting ticks. Every rejection of the dialog runs the Abbrechen callback first. The
 * dialog keeps a reference to the Uhr, which therefore has to outlive it.
 */
#include "ui/Mitspielwunsch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "kontext/Warten.h"

namespace brix {

Mitspielwunschfenster::Mitspielwunschfenster(const QString& host, std::int64_t frist, const Uhr& uhr,
                                             QWidget* eltern)
    : QDialog(eltern), uhr_(uhr), beginn_(uhr.Millisekunden()), frist_(std::max<std::int64_t>(frist, 0)) {
    setObjectName(QStringLiteral("frmMitspielwunsch"));
    setWindowTitle(QStringLiteral("Mitspielwunsch senden"));
    auto* l = new QVBoxLayout(this);
    lblWarte = new QLabel(QStringLiteral("Warte auf Antwort von ") + host, this);
    lblWarte->setObjectName(QStringLiteral("lblWarte"));
    lblWarte->setTextFormat(Qt::PlainText);
    l->addWidget(lblWarte);
    auto* zeile = new QHBoxLayout;
    prgWarten = new QProgressBar(this);
    prgWarten->setObjectName(QStringLiteral("prgWarten"));
    prgWarten->setTextVisible(false);
    // Rounded up to whole seconds: 30000 ms gives 30 and 1500 ms gives 2. The bar range is at
    // least 1, so a zero deadline still gets a valid range.
    const int sekunden = static_cast<int>((frist_ + 999) / 1000);
    prgWarten->setRange(0, std::max(sekunden, 1));
    lblSekunden = new QLabel(this);
    lblSekunden->setObjectName(QStringLiteral("lblSekunden"));
    zeile->addWidget(prgWarten, 1);
    zeile->addWidget(lblSekunden);
    l->addLayout(zeile);
    cmdAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cmdAbbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdAbbrechen);
    knoepfe->addStretch(1);
    l->addLayout(knoepfe);
    connect(cmdAbbrechen, &QPushButton::clicked, this, [this] { reject(); });
    takt_ = new QTimer(this);
    connect(takt_, &QTimer::timeout, this, [this] { Aktualisieren(); });
    takt_->start(250);
    // Called once directly so the label shows the seconds before the first timer tick.
    Aktualisieren();
    setMinimumWidth(320);
}

void Mitspielwunschfenster::Aktualisieren() {
    // Clamped so a clock reading earlier than the start counts as no time passed.
    const std::int64_t vergangen = std::max<std::int64_t>(uhr_.Millisekunden() - beginn_, 0);
    const std::int64_t uebrig = std::max<std::int64_t>(frist_ - vergangen, 0);
    // Rounded up, so 1 stays shown until the deadline has fully passed. With frist 10000 and 2600
    // ms elapsed, 7400 ms remain and 8 seconds are shown.
    rest_ = static_cast<int>((uebrig + 999) / 1000);
    lblSekunden->setText(QString::number(rest_) + QStringLiteral(" Sekunden"));
    // The bar counts down with rest_; reaching zero does not close the dialog here.
    prgWarten->setValue(std::min(rest_, prgWarten->maximum()));
}

void Mitspielwunschfenster::reject() {
    // The callback runs before the dialog closes, and only if one was set.
    if (Abbrechen) Abbrechen();
    QDialog::reject();
}

}  // namespace brix
