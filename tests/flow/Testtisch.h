// Ein Tisch mit Spielablauf und fensterloser Ansicht für die Tests: feste
// Verteilung aus Kartennamen, Computersitze mit vorgegebener Reizgrenze und ein
// Skript für den Anwender.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Kartennamen.h"
#include "flow/OhneFenster.h"
#include "flow/Spielablauf.h"

namespace brix::test {

using Namen = std::vector<std::string>;

inline int Karte_(const std::string& n) {
    const int k = KarteAusName(n);
    if (k == 0) throw std::invalid_argument("unbekannte Karte: " + n);
    return k;
}

struct Testtisch {
    std::unique_ptr<Tisch> tp = std::make_unique<Tisch>();
    Tisch& t = *tp;
    Testuhr uhr;
    Wartehilfe warten{uhr, t.Programmende, true};
    Zufall zufall{7};
    AnsichtOhneFenster ansicht{t};
    Ablaufkontext k{t, ansicht, zufall, warten, nullptr};
    Spielablauf ablauf{k};

    Testtisch() {
        t.Partie.ZufallGeber = false;
        t.Partie.ErsterGeber = 3;  // Vorhand ist der Anwender
        t.Partie.Runden = 12;
        t.Sprachausgabe = false;
        t.LangsamSpielen = false;
        ansicht.Mitschreiben = true;
    }

    // Jedes Spiel mit dieser Verteilung; die Computer reizen bis grenze2/grenze3
    // (17: passen sofort).
    void Verteilung(const Namen& s1, const Namen& s2, const Namen& s3, const Namen& skat,
                    int grenze2 = 17, int grenze3 = 17) {
        std::array<std::array<int, 10>, 3> b{};
        const Namen* h[3] = {&s1, &s2, &s3};
        for (int s = 0; s < 3; ++s)
            for (std::size_t i = 0; i < 10; ++i) b[static_cast<std::size_t>(s)][i] = Karte_((*h[s])[i]);
        const std::array<int, 2> sk = {Karte_(skat[0]), Karte_(skat[1])};
        ablauf.Geben = [b, sk, grenze2, grenze3](Tisch& x) {
            KartenZuteilen(x, b, sk);
            x.Spieler[2].AufgezeichneteReizgrenze = grenze2;
            x.Spieler[3].AufgezeichneteReizgrenze = grenze3;
        };
    }

    // Der Anwender spielt die genannten Karten der Reihe nach, danach die erste erlaubte.
    void KartenFolge(const Namen& karten) {
        auto folge = std::make_shared<std::vector<int>>();
        for (const auto& n : karten) folge->push_back(Karte_(n));
        auto i = std::make_shared<std::size_t>(0);
        ansicht.Zug = [this, folge, i]() {
            Anwenderzug z;
            z.Was = Anwenderzug::Karte;
            int c = 0;
            while (*i < folge->size() && c == 0) {
                const int k = (*folge)[(*i)++];
                if (t.Karten[k].Besitzer == 1 && t.Karten[k].Zustand == ZustandHand) c = k;
            }
            for (int p = 1; p <= 10; ++p) {
                const int k = t.Spieler[1].Blatt[p];
                if (c != 0 ? k == c : (k >= 1 && t.Karten[k].Zustand == ZustandHand && t.Karten[k].Besitzer == 1 &&
                                      (t.Stiche[t.Spiel.Stich].Naechste <= 1 ||
                                       t.Karten[k].Farbe == t.Stiche[t.Spiel.Stich].Farbe ||
                                       !FarbeVorhandenImTest(k)))) {
                    z.Platz = p;
                    break;
                }
            }
            return z;
        };
    }

    bool FarbeVorhandenImTest(int) const {
        const int f = t.Stiche[t.Spiel.Stich].Farbe;
        for (int c = 1; c <= 32; ++c)
            if (t.Karten[c].Besitzer == 1 && t.Karten[c].Zustand == ZustandHand && t.Karten[c].Farbe == f)
                return true;
        return false;
    }

    // Ein Spiel: Lauf() endet nach dem ersten Ergebnisfenster.
    void EinSpiel() {
        ansicht.Ergebnis = [](const std::string&, const std::string&) { return Ergebniswahl::Beenden; };
        ablauf.Lauf();
    }
};

// Der Anwender (Vorhand) mit einem starken Kreuz-Blatt; die Computer passen.
inline const Namen kStark1 = {"Kreuz-Bube", "Pik-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König",
                              "Kreuz-Dame", "Kreuz-9", "Herz-As", "Herz-10", "Pik-As"};
inline const Namen kStark2 = {"Herz-Bube", "Karo-Bube", "Kreuz-8", "Kreuz-7", "Herz-König",
                              "Herz-Dame", "Herz-9", "Herz-8", "Herz-7", "Pik-10"};
inline const Namen kStark3 = {"Pik-König", "Pik-Dame", "Pik-9", "Pik-8", "Pik-7",
                              "Karo-As", "Karo-10", "Karo-König", "Karo-Dame", "Karo-9"};
inline const Namen kStarkSkat = {"Karo-7", "Karo-8"};

// Antwort des Anwenders im Reizdialog: den kleinsten angebotenen Wert halten.
inline ReizDialogAntwort Halten(const ReizDialogDaten& d) {
    ReizDialogAntwort a;
    if (d.NurPassen || d.Werte.empty()) return a;
    a.Passen = false;
    a.Wert = d.Werte.front();
    return a;
}

// Der Anwender mit Kreuz- und Pik-Bube und sonst nur Luschen; die Computer
// passen, er spielt Grand Hand, die Gegner haben alle Volle.
inline void SchwacherGrandHand(Testtisch& tt) {
    tt.Verteilung({"Kreuz-Bube", "Pik-Bube", "Kreuz-7", "Kreuz-8", "Pik-7", "Pik-8", "Herz-7",
                   "Herz-8", "Karo-7", "Karo-8"},
                  {"Herz-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-Dame", "Kreuz-9",
                   "Pik-As", "Pik-10", "Pik-König", "Karo-9"},
                  {"Karo-Bube", "Pik-Dame", "Pik-9", "Herz-As", "Herz-10", "Herz-König",
                   "Herz-Dame", "Herz-9", "Karo-As", "Karo-10"},
                  {"Karo-König", "Karo-Dame"});
    tt.ansicht.Reizen = Halten;
    tt.ansicht.SkatFrage = [](const std::string&) { return false; };
    tt.ansicht.Taufe = [](const TaufeDaten&) {
        TaufeAntwort a;
        a.Spielart = Grand;
        return a;
    };
}

}  // namespace brix::test
