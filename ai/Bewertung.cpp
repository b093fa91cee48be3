// Handbewertung vor dem Reizen: sichere Spiele, Spielwerte, Reizgrenze und
// die Reizentscheidung eines Computersitzes.
#include <algorithm>
#include <cmath>

#include "ai/Computerspieler.h"
#include "ai/KIIntern.h"
#include "core/Spielwert.h"

namespace brix {

namespace {

bool HatKarte(const Tisch& t, int sitz, int k, bool mitSkat) { return Gehoert(t, sitz, k, mitSkat); }

int Jacks(int maske) {
    int n = 0;
    for (int b = 128; b <= 1024; b <<= 1)
        if (maske & b) ++n;
    return n;
}

void SechsFlaggen(Tisch& t, int spielart, int sitz) {
    const int i = AnsageIndex(spielart, sitz);
    t.Spiel.HandMoeglich[i] = t.Spiel.SchneiderErwartet[i] = t.Spiel.SchneiderAnsagen[i] = true;
    t.Spiel.SchwarzErwartet[i] = t.Spiel.SchwarzAnsagen[i] = t.Spiel.OuvertAnsagen[i] = true;
}

// Der Reizstil ist eine Einstellung des einzelnen Programms. Am Netztisch
// rechnet jedes Programm die Computersitze selbst; dort gilt deshalb für alle
// der vorgegebene mutige Stil, damit alle dieselbe Entscheidung treffen.
bool Mutig(const Tisch& t, int sitz) { return t.Rolle != 0 || t.Spieler[sitz].Mutig; }

bool HandMarkiert(const Tisch& t, int spielart, int sitz) {
    return t.Spiel.HandMoeglich[AnsageIndex(spielart, sitz)];
}

// Steht die Seitenfarbe nach der Regel des Grand-ouvert-Prüfers? (Grand-Sortierung)
bool SeitenfarbeStehtOuvert(const Tisch& t, int sitz, int g) {
    const int n = t.FarbInfo[g].Anzahl[sitz];
    if (n == 0) return true;
    const int lo = NiedrigsteKarte(t, sitz, g);
    const int loRang = t.Karten[KarteAuf(t, sitz, lo)].Rang;
    if (HoehereBeiAnderen(t, sitz, g, loRang) == 0) return true;
    const int m = t.FarbInfo[g].Maske[sitz];
    if (n == 4) return m > 112;
    if (n == 5) return m > 96;
    if (n >= 6) return m > 64;
    return false;
}

bool GrandOuvertPruefen(Tisch& t, int sitz) {
    Sortieren(t, sitz, Grand, false);
    const int jm = t.FarbInfo[Trumpf].Maske[sitz];
    if (jm < 1408) return false;
    const int j = Jacks(jm);
    const bool vorhand = t.Spieler[sitz].Position == 1;
    bool blank = false;
    for (int g = 1; g <= 4; ++g)
        if (t.FarbInfo[g].Anzahl[sitz] == 0) blank = true;
    if (!vorhand && blank && j <= 2) return false;
    for (int g = 1; g <= 4; ++g)
        if (!SeitenfarbeStehtOuvert(t, sitz, g)) return false;
    if (!vorhand && j < 4) {
        for (int g = 1; g <= 4; ++g) {
            const int n = t.FarbInfo[g].Anzahl[sitz];
            if (n >= 5) return false;
            if (n == 4 && j <= 2) return false;
        }
    }
    return true;
}

struct Grandzahlen {
    int J = 0, Jm = 0, A = 0, AZ = 0, AZK = 0, ZohneA = 0, Wert = 0, H = 0, V = 0, Blank = 0;
};

Grandzahlen GrandzahlenErmitteln(const Tisch& t, int sitz) {
    Grandzahlen z;
    z.Jm = t.FarbInfo[Trumpf].Maske[sitz];
    z.J = Jacks(z.Jm);
    for (int g = 1; g <= 4; ++g) {
        const int n = t.FarbInfo[g].Anzahl[sitz];
        const int m = t.FarbInfo[g].Maske[sitz];
        if (n == 0) {
            ++z.Blank;
            continue;
        }
        ++z.H;
        const bool a = m & 64, zz = m & 32, k = m & 16;
        if (a) ++z.A;
        if (a && zz) {
            ++z.AZ;
            z.Wert += 2;
        } else if (a) {
            z.Wert += 1;
        }
        if (a && zz && k) ++z.AZK;
        if (zz && !a) ++z.ZohneA;
        z.V += SeitenVerlierer(m, n);
    }
    return z;
}

// Die Mustertafel des Grand vor dem Reizen. Ein Grand lebt von den Buben und
// von stehenden Beifarben: gezählt werden die Buben, ihre Lage und die
// Beifarbverlierer (wie im Farbspiel nach der Verlierertafel), dazu die Asse.
// 0 = kein Grand, 1 = Grand, 2 = Grand Hand, 3 = Hand mit Schneider angesagt.
int GrandMuster(const Grandzahlen& z, bool vorhand) {
    const bool kreuz = z.Jm & 1024, pik = z.Jm & 512;
    if (z.J == 4) {
        if (z.V == 0 && z.A >= 3) return 3;
        if (z.V <= 1) return 2;
        if (z.V <= 3 || (z.V == 4 && vorhand && z.A >= 2)) return 1;
        return 0;
    }
    if (z.J == 3 && kreuz) {
        if (z.V == 0 && z.A >= 3) return 3;
        if (z.V <= 1 && z.A >= 3) return 2;
        if (z.V <= 2 && z.A >= 2) return 1;
        if (z.V == 3 && z.A >= 3 && vorhand) return 1;
        return 0;
    }
    if (z.J == 3) {
        if (z.V == 0 && z.A >= 3) return 2;
        if (z.V <= 1 && z.A >= 3) return 1;
        return 0;
    }
    if (z.J == 2 && kreuz && pik) {
        if (z.V == 0 && z.A == 4) return 2;
        if (z.V <= 1 && z.A >= 3) return 1;
        return 0;
    }
    if (z.J == 2 && kreuz) {
        if (z.V == 0 && z.A >= 3) return 1;
        return 0;
    }
    return 0;
}

// Nach dem Skat (zehn Karten, zwei gedrückt): die Buben zählen wie vorher,
// der Skat ist aber schon bekannt und gedrückt; eine Farbe mehr darf einen
// Verlierer tragen.
int GrandMusterNachSkat(const Grandzahlen& z, bool vorhand) {
    const bool kreuz = z.Jm & 1024, pik = z.Jm & 512;
    if (z.J == 4) return z.V <= 4 ? 1 : 0;
    if (z.J == 3 && kreuz) return (z.V <= 2 && z.A >= 1) || (z.V <= 3 && z.A >= 2) ? 1 : 0;
    if (z.J == 3) return z.V <= 2 && z.A >= 2 ? 1 : 0;
    if (z.J == 2 && kreuz && pik) return (z.V <= 1 && z.A >= 2) || (z.V <= 2 && z.A >= 3 && vorhand) ? 1 : 0;
    if (z.J == 2 && kreuz) return z.V <= 1 && z.A >= 3 ? 1 : 0;
    if (z.J == 2) return z.V == 0 && z.A >= 3 ? 1 : 0;
    if (z.J == 1 && kreuz) return z.V == 0 && z.A == 4 ? 1 : 0;
    return 0;
}

}  // namespace

int GrandPruefen(Tisch& t, int sitz) {
    Sortieren(t, sitz, Grand, false);
    const Grandzahlen z = GrandzahlenErmitteln(t, sitz);
    int r = GrandMuster(z, t.Spieler[sitz].Position == 1);
    if (r == 0) {
        // Rückfallzeilen.
        if (z.A == 4 && z.Wert > 4) r = 1;
        else if ((z.Jm & 1024) && z.J > 2 && z.A == 2 && z.Wert > 1 && z.ZohneA >= 1 && z.Blank >= 1) r = 1;
    }
    return r;
}

int GrandNachSkat(Tisch& t, int sitz) {
    const Grandzahlen z = GrandzahlenErmitteln(t, sitz);
    return GrandMusterNachSkat(z, t.Spieler[sitz].Position == 1);
}

void FarbVerlierer(Tisch& t, int sitz, int farbe, int& trumpfVerlierer, int& seitenVerlierer) {
    (void)farbe;
    const bool mitSkat = t.Spieler[sitz].Blatt[11] != 0;
    const int T = t.FarbInfo[Trumpf].Anzahl[sitz];
    if (T == 0) {
        trumpfVerlierer = seitenVerlierer = 10;
        return;
    }
    // Die 11 Trümpfe von oben: Kreuz-, Pik-, Herz-, Karo-Bube, As, Zehn, König, Dame, 9, 8, 7.
    static constexpr std::array<int, 11> kFolge = {KreuzBube, PikBube, HerzBube, KaroBube, As, Zehn,
                                                   Koenig, Dame, Neun, Acht, Sieben};
    int tv = 0;
    for (int i = 0; i < 11 - T && i < 11; ++i) {
        const int r = kFolge[static_cast<std::size_t>(i)];
        const int k = i < 4 ? r : KartenIndex(farbe, r);
        if (!HatKarte(t, sitz, k, mitSkat)) ++tv;
    }
    if (tv > 1 && T > 6) {
        const bool kb = HatKarte(t, sitz, KreuzBube, mitSkat), pb = HatKarte(t, sitz, PikBube, mitSkat);
        if (kb && pb) tv = 1;
        else if (kb) tv -= 1;
    }
    int sv = 0;
    for (int g = 1; g <= 4; ++g) sv += SeitenVerlierer(t.FarbInfo[g].Maske[sitz], t.FarbInfo[g].Anzahl[sitz]);
    trumpfVerlierer = tv;
    seitenVerlierer = sv;
}

namespace {

// Stufentafel eines Farbspiels auf dem Grand-sortierten Blatt.
int FarbspielStufe(Tisch& t, int sitz, int s, bool& handPflicht) {
    handPflicht = false;
    const int n = t.FarbInfo[s].Anzahl[sitz];
    for (int g = 1; g <= 4; ++g)
        if (t.FarbInfo[g].Anzahl[sitz] > n) return 0;
    for (int g = s + 1; g <= 4; ++g)
        if (t.FarbInfo[g].Anzahl[sitz] == n && t.FarbInfo[g].Maske[sitz] < t.FarbInfo[s].Maske[sitz]) return 0;
    const int jm = t.FarbInfo[Trumpf].Maske[sitz];
    const int J = Jacks(jm);
    const int T = J + n;
    int A = 0, Z = 0, B = 0, H = 0;
    for (int g = 1; g <= 4; ++g) {
        const int m = t.FarbInfo[g].Maske[sitz];
        const int c = t.FarbInfo[g].Anzahl[sitz];
        if (c > 0) ++H;
        if (m & 64) ++A;
        if (m & 32) ++Z;
        if (c == 1 && m == 32) ++B;
    }
    const int K = A + Z;
    const bool option = VerloreneHandNichtDoppelt(t);
    const bool vorhand = t.Spieler[sitz].Position == 1;
    int stufe = 0;
    bool hp = false;
    auto setze = [&](int st, bool pf) {
        stufe = st;
        hp = pf;
    };
    if (H == 2 && J + K > 3) setze(2, true);
    if (T == 6 && J + K > 4 && A >= 2) {
        if (H > 3 && A >= 3) {
            if (K > 4) setze(2, false);
            else if (K == 4 && B == 0) setze(2, option);
        }
        if (H <= 3 && B == 0) {
            if (jm > 1280) setze(2, false);
            else if (jm == 1024) setze(2, true);
            else if (K > 4 && J > 0) setze(2, false);
            else if (J > 1 && A >= 3 && (jm > 512 || option)) setze(2, false);
        }
    }
    if (T == 7 && J > 1 && B == 0 &&
        (H > 3 ? (A >= 2 || (A == 1 && !(t.FarbInfo[s].Maske[sitz] & 64))) : K > 2))
        setze(2, false);
    if (T == 7 && J > 0 && B == 0 && H < 4 && A >= 2 && !(A >= 3 && vorhand)) setze(2, true);
    if (T == 8 && A >= 3) setze(2, true);
    if (T == 8 && jm > 512 && A >= 2) setze(2, true);
    if (T == 9 && (A >= 2 || (A == 1 && jm >= 1281))) setze((A >= 2 && jm >= 1281) ? 4 : 3, true);
    handPflicht = hp;
    return stufe;
}

// Zweite Mustertafel: findet die Verliererzählung kein Farbspiel (oder nur
// Karo), so trägt eine lange Farbe mit Buben und Assen trotzdem.
bool LangeFarbeSicher(const Tisch& t, int sitz, int& farbe) {
    int L = 0;
    farbe = 0;
    for (int g = 1; g <= 4; ++g)
        if (t.FarbInfo[g].Anzahl[sitz] > L) {
            L = t.FarbInfo[g].Anzahl[sitz];
            farbe = g;
        }
    const int jm = t.FarbInfo[Trumpf].Maske[sitz];
    const int J = Jacks(jm);
    int A = 0, B = 0;
    for (int g = 1; g <= 4; ++g) {
        if (t.FarbInfo[g].Maske[sitz] & 64) ++A;
        if (t.FarbInfo[g].Anzahl[sitz] == 1 && t.FarbInfo[g].Maske[sitz] == 32) ++B;
    }
    if (L + J >= 8) return true;
    if (L + J == 7 && J >= 1 && A >= 1) return true;
    if (L + J == 6 && J >= 2 && A >= 2 && B == 0 && jm >= 1024) return true;
    if (L + J == 5 && J >= 3 && A >= 3 && (jm & 1024) && B == 0) return true;
    return false;
}

bool FarbOuvertPruefen(Tisch& t, int sitz, int s) {
    if (t.Spieler[sitz].Position != 1) return false;
    Sortieren(t, sitz, Grand, false);
    if (t.FarbInfo[Trumpf].Maske[sitz] != 1920) return false;
    for (int g = 1; g <= 4; ++g)
        if (g != s && !SeitenfarbeStehtOuvert(t, sitz, g)) return false;
    // Trumpf: mit allen vier Buben müssen As und Zehn der Trumpffarbe dabei
    // sein und mindestens sieben Trümpfe; dann fallen die Trümpfe der Gegner
    // unter den eigenen, bevor sie stechen können.
    const int m = t.FarbInfo[s].Maske[sitz];
    return (m & 96) == 96 && 4 + t.FarbInfo[s].Anzahl[sitz] >= 7;
}

}  // namespace

int NullPruefenZaehlen(Tisch& t, int sitz, int& gefahren, float& chance, bool& sichereFarbe) {
    NullRisikoZuruecksetzen(t);
    const bool mitSkat = t.Spieler[sitz].Blatt[11] != 0;
    Sortieren(t, sitz, Null, mitSkat);
    std::array<int, 5> maske{};
    for (int g = 1; g <= 4; ++g) maske[static_cast<std::size_t>(g)] = t.FarbInfo[g].Maske[sitz];
    sichereFarbe = false;
    if (t.Spieler[sitz].Position == 1) {
        for (int g = 1; g <= 4; ++g)
            if (maske[static_cast<std::size_t>(g)] != 0 && t.NullRisiko[maske[static_cast<std::size_t>(g)]].Marke == 1)
                sichereFarbe = true;
        if (!sichereFarbe) {
            for (int g = 1; g <= 4 && !sichereFarbe; ++g) {
                const int m = maske[static_cast<std::size_t>(g)];
                if (m == 2) {
                    t.NullRisiko[m].Marke = 2;
                    sichereFarbe = true;
                } else if (m == 5 || m == 6 || m == 13 || m == 147 || m == 139 || m == 135) {
                    t.NullRisiko[m].Marke = 3;
                    sichereFarbe = true;
                }
            }
        }
    }
    gefahren = 0;
    float c = 1.0f;
    for (int g = 1; g <= 4; ++g) {
        const NullRisikoEintrag& e = t.NullRisiko[maske[static_cast<std::size_t>(g)]];
        gefahren += e.Gefahr;
        c *= (100.0f - e.Risiko) / 100.0f;
    }
    c *= 100.0f;
    if (c < 0.01f) c = 0.01f;
    chance = c;
    int paar89 = 0;
    for (int g = 1; g <= 4; ++g)
        if (maske[static_cast<std::size_t>(g)] == 6) ++paar89;
    return paar89;
}

namespace {

void NullPruefen(Tisch& t, int sitz) {
    int n = 0;
    float c = 0.0f;
    bool sicher = false;
    const int paar89 = NullPruefenZaehlen(t, sitz, n, c, sicher);
    SpielerDaten& sp = t.Spieler[sitz];
    const bool vorhand = sp.Position == 1;
    int spiel = 0;
    float chance = 100.0f;
    if (n == 0) {
        spiel = (vorhand && !sicher) ? Null : NullOuvertHand;
    } else if (n == 1) {
        if (vorhand && !sicher) spiel = Null;
        else if (c >= 85.0f && (paar89 > 0 || c == 90.0f || c == 88.389f)) spiel = NullHand;
        else if (c >= 88.0f) spiel = NullOuvertHand;
        else if (c >= 85.0f) spiel = NullOuvert;
        else if (c >= 80.0f) spiel = NullHand;
        else spiel = NullOuvert;
    } else if (n == 2) {
        if (c >= 85.0f) {
            spiel = NullHand;
        } else {
            spiel = Null;
            chance = c;
        }
    } else if (n == 3 && c > 80.0f) {
        spiel = Null;
    }
    if (spiel == 0) return;
    sp.Gewinnchance[spiel] = chance;
    if (spiel == NullHand || spiel == NullOuvertHand) t.Spiel.HandMoeglich[AnsageIndex(spiel, sitz)] = true;
    if (sp.Reizansage.empty()) sp.Reizansage = t.Namen.Spielname[spiel] + " ausreizen!";
}

void FarbspielSicher(Tisch& t, int sitz) {
    SpielerDaten& sp = t.Spieler[sitz];
    std::array<int, 5> tv{}, sv{}, gesamt{};
    for (int s = 4; s >= 1; --s) {
        Sortieren(t, sitz, s, false);
        int a = 0, b = 0;
        FarbVerlierer(t, sitz, s, a, b);
        tv[static_cast<std::size_t>(s)] = a;
        sv[static_cast<std::size_t>(s)] = b;
        gesamt[static_cast<std::size_t>(s)] = a + b;
        if (a + b < 5) {
            sp.Verlierer[s] = a;
            sp.Verlierer[s + 4] = b;
        }
    }
    int wahl = 0;
    for (int s = 4; s >= 1 && wahl == 0; --s)
        if (gesamt[static_cast<std::size_t>(s)] < 3) {
            wahl = s;
            sp.Gewinnchance[s] = 100.0f;
        }
    for (int ziel = 3; ziel <= 4 && wahl == 0; ++ziel) {
        for (int s = 1; s <= 4; ++s) {
            if (gesamt[static_cast<std::size_t>(s)] != ziel) continue;
            sp.Gewinnchance[s] = 100.0f;
            if (wahl == 0 || sv[static_cast<std::size_t>(s)] < sv[static_cast<std::size_t>(wahl)]) wahl = s;
        }
    }
    Sortieren(t, sitz, Grand, false);
    if (wahl == 0 || wahl == Karo) {
        int f = 0;
        if (LangeFarbeSicher(t, sitz, f) && f != 0) sp.Gewinnchance[f] = 100.0f;
    }
    for (int s = 4; s >= 1; --s) {
        bool hp = false;
        const int st = FarbspielStufe(t, sitz, s, hp);
        if (st >= 1) sp.Gewinnchance[s] = 100.0f;
        const int i = AnsageIndex(s, sitz);
        if (st >= 2) t.Spiel.HandMoeglich[i] = true;
        if (st >= 3) t.Spiel.SchneiderErwartet[i] = t.Spiel.SchneiderAnsagen[i] = true;
        if (st == 4) t.Spiel.SchwarzErwartet[i] = t.Spiel.SchwarzAnsagen[i] = true;
        if (hp) t.Spiel.HandPflicht[(s - 1) * 3 + sitz] = true;
        if (st == 2 || st == 3) break;
    }
}

}  // namespace

void SichereSpieleSuchen(Tisch& t, int sitz) {
    SpielerDaten& sp = t.Spieler[sitz];
    if (GrandOuvertPruefen(t, sitz)) {
        sp.Gewinnchance[GrandOuvert] = 100.0f;
        SechsFlaggen(t, GrandOuvert, sitz);
        sp.Reizansage = t.Namen.Spielname[GrandOuvert] + " ausreizen!";
    }
    const int g = GrandPruefen(t, sitz);
    if (g >= 1) {
        sp.Gewinnchance[Grand] = 100.0f;
        const int i = AnsageIndex(Grand, sitz);
        if (g >= 2) t.Spiel.HandMoeglich[i] = true;
        if (g >= 3) t.Spiel.SchneiderErwartet[i] = t.Spiel.SchneiderAnsagen[i] = true;
        if (sp.Reizansage.empty()) sp.Reizansage = t.Namen.Spielname[Grand] + " ausreizen!";
    }
    FarbspielSicher(t, sitz);
    for (int s = 1; s <= 4; ++s) {
        if (FarbOuvertPruefen(t, sitz, s)) {
            sp.Gewinnchance[s] = 100.0f;
            SechsFlaggen(t, s, sitz);
            if (sp.Reizansage.empty()) sp.Reizansage = t.Namen.Spielname[s] + ", ouvert ausreizen!";
        }
    }
    NullPruefen(t, sitz);
}

namespace {

// Die erwarteten Augen nach dem Skat: die Augen der eigenen Karten und des
// Skats (vor dem Skat die Hälfte der Skataugen, die der Spieler im Mittel
// findet) und, je nach Verlierern, der Anteil der übrigen Augen, den der
// Alleinspieler mit seinen Stichen holt: ohne Verlierer alles, mit jedem
// Verlierer ein Viertel weniger.
int ErwarteteAugen(const Tisch& t, int sitz, int farbe, bool skatphase) {
    int eigene = 0;
    for (int k = 1; k <= 32; ++k)
        if (Gehoert(t, sitz, k, skatphase)) eigene += t.Karten[k].Augen;
    int skat = 0;
    if (skatphase) {
        skat = t.Spieler[sitz].Skataugen[farbe];
        eigene -= skat;
    }
    const int rest = std::max(0, 120 - eigene - skat);
    int v = t.Spieler[sitz].Verlierer[farbe] + t.Spieler[sitz].Verlierer[farbe + 4];
    if (t.Spieler[sitz].Verlierer[farbe] >= 13) v = 10;
    const int anteil = std::max(0, 4 - v);
    return eigene + skat + rest * anteil / 4;
}

}  // namespace

void SpielwerteBerechnen(Tisch& t, bool skatphase, int nurSitz) {
    for (int sitz = 1; sitz <= 3; ++sitz) {
        if (nurSitz != 0 && sitz != nurSitz) continue;
        SpielerDaten& sp = t.Spieler[sitz];
        for (int g = 1; g <= 10; ++g) {
            if (!(sp.Gewinnchance[g] > 0.0f) && !skatphase) {
                sp.Spielwert[g] = 0;
                continue;
            }
            Sortieren(t, sitz, g, skatphase);
            const int basis = Grundwert(g);
            const int m = Matadore(t, sitz, g, false, skatphase, false);
            const int am = m < 0 ? -m : m;
            int wert = (am + 1) * basis;
            const bool farbOderGrand = IstFarbspiel(g) || g == Grand;
            if (AnwenderSitz(t, sitz) && (farbOderGrand || g == GrandOuvert)) sp.WertMitSchneider[g] = basis * (am + 3);
            if (g == GrandOuvert) wert = (am + 7) * 24;
            if (farbOderGrand) {
                const int i = AnsageIndex(g, sitz);
                if (!skatphase && m < -1 && (!t.Spiel.HandMoeglich[i] || !VerloreneHandNichtDoppelt(t)))
                    wert = 3 * basis;
                for (const auto* f : {&t.Spiel.HandMoeglich, &t.Spiel.SchneiderErwartet, &t.Spiel.SchneiderAnsagen,
                                      &t.Spiel.SchwarzErwartet, &t.Spiel.SchwarzAnsagen, &t.Spiel.OuvertAnsagen})
                    if ((*f)[i]) wert += basis;
                if (IstFarbspiel(g) && !t.Spiel.SchneiderErwartet[i] && ErwarteteAugen(t, sitz, g, skatphase) > 89)
                    wert += basis;
            }
            sp.Spielwert[g] = wert;
            if (skatphase) {
                // Überreizt gebucht wird das kleinste Vielfache des Grundwerts,
                // das das Gebot erreicht; im Farbspiel eines mehr, wenn der
                // Alleinspieler nach dem Skat keine 31 Augen erwarten kann.
                int v = basis;
                if (!IstNullart(g)) {
                    v = (t.Spiel.Reizwert + basis - 1) / basis * basis;
                    if (v < basis) v = basis;
                    if (IstFarbspiel(g) && ErwarteteAugen(t, sitz, g, true) < 31) v += basis;
                }
                sp.Ueberreizverlust[g] = v;
            }
        }
        sp.Spielwert[Reizen18] = sp.Gewinnchance[Reizen18] >= 100.0f ? 18 : 0;
        int grenze = 0;
        for (int g = 1; g <= 11; ++g) grenze = std::max(grenze, sp.Spielwert[g]);
        if (skatphase) continue;
        sp.Reizgrenze = grenze;

        // Das geplante Spiel.
        int h = 0, gefunden = 0;
        for (int g = 1; g <= 10; ++g)
            if (grenze > 0 && sp.Spielwert[g] == grenze) ++h;
        if (h == 1) {
            for (int g = 1; g <= 10; ++g)
                if (sp.Spielwert[g] == grenze) gefunden = g;
        } else if (h >= 2) {
            for (int g = 10; g >= 1 && gefunden == 0; --g)
                if (sp.Spielwert[g] == grenze && !HandMarkiert(t, g, sitz)) gefunden = g;
            if (gefunden == 0)
                for (int g = 10; g >= 1 && gefunden == 0; --g)
                    if (sp.Spielwert[g] == grenze) gefunden = g;
        }
        if (gefunden == 0 && sp.Spielwert[Reizen18] == 18) {
            t.Spiel.Wunschspiel[sitz] = Reizen18;
            Sortieren(t, sitz, SpielKaro, false);
            const int lk = LaengsteKartenfarbe(t, sitz);
            const int asse = AsseImBlatt(t, sitz);
            const int buben = BubenImBlatt(t, sitz);
            const bool kb = HatKarte(t, sitz, KreuzBube, false), pb = HatKarte(t, sitz, PikBube, false);
            const int v = BeifarbVerlierer(t, sitz);
            int vierFarben = 0;
            for (int f = 1; f <= 4; ++f) {
                bool hat = false;
                for (int k = 1; k <= 32; ++k)
                    if (InHand(t, sitz, k) && DruckFarbe(k) == f) hat = true;
                if (hat) ++vierFarben;
            }
            Sortieren(t, sitz, Grand, false);
            const int az = FarbenMit(t, sitz, 96, true);
            if (vierFarben == 4 &&
                ((lk < 3 && asse < 2 && buben < 3 && (!(kb && pb) || v > 5)) ||
                 (lk == 2 && asse < 3 && az < 2 && !(kb && pb) && buben < 3) ||
                 (!kb && !pb && asse < 3 && lk + buben < 5)))
                sp.Nur18 = true;
        } else {
            t.Spiel.Wunschspiel[sitz] = gefunden;
        }
    }
}

void FarbspielBegrenzen(Tisch& t) {
    for (int sitz = 1; sitz <= 3; ++sitz) {
        SpielerDaten& sp = t.Spieler[sitz];
        const int f = t.Spiel.Wunschspiel[sitz];
        if (!IstFarbspiel(f) || sp.Reizgrenze <= 24) continue;
        Sortieren(t, sitz, f, false);
        const int J = BubenImBlatt(t, sitz);
        const int T = t.FarbInfo[Trumpf].Anzahl[sitz];
        const int AZ = FarbenMit(t, sitz, 96, false);
        const int A = AsseImBlatt(t, sitz);
        const int V = BeifarbVerlierer(t, sitz);
        const int a = (Mutig(t, sitz) && sp.Position == 1) ? 6 : 7;
        const bool kb = InHand(t, sitz, KreuzBube), pb = InHand(t, sitz, PikBube);
        const bool hand = HandMarkiert(t, f, sitz);
        const int zwei = 2 * Grundwert(f);
        bool kappen = false;
        if (J > 0 || T > 6 || AZ > 1 || A > 3)
            kappen = J == 1 && T < a && !kb && !pb && V > 2 && A < 4 && AZ + A < 4 && !hand;
        else
            kappen = V > 2 && !hand;
        if (kappen && sp.Reizgrenze > zwei) {
            sp.Reizgrenze = zwei;
            sp.Spielwert[f] = std::min(sp.Spielwert[f], zwei);
        }
    }
}

void FarbkategorienBewerten(Tisch& t) {
    for (int sitz = 1; sitz <= 3; ++sitz) {
        SpielerDaten& sp = t.Spieler[sitz];
        std::array<int, 5> kat{11, 11, 11, 11, 11};
        std::array<int, 5> Tz{}, Vz{}, Mz{}, AZKz{}, SAz{};
        std::array<bool, 5> trumpfAs{};
        std::array<bool, 5> beideSchwarz{};
        int erzwungen = 0;
        const int R = sp.Reizgrenze;
        const bool kb = InHand(t, sitz, KreuzBube), pb = InHand(t, sitz, PikBube), hb = InHand(t, sitz, HerzBube);
        const bool kab = InHand(t, sitz, KaroBube);
        const bool schwarz = kb || pb, beide = kb && pb;
        const int wunsch = t.Spiel.Wunschspiel[sitz];
        const bool ohnePlan = wunsch == 0 || wunsch == Reizen18;
        for (int s = 1; s <= 4; ++s) {
            Sortieren(t, sitz, s, false);
            const auto us = static_cast<std::size_t>(s);
            const int T = t.FarbInfo[Trumpf].Anzahl[sitz];
            int O = 0;
            for (int j = 1; j <= 3; ++j) {
                if (j == sitz) continue;
                int n = 0;
                for (int k = 1; k <= 32; ++k)
                    if (t.Karten[k].Besitzer == j && t.Karten[k].Farbe == Trumpf) ++n;
                O = std::max(O, n);
            }
            const int TV = VerliererZaehlen(t, sitz, Trumpf);
            const int V0 = BeifarbVerlierer(t, sitz);
            const int V = BlankeNebenkarten(t, sitz) > 1 ? V0 - 1 : V0;
            const int tm = t.FarbInfo[Trumpf].Maske[sitz];
            const int J = BubenImBlatt(t, sitz);
            const int A = AsseImBlatt(t, sitz);
            const int AZ = FarbenMit(t, sitz, 96, true);
            const int AZ5 = FarbenMit(t, sitz, 96, false);
            const int AZK = FarbenMit(t, sitz, 112, true);
            const int SA = FarbenMit(t, sitz, 64, true);
            const int Z5 = FarbenMit(t, sitz, 32, false);
            const int SZ = FarbenMit(t, sitz, 32, true);
            const int ST = AnwenderSitz(t, sitz) ? 0 : SkatkartenInFarbe(t, Trumpf);
            const bool hand = HandMarkiert(t, s, sitz);
            Tz[us] = T;
            Vz[us] = V;
            AZKz[us] = AZK;
            SAz[us] = SA;
            trumpfAs[us] = tm & 64;
            beideSchwarz[us] = beide;
            Mz[us] = Matadore(t, sitz, s, false, false, false);
            int& k = kat[us];
            int& karo = kat[1];
            int r = 0;  // Nummer der Regel, die entschieden hat
            auto regel = [&](int nr, bool bed) {
                if (r == 0 && bed) r = nr;
                return r == nr;
            };
            if (regel(1, T > 6)) k = 1;
            else if (regel(2, T > 5 && schwarz && T + V < 10)) k = 2;
            else if (regel(3, sp.Spielwert[s] == 0 && T == 6 && beide && V < 5)) k = 6;
            else if (regel(4, T == 6 && J == 3 && R < 24 && !hand)) { k = beide ? 6 : 5; erzwungen = s; }
            else if (regel(5, T == 5 && J == 3 && R < 24 && !hand)) { k = beide ? 6 : 5; erzwungen = s; }
            else if (regel(6, T > 5 && hb && T + V < 10)) k = 3;
            else if (regel(7, T > 5 && J > 0 && T + V < 10)) k = 4;
            else if (regel(8, T > 5 && beide)) k = 4;
            else if (regel(9, T > 5 && J > 0 && schwarz && SZ > 1)) k = 4;
            else if (regel(10, sp.Position == 1 && T > 5 && beide)) k = 5;
            else if (regel(11, T > 4 && schwarz && T + V < 6)) k = 6;
            else if (regel(12, T > 4 && schwarz && T + V < 8)) k = 6;
            else if (regel(13, J == 2 && beide && T == 5 && SA > 0 && SZ == 2)) k = 6;
            else if (regel(14, T > 4 && schwarz && A > 2)) k = 1;
            else if (regel(15, T > 4 && J > 1 && schwarz && V < 5 && SA > 0)) {
                if (V0 <= 3) k = 1;
                else if (R == 0 && J == 2 && kb && T > 4) karo = 1;
            } else if (regel(16, T > 4 && schwarz && ST > 0 && SA > 0)) k = 1;
            else if (regel(17, T > 4 && beide && T + V < 9)) k = 7;
            else if (regel(18, T > 4 && J > 0 && T + V < 8)) {
                const int pos = sp.Position;
                sp.Position = 1;
                const int tv1 = VerliererZaehlen(t, sitz, Trumpf);
                sp.Position = pos;
                if (tv1 < T) k = 8;
            } else if (regel(19, T > 4 && J > 2 && beide && (SZ > 0 || SA > 0))) k = 5;
            else if (regel(20, R == 0 && T > 3 && SA > 1 && J > 0 && AZ > 0)) karo = 1;
            else if (regel(21, T > 3 && J > 0 && A > 1 && Z5 >= 2 && AZ > 0)) karo = 9;
            else if (regel(22, T > 3 && kb && A > 2)) karo = (J > 0) ? 1 : 10;
            else if (regel(23, T > 3 && schwarz && AZ > 0 && Z5 >= 3)) karo = 9;
            else if (regel(24, T > 4 && TV < 5 && schwarz && V < 4 && A > 1)) k = 7;
            else if (regel(25, T == 6 && J == 2 && ohnePlan && R < 20)) k = 6;
            else if (regel(26, T == 4 && A > 2 && Z5 >= 2 && AZ > 0)) karo = 10;
            else if (regel(27, R == 0 && T > 3 && tm >= 1048 && SA > 1)) karo = 10;
            else if (regel(28, R == 0 && AZK > 0 && A > 2)) karo = 10;
            else if (regel(29, R == 0 && SA > 0 && J == 2 && kb && T > 4)) karo = 10;
            else if (regel(30, R == 0 && SA > 2 && J == 2)) karo = 1;
            (void)AZ5;

            // Kontra möglich?
            if ((T > 4 || (T > 3 && T - TV > 1)) && (10 - T - V0 > 1 || T > 4)) sp.KontraMoeglich[s] = true;
            // Gegen viele Trümpfe eines Gegners lieber nicht.
            const bool fallenLassen = (t.Spielmodus == 1 && !AnwenderSitz(t, sitz)) || (t.Automatik && t.Rolle == 0);
            if (fallenLassen && k < 11 && O > 3 && J < 3 && !beide && !(J > 1 && TV < 4 && V < 4 && O < 5)) {
                k = 11;
                if (kat[1] == 11) kat[1] = 1;
            }
        }
        (void)kab;

        // Wahl der Farbe.
        const bool waehlen = erzwungen != 0 || ohnePlan;
        if (!waehlen) continue;
        bool mitFuenf = false;
        for (int s = 1; s <= 4; ++s)
            if (Tz[static_cast<std::size_t>(s)] > 4) mitFuenf = true;
        int e = 11;
        for (int s = 1; s <= 4; ++s)
            if (!mitFuenf || Tz[static_cast<std::size_t>(s)] > 4) e = std::min(e, kat[static_cast<std::size_t>(s)]);
        int f = 0;
        if (e < 11) {
            for (int s = 1; s <= 4; ++s) {
                const auto us = static_cast<std::size_t>(s);
                if (kat[us] != e || (mitFuenf && Tz[us] <= 4)) continue;
                if (f == 0) {
                    f = s;
                    continue;
                }
                const auto uf = static_cast<std::size_t>(f);
                if (Vz[us] > Vz[uf]) continue;
                if (trumpfAs[uf] && !trumpfAs[us]) f = s;
                else if (Tz[us] > Tz[uf]) f = s;
            }
        }
        if (f != 0 && Tz[static_cast<std::size_t>(f)] < 6 && kat[static_cast<std::size_t>(f)] == 6) {
            for (int s = 4; s >= 1; --s)
                if (Tz[static_cast<std::size_t>(s)] > 5 && kat[static_cast<std::size_t>(s)] == 6) {
                    f = s;
                    break;
                }
        }
        if (f != 0) {
            const int tf = Tz[static_cast<std::size_t>(f)];
            if ((!Mutig(t, sitz) || t.Partie.BockSpiele > 0) && tf < 6) f = 0;
            else if (!Mutig(t, sitz) && tf < 7) f = 0;
        }
        if (erzwungen > f) f = erzwungen;
        if (f == 0) continue;
        const auto uf = static_cast<std::size_t>(f);
        const int basis = Grundwert(f);
        int a = 2 * basis;
        bool raise6 = false, raiseM = false;
        if (f == Karo && kat[1] > 8) {
            sp.Nur18 = true;
            a = 18;
        } else {
            sp.Nur18 = false;
            if (kat[uf] == 6 && beideSchwarz[uf] && AZKz[uf] > 0) {
                a = 3 * basis;
                raise6 = true;
            } else if (kat[uf] == 3 && Tz[uf] > 5 && SAz[uf] > 0 && Mz[uf] != 0) {
                const int am = Mz[uf] < 0 ? -Mz[uf] : Mz[uf];
                a = (am + 1) * basis;
                raiseM = true;
            }
        }
        if (sp.Reizgrenze >= a) continue;
        if (sp.Nur18) {
            t.Spiel.Wunschspiel[sitz] = Reizen18;
            sp.Reizgrenze = 18;
            sp.Haltesicherheit[Reizen18] = 100.0f;
            sp.Gewinnchance[Reizen18] = 100.0f;
            sp.Spielwert[Reizen18] = 18;
        } else {
            t.Spiel.Wunschspiel[sitz] = f;
            sp.Reizgrenze = 2 * basis;
            sp.Haltesicherheit[f] = 40.0f;
            sp.Spielwert[f] = 2 * basis;
            if (raise6) {
                sp.Reizgrenze = sp.Spielwert[f] = 3 * basis;
                sp.Haltesicherheit[f] = 100.0f;
            }
            if (Tz[uf] > 6) sp.Haltesicherheit[f] = 100.0f;
            if (!kb && !pb && hb && kab && BubenImBlatt(t, sitz) == 2) sp.Reizgrenze = 3 * basis;
            if (raiseM) {
                sp.Reizgrenze = sp.Spielwert[f] = a;
                sp.Haltesicherheit[f] = 100.0f;
            }
            sp.Gewinnchance[Reizen18] = 0.0f;
            sp.Spielwert[Reizen18] = 0;
            if (sp.Gewinnchance[f] < 40.0f) sp.Gewinnchance[f] = 40.0f;
        }
        if (sitz == 1) sp.Reizansage = t.Namen.Spielname[f] + " reizen!";
    }
}

namespace {

void BewertungZuruecksetzen(Tisch& t) {
    for (int s = 1; s <= 3; ++s) {
        SpielerDaten& sp = t.Spieler[s];
        sp.Gewinnchance.fuellen(0.0f);
        sp.Haltesicherheit.fuellen(0.0f);
        sp.Spielwert.fuellen(0);
        sp.Reizgrenze = 0;
        sp.Nur18 = false;
        sp.Verlierer.fuellen(13);
        sp.KontraMoeglich.fuellen(false);
        sp.Reizansage.clear();
        sp.Ablagekarten.fuellen(0);
        sp.Zielaugen.fuellen(0);
        sp.Skataugen.fuellen(0);
        sp.Trumpfmaske.fuellen(0);
        sp.Trumpfzahl.fuellen(0);
        sp.WertMitSchneider.fuellen(0);
        sp.Ueberreizverlust.fuellen(0);
        sp.SkatOhne.fuellen(false);
        sp.SkatMit.fuellen(false);
        sp.SkatGefunden = 0;
    }
    for (auto* f : {&t.Spiel.HandMoeglich, &t.Spiel.SchneiderErwartet, &t.Spiel.SchneiderAnsagen,
                    &t.Spiel.SchwarzErwartet, &t.Spiel.SchwarzAnsagen, &t.Spiel.OuvertAnsagen})
        f->fuellen(false);
    t.Spiel.HandPflicht.fuellen(false);
    t.Spiel.Wunschspiel.fuellen(0);
    t.Spiel.Ansagespiel.fuellen(0);
    t.Spiel.Grandwert.fuellen(0);
    t.Spiel.KeineGewinnaussicht = false;
    t.Spiel.SkatSucheErledigt.fuellen(false);
    t.NullSicher = false;
}

}  // namespace

void BlaetterBewerten(Tisch& t) {
    BewertungZuruecksetzen(t);
    {
        SortierungSichern sicher(t);
        for (int s = 1; s <= 3; ++s) SichereSpieleSuchen(t, s);
        SpielwerteBerechnen(t, false, 0);
        FarbspielBegrenzen(t);
        FarbkategorienBewerten(t);
    }
    for (int s = 1; s <= 3; ++s)
        if (t.Spiel.Wunschspiel[s] == Grand && t.Spieler[s].Gewinnchance[Grand] >= 100.0f)
            t.Spiel.Grandwert[s] = t.Spieler[s].Spielwert[Grand];
    NullRisikoZuruecksetzen(t);
    Spuren(t, 0, "BlaetterBewerten");
}

bool ReizwertHalten(Tisch& t, int sitz, int wert) {
    SpielerDaten& sp = t.Spieler[sitz];
    bool halten;
    if (sp.AufgezeichneteReizgrenze > 0) {
        halten = sp.AufgezeichneteReizgrenze >= wert;
    } else {
        bool beidePassten = true;
        for (int s = 1; s <= 3; ++s)
            if (s != sitz && t.Spieler[s].GepasstBei == 0) beidePassten = false;
        halten = sp.Reizgrenze >= wert && !(sp.Nur18 && !beidePassten);
    }
    Spuren(t, sitz, halten ? "ReizwertHalten: halten" : "ReizwertHalten: passen");
    return halten;
}

}  // namespace brix
