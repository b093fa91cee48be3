/*
 * Connects the main window's menu actions, name clicks and start-window choices to their commands:
 * hints about upcoming features, sound on and off, the window "Letzter Stich", the options dialog,
 * the info window, saving and loading a game, and the result window. All commands read and change
 * the one table t_ taken from the main window, and most return at once when t_.Programmende is
 * set. Windows that may be open only once are kept in members (info_, stich_, optionen_, hinweis_,
 * spielstand_), so a new call either reuses or first closes the old one. Saving and loading need
 * SpielstandVerbinden first; the options dialog uses EinstellungenVerbinden's settings or falls
 * back to its own defaults. Dialogs that must return a result are shown without modality behind an
 * Eingabesperre, and the command waits with Wartehilfe::WartenBis until their finished handler
 * sets a local flag.
 */
#include "ui/Fensterbefehle.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>

#include "core/Tisch.h"
#include "flow/Spielablauf.h"
#include "kontext/Warten.h"
#include "records/Spielstand.h"
#include "ui/Bockdialog.h"
#include "ui/BrixButton.h"
#include "ui/Eingabesperre.h"
#include "ui/Ergebnisfenster.h"
#include "ui/Ergebnisreiter.h"
#include "ui/Hauptfenster.h"
#include "ui/Kartenbild.h"
#include "ui/Kartenmotive.h"
#include "ui/Optionsdialog.h"
#include "ui/Spieldialoge.h"
#include "ui/Startfenster.h"
#include "ui/Kommentardialog.h"

