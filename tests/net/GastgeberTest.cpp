// Der Gastgeber als Instanz, die entscheidet: ein roher Gast über einen echten
// Socket, der Gastgeber mit dem echten Spielablauf und der fensterlosen
// Ansicht im selben Prozess. Züge außer der Reihe, fremde Karten, Karten, die
// nicht bedienen, und Gebote nach dem Passen werden abgelehnt und nicht
// angewandt; nach wiederholten Verstößen spielt der Computer den Platz, und
// das Spiel wird gebucht. Dazu das Keep-alive mit einer gestellten Uhr.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "core/Kartennamen.h"
#include "core/Stichregeln.h"
#include "flow/OhneFenster.h"
#include "flow/Spielablauf.h"
#include "net/Tischverbindung.h"
#include "tests/Netzprozess.h"

namespace brix {
namespace {

QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "net_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() != nullptr ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return *app;
}

using brix::test::FreierPort;

int K(const char* name) { return KarteAusName(name); }

// Der Gastgeber: Tisch, Uhr, Wartehilfe, Ansicht, Verbindung und Ablauf. Eine
// Notbremse beendet jedes Warten, falls der Test hängen würde.
struct Gastgeberseite {
    std::unique_ptr<Tisch> tp = std::make_unique<Tisch>();
    Tisch& t = *tp;
    Testuhr uhr{1000000};
    Wartehilfe warten{uhr, t.Programmende, true};
    Zufall zufall{3};
    AnsichtOhneFenster ansicht{t};
    std::vector<std::string> protokoll;
    Tischverbindung netz{t, warten, zufall, [this](const std::string& z) { protokoll.push_back(z); }};
    Ablaufkontext k{t, ansicht, zufall, warten, &netz, &netz};
    Spielablauf ablauf{k};
    QTimer notbremse;
    quint16 port = FreierPort();

    Gastgeberseite() {
        App();
        NamenSetzen(t, KartensatzFranzoesisch);
        t.Spieler[1].Name = "Wirt";
        OnlineRegelnAnwenden(t, false);
        t.Partie.ZufallGeber = false;
        netz.Ablauf = &ablauf;
        notbremse.setSingleShot(true);
        QObject::connect(&notbremse, &QTimer::timeout, [this] { t.Programmende = true; });
        notbremse.start(60000);
    }
    bool Im(const std::string& text) const {
        for (const auto& z : protokoll)
            if (z.find(text) != std::string::npos) return true;
        return false;
    }
};

// Ein Gast ohne Programm: ein Socket, der Zeilen schickt.
struct RoherGast {
    QTcpSocket daten, chat;
    std::string chatEmpfangen;
    bool Verbinden(quint16 port) {
        daten.connectToHost(QHostAddress::LocalHost, port);
        chat.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port + 1));
        QObject::connect(&chat, &QTcpSocket::readyRead, [this] { chatEmpfangen += chat.readAll().toStdString(); });
        return daten.waitForConnected(10000) && chat.waitForConnected(10000);
    }
    void Senden(const std::string& befehl, const std::string& p) {
        const std::string z = ZeileBauen(befehl, p);
        daten.write(z.data(), static_cast<qint64>(z.size()));
        daten.flush();
    }
};

