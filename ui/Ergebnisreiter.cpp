/*
 * Builds the tabs of the result window. Druckreiter is the base for the printable tabs (game list,
 * statistics and protocol): it gives each of them print, preview and PDF buttons, and each button
 * takes its print job from the tab's Auftrag() at the moment of the click. The game list and
 * statistics tabs read the Tisch and fill read-only tables through the shared helpers Zelle and
 * ZeileFaerben. The trick tab pages through the finished tricks on a painted table. The
 * distribution tab restores the original hands on a private copy of the Tisch, so the live table
 * keeps the state in which the game ended.
 */
#include "ui/Ergebnisreiter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "core/Tisch.h"
#include "records/Protokoll.h"
#include "records/Spielliste.h"
#include "ui/BrixButton.h"
#include "ui/Eingabesperre.h"
#include "ui/Fensterbefehle.h"
#include "ui/Hauptfenster.h"
#include "ui/Infofenster.h"
#include "ui/Kartenbild.h"
#include "ui/Kartenmotive.h"

namespace brix {

namespace {

// Converts with QString::fromStdString, which reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }
// The seat number indexes Spieler directly; whitespace around the name is trimmed so it lines up
// in headers and labels.
QString Name(const Tisch& t, int sitz) { return Q(t.Spieler[sitz].Name).trimmed(); }

// Starts from the widget's own font so the family stays the same. It sets a pixel size rather than
// a point size, so the text height does not follow the screen's DPI.
QFont Schrift(const QWidget* w, int pixel, bool fett) {
    QFont f = w->font();
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

// The object name lets the button be found with findChild. The minimum width is the larger of 60
// and the size hint, so short labels such as "<<" still give a usable button; the minimum height
// is 28.
BrixButton* Knopf(const QString& text, QWidget* eltern, const char* name) {
    auto* b = new BrixButton(text, eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(Schrift(b, 12, true));
    b->setMinimumSize(std::max(60, b->sizeHint().width()), 28);
    return b;
}

// Eine Tabelle nur zum Ansehen: ohne Kopfleisten, nicht editierbar.
QTableWidget* Ansichtstabelle(int zeilen, int spalten, QWidget* eltern) {
    auto* t = new QTableWidget(zeilen, spalten, eltern);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->setWordWrap(false);
    // Row height is the font's line height plus 6 pixels of padding; a 14-pixel line height gives
    // 20-pixel rows.
    t->verticalHeader()->setDefaultSectionSize(QFontMetrics(t->font()).height() + 6);
    return t;
}

// Every call creates a new item and hands it to the table, which then owns it. Setting only
// ItemIsEnabled makes the cell neither selectable nor editable, as Ansichtstabelle requires.
QTableWidgetItem* Zelle(QTableWidget* t, int z, int s, const QString& text, bool fett = false,
                        Qt::Alignment ausr = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* i = new QTableWidgetItem(text);
    i->setFlags(Qt::ItemIsEnabled);
    i->setTextAlignment(ausr);
    if (fett) {
        QFont f = t->font();
        f.setBold(true);
        i->setFont(f);
    }
    t->setItem(z, s, i);
    return i;
}

// Cells that have no item yet get an empty one, so the whole row width takes the colour, including
// columns that are never filled.
void ZeileFaerben(QTableWidget* t, int z, const QColor& farbe) {
    for (int s = 0; s < t->columnCount(); ++s) {
        QTableWidgetItem* i = t->item(z, s);
        if (!i) i = Zelle(t, z, s, QString());
        i->setBackground(farbe);
    }
}

// Fixed shade for alternating blocks of rows in the game list and for the suit and grand blocks in
// the statistics.
const QColor Schattiert(222, 230, 238);
// Read from the application palette, so the sum rows follow the platform's tooltip colour instead
// of a fixed value.
QColor Tippfarbe() { return QApplication::palette().color(QPalette::ToolTipBase); }

// Eine Zahl mit "-" davor, wenn sie negativ ist, sonst einem Leerzeichen.
QString Stand(int v) { return v < 0 ? QStringLiteral("-%1").arg(-static_cast<long long>(v)) : QStringLiteral(" %1").arg(v); }

}  // namespace

// --- Druckreiter ---------------------------------------------------------------------

Druckreiter::Druckreiter(QWidget* eltern) : QWidget(eltern) {
    // The ampersands set the keyboard mnemonics: Alt+D, Alt+H and Alt+F.
    cmdDrucken = Knopf(QStringLiteral("&Drucken..."), this, "cmdDrucken");
    cmdVorschau = Knopf(QStringLiteral("Seitenansic&ht..."), this, "cmdVorschau");
    cmdPdf = Knopf(QStringLiteral("Als PD&F speichern..."), this, "cmdPdf");
    // The job is built anew on each click, so the print shows the table as it is at that moment,
    // not as it was when the tab was created.
    connect(cmdDrucken, &QAbstractButton::clicked, this, [this] { Drucken(Auftrag(), this); });
    connect(cmdVorschau, &QAbstractButton::clicked, this, [this] { Druckvorschau(Auftrag(), this); });
    connect(cmdPdf, &QAbstractButton::clicked, this, &Druckreiter::AlsPdfSpeichern);
}

// Returns a new layout without a parent; the caller adds it to its own layout, which then owns it.
// The trailing stretch keeps the buttons on the left, so a button added after it, such as
// cmdLeeren, ends up on the right.
QHBoxLayout* Druckreiter::Knopfzeile() {
    auto* z = new QHBoxLayout;
    z->addWidget(cmdDrucken);
    z->addWidget(cmdVorschau);
    z->addWidget(cmdPdf);
    z->addStretch(1);
    return z;
}

// The suggested path is the home directory plus Dateiname(). When the PdfDateiWaehlen hook is set,
// it answers synchronously and no dialog appears; an empty answer ends in PdfSchreiben without
// writing anything.
void Druckreiter::AlsPdfSpeichern() {
    const QString vorschlag = QDir::home().filePath(Dateiname());
    if (PdfDateiWaehlen) {
        PdfSchreiben(PdfDateiWaehlen(vorschlag));
        return;
    }
    // Ohne eigene Ereignisschleife und nicht modal: ein modaler Dialog nähme
    // dem Tischfenster das Schließen über den Rahmen; die Sperre hält
    // solange die Eingaben von den anderen Fenstern fern.
    auto* d = new QFileDialog(this, QStringLiteral("Als PDF speichern"), QDir::homePath(),
                              QStringLiteral("PDF-Dateien (*.pdf)"));
    d->setObjectName(QStringLiteral("dlgPdf"));
    // The dialog deletes itself when closed. The Eingabesperre is its child, so the input lock
    // lasts exactly as long as the dialog.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setDefaultSuffix(QStringLiteral("pdf"));
    d->selectFile(vorschlag);
    new Eingabesperre(d);
    // fileSelected fires only when the user accepts, so cancelling writes nothing.
    connect(d, &QFileDialog::fileSelected, this, [this](const QString& datei) { PdfSchreiben(datei); });
    d->show();
}

// An empty name does nothing. The extension check ignores case: "bericht" becomes "bericht.pdf",
// while "Bericht.PDF" is kept as it is. On failure the reason from AlsPdfSchreiben goes to the
// FehlerMelden hook if it is set, otherwise to a warning box.
void Druckreiter::PdfSchreiben(QString datei) {
    if (datei.isEmpty()) return;
    if (!datei.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) datei += QStringLiteral(".pdf");
    QString grund;
    if (AlsPdfSchreiben(Auftrag(), datei, &grund)) return;
    const QString text = QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden:\n%2").arg(datei, grund);
    if (FehlerMelden)
        FehlerMelden(text);
    else
        QMessageBox::warning(this, QStringLiteral("Brix-Skat"), text);
}

// --- Spielliste ----------------------------------------------------------------------

Spiellistenreiter::Spiellistenreiter(Tisch& t, bool nachDemSpiel, QWidget* eltern)
    : Druckreiter(eltern), t_(t), nachDemSpiel_(nachDemSpiel) {
    // spalte_ maps each seat to its table column (1 to 3); it starts as the identity map and is
    // replaced only when the dealer order is consistent.
    setObjectName(QStringLiteral("reiterSpielliste"));
    // Die Spalten der Sitze in der Geberfolge (der erste Geber zuerst).
    for (int s = 1; s <= 3; ++s) spalte_[s] = s;
    // wer records which seat holds each dealer position. The order counts as consistent only if
    // the three Geberfolge values are a permutation of 1 to 3. For example, values 2, 3, 1 put
    // seat 3 in column 1. An out-of-range or repeated value keeps the identity map.
    Feld<int, 1, 3> wer{};
    bool stimmig = true;
    for (int s = 1; s <= 3; ++s) {
        const int g = t.Spieler[s].Geberfolge;
        if (g < 1 || g > 3 || wer[g] != 0) {
            stimmig = false;
            break;
        }
        wer[g] = s;
    }
    if (stimmig)
        for (int s = 1; s <= 3; ++s) spalte_[s] = t.Spieler[s].Geberfolge;

    // Column 0 holds the running number, columns 1 to 3 the seats, column 4 the game value and
    // column 5 the remark. Fuellen sets the real row count.
    Tabelle = Ansichtstabelle(1, 6, this);
    Tabelle->setObjectName(QStringLiteral("grdSpielliste"));
    labFuss = new QLabel(this);
    labFuss->setObjectName(QStringLiteral("labFuss"));
    labFuss->setFont(Schrift(this, 12, true));
    labFuss->setTextFormat(Qt::PlainText);
    Fuellen();

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Tabelle, 1);
    lay->addWidget(labFuss);
    lay->addLayout(Knopfzeile());
}

int Spiellistenreiter::Spalte(int sitz) const { return spalte_[sitz]; }

// With SpielNr 5 during the game and no repetition, 4 games are booked; after the game, or when
// game 5 is a repetition, the count is 5. The clamp keeps the result within 0 and
// SpiellisteGroesse, so it can always index the list.
int Spiellistenreiter::GebuchteSpiele(const Tisch& t, bool nachDemSpiel) {
    // Ein Spiel, das mit der gleichen Verteilung wiederholt wird, trägt die
    // Nummer des gebuchten Spiels, das es wiederholt: dieses steht schon in
    // der Liste (und in ihren Summen).
    const bool gebucht = nachDemSpiel || t.Spiel.Wiederholung;
    return std::clamp(gebucht ? t.Partie.SpielNr : t.Partie.SpielNr - 1, 0, SpiellisteGroesse);
}

// Returns no text after the final game of a match of more than one game. Punktgrenze below 1 means
// the match runs for a number of rounds: with 12 rounds the text reads "Zwischenstand nach 7 von
// 36 Spielen". Otherwise the footer names the limit of minus points.
QString Spiellistenreiter::Fusstext(const Tisch& t, bool nachDemSpiel) {
    const int gespielt = GebuchteSpiele(t, nachDemSpiel);
    if (nachDemSpiel && PartieZuEnde(t) && t.Partie.SpielNr > 1) return {};
    if (t.Partie.Punktgrenze < 1)
        return QStringLiteral("Zwischenstand nach %1 von %2 Spielen").arg(gespielt).arg(t.Partie.Runden * 3);
    return QStringLiteral("Partie endet bei %1 Minuspunkten.").arg(t.Partie.Punktgrenze);
}

// The table has as many game rows as the larger of the planned games and the booked ones. summen_
// is the row just after them, where the five sum rows begin. For example, 12 rounds and 7 booked
// games give 36 game rows, summen_ = 37 and 42 rows in all.
void Spiellistenreiter::Fuellen() {
    const Tisch& t = t_;
    const int letzte = GebuchteSpiele(t, nachDemSpiel_);
    const int zeilen = std::clamp(std::max(t.Partie.Runden * 3, letzte), 0, SpiellisteGroesse);
    summen_ = zeilen + 1;
    // clearContents deletes the items but keeps the row count, so the count is set again right
    // after, from the new numbers.
    Tabelle->clearContents();
    Tabelle->setRowCount(summen_ + 5);

    // Zeile 0: die Spaltenköpfe.
    Zelle(Tabelle, 0, 0, QStringLiteral("Lfd.-Nr."), true);
    for (int s = 1; s <= 3; ++s) Zelle(Tabelle, 0, spalte_[s], Name(t, s), true, Qt::AlignRight | Qt::AlignVCenter);
    Zelle(Tabelle, 0, 4, QStringLiteral("Spiel"), true, Qt::AlignRight | Qt::AlignVCenter);
    Zelle(Tabelle, 0, 5, QStringLiteral("Bemerkung"), true);

    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;
    for (int n = 1; n <= zeilen; ++n) {
        // Jeder zweite Block von drei Spielen (eine Runde) ist schattiert.
        if ((n - 1) / 3 % 2 == 1) ZeileFaerben(Tabelle, n, Schattiert);
        if (n > letzte) continue;
        const SpiellistenEintrag& e = t.Spielliste[n];
        Zelle(Tabelle, n, 0, QString::number(n));
        // The carry-over row shows the scores of all three seats in parentheses and has no game
        // value.
        if (n == t.UebertragNr) {
            for (int s = 1; s <= 3; ++s) {
                const int v = e.Stand[s];
                Zelle(Tabelle, n, spalte_[s],
                      v < 0 ? QStringLiteral("(-%1)").arg(-static_cast<long long>(v)) : QStringLiteral("(%1)").arg(v),
                      false, rechts);
            }
            Zelle(Tabelle, n, 5, QStringLiteral("Übertrag"));
        } else {
            // Only the declarer's column shows the running score; the other two seats get "-".
            for (int s = 1; s <= 3; ++s)
                Zelle(Tabelle, n, spalte_[s], s == e.Alleinspieler ? Stand(e.Stand[s]) : QStringLiteral("-"), false,
                      rechts);
            // The value is shown without its sign. Values below 1 are coloured red; a value of 0
            // leaves the cell empty, so the colour has no visible text.
            QTableWidgetItem* wert =
                Zelle(Tabelle, n, 4, e.Wert == 0 ? QString() : QStringLiteral(" %1").arg(std::abs(e.Wert)), false, rechts);
            if (e.Wert < 1) wert->setForeground(QColor(Qt::red));
            Zelle(Tabelle, n, 5, Q(e.Text))->setToolTip(Q(e.Text));
        }
        // The shading is applied again because the Zelle calls above replaced the blank shaded
        // items with new, uncoloured ones.
        if ((n - 1) / 3 % 2 == 1) ZeileFaerben(Tabelle, n, Schattiert);
    }

    // Die Summenzeilen nach Seeger-Fabian; die Leistung wird jetzt berechnet.
    LeistungBerechnen(t_);
    // Each entry has a short label for column 0, a long text for column 5 and a function that
    // reads the value from a player. The lambdas capture nothing, so they convert to plain
    // function pointers.
    struct Summe {
        const char* kurz;
        const char* lang;
        int (*wert)(const SpielerDaten&);
    };
    const std::array<Summe, 5> summen = {{
        {"Spielpunkte", "Spielpunkte", [](const SpielerDaten& s) { return s.Punkte; }},
        {"+ Gew. x 50", "zzgl. Anzahl gewonnener Spiele x 50", [](const SpielerDaten& s) { return s.SerieGewonnen * 50; }},
        {"- Verl. x 50", "abzgl. Anzahl verlorener Spiele x 50", [](const SpielerDaten& s) { return s.SerieVerloren * 50; }},
        {"+ Geg. x 40", "zzgl. Anzahl der von Gegnern verl. Spiele x 40",
         [](const SpielerDaten& s) { return s.SerieGegner * 40; }},
        {"= Leistung", "Leistung nach SkWO", [](const SpielerDaten& s) { return s.Leistung; }},
    }};
    // The sum rows are summen_ to summen_+4. Only the last one, the Leistung row, is bold, and all
    // five take the tooltip colour.
    for (int i = 0; i < 5; ++i) {
        const int z = summen_ + i;
        const bool leistung = i == 4;
        Zelle(Tabelle, z, 0, QString::fromUtf8(summen[i].kurz), leistung);
        for (int s = 1; s <= 3; ++s)
            Zelle(Tabelle, z, spalte_[s], QString::number(summen[i].wert(t.Spieler[s])), leistung, rechts);
        Zelle(Tabelle, z, 5, QString::fromUtf8(summen[i].lang), leistung);
        ZeileFaerben(Tabelle, z, Tippfarbe());
    }

    // Die Spalten folgen ihrem Inhalt, auch wenn die Schrift mit dem Fenster wächst.
    for (int c = 0; c < 5; ++c) Tabelle->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    Tabelle->horizontalHeader()->setStretchLastSection(true);
    Tabelle->setMinimumWidth(620);
    // The minimum height allows at most 14 rows plus 4 pixels of frame, so a shorter table is not
    // stretched; a longer one scrolls.
    Tabelle->setMinimumHeight(std::min(Tabelle->rowCount(), 14) * Tabelle->verticalHeader()->defaultSectionSize() + 4);
    // Scrolls so the last booked game is visible.
    if (letzte >= 1) Tabelle->scrollToItem(Tabelle->item(letzte, 0));
    const QString fuss = Fusstext(t, nachDemSpiel_);
    labFuss->setText(fuss);
    labFuss->setVisible(!fuss.isEmpty());
}

// After the final game of a match, the second header line names the number of rounds played
// instead of the footer text. The job points to the live table widget, so the print shows exactly
// what is displayed.
Druckauftrag Spiellistenreiter::Auftrag() const {
    Druckauftrag a;
    // Dieselbe Version wie im Fenstertitel und im Info-Fenster.
    a.Titel = StartTitel(Bauversion()) + QStringLiteral(", Spielliste");
    a.Kopfzeilen << QStringLiteral("Datum: ") + Druckdatum() + QStringLiteral(" Uhrzeit: ") + Druckzeit();
    const QString fuss = Fusstext(t_, nachDemSpiel_);
    a.Kopfzeilen << (nachDemSpiel_ && PartieZuEnde(t_)
                         ? QStringLiteral("Gespielt wurden %1 Runden").arg(t_.Partie.Runden)
                         : fuss);
    a.Kopfzeilen << QStringLiteral("Anwender: ") + Name(t_, 1);
    a.Tabelle = Tabelle;
    return a;
}

// --- Stiche --------------------------------------------------------------------------

QWidget* StichtischAnlegen(QWidget* eltern, Feld<Kartenbild*, 1, 3>& karte) {
    // Die Karten liegen wie auf dem Tisch: Sitz 2 links, Sitz 3 rechts, der
    // Anwender unten in der Mitte.
    auto* tisch = new QWidget(eltern);
    // Positions are indexed by seat, and index 0 is unused. Seat 1 at x 119 with 62-pixel cards is
    // centred: 119 + 31 = 150, half of 300. Seats 2 and 3 sit 20 pixels from the left and right
    // edges (218 + 62 = 280).
    tisch->setFixedSize(300, 150);
    const QPoint platz[4] = {{}, {119, 54}, {20, 6}, {218, 6}};
    for (int s = 1; s <= 3; ++s) {
        karte[s] = new Kartenbild(tisch);
        karte[s]->setObjectName(QStringLiteral("imgStich%1").arg(s));
        karte[s]->setGeometry(QRect(platz[s], QSize(62, 92)));
        // The card images let mouse events pass through, so clicks do not reach the cards here.
        karte[s]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return tisch;
}

Stichreiter::Stichreiter(Hauptfenster& f, bool nachDemSpiel, QWidget* eltern)
    : QWidget(eltern), f_(f), nachDemSpiel_(nachDemSpiel) {
    setObjectName(QStringLiteral("reiterStiche"));
    auto* tisch = StichtischAnlegen(this, Karte);
    // All cards stay hidden until a trick is shown, so an empty table shows no stale images.
    for (int s = 1; s <= 3; ++s) Karte[s]->hide();
    // Creates centred, bold, plain-text labels in a light colour, to be read over the table
    // background that paintEvent draws.
    auto text = [this](const char* name, int px) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(Schrift(this, px, true));
        l->setStyleSheet(QStringLiteral("color: #fff8e0;"));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    labUeberschrift = text("labUeberschrift", 14);
    labWert = text("labWert", 12);
    cmdZurueck = Knopf(QStringLiteral("<<"), this, "cmdZurueck");
    cmdVor = Knopf(QStringLiteral(">>"), this, "cmdVor");
    // The buttons step by one trick; StichZeigen ignores numbers outside the range of finished
    // tricks, so no bounds check is needed here.
    connect(cmdZurueck, &QAbstractButton::clicked, this, [this] { StichZeigen(nr_ - 1); });
    connect(cmdVor, &QAbstractButton::clicked, this, [this] { StichZeigen(nr_ + 1); });

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdZurueck);
    knoepfe->addWidget(cmdVor);
    knoepfe->addStretch(1);
    auto* lay = new QVBoxLayout(this);
    lay->addStretch(1);
    lay->addWidget(labUeberschrift);
    lay->addWidget(tisch, 0, Qt::AlignHCenter);
    lay->addWidget(labWert);
    lay->addLayout(knoepfe);
    lay->addStretch(1);

    // Opens on the latest finished trick. When none exists, both buttons are disabled and the
    // heading says so.
    const int letzter = LetzterStichFenster::LetzterFertigerStich(f.TischZustand());
    if (letzter >= 1) {
        StichZeigen(letzter);
    } else {
        labUeberschrift->setText(QStringLiteral("Noch kein Stich gespielt"));
        cmdZurueck->setEnabled(false);
        cmdVor->setEnabled(false);
    }
}

// Reads the table state anew on each call, and the range check uses the number of finished tricks
// at that moment.
void Stichreiter::StichZeigen(int nr) {
    const Tisch& t = f_.TischZustand();
    const int letzter = LetzterStichFenster::LetzterFertigerStich(t);
    if (nr < 1 || nr > letzter) return;
    nr_ = nr;
    const Stich& st = t.Stiche[nr];
    for (int s = 1; s <= 3; ++s) Karte[s]->hide();
    // Starts at the leader and follows the order of play through NaechsterSitz; Karten[pos] is the
    // pos-th card played. An invalid seat stops the loop, and card numbers outside 1 to 32 leave
    // that seat's image hidden.
    int sitz = st.Ausspieler;
    for (int pos = 1; pos <= 3 && sitz >= 1 && sitz <= 3; ++pos) {
        const int c = st.Karten[pos];
        if (c >= 1 && c <= 32) {
            Kartenbild* k = Karte[sitz];
            k->KarteSetzen(c);
            k->BildSetzen(f_.Motive().Vorderseite(f_.Optionen().Stil, c, QSize(62, 92)));
            // The winner's card gets frame 2, the others frame 1.
            k->RahmenSetzen(sitz == st.Gewinner ? 2 : 1);
            k->raise();  // in der Reihenfolge des Ausspielens übereinander
            k->show();
        }
        sitz = NaechsterSitz(sitz);
    }
    // Seat 1 is the user, so the heading addresses them as "Dich" instead of by name.
    const QString an = st.Gewinner == 1 ? QStringLiteral("Dich") : Name(t, st.Gewinner);
    labUeberschrift->setText(QStringLiteral("Stich Nr. %1 ging an ").arg(nr) + an + QStringLiteral("."));
    labWert->setText(QStringLiteral("Wert: %1 Augen").arg(st.Augen));
    // Während des Spiels: zurück nur im Anfängermodus, am Netztisch gar nicht blättern.
    const bool netz = !nachDemSpiel_ && t.Rolle != 0;
    cmdZurueck->setEnabled(!netz && nr > 1 && (nachDemSpiel_ || t.Anfaengermodus));
    cmdVor->setEnabled(!netz && nr < letzter);
    cmdZurueck->setToolTip(QStringLiteral("Stich %1 zeigen").arg(nr - 1));
    cmdVor->setToolTip(QStringLiteral("Stich %1 zeigen").arg(nr + 1));
}

// Fills the whole tab with the table background behind the cards and the light labels.
void Stichreiter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), f_.Tischhintergrund());
}

