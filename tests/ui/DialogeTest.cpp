// Die Befehle und Dialoge des Tischfensters, wie ein Spieler sie findet:
// jeder Eintrag des Menüpanels und jeder Knopf der Symbolleiste tut etwas oder
// sagt, warum nicht; jeder Dialog hat eindeutige Zugriffstasten und schneidet
// keinen Text ab; "&Neue Partie" fragt erst und räumt den Tisch; das Schließen
// des Tischfensters beendet den Lauf aus jedem Dialog heraus.
#include <gtest/gtest.h>

#include <set>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>

#include <functional>
#include <map>
#include <memory>

#include "bidding/Spielansage.h"
#include "core/Stichregeln.h"
#include "core/Tisch.h"
#include "flow/Spielablauf.h"
#include "kontext/Warten.h"
#include "kontext/Zufall.h"
#include "settings/Einstellungen.h"
#include "tests/core/TischFixture.h"
#include "ui/Bockdialog.h"
#include "ui/BrixButton.h"
#include "ui/Dialogmass.h"
#include "ui/Chatfenster.h"
#include "ui/Ergebnisfenster.h"
#include "ui/Fensterplatz.h"
#include "ui/Spielerliste.h"
#include "net/Lobbyliste.h"
#include "ui/Fensterbefehle.h"
#include "ui/Hauptfenster.h"
#include "ui/Internetanmeldung.h"
#include "ui/Infofenster.h"
#include "ui/Kartenbild.h"
#include "ui/Kartenmotive.h"
#include "ui/Menuepanel.h"
#include "ui/Messengermarken.h"
#include "ui/Optionsdialog.h"
#include <QPushButton>

#include "ui/Chatfenster.h"
#include "ui/Netzdialoge.h"
#include "ui/Adapterdialog.h"
#include "ui/Mitspielwunsch.h"
#include "ui/Wiederanmeldung.h"
#include "ui/Spielerliste.h"
#include "net/Lobbyliste.h"
#include "ui/Spieldialoge.h"
#include "ui/Startfenster.h"
#include "ui/Tischansicht.h"
#include "ui/TischLayout.h"
#include "tests/ui/Fensterhilfen.h"

using namespace brix;
using brix::test::K;
using brix::test::Skript;
using brix::test::Klicken;

using brix::test::Motive;

namespace {

// Returns the first visible button, among all descendants of the window, whose text matches
// exactly, ampersand included (so the caller passes "&Ja", not "Ja"); nullptr if none does. With
// duplicate texts, the button that findChildren yields first wins.
QAbstractButton* KnopfMitText(QWidget* fenster, const QString& text) {
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>())
        if (b->text() == text && b->isVisible()) return b;
    return nullptr;
}

// Die Zugriffstaste einer Beschriftung ("N&ochmals" -> 'O'), 0 ohne.
QChar Taste(const QString& text) {
    // The loop stops one character short of the end, so text[i + 1] is always valid; a lone '&' as
    // the last character therefore yields no key.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        // "&&" is an escaped literal ampersand, not a marker. Advancing i past the second '&'
        // means "A&&B" yields no key, while "A&&B&c" still yields 'C'.
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        // Uppercased, so 'o' and 'O' count as the same key when the caller groups keys.
        return text[i + 1].toUpper();
    }
    // A null QChar means "no access key"; every caller tests isNull() before using the result.
    return QChar();
}

// Die Zugriffstasten, die in einem Fenster mehr als ein sichtbares Element tragen.
QStringList Zusammenstoesse(QWidget* fenster) {
    // Maps each key to every text that claims it. std::map keeps the keys sorted, so the report
    // comes out in a stable order from run to run.
    std::map<QChar, QStringList> tasten;
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
        // Buttons that belong to a nested top-level window are skipped, and so are hidden ones.
        // isVisibleTo is taken relative to the dialog, so the check does not depend on the
        // dialog's own visibility.
        if (b->window() != fenster || !b->isVisibleTo(fenster)) continue;
        // Only the key marked inside the button text is counted here.
        if (const QChar c = Taste(b->text()); !c.isNull()) tasten[c].append(b->text());
        // A BrixButton can carry extra access keys besides the one in its text. Each is uppercased
        // like Taste() does and tagged " (Taste)", so the report shows where the claim came from.
        if (auto* bb = qobject_cast<BrixButton*>(b))
            for (const QChar c : bb->Zugriffstasten()) tasten[c.toUpper()].append(b->text() + QStringLiteral(" (Taste)"));
    }
    // Beschriftungen, die ein Feld anspringen, und Rahmen mit Zugriffstaste.
    for (QLabel* l : fenster->findChildren<QLabel*>())
        if (l->buddy() && l->window() == fenster && l->isVisibleTo(fenster))
            if (const QChar c = Taste(l->text()); !c.isNull()) tasten[c].append(l->text());
    // Group box titles with a marked key count like buttons, limited to visible boxes of this
    // window.
    for (QGroupBox* g : fenster->findChildren<QGroupBox*>())
        if (g->window() == fenster && g->isVisibleTo(fenster))
            if (const QChar c = Taste(g->title()); !c.isNull()) tasten[c].append(g->title());
    // Tab bars are not filtered by window or visibility, and every tab counts, not only the
    // current one; a key used by two pages of one dialog is therefore also reported.
    for (QTabBar* r : fenster->findChildren<QTabBar*>())
        for (int i = 0; i < r->count(); ++i)
            if (const QChar c = Taste(r->tabText(i)); !c.isNull()) tasten[c].append(r->tabText(i));
    // Only keys claimed by two or more texts are reported, each as "K: first | second".
    QStringList doppelt;
    for (const auto& [c, texte] : tasten)
        if (texte.size() > 1) doppelt.append(QString(c) + QStringLiteral(": ") + texte.join(QStringLiteral(" | ")));
    return doppelt;
}

// Die sichtbaren Texte eines Fensters, die nicht ganz in ihren Platz passen
// (oder über den Rand des Fensters hinausragen).
QStringList Abgeschnitten(QWidget* fenster) {
    // Each entry reads "objectName [width x height]: text", so a failing check names the widget
    // and its actual size.
    QStringList fehler;
    // The window's own rectangle, in its own coordinates, which is where mapTo below puts each
    // child.
    const QRect innen = fenster->rect();
    auto ausserhalb = [&](QWidget* w) {
        // The child's rectangle mapped into window coordinates. A widget that is large enough but
        // sticks out past the window edge still counts as cut off.
        const QRect r(w->mapTo(fenster, QPoint(0, 0)), w->size());
        return !innen.contains(r);
    };
    for (QLabel* l : fenster->findChildren<QLabel*>()) {
        // Labels of nested windows, hidden labels and labels without text are not checked.
        if (l->window() != fenster || !l->isVisibleTo(fenster) || l->text().isEmpty()) continue;
        bool zuKlein = false;
        // A wrapping label must fit its wrapped height at its current width, and its widest
        // unbreakable part (minimumSizeHint width) must fit its width. A non-wrapping label must
        // fit its full sizeHint in both directions.
        if (l->wordWrap())
            zuKlein = l->heightForWidth(l->width()) > l->height() || l->minimumSizeHint().width() > l->width();
        else
            zuKlein = l->sizeHint().width() > l->width() || l->sizeHint().height() > l->height();
        if (zuKlein || ausserhalb(l))
            fehler.append(QStringLiteral("%1 [%2x%3]: %4")
                              .arg(l->objectName())
                              .arg(l->width())
                              .arg(l->height())
                              .arg(l->text().left(60)));
    }
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
        // Buttons whose text is blank after trimming, such as icon-only buttons, are skipped.
        if (b->window() != fenster || !b->isVisibleTo(fenster) || b->text().trimmed().isEmpty()) continue;
        QString t = b->text();
        // The ampersand markers are removed so that the measured string matches the drawn one.
        t.remove(QLatin1Char('&'));
        bool zuKlein = false;
        // For check boxes only the width is compared, because the size hint already includes the
        // indicator.
        if (qobject_cast<QCheckBox*>(b)) {
            zuKlein = b->sizeHint().width() > b->width();
        } else {
            // Die Bildschaltfläche bricht ihre Beschriftung um; sie muss in ihr Textfeld passen.
            QRect feld = b->rect().adjusted(4, 2, -4, -2);
            // With an icon, the text starts right of it: an 8 px margin, the icon width and a 6 px
            // gap. A 32 px icon therefore puts the left edge at 46.
            if (!b->icon().isNull()) feld.setLeft(8 + b->iconSize().width() + 6);
            // boundingRect with TextWordWrap inside the area gives the size the wrapped text
            // needs; exceeding the area in either direction counts as cut off.
            const QRect noetig =
                QFontMetrics(b->font()).boundingRect(feld, Qt::AlignCenter | Qt::TextWordWrap, t.trimmed());
            zuKlein = noetig.width() > feld.width() || noetig.height() > feld.height();
        }
        if (zuKlein || ausserhalb(b))
            fehler.append(QStringLiteral("%1 [%2x%3]: %4").arg(b->objectName()).arg(b->width()).arg(b->height()).arg(t));
    }
    return fehler;
}

