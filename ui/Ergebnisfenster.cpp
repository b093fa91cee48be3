/*
 * Builds the result window shown after a game, or the same tabs opened during a game, on top of
 * the main window. The after-game constructor adds game, list, trick, statistics, distribution and
 * log tabs plus the buttons that choose how to go on; each choice ends in Waehlen, which records
 * it once and hides the window. The window is not modal; an Eingabesperre owned by it keeps input
 * away from other windows. Once the layout is built, GroesseAnpassen sets table heights in base
 * measure and DialogMitTischSkalieren then scales everything with the table.
 */
#include "ui/Ergebnisfenster.h"

#include <algorithm>

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>

#include "core/Tisch.h"
#include "records/Protokoll.h"
#include "records/Spielliste.h"
#include "ui/BrixButton.h"
#include "ui/Dialogmass.h"
#include "ui/Eingabesperre.h"
#include "ui/Ergebnisreiter.h"
#include "ui/Hauptfenster.h"
#include "ui/Kartenbild.h"
#include "ui/Kartenmotive.h"

namespace brix {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Main buttons share a 12-pixel bold font and a minimum of 110 by 30 pixels, widened to the size
// hint; these are base measures that the dialog scaling enlarges later.
BrixButton* Hauptknopf(const QString& text, QWidget* eltern, const char* name) {
    auto* b = new BrixButton(text, eltern);
    b->setObjectName(QString::fromLatin1(name));
    QFont fo = b->font();
    fo.setPixelSize(12);
    fo.setBold(true);
    b->setFont(fo);
    b->setMinimumSize(std::max(110, b->sizeHint().width()), 30);
    return b;
}

}  // namespace

