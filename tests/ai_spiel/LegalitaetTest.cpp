// Ein Durchlauf über viele zufällige Stellungen: jede Liste liefert nur
// erlaubte Karten (oder 0), lässt den Tisch unverändert und antwortet auf
// denselben Tisch immer gleich. Ganze Spiele mit den Listen für alle drei Sitze.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "ai/KIIntern.h"
#include "ai/SpielListen.h"
#include "core/Stichregeln.h"
#include "tests/ai_spiel/SpielFixture.h"

namespace brix {
namespace {

bool Legal(const Tisch& t, int sitz, int platz) {
    if (platz == 0) return true;
    if (platz < 1 || platz > 10) return false;
    const int k = t.Spieler[sitz].Blatt[platz];
    return k != 0 && KarteErlaubt(t, sitz, k);
}

// Ein Fingerabdruck der Teile des Tisches, die eine Kartenwahl nicht ändern darf.
std::vector<int> Abdruck(const Tisch& t) {
    std::vector<int> v;
    for (int k = 1; k <= 32; ++k) {
        v.push_back(t.Karten[k].Besitzer);
        v.push_back(t.Karten[k].Zustand);
        v.push_back(t.Karten[k].Rang);
        v.push_back(t.Karten[k].Farbe);
    }
    for (int f = 1; f <= 5; ++f)
        for (int s = 1; s <= 4; ++s) {
            v.push_back(t.FarbInfo[f].Anzahl[s]);
            v.push_back(t.FarbInfo[f].Maske[s]);
        }
    for (int s = 1; s <= 3; ++s)
        for (int p = 1; p <= 12; ++p) v.push_back(t.Spieler[s].Blatt[p]);
    return v;
}

void ZufallsSpiel(Tisch& t, std::mt19937& rng) {
    std::array<int, 32> karten{};
    for (int i = 0; i < 32; ++i) karten[static_cast<std::size_t>(i)] = i + 1;
    std::shuffle(karten.begin(), karten.end(), rng);
    std::array<std::array<int, 10>, 3> blaetter{};
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 10; ++i)
            blaetter[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)] =
                karten[static_cast<std::size_t>(s * 10 + i)];
    KartenZuteilen(t, blaetter, {karten[30], karten[31]});
    const std::array<int, 5> arten = {SpielKaro, SpielHerz, SpielPik, SpielKreuz, Grand};
    const int art = arten[rng() % 5];
    const int allein = static_cast<int>(rng() % 3) + 1;
    t.Spiel.Hand = rng() % 4 == 0;
    t.Spiel.Spielart = art;
    t.Spiel.Alleinspieler = allein;
    t.Spiel.SchneiderAngesagt = t.Spiel.Hand && rng() % 3 == 0;
    if (!t.Spiel.Hand)
        for (int k : {karten[30], karten[31]}) t.Karten[k].Zustand = ZustandSkat;
    KartenFuerSpielart(t, art);
    for (int s = 1; s <= 3; ++s) BlattAufbauen(t, s, art, false, false);
    t.Phase = 4;
    KartenspielVorbereiten(t, static_cast<int>(rng() % 3) + 1);
}

