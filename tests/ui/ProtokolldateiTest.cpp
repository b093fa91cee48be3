// "Spiele e&xportieren" im Menüpanel: Dateidialog, die Zeilen in der Datei,
// eine Meldung, wenn nichts zu speichern ist oder das Schreiben scheitert.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "core/Tisch.h"
#include "ui/BrixButton.h"
#include "ui/Hauptfenster.h"
#include "ui/Kartenmotive.h"
#include "ui/Menuepanel.h"
#include "ui/Protokolldatei.h"

using namespace brix;

namespace {

template <typename T>
T* Offen(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<T*>(w); d && d->objectName() == QLatin1String(name) && d->isVisible()) return d;
    return nullptr;
}

class ProtokollBefehl : public ::testing::Test {
protected:
    void SetUp() override {
        NamenSetzen(t, KartensatzFranzoesisch);
        static Kartenmotive motive;
        static const bool geladen = motive.Laden();
        ASSERT_TRUE(geladen);
        f = std::make_unique<Hauptfenster>(t, motive);
        f->resize(1000, 700);
        f->show();
        ProtokollBefehlVerbinden(f->mnuProtokoll, f.get(), [this] { return zeilen; });
    }
    void MenueWaehlen() {
        f->Menue()->Oeffnen(f->mapToGlobal(QPoint(10, 600)));
        f->Menue()->Eintrag(Menuepanel::AnzahlEintraege - 2)->click();
        QCoreApplication::processEvents();
    }
    QString Meldung() {
        auto* box = Offen<QMessageBox>("ProtokollMeldung");
        if (box == nullptr) return {};
        const QString text = box->text();
        box->close();
        return text;
    }

    Tisch t;
    std::unique_ptr<Hauptfenster> f;
    std::vector<std::string> zeilen;
};

TEST_F(ProtokollBefehl, SpeichertDieSpieleDerSerieUeberDenDateidialog) {
    EXPECT_EQ(f->Menue()->Eintrag(Menuepanel::AnzahlEintraege - 2)->text(), QStringLiteral(" Spiele e&xportieren"));
    zeilen = {"(;GM[Skat]ID[1] ;)", "(;GM[Skat]ID[2] ;)"};
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("serie.iss"));
    MenueWaehlen();
    auto* d = Offen<QFileDialog>("ProtokollDialog");
    ASSERT_NE(d, nullptr);
    // Wie der Anwender: den Namen ins Namensfeld schreiben und bestätigen.
    d->setDirectory(ordner.path());
    auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("serie"));
    QTest::keyClick(name, Qt::Key_Return);
    QCoreApplication::processEvents();
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("(;GM[Skat]ID[1] ;)\n(;GM[Skat]ID[2] ;)\n"));
    EXPECT_TRUE(Meldung().isEmpty());
    // Nur die fertige Datei liegt im Ordner.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("serie.iss")});
}

TEST_F(ProtokollBefehl, MeldetLeereSerieUndScheiterndesSchreiben) {
    MenueWaehlen();
    EXPECT_EQ(Offen<QFileDialog>("ProtokollDialog"), nullptr);
    EXPECT_EQ(Meldung(), QStringLiteral("In dieser Serie ist noch kein Spiel beendet. Es gibt nichts zu speichern."));

    zeilen = {"(;GM[Skat]ID[1] ;)"};
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("fehlt/serie.iss"));
    MenueWaehlen();
    auto* d = Offen<QFileDialog>("ProtokollDialog");
    ASSERT_NE(d, nullptr);
    // Das Ziel liegt in einem Ordner, den es nicht gibt.
    emit d->fileSelected(pfad);
    d->reject();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Meldung().startsWith(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" konnte nicht gespeichert werden:\n")));
}

}  // namespace
