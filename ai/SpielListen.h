// Die Regellisten des Kartenspiels in Farbspiel und Grand: Ausspielen,
// Bedienen, Stechen und Abwerfen des Alleinspielers und der Gegenspieler.
//
// Jede Liste liefert einen Platz des Blatts (1..10) oder 0 (keine Karte); eine
// gelieferte Karte ist immer erlaubt. Die Liste, die für eine Stellung zuständig
// ist, fällt auf die niedrigste Karte der angespielten Farbe zurück, wenn der
// Sitz bedienen kann und keine Regel greift.
#pragma once

#include "core/Tisch.h"

namespace brix::spiel {

// Merker einer laufenden Kartenwahl. Wird zu Beginn jeder Wahl frisch angelegt
// (alles false) und nur während dieser Wahl gelesen.
struct SpielMerker {
    bool ZugErzwungen = false;            // Trumpfziehen in der erzwungenen Form
    bool TrumpfStopp = false;             // Trumpfausspiel nicht verwerfen
    bool SeitenfarbeGefaehrlich = false;  // lange Seitenfarbe brächte den Gegnern 60
    // Sperren gegen gegenseitiges Wiederaufrufen von Stechen und Abwerfen.
    bool ImStechen = false;
    bool ImAbwerfen = false;
};

// ---- Anschlüsse je Rolle und Position ---------------------------------
// Für die Verteilung der Kartenwahl: jede legt ihre Merker selbst frisch an.
int AlleinspielerAusspielen(Tisch& t, int sitz);
int AlleinspielerZweiter(Tisch& t, int sitz);
int AlleinspielerDritter(Tisch& t, int sitz);

// ---- Alleinspieler ----------------------------------------------------
// Ausspielen (Position 1): Trumpfentscheidung, Anpassungen, Seitenfarben.
// Liefert 0 nur, wenn keine Regel greift (dann wählt der Rahmen mit Abwerfen).
int AlleinspielerAusspielen(Tisch& t, int sitz, SpielMerker& m);
// Position 2 und 3 (Trumpf oder Seitenfarbe angespielt, bedienen oder frei).
int AlleinspielerZweiter(Tisch& t, int sitz, SpielMerker& m);
int AlleinspielerDritter(Tisch& t, int sitz, SpielMerker& m);

// Die Trumpfentscheidung vor dem Ausspielen (m.ZugErzwungen: erzwungene Form).
int TrumpfZiehen(Tisch& t, int sitz, SpielMerker& m);
bool TrumpfRiskant(Tisch& t, int sitz);
// Bedienen eines Trumpfausspiels der Gegner (Position 2 oder 3).
int TrumpfBedienen(Tisch& t, int sitz, int position);
// Frei in der angespielten Seitenfarbe: abwerfen (0 = nichts abwerfen) ...
int AlleinspielerAbwerfen(Tisch& t, int sitz, int position, bool erzwungen, SpielMerker& m);
// ... oder stechen.
int AlleinspielerStechen(Tisch& t, int sitz, int position, SpielMerker& m);

// ---- Gegenspieler -----------------------------------------------------
int GegenspielerAusspielen(Tisch& t, int sitz);
int GegenspielerZweiter(Tisch& t, int sitz);
int GegenspielerDritter(Tisch& t, int sitz);

int FarbeBedienenGegner(Tisch& t, int sitz, int position);
int Stechen(Tisch& t, int sitz, int position);
int Schmieren(Tisch& t, int sitz, int position);
int TrumpfRetten(Tisch& t, int sitz);
int SchmierKarte(Tisch& t, int sitz);

// Benannte Ausspielwahlen der Gegenspieler.
int HochkarteAnspielen(Tisch& t, int sitz, bool meiste);
int AssZehnAnspielen(Tisch& t, int sitz);
int KurzeHochkarte(Tisch& t, int sitz);
int FehlfarbeAnspielen(Tisch& t, int sitz, int gegen, bool hoch);
int StechenLassen(Tisch& t, int sitz);
int FreieFarbeAnspielen(Tisch& t, int sitz);
int Rueckspiel(Tisch& t, int sitz);
int LangeFarbeAnspielen(Tisch& t, int sitz);
int KoenigAnspielen(Tisch& t, int sitz);
int ZehnSchonen(Tisch& t, int sitz);
int NiedrigAnspielen(Tisch& t, int sitz, int bisRang);
int AlleinspielerFehlfarbe(Tisch& t, int sitz);
int ZehnInFehlfarbe(Tisch& t, int sitz);
int ZehnerDoubletten(Tisch& t, int sitz);

// Eine ganze Kartenwahl mit diesen Listen (Farbspiel und Grand, nicht offen):
// Zuständige Liste nach Rolle und Position, danach Abwerfen. Für Tests und als
// Vorlage für die Verteilung im Rahmen.
int SpielKarteWaehlen(Tisch& t, int sitz);

}  // namespace brix::spiel

namespace brix {
// Die Listen heißen im ganzen Computerspieler wie in brix::spiel.
using spiel::SpielMerker;
using spiel::AlleinspielerAbwerfen;
using spiel::AlleinspielerAusspielen;
using spiel::AlleinspielerDritter;
using spiel::AlleinspielerFehlfarbe;
using spiel::AlleinspielerStechen;
using spiel::AlleinspielerZweiter;
using spiel::AssZehnAnspielen;
using spiel::FarbeBedienenGegner;
using spiel::FehlfarbeAnspielen;
using spiel::FreieFarbeAnspielen;
using spiel::GegenspielerAusspielen;
using spiel::GegenspielerDritter;
using spiel::GegenspielerZweiter;
using spiel::HochkarteAnspielen;
using spiel::KoenigAnspielen;
using spiel::KurzeHochkarte;
using spiel::LangeFarbeAnspielen;
using spiel::NiedrigAnspielen;
using spiel::Rueckspiel;
using spiel::SchmierKarte;
using spiel::Schmieren;
using spiel::SpielKarteWaehlen;
using spiel::Stechen;
using spiel::StechenLassen;
using spiel::TrumpfBedienen;
using spiel::TrumpfRetten;
using spiel::TrumpfRiskant;
using spiel::TrumpfZiehen;
using spiel::ZehnInFehlfarbe;
using spiel::ZehnSchonen;
using spiel::ZehnerDoubletten;
}  // namespace brix
