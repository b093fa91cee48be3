// Der Spielablauf: die Serie, darin ein Spiel nach dem anderen (Zurücksetzen,
// Geber und Vorhand, Geben, Reizen, Skat und Drücken, Ansage, Kartenspiel)
// und das Spielende mit Auswertung, Texten, Reaktionen und Buchung.
//
// Ein Faden, ereignisgetrieben: wo auf den Anwender, einen Dialog oder einen
// entfernten Sitz gewartet wird, läuft die Wartehilfe. SpieleKarte holt eine
// Karte und spielt rekursiv die folgenden, bis der Anwender am Zug ist oder das
// Spiel endet. Das nächste Spiel beginnt Lauf() in einer Schleife (nicht in der
// Rekursion), damit eine lange Serie den Stapel nicht wachsen lässt.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kontext/Kontext.h"

namespace brix {

struct Einstellungen;

// Die Texte der Rückfrage, bevor die Gegenspieler aufgeben (Null- oder anderes Spiel).
AufgabeDialogTexte AufgabeTexte(bool nullspiel);

class Spielablauf {
public:
    explicit Spielablauf(Ablaufkontext& k);

    // Die Schritte, die andere Teile ausfüllen; nullptr: übersprungen. Die
    // Tischverbindung steht im Kontext (Ablaufkontext::Netz).
    Startfenster* Start = nullptr;
    Foyer* Lobby = nullptr;

    // Gibt statt Austeilen() die Karten (Turnier, Nachspielen eines Protokolls);
    // läuft nach dem Zurücksetzen des Spiels.
    std::function<void(Tisch&)> Geben;

    // Vor dem Geben jedes Spiels (nach dem Startfenster), etwa um nach dem
    // Verlassen eines Netztisches die eigenen Regeln wieder zu lesen.
    std::function<void(Tisch&)> VorDemSpiel;

    // Nach jedem beendeten Spiel (nach der Buchung, vor dem Ergebnisfenster).
    std::function<void(const Tisch&)> NachDemSpiel;

    // Beim Nachspielen: bevor die Karte eines entfernten Sitzes gelesen wird. Ein
    // Protokoll meldet hier eine Aufgabe (FernGeschenkt, FernRestweg, FernAufgabe).
    std::function<void(int sitz)> VorFernkarte;

    // Fragt nach der Spieldatei, wenn im Startfenster "Partie laden" gewählt
    // wurde (das Tischfenster zeigt den Dateidialog); leer: abgebrochen.
    std::function<std::string()> Ladedialog;

    // Beim Nachspielen: Karten entfernter Sitze müssen bedienen.
    bool StrengePruefung = false;
    // Ein Spiel, das nicht weitergehen kann (ungültige Karte, abgelehnter Zug):
    // es endet ohne Buchung, Lauf() kehrt zurück.
    bool Abgebrochen = false;
    std::string Abbruchgrund;

    // Spielt Serien, bis das Ergebnisfenster "Beenden" liefert oder Programmende gesetzt ist.
    void Lauf();

    void NeuePartieBeginnen();
    void NeuesSpielBeginnen();
    void SpielInitialisieren();
    int GeberBestimmen();
    int VorhandBestimmen();
    void Austeilen();
    void KartenspielBeginnen();
    void SpieleKarte(int sitz, int platz = 0);
    int AmSpielErmitteln() const;

    // Klicks und Befehle des Anwenders.
    void KarteKlick(int platz);
    void StreckenKlick();     // "S&trecken" (Aufgabe des Alleinspielers)
    void AufgebenKlick();     // "&Aufgeben"
    void AufdeckenKlick();    // "A&uflegen"
    void RestKlick();         // "&Rest abg."
    void KontraKlick();       // "&Kontra"
    void ReKlick();           // "&Re"
    void AutomatikUmschalten();
    void TippKlick();
    void NeuePartieMenue();

    // Gespeicherte Partien (flow/Wiederherstellen.cpp). Speichern und Laden
    // werden im Reizen, beim Skat und bei der Ansage (Phase 1 bis 3) mit einem
    // Piepen abgelehnt und übergangen, solange eine Karte läuft.
    enum class Spielstandzugang { Erlaubt, Abgelehnt, Uebergangen };
    Spielstandzugang SpeichernMoeglich() const;
    Spielstandzugang LadenMoeglich() const;
    // Schreibt den Tisch in die Datei; leer bei Erfolg, sonst die Meldung (schon gezeigt).
    std::string PartieSpeichernUnter(const std::string& pfad);
    // Liest die Datei und zeichnet den Tisch neu; false (mit Meldung), wenn
    // die Datei nicht taugt: der Tisch bleibt dann, wie er war.
    bool PartieLadenUndZeigen(const std::string& pfad, bool namenBehalten = false);
    // Zeichnet den Tisch aus dem geladenen Zustand neu und setzt das Spiel
    // fort: mitten im Stich mit dem Zug des Anwenders, ein beendetes Spiel mit
    // seinem Ergebnisfenster (ohne erneute Buchung).
    void PartieRekonstruieren();

