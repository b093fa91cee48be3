/*
 * Builds and lays out the card table widget. Aufbauen creates every child once: card images, name
 * plates, speech bubbles, labels, action and keyboard buttons, the QActions, the status bar and
 * the toolbar. After that, layout methods only move, resize, show or hide these children.
 * MasseBerechnen derives the scale values and card size from the window size, and the placement
 * methods feed them to layout functions together with the state read from the shared Tisch t_
 * (hands, card states, tricks, game). Animations and fades wait through Pause, which uses warten_
 * when set and otherwise a local event loop. They stop once schliesst_ is set or abbruch_ returns
 * true. closeEvent lets schliessPruefung_ veto, then closes the other top-level windows and stores
 * the geometry.
 */
#include "ui/Hauptfenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "core/Kartennamen.h"
#include "core/Tisch.h"
#include "kontext/Warten.h"
#include "ui/BrixButton.h"
#include "ui/Fensterplatz.h"
#include "ui/Kartenbild.h"
#include "ui/Menuepanel.h"
#include "ui/Messengermarken.h"
#include "ui/Symbole.h"
#include "ui/TischLayout.h"

namespace brix {

namespace L = layout;

// Der Hintergrund eines Namensschilds: normaler oder hervorgehobener Rahmen.
class Namensschild : public QWidget {
public:
    // Clicks pass through the plate to what lies under it; in Hauptfenster that is the table
    // itself, whose mousePressEvent reports them.
    explicit Namensschild(QWidget* eltern) : QWidget(eltern) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Rechter Rand, der außerhalb des Fensters liegen darf (Sitz 3: 5 Pixel).
    void RandSetzen(int rechts) {
        // rand_ shrinks the painted rectangle from the right, so a plate that sticks out past the
        // window still shows its right border.
        rand_ = rechts;
        update();
    }
    void HervorhebenSetzen(bool an) {
        // Skipping unchanged values avoids a repaint each time NamenAktuallisieren or
        // AmSpielHervorheben walks all three seats.
        if (an == hervor_) return;
        hervor_ = an;
        update();
    }
    bool Hervorgehoben() const { return hervor_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The 1-pixel inset keeps the pen inside the widget; the extra rand_ is taken only on the
        // right.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1 - rand_, -1);
        QLinearGradient gr(r.topLeft(), r.bottomLeft());
        gr.setColorAt(0, QColor(250, 246, 228, 235));
        gr.setColorAt(1, QColor(222, 214, 184, 235));
        p.setBrush(gr);
        p.setPen(hervor_ ? QPen(QColor(230, 170, 20), 3) : QPen(QColor(50, 70, 50), 1.2));
        // For the 3-pixel highlight pen the rectangle shrinks by another half pixel on each side.
        p.drawRoundedRect(r.adjusted(hervor_ ? 0.5 : 0, hervor_ ? 0.5 : 0, hervor_ ? -0.5 : 0,
                                     hervor_ ? -0.5 : 0),
                          6, 6);
    }

private:
    bool hervor_ = false;
    int rand_ = 0;
};

// Die Sprechblase eines Gegners; der Zipfel zeigt zu seiner Spalte.
class Sprechblase : public QWidget {
public:
    // sitz only decides which side the tail starts from: near the left edge for seat 2, near the
    // right edge otherwise.
    Sprechblase(int sitz, QWidget* eltern) : QWidget(eltern), sitz_(sitz) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        text_ = new QLabel(this);
        text_->setAlignment(Qt::AlignCenter);
        text_->setWordWrap(true);
        QFont f = text_->font();
        f.setPixelSize(13);
        f.setBold(true);
        text_->setFont(f);
        text_->setStyleSheet(QStringLiteral("color: #202020; background: transparent;"));
        text_->setObjectName(QStringLiteral("labSprechblasenText%1").arg(sitz));
    }
    void TextSetzen(const QString& t) {
        QString s = t;
        s.replace(QChar(0x23CE), QLatin1Char('\n'));  // ⏎ steht für einen Zeilenumbruch
        text_->setText(s);
    }
    QString Text() const { return text_->text(); }
    // Height of the bubble body at factor 1; whatever widget height lies below the body is room
    // for the tail.
    static constexpr int Koerper = 46;
    // Größenfaktor des Tisches: Körper, Text und Schrift wachsen mit.
    void FaktorSetzen(double k) {
        // Body, tail, text box and font follow k; MasseBerechnen calls this only when the table
        // factor changes.
        k_ = k;
        QFont f = text_->font();
        f.setPixelSize(L::Mal(13, k));
        text_->setFont(f);
        TextLegen();
        update();
    }

protected:
    void resizeEvent(QResizeEvent*) override { TextLegen(); }
    void TextLegen() {
        // Der Text ist waagrecht zentriert, seine senkrechte Mitte 21 Pixel
        // unter der Oberkante.
        const int h = L::Mal(42, k_), rand = L::Mal(8, k_);
        // Example at k = 1 in a 200-wide bubble: the label spans (8, 0) with size 184x42, so its
        // centre lies 21 pixels down.
        text_->setGeometry(rand, L::Mal(21, k_) - h / 2, width() - 2 * rand, h);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF k(1, 1, width() - 2, L::Mal(Koerper, k_));
        QPainterPath pfad;
        pfad.addRoundedRect(k, 14, 14);
        QPainterPath zipfel;
        // Tail geometry: for seat 2 the base runs from 18 to 34 with the tip at 6; for seat 3 in a
        // bubble w wide the base runs from w-18 to w-34 with the tip at w-6 (all times k).
        const double x = sitz_ == 2 ? 18 * k_ : width() - 18 * k_;
        const double dx = (sitz_ == 2 ? -12 : 12) * k_;
        // The tail starts 4 pixels above the body's bottom so that it overlaps the rounded
        // rectangle, and united() then draws one joined outline.
        zipfel.moveTo(x, k.bottom() - 4);
        zipfel.lineTo(x + dx, height() - 2);
        zipfel.lineTo(x + (sitz_ == 2 ? 16 : -16) * k_, k.bottom() - 4);
        zipfel.closeSubpath();
        pfad = pfad.united(zipfel);
        p.setPen(QPen(QColor(60, 60, 60), 1.3));
        p.setBrush(QColor(255, 255, 250, 240));
        p.drawPath(pfad);
    }

private:
    int sitz_;
    QLabel* text_;
    double k_ = 1.0;
};

namespace {

QLabel* NeuesLabel(QWidget* eltern, const QString& name, int pixel, bool fett,
                   const QString& farbe = QStringLiteral("#1a1a1a")) {
    // Labels start transparent to mouse events; the few that must take clicks, such as the player
    // names and the ranking star, turn this off again.
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    QFont f = l->font();
    f.setPixelSize(pixel);
    f.setBold(fett);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(farbe));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// Ein gekacheltes Filzmuster über der Tischfarbe, einmal erzeugt.
QPixmap FilzKachel(const QColor& grund) {
    // The fixed seed gives the same tile for the same colour every time. Each channel varies by
    // -8..8, and green gets +2; for green 100 a pixel lies between 94 and 110.
    QImage bild(128, 128, QImage::Format_RGB32);
    QRandomGenerator zufall(4711);  // festes Muster, nicht die Spielzufallsquelle
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const int d = static_cast<int>(zufall.bounded(17)) - 8;
            bild.setPixel(x, y, qRgb(std::clamp(grund.red() + d, 0, 255),
                                     std::clamp(grund.green() + d + 2, 0, 255),
                                     std::clamp(grund.blue() + d, 0, 255)));
        }
    return QPixmap::fromImage(bild);
}

int BildschirmHoehe(const QWidget* w) {
    const QScreen* s = w->screen();
    // Without a screen (before the widget is placed) fixed sizes of 1000 and 1600 are used
    // instead.
    return s ? s->geometry().height() : 1000;
}
int BildschirmBreite(const QWidget* w) {
    const QScreen* s = w->screen();
    return s ? s->geometry().width() : 1600;
}

}  // namespace

Hauptfenster::Hauptfenster(Tisch& tisch, Kartenmotive& motive, QWidget* eltern)
    : QWidget(eltern), t_(tisch), motive_(motive) {
    setObjectName(QStringLiteral("formhauptform"));
    setWindowTitle(QStringLiteral("Brix-Skat"));
    // setMinimumSize keeps the window from being made smaller than 600x450.
    setMinimumSize(600, 450);
    Aufbauen();
    HintergrFBSetzen();
}

Hauptfenster::~Hauptfenster() = default;

void Hauptfenster::OptionenSetzen(const Anzeigeoptionen& o) {
    // A changed table colour clears textur_, so HintergrFBSetzen builds a new tile in the new
    // colour.
    const bool farbe = o.Tischfarbe != opt_.Tischfarbe;
    // Die Breite der Spielerliste ist keine Einstellung: sie bleibt, wie die Liste sie meldet.
    const int liste = opt_.SpielerlisteBreite;
    opt_ = o;
    // Whatever list width o carries is replaced by the current one; only SpielerlisteBreiteSetzen
    // changes it.
    opt_.SpielerlisteBreite = liste;
    if (farbe) textur_ = QPixmap();
    HintergrFBSetzen();
    AllesAnzeigen();
}

void Hauptfenster::SpielerlisteBreiteSetzen(int breite) {
    // Clamped to 0 up to a third of the window width: at width 900 a report of 400 becomes 300 and
    // -5 becomes 0. An unchanged value skips the relayout.
    breite = std::clamp(breite, 0, width() / 3);
    if (breite == opt_.SpielerlisteBreite) return;
    opt_.SpielerlisteBreite = breite;
    AllesAnzeigen();
    StatusLeisteAnpassen();
}

void Hauptfenster::LeerenTischZeigen() {
    TischAbraeumen();
    AugenEntfernen();
    // Clears all pass labels; with entfernen set, AugenAnzeigen then decides again whether points
    // show.
    LabPassenAnzeigen(true);
    for (int p = 1; p <= 12; ++p) {
        Handkarte(p)->hide();
        Tastaturknopf(p)->hide();
    }
    // Numbers 13 to 32 are both opponent columns: 13–22 for seat 2, 23–32 for seat 3.
    for (int nr = 13; nr <= 32; ++nr) picHauptkarte[nr]->hide();
    NamenAktuallisieren();
}

