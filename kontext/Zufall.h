// Die eine Zufallsquelle des Programms: einmal gesät (aus der Uhr oder mit
// einem festen Wert), danach nie wieder. Wer würfelt, bekommt sie übergeben.
#pragma once

#include <chrono>
#include <cstdint>

namespace brix {

class Zufall {
public:
    // Gesät aus der Uhr.
    Zufall() : Zufall(UhrSaat()) {}
    explicit Zufall(std::uint64_t saat) : saat_(saat) { Saeen(saat); }

    std::uint64_t Saat() const { return saat_; }

    // Gleichverteilt in [von..bis] (beide eingeschlossen); bis < von liefert von.
    int Zahl(int von, int bis) {
        if (bis <= von) return von;
        const std::uint64_t n = static_cast<std::uint64_t>(bis - von) + 1;
        // Verwerfen statt Modulo-Schiefe.
        const std::uint64_t grenze = UINT64_MAX - UINT64_MAX % n;
        std::uint64_t r;
        do {
            r = Naechste();
        } while (r >= grenze);
        return von + static_cast<int>(r % n);
    }

    static std::uint64_t UhrSaat() {
        return static_cast<std::uint64_t>(
            std::chrono::system_clock::now().time_since_epoch().count()) ^
               static_cast<std::uint64_t>(
                   std::chrono::steady_clock::now().time_since_epoch().count());
    }

private:
    // xoshiro256**; gesät über splitmix64.
    void Saeen(std::uint64_t x) {
        for (auto& w : s_) {
            x += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = x;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            w = z ^ (z >> 31);
        }
    }
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t Naechste() {
        const std::uint64_t ergebnis = Rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return ergebnis;
    }

    std::uint64_t saat_;
    std::uint64_t s_[4]{};
};

}  // namespace brix