// Die Maße eines Dialogs, die mit dem Tisch wachsen: die Schrift jedes
// sichtbaren Texts und jeder Beschriftung (in Pixeln, wie gezeichnet), die
// Höhe jedes Knopfs, jedes Schalterkästchens und jedes Kartenbilds samt
// seinem Bild.
std::vector<int> Masse(QWidget* fenster) {
    // The values are pushed in findChildren order. Two calls on the same dialog therefore line up
    // index by index, which the caller relies on when it compares them element by element.
    std::vector<int> m;
    // Only visible widgets of this window contribute; nested windows are left out.
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->window() != fenster || !w->isVisibleTo(fenster)) continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty())
            m.push_back(QFontInfo(l->font()).pixelSize());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (!b->text().isEmpty()) m.push_back(QFontInfo(b->font()).pixelSize());
            // Only BrixButtons contribute their height; other buttons contribute just their font
            // size.
            if (qobject_cast<BrixButton*>(b)) m.push_back(b->height());
            if (auto* c = qobject_cast<QCheckBox*>(b)) {
                // Das Kästchen des Schalters, wie der Stil es zeichnet.
                QStyleOptionButton o;
                // The style option is initialised from the check box, so the indicator rectangle
                // is computed for its current state and font.
                o.initFrom(c);
                m.push_back(c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, c).height());
            }
        }
        // Only a Kartenbild that shows a card (Karte() != 0) counts. It contributes three values:
        // its widget height, and the height and width of its image.
        if (auto* k = qobject_cast<Kartenbild*>(w); k && k->Karte() != 0) {
            m.push_back(k->height());
            m.push_back(k->Bild().height());
            m.push_back(k->Bild().width());
        }
    }
    return m;
}

// Extends the window fixture with a Fensterbefehle wired to the window and to the running game
// flow, and with a close check that lets the window close.
class Fenstertest : public brix::test::Fenstertisch {
protected:
    void SetUp() override {
        Fenstertisch::SetUp();
        // Created anew for each test, using version 0.1.0.
        befehle = new Fensterbefehle(*f, Versionsangabe{0, 1, 0});
        // Connects the save and load commands to the game flow, the wait helper and the folder
        // field below.
        befehle->SpielstandVerbinden(*ablauf, warten, partieOrdner);
        // Default close check: closing always succeeds and marks the program end. Tests that
        // expect a question install their own check.
        f->SchliessPruefungSetzen([this] {
            t.Programmende = true;
            return true;
        });
    }

    void TearDown() override {
        // Marks the program end before hiding windows, as the default close check does.
        t.Programmende = true;
        // Every other visible top-level window is hidden, so no dialog left open by one test is
        // still visible in the next. The main window is left for the base TearDown.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != f.get() && w->isVisible()) w->hide();
        Fenstertisch::TearDown();
    }

    // Grand von Sitz 2; im ersten Stich spielt Sitz 2 Kreuz-Dame, Sitz 3
    // Kreuz-8, der Anwender sticht mit Kreuz-As und spielt im zweiten Stich aus.
    // Der Reizdialog ("Reizt Du Computer1?", 18) und ein Ergebnisfenster darüber.
    void ReizenUndErgebnisZeigen(Reizdialog*& reizen, Ergebnisfenster*& ergebnis) {
        // Data for the bid dialog in the "Sagen" role: the question, the values offered and the
        // current value 18.
        ReizDialogDaten d;
        d.Rolle = ReizRolle::Sagen;
        d.Entscheidung = "Reizt Du Computer1?";
        d.Werte = {18, 20, 22};
        d.Wert = 18;
        // The view's single bid window is reused, not created anew, so the caller must hide or
        // close it afterwards.
        reizen = ansicht->Reizfenster();
        reizen->Zeigen(d);
        // The last argument false selects the plain result window rather than the series-end
        // variant; compare the loop over ende further down.
        ergebnis = new Ergebnisfenster(*f, "Spieler1 hat Grand gewonnen!\n\nSpielwert: 48", "Grand mit zwei,\nSpiel drei",
                                       "", false);
        // Deleted on close, so the caller's ergebnis->close() also frees it.
        ergebnis->setAttribute(Qt::WA_DeleteOnClose);
        ergebnis->show();
        // Lets both windows be laid out and placed before the caller measures their geometry.
        QCoreApplication::processEvents();
    }

    void ImZweitenStich() {
        GrandKreuzDameAusgespielt();
        KarteAusspielen(t, 1, K("Kreuz-As"));
        StichAblegen(t);
        NaechsterStich(t);
        // A failing ASSERT inside this void helper only returns from the helper, and the calling
        // test carries on. The checks confirm the deal reached the second trick with seat 1 to
        // play.
        ASSERT_EQ(t.Spiel.Stich, 2);
        ASSERT_EQ(t.AmSpiel, 1);
        // The three menu entries are enabled here so that the panel entries and toolbar buttons
        // tied to them can be clicked in the tests.
        f->AllesAnzeigen();
        ansicht->MenueSetzen(Menue::LetzterStich, true, true, "&Letzter Stich");
        ansicht->MenueSetzen(Menue::Tipp, true, true, "&Tipp");
        ansicht->MenueSetzen(Menue::Automatik, true, true, "Au&tomatisch weiterspielen");
        // Puts the window into the user-to-play state, which "Karte vorschlagen" and the autoplay
        // button below depend on.
        ansicht->AnwenderAmZug();
    }

    // Opens the panel through its button, clicks entry nr and expects the panel to close after the
    // click.
    void PanelEintrag(int nr) {
        QTest::mouseClick(f->Menueknopf(), Qt::LeftButton);
        // If the panel did not open, this helper returns early and the entry is never clicked.
        ASSERT_TRUE(f->Menue()->isVisible());
        QTest::mouseClick(f->Menue()->Eintrag(nr), Qt::LeftButton);
        EXPECT_FALSE(f->Menue()->isVisible());
    }

    // Created in SetUp for each test.
    Fensterbefehle* befehle = nullptr;
    std::string partieOrdner;
};

}  // namespace

