// Das Chatfenster, bedient wie vom Spieler: Senden mit Klick und Enter, die
// Aufschrift nach dem Empfänger, empfangene Zeilen im Stil ihrer Marke, die
// Emoticons als Bilder, feindselige Zeilen bleiben Text, die Stilknöpfe und
// Menüschalter landen im Einstellungsspeicher, die Floskeln mit ihrem Editor,
// das Schließen am Tisch und der Fensterplatz auf dem Bildschirm.
#include <gtest/gtest.h>

#include <QAction>
#include <QColorDialog>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

#include "settings/Einstellungen.h"
#include "tests/ui/Fensterhilfen.h"
#include "ui/Chatfenster.h"

namespace brix {
namespace {

using test::Klicken;

// Ein Stück des Verlaufs: Text oder Bild, mit Farbe und Schnitt.
struct Stueck {
    // Letzte fills Text for a text fragment and Bild with the image name (such as "emoticon:1")
    // for an image fragment, so only one of the two is set in each piece.
    QString Text;
    QString Bild;
    QColor Farbe;
    // Set when the weight is at least QFont::Bold, so heavier weights also count as bold.
    bool Fett = false;
    bool Kursiv = false;
};

// Reads only the document's last block, which is the line shown most recently. Each QTextFragment
// is a run of one character format, so a line shown as sender plus message gives two pieces, and
// every emoticon gives its own image piece.
std::vector<Stueck> Letzte(QTextEdit* t) {
    std::vector<Stueck> s;
    const QTextBlock b = t->document()->lastBlock();
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const QTextCharFormat c = f.charFormat();
        Stueck x;
        if (c.isImageFormat()) x.Bild = c.toImageFormat().name();
        else x.Text = f.text();
        // A format without an explicit foreground has a default QBrush, whose colour is black;
        // that is why plain message text compares equal to schwarz.
        x.Farbe = c.foreground().color();
        x.Fett = c.fontWeight() >= QFont::Bold;
        x.Kursiv = c.fontItalic();
        s.push_back(x);
    }
    return s;
}

// Each test gets a fresh temporary folder, an INI file inside it and a chat window whose callbacks
// record into the fixture's members. No test sees another test's settings or sends.
class Chattest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings go to the temporary folder, never to the user's store. Gespeichert later
        // opens the same file through a second QSettings and relies on it seeing what this one
        // wrote.
        speicher = std::make_unique<QSettings>(ordner.filePath(QStringLiteral("brix.ini")), QSettings::IniFormat);
        Anlegen();
    }
    // Kept apart from SetUp so a test can reset c, change e or the settings, and build a new
    // window from them. The lambdas read lage and online through this at call time, so tests may
    // change both after construction.
    void Anlegen() {
        c = std::make_unique<Chatfenster>(e, speicher.get(), ordner.path());
        c->Lage = [this] { return lage; };
        c->Senden = [this](const Chatsendung& s) { gesendet.push_back(s); };
        c->Geraeusch = [this](const char* g) { geraeusche.push_back(g); };
        c->Online = [this] { return online; };
        c->show();
        // Lets the window's show and placement events run before the test looks at geometry or
        // text.
        QCoreApplication::processEvents();
    }
    QString Gespeichert(const char* schluessel) {
        QSettings s(ordner.filePath(QStringLiteral("brix.ini")), QSettings::IniFormat);
        // Keys live under the "Settings" group. A missing key returns an empty string, which tests
        // compare against.
        return s.value(QStringLiteral("Settings/") + QString::fromUtf8(schluessel)).toString();
    }
    // Clears first so each call replaces the input instead of appending. keyClicks sends real key
    // events, as a player would.
    void Tippen(const QString& text) {
        c->txtEingabe->setFocus();
        c->txtEingabe->clear();
        QTest::keyClicks(c->txtEingabe, text);
    }

    // Members are destroyed in reverse order, so c goes first while the speicher it was given
    // still exists.
    QTemporaryDir ordner;
    std::unique_ptr<QSettings> speicher;
    Einstellungen e = Einstellungen::Vorgaben();
    // The own name "Anna" is the sender in every sent line and in every line shown without "<".
    Chatlage lage{false, true, false, "Anna", "", "", {}};
    bool online = true;
    std::unique_ptr<Chatfenster> c;
    std::vector<Chatsendung> gesendet;
    std::vector<std::string> geraeusche;
};

