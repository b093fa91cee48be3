// Die Messenger-Marken neben den Schildern der Mitspieler im Internet: je
// Messenger, den ein Spieler nebenher laufen hat, ein kleines Bild ("AIM",
// "MSN", "ICQ", "Skype", "YAH"), oder ein einziges Bild, wenn er die Erkennung
// ausgeschaltet hat. Ein Klick auf eine Marke öffnet die Erklärung.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QString>

class QPushButton;

namespace brix {

// Der Name der Marke für ausgeschaltete Erkennung.
inline constexpr const char* MessengerAus = "Aus";

// Das Bild eines Messengers (oder von MessengerAus), kante x kante; leer für unbekannte Namen.
QPixmap MessengerMalen(const QString& name, int kante);
// Der Tooltip der Marke; leer für unbekannte Namen.
QString MessengerTipp(const QString& name);

// Eine Marke: ein Bild mit Tooltip, das auf einen Klick reagiert.
class Messengermarke : public QLabel {
    Q_OBJECT
public:
    explicit Messengermarke(QWidget* eltern);
    // Zeigt die Marke des Namens; false (und verborgen) für unbekannte Namen.
    bool Setzen(const QString& name, int kante);
    const QString& Name() const { return name_; }

signals:
    void Geklickt();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString name_;
};

// Das Fenster "Hilfe zu Instand-Messager": was die Marken bedeuten.
class Messengerhilfe : public QDialog {
    Q_OBJECT
public:
    explicit Messengerhilfe(QWidget* eltern = nullptr);
    QLabel* labText;
    QPushButton* cmdSchliessen;
};

}  // namespace brix
