// Das Ergebnisfenster mit seinen Reitern, wie der Ablauf es öffnet: eine
// Serie im Fenster gespielt und nach jedem Spiel die Reiter gelesen; die
// Spielliste für gebuchte Serien (eingepasst, verloren, Übertrag, Fußzeilen,
// Serienende); die Statistik mit "Statistik &leeren"; das Protokoll; der
// Spielstand mitten im Spiel; und jeder Ausdruck als PDF-Datei, deren Text
// pdftotext zurückliest.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "core/Stichregeln.h"
#include "core/Tisch.h"
#include "records/Spielliste.h"
#include "tests/ui/Fensterhilfen.h"
#include "ui/BrixButton.h"
#include "ui/Ergebnisfenster.h"
#include "ui/Ergebnisreiter.h"
#include "ui/Fensterbefehle.h"
#include "ui/Infofenster.h"
#include "ui/Kommentardialog.h"
#include "ui/Kartenbild.h"
#include "ui/Spieldialoge.h"

using namespace brix;
using brix::test::K;
using brix::test::Skript;
using brix::test::Klicken;

namespace {

QStringList Reiter(const Ergebnisfenster* e) {
    QStringList r;
    for (int i = 0; i < e->Reiter->count(); ++i) r << e->Reiter->tabText(i);
    return r;
}

QString Zellentext(const QTableWidget* t, int z, int s) {
    const QTableWidgetItem* i = t->item(z, s);
    return i ? i->text() : QString();
}

// Der Text einer PDF-Datei (pdftotext aus poppler-utils).
QString PdfText(const QString& datei) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000)) << "pdftotext";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Druckt einen Reiter über "Als PD&F speichern..." in eine Datei und liest sie zurück.
QString AlsPdfGelesen(Druckreiter* r, const QString& datei) {
    r->PdfDateiWaehlen = [datei](const QString& vorschlag) {
        EXPECT_TRUE(vorschlag.endsWith(QStringLiteral(".pdf")));
        return datei;
    };
    QString fehler;
    r->FehlerMelden = [&fehler](const QString& f) { fehler = f; };
    QTest::mouseClick(r->cmdPdf, Qt::LeftButton);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    return PdfText(datei);
}

// Tippt wie eine echte Tastatur: jede Taste geht an das aufgeklappte Popup
// (die Vorschlagsliste hält die Tastatur, solange sie offen ist), sonst an das
// Element mit dem Fokus.
void Tippen(const QString& text) {
    for (const QChar c : text) {
        QWidget* ziel = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                          : QApplication::focusWidget();
        ASSERT_NE(ziel, nullptr);
        QTest::keyClick(ziel, c.toLatin1());
    }
}

void Taste(Qt::Key k) {
    QWidget* ziel =
        QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    ASSERT_NE(ziel, nullptr);
    QTest::keyClick(ziel, k);
}

// Bedient die Dateiwahl, die gerade offen ist, nur mit der Tastatur: im
// Ordner mit "alt.<endung>" und "andere.<endung>" klappt "a" die
// Vorschlagsliste auf, dann geht der Name "alles.<endung>" weiter und Enter
// nimmt ihn. Gibt es nach einer halben Minute noch keine Datei, schließt
// der Dialog (der Test scheitert dann, statt zu hängen).
class Dateiwahl : public Skript {
public:
    Dateiwahl(const QString& ordner, const QString& endung)
        : Skript([this, ordner, endung] { Schritt(ordner, endung); }) {
        uhr_.start();
    }
    bool VorschlaegeGesehen = false;
    bool Abgebrochen = false;
    // Enter ist gedrückt und der Dialog zu (oder abgebrochen).
    bool Erledigt() const { return Abgebrochen || (stufe_ >= 3 && !test::Sichtbar<QFileDialog>()); }

private:
    void Schritt(const QString& ordner, const QString& endung) {
        auto* d = test::Sichtbar<QFileDialog>();
        if (!d) return;
        if (uhr_.elapsed() > 30000) {
            Abgebrochen = true;
            d->reject();
            return;
        }
        auto* liste = d->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!liste || !name) return;
        switch (stufe_) {
            case 0:  // In den Ordner, bis seine Dateien zu sehen sind.
                d->setDirectory(ordner);
                stufe_ = 1;
                return;
            case 1:
                if (!liste->model() || liste->model()->rowCount(liste->rootIndex()) < 2) return;
                name->setFocus();
                name->clear();
                Tippen(QStringLiteral("a"));
                stufe_ = 2;
                return;
            case 2:  // Die Vorschlagsliste ist offen: weiter tippen, dann Enter.
                if (!QApplication::activePopupWidget()) return;
                VorschlaegeGesehen = true;
                Tippen(QStringLiteral("lles.") + endung);
                Taste(Qt::Key_Return);
                stufe_ = 3;
                return;
            default:
                if (QApplication::activePopupWidget() || d->isVisible()) Taste(Qt::Key_Return);
                return;
        }
    }
    QElapsedTimer uhr_;
    int stufe_ = 0;
};

class Ergebnis : public brix::test::Fenstertisch {
protected:
    // Bucht ein Spiel der Serie wie der Ablauf am Spielende.
    void Buchen(int nr, int alleinspieler, int wert, const std::string& text) {
        t.Partie.SpielNr = nr;
        t.Partie.RundenGespielt = nr / 3;
        t.Spiel.Alleinspieler = alleinspieler;
        t.Spiel.Gewonnen = wert > 0;
        SpielBuchen(t, wert, text);
    }