TEST_F(Chattest, SendenMitKlickUndEnter) {
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Brix-Skat - Chat"));
    Tippen(QStringLiteral("Gut Blatt!"));
    QTest::mouseClick(c->cmdSenden, Qt::LeftButton);
    ASSERT_EQ(gesendet.size(), 1u);
    // Ohne eigene Farbe: "A" ist blau; fett nach Vorgabe.
    EXPECT_EQ(gesendet[0].Zeile, "<Anna> Gut Blatt![RTF=0016711680" "10]");
    EXPECT_TRUE(gesendet[0].UeberTisch);
    EXPECT_TRUE(c->txtEingabe->text().isEmpty());
    EXPECT_EQ(c->txtVerlauf->document()->lastBlock().text(), QStringLiteral("Anna: Gut Blatt!"));
    // Nur Leerzeichen: nichts geschieht.
    Tippen(QStringLiteral("   "));
    QTest::keyClick(c->txtEingabe, Qt::Key_Return);
    EXPECT_EQ(gesendet.size(), 1u);
    // Enter sendet; ein einmaliger Empfänger im Internet schreibt privat und
    // lässt den gewählten Empfänger stehen.
    lage = {true, false, false, "Anna", "", "", {}};
    c->EmpfaengerSetzen(QStringLiteral("Foyer"));
    // A name in parentheses at the start makes Carl the recipient of this one line only.
    Tippen(QStringLiteral("(Carl) Psst"));
    QTest::keyClick(c->txtEingabe, Qt::Key_Return);
    ASSERT_EQ(gesendet.size(), 2u);
    // Only the first 21 characters are compared ("<Anna (Privat)> " is 16, "Psst" 4, then "["),
    // because the style marker follows.
    EXPECT_EQ(gesendet[1].Zeile.substr(0, 21), "<Anna (Privat)> Psst[");
    EXPECT_EQ(gesendet[1].Ziel, (Lobbyziel{Lobbyziel::Spieler, "Carl"}));
    // Die eigene Zeile nennt, an wen sie privat ging; die gesendete nicht.
    EXPECT_EQ(c->txtVerlauf->document()->lastBlock().text(), QStringLiteral("Anna an Carl (Privat): Psst"));
    EXPECT_EQ(c->Empfaenger(), QStringLiteral("Foyer"));
    EXPECT_EQ(c->cmdSenden->text(), QStringLiteral("An Foyer"));
}

TEST_F(Chattest, AufschriftNachEmpfaenger) {
    // Each case reuses the same window; EmpfaengerSetzen recomputes the caption from the current
    // lage. A single "&" would be read as a mnemonic mark, so the caption doubles it.
    const struct {
        bool internet, amTisch;
        const char* empfaenger;
        const char* aufschrift;
    } faelle[] = {
        {false, true, "", "&Senden"},
        {true, true, "", "&Senden"},
        {true, false, "", "An Foyer"},
        {true, false, "foyer", "An Foyer"},
        {true, true, "Bert", "An Bert"},
        {true, true, "A&B", "An A&&B"},
        {true, false, "Tisch Bert", "Tisch Bert"},
        {true, false, "Tisch Maximilianeum", "Ti. Maximilianeum"},
    };
    for (const auto& f : faelle) {
        lage.Internet = f.internet;
        lage.AmTisch = f.amTisch;
        c->EmpfaengerSetzen(QString::fromUtf8(f.empfaenger));
        EXPECT_EQ(c->cmdSenden->text(), QString::fromUtf8(f.aufschrift)) << f.empfaenger;
    }
}

