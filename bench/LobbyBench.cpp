// Die Lobby bei vollem Haus: 200 Spieler betreten das Foyer, 60 von ihnen
// eröffnen einen Tisch, 120 setzen sich dazu, und die Namensantworten der
// Tischkanäle kommen herein. Gemessen wird der ganze Schwall durch den
// Verteiler der Lobby (Zeilen lesen, Kennwörter, Prüfzahl, Liste), wie er
// aus dem Socket käme; die Liste zählt danach 200 Spieler.
//
// Dazu dasselbe volle Haus an einem echten ngircd (wenn installiert): 200
// rohe IRC-Clients sitzen im Foyer und an 60 vollen Tischen; gemessen wird
// die Anmeldung eines Spielers bis zur vollständigen Liste, wie er sie sähe.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/Lobby.h"
#include "tests/lobby/Ircserver.h"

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

// Wartet mit laufender Ereignisschleife, bis die Bedingung gilt (höchstens 60 s).
bool Bis(Wartehilfe& w, const std::function<bool()>& bedingung) {
    bool vorbei = false;
    QTimer t;
    t.setSingleShot(true);
    QObject::connect(&t, &QTimer::timeout, [&] { vorbei = true; });
    t.start(60000);
    w.WartenBis([&] { return bedingung() || vorbei; });
    return bedingung();
}

// Ein roher IRC-Client des vollen Hauses.
struct Gast {
    QTcpSocket s;
    std::string empfangen;
    void Senden(const std::string& zeile) { s.write((zeile + "\r\n").c_str()); }
};

void BM_LobbyAnmeldungAmEchtenServer(benchmark::State& state) {
    App();
    if (!QFileInfo::exists(QStringLiteral("/usr/sbin/ngircd"))) {
        state.SkipWithError("ngircd ist nicht installiert");
        for (auto _ : state) {
        }
        return;
    }
    Systemuhr uhr;
    bool ende = false;
    Wartehilfe w(uhr, ende);
    test::Ircserver server("lobby.bench");
    if (!server.Starten()) {
        state.SkipWithError("ngircd startet nicht");
        for (auto _ : state) {
        }
        return;
    }
    const Lobbykanaele k = Lobbyeinstellungen{}.Kanaele;
    // 200 Spieler: 60 volle Tische (Gastgeber und zwei Gäste), 20 im Foyer.
    std::vector<std::unique_ptr<Gast>> haus;
    auto nick = [](int i) { return "Spieler" + std::to_string(i) + "x"; };
    for (int i = 0; i < 200; ++i) {
        auto g = std::make_unique<Gast>();
        Gast* p = g.get();
        QObject::connect(&p->s, &QTcpSocket::readyRead, [p] { p->empfangen += p->s.readAll().toStdString(); });
        p->s.connectToHost("127.0.0.1", server.Port());
        haus.push_back(std::move(g));
    }
    const auto alle = [&](const char* was) {
        return Bis(w, [&] {
            for (const auto& g : haus)
                if (g->empfangen.find(was) == std::string::npos) return false;
            return true;
        });
    };
    if (!Bis(w, [&] {
            for (const auto& g : haus)
                if (g->s.state() != QAbstractSocket::ConnectedState) return false;
            return true;
        })) {
        state.SkipWithError("nicht alle 200 verbunden");
        for (auto _ : state) {
        }
        return;
    }
    for (int i = 0; i < 200; ++i) {
        Gast& g = *haus[static_cast<std::size_t>(i)];
        g.Senden(std::string("PASS ") + test::IrcPasswort);
        g.Senden("USER b b b :b");
        g.Senden("NICK " + nick(i));
    }
    if (!alle(" 001 ")) {
        state.SkipWithError("nicht alle 200 angemeldet");
        for (auto _ : state) {
        }
        return;
    }
    for (int i = 0; i < 200; ++i) {
        Gast& g = *haus[static_cast<std::size_t>(i)];
        if (i >= 180) {
            g.Senden("JOIN " + k.Foyer);
        } else {
            const int host = i - i % 3;
            if (i == host) g.Senden("JOIN " + k.Tischliste);
            g.Senden("JOIN " + k.Tischkanal(nick(host)));
        }
    }
    if (!alle(" 366 ")) {
        state.SkipWithError("nicht alle 200 in ihren Kanälen");
        for (auto _ : state) {
        }
        return;
    }
    Lobbyeinstellungen e;
    e.Server = "127.0.0.1";
    e.Port = server.Port();
    e.Passwort = test::IrcPasswort;
    Zufall z(1);
    int gezaehlt = 0;
    int durchlauf = 0;
    for (auto _ : state) {
        Lobby l(w, z, e);
        std::string fehler;
        if (!l.IrcAnmelden("Neuling" + std::to_string(durchlauf++), fehler)) {
            state.SkipWithError(("Anmeldung: " + fehler).c_str());
            break;
        }
        // Sich selbst zählt die Liste im Foyer mit.
        Bis(w, [&] { return l.Liste.SpielerZaehlen() == 201; });
        gezaehlt = l.Liste.SpielerZaehlen();
        l.LobbyAbmelden();
    }
    if (gezaehlt != 201) state.SkipWithError("die Liste zählt nicht 201 Spieler");
    state.counters["Spieler"] = gezaehlt;
}
BENCHMARK(BM_LobbyAnmeldungAmEchtenServer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