    // Öffnet das Ergebnisfenster über die Ansicht, wie der Ablauf es tut; pruefen
    // sieht es an, danach schließt es "&Nächstes Spiel" bzw. "&Neue Partie".
    Ergebniswahl Oeffnen(const std::function<void(Ergebnisfenster*)>& pruefen, const std::string& kopf = "Kopf",
                         const std::string& protokoll = {}) {
        bool gesehen = false;
        Skript nutzer([&] {
            Ergebnisfenster* e = ansicht->OffenesErgebnis();
            if (!e || !e->isVisible() || gesehen) return;
            gesehen = true;
            pruefen(e);
            Klicken(e->cmdWeiter);
        });
        const Ergebniswahl w = ansicht->Ergebnisfenster(kopf, "Aufschlüsselung", protokoll);
        EXPECT_TRUE(gesehen);
        return w;
    }
};

}  // namespace

// Eine Serie von einer Runde im Fenster: der Anwender passt und spielt als
// Gegenspieler jede Karte mit einem Klick. Nach jedem Spiel zeigen die Reiter,
// was der Tisch sagt; nach dem dritten ist die Serie zu Ende.
TEST_F(Ergebnis, SerieImFensterZeigtJedesSpielInDenReitern) {
    t.Partie.Runden = 1;
    t.Partie.ZufallGeber = false;
    t.Partie.ErsterGeber = 1;
    int gesehen = 0;
    Skript nutzer([&] {
        if (QMessageBox* m = ansicht->OffeneMeldung(); m && m->isVisible()) {
            QAbstractButton* b = m->button(QMessageBox::Yes);
            Klicken(b ? b : m->button(QMessageBox::Ok));
            return;
        }
        if (Reizdialog* r = ansicht->Reizfenster(); r->isVisible() && !r->Beantwortet()) {
            Klicken(r->cmdAbbrechen);
            return;
        }
        if (Ergebnisfenster* e = ansicht->OffenesErgebnis(); e && e->isVisible() && !e->Entschieden()) {
            if (e->property("gesehen").toBool()) return;
            e->setProperty("gesehen", true);
            ++gesehen;
            const int n = t.Partie.SpielNr;
            SCOPED_TRACE(n);
            const bool eingepasst = t.Spiel.Alleinspieler == 0;
            const QStringList erwartet =
                eingepasst ? QStringList{"&Spiel", "S&pielliste", "St&atistik", "&Verteilung"}
                           : QStringList{"&Spiel", "S&pielliste", "S&tiche", "St&atistik", "&Verteilung", "P&rotokoll"};
            EXPECT_EQ(Reiter(e), erwartet);
            EXPECT_EQ(e->windowTitle(), n == 3 ? QStringLiteral("Partie beendet") : QStringLiteral("%1. Spiel beendet").arg(n));
            EXPECT_EQ(e->cmdWeiter->text(), n == 3 ? QStringLiteral("&Neue Partie") : QStringLiteral("&Nächstes Spiel"));
            // Am Serienende ist die Spielliste gleich vorn.
            EXPECT_EQ(e->Reiter->currentWidget() == e->reiterSpielliste, n == 3);

            // Die Spielliste: jede gebuchte Zeile, wie sie im Tisch steht.
            QTableWidget* liste = e->reiterSpielliste->Tabelle;
            for (int z = 1; z <= n; ++z) {
                const SpiellistenEintrag& en = t.Spielliste[z];
                EXPECT_EQ(Zellentext(liste, z, 0), QString::number(z));
                EXPECT_EQ(Zellentext(liste, z, 5), QString::fromStdString(en.Text));
                for (int s = 1; s <= 3; ++s) {
                    const QString zelle = Zellentext(liste, z, e->reiterSpielliste->Spalte(s));
                    if (s == en.Alleinspieler)
                        EXPECT_EQ(zelle.trimmed().toInt(), en.Stand[s]) << zelle.toStdString();
                    else
                        EXPECT_EQ(zelle, QStringLiteral("-"));
                }
            }
            EXPECT_EQ(Zellentext(liste, 0, e->reiterSpielliste->Spalte(1)), QStringLiteral("Spieler1"));
            const int leistung = e->reiterSpielliste->Summenzeile() + 4;
            for (int s = 1; s <= 3; ++s)
                EXPECT_EQ(Zellentext(liste, leistung, e->reiterSpielliste->Spalte(s)).toInt(), Leistung(t, s));
            EXPECT_EQ(!e->reiterSpielliste->labFuss->isHidden(), n < 3);
            if (n < 3) {
                EXPECT_EQ(e->reiterSpielliste->labFuss->text(),
                          QStringLiteral("Zwischenstand nach %1 von 3 Spielen").arg(n));
            }

            // Die Verteilung: zehn Karten je Sitz und zwei im Skat, jede bei
            // dem, der sie beim Geben bekam.
            for (int h = 1; h <= 4; ++h)
                for (int i = 1; i <= (h == 4 ? 2 : 10); ++i) {
                    const Kartenbild* k = e->reiterVerteilung->Karte[h][i];
                    ASSERT_GE(k->Karte(), 1);
                    EXPECT_EQ(t.Karten[k->Karte()].Ursprung, h) << h << " " << i;
                }
            EXPECT_EQ(e->reiterVerteilung->labHalter[2]->text(), QStringLiteral("Computer1"));

            if (!eingepasst) {
                // Die Stiche: der letzte vorn, "<<" blättert zurück.
                Stichreiter* st = e->reiterStiche;
                const int letzter = t.Spiel.StichBeiEnde >= 1 ? LetzterStichFenster::LetzterFertigerStich(t) : 0;
                ASSERT_GE(letzter, 1);
                EXPECT_EQ(st->Gezeigt(), letzter);
                const Stich& s = t.Stiche[letzter];
                const QString an = s.Gewinner == 1 ? QStringLiteral("Dich")
                                                   : QString::fromStdString(t.Spieler[s.Gewinner].Name);
                EXPECT_EQ(st->labUeberschrift->text(), QStringLiteral("Stich Nr. %1 ging an %2.").arg(letzter).arg(an));
                EXPECT_EQ(st->labWert->text(), QStringLiteral("Wert: %1 Augen").arg(s.Augen));
                for (int p = 1; p <= 3; ++p) {
                    int sitz = s.Ausspieler;
                    for (int i = 1; i < p; ++i) sitz = NaechsterSitz(sitz);
                    EXPECT_EQ(st->Karte[sitz]->Karte(), s.Karten[p]);
                }
                EXPECT_FALSE(st->cmdVor->isEnabled());
                if (letzter > 1) {
                    EXPECT_EQ(st->cmdZurueck->toolTip(), QStringLiteral("Stich %1 zeigen").arg(letzter - 1));
                    e->Reiter->setCurrentWidget(st);
                    QTest::mouseClick(st->cmdZurueck, Qt::LeftButton);
                    EXPECT_EQ(st->Gezeigt(), letzter - 1);
                    EXPECT_TRUE(st->cmdVor->isEnabled());
                }
            }
            Klicken(n == 3 ? e->cmdBeenden : e->cmdWeiter);
            return;
        }
        if (t.Phase == 4 && !t.Spielende && t.AmSpiel == 1 && !t.KarteLaeuft) {
            if (ErlaubteKarteKlicken()) return;
        }
    });
    ablauf->Lauf();
    nutzer.Anhalten();
    EXPECT_EQ(gesehen, 3);
    EXPECT_EQ(t.Partie.Zustand, 3);  // "&Beenden" nach der Rückfrage
}

