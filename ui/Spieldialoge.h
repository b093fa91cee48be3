// Die Dialoge des Spiels über dem Tischfenster: der Reizdialog formReizen,
// die Skatfrage formskatjn, das Drücken formblinde, die Spielansage
// formSpieltaufe und die Rückfrage vor der Aufgabe (das Ergebnisfenster steht in
// ui/Ergebnisfenster.h).
//
// Jeder Dialog zeigt nur und nimmt Eingaben an; was daraus folgt (Reizwerte,
// Prüfung der Ansage, Buchung), entscheidet der Spielablauf. Die Tischansicht
// (ui/Tischansicht.h) öffnet sie, wartet mit der Wartehilfe auf die Antwort
// und liest sie ab. Die Dialoge des Spiels folgen dem Tischfenster (Zeitgeber
// von 200 bzw. 400 ms) und stehen über dem Schild von Sitz 1.
#pragma once

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <functional>
#include <string>

#include "core/Feld.h"
#include "kontext/Ansicht.h"
#include "ui/TischLayout.h"

class QLabel;
class QListWidget;
class QTimer;
class QCheckBox;

namespace brix {

struct Tisch;
class Hauptfenster;
class BrixButton;
class Kartenbild;
class Ablage;

// Der Rahmen aller Spieldialoge: Tischhintergrund, folgt dem Tischfenster.
class Spieldialog : public QDialog {
    Q_OBJECT

public:
    Spieldialog(Hauptfenster& f, layout::Dialogart art, int folgeMs, bool randlos);
    // Platziert den Dialog (über dem Schild von Sitz 1 bzw. mittig), in der
    // Größe, die zum Tisch passt.
    void Platzieren();
    // Bringt Schriften, Knöpfe und Bilder auf den Größenfaktor des Tisches.
    void MassAnpassen();
    // Die Spielhilfen (Rat, Vorschlag, Tipp) folgen dem Anfängermodus des
    // Tisches, auch während der Dialog offen ist (nach "&OK" der Optionen).
    virtual void HilfenAnpassen() {}
    // Zeichnet die Spielartsymbole (Bild und Tooltip) im Kartensatz, der
    // gerade gilt (nach dem Wechsel des Kartensatzes).
    void SymboleZeichnen();
    // Wo der Dialog steht: über dem Schild von Sitz 1 oder mittig.
    layout::Dialogart Art() const { return art_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    // Bewegt oder ändert sich das Tischfenster, folgt der Dialog.
    bool eventFilter(QObject* o, QEvent* e) override;
    BrixButton* Knopf(const QString& text, const QRect& r);
    // Ein Spielartsymbol mit Tooltip; sein Bild in der Kantenlänge kante.
    BrixButton* Spielartsymbol(int art, const QPoint& p, int kante);
    QPixmap Spielartbild(int art, int kante) const;
    QLabel* Text(const QRect& r, int pixel, bool fett);
    // Setzt den gedrückten Zustand eines Symbols und löst die anderen.
    void SymbolDruecken(Feld<BrixButton*, 1, 11>& symbole, int art);
    // Jeder sichtbare Text bekommt die Höhe, die er bei seiner Breite braucht;
    // was unter ihm liegt, rückt um den Zuwachs nach unten, der Dialog wächst
    // mit. Zuruecknehmen stellt die Lage vor dem letzten Einpassen wieder her
    // (vor jeder neuen Beschriftung, damit nichts doppelt wächst).
    void TexteEinpassen();
    void EinpassenZuruecknehmen();

    Hauptfenster& f_;
    Tisch& t_;
    layout::Dialogart art_;
    QTimer* folgen_ = nullptr;

private:
    QHash<QWidget*, int> verschoben_;  // Widget -> nach unten gerückt um
    QHash<QWidget*, int> gestreckt_;   // Text -> höher gemacht um
    int gewachsen_ = 0;
};

// Der Name einer Spielart für die Tooltips der Symbole (mit deutschem Blatt
// die deutschen Farbnamen).
QString SymbolTipp(const Tisch& t, int art);

class Reizdialog : public Spieldialog {
    Q_OBJECT

public:
    explicit Reizdialog(Hauptfenster& f);
    void HilfenAnpassen() override;

    // Öffnet (oder aktualisiert) den Dialog für eine Frage des Reizens.
    void Zeigen(const ReizDialogDaten& d);
    bool Beantwortet() const { return beantwortet_; }
    ReizDialogAntwort Antwort() const { return antwort_; }
    // Schließt ohne Antwort (der Ablauf schließt).
    void Schliessen();

    // Steuerelemente (Tests, Bildschirmfotos).
    BrixButton* cmdReizen = nullptr;
    BrixButton* cmdAbbrechen = nullptr;
    BrixButton* brixReizwert = nullptr;
    QListWidget* comReizwert = nullptr;
    QLabel* labReizentscheidung = nullptr;
    QLabel* labReizempfehlung = nullptr;
    QLabel* labReizHilfe = nullptr;
    Feld<BrixButton*, 1, 11> imgTSymbole{};

