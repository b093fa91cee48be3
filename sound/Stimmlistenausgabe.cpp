// brix-stimmliste [DATEI]: gibt die Stimmliste für den Bau aus (in die Datei
// oder auf die Standardausgabe), eine Zeile je Datei:
//   stimme<TAB>Schlüssel<TAB>Text
//   geraeusch<TAB>Schlüssel
// Der Bau erzeugt daraus die Stimmordner und den Geräuschordner. Die Datei
// wird nur neu geschrieben, wenn sich die Liste geändert hat.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "sound/Stimmliste.h"

int main(int argc, char** argv) {
    std::ostringstream liste;
    for (const brix::Stimmtext& s : brix::Stimmtexte())
        liste << "stimme\t" << s.Schluessel << '\t' << s.Text << '\n';
    for (const std::string& g : brix::Geraeuschschluessel()) liste << "geraeusch\t" << g << '\n';
    if (argc < 2) {
        std::fputs(liste.str().c_str(), stdout);
        return 0;
    }
    std::ifstream alt(argv[1], std::ios::binary);
    std::ostringstream vorher;
    vorher << alt.rdbuf();
    if (alt && vorher.str() == liste.str()) return 0;
    alt.close();
    const std::string tmp = std::string(argv[1]) + ".tmp";
    {
        std::ofstream neu(tmp, std::ios::binary | std::ios::trunc);
        neu << liste.str();
        if (!neu) return 1;
    }
    return std::rename(tmp.c_str(), argv[1]) == 0 ? 0 : 1;
}