// Die Spielliste einer gebuchten Serie, Fall für Fall.
TEST_F(Ergebnis, SpiellisteZeigtJedeArtVonZeile) {
    t.Partie.Runden = 8;
    // Sitz 3 gab zuerst: seine Spalte steht vorn.
    t.Spieler[3].Geberfolge = 1;
    t.Spieler[1].Geberfolge = 2;
    t.Spieler[2].Geberfolge = 3;
    t.UebertragNr = 1;
    Buchen(1, 0, 0, "Übertrag");  // die übertragenen Stände
    t.Spieler[1].Punkte = 120;
    t.Spieler[2].Punkte = -30;
    t.Spieler[3].Punkte = 0;
    t.Spielliste[1].Stand[1] = 120;
    t.Spielliste[1].Stand[2] = -30;
    t.Spielliste[1].Stand[3] = 0;
    Buchen(2, 0, 0, "eingepasst");
    Buchen(3, 1, -96, "Grand mit zwei, Spiel drei, verloren");
    Buchen(4, 2, 48, "Bockrunde: Kreuz ohne zwei, Spiel drei, Hand vier");

    struct Fall {
        int zeile;
        QString nr, sitz1, sitz2, sitz3, spiel, bemerkung;
        bool rot;
    };
    const Fall faelle[] = {
        {1, "1", "(120)", "(-30)", "(0)", "", "Übertrag", false},
        {2, "2", "-", "-", "-", "", "eingepasst", true},  // Wert 0: rot, aber leer
        {3, "3", " 24", "-", "-", " 96", "Grand mit zwei, Spiel drei, verloren", true},
        {4, "4", "-", " 18", "-", " 48", "Bockrunde: Kreuz ohne zwei, Spiel drei, Hand vier", false},
    };
    Oeffnen([&](Ergebnisfenster* e) {
        Spiellistenreiter* r = e->reiterSpielliste;
        QTableWidget* liste = r->Tabelle;
        EXPECT_EQ(r->Spalte(3), 1);
        EXPECT_EQ(r->Spalte(1), 2);
        const QStringList kopf = {Zellentext(liste, 0, 0), Zellentext(liste, 0, 1), Zellentext(liste, 0, 2),
                                  Zellentext(liste, 0, 3), Zellentext(liste, 0, 4), Zellentext(liste, 0, 5)};
        EXPECT_EQ(kopf, (QStringList{"Lfd.-Nr.", "Computer2", "Spieler1", "Computer1", "Spiel", "Bemerkung"}));
        for (const Fall& c : faelle) {
            SCOPED_TRACE(c.zeile);
            EXPECT_EQ(Zellentext(liste, c.zeile, 0), c.nr);
            EXPECT_EQ(Zellentext(liste, c.zeile, r->Spalte(1)), c.sitz1);
            EXPECT_EQ(Zellentext(liste, c.zeile, r->Spalte(2)), c.sitz2);
            EXPECT_EQ(Zellentext(liste, c.zeile, r->Spalte(3)), c.sitz3);
            EXPECT_EQ(Zellentext(liste, c.zeile, 4), c.spiel);
            EXPECT_EQ(Zellentext(liste, c.zeile, 5), c.bemerkung);
            EXPECT_EQ(liste->item(c.zeile, 4) && liste->item(c.zeile, 4)->foreground().color() == QColor(Qt::red),
                      c.rot);
        }
        // Zeilen für alle 24 Spiele, dann die fünf Summenzeilen.
        EXPECT_EQ(r->Summenzeile(), 25);
        EXPECT_EQ(liste->rowCount(), 30);
        const QStringList kurz = {"Spielpunkte", "+ Gew. x 50", "- Verl. x 50", "+ Geg. x 40", "= Leistung"};
        const QStringList lang = {"Spielpunkte", "zzgl. Anzahl gewonnener Spiele x 50",
                                  "abzgl. Anzahl verlorener Spiele x 50",
                                  "zzgl. Anzahl der von Gegnern verl. Spiele x 40", "Leistung nach SkWO"};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Zellentext(liste, 25 + i, 0), kurz[i]);
            EXPECT_EQ(Zellentext(liste, 25 + i, 5), lang[i]);
        }
        // Sitz 1: 24 Punkte, ein verlorenes Spiel; Sitz 2 gewann eins und war einmal Gegner.
        EXPECT_EQ(Zellentext(liste, 25, r->Spalte(1)), QStringLiteral("24"));
        EXPECT_EQ(Zellentext(liste, 27, r->Spalte(1)), QStringLiteral("50"));
        EXPECT_EQ(Zellentext(liste, 29, r->Spalte(1)), QStringLiteral("-26"));
        EXPECT_EQ(Zellentext(liste, 29, r->Spalte(2)), QString::number(18 + 50 + 40));
        // Jede zweite Runde schattiert, die Summen in der Tippfarbe.
        EXPECT_EQ(liste->item(1, 0)->background().style(), Qt::NoBrush);
        EXPECT_NE(liste->item(4, 0)->background().style(), Qt::NoBrush);
        ASSERT_TRUE(liste->item(6, 0));  // noch nicht gespielt, aber schattiert
        EXPECT_NE(liste->item(6, 0)->background().style(), Qt::NoBrush);
        EXPECT_TRUE(!liste->item(7, 0) || liste->item(7, 0)->background().style() == Qt::NoBrush);
        EXPECT_EQ(liste->item(25, 0)->background().color(), QApplication::palette().color(QPalette::ToolTipBase));
        EXPECT_EQ(r->labFuss->text(), QStringLiteral("Zwischenstand nach 4 von 24 Spielen"));
    });
}

