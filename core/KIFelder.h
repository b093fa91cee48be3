// Felder des Computerspielers im Tischzustand: seine Schätzungen und sein
// Wissen je Sitz, je Spiel und am Tisch. Tisch.h mischt sie in SpielerDaten,
// SpielDaten und Tisch ein, damit sie so heißen wie die übrigen Felder
// (t.Spieler[s].Gewinnchance, t.Spiel.Grandwert ...).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Feld.h"

namespace brix {

// Ein Eintrag der Null-Risikotafel: Sicherheitsmarke, Gefahren, Risiko in Prozent.
struct NullRisikoEintrag {
    int Marke = 0;
    int Gefahr = 0;
    float Risiko = 0.0f;
};
// Index ist die Haltemaske einer Farbe im Nullspiel (0..255); 0 = Farbe fehlt.
using NullRisikoTafel = Feld<NullRisikoEintrag, 0, 255>;

struct SpielerKIFelder {
    SpielerKIFelder() { Verlierer.fuellen(13); }

    // Handbewertung vor dem Reizen, je Spielart 1..11 (11 = "18 reizen").
    Feld<float, 1, 11> Gewinnchance{};
    Feld<float, 1, 11> Haltesicherheit{};
    Feld<int, 1, 11> Spielwert{};
    int Reizgrenze = 0;
    bool Nur18 = false;
    bool Mutig = true;                 // Einstellung Reizen1..3: mutig (Vorgabe) oder vorsichtig
    Feld<int, 1, 8> Verlierer{};       // je Trumpffarbe f: f Trumpfverlierer, f+4 Beifarbverlierer; 13 = nicht bewertet
    Feld<bool, 1, 10> KontraMoeglich{};
    std::string Reizansage;

    // Skatsuche: je Spielart (Farben 1..4, Null 5, Null ouvert 7, Grand 9) die zwei
    // Karten zum Drücken in den Einträgen g und g+10. Gespeichert wird die
    // Kartennummer (1..32), nicht der Platz: das Blatt wird zwischendurch für
    // andere Spielarten umsortiert, die Kartennummer bleibt eindeutig.
    Feld<int, 1, 20> Ablagekarten{};
    Feld<int, 1, 4> Zielaugen{};
    Feld<int, 1, 4> Skataugen{};
    Feld<int, 1, 4> Trumpfmaske{};
    Feld<int, 1, 4> Trumpfzahl{};
    Feld<int, 1, 10> WertMitSchneider{};
    // Skatphase: was ein überreiztes Spiel je Spielart kosten würde (der
    // gebuchte Wert vor dem Verdoppeln; im Nullspiel der Spielwert).
    Feld<int, 1, 10> Ueberreizverlust{};

    // Aufgezeichnete Entscheidungen beim Nachspielen einer gespeicherten Partie
    // (vom Spielablauf gefüllt; 0 = keine Aufzeichnung).
    int AufgezeichneteReizgrenze = 0;   // 17 = hat sofort gepasst
    int AufgezeichnetSkat = 0;          // 1 = Skat aufgenommen, 2 = Hand
    Feld<int, 1, 2> AufgezeichneteAblage{};
    int AufgezeichnetesSpiel = 0;
    bool AufgezeichnetSchneider = false;
    bool AufgezeichnetSchwarz = false;
    bool AufgezeichnetOuvert = false;

    // Wissen beim Kartenspiel (offene Spiele, Null).
    int Partner = 0;
    Feld<int, 1, 15> SichtAnzahl{};     // (Farbe k, Sitz j): (k - 1) * 3 + j
    Feld<bool, 1, 15> SichtBlank{};
    Feld<int, 1, 15> SichtTiefste{};
    Feld<int, 1, 15> SichtHoechste{};
    Feld<int, 1, 45> SichtDarueber{};   // (k, j, i): ((k - 1) * 3 + j - 1) * 3 + i
    Feld<int, 1, 45> SichtDarunter{};
    Feld<int, 1, 15> SichtZweithoechste{};
    Feld<bool, 1, 4> SkatOhne{};
    Feld<bool, 1, 4> SkatMit{};
    int SkatGefunden = 0;
    Feld<bool, 1, 4> SchwacheFarbe{};
    Feld<bool, 1, 4> Schlagbar{};
};

struct SpielKIFelder {
    Feld<int, 1, 3> Grandwert{};
    bool KeineGewinnaussicht = false;
    Feld<bool, 1, 3> SkatSucheErledigt{};
};

// Wie ein Computersitz seine Karten wählt (die Arena vergleicht sie).
enum class KartenspielArt {
    Voll,        // die vollständigen Regellisten
    Rueckfall,   // ohne die Regellisten des Farbspiels und Grands: nur die Rückfallkarten
    Zufall,      // eine gleichverteilt gezogene erlaubte Karte
};

// Eine Spur der Regeln, die der Computerspieler angewandt hat (für Tests und
// zum Nachvollziehen eines Spiels). Ohne Spur kostet sie nichts.
using KISpur = std::vector<std::string>;

struct TischKIFelder {
    // Arbeitskopie der Null-Risikotafel; jede Bewertung beginnt mit der
    // Grundtafel, die Marken einer Bewertung überleben sie nicht.
    NullRisikoTafel NullRisiko{};
    bool NullSicher = false;

    // Einstellungen, die der Spielablauf für den Computerspieler einträgt.
    bool KeineSpielabkuerzungen = false;   // "&Keine Spielabkürzungen"
    // Sitz 1 wird ganz vom Computerspieler gespielt (Selbstspiel, Arena): der
    // Ablauf fragt ihn beim Reizen, Drücken, Ansagen und Spielen wie einen
    // Computersitz, nicht über die Dialoge des Anwenders.
    bool Sitz1Computer = false;

    // Kartenwahl je Sitz; Vorgabe: die vollständigen Regellisten.
    Feld<KartenspielArt, 1, 3> KIKartenspiel{};
    // Zustand des Zufallsgenerators der Kartenwahl KartenspielArt::Zufall
    // (von außen gesetzt, z. B. aus der Saat der Arena; keine Uhr).
    std::uint64_t KIZufall = 0;

    // Optionale Regelspur; nullptr = aus.
    KISpur* Spur = nullptr;
};

}  // namespace brix
