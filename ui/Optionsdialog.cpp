/*
 * Shows the program's options as five tab pages (rules, players, display, audio, network), plus a
 * small modal voice chooser used from the audio page. The constructor builds every page, then
 * OptionenLaden copies the Einstellungen into the widgets and into the member copies wav_, bild_
 * and bockOption_. The laedt_ flag is set during loading so that widget signals fired by the load
 * don't count as edits or play samples. Text fields are checked when editing finishes and again in
 * done. Only an accepted dialog with changes reaches OptionenUebernehmen, which writes the widgets
 * back into the Einstellungen and the QSettings.
 */
#include "ui/Optionsdialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

#include "core/Tisch.h"
#include "ui/Kartenmotive.h"

namespace brix {

namespace {

// Die Lautstärkeregler laufen von 0 bis 65354 (wie immer schon).
constexpr int LautMax = 65354;

// Q converts a std::string and U converts a C string, reading its bytes as UTF-8; the umlauts in
// the labels and the suit characters depend on this.
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString U(const char* s) { return QString::fromUtf8(s); }

// Ein Name ohne Leerzeichen am Ende.
QString OhneEnde(const std::string& s) {
    // Only trailing whitespace is cut and leading spaces stay: "Max  " becomes "Max", while " Max"
    // is kept as it is.
    QString n = Q(s);
    while (!n.isEmpty() && n.back().isSpace()) n.chop(1);
    return n;
}

// Kasten gives the check box its object name and a parent, so Aufbauen's findChildren finds it
// later and connects it to Aenderung.
QCheckBox* Kasten(const char* name, const char* text, QWidget* eltern) {
    auto* c = new QCheckBox(U(text), eltern);
    c->setObjectName(U(name));
    return c;
}

// The link target "stimme" is never read, because SeiteAudio's linkActivated handler only opens
// the chooser for its seat. The text is HTML-escaped, so a folder name containing "<" or "&" shows
// literally.
QString Verweis(const QString& text) {
    return QStringLiteral("<a href=\"stimme\" style=\"color:#0000ff; text-decoration:underline;\">%1</a>")
        .arg(text.toHtmlEscaped());
}

// Ob der Ordner die Datei 18.wav hält (ohne Rücksicht auf Groß- und Kleinschreibung).
bool HatProbedatei(const std::string& ordner) {
    // A missing folder gives false without listing anything. Only plain files are compared,
    // ignoring case, so "18.WAV" also counts. Stimmwahl::Pruefen uses this one file as its test
    // for a usable voice folder.
    const QDir d(Q(ordner));
    if (!d.exists()) return false;
    for (const QString& n : d.entryList(QDir::Files))
        if (n.compare(QStringLiteral("18.wav"), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

// Returns the 1-based number of the first of the three built-in voices whose folder name appears
// after a "/" anywhere in the path, ignoring case, or 0 for any other folder. Backslashes are
// turned into slashes first, so Windows paths match too. For example, ".../stimmen/X" gives 2 when
// Stimmen[1].Ordner is "X".
int StimmeVonOrdner(const std::string& pfad) {
    QString p = Q(pfad);
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (int i = 0; i < 3; ++i)
        if (p.contains(QLatin1Char('/') + U(Stimmen[i].Ordner), Qt::CaseInsensitive)) return i + 1;
    return 0;
}

// --- Stimmwahl ------------------------------------------------------------------------

Stimmwahl::Stimmwahl(const std::string& programmordner, int stimme, const std::string& bisher, QWidget* eltern)
    : QDialog(eltern), programmordner_(programmordner), bisher_(bisher), vorgewaehlt_(stimme) {
    // optStimme is used at indexes 1 to 3 only, so voice i sits at optStimme[i]. A stimme outside
    // 1 to 3 leaves all three buttons unchecked.
    setObjectName(QStringLiteral("formStimme"));
    setWindowTitle(QStringLiteral("Brix-Skat"));
    setModal(true);
    auto* kopf = new QLabel(QStringLiteral("Stimme wählen"), this);
    kopf->setObjectName(QStringLiteral("labKopf"));
    QFont f = kopf->font();
    f.setBold(true);
    kopf->setFont(f);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(kopf);
    for (int i = 1; i <= 3; ++i) {
        optStimme[i] = new QRadioButton(U(Stimmen[i - 1].Wahl), this);
        optStimme[i]->setObjectName(QStringLiteral("optStimme%1").arg(i));
        optStimme[i]->setChecked(i == stimme);
        lay->addWidget(optStimme[i]);
    }
    cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdAbbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    cmdOk->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdOk);
    knoepfe->addWidget(cmdAbbrechen);
    lay->addLayout(knoepfe);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    // OK goes through Pruefen instead of accept, so the dialog only closes as accepted with a
    // checked folder.
    connect(cmdOk, &QPushButton::clicked, this, &Stimmwahl::Pruefen);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void Stimmwahl::Pruefen() {
    // wahl ends as the number of the checked button. If none is checked, the dialog is rejected
    // just like with Abbrechen.
    int wahl = 0;
    for (int i = 1; i <= 3; ++i)
        if (optStimme[i]->isChecked()) wahl = i;
    if (wahl == 0) {
        reject();
        return;
    }
    // Picking the preselected voice again keeps the previous folder (bisher_), so a folder outside
    // the program folder is not replaced. Any other pick builds programmordner/stimmen/<Ordner>.
    const std::string ordner =
        wahl == vorgewaehlt_ ? bisher_ : programmordner_ + "/stimmen/" + Stimmen[wahl - 1].Ordner;
    if (!HatProbedatei(ordner)) {
        // While a previous message is still referenced by meldung_, further OK clicks do nothing.
        // The message is shown without waiting for it, so the chooser stays open for another
        // choice.
        if (meldung_) return;
        auto* m = new QMessageBox(QMessageBox::Critical, QStringLiteral("Brix-Skat"),
                                  QStringLiteral("Im gewählten Verzeichnis befinden sich nicht die "
                                                 "erforderlichen Dateien!"),
                                  QMessageBox::Ok, this);
        m->setAttribute(Qt::WA_DeleteOnClose);
        meldung_ = m;
        m->setWindowModality(Qt::ApplicationModal);
        m->show();
        return;
    }
    // Ordner and gewaehlt_ are set only after the check and before accept, so the accepted handler
    // in StimmeWaehlen reads a folder that has passed the check.
    ordner_ = ordner;
    gewaehlt_ = wahl;
    accept();
}

// --- Aufbau ---------------------------------------------------------------------------

Optionsdialog::Optionsdialog(Einstellungen& e, QSettings& s, Tisch& t, const Startumgebung& umgebung,
                             Kartenmotive* motive, int seite, QWidget* eltern)
    : QDialog(eltern), e_(e), s_(s), t_(t), umgebung_(umgebung) {
    // The order matters: OptionenLaden needs every widget that Aufbauen creates, and the tab is
    // chosen last.
    setObjectName(QStringLiteral("formeinstellungen"));
    setWindowTitle(QStringLiteral("Brix-Skat") + QStringLiteral(" - Optionen"));
    setModal(true);
    Aufbauen(motive);
    OptionenLaden();
    // seite is 1-based and clamped, so 0 opens the first tab and 7 opens the fifth (Internet).
    tabSeiten->setCurrentIndex(std::clamp(seite, 1, 5) - 1);
    // Solange der Dialog offen ist, ist der Ton an (für die Hörproben).
    tonVorher_ = t_.TonAn;
    // done puts tonVorher_ back on every way the dialog closes, whether accepted or rejected.
    t_.TonAn = true;
}

Optionsdialog::~Optionsdialog() = default;

void Optionsdialog::Aufbauen(Kartenmotive* motive) {
    // Builds the tabs and buttons, then connects the change signals of every control to Aenderung.
    tabSeiten = new QTabWidget(this);
    tabSeiten->setObjectName(QStringLiteral("tabSeiten"));
    struct Seite {
        QWidget* w;
        const char* text;
        const char* tipp;
    };
    // The page builders run in this order and each fills its member pointers. The pages are
    // created without a parent and become children of tabSeiten through addTab.
    const Seite seiten[] = {
        {SeiteSpielregeln(), "&Spielregeln", "Spielregeln einstellen"},
        {SeiteSpieler(), "S&pieler", "Namen und Eigenschaften der Spieler"},
        {SeiteAnzeige(motive), "A&nzeige", "Aussehen und Bedienung einstellen"},
        {SeiteAudio(), "A&udio", "Audioeigenschaften"},
        {SeiteInternet(), "&Internet", "Internet/Netzwerk"},
    };
    for (const Seite& s : seiten) {
        const int i = tabSeiten->addTab(s.w, U(s.text));
        tabSeiten->setTabToolTip(i, U(s.tipp));
    }

    cmdRueckgaengig = new QPushButton(QStringLiteral("&Rückgängig"), this);
    cmdAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdRueckgaengig->setObjectName(QStringLiteral("cmdRueckgaengig"));
    cmdAbbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // With auto-default off, Enter always triggers OK and not the last push button that had focus.
    for (QPushButton* b : {cmdRueckgaengig, cmdAbbrechen, cmdOk}) b->setAutoDefault(false);
    cmdOk->setDefault(true);  // Enter; Escape bricht ab (QDialog)
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Rückgängig reloads from e_. Since e_ is written only by OptionenUebernehmen, this restores
    // the values the dialog opened with and clears geaendert_.
    connect(cmdRueckgaengig, &QPushButton::clicked, this, [this] { OptionenLaden(); });

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(cmdRueckgaengig);
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdAbbrechen);
    knoepfe->addWidget(cmdOk);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(tabSeiten);
    lay->addLayout(knoepfe);
    lay->setSizeConstraint(QLayout::SetFixedSize);

    // Jede Änderung eines Steuerelements markiert die Optionen als geändert.
    for (QCheckBox* c : findChildren<QCheckBox*>()) connect(c, &QCheckBox::toggled, this, &Optionsdialog::Aenderung);
    // These loops run after all pages are added, so findChildren reaches every control through the
    // tab widget. A control added later of one of these five types is connected automatically.
    // Signals fired during loading are ignored by Aenderung's laedt_ check.
    for (QRadioButton* r : findChildren<QRadioButton*>())
        connect(r, &QRadioButton::toggled, this, &Optionsdialog::Aenderung);
    for (QComboBox* c : findChildren<QComboBox*>())
        connect(c, &QComboBox::currentIndexChanged, this, &Optionsdialog::Aenderung);
    for (QLineEdit* l : findChildren<QLineEdit*>()) connect(l, &QLineEdit::textChanged, this, &Optionsdialog::Aenderung);
    for (QSlider* s : findChildren<QSlider*>()) connect(s, &QSlider::valueChanged, this, &Optionsdialog::Aenderung);
}

QWidget* Optionsdialog::SeiteSpielregeln() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);
    auto* kopf = new QLabel(QStringLiteral("Die folgenden Regeln weichen von der Internationalen Skatordnung "
                                           "ab (Kneipenregeln):"),
                            w);
    kopf->setObjectName(QStringLiteral("labRegelnKopf"));
    kopf->setWordWrap(true);
    lay->addWidget(kopf);

    // chkHandDoppelt is stored inverted: checked means HandVerlorenDoppelt is false (see
    // OptionenLaden and OptionenUebernehmen).
    chkHandDoppelt = Kasten("chkHandDoppelt", "&Verlorene Handspiele nicht verdoppeln", w);
    chkKontraRe = Kasten("chkKontraRe", "&Kontra/Re zulassen", w);
    chkBockrunden = Kasten("chkBockrunden", "Spiel &mit Bockrunden", w);
    // Both boxes get the same tooltip text.
    for (QCheckBox* c : {chkKontraRe, chkBockrunden})
        c->setToolTip(QStringLiteral("Kontra und Re verdoppeln jeweils den Spielwert"));
    cmdBockregeln = new QPushButton(QStringLiteral("&Bockregeln..."), w);
    cmdBockregeln->setObjectName(QStringLiteral("cmdBockregeln"));
    cmdBockregeln->setAutoDefault(false);
    connect(cmdBockregeln, &QPushButton::clicked, this, &Optionsdialog::BockregelnOeffnen);
    lay->addWidget(chkHandDoppelt);
    lay->addWidget(chkKontraRe);
    auto* bock = new QHBoxLayout;
    bock->addWidget(chkBockrunden);
    bock->addSpacing(12);
    bock->addWidget(cmdBockregeln);
    bock->addStretch(1);
    lay->addLayout(bock);

    auto* raster = new QGridLayout;
    auto* labGeber = new QLabel(QStringLiteral("&Erster Geber:"), w);
    labGeber->setObjectName(QStringLiteral("labErsterGeber"));
    cboErsterGeber = new QComboBox(w);
    cboErsterGeber->setObjectName(QStringLiteral("cboErsterGeber"));
    cboErsterGeber->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    labGeber->setBuddy(cboErsterGeber);
    raster->addWidget(labGeber, 0, 0);
    raster->addWidget(cboErsterGeber, 0, 1, 1, 2, Qt::AlignLeft);
    auto* labRunden = new QLabel(QStringLiteral("Spielen&de nach"), w);
    labRunden->setObjectName(QStringLiteral("labSpielende"));
    txtRunden = new QLineEdit(w);
    txtRunden->setObjectName(QStringLiteral("txtRunden"));
    // Three characters at most, in a field wide enough for four digits. The allowed range is
    // checked by RundenPruefen when editing finishes and again in done.
    txtRunden->setMaxLength(3);
    txtRunden->setFixedWidth(txtRunden->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    labRunden->setBuddy(txtRunden);
    auto* labJe = new QLabel(QStringLiteral("Runden zu je 3 Spielen"), w);
    labJe->setObjectName(QStringLiteral("labRundenJe"));
    raster->addWidget(labRunden, 1, 0);
    raster->addWidget(txtRunden, 1, 1);
    raster->addWidget(labJe, 1, 2);
    raster->setColumnStretch(3, 1);
    lay->addLayout(raster);
    // Only editingFinished triggers the check, not each keystroke, so partial input such as an
    // empty field is not reset while typing.
    connect(txtRunden, &QLineEdit::editingFinished, this, [this] { RundenPruefen(); });

    chkNichtAufgeben = Kasten("chkNichtAufgeben", "Keine Spielabkür&zungen", w);
    chkAnfaenger = Kasten("chkAnfaenger", "Spiel&hilfen", w);
    chkAugen = Kasten("chkAugen", "Au&gen mitzählen", w);
    lay->addWidget(chkNichtAufgeben);
    lay->addWidget(chkAnfaenger);
    lay->addWidget(chkAugen);
    lay->addStretch(1);
    return w;
}

QWidget* Optionsdialog::SeiteSpieler() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);
    auto* raster = new QGridLayout;
    const char* zeilen[] = {"An&wender:", "&Linker Spieler:", "Rec&hter Spieler:"};
    // Seats 1 to 3 index the member arrays directly (1 is the user, 2 left, 3 right). Only seats 2
    // and 3 get a picture button, so cmdBild is filled only at those indexes.
    for (int s = 1; s <= 3; ++s) {
        auto* lab = new QLabel(U(zeilen[s - 1]), w);
        lab->setObjectName(QStringLiteral("labSpieler%1").arg(s));
        txtName[s] = new QLineEdit(w);
        txtName[s]->setObjectName(QStringLiteral("txtName%1").arg(s));
        // At most 12 characters, at least as wide as ten "W".
        txtName[s]->setMaxLength(12);
        txtName[s]->setMinimumWidth(txtName[s]->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWWW")));
        lab->setBuddy(txtName[s]);
        cboGeschlecht[s] = new QComboBox(w);
        cboGeschlecht[s]->setObjectName(QStringLiteral("cboGeschlecht%1").arg(s));
        cboGeschlecht[s]->addItems({QStringLiteral("Männlich"), QStringLiteral("Weiblich")});
        raster->addWidget(lab, s - 1, 0);
        raster->addWidget(txtName[s], s - 1, 1);
        raster->addWidget(cboGeschlecht[s], s - 1, 2);
        if (s >= 2) {
            cmdBild[s] = new QPushButton(QStringLiteral("Bild..."), w);
            cmdBild[s]->setObjectName(QStringLiteral("cmdBild%1").arg(s));
            cmdBild[s]->setAutoDefault(false);
            cmdBild[s]->setToolTip(s == 2 ? QStringLiteral("Bild des linken Spielers wählen")
                                          : QStringLiteral("Bild des rechten Spielers wählen"));
            connect(cmdBild[s], &QPushButton::clicked, this, [this, s] { BildOeffnen(s); });
            raster->addWidget(cmdBild[s], s - 1, 3);
        }
        // Each name edit updates the name labels and the "Au&ch für" text on the audio page at
        // once.
        connect(txtName[s], &QLineEdit::textChanged, this, [this] { NamenAufAudioseite(); });
    }
    raster->setColumnStretch(4, 1);
    lay->addLayout(raster);
    lay->addSpacing(10);
    auto* hinweis1 = new QLabel(QStringLiteral("Dein eigenes Bild für Internet-Spiele legst Du im Internet-Profil "
                                               "fest (Seite Internet)."),
                                w);
    auto* hinweis2 = new QLabel(QStringLiteral("Die Stimmen der Spieler wählst Du auf der Seite Audio."), w);
    hinweis1->setObjectName(QStringLiteral("labHinweisBild"));
    hinweis2->setObjectName(QStringLiteral("labHinweisStimme"));
    for (QLabel* l : {hinweis1, hinweis2}) {
        l->setWordWrap(true);
        lay->addWidget(l);
    }
    lay->addStretch(1);
    return w;
}

QWidget* Optionsdialog::SeiteAnzeige(Kartenmotive* motive) {
    auto* w = new QWidget;
    auto* lay = new QHBoxLayout(w);
    auto* links = new QVBoxLayout;
    chkSpieltempo = Kasten("chkSpieltempo", "Stich &zeitverzögert einsammeln", w);
    chkMausklick = Kasten("chkMausklick", "Stich erst nach &Mausklick einsammeln", w);
    chkLangsam = Kasten("chkLangsam", "Paus&e zwischen den Karten", w);
    chkAnimation = Kasten("chkAnimation", "Anima&tionen", w);
    chkAlpha = Kasten("chkAlpha", "A&lphablending (Ein- und Ausblendeffekte)", w);
    chkTextur = Kasten("chkTextur", "&Hintergrundtextur", w);
    chkFaechern = Kasten("chkFaechern", "Karten fächern", w);
    chkKompatibel = Kasten("chkKompatibel", "Kompati&bilitätsmodus", w);
    chkKompatibel->setToolTip(QStringLiteral("Grafikoperationen im Komatibilitätsmodus ausführen"));
    for (QCheckBox* c : {chkSpieltempo, chkMausklick, chkLangsam, chkAnimation, chkAlpha, chkTextur, chkFaechern,
                         chkKompatibel})
        links->addWidget(c);
    links->addStretch(1);
    lay->addLayout(links);

    auto* rechts = new QVBoxLayout;
    auto* grafik = new QGroupBox(QStringLiteral("&Grafikleistung Deines PCs"), w);
    grafik->setObjectName(QStringLiteral("fraGrafik"));
    sldGrafik = new QSlider(Qt::Horizontal, grafik);
    sldGrafik->setObjectName(QStringLiteral("sldGrafik"));
    sldGrafik->setRange(1, 5);
    sldGrafik->setSingleStep(1);
    sldGrafik->setPageStep(1);
    sldGrafik->setTickInterval(1);
    sldGrafik->setTickPosition(QSlider::TicksBelow);
    auto* gl = new QGridLayout(grafik);
    gl->addWidget(sldGrafik, 0, 0, 1, 2);
    auto* langsam = new QLabel(QStringLiteral("langsam"), grafik);
    auto* schnell = new QLabel(QStringLiteral("schnell"), grafik);
    langsam->setObjectName(QStringLiteral("labLangsam"));
    schnell->setObjectName(QStringLiteral("labSchnell"));
    gl->addWidget(langsam, 1, 0, Qt::AlignLeft);
    gl->addWidget(schnell, 1, 1, Qt::AlignRight);
    rechts->addWidget(grafik);

    auto* satz = new QGroupBox(QStringLiteral("&Kartensatz:"), w);
    satz->setObjectName(QStringLiteral("fraKartensatz"));
    auto* sl = new QGridLayout(satz);
    auto* hinweis = new QLabel(QStringLiteral("Änderung des Kartensatzes wirkt sich erst ab dem nächsten Spiel aus!"),
                               satz);
    hinweis->setObjectName(QStringLiteral("labKartensatzHinweis"));
    hinweis->setWordWrap(true);
    sl->addWidget(hinweis, 0, 0, 1, 2);
    // Die Farbzeichen: ein Klick wählt ihren Kartensatz.
    auto zeichen = [&](Kartenstil stil, int farbe) {
        // Each symbol comes from the Kartenmotive when one is given. Otherwise German suits are
        // painted into a 20x20 pixmap, and French suits fall back to text characters.
        auto* b = new QToolButton(satz);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(20, 20));
        if (motive != nullptr) {
            b->setIcon(QIcon(motive->Farbzeichen(stil, farbe, 20)));
        } else if (stil == Kartenstil::Deutsch) {
            QPixmap bild(20, 20);
            bild.fill(Qt::transparent);
            QPainter p(&bild);
            p.setRenderHint(QPainter::Antialiasing);
            Kartenmotive::DeutscheFarbeMalen(p, farbe, QRectF(1, 1, 18, 18));
            p.end();
            b->setIcon(QIcon(bild));
        } else {
            // farbe 1 to 4 picks ♦, ♥, ♠ and ♣ in this order.
            const char* z[] = {"♦", "♥", "♠", "♣"};
            b->setText(U(z[farbe - 1]));
        }
        return b;
    };
    auto* franz = new QHBoxLayout;
    auto* deutsch = new QHBoxLayout;
    for (int f = 1; f <= 4; ++f) {
        // 5 - f reverses the order: f=1 uses farbe 4, so in the text fallback the row runs ♣, ♠,
        // ♥, ♦ from left to right.
        picFranz[f] = zeichen(Kartenstil::Franzoesisch, 5 - f);
        picFranz[f]->setObjectName(QStringLiteral("picFranz%1").arg(f));
        picDeutsch[f] = zeichen(Kartenstil::Deutsch, 5 - f);
        picDeutsch[f]->setObjectName(QStringLiteral("picDeutsch%1").arg(f));
        franz->addWidget(picFranz[f]);
        deutsch->addWidget(picDeutsch[f]);
        // Clicking any symbol of a row selects that row's deck.
        connect(picFranz[f], &QToolButton::clicked, this, [this] { optFranzoesisch->setChecked(true); });
        connect(picDeutsch[f], &QToolButton::clicked, this, [this] { optDeutsch->setChecked(true); });
    }
    franz->addStretch(1);
    deutsch->addStretch(1);
    optFranzoesisch = new QRadioButton(QStringLiteral("&Französisch"), satz);
    optDeutsch = new QRadioButton(QStringLiteral("&Deutsch"), satz);
    optFranzoesisch->setObjectName(QStringLiteral("optFranzoesisch"));
    optDeutsch->setObjectName(QStringLiteral("optDeutsch"));
    chkHerzRot = Kasten("chkHerzRot", "Herz Rot, Pik schwarz", satz);
    sl->addLayout(franz, 1, 0);
    sl->addWidget(optFranzoesisch, 1, 1);
    sl->addLayout(deutsch, 2, 0);
    sl->addWidget(optDeutsch, 2, 1);
    sl->addWidget(chkHerzRot, 3, 0, 1, 2);
    // Zweifarbig gibt es nur beim französischen Blatt.
    connect(optDeutsch, &QRadioButton::toggled, this, [this](bool an) {
        // Choosing German clears and disables "Herz Rot". Switching back to French enables it
        // again but leaves it unchecked.
        if (an) chkHerzRot->setChecked(false);
        chkHerzRot->setEnabled(!an);
    });
    rechts->addWidget(satz);
    rechts->addStretch(1);
    lay->addLayout(rechts);
    return w;
}

QWidget* Optionsdialog::SeiteAudio() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);
    auto* sprache = new QGroupBox(QStringLiteral("Sprachausgabe"), w);
    sprache->setObjectName(QStringLiteral("fraSprachausgabe"));
    auto* spl = new QGridLayout(sprache);
    chkSprachausgabe = Kasten("chkSprachausgabe", "Sprachausgabe", sprache);
    chkAuchFuer = Kasten("chkAuchFuer", "Au&ch für ", sprache);
    chkKurz = Kasten("chkKurz", "Nur kurze Dialoge", sprache);
    chkGeraeusche = Kasten("chkGeraeusche", "&Geräusche", sprache);
    spl->addWidget(chkSprachausgabe, 0, 0);
    spl->addWidget(chkAuchFuer, 1, 0);
    spl->addWidget(chkKurz, 2, 0);
    spl->addWidget(chkGeraeusche, 3, 0);
    // Rechts daneben: je Sitz Name und Stimme, die Stimmen in einer Spalte
    // rechts vom längsten Namen.
    auto* stimmen = new QGridLayout;
    for (int s = 1; s <= 3; ++s) {
        // labStimmeName gets its text from NamenAufAudioseite and labStimme from StimmeZeigen.
        labStimmeName[s] = new QLabel(sprache);
        labStimmeName[s]->setObjectName(QStringLiteral("labStimmeName%1").arg(s));
        labStimme[s] = new QLabel(sprache);
        labStimme[s]->setObjectName(QStringLiteral("labStimme%1").arg(s));
        labStimme[s]->setTextFormat(Qt::RichText);
        // Link clicks only emit linkActivated; with this flag the label itself does not try to
        // open the "stimme" target.
        labStimme[s]->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        labStimme[s]->setCursor(Qt::PointingHandCursor);
        labStimme[s]->setToolTip(QStringLiteral("Stimme wählen"));
        connect(labStimme[s], &QLabel::linkActivated, this, [this, s] { StimmeWaehlen(s); });
        stimmen->addWidget(labStimmeName[s], s - 1, 0);
        stimmen->addWidget(labStimme[s], s - 1, 1);
    }
    stimmen->setHorizontalSpacing(10);
    stimmen->setVerticalSpacing(6);
    stimmen->setColumnStretch(2, 1);
    // The voice grid spans all four check-box rows in column 1, aligned to the top.
    spl->addLayout(stimmen, 0, 1, 4, 1, Qt::AlignTop);
    spl->setColumnMinimumWidth(0, 0);
    spl->setHorizontalSpacing(24);
    lay->addWidget(sprache);
    // Ohne Tonausgabe sind die Schalter gesperrt; der Hinweis sagt, warum.
    labKeinTon = new QLabel(QStringLiteral("Kein Tonausgabegerät gefunden: Sprachausgabe, Geräusche, "
                                           "Lautsprecher und Lautstärke sind deshalb gesperrt."),
                            w);
    labKeinTon->setObjectName(QStringLiteral("labKeinTon"));
    labKeinTon->setWordWrap(true);
    labKeinTon->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // Hidden by default; OptionenLaden shows it only when Startumgebung reports no sound device.
    labKeinTon->hide();
    lay->addWidget(labKeinTon);
    connect(chkSprachausgabe, &QCheckBox::toggled, this, &Optionsdialog::SprachausgabeGeschaltet);

    auto* raster = new QGridLayout;
    const char* zeilen[] = {"Anwender:", "Linker Spieler:", "Rechter Spieler:"};
    auto* labKanal = new QLabel(QStringLiteral("Lautsprecher:"), w);
    auto* labLaut = new QLabel(QStringLiteral("Lautstärke:"), w);
    labKanal->setObjectName(QStringLiteral("labLautsprecher"));
    labLaut->setObjectName(QStringLiteral("labLautstaerke"));
    raster->addWidget(labKanal, 0, 1);
    raster->addWidget(labLaut, 0, 2, 1, 3);
    for (int s = 1; s <= 3; ++s) {
        auto* lab = new QLabel(U(zeilen[s - 1]), w);
        lab->setObjectName(QStringLiteral("labKanalSitz%1").arg(s));
        cboKanal[s] = new QComboBox(w);
        cboKanal[s]->setObjectName(QStringLiteral("cboKanal%1").arg(s));
        cboKanal[s]->addItems({QStringLiteral("Links"), QStringLiteral("Rechts"), QStringLiteral("Beide")});
        sldLautstaerke[s] = new QSlider(Qt::Horizontal, w);
        sldLautstaerke[s]->setObjectName(QStringLiteral("sldLautstaerke%1").arg(s));
        // The range is 0 to LautMax with fixed steps for arrows, paging and ticks. The value is
        // spread to both 16-bit halves only when it is played or stored.
        sldLautstaerke[s]->setRange(0, LautMax);
        sldLautstaerke[s]->setSingleStep(6535);
        sldLautstaerke[s]->setPageStep(21845);
        sldLautstaerke[s]->setTickInterval(6500);
        sldLautstaerke[s]->setTickPosition(QSlider::TicksBelow);
        sldLautstaerke[s]->setMinimumWidth(160);
        auto* leise = new QLabel(QStringLiteral("Leise"), w);
        auto* laut = new QLabel(QStringLiteral("Laut"), w);
        leise->setObjectName(QStringLiteral("labLeise%1").arg(s));
        laut->setObjectName(QStringLiteral("labLaut%1").arg(s));
        raster->addWidget(lab, s, 0);
        raster->addWidget(cboKanal[s], s, 1);
        raster->addWidget(leise, s, 2);
        raster->addWidget(sldLautstaerke[s], s, 3);
        raster->addWidget(laut, s, 4);
        // Hörprobe mit dem neuen Wert (beim Ziehen erst nach dem Loslassen).
        connect(cboKanal[s], &QComboBox::currentIndexChanged, this, [this, s] { Probe(s); });
        // While the handle is being dragged, valueChanged plays nothing, and the release plays the
        // sample once. Keyboard and page steps play at once.
        connect(sldLautstaerke[s], &QSlider::valueChanged, this, [this, s] {
            if (!sldLautstaerke[s]->isSliderDown()) Probe(s);
        });
        connect(sldLautstaerke[s], &QSlider::sliderReleased, this, [this, s] { Probe(s); });
    }
    raster->setColumnStretch(3, 1);
    lay->addLayout(raster);
    lay->addStretch(1);
    return w;
}