// Die Fußzeile und das Serienende: nach Spiel 24 von 8 Runden heißt das
// Fenster "Partie beendet", der Knopf "&Neue Partie", die Fußzeile ist leer.
TEST_F(Ergebnis, FusszeileUndSerienende) {
    struct Fall {
        int runden, punktgrenze, spiele;
        QString fuss, titel, knopf;
    };
    const Fall faelle[] = {
        {8, 0, 5, "Zwischenstand nach 5 von 24 Spielen", "5. Spiel beendet", "&Nächstes Spiel"},
        {0, 500, 2, "Partie endet bei 500 Minuspunkten.", "2. Spiel beendet", "&Nächstes Spiel"},
        {8, 0, 24, "", "Partie beendet", "&Neue Partie"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.spiele);
        SerieZuruecksetzen(t);
        t.Partie.Runden = c.runden;
        t.Partie.Punktgrenze = c.punktgrenze;
        for (int n = 1; n <= c.spiele; ++n) Buchen(n, n % 3 + 1, n % 2 ? 20 : -40, "Kreuz");
        const Ergebniswahl w = Oeffnen([&](Ergebnisfenster* e) {
            EXPECT_EQ(e->windowTitle(), c.titel);
            EXPECT_EQ(e->cmdWeiter->text(), c.knopf);
            EXPECT_EQ(e->reiterSpielliste->labFuss->text(), c.fuss);
            EXPECT_EQ(e->Reiter->currentWidget() == e->reiterSpielliste, c.spiele == 24);
        });
        EXPECT_EQ(w, c.spiele == 24 ? Ergebniswahl::NeuePartie : Ergebniswahl::NaechstesSpiel);
    }
}

// Am Tisch im Netz heißt der Knopf nach dem Spiel je nach Art des Tisches; er
// verlässt den Tisch über die Ansicht und geht dann zum nächsten Spiel (im
// Internet ist das das Foyer). Offline gibt es ihn nicht, dafür "Nochmals".
TEST_F(Ergebnis, TischVerlassenNachDemSpielJeNachTisch) {
    struct Fall {
        int spielmodus, rolle;
        QString knopf;  // leer: kein Knopf
        bool verlassen;  // die Rückfrage wird bejaht
    };
    const Fall faelle[] = {
        {1, 0, "", false},
        {4, 1, "Vom Tisch abmelden", true},
        {4, 2, "Vom Tisch abmelden", false},
        {3, 2, "&Zurück ins Foyer", true},
    };
    Buchen(1, 2, 20, "Kreuz");
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.spielmodus * 10 + c.rolle);
        t.Spielmodus = c.spielmodus;
        t.Rolle = c.rolle;
        int gefragt = 0;
        ansicht->TischVerlassen = [&] {
            ++gefragt;
            return c.verlassen;
        };
        bool gesehen = false;
        Skript nutzer([&] {
            Ergebnisfenster* e = ansicht->OffenesErgebnis();
            if (!e || !e->isVisible() || gesehen) return;
            gesehen = true;
            EXPECT_EQ(e->cmdNochmals->isVisibleTo(e), c.rolle == 0);
            EXPECT_EQ(e->cmdTischVerlassen->isVisibleTo(e), !c.knopf.isEmpty());
            if (c.knopf.isEmpty()) return Klicken(e->cmdWeiter);
            EXPECT_EQ(e->cmdTischVerlassen->text(), c.knopf);
            Klicken(e->cmdTischVerlassen);
            // Abgelehnt: das Fenster bleibt offen, weiter geht es mit dem Hauptknopf.
            if (!c.verlassen) {
                EXPECT_TRUE(e->isVisible() && !e->Entschieden());
                Klicken(e->cmdWeiter);
            }
        });
        EXPECT_EQ(ansicht->Ergebnisfenster("Kopf", "Aufschlüsselung", {}), Ergebniswahl::NaechstesSpiel);
        EXPECT_TRUE(gesehen);
        EXPECT_EQ(gefragt, c.knopf.isEmpty() ? 0 : 1);
    }
    t.Spielmodus = 1;
    t.Rolle = 0;
    ansicht->TischVerlassen = nullptr;
}

