/*
 * Turns a Versionsangabe into the program's version texts and shows them in the about dialog.
 * Bauversion supplies the build's parts, the three formatters render them with different padding,
 * and the dialog lays out name, version, description and an OK button that accepts it.
 */
#include "ui/Infofenster.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/BrixButton.h"
#include "ui/Eingabesperre.h"

namespace brix {

// The three parts come from the BRIX_VERSION_* build macros.
Versionsangabe Bauversion() { return {BRIX_VERSION_HAUPT, BRIX_VERSION_NEBEN, BRIX_VERSION_REVISION}; }

QString Programmversion(const Versionsangabe& v) {
    // Minor and revision are padded to two digits: 1, 5, 1 gives "1.05.01".
    return QStringLiteral("%1.%2.%3")
        .arg(v.Haupt)
        .arg(v.Neben, 2, 10, QLatin1Char('0'))
        .arg(v.Revision, 2, 10, QLatin1Char('0'));
}

int Versionsnummer(const Versionsangabe& v) {
    // Major, unpadded minor and two-digit revision are joined and parsed: 1, 5, 1 gives "1501", so
    // 1501; a minor of 12 with revision 1 gives 11201.
    return QStringLiteral("%1%2%3")
        .arg(v.Haupt)
        .arg(v.Neben)
        .arg(v.Revision, 2, 10, QLatin1Char('0'))
        .toInt();
}

QString StartTitel(const Versionsangabe& v) {
    // Only the revision is padded here, so 1, 5, 1 gives "Brix-Skat Version 1.5 Rev. 01".
    return QStringLiteral("Brix-Skat") + QStringLiteral(" Version ") + QString::number(v.Haupt) +
           QStringLiteral(".") + QString::number(v.Neben) + QStringLiteral(" Rev. ") +
           QStringLiteral("%1").arg(v.Revision, 2, 10, QLatin1Char('0'));
}

Infofenster::Infofenster(const Versionsangabe& v, QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("forminfodiag"));
    setWindowTitle(QStringLiteral("Info über ") + QStringLiteral("Brix-Skat"));
    // Nicht modal, damit das Tischfenster sich jederzeit schließen lässt; die
    // Sperre hält bis "OK" die Eingaben von den anderen Fenstern fern.
    new Eingabesperre(this);
    auto* lay = new QVBoxLayout(this);
    auto* name = new QLabel(QStringLiteral("Brix-Skat"), this);
    QFont f = name->font();
    f.setPixelSize(28);
    f.setBold(true);
    name->setFont(f);
    name->setAlignment(Qt::AlignCenter);
    // Same shape as StartTitel without the program name, but with two spaces before "Rev.".
    auto* version = new QLabel(QStringLiteral("Version ") + QString::number(v.Haupt) +
                                   QStringLiteral(".") + QString::number(v.Neben) +
                                   QStringLiteral("  Rev. ") +
                                   QStringLiteral("%1").arg(v.Revision, 2, 10, QLatin1Char('0')),
                               this);
    version->setObjectName(QStringLiteral("labVersion"));
    version->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(
        QStringLiteral("Skat nach der Internationalen Skatordnung – offline gegen zwei "
                       "Computerspieler, im lokalen Netzwerk oder im Internet.\n\n"
                       "Spielliste mit Seeger-Fabian-Wertung, Bockrunden, Kontra und Re, "
                       "gespeicherte Partien und Statistik."),
        this);
    text->setWordWrap(true);
    text->setMinimumWidth(360);
    auto* ok = new BrixButton(QStringLiteral("&OK"), this);
    ok->VorgabeSetzen(true);
    ok->AbbruchSetzen(true);
    ok->setMinimumSize(100, 30);
    connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    // Top to bottom: name, version, gap, description, gap, centered OK button.
    lay->addWidget(name);
    lay->addWidget(version);
    lay->addSpacing(10);
    lay->addWidget(text);
    lay->addSpacing(10);
    lay->addWidget(ok, 0, Qt::AlignCenter);
}

}  // namespace brix
