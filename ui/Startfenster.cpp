/*
 * Builds the start dialog: a painted strip on the left, nine BrixButtons placed at fixed pixel
 * positions, and two painted dividers. Clicks on the strip or a divider emit InfoGewuenscht, and
 * every button calls StartoptionWaehlen with its index. StartoptionWaehlen emits Gewaehlt for
 * every choice, closes at once for 0 to 2 through WahlAbschliessen, and otherwise re-enables the
 * dialog unless a receiver of Gewaehlt has already closed it. abgeschlossen_ is a one-way latch
 * shared by the click handler, the close handler and the event filter: once it is set, further
 * choices are ignored and the parent window no longer raises the dialog.
 */
#include "ui/Startfenster.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include "core/Tisch.h"
#include "ui/BrixButton.h"
#include "ui/Kartenmotive.h"
#include "ui/Symbole.h"

namespace brix {

namespace {

// Der Bildstreifen am linken Rand und die Trennlinien: ein Klick öffnet das
// Informationsfenster.
class Bildstreifen : public QWidget {
public:
    // With linie set, the widget paints a thin divider bar; otherwise it paints the tall strip
    // with four suit motifs and the rotated title.
    Bildstreifen(bool linie, QWidget* eltern) : QWidget(eltern), linie_(linie) {
        setCursor(Qt::PointingHandCursor);
        setToolTip(QStringLiteral("Info über Brix-Skat"));
    }
    std::function<void()> klick;

protected:
    void mouseReleaseEvent(QMouseEvent*) override {
        // With no handler assigned, a click does nothing.
        if (klick) klick();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (linie_) {
            p.fillRect(rect(), QColor(30, 50, 30));
            // Divider: a one-pixel light line at half height over a dark fill; the return skips
            // the strip drawing.
            p.fillRect(QRect(0, height() / 2, width(), 1), QColor(140, 170, 120));
            return;
        }
        QLinearGradient gr(0, 0, 0, height());
        gr.setColorAt(0, QColor(20, 80, 30));
        gr.setColorAt(1, QColor(10, 40, 15));
        p.fillRect(rect(), gr);
        for (int f = 1; f <= 4; ++f) {
            // For f = 1..4, y is 18, 66, 114 and 162, and each 28x32 motif is centred
            // horizontally; the suit argument 5 - f runs from 4 down to 1.
            const double y = 18 + (f - 1) * 48;
            Kartenmotive::DeutscheFarbeMalen(p, 5 - f, QRectF(width() / 2.0 - 14, y, 28, 32));
        }
        p.save();
        // Moving to the bottom and rotating by -90 degrees makes the title run upward along the
        // strip.
        p.translate(width() / 2.0 + 12, height() - 16);
        p.rotate(-90);
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(34);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(240, 220, 140));
        p.drawText(0, 0, QStringLiteral("Brix-Skat"));
        p.restore();
    }

private:
    bool linie_;
};

// One row of the button table: index is both the knopf_ slot and the value passed to
// StartoptionWaehlen; tipp may be null, which means no tooltip.
struct Knopfdef {
    int index;
    const char* text;
    const char* taste;
    const char* tipp;
    Symbol bild;
};

}  // namespace

Startfensterdialog::Startfensterdialog(QWidget* tischfenster)
    : QDialog(tischfenster, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("formprgstart"));
    setWindowTitle(QStringLiteral("Willkommen bei Brix-Skat"));
    setModal(false);
    if (tischfenster) {
        setWindowIcon(tischfenster->windowIcon());
        // Solange das Startfenster offen ist, gibt das Tischfenster den Fokus zurück.
        tischfenster->installEventFilter(this);
    }

    // All sizes are fixed pixels; the dialog's own size is summed from them at the end.
    const int streifen = 90, rand = 16, grossB = 330, grossH = 52, kleinB = 78, kleinH = 58;
    auto* bild = new Bildstreifen(false, this);
    bild->setObjectName(QStringLiteral("picStreifen"));
    bild->klick = [this] { emit InfoGewuenscht(); };

    // Table order matters: the large buttons are stacked in this order, so 1, 3, 4, 2 run top to
    // bottom; 5 to 8 and 0 are positioned after the loop.
    static const Knopfdef defs[] = {
        {1, "Gegen den Computer spielen", "c", nullptr, Symbol::NeuePartie},
        {3, "Im Internet spielen", "i", nullptr, Symbol::Homepage},
        {4, "Im lokalen Netzwerk spielen", "n", nullptr, Symbol::Forum},
        {2, "Gespeicherte Partie laden", "p", nullptr, Symbol::Laden},
        {5, "Optionen", "o", "Einstellungen ändern", Symbol::Optionen},
        {6, "Ranglisten", "r", "Ranglisten der Online-Spieler", Symbol::Rangliste},
        {7, "Update laden", "l", "Kostenlos Updaten", Symbol::Speichern},
        {8, "Brix-Skat Homepage", "k", "Brix-Skat - Homepage", Symbol::Homepage},
        {0, "Beenden", "b", "Brix-Skat beenden", Symbol::Beenden},
    };
    const int x0 = streifen + rand;
    int y = rand;
    for (const Knopfdef& d : defs) {
        auto* b = new BrixButton(QString::fromUtf8(d.text), this);
        b->setObjectName(QStringLiteral("cmdStart%1").arg(d.index));
        b->ZugriffstastenSetzen(QString::fromLatin1(d.taste));
        if (d.tipp) b->setToolTip(QString::fromUtf8(d.tipp));
        QFont f = b->font();
        // Indices 1 to 4 are the large buttons, with a bold 17 px font and a 30 px icon; the rest
        // use 12 px and 20 px.
        const bool gross = d.index >= 1 && d.index <= 4;
        f.setPixelSize(gross ? 17 : 12);
        f.setBold(gross);
        b->setFont(f);
        b->setIcon(SymbolMalen(d.bild, gross ? 30 : 20));
        b->setIconSize(gross ? QSize(30, 30) : QSize(20, 20));
        connect(b, &QAbstractButton::clicked, this, [this, i = d.index] { StartoptionWaehlen(i); });
        // Each index 0..8 appears once in the table, so every knopf_ slot is filled before the
        // code below uses 5 to 8 and 0.
        knopf_[d.index] = b;
        if (gross) {
            // Each large button advances y by 60: they sit at 16, 76, 136 and 196, leaving y =
            // 256.
            b->setGeometry(x0, y, grossB, grossH);
            y += grossH + 8;
        }
    }
    // Trennlinie, dann die kleinen Knöpfe 5 bis 8 in einer Reihe.
    auto* linie1 = new Bildstreifen(true, this);
    linie1->setGeometry(x0, y, grossB, 6);
    linie1->klick = [this] { emit InfoGewuenscht(); };
    y += 14;
    // (330 - 4 * 78) / 3 = 6, so the four small buttons with 6 px gaps fill the full 330 px width.
    const int luecke = (grossB - 4 * kleinB) / 3;
    for (int i = 5; i <= 8; ++i) {
        // The x offsets from x0 = 106 are 0, 84, 168 and 252.
        knopf_[i]->setGeometry(x0 + (i - 5) * (kleinB + luecke), y, kleinB, kleinH);
        knopf_[i]->setIcon(QIcon());  // kleine Knöpfe: nur Text
    }
    y += kleinH + 8;
    auto* linie2 = new Bildstreifen(true, this);
    linie2->setGeometry(x0, y, grossB, 6);
    linie2->klick = [this] { emit InfoGewuenscht(); };
    y += 14;
    // The Beenden button, 130x34, is right-aligned with the large buttons.
    knopf_[0]->setGeometry(x0 + grossB - 130, y, 130, 34);
    y += 34 + rand;
    // Traced: 256 + 14 = 270 for the small row, 270 + 66 = 336 for the second divider, 350 for
    // Beenden, 350 + 34 + 16 = 400, so the dialog is fixed at 452x400.
    bild->setGeometry(0, 0, streifen, y);
    setFixedSize(x0 + grossB + rand, y);
}

