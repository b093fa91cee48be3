#include "tests/core/TischFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Kartennamen.h"

namespace brix::test {

int K(const std::string& name) {
    const int k = KarteAusName(name);
    if (k == 0) throw std::invalid_argument("unbekannte Karte: " + name);
    return k;
}

void Verteilen(Tisch& t, const Namensliste& s1, const Namensliste& s2, const Namensliste& s3,
               const Namensliste& skat) {
    for (int k = 1; k <= 32; ++k) {
        t.Karten[k].Besitzer = 0;
        t.Karten[k].Ursprung = 0;
        t.Karten[k].Zustand = 0;
    }
    auto geben = [&](const Namensliste& l, int an) {
        for (const auto& n : l) {
            Karte& c = t.Karten[K(n)];
            if (c.Besitzer != 0) throw std::invalid_argument("doppelt gegeben: " + n);
            c.Besitzer = an;
            c.Ursprung = an;
            c.Zustand = ZustandHand;
            c.ReserviertA = 1;
        }
    };
    geben(s1, 1);
    geben(s2, 2);
    geben(s3, 3);
    geben(skat, ImSkat);
}

void GrandVerteilen(Tisch& t) {
    Verteilen(t,
              {"Kreuz-Bube", "Pik-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Pik-As", "Pik-10", "Herz-As",
               "Herz-7", "Karo-8"},
              {"Herz-Bube", "Kreuz-Dame", "Kreuz-9", "Pik-König", "Pik-Dame", "Herz-10", "Herz-König", "Karo-As",
               "Karo-10", "Karo-7"},
              {"Karo-Bube", "Kreuz-8", "Kreuz-7", "Pik-9", "Pik-8", "Pik-7", "Herz-Dame", "Herz-9", "Karo-König",
               "Karo-Dame"},
              {"Herz-8", "Karo-9"});
}

void Ansagen(Tisch& t, int spielart, int alleinspieler) {
    t.Spiel.Spielart = spielart;
    t.Spiel.Alleinspieler = alleinspieler;
    KartenFuerSpielart(t, spielart);
    for (int s = 1; s <= 3; ++s) BlattAufbauen(t, s, spielart, false, false);
    SkatOrdnen(t);
}

Namensliste BlattNamen(const Tisch& t, int sitz, int plaetze) {
    Namensliste l;
    for (int p = plaetze; p >= 1; --p) {
        const int k = t.Spieler[sitz].Blatt[p];
        if (k != 0) l.push_back(KartenName(k));
    }
    return l;
}

}  // namespace brix::test