// Die Statistik: die Zähler je Sitz, das Mittel, "je 36er Serie"; "Statistik
// &leeren" fragt und leert nur auf "Ja".
TEST_F(Ergebnis, StatistikZeigtUndLeertNachRueckfrage) {
    StatistikZaehler& a = t.Spieler[1].Statistik;
    a.SFGesamtspiele = 12;
    a.SFSpielpunkte = 290;
    a.SFGewonnen = 4;
    a.SFVerloren = 2;
    a.SFGegner = 1;  // Leistung 290 + 100 + 40 = 430
    a.AnzahlFarbspiele = 4;
    a.Farbspielegewonnen = 3;
    a.AnzahlFarbhand = 1;
    a.AnzahlGrandspiele = 2;
    a.GrandspieleGewonnen = 1;
    a.AnzahlNullspiele = 1;
    a.KreuzBube = 5;
    t.Spieler[2].Statistik.SFGesamtspiele = 12;
    t.Spieler[2].Statistik.SFSpielpunkte = -100;
    t.Spieler[2].Statistik.KreuzBube = 3;
    int geleert = 0;
    ansicht->StatistikLeeren = [&] {
        ++geleert;
        for (int s = 1; s <= 3; ++s) t.Spieler[s].Statistik = StatistikZaehler{};
    };
    Oeffnen([&](Ergebnisfenster* e) {
        Statistikreiter* r = e->reiterStatistik;
        ASSERT_TRUE(r);
        QTableWidget* g = r->Tabelle;
        EXPECT_EQ(Zellentext(g, 0, 1), QStringLiteral("Alle Spieler"));
        EXPECT_EQ(Zellentext(g, 0, 4), QStringLiteral("Rechter Spieler"));
        struct Zeile {
            int z;
            QString text, alle, anwender, links, rechts;
        };
        const Zeile zeilen[] = {
            {1, "Anz. Spiele", "24", "12", "12", "0"},
            {2, "Spielpunkte", "190", "290", "-100", "0"},
            {3, "Gewonnen", "4", "4", "0", "0"},
            {4, "Verloren", "2", "2", "0", "0"},
            {6, "Leistung", "330", "430", "-100", "0"},
            {7, "je 36er Serie", "495", "1290", "-300", ""},
            {8, "Spiele Gesamt", "7", "7", "0", "0"},
            {9, "  - Gewonnen", "4", "4", "0", "0"},
            {10, "  - Verloren", "3", "3", "0", "0"},
            {13, "  - Gewonnen", "3", "3", "0", "0"},
            {19, "  - Hand", "0", "0", "0", "0"},
            {22, "  - Verloren", "1", "1", "0", "0"},
            {24, "Kreuz-Bube", "8", "5", "3", "0"},
        };
        for (const Zeile& c : zeilen) {
            SCOPED_TRACE(c.z);
            EXPECT_EQ(Zellentext(g, c.z, 0), c.text);
            EXPECT_EQ(Zellentext(g, c.z, 1), c.alle);
            EXPECT_EQ(Zellentext(g, c.z, 2), c.anwender);
            EXPECT_EQ(Zellentext(g, c.z, 3), c.links);
            EXPECT_EQ(Zellentext(g, c.z, 4), c.rechts);
        }
        // "Alle Spieler" zählt oben dieselben gewonnenen Spiele wie unter
        // "Spiele Gesamt"; jede Unterzeile ist gleich eingerückt.
        EXPECT_EQ(Zellentext(g, 3, 1), Zellentext(g, 9, 1));
        for (int z = 1; z < g->rowCount(); ++z) {
            const QString text = Zellentext(g, z, 0);
            if (text.contains(QStringLiteral("- "))) {
                EXPECT_TRUE(text.startsWith(QStringLiteral("  - "))) << text.toStdString();
            }
        }
        EXPECT_TRUE(g->item(7, 2)->font().bold());
        EXPECT_FLOAT_EQ(t.Spieler[1].Statistik.Gesamtschnitt, 430.0f / 12.0f);

        // "Nein" lässt alles, "Ja" leert und zeichnet neu.
        e->Reiter->setCurrentWidget(r);
        ASSERT_TRUE(r->cmdLeeren->isEnabled());
        for (const QMessageBox::StandardButton antwort : {QMessageBox::No, QMessageBox::Yes}) {
            QString frage;
            Skript rueckfrage([&] {
                if (QMessageBox* m = ansicht->OffeneMeldung(); m && m->isVisible() && frage.isEmpty()) {
                    frage = m->text();
                    Klicken(m->button(antwort));
                }
            });
            QTest::mouseClick(r->cmdLeeren, Qt::LeftButton);
            EXPECT_EQ(frage, QStringLiteral("Statistik wirklich löschen?"));
            EXPECT_EQ(geleert, antwort == QMessageBox::Yes ? 1 : 0);
            EXPECT_EQ(Zellentext(g, 1, 2), antwort == QMessageBox::Yes ? QStringLiteral("0") : QStringLiteral("12"));
        }
        EXPECT_EQ(Zellentext(g, 7, 2), QString());
    });
}

