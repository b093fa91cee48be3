// Ein 1-basiertes (bzw. Von-basiertes) Feld fester Größe.
// Die Regeln zählen Karten, Sitze und Stiche ab 1; dieses Feld lässt den Code
// so lesen wie die Regeln und fängt einen Index außerhalb des Bereichs ab,
// sobald die Grenzprüfung eingeschaltet ist (Debug-Builds und Testläufe).
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#if !defined(NDEBUG) && !defined(BRIX_GRENZPRUEFUNG)
#define BRIX_GRENZPRUEFUNG 1
#endif

namespace brix {

[[noreturn]] inline void FeldGrenzeVerletzt(int index, int von, int bis) {
    std::fprintf(stderr, "Brix-Skat: Index %d außerhalb von [%d..%d]\n", index, von, bis);
    std::abort();
}

template <class T, int Von, int Bis>
class Feld {
    static_assert(Bis >= Von, "leeres Feld");

public:
    static constexpr int von = Von;
    static constexpr int bis = Bis;
    static constexpr std::size_t groesse = static_cast<std::size_t>(Bis - Von + 1);

    constexpr T& operator[](int i) {
#if BRIX_GRENZPRUEFUNG
        if (i < Von || i > Bis) FeldGrenzeVerletzt(i, Von, Bis);
#endif
        return d_[static_cast<std::size_t>(i - Von)];
    }
    constexpr const T& operator[](int i) const {
#if BRIX_GRENZPRUEFUNG
        if (i < Von || i > Bis) FeldGrenzeVerletzt(i, Von, Bis);
#endif
        return d_[static_cast<std::size_t>(i - Von)];
    }

    constexpr void fuellen(const T& w) { d_.fill(w); }
    constexpr auto begin() { return d_.begin(); }
    constexpr auto end() { return d_.end(); }
    constexpr auto begin() const { return d_.begin(); }
    constexpr auto end() const { return d_.end(); }

private:
    std::array<T, groesse> d_{};
};

}  // namespace brix
