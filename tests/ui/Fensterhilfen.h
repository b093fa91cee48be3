// Was die Fenstertests gemeinsam brauchen: die Kartenmotive (einmal geladen
// für alle Tests), den Platz einer Karte im Blatt des Anwenders und den Tisch
// mit Fenster, Ansicht und echtem Spielablauf.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTreeWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/Stichregeln.h"
#include "core/Tisch.h"
#include "flow/Spielablauf.h"
#include "kontext/Kontext.h"
#include "kontext/Warten.h"
#include "kontext/Zufall.h"
#include "settings/Einstellungen.h"
#include "tests/core/TischFixture.h"
#include "ui/Hauptfenster.h"
#include "ui/Kartenbild.h"
#include "ui/Kartenmotive.h"
#include "ui/Spielerliste.h"
#include "ui/Tischansicht.h"

namespace brix::test {

// Das erste sichtbare Fenster dieser Art unter den obersten Fenstern.
template <class T>
T* Sichtbar() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<T*>(w); d != nullptr && d->isVisible()) return d;
    return nullptr;
}

// Der Knoten der Spieler- und Tischliste mit genau diesem Text ("Tisch Anna", "Bert").
inline QTreeWidgetItem* Knoten(Spielerliste& l, const QString& text) {
    const auto treffer = l.lstSpieler->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return treffer.isEmpty() ? nullptr : treffer.front();
}

inline Kartenmotive& Motive() {
    static Kartenmotive m;
    static const bool geladen = m.Laden();
    EXPECT_TRUE(geladen) << "Kartensätze in " << Kartenmotive::StandardOrdner().toStdString();
    return m;
}

// Der Platz (1..12) der Karte im Blatt des Anwenders, 0 wenn er sie nicht hält.
inline int PlatzVon(const Tisch& t, int karte) {
    for (int p = 1; p <= 12; ++p)
        if (t.Spieler[1].Blatt[p] == karte) return p;
    return 0;
}

// Der Tisch im Fenster (1000 x 720, ohne Animation, Stimmen und Geräusche)
// mit der Tischansicht und dem echten Spielablauf; Einstellen() ändert den
// Tisch, bevor das Fenster entsteht.
// Ein Skript, das immer wieder läuft, solange der Ablauf wartet: jeder Schritt
// sieht nach, was offen ist, und handelt (nie zweimal ineinander).
class Skript : public QObject {
public:
    explicit Skript(std::function<void()> schritt) : schritt_(std::move(schritt)) {
        connect(&uhr_, &QTimer::timeout, this, [this] {
            if (laeuft_) return;
            laeuft_ = true;
            schritt_();
            laeuft_ = false;
        });
        uhr_.start(5);
    }
    void Anhalten() { uhr_.stop(); }

private:
    std::function<void()> schritt_;
    QTimer uhr_;
    bool laeuft_ = false;
};

// Ein Mausklick aus der Ereignisschleife, wie ein echter Klick nach dem
// Schritt, der ihn auslöst; ein verdecktes oder gesperrtes Element bleibt
// ungeklickt.
inline void Klicken(QWidget* w) {
    QTimer::singleShot(0, w, [w] {
        if (w->isVisible() && w->isEnabled()) QTest::mouseClick(w, Qt::LeftButton);
    });
}

class Fenstertisch : public ::testing::Test {
protected:
    void SetUp() override {
        EinstellungenUebernehmen(Einstellungen::Vorgaben(), t);
        NamenSetzen(t, KartensatzFranzoesisch);
        t.Spieler[1].Name = "Spieler1";
        t.Spieler[2].Name = "Computer1";
        t.Spieler[3].Name = "Computer2";
        t.Sprachausgabe = false;
        t.Geraeusche = false;
        Einstellen();
        f = std::make_unique<Hauptfenster>(t, Motive());
        Anzeigeoptionen o;
        o.Animation = false;
        f->OptionenSetzen(o);
        f->resize(1000, 720);
        f->show();
        QCoreApplication::processEvents();
        ansicht = std::make_unique<Tischansicht>(*f, warten);
        kontext = std::make_unique<Ablaufkontext>(Ablaufkontext{t, *ansicht, zufall, warten, nullptr});
        ablauf = std::make_unique<Spielablauf>(*kontext);
        ansicht->AblaufSetzen(ablauf.get());
    }

    void TearDown() override {
        t.Programmende = true;
        ablauf.reset();
        ansicht.reset();
        f.reset();
    }

    virtual void Einstellen() {}

    // Grand von Sitz 2; Sitz 2 spielt Kreuz-Dame aus (mitten aus seinem
    // sortierten Blatt), Sitz 3 Kreuz-8: der Anwender ist am Zug. Angezeigt
    // ist davon noch nichts.
    void GrandKreuzDameAusgespielt() {
        Verteilen(t,
                  {"Kreuz-As", "Kreuz-10", "Kreuz-König", "Pik-As", "Pik-10", "Herz-As", "Herz-7", "Karo-8",
                   "Karo-9", "Herz-8"},
                  {"Herz-Bube", "Kreuz-Dame", "Kreuz-9", "Pik-König", "Pik-Dame", "Herz-10", "Herz-König",
                   "Karo-As", "Karo-10", "Karo-7"},
                  {"Karo-Bube", "Kreuz-8", "Kreuz-7", "Pik-9", "Pik-8", "Pik-7", "Herz-Dame", "Herz-9",
                   "Karo-König", "Karo-Dame"},
                  {"Kreuz-Bube", "Pik-Bube"});
        Ansagen(t, Grand, 2);
        t.Spiel.Reizwert = 18;
        KartenspielVorbereiten(t, 2);
        t.Phase = 4;
        KarteAusspielen(t, 2, K("Kreuz-Dame"));
        KarteAusspielen(t, 3, K("Kreuz-8"));
        ASSERT_EQ(t.AmSpiel, 1);
    }

    // Klickt die erste Karte, die der Anwender spielen darf; false ohne eine.
    bool ErlaubteKarteKlicken() {
        for (int p = 1; p <= 10; ++p) {
            const int c = t.Spieler[1].Blatt[p];
            if (c >= 1 && c <= 32 && t.Karten[c].Zustand == ZustandHand && KarteErlaubt(t, 1, c)) {
                Klicken(f->Handkarte(p));
                return true;
            }
        }
        return false;
    }

    Tisch t;
    Testuhr uhr;
    Wartehilfe warten{uhr, t.Programmende, true};
    Zufall zufall{42};
    std::unique_ptr<Hauptfenster> f;
    std::unique_ptr<Tischansicht> ansicht;
    std::unique_ptr<Ablaufkontext> kontext;
    std::unique_ptr<Spielablauf> ablauf;
};

}  // namespace brix::test
