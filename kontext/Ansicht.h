// Die Sicht des Spielablaufs auf das Tischfenster: alles, was der Anwender
// sieht oder beantwortet, geht durch diese Schnittstelle. Das Tischfenster
// (ui/) setzt sie um; die fensterlose Ansicht (flow/OhneFenster.h) zeichnet
// nichts und beantwortet die Dialoge aus einem Skript oder durch den
// Computerspieler.
//
// Alle Aufrufe kommen auf dem einen Faden. Die Dialogaufrufe kehren erst mit
// der Antwort zurück; ein Fenster wartet dafür mit der Wartehilfe
// (kontext/Warten.h), damit die Ereignisse weiterlaufen. Was geprüft und
// abgelehnt wird, entscheidet der Ablauf: er ruft den Dialog dann erneut auf.
// Texte sind UTF-8 und werden unverändert angezeigt.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace brix {

// Knöpfe neben dem Namensschild des Anwenders.
enum class Knopf {
    Aufgeben,   // "&Aufgeben"
    Auflegen,   // "A&uflegen" (nach dem Auflegen "(aufgedeckt)")
    Rest,       // "&Rest abg."
    Kontra,     // "&Kontra"
    Re,         // "&Re"
};

// Menüpunkte, die der Ablauf schaltet.
enum class Menue {
    Tipp,                          // "&Tipp"
    PartieLaden,                   // "Partie &laden..."
    PartieSpeichern,               // "Partie &speichern unter..."
    LetzterStich,                  // "&Letzter Stich"
    Strecken,                      // "S&trecken"
    Automatik,                     // "Au&tomatisch weiterspielen" / "S&elbst weiterspielen"
    NeuePartie,                    // "&Neue Partie"
    Einstellungen,                 // "&Einstellungen ..."
    LetztePartieWiederherstellen,  // "&Letzte Partie wiederherstellen"
};

enum class Meldungsart { Information, Warnung, Fehler };

// --- Reizdialog (formReizen) -------------------------------------------------

enum class ReizRolle {
    Hoeren,  // ein Sitz reizt den Anwender: halten, höher bieten oder passen
    Sagen,   // der Anwender sagt einem Sitz Werte
    Allein,  // alle anderen haben gepasst: "&Spielen" oder "&Passen"
};

struct ReizDialogDaten {
    ReizRolle Rolle = ReizRolle::Hoeren;
    std::string Entscheidung;     // z. B. "Computer1 reizt 20", "Du reizt Computer2"
    std::vector<int> Werte;       // wählbare Werte (Leiter ab dem aktuellen Index); leer: nur passen
    int Wert = 0;                 // Wert auf dem Tisch
    bool NurPassen = false;       // 264 ist erreicht oder "PASSEN"-Marke
    std::string Empfehlung;       // Rat der Hilfe (Anfängermodus)
    int Stoppwert = 0;
    int RatSymbol = 0;            // Symbol, das der Rat wählt (0: alle bleiben wählbar)
};

struct ReizDialogAntwort {
    bool Passen = true;
    int Wert = 0;  // gehaltener oder gebotener Wert (einer aus Werte)
};

// --- Skat, Drücken, Spielansage ----------------------------------------------

struct DrueckDaten {
    int Reizwert = 0;
    std::array<int, 12> Karten{};  // die zwölf Karten des Anwenders (Kartenindizes)
    bool NullMoeglich = true;      // Reizwert bis 23
    bool NullOuvertMoeglich = true;  // Reizwert bis 46
    int Sortierspielart = 9;       // LetzteSpielwahl beim Öffnen
};

struct DrueckAntwort {
    std::array<int, 2> Karten{};  // die zwei gedrückten Karten (Kartenindizes)
    int Sortierspielart = 0;      // zuletzt per Symbol gewählte Spielart (0: keine)
};

struct TaufeDaten {
    std::string Titel;            // "Trumpf bestimmen" / "... für Dein Handspiel"
    bool Hand = false;
    int Reizwert = 0;
    std::array<bool, 11> Angeboten{};  // Index 1..10: Spielart wird angeboten
    int Vorauswahl = 0;           // vorgewählte Spielart
    bool VorauswahlGilt = false;  // gilt als gewählt (SymbolGewaehlt)
    bool SkatAendernMoeglich = false;
};

struct TaufeAntwort {
    int Spielart = 0;  // 0: noch keine gewählt
    bool SchneiderAngesagt = false;
    bool SchwarzAngesagt = false;
    bool Ouvert = false;
    bool SkatAendern = false;  // "S&kat ändern"
};

// Rückfrage vor der Aufgabe der Gegenspieler (ISkO 4.3.6).
struct AufgabeDialogTexte {
    std::string Titel, Ueberschrift, Text1, Text2, Text3, Frage, Kontrollkaestchen;
};
struct AufgabeAntwort {
    bool Ja = false;
    bool Uebergehen = false;  // "Diese Abfrage zukünftig übergehen"
};