// --- Statistik -----------------------------------------------------------------------

namespace {

// There are 24 data rows under one header row; Statistiktexte has an empty entry at index 0, so
// the row number indexes it directly.
constexpr int StatistikZeilen = 24;

const std::array<const char*, StatistikZeilen + 1> Statistiktexte = {
    "",
    "Anz. Spiele",  "Spielpunkte", "Gewonnen",     "Verloren",      "Gegner verl.", "Leistung",
    "je 36er Serie", "Spiele Gesamt", "  - Gewonnen", "  - Verloren", "  - Hand",    "Farbspiele",
    "  - Gewonnen", "  - Verloren", "  - Hand",     "Nullspiele",    "  - Gewonnen", "  - Verloren",
    "  - Hand",     "Grands",       "  - Gewonnen", "  - Verloren",  "  - Hand",     "Kreuz-Bube",
};

}  // namespace

Statistikreiter::Statistikreiter(Tisch& t, QWidget* eltern) : Druckreiter(eltern), t_(t) {
    setObjectName(QStringLiteral("reiterStatistik"));
    Tabelle = Ansichtstabelle(StatistikZeilen + 1, 5, this);
    Tabelle->setObjectName(QStringLiteral("grdStatistik"));
    cmdLeeren = Knopf(QStringLiteral("Statistik &leeren"), this, "cmdLeeren");
    // The button stays disabled until StatistikLeerenSetzen supplies a clearing function.
    cmdLeeren->setEnabled(false);  // bis der Besitzer das Leeren einsetzt
    connect(cmdLeeren, &QAbstractButton::clicked, this, &Statistikreiter::Leeren);
    Fuellen();
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Tabelle, 1);
    QHBoxLayout* knoepfe = Knopfzeile();
    knoepfe->addWidget(cmdLeeren);
    lay->addLayout(knoepfe);
}

