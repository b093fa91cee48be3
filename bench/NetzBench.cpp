// Der Weg einer Karte am Tisch über Loopback: Gast A schickt "KARTE", der
// Gastgeber prüft sie (am Zug, in der Hand, bedient), trägt sie ein und reicht
// sie an Gast B weiter. Gemessen wird von A's Senden bis B die Zeile hat.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <string>

#include "core/Kartennamen.h"
#include "net/Tischverbindung.h"
#include "tests/Netzprozess.h"

namespace {

using namespace brix;

QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "brix_bench_net";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

using brix::test::FreierPort;

struct Gast {
    QTcpSocket daten, chat;
    std::string ein;
    void Verbinden(quint16 port, const std::string& name) {
        daten.connectToHost(QHostAddress::LocalHost, port);
        daten.waitForConnected(5000);
        daten.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        chat.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port + 1));
        chat.waitForConnected(5000);
        Senden("MITSPIELEN", name);
        Senden("NAME", name);
        Senden("CLIENTBEREIT", "");
    }
    void Senden(const std::string& b, const std::string& p) {
        const std::string z = ZeileBauen(b, p);
        daten.write(z.data(), static_cast<qint64>(z.size()));
        daten.flush();
    }
};

void BM_KarteVonGastZuGast(benchmark::State& state) {
    App();
    auto tp = std::make_unique<Tisch>();
    Tisch& t = *tp;
    NamenSetzen(t, KartensatzFranzoesisch);
    t.Spieler[1].Name = "Wirt";
    Systemuhr uhr;
    Wartehilfe w(uhr, t.Programmende, true);
    Zufall z(1);
    Tischverbindung netz(t, w, z, nullptr);
    std::string fehler;
    const quint16 port = FreierPort();
    if (!netz.Eroeffnen(port, fehler)) {
        state.SkipWithError(fehler.c_str());
        return;
    }
    Gast a, b;
    a.Verbinden(port, "A");
    b.Verbinden(port, "B");
    netz.AufGaesteWarten(2);
    // Beide spielen mit; dann ein Stich, in dem A (Platz 2) ausspielt.
    for (int c = 1; c <= 32; ++c) {
        t.Karten[c].Besitzer = c <= 10 ? 1 : c <= 20 ? 2 : c <= 30 ? 3 : ImSkat;
        t.Karten[c].Zustand = ZustandHand;
    }
    t.Spiel.Geber = 1;
    t.Stiche[1].Ausspieler = 2;
    netz.Gleichlauf("SERVERBEREIT");
    QObject::connect(&b.daten, &QTcpSocket::readyRead, [&] { b.ein += b.daten.readAll().toStdString(); });
    t.Phase = 4;
    t.Spiel.Stich = 1;
    t.Spiel.Spielart = Grand;
    t.Stiche[1].Naechste = 1;
    t.AmSpiel = 2;
    const int karte = 15;
    const std::string erwartet = ":SP100KARTE:2-1/15\r\n";
    for (auto _ : state) {
        t.GespielteKarten[1][2] = 0;
        b.ein.clear();
        a.Senden("KARTE", "1-1/" + std::to_string(karte));
        w.WartenBis([&] { return b.ein.find(erwartet) != std::string::npos; });
    }
    state.counters["abgelehnt"] = netz.Abgelehnt();
    netz.AlleVerbindungenTrennen();
}
BENCHMARK(BM_KarteVonGastZuGast)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
