// Das Tischfenster formhauptform: der grüne Kartentisch mit der Hand des
// Benutzers unten, den Kartenspalten der Gegner links und rechts, Stich und
// Skat in der Mitte, Namensschildern, Sprechblasen, Aktionsknöpfen und der
// Statusleiste mit Menüknopf, Statustexten und Symbolleiste.
//
// Jede Anzeigeoperation ist eine eigene öffentliche Methode; der Spielablauf
// ruft sie über seine Ansicht auf. Das Fenster liest den Tisch, den es zeigt,
// und ändert ihn nur, wo eine Operation es ausdrücklich tut
// (KartenSpieler1Sortieren baut das Blatt von Sitz 1 auf, die Tipp-Marke
// wird beim Heben gelöscht).
#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Feld.h"
#include "ui/Kartenmotive.h"
#include "ui/TischLayout.h"

namespace brix {

struct Tisch;
class Wartehilfe;
class Kartenbild;
class BrixButton;
class Menuepanel;
class Namensschild;
class Sprechblase;
class Messengermarke;
class Messengerhilfe;

// Was die Anzeige aus den Einstellungen braucht.
struct Anzeigeoptionen {
    Kartenstil Stil = Kartenstil::Turnier;
    int Deckblatt = 2;
    bool Linksb = false;             // Karten fächern
    bool Tastatur = false;           // Tastaturknöpfe unter den Karten
    bool Augen = false;              // Augen mitzählen
    bool Animation = true;
    bool Alpha = false;              // Dialoge ein- und ausblenden
    int Grafik = 1;                  // 1..5
    bool Hintergrundtextur = true;   // hfoBGBRIX
    QColor Tischfarbe{101, 152, 101};
    bool Ton = true;                 // Tonschalter
    bool TonGeraet = true;           // ein Ausgabegerät ist vorhanden
    bool Anfaengermodus = true;
    bool InternetModus = false;
    bool AnimationOnlineErlaubt = false;
    double TwipsProPixel = 15.0;
    int SpielerlisteBreite = 0;      // L: angedockte Spielerliste
};

class Hauptfenster : public QWidget {
    Q_OBJECT

public:
    Hauptfenster(Tisch& tisch, Kartenmotive& motive, QWidget* eltern = nullptr);
    ~Hauptfenster() override;

    Tisch& TischZustand() { return t_; }
    Anzeigeoptionen& Optionen() { return opt_; }
    Kartenmotive& Motive() { return motive_; }
    void OptionenSetzen(const Anzeigeoptionen& o);
    // Wie breit die Spielerliste über dem rechten Rand des Tisches liegt (0:
    // nicht): der Tisch rückt so weit zusammen. Gilt, bis die Liste es ändert.
    void SpielerlisteBreiteSetzen(int breite);
    // Der Tisch ohne Karten, Stich und Texte eines Spiels, die Schilder mit den
    // Namen des Tisches (im Foyer, zwischen zwei Tischen).
    void LeerenTischZeigen();

    // --- Anzeigeoperationen ---
    void KartenAnordnen(bool mitSkat = false, bool nurSpieler1 = false, bool ausResize = false);
    void KartenAnzeigen(int sitz, bool mitSkat = false, bool einzeln = false, bool offen = false);
    void KartenSpieler1Sortieren(int spielart);
    void KartenAnspielbarMachen(bool mitSkat, bool sperren);
    void KartenSperren(bool mitSkat);
    void NamenAugenTrumpfAnordnen(bool offen = false);
    void NamenAktuallisieren();
    void AmSpielHervorheben();
    void AugenAnzeigen();
    void AugenEntfernen();
    void LabPassenAnzeigen(bool entfernen);
    void LabPassenAktuallisieren(int sitz, bool auchSpieler, const QString& text);
    void SprechblasenAnordnen();
    void StatusLeisteAnpassen();
    void TrumpfAnzeigeAktuallisieren();
    void IconLetzterStichAktuallisieren();
    void SkatkartenZeigen(bool offen);
    void SkatkartenVerbergen();
    void KnoepfeAnordnen();
    void KnoepfeAnzeigen();
    void HintergrFBSetzen();
    void KarteZumStich(int sitz, int stich, int position, int slot);
    void StichLeeren();
    // Die drei Karten des Stichs mit Rahmen, die des Gewinners hervorgehoben.
    void StichZeigen(int gewinner);
    // Die Karten werden zu Rückseiten, ein Stapel gleitet zum Gewinner
    // (Sitz 2 links, Sitz 3 rechts, Sitz 1 nach unten) und verschwindet.
    void StichEinsammeln(int gewinner);
    // Platziert einen Dialog des Spiels (über dem Schild von Sitz 1) oder
    // einen anderen (mittig auf dem Tischfenster).
    void DialogPlatzieren(QWidget* dialog, layout::Dialogart art);
    // Blendet einen Dialog ein (oder aus) in Schritten von 10 %; nur mit der
    // Einstellung "Alpha" und nicht im Online-Spiel. Liefert die Dauer in ms.
    int Einblenden(QWidget* dialog, bool ausblenden, bool langsam = false);
    // Die gehobene Karte des Vorschlags (Karte.Tipp) heben, sonst nichts bewegen.
    void VorschlagHeben();
    // Alle gehobenen Handkarten zurück in die Handzeile (außer Skatkarten beim Drücken).
    void HandkartenSenken();