// Computes 24 values per seat in w, filling derived rows from the counters. Leistung (row 6) is
// points + (won - lost) × 50 + opponents' losses × 40. For example, 300 points, 4 wins, 1 loss and
// 2 opponent losses give 300 + 150 + 80 = 530.
void Statistikreiter::Fuellen() {
    Tabelle->clearContents();
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;
    Zelle(Tabelle, 0, 0, QString());
    const std::array<const char*, 4> koepfe = {"Alle Spieler", "Anwender", "Linker Spieler", "Rechter Spieler"};
    for (int s = 0; s < 4; ++s) Zelle(Tabelle, 0, s + 1, QString::fromUtf8(koepfe[s]), true, rechts);

    // Je Sitz die 24 Zeilen; Zeile 7 nur mit Spielen.
    Feld<Feld<long long, 1, StatistikZeilen>, 1, 3> w{};
    Feld<bool, 1, 3> mitSpielen{};
    for (int s = 1; s <= 3; ++s) {
        const StatistikZaehler& z = t_.Spieler[s].Statistik;
        Feld<long long, 1, StatistikZeilen>& r = w[s];
        r[1] = z.SFGesamtspiele;
        r[2] = z.SFSpielpunkte;
        r[3] = z.SFGewonnen;
        r[4] = z.SFVerloren;
        r[5] = z.SFGegner;
        r[6] = r[2] + (r[3] - r[4]) * 50 + r[5] * 40;
        mitSpielen[s] = r[1] > 0;
        if (mitSpielen[s]) {
            // Ganzzahlig gerechnet: der ganzzahlige Teil von Leistung / Spiele x 36.
            r[7] = r[6] * 36 / r[1];
            t_.Spieler[s].Statistik.Gesamtschnitt = static_cast<float>(static_cast<double>(r[6]) / r[1]);
        }
        // For each type of game, lost is total minus won. Rows 8 to 11 then add up the suit, null
        // and grand rows, so "Spiele Gesamt" counts only those three types.
        r[12] = z.AnzahlFarbspiele;
        r[13] = z.Farbspielegewonnen;
        r[14] = r[12] - r[13];
        r[15] = z.AnzahlFarbhand;
        r[16] = z.AnzahlNullspiele;
        r[17] = z.NullGewonnen;
        r[18] = r[16] - r[17];
        r[19] = z.AnzahlNullhand;
        r[20] = z.AnzahlGrandspiele;
        r[21] = z.GrandspieleGewonnen;
        r[22] = r[20] - r[21];
        r[23] = z.AnzahlGrandhand;
        r[8] = r[12] + r[16] + r[20];
        r[9] = r[13] + r[17] + r[21];
        r[10] = r[8] - r[9];
        r[11] = r[15] + r[19] + r[23];
        r[24] = z.KreuzBube;
    }
    // "Alle Spieler": in jeder Zeile die drei Sitze zusammen, so dass die
    // Zeilen zueinander passen ("Gewonnen" oben zählt dieselben Spiele wie
    // "Spiele Gesamt - Gewonnen"); 6 und 7 dieselbe Rechnung auf den Summen.
    Feld<long long, 1, 5> summe{};
    // Rows 1 to 5 are summed directly. Rows 6 and 7 are computed again from those sums rather than
    // by adding the per-seat results, so that rows 6 and 7 follow from rows 1 to 5 by the same
    // formula, as they do in each seat's column.
    for (int z = 1; z <= 5; ++z) summe[z] = w[1][z] + w[2][z] + w[3][z];
    const long long leistung = summe[2] + (summe[3] - summe[4]) * 50 + summe[5] * 40;

    for (int z = 1; z <= StatistikZeilen; ++z) {
        const bool fett = z == 7;
        Zelle(Tabelle, z, 0, QString::fromUtf8(Statistiktexte[z]));
        QString alle;
        if (z <= 5)
            alle = QString::number(summe[z]);
        else if (z == 6)
            alle = QString::number(leistung);
        else if (z == 7)
            alle = summe[1] > 0 ? QString::number(leistung * 36 / summe[1]) : QString();
        else
            alle = QString::number(w[1][z] + w[2][z] + w[3][z]);
        Zelle(Tabelle, z, 1, alle, fett, rechts);
        for (int s = 1; s <= 3; ++s)
            Zelle(Tabelle, z, s + 1, z == 7 && !mitSpielen[s] ? QString() : QString::number(w[s][z]), fett, rechts);
        // Rows 1 to 7 take the tooltip colour; the suit block (12 to 15) and the grand block (20
        // to 23) are shaded.
        if (z <= 7) ZeileFaerben(Tabelle, z, Tippfarbe());
        if ((z >= 12 && z <= 15) || (z >= 20 && z <= 23)) ZeileFaerben(Tabelle, z, Schattiert);
    }
    // Die Spalten folgen ihrem Inhalt, auch wenn die Schrift mit dem Fenster
    // wächst; die Zahlenspalten sind mindestens so breit wie zuvor fest.
    Tabelle->horizontalHeader()->setMinimumSectionSize(110);
    Tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Tabelle->setMinimumWidth(620);
    // The minimum height always allows 14 rows, so the 25-row table scrolls.
    Tabelle->setMinimumHeight(14 * Tabelle->verticalHeader()->defaultSectionSize() + 4);
}

