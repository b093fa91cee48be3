// Drei brix-skat-cli-Prozesse an einem Tisch über 127.0.0.1, jeder mit eigenem
// Einstellungsordner: eine Serie bis zum Ende, ein Gast, der mitten im Spiel
// stirbt, und ein Gast, der Unsinn schickt. Die Ports wählt der Test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "net/Tischnachrichten.h"
#include "tests/Netzprozess.h"

namespace {

const QString kCli = QStringLiteral(BRIX_CLI);
// Obergrenzen, damit ein hängender Prozess den Test nicht festhält; keine Zeitmessung.
constexpr int kHoechstens = 120000;

using brix::test::FreierPort;

// Ein brix-skat-cli mit eigenem Einstellungsordner (eigener Anwender);
// spur: jede Zeile am Tisch auf der Fehlerausgabe (BRIX_TISCHSPUR).
// abbruch: das Programm endet von selbst, sobald seine Spur so eine Zeile zeigt
// (BRIX_TISCHABBRUCH), etwa gleich nachdem es einen Zug nur einem Gast geschickt hat.
// einstellungen: Zeilen der Einstellungsdatei (etwa eine kurze Zugfrist).
struct Programm : brix::test::Programm {
    explicit Programm(const QStringList& argumente, bool spur = false, const char* abbruch = nullptr,
                      const std::string& einstellungen = {})
        : brix::test::Programm(kCli, argumente, Umgebung(spur, abbruch), einstellungen) {}
    static QProcessEnvironment Umgebung(bool spur, const char* abbruch) {
        QProcessEnvironment env;
        env.insert("BRIX_TISCHSPUR", spur ? "1" : "0");
        if (abbruch != nullptr) env.insert("BRIX_TISCHABBRUCH", abbruch);
        return env;
    }
};

QStringList Gastgeber(quint16 port, int gaeste, int saat) {
    return {"tisch", "--eroeffnen", "--port", QString::number(port), "--gaeste", QString::number(gaeste),
            "--seed", QString::number(saat)};
}
QStringList Gast(quint16 port, int saat) {
    return {"tisch", "--mitspielen", "127.0.0.1:" + QString::number(port), "--seed", QString::number(saat)};
}

// Eine rohe Tischverbindung von Hand: ein Gast ohne Programm (Daten- und Chatport)
// oder die angenommene Seite eines Gastgebers ohne Programm. Alles Empfangene sammelt
// sich in "empfangen"; auch was mit der Trennung zusammen ankam, geht nicht verloren.
struct RoheVerbindung {
    std::unique_ptr<QTcpSocket> daten, chat;
    std::string empfangen;

    // Verbindet sich als Gast mit dem Tisch auf port (und dem Chatport dahinter).
    bool Verbinden(quint16 port) {
        daten = std::make_unique<QTcpSocket>();
        chat = std::make_unique<QTcpSocket>();
        daten->connectToHost(QHostAddress::LocalHost, port);
        if (!daten->waitForConnected(kHoechstens)) return false;
        chat->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port + 1));
        return chat->waitForConnected(kHoechstens);
    }
    void Roh(const std::string& bytes) {
        daten->write(bytes.data(), static_cast<qint64>(bytes.size()));
        daten->waitForBytesWritten(kHoechstens);
    }
    void Senden(const std::string& befehl, const std::string& wert) { Roh(brix::ZeileBauen(befehl, wert)); }
    // Liest, bis text angekommen ist; false, wenn vorher nichts mehr kommt.
    bool Abwarten(const std::string& text) {
        while (empfangen.find(text) == std::string::npos) {
            const bool weiter = daten->waitForReadyRead(kHoechstens);
            empfangen += daten->readAll().toStdString();
            if (!weiter && empfangen.find(text) == std::string::npos) return false;
        }
        return true;
    }
    // Liest bis zur Trennung durch die Gegenseite; true, wenn sie getrennt hat.
    bool TrennungAbwarten() {
        while (daten->state() == QAbstractSocket::ConnectedState) {
            if (!daten->waitForReadyRead(kHoechstens)) break;
            empfangen += daten->readAll().toStdString();
        }
        empfangen += daten->readAll().toStdString();
        return daten->state() != QAbstractSocket::ConnectedState;
    }
    void Abbrechen() {
        daten->abort();
        if (chat) chat->abort();
    }
};

class TischProzess : public ::testing::Test {
protected:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "net_tests";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr) app_ = std::make_unique<QCoreApplication>(argc, argv);
        port_ = FreierPort();
        ASSERT_NE(port_, 0);
    }
    std::unique_ptr<QCoreApplication> app_;
    quint16 port_ = 0;
};