void Hauptfenster::Aufbauen() {
    // Gegnerspalten: die oberste Karte (22 bzw. 32) zuerst, damit jede
    // tiefere Karte über der vorigen liegt.
    for (int s = 2; s <= 3; ++s) {
        // Each opponent column is a container widget, so its cards are positioned relative to it
        // and moved as a whole by Spaltenrechteck.
        auto* c = new QWidget(this);
        c->setObjectName(QStringLiteral("picKarten%1").arg(s));
        c->setAttribute(Qt::WA_TransparentForMouseEvents);
        picKarten[s] = c;
        // Creation runs from 22 down to 13 (or 32 down to 23); a later sibling stacks above an
        // earlier one, which is what the note above relies on.
        const int oben = s == 2 ? 22 : 32;
        for (int nr = oben; nr > oben - 10; --nr) {
            auto* k = new Kartenbild(c);
            k->setObjectName(QStringLiteral("picHauptkarte%1").arg(nr));
            k->setEnabled(false);
            k->hide();
            picHauptkarte[nr] = k;
        }
    }
    // Die Hand: Platz 12 liegt links, jede Karte rechts davon darüber.
    for (int slot = 12; slot >= 1; --slot) {
        // Slot 12 is created first, so each lower slot, lying further right, stacks above its left
        // neighbour.
        auto* k = new Kartenbild(this);
        k->setObjectName(QStringLiteral("ckHauptkarte%1").arg(slot));
        k->setEnabled(false);
        k->hide();
        // A press lifts the card and a release lowers it again (Handkartendruck and
        // Handkartenlos); the click itself reports the slot through KarteGeklickt.
        connect(k, &Kartenbild::Klick, this, [this, slot] { emit KarteGeklickt(slot); });
        connect(k, &Kartenbild::MausRunter, this,
                [this, slot](int taste, int, int, int) { Handkartendruck(slot, taste); });
        connect(k, &Kartenbild::MausHoch, this,
                [this, slot](int, int, int, int) { Handkartenlos(slot); });
        ckHauptkarte[slot] = k;
    }
    for (int i = 1; i <= 2; ++i) {
        imgSkat[i] = new Kartenbild(this);
        imgSkat[i]->setObjectName(QStringLiteral("imgSkat%1").arg(i));
        imgSkat[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        imgSkat[i]->hide();
    }
    for (int s = 1; s <= 3; ++s) {
        AusgespKarteKlein[s] = new Kartenbild(this);
        AusgespKarteKlein[s]->setObjectName(QStringLiteral("AusgespKarteKlein%1").arg(s));
        AusgespKarteKlein[s]->setAttribute(Qt::WA_TransparentForMouseEvents);
        AusgespKarteKlein[s]->hide();
    }
    imgwalk = new Kartenbild(this);
    imgwalk->setObjectName(QStringLiteral("imgwalk"));
    imgwalk->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgwalk->hide();

    for (int s = 1; s <= 3; ++s) {
        imgAnzeige[s] = new Namensschild(this);
        imgAnzeige[s]->setObjectName(QStringLiteral("imgAnzeige%1").arg(s));
        labSpielername[s] = NeuesLabel(this, QStringLiteral("labSpielername%1").arg(s), 14, true);
        // The name labels take clicks again; the event filter turns a release into NameGeklickt.
        labSpielername[s]->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        labSpielername[s]->setCursor(Qt::PointingHandCursor);
        labSpielername[s]->installEventFilter(this);
        labAugenanzeige[s] = NeuesLabel(this, QStringLiteral("labAugenanzeige%1").arg(s), 12, false,
                                        QStringLiteral("#303a30"));
        labPassen[s] = NeuesLabel(this, QStringLiteral("labPassen%1").arg(s), 12, false,
                                  QStringLiteral("#7a1010"));
        labAugenanzeige[s]->hide();
        labPassen[s]->hide();
        imgTrumpfsymbol[s] = NeuesLabel(this, QStringLiteral("imgTrumpfsymbol%1").arg(s), 12, false);
        imgTrumpfsymbol[s]->hide();
    }
    imgSpielstufe = NeuesLabel(this, QStringLiteral("imgSpielstufe"), 12, false);
    imgSpielstufe->hide();
    imgRe = NeuesLabel(this, QStringLiteral("imgRe"), 12, true, QStringLiteral("#a00000"));
    imgRe->setText(QStringLiteral("Re"));
    // Eine kleine Marke, die auch über dem Trumpfsymbol lesbar bleibt.
    imgRe->setStyleSheet(QStringLiteral(
        "color: #a00000; background: #fff4c0; border: 1px solid #a00000; border-radius: 3px;"));
    // The Re marker keeps its own style sheet with a background and border, replacing the
    // transparent one NeuesLabel set.
    imgRe->setAlignment(Qt::AlignCenter);
    imgRe->hide();
    for (int s = 2; s <= 3; ++s) {
        imgGleichesNetz[s] = NeuesLabel(this, QStringLiteral("imgGleichesNetz%1").arg(s), 12, false);
        imgGleichesNetz[s]->setToolTip(QStringLiteral("ACHTUNG! Spieler verwenden das gleiche Netzwerk (IP-Adresse)!"));
        imgGleichesNetz[s]->hide();
        // All messenger markers of both seats share one help window, created on the first click
        // and deleted when it closes; each click shows, raises and activates it.
        for (auto& m : imgMessenger[s]) {
            m = new Messengermarke(this);
            m->setObjectName(QStringLiteral("imgMessenger%1").arg(s));
            connect(m, &Messengermarke::Geklickt, this, [this] {
                if (!messengerHilfe_) {
                    messengerHilfe_ = new Messengerhilfe(this);
                    messengerHilfe_->setAttribute(Qt::WA_DeleteOnClose);
                }
                messengerHilfe_->show();
                messengerHilfe_->raise();
                messengerHilfe_->activateWindow();
            });
        }
    }

    for (int s = 2; s <= 3; ++s) {
        imgSprechblase[s] = new Sprechblase(s, this);
        imgSprechblase[s]->setObjectName(QStringLiteral("imgSprechblase%1").arg(s));
        imgSprechblase[s]->hide();
    }

    auto aktion = [this](const QString& name, const QString& text) {
        auto* b = new BrixButton(text, this);
        b->setObjectName(name);
        QFont f = b->font();
        f.setPixelSize(13);
        f.setBold(true);
        b->setFont(f);
        // Sizes here hold at factor 1; MasseBerechnen resizes these buttons and their fonts when
        // the table grows.
        b->resize(96, 26);
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        return b;
    };
    cmdAufgeben = aktion(QStringLiteral("cmdAufgeben"), QStringLiteral("&Aufgeben"));
    cmdAufdecken = aktion(QStringLiteral("cmdAufdecken"), QStringLiteral("A&uflegen"));
    cmdRest = aktion(QStringLiteral("cmdRest"), QStringLiteral("&Rest abg."));
    cmdKontra = aktion(QStringLiteral("cmdKontra"), QStringLiteral("&Kontra"));
    cmdRe = aktion(QStringLiteral("cmdRe"), QStringLiteral("&Re"));
    cmdKontra->resize(76, 26);
    cmdRe->resize(56, 26);

    // Mnemonics by slot: slots 1 to 9 use the digits 1 to 9, slot 10 uses 0, slot 11 uses B and
    // slot 12 uses A.
    static const char* const tasten[12] = {"&1", "&2", "&3", "&4", "&5", "&6",
                                           "&7", "&8", "&9", "&0", "&B", "&A"};
    for (int slot = 1; slot <= 12; ++slot) {
        auto* b = new BrixButton(QString::fromLatin1(tasten[slot - 1]), this);
        b->setObjectName(QStringLiteral("cmdKarte%1").arg(slot));
        QFont f = b->font();
        f.setPixelSize(11);
        b->setFont(f);
        b->setFocusPolicy(Qt::NoFocus);
        b->FokusrahmenSetzen(0);
        b->resize(20, 20);
        b->hide();
        connect(b, &QAbstractButton::clicked, this, [this, slot] {
            // A shortcut only plays a card that is shown and enabled, so the buttons follow the
            // locks set by KartenAnspielbarMachen.
            if (ckHauptkarte[slot]->isVisible() && ckHauptkarte[slot]->isEnabled())
                emit KarteGeklickt(slot);
        });
        cmdKarte[slot] = b;
    }

    lblBock = NeuesLabel(this, QStringLiteral("lblBock"), 13, true, QStringLiteral("#fff4c0"));
    lblBock->hide();
    lblTurnierspiele = NeuesLabel(this, QStringLiteral("lblTurnierspiele"), 13, true,
                                  QStringLiteral("#fff4c0"));
    lblTurnierspiele->hide();
    lblSpielZaehlt = NeuesLabel(this, QStringLiteral("lblSpielZaehlt"), 13, true,
                                QStringLiteral("#ffd040"));
    lblSpielZaehlt->setText(QStringLiteral("★"));
    lblSpielZaehlt->setToolTip(QStringLiteral("Spiel wird in Bestenlisten berücksichtigt"));
    lblSpielZaehlt->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    lblSpielZaehlt->hide();
    lblRestore = NeuesLabel(this, QStringLiteral("lblRestore"), 16, true, QStringLiteral("#ffffff"));
    lblRestore->setText(
        QStringLiteral("Bitte warten ! Die Spielsituation vor dem Spielabbruch wird wiederhergestellt."));
    lblRestore->setAlignment(Qt::AlignCenter);
    lblRestore->hide();
    lblEnde = NeuesLabel(this, QStringLiteral("lblEnde"), 18, true, QStringLiteral("#ffffff"));
    lblEnde->setText(QStringLiteral("Programm wird beendet... Bitte warten!"));
    lblEnde->setAlignment(Qt::AlignCenter);
    lblEnde->hide();

    // Befehle.
    auto befehl = [this](const QString& name, const QString& text) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        // The actions are added to the window so that their shortcuts work there; the toolbar
        // buttons and the menu panel trigger these same actions.
        addAction(a);
        return a;
    };
    mnuNeuePartie = befehl(QStringLiteral("mnuNeuePartie"), QStringLiteral("&Neue Partie"));
    mnuLaden = befehl(QStringLiteral("mnuLaden"), QStringLiteral("Partie &laden..."));
    mnuSpeichern = befehl(QStringLiteral("mnuSpeichern"), QStringLiteral("Partie &speichern unter..."));
    mnuProtokoll = befehl(QStringLiteral("mnuProtokoll"), QStringLiteral("Spiele e&xportieren..."));
    mnuEinstellungen = befehl(QStringLiteral("mnuEinstellungen"), QStringLiteral("&Einstellungen ..."));
    mnuSpielstand = befehl(QStringLiteral("mnuSpielstand"), QStringLiteral("S&pielstand"));
    mnuLetzterStich = befehl(QStringLiteral("mnuLetzterStich"), QStringLiteral("&Letzter Stich"));
    mnuTipp = befehl(QStringLiteral("mnuTipp"), QStringLiteral("&Tipp"));
    mnuAutomatik = befehl(QStringLiteral("mnuAutomatik"), QStringLiteral("Au&tomatisch weiterspielen"));
    mnuTon = befehl(QStringLiteral("mnuTon"), QStringLiteral("&Ton"));
    mnuRangliste = befehl(QStringLiteral("mnuRangliste"), QStringLiteral("&Rangliste"));
    mnuHomepage = befehl(QStringLiteral("mnuHomepage"), QStringLiteral("&Homepage"));
    mnuForum = befehl(QStringLiteral("mnuForum"), QStringLiteral("&Forum"));
    mnuInfo = befehl(QStringLiteral("mnuInfo"), QStringLiteral("In&fo über Brix-Skat..."));
    mnuFileExit = befehl(QStringLiteral("mnuFileExit"), QStringLiteral("&Beenden"));
    mnuAbmelden2 = befehl(QStringLiteral("mnuAbmelden2"), QStringLiteral("Spieler abmelden"));
    mnuAbmelden3 = befehl(QStringLiteral("mnuAbmelden3"), QStringLiteral("Spieler abmelden"));
    mnuTischVerlassen = befehl(QStringLiteral("mnuTischVerlassen"), QStringLiteral("Vom &Tisch abmelden"));
    // The logout actions start hidden, and Letzter Stich, Tipp and Automatik start disabled.
    for (QAction* a : {mnuAbmelden2, mnuAbmelden3, mnuTischVerlassen}) a->setVisible(false);
    mnuLetzterStich->setEnabled(false);
    mnuTipp->setEnabled(false);
    mnuAutomatik->setEnabled(false);
    connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);
    // changed also fires when an action is enabled or shown, so the toolbar buttons follow their
    // actions through IconLetzterStichAktuallisieren.
    for (QAction* a : {mnuEinstellungen, mnuSpielstand, mnuLetzterStich, mnuTipp, mnuAutomatik})
        connect(a, &QAction::changed, this, &Hauptfenster::IconLetzterStichAktuallisieren);

    // Statusleiste.
    picStatus = new QWidget(this);
    picStatus->setObjectName(QStringLiteral("picStatus"));
    picStatus->setAutoFillBackground(true);
    QPalette pal = picStatus->palette();
    // The gradient spans the status bar height once, from the lighter top to the darker bottom.
    QLinearGradient gr(0, 0, 0, L::StatusleisteHoehe);
    gr.setColorAt(0, QColor(62, 84, 62));
    gr.setColorAt(1, QColor(36, 52, 36));
    pal.setBrush(QPalette::Window, gr);
    picStatus->setPalette(pal);
    imgMenue = new BrixButton(QStringLiteral("Menü"), this);
    imgMenue->setObjectName(QStringLiteral("imgMenue"));
    imgMenue->setIcon(SymbolMalen(Symbol::Menue, 18));
    imgMenue->setIconSize(QSize(18, 18));
    imgMenue->FokusrahmenSetzen(0);
    imgMenue->setFocusPolicy(Qt::NoFocus);
    for (int i = 1; i <= 2; ++i) {
        labStatus[i] = NeuesLabel(this, QStringLiteral("labStatus%1").arg(i), 13, false,
                                  QStringLiteral("#f0f0e0"));
    }
    // The toolbar is built after the actions because its buttons connect to them.
    SymbolleisteAufbauen();

    menue_ = new Menuepanel(this);
    connect(imgMenue, &QAbstractButton::clicked, this, [this] {
        const QRect bar = L::Statusleiste(width(), height());
        // The menu panel opens at the left edge of the window, level with the top of the status
        // bar, in global coordinates.
        menue_->Oeffnen(mapToGlobal(QPoint(0, bar.y())));
    });
}

