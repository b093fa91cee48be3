// Das Chatfenster des Spiels im Netz: der Verlauf mit Absender in seiner
// Farbe und Nachricht im Stil ihrer Marke, die Eingabe mit "&Senden" (die
// Aufschrift nennt den Empfänger), Farbe, Fett, Kursiv und Schriftgröße, die
// Emoticon-Tafel, die Floskeln mit ihrem Editor, das Chatmenü und eine
// Statuszeile. Was andere schicken, wird immer als Text gezeigt, nie als
// Auszeichnung.
#pragma once

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "net/Chatzeilen.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSettings;
class QTextEdit;
class QToolButton;

namespace brix {

struct Einstellungen;
struct Tisch;
class Tischverbindung;

// "Brix-Skat - Floskeleditor": die Datei als Text, eine Floskel je Zeile.
class Floskeleditor : public QDialog {
    Q_OBJECT
public:
    Floskeleditor(const QString& pfad, QWidget* eltern = nullptr);
    // Ersetzt die Datei; false (mit Meldung), wenn das nicht geht.
    bool Speichern();
    std::function<void()> Gespeichert;

    QPlainTextEdit* txtFloskeln;
    QPushButton* cmdSpeichern;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QString pfad_;
};

class Chatfenster : public QDialog {
    Q_OBJECT
public:
    // e: die Einstellungen (Chatstil und Fensterschalter), speicher: wohin sie
    // geschrieben werden (darf fehlen), ordner: dort liegt "Floskeln.txt".
    // eltern: das Tischfenster; neben ihm steht der Chat bei jedem Zeigen,
    // solange der Spieler ihm keinen eigenen Platz gegeben hat.
    Chatfenster(Einstellungen& e, QSettings* speicher, const QString& ordner, QWidget* eltern = nullptr);

    // Eine Zeile zeigen: empfangen (eigene false) oder selbst geschrieben.
    void ChatZeileAnzeigen(const QString& zeile, bool eigene = false, bool privat = false);
    void ZeileZeigen(const QString& zeile) { ChatZeileAnzeigen(zeile, false); }
    // Eine Systemzeile; unwichtige fallen weg, wenn sie unterdrückt werden.
    void SystemZeile(const QString& text, bool wichtig = true);
    // Der gewählte Empfänger (leer: der normale); setzt die Aufschrift von "&Senden".
    void EmpfaengerSetzen(const QString& name);
    QString Empfaenger() const { return empfaenger_; }
    void StatusSetzen(const QString& text);
    // Liest "Floskeln.txt" neu (legt sie mit unseren Floskeln an, wenn sie fehlt).
    void FloskelnLaden();
    QStringList Floskeln() const { return floskeln_; }
    Floskeleditor* OffenerEditor() const { return editor_; }
    // Der eigene Stil (Farbe nach dem Namen, solange keine gewählt ist).
    Chatstil EigenerStil(const std::string& name) const;

    // Wer, wo, an wen (ohne: lokales Netz, Name "Ich").
    std::function<Chatlage()> Lage;
    // Eine gebaute Zeile hinausschicken (Tischverbindung, Lobby).
    std::function<void(const Chatsendung&)> Senden;
    // Kommt die Zeile an (etwa: die Lobby ist verbunden)? false: sie wird weder
    // gesendet noch als gesendet gezeigt und bleibt in der Eingabe; warum, sagt
    // der Aufrufer (eine Systemzeile).
    std::function<bool(const Chatsendung&)> Zustellbar;
    // Ein Geräusch ("Chat", "Chat2"); der Aufrufer prüft den Geräuscheschalter.
    std::function<void(const char*)> Geraeusch;
    // Am Tisch oder in der Lobby: dann lässt sich das Fenster nicht schließen.
    std::function<bool()> Online;
    // Zeilen dieser Absender werden nicht gezeigt.
    std::function<bool(const QString&)> Ignoriert;
    std::function<void()> Verbindungscheck;
    std::function<void(bool)> AlleSpielerAnzeigen;

