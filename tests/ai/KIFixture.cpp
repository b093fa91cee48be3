#include "tests/ai/KIFixture.h"

#include <array>
#include <random>

#include "ai/Computerspieler.h"
#include "core/Stichregeln.h"

namespace brix::test {

void ZufallGeben(Tisch& t, std::uint32_t samen, int vorhand) {
    std::array<int, 32> deck{};
    for (int i = 0; i < 32; ++i) deck[static_cast<std::size_t>(i)] = i + 1;
    std::mt19937 zufall(samen);
    for (int i = 31; i > 0; --i) {
        const int j = static_cast<int>(zufall() % static_cast<std::uint32_t>(i + 1));
        std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(j)]);
    }
    std::array<std::array<int, 10>, 3> blaetter{};
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 10; ++i)
            blaetter[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)] = deck[static_cast<std::size_t>(s * 10 + i)];
    KartenZuteilen(t, blaetter, {deck[30], deck[31]});
    KartenFuerSpielart(t, Grand);
    for (int s = 1; s <= 3; ++s) BlattAufbauen(t, s, Grand, false, false);
    int s = vorhand;
    for (int p = 1; p <= 3; ++p) {
        t.Spieler[s].Position = p;
        s = NaechsterSitz(s);
    }
    t.Phase = 1;
}

void SpielBeginnen(Tisch& t, int spielart, int alleinspieler, int ausspieler, bool hand, bool ouvert) {
    t.Spiel.Spielart = spielart;
    t.Spiel.Alleinspieler = alleinspieler;
    t.Spiel.Hand = hand;
    t.Spiel.Ouvert = ouvert;
    KartenFuerSpielart(t, spielart);
    for (int s = 1; s <= 3; ++s) BlattAufbauen(t, s, spielart, false, false);
    SkatOrdnen(t);
    t.Phase = 4;
    KartenspielVorbereiten(t, ausspieler);
}

int Durchspielen(Tisch& t, const std::function<void(Tisch&, int, int)>& pruefen) {
    int n = 0;
    for (int runde = 0; runde < 30; ++runde) {
        const int s = t.AmSpiel;
        const int p = KarteWaehlen(t, s);
        pruefen(t, s, p);
        const int k = p >= 1 && p <= 12 ? t.Spieler[s].Blatt[p] : 0;
        if (k == 0 || !KarteErlaubt(t, s, k)) return n;
        ++n;
        if (KarteAusspielen(t, s, k) == Stichstand::Komplett && !NaechsterStich(t)) break;
    }
    return n;
}

}  // namespace brix::test
