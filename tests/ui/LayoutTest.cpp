// Die Maße des Tischfensters und die Lage beim Start.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <string>

#include "ui/Fensterplatz.h"
#include "ui/TischLayout.h"

using namespace brix;
namespace L = brix::layout;

TEST(Layout, SkalierungMitGrenzen) {
    struct Fall {
        int W;
        bool angedockt;
        double S;
    };
    for (const Fall& f : {Fall{1000, false, 1.25}, Fall{1300, false, 1.5}, Fall{600, false, 0.8},
                          Fall{800, false, 1.0}, Fall{639, false, 0.8}, Fall{2000, false, 1.5},
                          // angedockte Spielerliste: unter 12000 Twips (800 Pixel) gilt 0.8
                          Fall{790, true, 0.8}, Fall{900, true, 1.125}})
        EXPECT_DOUBLE_EQ(L::Skalierung(f.W, f.angedockt), f.S) << "W=" << f.W;
}

TEST(Layout, HandzeileUndKartenplaetze) {
    EXPECT_EQ(L::Handzeile(768), 768 - 35 - 136 - 4);
    // 10 Karten: Platz 10 links bei W/2 - 200 S, jeder weitere 35 S rechts.
    EXPECT_EQ(L::HandX(1000, 1.25, 0, 10, 10), 250);
    EXPECT_EQ(L::HandX(1000, 1.25, 0, 9, 10), 250 + 43);
    EXPECT_EQ(L::HandX(1000, 1.25, 0, 1, 10), 250 + 393);
    // 12 Karten beginnen 40 S weiter links.
    EXPECT_EQ(L::HandX(1000, 1.25, 0, 12, 12), 250 - 50);
    EXPECT_EQ(L::HandX(1000, 1.25, 0, 10, 12), 200 + 87);  // 2 · 35 · 1.25, ganzzahlig
    // Die angedockte Spielerliste verschiebt um L/2 nach links, aber nie
    // unter das Schild von Sitz 2 (155 Pixel breit, 4 Pixel Abstand).
    EXPECT_EQ(L::HandX(1000, 1.25, 150, 10, 10), 175);
    EXPECT_EQ(L::HandX(1000, 1.25, 200, 10, 10), 159);
    EXPECT_EQ(L::HandX(1000, 1.25, 200, 9, 10), 159 + 43);
}

TEST(Layout, GegnerspaltenGestauchtUndGekuerzt) {
    EXPECT_DOUBLE_EQ(L::Spaltenschritt(1.25, 900, 1000), 37.5);
    EXPECT_DOUBLE_EQ(L::Spaltenschritt(1.25, 800, 1000), 32.5);  // Fenster bis 800 hoch
    EXPECT_DOUBLE_EQ(L::Spaltenschritt(1.25, 900, 800), 32.5);   // Bildschirm bis 800 hoch

    const QRect s2 = L::Spalte(2, 1000, 1.25, 0, 37.5);
    EXPECT_EQ(s2, QRect(0, 67, 92, 337 + 92));
    EXPECT_EQ(L::Spalte(3, 1000, 1.25, 0, 37.5).x(), 1000 - 92);
    EXPECT_EQ(L::Spalte(3, 1000, 1.25, 100, 37.5).x(), 1000 - 92 - 100);
    // Bis zur Unterkante der untersten sichtbaren Karte gekürzt.
    EXPECT_EQ(L::Spalte(2, 1000, 1.25, 0, 37.5, 5).height(), 150 + 136);
    EXPECT_EQ(L::Spalte(2, 1000, 1.25, 0, 37.5, 0).height(), 0);
    // Offene Karten: die unterste ganz.
    EXPECT_EQ(L::Spalte(2, 1000, 1.25, 0, 37.5, 10, true).height(), 337 + 136);

    const int bogen[10] = {20, 16, 12, 8, 4, 0, 4, 8, 12, 16};
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(L::Bogenversatz(k), bogen[k - 1]);
}

