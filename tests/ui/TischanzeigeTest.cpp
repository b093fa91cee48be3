// Was der Spieler am Tisch sieht, gespielt mit echten Klicks durch den echten
// Spielablauf: eine vorgeschlagene (gehobene) Karte fällt zurück, sobald der
// Stich gespielt ist; die verdeckten Karten der Gegner rücken zusammen, damit
// keine Lücke verrät, wo im Blatt die gespielte Karte saß; bei jeder
// Fenstergröße verdeckt nichts ein Namensschild, und große Fenster zeigen
// große Karten.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>

#include "core/Stichregeln.h"
#include "core/Tisch.h"
#include "flow/Spielablauf.h"
#include "kontext/Warten.h"
#include "kontext/Zufall.h"
#include "settings/Einstellungen.h"
#include "tests/core/TischFixture.h"
#include "ui/BrixButton.h"
#include "ui/Hauptfenster.h"
#include "ui/Kartenbild.h"
#include "ui/Kartenmotive.h"
#include "ui/Tischansicht.h"
#include "tests/ui/Fensterhilfen.h"

using namespace brix;
using brix::test::K;
namespace L = brix::layout;

using brix::test::Motive;
using brix::test::PlatzVon;

namespace {

class Tischanzeige : public brix::test::Fenstertisch {
protected:
    void Einstellen() override { t.Mausklick = false; }

    // Grand von Sitz 2; Sitz 2 spielt Kreuz-Dame aus (mitten aus seinem
    // sortierten Blatt), Sitz 3 Kreuz-8: der Anwender ist am Zug.
    void AnwenderAmZug() {
        GrandKreuzDameAusgespielt();
        f->AllesAnzeigen();
        ansicht->AnwenderAmZug();
        ansicht->MenueSetzen(Menue::Tipp, true, true, "&Tipp");
    }

    // Die sichtbaren Rückseiten einer Gegnerspalte liegen lückenlos oben
    // (j = 1 oberste); liefert ihre Zahl, -1 bei einer Lücke.
    int Rueckseiten(int sitz) {
        const int basis = sitz == 2 ? 12 : 22;
        int zahl = 0;
        bool luecke = false;
        for (int j = 1; j <= 10; ++j) {
            const Kartenbild* k = f->Gegnerkarte(basis + 11 - j);
            if (!k->isVisible()) {
                luecke = true;
                continue;
            }
            if (luecke) return -1;
            ++zahl;
            EXPECT_EQ(k->Karte(), 0) << "die Rückseite nennt ihre Karte";
        }
        // Die Spalte endet mit ihrer untersten Karte.
        if (zahl > 0) {
            const QRect unterste = f->Gegnerkarte(basis + 11 - zahl)->geometry();
            EXPECT_LE(f->Gegnerspalte(sitz)->height(), unterste.bottom() + 1);
            EXPECT_GT(f->Gegnerspalte(sitz)->height(), unterste.y());
        }
        return zahl;
    }

};

}  // namespace

// "Karte vorschlagen" hebt eine Karte; der Anwender spielt eine andere. Nach
// dem Stich liegt keine Karte mehr gehoben, und die gehobene Karte hat das
// Schild von Sitz 1 nicht verdeckt. Die Gegner spielen den nächsten Stich
// durch den Ablauf: ihre verdeckten Karten rücken zusammen.
TEST_F(Tischanzeige, VorschlagFaelltZurueckVerdeckteHaendeOhneLuecke) {
    AnwenderAmZug();
    // Sitz 2 hat die Kreuz-Dame aus der Mitte seines Blatts gespielt.
    EXPECT_EQ(Rueckseiten(2), 9);
    EXPECT_EQ(Rueckseiten(3), 9);

    QTest::mouseClick(f->Symbol(4), Qt::LeftButton);
    const int R = f->Handzeile();
    int gehoben = 0, vorschlag = 0;
    for (int p = 1; p <= 10; ++p) {
        Kartenbild* k = f->Handkarte(p);
        if (!k->isVisible() || k->y() == R) continue;
        ++gehoben;
        vorschlag = k->Karte();
        EXPECT_FALSE(k->geometry().intersects(f->Schild(1)->geometry()));
    }
    ASSERT_EQ(gehoben, 1);
    // Eine andere Kreuzkarte spielen.
    int andere = 0;
    for (const char* n : {"Kreuz-As", "Kreuz-10", "Kreuz-König"})
        if (K(n) != vorschlag && andere == 0) andere = K(n);
    QTest::mouseClick(f->Handkarte(PlatzVon(t, andere)), Qt::LeftButton);
    ASSERT_EQ(t.Spiel.Stich, 2);
    ASSERT_EQ(t.AmSpiel, 1);
    for (int p = 1; p <= 10; ++p)
        if (f->Handkarte(p)->isVisible()) { EXPECT_EQ(f->Handkarte(p)->y(), R) << "Platz " << p; }

    // Zweiter Stich: Pik-As, die Computer spielen darauf.
    QTest::mouseClick(f->Handkarte(PlatzVon(t, K("Pik-As"))), Qt::LeftButton);
    ASSERT_GE(t.Spiel.Stich, 3);
    EXPECT_EQ(Rueckseiten(2), 8);
    EXPECT_EQ(Rueckseiten(3), 8);
}

