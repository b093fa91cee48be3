// Lesbare Kartennamen ("Kreuz-Bube", "Herz-10") und die Kürzel der
// Spielprotokolle des Skatservers ("CJ", "HT") in beide Richtungen.
#pragma once

#include <string>
#include <string_view>

namespace brix {

// 0, wenn der Name keine Karte bezeichnet.
int KarteAusName(std::string_view name);
std::string KartenName(int karte);

int KarteAusKuerzel(std::string_view kuerzel);
std::string KartenKuerzel(int karte);

}  // namespace brix
