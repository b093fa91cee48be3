// Felder der Spielliste einer Serie (Seeger-Fabian-Zähler, Bock) und der
// Statistik je Sitz. Tisch.h mischt sie in SpielerDaten und Tisch ein.
#pragma once

namespace brix {

struct SpielerSerienFelder {};
struct TischSerienFelder {};

}  // namespace brix
