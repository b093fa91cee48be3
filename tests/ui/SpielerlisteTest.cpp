// Das Fenster der Spieler- und Tischliste, getrieben von Ereignissen des
// Modells und von Klicks: der Baum folgt (Bilder, Zahl der Spieler), die
// Auswahl wählt den Chatempfänger, die Knöpfe rufen ihre Haken oder sagen,
// warum nicht, das Kontextmenü ignoriert, die Aktualisierung piept innerhalb
// von 20 Sekunden, die Untätigkeit trennt, und die Liste steht neben dem
// Tischfenster ganz im Bildschirm oder dort, wo der Spieler sie hingestellt hat.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>
#include <string>
#include <vector>

#include "net/Lobbyliste.h"
#include "ui/Fensterplatz.h"
#include "ui/Spielerliste.h"

namespace brix {
namespace {

// Der Baum als Text: "Foyer[Anna,Bert] Tisch Carl[Carl,Dora]".
std::string Baum(QTreeWidget* t) {
    // Each top-level node becomes its text followed by its children in brackets, and nodes are
    // separated by single spaces. A node without children still gets "[]", so a lone table "Tisch
    // Carl" with no players yields "Tisch Carl[]".
    std::string s;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        QTreeWidgetItem* k = t->topLevelItem(i);
        if (!s.empty()) s += " ";
        s += k->text(0).toStdString();
        s += "[";
        // The comma goes before every child except the first (j == 0), so "Anna,Bert" never starts
        // or ends with a comma.
        for (int j = 0; j < k->childCount(); ++j) s += (j ? "," : "") + k->child(j)->text(0).toStdString();
        s += "]";
    }
    return s;
}

// Eine Meldung beantworten, sobald sie offen ist; ihr Text kommt in text.
void MeldungSchliessen(QString* text) {
    // A zero-delay single shot runs on the next pass of the event loop. That pass is the modal
    // loop of the message box opened by the following click, so this must be called before that
    // click, or the click would block. ASSERT_TRUE only returns from the lambda: with no modal box
    // the test fails and *text keeps its old value.
    QTimer::singleShot(0, [text] {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(m);
        *text = m->text();
        // Accepting ends the modal loop, so the click that opened the box returns to the test.
        m->accept();
    });
}

class Listentest : public ::testing::Test {
protected:
    // The model's Befehl and Systemzeile hooks only record into vectors, so tests can compare the
    // sent commands. The table window is sized, moved and shown before the list is built with it,
    // so the list has a placed window to stand beside.
    void SetUp() override {
        liste.EigenerNick = "Anna";
        liste.Befehl = [this](const std::string& b) { befehle.push_back(b); };
        liste.Systemzeile = [this](const std::string& z) { systemzeilen.push_back(z); };
        tisch.resize(640, 480);
        tisch.move(30, 40);
        tisch.show();
        w = std::make_unique<Spielerliste>(liste, &tisch);
        w->EmpfaengerGewaehlt = [this](const QString& e) { empfaenger.push_back(e.toStdString()); };
        w->Piepen = [this] { ++piepen; };
        w->Systemzeile = [this](const QString& z) { zeilen.push_back(z.toStdString()); };
        // The clock is injected and returns the member jetzt, so tests move time by adding to it.
        // The steps of 19999 and 20000 checked against the 20-second rule treat it as
        // milliseconds.
        w->Jetzt = [this] { return jetzt; };
        w->show();
        QCoreApplication::processEvents();
    }
    // A single pass is enough: the tests expect every model event to show in the tree after one
    // processEvents.
    void Warten() { QCoreApplication::processEvents(); }
    QTreeWidgetItem* Knoten(const char* text) {
        // The match is exact and recursive, so "Carl" finds the player node and not "Tisch Carl".
        // The first match is returned, or nullptr if none.
        const auto gefunden = w->lstSpieler->findItems(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchRecursive);
        return gefunden.isEmpty() ? nullptr : gefunden.front();
    }
    void Anklicken(const char* text) {
        QTreeWidgetItem* i = Knoten(text);
        ASSERT_TRUE(i) << text;
        // Scrolling first keeps the item's visual rectangle inside the viewport, so the click at
        // its centre really hits it even in long lists.
        w->lstSpieler->scrollToItem(i);
        QTest::mouseClick(w->lstSpieler->viewport(), Qt::LeftButton, {}, w->lstSpieler->visualItemRect(i).center());
    }
    // The foyer channel name comes from a default Lobbykanaele, so the expected "NAMES " commands
    // follow it instead of a hard-coded name.
    const std::string foyer = Lobbykanaele{}.Foyer;

