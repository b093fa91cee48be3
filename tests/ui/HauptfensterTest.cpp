// Das Tischfenster zeichnet einen gegebenen Tisch nach den Maßen des Layouts.
#include <gtest/gtest.h>

#include <QLabel>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>

#include "core/Stichregeln.h"
#include "core/Tisch.h"
#include "tests/core/TischFixture.h"
#include "ui/BrixButton.h"
#include "ui/Hauptfenster.h"
#include "ui/Kartenbild.h"
#include "ui/Kartenmotive.h"
#include "ui/TischLayout.h"
#include "tests/ui/Fensterhilfen.h"

using namespace brix;
using brix::test::K;
namespace L = brix::layout;

using brix::test::Motive;

namespace {

class TischfensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        NamenSetzen(t, KartensatzFranzoesisch);
        t.Spieler[1].Name = "Spieler1";
        t.Spieler[2].Name = "Computer1";
        t.Spieler[3].Name = "Computer2";
        brix::test::GrandVerteilen(t);
        brix::test::Ansagen(t, Grand, 1);
        t.Phase = 1;
        f = std::make_unique<Hauptfenster>(t, Motive());
        Anzeigeoptionen o;
        o.Animation = false;
        f->OptionenSetzen(o);
        f->resize(1000, 700);
        f->show();
        QCoreApplication::processEvents();
        f->AllesAnzeigen();
    }

    Tisch t;
    std::unique_ptr<Hauptfenster> f;
};

}  // namespace

// The expected geometry comes from the same layout functions at width 1000 and height 700, so this
// checks that the window follows the layout rather than fixed pixels; each of the ten slots must
// show the tournament-style front of exactly the card held there, and slot 11 stays hidden with
// ten cards.
TEST_F(TischfensterTest, HandUndGegnerspaltenNachDenMassen) {
    const double S = L::Skalierung(1000);
    EXPECT_DOUBLE_EQ(f->Skalierung(), S);
    const int R = L::Handzeile(700);
    EXPECT_EQ(f->Handzeile(), R);
    for (int slot = 1; slot <= 10; ++slot) {
        Kartenbild* k = f->Handkarte(slot);
        EXPECT_TRUE(k->isVisible()) << slot;
        EXPECT_EQ(k->geometry(), QRect(L::HandX(1000, S, 0, slot, 10), R, 92, 136)) << slot;
        EXPECT_EQ(k->Karte(), t.Spieler[1].Blatt[slot]);
        EXPECT_EQ(k->Bild().cacheKey(),
                  Motive().Vorderseite(Kartenstil::Turnier, k->Karte()).cacheKey());
    }
    EXPECT_FALSE(f->Handkarte(11)->isVisible());
    // Der Kreuz-Bube steht im Grand ganz links (Platz 10).
    EXPECT_EQ(f->Handkarte(10)->Karte(), K("Kreuz-Bube"));

    // Fenster bis 800 Pixel hoch: gestauchte Spalten (26 S).
    const double schritt = 26.0 * S;
    // Both opponent columns use the compressed step of 26 S, because the window height of 700 is
    // below the 800-pixel limit.
    EXPECT_EQ(f->Gegnerspalte(2)->geometry(), L::Spalte(2, 1000, S, 0, schritt));
    EXPECT_EQ(f->Gegnerspalte(3)->geometry(), L::Spalte(3, 1000, S, 0, schritt));
    const QPixmap ruecken = Motive().Rueckseite(2);
    // Cards 13 to 32 are the twenty opponent cards, ten per column, and every one must show back
    // number 2.
    for (int nr = 13; nr <= 32; ++nr) {
        EXPECT_TRUE(f->Gegnerkarte(nr)->isVisible()) << nr;
        EXPECT_EQ(f->Gegnerkarte(nr)->Bild().cacheKey(), ruecken.cacheKey()) << nr;
    }
    // Oberste Karte 22 oben im Behälter, jede weitere einen Schritt tiefer.
    EXPECT_EQ(f->Gegnerkarte(22)->y(), 0);
    // Card 13 is the tenth card from the top, so it sits SpaltenKarteY(10, schritt) down, while
    // card 22 starts at 0.
    EXPECT_EQ(f->Gegnerkarte(13)->y(), L::SpaltenKarteY(10, schritt));

    // Die Namensschilder: Sitz 1 über der linken Handkarte (4 Pixel über der
    // gehobenen Zeile), 2 und 3 unter ihrer Spalte.
    EXPECT_EQ(f->Schild(1)->geometry(), QRect(L::HandX(1000, S, 0, 10, 10), R - 40 - 4 - 38, 155, 38));
    // The label of seat 2 starts below its column: nine steps cover the start of the tenth card,
    // then the card's 92 pixels, then a 5-pixel gap.
    EXPECT_EQ(f->Schild(2)->geometry().topLeft(),
              QPoint(0, f->Gegnerspalte(2)->y() + static_cast<int>(9 * schritt) + 92 + 5));
    EXPECT_EQ(f->Namenslabel(2)->text(), QStringLiteral("Computer1"));
}