TEST(Layout, StichSkatSchilder) {
    EXPECT_EQ(L::StichPlatz(2, 1000, 700, 0), QPoint(431, 179));
    EXPECT_EQ(L::StichPlatz(3, 1000, 700, 0), QPoint(500, 179 + 34));
    EXPECT_EQ(L::StichPlatz(1, 1000, 700, 0), QPoint(454, 179 + 68));
    EXPECT_EQ(L::StichPlatz(2, 1000, 700, 0, {92, 136}, 640), QPoint(431, 159));

    EXPECT_EQ(L::SkatPlatz(1, 1000, 0, 67, 37.5), QPoint(406, 67 + 37));
    EXPECT_EQ(L::SkatPlatz(2, 1000, 0, 67, 37.5), QPoint(406 + 98, 67 + 37));

    const QRect s2 = L::Spalte(2, 1000, 1.25, 0, 37.5);
    // Sitz 1: 4 Pixel über der gehobenen Zeile (R - 40), damit keine gehobene Karte es verdeckt.
    EXPECT_EQ(L::Namensschild(1, 1000, 700, 0, 250, {}, 37.5), QRect(250, 525 - 40 - 4 - 38, 155, 38));
    EXPECT_EQ(L::Namensschild(2, 1000, 700, 0, 0, s2, 37.5), QRect(0, 67 + 337 + 92 + 5, 155, 38));
    // Offene Spalte (höher als 9 Schritte + 97): 44 Pixel tiefer.
    const QRect offen = L::Spalte(2, 1000, 1.25, 0, 37.5, 10, true);
    EXPECT_EQ(L::Namensschild(2, 1000, 700, 0, 0, offen, 37.5).y(), 67 + 337 + 92 + 5 + 44);
    EXPECT_EQ(L::Namensschild(3, 1000, 700, 0, 0, s2, 37.5).x(), 1000 - 155 + 5);
    EXPECT_EQ(L::SchildGroesse(12.0), QSize(193, 41));
}

// Große Fenster vergrößern den ganzen Tisch: bis 800 Pixel Höhe oder 1100
// Breite bleibt alles wie es ist, darüber wachsen Karten und Abstände im
// selben Verhältnis.
TEST(Layout, GrosseFensterVergroessernDenTisch) {
    struct Fall {
        int W, H;
        double k;
        QSize karte;
    };
    for (const Fall& f : {Fall{800, 600, 1.0, {92, 136}}, Fall{1200, 800, 1.0, {92, 136}},
                          Fall{1920, 800, 1.0, {92, 136}}, Fall{1000, 1000, 1.0, {92, 136}},
                          Fall{1210, 900, 1.1, {101, 150}}, Fall{1280, 1024, 1280 / 1100.0, {107, 158}},
                          Fall{1600, 1000, 1.25, {115, 170}}, Fall{1920, 1080, 1.35, {124, 184}},
                          Fall{2560, 1440, 1.8, {166, 245}}}) {
        const double k = L::Kartenfaktor(f.W, f.H);
        EXPECT_DOUBLE_EQ(k, f.k) << f.W << "x" << f.H;
        EXPECT_EQ(L::Kartengroesse(k), f.karte) << f.W << "x" << f.H;
        // Die Hand behält ihre Gestalt: Abstand und Breite wachsen mit k.
        const double S = L::Skalierung(f.W);
        EXPECT_EQ(L::HandX(f.W, S, 0, 9, 10, k) - L::HandX(f.W, S, 0, 10, 10, k),
                  static_cast<int>(35 * S * k)) << f.W;
        EXPECT_EQ(f.W / 2 - L::HandX(f.W, S, 0, 10, 10, k), static_cast<int>(std::ceil(200 * S * k)))
            << f.W;
        EXPECT_EQ(L::Hub(k), static_cast<int>(std::lround(40 * k)));
        EXPECT_EQ(L::SchildGroesse(15.0, k), QSize(L::Mal(155, k), L::Mal(38, k)));
    }
}

