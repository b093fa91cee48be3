// brix-skat-cli: der Spielablauf ohne Fenster.
//   selfplay --games N [--seed S] [--rounds R] [--json]
//   replay-iss FILE
//   arena --games N [--seed S] --a CONFIG --b CONFIG
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "app/cli/Befehle.h"

namespace {

int Hilfe() {
    std::fprintf(stderr,
                 "Aufruf:\n"
                 "  brix-skat-cli selfplay --games N [--seed S] [--rounds R] [--json]\n"
                 "  brix-skat-cli replay-iss DATEI\n"
                 "  brix-skat-cli arena --games N [--seed S] --a KONFIG --b KONFIG\n"
                 "\n"
                 "arena: KONFIG ist full (die vollständigen Regellisten), fallback (nur die\n"
                 "Rückfallkarten, die Regellisten des Farbspiels und Grands aus) oder random\n"
                 "(eine gleichverteilte erlaubte Karte aus dem gesäten Generator). Jede der N\n"
                 "gleichverteilt gemischten Verteilungen wird in allen sechs Sitzordnungen\n"
                 "gespielt, die beide Konfigurationen verwenden (ABB, BAB, BBA, BAA, ABA, AAB):\n"
                 "so hält jede Konfiguration je Verteilung jeden Sitz gleich oft und neun der\n"
                 "achtzehn Plätze, als Alleinspieler wie als Gegenspieler. Reizen, Skat,\n"
                 "Drücken und Ansage entscheidet immer der vollständige Computerspieler, die\n"
                 "Spielabkürzungen sind aus; nur das Kartenspiel unterscheidet die Spiele.\n"
                 "Ausgabe je Konfiguration: Seeger-Fabian-Punkte je Spiel und Platz (gewonnen\n"
                 "Wert + 50, verloren -2 x Wert - 50, jeder Gegenspieler +40, wenn der\n"
                 "Alleinspieler verliert) mit 95-%%-Intervall über die Verteilungen, die\n"
                 "Gewinnrate als Alleinspieler mit 95-%%-Intervall (Wilson) und der Unterschied\n"
                 "A - B. Dieselbe Saat gibt dieselben Zahlen.\n");
    return 2;
}

bool Zahl(const char* text, long long& wert) {
    if (text == nullptr || *text == '\0') return false;
    char* ende = nullptr;
    const long long w = std::strtoll(text, &ende, 10);
    if (ende == nullptr || *ende != '\0') return false;
    wert = w;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Hilfe();
    const std::string befehl = argv[1];
    if (befehl == "selfplay") {
        brix::cli::SelbstspielAuftrag a;
        for (int i = 2; i < argc; ++i) {
            const std::string o = argv[i];
            long long w = 0;
            if (o == "--json") {
                a.Json = true;
            } else if ((o == "--games" || o == "--seed" || o == "--rounds") && i + 1 < argc &&
                       Zahl(argv[i + 1], w)) {
                ++i;
                if (o == "--games") {
                    if (w < 0) return Hilfe();
                    a.Spiele = static_cast<long>(w);
                } else if (o == "--seed") {
                    a.Saat = static_cast<std::uint64_t>(w);
                } else {
                    if (w < 1 || w > 96) {
                        std::fprintf(stderr, "--rounds muss zwischen 1 und 96 liegen.\n");
                        return 2;
                    }
                    a.Runden = static_cast<int>(w);
                }
            } else {
                std::fprintf(stderr, "Unbekannte oder unvollständige Angabe: %s\n", o.c_str());
                return Hilfe();
            }
        }
        const auto e = brix::cli::Selbstspiel(a);
        std::fputs(e.Ausgabe.c_str(), stdout);
        return 0;
    }
    if (befehl == "arena") {
        brix::cli::ArenaAuftrag a;
        bool mitA = false, mitB = false;
        for (int i = 2; i < argc; ++i) {
            const std::string o = argv[i];
            long long w = 0;
            if ((o == "--a" || o == "--b") && i + 1 < argc) {
                (o == "--a" ? a.A : a.B) = argv[++i];
                (o == "--a" ? mitA : mitB) = true;
            } else if ((o == "--games" || o == "--seed") && i + 1 < argc && Zahl(argv[i + 1], w)) {
                ++i;
                if (o == "--games") {
                    if (w < 1) return Hilfe();
                    a.Verteilungen = static_cast<long>(w);
                } else {
                    a.Saat = static_cast<std::uint64_t>(w);
                }
            } else {
                std::fprintf(stderr, "Unbekannte oder unvollständige Angabe: %s\n", o.c_str());
                return Hilfe();
            }
        }
        if (!mitA || !mitB) return Hilfe();
        const auto e = brix::cli::Arena(a);
        if (!e.Fehler.empty()) {
            std::fprintf(stderr, "%s\n", e.Fehler.c_str());
            return 2;
        }
        std::fputs(e.Ausgabe.c_str(), stdout);
        return 0;
    }
    if (befehl == "replay-iss") {
        if (argc != 3) return Hilfe();
        std::ifstream datei(argv[2], std::ios::binary);
        if (!datei) {
            std::fprintf(stderr, "Die Datei %s kann nicht gelesen werden.\n", argv[2]);
            return 1;
        }
        std::string zeile;
        int nr = 0;
        while (std::getline(datei, zeile)) {
            ++nr;
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            if (zeile.find_first_not_of(" \t") == std::string::npos) continue;
            std::cout << brix::cli::IssZeileNachspielen(zeile, nr) << "\n";
        }
        return 0;
    }
    return Hilfe();
}