void Hauptfenster::SymbolleisteAufbauen() {
    struct Eintrag {
        int nr;
        brix::Symbol bild;
        const char* tipp;
    };
    // Buttons 0 and 7 are the two faces of the sound switch, and 5 and 6 those of Automatik;
    // IconLetzterStichAktuallisieren shows one of each pair.
    static const Eintrag eintraege[] = {
        {0, brix::Symbol::TonAn, "Ton ausschalten"},     {7, brix::Symbol::TonAus, "Ton einschalten"},
        {1, brix::Symbol::Optionen, "Optionen"},         {2, brix::Symbol::Spielliste, "Spielliste"},
        {3, brix::Symbol::LetzterStich, "Letzter Stich"}, {4, brix::Symbol::Vorschlag, "Karte vorschlagen"},
        {5, brix::Symbol::Autoplay, "Automatisch weiterspielen"},
        {6, brix::Symbol::Stop, "Selbst weiterspielen"},
    };
    for (const Eintrag& e : eintraege) {
        auto* b = new BrixButton(this);
        b->setObjectName(QStringLiteral("imgSymbol%1").arg(e.nr));
        b->setIcon(SymbolMalen(e.bild, 21));
        b->setIconSize(QSize(21, 21));
        b->setToolTip(QString::fromUtf8(e.tipp));
        b->FokusrahmenSetzen(0);
        b->setFocusPolicy(Qt::NoFocus);
        imgSymbol[e.nr] = b;
    }
    connect(imgSymbol[0], &QAbstractButton::clicked, mnuTon, &QAction::trigger);
    connect(imgSymbol[7], &QAbstractButton::clicked, mnuTon, &QAction::trigger);
    connect(imgSymbol[1], &QAbstractButton::clicked, mnuEinstellungen, &QAction::trigger);
    connect(imgSymbol[2], &QAbstractButton::clicked, mnuSpielstand, &QAction::trigger);
    connect(imgSymbol[3], &QAbstractButton::clicked, mnuLetzterStich, &QAction::trigger);
    // The suggestion button calls KarteVorschlagen directly instead of triggering mnuTipp.
    connect(imgSymbol[4], &QAbstractButton::clicked, this, &Hauptfenster::KarteVorschlagen);
    connect(imgSymbol[5], &QAbstractButton::clicked, mnuAutomatik, &QAction::trigger);
    connect(imgSymbol[6], &QAbstractButton::clicked, mnuAutomatik, &QAction::trigger);
    IconLetzterStichAktuallisieren();
}

QWidget* Hauptfenster::Schild(int sitz) { return imgAnzeige[sitz]; }
QWidget* Hauptfenster::Blase(int sitz) { return imgSprechblase[sitz]; }

// Both pictures come from motive_ at the current card size karte_, so MasseBerechnen must have run
// first.
QPixmap Hauptfenster::Vorderseite(int karte) { return motive_.Vorderseite(opt_.Stil, karte, karte_); }
QPixmap Hauptfenster::Rueckseite() { return motive_.Rueckseite(opt_.Deckblatt, karte_); }

void Hauptfenster::MasseBerechnen() {
    const int W = width(), H = height();
    // Every size value is recomputed from the current window size and options; karte_ becomes the
    // card size used by every card image.
    S_ = L::Skalierung(W, opt_.SpielerlisteBreite > 0, opt_.TwipsProPixel);
    k_ = L::Kartenfaktor(W, H);
    karte_ = L::Kartengroesse(k_);
    R_ = L::Handzeile(H, karte_.height());
    schritt_ = L::Spaltenschritt(S_, H, BildschirmHoehe(this), k_);
    // Fonts and button sizes are rebuilt only when k_ changes, and schriftFaktor_ remembers the
    // last factor applied.
    if (k_ == schriftFaktor_) return;
    // Schilder, Blasen und Knöpfe wachsen mit dem Tisch.
    schriftFaktor_ = k_;
    auto schrift = [this](QWidget* w, int pixel) {
        QFont f = w->font();
        f.setPixelSize(L::Mal(pixel, k_));
        w->setFont(f);
    };
    for (int s = 1; s <= 3; ++s) {
        schrift(labSpielername[s], 14);
        schrift(labAugenanzeige[s], 12);
        schrift(labPassen[s], 12);
    }
    for (BrixButton* b : {cmdAufgeben, cmdAufdecken, cmdRest, cmdKontra, cmdRe}) schrift(b, 13);
    cmdAufgeben->resize(L::Mal(96, k_), L::Mal(26, k_));
    cmdAufdecken->resize(cmdAufgeben->size());
    cmdRest->resize(cmdAufgeben->size());
    cmdKontra->resize(L::Mal(76, k_), L::Mal(26, k_));
    cmdRe->resize(L::Mal(56, k_), L::Mal(26, k_));
    for (int s = 2; s <= 3; ++s) imgSprechblase[s]->FaktorSetzen(k_);
}

bool Hauptfenster::IstOffen(int sitz, bool offen) const {
    // Seat 1 always shows its faces; an opponent shows them only when asked, or as Alleinspieler
    // in an Aufgelegt or Ouvert game.
    if (sitz == 1 || offen) return true;
    return sitz == t_.Spiel.Alleinspieler && (t_.Spiel.Aufgelegt || t_.Spiel.Ouvert);
}

// --- Lage der Karten ---

QRect Hauptfenster::Spaltenrechteck(int sitz) const {
    // The column rectangle depends on how many cards are visible (UnterstesSichtbares), so the
    // column shrinks as cards leave it.
    return L::Spalte(sitz, width(), S_, opt_.SpielerlisteBreite, schritt_, UnterstesSichtbares(sitz),
                     IstOffen(sitz, false), k_);
}

int Hauptfenster::UnterstesSichtbares(int sitz) const {
    // j = 1 oberste (Platz 10) .. 10 unterste (Platz 1).
    const int basis = sitz == 2 ? 12 : 22;
    // Scans from the bottom place upward. Example: seat 2 with cards 22 down to 16 visible returns
    // 7; with no visible card the result is 0.
    for (int j = 10; j >= 1; --j) {
        const Kartenbild* k = picHauptkarte[basis + 11 - j];
        if (!k->isHidden()) return j;
    }
    return 0;
}

