// Was die Fenstertests gemeinsam brauchen: die Kartenmotive (einmal geladen
// für alle Tests) und den Platz einer Karte im Blatt des Anwenders.
#pragma once

#include <gtest/gtest.h>

#include "core/Tisch.h"
#include "ui/Kartenmotive.h"

namespace brix::test {

inline Kartenmotive& Motive() {
    static Kartenmotive m;
    static const bool geladen = m.Laden();
    EXPECT_TRUE(geladen) << "Kartensätze in " << Kartenmotive::StandardOrdner().toStdString();
    return m;
}

// Der Platz (1..12) der Karte im Blatt des Anwenders, 0 wenn er sie nicht hält.
inline int PlatzVon(const Tisch& t, int karte) {
    for (int p = 1; p <= 12; ++p)
        if (t.Spieler[1].Blatt[p] == karte) return p;
    return 0;
}

}  // namespace brix::test
