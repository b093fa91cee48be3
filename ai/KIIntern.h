// Gemeinsame Bausteine des Computerspielers: Zählfunktionen, Wissen über die
// ungesehenen Karten, Kartenauswahl und die Regelspur. Nur für ai/ und die Tests.
#pragma once

#include <array>
#include <string>

#include "core/Tisch.h"

namespace brix {

// ---- Regelspur ---------------------------------------------------------
// Sitz 1 des Anwenders (seine Tipps und Anzeigen); spielt der Computerspieler
// Sitz 1 ganz (Selbstspiel, Arena), gilt er als Computersitz wie die anderen.
inline bool AnwenderSitz(const Tisch& t, int sitz) { return sitz == 1 && !t.Sitz1Computer; }

inline void Spuren(Tisch& t, int sitz, const char* regel) {
    if (t.Spur) t.Spur->push_back(std::to_string(sitz) + ": " + regel);
}

// ---- Sortierung sichern ------------------------------------------------
// Hält Rangschema, Blätter, Farbbuchführung und Skat fest und stellt sie beim
// Verlassen wieder her: so sortiert eine Bewertung beliebig um und hinterlässt
// den Tisch so, wie sie ihn vorgefunden hat.
class SortierungSichern {
public:
    explicit SortierungSichern(Tisch& t);
    ~SortierungSichern();
    SortierungSichern(const SortierungSichern&) = delete;
    SortierungSichern& operator=(const SortierungSichern&) = delete;

private:
    Tisch& t_;
    Feld<Karte, 1, 32> karten_;
    Feld<FarbEintrag, 1, 5> farbInfo_;
    std::array<Feld<int, 1, 12>, 3> blatt_;
    Feld<int, 1, 2> skat_;
    int kb_, pb_, hb_, kab_;
};

// Sortiert das Blatt des Sitzes für die Spielart (Rangschema eingeschlossen).
void Sortieren(Tisch& t, int sitz, int spielart, bool mitSkat);

// ---- Grundfragen -------------------------------------------------------
inline bool InHand(const Tisch& t, int sitz, int k) {
    const Karte& c = t.Karten[k];
    return c.Besitzer == sitz && c.Zustand == ZustandHand;
}
inline bool Gehoert(const Tisch& t, int sitz, int k, bool mitSkat) {
    const Karte& c = t.Karten[k];
    if (c.Besitzer == sitz) return c.Zustand == ZustandHand;
    return mitSkat && c.Besitzer == ImSkat;
}
// Karte ist noch im Spiel: in einer Hand, im laufenden Stich nicht, im Skat ja.
inline bool InEinerHandOderSkat(const Tisch& t, int k) {
    const Karte& c = t.Karten[k];
    if (c.Besitzer == ImSkat) return true;
    return c.Besitzer >= 1 && c.Besitzer <= 3 && c.Zustand == ZustandHand;
}
int KartenImBlatt(const Tisch& t, int sitz);   // Plätze: 12 mit Skat, sonst 10
int Alleinspieler(const Tisch& t);
bool IstAlleinspieler(const Tisch& t, int sitz);
// Der Alleinspieler eines Spiels mit aufgenommenem Skat kennt den Skat.
bool KenntSkat(const Tisch& t, int sitz);
int PartnerVon(const Tisch& t, int sitz);
int Spielart(const Tisch& t);
bool VerloreneHandNichtDoppelt(const Tisch& t);

// ---- Zählfunktionen der Bewertung -------------------------------------
int BubenImBlatt(const Tisch& t, int sitz);
int AsseImBlatt(const Tisch& t, int sitz);
int FarbenMit(const Tisch& t, int sitz, int bits, bool nurBeifarben);
int FarbenMitLaenge(const Tisch& t, int sitz, int laenge, int mindestMaske);
int BesetzteFarben(const Tisch& t, int sitz);
int BlankeNebenkarten(const Tisch& t, int sitz);
int LaengsteFarbe(const Tisch& t, int sitz);
int LaengsteKartenfarbe(const Tisch& t, int sitz);
int SkatkartenInFarbe(const Tisch& t, int g);
int HoechsteKarte(const Tisch& t, int sitz, int g, bool mitSkat = false);
int NiedrigsteKarte(const Tisch& t, int sitz, int g, bool mitSkat = false);
int NiedrigsteUeber(const Tisch& t, int sitz, int rang, int g, bool mitSkat = false);
int HoechsteUnter(const Tisch& t, int sitz, int rang, int g, bool mitSkat = false);
int KarteMitRang(const Tisch& t, int sitz, int rang, int g, bool mitSkat = false);
int HoehereBeiAnderen(const Tisch& t, int sitz, int g, int rang);
int HoehereDraussen(const Tisch& t, int sitz, int g, int rang);
// Verlierer des Sitzes in der Farbe g. (Die Felder heißen Spieler.Verlierer.)
int VerliererZaehlen(const Tisch& t, int sitz, int g);
int BeifarbVerlierer(const Tisch& t, int sitz);
int SeitenVerlierer(int maske, int anzahl);

// ---- Wissen beim Kartenspiel ------------------------------------------
int HoechsterRangDraussen(const Tisch& t, int sitz, int g);
int TruempfeDraussen(const Tisch& t, int sitz);
int EigeneDarueber(const Tisch& t, int sitz, int g, int rang);
bool FarbeSteht(const Tisch& t, int sitz, int g);
bool AlleBeifarbenStehen(const Tisch& t, int sitz);
int BeifarbenImBlatt(const Tisch& t, int sitz);
int ErsteBeifarbe(const Tisch& t, int sitz);
int WenigsteAugen(const Tisch& t, int sitz, int g, bool ohneBuben);
int MeisteAugen(const Tisch& t, int sitz, int g);
int ZweithoechsteKarte(const Tisch& t, int sitz, int g);
int SkatFarbe(const Tisch& t);
int SkatTiefsterRang(const Tisch& t, int k);
int SkatHoechsterRang(const Tisch& t, int k);
int GegnerAugen(const Tisch& t);
int AugenDraussen(const Tisch& t, int sitz, int g);
int MaxZugabe(const Tisch& t);
bool TruempfeSicher(const Tisch& t, int sitz, bool nachsichtig);
void SichtAufbauen(Tisch& t, int a);
void SkatZuordnen(Tisch& t, int a);

// Karte und Farbe eines Platzes.
inline int KarteAuf(const Tisch& t, int sitz, int platz) {
    return platz >= 1 && platz <= 12 ? t.Spieler[sitz].Blatt[platz] : 0;
}
int AnzahlInHand(const Tisch& t, int sitz, int g);
int MaskeInHand(const Tisch& t, int sitz, int g);
int PlatzVonKarte(const Tisch& t, int sitz, int k);

// Lage des laufenden Stichs.
struct Stichlage {
    int Nr = 0;
    int Position = 1;       // 1 spielt aus, 2 oder 3 folgt
    int Farbe = 0;          // angespielte effektive Farbe (0 beim Ausspielen)
    int Fuehrt = 0;         // Sitz, dessen Karte gerade vorn liegt
    int BesteKarte = 0;     // diese Karte
    int Augen = 0;
    bool Gestochen = false;
};
Stichlage StichlageErmitteln(const Tisch& t);

// ---- Bewertung und Kartenspiel (andere Dateien) ------------------------
void NullRisikoZuruecksetzen(Tisch& t);
const NullRisikoTafel& NullRisikoGrundtafel();
void SichereSpieleSuchen(Tisch& t, int sitz);
void SpielwerteBerechnen(Tisch& t, bool skatphase, int nurSitz);
void FarbspielBegrenzen(Tisch& t);
void FarbkategorienBewerten(Tisch& t);
void FarbVerlierer(Tisch& t, int sitz, int farbe, int& trumpfVerlierer, int& seitenVerlierer);
int GrandPruefen(Tisch& t, int sitz);
int GrandNachSkat(Tisch& t, int sitz);
int NullPruefenZaehlen(Tisch& t, int sitz, int& gefahren, float& chance, bool& sichereFarbe);
void SkatSuchen(Tisch& t, int sitz);
int SpielWaehlen(Tisch& t, int sitz, bool nachAufnahme);

int KarteNachSpielart(Tisch& t, int sitz);
int ErsteKarteDerFarbe(const Tisch& t, int sitz);
int NotKarte(const Tisch& t, int sitz);
int Abwerfen(Tisch& t, int sitz, bool schutz, bool letzterAusweg);
int NiedrigAbwerfen(Tisch& t, int sitz);
int BlankeVerliererAbwerfen(Tisch& t, int sitz);
int FarbeAnspielen(Tisch& t, int sitz, int rang);
int FarbeAlleinInHand(const Tisch& t, int sitz);
int FarbeBedienen(Tisch& t, int sitz, int position);
bool NullFangbar(Tisch& t, int sitz);

}  // namespace brix
