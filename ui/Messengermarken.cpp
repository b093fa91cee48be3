/*
 * Draws the messenger marks as vector pictures and wraps them into a clickable label and a help
 * dialog. Each picture function paints into a 20 by 20 coordinate space. MessengerMalen picks one
 * by exact, case-sensitive name, scales the painter to the requested edge and returns a
 * transparent pixmap. MessengerTipp recognises the same names, and Setzen treats an empty tip as
 * an unknown name, so both lookups must list the same names. The help dialog builds its legend
 * from these two functions, so it shows the marks and tips the labels use.
 */
#include "ui/Messengermarken.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace brix {

namespace {

// Alle Bilder entstehen auf 20 x 20 und werden auf die Kante gestreckt.
void Buchstaben(QPainter& p, const QRectF& r, const QString& text, int groesse, const QColor& farbe) {
    // The font is requested by family name; Qt's font matching substitutes another family if it is
    // not installed.
    QFont f(QStringLiteral("DejaVu Sans"));
    // Pixel size rather than point size, so the letters keep their size in the 20-unit space
    // before scaling.
    f.setPixelSize(groesse);
    f.setBold(true);
    p.setFont(f);
    p.setPen(farbe);
    // Centred both ways in r; callers pass the whole 20 by 20 square or a slightly inset
    // rectangle.
    p.drawText(r, Qt::AlignCenter, text);
}

void Aim(QPainter& p) {
    // Gelbes Feld mit einem laufenden Männchen.
    p.setPen(QPen(QColor(120, 90, 0), 1.0));
    p.setBrush(QColor(255, 208, 0));
    // Starting at 0.5 with size 19 puts the 1-unit outline fully inside the 20 by 20 area instead
    // of clipping it at the edges.
    p.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 4, 4);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(11.5, 4.5), 2.2, 2.2);
    // Round caps and joins make the stick limbs end and bend smoothly.
    p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(10.5, 7.5), QPointF(9, 12.5));         // Rumpf
    p.drawPolyline(QVector<QPointF>{{9, 12.5}, {12, 14.5}, {11, 18}});   // vorderes Bein
    p.drawPolyline(QVector<QPointF>{{9, 12.5}, {6.5, 15}, {4, 15}});     // hinteres Bein
    p.drawPolyline(QVector<QPointF>{{5.5, 10}, {8, 8.5}, {10.5, 8}, {13, 10.5}, {15.5, 9.5}});  // Arme
}

void Msn(QPainter& p) {
    // Zwei Figuren, grün hinten, blau vorn.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 170, 60));
    p.drawEllipse(QPointF(12.5, 5.5), 3.3, 3.3);
    p.drawRoundedRect(QRectF(7.5, 9.5, 10.5, 8), 4, 4);
    // The white outline separates the front figure from the one behind it, which is drawn first.
    p.setPen(QPen(Qt::white, 0.9));
    p.setBrush(QColor(30, 110, 210));
    p.drawEllipse(QPointF(7.5, 8), 3.5, 3.5);
    p.drawRoundedRect(QRectF(1.5, 12, 12, 7.5), 4, 4);
}

void Icq(QPainter& p) {
    // Die Blume: sieben grüne Blätter, ein rotes, in der Mitte gelb.
    p.setPen(QPen(QColor(20, 80, 20), 0.6));
    // Eight leaves at 45-degree steps around the centre (10, 10). Each is drawn upright above the
    // centre and rotated, and save/restore undoes the transform before the next leaf. i == 2 is
    // rotated 90 degrees, so the red leaf points to the right.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(10, 10);
        p.rotate(i * 45.0);
        p.setBrush(i == 2 ? QColor(220, 40, 30) : QColor(90, 190, 60));
        p.drawEllipse(QRectF(-2.3, -9.6, 4.6, 6.6));
        p.restore();
    }
    p.setBrush(QColor(255, 220, 40));
    p.drawEllipse(QPointF(10, 10), 3.2, 3.2);
}

void Skype(QPainter& p) {
    // Hellblaue Wolke mit weißem "S".
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 160, 230));
    p.drawEllipse(QPointF(5, 5), 4.5, 4.5);
    p.drawEllipse(QPointF(15, 15), 4.5, 4.5);
    // The large circle overlaps both small ones, giving the cloud bumps at the top left and bottom
    // right.
    p.drawEllipse(QPointF(10, 10), 8.6, 8.6);
    Buchstaben(p, QRectF(0, 0, 20, 20), QStringLiteral("S"), 13, Qt::white);
}

void Yahoo(QPainter& p) {
    // Violettes Feld mit "Y!".
    p.setPen(QPen(QColor(60, 0, 90), 1.0));
    p.setBrush(QColor(110, 20, 160));
    p.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 4, 4);
    Buchstaben(p, QRectF(0, 0.5, 20, 19), QStringLiteral("Y!"), 11, Qt::white);
}

