/*
 * Works out where the table window and the windows beside it go, and stores that placement.
 * LageLesen reads the saved geometry from the "Settings" group as text and discards values outside
 * the KleinsteBreite/GroessteSeite/GroessteKoordinate bounds. FensterlageBerechnen then pulls that
 * geometry onto the screen, or falls back to a default size. LageSchreiben writes the geometry
 * back only for a normal window. ListenPlatz and ChatPlatz work only on rectangles in screen
 * coordinates: the list docks right of the table, and the chat tries four spots around the table
 * before a corner over it bounded by Tischmitte. Hineinholen is the last step that keeps the list
 * and fallback chat rectangles inside the screen.
 */
#include "ui/Fensterplatz.h"

#include <QSettings>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "ui/TischLayout.h"

namespace brix {

namespace {
// Centers size g in b; for b = (0,0,1920,1080) and g = 1536x972 the result starts at (192,54).
QRect Mittig(QSize g, const QRect& b) {
    return {b.x() + (b.width() - g.width()) / 2, b.y() + (b.height() - g.height()) / 2, g.width(),
            g.height()};
}
}  // namespace

Fensterlage FensterlageBerechnen(const GespeicherteLage& g, const QRect& b, bool vollbild) {
    Fensterlage l;
    // A saved width or height of zero counts as nothing saved and leads to the default size below.
    if (g.Vorhanden && g.Rechteck.width() > 0 && g.Rechteck.height() > 0) {
        QRect r = g.Rechteck;
        // Nicht größer als der Bildschirm.
        r.setWidth(std::min(r.width(), b.width()));
        r.setHeight(std::min(r.height(), b.height()));
        // Negative edges are only moved to 0, not to the origin of b; the edge checks that follow
        // still compare against b.
        if (r.x() < 0) r.moveLeft(0);
        if (r.y() < 0) r.moveTop(0);
        // A window starting within 20 pixels of the right or bottom edge is centred instead; on a
        // 1920-wide screen at x 0 that is any x of 1900 or more.
        const bool zuWeitRechts = r.x() >= b.x() + b.width() - 20;
        const bool zuWeitUnten = r.y() >= b.y() + b.height() - 20;
        const bool unterDemRand = r.y() + r.height() > b.y() + b.height();
        if (zuWeitRechts || zuWeitUnten || unterDemRand) r = Mittig(r.size(), b);
        l.Rechteck = r;
        // Only state 2 restores as maximized; a saved minimized state (1) opens as a normal
        // window.
        l.Maximiert = g.Zustand == 2;
        return l;
    }
    QSize groesse;
    // Default sizes by screen width: 1280x1024 gives 1024x921 (8/10 and 9/10), 800x600 gives
    // 780x580, 800x550 gives 780x480, and a 700-wide screen gives at most 640x480.
    if (b.width() >= 1024)
        groesse = QSize(b.width() * 8 / 10, b.height() * 9 / 10);
    else if (b.width() >= 780)
        groesse = QSize(780, b.height() >= 580 ? 580 : std::min(b.height(), 480));
    else
        groesse = QSize(std::min(640, b.width()), std::min(480, b.height()));
    l.Rechteck = Mittig(groesse, b);
    // The vollbild flag only decides when no usable geometry was saved; a saved state takes
    // precedence.
    l.Maximiert = vollbild;
    return l;
}

QRect InnenflaecheEinpassen(const QRect& innen, const QMargins& rahmen, const QRect& frei) {
    // The frame is added first, so the whole outer rectangle including the title bar is what must
    // fit.
    QRect aussen = innen.marginsAdded(rahmen);
    aussen.setWidth(std::min(aussen.width(), frei.width()));
    aussen.setHeight(std::min(aussen.height(), frei.height()));
    // Width and height are already no larger than frei, so these moves can always bring the
    // rectangle fully inside. Left and top are checked last so that the title bar stays reachable.
    if (aussen.right() > frei.right()) aussen.moveRight(frei.right());
    if (aussen.bottom() > frei.bottom()) aussen.moveBottom(frei.bottom());
    if (aussen.left() < frei.left()) aussen.moveLeft(frei.left());
    if (aussen.top() < frei.top()) aussen.moveTop(frei.top());
    // The same margins come off again, so the caller gets the client area; for a top frame of 30
    // and a client top of -20, the client ends 30 pixels below frei.top().
    return aussen.marginsRemoved(rahmen);
}

GespeicherteLage LageLesen(QSettings& s) {
    GespeicherteLage g;
    s.beginGroup(QStringLiteral("Settings"));
    bool ok1 = false, ok2 = false, ok3 = false, ok4 = false, ok5 = false;
    // Values go through toString().toInt() so numbers stored as text in the INI file parse; a
    // missing key yields an empty string and sets ok false.
    const int zustand = s.value(QStringLiteral("brixMainState")).toString().toInt(&ok5);
    const int x = s.value(QStringLiteral("brixMainLeft")).toString().toInt(&ok1);
    const int y = s.value(QStringLiteral("brixMainTop")).toString().toInt(&ok2);
    const int w = s.value(QStringLiteral("brixMainWidth")).toString().toInt(&ok3);
    const int h = s.value(QStringLiteral("brixMainHeight")).toString().toInt(&ok4);
    s.endGroup();
    // Unsinnige Werte zählen als nicht gespeichert.
    const bool lageOk = ok1 && ok2 && x >= -GroessteKoordinate && x <= GroessteKoordinate &&
                        y >= -GroessteKoordinate && y <= GroessteKoordinate;
    // Example: a saved x of 40000 or a width of 100 leaves Vorhanden false, and the default size
    // is used.
    const bool groesseOk = ok3 && ok4 && w >= KleinsteBreite && h >= KleinsteHoehe && w <= GroessteSeite &&
                           h <= GroessteSeite;
    if (lageOk && groesseOk) {
        g.Vorhanden = true;
        g.Rechteck = QRect(x, y, w, h);
        // An unreadable or out-of-range state becomes 0 (normal) without discarding the valid
        // position.
        g.Zustand = ok5 && zustand >= 0 && zustand <= 2 ? zustand : 0;
    }
    return g;
}

std::optional<QSize> GroesseLesen(const QString& bxh) {
    // "1024x768" gives 1024 by 768; an upper-case "X" or a third part such as "800x600x1" does not
    // split into exactly two parts and yields nothing.
    const QStringList teile = bxh.trimmed().split(QLatin1Char('x'));
    if (teile.size() != 2) return std::nullopt;
    bool okB = false, okH = false;
    const int b = teile[0].toInt(&okB);
    const int h = teile[1].toInt(&okH);
    if (!okB || !okH || b < KleinsteBreite || h < KleinsteHoehe || b > GroessteSeite || h > GroessteSeite)
        return std::nullopt;
    return QSize(b, h);
}

void LageSchreiben(QSettings& s, const QWidget& f) {
    // Nothing is written for a minimized, maximized or full-screen window, so the last normal
    // geometry stays stored; the state written is therefore always "0".
    if (f.isMinimized() || f.isMaximized() || f.isFullScreen()) return;
    // geometry() is the client area without the frame, which is what LageLesen and
    // FensterlageBerechnen read back.
    const QRect r = f.geometry();
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QStringLiteral("brixMainState"), QStringLiteral("0"));
    s.setValue(QStringLiteral("brixMainLeft"), QString::number(r.x()));
    s.setValue(QStringLiteral("brixMainTop"), QString::number(r.y()));
    s.setValue(QStringLiteral("brixMainWidth"), QString::number(r.width()));
    s.setValue(QStringLiteral("brixMainHeight"), QString::number(r.height()));
    s.endGroup();
}

