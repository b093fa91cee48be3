// Partien speichern und laden im Tischfenster: über die Menübefehle, den
// Kommentardialog und den Dateidialog, mit dem echten Spielablauf.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "records/Spielstand.h"
#include "records/Spielstanddatei.h"
#include "flow/OhneFenster.h"
#include "tests/ui/Fensterhilfen.h"
#include "ui/BrixButton.h"
#include "ui/Fensterbefehle.h"
#include "ui/Kartenbild.h"
#include "ui/Kommentardialog.h"
#include "ui/Spieldialoge.h"
#include "ui/Startfenster.h"

namespace brix {
namespace {

using test::K;
using test::PlatzVon;
using test::Skript;

class SpielstandImFenster : public test::Fenstertisch {
protected:
    void SetUp() override {
        test::Fenstertisch::SetUp();
        char vorlage[] = "/tmp/brix-fenster-XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        ordner = vorlage;
        befehle = new Fensterbefehle(*f, Versionsangabe{1, 2, 3});
        befehle->SpielstandVerbinden(*ablauf, warten, gemerkt);
        f->mnuLaden->setEnabled(true);
        f->mnuSpeichern->setEnabled(true);
    }
    void TearDown() override {
        test::Fenstertisch::TearDown();
        std::filesystem::remove_all(ordner);
    }

    // Wählt im offenen Dateidialog die Datei und bestätigt.
    bool DateiWaehlen(const std::string& pfad) {
        auto* d = qobject_cast<QFileDialog*>(befehle->OffenerDateidialog());
        if (d == nullptr || !d->isVisible()) return false;
        gezeigterTitel = d->windowTitle();
        d->selectFile(QString::fromStdString(pfad));
        QTimer::singleShot(0, d, [d] { static_cast<QDialog*>(d)->accept(); });
        return true;
    }

    std::string ordner;
    std::string gemerkt;  // der zuletzt benutzte Ordner
    QString gezeigterTitel;
    Fensterbefehle* befehle = nullptr;
};

// Gespeichert mitten im ersten Stich (der Anwender spielt als Dritter), dann
// weitergespielt; "Partie laden" legt die zwei Karten wieder in den Stich,
// zeigt den Kommentar und wartet auf den Klick des Anwenders.
TEST_F(SpielstandImFenster, LadenUeberDasMenueZeichnetDenTischNeu) {
    GrandKreuzDameAusgespielt();
    f->AllesAnzeigen();
    ansicht->AnwenderAmZug();
    t.Partie.Meldung = Kommentarzeile("Sitz 2 spielt falsch aus", 1, 2, 3);
    const std::string pfad = ordner + "/stich1.brixp";
    ASSERT_EQ(PartieSpeichern(t, pfad), "");
    t.Partie.Meldung.clear();

    // Weiter im Spiel: der Stich geht an den Anwender und ist eingesammelt.
    QTest::mouseClick(f->Handkarte(PlatzVon(t, K("Kreuz-As"))), Qt::LeftButton);
    ASSERT_EQ(t.Spiel.Stich, 2);
    for (int s = 1; s <= 3; ++s) ASSERT_FALSE(f->Stichkarte(s)->isVisible());

    QString kommentar;
    Skript nutzer([&] {
        if (QMessageBox* m = ansicht->OffeneMeldung(); m && m->isVisible()) {
            kommentar = m->text();
            QTimer::singleShot(0, m, [m] { m->button(QMessageBox::Ok)->click(); });
            return;
        }
        DateiWaehlen(pfad);
    });
    f->mnuLaden->trigger();

    EXPECT_EQ(gezeigterTitel, QStringLiteral("Partie laden"));
    // Der Kommentar, die Version abgesetzt darunter.
    EXPECT_EQ(kommentar, QStringLiteral("Sitz 2 spielt falsch aus\n\n<Version: 1.02.03>"));

    EXPECT_EQ(gemerkt, ordner);
    EXPECT_EQ(t.Spiel.Stich, 1);
    EXPECT_EQ(t.Stiche[1].Naechste, 3);
    EXPECT_EQ(t.AmSpiel, 1);
    EXPECT_FALSE(t.Rekonstruktion);
    // Die zwei Karten liegen wieder an den Plätzen von Sitz 2 und 3.
    ASSERT_TRUE(f->Stichkarte(2)->isVisible());
    ASSERT_TRUE(f->Stichkarte(3)->isVisible());
    EXPECT_EQ(f->Stichkarte(2)->Karte(), K("Kreuz-Dame"));
    EXPECT_EQ(f->Stichkarte(3)->Karte(), K("Kreuz-8"));
    EXPECT_FALSE(f->Stichkarte(1)->isVisible());
    EXPECT_TRUE(f->Handkarte(PlatzVon(t, K("Kreuz-As")))->isVisible());
    EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(". Spiel, 1. Stich")));