// Der rohe Gast auf Platz 2, angemeldet und für Spielbeginn, Reizen und Skat
// bereit; eine feste Verteilung: Sitz 2 gibt, Sitz 3 spielt aus. Der Gastgeber
// hält alle Buben, der Gast Kreuz und Pik unter der Neun und Herz, Sitz 3 Kreuz
// und Pik von oben. Ein Spiel, dann ist Schluss; gebucht zählt die Buchungen.
void RoherGastAmFestenTisch(Gastgeberseite& g, RoherGast& gast, int& gebucht) {
    std::string fehler;
    ASSERT_TRUE(g.netz.Eroeffnen(g.port, fehler)) << fehler;
    ASSERT_TRUE(gast.Verbinden(g.port));
    gast.Senden("MITSPIELEN", "Roh");
    gast.Senden("NAME", "Roh");
    ASSERT_TRUE(g.netz.AufGaesteWarten(1));
    gast.Senden("CLIENTBEREIT", "");
    gast.Senden("CLIENTBEREITREIZEN", "");
    gast.Senden("CLIENTBEREITSKATTAUSCH", "x");
    static const std::array<std::array<int, 10>, 3> blaetter = {{
        {K("Kreuz-Bube"), K("Pik-Bube"), K("Herz-Bube"), K("Karo-Bube"), K("Herz-As"), K("Herz-10"),
         K("Karo-As"), K("Karo-10"), K("Herz-König"), K("Karo-König")},
        {K("Kreuz-8"), K("Kreuz-7"), K("Pik-8"), K("Pik-7"), K("Herz-Dame"), K("Herz-9"), K("Herz-8"),
         K("Herz-7"), K("Karo-Dame"), K("Karo-9")},
        {K("Kreuz-As"), K("Kreuz-10"), K("Kreuz-König"), K("Kreuz-Dame"), K("Pik-As"), K("Pik-10"),
         K("Pik-König"), K("Pik-Dame"), K("Kreuz-9"), K("Pik-9")},
    }};
    g.ablauf.Geben = [](Tisch& x) {
        KartenZuteilen(x, blaetter, {K("Karo-8"), K("Karo-7")});
        x.Spiel.Geber = 2;
        x.Stiche[1].Ausspieler = 3;
        PositionenSetzen(x);
    };
    g.ablauf.NachDemSpiel = [&gebucht](const Tisch&) { ++gebucht; };
    g.ansicht.Ergebnis = [](const std::string&, const std::string&) { return Ergebniswahl::Beenden; };
}

TEST(Gastgeber, LehntUngueltigeZuegeAbUndGibtDenPlatzNachDreiVerstoessenDemComputer) {
    Gastgeberseite g;
    RoherGast gast;
    int gebucht = 0;
    // Sitz 2 (der Gast) gibt, Sitz 3 (Computer) spielt aus, der Gast sitzt hinten und
    // hält Kreuz und Pik (was Sitz 3 allein hat) und Herz: er muss bedienen, Herz ist falsch.
    ASSERT_NO_FATAL_FAILURE(RoherGastAmFestenTisch(g, gast, gebucht));

    // Das Skript des Gastes, nach dem Stand des Gastgebers: passen, sobald er gefragt
    // wird; danach nacheinander drei ungültige Züge, jeder erst nach der Ablehnung des vorigen.
    Tisch& t = g.t;
    int schritt = 0;
    int herzIndex = 0;
    QTimer skript;
    QObject::connect(&skript, &QTimer::timeout, [&] {
        const int abgelehnt = g.netz.Abgelehnt();
        if (schritt == 0 && t.Phase == 1 && t.Spieler[2].ImReizen) {
            gast.Senden("PASSE", "WERT264");
            schritt = 1;
        } else if (schritt == 1 && t.Reiztabelle[63][2] == 0) {
            gast.Senden("REIZE", "WERT18");  // nach dem Passen
            schritt = 2;
        } else if (schritt == 2 && abgelehnt == 1 && t.Phase == 4 && t.AmSpiel == 2 &&
                   t.Stiche[1].Naechste == 3) {
            gast.Senden("KARTE", "1-1/" + std::to_string(K("Kreuz-As")));  // nicht seine Karte
            schritt = 3;
        } else if (schritt == 3 && abgelehnt == 2) {
            herzIndex = K("Herz-Dame");
            gast.Senden("KARTE", "1-1/" + std::to_string(herzIndex));  // bedient nicht
            schritt = 4;
        }
    });
    skript.start(5);
    g.ablauf.Lauf();
    skript.stop();

    ASSERT_FALSE(t.Programmende) << "der Test hing";
    EXPECT_EQ(schritt, 4);
    EXPECT_EQ(g.netz.Abgelehnt(), 3);
    EXPECT_TRUE(g.Im("REIZE WERT18: hat schon gepasst"));
    EXPECT_TRUE(g.Im("nicht in seiner Hand"));
    EXPECT_TRUE(g.Im("muss bedienen"));
    EXPECT_TRUE(g.Im("der Computer übernimmt Platz 2"));
    // Der Computer hat für Sitz 2 bedient, und das Spiel ist gebucht.
    EXPECT_TRUE(t.IstComputer[2]);
    EXPECT_EQ(gebucht, 1);
    EXPECT_FALSE(g.ablauf.Abgebrochen) << g.ablauf.Abbruchgrund;
    const Stich& erster = t.Stiche[1];
    int vonGast = 0;
    for (int i = 1; i <= 3; ++i)
        if (erster.Karten[i] >= 1 && t.Karten[erster.Karten[i]].Ursprung == 2) vonGast = erster.Karten[i];
    ASSERT_NE(vonGast, 0);
    EXPECT_NE(vonGast, herzIndex);
    EXPECT_EQ(t.Karten[vonGast].Farbe, t.Karten[erster.Karten[1]].Farbe);
    // Nach dem Trennen ist der Socket des Gastes zu.
    for (int i = 0; i < 100 && gast.daten.state() == QAbstractSocket::ConnectedState; ++i)
        gast.daten.waitForDisconnected(100);
    EXPECT_NE(gast.daten.state(), QAbstractSocket::ConnectedState);
}

