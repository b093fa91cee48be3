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
#include "tests/Netzprozess.h"

namespace {

using brix::test::FreierPort;
using brix::test::Programm;

const QString kCli = QStringLiteral(BRIX_CLI);
const QString kFenster = QStringLiteral(BRIX_FENSTER);

class FensterAmTisch : public ::testing::TestWithParam<bool> {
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

// true: das Fensterprogramm eröffnet den Tisch; false: es spielt als zweiter Gast mit.
TEST_P(FensterAmTisch, DreiProgrammeBuchenDieSerieGleich) {
    const bool fensterIstGastgeber = GetParam();
    const QString port = QString::number(port_);
    const QString adresse = QStringLiteral("127.0.0.1:") + port;
    const QStringList selbst = {"--selbst", "--buchungen", "-", "--groesse", "800x600"};
    auto wirt = std::make_unique<Programm>(
        fensterIstGastgeber ? kFenster : kCli,
        fensterIstGastgeber ? QStringList{"--eroeffnen", "--port", port, "--gaeste", "2", "--seed", "31"} + selbst
                            : QStringList{"tisch", "--eroeffnen", "--port", port, "--gaeste", "2", "--seed", "31"});
    ASSERT_TRUE(wirt->ZeileAbwarten("Tisch eröffnet")) << wirt->Fehler();
    Programm gast1(kCli, {"tisch", "--mitspielen", adresse, "--seed", "32"});
    ASSERT_TRUE(gast1.ZeileAbwarten("Am Tisch")) << gast1.Fehler();
    auto gast2 = std::make_unique<Programm>(
        fensterIstGastgeber ? kCli : kFenster,
        fensterIstGastgeber ? QStringList{"tisch", "--mitspielen", adresse, "--seed", "33"}
                            : QStringList{"--mitspielen", adresse, "--seed", "33"} + selbst);
    ASSERT_EQ(wirt->Ende(), 0) << wirt->Fehler();
    ASSERT_EQ(gast1.Ende(), 0) << gast1.Fehler();
    ASSERT_EQ(gast2->Ende(), 0) << gast2->Fehler();
    const auto b = wirt->Buchungen();
    ASSERT_EQ(b.size(), 24u) << wirt->aus;  // acht Runden am Tisch
    EXPECT_EQ(b.front().rfind("Spiel 1: ", 0), 0u);
    EXPECT_EQ(b.back().rfind("Spiel 24: ", 0), 0u);
    EXPECT_EQ(gast1.Buchungen(), b);
    EXPECT_EQ(gast2->Buchungen(), b);
}

INSTANTIATE_TEST_SUITE_P(Tischfenster, FensterAmTisch, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("AlsGastgeber") : std::string("AlsGast"); });

}  // namespace
