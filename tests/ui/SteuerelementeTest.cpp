// Kartenbild, Bildschaltfläche, Startfenster, Menüpanel, Einzelinstanz.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/Tisch.h"
#include "ui/BrixButton.h"
#include "ui/Einzelinstanz.h"
#include "ui/Hauptfenster.h"
#include "ui/Kartenbild.h"
#include "ui/Kartenmotive.h"
#include "ui/Menuepanel.h"
#include "ui/Startfenster.h"

using namespace brix;

TEST(Kartenbild, KlickUndMausereignisse) {
    QWidget fenster;
    fenster.resize(300, 300);
    auto* k = new Kartenbild(&fenster);
    k->setGeometry(10, 60, 92, 136);
    fenster.show();
    QSignalSpy klick(k, &Kartenbild::Klick), runter(k, &Kartenbild::MausRunter),
        hoch(k, &Kartenbild::MausHoch);
    // A Shift-left click at card-relative point (5, 7). The card sits at (10, 60) in the window,
    // so MausRunter reporting 5 and 7 shows that its last two arguments are coordinates inside the
    // card. Its first two arguments are the button code (left 1) and the modifier code (Shift 1).
    QTest::mouseClick(k, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 7));
    ASSERT_EQ(klick.count(), 1);
    ASSERT_EQ(runter.count(), 1);
    EXPECT_EQ(runter[0][0].toInt(), 1);  // linke Taste
    EXPECT_EQ(runter[0][1].toInt(), 1);  // Umschalt
    EXPECT_EQ(runter[0][2].toInt(), 5);
    EXPECT_EQ(runter[0][3].toInt(), 7);
    EXPECT_EQ(hoch.count(), 1);
    // Rechte Taste: Ereignisse, aber kein Klick.
    QTest::mouseClick(k, Qt::RightButton, {}, QPoint(5, 7));
    EXPECT_EQ(klick.count(), 1);
    // A right click still emits MausRunter, with button code 2, but Klick stays at one, so only
    // the left button counts as a click.
    EXPECT_EQ(runter[1][0].toInt(), 2);
    // Gesperrt: nichts.
    k->setEnabled(false);
    // Qt sends no mouse events to a disabled widget, so the count stays at one.
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(5, 7));
    EXPECT_EQ(klick.count(), 1);
}

TEST(BrixButton, ZustaendeUndTasten) {
    QWidget fenster;
    auto* b = new BrixButton(QStringLiteral("Beenden"), &fenster);
    // The lowercase key letter still marks the capital B, giving "&Beenden", so the display text
    // matches the access key regardless of case.
    b->ZugriffstastenSetzen(QStringLiteral("b"));
    b->setGeometry(10, 10, 120, 30);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    EXPECT_EQ(b->Anzeigetext(), QStringLiteral("&Beenden"));
    QSignalSpy klick(b, &QAbstractButton::clicked);
    QTest::keyClick(&fenster, Qt::Key_B, Qt::AltModifier);
    // The shortcut click arrives through the event loop, so the spy waits up to 500 ms for it.
    EXPECT_TRUE(klick.wait(500));
    EXPECT_EQ(klick.count(), 1);

    // WertSetzen(1) shows the pressed state. The value is reset to 0 before disabling, so that
    // Gesperrt is the state checked and not Gedrueckt.
    b->WertSetzen(1);
    EXPECT_EQ(b->AktuellerZustand(), BrixButton::Gedrueckt);
    b->WertSetzen(0);
    b->setEnabled(false);
    EXPECT_EQ(b->AktuellerZustand(), BrixButton::Gesperrt);
    QTest::keyClick(&fenster, Qt::Key_B, Qt::AltModifier);
    // The 50 ms pause gives a stray Alt+B click time to arrive before the count is checked again.
    QTest::qWait(50);
    EXPECT_EQ(klick.count(), 1);

    // Vorgabe (Eingabe) und Abbruch (Esc).
    auto* ok = new BrixButton(QStringLiteral("&OK"), &fenster);
    auto* ab = new BrixButton(QStringLiteral("Abbrechen"), &fenster);
    ok->VorgabeSetzen(true);
    ab->AbbruchSetzen(true);
    ok->show();
    ab->show();
    QSignalSpy okKlick(ok, &QAbstractButton::clicked), abKlick(ab, &QAbstractButton::clicked);
    // Return goes to the default button and Escape to the cancel button. Each spy waits only if
    // its click has not yet come in.
    QTest::keyClick(&fenster, Qt::Key_Return);
    QTest::keyClick(&fenster, Qt::Key_Escape);
    if (okKlick.isEmpty()) okKlick.wait(1000);
    if (abKlick.isEmpty()) abKlick.wait(1000);
    EXPECT_EQ(okKlick.count(), 1);
    EXPECT_EQ(abKlick.count(), 1);

    // Maskenfarbe: diese Farbe bleibt durchsichtig.
    QPixmap bild(20, 20);
    bild.fill(Qt::magenta);
    ok->MaskenfarbeSetzen(Qt::magenta);
    ok->BildSetzen(BrixButton::Normal, bild);
    // With magenta as the mask colour, an all-magenta image must produce a non-null mask.
    EXPECT_FALSE(ok->BildFuer(BrixButton::Normal).mask().isNull());
}