// "&Beenden" im Menü und das Schließen über den Rahmen fragen, wo etwas
// verloren ginge: mitten in einem Spiel, an einem Tisch mit anderen Spielern,
// im Internet; vor dem Geben und im Ergebnisfenster (das Spiel ist gebucht)
// nicht. "&Nein" lässt das Fenster offen, "&Ja" beendet.
TEST_F(Fenstertest, BeendenFragtWoEinSpielVerlorenGinge) {
    // One row per situation. phase 0, 1, 2 and 4 are the states named in the rows below (before
    // dealing, bidding, discarding, card play); rolle 2 marks the table shared with other players.
    struct Fall {
        const char* was;
        int phase;
        bool spielende;
        int rolle;
        bool internet;
        const char* frage;  // nullptr: keine Frage
    };
    // Two rows share phase 4 and differ only in spielende: once the game is over and booked,
    // nothing is lost, so no question is asked.
    const Fall faelle[] = {
        {"vor dem Geben", 0, false, 0, false, nullptr},
        {"im Reizen", 1, false, 0, false, "Das laufende Spiel geht dabei verloren."},
        {"beim Drücken", 2, false, 0, false, "Das laufende Spiel geht dabei verloren."},
        {"im Kartenspiel", 4, false, 0, false, "Das laufende Spiel geht dabei verloren."},
        {"im Ergebnisfenster", 4, true, 0, false, nullptr},
        {"am Tisch", 0, false, 2, false, "Du sitzt an einem Tisch mit anderen Spielern."},
        {"im Internet", 0, false, 0, true, "Du bist im Internet angemeldet."},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        // A copy of the table, so that setting phase, end and role for the static check leaves t
        // unchanged.
        Tisch x = t;
        x.Phase = c.phase;
        x.Spielende = c.spielende;
        x.Rolle = c.rolle;
        // An empty string means "ask nothing"; otherwise the string is the full question text.
        const QString frage = Fensterbefehle::Beendenfrage(x, c.internet);
        if (!c.frage) {
            EXPECT_TRUE(frage.isEmpty()) << frage.toStdString();
        } else {
            // The expected question is the row's reason, a newline, then the fixed closing
            // question.
            EXPECT_EQ(frage, QString::fromUtf8(c.frage) + QStringLiteral("\nSoll Brix-Skat wirklich beendet werden?"));
        }
    }

    // Im Fenster, mitten im Spiel: erst "&Nein", dann "&Ja".
    ImZweitenStich();
    // Replaces the default close check: if BeendenBestaetigen(false) is refused, the window stays
    // open; otherwise the program end is marked.
    f->SchliessPruefungSetzen([this] {
        if (!befehle->BeendenBestaetigen(false)) return false;
        t.Programmende = true;
        return true;
    });
    // No comes before Yes, because after Yes the window is closed and cannot be asked again.
    for (const bool ja : {false, true}) {
        QString gefragt;
        // Answers the first visible modal message box only once; gefragt guards against a second
        // answer.
        Skript nutzer([&] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!m || !m->isVisible() || !gefragt.isEmpty()) return;
            gefragt = m->text();
            // No is the default button, so pressing Enter keeps the program running.
            EXPECT_EQ(m->defaultButton(), m->button(QMessageBox::No));
            EXPECT_EQ(m->button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
            QTest::mouseClick(m->button(ja ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
        });
        // The exit action must reach the replaced close check, since the question text is checked
        // afterwards.
        f->mnuFileExit->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(gefragt.startsWith(QStringLiteral("Das laufende Spiel geht dabei verloren."))) << gefragt.toStdString();
        // After No the window is still visible and the program end unset; after Yes the window is
        // hidden and the program end is marked.
        EXPECT_EQ(f->isVisible(), !ja);
        EXPECT_EQ(t.Programmende, ja);
    }
}

// Die Wahlen des Startfensters, die noch folgen, sagen es mit denselben
// Worten wie die Befehle des Menüs; das Startfenster bleibt offen.
TEST_F(Fenstertest, StartfensterSagtWasFolgtWieDasMenue) {
    // The start window is a child of the main window, so its notices are found among its own
    // children.
    Startfensterdialog start(f.get());
    // Connects the start window's choices to the same commands the menu uses.
    befehle->StartfensterVerbinden(start);
    start.show();
    QCoreApplication::processEvents();
    // Finds a visible message box under the start window, closes it and returns its text. It
    // returns an empty string if there is none, which then fails the comparison.
    auto hinweisDesStartfensters = [&start]() -> QString {
        for (QMessageBox* m : start.findChildren<QMessageBox*>())
            if (m->isVisible()) {
                const QString text = m->text();
                m->close();
                QCoreApplication::processEvents();
                return text;
            }
        return {};
    };
    // Pairs a start-window choice with the menu action expected to give the same notice: 6 with
    // the ranking, 8 with the homepage.
    const std::pair<int, QAction*> faelle[] = {{6, f->mnuRangliste}, {8, f->mnuHomepage}};
    for (const auto& [wahl, befehl] : faelle) {
        SCOPED_TRACE(wahl);
        // Enabled first, because QAction::trigger does nothing on a disabled action.
        befehl->setEnabled(true);
        befehl->trigger();
        // The notice shown by the menu action is taken as the reference text, then closed so that
        // it cannot be mistaken for the start window's notice.
        QMessageBox* h = befehle->OffenerHinweis();
        ASSERT_TRUE(h && h->isVisible());
        const QString menue = h->text();
        h->close();
        // The same choice made in the start window must produce the identical text, and the start
        // window must stay open.
        QTest::mouseClick(start.Knopf(wahl), Qt::LeftButton);
        EXPECT_EQ(hinweisDesStartfensters(), menue);
        EXPECT_TRUE(start.isVisible());
    }
    // Choice 7 has no menu counterpart, so its notice is checked against a fixed text.
    QTest::mouseClick(start.Knopf(7), Qt::LeftButton);
    EXPECT_EQ(hinweisDesStartfensters(),
              QStringLiteral("Das Update über das Internet folgt in einer der nächsten Versionen."));
    EXPECT_TRUE(start.isVisible());
}

// Jeder Eintrag des Menüpanels und jeder Knopf der Symbolleiste, mitten im
// Spiel geklickt: er öffnet sein Fenster, schaltet, oder zeigt den Hinweis,
// dass sein Fenster noch folgt.
TEST_F(Fenstertest, JederBefehlTutEtwasOderSagtWarum) {
    ImZweitenStich();
    struct Fall {
        const char* was;
        int panel;   // Eintrag des Menüpanels (0: keiner)
        int symbol;  // Knopf der Symbolleiste (-1: keiner)
        const char* hinweis;
    };
    // Panel entries 6 to 8 each open only a notice; the symbol field of -1 means no toolbar button
    // is clicked.
    const Fall hinweise[] = {
        {"Rangliste", 6, -1, "Die Ranglisten folgen in einer der nächsten Versionen."},
        {"Homepage", 7, -1, "Die Homepage von Brix-Skat folgt in einer der nächsten Versionen."},
        {"Forum", 8, -1, "Das Forum von Brix-Skat folgt in einer der nächsten Versionen."},
    };
    for (const Fall& c : hinweise) {
        // Entry 0 would mean "no panel entry", so each row can name a panel entry, a toolbar
        // button, or both.
        if (c.panel > 0) PanelEintrag(c.panel);
        if (c.symbol >= 0) {
            ASSERT_TRUE(f->Symbol(c.symbol)->isEnabled()) << c.was;
            QTest::mouseClick(f->Symbol(c.symbol), Qt::LeftButton);
        }
        QMessageBox* h = befehle->OffenerHinweis();
        ASSERT_TRUE(h && h->isVisible()) << c.was;
        EXPECT_EQ(h->text(), QString::fromUtf8(c.hinweis)) << c.was;
        // Closed, so that the next row's OffenerHinweis cannot return this box.
        h->close();
    }

    // "Optionen" (Menüpanel und Symbol): der Einstellungsdialog.
    for (const int symbol : {-1, 1}) {
        if (symbol < 0)
            PanelEintrag(4);
        else
            QTest::mouseClick(f->Symbol(symbol), Qt::LeftButton);
        Optionsdialog* o = befehle->OffeneOptionen();
        ASSERT_TRUE(o && o->isVisible()) << symbol;
        // reject closes the dialog without applying anything.
        o->reject();
    }
    // "Partie laden" öffnet den Dateidialog, "Partie speichern" zuerst den
    // Kommentardialog (beide hier abgebrochen; das Weitere in SpielstandFensterTest).
    {
        // A set, so neither the order of the two dialogs nor a repeated callback for the same
        // dialog affects the comparison.
        std::set<QString> gesehen;
        Skript abbrechen([&] {
            if (QDialog* d = befehle->OffenerDateidialog(); d && d->isVisible()) {
                gesehen.insert(d->windowTitle());
                // The rejection is deferred to the event loop with the dialog as context, so it
                // happens after this callback returns; if the dialog is destroyed first, the call
                // is dropped.
                QTimer::singleShot(0, d, [d] { d->reject(); });
            }
            if (QDialog* k = befehle->OffenerKommentar(); k && k->isVisible()) {
                gesehen.insert(k->windowTitle());
                QTimer::singleShot(0, k, [k] { k->reject(); });
            }
        });
        // Entry 2 loads and entry 3 saves; each click returns only after its dialog has been
        // rejected.
        PanelEintrag(2);
        PanelEintrag(3);
        // Only the titles are compared, which shows that the save command opened its comment
        // dialog first.
        EXPECT_EQ(gesehen, (std::set<QString>{QStringLiteral("Partie laden"),
                                              QStringLiteral("Brix-Skat Spieldokumentation")}));
    }
    // "Spielliste" (Eintrag 5 und Symbol 2): der Spielstand mit der Spielliste
    // vorn, mitten im Spiel mit Stichen und Statistik und einem Knopf zum Schließen.
    for (const bool symbol : {false, true}) {
        if (symbol)
            QTest::mouseClick(f->Symbol(2), Qt::LeftButton);
        else
            PanelEintrag(5);
        Ergebnisfenster* e = befehle->OffenerSpielstand();
        ASSERT_TRUE(e && e->isVisible()) << symbol;
        EXPECT_EQ(e->windowTitle(), QStringLiteral("Brix-Skat"));
        // In the middle of a game the window shows three tabs; the finished result window further
        // down has six.
        ASSERT_EQ(e->Reiter->count(), 3);
        EXPECT_EQ(e->Reiter->tabText(0), QStringLiteral("S&pielliste"));
        EXPECT_EQ(e->Reiter->tabText(1), QStringLiteral("S&tiche"));
        EXPECT_EQ(e->Reiter->tabText(2), QStringLiteral("St&atistik"));
        EXPECT_EQ(e->Reiter->currentIndex(), 0);
        // There is nothing to continue here, so the window has no Weiter button, only one to
        // close.
        EXPECT_EQ(e->cmdWeiter, nullptr);
        ASSERT_TRUE(e->cmdSchliessen && e->cmdSchliessen->isVisible());
        QTest::mouseClick(e->cmdSchliessen, Qt::LeftButton);
        QCoreApplication::processEvents();
        // After closing, the window must be either gone or hidden.
        EXPECT_FALSE(befehle->OffenerSpielstand() && befehle->OffenerSpielstand()->isVisible());
    }

    // "Info": das Informationsfenster (Eintrag 9 ist der Export der Spiele, eigener Test).
    PanelEintrag(10);
    ASSERT_TRUE(befehle->OffeneInfo() && befehle->OffeneInfo()->isVisible());
    befehle->OffeneInfo()->close();

    // "Letzter Stich" (Symbol 3): der erste Stich mit seinen drei Karten.
    ASSERT_TRUE(f->Symbol(3)->isEnabled());
    QTest::mouseClick(f->Symbol(3), Qt::LeftButton);
    LetzterStichFenster* st = befehle->OffenesStichfenster();
    ASSERT_TRUE(st && st->isVisible());
    // 14 points: queen 3 plus eight 0 plus ace 11.
    EXPECT_EQ(st->labText->text(), QStringLiteral("Computer1 kam raus. Stich ging an Dich.\nWert des Stichs: 14 Augen."));
    // Karte is indexed by seat: seat 2 led the queen, seat 3 played the eight, seat 1 (the user)
    // took the trick with the ace.
    EXPECT_EQ(st->Karte[2]->Karte(), K("Kreuz-Dame"));
    EXPECT_EQ(st->Karte[3]->Karte(), K("Kreuz-8"));
    EXPECT_EQ(st->Karte[1]->Karte(), K("Kreuz-As"));
    // The user's card, which won the trick, is expected with frame value 2.
    EXPECT_EQ(st->Karte[1]->Rahmen(), 2);
    // Only one trick is finished, so neither navigation button is enabled.
    EXPECT_FALSE(st->cmdZurueck->isEnabled());
    EXPECT_FALSE(st->cmdVor->isEnabled());
    st->close();

    // Der Tonknopf schaltet und zeigt den Zustand.
    t.TonAn = false;
    befehle->TonUmschalten();
    ASSERT_TRUE(t.TonAn);
    // Toolbar buttons 0 and 7 swap visibility: 0 is shown while the sound is on, 7 while it is
    // off. Each carries a tooltip naming the state.
    ASSERT_TRUE(f->Symbol(0)->isVisible());
    QTest::mouseClick(f->Symbol(0), Qt::LeftButton);
    EXPECT_FALSE(t.TonAn);
    EXPECT_FALSE(f->Symbol(0)->isVisible());
    EXPECT_TRUE(f->Symbol(7)->isVisible());
    EXPECT_EQ(f->Symbol(7)->toolTip(), QStringLiteral("Ton (ausgeschaltet)"));
    // While the sound is off, the menu text offers switching it on.
    EXPECT_EQ(f->mnuTon->text(), QStringLiteral("&Ton an"));
    QTest::mouseClick(f->Symbol(7), Qt::LeftButton);
    EXPECT_TRUE(t.TonAn);
    EXPECT_TRUE(f->Symbol(0)->isVisible());
    EXPECT_EQ(f->Symbol(0)->toolTip(), QStringLiteral("Ton (eingeschaltet)"));

    // "Karte vorschlagen" (Symbol 4) hebt eine Karte.
    const int vorher = f->Handkarte(1)->y();
    QTest::mouseClick(f->Symbol(4), Qt::LeftButton);
    int gehoben = 0;
    // A card counts as raised when it is visible and its y lies above the hand row; exactly one of
    // the ten positions must be raised.
    for (int p = 1; p <= 10; ++p)
        if (f->Handkarte(p)->isVisible() && f->Handkarte(p)->y() < f->Handzeile()) ++gehoben;
    EXPECT_EQ(gehoben, 1) << vorher;

    // "Neue Partie" fragt: "&Nein" lässt das Spiel laufen, "&Ja" beendet es.
    for (const char* antwort : {"&Nein", "&Ja"}) {
        bool gefragt = false;
        Skript spieler([&] {
            // The question comes as a message of the view and is answered only once per round.
            if (QMessageBox* m = ansicht->OffeneMeldung(); m && m->isVisible() && !gefragt) {
                gefragt = true;
                EXPECT_TRUE(m->text().contains(QStringLiteral("neue Partie")));
                // The button is found by its full text including the ampersand.
                Klicken(KnopfMitText(m, QString::fromUtf8(antwort)));
            }
        });
        PanelEintrag(1);
        EXPECT_TRUE(gefragt) << antwort;
        // Only "&Ja" ends the game; "&Nein" leaves Spielende false.
        EXPECT_EQ(t.Spielende, QString::fromUtf8(antwort) == QStringLiteral("&Ja")) << antwort;
    }

    // Autoplay (Symbol 5) spielt das Spiel zu Ende; das Ergebnisfenster folgt.
    t.Spielende = false;
    bool ergebnis = false;
    // Once the result window appears, Weiter is clicked exactly once.
    Skript spieler([&] {
        if (Ergebnisfenster* e = ansicht->OffenesErgebnis(); e && e->isVisible() && !ergebnis) {
            ergebnis = true;
            Klicken(e->cmdWeiter);
        }
    });
    ASSERT_TRUE(f->Symbol(5)->isVisible());
    // The click returns only after the game has been played out, so the result window has already
    // been seen by then.
    QTest::mouseClick(f->Symbol(5), Qt::LeftButton);
    EXPECT_TRUE(ergebnis);
}

// Jeder Dialog mit seinen längsten Texten, bei kleinem und großem Tischfenster:
// keine Zugriffstaste doppelt, kein Text abgeschnitten.
TEST_F(Fenstertest, DialogeOhneDoppelteTastenUndOhneAbgeschnitteneTexte) {
    ImZweitenStich();
    // Das Blatt mit vier Buben für die längsten Wertangaben.
    brix::test::Verteilen(
        t,
        {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-Dame",
         "Kreuz-9", "Kreuz-8"},
        {"Kreuz-7", "Pik-As", "Pik-10", "Pik-König", "Pik-Dame", "Herz-10", "Herz-König", "Karo-As", "Karo-10",
         "Karo-7"},
        {"Herz-As", "Pik-9", "Pik-8", "Pik-7", "Herz-Dame", "Herz-9", "Herz-8", "Karo-König", "Karo-Dame", "Karo-8"},
        {"Herz-7", "Karo-9"});
    using Oeffnen = std::function<QWidget*()>;
    // name labels the failures, oeffnen shows the dialog and returns it (nullptr fails the
    // assertion), and waechst selects the growth and size checks.
    struct Dialog {
        const char* name;
        Oeffnen oeffnen;
        bool waechst = true;  // ein Dialog des Spiels: wächst mit dem Tisch
    };
    // The order matters: several entries reuse the same window of the view, and each opener hides
    // or closes the window the previous entry left open.
    std::vector<Dialog> dialoge;

    dialoge.push_back({"Reizen: allein", [&]() -> QWidget* {
                           ReizDialogDaten d;
                           d.Rolle = ReizRolle::Allein;
                           d.Entscheidung = "Computer1 und Computer2 haben gepasst!\nMöchtest Du ein Spiel wagen? ";
                           d.Werte = {18};
                           d.Wert = 18;
                           d.Empfehlung = "Du kannst bis 48 reizen und solltest danach einen Grand spielen!";
                           ansicht->Reizfenster()->Zeigen(d);
                           // The advice is shown as well, so its text is checked for clipping.
                           ansicht->Reizfenster()->RatZeigen();
                           return ansicht->Reizfenster();
                       }});
    dialoge.push_back({"Reizen: hören", [&]() -> QWidget* {
                           // The bid window is closed first because the previous entry opened it
                           // in another role.
                           ansicht->Reizfenster()->Schliessen();
                           ReizDialogDaten d;
                           d.Rolle = ReizRolle::Hoeren;
                           d.Entscheidung = "Computer2 reizt Dich mit 264";
                           d.Werte = {264};
                           d.Wert = 264;
                           ansicht->Reizfenster()->Zeigen(d);
                           return ansicht->Reizfenster();
                       }});
    dialoge.push_back({"Skat aufnehmen", [&]() -> QWidget* {
                           ansicht->Reizfenster()->Schliessen();
                           ansicht->Skatfenster()->Zeigen(
                               SkatfrageText("Du sitzt in Hinterhand", 264));
                           ansicht->Skatfenster()->Vorschlagen();
                           return ansicht->Skatfenster();
                       }});
    dialoge.push_back({"Drücken", [&]() -> QWidget* {
                           ansicht->Skatfenster()->hide();
                           // The phase is set to 2 before the discard dialog is shown.
                           t.Phase = 2;
                           DrueckDaten d;
                           d.Reizwert = 59;
                           d.NullMoeglich = false;
                           d.NullOuvertMoeglich = false;
                           ansicht->Drueckfenster()->Zeigen(d);
                           ansicht->Drueckfenster()->SymbolWaehlen(NullOuvert);
                           // Eine Karte liegt schon im Skat.
                           f->KartenSpieler1Sortieren(Grand);
                           ansicht->Drueckfenster()->KarteGeklickt(brix::test::PlatzVon(t, K("Kreuz-Bube")));
                           // The clicked card must land in skat slot 1.
                           EXPECT_EQ(ansicht->Drueckfenster()->Platz(1), K("Kreuz-Bube"));
                           return ansicht->Drueckfenster();
                       }});
    dialoge.push_back({"Ansage Hand mit Schneider, Schwarz, offen", [&]() -> QWidget* {
                           ansicht->Drueckfenster()->hide();
                           t.Phase = 3;
                           TaufeDaten d;
                           d.Titel = "Trumpf bestimmen für Dein Handspiel";
                           d.Hand = true;
                           d.Reizwert = 18;
                           // The kinds of game offered for a hand game at bid 18.
                           d.Angeboten = AngeboteneSpielarten(true, 18);
                           Ansagedialog* a = ansicht->Ansagefenster();
                           a->Zeigen(d);
                           a->SymbolWaehlen(SpielKreuz);
                           // All three options are checked, so the longest combination of texts is
                           // on screen.
                           a->chkSchneider->setChecked(true);
                           a->chkSchwarz->setChecked(true);
                           a->chkOffen->setChecked(true);
                           return a;
                       }});
    dialoge.push_back({"Ansage mit Skat", [&]() -> QWidget* {
                           Ansagedialog* a = ansicht->Ansagefenster();
                           a->hide();
                           TaufeDaten d;
                           d.Titel = "Trumpf bestimmen";
                           d.Reizwert = 18;
                           d.Angeboten = AngeboteneSpielarten(false, 18);
                           d.SkatAendernMoeglich = true;
                           a->Zeigen(d);
                           a->SymbolWaehlen(Grand);
                           return a;
                       }});
    // Two entries; null is captured by value, so each lambda keeps its own flag after the loop
    // variable is gone.
    for (bool null : {false, true})
        dialoge.push_back({null ? "Aufgabe Null" : "Aufgabe", [&, null]() -> QWidget* {
                               ansicht->Ansagefenster()->hide();
                               auto* d = new Aufgabedialog(*f, AufgabeTexte(null));
                               d->setAttribute(Qt::WA_DeleteOnClose);
                               d->show();
                               return d;
                           }});
    // Das Ergebnisfenster mit jedem seiner sechs Reiter vorn.
    static const char* const ergebnisse[2][6] = {
        {"Ergebnis", "Ergebnis Spielliste", "Ergebnis Stiche", "Ergebnis Statistik", "Ergebnis Verteilung",
         "Ergebnis Protokoll"},
        {"Ergebnis Serienende", "Serienende Spielliste", "Serienende Stiche", "Serienende Statistik",
         "Serienende Verteilung", "Serienende Protokoll"}};
    for (bool ende : {false, true})
        for (int reiter = 0; reiter < 6; ++reiter)
            dialoge.push_back({ergebnisse[ende][reiter], [&, ende, reiter]() -> QWidget* {
                                   auto* d = new Ergebnisfenster(
                                       *f,
                                       "Computer2 hat ihr Grand ouvert durch Spielaufgabe verloren!\n\n"
                                       "Spielwert: -1080\n\n",
                                       "Grand ouvert mit vier,\nSpiel fünf,\nHand sechs,\nSchneider sieben,\n"
                                       "Schneider angesagt acht,\nSchwarz neun,\nSchwarz angesagt zehn,\n"
                                       "Ouvert elf,\nverloren 22,\nBock 44 mal 24",
                                       "Ursprüngliche Verteilung: \r\nAnwender: Kreuz-Bube, Pik-Bube",
                                       ende);
                                   d->setAttribute(Qt::WA_DeleteOnClose);
                                   // The finished result window has six tabs, unlike the three of
                                   // the game state window.
                                   EXPECT_EQ(d->Reiter->count(), 6);
                                   // The tab is chosen before show(), so the first layout already
                                   // uses that page.
                                   d->Reiter->setCurrentIndex(reiter);
                                   d->show();
                                   return d;
                               }});
    // Opened through the menu action; whatever the commands opened is returned, and nullptr fails
    // the assertion below.
    dialoge.push_back({"Spielstand", [&]() -> QWidget* {
                           f->mnuSpielstand->trigger();
                           return befehle->OffenerSpielstand();
                       }});
    dialoge.push_back({"Bockrunde nach", [&]() -> QWidget* {
                           // waechst is false for this and every later entry, so only access keys,
                           // clipping and, for game dialogs, placement are checked.
                           auto* d = new Bockdialog(f.get(), 79, false);
                           d->setAttribute(Qt::WA_DeleteOnClose);
                           d->show();
                           return d;
                       },
                       false});
    dialoge.push_back({"Startfenster", [&]() -> QWidget* {
                           auto* d = new Startfensterdialog(f.get());
                           d->setAttribute(Qt::WA_DeleteOnClose);
                           d->show();
                           return d;
                       },
                       false});
    dialoge.push_back({"Info", [&]() -> QWidget* {
                           f->mnuInfo->trigger();
                           return befehle->OffeneInfo();
                       },
                       false});
    dialoge.push_back({"Letzter Stich", [&]() -> QWidget* {
                           f->mnuLetzterStich->trigger();
                           return befehle->OffenesStichfenster();
                       },
                       false});
    // Der Einstellungsdialog, jede seiner fünf Seiten.
    static const char* const seiten[] = {"Optionen: Spielregeln", "Optionen: Spieler", "Optionen: Anzeige",
                                         "Optionen: Audio", "Optionen: Internet"};
    // For each of the five pages the options dialog is opened again through the menu, then
    // switched to that page.
    for (int seite = 0; seite < 5; ++seite)
        dialoge.push_back({seiten[seite], [&, seite]() -> QWidget* {
                               f->mnuEinstellungen->trigger();
                               Optionsdialog* o = befehle->OffeneOptionen();
                               // If no dialog opened, nullptr is returned and the assertion in the
                               // size loop fails.
                               if (o) o->tabSeiten->setCurrentIndex(seite);
                               return o;
                           },
                           false});
    // Die Fenster des Spiels im lokalen Netz (sie leben nur für diese Prüfung).
    Einstellungen chatEinstellungen = Einstellungen::Vorgaben();
    QTemporaryDir chatOrdner;
    // Marks the dialog delete-on-close and shows it, so the close at the end of each round deletes
    // it.
    const auto netzfenster = [&](QDialog* d) -> QWidget* {
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
        return d;
    };
    dialoge.push_back({"Im lokalen Netzwerk spielen",
                       [&]() -> QWidget* { return netzfenster(new LokalesNetzDialog(QStringLiteral("192.168.1.101:7001"), f.get())); },
                       false});
    dialoge.push_back({"Anmeldefenster (Gastgeber)", [&]() -> QWidget* {
                           auto* a = new Anmeldefenster(true, f.get());
                           a->StatusSetzen(QStringLiteral("Warte an Ports TCP 7001-7003. IP: 192.168.100.200"));
                           return netzfenster(a);
                       },
                       false});
    dialoge.push_back({"Anmeldefenster (Gast)", [&]() -> QWidget* {
                           auto* a = new Anmeldefenster(false, f.get());
                           a->StatusSetzen(QStringLiteral("Verbinde mit 192.168.100.200"));
                           return netzfenster(a);
                       },
                       false});
    dialoge.push_back({"Im Internet spielen", [&]() -> QWidget* {
                           auto* d = new InternetAnmeldedialog(QStringLiteral("Maximilian12"), false, f.get());
                           // A long status text, so the clipping check covers the status line at
                           // its widest.
                           d->StatusSetzen(QStringLiteral("Das 1. Zeichen muss ein Buchstabe sein!2"));
                           return netzfenster(d);
                       },
                       false});
    dialoge.push_back({"Neuer Mitspieler",
                       [&]() -> QWidget* { return netzfenster(new NeuerMitspielerDialog(QStringLiteral("Maximilianeum12"), f.get())); },
                       false});
    dialoge.push_back({"Chat", [&]() -> QWidget* {
                           auto* c = new Chatfenster(chatEinstellungen, nullptr, chatOrdner.path(), f.get());
                           c->ZeileZeigen(QStringLiteral("<Anna> Gut Blatt! :-)"));
                           c->ZeileZeigen(QStringLiteral("<Fritz> :-D ;-) :-/ V-. :-P B-) ^-) 8-) 8-o :-( 8-. :-! )!( !o) 8-[ |-. }-][RTF=0000000255" "01]"));
                           c->ZeileZeigen(QStringLiteral("<Sepp> \\karo \\herz \\pik \\kreuz \\schellen \\rot \\grün \\eicheln[RTF=0006658149" "10]"));
                           c->SystemZeile(QStringLiteral("Die Verbindung zu Bert wurde getrennt!"));
                           c->EmpfaengerSetzen(QStringLiteral("Maximilianeum12"));
                           // Both sign-off buttons get text and are shown, so they take up room
                           // and their texts are checked.
                           c->cmdAbmelden[0]->setText(QStringLiteral("Maximilianeum12 abmelden"));
                           c->cmdAbmelden[0]->show();
                           c->cmdAbmelden[1]->setText(QStringLiteral("Bert abmelden"));
                           c->cmdAbmelden[1]->show();
                           c->cmdVerlassen->setText(QStringLiteral("&Tisch schließen"));
                           return netzfenster(c);
                       },
                       false});
    dialoge.push_back({"Neuen Tisch eröffnen", [&]() -> QWidget* {
                           return netzfenster(new Adapterdialog({QStringLiteral("192.168.100.200"), QStringLiteral("10.20.30.40")},
                                                                QStringLiteral("93.184.216.34"), 7001, f.get()));
                       },
                       false});
    dialoge.push_back({"Neuen Tisch eröffnen (ohne Anschluss)", [&]() -> QWidget* {
                           return netzfenster(new Adapterdialog({}, QString(), 65533, f.get()));
                       },
                       false});
    // The wish window is given this clock and a duration of 90000.
    Testuhr wunschuhr;
    dialoge.push_back({"Mitspielwunsch senden", [&]() -> QWidget* {
                           return netzfenster(new Mitspielwunschfenster(QStringLiteral("Maximilianeum12"), 90000,
                                                                        wunschuhr, f.get()));
                       },
                       false});
    dialoge.push_back({"Wiederanmeldung", [&]() -> QWidget* {
                           auto* w = new Wiederanmeldefenster(f.get());
                           w->labText->setText(QStringLiteral("Warte auf Wiederanmeldung von Maximilianeum12..."));
                           return netzfenster(w);
                       },
                       false});
    dialoge.push_back({"Hilfe zu Instand-Messager", [&]() -> QWidget* { return netzfenster(new Messengerhilfe(f.get())); },
                       false});
    dialoge.push_back({"Floskeleditor", [&]() -> QWidget* {
                           return netzfenster(new Floskeleditor(chatOrdner.filePath(QStringLiteral("Floskeln.txt")), f.get()));
                       },
                       false});
    // Die Spielerliste der Lobby mit Foyer, einem offenen und einem vollen Tisch.
    Lobbyliste lobby;
    // One foyer with seven nicks, two new tables and two players joining the second table.
    lobby.EigenerNick = "Anna";
    for (const char* n : {"Anna", "Maximilianeum12", "Bert", "Carl", "Dora", "Egon", "Fritz"}) lobby.Join(lobby.Kanaele().Foyer, n);
    lobby.NeuerTisch("Carl");
    lobby.NeuerTisch("Egon");
    lobby.TischBetreten("Egon", "Dora");
    lobby.TischBetreten("Egon", "Fritz");
    dialoge.push_back({"Spielerliste", [&]() -> QWidget* {
                           auto* s = new Spielerliste(lobby, f.get());
                           s->setAttribute(Qt::WA_DeleteOnClose);
                           s->show();
                           return s;
                       },
                       false});
    dialoge.push_back({"Menüpanel", [&]() -> QWidget* {
                           // The panel opens at the point 35 px above the lower left corner of the
                           // main window.
                           f->Menue()->Oeffnen(f->mapToGlobal(QPoint(0, f->height() - 35)));
                           return f->Menue();
                       },
                       false});

    // Die Maße der Spieldialoge im kleinen Fenster; in größeren wachsen sie
    // alle mit dem Faktor, um den der Tisch selbst gewachsen ist (gemessen an
    // seinen Handkarten). Die Dialoge über dem Schild von Sitz 1 bleiben dort.
    struct Grundmass {
        // The measures of a growing dialog and its size, both taken at 800 x 600.
        std::vector<int> masse;
        QSize groesse;
    };
    // Filled in the first round at 800 x 600 and read in the later rounds, so the 800 x 600 size
    // must come first.
    std::map<std::string, Grundmass> klein;
    int karteKlein = 0;
    for (const QSize groesse : {QSize(800, 600), QSize(1280, 1024), QSize(1920, 1080)}) {
        f->resize(groesse);
        QCoreApplication::processEvents();
        // The first hand card's height is the yardstick: k is its ratio to the height at 800 x
        // 600. For instance, 60 px small and 90 px large gives k = 1.5.
        const int karte = f->Handkarte(1)->height();
        if (groesse == QSize(800, 600)) karteKlein = karte;
        const double k = static_cast<double>(karte) / karteKlein;
        // The measured ratio must agree with the window's own Kartenfaktor within 0.01.
        EXPECT_NEAR(k, f->Kartenfaktor(), 0.01) << groesse.width();
        // Sizes wider than 1100 px must scale by more than 10 %.
        if (groesse.width() > 1100) {
            EXPECT_GT(k, 1.1) << groesse.width();
        }
        // Each dialog is opened anew in every size round.
        for (auto& [name, oeffnen, waechst] : dialoge) {
            QWidget* d = oeffnen();
            ASSERT_TRUE(d) << name;
            QCoreApplication::processEvents();
            ASSERT_TRUE(d->isVisible()) << name;
            const std::string fall = std::string(name) + " bei " + std::to_string(groesse.width()) + "x" +
                                     std::to_string(groesse.height());
            // Zum Ansehen: BRIX_DIALOGFOTOS=ordner legt jedes Dialogbild dort ab.
            if (const QString ordner = qEnvironmentVariable("BRIX_DIALOGFOTOS"); !ordner.isEmpty())
                d->grab().save(ordner + QStringLiteral("/%1x%2-%3.png")
                                            .arg(groesse.width())
                                            .arg(groesse.height())
                                            .arg(QString::fromUtf8(name)));
            // Every dialog is checked for duplicate keys and clipped text at every size.
            const QStringList doppelt = Zusammenstoesse(d), zuKlein = Abgeschnitten(d);
            EXPECT_TRUE(doppelt.isEmpty()) << name << ": " << doppelt.join(QStringLiteral("; ")).toStdString();
            EXPECT_TRUE(zuKlein.isEmpty()) << fall << ": " << zuKlein.join(QStringLiteral("; ")).toStdString();
            if (waechst) {
                const std::vector<int> m = Masse(d);
                // In the first round only the reference values are stored.
                if (groesse == QSize(800, 600)) {
                    klein[name] = {m, d->size()};
                } else {
                    const Grundmass& g = klein[name];
                    // The same number of values is needed, meaning the same widgets are visible in
                    // the same order; otherwise the comparison by index makes no sense.
                    ASSERT_EQ(m.size(), g.masse.size()) << fall;
                    ASSERT_FALSE(m.empty()) << fall;
                    for (std::size_t i = 0; i < m.size(); ++i)
                        EXPECT_NEAR(m[i], g.masse[i] * k, 1.5) << fall << ", Maß " << i << " von " << g.masse[i];
                    // Der ganze Dialog wächst mit: ein Dialog des Spiels um k
                    // (6 % Spielraum; ein Text darf eine Zeile mehr umbrechen,
                    // weil die Schrift nicht genau im Verhältnis breiter wird),
                    // die übrigen mitwachsenden (Ergebnis, Spielstand)
                    // mindestens um k, sie zeigen dann mehr Zeilen.
                    const QSize soll = g.groesse * k;
                    // For a game dialog the width may differ by 6 %, and the height must lie
                    // between 94 % and 106 % of the target plus one line spacing. The line spacing
                    // comes from the label with the largest font.
                    if (qobject_cast<Spieldialog*>(d)) {
                        int zeile = 0;
                        for (QLabel* l : d->findChildren<QLabel*>())
                            zeile = std::max(zeile, QFontMetrics(l->font()).lineSpacing());
                        EXPECT_NEAR(d->width(), soll.width(), soll.width() * 0.06) << fall;
                        EXPECT_GE(d->height(), soll.height() * 0.94) << fall;
                        EXPECT_LE(d->height(), soll.height() * 1.06 + zeile) << fall;
                    } else {
                        // Other growing dialogs must only reach 94 % of the target in both
                        // directions.
                        EXPECT_GE(d->width(), soll.width() * 0.94) << fall;
                        EXPECT_GE(d->height(), soll.height() * 0.94) << fall;
                    }
                }
            }
            // Die Dialoge des Reizens und der Ansage stehen waagrecht mittig
            // über dem Schild von Sitz 1 (der Reizdialog 5 Pixel höher),
            // soweit der Bildschirm es zulässt.
            if (auto* s = qobject_cast<Spieldialog*>(d); s && s->Art() != layout::Dialogart::Sonstiger) {
                const QRect schild(f->Schild(1)->mapToGlobal(QPoint(0, 0)), f->Schild(1)->size());
                const QRect tisch(f->mapToGlobal(QPoint(0, 0)), f->size());
                const QRect bildschirm = f->screen()->availableGeometry();
                const QRect r = d->frameGeometry();
                // The gap is 9 px for the bid dialog and 4 px for the others. QRect::bottom() is
                // inclusive, hence the + 1.
                const int abstand = s->Art() == layout::Dialogart::Reizdialog ? 9 : 4;
                // If the screen ends first, the dialog's bottom edge sits at the bottom of the
                // screen instead.
                EXPECT_EQ(r.bottom() + 1, std::min(schild.top() - abstand, bildschirm.bottom() + 1)) << fall;
                // The dialog is centred on the table and clamped to the screen. With a table
                // centre of 960 and a width of 400, x is 760.
                const int mittig = tisch.center().x() - r.width() / 2;
                EXPECT_NEAR(r.x(), std::clamp(mittig, bildschirm.left(), bildschirm.right() + 1 - r.width()), 1)
                    << fall;
                EXPECT_TRUE(bildschirm.contains(r)) << fall;
                // Auf einem Tisch, der ganz auf dem Bildschirm liegt, verdeckt
                // er keine Gegnerspalte.
                if (bildschirm.contains(tisch)) {
                    EXPECT_NEAR(r.center().x(), tisch.center().x(), 1) << fall;
                    for (int sitz : {2, 3}) {
                        const QRect spalte(f->Gegnerspalte(sitz)->mapToGlobal(QPoint(0, 0)),
                                           f->Gegnerspalte(sitz)->size());
                        EXPECT_FALSE(r.intersects(spalte)) << fall << ", Spalte " << sitz;
                    }
                }
            }
            // Dialogs created for this check are closed and deleted. The view's reusable windows
            // stay and are hidden by the next opener or after the round.
            if (d->testAttribute(Qt::WA_DeleteOnClose)) d->close();
        }
        // The panel and the reusable dialogs are shut after each round, so the next size starts
        // with none of them open.
        f->Menue()->SchutzzeitSetzen(0);
        f->Menue()->close();
        ansicht->Ansagefenster()->hide();
        ansicht->Reizfenster()->hide();
    }
}

// Das Tischfenster im Netz mit Liste, Chat, Reizdialog und Ergebnisfenster
// in seiner Vorgabelage auf dem Bildschirm: die Liste ganz im Bildschirm,
// der Chat nicht unter dem Reizdialog und seine Eingabe nicht unter dem
// Ergebnisfenster (auf Bildschirmen über 800 x 600).
// Mit BRIX_FENSTERFOTOS=Ordner (unter Xvfb in der gewünschten Größe) kommt
// ein Bild des Bildschirms dorthin.
TEST_F(Fenstertest, TischMitListeChatUndDialogenImBildschirm) {
    QScreen* sc = f->screen();
    const QRect frei = sc->availableGeometry();
    // The window is put where FensterlageBerechnen places it by default within the free screen
    // area.
    f->setGeometry(FensterlageBerechnen({}, frei, false).Rechteck);
    QCoreApplication::processEvents();
    ImZweitenStich();
    Lobbyliste lobby;
    lobby.EigenerNick = "Spieler1";
    lobby.Join(Lobbykanaele{}.Foyer, "Spieler1");
    lobby.NeuerTisch("Bert");
    // A tool window that docks to the main window once shown.
    Spielerliste liste(lobby, f.get(), f.get());
    liste.setWindowFlag(Qt::Tool);
    liste.show();
    liste.Andocken();
    Einstellungen e = Einstellungen::Vorgaben();
    Chatfenster chat(e, nullptr, QDir::tempPath(), f.get());
    chat.show();
    chat.ChatZeileAnzeigen(QStringLiteral("<Bert> Hallo zusammen!"));
    Reizdialog* reizen = nullptr;
    Ergebnisfenster* ergebnis = nullptr;
    ReizenUndErgebnisZeigen(reizen, ergebnis);
    // The list and the chat must lie wholly in the free area and must not overlap.
    EXPECT_TRUE(frei.contains(liste.frameGeometry()));
    EXPECT_TRUE(frei.contains(chat.frameGeometry()));
    EXPECT_FALSE(chat.frameGeometry().intersects(liste.frameGeometry()));
    // On screens of 800 px width or less there is no room, so the overlap checks with the dialogs
    // are skipped.
    if (frei.width() > 800) {
        EXPECT_FALSE(chat.frameGeometry().intersects(reizen->frameGeometry()));
        // Das breite Ergebnisfenster darf an den Chat stoßen, nicht an seine Eingabe.
        const QRect eingabe(chat.txtEingabe->mapToGlobal(QPoint(0, 0)), chat.cmdSenden->mapToGlobal(
                                                                            QPoint(chat.cmdSenden->width(), chat.cmdSenden->height())));
        EXPECT_FALSE(eingabe.intersects(ergebnis->frameGeometry()));
    }
    if (const QByteArray ordner = qgetenv("BRIX_FENSTERFOTOS"); !ordner.isEmpty()) {
        // Waits so the windows are painted before the screen is grabbed.
        QTest::qWait(300);
        const QString name = QStringLiteral("%1/tisch-%2x%3.png").arg(QString::fromLocal8Bit(ordner)).arg(frei.width()).arg(frei.height());
        // grabWindow(0) captures the whole screen.
        EXPECT_TRUE(sc->grabWindow(0).save(name));
    }
    ergebnis->close();
    reizen->hide();
}

// Ändert das Tischfenster seine Größe, während ein Dialog des Spiels offen
// ist, wächst der Dialog mit (und schrumpft wieder auf sein altes Maß).
TEST_F(Fenstertest, OffeneDialogeWachsenMitDemFenster) {
    ImZweitenStich();
    f->resize(800, 600);
    QCoreApplication::processEvents();
    Reizdialog* reizen = nullptr;
    Ergebnisfenster* ergebnis = nullptr;
    ReizenUndErgebnisZeigen(reizen, ergebnis);
    struct Stand {
        QWidget* dialog;
        QWidget* knopf;
        QSize groesse;
        int schrift;
    };
    std::vector<Stand> vorher;
    // For each dialog this stores its size and the font pixel size of its main button.
    for (auto [dialog, knopf] : {std::pair<QWidget*, QWidget*>{reizen, reizen->cmdReizen},
                                 std::pair<QWidget*, QWidget*>{ergebnis, ergebnis->cmdWeiter}})
        vorher.push_back({dialog, knopf, dialog->size(), QFontInfo(knopf->font()).pixelSize()});

    f->resize(1920, 1080);
    // The expected factor for 1920 x 1080, taken from the same layout function the window uses.
    const double k = layout::Kartenfaktor(1920, 1080);
    for (const Stand& s : vorher) {
        const std::string name = s.dialog->objectName().toStdString();
        // The dialogs follow the resize through the event loop; qWaitFor processes events until
        // the font has grown or 5 s have passed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFontInfo(s.knopf->font()).pixelSize() > s.schrift; }, 5000))
            << name;
        // The font must scale to within 1 px of its old size times k.
        EXPECT_NEAR(QFontInfo(s.knopf->font()).pixelSize(), s.schrift * k, 1.0) << name;
        // The whole dialog must be at least 20 % wider.
        EXPECT_GT(s.dialog->width(), s.groesse.width() * 1.2) << name;
        const QStringList zuKlein = Abgeschnitten(s.dialog);
        EXPECT_TRUE(zuKlein.isEmpty()) << name << ": " << zuKlein.join(QStringLiteral("; ")).toStdString();
    }
    // Zurück im kleinen Fenster: dieselben Maße wie vorher, ohne Rundungsreste.
    f->resize(800, 600);
    for (const Stand& s : vorher) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFontInfo(s.knopf->font()).pixelSize() == s.schrift; }, 5000));
        // After the round trip the size must match exactly, so scaling back must not accumulate
        // rounding.
        EXPECT_EQ(s.dialog->size(), s.groesse) << s.dialog->objectName().toStdString();
    }
    ergebnis->close();
    reizen->Schliessen();
}