// In phase 2, seat 1 holds twelve cards including the skat; after sorting for Grand, exactly the
// two skat cards are raised by 40 pixels.
TEST_F(TischfensterTest, ZwoelfKartenMitSkatUndGehobeneSkatkarten) {
    t.Phase = 2;
    f->KartenSpieler1Sortieren(Grand);
    const double S = f->Skalierung();
    const int R = f->Handzeile();
    int gehoben = 0;
    for (int slot = 1; slot <= 12; ++slot) {
        Kartenbild* k = f->Handkarte(slot);
        ASSERT_TRUE(k->isVisible()) << slot;
        EXPECT_EQ(k->x(), L::HandX(1000, S, 0, slot, 12));
        const bool skat = t.Karten[k->Karte()].Besitzer == ImSkat;
        EXPECT_EQ(k->y(), skat ? R - 40 : R) << slot;
        gehoben += skat;
    }
    EXPECT_EQ(gehoben, 2);
    // Slot 12 lies two steps of int(35 * S) plus one pixel left of slot 10; for example, with S =
    // 1 that is 71 pixels.
    EXPECT_EQ(f->Handkarte(12)->x(), f->Handkarte(10)->x() - 2 * static_cast<int>(35 * S) - 1);
}

// All ten geometries are recorded first, so only the suggested card may change; the expected
// offset is exactly 40 pixels upward.
TEST_F(TischfensterTest, VorschlagHebtNurDieseKarte) {
    QList<QRect> vorher;
    for (int slot = 1; slot <= 10; ++slot) vorher.append(f->Handkarte(slot)->geometry());
    const int karte = K("Pik-As");
    t.Karten[karte].Tipp = true;
    // Mit gesetzter Vorschlagsmarke hebt das nächste Anordnen nur diese Karte.
    f->VorschlagBeimAnordnen();
    f->KartenAnordnen();
    // Arranging uses up the suggestion, so Tipp must be cleared again afterwards.
    EXPECT_FALSE(t.Karten[karte].Tipp);
    for (int slot = 1; slot <= 10; ++slot) {
        const QRect r = f->Handkarte(slot)->geometry();
        if (t.Spieler[1].Blatt[slot] == karte)
            EXPECT_EQ(r, vorher[slot - 1].translated(0, -40));
        else
            EXPECT_EQ(r, vorher[slot - 1]) << slot;
    }
}

// Pressing raises the card by 40 pixels, and releasing drops it back; the release at y 140 in the
// raised card's coordinates still counts as one click on slot 3.
TEST_F(TischfensterTest, DrueckenHebtKlickMeldetGesperrtNicht) {
    f->KartenAnspielbarMachen(false, false);
    QSignalSpy klick(f.get(), &Hauptfenster::KarteGeklickt);
    Kartenbild* k = f->Handkarte(3);
    const int R = f->Handzeile();
    QTest::mousePress(k, Qt::LeftButton, {}, QPoint(50, 100));
    EXPECT_EQ(k->y(), R - 40);
    QTest::mouseRelease(k, Qt::LeftButton, {}, QPoint(50, 140));  // über der alten Lage
    EXPECT_EQ(k->y(), R);
    ASSERT_EQ(klick.count(), 1);
    EXPECT_EQ(klick[0][0].toInt(), 3);

    // Im Kartenspiel, wenn ein anderer dran ist: kein Heben.
    t.Phase = 4;
    // With another seat to move in phase 4, a press no longer raises the card, but this press and
    // release still emit KarteGeklickt, which is the second count below.
    t.AmSpiel = 2;
    QTest::mousePress(k, Qt::LeftButton, {}, QPoint(50, 100));
    EXPECT_EQ(k->y(), R);
    QTest::mouseRelease(k, Qt::LeftButton, {}, QPoint(50, 100));

    // Gesperrt: kein Klick.
    f->KartenSperren(false);
    // After KartenSperren the click emits nothing, so the count stays at 2.
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(50, 100));
    EXPECT_EQ(klick.count(), 2);  // der Klick oben (AmSpiel 2 sperrt nicht das Klicken)
}

