// Das eine Warten mit der echten Ereignisschleife: es schläft, bis ein
// Ereignis oder die Frist kommt, und prüft seine Bedingung nach jedem
// abgearbeiteten Stapel von Ereignissen. Gezählt wird, wie oft die Schleife
// aufwacht (vor jedem Einschlafen meldet der Verteiler aboutToBlock); ein
// Warten in festen Schritten wachte dabei alle paar Millisekunden auf.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include "kontext/Warten.h"

namespace brix::test {
namespace {

class WartenMitSchleife : public ::testing::Test {
protected:
    void SetUp() override {
        verbindung_ = QObject::connect(QAbstractEventDispatcher::instance(),
                                       &QAbstractEventDispatcher::aboutToBlock, [this] { ++aufwachen; });
    }
    void TearDown() override { QObject::disconnect(verbindung_); }

    int argc_ = 1;
    char name_[11] = "flow_tests";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication app_{argc_, argv_};
    Systemuhr uhr;
    bool ende = false;
    Wartehilfe w{uhr, ende, false};
    int aufwachen = 0;

private:
    QMetaObject::Connection verbindung_;
};

// Ein Ereignis erfüllt die Bedingung: das Warten endet danach, und bis dahin
// hat die Schleife geschlafen, statt die Bedingung immer wieder abzufragen.
TEST_F(WartenMitSchleife, EreignisErfuelltDieBedingung_DazwischenSchlaeftDieSchleife) {
    bool geklickt = false;
    int pruefungen = 0;
    QTimer::singleShot(400, [&] { geklickt = true; });
    EXPECT_TRUE(w.WartenBis([&] {
        ++pruefungen;
        return geklickt;
    }));
    EXPECT_TRUE(geklickt);
    EXPECT_LE(aufwachen, 5);
    EXPECT_LE(pruefungen, 6);
}

// Die Frist endet das Warten; Zeitgeber laufen währenddessen.
TEST_F(WartenMitSchleife, FristEndetDasWarten_ZeitgeberLaufenWeiter) {
    bool gefeuert = false;
    QTimer::singleShot(5, [&] { gefeuert = true; });
    const std::int64_t start = uhr.Millisekunden();
    w.Warten(300);
    EXPECT_TRUE(gefeuert);
    EXPECT_GE(uhr.Millisekunden() - start, 300);
    EXPECT_LE(aufwachen, 6);
}

// Programmende, in einem Ereignis gesetzt, endet jedes Warten sofort, auch
// eines mit einer Frist von einer Stunde und ein Warten ohne Frist.
TEST_F(WartenMitSchleife, ProgrammendeEndetJedesWarten) {
    QTimer::singleShot(10, [&] { ende = true; });
    w.Warten(3'600'000);
    EXPECT_TRUE(ende);
    ende = false;
    QTimer::singleShot(10, [&] { ende = true; });
    EXPECT_FALSE(w.WartenBis([] { return false; }));
    // Danach kehrt jedes Warten zurück, ohne zu schlafen.
    const int vorher = aufwachen;
    w.Warten(3'600'000);
    EXPECT_FALSE(w.WartenBis([] { return false; }));
    EXPECT_EQ(aufwachen, vorher);
}

// Ein Warten in einem Ereignis eines anderen Wartens (eine Animation während
// des Wartens auf einen Klick): gilt die äußere Bedingung schon, während das
// innere noch läuft, endet das äußere danach, und das innere schläft
// trotzdem bis zu seiner Frist, statt immer wieder geweckt zu werden.
TEST_F(WartenMitSchleife, InneresWartenSchlaeftAuchWennDasAeussereSchonFertigIst) {
    bool geklickt = false;
    bool innenFertig = false;
    int aufwachenInnen = 0;
    QTimer::singleShot(10, [&] {
        geklickt = true;
        const int vorher = aufwachen;
        w.Warten(300);
        aufwachenInnen = aufwachen - vorher;
        innenFertig = true;
    });
    EXPECT_TRUE(w.WartenBis([&] { return geklickt; }));
    EXPECT_TRUE(innenFertig);
    EXPECT_LE(aufwachenInnen, 6);
}

}  // namespace
}  // namespace brix::test
