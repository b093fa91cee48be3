// Der Zustand eines Tisches: die 32 Karten, der Skat, die drei Sitze, die
// zehn Stiche des laufenden Spiels, die Farbbuchführung, das Spiel, die Partie
// und die globalen Schalter. Das Programm hält genau einen Tisch; Tests und das
// Kommandozeilenwerkzeug legen so viele an, wie sie brauchen.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/AblaufFelder.h"
#include "core/Feld.h"
#include "core/KIFelder.h"
#include "core/SerienFelder.h"
#include "core/StatistikFelder.h"

namespace brix {

// Farben (gedruckt und effektiv); 5 steht für Trumpf.
inline constexpr int Karo = 1;
inline constexpr int Herz = 2;
inline constexpr int Pik = 3;
inline constexpr int Kreuz = 4;
inline constexpr int Trumpf = 5;

// Rangindex einer Karte innerhalb ihrer gedruckten Farbe (Zeilen von Rangname).
inline constexpr int Sieben = 1;
inline constexpr int Acht = 2;
inline constexpr int Neun = 3;
inline constexpr int Dame = 4;
inline constexpr int Koenig = 5;
inline constexpr int Zehn = 6;
inline constexpr int As = 7;
inline constexpr int Bube = 8;

// Spielarten.
inline constexpr int KeinSpiel = 0;
inline constexpr int SpielKaro = 1;
inline constexpr int SpielHerz = 2;
inline constexpr int SpielPik = 3;
inline constexpr int SpielKreuz = 4;
inline constexpr int Null = 5;
inline constexpr int NullHand = 6;
inline constexpr int NullOuvert = 7;
inline constexpr int NullOuvertHand = 8;
inline constexpr int Grand = 9;
inline constexpr int GrandOuvert = 10;
inline constexpr int Reizen18 = 11;

// Besitzer einer Karte: 1..3 ein Sitz, 4 der Skat, 0 noch nicht gegeben.
inline constexpr int ImSkat = 4;

// Zustand einer Karte.
inline constexpr int ZustandHand = 1;
inline constexpr int ZustandImStich = 2;
inline constexpr int ZustandAbgelegt = 3;
inline constexpr int ZustandSkat = 4;

// Kartenindex aus gedruckter Farbe (1..4) und Rangindex (1..8).
constexpr int KartenIndex(int farbe, int rangIndex) {
    return rangIndex == Bube ? 28 + farbe : (farbe - 1) * 7 + rangIndex;
}
constexpr int DruckFarbe(int karte) { return karte > 28 ? karte - 28 : (karte - 1) / 7 + 1; }
constexpr int RangIndex(int karte) { return karte > 28 ? Bube : (karte - 1) % 7 + 1; }
constexpr bool IstBube(int karte) { return karte > 28; }

inline constexpr int KreuzBube = 32;
inline constexpr int PikBube = 31;
inline constexpr int HerzBube = 30;
inline constexpr int KaroBube = 29;

struct Karte {
    int Besitzer = 0;
    int Ursprung = 0;
    int Augen = 0;
    int Bitwert = 0;
    int Farbe = 0;
    int Zustand = 0;
    int ReserviertA = 0;  // bei jedem Geben 1; nur für die Spieldatei
    int Rang = 0;
    int Kartenfarbe = 0;
    int ReserviertB = 0;  // immer 0; nur für die Spieldatei
    bool Gewaehlt = false;
    bool Trumpf = false;
    bool Tipp = false;
};

// Ein Sitz am Tisch. Die Felder des Computerspielers, der Statistik und der
// Seeger-Fabian-Zählung kommen in ihren eigenen Teilen dazu.
struct SpielerDaten : SpielerKIFelder, SpielerAblaufFelder, SpielerSerienFelder, SpielerStatistikFelder {
    std::string Name;            // höchstens 15 Zeichen
    bool Maennlich = true;       // "sein" statt "ihr"
    Feld<int, 1, 12> Blatt{};    // Kartenindizes in kanonischer Ordnung, 0 = leer
    int Position = 0;            // Platz im laufenden Stich (1 spielt aus)
    int Augen = 0;
    int Stiche = 0;
    int Punkte = 0;
    int Geberfolge = 0;
    int GepasstBei = 0;
    int AugenBeiAuflegen = 0;
    int SticheBeiAuflegen = 0;