// Was der Anwender am Zug tut (nur die fensterlose Ansicht liefert das aus
// einem Skript; das Tischfenster meldet Klicks über die Klick-Handler des Ablaufs).
struct Anwenderzug {
    enum Art { Keiner, Karte, Aufgeben, Auflegen, RestAbgeben, Kontra, Re } Was = Keiner;
    int Platz = 0;  // Platz 1..10 im Blatt des Anwenders
};

enum class Ergebniswahl {
    NaechstesSpiel,  // weiter mit dem nächsten Spiel der Serie
    NeuePartie,      // neue Serie
    Wiederholen,     // "Nochmals mit der gleichen Verteilung spielen"
    Beenden,         // Programmende
};

class Ansicht {
public:
    virtual ~Ansicht() = default;

    // --- Tisch und Karten ---
    virtual void TischLeeren() = 0;  // Knöpfe, Statuszeilen, Skat, Bock, Trumpf, "passte" weg
    virtual void Fenstertitel(const std::string& text) = 0;
    virtual void Statuszeile(int nr, const std::string& text) = 0;  // nr 1 oder 2
    virtual void KartenAnzeigen(int sitz, bool mitSkat, bool aufgedeckt) = 0;
    virtual void KartenSpieler1Sortieren(int spielart) = 0;
    virtual void KartenAnspielbarMachen(bool mitSkat, bool freigeben) = 0;
    virtual void SkatkartenZeigen(bool sichtbar, bool aufgedeckt) = 0;
    virtual void KarteZumStich(int sitz, int stich, int position, int handplatz) = 0;
    virtual void StichZeigen(int gewinner) = 0;       // drei Karten, Gewinner hervorgehoben
    virtual void StichEinsammeln(int gewinner) = 0;   // Stapel wandert zum Gewinner
    virtual void AugenAnzeigen(int sitz, const std::string& text) = 0;  // "14 Augen"
    virtual void NamenAktuallisieren() = 0;
    virtual void AmSpielHervorheben(int sitz) = 0;
    virtual void LabPassenAktuallisieren(int sitz, const std::string& text) = 0;
    virtual void LabPassenAnzeigen(bool entfernen) = 0;
    virtual void TrumpfAnzeigeAktuallisieren() = 0;
    virtual void BockAnzeigen(const std::string& text) = 0;  // leer: verbergen
    // Hausregel Kontra/Re: das Kontra-Bild am Platz des Trumpfsymbols des Sitzes,
    // die Re-Marke links am Trumpfsymbol des Alleinspielers (bis TischLeeren).
    virtual void KontraZeigen(int sitz) = 0;
    virtual void ReZeigen(int alleinspieler) = 0;
    virtual void KnopfSetzen(Knopf k, bool sichtbar, bool aktiv, const std::string& text,
                             const std::string& tipp) = 0;
    virtual void MenueSetzen(Menue m, bool sichtbar, bool aktiv, const std::string& text) = 0;
    virtual void Piepen() = 0;

    // --- Sprechblasen und Töne ---
    virtual void Sprechblase(int sitz, const std::string& text, bool andereVerbergen) = 0;
    virtual void SprechblaseVerbergen(int sitz) = 0;
    // Spielt eine Stimme des Sitzes (oder ein Geräusch); false, wenn nichts lief.
    virtual bool Abspielen(const std::string& schluessel, int sitz, bool asynchron,
                           bool geraeusch) = 0;

    // --- Meldungen ---
    virtual void Meldung(const std::string& text, const std::string& titel, Meldungsart art) = 0;
    virtual bool Frage(const std::string& text, const std::string& titel) = 0;  // Ja/Nein

    // --- Dialoge ---
    virtual ReizDialogAntwort ReizDialog(const ReizDialogDaten& d) = 0;
    virtual void ReizDialogSchliessen() = 0;
    // formskatjn: true = "&Skat ansehen", false = "Hand spielen".
    virtual bool SkatAufnehmenFragen(const std::string& text) = 0;
    virtual DrueckAntwort ZweiKartenDruecken(const DrueckDaten& d) = 0;
    virtual TaufeAntwort TrumpfBestimmen(const TaufeDaten& d) = 0;
    virtual AufgabeAntwort AufgabeBestaetigen(const AufgabeDialogTexte& d) = 0;
    // Das Ergebnisfenster nach jedem Spiel; ob die Serie vorbei ist, sagt
    // PartieZuEnde (records/Spielliste.h). Das Geräusch des Serienendes
    // ("ding1"/"troet1") hat der Ablauf schon abgespielt.
    virtual Ergebniswahl Ergebnisfenster(const std::string& kopf,
                                         const std::string& aufschluesselung,
                                         const std::string& protokoll) = 0;

    // Der Anwender ist am Zug (Kartenspiel, Sitz 1, keine Automatik). Das
    // Tischfenster gibt die Karten frei und liefert Keiner: die Klicks kommen
    // später über KarteKlick. Die fensterlose Ansicht liefert den Zug sofort.
    virtual Anwenderzug AnwenderAmZug() = 0;
    // Beim Stich nach Mausklick: true, sobald der Anwender geklickt hat.
    virtual bool StichKlickErfolgt() { return true; }
};

}  // namespace brix
