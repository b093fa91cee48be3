/*
 * Implements the chat dialog and a small editor for the stock-phrase file. The chat builds its
 * toolbar, history, input line, network row and popup emoticon panel in the constructor. It then
 * restores its place and window switches and loads the phrases. It reaches the rest of the program
 * only through optional callbacks such as Lage, Online, Senden, Zustellbar, Ignoriert and
 * Geraeusch, and it checks each one before calling it. Outgoing text runs Absenden →
 * ChatSendungBauen → Senden and is echoed locally. Incoming lines and system lines arrive through
 * ChatZeileAnzeigen and SystemZeile, and all three paths end in Anzeigen. Style and window options
 * live in the shared Einstellungen and are written through Speichern after every change.
 * ChatAnTischBinden wires the callbacks to a table and its connection for play on the local
 * network.
 */
#include "ui/Chatfenster.h"

#include <QAction>
#include <QSignalBlocker>
#include <algorithm>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QMoveEvent>
#include <QWindow>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/Tisch.h"
#include "net/Tischverbindung.h"
#include "settings/Einstellungen.h"
#include "ui/Fensterplatz.h"
#include "ui/Spielerliste.h"

// Die Bilder liegen in einer statischen Bibliothek: einmal anmelden.
static void ChatbilderAnmelden() { Q_INIT_RESOURCE(chatbilder); }

