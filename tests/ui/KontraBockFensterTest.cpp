// Kontra im Tischfenster und der Dialog "Bockrunde nach": ein echtes Spiel, in
// dem der Anwender auf "&Kontra" klickt (Bild am eigenen Schild, Re-Marke des
// Computers), und die Maske, die der Dialog hin und zurück trägt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "core/Stichregeln.h"
#include "core/Tisch.h"
#include "kontext/Warten.h"
#include "tests/core/TischFixture.h"
#include "tests/ui/Fensterhilfen.h"
#include "ui/BrixButton.h"
#include "ui/Bockdialog.h"
#include "ui/Hauptfenster.h"
#include "ui/Kartenbild.h"
#include "ui/Spieldialoge.h"
#include "ui/Tischansicht.h"

using namespace brix;
using brix::test::K;
using brix::test::Skript;
using brix::test::Klicken;

namespace {

class KontraImFenster : public brix::test::Fenstertisch {
protected:
    void Einstellen() override {
        t.KontraReErlaubt = true;
        t.Partie.ZufallGeber = false;
        t.Partie.ErsterGeber = 3;  // Vorhand ist der Anwender
    }
};

}  // namespace

// Computer1 reizt mit vier Buben und sagt Grand ouvert an; der Anwender passt.
// Vor seiner ersten Karte klickt er "&Kontra": der Knopf verschwindet, das
// Kontra-Bild steht am Platz seines Trumpfsymbols, Computer1 sagt Re (die
// Marke am Trumpfsymbol des Alleinspielers). Danach spielt er seine Karten mit
// Klicks und beendet im Ergebnisfenster; die Aufschlüsselung nennt Kontra und Re.
TEST_F(KontraImFenster, KlickAufKontraImEchtenSpiel) {
    ablauf->Geben = [](Tisch& x) {
        using brix::test::K;
        const std::array<std::array<int, 10>, 3> b = {{
            {K("Pik-As"), K("Pik-10"), K("Herz-As"), K("Herz-10"), K("Karo-As"), K("Karo-10"), K("Pik-König"),
             K("Herz-König"), K("Karo-König"), K("Pik-Dame")},
            {K("Kreuz-Bube"), K("Pik-Bube"), K("Herz-Bube"), K("Karo-Bube"), K("Kreuz-As"), K("Kreuz-10"),
             K("Kreuz-König"), K("Kreuz-Dame"), K("Kreuz-9"), K("Kreuz-8")},
            {K("Kreuz-7"), K("Pik-9"), K("Pik-8"), K("Pik-7"), K("Herz-Dame"), K("Herz-9"), K("Herz-8"),
             K("Herz-7"), K("Karo-Dame"), K("Karo-9")},
        }};
        KartenZuteilen(x, b, {K("Karo-8"), K("Karo-7")});
        x.Spieler[2].AufgezeichneteReizgrenze = 48;
        x.Spieler[3].AufgezeichneteReizgrenze = 17;
    };
    bool kontraGeklickt = false, geprueft = false, ergebnis = false;
    QString aufschluesselung;
    Skript nutzer([&] {
        if (QMessageBox* m = ansicht->OffeneMeldung(); m && m->isVisible()) {
            QAbstractButton* b = m->button(QMessageBox::Yes);
            Klicken(b ? b : m->button(QMessageBox::Ok));
            return;
        }
        if (Reizdialog* r = ansicht->Reizfenster(); r->isVisible() && !r->Beantwortet()) {
            Klicken(r->cmdAbbrechen);  // passen
            return;
        }
        if (Ergebnisfenster* e = ansicht->OffenesErgebnis(); e && e->isVisible()) {
            if (!ergebnis) {
                ergebnis = true;
                aufschluesselung = e->labAufschluesselung->text();
                Klicken(e->cmdBeenden);
            }
            return;
        }
        if (t.Phase != 4 || t.Spielende || t.KarteLaeuft) return;
        if (!kontraGeklickt) {
            if (f->cmdKontra->isVisible() && t.AmSpiel == 1) {
                EXPECT_TRUE(f->cmdKontra->isEnabled());
                EXPECT_FALSE(f->cmdRe->isVisible());
                kontraGeklickt = true;
                Klicken(f->cmdKontra);
            }
            return;
        }
        if (!geprueft) {
            if (t.Spiel.Kontra == 0) return;
            geprueft = true;
            EXPECT_FALSE(f->cmdKontra->isVisible());
            EXPECT_FALSE(f->cmdRe->isVisible());
            EXPECT_TRUE(f->Trumpfsymbol(1)->isVisible());
            EXPECT_FALSE(f->Trumpfsymbol(1)->pixmap().isNull());
            EXPECT_TRUE(t.Spiel.Re);
            EXPECT_TRUE(f->ReMarke()->isVisible());
            // Die Marke sitzt 8 Pixel links vom Trumpfsymbol des Alleinspielers und darüber.
            EXPECT_EQ(f->ReMarke()->x(), f->Trumpfsymbol(2)->x() - 8);
            // Zum Ansehen: BRIX_DIALOGFOTOS=ordner legt das Tischbild dort ab.
            if (const QString ordner = qEnvironmentVariable("BRIX_DIALOGFOTOS"); !ordner.isEmpty())
                f->grab().save(ordner + QStringLiteral("/Kontra-Re.png"));
            // Nach einer neuen Anordnung (Größenänderung) bleiben Bild und Marke.
            f->resize(1100, 760);
            QCoreApplication::processEvents();
            EXPECT_TRUE(f->Trumpfsymbol(1)->isVisible());
            EXPECT_TRUE(f->ReMarke()->isVisible());
        }
        if (t.AmSpiel != 1) return;
        if (ErlaubteKarteKlicken()) return;
    });
    ablauf->Lauf();
    nutzer.Anhalten();
    EXPECT_TRUE(kontraGeklickt);
    EXPECT_TRUE(geprueft);
    EXPECT_TRUE(ergebnis);
    EXPECT_EQ(t.Spiel.Kontra, 1);
    EXPECT_TRUE(aufschluesselung.contains(QStringLiteral("Kontra 22"))) << aufschluesselung.toStdString();
    EXPECT_TRUE(aufschluesselung.contains(QStringLiteral("Re 44"))) << aufschluesselung.toStdString();
    // Am Spielende sind beide Knöpfe fort.
    EXPECT_FALSE(f->cmdKontra->isVisible());
    EXPECT_FALSE(f->cmdRe->isVisible());
}