QWidget* Optionsdialog::SeiteInternet() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);
    chkIPerfragen = Kasten("chkIPerfragen", "Netzwerkadapter vor Tischeröffnung erfragen", w);
    chkAutoAdapter = Kasten("chkAutoAdapter",
                            "Automatische Adapterauswahl bei Modembetrieb (Nicht bei Routerbetrieb!)", w);
    lay->addWidget(chkIPerfragen);
    lay->addWidget(chkAutoAdapter);
    auto* raster = new QGridLayout;
    auto* labAdapter = new QLabel(QStringLiteral("IP des Netzwerkadapters:"), w);
    auto* labPort = new QLabel(QStringLiteral("Port:"), w);
    auto* labProxy = new QLabel(QStringLiteral("Name des Proxy-Servers"), w);
    labAdapter->setObjectName(QStringLiteral("labAdapter"));
    labPort->setObjectName(QStringLiteral("labPort"));
    labProxy->setObjectName(QStringLiteral("labProxy"));
    txtAdapter = new QLineEdit(w);
    txtPort = new QLineEdit(w);
    txtProxy = new QLineEdit(w);
    txtAdapter->setObjectName(QStringLiteral("txtAdapter"));
    txtPort->setObjectName(QStringLiteral("txtPort"));
    txtProxy->setObjectName(QStringLiteral("txtProxy"));
    txtAdapter->setMaxLength(15);
    txtPort->setMaxLength(5);
    // Five characters for the port, in a field as wide as six digits.
    txtPort->setFixedWidth(txtPort->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    labAdapter->setBuddy(txtAdapter);
    labPort->setBuddy(txtPort);
    labProxy->setBuddy(txtProxy);
    raster->addWidget(labAdapter, 0, 0);
    raster->addWidget(txtAdapter, 0, 1);
    raster->addWidget(labPort, 0, 2);
    raster->addWidget(txtPort, 0, 3);
    raster->addWidget(labProxy, 1, 0);
    raster->addWidget(txtProxy, 1, 1, 1, 3);
    lay->addLayout(raster);
    // Both fields are checked when editing finishes. done runs the same checks again in case the
    // field still has focus when OK is pressed.
    connect(txtAdapter, &QLineEdit::editingFinished, this, [this] { AdapterPruefen(); });
    connect(txtPort, &QLineEdit::editingFinished, this, [this] { PortPruefen(); });

    chkExternerBrowser = Kasten("chkExternerBrowser", "Nur externen Browser verwenden", w);
    chkBilder = Kasten("chkBilder", "Bilder der Mitspieler anzeigen", w);
    chkKeineSchatten = Kasten("chkKeineSchatten", "Keine Schattenbilder anzeigen, wenn kein Bild verfügbar ist", w);
    lay->addWidget(chkExternerBrowser);
    lay->addWidget(chkBilder);
    lay->addWidget(chkKeineSchatten);

    cmdProfil = new QPushButton(QStringLiteral("Internet-Pro&fil eingeben/ändern"), w);
    cmdRouter = new QPushButton(QStringLiteral("Web-Interface des Routers starten"), w);
    cmdStandard = new QPushButton(QStringLiteral("S&tandardwerte"), w);
    cmdProfil->setObjectName(QStringLiteral("cmdProfil"));
    cmdRouter->setObjectName(QStringLiteral("cmdRouter"));
    cmdStandard->setObjectName(QStringLiteral("cmdStandard"));
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* b : {cmdProfil, cmdRouter, cmdStandard}) {
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    knoepfe->addStretch(1);
    cmdRouter->hide();  // erst, wenn der Webdienst die eigene Adresse gemeldet hat
    connect(cmdProfil, &QPushButton::clicked, this, &Optionsdialog::ProfilKnopf);
    connect(cmdStandard, &QPushButton::clicked, this, &Optionsdialog::Standardwerte);
    connect(cmdRouter, &QPushButton::clicked, this, [this] {
        QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + Routeradresse(eigeneAdresse_)));
    });
    lay->addStretch(1);
    lay->addLayout(knoepfe);
    return w;
}

