// Das Programm mit dem Tischfenster (offscreen) an einem Tisch mit zwei
// brix-skat-cli-Prozessen, jeder mit eigenem Einstellungsordner: einmal als
// Gastgeber, einmal als Gast. Alle drei buchen eine Serie bis zum Ende gleich.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace {

// The paths of the command-line program and the window program come from the macros BRIX_CLI and
// BRIX_FENSTER.
const QString kCli = QStringLiteral(BRIX_CLI);
const QString kFenster = QStringLiteral(BRIX_FENSTER);
// Obergrenze, damit ein hängender Prozess den Test nicht festhält; keine Zeitmessung.
constexpr int kHoechstens = 240000;

// Finds a local port p where p+1 is also free on every address, because a table uses two
// consecutive ports. Both test servers close on each return, so the ports are only likely to still
// be free when used. Returns 0 after 50 failed tries; the check p < 65534 keeps p+1 a valid port.
quint16 FreierPort() {
    for (int versuch = 0; versuch < 50; ++versuch) {
        QTcpServer a;
        if (!a.listen(QHostAddress::LocalHost, 0)) continue;
        const quint16 p = a.serverPort();
        QTcpServer b;
        if (p < 65534 && b.listen(QHostAddress::Any, static_cast<quint16>(p + 1))) return p;
    }
    return 0;
}

// One child process. It gets its own temporary folder as XDG_CONFIG_HOME so settings are not
// shared, and the offscreen platform lets the window program run without a display. Standard
// output is collected in aus.
struct Programm {
    QTemporaryDir ordner;
    QProcess p;
    std::string aus;

    Programm(const QString& programm, const QStringList& argumente) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", ordner.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(programm, argumente);
    }
    // Kills a process that is still running, so a failed assertion does not leave it behind.
    ~Programm() {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
    // Returns true once some line of the output read so far starts with anfang. It returns false
    // if the process exits, or if no output arrives within kHoechstens.
    bool ZeileAbwarten(const std::string& anfang) {
        for (;;) {
            if (aus.rfind("\n" + anfang) != std::string::npos || aus.rfind(anfang, 0) == 0) return true;
            if (p.state() == QProcess::NotRunning) return false;
            if (!p.waitForReadyRead(kHoechstens)) return false;
            aus += p.readAllStandardOutput().toStdString();
        }
    }
    // Returns -1 on a timeout or a crash, otherwise the exit code. It reads the remaining output
    // first, so Buchungen sees everything.
    int Ende() {
        if (p.state() != QProcess::NotRunning && !p.waitForFinished(kHoechstens)) return -1;
        aus += p.readAllStandardOutput().toStdString();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    std::string Fehler() { return p.readAllStandardError().toStdString(); }
    // Keeps only the output lines that start with "Spiel ", in their original order.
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

class FensterAmTisch : public ::testing::TestWithParam<bool> {
protected:
    // The application object is created only when none exists yet. argc and argv are static
    // because the object keeps references to them.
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

// true: das Fensterprogramm eröffnet den Tisch; false: es spielt als zweiter Gast mit.
TEST_P(FensterAmTisch, DreiProgrammeBuchenDieSerieGleich) {
    const bool fensterIstGastgeber = GetParam();
    const QString port = QString::number(port_);
    const QString adresse = QStringLiteral("127.0.0.1:") + port;
    const QStringList selbst = {"--selbst", "--buchungen", "-", "--groesse", "800x600"};
    // The host runs with seed 31, and the two guests use 32 and 33. The window program takes the
    // shared options in selbst; the command-line program uses the "tisch" subcommand instead.
    auto wirt = std::make_unique<Programm>(
        fensterIstGastgeber ? kFenster : kCli,
        fensterIstGastgeber ? QStringList{"--eroeffnen", "--port", port, "--gaeste", "2", "--seed", "31"} + selbst
                            : QStringList{"tisch", "--eroeffnen", "--port", port, "--gaeste", "2", "--seed", "31"});
    // Each step waits for the previous one: the host must have opened the table before the first
    // guest connects. The first guest must be seated before the second starts, which fixes the
    // seat order.
    ASSERT_TRUE(wirt->ZeileAbwarten("Tisch eröffnet")) << wirt->Fehler();
    Programm gast1(kCli, {"tisch", "--mitspielen", adresse, "--seed", "32"});
    ASSERT_TRUE(gast1.ZeileAbwarten("Am Tisch")) << gast1.Fehler();
    auto gast2 = std::make_unique<Programm>(
        fensterIstGastgeber ? kCli : kFenster,
        fensterIstGastgeber ? QStringList{"tisch", "--mitspielen", adresse, "--seed", "33"}
                            : QStringList{"--mitspielen", adresse, "--seed", "33"} + selbst);
    // All three programs must exit normally with code 0 before their records are compared.
    ASSERT_EQ(wirt->Ende(), 0) << wirt->Fehler();
    ASSERT_EQ(gast1.Ende(), 0) << gast1.Fehler();
    ASSERT_EQ(gast2->Ende(), 0) << gast2->Fehler();
    const auto b = wirt->Buchungen();
    ASSERT_EQ(b.size(), 24u) << wirt->aus;  // acht Runden am Tisch
    EXPECT_EQ(b.front().rfind("Spiel 1: ", 0), 0u);
    EXPECT_EQ(b.back().rfind("Spiel 24: ", 0), 0u);
    // Both guests must have recorded exactly the same 24 lines as the host, in the same order.
    EXPECT_EQ(gast1.Buchungen(), b);
    EXPECT_EQ(gast2->Buchungen(), b);
}

// Test names show the window program's role as "AlsGastgeber" or "AlsGast".
INSTANTIATE_TEST_SUITE_P(Tischfenster, FensterAmTisch, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("AlsGastgeber") : std::string("AlsGast"); });

}  // namespace
