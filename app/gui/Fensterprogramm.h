// Das Programm mit dem Tischfenster, wie brix-skat es startet: Einstellungen,
// Tischfenster, Töne, Tischverbindung, Spielablauf, Chat, Foyer im Internet,
// Startfenster und die Befehle der Fenster, miteinander verbunden. main()
// liest nur die Befehlszeile und prüft Anzeige, Instanz und Kartenmotive; die
// Fenstertests starten das Programm über diese Klasse auf demselben Weg.
#pragma once

#include <QSize>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

#include "ui/Infofenster.h"

class QSettings;

namespace brix {

class Chatfenster;
class Hauptfenster;
class Internetfoyer;
class Kartenmotive;
class Spielablauf;
class StartfensterImTisch;
class Tischansicht;
class Tischverbindung;
struct Tisch;

// Was die Befehlszeile wählt.
struct Programmwahl {
    std::optional<std::uint64_t> Saat;
    bool Offline = false;
    std::optional<QSize> Groesse;
    int Kartensatz = 0;  // 0: aus den Einstellungen
    bool Eroeffnen = false;
    int Gaeste = 0;
    QString Mitspielen;  // Adresse[:Port]; leer: nicht
    int Port = 0;        // 0: aus den Einstellungen
    bool Selbst = false;
    bool OhnePausen = false;         // Sprechblasen und Stiche ohne Pause (wie mit Selbst)
    std::FILE* Buchungen = nullptr;  // jede gebuchte Zeile; nullptr: keine
    QString Fotoordner;              // leer: keine Bildschirmfotos
};

class Fensterprogramm {
public:
    Fensterprogramm(const Programmwahl& wahl, const Versionsangabe& version, Kartenmotive& motive);
    ~Fensterprogramm();
    Fensterprogramm(const Fensterprogramm&) = delete;
    Fensterprogramm& operator=(const Fensterprogramm&) = delete;

    // Spielt bis "&Beenden" oder zum Schließen des Fensters; der Rückgabewert
    // des Programms (0, oder 4: kein Tisch mit --eroeffnen/--mitspielen).
    int Lauf();

    Hauptfenster& Fenster();
    Tisch& TischZustand();
    Tischansicht& Ansicht();
    Internetfoyer& Internet();
    Tischverbindung& Netz();
    Chatfenster& Chat();
    Spielablauf& Ablauf();
    QSettings& Speicher();

private:
    struct Teile;
    std::unique_ptr<Teile> p_;
};

}  // namespace brix