TEST_F(TischProzess, DreiProgrammeSpielenEineSerieUndBuchenGleich) {
    Programm wirt(Gastgeber(port_, 2, 11));
    ASSERT_TRUE(wirt.ZeileAbwarten("Tisch eröffnet")) << wirt.Fehler();
    Programm gast1(Gast(port_, 12));
    ASSERT_TRUE(gast1.ZeileAbwarten("Am Tisch")) << gast1.Fehler();
    Programm gast2(Gast(port_, 13));
    ASSERT_EQ(wirt.Ende(), 0) << wirt.Fehler();
    ASSERT_EQ(gast1.Ende(), 0) << gast1.Fehler();
    ASSERT_EQ(gast2.Ende(), 0) << gast2.Fehler();
    const auto b = wirt.Buchungen();
    ASSERT_EQ(b.size(), 24u) << wirt.aus;  // acht Runden am Tisch
    EXPECT_EQ(gast1.Buchungen(), b);
    EXPECT_EQ(gast2.Buchungen(), b);
    EXPECT_EQ(b.front().rfind("Spiel 1: ", 0), 0u);
    EXPECT_EQ(b.back().rfind("Spiel 24: ", 0), 0u);
}

// Mit Kontra/Re und Bock (der Gastgeber wählt die Hausregeln): Kontra und Re der
// Gäste gehen über den Gastgeber an alle, und alle drei buchen dieselben Zeilen.
TEST_F(TischProzess, MitKontraReUndBockBuchenAlleGleich) {
    QStringList g = Gastgeber(port_, 2, 71);
    g << "--funskat";
    Programm wirt(g);
    ASSERT_TRUE(wirt.ZeileAbwarten("Tisch eröffnet")) << wirt.Fehler();
    Programm gast1(Gast(port_, 72));
    ASSERT_TRUE(gast1.ZeileAbwarten("Am Tisch")) << gast1.Fehler();
    Programm gast2(Gast(port_, 73));
    ASSERT_EQ(wirt.Ende(), 0) << wirt.Fehler();
    ASSERT_EQ(gast1.Ende(), 0) << gast1.Fehler();
    ASSERT_EQ(gast2.Ende(), 0) << gast2.Fehler();
    const std::string fehler = wirt.Fehler();
    EXPECT_EQ(fehler.find("Abgelehnt"), std::string::npos) << fehler;
    // In dieser Serie gibt ein Gast Kontra; der Gastgeber prüft es und gibt es weiter.
    EXPECT_NE(fehler.find("Kontra von Platz"), std::string::npos) << fehler;
    const auto b = wirt.Buchungen();
    ASSERT_EQ(b.size(), 24u) << wirt.aus;
    EXPECT_EQ(gast1.Buchungen(), b);
    EXPECT_EQ(gast2.Buchungen(), b);
}

// Ein roher Gast reizt bis 264 und wird Alleinspieler; dann sagt er Spiele an, die
// es hier nicht gibt: Null ouvert Hand unter dem Reizwert, Null ohne Hand nach einem
// Handspiel, eine Spielart außerhalb der Tabelle. Jede wird abgelehnt und nicht
// angewandt; nach der dritten trennt der Gastgeber ihn, der Computer übernimmt den
// Platz, und die Serie geht zu Ende.
TEST_F(TischProzess, EineUnzulaessigeAnsageWirdAbgelehnt) {
    Programm wirt(Gastgeber(port_, 1, 91));
    ASSERT_TRUE(wirt.ZeileAbwarten("Tisch eröffnet")) << wirt.Fehler();
    RoheVerbindung roh;
    ASSERT_TRUE(roh.Verbinden(port_));
    roh.Senden("MITSPIELEN", "Roh");
    ASSERT_TRUE(roh.Abwarten("SP100JAALSERSATZSERVER:")) << roh.empfangen;
    roh.Senden("NAME", "Roh");
    roh.Senden("GESCHLECHT", "True");
    const struct {
        const char* spielart;
        const char* grund;
    } ansagen[] = {
        {"8", "TRUMPF 8: diese Spielart gibt es hier nicht"},
        {"5", "TRUMPF 5: diese Spielart gibt es hier nicht"},
        {"12", "TRUMPF 12: ungültig"},
    };
    // Er spielt ab dem ersten Spiel mit; danach alles auf einmal: was zu früh kommt,
    // wartet beim Gastgeber, bis er so weit ist.
    roh.Senden("CLIENTBEREIT", "");
    ASSERT_TRUE(roh.Abwarten("SP100SERVERBEREIT:")) << roh.empfangen;
    roh.Senden("CLIENTBEREITREIZEN", "");
    roh.Senden("REIZE", "WERT264");
    roh.Senden("CLIENTBEREITSKATTAUSCH", "x");
    roh.Senden("NEHMESKATAUF", "Nein");
    for (const auto& a : ansagen) roh.Senden("TRUMPF", a.spielart);
    // Der Gastgeber trennt die Verbindung.
    EXPECT_TRUE(roh.TrennungAbwarten());
    // Gesehen hat er das Spiel bis zu seiner Ansage, angenommen wurde keine.
    EXPECT_NE(roh.empfangen.find("SP100SERVERBEREITSKATTAUSCH:"), std::string::npos) << roh.empfangen;
    EXPECT_EQ(roh.empfangen.find("SP100TRUMPF:"), std::string::npos) << roh.empfangen;
    ASSERT_EQ(wirt.Ende(), 0) << wirt.Fehler();
    const std::string fehler = wirt.Fehler();
    for (const auto& a : ansagen)
        EXPECT_NE(fehler.find(std::string("Abgelehnt von Platz 2 (Roh): ") + a.grund), std::string::npos) << fehler;
    EXPECT_NE(fehler.find("der Computer übernimmt Platz 2"), std::string::npos) << fehler;
    EXPECT_EQ(wirt.Buchungen().size(), 24u) << wirt.aus;
}