    // Wählt den Wert der Liste (wie ein Klick in die geöffnete Liste).
    void WertWaehlen(int wert);
    void SymbolWaehlen(int art);
    void RatZeigen();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void Beantworten(bool passen);
    void ListeOeffnen();
    void ListeSchliessen();
    void Beschriften();

    ReizDialogDaten d_;
    int gewaehlt_ = 0;  // gewählter Wert
    bool beantwortet_ = true;
    bool schliesstSelbst_ = false;
    ReizDialogAntwort antwort_;
    QLabel* tippBild_ = nullptr;
};

class Skatfrage : public Spieldialog {
    Q_OBJECT

public:
    explicit Skatfrage(Hauptfenster& f);
    void HilfenAnpassen() override;
    void Zeigen(const std::string& text);
    bool Beantwortet() const { return beantwortet_; }
    bool Aufnehmen() const { return aufnehmen_; }

    BrixButton* cmdAnsehen = nullptr;  // "&Skat ansehen"
    BrixButton* cmdHand = nullptr;     // "Hand spielen"
    BrixButton* cmdVorschlag = nullptr;
    QLabel* labText = nullptr;
    QLabel* labEmpfehlung = nullptr;
    void Vorschlagen();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Antworten(bool aufnehmen);
    bool beantwortet_ = true;
    bool aufnehmen_ = true;
    QLabel* tippBild_ = nullptr;
};

class Drueckdialog : public Spieldialog {
    Q_OBJECT

public:
    explicit Drueckdialog(Hauptfenster& f);
    void HilfenAnpassen() override;
    ~Drueckdialog() override;
    void Zeigen(const DrueckDaten& d);
    bool Aktiv() const { return aktiv_; }
    bool Beantwortet() const { return beantwortet_; }
    DrueckAntwort Antwort() const;
    // Ein Klick auf die Handkarte im Platz slot (1..12) wählt sie zum Drücken.
    void KarteGeklickt(int slot);
    // Ein Klick auf den Platz 1 oder 2 nimmt die Karte zurück.
    void PlatzGeklickt(int platz);
    void Rueckgaengig();
    void Vorschlagen();
    void SymbolWaehlen(int art);
    void SpielVorschlagen();
    // Meldungen des Dialogs; ohne Eintrag ein Meldungsfenster.
    std::function<void(const std::string&)> Melden;
    int GewaehltZahl() const;
    int Platz(int nr) const;

    BrixButton* cmdDruecken = nullptr;
    BrixButton* cmdRueckgaengig = nullptr;
    BrixButton* cmdVorschlag = nullptr;
    Feld<Kartenbild*, 1, 2> SkatKlein{};
    Feld<BrixButton*, 1, 11> imgTSymbole{};
    QLabel* labHinweis = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void PlaetzeZeigen();
    void Druecken();

    DrueckDaten d_;
    Ablage* ablage_;
    bool aktiv_ = false;
    bool beantwortet_ = true;
    int sortiert_ = 0;
};

class Ansagedialog : public Spieldialog {
    Q_OBJECT

public:
    explicit Ansagedialog(Hauptfenster& f);
    void HilfenAnpassen() override;
    void Zeigen(const TaufeDaten& d);
    bool Beantwortet() const { return beantwortet_; }
    TaufeAntwort Antwort() const { return antwort_; }

    void SymbolWaehlen(int art);
    void SchneiderSetzen(bool an);
    void SchwarzSetzen(bool an);
    void OffenSetzen(bool an);
    void Ansagen();
    void SkatAendern();
    void Tipp();
    // Meldungen des Dialogs (Ablehnung der Ansage, kein Tipp); ohne Eintrag
    // ein Meldungsfenster.
    std::function<void(const std::string&)> Melden;

    Feld<BrixButton*, 1, 11> imgTSymbole{};
    QCheckBox* chkSchneider = nullptr;
    QCheckBox* chkSchwarz = nullptr;
    QCheckBox* chkOffen = nullptr;
    QLabel* imgTrumpf = nullptr;
    QLabel* labSpiel = nullptr;
    QLabel* labSpielwert = nullptr;
    QLabel* labHinweis = nullptr;
    BrixButton* cmdAnsagen = nullptr;
    BrixButton* cmdSkatAendern = nullptr;
    BrixButton* cmdTipp = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Auffrischen();
    TaufeAntwort Stand() const;

    TaufeDaten d_;
    int art_ = 0;
    bool beantwortet_ = true;
    bool sperre_ = false;
    TaufeAntwort antwort_;
};

// Die Rückfrage vor der Aufgabe der Gegenspieler.
class Aufgabedialog : public Spieldialog {
    Q_OBJECT

public:
    Aufgabedialog(Hauptfenster& f, const AufgabeDialogTexte& d);
    bool Beantwortet() const { return beantwortet_; }
    AufgabeAntwort Antwort() const { return antwort_; }
    BrixButton* cmdJa = nullptr;
    BrixButton* cmdNein = nullptr;
    QCheckBox* chkUebergehen = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool beantwortet_ = false;
    AufgabeAntwort antwort_;
};

}  // namespace brix
