// arena: zwei Kartenspiel-Konfigurationen des Computerspielers gegeneinander.
//
// Jede Verteilung wird in allen sechs Sitzordnungen gespielt, die beide
// Konfigurationen verwenden (A B B, B A B, B B A, B A A, A B A, A A B). So hält
// jede Konfiguration je Verteilung jeden Sitz gleich oft und neun der achtzehn
// Plätze, als Alleinspieler wie als Gegenspieler, allein wie zu zweit.
// Reizen, Skat, Drücken und Ansage entscheidet in jeder Sitzordnung der
// vollständige Computerspieler (sie hängen nicht von der Kartenwahl ab), die
// Spielabkürzungen (Auflegen, Aufgeben) sind aus: nur das Kartenspiel
// unterscheidet die sechs Spiele einer Verteilung.
#include "app/cli/Befehle.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "flow/OhneFenster.h"
#include "flow/Spielablauf.h"
#include "records/IssSchreiben.h"
#include "settings/Einstellungen.h"

namespace brix::cli {

namespace {

constexpr int kOrdnungen = 6;
// Sitzordnungen: true = Konfiguration A auf dem Sitz.
constexpr std::array<std::array<bool, 3>, kOrdnungen> kOrdnung = {{
    {true, false, false},
    {false, true, false},
    {false, false, true},
    {false, true, true},
    {true, false, true},
    {true, true, false},
}};

std::uint64_t Mischen(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

struct Verteilung {
    std::array<std::array<int, 10>, 3> Blaetter{};
    std::array<int, 2> Skat{};
    int Geber = 1;
};

// Gleichverteilt gemischt (Fisher-Yates aus der einen Zufallsquelle der Arena).
Verteilung VerteilungMischen(Zufall& z, int geber) {
    std::array<int, 32> k{};
    for (int i = 0; i < 32; ++i) k[static_cast<std::size_t>(i)] = i + 1;
    for (int i = 31; i > 0; --i) std::swap(k[static_cast<std::size_t>(i)], k[static_cast<std::size_t>(z.Zahl(0, i))]);
    Verteilung v;
    for (int s = 0; s < 3; ++s)
        for (int j = 0; j < 10; ++j)
            v.Blaetter[static_cast<std::size_t>(s)][static_cast<std::size_t>(j)] = k[static_cast<std::size_t>(s * 10 + j)];
    v.Skat = {k[30], k[31]};
    v.Geber = geber;
    return v;
}

// Was ein Spiel ergab.
struct Ausgang {
    int Alleinspieler = 0;  // 0: eingepasst
    bool Gewonnen = false;
    int Wert = 0;           // gebuchter Wert (verloren: negativ, verdoppelt)
    // Reizen und Ansage, die in allen Sitzordnungen gleich sein müssen.
    int Spielart = 0, Reizwert = 0, Skat1 = 0, Skat2 = 0;
    bool Hand = false, Schneider = false, Schwarz = false, Ouvert = false;
    bool GleicheAnsage(const Ausgang& b) const {
        return Alleinspieler == b.Alleinspieler && Spielart == b.Spielart && Reizwert == b.Reizwert &&
               Skat1 == b.Skat1 && Skat2 == b.Skat2 && Hand == b.Hand && Schneider == b.Schneider &&
               Schwarz == b.Schwarz && Ouvert == b.Ouvert;
    }
};

Ausgang SpielSpielen(const Verteilung& v, const std::array<KartenspielArt, 3>& art, std::uint64_t saat,
                     const std::function<void(const std::string&)>& protokoll, long nummer) {
    auto tisch = std::make_unique<Tisch>();
    Tisch& t = *tisch;
    EinstellungenUebernehmen(Einstellungen::Vorgaben(), t);
    for (int s = 1; s <= 3; ++s) {
        t.IstComputer[s] = true;
        t.KIKartenspiel[s] = art[static_cast<std::size_t>(s - 1)];
    }
    t.Sitz1Computer = true;
    t.KeineSpielabkuerzungen = true;
    t.Rolle = 0;
    t.Sprachausgabe = false;
    t.LangsamSpielen = false;
    t.Partie.ZufallGeber = false;
    t.Partie.ErsterGeber = v.Geber;
    t.KIZufall = saat;

    Testuhr uhr;
    Wartehilfe warten(uhr, t.Programmende, true);
    Zufall zufall(saat);
    AnsichtOhneFenster ansicht(t);
    Ablaufkontext k{t, ansicht, zufall, warten, nullptr};
    Spielablauf ablauf(k);
    ablauf.Geben = [&v](Tisch& x) { KartenZuteilen(x, v.Blaetter, v.Skat); };
    Ausgang e;
    ablauf.NachDemSpiel = [&](const Tisch& x) {
        if (protokoll)
            protokoll(IssZeileSchreiben(x, IssKopf{std::to_string(nummer), {}, ablauf.KartenBeiAuflegen()}));
        const int a = x.Spiel.Alleinspieler;
        if (a < 1 || a > 3) return;
        e.Alleinspieler = a;
        e.Gewonnen = x.Spiel.Gewonnen && !x.Spiel.Ueberreizt;
        e.Wert = x.Spiel.GebuchterSpielwert;
        e.Spielart = x.Spiel.Spielart;
        e.Reizwert = x.Spiel.Reizwert;
        e.Skat1 = x.Skat[1];
        e.Skat2 = x.Skat[2];
        e.Hand = x.Spiel.Hand;
        e.Schneider = x.Spiel.SchneiderAngesagt;
        e.Schwarz = x.Spiel.SchwarzAngesagt;
        e.Ouvert = x.Spiel.Ouvert;
    };
    ansicht.Ergebnis = [](const std::string&, const std::string&) { return Ergebniswahl::Beenden; };
    ablauf.Lauf();
    return e;
}

struct Zahlen {
    long Plaetze = 0;         // gespielte Plätze (Spiele je Sitz)
    long long Punkte = 0;     // Seeger-Fabian-Punkte
    long Alleinspiele = 0;
    long Gewonnen = 0;
    double Summe = 0, Quadrate = 0;  // je Verteilung: Punkte je Platz
};

// Wilson-Intervall (95 %) eines Anteils.
void Wilson(long k, long n, double& lo, double& hi) {
    if (n <= 0) {
        lo = hi = 0;
        return;
    }
    const double z = 1.96, p = static_cast<double>(k) / static_cast<double>(n), nn = static_cast<double>(n);
    const double m = (p + z * z / (2 * nn)) / (1 + z * z / nn);
    const double w = z * std::sqrt(p * (1 - p) / nn + z * z / (4 * nn * nn)) / (1 + z * z / nn);
    lo = m - w;
    hi = m + w;
}

// Mittelwert und halbe Breite des 95-%-Intervalls aus Summe und Quadratsumme.
void Mittel(double summe, double quadrate, long n, double& mittel, double& halb) {
    mittel = n > 0 ? summe / static_cast<double>(n) : 0;
    if (n < 2) {
        halb = 0;
        return;
    }
    const double var = (quadrate - summe * summe / static_cast<double>(n)) / static_cast<double>(n - 1);
    halb = 1.96 * std::sqrt(var > 0 ? var : 0) / std::sqrt(static_cast<double>(n));
}

}  // namespace

bool KonfigurationLesen(const std::string& name, KartenspielArt& art) {
    if (name == "full") art = KartenspielArt::Voll;
    else if (name == "fallback") art = KartenspielArt::Rueckfall;
    else if (name == "random") art = KartenspielArt::Zufall;
    else return false;
    return true;
}

ArenaErgebnis Arena(const ArenaAuftrag& auftrag) {
    ArenaErgebnis e;
    KartenspielArt artA{}, artB{};
    if (!KonfigurationLesen(auftrag.A, artA) || !KonfigurationLesen(auftrag.B, artB)) {
        e.Fehler = "Unbekannte Konfiguration (erlaubt: full, fallback, random).";
        return e;
    }
    Zufall zufall(auftrag.Saat);
    Zahlen z[2];  // 0 = A, 1 = B
    long eingepasst = 0, abweichend = 0, spiele = 0;
    double diffSumme = 0, diffQuadrate = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < auftrag.Verteilungen; ++i) {
        const Verteilung v = VerteilungMischen(zufall, static_cast<int>(i % 3) + 1);
        double punkte[2] = {0, 0};
        Ausgang erste;
        for (int o = 0; o < kOrdnungen; ++o) {
            std::array<KartenspielArt, 3> art{};
            for (int s = 0; s < 3; ++s) art[static_cast<std::size_t>(s)] = kOrdnung[static_cast<std::size_t>(o)][static_cast<std::size_t>(s)] ? artA : artB;
            const std::uint64_t saat = Mischen(auftrag.Saat ^ Mischen(static_cast<std::uint64_t>(i) * kOrdnungen + static_cast<std::uint64_t>(o)));
            const Ausgang g = SpielSpielen(v, art, saat, auftrag.Protokoll, spiele + 1);
            ++spiele;
            if (o == 0) erste = g;
            else if (!g.GleicheAnsage(erste)) ++abweichend;
            for (int s = 1; s <= 3; ++s) {
                const int c = kOrdnung[static_cast<std::size_t>(o)][static_cast<std::size_t>(s - 1)] ? 0 : 1;
                Zahlen& zz = z[c];
                ++zz.Plaetze;
                long sf = 0;
                if (g.Alleinspieler == s) {
                    ++zz.Alleinspiele;
                    if (g.Gewonnen) ++zz.Gewonnen;
                    sf = g.Wert + (g.Gewonnen ? 50 : -50);
                } else if (g.Alleinspieler != 0 && !g.Gewonnen) {
                    sf = 40;
                }
                zz.Punkte += sf;
                punkte[c] += static_cast<double>(sf);
            }
            if (g.Alleinspieler == 0 && o == 0) ++eingepasst;
        }
        // Je Verteilung hält jede Konfiguration neun Plätze.
        for (int c = 0; c < 2; ++c) {
            const double x = punkte[c] / 9.0;
            z[c].Summe += x;
            z[c].Quadrate += x * x;
        }
        const double d = (punkte[0] - punkte[1]) / 9.0;
        diffSumme += d;
        diffQuadrate += d * d;
    }
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    e.Spiele = spiele;
    e.Abweichend = abweichend;

