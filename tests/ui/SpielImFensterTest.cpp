// Das Spiel im Tischfenster: Klicks auf Handkarten, Reizdialog, Drücken und
// Spielansage über die Ansicht des Fensters, und ein ganzes Spiel vom Geben
// bis zum Ergebnisfenster, gespielt mit simulierten Mausklicks durch den
// echten Spielablauf. Die Wartehilfe wartet nicht wirklich (Pausen dauern
// null Millisekunden), die Ereignisschleife läuft aber wie im Programm.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QTableWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "bidding/Ratschlaege.h"
#include "bidding/Spielansage.h"
#include "core/Stichregeln.h"
#include "core/Tisch.h"
#include "flow/Spielablauf.h"
#include "kontext/Warten.h"
#include "kontext/Zufall.h"
#include "settings/Einstellungen.h"
#include "tests/core/TischFixture.h"
#include "ui/BrixButton.h"
#include "ui/Ergebnisfenster.h"
#include "ui/Ergebnisreiter.h"
#include "ui/Hauptfenster.h"
#include "ui/Kartenbild.h"
#include "ui/Kartenmotive.h"
#include "ui/Spieldialoge.h"
#include "ui/Tischansicht.h"
#include "tests/ui/Fensterhilfen.h"

using namespace brix;
using brix::test::K;
using brix::test::Skript;

using brix::test::Motive;
using brix::test::PlatzVon;

namespace {

void Spaeter(QObject* o, std::function<void()> f) { QTimer::singleShot(0, o, std::move(f)); }

void Klicken(QWidget* w) {
    Spaeter(w, [w] {
        if (w->isVisible() && w->isEnabled()) QTest::mouseClick(w, Qt::LeftButton);
    });
}

class SpielImFenster : public brix::test::Fenstertisch {
protected:
    // Grand von Sitz 2; Sitz 2 spielt Kreuz-Dame aus, Sitz 3 Kreuz-8: der Anwender ist dran.
    void AnwenderAmZugBeimStich() {
        GrandKreuzDameAusgespielt();
        f->AllesAnzeigen();
        ansicht->AnwenderAmZug();
    }
    // Der Anwender (Sitz 1) hält Herz mit Herz-Bube; Sitz 3 gibt, der Skat ist
    // Kreuz-7, Pik-7. Sitz 3 reizt bis 17, Sitz 2 bis reizgrenzeLinks (17: beide
    // passen bei 18, der Anwender nimmt den Skat auf und sagt an). Ohne Wertung,
    // im Anfängermodus.
    void HerzblattNachDemSkat(int reizgrenzeLinks = 17) {
        t.Anfaengermodus = true;
        t.Spiel.Wertung = false;
        t.Partie.ZufallGeber = false;
        t.Partie.ErsterGeber = 3;
        ablauf->Geben = [reizgrenzeLinks](Tisch& x) {
            const char* const namen[3][10] = {
                {"Herz-Bube", "Herz-10", "Herz-König", "Herz-Dame", "Herz-9", "Herz-8", "Pik-10", "Pik-König",
                 "Karo-10", "Karo-König"},
                {"Kreuz-Bube", "Pik-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-Dame", "Kreuz-9",
                 "Kreuz-8", "Herz-As", "Pik-As"},
                {"Karo-Bube", "Pik-Dame", "Pik-9", "Pik-8", "Karo-As", "Herz-7", "Karo-Dame", "Karo-9", "Karo-8",
                 "Karo-7"}};
            std::array<std::array<int, 10>, 3> b{};
            for (std::size_t s = 0; s < 3; ++s)
                for (std::size_t i = 0; i < 10; ++i) b[s][i] = K(namen[s][i]);
            KartenZuteilen(x, b, {K("Kreuz-7"), K("Pik-7")});
            x.Spieler[2].AufgezeichneteReizgrenze = reizgrenzeLinks;
            x.Spieler[3].AufgezeichneteReizgrenze = 17;
        };
    }
};

}  // namespace

// Eine Karte, die nicht bedient: ohne Anfängermodus ein Piepen, im
// Anfängermodus die Meldung; die Karte bleibt in der Hand. Dann spielt ein
// Klick auf Kreuz-As, der Stich geht an den Anwender und wird eingesammelt.
TEST_F(SpielImFenster, KlickAufFalscheKarteAbgelehntRichtigeGespielt) {
    AnwenderAmZugBeimStich();
    const int pikAs = K("Pik-As");
    t.Anfaengermodus = false;
    const int piepser = ansicht->Piepser();
    QTest::mouseClick(f->Handkarte(PlatzVon(t, pikAs)), Qt::LeftButton);
    EXPECT_EQ(ansicht->Piepser(), piepser + 1);
    EXPECT_EQ(t.Karten[pikAs].Zustand, ZustandHand);
    EXPECT_EQ(t.Stiche[1].Naechste, 3);

    t.Anfaengermodus = true;
    QString text;
    Skript meldung([&] {
        if (QMessageBox* m = ansicht->OffeneMeldung(); m && m->isVisible() && text.isEmpty()) {
            text = m->text();
            Klicken(m->button(QMessageBox::Ok));
        }
    });
    QTest::mouseClick(f->Handkarte(PlatzVon(t, pikAs)), Qt::LeftButton);
    EXPECT_EQ(text, QStringLiteral("Fehlbedient!\nBeim Skatspiel herrscht Bedienzwang!"));
    EXPECT_EQ(t.Karten[pikAs].Zustand, ZustandHand);
    EXPECT_TRUE(f->Handkarte(PlatzVon(t, pikAs))->isVisible());

    const int kreuzAs = K("Kreuz-As");
    const int platz = PlatzVon(t, kreuzAs);
    QTest::mouseClick(f->Handkarte(platz), Qt::LeftButton);
    EXPECT_EQ(t.Karten[kreuzAs].Zustand, ZustandAbgelegt);
    EXPECT_FALSE(f->Handkarte(platz)->isVisible());
    EXPECT_EQ(t.Spieler[1].Stiche, 1);
    EXPECT_EQ(t.Spiel.Stich, 2);
    EXPECT_EQ(t.AmSpiel, 1);
    // Der eingesammelte Stich liegt nicht mehr auf dem Tisch.
    for (int s = 1; s <= 3; ++s) EXPECT_FALSE(f->Stichkarte(s)->isVisible());
}

