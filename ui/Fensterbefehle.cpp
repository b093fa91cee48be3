#include "ui/Fensterbefehle.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTabWidget>

#include "core/Tisch.h"
#include "ui/BrixButton.h"
#include "ui/Ergebnisfenster.h"
#include "ui/Ergebnisreiter.h"
#include "ui/Hauptfenster.h"
#include "ui/Kartenbild.h"
#include "ui/Kartenmotive.h"

namespace brix {

namespace {

QString Name(const Tisch& t, int sitz) { return QString::fromStdString(t.Spieler[sitz].Name).trimmed(); }

QFont Schrift(const QWidget* w, int pixel, bool fett) {
    QFont f = w->font();
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

}  // namespace

// --- Letzter Stich ---------------------------------------------------------------

LetzterStichFenster::LetzterStichFenster(Hauptfenster& f) : QDialog(&f), f_(f) {
    setObjectName(QStringLiteral("formLetzterStich"));
    setWindowTitle(QStringLiteral("Letzter Stich:"));
    setModal(false);
    // Die Karten liegen wie auf dem Tisch: Sitz 2 links, Sitz 3 rechts, der
    // Anwender unten in der Mitte.
    auto* tisch = new QWidget(this);
    tisch->setFixedSize(300, 150);
    const QPoint platz[4] = {{}, {119, 54}, {20, 6}, {218, 6}};
    for (int s = 1; s <= 3; ++s) {
        Karte[s] = new Kartenbild(tisch);
        Karte[s]->setObjectName(QStringLiteral("imgStich%1").arg(s));
        Karte[s]->setGeometry(QRect(platz[s], QSize(62, 92)));
        Karte[s]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    labText = new QLabel(this);
    labText->setObjectName(QStringLiteral("labText"));
    labText->setFont(Schrift(this, 13, true));
    labText->setStyleSheet(QStringLiteral("color: #fff8e0;"));
    labText->setTextFormat(Qt::PlainText);
    labText->setWordWrap(true);
    labText->setMinimumWidth(300);
    labText->setAlignment(Qt::AlignCenter);

    cmdZurueck = new BrixButton(QStringLiteral("<<"), this);
    cmdVor = new BrixButton(QStringLiteral(">>"), this);
    cmdOk = new BrixButton(QStringLiteral("&OK"), this);
    cmdZurueck->setObjectName(QStringLiteral("cmdZurueck"));
    cmdVor->setObjectName(QStringLiteral("cmdVor"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    for (BrixButton* b : {cmdZurueck, cmdVor, cmdOk}) {
        b->setFont(Schrift(this, 12, true));
        b->setMinimumSize(60, 28);
    }
    cmdOk->VorgabeSetzen(true);
    cmdOk->AbbruchSetzen(true);
    connect(cmdZurueck, &QAbstractButton::clicked, this, [this] { StichZeigen(nr_ - 1); });
    connect(cmdVor, &QAbstractButton::clicked, this, [this] { StichZeigen(nr_ + 1); });
    connect(cmdOk, &QAbstractButton::clicked, this, &QDialog::accept);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(cmdZurueck);
    knoepfe->addWidget(cmdVor);
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdOk);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(tisch, 0, Qt::AlignHCenter);
    lay->addWidget(labText);
    lay->addLayout(knoepfe);
    lay->setSizeConstraint(QLayout::SetFixedSize);
}

int LetzterStichFenster::LetzterFertigerStich(const Tisch& t) {
    for (int n = std::min(t.Spiel.Stich, 10); n >= 1; --n)
        if (t.Stiche[n].Gewinner >= 1 && t.Stiche[n].Gewinner <= 3) return n;
    return 0;
}

void LetzterStichFenster::StichZeigen(int nr) {
    const Tisch& t = f_.TischZustand();
    const int letzter = LetzterFertigerStich(t);
    if (nr < 1 || nr > letzter) return;
    nr_ = nr;
    const Stich& st = t.Stiche[nr];
    int sitz = st.Ausspieler;
    for (int pos = 1; pos <= 3; ++pos) {
        if (sitz < 1 || sitz > 3) break;
        Kartenbild* k = Karte[sitz];
        const int c = st.Karten[pos];
        if (c >= 1 && c <= 32) {
            k->KarteSetzen(c);
            k->BildSetzen(f_.Motive().Vorderseite(f_.Optionen().Stil, c, QSize(62, 92)));
            k->RahmenSetzen(sitz == st.Gewinner ? 2 : 1);
            k->raise();  // in der Reihenfolge des Ausspielens übereinander
            k->show();
        } else {
            k->hide();
        }
        sitz = sitz % 3 + 1;
    }
    const QString raus = st.Ausspieler == 1 ? QStringLiteral("Du kamst raus.")
                                            : Name(t, st.Ausspieler) + QStringLiteral(" kam raus.");
    const QString an = st.Gewinner == 1 ? QStringLiteral("Dich") : Name(t, st.Gewinner);
    labText->setText(raus + QStringLiteral(" Stich ging an ") + an + QStringLiteral(".\n") +
                     QStringLiteral("Wert des Stichs: %1 Augen.").arg(st.Augen));
    // Zurückblättern während des Spiels nur im Anfängermodus.
    const bool blaettern = t.Spielende || t.Anfaengermodus;
    cmdZurueck->setEnabled(blaettern && nr > 1);
    cmdVor->setEnabled(nr < letzter);
    cmdZurueck->setToolTip(QStringLiteral("Stich %1 zeigen").arg(nr - 1));
    cmdVor->setToolTip(QStringLiteral("Stich %1 zeigen").arg(nr + 1));
}

void LetzterStichFenster::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), f_.Tischhintergrund());
}

// --- Befehle ------------------------------------------------------------------------

Fensterbefehle::Fensterbefehle(Hauptfenster& f, const Versionsangabe& version)
    : QObject(&f), f_(f), t_(f.TischZustand()), version_(version) {
    for (const auto& [befehl, text] : Hinweistexte())
        connect(befehl, &QAction::triggered, this, [this, text = text] { HinweisZeigen(text); });
    connect(f_.mnuTon, &QAction::triggered, this, &Fensterbefehle::TonUmschalten);
    connect(f_.mnuLetzterStich, &QAction::triggered, this, &Fensterbefehle::LetzterStich);
    connect(f_.mnuSpielstand, &QAction::triggered, this, &Fensterbefehle::Spielstand);
    connect(f_.mnuInfo, &QAction::triggered, this, [this] {
        if (t_.Programmende) return;
        if (!info_) {
            info_ = new Infofenster(version_, &f_);
            info_->setAttribute(Qt::WA_DeleteOnClose);
        }
        info_->show();
        info_->raise();
        f_.DialogPlatzieren(info_, layout::Dialogart::Sonstiger);
    });
}

std::vector<std::pair<QAction*, QString>> Fensterbefehle::Hinweistexte() const {
    const QString folgt = QStringLiteral(" in einer der nächsten Versionen.");
    return {
        {f_.mnuEinstellungen, QStringLiteral("Die Optionen folgen") + folgt},
        {f_.mnuLaden, QStringLiteral("Das Laden gespeicherter Partien folgt") + folgt},
        {f_.mnuSpeichern, QStringLiteral("Das Speichern von Partien folgt") + folgt},
        {f_.mnuRangliste, QStringLiteral("Die Ranglisten folgen") + folgt},
        {f_.mnuHomepage, QStringLiteral("Die Homepage von Brix-Skat folgt") + folgt},
        {f_.mnuForum, QStringLiteral("Das Forum von Brix-Skat folgt") + folgt},
    };
}

void Fensterbefehle::HinweisZeigen(const QString& text) {
    if (t_.Programmende) return;
    if (hinweis_) hinweis_->close();
    // Ohne eigene Ereignisschleife und nicht modal: das Spiel wartet weiter,
    // der Hinweis schließt mit "OK".
    // Aus einem Fenster mit Eingabesperre heraus (etwa "Spiel spe&ichern..." im
    // Ergebnisfenster) gehört der Hinweis diesem Fenster, sonst käme man nicht an ihn.
    QWidget* eltern = &f_;
    for (Ergebnisfenster* e : f_.findChildren<Ergebnisfenster*>(Qt::FindDirectChildrenOnly))
        if (e->isVisible()) eltern = e;
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Brix-Skat"), text, QMessageBox::Ok, eltern);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("Hinweis"));
    box->setWindowModality(Qt::NonModal);
    hinweis_ = box;
    box->show();
    f_.DialogPlatzieren(box, layout::Dialogart::Sonstiger);
}

void Fensterbefehle::TonUmschalten() {
    t_.TonAn = !t_.TonAn;
    f_.mnuTon->setText(t_.TonAn ? QStringLiteral("&Ton aus") : QStringLiteral("&Ton an"));
    f_.TonAnzeigen(t_.TonAn);
}

void Fensterbefehle::LetzterStich() {
    if (t_.Programmende) return;
    const int nr = LetzterStichFenster::LetzterFertigerStich(t_);
    if (nr == 0) {
        QApplication::beep();
        return;
    }
    if (!stich_) {
        stich_ = new LetzterStichFenster(f_);
        stich_->setAttribute(Qt::WA_DeleteOnClose);
    }
    stich_->StichZeigen(nr);
    stich_->show();
    stich_->raise();
    f_.DialogPlatzieren(stich_, layout::Dialogart::Sonstiger);
}

Ergebnisfenster* Fensterbefehle::OffenerSpielstand() const { return spielstand_; }

void Fensterbefehle::Spielstand() {
    if (t_.Programmende) return;
    if (spielstand_) spielstand_->close();
    auto* e = new Ergebnisfenster(f_);
    e->setAttribute(Qt::WA_DeleteOnClose);
    e->StatistikLeerenSetzen(StatistikLeeren);
    spielstand_ = e;
    e->Reiter->setCurrentWidget(e->reiterSpielliste);
    e->show();
    f_.DialogPlatzieren(e, layout::Dialogart::Sonstiger);
}

}  // namespace brix