Ergebnisfenster::Ergebnisfenster(Hauptfenster& f, const std::string& kopf, const std::string& aufschluesselung,
                                 const std::string& protokoll, bool serieZuEnde)
    : QDialog(&f), f_(f), t_(f.TischZustand()), nachDemSpiel_(true), serieZuEnde_(serieZuEnde) {
    setObjectName(QStringLiteral("formErgebnis"));
    setWindowTitle(serieZuEnde ? QStringLiteral("Partie beendet")
                               : QStringLiteral("%1. Spiel beendet").arg(t_.Partie.SpielNr));
    // Nicht modal, damit das Tischfenster sich jederzeit schließen lässt; die
    // Sperre hält die Eingaben vom Tisch fern.
    new Eingabesperre(this);
    Reiter = new QTabWidget(this);
    Reiter->setObjectName(QStringLiteral("Reiter"));

    // Die Reiter nach einem Spiel; ein eingepasstes Spiel hat weder Stiche
    // noch Protokoll, ein aufgegebenes keine Stiche.
    const SpielDaten& sp = t_.Spiel;
    // A soloist outside 1 to 3 counts as eingepasst, which drops the Stiche and Protokoll tabs.
    const bool eingepasst = sp.Alleinspieler < 1 || sp.Alleinspieler > 3;
    SpielreiterBauen(kopf, aufschluesselung);
    reiterSpielliste = new Spiellistenreiter(t_, true);
    Reiter->addTab(reiterSpielliste, QStringLiteral("S&pielliste"));
    // The Stiche tab is also left out when SpielAufgegeben is set without GegnerAufgabe.
    if (!eingepasst && !(sp.SpielAufgegeben && !sp.GegnerAufgabe)) {
        reiterStiche = new Stichreiter(f, true);
        Reiter->addTab(reiterStiche, QStringLiteral("S&tiche"));
    }
    reiterStatistik = new Statistikreiter(t_);
    Reiter->addTab(reiterStatistik, QStringLiteral("St&atistik"));
    reiterVerteilung = new Verteilungsreiter(f);
    Reiter->addTab(reiterVerteilung, QStringLiteral("&Verteilung"));
    if (!eingepasst) {
        reiterProtokoll = new Protokollreiter(t_, protokoll);
        Reiter->addTab(reiterProtokoll, QStringLiteral("P&rotokoll"));
    }
    // Am Ende der Serie gleich die Spielliste.
    if (serieZuEnde) Reiter->setCurrentWidget(reiterSpielliste);

    // The continue button starts a new series when this one is over and the next game otherwise;
    // Return and closing the frame lead to the same choice.
    cmdWeiter = Hauptknopf(serieZuEnde ? QStringLiteral("&Neue Partie") : QStringLiteral("&Nächstes Spiel"), this,
                           "cmdWeiter");
    // "&Nochmals ..." trüge dieselbe Taste wie "&Nächstes Spiel"/"&Neue Partie".
    cmdNochmals = Hauptknopf(QStringLiteral("N&ochmals mit der gleichen Verteilung spielen "), this, "cmdNochmals");
    // The repeat, leave and save buttons are shown only for the tested values of Rolle, Spielmodus
    // and Phase; hidden buttons keep their place in the layout code.
    cmdNochmals->setVisible(t_.Rolle == 0);
    // Im Internet geht es vom Tisch zurück ins Foyer, im lokalen Netz ohne Tisch weiter.
    cmdTischVerlassen = Hauptknopf(t_.Spielmodus == 3 ? QStringLiteral("&Zurück ins Foyer")
                                                       : QStringLiteral("Vom Tisch abmelden"),
                                   this, "cmdTischVerlassen");
    cmdTischVerlassen->setVisible(t_.Rolle != 0);
    // "Spiel &speichern..." trüge dieselbe Taste wie der Reiter "&Spiel".
    cmdSpeichern = Hauptknopf(QStringLiteral("Spiel spe&ichern..."), this, "cmdSpeichern");
    cmdSpeichern->setVisible(t_.Phase >= 4);
    cmdBeenden = Hauptknopf(QStringLiteral("&Beenden"), this, "cmdBeenden");
    cmdWeiter->setMinimumWidth(std::max(150, cmdWeiter->sizeHint().width()));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(cmdNochmals);
    knoepfe->addWidget(cmdTischVerlassen);
    knoepfe->addWidget(cmdSpeichern);
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdBeenden);
    knoepfe->addWidget(cmdWeiter);
    auto* ganz = new QVBoxLayout(this);
    ganz->setContentsMargins(8, 8, 8, 8);
    ganz->addWidget(Reiter);
    ganz->addLayout(knoepfe);
    // With SetFixedSize the dialog always takes its layout's size hint, so it follows the current
    // contents.
    ganz->setSizeConstraint(QLayout::SetFixedSize);

    cmdWeiter->VorgabeSetzen(true);
    connect(cmdWeiter, &QAbstractButton::clicked, this, [this, serieZuEnde] {
        Waehlen(serieZuEnde ? Ergebniswahl::NeuePartie : Ergebniswahl::NaechstesSpiel);
    });
    connect(cmdNochmals, &QAbstractButton::clicked, this, [this] { Waehlen(Ergebniswahl::Wiederholen); });
    // Den Tisch verlassen: danach geht es im Foyer der Lobby oder offline weiter.
    connect(cmdTischVerlassen, &QAbstractButton::clicked, this, [this, serieZuEnde] {
        // The choice is made only when a TischVerlassen handler is set and reports success;
        // otherwise the window stays open.
        if (TischVerlassen && TischVerlassen())
            Waehlen(serieZuEnde ? Ergebniswahl::NeuePartie : Ergebniswahl::NaechstesSpiel);
    });
    // Speichern ist ein Befehl des Tischfensters.
    connect(cmdSpeichern, &QAbstractButton::clicked, this, [this] { f_.mnuSpeichern->trigger(); });
    connect(cmdBeenden, &QAbstractButton::clicked, this, [this] {
        // A BeendenBestaetigen handler, if set, replaces the standard yes/no question.
        const bool ja = BeendenBestaetigen ? BeendenBestaetigen()
                                           : QMessageBox::question(this, QStringLiteral("Brix-Skat"),
                                                                   QStringLiteral("Soll Brix-Skat jetzt beendet werden?"),
                                                                   QMessageBox::Yes | QMessageBox::No) ==
                                                 QMessageBox::Yes;
        if (ja) Waehlen(Ergebniswahl::Beenden);
    });
    // Table heights are set first in base measure; DialogMitTischSkalieren then scales from what
    // it finds.
    GroesseAnpassen();
    DialogMitTischSkalieren(*this, f);
}

