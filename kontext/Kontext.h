// Was Reizen, Sprechblasen und Spielablauf gemeinsam brauchen: der Tisch, die
// Ansicht, die eine Zufallsquelle, die eine Wartehilfe und die Entscheidungen
// entfernter Sitze.
#pragma once

#include "core/Tisch.h"
#include "kontext/Anbindungen.h"
#include "kontext/Ansicht.h"
#include "kontext/Warten.h"
#include "kontext/Zufall.h"

namespace brix {

struct Ablaufkontext {
    Tisch& T;
    Ansicht& A;
    Zufall& Z;
    Wartehilfe& W;
    Fernsitze* Fern = nullptr;  // entfernte Sitze (Tischverbindung, Nachspielen); nullptr offline
    Tischanbindung* Netz = nullptr;  // Nachrichten an die anderen Programme; nullptr offline
};

}  // namespace brix
