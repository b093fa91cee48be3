// Das Reizen zwischen den Sitzen, die Sätze und die Prüfungen der Spielansage.
#include <gtest/gtest.h>

#include <memory>

#include "bidding/Reizen.h"
#include "bidding/Spielansage.h"
#include "core/Kartennamen.h"
#include "core/Spielwert.h"
#include "flow/OhneFenster.h"
#include "sound/Phrasen.h"

namespace brix {
namespace {

// Ein Tisch zum Reizen: die Computer reizen bis zu ihrer vorgegebenen Grenze.
struct Reiztisch {
    std::unique_ptr<Tisch> tp = std::make_unique<Tisch>();
    Tisch& t = *tp;
    Testuhr uhr;
    Wartehilfe warten{uhr, t.Programmende, true};
    Zufall zufall{3};
    AnsichtOhneFenster ansicht{t};
    Ablaufkontext k{t, ansicht, zufall, warten, nullptr};

    Reiztisch(int geber, int grenze2, int grenze3) {
        t.Spiel.Geber = geber;
        t.Spieler[2].AufgezeichneteReizgrenze = grenze2;
        t.Spieler[3].AufgezeichneteReizgrenze = grenze3;
        t.Sprachausgabe = false;
        for (int i = 1; i <= 63; ++i) t.Reiztabelle[i].fuellen(-1);
        ansicht.Mitschreiben = true;
    }
    std::vector<std::string> BlasenVon(int sitz) const {
        std::vector<std::string> r;
        const std::string p = std::to_string(sitz) + ": ";
        for (const auto& b : ansicht.Blasen)
            if (b.rfind(p, 0) == 0) r.push_back(b.substr(p.size()));
        return r;
    }
};

ReizDialogAntwort Passen(const ReizDialogDaten&) { return {}; }

TEST(Reizen, AllePassenOhneWert_VorhandWirdGefragt_UndPassenGibtNull) {
    Reiztisch r(3, 17, 17);
    r.ansicht.Reizen = Passen;
    EXPECT_EQ(ReizenDurchfuehren(r.k), 0);
    ASSERT_FALSE(r.ansicht.Reizdialoge.empty());
    const auto& d = r.ansicht.Reizdialoge.back();
    EXPECT_EQ(d.Rolle, ReizRolle::Allein);
    EXPECT_EQ(d.Entscheidung, "Computer1 und Computer2 haben gepasst!\nMöchtest Du ein Spiel wagen? ");
    EXPECT_EQ(r.t.Reizung.Passzahl, 3);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(r.t.Spieler[s].GepasstBei, 17) << s;
    EXPECT_EQ(r.t.Spieler[1].ReizLabel, "passte");
}

TEST(Reizen, ComputerVorhandSpielt18OderPasst) {
    for (int grenze : {18, 17}) {
        Reiztisch r(1, grenze, 17);  // Vorhand ist Sitz 2
        r.ansicht.Reizen = Passen;
        EXPECT_EQ(ReizenDurchfuehren(r.k), grenze == 18 ? 2 : 0);
        // Der Index bleibt 0; der Ablauf nimmt dann 18 als Reizwert.
        EXPECT_EQ(r.t.Reizung.Index, 0);
        if (grenze == 18) {
            // "18!": "Ich probier's!", "Ich riskier's!" oder "Na dann ich!".
            const std::string b = r.BlasenVon(2).back();
            EXPECT_TRUE(b.rfind("Ich", 0) == 0 || b.rfind("Na dann", 0) == 0) << b;
        }
    }
}

// Geber 1: Vorhand (Sitz 2) fragt Hinterhand "Mehr?" nur, wenn Mittelhand ihr
// vorher etwas geboten hat; passt Mittelhand ohne Gebot, fragt sie nichts.
TEST(Reizen, VorhandFragtNachMehrNurNachEinemGebot) {
    struct Fall {
        int grenze3;
        bool mehr;
    };
    for (const Fall f : {Fall{17, false}, Fall{18, true}}) {
        Reiztisch r(1, 30, f.grenze3);
        r.ansicht.Reizen = Passen;
        ReizenDurchfuehren(r.k);
        bool mehr = false;
        for (const std::string& b : r.BlasenVon(2)) mehr = mehr || b.find("ehr") != std::string::npos;
        EXPECT_EQ(mehr, f.mehr) << "Grenze Mittelhand " << f.grenze3;
    }
}

TEST(Reizen, MittelhandPasstSofort_HinterhandBeginntWiederBei18) {
    // Geber 3: Mittelhand 2 passt sofort (17), Hinterhand 3 sagt dem Anwender 18.
    Reiztisch r(3, 17, 18);
    std::vector<int> gefragt;
    r.ansicht.Reizen = [&](const ReizDialogDaten& d) {
        gefragt.push_back(d.Wert);
        return ReizDialogAntwort{};
    };
    EXPECT_EQ(ReizenDurchfuehren(r.k), 3);
    EXPECT_EQ(r.t.Spieler[2].GepasstBei, 17);
    ASSERT_EQ(gefragt.size(), 1u);
    EXPECT_EQ(gefragt[0], 18);
    EXPECT_EQ(r.BlasenVon(3).front(), "18?");
    EXPECT_EQ(r.t.Reizung.Index, 1);
}

TEST(Reizen, ComputerSagtDemAnwenderUeber60NurVielfacheVon24) {
    Reiztisch r(3, 100, 17);
    // Der Anwender hält alles.
    r.ansicht.Reizen = [](const ReizDialogDaten& d) {
        ReizDialogAntwort a;
        if (!d.Werte.empty() && !d.NurPassen) {
            a.Passen = false;
            a.Wert = d.Werte.front();
        }
        return a;
    };
    EXPECT_EQ(ReizenDurchfuehren(r.k), 1);
    std::vector<std::string> werte;
    for (const auto& b : r.BlasenVon(2))
        if (!b.empty() && b.back() == '?' && std::isdigit(static_cast<unsigned char>(b[0]))) werte.push_back(b);
    // 23 kann als "Null?" gesagt werden.
    const std::vector<std::string> bis60 = {"18?", "20?", "22?", "24?", "27?", "30?", "33?", "35?",
                                            "36?", "40?", "44?", "45?", "46?", "48?", "50?",
                                            "54?", "55?", "59?", "60?", "72?", "96?"};
    std::vector<std::string> ohne23;
    for (const auto& w : werte)
        if (w != "23?") ohne23.push_back(w);
    EXPECT_EQ(ohne23, bis60);
    EXPECT_EQ(r.t.Spiel.Alleinspieler, 0);
    EXPECT_EQ(Reizwerte()[r.t.Reizung.Index], 96);
    EXPECT_EQ(r.t.Spieler[1].HieltBis, 96);
}

TEST(Reizen, AnwenderBietetBeimHoerenHoeher_DerSagerMussDarueber) {
    Reiztisch r(3, 30, 17);
    int n = 0;
    std::vector<int> angeboten;
    r.ansicht.Reizen = [&](const ReizDialogDaten& d) {
        ReizDialogAntwort a;
        angeboten.push_back(d.Werte.empty() ? 0 : d.Werte.front());
        if (n++ == 0) {
            a.Passen = false;
            a.Wert = 27;
        }
        return a;
    };
    EXPECT_EQ(ReizenDurchfuehren(r.k), 2);
    ASSERT_EQ(angeboten.size(), 2u);
    EXPECT_EQ(angeboten[0], 18);
    EXPECT_EQ(angeboten[1], 30);  // der Sager sagte 30, über die 27 des Anwenders
    EXPECT_EQ(r.t.Spieler[1].ReizteBis, 27);
    EXPECT_EQ(r.t.Spiel.Alleinspieler, 0);
    EXPECT_EQ(Reizwerte()[r.t.Reizung.Index], 30);
}

TEST(Reizen, Nach264BietetDerDialogNurNochPassen) {
    Reiztisch r(3, 300, 17);
    int n = 0;
    std::vector<bool> nurPassen;
    r.ansicht.Reizen = [&](const ReizDialogDaten& d) {
        nurPassen.push_back(d.NurPassen);
        ReizDialogAntwort a;
        if (n++ == 0) {
            a.Passen = false;
            a.Wert = 264;
        }
        return a;
    };
    EXPECT_EQ(ReizenDurchfuehren(r.k), 2);
    ASSERT_EQ(nurPassen.size(), 2u);
    EXPECT_FALSE(nurPassen[0]);
    EXPECT_TRUE(nurPassen[1]);
    EXPECT_EQ(r.t.Reizung.Index, 63);
}

TEST(Reizen, AnwenderAlsSagerNach264_SeinPassenZaehlt) {
    // Geber 1: Sitz 3 sagt Sitz 2 bis 264; danach sagt der Anwender, die Spitze ist
    // erreicht: sein Passen wird eingetragen, er wird nicht Alleinspieler.
    Reiztisch r(1, 300, 300);
    r.ansicht.Reizen = Passen;
    const int a = ReizenDurchfuehren(r.k);
    EXPECT_NE(a, 1);
    EXPECT_GE(a, 2);
    EXPECT_EQ(r.t.Spieler[1].GepasstBei, 17);
    EXPECT_EQ(Reizwerte()[r.t.Reizung.Index], 264);
}

// Zwei entfernte Sitze (Tischverbindung oder nachgespieltes Protokoll):
// Mittelhand sagt dem Anwender bis 35, der passt; Hinterhand springt auf 40,
// Mittelhand passt. Gereizt ist bis 40, nicht bis 36.
TEST(Reizen, SprungZwischenZweiEntferntenSitzen_DerGesagteWertGilt) {
    Reiztisch r(3, 0, 0);
    r.t.IstComputer[2] = r.t.IstComputer[3] = false;
    for (int w : {18, 20, 22, 23, 24, 27, 30, 33, 35}) r.t.Reiztabelle[LeiterIndex(w)][2] = 1;
    r.t.Reiztabelle[LeiterIndex(40)][2] = 0;
    r.t.Reiztabelle[LeiterIndex(40)][3] = 1;
    r.ansicht.Reizen = [](const ReizDialogDaten& d) {
        ReizDialogAntwort a;
        if (d.Wert < 35) {
            a.Passen = false;
            a.Wert = d.Wert;
        }
        return a;
    };
    EXPECT_EQ(ReizenDurchfuehren(r.k), 3);
    EXPECT_EQ(Reizwerte()[r.t.Reizung.Index], 40);
    EXPECT_EQ(r.t.Spieler[1].GepasstBei, 35);
    EXPECT_EQ(r.t.Spieler[2].GepasstBei, 40);
    EXPECT_EQ(r.t.Spieler[2].ReizteBis, 35);
    EXPECT_EQ(r.t.Spieler[3].ReizteBis, 40);
    EXPECT_EQ(r.t.Spieler[1].HieltBis, 33);
}

TEST(Reizen, Hoererwert) {
    Tisch t;
    t.IstComputer[2] = true;
    t.Spiel.Wunschspiel[2] = 0;
    EXPECT_EQ(Hoererwert(t, 2, 20), 21);  // Grenze 20: bei 21 gefragt, passt also
    EXPECT_EQ(Hoererwert(t, 2, 23), 23);  // Nullwerte wie sie sind
    EXPECT_EQ(Hoererwert(t, 2, 59), 59);
    t.Spiel.Wunschspiel[2] = SpielKreuz;
    t.Spieler[2].Haltesicherheit[SpielKreuz] = 100;
    EXPECT_EQ(Hoererwert(t, 2, 36), 36);
    t.Spieler[2].Gewinnchance[11] = 100;
    EXPECT_EQ(Hoererwert(t, 2, 36), 37);
    t.Spiel.Wunschspiel[2] = SpielKaro;
    t.Spieler[2].Gewinnchance[11] = 0;
    t.Spieler[2].Haltesicherheit[SpielKaro] = 50;
    EXPECT_EQ(Hoererwert(t, 2, 18), 18);
    EXPECT_EQ(Hoererwert(t, 2, 20), 21);
    EXPECT_EQ(Hoererwert(t, 1, 20), 20);  // der Anwender hört beim Wert selbst
}

TEST(Reizen, ComputerHoererMitGrenze20PasstBei20_MitNullgrenze23HaeltEr23) {
    for (int grenze : {20, 23}) {
        // Geber 2: Vorhand 3 hört, der Anwender (Mittelhand) sagt.
        Reiztisch r(2, 17, grenze);
        const int ziel = grenze;
        int n = 0;
        r.ansicht.Reizen = [&](const ReizDialogDaten& d) {
            ReizDialogAntwort a;
            if (n++ == 0) {
                for (int w : d.Werte)
                    if (w == ziel) {
                        a.Passen = false;
                        a.Wert = w;
                    }
            }
            return a;
        };
        ReizenDurchfuehren(r.k);
        if (grenze == 20)
            EXPECT_EQ(r.t.Spieler[3].HieltBis, 0);
        else
            EXPECT_EQ(r.t.Spieler[3].HieltBis, 23);
    }
}

TEST(Reizanzeige, Texte) {
    Reiztisch r(3, 17, 17);
    SpielerDaten& s = r.t.Spieler[2];
    s.ImReizen = true;
    LabPassenAktuallisieren(r.k, 2, false);
    EXPECT_EQ(s.ReizLabel, "passte");
    s.HieltBis = 20;
    s.GepasstBei = 22;
    LabPassenAktuallisieren(r.k, 2, false);
    EXPECT_EQ(s.ReizLabel, "hielt mit bis 20");
    s.HieltBis = 0;
    s.ReizteBis = 18;
    s.GepasstBei = 0;
    LabPassenAktuallisieren(r.k, 2, false);
    EXPECT_EQ(s.ReizLabel, "reizte bis 18");
    r.t.Spieler[3].ImReizen = false;
    r.t.Spieler[3].ReizLabel = "alt";
    LabPassenAktuallisieren(r.k, 3, false);
    EXPECT_EQ(r.t.Spieler[3].ReizLabel, "alt");
}

TEST(Saetze, ReizwertStimmen) {
    Zufall z(1);
    const std::pair<int, const char*> faelle[] = {{18, "18"}, {20, "20"}, {22, "2"},  {27, "7"},
                                                  {33, "3"},  {40, "40"}, {72, "72"}, {81, "81"},
                                                  {264, "264"}, {99, "9"}, {110, "110"}};
    for (auto [w, k] : faelle) EXPECT_EQ(ReizwertStimme(w, z), k) << w;
    bool null = false, drei = false;
    for (int i = 0; i < 50; ++i) {
        const std::string s = ReizwertStimme(23, z);
        null |= s == "0";
        drei |= s == "3";
        EXPECT_TRUE(s == "0" || s == "3");
    }
    EXPECT_TRUE(null && drei);
}

// Die Sätze wählen nur Blase und Stimme; was sie beim Reizen bedeuten, hält
// das Reizen fest (siehe die Reizgänge oben), nicht das Sprechen.
TEST(Saetze, PassenUndHalten_KurzeDialoge_OhneReizfelderZuAendern) {
    Tisch t;
    Zufall z(2);
    t.KurzeDialoge = true;
    t.Reizung.Wert = 18;
    t.Reizung.Passzahl = 1;
    auto a = PhraseAufloesen(t, z, 2, "Passe! ");
    EXPECT_EQ(a.Blase, "Passe!");
    EXPECT_EQ(a.Stimme, "passe");
    t.Reizung.Passzahl = 3;
    a = PhraseAufloesen(t, z, 3, "Passe! ");
    EXPECT_EQ(a.Blase, "Auch Weg!");
    t.Reizung.Wert = 30;
    a = PhraseAufloesen(t, z, 3, "Passe! ");
    EXPECT_EQ(a.Blase, "Passe! ");
    EXPECT_EQ(a.Stimme, "Passe");
    a = PhraseAufloesen(t, z, 2, "Ja!");
    EXPECT_EQ(a.Blase, "30?...  Ja!");
    t.Spieler[2].Reizgrenze = 40;
    t.Reizung.Wert = 48;
    EXPECT_EQ(PhraseAufloesen(t, z, 2, "Ja!").Blase, "Ja!");
    t.KurzeDialoge = false;
    EXPECT_EQ(PhraseAufloesen(t, z, 2, "Ja!").Blase, "Kinderkram!");
    t.Reizung.Passzahl = 1;
    a = PhraseAufloesen(t, z, 2, "Passe!*");
    EXPECT_EQ(a.Blase, "Passe!");
    a = PhraseAufloesen(t, z, 2, "Reize 23");
    EXPECT_TRUE(a.Blase == "Null?" || a.Blase == "23?");
    for (int s = 2; s <= 3; ++s) {
        EXPECT_EQ(t.Spieler[s].GepasstBei, 0) << s;
        EXPECT_EQ(t.Spieler[s].HieltBis, 0) << s;
        EXPECT_EQ(t.Spieler[s].ReizteBis, 0) << s;
    }
    t.Spieler[3].ReizteBis = 18;
    EXPECT_TRUE(PhraseAufloesen(t, z, 3, "Angsthasen!").Nichts);
    EXPECT_TRUE(PhraseAufloesen(t, z, 3, "18!").Nichts);
}

TEST(Saetze, ReaktionenMitKurzenDialogen) {
    Tisch t;
    Zufall z(4);
    t.KurzeDialoge = true;
    t.Spiel.ReaktionGezeigt = true;
    EXPECT_TRUE(PhraseAufloesen(t, z, 2, "Schönes Spiel!").Nichts);
    EXPECT_FALSE(t.Spiel.ReaktionGezeigt);
    const auto v = PhraseAufloesen(t, z, 2, "Verloren!");
    EXPECT_TRUE(v.Blase.empty());
    EXPECT_TRUE(v.Geraeusch);
    EXPECT_EQ(v.Stimme, "troet2");
}

TEST(Saetze, Blasentexte) {
    EXPECT_EQ(BlasentextFormen("Null ouvert Hand!"), "Null ouvert\nHand!");
    EXPECT_EQ(BlasentextFormen("Herz, Schneider"), "Herz,\nSchneider");
    EXPECT_EQ(BlasentextFormen("Ok, ich gebe auf!"), "Ok, ich gebe auf!");
    Tisch t;
    Zufall z(5);
    const auto a = PhraseAufloesen(t, z, 2, "Trumpf Null ouvert Hand");
    EXPECT_TRUE(a.Ansage);
    EXPECT_EQ(a.Blase, "Null\nouvert Hand");
    EXPECT_EQ(PhraseAufloesen(t, z, 2, "Trumpf Grand").Blase, "Grand");
}

TEST(Spielansage, AngeboteneSpielarten) {
    auto a = AngeboteneSpielarten(false, 24);
    EXPECT_FALSE(a[Null]);
    EXPECT_TRUE(a[NullOuvert]);
    EXPECT_FALSE(a[NullHand] || a[NullOuvertHand] || a[GrandOuvert]);
    a = AngeboteneSpielarten(true, 36);
    EXPECT_FALSE(a[NullHand]);
    EXPECT_TRUE(a[NullOuvertHand]);
    EXPECT_TRUE(a[GrandOuvert]);
    EXPECT_FALSE(a[Null] || a[NullOuvert]);
    a = AngeboteneSpielarten(true, 169);
    EXPECT_FALSE(a[NullHand] || a[NullOuvertHand]);
    for (int f = 1; f <= 4; ++f) EXPECT_TRUE(a[static_cast<std::size_t>(f)]);
}

TEST(Spielansage, VorauswahlNurAngeboteneSpielarten) {
    EXPECT_EQ(SpielartVorauswahl(Null, false, 24), NullOuvert);
    EXPECT_EQ(SpielartVorauswahl(Null, false, 23), Null);
    EXPECT_EQ(SpielartVorauswahl(Null, true, 30), NullHand);
    EXPECT_EQ(SpielartVorauswahl(Null, true, 40), NullOuvertHand);
    EXPECT_EQ(SpielartVorauswahl(NullOuvert, true, 50), NullOuvertHand);
    EXPECT_EQ(SpielartVorauswahl(NullOuvert, true, 60), Grand);
    EXPECT_EQ(SpielartVorauswahl(Null, true, 60), Grand);
    EXPECT_EQ(SpielartVorauswahl(SpielHerz, true, 60), SpielHerz);
}

TEST(Spielansage, AnsagenDerNullspieleUndDesGrandOuvert) {
    TaufeAntwort a;
    a.Spielart = GrandOuvert;
    a = AnsageBereinigen(a, true);
    EXPECT_TRUE(a.SchneiderAngesagt && a.SchwarzAngesagt && a.Ouvert);
    a.Spielart = NullHand;
    a = AnsageBereinigen(a, true);
    EXPECT_FALSE(a.SchneiderAngesagt || a.SchwarzAngesagt || a.Ouvert);
    // Schwarz angesagt schließt Schneider angesagt ein, offen beides.
    TaufeAntwort z;
    z.Spielart = SpielHerz;
    z.SchwarzAngesagt = true;
    z = AnsageBereinigen(z, true);
    EXPECT_TRUE(z.SchneiderAngesagt && z.SchwarzAngesagt);
    EXPECT_FALSE(z.Ouvert);
    TaufeAntwort o;
    o.Spielart = SpielKreuz;
    o.Ouvert = true;
    o = AnsageBereinigen(o, true);
    EXPECT_TRUE(o.SchneiderAngesagt && o.SchwarzAngesagt && o.Ouvert);
    TaufeAntwort b;
    b.Spielart = SpielPik;
    b.SchneiderAngesagt = b.SchwarzAngesagt = b.Ouvert = true;
    b = AnsageBereinigen(b, false);  // ohne Hand gibt es keine Ansagen
    EXPECT_FALSE(b.SchneiderAngesagt || b.SchwarzAngesagt || b.Ouvert);
}

TEST(Spielansage, KreuzMitEinemNachSkataufnahme_48ReichtFuer48NichtFuer50) {
    Tisch t;
    const char* s1[] = {"Kreuz-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-Dame",
                        "Kreuz-9", "Herz-As", "Herz-10", "Pik-As", "Pik-10"};
    std::array<std::array<int, 10>, 3> b{};
    for (std::size_t i = 0; i < 10; ++i) b[0][i] = KarteAusName(s1[i]);
    int n2 = 0, n3 = 0;
    std::array<int, 2> skat = {KarteAusName("Karo-7"), KarteAusName("Karo-8")};
    for (int c = 1; c <= 32; ++c) {
        bool vergeben = c == skat[0] || c == skat[1];
        for (int x : b[0]) vergeben |= x == c;
        if (vergeben) continue;
        if (n2 < 10) b[1][static_cast<std::size_t>(n2++)] = c;
        else b[2][static_cast<std::size_t>(n3++)] = c;
    }
    KartenZuteilen(t, b, skat);
    KartenFuerSpielart(t, SpielKreuz);
    for (int s = 1; s <= 3; ++s) BlattAufbauen(t, s, SpielKreuz, false, false);
    TaufeAntwort a;
    a.Spielart = SpielKreuz;
    EXPECT_EQ(IdealWert(t, 1, a, false), 48);
    EXPECT_TRUE(Wertpruefung(t, 1, a, false, 48).empty());
    const std::string nein = Wertpruefung(t, 1, a, false, 50);
    EXPECT_EQ(nein,
              "Der Wert dieses Kreuzspiels erreicht im Idealfall nur 48.\n"
              "(Mit einem, Spiel zwei, Schneider drei, Schwarz vier mal 12)\n"
              "Du bist jedoch verpflichtet, sofern Du dich nicht überreizt hast,\n"
              "ein gültiges Spiel anzusagen, welches\n"
              "mindestens dem gebotenen Reizwert von 50 entspricht!\n"
              "Wähle daher bitte ein entsprechend höherwertiges Spiel!");
    EXPECT_TRUE(IrgendeinSpielReichtAus(t, 1, false, 50));   // Grand mit einem: 96
    EXPECT_FALSE(IrgendeinSpielReichtAus(t, 1, false, 120));

    EXPECT_EQ(SpielwertText(t, 1, a, false), "Spielwert für gewonnenes Kreuz: 24 (Mit einem, Spiel zwei mal 12)");
    TaufeAntwort g;
    g.Spielart = Grand;
    EXPECT_EQ(SpielwertText(t, 1, g, false), "Spielwert für gewonnenen Grand: 48 (Mit einem, Spiel zwei mal 24)");
    TaufeAntwort p;
    p.Spielart = SpielPik;
    p.SchneiderAngesagt = p.SchwarzAngesagt = true;
    EXPECT_EQ(SpielLabel(t, p, true), "Pik-Hand, schwarz");
    p.Ouvert = true;
    EXPECT_EQ(SpielLabel(t, p, true), "Pik-ouvert");
    EXPECT_EQ(SpielLabel(t, p, false), "Pik");
}

// Im Handspiel kennt der Alleinspieler den Skat nicht: die Ansage wird nach
// seinem Blatt geprüft, und weder Ablehnung noch Werttext verraten den Skat.
// Pik ohne vier aus der Hand; der Pik-Bube im Skat machte "ohne eins" daraus.
TEST(Spielansage, HandspielWirdNachDemBlattGeprueft_NichtNachDemSkat) {
    Tisch t;
    const char* s1[] = {"Pik-As", "Pik-10", "Pik-König", "Pik-Dame", "Pik-9",
                        "Pik-8", "Pik-7", "Kreuz-As", "Kreuz-10", "Herz-As"};
    std::array<std::array<int, 10>, 3> b{};
    for (std::size_t i = 0; i < 10; ++i) b[0][i] = KarteAusName(s1[i]);
    const std::array<int, 2> skat = {KarteAusName("Pik-Bube"), KarteAusName("Karo-7")};
    int n2 = 0, n3 = 0;
    for (int c = 1; c <= 32; ++c) {
        bool vergeben = c == skat[0] || c == skat[1];
        for (int x : b[0]) vergeben |= x == c;
        if (vergeben) continue;
        if (n2 < 10) b[1][static_cast<std::size_t>(n2++)] = c;
        else b[2][static_cast<std::size_t>(n3++)] = c;
    }
    KartenZuteilen(t, b, skat);
    KartenFuerSpielart(t, SpielPik);
    for (int s = 1; s <= 3; ++s) BlattAufbauen(t, s, SpielPik, false, false);
    t.Spiel.Hand = true;
    TaufeAntwort a;
    a.Spielart = SpielPik;
    EXPECT_EQ(SpielwertText(t, 1, a, true), "Spielwert für gewonnenes Pik: 66 (Ohne vier, Spiel fünf, Hand sechs mal 11)");
    EXPECT_EQ(Wertpruefung(t, 1, a, true, 66), "");
    EXPECT_EQ(Wertpruefung(t, 1, a, true, 99).substr(0, 132),
              "Der Wert dieses Pikspiels erreicht im Idealfall nur 88.\n"
              "(Ohne vier, Spiel fünf, Hand sechs, Schneider sieben, Schwarz acht mal 11)\n");
    EXPECT_TRUE(IrgendeinSpielReichtAus(t, 1, true, 66));
}

TEST(Spielansage, NullNichtMehrMoeglich) {
    EXPECT_EQ(NullNichtMoeglichText(Null, 24, false), "Nullspiel bei 24 nicht mehr möglich!");
    EXPECT_EQ(NullNichtMoeglichText(Null, 24, true), "Null bei 24 ist nicht mehr möglich!");
    EXPECT_EQ(NullNichtMoeglichText(NullOuvert, 48, false), "Null ouvert bei 48 nicht mehr möglich!");
    EXPECT_EQ(NullNichtMoeglichText(NullOuvert, 48, true), "Null ouvert bei 48 ist nicht mehr möglich!");
    EXPECT_EQ(NullNichtMoeglichText(Null, 23, false), "");
    EXPECT_EQ(NullNichtMoeglichText(NullOuvert, 46, true), "");
}

TEST(Spielansage, AnsageSchalterKaskade) {
    TaufeAntwort a;
    a.Spielart = SpielHerz;
    auto f = AnsageSchalterFreigabe(a, false);
    EXPECT_FALSE(f.Schneider || f.Schwarz || f.Offen);
    f = AnsageSchalterFreigabe(a, true);
    EXPECT_TRUE(f.Schneider);
    EXPECT_FALSE(f.Schwarz || f.Offen);
    a.SchneiderAngesagt = true;
    f = AnsageSchalterFreigabe(a, true);
    EXPECT_TRUE(f.Schwarz);
    EXPECT_FALSE(f.Offen);
    a.SchwarzAngesagt = true;
    EXPECT_TRUE(AnsageSchalterFreigabe(a, true).Offen);
    a.Spielart = Grand;
    EXPECT_FALSE(AnsageSchalterFreigabe(a, true).Offen);
    a.Spielart = GrandOuvert;
    f = AnsageSchalterFreigabe(a, true);
    EXPECT_FALSE(f.Schneider || f.Schwarz || f.Offen);
}

TEST(Ablage, WaehlenUndZuruecknehmenInBeliebigerReihenfolge) {
    Tisch t;
    for (int c = 1; c <= 12; ++c) t.Karten[c].Besitzer = 1;
    t.Karten[20].Besitzer = 2;
    Ablage ab;
    EXPECT_FALSE(ab.Waehlen(t, 20));  // keine Karte des Anwenders
    EXPECT_TRUE(ab.Waehlen(t, 3));
    EXPECT_FALSE(ab.Waehlen(t, 3));   // schon gewählt
    EXPECT_TRUE(ab.Waehlen(t, 5));
    EXPECT_FALSE(ab.Waehlen(t, 7));   // beide Plätze voll
    EXPECT_TRUE(ab.DrueckenMoeglich());
    EXPECT_TRUE(ab.Zuruecknehmen(t, 1));
    EXPECT_FALSE(t.Karten[3].Gewaehlt);
    EXPECT_EQ(ab.GewaehltZahl(), 1);
    EXPECT_FALSE(ab.DrueckenMoeglich());
    EXPECT_TRUE(ab.Waehlen(t, 7));    // in den freien Platz 1
    EXPECT_EQ(ab.Platz(1), 7);
    EXPECT_EQ(ab.Platz(2), 5);
    ab.Rueckgaengig(t);
    EXPECT_EQ(ab.GewaehltZahl(), 0);
    EXPECT_FALSE(t.Karten[5].Gewaehlt || t.Karten[7].Gewaehlt);
    EXPECT_FALSE(ab.Zuruecknehmen(t, 2));
}

TEST(Saetze, SagenZeigtBlasenNurFuerDieGegner_OhneSpracheKostetEineStimmeEineHalbeSekunde) {
    Reiztisch r(3, 17, 17);
    r.t.Sprachausgabe = false;
    r.t.SpracheSpieler1 = false;
    r.t.Reizung.Wert = 20;
    const auto vorher = r.uhr.Millisekunden();
    Sagen(r.k, 1, "Reize 20", false, true);
    EXPECT_TRUE(r.ansicht.Blasen.empty());
    EXPECT_TRUE(r.ansicht.Stimmen.empty());
    EXPECT_EQ(r.uhr.Millisekunden(), vorher);  // die Stimme des Anwenders entfällt ganz
    Sagen(r.k, 2, "Reize 20", true, true);
    ASSERT_EQ(r.ansicht.Blasen.size(), 1u);
    EXPECT_EQ(r.ansicht.Blasen[0], "2: 20?");
    EXPECT_TRUE(r.ansicht.Stimmen.empty());
    EXPECT_EQ(r.uhr.Millisekunden(), vorher + 500 + 200);  // halbe Sekunde statt Stimme, kurz gezeigt
    r.t.Sprachausgabe = true;
    r.t.TonAn = true;
    Sagen(r.k, 3, "Weihnachten", false, false);
    EXPECT_EQ(r.ansicht.Blasen.back(), "3: Schon\nWeihnachten?");
    EXPECT_EQ(r.ansicht.Stimmen.back(), "3:Weihnachten");
    r.t.Spiel.Alleinspieler = 2;
    r.t.Spiel.Spielart = NullOuvertHand;
    Sagen(r.k, 2, "Trumpf Null ouvert Hand", false, false);
    EXPECT_EQ(r.ansicht.Blasen.back(), "2: Null\nouvert Hand");
    EXPECT_EQ(r.ansicht.Stimmen.back(), "2:NullOuvertHand");
}

}  // namespace
}  // namespace brix