// Gebote und Passen außer der Reihe: der Gast sitzt hinten und passt gleich zu
// Beginn des Reizens bei 18, bevor er gefragt wird; vorn reizen Gastgeber und
// Computer über 18 hinaus. Gefragt wird er erst danach, zu einem höheren Wert: das
// frühe Passen gilt nicht (sonst wartete der Tisch ewig auf seine Antwort), ein
// Gebot unter dem gefragten Wert ebenso wenig, und beide werden gezählt wie jeder
// andere Verstoß. Beim dritten spielt der Computer den Platz, das Spiel wird gebucht.
TEST(Gastgeber, GeboteUndPassenAusserDerReiheWerdenAbgelehnt) {
    Gastgeberseite g;
    RoherGast gast;
    int gebucht = 0;
    // Sitz 2 (der Gast) gibt und sitzt hinten; der Gastgeber (Mittelhand) hält alle
    // Buben und reizt, Sitz 3 (Vorhand) hält Kreuz und Pik und hält mit.
    ASSERT_NO_FATAL_FAILURE(RoherGastAmFestenTisch(g, gast, gebucht));

    Tisch& t = g.t;
    int schritt = 0;
    QTimer skript;
    QObject::connect(&skript, &QTimer::timeout, [&] {
        const int abgelehnt = g.netz.Abgelehnt();
        if (schritt == 0 && t.Phase == 1) {
            gast.Senden("PASSE", "WERT18");  // bevor er gefragt wird
            schritt = 1;
        } else if (schritt == 1 && abgelehnt == 1) {
            gast.Senden("REIZE", "WERT18");  // unter dem Wert, zu dem er jetzt dran ist
            schritt = 2;
        } else if (schritt == 2 && abgelehnt == 2) {
            gast.Senden("PASSE", "WERT18");
            schritt = 3;
        }
    });
    skript.start(5);
    g.ablauf.Lauf();
    skript.stop();

    ASSERT_FALSE(t.Programmende) << "der Test hing";
    EXPECT_EQ(schritt, 3);
    EXPECT_EQ(g.netz.Abgelehnt(), 3);
    EXPECT_TRUE(g.Im("PASSE WERT18: nicht am Zug"));
    EXPECT_TRUE(g.Im("REIZE WERT18: nicht am Zug"));
    EXPECT_FALSE(g.Im("unter dem Wert auf dem Tisch"));
    EXPECT_TRUE(g.Im("der Computer übernimmt Platz 2"));
    // Kein frühes Passen steht in der Reiztabelle des Gastes.
    EXPECT_NE(t.Reiztabelle[1][2], 0);
    EXPECT_TRUE(t.IstComputer[2]);
    EXPECT_EQ(gebucht, 1);
    EXPECT_FALSE(g.ablauf.Abgebrochen) << g.ablauf.Abbruchgrund;
}