    void SprechblaseZeigen(int sitz, const QString& text);
    void SprechblaseVerbergen(int sitz);
    void StatusTextSetzen(int nr, const QString& text);
    void BockTextSetzen(const QString& text);
    void TurnierTextSetzen(const QString& text);
    // Das Ranglistensymbol neben dem Schild von Sitz 1 (das Spiel zählt).
    void RanglistenSymbolZeigen(bool an);
    // Das Kontra-Bild am Platz des Trumpfsymbols des Sitzes; die Re-Marke.
    void KontraZeigen(int sitz);
    void ReZeigen(bool an);
    // Kontra-Bild und Re-Marke nach Spiel.Kontra und Spiel.Re (nach jeder Anordnung).
    void KontraReAnordnen();
    QLabel* ReMarke() const { return imgRe; }
    // Die Marke "gleiches Netzwerk" unter dem Schild eines Gegners (Sitz 2, 3).
    void GleichesNetzZeigen(int sitz, bool an);
    QLabel* GleichesNetzMarke(int sitz) const { return imgGleichesNetz[sitz]; }
    QLabel* Trumpfsymbol(int sitz) const { return imgTrumpfsymbol[sitz]; }
    // Die Messenger-Marken eines Gegners (Sitz 2, 3) neben der Marke "gleiches
    // Netzwerk": ein Bild je genanntem Messenger ("AIM", "MSN", "ICQ", "Skype",
    // "YAH"; unbekannte fallen weg, jeder einmal, höchstens fünf) oder, mit aus,
    // nur die Marke der ausgeschalteten Erkennung. Ein Klick öffnet die Erklärung.
    void MessengerZeigen(int sitz, bool aus, const std::vector<std::string>& namen);
    void MessengerVerbergen(int sitz);
    // Die gezeigten Marken des Sitzes, von links nach rechts.
    std::vector<Messengermarke*> MessengerMarken(int sitz) const;
    // Das Fenster "Hilfe zu Instand-Messager", solange es offen ist.
    Messengerhilfe* MessengerHilfe() const;
    // Der Tischhintergrund (Farbe oder Filz) zum Malen in Dialogen.
    QBrush Tischhintergrund() const;
    void EndeTextZeigen(bool an);
    void WiederherstellenTextZeigen(bool an);
    // Räumt den Tisch für ein neues Spiel ab.
    void TischAbraeumen();
    // Läuft einmal beim nächsten Abräumen, bevor das neue Spiel beginnt
    // (ein neuer Kartensatz gilt ab dem nächsten Spiel).
    void BeimNaechstenSpiel(std::function<void()> f) { naechstesSpiel_ = std::move(f); }
    // Zeichnet den ganzen Tisch aus dem Tischzustand neu.
    void AllesAnzeigen();

