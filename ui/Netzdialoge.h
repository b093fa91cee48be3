// Die Fenster des Spiels im lokalen Netz: die Wahl "Im lokalen Netzwerk
// spielen" (Tisch eröffnen oder mitspielen), das Anmeldefenster mit den
// angemeldeten Spielern, die Frage "Neuer Mitspieler" des Gastgebers und ein
// schlichtes Chatfenster (Zeilen lesen, eine Zeile senden).
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace brix {

class Tischverbindung;

// "host[:port]": leer heißt der eigene Rechner; ohne ":" oder mit einem
// Port, der keine Zahl von 1 bis 65535 ist, gilt standardPort.
struct Tischadresse {
    QString Rechner;
    int Port = 7001;
};
Tischadresse TischadresseLesen(const QString& text, int standardPort);

class LokalesNetzDialog : public QDialog {
    Q_OBJECT
public:
    explicit LokalesNetzDialog(const QString& letzteAdresse, QWidget* eltern = nullptr);
    bool Eroeffnen() const;
    bool FunSkat() const;
    QString Adresse() const;

    QRadioButton* optEroeffnen;
    QRadioButton* optMitspielen;
    QLineEdit* txtAdresse;
    QRadioButton* optISkO;
    QRadioButton* optFunSkat;
    QPushButton* cmdOK;
    QPushButton* cmdAbbrechen;

private:
    void Umschalten();
};

// Das Anmeldefenster: drei Namen, ein Hinweis, eine Statuszeile. Der Gastgeber
// startet mit "&Spiel starten"; "&Abbrechen" fragt bei verbundenen Spielern
// "Verbindung zu allen Spielern trennen?" (Rückruf TrennenFragen).
class Anmeldefenster : public QDialog {
    Q_OBJECT
public:
    Anmeldefenster(bool gastgeber, QWidget* eltern = nullptr);
    void NamenSetzen(const std::array<QString, 3>& namen);
    void StatusSetzen(const QString& text);
    // Für "&Abbrechen": sind Spieler verbunden, und soll getrennt werden?
    std::function<bool()> Verbunden;
    std::function<bool()> TrennenFragen;

    std::array<QLineEdit*, 3> txtName{};
    QLabel* lblHinweis;
    QLabel* lblStatus;
    QPushButton* cmdStarten = nullptr;
    QPushButton* cmdAbbrechen;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Abbrechen();
};

// "Neuer Mitspieler": Ja nimmt an, Nein lehnt ab (auf Wunsch mit allen
// weiteren Anfragen dieses Spielers).
class NeuerMitspielerDialog : public QDialog {
    Q_OBJECT
public:
    NeuerMitspielerDialog(const QString& name, QWidget* eltern = nullptr);
    QLabel* lblName;
    QLabel* lblFrage;
    QCheckBox* chkIgnorieren;
    QPushButton* cmdJa;
    QPushButton* cmdNein;
};

// Die Chatzeilen in einem schlichten Kasten, darunter eine Zeile zum Senden.
class Chatfenster : public QDialog {
    Q_OBJECT
public:
    explicit Chatfenster(QWidget* eltern = nullptr);
    void ZeileZeigen(const QString& zeile);
    std::function<void(const QString&)> Senden;

    QPlainTextEdit* txtVerlauf;
    QLineEdit* txtEingabe;
    QPushButton* cmdSenden;
    // Den Tisch verlassen; der Gastgeber meldet hier auch einzelne Spieler ab.
    QPushButton* cmdVerlassen;
    std::array<QPushButton*, 2> cmdAbmelden{};

private:
    void Absenden();
};

// Der Gastgeber fragt bei jeder Anfrage mit "Neuer Mitspieler" (nicht modal);
// anklopfen meldet die Anfrage hörbar. Abgelehnte Spieler mit Häkchen kommen
// auf die Ignorierliste.
void NeueMitspielerFragen(Tischverbindung& netz, QWidget* eltern, std::function<void()> anklopfen);

// "Verbindung zu allen Spielern trennen?", wenn jemand verbunden ist; bei Ja
// (oder ohne Verbindung) wird der Tisch geschlossen. true: geschlossen.
bool TischVerlassenFragen(Tischverbindung& netz, QWidget* eltern);

}  // namespace brix
