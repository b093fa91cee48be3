#include "ui/TischLayout.h"

#include <algorithm>
#include <cmath>

namespace brix::layout {

namespace {
int Ganz(double v) { return static_cast<int>(std::floor(v)); }
}  // namespace

double Skalierung(int W, bool listeAngedockt, double twipsProPixel) {
    double s = std::min(W / 800.0, 1.5);
    if (s < 0.8 || (listeAngedockt && W * twipsProPixel < 12000.0)) s = 0.8;
    return s;
}

int Handzeile(int H) { return H - StatusleisteHoehe - KarteH - 4; }

int HandX(int W, double S, int L, int slot, int anzahl) {
    const double breite = anzahl > 10 ? 240.0 : 200.0;
    const int links = Ganz(W / 2.0 - breite * S - L / 2.0);
    return links + Ganz((anzahl - slot) * Handschritt * S);
}

double Spaltenschritt(double S, int H, int bildschirmHoehe) {
    return (H <= 800 || bildschirmHoehe <= 800) ? 26.0 * S : 30.0 * S;
}

int Bogenversatz(int k) {
    static constexpr std::array<int, 10> v = {20, 16, 12, 8, 4, 0, 4, 8, 12, 16};
    return (k >= 1 && k <= 10) ? v[static_cast<std::size_t>(k - 1)] : 0;
}

int SpaltenKarteY(int j, double schritt) { return Ganz((j - 1) * schritt); }

QRect Spalte(int sitz, int W, double S, int L, double schritt, int letzteSichtbare, bool offen) {
    const int x = sitz == 2 ? 0 : W - KarteB - L;
    const int y = Ganz(54.0 * S);
    int h = Ganz(9 * schritt) + (offen ? KarteH : KarteB);
    if (letzteSichtbare <= 0)
        h = 0;
    else if (letzteSichtbare < 10)
        h = std::min(h, SpaltenKarteY(letzteSichtbare, schritt) + KarteH);
    return {x, y, KarteB, h};
}

QPoint StichPlatz(int sitz, int W, int H, int L, QSize karte, int bildschirmBreite) {
    const double w = karte.width(), h = karte.height();
    const int hoch = bildschirmBreite <= 640 ? 20 : 0;
    const QPoint p2(Ganz(W / 2.0 - 0.75 * w - L / 2.0), Ganz(H / 2.0 - h - StatusleisteHoehe) - hoch);
    const QPoint p3(Ganz(W / 2.0 - L / 2.0), p2.y() + Ganz(h / 4));
    const QPoint p1(p3.x() - Ganz(w / 2), p3.y() + Ganz(h / 4));
    return sitz == 1 ? p1 : sitz == 2 ? p2 : p3;
}

QPoint SkatPlatz(int nr, int W, int L, int spalteOben, double schritt) {
    const int x1 = Ganz(W / 2.0 - KarteB - 2 - L / 2.0);
    const int y = spalteOben + SpaltenKarteY(2, schritt);
    return nr == 1 ? QPoint(x1, y) : QPoint(x1 + KarteB + 6, y);
}

QSize SchildGroesse(double twipsProPixel) {
    if (twipsProPixel < 15.0) return {Ganz(155.0 * 15.0 / twipsProPixel), 41};
    return {155, 38};
}

QRect Namensschild(int sitz, int W, int H, int L, int linkeHandkarte, const QRect& spalte,
                   double schritt, double twipsProPixel) {
    const QSize g = SchildGroesse(twipsProPixel);
    if (sitz == 1) {
        const int unten = Handzeile(H) - 4;
        return {linkeHandkarte, unten - g.height(), g.width(), g.height()};
    }
    const int neun = Ganz(9 * schritt);
    int y = spalte.y() + neun + KarteB + 5;
    if (spalte.height() > neun + 97) y += 44;
    const int x = sitz == 2 ? 0 : W - g.width() + 5 - L;
    return {x, y, g.width(), g.height()};
}

QRect Sprechblase(int sitz, const QRect& spalte, QSize blase) {
    if (sitz == 2) return {spalte.right() + 1 + 4, spalte.y(), blase.width(), blase.height()};
    return {spalte.x() - 4 - blase.width(), spalte.y(), blase.width(), blase.height()};
}

QRect Statusleiste(int W, int H) { return {0, H - StatusleisteHoehe, W, StatusleisteHoehe}; }

QRect Menueknopf(int W, int H) {
    (void)W;
    return {0, H - StatusleisteHoehe, MenueknopfBreite, StatusleisteHoehe};
}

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
    switch (nr) {
    case 0: case 7: platz = 0; break;
    case 1: platz = 1; break;
    case 2: platz = 2; break;
    case 5: case 6: platz = 3; break;
    case 3: platz = 4; break;
    case 4: platz = 5; break;
    default: platz = 0; break;
    }
    const int x = W - 3 - SymbolKante - platz * (SymbolKante + 5);
    return {x, H - StatusleisteHoehe + 3, SymbolKante, SymbolKante};
}

QRect Tastaturknopf(const QRect& karte, QSize knopf) {
    return {karte.x(), karte.y() + karte.height() - knopf.height(), knopf.width(), knopf.height()};
}

QRect AufgebenKnopf(const QRect& schild1, QSize knopf, int rangSymbolBreite) {
    const int x = schild1.right() + 1 + 5 + (rangSymbolBreite > 0 ? rangSymbolBreite + 5 : 0);
    const int y = schild1.y() + (schild1.height() - knopf.height()) / 2;
    return {x, y, knopf.width(), knopf.height()};
}

QRect RechtsDaneben(const QRect& links, QSize knopf, int abstand) {
    return {links.right() + 1 + abstand, links.y() + (links.height() - knopf.height()) / 2,
            knopf.width(), knopf.height()};
}

}  // namespace brix::layout

namespace brix::layout {

QPoint DialogPosition(Dialogart art, QSize d, const QRect& fenster, const QRect& schild1,
                      const QRect& b, int L, bool minimiert) {
    const QRect bezug = minimiert ? b : fenster;
    int x = bezug.x() + (bezug.width() - d.width()) / 2;
    int y = bezug.y() + (bezug.height() - d.height()) / 2;
    if (!minimiert && art != Dialogart::Sonstiger) {
        y = schild1.y() - 4 - d.height();
        if (art == Dialogart::Reizdialog) y -= 5;
    }
    x -= L / 2;
    // Auf dem Bildschirm halten.
    x = std::clamp(x, b.x(), std::max(b.x(), b.x() + b.width() - d.width()));
    y = std::clamp(y, b.y(), std::max(b.y(), b.y() + b.height() - d.height()));
    return {x, y};
}

}  // namespace brix::layout
