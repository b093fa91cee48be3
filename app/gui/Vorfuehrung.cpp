/*
 * Deals and plays a demonstration game on a Tisch and lets the window play it. KartenGeben
 * shuffles and deals, and SpielAnsagenUndSpielen announces a game for seat 1 and plays a given
 * number of cards by rule. VorfuehrungAnschliessen answers card clicks by playing the user's card
 * and then the computer seats' replies, with pauses. All three steer play through the shared
 * Phase, AmSpiel and Stiche fields of the Tisch.
 */
#include "app/gui/Vorfuehrung.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <array>
#include <numeric>
#include <random>

#include "ai/Computerspieler.h"
#include "core/Stichregeln.h"
#include "core/Tisch.h"
#include "ui/Hauptfenster.h"

namespace brix {

// Cards 1 to 32 are shuffled with mt19937 seeded by startwert, so the same startwert always gives
// the same deal; hand index s gets stapel[s*10] to stapel[s*10+9], and the last two cards form the
// skat.
void KartenGeben(Tisch& t, std::uint32_t startwert) {
    std::array<int, 32> stapel{};
    std::iota(stapel.begin(), stapel.end(), 1);
    std::mt19937 zufall(startwert);
    std::shuffle(stapel.begin(), stapel.end(), zufall);
    std::array<std::array<int, 10>, 3> blaetter{};
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 10; ++i)
            blaetter[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)] =
                stapel[static_cast<std::size_t>(s * 10 + i)];
    KartenZuteilen(t, blaetter, {stapel[30], stapel[31]});
    KartenFuerSpielart(t, Grand);
    for (int s = 1; s <= 3; ++s) BlattAufbauen(t, s, Grand, false, false);
    BlattAufbauen(t, 1, Grand, false, true);
    t.Phase = 1;
    t.AmSpiel = 1;
}

namespace {

// Takes the card KarteWaehlen picks if it lies in 1 to 32 and is allowed, otherwise the first
// allowed card in slots 1 to 10; 0 means no allowed card, and callers stop on it.
int ErlaubtePlatz(Tisch& t, int sitz) {
    const int wahl = KarteWaehlen(t, sitz);
    if (wahl >= 1 && wahl <= 32 && KarteErlaubt(t, sitz, wahl)) return wahl;
    for (int slot = 1; slot <= 10; ++slot) {
        const int k = t.Spieler[sitz].Blatt[slot];
        if (k > 0 && KarteErlaubt(t, sitz, k)) return k;
    }
    return 0;
}

// Searches slots 1 to 12 and returns 0 if the card is in none of them.
int PlatzVon(const Tisch& t, int sitz, int karte) {
    for (int slot = 1; slot <= 12; ++slot)
        if (t.Spieler[sitz].Blatt[slot] == karte) return slot;
    return 0;
}

}  // namespace

void SpielAnsagenUndSpielen(Tisch& t, int spielart, int anzahl) {
    t.Spiel.Spielart = spielart;
    t.Spiel.Alleinspieler = 1;
    t.Spiel.Reizwert = 18;
    KartenFuerSpielart(t, spielart);
    for (int s = 1; s <= 3; ++s) BlattAufbauen(t, s, spielart, false, false);
    KartenspielVorbereiten(t, 1);
    t.Phase = 4;
    // A completed trick is only cleared when another card follows, so with anzahl 3 from a fresh
    // trick the third card completes it and the full trick stays on the table.
    for (int i = 0; i < anzahl; ++i) {
        const int sitz = t.AmSpiel;
        const int karte = ErlaubtePlatz(t, sitz);
        if (karte == 0) break;
        if (KarteAusspielen(t, sitz, karte) == Stichstand::Komplett && i + 1 < anzahl) {
            StichAblegen(t);
            if (!NaechsterStich(t)) break;
        }
    }
}

void VorfuehrungAnschliessen(Hauptfenster& f) {
    QObject::connect(&f, &Hauptfenster::KarteGeklickt, &f, [&f](int slot) {
        Tisch& t = f.TischZustand();
        // Clicks count only in phase 4 with seat 1 to play; any other click just beeps.
        if (t.Phase != 4 || t.AmSpiel != 1) {
            QApplication::beep();
            return;
        }
        const int karte = t.Spieler[1].Blatt[slot];
        if (karte == 0 || !KarteErlaubt(t, 1, karte)) {
            QApplication::beep();
            f.StatusTextSetzen(1, QStringLiteral("Du musst bedienen!"));
            return;
        }
        f.StatusTextSetzen(1, QString());
        f.KartenAnspielbarMachen(false, true);
        auto spielen = [&f, &t](int sitz, int k) {
            const int nr = t.Spiel.Stich;
            // std::max keeps the trick position at 1 or above.
            const int pos = std::max(1, t.Stiche[nr].Naechste);
            const Stichstand st = KarteAusspielen(t, sitz, k);
            f.KarteZumStich(sitz, nr, pos, PlatzVon(t, sitz, k));
            return st;
        };
        Stichstand st = spielen(1, karte);
        for (;;) {
            // Each computer card waits 350 ms in a nested event loop; if the window is closing
            // meanwhile, the handler returns before touching the Tisch again.
            while (st == Stichstand::Offen && t.AmSpiel != 1) {
                QEventLoop pause;
                QTimer::singleShot(350, &pause, &QEventLoop::quit);
                pause.exec();
                if (f.Schliesst()) return;
                const int sitz = t.AmSpiel;
                st = spielen(sitz, ErlaubtePlatz(t, sitz));
            }
            if (st == Stichstand::Offen) break;  // der Anwender ist dran
            f.AugenAnzeigen();
            f.StichZeigen(t.Stiche[t.Spiel.Stich].Gewinner);
            QEventLoop pause;
            QTimer::singleShot(1000, &pause, &QEventLoop::quit);
            pause.exec();
            if (f.Schliesst()) return;
            f.StichEinsammeln(t.Stiche[t.Spiel.Stich].Gewinner);
            StichAblegen(t);
            if (!NaechsterStich(t)) {
                // Seat 1's points are set against the sum of seats 2 and 3.
                f.StatusTextSetzen(1, QStringLiteral("Spiel beendet: %1 zu %2 Augen")
                                          .arg(t.Spieler[1].Augen)
                                          .arg(t.Spieler[2].Augen + t.Spieler[3].Augen));
                f.AmSpielHervorheben();
                return;
            }
            f.StatusTextSetzen(2, QStringLiteral("%1. Stich").arg(t.Spiel.Stich));
            f.AmSpielHervorheben();
            // If seat 1 won the trick, wait for the next click; otherwise st is reset to Offen so
            // the inner loop lets the computer seat lead.
            if (t.AmSpiel == 1) break;
            st = Stichstand::Offen;
        }
        f.AmSpielHervorheben();
        f.KartenAnspielbarMachen(false, false);
    });
}

}  // namespace brix
