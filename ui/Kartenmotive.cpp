/*
 * Produces the card pictures (fronts, backs, suit marks and trump symbols) as pixmaps. French
 * fronts and suit marks come from an SVG deck that Laden must first load; the tournament style
 * recolours those French images pixel by pixel; German fronts and suits are drawn here with
 * QPainter. Backs load their own SVG deck on first use per motif and fall back to a painted
 * pattern. Each public getter first looks up a string key built from style, card or motif and size
 * in cache_ and only draws on a miss, counting that in zeichnungen_.
 */
#include "ui/Kartenmotive.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <array>

#include "core/Tisch.h"

namespace brix {

namespace {

// Der Kartensatz der französischen Vorderseiten.
const char* const FranzSatz = "svg-standard";

// Rückseiten-Motive: Kartensatz, dessen Element "back" gezeichnet wird.
const std::array<const char*, AnzahlDeckblaetter> RueckenSaetze = {
    "svg-standard", "svg-nicu-ornamental", "svg-oxygen", "svg-penguins", "svg-konqi-modern",
    "svg-tigullio-international"};

// Returns an empty string when the deck folder holds neither a usable index entry nor any .svgz or
// .svg file; callers treat that as "deck missing".
QString SvgDatei(const QString& ordner, const QString& satz) {
    QDir d(ordner + QLatin1Char('/') + satz);
    // Der Dateiname steht in index.desktop (SVG=...); sonst die erste .svgz.
    QFile f(d.filePath(QStringLiteral("index.desktop")));
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!f.atEnd()) {
            const QString zeile = QString::fromUtf8(f.readLine()).trimmed();
            if (zeile.startsWith(QLatin1String("SVG="))) {
                const QString name = zeile.mid(4);
                // Nur ein blanker Dateiname innerhalb des Ordners.
                if (!name.contains(QLatin1Char('/')) && !name.contains(QLatin1String("..")) &&
                    QFileInfo::exists(d.filePath(name)))
                    return d.filePath(name);
            }
        }
    }
    // Both patterns are listed together and sorted by name, so the alphabetically first file of
    // either kind wins.
    const QStringList svgz = d.entryList({QStringLiteral("*.svgz"), QStringLiteral("*.svg")},
                                         QDir::Files, QDir::Name);
    return svgz.isEmpty() ? QString() : d.filePath(svgz.first());
}

// Maps card 1..32 to the SVG element name from its rank index 1..8 and print colour 1..4, e.g.
// rank index 4 and colour 2 give "queen_heart"; both helpers must stay within those ranges for the
// array lookups.
QString ElementId(int karte) {
    static const std::array<const char*, 8> rang = {"7", "8", "9", "queen", "king", "10", "1", "jack"};
    static const std::array<const char*, 4> farbe = {"diamond", "heart", "spade", "club"};
    return QString::fromLatin1(rang[static_cast<std::size_t>(RangIndex(karte) - 1)]) +
           QLatin1Char('_') + QString::fromLatin1(farbe[static_cast<std::size_t>(DruckFarbe(karte) - 1)]);
}

QString FarbId(int farbe) {
    static const std::array<const char*, 4> id = {"diamond", "heart", "spade", "club"};
    return QString::fromLatin1(id[static_cast<std::size_t>(farbe - 1)]);
}

// Transparent premultiplied ARGB, so unpainted areas stay see-through and VierfarbigUmfaerben
// finds the format it works on.
QImage LeeresBild(QSize g) {
    QImage bild(g, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    return bild;
}

// Zeichnet das Element so in das Zielrechteck, dass sein Seitenverhältnis bleibt.
void ElementMalen(QSvgRenderer& r, QPainter& p, const QString& id, const QRectF& ziel,
                  bool fuellen) {
    // The element's bounds are mapped through its own transform so the scaling below uses the size
    // it actually has in the document.
    QRectF quelle = r.transformForElement(id).mapRect(r.boundsOnElement(id));
    if (quelle.isEmpty()) {
        r.render(&p, id, ziel);
        return;
    }
    QRectF z = ziel;
    // Fit mode: uniform scale and centring; e.g. a 50×100 element into a 24×24 target gives s =
    // min(0.48, 0.24) = 0.24, a 12×24 image starting 6 pixels from the left.
    if (!fuellen) {
        const double s = std::min(ziel.width() / quelle.width(), ziel.height() / quelle.height());
        const QSizeF g(quelle.width() * s, quelle.height() * s);
        z = QRectF(ziel.center().x() - g.width() / 2, ziel.center().y() - g.height() / 2,
                   g.width(), g.height());
    }
    r.render(&p, id, z);
}

}  // namespace