// Bei jeder Fenstergröße ab der kleinsten (600 x 450), mit 10 und 12 Karten,
// großer und normaler Schrift, offenen und verdeckten Gegnerkarten: keine
// gehobene Karte, keine Stichkarte und kein Aktionsknopf verdeckt ein
// Namensschild; die Schilder liegen über der Statusleiste und berühren sich nicht.
TEST(Layout, NichtsVerdecktEinNamensschild) {
    for (const QSize g : {QSize(600, 450), QSize(700, 500), QSize(800, 600), QSize(900, 600), QSize(1000, 700),
                          QSize(1024, 768), QSize(1280, 720),
                          QSize(1280, 1024), QSize(1600, 1000), QSize(1920, 1080), QSize(2560, 1440)})
        for (int anzahl : {10, 12})
            for (double twips : {15.0, 12.0})
                for (bool offen : {false, true}) {
                    const int W = g.width(), H = g.height();
                    // Offen liegen Gegnerkarten erst im Kartenspiel (10 Karten).
                    if (offen && anzahl == 12) continue;
                    const double S = L::Skalierung(W), k = L::Kartenfaktor(W, H);
                    const QSize karte = L::Kartengroesse(k);
                    const int R = L::Handzeile(H, karte.height());
                    const double schritt = L::Spaltenschritt(S, H, 1080, k);
                    const QRect sp2 = L::Spalte(2, W, S, 0, schritt, 10, offen, k);
                    const QRect sp3 = L::Spalte(3, W, S, 0, schritt, 10, offen, k);
                    const int links = L::HandX(W, S, 0, anzahl, anzahl, k, twips);
                    const QRect s1 = L::Namensschild(1, W, H, 0, links, {}, schritt, twips, k);
                    const QRect s2 = L::Namensschild(2, W, H, 0, 0, sp2, schritt, twips, k);
                    const QRect s3 = L::Namensschild(3, W, H, 0, 0, sp3, schritt, twips, k);
                    const std::string fall = std::to_string(W) + "x" + std::to_string(H) + " " +
                                             std::to_string(anzahl) + " Karten, " + std::to_string(twips) +
                                             (offen ? " offen" : "");
                    for (const QRect& s : {s1, s2, s3}) EXPECT_LT(s.bottom(), H - L::StatusleisteHoehe) << fall;
                    EXPECT_FALSE(s1.intersects(s2)) << fall;
                    EXPECT_FALSE(s1.intersects(s3)) << fall;
                    EXPECT_FALSE(s2.intersects(s3)) << fall;
                    for (int slot = 1; slot <= anzahl; ++slot) {
                        const QRect unten(QPoint(L::HandX(W, S, 0, slot, anzahl, k, twips), R), karte);
                        const QRect gehoben = unten.translated(0, -L::Hub(k));
                        for (const QRect& s : {s1, s2, s3}) {
                            EXPECT_FALSE(gehoben.intersects(s)) << fall << " Platz " << slot;
                            EXPECT_FALSE(unten.intersects(s)) << fall << " Platz " << slot;
                        }
                    }
                    for (int sitz = 1; sitz <= 3; ++sitz) {
                        const QRect stich(L::StichPlatz(sitz, W, H, 0, karte, 1920), karte);
                        EXPECT_GE(stich.y(), 0) << fall << " Stich " << sitz;
                        for (const QRect& s : {s1, s2, s3})
                            EXPECT_FALSE(stich.intersects(s)) << fall << " Stich " << sitz;
                    }
                    const QSize knopf(L::Mal(96, k), L::Mal(26, k));
                    const L::Aktionsknoepfe a = L::AktionsknoepfeAnordnen(
                        s1, s2, s3, W, knopf, knopf, {L::Mal(76, k), knopf.height()},
                        {L::Mal(56, k), knopf.height()});
                    for (const QRect& r : {a.Aufgeben, a.Auflegen, a.Rest, a.Kontra, a.Re}) {
                        for (const QRect& s : {s1, s2, s3}) EXPECT_FALSE(r.intersects(s)) << fall;
                        EXPECT_GE(r.x(), 0) << fall;
                        EXPECT_LT(r.right(), W) << fall;
                    }
                }
}

