// Das Kartensteuerelement: zeigt ein Kartenbild (Vorder- oder Rückseite).
// Eigenschaften: Bild, anklickbar (enabled), sichtbar, Lage und Größe,
// Tooltip, Z-Reihenfolge (raise/lower); Ereignisse: Klick, Maus runter und
// Maus hoch mit Taste, Umschalt-Zustand, x und y.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace brix {

class Kartenbild : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap Bild READ Bild WRITE BildSetzen)
    Q_PROPERTY(int Karte READ Karte WRITE KarteSetzen)
    Q_PROPERTY(int Rahmen READ Rahmen WRITE RahmenSetzen)

public:
    explicit Kartenbild(QWidget* eltern = nullptr);

    const QPixmap& Bild() const { return bild_; }
    void BildSetzen(const QPixmap& bild);
    // Die gezeigte Karte (1..32), 0 für keine; nur zur Auskunft.
    int Karte() const { return karte_; }
    void KarteSetzen(int karte) { karte_ = karte; }

    // Rahmen um das Bild: 0 keiner, 1 schlicht, 2 hervorgehoben.
    int Rahmen() const { return rahmen_; }
    void RahmenSetzen(int r) {
        rahmen_ = r;
        update();
    }

    QSize sizeHint() const override;

signals:
    void Klick();
    // Taste: 1 links, 2 rechts, 4 Mitte; Umschalt: 1 Umschalt, 2 Strg, 4 Alt.
    void MausRunter(int taste, int umschalt, int x, int y);
    void MausHoch(int taste, int umschalt, int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPixmap bild_;
    int karte_ = 0;
    int rahmen_ = 0;
    bool gedrueckt_ = false;
    QRect druckLage_;
};

// Die Maustaste und die Umschalttasten in der Zählung der Ereignisse.
int TasteAusQt(Qt::MouseButton b);
int UmschaltAusQt(Qt::KeyboardModifiers m);

}  // namespace brix
