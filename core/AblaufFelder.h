// Felder des Spielablaufs im Tischzustand (Reizen, Spielende, Spielliste,
// Statistik): je Sitz, je Spiel und am Tisch. Tisch.h mischt sie in
// SpielerDaten, SpielDaten und Tisch ein.
#pragma once

namespace brix {

struct SpielerAblaufFelder {};
struct SpielAblaufFelder {};
struct TischAblaufFelder {};

}  // namespace brix