// Liegen die Knöpfe neben dem Schild von Sitz 1 im Schild eines Gegners,
// stehen sie über dem eigenen Schild.
TEST(Layout, AktionsknoepfeWeichenEinemSchildAus) {
    const QRect s1(200, 400, 155, 38), weit(900, 400, 155, 38), nah(480, 405, 155, 38);
    const QSize knopf(96, 26);
    const L::Aktionsknoepfe frei = L::AktionsknoepfeAnordnen(s1, {0, 100, 155, 38}, weit, 1000, knopf, knopf,
                                                             {76, 26}, {56, 26});
    EXPECT_EQ(frei.Aufgeben, QRect(360, 406, 96, 26));
    EXPECT_EQ(frei.Rest, QRect(460, 406, 96, 26));
    const L::Aktionsknoepfe ausweichen = L::AktionsknoepfeAnordnen(s1, {0, 100, 155, 38}, nah, 1000, knopf,
                                                                   knopf, {76, 26}, {56, 26});
    EXPECT_EQ(ausweichen.Aufgeben, QRect(200, 400 - 4 - 26, 96, 26));
    EXPECT_EQ(ausweichen.Rest.y(), ausweichen.Aufgeben.y());
    for (const QRect& r : {ausweichen.Aufgeben, ausweichen.Rest, ausweichen.Kontra, ausweichen.Re})
        EXPECT_FALSE(r.intersects(nah) || r.intersects(s1));
}

TEST(Layout, StatusleisteUndSymbolknoepfe) {
    EXPECT_EQ(L::Statusleiste(1000, 700), QRect(0, 665, 1000, 35));
    EXPECT_EQ(L::Symbolknopf(0, 1000, 700), QRect(968, 668, 29, 29));
    EXPECT_EQ(L::Symbolknopf(7, 1000, 700), L::Symbolknopf(0, 1000, 700));
    EXPECT_EQ(L::Symbolknopf(5, 1000, 700), L::Symbolknopf(6, 1000, 700));
    // Reihenfolge von rechts: Ton, Optionen, Spielliste, Autoplay, Letzter Stich, Vorschlag.
    const int reihe[6] = {0, 1, 2, 5, 3, 4};
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(L::Symbolknopf(reihe[i - 1], 1000, 700).x() - L::Symbolknopf(reihe[i], 1000, 700).x(), 34);
    // Statustexte: 5 Pixel nach dem Menüknopf, 30 % breit, der zweite 13 Pixel dahinter.
    const QRect t1 = L::Statustext(1, 1000, 700), t2 = L::Statustext(2, 1000, 700);
    EXPECT_EQ(t1.x(), L::Menueknopf(1000, 700).right() + 1 + 5);
    EXPECT_EQ(t1.width(), 300);
    EXPECT_EQ(t2.x(), t1.x() + 300 + 13);
    EXPECT_EQ(t2.width(), 200);
    // Der zweite Text endet vor dem linken Symbolknopf, auch bei 640 Pixeln.
    for (int W : {640, 800, 1024, 1600})
        EXPECT_LT(L::Statustext(2, W, 700).right(), L::Symbolknopf(4, W, 700).x()) << W;
}

TEST(Fensterlage, VorgabenUndGespeicherteLage) {
    const QRect gross(0, 0, 1600, 1000);
    Fensterlage l = FensterlageBerechnen({}, gross, false);
    EXPECT_EQ(l.Rechteck, QRect(160, 50, 1280, 900));
    EXPECT_FALSE(l.Maximiert);
    EXPECT_TRUE(FensterlageBerechnen({}, gross, true).Maximiert);
    EXPECT_EQ(FensterlageBerechnen({}, QRect(0, 0, 800, 600), false).Rechteck, QRect(10, 10, 780, 580));
    EXPECT_EQ(FensterlageBerechnen({}, QRect(0, 0, 640, 480), false).Rechteck, QRect(0, 0, 640, 480));

    struct Fall {
        QRect gespeichert;
        QRect erwartet;
    };
    for (const Fall& f : {
             Fall{QRect(-10, -5, 800, 600), QRect(0, 0, 800, 600)},     // negative Kanten
             Fall{QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},  // bleibt
             Fall{QRect(1585, 100, 800, 600), QRect(400, 200, 800, 600)},  // zu weit rechts
             Fall{QRect(100, 990, 800, 600), QRect(400, 200, 800, 600)},  // zu weit unten
             Fall{QRect(100, 500, 800, 600), QRect(400, 200, 800, 600)},  // über den Rand
         }) {
        GespeicherteLage g;
        g.Vorhanden = true;
        g.Rechteck = f.gespeichert;
        EXPECT_EQ(FensterlageBerechnen(g, gross, false).Rechteck, f.erwartet);
    }
}

