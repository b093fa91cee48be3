// Der Einstellungsdialog, wie ein Spieler ihn benutzt: jedes Steuerelement
// geändert, "&OK", der Speicher auf der Platte neu gelesen und der Dialog
// wieder geöffnet; "&Abbrechen" lässt die Datei unberührt; die Prüfungen der
// Felder und die Regeln zwischen den Steuerelementen; der Weg über Menü,
// Symbolleiste und Namensschild des Tischfensters.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/Tisch.h"
#include "settings/Einstellungen.h"
#include "tests/ui/Fensterhilfen.h"
#include "ui/BrixButton.h"
#include "ui/Fensterbefehle.h"
#include "ui/Hauptfenster.h"
#include "ui/Menuepanel.h"
#include "ui/Optionsdialog.h"
#include "ui/Spieldialoge.h"
#include "ui/Startfenster.h"

using namespace brix;

namespace {

// Converts a UTF-8 C string to QString; the case tables and expected texts use it wherever a
// literal holds umlauts, such as "Jürgen" or the key "brixAnfängermodus".
QString U(const char* s) { return QString::fromUtf8(s); }

// Ein Programmordner mit den drei Stimmordnern (je mit 18.wav) und ein
// eigener Einstellungsspeicher darin.
class Testablage {
public:
    // Creates one folder per entry of Stimmen under "stimmen/" in the temporary folder and puts a
    // file 18.wav into each, so every voice folder counts as complete until a test removes that
    // file again.
    Testablage() {
        for (const Stimme& s : Stimmen) {
            const QString ordner = dir.path() + QStringLiteral("/stimmen/") + U(s.Ordner);
            QDir().mkpath(ordner);
            QFile f(ordner + QStringLiteral("/18.wav"));
            // The file is only opened for writing and left empty; it is closed when f goes out of
            // scope at the end of each pass, and only its existence is checked later.
            f.open(QIODevice::WriteOnly);
        }
        // The program folder is the temporary folder, so voice paths such as
        // "<temp>/stimmen/weiblich", compared for brixWav1 below, resolve inside it.
        umgebung.Programmordner = dir.path().toStdString();
        // A sound device is present by default; the audio-page test sets this to false for its
        // first pass before reading the settings.
        umgebung.Soundgeraet = true;
        umgebung.Lautstaerke = 0x80008000u;
    }
    // The ini file lives inside the temporary folder, so every new Testablage starts without any
    // stored settings and the file vanishes with the object.
    QString Datei() const { return dir.path() + QStringLiteral("/Brix-Skat.ini"); }
    // Each call returns a new QSettings object on the same ini file, owned by the caller; tests
    // use a fresh one to look at what was written rather than at values still held in memory.
    std::unique_ptr<QSettings> Speicher() const {
        return std::make_unique<QSettings>(Datei(), QSettings::IniFormat);
    }
    // Yields an empty array when the file cannot be opened, e.g. when it was never written; the
    // cancel test uses the bytes for an exact before-and-after comparison.
    QByteArray Inhalt() const {
        QFile f(Datei());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Wie beim Programmstart und der Wahl "offline": erst alles, dann die Regeln.
    Einstellungen Lesen() const {
        auto s = Speicher();
        Einstellungen e = EinstellungenLesen(*s, umgebung);
        OfflineRegelnLesen(*s, e);
        return e;
    }
    // Reads one key from the "Settings" group as text; a key that was never written gives an empty
    // string, which the internet test relies on to prove that nothing was stored.
    QString Wert(const char* schluessel) const {
        return Speicher()->value(QStringLiteral("Settings/") + U(schluessel)).toString();
    }

    // Declared before umgebung and filled in the constructor body; all created folders and the ini
    // file are removed when the Testablage is destroyed.
    QTemporaryDir dir;
    Startumgebung umgebung;
};

// Die Seite des Dialogs, auf der das Element liegt, nach vorn holen.
void SeiteZeigen(Optionsdialog& d, QWidget* w) {
    // Selects the tab page that contains the widget, so clicks, focus and isVisible checks act on
    // a page that is actually shown; the loop tests every page and stops at none.
    for (int i = 0; i < d.tabSeiten->count(); ++i)
        if (d.tabSeiten->widget(i)->isAncestorOf(w)) d.tabSeiten->setCurrentIndex(i);
    // Lets the page switch take effect before the widget receives input.
    QCoreApplication::processEvents();
}

void Klick(Optionsdialog& d, QAbstractButton* b) {
    SeiteZeigen(d, b);
    // A click on a hidden or disabled button would do nothing without any error, so the helper
    // stops the test at once and reports the button by its objectName.
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
    // Kästchen und Optionsfelder nehmen den Klick auf ihr Zeichen und ihren Text.
    const bool kaestchen = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
    // Plain buttons are clicked at their centre; for check boxes and radio buttons x = 8 lands on
    // the indicator at the left edge, at half the height.
    QTest::mouseClick(b, Qt::LeftButton, {}, kaestchen ? QPoint(8, b->height() / 2) : b->rect().center());
}

void Tippen(Optionsdialog& d, QLineEdit* l, const QString& text) {
    SeiteZeigen(d, l);
    // The window is activated and the field focused so that the simulated key events reach it and
    // the check on leaving the field can run later.
    d.activateWindow();
    l->setFocus();
    // Select all plus Backspace clears the old value as a user would, so the typed text replaces
    // it instead of being appended.
    l->selectAll();
    QTest::keyClick(l, Qt::Key_Backspace);
    // QTest tippt nur ASCII; ein Umlaut kommt wie aus der Eingabemethode.
    bool ascii = true;
    // A text is typed key by key only if every character is below 128; "  Hans" is typed with its
    // leading spaces, while "Jürgen" (ü is 252) is inserted in one step.
    for (const QChar c : text) ascii = ascii && c.unicode() < 128;
    if (ascii)
        QTest::keyClicks(l, text);
    else
        l->insert(text);
}

// Der Dialog mit eigenem Tisch (offline) auf den Einstellungen e.
struct Offen {
    // Copies the settings onto a fresh Tisch and then sets game mode and role; the defaults 1 and
    // 0 give the offline table, while the internet test passes 3 and 2.
    Offen(Einstellungen& e, QSettings& s, const Startumgebung& u, int spielmodus = 1, int rolle = 0) {
        EinstellungenUebernehmen(e, t);
        t.Spielmodus = spielmodus;
        t.Rolle = rolle;
        // The dialog works on e and s by reference, so after "&OK" or cancel the test can inspect
        // both the Einstellungen object and the file.
        d = std::make_unique<Optionsdialog>(e, s, t, u, nullptr, 1, nullptr);
        d->show();
        // Processes pending events so the dialog is shown and laid out before the first click or
        // focus change.
        QCoreApplication::processEvents();
    }
    ~Offen() {
        // A dialog still open at the end of a case is rejected, so leftover edits are discarded;
        // one already closed by "&OK" or "&Abbrechen" is left alone.
        if (d->isVisible()) d->reject();
    }
    // Declared before d, so the dialog is destroyed first and never outlives the table it was
    // given.
    Tisch t;
    std::unique_ptr<Optionsdialog> d;
};

using Setzen = std::function<void(Optionsdialog&)>;
using Pruefen = std::function<bool(Optionsdialog&)>;

// One row of the round-trip test: a label for the trace, the action on the open dialog, the keys
// with their expected stored texts, and the check run on the reopened dialog.
struct Fall {
    const char* was;
    Setzen setzen;
    std::vector<std::pair<const char*, QString>> gespeichert;  // Schlüssel -> Text
    Pruefen gezeigt;                                           // im wieder geöffneten Dialog
};

// Turns a pointer to a check box member into a setter, so a single table row can name any check
// box; one click toggles it away from the value the fresh settings show.
Setzen Kasten(QCheckBox* Optionsdialog::*b) {
    return [b](Optionsdialog& d) { Klick(d, d.*b); };
}
// The expected state is the opposite of the default after that one click, e.g. "Spielhilfen" is
// expected unchecked and stored as "False".
Pruefen An(QCheckBox* Optionsdialog::*b, bool an) {
    return [b, an](Optionsdialog& d) { return (d.*b)->isChecked() == an; };
}
// The lambda keeps only the pointer to the string literal, which stays valid for the whole program
// run.
Setzen Text(QLineEdit* Optionsdialog::*l, const char* text) {
    return [l, text](Optionsdialog& d) { Tippen(d, d.*l, U(text)); };
}
// Compares the complete field text, so stray leftovers from clearing, or spaces that were not
// stripped, make the case fail.
Pruefen Zeigt(QLineEdit* Optionsdialog::*l, const char* text) {
    return [l, text](Optionsdialog& d) { return (d.*l)->text() == U(text); };
}

}  // namespace

// Ohne Tonausgabegerät sind die Tonschalter gesperrt, und die Seite "A&udio"
// sagt daneben, warum; mit Gerät fehlt der Hinweis.
TEST(Optionsdialog, OhneTonausgabeSagtDieAudioseiteWarumGesperrt) {
    // Runs once without and once with a sound device, each pass with its own temporary storage.
    for (const bool geraet : {false, true}) {
        SCOPED_TRACE(geraet);
        Testablage a;
        a.umgebung.Soundgeraet = geraet;
        Einstellungen e = a.Lesen();
        auto s = a.Speicher();
        Offen o(e, *s, a.umgebung);
        Optionsdialog& d = *o.d;
        // Brings the audio page to the front, because isVisible on the hint label is true only
        // while its page is shown.
        SeiteZeigen(d, d.chkSprachausgabe);
        EXPECT_EQ(d.chkSprachausgabe->isEnabled(), geraet);
        EXPECT_EQ(d.chkGeraeusche->isEnabled(), geraet);
        EXPECT_EQ(d.sldLautstaerke[1]->isEnabled(), geraet);
        EXPECT_EQ(d.labKeinTon->isVisible(), !geraet);
        // The hint text is checked in both passes, so only its visibility depends on the device,
        // not its wording.
        EXPECT_TRUE(d.labKeinTon->text().startsWith(QStringLiteral("Kein Tonausgabegerät gefunden")));
    }
}

// Jedes Steuerelement: über das Element geändert, "&OK", die Datei neu
// gelesen (Schlüssel und Text), der Dialog neu geöffnet zeigt den Wert.
TEST(Optionsdialog, JedesSteuerelementUeberlebtSpeichernUndNeuesOeffnen) {
    // QSettings writes bool values to the ini file as these two texts.
    const QString wahr = QStringLiteral("True"), falsch = QStringLiteral("False");
    // Set by the Bockregeln hook of the reopened dialog; it stays -1 if the hook is never called,
    // and then the check fails.
    int bockGesehen = -1;
    const std::vector<Fall> faelle = {
        // Spielregeln
        {"Handspiele", Kasten(&Optionsdialog::chkHandDoppelt), {{"brixHandDoppelt", wahr}},
         An(&Optionsdialog::chkHandDoppelt, true)},
        {"Kontra/Re", Kasten(&Optionsdialog::chkKontraRe), {{"brixKontraRe", wahr}},
         An(&Optionsdialog::chkKontraRe, true)},
        {"Bockrunden", Kasten(&Optionsdialog::chkBockrunden), {{"brixBockrunden", wahr}},
         An(&Optionsdialog::chkBockrunden, true)},
        {"Bockregeln",
         [](Optionsdialog& d) {
             // The replacement hook returns 95 only when it is handed 79, so a stored "95" proves
             // both that the dialog passed in the mask from the fresh settings and that it saved
             // the hook's result.
             d.Bockregeln = [](int maske) { return maske == 79 ? 95 : maske; };
             Klick(d, d.cmdBockregeln);
         },
         {{"brixBockOption", QStringLiteral("95")}},
         [&bockGesehen](Optionsdialog& d) {
             // On reopening, the hook records the mask it receives and returns it unchanged, so
             // the check sees exactly the value the dialog loaded from disk.
             d.Bockregeln = [&bockGesehen](int maske) { return bockGesehen = maske; };
             Klick(d, d.cmdBockregeln);
             return bockGesehen == 95;
         }},
        {"Erster Geber", [](Optionsdialog& d) { d.cboErsterGeber->setCurrentIndex(2); },
         {{"brixZufallVorhand", falsch}, {"brixErsterGeber", QStringLiteral("2")}},
         [](Optionsdialog& d) { return d.cboErsterGeber->currentIndex() == 2; }},
        {"Erster Geber zufällig",
         [](Optionsdialog& d) {
             // Moving to index 3 first makes the later setCurrentIndex(0) a real change that emits
             // a signal, even if index 0 was already selected.
             d.cboErsterGeber->setCurrentIndex(3);
             d.cboErsterGeber->setCurrentIndex(0);
         },
         {{"brixZufallVorhand", wahr}}, [](Optionsdialog& d) { return d.cboErsterGeber->currentIndex() == 0; }},
        {"Runden", Text(&Optionsdialog::txtRunden, "24"), {{"brixAbrNRunden", QStringLiteral("24")}},
         Zeigt(&Optionsdialog::txtRunden, "24")},
        {"Keine Spielabkürzungen", Kasten(&Optionsdialog::chkNichtAufgeben), {{"brixNichtAufgeben", wahr}},
         An(&Optionsdialog::chkNichtAufgeben, true)},
        {"Spielhilfen", Kasten(&Optionsdialog::chkAnfaenger), {{"brixAnfängermodus", falsch}},
         An(&Optionsdialog::chkAnfaenger, false)},
        {"Augen", Kasten(&Optionsdialog::chkAugen), {{"brixAugen", wahr}}, An(&Optionsdialog::chkAugen, true)},
        // Spieler: der Name steht als Feld von 15 Zeichen im Speicher.
        {"Name Anwender", [](Optionsdialog& d) { Tippen(d, d.txtName[1], QStringLiteral("  Hans")); },
         {{"brixName1", QStringLiteral("Hans           ")}},
         [](Optionsdialog& d) { return d.txtName[1]->text() == QStringLiteral("Hans"); }},
        // Ein eingefügtes Steuerzeichen kommt nicht in den Namen.
        {"Name links mit Steuerzeichen", [](Optionsdialog& d) { d.txtName[2]->setText(U("Er\u0007na")); },
         {{"brixName2", QStringLiteral("Erna           ")}},
         [](Optionsdialog& d) { return d.txtName[2]->text() == QStringLiteral("Erna"); }},
        {"Name rechts", [](Optionsdialog& d) { Tippen(d, d.txtName[3], U("Jürgen")); },
         {{"brixName3", U("Jürgen         ")}},
         [](Optionsdialog& d) { return d.txtName[3]->text() == U("Jürgen"); }},
        {"Geschlecht links", [](Optionsdialog& d) { d.cboGeschlecht[2]->setCurrentIndex(0); },
         {{"brixMännlich2", wahr}}, [](Optionsdialog& d) { return d.cboGeschlecht[2]->currentIndex() == 0; }},
        {"Bild links",
         [](Optionsdialog& d) {
             // The chooser hook returns a path only for seat 2 and no path for any other seat; the
             // path is stored verbatim and shown afterwards in the button tooltip.
             d.BildWaehlen = [](int sitz, const std::string&) -> std::optional<std::string> {
                 return sitz == 2 ? std::optional<std::string>("/bilder/links.png") : std::nullopt;
             };
             // The button of seat 2 is clicked, so the dialog asks the hook with seat number 2.
             Klick(d, d.cmdBild[2]);
         },
         {{"brixSpPic2", QStringLiteral("/bilder/links.png")}},
         [](Optionsdialog& d) { return d.cmdBild[2]->toolTip().contains(QStringLiteral("/bilder/links.png")); }},
        // Anzeige
        {"Stich zeitverzögert", Kasten(&Optionsdialog::chkSpieltempo), {{"brixSpieltempo", falsch}},
         An(&Optionsdialog::chkSpieltempo, false)},
        {"Mausklick", Kasten(&Optionsdialog::chkMausklick), {{"brixMausklick", wahr}},
         An(&Optionsdialog::chkMausklick, true)},
        {"Pause", Kasten(&Optionsdialog::chkLangsam), {{"brixLangsamSpielen", falsch}},
         An(&Optionsdialog::chkLangsam, false)},
        {"Animationen", Kasten(&Optionsdialog::chkAnimation), {{"brixAnimation", falsch}},
         An(&Optionsdialog::chkAnimation, false)},
        {"Alphablending", Kasten(&Optionsdialog::chkAlpha), {{"brixAlpha", wahr}}, An(&Optionsdialog::chkAlpha, true)},
        {"Hintergrundtextur", Kasten(&Optionsdialog::chkTextur), {{"brixhfoBGBRIX", falsch}},
         An(&Optionsdialog::chkTextur, false)},
        {"Karten fächern", Kasten(&Optionsdialog::chkFaechern), {{"brixLinksb", wahr}},
         An(&Optionsdialog::chkFaechern, true)},
        {"Kompatibilitätsmodus", Kasten(&Optionsdialog::chkKompatibel), {{"brixKompatibel", wahr}},
         An(&Optionsdialog::chkKompatibel, true)},
        {"Grafikleistung", [](Optionsdialog& d) { d.sldGrafik->setValue(4); }, {{"brixGrafik", QStringLiteral("4")}},
         [](Optionsdialog& d) { return d.sldGrafik->value() == 4; }},
        {"Deutsch", [](Optionsdialog& d) { Klick(d, d.optDeutsch); },
         {{"brixKartensatz", QStringLiteral("1")}, {"brixHerzRot", falsch}},
         [](Optionsdialog& d) { return d.optDeutsch->isChecked() && !d.chkHerzRot->isChecked(); }},
        {"Deutsches Farbzeichen", [](Optionsdialog& d) { Klick(d, d.picDeutsch[3]); },
         {{"brixKartensatz", QStringLiteral("1")}}, [](Optionsdialog& d) { return d.optDeutsch->isChecked(); }},
        {"Herz rot", [](Optionsdialog& d) { Klick(d, d.chkHerzRot); },
         {{"brixKartensatz", QStringLiteral("2")}, {"brixHerzRot", wahr}},
         [](Optionsdialog& d) { return d.optFranzoesisch->isChecked() && d.chkHerzRot->isChecked(); }},
        // Audio
        {"Sprachausgabe aus", Kasten(&Optionsdialog::chkSprachausgabe),
         {{"brixSprachausgabe", falsch}, {"brixSimpleTexte", wahr}, {"brixSpracheSpieler1", falsch}},
         [](Optionsdialog& d) {
             // Turning speech off is also expected to check "Nur kurze Dialoge" and to clear and
             // disable "Auch für", which is why the row expects three stored keys.
             return !d.chkSprachausgabe->isChecked() && d.chkKurz->isChecked() && !d.chkAuchFuer->isEnabled();
         }},
        {"Auch für Anwender", Kasten(&Optionsdialog::chkAuchFuer), {{"brixSpracheSpieler1", falsch}},
         An(&Optionsdialog::chkAuchFuer, false)},
        {"Nur kurze Dialoge", Kasten(&Optionsdialog::chkKurz), {{"brixSimpleTexte", wahr}},
         An(&Optionsdialog::chkKurz, true)},
        {"Geräusche", Kasten(&Optionsdialog::chkGeraeusche), {{"brixGeräusche", falsch}},
         An(&Optionsdialog::chkGeraeusche, false)},
        {"Stimme des Anwenders",
         [](Optionsdialog& d) {
             // The voice link is triggered by emitting the label's linkActivated signal with
             // "stimme", which opens the voice chooser the same way a click on the link would.
             SeiteZeigen(d, d.labStimme[1]);
             emit d.labStimme[1]->linkActivated(QStringLiteral("stimme"));
             Stimmwahl* w = d.OffeneStimmwahl();
             ASSERT_TRUE(w && w->isVisible());
             EXPECT_TRUE(w->optStimme[1]->isChecked());  // die Stimme des Sitzes ist vorgewählt
             // The option is clicked on its indicator, then confirmed; the label's "Stimme"
             // property then names the chosen voice, and the stored brixWav1 is the folder path
             // checked after the save.
             QTest::mouseClick(w->optStimme[2], Qt::LeftButton, {}, QPoint(8, w->optStimme[2]->height() / 2));
             QTest::mouseClick(w->cmdOk, Qt::LeftButton);
             EXPECT_EQ(d.labStimme[1]->property("Stimme").toString(), QStringLiteral("Weiblich"));
         },
         {{"brixWav1", QString()}},  // Ordner "weiblich" im Programmordner, unten geprüft
         [](Optionsdialog& d) { return d.labStimme[1]->property("Stimme").toString() == QStringLiteral("Weiblich"); }},
        {"Lautsprecher links", [](Optionsdialog& d) { d.cboKanal[2]->setCurrentIndex(2); },
         {{"brixKanal2", QStringLiteral("3")}}, [](Optionsdialog& d) { return d.cboKanal[2]->currentIndex() == 2; }},
        {"Lautstärke rechts", [](Optionsdialog& d) { d.sldLautstaerke[3]->setValue(4095); },
         {{"brixVolume3", QString::number(4095u * 65537u)}},
         [](Optionsdialog& d) { return d.sldLautstaerke[3]->value() == 4095; }},
        // Internet
        {"Adapter erfragen", Kasten(&Optionsdialog::chkIPerfragen), {{"brixIPerfragen", wahr}},
         An(&Optionsdialog::chkIPerfragen, true)},
        {"Automatische Adapterwahl", Kasten(&Optionsdialog::chkAutoAdapter), {{"brixAutoAdapter", wahr}},
         An(&Optionsdialog::chkAutoAdapter, true)},
        {"Adapter", Text(&Optionsdialog::txtAdapter, "192.168.1.20"),
         {{"brixFavAdapter", QStringLiteral("192.168.1.20")}}, Zeigt(&Optionsdialog::txtAdapter, "192.168.1.20")},
        {"Port", Text(&Optionsdialog::txtPort, "7100"), {{"brixServerPort", QStringLiteral("7100")}},
         Zeigt(&Optionsdialog::txtPort, "7100")},
        {"Proxy", Text(&Optionsdialog::txtProxy, "proxy.example.org"),
         {{"brixProxyServer", QStringLiteral("proxy.example.org")}}, Zeigt(&Optionsdialog::txtProxy, "proxy.example.org")},
        {"Externer Browser", Kasten(&Optionsdialog::chkExternerBrowser), {{"brixWin95", wahr}},
         An(&Optionsdialog::chkExternerBrowser, true)},
        {"Bilder", Kasten(&Optionsdialog::chkBilder), {{"brixBilder", falsch}}, An(&Optionsdialog::chkBilder, false)},
        {"Keine Schattenbilder", Kasten(&Optionsdialog::chkKeineSchatten), {{"brixNoPicAus", wahr}},
         An(&Optionsdialog::chkKeineSchatten, true)},
    };

    // Each case uses a fresh Testablage, so keys written by one case cannot leak into the next
    // one.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Testablage a;
        {
            Einstellungen e = a.Lesen();
            auto s = a.Speicher();
            Offen o(e, *s, a.umgebung);
            // After the setter runs, Geaendert must report a change; without one, "&OK" would not
            // write anything, as the cancel test shows.
            f.setzen(*o.d);
            EXPECT_TRUE(o.d->Geaendert());
            Klick(*o.d, o.d->cmdOk);
            EXPECT_FALSE(o.d->isVisible());
            // Uebernommen tells that the values were taken over, as opposed to the "&OK" without
            // change in the cancel test, where it stays false.
            EXPECT_TRUE(o.d->Uebernommen());
            // Im Speicher steht jeder Name so, wie ihn das Lesen der Einstellungen ergäbe.
            for (int sitz = 1; sitz <= 3; ++sitz)
                EXPECT_EQ(e.Name[sitz], SpielernameBereinigen(e.Name[sitz])) << sitz;
        }
        // For brixWav1 the table holds an empty text, because the expected value is the absolute
        // path of the "weiblich" folder inside this case's temporary folder.
        for (const auto& [schluessel, text] : f.gespeichert) {
            if (QString::fromUtf8(schluessel) == QStringLiteral("brixWav1"))
                EXPECT_EQ(a.Wert(schluessel), a.dir.path() + QStringLiteral("/stimmen/weiblich"));
            else
                EXPECT_EQ(a.Wert(schluessel), text) << schluessel;
        }
        // Neu gelesen und neu geöffnet.
        Einstellungen e = a.Lesen();
        auto s = a.Speicher();
        // The check uses freshly read Einstellungen and a new QSettings, so the reopened dialog
        // can only show what actually came back from the file.
        Offen o(e, *s, a.umgebung);
        EXPECT_TRUE(f.gezeigt(*o.d));
        // A freshly opened dialog must not count as changed, even right after its values were
        // saved.
        EXPECT_FALSE(o.d->Geaendert());
    }
}

