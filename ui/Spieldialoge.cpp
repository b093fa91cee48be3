#include "ui/Spieldialoge.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QBoxLayout>

#include "bidding/Ratschlaege.h"
#include "bidding/Spielansage.h"
#include "core/Spielwert.h"
#include "core/Tisch.h"
#include "ui/BrixButton.h"
#include "ui/Dialogmass.h"
#include "ui/Eingabesperre.h"
#include "ui/Hauptfenster.h"
#include "ui/Kartenbild.h"
#include "ui/Kartenmotive.h"

namespace brix {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Bilder, die mit dem Dialog wachsen, tragen ihre Art als Eigenschaft; beim
// Skalieren werden sie in ihrer neuen Größe neu gezeichnet.
constexpr const char* kTippBild = "brixTippBild";
constexpr const char* kSpielart = "brixSpielart";
constexpr const char* kGrundStil = "brixGrundStil";
// Die Skatfrage ohne und mit der Zeile des Rats (Grundmaß).
constexpr int kHoeheOhneRat = 92;
constexpr int kHoeheMitRat = 126;

// Das Tipp-Bild (eine Glühbirne) vor den Ratschlägen, gezeichnet auf 22 Pixel.
QPixmap TippBild(int kante = 22) {
    QPixmap bild(kante, kante);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kante / 22.0, kante / 22.0);
    p.setPen(QPen(QColor(90, 70, 0), 1));
    p.setBrush(QColor(255, 230, 90));
    p.drawEllipse(QRectF(4, 1, 14, 14));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(8, 15, 6, 5));
    return bild;
}

// Helle Schrift auf dem Tisch; gesperrt gedämpft, damit man es sieht.
// Gesperrt dunkel auf dem Grün (so gut lesbar wie hell, aber sichtbar
// gesperrt); das helle Grau von früher verschwand fast im Tisch.
QString SchalterStil(bool fett = true) {
    return QStringLiteral("QCheckBox { color: #fff8e0; font-weight: %1; }"
                          " QCheckBox:disabled { color: #24402a; }")
        .arg(fett ? QStringLiteral("bold") : QStringLiteral("normal"));
}

bool Passt(int art, int reizwert) {
    if (art == Null) return reizwert <= 23;
    if (art == NullOuvert) return reizwert <= 46;
    return true;
}

}  // namespace

QString SymbolTipp(const Tisch& t, int art) {
    static const char* const namen[11] = {"",     "Karo",     "Herz",       "Pik",
                                          "Kreuz", "Null",    "Nullhand",   "Nullouvert",
                                          "Nullouverthand", "Grand", "Grandouvert"};
    static const char* const deutsch[5] = {"", "Schellen", "Rot", "Grün", "Eichel"};
    if (art < 1 || art > 10) return QString();
    if (art <= 4 && t.Kartensatz != 2) return QString::fromUtf8(deutsch[art]);
    return QString::fromUtf8(namen[art]);
}

// --- Rahmen ----------------------------------------------------------------------

Spieldialog::Spieldialog(Hauptfenster& f, layout::Dialogart art, int folgeMs, bool randlos)
    : QDialog(&f), f_(f), t_(f.TischZustand()), art_(art) {
    Qt::WindowFlags fl = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (randlos) fl = Qt::Dialog | Qt::FramelessWindowHint;
    setWindowFlags(fl);
    setModal(false);
    // Der Dialog folgt dem Tischfenster, wenn es sich bewegt oder seine Größe
    // ändert (folgeMs danach), ohne im Leerlauf zu wecken.
    folgen_ = new QTimer(this);
    folgen_->setSingleShot(true);
    folgen_->setInterval(folgeMs);
    connect(folgen_, &QTimer::timeout, this, [this] {
        if (isVisible()) Platzieren();
    });
    f.installEventFilter(this);
}

bool Spieldialog::eventFilter(QObject* o, QEvent* e) {
    if (o == &f_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize) && isVisible())
        folgen_->start();
    return QDialog::eventFilter(o, e);
}

void Spieldialog::Platzieren() {
    MassAnpassen();
    f_.DialogPlatzieren(this, art_);
}

void Spieldialog::MassAnpassen() {
    const double k = TischFaktor(f_);
    if (k == DialogFaktor(*this)) return;
    // Vom Grundmaß aus neu: erst das Einpassen der Texte zurück, dann wachsen
    // Schriften, Knöpfe und Karten mit dem Tisch, dann passen die Texte neu.
    EinpassenZuruecknehmen();
    DialogSkalieren(*this, k);
    // Die Kästchen der Schalter wachsen mit ihrer Schrift (im Grundmaß
    // bleibt der Stil, wie er ist).
    for (QCheckBox* c : findChildren<QCheckBox*>()) {
        if (!c->property(kGrundStil).isValid()) c->setProperty(kGrundStil, c->styleSheet());
        QString stil = c->property(kGrundStil).toString();
        if (k > 1.0) {
            const int kante = layout::Mal(QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth), k);
            stil += QStringLiteral(" QCheckBox::indicator { width: %1px; height: %1px; }").arg(kante);
        }
        if (stil != c->styleSheet()) c->setStyleSheet(stil);
    }
    SymboleZeichnen();
    TexteEinpassen();
}

void Spieldialog::SymboleZeichnen() {
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        const int kante = b->iconSize().width();
        if (const int art = b->property(kSpielart).toInt(); art > 0) {
            b->setIcon(QIcon(Spielartbild(art, kante)));
            b->setToolTip(SymbolTipp(t_, art));
        } else if (b->property(kTippBild).toBool()) {
            b->setIcon(QIcon(TippBild(kante)));
        }
    }
    for (QLabel* l : findChildren<QLabel*>()) {
        if (const int art = l->property(kSpielart).toInt(); art > 0)
            l->setPixmap(f_.Motive().Trumpfsymbol(f_.Optionen().Stil, art, l->height() - 4));
        else if (l->property(kTippBild).toBool())
            l->setPixmap(TippBild(l->width()));
    }
}

void Spieldialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Platzieren();
    folgen_->start();
}

void Spieldialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), f_.Tischhintergrund());
    p.setPen(QPen(QColor(20, 50, 20), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

BrixButton* Spieldialog::Knopf(const QString& text, const QRect& r) {
    auto* b = new BrixButton(text, this);
    QFont fo = b->font();
    fo.setPixelSize(f_.Optionen().TwipsProPixel < 15 ? 11 : 12);
    fo.setBold(true);
    b->setFont(fo);
    b->setGeometry(r);
    return b;
}

QPixmap Spieldialog::Spielartbild(int art, int kante) const {
    QPixmap bild = f_.Motive().Trumpfsymbol(f_.Optionen().Stil, art, kante);
    // Ouvert- und Handspiele tragen eine kleine Marke ("o", "H"), damit die
    // Symbole gleicher Trumpfart zu unterscheiden sind.
    QString marke;
    if (art == NullOuvert || art == GrandOuvert) marke = QStringLiteral("o");
    if (art == NullHand) marke = QStringLiteral("H");
    if (art == NullOuvertHand) marke = QStringLiteral("oH");
    if (!marke.isEmpty() && !bild.isNull()) {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        QFont fo(QStringLiteral("DejaVu Sans"));
        fo.setBold(true);
        fo.setPixelSize(std::max(7, bild.height() * 4 / 10));
        p.setFont(fo);
        const QRect r(bild.width() / 2 - 2, bild.height() / 2, bild.width() / 2 + 2, bild.height() / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 20, 20));
        p.drawRoundedRect(r, 3, 3);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, marke);
    }
    return bild;
}

BrixButton* Spieldialog::Spielartsymbol(int art, const QPoint& p, int kante) {
    auto* b = new BrixButton(QString(), this);
    b->setProperty(kSpielart, art);
    b->setIcon(QIcon(Spielartbild(art, kante - 8)));
    b->setIconSize(QSize(kante - 8, kante - 8));
    b->setGeometry(p.x(), p.y(), kante, kante);
    b->setToolTip(SymbolTipp(t_, art));
    b->setFocusPolicy(Qt::NoFocus);
    b->FokusrahmenSetzen(0);
    b->setObjectName(QStringLiteral("imgTSymbole%1").arg(art));
    return b;
}

QLabel* Spieldialog::Text(const QRect& r, int pixel, bool fett) {
    auto* l = new QLabel(this);
    QFont fo = l->font();
    fo.setPixelSize(pixel);
    fo.setBold(fett);
    l->setFont(fo);
    l->setGeometry(r);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #fff8e0;"));
    l->setTextFormat(Qt::PlainText);
    return l;
}

void Spieldialog::SymbolDruecken(Feld<BrixButton*, 1, 11>& symbole, int art) {
    for (int i = 1; i <= 10; ++i)
        if (symbole[i]) symbole[i]->WertSetzen(i == art ? 1 : 0);
}

void Spieldialog::EinpassenZuruecknehmen() {
    for (auto it = gestreckt_.cbegin(); it != gestreckt_.cend(); ++it)
        it.key()->resize(it.key()->width(), it.key()->height() - it.value());
    for (auto it = verschoben_.cbegin(); it != verschoben_.cend(); ++it)
        it.key()->move(it.key()->x(), it.key()->y() - it.value());
    if (gewachsen_ != 0) setFixedHeight(height() - gewachsen_);
    gestreckt_.clear();
    verschoben_.clear();
    gewachsen_ = 0;
}

void Spieldialog::TexteEinpassen() {
    QList<QLabel*> texte;
    for (QLabel* l : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->wordWrap() && l->isVisibleTo(this) && !l->text().isEmpty()) texte.append(l);
    std::sort(texte.begin(), texte.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    for (QLabel* l : texte) {
        const int noetig = l->heightForWidth(l->width());
        const int zuwachs = noetig - l->height();
        if (zuwachs <= 0) continue;
        const int unten = l->y() + l->height();
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w == l || w->isWindow() || w->y() < unten - 2) continue;
            w->move(w->x(), w->y() + zuwachs);
            verschoben_[w] += zuwachs;
        }
        l->resize(l->width(), noetig);
        gestreckt_[l] += zuwachs;
        gewachsen_ += zuwachs;
        setFixedHeight(height() + zuwachs);
    }
    if (gewachsen_ != 0 && isVisible()) Platzieren();
}

// --- Reizdialog ------------------------------------------------------------------

Reizdialog::Reizdialog(Hauptfenster& f) : Spieldialog(f, layout::Dialogart::Reizdialog, 200, true) {
    setObjectName(QStringLiteral("formReizen"));
    setWindowTitle(QStringLiteral("Reizen"));
    // Symbole: ab 5 Pixel, 36 Pixel Abstand, 13 Pixel mehr nach Kreuz und Null ouvert.
    int x = 5;
    for (int art : {SpielKaro, SpielHerz, SpielPik, SpielKreuz, Null, NullOuvert, Grand}) {
        imgTSymbole[art] = Spielartsymbol(art, QPoint(x, 3), 32);
        connect(imgTSymbole[art], &QAbstractButton::clicked, this, [this, art] { SymbolWaehlen(art); });
        x += 36;
        if (art == SpielKreuz || art == NullOuvert) x += 13;
    }
    const int rat = imgTSymbole[Grand]->x() + 49;
    imgTSymbole[11] = new BrixButton(QString(), this);
    imgTSymbole[11]->setIcon(QIcon(TippBild()));
    imgTSymbole[11]->setProperty(kTippBild, true);
    imgTSymbole[11]->setGeometry(rat, 3, 32, 32);
    imgTSymbole[11]->setToolTip(QStringLiteral("Reizvorschlag"));
    imgTSymbole[11]->setFocusPolicy(Qt::NoFocus);
    imgTSymbole[11]->setObjectName(QStringLiteral("imgTSymbole11"));
    connect(imgTSymbole[11], &QAbstractButton::clicked, this, &Reizdialog::RatZeigen);

    // Rechte Kante der Knöpfe in der Mitte des Ratknopfs.
    const int rechts = rat + 16;
    const int kb = 116;
    labReizentscheidung = Text(QRect(6, 40, rechts - kb - 12, 40), 12, true);
    labReizentscheidung->setObjectName(QStringLiteral("labReizentscheidung"));
    brixReizwert = Knopf(QString(), QRect(rechts - kb, 40, kb, 32));
    brixReizwert->setObjectName(QStringLiteral("brixReizwert"));
    QFont gross = brixReizwert->font();
    gross.setPixelSize(f.Optionen().TwipsProPixel < 15 ? 13 : 16);
    brixReizwert->setFont(gross);
    brixReizwert->setToolTip(QStringLiteral("Reizwert erhöhen"));
    connect(brixReizwert, &QAbstractButton::clicked, this, &Reizdialog::ListeOeffnen);
    cmdReizen = Knopf(QString(), QRect(rechts - kb, 78, kb, 28));
    cmdReizen->setObjectName(QStringLiteral("cmdReizen"));
    connect(cmdReizen, &QAbstractButton::clicked, this, [this] { Beantworten(false); });
    cmdAbbrechen = Knopf(QStringLiteral("&Passen"), QRect(rechts - kb, 110, kb, 28));
    cmdAbbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    connect(cmdAbbrechen, &QAbstractButton::clicked, this, [this] { Beantworten(true); });
    labReizempfehlung = Text(QRect(6, 82, rechts - kb - 12, 56), 11, false);
    labReizempfehlung->setObjectName(QStringLiteral("labReizempfehlung"));
    tippBild_ = new QLabel(this);
    tippBild_->setPixmap(TippBild());
    tippBild_->setProperty(kTippBild, true);
    tippBild_->setGeometry(6, 146, 22, 22);
    tippBild_->hide();
    labReizHilfe = Text(QRect(32, 142, rat + 32 - 36, 32), 12, true);
    labReizHilfe->setObjectName(QStringLiteral("labReizHilfe"));
    labReizHilfe->setStyleSheet(QStringLiteral("color: #fff4a0;"));
    labReizHilfe->hide();

    comReizwert = new QListWidget(this);
    comReizwert->setObjectName(QStringLiteral("comReizwert"));
    comReizwert->hide();
    connect(comReizwert, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        WertWaehlen(i->data(Qt::UserRole).toInt());
    });
    connect(comReizwert, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) {
        WertWaehlen(i->data(Qt::UserRole).toInt());
    });
    comReizwert->installEventFilter(this);
    FreieLageSetzen(*comReizwert);  // klappt am Wertknopf auf
    setFixedSize(rat + 32 + 6, 144);
}

