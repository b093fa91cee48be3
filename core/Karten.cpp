// Rangschema, Blattordnung, Namen und Sitzfolge.
#include "core/Tisch.h"

namespace brix {

namespace {

constexpr std::array<int, 9> kAugen = {0, 0, 0, 0, 3, 4, 10, 11, 2};  // nach Rangindex 1..8

// Rang und Bitwert der Nicht-Buben in Farb- und Grandspielen, nach Rangindex 1..7.
constexpr std::array<int, 8> kFarbRang = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr std::array<int, 8> kFarbBit = {0, 1, 2, 4, 8, 16, 32, 64};
// Nullspiel: 7, 8, 9, Dame, König, 10, As, Bube nach Rangindex 1..8.
constexpr std::array<int, 9> kNullRang = {0, 1, 2, 3, 6, 7, 4, 8, 5};
constexpr std::array<int, 9> kNullBit = {0, 1, 2, 4, 32, 64, 8, 128, 16};

void BubenSetzen(Tisch& t, int kreuz, int pik, int herz, int karo) {
    t.RangKreuzBube = kreuz;
    t.RangPikBube = pik;
    t.RangHerzBube = herz;
    t.RangKaroBube = karo;
    const std::array<int, 5> rang = {0, karo, herz, pik, kreuz};
    for (int f = Karo; f <= Kreuz; ++f) {
        Karte& k = t.Karten[28 + f];
        k.Farbe = Trumpf;
        k.Trumpf = true;
        k.Rang = rang[static_cast<std::size_t>(f)];
        k.Bitwert = 128 << (f - 1);
    }
}

// Reihenfolge der Farben nach den Buben, beim Aufbau des Blatts von oben nach unten.
std::array<int, 4> Farbfolge(int spielart) {
    switch (spielart) {
        case SpielKaro: return {Trumpf, Kreuz, Pik, Herz};
        case SpielHerz: return {Trumpf, Kreuz, Pik, Karo};
        case SpielPik: return {Trumpf, Kreuz, Herz, Karo};
        case SpielKreuz: return {Trumpf, Pik, Herz, Karo};
        default: return {Kreuz, Pik, Herz, Karo};
    }
}

}  // namespace

Tisch::Tisch() {
    for (int k = 1; k <= 32; ++k) Karten[k].Kartenfarbe = DruckFarbe(k);
    NamenSetzen(*this, KartensatzFranzoesisch);
    KartenFuerSpielart(*this, Grand);
    Spieler[1].Name = "Du";
    Spieler[2].Name = "Computer1";
    Spieler[3].Name = "Computer2";
    for (int s = 1; s <= 3; ++s) IstComputer[s] = true;
}

bool IstNullspiel(const Tisch& t) { return IstNullart(t.Spiel.Spielart); }

void NamenSetzen(Tisch& t, int kartensatz) {
    const bool franz = kartensatz == KartensatzFranzoesisch;
    Namenstafeln& n = t.Namen;
    const std::array<const char*, 4> farben = franz
        ? std::array<const char*, 4>{"Karo", "Herz", "Pik", "Kreuz"}
        : std::array<const char*, 4>{"Schellen", "Rot", "Grün", "Eichel"};
    for (int i = 1; i <= 4; ++i) n.Spielname[i] = farben[static_cast<std::size_t>(i - 1)];
    n.Spielname[5] = "Null";
    n.Spielname[6] = "Null Hand";
    n.Spielname[7] = "Null ouvert";
    n.Spielname[8] = "Null ouvert Hand";
    n.Spielname[9] = "Grand";
    n.Spielname[10] = "Grand ouvert";
    n.Spielname[11] = "18 reizen";
    n.Rangname[1] = "Sieben";
    n.Rangname[2] = "Acht";
    n.Rangname[3] = "Neun";
    n.Rangname[4] = franz ? "Dame" : "Ober";
    n.Rangname[5] = "König";
    n.Rangname[6] = "Zehn";
    n.Rangname[7] = franz ? "As" : "Daus";
    n.Rangname[8] = franz ? "Bube" : "Unter";
    n.Positionsname[1] = "Vorhand";
    n.Positionsname[2] = "Mittelhand";
    n.Positionsname[3] = "Hinterhand";
    static const std::array<const char*, 19> zahl = {
        "einen", "einem", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun",
        "zehn", "elf", "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn",
        "achtzehn"};
    for (int i = 0; i <= 18; ++i) n.Zahlwort[i] = zahl[static_cast<std::size_t>(i)];
}

Rangschema RangschemaMerken(const Tisch& t) {
    Rangschema r;
    r.Karten = t.Karten;
    r.KreuzBube = t.RangKreuzBube;
    r.PikBube = t.RangPikBube;
    r.HerzBube = t.RangHerzBube;
    r.KaroBube = t.RangKaroBube;
    return r;
}

void RangschemaZurueck(Tisch& t, const Rangschema& r) {
    for (int k = 1; k <= 32; ++k) {
        Karte& c = t.Karten[k];
        c.Farbe = r.Karten[k].Farbe;
        c.Rang = r.Karten[k].Rang;
        c.Bitwert = r.Karten[k].Bitwert;
        c.Trumpf = r.Karten[k].Trumpf;
        c.Augen = r.Karten[k].Augen;
    }
    t.RangKreuzBube = r.KreuzBube;
    t.RangPikBube = r.PikBube;
    t.RangHerzBube = r.HerzBube;
    t.RangKaroBube = r.KaroBube;
}

void KartenFuerSpielart(Tisch& t, int spielart) {
    const bool null = IstNullart(spielart);
    for (int k = 1; k <= 28; ++k) {
        Karte& c = t.Karten[k];
        const int f = DruckFarbe(k);
        const int r = RangIndex(k);
        c.Augen = kAugen[static_cast<std::size_t>(r)];
        c.Farbe = f;
        c.Trumpf = false;
        if (null) {
            c.Rang = kNullRang[static_cast<std::size_t>(r)];
            c.Bitwert = kNullBit[static_cast<std::size_t>(r)];
        } else {
            c.Rang = kFarbRang[static_cast<std::size_t>(r)];
            c.Bitwert = kFarbBit[static_cast<std::size_t>(r)];
            if (IstFarbspiel(spielart) && f == spielart) {
                c.Farbe = Trumpf;
                c.Trumpf = true;
            }
        }
    }
    for (int f = Karo; f <= Kreuz; ++f) t.Karten[28 + f].Augen = kAugen[Bube];

    if (IstFarbspiel(spielart)) {
        BubenSetzen(t, 11, 10, 9, 8);
    } else if (IstGrandart(spielart)) {
        BubenSetzen(t, 4, 3, 2, 1);
    } else if (null) {
        t.RangKreuzBube = t.RangPikBube = t.RangHerzBube = t.RangKaroBube = 5;
        for (int f = Karo; f <= Kreuz; ++f) {
            Karte& c = t.Karten[28 + f];
            c.Farbe = f;
            c.Trumpf = false;
            c.Rang = kNullRang[Bube];
            c.Bitwert = kNullBit[Bube];
        }
    } else {
        // Ohne Spielart (0, 11): die Buben gehören keiner Farbe an, ihre Ränge bleiben.
        for (int f = Karo; f <= Kreuz; ++f) {
            Karte& c = t.Karten[28 + f];
            c.Farbe = 0;
            c.Trumpf = false;
        }
    }
}

bool BlattAufbauen(Tisch& t, int sitz, int spielart, bool mitSkat, bool nurSkat) {
    if (nurSkat) {
        SkatOrdnen(t);
        return true;
    }
    SpielerDaten& sp = t.Spieler[sitz];
    const int plaetze = mitSkat ? 12 : 10;
    sp.Blatt.fuellen(0);
    for (int f = 1; f <= 5; ++f) {
        t.FarbInfo[f].Anzahl[sitz] = 0;
        t.FarbInfo[f].Maske[sitz] = 0;
        t.FarbInfo[f].Anzahl[4] = 0;
        t.FarbInfo[f].Maske[4] = 0;
    }

    auto gehoert = [&](int k) {
        const int b = t.Karten[k].Besitzer;
        return b == sitz || (mitSkat && b == ImSkat);
    };

    int pos = plaetze;
    bool ueberlauf = false;
    auto ablegen = [&](int k) {
        if (pos < 1) {
            ueberlauf = true;
            return;
        }
        sp.Blatt[pos--] = k;
    };

    const bool null = IstNullart(spielart);
    if (!null) {
        for (int k = KreuzBube; k >= KaroBube; --k)
            if (gehoert(k)) ablegen(k);
    }
    for (int farbe : Farbfolge(spielart)) {
        // Karten dieser effektiven Farbe ohne die Buben (die stehen schon oben),
        // im Nullspiel mit den Buben ihrer Farbe, jeweils vom höchsten Rang abwärts.
        std::array<int, 8> karten{};
        int n = 0;
        for (int k = 1; k <= 32; ++k) {
            if (!gehoert(k)) continue;
            if (!null && IstBube(k)) continue;
            if (t.Karten[k].Farbe != farbe) continue;
            karten[static_cast<std::size_t>(n++)] = k;
        }
        // Einfügen nach absteigendem Rang (höchstens acht Karten).
        for (int i = 1; i < n; ++i) {
            const int k = karten[static_cast<std::size_t>(i)];
            int j = i - 1;
            while (j >= 0 && t.Karten[karten[static_cast<std::size_t>(j)]].Rang < t.Karten[k].Rang) {
                karten[static_cast<std::size_t>(j + 1)] = karten[static_cast<std::size_t>(j)];
                --j;
            }
            karten[static_cast<std::size_t>(j + 1)] = k;
        }
        for (int i = 0; i < n; ++i) ablegen(karten[static_cast<std::size_t>(i)]);
    }
    for (int k = 1; k <= 32; ++k) {
        const Karte& c = t.Karten[k];
        if (c.Farbe < 1 || c.Farbe > 5) continue;
        if (c.Besitzer == sitz && c.Zustand == ZustandHand) {
            t.FarbInfo[c.Farbe].Anzahl[sitz] += 1;
            t.FarbInfo[c.Farbe].Maske[sitz] += c.Bitwert;
        } else if (c.Besitzer == ImSkat) {
            if (mitSkat) {
                t.FarbInfo[c.Farbe].Anzahl[sitz] += 1;
                t.FarbInfo[c.Farbe].Maske[sitz] += c.Bitwert;
            } else {
                t.FarbInfo[c.Farbe].Anzahl[4] += 1;
                t.FarbInfo[c.Farbe].Maske[4] += c.Bitwert;
            }
        }
    }
    if (mitSkat) {
        t.Skat[1] = t.Skat[2] = 0;
    } else {
        int i = 1;
        t.Skat[1] = t.Skat[2] = 0;
        for (int k = 1; k <= 32 && i <= 2; ++k)
            if (t.Karten[k].Besitzer == ImSkat) t.Skat[i++] = k;
    }
    return !ueberlauf;
}

void SkatOrdnen(Tisch& t) {
    const int a = t.Skat[1];
    const int b = t.Skat[2];
    if (a == 0 || b == 0) return;
    const Karte& ka = t.Karten[a];
    const Karte& kb = t.Karten[b];
    if (kb.Farbe < ka.Farbe || (kb.Farbe == ka.Farbe && kb.Rang < ka.Rang)) {
        t.Skat[1] = b;
        t.Skat[2] = a;
    }
}

void PositionenSetzen(Tisch& t) {
    const int stich = t.Spiel.Stich >= 1 && t.Spiel.Stich <= 10 ? t.Spiel.Stich : 1;
    int s = t.Stiche[stich].Ausspieler;
    if (s < 1 || s > 3) return;
    for (int p = 1; p <= 3; ++p) {
        t.Spieler[s].Position = p;
        s = NaechsterSitz(s);
    }
}

void KartenZuteilen(Tisch& t, const std::array<std::array<int, 10>, 3>& blaetter,
                    const std::array<int, 2>& skat) {
    for (int k = 1; k <= 32; ++k) {
        t.Karten[k].Besitzer = 0;
        t.Karten[k].Ursprung = 0;
    }
    auto geben = [&](int k, int an) {
        Karte& c = t.Karten[k];
        c.Besitzer = an;
        c.Ursprung = an;
        c.Zustand = ZustandHand;
        c.ReserviertA = 1;
        c.Gewaehlt = false;
        c.Tipp = false;
    };
    for (int s = 1; s <= 3; ++s)
        for (int k : blaetter[static_cast<std::size_t>(s - 1)]) geben(k, s);
    for (int k : skat) geben(k, ImSkat);
}

int KartenInHand(const Tisch& t, int sitz) {
    int n = 0;
    for (int k = 1; k <= 32; ++k)
        if (t.Karten[k].Besitzer == sitz && t.Karten[k].Zustand == ZustandHand) ++n;
    return n;
}

std::string Trimmen(const std::string& s) {
    const auto e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

}  // namespace brix