// "&Abbrechen" nach vielen Änderungen: die Datei bleibt Byte für Byte, die
// Einstellungen im Speicher bleiben, wie sie waren. "&OK" ohne Änderung
// schreibt nichts; "&Rückgängig" holt die Werte zurück.
TEST(Optionsdialog, AbbrechenUndOkOhneAenderungLassenDenSpeicherUnberuehrt) {
    // One storage serves all passes, so each pass starts from the file written by the first block.
    Testablage a;
    {
        // Ein gefüllter Speicher: einmal mit einer Änderung bestätigt.
        Einstellungen e = a.Lesen();
        auto s = a.Speicher();
        Offen o(e, *s, a.umgebung);
        Klick(*o.d, o.d->chkAugen);
        // When the block ends, dialog and QSettings are destroyed and QSettings writes its pending
        // changes, so the file holds exactly one saved state.
        Klick(*o.d, o.d->cmdOk);
    }
    const QByteArray vorher = a.Inhalt();
    // An empty baseline would let the byte comparison pass even if nothing were ever written, so
    // the test stops here in that case.
    ASSERT_FALSE(vorher.isEmpty());

    // The first pass cancels with the button, the second with Escape; both must leave the file and
    // e as they were.
    for (const bool abbrechenPerEscape : {false, true}) {
        Einstellungen e = a.Lesen();
        // Copy taken before the dialog can touch e, used to compare single fields after
        // cancelling.
        const Einstellungen kopie = e;
        auto s = a.Speicher();
        Offen o(e, *s, a.umgebung);
        Klick(*o.d, o.d->chkKontraRe);
        Klick(*o.d, o.d->chkAlpha);
        Klick(*o.d, o.d->optDeutsch);
        Tippen(*o.d, o.d->txtName[1], QStringLiteral("Otto"));
        // The volume is set on the slider directly, which changes it without a mouse gesture.
        o.d->sldLautstaerke[1]->setValue(100);
        Tippen(*o.d, o.d->txtProxy, QStringLiteral("proxy"));
        EXPECT_TRUE(o.d->Geaendert());
        EXPECT_TRUE(o.d->cmdRueckgaengig->isEnabled());
        if (abbrechenPerEscape)
            QTest::keyClick(o.d.get(), Qt::Key_Escape);
        else
            Klick(*o.d, o.d->cmdAbbrechen);
        EXPECT_FALSE(o.d->isVisible());
        // Flushes anything this QSettings holds, so a value the dialog wrote but did not yet flush
        // would show up in the byte comparison.
        s->sync();
        EXPECT_EQ(a.Inhalt(), vorher);
        EXPECT_EQ(e.KontraRe, kopie.KontraRe);
        EXPECT_EQ(e.Kartensatz, kopie.Kartensatz);
        EXPECT_EQ(e.Name[1], kopie.Name[1]);
        EXPECT_EQ(e.Volume[1], kopie.Volume[1]);
    }

    // "&Rückgängig" lädt alles neu; danach ist "&OK" ohne Änderung.
    Einstellungen e = a.Lesen();
    auto s = a.Speicher();
    Offen o(e, *s, a.umgebung);
    // A freshly opened dialog has nothing to undo.
    EXPECT_FALSE(o.d->cmdRueckgaengig->isEnabled());
    Klick(*o.d, o.d->chkKontraRe);
    Tippen(*o.d, o.d->txtName[2], QStringLiteral("Erna"));
    Klick(*o.d, o.d->cmdRueckgaengig);
    EXPECT_FALSE(o.d->chkKontraRe->isChecked());
    // "Computer1" is the name the fresh settings give seat 2; undo restores it in place of the
    // typed "Erna".
    EXPECT_EQ(o.d->txtName[2]->text(), QStringLiteral("Computer1"));
    EXPECT_FALSE(o.d->Geaendert());
    EXPECT_FALSE(o.d->cmdRueckgaengig->isEnabled());
    // The file is deleted before "&OK": since nothing changed, "&OK" must not create it again,
    // which proves that no write happened at all, not merely an identical one.
    QFile::remove(a.Datei());
    Klick(*o.d, o.d->cmdOk);
    EXPECT_FALSE(o.d->isVisible());
    EXPECT_FALSE(o.d->Uebernommen());
    EXPECT_FALSE(QFile::exists(a.Datei()));
}