    // Und das Spiel geht mit dem Klick des Anwenders weiter.
    QTest::mouseClick(f->Handkarte(PlatzVon(t, K("Kreuz-As"))), Qt::LeftButton);
    EXPECT_EQ(t.Stiche[1].Gewinner, 1);
    EXPECT_EQ(t.Spiel.Stich, 2);
}

// Wo die Dateiwahl beginnt: im zuletzt benutzten Ordner; beim ersten Mal (oder
// wenn der gemerkte Ordner der Programmordner ist, die Vorgabe der
// Einstellungen, oder fehlt) in den Dokumenten des Anwenders, ohne sie in
// seinem Heimordner. Der offene Dialog steht dort.
TEST_F(SpielstandImFenster, DateiwahlBeginntInDenDokumentenOderImLetztenOrdner) {
    const QByteArray heimVorher = qgetenv("HOME");
    const QByteArray xdgVorher = qgetenv("XDG_CONFIG_HOME");
    const QString heim = QString::fromStdString(ordner) + QStringLiteral("/heim");
    const QString dokumente = heim + QStringLiteral("/Documents");
    ASSERT_TRUE(QDir().mkpath(dokumente));
    qputenv("HOME", QFile::encodeName(heim));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(heim + QStringLiteral("/.config")));
    const QString programm = QCoreApplication::applicationDirPath();
    struct Fall {
        const char* was;
        QString zuletzt, erwartet;
    };
    const Fall faelle[] = {
        {"neu", QString(), dokumente},
        {"Programmordner", programm, dokumente},
        {"fehlt", heim + QStringLiteral("/weg"), dokumente},
        {"zuletzt benutzt", QString::fromStdString(ordner), QString::fromStdString(ordner)},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        EXPECT_EQ(QDir(Fensterbefehle::Startordner(c.zuletzt)).canonicalPath(), QDir(c.erwartet).canonicalPath());
    }
    // Ohne Dokumentenordner: der Heimordner.
    ASSERT_TRUE(QDir(dokumente).removeRecursively());
    EXPECT_EQ(QDir(Fensterbefehle::Startordner(QString())).canonicalPath(), QDir(heim).canonicalPath());
    ASSERT_TRUE(QDir().mkpath(dokumente));

    // Der Dialog selbst beginnt beim ersten Mal in den Dokumenten.
    GrandKreuzDameAusgespielt();
    f->AllesAnzeigen();
    ansicht->AnwenderAmZug();
    gemerkt = programm.toStdString();
    QString begonnen;
    Skript nutzer([&] {
        auto* d = qobject_cast<QFileDialog*>(befehle->OffenerDateidialog());
        if (!d || !d->isVisible()) return;
        begonnen = d->directory().absolutePath();
        d->reject();
    });
    f->mnuLaden->trigger();
    EXPECT_EQ(QDir(begonnen).canonicalPath(), QDir(dokumente).canonicalPath());
    qputenv("HOME", heimVorher);
    if (xdgVorher.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", xdgVorher);
}

// "Partie speichern unter...": Kommentar, Dateidialog, Datei mit Kommentarzeile;
// im Reizen, beim Skat und bei der Ansage öffnet sich nichts.
TEST_F(SpielstandImFenster, SpeichernMitKommentarUndAblehnungImReizen) {
    GrandKreuzDameAusgespielt();
    f->AllesAnzeigen();
    ansicht->AnwenderAmZug();
    const std::string pfad = ordner + "/partie.brixp";
    bool kommentiert = false;
    Skript nutzer([&] {
        if (Kommentardialog* k = befehle->OffenerKommentar(); k && k->isVisible() && !kommentiert) {
            kommentiert = true;
            EXPECT_EQ(k->windowTitle(), QStringLiteral("Brix-Skat Spieldokumentation"));
            EXPECT_EQ(k->labKommentar->text(), QStringLiteral("Dein Kommentar zum Spiel:"));
            // Der Knopf führt weiter zur Dateiwahl (er schließt nicht bloß).
            EXPECT_EQ(k->cmdWeiter->text(), QStringLiteral("&Weiter"));
            // Mehr als 219 Zeichen werden abgeschnitten.
            k->txtKommentar->setPlainText(QStringLiteral("Grand verloren ") + QString(300, QLatin1Char('!')));
            QTimer::singleShot(0, k, [k] { QTest::mouseClick(k->cmdWeiter, Qt::LeftButton); });
            return;
        }
        DateiWaehlen(pfad);
    });
    f->mnuSpeichern->trigger();
    EXPECT_TRUE(kommentiert);
    EXPECT_EQ(gezeigterTitel, QStringLiteral("Partie speichern unter"));
    EXPECT_EQ(gemerkt, ordner);
    Bytes inhalt;
    std::string grund;
    ASSERT_TRUE(DateiLesen(pfad, inhalt, grund)) << grund;
    ASSERT_EQ(inhalt.size(), SpielstandGroesse);
    auto u = std::make_unique<Tisch>();
    ASSERT_TRUE(SpielstandDekodieren(inhalt, *u).Gelesen());
    EXPECT_EQ(u->Partie.Meldung, "Grand verloren " + std::string(204, '!') + "<Version: 1.02.03>");
    EXPECT_EQ(u->Stiche[1].Naechste, 3);

    // "&Abbrechen" im Kommentardialog bricht das ganze Speichern ab.
    const std::string zweiter = ordner + "/zweiter.brixp";
    bool abgebrochen = false;
    Skript abbrechen([&] {
        if (Kommentardialog* k = befehle->OffenerKommentar(); k && k->isVisible() && !abgebrochen) {
            abgebrochen = true;
            QTimer::singleShot(0, k, [k] { QTest::mouseClick(k->cmdAbbrechen, Qt::LeftButton); });
        }
    });
    f->mnuSpeichern->trigger();
    EXPECT_TRUE(abgebrochen);
    EXPECT_FALSE(std::filesystem::exists(zweiter));

    // Beim Skat (Phase 2) öffnet der Befehl keinen Dialog.
    t.Phase = 2;
    f->mnuSpeichern->trigger();
    f->mnuLaden->trigger();
    auto offen = [](QWidget* w) { return w != nullptr && w->isVisible(); };
    EXPECT_FALSE(offen(befehle->OffenerKommentar()));
    EXPECT_FALSE(offen(befehle->OffenerDateidialog()));
}

