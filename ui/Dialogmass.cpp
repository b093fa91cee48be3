/*
 * Scales a dialog and everything in it by a factor k, remembering each measure at k = 1 in dynamic
 * properties on the widgets and layouts so that every later scaling starts from those stored
 * values. DialogSkalieren stores the factor on the dialog and scales fonts, button icon sizes and
 * layout margins, spacing and fixed spacers. It then walks the containers through Behaelter and
 * Element to scale free geometry or size limits, activates the layouts and redraws card images at
 * their new size. Tischmassfolger watches the main window for resizes and reruns this with the new
 * table factor. The Grund… setters write base values into the same properties that the scaling
 * reads.
 */
#include "ui/Dialogmass.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "ui/Hauptfenster.h"
#include "ui/Kartenbild.h"
#include "ui/Kartenmotive.h"

namespace brix {

namespace {

// Namen der gemerkten Grundmaße.
constexpr const char* kFaktor = "brixDialogfaktor";
constexpr const char* kLage = "brixGrundlage";
constexpr const char* kMin = "brixGrundMin";
constexpr const char* kMax = "brixGrundMax";
constexpr const char* kPixel = "brixGrundPixel";
constexpr const char* kPunkt = "brixGrundPunkt";
constexpr const char* kSymbol = "brixGrundSymbol";
constexpr const char* kFrei = "brixFreieLage";
constexpr const char* kRand = "brixGrundRand";
constexpr const char* kAbstand = "brixGrundAbstand";
constexpr const char* kZwischen = "brixGrundZwischen";

// Rounds half away from zero, e.g. 7 at k = 1.5 gives 10.5 and so 11; QWIDGETSIZE_MAX passes
// unchanged, so an unbounded limit stays unbounded.
int Mal(int v, double k) {
    if (v >= QWIDGETSIZE_MAX) return v;
    return static_cast<int>(std::lround(v * k));
}

QSize Mal(const QSize& s, double k) { return {Mal(s.width(), k), Mal(s.height(), k)}; }

// Die Kanten werden gerundet, nicht Ecke und Größe: aneinander stoßende
// Elemente stoßen auch im neuen Maß aneinander.
QRect Mal(const QRect& r, double k) {
    // Example: neighbours spanning 0..10 and 10..20 at k = 1.25 get edges 0, 13 and 25, so widths
    // 13 and 12, and they still meet at 13.
    const int x1 = Mal(r.x(), k), y1 = Mal(r.y(), k);
    const int x2 = Mal(r.x() + r.width(), k), y2 = Mal(r.y() + r.height(), k);
    return {x1, y1, x2 - x1, y2 - y1};
}

// Reads the factor from the widget's top-level window, so it works for any element inside a scaled
// dialog; it is 1 until that window has been scaled.
double Faktor(const QWidget& w) {
    const QVariant v = w.window()->property(kFaktor);
    return v.isValid() ? v.toDouble() : 1.0;
}

// Mindest- und Höchstmaß im neuen Faktor; die Reihenfolge lässt das Element
// wachsen wie schrumpfen, ohne dass eine Grenze die andere festhält.
void GrenzenSetzen(QWidget& w, const QSize& min, const QSize& max) {
    // Example: growing a fixed 100x100 to 150 first lifts the maximum to 150, then sets both
    // limits; shrinking to 80 keeps the maximum at 100 until the minimum is 80, then lowers it.
    w.setMaximumSize(max.expandedTo(w.maximumSize()));
    w.setMinimumSize(min);
    w.setMaximumSize(max);
}

// Grenzen des Elements: gemerkt oder jetzt gemerkt (nur wenn gesetzt).
void GrenzenSkalieren(QWidget& w, double k) {
    // Widgets with Qt's default limits, a zero minimum and a QWIDGETSIZE_MAX maximum, record
    // nothing and stay sized only by their layout.
    if (!w.property(kMin).isValid() && !w.property(kMax).isValid()) {
        const QSize min = w.minimumSize(), max = w.maximumSize();
        const bool gesetzt = min != QSize(0, 0) || max != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (!gesetzt) return;
        w.setProperty(kMin, min);
        w.setProperty(kMax, max);
    }
    GrenzenSetzen(w, Mal(w.property(kMin).toSize(), k), Mal(w.property(kMax).toSize(), k));
}

void SchriftSkalieren(QWidget& w, double k) {
    // Records whichever unit the font uses, pixels or points, and keeps scaling in that unit; the
    // result is never below 1.
    if (!w.property(kPixel).isValid() && !w.property(kPunkt).isValid()) {
        const QFont f = w.font();
        if (f.pixelSize() > 0)
            w.setProperty(kPixel, f.pixelSize());
        else
            w.setProperty(kPunkt, f.pointSizeF());
    }
    QFont f = w.font();
    if (const QVariant p = w.property(kPixel); p.isValid())
        f.setPixelSize(std::max(1, Mal(p.toInt(), k)));
    else
        f.setPointSizeF(std::max(1.0, w.property(kPunkt).toDouble() * k));
    if (f != w.font()) w.setFont(f);
}

void LayoutSkalieren(QLayout& l, double k) {
    // Margins are stored as a QRect whose x, y, width and height hold left, top, right and bottom;
    // spacer sizes are stored by item index, with an invalid entry for items that are not spacers.
    if (!l.property(kRand).isValid()) {
        const QMargins m = l.contentsMargins();
        l.setProperty(kRand, QRect(m.left(), m.top(), m.right(), m.bottom()));
        l.setProperty(kAbstand, l.spacing());
        QVariantList zwischen;
        for (int i = 0; i < l.count(); ++i) {
            QSpacerItem* s = l.itemAt(i)->spacerItem();
            zwischen.append(s ? QVariant(s->sizeHint()) : QVariant());
        }
        l.setProperty(kZwischen, zwischen);
    }
    const QRect r = l.property(kRand).toRect();
    l.setContentsMargins(Mal(r.x(), k), Mal(r.y(), k), Mal(r.width(), k), Mal(r.height(), k));
    // A spacing of zero or below is left alone, so a layout that takes its spacing from the style
    // keeps doing so.
    if (const int a = l.property(kAbstand).toInt(); a > 0) l.setSpacing(Mal(a, k));
    const QVariantList zwischen = l.property(kZwischen).toList();
    // Relies on the items keeping the order they had when recorded; 0x0 spacers, such as those
    // added by addStretch, are not resized.
    for (int i = 0; i < l.count() && i < zwischen.size(); ++i) {
        QSpacerItem* s = l.itemAt(i)->spacerItem();
        if (!s || !zwischen[i].isValid()) continue;
        const QSize g = zwischen[i].toSize();
        if (g.width() == 0 && g.height() == 0) continue;
        s->changeSize(Mal(g.width(), k), Mal(g.height(), k), s->sizePolicy().horizontalPolicy(),
                      s->sizePolicy().verticalPolicy());
    }
    l.invalidate();
}

// Die Behälter, deren Kinder zum Dialog gehören: der Dialog, schlichte
// Flächen, die Seiten von Reitern und Rollbereichen. Andere Elemente
// (Listen, Reiterleisten, ...) ordnen ihr Inneres selbst.
bool IstBehaelter(const QWidget& w) {
    // Only widgets whose exact class is QWidget or QFrame, or any QGroupBox, count; subclasses of
    // QWidget or QFrame fail the direct metaobject and class name comparison.
    const QMetaObject* m = w.metaObject();
    return m == &QWidget::staticMetaObject || w.inherits("QGroupBox") ||
           qstrcmp(m->className(), "QFrame") == 0;
}

void Behaelter(QWidget& b, double k);

// A widget with its own layout keeps its limits, since that layout sizes it; a widget in a parent
// without layout also gets its remembered geometry scaled unless FreieLageSetzen marked it. Tab
// pages, scroll area contents and plain containers are then descended into.
void Element(QWidget& w, bool frei, double k) {
    const bool eigenesLayout = w.layout() != nullptr;
    if (!eigenesLayout) GrenzenSkalieren(w, k);
    if (frei && !w.property(kFrei).toBool()) {
        if (!w.property(kLage).isValid()) w.setProperty(kLage, w.geometry());
        w.setGeometry(Mal(w.property(kLage).toRect(), k));
    }
    if (auto* t = qobject_cast<QTabWidget*>(&w)) {
        for (int i = 0; i < t->count(); ++i)
            if (QWidget* seite = t->widget(i)) Behaelter(*seite, k);
    } else if (auto* s = qobject_cast<QScrollArea*>(&w)) {
        if (s->widget()) Behaelter(*s->widget(), k);
    } else if (IstBehaelter(w)) {
        Behaelter(w, k);
    }
}

void Behaelter(QWidget& b, double k) {
    // Children of a container without layout are placed freely, so Element scales their geometry
    // and not only their limits.
    const bool frei = b.layout() == nullptr;
    for (QObject* o : b.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        Element(*w, frei, k);
    }
}

// Counts parent steps from o up to bis; DialogSkalieren sorts layouts by it so that outer ones are
// handled before inner ones.
int Tiefe(const QObject* o, const QObject* bis) {
    int n = 0;
    for (; o && o != bis; o = o->parent()) ++n;
    return n;
}

// Folgt der Größe des Tischfensters.
class Tischmassfolger : public QObject {
public:
    // The follower is a child of the dialog and is destroyed with it; it observes the main window
    // through an event filter.
    Tischmassfolger(QWidget& dialog, Hauptfenster& f, layout::Dialogart art)
        : QObject(&dialog), dialog_(&dialog), beobachtet_(&f), f_(&f), art_(art) {
        f.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Verglichen wird mit dem QObject-Zeiger: während das Tischfenster
        // abgebaut wird, ist es kein Hauptfenster mehr.
        if (e->type() == QEvent::Resize && o == beobachtet_ && beobachtet_ && dialog_ && !f_->isMinimized()) {
            // Only resizes of the observed, non-minimized window count, and the dialog is rescaled
            // only when the table factor actually changed; the event is never consumed.
            const double k = TischFaktor(*f_);
            if (k != DialogFaktor(*dialog_)) {
                DialogSkalieren(*dialog_, k);
                if (dialog_->isVisible()) f_->DialogPlatzieren(dialog_, art_);
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    // These QPointer fields become null when the dialog or the window is destroyed, which the
    // filter checks before use.
    QPointer<QWidget> dialog_;
    QPointer<QObject> beobachtet_;
    Hauptfenster* f_;
    layout::Dialogart art_;
};

}  // namespace

double DialogFaktor(const QWidget& dialog) {
    const QVariant v = dialog.property(kFaktor);
    return v.isValid() ? v.toDouble() : 1.0;
}

double TischFaktor(const QWidget& tischfenster) {
    return layout::Kartenfaktor(tischfenster.width(), tischfenster.height());
}

void DialogSkalieren(QWidget& dialog, double k) {
    // The negated test rejects NaN as well as zero and negative factors.
    if (!(k > 0.0)) return;
    dialog.setProperty(kFaktor, k);

    // Schriften: die des Dialogs (die alle erben, die keine eigene haben) und
    // jede eigens gesetzte.
    SchriftSkalieren(dialog, k);
    // Only widgets whose window is this dialog are touched, so nested dialogs keep their own
    // factor.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w->window() != &dialog) continue;
        // Ein eigenes Stilblatt hält die Schrift fest, mit der es angewandt
        // wurde: solche Elemente erben nicht, sie wachsen selbst.
        if (w->testAttribute(Qt::WA_SetFont) || !w->styleSheet().isEmpty()) SchriftSkalieren(*w, k);
    }
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
        if (b->window() != &dialog) continue;
        if (!b->property(kSymbol).isValid()) b->setProperty(kSymbol, b->iconSize());
        b->setIconSize(Mal(b->property(kSymbol).toSize(), k));
    }