    std::string& o = e.Ausgabe;
    char b[320];
    std::snprintf(b, sizeof b, "Brix-Skat Arena: %ld Verteilungen, Saat %llu, je Verteilung %d Sitzordnungen\n",
                  auftrag.Verteilungen, static_cast<unsigned long long>(auftrag.Saat), kOrdnungen);
    o += b;
    o += "Konfiguration          Plätze  SF-Punkte/Spiel  95%-Intervall        Alleinspiele  gewonnen  "
         "Gewinnrate  95%-Intervall\n";
    for (int c = 0; c < 2; ++c) {
        const Zahlen& zz = z[c];
        double m = 0, h = 0, lo = 0, hi = 0;
        Mittel(zz.Summe, zz.Quadrate, auftrag.Verteilungen, m, h);
        Wilson(zz.Gewonnen, zz.Alleinspiele, lo, hi);
        const double rate = zz.Alleinspiele > 0 ? static_cast<double>(zz.Gewonnen) / static_cast<double>(zz.Alleinspiele) : 0;
        const std::string name = std::string(c == 0 ? "A " : "B ") + (c == 0 ? auftrag.A : auftrag.B);
        std::snprintf(b, sizeof b, "%-20s %8ld  %15.2f  [%7.2f, %7.2f]  %12ld  %8ld  %9.1f%%  [%5.1f%%, %5.1f%%]\n",
                      name.c_str(), zz.Plaetze, m, m - h, m + h, zz.Alleinspiele, zz.Gewonnen, 100 * rate,
                      100 * lo, 100 * hi);
        o += b;
    }
    double m = 0, h = 0;
    Mittel(diffSumme, diffQuadrate, auftrag.Verteilungen, m, h);
    std::snprintf(b, sizeof b, "Unterschied A - B: %.2f SF-Punkte/Spiel, 95%%-Intervall [%.2f, %.2f]\n", m, m - h, m + h);
    o += b;
    o += "Eingepasst: " + std::to_string(eingepasst) + " von " + std::to_string(auftrag.Verteilungen) + " Verteilungen\n";
    o += "Abweichende Reizungen: " + std::to_string(abweichend) + "\n";
    std::snprintf(b, sizeof b, "Spiele je Sekunde: %.1f\n", sekunden > 0 ? static_cast<double>(spiele) / sekunden : 0.0);
    o += b;
    return e;
}

}  // namespace brix::cli
