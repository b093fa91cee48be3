// Die Bildschaltfläche: gezeichnet aus Bildern für die Zustände normal,
// Maus darüber, gedrückt, aktiv und gesperrt, mit einer Maskenfarbe (diese
// Farbe bleibt durchsichtig). Ohne Bilder zeichnet sie ihre eigene Haut.
// Eigenschaften: Beschriftung, Schrift und Schriftgröße, Tooltip,
// Zugriffstasten, Fokusrahmen-Stil, 3D-Aussehen, Rahmenfarbe, gesperrt,
// sichtbar, gedrückter Zustand (0 losgelassen, 1 gedrückt), Vorgabe- und
// Abbruch-Schalter, Kompatibilitätsmodus; Ereignis: Klick (clicked).
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <array>

class QShortcut;

namespace brix {

class BrixButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString Beschriftung READ text WRITE setText)
    Q_PROPERTY(QString Zugriffstasten READ Zugriffstasten WRITE ZugriffstastenSetzen)
    Q_PROPERTY(int Fokusrahmen READ Fokusrahmen WRITE FokusrahmenSetzen)
    Q_PROPERTY(bool Dreidimensional READ Dreidimensional WRITE DreidimensionalSetzen)
    Q_PROPERTY(QColor Rahmenfarbe READ Rahmenfarbe WRITE RahmenfarbeSetzen)
    Q_PROPERTY(QColor Maskenfarbe READ Maskenfarbe WRITE MaskenfarbeSetzen)
    Q_PROPERTY(int Wert READ Wert WRITE WertSetzen)
    Q_PROPERTY(bool Vorgabe READ Vorgabe WRITE VorgabeSetzen)
    Q_PROPERTY(bool Abbruch READ Abbruch WRITE AbbruchSetzen)
    Q_PROPERTY(bool Kompatibel READ Kompatibel WRITE KompatibelSetzen)

public:
    enum Zustand { Normal = 0, Hover = 1, Gedrueckt = 2, Aktiv = 3, Gesperrt = 4 };

    explicit BrixButton(QWidget* eltern = nullptr);
    BrixButton(const QString& beschriftung, QWidget* eltern = nullptr);

    void BildSetzen(Zustand z, const QPixmap& bild);
    QPixmap BildFuer(Zustand z) const { return bilder_[static_cast<std::size_t>(z)]; }
    // Das Bild, das jetzt gezeichnet würde (für Tests und Symbole).
    Zustand AktuellerZustand() const;

    // Zusätzliche Zugriffstasten (Buchstaben, Alt+Buchstabe löst aus), auch
    // für Schaltflächen ohne Beschriftung.
    QString Zugriffstasten() const { return zugriff_; }
    void ZugriffstastenSetzen(const QString& tasten);

    int Fokusrahmen() const { return fokusrahmen_; }  // 0 keiner, 1 gepunktet, 2 durchgezogen
    void FokusrahmenSetzen(int stil) { fokusrahmen_ = stil; update(); }
    bool Dreidimensional() const { return dreiD_; }
    void DreidimensionalSetzen(bool an) { dreiD_ = an; update(); }
    QColor Rahmenfarbe() const { return rahmen_; }
    void RahmenfarbeSetzen(const QColor& c) { rahmen_ = c; update(); }
    QColor Maskenfarbe() const { return maske_; }
    void MaskenfarbeSetzen(const QColor& c);
    int Wert() const { return wert_; }
    void WertSetzen(int w) { wert_ = w ? 1 : 0; update(); }
    bool Vorgabe() const { return vorgabe_; }
    void VorgabeSetzen(bool an);
    bool Abbruch() const { return abbruch_; }
    void AbbruchSetzen(bool an);
    bool Kompatibel() const { return kompatibel_; }
    void KompatibelSetzen(bool an) { kompatibel_ = an; update(); }

    QSize sizeHint() const override;
    // Die Beschriftung mit unterstrichener Zugriffstaste.
    QString Anzeigetext() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    bool event(QEvent* e) override;

private:
    void HautMalen(class QPainter& p, Zustand z);
    QPixmap Maskiert(const QPixmap& bild) const;
    void KurzwahlNeu();

    std::array<QPixmap, 5> bilder_{};
    QString zugriff_;
    int fokusrahmen_ = 1;
    bool dreiD_ = true;
    QColor rahmen_{40, 60, 40};
    QColor maske_;
    int wert_ = 0;
    bool vorgabe_ = false;
    bool abbruch_ = false;
    bool kompatibel_ = false;
    bool hover_ = false;
    QList<QShortcut*> kurzwahlen_;
};

}  // namespace brix
