/*
 * Builds and shows the popup menu panel of the table window. Each button mirrors one QAction of
 * Hauptfenster, and clicking it hides the panel and triggers that action if it is enabled. Oeffnen
 * refreshes the enabled states and lays out the buttons, which depends on which network actions
 * are currently visible. It then places the panel so its bottom-left corner sits at the given
 * point. A timer started on opening makes closeEvent ignore close requests for schutzzeit_
 * milliseconds, and Escape goes through the same close path.
 */
#include "ui/Menuepanel.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "ui/BrixButton.h"
#include "ui/Hauptfenster.h"
#include "ui/Symbole.h"

namespace brix {

Menuepanel::Menuepanel(Hauptfenster* fenster)
    : QWidget(fenster, Qt::Popup | Qt::FramelessWindowHint), fenster_(fenster) {
    setObjectName(QStringLiteral("formMenue"));
    struct Def {
        const char* text;
        Symbol bild;
        // Pointer to a QAction member of Hauptfenster, resolved against fenster_ in the loop so
        // each button is bound to this window's action.
        QAction* Hauptfenster::*befehl;
    };
    const Def defs[AnzahlEintraege] = {
        {" &Neue Partie", Symbol::NeuePartie, &Hauptfenster::mnuNeuePartie},
        {" Partie &laden", Symbol::Laden, &Hauptfenster::mnuLaden},
        {" Partie &speichern", Symbol::Speichern, &Hauptfenster::mnuSpeichern},
        {"&Optionen", Symbol::Optionen, &Hauptfenster::mnuEinstellungen},
        {"S&pielliste", Symbol::Spielliste, &Hauptfenster::mnuSpielstand},
        {"&Rangliste", Symbol::Rangliste, &Hauptfenster::mnuRangliste},
        {"&Homepage", Symbol::Homepage, &Hauptfenster::mnuHomepage},
        {"&Forum", Symbol::Forum, &Hauptfenster::mnuForum},
        {" Spiele e&xportieren", Symbol::Speichern, &Hauptfenster::mnuProtokoll},
        {"&Info", Symbol::Info, &Hauptfenster::mnuInfo},
        {"&Beenden", Symbol::Beenden, &Hauptfenster::mnuFileExit},
    };
    // Entries are numbered from 1, matching eintraege_ and the cmdMenue1 to cmdMenue11 object
    // names, so defs is read with i - 1.
    for (int i = 1; i <= AnzahlEintraege; ++i) {
        const Def& d = defs[i - 1];
        eintraege_[i] = Knopf(QString::fromUtf8(d.text), QStringLiteral("cmdMenue%1").arg(i), fenster_->*(d.befehl));
        eintraege_[i]->setIcon(SymbolMalen(d.bild, 28));
    }
    QAction* const netz[AnzahlNetzeintraege] = {fenster_->mnuAbmelden2, fenster_->mnuAbmelden3,
                                                fenster_->mnuTischVerlassen};
    for (int i = 1; i <= AnzahlNetzeintraege; ++i) {
        // The initial text is copied from the action; Anordnen copies it again on every opening,
        // because the table changes text and visibility later.
        netz_[i] = Knopf(netz[i - 1]->text(), QStringLiteral("cmdMenueNetz%1").arg(i), netz[i - 1]);
        netz_[i]->setIcon(SymbolMalen(Symbol::Beenden, 28));
    }
    Anordnen();
}

BrixButton* Menuepanel::Knopf(const QString& text, const QString& name, QAction* a) {
    auto* b = new BrixButton(text, this);
    b->setObjectName(name);
    b->setIconSize(QSize(28, 28));
    QFont f = b->font();
    f.setPixelSize(14);
    f.setBold(true);
    b->setFont(f);
    // hide() rather than close() is used, so a click is never blocked by the protection time in
    // closeEvent. The isEnabled check keeps a disabled action from running even when its button is
    // clickable, as for entries 6 to 11, which Zustaende never disables.
    connect(b, &QAbstractButton::clicked, this, [this, a] {
        hide();
        if (a->isEnabled()) a->trigger();
    });
    return b;
}

void Menuepanel::Anordnen() {
    // Each button takes 38 px plus a 4 px gap, starting at y = 8. Nine main entries end at y =
    // 386, and the 14 px gap gives 400. Info and Beenden then reach 484, so with no network
    // entries the panel is 226 by 488 px. Each visible network entry adds 42 px.
    const int breite = 210, hoehe = 38;
    int y = 8;
    const auto setzen = [&](BrixButton* b) {
        b->setGeometry(8, y, breite, hoehe);
        y += hoehe + 4;
    };
    // Places entries 1 to 9; the last two entries are placed after the network entries.
    for (int i = 1; i <= AnzahlEintraege - 2; ++i) setzen(eintraege_[i]);
    // Die Netzeinträge folgen ihren Befehlen: Text und Sichtbarkeit setzt der Tisch.
    QAction* const netz[AnzahlNetzeintraege] = {fenster_->mnuAbmelden2, fenster_->mnuAbmelden3,
                                                fenster_->mnuTischVerlassen};
    for (int i = 1; i <= AnzahlNetzeintraege; ++i) {
        netz_[i]->setText(netz[i - 1]->text());
        netz_[i]->setVisible(netz[i - 1]->isVisible());
        // Hidden network entries take no slot, so the following buttons close up.
        if (netz[i - 1]->isVisible()) setzen(netz_[i]);
    }
    y += 14;  // "&Info" und "&Beenden" unten, abgesetzt
    setzen(eintraege_[AnzahlEintraege - 1]);
    setzen(eintraege_[AnzahlEintraege]);
    resize(breite + 16, y + 4);
}

void Menuepanel::Zustaende() {
    // Entry 1 is enabled only while the new-game action is both enabled and visible, and entries 2
    // and 3 also depend on this.
    const bool partie = fenster_->mnuNeuePartie->isEnabled() && fenster_->mnuNeuePartie->isVisible();
    eintraege_[1]->setEnabled(partie);
    // Laden und Speichern folgen außerdem ihren eigenen Befehlen (während des
    // Reizens und Drückens gesperrt); gesperrt sieht man es dem Eintrag an.
    eintraege_[2]->setEnabled(partie && fenster_->mnuLaden->isEnabled());
    eintraege_[3]->setEnabled(partie && fenster_->mnuSpeichern->isEnabled());
    eintraege_[4]->setEnabled(fenster_->mnuEinstellungen->isEnabled());
    eintraege_[5]->setEnabled(fenster_->mnuSpielstand->isEnabled());
}

void Menuepanel::Oeffnen(const QPoint& untenLinks) {
    Zustaende();
    // Anordnen must run before move, because the vertical position subtracts the panel height that
    // Anordnen has just set.
    Anordnen();
    move(untenLinks.x(), untenLinks.y() - height());
    offenSeit_.start();
    show();
    raise();
    activateWindow();
    eintraege_[1]->setFocus();
}

void Menuepanel::closeEvent(QCloseEvent* e) {
    // Before the first Oeffnen the timer is invalid and nothing is blocked. SchutzzeitSetzen can
    // change the span, and with 0 no close request is ignored.
    if (offenSeit_.isValid() && offenSeit_.elapsed() < schutzzeit_) {
        e->ignore();
        return;
    }
    e->accept();
}

void Menuepanel::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Escape goes through close(), so it too is ignored during the protection time.
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Menuepanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(46, 66, 46));
    p.setPen(QColor(20, 30, 20));
    // Adjusted by -1 so the one-pixel border lies inside the widget on the right and bottom edges.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace brix