void Hauptfenster::KartenAnordnen(bool mitSkat, bool nurSpieler1, bool ausResize) {
    const int W = width(), Lb = opt_.SpielerlisteBreite;
    MasseBerechnen();
    mitSkat_ = mitSkat;
    const int anzahl = mitSkat ? 12 : 10;

    // A pending suggestion only lifts the suggested card and returns, without laying out the rest
    // of the table again.
    if (vorschlagHeben_) {
        VorschlagHeben();
        return;
    }

    // The visibility of each slot is remembered; after a resize every slot is hidden while moving
    // and then set back exactly as it was.
    Feld<bool, 1, 12> sichtbar{};
    for (int slot = 1; slot <= 12; ++slot) {
        sichtbar[slot] = !ckHauptkarte[slot]->isHidden();
        if (ausResize) ckHauptkarte[slot]->hide();
    }
    for (int slot = 1; slot <= 12; ++slot) {
        Kartenbild* k = ckHauptkarte[slot];
        if (slot > anzahl) {
            k->hide();
            continue;
        }
        const int karte = t_.Spieler[1].Blatt[slot];
        // A card that belongs to the Skat stays drawn raised by L::Hub, so the two cards set aside
        // stand out in the hand.
        const bool imSkat = karte > 0 && t_.Karten[karte].Besitzer == ImSkat;
        k->setGeometry(L::HandX(W, S_, Lb, slot, anzahl, k_, opt_.TwipsProPixel),
                       imSkat ? R_ - L::Hub(k_) : R_, karte_.width(), karte_.height());
    }
    if (ausResize)
        for (int slot = 1; slot <= anzahl; ++slot) ckHauptkarte[slot]->setVisible(sichtbar[slot]);

    if (!nurSpieler1) {
        for (int s = 2; s <= 3; ++s) {
            const int basis = s == 2 ? 12 : 22;
            for (int j = 1; j <= 10; ++j) {
                Kartenbild* k = picHauptkarte[basis + 11 - j];
                int x = 0;
                // The Linksb option shifts the cards of a column sideways along a curve, to
                // opposite sides for seats 2 and 3; x is relative to the column.
                if (opt_.Linksb) x = (s == 2 ? -1 : 1) * L::Bogenversatz(11 - j);
                k->setGeometry(L::Mal(x, k_), L::SpaltenKarteY(j, schritt_), karte_.width(), karte_.height());
            }
            picKarten[s]->setGeometry(Spaltenrechteck(s));
        }
    }
    // The keyboard buttons are placed last because they follow the new card rectangles.
    KnoepfeAnordnen();
}

void Hauptfenster::KartenAnzeigen(int sitz, bool mitSkat, bool einzeln, bool offen) {
    (void)einzeln;
    // Seats outside 1..3 are ignored.
    if (sitz < 1 || sitz > 3) return;
    const SpielerDaten& sp = t_.Spieler[sitz];
    const bool face = IstOffen(sitz, offen);
    // Twelve places exist only for seat 1 while it holds the Skat; everything else has ten.
    const int plaetze = sitz == 1 && mitSkat ? 12 : 10;
    if (sitz != 1 && !face) {
        // Verdeckte Karten eines Gegners rücken zusammen: die n Karten, die er
        // noch hält, liegen lückenlos oben in der Spalte, damit keine Lücke
        // verrät, an welcher Stelle seines sortierten Blatts eine Karte fehlt.
        int n = 0;
        // A card counts as still held in state Hand, Skat or 0 when it is not Gewaehlt; played
        // cards thus drop out of n.
        for (int slot = 1; slot <= 10; ++slot) {
            const int karte = sp.Blatt[slot];
            if (karte < 1 || karte > 32) continue;
            const Karte& c = t_.Karten[karte];
            if ((c.Zustand == ZustandHand || c.Zustand == ZustandSkat || c.Zustand == 0) && !c.Gewaehlt) ++n;
        }
        const int basis = sitz == 2 ? 12 : 22;
        for (int j = 1; j <= 10; ++j) {
            Kartenbild* bild = picHauptkarte[basis + 11 - j];
            // Clearing the card number means BilderNachGroesse never redraws these backs as faces.
            bild->KarteSetzen(0);
            if (j > n) {
                bild->hide();
                continue;
            }
            bild->BildSetzen(Rueckseite());
            bild->show();
        }
        picKarten[sitz]->setGeometry(Spaltenrechteck(sitz));
        picKarten[sitz]->show();
        return;
    }
    for (int slot = plaetze; slot >= 1; --slot) {
        // Face-up opponent cards keep their slot position (slot 1 goes to 13 or 23), so gaps
        // remain visible, unlike the packed backs above.
        Kartenbild* bild = sitz == 1 ? ckHauptkarte[slot] : picHauptkarte[(sitz == 2 ? 12 : 22) + slot];
        const int karte = sp.Blatt[slot];
        bool zeigen = false;
        if (karte >= 1 && karte <= 32) {
            const Karte& c = t_.Karten[karte];
            zeigen = (c.Zustand == ZustandHand || c.Zustand == ZustandSkat || c.Zustand == 0) &&
                     !c.Gewaehlt;
        }
        if (!zeigen) {
            bild->hide();
            bild->KarteSetzen(0);
            continue;
        }
        bild->KarteSetzen(karte);
        bild->BildSetzen(face ? Vorderseite(karte) : Rueckseite());
        bild->show();
    }
    if (sitz == 1) {
        // Slots 11 and 12 are hidden when no Skat is in the hand.
        for (int slot = plaetze + 1; slot <= 12; ++slot) ckHauptkarte[slot]->hide();
        // The keyboard buttons are recomputed because hand visibility just changed.
        KnoepfeAnzeigen();
    } else {
        picKarten[sitz]->setGeometry(Spaltenrechteck(sitz));
        picKarten[sitz]->show();
    }
}

void Hauptfenster::KartenSpieler1Sortieren(int spielart) {
    ansichtsspielart_ = spielart;
    KartenFuerSpielart(t_, spielart);
    // Phase 2 is taken as the Skat phase, with 12 cards; only seat 1 is laid out again
    // (nurSpieler1).
    const bool mitSkat = t_.Phase == 2;
    BlattAufbauen(t_, 1, spielart, mitSkat, false);
    KartenAnordnen(mitSkat, true);
    KartenAnzeigen(1, mitSkat);
}

void Hauptfenster::KartenAnspielbarMachen(bool mitSkat, bool sperren) {
    const int anzahl = mitSkat ? 12 : 10;
    for (int slot = 1; slot <= 12; ++slot) {
        // Slots beyond anzahl are disabled and get the arrow cursor regardless of sperren.
        ckHauptkarte[slot]->setEnabled(slot <= anzahl && !sperren);
        ckHauptkarte[slot]->setCursor(slot <= anzahl && !sperren ? Qt::PointingHandCursor
                                                                 : Qt::ArrowCursor);
    }
}

void Hauptfenster::KartenSperren(bool mitSkat) {
    (void)mitSkat;
    // All twelve slots are locked, whatever mitSkat says.
    KartenAnspielbarMachen(true, true);
}

void Hauptfenster::Handkartendruck(int slot, int taste) {
    // Only button value 1 lifts a card, and during phase 4 only when seat 1 is AmSpiel.
    if (taste != 1) return;
    if (t_.Phase == 4 && t_.AmSpiel != 1) return;
    Kartenbild* k = ckHauptkarte[slot];
    // The card is raised by L::Hub while the button is down; Handkartenlos puts it back on row R_,
    // or keeps it raised if it is a Skat card.
    k->move(k->x(), R_ - L::Hub(k_));
}

void Hauptfenster::Handkartenlos(int slot) {
    Kartenbild* k = ckHauptkarte[slot];
    const int karte = t_.Spieler[1].Blatt[slot];
    const bool imSkat = karte > 0 && t_.Karten[karte].Besitzer == ImSkat;
    k->move(k->x(), imSkat ? R_ - L::Hub(k_) : R_);
}

void Hauptfenster::HandkartenSenken() {
    for (int slot = 1; slot <= 12; ++slot) {
        const int karte = t_.Spieler[1].Blatt[slot];
        const bool imSkat = karte > 0 && t_.Karten[karte].Besitzer == ImSkat;
        Kartenbild* k = ckHauptkarte[slot];
        // Skat cards stay raised; every other card that is not on row R_ goes back to it.
        if (!imSkat && k->y() != R_) k->move(k->x(), R_);
    }
}

void Hauptfenster::VorschlagHeben() {
    vorschlagHeben_ = false;
    for (int slot = 1; slot <= 12; ++slot) {
        const int karte = t_.Spieler[1].Blatt[slot];
        // Only the first card flagged Tipp is raised, and its flag is cleared, so a second call
        // raises the next flagged card, if any.
        if (karte < 1 || karte > 32 || !t_.Karten[karte].Tipp) continue;
        t_.Karten[karte].Tipp = false;
        ckHauptkarte[slot]->move(ckHauptkarte[slot]->x(), R_ - L::Hub(k_));
        return;
    }
}

// --- Schilder, Namen, Augen ---