// The number of motif renderings is read after drawing at 1300 x 900; returning to a size whose
// cards match the start must reuse the images already drawn instead of rendering new ones.
TEST_F(TischfensterTest, NeuzeichnenOhneNeuesSvg) {
    f->resize(1300, 900);
    QCoreApplication::processEvents();
    f->AllesAnzeigen();
    const int n = Motive().Zeichnungen();
    f->AllesAnzeigen();
    f->resize(1200, 800);  // Kartengröße wie beim Start (1000 x 700)
    QCoreApplication::processEvents();
    f->AllesAnzeigen();
    // grab() forces a full paint, so any rendering still pending would show up in the count.
    f->grab();
    EXPECT_EQ(Motive().Zeichnungen(), n);
    EXPECT_DOUBLE_EQ(f->Skalierung(), 1.5);
    f->resize(600, 500);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(f->Skalierung(), 0.8);
}

// Animation is switched on here; the first trick is then played card by card, and the window's
// state is checked after each move.
TEST_F(TischfensterTest, KarteFliegtZumStich) {
    Anzeigeoptionen o = f->Optionen();
    o.Animation = true;
    o.Grafik = 1;
    f->OptionenSetzen(o);
    KartenspielVorbereiten(t, 2);
    t.Phase = 4;
    const int karte = K("Karo-As");
    int slot = 0;
    // The slot must be looked up before KarteAusspielen, because KarteZumStich is given the slot
    // the card came from.
    for (int s = 1; s <= 10; ++s)
        if (t.Spieler[2].Blatt[s] == karte) slot = s;
    ASSERT_GT(slot, 0);
    KarteAusspielen(t, 2, karte);
    // The third argument is the card's position in the trick (1 to 3), and the fourth is its
    // source slot.
    f->KarteZumStich(2, 1, 1, slot);
    Kartenbild* st = f->Stichkarte(2);
    EXPECT_TRUE(st->isVisible());
    EXPECT_EQ(st->pos(), L::StichPlatz(2, 1000, 700, 0));
    // In the check that follows, j = 1 maps to card 22 at the top and j = 10 to card 13 at the
    // bottom, the only one hidden.
    EXPECT_EQ(st->Karte(), karte);
    // Die verdeckte Spalte rückt zusammen: oben neun Rückseiten, die unterste fehlt.
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(f->Gegnerkarte(12 + 11 - j)->isVisible(), j <= 9) << j;

    // Sitz 3 und der Benutzer folgen; die Handkarte verschwindet.
    KarteAusspielen(t, 3, K("Karo-König"));
    // The source slot 2 is passed as given, without looking it up in seat 3's hand.
    f->KarteZumStich(3, 1, 2, 2);
    const int karo8 = K("Karo-8");
    int platz = 0;
    for (int s = 1; s <= 10; ++s)
        if (t.Spieler[1].Blatt[s] == karo8) platz = s;
    // Seat 1 must be allowed to follow with Karo-8; otherwise the trick below would not be a legal
    // one.
    ASSERT_TRUE(KarteErlaubt(t, 1, karo8));
    KarteAusspielen(t, 1, karo8);
    f->KarteZumStich(1, 1, 3, platz);
    EXPECT_FALSE(f->Handkarte(platz)->isVisible());
    EXPECT_EQ(f->Stichkarte(1)->pos(), L::StichPlatz(1, 1000, 700, 0));
    EXPECT_TRUE(f->Stichkarte(3)->isVisible());
    // StichLeeren hides the trick cards, including the one shown for seat 2.
    f->StichLeeren();
    EXPECT_FALSE(st->isVisible());
}