namespace brix {

namespace {

// Seat numbers index t.Spieler directly; surrounding blanks are trimmed so the name fits into the
// sentences built around it.
QString Name(const Tisch& t, int sitz) { return QString::fromStdString(t.Spieler[sitz].Name).trimmed(); }

// Starts from the widget's font so the family is kept, and fixes the size in pixels rather than
// points.
QFont Schrift(const QWidget* w, int pixel, bool fett) {
    QFont f = w->font();
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

}  // namespace

// --- Letzter Stich ---------------------------------------------------------------

LetzterStichFenster::LetzterStichFenster(Hauptfenster& f) : QDialog(&f), f_(f) {
    // Builds the non-modal dialog: the trick area from StichtischAnlegen fills Karte with one card
    // image per seat, then the text line and the three buttons.
    setObjectName(QStringLiteral("formLetzterStich"));
    setWindowTitle(QStringLiteral("Letzter Stich"));
    setModal(false);
    auto* tisch = StichtischAnlegen(this, Karte);
    labText = new QLabel(this);
    labText->setObjectName(QStringLiteral("labText"));
    labText->setFont(Schrift(this, 13, true));
    labText->setStyleSheet(QStringLiteral("color: #fff8e0;"));
    // Plain text, so player names are shown exactly as given and never read as rich text.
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
    // The buttons only step by one; StichZeigen itself rejects numbers outside 1..last finished
    // trick, so no bounds are checked here.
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
    // The dialog takes the size of its layout and cannot be resized.
    lay->setSizeConstraint(QLayout::SetFixedSize);
}

// Walks back from the current trick number (at most 10) to the newest trick that has a winner seat
// 1..3. Example: Spiel.Stich is 4, trick 4 is still open and trick 3 went to seat 2, so the result
// is 3; with no finished trick it is 0.
int LetzterStichFenster::LetzterFertigerStich(const Tisch& t) {
    for (int n = std::min(t.Spiel.Stich, 10); n >= 1; --n)
        if (t.Stiche[n].Gewinner >= 1 && t.Stiche[n].Gewinner <= 3) return n;
    return 0;
}

void LetzterStichFenster::StichZeigen(int nr) {
    const Tisch& t = f_.TischZustand();
    const int letzter = LetzterFertigerStich(t);
    // An invalid number leaves the shown trick, nr_ and the buttons unchanged.
    if (nr < 1 || nr > letzter) return;
    nr_ = nr;
    const Stich& st = t.Stiche[nr];
    // Karten[pos] holds the cards in playing order, beginning with the leader; sitz moves on with
    // sitz % 3 + 1, so with leader 2 positions 1, 2, 3 belong to seats 2, 3, 1.
    int sitz = st.Ausspieler;
    for (int pos = 1; pos <= 3; ++pos) {
        // A leader outside 1..3 stops the loop and leaves the images as they were.
        if (sitz < 1 || sitz > 3) break;
        Kartenbild* k = Karte[sitz];
        const int c = st.Karten[pos];
        // Card codes are 1..32; any other value hides that seat's image.
        if (c >= 1 && c <= 32) {
            k->KarteSetzen(c);
            k->BildSetzen(f_.Motive().Vorderseite(f_.Optionen().Stil, c, QSize(62, 92)));
            // Frame style 2 marks the winner's card, 1 the others.
            k->RahmenSetzen(sitz == st.Gewinner ? 2 : 1);
            k->raise();  // in der Reihenfolge des Ausspielens übereinander
            k->show();
        } else {
            k->hide();
        }
        sitz = sitz % 3 + 1;
    }
    // Seat 1 is the user and is addressed as "Du" and "Dich"; the other seats by name.
    const QString raus = st.Ausspieler == 1 ? QStringLiteral("Du kamst raus.")
                                            : Name(t, st.Ausspieler) + QStringLiteral(" kam raus.");
    const QString an = st.Gewinner == 1 ? QStringLiteral("Dich") : Name(t, st.Gewinner);
    labText->setText(raus + QStringLiteral(" Stich ging an ") + an + QStringLiteral(".\n") +
                     QStringLiteral("Wert des Stichs: %1 Augen.").arg(st.Augen));
    // Zurückblättern während des Spiels nur im Anfängermodus.
    const bool blaettern = t.Spielende || t.Anfaengermodus;
    // Going forward is allowed up to the last finished trick even during the game; going back
    // needs the game to be over or the beginner mode.
    cmdZurueck->setEnabled(blaettern && nr > 1);
    cmdVor->setEnabled(nr < letzter);
    cmdZurueck->setToolTip(QStringLiteral("Stich %1 zeigen").arg(nr - 1));
    cmdVor->setToolTip(QStringLiteral("Stich %1 zeigen").arg(nr + 1));
}

void LetzterStichFenster::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The dialog paints the same background as the card table behind the three cards.
    p.fillRect(rect(), f_.Tischhintergrund());
}

// --- Befehle ------------------------------------------------------------------------

Fensterbefehle::Fensterbefehle(Hauptfenster& f, const Versionsangabe& version)
    : QObject(&f), f_(f), t_(f.TischZustand()), version_(version) {
    // The hint text is copied into each lambda, since a structured binding cannot be captured
    // directly before C++20.
    for (const auto& [befehl, text] : Hinweistexte())
        connect(befehl, &QAction::triggered, this, [this, text = text] { HinweisZeigen(text); });
    connect(f_.mnuTon, &QAction::triggered, this, &Fensterbefehle::TonUmschalten);
    connect(f_.mnuLetzterStich, &QAction::triggered, this, &Fensterbefehle::LetzterStich);
    // "&Einstellungen ..." (auch Symbolleiste und Menüpanel): offline immer;
    // mit Menschen am Tisch nicht während Geben, Reizen und Skat, außer der
    // Anwender spielt selbst.
    connect(f_.mnuEinstellungen, &QAction::triggered, this, [this] {
        // Offline here means game mode 1 or both other seats played by the computer.
        const bool offline = t_.Spielmodus == 1 || (t_.IstComputer[2] && t_.IstComputer[3]);
        const bool phaseFrei = t_.Phase < 1 || t_.Phase > 3;
        // Alleinspieler 1 means the user is declarer, which also lifts the phase restriction.
        if (offline || t_.Spiel.Alleinspieler == 1 || phaseFrei) OptionenOeffnen(1);
    });
    // Ein Klick auf einen Namen offline, wenn der Anwender am Zug ist: die Seite "S&pieler".
    connect(&f_, &Hauptfenster::NameGeklickt, this, [this](int) {
        const bool offline = t_.Spielmodus == 1 || (t_.IstComputer[2] && t_.IstComputer[3]);
        // Only when the user is to move and has role 0; otherwise the click does nothing.
        if (offline && t_.AmSpiel == 1 && t_.Rolle == 0) OptionenOeffnen(2);
    });
    connect(f_.mnuSpielstand, &QAction::triggered, this, &Fensterbefehle::Spielstand);
    connect(f_.mnuInfo, &QAction::triggered, this, [this] {
        if (t_.Programmende) return;
        // The info window is built once and shown again while info_ still points to it.
        if (!info_) {
            info_ = new Infofenster(version_, &f_);
            info_->setAttribute(Qt::WA_DeleteOnClose);
        }
        info_->show();
        info_->raise();
        f_.DialogPlatzieren(info_, layout::Dialogart::Sonstiger);
    });
}

namespace {
// Common ending of every "folgt" hint.
const QString kFolgt = QStringLiteral(" in einer der nächsten Versionen.");
}  // namespace

// Start options 6 to 8 have hint texts; any other value gives an empty string, which callers read
// as "no hint".
QString Fensterbefehle::Folgehinweis(int startoption) {
    switch (startoption) {
        case 6:
            return QStringLiteral("Die Ranglisten folgen") + kFolgt;
        case 7:
            return QStringLiteral("Das Update über das Internet folgt") + kFolgt;
        case 8:
            return QStringLiteral("Die Homepage von Brix-Skat folgt") + kFolgt;
        default:
            return {};
    }
}

// Empty means quit without asking: when the program is already ending, or offline with no running
// game. The table role is checked before the internet login and before the game, so only the first
// matching reason is named; a game runs in phases 1..4 until Spielende.
QString Fensterbefehle::Beendenfrage(const Tisch& t, bool imInternet) {
    const QString soll = QStringLiteral("Soll Brix-Skat wirklich beendet werden?");
    if (t.Programmende) return {};
    if (t.Rolle != 0) return QStringLiteral("Du sitzt an einem Tisch mit anderen Spielern.\n") + soll;
    if (imInternet) return QStringLiteral("Du bist im Internet angemeldet.\n") + soll;
    const bool spielLaeuft = t.Phase >= 1 && t.Phase <= 4 && !t.Spielende;
    if (spielLaeuft) return QStringLiteral("Das laufende Spiel geht dabei verloren.\n") + soll;
    return {};
}

bool Fensterbefehle::BeendenBestaetigen(bool imInternet) {
    const QString text = Beendenfrage(t_, imInternet);
    // No question needed: quitting is confirmed at once.
    if (text.isEmpty()) return true;
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Brix-Skat"), text, QMessageBox::Yes | QMessageBox::No,
                      &f_);
    frage.setObjectName(QStringLiteral("Beendenfrage"));
    frage.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    frage.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    // "Nein" is the default button, so Enter alone does not end the program; exec runs its own
    // event loop until answered.
    frage.setDefaultButton(QMessageBox::No);
    return frage.exec() == QMessageBox::Yes;
}