// Die Felder prüfen ihren Wert beim Verlassen und vor "&OK"; die Steuerelemente
// hängen voneinander ab, wie ein Spieler es erwartet.
TEST(Optionsdialog, FelderPruefenUndSteuerelementeFolgenEinander) {
    Testablage a;
    Einstellungen e = a.Lesen();
    auto s = a.Speicher();
    Offen o(e, *s, a.umgebung);
    Optionsdialog& d = *o.d;
    // Returns the text of the open message box and closes it, or an empty string when none is
    // open; afterwards the dialog is reactivated so the next setFocus calls take effect.
    auto meldung = [&d]() -> QString {
        QMessageBox* m = d.OffeneMeldung();
        if (!m || !m->isVisible()) return QString();
        const QString t = m->text();
        m->close();
        QCoreApplication::processEvents();
        d.activateWindow();  // der Fokus kommt in den Dialog zurück
        QCoreApplication::processEvents();
        return t;
    };

    // Runden: 97 meldet und springt zurück, 0 piept und springt zurück, 96 gilt.
    struct Runden {
        const char* eingabe;
        const char* meldung;
        const char* danach;
    };
    // Each row: input, expected message (empty for none) and the field text after leaving it; "97"
    // is one above the limit 96, "0" and "x" are refused silently, and 12 is the value from the
    // fresh settings.
    for (const Runden& r : {Runden{"97", "Partieende spätestens nach 96 Runden!", "12"}, Runden{"0", "", "12"},
                            Runden{"x", "", "12"}, Runden{"96", "", "96"}}) {
        Tippen(d, d.txtRunden, U(r.eingabe));
        // Moving focus to another field runs the check that a field performs when it is left.
        d.txtPort->setFocus();  // das Feld verlassen
        QCoreApplication::processEvents();
        EXPECT_EQ(meldung(), U(r.meldung)) << r.eingabe;
        EXPECT_EQ(d.txtRunden->text(), U(r.danach)) << r.eingabe;
    }
    // Port und Adresse.
    Tippen(d, d.txtPort, QStringLiteral("7x01"));
    // Leaving the port field runs its check; afterwards the field shows 7001, the value the fresh
    // settings hold, instead of the refused "7x01".
    d.txtProxy->setFocus();
    EXPECT_EQ(meldung(), QStringLiteral("Die Portnummer muss nummerisch sein."));
    EXPECT_EQ(d.txtPort->text(), QStringLiteral("7001"));
    // Three malformed addresses: only three parts, a letter inside a part, and spaces instead of
    // dots.
    for (const char* falsch : {"1.2.3", "10.0.0.x1", "10 0 0 1"}) {
        Tippen(d, d.txtAdapter, U(falsch));
        d.txtProxy->setFocus();
        EXPECT_EQ(meldung(), QStringLiteral("Die IP-Adresse ist falsch!")) << falsch;
        EXPECT_TRUE(d.txtAdapter->hasFocus()) << falsch;  // der Fokus kehrt zurück
    }
    // Ein falscher Wert im Feld mit Fokus hält "&OK" auf.
    Tippen(d, d.txtRunden, QStringLiteral("120"));
    // A raw mouse click without the helper: the round field still has focus and holds "120", so
    // its check runs first and keeps the dialog open.
    QTest::mouseClick(d.cmdOk, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(meldung(), QStringLiteral("Partieende spätestens nach 96 Runden!"));
    // Spaces around an otherwise valid address are accepted and stripped when the field is left,
    // with no message.
    Tippen(d, d.txtAdapter, QStringLiteral(" 10.0.0.1 "));
    d.txtProxy->setFocus();
    EXPECT_EQ(meldung(), QString());
    EXPECT_EQ(d.txtAdapter->text(), QStringLiteral("10.0.0.1"));

    // "&Bockregeln..." mit Maske 0 nimmt "Bockrunden" zurück.
    Klick(d, d.chkBockrunden);
    // The hook returns 0 for any mask it is handed, so the check box set just before is cleared
    // again.
    d.Bockregeln = [](int) { return 0; };
    Klick(d, d.cmdBockregeln);
    EXPECT_FALSE(d.chkBockrunden->isChecked());

    // Der Name des Anwenders steht auf der Audioseite.
    Tippen(d, d.txtName[1], QStringLiteral("Hans"));
    // The typed name goes into the "Auch für" box text after "Au&ch für " and into the seat's
    // voice label, which ends with a colon.
    EXPECT_EQ(d.chkAuchFuer->text(), U("Au&ch für Hans"));
    EXPECT_EQ(d.labStimmeName[1]->text(), QStringLiteral("Hans:"));

    // Sprachausgabe aus und wieder an.
    Klick(d, d.chkSprachausgabe);
    // Turning speech off checks "Nur kurze Dialoge", clears and disables "Auch für" and disables
    // the voice links; turning it on again checks "Auch für" and enables the links.
    EXPECT_TRUE(d.chkKurz->isChecked());
    EXPECT_FALSE(d.chkAuchFuer->isChecked());
    EXPECT_FALSE(d.chkAuchFuer->isEnabled());
    EXPECT_FALSE(d.labStimme[2]->isEnabled());
    Klick(d, d.chkSprachausgabe);
    EXPECT_TRUE(d.chkAuchFuer->isChecked());
    EXPECT_TRUE(d.labStimme[2]->isEnabled());

    // Lautsprecher und Lautstärke: die Hörprobe mit den neuen Werten.
    std::vector<std::tuple<int, std::string, int, std::uint32_t>> proben;
    // Records each preview call with seat, voice folder, channel and volume instead of playing a
    // sound.
    d.Hoerprobe = [&](int sitz, const std::string& ordner, int kanal, std::uint32_t v) {
        proben.emplace_back(sitz, ordner, kanal, v);
    };
    d.cboKanal[2]->setCurrentIndex(1);
    d.sldLautstaerke[2]->setValue(6535);
    // Exactly one preview per change, channel first and volume second; the second call carries
    // both new values, and combo index 1 arrives as channel 2.
    ASSERT_EQ(proben.size(), 2u);
    EXPECT_EQ(std::get<0>(proben[1]), 2);
    EXPECT_EQ(std::get<1>(proben[1]), e.Wav[2]);
    EXPECT_EQ(std::get<2>(proben[1]), 2);
    // The value is multiplied by 65537, which puts it into both 16-bit halves: 6535 * 65537 =
    // 428284295, that is 0x19871987.
    EXPECT_EQ(std::get<3>(proben[1]), 6535u * 65537u);

    // Die Stimmwahl nimmt keinen Ordner ohne 18.wav.
    QFile::remove(a.dir.path() + QStringLiteral("/stimmen/maennlich/18.wav"));
    // The 18.wav in the "maennlich" folder was removed just before; the chooser opens with seat
    // 2's current voice preselected.
    SeiteZeigen(d, d.labStimme[2]);
    emit d.labStimme[2]->linkActivated(QStringLiteral("stimme"));
    Stimmwahl* w = d.OffeneStimmwahl();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->optStimme[2]->isChecked());
    // Option 3 is chosen and confirmed; the message that follows shows that the chooser checks the
    // chosen folder for 18.wav before accepting it.
    QTest::mouseClick(w->optStimme[3], Qt::LeftButton, {}, QPoint(8, w->optStimme[3]->height() / 2));
    QTest::mouseClick(w->cmdOk, Qt::LeftButton);
    ASSERT_TRUE(w->OffeneMeldung());
    EXPECT_EQ(w->OffeneMeldung()->text(), U("Im gewählten Verzeichnis befinden sich nicht die erforderlichen Dateien!"));
    w->OffeneMeldung()->close();
    // The chooser stays open after the message, and cancelling it keeps seat 2 at "Weiblich".
    EXPECT_TRUE(w->isVisible());
    QTest::mouseClick(w->cmdAbbrechen, Qt::LeftButton);
    EXPECT_EQ(d.labStimme[2]->property("Stimme").toString(), QStringLiteral("Weiblich"));

    // "S&tandardwerte" auf der Internetseite.
    Klick(d, d.chkIPerfragen);
    Klick(d, d.chkAutoAdapter);
    Tippen(d, d.txtPort, QStringLiteral("9000"));
    Tippen(d, d.txtProxy, QStringLiteral("proxy"));
    // The defaults clear both check boxes, set the port back to 7001, empty proxy and adapter
    // fields, and hide the router button.
    Klick(d, d.cmdStandard);
    EXPECT_FALSE(d.chkIPerfragen->isChecked());
    EXPECT_FALSE(d.chkAutoAdapter->isChecked());
    EXPECT_EQ(d.txtPort->text(), QStringLiteral("7001"));
    EXPECT_TRUE(d.txtProxy->text().isEmpty());
    EXPECT_TRUE(d.txtAdapter->text().isEmpty());
    EXPECT_FALSE(d.cmdRouter->isVisible());
    // An address starting with 192.168 becomes the same network with last part 1; the other
    // address is returned as it is.
    EXPECT_EQ(Optionsdialog::Routeradresse(QStringLiteral("192.168.178.23")), QStringLiteral("192.168.178.1"));
    EXPECT_EQ(Optionsdialog::Routeradresse(QStringLiteral("10.1.2.3")), QStringLiteral("10.1.2.3"));
}