// With Linksb set, the opponent columns fan out in an arc: seat 2 (cards 13 to 22) is shifted left
// by Bogenversatz(k), and seat 3 (cards 23 to 32) right by the same amount.
TEST_F(TischfensterTest, KartenFaechernImBogen) {
    Anzeigeoptionen o = f->Optionen();
    o.Linksb = true;
    f->OptionenSetzen(o);
    // Platz k (1 = unterste Karte) rückt bei Sitz 2 nach links, bei Sitz 3 nach rechts.
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(f->Gegnerkarte(12 + k)->x(), -L::Bogenversatz(k)) << k;
        EXPECT_EQ(f->Gegnerkarte(22 + k)->x(), L::Bogenversatz(k)) << k;
    }
}

// A game dialog is placed so that the bottom edge of its frame lies 4 pixels above the name label
// of seat 1, in global coordinates; bottom() + 1 is used because QRect::bottom is one less than
// top plus height.
TEST_F(TischfensterTest, DialogPlatzierenUndEinblenden) {
    QDialog d(f.get());
    d.resize(300, 120);
    d.show();
    f->DialogPlatzieren(&d, layout::Dialogart::Spieldialog);
    const QRect schild(f->Schild(1)->mapToGlobal(QPoint(0, 0)), f->Schild(1)->size());
    EXPECT_EQ(d.frameGeometry().bottom() + 1, schild.y() - 4);

    Anzeigeoptionen o = f->Optionen();
    o.Alpha = true;
    o.Grafik = 3;
    f->OptionenSetzen(o);
    // Without fading the dialog is fully opaque; fading in starts it at opacity 0 but leaves it
    // enabled.
    f->Einblenden(&d, false);
    EXPECT_DOUBLE_EQ(d.windowOpacity(), 1.0);
    f->Einblenden(&d, true);
    EXPECT_NEAR(d.windowOpacity(), 0.0, 0.01);
    EXPECT_TRUE(d.isEnabled());
    // Online kein Verlauf, der Dialog ist sofort sichtbar.
    o.InternetModus = true;
    f->OptionenSetzen(o);
    EXPECT_EQ(f->Einblenden(&d, false), 0);
    EXPECT_DOUBLE_EQ(d.windowOpacity(), 1.0);
}

// Toolbar button 3 follows the enabled state of mnuLetzterStich, and button 4 follows mnuTipp, but
// only while Wertung is unset and after IconLetzterStichAktuallisieren refreshes it.
TEST_F(TischfensterTest, SymbolleisteFolgtIhrenBefehlen) {
    BrixButton* letzter = f->Symbol(3);
    EXPECT_FALSE(letzter->isEnabled());
    f->mnuLetzterStich->setEnabled(true);
    EXPECT_TRUE(letzter->isEnabled());
    // Vorschlag nur mit "&Tipp", Anfängermodus und ohne Wertung.
    f->mnuTipp->setEnabled(true);
    EXPECT_TRUE(f->Symbol(4)->isEnabled());
    t.Spiel.Wertung = true;
    f->IconLetzterStichAktuallisieren();
    EXPECT_FALSE(f->Symbol(4)->isEnabled());
    // Tonknöpfe teilen sich den Platz; der sichtbare zeigt den Zustand.
    EXPECT_TRUE(f->Symbol(0)->isVisible());
    EXPECT_FALSE(f->Symbol(7)->isVisible());
    EXPECT_EQ(f->Symbol(0)->toolTip(), QStringLiteral("Ton ausschalten"));
    f->TonAnzeigen(false);
    EXPECT_FALSE(f->Symbol(0)->isVisible());
    EXPECT_TRUE(f->Symbol(7)->isVisible());
    EXPECT_EQ(f->Symbol(7)->toolTip(), QStringLiteral("Ton (ausgeschaltet)"));
    // Buttons 0 and 7 share one geometry, so only the visible one shows the sound state.
    EXPECT_EQ(f->Symbol(0)->geometry(), f->Symbol(7)->geometry());
    // Ohne Tonausgabe: Aus-Knopf verborgen, An-Knopf gesperrt.
    Anzeigeoptionen o = f->Optionen();
    o.TonGeraet = false;
    f->OptionenSetzen(o);
    EXPECT_FALSE(f->Symbol(0)->isVisible());
    EXPECT_TRUE(f->Symbol(7)->isVisible());
    EXPECT_FALSE(f->Symbol(7)->isEnabled());
}

