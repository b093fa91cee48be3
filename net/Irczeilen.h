// Die Zeilen der Lobby als reine Funktionen, ohne Socket: IRC-Zeilen lesen,
// die Kennwörter der Programme zwischen Sternen, die Chatzeile der Lobby mit
// "_" statt Leerzeichen und Prüfzahl, die Prüfung des Nicknamens, der
// Empfangspuffer (Antworten auf eine Mitspielanfrage überholen wartende
// Listenzeilen) und die Sendewarteschlange (gleiche Zeilen warten nur einmal).
// Auf der Leitung Windows-1252, im Programm UTF-8 (net/Tischnachrichten.h).
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brix {

// Eine empfangene Zeile ohne Abschluss, höchstens so lang; der Rest wird verworfen.
inline constexpr std::size_t IrcZeilenGrenze = 4096;
// Vollständige, noch nicht verarbeitete Zeilen höchstens so viele Bytes.
inline constexpr std::size_t IrcPufferGrenze = 1 << 20;

struct IrcZeile {
    std::string Absender;  // Nickname zwischen dem ersten ":" und dem ersten "!" (oder der Servername)
    std::string Befehl;    // "PRIVMSG", "JOIN", "001" ...
    std::vector<std::string> Parameter;  // der letzte ist der Text nach " :", wenn es einen gibt
    // Der letzte Parameter oder leer.
    std::string Text() const { return Parameter.empty() ? std::string() : Parameter.back(); }
    std::string Param(std::size_t i) const { return i < Parameter.size() ? Parameter[i] : std::string(); }
};

// Eine Zeile (UTF-8, ohne Zeilenende); nichts, wenn kein Befehl darin steht.
std::optional<IrcZeile> IrcZeileLesen(std::string_view zeile);
// Die dreistellige Zahl einer Antwort des Servers; sonst -1.
int Antwortnummer(const IrcZeile& z);

// Ein Kennwort wie "*NEUERTISCH*" irgendwo im Text, in jeder Schreibweise.
bool KennwortEnthalten(std::string_view text, std::string_view kennwort);
// Der Parameter hinter dem Kennwort: bis zum nächsten Leerzeichen oder zum Ende.
// Nichts, wenn das Kennwort fehlt.
std::optional<std::string> KennwortParameter(std::string_view text, std::string_view kennwort);

// Der Grund einer QUIT-Zeile: hat der Server die Verbindung für verloren
// erklärt ("Client closed connection", "Ping timeout: ...", nach einer
// Netztrennung die beiden Servernamen)? Ein Programm, das selbst geht, schickt
// "QUIT" ohne Grund (der Server gibt ihn leer oder als den Nicknamen nick
// weiter) oder mit eigenem Text, den der Server in Anführungszeichen setzt
// oder mit "Quit:" einleitet.
bool QuitIstVerbindungsabbruch(std::string_view grund, std::string_view nick);

// --- Chatzeilen ---
// Die Prüfzahl einer Chatzeile aus dem Nicknamen des Absenders und dem ersten
// Zeichen des Textes (in allen Programmen gleich).
int Pruefzahl(std::string_view nick, std::string_view text);
// Eine ganze Zeile "<" + nick + Kopf + "> " + Text für die Lobby: Steuerzeichen
// fallen weg, Leerzeichen werden "_", dahinter "#PZ#" + Prüfzahl + "#". kopf ist
// die Länge bis hinter "> ". Die Prüfzahl gilt dem Text so, wie der Empfänger
// ihn entpackt (ChatzeileEntpacken): ein "_" ist dort ein Leerzeichen, und
// Steuerzeichen sind nicht mehr da. So rechnen Sender und Empfänger über
// denselben Text.
std::string ChatzeilePacken(std::string_view nick, std::string_view zeile, std::size_t kopf);
// "<" + nick + "> " + text, gepackt wie ChatzeilePacken.
std::string ChatzeileBauen(std::string_view nick, std::string_view text);
// Was der Empfänger aus gepackten Bytes macht: Steuerzeichen fallen weg, "_" wird Leerzeichen.
std::string ChatzeileEntpacken(std::string_view gepackt);
// Die gezeigte Zeile aus dem Text hinter "*SP100CHAT*" oder "*CHATE*": "_"
// werden Leerzeichen; mit pruefen muss die Prüfzahl für absender stimmen und
// die Zeile mit "<" + absender + ">" beginnen. Der Prüfzahlteil wird nicht gezeigt.
std::optional<std::string> ChatzeileLesen(std::string_view gepackt, std::string_view absender, bool pruefen);

// --- Nicknamen ---
struct Nickpruefung {
    bool Gueltig = false;
    std::string Name;     // getrimmt, höchstens 12 Zeichen, Großbuchstaben begrenzt
    std::string Meldung;  // die Meldung an den Anwender, leer wenn gültig
    std::string Status;   // Text der Statuszeile, wo es einen gibt
};
inline constexpr std::size_t NickLaenge = 12;
// Die Prüfung beim Druck auf "&Weiter".
Nickpruefung NicknamePruefen(std::string_view name);
// Die Prüfung beim Tippen: die Meldung, wenn der Name abgelehnt wird.
std::optional<std::string> NicknameBeimTippen(std::string_view name);
// Nur die ersten 8 Großbuchstaben bleiben groß.
std::string GrossbuchstabenBegrenzen(std::string_view name);

// --- Empfangspuffer ---
class IrcEmpfangspuffer {
public:
    // Nimmt Bytes vom Server. Eine Zeile endet an "\n" (ein "\r" davor fällt
    // weg). Eine Zeile mit einer Antwort auf eine Mitspielanfrage kommt vor
    // die wartenden Zeilen. Eine Zeile über IrcZeilenGrenze wird bis zu ihrem
    // Ende verworfen; liefert dann false (die Zeile ist verloren, nichts sonst).
    bool Anhaengen(std::string_view bytes);
    std::optional<std::string> Naechste();
    std::size_t Wartend() const { return zeilen_.size(); }
    void Leeren();

private:
    std::deque<std::string> zeilen_;
    std::size_t vorn_ = 0;  // so viele vorgezogene Antworten stehen vorn
    std::size_t bytes_ = 0;
    std::string angefangen_;
    bool verwerfen_ = false;  // der Rest einer zu langen Zeile
};

// --- Sendewarteschlange ---
class IrcSendeschlange {
public:
    // false, wenn dieselbe Zeile schon wartet.
    bool Einreihen(const std::string& zeile);
    std::optional<std::string> Naechste();
    bool Leer() const { return zeilen_.empty(); }
    std::size_t Groesse() const { return zeilen_.size(); }
    void Leeren() { zeilen_.clear(); }

private:
    std::deque<std::string> zeilen_;
};

// Die Bytes eines Befehls an den Server: Windows-1252, abgeschlossen mit "\r";
// Zeilenenden im Befehl werden entfernt.
std::string IrcBefehlBytes(std::string_view befehl);

}  // namespace brix
