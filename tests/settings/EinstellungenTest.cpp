// Der Einstellungsspeicher gegen eine echte INI-Datei in einem temporären Ordner.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "core/Tisch.h"
#include "settings/Einstellungen.h"

namespace brix {
namespace {

// Each test gets its own temporary folder with one INI file that QSettings works on. Tests write
// raw keys with roh, or whole settings with EinstellungenSchreiben, then call neuOeffnen so that
// the next read comes from the file on disk and not from the old object's cache.
class SpeicherTest : public ::testing::Test {
protected:
    // QTemporaryDir deletes the folder and the INI file when the fixture is destroyed, so no test
    // sees another test's keys.
    QTemporaryDir ordner;
    QString pfad;
    std::unique_ptr<QSettings> s;
    // Start environment shared by every test: program folder "/opt/brix" (voice-folder defaults
    // are built under it), a sound flag that is true here, and the value that each Volume default
    // takes (checked as 0x12345678 in the empty-store test).
    Startumgebung u{"/opt/brix", true, 0x12345678u};

    // An ASSERT in SetUp stops the test before any test body can use an invalid path.
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        pfad = ordner.filePath("Brix-Skat.ini");
        neuOeffnen();
    }
    // Schreibt den Speicher auf die Platte und öffnet ihn neu, wie ein neuer Programmstart.
    void neuOeffnen() {
        // make_unique builds the new QSettings before the old one is destroyed by the assignment.
        // Without this sync, the new object could read the file before the old one had flushed its
        // pending writes.
        if (s) s->sync();
        s = std::make_unique<QSettings>(pfad, QSettings::IniFormat);
    }
    // Writes a raw text value straight into the Settings group. This bypasses
    // EinstellungenSchreiben, so the tests can act like a hand-edited file or a foreign program.
    void roh(const QString& key, const QString& wert) { s->setValue("Settings/" + key, wert); }
    QString rohLesen(const QString& key) { return s->value("Settings/" + key).toString(); }
};

// Alle Schlüssel, die zu einem Stand gehören, als Text (über einen zweiten Speicher).
QMap<QString, QString> Abbild(const Einstellungen& e, const QString& pfad) {
    // Removing the file first keeps keys from an earlier call on the same path out of the map.
    // brixPartieEnde is added by hand because EinstellungenSchreiben never writes it (see the
    // write test further down). HandVerlorenDoppelt gets its own entry so the comparison checks
    // the field itself and not only the key it is stored under.
    QFile::remove(pfad);
    QSettings s(pfad, QSettings::IniFormat);
    EinstellungenSchreiben(s, e);
    ChatstilSchreiben(s, e);
    s.setValue("Settings/brixPartieEnde", QString::number(e.PartieEnde));
    QMap<QString, QString> m;
    for (const QString& k : s.allKeys()) m[k] = s.value(k).toString();
    m["HandVerlorenDoppelt"] = e.HandVerlorenDoppelt ? "1" : "0";
    return m;
}

// Reading an empty store gives Vorgaben(u) plus the values that reading forces. The store must
// stay empty afterwards, so reading never creates keys.
TEST_F(SpeicherTest, LeererSpeicherGibtDieVorgabenMitDenErzwungenenWerten) {
    const Einstellungen e = EinstellungenLesen(*s, u);
    EXPECT_FALSE(e.HandDoppelt);
    EXPECT_TRUE(e.HandVerlorenDoppelt);
    EXPECT_FALSE(e.KontraRe);
    EXPECT_FALSE(e.Bockrunden);
    EXPECT_EQ(e.BockOption, 79);
    EXPECT_TRUE(e.ZufallVorhand);
    EXPECT_EQ(e.ErsterGeber, 1);
    EXPECT_EQ(e.AbrNRunden, 12);
    EXPECT_TRUE(e.Anfaengermodus);
    EXPECT_TRUE(e.Spieltempo);
    EXPECT_FALSE(e.Mausklick);
    EXPECT_TRUE(e.LangsamSpielen);
    EXPECT_TRUE(e.hfoBGBRIX);
    EXPECT_EQ(e.Grafik, 1);
    EXPECT_EQ(e.Kartensatz, 2);
    EXPECT_EQ(e.Deckblatt, 2);
    EXPECT_EQ(e.BGColor, 6658149);
    EXPECT_EQ(e.PartieEnde, 0);
    EXPECT_EQ(e.PartiePfad, "/opt/brix");
    EXPECT_EQ(e.Name[1], "Spieler1");
    EXPECT_EQ(e.Name[2], "Computer1");
    EXPECT_EQ(e.Name[3], "Computer2");
    EXPECT_TRUE(e.Maennlich[1]);
    EXPECT_FALSE(e.Maennlich[2]);
    EXPECT_TRUE(e.Maennlich[3]);
    EXPECT_TRUE(e.Reizen[1] && e.Reizen[2] && e.Reizen[3]);
    EXPECT_TRUE(e.Sprachausgabe && e.SpracheSpieler1 && e.Geraeusche);
    EXPECT_EQ(e.Wav[1], "/opt/brix/stimmen/maennlich2");
    EXPECT_EQ(e.Wav[2], "/opt/brix/stimmen/weiblich");
    EXPECT_EQ(e.Wav[3], "/opt/brix/stimmen/maennlich");
    EXPECT_EQ(e.Kanal[1], 3);
    EXPECT_EQ(e.Kanal[2], 1);
    EXPECT_EQ(e.Kanal[3], 2);
    // Each of the three volumes takes the environment's value, not a constant.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(e.Volume[i], 0x12345678u);
    EXPECT_EQ(e.ServerPort, 7001);
    EXPECT_EQ(e.IRCPort, 6668);
    EXPECT_EQ(e.IRCFoyer + e.IRCTischliste + e.IRCTischPraefix, "+LdxFoyer+LdxDsk+Ldx");
    EXPECT_TRUE(e.IRCAdministratoren.empty());
    EXPECT_EQ(e.Chatfarbe, 0xFF0000);
    EXPECT_TRUE(e.ChatBold);
    EXPECT_FALSE(e.ChatItalic);
    EXPECT_FALSE(e.Messenger);
    EXPECT_TRUE(e.Bilder);
    EXPECT_TRUE(s->allKeys().isEmpty()) << "Lesen schreibt nichts";

    // Ohne Soundgerät sind Sprache und Geräusche aus, was auch gespeichert ist.
    roh("brixSprachausgabe", "True");
    // With the sound flag false and no volume value, a stored "True" for speech is overruled.
    // Speech, noises and the speech of player 1 all come back off.
    const Einstellungen still = EinstellungenLesen(*s, Startumgebung{"/opt/brix", false, 0});
    EXPECT_FALSE(still.Sprachausgabe);
    EXPECT_FALSE(still.Geraeusche);
    EXPECT_FALSE(still.SpracheSpieler1);
}

// Sets every field away from its default, writes, reopens, and checks both the raw text and the
// values read back.
TEST_F(SpeicherTest, JederSchluesselUeberlebtSchreibenUndLesen) {
    Einstellungen e = Einstellungen::Vorgaben(u);
    e.HandVerlorenDoppelt = false;  // geschrieben als HandDoppelt = True
    e.KontraRe = e.Bockrunden = true;
    e.BockOption = 111;
    e.ZufallVorhand = false;
    e.ErsterGeber = 3;
    e.AbrNRunden = 96;
    e.NichtAufgeben = true;
    e.Anfaengermodus = false;
    e.Augen = true;
    e.Spieltempo = false;
    e.Mausklick = true;
    e.LangsamSpielen = e.Animation = false;
    e.Alpha = true;
    e.hfoBGBRIX = false;
    e.Linksb = e.Kompatibel = true;
    e.Grafik = 5;
    e.Kartensatz = 1;
    e.HerzRot = true;
    e.Deckblatt = 5;
    e.Vollbild = e.TastaturBedienung = true;
    e.PartieEnde = -500;
    e.PartiePfad = "/home/anna/Skat Partien";
    e.Name[1] = "Jürgen";
    e.Name[2] = "Meier, Hans";
    e.Name[3] = "Änne";
    e.Maennlich[1] = false;
    e.Maennlich[2] = true;
    e.Maennlich[3] = false;
    e.Reizen[2] = false;
    e.SpPic2 = "/home/anna/bild 2.png";
    e.SpPic3 = "@seltsam";
    e.Sprachausgabe = e.SpracheSpieler1 = false;
    e.SimpleTexte = true;
    e.Geraeusche = false;
    e.Wav[1] = "/opt/brix/stimmen/weiblich";
    e.Kanal[1] = 1;
    e.Kanal[2] = 3;
    // 4095 * 65537 = 4095 * 65536 + 4095 = 268374015, so the low and the high 16 bits are both
    // 4095. The raw check and the two mask checks at the end of this test rely on that.
    e.Volume[1] = 4095u * 65537u;
    // The maximum unsigned value must be stored as "4294967295" and not as -1.
    e.Volume[2] = 0xFFFFFFFFu;
    e.Volume[3] = 0;
    e.IPerfragen = e.AutoAdapter = true;
    e.FavAdapter = "192.168.1.20";
    e.ServerPort = 7100;
    e.Zugfrist = 60;
    e.ProxyServer = "proxy:8080";
    e.Win95 = true;
    e.Bilder = false;
    e.NoPicAus = true;
    e.AlternativIP = "10.0.0.1";
    e.IRCServer = "irc.example.org";
    e.IRCPort = 6697;
    e.IRCFoyer = "#ClubFoyer";
    e.IRCTischliste = "#ClubDsk";
    e.IRCTischPraefix = "#Club";
    e.IRCPasswort = "q00001zz";
    e.IRCAdministratoren = "Anna,Bert";
    e.Chatfarbe = 0x00FF00;
    e.ChatBold = false;
    e.ChatItalic = true;
    e.Messenger = true;

    EinstellungenSchreiben(*s, e);
    ChatstilSchreiben(*s, e);
    // brixPartieEnde is written raw because EinstellungenSchreiben leaves it out.
    roh("brixPartieEnde", "-500");
    neuOeffnen();

    // Die Werte stehen als Text im Speicher.
    EXPECT_EQ(rohLesen("brixHandDoppelt"), "True");
    EXPECT_EQ(rohLesen("brixKontraRe"), "True");
    EXPECT_EQ(rohLesen("brixAnfängermodus"), "False");
    EXPECT_EQ(rohLesen("brixAbrNRunden"), "96");
    // Names are padded with spaces to 15 characters: "Jürgen" is 6 characters plus 9 blanks.
    EXPECT_EQ(rohLesen("brixName1"), "Jürgen         ");
    EXPECT_EQ(rohLesen("brixMännlich2"), "True");
    EXPECT_EQ(rohLesen("brixGeräusche"), "False");
    EXPECT_EQ(rohLesen("brixVolume1"), "268374015");
    EXPECT_EQ(rohLesen("brixVolume2"), "4294967295");
    // Messenger is the one key here with no brix prefix, and the prefixed form must not appear.
    EXPECT_EQ(rohLesen("Messenger"), "True");
    EXPECT_FALSE(s->contains("Settings/brixMessenger"));

    // EinstellungenLesen alone sets every Mutig to true and leaves HandVerlorenDoppelt at its
    // default. Only OfflineRegelnLesen applies the stored HandDoppelt and turns Mutig[2] false,
    // matching Reizen[2]. So the order read, then offline rules, matters.
    Einstellungen r = EinstellungenLesen(*s, u);
    EXPECT_FALSE(r.Reizen[2]);
    EXPECT_TRUE(r.Mutig[2]) << "beim Start reizen alle mutig";
    EXPECT_TRUE(r.HandDoppelt);
    EXPECT_TRUE(r.HandVerlorenDoppelt) << "wirkt erst mit den Offline-Regeln";
    OfflineRegelnLesen(*s, r);
    EXPECT_FALSE(r.HandVerlorenDoppelt);
    EXPECT_FALSE(r.Mutig[2]);
    // Reading forces the fixed table colour whatever is stored. Copying e's value makes the two
    // maps comparable.
    r.BGColor = e.BGColor;  // beim Start immer die Tischfarbe
    // Each side is rendered through its own file so that the two maps cannot share keys.
    EXPECT_EQ(Abbild(r, ordner.filePath("a.ini")), Abbild(e, ordner.filePath("b.ini")));
    EXPECT_EQ(r.Name[2], "Meier, Hans");
    EXPECT_EQ(r.Volume[1] & 0xFFFFu, 4095u);
    EXPECT_EQ(r.Volume[1] >> 16, 4095u);
}

// Umlaut keys must be found both when QSettings itself wrote them and when a file holds them as
// raw UTF-8 bytes.
TEST_F(SpeicherTest, UmlautschluesselWerdenGelesen) {
    roh("brixAnfängermodus", "False");
    roh("brixMännlich2", "True");
    roh("brixGeräusche", "0");
    neuOeffnen();
    const Einstellungen e = EinstellungenLesen(*s, u);
    EXPECT_FALSE(e.Anfaengermodus);
    EXPECT_TRUE(e.Maennlich[2]);
    EXPECT_FALSE(e.Geraeusche);

    // Eine von Hand geschriebene Datei mit den Umlauten im Klartext (UTF-8).
    s.reset();
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Settings]\nbrixAnf\xc3\xa4ngermodus=0\nbrixM\xc3\xa4nnlich1=False\n");
    f.close();
    neuOeffnen();
    const Einstellungen h = EinstellungenLesen(*s, u);
    EXPECT_FALSE(h.Anfaengermodus);
    EXPECT_FALSE(h.Maennlich[1]);
}