void Hauptfenster::NamenAugenTrumpfAnordnen(bool offen) {
    (void)offen;
    const int W = width(), H = height(), Lb = opt_.SpielerlisteBreite;
    const int anzahl = mitSkat_ ? 12 : 10;
    // links is the x of the leftmost hand card, the slot equal to anzahl, which L::Namensschild
    // uses to place seat 1's plate.
    const int links = L::HandX(W, S_, Lb, anzahl, anzahl, k_, opt_.TwipsProPixel);
    for (int s = 1; s <= 3; ++s) {
        const QRect spalte = s == 1 ? QRect() : Spaltenrechteck(s);
        const QRect r = L::Namensschild(s, W, H, Lb, links, spalte, schritt_, opt_.TwipsProPixel, k_);
        imgAnzeige[s]->setGeometry(r);
        // Das Schild von Sitz 3 ragt 5 Pixel über den rechten Rand; gezeichnet
        // wird es innerhalb des Fensters.
        imgAnzeige[s]->RandSetzen(s == 3 ? std::max(0, r.right() + 1 - (W - Lb)) : 0);
        imgAnzeige[s]->show();
        // The name starts 4 pixels inside the plate for seat 2 and 5 pixels inside for the others.
        const int nx = r.x() + (s == 2 ? 4 : 5);
        const int zeile = L::Mal(17, k_);
        // The name leaves 38 pixels (times k) free at the right for the trump symbol.
        const int breite = r.width() - (nx - r.x()) - L::Mal(38, k_);
        labSpielername[s]->setGeometry(nx, r.y() + 2, breite, zeile);
        labAugenanzeige[s]->setGeometry(nx, r.y() + 2 + zeile + 1, breite + L::Mal(30, k_), L::Mal(15, k_));
        labPassen[s]->setGeometry(labAugenanzeige[s]->geometry());
        const int symbol = L::Mal(24, k_);
        // For seat 3 the symbol is measured from the visible right edge of the table (W-Lb), not
        // from the plate, which sticks out.
        const int tx = (s == 3 ? W - Lb : r.x() + r.width()) - L::Mal(34, k_);
        imgTrumpfsymbol[s]->setGeometry(tx, r.y() + 3, symbol, symbol);
        // The plate goes below its labels and markers, which were created after it.
        imgAnzeige[s]->lower();
        // Unter dem Schild: bei Sitz 2 am Namen beginnend, bei Sitz 3 am Trumpfsymbol endend.
        if (QLabel* m = s == 1 ? nullptr : imgGleichesNetz[s]) {
            const int kante = L::Mal(20, k_);
            m->setPixmap(GleichesNetzMalen(kante));
            m->setGeometry(s == 2 ? nx : tx + symbol - kante, r.bottom() + 1 + L::Mal(4, k_), kante, kante);
        }
        if (s != 1) MessengerAnordnen(s);
    }
    if (t_.Spiel.Alleinspieler >= 1 && t_.Spiel.Alleinspieler <= 3) {
        const QRect ts = imgTrumpfsymbol[t_.Spiel.Alleinspieler]->geometry();
        // A preliminary position for the level badge; TrumpfAnzeigeAktuallisieren places it again
        // at the end.
        imgSpielstufe->setGeometry(ts.x() + 10, ts.y() + 12, 22, 16);
    }

    // Aktionsknöpfe rechts neben dem Schild von Sitz 1 (oder darüber, wenn
    // sie dort ein anderes Schild verdecken würden).
    const QRect schild1 = imgAnzeige[1]->geometry();
    // The width of a visible ranking star is passed on so that the buttons can make room for it.
    const int rang = lblSpielZaehlt->isVisible() ? lblSpielZaehlt->width() : 0;
    L::Aktionsknoepfe ak = L::AktionsknoepfeAnordnen(
        schild1, imgAnzeige[2]->geometry(), imgAnzeige[3]->geometry(), W - Lb, cmdAufgeben->size(),
        cmdRest->size(), cmdKontra->size(), cmdRe->size(), rang);
    // When the Bock text shows and the Aufgeben button would reach its top, all five buttons move
    // up by the overlap: a bottom of 500 with the label at 490 moves them up 13, to a bottom of
    // 487.
    if (t_.Partie.BockSpiele > 0 && lblBock->isVisible() && ak.Aufgeben.bottom() >= lblBock->y() - 2) {
        const int hoch = ak.Aufgeben.bottom() - (lblBock->y() - 3);
        for (QRect* r : {&ak.Aufgeben, &ak.Auflegen, &ak.Rest, &ak.Kontra, &ak.Re}) r->translate(0, -hoch);
    }
    cmdAufgeben->setGeometry(ak.Aufgeben);
    cmdAufdecken->setGeometry(ak.Auflegen);
    cmdKontra->setGeometry(ak.Kontra);
    cmdRe->setGeometry(ak.Re);
    cmdRest->setGeometry(ak.Rest);
    // The star sits 6 pixels right of seat 1's plate.
    lblSpielZaehlt->setGeometry(schild1.right() + 6, schild1.y() + 8, 22, 22);
    const int th = QFontMetrics(lblTurnierspiele->font()).height();
    // The tournament text sits one and a half text lines above seat 1's plate.
    lblTurnierspiele->setGeometry(schild1.x(), schild1.y() - th * 3 / 2, 400, th);
    // Texts, points and trump symbols follow, since they depend on the positions set above.
    NamenAktuallisieren();
    AugenAnzeigen();
    TrumpfAnzeigeAktuallisieren();
}

void Hauptfenster::NamenAktuallisieren() {
    for (int s = 1; s <= 3; ++s) {
        labSpielername[s]->setText(QString::fromStdString(t_.Spieler[s].Name));
        labSpielername[s]->show();
        labSpielername[s]->raise();
    }
    if (t_.Phase < 4) {
        // Vorhand sitzt links vom Geber; ohne Geber gilt der gesetzte Sitz.
        const int vorhand = t_.Spiel.Geber >= 1 && t_.Spiel.Geber <= 3 ? NaechsterSitz(t_.Spiel.Geber)
                                                                      : vorhand_;
        // Before phase 4 the plate of Vorhand is highlighted; from phase 4 on, the seat that is
        // AmSpiel.
        for (int s = 1; s <= 3; ++s) imgAnzeige[s]->HervorhebenSetzen(s == vorhand);
    } else {
        AmSpielHervorheben();
    }
}

void Hauptfenster::AmSpielHervorheben() {
    for (int s = 1; s <= 3; ++s) imgAnzeige[s]->HervorhebenSetzen(s == t_.AmSpiel);
}

void Hauptfenster::AugenAnzeigen() {
    // Points show only with the Augen option, during play and with a game chosen; a visible pass
    // text on a plate takes precedence.
    const bool an = opt_.Augen && t_.Phase == 4 && t_.Spiel.Spielart != KeinSpiel;
    for (int s = 1; s <= 3; ++s) {
        labAugenanzeige[s]->setText(QStringLiteral("%1 Augen").arg(t_.Spieler[s].Augen));
        labAugenanzeige[s]->setVisible(an && !passenSichtbar_[s]);
        labAugenanzeige[s]->raise();
    }
}

void Hauptfenster::AugenEntfernen() {
    for (int s = 1; s <= 3; ++s) labAugenanzeige[s]->hide();
}

void Hauptfenster::LabPassenAnzeigen(bool entfernen) {
    for (int s = 1; s <= 3; ++s) {
        labPassen[s]->clear();
        // With entfernen false the labels stay visible but empty, and the points stay hidden until
        // AugenAnzeigen runs.
        passenSichtbar_[s] = false;
        labPassen[s]->setVisible(!entfernen);
    }
    if (entfernen) AugenAnzeigen();
}

void Hauptfenster::LabPassenAktuallisieren(int sitz, bool auchSpieler, const QString& text) {
    // Seat 1 is changed only when auchSpieler is set; an empty text hides the label but does not
    // bring the points back.
    if (sitz < 1 || sitz > 3 || (sitz == 1 && !auchSpieler)) return;
    labPassen[sitz]->setText(text);
    passenSichtbar_[sitz] = !text.isEmpty();
    labPassen[sitz]->setVisible(!text.isEmpty());
    labPassen[sitz]->raise();
    if (passenSichtbar_[sitz]) labAugenanzeige[sitz]->hide();
}

void Hauptfenster::TrumpfAnzeigeAktuallisieren() {
    for (int s = 1; s <= 3; ++s) imgTrumpfsymbol[s]->hide();
    imgSpielstufe->hide();
    const int a = t_.Spiel.Alleinspieler, art = t_.Spiel.Spielart;
    // Outside the game types SpielKaro..GrandOuvert no trump shows, but Kontra and Re are still
    // arranged.
    if (a < 1 || a > 3 || art < SpielKaro || art > GrandOuvert) {
        KontraReAnordnen();
        return;
    }
    imgTrumpfsymbol[a]->setPixmap(motive_.Trumpfsymbol(opt_.Stil, art, L::Mal(24, k_)));
    imgTrumpfsymbol[a]->show();
    imgTrumpfsymbol[a]->raise();
    Stufe stufe = Stufe::Keine;
    // Only one badge shows, chosen in this order: OuvertHand, Ouvert, Schwarz, Schneider, Hand.
    if (art == NullOuvertHand)
        stufe = Stufe::OuvertHand;
    else if (t_.Spiel.Ouvert || art == NullOuvert || art == GrandOuvert)
        stufe = Stufe::Ouvert;
    else if (t_.Spiel.SchwarzAngesagt)
        stufe = Stufe::Schwarz;
    else if (t_.Spiel.SchneiderAngesagt)
        stufe = Stufe::Schneider;
    else if (t_.Spiel.Hand || art == NullHand)
        stufe = Stufe::Hand;
    if (stufe != Stufe::Keine) {
        imgSpielstufe->setPixmap(StufeMalen(stufe));
        const QRect ts = imgTrumpfsymbol[a]->geometry();
        imgSpielstufe->setGeometry(ts.x() + 8, ts.y() + 12, 24, 14);
        imgSpielstufe->show();
        imgSpielstufe->raise();
    }
    KontraReAnordnen();
}

void Hauptfenster::KontraReAnordnen() {
    const int a = t_.Spiel.Alleinspieler, k = t_.Spiel.Kontra;
    const bool imSpiel = t_.Phase == 4 && a >= 1 && a <= 3;
    // Kontra draws its mark into the trump symbol label of the seat that gave it, and never into
    // the Alleinspieler's own label.
    if (imSpiel && k >= 1 && k <= 3 && k != a) KontraZeigen(k);
    if (!imSpiel || !t_.Spiel.Re) {
        imgRe->hide();
        return;
    }
    // Die Re-Marke 8 Pixel links vom Trumpfsymbol des Alleinspielers, darüber.
    const QRect ts = imgTrumpfsymbol[a]->geometry();
    // The marker is as wide as its text plus 8 and one line plus 2 high, vertically centred on the
    // trump symbol.
    const QFontMetrics fm(imgRe->font());
    const int w = fm.horizontalAdvance(imgRe->text()) + 8, h = fm.height() + 2;
    imgRe->setGeometry(ts.x() - L::Mal(8, k_), ts.y() + (ts.height() - h) / 2, w, h);
    imgRe->show();
    imgRe->raise();
}