// Der Dialog zeigt jede Maske so an, wie sie ist, und "&OK" liefert die Summe
// der angekreuzten Kästchen; "&Abbrechen" und das Schließen ändern nichts; im
// Online- und Netzwerkspiel ist alles gesperrt.
TEST(Bockdialog, MaskeHinUndZurueck) {
    const char* const texte[7] = {
        "&Gewonnenem Grand mit mind. 120 Punkten",       "G&ewonnenem Grand-Hand",
        "&nachdem ein Spiel mit 60:60 Augen endete",     "einem für die Gegner siegreichen &Krontra-Spiel",
        "nach &jedem Kontra-Spiel",                      "&wenn eine Partei im Schneider blieb",
        "nur wenn noch &mind. 3 Spiele zu machen sind"};
    for (const int maske : {0, 1, 5, 64, 79, 111, 127}) {
        Bockdialog d(nullptr, maske, false);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Brix-Skat - Bockrunde nach"));
        EXPECT_EQ(d.lblBock->text(), QStringLiteral("&Bockrunde spielen nach"));
        EXPECT_EQ(d.cmdOK->text(), QStringLiteral("&OK"));
        EXPECT_EQ(d.cmdAbbrechen->text(), QStringLiteral("&Abbrechen"));
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(d.chkBock[i]->text(), QString::fromUtf8(texte[i]));
            EXPECT_EQ(d.chkBock[i]->isChecked(), (maske & (1 << i)) != 0) << maske << " Bit " << (1 << i);
            EXPECT_TRUE(d.chkBock[i]->isEnabled());
        }
        EXPECT_EQ(d.Maske(), maske);
    }

    // Modal geöffnet: Kästchen anklicken, dann "&OK" oder "&Abbrechen".
    struct Fall {
        int maske;
        std::vector<int> klicks;  // Indizes der angeklickten Kästchen
        bool ok;
        bool gesperrt;
        int erwartet;
    };
    for (const Fall& f : {Fall{79, {2, 5}, true, false, 79 - 4 + 32},   // 60:60 ab, Schneider an
                          Fall{79, {0, 1, 2, 3, 6}, true, false, 0},     // alles ab
                          Fall{0, {4}, true, false, 16},
                          Fall{79, {2, 5}, false, false, 79},            // abgebrochen
                          Fall{111, {0, 5}, true, true, 111}}) {         // gesperrt
        QTimer::singleShot(0, [&f] {
            auto* d = qobject_cast<Bockdialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            for (int i = 0; i < 7; ++i) EXPECT_EQ(d->chkBock[i]->isEnabled(), !f.gesperrt);
            for (int i : f.klicks) QTest::mouseClick(d->chkBock[i], Qt::LeftButton, {}, QPoint(4, d->chkBock[i]->height() / 2));
            QTest::mouseClick(f.ok ? d->cmdOK : d->cmdAbbrechen, Qt::LeftButton);
        });
        EXPECT_EQ(BockdialogZeigen(nullptr, f.maske, f.gesperrt), f.erwartet) << f.maske;
    }
}

// Die Bockanzeige des Ablaufs erscheint neben dem Schild des Anwenders, zählt
// herunter und verschwindet; die Aktionsknöpfe rücken über sie.
TEST_F(KontraImFenster, BockanzeigeZaehltHerunter) {
    auto* bock = f->findChild<QLabel*>(QStringLiteral("lblBock"));
    ASSERT_TRUE(bock);
    t.Partie.BockSpiele = 3;
    for (const char* text : {"Bockrunde (Noch 3 Spiele)", "Bockrunde (Noch 2 Spiele)", "Bockrunde (Noch 1 Spiel)"}) {
        ansicht->BockAnzeigen(text);
        QCoreApplication::processEvents();
        EXPECT_TRUE(bock->isVisible()) << text;
        EXPECT_EQ(bock->text(), QString::fromUtf8(text));
        EXPECT_GE(bock->width(), bock->sizeHint().width()) << text;
        --t.Partie.BockSpiele;
    }
    ansicht->BockAnzeigen("");
    QCoreApplication::processEvents();
    EXPECT_FALSE(bock->isVisible());
}