QString MeldungKartenmotiveStart(const QString& titel) {
    return QStringLiteral("Die Dateien mit den Kartenmotiven sind nicht auffindbar oder zerstört! "
                          "Bitte deinstallieren Sie ") +
           titel + QStringLiteral(" und führen Sie danach das Setup erneut aus!");
}

QString MeldungKartenmotiveWechsel(const QString& titel) {
    return QStringLiteral("Die Dateien mit den Kartenmotiven sind zerstört oder unauffindbar! "
                          "Bitte deinstallieren Sie ") +
           titel + QStringLiteral(" und installieren Sie das Programm anschließend neu!");
}

// E.g. the French deck without HerzRot gives Turnier; any other deck number gives Deutsch whatever
// HerzRot is.
Kartenstil StilAusEinstellungen(int kartensatz, bool herzRot) {
    if (kartensatz != KartensatzFranzoesisch) return Kartenstil::Deutsch;
    return herzRot ? Kartenstil::Franzoesisch : Kartenstil::Turnier;
}

Kartenmotive::Kartenmotive() = default;
Kartenmotive::~Kartenmotive() = default;

QString Kartenmotive::StandardOrdner() {
    // A non-empty environment variable overrides the default folder.
    const QByteArray umg = qgetenv("BRIX_KARTENMOTIVE");
    return umg.isEmpty() ? QStringLiteral("/usr/share/carddecks") : QString::fromLocal8Bit(umg);
}

bool Kartenmotive::Laden(const QString& ordner) {
    const QString datei = SvgDatei(ordner, QString::fromLatin1(FranzSatz));
    if (datei.isEmpty()) return false;
    auto r = std::make_unique<QSvgRenderer>(datei);
    if (!r->isValid()) return false;
    // All 32 card elements are checked before anything is replaced, so a failed load leaves the
    // previous renderer, folder and cache in place.
    for (int k = 1; k <= 32; ++k)
        if (!r->elementExists(ElementId(k))) return false;
    ordner_ = ordner;
    franz_ = std::move(r);
    // Pixmaps and back renderers from the previous folder are dropped so nothing drawn from the
    // old deck is served again.
    cache_.clear();
    rueckenSaetze_.clear();
    return true;
}

QPixmap Kartenmotive::Vorderseite(Kartenstil stil, int karte, QSize groesse) {
    // Out-of-range cards or empty sizes return a null pixmap that is neither cached nor counted.
    if (karte < 1 || karte > 32 || groesse.isEmpty()) return {};
    // E.g. the tournament style, card 5 at 92×136 gives the key "v3/5/92x136"; the size is part of
    // the key, so each size is drawn separately.
    const QString schluessel = QStringLiteral("v%1/%2/%3x%4")
                                   .arg(static_cast<int>(stil))
                                   .arg(karte)
                                   .arg(groesse.width())
                                   .arg(groesse.height());
    auto it = cache_.constFind(schluessel);
    if (it != cache_.constEnd()) return *it;
    ++zeichnungen_;
    QImage bild = stil == Kartenstil::Deutsch
                      ? DeutschMalen(karte, groesse)
                      : FranzoesischMalen(karte, groesse, stil == Kartenstil::Turnier);
    QPixmap pm = QPixmap::fromImage(bild);
    cache_.insert(schluessel, pm);
    return pm;
}

QPixmap Kartenmotive::Rueckseite(int deckblatt, QSize groesse) {
    // The substitution happens before the key is built, so an invalid motif shares the cache entry
    // of motif 2.
    if (deckblatt < 1 || deckblatt > AnzahlDeckblaetter) deckblatt = 2;
    if (groesse.isEmpty()) return {};
    const QString schluessel =
        QStringLiteral("r%1/%2x%3").arg(deckblatt).arg(groesse.width()).arg(groesse.height());
    auto it = cache_.constFind(schluessel);
    if (it != cache_.constEnd()) return *it;
    ++zeichnungen_;
    QPixmap pm = QPixmap::fromImage(RueckseiteMalen(deckblatt, groesse));
    cache_.insert(schluessel, pm);
    return pm;
}