// Keyboard buttons appear only with the Tastatur option and playable cards; slots 1 to 10 get the
// mnemonics &1 to &0, aligned with their card's left and bottom edges.
TEST_F(TischfensterTest, TastaturknoepfeUnterDenKarten) {
    for (int slot = 1; slot <= 12; ++slot) EXPECT_FALSE(f->Tastaturknopf(slot)->isVisible());
    Anzeigeoptionen o = f->Optionen();
    o.Tastatur = true;
    f->OptionenSetzen(o);
    f->KartenAnspielbarMachen(false, false);
    const QStringList texte = {"&1", "&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9", "&0"};
    for (int slot = 1; slot <= 10; ++slot) {
        BrixButton* b = f->Tastaturknopf(slot);
        EXPECT_TRUE(b->isVisible()) << slot;
        EXPECT_EQ(b->text(), texte[slot - 1]);
        const QRect k = f->Handkarte(slot)->geometry();
        EXPECT_EQ(b->x(), k.x());
        EXPECT_EQ(b->geometry().bottom(), k.bottom());
    }
    EXPECT_FALSE(f->Tastaturknopf(11)->isVisible());
    QSignalSpy klick(f.get(), &Hauptfenster::KarteGeklickt);
    QTest::keyClick(f.get(), Qt::Key_3, Qt::AltModifier);
    // The Alt+3 click may arrive through the event loop, so the spy waits up to 500 ms before
    // counting.
    if (klick.isEmpty()) klick.wait(500);
    ASSERT_EQ(klick.count(), 1);
    EXPECT_EQ(klick[0][0].toInt(), 3);
}

// The first trick of the Grand is played; the test expects seat 2 to win with Karo-As.
TEST_F(TischfensterTest, StichZeigenUndEinsammeln) {
    KartenspielVorbereiten(t, 2);
    t.Phase = 4;
    const struct {
        int sitz;
        const char* karte;
    } zuege[] = {{2, "Karo-As"}, {3, "Karo-König"}, {1, "Karo-8"}};
    for (int pos = 1; pos <= 3; ++pos) {
        const int k = K(zuege[pos - 1].karte);
        int platz = 0;
        for (int s = 1; s <= 10; ++s)
            if (t.Spieler[zuege[pos - 1].sitz].Blatt[s] == k) platz = s;
        KarteAusspielen(t, zuege[pos - 1].sitz, k);
        f->KarteZumStich(zuege[pos - 1].sitz, 1, pos, platz);
    }
    const int gewinner = t.Stiche[1].Gewinner;
    EXPECT_EQ(gewinner, 2);
    f->StichZeigen(gewinner);
    // StichZeigen gives the winner's card frame 2 and the others frame 1; gathering the trick
    // hides all three cards and resets their frames to 0.
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(f->Stichkarte(s)->Rahmen(), s == gewinner ? 2 : 1);
    f->StichEinsammeln(gewinner);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_FALSE(f->Stichkarte(s)->isVisible());
        EXPECT_EQ(f->Stichkarte(s)->Rahmen(), 0);
    }
}

// Ein langer Text der Statuszeile endet sichtbar mit "…" und passt in seine
// Zeile; der ganze Text steht im Tooltip. Wird die Zeile breiter, erscheint mehr.
TEST_F(TischfensterTest, LangerStatustextGekuerztMitTooltip) {
    // At 800 x 600 the status text is too wide for its line, so it is shortened to end with
    // U+2026, fits in contentsRect, and keeps the full text as its tooltip.
    f->resize(800, 600);
    QCoreApplication::processEvents();
    const QString lang = QStringLiteral("Computer2 gibt auf: Du hast Dein Blatt aufgelegt, und die Gegenspieler "
                                        "haben das Spiel damit verloren, weil keiner mehr einen Stich bekommt.");
    f->StatusTextSetzen(1, lang);
    QLabel* l = f->Statuslabel(1);
    EXPECT_EQ(l->toolTip(), lang);
    EXPECT_TRUE(l->text().endsWith(QChar(0x2026))) << l->text().toStdString();
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width());
    const int kurz = l->text().size();
    // After widening to 1920 x 1080 more characters must fit, and a short text is then shown
    // unchanged.
    f->resize(1920, 1080);
    QCoreApplication::processEvents();
    EXPECT_GT(l->text().size(), kurz);
    f->StatusTextSetzen(1, QStringLiteral("Du sitzt in Vorhand"));
    EXPECT_EQ(l->text(), QStringLiteral("Du sitzt in Vorhand"));
}
