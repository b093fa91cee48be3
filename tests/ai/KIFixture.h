// Tische für die Tests des Computerspielers: Zufallsblätter mit festem Samen
// und ein Spielablauf nur mit den Kernfunktionen.
#pragma once

#include <cstdint>
#include <functional>

#include "core/Tisch.h"
#include "tests/core/TischFixture.h"

namespace brix::test {

// Mischt mit festem Samen und gibt aus (Vorhand = Sitz vorhand).
void ZufallGeben(Tisch& t, std::uint32_t samen, int vorhand = 1);

// Bereitet das Kartenspiel vor: Spielart, Alleinspieler, Rangschema, Blätter,
// Phase 4, Stich 1 mit dem Ausspieler.
void SpielBeginnen(Tisch& t, int spielart, int alleinspieler, int ausspieler, bool hand = true,
                   bool ouvert = false);

// Spielt das Spiel zu Ende; jede Karte kommt von KarteWaehlen. Die Prüfung
// wird vor jeder Karte mit dem Sitz und dem gewählten Platz aufgerufen.
// Liefert die Zahl der gespielten Karten.
int Durchspielen(Tisch& t, const std::function<void(Tisch&, int, int)>& pruefen);

}  // namespace brix::test