void Reizdialog::Zeigen(const ReizDialogDaten& d) {
    EinpassenZuruecknehmen();
    d_ = d;
    beantwortet_ = false;
    schliesstSelbst_ = false;
    antwort_ = ReizDialogAntwort{};
    t_.Spieler[1].ImReizen = true;
    f_.mnuNeuePartie->setEnabled(false);
    gewaehlt_ = d.Werte.empty() ? 0 : d.Werte.front();
    labReizentscheidung->setText(Q(d.Entscheidung));
    comReizwert->clear();
    for (int w : d.Werte) {
        auto* i = new QListWidgetItem(QString::number(w), comReizwert);
        i->setData(Qt::UserRole, w);
    }
    ListeSchliessen();
    const bool allein = d.Rolle == ReizRolle::Allein;
    // Lagen im Grundmaß; sie wachsen mit dem Dialog.
    const QRect wertPlatz = Grundlage(*brixReizwert);
    const int rechts = Grundlage(*imgTSymbole[11]).x() + 16;
    const int kb = wertPlatz.width();
    if (allein) {
        brixReizwert->hide();
        GrundlageSetzen(*cmdReizen, wertPlatz);
        GrundlageSetzen(*cmdAbbrechen, QRect(rechts - kb, 78 - 3, kb, 28));
    } else {
        brixReizwert->show();
        GrundlageSetzen(*cmdReizen, QRect(rechts - kb, 78, kb, 28));
        GrundlageSetzen(*cmdAbbrechen, QRect(rechts - kb, 110, kb, 28));
    }
    Beschriften();
    const bool werte = !d.NurPassen && !d.Werte.empty();
    cmdReizen->setVisible(werte);
    cmdReizen->setEnabled(werte);
    brixReizwert->setEnabled(werte && !allein);
    cmdAbbrechen->setEnabled(true);
    // Symbole: Null über 23, Null ouvert über 46 gesperrt.
    const int reiz = d.Wert;
    for (int art : {SpielKaro, SpielHerz, SpielPik, SpielKreuz, Null, NullOuvert, Grand})
        imgTSymbole[art]->setEnabled(Passt(art, reiz));
    imgTSymbole[11]->setEnabled(t_.Anfaengermodus && !t_.Spiel.Wertung);
    // Ein schon gezeigter Rat folgt dem Stand des Reizens.
    if (labReizHilfe->isVisible()) labReizHilfe->setText(Q(d.Empfehlung));
    if (!isVisible()) {
        labReizHilfe->hide();
        tippBild_->hide();
        GrundhoeheSetzen(*this, 144);
        int wahl = t_.LetzteSpielwahl;
        if (wahl == NullHand) wahl = Null;
        if (wahl == NullOuvertHand) wahl = NullOuvert;
        if (wahl == GrandOuvert) wahl = Grand;
        if (!Passt(wahl, reiz) || wahl < 1 || wahl > 10 || !imgTSymbole[wahl]) wahl = Grand;
        SymbolDruecken(imgTSymbole, wahl);
        labReizempfehlung->setText(Q(ReizempfehlungText(t_, wahl)));
        TexteEinpassen();
        show();
        f_.Einblenden(this, false);
    } else {
        TexteEinpassen();
    }
    raise();
    if (werte) cmdReizen->VorgabeSetzen(true);
    (werte ? cmdReizen : cmdAbbrechen)->setFocus();
}

void Reizdialog::Beschriften() {
    const QString w = QString::number(gewaehlt_);
    brixReizwert->setText(w + QStringLiteral("     "));
    if (d_.Rolle == ReizRolle::Allein)
        cmdReizen->setText(QStringLiteral("&Spielen"));
    else if (d_.Rolle == ReizRolle::Hoeren)
        cmdReizen->setText(w + QStringLiteral(" &halten"));
    else
        cmdReizen->setText(w + QStringLiteral(" &reizen"));
}

void Reizdialog::WertWaehlen(int wert) {
    bool da = false;
    for (int w : d_.Werte) da = da || w == wert;
    if (!da) return;
    gewaehlt_ = wert;
    Beschriften();
    ListeSchliessen();
}

void Reizdialog::ListeOeffnen() {
    if (comReizwert->count() == 0) return;
    const QRect b = brixReizwert->geometry();
    const int h = std::min(height() - b.bottom() - 2, comReizwert->sizeHintForRow(0) * comReizwert->count() + 4);
    comReizwert->setGeometry(b.x(), b.bottom() + 1, b.width(), std::max(40, h));
    comReizwert->show();
    comReizwert->raise();
    for (int i = 0; i < comReizwert->count(); ++i)
        if (comReizwert->item(i)->data(Qt::UserRole).toInt() == gewaehlt_) comReizwert->setCurrentRow(i);
    cmdReizen->setEnabled(false);
    cmdAbbrechen->setEnabled(false);
    comReizwert->setFocus();
}

void Reizdialog::ListeSchliessen() {
    const bool offen = comReizwert->isVisible();
    comReizwert->hide();
    if (offen && !beantwortet_) {
        cmdReizen->setEnabled(!d_.NurPassen && !d_.Werte.empty());
        cmdAbbrechen->setEnabled(true);
        cmdReizen->setFocus();
    }
}

