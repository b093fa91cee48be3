// Felder des Computerspielers im Tischzustand: seine Schätzungen und sein
// Wissen je Sitz, je Spiel und am Tisch. Tisch.h mischt sie in SpielerDaten,
// SpielDaten und Tisch ein, damit sie so heißen wie die übrigen Felder
// (t.Spieler[s].Gewinnchance, t.Spiel.Grandwert ...).
#pragma once

namespace brix {

struct SpielerKIFelder {};
struct SpielKIFelder {};
struct TischKIFelder {};

}  // namespace brix
