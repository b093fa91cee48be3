// Die Befehle des Tischfensters, die nicht der Spielablauf ausführt: der
// Tonschalter, das Fenster "Letzter Stich", der Spielstand (das
// Ergebnisfenster mitten im Spiel), der Einstellungsdialog, Speichern und
// Laden von Partien (Kommentardialog, Dateidialog, dann der Ablauf) und ein
// kurzer Hinweis für jeden Befehl, dessen Fenster in dieser Version noch fehlt
// (Rangliste, Homepage, Forum). So tut jeder Befehl des Menüpanels und der
// Symbolleiste etwas oder sagt, warum nicht.
//
// Ein Befehl, dessen Fenster hinzukommt, verbindet sich selbst mit seiner
// QAction und nimmt hier seinen Eintrag aus Hinweistexte().
#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Feld.h"
#include "settings/Einstellungen.h"
#include "ui/Infofenster.h"
#include "ui/Optionsdialog.h"
#include "ui/Kommentardialog.h"

class QAction;
class QLabel;
class QMessageBox;

namespace brix {

class Hauptfenster;
class Kartenbild;
class Spielablauf;
class Wartehilfe;
class BrixButton;
class Startfensterdialog;
class Ergebnisfenster;
struct Tisch;

// Das Fenster "Letzter Stich": der letzte fertige Stich mit den drei Karten an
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

    // Die Einstellungen im Speicher und ihr Speicher, die der Einstellungsdialog
    // zeigt und schreibt. Ohne diesen Aufruf: die Vorgaben und der Speicher
    // des Benutzers.
    void EinstellungenVerbinden(Einstellungen& e, QSettings& s, const Startumgebung& u);
    // Der Einstellungsdialog (modal, ohne eigene Ereignisschleife) auf der
    // Seite 1..5. Nach "&OK" gelten die Einstellungen am Tisch und im Fenster.
    void OptionenOeffnen(int seite = 1);
    // Der Knopf "Einstellungen ändern" des Startfensters öffnet den Dialog;
    // das Startfenster bleibt offen. Die Wahlen, die noch folgen (Ranglisten,
    // Update, Homepage), sagen es mit denselben Worten wie das Menü.
    void StartfensterVerbinden(Startfensterdialog& s);
    // Der Hinweis auf eine Wahl des Startfensters, die noch folgt; leer für die anderen.
    static QString Folgehinweis(int startoption);

    // Die Rückfrage vor dem Beenden über den Rahmen oder "&Beenden" im Menü:
    // an einem Tisch mit anderen Spielern, im Internet oder mitten in einem
    // Spiel, das sonst verloren ginge. Leer, wenn nichts verloren geht (vor
    // dem Geben, im Ergebnisfenster: das Spiel ist gebucht).
    static QString Beendenfrage(const Tisch& t, bool imInternet);
    // Stellt die Rückfrage, wenn es eine gibt (Ja/Nein, "Nein" vorgewählt);
    // true: beenden.
    bool BeendenBestaetigen(bool imInternet);

    // Wo die Dateiwahl für Partien beginnt: im zuletzt benutzten Ordner, beim
    // ersten Mal in den Dokumenten des Anwenders (ohne sie: sein Heimordner).
    static QString Startordner(const QString& zuletzt);
    // Was der Dialog von anderen Teilen braucht (siehe Optionsdialog).
    std::function<int(int maske)> Bockregeln;
    std::function<void(int sitz, const std::string& ordner, int kanal, std::uint32_t lautstaerke)> Hoerprobe;
    // Nach "&OK" des Einstellungsdialogs, wenn Tisch und Fenster übernommen haben
    // (etwa die Stimmen der Tonausgabe).
    std::function<void(const Einstellungen&)> EinstellungenUebernommen;
    // "Partie &speichern unter..." und "Partie &laden..." (auch "Spiel
    // &speichern..." des Ergebnisfensters, das denselben Menübefehl auslöst):
    // gewartet wird mit der Wartehilfe, der zuletzt benutzte Ordner steht in
    // ordner (die Einstellung "PartiePfad").
    void SpielstandVerbinden(Spielablauf& ablauf, Wartehilfe& warten, std::string& ordner);
    void PartieSpeichernBefehl();
    void PartieLadenBefehl();
    // Der Dateidialog "Partie laden"; der gewählte Pfad oder leer (abgebrochen).
    std::string LadedialogZeigen();
    // "S&pielstand": das Ergebnisfenster mit der Spielliste.
    void Spielstand();
    // "Statistik &leeren" im Spielstand (vom Besitzer des Tisches eingesetzt).
    std::function<void()> StatistikLeeren;

    // Für Tests: was zuletzt geöffnet wurde.
    Optionsdialog* OffeneOptionen() const { return optionen_; }
    QMessageBox* OffenerHinweis() const { return hinweis_; }
    LetzterStichFenster* OffenesStichfenster() const { return stich_; }
    Infofenster* OffeneInfo() const { return info_; }
    Kommentardialog* OffenerKommentar() const { return kommentar_; }
    QDialog* OffenerDateidialog() const { return datei_; }
    Ergebnisfenster* OffenerSpielstand() const;

private:
    void HinweisZeigen(const QString& text);
    void LetzterStich();
    void OptionenAnwenden(bool kartensatz);
    // Zeigt den Dateidialog und wartet; der Pfad oder leer.
    std::string DateiWaehlen(bool speichern);

    Hauptfenster& f_;
    Tisch& t_;
    QPointer<QMessageBox> hinweis_;
    QPointer<LetzterStichFenster> stich_;
    QPointer<Infofenster> info_;
    QPointer<Optionsdialog> optionen_;
    Einstellungen eigene_;
    std::unique_ptr<QSettings> eigenerSpeicher_;
    Einstellungen* e_ = nullptr;
    QSettings* speicher_ = nullptr;
    Startumgebung umgebung_;
    QPointer<Kommentardialog> kommentar_;
    QPointer<QDialog> datei_;
    Spielablauf* ablauf_ = nullptr;
    Wartehilfe* warten_ = nullptr;
    std::string* ordner_ = nullptr;
    bool spielstandLaeuft_ = false;
    QPointer<Ergebnisfenster> spielstand_;
    Versionsangabe version_;
};

}  // namespace brix