// Der Spielstand mitten im Spiel ("S&pielstand"): die Spiele davor, keine
// Knöpfe zum nächsten Spiel; während des Reizens nur die Spielliste.
TEST_F(Ergebnis, SpielstandImSpiel) {
    auto* befehle = new Fensterbefehle(*f, Versionsangabe{0, 1, 0});
    t.Partie.Runden = 8;
    Buchen(1, 1, 36, "Kreuz mit einem, Spiel zwei, Hand drei");
    GrandKreuzDameAusgespielt();
    t.Partie.SpielNr = 2;
    KarteAusspielen(t, 1, K("Kreuz-As"));
    StichAblegen(t);
    NaechsterStich(t);
    struct Fall {
        int phase;
        bool anfaenger;
        int rolle;
        QStringList reiter;
    };
    const Fall faelle[] = {
        {1, true, 0, {"S&pielliste"}},
        {4, false, 0, {"S&pielliste", "S&tiche", "St&atistik"}},
        {4, true, 1, {"S&pielliste", "S&tiche", "St&atistik"}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.phase);
        t.Phase = c.phase;
        t.Anfaengermodus = c.anfaenger;
        t.Rolle = c.rolle;
        f->mnuSpielstand->setEnabled(true);
        f->mnuSpielstand->trigger();
        Ergebnisfenster* e = befehle->OffenerSpielstand();
        ASSERT_TRUE(e && e->isVisible());
        EXPECT_FALSE(e->NachDemSpiel());
        EXPECT_EQ(e->windowTitle(), QStringLiteral("Brix-Skat"));
        EXPECT_EQ(Reiter(e), c.reiter);
        EXPECT_EQ(e->Reiter->currentWidget(), e->reiterSpielliste);
        // Nur das erste Spiel steht in der Liste; die Fußzeile zählt es.
        QTableWidget* liste = e->reiterSpielliste->Tabelle;
        EXPECT_EQ(Zellentext(liste, 1, 5), QStringLiteral("Kreuz mit einem, Spiel zwei, Hand drei"));
        EXPECT_EQ(Zellentext(liste, 2, 0), QString());
        EXPECT_EQ(e->reiterSpielliste->labFuss->text(), QStringLiteral("Zwischenstand nach 1 von 24 Spielen"));
        if (Stichreiter* st = e->reiterStiche) {
            EXPECT_EQ(st->labUeberschrift->text(), QStringLiteral("Stich Nr. 1 ging an Dich."));
            EXPECT_EQ(st->labWert->text(), QStringLiteral("Wert: 14 Augen"));
            EXPECT_FALSE(st->cmdZurueck->isEnabled());
            EXPECT_FALSE(st->cmdVor->isEnabled());
        }
        QTest::mouseClick(e->cmdSchliessen, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_FALSE(befehle->OffenerSpielstand() && befehle->OffenerSpielstand()->isVisible());
    }
    t.Rolle = 0;
    // Vor dem ersten fertigen Stich: "Noch kein Stich gespielt".
    t.Stiche[1].Gewinner = 0;
    t.Spiel.Stich = 1;
    f->mnuSpielstand->trigger();
    Ergebnisfenster* e = befehle->OffenerSpielstand();
    ASSERT_TRUE(e && e->reiterStiche);
    EXPECT_EQ(e->reiterStiche->labUeberschrift->text(), QStringLiteral("Noch kein Stich gespielt"));
    e->close();
}

// Der Ergebnisreiter nennt besonders beendete Spiele rot, den Fall, der zuletzt zutrifft.
TEST_F(Ergebnis, HinweisFuerBesondersBeendeteSpiele) {
    struct Fall {
        int art;
        bool aufgegeben, gegner, fehlgeschlagen, rest;
        QString hinweis;
    };
    const Fall faelle[] = {
        {Grand, false, false, false, false, ""},
        {Null, true, true, false, false, "Aufgabe der Gegenspieler!"},
        {SpielHerz, true, true, false, false, "Spielaufgabe der Gegenpartei!"},
        {SpielHerz, true, false, false, false, "Spielaufgabe durch Alleinspieler!"},
        {Grand, false, false, true, false, "Stich der Gegner nach Auflegen!"},
        {Null, false, false, true, false, ""},
        {Grand, false, false, false, true, "Reststiche wurden den Gegenspielern geschenkt!"},
    };
    GrandKreuzDameAusgespielt();
    t.Partie.SpielNr = 1;
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.hinweis.toStdString());
        t.Spiel.Spielart = c.art;
        t.Spiel.SpielAufgegeben = c.aufgegeben;
        t.Spiel.GegnerAufgabe = c.gegner;
        t.Spiel.AuflegenFehlgeschlagen = c.fehlgeschlagen;
        t.Spiel.RestAbgegeben = c.rest;
        Oeffnen([&](Ergebnisfenster* e) {
            EXPECT_EQ(e->labHinweis->isVisible(), !c.hinweis.isEmpty());
            EXPECT_EQ(e->labHinweis->text(), c.hinweis);
            EXPECT_EQ(e->labZahlen->text().contains(QStringLiteral("(vor dem Auflegen)")),
                      c.fehlgeschlagen && c.art != Null);
            // Gab der Alleinspieler auf, fehlen die Stiche.
            EXPECT_EQ(e->reiterStiche == nullptr, c.aufgegeben && !c.gegner);
        });
    }
}

