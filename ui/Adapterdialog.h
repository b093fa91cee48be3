// "Neuen Tisch eröffnen" im Internet: an welchem Anschluss (interne Adresse)
// der Gastgeber auf Mitspieler wartet und welche externe Adresse die Gäste
// bekommen. "immer verwenden" merkt sich die Wahl. Der Verbindungstest
// braucht den Webdienst, den es noch nicht gibt: sein Knopf sagt das.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brix {

// Die internen IPv4-Adressen dieses Rechners (höchstens 50), die bevorzugte zuerst.
QStringList InterneAdressen(const QString& bevorzugt);
// Vier durch Punkte getrennte Zahlen (0 bis 255).
bool IpAdresseGueltig(const QString& text);

class Adapterdialog : public QDialog {
    Q_OBJECT
public:
    // adressen: die internen Adressen (die bevorzugte zuerst); port: der Datenport.
    Adapterdialog(const QStringList& adressen, const QString& extern_, int port, QWidget* eltern = nullptr);

    QString InterneAdresse() const;
    QString ExterneAdresse() const;
    bool ImmerVerwenden() const;

    QListWidget* lstAdressen;
    QLineEdit* txtExtern;
    QLabel* lblPorts;
    QLabel* lblKeine;
    QCheckBox* chkImmer;
    QPushButton* cmdTesten;
    QPushButton* cmdOK;
    QPushButton* cmdAbbrechen;

protected:
    void accept() override;
};

}  // namespace brix
