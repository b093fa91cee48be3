// Die Befehle des Tischfensters, die nicht der Spielablauf ausführt: der
// Tonschalter, das Fenster "Letzter Stich:", der Spielstand (das
// Ergebnisfenster mitten im Spiel) und ein kurzer Hinweis für jeden Befehl,
// dessen Fenster in dieser Version noch fehlt (Optionen, Laden, Speichern,
// Rangliste, Homepage, Forum). So tut jeder Befehl des
// Menüpanels und der Symbolleiste etwas oder sagt, warum nicht.
//
// Ein Befehl, dessen Fenster hinzukommt, verbindet sich selbst mit seiner
// QAction und nimmt hier seinen Eintrag aus Hinweistexte().
#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "core/Feld.h"
#include "ui/Infofenster.h"

class QAction;
class QLabel;
class QMessageBox;

namespace brix {

class Hauptfenster;
class Kartenbild;
class BrixButton;
class Ergebnisfenster;
struct Tisch;

// Das Fenster "Letzter Stich:": der letzte fertige Stich mit den drei Karten an
// den Plätzen ihrer Sitze, wer ausspielte, wer ihn bekam und sein Wert; "<<"
// und ">>" blättern durch die Stiche des Spiels.
class LetzterStichFenster : public QDialog {
    Q_OBJECT

public:
    explicit LetzterStichFenster(Hauptfenster& f);
    // Der letzte fertige Stich des laufenden Spiels (0: noch keiner).
    static int LetzterFertigerStich(const Tisch& t);
    void StichZeigen(int nr);
    int Gezeigt() const { return nr_; }

    QLabel* labText = nullptr;
    BrixButton* cmdZurueck = nullptr;
    BrixButton* cmdVor = nullptr;
    BrixButton* cmdOk = nullptr;
    Feld<Kartenbild*, 1, 3> Karte{};

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Hauptfenster& f_;
    int nr_ = 0;
};

class Fensterbefehle : public QObject {
    Q_OBJECT

public:
    Fensterbefehle(Hauptfenster& f, const Versionsangabe& version);

    // Der Tonschalter: TonAn umkehren, Menütext und Tonknopf folgen.
    void TonUmschalten();
    // Die Befehle ohne eigenes Fenster und ihr Hinweis.
    std::vector<std::pair<QAction*, QString>> Hinweistexte() const;

    // "S&pielstand": das Ergebnisfenster mit der Spielliste.
    void Spielstand();
    // "Statistik &leeren" im Spielstand (vom Besitzer des Tisches eingesetzt).
    std::function<void()> StatistikLeeren;

    // Für Tests: was zuletzt geöffnet wurde.
    QMessageBox* OffenerHinweis() const { return hinweis_; }
    LetzterStichFenster* OffenesStichfenster() const { return stich_; }
    Infofenster* OffeneInfo() const { return info_; }
    Ergebnisfenster* OffenerSpielstand() const;

private:
    void HinweisZeigen(const QString& text);
    void LetzterStich();

    Hauptfenster& f_;
    Tisch& t_;
    QPointer<QMessageBox> hinweis_;
    QPointer<LetzterStichFenster> stich_;
    QPointer<Infofenster> info_;
    QPointer<Ergebnisfenster> spielstand_;
    Versionsangabe version_;
};

}  // namespace brix