// Jeder Ausdruck als PDF: die Spielliste mit Namen und Summen, die Statistik,
// das Protokoll mit seinen Stichen, eingerückt. Ein Ordner, den es nicht gibt,
// meldet einen Fehler.
TEST_F(Ergebnis, DruckeAlsPdfMitNamenSummenUndStichen) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    t.Partie.Runden = 1;
    Buchen(1, 1, 72, "Grand mit einem, Spiel zwei, Hand drei");
    Buchen(2, 3, -54, "Pik mit zwei, Spiel drei, Schneider vier, verloren");
    t.Spieler[1].Statistik.SFGesamtspiele = 7;
    t.Spieler[1].Statistik.SFSpielpunkte = 4321;
    GrandKreuzDameAusgespielt();
    t.Partie.SpielNr = 2;
    const std::string protokoll =
        "Ursprüngliche Verteilung: \r\nAnwender: Kreuz-As, Kreuz-10\r\n\r\nStichfolge: \r\n"
        "01: Kreuz-Dame, Kreuz-8, Kreuz-As\r\n02: Pik-Bube, Pik-7, Herz-Bube\nSpielausgang: ";
    Oeffnen(
        [&](Ergebnisfenster* e) {
            // Die Spielliste.
            const QString liste = AlsPdfGelesen(e->reiterSpielliste, ordner.filePath(QStringLiteral("liste.pdf")));
            // Dieselbe Version wie im Fenstertitel (aus dem Build).
            const QString listentitel = StartTitel(Bauversion()) + QStringLiteral(", Spielliste");
            EXPECT_TRUE(liste.contains(listentitel)) << liste.toStdString();
            EXPECT_TRUE(listentitel.startsWith(QStringLiteral("Brix-Skat Version "))) << listentitel.toStdString();
            for (const char* s : {"Anwender: Spieler1", "Computer1", "Computer2",
                                  "Zwischenstand nach 2 von", "Leistung nach SkWO",
                                  "Pik mit zwei, Spiel drei"})
                EXPECT_TRUE(liste.contains(QString::fromUtf8(s))) << s << "\n" << liste.toStdString();
            // Spieler1: 72 Punkte, ein gewonnenes Spiel, einmal Gegner eines verlorenen: 72 + 50 + 40.
            EXPECT_TRUE(liste.contains(QStringLiteral("162"))) << liste.toStdString();
            EXPECT_TRUE(liste.contains(QStringLiteral("Datum: ")));

            // Die Statistik.
            const QString statistik =
                AlsPdfGelesen(e->reiterStatistik, ordner.filePath(QStringLiteral("statistik.pdf")));
            for (const char* s : {"Brix-Skat - Spielstatistik", "Spielername: Spieler1", "Rechter Spieler",
                                  "je 36er Serie", "4321", "Kreuz-Bube"})
                EXPECT_TRUE(statistik.contains(QString::fromUtf8(s))) << s << "\n" << statistik.toStdString();

            // Das Protokoll: jede Zeile um 20 Leerzeichen eingerückt; das
            // Protokoll selbst bleibt ohne Einzug.
            const QString prot = AlsPdfGelesen(e->reiterProtokoll, ordner.filePath(QStringLiteral("protokoll.pdf")));
            for (const char* s : {"Brix-Skat - Spielprotokoll", "gespielt am ", "von Spieler1",
                                  "01: Kreuz-Dame, Kreuz-8, Kreuz-As", "02: Pik-Bube, Pik-7, Herz-Bube"})
                EXPECT_TRUE(prot.contains(QString::fromUtf8(s))) << s << "\n" << prot.toStdString();
            const QStringList zeilen = prot.split(QLatin1Char('\n'));
            const QString titel = *std::find_if(zeilen.begin(), zeilen.end(),
                                                [](const QString& z) { return z.contains(QStringLiteral("Spielprotokoll")); });
            const QString stich = *std::find_if(zeilen.begin(), zeilen.end(),
                                                [](const QString& z) { return z.contains(QStringLiteral("01: Kreuz")); });
            EXPECT_GT(stich.indexOf(QStringLiteral("01:")), titel.indexOf(QStringLiteral("Brix")) + 5)
                << stich.toStdString();
            EXPECT_EQ(e->reiterProtokoll->Text->toPlainText().split(QLatin1Char('\n')).value(4),
                      QStringLiteral("01: Kreuz-Dame, Kreuz-8, Kreuz-As"));
            EXPECT_EQ(e->reiterProtokoll->Text->toPlainText().split(QLatin1Char('\n')).value(6),
                      QStringLiteral("Spielausgang: "));

            // Ein Ordner, den es nicht gibt: Fehlermeldung, keine Datei.
            const QString falsch = ordner.filePath(QStringLiteral("fehlt/liste.pdf"));
            QString fehler;
            e->reiterSpielliste->PdfDateiWaehlen = [&](const QString&) { return falsch; };
            e->reiterSpielliste->FehlerMelden = [&](const QString& f) { fehler = f; };
            QTest::mouseClick(e->reiterSpielliste->cmdPdf, Qt::LeftButton);
            EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Datei \""))) << fehler.toStdString();
            EXPECT_FALSE(QFile::exists(falsch));
        },
        "Kopf", protokoll);
}

// "Spiel spe&ichern..." ist der Befehl des Tischfensters: er öffnet den
// Kommentardialog, und der lässt sich trotz der Eingabesperre des
// Ergebnisfensters bedienen. Nach einem eingepassten Spiel (nicht im
// Kartenspiel) fehlt der Knopf.
TEST_F(Ergebnis, SpielSpeichernRuftDenBefehlDesTischfensters) {
    auto* befehle = new Fensterbefehle(*f, Versionsangabe{0, 1, 0});
    std::string ordner;
    befehle->SpielstandVerbinden(*ablauf, warten, ordner);
    GrandKreuzDameAusgespielt();
    t.Partie.SpielNr = 1;
    QSignalSpy gespeichert(f->mnuSpeichern, &QAction::triggered);
    Oeffnen([&](Ergebnisfenster* e) {
        ASSERT_TRUE(e->cmdSpeichern->isVisible());
        EXPECT_EQ(e->cmdSpeichern->text(), QStringLiteral("Spiel spe&ichern..."));
        // Der Befehl wartet auf den Kommentar; ein echter Klick auf
        // "&Abbrechen" bricht das Speichern ab.
        bool kommentarGesehen = false;
        QTimer::singleShot(0, befehle, [&] {
            Kommentardialog* k = befehle->OffenerKommentar();
            kommentarGesehen = k && k->isVisible();
            if (k) QTest::mouseClick(k->cmdAbbrechen, Qt::LeftButton);
        });
        QTest::mouseClick(e->cmdSpeichern, Qt::LeftButton);
        EXPECT_EQ(gespeichert.count(), 1);
        EXPECT_TRUE(kommentarGesehen);
        QCoreApplication::processEvents();
        EXPECT_FALSE(befehle->OffenerKommentar() && befehle->OffenerKommentar()->isVisible());
    });
    t.Phase = 1;
    t.Spiel.Alleinspieler = 0;
    Oeffnen([&](Ergebnisfenster* e) {
        EXPECT_FALSE(e->cmdSpeichern->isVisible());
        EXPECT_EQ(Reiter(e), (QStringList{"&Spiel", "S&pielliste", "St&atistik", "&Verteilung"}));
    });
}

