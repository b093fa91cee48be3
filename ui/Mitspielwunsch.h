// "Mitspielwunsch senden": solange eine Anfrage an einen Gastgeber auf seine
// Antwort wartet, zeigt das Fenster, auf wen gewartet wird, die verbleibenden
// Sekunden mit einem Fortschrittsbalken und "&Abbrechen". Die Zeit liest es
// aus der Uhr des Programms; "&Abbrechen" zieht die Anfrage zurück (Rückruf).
#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace brix {

class Uhr;

class Mitspielwunschfenster : public QDialog {
    Q_OBJECT
public:
    // host: der gefragte Gastgeber; frist: Millisekunden bis zum Ende der Wartezeit.
    Mitspielwunschfenster(const QString& host, std::int64_t frist, const Uhr& uhr, QWidget* eltern = nullptr);

    // "&Abbrechen" oder das Schließen des Fensters: die Anfrage zurückziehen.
    std::function<void()> Abbrechen;

    // Liest die Uhr und zeigt die verbleibenden Sekunden.
    void Aktualisieren();
    int Restsekunden() const { return rest_; }

    QLabel* lblWarte;
    QLabel* lblSekunden;
    QProgressBar* prgWarten;
    QPushButton* cmdAbbrechen;

protected:
    void reject() override;

private:
    const Uhr& uhr_;
    std::int64_t beginn_;
    std::int64_t frist_;
    int rest_ = 0;
    QTimer* takt_;
};

}  // namespace brix