// Ein kaputter oder unzulässiger Wert ergibt die Vorgabe; ein gültiger wird genommen.
struct Fall {
    const char* key;
    const char* wert;
    std::function<bool(const Einstellungen&)> pruefen;
    const char* was;
};

TEST_F(SpeicherTest, KaputteUndUnzulaessigeWerte) {
    // Worked rules: rounds accept 1..96 (" 8 " is trimmed to 8), and 0, 97, -3, "12.5" or text
    // fall back to 12. Booleans take nonzero numbers as true and unknown words as false, even
    // where the default is true. Volume accepts -1 as 0xFFFFFFFF, but a 33-bit value gives the
    // default. "Hans-Christian Andersen" is cut to 15 characters, "Hans-Christian ", then trimmed.
    // Fifteen umlaut characters survive, so the limit counts characters and not bytes.
    const std::vector<Fall> faelle = {
        {"brixAbrNRunden", "abc", [](auto& e) { return e.AbrNRunden == 12; }, "Text"},
        {"brixAbrNRunden", "97", [](auto& e) { return e.AbrNRunden == 12; }, "über 96"},
        {"brixAbrNRunden", "0", [](auto& e) { return e.AbrNRunden == 12; }, "0 Runden"},
        {"brixAbrNRunden", "-3", [](auto& e) { return e.AbrNRunden == 12; }, "negativ"},
        {"brixAbrNRunden", "12.5", [](auto& e) { return e.AbrNRunden == 12; }, "Bruch"},
        {"brixAbrNRunden", "96", [](auto& e) { return e.AbrNRunden == 96; }, "96 gilt"},
        {"brixAbrNRunden", " 8 ", [](auto& e) { return e.AbrNRunden == 8; }, "Leerzeichen"},
        {"brixErsterGeber", "4", [](auto& e) { return e.ErsterGeber == 1; }, "Geber 4"},
        {"brixErsterGeber", "0", [](auto& e) { return e.ErsterGeber == 1; }, "Geber 0"},
        {"brixErsterGeber", "3", [](auto& e) { return e.ErsterGeber == 3; }, "Geber 3"},
        {"brixGrafik", "0", [](auto& e) { return e.Grafik == 1; }, "Grafik 0"},
        {"brixGrafik", "6", [](auto& e) { return e.Grafik == 1; }, "Grafik 6"},
        {"brixGrafik", "5", [](auto& e) { return e.Grafik == 5; }, "Grafik 5"},
        {"brixKanal1", "4", [](auto& e) { return e.Kanal[1] == 3; }, "Kanal 4"},
        {"brixKanal2", "", [](auto& e) { return e.Kanal[2] == 1; }, "Kanal leer"},
        {"brixBockOption", "128", [](auto& e) { return e.BockOption == 79; }, "Bock 128"},
        {"brixBockOption", "0", [](auto& e) { return e.BockOption == 0; }, "Bock 0"},
        {"brixServerPort", "70000", [](auto& e) { return e.ServerPort == 7001; }, "Port zu groß"},
        {"brixServerPort", "65535", [](auto& e) { return e.ServerPort == 7001; }, "kein Chatport"},
        {"brixServerPort", "x", [](auto& e) { return e.ServerPort == 7001; }, "Port Text"},
        {"brixZugfrist", "0", [](auto& e) { return e.Zugfrist == 180; }, "Zugfrist 0"},
        {"brixZugfrist", "5", [](auto& e) { return e.Zugfrist == 5; }, "Zugfrist 5"},
        {"brixIRCPort", "0", [](auto& e) { return e.IRCPort == 6668; }, "IRC-Port 0"},
        {"brixPartieEnde", "99999999999", [](auto& e) { return e.PartieEnde == 0; }, "zu groß"},
        {"brixPartieEnde", "-200", [](auto& e) { return e.PartieEnde == -200; }, "Grenze"},
        {"brixAnfängermodus", "ja", [](auto& e) { return !e.Anfaengermodus; }, "kein Wahrheitswert: falsch"},
        {"brixBockOption", "abc", [](auto& e) { return e.BockOption == 0; }, "keine Zahl: 0"},
        {"brixAugen", "ja", [](auto& e) { return !e.Augen; }, "ja, Vorgabe falsch"},
        {"brixAugen", "-1", [](auto& e) { return e.Augen; }, "-1 ist wahr"},
        {"brixAugen", "7", [](auto& e) { return e.Augen; }, "Zahl ist wahr"},
        {"brixSpieltempo", "0", [](auto& e) { return !e.Spieltempo; }, "0 ist falsch"},
        {"brixSpieltempo", "false", [](auto& e) { return !e.Spieltempo; }, "klein"},
        {"brixAlpha", " TRUE ", [](auto& e) { return e.Alpha; }, "groß, Leerzeichen"},
        {"brixVolume1", "-1", [](auto& e) { return e.Volume[1] == 0xFFFFFFFFu; }, "Long -1"},
        {"brixVolume1", "4294967296", [](auto& e) { return e.Volume[1] == 0x12345678u; }, "33 Bit"},
        {"brixName1", "", [](auto& e) { return e.Name[1] == "Spieler1"; }, "leerer Name"},
        {"brixName1", "   ", [](auto& e) { return e.Name[1] == "Spieler1"; }, "nur Blanks"},
        {"brixName2", "Hans-Christian Andersen",
         [](auto& e) { return e.Name[2] == "Hans-Christian"; }, "zu lang: gekürzt, dann ohne Leerzeichen am Ende"},
        {"brixName3", "Müllerstöß-Äöüß", [](auto& e) { return e.Name[3] == "Müllerstöß-Äöüß"; },
         "15 Umlautzeichen"},
        {"brixDeckblatt", "0", [](auto& e) { return e.Deckblatt == 2; }, "Rückseite 0"},
        {"brixBGColor", "255", [](auto& e) { return e.BGColor == 6658149; }, "Tischfarbe fest"},
        {"brixChatfarbe", "-5", [](auto& e) { return e.Chatfarbe == 0xFF0000; }, "Farbe negativ"},
        {"Messenger", "1", [](auto& e) { return e.Messenger; }, "ohne brix"},
        {"brixchatsize", "10", [](auto& e) { return e.ChatSize == 10; }, "mittlere Chatschrift"},
        {"brixchatsize", "72", [](auto& e) { return e.ChatSize == 12; }, "Chatschrift zu groß"},
        {"brixChatWidth", "-300", [](auto& e) { return e.ChatWidth == 0; }, "Chatbreite negativ"},
        {"brixChatLeft", "-300", [](auto& e) { return e.ChatLeft == -300; }, "Chat links vom Bildschirm"},
        {"brixChatbeep", "False", [](auto& e) { return !e.Chatbeep; }, "Chatton aus"},
    };
    for (const Fall& f : faelle) {
        // Clearing first leaves exactly one raw key per case, so every other field must come out
        // at its default.
        s->clear();
        roh(QString::fromUtf8(f.key), QString::fromUtf8(f.wert));
        neuOeffnen();
        const Einstellungen e = EinstellungenLesen(*s, u);
        EXPECT_TRUE(f.pruefen(e)) << f.key << "=\"" << f.wert << "\": " << f.was;
    }
}

