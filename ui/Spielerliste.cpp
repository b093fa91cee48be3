/*
 * Shows the lobby as a tree of foyer, tables and players in a tool window beside the table window.
 * The tree is rebuilt from the Lobbyliste model. Model changes only schedule a rebuild, so a burst
 * of them costs one rebuild. The selected node is turned into a chat recipient and reported
 * through EmpfaengerGewaehlt. The buttons and the context menu forward to callbacks that the owner
 * sets, or show a notice when a callback is empty. An event filter on the table window keeps the
 * list docked beside it and frees the table's right edge. A position the player drags to is
 * stored, and a one-minute timer counts inactivity outside a table.
 */
#include "ui/Spielerliste.h"

#include "ui/Hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMoveEvent>
#include <QScreen>
#include <QSettings>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

#include "net/Lobbyliste.h"
#include "ui/Fensterplatz.h"

// Die Bilder liegen in einer statischen Bibliothek: einmal anmelden.
static void ListenbilderAnmelden() { Q_INIT_RESOURCE(chatbilder); }

namespace brix {

namespace {

// Caption of every message box here and of the waiting dialog.
const QString Titel = QStringLiteral("Brix-Skat");
// Was ein Knoten ist: die Rolle im Baum (Art) und der Nickname bzw. Gastgeber.
constexpr int ArtRolle = Qt::UserRole, NameRolle = Qt::UserRole + 1, SchluesselRolle = Qt::UserRole + 2;
// Stored under ArtRolle. Foyer and table nodes can have children in the tree; player nodes are
// always leaves.
enum Art { FoyerKnoten, SpielerKnoten, TischKnoten };

// Any value not listed yields an empty icon, so the node is shown without an image.
QIcon Bild(Knotenbild b) {
    switch (b) {
        case Knotenbild::Foyer: return QIcon(QStringLiteral(":/liste/foyer.svg"));
        case Knotenbild::Spieler: return QIcon(QStringLiteral(":/liste/spieler.svg"));
        case Knotenbild::TischOffen: return QIcon(QStringLiteral(":/liste/tischoffen.svg"));
        case Knotenbild::TischVoll: return QIcon(QStringLiteral(":/liste/tischvoll.svg"));
    }
    return {};
}

// fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The model's callbacks are installed before the first Aufbauen, and docking comes last, once the
// layout and width are settled.
Spielerliste::Spielerliste(Lobbyliste& liste, QWidget* tischfenster, QWidget* eltern, QSettings* speicher)
    : QWidget(eltern, Qt::Tool), liste_(liste), tischfenster_(tischfenster), speicher_(speicher) {
    // Must run before any ":/liste/..." icon below is loaded, or the icons come out empty.
    ListenbilderAnmelden();
    setWindowTitle(QStringLiteral("Messenger"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    auto* kopf = new QHBoxLayout;
    cmdAusblenden = new QToolButton(this);
    cmdAusblenden->setIcon(QIcon(QStringLiteral(":/liste/ausblenden.svg")));
    cmdAusblenden->setToolTip(QStringLiteral("Liste ausblenden"));
    cmdAusblenden->setAutoRaise(true);
    kopf->addWidget(cmdAusblenden);
    lblStatus = new QLabel(this);
    // Plain text, so a count or status is never read as rich text.
    lblStatus->setTextFormat(Qt::PlainText);
    kopf->addWidget(lblStatus, 1);
    l->addLayout(kopf);
    lstSpieler = new QTreeWidget(this);
    lstSpieler->setHeaderHidden(true);
    lstSpieler->setColumnCount(1);
    lstSpieler->setRootIsDecorated(true);
    // With a custom menu policy, MenueZeigen decides per node whether a menu appears at all.
    lstSpieler->setContextMenuPolicy(Qt::CustomContextMenu);
    lstSpieler->setTextElideMode(Qt::ElideRight);
    l->addWidget(lstSpieler, 1);
    cmdMitspielen = new QPushButton(QStringLiteral("&Am Tisch mitspielen"), this);
    cmdNeuerTisch = new QPushButton(QStringLiteral("&Neuer Tisch"), this);
    cmdAktualisieren = new QPushButton(QStringLiteral("&Liste aktualisieren"), this);
    cmdFoyer = new QPushButton(QStringLiteral("&Zurück ins Foyer"), this);
    cmdBeenden = new QPushButton(QStringLiteral("&Beenden"), this);
    for (QPushButton* k : {cmdMitspielen, cmdNeuerTisch, cmdAktualisieren, cmdFoyer, cmdBeenden}) l->addWidget(k);

    mnuSpieler = new QMenu(this);
    mnuProfil = mnuSpieler->addAction(QStringLiteral("Spielerprofil ansehen"));
    // Left empty here; MenueZeigen gives it the nick's text before each popup.
    mnuIgnorieren = mnuSpieler->addAction(QString());
    mnuIgnorieren->setCheckable(true);
    // menueNick_ is set by MenueZeigen just before the popup, so it names the clicked player.
    connect(mnuProfil, &QAction::triggered, this, [this] {
        if (ProfilZeigen) ProfilZeigen(menueNick_);
        else Hinweis();
    });
    // Toggles from the model's current state, not from the check mark, so both cannot drift apart.
    connect(mnuIgnorieren, &QAction::triggered, this, [this] {
        liste_.Ignorieren(menueNick_, !liste_.Ignoriert(menueNick_));
    });

    connect(lstSpieler, &QTreeWidget::itemSelectionChanged, this, [this] { Auswahl(); });
    connect(lstSpieler, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& p) { MenueZeigen(p); });
    connect(lstSpieler, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { Doppelklick(i); });
    // Remembered by node key, because Aufbauen clears the tree and must restore what the player
    // folded.
    connect(lstSpieler, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* i) {
        zugeklappt_.insert(i->data(0, SchluesselRolle).toString().toStdString());
    });
    // Unfolding again forgets the key, so the next rebuild opens the node.
    connect(lstSpieler, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* i) {
        zugeklappt_.erase(i->data(0, SchluesselRolle).toString().toStdString());
    });
    connect(cmdMitspielen, &QPushButton::clicked, this, [this] { MitspielenKlicken(); });
    // Opening a table or returning to the foyer counts as activity; quitting does not.
    connect(cmdNeuerTisch, &QPushButton::clicked, this, [this] {
        UntaetigkeitZuruecksetzen();
        if (NeuerTisch) NeuerTisch();
        else Hinweis();
    });
    connect(cmdAktualisieren, &QPushButton::clicked, this, [this] { AktualisierenKlicken(); });
    connect(cmdFoyer, &QPushButton::clicked, this, [this] {
        UntaetigkeitZuruecksetzen();
        if (ZurueckInsFoyer) ZurueckInsFoyer();
        else Hinweis();
    });
    connect(cmdBeenden, &QPushButton::clicked, this, [this] {
        if (Beenden) Beenden();
        else Hinweis();
    });
    connect(cmdAusblenden, &QToolButton::clicked, this, [this] { Umschalten(); });

