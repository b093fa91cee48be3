// Der Einstellungsdialog formeinstellungen "Brix-Skat - Optionen" mit seinen
// fünf Seiten: Spielregeln, Spieler, Anzeige, Audio und Internet.
//
// Der Dialog zeigt die Einstellungen im Speicher (OptionenLaden), merkt sich
// jede Änderung (Geaendert) und übernimmt sie erst mit "&OK"
// (OptionenUebernehmen): dann ändern sich die Einstellungen im Speicher und
// der Einstellungsspeicher wird geschrieben.
// "&Abbrechen" ändert nichts, "&Rückgängig" lädt die Steuerelemente neu.
//
// Was andere Teile des Programms beisteuern (Bockregeln, Hörprobe der
// Stimme, Bildwahl, Profil), kommt über Haken herein; ohne sie tut der
// Dialog das Naheliegende (Bockregeln bleiben, keine Hörprobe, Dateiwahl).
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Feld.h"
#include "settings/Einstellungen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QRadioButton;
class QSettings;
class QSlider;
class QTabWidget;
class QToolButton;

namespace brix {

struct Tisch;
class Kartenmotive;

// Die drei Stimmen des Programms: Anzeigename, Name in der Stimmwahl, Ordner
// unter dem Programmordner (in dieser Reihenfolge geprüft).
struct Stimme {
    const char* Anzeige;
    const char* Wahl;
    const char* Ordner;
};
inline constexpr Stimme Stimmen[3] = {
    {"Männlich V1", "Männlich (V1)", "maennlich2"},
    {"Weiblich", "Weiblich", "weiblich"},
    {"Männlich V2", "Männlich (V2)", "maennlich"},
};
// Die Stimme (1..3), deren Ordnername im Pfad steht, 0 ohne.
int StimmeVonOrdner(const std::string& pfad);

// Die kleine Stimmwahl "Stimme wählen".
class Stimmwahl : public QDialog {
    Q_OBJECT

public:
    // stimme: die vorgewählte Stimme 1..3 (0: keine); sie steht für den
    // bisherigen Ordner des Sitzes.
    Stimmwahl(const std::string& programmordner, int stimme, const std::string& bisher, QWidget* eltern);

    Feld<QRadioButton*, 1, 3> optStimme{};
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
    // Der angenommene Ordner (nach "&OK").
    const std::string& Ordner() const { return ordner_; }
    int Gewaehlt() const { return gewaehlt_; }
    QMessageBox* OffeneMeldung() const { return meldung_; }

private:
    void Pruefen();

    std::string programmordner_;
    std::string bisher_;
    int vorgewaehlt_ = 0;
    std::string ordner_;
    int gewaehlt_ = 0;
    QPointer<QMessageBox> meldung_;
};

class Optionsdialog : public QDialog {
    Q_OBJECT

public:
    // e: die Einstellungen im Speicher; s: der Speicher, in den "&OK"
    // schreibt; seite: die Seite beim Öffnen (1..5). motive darf fehlen
    // (dann zeigen die Farbknöpfe Zeichen statt Bildern).
    Optionsdialog(Einstellungen& e, QSettings& s, Tisch& t, const Startumgebung& umgebung,
                  Kartenmotive* motive, int seite, QWidget* eltern);
    ~Optionsdialog() override;

    // --- Haken ---
    // "&Bockregeln...": bekommt die Arbeitskopie der Bockregeln, liefert die neue.
    std::function<int(int maske)> Bockregeln = [](int maske) { return maske; };
    // Hörprobe "18" in der Stimme eines Sitzes mit Lautsprecher und Lautstärke.
    std::function<void(int sitz, const std::string& ordner, int kanal, std::uint32_t lautstaerke)> Hoerprobe;
    // Bildwahl für Sitz 2 oder 3; nichts bei Abbruch. Ohne Haken: die Dateiwahl.
    std::function<std::optional<std::string>(int sitz, const std::string& aktuell)> BildWaehlen;
    // "&Internet-Profil eingeben/ändern" außerhalb des Internet-Modus.
    std::function<void()> ProfilOeffnen;
    // Blendet den Dialog aus (true) bzw. ein, wie die Dialoge des Tisches;
    // ohne Haken erscheint und verschwindet er sofort.
    std::function<void(bool ausblenden)> Blenden;

    // Zeigt "Web-Interface des Routers starten", sobald der Webdienst die
    // eigene Adresse gemeldet hat.
    void EigeneAdresseSetzen(const QString& adresse);
    // Die Adresse des Routers zur eigenen Adresse.
    static QString Routeradresse(const QString& eigene);

    bool Geaendert() const { return geaendert_; }
    // Ob "&OK" etwas übernommen und geschrieben hat.
    bool Uebernommen() const { return uebernommen_; }
    // Ob "&OK" Kartensatz oder HerzRot geändert hat (der Kartensatz wechselt
    // erst mit dem nächsten Spiel).
    bool KartensatzGewechselt() const { return kartensatzGewechselt_; }
    QMessageBox* OffeneMeldung() const { return meldung_; }
    Stimmwahl* OffeneStimmwahl() const { return stimmwahl_; }