// Ein Name wird gekürzt und erst dann getrimmt, Steuerzeichen kommen nie hinein;
// was gelesen wurde, übersteht Schreiben und Lesen unverändert.
TEST_F(SpeicherTest, NamenOhneSteuerzeichenUndOhneLeerzeichenAmEnde) {
    // Each name is cleaned by SpielernameBereinigen and must then give the same result by three
    // routes: written by the dialog, typed into the file by hand, and written and read a second
    // time.
    const struct {
        std::string name, erwartet;
        const char* was;
    } faelle[] = {
        {"Hans-Christian Andersen", "Hans-Christian", "Leerzeichen an der Schnittstelle"},
        {"  Anna  ", "Anna", "Leerzeichen außen"},
        {"An\tna", "Anna", "Tabulator"},
        {"Anna\x01", "Anna", "Steuerzeichen am Ende"},
        {"\x1b[31mRot", "[31mRot", "Escape-Folge"},
        {"Bert\r\nZeile", "BertZeile", "Zeilenende"},
        {"Carl\u0085", "Carl", "C1-Steuerzeichen"},
        {"ABCDEFGHIJKLMN\x7fOPQ", "ABCDEFGHIJKLMNO", "DEL zählt nicht mit"},
        {"\x01\x02 \x7f", "Spieler1", "nichts bleibt: die Vorgabe"},
        {"Müllerstöß-Äöüß", "Müllerstöß-Äöüß", "15 Umlautzeichen"},
        {"Dieter\U0001F0A1\U0001F0A1\U0001F0A1\U0001F0A1\U0001F0A1\U0001F0A1\U0001F0A1\U0001F0A1\U0001F0A1x",
         "Dieter\U0001F0A1\U0001F0A1\U0001F0A1\U0001F0A1\U0001F0A1\U0001F0A1\U0001F0A1\U0001F0A1\U0001F0A1",
         "Zeichen außerhalb der Grundebene werden nicht zerteilt"},
    };
    // SpielernameBereinigen returns an empty string when nothing is left. Only reading turns that
    // into the default "Spieler1", which is why the expected value is mapped here. DEL is removed
    // before the 15 are counted, so "O" is kept as the fifteenth. The card-symbol case has 6 + 9 =
    // 15 characters outside the basic plane, and the sixteenth, "x", is dropped without splitting
    // any of them.
    for (const auto& f : faelle) {
        EXPECT_EQ(SpielernameBereinigen(f.name), f.erwartet == "Spieler1" ? "" : f.erwartet) << f.was;
        // Vom Optionsdialog so gesetzt, geschrieben und beim nächsten Start gelesen.
        s->clear();
        // Starts from the defaults so that only Name[1] differs between the cases.
        Einstellungen e = Einstellungen::Vorgaben(u);
        e.Name[1] = f.name;
        EinstellungenSchreiben(*s, e);
        neuOeffnen();
        const Einstellungen gelesen = EinstellungenLesen(*s, u);
        EXPECT_EQ(gelesen.Name[1], f.erwartet) << f.was;
        // Von Hand in die Datei geschrieben.
        s->clear();
        roh("brixName1", QString::fromStdString(f.name));
        neuOeffnen();
        EXPECT_EQ(EinstellungenLesen(*s, u).Name[1], f.erwartet) << f.was << " (von Hand)";
        // Noch einmal geschrieben und gelesen: unverändert.
        s->clear();
        // Writes the settings that were read, to show that cleaning an already cleaned name
        // changes nothing.
        EinstellungenSchreiben(*s, gelesen);
        neuOeffnen();
        EXPECT_EQ(EinstellungenLesen(*s, u).Name[1], f.erwartet) << f.was << " (zweimal)";
    }
}

