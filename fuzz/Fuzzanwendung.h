// Die eine QCoreApplication eines Fuzzers, der Qt braucht (Ereignisse, Einstellungen).
#pragma once

#include <QCoreApplication>

namespace brix::fuzz {

// Beim ersten Aufruf angelegt, lebt bis zum Ende des Fuzzers.
inline void AnwendungAnlegen(const char* name) {
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    static QCoreApplication app(argc, argv);
}

}  // namespace brix::fuzz