TEST_F(TischProzess, EinGastStirbtUndDerComputerSpieltSeinenPlatzWeiter) {
    Programm wirt(Gastgeber(port_, 2, 21));
    ASSERT_TRUE(wirt.ZeileAbwarten("Tisch eröffnet")) << wirt.Fehler();
    Programm gast1(Gast(port_, 22));
    ASSERT_TRUE(gast1.ZeileAbwarten("Am Tisch")) << gast1.Fehler();
    Programm gast2(Gast(port_, 23));
    ASSERT_TRUE(gast2.ZeileAbwarten("Spiel 1:")) << gast2.Fehler();
    gast2.p.kill();
    gast2.p.waitForFinished(kHoechstens);
    ASSERT_EQ(wirt.Ende(), 0) << wirt.Fehler();
    const std::string fehler = wirt.Fehler();
    EXPECT_NE(fehler.find("wurde getrennt!"), std::string::npos) << fehler;
    const auto b = wirt.Buchungen();
    ASSERT_EQ(b.size(), 24u) << wirt.aus;
    EXPECT_NE(b.back().find(" Computer"), std::string::npos) << b.back();
    // Der andere Gast rechnet den Computersitz selbst, aus demselben Stand: dieselben Buchungen.
    ASSERT_EQ(gast1.Ende(), 0) << gast1.Fehler();
    EXPECT_EQ(gast1.Buchungen(), b);
}

