// Hilfen der Netztests: freie Ports auf 127.0.0.1 und ein Programm der Tests
// als eigener Prozess mit eigenem Einstellungsordner (ein eigener Anwender).
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace brix::test {

// Ein freier Port P, dessen Nachbar P + 1 (der Chatport) auch frei ist.
inline quint16 FreierPort() {
    for (int versuch = 0; versuch < 50; ++versuch) {
        QTcpServer a;
        if (!a.listen(QHostAddress::LocalHost, 0)) continue;
        const quint16 p = a.serverPort();
        if (p >= 65534) continue;
        QTcpServer b;
        if (b.listen(QHostAddress::Any, static_cast<quint16>(p + 1))) return p;
    }
    return 0;
}

// Ein Programm mit eigenem Einstellungsordner, offscreen. Die Obergrenze
// hält einen hängenden Prozess nicht ewig fest; sie ist keine Zeitmessung.
struct Programm {
    static constexpr int Hoechstens = 240000;
    QTemporaryDir ordner;
    QProcess p;
    std::string aus;
    std::string fehler;  // Fehlerausgabe, soweit schon gelesen

    // einstellungen: Zeilen der Einstellungsdatei (INI), vor dem Start geschrieben.
    Programm(const QString& programm, const QStringList& argumente,
             const QProcessEnvironment& zusatz = QProcessEnvironment(), const std::string& einstellungen = {}) {
        if (!einstellungen.empty()) {
            QDir(ordner.path()).mkpath(QStringLiteral("Brix-Skat"));
            QFile f(ordner.filePath(QStringLiteral("Brix-Skat/Brix-Skat.ini")));
            if (f.open(QIODevice::WriteOnly)) f.write(einstellungen.c_str());
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", ordner.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        for (const QString& k : zusatz.keys()) env.insert(k, zusatz.value(k));
        p.setProcessEnvironment(env);
        p.start(programm, argumente);
    }
    ~Programm() {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    // Liest, bis eine Zeile mit diesem Anfang auf der Ausgabe stand.
    bool ZeileAbwarten(const std::string& anfang) {
        for (;;) {
            if (aus.rfind("\n" + anfang) != std::string::npos || aus.rfind(anfang, 0) == 0) return true;
            if (p.state() == QProcess::NotRunning) return false;
            if (!p.waitForReadyRead(Hoechstens)) return false;
            aus += p.readAllStandardOutput().toStdString();
        }
    }
    // Wartet auf das Ende und liefert den Rückgabewert (-1: lief nicht zu Ende).
    int Ende() {
        if (p.state() != QProcess::NotRunning && !p.waitForFinished(Hoechstens)) return -1;
        aus += p.readAllStandardOutput().toStdString();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // Die Fehlerausgabe und, damit ein hängender Lauf zu sehen ist, was auf der Standardausgabe stand.
    std::string Fehler() {
        aus += p.readAllStandardOutput().toStdString();
        fehler += p.readAllStandardError().toStdString();
        return fehler + "\n--- Ausgabe:\n" + aus;
    }
    // Liest die Fehlerausgabe, bis n Zeilen mit diesem Anfang darauf standen.
    bool SpurAbwarten(const std::string& anfang, int n) {
        p.setReadChannel(QProcess::StandardError);
        for (;;) {
            int zahl = 0;
            for (std::size_t a = fehler.find("\n" + anfang); a != std::string::npos;
                 a = fehler.find("\n" + anfang, a + 1))
                ++zahl;
            if (zahl >= n) return true;
            if (p.state() == QProcess::NotRunning) return false;
            if (!p.waitForReadyRead(Hoechstens)) return false;
            fehler += p.readAllStandardError().toStdString();
        }
    }
    // Die gebuchten Zeilen ("Spiel N: ...").
    std::vector<std::string> Buchungen() const {
        std::vector<std::string> z;
        std::size_t a = 0;
        while (a < aus.size()) {
            std::size_t e = aus.find('\n', a);
            if (e == std::string::npos) e = aus.size();
            const std::string zeile = aus.substr(a, e - a);
            if (zeile.rfind("Spiel ", 0) == 0) z.push_back(zeile);
            a = e + 1;
        }
        return z;
    }
};

}  // namespace brix::test
