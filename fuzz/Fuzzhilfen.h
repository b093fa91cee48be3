// Was alle Fuzzer der Byteleser brauchen: eine Prüfung, die das Programm
// anhält (libFuzzer meldet es als Fund). Die Anwendung für Qt: Fuzzanwendung.h.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace brix::fuzz {

inline void Pruefen(bool gilt) {
    if (!gilt) std::abort();
}

// Kein Steuerzeichen (unter 0x20, DEL): so darf eine Zeile angezeigt oder gesendet werden.
inline bool OhneSteuerzeichen(std::string_view s) {
    return std::none_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

}  // namespace brix::fuzz