    // Layouts von außen nach innen, dann Lage und Grenzen der Elemente.
    QList<QLayout*> layouts;
    // Layouts count only when their widget belongs to this dialog; the stable sort keeps
    // findChildren order among layouts of equal depth.
    for (QLayout* l : dialog.findChildren<QLayout*>())
        if (l->parentWidget() && l->parentWidget()->window() == &dialog) layouts.append(l);
    std::stable_sort(layouts.begin(), layouts.end(),
                     [&](QLayout* a, QLayout* b) { return Tiefe(a, &dialog) < Tiefe(b, &dialog); });
    for (QLayout* l : layouts) LayoutSkalieren(*l, k);
    // A dialog without a layout gets its own remembered limits scaled; with a layout, its size
    // follows that layout.
    if (!dialog.layout()) GrenzenSkalieren(dialog, k);
    Behaelter(dialog, k);
    // Only each widget's top-level layout is activated, which also lays out the layouts nested in
    // it.
    for (QLayout* l : layouts)
        if (l->parentWidget()->layout() == l) l->activate();

    // Kartenbilder in ihrer neuen Größe.
    auto* f = qobject_cast<Hauptfenster*>(dialog.parentWidget());
    if (!f) return;
    for (Kartenbild* b : dialog.findChildren<Kartenbild*>()) {
        const int c = b->Karte();
        // Images for numbers outside 1 to 32, without a picture, or already matching the widget
        // size are kept, so rescaling at an unchanged size draws nothing.
        if (b->window() != &dialog || c < 1 || c > 32 || b->Bild().isNull() || b->Bild().size() == b->size())
            continue;
        b->BildSetzen(f->Motive().Vorderseite(f->Optionen().Stil, c, b->size()));
    }
}

void DialogMitTischSkalieren(QWidget& dialog, Hauptfenster& tisch, layout::Dialogart art) {
    DialogSkalieren(dialog, TischFaktor(tisch));
    // The follower keeps the dialog at the table factor after each later resize of the main
    // window.
    new Tischmassfolger(dialog, tisch, art);
}

void GrundlageSetzen(QWidget& w, const QRect& grund) {
    w.setProperty(kLage, grund);
    w.setGeometry(Mal(grund, Faktor(w)));
}

QRect Grundlage(const QWidget& w) {
    if (const QVariant v = w.property(kLage); v.isValid()) return v.toRect();
    const double k = Faktor(w);
    const QRect r = w.geometry();
    // Inverse of Mal for rectangles: edges 13 and 25 at k = 1.25 give 10.4 and 20, so the base
    // rect spans 10..20.
    const int x1 = static_cast<int>(std::lround(r.x() / k)), y1 = static_cast<int>(std::lround(r.y() / k));
    const int x2 = static_cast<int>(std::lround((r.x() + r.width()) / k));
    const int y2 = static_cast<int>(std::lround((r.y() + r.height()) / k));
    return {x1, y1, x2 - x1, y2 - y1};
}

void GrundgroesseSetzen(QWidget& w, const QSize& grund) {
    w.setProperty(kMin, grund);
    w.setProperty(kMax, grund);
    const QSize s = Mal(grund, Faktor(w));
    GrenzenSetzen(w, s, s);
}

void GrundhoeheSetzen(QWidget& w, int grund) {
    QSize min = w.property(kMin).isValid() ? w.property(kMin).toSize() : w.minimumSize();
    QSize max = w.property(kMax).isValid() ? w.property(kMax).toSize() : w.maximumSize();
    // Without recorded limits the current width is taken as already scaled and divided back by the
    // factor; an unbounded maximum width stays unbounded.
    if (!w.property(kMin).isValid()) {
        // Bisher unskaliert: die Breite ist noch im Grundmaß.
        const double k = Faktor(w);
        min.setWidth(static_cast<int>(std::lround(min.width() / k)));
        if (max.width() < QWIDGETSIZE_MAX) max.setWidth(static_cast<int>(std::lround(max.width() / k)));
    }
    // Only the height becomes fixed; the width limits keep their recorded range.
    min.setHeight(grund);
    max.setHeight(grund);
    w.setProperty(kMin, min);
    w.setProperty(kMax, max);
    const double k = Faktor(w);
    GrenzenSetzen(w, Mal(min, k), Mal(max, k));
}

// Element then leaves the widget's geometry alone, while its font and limits still scale.
void FreieLageSetzen(QWidget& w) { w.setProperty(kFrei, true); }

}  // namespace brix