// Das Startfenster nach "&Neue Partie" mitten im Spiel: der alte Tisch ist
// abgeräumt (auch die Messenger-Marken), Menü und Symbolleiste ruhen, bis das
// Startfenster zu ist.
TEST_F(Fenstertest, StartfensterRaeumtDenTischUndSperrtDieBefehle) {
    ImZweitenStich();
    ASSERT_TRUE(f->Handkarte(1)->isVisible());
    // Seat 2 gets two markers, seat 3 none; the check below requires both to be cleared.
    f->MessengerZeigen(2, false, {"Skype", "ICQ"});
    f->MessengerZeigen(3, true, {});
    ASSERT_EQ(f->MessengerMarken(2).size(), 2u);
    StartfensterImTisch start(*f, warten);
    bool gesehen = false;
    Skript spieler([&] {
        Startfensterdialog* s = start.Offen();
        if (!s || !s->isVisible() || gesehen) return;
        gesehen = true;
        // All twelve hand positions must be hidden while the start window is open.
        for (int p = 1; p <= 12; ++p) EXPECT_FALSE(f->Handkarte(p)->isVisible()) << p;
        EXPECT_FALSE(f->Gegnerspalte(2)->isVisible());
        EXPECT_TRUE(f->MessengerMarken(2).empty());
        EXPECT_TRUE(f->MessengerMarken(3).empty());
        EXPECT_FALSE(f->Menueknopf()->isEnabled());
        // The menu button and toolbar buttons 1 to 5 must be disabled.
        for (int nr : {1, 2, 3, 4, 5}) EXPECT_FALSE(f->Symbol(nr)->isEnabled()) << nr;
        // Choosing button 0 closes the start window.
        Klicken(s->Knopf(0));
    });
    // Zeigen returns the number of the chosen button, 0 here.
    EXPECT_EQ(start.Zeigen(), 0);
    EXPECT_TRUE(gesehen);
    // After the start window closes, the menu button and the toolbar buttons are enabled again.
    EXPECT_TRUE(f->Menueknopf()->isEnabled());
    EXPECT_TRUE(f->Symbol(2)->isEnabled());
    EXPECT_TRUE(f->Symbol(3)->isEnabled());
}