namespace {
const QString ListeLinks = QStringLiteral("brixListeLeft");
const QString ListeOben = QStringLiteral("brixListeTop");

// Das Rechteck ganz in den Bildschirm: erst die Größe, dann die Lage.
QRect Hineinholen(QRect r, const QRect& b) {
    // The size is cut first so that the clamp bounds below never cross, because
    // b.x()+b.width()-r.width() stays at or above b.x().
    r.setWidth(std::min(r.width(), b.width()));
    r.setHeight(std::min(r.height(), b.height()));
    r.moveLeft(std::clamp(r.x(), b.x(), b.x() + b.width() - r.width()));
    r.moveTop(std::clamp(r.y(), b.y(), b.y() + b.height() - r.height()));
    return r;
}
}  // namespace

QRect ListenPlatz(const QRect& b, const QRect& tischRahmen, const QRect& tischInnen, QSize groesse,
                  std::optional<QPoint> eigener) {
    // The requested size is bounded by the screen before any placement.
    QRect r(QPoint(0, 0), groesse.boundedTo(b.size()));
    if (eigener) {
        r.moveTopLeft(*eigener);
    } else {
        const int rechtsDaneben = tischRahmen.x() + tischRahmen.width();
        // Example: table frame at x 100 with width 1000, screen width 1920, list width 300:
        // 1100+300 fits, so x = 1100; with a list 900 wide it would end at 2000, so x = 1920-900 =
        // 1020.
        const bool passt = rechtsDaneben + r.width() <= b.x() + b.width();
        // The top aligns with the client area of the table, not with its frame.
        r.moveTopLeft(QPoint(passt ? rechtsDaneben : b.x() + b.width() - r.width(), tischInnen.y()));
    }
    return Hineinholen(r, b);
}