// Stirbt der Gastgeber mitten in einem Spiel, öffnet der Ersatzserver (der zuerst
// angenommene Gast) den Tisch auf demselben Port neu, der andere Gast meldet sich
// dort wieder an, beide bringen das unterbrochene Spiel auf denselben Stand (auch was
// unterwegs war, als der Gastgeber starb), spielen es zu Ende und buchen bis zum Ende
// der Serie dieselben Zeilen; den Platz des Gastgebers spielt der Computer.
// Der Gastgeber stirbt, sobald seine Spur eine bestimmte Zeile zeigt: beim Reizen,
// bei Skat und Ansage, mitten im Stich. Genau an der Stelle stirbt er, wenn er ein
// Auflegen oder ein Kontra erst einem Gast geschickt oder das Auflegen eines Gastes
// noch nicht weitergegeben hat: beide Programme spielen das Spiel danach gleich.
// Ebenso, wenn er ein Gebot eines Gastes noch nicht beantwortet hat.
// Alle drei Programme schreiben ihre Spur; hängt einer, zeigt sie, worauf er wartet.
TEST_F(TischProzess, StirbtDerGastgeberUebernimmtDerErsatzserver) {
    struct Fall {
        int saat;
        const char* spur;  // so beginnt eine Zeile der Spur des Gastgebers ...
        int wievielte;     // ... zum wievielten Mal (0: er stirbt selbst bei der ersten)
        bool funSkat = false;
        const char* nachgetragen = nullptr;  // das Programm ohne diesen Zug bekommt ihn nachgetragen
    };
    const Fall faelle[] = {
        {51, "-> 2 REIZE", 8},        {71, "<- 3 PASSE", 3},   {81, "-> 2 NEHMESKATAUF", 1},
        {51, "-> 3 SKAT", 1},         {71, "-> 2 TRUMPF", 2},  {81, "-> 2 KARTE 1-1/", 2},
        {51, "<- 2 KARTE 1-5/", 1},   {71, "-> 3 KARTE 2-3/", 1}, {81, "-> 2 KARTE 1-9/", 2},
        // Der Gastgeber legt auf und erreicht nur noch Platz 2.
        {101, "-> 2 AUFGELEGT", 0, false, "Nachgetragen: AUFGELEGT"},
        // Ein Gast legt auf; der Gastgeber stirbt, bevor er es weitergibt.
        {101, "<- 3 AUFGELEGT", 0},   {104, "<- 2 AUFGELEGT", 0},
        // Ein Gast reizt; der Gastgeber stirbt, bevor er antwortet oder es weitergibt.
        // Der Computer hört danach für ihn in beiden Programmen beim selben Wert.
        {81, "<- 2 REIZE WERT22", 0},
        // Der Gastgeber sagt Kontra und erreicht nur noch Platz 2.
        {113, "-> 2 KONTRA", 0, true, "Nachgetragen: KONTRA"},
        // Vor dem ersten Spiel: der zweite Gast ist gerade angemeldet, der Ersatzserver
        // kennt ihn nur mit Namen, er selbst kennt den Ersatzserver; keiner spielt schon.
        {51, "-> 3 BRIXMYIP", 0},
        {71, "<- 3 CLIENTBEREIT", 0},
        // Nur der Ersatzserver erfuhr noch, dass der zweite Gast mitspielt.
        {81, "-> 2 NEUERSPIELER", 0},
        {91, "-> 3 SERVERBEREIT", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.spur) + " #" + std::to_string(f.wievielte) + " Saat " + std::to_string(f.saat));
        const quint16 port = FreierPort();
        ASSERT_NE(port, 0);
        QStringList argumente = Gastgeber(port, 2, f.saat);
        if (f.funSkat) argumente << "--funskat";
        Programm wirt(argumente, true, f.wievielte == 0 ? f.spur : nullptr);
        ASSERT_TRUE(wirt.ZeileAbwarten("Tisch eröffnet")) << wirt.Fehler();
        Programm ersatz(Gast(port, f.saat + 1), true);
        ASSERT_TRUE(ersatz.ZeileAbwarten("Am Tisch")) << ersatz.Fehler();
        Programm anderer(Gast(port, f.saat + 2), true);
        if (f.wievielte == 0) {
            wirt.Ende();
            ASSERT_NE(wirt.Fehler().find(std::string("Abbruch bei: ") + f.spur), std::string::npos) << wirt.Fehler();
        } else {
            ASSERT_TRUE(wirt.SpurAbwarten(f.spur, f.wievielte)) << wirt.Fehler();
            wirt.p.kill();
            wirt.p.waitForFinished(kHoechstens);
        }
        // Beide zu Ende warten: hängt einer, zeigt die Spur des anderen, worauf.
        const int endeErsatz = ersatz.Ende(), endeAnderer = anderer.Ende();
        ASSERT_EQ(endeErsatz, 0) << ersatz.Fehler() << "\n=== anderer Gast:\n" << anderer.Fehler();
        ASSERT_EQ(endeAnderer, 0) << anderer.Fehler() << "\n=== Ersatzserver:\n" << ersatz.Fehler();
        const std::string fe = ersatz.Fehler(), fa = anderer.Fehler();
        EXPECT_NE(fe.find("wurde unterbrochen!"), std::string::npos) << fe;
        EXPECT_NE(fe.find("ist wieder angemeldet!"), std::string::npos) << fe;
        EXPECT_NE(fa.find("Wieder am Tisch"), std::string::npos) << fa;
        EXPECT_EQ(fa.find("ist unterbrochen!"), std::string::npos) << fa;
        for (const std::string* fehler : {&fe, &fa}) {
            EXPECT_EQ(fehler->find("Abgelehnt"), std::string::npos) << *fehler;
            EXPECT_EQ(fehler->find("kam nicht an"), std::string::npos) << *fehler;
            EXPECT_EQ(fehler->find("kamen nicht an"), std::string::npos) << *fehler;
        }
        if (f.nachgetragen != nullptr) {
            EXPECT_NE((fe + fa).find(f.nachgetragen), std::string::npos) << fe << "\n=== anderer Gast:\n" << fa;
        }
        const auto b = ersatz.Buchungen();
        ASSERT_EQ(b.size(), 24u) << ersatz.aus;
        EXPECT_EQ(anderer.Buchungen(), b);
        // Am Ende sitzt der Computer auf dem Platz des Gastgebers, die beiden Gäste spielen noch.
        const std::string bogen = b.back().substr(b.back().find('|'));
        const std::size_t erster = bogen.find(" Computer");
        ASSERT_NE(erster, std::string::npos) << b.back();
        EXPECT_EQ(bogen.find(" Computer", erster + 1), std::string::npos) << b.back();
    }
}

