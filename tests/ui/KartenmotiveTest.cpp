// Die Kartenmotive: alle drei Stile, Zwischenspeicher, Umfärbung, fehlende
// oder zerstörte Kartensätze.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "core/Kartennamen.h"
#include "core/Tisch.h"
#include "ui/Kartenmotive.h"
#include "tests/ui/Fensterhilfen.h"

using namespace brix;

using brix::test::Motive;

namespace {

// Zählt Pixel, deren Farbe deutlich grün, gelb, rot oder schwarz ist.
struct Farbzaehlung {
    int gruen = 0, gelb = 0, rot = 0, schwarz = 0;
};

Farbzaehlung Zaehlen(const QPixmap& pm) {
    Farbzaehlung z;
    const QImage bild = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.alpha() < 200) continue;
            const int r = c.red(), g = c.green(), b = c.blue();
            if (g > r + 40 && g > b + 40) ++z.gruen;
            if (r > 180 && g > 120 && b < 80) ++z.gelb;
            if (r > 150 && g < 60 && b < 60) ++z.rot;
            if (r < 50 && g < 50 && b < 50) ++z.schwarz;
        }
    return z;
}

}  // namespace

TEST(Kartenmotive, AlleKartenInAllenStilen) {
    Kartenmotive& m = Motive();
    for (Kartenstil stil : {Kartenstil::Deutsch, Kartenstil::Franzoesisch, Kartenstil::Turnier})
        for (int k = 1; k <= 32; ++k) {
            const QPixmap pm = m.Vorderseite(stil, k);
            ASSERT_FALSE(pm.isNull()) << KartenName(k);
            EXPECT_EQ(pm.size(), QSize(KartenBreite, KartenHoehe));
            // Keine leere Karte: genug deckende Pixel.
            const QImage bild = pm.toImage();
            int deckend = 0;
            for (int y = 0; y < bild.height(); y += 4)
                for (int x = 0; x < bild.width(); x += 4) deckend += qAlpha(bild.pixel(x, y)) > 200;
            EXPECT_GT(deckend, 600) << KartenName(k);
        }
    for (int d = 0; d <= AnzahlDeckblaetter + 1; ++d) EXPECT_FALSE(m.Rueckseite(d).isNull()) << d;
    EXPECT_TRUE(m.Vorderseite(Kartenstil::Turnier, 0).isNull());
    EXPECT_TRUE(m.Vorderseite(Kartenstil::Turnier, 33).isNull());
}

TEST(Kartenmotive, JedeGroesseNurEinmalGezeichnet) {
    Kartenmotive& m = Motive();
    const QPixmap a = m.Vorderseite(Kartenstil::Turnier, KreuzBube, {70, 100});
    const int n = m.Zeichnungen();
    const QPixmap b = m.Vorderseite(Kartenstil::Turnier, KreuzBube, {70, 100});
    EXPECT_EQ(m.Zeichnungen(), n);
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    // Eine andere Größe oder ein anderer Stil wird neu gezeichnet.
    m.Vorderseite(Kartenstil::Franzoesisch, KreuzBube, {70, 100});
    m.Vorderseite(Kartenstil::Turnier, KreuzBube, {71, 100});
    EXPECT_EQ(m.Zeichnungen(), n + 2);
}

TEST(Kartenmotive, VierfarbigPikGruenKaroGelb) {
    Kartenmotive& m = Motive();
    const int pik7 = KarteAusName("Pik-7"), karo7 = KarteAusName("Karo-7");
    const int herz7 = KarteAusName("Herz-7"), kreuz7 = KarteAusName("Kreuz-7");
    const Farbzaehlung pikF = Zaehlen(m.Vorderseite(Kartenstil::Franzoesisch, pik7));
    const Farbzaehlung pikT = Zaehlen(m.Vorderseite(Kartenstil::Turnier, pik7));
    EXPECT_GT(pikF.schwarz, 100);
    EXPECT_EQ(pikF.gruen, 0);
    EXPECT_GT(pikT.gruen, 100);
    EXPECT_LT(pikT.schwarz, pikF.schwarz / 10);

    const Farbzaehlung karoF = Zaehlen(m.Vorderseite(Kartenstil::Franzoesisch, karo7));
    const Farbzaehlung karoT = Zaehlen(m.Vorderseite(Kartenstil::Turnier, karo7));
    EXPECT_GT(karoF.rot, 100);
    EXPECT_GT(karoT.gelb, 100);
    EXPECT_LT(karoT.rot, karoF.rot / 10);

    // Herz bleibt rot, Kreuz bleibt schwarz.
    EXPECT_GT(Zaehlen(m.Vorderseite(Kartenstil::Turnier, herz7)).rot, 100);
    const Farbzaehlung kreuzT = Zaehlen(m.Vorderseite(Kartenstil::Turnier, kreuz7));
    EXPECT_GT(kreuzT.schwarz, 100);
    EXPECT_EQ(kreuzT.gruen, 0);
}

TEST(Kartenmotive, FehlenderOderZerstoerterKartensatz) {
    QTemporaryDir leer;
    Kartenmotive m;
    EXPECT_FALSE(m.Laden(leer.path()));
    EXPECT_FALSE(m.Geladen());

    // Ein Ordner mit einer kaputten Datei.
    QTemporaryDir kaputt;
    QDir(kaputt.path()).mkpath(QStringLiteral("svg-standard"));
    QFile f(kaputt.path() + QStringLiteral("/svg-standard/standard.svgz"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein SVG");
    f.close();
    EXPECT_FALSE(m.Laden(kaputt.path()));

    // Ein gültiges SVG ohne die Karten.
    QFile g(kaputt.path() + QStringLiteral("/svg-standard/standard.svgz"));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect id='back' "
            "width='10' height='10'/></svg>");
    g.close();
    EXPECT_FALSE(m.Laden(kaputt.path()));

    // Der geladene Zustand bleibt nach einem Fehlschlag erhalten.
    ASSERT_TRUE(m.Laden());
    EXPECT_FALSE(m.Laden(leer.path()));
    EXPECT_TRUE(m.Geladen());
    EXPECT_FALSE(m.Vorderseite(Kartenstil::Franzoesisch, 1).isNull());
}