// Im Internet-Spiel (als Gast am Tisch) sind die Tischregeln gesperrt; "&OK" schreibt weder die
// Regeln noch die Namen, wohl aber die Anzeige.
TEST(Optionsdialog, ImInternetBleibenRegelnUndNamenUngeschrieben) {
    Testablage a;
    Einstellungen e = a.Lesen();
    auto s = a.Speicher();
    // Game mode 3 and role 2 are set on the table, which locks the rules, names and port fields.
    Offen o(e, *s, a.umgebung, 3, 2);
    Optionsdialog& d = *o.d;
    for (QWidget* w : std::initializer_list<QWidget*>{d.chkHandDoppelt, d.chkKontraRe, d.chkBockrunden, d.chkMausklick,
                                                      d.chkAnfaenger, d.chkNichtAufgeben, d.cmdBockregeln, d.txtPort,
                                                      d.txtRunden, d.cboErsterGeber, d.txtName[1], d.cboGeschlecht[3]})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // "Spielhilfen" shows unchecked in this mode, while the own setting in e stays on, as the last
    // line checks.
    EXPECT_FALSE(d.chkAnfaenger->isChecked());
    Klick(d, d.chkAlpha);
    Klick(d, d.cmdOk);
    // Only the display value reaches the file after "&OK".
    EXPECT_EQ(a.Wert("brixAlpha"), QStringLiteral("True"));
    // The file started empty, so an empty text means the key was never written.
    for (const char* k : {"brixKontraRe", "brixAnfängermodus", "brixAbrNRunden", "brixName1", "brixMännlich1"})
        EXPECT_TRUE(a.Wert(k).isEmpty()) << k;
    EXPECT_TRUE(e.Anfaengermodus);  // die eigene Regel bleibt im Speicher
}

