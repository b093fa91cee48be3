// Stimmen vorbereiten (beim Programmstart): zwei Stimmen können ihre Dateien
// unter vorangestellten Buchstaben mitbringen, "stimmen/weiblich" mit "x"
// vor jedem Dateinamen, "stimmen/maennlich2" mit "y". Solche Dateien bekommen
// ihren Namen ohne den Buchstaben (wo es den Namen schon gibt, bleibt die
// Datei, wie sie ist), das Deinstallationsprotokoll "St5unst.log" im
// Programmordner wird nachgeführt, und übrig gebliebene vorangestellte
// Dateien werden gelöscht. Was nicht gelingt, wird übergangen.
#pragma once

#include <string>

namespace brix {

void StimmenVorbereiten(const std::string& programmordner);

}  // namespace brix