    Lobbyliste liste;
    QMainWindow tisch;
    std::unique_ptr<Spielerliste> w;
    std::vector<std::string> befehle, systemzeilen, zeilen, empfaenger;
    int piepen = 0;
    // Tests only ever add to this start value.
    std::int64_t jetzt = 100000;
};

// Each step applies one model event, runs one pass, then checks the tree text, the online count
// and, while it exists, the icon of Carl's table. Players who move to a table leave the foyer but
// still count as online. When the host Carl quits, his whole table goes, guests included: the
// count drops from 4 to 1.
TEST_F(Listentest, BaumFolgtDenEreignissen) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Messenger"));
    const struct {
        std::function<void(Lobbyliste&)> ereignis;
        const char* baum;
        const char* zahl;
        const char* bildVonCarl;  // Bild des Tisches "Tisch Carl", falls da
    } schritte[] = {
        {[&](Lobbyliste& l) { l.Join(foyer, "Anna"); }, "Foyer[Anna]", "1 Spieler online", ""},
        {[&](Lobbyliste& l) { for (const char* n : {"Bert", "Carl", "Dora"}) l.Join(foyer, n); },
         "Foyer[Anna,Bert,Carl,Dora]", "4 Spieler online", ""},
        {[](Lobbyliste& l) { l.NeuerTisch("Carl"); }, "Foyer[Anna,Bert,Dora] Tisch Carl[Carl]", "4 Spieler online", "offen"},
        {[](Lobbyliste& l) { l.TischBetreten("Carl", "Dora"); }, "Foyer[Anna,Bert] Tisch Carl[Carl,Dora]", "4 Spieler online", "offen"},
        {[](Lobbyliste& l) { l.TischBetreten("Carl", "Bert"); }, "Foyer[Anna] Tisch Carl[Carl,Dora,Bert]", "4 Spieler online", "voll"},
        {[](Lobbyliste& l) { l.Quit("Carl"); }, "Foyer[Anna]", "1 Spieler online", ""},
    };
    for (const auto& s : schritte) {
        s.ereignis(liste);
        Warten();
        EXPECT_EQ(Baum(w->lstSpieler), s.baum);
        EXPECT_EQ(w->lblStatus->text().toStdString(), s.zahl) << s.baum;
        // After Carl quits there is no such node, so the icon and expansion checks are skipped for
        // that step.
        if (QTreeWidgetItem* t = Knoten("Tisch Carl")) {
            const QIcon erwartet(QString::fromUtf8(std::string(s.bildVonCarl) == "voll" ? ":/liste/tischvoll.svg"
                                                                                        : ":/liste/tischoffen.svg"));
            // QIcon has no equality, so both icons are rendered at 16 pixels and the images are
            // compared. With three players the table shows the full icon, with one or two the open
            // one.
            EXPECT_EQ(t->icon(0).pixmap(16).toImage(), erwartet.pixmap(16).toImage()) << s.baum;
            EXPECT_TRUE(t->isExpanded());
        }
    }
    EXPECT_TRUE(Knoten("Foyer")->isExpanded());
    // "&Alle Spieler anzeigen" klappt die Tische zu und wieder auf.
    liste.NeuerTisch("Bert");
    Warten();
    // Hiding all players collapses only the table nodes; the foyer stays open.
    w->AlleAnzeigen(false);
    EXPECT_FALSE(Knoten("Tisch Bert")->isExpanded());
    EXPECT_TRUE(Knoten("Foyer")->isExpanded());
    w->AlleAnzeigen(true);
    EXPECT_TRUE(Knoten("Tisch Bert")->isExpanded());
}

