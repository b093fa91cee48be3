#include "ui/Protokolldatei.h"

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>

namespace brix {

namespace {

void Melden(QWidget* eltern, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Brix-Skat"), text, QMessageBox::Ok, eltern);
    box->setObjectName(QStringLiteral("ProtokollMeldung"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace

QString ProtokolleSchreiben(const QString& pfad, const std::vector<std::string>& zeilen) {
    QSaveFile datei(pfad);
    const QString fehler = QStringLiteral("Die Datei ") + pfad + QStringLiteral(" konnte nicht gespeichert werden");
    if (!datei.open(QIODevice::WriteOnly)) return fehler + QStringLiteral(":\n") + datei.errorString();
    for (const std::string& z : zeilen) {
        const QByteArray zeile = QByteArray::fromStdString(z) + '\n';
        if (datei.write(zeile) != zeile.size()) {
            datei.cancelWriting();
            return fehler + QStringLiteral(":\n") + datei.errorString();
        }
    }
    if (!datei.commit()) return fehler + QStringLiteral(":\n") + datei.errorString();
    return {};
}

void ProtokollBefehlVerbinden(QAction* befehl, QWidget* eltern, std::function<std::vector<std::string>()> zeilen) {
    QObject::connect(befehl, &QAction::triggered, eltern, [eltern, zeilen] {
        const std::vector<std::string> jetzt = zeilen();
        if (jetzt.empty()) {
            Melden(eltern, QStringLiteral("In dieser Serie ist noch kein Spiel beendet. Es gibt nichts zu speichern."));
            return;
        }
        auto* d = new QFileDialog(eltern, QStringLiteral("Spiele als Protokoll des Skatservers speichern"), QString(),
                                  QStringLiteral("Protokolle des Skatservers (*.iss);;Alle Dateien (*)"));
        d->setObjectName(QStringLiteral("ProtokollDialog"));
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setDefaultSuffix(QStringLiteral("iss"));
        d->setOption(QFileDialog::DontUseNativeDialog);
        d->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(d, &QFileDialog::fileSelected, eltern, [eltern, jetzt](const QString& pfad) {
            const QString fehler = ProtokolleSchreiben(pfad, jetzt);
            if (!fehler.isEmpty()) Melden(eltern, fehler);
        });
        d->open();
    });
}

}  // namespace brix
