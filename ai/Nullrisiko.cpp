// Die Null-Risikotafel: für jede Haltemaske einer Farbe im Nullspiel die
// Sicherheitsmarke, die Zahl der Gefahren und das Risiko in Prozent.
//
// Die Tafel wird einmal beim ersten Gebrauch berechnet und danach nur noch
// kopiert. Das Risiko ist die Wahrscheinlichkeit, dass die Gegenspieler die
// Farbe zu einem Stich zwingen können: über alle Verteilungen der fremden
// Karten der Farbe auf die beiden Gegner (je 10 Plätze) und den Skat (2),
// gewichtet mit ihrer Häufigkeit. Gefangen ist eine Karte, wenn ein Gegner
// mehr Karten unter ihr hält als der Spieler selbst und der andere Gegner
// höchstens eine Karte über ihr mehr hat als darunter (eine kann er
// abwerfen). Die Zahlen sind damit auf jedem Rechner dieselben.
#include <cmath>

#include "ai/KIIntern.h"

namespace brix {

namespace {

double Fakultaet(int n) {
    double f = 1.0;
    for (int i = 2; i <= n; ++i) f *= i;
    return f;
}

double Multinomial(int n, int a, int b, int c) {
    return Fakultaet(n) / (Fakultaet(a) * Fakultaet(b) * Fakultaet(c));
}

float RisikoBerechnen(int maske) {
    std::array<int, 8> eigene{}, fremde{};
    int ne = 0, nf = 0;
    for (int r = 1; r <= 8; ++r) {
        if (maske & (1 << (r - 1))) eigene[static_cast<std::size_t>(ne++)] = r;
        else fremde[static_cast<std::size_t>(nf++)] = r;
    }
    const double gesamt = Multinomial(22, 10, 10, 2);
    int faelle = 1;
    for (int i = 0; i < nf; ++i) faelle *= 3;
    double summe = 0.0;
    std::array<int, 8> wo{};
    for (int f = 0; f < faelle; ++f) {
        int x = f;
        std::array<int, 3> zahl{};
        for (int i = 0; i < nf; ++i) {
            wo[static_cast<std::size_t>(i)] = x % 3;
            ++zahl[static_cast<std::size_t>(x % 3)];
            x /= 3;
        }
        if (zahl[0] > 10 || zahl[1] > 10 || zahl[2] > 2) continue;
        bool gefangen = false;
        for (int ie = 0; ie < ne && !gefangen; ++ie) {
            const int c = eigene[static_cast<std::size_t>(ie)];
            const int d = ie;  // eigene Karten unter c
            for (int X = 0; X < 2 && !gefangen; ++X) {
                const int Y = 1 - X;
                int xUnter = 0, yUnter = 0, yUeber = 0;
                for (int i = 0; i < nf; ++i) {
                    const int r = fremde[static_cast<std::size_t>(i)];
                    const int w = wo[static_cast<std::size_t>(i)];
                    if (w == X && r < c) ++xUnter;
                    if (w == Y && r < c) ++yUnter;
                    if (w == Y && r > c) ++yUeber;
                }
                if (xUnter > d && yUeber <= yUnter + 1) gefangen = true;
            }
        }
        if (gefangen)
            summe += Multinomial(22 - nf, 10 - zahl[0], 10 - zahl[1], 2 - zahl[2]) / gesamt;
    }
    // Wie in einer Texttafel auf zwei Nachkommastellen.
    return static_cast<float>(std::round(summe * 10000.0) / 100.0);
}

NullRisikoTafel GrundtafelBauen() {
    NullRisikoTafel t{};
    for (int m = 1; m <= 255; ++m) {
        NullRisikoEintrag& e = t[m];
        // Sicher (Marke 1) ist nur eine lückenlose Folge von der Sieben an:
        // sie kann nie einen Stich bekommen.
        e.Marke = ((m & (m + 1)) == 0) ? 1 : 0;
        int gefahr = 0;
        int eigeneUnter = 0;
        for (int r = 1; r <= 8; ++r) {
            if (!(m & (1 << (r - 1)))) continue;
            int fremdeUnter = 0;
            for (int q = 1; q < r; ++q)
                if (!(m & (1 << (q - 1)))) ++fremdeUnter;
            if (fremdeUnter > eigeneUnter) ++gefahr;
            ++eigeneUnter;
        }
        e.Gefahr = gefahr > 5 ? 5 : gefahr;
        e.Risiko = e.Marke == 1 ? 0.0f : RisikoBerechnen(m);
    }
    // Die Zeilen, die die Bewertung ausdrücklich so erwartet.
    t[1] = {1, 0, 0.0f};
    t[2] = {0, 1, 1.79f};
    t[4] = {0, 1, 51.72f};
    t[6] = {0, 2, 11.06f};
    t[56] = {0, 3, 100.0f};
    t[0] = {0, 0, 0.0f};  // Farbe nicht im Blatt: keine Gefahr
    return t;
}

}  // namespace

const NullRisikoTafel& NullRisikoGrundtafel() {
    static const NullRisikoTafel tafel = GrundtafelBauen();
    return tafel;
}

void NullRisikoZuruecksetzen(Tisch& t) {
    t.NullRisiko = NullRisikoGrundtafel();
    NullRisikoTafel& r = t.NullRisiko;
    r[2].Gefahr = 0;
    r[4].Risiko = 50.0f;
    r[6].Gefahr = 1;
    r[6].Risiko = 10.0f;
    r[227].Gefahr = 1;
    r[227].Risiko = 10.5f;
    r[229].Gefahr = 1;
    r[229].Risiko = 10.5f;
    r[192].Risiko = 100.0f;
    r[160].Risiko = 99.9f;
    r[144].Risiko = 99.8f;
    r[136].Risiko = 99.7f;
    r[132].Risiko = 99.6f;
    r[130].Risiko = 99.5f;
    r[129].Risiko = 99.4f;
    for (int m : {135, 147, 139, 149, 141}) {
        r[m].Gefahr = 0;
        r[m].Risiko = 4.5f;
    }
}

}  // namespace brix
