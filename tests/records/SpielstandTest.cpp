// Die Spieldatei als Bytefolge und auf der Platte: Größe und Feldlage,
// ältere Versionen aus der Feldtabelle, Windows-1252 an der Grenze, ein
// begrenzter Lauf verstümmelter Dateien und Schreibfehler.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/core/TischFixture.h"
#include "records/Spielstand.h"
#include "records/Spielstanddatei.h"

namespace brix {
namespace {

using test::Ansagen;
using test::K;
using test::Verteilen;

// Lage der Felder nach der Feldtabelle der Datei, unabhängig vom Kodierer
// nachgerechnet (Kopf 281, Stiche 10 x 28, Spiel 38, Sitze 3 x 109, Schalter
// 12, Karten 32 x 38, Reserve 64, Farben 5 x 26, Füller 2, Liste 288 x 148).
constexpr std::size_t kSpiel = 281 + 280;
constexpr std::size_t kSitze = kSpiel + 38;
constexpr std::size_t kAmSpiel = kSitze + 3 * 109;
constexpr std::size_t kKarten = kAmSpiel + 12;
constexpr std::size_t kListe = kKarten + 32 * 38 + 64 + 5 * 26 + 2;
constexpr std::size_t kTipp = kListe + 288 * 148;        // ab Version 2
constexpr std::size_t kAufgegeben = kTipp + 64;          // ab Version 3
constexpr std::size_t kProtokoll = kAufgegeben + 2;      // ab Version 4
constexpr std::size_t kAbgeworfen = kProtokoll + 1200;   // ab Version 6
constexpr std::size_t kSerie = kAbgeworfen + 30;         // ab Version 7
constexpr std::size_t kMutig = kSerie + 48;              // ab Version 8
constexpr std::size_t kBock = kMutig + 6;                // ab Version 9
constexpr std::size_t kMarke = kBock + 2;                // ab Version 10
constexpr std::size_t kAufgaben = kMarke + 120;          // ab Version 11

void I2(Bytes& b, std::size_t o, int v) {
    b[o] = static_cast<std::uint8_t>(v & 0xFF);
    b[o + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
void I4(Bytes& b, std::size_t o, int v) {
    for (int i = 0; i < 4; ++i) b[o + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((static_cast<unsigned>(v) >> (8 * i)) & 0xFF);
}
void Txt(Bytes& b, std::size_t o, std::size_t n, const std::string& cp) {
    for (std::size_t i = 0; i < n; ++i) b[o + i] = i < cp.size() ? static_cast<std::uint8_t>(cp[i]) : ' ';
}
int LiesI2(const Bytes& b, std::size_t o) { return static_cast<std::int16_t>(b[o] | (b[o + 1] << 8)); }

// Eine Datei älterer Version, Feld für Feld nach der Tabelle gebaut: alles 0,
// Texte leer, dazu die Werte, die der Test prüft.
Bytes AlteDatei(int version, std::size_t laenge) {
    Bytes b(laenge, 0);
    Txt(b, 0, 10, "brixskatgp");
    I2(b, 10, version);
    I4(b, 12, 500);            // Punktgrenze
    I2(b, 16, 12);             // Runden
    I2(b, 24, 7);              // SpielNr
    Txt(b, 26, 255, "");
    for (int s = 0; s < 3; ++s) Txt(b, kSitze + static_cast<std::size_t>(s) * 109, 15, "");
    Txt(b, kSitze + 109, 15, "H\xE4nsel");  // Sitz 2, "Hänsel" in Windows-1252
    I4(b, kSitze + 109 + 99, -230);          // Punkte von Sitz 2
    for (int n = 0; n < 288; ++n) Txt(b, kListe + static_cast<std::size_t>(n) * 148, 128, "");
    Txt(b, kListe + 6 * 148, 128, "Grand Hand mit 2");  // Spiel 7
    if (version > 1) I2(b, kTipp + 2 * (K("Pik-As") - 1), -1);
    if (version > 2) I2(b, kAufgegeben, -1);
    if (version > 3) Txt(b, kProtokoll, 1200, "Du spielst Grand bei 48\r\nPik-As");
    if (version > 7) {
        I2(b, kMutig, -1);
        I2(b, kMutig + 2, 0);
        I2(b, kMutig + 4, -1);
    }
    return b;
}

// Ein Tisch mitten im dritten Stich eines Grand: genug Felder, die nicht 0 sind.
std::unique_ptr<Tisch> Spieltisch() {
    auto tp = std::make_unique<Tisch>();
    Tisch& t = *tp;
    Verteilen(t, {"Kreuz-Bube", "Pik-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-Dame", "Kreuz-9", "Herz-As", "Herz-10", "Pik-As"},
              {"Herz-Bube", "Karo-Bube", "Kreuz-8", "Kreuz-7", "Herz-König", "Herz-Dame", "Herz-9", "Herz-8", "Herz-7", "Pik-10"},
              {"Pik-König", "Pik-Dame", "Pik-9", "Pik-8", "Pik-7", "Karo-As", "Karo-10", "Karo-König", "Karo-Dame", "Karo-9"},
              {"Karo-7", "Karo-8"});
    Ansagen(t, Grand, 1);
    t.Phase = 4;
    t.AmSpiel = 1;
    t.Spiel.Spielart = Grand;
    t.Spiel.Alleinspieler = 1;
    t.Spiel.Reizwert = 48;
    t.Spiel.Hand = true;
    t.Spiel.Stich = 3;
    t.Spiel.Geber = 3;
    t.Stiche[3].Ausspieler = 2;
    t.Stiche[3].Naechste = 3;
    t.Stiche[3].Karten[1] = K("Herz-König");
    t.Stiche[3].Karten[2] = K("Pik-König");
    t.Stiche[1].Marke[2] = 5;
    t.Spieler[1].Name = "Du";
    t.Spieler[2].Name = "Jürgen";
    t.Spieler[3].Name = "Computer2";
    t.Spieler[2].Punkte = -123456;
    t.Spieler[1].Augen = 44;
    t.Spieler[3].Abgeworfen[2] = 1;
    t.Spieler[2].AufgezeichneteAblage[1] = K("Karo-7");
    t.Spieler[2].AufgezeichneteReizgrenze = 33;
    t.Partie.SpielNr = 4;
    t.Partie.Runden = 12;
    t.Partie.BockSpiele = 2;
    t.Partie.Meldung = "Ein Kommentar<Version: 0.01.00>";
    t.Spielliste[3].Text = "Kreuz mit 1, Spiel 2 = 24";
    t.Spielliste[3].Alleinspieler = 2;
    t.Spielliste[3].Wert = 24;
    t.Spielliste[3].Stand[2] = 24;
    t.Protokoll = "Du spielst Grand-Hand bei 48\r\nKreuz-Bube";
    t.Spiel.GegnerAufgabe = true;
    return tp;
}

TEST(SpielstandTest, VersionElfHat46454BytesUndDieFelderLiegenNachDerTabelle) {
    EXPECT_EQ(SpielstandLaenge(11), SpielstandGroesse);
    EXPECT_EQ(SpielstandGroesse, 46454u);
    const struct {
        int version;
        std::size_t laenge;
    } faelle[] = {{1, kTipp}, {2, kAufgegeben}, {3, kProtokoll}, {4, kAbgeworfen}, {5, kAbgeworfen},
                  {6, kSerie}, {7, kMutig}, {8, kBock}, {9, kMarke}, {10, kAufgaben}, {11, kAufgaben + 8}};
    for (const auto& f : faelle) EXPECT_EQ(SpielstandLaenge(f.version), f.laenge) << "Version " << f.version;

    auto t = Spieltisch();
    const Bytes b = SpielstandKodieren(*t);
    ASSERT_EQ(b.size(), SpielstandGroesse);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 10), "brixskatgp");
    EXPECT_EQ(LiesI2(b, 10), 11);
    EXPECT_EQ(LiesI2(b, kSpiel + 4 + 2 + 4 + 2 + 2), 3);              // Spiel.Stich
    EXPECT_EQ(std::string(b.begin() + static_cast<long>(kSitze + 109), b.begin() + static_cast<long>(kSitze + 109 + 15)),
              "J\xFCrgen         ");                                       // Name in Windows-1252, aufgefüllt
    EXPECT_EQ(LiesI2(b, kAmSpiel + 4), 4);                             // Phase
    EXPECT_EQ(LiesI2(b, kKarten + 32 * 38 + 64 + 5 * 26), 6);          // Füller
    EXPECT_EQ(LiesI2(b, kBock), 2);
    EXPECT_EQ(LiesI2(b, kAufgaben), -1);                               // GegnerAufgabe
    EXPECT_EQ(LiesI2(b, kMarke + 4), 5);                               // Stich 1, Sitz 2
}

TEST(SpielstandTest, KodierenUndLesenErgebenDenselbenTischUndDieselbenBytes) {
    auto t = Spieltisch();
    const Bytes b = SpielstandKodieren(*t);
    auto u = std::make_unique<Tisch>();
    ASSERT_TRUE(SpielstandDekodieren(b, *u).Gelesen());
    EXPECT_EQ(SpielstandKodieren(*u), b);
    EXPECT_EQ(u->Spieler[2].Name, "Jürgen");
    EXPECT_EQ(u->Spieler[2].Punkte, -123456);
    EXPECT_EQ(u->Stiche[3].Karten[2], K("Pik-König"));
    EXPECT_EQ(u->Spielliste[3].Text, "Kreuz mit 1, Spiel 2 = 24");
    EXPECT_EQ(u->Protokoll, t->Protokoll);
    EXPECT_EQ(u->Partie.Meldung, t->Partie.Meldung);
    EXPECT_EQ(u->Spieler[2].AufgezeichneteAblage[1], K("Karo-7"));
    EXPECT_EQ(u->Spieler[2].AufgezeichneteReizgrenze, 33);
    EXPECT_TRUE(u->Spiel.GegnerAufgabe);

    // Mit "Namen behalten" bleiben die Namen des Tisches.
    auto v = std::make_unique<Tisch>();
    v->Spieler[2].Name = "Anna";
    ASSERT_TRUE(SpielstandDekodieren(b, *v, true).Gelesen());
    EXPECT_EQ(v->Spieler[2].Name, "Anna");
    EXPECT_EQ(v->Spieler[2].Punkte, -123456);
}

// Steuerzeichen kommen in keinen Namen: weder in die Datei noch aus ihr.
TEST(SpielstandTest, NamenOhneSteuerzeichen) {
    const std::size_t name2 = kSitze + 109;
    auto t = Spieltisch();
    t->Spieler[2].Name = "J\x01\x1b[0m\tan\x7f";
    Bytes b = SpielstandKodieren(*t);
    EXPECT_EQ(std::string(b.begin() + static_cast<long>(name2), b.begin() + static_cast<long>(name2 + 15)),
              "J[0man" + std::string(9, ' '));
    // Eine fremde Datei mit Steuerzeichen und Leerzeichen vorn im Namen.
    const std::string roh = " \x02Hein\r\nz\x7f    ";
    std::copy(roh.begin(), roh.end(), b.begin() + static_cast<long>(name2));
    auto u = std::make_unique<Tisch>();
    ASSERT_TRUE(SpielstandDekodieren(b, *u).Gelesen());
    EXPECT_EQ(u->Spieler[2].Name, "Heinz");
    // Was gelesen wurde, übersteht Schreiben und Lesen unverändert.
    auto v = std::make_unique<Tisch>();
    ASSERT_TRUE(SpielstandDekodieren(SpielstandKodieren(*u), *v).Gelesen());
    EXPECT_EQ(v->Spieler[2].Name, "Heinz");
}

TEST(SpielstandTest, AeltereVersionenLesenIhreFelderUndLassenDieNeuerenStehen) {
    for (int version : {3, 8}) {
        SCOPED_TRACE("Version " + std::to_string(version));
        const Bytes b = AlteDatei(version, SpielstandLaenge(version));
        auto t = Spieltisch();
        t->Protokoll = "altes Protokoll";
        t->Spieler[2].Mutig = false;
        t->Spieler[1].Mutig = false;
        t->Partie.BockSpiele = 2;
        t->Stiche[1].Marke[2] = 5;
        t->Spiel.GegnerAufgabe = true;
        t->Spieler[3].Abgeworfen[2] = 1;
        ASSERT_TRUE(SpielstandDekodieren(b, *t).Gelesen());
        EXPECT_EQ(t->Partie.Punktgrenze, 500);
        EXPECT_EQ(t->Partie.Runden, 12);
        EXPECT_EQ(t->Partie.SpielNr, 7);
        EXPECT_EQ(t->Phase, 0);
        EXPECT_EQ(t->Spieler[2].Name, "Hänsel");
        EXPECT_EQ(t->Spieler[2].Punkte, -230);
        EXPECT_EQ(t->Spielliste[7].Text, "Grand Hand mit 2");
        EXPECT_TRUE(t->Karten[K("Pik-As")].Tipp);   // ab Version 2
        EXPECT_TRUE(t->Spiel.SpielAufgegeben);      // ab Version 3
        // Neuere Felder als die Datei behalten ihren Wert.
        EXPECT_EQ(t->Partie.BockSpiele, 2);
        EXPECT_EQ(t->Stiche[1].Marke[2], 5);
        EXPECT_TRUE(t->Spiel.GegnerAufgabe);
        if (version == 3) {
            EXPECT_EQ(t->Protokoll, "altes Protokoll");
            EXPECT_FALSE(t->Spieler[1].Mutig);
            EXPECT_EQ(t->Spieler[3].Abgeworfen[2], 1);
        } else {
            EXPECT_EQ(t->Protokoll, "Du spielst Grand bei 48\r\nPik-As");
            EXPECT_EQ(t->Spieler[3].Abgeworfen[2], 0);
            EXPECT_TRUE(t->Spieler[1].Mutig);
            EXPECT_FALSE(t->Spieler[2].Mutig);
            EXPECT_TRUE(t->Spieler[3].Mutig);
        }
    }
}

TEST(SpielstandTest, TexteGehenAlsWindows1252UeberDieGrenze) {
    // Was die Codepage kennt, ein Byte je Zeichen; sonst "?", nie ein halbes Zeichen.
    EXPECT_EQ(NachWindows1252("Jürgen", 8), "J\xFCrgen  ");
    EXPECT_EQ(NachWindows1252("€ß", 3), "\x80\xDF ");
    EXPECT_EQ(NachWindows1252("Łukasz", 6), "?ukasz");
    EXPECT_EQ(NachWindows1252("漢字ab", 3), "??a");
    EXPECT_EQ(NachWindows1252("a\xC3", 3), "a? ");            // abgeschnittenes UTF-8
    EXPECT_EQ(NachWindows1252("\xC3" "A", 2), "?A");          // kaputte Folge: nur ein Byte ersetzt
    EXPECT_EQ(NachWindows1252("Müllermüller", 4), "M\xFCll");
    EXPECT_EQ(AusWindows1252("J\xFCrgen \x80"), "Jürgen €");
    EXPECT_EQ(AusWindows1252("a\x81z"), "a?z");              // in der Codepage unbelegt

    auto t = Spieltisch();
    t->Spieler[3].Name = "Zoë Łopata";
    auto u = std::make_unique<Tisch>();
    ASSERT_TRUE(SpielstandDekodieren(SpielstandKodieren(*t), *u).Gelesen());
    EXPECT_EQ(u->Spieler[3].Name, "Zoë ?opata");
}

TEST(SpielstandTest, KommentarzeileTraegtDieVersion) {
    EXPECT_EQ(Kommentarzeile("Der Computer spielte falsch   ", 1, 2, 3),
              "Der Computer spielte falsch<Version: 1.02.03>");
    const std::string lang(300, 'x');
    const std::string z = Kommentarzeile(lang, 0, 1, 0);
    EXPECT_EQ(z, std::string(219, 'x') + "<Version: 0.01.00>");
    const std::string u = Kommentarzeile(std::string(250, 'x') + "ää", 0, 1, 0);
    EXPECT_EQ(u.substr(0, 219), std::string(219, 'x'));
}

// Wertebereiche, die den Tisch indizieren: jede Verletzung wird abgelehnt.
TEST(SpielstandTest, ZahlenAusserhalbIhresBereichsWerdenAbgelehnt) {
    auto t = Spieltisch();
    const Bytes gut = SpielstandKodieren(*t);
    const struct {
        std::size_t ort;
        int wert;
        int breite;
        const char* feld;
    } faelle[] = {
        {281 + 4, 33, 2, "Stich.Karten"},
        {281, 4, 4, "Stich.Gewinner"},
        {281 + 26, 4, 2, "Stich.Naechste"},
        {kSpiel + 14, 11, 2, "Spiel.Stich"},                    // Stich 11
        {kSpiel, 4, 4, "Spiel.Alleinspieler"},
        {kSpiel + 28, 12, 4, "Spiel.Spielart"},
        {kSitze + 15 + 8 + 2 + 10, 33, 2, "Spieler.Blatt"},
        {kAmSpiel, 5, 4, "AmSpiel"},
        {kAmSpiel + 4, 5, 4, "Phase"},
        {kAmSpiel + 8, -1, 2, "Skat"},
        {kKarten + 4, 5, 4, "Karte.Besitzer"},
        {kKarten + 12, 6, 4, "Karte.Farbe"},
        {kListe + 130, 4, 4, "Spielliste.Alleinspieler"},
        {16, 97, 2, "Partie.Runden"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.feld);
        Bytes b = gut;
        if (f.breite == 2) {
            I2(b, f.ort, f.wert);
        } else {
            I4(b, f.ort, f.wert);
        }
        auto u = std::make_unique<Tisch>();
        const Spielstandergebnis r = SpielstandDekodieren(b, *u);
        EXPECT_EQ(r.Fehler, Spielstandfehler::Wertebereich);
        EXPECT_EQ(r.Feld, f.feld);
        EXPECT_EQ(u->Phase, 0);
    }
}

// Ein begrenzter, fester Lauf verstümmelter Dateien: abgeschnitten an jeder
// Stelle, einzelne Bits gekippt, riesige Zahlen, falsche Versionen. Nichts
// stürzt ab (die Grenzprüfung der Felder ist an), und eine abgelehnte Datei
// lässt den Tisch, wie er war.
TEST(SpielstandTest, VerstuemmelteDateienAendernNichtsUndStuerzenNichtAb) {
    auto vorlage = Spieltisch();
    const Bytes gut = SpielstandKodieren(*vorlage);
    auto anders = std::make_unique<Tisch>();
    anders->Spieler[1].Name = "Vorher";
    anders->Partie.SpielNr = 99;
    anders->Protokoll = "vorher";
    const Bytes vorher = SpielstandKodieren(*anders);
    auto ziel = std::make_unique<Tisch>(*anders);
    int abgelehnt = 0, gelesen = 0;
    auto pruefen = [&](const Bytes& b) {
        const Spielstandergebnis r = SpielstandDekodieren(b, *ziel);
        if (!r.Gelesen()) {
            ++abgelehnt;
            ASSERT_EQ(SpielstandKodieren(*ziel), vorher);
            ASSERT_EQ(ziel->Protokoll, "vorher");
        } else {
            ++gelesen;
            // Gelesen: wieder schreibbar; dann zurück zum Ausgangstisch.
            ASSERT_EQ(SpielstandKodieren(*ziel).size(), SpielstandGroesse);
            *ziel = *anders;
        }
    };
    // Abgeschnitten an jeder Stelle (also an jeder Feldgrenze jeder Version).
    for (std::size_t n = 0; n < gut.size(); ++n) {
        const Bytes b(gut.begin(), gut.begin() + static_cast<long>(n));
        ASSERT_FALSE(SpielstandDekodieren(b, *ziel).Gelesen()) << n;
    }
    ASSERT_EQ(SpielstandKodieren(*ziel), vorher);
    // Einzelne gekippte Bits an festen Pseudozufallsstellen.
    std::uint64_t z = 0x9E3779B97F4A7C15ull;
    auto naechste = [&z] {
        z ^= z << 13;
        z ^= z >> 7;
        z ^= z << 17;
        return z;
    };
    for (int i = 0; i < 2000; ++i) {
        Bytes b = gut;
        const std::size_t o = naechste() % kListe;  // Kopf, Stiche, Sitze, Karten, Farben
        b[o] ^= static_cast<std::uint8_t>(1u << (naechste() % 8));
        pruefen(b);
    }
    // Riesige und negative Zahlen an jeder geraden Stelle vor der Spielliste.
    for (std::size_t o = 10; o + 4 <= kListe; o += 2) {
        for (int w : {0x7FFFFFFF, -1, static_cast<int>(0x80000000u)}) {
            Bytes b = gut;
            I4(b, o, w);
            pruefen(b);
        }
    }
    // Falsche Versionen; ältere Versionen lesen eine lange Datei bis zu ihrem letzten Feld.
    for (int v : {-1, 0, 12, 255, 32767, -32768, 1, 5, 10}) {
        Bytes b = gut;
        I2(b, 10, v);
        pruefen(b);
    }
    // Falsche Kennung.
    Bytes b = gut;
    b[3] = 'X';
    pruefen(b);
    EXPECT_GT(abgelehnt, 1000);
    EXPECT_GT(gelesen, 100);
}

// --- Die Datei auf der Platte ------------------------------------------------------------

class SpielstanddateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        char vorlage[] = "/tmp/brix-spielstand-XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        ordner = vorlage;
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }
    static Bytes Inhalt(const std::string& pfad) {
        std::ifstream f(pfad, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(f), {});
    }
    std::string ordner;
};

TEST_F(SpielstanddateiTest, GeschriebenUndGelesenByteFuerByte) {
    auto t = Spieltisch();
    const std::string pfad = ordner + "/partie.brixp";
    ASSERT_EQ(PartieSpeichern(*t, pfad), "");
    EXPECT_EQ(Inhalt(pfad), SpielstandKodieren(*t));
    auto u = std::make_unique<Tisch>();
    ASSERT_EQ(PartieLaden(*u, pfad, false), "");
    const std::string zweiter = ordner + "/zweite.brixp";
    ASSERT_EQ(PartieSpeichern(*u, zweiter), "");
    EXPECT_EQ(Inhalt(zweiter), Inhalt(pfad));
    // Keine vorläufigen Dateien bleiben liegen.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner), {}), 2);
}

TEST_F(SpielstanddateiTest, UngueltigeDateienLassenDenTischUnveraendert) {
    auto t = Spieltisch();
    const Bytes gut = SpielstandKodieren(*t);
    const struct {
        const char* name;
        Bytes inhalt;
    } faelle[] = {
        {"leer.brixp", {}},
        {"kurz.brixp", Bytes(gut.begin(), gut.begin() + 5000)},
        {"fremd.brixp", Bytes(46454, 'x')},
    };
    for (const auto& f : faelle) {
        const std::string pfad = ordner + "/" + f.name;
        std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(f.inhalt.data()),
                                                    static_cast<std::streamsize>(f.inhalt.size()));
        auto u = std::make_unique<Tisch>();
        u->Spieler[1].Name = "Bleibt";
        EXPECT_EQ(PartieLaden(*u, pfad, false), "Die Datei " + pfad + " ist keine gültige Datei oder ist veraltet.");
        EXPECT_EQ(u->Spieler[1].Name, "Bleibt");
    }
    auto u = std::make_unique<Tisch>();
    const std::string fehlt = ordner + "/fehlt.brixp";
    EXPECT_EQ(PartieLaden(*u, fehlt, false), "Die Datei " + fehlt + " ist keine gültige Datei oder ist veraltet.");
    EXPECT_EQ(PartieLaden(*u, ordner, false), "Die Datei " + ordner + " ist keine gültige Datei oder ist veraltet.");
    // Eine benannte Pipe ohne Schreiber hält das Laden nicht auf.
    const std::string pipe = ordner + "/pipe.brixp";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(PartieLaden(*u, pipe, false), "Die Datei " + pipe + " ist keine gültige Datei oder ist veraltet.");
}

