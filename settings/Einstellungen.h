// Die Einstellungen des Programms und ihr Speicher (QSettings, INI-Format,
// Organisation und Anwendung "Brix-Skat", Abschnitt "Settings", Schlüssel
// "brix" + Name, Werte als Text: True/False, Dezimalzahlen, Texte wie sie sind).
//
// Lesen: ein fehlender Schlüssel, ein nicht umwandelbarer Text und ein Wert
// außerhalb des erlaubten Bereichs ergeben die Vorgabe der Einstellung. Für
// einen Wahrheitswert wird auch eine Zahl angenommen (0 falsch, sonst wahr).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Feld.h"

class QSettings;

namespace brix {

struct Tisch;

// Was der Programmstart vor dem Lesen weiß.
struct Startumgebung {
    std::string Programmordner = ".";      // ohne abschließenden Schrägstrich
    bool Soundgeraet = true;                // mindestens ein Wave-Ausgabegerät
    std::uint32_t Lautstaerke = 0xFFFFFFFFu;  // Wave-Lautstärke beim Start (links unten, rechts oben)
};

struct Einstellungen {
    // Spielregeln
    bool HandDoppelt = false;     // gespeicherter Wert "Verlorene Handspiele nicht verdoppeln"
    bool KontraRe = false;
    bool Bockrunden = false;
    int BockOption = 79;          // Bitmenge der Bockauslöser, 0..127
    bool ZufallVorhand = true;
    int ErsterGeber = 1;          // 1..3
    int AbrNRunden = 12;          // 1..96
    bool NichtAufgeben = false;
    bool Anfaengermodus = true;   // Schlüssel "brixAnfängermodus"
    bool Augen = false;

    // Im Speicher: verlorene Handspiele zählen doppelt. Startet wahr; erst
    // OfflineRegelnLesen oder der Einstellungsdialog setzt es (= !HandDoppelt).
    // EinstellungenSchreiben schreibt HandDoppelt = !HandVerlorenDoppelt.
    bool HandVerlorenDoppelt = true;

    // Anzeige
    bool Spieltempo = true;
    bool Mausklick = false;
    bool LangsamSpielen = true;
    bool Animation = true;
    bool Alpha = false;
    bool hfoBGBRIX = true;
    bool Linksb = false;
    bool Kompatibel = false;
    int Grafik = 1;               // 1..5
    int Kartensatz = 2;           // 2 französisch, sonst deutsch
    bool HerzRot = false;
    int Deckblatt = 2;            // Rückseite offline, ab 1
    std::int32_t BGColor = 6658149;
    bool Vollbild = false;
    bool TastaturBedienung = false;
    std::int32_t PartieEnde = 0;  // Punktgrenze; nur gelesen, nie geschrieben
    std::string PartiePfad;       // Vorgabe: der Programmordner

    // Spieler (je Sitz 1..3)
    Feld<std::string, 1, 3> Name{};      // höchstens 15 Zeichen, ohne Leerzeichen am Ende
    Feld<bool, 1, 3> Maennlich{};        // Schlüssel "brixMännlich1".."3"
    Feld<bool, 1, 3> Reizen{};           // gespeicherter Reizstil (wahr: mutig)
    // Im Speicher: der Reizstil der Sitze (Spieler.Mutig). Nach dem Start alle
    // wahr; OfflineRegelnLesen übernimmt Reizen1..3.
    Feld<bool, 1, 3> Mutig{};
    std::string SpPic2;
    std::string SpPic3;

    // Audio
    bool Sprachausgabe = true;
    bool SpracheSpieler1 = true;
    bool SimpleTexte = false;
    bool Geraeusche = true;              // Schlüssel "brixGeräusche"
    Feld<std::string, 1, 3> Wav{};       // Ordner der Stimmdateien
    Feld<int, 1, 3> Kanal{};             // 1 links, 2 rechts, 3 beide
    Feld<std::uint32_t, 1, 3> Volume{};  // links in den unteren, rechts in den oberen 16 Bit

