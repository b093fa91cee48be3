/*
 * Paints a print job, a title, header lines and then either a table or plain lines, onto any paged
 * device, and wraps that painting for the printer dialog, the print preview and PDF export.
 * Seitenmaler owns the QPainter for one device and tracks a vertical position y_ on the current
 * page, starting a new page when the next line or row does not fit. Table columns are measured
 * with the same painter before drawing, and the first table row is painted again at the top of
 * each following page.
 */
#include "ui/Drucken.h"

#include <algorithm>
#include <vector>

#include <QDateTime>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTableWidget>

namespace brix {

namespace {

// Sizes are in points, so text keeps its physical size at any device resolution.
QFont Schrift(int punkte, bool fett) {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(punkte);
    f.setBold(fett);
    return f;
}

// Malt Seite für Seite von oben nach unten; eine neue Seite beginnt, wenn das
// Nächste nicht mehr passt.
class Seitenmaler {
public:
    explicit Seitenmaler(QPagedPaintDevice& g) : g_(g), p_(&g) {
        // The page size comes from the printable area in device pixels, so every y position is
        // relative to the top of that area.
        const QRect r = g.pageLayout().paintRectPixels(g.logicalDpiX());
        breite_ = r.width();
        hoehe_ = r.height();
        // Ein Millimeter in Gerätepunkten, für Abstände und Linien.
        mm_ = g.logicalDpiX() / 25.4;
    }

    bool Aktiv() const { return p_.isActive(); }
    QPainter& Maler() { return p_; }
    int Breite() const { return breite_; }
    double Mm() const { return mm_; }

    // Platz für h Punkte; sonst eine neue Seite. true, wenn eine neue Seite begann.
    bool Platz(int h) {
        // At the top of a page nothing breaks even if h exceeds the page height, so an oversized
        // item cannot produce empty pages without end.
        if (y_ + h <= hoehe_ || y_ == 0) return false;
        g_.newPage();
        y_ = 0;
        return true;
    }

    void Zeile(const QString& text, const QFont& f, int einzug = 0) {
        p_.setFont(f);
        p_.setPen(Qt::black);
        const QRect feld(einzug, 0, breite_ - einzug, 100000);
        // An empty text is measured as a single space, so an empty line still takes one line
        // height.
        const QRect noetig = p_.boundingRect(feld, Qt::AlignLeft | Qt::TextWordWrap, text.isEmpty() ? QStringLiteral(" ") : text);
        Platz(noetig.height());
        p_.drawText(QRect(einzug, y_, breite_ - einzug, noetig.height()), Qt::AlignLeft | Qt::TextWordWrap, text);
        y_ += noetig.height();
    }

    // Converts millimetres through mm_, e.g. 3 mm at 300 dpi is 3 × 11.81 ≈ 35 points.
    void Abstand(double mm) { y_ += static_cast<int>(mm * mm_); }

