// Die Statistik über alle Programmläufe: eine gespielte Serie durch den
// Spielablauf, gezählt, in einen echten Einstellungsspeicher (temporärer
// Ordner) geschrieben und beim nächsten Start wieder gelesen; das Leeren.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <functional>

#include "flow/Programmlauf.h"
#include "records/Statistikspeicher.h"
#include "tests/flow/Testtisch.h"

namespace brix::test {
namespace {

// Ein Spiel der Serie: Verteilung, was der Anwender antwortet, und die Wahl im Ergebnisfenster.
struct Skriptspiel {
    const char* Was;
    Namen S1, S2, S3, Skat;
    int Grenze2 = 17;
    std::function<ReizDialogAntwort(const ReizDialogDaten&)> Reizen = Halten;
    bool SkatNehmen = false;
    Namen Druecken;
    int Spielart = Grand;
    Ergebniswahl Danach = Ergebniswahl::NaechstesSpiel;
};

Skriptspiel Spiel(const char* was, const Namen& s1, const Namen& s2, const Namen& s3, const Namen& skat) {
    Skriptspiel g;
    g.Was = was;
    g.S1 = s1;
    g.S2 = s2;
    g.S3 = s3;
    g.Skat = skat;
    return g;
}

ReizDialogAntwort Passen(const ReizDialogDaten&) { return ReizDialogAntwort{}; }

// Hält bis 20, passt danach.
ReizDialogAntwort BisZwanzig(const ReizDialogDaten& d) {
    if (!d.NurPassen && !d.Werte.empty() && d.Werte.front() <= 20) return Halten(d);
    return ReizDialogAntwort{};
}

const Namen kNull1 = {"Kreuz-7", "Kreuz-8", "Kreuz-9", "Pik-7", "Pik-8", "Pik-9", "Herz-7", "Herz-8", "Herz-9",
                      "Karo-7"};
const Namen kNull2 = {"Kreuz-10", "Kreuz-Bube", "Kreuz-Dame", "Pik-10", "Pik-Bube", "Pik-Dame", "Herz-10",
                      "Herz-Bube", "Herz-Dame", "Karo-8"};
const Namen kNull3 = {"Kreuz-König", "Kreuz-As", "Pik-König", "Pik-As", "Herz-König", "Herz-As", "Karo-9",
                      "Karo-10", "Karo-Bube", "Karo-Dame"};

const Namen kGrand1 = {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10", "Herz-As",
                       "Herz-10", "Pik-As", "Karo-As"};
const Namen kGrand2 = {"Kreuz-König", "Kreuz-Dame", "Kreuz-9", "Kreuz-8", "Kreuz-7", "Herz-König", "Herz-Dame",
                       "Herz-9", "Herz-8", "Herz-7"};
const Namen kGrand3 = {"Pik-10", "Pik-König", "Pik-Dame", "Pik-9", "Pik-8", "Pik-7", "Karo-10", "Karo-König",
                       "Karo-Dame", "Karo-9"};

std::vector<Skriptspiel> Serie() {
    std::vector<Skriptspiel> s;
    Skriptspiel g;
    g = Spiel("Kreuz mit Skat, gewonnen",
         {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-Dame",
          "Kreuz-9", "Kreuz-8"},
         {"Kreuz-7", "Herz-As", "Herz-10", "Herz-König", "Herz-Dame", "Herz-9", "Herz-8", "Herz-7", "Pik-As",
          "Pik-10"},
         kStark3, kStarkSkat);
    g.SkatNehmen = true;
    g.Druecken = {"Karo-7", "Karo-8"};
    g.Spielart = SpielKreuz;
    s.push_back(g);
    g = Spiel("Grand Hand, verloren",
         {"Kreuz-Bube", "Pik-Bube", "Kreuz-7", "Kreuz-8", "Pik-7", "Pik-8", "Herz-7", "Herz-8", "Karo-7", "Karo-8"},
         {"Herz-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-Dame", "Kreuz-9", "Pik-As", "Pik-10",
          "Pik-König", "Karo-9"},
         {"Karo-Bube", "Pik-Dame", "Pik-9", "Herz-As", "Herz-10", "Herz-König", "Herz-Dame", "Herz-9", "Karo-As",
          "Karo-10"},
         {"Karo-König", "Karo-Dame"});
    s.push_back(g);
    g = Spiel("Null Hand", kNull1, kNull2, kNull3, {"Karo-König", "Karo-As"});
    g.Spielart = NullHand;
    s.push_back(g);
    g = Spiel("Grand Hand, gewonnen", kGrand1, kGrand2, kGrand3, {"Karo-7", "Karo-8"});
    s.push_back(g);
    g = Spiel("eingepasst", kStark1, kStark2, kStark3, kStarkSkat);
    g.Reizen = Passen;
    s.push_back(g);
    g = Spiel("Kreuz-Bube gedrückt", kStark1, kStark2, kStark3, kStarkSkat);
    g.SkatNehmen = true;
    g.Druecken = {"Kreuz-Bube", "Karo-7"};
    g.Spielart = SpielKreuz;
    s.push_back(g);
    g = Spiel("Computer1 spielt", kStark2, kStark1, kStark3, kStarkSkat);
    g.Grenze2 = 30;
    g.Reizen = BisZwanzig;
    g.Danach = Ergebniswahl::Wiederholen;
    s.push_back(g);
    g.Was = "Wiederholung";
    g.Danach = Ergebniswahl::Beenden;
    s.push_back(g);
    return s;
}

// Was ein gebuchtes Spiel für die Statistik ausmacht, vom Tisch nach dem Spiel abgelesen.
struct Gespielt {
    bool Wiederholung;
    int Alleinspieler, Spielart;
    bool Hand, Gewonnen;
    int KreuzBubeBei, Reizwert;
    int GepasstBei[4];
};

class StatistikSerie : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    QString pfad;

    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        pfad = ordner.filePath("Brix-Skat.ini");
        QSettings s(pfad, QSettings::IniFormat);
        // Ein fester erster Geber: der Anwender sitzt im ersten Spiel in Vorhand.
        s.setValue("Settings/brixZufallVorhand", "False");
        s.setValue("Settings/brixErsterGeber", "3");
        s.setValue("Settings/brixSprachausgabe", "False");
        s.setValue("Settings/brixLangsamSpielen", "False");
        // Aus einem früheren Programmlauf.
        s.setValue("Statistik/1SFGesamtspiele", "5");
        s.setValue("Statistik/1SFSpielpunkte", "-40");
        s.setValue("Statistik/2KreuzBube", "2");
        s.setValue("Statistik/3Gesamtschnitt", "12.5");
        s.setValue("Statistik/AnzahlGesamtSpiele", "4");
        s.setValue("Statistik/EingepassteSpiele", "1");
        // Die Ranglistenzähler gehören dem Onlinespiel.
        s.setValue("Internet/Gesamt", "9");
        s.setValue("Internet/Gewonnen", "4");
        s.setValue("Internet/Verloren", "3");
        s.setValue("Internet/Punkte", "-17");
    }
};

