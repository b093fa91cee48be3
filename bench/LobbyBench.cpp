// Die Lobby bei vollem Haus: 200 Spieler betreten das Foyer, 60 von ihnen
// eröffnen einen Tisch, 120 setzen sich dazu, und die Namensantworten der
// Tischkanäle kommen herein. Gemessen wird der ganze Schwall durch den
// Verteiler der Lobby (Zeilen lesen, Kennwörter, Prüfzahl, Liste), wie er
// aus dem Socket käme; die Liste zählt danach 200 Spieler.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <string>
#include <vector>

#include "net/Lobby.h"

namespace {

using namespace brix;

QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "brix_bench_lobby";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

std::vector<std::string> VollesHaus() {
    std::vector<std::string> z;
    auto nick = [](int i) { return "Spieler" + std::to_string(i) + "x"; };
    auto praefix = [&](int i) { return ":" + nick(i) + "!~u@10.0.0." + std::to_string(i % 250) + " "; };
    for (int i = 0; i < 200; ++i) z.push_back(praefix(i) + "JOIN :+LdxFoyer");
    for (int t = 0; t < 60; ++t) {
        const int h = t * 3;
        const std::string host = nick(h);
        z.push_back(praefix(h) + "PART +LdxFoyer :");
        z.push_back(praefix(h) + "PRIVMSG +LdxFoyer :*SP100CHAT*" + ChatzeileBauen(host, "Ich mache einen Tisch auf!"));
        std::string namen = host;
        for (int g = 1; g <= 2; ++g) {
            z.push_back(praefix(h + g) + "PART +LdxFoyer :");
            z.push_back(praefix(h + g) + "PRIVMSG +LdxFoyer :*GEHEANTISCH*" + host);
            namen += " " + nick(h + g);
        }
        z.push_back(":lobby.test 353 Ich = +Ldx" + host + " :" + namen);
        z.push_back(":lobby.test 366 Ich +Ldx" + host + " :End of NAMES list");
    }
    return z;
}

void BM_Lobby200Spieler60Tische(benchmark::State& state) {
    App();
    const auto zeilen = VollesHaus();
    Systemuhr uhr;
    bool ende = false;
    Wartehilfe w(uhr, ende);
    Zufall z(1);
    int gezaehlt = 0;
    for (auto _ : state) {
        Lobby l(w, z, {});
        l.Liste.EigenerNick = "Ich";
        for (const auto& s : zeilen) l.IrcZeileVerarbeiten(s);
        gezaehlt = l.Liste.SpielerZaehlen();
        benchmark::DoNotOptimize(gezaehlt);
    }
    if (gezaehlt != 200) state.SkipWithError("die Liste zählt nicht 200 Spieler");
    state.counters["Zeilen"] = static_cast<double>(zeilen.size());
    state.counters["Spieler"] = gezaehlt;
}
BENCHMARK(BM_Lobby200Spieler60Tische)->Unit(benchmark::kMillisecond);

}  // namespace