QImage Kartenmotive::FranzoesischMalen(int karte, QSize groesse, bool vierfarbig) {
    QImage bild = LeeresBild(groesse);
    // Without a loaded deck the image stays transparent, and Vorderseite caches that empty picture
    // under its key until the next Laden.
    if (!franz_) return bild;
    {
        // The painter lives in its own block so it has finished before VierfarbigUmfaerben reads
        // and rewrites the pixels.
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        ElementMalen(*franz_, p, ElementId(karte), QRectF(QPointF(0, 0), QSizeF(groesse)), true);
    }
    if (vierfarbig) VierfarbigUmfaerben(bild, DruckFarbe(karte));
    return bild;
}

void VierfarbigUmfaerben(QImage& bild, int druckfarbe) {
    // Only Pik and Karo are changed; hearts and clubs keep their printed colours.
    if (druckfarbe != Pik && druckfarbe != Karo) return;
    if (bild.format() != QImage::Format_ARGB32_Premultiplied)
        bild = bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb px = zeile[x];
            const int a = qAlpha(px);
            if (a == 0) continue;
            // Mit der Deckkraft vormultipliziert: zurückrechnen.
            const int r = qRed(px) * 255 / a, g = qGreen(px) * 255 / a, b = qBlue(px) * 255 / a;
            int nr = r, ng = g, nb = b;
            if (druckfarbe == Pik) {
                // Schwarz und dunkles Grau (Zeichen und Konturen) werden grün.
                const int hell = std::max({r, g, b});
                // Only dark, nearly grey pixels count as black; e.g. opaque (0,0,0) becomes
                // (0,110,30), while coloured dark pixels stay as they are.
                if (hell < 110 && std::max({r, g, b}) - std::min({r, g, b}) < 40) {
                    nr = hell / 3;
                    ng = 110 + hell / 2;
                    nb = 30 + hell / 3;
                } else {
                    continue;
                }
            } else {
                // Kräftiges Rot wird Gelb (dunkles Goldgelb, auf Weiß lesbar).
                if (r > 110 && g < r / 2 && b < r / 2) {
                    nr = std::min(255, r + 30);
                    ng = std::min(255, r * 3 / 4 + g / 2);
                    nb = b / 4;
                } else {
                    continue;
                }
            }
            // The new colour is multiplied by alpha again so the pixel stays valid in the
            // premultiplied format.
            zeile[x] = qRgba(nr * a / 255, ng * a / 255, nb * a / 255, a);
        }
    }
}