TEST_F(Listentest, AuswahlWaehltDenChatempfaenger) {
    for (const char* n : {"Anna", "Bert", "Carl", "Dora", "Egon"}) liste.Join(foyer, n);
    liste.NeuerTisch("Carl");
    liste.TischBetreten("Carl", "Dora");
    liste.NeuerTisch("Maximilianeum");
    // Setting Tischname to "Carl" makes Carl's table our own. Clicking that table, its guest Dora
    // or our own nick Anna therefore reports an empty recipient, while another table reports its
    // node text.
    liste.Tischname = "Carl";
    Warten();
    const struct {
        const char* knoten;
        const char* empfaenger;
    } faelle[] = {{"Bert", "Bert"},           {"Foyer", "Foyer"},         {"Tisch Maximilianeum", "Tisch Maximilianeum"},
                  {"Tisch Carl", ""},         {"Dora", ""},               {"Anna", ""},
                  {"Maximilianeum", "Maximilianeum"}};
    for (const auto& f : faelle) {
        empfaenger.clear();
        Anklicken(f.knoten);
        // Each click must report exactly once, not zero times and not once per rebuild.
        ASSERT_EQ(empfaenger.size(), 1u) << f.knoten;
        EXPECT_EQ(empfaenger[0], f.empfaenger) << f.knoten;
    }
    // Die Auswahl bleibt beim Umbau des Baumes an ihrem Knoten.
    Anklicken("Bert");
    // A new player rebuilds the tree, and the selection must find Bert again there.
    liste.Join(foyer, "Fritz");
    Warten();
    ASSERT_TRUE(w->lstSpieler->currentItem());
    EXPECT_EQ(w->lstSpieler->currentItem()->text(0), QStringLiteral("Bert"));
    // Verschwindet der gewählte Empfänger aus der Liste (ein Spieler geht, ein
    // Tisch schließt), gilt wieder der normale; geht ein anderer, bleibt er.
    const struct {
        const char* knoten;
        const char* ereignis;  // was in der Liste geschieht
        const char* empfaenger;  // zuletzt gemeldet
    } weg[] = {{"Fritz", "Fritz setzt sich an Carls Tisch", "Fritz"},
               {"Bert", "Egon geht", "Bert"},
               {"Bert", "Bert geht", ""},
               {"Tisch Maximilianeum", "Fritz geht", "Tisch Maximilianeum"},
               {"Tisch Maximilianeum", "Maximilianeum schließt", ""}};
    // Each case clicks first and then changes the model. If the chosen node survives, the last
    // report is still the click's own, as when Egon leaves while Bert is chosen. If it vanishes,
    // an empty recipient is reported, as when Bert leaves. Fritz moving to a table does not count
    // as vanishing.
    for (const auto& f : weg) {
        SCOPED_TRACE(f.ereignis);
        Anklicken(f.knoten);
        // The events are picked by their description, so SCOPED_TRACE shows the same text as the
        // case.
        const std::string e = f.ereignis;
        if (e == "Fritz setzt sich an Carls Tisch") liste.TischBetreten("Carl", "Fritz");
        if (e == "Egon geht") liste.Quit("Egon");
        if (e == "Bert geht") liste.Quit("Bert");
        if (e == "Fritz geht") liste.Quit("Fritz");
        if (e == "Maximilianeum schließt") liste.VerlasseTisch("Maximilianeum");
        Warten();
        ASSERT_FALSE(empfaenger.empty());
        EXPECT_EQ(empfaenger.back(), f.empfaenger);
    }
}