TEST_F(StatistikSerie, GezaehltWirdWasGebuchtWurde_UndEinNeuerStartLiestEsWieder) {
    const std::vector<Skriptspiel> serie = Serie();
    Testtisch tt;
    Tisch& t = tt.t;
    std::size_t nr = 0;
    auto jetzt = [&]() -> const Skriptspiel& { return serie[nr < serie.size() ? nr : serie.size() - 1]; };
    tt.ablauf.Geben = [&](Tisch& x) {
        const Skriptspiel& g = jetzt();
        std::array<std::array<int, 10>, 3> b{};
        const Namen* h[3] = {&g.S1, &g.S2, &g.S3};
        for (int s = 0; s < 3; ++s)
            for (std::size_t i = 0; i < 10; ++i) b[static_cast<std::size_t>(s)][i] = Karte_((*h[s])[i]);
        KartenZuteilen(x, b, {Karte_(g.Skat[0]), Karte_(g.Skat[1])});
        x.Spieler[2].AufgezeichneteReizgrenze = g.Grenze2;
        x.Spieler[3].AufgezeichneteReizgrenze = 17;
    };
    tt.ansicht.Reizen = [&](const ReizDialogDaten& d) { return jetzt().Reizen(d); };
    tt.ansicht.SkatFrage = [&](const std::string&) { return jetzt().SkatNehmen; };
    tt.ansicht.Druecken = [&](const DrueckDaten&) {
        DrueckAntwort a;
        a.Karten = {Karte_(jetzt().Druecken[0]), Karte_(jetzt().Druecken[1])};
        return a;
    };
    tt.ansicht.Taufe = [&](const TaufeDaten&) {
        TaufeAntwort a;
        a.Spielart = jetzt().Spielart;
        return a;
    };
    std::vector<Gespielt> gespielt;
    tt.ablauf.NachDemSpiel = [&](const Tisch& x) {
        Gespielt g{x.Spiel.Wiederholung, x.Spiel.Alleinspieler, x.Spiel.Spielart, x.Spiel.Hand, x.Spiel.Gewonnen,
                   x.Karten[KreuzBube].Besitzer, x.Spiel.Reizwert, {0, 0, 0, 0}};
        for (int s = 1; s <= 3; ++s) g.GepasstBei[s] = x.Spieler[s].GepasstBei;
        gespielt.push_back(g);
    };
    tt.ansicht.Ergebnis = [&](const std::string&, const std::string&) { return jetzt().Danach; };
    auto weiter = tt.ansicht.Ergebnis;
    tt.ansicht.Ergebnis = [&, weiter](const std::string& k, const std::string& a) {
        const Ergebniswahl w = weiter(k, a);
        ++nr;
        return w;
    };

    // Der Programmlauf: Einstellungen und Statistik lesen, spielen, schreiben.
    {
        QSettings s(pfad, QSettings::IniFormat);
        const Einstellungen e = EinstellungenBeimStart(s, t);
        t.Sprachausgabe = false;
        EXPECT_EQ(t.Rangliste.Gesamt, 9);
        EXPECT_EQ(t.Rangliste.Punkte, -17);
        tt.ablauf.Lauf();
        EinstellungenAmEnde(s, e, t);
    }

    // Die Serie lief wie geschrieben.
    ASSERT_EQ(gespielt.size(), serie.size());
    const int arten[] = {SpielKreuz, Grand, NullHand, Grand, 0, SpielKreuz};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(serie[i].Was);
        EXPECT_EQ(gespielt[i].Alleinspieler, i == 4 ? 0 : 1);
        if (i != 4) {
            EXPECT_EQ(gespielt[i].Spielart, arten[i]);
        }
    }
    EXPECT_FALSE(gespielt[1].Gewonnen);
    EXPECT_TRUE(gespielt[3].Gewonnen);
    EXPECT_EQ(gespielt[5].KreuzBubeBei, ImSkat);
    EXPECT_EQ(gespielt[6].Alleinspieler, 2);
    EXPECT_GE(gespielt[6].GepasstBei[1], 18);
    EXPECT_TRUE(gespielt[7].Wiederholung);

    // Die Zähler aus der Serie: Art und Hand aus dem Spiel, Gewinn und Wert aus der Spielliste.
    StatistikZaehler z[4]{};
    z[1].SFGesamtspiele = 5;
    z[1].SFSpielpunkte = -40;
    z[2].KreuzBube = 2;
    int gesamt = 4, eingepasst = 1;
    int nrInListe = 0;
    for (const Gespielt& g : gespielt) {
        if (g.Wiederholung) continue;
        const SpiellistenEintrag& l = t.Spielliste[++nrInListe];
        ASSERT_EQ(l.Alleinspieler, g.Alleinspieler);
        for (int s = 1; s <= 3; ++s) ++z[s].SFGesamtspiele;
        const int a = l.Alleinspieler;
        if (a == 0) {
            ++eingepasst;
            continue;
        }
        ++gesamt;
        StatistikZaehler& d = z[a];
        if (g.Spielart <= SpielKreuz) {
            ++d.AnzahlFarbspiele;
            d.AnzahlFarbhand += g.Hand;
            d.Farbspielegewonnen += l.Gewonnen;
        } else if (g.Spielart <= NullOuvertHand) {
            ++d.AnzahlNullspiele;
            d.AnzahlNullhand += g.Spielart == NullHand || g.Spielart == NullOuvertHand;
            d.NullGewonnen += l.Gewonnen;
        } else {
            ++d.AnzahlGrandspiele;
            d.AnzahlGrandhand += g.Hand;
            d.GrandspieleGewonnen += l.Gewonnen;
        }
        ++z[g.KreuzBubeBei == ImSkat ? a : g.KreuzBubeBei].KreuzBube;
        d.Reizwert += g.Reizwert;
        d.SFSpielpunkte += l.Wert;
        (l.Gewonnen ? d.SFGewonnen : d.SFVerloren) += 1;
        for (int s = 1; s <= 3; ++s) {
            if (s == a) continue;
            if (g.GepasstBei[s] >= 18) z[s].Reizwert += g.GepasstBei[s];
            if (!l.Gewonnen) ++z[s].SFGegner;
        }
    }
    z[3].Gesamtschnitt = 12.5f;
    // Die Wiederholung zählt nichts: sieben gebuchte Spiele.
    EXPECT_EQ(z[2].SFGesamtspiele, 7);
    EXPECT_EQ(z[1].AnzahlGrandhand, 2);
    EXPECT_EQ(z[1].AnzahlNullhand, 1);

    auto gleich = [](const StatistikZaehler& a, const StatistikZaehler& b, int s) {
        SCOPED_TRACE("Sitz " + std::to_string(s));
        EXPECT_EQ(a.KreuzBube, b.KreuzBube);
        EXPECT_EQ(a.Reizwert, b.Reizwert);
        EXPECT_EQ(a.Farbspielegewonnen, b.Farbspielegewonnen);
        EXPECT_EQ(a.AnzahlFarbspiele, b.AnzahlFarbspiele);
        EXPECT_EQ(a.AnzahlFarbhand, b.AnzahlFarbhand);
        EXPECT_EQ(a.NullGewonnen, b.NullGewonnen);
        EXPECT_EQ(a.AnzahlNullspiele, b.AnzahlNullspiele);
        EXPECT_EQ(a.AnzahlNullhand, b.AnzahlNullhand);
        EXPECT_EQ(a.GrandspieleGewonnen, b.GrandspieleGewonnen);
        EXPECT_EQ(a.AnzahlGrandspiele, b.AnzahlGrandspiele);
        EXPECT_EQ(a.AnzahlGrandhand, b.AnzahlGrandhand);
        EXPECT_EQ(a.SFGesamtspiele, b.SFGesamtspiele);
        EXPECT_EQ(a.SFSpielpunkte, b.SFSpielpunkte);
        EXPECT_EQ(a.SFGewonnen, b.SFGewonnen);
        EXPECT_EQ(a.SFVerloren, b.SFVerloren);
        EXPECT_EQ(a.SFGegner, b.SFGegner);
        EXPECT_EQ(a.Gesamtschnitt, b.Gesamtschnitt);
    };
    for (int s = 1; s <= 3; ++s) gleich(t.Spieler[s].Statistik, z[s], s);
    EXPECT_EQ(t.AnzahlGesamtSpiele, gesamt);
    EXPECT_EQ(t.EingepassteSpiele, eingepasst);

    // Der nächste Programmstart liest dieselben Zähler; die Ranglistenzähler blieben offline, wie sie waren.
    Tisch neu;
    {
        QSettings s(pfad, QSettings::IniFormat);
        EinstellungenBeimStart(s, neu);
        EXPECT_EQ(s.value("Statistik/2SFGesamtspiele").toString(), "7");
        EXPECT_EQ(s.value("Statistik/EingepassteSpiele").toString(), "2");
        EXPECT_EQ(s.value("Internet/Gesamt").toString(), "9");
        EXPECT_EQ(s.value("Internet/Punkte").toString(), "-17");
    }
    for (int s = 1; s <= 3; ++s) gleich(neu.Spieler[s].Statistik, z[s], s);
    EXPECT_EQ(neu.AnzahlGesamtSpiele, gesamt);
    EXPECT_EQ(neu.EingepassteSpiele, eingepasst);
    EXPECT_EQ(neu.Rangliste.Gewonnen, 4);
    EXPECT_EQ(neu.Rangliste.Verloren, 3);
}