// Every coordinate is a fraction of r, so the suit scales with the rectangle; some curve control
// points lie slightly outside r, so a shape may reach a little past it.
void Kartenmotive::DeutscheFarbeMalen(QPainter& p, int farbe, const QRectF& r) {
    // save and restore keep the caller's pen, brush and render hints unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = r.width(), h = r.height();
    const double x = r.x(), y = r.y();
    // The outline grows with the width but never drops below 0.8 pixels.
    QPen kontur(QColor(40, 30, 20), std::max(0.8, w / 28.0));
    p.setPen(kontur);
    switch (farbe) {
    case Herz: {  // Rot: ein Herz
        QPainterPath herz;
        herz.moveTo(x + w * 0.5, y + h * 0.95);
        herz.cubicTo(x + w * 0.05, y + h * 0.62, x - w * 0.02, y + h * 0.3, x + w * 0.2, y + h * 0.12);
        herz.cubicTo(x + w * 0.35, y + h * 0.0, x + w * 0.48, y + h * 0.1, x + w * 0.5, y + h * 0.25);
        herz.cubicTo(x + w * 0.52, y + h * 0.1, x + w * 0.65, y + h * 0.0, x + w * 0.8, y + h * 0.12);
        herz.cubicTo(x + w * 1.02, y + h * 0.3, x + w * 0.95, y + h * 0.62, x + w * 0.5, y + h * 0.95);
        QLinearGradient gr(r.topLeft(), r.bottomRight());
        gr.setColorAt(0, QColor(235, 60, 50));
        gr.setColorAt(1, QColor(170, 10, 20));
        p.setBrush(gr);
        p.drawPath(herz);
        break;
    }
    case Karo: {  // Schellen: eine Schelle mit Band und Schlitz
        const QRectF kugel(x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.84);
        QRadialGradient gr(kugel.center() - QPointF(w * 0.15, h * 0.15), w * 0.6);
        gr.setColorAt(0, QColor(255, 225, 90));
        gr.setColorAt(1, QColor(200, 130, 10));
        p.setBrush(gr);
        p.drawEllipse(kugel);
        p.setBrush(QColor(190, 40, 30));
        p.drawRect(QRectF(x + w * 0.1, y + h * 0.42, w * 0.8, h * 0.14));
        p.setBrush(QColor(60, 40, 20));
        p.drawEllipse(QRectF(x + w * 0.42, y + h * 0.66, w * 0.16, h * 0.16));
        p.drawLine(QPointF(x + w * 0.5, y + h * 0.82), QPointF(x + w * 0.5, y + h * 0.9));
        break;
    }
    case Pik: {  // Grün: ein Blatt mit Stiel und Mittelrippe
        QPainterPath blatt;
        blatt.moveTo(x + w * 0.5, y + h * 0.02);
        blatt.cubicTo(x + w * 1.02, y + h * 0.25, x + w * 0.92, y + h * 0.65, x + w * 0.5, y + h * 0.8);
        blatt.cubicTo(x + w * 0.08, y + h * 0.65, x - w * 0.02, y + h * 0.25, x + w * 0.5, y + h * 0.02);
        QLinearGradient gr(r.topLeft(), r.bottomRight());
        gr.setColorAt(0, QColor(90, 180, 60));
        gr.setColorAt(1, QColor(20, 110, 30));
        p.setBrush(gr);
        p.drawPath(blatt);
        p.drawLine(QPointF(x + w * 0.5, y + h * 0.12), QPointF(x + w * 0.5, y + h * 0.98));
        p.setPen(QPen(QColor(20, 70, 20), std::max(0.6, w / 40.0)));
        for (double t : {0.3, 0.45, 0.6}) {
            p.drawLine(QPointF(x + w * 0.5, y + h * t), QPointF(x + w * 0.28, y + h * (t - 0.1)));
            p.drawLine(QPointF(x + w * 0.5, y + h * t), QPointF(x + w * 0.72, y + h * (t - 0.1)));
        }
        break;
    }
    // Every colour value other than Herz, Karo and Pik is drawn as an acorn.
    default: {  // Eichel: Frucht, Hütchen und Stiel
        p.setBrush(QColor(120, 80, 30));
        p.drawRect(QRectF(x + w * 0.46, y + h * 0.0, w * 0.08, h * 0.14));
        QRadialGradient nuss(QPointF(x + w * 0.42, y + h * 0.55), w * 0.45);
        nuss.setColorAt(0, QColor(240, 200, 100));
        nuss.setColorAt(1, QColor(190, 130, 40));
        p.setBrush(nuss);
        p.drawEllipse(QRectF(x + w * 0.2, y + h * 0.3, w * 0.6, h * 0.68));
        QPainterPath huetchen;
        huetchen.moveTo(x + w * 0.12, y + h * 0.45);
        huetchen.cubicTo(x + w * 0.12, y + h * 0.1, x + w * 0.88, y + h * 0.1, x + w * 0.88, y + h * 0.45);
        huetchen.closeSubpath();
        p.setBrush(QColor(110, 75, 35));
        p.drawPath(huetchen);
        p.setPen(QPen(QColor(70, 45, 20), std::max(0.6, w / 40.0)));
        for (double t : {0.3, 0.5, 0.7})
            p.drawLine(QPointF(x + w * t, y + h * 0.2), QPointF(x + w * t, y + h * 0.44));
        break;
    }
    }
    p.restore();
}

