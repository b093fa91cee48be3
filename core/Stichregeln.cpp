#include "core/Stichregeln.h"

namespace brix {

bool FarbeVorhanden(const Tisch& t, int sitz, int farbe) {
    for (int k = 1; k <= 32; ++k) {
        const Karte& c = t.Karten[k];
        if (c.Besitzer == sitz && c.Zustand == ZustandHand && c.Farbe == farbe) return true;
    }
    return false;
}

bool KarteErlaubt(const Tisch& t, int sitz, int karte) {
    if (karte < 1 || karte > 32 || sitz < 1 || sitz > 3) return false;
    const Karte& c = t.Karten[karte];
    if (c.Besitzer != sitz || c.Zustand != ZustandHand) return false;
    const int nr = t.Spiel.Stich;
    if (nr < 1 || nr > 10) return false;
    const Stich& st = t.Stiche[nr];
    if (st.Naechste <= 1) return true;  // wer ausspielt, ist frei
    return c.Farbe == st.Farbe || !FarbeVorhanden(t, sitz, st.Farbe);
}

namespace {

int Bester(const Tisch& t, const Stich& st, int anzahl, int& rang) {
    const int w = st.Gestochen ? Trumpf : st.Farbe;
    int sieger = 0;
    rang = -1;
    for (int i = 1; i <= anzahl; ++i) {
        const int k = st.Karten[i];
        if (k < 1 || k > 32) continue;
        const Karte& c = t.Karten[k];
        if (c.Farbe == w && c.Rang > rang) {
            rang = c.Rang;
            sieger = c.Besitzer;
        }
    }
    return sieger;
}

}  // namespace

int StichFuehrt(Tisch& t, int stich) {
    Stich& st = t.Stiche[stich];
    int rang = 0;
    const int s = Bester(t, st, 2, rang);
    st.HoechsterRang = rang;
    return s;
}

int StichGewinner(const Tisch& t, int stich) {
    int rang = 0;
    return Bester(t, t.Stiche[stich], 3, rang);
}

Stichstand KarteAusspielen(Tisch& t, int sitz, int karte) {
    const int nr = t.Spiel.Stich;
    Stich& st = t.Stiche[nr];
    Karte& c = t.Karten[karte];
    SpielerDaten& sp = t.Spieler[sitz];
    if (st.Naechste < 1) st.Naechste = 1;

    c.Zustand = ZustandImStich;
    FarbEintrag& fi = t.FarbInfo[c.Farbe];
    fi.Gespielt += 1;
    fi.Anzahl[sitz] -= 1;
    fi.Maske[sitz] -= c.Bitwert;

    if (st.Naechste == 1) {
        st.Ausspieler = sitz;
        st.Farbe = c.Farbe;
        t.FarbInfo[c.Farbe].Angespielt += 1;
        st.Fuehrt = sitz;
    } else if (c.Farbe != st.Farbe) {
        sp.Fehlfarbe[st.Farbe] = true;
        if (IstNullspiel(t)) {
            sp.NullAbwurf[c.Farbe] += 1;
        } else if (c.Trumpf) {
            st.Gestochen = true;
            t.FarbInfo[st.Farbe].Gestochen = true;
            sp.Gestochen[st.Farbe] = true;
        } else {
            sp.Abgeworfen[c.Farbe] += 1;
        }
    }
    st.Augen += c.Augen;
    st.Karten[st.Naechste] = karte;

    if (st.Naechste < 3) {
        if (st.Naechste == 2) st.Fuehrt = StichFuehrt(t, nr);
        st.Naechste += 1;
        t.AmSpiel = NaechsterSitz(sitz);
        return Stichstand::Offen;
    }
    const int g = StichGewinner(t, nr);
    st.Gewinner = g;
    st.Fuehrt = g;
    t.Spieler[g].Stiche += 1;
    t.Spieler[g].Augen += st.Augen;
    t.AmSpiel = g;
    return Stichstand::Komplett;
}

void StichAblegen(Tisch& t) {
    for (int k = 1; k <= 32; ++k)
        if (t.Karten[k].Zustand == ZustandImStich) t.Karten[k].Zustand = ZustandAbgelegt;
}

bool NaechsterStich(Tisch& t) {
    StichAblegen(t);
    const int nr = t.Spiel.Stich;
    if (nr >= 10) return false;
    const int gewinner = t.Stiche[nr].Gewinner;
    t.Spiel.Stich = nr + 1;
    Stich& neu = t.Stiche[nr + 1];
    neu = Stich{};
    neu.Ausspieler = gewinner;
    neu.Naechste = 1;
    neu.Gestochen = false;
    t.AmSpiel = gewinner;
    PositionenSetzen(t);
    return true;
}

void KartenspielVorbereiten(Tisch& t, int ausspieler) {
    for (int i = 1; i <= 10; ++i) t.Stiche[i] = Stich{};
    t.Spiel.Stich = 1;
    t.Stiche[1].Ausspieler = ausspieler;
    t.Stiche[1].Naechste = 1;
    t.AmSpiel = ausspieler;
    PositionenSetzen(t);
}

}  // namespace brix