TEST_F(StatistikSerie, LeerenSetztAllesAufNull_LoeschtDieRanglisteUndSchreibt) {
    Tisch t;
    {
        QSettings s(pfad, QSettings::IniFormat);
        StatistikLaden(s, t);
        ASSERT_EQ(t.Spieler[1].Statistik.SFGesamtspiele, 5);
        ASSERT_EQ(t.Rangliste.Gesamt, 9);
        StatistikLeeren(s, t);
    }
    EXPECT_EQ(t.Spieler[1].Statistik.SFGesamtspiele, 0);
    EXPECT_EQ(t.Spieler[1].Statistik.SFSpielpunkte, 0);
    EXPECT_EQ(t.Spieler[3].Statistik.Gesamtschnitt, 0.0f);
    EXPECT_EQ(t.AnzahlGesamtSpiele, 0);
    EXPECT_EQ(t.Rangliste.Gesamt, 0);
    EXPECT_EQ(t.Rangliste.Punkte, 0);
    // Auf der Platte, ohne ein Programmende abzuwarten.
    QSettings s(pfad, QSettings::IniFormat);
    EXPECT_EQ(s.value("Statistik/1SFGesamtspiele").toString(), "0");
    EXPECT_EQ(s.value("Statistik/2KreuzBube").toString(), "0");
    EXPECT_EQ(s.value("Statistik/AnzahlGesamtSpiele").toString(), "0");
    s.beginGroup("Internet");
    EXPECT_TRUE(s.childKeys().isEmpty()) << s.childKeys().join(',').toStdString();
    s.endGroup();
    EXPECT_EQ(s.value("Settings/brixErsterGeber").toString(), "3");  // die Einstellungen bleiben
}

