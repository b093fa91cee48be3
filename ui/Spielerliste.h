// Die Spieler- und Tischliste der Lobby ("Messenger"): ein schmales Fenster
// rechts neben dem Tischfenster (ohne Platz dort: am rechten Rand des
// Bildschirms), so hoch wie dessen Innenfläche und immer ganz im Bildschirm.
// Hat der Spieler sie verschoben, bleibt sie dort (auch beim nächsten Mal). Der Baum
// folgt dem Modell net/Lobbyliste (Foyer, Tische, Spieler); die Knöpfe rufen
// die Lobby über std::function-Haken (ohne Haken: ein Hinweis). Die Auswahl
// wählt den Empfänger des Chats.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSettings;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace brix {

class Lobbyliste;

class Spielerliste : public QWidget {
    Q_OBJECT
public:
    // tischfenster: an dessen rechtem Rand die Liste steht (darf fehlen);
    // speicher: dort steht der Platz, den der Spieler ihr gegeben hat (darf fehlen).
    Spielerliste(Lobbyliste& liste, QWidget* tischfenster, QWidget* eltern = nullptr, QSettings* speicher = nullptr);
    ~Spielerliste() override;

    // Die Lobby, sobald sie da ist. Ohne Haken zeigt ein Knopf einen Hinweis.
    std::function<void(const std::string& host)> Mitspielen;
    std::function<void()> NeuerTisch;
    std::function<void()> Beenden;
    std::function<void()> ZurueckInsFoyer;
    // Die Untätigkeitsgrenze ist erreicht: abmelden ohne Rückfrage (ohne Haken: wie "&Beenden").
    std::function<void()> UntaetigkeitErreicht;
    std::function<void(const std::string& nick)> ProfilZeigen;
    // Der gewählte Chatempfänger ("" der normale, "Foyer", "Tisch " + Gastgeber, Nickname).
    std::function<void(const QString&)> EmpfaengerGewaehlt;
    // Systemzeilen (Untätigkeit) und der Piepton.
    std::function<void(const QString&)> Systemzeile;
    std::function<void()> Piepen;
    // Die Uhr in Millisekunden (für die 20 Sekunden zwischen zwei Aktualisierungen).
    std::function<std::int64_t()> Jetzt;

    // Untätigkeit im Foyer: Grenze in Minuten (0: aus), der Zähler und seine Minute.
    int Untaetigkeitsgrenze = 0;
    int Untaetig() const { return untaetig_; }
    void UntaetigkeitZuruecksetzen() { untaetig_ = 0; }
    // Eine Minute ist vergangen (der Minutentakt ruft das).
    void MinuteVergangen();

    // Die Namen von Foyer und Tischliste sind da (das Modell meldet es über
    // Lobbyliste::Aktualisiert): das Fenster "Aktualisiere Spielerliste ..." schließt.
    void AktualisierungFertig();
    QWidget* Aktualisierungsfenster() const { return warten_; }

    // Alle Tischknoten auf- oder zuklappen ("&Alle Spieler anzeigen").
    void AlleAnzeigen(bool an);
    // Baut den Baum sofort nach dem Modell (sonst einmal je Durchlauf der Ereignisschleife).
    void Aufbauen();
    // An ihren Platz (neben dem Tischfenster oder den eigenen des Spielers).
    void Andocken();
    // Unter der Liste hält sie so viele Pixel frei (für den Chat auf kleinen Bildschirmen).
    void UntenFreihalten(int pixel);
    int UntenFrei() const { return untenFrei_; }
    // Der Spieler hat die Liste verschoben: sie folgt dem Tischfenster nicht mehr.
    bool EigenerPlatz() const { return eigenerPlatz_.has_value(); }
    bool Ausgeblendet() const { return ausgeblendet_; }
    // Solange eine Mitspielanfrage auf Antwort wartet, sind die Knöpfe gesperrt.
    void AnfrageLaeuft(bool an);

    QTreeWidget* lstSpieler;
    QLabel* lblStatus;
    QPushButton* cmdMitspielen;
    QPushButton* cmdNeuerTisch;
    QPushButton* cmdAktualisieren;
    QPushButton* cmdBeenden;
    QPushButton* cmdFoyer;
    QToolButton* cmdAusblenden;
    QMenu* mnuSpieler;
    QAction* mnuProfil;
    QAction* mnuIgnorieren;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // Meldet dem Tischfenster, wie weit die Liste über seinem rechten Rand liegt.
    void TischRaeumen();
    void Geaendert();
    void KnoepfeSetzen();
    void Auswahl();
    void Hinweis();
    void MitspielenKlicken();
    void AktualisierenKlicken();
    void MenueZeigen(const QPoint& p);
    void Doppelklick(QTreeWidgetItem* i);
    void Umschalten();
    std::string TischDesKnotens(QTreeWidgetItem* i) const;
    // Wählt den Chatempfänger und merkt ihn sich.
    void EmpfaengerMelden(const QString& empfaenger);
    // Ist der gewählte Empfänger aus der Liste verschwunden, gilt wieder der normale.
    void EmpfaengerPruefen();

    Lobbyliste& liste_;
    QWidget* tischfenster_;
    bool geplant_ = false;
    bool alleAnzeigen_ = true;
    bool ausgeblendet_ = false;
    bool anfrage_ = false;
    int breite_ = 200;
    int untaetig_ = 0;
    std::set<std::string> zugeklappt_;
    std::string menueNick_;
    QString empfaenger_;  // der zuletzt gewählte Chatempfänger ("" der normale)
    QPointer<QWidget> warten_;  // verschwindet mit dem Fenster von selbst
    QSettings* speicher_;
    std::optional<QPoint> eigenerPlatz_;
    std::optional<QPoint> gesetzt_;  // wohin Andocken sie zuletzt gestellt hat
    int untenFrei_ = 0;
};

}  // namespace brix
