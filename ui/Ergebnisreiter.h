// Die Reiter des Ergebnisfensters neben "&Spiel": die Spielliste der Serie,
// die Stiche des Spiels, die Statistik über alle Programmläufe, die
// ursprüngliche Verteilung und das Spielprotokoll. Jeder Reiter liest nur den
// Tisch; was sich ändert (die Statistik leeren), tut der Besitzer des Fensters
// über einen Rückruf.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "core/Feld.h"
#include "ui/Drucken.h"

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace brix {

struct Tisch;
class Hauptfenster;
class BrixButton;
class Kartenbild;

// Ein Reiter, der sich drucken lässt: "&Drucken..." (Druckerdialog),
// "Seitenansic&ht..." (Druckvorschau) und "Als PD&F speichern...".
class Druckreiter : public QWidget {
    Q_OBJECT

public:
    explicit Druckreiter(QWidget* eltern = nullptr);
    // Was gedruckt wird, mit Datum und Uhrzeit von jetzt.
    virtual Druckauftrag Auftrag() const = 0;
    void AlsPdfSpeichern();

    BrixButton* cmdDrucken = nullptr;
    BrixButton* cmdVorschau = nullptr;
    BrixButton* cmdPdf = nullptr;
    // Die Wahl der PDF-Datei; ohne Eintrag der Dateidialog (nicht modal, mit
    // Eingabesperre: das Tischfenster lässt sich weiter schließen). Leer: abgebrochen.
    std::function<QString(const QString& vorschlag)> PdfDateiWaehlen;
    // Meldet einen Fehler beim Schreiben; ohne Eintrag ein Meldungsfenster.
    std::function<void(const QString&)> FehlerMelden;

protected:
    // Schreibt den Ausdruck als PDF in die Datei (".pdf" kommt dazu, wenn es fehlt).
    void PdfSchreiben(QString datei);
    // Die Knöpfe in einer Zeile (für das Layout des Reiters).
    QHBoxLayout* Knopfzeile();
    virtual QString Dateiname() const = 0;
};

// "S&pielliste": eine Zeile je Spiel, die Summenzeilen nach Seeger-Fabian und
// darunter die Fußzeile.
class Spiellistenreiter : public Druckreiter {
    Q_OBJECT

public:
    // nachDemSpiel: das laufende Spiel ist beendet und gebucht (sonst zeigt die
    // Liste nur die Spiele davor).
    Spiellistenreiter(Tisch& t, bool nachDemSpiel, QWidget* eltern = nullptr);
    Druckauftrag Auftrag() const override;

    QTableWidget* Tabelle = nullptr;
    QLabel* labFuss = nullptr;

    // Die Spalte eines Sitzes (1..3) in der Tabelle, nach der Geberfolge.
    int Spalte(int sitz) const;
    // Die Tabellenzeile des ersten Summenfelds ("Spielpunkte").
    int Summenzeile() const { return summen_; }
    // Der Text der Fußzeile (leer am Ende der Serie).
    static QString Fusstext(const Tisch& t, bool nachDemSpiel);
    // Wie viele Spiele der Serie gebucht sind (so viele Zeilen sind gefüllt).
    static int GebuchteSpiele(const Tisch& t, bool nachDemSpiel);

protected:
    QString Dateiname() const override { return QStringLiteral("Spielliste.pdf"); }

private:
    void Fuellen();
    Tisch& t_;
    bool nachDemSpiel_;
    int summen_ = 0;
    Feld<int, 1, 3> spalte_{};
};

// Drei Kartenbilder (62x92) an den Plätzen der Sitze eines Stichs: Sitz 2
// links, Sitz 3 rechts, der Anwender unten in der Mitte; liefert ihre Fläche
// (300x150), auch für das Fenster "Letzter Stich".
QWidget* StichtischAnlegen(QWidget* eltern, Feld<Kartenbild*, 1, 3>& karte);

// "S&tiche": ein Stich mit den drei Karten an den Plätzen ihrer Sitze,
// "<<" und ">>" blättern.
class Stichreiter : public QWidget {
    Q_OBJECT

public:
    Stichreiter(Hauptfenster& f, bool nachDemSpiel, QWidget* eltern = nullptr);
    void StichZeigen(int nr);
    int Gezeigt() const { return nr_; }

    QLabel* labUeberschrift = nullptr;  // "Stich Nr. 3 ging an Dich."
    QLabel* labWert = nullptr;          // "Wert: 14 Augen"
    BrixButton* cmdZurueck = nullptr;   // "<<"
    BrixButton* cmdVor = nullptr;       // ">>"
    Feld<Kartenbild*, 1, 3> Karte{};

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Hauptfenster& f_;
    bool nachDemSpiel_;
    int nr_ = 0;
};

// "St&atistik": die Zähler aller Programmläufe je Sitz und im Mittel.
class Statistikreiter : public Druckreiter {
    Q_OBJECT

public:
    explicit Statistikreiter(Tisch& t, QWidget* eltern = nullptr);
    Druckauftrag Auftrag() const override;
    // Zeichnet die Tabelle neu aus dem Tisch (und legt den Gesamtschnitt ab).
    void Fuellen();

    QTableWidget* Tabelle = nullptr;
    BrixButton* cmdLeeren = nullptr;  // "Statistik &leeren"
    // Die Rückfrage "Statistik wirklich löschen?"; ohne Eintrag ein Meldungsfenster.
    std::function<bool()> LeerenBestaetigen;
    // Setzt die Zähler zurück und schreibt sie (der Besitzer des Fensters;
    // Ergebnisfenster::StatistikLeerenSetzen gibt ihn weiter und gibt den Knopf frei).
    std::function<void()> StatistikLeeren;

protected:
    QString Dateiname() const override { return QStringLiteral("Spielstatistik.pdf"); }

private:
    void Leeren();
    Tisch& t_;
};

// "&Verteilung": die Karten, wie sie gegeben wurden, in der Ordnung der
// gespielten Spielart.
class Verteilungsreiter : public QWidget {
    Q_OBJECT

public:
    Verteilungsreiter(Hauptfenster& f, QWidget* eltern = nullptr);
    // Die Karten eines Halters (1..3 die Sitze, 4 der Skat) von links nach rechts.
    Feld<Feld<Kartenbild*, 1, 10>, 1, 4> Karte{};
    Feld<QLabel*, 1, 4> labHalter{};

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Hauptfenster& f_;
};

// "P&rotokoll": das Spielprotokoll, nur zum Lesen.
class Protokollreiter : public Druckreiter {
    Q_OBJECT

public:
    // Das Protokoll, wie der Tisch es führt.
    Protokollreiter(const Tisch& t, const std::string& protokoll, QWidget* eltern = nullptr);
    Druckauftrag Auftrag() const override;
    QPlainTextEdit* Text = nullptr;

protected:
    QString Dateiname() const override { return QStringLiteral("Spielprotokoll.pdf"); }

private:
    const Tisch& t_;
    QString protokoll_;  // Zeilenenden CR LF
};

}  // namespace brix