    // Der Minutentakt der Untätigkeit; sonst schläft das Fenster, bis das Modell sich ändert.
    auto* minute = new QTimer(this);
    connect(minute, &QTimer::timeout, this, [this] { MinuteVergangen(); });
    // 60000 ms, one tick per minute of inactivity.
    minute->start(60000);

    // The model calls back into this widget; the destructor clears both callbacks again.
    liste_.Geaendert = [this] { Geaendert(); };
    liste_.Aktualisiert = [this] { AktualisierungFertig(); };
    // Moves and resizes of the table window reach eventFilter and re-dock the list.
    if (tischfenster_) tischfenster_->installEventFilter(this);
    // Without storage there is no remembered position, and Andocken uses its own placement.
    if (speicher_) eigenerPlatz_ = ListenplatzLesen(*speicher_);
    // Nie schmaler, als die Knöpfe mit ganzer Aufschrift es brauchen.
    breite_ = std::max(breite_, minimumSizeHint().width());
    // The height 400 only holds until Andocken sizes the list to the table window.
    resize(breite_, 400);
    Aufbauen();
    Andocken();
}

// Detaches from the model and the table window, so neither calls into a destroyed list.
Spielerliste::~Spielerliste() {
    liste_.Geaendert = nullptr;
    liste_.Aktualisiert = nullptr;
    if (tischfenster_) tischfenster_->removeEventFilter(this);
}

// Example: 20 name events in one pass of the event loop set geplant_ once, and only the first
// schedules Aufbauen.
void Spielerliste::Geaendert() {
    // Viele Ereignisse hintereinander (Namenslisten) bauen den Baum nur einmal.
    if (geplant_) return;
    geplant_ = true;
    // A zero timeout runs after the pending events, when the batch is done; Aufbauen clears
    // geplant_.
    QTimer::singleShot(0, this, [this] { Aufbauen(); });
}

// Clears the tree and rebuilds it from liste_.Knoten(), keeping the selection and the fold state.
void Spielerliste::Aufbauen() {
    geplant_ = false;
    // Die Auswahl bleibt bei ihrem Knoten.
    QString gewaehlt;
    int gewaehltArt = -1;
    // Only a current item that is also selected counts. It is identified by kind and name, because
    // all items are recreated.
    if (QTreeWidgetItem* i = lstSpieler->currentItem(); i && i->isSelected()) {
        gewaehlt = i->data(0, NameRolle).toString();
        gewaehltArt = i->data(0, ArtRolle).toInt();
    }
    // Blocks signals until the function returns, so clearing, setExpanded and restoring the
    // selection neither call Auswahl nor change zugeklappt_.
    const QSignalBlocker sperre(lstSpieler);
    lstSpieler->clear();
    std::map<std::string, QTreeWidgetItem*> knoten;
    QTreeWidgetItem* wieder = nullptr;
    // Parents must come before their children; a node whose parent key was not seen yet is
    // skipped.
    for (const Listenknoten& k : liste_.Knoten()) {
        QTreeWidgetItem* i = nullptr;
        if (k.Eltern.empty()) {
            i = new QTreeWidgetItem(lstSpieler);
        } else {
            auto e = knoten.find(k.Eltern);
            if (e == knoten.end()) continue;
            i = new QTreeWidgetItem(e->second);
        }
        const int art = k.Bild == Knotenbild::Foyer     ? FoyerKnoten
                        : k.Bild == Knotenbild::Spieler ? SpielerKnoten
                                                        : TischKnoten;
        // Ein Tisch heißt "Tisch " + Gastgeber; sein Gastgeber ist der Name dahinter.
        const QString name = art == TischKnoten ? Q(k.Text).mid(6) : Q(k.Text);
        i->setText(0, Q(k.Text));
        i->setIcon(0, Bild(k.Bild));
        i->setData(0, ArtRolle, art);
        i->setData(0, NameRolle, name);
        i->setData(0, SchluesselRolle, Q(k.Schluessel));
        i->setToolTip(0, Q(k.Text));
        // Players are not registered, so a node naming a player as its parent is dropped.
        if (art != SpielerKnoten) knoten[k.Schluessel] = i;
        // If several nodes match, the last one gets the selection back.
        if (art == gewaehltArt && name == gewaehlt) wieder = i;
    }
    for (auto& [schluessel, i] : knoten) {
        const bool foyer = i->data(0, ArtRolle).toInt() == FoyerKnoten;
        // The foyer is always open. Tables are open only with alleAnzeigen_ and when the player
        // did not fold them.
        i->setExpanded(foyer || (alleAnzeigen_ && !zugeklappt_.count(schluessel)));
    }
    if (wieder) {
        lstSpieler->setCurrentItem(wieder);
        wieder->setSelected(true);
    }
    // The recipient may have left with this change.
    EmpfaengerPruefen();
    lblStatus->setText(QString::number(liste_.SpielerZaehlen()) + QStringLiteral(" Spieler online"));
    KnoepfeSetzen();
}

// While a request runs every button is locked. "Back to foyer" additionally needs a table, meaning
// Tischname is not empty.
void Spielerliste::KnoepfeSetzen() {
    for (QPushButton* k : {cmdMitspielen, cmdNeuerTisch, cmdAktualisieren, cmdBeenden}) k->setEnabled(!anfrage_);
    cmdFoyer->setEnabled(!anfrage_ && !liste_.Tischname.empty());
}

void Spielerliste::AnfrageLaeuft(bool an) {
    anfrage_ = an;
    KnoepfeSetzen();
}

// Switching forgets all folds, so every table follows the new setting.
void Spielerliste::AlleAnzeigen(bool an) {
    alleAnzeigen_ = an;
    zugeklappt_.clear();
    Aufbauen();
}

// A table node gives its host. A player directly under a table gives that table's host. Foyer
// nodes, players elsewhere and null give an empty string.
std::string Spielerliste::TischDesKnotens(QTreeWidgetItem* i) const {
    if (!i) return {};
    const int art = i->data(0, ArtRolle).toInt();
    if (art == TischKnoten) return i->data(0, NameRolle).toString().toStdString();
    if (art == SpielerKnoten && i->parent() && i->parent()->data(0, ArtRolle).toInt() == TischKnoten)
        return i->parent()->data(0, NameRolle).toString().toStdString();
    return {};
}

// Without an EmpfaengerGewaehlt callback nothing is reported, and empfaenger_ stays as it was.
void Spielerliste::Auswahl() {
    QTreeWidgetItem* i = lstSpieler->currentItem();
    if (!i || !EmpfaengerGewaehlt) return;
    const int art = i->data(0, ArtRolle).toInt();
    const QString name = i->data(0, NameRolle).toString();
    const std::string eigenerTisch = liste_.Tischname;
    // An empty recipient means the normal one. The foyer node gives "Foyer", and any other table
    // gives its item text, such as "Tisch " plus the host.
    if (art == FoyerKnoten) {
        EmpfaengerMelden(QStringLiteral("Foyer"));
    } else if (art == TischKnoten) {
        // Der eigene Tisch: zurück zum normalen Empfänger.
        EmpfaengerMelden(!eigenerTisch.empty() && GleicherNick(name.toStdString(), eigenerTisch) ? QString()
                                                                                                 : i->text(0));
    } else {
        // A player at one's own table, or oneself, gives the normal recipient; any other player is
        // addressed by name.
        const std::string tisch = TischDesKnotens(i);
        const bool amEigenenTisch = !eigenerTisch.empty() && !tisch.empty() && GleicherNick(tisch, eigenerTisch);
        const bool selbst = GleicherNick(name.toStdString(), liste_.EigenerNick);
        EmpfaengerMelden(amEigenenTisch || selbst ? QString() : name);
    }
}

void Spielerliste::EmpfaengerMelden(const QString& empfaenger) {
    empfaenger_ = empfaenger;
    if (EmpfaengerGewaehlt) EmpfaengerGewaehlt(empfaenger);
}

// Empty and "Foyer" are always kept. For "Tisch X", substr(6) drops the six-character prefix and
// asks whether table X exists; any other value must be a listed player.
void Spielerliste::EmpfaengerPruefen() {
    if (empfaenger_.isEmpty() || empfaenger_ == QStringLiteral("Foyer")) return;
    const std::string e = empfaenger_.toStdString();
    const bool da = e.rfind("Tisch ", 0) == 0 ? liste_.TischVorhanden(std::string_view(e).substr(6)) : liste_.Gelistet(e);
    if (da) return;
    // Bert hat die Lobby verlassen, Carls Tisch ist zu: wieder an Foyer bzw. den eigenen Tisch.
    EmpfaengerMelden(QString());
}

// Shown by every action whose callback is not set.
void Spielerliste::Hinweis() {
    QMessageBox::information(this, Titel,
                             QStringLiteral("Das Spielen über die Lobby im Internet folgt mit einer späteren Version."));
}

// Works for a table node or for a player sitting at a table; otherwise it asks for a choice and
// does nothing.
void Spielerliste::MitspielenKlicken() {
    const std::string host = TischDesKnotens(lstSpieler->currentItem());
    if (host.empty()) {
        QMessageBox::information(this, Titel,
                                 QStringLiteral("Bitte erst einen Tisch in der Liste auswählen oder einen neuen Tisch eröffnen!"));
        return;
    }
    UntaetigkeitZuruecksetzen();
    if (Mitspielen) Mitspielen(host);
    else Hinweis();
}

void Spielerliste::AktualisierenKlicken() {
    // Jetzt lets the clock be replaced; otherwise the wall clock in milliseconds is used.
    const std::int64_t jetzt = Jetzt ? Jetzt() : QDateTime::currentMSecsSinceEpoch();
    // If the model refuses the update, there is a beep and no waiting dialog.
    if (!liste_.ListeAktualisieren(jetzt)) {
        if (Piepen) Piepen();
        else QApplication::beep();
        return;
    }
    // Solange die Namen von Foyer und Tischliste ausstehen: ein kleines Fenster
    // mit "&Abbrechen"; es schließt von selbst, sobald beide da sind.
    if (!warten_) {
        auto* d = new QDialog(this);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->setWindowTitle(Titel);
        auto* l = new QVBoxLayout(d);
        l->addWidget(new QLabel(QStringLiteral("Aktualisiere Spielerliste ..."), d));
        auto* abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), d);
        l->addWidget(abbrechen, 0, Qt::AlignHCenter);
        // "Abbrechen" only closes the dialog; the update itself is not stopped here.
        connect(abbrechen, &QPushButton::clicked, d, &QDialog::close);
        warten_ = d;
    }
    warten_->show();
}