// Jeder Reiter vorn, im kleinen und im großen Tischfenster: das Fenster
// behält eine Größe (es sprang mit jedem Reiter auf eine andere Höhe), jeder
// Reiter hat darin Platz, und es bleibt im Tischfenster.
TEST_F(Ergebnis, EineGroesseFuerJedenReiter) {
    GrandKreuzDameAusgespielt();
    t.Partie.SpielNr = 1;
    for (const QSize groesse : {QSize(800, 600), QSize(1920, 1080)}) {
        f->resize(groesse);
        QCoreApplication::processEvents();
        Oeffnen([&](Ergebnisfenster* e) {
            const QRect anfang = e->frameGeometry();
            for (int i = 0; i < e->Reiter->count(); ++i) {
                e->Reiter->setCurrentIndex(i);
                QCoreApplication::processEvents();
                QWidget* w = e->Reiter->currentWidget();
                SCOPED_TRACE(e->Reiter->tabText(i).toStdString() + " bei " + std::to_string(groesse.width()));
                EXPECT_EQ(e->frameGeometry(), anfang);
                EXPECT_GE(w->height(), w->minimumSizeHint().height());
                EXPECT_LE(e->frameGeometry().height(), f->height());
            }
        });
    }
}

// Die Dateiwahl aus dem Ergebnisfenster heraus ("Als PD&F speichern..." und
// "Spiel spe&ichern...") nimmt trotz der Eingabesperre jede Taste an, auch
// wenn die Vorschlagsliste des Dateinamens aufgeklappt ist (sie hat kein
// Elternfenster und hielt sonst Tastatur und Maus fest, ohne je etwas
// anzunehmen). Die Dateien sind danach geschrieben.
TEST_F(Ergebnis, DateiwahlAusDemErgebnisfensterNimmtTastenMitVorschlagsliste) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    for (const char* n : {"alt.pdf", "andere.pdf", "alt.brixp", "andere.brixp"}) {
        QFile f(ordner.filePath(QString::fromLatin1(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto* befehle = new Fensterbefehle(*f, Versionsangabe{0, 1, 0});
    std::string zuletzt = ordner.path().toStdString();
    befehle->SpielstandVerbinden(*ablauf, warten, zuletzt);
    GrandKreuzDameAusgespielt();
    t.Partie.SpielNr = 1;
    Oeffnen([&](Ergebnisfenster* e) {
        {
            SCOPED_TRACE("Als PDF speichern");
            e->Reiter->setCurrentWidget(e->reiterSpielliste);
            Dateiwahl nutzer(ordner.path(), QStringLiteral("pdf"));
            QTest::mouseClick(e->reiterSpielliste->cmdPdf, Qt::LeftButton);
            // Der Dialog wartet nicht in einer eigenen Schleife: erst jetzt tippt der Anwender.
            EXPECT_TRUE(QTest::qWaitFor([&] { return nutzer.Erledigt(); }, 60000));
            EXPECT_TRUE(nutzer.VorschlaegeGesehen);
            EXPECT_FALSE(nutzer.Abgebrochen);
            EXPECT_GT(QFileInfo(ordner.filePath(QStringLiteral("alles.pdf"))).size(), 0);
        }
        {
            SCOPED_TRACE("Spiel speichern");
            // Erst der Kommentar, dann die Dateiwahl.
            Skript kommentar([&] {
                Kommentardialog* k = befehle->OffenerKommentar();
                if (k && k->isVisible()) QTest::mouseClick(k->cmdWeiter, Qt::LeftButton);
            });
            Dateiwahl nutzer(ordner.path(), QStringLiteral("brixp"));
            QTest::mouseClick(e->cmdSpeichern, Qt::LeftButton);
            EXPECT_TRUE(nutzer.VorschlaegeGesehen);
            EXPECT_FALSE(nutzer.Abgebrochen);
            EXPECT_GT(QFileInfo(ordner.filePath(QStringLiteral("alles.brixp"))).size(), 0);
        }
        {
            SCOPED_TRACE("Tischfenster schließen, während die Dateiwahl offen ist");
            // Kein modales Fenster nimmt dem Tischfenster das Schließen; das
            // Warten auf die Datei endet, der Dialog geht zu.
            f->SchliessPruefungSetzen([this] {
                t.Programmende = true;
                return true;
            });
            bool geschlossen = false;
            Skript kommentar([&] {
                if (Kommentardialog* k = befehle->OffenerKommentar(); k && k->isVisible()) {
                    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
                    QTest::mouseClick(k->cmdWeiter, Qt::LeftButton);
                    return;
                }
                if (test::Sichtbar<QFileDialog>() && !geschlossen) {
                    geschlossen = true;
                    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
                    QTimer::singleShot(0, f.get(), [this] { f->close(); });
                }
            });
            QTest::mouseClick(e->cmdSpeichern, Qt::LeftButton);
            EXPECT_TRUE(geschlossen);
            EXPECT_FALSE(f->isVisible());
            QCoreApplication::processEvents();
            EXPECT_EQ(test::Sichtbar<QFileDialog>(), nullptr);
        }
    });
}
