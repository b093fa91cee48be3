#include "core/Kartennamen.h"

#include <array>

#include "core/Tisch.h"

namespace brix {

namespace {

constexpr std::array<std::string_view, 5> kFarben = {"", "Karo", "Herz", "Pik", "Kreuz"};
constexpr std::array<std::string_view, 9> kRaenge = {"", "7", "8", "9", "Dame",
                                                     "König", "10", "As", "Bube"};
constexpr std::array<std::string_view, 9> kRangWorte = {"", "Sieben", "Acht", "Neun", "Dame",
                                                        "König", "Zehn", "As", "Bube"};
constexpr std::string_view kIssFarben = " DHSC";
constexpr std::string_view kIssRaenge = " 789QKTAJ";

}  // namespace

int KarteAusName(std::string_view name) {
    const auto strich = name.find('-');
    if (strich == std::string_view::npos) return 0;
    const std::string_view f = name.substr(0, strich);
    const std::string_view r = name.substr(strich + 1);
    int farbe = 0;
    for (int i = 1; i <= 4; ++i)
        if (kFarben[static_cast<std::size_t>(i)] == f) farbe = i;
    int rang = 0;
    for (int i = 1; i <= 8; ++i)
        if (kRaenge[static_cast<std::size_t>(i)] == r || kRangWorte[static_cast<std::size_t>(i)] == r)
            rang = i;
    if (farbe == 0 || rang == 0) return 0;
    return KartenIndex(farbe, rang);
}

std::string KartenName(int karte) {
    if (karte < 1 || karte > 32) return "?";
    std::string s(kFarben[static_cast<std::size_t>(DruckFarbe(karte))]);
    s += '-';
    s += kRaenge[static_cast<std::size_t>(RangIndex(karte))];
    return s;
}

int KarteAusKuerzel(std::string_view k) {
    if (k.size() != 2) return 0;
    const auto f = kIssFarben.find(k[0]);
    const auto r = kIssRaenge.find(k[1]);
    if (f == std::string_view::npos || r == std::string_view::npos || f == 0 || r == 0) return 0;
    return KartenIndex(static_cast<int>(f), static_cast<int>(r));
}

std::string KartenKuerzel(int karte) {
    if (karte < 1 || karte > 32) return "??";
    std::string s;
    s += kIssFarben[static_cast<std::size_t>(DruckFarbe(karte))];
    s += kIssRaenge[static_cast<std::size_t>(RangIndex(karte))];
    return s;
}

}  // namespace brix