// Called by the model through Aktualisiert once the update is done.
void Spielerliste::AktualisierungFertig() {
    if (warten_) warten_->close();
}

void Spielerliste::MenueZeigen(const QPoint& p) {
    QTreeWidgetItem* i = lstSpieler->itemAt(p);
    // Only player nodes get a menu.
    if (!i || i->data(0, ArtRolle).toInt() != SpielerKnoten) return;
    menueNick_ = i->data(0, NameRolle).toString().toStdString();
    // The ignore entry is hidden for these nicks and for one's own, compared with GleicherNick.
    const bool geschuetzt = GleicherNick(menueNick_, "Webmaster") || GleicherNick(menueNick_, "Admin") ||
                            GleicherNick(menueNick_, liste_.EigenerNick);
    QString text = Q(menueNick_) + QStringLiteral(" ignorieren");
    // A single '&' would become a mnemonic. Example: "A&B ignorieren" becomes "A&&B ignorieren"
    // and shows as "A&B ignorieren".
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    mnuIgnorieren->setText(text);
    mnuIgnorieren->setChecked(liste_.Ignoriert(menueNick_));
    mnuIgnorieren->setVisible(!geschuetzt);
    // The position comes in viewport coordinates, so it is mapped from the viewport to the screen.
    mnuSpieler->popup(lstSpieler->viewport()->mapToGlobal(p));
}