TEST(Startfensterdialog, NeunKnoepfeMitZugriffstastenUndTipps) {
    Startfensterdialog s;
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Willkommen bei Brix-Skat"));
    struct Def {
        int index;
        QString taste, tipp;
    };
    // Only buttons 5 to 8 and 0 carry tooltips; 1, 3, 4 and 2 are expected to have none.
    const Def defs[] = {
        {1, "c", ""}, {3, "i", ""}, {4, "n", ""}, {2, "p", ""},
        {5, "o", "Einstellungen ändern"}, {6, "r", "Ranglisten der Online-Spieler"},
        {7, "l", "Kostenlos Updaten"}, {8, "k", "Brix-Skat - Homepage"}, {0, "b", "Brix-Skat beenden"},
    };
    for (const Def& d : defs) {
        BrixButton* b = s.Knopf(d.index);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Zugriffstasten(), d.taste) << d.index;
        EXPECT_EQ(b->toolTip(), d.tipp) << d.index;
        // Die Zugriffstaste ist in der Beschriftung unterstrichen.
        EXPECT_TRUE(b->Anzeigetext().contains(QLatin1Char('&') + d.taste, Qt::CaseInsensitive)) << d.index;
    }
    // Lage: 1, 3, 4, 2 untereinander, 5..8 in einer Reihe darunter, 0 unten rechts.
    EXPECT_LT(s.Knopf(1)->y(), s.Knopf(3)->y());
    EXPECT_LT(s.Knopf(3)->y(), s.Knopf(4)->y());
    EXPECT_LT(s.Knopf(4)->y(), s.Knopf(2)->y());
    for (int i = 5; i <= 8; ++i) {
        EXPECT_EQ(s.Knopf(i)->y(), s.Knopf(5)->y());
        EXPECT_GT(s.Knopf(i)->y(), s.Knopf(2)->y());
    }
    // Each of buttons 6 to 8 starts to the right of the previous button's right edge, so the row
    // has no overlap.
    for (int i = 6; i <= 8; ++i) EXPECT_GT(s.Knopf(i)->x(), s.Knopf(i - 1)->geometry().right());
    EXPECT_GT(s.Knopf(0)->y(), s.Knopf(8)->y());
    EXPECT_EQ(s.Knopf(0)->geometry().right(), s.Knopf(2)->geometry().right());
}