// Schreibfehler: die alte Datei bleibt unberührt, die Meldung nennt den Grund.
TEST_F(SpielstanddateiTest, SchreibfehlerLassenDieAlteDateiUnberuehrt) {
    auto t = Spieltisch();
    const std::string pfad = ordner + "/partie.brixp";
    const Bytes alt(100, 'a');
    std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(alt.data()), 100);

    // Der Ordner ist verschwunden.
    const std::string weg = ordner + "/weg/partie.brixp";
    const std::string m1 = PartieSpeichern(*t, weg);
    EXPECT_NE(m1.find("Die Partie konnte nicht unter " + weg + " gespeichert werden."), std::string::npos) << m1;
    EXPECT_NE(m1.find("existiert nicht"), std::string::npos) << m1;

    // Ein Teil des Pfades ist eine Datei statt eines Ordners.
    const std::string m2 = PartieSpeichern(*t, pfad + "/x.brixp");
    EXPECT_NE(m2.find("kein Ordner"), std::string::npos) << m2;

    // Der Datenträger ist voll: die Dateigröße ist begrenzt, write scheitert mittendrin.
    struct rlimit vorher {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    const auto signal_vorher = signal(SIGXFSZ, SIG_IGN);
    struct rlimit knapp = vorher;
    knapp.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &knapp), 0);
    const std::string m3 = PartieSpeichern(*t, pfad);
    setrlimit(RLIMIT_FSIZE, &vorher);
    signal(SIGXFSZ, signal_vorher);
    EXPECT_NE(m3.find("zu groß"), std::string::npos) << m3;
    EXPECT_EQ(Inhalt(pfad), alt);
    // Nur die alte Datei liegt im Ordner, keine halbe vorläufige.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner), {}), 1);

    // Der Zielname ist ein Ordner.
    std::filesystem::create_directory(ordner + "/ordner.brixp");
    const std::string m4 = PartieSpeichern(*t, ordner + "/ordner.brixp");
    EXPECT_NE(m4.find("Ordner"), std::string::npos) << m4;
    EXPECT_EQ(Inhalt(pfad), alt);
}

}  // namespace
}  // namespace brix