    // Internet
    bool IPerfragen = false;
    bool AutoAdapter = false;
    std::string FavAdapter;
    int ServerPort = 7001;               // 1..65535; Chat auf ServerPort + 1
    int Zugfrist = 180;                  // Sekunden für einen Zug eines Mitspielers im Netz
    std::string ProxyServer;
    bool Win95 = false;
    bool Bilder = true;
    bool NoPicAus = false;
    std::string AlternativIP;
    std::string IRCServer = "localhost";
    int IRCPort = 6668;                  // 1..65535
    // Die Kanäle der Lobby: Foyer, Tischliste und das Präfix der Tischkanäle.
    std::string IRCFoyer = "+LdxFoyer";
    std::string IRCTischliste = "+LdxDsk";
    std::string IRCTischPraefix = "+Ldx";
    // Das Serverpasswort der Lobby (ein Kleinbuchstabe, fünf Ziffern, zwei
    // Kleinbuchstaben); wird nie ins Protokoll geschrieben.
    std::string IRCPasswort = "b52817sk";
    // Nicknamen, deren Verwaltungsbefehle gelten, wenn der Server sie als
    // IRC-Operator ausweist; durch Komma getrennt, leer: keine.
    std::string IRCAdministratoren;
    std::int32_t Chatfarbe = 0xFF0000;
    bool ChatBold = true;
    bool ChatItalic = false;
    bool EigeneFarbe = false;            // der Spieler hat eine Chatfarbe gewählt
    int ChatSize = 12;                   // Schlüssel "brixchatsize": 12, 10 oder 8
    bool Chatbeep = true;                // Ton bei Chatzeilen
    bool SysBeep = true;                 // Ton bei Systemzeilen
    bool SysMsgs = false;                // Internet: unwichtige Systemzeilen unterdrücken
    bool SysMSG = false;                 // lokales Netz: ebenso
    bool OnTop = false;                  // Chatfenster immer im Vordergrund
    bool Transparenz = false;            // Chatfenster zu 20 % durchsichtig
    int ChatLeft = -1;                   // Platz des Chatfensters; Breite 0: noch keiner
    int ChatTop = -1;
    int ChatWidth = 0;
    int ChatHeight = 0;
    bool Messenger = false;              // Schlüssel "Messenger" ohne "brix"

    // Die Vorgaben für diese Umgebung (Programmordner, Lautstärke).
    static Einstellungen Vorgaben(const Startumgebung& u = {});
};

inline constexpr int NameLaenge = 15;
inline constexpr int HoechsteRunden = 96;

// Ein Spielername, wie er gespeichert und gezeigt wird: ohne Steuerzeichen,
// auf NameLaenge Zeichen gekürzt und erst dann ohne Leerzeichen außen (ein
// gekürzter Name endet nie auf einem Leerzeichen). Leer, wenn nichts bleibt.
std::string SpielernameBereinigen(const std::string& name);

// Liest alle Einstellungen beim Programmstart (einmal). Danach gilt:
// HandVerlorenDoppelt ist wahr, BGColor ist 6658149, ohne Soundgerät sind
// Sprachausgabe, Geraeusche und SpracheSpieler1 aus, und Stimmordner aus einer
// anderen Installation werden unter den Programmordner gelegt.
// Alle Sitze reizen danach mutig (Mutig), gleich was Reizen1..3 sagt.
Einstellungen EinstellungenLesen(QSettings& s, const Startumgebung& u = {});

// Liest die Regeln erneut (Offline-Spiel gewählt): HandDoppelt (und daraus
// HandVerlorenDoppelt), ZufallVorhand, ErsterGeber, Anfaengermodus, Augen,
// Mausklick, KontraRe, Bockrunden, BockOption, Reizen1..3 (und daraus Mutig).
void OfflineRegelnLesen(QSettings& s, Einstellungen& e);

// Schreibt die Einstellungen (nicht PartieEnde und nicht den Chatstil).
// Namen, Männlich und Reizen nur ohne Tischverbindung (rolle 0); die
// Spielregeln nur außerhalb des Internet- und Netzwerkmodus (spielmodus 3, 4).
void EinstellungenSchreiben(QSettings& s, const Einstellungen& e, int rolle = 0,
                            int spielmodus = 1);

// Schreibt den Chatstil (Chatfarbe, ChatBold, ChatItalic) und die übrigen
// Einstellungen des Chatfensters; das tut der Chat.
void ChatstilSchreiben(QSettings& s, const Einstellungen& e);

// Öffnet den Speicher des Benutzers (Organisation und Anwendung "Brix-Skat", INI).
std::unique_ptr<QSettings> EinstellungsspeicherOeffnen();

// Überträgt, was Tischzustand, Spielwert und Computerspieler brauchen:
// HandVerlorenDoppelt, KontraReErlaubt, Bockrunden und BockOption, die
// Namenstafeln des Kartensatzes, Namen und Geschlecht der Sitze, Runden,
// Punktgrenze und ersten Geber der Partie.
void EinstellungenAufTisch(const Einstellungen& e, Tisch& t);

}  // namespace brix