// Stirbt der Gastgeber, gleich nachdem er den zweiten Gast angenommen hat, ist dessen
// Anmeldung nicht vollständig: er sitzt nicht am Tisch, meldet den Abbruch und endet
// mit einem Fehler, statt eine eigene Serie zu spielen. Der Ersatzserver spielt allein weiter.
TEST_F(TischProzess, StirbtDerGastgeberVorDerAnmeldungDesZweitenGastesSpieltNurDerErste) {
    Programm wirt(Gastgeber(port_, 2, 57), true, "-> 3 JAAKZEPTIERT");
    ASSERT_TRUE(wirt.ZeileAbwarten("Tisch eröffnet")) << wirt.Fehler();
    Programm ersatz(Gast(port_, 58));
    ASSERT_TRUE(ersatz.ZeileAbwarten("Am Tisch")) << ersatz.Fehler();
    Programm anderer(Gast(port_, 59));
    wirt.Ende();
    ASSERT_NE(wirt.Fehler().find("Abbruch bei: -> 3 JAAKZEPTIERT"), std::string::npos) << wirt.Fehler();
    EXPECT_NE(anderer.Ende(), 0) << anderer.Fehler();
    const std::string fa = anderer.Fehler();
    EXPECT_NE(fa.find("wurde unterbrochen!"), std::string::npos) << fa;
    EXPECT_EQ(fa.find("Serie beendet"), std::string::npos) << fa;
    EXPECT_TRUE(anderer.Buchungen().empty()) << anderer.aus;
    ASSERT_EQ(ersatz.Ende(), 0) << ersatz.Fehler();
    EXPECT_EQ(ersatz.Buchungen().size(), 24u) << ersatz.aus;
}

// Ohne Übernahme durch den Ersatzserver (--ohne-ersatzserver) spielt jeder Gast, dessen
// Gastgeber stirbt, die Serie an einem eigenen Tisch mit Computerspielern zu Ende.
TEST_F(TischProzess, StirbtDerGastgeberSpielenDieGaesteAllein) {
    Programm wirt(Gastgeber(port_, 2, 51));
    ASSERT_TRUE(wirt.ZeileAbwarten("Tisch eröffnet")) << wirt.Fehler();
    Programm gast1(Gast(port_, 52) << "--ohne-ersatzserver");
    ASSERT_TRUE(gast1.ZeileAbwarten("Am Tisch")) << gast1.Fehler();
    Programm gast2(Gast(port_, 53) << "--ohne-ersatzserver");
    ASSERT_TRUE(wirt.ZeileAbwarten("Spiel 1:")) << wirt.Fehler();
    wirt.p.kill();
    wirt.p.waitForFinished(kHoechstens);
    for (Programm* g : {&gast1, &gast2}) {
        ASSERT_EQ(g->Ende(), 0) << g->Fehler();
        EXPECT_EQ(g->Buchungen().size(), 24u) << g->aus;
        EXPECT_NE(g->Fehler().find("wurde unterbrochen!"), std::string::npos);
    }
}

// Sitzt nur der Ersatzserver am Tisch, spielt er nach dem Verlust des Gastgebers
// allein mit Computerspielern weiter.
TEST_F(TischProzess, StirbtDerGastgeberSpieltDerEinzigeGastAllein) {
    Programm wirt(Gastgeber(port_, 1, 61));
    ASSERT_TRUE(wirt.ZeileAbwarten("Tisch eröffnet")) << wirt.Fehler();
    Programm gast(Gast(port_, 62));
    ASSERT_TRUE(wirt.ZeileAbwarten("Spiel 1:")) << wirt.Fehler();
    wirt.p.kill();
    wirt.p.waitForFinished(kHoechstens);
    ASSERT_EQ(gast.Ende(), 0) << gast.Fehler();
    EXPECT_EQ(gast.Buchungen().size(), 24u) << gast.aus;
    EXPECT_NE(gast.Fehler().find("wurde unterbrochen!"), std::string::npos);
}

// Wer sich während der Serie anmeldet, spielt ab dem nächsten Spiel mit und
// bekommt den Stand: von da an bucht er dieselben Zeilen wie der Gastgeber.
TEST_F(TischProzess, EinNeuzugangSpieltAbDemNaechstenSpielMitDemStandDerSerie) {
    Programm wirt(Gastgeber(port_, 1, 41));
    ASSERT_TRUE(wirt.ZeileAbwarten("Tisch eröffnet")) << wirt.Fehler();
    Programm gast1(Gast(port_, 42));
    ASSERT_TRUE(wirt.ZeileAbwarten("Spiel 2:")) << wirt.Fehler();
    Programm spaet(Gast(port_, 43));
    ASSERT_EQ(wirt.Ende(), 0) << wirt.Fehler();
    ASSERT_EQ(gast1.Ende(), 0) << gast1.Fehler();
    ASSERT_EQ(spaet.Ende(), 0) << spaet.Fehler();
    const auto b = wirt.Buchungen();
    ASSERT_EQ(b.size(), 24u) << wirt.aus;
    EXPECT_EQ(gast1.Buchungen(), b);
    const auto s = spaet.Buchungen();
    ASSERT_FALSE(s.empty()) << spaet.Fehler();
    ASSERT_LT(s.size(), b.size());  // das erste Spiel hat er nicht mitgespielt
    EXPECT_EQ(s, std::vector<std::string>(b.end() - static_cast<std::ptrdiff_t>(s.size()), b.end()));
    // Vorher saß dort der Computer, danach der Neue.
    EXPECT_NE(b.front().find("Computer2"), std::string::npos) << b.front();
    EXPECT_EQ(b.back().find("Computer2"), std::string::npos) << b.back();
}