// Der erste angenommene Gast wird Ersatzserver, der zweite nur angenommen; beide
// erfahren Sitz und Adresse des Ersatzservers. Geht der Ersatzserver, wird es der andere.
TEST(Gastgeber, BestimmtDenErsatzserverUndErsetztIhnBeimAbgang) {
    Gastgeberseite g;
    std::string fehler;
    ASSERT_TRUE(g.netz.Eroeffnen(g.port, fehler)) << fehler;
    RoherGast a, b;
    std::string vonA, vonB;
    ASSERT_TRUE(a.Verbinden(g.port));
    QObject::connect(&a.daten, &QTcpSocket::readyRead, [&] { vonA += a.daten.readAll().toStdString(); });
    a.Senden("MITSPIELEN", "Anna");
    a.Senden("NAME", "Anna");
    ASSERT_TRUE(g.netz.AufGaesteWarten(1));
    ASSERT_TRUE(b.Verbinden(g.port));
    QObject::connect(&b.daten, &QTcpSocket::readyRead, [&] { vonB += b.daten.readAll().toStdString(); });
    b.Senden("MITSPIELEN", "Bert");
    b.Senden("NAME", "Bert");
    ASSERT_TRUE(g.netz.AufGaesteWarten(2));
    const auto da = [](const std::string& ein, const std::string& zeile) {
        return ein.find(zeile + "\r\n") != std::string::npos;
    };
    ASSERT_TRUE(g.warten.WartenBis([&] {
        return da(vonA, ":SP100ERSATZSERVER:2127.0.0.1") && da(vonB, ":SP100ERSATZSERVER:2127.0.0.1");
    })) << vonA << "\n" << vonB;
    EXPECT_TRUE(da(vonA, ":SP100JAALSERSATZSERVER:2")) << vonA;
    EXPECT_TRUE(da(vonB, ":SP100JAAKZEPTIERT:3")) << vonB;
    // Anna geht: Bert wird Ersatzserver, und Platz 2 heißt wieder "Computer1".
    a.daten.disconnectFromHost();
    ASSERT_TRUE(g.warten.WartenBis([&] { return da(vonB, ":SP100ERSATZSERVER:3127.0.0.1"); })) << vonB;
    EXPECT_TRUE(da(vonB, ":SP100NAME2:Computer1")) << vonB;
    EXPECT_EQ(g.netz.AngemeldeteGaeste(), 1);
}

// Keep-alive: nach 30 Sekunden Stille ein "~PING~"; ein "~PONG~" setzt zurück;
// wer zwei Pings nicht beantwortet, ist beim dritten Termin getrennt.
TEST(Gastgeber, KeepAliveTrenntErstNachZweiUnbeantwortetenPings) {
    Gastgeberseite g;
    std::string fehler;
    ASSERT_TRUE(g.netz.Eroeffnen(g.port, fehler)) << fehler;
    RoherGast gast;
    ASSERT_TRUE(gast.Verbinden(g.port));
    gast.Senden("MITSPIELEN", "Still");
    gast.Senden("NAME", "Still");
    ASSERT_TRUE(g.netz.AufGaesteWarten(1));
    const auto pings = [&] {
        std::size_t n = 0;
        for (std::size_t p = gast.chatEmpfangen.find("~PING~"); p != std::string::npos;
             p = gast.chatEmpfangen.find("~PING~", p + 1))
            ++n;
        return n;
    };
    // Erste Frist: ein Ping; der Gast antwortet.
    g.uhr.Vorruecken(PingAbstand + 1);
    ASSERT_TRUE(g.warten.WartenBis([&] { return pings() == 1; }));
    // Die Chatzeile dahinter zeigt, wann der Gastgeber die Antwort gelesen hat.
    gast.chat.write("~PONG~\r\nHallo\r\n");
    gast.chat.flush();
    ASSERT_TRUE(g.warten.WartenBis([&] { return g.Im("Chat: Hallo"); }));
    // Zwei weitere Fristen ohne Antwort: zwei Pings, die Verbindung steht noch.
    for (std::size_t n = 2; n <= 3; ++n) {
        g.uhr.Vorruecken(PingAbstand + 1);
        ASSERT_TRUE(g.warten.WartenBis([&] { return pings() == n; })) << n;
        EXPECT_EQ(g.netz.AngemeldeteGaeste(), 1);
    }
    // Die dritte Frist ohne Antwort: getrennt, der Platz ist wieder frei.
    g.uhr.Vorruecken(PingAbstand + 1);
    ASSERT_TRUE(g.warten.WartenBis([&] { return g.netz.AngemeldeteGaeste() == 0; }));
    EXPECT_TRUE(g.Im("Timeout! Keine Verbindung zu Still!"));
    EXPECT_EQ(Trimmen(g.t.Spieler[2].Name), "Computer1");
}

