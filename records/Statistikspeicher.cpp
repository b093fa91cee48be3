#include "records/Statistikspeicher.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <limits>

#include "core/Tisch.h"

namespace brix {

namespace {

struct Zaehlerfeld {
    const char* Name;
    int StatistikZaehler::*Feld;
};

constexpr Zaehlerfeld kZaehler[] = {
    {"KreuzBube", &StatistikZaehler::KreuzBube},
    {"Reizwert", &StatistikZaehler::Reizwert},
    {"Farbspielegewonnen", &StatistikZaehler::Farbspielegewonnen},
    {"AnzahlFarbspiele", &StatistikZaehler::AnzahlFarbspiele},
    {"AnzahlFarbhand", &StatistikZaehler::AnzahlFarbhand},
    {"NullGewonnen", &StatistikZaehler::NullGewonnen},
    {"AnzahlNullspiele", &StatistikZaehler::AnzahlNullspiele},
    {"AnzahlNullhand", &StatistikZaehler::AnzahlNullhand},
    {"GrandspieleGewonnen", &StatistikZaehler::GrandspieleGewonnen},
    {"AnzahlGrandspiele", &StatistikZaehler::AnzahlGrandspiele},
    {"AnzahlGrandhand", &StatistikZaehler::AnzahlGrandhand},
    {"SFGesamtspiele", &StatistikZaehler::SFGesamtspiele},
    {"SFSpielpunkte", &StatistikZaehler::SFSpielpunkte},
    {"SFGewonnen", &StatistikZaehler::SFGewonnen},
    {"SFVerloren", &StatistikZaehler::SFVerloren},
    {"SFGegner", &StatistikZaehler::SFGegner},
};

const QString kStatistik = QStringLiteral("Statistik/");
const QString kInternet = QStringLiteral("Internet");

QString Schluessel(int sitz, const char* name) {
    return kStatistik + QString::number(sitz) + QString::fromLatin1(name);
}

// Der gespeicherte Text; ein Wert mit Komma, den QSettings als Liste liest,
// wird wieder zusammengesetzt.
QString Text(QSettings& s, const QString& key) {
    const QVariant v = s.value(key);
    if (!v.isValid()) return {};
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

// Eine 32-Bit-Zahl; was keine ist oder nicht hineinpasst, ergibt 0.
int Zahl(QSettings& s, const QString& key) {
    bool ok = false;
    const qlonglong z = Text(s, key).trimmed().toLongLong(&ok, 10);
    if (!ok || z < std::numeric_limits<int>::min() || z > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(z);
}

// Eine Gleitkommazahl, mit Punkt oder Komma; sonst 0.
float Kommazahl(QSettings& s, const QString& key) {
    QString t = Text(s, key).trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return 0.0f;
    return static_cast<float>(d);
}

}  // namespace

void StatistikLaden(QSettings& s, Tisch& t) {
    for (int sitz = 1; sitz <= 3; ++sitz) {
        StatistikZaehler& z = t.Spieler[sitz].Statistik;
        for (const Zaehlerfeld& f : kZaehler) z.*f.Feld = Zahl(s, Schluessel(sitz, f.Name));
        z.Gesamtschnitt = Kommazahl(s, Schluessel(sitz, "Gesamtschnitt"));
    }
    t.AnzahlGesamtSpiele = Zahl(s, kStatistik + QStringLiteral("AnzahlGesamtSpiele"));
    t.EingepassteSpiele = Zahl(s, kStatistik + QStringLiteral("EingepassteSpiele"));
    const QString i = kInternet + QLatin1Char('/');
    t.Rangliste.Gesamt = Zahl(s, i + QStringLiteral("Gesamt"));
    t.Rangliste.Gewonnen = Zahl(s, i + QStringLiteral("Gewonnen"));
    t.Rangliste.Verloren = Zahl(s, i + QStringLiteral("Verloren"));
    t.Rangliste.Punkte = Zahl(s, i + QStringLiteral("Punkte"));
}

void StatistikSpeichern(QSettings& s, const Tisch& t) {
    for (int sitz = 1; sitz <= 3; ++sitz) {
        const StatistikZaehler& z = t.Spieler[sitz].Statistik;
        for (const Zaehlerfeld& f : kZaehler) s.setValue(Schluessel(sitz, f.Name), QString::number(z.*f.Feld));
        s.setValue(Schluessel(sitz, "Gesamtschnitt"), QString::number(static_cast<double>(z.Gesamtschnitt)));
    }
    s.setValue(kStatistik + QStringLiteral("AnzahlGesamtSpiele"), QString::number(t.AnzahlGesamtSpiele));
    s.setValue(kStatistik + QStringLiteral("EingepassteSpiele"), QString::number(t.EingepassteSpiele));
    s.sync();
}

void StatistikLeeren(QSettings& s, Tisch& t) {
    for (int sitz = 1; sitz <= 3; ++sitz) t.Spieler[sitz].Statistik = StatistikZaehler{};
    t.AnzahlGesamtSpiele = 0;
    t.EingepassteSpiele = 0;
    t.Rangliste = Ranglistenzaehler{};
    s.remove(kInternet);
    StatistikSpeichern(s, t);
}

}  // namespace brix