    QTextEdit* txtVerlauf;
    QLineEdit* txtEingabe;
    QPushButton* cmdSenden;
    QToolButton* cmdFarbe;
    QToolButton* cmdFett;
    QToolButton* cmdKursiv;
    std::array<QToolButton*, 3> cmdGroesse{};  // 12, 10, 8 Punkt
    QToolButton* cmdBilder;
    QToolButton* cmdFloskeln;
    QToolButton* cmdMenue;
    QLabel* lblStatus;
    QListWidget* lstFloskeln;
    QFrame* Bildertafel;
    std::array<QToolButton*, 18> cmdBild{};
    // Den Tisch verlassen; der Gastgeber meldet hier auch einzelne Spieler ab.
    QPushButton* cmdVerlassen;
    std::array<QPushButton*, 2> cmdAbmelden{};

    QMenu* mnuChat;
    QMenu* mnuNetz;
    QMenu* mnuFloskeln;
    QAction* mnuFloskelnBearbeiten;
    QAction* mnuFloskelliste;
    QAction* mnuTonChat;
    QAction* mnuTonSystem;
    QAction* mnuTransparenz;
    QAction* mnuVordergrund;
    QAction* mnuVerbindungscheck;
    QAction* mnuSystemUnterdruecken;
    QAction* mnuAlleSpieler;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    void Absenden();
    void Anzeigen(const QString& absender, const QString& nachricht, const Chatstil& stil, bool privat, bool system);
    void SchriftgroesseSetzen(int punkt);
    void FarbeWaehlen();
    void FloskelnmenueAufbauen();
    void EditorOeffnen();
    void ChatmenueVorbereiten();
    void FensterschalterAnwenden();
    void PlatzWiederherstellen();
    // Ohne eigenen Platz des Spielers: der Platz nach der Regel von ChatPlatz
    // neben dem Tischfenster (dem Elternfenster) und der Spielerliste.
    void RegelplatzSetzen();
    void PlatzMerken();
    void Speichern();
    // Knapp: ohne die Knopfzeile des Tisches (die Befehle stehen im Chatmenü)
    // und ohne leere Statuszeile, für den Platz unter einem kleinen Tischfenster.
    void KnappSetzen(bool knapp);
    Chatlage AktuelleLage() const;

    Einstellungen& e_;
    QSettings* speicher_;
    QString ordner_;
    QString empfaenger_;
    QString status_;
    QStringList floskeln_;
    // Verschwindet mit dem Editor von selbst (auch, wenn das Chatfenster ihn beim Abbau löscht).
    QPointer<Floskeleditor> editor_;
    bool gezeigt_ = false;
    // Der zuletzt nach der Regel gesetzte Platz (mit Rahmen); steht das
    // Fenster noch dort, hat der Spieler es nicht bewegt.
    std::optional<QRect> regelplatz_;
    QWidget* zeileNetz_ = nullptr;
    bool knapp_ = false;
    bool setzt_ = false;  // RegelplatzSetzen bewegt das Fenster gerade selbst
    // Die Knöpfe der Werkzeugleiste außer dem Menü (in der knappen Form verborgen).
    std::vector<QWidget*> werkzeuge_;
};

// Die Aufschrift von "&Senden" für einen Empfänger: "An " + Name, der Text
// eines Tisches ("Ti. " + Gastgeber, wenn er länger als 15 Zeichen ist),
// "An Foyer" im Foyer, sonst "&Senden".
QString SendeAufschrift(const QString& empfaenger, bool imFoyer);

// Der Chat am Tisch im lokalen Netz: Zeilen der Chatverbindung erscheinen im
// Fenster, gesendete gehen über sie hinaus; am Tisch lässt sich das Fenster
// nicht schließen.
void ChatAnTischBinden(Chatfenster& chat, Tischverbindung& netz, const Tisch& t);

// Die Farbe der Systemzeilen: die der Knöpfe, abgedunkelt.
QColor SystemFarbe(const QPalette& p);

}  // namespace brix