void Reizdialog::SymbolWaehlen(int art) {
    if (art < 1 || art > 10 || !imgTSymbole[art] || !imgTSymbole[art]->isEnabled()) return;
    SymbolDruecken(imgTSymbole, art);
    t_.LetzteSpielwahl = art;
    f_.KartenSpieler1Sortieren(art);
    EinpassenZuruecknehmen();
    labReizempfehlung->setText(Q(ReizempfehlungText(t_, art)));
    labReizempfehlung->show();
    TexteEinpassen();
}

void Reizdialog::RatZeigen() {
    if (!imgTSymbole[11]->isEnabled()) return;
    EinpassenZuruecknehmen();
    labReizHilfe->setText(Q(d_.Empfehlung));
    labReizHilfe->show();
    tippBild_->show();
    // Die Zeile des Rats unter der Empfehlung; ohne Empfehlung gleich unter
    // Entscheidung und Knöpfen, damit keine leere Fläche dazwischen bleibt.
    int oben = 142;
    if (d_.RatSymbol == 0) {
        oben = 0;
        for (QWidget* w : {static_cast<QWidget*>(labReizentscheidung), static_cast<QWidget*>(brixReizwert),
                           static_cast<QWidget*>(cmdReizen), static_cast<QWidget*>(cmdAbbrechen)})
            if (w->isVisibleTo(this)) oben = std::max(oben, Grundlage(*w).bottom() + 1 + 4);
    }
    const QRect hilfe = Grundlage(*labReizHilfe);
    GrundlageSetzen(*labReizHilfe, QRect(hilfe.x(), oben, hilfe.width(), hilfe.height()));
    GrundlageSetzen(*tippBild_, QRect(6, oben + 4, 22, 22));
    GrundhoeheSetzen(*this, oben + 38);
    if (d_.RatSymbol == 0) {
        labReizempfehlung->hide();
        TexteEinpassen();
        Platzieren();
        return;
    }
    TexteEinpassen();
    Platzieren();
    SymbolWaehlen(d_.RatSymbol);
}

void Reizdialog::HilfenAnpassen() {
    imgTSymbole[11]->setEnabled(t_.Anfaengermodus && !t_.Spiel.Wertung);
    if (t_.Anfaengermodus || !labReizHilfe->isVisibleTo(this)) return;
    // Ein gezeigter Rat geht mit den Spielhilfen, der Dialog wird wieder kurz.
    EinpassenZuruecknehmen();
    labReizHilfe->hide();
    tippBild_->hide();
    GrundhoeheSetzen(*this, 144);
    TexteEinpassen();
    if (isVisible()) Platzieren();
}

void Reizdialog::Beantworten(bool passen) {
    if (beantwortet_) return;
    ListeSchliessen();
    antwort_.Passen = passen || d_.Werte.empty();
    antwort_.Wert = antwort_.Passen ? 0 : gewaehlt_;
    beantwortet_ = true;
    // Bis zur nächsten Frage nichts mehr auslösen.
    cmdReizen->setEnabled(false);
    cmdAbbrechen->setEnabled(false);
    brixReizwert->setEnabled(false);
}

void Reizdialog::Schliessen() {
    schliesstSelbst_ = true;
    t_.Spieler[1].ImReizen = false;
    if (isVisible()) {
        f_.Einblenden(this, true);
        hide();
    }
    folgen_->stop();
    f_.mnuNeuePartie->setEnabled(true);
}

void Reizdialog::closeEvent(QCloseEvent* e) {
    // Schließen über den Rahmen zählt als "&Passen".
    if (!schliesstSelbst_ && !beantwortet_) {
        Beantworten(true);
        e->ignore();
        return;
    }
    e->accept();
}

bool Reizdialog::eventFilter(QObject* o, QEvent* e) {
    // Die Werteliste schließt, wenn sie den Fokus verliert.
    if (o == comReizwert && e->type() == QEvent::FocusOut && comReizwert->isVisible())
        QTimer::singleShot(0, this, [this] { ListeSchliessen(); });
    return Spieldialog::eventFilter(o, e);
}

void Reizdialog::mousePressEvent(QMouseEvent* e) {
    // Ein Klick auf den Hintergrund schließt die Werteliste.
    if (comReizwert->isVisible()) ListeSchliessen();
    Spieldialog::mousePressEvent(e);
}

void Reizdialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        if (comReizwert->isVisible())
            ListeSchliessen();
        else
            Beantworten(true);
        return;
    }
    QDialog::keyPressEvent(e);
}

// --- Skatfrage -------------------------------------------------------------------

Skatfrage::Skatfrage(Hauptfenster& f) : Spieldialog(f, layout::Dialogart::Spieldialog, 400, false) {
    setObjectName(QStringLiteral("formskatjn"));
    setWindowTitle(QStringLiteral("Skat aufnehmen?"));
    labText = Text(QRect(12, 10, 356, 40), 13, true);
    labText->setObjectName(QStringLiteral("labText"));
    cmdAnsehen = Knopf(QStringLiteral("&Skat ansehen"), QRect(12, 56, 116, 28));
    cmdHand = Knopf(QStringLiteral("Hand spielen"), QRect(132, 56, 116, 28));
    cmdVorschlag = Knopf(QStringLiteral("&Vorschlag"), QRect(252, 56, 116, 28));
    cmdAnsehen->setObjectName(QStringLiteral("cmdAnsehen"));
    cmdHand->setObjectName(QStringLiteral("cmdHand"));
    cmdVorschlag->setObjectName(QStringLiteral("cmdVorschlag"));
    tippBild_ = new QLabel(this);
    tippBild_->setPixmap(TippBild());
    tippBild_->setProperty(kTippBild, true);
    tippBild_->setGeometry(12, 94, 22, 22);
    tippBild_->hide();
    labEmpfehlung = Text(QRect(38, 92, 330, 26), 12, true);
    labEmpfehlung->setStyleSheet(QStringLiteral("color: #fff4a0;"));
    labEmpfehlung->hide();
    connect(cmdAnsehen, &QAbstractButton::clicked, this, [this] { Antworten(true); });
    connect(cmdHand, &QAbstractButton::clicked, this, [this] { Antworten(false); });
    connect(cmdVorschlag, &QAbstractButton::clicked, this, &Skatfrage::Vorschlagen);
    setFixedSize(380, kHoeheOhneRat);
}

void Skatfrage::Zeigen(const std::string& text) {
    beantwortet_ = false;
    EinpassenZuruecknehmen();
    labText->setText(Q(text));
    labEmpfehlung->hide();
    tippBild_->hide();
    GrundhoeheSetzen(*this, kHoeheOhneRat);
    const bool rat = t_.Anfaengermodus;
    cmdVorschlag->setVisible(rat);
    cmdVorschlag->setEnabled(rat && !t_.Spiel.Wertung);
    for (BrixButton* b : {cmdAnsehen, cmdHand}) b->setEnabled(true);
    cmdAnsehen->VorgabeSetzen(true);
    TexteEinpassen();
    show();
    raise();
    cmdAnsehen->setFocus();
    f_.Einblenden(this, false);
    if (t_.Automatik) Vorschlagen();
}