// Ein Neuzugang, der sein "CLIENTBEREIT" schickt, bevor sein Name steht (etwa weil
// der Name schon vergeben war), schickt es nicht noch einmal: der Gastgeber muss
// es sich bis zum Spiel merken, in dem der Neue mitspielt, sonst warten beide ewig.
TEST_F(TischProzess, BereitschaftVorDemNamenGiltFuerDasNaechsteSpiel) {
    Programm wirt(Gastgeber(port_, 1, 61));
    ASSERT_TRUE(wirt.ZeileAbwarten("Tisch eröffnet")) << wirt.Fehler();

    RoheVerbindung roh;
    ASSERT_TRUE(roh.Verbinden(port_));
    roh.Senden("MITSPIELEN", "Roh");
    ASSERT_TRUE(roh.Abwarten("SP100JAALSERSATZSERVER:")) << roh.empfangen;
    roh.Senden("CLIENTBEREIT", "");
    // Ein richtiger Gast füllt den Tisch; das erste Spiel beginnt ohne den Rohen.
    Programm gast(Gast(port_, 62));
    ASSERT_TRUE(wirt.ZeileAbwarten("Spiel 1:")) << wirt.Fehler();
    roh.Senden("NAME", "Roh");
    roh.Senden("GESCHLECHT", "True");
    // Beim nächsten Spielbeginn spielt er mit: Stand der Serie, dann "SERVERBEREIT".
    if (!roh.Abwarten("SP100PARTIENR:") && wirt.Ende() == 0 && wirt.Buchungen().size() == 24u)
        GTEST_SKIP() << "Die Serie war zu Ende, bevor der Name ankam (ein sehr langsamer Lauf).";
    ASSERT_NE(roh.empfangen.find("SP100PARTIENR:"), std::string::npos) << roh.empfangen << wirt.Fehler();
    ASSERT_TRUE(roh.Abwarten("SP100SERVERBEREIT:")) << roh.empfangen;
    roh.Abbrechen();
    ASSERT_EQ(wirt.Ende(), 0) << wirt.Fehler();
    ASSERT_EQ(gast.Ende(), 0) << gast.Fehler();
    EXPECT_EQ(wirt.Buchungen().size(), 24u) << wirt.aus;
    EXPECT_EQ(gast.Buchungen(), wirt.Buchungen());
}

// Ein roher Gast meldet sich an und schickt dann Unsinn: Zeilen ohne Rahmen,
// eine halbe Zeile, eine Karte außer der Reihe, ein Gebot außerhalb des Reizens
// und zuletzt eine überlange Zeile. Abgelehnt, getrennt; der Tisch spielt weiter.
TEST_F(TischProzess, UnsinnVomGastWirdAbgelehntUndNichtsBricht) {
    Programm wirt(Gastgeber(port_, 2, 31));
    ASSERT_TRUE(wirt.ZeileAbwarten("Tisch eröffnet")) << wirt.Fehler();
    Programm gast(Gast(port_, 32));
    ASSERT_TRUE(gast.ZeileAbwarten("Am Tisch")) << gast.Fehler();

    RoheVerbindung roh;
    ASSERT_TRUE(roh.Verbinden(port_));
    roh.Senden("MITSPIELEN", "Roh");
    roh.Senden("NAME", "Roh");
    // Angemeldet, sobald die Namen der anderen kommen.
    ASSERT_TRUE(roh.Abwarten("SP100NAME1:")) << roh.empfangen;
    roh.Roh("Unsinn ohne Rahmen\r\n:SP100:leer\r\n:SP100GIBTESNICHT:1\r\n\xFF\xFE\x00\x01\r\n");
    roh.Roh(":SP100KARTE:1-7/5\r\n");        // Karte außer der Reihe, vor dem Spiel
    roh.Roh(":SP100SKAT:ABCDEFGHI\r\n");     // Skat, ohne Alleinspieler zu sein
    roh.Roh(":SP100KAR");                    // eine halbe Zeile ...
    roh.Roh(std::string(brix::ZeilenGrenze + 10, 'x'));  // ... die zu lang wird
    // Der Gastgeber trennt die Verbindung.
    EXPECT_TRUE(roh.TrennungAbwarten());

    ASSERT_EQ(wirt.Ende(), 0) << wirt.Fehler();
    ASSERT_EQ(gast.Ende(), 0) << gast.Fehler();
    const std::string fehler = wirt.Fehler();
    EXPECT_NE(fehler.find("Abgelehnt von Platz"), std::string::npos) << fehler;
    EXPECT_NE(fehler.find("Verbindung getrennt"), std::string::npos) << fehler;
    const auto b = wirt.Buchungen();
    ASSERT_EQ(b.size(), 24u) << wirt.aus;
    EXPECT_EQ(gast.Buchungen(), b);
}

