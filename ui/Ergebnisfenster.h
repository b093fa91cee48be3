// Das Ergebnisfenster: nach jedem Spiel mit den Reitern "&Spiel",
// "S&pielliste", "S&tiche", "St&atistik", "&Verteilung" und "P&rotokoll" und
// den Knöpfen, die zum nächsten Spiel führen; während des Spiels (Menü
// "S&pielstand") nur mit Spielliste, Stichen und Statistik und einem Knopf
// zum Schließen.
//
// Das Fenster ist nicht modal, damit sich das Tischfenster jederzeit
// schließen lässt; eine Eingabesperre hält solange die Eingaben vom Tisch fern.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "core/Feld.h"
#include "kontext/Ansicht.h"

class QLabel;
class QTabWidget;

namespace brix {

struct Tisch;
class Hauptfenster;
class BrixButton;
class Kartenbild;
class Spiellistenreiter;
class Stichreiter;
class Statistikreiter;
class Verteilungsreiter;
class Protokollreiter;

class Ergebnisfenster : public QDialog {
    Q_OBJECT

public:
    // Nach dem Spiel: Kopf und Aufschlüsselung des Ergebnisses, das Protokoll.
    Ergebnisfenster(Hauptfenster& f, const std::string& kopf, const std::string& aufschluesselung,
                    const std::string& protokoll, bool serieZuEnde);
    // Während des Spiels (Menü "S&pielstand").
    explicit Ergebnisfenster(Hauptfenster& f);

    bool NachDemSpiel() const { return nachDemSpiel_; }
    bool Entschieden() const { return entschieden_; }
    Ergebniswahl Wahl() const { return wahl_; }

    // "&Beenden" fragt nach; die Frage beantwortet diese Funktion (Tests).
    std::function<bool()> BeendenBestaetigen;
    // Gibt die Rückfrage und das Leeren der Statistik an den Statistikreiter
    // weiter (ohne Statistikreiter wirkungslos).
    void StatistikLeerenSetzen(std::function<void()> leeren, std::function<bool()> bestaetigen = {});

    BrixButton* cmdWeiter = nullptr;      // "&Nächstes Spiel" / "&Neue Partie"
    BrixButton* cmdNochmals = nullptr;    // "N&ochmals mit der gleichen Verteilung spielen "
    BrixButton* cmdTischVerlassen = nullptr;  // "Vom Tisch abmelden" (an einem Tisch im Netz)
    // Verlässt den Tisch (mit Rückfrage); true: verlassen, es geht offline weiter.
    std::function<bool()> TischVerlassen;
    BrixButton* cmdSpeichern = nullptr;   // "Spiel spe&ichern..."
    BrixButton* cmdBeenden = nullptr;     // "&Beenden"
    BrixButton* cmdSchliessen = nullptr;  // "S&chließen" (während des Spiels)
    QTabWidget* Reiter = nullptr;

    // Der Reiter "&Spiel".
    QWidget* reiterSpiel = nullptr;
    QLabel* labKopf = nullptr;
    QLabel* labAufschluesselung = nullptr;
    QLabel* labZahlen = nullptr;
    QLabel* labHinweis = nullptr;  // rot: Aufgabe, Auflegen, geschenkter Rest
    Feld<Kartenbild*, 1, 2> imgSkat{};

    // Die übrigen Reiter; nullptr, wenn der Reiter fehlt.
    Spiellistenreiter* reiterSpielliste = nullptr;
    Stichreiter* reiterStiche = nullptr;
    Statistikreiter* reiterStatistik = nullptr;
    Verteilungsreiter* reiterVerteilung = nullptr;
    Protokollreiter* reiterProtokoll = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    void SpielreiterBauen(const std::string& kopf, const std::string& aufschluesselung);
    void Waehlen(Ergebniswahl w);
    // Die Größe des Fensters nach seinem Inhalt; hier passt sich das Fenster
    // auch großen Tischfenstern an.
    void GroesseAnpassen();
    // Das Fenster nimmt die Größe des größten Reiters an (für alle Reiter dieselbe).
    void ReiterEinpassen();

    Hauptfenster& f_;
    Tisch& t_;
    bool nachDemSpiel_;
    bool serieZuEnde_ = false;
    bool entschieden_ = false;
    Ergebniswahl wahl_ = Ergebniswahl::NaechstesSpiel;
};

}  // namespace brix