TEST_F(Chattest, EmpfangeneZeilenImStilIhrerMarke) {
    // In the marker "0000000255" plus "01", 255 is red with red in the lowest byte, and "01" means
    // not bold, italic. The sender is bold in that colour and the message black.
    const QColor schwarz(Qt::black), blau(0, 0, 255), rot(255, 0, 0);
    // Absender fett in seiner Farbe, Nachricht schwarz, fett und kursiv nach der Marke.
    c->ZeileZeigen(QStringLiteral("<Max> Moin[RTF=0000000255" "01]"));
    std::vector<Stueck> s = Letzte(c->txtVerlauf);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Text, QStringLiteral("Max: "));
    EXPECT_EQ(s[0].Farbe, rot);
    EXPECT_TRUE(s[0].Fett);
    EXPECT_EQ(s[1].Text, QStringLiteral("Moin"));
    EXPECT_EQ(s[1].Farbe, schwarz);
    EXPECT_FALSE(s[1].Fett);
    EXPECT_TRUE(s[1].Kursiv);
    // Privat, mit Emoticons in Tabellenordnung.
    c->ZeileZeigen(QStringLiteral("(Privat)<Bert> na :-) \\karo:)"));
    s = Letzte(c->txtVerlauf);
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[0].Text, QStringLiteral("Bert (Privat): "));
    EXPECT_EQ(s[0].Farbe, blau);
    EXPECT_EQ(s[1].Text, QStringLiteral("na "));
    EXPECT_EQ(s[2].Bild, QStringLiteral("emoticon:1"));
    EXPECT_EQ(s[3].Text, QStringLiteral(" "));
    EXPECT_EQ(s[4].Bild, QStringLiteral("emoticon:19"));
    EXPECT_EQ(s[5].Bild, QStringLiteral("emoticon:1"));
    // Ohne "<" der eigene Name; Systemzeilen in der (abgedunkelten) Farbe der Knöpfe.
    c->ZeileZeigen(QStringLiteral("ohne Absender"));
    EXPECT_EQ(c->txtVerlauf->document()->lastBlock().text(), QStringLiteral("Anna: ohne Absender"));
    c->SystemZeile(QStringLiteral("Die Verbindung zu Bert wurde getrennt!"));
    s = Letzte(c->txtVerlauf);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Text + s[1].Text, QStringLiteral("System: Die Verbindung zu Bert wurde getrennt!"));
    EXPECT_EQ(s[0].Farbe, SystemFarbe(c->palette()));
    EXPECT_EQ(s[1].Farbe, SystemFarbe(c->palette()));
    // Jede empfangene Zeile klingt "Chat", jede Systemzeile "Chat2".
    EXPECT_EQ(geraeusche, (std::vector<std::string>{"Chat", "Chat", "Chat", "Chat2"}));
}