namespace {

// Das Tischfenster mit den Befehlen und einem eigenen Einstellungsspeicher.
class OptionenImFenster : public brix::test::Fenstertisch {
protected:
    // The base setup runs first; then game mode 1 is set and fresh settings are read before the
    // commands are connected to e, the store and the environment.
    void SetUp() override {
        Fenstertisch::SetUp();
        t.Spielmodus = 1;
        e = a.Lesen();
        speicher = a.Speicher();
        befehle = new Fensterbefehle(*f, Versionsangabe{0, 1, 0});
        befehle->EinstellungenVerbinden(e, *speicher, a.umgebung);
    }
    void TearDown() override {
        // Rejects an options dialog still open, so the base teardown does not meet a leftover
        // modal dialog.
        if (Optionsdialog* d = befehle->OffeneOptionen()) d->reject();
        Fenstertisch::TearDown();
    }
    // Processes events first so a dialog opened by a queued click is shown, and returns null when
    // none is open or it is hidden, which lets tests check that it closed.
    Optionsdialog* Offen() {
        QCoreApplication::processEvents();
        Optionsdialog* d = befehle->OffeneOptionen();
        return d && d->isVisible() ? d : nullptr;
    }

    // Declared before e and speicher, so the store file outlives the QSettings that writes to it.
    Testablage a;
    Einstellungen e;
    std::unique_ptr<QSettings> speicher;
    Fensterbefehle* befehle = nullptr;
};

}  // namespace