// The file mixes an empty value, a serialized-variant marker, an unclosed quote, a line without
// "=", a broken section header and invalid bytes. Readable keys must still work (Kanal1 = 2), and
// broken ones must give the defaults.
TEST_F(SpeicherTest, VonHandVerdorbeneDateiStuerztNichtAb) {
    s.reset();
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Settings]\n"
            "brixKanal1=2\n"
            "brixAbrNRunden=\n"
            "brixName2=Meier, Hans\n"
            "brixGrafik=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x4QRect)\n"
            "brixErsterGeber=\"2\n"
            "kaputte Zeile ohne Gleichheitszeichen\n"
            "[Settings\n"
            "\xff\xfe=\x80\x81\n");
    f.close();
    neuOeffnen();
    const Einstellungen e = EinstellungenLesen(*s, u);
    EXPECT_EQ(e.AbrNRunden, 12);
    EXPECT_EQ(e.Grafik, 1);
    EXPECT_EQ(e.Kanal[1], 2);
    EXPECT_FALSE(e.Name[2].empty());
}

// The two extra arguments decide which keys get written. Rolle 1 with mode 3 leaves out the
// player-1 keys and the rule keys, but still writes display keys such as Grafik. Rolle 0 with mode
// 4 writes the name but not the round count. Mode 1 writes the rules.
TEST_F(SpeicherTest, SchreibenBeachtetTischverbindungUndSpielmodus) {
    Einstellungen e = Einstellungen::Vorgaben(u);
    e.Name[1] = "Anna";
    e.AbrNRunden = 20;
    e.Grafik = 4;
    e.PartieEnde = 300;

    EinstellungenSchreiben(*s, e, /*rolle*/ 1, /*spielmodus*/ 3);
    EXPECT_FALSE(s->contains("Settings/brixName1"));
    EXPECT_FALSE(s->contains("Settings/brixMännlich1"));
    EXPECT_FALSE(s->contains("Settings/brixReizen1"));
    EXPECT_FALSE(s->contains("Settings/brixAbrNRunden"));
    EXPECT_FALSE(s->contains("Settings/brixHandDoppelt"));
    EXPECT_FALSE(s->contains("Settings/brixMausklick"));
    EXPECT_EQ(rohLesen("brixGrafik"), "4");
    EXPECT_EQ(rohLesen("brixBockOption"), "79");
    // PartieEnde is never written, and the chat colour is written only through ChatstilSchreiben.
    EXPECT_FALSE(s->contains("Settings/brixPartieEnde")) << "nur gelesen";
    EXPECT_FALSE(s->contains("Settings/brixChatfarbe")) << "schreibt der Chat";

    s->clear();
    EinstellungenSchreiben(*s, e, 0, 4);
    EXPECT_EQ(rohLesen("brixName1"), "Anna           ");
    EXPECT_FALSE(s->contains("Settings/brixAbrNRunden"));

    s->clear();
    EinstellungenSchreiben(*s, e, 0, 1);
    EXPECT_EQ(rohLesen("brixAbrNRunden"), "20");
    // Vorgaben leave HandVerlorenDoppelt true, so HandDoppelt is written as "False".
    EXPECT_EQ(rohLesen("brixHandDoppelt"), "False");
}

