// Die Stimmliste gegen die Satztabellen und die erzeugten Dateien: jeder
// Schlüssel, den das Programm sprechen kann, hat einen Text und in jedem
// mitgelieferten Stimmordner eine gültige WAV-Datei; jedes Geräusch eine Datei
// im Geräuschordner.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <set>
#include <string>

#include "core/Tisch.h"
#include "flow/OhneFenster.h"
#include "kontext/Kontext.h"
#include "kontext/Warten.h"
#include "kontext/Zufall.h"
#include "sound/Phrasen.h"
#include "sound/StimmenVorbereiten.h"
#include "sound/Stimmliste.h"
#include "sound/Wavdatei.h"

namespace brix {
namespace {

const char* const kStimmordner[] = {"stimmen/maennlich2", "stimmen/weiblich", "stimmen/maennlich"};

// Der Kopf einer WAV-Datei, hier ohne den Leser des Programms gelesen:
// RIFF/WAVE, ein PCM-Format und die Dauer aus Datenlänge und Bytes je Sekunde.
struct Kopf {
    std::string Fehler;  // leer: gültig
    double Sekunden = 0;
};

std::uint32_t Le(const QByteArray& b, qsizetype i, int n) {
    std::uint32_t v = 0;
    for (int k = n - 1; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(b[i + k]);
    return v;
}

Kopf KopfLesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {"nicht lesbar"};
    const QByteArray b = f.readAll();
    if (b.size() < 44 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") return {"kein RIFF/WAVE"};
    std::uint32_t bytesProSekunde = 0;
    for (qsizetype i = 12; i + 8 <= b.size();) {
        const QByteArray id = b.mid(i, 4);
        const std::uint32_t laenge = Le(b, i + 4, 4);
        if (id == "fmt ") {
            if (Le(b, i + 8, 2) != 1) return {"kein PCM"};
            bytesProSekunde = Le(b, i + 16, 4);
        } else if (id == "data") {
            if (bytesProSekunde == 0) return {"data vor fmt"};
            const qsizetype vorhanden = std::min<qsizetype>(laenge, b.size() - i - 8);
            return {"", static_cast<double>(vorhanden) / bytesProSekunde};
        }
        i += 8 + laenge + (laenge & 1);
    }
    return {"ohne data"};
}

// Die Datei eines Schlüssels, ohne Rücksicht auf Groß- und Kleinschreibung.
QString DateiZu(const QDir& ordner, const std::string& schluessel) {
    const QStringList treffer =
        ordner.entryList({QString::fromStdString(schluessel) + ".wav"}, QDir::Files);
    return treffer.isEmpty() ? QString() : ordner.filePath(treffer.first());
}

void DateiPruefen(const QDir& ordner, const std::string& schluessel) {
    const QString datei = DateiZu(ordner, schluessel);
    ASSERT_FALSE(datei.isEmpty()) << schluessel << " fehlt in " << ordner.path().toStdString();
    const Kopf k = KopfLesen(datei);
    EXPECT_EQ(k.Fehler, "") << datei.toStdString();
    EXPECT_GT(k.Sekunden, 0.2) << datei.toStdString();
    // Und das Programm selbst kann sie lesen, mit derselben Dauer.
    const auto w = WavDateiLesen(datei.toStdString());
    ASSERT_TRUE(w.has_value()) << datei.toStdString();
    EXPECT_NEAR(w->Sekunden(), k.Sekunden, 0.01) << datei.toStdString();
}

bool HatText(const std::string& schluessel) {
    for (const Stimmtext& s : Stimmtexte())
        if (Kleinschreibung(s.Schluessel) == Kleinschreibung(schluessel)) return true;
    return false;
}

// Jeder Schlüssel der Satztabellen, der Reizwerte, der Ansagen und der
// übrigen Abläufe hat einen gesprochenen Text (sonst entsteht seine Datei
// nicht); jedes Geräusch darunter steht in der Geräuschliste.
TEST(Stimmliste, JederGesprocheneSchluesselHatSeinenTextOderIstEinGeraeusch) {
    const std::vector<std::string> alle = GesprocheneSchluessel();
    ASSERT_FALSE(alle.empty());
    std::set<std::string> geraeusche;
    for (const std::string& g : Geraeuschschluessel()) geraeusche.insert(g);
    for (const std::string& k : alle) {
        if (IstGeraeusch(k))
            EXPECT_TRUE(geraeusche.count(k)) << "Geräusch ohne Datei: " << k;
        else
            EXPECT_TRUE(HatText(k)) << "Stimme ohne Text: " << k;
    }
    for (const std::string& g : Geraeuschschluessel()) EXPECT_TRUE(IstGeraeusch(g)) << g;
}

// Jeder Schlüssel einmal (die Dateinamen unterscheiden die Schreibung nicht),
// mit einem Text und ohne Zeichen, die in einem Dateinamen stören.
TEST(Stimmliste, SchluesselEinmalMitTextUndAlsDateinameTauglich) {
    std::set<std::string> gesehen;
    for (const Stimmtext& s : Stimmtexte()) {
        const std::string k = s.Schluessel;
        EXPECT_TRUE(gesehen.insert(Kleinschreibung(k)).second) << "doppelt: " << k;
        EXPECT_FALSE(std::string(s.Text).empty()) << k;
        EXPECT_FALSE(IstGeraeusch(k)) << k;
        // Mit "x" (weiblich) oder "y" (maennlich2) vorn löschte StimmenVorbereiten die Datei.
        EXPECT_TRUE(k[0] != 'x' && k[0] != 'y') << k;
        EXPECT_EQ(k.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
                  std::string::npos)
            << k;
    }
}

TEST(Stimmdateien, JedeStimmeHatInJedemStimmordnerEineGueltigeDatei) {
    std::vector<std::string> schluessel;
    for (const Stimmtext& s : Stimmtexte()) schluessel.emplace_back(s.Schluessel);
    for (const std::string& k : GesprocheneSchluessel())
        if (!IstGeraeusch(k)) schluessel.push_back(k);
    for (const char* o : kStimmordner) {
        const QDir ordner(QStringLiteral(BRIX_TONORDNER "/") + QString::fromLatin1(o));
        ASSERT_TRUE(ordner.exists()) << ordner.path().toStdString();
        for (const std::string& k : schluessel) DateiPruefen(ordner, k);
    }
}

TEST(Stimmdateien, JedesGeraeuschHatEineGueltigeDatei) {
    const QDir ordner(QStringLiteral(BRIX_TONORDNER "/geraeusche"));
    ASSERT_TRUE(ordner.exists()) << ordner.path().toStdString();
    for (const std::string& g : Geraeuschschluessel()) DateiPruefen(ordner, g);
    for (const std::string& k : GesprocheneSchluessel())
        if (IstGeraeusch(k)) DateiPruefen(ordner, k);
}

// Die drei Stimmen klingen verschieden (Tonhöhe und Tempo): derselbe Satz hat
// in jeder Stimme eine andere Länge.
TEST(Stimmdateien, DieDreiStimmenSindVerschieden) {
    std::set<std::size_t> rahmen;
    for (const char* o : kStimmordner) {
        const auto w = WavDateiLesen(std::string(BRIX_TONORDNER "/") + o + "/DasWillIchSehen.wav");
        ASSERT_TRUE(w.has_value()) << o;
        rahmen.insert(w->Rahmen());
    }
    EXPECT_EQ(rahmen.size(), 3u);
}

// Der Leser nimmt 16- und 8-Bit-PCM in Mono und Stereo und lehnt alles andere
// ab, ohne abzustürzen, auch abgeschnittene und unsinnige Dateien.
TEST(Wavdatei, LiestPcmUndLehntKaputteDateienAb) {
    auto datei = [](int format, int kanaele, int rate, int bits, const std::string& daten,
                    std::uint32_t datenlaenge) {
        auto le = [](std::uint32_t v, int n) {
            std::string s;
            for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
            return s;
        };
        const int block = kanaele * bits / 8;
        std::string fmt = le(format, 2) + le(kanaele, 2) + le(rate, 4) + le(rate * block, 4) + le(block, 2) +
                          le(bits, 2);
        std::string b = "WAVE";
        b += "LIST" + le(4, 4) + "abcd";  // ein fremder Block davor
        b += "fmt " + le(16, 4) + fmt;
        b += "data" + le(datenlaenge, 4) + daten;
        return "RIFF" + le(static_cast<std::uint32_t>(b.size()), 4) + b;
    };
    const std::string vier16("\x01\x00\xff\xff\x00\x80\xff\x7f", 8);
    {
        const auto w = WavEntschluesseln(datei(1, 1, 22050, 16, vier16, 8));
        ASSERT_TRUE(w.has_value());
        EXPECT_EQ(w->Proben, (std::vector<std::int16_t>{1, -1, -32768, 32767}));
        EXPECT_EQ(w->Rahmen(), 4u);
    }
    {
        const auto w = WavEntschluesseln(datei(1, 2, 8000, 8, std::string("\x80\x00\xff\x80", 4), 4));
        ASSERT_TRUE(w.has_value());
        EXPECT_EQ(w->Kanaele, 2);
        EXPECT_EQ(w->Proben, (std::vector<std::int16_t>{0, -32768, 127 * 256, 0}));
    }
    // Ein Datenblock, der länger angegeben ist, als die Datei reicht: bis zum Ende.
    EXPECT_EQ(WavEntschluesseln(datei(1, 1, 22050, 16, vier16, 4000))->Rahmen(), 4u);
    const std::string kaputt[] = {
        "",
        "RIFF",
        datei(3, 1, 22050, 32, vier16, 8),   // Gleitkomma
        datei(1, 3, 22050, 16, vier16, 8),   // drei Kanäle
        datei(1, 1, 22050, 24, vier16, 8),   // 24 Bit
        datei(1, 1, 0, 16, vier16, 8),       // keine Abtastrate
        datei(1, 1, 22050, 16, vier16, 8).substr(0, 30),  // ohne data
        std::string("RIFF\xff\xff\xff\xffWAVEfmt \xff\xff\xff\xff", 20),
    };
    for (const std::string& b : kaputt) EXPECT_FALSE(WavEntschluesseln(b).has_value()) << b.size();
}

// Vorangestellte Dateinamen ("x" in weiblich, "y" in maennlich2) verlieren
// ihren Buchstaben, wo der Name frei ist; der Rest wird gelöscht, das
// Protokoll nachgeführt.
TEST(StimmenVorbereiten, BenenntUmLoeschtDenRestUndFuehrtDasProtokollNach) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir p(tmp.path());
    p.mkpath(QStringLiteral("stimmen/weiblich"));
    p.mkpath(QStringLiteral("stimmen/maennlich2"));
    p.mkpath(QStringLiteral("stimmen/maennlich"));
    auto schreiben = [&](const QString& name, const QByteArray& inhalt) {
        QFile f(p.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    auto lesen = [&](const QString& name) {
        QFile f(p.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
    };
    schreiben(QStringLiteral("stimmen/weiblich/xKontra.wav"), "neu");
    schreiben(QStringLiteral("stimmen/weiblich/xRe.wav"), "neu");
    schreiben(QStringLiteral("stimmen/weiblich/Re.wav"), "alt");
    schreiben(QStringLiteral("stimmen/weiblich/oho.wav"), "alt");
    schreiben(QStringLiteral("stimmen/maennlich2/yPasse.WAV"), "neu");
    schreiben(QStringLiteral("stimmen/maennlich/xBleibt.wav"), "alt");
    schreiben(QStringLiteral("St5unst.log"),
              "File: \"C:\\Brix\\stimmen\\weiblich\\xKontra.wav\"\r\n"
              "File: \"C:\\Brix\\stimmen\\maennlich2\\yPasse.WAV\"\r\n"
              "Dir: C:\\Brix\\xtra\r\n");
    schreiben(QStringLiteral("St5unst.txt"), "veraltet");

    StimmenVorbereiten(tmp.path().toStdString());

    EXPECT_EQ(lesen(QStringLiteral("stimmen/weiblich/Kontra.wav")), "neu");
    EXPECT_EQ(lesen(QStringLiteral("stimmen/weiblich/Re.wav")), "alt");
    EXPECT_EQ(lesen(QStringLiteral("stimmen/weiblich/oho.wav")), "alt");
    EXPECT_EQ(lesen(QStringLiteral("stimmen/maennlich2/Passe.WAV")), "neu");
    EXPECT_EQ(lesen(QStringLiteral("stimmen/maennlich/xBleibt.wav")), "alt");
    EXPECT_EQ(p.entryList({QStringLiteral("x*")}, QDir::Files).size(), 0);
    EXPECT_EQ(QDir(p.filePath(QStringLiteral("stimmen/weiblich"))).entryList({QStringLiteral("x*")}, QDir::Files),
              QStringList());
    EXPECT_EQ(lesen(QStringLiteral("St5unst.log")),
              "File: \"C:\\Brix\\stimmen\\weiblich\\Kontra.wav\"\r\n"
              "File: \"C:\\Brix\\stimmen\\maennlich2\\Passe.WAV\"\r\n"
              "Dir: C:\\Brix\\xtra\r\n");
    EXPECT_FALSE(QFile::exists(p.filePath(QStringLiteral("St5unst.txt"))));

    // Ein zweiter Start ändert nichts mehr.
    StimmenVorbereiten(tmp.path().toStdString());
    EXPECT_EQ(lesen(QStringLiteral("stimmen/weiblich/Kontra.wav")), "neu");
}

// --- Abspielen über die Sätze (fensterlose Ansicht) -------------------------

struct Ohne {
    Tisch t;
    AnsichtOhneFenster ansicht{t};
    Testuhr uhr;
    Wartehilfe warten{uhr, t.Programmende, true};
    Zufall zufall{7};
    Ablaufkontext k{t, ansicht, zufall, warten, nullptr};
    Ohne() { ansicht.Mitschreiben = true; }
};

// Der Tonschalter bringt Stimmen und Geräusche zum Schweigen, nur das
// Anklopfen nicht; "Geräusche" aus lässt die Stimmen sprechen.
TEST(Abspielen, TonschalterUndGeraeuscheSchaltenWasErklingt) {
    struct Fall {
        bool tonAn, geraeusche;
        const char* schluessel;
        bool erklingt;
    };
    const Fall faelle[] = {
        {true, true, "flatsch", true},     {false, true, "flatsch", false},
        {true, false, "flatsch", false},   {false, false, "Anklopfen", true},
        {true, true, "kontra", true},      {false, true, "kontra", false},
        {true, false, "kontra", true},
    };
    for (const Fall& f : faelle) {
        Ohne o;
        o.t.TonAn = f.tonAn;
        o.t.Geraeusche = f.geraeusche;
        o.t.Sprachausgabe = true;
        Abspielen(o.k, f.schluessel, 2, true);
        EXPECT_EQ(!o.ansicht.Stimmen.empty(), f.erklingt)
            << f.schluessel << " TonAn " << f.tonAn << " Geräusche " << f.geraeusche;
    }
}

#if BRIX_GRENZPRUEFUNG
// Ein Ablauf, der einen Schlüssel ohne Stimme spricht, bricht in den Testläufen ab.
TEST(AbspielenDeathTest, SchluesselOhneStimmeBrichtAb) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Ohne o;
            Abspielen(o.k, "GibtEsNicht", 2, true);
        },
        "GibtEsNicht");
    Ohne o;
    Abspielen(o.k, "DASWILLICHSEHEN", 2, true);  // Schreibung zählt nicht
    EXPECT_EQ(o.ansicht.Stimmen.size(), 1u);
}
#endif

}  // namespace
}  // namespace brix