// A player opens the profile. A table without children, with Befehl set, requests the names in its
// channel, and the players arrive through a later rebuild.
void Spielerliste::Doppelklick(QTreeWidgetItem* i) {
    const int art = i->data(0, ArtRolle).toInt();
    if (art == SpielerKnoten) {
        if (ProfilZeigen) ProfilZeigen(i->data(0, NameRolle).toString().toStdString());
        else Hinweis();
    } else if (art == TischKnoten && i->childCount() == 0 && liste_.Befehl) {
        liste_.Befehl("NAMES " + liste_.Kanaele().Tischkanal(i->data(0, NameRolle).toString().toStdString()));
    }
}

void Spielerliste::MinuteVergangen() {
    // A limit of 0 or less turns the count off.
    if (Untaetigkeitsgrenze <= 0) return;
    // At a table the count starts again from zero.
    if (!liste_.Tischname.empty()) {
        untaetig_ = 0;
        return;
    }
    ++untaetig_;
    const auto zeile = [this](const QString& z) {
        if (Systemzeile) Systemzeile(z);
    };
    // Example with a limit of 30: minute 29 gives the warning, and minute 30 gives the notice and
    // the beep, resets the count and ends the session.
    if (untaetig_ == Untaetigkeitsgrenze - 1) {
        zeile(QStringLiteral("Du bist seit %1 Minuten untätig. Die Verbindung wird in den nächsten 60 Sek. getrennt!")
                  .arg(Untaetigkeitsgrenze - 1));
    } else if (untaetig_ >= Untaetigkeitsgrenze) {
        zeile(QStringLiteral("Du bist seit %1 Minuten untätig. Die Verbundung wird getrennt.").arg(Untaetigkeitsgrenze));
        if (Piepen) Piepen();
        else QApplication::beep();
        untaetig_ = 0;
        // UntaetigkeitErreicht takes precedence; Beenden is the fallback.
        if (UntaetigkeitErreicht) UntaetigkeitErreicht();
        else if (Beenden) Beenden();
    }
}

