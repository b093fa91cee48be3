// Die Kartenmotive: Vorderseiten im deutschen, französischen und
// vierfarbigen französischen (Turnier-)Bild, mehrere Rückseiten und die
// Trumpfsymbole. Die französischen Bilder kommen aus den SVG-Kartensätzen in
// /usr/share/carddecks, das Turnierbild wird beim Zeichnen umgefärbt
// (Kreuz schwarz, Pik grün, Herz rot, Karo gelb), das deutsche Blatt zeichnet
// das Programm selbst. Jedes Bild wird je Größe genau einmal gezeichnet und
// dann aus dem Zwischenspeicher geliefert.
#pragma once

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>

class QSvgRenderer;
class QPainter;

namespace brix {

enum class Kartenstil { Deutsch = 1, Franzoesisch = 2, Turnier = 3 };

// Aus den Einstellungen "Kartensatz" und "HerzRot": 2 französisch (mit
// HerzRot zweifarbig, sonst vierfarbig), alles andere deutsch.
Kartenstil StilAusEinstellungen(int kartensatz, bool herzRot);

// Kartengröße der Motive (Pixel).
inline constexpr int KartenBreite = 92;
inline constexpr int KartenHoehe = 136;

// Zahl der Rückseiten-Motive (Einstellung "Deckblatt" 1..AnzahlDeckblaetter).
inline constexpr int AnzahlDeckblaetter = 6;

class Kartenmotive {
public:
    Kartenmotive();
    ~Kartenmotive();
    Kartenmotive(const Kartenmotive&) = delete;
    Kartenmotive& operator=(const Kartenmotive&) = delete;

    // Ordner der Kartensätze: die Umgebungsvariable BRIX_KARTENMOTIVE oder
    // /usr/share/carddecks.
    static QString StandardOrdner();

    // Lädt den französischen Kartensatz aus dem Ordner. false, wenn er fehlt
    // oder nicht lesbar ist oder ihm Karten fehlen; dann bleibt der vorige
    // Zustand erhalten.
    bool Laden(const QString& ordner = StandardOrdner());
    bool Geladen() const { return static_cast<bool>(franz_); }

    // Vorderseite der Karte 1..32 (Reihenfolge der Kartentafel).
    QPixmap Vorderseite(Kartenstil stil, int karte, QSize groesse = {KartenBreite, KartenHoehe});
    // Rückseite des Motivs 1..AnzahlDeckblaetter (andere Werte: Motiv 2).
    QPixmap Rueckseite(int deckblatt, QSize groesse = {KartenBreite, KartenHoehe});
    // Trumpfsymbol der Spielart (Farbspiele: die Farbe im Stil; Grand; Null).
    QPixmap Trumpfsymbol(Kartenstil stil, int spielart, int kante = 24);
    // Farbzeichen 1..4 (Karo/Schellen .. Kreuz/Eichel) im Stil.
    QPixmap Farbzeichen(Kartenstil stil, int farbe, int kante);

    // Wie oft tatsächlich gezeichnet wurde (nicht aus dem Zwischenspeicher).
    int Zeichnungen() const { return zeichnungen_; }

    // Zeichnet eine deutsche Farbe (1 Schellen, 2 Rot, 3 Grün, 4 Eichel) in das Rechteck.
    static void DeutscheFarbeMalen(QPainter& p, int farbe, const QRectF& r);

private:
    QImage FranzoesischMalen(int karte, QSize groesse, bool vierfarbig);
    QImage DeutschMalen(int karte, QSize groesse);
    QImage RueckseiteMalen(int deckblatt, QSize groesse);

    QString ordner_;
    std::unique_ptr<QSvgRenderer> franz_;
    QHash<QString, QPixmap> cache_;
    QHash<int, std::shared_ptr<QSvgRenderer>> rueckenSaetze_;
    int zeichnungen_ = 0;
};

// Die Meldungen, wenn die Kartenmotive fehlen oder zerstört sind: beim
// Programmstart und beim Wechsel des Kartensatzes. Danach endet das Programm.
QString MeldungKartenmotiveStart(const QString& programmtitel = QStringLiteral("Brix-Skat"));
QString MeldungKartenmotiveWechsel(const QString& programmtitel = QStringLiteral("Brix-Skat"));

// Vierfarbig umfärben: Pik-Schwarz wird grün, Karo-Rot gelb.
void VierfarbigUmfaerben(QImage& bild, int druckfarbe);

}  // namespace brix