// Mit "Stich erst nach Mausklick einsammeln" bleibt der Stich liegen, bis der
// Anwender klickt; ein Klick auf eine Karte gibt ihn nur frei und spielt nichts.
TEST_F(SpielImFenster, StichNachMausklickEingesammelt) {
    AnwenderAmZugBeimStich();
    t.Mausklick = true;
    int klicks = 0;
    Skript nutzer([&] {
        if (ansicht->WartetAufStichklick() && klicks == 0) {
            ++klicks;
            EXPECT_TRUE(f->Stichkarte(1)->isVisible());
            Klicken(f->Handkarte(PlatzVon(t, K("Herz-7"))));
        }
    });
    QTest::mouseClick(f->Handkarte(PlatzVon(t, K("Kreuz-As"))), Qt::LeftButton);
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(t.Karten[K("Herz-7")].Zustand, ZustandHand);
    EXPECT_EQ(t.Spiel.Stich, 2);
    EXPECT_FALSE(ansicht->WartetAufStichklick());
}

// Der Reizdialog beim Hören, Sagen und allein: Texte, Knöpfe und Antworten.
TEST_F(SpielImFenster, ReizdialogHoerenUndSagen) {
    brix::test::GrandVerteilen(t);
    brix::test::Ansagen(t, Grand, 1);
    t.Spiel.Alleinspieler = 0;
    t.Phase = 1;
    f->AllesAnzeigen();
    Reizdialog* r = ansicht->Reizfenster();

    // Hören: Computer1 reizt 20; der Anwender erhöht über die Liste auf 23.
    ReizDialogDaten hoeren;
    hoeren.Rolle = ReizRolle::Hoeren;
    hoeren.Entscheidung = "Computer1 reizt 20";
    hoeren.Werte = {20, 22, 23, 24, 27};
    hoeren.Wert = 20;
    {
        Skript s([&] {
            if (!r->isVisible() || r->Beantwortet()) return;
            EXPECT_EQ(r->labReizentscheidung->text(), QStringLiteral("Computer1 reizt 20"));
            EXPECT_EQ(r->cmdReizen->text(), QStringLiteral("20 &halten"));
            EXPECT_EQ(r->brixReizwert->text(), QStringLiteral("20     "));
            EXPECT_EQ(r->brixReizwert->toolTip(), QStringLiteral("Reizwert erhöhen"));
            EXPECT_EQ(r->cmdAbbrechen->text(), QStringLiteral("&Passen"));
            QTest::mouseClick(r->brixReizwert, Qt::LeftButton);
            EXPECT_TRUE(r->comReizwert->isVisible());
            EXPECT_EQ(r->comReizwert->count(), 5);
            EXPECT_FALSE(r->cmdReizen->isEnabled());
            r->WertWaehlen(23);
            EXPECT_FALSE(r->comReizwert->isVisible());
            EXPECT_EQ(r->cmdReizen->text(), QStringLiteral("23 &halten"));
            Klicken(r->cmdReizen);
        });
        const ReizDialogAntwort a = ansicht->ReizDialog(hoeren);
        EXPECT_FALSE(a.Passen);
        EXPECT_EQ(a.Wert, 23);
    }
    // Sagen: der Anwender reizt Computer2 und passt dann mit "&Passen".
    ReizDialogDaten sagen;
    sagen.Rolle = ReizRolle::Sagen;
    sagen.Entscheidung = "Du reizt Computer2";
    sagen.Werte = {18, 20, 22};
    sagen.Wert = 18;
    for (bool passen : {false, true}) {
        Skript s([&] {
            if (!r->isVisible() || r->Beantwortet()) return;
            EXPECT_EQ(r->labReizentscheidung->text(), QStringLiteral("Du reizt Computer2"));
            EXPECT_EQ(r->cmdReizen->text(), QStringLiteral("18 &reizen"));
            Klicken(passen ? r->cmdAbbrechen : r->cmdReizen);
        });
        const ReizDialogAntwort a = ansicht->ReizDialog(sagen);
        EXPECT_EQ(a.Passen, passen);
        EXPECT_EQ(a.Wert, passen ? 0 : 18);
    }
    // Allein: nur "&Spielen" und "&Passen"; der Wertknopf ist verborgen.
    ReizDialogDaten allein;
    allein.Rolle = ReizRolle::Allein;
    allein.Entscheidung = "Computer1 und Computer2 haben gepasst!\nMöchtest Du ein Spiel wagen? ";
    allein.Werte = {18};
    allein.Wert = 18;
    {
        Skript s([&] {
            if (!r->isVisible() || r->Beantwortet()) return;
            EXPECT_EQ(r->cmdReizen->text(), QStringLiteral("&Spielen"));
            EXPECT_FALSE(r->brixReizwert->isVisible());
            Klicken(r->cmdReizen);
        });
        const ReizDialogAntwort a = ansicht->ReizDialog(allein);
        EXPECT_FALSE(a.Passen);
        EXPECT_EQ(a.Wert, 18);
    }
    ansicht->ReizDialogSchliessen();
    EXPECT_FALSE(r->isVisible());
}

