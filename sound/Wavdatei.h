// WAV-Dateien lesen: RIFF/WAVE mit PCM (8 oder 16 Bit, ein oder zwei Kanäle).
// Das Entschlüsseln der Bytes kennt keine Dateien; WavDateiLesen liest nur
// die Bytes und gibt sie weiter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brix {

struct Wavdaten {
    int Kanaele = 0;          // 1 oder 2
    int Abtastrate = 0;       // Hz
    std::vector<std::int16_t> Proben;  // verschränkt, 16 Bit

    std::size_t Rahmen() const { return Kanaele > 0 ? Proben.size() / static_cast<std::size_t>(Kanaele) : 0; }
    double Sekunden() const { return Abtastrate > 0 ? static_cast<double>(Rahmen()) / Abtastrate : 0.0; }
};

// Entschlüsselt eine WAV-Datei; nullopt, wenn sie kein lesbares PCM-WAV ist.
std::optional<Wavdaten> WavEntschluesseln(std::string_view bytes);

// Liest und entschlüsselt eine Datei (höchstens 64 MB).
std::optional<Wavdaten> WavDateiLesen(const std::string& pfad);

}  // namespace brix
