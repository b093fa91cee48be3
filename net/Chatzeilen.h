// Die Chatzeilen als reine Funktionen, ohne Fenster und ohne Socket: das
// Präfix des Absenders, die Stilmarke "[RTF=" Farbe Fett Kursiv "]", der
// einmalige Empfänger "(Name)", das Zerlegen einer empfangenen Zeile für die
// Anzeige, die Farbe nach dem Anfangsbuchstaben und die Emoticons.
//
// Alle Texte sind UTF-8. Farben sind Windows-Farbwerte 0x00BBGGRR.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brix {

// Was von einer Zeile eines anderen Spielers höchstens gezeigt wird.
inline constexpr std::size_t ChatTextGrenze = 1000;
inline constexpr std::size_t ChatNamenGrenze = 40;

struct Chatstil {
    std::int32_t Farbe = 0;  // 0x00BBGGRR
    bool Fett = false;
    bool Kursiv = false;
    bool operator==(const Chatstil&) const = default;
};

// "[RTF=" + Farbe als 10 Dezimalziffern mit führenden Nullen + "1"/"0" (fett)
// + "1"/"0" (kursiv) + "]".
std::string Stilmarke(const Chatstil& stil);

// Windows-Farbwert aus Rot, Grün, Blau.
constexpr std::int32_t Windowsfarbe(int rot, int gruen, int blau) {
    return static_cast<std::int32_t>((blau & 0xFF) << 16 | (gruen & 0xFF) << 8 | (rot & 0xFF));
}

// Ohne eigene Farbe: "A".."E" blau, "F".."M" rot, "N".."S" grün, alles
// Spätere (auch Ziffern, Umlaute, leerer Name) hellblau.
std::int32_t FarbeNachName(std::string_view name);

// Das Präfix einer gesendeten Zeile: "<" + absender + "> ", privat mit
// " (Privat)" vor ">", mit gastgeber (nicht leer) die Gastform
// "<" + absender + " bei " + gastgeber [+ " (Privat)"] + "> ".
std::string ChatPraefix(const std::string& absender, bool privat, const std::string& gastgeber = {});

// Wohin eine Zeile über die Lobby geht.
struct Lobbyziel {
    enum Art { Keins, Foyer, Tisch, Spieler } Wohin = Keins;
    std::string Name;  // Gastgeber des Tisches oder Spitzname
    bool operator==(const Lobbyziel&) const = default;
};
// "Foyer" (gleich welche Schreibweise) -> Foyer; "Tisch " + Gastgeber -> Tisch;
// sonst der Spitzname; leer -> Keins.
Lobbyziel LobbyzielVon(const std::string& empfaenger);

// Die Lage beim Senden: wer, wo, an wen.
struct Chatlage {
    bool Internet = false;      // sonst lokales Netz
    bool AmTisch = false;       // sonst im Foyer (nur im Internet von Belang)
    bool Gastgeber = false;     // dieser Spieler hat den Tisch eröffnet
    std::string EigenerName;
    std::string TischGastgeber;  // Spitzname des Gastgebers am eigenen Tisch
    std::string Empfaenger;      // der gewählte Empfänger, leer: keiner
    Chatstil Stil;
};

// Was aus einer Eingabe wird.
struct Chatsendung {
    bool Senden = false;       // false: leer, nichts geschieht
    std::string Zeile;         // Präfix + Text + Stilmarke
    bool Privat = false;
    bool UeberTisch = false;   // über die Chatverbindung des Tisches
    Lobbyziel Ziel;            // über die Lobby
    std::string Empfaenger;    // der Empfänger dieser Zeile (einmalig oder gewählt)
};

// Der Text einer Eingabe: leer oder nur Leerzeichen -> leer; beginnt er mit
// zwei Leerzeichen, wird er getrimmt und bekommt ein Leerzeichen am Ende.
std::string Eingabetext(const std::string& eingabe);

// "(" + Name + ")" am Anfang: der einmalige Empfänger (getrimmt) und der Text
// ohne die Klammer (führende Leerzeichen entfernt). Ohne solche Klammer oder
// mit leerem Namen: kein Empfänger, der Text unverändert.
struct EinmaligerEmpfaenger {
    std::string Name;
    std::string Text;
};
EinmaligerEmpfaenger EinmaligenEmpfaengerLesen(const std::string& text);

// Baut aus der Eingabe die Zeile und sagt, wohin sie geht.
Chatsendung ChatSendungBauen(const std::string& eingabe, const Chatlage& lage);

// Eine Zeile zur Anzeige: Absender, Nachricht, Stil.
struct Chatanzeige {
    std::string Absender;   // leer: keine Angabe (dann der eigene Name bzw. "System")
    std::string Nachricht;
    bool Privat = false;
    bool HatStil = false;   // eine lesbare Stilmarke war dabei
    Chatstil Stil;          // sonst: Farbe nach dem Namen, weder fett noch kursiv
};
// Zerlegt eine Zeile: "<FOYER>" vorn fällt weg, "(Privat)" vorn fällt weg und
// macht sie privat; "<" Absender ">" + ein Zeichen + Nachricht; ab "[RTF="
// die Stilmarke. Steuerzeichen und Richtungszeichen werden zu Leerzeichen,
// Absender und Nachricht sind begrenzt (ChatNamenGrenze, ChatTextGrenze).
Chatanzeige ChatZeileZerlegen(std::string_view zeile);

// Ersetzt Steuerzeichen (auch Zeilenumbrüche, Tabulatoren, Unicode-Richtungs-
// und Zeilentrenner) durch ein Leerzeichen, ungültiges UTF-8 durch "?", und
// kürzt auf grenze Zeichen (dann mit "…").
std::string ChatTextBereinigen(std::string_view text, std::size_t grenze);

// Die Emoticons: Code und Bildnummer 1..26, in der Reihenfolge, in der sie
// ersetzt werden (die langen Formen vor den kurzen).
struct Emoticon {
    std::string_view Code;
    int Bild;
};
extern const std::array<Emoticon, 33> Emoticons;

// Ein Stück einer Nachricht: Text, oder ein Bild (Bild > 0).
struct Chatstueck {
    std::string Text;
    int Bild = 0;
    bool operator==(const Chatstueck&) const = default;
};
// Zerlegt den Text in Textstücke und Bilder, Code für Code in Tabellenordnung.
std::vector<Chatstueck> EmoticonsErsetzen(const std::string& text);

}  // namespace brix