// Was andere schicken, ist Text: keine Auszeichnung, kein Bild außer den
// Emoticons, keine Steuerzeichen, keine neue Zeile; eine überlange Zeile
// bricht um, statt das Fenster zu verbreitern.
TEST_F(Chattest, FeindseligeZeilenBleibenText) {
    // A normal line first, so the size is taken from a window that has already shown a line.
    c->ZeileZeigen(QStringLiteral("<Bert> Hallo"));
    const QSize groesse = c->size();
    // The cases are markup and links, markup inside the name, CR LF with line and paragraph
    // separators, ESC and a right-to-left override, a 20000-character text, a 3000-character name,
    // and a malformed style marker followed by markup.
    const QString feindselig[] = {
        QStringLiteral("<Max> <b>fett</b><img src=\"file:///etc/passwd\"><a href=\"http://x\">klick</a>&amp;"),
        QStringLiteral("<Max><font size=\"99\">groß</font>> <table><tr><td>x</td></tr></table>"),
        QStringLiteral("<Max> eins\r\nzwei\u2028drei\u2029vier\x1b[2J\u202Eumgedreht"),
        QStringLiteral("<Max> ") + QString(20000, QLatin1Char('W')),
        QStringLiteral("<") + QString(3000, QLatin1Char('N')) + QStringLiteral("> lang"),
        QStringLiteral("<Max> [RTF=99999999991111111]<h1>x</h1>"),
    };
    for (const QString& zeile : feindselig) {
        // Each hostile line must add exactly one block; any embedded break that started a new
        // paragraph would raise the count further.
        const int bloecke = c->txtVerlauf->document()->blockCount();
        c->ZeileZeigen(zeile);
        QCoreApplication::processEvents();
        EXPECT_EQ(c->txtVerlauf->document()->blockCount(), bloecke + 1) << zeile.left(60).toStdString();
        const QString text = c->txtVerlauf->document()->lastBlock().text();
        // The extra 20 allows for what the window puts around the capped name and text, such as ":
        // ".
        EXPECT_LE(text.size(), static_cast<int>(ChatNamenGrenze + ChatTextGrenze + 20));
        // ESC, CR and U+202E fall under Other_Control or Other_Format, so none of them may survive
        // into the shown text.
        for (const QChar ch : text) EXPECT_FALSE(ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format) << zeile.left(60).toStdString();
        for (const Stueck& s : Letzte(c->txtVerlauf)) {
            // Bilder nur aus der eigenen Tafel (":/" ist das Bild 5).
            EXPECT_TRUE(s.Bild.isEmpty() || s.Bild == QStringLiteral("emoticon:5")) << s.Bild.toStdString();
            EXPECT_FALSE(s.Text.contains(QChar::LineSeparator) || s.Text.contains(QChar::ParagraphSeparator));
        }
    }
    // Holds the plain text despite its name. The markup must appear there literally, proving it
    // was never interpreted.
    const QString html = c->txtVerlauf->document()->toPlainText();
    EXPECT_TRUE(html.contains(QStringLiteral("Max: <b>fett</b><img src=\"file")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"http")));
    // Each removed character becomes one space: "\r\n" gives the two spaces after "eins", and the
    // separators, ESC and U+202E give one space each.
    EXPECT_TRUE(html.contains(QStringLiteral("Max: eins  zwei drei vier [2J umgedreht")));
    // The 20000 Ws must wrap: the window keeps its size and shows no horizontal scroll bar.
    EXPECT_EQ(c->size(), groesse);
    EXPECT_FALSE(c->txtVerlauf->horizontalScrollBar()->isVisible());
}