// --- Laden ----------------------------------------------------------------------------

bool Optionsdialog::Netzwerkspiel() const { return t_.Rolle != 0 || t_.Spielmodus == 3 || t_.Spielmodus == 4; }

void Optionsdialog::OptionenLaden() {
    // Every setChecked, setValue and setText below fires signals. With laedt_ set, Aenderung,
    // Probe, the three check functions and the automatic switching in SprachausgabeGeschaltet do
    // nothing. The flag is cleared at the end.
    laedt_ = true;
    const Einstellungen& e = e_;
    // Spielregeln
    chkHandDoppelt->setChecked(!e.HandVerlorenDoppelt);
    chkKontraRe->setChecked(e.KontraRe);
    chkBockrunden->setChecked(e.Bockrunden);
    bockOption_ = e.BockOption;
    // The list is rebuilt on each load so the entries follow e.Name: index 0 means random, and 1
    // to 3 are the seats. With ZufallVorhand false and ErsterGeber 5, index 3 is selected.
    cboErsterGeber->clear();
    cboErsterGeber->addItem(QStringLiteral("Zufällig bestimmen"));
    for (int s = 1; s <= 3; ++s) cboErsterGeber->addItem(OhneEnde(e.Name[s]));
    cboErsterGeber->setCurrentIndex(e.ZufallVorhand ? 0 : std::clamp(e.ErsterGeber, 1, 3));
    txtRunden->setText(QString::number(e.AbrNRunden));
    chkNichtAufgeben->setChecked(e.NichtAufgeben);
    chkAnfaenger->setChecked(e.Anfaengermodus);
    chkAugen->setChecked(e.Augen);
    // Spieler
    for (int s = 1; s <= 3; ++s) {
        txtName[s]->setText(OhneEnde(e.Name[s]));
        cboGeschlecht[s]->setCurrentIndex(e.Maennlich[s] ? 0 : 1);
    }
    // The pictures are edited in the bild_ copies; e itself changes only in OptionenUebernehmen.
    bild_[2] = e.SpPic2;
    bild_[3] = e.SpPic3;
    // When a picture is set, its path is added to the tooltip in parentheses.
    for (int s = 2; s <= 3; ++s)
        cmdBild[s]->setToolTip((s == 2 ? QStringLiteral("Bild des linken Spielers wählen")
                                       : QStringLiteral("Bild des rechten Spielers wählen")) +
                               (bild_[s].empty() ? QString() : QStringLiteral(" (") + Q(bild_[s]) + QLatin1Char(')')));
    // Anzeige
    chkSpieltempo->setChecked(e.Spieltempo);
    chkMausklick->setChecked(e.Mausklick);
    chkLangsam->setChecked(e.LangsamSpielen);
    chkAnimation->setChecked(e.Animation);
    chkAlpha->setChecked(e.Alpha);
    chkTextur->setChecked(e.hfoBGBRIX);
    chkFaechern->setChecked(e.Linksb);
    chkKompatibel->setChecked(e.Kompatibel);
    sldGrafik->setValue(std::clamp(e.Grafik, 1, 5));
    // Any Kartensatz other than KartensatzFranzoesisch is shown as German, and "Herz Rot" is then
    // cleared and disabled.
    const bool franz = e.Kartensatz == KartensatzFranzoesisch;
    optFranzoesisch->setChecked(franz);
    optDeutsch->setChecked(!franz);
    chkHerzRot->setChecked(franz && e.HerzRot);
    chkHerzRot->setEnabled(franz);
    // Audio
    chkSprachausgabe->setChecked(e.Sprachausgabe);
    chkAuchFuer->setChecked(e.SpracheSpieler1);
    chkKurz->setChecked(e.SimpleTexte);
    chkGeraeusche->setChecked(e.Geraeusche);
    for (int s = 1; s <= 3; ++s) {
        // wav_ holds each seat's voice folder until it is applied, and StimmeZeigen shows it as a
        // link.
        wav_[s] = e.Wav[s];
        StimmeZeigen(s);
        cboKanal[s]->setCurrentIndex(std::clamp(e.Kanal[s], 1, 3) - 1);
        // Only the lower 16 bits are used, capped at LautMax. A stored 0x03E803E8 gives 0x3E8 =
        // 1000.
        sldLautstaerke[s]->setValue(std::min<int>(static_cast<int>(e.Volume[s] & 0xFFFFu), LautMax));
    }
    NamenAufAudioseite();
    // This is called directly because setChecked emits toggled only when the state really changes.
    // With laedt_ set, it only sets the enabled states and, when speech is off, unchecks "Au&ch
    // für".
    SprachausgabeGeschaltet(e.Sprachausgabe);
    // Sets "Au&ch für" again after the call above, checked only if both speech and SpracheSpieler1
    // are on.
    chkAuchFuer->setChecked(e.Sprachausgabe && e.SpracheSpieler1);
    // Without a sound device, the volume, speaker, speech and noise controls stay locked, whatever
    // their saved values.
    const bool geraet = umgebung_.Soundgeraet;
    for (int s = 1; s <= 3; ++s) {
        sldLautstaerke[s]->setEnabled(geraet);
        cboKanal[s]->setEnabled(geraet);
    }
    chkSprachausgabe->setEnabled(geraet);
    chkGeraeusche->setEnabled(geraet);
    labKeinTon->setVisible(!geraet);
    // Internet
    chkIPerfragen->setChecked(e.IPerfragen);
    chkAutoAdapter->setChecked(e.AutoAdapter);
    txtAdapter->setText(Q(e.FavAdapter));
    txtPort->setText(QString::number(e.ServerPort));
    txtProxy->setText(Q(e.ProxyServer));
    chkExternerBrowser->setChecked(e.Win95);
    chkBilder->setChecked(e.Bilder);
    chkKeineSchatten->setChecked(e.NoPicAus);

    // Im Netzwerkspiel gelten die Regeln des Tisches.
    const bool netz = Netzwerkspiel();
    // Netzwerkspiel is true when Rolle is nonzero or Spielmodus is 3 or 4. These six boxes are
    // then shown cleared and locked, and OptionenUebernehmen skips them.
    for (QCheckBox* c : {chkHandDoppelt, chkKontraRe, chkBockrunden, chkMausklick, chkAnfaenger, chkNichtAufgeben}) {
        if (netz) c->setChecked(false);
        c->setEnabled(!netz);
    }
    // The casts give the initializer list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(cmdBockregeln), static_cast<QWidget*>(txtPort),
                       static_cast<QWidget*>(txtRunden), static_cast<QWidget*>(cboErsterGeber)})
        w->setEnabled(!netz);
    for (int s = 1; s <= 3; ++s) {
        txtName[s]->setEnabled(!netz);
        cboGeschlecht[s]->setEnabled(!netz);
    }

    // After a load nothing counts as changed, so Rückgängig stays disabled until the next edit.
    geaendert_ = false;
    cmdRueckgaengig->setEnabled(false);
    laedt_ = false;
}