void Skatfrage::Vorschlagen() {
    const SkatRat r = SkatVorschlag(t_);
    EinpassenZuruecknehmen();
    labEmpfehlung->setText(Q(r.Text));
    labEmpfehlung->show();
    tippBild_->show();
    GrundhoeheSetzen(*this, kHoeheMitRat);
    TexteEinpassen();
    if (isVisible()) Platzieren();
    (r.HandEmpfohlen ? cmdHand : cmdAnsehen)->VorgabeSetzen(true);
    (r.HandEmpfohlen ? cmdAnsehen : cmdHand)->VorgabeSetzen(false);
    (r.HandEmpfohlen ? cmdHand : cmdAnsehen)->setFocus();
    if (t_.Automatik) Antworten(!r.HandEmpfohlen);
}

void Skatfrage::HilfenAnpassen() {
    const bool rat = t_.Anfaengermodus;
    cmdVorschlag->setVisible(rat);
    cmdVorschlag->setEnabled(rat && !t_.Spiel.Wertung && !beantwortet_);
    if (rat || !labEmpfehlung->isVisibleTo(this)) return;
    EinpassenZuruecknehmen();
    labEmpfehlung->hide();
    tippBild_->hide();
    GrundhoeheSetzen(*this, kHoeheOhneRat);
    TexteEinpassen();
    if (isVisible()) Platzieren();
}

void Skatfrage::Antworten(bool aufnehmen) {
    if (beantwortet_) return;
    aufnehmen_ = aufnehmen;
    beantwortet_ = true;
    f_.Einblenden(this, true);
    hide();
    folgen_->stop();
}

void Skatfrage::closeEvent(QCloseEvent* e) {
    // Ohne Rahmenknöpfe; die Schließtaste sieht sich den Skat an.
    if (!beantwortet_ && !t_.Programmende) {
        e->ignore();
        return;
    }
    e->accept();
}

void Skatfrage::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

// --- Drücken ---------------------------------------------------------------------

namespace {
const char* const kPlatzLeer = "Aus Deinem Blatt eine Karte zum Drücken wählen!";
const char* const kPlatzVoll = "Karte wieder ins Blatt nehmen";
}  // namespace

Drueckdialog::Drueckdialog(Hauptfenster& f)
    : Spieldialog(f, layout::Dialogart::Spieldialog, 200, false), ablage_(new Ablage) {
    setObjectName(QStringLiteral("formblinde"));
    setWindowTitle(QStringLiteral("Zwei Karten drücken"));
    int x = 5;
    for (int art : {SpielKaro, SpielHerz, SpielPik, SpielKreuz, Null, NullOuvert, Grand}) {
        imgTSymbole[art] = Spielartsymbol(art, QPoint(x, 3), 32);
        connect(imgTSymbole[art], &QAbstractButton::clicked, this, [this, art] { SymbolWaehlen(art); });
        x += 36;
        if (art == SpielKreuz || art == NullOuvert) x += 13;
    }
    imgTSymbole[11] = new BrixButton(QString(), this);
    imgTSymbole[11]->setIcon(QIcon(TippBild()));
    imgTSymbole[11]->setProperty(kTippBild, true);
    imgTSymbole[11]->setGeometry(imgTSymbole[Grand]->x() + 49, 3, 32, 32);
    imgTSymbole[11]->setToolTip(QStringLiteral("Spiel vorschlagen"));
    imgTSymbole[11]->setFocusPolicy(Qt::NoFocus);
    connect(imgTSymbole[11], &QAbstractButton::clicked, this, &Drueckdialog::SpielVorschlagen);
    for (int i = 1; i <= 2; ++i) {
        SkatKlein[i] = new Kartenbild(this);
        SkatKlein[i]->setObjectName(QStringLiteral("SkatKlein%1").arg(i));
        SkatKlein[i]->setGeometry(8 + (i - 1) * 66, 42, 62, 92);
        connect(SkatKlein[i], &Kartenbild::Klick, this, [this, i] { PlatzGeklickt(i); });
    }
    const int kx = 150, kb = 180;
    cmdDruecken = Knopf(QStringLiteral("&Drücken"), QRect(kx, 44, kb, 28));
    cmdRueckgaengig = Knopf(QStringLiteral("&Rückgängig"), QRect(kx, 76, kb, 28));
    cmdRueckgaengig->setToolTip(QStringLiteral("Karten zurück ins Blatt nehmen"));
    cmdVorschlag = Knopf(QStringLiteral("&Vorschlag"), QRect(kx, 108, kb, 28));
    cmdVorschlag->setToolTip(QStringLiteral("Karten vorschlagen"));
    cmdDruecken->setObjectName(QStringLiteral("cmdDruecken"));
    cmdRueckgaengig->setObjectName(QStringLiteral("cmdRueckgaengig"));
    cmdVorschlag->setObjectName(QStringLiteral("cmdVorschlag"));
    connect(cmdDruecken, &QAbstractButton::clicked, this, &Drueckdialog::Druecken);
    connect(cmdRueckgaengig, &QAbstractButton::clicked, this, &Drueckdialog::Rueckgaengig);
    connect(cmdVorschlag, &QAbstractButton::clicked, this, &Drueckdialog::Vorschlagen);
    const int breite = imgTSymbole[11]->x() + 32 + 6;
    labHinweis = Text(QRect(8, 138, breite - 16, 30), 11, true);
    labHinweis->setStyleSheet(QStringLiteral("color: #fff4a0;"));
    labHinweis->hide();
    setFixedSize(breite, 142);
}

Drueckdialog::~Drueckdialog() { delete ablage_; }

int Drueckdialog::GewaehltZahl() const { return ablage_->GewaehltZahl(); }
int Drueckdialog::Platz(int nr) const { return ablage_->Platz(nr); }

DrueckAntwort Drueckdialog::Antwort() const {
    DrueckAntwort a;
    a.Karten = {ablage_->Platz(1), ablage_->Platz(2)};
    a.Sortierspielart = sortiert_;
    return a;
}

