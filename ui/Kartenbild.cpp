/*
 * Wraps one card picture as a clickable widget and turns Qt mouse input into the numeric button
 * and modifier codes of the MausRunter, MausHoch and Klick signals. The picture is drawn unscaled
 * when the widget has its size and stretched otherwise, with an optional frame on top. A click
 * needs a left press and a left release over either the current widget area or the screen area the
 * widget had at the moment of the press.
 */
#include "ui/Kartenbild.h"

#include <QMouseEvent>
#include <QPainter>

namespace brix {

// Only left, right and middle map to 1, 2 and 4; any other button gives 0, which the signals still
// carry.
int TasteAusQt(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Builds a bit mask, so Shift plus Ctrl gives 1 | 2 = 3.
int UmschaltAusQt(Qt::KeyboardModifiers m) {
    int u = 0;
    if (m & Qt::ShiftModifier) u |= 1;
    if (m & Qt::ControlModifier) u |= 2;
    if (m & Qt::AltModifier) u |= 4;
    return u;
}

// With no picture set yet, sizeHint yields 92×136, so a new widget starts at card size.
Kartenbild::Kartenbild(QWidget* eltern) : QWidget(eltern) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(sizeHint());
}

void Kartenbild::BildSetzen(const QPixmap& bild) {
    // An identical pixmap (same cache key) skips the assignment and the repaint.
    if (bild.cacheKey() == bild_.cacheKey()) return;
    bild_ = bild;
    update();
}

QSize Kartenbild::sizeHint() const { return bild_.isNull() ? QSize(92, 136) : bild_.size(); }

void Kartenbild::paintEvent(QPaintEvent*) {
    if (bild_.isNull()) return;
    QPainter p(this);
    // Unscaled drawing when sizes match; otherwise the picture is stretched to the full widget
    // rect, ignoring its aspect ratio.
    if (bild_.size() == size())
        p.drawPixmap(0, 0, bild_);
    else
        p.drawPixmap(rect(), bild_);
    if (rahmen_ > 0) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(rahmen_ == 2 ? QPen(QColor(240, 180, 20), 4) : QPen(QColor(40, 40, 40), 1.5));
        // Inset by 2 pixels so the pen, up to 4 pixels wide, stays inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 5, 5);
    }
}

void Kartenbild::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        gedrueckt_ = true;
        // Die Karte kann sich beim Drücken heben; ein Loslassen über ihrer
        // alten oder neuen Lage zählt als Klick.
        druckLage_ = QRect(mapToGlobal(QPoint(0, 0)), size());
    }
    // The signal goes out for every button, also when TasteAusQt maps it to 0.
    emit MausRunter(TasteAusQt(e->button()), UmschaltAusQt(e->modifiers()), pos.x(), pos.y());
}

void Kartenbild::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    const QPoint global = e->globalPosition().toPoint();
    const bool klick = gedrueckt_ && e->button() == Qt::LeftButton &&
                       (rect().contains(pos) || druckLage_.contains(global));
    if (e->button() == Qt::LeftButton) gedrueckt_ = false;
    // MausHoch is emitted before Klick, so handlers of the release already run before the click
    // handler.
    emit MausHoch(TasteAusQt(e->button()), UmschaltAusQt(e->modifiers()), pos.x(), pos.y());
    if (klick) emit Klick();
}

}  // namespace brix
