// Texte an den Grenzen des Programms (gespeicherte Partien, Tischverbindung,
// Lobby) stehen in Windows-1252, im Programm in UTF-8. Eine Stelle wandelt.
#pragma once

#include <string>
#include <string_view>

namespace brix {

// UTF-8 nach Windows-1252, ein Byte je Zeichen. Ein Zeichen, das die Codepage
// nicht kennt, und jedes ungültige UTF-8-Byte wird zu einem "?"; es wird nie
// mitten in einem Zeichen geschnitten.
std::string NachCp1252(std::string_view utf8);
// Windows-1252 nach UTF-8; die fünf unbelegten Bytes werden zu "?".
std::string AusCp1252(std::string_view cp1252);

}  // namespace brix