// Gesperrte Schalter sehen gesperrt aus: ihre Schrift hat nicht mehr die
// helle Farbe der freigegebenen.
TEST_F(Fenstertest, GesperrteSchalterSehenGesperrtAus) {
    ImZweitenStich();
    TaufeDaten d;
    d.Titel = "Trumpf bestimmen";
    d.Reizwert = 18;
    d.Angeboten = AngeboteneSpielarten(false, 18);
    Ansagedialog* a = ansicht->Ansagefenster();
    a->Zeigen(d);
    a->SymbolWaehlen(SpielKreuz);
    QCoreApplication::processEvents();
    // Counts the pixels of exactly the bright text colour of enabled switches. A count of 0 means
    // the disabled switch does not use that colour.
    auto hell = [](QWidget* w) {
        const QImage bild = w->grab().toImage();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) n += bild.pixel(x, y) == qRgb(0xff, 0xf8, 0xe0) ? 1 : 0;
        return n;
    };
    ASSERT_FALSE(a->chkSchneider->isEnabled());
    EXPECT_EQ(hell(a->chkSchneider), 0);
    // Lesbar bleiben sie trotzdem: die Schrift hebt sich vom Grün des Dialogs
    // ab (Kontrast wenigstens 3:1 wie die helle Schrift; das frühere helle
    // Grau kam auf kaum 1,1:1).
    auto leuchtdichte = [](QRgb c) {
        // Converts an 8-bit sRGB channel to linear light; values up to 0.03928 are divided by
        // 12.92, larger ones use the power curve.
        auto kanal = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        // Relative luminance as the weighted sum of the linear channels; green counts most.
        return 0.2126 * kanal(qRed(c)) + 0.7152 * kanal(qGreen(c)) + 0.0722 * kanal(qBlue(c));
    };
    auto kontrast = [&](QWidget* w) {
        // Nur die Schrift rechts vom Kästchen (dessen Rahmen zählt nicht).
        QStyleOptionButton o;
        o.initFrom(w);
        // The left edge of the text area, right of the indicator, in the check box's coordinates.
        const int text = w->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, w).left();
        const QImage bild = a->grab(w->geometry().adjusted(text, 0, 0, 0)).toImage();
        std::map<QRgb, int> zahl;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) ++zahl[bild.pixel(x, y)];
        // The most frequent colour in the text area is taken as the background.
        const QRgb grund =
            std::max_element(zahl.begin(), zahl.end(), [](auto& l, auto& r) { return l.second < r.second; })->first;
        const double g = leuchtdichte(grund);
        double best = 1.0;
        for (const auto& [farbe, n] : zahl) {
            const double l = leuchtdichte(farbe);
            // Contrast is (lighter + 0.05) / (darker + 0.05); the best value over all colours
            // present is kept, starting at 1. White on black gives 1.05 / 0.05 = 21.
            best = std::max(best, (std::max(l, g) + 0.05) / (std::min(l, g) + 0.05));
        }
        return best;
    };
    // The disabled text must reach at least 3:1 against the background.
    EXPECT_GE(kontrast(a->chkSchneider), 3.0);
    // Enabling the switch must bring the bright colour back, which shows the colour test itself
    // works.
    a->chkSchneider->setEnabled(true);
    EXPECT_GT(hell(a->chkSchneider), 0);
    a->hide();
}