void Optionsdialog::StimmeZeigen(int sitz) {
    // A built-in voice shows its display name. Any other folder shows its last path part, and an
    // empty path shows "?".
    const int st = StimmeVonOrdner(wav_[sitz]);
    QString name;
    if (st > 0)
        name = U(Stimmen[st - 1].Anzeige);
    else
        name = QFileInfo(Q(wav_[sitz])).fileName();  // eine eigene Stimme: ihr Ordnername
    if (name.isEmpty()) name = QStringLiteral("?");
    labStimme[sitz]->setText(Verweis(name));
    // The property holds the plain name, because the label text itself is HTML.
    labStimme[sitz]->setProperty("Stimme", name);
}

void Optionsdialog::NamenAufAudioseite() {
    // An empty name field gives just ":".
    for (int s = 1; s <= 3; ++s) labStimmeName[s]->setText(txtName[s]->text().trimmed() + QLatin1Char(':'));
    chkAuchFuer->setText(QStringLiteral("Au&ch für ") + txtName[1]->text().trimmed());
}

void Optionsdialog::SprachausgabeGeschaltet(bool an) {
    // The automatic switching runs only when the user toggles: turning speech on checks "Au&ch
    // für", and turning it off checks "Nur kurze Dialoge" and clears "Au&ch für".
    if (!laedt_) {
        if (an) {
            chkAuchFuer->setChecked(true);
        } else {
            chkKurz->setChecked(true);
            chkAuchFuer->setChecked(false);
        }
    }
    // "Au&ch für" is usable only with speech on and a sound device present.
    chkAuchFuer->setEnabled(an && umgebung_.Soundgeraet);
    if (!an) chkAuchFuer->setChecked(false);
    // Disabled voice links also make StimmeWaehlen return at once.
    for (int s = 1; s <= 3; ++s) labStimme[s]->setEnabled(an);
}