// The LeerenBestaetigen hook answers instead of the question box when it is set. Without a
// StatistikLeeren hook, the refill just shows the same numbers again.
void Statistikreiter::Leeren() {
    const bool ja = LeerenBestaetigen ? LeerenBestaetigen()
                                      : QMessageBox::question(this, QStringLiteral("Brix-Skat"),
                                                              QStringLiteral("Statistik wirklich löschen?"),
                                                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    if (!ja) return;
    if (StatistikLeeren) StatistikLeeren();
    Fuellen();
}

Druckauftrag Statistikreiter::Auftrag() const {
    Druckauftrag a;
    // The statistics print carries a fixed title and no version.
    a.Titel = QStringLiteral("Brix-Skat") + QStringLiteral(" - Spielstatistik");
    a.Kopfzeilen << QStringLiteral("Ausgabedatum: ") + Druckdatum() + QStringLiteral(" Zeit: ") + Druckzeit();
    a.Kopfzeilen << QStringLiteral("Spielername: ") + Name(t_, 1);
    a.Tabelle = Tabelle;
    return a;
}

// --- Verteilung ----------------------------------------------------------------------

Verteilungsreiter::Verteilungsreiter(Hauptfenster& f, QWidget* eltern) : QWidget(eltern), f_(f) {
    setObjectName(QStringLiteral("reiterVerteilung"));
    const Tisch& t = f.TischZustand();
    // Die Karten zurück zu ihren ersten Haltern und in der Ordnung der
    // gespielten Spielart (Grand, wenn keine angesagt wurde) – auf einer
    // Kopie, der Tisch selbst bleibt, wie das Spiel endete.
    auto kopie = std::make_unique<Tisch>(t);
    Tisch& k = *kopie;
    // Only origins 1 to 4 are restored; a card with any other origin keeps its current holder.
    for (int c = 1; c <= 32; ++c)
        if (k.Karten[c].Ursprung >= 1 && k.Karten[c].Ursprung <= 4) k.Karten[c].Besitzer = k.Karten[c].Ursprung;
    // A game type outside the range SpielKaro to GrandOuvert is sorted as Grand.
    const int art = k.Spiel.Spielart >= SpielKaro && k.Spiel.Spielart <= GrandOuvert ? k.Spiel.Spielart : Grand;
    KartenFuerSpielart(k, art);

    // Die Karten liegen auf einem Feld fester Größe mitten im Reiter.
    auto* feld = new QWidget(this);
    // The field has a fixed size and is centred by the grid, so the hard-coded positions below
    // stay valid however large the tab grows.
    feld->setFixedSize(690, 300);
    auto* mitte = new QGridLayout(this);
    mitte->addWidget(feld, 0, 0, Qt::AlignCenter);
    const QSize gross(46, 68);
    const int schritt = 30;
    const QString titel[5] = {{}, QStringLiteral("Deine Karten"), Name(t, 2), Name(t, 3), QStringLiteral("Im Skat")};
    // Oben die beiden Gegner, in der Mitte der Skat, unten der Anwender.
    const QPoint ecke[5] = {{}, {170, 200}, {0, 0}, {350, 0}, {290, 100}};
    for (int h = 1; h <= 4; ++h) {
        labHalter[h] = new QLabel(titel[h], feld);
        labHalter[h]->setObjectName(QStringLiteral("labHalter%1").arg(h));
        labHalter[h]->setFont(Schrift(this, 12, true));
        labHalter[h]->setStyleSheet(QStringLiteral("color: #fff8e0;"));
        labHalter[h]->setTextFormat(Qt::PlainText);
        labHalter[h]->setGeometry(ecke[h].x() + 10, ecke[h].y() + 6, 300, 18);
        std::vector<int> karten;
        if (h <= 3) {
            // When BlattAufbauen fails, the hand stays empty. Otherwise Blatt is read from
            // position 10 down to 1.
            if (BlattAufbauen(k, h, art, false, false))
                for (int p = 10; p >= 1; --p)
                    if (k.Spieler[h].Blatt[p] >= 1 && k.Spieler[h].Blatt[p] <= 32) karten.push_back(k.Spieler[h].Blatt[p]);
        } else {
            // The skat holder takes every card whose origin is ImSkat, in card-number order.
            for (int c = 1; c <= 32; ++c)
                if (k.Karten[c].Ursprung == ImSkat) karten.push_back(c);
        }
        // Every holder gets ten images; those beyond its number of cards are hidden, so the skat
        // row shows only its cards.
        for (int i = 1; i <= 10; ++i) {
            auto* b = new Kartenbild(feld);
            b->setObjectName(QStringLiteral("imgVerteilung%1_%2").arg(h).arg(i));
            b->setGeometry(QRect(QPoint(ecke[h].x() + 10 + (i - 1) * schritt, ecke[h].y() + 26), gross));
            b->setAttribute(Qt::WA_TransparentForMouseEvents);
            Karte[h][i] = b;
            if (i <= static_cast<int>(karten.size())) {
                const int c = karten[i - 1];
                b->KarteSetzen(c);
                b->BildSetzen(f.Motive().Vorderseite(f.Optionen().Stil, c, gross));
            } else {
                b->hide();
            }
        }
    }
}

// Paints the table background behind the cards and the light labels.
void Verteilungsreiter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), f_.Tischhintergrund());
}