// Menü, Symbolleiste, Menüpanel und Startfenster öffnen den Dialog auf der
// ersten Seite, ein
// Klick auf einen Namen auf der Seite "S&pieler"; nach "&OK" gelten die
// Einstellungen an Tisch und Fenster, der Kartensatz ab dem nächsten Spiel.
TEST_F(OptionenImFenster, MenueSymbolleisteUndNameOeffnenDenDialog) {
    // Sets up a running game, shows the whole window and enables the "&Einstellungen ..." menu
    // entry, which each path below depends on.
    GrandKreuzDameAusgespielt();
    f->AllesAnzeigen();
    ansicht->MenueSetzen(Menue::Einstellungen, true, true, "&Einstellungen ...");

    // Symbolleiste, Menüpanel, Menübefehl: jedes Mal der Dialog auf Seite 1.
    const std::vector<std::pair<const char*, std::function<void()>>> wege = {
        {"Symbol", [&] { QTest::mouseClick(f->Symbol(1), Qt::LeftButton); }},
        {"Menüpanel",
         [&] {
             QTest::mouseClick(f->Menueknopf(), Qt::LeftButton);
             QTest::mouseClick(f->Menue()->Eintrag(4), Qt::LeftButton);
         }},
        {"Menü", [&] { f->mnuEinstellungen->trigger(); }},
    };
    // Each path opens, checks and cancels the dialog; Offen must return null afterwards, so the
    // next path starts with no open dialog.
    for (const auto& [was, oeffnen] : wege) {
        oeffnen();
        Optionsdialog* d = Offen();
        ASSERT_TRUE(d) << was;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Brix-Skat - Optionen"));
        EXPECT_EQ(d->tabSeiten->currentIndex(), 0) << was;
        EXPECT_TRUE(d->isModal());
        // Opening the dialog turns sound on at the table.
        EXPECT_TRUE(t.TonAn);  // für die Hörproben
        Klick(*d, d->cmdAbbrechen);
        EXPECT_FALSE(Offen()) << was;
    }

    // "Einstellungen ändern" im Startfenster: der Dialog, das Startfenster bleibt.
    {
        // The start window gets the main window as parent and is connected to the same commands;
        // its button 5 opens the options.
        Startfensterdialog start(f.get());
        befehle->StartfensterVerbinden(start);
        start.show();
        QCoreApplication::processEvents();
        QTest::mouseClick(start.Knopf(5), Qt::LeftButton);
        Optionsdialog* d = Offen();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->tabSeiten->currentIndex(), 0);
        Klick(*d, d->cmdAbbrechen);
        EXPECT_TRUE(start.isVisible());
        EXPECT_TRUE(start.isEnabled());
        EXPECT_EQ(start.Spielmodus(), -1);
    }

    // Der Name eines Sitzes, wenn der Anwender am Zug ist: Seite "S&pieler".
    ASSERT_EQ(t.AmSpiel, 1);
    // With player 1 to move, a click on seat 2's name label opens the dialog on page index 1
    // instead of 0.
    QTest::mouseClick(f->Namenslabel(2), Qt::LeftButton);
    Optionsdialog* d = Offen();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->tabSeiten->currentIndex(), 1);

    // Ändern und bestätigen: Tisch, Fenster und Speicher folgen; der
    // Kartensatz erst, wenn der Tisch für das nächste Spiel abgeräumt wird.
    const Kartenstil stilVorher = f->Optionen().Stil;
    Reizdialog* reiz = ansicht->Reizfenster();
    ASSERT_TRUE(reiz);
    BrixButton* kreuz = reiz->imgTSymbole[SpielKreuz];
    auto bild = [](const QAbstractButton* b) { return b->icon().pixmap(b->iconSize()).toImage(); };
    const QImage kreuzVorher = bild(kreuz);
    Tippen(*d, d->txtName[2], QStringLiteral("Erna"));
    Klick(*d, d->chkFaechern);
    Klick(*d, d->chkAnfaenger);
    Klick(*d, d->chkKontraRe);
    Klick(*d, d->optDeutsch);
    Klick(*d, d->cmdOk);
    EXPECT_FALSE(Offen());
    EXPECT_EQ(t.Spieler[2].Name, "Erna");
    EXPECT_EQ(f->Namenslabel(2)->text(), QStringLiteral("Erna"));
    EXPECT_TRUE(f->Optionen().Linksb);
    EXPECT_FALSE(t.Anfaengermodus);
    EXPECT_TRUE(t.KontraReErlaubt);
    EXPECT_EQ(a.Wert("brixName2"), QStringLiteral("Erna           "));
    EXPECT_EQ(a.Wert("brixKartensatz"), QStringLiteral("1"));
    // Right after "&OK", card style and table card set are unchanged, and the game name of entry 1
    // still reads "Karo".
    EXPECT_EQ(f->Optionen().Stil, stilVorher);
    EXPECT_EQ(t.Kartensatz, KartensatzFranzoesisch);
    EXPECT_EQ(t.Namen.Spielname[1], "Karo");
    // Clearing the table for the next game applies the new set: the style becomes Deutsch and
    // t.Kartensatz 1, the same value stored as brixKartensatz.
    ansicht->TischLeeren();
    EXPECT_EQ(f->Optionen().Stil, Kartenstil::Deutsch);
    EXPECT_EQ(t.Kartensatz, 1);
    // Die Symbole des Reizdialogs folgen dem Kartensatz gleich (nicht erst
    // nach einem Neustart): Bild und Tooltip des neuen Satzes.
    EXPECT_NE(bild(kreuz), kreuzVorher);
    // The new symbol must equal the motif's trump symbol for the German set at the button's icon
    // width.
    EXPECT_EQ(bild(kreuz), f->Motive().Trumpfsymbol(Kartenstil::Deutsch, SpielKreuz, kreuz->iconSize().width()).toImage());
    EXPECT_EQ(kreuz->toolTip(), QStringLiteral("Eichel"));
}