// Without a selection, Mitspielen shows a prompt. With a player selected but no Mitspielen hook
// set, it shows a hint containing "folgt" instead of calling anything.
TEST_F(Listentest, KnoepfeRufenDieLobbyOderSagenWarumNicht) {
    liste.Join(foyer, "Anna");
    liste.NeuerTisch("Carl");
    Warten();
    QString text;
    // Ohne gewählten Tisch.
    MeldungSchliessen(&text);
    QTest::mouseClick(w->cmdMitspielen, Qt::LeftButton);
    EXPECT_EQ(text, QStringLiteral("Bitte erst einen Tisch in der Liste auswählen oder einen neuen Tisch eröffnen!"));
    // Ohne Lobby: ein Hinweis.
    Anklicken("Carl");
    text.clear();
    MeldungSchliessen(&text);
    QTest::mouseClick(w->cmdMitspielen, Qt::LeftButton);
    EXPECT_TRUE(text.contains(QStringLiteral("folgt"))) << text.toStdString();
    // Mit Lobby: der Gastgeber des gewählten Tisches (auch über einen seiner Spieler).
    std::vector<std::string> gerufen;
    w->Mitspielen = [&](const std::string& h) { gerufen.push_back("mitspielen " + h); };
    w->NeuerTisch = [&] { gerufen.push_back("neuer Tisch"); };
    w->Beenden = [&] { gerufen.push_back("beenden"); };
    w->ZurueckInsFoyer = [&] { gerufen.push_back("Foyer"); };
    // Player Carl is still selected from above, so this click resolves his table's host from a
    // player node.
    QTest::mouseClick(w->cmdMitspielen, Qt::LeftButton);
    Anklicken("Tisch Carl");
    QTest::mouseClick(w->cmdMitspielen, Qt::LeftButton);
    QTest::mouseClick(w->cmdNeuerTisch, Qt::LeftButton);
    // The foyer button stays disabled until Tischname is set and we sit at that table.
    EXPECT_FALSE(w->cmdFoyer->isEnabled());
    liste.Tischname = "Carl";
    liste.TischBetreten("Carl", "Anna");
    Warten();
    EXPECT_TRUE(w->cmdFoyer->isEnabled());
    QTest::mouseClick(w->cmdFoyer, Qt::LeftButton);
    QTest::mouseClick(w->cmdBeenden, Qt::LeftButton);
    EXPECT_EQ(gerufen, (std::vector<std::string>{"mitspielen Carl", "mitspielen Carl", "neuer Tisch", "Foyer", "beenden"}));

    // Aktualisieren: zweimal in 20 Sekunden piept beim zweiten Mal.
    befehle.clear();
    // The clock reads t here, t+19999 at the second click and t+20000 at the third. Only the
    // second beeps, and four commands come from three clicks, so the refused click sends nothing.
    // The third is allowed at exactly 20000 ms after the first accepted refresh, so the limit is
    // strict.
    QTest::mouseClick(w->cmdAktualisieren, Qt::LeftButton);
    jetzt += 19999;
    QTest::mouseClick(w->cmdAktualisieren, Qt::LeftButton);
    EXPECT_EQ(piepen, 1);
    jetzt += 1;
    QTest::mouseClick(w->cmdAktualisieren, Qt::LeftButton);
    EXPECT_EQ(piepen, 1);
    EXPECT_EQ(befehle, (std::vector<std::string>{"NAMES " + foyer, "NAMES +LdxDsk", "NAMES " + foyer, "NAMES +LdxDsk"}));
    // Bis die Namen von Foyer und Tischliste da sind, steht "Aktualisiere
    // Spielerliste ..."; es schließt von selbst, sobald beide beantwortet sind
    // (gleich in welcher Folge), oder mit "&Abbrechen".
    QWidget* warten = w->Aktualisierungsfenster();
    ASSERT_TRUE(warten && warten->isVisible());
    EXPECT_TRUE(warten->findChild<QLabel*>()->text() == QStringLiteral("Aktualisiere Spielerliste ..."));
    liste.NamenEnde("+LdxDsk");
    Warten();
    EXPECT_TRUE(w->Aktualisierungsfenster() && w->Aktualisierungsfenster()->isVisible());
    liste.NamenEnde(foyer);
    Warten();
    EXPECT_EQ(w->Aktualisierungsfenster(), nullptr);
    // Another full 20000 ms passes, so this refresh is accepted rather than refused with a beep,
    // and the dialog opens again.
    jetzt += 20000;
    QTest::mouseClick(w->cmdAktualisieren, Qt::LeftButton);
    ASSERT_TRUE(w->Aktualisierungsfenster());
    // The first push button in the dialog is taken as the cancel button; pressing it closes the
    // dialog without any NamenEnde.
    QTest::mouseClick(w->Aktualisierungsfenster()->findChild<QPushButton*>(), Qt::LeftButton);
    Warten();
    EXPECT_EQ(w->Aktualisierungsfenster(), nullptr);
}

// For Bert, Ignorieren is shown with his nick and toggles the model's ignore state both ways. For
// Admin and our own nick Anna, that action is hidden.
TEST_F(Listentest, KontextmenueIgnoriert) {
    for (const char* n : {"Anna", "Bert", "Admin"}) liste.Join(foyer, n);
    Warten();
    const auto menue = [&](const char* nick) {
        QTreeWidgetItem* i = Knoten(nick);
        // Emitting the signal at the item's centre is the same request a right-click would make.
        emit w->lstSpieler->customContextMenuRequested(w->lstSpieler->visualItemRect(i).center());
        // The actions are read after the menu is hidden, so their text, visibility and check state
        // must already be set when the request is handled.
        w->mnuSpieler->hide();
    };
    menue("Bert");
    EXPECT_EQ(w->mnuProfil->text(), QStringLiteral("Spielerprofil ansehen"));
    EXPECT_EQ(w->mnuIgnorieren->text(), QStringLiteral("Bert ignorieren"));
    EXPECT_TRUE(w->mnuIgnorieren->isVisible());
    EXPECT_FALSE(w->mnuIgnorieren->isChecked());
    w->mnuIgnorieren->trigger();
    EXPECT_TRUE(liste.Ignoriert("Bert"));
    menue("Bert");
    EXPECT_TRUE(w->mnuIgnorieren->isChecked());
    w->mnuIgnorieren->trigger();
    EXPECT_FALSE(liste.Ignoriert("Bert"));
    for (const char* geschuetzt : {"Admin", "Anna"}) {
        menue(geschuetzt);
        EXPECT_FALSE(w->mnuIgnorieren->isVisible()) << geschuetzt;
    }
}

