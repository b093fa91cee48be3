#include "core/Zeichensatz.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace brix {

namespace {

// Länge der UTF-8-Folge am Anfang von s, wenn sie wohlgeformt ist, sonst 1
// (dann wird nur das eine Byte ersetzt und das nächste normal gelesen).
std::size_t FolgeAmAnfang(const char* s, std::size_t n) {
    const auto b = static_cast<unsigned char>(s[0]);
    std::size_t l = 1;
    if (b >= 0xC2 && b <= 0xDF) l = 2;
    else if (b >= 0xE0 && b <= 0xEF) l = 3;
    else if (b >= 0xF0 && b <= 0xF4) l = 4;
    if (l == 1 || l > n) return 1;
    for (std::size_t k = 1; k < l; ++k)
        if ((static_cast<unsigned char>(s[k]) >> 6) != 0x2) return 1;
    return l;
}

// Wandelt mit iconv; was das Ziel nicht kennt oder nicht lesbar ist, wird "?".
std::string Wandeln(const char* nach, const char* von, std::string_view text, bool ausUtf8) {
    std::string aus;
    aus.reserve(text.size());
    const iconv_t cd = iconv_open(nach, von);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // Ohne Wandler bleibt nur ASCII.
        for (char c : text) aus += static_cast<unsigned char>(c) < 0x80 ? c : '?';
        return aus;
    }
    std::string ein(text);
    char* ep = ein.data();
    std::size_t en = ein.size();
    char puffer[1024];
    while (en > 0) {
        char* ap = puffer;
        std::size_t an = sizeof puffer;
        const std::size_t r = iconv(cd, &ep, &en, &ap, &an);
        aus.append(puffer, static_cast<std::size_t>(ap - puffer));
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // EILSEQ (nicht darstellbar oder ungültig) oder EINVAL (abgeschnitten am Ende).
            const std::size_t l = std::min(en, ausUtf8 ? FolgeAmAnfang(ep, en) : std::size_t{1});
            aus += '?';
            ep += l;
            en -= l;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return aus;
}

}  // namespace

std::string NachCp1252(std::string_view utf8) { return Wandeln("WINDOWS-1252", "UTF-8", utf8, true); }

std::string AusCp1252(std::string_view cp1252) { return Wandeln("UTF-8", "WINDOWS-1252", cp1252, false); }

}  // namespace brix