// Collapsed, only the toggle button remains. Its width is that button plus 8 px, and the earlier
// width is kept in breite_ for expanding again.
void Spielerliste::Umschalten() {
    ausgeblendet_ = !ausgeblendet_;
    lstSpieler->setVisible(!ausgeblendet_);
    lblStatus->setVisible(!ausgeblendet_);
    for (QPushButton* k : {cmdMitspielen, cmdNeuerTisch, cmdAktualisieren, cmdFoyer, cmdBeenden}) k->setVisible(!ausgeblendet_);
    cmdAusblenden->setIcon(QIcon(ausgeblendet_ ? QStringLiteral(":/liste/einblenden.svg")
                                               : QStringLiteral(":/liste/ausblenden.svg")));
    cmdAusblenden->setToolTip(ausgeblendet_ ? QStringLiteral("Liste einblenden") : QStringLiteral("Liste ausblenden"));
    if (ausgeblendet_) {
        breite_ = width();
        // Lifts the minimum width, which would otherwise block the narrow size.
        setMinimumWidth(0);
        resize(cmdAusblenden->sizeHint().width() + 8, height());
    } else {
        resize(breite_, height());
    }
    Andocken();
}

// Does nothing while the table window is hidden or has no screen.
void Spielerliste::Andocken() {
    if (!tischfenster_ || !tischfenster_->isVisible()) return;
    const QScreen* sc = tischfenster_->screen();
    if (!sc) return;
    // Neben dem Tischfenster, oben bündig mit der Innenfläche, genauso hoch;
    // oder am Platz des Spielers. Immer ganz im Bildschirm.
    const QRect innen(tischfenster_->mapToGlobal(QPoint(0, 0)), tischfenster_->size());
    const QSize rahmen = frameGeometry().size() - size();
    // ListenPlatz works on frame rectangles, so the frame is added to the wanted size. The height
    // is the table's inner height minus untenFrei_, never below the minimum height.
    const QRect r = ListenPlatz(sc->availableGeometry(), tischfenster_->frameGeometry(), innen,
                                QSize(width(), std::max(innen.height() - untenFrei_, minimumSizeHint().height())) +
                                    rahmen,
                                eigenerPlatz_);
    // Marks the position as set by code, so moveEvent can tell it from a move by the player.
    gesetzt_ = r.topLeft();
    resize(r.size() - rahmen);
    move(r.topLeft());  // move() setzt die Lage des Rahmens
    TischRaeumen();
}