    // Wissen aus dem Spielverlauf, je effektive Farbe 1..5.
    Feld<bool, 1, 5> Fehlfarbe{};   // hat gezeigt, dass er die Farbe nicht hat
    Feld<bool, 1, 5> Gestochen{};   // hat auf diese Farbe Trumpf gespielt
    Feld<int, 1, 5> Abgeworfen{};   // hat Karten dieser Farbe abgeworfen
    Feld<int, 1, 5> NullAbwurf{};   // Nullspiel: hat Karten dieser Farbe abgeworfen
};

struct Stich {
    int Ausspieler = 0;
    int Farbe = 0;
    int Gewinner = 0;
    int Fuehrt = 0;
    int Augen = 0;
    int Naechste = 0;
    bool Gestochen = false;
    Feld<int, 1, 3> Karten{};
    int HoechsterRang = 0;
    Feld<int, 1, 3> Marke{};
};

struct FarbEintrag {
    int Reserviert = 0;
    int Gespielt = 0;
    int Angespielt = 0;
    bool Gestochen = false;
    Feld<int, 1, 4> Anzahl{};  // Sitz 1..3 und Skat (4)
    Feld<int, 1, 4> Maske{};
};

// Eintrag (Spielart t, Sitz s) der Ansagefelder: (t - 1) * 3 + s.
constexpr int AnsageIndex(int spielart, int sitz) { return (spielart - 1) * 3 + sitz; }

struct SpielDaten : SpielKIFelder, SpielAblaufFelder {
    bool Wiederholung = false;
    int Spielart = KeinSpiel;
    int Geber = 0;
    bool Hand = false;
    int Stich = 0;
    int Alleinspieler = 0;
    bool Gewonnen = false;
    int StichBeiEnde = 0;
    bool SchneiderAngesagt = false;
    bool Schneider = false;
    bool Schwarz = false;
    bool SchwarzAngesagt = false;
    bool Ouvert = false;
    int Reserviert = 0;
    int Reizwert = 0;
    bool Ueberreizt = false;
    Feld<bool, 1, 30> HandMoeglich{};
    Feld<bool, 1, 30> SchneiderErwartet{};
    Feld<bool, 1, 30> SchneiderAnsagen{};
    Feld<bool, 1, 30> SchwarzErwartet{};
    Feld<bool, 1, 30> SchwarzAnsagen{};
    Feld<bool, 1, 30> OuvertAnsagen{};
    Feld<bool, 1, 12> HandPflicht{};  // 4 Farben x 3 Sitze, Eintrag (f - 1) * 3 + s
    Feld<int, 1, 3> Ansagespiel{};
    Feld<int, 1, 3> Wunschspiel{};
    bool SpielAufgegeben = false;
    bool Wertung = false;
    int Kontra = 0;
    bool Re = false;
    bool GegnerAufgabe = false;
    bool Aufgelegt = false;
    bool AuflegenFehlgeschlagen = false;
    bool RestAbgegeben = false;
    bool NullOuvertGeschenkt = false;
};

struct PartieDaten {
    int SpielNr = 0;
    int Runden = 0;
    int Punktgrenze = 0;
    int RundenGespielt = 0;
    int Zustand = 0;
    std::string Meldung;  // höchstens 255 Zeichen
    bool ZufallGeber = false;
    int ErsterGeber = 0;
    int BockSpiele = 0;
};

// Die Namenstafeln, je nach Kartensatz französisch oder deutsch.
struct Namenstafeln {
    Feld<std::string, 1, 11> Spielname{};
    Feld<std::string, 1, 8> Rangname{};
    Feld<std::string, 1, 3> Positionsname{};
    Feld<std::string, 0, 18> Zahlwort{};
};

struct Tisch : TischKIFelder, TischAblaufFelder, TischSerienFelder, TischStatistikFelder {
    Tisch();