namespace brix {

namespace {

const QString Titel = QStringLiteral("Brix-Skat");
// Edge length in pixels of an emoticon drawn in the history.
constexpr int Bildkante = 20;

// Pads the number to two digits, so picture 3 becomes ":/chat/03.svg".
QString Bildpfad(int bild) { return QStringLiteral(":/chat/%1.svg").arg(bild, 2, 10, QLatin1Char('0')); }

// Renders the SVG scaled into a transparent square of the given edge length.
QImage BildMalen(int bild, int kante) {
    QImage img(kante, kante, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QSvgRenderer r(Bildpfad(bild));
    QPainter p(&img);
    r.render(&p);
    return img;
}

// Unpacks a colour stored with red in the lowest byte, then green, then blue. For example,
// 0x0080FF gives red 255, green 128 and blue 0.
QColor AusWindowsfarbe(std::int32_t w) { return QColor(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF); }
std::int32_t NachWindowsfarbe(const QColor& c) { return Windowsfarbe(c.red(), c.green(), c.blue()); }

// Ein Knopf der Werkzeugleiste mit Text (kurz) und Tipp.
QToolButton* Werkzeug(QWidget* eltern, const QString& text, const QString& tipp, bool schalter = false) {
    // Auto-raise keeps the buttons flat until the mouse is over them. Checkable buttons act as
    // switches.
    auto* k = new QToolButton(eltern);
    k->setText(text);
    k->setToolTip(tipp);
    k->setCheckable(schalter);
    k->setAutoRaise(true);
    return k;
}

}  // namespace

// Takes the button colour of the palette and divides its brightness by 1.8.
QColor SystemFarbe(const QPalette& p) { return p.color(QPalette::Button).darker(180); }

// Caption of the send button. With no recipient it is "An Foyer" in the foyer and "&Senden"
// otherwise. "Foyer" in any case gives "An Foyer". Names starting with "Tisch " are kept, but cut
// to "Ti. " plus the rest when they are longer than 15 characters, so "Tisch Sonnenschein" becomes
// "Ti. Sonnenschein". Any other name becomes "An " plus the name. '&' is doubled so that a name
// cannot set an accelerator.
QString SendeAufschrift(const QString& empfaenger, bool imFoyer) {
    QString name = empfaenger;
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (empfaenger.isEmpty()) return imFoyer ? QStringLiteral("An Foyer") : QStringLiteral("&Senden");
    if (empfaenger.compare(QStringLiteral("Foyer"), Qt::CaseInsensitive) == 0) return QStringLiteral("An Foyer");
    if (empfaenger.startsWith(QStringLiteral("Tisch ")))
        return empfaenger.size() > 15 ? QStringLiteral("Ti. ") + name.mid(6) : name;
    return QStringLiteral("An ") + name;
}

// --- Floskeleditor -------------------------------------------------------------------

Floskeleditor::Floskeleditor(const QString& pfad, QWidget* eltern) : QDialog(eltern), pfad_(pfad) {
    setWindowTitle(Titel + QStringLiteral(" - Floskeleditor"));
    auto* l = new QVBoxLayout(this);
    txtFloskeln = new QPlainTextEdit(this);
    txtFloskeln->setLineWrapMode(QPlainTextEdit::NoWrap);
    // An unreadable or missing file leaves the editor empty. The modified flag is cleared after
    // loading, so only the user's edits count as changes.
    QFile f(pfad_);
    if (f.open(QIODevice::ReadOnly)) txtFloskeln->setPlainText(QString::fromUtf8(f.readAll()));
    txtFloskeln->document()->setModified(false);
    l->addWidget(txtFloskeln, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    cmdSpeichern = new QPushButton(QStringLiteral("&Speichern"), this);
    knoepfe->addWidget(cmdSpeichern);
    l->addLayout(knoepfe);
    connect(cmdSpeichern, &QPushButton::clicked, this, [this] { Speichern(); });
    resize(360, 320);
}

// Adds a final newline if one is missing, and writes through QSaveFile, so the old file is
// replaced only after a successful commit. On failure it warns, keeps the modified flag and
// returns false. On success it clears the flag and calls Gespeichert so the chat can reload.
bool Floskeleditor::Speichern() {
    QSaveFile f(pfad_);
    QString text = txtFloskeln->toPlainText();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !f.commit()) {
        QMessageBox::warning(this, Titel, QStringLiteral("Die Floskeln konnten nicht gespeichert werden:\n") + pfad_);
        return false;
    }
    txtFloskeln->document()->setModified(false);
    if (Gespeichert) Gespeichert();
    return true;
}

// If there are unsaved changes, the user is asked first. Cancel, or a failed save, keeps the
// editor open, and No discards the changes.
void Floskeleditor::closeEvent(QCloseEvent* e) {
    if (txtFloskeln->document()->isModified()) {
        const auto a = QMessageBox::question(this, Titel, QStringLiteral("Änderungen speichern?"),
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (a == QMessageBox::Cancel || (a == QMessageBox::Yes && !Speichern())) {
            e->ignore();
            return;
        }
    }
    e->accept();
}

// --- Chatfenster ---------------------------------------------------------------------

Chatfenster::Chatfenster(Einstellungen& e, QSettings* speicher, const QString& ordner, QWidget* eltern)
    : QDialog(eltern), e_(e), speicher_(speicher), ordner_(ordner) {
    // The resources must be registered before the first image path below is used.
    ChatbilderAnmelden();
    setWindowTitle(Titel + QStringLiteral(" - Chat"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    auto* l = new QVBoxLayout(this);

    // Werkzeugleiste
    auto* leiste = new QHBoxLayout;
    cmdFarbe = Werkzeug(this, QStringLiteral("Farbe"), QStringLiteral("Farbe wählen"));
    cmdFett = Werkzeug(this, QStringLiteral("F"), QStringLiteral("Fettschrift"), true);
    QFont ff = cmdFett->font();
    ff.setBold(true);
    cmdFett->setFont(ff);
    cmdKursiv = Werkzeug(this, QStringLiteral("K"), QStringLiteral("Schrägschrift"), true);
    QFont fk = cmdKursiv->font();
    fk.setItalic(true);
    cmdKursiv->setFont(fk);
    cmdGroesse[0] = Werkzeug(this, QStringLiteral("A"), QStringLiteral("Große Schriftart"), true);
    cmdGroesse[1] = Werkzeug(this, QStringLiteral("a"), QStringLiteral("Mittelgroße Schrift"), true);
    cmdGroesse[2] = Werkzeug(this, QStringLiteral("ᵃ"), QStringLiteral("Kleine Schrift"), true);
    cmdBilder = Werkzeug(this, QString(), QStringLiteral("Grafik einfügen"));
    cmdBilder->setIcon(QIcon(Bildpfad(1)));
    cmdFloskeln = Werkzeug(this, QStringLiteral("Floskeln"), QStringLiteral("Floskeln einfügen/editieren"));
    cmdMenue = Werkzeug(this, QStringLiteral("Menü"), QStringLiteral("Chatmenü"));
    for (QToolButton* k : {cmdFarbe, cmdFett, cmdKursiv}) leiste->addWidget(k);
    leiste->addSpacing(6);
    for (QToolButton* k : cmdGroesse) leiste->addWidget(k);
    leiste->addSpacing(6);
    leiste->addWidget(cmdBilder);
    leiste->addWidget(cmdFloskeln);
    leiste->addStretch(1);
    leiste->addWidget(cmdMenue);
    l->addLayout(leiste);
    // All toolbar buttons except the menu button, so knapp mode can hide them together.
    werkzeuge_ = {cmdFarbe, cmdFett, cmdKursiv, cmdGroesse[0], cmdGroesse[1], cmdGroesse[2], cmdBilder, cmdFloskeln};

    // Verlauf und Floskelliste
    auto* mitte = new QHBoxLayout;
    txtVerlauf = new QTextEdit(this);
    txtVerlauf->setReadOnly(true);
    txtVerlauf->setAcceptRichText(false);
    txtVerlauf->setUndoRedoEnabled(false);
    txtVerlauf->setLineWrapMode(QTextEdit::WidgetWidth);
    txtVerlauf->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtVerlauf->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each message is one block, so the history keeps the latest 2000 messages and drops the
    // oldest first.
    txtVerlauf->document()->setMaximumBlockCount(2000);
    // Registers pictures 1 to 26 under "emoticon:N", the names that Anzeigen puts into its image
    // formats.
    for (int b = 1; b <= 26; ++b)
        txtVerlauf->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("emoticon:%1").arg(b)),
                                            BildMalen(b, Bildkante));
    mitte->addWidget(txtVerlauf, 1);
    lstFloskeln = new QListWidget(this);
    lstFloskeln->setToolTip(QStringLiteral("Floskeln in Chat übertragen"));
    lstFloskeln->setMaximumWidth(180);
    lstFloskeln->hide();
    mitte->addWidget(lstFloskeln);
    l->addLayout(mitte, 1);

    // Eingabe
    auto* zeile = new QHBoxLayout;
    txtEingabe = new QLineEdit(this);
    txtEingabe->setMaxLength(400);
    cmdSenden = new QPushButton(QStringLiteral("&Senden"), this);
    cmdSenden->setDefault(true);
    zeile->addWidget(txtEingabe, 1);
    zeile->addWidget(cmdSenden);
    l->addLayout(zeile);

    // Tisch: abmelden, verlassen (in der knappen Form nur im Menü)
    zeileNetz_ = new QWidget(this);
    auto* netz = new QHBoxLayout(zeileNetz_);
    netz->setContentsMargins(0, 0, 0, 0);
    // These buttons start hidden and without text. ChatmenueVorbereiten copies only the visible
    // ones into the menu.
    for (auto& k : cmdAbmelden) {
        k = new QPushButton(zeileNetz_);
        k->hide();
        netz->addWidget(k);
    }
    netz->addStretch(1);
    cmdVerlassen = new QPushButton(QStringLiteral("&Vom Tisch abmelden"), zeileNetz_);
    netz->addWidget(cmdVerlassen);
    l->addWidget(zeileNetz_);
    lblStatus = new QLabel(this);
    lblStatus->setFrameShape(QFrame::StyledPanel);
    lblStatus->setTextFormat(Qt::PlainText);
    l->addWidget(lblStatus);

    // Emoticon-Tafel: die Bilder 1..18, der Code darunter.
    Bildertafel = new QFrame(this, Qt::Popup);
    Bildertafel->setFrameShape(QFrame::Box);
    auto* raster = new QGridLayout(Bildertafel);
    raster->setSpacing(2);
    for (int i = 0; i < 18; ++i) {
        const Emoticon& em = Emoticons[static_cast<std::size_t>(i)];
        auto* k = new QToolButton(Bildertafel);
        k->setIcon(QIcon(Bildpfad(em.Bild)));
        k->setIconSize(QSize(24, 24));
        k->setText(QString::fromUtf8(em.Code.data(), static_cast<qsizetype>(em.Code.size())));
        k->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        k->setAutoRaise(true);
        raster->addWidget(k, i / 6, i % 6);
        cmdBild[static_cast<std::size_t>(i)] = k;
        // The code is captured by value and inserted with a space on each side, so it stands as a
        // word of its own.
        connect(k, &QToolButton::clicked, this, [this, code = k->text()] {
            Bildertafel->hide();
            txtEingabe->insert(QStringLiteral(" ") + code + QStringLiteral(" "));
            txtEingabe->setFocus();
        });
    }
    connect(cmdBilder, &QToolButton::clicked, this, [this] {
        Bildertafel->adjustSize();
        Bildertafel->move(cmdBilder->mapToGlobal(QPoint(0, cmdBilder->height())));
        Bildertafel->show();
    });

    // Floskeln
    mnuFloskeln = new QMenu(this);
    mnuFloskelnBearbeiten = new QAction(QStringLiteral("Floskeln bearbeiten"), this);
    mnuFloskelliste = new QAction(QStringLiteral("Floskeln in Chat übertragen"), this);
    mnuFloskelliste->setCheckable(true);
    connect(mnuFloskelnBearbeiten, &QAction::triggered, this, [this] { EditorOeffnen(); });
    // The checkable action shows and hides the phrase list directly.
    connect(mnuFloskelliste, &QAction::toggled, lstFloskeln, &QWidget::setVisible);
    connect(cmdFloskeln, &QToolButton::clicked, this, [this] {
        mnuFloskeln->popup(cmdFloskeln->mapToGlobal(QPoint(0, cmdFloskeln->height())));
    });
    // A single click copies a phrase into the input line, and a double click also sends it.
    connect(lstFloskeln, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { txtEingabe->setText(i->text()); });
    connect(lstFloskeln, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) {
        txtEingabe->setText(i->text());
        Absenden();
    });

    // Chatmenü
    mnuChat = new QMenu(this);
    mnuNetz = mnuChat->addMenu(QStringLiteral("&Optionen"));
    // Binds a checkable action to a bool in e_ by reference, so e_ must outlive the window. Each
    // toggle writes the value, reapplies the window switches and saves.
    const auto schalter = [this](const QString& text, bool& wert) {
        QAction* a = mnuChat->addAction(text);
        a->setCheckable(true);
        a->setChecked(wert);
        connect(a, &QAction::toggled, this, [this, &wert](bool an) {
            wert = an;
            FensterschalterAnwenden();
            Speichern();
        });
        return a;
    };
    mnuTonChat = schalter(QStringLiteral("&Ton beim Chat"), e_.Chatbeep);
    mnuTonSystem = schalter(QStringLiteral("T&on bei Systemmeldungen"), e_.SysBeep);
    mnuTransparenz = schalter(QStringLiteral("Transparenz "), e_.Transparenz);
    mnuVordergrund = schalter(QStringLiteral("&Chat immer im Vordergrund"), e_.OnTop);
    mnuVerbindungscheck = mnuChat->addAction(QStringLiteral("&Verbindungscheck"));
    connect(mnuVerbindungscheck, &QAction::triggered, this, [this] {
        if (Verbindungscheck) Verbindungscheck();
        else QMessageBox::information(this, Titel, QStringLiteral("Der Verbindungscheck folgt mit einer späteren Version."));
    });
    mnuSystemUnterdruecken = mnuChat->addAction(QStringLiteral("&Systemmeldungen im Chatfenster unterdrücken"));
    mnuSystemUnterdruecken->setCheckable(true);
    // Keeps two separate settings: SysMsgs for internet play and SysMSG otherwise, chosen by the
    // current situation.
    connect(mnuSystemUnterdruecken, &QAction::toggled, this, [this](bool an) {
        (AktuelleLage().Internet ? e_.SysMsgs : e_.SysMSG) = an;
        Speichern();
    });
    mnuAlleSpieler = mnuChat->addAction(QStringLiteral("&Alle Spieler anzeigen"));
    mnuAlleSpieler->setCheckable(true);
    connect(mnuAlleSpieler, &QAction::toggled, this, [this](bool an) {
        if (AlleSpielerAnzeigen) AlleSpielerAnzeigen(an);
    });
    // The network submenu and the check states are rebuilt each time the menu is about to open.
    connect(mnuChat, &QMenu::aboutToShow, this, [this] { ChatmenueVorbereiten(); });
    connect(cmdMenue, &QToolButton::clicked, this, [this] {
        mnuChat->popup(cmdMenue->mapToGlobal(QPoint(0, cmdMenue->height())));
    });

    // Stil
    cmdFett->setChecked(e_.ChatBold);
    cmdKursiv->setChecked(e_.ChatItalic);
    connect(cmdFett, &QToolButton::toggled, this, [this](bool an) {
        e_.ChatBold = an;
        Speichern();
    });
    connect(cmdKursiv, &QToolButton::toggled, this, [this](bool an) {
        e_.ChatItalic = an;
        Speichern();
    });
    connect(cmdFarbe, &QToolButton::clicked, this, [this] { FarbeWaehlen(); });
    // Button 0 sets 12 pt, button 1 sets 10 pt and button 2 sets 8 pt.
    static constexpr int Punkte[3] = {12, 10, 8};
    for (std::size_t i = 0; i < 3; ++i)
        connect(cmdGroesse[i], &QToolButton::clicked, this, [this, i] {
            SchriftgroesseSetzen(Punkte[i]);
            Speichern();
        });
    // Applies the stored size, which SchriftgroesseSetzen snaps to one of the three steps.
    SchriftgroesseSetzen(e_.ChatSize);

    connect(cmdSenden, &QPushButton::clicked, this, [this] { Absenden(); });
    connect(txtEingabe, &QLineEdit::returnPressed, this, [this] { Absenden(); });
    resize(460, 320);
    PlatzWiederherstellen();
    FensterschalterAnwenden();
    FloskelnLaden();
}

// Without a Lage callback the own name is "Ich". Recipient and style are always overwritten here,
// whatever Lage returned.
Chatlage Chatfenster::AktuelleLage() const {
    Chatlage l;
    if (Lage) l = Lage();
    else l.EigenerName = "Ich";
    l.Empfaenger = empfaenger_.toStdString();
    l.Stil = EigenerStil(l.EigenerName);
    return l;
}

// Uses the chosen colour only when EigeneFarbe is set. Otherwise FarbeNachName derives the colour
// from the name.
Chatstil Chatfenster::EigenerStil(const std::string& name) const {
    return {e_.EigeneFarbe ? e_.Chatfarbe : FarbeNachName(name), e_.ChatBold, e_.ChatItalic};
}

// The order matters. When ChatSendungBauen says not to send, or Zustellbar vetoes, the text stays
// in the input line. Only then is the line cleared, handed to Senden and echoed locally.
void Chatfenster::Absenden() {
    const Chatlage lage = AktuelleLage();
    const Chatsendung s = ChatSendungBauen(txtEingabe->text().toStdString(), lage);
    if (!s.Senden) return;
    if (Zustellbar && !Zustellbar(s)) return;
    txtEingabe->clear();
    if (Senden) Senden(s);
    // Die eigene Zeile; eine private nennt hier (nur hier, nicht auf der
    // Leitung), an wen sie ging: "Anna an Bert (Privat): ...".
    const Chatanzeige a = ChatZeileZerlegen(s.Zeile);
    // Names are cut to ChatNamenGrenze before they are shown.
    QString absender = QString::fromStdString(ChatTextBereinigen(lage.EigenerName, ChatNamenGrenze));
    if (s.Privat && !s.Empfaenger.empty())
        absender += QStringLiteral(" an ") + QString::fromStdString(ChatTextBereinigen(s.Empfaenger, ChatNamenGrenze));
    Anzeigen(absender, QString::fromStdString(a.Nachricht), a.Stil, s.Privat, false);
    // A minimized chat is restored, so the sender sees the line.
    if (isMinimized()) showNormal();
}

// Lines that are own or have no sender are shown under the own name. Foreign lines are checked
// against the ignore callback before any sound. The sound plays only when the window is not
// minimized, and a minimized window is restored.
void Chatfenster::ChatZeileAnzeigen(const QString& zeile, bool eigene, bool privat) {
    const Chatanzeige a = ChatZeileZerlegen(zeile.toStdString());
    QString absender = QString::fromStdString(a.Absender);
    std::string eigenerName = Lage ? Lage().EigenerName : std::string("Ich");
    if (eigene || absender.isEmpty()) absender = QString::fromStdString(ChatTextBereinigen(eigenerName, ChatNamenGrenze));
    if (!eigene) {
        if (Ignoriert && Ignoriert(absender)) return;
        if (e_.Chatbeep && !isMinimized() && Geraeusch) Geraeusch("Chat");
        if (isMinimized()) showNormal();
    }
    Anzeigen(absender, QString::fromStdString(a.Nachricht), a.Stil, privat || a.Privat, absender.isEmpty());
}

// A line that is not important is dropped when system messages are suppressed for the current
// situation. The text is cut to ChatTextGrenze.
void Chatfenster::SystemZeile(const QString& text, bool wichtig) {
    const bool internet = AktuelleLage().Internet;
    if (!wichtig && (internet ? e_.SysMsgs : e_.SysMSG)) return;
    if (e_.SysBeep && !isMinimized() && Geraeusch) Geraeusch("Chat2");
    Anzeigen(QString(), QString::fromStdString(ChatTextBereinigen(text.toStdString(), ChatTextGrenze)), {}, false, true);
}

// Adds one block per message. The sender is shown bold in the sender's colour, with " (Privat)"
// when private. The text is black with the sender's bold and italic. Emoticon pieces become
// 20-pixel images taken from the registered resources. Afterwards the view scrolls to the end.
void Chatfenster::Anzeigen(const QString& absender, const QString& nachricht, const Chatstil& stil, bool privat,
                           bool system) {
    QTextCursor c(txtVerlauf->document());
    c.movePosition(QTextCursor::End);
    // No block is inserted for the first message, so the history does not start with an empty
    // line.
    if (!txtVerlauf->document()->isEmpty()) c.insertBlock();
    QTextCharFormat name;
    name.setFontWeight(QFont::Bold);
    if (system) {
        // Die Farbe der Knöpfe, abgedunkelt: auf weißem Grund sonst kaum lesbar.
        const QColor knopf = SystemFarbe(palette());
        name.setForeground(knopf);
        c.insertText(QStringLiteral("System: "), name);
        QTextCharFormat text;
        text.setForeground(knopf);
        c.insertText(nachricht, text);
    } else {
        name.setForeground(AusWindowsfarbe(stil.Farbe));
        c.insertText(absender + (privat ? QStringLiteral(" (Privat)") : QString()) + QStringLiteral(": "), name);
        QTextCharFormat text;
        text.setForeground(QColor(Qt::black));
        text.setFontWeight(stil.Fett ? QFont::Bold : QFont::Normal);
        text.setFontItalic(stil.Kursiv);
        for (const Chatstueck& s : EmoticonsErsetzen(nachricht.toStdString())) {
            if (s.Bild > 0) {
                QTextImageFormat bild;
                bild.setName(QStringLiteral("emoticon:%1").arg(s.Bild));
                bild.setWidth(Bildkante);
                bild.setHeight(Bildkante);
                c.insertImage(bild);
            } else {
                c.insertText(QString::fromStdString(s.Text), text);
            }
        }
    }
    txtVerlauf->verticalScrollBar()->setValue(txtVerlauf->verticalScrollBar()->maximum());
}

// The foyer caption applies only when on the internet and not at a table. In knapp mode the hidden
// button's caption, without '&', becomes the placeholder of the input line.
void Chatfenster::EmpfaengerSetzen(const QString& name) {
    empfaenger_ = name;
    const Chatlage l = AktuelleLage();
    cmdSenden->setText(SendeAufschrift(name, l.Internet && !l.AmTisch));
    if (knapp_) txtEingabe->setPlaceholderText(cmdSenden->text().remove(QLatin1Char('&')));
}

// The text is kept so that KnappSetzen can decide later whether the label is shown. In knapp mode
// an empty status hides the label.
void Chatfenster::StatusSetzen(const QString& text) {
    status_ = text;
    lblStatus->setText(text);
    if (knapp_) lblStatus->setVisible(!text.isEmpty());
}

// Knapp mode hides the network row, the toolbar except the menu, and the send button.
void Chatfenster::KnappSetzen(bool knapp) {
    knapp_ = knapp;
    zeileNetz_->setVisible(!knapp);
    // Von der Werkzeugleiste bleibt das Menü (mit den Floskeln); Schrift und
    // Bilder gibt es im breiten Chat.
    for (QWidget* w : werkzeuge_) w->setVisible(!knapp);
    // Die Eingabe bekommt die ganze Breite: Enter sendet, der Empfänger steht in ihr.
    cmdSenden->setVisible(!knapp);
    txtEingabe->setPlaceholderText(knapp ? cmdSenden->text().remove(QLatin1Char('&')) : QString());
    lblStatus->setVisible(!knapp || !status_.isEmpty());
    // Drei Zeilen Verlauf bleiben immer sichtbar.
    txtVerlauf->setMinimumHeight(knapp ? txtVerlauf->fontMetrics().lineSpacing() * 3 + 8 : 0);
    // Activates the layout so the minimum sizes are recomputed at once. RegelplatzSetzen reads
    // minimumSizeHint right after switching.
    if (layout() != nullptr) layout()->activate();
}

// Snaps to 12, 10 or 8 points: 11 or more gives 12, 9 and 10 give 10, and anything lower, 0
// included, gives 8. Only the button of the chosen size stays checked.
void Chatfenster::SchriftgroesseSetzen(int punkt) {
    punkt = punkt >= 11 ? 12 : punkt >= 9 ? 10 : 8;
    e_.ChatSize = punkt;
    QFont f = txtVerlauf->font();
    f.setPointSize(punkt);
    txtVerlauf->setFont(f);
    txtVerlauf->document()->setDefaultFont(f);
    const int index = punkt == 12 ? 0 : punkt == 10 ? 1 : 2;
    for (int i = 0; i < 3; ++i) cmdGroesse[static_cast<std::size_t>(i)]->setChecked(i == index);
}

// Cancelling the colour dialog yields an invalid colour and changes nothing. A chosen colour sets
// EigeneFarbe, so the name-derived colour no longer applies.
void Chatfenster::FarbeWaehlen() {
    const QColor alt = AusWindowsfarbe(EigenerStil(AktuelleLage().EigenerName).Farbe);
    const QColor neu = QColorDialog::getColor(alt, this, QStringLiteral("Farbe wählen"));
    if (!neu.isValid()) return;
    e_.Chatfarbe = NachWindowsfarbe(neu);
    e_.EigeneFarbe = true;
    Speichern();
}

// If the phrase file is missing from ordner_, the template is copied from the resources first. If
// that copy fails, the template is read directly. At most 1 MiB is read. Each line is trimmed and
// cleaned to 400 characters, and empty lines are skipped.
void Chatfenster::FloskelnLaden() {
    const QString pfad = ordner_ + QStringLiteral("/Floskeln.txt");
    if (!QFile::exists(pfad)) {
        QFile vorlage(QStringLiteral(":/chat/Floskeln.txt"));
        QSaveFile neu(pfad);
        if (vorlage.open(QIODevice::ReadOnly) && neu.open(QIODevice::WriteOnly)) {
            neu.write(vorlage.readAll());
            neu.commit();
        }
    }
    QFile f(pfad);
    if (!f.exists()) f.setFileName(QStringLiteral(":/chat/Floskeln.txt"));
    floskeln_.clear();
    if (f.open(QIODevice::ReadOnly)) {
        const QStringList zeilen = QString::fromUtf8(f.read(1 << 20)).split(QLatin1Char('\n'));
        for (const QString& z : zeilen) {
            const QString floskel = QString::fromStdString(ChatTextBereinigen(z.trimmed().toStdString(), 400)).trimmed();
            if (!floskel.isEmpty()) floskeln_ << floskel;
        }
    }
    FloskelnmenueAufbauen();
}

// Rebuilds the menu from scratch: the two fixed actions, a separator, then one action per phrase.
// '&' is doubled only in the menu text, while the list and the inserted text keep the phrase as
// written.
void Chatfenster::FloskelnmenueAufbauen() {
    mnuFloskeln->clear();
    mnuFloskeln->addAction(mnuFloskelnBearbeiten);
    mnuFloskeln->addAction(mnuFloskelliste);
    mnuFloskeln->addSeparator();
    lstFloskeln->clear();
    for (const QString& f : floskeln_) {
        QString text = f;
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* a = mnuFloskeln->addAction(text);
        connect(a, &QAction::triggered, this, [this, f] {
            txtEingabe->setText(f);
            txtEingabe->setFocus();
        });
        lstFloskeln->addItem(f);
    }
}

// Opens only one editor; a second call just raises it. The editor deletes itself on close, and
// each save reloads the phrases in the chat.
void Chatfenster::EditorOeffnen() {
    if (editor_) {
        editor_->raise();
        return;
    }
    editor_ = new Floskeleditor(ordner_ + QStringLiteral("/Floskeln.txt"), this);
    editor_->setAttribute(Qt::WA_DeleteOnClose);
    editor_->Gespeichert = [this] { FloskelnLaden(); };
    editor_->show();
}

// The title is "&Optionen" when the player is not at a table and no Online callback is set.
// Otherwise it names server or client by Gastgeber. Each visible sign-off button and the leave
// button get a menu action that clicks them.
void Chatfenster::ChatmenueVorbereiten() {
    const Chatlage l = AktuelleLage();
    mnuNetz->setTitle(!l.AmTisch && !Online  ? QStringLiteral("&Optionen")
                      : l.Gastgeber           ? QStringLiteral("&Netzwerkoptionen (Server)")
                                              : QStringLiteral("&Netzwerkoptionen (Client)"));
    mnuNetz->clear();
    for (QPushButton* k : cmdAbmelden) {
        if (k->isHidden()) continue;
        QString text = k->text();
        connect(mnuNetz->addAction(text), &QAction::triggered, k, &QPushButton::click);
    }
    connect(mnuNetz->addAction(cmdVerlassen->text()), &QAction::triggered, cmdVerlassen, &QPushButton::click);
    // Blocks the toggled signal, so setting the check from the settings neither writes nor saves.
    const QSignalBlocker sperre(mnuSystemUnterdruecken);
    mnuSystemUnterdruecken->setChecked(l.Internet ? e_.SysMsgs : e_.SysMSG);
    mnuAlleSpieler->setVisible(l.Internet);
}

// Transparency means 80 % opacity. Changing the stay-on-top flag hides a visible window, so the
// window is shown again. The flag is touched only when it differs, to avoid needless hiding.
void Chatfenster::FensterschalterAnwenden() {
    setWindowOpacity(e_.Transparenz ? 0.8 : 1.0);
    const bool oben = (windowFlags() & Qt::WindowStaysOnTopHint) != 0;
    if (oben != e_.OnTop) {
        const bool sichtbar = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, e_.OnTop);
        if (sichtbar) show();
    }
}

// Does nothing without a stored size. It uses the screen at the stored top-left corner, or the
// primary screen. The size is clamped between the minimum size and the free area minus the frame.
// The position is clamped so the frame fits. For example, with a free width of 1920 from 0, a
// width of 500 and a 16-pixel frame, x is at most 1404.
void Chatfenster::PlatzWiederherstellen() {
    if (e_.ChatWidth <= 0 || e_.ChatHeight <= 0) return;
    QScreen* bildschirm = QGuiApplication::screenAt(QPoint(e_.ChatLeft, e_.ChatTop));
    if (!bildschirm) bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm) return;
    // Der Rahmen des Fensters (erst nach dem Zeigen bekannt) zählt mit.
    const QSize rahmen = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    const QRect frei = bildschirm->availableGeometry();
    const int b = std::clamp(e_.ChatWidth, minimumSizeHint().width(), std::max(frei.width() - rahmen.width(), 1));
    const int h = std::clamp(e_.ChatHeight, minimumSizeHint().height(), std::max(frei.height() - rahmen.height(), 1));
    const int x = std::clamp(e_.ChatLeft, frei.left(), std::max(frei.left(), frei.right() - b - rahmen.width() + 1));
    const int y = std::clamp(e_.ChatTop, frei.top(), std::max(frei.top(), frei.bottom() - h - rahmen.height() + 1));
    resize(b, h);
    move(x, y);
}