// Pairs each hint menu entry with its text; the constructor connects them.
std::vector<std::pair<QAction*, QString>> Fensterbefehle::Hinweistexte() const {
    return {
        {f_.mnuRangliste, Folgehinweis(6)},
        {f_.mnuHomepage, Folgehinweis(8)},
        {f_.mnuForum, QStringLiteral("Das Forum von Brix-Skat folgt") + kFolgt},
    };
}

void Fensterbefehle::HinweisZeigen(const QString& text) {
    if (t_.Programmende) return;
    // Only one hint is open: an earlier one is closed before the new one is shown.
    if (hinweis_) hinweis_->close();
    // Ohne eigene Ereignisschleife und nicht modal: das Spiel wartet weiter,
    // der Hinweis schließt mit "OK".
    // Aus einem Fenster mit Eingabesperre heraus (etwa "Spiel spe&ichern..." im
    // Ergebnisfenster) gehört der Hinweis diesem Fenster, sonst käme man nicht an ihn.
    QWidget* eltern = &f_;
    // The last visible result window among the direct children becomes the parent.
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

// Keeps only pointers: the settings and the store are not owned and must outlive every later call
// of OptionenOeffnen and OptionenAnwenden.
void Fensterbefehle::EinstellungenVerbinden(Einstellungen& e, QSettings& s, const Startumgebung& u) {
    e_ = &e;
    speicher_ = &s;
    umgebung_ = u;
}

void Fensterbefehle::OptionenOeffnen(int seite) {
    if (t_.Programmende) return;
    // A second request while the dialog is visible just brings it to the front.
    if (optionen_ && optionen_->isVisible()) {
        optionen_->raise();
        optionen_->activateWindow();
        return;
    }
    // Without connected settings, defaults for the start environment and an own store are created
    // and kept in members; from then on e_ points to them, so later calls reuse them.
    if (e_ == nullptr) {
        eigene_ = Einstellungen::Vorgaben(umgebung_);
        eigenerSpeicher_ = EinstellungsspeicherOeffnen();
        e_ = &eigene_;
        speicher_ = eigenerSpeicher_.get();
    }
    auto* d = new Optionsdialog(*e_, *speicher_, t_, umgebung_, &f_.Motive(), seite, &f_);
    d->setAttribute(Qt::WA_DeleteOnClose);
    // A Bockregeln hook set from outside replaces the built-in Bock dialog.
    if (Bockregeln) {
        d->Bockregeln = Bockregeln;
    } else {
        // Online und am Netzwerktisch gelten die Bockregeln des Tisches.
        const bool gesperrt = t_.Rolle != 0 || t_.Spielmodus == 3 || t_.Spielmodus == 4;
        // The lambda is held by the dialog and captures it by pointer, so it never outlives d.
        d->Bockregeln = [d, gesperrt](int maske) { return BockdialogZeigen(d, maske, gesperrt); };
    }
    // The listening test and the fading come from this object and the main window.
    d->Hoerprobe = Hoerprobe;
    d->Blenden = [this, d](bool aus) { f_.Einblenden(d, aus); };
    optionen_ = d;
    connect(d, &QDialog::finished, this, [this, d] {
        optionen_ = nullptr;  // gelöscht wird er später; ein neuer darf schon öffnen
        // Only settings taken over in the dialog are applied; the card-set flag decides whether a
        // change is deferred to the next game.
        if (d->Uebernommen()) OptionenAnwenden(d->KartensatzGewechselt());
    });
    // Application-modal but opened with show, so this call returns at once and the result arrives
    // through finished.
    d->setWindowModality(Qt::ApplicationModal);
    d->show();
    f_.DialogPlatzieren(d, layout::Dialogart::Sonstiger);
    f_.Einblenden(d, false);
}

void Fensterbefehle::StartfensterVerbinden(Startfensterdialog& s) {
    connect(&s, &Startfensterdialog::Gewaehlt, this, [this, &s](int index) {
        // Choice 5 opens the options on page 1; choices 6 to 8 show their hint with the start
        // window as parent.
        if (index == 5) OptionenOeffnen(1);
        const QString folgt = Folgehinweis(index);
        if (folgt.isEmpty() || t_.Programmende) return;
        // Nicht modal und ohne eigene Ereignisschleife; das Startfenster bleibt.
        auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Brix-Skat"), folgt, QMessageBox::Ok, &s);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setObjectName(QStringLiteral("Hinweis"));
        box->setWindowModality(Qt::NonModal);
        box->show();
    });
}

// Nach "&OK": der Tisch und das Fenster übernehmen die neuen Einstellungen.
// Der Kartensatz (Namen und Bilder) wechselt erst mit dem nächsten Spiel.
void Fensterbefehle::OptionenAnwenden(bool kartensatz) {
    // e_ is set here, because OptionenOeffnen sets it before the dialog can finish.
    const Einstellungen& e = *e_;
    // Card set and card names are saved before taking over the settings and restored after either
    // branch, so they stay as they were until the deferred change below.
    const int satzVorher = t_.Kartensatz;
    const Namenstafeln namen = t_.Namen;
    if (t_.Rolle == 0 && t_.Spielmodus != 3 && t_.Spielmodus != 4) {
        EinstellungenUebernehmen(e, t_);
    } else {
        // Am Netzwerktisch gelten Regeln, Namen und Runden des Tisches; nur
        // Ton und Bedienung folgen den eigenen Einstellungen.
        t_.KurzeDialoge = e.SimpleTexte;
        t_.Sprachausgabe = e.Sprachausgabe;
        t_.Geraeusche = e.Geraeusche;
        t_.SpracheSpieler1 = e.SpracheSpieler1;
        t_.Spieltempo = e.Spieltempo;
        t_.LangsamSpielen = e.LangsamSpielen;
    }
    t_.Kartensatz = satzVorher;
    t_.Namen = namen;
    // Starts from the current display options, so fields not set from the settings are kept.
    Anzeigeoptionen o = f_.Optionen();
    o.Linksb = e.Linksb;
    o.Augen = e.Augen;
    o.Animation = e.Animation;
    o.Alpha = e.Alpha;
    o.Grafik = e.Grafik;
    o.Hintergrundtextur = e.hfoBGBRIX;
    o.Anfaengermodus = e.Anfaengermodus;
    f_.OptionenSetzen(o);
    // Every open game dialog adjusts its hints to the new settings.
    for (Spieldialog* d : f_.findChildren<Spieldialog*>()) d->HilfenAnpassen();
    if (kartensatz) {
        const int satz = e.Kartensatz;
        const Kartenstil stil = StilAusEinstellungen(e.Kartensatz, e.HerzRot);
        // Card set and style are captured by value, so a later settings change before the next
        // game does not alter this deferred step.
        f_.BeimNaechstenSpiel([this, satz, stil] {
            t_.Kartensatz = satz;
            Anzeigeoptionen neu = f_.Optionen();
            neu.Stil = stil;
            f_.OptionenSetzen(neu);
            for (Spieldialog* d : f_.findChildren<Spieldialog*>()) d->SymboleZeichnen();
        });
    }
    // Lets the owner react to the applied settings, for example by writing them.
    if (EinstellungenUebernommen) EinstellungenUebernommen(e);
}

void Fensterbefehle::TonUmschalten() {
    t_.TonAn = !t_.TonAn;
    // The menu text names the action the next click performs.
    f_.mnuTon->setText(t_.TonAn ? QStringLiteral("&Ton aus") : QStringLiteral("&Ton an"));
    f_.TonAnzeigen(t_.TonAn);
}

void Fensterbefehle::LetzterStich() {
    if (t_.Programmende) return;
    const int nr = LetzterStichFenster::LetzterFertigerStich(t_);
    // Without any finished trick there is only a beep and no window.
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

// --- Partie speichern und laden --------------------------------------------------------

void Fensterbefehle::SpielstandVerbinden(Spielablauf& ablauf, Wartehilfe& warten, std::string& ordner) {
    // Until this is called, ablauf_ and warten_ stay null and both game commands and
    // LadedialogZeigen return without doing anything.
    ablauf_ = &ablauf;
    warten_ = &warten;
    ordner_ = &ordner;
    connect(f_.mnuSpeichern, &QAction::triggered, this, &Fensterbefehle::PartieSpeichernBefehl);
    connect(f_.mnuLaden, &QAction::triggered, this, &Fensterbefehle::PartieLadenBefehl);
}

QString Fensterbefehle::Startordner(const QString& zuletzt) {
    // Der zuletzt benutzte Ordner, wenn es ihn gibt; der Programmordner gilt
    // nicht (er ist die Vorgabe der Einstellungen und nach der Installation
    // nicht beschreibbar).
    const QString programm = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    const QFileInfo z(zuletzt);
    // Canonical paths are compared, so another spelling of the program folder is also rejected.
    if (!zuletzt.isEmpty() && z.isDir() && z.canonicalFilePath() != programm) return z.absoluteFilePath();
    // Sonst die Dokumente des Anwenders, ohne sie sein Heimordner.
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dokumente.isEmpty() && QFileInfo(dokumente).isDir()) return dokumente;
    return QDir::homePath();
}

std::string Fensterbefehle::DateiWaehlen(bool speichern) {
    // Without a connected folder string the search starts empty, which leads to Documents or the
    // home folder.
    const QString start = Startordner(ordner_ != nullptr ? QString::fromStdString(*ordner_) : QString());
    auto* d = new QFileDialog(&f_, speichern ? QStringLiteral("Partie speichern unter") : QStringLiteral("Partie laden"),
                              start, QStringLiteral("Skatpartie (*.brixp)"));
    d->setObjectName(speichern ? QStringLiteral("dlgSpeichern") : QStringLiteral("dlgLaden"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d->setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d->setDefaultSuffix(QStringLiteral("brixp"));
    // Vor dem Überschreiben fragt der Dialog selbst.
    bool fertig = false;
    QString gewaehlt;
    // fertig and gewaehlt are locals captured by reference; this is sound because the function
    // stays on the stack during WartenBis and disconnects the handler before returning early.
    connect(d, &QFileDialog::finished, this, [&fertig, &gewaehlt, d](int r) {
        if (r == QDialog::Accepted && !d->selectedFiles().isEmpty()) gewaehlt = d->selectedFiles().constFirst();
        fertig = true;
    });
    // The open dialog is remembered in datei_.
    datei_ = d;
    // Nicht modal (das Tischfenster lässt sich weiter über den Rahmen
    // schließen); die Sperre hält die Eingaben von den anderen Fenstern fern.
    new Eingabesperre(d);
    d->show();
    // Returns when the dialog finished, or earlier without fertig.
    warten_->WartenBis([&fertig] { return fertig; });
    if (!fertig) {
        // Programmende während der Dialog offen war.
        disconnect(d, &QFileDialog::finished, this, nullptr);
        d->close();
        return {};
    }
    if (gewaehlt.isEmpty()) return {};
    // Der Ordner der gewählten Datei wird der zuletzt benutzte.
    if (ordner_ != nullptr) *ordner_ = QFileInfo(gewaehlt).absolutePath().toStdString();
    // encodeName gives the path in the local file-system encoding for the std::string interface.
    return QFile::encodeName(gewaehlt).toStdString();
}

std::string Fensterbefehle::LadedialogZeigen() {
    if (warten_ == nullptr || t_.Programmende) return {};
    return DateiWaehlen(false);
}

void Fensterbefehle::PartieSpeichernBefehl() {
    // spielstandLaeuft_ blocks a second save or load while WartenBis keeps events running and the
    // menu could be used again.
    if (ablauf_ == nullptr || t_.Programmende || spielstandLaeuft_) return;
    const auto zugang = ablauf_->SpeichernMoeglich();
    // Uebergangen is ignored silently, Abgelehnt is answered with a beep.
    if (zugang == Spielablauf::Spielstandzugang::Uebergangen) return;
    if (zugang == Spielablauf::Spielstandzugang::Abgelehnt) {
        QApplication::beep();
        return;
    }
    spielstandLaeuft_ = true;
    // 1. Der Kommentar.
    auto* k = new Kommentardialog(&f_);
    k->setAttribute(Qt::WA_DeleteOnClose);
    new Eingabesperre(k);
    kommentar_ = k;
    bool fertig = false, angenommen = false;
    QString kommentar;
    // Same reference captures and early disconnect as in DateiWaehlen.
    connect(k, &QDialog::finished, this, [&, k](int r) {
        angenommen = r == QDialog::Accepted;
        kommentar = k->Kommentar();
        fertig = true;
    });
    k->show();
    f_.DialogPlatzieren(k, layout::Dialogart::Sonstiger);
    warten_->WartenBis([&fertig] { return fertig; });
    if (!fertig) {
        disconnect(k, &QDialog::finished, this, nullptr);
        k->close();
    }
    if (!fertig || !angenommen || t_.Programmende) {
        spielstandLaeuft_ = false;
        return;
    }
    // 2. Die Kommentarzeile, 3. die Datei, 4. speichern (Fehler zeigt der Ablauf).
    t_.Partie.Meldung = Kommentarzeile(kommentar.toStdString(), version_.Haupt, version_.Neben, version_.Revision);
    const std::string pfad = DateiWaehlen(true);
    // Skipped when the file choice was cancelled or the program is ending.
    if (!pfad.empty() && !t_.Programmende) ablauf_->PartieSpeichernUnter(pfad);
    spielstandLaeuft_ = false;
}

void Fensterbefehle::PartieLadenBefehl() {
    if (ablauf_ == nullptr || t_.Programmende || spielstandLaeuft_) return;
    const auto zugang = ablauf_->LadenMoeglich();
    if (zugang == Spielablauf::Spielstandzugang::Uebergangen) return;
    if (zugang == Spielablauf::Spielstandzugang::Abgelehnt) {
        QApplication::beep();
        return;
    }
    spielstandLaeuft_ = true;
    const std::string pfad = DateiWaehlen(false);
    // The guard ends right after the file choice; loading itself does not wait here.
    spielstandLaeuft_ = false;
    if (pfad.empty() || t_.Programmende) return;
    // Der Zustand kann sich geändert haben, während der Dialog offen war.
    if (ablauf_->LadenMoeglich() != Spielablauf::Spielstandzugang::Erlaubt) {
        QApplication::beep();
        return;
    }
    // Reached only when loading is still allowed with a chosen path.
    ablauf_->PartieLadenUndZeigen(pfad);
}

Ergebnisfenster* Fensterbefehle::OffenerSpielstand() const { return spielstand_; }

void Fensterbefehle::Spielstand() {
    if (t_.Programmende) return;
    // An open result window is closed first, so spielstand_ always names the newest one.
    if (spielstand_) spielstand_->close();
    auto* e = new Ergebnisfenster(f_);
    e->setAttribute(Qt::WA_DeleteOnClose);
    // The clearing hook is passed on before showing; the window opens on the game list tab.
    e->StatistikLeerenSetzen(StatistikLeeren);
    spielstand_ = e;
    e->Reiter->setCurrentWidget(e->reiterSpielliste);
    e->show();
    f_.DialogPlatzieren(e, layout::Dialogart::Sonstiger);
}

}  // namespace brix