TEST_F(Listentest, UntaetigkeitWarntUndTrennt) {
    liste.Join(foyer, "Anna");
    // With a limit of 10 minutes, minutes 1 to 8 stay silent. Minute 9, the limit minus one,
    // writes the warning line. Minute 10 writes the disconnect line, calls Beenden once, and gives
    // a single beep over both.
    w->Untaetigkeitsgrenze = 10;
    int beendet = 0;
    w->Beenden = [&] { ++beendet; };
    for (int m = 1; m <= 8; ++m) w->MinuteVergangen();
    EXPECT_TRUE(zeilen.empty());
    w->MinuteVergangen();
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0], "Du bist seit 9 Minuten untätig. Die Verbindung wird in den nächsten 60 Sek. getrennt!");
    EXPECT_EQ(beendet, 0);
    w->MinuteVergangen();
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[1], "Du bist seit 10 Minuten untätig. Die Verbundung wird getrennt.");
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(piepen, 1);
    // Am Tisch zählt nichts; ein neuer Tisch setzt den Zähler zurück.
    w->MinuteVergangen();
    w->NeuerTisch = [] {};
    QTest::mouseClick(w->cmdNeuerTisch, Qt::LeftButton);
    EXPECT_EQ(w->Untaetig(), 0);
    // Sitting at our own table, 20 more minutes leave the count at 0.
    liste.Tischname = "Anna";
    for (int m = 1; m <= 20; ++m) w->MinuteVergangen();
    EXPECT_EQ(w->Untaetig(), 0);
    EXPECT_EQ(beendet, 1);
}

TEST_F(Listentest, StehtNebenDemTischfensterGanzImBildschirm) {
    const QRect frei = tisch.screen()->availableGeometry();
    // Mit Platz rechts daneben; ohne (bis zum Rand und bildschirmfüllend) am
    // rechten Rand des Bildschirms, nie abgeschnitten.
    for (const QRect platz : {QRect(frei.x(), frei.y(), frei.width() / 2, frei.height() / 2),
                              QRect(frei.x() + frei.width() / 2, frei.y() + 20, frei.width() / 2, frei.height() / 2),
                              frei}) {
        tisch.setGeometry(platz);
        Warten();
        const QRect l = w->frameGeometry();
        EXPECT_TRUE(frei.contains(l)) << l.x() << "," << l.y() << " " << l.width() << "x" << l.height();
        // Say the screen starts at x 0 and is 1920 wide. A table on the left half puts the list
        // right after the table's frame. For a full-screen table, right + 1 is 1920, which is
        // larger than 1920 - width, so the list sits flush against the screen's right edge.
        EXPECT_EQ(l.left(), std::min(tisch.frameGeometry().right() + 1, frei.right() + 1 - l.width()));
        // The top lines up with the table's client area, below its title bar, unless that would
        // push the bottom off the screen.
        EXPECT_EQ(l.top(), std::min(tisch.mapToGlobal(QPoint(0, 0)).y(), frei.bottom() + 1 - l.height()));
        // l.height() - w->height() is the frame's extra height. The client height is capped at the
        // table's height and at whatever lets the framed window fit the screen.
        EXPECT_EQ(w->height(), std::min(tisch.height(), frei.height() - (l.height() - w->height())));
        // Die Aufschriften der Knöpfe sind ganz zu lesen.
        for (QPushButton* k : {w->cmdMitspielen, w->cmdNeuerTisch, w->cmdAktualisieren, w->cmdFoyer, w->cmdBeenden})
            EXPECT_GE(k->width(), k->sizeHint().width()) << k->text().toStdString();
    }
    // Ausblenden schrumpft auf den Pfeil, Einblenden stellt die Breite wieder her.
    const int breite = w->width();
    // Collapsing hides the tree and flips the tooltip. Expanding again must restore the exact
    // earlier width.
    QTest::mouseClick(w->cmdAusblenden, Qt::LeftButton);
    EXPECT_TRUE(w->Ausgeblendet());
    EXPECT_EQ(w->cmdAusblenden->toolTip(), QStringLiteral("Liste einblenden"));
    EXPECT_LT(w->width(), breite);
    EXPECT_FALSE(w->lstSpieler->isVisible());
    QTest::mouseClick(w->cmdAusblenden, Qt::LeftButton);
    EXPECT_EQ(w->cmdAusblenden->toolTip(), QStringLiteral("Liste ausblenden"));
    EXPECT_EQ(w->width(), breite);
    EXPECT_TRUE(w->lstSpieler->isVisible());
}