// Nach 264 bleibt nur das Passen; über 23 ist Null gesperrt, über 46 Null
// ouvert; Schließen über den Rahmen zählt als "&Passen"; ein Symbol zeigt den
// Reizwert der Spielart.
TEST_F(SpielImFenster, ReizdialogGrenzen) {
    brix::test::Verteilen(
        t,
        {"Kreuz-Bube", "Pik-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Pik-As", "Pik-10", "Herz-As",
         "Herz-7", "Karo-8"},
        {}, {}, {});
    brix::test::Ansagen(t, Grand, 1);
    t.Phase = 1;
    Reizdialog* r = ansicht->Reizfenster();
    struct Fall {
        int wert;
        bool nurPassen;
        bool null, nullOuvert;
    };
    for (const Fall& c : {Fall{24, false, false, true}, Fall{48, false, false, false},
                          Fall{264, true, false, false}, Fall{18, false, true, true}}) {
        ReizDialogDaten d;
        d.Rolle = ReizRolle::Hoeren;
        d.Entscheidung = "Computer1 reizt " + std::to_string(c.wert);
        d.Wert = c.wert;
        d.NurPassen = c.nurPassen;
        if (!c.nurPassen) d.Werte = {c.wert};
        Skript s([&] {
            if (!r->isVisible() || r->Beantwortet()) return;
            EXPECT_EQ(r->imgTSymbole[Null]->isEnabled(), c.null) << c.wert;
            EXPECT_EQ(r->imgTSymbole[NullOuvert]->isEnabled(), c.nullOuvert) << c.wert;
            EXPECT_EQ(r->cmdReizen->isVisible(), !c.nurPassen) << c.wert;
            EXPECT_TRUE(r->cmdAbbrechen->isEnabled());
            Spaeter(r, [r] { r->close(); });
        });
        const ReizDialogAntwort a = ansicht->ReizDialog(d);
        EXPECT_TRUE(a.Passen) << c.wert;
    }
    r->SymbolWaehlen(Null);
    EXPECT_EQ(r->labReizempfehlung->text(), QStringLiteral("Reizwert für Null 23,\nfür Nullhand 35"));
    EXPECT_EQ(t.LetzteSpielwahl, Null);
    r->SymbolWaehlen(SpielKreuz);
    EXPECT_EQ(r->labReizempfehlung->text(),
              QStringLiteral("Reizwert für Kreuz mit zweien bei Skataufnahme 36"));
    r->SymbolWaehlen(Grand);
    EXPECT_EQ(r->labReizempfehlung->text(),
              QStringLiteral("Reizwert für Grand mit zweien bei Skataufnahme 72,\nfür Grand ouvert 216"));
    ansicht->ReizDialogSchliessen();
}

// Drücken: Karten in beliebiger Reihenfolge wählen und zurücknehmen, die
// Plätze bleiben stimmig, "&Drücken" erst mit zwei Karten.
TEST_F(SpielImFenster, ZweiKartenDrueckenMitKlicks) {
    brix::test::GrandVerteilen(t);
    KartenFuerSpielart(t, Grand);
    t.Karten[K("Herz-8")].Besitzer = 1;
    t.Karten[K("Karo-9")].Besitzer = 1;
    t.Phase = 2;
    t.Spiel.Alleinspieler = 1;
    t.Spiel.Reizwert = 30;
    BlattAufbauen(t, 1, Grand, true, false);
    f->AllesAnzeigen();
    ansicht->KartenAnspielbarMachen(true, true);
    DrueckDaten d;
    d.Reizwert = 30;
    for (int p = 1; p <= 12; ++p) d.Karten[static_cast<std::size_t>(p - 1)] = t.Spieler[1].Blatt[p];
    d.NullMoeglich = false;
    d.Sortierspielart = Grand;
    Drueckdialog* dd = ansicht->Drueckfenster();
    const int herz7 = K("Herz-7"), karo8 = K("Karo-8"), karo9 = K("Karo-9");
    int schritt = 0;
    Skript s([&] {
        if (!dd->isVisible() || dd->Beantwortet()) return;
        switch (schritt++) {
            case 0:
                EXPECT_EQ(dd->windowTitle(), QStringLiteral("Zwei Karten drücken"));
                EXPECT_FALSE(dd->cmdDruecken->isEnabled());
                EXPECT_FALSE(dd->imgTSymbole[Null]->isEnabled());
                EXPECT_EQ(dd->SkatKlein[1]->toolTip(),
                          QStringLiteral("Aus Deinem Blatt eine Karte zum Drücken wählen!"));
                QTest::mouseClick(f->Handkarte(PlatzVon(t, herz7)), Qt::LeftButton);
                QTest::mouseClick(f->Handkarte(PlatzVon(t, karo8)), Qt::LeftButton);
                EXPECT_EQ(dd->Platz(1), herz7);
                EXPECT_EQ(dd->Platz(2), karo8);
                EXPECT_FALSE(f->Handkarte(PlatzVon(t, herz7))->isVisible());
                EXPECT_TRUE(dd->cmdDruecken->isEnabled());
                EXPECT_EQ(dd->SkatKlein[1]->toolTip(), QStringLiteral("Karte wieder ins Blatt nehmen"));
                // Eine dritte Karte geht nicht; Platz 1 zurück, dann füllt Karo-9 Platz 1.
                QTest::mouseClick(f->Handkarte(PlatzVon(t, karo9)), Qt::LeftButton);
                EXPECT_EQ(dd->GewaehltZahl(), 2);
                QTest::mouseClick(dd->SkatKlein[1], Qt::LeftButton);
                EXPECT_EQ(dd->Platz(1), 0);
                EXPECT_FALSE(t.Karten[herz7].Gewaehlt);
                EXPECT_TRUE(f->Handkarte(PlatzVon(t, herz7))->isVisible());
                EXPECT_FALSE(dd->cmdDruecken->isEnabled());
                QTest::mouseClick(f->Handkarte(PlatzVon(t, karo9)), Qt::LeftButton);
                EXPECT_EQ(dd->Platz(1), karo9);
                // "&Rückgängig" leert beide Plätze.
                QTest::mouseClick(dd->cmdRueckgaengig, Qt::LeftButton);
                EXPECT_EQ(dd->GewaehltZahl(), 0);
                EXPECT_EQ(dd->Platz(1) + dd->Platz(2), 0);
                QTest::mouseClick(f->Handkarte(PlatzVon(t, karo9)), Qt::LeftButton);
                QTest::mouseClick(f->Handkarte(PlatzVon(t, herz7)), Qt::LeftButton);
                Klicken(dd->cmdDruecken);
                break;
            default:
                break;
        }
    });
    const DrueckAntwort a = ansicht->ZweiKartenDruecken(d);
    EXPECT_EQ(a.Karten[0], karo9);
    EXPECT_EQ(a.Karten[1], herz7);
    EXPECT_FALSE(dd->isVisible());
}