void Hauptfenster::IconLetzterStichAktuallisieren() {
    // Returns early if it runs before the toolbar exists: the actions are connected to this method
    // before SymbolleisteAufbauen creates the buttons.
    if (!imgSymbol[0]) return;
    imgSymbol[3]->setEnabled(mnuLetzterStich->isEnabled());
    imgSymbol[2]->setEnabled(mnuSpielstand->isEnabled());
    imgSymbol[1]->setEnabled(mnuEinstellungen->isEnabled());
    // The suggestion button needs mnuTipp enabled, beginner mode on and Spiel.Wertung unset.
    imgSymbol[4]->setEnabled(mnuTipp->isEnabled() && opt_.Anfaengermodus && !t_.Spiel.Wertung);
    // Without a sound device only the "off" face shows, disabled, and mnuTon is disabled too.
    if (!opt_.TonGeraet) {
        imgSymbol[0]->hide();
        imgSymbol[7]->show();
        imgSymbol[7]->setEnabled(false);
        mnuTon->setEnabled(false);
    } else {
        imgSymbol[0]->setVisible(opt_.Ton);
        imgSymbol[7]->setVisible(!opt_.Ton);
        imgSymbol[7]->setEnabled(true);
        // The default tooltips apply only until TonAnzeigen has set state-specific ones.
        if (!tonTippErsetzt_) {
            imgSymbol[0]->setToolTip(QStringLiteral("Ton ausschalten"));
            imgSymbol[7]->setToolTip(QStringLiteral("Ton einschalten"));
        }
    }
    const bool auto_ = t_.Automatik;
    // Play and stop follow t_.Automatik; both hide whenever mnuAutomatik is hidden.
    imgSymbol[5]->setVisible(!auto_ && mnuAutomatik->isVisible());
    imgSymbol[6]->setVisible(auto_ && mnuAutomatik->isVisible());
    imgSymbol[5]->setEnabled(mnuAutomatik->isEnabled());
    imgSymbol[6]->setEnabled(mnuAutomatik->isEnabled());
}

void Hauptfenster::TonAnzeigen(bool an) {
    opt_.Ton = an;
    // From now on the state text written here replaces the fixed tooltips.
    tonTippErsetzt_ = true;
    const QString tipp = an ? QStringLiteral("Ton (eingeschaltet)") : QStringLiteral("Ton (ausgeschaltet)");
    imgSymbol[0]->setToolTip(tipp);
    imgSymbol[7]->setToolTip(tipp);
    IconLetzterStichAktuallisieren();
}

void Hauptfenster::GegnerBereicheZeigen(bool an) {
    for (int s = 2; s <= 3; ++s) picKarten[s]->setVisible(an);
}

// --- Sprechblasen, Statusleiste ---

void Hauptfenster::SprechblasenAnordnen() {
    for (int s = 2; s <= 3; ++s) {
        const QRect spalte = Spaltenrechteck(s);
        // Bei kleinen Fenstern schmaler, damit die Blase den Stich nicht verdeckt.
        const int b = L::Mal(std::clamp(static_cast<int>(190 * S_), 150, 240), k_);
        // The width is 190·S_ clamped to 150..240, then scaled by k: S_ = 1 gives 190, S_ = 0.7
        // gives 133, which is raised to 150.
        imgSprechblase[s]->setGeometry(L::Sprechblase(s, spalte, QSize(b, L::Mal(L::BlaseH, k_))));
    }
}

void Hauptfenster::SprechblaseZeigen(int sitz, const QString& text) {
    if (sitz < 2 || sitz > 3) return;
    imgSprechblase[sitz]->TextSetzen(text);
    imgSprechblase[sitz]->show();
    imgSprechblase[sitz]->raise();
}

void Hauptfenster::SprechblaseVerbergen(int sitz) {
    if (sitz >= 2 && sitz <= 3) imgSprechblase[sitz]->hide();
}

void Hauptfenster::StatusLeisteAnpassen() {
    // Unter einer Spielerliste am rechten Rand bliebe die Symbolleiste unerreichbar.
    const int W = width() - opt_.SpielerlisteBreite, H = height();
    // Layout uses the reduced width W, so the bar and its buttons end where the list begins.
    picStatus->setGeometry(L::Statusleiste(W, H));
    imgMenue->setGeometry(L::Menueknopf(W, H));
    for (int i = 1; i <= 2; ++i) {
        labStatus[i]->setGeometry(L::Statustext(i, W, H));
        StatusTextKuerzen(i);
    }
    for (int nr = 0; nr <= 7; ++nr) imgSymbol[nr]->setGeometry(L::Symbolknopf(nr, W, H));
    // The bar background goes to the bottom and everything on it is raised above it.
    picStatus->lower();
    imgMenue->raise();
    for (int i = 1; i <= 2; ++i) labStatus[i]->raise();
    for (int nr = 0; nr <= 7; ++nr) imgSymbol[nr]->raise();
}

void Hauptfenster::StatusTextSetzen(int nr, const QString& text) {
    if (nr < 1 || nr > 2) return;
    statusText_[nr] = text;
    labStatus[nr]->setToolTip(text);
    StatusTextKuerzen(nr);
}

// Ein Text, der nicht in seine Zeile passt, endet mit "…"; der ganze steht im Tooltip.
void Hauptfenster::StatusTextKuerzen(int nr) {
    // Called with the stored full text both when the text changes and when the label is resized,
    // so shortening never works on an already shortened string.
    QLabel* l = labStatus[nr];
    // The usable width is the content width minus margin and indent on both sides; if nothing is
    // left, the full text is set unshortened.
    const int platz = l->contentsRect().width() - 2 * l->margin() - 2 * std::max(0, l->indent());
    l->setText(platz > 0 ? l->fontMetrics().elidedText(statusText_[nr], Qt::ElideRight, platz) : statusText_[nr]);
}

void Hauptfenster::BockTextSetzen(const QString& text) {
    lblBock->setText(text);
    lblBock->setVisible(!text.isEmpty());
    const QRect schild1 = imgAnzeige[1]->geometry();
    const QFontMetrics fm(lblBock->font());
    // The label sits right of seat 1's plate, sized to its text; the relayout that follows may
    // push the action buttons up above it.
    lblBock->setGeometry(schild1.right() + 6, schild1.y() - 2, fm.horizontalAdvance(text) + 8,
                         fm.height());
    NamenAugenTrumpfAnordnen();
}

void Hauptfenster::TurnierTextSetzen(const QString& text) {
    lblTurnierspiele->setText(text);
    lblTurnierspiele->setVisible(!text.isEmpty());
    NamenAugenTrumpfAnordnen();
}

void Hauptfenster::RanglistenSymbolZeigen(bool an) {
    lblSpielZaehlt->setVisible(an);
    NamenAugenTrumpfAnordnen();
}

void Hauptfenster::KontraZeigen(int sitz) {
    if (sitz < 1 || sitz > 3) return;
    imgTrumpfsymbol[sitz]->setPixmap(KontraMalen());
    imgTrumpfsymbol[sitz]->show();
    imgTrumpfsymbol[sitz]->raise();
}

void Hauptfenster::GleichesNetzZeigen(int sitz, bool an) {
    if (sitz < 2 || sitz > 3) return;
    imgGleichesNetz[sitz]->setVisible(an);
    if (an) imgGleichesNetz[sitz]->raise();
}

void Hauptfenster::MessengerZeigen(int sitz, bool aus, const std::vector<std::string>& namen) {
    if (sitz < 2 || sitz > 3) return;
    std::vector<QString> marken;
    if (aus) {
        // "aus" shows only the MessengerAus marker; otherwise names are de-duplicated, and unknown
        // ones (empty MessengerTipp) and the Aus marker itself are skipped.
        marken.emplace_back(QString::fromLatin1(MessengerAus));
    } else {
        for (const std::string& n : namen) {
            const QString name = QString::fromStdString(n);
            if (name == QLatin1String(MessengerAus) || MessengerTipp(name).isEmpty()) continue;
            if (std::find(marken.begin(), marken.end(), name) == marken.end()) marken.push_back(name);
        }
    }
    // Gezeichnet werden die Bilder beim Anordnen, in der Größe des Tisches.
    const int zahl = std::min(static_cast<int>(marken.size()), static_cast<int>(imgMessenger[sitz].size()));
    // Set with size 1 here; MessengerAnordnen sets the real size.
    for (int i = 0; i < zahl; ++i) imgMessenger[sitz][static_cast<std::size_t>(i)]->Setzen(marken[static_cast<std::size_t>(i)], 1);
    messengerZahl_[sitz] = zahl;
    MessengerAnordnen(sitz);
}

void Hauptfenster::MessengerVerbergen(int sitz) { MessengerZeigen(sitz, false, {}); }

std::vector<Messengermarke*> Hauptfenster::MessengerMarken(int sitz) const {
    std::vector<Messengermarke*> v;
    if (sitz < 2 || sitz > 3) return v;
    // Gezeigt, auch solange das Tischfenster selbst verborgen ist.
    for (Messengermarke* m : imgMessenger[sitz])
        if (!m->isHidden()) v.push_back(m);
    // Sitz 3 reiht seine Marken nach links auf.
    std::sort(v.begin(), v.end(), [](const Messengermarke* a, const Messengermarke* b) { return a->x() < b->x(); });
    return v;
}

Messengerhilfe* Hauptfenster::MessengerHilfe() const { return messengerHilfe_.data(); }

// Neben der Marke "gleiches Netzwerk" (ihr Platz bleibt frei, auch wenn sie
// fehlt): bei Sitz 2 nach rechts, bei Sitz 3 nach links aufgereiht.
void Hauptfenster::MessengerAnordnen(int sitz) {
    // The markers take their edge length from the network label's height, so a label that has not
    // been placed hides them all.
    const QRect netz = imgGleichesNetz[sitz]->geometry();
    const int kante = netz.height();
    const int abstand = std::max(2, L::Mal(3, k_));
    for (int i = 0; i < static_cast<int>(imgMessenger[sitz].size()); ++i) {
        Messengermarke* m = imgMessenger[sitz][static_cast<std::size_t>(i)];
        if (i >= messengerZahl_[sitz] || kante < 1) {
            m->hide();
            continue;
        }
        m->Setzen(m->Name(), kante);
        // Example with edge 20 and spacing 3: marker 0 sits 23 pixels from the network label,
        // marker 1 at 46, to the right for seat 2 and to the left for seat 3.
        const int schritt = (i + 1) * (kante + abstand);
        m->setGeometry(sitz == 2 ? netz.x() + schritt : netz.x() - schritt, netz.y(), kante, kante);
        m->show();
        m->raise();
    }
}

void Hauptfenster::ReZeigen(bool an) {
    if (an) {
        KontraReAnordnen();
    } else {
        imgRe->hide();
    }
}

QBrush Hauptfenster::Tischhintergrund() const {
    // The texture is used only with the option on and a tile built; otherwise the plain table
    // colour.
    if (opt_.Hintergrundtextur && !textur_.isNull()) return QBrush(textur_);
    return QBrush(opt_.Tischfarbe);
}

void Hauptfenster::EndeTextZeigen(bool an) {
    // A 40-pixel band across the whole width, centred vertically; resizeEvent calls it again to
    // re-centre.
    lblEnde->setGeometry(0, height() / 2 - 20, width(), 40);
    lblEnde->setVisible(an);
    lblEnde->raise();
}