// Ein Gastgeber mit einer anderen Programmversion: der Gast erfährt es, die
// Verbindung ist getrennt, und das Programm endet mit der Meldung statt allein weiterzuspielen.
TEST_F(TischProzess, EineAndereVersionBeimGastgeberBeendetDenGast) {
    QTcpServer daten, chat;
    ASSERT_TRUE(daten.listen(QHostAddress::LocalHost, port_));
    ASSERT_TRUE(chat.listen(QHostAddress::LocalHost, static_cast<quint16>(port_ + 1)));
    Programm gast(Gast(port_, 81));
    ASSERT_TRUE(daten.waitForNewConnection(kHoechstens));
    RoheVerbindung wirt;
    wirt.daten.reset(daten.nextPendingConnection());
    ASSERT_TRUE(chat.waitForNewConnection(kHoechstens));
    wirt.chat.reset(chat.nextPendingConnection());
    ASSERT_TRUE(wirt.Abwarten("SP100MITSPIELEN:")) << wirt.empfangen;
    wirt.Senden("JAAKZEPTIERT", "2");
    ASSERT_TRUE(wirt.Abwarten("SP100VERSIONSNR:")) << wirt.empfangen;
    wirt.Senden("FALSCHEVERSION", "0.1");
    EXPECT_EQ(gast.Ende(), 4);  // keine Verbindung (1 bleibt den Dateien)
    const std::string fehler = gast.Fehler();
    EXPECT_NE(fehler.find("ist nicht kompatibel mit der vom Server verwendeten Version 0.1!"), std::string::npos)
        << fehler;
    EXPECT_NE(fehler.find("Die Verbindung wurde getrennt!"), std::string::npos) << fehler;
    EXPECT_TRUE(gast.Buchungen().empty()) << gast.aus;
}

// Zwei rohe Verbindungen, die sich nie anmelden, halten keinen Platz: die beiden
// richtigen Gäste, die danach kommen, sitzen sofort am Tisch. Ein dritter Gast
// erfährt, dass der Tisch voll ist (keine Socket-Meldung, kein "nicht erreicht").
TEST_F(TischProzess, OhneAnmeldungHaeltNiemandEinenPlatzUndEinVollerTischSagtEs) {
    Programm wirt(Gastgeber(port_, 2, 15));
    ASSERT_TRUE(wirt.ZeileAbwarten("Tisch eröffnet")) << wirt.Fehler();
    RoheVerbindung a, b;
    ASSERT_TRUE(a.Verbinden(port_));
    ASSERT_TRUE(b.Verbinden(port_));
    a.Roh(":SP100MITSP");  // eine halbe Zeile ist keine Anmeldung
    Programm gast1(Gast(port_, 16));
    ASSERT_TRUE(gast1.ZeileAbwarten("Am Tisch")) << gast1.Fehler() << wirt.Fehler();
    Programm gast2(Gast(port_, 17));
    ASSERT_TRUE(gast2.ZeileAbwarten("Am Tisch")) << gast2.Fehler() << wirt.Fehler();
    EXPECT_TRUE(a.TrennungAbwarten());
    EXPECT_TRUE(b.TrennungAbwarten());
    // Der Tisch ist voll: ein roher und ein richtiger Gast erfahren es.
    RoheVerbindung c;
    c.daten = std::make_unique<QTcpSocket>();
    c.daten->connectToHost(QHostAddress::LocalHost, port_);
    ASSERT_TRUE(c.daten->waitForConnected(kHoechstens));
    EXPECT_TRUE(c.Abwarten(":SP100TISCHVOLL:")) << c.empfangen;
    EXPECT_TRUE(c.TrennungAbwarten());
    Programm dritter(Gast(port_, 18));
    EXPECT_EQ(dritter.Ende(), 4);  // keine Verbindung
    const std::string fd = dritter.Fehler();
    EXPECT_NE(fd.find("Der Tisch ist schon voll besetzt."), std::string::npos) << fd;
    EXPECT_EQ(fd.find("konnte nicht erreicht werden"), std::string::npos) << fd;
    EXPECT_EQ(fd.find("Nummer:"), std::string::npos) << fd;
    ASSERT_EQ(wirt.Ende(), 0) << wirt.Fehler();
    ASSERT_EQ(gast1.Ende(), 0) << gast1.Fehler();
    ASSERT_EQ(gast2.Ende(), 0) << gast2.Fehler();
    EXPECT_NE(wirt.Fehler().find("ohne Anmeldung, die Verbindung weicht einer neuen"), std::string::npos);
    const auto buchungen = wirt.Buchungen();
    ASSERT_EQ(buchungen.size(), 24u) << wirt.aus;
    EXPECT_EQ(gast1.Buchungen(), buchungen);
    EXPECT_EQ(gast2.Buchungen(), buchungen);
}