// OfflineRegelnLesen reloads the stored rules over values that were changed in memory. An
// out-of-range BockOption of 200 falls back to 79, just as 128 does when reading.
TEST_F(SpeicherTest, OfflineRegelnStellenDieEigenenRegelnWiederHer) {
    roh("brixKontraRe", "True");
    roh("brixBockOption", "200");
    roh("brixAbrNRunden", "30");
    neuOeffnen();
    Einstellungen e = EinstellungenLesen(*s, u);
    // Ein Online-Regelsatz hat die Regeln im Speicher ersetzt.
    e.KontraRe = false;
    e.BockOption = 111;
    e.AbrNRunden = 5;
    // Reizen3 is not stored, so the offline rules restore its default, true, and Mutig[3] follows
    // it.
    e.Reizen[3] = false;
    OfflineRegelnLesen(*s, e);
    EXPECT_TRUE(e.KontraRe);
    EXPECT_EQ(e.BockOption, 79);
    EXPECT_TRUE(e.Reizen[3]);
    EXPECT_TRUE(e.Mutig[3]);
    EXPECT_TRUE(e.HandVerlorenDoppelt);
    EXPECT_EQ(e.AbrNRunden, 5) << "die Rundenzahl gehört nicht zu den Offline-Regeln";
}

// A voice folder from another installation, even a Windows path, is rebuilt under this program
// folder's stimmen directory. A path already under it, or a user's own folder, is kept as it is.
TEST_F(SpeicherTest, StimmordnerAndererInstallationWandernUnterDenProgrammordner) {
    roh("brixWav1", "C:\\Programme\\Brix-Skat\\stimmen\\weiblich");
    roh("brixWav2", "/opt/brix/stimmen/maennlich");
    roh("brixWav3", "/home/anna/eigene Stimmen");
    neuOeffnen();
    const Einstellungen e = EinstellungenLesen(*s, u);
    EXPECT_EQ(e.Wav[1], "/opt/brix/stimmen/weiblich");
    EXPECT_EQ(e.Wav[2], "/opt/brix/stimmen/maennlich");
    EXPECT_EQ(e.Wav[3], "/home/anna/eigene Stimmen");
}