void Keiner(QPainter& p) {
    // Eine graue Sprechblase, rot durchgestrichen.
    p.setPen(QPen(QColor(70, 70, 70), 1.0));
    p.setBrush(QColor(225, 225, 225));
    QPainterPath blase;
    blase.addRoundedRect(QRectF(2, 3, 16, 11), 4, 4);
    QPainterPath spitze;
    spitze.moveTo(5, 13);
    spitze.lineTo(4, 18);
    spitze.lineTo(10, 13.5);
    spitze.closeSubpath();
    // Uniting the bubble and its tail into one path before drawing avoids an outline seam where
    // they meet.
    p.drawPath(blase.united(spitze));
    p.setPen(QPen(QColor(200, 20, 20), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // With no brush the circle is only a red ring; the diagonal runs from near its top left to its
    // bottom right.
    p.drawEllipse(QPointF(10, 10), 8.3, 8.3);
    p.drawLine(QPointF(4.2, 4.2), QPointF(15.8, 15.8));
}

}  // namespace

QString MessengerTipp(const QString& name) {
    // Names are compared exactly, so "aim" or "Msn" count as unknown and yield an empty tip.
    if (name == QLatin1String("AIM")) return QStringLiteral("Verwendet AOL-Messenger");
    if (name == QLatin1String("MSN")) return QStringLiteral("Verwendet Windows/MSN-Messenger");
    if (name == QLatin1String("Skype")) return QStringLiteral("Verwendet Skype-Telefonie");
    if (name == QLatin1String("ICQ")) return QStringLiteral("Verwendet ICQ-Messenger");
    if (name == QLatin1String("YAH")) return QStringLiteral("Verwendet Yahoo-Messenger");
    if (name == QLatin1String(MessengerAus)) return QStringLiteral("Der Spieler hat die Messenger-Erkennung deaktiviert!");
    return {};
}

QPixmap MessengerMalen(const QString& name, int kante) {
    // The name selects a painting function; any other name leaves it null.
    void (*malen)(QPainter&) = name == QLatin1String("AIM")     ? Aim
                               : name == QLatin1String("MSN")   ? Msn
                               : name == QLatin1String("ICQ")   ? Icq
                               : name == QLatin1String("Skype") ? Skype
                               : name == QLatin1String("YAH")   ? Yahoo
                               : name == QLatin1String(MessengerAus) ? Keiner
                                                                     : nullptr;
    // An unknown name or an edge below 1 gives a null pixmap.
    if (malen == nullptr || kante < 1) return {};
    QPixmap pm(kante, kante);
    // Filled transparent so only the painted shapes show over the label's background.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Maps the 20-unit drawing space onto the pixmap: for kante 28 the factor is 1.4, so the
    // drawing fills 28 by 28 pixels.
    p.scale(kante / 20.0, kante / 20.0);
    malen(p);
    return pm;
}

Messengermarke::Messengermarke(QWidget* eltern) : QLabel(eltern) {
    setCursor(Qt::PointingHandCursor);
    // Starts hidden; Setzen never calls show(), so the owner shows the mark after a successful
    // Setzen.
    hide();
}

bool Messengermarke::Setzen(const QString& name, int kante) {
    const QString tipp = MessengerTipp(name);
    // For an unknown name the stored name is cleared, so Name() returns an empty string, and the
    // mark is hidden.
    if (tipp.isEmpty()) {
        name_.clear();
        hide();
        return false;
    }
    name_ = name;
    setToolTip(tipp);
    // The picture is redrawn on every call, so a new edge length takes effect at once.
    setPixmap(MessengerMalen(name, kante));
    return true;
}

void Messengermarke::mouseReleaseEvent(QMouseEvent* e) {
    // Emits only for a left-button release inside the label, so pressing and then dragging off the
    // mark gives no click. The event is still passed on to QLabel.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Geklickt();
    QLabel::mouseReleaseEvent(e);
}

Messengerhilfe::Messengerhilfe(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("formMessengerhilfe"));
    setWindowTitle(QStringLiteral("Hilfe zu Instand-Messager"));
    labText = new QLabel(
        QStringLiteral("Die kleinen Bilder unter dem Namen eines Mitspielers zeigen, welche Messenger- "
                       "und Telefonie-Programme auf seinem Rechner laufen. So siehst Du, ob sich Spieler "
                       "am Tisch nebenher absprechen könnten."),
        this);
    labText->setObjectName(QStringLiteral("labText"));
    labText->setWordWrap(true);
    labText->setMinimumWidth(380);
    auto* legende = new QGridLayout;
    int zeile = 0;
    // One legend row per known name in a fixed order, each with its picture at edge 20 and its
    // tip.
    for (const char* name : {"AIM", "MSN", "ICQ", "Skype", "YAH", MessengerAus}) {
        auto* bild = new QLabel(this);
        bild->setPixmap(MessengerMalen(QString::fromLatin1(name), 20));
        auto* text = new QLabel(MessengerTipp(QString::fromLatin1(name)), this);
        legende->addWidget(bild, zeile, 0);
        legende->addWidget(text, zeile, 1);
        ++zeile;
    }
    // Column 1 takes the spare width, so the pictures stay in a narrow first column.
    legende->setColumnStretch(1, 1);
    auto* hinweis = new QLabel(
        QStringLiteral("Brix-Skat sieht während des Spiels im Internet alle 70 Sekunden nach, welche "
                       "Messenger laufen, und teilt es den Mitspielern am Tisch mit. Wer das nicht "
                       "möchte, schaltet die Erkennung im Spielerprofil aus (\u201EVerwendete Messenger "
                       "im Profil nicht anzeigen\u201C). Die Mitspieler sehen dann das durchgestrichene "
                       "Zeichen, und er selbst sieht die Messenger der anderen nicht mehr."),
        this);
    hinweis->setObjectName(QStringLiteral("labHinweis"));
    hinweis->setWordWrap(true);
    cmdSchliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    cmdSchliessen->setObjectName(QStringLiteral("cmdSchliessen"));
    cmdSchliessen->setDefault(true);
    connect(cmdSchliessen, &QPushButton::clicked, this, &QDialog::close);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdSchliessen);
    auto* ganz = new QVBoxLayout(this);
    ganz->addWidget(labText);
    ganz->addLayout(legende);
    ganz->addWidget(hinweis);
    ganz->addLayout(knoepfe);
    // Ties the dialog's minimum and maximum size to the layout's, so it cannot be shrunk below
    // what the wrapped texts and legend need.
    ganz->setSizeConstraint(QLayout::SetMinAndMaxSize);
}

}  // namespace brix