// Wer sich nicht in wenigen Sekunden anmeldet, wird getrennt, auch wenn er jede
// Sekunde ein Byte schickt (Bytes ohne ganze Zeile sind kein Lebenszeichen). Danach
// setzt sich ein richtiger Gast und spielt die Serie.
TEST_F(TischProzess, EinByteJeSekundeHaeltKeinenPlatz) {
    Programm wirt(Gastgeber(port_, 1, 25));
    ASSERT_TRUE(wirt.ZeileAbwarten("Tisch eröffnet")) << wirt.Fehler();
    RoheVerbindung roh;
    ASSERT_TRUE(roh.Verbinden(port_));
    // Höchstens so viele Bytes; getrennt wird weit vorher.
    for (int i = 0; i < 120 && roh.daten->state() == QAbstractSocket::ConnectedState; ++i) {
        roh.daten->write("x", 1);
        roh.daten->waitForBytesWritten(1000);
        roh.daten->waitForReadyRead(1000);
        roh.empfangen += roh.daten->readAll().toStdString();
    }
    EXPECT_NE(roh.daten->state(), QAbstractSocket::ConnectedState);
    EXPECT_TRUE(wirt.SpurAbwarten("Platz 2: keine Anmeldung in", 1)) << wirt.Fehler();
    Programm gast(Gast(port_, 26));
    ASSERT_EQ(wirt.Ende(), 0) << wirt.Fehler();
    ASSERT_EQ(gast.Ende(), 0) << gast.Fehler();
    EXPECT_EQ(wirt.Buchungen().size(), 24u) << wirt.aus;
    EXPECT_EQ(gast.Buchungen(), wirt.Buchungen());
}

// Ein Gast, der angemeldet bleibt, aber nicht mehr spielt: nach der Zugfrist (hier
// kurz, "brixZugfrist") übernimmt der Computer seinen Platz wie bei einer verlorenen
// Verbindung. Vorher sehen Gastgeber und der andere Gast den Countdown, der Stille
// erfährt im Chat, warum er getrennt ist, und die Serie geht zu Ende.
TEST_F(TischProzess, EinGastDerNichtMehrSpieltVerliertNachDerZugfristSeinenPlatz) {
    const std::string kurz = "[Settings]\nbrixZugfrist=4\n";
    Programm wirt(Gastgeber(port_, 2, 35), false, nullptr, kurz);
    ASSERT_TRUE(wirt.ZeileAbwarten("Tisch eröffnet")) << wirt.Fehler();
    Programm gast(Gast(port_, 36), false, nullptr, kurz);
    ASSERT_TRUE(gast.ZeileAbwarten("Am Tisch")) << gast.Fehler();
    RoheVerbindung still;
    ASSERT_TRUE(still.Verbinden(port_));
    still.Senden("MITSPIELEN", "Still");
    still.Senden("NAME", "Still");
    still.Senden("GESCHLECHT", "True");
    // Bereit für das erste Spiel, zum Reizen und zum Skat, dann kein Zug mehr.
    still.Senden("CLIENTBEREIT", "");
    ASSERT_TRUE(still.Abwarten("SP100SERVERBEREIT:")) << still.empfangen;
    still.Senden("CLIENTBEREITREIZEN", "");
    still.Senden("CLIENTBEREITSKATTAUSCH", "x");
    EXPECT_TRUE(still.TrennungAbwarten());
    std::string chat;
    while (chat.find("Du hast zu lange nicht gespielt") == std::string::npos && still.chat->waitForReadyRead(10000))
        chat += still.chat->readAll().toStdString();
    chat += still.chat->readAll().toStdString();
    EXPECT_NE(chat.find("Du hast zu lange nicht gespielt"), std::string::npos) << chat;
    ASSERT_EQ(wirt.Ende(), 0) << wirt.Fehler();
    ASSERT_EQ(gast.Ende(), 0) << gast.Fehler();
    const std::string fw = wirt.Fehler(), fg = gast.Fehler();
    EXPECT_NE(fw.find("Still: noch 2 s\n"), std::string::npos)
        << fw;
    EXPECT_NE(fw.find("Still hat 4 Sekunden lang nicht gespielt: der Computer übernimmt den Platz."),
              std::string::npos)
        << fw;
    EXPECT_NE(fg.find("Still: noch 2 s\n"), std::string::npos)
        << fg;
    const auto b = wirt.Buchungen();
    ASSERT_EQ(b.size(), 24u) << wirt.aus;
    EXPECT_EQ(gast.Buchungen(), b);
    EXPECT_NE(b.back().find(" Computer"), std::string::npos) << b.back();
}

}  // namespace