// EinstellungenAufTisch copies rules, names, genders, round count, point limit and dealer choice
// onto the table. Kartensatz decides the suit names.
TEST(EinstellungenAufTischTest, RegelnNamenUndKartensatzKommenAufDenTisch) {
    Einstellungen e = Einstellungen::Vorgaben();
    e.HandVerlorenDoppelt = false;
    e.KontraRe = true;
    e.Bockrunden = true;
    e.BockOption = 15;
    e.Kartensatz = 1;
    e.Name[2] = "Änne";
    e.Maennlich[2] = false;
    e.AbrNRunden = 8;
    e.PartieEnde = 500;
    e.ZufallVorhand = false;
    e.ErsterGeber = 2;
    Tisch t;
    EinstellungenAufTisch(e, t);
    EXPECT_FALSE(t.HandVerlorenDoppelt);
    EXPECT_TRUE(t.KontraReErlaubt);
    EXPECT_TRUE(t.Bockrunden);
    EXPECT_EQ(t.BockOption, 15);
    EXPECT_EQ(t.Namen.Spielname[1], "Schellen");
    EXPECT_EQ(t.Spieler[2].Name, "Änne");
    EXPECT_FALSE(t.Spieler[2].Maennlich);
    EXPECT_EQ(t.Partie.Runden, 8);
    EXPECT_EQ(t.Partie.Punktgrenze, 500);
    EXPECT_FALSE(t.Partie.ZufallGeber);
    EXPECT_EQ(t.Partie.ErsterGeber, 2);

    e.Kartensatz = 2;
    // Calling it again on the same table overwrites the suit names, so Kartensatz 2 gives "Karo"
    // where 1 gave "Schellen".
    EinstellungenAufTisch(e, t);
    EXPECT_EQ(t.Namen.Spielname[1], "Karo");
}

}  // namespace
}  // namespace brix

namespace brix {
namespace {

// QSettings::setPath points the user-scope INI location at the temporary folder, so
// EinstellungsspeicherOeffnen creates Brix-Skat/Brix-Skat.ini there.
TEST(Einstellungsspeicher, LiegtUnterBrixSkatImIniFormat) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner.path());
    {
        auto s = EinstellungsspeicherOeffnen();
        EXPECT_EQ(s->format(), QSettings::IniFormat);
        EXPECT_EQ(s->fileName(), ordner.filePath("Brix-Skat/Brix-Skat.ini"));
        Einstellungen e = Einstellungen::Vorgaben();
        e.AbrNRunden = 4;
        EinstellungenSchreiben(*s, e);
    }
    auto s = EinstellungsspeicherOeffnen();
    // The one-argument EinstellungenLesen must find the value written through the first store, and
    // the file must hold it as plain text under [Settings].
    EXPECT_EQ(EinstellungenLesen(*s).AbrNRunden, 4);
    QFile f(ordner.filePath("Brix-Skat/Brix-Skat.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.startsWith("[Settings]"));
    EXPECT_TRUE(inhalt.contains("brixAbrNRunden=4"));
}

}  // namespace
}  // namespace brix