    // Der Vorhand-Sitz für die Rahmenhervorhebung beim Geben und Reizen.
    void VorhandSetzen(int sitz) { vorhand_ = sitz; }
    // Geschwindigkeitsschalter: das Fenster wird geschlossen.
    bool Schliesst() const { return schliesst_; }
    // Bringt das Fenster samt Rahmen in den freien Teil des Bildschirms, sobald
    // die Fensterverwaltung den Rahmen kennt (beim ersten Zeigen; eine
    // Titelleiste über dem oberen Rand ließe sich nicht mehr greifen).
    void RahmenEinpassenBeimZeigen();
    // Die Schließprüfungen des Programmendes: false hält das Fenster offen.
    void SchliessPruefungSetzen(std::function<bool()> f) { schliessPruefung_ = std::move(f); }
    // Der Tonschalter wurde umgelegt: der sichtbare Tonknopf zeigt den Zustand.
    void TonAnzeigen(bool an);
    // Die Kartenbereiche der Gegner (verborgen, solange das Startfenster offen ist).
    void GegnerBereicheZeigen(bool an);
    // Die eine Wartehilfe des Programms; ohne sie wartet das Fenster selbst
    // mit der Ereignisschleife.
    void WartehilfeSetzen(Wartehilfe* w) { warten_ = w; }
    // Beim nächsten KartenAnordnen nur die vorgeschlagene Karte heben.
    void VorschlagBeimAnordnen() { vorschlagHeben_ = true; }
    // Optionaler Abbruch für Warteschleifen (Programmende).
    void AbbruchSetzen(std::function<bool()> f) { abbruch_ = std::move(f); }

    // Steuerelemente (für Ansicht, Tests, Bildschirmfotos).
    Kartenbild* Handkarte(int slot) { return ckHauptkarte[slot]; }
    Kartenbild* Gegnerkarte(int nr) { return picHauptkarte[nr]; }
    QWidget* Gegnerspalte(int sitz) { return picKarten[sitz]; }
    Kartenbild* Stichkarte(int sitz) { return AusgespKarteKlein[sitz]; }
    Kartenbild* Skatkarte(int nr) { return imgSkat[nr]; }
    QWidget* Schild(int sitz);
    QLabel* Namenslabel(int sitz) { return labSpielername[sitz]; }
    QLabel* Augenlabel(int sitz) { return labAugenanzeige[sitz]; }
    QLabel* Passenlabel(int sitz) { return labPassen[sitz]; }
    QLabel* Statuslabel(int nr) { return labStatus[nr]; }
    BrixButton* Symbol(int nr) { return imgSymbol[nr]; }
    BrixButton* Menueknopf() { return imgMenue; }
    BrixButton* Tastaturknopf(int slot) { return cmdKarte[slot]; }
    QWidget* Blase(int sitz);
    Menuepanel* Menue() { return menue_; }
    double Skalierung() const { return S_; }
    // Größenfaktor des Tisches (1 bis 1200 x 800) und die Kartengröße dazu.
    double Kartenfaktor() const { return k_; }
    QSize Kartengroesse() const { return karte_; }
    int Handzeile() const { return R_; }

    // Befehle der Menüs; der Spielablauf verbindet sich mit triggered/toggled.
    QAction* mnuNeuePartie;
    QAction* mnuLaden;
    QAction* mnuSpeichern;
    QAction* mnuProtokoll;  // die Spiele der Serie als Protokolle des Skatservers
    QAction* mnuEinstellungen;
    QAction* mnuSpielstand;
    QAction* mnuLetzterStich;
    QAction* mnuTipp;
    QAction* mnuAutomatik;
    QAction* mnuTon;
    QAction* mnuRangliste;
    QAction* mnuHomepage;
    QAction* mnuForum;
    QAction* mnuInfo;
    QAction* mnuFileExit;
    // Am Tisch im Netz (sonst unsichtbar): der Gastgeber meldet einen Spieler ab
    // ("Name abmelden"), jeder verlässt den Tisch.
    QAction* mnuAbmelden2;
    QAction* mnuAbmelden3;
    QAction* mnuTischVerlassen;