TEST_F(Chattest, StilknoepfeUndMenueschalterWerdenGespeichert) {
    // Italic goes from off to on and bold from on to off, as the stored "True" and "False" and the
    // "01" in the marker below confirm. Size button 2 stores 8 points.
    QTest::mouseClick(c->cmdKursiv, Qt::LeftButton);
    QTest::mouseClick(c->cmdFett, Qt::LeftButton);
    QTest::mouseClick(c->cmdGroesse[2], Qt::LeftButton);
    EXPECT_EQ(Gespeichert("brixChatItalic"), QStringLiteral("True"));
    EXPECT_EQ(Gespeichert("brixChatBold"), QStringLiteral("False"));
    EXPECT_EQ(Gespeichert("brixchatsize"), QStringLiteral("8"));
    EXPECT_EQ(c->txtVerlauf->font().pointSize(), 8);
    Tippen(QStringLiteral("x"));
    QTest::mouseClick(c->cmdSenden, Qt::LeftButton);
    ASSERT_EQ(gesendet.size(), 1u);
    EXPECT_EQ(gesendet[0].Zeile, "<Anna> x[RTF=0016711680" "01]");

    // Die Farbe im echten Farbdialog wählen.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        d->setCurrentColor(QColor(0, 128, 0));
        d->accept();
    });
    QTest::mouseClick(c->cmdFarbe, Qt::LeftButton);
    EXPECT_EQ(Gespeichert("brixEigeneFarbe"), QStringLiteral("True"));
    // The stored colour is the number Windowsfarbe builds from red, green and blue, the same form
    // as the marker's digits.
    EXPECT_EQ(Gespeichert("brixChatfarbe"), QString::number(Windowsfarbe(0, 128, 0)));

    const struct {
        QAction* schalter;
        const char* schluessel;
    } schalter[] = {{c->mnuTonChat, "brixChatbeep"},
                    {c->mnuTonSystem, "brixSysBeep"},
                    {c->mnuTransparenz, "brixTransparenz"},
                    {c->mnuVordergrund, "brixOnTop"},
                    {c->mnuSystemUnterdruecken, "brixSysMSG"}};
    // Triggering flips each switch, and the stored value must match its new state. Transparency
    // gives opacity 0.8 and "on top" gives the stays-on-top flag.
    for (const auto& s : schalter) {
        const bool vorher = s.schalter->isChecked();
        s.schalter->trigger();
        EXPECT_EQ(Gespeichert(s.schluessel), vorher ? QStringLiteral("False") : QStringLiteral("True")) << s.schluessel;
    }
    EXPECT_DOUBLE_EQ(c->windowOpacity(), 0.8);
    EXPECT_TRUE(c->windowFlags() & Qt::WindowStaysOnTopHint);
    // Ohne Töne klingt nichts, unwichtige Systemzeilen fallen weg, wichtige nicht.
    c->ZeileZeigen(QStringLiteral("<Bert> leise"));
    c->SystemZeile(QStringLiteral("unwichtig"), false);
    c->SystemZeile(QStringLiteral("wichtig"), true);
    EXPECT_TRUE(geraeusche.empty());
    EXPECT_EQ(c->txtVerlauf->document()->lastBlock().text(), QStringLiteral("System: wichtig"));
    EXPECT_FALSE(c->txtVerlauf->document()->toPlainText().contains(QStringLiteral("unwichtig")));

    // Ein neues Fenster beginnt mit dem Gespeicherten.
    c.reset();
    e = EinstellungenLesen(*speicher);
    Anlegen();
    EXPECT_TRUE(c->cmdKursiv->isChecked());
    EXPECT_FALSE(c->cmdFett->isChecked());
    EXPECT_TRUE(c->cmdGroesse[2]->isChecked());
    EXPECT_FALSE(c->mnuTonChat->isChecked());
    EXPECT_DOUBLE_EQ(c->windowOpacity(), 0.8);
}

TEST_F(Chattest, EmoticonTafelFuegtDenCodeEin) {
    // Each round types "a", opens the panel and picks one image. The panel closes and the code is
    // inserted with a space on each side.
    for (int i : {0, 4, 16, 17}) {
        Tippen(QStringLiteral("a"));
        QTest::mouseClick(c->cmdBilder, Qt::LeftButton);
        ASSERT_TRUE(c->Bildertafel->isVisible());
        QTest::mouseClick(c->cmdBild[static_cast<std::size_t>(i)], Qt::LeftButton);
        EXPECT_FALSE(c->Bildertafel->isVisible());
        const Emoticon& em = Emoticons[static_cast<std::size_t>(i)];
        EXPECT_EQ(c->txtEingabe->text().toStdString(), "a " + std::string(em.Code) + " ");
        EXPECT_EQ(c->cmdBild[static_cast<std::size_t>(i)]->text().toStdString(), std::string(em.Code));
    }
}