    // Nachrichten der Tischverbindung mit derselben Wirkung wie die Schritte am
    // eigenen Tisch: "AUFGABE", "GESCHENKT", "AUFGELEGT", "RESTWEG".
    void FernAufgabe();
    void FernGeschenkt();
    void FernAufgelegt(int sitz);
    void FernRestweg();

    // Hausregel Kontra/Re: der Gegenspieler sitz gibt Kontra, der Alleinspieler
    // Re (nur nach Kontra). Der Knopf des Anwenders ruft sie mit senden = true,
    // eine Nachricht "KONTRA"/"RE" der Tischverbindung mit false. false, wenn es
    // nicht (mehr) geht: Hausregel aus, kein Kartenspiel, schon gegeben, falscher Sitz.
    bool KontraGeben(int sitz, bool senden);
    // Hat der Sitz im ersten Stich noch keine Karte gespielt (Kontra/Re noch möglich)?
    bool HatNochKeineKarteGespielt(int sitz) const;
    bool ReGeben(int sitz, bool senden);

    // Spielende.
    void SpielBeenden();
    bool Auswerten();
    void RestDenGegnern();

    // Die Texte des letzten Spielendes.
    const std::string& Kopfzeile() const { return kopf_; }
    const std::string& Aufschluesselung() const { return aufschluesselung_; }
    const std::string& Listentext() const { return liste_; }
    // Das Spielprotokoll des laufenden oder letzten Spiels (t.Protokoll).
    const std::string& Protokoll() const { return t_.Protokoll; }
    // Warum das letzte Spiel vor dem zehnten Stich endete (leer: regulär oder eingepasst).
    const std::string& Spielendegrund() const { return endegrund_; }
    int LetzterWert() const { return wert_; }
    // Zahl der gespielten Karten, als der Alleinspieler auflegte; -1: nicht aufgelegt.
    int KartenBeiAuflegen() const { return kartenBeiAuflegen_; }
    // Die gebuchten Spiele der laufenden Serie als Protokollzeilen des Skatservers.
    const std::vector<std::string>& Serienprotokolle() const { return serienprotokolle_; }

    // Die Texte aus dem Tischzustand (auch für Tests).
    std::string KopfzeileBilden();
    std::string AufschluesselungBilden(int v, std::string* ueberreiztListe = nullptr);

private:
    void ZumKartenspiel();  // Schritte 12-17 nach dem Reizen
    bool AnwenderSkatUndAnsage();
    bool AnsageDesAnwenders();
    void ComputerSkatUndAnsage(int sitz);
    void AnsageVerkuenden(int sitz);
    void StichAbschliessen();
    void AnwenderIstAmZug();
    void AbkuerzungenAnbieten();
    void AbkuerzungenAus();
    // Kontra/Re: die Knöpfe des Anwenders und die Entscheidungen der Computersitze.
    void KontraReAnbieten();
    void KontraReAus();
    void KontraDerComputer();
    void Auflegen(int sitz, bool senden = true);
    void DeklarantGibtAuf();
    void GegnerGebenAuf();
    bool GegnerReagieren(int sitz);
    void Reaktionen(bool gewonnen, int v);
    void SpielZuEndeAbwarten();
    void Abbrechen(const std::string& grund);
    void Titel();
    // Ein Spiel endet vor dem zehnten Stich: der Grund in der Statuszeile.
    void Endegrund(const std::string& text);
    // "Du" oder der Name des Sitzes; "Dein" oder "sein"/"ihr".
    std::string Wer(int sitz) const;
    std::string Sein(int sitz) const;
    bool Abkuerzungen() const;
    // Der Computer spielt die Karten von Sitz 1 (Automatik oder ganz vom Computer gespielt).
    bool ComputerFuer1() const { return t_.Automatik || t_.Sitz1Computer; }
    bool GespeichertePartieLaden();  // Startfenster "Partie laden"

    Ablaufkontext& k_;
    Tisch& t_;
    Ansicht& a_;

    std::string kopf_, aufschluesselung_, liste_;
    std::string endegrund_;  // warum das Spiel vor dem zehnten Stich endete
    int wert_ = 0;
    int kartenBeiAuflegen_ = -1;
    std::vector<std::string> serienprotokolle_;
    Ergebniswahl wahl_ = Ergebniswahl::NaechstesSpiel;

    // Angebotene Abkürzungen für den Anwender.
    bool aufgebenAngeboten_ = false;
    bool auflegenAngeboten_ = false;
    bool restAngeboten_ = false;
    bool bedienHinweis_ = false;  // die Statuszeile zeigt "Du musst ... bedienen!"
    bool aufgabeNachStich1_ = false;  // Aufgabe des Alleinspielers zu Stich 2 schon geprüft
    bool kontraAngeboten_ = false;
    bool reAngeboten_ = false;
};

// Übernimmt die Einstellungen in den Tisch: was Kern, Computerspieler und
// Ablauf lesen.
void EinstellungenUebernehmen(const Einstellungen& e, Tisch& t);

}  // namespace brix
