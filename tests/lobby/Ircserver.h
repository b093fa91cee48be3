// Ein echter ngircd für die Tests: eigene Konfigurationsdatei in einem
// Temp-Ordner, im Vordergrund auf einem freien Port von 127.0.0.1, ohne
// Daemon und ohne PID-Datei an Orten des Systems; läuft als der Anwender des
// Tests (auch als root). Zwei Server lassen sich zu einem Netz verbinden.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <unistd.h>

#include <string>
#include <vector>

namespace brix::test {

// Obergrenze jedes Wartens, damit ein hängender Server den Test nicht festhält.
inline constexpr int IrcHoechstens = 20000;
inline const char* const IrcPasswort = "t90210ab";

inline quint16 FreierIrcPort() {
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost, 0)) return 0;
    return s.serverPort();
}

// Ein roher IRC-Client der Tests, der schickt, was er will, und sammelt, was kommt.
// bis wartet (mit der Ereignisschleife des Tests), bis eine Bedingung gilt.
struct RoherIrcClient {
    QTcpSocket s;
    std::string empfangen;
    template <class Warten>
    RoherIrcClient(quint16 port, const std::string& nick, Warten bis) {
        QObject::connect(&s, &QTcpSocket::readyRead, [this] { empfangen += s.readAll().toStdString(); });
        s.connectToHost(QStringLiteral("127.0.0.1"), port);
        bis([&] { return s.state() == QAbstractSocket::ConnectedState; });
        Senden(std::string("PASS ") + IrcPasswort);
        Senden("USER roh roh roh :roh");
        Senden("NICK " + nick);
        bis([&] { return empfangen.find(" 001 ") != std::string::npos; });
    }
    void Senden(const std::string& zeile) {
        s.write((zeile + "\r\n").c_str());
        s.flush();
    }
    // Wie oft teil seit dem Anfang angekommen ist.
    std::size_t Anzahl(const std::string& teil) const {
        std::size_t n = 0;
        for (std::size_t p = empfangen.find(teil); p != std::string::npos; p = empfangen.find(teil, p + 1)) ++n;
        return n;
    }
};

class Ircserver {
public:
    struct Nachbar {
        std::string Name;
        quint16 Port = 0;
        bool Aktiv = false;  // baut die Verbindung selbst auf
    };

    explicit Ircserver(std::string name) : name_(std::move(name)) {}
    ~Ircserver() { Stoppen(); }

    const std::string& Name() const { return name_; }
    quint16 Port() const { return port_; }
    // Vor dem Start: der Port (0: ein freier) und die Nachbarn im Netz.
    void PortSetzen(quint16 p) { port_ = p; }
    void NachbarHinzufuegen(const Nachbar& n) { nachbarn_.push_back(n); }
    // Ein Operator, den der Server mit "OPER" zulässt.
    void OperatorHinzufuegen(const std::string& name, const std::string& passwort) {
        operatoren_.push_back({name, passwort});
    }

    // Startet mit einer fertigen Konfigurationsdatei; nur Port, Adresse,
    // PID-Datei und Anwender werden für den Test ersetzt.
    bool StartenMitVorlage(const std::string& vorlage) {
        if (port_ == 0) port_ = FreierIrcPort();
        QFile v(QString::fromStdString(vorlage));
        if (!v.open(QIODevice::ReadOnly)) return false;
        std::string c;
        for (const QByteArray& roh : v.readAll().split('\n')) {
            const std::string z = roh.trimmed().toStdString();
            if (z.rfind("Ports", 0) == 0) c += "  Ports = " + std::to_string(port_) + "\n";
            else if (z.rfind("Listen", 0) == 0) c += "  Listen = 127.0.0.1\n";
            else if (z.rfind("PidFile", 0) == 0) c += "  PidFile = " + ordner_.filePath("ngircd.pid").toStdString() + "\n";
            else if (z.rfind("ServerUID", 0) == 0 || z.rfind("ServerGID", 0) == 0) continue;
            else if (z == "[Global]")
                c += z + "\n  ServerUID = " + std::to_string(getuid()) + "\n  ServerGID = " + std::to_string(getgid()) + "\n";
            else c += roh.toStdString() + "\n";
        }
        return Ausfuehren(c);
    }