// Ein gespeichertes, beendetes Spiel zeigt sein Ergebnis erneut: kein Zähler
// ändert sich, und Spielausgang, Augen und Stiche stehen nur einmal im Protokoll.
TEST(StatistikErneut, ErneutGezeigtesErgebnisZaehltNichts) {
    Testtisch tt;
    SchwacherGrandHand(tt);
    tt.EinSpiel();
    Tisch& t = tt.t;
    ASSERT_EQ(t.Spieler[1].Statistik.AnzahlGrandhand, 1);
    const Tisch vorher = t;
    int fenster = 0;
    tt.ansicht.Ergebnis = [&](const std::string&, const std::string&) {
        ++fenster;
        return Ergebniswahl::Beenden;
    };
    t.ErgebnisErneut = true;
    t.Spielende = false;
    tt.ablauf.SpielBeenden();
    EXPECT_EQ(fenster, 1);
    EXPECT_EQ(t.Protokoll, vorher.Protokoll);
    EXPECT_EQ(t.AnzahlGesamtSpiele, 1);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(t.Spieler[s].Statistik.SFGesamtspiele, 1) << s;
        EXPECT_EQ(t.Spieler[s].Statistik.SFSpielpunkte, vorher.Spieler[s].Statistik.SFSpielpunkte) << s;
        EXPECT_EQ(t.Spieler[s].Statistik.Reizwert, vorher.Spieler[s].Statistik.Reizwert) << s;
    }
}

// Was nicht lesbar ist, ergibt 0 und verdirbt die anderen Zähler nicht.
TEST_F(StatistikSerie, UnlesbareWerteErgebenNull) {
    {
        QSettings s(pfad, QSettings::IniFormat);
        s.setValue("Statistik/1SFGewonnen", "viele");
        s.setValue("Statistik/1SFVerloren", "99999999999");
        s.setValue("Statistik/2Gesamtschnitt", "3,25");
        s.setValue("Statistik/3Gesamtschnitt", "nan");
    }
    Tisch t;
    QSettings s(pfad, QSettings::IniFormat);
    StatistikLaden(s, t);
    EXPECT_EQ(t.Spieler[1].Statistik.SFGewonnen, 0);
    EXPECT_EQ(t.Spieler[1].Statistik.SFVerloren, 0);
    EXPECT_EQ(t.Spieler[1].Statistik.SFGesamtspiele, 5);
    EXPECT_EQ(t.Spieler[2].Statistik.Gesamtschnitt, 3.25f);
    EXPECT_EQ(t.Spieler[3].Statistik.Gesamtschnitt, 0.0f);
}

}  // namespace
}  // namespace brix::test
