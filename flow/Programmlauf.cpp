#include "flow/Programmlauf.h"

#include <QSettings>
#include <QString>

#include "records/Statistikspeicher.h"

namespace brix {

namespace {
const QString kSko436 = QStringLiteral("Settings/brixsko436");
}

Einstellungen EinstellungenBeimStart(QSettings& s, Tisch& t, const Startumgebung& u) {
    Einstellungen e = EinstellungenLesen(s, u);
    EinstellungenUebernehmen(e, t);
    StatistikLaden(s, t);
    // Ein Wahrheitswert: True/False oder eine Zahl; alles andere lässt die Vorgabe.
    t.Sko436 = true;
    const QVariant v = s.value(kSko436);
    if (v.isValid()) {
        const QString text = v.toString().trimmed();
        bool zahl = false;
        const int n = text.toInt(&zahl);
        if (zahl)
            t.Sko436 = n != 0;
        else if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
            t.Sko436 = false;
        else if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
            t.Sko436 = true;
    }
    return e;
}

void EinstellungenAmEnde(QSettings& s, const Einstellungen& e, const Tisch& t) {
    EinstellungenSchreiben(s, e, t.Rolle, t.Spielmodus);
    if (!t.Sko436) s.setValue(kSko436, QStringLiteral("0"));
    StatistikSpeichern(s, t);
}

void Programmlauf(QSettings& s, Spielablauf& ablauf, Tisch& t, const Startumgebung& u) {
    const Einstellungen e = EinstellungenBeimStart(s, t, u);
    ablauf.Lauf();
    EinstellungenAmEnde(s, e, t);
}

}  // namespace brix