// Von 800 x 600 bis 1920 x 1080: die Karten wachsen in großen Fenstern mit dem
// Fenster (jede Größe wird einmal gezeichnet), und weder eine gehobene Karte
// noch ein Aktionsknopf verdeckt ein Namensschild.
TEST_F(Tischanzeige, GrosseFensterGrosseKartenNichtsVerdecktEinSchild) {
    AnwenderAmZug();
    ansicht->KnopfSetzen(Knopf::Auflegen, true, true, "A&uflegen", "");
    ansicht->KnopfSetzen(Knopf::Rest, true, true, "&Rest abg.", "");
    const QList<QSize> groessen = {QSize(800, 600), QSize(1280, 1024), QSize(1600, 1000), QSize(1920, 1080)};
    int zeichnungen = 0;
    for (int runde = 1; runde <= 2; ++runde) {
        if (runde == 2) zeichnungen = Motive().Zeichnungen();
        for (const QSize& g : groessen) {
            f->resize(g);
            QCoreApplication::processEvents();
            const std::string fall = std::to_string(g.width()) + "x" + std::to_string(g.height());
            const QSize karte = L::Kartengroesse(L::Kartenfaktor(g.width(), g.height()));
            EXPECT_EQ(f->Kartengroesse(), karte) << fall;
            if (g.width() >= 1600) { EXPECT_GT(karte.width(), 92 * 1.2) << fall; }
            if (g == QSize(800, 600)) { EXPECT_EQ(karte, QSize(92, 136)); }
            for (int p = 1; p <= 10; ++p) {
                Kartenbild* k = f->Handkarte(p);
                if (!k->isVisible()) continue;
                EXPECT_EQ(k->size(), karte) << fall;
                EXPECT_EQ(k->Bild().size(), karte) << fall;
                const QRect gehoben = k->geometry().translated(0, -L::Hub(f->Kartenfaktor()));
                for (int s = 1; s <= 3; ++s)
                    EXPECT_FALSE(gehoben.intersects(f->Schild(s)->geometry())) << fall << " Platz " << p;
            }
            EXPECT_EQ(f->Gegnerkarte(22)->size(), karte) << fall;
            EXPECT_EQ(f->Stichkarte(2)->size(), karte) << fall;
            for (BrixButton* b : {f->cmdAufdecken, f->cmdRest}) {
                ASSERT_TRUE(b->isVisible());
                for (int s = 1; s <= 3; ++s)
                    EXPECT_FALSE(b->geometry().intersects(f->Schild(s)->geometry())) << fall << " Schild " << s;
                EXPECT_LE(b->geometry().right(), g.width()) << fall;
            }
        }
    }
    // Die zweite Runde durch dieselben Größen zeichnet nichts neu.
    EXPECT_EQ(Motive().Zeichnungen(), zeichnungen);
}

// Große Schrift (120 dpi: 12 Twips je Pixel, breitere Schilder, größere
// Anwendungsschrift): im kleinen Fenster berührt die Hand mit zwölf Karten
// beim Drücken kein Schild der Gegner, und im kleinsten Fenster verdeckt keine
// Stichkarte das Schild von Sitz 1.
TEST_F(Tischanzeige, GrosseSchriftKleinesFensterNichtsBeruehrtEinSchild) {
    const QFont schrift = QApplication::font();
    for (const double twips : {15.0, 12.0}) {
        QFont gross = schrift;
        gross.setPointSizeF(schrift.pointSizeF() * 15.0 / twips);
        QApplication::setFont(gross);
        Anzeigeoptionen o = f->Optionen();
        o.TwipsProPixel = twips;
        f->OptionenSetzen(o);
        const std::string dpi = std::to_string(static_cast<int>(1440 / twips)) + " dpi";

        // Drücken bei 800 x 600: zwölf Karten, die beiden Skatkarten gehoben.
        brix::test::GrandVerteilen(t);
        KartenFuerSpielart(t, Grand);
        t.Phase = 2;
        t.Spiel.Alleinspieler = 1;
        BlattAufbauen(t, 1, Grand, true, false);
        f->resize(800, 600);
        QCoreApplication::processEvents();
        f->AllesAnzeigen();
        QCoreApplication::processEvents();
        int gehoben = 0, sichtbar = 0;
        for (int p = 1; p <= 12; ++p) {
            Kartenbild* k = f->Handkarte(p);
            if (!k->isVisible()) continue;
            ++sichtbar;
            gehoben += k->y() < f->Handzeile();
            // Berühren heißt: kein Pixel Luft dazwischen.
            const QRect r = k->geometry().adjusted(-1, -1, 1, 1);
            for (int s = 1; s <= 3; ++s)
                EXPECT_FALSE(r.intersects(f->Schild(s)->geometry()))
                    << dpi << ", Platz " << p << " berührt das Schild von Sitz " << s;
        }
        EXPECT_EQ(sichtbar, 12) << dpi;
        EXPECT_EQ(gehoben, 2) << dpi;

        // Der Stich im kleinsten Fenster (600 x 450): Sitz 2 und 3 haben
        // gespielt, der Platz von Sitz 1 liegt bereit.
        AnwenderAmZug();
        f->resize(600, 450);
        QCoreApplication::processEvents();
        EXPECT_TRUE(f->Stichkarte(2)->isVisible()) << dpi;
        EXPECT_TRUE(f->Stichkarte(3)->isVisible()) << dpi;
        for (int sitz = 1; sitz <= 3; ++sitz) {
            const QRect stich = f->Stichkarte(sitz)->geometry();
            EXPECT_EQ(stich.size(), f->Kartengroesse()) << dpi << ", Stich " << sitz;
            EXPECT_FALSE(stich.intersects(f->Schild(1)->geometry()))
                << dpi << ": Stichkarte " << sitz << " " << stich.y() << "+" << stich.height() << ", Schild 1 oben "
                << f->Schild(1)->y();
            EXPECT_GE(stich.y(), 0) << dpi;
        }
    }
    QApplication::setFont(schrift);
}