    BrixButton* cmdAufgeben;
    BrixButton* cmdAufdecken;
    BrixButton* cmdRest;
    BrixButton* cmdKontra;
    BrixButton* cmdRe;

signals:
    // Ein Klick auf die Handkarte im Platz slot (1..12).
    void KarteGeklickt(int slot);
    // Ein Klick auf den Tisch (Stich einsammeln nach Mausklick).
    void TischGeklickt();
    void KarteVorschlagen();
    // Ein Klick auf den Namen eines Sitzes (öffnet die Einstellungen).
    void NameGeklickt(int sitz);
    void SchliessenAngefragt();

protected:
    void resizeEvent(QResizeEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void Aufbauen();
    void RahmenEinpassen();
    void SymbolleisteAufbauen();
    void SymbolAktualisieren();
    QPixmap Vorderseite(int karte);
    QPixmap Rueckseite();
    bool IstOffen(int sitz, bool offen) const;
    void Handkartendruck(int slot, int taste);
    void Handkartenlos(int slot);
    int UnterstesSichtbares(int sitz) const;
    QRect Spaltenrechteck(int sitz) const;
    void Pause(int ms);
    // Maße aus der Fenstergröße: S, k, Kartengröße, Handzeile, Spaltenschritt.
    void MasseBerechnen();
    // Nach einer Größenänderung: alle Kartenbilder in der neuen Kartengröße.
    void BilderNachGroesse();

    Tisch& t_;
    Kartenmotive& motive_;
    Anzeigeoptionen opt_;

    Feld<Kartenbild*, 1, 12> ckHauptkarte{};
    Feld<QWidget*, 2, 3> picKarten{};
    Feld<Kartenbild*, 13, 32> picHauptkarte{};
    Feld<Kartenbild*, 1, 3> AusgespKarteKlein{};
    Kartenbild* imgwalk = nullptr;
    Feld<Kartenbild*, 1, 2> imgSkat{};
    Feld<Namensschild*, 1, 3> imgAnzeige{};
    Feld<QLabel*, 1, 3> labSpielername{};
    Feld<QLabel*, 1, 3> labAugenanzeige{};
    Feld<QLabel*, 1, 3> labPassen{};
    Feld<QLabel*, 1, 3> imgTrumpfsymbol{};
    QLabel* imgSpielstufe = nullptr;
    QLabel* imgRe = nullptr;
    Feld<QLabel*, 1, 3> imgGleichesNetz{};
    Feld<std::array<Messengermarke*, 5>, 2, 3> imgMessenger{};
    Feld<int, 2, 3> messengerZahl_{};
    QPointer<Messengerhilfe> messengerHilfe_;
    void MessengerAnordnen(int sitz);
    Feld<Sprechblase*, 2, 3> imgSprechblase{};
    Feld<BrixButton*, 1, 12> cmdKarte{};
    QLabel* lblBock = nullptr;
    QLabel* lblTurnierspiele = nullptr;
    QLabel* lblSpielZaehlt = nullptr;
    QLabel* lblRestore = nullptr;
    QLabel* lblEnde = nullptr;
    QWidget* picStatus = nullptr;
    BrixButton* imgMenue = nullptr;
    Feld<QLabel*, 1, 2> labStatus{};
    // Der ganze Text der Statuszeile; angezeigt wird er, so weit er passt (mit "…").
    Feld<QString, 1, 2> statusText_{};
    void StatusTextKuerzen(int nr);
    Feld<BrixButton*, 0, 7> imgSymbol{};
    Menuepanel* menue_ = nullptr;

    double S_ = 1.0;
    double k_ = 1.0;
    double schriftFaktor_ = 1.0;
    QSize karte_{layout::KarteB, layout::KarteH};
    QSize bildGroesse_;
    int R_ = 0;
    double schritt_ = 30.0;
    int ansichtsspielart_ = 0;
    int vorhand_ = 0;
    bool mitSkat_ = false;
    bool vorschlagHeben_ = false;
    bool schliesst_ = false;
    bool rahmenEinpassen_ = false;  // bis der Rahmen bekannt und eingepasst ist
    bool blendet_ = false;
    Feld<bool, 1, 3> passenSichtbar_{};
    std::function<bool()> abbruch_;
    Wartehilfe* warten_ = nullptr;
    std::function<bool()> schliessPruefung_;
    std::function<void()> naechstesSpiel_;
    bool tonTippErsetzt_ = false;
    QPixmap textur_;
};

}  // namespace brix