// Places the chat by rule next to the table window. It is skipped while the table is hidden,
// minimized or has no screen. The space the player list covers is passed to ChatPlatz so the chat
// avoids it.
void Chatfenster::RegelplatzSetzen() {
    QWidget* tisch = parentWidget();
    if (!tisch || !tisch->isVisible() || tisch->isMinimized() || !tisch->screen()) return;
    QRect belegt;
    auto* liste = tisch->findChild<Spielerliste*>(QString(), Qt::FindDirectChildrenOnly);
    if (liste && liste->isVisible()) belegt = liste->frameGeometry();
    const QSize rahmen = frameGeometry().size() - size();
    const QRect bildschirm = tisch->screen()->availableGeometry();
    const auto platz = [&] {
        return ChatPlatz(bildschirm, tisch->frameGeometry(), QRect(tisch->mapToGlobal(QPoint(0, 0)), tisch->size()),
                         belegt, QSize(460, 320) + rahmen, minimumSizeHint() + rahmen);
    };
    // setzt_ marks these moves as the rule's own, so moveEvent ignores them.
    setzt_ = true;
    KnappSetzen(false);
    // The list gets its full height back before measuring, so ChatPlatz sees its real extent.
    if (liste) liste->UntenFreihalten(0);
    QRect r = platz();
    if (r.intersects(tisch->frameGeometry())) {
        // Kein Platz neben dem Tischfenster (kleiner Bildschirm): der Chat in
        // knapper Form, unten in der Spalte der Liste, die darüber endet, oder
        // ohne Liste links oben, über dem Stich. So verdeckt er weder Stich
        // noch Hand noch einen Dialog.
        KnappSetzen(true);
        const QSize knapp = minimumSizeHint() + rahmen;
        std::optional<QRect> unten;
        if (liste && liste->isVisible() && !liste->EigenerPlatz())
            unten = ChatUnterDerListe(bildschirm, QRect(tisch->mapToGlobal(QPoint(0, 0)), tisch->size()),
                                      liste->frameGeometry(), knapp);
        if (unten) {
            r = *unten;
            liste->UntenFreihalten(r.height());
        } else {
            r = platz();
        }
    }
    resize(r.size() - rahmen);
    move(r.topLeft());
    // The rule's place is remembered, so PlatzMerken does not store it and moveEvent can tell when
    // the player moves the chat.
    regelplatz_ = frameGeometry();
    setzt_ = false;
}