// --- Protokoll -----------------------------------------------------------------------

Protokollreiter::Protokollreiter(const Tisch& t, const std::string& protokoll, QWidget* eltern)
    : Druckreiter(eltern), t_(t), protokoll_(QString::fromStdString(ProtokollZurAnzeige(protokoll))) {
    setObjectName(QStringLiteral("reiterProtokoll"));
    Text = new QPlainTextEdit(this);
    Text->setObjectName(QStringLiteral("txtProtokoll"));
    Text->setReadOnly(true);
    Text->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QString anzeige = protokoll_;
    // Only the displayed copy is converted to LF line ends; the stored protokoll_ is left as it
    // is.
    anzeige.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text->setPlainText(anzeige);
    Text->setMinimumSize(620, 300);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Text, 1);
    lay->addLayout(Knopfzeile());
}

// Each line of the protocol is split on CRLF and printed with 20 leading spaces. A protocol
// without CRLF line ends would be printed as a single line.
Druckauftrag Protokollreiter::Auftrag() const {
    Druckauftrag a;
    a.Titel = QStringLiteral("Brix-Skat") + QStringLiteral(" - Spielprotokoll");
    a.Kopfzeilen << QStringLiteral("gespielt am ") + Druckdatum() + QStringLiteral(" um ") + Druckzeit() +
                        QStringLiteral(" Uhr");
    a.Kopfzeilen << QStringLiteral("von ") + Name(t_, 1);
    // Nur der Ausdruck ist eingerückt, das Protokoll selbst bleibt, wie es ist.
    const QString einzug(20, QLatin1Char(' '));
    for (const QString& z : protokoll_.split(QStringLiteral("\r\n"))) a.Zeilen << einzug + z;
    return a;
}

}  // namespace brix
