// Gespeicherte Partien durch den Spielablauf ohne Fenster: ein Spiel wird bei
// jedem Zug des Anwenders und im Ergebnisfenster gespeichert, jede Datei in
// einen frischen Tisch geladen (Startfenster "Partie laden") und zu Ende
// gespielt. Das Ergebnis ist dasselbe; erneut gespeichert entsteht Byte für
// Byte dieselbe Datei; ein beendetes Spiel bucht nichts noch einmal.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Testtisch.h"
#include "records/Spielliste.h"
#include "records/Spielstand.h"
#include "records/Spielstanddatei.h"

namespace brix {
namespace {

using test::Testtisch;

// Das Startfenster, in dem der Anwender "Partie laden" wählt.
class StartMitLaden : public Startfenster {
public:
    int Zeigen() override { return 2; }
};

Bytes Inhalt(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

class SpielstandAblaufTest : public ::testing::Test {
protected:
    void SetUp() override {
        char vorlage[] = "/tmp/brix-ablauf-XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        ordner = vorlage;
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }

    // Ein frischer Tisch, der die Datei beim Start lädt und zu Ende spielt.
    std::unique_ptr<Testtisch> Geladen(const std::string& pfad) {
        auto b = std::make_unique<Testtisch>();
        test::SchwacherGrandHand(*b);
        b->KartenFolge({});
        b->ablauf.Start = &start;
        b->ablauf.Ladedialog = [pfad] { return pfad; };
        return b;
    }

    std::string ordner;
    StartMitLaden start;
};

struct Ausgang {
    std::string kopf;
    int augen[4] = {};
    int punkte[4] = {};
    bool gewonnen = false;
};

Ausgang AusgangVon(const Testtisch& x) {
    Ausgang a;
    a.kopf = x.ansicht.LetzterKopf;
    for (int s = 1; s <= 3; ++s) {
        a.augen[s] = x.t.Spieler[s].Augen;
        a.punkte[s] = x.t.Spieler[s].Punkte;
    }
    a.gewonnen = x.t.Spiel.Gewonnen;
    return a;
}

void GleicherAusgang(const Ausgang& a, const Ausgang& b) {
    EXPECT_EQ(a.kopf, b.kopf);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(a.augen[s], b.augen[s]) << "Sitz " << s;
        EXPECT_EQ(a.punkte[s], b.punkte[s]) << "Sitz " << s;
    }
    EXPECT_EQ(a.gewonnen, b.gewonnen);
}

TEST_F(SpielstandAblaufTest, JederZugGespeichertGeladenUndWeitergespieltGibtDasselbeSpiel) {
    // Das Original: gespeichert bei jedem Zug des Anwenders und im Ergebnisfenster.
    Testtisch a;
    test::SchwacherGrandHand(a);
    a.KartenFolge({});
    const auto zug = a.ansicht.Zug;
    std::vector<std::string> dateien;
    std::vector<int> stichnummer, position;
    a.ansicht.Zug = [&] {
        const std::string pfad = ordner + "/zug" + std::to_string(dateien.size()) + ".brixp";
        a.t.Partie.Meldung = dateien.empty() ? Kommentarzeile("Erster Zug", 0, 1, 0) : "";
        EXPECT_EQ(a.ablauf.PartieSpeichernUnter(pfad), "");
        dateien.push_back(pfad);
        stichnummer.push_back(a.t.Spiel.Stich);
        position.push_back(a.t.Stiche[a.t.Spiel.Stich].Naechste);
        return zug();
    };
    const std::string ende = ordner + "/ende.brixp";
    a.ansicht.Ergebnis = [&](const std::string&, const std::string&) {
        EXPECT_EQ(a.ablauf.PartieSpeichernUnter(ende), "");
        return Ergebniswahl::Beenden;
    };
    a.ablauf.Lauf();
    ASSERT_FALSE(a.ablauf.Abgebrochen) << a.ablauf.Abbruchgrund;
    const Ausgang original = AusgangVon(a);
    ASSERT_GE(dateien.size(), 3u);
    // Der Anwender kam in Stichen an zweiter oder dritter Stelle dran.
    EXPECT_NE(std::find_if(position.begin(), position.end(), [](int p) { return p >= 2; }), position.end());

    for (std::size_t i = 0; i < dateien.size(); ++i) {
        SCOPED_TRACE("Zug " + std::to_string(i) + ", Stich " + std::to_string(stichnummer[i]));
        EXPECT_EQ(Inhalt(dateien[i]).size(), SpielstandGroesse);
        auto b = Geladen(dateien[i]);
        // Erneut gespeichert, bevor der Anwender zieht: dieselben Bytes.
        const auto weiter = b->ansicht.Zug;
        bool erster = true;
        b->ansicht.Zug = [&, weiter] {
            if (erster) {
                erster = false;
                const std::string wieder = dateien[i] + ".wieder";
                EXPECT_EQ(b->ablauf.PartieSpeichernUnter(wieder), "");
                EXPECT_EQ(Inhalt(wieder), Inhalt(dateien[i]));
                EXPECT_EQ(b->t.Spiel.Stich, stichnummer[i]);
            }
            return weiter();
        };
        b->EinSpiel();
        ASSERT_FALSE(b->ablauf.Abgebrochen) << b->ablauf.Abbruchgrund;
        EXPECT_FALSE(erster);
        GleicherAusgang(AusgangVon(*b), original);
        // Die Kommentarzeile wird einmal gezeigt.
        const auto& m = b->ansicht.Meldungen;
        EXPECT_EQ(std::count(m.begin(), m.end(), "Erster Zug\n\n<Version: 0.01.00>"), i == 0 ? 1 : 0);
    }
}

TEST_F(SpielstandAblaufTest, EinBeendetesSpielZeigtSeinErgebnisOhneNeueBuchung) {
    Testtisch a;
    test::SchwacherGrandHand(a);
    a.KartenFolge({});
    const std::string ende = ordner + "/ende.brixp";
    a.ansicht.Ergebnis = [&](const std::string&, const std::string&) {
        EXPECT_EQ(a.ablauf.PartieSpeichernUnter(ende), "");
        return Ergebniswahl::Beenden;
    };
    a.t.Bockrunden = true;
    a.t.Partie.BockSpiele = 2;
    a.ablauf.Lauf();
    const Ausgang original = AusgangVon(a);
    const int bock = a.t.Partie.BockSpiele;
    const int nr = a.t.Partie.SpielNr;
    ASSERT_NE(a.t.Spieler[1].Punkte, 0);

    auto b = Geladen(ende);
    int ergebnisse = 0;
    b->ansicht.Ergebnis = [&](const std::string& kopf, const std::string&) {
        ++ergebnisse;
        EXPECT_EQ(kopf, original.kopf);
        // Nichts gebucht: Punkte, Spielliste und Bockrunden wie in der Datei.
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(b->t.Spieler[s].Punkte, original.punkte[s]);
        EXPECT_EQ(b->t.Spielliste[nr].Text, a.t.Spielliste[nr].Text);
        EXPECT_EQ(b->t.Spielliste[nr].Stand[1], a.t.Spielliste[nr].Stand[1]);
        EXPECT_EQ(b->t.Partie.BockSpiele, bock);
        EXPECT_TRUE(b->t.Rekonstruktion);
        // Im Ergebnisfenster noch einmal gespeichert: dieselben Bytes.
        const std::string wieder = ordner + "/wieder.brixp";
        EXPECT_EQ(b->ablauf.PartieSpeichernUnter(wieder), "");
        EXPECT_EQ(Inhalt(wieder), Inhalt(ende));
        return Ergebniswahl::Beenden;
    };
    b->ablauf.Lauf();
    EXPECT_EQ(ergebnisse, 1);
    GleicherAusgang(AusgangVon(*b), original);
    EXPECT_FALSE(b->t.Rekonstruktion);
    EXPECT_FALSE(b->t.ErgebnisErneut);
    EXPECT_TRUE(b->ablauf.Serienprotokolle().empty());
    EXPECT_EQ(b->t.Partie.BockSpiele, bock);
}

TEST_F(SpielstandAblaufTest, ImReizenBeimSkatUndBeiDerAnsageWirdNichtGespeichert) {
    Testtisch a;
    test::SchwacherGrandHand(a);
    a.KartenFolge({});
    const std::string pfad = ordner + "/nie.brixp";
    int versuche = 0;
    const auto reizen = a.ansicht.Reizen;
    a.ansicht.Reizen = [&](const ReizDialogDaten& d) {
        ++versuche;
        EXPECT_EQ(a.ablauf.SpeichernMoeglich(), Spielablauf::Spielstandzugang::Abgelehnt);
        EXPECT_NE(a.ablauf.PartieSpeichernUnter(pfad), "");
        return reizen(d);
    };
    const auto taufe = a.ansicht.Taufe;
    a.ansicht.Taufe = [&](const TaufeDaten& d) {
        ++versuche;
        EXPECT_NE(a.ablauf.PartieSpeichernUnter(pfad), "");
        return taufe(d);
    };
    a.EinSpiel();
    EXPECT_GE(versuche, 2);
    EXPECT_EQ(a.ansicht.Piepser, versuche);
    EXPECT_FALSE(std::filesystem::exists(pfad));
}

TEST_F(SpielstandAblaufTest, EineUntauglicheDateiMeldetSichUndDasNeueSpielLaeuft) {
    // Eine Spieldatei aus dem Reizen (Phase 1) lässt sich nicht fortsetzen;
    // eine abgeschnittene oder fremde gar nicht lesen.
    auto t = std::make_unique<Tisch>();
    t->Phase = 1;
    const Bytes reizen = SpielstandKodieren(*t);
    const Bytes kurz(reizen.begin(), reizen.begin() + 1000);
    for (const Bytes* inhalt : {&reizen, &kurz}) {
        const std::string pfad = ordner + "/untauglich.brixp";
        std::ofstream(pfad, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(inhalt->data()), static_cast<std::streamsize>(inhalt->size()));
        auto b = Geladen(pfad);
        b->EinSpiel();
        const auto& m = b->ansicht.Meldungen;
        EXPECT_NE(std::find(m.begin(), m.end(), "Die Datei " + pfad + " ist keine gültige Datei oder ist veraltet."),
                  m.end());
        // Das frisch gegebene Spiel läuft statt dessen (Grand Hand des Anwenders).
        EXPECT_EQ(b->t.Spiel.Spielart, Grand);
        EXPECT_EQ(b->t.Partie.SpielNr, 1);
        EXPECT_EQ(b->t.Spielliste[1].Alleinspieler, 1);
    }
}

}  // namespace
}  // namespace brix