// When the parent window becomes active while this dialog is showing and still open, the dialog
// puts itself back in front.
bool Startfensterdialog::eventFilter(QObject* o, QEvent* e) {
    if (o == parentWidget() && e->type() == QEvent::WindowActivate && isVisible() && !abgeschlossen_)
        QTimer::singleShot(0, this, [this] {
            if (isVisible()) {
                raise();
                activateWindow();
            }
        });
    // The event is always passed on, so the parent still processes its own activation.
    return QDialog::eventFilter(o, e);
}

void Startfensterdialog::KompatibelSetzen(bool an) {
    // Only buttons 6 to 8 are switched; 5 keeps its mode.
    for (int i = 6; i <= 8; ++i) knopf_[i]->KompatibelSetzen(an);
}

void Startfensterdialog::StartoptionWaehlen(int index) {
    // Out-of-range indices and any click after the dialog is finished are ignored.
    if (index < 0 || index > 8 || abgeschlossen_) return;
    // Disabling before the emit stops a second click while the receiver is still handling the
    // first.
    setEnabled(false);
    // Modes 0 to 4 are stored before Gewaehlt is emitted, so a receiver can read Spielmodus(); 5
    // to 8 leave the stored mode unchanged.
    if (index <= 4) spielmodus_ = index;
    emit Gewaehlt(index);
    // Choices 0, 1 and 2 finish immediately: index 2, for example, leads to Geschlossen(2).
    if (index <= 2) {
        WahlAbschliessen(index);
        return;
    }
    // A receiver of Gewaehlt may already have called WahlAbschliessen (for 3 or 4 once connected);
    // in that case the dialog stays disabled and hidden. Otherwise 3 and 4 fall back to -1 and the
    // user can choose again.
    if (!abgeschlossen_) {
        if (index == 3 || index == 4) spielmodus_ = -1;  // noch nicht verbunden
        setEnabled(true);
    }
}

void Startfensterdialog::WahlAbschliessen(int spielmodus) {
    // Repeated calls do nothing, so Geschlossen is emitted at most once.
    if (abgeschlossen_) return;
    abgeschlossen_ = true;
    spielmodus_ = spielmodus;
    offen_ = false;
    // The dialog is hidden before Geschlossen is emitted, so receivers already see it closed.
    hide();
    emit Geschlossen(spielmodus_);
}

void Startfensterdialog::closeEvent(QCloseEvent* e) {
    // Das Fenster hat keine Rahmenknöpfe; wer es mit der Schließtaste
    // schließt, beendet das Programm.
    if (!abgeschlossen_) WahlAbschliessen(0);
    e->accept();
}

void Startfensterdialog::keyPressEvent(QKeyEvent* e) {
    // Esc schließt das Startfenster nicht (sonst endete das Programm aus Versehen).
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

void Startfensterdialog::showEvent(QShowEvent* e) {
    // offen_ is set on every show.
    offen_ = true;
    QDialog::showEvent(e);
}

// The background gradient; buttons and strips paint over it.
void Startfensterdialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient gr(0, 0, 0, height());
    gr.setColorAt(0, QColor(58, 100, 58));
    gr.setColorAt(1, QColor(30, 62, 30));
    p.fillRect(rect(), gr);
}

}  // namespace brix