std::optional<QPoint> ListenplatzLesen(QSettings& s) {
    s.beginGroup(QStringLiteral("Settings"));
    bool okX = false, okY = false;
    const int x = s.value(ListeLinks).toString().toInt(&okX);
    const int y = s.value(ListeOben).toString().toInt(&okY);
    s.endGroup();
    // Missing or non-numeric values, and any coordinate beyond GroessteKoordinate in either
    // direction, give no stored place.
    if (!okX || !okY || std::abs(x) > GroessteKoordinate || std::abs(y) > GroessteKoordinate) return std::nullopt;
    return QPoint(x, y);
}

void ListenplatzSchreiben(QSettings& s, QPoint p) {
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(ListeLinks, QString::number(p.x()));
    s.setValue(ListeOben, QString::number(p.y()));
    s.endGroup();
}

QRect Tischmitte(const QRect& innen, int bildschirmBreite) {
    namespace L = layout;
    // Computed in coordinates relative to the client area and shifted by innen's origin at the
    // end.
    const int W = innen.width(), H = innen.height();
    const double S = L::Skalierung(W);
    const double k = L::Kartenfaktor(W, H);
    // Die Hand mit zwölf Karten (beim Skat) reicht am weitesten nach links.
    const int hand = L::HandX(W, S, 0, 12, 12, k);
    const int stich = L::StichPlatz(2, W, H, 0, L::Kartengroesse(k), bildschirmBreite).x();
    // An 8-pixel margin goes left of whichever starts further left; with the hand at 200 and the
    // trick at 250, links is 192 and the middle is W-384 wide, centred.
    const int links = std::max(0, std::min(hand, stich) - 8);
    return {innen.x() + links, innen.y(), std::max(0, W - 2 * links), H};
}

std::optional<QRect> ChatUnterDerListe(const QRect& b, const QRect& innen, const QRect& liste, QSize knapp) {
    // With no list, or a list narrower than the compact minimum width, there is nothing to place
    // under it.
    if (liste.isEmpty() || liste.width() < knapp.width()) return std::nullopt;
    // Die Liste steht am rechten Rand der Innenfläche (darüber oder daneben).
    const int rechts = innen.x() + innen.width();
    // The list must start right of the client area's centre and no more than one pixel past its
    // right edge, and must overlap it vertically.
    if (liste.x() < innen.center().x() || liste.x() > rechts + 1) return std::nullopt;
    if (liste.y() + liste.height() <= innen.y() || liste.y() >= innen.y() + innen.height()) return std::nullopt;
    // Example: screen bottom at 1040 and list top at 100 give a column of 940; h = max(knapp
    // height, 313). With a knapp height of 200, 627 pixels stay above, which is at least 400, so
    // the chat spans y 727 to 1040.
    const int spalte = b.y() + b.height() - liste.y();
    const int h = std::max(knapp.height(), spalte / 3);
    // Über der Liste bleibt genug für ihre Knöpfe und einige Namen.
    if (spalte - h < 2 * knapp.height()) return std::nullopt;
    return QRect(liste.x(), b.y() + b.height() - h, liste.width(), h);
}