QImage Kartenmotive::DeutschMalen(int karte, QSize groesse) {
    QImage bild = LeeresBild(groesse);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double w = groesse.width(), h = groesse.height();
    // All sizes below are given for the 92-pixel card and scaled by s; at width 184, s is 2 and
    // the corner font 32 pixels.
    const double s = w / KartenBreite;
    // Die Kartenfläche: cremefarben mit dunklem Rand.
    const QRectF flaeche(0.5, 0.5, w - 1, h - 1);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(252, 248, 236));
    p.drawRoundedRect(flaeche, 5 * s, 5 * s);
    p.setPen(QPen(QColor(180, 160, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(flaeche.adjusted(3 * s, 3 * s, -3 * s, -3 * s), 3 * s, 3 * s);

    const int farbe = DruckFarbe(karte);
    const int rang = RangIndex(karte);
    static const std::array<const char*, 8> zeichen = {"7", "8", "9", "O", "K", "10", "A", "U"};
    static const std::array<const char*, 8> wort = {"", "", "", "Ober", "König", "", "Daus", "Unter"};
    const QString ecke = QString::fromLatin1(zeichen[static_cast<std::size_t>(rang - 1)]);
    const QColor schrift = farbe == Herz ? QColor(170, 10, 20) : QColor(30, 30, 30);

    // Eckzeichen oben links und (gedreht) unten rechts.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(static_cast<int>(16 * s));
    auto eckeMalen = [&]() {
        p.setFont(f);
        p.setPen(schrift);
        const QRectF text(2 * s, 4 * s, 20 * s, 18 * s);
        p.drawText(text, Qt::AlignCenter, ecke);
        DeutscheFarbeMalen(p, farbe, QRectF(5 * s, 23 * s, 14 * s, 16 * s));
    };
    eckeMalen();
    p.save();
    // Translating to the far corner and turning by 180° draws the same corner mark upside down at
    // bottom right.
    p.translate(w, h);
    p.rotate(180);
    eckeMalen();
    p.restore();

    // Mitte: bei den Zahlkarten die Farbzeichen in Anzahl des Werts, bei den
    // Bildern und dem Daus ein großes Zeichen mit dem Namen.
    const QString name = QString::fromUtf8(wort[static_cast<std::size_t>(rang - 1)]);
    // Only 7, 8, 9 and 10 have no name, so they take the pip layout.
    if (name.isEmpty()) {
        // Zwei Spalten zu drei oder vier Reihen, dazu Zeichen in der Mitte.
        const double zw = 16 * s, zh = 19 * s;
        const double links = w * 0.36, rechts = w * 0.64, mitte = w * 0.5;
        const double oben = h * 0.18, unten = h * 0.82;
        auto zeichen = [&](double x, double y) {
            DeutscheFarbeMalen(p, farbe, QRectF(x - zw / 2, y - zh / 2, zw, zh));
        };
        // Pips: two columns of three rows give 6 plus one middle pip for the 7; four rows give 8;
        // the 9 adds one centre pip and the 10 two more.
        const int anzahl = rang == Zehn ? 10 : rang + 6;
        const int reihen = anzahl == 7 ? 3 : 4;
        for (int i = 0; i < reihen; ++i) {
            // Rows are spread evenly from 18% to 82% of the height; at 136 pixels with four rows
            // that is about every 29 pixels.
            const double y = oben + (unten - oben) * i / (reihen - 1);
            zeichen(links, y);
            zeichen(rechts, y);
        }
        const double schritt = (unten - oben) / 3;
        if (anzahl == 7) zeichen(mitte, oben + (unten - oben) / 4);
        if (anzahl == 9) zeichen(mitte, h / 2);
        if (anzahl == 10) {
            zeichen(mitte, oben + schritt / 2);
            zeichen(mitte, unten - schritt / 2);
        }
    } else {
        DeutscheFarbeMalen(p, farbe, QRectF(w * 0.28, h * 0.26, w * 0.5, h * 0.36));
        QFont fn(QStringLiteral("DejaVu Serif"));
        fn.setBold(true);
        fn.setPixelSize(static_cast<int>(14 * s));
        p.setFont(fn);
        p.setPen(schrift);
        p.drawText(QRectF(0, h * 0.66, w, 18 * s), Qt::AlignCenter, name);
    }
    return bild;
}

QImage Kartenmotive::RueckseiteMalen(int deckblatt, QSize groesse) {
    QImage bild = LeeresBild(groesse);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Back decks are cached per motif; a deck that fails to load is not stored, so the next
    // uncached back tries again.
    std::shared_ptr<QSvgRenderer> r = rueckenSaetze_.value(deckblatt);
    if (!r && !ordner_.isEmpty()) {
        const QString datei =
            SvgDatei(ordner_, QString::fromLatin1(RueckenSaetze[static_cast<std::size_t>(deckblatt - 1)]));
        if (!datei.isEmpty()) {
            auto neu = std::make_shared<QSvgRenderer>(datei);
            // A deck is only accepted when it parses and contains a "back" element.
            if (neu->isValid() && neu->elementExists(QStringLiteral("back"))) r = neu;
        }
        if (r) rueckenSaetze_.insert(deckblatt, r);
    }
    if (r) {
        ElementMalen(*r, p, QStringLiteral("back"), QRectF(QPointF(0, 0), QSizeF(groesse)), true);
        return bild;
    }
    // Ersatz ohne Kartensatz: ein blaues Rautenmuster.
    const QRectF flaeche(0.5, 0.5, groesse.width() - 1, groesse.height() - 1);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(250, 250, 250));
    p.drawRoundedRect(flaeche, 5, 5);
    p.setBrush(QBrush(QColor(30, 60, 150), Qt::DiagCrossPattern));
    p.setPen(Qt::NoPen);
    p.fillRect(flaeche.adjusted(5, 5, -5, -5), QColor(60, 90, 180));
    p.fillRect(flaeche.adjusted(5, 5, -5, -5), QBrush(QColor(220, 230, 255), Qt::DiagCrossPattern));
    return bild;
}

QPixmap Kartenmotive::Farbzeichen(Kartenstil stil, int farbe, int kante) {
    if (farbe < 1 || farbe > 4 || kante <= 0) return {};
    // The key contains only the edge length, since suit marks are always square.
    const QString schluessel = QStringLiteral("f%1/%2/%3").arg(static_cast<int>(stil)).arg(farbe).arg(kante);
    auto it = cache_.constFind(schluessel);
    if (it != cache_.constEnd()) return *it;
    ++zeichnungen_;
    QImage bild = LeeresBild({kante, kante});
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(1, 1, kante - 2, kante - 2);
        if (stil == Kartenstil::Deutsch) {
            DeutscheFarbeMalen(p, farbe, r);
        } else if (franz_) {
            ElementMalen(*franz_, p, FarbId(farbe), r, false);
        }
    }
    // The colour number is passed as the print colour, so the recolouring relies on Pik and Karo
    // using the same numbering as farbe.
    if (stil == Kartenstil::Turnier) VierfarbigUmfaerben(bild, farbe);
    QPixmap pm = QPixmap::fromImage(bild);
    cache_.insert(schluessel, pm);
    return pm;
}