TEST(Startfensterdialog, WahlUndSchliessen) {
    struct Fall {
        Qt::Key taste;
        int modus;  // -1: bleibt offen
    };
    // C, B and P close the dialog with modes 1, 0 and 2. O and N emit Gewaehlt but leave it open
    // and enabled, which the -1 marks.
    for (const Fall& f : {Fall{Qt::Key_C, 1}, Fall{Qt::Key_B, 0}, Fall{Qt::Key_P, 2},
                          Fall{Qt::Key_O, -1}, Fall{Qt::Key_N, -1}}) {
        Startfensterdialog s;
        s.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
        QSignalSpy gewaehlt(&s, &Startfensterdialog::Gewaehlt), zu(&s, &Startfensterdialog::Geschlossen);
        QTest::keyClick(&s, f.taste);
        if (gewaehlt.isEmpty()) gewaehlt.wait(1000);
        ASSERT_EQ(gewaehlt.count(), 1) << f.taste;
        if (f.modus >= 0) {
            ASSERT_EQ(zu.count(), 1);
            EXPECT_EQ(zu[0][0].toInt(), f.modus);
            EXPECT_FALSE(s.isVisible());
        } else {
            EXPECT_EQ(zu.count(), 0);
            EXPECT_TRUE(s.isVisible());
            EXPECT_TRUE(s.isEnabled());
        }
    }
    // Schließen ohne Wahl beendet das Programm (Spielmodus 0); Esc schließt nicht.
    Startfensterdialog s;
    s.show();
    QSignalSpy zu(&s, &Startfensterdialog::Geschlossen);
    // Escape must not close the dialog. Only close() does, and a close without a choice reports
    // mode 0, as does Spielmodus().
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_TRUE(s.isVisible());
    s.close();
    ASSERT_EQ(zu.count(), 1);
    EXPECT_EQ(zu[0][0].toInt(), 0);
    EXPECT_EQ(s.Spielmodus(), 0);
}

TEST(Menuepanel, SchliessenErstNachDerSchutzzeit) {
    Tisch t;
    Kartenmotive m;
    ASSERT_TRUE(m.Laden());
    Hauptfenster f(t, m);
    f.resize(1000, 700);
    f.show();
    Menuepanel* p = f.Menue();
    // The panel opens upward from the anchor point: its bottom edge ends one pixel above it
    // (bottom() + 1 equals the anchor's y).
    p->Oeffnen(f.mapToGlobal(QPoint(0, 665)));
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(p->geometry().bottom() + 1, f.mapToGlobal(QPoint(0, 665)).y());
    p->close();
    EXPECT_TRUE(p->isVisible());  // in der ersten halben Sekunde nicht
    // A close() during the protection time is ignored. Setting it to 0 lets Escape close the panel
    // at once.
    p->SchutzzeitSetzen(0);
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_FALSE(p->isVisible());

    // Die drei Partie-Einträge folgen "&Neue Partie", "&Optionen" folgt "&Einstellungen ...".
    f.mnuNeuePartie->setEnabled(false);
    f.mnuEinstellungen->setEnabled(false);
    p->Oeffnen(f.mapToGlobal(QPoint(0, 665)));
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(p->Eintrag(i)->isEnabled());
    EXPECT_FALSE(p->Eintrag(4)->isEnabled());
    EXPECT_TRUE(p->Eintrag(5)->isEnabled());
    // Ein Eintrag schließt das Panel und führt den Befehl aus.
    QSignalSpy spielstand(f.mnuSpielstand, &QAction::triggered);
    p->Eintrag(5)->click();
    EXPECT_EQ(spielstand.count(), 1);
    EXPECT_FALSE(p->isVisible());
}

TEST(Einzelinstanz, ZweiteInstanzWirdAbgewiesen) {
    QTemporaryDir ordner;
    // All three instances use the same lock name in the same temporary directory. The second is
    // refused while the first exists.
    auto erste = std::make_unique<Einzelinstanz>(QStringLiteral("test.lock"), ordner.path());
    EXPECT_TRUE(erste->Erste());
    Einzelinstanz zweite(QStringLiteral("test.lock"), ordner.path());
    EXPECT_FALSE(zweite.Erste());
    // Destroying the first instance releases the lock, so the third one is accepted.
    erste.reset();
    Einzelinstanz dritte(QStringLiteral("test.lock"), ordner.path());
    EXPECT_TRUE(dritte.Erste());
}

TEST(Startfensterdialog, TischfensterSchliessenBeendetAuchDieWahl) {
    Tisch t;
    Kartenmotive m;
    ASSERT_TRUE(m.Laden());
    Hauptfenster f(t, m);
    f.show();
    Startfensterdialog s(&f);
    QObject::connect(&s, &Startfensterdialog::Geschlossen, &f, [&f](int modus) {
        if (modus == 0) f.close();
    });
    s.show();
    QSignalSpy zu(&s, &Startfensterdialog::Geschlossen);
    // Closing the main window also hides its child start dialog. The spy must see exactly one
    // Geschlossen, with mode 0, even though the connected handler closes the window again on mode
    // 0.
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(s.isVisible());
    ASSERT_EQ(zu.count(), 1);
    EXPECT_EQ(zu[0][0].toInt(), 0);
}