// Spielansage: Titel, Kaskade der Ansagen, Grand ouvert und Null sperren die
// Schalter, und die Wertprüfung: Kreuz mit einem nach Skataufnahme erreicht
// im Idealfall 48; bei 50 abgelehnt (der Dialog bleibt), bei 48 angenommen.
TEST_F(SpielImFenster, SpielansageKaskadeUndWertpruefung) {
    brix::test::Verteilen(
        t,
        {"Kreuz-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-Dame", "Pik-As", "Pik-10", "Herz-As",
         "Herz-7", "Karo-8"},
        {"Herz-Bube", "Pik-Bube", "Kreuz-9", "Pik-König", "Pik-Dame", "Herz-10", "Herz-König", "Karo-As",
         "Karo-10", "Karo-7"},
        {"Karo-Bube", "Kreuz-8", "Kreuz-7", "Pik-9", "Pik-8", "Pik-7", "Herz-Dame", "Herz-9", "Karo-König",
         "Karo-Dame"},
        {"Herz-8", "Karo-9"});
    brix::test::Ansagen(t, SpielKreuz, 1);
    t.Phase = 3;
    Ansagedialog* an = ansicht->Ansagefenster();

    // Handspiel: Kaskade Schneider -> Schwarz -> Offen.
    TaufeDaten hand;
    hand.Titel = "Trumpf bestimmen für Dein Handspiel";
    hand.Hand = true;
    hand.Reizwert = 18;
    hand.Angeboten = AngeboteneSpielarten(true, 18);
    hand.Vorauswahl = SpielKreuz;
    hand.VorauswahlGilt = true;
    {
        Skript s([&] {
            if (!an->isVisible() || an->Beantwortet()) return;
            EXPECT_EQ(an->windowTitle(), QStringLiteral("Trumpf bestimmen für Dein Handspiel"));
            EXPECT_FALSE(an->cmdSkatAendern->isVisible());
            EXPECT_FALSE(an->labHinweis->isVisible());
            EXPECT_TRUE(an->chkSchneider->isEnabled());
            EXPECT_FALSE(an->chkSchwarz->isEnabled());
            an->chkSchneider->setChecked(true);
            EXPECT_TRUE(an->chkSchwarz->isEnabled());
            EXPECT_FALSE(an->chkOffen->isEnabled());
            an->chkSchwarz->setChecked(true);
            EXPECT_TRUE(an->chkOffen->isEnabled());
            an->chkOffen->setChecked(true);
            an->chkSchneider->setChecked(false);
            EXPECT_FALSE(an->chkSchwarz->isChecked());
            EXPECT_FALSE(an->chkOffen->isChecked());
            EXPECT_FALSE(an->chkSchwarz->isEnabled());
            an->SymbolWaehlen(GrandOuvert);
            EXPECT_TRUE(an->chkSchneider->isChecked() && an->chkSchwarz->isChecked() && an->chkOffen->isChecked());
            EXPECT_FALSE(an->chkSchneider->isEnabled() || an->chkSchwarz->isEnabled() || an->chkOffen->isEnabled());
            an->SymbolWaehlen(NullHand);
            EXPECT_FALSE(an->chkSchneider->isChecked() || an->chkSchwarz->isChecked() || an->chkOffen->isChecked());
            EXPECT_FALSE(an->chkSchneider->isEnabled());
            an->SymbolWaehlen(SpielKreuz);
            an->chkSchneider->setChecked(true);
            EXPECT_EQ(an->labSpiel->text(), QStringLiteral("Kreuz-Hand, schneider"));
            Klicken(an->cmdAnsagen);
        });
        const TaufeAntwort a = ansicht->TrumpfBestimmen(hand);
        EXPECT_EQ(a.Spielart, SpielKreuz);
        EXPECT_TRUE(a.SchneiderAngesagt);
        EXPECT_FALSE(a.SchwarzAngesagt);
    }

    // Nach Skataufnahme: Kreuz mit einem, bei 50 abgelehnt, bei 48 angenommen.
    for (int reiz : {50, 48}) {
        TaufeDaten d;
        d.Titel = "Trumpf bestimmen";
        d.Hand = false;
        d.Reizwert = reiz;
        d.Angeboten = AngeboteneSpielarten(false, reiz);
        d.Vorauswahl = Grand;
        d.SkatAendernMoeglich = true;
        t.Spiel.Hand = false;
        t.Spiel.KeinSpielReichtAus = false;
        QString meldung;
        bool angesagt = false;
        Skript s([&] {
            if (QMessageBox* m = ansicht->OffeneMeldung(); m && m->isVisible()) {
                meldung = m->text();
                Klicken(m->button(QMessageBox::Ok));
                return;
            }
            if (!an->isVisible() || an->Beantwortet()) return;
            if (!meldung.isEmpty()) {
                // Abgelehnt: der Dialog bleibt offen; jetzt "S&kat ändern".
                EXPECT_TRUE(an->isVisible());
                Klicken(an->cmdSkatAendern);
                return;
            }
            if (angesagt) return;
            angesagt = true;
            EXPECT_EQ(an->windowTitle(), QStringLiteral("Trumpf bestimmen"));
            EXPECT_TRUE(an->labHinweis->isVisible());
            EXPECT_EQ(an->labHinweis->text(), QStringLiteral("Nur bei Handspielen möglich (siehe Pkt. 2.1 der SkO)"));
            EXPECT_FALSE(an->chkSchneider->isEnabled());
            // Vorauswahl ohne gewähltes Symbol: "&Spiel ansagen" noch gesperrt.
            EXPECT_FALSE(an->cmdAnsagen->isEnabled());
            an->SymbolWaehlen(SpielKreuz);
            EXPECT_EQ(an->labSpielwert->text(),
                      QStringLiteral("Spielwert für gewonnenes Kreuz: 24 (Mit einem, Spiel zwei mal 12)"));
            Klicken(an->cmdAnsagen);
        });
        const TaufeAntwort a = ansicht->TrumpfBestimmen(d);
        if (reiz == 50) {
            EXPECT_TRUE(meldung.startsWith(QStringLiteral("Der Wert dieses Kreuzspiels erreicht im Idealfall nur 48.")))
                << meldung.toStdString();
            EXPECT_TRUE(a.SkatAendern);
        } else {
            EXPECT_TRUE(meldung.isEmpty()) << meldung.toStdString();
            EXPECT_FALSE(a.SkatAendern);
            EXPECT_EQ(a.Spielart, SpielKreuz);
        }
    }
}