void Drueckdialog::Zeigen(const DrueckDaten& d) {
    d_ = d;
    beantwortet_ = false;
    aktiv_ = true;
    sortiert_ = 0;
    ablage_->Rueckgaengig(t_);
    *ablage_ = Ablage{};
    for (int c = 1; c <= 32; ++c)
        if (t_.Karten[c].Besitzer == 1) t_.Karten[c].Gewaehlt = false;
    EinpassenZuruecknehmen();
    labHinweis->clear();
    labHinweis->hide();
    GrundhoeheSetzen(*this, 142);
    imgTSymbole[Null]->setEnabled(d.NullMoeglich);
    imgTSymbole[NullOuvert]->setEnabled(d.NullOuvertMoeglich);
    const bool rat = t_.Anfaengermodus && !t_.Spiel.Wertung;
    imgTSymbole[11]->setEnabled(rat);
    cmdVorschlag->setVisible(t_.Spielmodus != 3);
    int wahl = d.Sortierspielart;
    if (wahl < 1 || wahl > 10 || !imgTSymbole[wahl]) wahl = Grand;
    SymbolDruecken(imgTSymbole, wahl);
    if (wahl != t_.Ansichtsspielart) {
        t_.Ansichtsspielart = wahl;
        f_.KartenSpieler1Sortieren(wahl);
    }
    f_.mnuNeuePartie->setEnabled(false);
    f_.cmdAufgeben->hide();
    PlaetzeZeigen();
    show();
    raise();
    f_.Einblenden(this, false);
}

void Drueckdialog::PlaetzeZeigen() {
    for (int i = 1; i <= 2; ++i) {
        const int c = ablage_->Platz(i);
        SkatKlein[i]->KarteSetzen(c);
        if (c != 0) {
            SkatKlein[i]->BildSetzen(f_.Motive().Vorderseite(f_.Optionen().Stil, c, SkatKlein[i]->size()));
            SkatKlein[i]->setToolTip(QString::fromUtf8(kPlatzVoll));
        } else {
            QPixmap leer(62, 92);
            leer.fill(QColor(0, 0, 0, 40));
            SkatKlein[i]->BildSetzen(leer);
            SkatKlein[i]->setToolTip(QString::fromUtf8(kPlatzLeer));
        }
        SkatKlein[i]->setEnabled(aktiv_);
        SkatKlein[i]->RahmenSetzen(1);
    }
    const int n = ablage_->GewaehltZahl();
    const bool rat = t_.Anfaengermodus && !t_.Spiel.Wertung && t_.Rolle == 0;
    cmdVorschlag->setEnabled(n == 0 && rat);
    cmdRueckgaengig->setEnabled(n > 0);
    cmdDruecken->setEnabled(n == 2);
    cmdDruecken->VorgabeSetzen(n == 2);
    if (n == 2) cmdDruecken->setFocus();
}

void Drueckdialog::HilfenAnpassen() {
    imgTSymbole[11]->setEnabled(t_.Anfaengermodus && !t_.Spiel.Wertung);
    PlaetzeZeigen();
}

void Drueckdialog::KarteGeklickt(int slot) {
    if (!aktiv_ || beantwortet_ || slot < 1 || slot > 12) return;
    const int c = t_.Spieler[1].Blatt[slot];
    if (!ablage_->Waehlen(t_, c)) return;
    f_.KartenAnzeigen(1, true);
    PlaetzeZeigen();
}

void Drueckdialog::PlatzGeklickt(int platz) {
    if (!aktiv_ || beantwortet_ || !ablage_->Zuruecknehmen(t_, platz)) return;
    f_.KartenAnzeigen(1, true);
    PlaetzeZeigen();
}

void Drueckdialog::Rueckgaengig() {
    if (!aktiv_ || beantwortet_) return;
    ablage_->Rueckgaengig(t_);
    f_.KartenAnzeigen(1, true);
    PlaetzeZeigen();
}

void Drueckdialog::SymbolWaehlen(int art) {
    if (!aktiv_ || art < 1 || art > 10 || !imgTSymbole[art]) return;
    if (!imgTSymbole[art]->isEnabled()) {
        EinpassenZuruecknehmen();
        labHinweis->setText(Q(NullNichtMoeglichText(art, d_.Reizwert, false)));
        labHinweis->show();
        GrundhoeheSetzen(*this, 172);
        TexteEinpassen();
        Platzieren();
        QApplication::beep();
        return;
    }
    SymbolDruecken(imgTSymbole, art);
    sortiert_ = art;
    t_.LetzteSpielwahl = art;
    t_.SymbolGewaehlt = art;
    t_.Ansichtsspielart = art;
    f_.KartenSpieler1Sortieren(art);
    f_.KartenAnspielbarMachen(true, false);
}

void Drueckdialog::Vorschlagen() {
    if (!aktiv_ || beantwortet_) return;
    ablage_->Rueckgaengig(t_);
    // Die Karten der Skatsuche für die Spielart, nach der das Blatt sortiert ist.
    // Mit dem Vorschlag gilt diese Spielart als gewählt: ihr Symbol ist
    // gedrückt, und die Spielansage nimmt sie ohne weiteren Klick an.
    const int art = t_.LetzteSpielwahl;
    if (art >= 1 && art <= 10 && imgTSymbole[art] && imgTSymbole[art]->isEnabled()) {
        SymbolDruecken(imgTSymbole, art);
        sortiert_ = art;
    }
    if (art >= 1 && art <= 10 && art != t_.Ansichtsspielart) {
        t_.Ansichtsspielart = art;
        f_.KartenSpieler1Sortieren(art);
    }
    for (int c : DrueckVorschlag(t_, art))
        if (c != 0) ablage_->Waehlen(t_, c);
    f_.KartenAnzeigen(1, true);
    PlaetzeZeigen();
}

void Drueckdialog::SpielVorschlagen() {
    if (!aktiv_ || !imgTSymbole[11]->isEnabled()) return;
    const Spieltipp tipp = DrueckSpieltipp(t_, d_.Reizwert);
    if (tipp.Piepen || !imgTSymbole[tipp.Spielart]) {
        QApplication::beep();
        return;
    }
    if (tipp.Waehlen) SymbolWaehlen(tipp.Spielart);
    if (!tipp.Meldung.empty()) {
        if (Melden)
            Melden(tipp.Meldung);
        else
            QMessageBox::information(this, QStringLiteral("Brix-Skat"), Q(tipp.Meldung));
    }
}

void Drueckdialog::Druecken() {
    if (!aktiv_ || beantwortet_ || ablage_->GewaehltZahl() != 2) return;
    cmdDruecken->setEnabled(false);
    beantwortet_ = true;
    aktiv_ = false;
    f_.Einblenden(this, true);
    hide();
    folgen_->stop();
}

void Drueckdialog::closeEvent(QCloseEvent* e) {
    if (!beantwortet_ && !t_.Programmende) {
        e->ignore();
        return;
    }
    e->accept();
}

