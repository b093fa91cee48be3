// Die Ansicht des Spielablaufs im Tischfenster: jede Anzeigeoperation geht an
// das Tischfenster, jeder Dialog öffnet den passenden Spieldialog und wartet
// mit der einen Wartehilfe auf die Antwort (die Ereignisse laufen weiter; ist
// Programmende gesetzt, kehrt jeder Dialogaufruf sofort zurück).
//
// Die Klicks des Anwenders gehen von hier an den Ablauf: eine Handkarte beim
// Drücken an den Drückdialog, beim Warten auf das Einsammeln an den Stich,
// sonst an KarteKlick; Menüs und Aktionsknöpfe an ihre Befehle.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "kontext/Anbindungen.h"
#include "kontext/Ansicht.h"
#include "ui/Ergebnisfenster.h"
#include "ui/Spieldialoge.h"
#include "ui/Startfenster.h"

#include <QMessageBox>

namespace brix {

struct Tisch;
class Wartehilfe;
class Hauptfenster;
class Spielablauf;
class Reizdialog;
class Skatfrage;
class Drueckdialog;
class Ansagedialog;
class Ergebnisfenster;
class Startfensterdialog;
class Tonausgabe;

class Tischansicht : public QObject, public Ansicht {
    Q_OBJECT

public:
    Tischansicht(Hauptfenster& f, Wartehilfe& w);
    ~Tischansicht() override;

    // Verbindet Klicks, Menüs und Knöpfe des Fensters mit dem Ablauf.
    void AblaufSetzen(Spielablauf* ablauf);
    // Stimmen und Geräusche; ohne Tonausgabe bleibt es still (der Ablauf
    // wartet). Was die Tonausgabe meldet, steht in der zweiten Statuszeile.
    void TonausgabeSetzen(Tonausgabe* ton);

    // --- Ansicht ---
    void TischLeeren() override;
    void Fenstertitel(const std::string& text) override;
    void Statuszeile(int nr, const std::string& text) override;
    void KartenAnzeigen(int sitz, bool mitSkat, bool aufgedeckt) override;
    void KartenSpieler1Sortieren(int spielart) override;
    void KartenAnspielbarMachen(bool mitSkat, bool freigeben) override;
    void SkatkartenZeigen(bool sichtbar, bool aufgedeckt) override;
    void KarteZumStich(int sitz, int stich, int position, int handplatz) override;
    void StichZeigen(int gewinner) override;
    void StichEinsammeln(int gewinner) override;
    void AugenAnzeigen(int sitz, const std::string& text) override;
    void NamenAktuallisieren() override;
    void AmSpielHervorheben(int sitz) override;
    void LabPassenAktuallisieren(int sitz, const std::string& text) override;
    void LabPassenAnzeigen(bool entfernen) override;
    void TrumpfAnzeigeAktuallisieren() override;
    void BockAnzeigen(const std::string& text) override;
    void KontraZeigen(int sitz) override;
    void ReZeigen(int alleinspieler) override;
    void KnopfSetzen(Knopf k, bool sichtbar, bool aktiv, const std::string& text,
                     const std::string& tipp) override;
    void MenueSetzen(Menue m, bool sichtbar, bool aktiv, const std::string& text) override;
    void Piepen() override;
    void Sprechblase(int sitz, const std::string& text, bool andereVerbergen) override;
    void SprechblaseVerbergen(int sitz) override;
    bool Abspielen(const std::string& schluessel, int sitz, bool asynchron, bool geraeusch) override;
    void Meldung(const std::string& text, const std::string& titel, Meldungsart art) override;
    bool Frage(const std::string& text, const std::string& titel) override;
    ReizDialogAntwort ReizDialog(const ReizDialogDaten& d) override;
    void ReizDialogSchliessen() override;
    bool SkatAufnehmenFragen(const std::string& text) override;
    DrueckAntwort ZweiKartenDruecken(const DrueckDaten& d) override;
    TaufeAntwort TrumpfBestimmen(const TaufeDaten& d) override;
    AufgabeAntwort AufgabeBestaetigen(const AufgabeDialogTexte& d) override;
    Ergebniswahl Ergebnisfenster(const std::string& kopf, const std::string& aufschluesselung,
                                 const std::string& protokoll) override;
    Anwenderzug AnwenderAmZug() override;
    bool StichKlickErfolgt() override;

    // Für Tests und Bildschirmfotos.
    Hauptfenster& Fenster() { return f_; }
    Reizdialog* Reizfenster() { return reiz_; }
    Skatfrage* Skatfenster() { return skat_; }
    Drueckdialog* Drueckfenster() { return drueck_; }
    Ansagedialog* Ansagefenster() { return ansage_; }
    brix::Ergebnisfenster* OffenesErgebnis() { return ergebnis_; }
    QMessageBox* OffeneMeldung() { return meldung_; }
    int Piepser() const { return piepser_; }
    bool WartetAufStichklick() const { return stichWartet_; }

    // "Statistik &leeren" im Ergebnisfenster: setzt die Zähler zurück und
    // schreibt sie (vom Besitzer des Tisches eingesetzt).
    std::function<void()> StatistikLeeren;

    // Wird nach jedem geöffneten Dialog aufgerufen (Bildschirmfotos).
    std::function<void(QWidget*)> DialogGeoeffnet;
    // "Vom Tisch abmelden" im Ergebnisfenster; true: verlassen.
    std::function<bool()> TischVerlassen;

private:
    void KarteGeklickt(int slot);
    bool Warten(const std::function<bool()>& fertig);
    int MeldungZeigen(const std::string& text, const std::string& titel, Meldungsart art, bool frage);

    Hauptfenster& f_;
    Tisch& t_;
    Wartehilfe& w_;
    Spielablauf* ablauf_ = nullptr;
    Tonausgabe* ton_ = nullptr;
    Reizdialog* reiz_;
    Skatfrage* skat_;
    Drueckdialog* drueck_;
    Ansagedialog* ansage_;
    QPointer<brix::Ergebnisfenster> ergebnis_;
    QPointer<QMessageBox> meldung_;
    int piepser_ = 0;
    bool stichWartet_ = false;
    bool stichKlick_ = false;
};

// Das Startfenster für den Ablauf: zeigt formprgstart und wartet auf die Wahl.
class StartfensterImTisch : public Startfenster {
public:
    StartfensterImTisch(Hauptfenster& f, Wartehilfe& w) : f_(f), w_(w) {}
    int Zeigen() override;

    // Richtet das Fenster ein (Info, Wahl 2 bis 8) bevor es gezeigt wird.
    std::function<void(Startfensterdialog&)> Einrichten;
    // Nach der Wahl "offline": die Regeln neu lesen.
    std::function<void()> OfflineGewaehlt;
    // Der Titel des Tischfensters, solange das Startfenster offen ist.
    QString Titel = QStringLiteral("Brix-Skat");
    Startfensterdialog* Offen() { return offen_; }

private:
    Hauptfenster& f_;
    Wartehilfe& w_;
    QPointer<Startfensterdialog> offen_;
    bool erstesMal_ = true;
};

}  // namespace brix