// Die Spielhilfen gelten sofort: ein offener Reiz-, Skat- oder Drückdialog
// verliert nach "&OK" seinen Rat und seine Ratknöpfe und bekommt sie mit dem
// nächsten "&OK" zurück; die Skatfrage schrumpft dabei auf ihre Knöpfe. Mit
// "Alpha" blendet der Optionsdialog wie die Spieldialoge ein und steht danach
// deckend da.
TEST_F(OptionenImFenster, SpielhilfenFolgenSofortImOffenenDialog) {
    // Alpha is switched on in the window options and in e, so the options dialog fades in as well.
    Anzeigeoptionen o = f->Optionen();
    o.Alpha = true;
    f->OptionenSetzen(o);
    e.Alpha = true;
    // Deals three hands of ten cards and the two skat cards.
    brix::test::Verteilen(t,
              {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König",
               "Kreuz-Dame", "Kreuz-9", "Kreuz-8"},
              {"Kreuz-7", "Pik-As", "Pik-10", "Pik-König", "Pik-Dame", "Herz-10", "Herz-König", "Karo-As",
               "Karo-10", "Karo-7"},
              {"Herz-As", "Pik-9", "Pik-8", "Pik-7", "Herz-Dame", "Herz-9", "Herz-8", "Karo-König", "Karo-Dame",
               "Karo-8"},
              {"Herz-7", "Karo-9"});
    f->AllesAnzeigen();
    ansicht->MenueSetzen(Menue::Einstellungen, true, true, "&Einstellungen ...");
    // Beginner mode is on from the fresh settings; the helper asserts that each toggle moves away
    // from the current state.
    ASSERT_TRUE(t.Anfaengermodus);

    // Opens the dialog from the menu, expects it fully opaque once shown, toggles "Spielhilfen",
    // confirms and checks that the table's beginner mode follows.
    auto spielhilfenUmschalten = [&](bool an) {
        f->mnuEinstellungen->trigger();
        Optionsdialog* d = Offen();
        ASSERT_TRUE(d);
        EXPECT_DOUBLE_EQ(d->windowOpacity(), 1.0);
        ASSERT_NE(d->chkAnfaenger->isChecked(), an);
        Klick(*d, d->chkAnfaenger);
        Klick(*d, d->cmdOk);
        ASSERT_FALSE(Offen());
        ASSERT_EQ(t.Anfaengermodus, an);
    };

    struct Fall {
        const char* name;
        std::function<QWidget*()> oeffnen;
        std::function<void(bool an)> pruefen;
    };
    // Height of the skat question with advice, recorded when it opens and compared when advice is
    // requested again.
    int skatHoeheMitRat = 0;
    const std::vector<Fall> faelle = {
        {"Reizen",
         [&]() -> QWidget* {
             ReizDialogDaten d;
             d.Rolle = ReizRolle::Sagen;
             d.Entscheidung = "Du sagst Computer1 18";
             d.Werte = {18, 20};
             d.Wert = 18;
             d.Empfehlung = "Du kannst bis 48 reizen und solltest danach einen Grand spielen!";
             Reizdialog* r = ansicht->Reizfenster();
             r->Zeigen(d);
             // The advice is shown before the toggle, so the test can see it removed.
             r->RatZeigen();
             EXPECT_TRUE(r->labReizHilfe->isVisible());
             return r;
         },
         [&](bool an) {
             Reizdialog* r = ansicht->Reizfenster();
             // The symbol button at index 11 is enabled exactly when hints are on.
             EXPECT_EQ(r->imgTSymbole[11]->isEnabled(), an);
             // Der gezeigte Rat geht und kommt erst auf Wunsch wieder.
             EXPECT_FALSE(r->labReizHilfe->isVisible());
             if (an) {
                 QTest::mouseClick(r->imgTSymbole[11], Qt::LeftButton);
                 EXPECT_TRUE(r->labReizHilfe->isVisible());
             }
         }},
        {"Skat aufnehmen",
         [&]() -> QWidget* {
             // Closes the bid dialog from the first case, so only the skat question is open.
             ansicht->Reizfenster()->Schliessen();
             Skatfrage* s = ansicht->Skatfenster();
             s->Zeigen("Möchtest Du den Skat aufnehmen?");
             const int ohneRat = s->height();
             s->Vorschlagen();
             EXPECT_TRUE(s->labEmpfehlung->isVisible());
             skatHoeheMitRat = s->height();
             // Showing the advice makes the dialog taller, which the shrink check below depends
             // on.
             EXPECT_GT(skatHoeheMitRat, ohneRat);
             return s;
         },
         [&](bool an) {
             Skatfrage* s = ansicht->Skatfenster();
             EXPECT_EQ(s->cmdVorschlag->isVisible(), an);
             EXPECT_FALSE(s->labEmpfehlung->isVisible());
             // Ohne Rat kein leerer Streifen unter den Knöpfen.
             const QRect knopf = s->cmdAnsehen->geometry();
             // The gap below the button must be less than one button height, i.e. the dialog
             // shrank back to its buttons.
             EXPECT_LT(s->height() - knopf.bottom(), knopf.height()) << s->height();
             if (an) {
                 QTest::mouseClick(s->cmdVorschlag, Qt::LeftButton);
                 EXPECT_TRUE(s->labEmpfehlung->isVisible());
                 // Asking for advice again restores the height measured at opening.
                 EXPECT_EQ(s->height(), skatHoeheMitRat);
             }
         }},
        {"Drücken",
         [&]() -> QWidget* {
             // Hides the skat question and sets the table phase before the push dialog is shown.
             ansicht->Skatfenster()->hide();
             t.Phase = 2;
             DrueckDaten d;
             d.Reizwert = 18;
             d.NullMoeglich = true;
             d.NullOuvertMoeglich = true;
             Drueckdialog* dd = ansicht->Drueckfenster();
             dd->Zeigen(d);
             EXPECT_TRUE(dd->cmdVorschlag->isEnabled());
             return dd;
         },
         [&](bool an) {
             Drueckdialog* dd = ansicht->Drueckfenster();
             EXPECT_EQ(dd->imgTSymbole[11]->isEnabled(), an);
             EXPECT_EQ(dd->cmdVorschlag->isEnabled(), an);
         }},
    };
    // The cases run in order and each one closes or hides the previous dialog; hints are turned
    // off, the dialog must stay open without them, then turned on and checked again.
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        QWidget* dlg = c.oeffnen();
        QCoreApplication::processEvents();
        ASSERT_TRUE(dlg->isVisible());
        EXPECT_DOUBLE_EQ(dlg->windowOpacity(), 1.0);
        spielhilfenUmschalten(false);
        EXPECT_TRUE(dlg->isVisible());
        c.pruefen(false);
        spielhilfenUmschalten(true);
        c.pruefen(true);
    }
}