// Reacts only to a move of the knapp chat away from its rule place that is not made by the rule
// itself.
void Chatfenster::moveEvent(QMoveEvent* e) {
    QDialog::moveEvent(e);
    // Zieht der Spieler den knappen Chat unter der Liste weg, wird die Liste
    // wieder ganz hoch und der Chat wieder vollständig.
    if (!knapp_ || setzt_ || !isVisible() || !regelplatz_ || frameGeometry().topLeft() == regelplatz_->topLeft())
        return;
    if (QWidget* tisch = parentWidget())
        if (auto* liste = tisch->findChild<Spielerliste*>(QString(), Qt::FindDirectChildrenOnly))
            liste->UntenFreihalten(0);
    KnappSetzen(false);
}

// Stores the position and client size. It skips this while minimized, because that geometry is not
// a usable place.
void Chatfenster::PlatzMerken() {
    if (isMinimized()) return;
    // Wo die Regel ihn hingestellt hat, ist kein Platz des Spielers.
    if (regelplatz_ && frameGeometry() == *regelplatz_) return;
    e_.ChatLeft = x();
    e_.ChatTop = y();
    e_.ChatWidth = width();
    e_.ChatHeight = height();
    Speichern();
}

// Without a settings store, changes stay in e_ only.
void Chatfenster::Speichern() {
    if (speicher_) {
        ChatstilSchreiben(*speicher_, e_);
        speicher_->sync();
    }
}