// Ein ganzes Spiel durch den echten Ablauf und das echte Fenster: der
// Anwender reizt, nimmt den Skat auf, drückt und sagt an, alles mit Klicks,
// spielt jede Karte mit einem Mausklick und beendet im Ergebnisfenster.
TEST_F(SpielImFenster, GanzesSpielMitKlicks) {
    t.Partie.ZufallGeber = false;
    t.Partie.ErsterGeber = 3;  // Vorhand ist der Anwender
    int kartenGeklickt = 0, reizdialoge = 0, skatfragen = 0, drueckdialoge = 0, ansagen = 0;
    bool ergebnisGesehen = false;
    QString kopf;
    Skript nutzer([&] {
        if (QMessageBox* m = ansicht->OffeneMeldung(); m && m->isVisible()) {
            QAbstractButton* b = m->button(QMessageBox::Yes);
            Klicken(b ? b : m->button(QMessageBox::Ok));
            return;
        }
        if (Reizdialog* r = ansicht->Reizfenster(); r->isVisible() && !r->Beantwortet()) {
            ++reizdialoge;
            // Der Anwender will spielen: er reizt und hält bis 30.
            const int wert = r->cmdReizen->text().section(QLatin1Char(' '), 0, 0).toInt();
            const bool weiter = r->cmdReizen->isVisible() && r->cmdReizen->isEnabled() &&
                                (wert <= 30 || r->cmdReizen->text() == QStringLiteral("&Spielen"));
            Klicken(weiter ? r->cmdReizen : r->cmdAbbrechen);
            return;
        }
        if (Skatfrage* s = ansicht->Skatfenster(); s->isVisible() && !s->Beantwortet()) {
            ++skatfragen;
            Klicken(s->cmdAnsehen);
            return;
        }
        if (Drueckdialog* d = ansicht->Drueckfenster(); d->isVisible() && d->Aktiv()) {
            ++drueckdialoge;
            // Die zwei niedrigsten Karten der Hand (Platz 1 und 2) drücken.
            if (d->GewaehltZahl() < 2) {
                for (int p = 1; p <= 12 && d->GewaehltZahl() < 2; ++p)
                    if (f->Handkarte(p)->isVisible()) QTest::mouseClick(f->Handkarte(p), Qt::LeftButton);
            }
            Klicken(d->cmdDruecken);
            return;
        }
        if (Ansagedialog* a = ansicht->Ansagefenster(); a->isVisible() && !a->Beantwortet()) {
            ++ansagen;
            if (ansagen == 1) {
                // Erst "S&kat ändern": zurück zum Drücken, dann ansagen.
                Klicken(a->cmdSkatAendern);
                return;
            }
            QTest::mouseClick(a->imgTSymbole[Grand], Qt::LeftButton);
            Klicken(a->cmdAnsagen);
            return;
        }
        if (Ergebnisfenster* e = ansicht->OffenesErgebnis(); e && e->isVisible()) {
            if (!ergebnisGesehen) {
                ergebnisGesehen = true;
                kopf = e->labKopf->text();
                EXPECT_EQ(e->windowTitle(), QStringLiteral("1. Spiel beendet"));
                EXPECT_EQ(e->cmdWeiter->text(), QStringLiteral("&Nächstes Spiel"));
                EXPECT_EQ(e->cmdNochmals->text(), QStringLiteral("N&ochmals mit der gleichen Verteilung spielen "));
                EXPECT_EQ(e->Reiter->tabText(0), QStringLiteral("&Spiel"));
                Klicken(e->cmdBeenden);  // fragt "Soll Brix-Skat jetzt beendet werden?"
            }
            return;
        }
        if (t.Phase == 4 && !t.Spielende && t.AmSpiel == 1 && !t.KarteLaeuft) {
            for (int p = 1; p <= 10; ++p) {
                const int c = t.Spieler[1].Blatt[p];
                if (c >= 1 && c <= 32 && t.Karten[c].Zustand == ZustandHand && KarteErlaubt(t, 1, c)) {
                    ++kartenGeklickt;
                    Klicken(f->Handkarte(p));
                    return;
                }
            }
        }
    });
    ablauf->Lauf();
    nutzer.Anhalten();
    EXPECT_TRUE(ergebnisGesehen);
    EXPECT_EQ(t.Partie.Zustand, 3);  // "&Beenden"
    EXPECT_GE(reizdialoge, 1);
    EXPECT_FALSE(kopf.isEmpty());
    if (t.Spiel.Alleinspieler == 1) {
        EXPECT_EQ(skatfragen, 1);
        EXPECT_GE(drueckdialoge, 2);
        EXPECT_EQ(ansagen, 2);
        EXPECT_EQ(t.Spiel.Spielart, Grand);
        // Nach dem zweiten Drücken liegen genau zwei Karten im Skat.
        int imSkat = 0;
        for (int c = 1; c <= 32; ++c) imSkat += t.Karten[c].Besitzer == ImSkat ? 1 : 0;
        EXPECT_EQ(imSkat, 2);
    }
    if (t.Spiel.Alleinspieler != 0) {
        EXPECT_GE(kartenGeklickt, 1);
        // Keine Karte des Anwenders ist mehr in der Hand, wenn zehn Stiche gespielt wurden.
        if (t.Spiel.StichBeiEnde == 10) {
            for (int p = 1; p <= 10; ++p) EXPECT_NE(t.Karten[t.Spieler[1].Blatt[p]].Zustand, ZustandHand);
        }
    }
}

// Der Rat im Reizdialog eines echten Spiels: Computer1 reizt dem Anwender mit
// einem Herzblatt (ein Bube, kein As); der Ratknopf zeigt den Rat, den das
// Reizen beim Öffnen auf dem Tisch berechnet hat, und wählt das Herz-Symbol.
TEST_F(SpielImFenster, ReizratImDialogEinesEchtenSpiels) {
    // Vorhand ist der Anwender, Computer1 reizt ihm bis 30.
    HerzblattNachDemSkat(30);
    QString gezeigt;
    std::string erwartet;
    int herz = -1;
    bool gefragt = false;
    Skript nutzer([&] {
        Reizdialog* r = ansicht->Reizfenster();
        if (gefragt || !r->isVisible() || r->Beantwortet()) return;
        gefragt = true;
        QTest::mouseClick(r->imgTSymbole[11], Qt::LeftButton);
        gezeigt = r->labReizHilfe->text();
        erwartet = ReizratBerechnen(t, ReizRolle::Hoeren).Text;
        herz = r->imgTSymbole[SpielHerz]->Wert();
        Spaeter(f.get(), [this] { t.Programmende = true; });
    });
    ablauf->Lauf();
    nutzer.Anhalten();
    ASSERT_TRUE(gefragt);
    EXPECT_EQ(gezeigt.toStdString(), erwartet);
    EXPECT_EQ(gezeigt.toStdString(), "Für Herz bis 20 mithalten!");
    EXPECT_EQ(herz, 1);
}

