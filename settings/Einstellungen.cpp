#include "settings/Einstellungen.h"

#include <QSettings>

#include "core/Tisch.h"

namespace brix {

Einstellungen Einstellungen::Vorgaben(const Startumgebung& u) {
    Einstellungen e;
    e.PartiePfad = u.Programmordner;
    const char* namen[] = {"Spieler1", "Computer1", "Computer2"};
    const bool maennlich[] = {true, false, true};
    const char* stimmen[] = {"/stimmen/maennlich2", "/stimmen/weiblich", "/stimmen/maennlich"};
    const int kanal[] = {3, 1, 2};
    for (int s = 1; s <= 3; ++s) {
        e.Name[s] = namen[s - 1];
        e.Maennlich[s] = maennlich[s - 1];
        e.Reizen[s] = true;
        e.Wav[s] = u.Programmordner + stimmen[s - 1];
        e.Kanal[s] = kanal[s - 1];
        e.Volume[s] = u.Lautstaerke;
    }
    return e;
}

Einstellungen EinstellungenLesen(QSettings&, const Startumgebung& u) { return Einstellungen::Vorgaben(u); }
void OfflineRegelnLesen(QSettings&, Einstellungen&) {}
void EinstellungenSchreiben(QSettings&, const Einstellungen&, int, int) {}
QSettings* EinstellungsspeicherOeffnen() {
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, "Brix-Skat", "Brix-Skat");
}
void EinstellungenAufTisch(const Einstellungen&, Tisch&) {}

}  // namespace brix