// Saves the place first. While Online reports true, closing is refused and the window is restored
// instead.
void Chatfenster::closeEvent(QCloseEvent* e) {
    PlatzMerken();
    if (Online && Online()) {
        e->ignore();
        showNormal();
        return;
    }
    QDialog::closeEvent(e);
}

void Chatfenster::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Ein eigenes Fenster, nicht an das Tischfenster gebunden: wer den Chat
    // verkleinert, verkleinert nur ihn, nicht das ganze Programm.
    if (QWindow* w = windowHandle()) w->setTransientParent(nullptr);
    // With no stored width, the rule places the chat every time it is shown.
    if (e_.ChatWidth <= 0) {
        RegelplatzSetzen();
    } else if (!gezeigt_) {
        // Beim ersten Zeigen ist der Rahmen bekannt: der Platz noch einmal, ganz im Bildschirm.
        PlatzWiederherstellen();
    }
    gezeigt_ = true;
}

void Chatfenster::hideEvent(QHideEvent* e) {
    // Spontaneous hides, such as minimizing by the window system, neither store the place nor undo
    // knapp mode.
    if (!e->spontaneous()) PlatzMerken();
    if (!e->spontaneous() && knapp_) {
        // Die Liste, die dem Chat unten Platz gemacht hat, wird wieder so hoch wie der Tisch.
        if (QWidget* tisch = parentWidget())
            if (auto* liste = tisch->findChild<Spielerliste*>(QString(), Qt::FindDirectChildrenOnly))
                liste->UntenFreihalten(0);
        KnappSetzen(false);
    }
    QDialog::hideEvent(e);
}

// --- Am Tisch im lokalen Netz ---------------------------------------------------------

void ChatAnTischBinden(Chatfenster& chat, Tischverbindung& netz, const Tisch& t) {
    // The callbacks capture t, chat and netz by reference, so all three must outlive this wiring.
    // Rolle 0 means not at a table and 1 means host. The own name is taken from Spieler[1].
    chat.Lage = [&t] {
        Chatlage l;
        l.AmTisch = t.Rolle != 0;
        l.Gastgeber = t.Rolle == 1;
        l.EigenerName = Trimmen(t.Spieler[1].Name);
        return l;
    };
    chat.Online = [&t] { return t.Rolle != 0; };
    // Every line received over the table connection goes into the chat window.
    netz.ChatEmpfangen = [&chat](const std::string& zeile) { chat.ZeileZeigen(QString::fromStdString(zeile)); };
    chat.Senden = [&netz](const Chatsendung& s) {
        // Only sendings marked for the table go onto the connection. All others end here.
        if (s.UeberTisch) netz.ChatSenden(s.Zeile);
    };
}

}  // namespace brix
