#include "ui/Fensterplatz.h"

#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace brix {

namespace {
QRect Mittig(QSize g, const QRect& b) {
    return {b.x() + (b.width() - g.width()) / 2, b.y() + (b.height() - g.height()) / 2, g.width(),
            g.height()};
}
}  // namespace

Fensterlage FensterlageBerechnen(const GespeicherteLage& g, const QRect& b, bool vollbild) {
    Fensterlage l;
    if (g.Vorhanden && g.Rechteck.width() > 0 && g.Rechteck.height() > 0) {
        QRect r = g.Rechteck;
        // Nicht größer als der Bildschirm.
        r.setWidth(std::min(r.width(), b.width()));
        r.setHeight(std::min(r.height(), b.height()));
        if (r.x() < 0) r.moveLeft(0);
        if (r.y() < 0) r.moveTop(0);
        const bool zuWeitRechts = r.x() >= b.x() + b.width() - 20;
        const bool zuWeitUnten = r.y() >= b.y() + b.height() - 20;
        const bool unterDemRand = r.y() + r.height() > b.y() + b.height();
        if (zuWeitRechts || zuWeitUnten || unterDemRand) r = Mittig(r.size(), b);
        l.Rechteck = r;
        l.Maximiert = g.Zustand == 2;
        return l;
    }
    QSize groesse;
    if (b.width() >= 1024)
        groesse = QSize(b.width() * 8 / 10, b.height() * 9 / 10);
    else if (b.width() >= 780)
        groesse = QSize(780, b.height() >= 580 ? 580 : std::min(b.height(), 480));
    else
        groesse = QSize(std::min(640, b.width()), std::min(480, b.height()));
    l.Rechteck = Mittig(groesse, b);
    l.Maximiert = vollbild;
    return l;
}

GespeicherteLage LageLesen(QSettings& s) {
    GespeicherteLage g;
    s.beginGroup(QStringLiteral("Settings"));
    bool ok1 = false, ok2 = false, ok3 = false, ok4 = false, ok5 = false;
    const int zustand = s.value(QStringLiteral("brixMainState")).toString().toInt(&ok5);
    const int x = s.value(QStringLiteral("brixMainLeft")).toString().toInt(&ok1);
    const int y = s.value(QStringLiteral("brixMainTop")).toString().toInt(&ok2);
    const int w = s.value(QStringLiteral("brixMainWidth")).toString().toInt(&ok3);
    const int h = s.value(QStringLiteral("brixMainHeight")).toString().toInt(&ok4);
    s.endGroup();
    // Unsinnige Werte zählen als nicht gespeichert.
    const bool lageOk = ok1 && ok2 && x >= -GroessteKoordinate && x <= GroessteKoordinate &&
                        y >= -GroessteKoordinate && y <= GroessteKoordinate;
    const bool groesseOk = ok3 && ok4 && w >= KleinsteBreite && h >= KleinsteHoehe && w <= GroessteSeite &&
                           h <= GroessteSeite;
    if (lageOk && groesseOk) {
        g.Vorhanden = true;
        g.Rechteck = QRect(x, y, w, h);
        g.Zustand = ok5 && zustand >= 0 && zustand <= 2 ? zustand : 0;
    }
    return g;
}

std::optional<QSize> GroesseLesen(const QString& bxh) {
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
    if (f.isMinimized() || f.isMaximized() || f.isFullScreen()) return;
    const QRect r = f.geometry();
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QStringLiteral("brixMainState"), QStringLiteral("0"));
    s.setValue(QStringLiteral("brixMainLeft"), QString::number(r.x()));
    s.setValue(QStringLiteral("brixMainTop"), QString::number(r.y()));
    s.setValue(QStringLiteral("brixMainWidth"), QString::number(r.width()));
    s.setValue(QStringLiteral("brixMainHeight"), QString::number(r.height()));
    s.endGroup();
}

}  // namespace brix