// Hat der Spieler die Liste verschoben, bleibt sie dort, auch wenn das
// Tischfenster sich bewegt, und öffnet beim nächsten Mal am selben Platz;
// ein gemerkter Platz außerhalb des Bildschirms kommt hinein.
TEST_F(Listentest, MerktSichDenPlatzDesSpielers) {
    // A temporary ini keeps the saved position out of real settings; it is passed as the fourth
    // constructor argument.
    QTemporaryDir ordner;
    QSettings s(ordner.filePath(QStringLiteral("brix.ini")), QSettings::IniFormat);
    const QRect frei = tisch.screen()->availableGeometry();
    tisch.setGeometry(frei.x() + 20, frei.y() + 30, 400, 300);
    // Assigning a new window destroys the one built in SetUp first.
    w = std::make_unique<Spielerliste>(liste, &tisch, nullptr, &s);
    w->show();
    Warten();
    EXPECT_FALSE(w->EigenerPlatz());
    // Automatic placement next to the table is not stored.
    EXPECT_FALSE(ListenplatzLesen(s)) << "der Platz neben dem Tisch ist keiner des Spielers";
    const QPoint gewaehlt(frei.x() + 5, frei.y() + 40);
    // Any move away from the automatic spot counts as the player's choice and is stored at once.
    w->move(gewaehlt);
    Warten();
    EXPECT_TRUE(w->EigenerPlatz());
    EXPECT_EQ(ListenplatzLesen(s), gewaehlt);
    // Once a position is chosen, moving the table no longer moves the list.
    tisch.move(frei.x() + 60, frei.y() + 10);
    Warten();
    EXPECT_EQ(w->frameGeometry().topLeft(), gewaehlt);

    // A fresh instance reads the stored point and opens there.
    w = std::make_unique<Spielerliste>(liste, &tisch, nullptr, &s);
    w->show();
    Warten();
    EXPECT_EQ(w->frameGeometry().topLeft(), gewaehlt);

    // A point 5000 pixels right of and 3000 above the screen is pulled inside, so the window ends
    // up against the right and top edges.
    ListenplatzSchreiben(s, QPoint(frei.right() + 5000, frei.top() - 3000));
    w = std::make_unique<Spielerliste>(liste, &tisch, nullptr, &s);
    w->show();
    Warten();
    EXPECT_TRUE(frei.contains(w->frameGeometry()));
    EXPECT_EQ(w->frameGeometry().right(), frei.right());
    EXPECT_EQ(w->frameGeometry().top(), frei.top());
}

// Viele Spieler auf einmal (200 im Foyer, 60 Tische mit je drei): der Baum
// zeigt nach dem nächsten Durchlauf der Ereignisschleife genau das Modell.
TEST_F(Listentest, VieleSpielerUndTische) {
    // The hosts are Spieler0, 3, …, 177, each joined by the next two players. That puts 180
    // players at tables and leaves Spieler180 to Spieler199, 20 players, in the foyer.
    for (int i = 0; i < 200; ++i) liste.Join(foyer, "Spieler" + std::to_string(i));
    for (int i = 0; i < 60; ++i) {
        const std::string h = "Spieler" + std::to_string(3 * i);
        liste.NeuerTisch(h);
        liste.TischBetreten(h, "Spieler" + std::to_string(3 * i + 1));
        liste.TischBetreten(h, "Spieler" + std::to_string(3 * i + 2));
    }
    Warten();
    EXPECT_EQ(w->lstSpieler->topLevelItemCount(), 61);
    EXPECT_EQ(Knoten("Foyer")->childCount(), 20);
    int spieler = 0;
    // Counting starts at 1 because index 0 is the foyer node, as the prefix check below confirms.
    for (int i = 1; i < w->lstSpieler->topLevelItemCount(); ++i) spieler += w->lstSpieler->topLevelItem(i)->childCount();
    EXPECT_EQ(spieler, 180);
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("200 Spieler online"));
    EXPECT_EQ(Baum(w->lstSpieler).substr(0, 16), "Foyer[Spieler180");
}

}  // namespace
}  // namespace brix
