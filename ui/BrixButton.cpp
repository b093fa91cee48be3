/*
 * A button drawn either from one pixmap per state or, without pixmaps, from its own gradient skin.
 * The state is worked out on every paint from the enabled, pressed, hover, focus and default
 * flags. Pixmaps go through the mask colour when one is set, so pixels of that colour become
 * transparent. Access keys, the default flag and the cancel flag all become window-wide QShortcut
 * objects. These are rebuilt from scratch whenever one of the three changes, and each one clicks
 * the button only while it is enabled and visible. The caption is drawn with its access key
 * underlined, and a focus frame is drawn on top.
 */
#include "ui/BrixButton.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QStyleOptionFocusRect>

namespace brix {

// Strong focus lets Tab and clicks focus the button. WA_Hover makes the enter and leave events
// arrive that keep hover_ up to date.
BrixButton::BrixButton(QWidget* eltern) : QAbstractButton(eltern) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

BrixButton::BrixButton(const QString& beschriftung, QWidget* eltern) : BrixButton(eltern) {
    setText(beschriftung);
}

// The pixmap is stored already masked, at the index of its state in the enum.
void BrixButton::BildSetzen(Zustand z, const QPixmap& bild) {
    bilder_[static_cast<std::size_t>(z)] = Maskiert(bild);
    update();
}

// Applies the new colour to the pixmaps already stored. Pixmaps set later are masked in
// BildSetzen.
void BrixButton::MaskenfarbeSetzen(const QColor& c) {
    maske_ = c;
    for (auto& b : bilder_) b = Maskiert(b);
    update();
}

// Null pixmaps pass through unchanged, and so does everything while no valid mask colour is set.
// Otherwise every pixel of exactly that colour becomes transparent.
QPixmap BrixButton::Maskiert(const QPixmap& bild) const {
    if (bild.isNull() || !maske_.isValid()) return bild;
    QPixmap pm = bild;
    pm.setMask(bild.createMaskFromColor(maske_, Qt::MaskInColor));
    return pm;
}

void BrixButton::ZugriffstastenSetzen(const QString& tasten) {
    zugriff_ = tasten;
    KurzwahlNeu();
}

// Deletes the old shortcuts first, so repeated setter calls do not pile up duplicate triggers.
// Each letter or digit in zugriff_ gets both Alt+key and the bare key, so "o1" yields Alt+O, O,
// Alt+1 and 1. The default flag adds Return and Enter, and the cancel flag adds Escape.
void BrixButton::KurzwahlNeu() {
    qDeleteAll(kurzwahlen_);
    kurzwahlen_.clear();
    auto neu = [this](const QKeySequence& seq) {
        auto* k = new QShortcut(seq, this);
        // A window shortcut fires anywhere in the button's window, not only when the button has
        // the focus.
        k->setContext(Qt::WindowShortcut);
        connect(k, &QShortcut::activated, this, [this] {
            // The check keeps a disabled or hidden button from reacting to keys it shares with
            // other buttons.
            if (isEnabled() && isVisible()) animateClick();
        });
        kurzwahlen_.append(k);
    };
    for (const QChar c : zugriff_)
        if (c.isLetterOrNumber()) {
            neu(QKeySequence(QStringLiteral("Alt+") + c.toUpper()));
            neu(QKeySequence(QString(c.toUpper())));
        }
    if (vorgabe_) {
        neu(QKeySequence(Qt::Key_Return));
        neu(QKeySequence(Qt::Key_Enter));
    }
    if (abbruch_) neu(QKeySequence(Qt::Key_Escape));
}

void BrixButton::VorgabeSetzen(bool an) {
    vorgabe_ = an;
    KurzwahlNeu();
    update();
}

void BrixButton::AbbruchSetzen(bool an) {
    abbruch_ = an;
    KurzwahlNeu();
}

// The order of the tests sets the priority: disabled beats everything, then pressed (by mouse or
// Wert 1), then hover, then focus or the default flag. So a focused button under the mouse reports
// Hover.
BrixButton::Zustand BrixButton::AktuellerZustand() const {
    if (!isEnabled()) return Gesperrt;
    if (isDown() || wert_) return Gedrueckt;
    if (hover_) return Hover;
    if (hasFocus() || vorgabe_) return Aktiv;
    return Normal;
}

// The normal pixmap, if there is one, dictates the size. Otherwise the width is the caption
// without '&' plus 24 and the height is one text line plus 12. An icon is not counted.
QSize BrixButton::sizeHint() const {
    if (!bilder_[0].isNull()) return bilder_[0].size();
    const QFontMetrics fm(font());
    QString t = text();
    t.remove(QLatin1Char('&'));
    return {fm.horizontalAdvance(t) + 24, fm.height() + 12};
}

void BrixButton::enterEvent(QEnterEvent* e) {
    hover_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void BrixButton::leaveEvent(QEvent* e) {
    hover_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

// Return and Enter click a focused, enabled button here. Every other event, Space included, goes
// to QAbstractButton.
bool BrixButton::event(QEvent* e) {
    // Leertaste und Eingabe lösen aus, wenn die Schaltfläche den Fokus hat.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && isEnabled()) {
            animateClick();
            return true;
        }
    }
    return QAbstractButton::event(e);
}

// Chooses the top and bottom colours by state. In compatible mode it fills a flat rectangle with a
// one-pixel frame, using the lower colour when pressed. Otherwise it draws a vertical gradient in
// a rounded rectangle. The frame is darker for Aktiv or the default button, and two pixels wide
// for the default.
void BrixButton::HautMalen(QPainter& p, Zustand z) {
    // The half-pixel inset puts the antialiased one-pixel outline on pixel centres, so it stays
    // sharp inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor oben(236, 240, 226), unten(190, 204, 176);
    if (z == Hover) { oben = QColor(250, 252, 240); unten = QColor(206, 222, 190); }
    if (z == Gedrueckt) { oben = QColor(170, 186, 158); unten = QColor(214, 224, 204); }
    if (z == Gesperrt) { oben = QColor(214, 214, 210); unten = QColor(190, 190, 186); }
    if (kompatibel_) {
        // Einfach und ohne Verlauf: eine Fläche mit Rahmen.
        p.fillRect(rect(), z == Gedrueckt ? unten : oben);
        p.setPen(rahmen_);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    QLinearGradient gr(r.topLeft(), r.bottomLeft());
    gr.setColorAt(0, oben);
    gr.setColorAt(1, unten);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(z == Aktiv || vorgabe_ ? rahmen_.darker(140) : rahmen_, vorgabe_ ? 2 : 1));
    p.setBrush(gr);
    p.drawRoundedRect(r, 4, 4);
    // The 3D look adds a light line under the top edge and a dark line above the bottom edge. When
    // pressed the two swap, so the button looks sunk in.
    if (dreiD_) {
        p.setPen(QPen(z == Gedrueckt ? QColor(0, 0, 0, 60) : QColor(255, 255, 255, 160), 1));
        p.drawLine(r.topLeft() + QPointF(4, 1.5), r.topRight() + QPointF(-4, 1.5));
        p.setPen(QPen(z == Gedrueckt ? QColor(255, 255, 255, 120) : QColor(0, 0, 0, 50), 1));
        p.drawLine(r.bottomLeft() + QPointF(4, -1.5), r.bottomRight() + QPointF(-4, -1.5));
    }
}

// A caption that has its own '&' is kept as it is. Otherwise the first access key is marked,
// preferring a word start. With the text "Neues Spiel" and the key "s", the s in "Neues" follows a
// letter, so the result is "Neues &Spiel".
QString BrixButton::Anzeigetext() const {
    QString t = text();
    if (zugriff_.isEmpty() || t.contains(QLatin1Char('&'))) return t;
    // Die Zugriffstaste unterstreichen: am Wortanfang, sonst das erste Vorkommen.
    const QChar c = zugriff_.at(0).toLower();
    int pos = -1;
    for (int i = 0; i < t.size(); ++i)
        if (t.at(i).toLower() == c && (i == 0 || !t.at(i - 1).isLetter())) {
            pos = i;
            break;
        }
    // If no word starts with the key, the first occurrence anywhere is taken, ignoring case. If
    // there is none, the text stays unmarked.
    if (pos < 0) pos = t.indexOf(c, 0, Qt::CaseInsensitive);
    if (pos >= 0) t.insert(pos, QLatin1Char('&'));
    return t;
}

// Uses the pixmap of the current state and falls back to the normal one. Only when no pixmap
// exists at all is the skin painted. The caption, the icon and the focus frame follow on top.
void BrixButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Zustand z = AktuellerZustand();
    QPixmap bild = bilder_[static_cast<std::size_t>(z)];
    if (bild.isNull()) bild = bilder_[Normal];
    const bool nurBild = !bild.isNull();
    if (nurBild) {
        // A disabled button with only a normal pixmap shows it at 45 % opacity. The opacity is
        // reset so the text is not faded too.
        if (z == Gesperrt && bilder_[Gesperrt].isNull()) p.setOpacity(0.45);
        p.drawPixmap(rect(), bild);
        p.setOpacity(1.0);
    } else {
        HautMalen(p, z);
    }
    if (!text().isEmpty()) {
        p.setFont(font());
        p.setPen(z == Gesperrt ? QColor(120, 120, 120) : palette().color(QPalette::ButtonText));
        // With the 3D look, the caption shifts one pixel down and right while pressed.
        const QPoint versatz = (z == Gedrueckt && dreiD_) ? QPoint(1, 1) : QPoint();
        QRect textRect = rect().adjusted(4, 2, -4, -2).translated(versatz);
        // With an icon, the icon sits at x = 8, centred vertically, and the text starts 6 pixels
        // to its right, aligned left. Without a caption, the icon is centred on its own.
        if (!icon().isNull()) {
            const QSize is = iconSize();
            icon().paint(&p, QRect(QPoint(8, (height() - is.height()) / 2), is),
                         Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
            textRect.setLeft(8 + is.width() + 6);
            p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic | Qt::TextWordWrap, Anzeigetext());
        } else {
            p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, Anzeigetext());
        }
    } else if (!icon().isNull()) {
        const QSize is = iconSize();
        icon().paint(&p, QRect(QPoint((width() - is.width()) / 2, (height() - is.height()) / 2), is),
                     Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    // Fokusrahmen 1 draws a dotted frame, 2 a solid one and 0 none. The frame sits 3 pixels inside
    // the edge.
    if (hasFocus() && fokusrahmen_ > 0) {
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen stift(QColor(30, 30, 30), 1, fokusrahmen_ == 1 ? Qt::DotLine : Qt::SolidLine);
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

}  // namespace brix