// Das Tischfenster schließen, während ein Dialog auf Antwort wartet: der Lauf
// endet, und kein Fenster bleibt offen.
class Schliessen : public Fenstertest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Schliessen, BeendetDenLaufAusJedemDialog) {
    // wo names the state in which to close; the callback below closes only when its own place
    // matches.
    const QString wo = QString::fromUtf8(GetParam());
    t.Partie.ZufallGeber = false;
    t.Partie.ErsterGeber = 3;  // Vorhand ist der Anwender
    // Der Anwender bekommt ein sicheres Spiel: die Computer passen.
    ablauf->Geben = [](Tisch& x) {
        const std::array<std::array<int, 10>, 3> b = {{
            {K("Kreuz-Bube"), K("Pik-Bube"), K("Herz-Bube"), K("Karo-Bube"), K("Kreuz-As"), K("Kreuz-10"),
             K("Pik-As"), K("Pik-10"), K("Herz-As"), K("Herz-10")},
            {K("Kreuz-7"), K("Kreuz-8"), K("Kreuz-9"), K("Pik-7"), K("Pik-8"), K("Pik-9"), K("Herz-7"), K("Herz-8"),
             K("Herz-9"), K("Karo-7")},
            {K("Kreuz-Dame"), K("Kreuz-König"), K("Pik-Dame"), K("Pik-König"), K("Herz-Dame"), K("Herz-König"),
             K("Karo-Dame"), K("Karo-König"), K("Karo-8"), K("Karo-9")},
        }};
        // Karo-As and Karo-10 go to the skat; they are the cards the user discards later.
        KartenZuteilen(x, b, {K("Karo-As"), K("Karo-10")});
        x.Spieler[2].AufgezeichneteReizgrenze = 17;
        x.Spieler[3].AufgezeichneteReizgrenze = 17;
    };
    bool geschlossen = false;
    // Returns true only the first time the wanted place is reached. It checks that no modal window
    // is open, then closes the main window through the event loop, after this callback has
    // returned.
    auto schliessen = [&](const QString& hier) {
        if (hier != wo || geschlossen) return false;
        geschlossen = true;
        // Ein modales Fenster ließe den Schließknopf im Rahmen des Tischfensters
        // ins Leere laufen (Qt stellt blockierten Fenstern kein Schließen zu).
        EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << hier.toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << hier.toStdString();
        QTimer::singleShot(0, f.get(), [this] { f->close(); });
        return true;
    };
    // The branches are tried in order: message, bid, skat, discard, announcement, result, card
    // play. Each branch answers once and returns.
    Skript spieler([&] {
        if (geschlossen) return;
        if (QMessageBox* m = ansicht->OffeneMeldung(); m && m->isVisible()) {
            if (schliessen(QStringLiteral("Meldung"))) return;
            // Clicks No if the box has one, otherwise Ok.
            Klicken(m->button(QMessageBox::No) ? m->button(QMessageBox::No) : m->button(QMessageBox::Ok));
            return;
        }
        if (Reizdialog* r = ansicht->Reizfenster(); r->isVisible() && !r->Beantwortet()) {
            if (schliessen(QStringLiteral("Reizen"))) return;
            Klicken(r->cmdReizen);
            return;
        }
        if (Skatfrage* s = ansicht->Skatfenster(); s->isVisible() && !s->Beantwortet()) {
            if (schliessen(QStringLiteral("Skat"))) return;
            // Chooses to look at the skat.
            Klicken(s->cmdAnsehen);
            return;
        }
        if (Drueckdialog* d = ansicht->Drueckfenster(); d->isVisible() && d->Aktiv()) {
            if (schliessen(QStringLiteral("Druecken"))) return;
            // Selects Karo-As and Karo-10 in the twelve-card hand unless they are already
            // selected, then discards them.
            for (const char* k : {"Karo-As", "Karo-10"})
                for (int p = 1; p <= 12; ++p)
                    if (t.Spieler[1].Blatt[p] == K(k) && !t.Karten[K(k)].Gewaehlt)
                        QTest::mouseClick(f->Handkarte(p), Qt::LeftButton);
            Klicken(d->cmdDruecken);
            return;
        }
        if (Ansagedialog* a = ansicht->Ansagefenster(); a->isVisible() && !a->Beantwortet()) {
            if (schliessen(QStringLiteral("Ansage"))) return;
            // Grand is chosen, then announced.
            QTest::mouseClick(a->imgTSymbole[Grand], Qt::LeftButton);
            Klicken(a->cmdAnsagen);
            return;
        }
        if (Ergebnisfenster* e = ansicht->OffenesErgebnis(); e && e->isVisible()) {
            // Nothing is clicked here: a result window is only reached when closing from it is the
            // aim, because the other places come earlier in the game.
            schliessen(QStringLiteral("Ergebnis"));
            return;
        }
        // The user is to play in the card play and no card is moving.
        if (t.Phase == 4 && !t.Spielende && t.AmSpiel == 1 && !t.KarteLaeuft) {
            // Im zweiten Stich: "&Neue Partie" fragt; die Frage ist eine Meldung.
            if (wo == QStringLiteral("Meldung") && t.Spiel.Stich == 2) {
                QTimer::singleShot(0, f.get(), [this] { f->mnuNeuePartie->trigger(); });
                return;
            }
            // Otherwise an allowed card is played; the callback returns once a card was clicked.
            if (ErlaubteKarteKlicken()) return;
        }
    });
    // Runs the whole flow and returns only after the window has been closed.
    ablauf->Lauf();
    EXPECT_TRUE(geschlossen) << GetParam();
    EXPECT_TRUE(t.Programmende);
    EXPECT_FALSE(f->isVisible());
    // Afterwards no visible top-level window may remain, apart from QMenu popups.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->isWindow() && !w->inherits("QMenu")) << GetParam() << " "
                                                                                << w->objectName().toStdString();
}

// The parameter string becomes the test name, so each value must consist only of letters, which is
// why "Druecken" is written without an umlaut.
INSTANTIATE_TEST_SUITE_P(Tischfenster, Schliessen,
                         ::testing::Values("Reizen", "Skat", "Druecken", "Ansage", "Meldung", "Ergebnis"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