// Ein Wirt ohne Programm: beantwortet "MITSPIELEN" mit einer festen Zeile, den
// Namen des Gastes mit seinem eigenen und sammelt, was der Gast auf der Datenleitung schickt.
struct RoherWirt {
    QTcpServer daten, chat;
    std::string antwort;
    std::string empfangen;
    bool Oeffnen(quint16 port, const std::string& befehl, const std::string& parameter) {
        antwort = ZeileBauen(befehl, parameter);
        QObject::connect(&daten, &QTcpServer::newConnection, [this] {
            QTcpSocket* s = daten.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, [this, s] {
                const bool gefragt = empfangen.find("MITSPIELEN") != std::string::npos;
                const bool benannt = empfangen.find(":SP100NAME:") != std::string::npos;
                empfangen += s->readAll().toStdString();
                if (!gefragt && empfangen.find("MITSPIELEN") != std::string::npos) {
                    s->write(antwort.data(), static_cast<qint64>(antwort.size()));
                    s->flush();
                }
                // Auf den Namen antwortet er mit den Namen der anderen: die Anmeldung ist vollständig.
                if (!benannt && empfangen.find(":SP100NAME:") != std::string::npos) {
                    const std::string namen = ZeileBauen("NAME1", "Wirt") + ZeileBauen("BRIXMYIP", "000");
                    s->write(namen.data(), static_cast<qint64>(namen.size()));
                    s->flush();
                }
            });
        });
        QObject::connect(&chat, &QTcpServer::newConnection, [this] { chat.nextPendingConnection(); });
        return daten.listen(QHostAddress::LocalHost, port) &&
               chat.listen(QHostAddress::LocalHost, static_cast<quint16>(port + 1));
    }
};

// Ein Gast, der an einem Tisch abgewiesen wurde oder einen Tisch verlassen hat,
// wartet am nächsten Tisch wieder auf die Antwort des Gastgebers und meldet sich
// dort mit Namen und Version an.
TEST(Gast, NachAbweisungUndNachDemVerlassenAnDenNaechstenTisch) {
    App();
    auto tp = std::make_unique<Tisch>();
    Tisch& t = *tp;
    Systemuhr uhr;
    Wartehilfe warten{uhr, t.Programmende, true};
    Zufall zufall{5};
    Tischverbindung netz{t, warten, zufall, nullptr};
    NamenSetzen(t, KartensatzFranzoesisch);
    t.Spieler[1].Name = "Gast";
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [&t] { t.Programmende = true; });
    notbremse.start(30000);
    struct Tischbesuch {
        const char* antwort;
        const char* parameter;
        bool angenommen;
        int sitz;
    };
    const Tischbesuch besuche[] = {
        {"NEIN", "Wirt1", false, 0},
        {"JAAKZEPTIERT", "2", true, 2},
        {"JAALSERSATZSERVER", "3", true, 3},
    };
    for (const Tischbesuch& b : besuche) {
        SCOPED_TRACE(b.antwort);
        RoherWirt wirt;
        const quint16 port = FreierPort();
        ASSERT_TRUE(wirt.Oeffnen(port, b.antwort, b.parameter));
        std::string fehler;
        EXPECT_EQ(netz.Mitspielen(QStringLiteral("127.0.0.1"), port, 10000, fehler), b.angenommen) << fehler;
        if (!b.angenommen) {
            EXPECT_EQ(fehler, "Du wurdest von Wirt1 nicht akzeptiert!");
            continue;
        }
        EXPECT_TRUE(warten.WartenBis([&] { return wirt.empfangen.find("VERSIONSNR") != std::string::npos; }))
            << wirt.empfangen;
        EXPECT_NE(wirt.empfangen.find("NAME"), std::string::npos) << wirt.empfangen;
        EXPECT_EQ(netz.SitzBeimEintritt(), b.sitz);
        netz.TischSchliessen();
    }
}

}  // namespace
}  // namespace brix