void Hauptfenster::WiederherstellenTextZeigen(bool an) {
    lblRestore->setGeometry(0, height() / 2 - 60, width(), 30);
    lblRestore->setVisible(an);
    lblRestore->raise();
}

// --- Skat, Stich, Knöpfe, Hintergrund ---

void Hauptfenster::SkatkartenZeigen(bool offen) {
    // Seat 3's column is computed as if all ten cards were visible, so the Skat does not move as
    // seat 3's cards leave.
    const QRect spalte3 = L::Spalte(3, width(), S_, opt_.SpielerlisteBreite, schritt_, 10, false, k_);
    for (int i = 1; i <= 2; ++i) {
        imgSkat[i]->move(
            L::SkatPlatz(i, width(), opt_.SpielerlisteBreite, spalte3.y(), schritt_, karte_.width()));
        imgSkat[i]->resize(karte_);
        const int karte = t_.Skat[i];
        // Face up, an invalid Skat card hides its place; face down, both places always show backs.
        if (offen && (karte < 1 || karte > 32)) {
            imgSkat[i]->hide();
            continue;
        }
        imgSkat[i]->KarteSetzen(offen ? karte : 0);
        imgSkat[i]->BildSetzen(offen ? Vorderseite(karte) : Rueckseite());
        imgSkat[i]->show();
    }
}

void Hauptfenster::SkatkartenVerbergen() {
    for (int i = 1; i <= 2; ++i) imgSkat[i]->hide();
}

void Hauptfenster::KnoepfeAnordnen() {
    for (int slot = 1; slot <= 12; ++slot)
        cmdKarte[slot]->setGeometry(L::Tastaturknopf(ckHauptkarte[slot]->geometry()));
}

void Hauptfenster::KnoepfeAnzeigen() {
    for (int slot = 1; slot <= 12; ++slot) {
        // A keyboard button shows only with the Tastatur option on and its hand card visible.
        const bool an = opt_.Tastatur && !ckHauptkarte[slot]->isHidden();
        cmdKarte[slot]->setVisible(an);
        if (an) cmdKarte[slot]->raise();
    }
}

void Hauptfenster::HintergrFBSetzen() {
    // The tile is built lazily once per colour; OptionenSetzen clears it when the colour changes.
    if (opt_.Hintergrundtextur && textur_.isNull()) textur_ = FilzKachel(opt_.Tischfarbe);
    update();
}

void Hauptfenster::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (opt_.Hintergrundtextur && !textur_.isNull())
        p.drawTiledPixmap(rect(), textur_);
    else
        p.fillRect(rect(), opt_.Tischfarbe);
    // The base class paint runs after the felt, which is drawn first.
    QWidget::paintEvent(e);
}

void Hauptfenster::StichLeeren() {
    for (int s = 1; s <= 3; ++s) {
        AusgespKarteKlein[s]->hide();
        // Frame 0 means none; StichZeigen gives the winner frame 2 and the other cards frame 1.
        AusgespKarteKlein[s]->RahmenSetzen(0);
    }
}

void Hauptfenster::StichZeigen(int gewinner) {
    for (int s = 1; s <= 3; ++s) AusgespKarteKlein[s]->RahmenSetzen(s == gewinner ? 2 : 1);
}

void Hauptfenster::StichEinsammeln(int gewinner) {
    const QPixmap ruecken = Rueckseite();
    // mitte is the average position of the visible trick cards: (100,200), (200,200) and (150,150)
    // give (150,183).
    QPoint mitte(0, 0);
    int n = 0;
    for (int s = 1; s <= 3; ++s) {
        Kartenbild* k = AusgespKarteKlein[s];
        if (!k->isVisible()) continue;
        k->RahmenSetzen(0);
        k->BildSetzen(ruecken);
        mitte += k->pos();
        ++n;
    }
    if (n == 0) return;
    mitte /= n;
    // The backs are shown for a moment before the trick is cleared.
    Pause(50);
    StichLeeren();
    HandkartenSenken();
    // Without a valid winner, or while closing, the trick only disappears without a flight.
    if (gewinner < 1 || gewinner > 3 || schliesst_) return;
    QPoint ziel = mitte;
    // The target lies off the table: left of the window for seat 2, right of it for seat 3, below
    // it for seat 1.
    if (gewinner == 2) ziel.setX(-karte_.width());
    if (gewinner == 3) ziel.setX(width());
    if (gewinner == 1) ziel.setY(height());
    imgwalk->BildSetzen(ruecken);
    imgwalk->resize(karte_);
    imgwalk->raise();
    imgwalk->move(mitte);
    imgwalk->show();
    // Twelve steps of 15 ms; the flight stops early on closing or abbruch_.
    const int schritte = 12;
    for (int i = 1; i <= schritte && !schliesst_ && !(abbruch_ && abbruch_()); ++i) {
        imgwalk->move(mitte + (ziel - mitte) * i / schritte);
        Pause(15);
    }
    imgwalk->hide();
}