// Die Tipps nach der Skataufnahme im Fenster, mit Klicks: der Rat der
// Skatfrage, der Kartenvorschlag für die sortierte Spielart (Grand), der
// Spieltipp (Herz, nicht Grand), dann Vorauswahl und Tippknopf der Spielansage.
// Jeder Dialog zeigt, was die Funktion des Tisches in dem Moment liefert.
TEST_F(SpielImFenster, TippsNachDerSkataufnahme) {
    HerzblattNachDemSkat();
    std::string skatrat, skatratErwartet;
    std::array<int, 2> vorgeschlagen{}, vorschlagErwartet{};
    int herzNachSpieltipp = -1, herzVorausgewaehlt = -1, herzNachTipp = -1;
    bool ansagenVorTipp = true, ansagenNachTipp = false, fertig = false;
    Skript nutzer([&] {
        if (fertig) return;
        if (Reizdialog* r = ansicht->Reizfenster(); r->isVisible() && !r->Beantwortet()) {
            Klicken(r->cmdReizen);  // "&Spielen"
            return;
        }
        if (Skatfrage* q = ansicht->Skatfenster(); q->isVisible() && !q->Beantwortet()) {
            QTest::mouseClick(q->cmdVorschlag, Qt::LeftButton);
            skatrat = q->labEmpfehlung->text().toStdString();
            skatratErwartet = SkatVorschlag(t).Text;
            Klicken(q->cmdAnsehen);
            return;
        }
        if (Drueckdialog* d = ansicht->Drueckfenster(); d->isVisible() && d->Aktiv()) {
            vorschlagErwartet = DrueckVorschlag(t, t.LetzteSpielwahl);
            QTest::mouseClick(d->cmdVorschlag, Qt::LeftButton);
            vorgeschlagen = {d->Platz(1), d->Platz(2)};
            QTest::mouseClick(d->imgTSymbole[11], Qt::LeftButton);
            herzNachSpieltipp = d->imgTSymbole[SpielHerz]->Wert();
            Klicken(d->cmdDruecken);
            return;
        }
        if (Ansagedialog* a = ansicht->Ansagefenster(); a->isVisible() && !a->Beantwortet()) {
            herzVorausgewaehlt = a->imgTSymbole[SpielHerz]->Wert();
            ansagenVorTipp = a->cmdAnsagen->isEnabled();
            QTest::mouseClick(a->cmdTipp, Qt::LeftButton);
            herzNachTipp = a->imgTSymbole[SpielHerz]->Wert();
            ansagenNachTipp = a->cmdAnsagen->isEnabled();
            fertig = true;
            Spaeter(f.get(), [this] { t.Programmende = true; });
        }
    });
    ablauf->Lauf();
    nutzer.Anhalten();
    ASSERT_TRUE(fertig);
    EXPECT_EQ(skatrat, skatratErwartet);
    EXPECT_EQ(skatrat, "Du solltest den Skat aufnehmen!");
    EXPECT_EQ(vorgeschlagen, vorschlagErwartet);
    EXPECT_EQ(vorgeschlagen, (std::array<int, 2>{K("Karo-10"), K("Karo-König")}));
    EXPECT_EQ(herzNachSpieltipp, 1);
    // Herz kam aus dem Spieltipp des Drückdialogs (ein Symbolklick): vorgewählt und gültig.
    EXPECT_EQ(herzVorausgewaehlt, 1);
    EXPECT_TRUE(ansagenVorTipp);
    EXPECT_EQ(herzNachTipp, 1);
    EXPECT_TRUE(ansagenNachTipp);
}

// Nur der Kartenvorschlag des Drückdialogs (ohne Spieltipp, ohne Symbolklick):
// das Spiel, für das er die Karten wählte, ist in der Spielansage gedrückt,
// und "&Spiel ansagen" nimmt es an, ohne dass es noch einmal geklickt wird.
TEST_F(SpielImFenster, KartenvorschlagGiltAlsSpielwahl) {
    HerzblattNachDemSkat();
    int vorgeschlagenFuer = 0, gedruecktInDerAnsage = 0;
    bool ansagenFrei = false, fertig = false;
    Skript nutzer([&] {
        if (fertig) return;
        if (Reizdialog* r = ansicht->Reizfenster(); r->isVisible() && !r->Beantwortet()) {
            Klicken(r->cmdReizen);
            return;
        }
        if (Skatfrage* q = ansicht->Skatfenster(); q->isVisible() && !q->Beantwortet()) {
            Klicken(q->cmdAnsehen);
            return;
        }
        if (Drueckdialog* d = ansicht->Drueckfenster(); d->isVisible() && d->Aktiv()) {
            QTest::mouseClick(d->cmdVorschlag, Qt::LeftButton);
            for (int art = 1; art <= 10; ++art)
                if (d->imgTSymbole[art] && d->imgTSymbole[art]->Wert() == 1) vorgeschlagenFuer = art;
            Klicken(d->cmdDruecken);
            return;
        }
        if (Ansagedialog* a = ansicht->Ansagefenster(); a->isVisible() && !a->Beantwortet()) {
            for (int art = 1; art <= 10; ++art)
                if (a->imgTSymbole[art] && a->imgTSymbole[art]->Wert() == 1) gedruecktInDerAnsage = art;
            ansagenFrei = a->cmdAnsagen->isEnabled();
            fertig = true;
            Spaeter(f.get(), [this] { t.Programmende = true; });
        }
    });
    ablauf->Lauf();
    nutzer.Anhalten();
    ASSERT_TRUE(fertig);
    EXPECT_NE(vorgeschlagenFuer, 0);
    EXPECT_EQ(gedruecktInDerAnsage, vorgeschlagenFuer);
    EXPECT_TRUE(ansagenFrei);
}

