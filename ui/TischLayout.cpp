/*
 * Computes the geometry of the table window: free functions turn window size W x H, the width L
 * occupied by the docked player list, a scale S and a card factor k into pixel points and
 * rectangles for hands, opponent columns, trick, skat, name plates, status bar, tool buttons,
 * action buttons and dialogs. No state is kept; each result comes from its arguments alone.
 * Several functions build on one another: card size comes from k, the hand row from card height,
 * plates from the hand row, and action buttons from the plates. Ganz floors while Mal rounds, so
 * similar values can differ by a pixel.
 */
#include "ui/TischLayout.h"

#include <algorithm>
#include <cmath>

namespace brix::layout {

namespace {
// A floor, not truncation: -0.5 gives -1, where a plain cast would give 0.
int Ganz(double v) { return static_cast<int>(std::floor(v)); }
}  // namespace

double Skalierung(int W, bool listeAngedockt, double twipsProPixel) {
    double s = std::min(W / 800.0, 1.5);
    if (s < 0.8 || (listeAngedockt && W * twipsProPixel < 12000.0)) s = 0.8;
    return s;
}

// Never below 1; it grows only when W exceeds 1100 and H exceeds 800, and the smaller ratio wins:
// 2200x1200 gives min(2, 1.5) = 1.5.
double Kartenfaktor(int W, int H) {
    return std::max(1.0, std::min(W / 1100.0, H / 800.0));
}

// Rounds to the nearest integer, halves away from zero.
int Mal(int v, double k) { return static_cast<int>(std::lround(v * k)); }

QSize Kartengroesse(double k) { return {Mal(KarteB, k), Mal(KarteH, k)}; }

// Top of the hand row: one card height plus 4 px above the status bar.
int Handzeile(int H, int karteH) { return H - StatusleisteHoehe - karteH - 4; }

int Hub(double k) { return Mal(Hubhoehe, k); }

// Returns a hand card's x; slot equal to anzahl lies at the start position, and slot 1 lies
// furthest right at (anzahl - 1) * schritt.
int HandX(int W, double S, int L, int slot, int anzahl, double k, double twipsProPixel) {
    // More than 10 cards start further left, at 240 instead of 200 units from the centre.
    const double breite = anzahl > 10 ? 240.0 : 200.0;
    int links = Ganz(W / 2.0 - breite * S * k - L / 2.0);
    double schritt = Handschritt * S * k;
    // Die Hand bleibt zwischen den Schildern der Gegner (4 Pixel Abstand):
    // reicht sie in kleinen Fenstern, bei großer Schrift oder neben der
    // angedockten Spielerliste an eines heran, rückt sie so wenig wie nötig
    // zur Seite; passt sie nicht zwischen die Schilder, liegen ihre Karten
    // enger und sie steht mittig zwischen ihnen.
    const int schildB = SchildGroesse(twipsProPixel, k).width();
    const int frei = schildB + 4;                  // erste freie Spalte links
    // The right plate begins at W - schildB + 5 - L (as in Namensschild), and 4 px are kept free
    // before it.
    const int freiEnde = W - L - schildB + 5 - 4;  // erste belegte rechts
    const int karteB = Mal(KarteB, k);
    if (anzahl > 1 && (links < frei || links + Ganz((anzahl - 1) * schritt) + karteB > freiEnde)) {
        // passt is the step at which the hand would exactly fill the free span; the step is only
        // ever reduced, and never below 1 px.
        const double passt = (freiEnde - frei - karteB) / static_cast<double>(anzahl - 1);
        if (schritt > passt) schritt = std::max(1.0, passt);
        const int handB = Ganz((anzahl - 1) * schritt) + karteB;
        // The clamp moves the hand as little as needed; with the reduced step the hand spans the
        // whole gap, so the upper bound falls to frei and the hand starts there.
        links = std::clamp(links, frei, std::max(frei, freiEnde - handB));
    }
    // A single card skips the fit check above.
    return links + Ganz((anzahl - slot) * schritt);
}

// Step between cards of an opponent column: 26 units when window or screen height is at most 800,
// otherwise 30, times S and k.
double Spaltenschritt(double S, int H, int bildschirmHoehe, double k) {
    return ((H <= 800 || bildschirmHoehe <= 800) ? 26.0 * S : 30.0 * S) * k;
}

// Offset by card index 1..10: 20 down to 0 at index 6, then up to 16; any other index gives 0.
int Bogenversatz(int k) {
    static constexpr std::array<int, 10> v = {20, 16, 12, 8, 4, 0, 4, 8, 12, 16};
    return (k >= 1 && k <= 10) ? v[static_cast<std::size_t>(k - 1)] : 0;
}

// Top offset of the 1-based card j; j = 1 gives 0.
int SpaltenKarteY(int j, double schritt) { return Ganz((j - 1) * schritt); }

QRect Spalte(int sitz, int W, double S, int L, double schritt, int letzteSichtbare, bool offen,
             double k) {
    const QSize karte = Kartengroesse(k);
    // Seat 2 sits at the left edge; any other seat at the right, inside the space left of the
    // list.
    const int x = sitz == 2 ? 0 : W - karte.width() - L;
    const int y = Ganz(54.0 * S * k);
    // Full height is nine steps plus the last card, upright when open or lying (its width as
    // height) otherwise.
    int h = Ganz(9 * schritt) + (offen ? karte.height() : karte.width());
    // No visible card gives height 0; fewer than 10 cuts the column at the bottom of the last
    // visible card.
    if (letzteSichtbare <= 0)
        h = 0;
    else if (letzteSichtbare < 10)
        h = std::min(h, SpaltenKarteY(letzteSichtbare, schritt) + karte.height());
    return {x, y, karte.width(), h};
}

// Seat 2's card is top left, seat 3's is half a card right and versatz lower, and seat 1's is
// another versatz lower and half a card left.
QPoint StichPlatz(int sitz, int W, int H, int L, QSize karte, int bildschirmBreite) {
    const double w = karte.width(), h = karte.height();
    // Screens 640 px wide or narrower lift the trick by 20 px.
    const int hoch = bildschirmBreite <= 640 ? 20 : 0;
    int y2 = Ganz(H / 2.0 - h - StatusleisteHoehe) - hoch;
    int versatz = Ganz(h / 4);
    // Die unterste Stichkarte endet 4 Pixel über dem Schild von Sitz 1 (bei
    // jeder Schrift höchstens so hoch wie das breite Schild): in niedrigen
    // Fenstern rückt der Stich nach oben, reicht das nicht, liegen seine
    // Karten enger übereinander.
    const double k = h / KarteH;
    // k is recovered from the card height; 12.0 twips per pixel selects the taller 41-unit plate,
    // the highest any font produces.
    const int schildOben = Handzeile(H, karte.height()) - Hub(k) - 4 - SchildGroesse(12.0, k).height();
    const int unten = schildOben - 4;
    if (y2 + 2 * versatz + karte.height() > unten) {
        // First y2 moves up just far enough (never above min(y2, 4)), then versatz shrinks to fit,
        // not below 0. Example: unten 300, card 100, versatz 25, y2 200: 350 > 300, so y2 = max(4,
        // 150) = 150 and versatz stays 25.
        y2 = std::max(std::min(y2, 4), unten - 2 * versatz - karte.height());
        versatz = std::max(0, std::min(versatz, (unten - y2 - karte.height()) / 2));
    }
    const QPoint p2(Ganz(W / 2.0 - 0.75 * w - L / 2.0), y2);
    const QPoint p3(Ganz(W / 2.0 - L / 2.0), p2.y() + versatz);
    const QPoint p1(p3.x() - Ganz(w / 2), p3.y() + versatz);
    return sitz == 1 ? p1 : sitz == 2 ? p2 : p3;
}

// The two skat cards sit level with the column's second card, 6 px apart, the left one ending 2 px
// left of the centre of the table area.
QPoint SkatPlatz(int nr, int W, int L, int spalteOben, double schritt, int karteB) {
    const int x1 = Ganz(W / 2.0 - karteB - 2 - L / 2.0);
    const int y = spalteOben + SpaltenKarteY(2, schritt);
    return nr == 1 ? QPoint(x1, y) : QPoint(x1 + karteB + 6, y);
}

QSize SchildGroesse(double twipsProPixel, double k) {
    // Below 15 twips per pixel (larger fonts) the plate widens to 155 * 15 / tpp and is 41 high:
    // tpp 12 gives 193 before scaling by k; otherwise 155x38.
    if (twipsProPixel < 15.0) return {Mal(Ganz(155.0 * 15.0 / twipsProPixel), k), Mal(41, k)};
    return {Mal(155, k), Mal(38, k)};
}

QRect Namensschild(int sitz, int W, int H, int L, int linkeHandkarte, const QRect& spalte,
                   double schritt, double twipsProPixel, double k) {
    const QSize g = SchildGroesse(twipsProPixel, k);
    const QSize karte = Kartengroesse(k);
    if (sitz == 1) {
        // Seat 1: just above the raised hand, aligned with the leftmost hand card.
        const int unten = Handzeile(H, karte.height()) - Hub(k) - 4;
        return {linkeHandkarte, unten - g.height(), g.width(), g.height()};
    }
    // Opponents: 5 px below nine steps plus a lying card; a column taller than that moves the
    // plate a further 44 units down.
    const int neun = Ganz(9 * schritt);
    int y = spalte.y() + neun + karte.width() + 5;
    if (spalte.height() > neun + karte.width() + 5) y += Mal(44, k);
    // The right plate extends 5 px past the column's right edge.
    const int x = sitz == 2 ? 0 : W - g.width() + 5 - L;
    return {x, y, g.width(), g.height()};
}

QRect Sprechblase(int sitz, const QRect& spalte, QSize blase) {
    // The bubble sits 4 px beside the column, on its inner side.
    if (sitz == 2) return {spalte.right() + 1 + 4, spalte.y(), blase.width(), blase.height()};
    return {spalte.x() - 4 - blase.width(), spalte.y(), blase.width(), blase.height()};
}

QRect Statusleiste(int W, int H) { return {0, H - StatusleisteHoehe, W, StatusleisteHoehe}; }

// W is unused; the menu button always sits at the bottom left.
QRect Menueknopf(int W, int H) {
    (void)W;
    return {0, H - StatusleisteHoehe, MenueknopfBreite, StatusleisteHoehe};
}

// Text 1 starts 5 px after the menu button with 30 % of W; the other is 13 px further right with
// 20 % of W.
QRect Statustext(int nr, int W, int H) {
    const QRect m = Menueknopf(W, H);
    const int x1 = m.right() + 1 + 5;
    const int b1 = Ganz(W * 0.3);
    const int th = 20;
    const int y = H - StatusleisteHoehe + (StatusleisteHoehe - th) / 2;
    if (nr == 1) return {x1, y, b1, th};
    return {x1 + b1 + 13, y, Ganz(W * 0.2), th};
}

QRect Symbolknopf(int nr, int W, int H) {
    // Von rechts nach links: Ton (0/7), Optionen (1), Spielliste (2),
    // Autoplay (5/6), Letzter Stich (3), Karte vorschlagen (4).
    int platz = 0;
    // nr maps to a slot counted from the right; 0 and 7 share a slot, as do 5 and 6, and any
    // unknown nr takes slot 0.
    switch (nr) {
    case 0: case 7: platz = 0; break;
    case 1: platz = 1; break;
    case 2: platz = 2; break;
    case 5: case 6: platz = 3; break;
    case 3: platz = 4; break;
    case 4: platz = 5; break;
    default: platz = 0; break;
    }
    // Slot p lies at W - 3 - SymbolKante - p * (SymbolKante + 5).
    const int x = W - 3 - SymbolKante - platz * (SymbolKante + 5);
    return {x, H - StatusleisteHoehe + 3, SymbolKante, SymbolKante};
}

// The key button sits at the card's bottom left corner.
QRect Tastaturknopf(const QRect& karte, QSize knopf) {
    return {karte.x(), karte.y() + karte.height() - knopf.height(), knopf.width(), knopf.height()};
}

QRect AufgebenKnopf(const QRect& schild1, QSize knopf, int rangSymbolBreite) {
    // 5 px right of the plate, plus the rank symbol's width and 5 px when there is one, centred
    // vertically on the plate.
    const int x = schild1.right() + 1 + 5 + (rangSymbolBreite > 0 ? rangSymbolBreite + 5 : 0);
    const int y = schild1.y() + (schild1.height() - knopf.height()) / 2;
    return {x, y, knopf.width(), knopf.height()};
}

QRect RechtsDaneben(const QRect& links, QSize knopf, int abstand) {
    return {links.right() + 1 + abstand, links.y() + (links.height() - knopf.height()) / 2,
            knopf.width(), knopf.height()};
}

Aktionsknoepfe AktionsknoepfeAnordnen(const QRect& schild1, const QRect& schild2, const QRect& schild3,
                                      int tischBreite, QSize aufgeben, QSize rest, QSize kontra, QSize re,
                                      int rangSymbolBreite) {
    // Aufgeben and Auflegen share one rectangle; Kontra is 3 px to its right and Re 3 px beyond
    // Kontra; Rest is 4 px right of the shared rectangle.
    auto reihe = [&](const QRect& a) {
        Aktionsknoepfe k;
        k.Aufgeben = k.Auflegen = a;
        k.Kontra = RechtsDaneben(a, kontra, 3);
        // translated shifts Kontra's rectangle right by its width plus 3 and centres it on
        // Kontra's height; setSize then keeps that top left and applies Re's size.
        k.Re = k.Kontra.translated(kontra.width() + 3, (kontra.height() - re.height()) / 2);
        k.Re.setSize(re);
        k.Rest = RechtsDaneben(a, rest, 4);
        return k;
    };
    Aktionsknoepfe k = reihe(AufgebenKnopf(schild1, aufgeben, rangSymbolBreite));
    // A row is rejected if any of its four rectangles touches a plate or reaches the table width.
    auto frei = [&](const Aktionsknoepfe& x) {
        for (const QRect& r : {x.Aufgeben, x.Rest, x.Kontra, x.Re}) {
            if (r.intersects(schild2) || r.intersects(schild3) || r.intersects(schild1)) return false;
            if (r.right() >= tischBreite) return false;
        }
        return true;
    };
    if (frei(k)) return k;
    // Über dem Schild von Sitz 1, an seiner linken Kante beginnend.
    return reihe(QRect(schild1.x(), schild1.y() - 4 - aufgeben.height(), aufgeben.width(), aufgeben.height()));
}

}  // namespace brix::layout

namespace brix::layout {

// By default the dialog is centred on the window, or on the screen b when minimised; game dialogs
// go 4 px above seat 1's plate, and the bidding dialog 5 px higher still.
QPoint DialogPosition(Dialogart art, QSize d, const QRect& fenster, const QRect& schild1,
                      const QRect& b, int L, bool minimiert) {
    const QRect bezug = minimiert ? b : fenster;
    int x = bezug.x() + (bezug.width() - d.width()) / 2;
    int y = bezug.y() + (bezug.height() - d.height()) / 2;
    if (!minimiert && art != Dialogart::Sonstiger) {
        y = schild1.y() - 4 - d.height();
        if (art == Dialogart::Reizdialog) y -= 5;
    }
    // Shifting by half the list width centres the dialog over the table area.
    x -= L / 2;
    // Auf dem Bildschirm halten.
    x = std::clamp(x, b.x(), std::max(b.x(), b.x() + b.width() - d.width()));
    y = std::clamp(y, b.y(), std::max(b.y(), b.y() + b.height() - d.height()));
    return {x, y};
}

}  // namespace brix::layout