void Hauptfenster::Pause(int ms) {
    if (warten_) {
        // With warten_ set the wait is delegated and abbruch_ is not checked here; a closing
        // window skips the wait.
        if (ms > 0 && !schliesst_) warten_->Warten(ms);
        return;
    }
    if (ms <= 0 || schliesst_ || (abbruch_ && abbruch_())) {
        // A zero or cancelled wait still processes pending events once, so the screen updates.
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    // The local event loop keeps other events running during the wait, so slots may run before
    // Pause returns.
    schleife.exec();
}

void Hauptfenster::KarteZumStich(int sitz, int stich, int position, int slot) {
    // Invalid seat, trick, position or card number ends the call without drawing.
    if (sitz < 1 || sitz > 3 || stich < 1 || stich > 10 || position < 1 || position > 3) return;
    const int karte = t_.Stiche[stich].Karten[position];
    if (karte < 1 || karte > 32) return;
    const int W = width(), H = height();
    // The trick place depends on seat and size only, so resizeEvent and AllesAnzeigen can compute
    // it the same way.
    const QPoint ziel = L::StichPlatz(sitz, W, H, opt_.SpielerlisteBreite, karte_,
                                      BildschirmBreite(this));
    Kartenbild* quelle = nullptr;
    QPoint start = ziel;
    if (slot >= 1 && slot <= 12) {
        if (sitz == 1) {
            quelle = ckHauptkarte[slot];
            start = quelle->pos();
        } else if (slot <= 10) {
            const int basis = sitz == 2 ? 12 : 22;
            // Verdeckt liegen die Karten lückenlos oben: die Karte fliegt von der
            // untersten ab, und die Spalte wird um eine Karte kürzer.
            const int unterste = UnterstesSichtbares(sitz);
            // Face down, the card leaves from the lowest visible back, since backs are packed;
            // face up or with an empty column it leaves from its own slot.
            quelle = IstOffen(sitz, false) || unterste == 0 ? picHauptkarte[basis + slot]
                                                             : picHauptkarte[basis + 11 - unterste];
            // Opponent cards are positioned inside their column, so the column's offset is added.
            start = quelle->pos() + picKarten[sitz]->pos();
        }
    }
    if (quelle) quelle->hide();
    // The column shrinks right after the card is hidden.
    if (sitz != 1) picKarten[sitz]->setGeometry(Spaltenrechteck(sitz));
    if (sitz == 1) {
        // Eine gehobene Karte (Vorschlag) fällt zurück, sobald der Anwender spielt.
        HandkartenSenken();
        // The keyboard buttons follow the hand that just lost a card.
        KnoepfeAnzeigen();
    }

    // Online, the flight runs only when AnimationOnlineErlaubt allows it.
    const bool fliegen = opt_.Animation && (!opt_.InternetModus || opt_.AnimationOnlineErlaubt);
    if (fliegen) {
        const int G = std::clamp(opt_.Grafik, 1, 5);
        // The step size is the distance divided by G·40: 400 pixels at G = 1 gives steps of 10 (40
        // steps, 6 ms each); at G = 5, steps of 2 (200 steps, 1 ms each). Distances shorter than
        // G·40 on both axes give no flight.
        const int dx = (ziel.x() - start.x()) / (G * 40);
        const int dy = (ziel.y() - start.y()) / (G * 40);
        const int warte = std::max(1, 6 / G);
        imgwalk->BildSetzen(Vorderseite(karte));
        imgwalk->resize(karte_);
        imgwalk->raise();
        int x = start.x(), y = start.y();
        auto vorbei = [](int v, int schritt, int ende) { return schritt > 0 ? v > ende : v < ende; };
        if (dx != 0 || dy != 0) {
            imgwalk->move(x, y);
            imgwalk->show();
            while (!schliesst_ && !(abbruch_ && abbruch_())) {
                // The flight stops once the leading axis passes the target; x leads whenever dx is
                // not 0.
                if (dx != 0 ? vorbei(x, dx, ziel.x()) : vorbei(y, dy, ziel.y())) break;
                imgwalk->move(dx != 0 ? x : start.x(), y);
                Pause(warte);
                // With dx 0 only y moves, and the loop ends as soon as y passes the target.
                if (dx == 0) {
                    // Nur senkrecht: bis y das Ziel überschritten hat.
                    y += dy;
                    continue;
                }
                if (dy != 0) {
                    y += dy;
                    // y is held at the target once reached, so the rest of the flight is
                    // horizontal.
                    if (vorbei(y, dy, ziel.y())) y = ziel.y();
                }
                x += dx;
            }
        }
        imgwalk->hide();
    }
    // The card ends on its trick place whether or not it flew.
    Kartenbild* platz = AusgespKarteKlein[sitz];
    platz->setGeometry(ziel.x(), ziel.y(), karte_.width(), karte_.height());
    platz->KarteSetzen(karte);
    platz->BildSetzen(Vorderseite(karte));
    platz->raise();
    platz->show();
}

// --- Dialoge ---

void Hauptfenster::DialogPlatzieren(QWidget* dialog, layout::Dialogart art) {
    if (!dialog) return;
    const QScreen* sc = screen();
    // Without a screen a fixed 1600x1000 area is assumed.
    const QRect bildschirm = sc ? sc->availableGeometry() : QRect(0, 0, 1600, 1000);
    const QRect fenster(mapToGlobal(QPoint(0, 0)), size());
    const QRect schild(imgAnzeige[1]->mapToGlobal(QPoint(0, 0)), imgAnzeige[1]->size());
    // Die Titelleiste des Dialogs zählt zu seiner Höhe.
    QSize groesse = dialog->frameGeometry().size();
    // An unshown dialog can report an empty frame, in which case its plain size is used.
    if (groesse.isEmpty()) groesse = dialog->size();
    const QPoint p = L::DialogPosition(art, groesse, fenster, schild, bildschirm,
                                       opt_.SpielerlisteBreite, isMinimized());
    dialog->move(p);
}

int Hauptfenster::Einblenden(QWidget* dialog, bool ausblenden, bool langsam) {
    // Fades are skipped with Alpha off, in Internet mode, or during another fade; opacity is then
    // set directly, except during a running fade, and 0 is returned.
    if (!dialog || !opt_.Alpha || opt_.InternetModus || blendet_) {
        if (dialog && !blendet_) dialog->setWindowOpacity(ausblenden ? 0.0 : 1.0);
        return 0;
    }
    blendet_ = true;
    QElapsedTimer uhr;
    uhr.start();
    if (ausblenden) {
        // While fading out, the dialog is disabled and the wait cursor shows; both are undone
        // after the loop.
        dialog->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Only at Grafik above 2 do steps wait (10 ms slow, 5 ms otherwise); else Pause(0) just
    // processes events.
    const int warte = opt_.Grafik > 2 ? (langsam ? 10 : 5) : 0;
    for (int schritt = 0; schritt <= 10; ++schritt) {
        // Durchsichtigkeit t % als Deckkraft (1 - t/100).
        const int t = ausblenden ? schritt * 10 : 100 - schritt * 10;
        // Eleven steps of 10 percent; fading in, step 3 gives transparency 70 and opacity 0.3.
        dialog->setWindowOpacity((100 - t) / 100.0);
        Pause(warte);
        if (schliesst_ || (abbruch_ && abbruch_())) break;
    }
    if (ausblenden) {
        QApplication::restoreOverrideCursor();
        dialog->setEnabled(true);
    }
    blendet_ = false;
    // Returns the milliseconds the fade took.
    return static_cast<int>(uhr.elapsed());
}

// --- Ganzer Tisch ---

void Hauptfenster::TischAbraeumen() {
    // A pending next-game callback is taken out before it runs, so it runs only once even if it
    // clears the table again.
    if (naechstesSpiel_) std::exchange(naechstesSpiel_, {})();
    for (BrixButton* b : {cmdAufgeben, cmdAufdecken, cmdRest, cmdKontra, cmdRe}) b->hide();
    imgRe->hide();
    for (int s = 1; s <= 3; ++s) imgTrumpfsymbol[s]->hide();
    imgSpielstufe->hide();
    SkatkartenVerbergen();
    StichLeeren();
    StatusTextSetzen(1, QString());
    StatusTextSetzen(2, QString());
    for (int s = 1; s <= 3; ++s) {
        labPassen[s]->clear();
        passenSichtbar_[s] = false;
    }
    lblSpielZaehlt->hide();
    for (int s = 2; s <= 3; ++s) SprechblaseVerbergen(s);
}

void Hauptfenster::AllesAnzeigen() {
    // Phase 2 means seat 1 holds the Skat.
    const bool mitSkat = t_.Phase == 2;
    // Laid out twice: KartenAnzeigen changes which cards show, and the column rectangles depend on
    // that.
    KartenAnordnen(mitSkat, false, false);
    for (int s = 1; s <= 3; ++s) KartenAnzeigen(s, s == 1 && mitSkat);
    KartenAnordnen(mitSkat, false, false);
    NamenAugenTrumpfAnordnen();
    SprechblasenAnordnen();
    StatusLeisteAnpassen();
    IconLetzterStichAktuallisieren();
    // Der laufende Stich.
    StichLeeren();
    // Only during phase 4 is the running trick redrawn.
    const int nr = t_.Spiel.Stich;
    if (t_.Phase == 4 && nr >= 1 && nr <= 10) {
        const Stich& st = t_.Stiche[nr];
        int sitz = st.Ausspieler;
        // Seats are walked from the Ausspieler; only cards still in state ZustandImStich are
        // drawn.
        for (int pos = 1; pos <= 3 && sitz >= 1; ++pos, sitz = NaechsterSitz(sitz)) {
            const int karte = st.Karten[pos];
            if (karte < 1 || karte > 32 || t_.Karten[karte].Zustand != ZustandImStich) continue;
            Kartenbild* platz = AusgespKarteKlein[sitz];
            platz->setGeometry(QRect(L::StichPlatz(sitz, width(), height(), opt_.SpielerlisteBreite,
                                                   karte_, BildschirmBreite(this)),
                                     karte_));
            platz->KarteSetzen(karte);
            platz->BildSetzen(Vorderseite(karte));
            platz->raise();
            platz->show();
        }
    }
}

void Hauptfenster::RahmenEinpassenBeimZeigen() {
    // The request stays pending until a frame is known, which may only happen on a later move or
    // resize.
    rahmenEinpassen_ = true;
    RahmenEinpassen();
}

void Hauptfenster::RahmenEinpassen() {
    // Only a visible, normal window with a screen is fitted.
    if (!rahmenEinpassen_ || !isVisible() || isMaximized() || isFullScreen() || isMinimized() || !screen()) return;
    const QRect innen = geometry();
    const QRect aussen = frameGeometry();
    // Ohne Rahmen (noch keiner gemeldet oder keine Fensterverwaltung) bleibt es dabei.
    if (aussen == innen) return;
    // Once a frame is seen, the request is used up, so the setGeometry below cannot trigger it
    // again from moveEvent or resizeEvent.
    rahmenEinpassen_ = false;
    const QMargins rahmen(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                          aussen.bottom() - innen.bottom());
    const QRect neu = InnenflaecheEinpassen(innen, rahmen, screen()->availableGeometry());
    // The geometry is set only when the fitted client area differs.
    if (neu != innen) setGeometry(neu);
}

void Hauptfenster::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    RahmenEinpassen();
}

void Hauptfenster::resizeEvent(QResizeEvent*) {
    // Fitting comes first; a minimized window skips the rest of the relayout.
    RahmenEinpassen();
    if (isMinimized()) return;
    StatusLeisteAnpassen();
    // ausResize hides the hand during the move and restores each card's visibility.
    KartenAnordnen(mitSkat_, false, true);
    HintergrFBSetzen();
    NamenAugenTrumpfAnordnen();
    // Skat und Stich an ihre neuen Plätze, in der neuen Größe.
    const QRect spalte3 = L::Spalte(3, width(), S_, opt_.SpielerlisteBreite, schritt_, 10, false, k_);
    // The Skat and trick places are recomputed as in SkatkartenZeigen and KarteZumStich.
    for (int i = 1; i <= 2; ++i)
        imgSkat[i]->setGeometry(QRect(
            L::SkatPlatz(i, width(), opt_.SpielerlisteBreite, spalte3.y(), schritt_, karte_.width()), karte_));
    for (int s = 1; s <= 3; ++s)
        AusgespKarteKlein[s]->setGeometry(QRect(
            L::StichPlatz(s, width(), height(), opt_.SpielerlisteBreite, karte_, BildschirmBreite(this)),
            karte_));
    // Card pictures follow the new card size after all rectangles are set.
    BilderNachGroesse();
    SprechblasenAnordnen();
    // The Bock label is placed again relative to seat 1's plate; the end and restore texts keep
    // their visibility and re-centre.
    if (lblBock->isVisible()) BockTextSetzen(lblBock->text());
    EndeTextZeigen(lblEnde->isVisible());
    WiederherstellenTextZeigen(lblRestore->isVisible());
}

void Hauptfenster::BilderNachGroesse() {
    // On the first call the size is only recorded; no picture has an older size yet.
    if (bildGroesse_ == karte_) return;
    const QSize alt = bildGroesse_;
    bildGroesse_ = karte_;
    if (alt.isEmpty()) return;
    // Jedes Bild der alten Größe gegen dasselbe Motiv in der neuen tauschen;
    // jede Größe wird nur einmal gezeichnet.
    const qint64 altRuecken = motive_.Rueckseite(opt_.Deckblatt, alt).cacheKey();
    // A card showing the back is recognised by matching cache keys with the back motive_ returns
    // for the old size; other cards with a number 1–32 get their face redrawn; cards already at
    // the new size are skipped.
    auto neu = [&](Kartenbild* k) {
        if (!k || k->Bild().isNull() || k->Bild().size() == karte_) return;
        if (k->Bild().cacheKey() == altRuecken)
            k->BildSetzen(Rueckseite());
        else if (k->Karte() >= 1 && k->Karte() <= 32)
            k->BildSetzen(Vorderseite(k->Karte()));
    };
    for (int slot = 1; slot <= 12; ++slot) neu(ckHauptkarte[slot]);
    for (int nr = 13; nr <= 32; ++nr) neu(picHauptkarte[nr]);
    for (int s = 1; s <= 3; ++s) neu(AusgespKarteKlein[s]);
    for (int i = 1; i <= 2; ++i) neu(imgSkat[i]);
}

bool Hauptfenster::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease)
        for (int s = 1; s <= 3; ++s)
            if (o == labSpielername[s]) {
                // A release on a name label reports that seat and consumes the event.
                emit NameGeklickt(s);
                return true;
            }
    return QWidget::eventFilter(o, e);
}

void Hauptfenster::mousePressEvent(QMouseEvent* e) {
    // Only a left press on the table itself is reported; children that ignore mouse events let
    // presses through to it.
    if (e->button() == Qt::LeftButton) emit TischGeklickt();
    QWidget::mousePressEvent(e);
}

void Hauptfenster::closeEvent(QCloseEvent* e) {
    // The signal goes out before the check, even when the close is then refused.
    emit SchliessenAngefragt();
    // schliessPruefung_ can refuse; the window then stays open and nothing is saved.
    if (schliessPruefung_ && !schliessPruefung_()) {
        e->ignore();
        return;
    }
    // From here on animations and Pause stop early.
    schliesst_ = true;
    if (menue_) menue_->hide();
    // Alle anderen Fenster zuerst schließen.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w != menue_ && w->isVisible()) w->close();
    // The geometry goes to the user's INI file "Brix-Skat"; LageSchreiben writes nothing while the
    // window is maximized, minimized or full screen.
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brix-Skat"),
                QStringLiteral("Brix-Skat"));
    LageSchreiben(s, *this);
    e->accept();
}

}  // namespace brix
