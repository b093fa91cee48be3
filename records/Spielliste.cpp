/*
 * Keeps the running record of a three-seat series: SpielBuchen books one finished game into the
 * series counters, the Bock bookkeeping, the sole player's points and one row of the game list.
 * PartieZuEnde decides when the series stops, and SerienSieger ranks the seats by a performance
 * score. SpielBuchen calls BockBuchen, which calls BockAusloesen, so Bock counting happens exactly
 * once per booked game, using a value v that the caller has already computed. Seat loops run over
 * 1..3, so Spieler and Stand are indexed from 1. While t.Rekonstruktion is set, booking and Bock
 * counting change nothing.
 */
#include "records/Spielliste.h"

namespace brix {

namespace {

// Seats are 1 to 3; any other value, such as 0 or -1, is treated by the callers as having no sole
// player.
bool GueltigerSitz(int s) { return s >= 1 && s <= 3; }

// Schneidet einen UTF-8-Text nach höchstens n Zeichen ab, ohne ein Zeichen zu zerteilen.
std::string ZeichenKuerzen(std::string_view text, int n) {
    std::size_t i = 0;
    int zeichen = 0;
    while (i < text.size()) {
        if (zeichen == n) break;
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte decides the length: below 0x80 one byte, 110xxxxx two, 1110xxxx three,
        // 11110xxx four, and any other byte counts as a one-byte character. Example: "ä" (0xC3
        // 0xA4) gives l = 2.
        std::size_t l = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text is clamped, so i never passes text.size().
        if (i + l > text.size()) l = text.size() - i;
        i += l;
        ++zeichen;
    }
    return std::string(text.substr(0, i));
}

}  // namespace

// The list rows are overwritten with empty entries by fuellen, so old texts and totals do not
// survive into the new series.
void SerieZuruecksetzen(Tisch& t) {
    for (int s = 1; s <= 3; ++s) {
        auto& sp = t.Spieler[s];
        sp.Punkte = 0;
        sp.SerieGewonnen = 0;
        sp.SerieVerloren = 0;
        sp.SerieGegner = 0;
        sp.Leistung = 0;
    }
    t.Partie.SpielNr = 0;
    t.Partie.RundenGespielt = 0;
    t.Partie.BockSpiele = 0;
    t.UebertragNr = 0;
    t.Spielliste.fuellen(SpiellistenEintrag{});
}

bool BockAusloesen(const Tisch& t, int v) {
    // A table without Bock rounds, or one being reconstructed, never triggers.
    if (!t.Bockrunden || t.Rekonstruktion) return false;
    const int a = t.Spiel.Alleinspieler;
    if (!GueltigerSitz(a)) return false;
    const int m = t.BockOption;
    const int art = t.Spiel.Spielart;
    const bool farbeOderGrand = IstFarbspiel(art) || IstGrandart(art);
    const bool kontra = t.Spiel.Kontra > 0;
    const bool gewonnen = t.Spiel.Gewonnen && !t.Spiel.Ueberreizt;
    if (gewonnen) {
        // Der Spielwert ohne die Verdopplung des Bockspiels selbst.
        const int spielwert = t.Partie.BockSpiele > 0 ? v / 2 : v;
        if ((m & BockGrandHand) && ((art == Grand && t.Spiel.Hand) || art == GrandOuvert)) return true;
        if ((m & BockGrand120) && IstGrandart(art) && spielwert >= 120) return true;
        if ((m & BockSchneider) && t.Spiel.Schneider && farbeOderGrand) return true;
        return (m & BockKontra) && kontra;
    }
    // For a lost game either Kontra bit triggers; BockKontra alone also covers won games above.
    if (kontra && (m & (BockKontraVerloren | BockKontra))) return true;
    // Only exactly 60 card points for the sole player in a lost suit or Grand game trigger.
    return (m & BockSechzig) && farbeOderGrand && t.Spieler[a].Augen == 60;
}

void BockBuchen(Tisch& t, int v) {
    if (t.Rekonstruktion) return;
    const bool ausgeloest = BockAusloesen(t, v);
    // The decrement comes before the addition, so a trigger inside a Bock round extends it: 2
    // remaining becomes 1, then 4.
    if (t.Partie.BockSpiele > 0) --t.Partie.BockSpiele;
    if (!ausgeloest) return;
    // Weniger als drei Spiele übrig: mit Bit 64 keine neue Bockrunde.
    if ((t.BockOption & BockNurMitDreiSpielen) && t.Partie.Runden * 3 - 3 < t.Partie.SpielNr) return;
    t.Partie.BockSpiele += 3;
}

std::string Bockanzeige(const Tisch& t) {
    const int n = t.Partie.BockSpiele;
    if (n < 1) return {};
    // Example: n = 1 gives "Bockrunde (Noch 1 Spiel)", n = 3 gives "Bockrunde (Noch 3 Spiele)".
    return "Bockrunde (Noch " + std::to_string(n) + " Spiel" + (n > 1 ? "e" : "") + ")";
}

void SpielBuchen(Tisch& t, int v, std::string_view text) {
    if (t.Rekonstruktion) return;
    const int nr = t.Partie.SpielNr;
    // A sole player outside 1..3 is booked as 0: no counters, no points, and value 0 in the list
    // row.
    const int a = GueltigerSitz(t.Spiel.Alleinspieler) ? t.Spiel.Alleinspieler : 0;
    // An overbid game counts as lost even when Gewonnen is set.
    const bool gewonnen = a != 0 && t.Spiel.Gewonnen && !t.Spiel.Ueberreizt;

    if (a != 0) {
        if (gewonnen) {
            ++t.Spieler[a].SerieGewonnen;
        } else {
            ++t.Spieler[a].SerieVerloren;
            for (int s = 1; s <= 3; ++s)
                if (s != a) ++t.Spieler[s].SerieGegner;
        }
    }
    // Runs after the series counters and before the points, while BockSpiele still includes the
    // current game, which BockAusloesen uses to halve v.
    BockBuchen(t, v);
    // ErgebnisErneut suppresses only the points; counters and the list row are still written, and
    // its Stand columns then repeat the old totals.
    if (a != 0 && !t.ErgebnisErneut) t.Spieler[a].Punkte += v;

    // Die Liste hat 288 Zeilen; ein Spiel außerhalb wird gezählt, aber nicht eingetragen.
    if (nr >= 1 && nr <= SpiellisteGroesse) {
        SpiellistenEintrag& e = t.Spielliste[nr];
        e.Text = ZeichenKuerzen(text, SpiellisteTextLaenge);
        e.Alleinspieler = a;
        e.Wert = a != 0 ? v : 0;
        e.Gewonnen = gewonnen;
        // Stand records the totals after this game's points have been added.
        for (int s = 1; s <= 3; ++s) e.Stand[s] = t.Spieler[s].Punkte;
    }
}

bool PartieZuEnde(const Tisch& t) {
    const PartieDaten& p = t.Partie;
    // With a fixed number of rounds the series ends once RundenGespielt reaches Runden, but never
    // before game 2.
    if (p.Runden > 0) return p.RundenGespielt >= p.Runden && p.SpielNr > 1;
    // Without rounds, a full list ends the series even if no seat has passed the limit.
    if (p.SpielNr >= SpiellisteGroesse) return true;
    for (int s = 1; s <= 3; ++s)
        if (t.Spieler[s].Punkte > p.Punktgrenze) return true;
    return false;
}

int Leistung(const Tisch& t, int sitz) {
    const auto& s = t.Spieler[sitz];
    // Example: 300 points, 4 won, 1 lost and 2 defender credits give 300 + 3 * 50 + 2 * 40 = 530.
    return s.Punkte + (s.SerieGewonnen - s.SerieVerloren) * 50 + s.SerieGegner * 40;
}

void LeistungBerechnen(Tisch& t) {
    for (int s = 1; s <= 3; ++s) t.Spieler[s].Leistung = Leistung(t, s);
}

int SerienSieger(Tisch& t) {
    LeistungBerechnen(t);
    int sieger = 1;
    for (int s = 2; s <= 3; ++s)
        if (t.Spieler[s].Leistung > t.Spieler[sieger].Leistung) sieger = s;
    return sieger;
}

}  // namespace brix