// --- Änderungen -----------------------------------------------------------------------

void Optionsdialog::Aenderung() {
    // Each user edit marks the options as changed and enables Rückgängig. done applies the options
    // only if this flag is set.
    if (laedt_) return;
    geaendert_ = true;
    cmdRueckgaengig->setEnabled(true);
}

void Optionsdialog::Probe(int sitz) {
    // Without a Hoerprobe callback, or during loading, nothing is played.
    if (laedt_ || !Hoerprobe) return;
    const std::uint32_t v = static_cast<std::uint32_t>(sldLautstaerke[sitz]->value());
    // Multiplying by 65537 copies the 16-bit value into both halves: 1000 × 65537 = 65537000 =
    // 0x03E803E8. OptionenUebernehmen stores the same form, and OptionenLaden reads back the lower
    // half.
    Hoerprobe(sitz, wav_[sitz], cboKanal[sitz]->currentIndex() + 1, v * 65537u);
}

void Optionsdialog::StimmeWaehlen(int sitz) {
    // Only one chooser is open at a time, and a disabled link (speech off) opens none.
    if (stimmwahl_ || !labStimme[sitz]->isEnabled()) return;
    auto* w = new Stimmwahl(umgebung_.Programmordner, StimmeVonOrdner(wav_[sitz]), wav_[sitz], this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    stimmwahl_ = w;
    // The handler runs only on accept. The chooser deletes itself when closed, since
    // WA_DeleteOnClose is set.
    connect(w, &QDialog::accepted, this, [this, w, sitz] {
        // Choosing the folder already in use changes nothing and does not mark the options as
        // changed.
        if (w->Ordner() == wav_[sitz]) return;
        wav_[sitz] = w->Ordner();
        StimmeZeigen(sitz);
        Aenderung();
    });
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
}

void Optionsdialog::BockregelnOeffnen() {
    // The Bockregeln callback gets the current option and returns the new one. Without a callback
    // the option stays the same.
    const int neu = Bockregeln ? Bockregeln(bockOption_) : bockOption_;
    if (neu == bockOption_) return;
    bockOption_ = neu;
    Aenderung();
    // Option 0 also clears Bockrunden; that toggle reaches Aenderung a second time, which does no
    // harm.
    if (neu == 0) chkBockrunden->setChecked(false);
}

void Optionsdialog::BildOeffnen(int sitz) {
    std::optional<std::string> neu;
    // A BildWaehlen callback takes the place of the file dialog; an empty optional means nothing
    // was chosen.
    if (BildWaehlen) {
        neu = BildWaehlen(sitz, bild_[sitz]);
    } else {
        // The file dialog starts in the program folder, or in the folder of the current picture if
        // one is set.
        const QString start = bild_[sitz].empty() ? Q(umgebung_.Programmordner) : QFileInfo(Q(bild_[sitz])).path();
        const QString datei = QFileDialog::getOpenFileName(this, QStringLiteral("Bild wählen"), start,
                                                           QStringLiteral("Bilder (*.jpg *.jpeg *.gif *.png *.bmp)"));
        // A cancelled dialog returns an empty name, so neu stays empty.
        if (!datei.isEmpty()) neu = datei.toStdString();
    }
    // A cancel, or the same file again, leaves bild_ and the change flag as they are.
    if (!neu || *neu == bild_[sitz]) return;
    bild_[sitz] = *neu;
    Aenderung();
}

void Optionsdialog::Standardwerte() {
    // Only the network page is reset. Each setter fires its change signal, so Aenderung marks the
    // options as changed.
    chkIPerfragen->setChecked(false);
    txtProxy->clear();
    // The port returns to 7001, except in Spielmodus 3, where the stored ServerPort is kept.
    txtPort->setText(t_.Spielmodus == 3 ? QString::number(e_.ServerPort) : QStringLiteral("7001"));
    txtAdapter->clear();
    chkAutoAdapter->setChecked(false);
}

void Optionsdialog::ProfilKnopf() {
    // In Spielmodus 3 the profile cannot be opened and only an explanation is shown.
    if (t_.Spielmodus == 3) {
        Meldung(QMessageBox::Information,
                QStringLiteral("Das Profil kann nicht geändert werden, während Sie im Internet spielen.") +
                    QLatin1Char('\n') +
                    QStringLiteral("Rufen Sie beim nächsten Programmstart die Einstellungen über das Startfenster "
                                   "auf!"));
        return;
    }
    // With a ProfilOeffnen callback, it takes over; without one, only the information message
    // appears.
    if (ProfilOeffnen) {
        ProfilOeffnen();
        return;
    }
    Meldung(QMessageBox::Information,
            QStringLiteral("Das Internet-Profil folgt in einer der nächsten Versionen."));
}

void Optionsdialog::EigeneAdresseSetzen(const QString& adresse) {
    eigeneAdresse_ = adresse;
    // The router button is visible only for a non-empty address.
    cmdRouter->setVisible(!adresse.isEmpty());
}

QString Optionsdialog::Routeradresse(const QString& eigene) {
    if (eigene.startsWith(QStringLiteral("192.168.178."))) return QStringLiteral("192.168.178.1");
    if (eigene.startsWith(QStringLiteral("192.168.2."))) return QStringLiteral("192.168.2.1");
    if (eigene.startsWith(QStringLiteral("192.168.1."))) return QStringLiteral("192.168.1.1");
    return eigene;
}

void Optionsdialog::Meldung(int symbol, const QString& text, std::function<void()> danach) {
    // While meldung_ still refers to an open message, new messages are dropped and danach does not
    // run.
    if (meldung_) return;  // eine Meldung auf einmal
    auto* m = new QMessageBox(static_cast<QMessageBox::Icon>(symbol), QStringLiteral("Brix-Skat"), text,
                              QMessageBox::Ok, this);
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->setObjectName(QStringLiteral("Meldung"));
    // danach runs after the message closes; AdapterPruefen uses it to put focus back on the
    // address field.
    if (danach) connect(m, &QMessageBox::finished, this, [danach = std::move(danach)] { danach(); });
    meldung_ = m;
    m->setWindowModality(Qt::ApplicationModal);
    m->show();
}

bool Optionsdialog::RundenPruefen() {
    // During loading the field is not checked and counts as valid.
    if (laedt_) return true;
    bool ok = false;
    // The text is trimmed before conversion. "12" passes; "0" converts but is too small; "abc"
    // does not convert.
    const int n = txtRunden->text().trimmed().toInt(&ok);
    if (ok && n >= 1 && n <= HoechsteRunden) return true;
    txtRunden->setText(QString::number(e_.AbrNRunden));
    // A number above HoechsteRunden gets a message. Any other invalid input (not a number, or
    // below 1) only beeps. Either way the field has already been reset to the saved AbrNRunden.
    if (ok && n > HoechsteRunden)
        Meldung(QMessageBox::Information, QStringLiteral("Partieende spätestens nach 96 Runden!"));
    else
        QApplication::beep();
    return false;
}

bool Optionsdialog::PortPruefen() {
    // Like RundenPruefen: skipped during loading, and invalid input resets the field to the saved
    // ServerPort.
    if (laedt_) return true;
    bool ok = false;
    const int n = txtPort->text().trimmed().toInt(&ok);
    // For example, "7001" passes, "65535" gets the range message and "x" gets the "nummerisch"
    // message.
    if (ok && n >= 1 && n <= 65534) return true;
    txtPort->setText(QString::number(e_.ServerPort));
    // Der Chat läuft auf dem Port dahinter; größer als 65534 geht nicht.
    Meldung(QMessageBox::Information, ok ? QStringLiteral("Die Portnummer muss zwischen 1 und 65534 liegen.")
                                         : QStringLiteral("Die Portnummer muss nummerisch sein."));
    return false;
}

bool Optionsdialog::AdapterPruefen() {
    if (laedt_) return true;
    // The trimmed text is written back into the field, so stray spaces disappear even when the
    // address is valid.
    const QString t = txtAdapter->text().trimmed();
    if (t != txtAdapter->text()) txtAdapter->setText(t);
    // An empty field is allowed.
    if (t.isEmpty()) return true;
    static const QRegularExpression muster(QStringLiteral("^[0-9.]*\\.[0-9.]*\\.[0-9.]*\\.[0-9.]*$"));
    if (muster.match(t).hasMatch()) return true;
    Meldung(QMessageBox::Critical, QStringLiteral("Die IP-Adresse ist falsch!"), [this] { txtAdapter->setFocus(); });
    return false;
}

// --- Übernehmen -----------------------------------------------------------------------

void Optionsdialog::done(int r) {
    // Every way of closing comes here: OK, Abbrechen, Escape and the window's close button.
    if (r == QDialog::Accepted) {
        // Ein falscher Wert in einem Feld, das noch den Fokus hat: erst die Meldung.
        if (!RundenPruefen() || !PortPruefen() || !AdapterPruefen()) return;
        // Returning before QDialog::done keeps the dialog open, so a failed check leaves it open
        // to correct. Only the first failing check runs, because || stops there. Without changes,
        // nothing is written.
        if (geaendert_) OptionenUebernehmen();
    }
    // Open messages and an open voice chooser are closed together with the dialog.
    if (meldung_) meldung_->close();
    if (stimmwahl_) stimmwahl_->close();
    t_.TonAn = tonVorher_;
    // The Blenden callback gets true only if the dialog is still visible when it closes.
    if (Blenden && isVisible()) Blenden(true);
    QDialog::done(r);
}

void Optionsdialog::OptionenUebernehmen() {
    // Writes the widgets into e and then into s_, in numbered steps; some values apply only
    // outside a network game or when Rolle is 0.
    Einstellungen& e = e_;
    const bool netz = Netzwerkspiel();
    // 1. Die Kästchen. Im Netzwerkspiel bleiben die Regeln, die der Tisch vorgibt.
    if (!netz) {
        // In a network game these five keep their stored values, since the table sets the rules.
        e.KontraRe = chkKontraRe->isChecked();
        e.Bockrunden = chkBockrunden->isChecked();
        e.NichtAufgeben = chkNichtAufgeben->isChecked();
        e.Anfaengermodus = chkAnfaenger->isChecked();
        e.Mausklick = chkMausklick->isChecked();
    }
    // These settings are written in every mode.
    e.Spieltempo = chkSpieltempo->isChecked();
    e.LangsamSpielen = chkLangsam->isChecked();
    e.Animation = chkAnimation->isChecked();
    e.Alpha = chkAlpha->isChecked();
    e.hfoBGBRIX = chkTextur->isChecked();
    e.Linksb = chkFaechern->isChecked();
    e.Kompatibel = chkKompatibel->isChecked();
    e.Sprachausgabe = chkSprachausgabe->isChecked();
    e.SpracheSpieler1 = chkAuchFuer->isChecked();
    e.SimpleTexte = chkKurz->isChecked();
    e.Geraeusche = chkGeraeusche->isChecked();
    e.IPerfragen = chkIPerfragen->isChecked();
    e.AutoAdapter = chkAutoAdapter->isChecked();
    e.Win95 = chkExternerBrowser->isChecked();
    e.Bilder = chkBilder->isChecked();
    e.NoPicAus = chkKeineSchatten->isChecked();
    e.Grafik = sldGrafik->value();
    // The member copies edited through the Bockregeln and picture dialogs are written here.
    e.BockOption = bockOption_;
    e.SpPic2 = bild_[2];
    e.SpPic3 = bild_[3];
    // 2. Augen mitzählen.
    e.Augen = chkAugen->isChecked();
    // 3. Der erste Geber.
    const int geber = cboErsterGeber->currentIndex();
    // A seat is kept as first dealer only with Rolle 0. Index 0, or any nonzero Rolle, means a
    // random first dealer. For example, index 2 with Rolle 0 gives ErsterGeber 2.
    if (t_.Rolle == 0 && geber >= 1 && geber <= 3) {
        e.ZufallVorhand = false;
        e.ErsterGeber = geber;
    } else {
        e.ZufallVorhand = true;
    }
    // 4. Runden und Handspiele nur ohne Tischverbindung.
    if (t_.Rolle == 0) {
        // A field that does not convert gives 0, which the clamp turns into 1.
        e.AbrNRunden = std::clamp(txtRunden->text().trimmed().toInt(), 1, HoechsteRunden);
        e.HandVerlorenDoppelt = !chkHandDoppelt->isChecked();
        // HandVerlorenDoppelt and HandDoppelt are always stored as opposites of each other.
        e.HandDoppelt = chkHandDoppelt->isChecked();
        // With Rolle 0, Mutig is set for every seat on each apply.
        for (int s = 1; s <= 3; ++s) e.Mutig[s] = true;
    }
    // 5. Namen (ohne Leerzeichen; ein leeres Feld lässt den Namen) und Geschlecht.
    if (!netz) {
        for (int s = 1; s <= 3; ++s) {
            // Wie beim Lesen der Einstellungen: ohne Steuerzeichen, gekürzt, dann getrimmt.
            const std::string n = SpielernameBereinigen(txtName[s]->text().toStdString());
            // A name that is empty after cleaning keeps the stored name, and the gender is always
            // written.
            if (!n.empty()) e.Name[s] = n;
            e.Maennlich[s] = cboGeschlecht[s]->currentIndex() == 0;
        }
    }
    // 6. Der Kartensatz; er wechselt mit dem nächsten Spiel.
    const int satz = optDeutsch->isChecked() ? 1 : KartensatzFranzoesisch;
    // "Herz Rot" counts only with the French deck, so the German deck always stores false.
    const bool herzRot = satz == KartensatzFranzoesisch && chkHerzRot->isChecked();
    // This compares against e before the two lines below overwrite it; in the other order the
    // change would never be seen.
    kartensatzGewechselt_ = satz != e.Kartensatz || herzRot != e.HerzRot;
    e.Kartensatz = satz;
    e.HerzRot = herzRot;
    // 7. Stimme, Lautsprecher und Lautstärke je Sitz.
    for (int s = 1; s <= 3; ++s) {
        // The voice folders come from wav_, the speaker is the 1-based list index, and the volume
        // is spread to both halves as in Probe.
        e.Wav[s] = wav_[s];
        e.Kanal[s] = cboKanal[s]->currentIndex() + 1;
        // For example, a slider value of 21845 is stored as 21845 × 65537.
        e.Volume[s] = static_cast<std::uint32_t>(sldLautstaerke[s]->value()) * 65537u;
    }
    // 8. Netzwerk.
    e.FavAdapter = txtAdapter->text().trimmed().toStdString();
    e.ProxyServer = txtProxy->text().trimmed().toStdString();
    // The port was checked in done before this runs.
    e.ServerPort = txtPort->text().trimmed().toInt();
    // 9. Schreiben.
    EinstellungenSchreiben(s_, e, t_.Rolle, t_.Spielmodus);
    // sync writes the QSettings out at once instead of waiting for Qt to do it later.
    s_.sync();
    // uebernommen_ records that the settings were written during this dialog.
    uebernommen_ = true;
}

}  // namespace brix
