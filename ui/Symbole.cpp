/*
 * Draws small icons into transparent pixmaps with QPainter instead of loading image files.
 * SymbolMalen draws each symbol on a 24-unit grid and scales it to the requested edge, so one
 * drawing serves every size. StufeMalen and KontraMalen draw badges of fixed pixel size, and
 * GleichesNetzMalen uses a 20-unit grid scaled the same way. Each call paints a fresh pixmap from
 * its arguments alone.
 */
#include "ui/Symbole.h"

#include <QPainter>
#include <QPainterPath>

namespace brix {

// k is the edge in pixels and e = k / 24; for k = 30, e is 1.25, so the 2-unit pen becomes 2.5 px,
// because the scale also applies to pen widths.
QPixmap SymbolMalen(Symbol s, int k) {
    QPixmap pm(k, k);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double e = k / 24.0;  // auf 24 Einheiten bezogen
    p.scale(e, e);
    const QColor dunkel(35, 45, 35);
    QPen stift(dunkel, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(stift);
    // Default state for every case: dark round pen and no fill; cases that fill set their own
    // brush.
    p.setBrush(Qt::NoBrush);
    switch (s) {
    case Symbol::Menue:
        // Three horizontal bars.
        for (int y : {6, 12, 18}) p.drawLine(QPointF(4, y), QPointF(20, y));
        break;
    case Symbol::TonAn:
    case Symbol::TonAus: {
        QPainterPath l;
        // The speaker body is a closed polygon, filled dark for both sound symbols.
        l.moveTo(3, 9); l.lineTo(7, 9); l.lineTo(12, 4); l.lineTo(12, 20); l.lineTo(7, 15);
        l.lineTo(3, 15); l.closeSubpath();
        p.setBrush(dunkel);
        p.drawPath(l);
        p.setBrush(Qt::NoBrush);
        if (s == Symbol::TonAn) {
            // Qt angles are in sixteenths of a degree: start at -60 degrees with a span of 120
            // gives arcs opening to the right; two sizes of arc suggest sound waves.
            p.drawArc(QRectF(9, 7, 8, 10), -60 * 16, 120 * 16);
            p.drawArc(QRectF(9, 3, 13, 18), -60 * 16, 120 * 16);
        } else {
            // The muted variant draws a red cross instead of the waves.
            p.setPen(QPen(QColor(180, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(15, 8), QPointF(22, 16));
            p.drawLine(QPointF(22, 8), QPointF(15, 16));
        }
        break;
    }
    case Symbol::Optionen: {
        p.setBrush(QColor(120, 130, 120));
        // Eight teeth, one every 45 degrees, each a 4x5 block 6 to 11 units from the centre; save
        // and restore keep the rotations from adding up.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(12, 12);
            p.rotate(i * 45);
            p.drawRect(QRectF(-2, -11, 4, 5));
            p.restore();
        }
        // A body of radius 7 is drawn over the inner ends of the teeth, then a light hub of radius
        // 3.
        p.drawEllipse(QPointF(12, 12), 7, 7);
        p.setBrush(QColor(240, 240, 230));
        p.drawEllipse(QPointF(12, 12), 3, 3);
        break;
    }
    case Symbol::Spielliste:
    case Symbol::Rangliste: {
        p.setBrush(QColor(250, 250, 240));
        // A sheet with four lines; Rangliste adds a gold disc at the lower right.
        p.drawRect(QRectF(4, 2, 16, 20));
        p.setPen(QPen(dunkel, 1.4));
        for (int y : {7, 11, 15, 19}) p.drawLine(QPointF(7, y), QPointF(17, y));
        if (s == Symbol::Rangliste) {
            p.setBrush(QColor(240, 190, 30));
            p.drawEllipse(QPointF(17, 17), 5, 5);
        }
        break;
    }
    case Symbol::LetzterStich: {
        p.setPen(QPen(dunkel, 1.3));
        for (int i = 0; i < 3; ++i) {
            p.setBrush(QColor(255, 255, 255));
            // Three cards 5 units apart horizontally, the middle one lowered by 3 (y = 3, 6, 3).
            p.drawRoundedRect(QRectF(2 + i * 5, 3 + (i % 2) * 3, 9, 14), 1.5, 1.5);
        }
        break;
    }
    case Symbol::Vorschlag: {
        p.setBrush(QColor(255, 225, 70));
        // Bulb, grey base and a short line beneath it.
        p.drawEllipse(QRectF(6, 2, 12, 13));
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(9, 15, 6, 5));
        p.drawLine(QPointF(10, 22), QPointF(14, 22));
        break;
    }
    case Symbol::Autoplay: {
        QPainterPath d;
        // A filled triangle pointing right.
        d.moveTo(6, 4); d.lineTo(20, 12); d.lineTo(6, 20); d.closeSubpath();
        p.setBrush(QColor(30, 120, 30));
        p.drawPath(d);
        break;
    }
    case Symbol::Stop:
        p.setBrush(QColor(180, 30, 30));
        p.drawRect(QRectF(5, 5, 14, 14));
        break;
    case Symbol::NeuePartie: {
        p.setBrush(QColor(255, 255, 255));
        // A white card with a green plus at its lower right.
        p.drawRoundedRect(QRectF(4, 3, 12, 17), 2, 2);
        p.setPen(QPen(QColor(30, 120, 30), 2.6));
        p.drawLine(QPointF(17, 13), QPointF(17, 23));
        p.drawLine(QPointF(12, 18), QPointF(22, 18));
        break;
    }
    case Symbol::Laden:
    case Symbol::Speichern: {
        // Folder body and tab; Laden draws an arrow pointing up, Speichern one pointing down.
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(QRectF(2, 7, 20, 14));
        p.drawRect(QRectF(2, 4, 8, 3));
        p.setPen(QPen(QColor(30, 60, 160), 2.4, Qt::SolidLine, Qt::RoundCap));
        if (s == Symbol::Laden) {
            p.drawLine(QPointF(12, 19), QPointF(12, 10));
            p.drawLine(QPointF(8, 13), QPointF(12, 9));
            p.drawLine(QPointF(16, 13), QPointF(12, 9));
        } else {
            p.drawLine(QPointF(12, 9), QPointF(12, 18));
            p.drawLine(QPointF(8, 14), QPointF(12, 18));
            p.drawLine(QPointF(16, 14), QPointF(12, 18));
        }
        break;
    }
    case Symbol::Homepage: {
        p.setBrush(QColor(120, 170, 230));
        // A globe: circle, equator and a narrow ellipse as meridian.
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.setPen(QPen(dunkel, 1.2));
        p.drawLine(QPointF(3, 12), QPointF(21, 12));
        p.drawEllipse(QRectF(8, 3, 8, 18));
        break;
    }
    case Symbol::Forum: {
        p.setBrush(QColor(250, 250, 235));
        // Two speech bubbles, the second drawn over the first.
        p.drawRoundedRect(QRectF(2, 3, 17, 12), 3, 3);
        p.drawRoundedRect(QRectF(7, 10, 15, 10), 3, 3);
        break;
    }
    case Symbol::Info: {
        p.setBrush(QColor(60, 110, 200));
        // No outline on the disc; the white pen then draws the stem, and its round cap turns
        // drawPoint into the dot of the i.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 11), QPointF(12, 18));
        p.drawPoint(QPointF(12, 7));
        break;
    }
    case Symbol::Beenden: {
        p.setPen(QPen(QColor(170, 25, 25), 2.6, Qt::SolidLine, Qt::RoundCap));
        // Starting at 120 degrees with a 300 degree span leaves a 60 degree gap at the top, where
        // the vertical line of the power symbol sits.
        p.drawArc(QRectF(4, 5, 16, 16), 120 * 16, 300 * 16);
        p.drawLine(QPointF(12, 2), QPointF(12, 11));
        break;
    }
    }
    return pm;
}

// Returns a 24x14 badge with one or two letters; Keine returns an empty QPixmap.
QPixmap StufeMalen(Stufe s) {
    QString text;
    QColor farbe;
    switch (s) {
    case Stufe::Hand: text = QStringLiteral("H"); farbe = QColor(40, 100, 200); break;
    case Stufe::Schneider: text = QStringLiteral("S"); farbe = QColor(200, 120, 20); break;
    case Stufe::Schwarz: text = QStringLiteral("SW"); farbe = QColor(20, 20, 20); break;
    case Stufe::Ouvert: text = QStringLiteral("O"); farbe = QColor(170, 20, 120); break;
    // Ouvert and OuvertHand share a colour and differ only in text.
    case Stufe::OuvertHand: text = QStringLiteral("OH"); farbe = QColor(170, 20, 120); break;
    case Stufe::Keine: return {};
    }
    QPixmap pm(24, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    // The 0.5 inset keeps the antialiased edge inside the 24x14 pixmap.
    p.drawRoundedRect(QRectF(0.5, 0.5, 23, 13), 4, 4);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 24, 14), Qt::AlignCenter, text);
    return pm;
}

// A red disc with a white K, always 24x24 pixels.
QPixmap KontraMalen() {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 0, 0), 1.2));
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(QRectF(1, 1, 22, 22));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("K"));
    return pm;
}

// kante is the edge in pixels; the drawing uses 20 units, so kante 16 scales by 0.8.
QPixmap GleichesNetzMalen(int kante) {
    QPixmap pm(kante, kante);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kante / 20.0, kante / 20.0);
    p.setPen(QPen(QColor(120, 90, 0), 1.0));
    p.setBrush(QColor(255, 214, 64));
    p.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 4, 4);
    // Zwei Bildschirme an einer Leitung.
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(QColor(110, 170, 230));
    // Two screens whose legs run down to 14.5 and are joined by a line with a dot in the middle at
    // x = 10.
    p.drawRect(QRectF(2.5, 3.5, 6, 5));
    p.drawRect(QRectF(11.5, 3.5, 6, 5));
    p.drawLine(QPointF(5.5, 8.5), QPointF(5.5, 14.5));
    p.drawLine(QPointF(14.5, 8.5), QPointF(14.5, 14.5));
    p.drawLine(QPointF(5.5, 14.5), QPointF(14.5, 14.5));
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(10, 14.5), 1.6, 1.6);
    return pm;
}

}  // namespace brix