void Drueckdialog::mousePressEvent(QMouseEvent* e) {
    // Ein Klick auf ein gesperrtes Null-Symbol erklärt, warum es gesperrt ist.
    for (int art : {Null, NullOuvert})
        if (!imgTSymbole[art]->isEnabled() && imgTSymbole[art]->geometry().contains(e->pos())) {
            SymbolWaehlen(art);
            return;
        }
    QDialog::mousePressEvent(e);
}

void Drueckdialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

// --- Spielansage -----------------------------------------------------------------

Ansagedialog::Ansagedialog(Hauptfenster& f) : Spieldialog(f, layout::Dialogart::Spieldialog, 200, false) {
    setObjectName(QStringLiteral("formSpieltaufe"));
    // Symbole: 38 Pixel Abstand ab 5, 15 mehr nach Kreuz, 13 vor Grand.
    int x = 5;
    for (int art = 1; art <= 10; ++art) {
        if (art == Grand) x += 13;
        imgTSymbole[art] = Spielartsymbol(art, QPoint(x, 4), 34);
        connect(imgTSymbole[art], &QAbstractButton::clicked, this, [this, art] { SymbolWaehlen(art); });
        x += 38;
        if (art == SpielKreuz) x += 15;
    }
    const int breite = x + 4;
    auto schalter = [this](const QString& text, int y) {
        auto* c = new QCheckBox(text, this);
        c->setGeometry(10, y, 170, 22);
        c->setStyleSheet(SchalterStil());
        return c;
    };
    chkSchneider = schalter(QStringLiteral("Schneider ansagen"), 46);
    chkSchwarz = schalter(QStringLiteral("Schwarz ansagen"), 70);
    chkOffen = schalter(QStringLiteral("Offen spielen"), 94);
    connect(chkSchneider, &QCheckBox::toggled, this, &Ansagedialog::SchneiderSetzen);
    connect(chkSchwarz, &QCheckBox::toggled, this, &Ansagedialog::SchwarzSetzen);
    connect(chkOffen, &QCheckBox::toggled, this, &Ansagedialog::OffenSetzen);
    imgTrumpf = new QLabel(this);
    imgTrumpf->setGeometry(190, 48, 40, 40);
    labSpiel = Text(QRect(236, 46, breite - 246, 44), 15, true);
    labSpiel->setObjectName(QStringLiteral("labSpiel"));
    labSpielwert = Text(QRect(190, 92, breite - 200, 34), 11, false);
    labSpielwert->setObjectName(QStringLiteral("labSpielwert"));
    labHinweis = Text(QRect(10, 120, 170, 30), 10, false);
    labHinweis->setText(QStringLiteral("Nur bei Handspielen möglich (siehe Pkt. 2.1 der SkO)"));
    cmdTipp = new BrixButton(QString(), this);
    cmdTipp->setIcon(QIcon(TippBild()));
    cmdTipp->setProperty(kTippBild, true);
    cmdTipp->setGeometry(10, 156, 32, 28);
    cmdTipp->setToolTip(QStringLiteral("Spiel vorschlagen"));
    cmdTipp->setFocusPolicy(Qt::NoFocus);
    connect(cmdTipp, &QAbstractButton::clicked, this, &Ansagedialog::Tipp);
    cmdSkatAendern = Knopf(QStringLiteral("S&kat ändern"), QRect(breite - 290, 156, 130, 28));
    cmdAnsagen = Knopf(QStringLiteral("&Spiel ansagen"), QRect(breite - 150, 156, 140, 28));
    cmdAnsagen->setObjectName(QStringLiteral("cmdAnsagen"));
    cmdSkatAendern->setObjectName(QStringLiteral("cmdSkatAendern"));
    connect(cmdAnsagen, &QAbstractButton::clicked, this, &Ansagedialog::Ansagen);
    connect(cmdSkatAendern, &QAbstractButton::clicked, this, &Ansagedialog::SkatAendern);
    setFixedSize(breite, 192);
}

void Ansagedialog::Zeigen(const TaufeDaten& d) {
    const bool schonOffen = isVisible() && !beantwortet_;
    d_ = d;
    beantwortet_ = false;
    setWindowTitle(Q(d.Titel));
    // Nur die Null-Symbole, die zum Handzustand passen, werden gezeigt.
    int x = 5;
    for (int art = 1; art <= 10; ++art) {
        const bool nullart = art >= Null && art <= NullOuvertHand;
        const bool handart = art == NullHand || art == NullOuvertHand || art == GrandOuvert;
        const bool zeigen = !nullart || (d.Hand == handart);
        if (art == Grand) x += 13;
        const bool sichtbar = art == GrandOuvert ? d.Hand : zeigen;
        imgTSymbole[art]->setVisible(sichtbar);
        imgTSymbole[art]->setEnabled(d.Angeboten[static_cast<std::size_t>(art)]);
        if (sichtbar) {
            GrundlageSetzen(*imgTSymbole[art], QRect(x, 4, 34, 34));
            x += 38;
            if (art == SpielKreuz) x += 15;
        }
    }
    labHinweis->setVisible(!d.Hand);
    cmdSkatAendern->setVisible(d.SkatAendernMoeglich);
    const bool rat = t_.Anfaengermodus && !t_.Spiel.Wertung;
    cmdTipp->setVisible(t_.Anfaengermodus);
    cmdTipp->setEnabled(rat);
    labSpielwert->setVisible(t_.Anfaengermodus);
    if (schonOffen) {
        // Nach einer Ablehnung bleibt die Wahl stehen.
        Auffrischen();
    } else {
        art_ = 0;
        sperre_ = true;
        chkSchneider->setChecked(false);
        chkSchwarz->setChecked(false);
        chkOffen->setChecked(false);
        sperre_ = false;
        const int v = d.Vorauswahl;
        if (v >= 1 && v <= 10 && d.Angeboten[static_cast<std::size_t>(v)]) {
            SymbolWaehlen(v);
            if (!d.VorauswahlGilt) art_ = 0;
        } else {
            SymbolDruecken(imgTSymbole, 0);
        }
        Auffrischen();
    }
    if (!isVisible()) {
        show();
        f_.Einblenden(this, false);
    }
    raise();
    cmdAnsagen->setFocus();
}

