// Reizleiter, Spitzen, Spielwert, Überreizt-Prüfung, gebuchter Wert und Texte.
#include <gtest/gtest.h>

#include "core/Spielwert.h"
#include "tests/core/TischFixture.h"

namespace brix {
namespace {

using test::Namensliste;

const Namensliste AlleBuben = {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube"};

Namensliste Plus(Namensliste a, const Namensliste& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Reizleiter, DreiundsechzigWerteAufsteigend) {
    const int erwartet[63] = {18,  20,  22,  23,  24,  27,  30,  33,  35,  36,  40,  44,  45,
                              46,  48,  50,  54,  55,  59,  60,  63,  66,  70,  72,  77,  80,
                              81,  84,  88,  90,  96,  99,  100, 108, 110, 117, 120, 121, 126,
                              130, 132, 135, 140, 143, 144, 150, 153, 154, 156, 160, 162, 165,
                              168, 170, 176, 180, 187, 192, 198, 204, 216, 240, 264};
    for (int i = 1; i <= 63; ++i) EXPECT_EQ(Reizwerte()[i], erwartet[i - 1]) << i;
}

TEST(Reizleiter, NaechsterUndVorigerWert) {
    struct {
        int w, naechster, voriger;
    } const faelle[] = {
        {0, 18, 0},     {17, 18, 0},    {18, 20, 0},    {19, 20, 0},   {23, 24, 22},
        {59, 60, 55},   {168, 170, 165}, {216, 240, 204}, {239, 240, 0}, {240, 0, 216},
        {264, 0, 240},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(NaechsterReizwert(f.w), f.naechster) << f.w;
        EXPECT_EQ(VorigerReizwert(f.w), f.voriger) << f.w;
    }
    EXPECT_TRUE(IstReizwert(264));
    EXPECT_FALSE(IstReizwert(19));
}

TEST(Grundwert, JeSpielart) {
    const int erwartet[] = {0, 9, 10, 11, 12, 23, 35, 46, 59, 24, 24, 0};
    for (int art = 0; art <= 11; ++art) EXPECT_EQ(Grundwert(art), erwartet[art]) << art;
}

struct SpitzenFall {
    const char* name;
    int spielart;
    Namensliste hand;
    Namensliste skat;
    bool mitSkat;
    bool schaetzenHand;
    int erwartet;
};

TEST(Matadore, MitUndOhne) {
    const SpitzenFall faelle[] = {
        {"Grand, Herz-Bube im Skat zählt mit", Grand, {"Kreuz-Bube", "Pik-Bube"}, {"Herz-Bube", "Karo-7"}, true, false, 3},
        {"Grand, Skat zählt nicht", Grand, {"Kreuz-Bube", "Pik-Bube"}, {"Herz-Bube", "Karo-7"}, false, false, 2},
        {"Grand mit vier", Grand, AlleBuben, {}, true, false, 4},
        {"Grand ohne Buben", Grand, {"Kreuz-As"}, {}, true, false, -4},
        {"Grand ohne drei", Grand, {"Karo-Bube"}, {}, true, false, -3},
        {"Kreuz ohne elf", SpielKreuz, {"Herz-As", "Pik-7"}, {"Herz-7", "Karo-8"}, true, false, -11},
        {"Kreuz ohne eins", SpielKreuz, {"Pik-Bube"}, {}, true, false, -1},
        {"Kreuz, Pik-Bube im Skat: ohne eins statt zwei", SpielKreuz, {"Herz-Bube"}, {"Pik-Bube", "Karo-7"}, true, false, -1},
        {"Kreuz ohne zwei ohne Skat", SpielKreuz, {"Herz-Bube"}, {"Pik-Bube", "Karo-7"}, false, false, -2},
        {"Kreuz-Bube im Skat macht mit", SpielPik, {"Pik-10"}, {"Kreuz-Bube", "Herz-7"}, true, false, 1},
        {"Herz mit elf", SpielHerz, Plus(AlleBuben, {"Herz-As", "Herz-10", "Herz-König", "Herz-Dame", "Herz-9", "Herz-8"}), {"Herz-7", "Pik-7"}, true, false, 11},
        {"Herz mit zehn ohne Skat", SpielHerz, Plus(AlleBuben, {"Herz-As", "Herz-10", "Herz-König", "Herz-Dame", "Herz-9", "Herz-8"}), {"Herz-7", "Pik-7"}, false, false, 10},
        {"Schätzung im Handspiel überspringt zwei Lücken", Grand, {"Kreuz-Bube", "Karo-Bube"}, {}, false, true, 4},
        {"Schätzung: dritte Lücke beendet", SpielHerz, {"Kreuz-Bube", "Herz-As"}, {}, false, true, 3},
        {"Null hat keine Spitzen", Null, {"Kreuz-Bube"}, {}, true, false, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Tisch t;
        test::Verteilen(t, f.hand, {}, {}, f.skat);
        test::Ansagen(t, f.spielart);
        t.Spiel.Hand = f.schaetzenHand;
        EXPECT_EQ(Matadore(t, 1, f.spielart, f.mitSkat, false, f.schaetzenHand), f.erwartet);
    }
}

TEST(Matadore, SchaetzenNurImHandspiel) {
    Tisch t;
    test::Verteilen(t, {"Kreuz-Bube", "Karo-Bube"}, {}, {});
    test::Ansagen(t, Grand);
    t.Spiel.Hand = false;
    EXPECT_EQ(Matadore(t, 1, Grand, false, false, true), 1);
}

TEST(Matadore, ZwoelfKartenMitAufgenommenemSkat) {
    Tisch t;
    test::Verteilen(t, {"Pik-Bube", "Herz-Bube", "Kreuz-As"}, {}, {}, {"Kreuz-Bube", "Karo-7"});
    KartenFuerSpielart(t, Grand);
    BlattAufbauen(t, 1, Grand, true, false);  // der Skat liegt auf Platz 11 und 12
    EXPECT_EQ(Matadore(t, 1, Grand, false, true, false), 3);
    EXPECT_EQ(Matadore(t, 1, Grand, false, false, false), -2) << "Plätze 11/12 zählen nicht";
}

TEST(Spielwert, StufenUndSonderregeln) {
    // Grand ouvert mit vier am Ende des Spiels: (4 + 7) x 24 = 264.
    Tisch t;
    test::Verteilen(t, AlleBuben, {}, {});
    test::Ansagen(t, GrandOuvert);
    t.Spiel.StichBeiEnde = 10;
    t.Spiel.Gewonnen = true;
    const Spielwertung go = Spielwert(t, 1, GrandOuvert, true, true, true, true, true, true, true, false, 120);
    EXPECT_EQ(go.Wert, 264);
    EXPECT_EQ(go.Stufen, 11);

    // Kreuz ohne elf: 12 x 12.
    Tisch k;
    test::Verteilen(k, {"Herz-As"}, {}, {}, {"Herz-7", "Pik-8"});
    test::Ansagen(k, SpielKreuz);
    EXPECT_EQ(Spielwert(k, 1, SpielKreuz, true, false, false, false, false, false, false, false).Wert, 144);

    // Null: fester Wert, nur Kontra und Re verdoppeln.
    Tisch n;
    n.KontraReErlaubt = true;
    test::Ansagen(n, NullOuvertHand);
    EXPECT_EQ(Spielwert(n, 1, NullOuvertHand, true, true, true, true, true, true, true, false).Wert, 59);
    n.Spiel.Kontra = 1;
    n.Spiel.Re = true;
    const Spielwertung nullKontraRe =
        Spielwert(n, 1, NullOuvertHand, true, false, false, false, false, false, false, false);
    EXPECT_EQ(nullKontraRe.Wert, 236);
    EXPECT_EQ(nullKontraRe.Stufen, 4);

    const Spielwertung kein = Spielwert(n, 1, KeinSpiel, true, false, false, false, false, false, false, false);
    EXPECT_EQ(kein.Wert, 0);
    EXPECT_EQ(kein.Stufen, 0);
}

// Schwarz angesagt schließt Schneider angesagt ein, auch wenn nur Schwarz
// übergeben wird: Herz Hand ohne zwei, schwarz gewonnen, acht Stufen.
TEST(Spielwert, SchwarzAngesagtZaehltAuchSchneiderAngesagt) {
    Tisch t;
    test::Verteilen(t, {"Herz-Bube"}, {}, {});
    test::Ansagen(t, SpielHerz);
    t.Spiel.Gewonnen = true;
    Wertangaben w;
    w.Hand = w.Schneider = w.Schwarz = w.SchwarzAngesagt = true;
    w.AugenAlleinspieler = 120;
    EXPECT_EQ(Spielwert(t, 1, SpielHerz, w).Wert, 80);
    EXPECT_EQ(Wertaufschluesselung(t, 1, SpielHerz, w),
              "Ohne zwei, Spiel drei, Hand vier, Schneider fünf, Schneider angesagt sechs, Schwarz sieben, "
              "Schwarz angesagt acht");
}

TEST(Spielwert, KontraReNurMitHausregel) {
    Tisch t;
    test::Verteilen(t, {"Kreuz-Bube", "Pik-Bube"}, {}, {});
    test::Ansagen(t, SpielKreuz);
    t.Spiel.Kontra = 1;
    t.Spiel.Re = true;
    auto wert = [&] { return Spielwert(t, 1, SpielKreuz, true, false, false, false, false, false, false, false); };
    EXPECT_EQ(wert().Wert, 36);
    t.KontraReErlaubt = true;
    EXPECT_EQ(wert().Wert, 144);
    EXPECT_EQ(wert().Stufen, 12);
}

TEST(Spielwert, SchneiderDesAlleinspielersZaehltNurGegenIhn) {
    Tisch t;
    test::Verteilen(t, {"Kreuz-Bube"}, {}, {});
    test::Ansagen(t, SpielHerz);
    auto wert = [&] { return Spielwert(t, 1, SpielHerz, true, true, false, false, false, false, false, false, 25).Wert; };
    t.Spiel.Gewonnen = false;
    EXPECT_EQ(wert(), 30);
    t.Spiel.Gewonnen = true;  // Schätzung eines gewonnenen Spiels mit 25 Augen
    EXPECT_EQ(wert(), 20);
}

struct BuchFall {
    const char* name;
    int art;
    Namensliste hand;
    Namensliste skat;
    bool handspiel = false;
    bool schneiderAngesagt = false;
    bool schwarzAngesagt = false;
    bool ouvert = false;
    bool schneider = false;
    bool schwarz = false;
    bool gewonnen = true;
    int augen = 70;
    int reizwert = 18;
    int kontra = 0;
    bool re = false;
    int bock = 0;
    bool handDoppelt = true;
    int erwartet = 0;
    bool ueberreizt = false;
    bool aufgegeben = false;
};

TEST(GebuchterWert, SpieleAusDerPraxis) {
    const BuchFall faelle[] = {
        {.name = "Grand mit vier, Schneider", .art = Grand, .hand = AlleBuben, .skat = {}, .schneider = true, .augen = 95, .erwartet = 144},
        {.name = "Karo ohne zwei verloren", .art = SpielKaro, .hand = {"Herz-Bube", "Karo-As"}, .skat = {}, .gewonnen = false, .augen = 50, .erwartet = -54},
        {.name = "Kreuz ouvert mit zwei", .art = SpielKreuz, .hand = {"Kreuz-Bube", "Pik-Bube", "Kreuz-As"}, .skat = {}, .handspiel = true, .schneiderAngesagt = true, .schwarzAngesagt = true, .ouvert = true, .schneider = true, .schwarz = true, .augen = 120, .erwartet = 108},
        {.name = "Herz Hand, Kreuz- und Pik-Bube im Skat, 93 Augen", .art = SpielHerz, .hand = {"Herz-As", "Herz-10"}, .skat = {"Kreuz-Bube", "Pik-Bube"}, .handspiel = true, .schneider = true, .augen = 93, .erwartet = 50},
        {.name = "Gereizt 24, Herz mit einem nach Augen gewonnen: überreizt", .art = SpielHerz, .hand = {"Kreuz-Bube", "Herz-As"}, .skat = {}, .augen = 70, .reizwert = 24, .erwartet = -60, .ueberreizt = true},
        {.name = "Gereizt 72, Pik Hand, Kreuz-Bube im Skat", .art = SpielPik, .hand = {"Pik-10", "Pik-9"}, .skat = {"Kreuz-Bube", "Herz-7"}, .handspiel = true, .augen = 70, .reizwert = 72, .handDoppelt = true, .erwartet = -154, .ueberreizt = true},
        {.name = "Kreuz mit zwei gewonnen", .art = SpielKreuz, .hand = {"Kreuz-Bube", "Pik-Bube"}, .skat = {}, .erwartet = 36},
        {.name = "Kreuz mit zwei verloren", .art = SpielKreuz, .hand = {"Kreuz-Bube", "Pik-Bube"}, .skat = {}, .gewonnen = false, .augen = 50, .erwartet = -72},
        {.name = "Kreuz mit zwei verloren, Bock und Kontra", .art = SpielKreuz, .hand = {"Kreuz-Bube", "Pik-Bube"}, .skat = {}, .gewonnen = false, .augen = 50, .kontra = 1, .bock = 3, .erwartet = -288},
        {.name = "Null verloren mit Kontra und Re", .art = Null, .hand = {}, .skat = {}, .gewonnen = false, .augen = 0, .kontra = 1, .re = true, .erwartet = -184},
        {.name = "Herz bei 33 überreizt (Wert 30)", .art = SpielHerz, .hand = {"Kreuz-Bube", "Pik-Bube"}, .skat = {}, .augen = 70, .reizwert = 33, .erwartet = -80, .ueberreizt = true},
        {.name = "Herz bei 33 überreizt und unter 31 Augen", .art = SpielHerz, .hand = {"Kreuz-Bube"}, .skat = {}, .schneider = true, .gewonnen = false, .augen = 25, .reizwert = 33, .erwartet = -100, .ueberreizt = true},
        {.name = "Überreizt unter 31 Augen, aber aufgegeben", .art = SpielHerz, .hand = {"Kreuz-Bube"}, .skat = {}, .gewonnen = false, .augen = 25, .reizwert = 33, .erwartet = -80, .ueberreizt = true, .aufgegeben = true},
        {.name = "Grand überreizt unter 31 Augen: kein Zuschlag", .art = Grand, .hand = {"Kreuz-Bube"}, .skat = {}, .schneider = true, .gewonnen = false, .augen = 20, .reizwert = 96, .erwartet = -192, .ueberreizt = true},
        {.name = "Kreuz Hand mit einem verloren, einfach", .art = SpielKreuz, .hand = {"Kreuz-Bube"}, .skat = {}, .handspiel = true, .gewonnen = false, .augen = 50, .handDoppelt = false, .erwartet = -36},
        {.name = "Kreuz Hand mit einem verloren, doppelt", .art = SpielKreuz, .hand = {"Kreuz-Bube"}, .skat = {}, .handspiel = true, .gewonnen = false, .augen = 50, .handDoppelt = true, .erwartet = -72},
        {.name = "Überreizt mit Kontra und Re in der Bockrunde", .art = SpielHerz, .hand = {"Kreuz-Bube", "Pik-Bube"}, .skat = {}, .augen = 70, .reizwert = 33, .kontra = 1, .re = true, .bock = 1, .erwartet = -640, .ueberreizt = true},
        {.name = "Null ouvert Hand wird auf Überreizung geprüft", .art = NullOuvertHand, .hand = {}, .skat = {}, .handspiel = true, .gewonnen = true, .augen = 0, .reizwert = 60, .handDoppelt = false, .erwartet = -118, .ueberreizt = true},
        {.name = "Null wird nicht auf Überreizung geprüft", .art = Null, .hand = {}, .skat = {}, .gewonnen = true, .augen = 0, .reizwert = 24, .erwartet = 23},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Tisch t;
        t.KontraReErlaubt = true;
        t.HandVerlorenDoppelt = f.handDoppelt;
        test::Verteilen(t, f.hand, {}, {}, f.skat);
        test::Ansagen(t, f.art);
        t.Spiel.Hand = f.handspiel;
        t.Spiel.SchneiderAngesagt = f.schneiderAngesagt;
        t.Spiel.SchwarzAngesagt = f.schwarzAngesagt;
        t.Spiel.Ouvert = f.ouvert;
        t.Spiel.Schneider = f.schneider;
        t.Spiel.Schwarz = f.schwarz;
        t.Spiel.Gewonnen = f.gewonnen;
        t.Spiel.Reizwert = f.reizwert;
        t.Spiel.Kontra = f.kontra;
        t.Spiel.Re = f.re;
        t.Spiel.StichBeiEnde = 10;
        t.Spiel.SpielAufgegeben = f.aufgegeben;
        t.Partie.BockSpiele = f.bock;
        t.Spieler[1].Augen = f.augen;
        EXPECT_EQ(UeberreiztPruefen(t), f.ueberreizt);
        EXPECT_EQ(GebuchterWert(t), f.erwartet);
        if (f.ueberreizt) {
            EXPECT_FALSE(t.Spiel.Gewonnen);
        }
    }
}

TEST(GebuchterWert, EingepasstUndNetztisch) {
    Tisch t;
    EXPECT_EQ(GebuchterWert(t), 0);  // kein Alleinspieler

    // Am Netztisch zählen verlorene Handspiele immer doppelt.
    test::Verteilen(t, {"Kreuz-Bube"}, {}, {});
    test::Ansagen(t, SpielKreuz);
    t.Spiel.Hand = true;
    t.Spiel.Gewonnen = false;
    t.Spiel.Reizwert = 18;
    t.Spieler[1].Augen = 50;
    t.HandVerlorenDoppelt = false;
    EXPECT_EQ(GebuchterWert(t), -36);
    t.Rolle = 2;
    EXPECT_EQ(GebuchterWert(t), -72);
}

TEST(Texte, Spielbeschreibung) {
    Tisch t;
    t.Spieler[2].Name = "Computer1      ";
    t.Spiel.Hand = true;
    t.Spiel.HandMoeglich[AnsageIndex(SpielPik, 1)] = true;
    t.Spiel.SchneiderAnsagen[AnsageIndex(SpielPik, 1)] = true;
    EXPECT_EQ(Spielbeschreibung(t, 1, SpielPik), "Du spielst Pik-Hand, Schneider.");
    EXPECT_EQ(Spielbeschreibung(t, 2, Grand), "Computer1 spielt Grand.");
    t.Spiel.HandMoeglich[AnsageIndex(SpielHerz, 2)] = true;
    t.Spiel.SchwarzAnsagen[AnsageIndex(SpielHerz, 2)] = true;
    t.Spiel.SchneiderAnsagen[AnsageIndex(SpielHerz, 2)] = true;
    EXPECT_EQ(Spielbeschreibung(t, 2, SpielHerz), "Computer1 spielt Herz-Hand, schwarz.");
    t.Spiel.OuvertAnsagen[AnsageIndex(SpielKreuz, 3)] = true;
    t.Spiel.SchwarzAnsagen[AnsageIndex(SpielKreuz, 3)] = true;
    EXPECT_EQ(Spielbeschreibung(t, 3, SpielKreuz), "Computer2 spielt Kreuz, offen.");
    t.Spiel.OuvertAnsagen[AnsageIndex(NullOuvert, 3)] = true;
    EXPECT_EQ(Spielbeschreibung(t, 3, NullOuvert), "Computer2 spielt Null ouvert.");
    t.Spiel.Hand = false;
    EXPECT_EQ(Spielbeschreibung(t, 1, SpielPik), "Du spielst Pik, Schneider.");
    NamenSetzen(t, 1);
    EXPECT_EQ(Spielbeschreibung(t, 1, SpielKaro), "Du spielst Schellen.");
}

struct TextFall {
    const char* name;
    int art;
    Namensliste hand;
    Namensliste skat;
    Wertangaben w;
    int kontra;
    bool re;
    const char* aufschluesselung;
    const char* kurz;
};

Wertangaben W(bool hand, bool schneider, bool schwarz, bool schnA = false, bool schwA = false,
              bool ouvert = false) {
    Wertangaben w;
    w.Hand = hand;
    w.Schneider = schneider;
    w.Schwarz = schwarz;
    w.SchneiderAngesagt = schnA;
    w.SchwarzAngesagt = schwA;
    w.Ouvert = ouvert;
    return w;
}

TEST(Texte, AufschluesselungUndKurzbeschreibung) {
    const Namensliste mit2 = {"Kreuz-Bube", "Pik-Bube"};
    const TextFall faelle[] = {
        {"Hand und Schneider", SpielPik, mit2, {}, W(true, true, false), 0, false,
         "Mit zweien, Spiel drei, Hand vier, Schneider fünf", "mit zweien Hand, Schneider"},
        {"ohne einen", SpielHerz, {"Pik-Bube"}, {}, W(false, false, false), 0, false,
         "Ohne einen, Spiel zwei", "ohne einen"},
        {"mit einem, Schneider", SpielHerz, {"Kreuz-Bube"}, {}, W(false, true, false), 0, false,
         "Mit einem, Spiel zwei, Schneider drei", "mit einem, Schneider"},
        {"ohne zwei, schwarz", SpielKaro, {"Herz-Bube"}, {}, W(false, true, true), 0, false,
         "Ohne zwei, Spiel drei, Schneider vier, Schwarz fünf", "ohne zwei, Schwarz"},
        {"mit sieben", SpielHerz, Plus(AlleBuben, {"Herz-As", "Herz-10", "Herz-König"}), {}, W(false, false, false), 0, false,
         "Mit sieben, Spiel acht", "mit sieben"},
        {"mit elfen", SpielHerz, Plus(AlleBuben, {"Herz-As", "Herz-10", "Herz-König", "Herz-Dame", "Herz-9", "Herz-8"}), {"Herz-7", "Pik-7"}, W(false, false, false), 0, false,
         "Mit elfen, Spiel zwölf", "mit elfen"},
        {"Schneider angesagt, schwarz erreicht", SpielKreuz, mit2, {}, W(true, true, true, true), 0, false,
         "Mit zweien, Spiel drei, Hand vier, Schneider fünf, Schneider angesagt sechs, Schwarz sieben",
         "mit zweien, Schneider angesagt Schwarz"},
        {"Schwarz angesagt", SpielKreuz, mit2, {}, W(true, true, true, true, true), 0, false,
         "Mit zweien, Spiel drei, Hand vier, Schneider fünf, Schneider angesagt sechs, Schwarz sieben, Schwarz angesagt acht",
         "mit zweien, Schwarz angesagt"},
        {"Kreuz ouvert", SpielKreuz, mit2, {}, W(true, true, true, true, true, true), 0, false,
         "Mit zweien, Spiel drei, Hand vier, Schneider fünf, Schneider angesagt sechs, Schwarz sieben, Schwarz angesagt acht, offen neun",
         "mit zweien offen"},
        {"Grand ouvert", GrandOuvert, AlleBuben, {}, W(true, true, true, true, true, true), 0, false,
         "Mit vieren, Spiel fünf, Hand sechs, Schneider sieben, Schneider angesagt acht, Schwarz neun, Schwarz angesagt zehn, offen elf",
         "mit vieren"},
        {"Kontra und Re", SpielKreuz, mit2, {}, W(false, false, false), 1, true,
         "Mit zweien, Spiel drei, Kontra 6, Re 12", "mit zweien, Kontra, Re"},
        {"nur Kontra", Grand, {"Karo-Bube"}, {}, W(true, false, false), 1, false,
         "Ohne drei, Spiel vier, Hand fünf, Kontra 10", "ohne drei Hand, Kontra"},
        {"Null Hand", NullHand, {}, {}, W(true, false, false), 0, false, "Null Hand", "Null Hand"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Tisch t;
        t.KontraReErlaubt = true;
        test::Verteilen(t, f.hand, {}, {}, f.skat);
        test::Ansagen(t, f.art);
        t.Spiel.Kontra = f.kontra;
        t.Spiel.Re = f.re;
        t.Spiel.StichBeiEnde = 10;
        EXPECT_EQ(Wertaufschluesselung(t, 1, f.art, f.w), f.aufschluesselung);
        EXPECT_EQ(Kurzbeschreibung(t, 1, f.art, f.w), f.kurz);
    }
}

}  // namespace
}  // namespace brix