    Feld<Karte, 1, 32> Karten{};
    Feld<int, 1, 2> Skat{};
    Feld<SpielerDaten, 1, 3> Spieler{};
    Feld<Stich, 1, 10> Stiche{};
    Feld<FarbEintrag, 1, 5> FarbInfo{};
    SpielDaten Spiel{};
    PartieDaten Partie{};

    // Rang der vier Buben im gerade gültigen Rangschema.
    int RangKreuzBube = 0;
    int RangPikBube = 0;
    int RangHerzBube = 0;
    int RangKaroBube = 0;

    // Globale Schalter.
    int AmSpiel = 0;
    int Phase = 0;
    Feld<bool, 1, 3> IstComputer{};
    bool Automatik = false;
    bool TippModus = false;
    bool Rekonstruktion = false;
    bool ErgebnisErneut = false;
    bool SkatAendern = false;
    bool HandVerlorenDoppelt = true;
    int Spielmodus = 0;
    int Rolle = 0;  // 0 ohne Tischverbindung, 1 Gastgeber, 2 Gast
    Feld<Feld<int, 1, 3>, 1, 10> GespielteKarten{};

    // Hausregel Kontra/Re (Einstellung "brixKontraRe").
    bool KontraReErlaubt = false;

    Namenstafeln Namen{};
};

// Der Sitz nach s im Uhrzeigersinn: nach 3 kommt 1.
constexpr int NaechsterSitz(int s) { return s == 3 ? 1 : s + 1; }

bool IstNullspiel(const Tisch& t);
constexpr bool IstNullart(int spielart) { return spielart >= Null && spielart <= NullOuvertHand; }
constexpr bool IstFarbspiel(int spielart) { return spielart >= SpielKaro && spielart <= SpielKreuz; }
constexpr bool IstGrandart(int spielart) { return spielart == Grand || spielart == GrandOuvert; }

// Kartensatz-Einstellung: 2 = französisch (Vorgabe), alles andere deutsch.
inline constexpr int KartensatzFranzoesisch = 2;

void NamenSetzen(Tisch& t, int kartensatz);
void KartenFuerSpielart(Tisch& t, int spielart);

// Das Rangschema der Karten (Farbe, Rang, Bitwert, Trumpf, Augen und die Ränge
// der Buben), wie es gerade gilt: wer zum Suchen umsortiert, merkt es sich
// vorher und setzt es danach zurück.
struct Rangschema {
    Feld<Karte, 1, 32> Karten{};
    int KreuzBube = 0, PikBube = 0, HerzBube = 0, KaroBube = 0;
};
Rangschema RangschemaMerken(const Tisch& t);
void RangschemaZurueck(Tisch& t, const Rangschema& r);
// Liefert false, wenn der Sitz mehr Karten hält, als das Blatt Plätze hat (bei
// einer stimmigen Verteilung unmöglich); der Aufrufer meldet "Unbekannter Fehler".
bool BlattAufbauen(Tisch& t, int sitz, int spielart, bool mitSkat, bool nurSkat);

// Ein Text ohne die Leerzeichen am Ende (Spielernamen sind aufgefüllt).
std::string Trimmen(const std::string& s);
void SkatOrdnen(Tisch& t);
void PositionenSetzen(Tisch& t);

// Gibt die Karten aus: je Sitz die Kartenindizes, dazu die zwei Skatkarten.
// Setzt Besitzer, Ursprung, Zustand 1 und Reserviert A wie beim Geben.
void KartenZuteilen(Tisch& t, const std::array<std::array<int, 10>, 3>& blaetter,
                    const std::array<int, 2>& skat);

// Zahl der Karten eines Sitzes mit Zustand 1 (noch in der Hand).
int KartenInHand(const Tisch& t, int sitz);

}  // namespace brix