void Ansagedialog::SymbolWaehlen(int art) {
    if (art < 1 || art > 10 || !d_.Angeboten[static_cast<std::size_t>(art)]) return;
    art_ = art;
    SymbolDruecken(imgTSymbole, art);
    sperre_ = true;
    if (IstNullart(art)) {
        chkSchneider->setChecked(false);
        chkSchwarz->setChecked(false);
        chkOffen->setChecked(false);
    } else if (art == GrandOuvert) {
        chkSchneider->setChecked(true);
        chkSchwarz->setChecked(true);
        chkOffen->setChecked(true);
    } else {
        chkSchneider->setChecked(false);
        chkSchwarz->setChecked(false);
        chkOffen->setChecked(false);
    }
    sperre_ = false;
    t_.Spiel.Spielart = art;
    t_.LetzteSpielwahl = art;
    t_.SymbolGewaehlt = art;
    t_.Ansichtsspielart = art;
    f_.KartenSpieler1Sortieren(art);
    Auffrischen();
}

void Ansagedialog::SchneiderSetzen(bool an) {
    if (sperre_) return;
    if (!an) {
        sperre_ = true;
        chkSchwarz->setChecked(false);
        chkOffen->setChecked(false);
        sperre_ = false;
    }
    Auffrischen();
}

void Ansagedialog::SchwarzSetzen(bool an) {
    if (sperre_) return;
    if (!an) {
        sperre_ = true;
        chkOffen->setChecked(false);
        sperre_ = false;
    }
    Auffrischen();
}

void Ansagedialog::OffenSetzen(bool) {
    if (sperre_) return;
    Auffrischen();
}

TaufeAntwort Ansagedialog::Stand() const {
    TaufeAntwort a;
    a.Spielart = art_;
    a.SchneiderAngesagt = chkSchneider->isChecked();
    a.SchwarzAngesagt = chkSchwarz->isChecked();
    a.Ouvert = chkOffen->isChecked();
    return a;
}

void Ansagedialog::Auffrischen() {
    const TaufeAntwort a = Stand();
    EinpassenZuruecknehmen();
    const AnsageSchalter s = AnsageSchalterFreigabe(a, d_.Hand);
    chkSchneider->setEnabled(s.Schneider);
    chkSchwarz->setEnabled(s.Schwarz);
    chkOffen->setEnabled(s.Offen);
    cmdAnsagen->setEnabled(art_ != 0);
    if (art_ == 0) {
        imgTrumpf->clear();
        imgTrumpf->setProperty(kSpielart, 0);
        labSpiel->clear();
        labSpielwert->clear();
        TexteEinpassen();
        return;
    }
    imgTrumpf->setProperty(kSpielart, art_);
    imgTrumpf->setPixmap(f_.Motive().Trumpfsymbol(f_.Optionen().Stil, art_, imgTrumpf->height() - 4));
    labSpiel->setText(Q(SpielLabel(t_, a, d_.Hand)));
    labSpielwert->setText(Q(SpielwertText(t_, 1, a, d_.Hand)));
    TexteEinpassen();
}

void Ansagedialog::HilfenAnpassen() {
    cmdTipp->setVisible(t_.Anfaengermodus);
    cmdTipp->setEnabled(t_.Anfaengermodus && !t_.Spiel.Wertung);
    labSpielwert->setVisible(t_.Anfaengermodus);
    Auffrischen();
}

void Ansagedialog::Ansagen() {
    if (beantwortet_ || art_ == 0) return;
    const TaufeAntwort a = AnsageBereinigen(Stand(), d_.Hand);
    // Die Wertprüfung im Idealfall; bei einer Ablehnung bleibt der Dialog offen.
    if (!t_.Spiel.KeinSpielReichtAus && a.Spielart != GrandOuvert) {
        const std::string nein = Wertpruefung(t_, 1, a, d_.Hand, d_.Reizwert);
        if (!nein.empty()) {
            if (Melden)
                Melden(nein);
            else
                QMessageBox::information(this, QStringLiteral("Brix-Skat"), Q(nein));
            return;
        }
    }
    antwort_ = Stand();
    antwort_.SkatAendern = false;
    beantwortet_ = true;
    f_.Einblenden(this, true);
    hide();
    folgen_->stop();
}

void Ansagedialog::SkatAendern() {
    if (beantwortet_ || !d_.SkatAendernMoeglich) return;
    antwort_ = Stand();
    antwort_.SkatAendern = true;
    beantwortet_ = true;
    f_.Einblenden(this, true);
    hide();
    folgen_->stop();
}

void Ansagedialog::Tipp() {
    if (!cmdTipp->isEnabled()) return;
    const Spieltipp tipp = AnsageSpieltipp(t_, d_.Hand, d_.Reizwert);
    if (!tipp.Meldung.empty()) {
        if (Melden)
            Melden(tipp.Meldung);
        else
            QMessageBox::information(this, QStringLiteral("Brix-Skat"), Q(tipp.Meldung));
    }
    if (tipp.Waehlen) SymbolWaehlen(tipp.Spielart);
}

void Ansagedialog::closeEvent(QCloseEvent* e) {
    if (!beantwortet_ && !t_.Programmende) {
        e->ignore();
        return;
    }
    e->accept();
}

void Ansagedialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

// --- Aufgabe der Gegenspieler ------------------------------------------------------

Aufgabedialog::Aufgabedialog(Hauptfenster& f, const AufgabeDialogTexte& d)
    : Spieldialog(f, layout::Dialogart::Sonstiger, 400, false) {
    setWindowTitle(Q(d.Titel));
    auto* kopf = Text(QRect(12, 10, 396, 24), 14, true);
    kopf->setText(Q(d.Ueberschrift));
    auto* text = Text(QRect(12, 38, 396, 96), 12, false);
    text->setText(Q(d.Text1 + "\n" + d.Text2 + "\n" + d.Text3));
    auto* frage = Text(QRect(12, 138, 396, 22), 12, true);
    frage->setText(Q(d.Frage));
    chkUebergehen = new QCheckBox(Q(d.Kontrollkaestchen), this);
    chkUebergehen->setGeometry(12, 164, 396, 22);
    chkUebergehen->setStyleSheet(SchalterStil(false));
    cmdJa = Knopf(QStringLiteral("&Ja"), QRect(200, 194, 100, 28));
    cmdNein = Knopf(QStringLiteral("&Nein"), QRect(308, 194, 100, 28));
    connect(cmdJa, &QAbstractButton::clicked, this, [this] {
        antwort_ = {true, chkUebergehen->isChecked()};
        beantwortet_ = true;
        hide();
    });
    connect(cmdNein, &QAbstractButton::clicked, this, [this] {
        antwort_ = {false, chkUebergehen->isChecked()};
        beantwortet_ = true;
        hide();
    });
    setFixedSize(420, 232);
    TexteEinpassen();
}

void Aufgabedialog::closeEvent(QCloseEvent* e) {
    if (!beantwortet_) {
        antwort_ = {false, chkUebergehen->isChecked()};
        beantwortet_ = true;
    }
    e->accept();
}

}  // namespace brix