TEST(Fensterlage, UnsinnigeWerteGeltenAlsNichtGespeichert) {
    QTemporaryDir ordner;
    QSettings s(ordner.filePath(QStringLiteral("t.ini")), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QStringLiteral("brixMainLeft"), QStringLiteral("abc"));
    s.setValue(QStringLiteral("brixMainTop"), QStringLiteral("10"));
    s.setValue(QStringLiteral("brixMainWidth"), QStringLiteral("900"));
    s.setValue(QStringLiteral("brixMainHeight"), QStringLiteral("700"));
    s.endGroup();
    EXPECT_FALSE(LageLesen(s).Vorhanden);
    s.setValue(QStringLiteral("Settings/brixMainLeft"), QStringLiteral("20"));
    s.setValue(QStringLiteral("Settings/brixMainState"), QStringLiteral("7"));
    const GespeicherteLage g = LageLesen(s);
    EXPECT_TRUE(g.Vorhanden);
    EXPECT_EQ(g.Rechteck, QRect(20, 10, 900, 700));
    EXPECT_EQ(g.Zustand, 0);
}

TEST(Layout, DialogPlatzieren) {
    const QRect bildschirm(0, 0, 1600, 1000);
    const QRect fenster(100, 50, 1000, 700);
    const QRect schild1(350, 50 + 483, 155, 38);
    const QSize d(400, 200);
    using L::Dialogart;
    // Spieldialoge: waagrecht mittig, 4 Pixel über dem Schild; der Reizdialog 5 höher.
    EXPECT_EQ(L::DialogPosition(Dialogart::Spieldialog, d, fenster, schild1, bildschirm),
              QPoint(100 + 300, 533 - 4 - 200));
    EXPECT_EQ(L::DialogPosition(Dialogart::Reizdialog, d, fenster, schild1, bildschirm),
              QPoint(400, 533 - 9 - 200));
    // Andere mittig; mit angedockter Liste um die halbe Breite nach links.
    EXPECT_EQ(L::DialogPosition(Dialogart::Sonstiger, d, fenster, schild1, bildschirm),
              QPoint(400, 50 + 250));
    EXPECT_EQ(L::DialogPosition(Dialogart::Sonstiger, d, fenster, schild1, bildschirm, 200),
              QPoint(300, 300));
    // Minimiert: mittig auf dem Bildschirm.
    EXPECT_EQ(L::DialogPosition(Dialogart::Spieldialog, d, fenster, schild1, bildschirm, 0, true),
              QPoint(600, 400));
    // Auf dem Bildschirm gehalten.
    EXPECT_EQ(L::DialogPosition(Dialogart::Spieldialog, d, QRect(-300, 0, 400, 300),
                                QRect(-300, 100, 155, 38), bildschirm),
              QPoint(0, 0));
}

TEST(Fensterlage, SchreibenNurImNormalzustand) {
    QTemporaryDir ordner;
    QSettings s(ordner.filePath(QStringLiteral("t.ini")), QSettings::IniFormat);
    QWidget w;
    w.setGeometry(120, 80, 900, 650);
    w.show();
    LageSchreiben(s, w);
    GespeicherteLage g = LageLesen(s);
    ASSERT_TRUE(g.Vorhanden);
    EXPECT_EQ(g.Rechteck.size(), QSize(900, 650));
    EXPECT_EQ(s.value(QStringLiteral("Settings/brixMainState")).toString(), QStringLiteral("0"));
    // Maximiert: die gespeicherte Lage bleibt, wie sie war.
    w.showMaximized();
    LageSchreiben(s, w);
    EXPECT_EQ(LageLesen(s).Rechteck.size(), QSize(900, 650));
}

