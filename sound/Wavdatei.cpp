#include "sound/Wavdatei.h"

#include <fstream>
#include <iterator>

namespace brix {

namespace {

std::uint32_t U32(std::string_view b, std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 3])) << 24;
}

std::uint16_t U16(std::string_view b, std::size_t i) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[i]) |
                                      static_cast<unsigned char>(b[i + 1]) << 8);
}

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatErweitert = 0xFFFE;
constexpr std::size_t HoechstGroesse = 64u << 20;

}  // namespace

std::optional<Wavdaten> WavEntschluesseln(std::string_view b) {
    if (b.size() < 12 || b.size() > HoechstGroesse || b.substr(0, 4) != "RIFF" ||
        b.substr(8, 4) != "WAVE")
        return std::nullopt;
    int kanaele = 0, rate = 0, bits = 0;
    bool fmt = false;
    std::string_view daten;
    bool datenGefunden = false;
    std::size_t i = 12;
    while (i + 8 <= b.size()) {
        const std::string_view id = b.substr(i, 4);
        const std::size_t laenge = U32(b, i + 4);
        const std::size_t start = i + 8;
        // Ein abgeschnittener Datenblock gilt bis zum Dateiende.
        const std::size_t verfuegbar = std::min(laenge, b.size() - start);
        if (id == "fmt ") {
            if (verfuegbar < 16) return std::nullopt;
            std::uint16_t format = U16(b, start);
            kanaele = U16(b, start + 2);
            rate = static_cast<int>(U32(b, start + 4));
            bits = U16(b, start + 14);
            if (format == FormatErweitert && verfuegbar >= 26) format = U16(b, start + 24);
            if (format != FormatPcm) return std::nullopt;
            fmt = true;
        } else if (id == "data") {
            daten = b.substr(start, verfuegbar);
            datenGefunden = true;
            break;
        }
        if (laenge > b.size() - start) break;
        i = start + laenge + (laenge & 1);
    }
    if (!fmt || !datenGefunden || kanaele < 1 || kanaele > 2 || rate < 1000 || rate > 192000 ||
        (bits != 8 && bits != 16))
        return std::nullopt;
    Wavdaten w;
    w.Kanaele = kanaele;
    w.Abtastrate = rate;
    const std::size_t bytesProProbe = static_cast<std::size_t>(bits / 8);
    const std::size_t rahmenBytes = bytesProProbe * static_cast<std::size_t>(kanaele);
    const std::size_t proben = daten.size() / rahmenBytes * static_cast<std::size_t>(kanaele);
    w.Proben.resize(proben);
    for (std::size_t p = 0; p < proben; ++p) {
        if (bits == 16)
            w.Proben[p] = static_cast<std::int16_t>(U16(daten, p * 2));
        else
            w.Proben[p] = static_cast<std::int16_t>((static_cast<int>(static_cast<unsigned char>(daten[p])) - 128) * 256);
    }
    return w;
}

std::optional<Wavdaten> WavDateiLesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return std::nullopt;
    f.seekg(0, std::ios::end);
    const std::streamoff groesse = f.tellg();
    if (groesse < 0 || static_cast<std::uint64_t>(groesse) > HoechstGroesse) return std::nullopt;
    f.seekg(0);
    std::string bytes(static_cast<std::size_t>(groesse), '\0');
    if (!f.read(bytes.data(), groesse)) return std::nullopt;
    return WavEntschluesseln(bytes);
}

}  // namespace brix