TEST_F(Chattest, FloskelnUndIhrEditor) {
    // Beim ersten Start liegen unsere Floskeln neben dem Programm.
    const QString pfad = ordner.filePath(QStringLiteral("Floskeln.txt"));
    // On first start the chat window writes Floskeln.txt into the folder passed as its program
    // path.
    ASSERT_TRUE(QFile::exists(pfad));
    ASSERT_FALSE(c->Floskeln().isEmpty());
    EXPECT_EQ(c->Floskeln().front(), QStringLiteral("Gut Blatt!"));
    // Das Menü: "Floskeln bearbeiten", die Liste, ein Strich, dann die Floskeln.
    const QList<QAction*> eintraege = c->mnuFloskeln->actions();
    // The three extra actions are "Floskeln bearbeiten", the list and the separator. Index 3 is
    // the first phrase, so index 4 is the second.
    ASSERT_EQ(eintraege.size(), c->Floskeln().size() + 3);
    EXPECT_EQ(eintraege[0]->text(), QStringLiteral("Floskeln bearbeiten"));
    EXPECT_TRUE(eintraege[2]->isSeparator());
    eintraege[4]->trigger();
    EXPECT_EQ(c->txtEingabe->text(), c->Floskeln()[1]);
    // Die Liste: Doppelklick sendet.
    c->mnuFloskelliste->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(c->lstFloskeln->isVisible());
    // The third phrase: a single click copies it into the input, and a double click on the same
    // spot sends it.
    QListWidgetItem* i = c->lstFloskeln->item(2);
    const QRect r = c->lstFloskeln->visualItemRect(i);
    // Ein Klick setzt die Floskel in die Eingabe, der zweite (Doppelklick) sendet.
    QTest::mouseClick(c->lstFloskeln->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(c->txtEingabe->text(), c->Floskeln()[2]);
    QTest::mouseDClick(c->lstFloskeln->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(gesendet.size(), 1u);
    // rfind with start position 0 only matches at the beginning, so this checks that the sent line
    // starts with the phrase.
    EXPECT_EQ(gesendet[0].Zeile.rfind("<Anna> " + c->Floskeln()[2].toStdString() + "[RTF=", 0), 0u);

    // Bearbeiten und speichern: Datei und Menü folgen (leere Zeilen fallen weg).
    c->mnuFloskelnBearbeiten->trigger();
    Floskeleditor* ed = c->OffenerEditor();
    ASSERT_TRUE(ed);
    EXPECT_EQ(ed->windowTitle(), QStringLiteral("Brix-Skat - Floskeleditor"));
    // The editor's text yields "Erste" and "Zweite": the empty line is dropped and the spaces are
    // trimmed. The menu then has 2 + 3 = 5 actions, while the file keeps the raw text.
    ed->txtFloskeln->setPlainText(QStringLiteral("Erste\n\n  Zweite  \n"));
    QTest::mouseClick(ed->cmdSpeichern, Qt::LeftButton);
    EXPECT_EQ(c->Floskeln(), (QStringList{QStringLiteral("Erste"), QStringLiteral("Zweite")}));
    EXPECT_EQ(c->mnuFloskeln->actions().size(), 5);
    EXPECT_EQ(c->lstFloskeln->count(), 2);

    // Schließen mit Änderungen fragt: Abbrechen lässt offen, Nein verwirft.
    const auto antworten = [](QMessageBox::StandardButton knopf) {
        QTimer::singleShot(0, [knopf] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(m);
            EXPECT_EQ(m->text(), QStringLiteral("Änderungen speichern?"));
            m->button(knopf)->click();
        });
    };
    const auto tippen = [](Floskeleditor* ed, const QString& text) {
        ed->txtFloskeln->selectAll();
        QTest::keyClicks(ed->txtFloskeln, text);
    };
    tippen(ed, QStringLiteral("Verworfen"));
    antworten(QMessageBox::Cancel);
    ed->close();
    // Cancel keeps the same editor open and visible.
    ASSERT_EQ(c->OffenerEditor(), ed);
    EXPECT_TRUE(ed->isVisible());
    // No closes without saving, so the file still holds what was saved before the rejected edit.
    antworten(QMessageBox::No);
    ed->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(c->OffenerEditor(), nullptr);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("Erste\n\n  Zweite  \n"));
    // Ja speichert.
    c->mnuFloskelnBearbeiten->trigger();
    ed = c->OffenerEditor();
    tippen(ed, QStringLiteral("Dritte"));
    antworten(QMessageBox::Yes);
    ed->close();
    EXPECT_EQ(c->Floskeln(), QStringList{QStringLiteral("Dritte")});
}

