// Das Menüpanel formMenue: ein randloses Feld über der Statusleiste mit
// großen Symbolknöpfen. Jeder Eintrag schließt das Panel und führt den
// Befehl des Tischfensters aus. Es schließt bei Fokusverlust oder Esc;
// Schließwünsche in der ersten halben Sekunde zählen nicht.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include "core/Feld.h"

namespace brix {

class Hauptfenster;
class BrixButton;

class Menuepanel : public QWidget {
    Q_OBJECT

public:
    explicit Menuepanel(Hauptfenster* fenster);

    // Öffnet das Panel mit der linken unteren Ecke an diesem Bildschirmpunkt.
    void Oeffnen(const QPoint& untenLinks);
    BrixButton* Eintrag(int nr) { return eintraege_[nr]; }
    static constexpr int AnzahlEintraege = 11;
    // Am Tisch im Netz: "Name abmelden" für die Plätze 2 und 3 (nur der Gastgeber)
    // und das Verlassen des Tisches; sie stehen über "&Info" und nur, wenn sichtbar.
    static constexpr int AnzahlNetzeintraege = 3;
    BrixButton* Netzeintrag(int nr) { return netz_[nr]; }
    // Die Zeit nach dem Öffnen, in der Schließwünsche nicht zählen (ms).
    static constexpr int Schutzzeit = 500;
    void SchutzzeitSetzen(int ms) { schutzzeit_ = ms; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    void Zustaende();
    void Anordnen();
    BrixButton* Knopf(const QString& text, const QString& name, QAction* a);

    Hauptfenster* fenster_;
    Feld<BrixButton*, 1, AnzahlEintraege> eintraege_{};
    Feld<BrixButton*, 1, AnzahlNetzeintraege> netz_{};
    QElapsedTimer offenSeit_;
    int schutzzeit_ = Schutzzeit;
};

}  // namespace brix