// The view opened during a game has no choice to make: only a close button, which is both the
// default and the cancel button.
Ergebnisfenster::Ergebnisfenster(Hauptfenster& f)
    : QDialog(&f), f_(f), t_(f.TischZustand()), nachDemSpiel_(false) {
    setObjectName(QStringLiteral("formErgebnis"));
    setWindowTitle(QStringLiteral("Brix-Skat"));
    new Eingabesperre(this);
    Reiter = new QTabWidget(this);
    Reiter->setObjectName(QStringLiteral("Reiter"));
    reiterSpielliste = new Spiellistenreiter(t_, false);
    Reiter->addTab(reiterSpielliste, QStringLiteral("S&pielliste"));
    // Während des Reizens gibt es noch keine Stiche.
    if (t_.Phase >= 2) {
        reiterStiche = new Stichreiter(f, false);
        Reiter->addTab(reiterStiche, QStringLiteral("S&tiche"));
        reiterStatistik = new Statistikreiter(t_);
        Reiter->addTab(reiterStatistik, QStringLiteral("St&atistik"));
    }
    cmdSchliessen = Hauptknopf(QStringLiteral("S&chließen"), this, "cmdSchliessen");
    cmdSchliessen->VorgabeSetzen(true);
    cmdSchliessen->AbbruchSetzen(true);
    connect(cmdSchliessen, &QAbstractButton::clicked, this, &QWidget::close);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdSchliessen);
    auto* ganz = new QVBoxLayout(this);
    ganz->setContentsMargins(8, 8, 8, 8);
    ganz->addWidget(Reiter);
    ganz->addLayout(knoepfe);
    ganz->setSizeConstraint(QLayout::SetFixedSize);
    GroesseAnpassen();
    DialogMitTischSkalieren(*this, f);
}