// "N&ochmals mit der gleichen Verteilung spielen": während des Spiels, das
// wiederholt wird, zeigt die Spielliste das gebuchte erste Spiel, ihre
// Fußzeile zählt es, und die Summen passen zu den Zeilen darüber.
TEST_F(SpielImFenster, SpiellisteImWiederholtenSpielStimmtMitDenSummen) {
    t.Partie.ZufallGeber = false;
    t.Partie.ErsterGeber = 3;
    ablauf->Geben = [](Tisch& x) {
        const char* const namen[3][10] = {
            {"Herz-7", "Herz-8", "Herz-9", "Pik-7", "Pik-8", "Pik-9", "Karo-7", "Karo-8", "Karo-9", "Herz-Dame"},
            {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-Dame", "Kreuz-9",
             "Herz-As", "Pik-As"},
            {"Karo-Bube", "Pik-Dame", "Pik-König", "Pik-10", "Karo-As", "Herz-10", "Karo-Dame", "Karo-10",
             "Karo-König", "Herz-König"}};
        std::array<std::array<int, 10>, 3> b{};
        for (std::size_t s = 0; s < 3; ++s)
            for (std::size_t i = 0; i < 10; ++i) b[s][i] = K(namen[s][i]);
        KartenZuteilen(x, b, {K("Kreuz-7"), K("Kreuz-8")});
    };
    int ergebnisse = 0;
    bool geprueft = false;
    QString fuss, zeile1;
    Feld<QString, 1, 3> summe{}, zeilenwert{};
    Skript nutzer([&] {
        if (geprueft) return;
        if (Ergebnisfenster* e = ansicht->OffenesErgebnis(); e && e->isVisible() && !e->Entschieden()) {
            ++ergebnisse;
            Klicken(e->cmdNochmals);
            return;
        }
        if (Reizdialog* r = ansicht->Reizfenster(); r->isVisible() && !r->Beantwortet()) {
            if (ergebnisse == 0) {
                Klicken(r->cmdAbbrechen);  // "&Passen"
                return;
            }
            // Das wiederholte Spiel läuft: der Spielstand.
            Ergebnisfenster stand(*f);
            const Spiellistenreiter* l = stand.reiterSpielliste;
            fuss = l->labFuss->text();
            zeile1 = l->Tabelle->item(1, 0) ? l->Tabelle->item(1, 0)->text() : QString();
            for (int s = 1; s <= 3; ++s) {
                const int spalte = l->Spalte(s);
                const QTableWidgetItem* z = l->Tabelle->item(1, spalte);
                zeilenwert[s] = z ? z->text().trimmed() : QString();
                summe[s] = l->Tabelle->item(l->Summenzeile(), spalte)->text();
            }
            geprueft = true;
            Spaeter(f.get(), [this] { t.Programmende = true; });
            return;
        }
        if (t.Phase == 4 && t.AmSpiel == 1 && !t.KarteLaeuft) ErlaubteKarteKlicken();
    });
    ablauf->Lauf();
    nutzer.Anhalten();
    ASSERT_TRUE(geprueft);
    EXPECT_EQ(ergebnisse, 1);
    EXPECT_EQ(fuss, QStringLiteral("Zwischenstand nach 1 von 36 Spielen"));
    EXPECT_EQ(zeile1, QStringLiteral("1"));
    // Die Spielpunkte je Sitz: der Wert des Alleinspielers, sonst 0.
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(summe[s], zeilenwert[s] == QStringLiteral("-") ? QStringLiteral("0") : zeilenwert[s]);
    }
    EXPECT_NE(summe[2], QStringLiteral("0"));
}

// Das Fenster während eines Wartens schließen: jedes Warten endet, der Ablauf
// kehrt zurück, nichts hängt.
TEST_F(SpielImFenster, SchliessenWaehrendDesReizensBeendet) {
    f->SchliessPruefungSetzen([this] {
        t.Programmende = true;
        return true;
    });
    bool geschlossen = false;
    Skript nutzer([&] {
        if (ansicht->Reizfenster()->isVisible() && !geschlossen) {
            geschlossen = true;
            Spaeter(f.get(), [this] { f->close(); });
        }
    });
    t.Partie.ZufallGeber = false;
    t.Partie.ErsterGeber = 3;
    ablauf->Lauf();
    EXPECT_TRUE(geschlossen);
    EXPECT_TRUE(t.Programmende);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(ansicht->Reizfenster()->isVisible());
}

// Der Flug einer Karte, die fast senkrecht unter ihrem Stichplatz liegt (nur
// ein senkrechter Schritt), endet am Stichplatz.
TEST_F(SpielImFenster, SenkrechterKartenflugEndet) {
    AnwenderAmZugBeimStich();
    Anzeigeoptionen o = f->Optionen();
    o.Animation = true;
    o.Grafik = 1;
    f->OptionenSetzen(o);
    f->resize(800, 600);
    QCoreApplication::processEvents();
    f->AllesAnzeigen();
    // Der Platz, dessen Karte weniger als 40 Pixel waagrecht vom Stichplatz liegt.
    const QPoint ziel = layout::StichPlatz(1, 800, 600, 0, QSize(layout::KarteB, layout::KarteH), 1600);
    int platz = 0;
    for (int p = 1; p <= 10; ++p)
        if (std::abs(f->Handkarte(p)->x() - ziel.x()) < 40 && f->Handkarte(p)->x() != ziel.x()) platz = p;
    ASSERT_NE(platz, 0);
    const int karte = t.Spieler[1].Blatt[platz];
    t.Stiche[1].Karten[3] = karte;
    f->KarteZumStich(1, 1, 3, platz);
    EXPECT_EQ(f->Stichkarte(1)->pos(), ziel);
    EXPECT_EQ(f->Stichkarte(1)->Karte(), karte);
}