    // Startet und wartet, bis der Server bereit ist.
    bool Starten() {
        if (port_ == 0) port_ = FreierIrcPort();
        std::string c = "[Global]\n  Name = " + name_ + "\n  Info = Testlobby\n  Ports = " + std::to_string(port_) +
                        "\n  Listen = 127.0.0.1\n  MotdPhrase = Testlobby\n  Password = " + IrcPasswort +
                        "\n  PidFile = " + ordner_.filePath("ngircd.pid").toStdString() +
                        "\n  ServerUID = " + std::to_string(getuid()) + "\n  ServerGID = " + std::to_string(getgid()) +
                        "\n[Limits]\n  MaxNickLength = 16\n  ConnectRetry = 5\n  MaxConnectionsIP = 0\n"
                        "[Options]\n  Ident = no\n  PAM = no\n  DNS = no\n";
        // Foyer und Tischliste sind fest angelegt: nur dann nehmen sie Zeilen
        // von Spielern an, die gerade nicht darin sind (z. B. "*FOYERBETRETEN*").
        for (const char* k : {"+LdxFoyer", "+LdxDsk", "+SKFunFoyer", "+SKFunDsk"})
            c += std::string("[Channel]\n  Name = ") + k + "\n";
        for (const auto& [n, p] : operatoren_) c += "[Operator]\n  Name = " + n + "\n  Password = " + p + "\n";
        for (const auto& n : nachbarn_) {
            c += "[Server]\n  Name = " + n.Name + "\n  Host = 127.0.0.1\n  MyPassword = " + Kennwort(name_, n.Name) +
                 "\n  PeerPassword = " + Kennwort(n.Name, name_) + "\n";
            if (n.Aktiv) c += "  Port = " + std::to_string(n.Port) + "\n";
            else c += "  Passive = yes\n";
        }
        return Ausfuehren(c);
    }

private:
    bool Ausfuehren(const std::string& c) {
        const std::string pfad = ordner_.filePath("ngircd.conf").toStdString();
        QFile f(QString::fromStdString(pfad));
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.write(c.c_str());
        f.close();
        p_.setProcessChannelMode(QProcess::MergedChannels);
        p_.start("/usr/sbin/ngircd", {"-n", "-f", QString::fromStdString(pfad)});
        return ZeileAbwarten("\" (on \"", "ready");
    }

public:

    // Wartet, bis der Server den Nachbarn als verbunden meldet.
    bool Verbunden(const std::string& nachbar) {
        return ZeileAbwarten("Server \"" + nachbar + "\" registered", "");
    }

    void Stoppen() {
        if (p_.state() == QProcess::NotRunning) return;
        p_.terminate();
        if (!p_.waitForFinished(5000)) {
            p_.kill();
            p_.waitForFinished(5000);
        }
    }
    // Beendet den Server hart (SIGKILL), wie ein abstürzender Server.
    void Toeten() {
        if (p_.state() == QProcess::NotRunning) return;
        p_.kill();
        p_.waitForFinished(5000);
    }

private:
    static std::string Kennwort(const std::string& von, const std::string& an) { return "pw-" + von + "-" + an; }

    bool ZeileAbwarten(const std::string& a, const std::string& b) {
        for (;;) {
            const std::size_t pa = ausgabe_.find(a);
            if (pa != std::string::npos && (b.empty() || ausgabe_.find(b, pa) != std::string::npos)) return true;
            if (p_.state() == QProcess::NotRunning && !p_.waitForStarted(0)) {
                if (!p_.waitForReadyRead(0)) return false;
            }
            if (!p_.waitForReadyRead(IrcHoechstens)) return false;
            ausgabe_ += p_.readAll().toStdString();
        }
    }

    std::string name_;
    quint16 port_ = 0;
    std::vector<Nachbar> nachbarn_;
    std::vector<std::pair<std::string, std::string>> operatoren_;
    QTemporaryDir ordner_;
    QProcess p_;
    std::string ausgabe_;
};

}  // namespace brix::test
