// Die Ansicht ohne Fenster: zeichnet nichts, wartet nicht, und beantwortet
// jeden Dialog sofort: aus einem Skript (die Skript-Funktionen, wenn gesetzt)
// oder wie ein Computersitz (dann spielt Sitz 1 wie die anderen Computer).
// Für Tests schreibt sie auf Wunsch mit, was gezeigt wurde.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Tisch.h"
#include "kontext/Ansicht.h"

namespace brix {

class AnsichtOhneFenster : public Ansicht {
public:
    explicit AnsichtOhneFenster(Tisch& t) : t_(t) {}

    // Skript des Anwenders; ohne Eintrag entscheidet der Computerspieler.
    std::function<ReizDialogAntwort(const ReizDialogDaten&)> Reizen;
    std::function<bool(const std::string&)> SkatFrage;
    std::function<DrueckAntwort(const DrueckDaten&)> Druecken;
    std::function<TaufeAntwort(const TaufeDaten&)> Taufe;
    std::function<Anwenderzug()> Zug;
    std::function<AufgabeAntwort(const AufgabeDialogTexte&)> AufgabeDialog;
    std::function<bool(const std::string&)> JaNein;
    // Das Ergebnisfenster; ohne Eintrag geht es mit dem nächsten Spiel weiter.
    std::function<Ergebniswahl(const std::string&, const std::string&)> Ergebnis;

    // Mitschrift (nur wenn Mitschreiben gesetzt ist).
    bool Mitschreiben = false;
    std::vector<std::string> Blasen;       // "2: Passe!"
    std::vector<std::string> Meldungen;    // Texte der Meldungen
    std::vector<std::string> Stimmen;      // "2:passe"
    std::vector<std::string> Status;       // Statuszeilen
    std::vector<std::string> Titel;        // Fenstertitel
    std::vector<TaufeDaten> Taufen;        // jede Öffnung des Ansagedialogs
    std::vector<ReizDialogDaten> Reizdialoge;
    // Was die Dialoge an Rat und Tipps zeigten, wenn der Anwender danach
    // fragte: "Reizvorschlag: ...", "Skatvorschlag: ...", "Kartenvorschlag:
    // Karo-7 Karo-8", "Spielvorschlag: Kreuz", "Ansagetipp: Kreuz" ("-": keiner)
    // und "Hinweis: ..." für das Meldungsfenster eines Tipps.
    std::vector<std::string> Tipps;
    int Piepser = 0;
    int Skatfragen = 0;
    std::string LetzterKopf, LetzteAufschluesselung;
    std::vector<std::string> Knoepfe;      // "&Aufgeben:1:1" (sichtbar, aktiv) je Schaltung
    std::vector<std::string> Bock;         // jede Bockanzeige ("" = verborgen)
    std::vector<std::string> Bilder;       // "Kontra:2", "Re:1"

    void TischLeeren() override {}
    void Fenstertitel(const std::string& text) override {
        if (Mitschreiben) Titel.push_back(text);
    }
    void Statuszeile(int nr, const std::string& text) override {
        if (Mitschreiben) Status.push_back(std::to_string(nr) + ": " + text);
    }
    void KartenAnzeigen(int, bool, bool) override {}
    void KartenSpieler1Sortieren(int) override {}
    void KartenAnspielbarMachen(bool, bool) override {}
    void SkatkartenZeigen(bool, bool) override {}
    void KarteZumStich(int, int, int, int) override {}
    void StichZeigen(int) override {}
    void StichEinsammeln(int) override {}
    void AugenAnzeigen(int, const std::string&) override {}
    void NamenAktuallisieren() override {}
    void AmSpielHervorheben(int) override {}
    void LabPassenAktuallisieren(int, const std::string&) override {}
    void LabPassenAnzeigen(bool) override {}
    void TrumpfAnzeigeAktuallisieren() override {}
    void BockAnzeigen(const std::string& text) override {
        if (Mitschreiben) Bock.push_back(text);
    }
    void KontraZeigen(int sitz) override {
        if (Mitschreiben) Bilder.push_back("Kontra:" + std::to_string(sitz));
    }
    void ReZeigen(int sitz) override {
        if (Mitschreiben) Bilder.push_back("Re:" + std::to_string(sitz));
    }
    void KnopfSetzen(Knopf k, bool sichtbar, bool aktiv, const std::string& text,
                     const std::string&) override {
        if (Mitschreiben)
            Knoepfe.push_back(text + ":" + (sichtbar ? "1" : "0") + ":" + (aktiv ? "1" : "0"));
        (void)k;
    }
    void MenueSetzen(Menue, bool, bool, const std::string&) override {}
    void Piepen() override { ++Piepser; }

    void Sprechblase(int sitz, const std::string& text, bool) override {
        if (Mitschreiben) Blasen.push_back(std::to_string(sitz) + ": " + text);
    }
    void SprechblaseVerbergen(int) override {}
    bool Abspielen(const std::string& schluessel, int sitz, bool, bool) override {
        if (Mitschreiben) Stimmen.push_back(std::to_string(sitz) + ":" + schluessel);
        return true;  // "gespielt": es gibt nichts zu warten
    }

    void Meldung(const std::string& text, const std::string&, Meldungsart) override {
        if (Mitschreiben) Meldungen.push_back(text);
    }
    bool Frage(const std::string& text, const std::string&) override {
        if (Mitschreiben) Meldungen.push_back(text);
        return JaNein ? JaNein(text) : true;
    }

    ReizDialogAntwort ReizDialog(const ReizDialogDaten& d) override;
    void ReizDialogSchliessen() override {}
    bool SkatAufnehmenFragen(const std::string& text) override;
    DrueckAntwort ZweiKartenDruecken(const DrueckDaten& d) override;
    TaufeAntwort TrumpfBestimmen(const TaufeDaten& d) override;
    AufgabeAntwort AufgabeBestaetigen(const AufgabeDialogTexte& d) override {
        if (AufgabeDialog) return AufgabeDialog(d);
        return AufgabeAntwort{true, false};
    }
    Ergebniswahl Ergebnisfenster(const std::string& kopf, const std::string& aufschluesselung,
                                 const std::string&) override {
        LetzterKopf = kopf;
        LetzteAufschluesselung = aufschluesselung;
        return Ergebnis ? Ergebnis(kopf, aufschluesselung) : Ergebniswahl::NaechstesSpiel;
    }
    Anwenderzug AnwenderAmZug() override;
    // Der Zug, den der Computerspieler für den Anwender wählt.
    Anwenderzug ComputerZug();

private:
    Tisch& t_;
};

}  // namespace brix