QRect ChatPlatz(const QRect& b, const QRect& tisch, const QRect& innen, const QRect& belegt, QSize groesse,
                QSize minimum) {
    // The requested size is never below the minimum.
    groesse = groesse.expandedTo(minimum);
    // A candidate must lie wholly on the screen and must not touch the list rectangle.
    const auto frei = [&](const QRect& r) { return b.contains(r) && !r.intersects(belegt); };
    const int bRechts = b.x() + b.width(), bUnten = b.y() + b.height();
    const int tRechts = tisch.x() + tisch.width(), tUnten = tisch.y() + tisch.height();

    // 1. Neben dem Tischfenster: darunter, links, rechts (hinter der Liste), darüber.
    {
        // Below the table: the height is limited to the space under its frame, and x is clamped so
        // that the full width stays on screen.
        const int h = std::min(groesse.height(), bUnten - tUnten);
        const int w = std::min(groesse.width(), b.width());
        const QRect r(std::clamp(tisch.x(), b.x(), bRechts - w), tUnten, w, h);
        if (h >= minimum.height() && w >= minimum.width() && frei(r)) return r;
    }
    const int seitenH = std::min(groesse.height(), b.height());
    const int seitenY = std::clamp(innen.y(), b.y(), bUnten - seitenH);
    {
        // Left of the table: the width is limited to the space between the screen edge and the
        // table frame.
        const int w = std::min(groesse.width(), tisch.x() - b.x());
        const QRect r(tisch.x() - w, seitenY, w, seitenH);
        if (w >= minimum.width() && seitenH >= minimum.height() && frei(r)) return r;
    }
    {
        // The list counts as docked right when it starts at the table's right edge or later and
        // overlaps the table vertically; the chat then starts after the list.
        const bool listeRechts = !belegt.isEmpty() && belegt.x() >= tRechts - 1 && belegt.y() < tUnten &&
                                 belegt.y() + belegt.height() > tisch.y();
        const int links = listeRechts ? std::max(tRechts, belegt.x() + belegt.width()) : tRechts;
        const int w = std::min(groesse.width(), bRechts - links);
        const QRect r(links, seitenY, w, seitenH);
        if (w >= minimum.width() && seitenH >= minimum.height() && frei(r)) return r;
    }
    {
        // Above the table, limited to the space over its frame.
        const int h = std::min(groesse.height(), tisch.y() - b.y());
        const int w = std::min(groesse.width(), b.width());
        const QRect r(std::clamp(tisch.x(), b.x(), bRechts - w), tisch.y() - h, w, h);
        if (h >= minimum.height() && w >= minimum.width() && frei(r)) return r;
    }

    // 2. Über dem Tischfenster links oben, vor der Mitte und über der Statusleiste.
    const QRect mitte = Tischmitte(innen, b.width());
    const int platzB = mitte.x() - innen.x();
    const int platzH = innen.height() - layout::StatusleisteHoehe;
    // The minimum width wins over platzB, so on narrow tables the chat reaches into the middle.
    const int w = std::max(minimum.width(), std::min(groesse.width(), platzB));
    int h = std::max(minimum.height(), std::min(groesse.height(), platzH));
    {
        // Nur oberhalb des Stichs (und damit auch der Hand, des Schildes und
        // der Spieldialoge); von der Kartenspalte links bleibt der untere Teil
        // sichtbar, mit ihm die Zahl der Karten.
        const double k = layout::Kartenfaktor(innen.width(), innen.height());
        const int stichOben =
            layout::StichPlatz(2, innen.width(), innen.height(), 0, layout::Kartengroesse(k), b.width()).y();
        // The height ends 8 pixels above the top of the trick card of seat 2, unless the minimum
        // height is larger.
        h = std::max(minimum.height(), std::min(h, stichOben - 8));
    }
    // The fallback rectangle is clamped into the screen as well.
    return Hineinholen(QRect(innen.x(), innen.y(), w, h), b);
}

}  // namespace brix