// Ruft jede Liste, die in dieser Stellung gefragt werden kann, direkt auf.
void ListenPruefen(Tisch& t, int sitz, int& geprueft) {
    const auto vorher = Abdruck(t);
    const int nr = t.Spiel.Stich;
    const Stich& st = t.Stiche[nr];
    const int pos = st.Naechste;
    const int farbe = pos > 1 ? t.Karten[st.Karten[1]].Farbe : 0;
    const bool frei = pos > 1 && !FarbeVorhanden(t, sitz, farbe);
    auto pruefe = [&](const char* name, int platz) {
        ++geprueft;
        EXPECT_TRUE(Legal(t, sitz, platz)) << name << " Sitz " << sitz << " Stich " << nr << " Platz " << platz;
        EXPECT_EQ(Abdruck(t), vorher) << name << " hat den Tisch verändert";
    };
    SpielMerker m;
    if (IstAlleinspieler(t, sitz)) {
        if (pos == 1) {
            pruefe("TrumpfZiehen", TrumpfZiehen(t, sitz, m));
            SpielMerker z;
            z.ZugErzwungen = true;
            pruefe("TrumpfZiehen erzwungen", TrumpfZiehen(t, sitz, z));
            pruefe("AlleinspielerAusspielen", AlleinspielerAusspielen(t, sitz, m));
        } else {
            if (farbe == Trumpf) pruefe("TrumpfBedienen", TrumpfBedienen(t, sitz, pos));
            if (frei && farbe != Trumpf) {
                SpielMerker a, b;
                pruefe("AlleinspielerAbwerfen", AlleinspielerAbwerfen(t, sitz, pos, false, a));
                pruefe("AlleinspielerAbwerfen erzwungen", AlleinspielerAbwerfen(t, sitz, pos, true, a));
                pruefe("AlleinspielerStechen", AlleinspielerStechen(t, sitz, pos, b));
            }
            const int c = pos == 2 ? AlleinspielerZweiter(t, sitz, m) : AlleinspielerDritter(t, sitz, m);
            // Die Marke des Stichs darf die dritte Hand setzen.
            t.Stiche[nr].Marke[sitz] = 0;
            pruefe("Alleinspieler folgt", c);
        }
    } else {
        if (pos == 1) {
            pruefe("GegenspielerAusspielen", GegenspielerAusspielen(t, sitz));
            pruefe("HochkarteAnspielen", HochkarteAnspielen(t, sitz, true));
            pruefe("HochkarteAnspielen wenig", HochkarteAnspielen(t, sitz, false));
            pruefe("StechenLassen", StechenLassen(t, sitz));
            pruefe("Rueckspiel", Rueckspiel(t, sitz));
            pruefe("LangeFarbeAnspielen", LangeFarbeAnspielen(t, sitz));
            pruefe("NiedrigAnspielen", NiedrigAnspielen(t, sitz, Dame));
            pruefe("FehlfarbeAnspielen", FehlfarbeAnspielen(t, sitz, Alleinspieler(t), false));
            pruefe("SchmierKarte", SchmierKarte(t, sitz));
            pruefe("AssZehnAnspielen", AssZehnAnspielen(t, sitz));
            pruefe("KurzeHochkarte", KurzeHochkarte(t, sitz));
            pruefe("FreieFarbeAnspielen", FreieFarbeAnspielen(t, sitz));
            pruefe("KoenigAnspielen", KoenigAnspielen(t, sitz));
            pruefe("ZehnSchonen", ZehnSchonen(t, sitz));
            pruefe("ZehnInFehlfarbe", ZehnInFehlfarbe(t, sitz));
            pruefe("ZehnerDoubletten", ZehnerDoubletten(t, sitz));
            pruefe("FehlfarbeAnspielen Partner", FehlfarbeAnspielen(t, sitz, PartnerVon(t, sitz), true));
            const int g = AlleinspielerFehlfarbe(t, sitz);
            EXPECT_TRUE(g == 0 || (t.Spieler[Alleinspieler(t)].Fehlfarbe[g] && FarbeVorhanden(t, sitz, g)));
        } else {
            pruefe("FarbeBedienenGegner", FarbeBedienenGegner(t, sitz, pos));
            pruefe("Stechen", Stechen(t, sitz, pos));
            pruefe("Schmieren", Schmieren(t, sitz, pos));
            if (pos == 3) pruefe("TrumpfRetten", TrumpfRetten(t, sitz));
            pruefe("Gegenspieler folgt", pos == 2 ? GegenspielerZweiter(t, sitz) : GegenspielerDritter(t, sitz));
        }
    }
}

TEST(Legalitaet, ZufallsstellungenGebenNurErlaubteKarten) {
    std::mt19937 rng(20261213);
    int geprueft = 0;
    int stellungen = 0;
    for (int spiel = 0; spiel < 250; ++spiel) {
        Tisch t;
        ZufallsSpiel(t, rng);
        for (int zug = 0; zug < 30; ++zug) {
            const int sitz = t.AmSpiel;
            if (t.Spiel.Stich < 10) ListenPruefen(t, sitz, geprueft);
            ++stellungen;
            const int a = SpielKarteWaehlen(t, sitz);
            const int b = SpielKarteWaehlen(t, sitz);
            ASSERT_EQ(a, b) << "nicht deterministisch";
            ASSERT_TRUE(a >= 1 && a <= 10) << "keine Karte, Spiel " << spiel << " Zug " << zug;
            const int k = t.Spieler[sitz].Blatt[a];
            ASSERT_TRUE(KarteErlaubt(t, sitz, k)) << "Spiel " << spiel << " Zug " << zug;
            if (KarteAusspielen(t, sitz, k) == Stichstand::Komplett) NaechsterStich(t);
        }
        int augen = 0;
        for (int s = 1; s <= 3; ++s) augen += t.Spieler[s].Augen;
        int skat = 0;
        for (int k = 1; k <= 32; ++k)
            if (t.Karten[k].Besitzer == ImSkat) skat += t.Karten[k].Augen;
        EXPECT_EQ(augen + skat, 120);
    }
    EXPECT_EQ(stellungen, 250 * 30);
    EXPECT_GT(geprueft, 20000);
}

}  // namespace
}  // namespace brix
