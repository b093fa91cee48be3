#include "records/IssProtokoll.h"

namespace brix {

std::array<int, 10> IssPartie::Blatt(int sitz) const {
    std::array<int, 10> b{};
    if (sitz < 0 || sitz > 2) return b;
    for (int i = 0; i < 10; ++i) b[static_cast<std::size_t>(i)] = Karten[static_cast<std::size_t>(sitz * 10 + i)];
    return b;
}

std::array<int, 2> IssPartie::Skat() const { return {Karten[30], Karten[31]}; }

std::variant<IssPartie, std::string> IssZeileLesen(std::string_view) {
    return std::string("Noch nicht unterstützt");
}

}  // namespace brix