    void Tabelle(const QTableWidget& t) {
        const int spalten = t.columnCount();
        // A table without columns or rows paints nothing.
        if (spalten == 0 || t.rowCount() == 0) return;
        const QFont normal = Schrift(9, false);
        QFont fett = normal;
        fett.setBold(true);
        const int rand = static_cast<int>(1.2 * mm_);
        // Spaltenbreiten nach dem längsten Text; die letzte Spalte nimmt den
        // Rest (und bricht um), alle zusammen passen in die Seitenbreite.
        std::vector<int> breite(spalten, 0);
        for (int s = 0; s < spalten; ++s)
            for (int z = 0; z < t.rowCount(); ++z)
                if (const QTableWidgetItem* i = t.item(z, s)) {
                    // Mit dem Maler gemessen, der auch malt (die Schriftmaße des
                    // Geräts allein weichen davon ab).
                    p_.setFont(i->font().bold() ? fett : normal);
                    const int w = p_.boundingRect(QRect(0, 0, 1000000, 100000), Qt::AlignLeft, i->text()).width();
                    breite[s] = std::max(breite[s], w + 2 * rand + 2);
                }
        int summe = 0;
        for (int s = 0; s + 1 < spalten; ++s) summe += breite[s];
        // Example: on a page 2000 points wide the columns before the last may take 1500; if they
        // need 3000, each one is halved.
        if (summe > breite_ * 3 / 4) {
            // Zu breit: alle Spalten außer der letzten schrumpfen gleichmäßig.
            for (int s = 0; s + 1 < spalten; ++s) breite[s] = breite[s] * (breite_ * 3 / 4) / summe;
            summe = breite_ * 3 / 4;
        }
        // The last column gets its measured width but no more than the space left; if that comes
        // under 10 mm, it takes the whole rest and wraps its text.
        breite[spalten - 1] = std::min(breite[spalten - 1], breite_ - summe);
        if (breite[spalten - 1] < 10 * mm_) breite[spalten - 1] = breite_ - summe;

        // A row is as high as its tallest wrapped cell at the column width, plus one margin.
        auto zeilenhoehe = [&](int z) {
            int h = 0;
            for (int s = 0; s < spalten; ++s) {
                const QTableWidgetItem* i = t.item(z, s);
                p_.setFont(i && i->font().bold() ? fett : normal);
                const QRect r = p_.boundingRect(QRect(0, 0, breite[s] - 2 * rand, 100000), Qt::TextWordWrap,
                                                i && !i->text().isEmpty() ? i->text() : QStringLiteral(" "));
                h = std::max(h, r.height());
            }
            return h + rand;
        };
        auto malen = [&](int z) {
            const int h = zeilenhoehe(z);
            int x = 0;
            for (int s = 0; s < spalten; ++s) {
                const QRect zelle(x, y_, breite[s], h);
                const QTableWidgetItem* i = t.item(z, s);
                // Background, text colour, boldness and alignment come from each item; empty cells
                // get only the grey frame.
                if (i && i->background().style() != Qt::NoBrush) p_.fillRect(zelle, i->background());
                p_.setPen(QPen(Qt::gray, 0));
                p_.drawRect(zelle);
                if (i) {
                    p_.setFont(i->font().bold() ? fett : normal);
                    const QBrush vorne = i->foreground();
                    p_.setPen(vorne.style() != Qt::NoBrush ? vorne.color() : QColor(Qt::black));
                    // Items without an alignment of their own are drawn left-aligned and
                    // vertically centred.
                    const int ausr = i->textAlignment() ? i->textAlignment() : int(Qt::AlignLeft | Qt::AlignVCenter);
                    p_.drawText(zelle.adjusted(rand, rand / 2, -rand, -rand / 2), ausr | Qt::TextWordWrap, i->text());
                }
                x += breite[s];
            }
            y_ += h;
        };
        malen(0);
        // Hidden rows are skipped; after a page break the header row is painted before the row
        // itself.
        for (int z = 1; z < t.rowCount(); ++z) {
            if (t.isRowHidden(z)) continue;
            if (Platz(zeilenhoehe(z))) malen(0);
            malen(z);
        }
    }

private:
    QPagedPaintDevice& g_;
    // The painter begins on the device at construction and ends when the Seitenmaler is destroyed.
    QPainter p_;
    int breite_ = 0;
    int hoehe_ = 0;
    int y_ = 0;
    double mm_ = 1.0;
};

}  // namespace

QString Druckdatum() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }
QString Druckzeit() { return QTime::currentTime().toString(QStringLiteral("HH:mm")); }

void DruckauftragMalen(const Druckauftrag& a, QPagedPaintDevice& geraet) {
    Seitenmaler m(geraet);
    // If the painter could not begin on the device, nothing is painted.
    if (!m.Aktiv()) return;
    m.Zeile(a.Titel, Schrift(12, true));
    m.Abstand(3);
    for (const QString& z : a.Kopfzeilen) m.Zeile(z, Schrift(10, false));
    m.Abstand(5);
    if (a.Tabelle) {
        m.Tabelle(*a.Tabelle);
    } else {
        const QFont f = Schrift(10, false);
        for (const QString& z : a.Zeilen) m.Zeile(z, f);
    }
}

// The printer works in high resolution; nothing is printed when the dialog is cancelled.
bool Drucken(const Druckauftrag& a, QWidget* eltern) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(a.Titel);
    QPrintDialog dialog(&drucker, eltern);
    if (dialog.exec() != QDialog::Accepted) return false;
    DruckauftragMalen(a, drucker);
    return true;
}

void Druckvorschau(const Druckauftrag& a, QWidget* eltern) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(a.Titel);
    QPrintPreviewDialog vorschau(&drucker, eltern);
    vorschau.setWindowTitle(a.Titel);
    // The preview requests painting whenever it needs its pages, and each request paints the whole
    // job again.
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                     [&a](QPrinter* p) { DruckauftragMalen(a, *p); });
    vorschau.exec();
}

bool AlsPdfSchreiben(const Druckauftrag& a, const QString& datei, QString* fehler) {
    QSaveFile ziel(datei);
    if (!ziel.open(QIODevice::WriteOnly)) {
        if (fehler) *fehler = ziel.errorString();
        return false;
    }
    {
        // The writer lives in its own block, so the PDF is finished into the file before commit
        // moves it into place.
        QPdfWriter pdf(&ziel);
        pdf.setTitle(a.Titel);
        pdf.setCreator(QStringLiteral("Brix-Skat"));
        // A4 at 300 dpi, with margins of 20 mm on the left and 15 mm elsewhere.
        pdf.setResolution(300);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
        DruckauftragMalen(a, pdf);
    }
    // If the commit fails, the temporary file is discarded and its error text reported.
    if (!ziel.commit()) {
        if (fehler) *fehler = ziel.errorString();
        return false;
    }
    return true;
}

}  // namespace brix