// Ein beendetes Spiel, ohne Fenster vom Computer gespielt und im
// Ergebnisfenster gespeichert; die Punkte nach der Buchung.
bool BeendetesSpielSpeichern(const std::string& pfad, int punkte[4]) {
    for (std::uint64_t saat = 1; saat < 100; ++saat) {
        auto tp = std::make_unique<Tisch>();
        Tisch& x = *tp;
        EinstellungenUebernehmen(Einstellungen::Vorgaben(), x);
        x.Sprachausgabe = false;
        x.LangsamSpielen = false;
        Testuhr uhr;
        Wartehilfe w(uhr, x.Programmende, true);
        Zufall z(saat);
        AnsichtOhneFenster a(x);
        Ablaufkontext k{x, a, z, w, nullptr};
        Spielablauf ablauf(k);
        bool gespeichert = false;
        a.Ergebnis = [&](const std::string&, const std::string&) {
            gespeichert = x.Spiel.Alleinspieler >= 1 && ablauf.PartieSpeichernUnter(pfad).empty();
            for (int s = 1; s <= 3; ++s) punkte[s] = x.Spieler[s].Punkte;
            return Ergebniswahl::Beenden;
        };
        ablauf.Lauf();
        if (gespeichert) return true;
    }
    return false;
}

// Im Startfenster "Partie laden" (Knopf 2, Taste "p"): der Dateidialog, dann das
// Ergebnisfenster des gespeicherten Spiels noch einmal, ohne neue Buchung.
TEST_F(SpielstandImFenster, StartfensterLaedtEinBeendetesSpiel) {
    const std::string pfad = ordner + "/beendet.brixp";
    int punkte[4] = {};
    ASSERT_TRUE(BeendetesSpielSpeichern(pfad, punkte));
    StartfensterImTisch start(*f, warten);
    ablauf->Start = &start;
    ablauf->Ladedialog = [this] { return befehle->LadedialogZeigen(); };
    bool offlineGelesen = false;
    start.OfflineGewaehlt = [&] { offlineGelesen = true; };
    bool ergebnisGesehen = false, gewaehlt = false;
    int punkteImErgebnis[4] = {};
    Skript nutzer([&] {
        if (QMessageBox* m = ansicht->OffeneMeldung(); m && m->isVisible()) {
            QAbstractButton* b = m->button(QMessageBox::Yes);
            QTimer::singleShot(0, m, [b, m] { (b ? b : m->button(QMessageBox::Ok))->click(); });
            return;
        }
        if (Startfensterdialog* s = start.Offen(); s && s->isVisible() && !gewaehlt) {
            gewaehlt = true;
            QTimer::singleShot(0, s, [s] { QTest::mouseClick(s->Knopf(2), Qt::LeftButton); });
            return;
        }
        if (DateiWaehlen(pfad)) return;
        if (Ergebnisfenster* e = ansicht->OffenesErgebnis(); e && e->isVisible() && !ergebnisGesehen) {
            ergebnisGesehen = true;
            for (int s = 1; s <= 3; ++s) punkteImErgebnis[s] = t.Spieler[s].Punkte;
            QTimer::singleShot(0, e, [e] { QTest::mouseClick(e->cmdBeenden, Qt::LeftButton); });
        }
    });
    ablauf->Lauf();
    EXPECT_TRUE(gewaehlt);
    EXPECT_TRUE(offlineGelesen);
    EXPECT_EQ(gezeigterTitel, QStringLiteral("Partie laden"));
    EXPECT_TRUE(ergebnisGesehen);
    EXPECT_EQ(t.Spielmodus, 1);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(punkteImErgebnis[s], punkte[s]) << "Sitz " << s;
    EXPECT_EQ(t.Partie.SpielNr, 1);
}

}  // namespace
}  // namespace brix