// Die Fenster, die den Tisch im Netz begleiten, auf den drei üblichen
// Bildschirmen: das Tischfenster in seiner Vorgabelage (mittig, 80 % x 90 %
// bzw. 780 x 580), bildschirmfüllend oder klein in einer Ecke; die Liste
// daneben, der Chat nach seiner Regel. Der Chat liegt immer ganz im
// Bildschirm und nie über der Liste; wo Platz neben dem Tischfenster ist,
// steht er dort, sonst links oben im Tischfenster vor der Tischmitte.
TEST(Fensterlage, ListeUndChatNebenDemTischfenster) {
    const int titel = 30;                 // Titelleiste der Fenster
    const QSize liste(200, 0);            // Breite der Liste (Höhe: die des Tisches)
    const QSize chat(460, 320 + titel);   // gewünschte Größe des Chats
    const QSize chatMin(330, 190 + titel);
    enum Ort { Unten, Links, Rechts, Oben, ImTisch };
    struct Fall {
        const char* name;
        QRect bildschirm;
        QRect tisch;  // leer: die Vorgabelage
        bool listeDaneben;
        Ort chatOrt;
    };
    const QRect b800(0, 0, 800, 600), b1280(0, 0, 1280, 1024), b1920(0, 0, 1920, 1080);
    for (const Fall& f : {
             Fall{"800 Vorgabe", b800, {}, false, ImTisch},
             Fall{"1280 Vorgabe", b1280, {}, false, ImTisch},
             Fall{"1920 Vorgabe", b1920, {}, false, ImTisch},
             Fall{"800 voll", b800, b800, false, ImTisch},
             Fall{"1280 voll", b1280, b1280, false, ImTisch},
             Fall{"1920 voll", b1920, b1920, false, ImTisch},
             Fall{"1280 klein links oben", b1280, QRect(0, 0, 800, 600), true, Unten},
             Fall{"1920 hoch links", b1920, QRect(0, 0, 1000, 1080), true, Rechts},
             Fall{"1920 hoch rechts", b1920, QRect(900, 0, 800, 1080), true, Links},
             Fall{"1280 unten rechts", b1280, QRect(280, 500, 800, 524), true, Oben},
             Fall{"1920 verschoben", QRect(1920, 0, 1920, 1080), QRect(1920, 0, 1920, 1080), false, ImTisch},
         }) {
        SCOPED_TRACE(f.name);
        const QRect tisch = f.tisch.isEmpty() ? FensterlageBerechnen({}, f.bildschirm, false).Rechteck : f.tisch;
        const QRect innen = tisch.adjusted(0, titel, 0, 0);
        const QRect l = ListenPlatz(f.bildschirm, tisch, innen, QSize(liste.width(), innen.height() + titel));
        // Die Liste: ganz im Bildschirm, oben bündig mit der Innenfläche (wo
        // der Bildschirm es zulässt), so hoch wie sie.
        EXPECT_TRUE(f.bildschirm.contains(l));
        EXPECT_EQ(l.y(), std::min(innen.y(), f.bildschirm.bottom() + 1 - l.height()));
        EXPECT_EQ(l.height(), innen.height() + titel);
        if (f.listeDaneben) {
            EXPECT_EQ(l.x(), tisch.right() + 1);
        } else {
            EXPECT_EQ(l.right(), f.bildschirm.right());
        }

        const QRect c = ChatPlatz(f.bildschirm, tisch, innen, l, chat, chatMin);
        EXPECT_TRUE(f.bildschirm.contains(c)) << c.x() << "," << c.y() << " " << c.width() << "x" << c.height();
        EXPECT_FALSE(c.intersects(l));
        EXPECT_GE(c.width(), chatMin.width());
        EXPECT_GE(c.height(), chatMin.height());
        const QRect mitte = Tischmitte(innen, f.bildschirm.width());
        switch (f.chatOrt) {
            case Unten: EXPECT_EQ(c.top(), tisch.bottom() + 1); break;
            case Oben: EXPECT_EQ(c.bottom(), tisch.top() - 1); break;
            case Links: EXPECT_EQ(c.right(), tisch.left() - 1); break;
            case Rechts: EXPECT_EQ(c.left(), l.right() + 1); break;
            case ImTisch:
                EXPECT_EQ(c.topLeft(), innen.topLeft());
                // Vor der Mitte, wo die Mindestbreite es zulässt; nie über die Statusleiste.
                EXPECT_EQ(c.width(), std::max(chatMin.width(), std::min(chat.width(), mitte.left() - innen.left())));
                EXPECT_LE(c.bottom(), innen.bottom() - L::StatusleisteHoehe);
                break;
        }
        if (f.chatOrt != ImTisch) {
            EXPECT_FALSE(c.intersects(tisch));
        }
        // Die Mitte ab dem Stich abwärts (Stich, Hand, Schild, Spieldialoge)
        // bleibt frei, sobald der Bildschirm mehr als 800 x 600 hat.
        const double k = L::Kartenfaktor(innen.width(), innen.height());
        const int stichOben = innen.y() + L::StichPlatz(2, innen.width(), innen.height(), 0, L::Kartengroesse(k),
                                                        f.bildschirm.width()).y();
        const QRect untereMitte(mitte.x(), stichOben, mitte.width(), innen.bottom() - stichOben + 1);
        if (f.bildschirm.width() >= 1280) {
            EXPECT_FALSE(c.intersects(untereMitte));
        }
        // Im Tischfenster endet er über dem Stich, wo seine Mindesthöhe es zulässt.
        if (f.chatOrt == ImTisch) {
            EXPECT_LE(c.bottom(), std::max(innen.y() + chatMin.height() - 1, stichOben - 9));
        }
    }
}