    // --- Steuerelemente (für Tests und Bildschirmfotos) ---
    QTabWidget* tabSeiten = nullptr;
    QPushButton* cmdRueckgaengig = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
    QPushButton* cmdOk = nullptr;
    // Spielregeln
    QCheckBox* chkHandDoppelt = nullptr;
    QCheckBox* chkKontraRe = nullptr;
    QCheckBox* chkBockrunden = nullptr;
    QPushButton* cmdBockregeln = nullptr;
    QComboBox* cboErsterGeber = nullptr;
    QLineEdit* txtRunden = nullptr;
    QCheckBox* chkNichtAufgeben = nullptr;
    QCheckBox* chkAnfaenger = nullptr;
    QCheckBox* chkAugen = nullptr;
    // Spieler
    Feld<QLineEdit*, 1, 3> txtName{};
    Feld<QComboBox*, 1, 3> cboGeschlecht{};
    Feld<QPushButton*, 2, 3> cmdBild{};
    // Anzeige
    QCheckBox* chkSpieltempo = nullptr;
    QCheckBox* chkMausklick = nullptr;
    QCheckBox* chkLangsam = nullptr;
    QCheckBox* chkAnimation = nullptr;
    QCheckBox* chkAlpha = nullptr;
    QCheckBox* chkTextur = nullptr;
    QCheckBox* chkFaechern = nullptr;
    QCheckBox* chkKompatibel = nullptr;
    QSlider* sldGrafik = nullptr;
    QRadioButton* optFranzoesisch = nullptr;
    QRadioButton* optDeutsch = nullptr;
    QCheckBox* chkHerzRot = nullptr;
    Feld<QToolButton*, 1, 4> picFranz{};
    Feld<QToolButton*, 1, 4> picDeutsch{};
    // Audio
    QCheckBox* chkSprachausgabe = nullptr;
    QCheckBox* chkAuchFuer = nullptr;
    QCheckBox* chkKurz = nullptr;
    QCheckBox* chkGeraeusche = nullptr;
    QLabel* labKeinTon = nullptr;  // warum die Tonschalter gesperrt sind
    Feld<QLabel*, 1, 3> labStimmeName{};
    Feld<QLabel*, 1, 3> labStimme{};
    Feld<QComboBox*, 1, 3> cboKanal{};
    Feld<QSlider*, 1, 3> sldLautstaerke{};
    // Internet
    QCheckBox* chkIPerfragen = nullptr;
    QCheckBox* chkAutoAdapter = nullptr;
    QLineEdit* txtAdapter = nullptr;
    QLineEdit* txtPort = nullptr;
    QLineEdit* txtProxy = nullptr;
    QCheckBox* chkExternerBrowser = nullptr;
    QCheckBox* chkBilder = nullptr;
    QCheckBox* chkKeineSchatten = nullptr;
    QPushButton* cmdProfil = nullptr;
    QPushButton* cmdRouter = nullptr;
    QPushButton* cmdStandard = nullptr;

    // Die Stimmwahl für einen Sitz öffnen (ein Klick auf seine Stimme).
    void StimmeWaehlen(int sitz);

protected:
    void done(int r) override;

private:
    void Aufbauen(Kartenmotive* motive);
    QWidget* SeiteSpielregeln();
    QWidget* SeiteSpieler();
    QWidget* SeiteAnzeige(Kartenmotive* motive);
    QWidget* SeiteAudio();
    QWidget* SeiteInternet();

    void OptionenLaden();
    void OptionenUebernehmen();
    void Aenderung();
    void NamenAufAudioseite();
    void SprachausgabeGeschaltet(bool an);
    void StimmeZeigen(int sitz);
    void Probe(int sitz);
    void BockregelnOeffnen();
    void BildOeffnen(int sitz);
    void Standardwerte();
    void ProfilKnopf();
    // Die Prüfungen beim Verlassen eines Feldes; false: der Wert war falsch.
    bool RundenPruefen();
    bool PortPruefen();
    bool AdapterPruefen();
    void Meldung(int symbol, const QString& text, std::function<void()> danach = {});
    bool Netzwerkspiel() const;

    Einstellungen& e_;
    QSettings& s_;
    Tisch& t_;
    Startumgebung umgebung_;

    bool geaendert_ = false;
    bool laedt_ = false;
    bool uebernommen_ = false;
    bool kartensatzGewechselt_ = false;
    bool tonVorher_ = false;
    int bockOption_ = 79;
    Feld<std::string, 2, 3> bild_{};
    Feld<std::string, 1, 3> wav_{};
    QString eigeneAdresse_;
    QPointer<QMessageBox> meldung_;
    QPointer<Stimmwahl> stimmwahl_;
};

}  // namespace brix