void Ergebnisfenster::SpielreiterBauen(const std::string& kopf, const std::string& aufschluesselung) {
    Tisch& t = t_;
    // The page is built in base measure with pixel fonts; the labels set their own fonts, so
    // DialogSkalieren scales each of them.
    auto* seite = new QWidget;
    reiterSpiel = seite;
    seite->setObjectName(QStringLiteral("reiterSpiel"));
    Reiter->addTab(seite, QStringLiteral("&Spiel"));

    auto text = [seite](int px, bool fett) {
        auto* l = new QLabel(seite);
        QFont fo = l->font();
        fo.setPixelSize(px);
        fo.setBold(fett);
        l->setFont(fo);
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    // Kopf ohne die angehängten Leerzeilen; der Wert, der in die Spielliste
    // geht, heißt hier ausdrücklich so.
    QString k = Q(kopf);
    while (k.endsWith(QLatin1Char('\n'))) k.chop(1);
    // Only a "Spielwert: " that starts a line after the first one is renamed.
    k.replace(QStringLiteral("\nSpielwert: "), QStringLiteral("\nGebuchter Spielwert: "));
    labKopf = text(14, true);
    labKopf->setObjectName(QStringLiteral("labKopf"));
    labKopf->setText(k);
    labAufschluesselung = text(12, false);
    labAufschluesselung->setObjectName(QStringLiteral("labAufschluesselung"));
    labAufschluesselung->setText(Q(aufschluesselung));
    labZahlen = text(12, false);
    labZahlen->setObjectName(QStringLiteral("labZahlen"));
    // Rich text for the table of points and tricks, which is why the player's name is HTML-escaped
    // below.
    labZahlen->setTextFormat(Qt::RichText);
    labZahlen->setWordWrap(false);
    labHinweis = text(12, true);
    labHinweis->setObjectName(QStringLiteral("labHinweis"));
    // The style sheet also makes DialogSkalieren scale this label's font on its own.
    labHinweis->setStyleSheet(QStringLiteral("color: #d00000;"));
    labHinweis->setText(Q(Ergebnishinweis(t)));
    labHinweis->setVisible(!labHinweis->text().isEmpty());
    // Breit genug für die Kopfzeilen, ohne sie in ein zu schmales Feld zu zwängen.
    for (QLabel* l : {labKopf, labAufschluesselung}) l->setMinimumWidth(std::max(300, l->sizeHint().width()));

    auto* skat = text(12, true);
    skat->setText(QStringLiteral("Skat:"));
    skat->setWordWrap(false);
    skat->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* karten = new QWidget(seite);
    // Two 62x92 cards with a 6-pixel gap: 2 × 62 + 6 = 130 wide; the container has no layout, so
    // the scaler moves and resizes the cards freely and redraws them at the new size.
    karten->setFixedSize(2 * 62 + 6, 92);
    for (int i = 1; i <= 2; ++i) {
        imgSkat[i] = new Kartenbild(karten);
        imgSkat[i]->setGeometry((i - 1) * 68, 0, 62, 92);
        imgSkat[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        const int c = t.Skat[i];
        // Skat entries outside 1 to 32 leave their image hidden.
        if (c >= 1 && c <= 32) {
            imgSkat[i]->KarteSetzen(c);
            imgSkat[i]->BildSetzen(f_.Motive().Vorderseite(f_.Optionen().Stil, c, QSize(62, 92)));
        } else {
            imgSkat[i]->hide();
        }
    }

    const int a = t.Spiel.Alleinspieler;
    if (a >= 1 && a <= 3) {  // auch nach einer Aufgabe: Augen und Stiche, wie gezählt
        int augen = 0, stiche = 0;
        // The opponents' points and tricks are summed over the two other seats, e.g. seats 1 and 3
        // for soloist 2.
        for (int s = 1; s <= 3; ++s)
            if (s != a) {
                augen += t.Spieler[s].Augen;
                stiche += t.Spieler[s].Stiche;
            }
        const QString name = Q(t.Spieler[a].Name).trimmed().toHtmlEscaped();
        const QString zelle = QStringLiteral("<td style=\"padding-right:14px\">%1</td>");
        auto reihe = [&](const QString& wer, int au, int st, const QString& dazu) {
            return QStringLiteral("<tr>") + zelle.arg(wer) + zelle.arg(QStringLiteral("Augen %1").arg(au)) +
                   zelle.arg(QStringLiteral("Stiche %1").arg(st)) + zelle.arg(dazu) + QStringLiteral("</tr>");
        };
        // The note appears only when AuflegenFehlgeschlagen is set and the game is not a null
        // type.
        const bool vorAuflegen = t.Spiel.AuflegenFehlgeschlagen && !IstNullart(t.Spiel.Spielart);
        labZahlen->setText(QStringLiteral("<table>") +
                           reihe(name + QStringLiteral(":"), t.Spieler[a].Augen, t.Spieler[a].Stiche,
                                 vorAuflegen ? QStringLiteral("(vor dem Auflegen)") : QString()) +
                           reihe(QStringLiteral("Gegner:"), augen, stiche, QString()) + QStringLiteral("</table>"));
    } else {
        labZahlen->hide();
    }

    // Links Kopf, Aufschlüsselung und Zahlen, rechts der Skat.
    auto* links = new QVBoxLayout;
    links->addWidget(labKopf);
    links->addSpacing(6);
    links->addWidget(labAufschluesselung);
    links->addSpacing(10);
    links->addWidget(labZahlen);
    links->addWidget(labHinweis);
    links->addStretch(1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(skat);
    rechts->addWidget(karten);
    rechts->addStretch(1);
    auto* zeile = new QHBoxLayout(seite);
    zeile->setSpacing(24);
    zeile->addLayout(links, 1);
    zeile->addLayout(rechts);
}

void Ergebnisfenster::StatistikLeerenSetzen(std::function<void()> leeren, std::function<bool()> bestaetigen) {
    // Does nothing when no statistics tab exists, as in the view opened during bidding.
    if (!reiterStatistik) return;
    // Ohne jemanden, der die Zähler leert, bliebe der Knopf wirkungslos.
    reiterStatistik->cmdLeeren->setEnabled(static_cast<bool>(leeren));
    reiterStatistik->StatistikLeeren = std::move(leeren);
    reiterStatistik->LeerenBestaetigen = std::move(bestaetigen);
}

void Ergebnisfenster::GroesseAnpassen() {
    // Die Tabellen zeigen so viele Zeilen, wie gut die Hälfte des
    // Tischfensters fasst (mindestens gut zehn); der Rest lässt sich rollen.
    // Das Fenster ist dann so groß wie sein Inhalt (der größte Reiter bestimmt).
    // Im Grundmaß gerechnet: im großen Fenster wächst das Ganze mit dem Tisch.
    const double k = layout::Kartenfaktor(f_.width(), f_.height());
    // Example: a main window 800 high at factor 1.25 is 640 in base measure, giving 352 as the
    // limit; a list of 20 rows of 30 pixels with a 1-pixel frame needs 602 and so gets 352 as its
    // minimum height.
    const int hoehe = std::max(280, static_cast<int>(f_.height() / k) * 55 / 100);
    for (QTableWidget* t : {reiterSpielliste ? reiterSpielliste->Tabelle : nullptr,
                            reiterStatistik ? reiterStatistik->Tabelle : nullptr}) {
        if (!t) continue;
        // Short tables get only the height of their rows, so the window does not grow around empty
        // space.
        const int inhalt = t->rowCount() * t->verticalHeader()->defaultSectionSize() + 2 * t->frameWidth();
        t->setMinimumHeight(std::min(inhalt, hoehe));
    }
    ReiterEinpassen();
}

void Ergebnisfenster::ReiterEinpassen() {
    // Das Fenster ist so groß wie der größte Reiter und behält die Größe beim
    // Wechsel der Reiter: es springt nicht auf dem Bildschirm.
    const QRect vorher = frameGeometry();
    // Invalidating and activating first lets adjustSize see the size hint of the current contents.
    Reiter->updateGeometry();
    layout()->invalidate();
    layout()->activate();
    adjustSize();
    // Before the window has been shown there is nothing to reposition.
    if (!isVisible() || vorher.isEmpty()) return;
    // Ginge das Fenster über das Tischfenster hinaus, steht es neu an seinem
    // Platz über dem Tisch.
    const QRect tisch(f_.mapToGlobal(QPoint(0, 0)), f_.size());
    // The main window's rectangle is taken in global coordinates to compare with this top-level
    // window's frame.
    if (!tisch.contains(frameGeometry())) f_.DialogPlatzieren(this, layout::Dialogart::Sonstiger);
}

void Ergebnisfenster::Waehlen(Ergebniswahl w) {
    // Only the first choice counts; later clicks or keys change nothing.
    if (entschieden_) return;
    wahl_ = w;
    entschieden_ = true;
    // Hiding rather than closing, so closeEvent does not run and the recorded choice stands.
    hide();
}

void Ergebnisfenster::closeEvent(QCloseEvent* e) {
    // Schließen über den Rahmen: weiter wie "&Nächstes Spiel".
    if (nachDemSpiel_ && !entschieden_) {
        // In the view opened during a game nothing is recorded, and closing is always accepted.
        wahl_ = serieZuEnde_ ? Ergebniswahl::NeuePartie : Ergebniswahl::NaechstesSpiel;
        entschieden_ = true;
    }
    e->accept();
}

void Ergebnisfenster::keyPressEvent(QKeyEvent* e) {
    // Escape goes through closeEvent, which in the after-game view picks the continue choice.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Return clicks the continue button while no choice is made; otherwise the close button,
        // if this view has one.
        if (cmdWeiter && !entschieden_)
            cmdWeiter->click();
        else if (cmdSchliessen)
            cmdSchliessen->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Ergebnisfenster::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Paints only the palette's window colour behind the children.
    p.fillRect(rect(), palette().window());
}

}  // namespace brix
