// Startet ein Programm der Tests (meist brix-skat-cli) über die Shell und
// liefert, was es auf die Standardausgabe schreibt.
#pragma once

#include <cstdio>
#include <string>

namespace brix::test {

inline std::string Ausfuehren(const std::string& befehl) {
    std::string aus;
    FILE* p = popen(befehl.c_str(), "r");
    if (p == nullptr) return aus;
    char puffer[4096];
    std::size_t n;
    while ((n = fread(puffer, 1, sizeof puffer, p)) > 0) aus.append(puffer, n);
    pclose(p);
    return aus;
}

}  // namespace brix::test