// While online, close() keeps the window visible but still stores its size. Once offline it
// actually hides.
TEST_F(Chattest, AmTischNichtZuSchliessenUndPlatzImBildschirm) {
    c->move(40, 50);
    c->resize(500, 340);
    QCoreApplication::processEvents();
    c->close();
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(Gespeichert("brixChatWidth"), QStringLiteral("500"));
    EXPECT_EQ(Gespeichert("brixChatHeight"), QStringLiteral("340"));
    online = false;
    c->close();
    EXPECT_FALSE(c->isVisible());

    // Ein gespeicherter Platz außerhalb des Bildschirms kommt hinein.
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        int links, oben, breite, hoehe;
    } faelle[] = {{40, 50, 500, 340}, {frei.right() + 3000, -4000, 400, 300}, {-9000, frei.bottom() + 100, 100000, 100000}};
    for (const auto& f : faelle) {
        c.reset();
        e.ChatLeft = f.links;
        e.ChatTop = f.oben;
        e.ChatWidth = f.breite;
        e.ChatHeight = f.hoehe;
        Anlegen();
        const QRect g = c->frameGeometry();
        EXPECT_TRUE(frei.contains(g.topLeft()) && frei.contains(g.bottomRight())) << f.links << "," << f.oben;
        // Only a width smaller than the free area is expected to be kept as stored.
        if (f.breite < frei.width()) {
            EXPECT_EQ(c->size(), QSize(f.breite, f.hoehe));
        }
    }
}

// Am Tischfenster steht der Chat bei jedem Zeigen nach seiner Regel neben
// ihm (hier ist darunter Platz), nicht über ihm; das ist kein Platz des
// Spielers und wird nicht gespeichert. Verschiebt der Spieler ihn, bleibt er
// dort, auch wenn das Tischfenster sich bewegt.
TEST_F(Chattest, NebenDemTischfensterBisDerSpielerIhnVerschiebt) {
    // Built again with a table window as the third argument; only Online is wired here.
    c.reset();
    QWidget tisch;
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    // The table covers three quarters of the width and a third of the height at the top, leaving
    // room below it for the chat.
    tisch.setGeometry(frei.x(), frei.y(), frei.width() * 3 / 4, frei.height() / 3);
    tisch.show();
    c = std::make_unique<Chatfenster>(e, speicher.get(), ordner.path(), &tisch);
    c->Online = [this] { return online; };
    // Shown twice to prove the placement beside the table repeats on each show and is never
    // stored: the width stays 0 both in e and in the file.
    for (int mal = 0; mal < 2; ++mal) {
        c->show();
        QCoreApplication::processEvents();
        const QRect g = c->frameGeometry();
        EXPECT_TRUE(frei.contains(g)) << g.x() << "," << g.y();
        EXPECT_FALSE(g.intersects(tisch.frameGeometry()));
        EXPECT_EQ(g.top(), tisch.frameGeometry().bottom() + 1);
        // Ein eigenes Fenster: verkleinert der Spieler den Chat, bleibt das Tischfenster.
        ASSERT_NE(c->windowHandle(), nullptr);
        // No transient parent, so the chat is its own top-level window.
        EXPECT_EQ(c->windowHandle()->transientParent(), nullptr);
        c->hide();
        EXPECT_EQ(e.ChatWidth, 0);
        EXPECT_EQ(Gespeichert("brixChatWidth").toInt(), 0);
    }
    c->show();
    QCoreApplication::processEvents();
    // A point inside the free area, 250 pixels above its bottom. Once the player has moved the
    // chat there, hiding stores it, and moving the table no longer drags the chat along.
    const QPoint gewaehlt(frei.x() + 30, frei.bottom() - 250);
    c->move(gewaehlt);
    c->hide();
    EXPECT_EQ(Gespeichert("brixChatLeft"), QString::number(gewaehlt.x()));
    tisch.move(frei.x() + 10, frei.y() + 10);
    c->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(c->frameGeometry().topLeft(), gewaehlt);
    // Destroyed here, while the local tisch it was created with still exists; otherwise the
    // fixture member would outlive it.
    c.reset();
}

}  // namespace
}  // namespace brix
