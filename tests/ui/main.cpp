// Die Fenstertests laufen ohne Bildschirm auf der offscreen-Plattform und
// schreiben ihre Einstellungen (Fensterlage beim Schließen) in einen
// Wegwerfordner, nie in die des Benutzers.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir einstellungen;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
