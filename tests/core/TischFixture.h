// Baut Tische aus lesbaren Kartennamen für die Tests.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/Tisch.h"

namespace brix::test {

using Namensliste = std::vector<std::string>;

// Kartenindex aus einem Namen; bricht den Test ab, wenn der Name nicht passt.
int K(const std::string& name);

// Gibt die genannten Karten an die Sitze 1..3 und in den Skat (Zustand 1, wie
// nach dem Geben). Nicht genannte Karten bleiben ungegeben.
void Verteilen(Tisch& t, const Namensliste& s1, const Namensliste& s2, const Namensliste& s3,
               const Namensliste& skat = {});

// Die Grand-Verteilung vieler Fenstertests: Sitz 1 hat beide schwarzen Buben,
// Kreuz-As, -10, -König, Pik-As, -10, Herz-As, -7 und Karo-8; im Skat Herz-8 und Karo-9.
void GrandVerteilen(Tisch& t);

// Stellt das Rangschema der Spielart ein und baut die drei Blätter auf.
void Ansagen(Tisch& t, int spielart, int alleinspieler = 1);

// Die Karten im Blatt eines Sitzes von Position 10 (bzw. 12) abwärts als Namen.
Namensliste BlattNamen(const Tisch& t, int sitz, int plaetze = 10);

}  // namespace brix::test