// "Karte vorschlagen" in der Symbolleiste hebt die Karte des Vorschlags um 40
// Pixel, sonst bewegt sich nichts, und nichts wird gespielt.
TEST_F(SpielImFenster, KarteVorschlagenHebtNurDieVorgeschlageneKarte) {
    AnwenderAmZugBeimStich();
    ansicht->MenueSetzen(Menue::Tipp, true, true, "&Tipp");
    QList<QRect> vorher;
    for (int p = 1; p <= 10; ++p) vorher.append(f->Handkarte(p)->geometry());
    ASSERT_TRUE(f->Symbol(4)->isEnabled());
    QTest::mouseClick(f->Symbol(4), Qt::LeftButton);
    int gehoben = 0;
    for (int p = 1; p <= 10; ++p) {
        const QRect r = f->Handkarte(p)->geometry();
        if (r == vorher[p - 1]) continue;
        ++gehoben;
        EXPECT_EQ(r, vorher[p - 1].translated(0, -40));
        EXPECT_TRUE(KarteErlaubt(t, 1, t.Spieler[1].Blatt[p]));
    }
    EXPECT_EQ(gehoben, 1);
    EXPECT_EQ(t.Stiche[1].Naechste, 3);
    EXPECT_FALSE(t.TippModus);
}

// "Au&tomatisch weiterspielen": der Computer spielt für den Anwender das Spiel
// zu Ende, das Ergebnisfenster folgt; danach ist die Automatik wieder aus.
TEST_F(SpielImFenster, AutomatischWeiterspielenBisZumErgebnis) {
    AnwenderAmZugBeimStich();
    ansicht->MenueSetzen(Menue::Automatik, true, true, "Au&tomatisch weiterspielen");
    bool ergebnis = false;
    Skript nutzer([&] {
        if (Ergebnisfenster* e = ansicht->OffenesErgebnis(); e && e->isVisible() && !ergebnis) {
            ergebnis = true;
            EXPECT_TRUE(t.Spielende);
            Klicken(e->cmdWeiter);
        }
    });
    f->mnuAutomatik->trigger();
    EXPECT_TRUE(ergebnis);
    EXPECT_FALSE(t.Automatik);
    EXPECT_GT(t.Spiel.StichBeiEnde, 1);  // über den ersten Stich hinaus gespielt
    if (t.Spiel.StichBeiEnde == 10 && t.Stiche[10].Naechste == 3) {
        for (int p = 1; p <= 10; ++p) EXPECT_NE(t.Karten[t.Spieler[1].Blatt[p]].Zustand, ZustandHand);
    }
}

// Das Startfenster im Ablauf: "b" beendet das Programm, ohne ein Spiel zu geben;
// "c" spielt offline (der Reizdialog oder das Reizen beginnt).
TEST_F(SpielImFenster, StartfensterBeendenOderOffline) {
    StartfensterImTisch start(*f, warten);
    start.Titel = QStringLiteral("Brix-Skat Version 0.1 Rev. 00");
    ablauf->Start = &start;
    bool offlineGelesen = false;
    start.OfflineGewaehlt = [&] { offlineGelesen = true; };

    Skript beenden([&] {
        if (Startfensterdialog* s = start.Offen(); s && s->isVisible()) {
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Brix-Skat Version 0.1 Rev. 00"));
            Klicken(s->Knopf(0));
        }
    });
    ablauf->Lauf();
    beenden.Anhalten();
    EXPECT_TRUE(t.Programmende);
    EXPECT_FALSE(offlineGelesen);
    EXPECT_EQ(t.Partie.SpielNr, 0);

    t.Programmende = false;
    bool gereizt = false;
    Skript offline([&] {
        if (Startfensterdialog* s = start.Offen(); s && s->isVisible()) {
            Klicken(s->Knopf(1));
            return;
        }
        if (t.Phase >= 1 && !gereizt) {
            gereizt = true;
            EXPECT_EQ(f->windowTitle().left(9), QStringLiteral("Brix-Skat"));
            Spaeter(f.get(), [this] { t.Programmende = true; });
        }
    });
    ablauf->Lauf();
    EXPECT_TRUE(offlineGelesen);
    EXPECT_TRUE(gereizt);
    EXPECT_EQ(t.Spielmodus, 1);
}

// Der Hinweis ohne Gewinnaussicht: verloren, überreizt (mit "strecken") und Null.
TEST(KeineAussicht, TexteNachSpielwertUndReizwert) {
    Tisch t;
    NamenSetzen(t, KartensatzFranzoesisch);
    brix::test::Verteilen(t, {"Kreuz-Bube", "Kreuz-As", "Kreuz-10", "Pik-As", "Pik-10", "Herz-As", "Herz-7",
                              "Karo-8", "Karo-9", "Herz-8"},
                          {}, {}, {"Pik-7", "Pik-8"});
    brix::test::Ansagen(t, Grand, 1);
    t.Spieler[1].Spielwert[Grand] = 48;
    t.Spieler[1].Ueberreizverlust[Grand] = 72;
    t.Spieler[1].Spielwert[Null] = 23;
    struct Fall {
        int art, reiz;
        bool spitzen, zeile;
        const char* text;
    };
    const Fall faelle[] = {
        {Grand, 30, true, true,
         "Kein Spiel mit\nGewinnaussicht gefunden!\nTipp: Grand als billigstes Spiel ansagen!\n"
         "(Grand mit einem, verloren sind: 96 Minuspunkte)"},
        {Grand, 50, true, true,
         "Kein Spiel mit\nGewinnaussicht gefunden!\nTipp: Grand als billigstes Spiel ansagen\n"
         "und anschließend strecken!\n(Grand mit einem, überreizt sind: 144 Minuspunkte)"},
        {Grand, 50, false, false,
         "Kein Spiel mit\nGewinnaussicht gefunden!\nTipp: Grand als billigstes Spiel ansagen "
         "und anschließend strecken!\n(Grand, überreizt sind: 144 Minuspunkte)"},
        {Null, 24, true, true,
         "Kein Spiel mit\nGewinnaussicht gefunden!\nTipp: Null als billigstes Spiel ansagen!\n"
         "(Null, verloren sind: 46 Minuspunkte)"},
    };
    for (const Fall& c : faelle)
        EXPECT_EQ(KeineAussichtText(t, c.art, c.reiz, c.spitzen, c.zeile), c.text) << c.art << " " << c.reiz;
}