// Ohne Platz neben dem Tischfenster (es füllt den Bildschirm) steht der Chat
// in knapper Form unten in der Spalte der angedockten Liste: über keinem Teil
// des Tisches, ganz im Bildschirm, und über ihm bleibt Platz für die Liste.
TEST(Fensterlage, KnapperChatUnterDerListe) {
    const QSize knapp(190, 150);
    struct Fall {
        const char* name;
        QRect bildschirm, liste;
        bool daunter;
    };
    const QRect b800(0, 0, 800, 600), b1920(0, 0, 1920, 1080);
    for (const Fall& f : {
             Fall{"800 voll, Liste über dem rechten Rand", b800, QRect(600, 30, 200, 570), true},
             Fall{"1920 voll", b1920, QRect(1720, 30, 200, 1050), true},
             Fall{"Liste links (eigener Platz)", b800, QRect(0, 30, 200, 570), false},
             Fall{"Liste ausgeblendet (schmal)", b800, QRect(760, 30, 40, 570), false},
             Fall{"zu niedrig für Liste und Chat", QRect(0, 0, 800, 400), QRect(600, 30, 200, 370), false},
         }) {
        SCOPED_TRACE(f.name);
        const QRect innen = f.bildschirm.adjusted(0, 30, 0, 0);
        const auto c = ChatUnterDerListe(f.bildschirm, innen, f.liste, knapp);
        ASSERT_EQ(c.has_value(), f.daunter);
        if (!c) continue;
        EXPECT_TRUE(f.bildschirm.contains(*c));
        EXPECT_EQ(c->left(), f.liste.left());
        EXPECT_EQ(c->width(), f.liste.width());
        EXPECT_EQ(c->bottom(), f.bildschirm.bottom());
        EXPECT_GE(c->height(), knapp.height());
        EXPECT_FALSE(c->intersects(QRect(innen.topLeft(), QPoint(f.liste.left() - 1, innen.bottom()))));
        EXPECT_GE(c->top() - f.liste.top(), 2 * knapp.height());
    }
}

TEST(Fensterlage, EigenerListenplatzBleibtImBildschirm) {
    const QRect b(0, 0, 1280, 1024), tisch(100, 50, 900, 700), innen = tisch.adjusted(0, 30, 0, 0);
    const QSize g(220, 700);
    // Der Platz des Spielers bleibt, wenn er im Bildschirm liegt; sonst kommt er hinein.
    EXPECT_EQ(ListenPlatz(b, tisch, innen, g, QPoint(20, 300)), QRect(20, 300, 220, 700));
    EXPECT_EQ(ListenPlatz(b, tisch, innen, g, QPoint(1270, -40)), QRect(1060, 0, 220, 700));
    EXPECT_EQ(ListenPlatz(b, tisch, innen, g, QPoint(-5000, 900)), QRect(0, 324, 220, 700));
    // Höher als der Bildschirm wird sie nie.
    EXPECT_EQ(ListenPlatz(b, tisch, innen, QSize(220, 2000)).height(), 1024);

    QTemporaryDir ordner;
    QSettings s(ordner.filePath(QStringLiteral("t.ini")), QSettings::IniFormat);
    EXPECT_FALSE(ListenplatzLesen(s));
    ListenplatzSchreiben(s, QPoint(-12, 345));
    EXPECT_EQ(ListenplatzLesen(s), QPoint(-12, 345));
    s.setValue(QStringLiteral("Settings/brixListeTop"), QStringLiteral("x"));
    EXPECT_FALSE(ListenplatzLesen(s));
}