QPixmap Kartenmotive::Trumpfsymbol(Kartenstil stil, int spielart, int kante) {
    // For colour games the game type is handed on as the colour number and the style applies.
    if (IstFarbspiel(spielart)) return Farbzeichen(stil, spielart, kante);
    if (kante <= 0) return {};
    // No style in the key: the Grand and Null circle looks the same in every style.
    const QString schluessel = QStringLiteral("t%1/%2").arg(spielart).arg(kante);
    auto it = cache_.constFind(schluessel);
    if (it != cache_.constEnd()) return *it;
    ++zeichnungen_;
    QImage bild = LeeresBild({kante, kante});
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QRectF r(1, 1, kante - 2, kante - 2);
        const bool grand = IstGrandart(spielart);
        p.setPen(QPen(QColor(30, 30, 30), 1.2));
        p.setBrush(grand ? QColor(250, 215, 60) : QColor(245, 245, 245));
        p.drawEllipse(r);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        // The letter takes 60% of the edge, at least 6 pixels; e.g. an edge of 24 gives 14 pixels.
        f.setPixelSize(std::max(6, kante * 6 / 10));
        p.setFont(f);
        p.setPen(QColor(20, 20, 20));
        p.drawText(r, Qt::AlignCenter, grand ? QStringLiteral("G") : QStringLiteral("N"));
    }
    QPixmap pm = QPixmap::fromImage(bild);
    cache_.insert(schluessel, pm);
    return pm;
}

}  // namespace brix