// An unchanged value does not re-dock.
void Spielerliste::UntenFreihalten(int pixel) {
    if (pixel == untenFrei_) return;
    untenFrei_ = pixel;
    Andocken();
}

// Example: inner area from x 0 to 999 and list edge at 900, right of the center 500, gives a width
// of 100. A hidden list reports 0 and gives the space back.
void Spielerliste::TischRaeumen() {
    auto* f = qobject_cast<Hauptfenster*>(tischfenster_);
    if (f == nullptr) return;
    // Liegt die Liste über dem rechten Rand des Tisches, rückt der Tisch so weit
    // zusammen, dass sie keinen Platz und keine Karte verdeckt.
    int breite = 0;
    if (isVisible()) {
        const QRect innen(f->mapToGlobal(QPoint(0, 0)), f->size());
        const QRect liste = frameGeometry();
        if (liste.intersects(innen) && liste.left() > innen.center().x())
            breite = innen.right() - liste.left() + 1;
    }
    f->SpielerlisteBreiteSetzen(breite);
}

void Spielerliste::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    TischRaeumen();
}

void Spielerliste::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Erst jetzt ist der Rahmen bekannt: noch einmal, damit er mit in den Bildschirm passt.
    Andocken();
}

void Spielerliste::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // Eine Lage, die Andocken nicht gesetzt hat, hat der Spieler gewählt.
    if (!isVisible() || !gesetzt_ || frameGeometry().topLeft() == *gesetzt_) return;
    eigenerPlatz_ = frameGeometry().topLeft();
    gesetzt_ = eigenerPlatz_;
    if (speicher_) ListenplatzSchreiben(*speicher_, *eigenerPlatz_);
}

// Re-docks after a move, resize or show of the table window; the event itself is passed on
// unchanged.
bool Spielerliste::eventFilter(QObject* o, QEvent* e) {
    if (o == tischfenster_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show))
        Andocken();
    return QWidget::eventFilter(o, e);
}

// Closing the list ends the session through Beenden, before the base class handles the event.
void Spielerliste::closeEvent(QCloseEvent* e) {
    lblStatus->setText(QStringLiteral("Sie werden abgemeldet ..."));
    if (Beenden) Beenden();
    QWidget::closeEvent(e);
}

}  // namespace brix
