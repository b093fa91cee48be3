// Fuzzer für das Lesen der Einstellungen (settings/Einstellungen, libFuzzer).
//
// Jede Eingabe ist der Inhalt der INI-Datei des Anwenders. Geprüft wird: jede
// Einstellung liegt nach dem Lesen in ihrem Bereich, jeder Name ist bereinigt
// (nicht leer, höchstens 15 Zeichen, ohne Steuerzeichen, ohne Leerzeichen
// außen); was gelesen wurde, übersteht Schreiben und Lesen unverändert (das
// zweite Schreiben gibt dieselben Schlüssel und Werte wie das erste).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "Fuzzanwendung.h"
#include "Fuzzhilfen.h"
#include "settings/Einstellungen.h"

namespace {

using brix::fuzz::Pruefen;

// Ein eigener Ordner für die Dateien dieses Laufs; er verschwindet am Ende.
struct Arbeitsordner {
    QString Pfad = QDir::tempPath() + QStringLiteral("/brix-einstellungen-fuzz-") +
                   QString::number(QCoreApplication::applicationPid());
    Arbeitsordner() { QDir().mkpath(Pfad); }
    ~Arbeitsordner() { QDir(Pfad).removeRecursively(); }
};

const QString& Ordner() {
    static const Arbeitsordner o;
    return o.Pfad;
}

// Schreibt die Einstellungen in eine neue Datei und liefert alle Schlüssel mit Wert.
QMap<QString, QString> Geschrieben(const brix::Einstellungen& e, const QString& pfad) {
    QFile::remove(pfad);
    QMap<QString, QString> m;
    {
        QSettings s(pfad, QSettings::IniFormat);
        brix::EinstellungenSchreiben(s, e);
        brix::ChatstilSchreiben(s, e);
        for (const QString& k : s.allKeys()) m[k] = s.value(k).toString();
    }
    return m;
}

void NamePruefen(const std::string& name) {
    const QString n = QString::fromStdString(name);
    Pruefen(!n.isEmpty() && n.toUcs4().size() <= brix::NameLaenge && n == n.trimmed());
    for (const char32_t c : n.toUcs4()) Pruefen(QChar::category(c) != QChar::Other_Control);
    Pruefen(brix::SpielernameBereinigen(name) == name);
}

void BereichePruefen(const brix::Einstellungen& e) {
    Pruefen(e.BockOption >= 0 && e.BockOption <= 127);
    Pruefen(e.ErsterGeber >= 1 && e.ErsterGeber <= 3);
    Pruefen(e.AbrNRunden >= 1 && e.AbrNRunden <= brix::HoechsteRunden);
    Pruefen(e.Grafik >= 1 && e.Grafik <= 5);
    Pruefen(e.Deckblatt >= 1);
    Pruefen(e.ServerPort >= 1 && e.ServerPort <= 65534);
    Pruefen(e.IRCPort >= 1 && e.IRCPort <= 65535);
    Pruefen(e.Chatfarbe >= 0 && e.Chatfarbe <= 0xFFFFFF);
    Pruefen(e.ChatSize >= 8 && e.ChatSize <= 12);
    Pruefen(e.ChatWidth >= 0 && e.ChatHeight >= 0);
    for (int s = 1; s <= 3; ++s) {
        NamePruefen(e.Name[s]);
        Pruefen(e.Kanal[s] >= 1 && e.Kanal[s] <= 3);
        Pruefen(!e.Wav[s].empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    brix::fuzz::AnwendungAnlegen("einstellungen_fuzz");
    const QString datei = Ordner() + QStringLiteral("/Brix-Skat.ini");
    {
        QFile f(datei);
        Pruefen(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse));
    }
    const brix::Startumgebung u{"/opt/brix", true, 0x12345678u};
    brix::Einstellungen e;
    {
        QSettings s(datei, QSettings::IniFormat);
        e = brix::EinstellungenLesen(s, u);
        brix::OfflineRegelnLesen(s, e);
    }
    BereichePruefen(e);

    const QMap<QString, QString> einmal = Geschrieben(e, Ordner() + QStringLiteral("/einmal.ini"));
    brix::Einstellungen wieder;
    {
        QSettings s(Ordner() + QStringLiteral("/einmal.ini"), QSettings::IniFormat);
        wieder = brix::EinstellungenLesen(s, u);
        brix::OfflineRegelnLesen(s, wieder);
    }
    BereichePruefen(wieder);
    Pruefen(Geschrieben(wieder, Ordner() + QStringLiteral("/zweimal.ini")) == einmal);
    return 0;
}
