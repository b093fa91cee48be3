#include "net/Irczeilen.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "net/Tischnachrichten.h"

namespace brix {

namespace {

char Klein(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::size_t FindeOhneFall(std::string_view text, std::string_view was, std::size_t ab = 0) {
    if (was.empty() || text.size() < was.size()) return std::string_view::npos;
    for (std::size_t i = ab; i + was.size() <= text.size(); ++i) {
        std::size_t j = 0;
        while (j < was.size() && Klein(text[i + j]) == Klein(was[j])) ++j;
        if (j == was.size()) return i;
    }
    return std::string_view::npos;
}

bool BeginntOhneFall(std::string_view text, std::string_view anfang) {
    return text.size() >= anfang.size() && FindeOhneFall(text.substr(0, anfang.size()), anfang) == 0;
}

// Die Antworten auf eine Mitspielanfrage; sie überholen wartende Zeilen.
constexpr std::array<std::string_view, 4> Antworten = {"*SP100TISCHBESETZT*", "*SP100NICHTAKTUELL*",
                                                       "*SP100MITSPNEIN*", "*SP100MITSPOK*"};

}  // namespace

std::optional<IrcZeile> IrcZeileLesen(std::string_view zeile) {
    while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == '\n')) zeile.remove_suffix(1);
    IrcZeile z;
    std::size_t pos = 0;
    if (!zeile.empty() && zeile[0] == ':') {
        const std::size_t ende = zeile.find(' ');
        if (ende == std::string_view::npos) return std::nullopt;
        const std::string_view praefix = zeile.substr(1, ende - 1);
        const std::size_t ausruf = praefix.find('!');
        z.Absender = std::string(praefix.substr(0, ausruf));
        pos = ende + 1;
    }
    while (pos < zeile.size() && zeile[pos] == ' ') ++pos;
    std::size_t ende = zeile.find(' ', pos);
    if (ende == std::string_view::npos) ende = zeile.size();
    z.Befehl = std::string(zeile.substr(pos, ende - pos));
    if (z.Befehl.empty()) return std::nullopt;
    for (char& c : z.Befehl) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    pos = ende;
    while (pos < zeile.size()) {
        while (pos < zeile.size() && zeile[pos] == ' ') ++pos;
        if (pos >= zeile.size()) break;
        if (zeile[pos] == ':') {
            z.Parameter.emplace_back(zeile.substr(pos + 1));
            break;
        }
        ende = zeile.find(' ', pos);
        if (ende == std::string_view::npos) ende = zeile.size();
        z.Parameter.emplace_back(zeile.substr(pos, ende - pos));
        pos = ende;
    }
    return z;
}

int Antwortnummer(const IrcZeile& z) {
    if (z.Befehl.size() != 3) return -1;
    for (char c : z.Befehl)
        if (c < '0' || c > '9') return -1;
    return std::stoi(z.Befehl);
}

bool KennwortEnthalten(std::string_view text, std::string_view kennwort) {
    return FindeOhneFall(text, kennwort) != std::string_view::npos;
}

std::optional<std::string> KennwortParameter(std::string_view text, std::string_view kennwort) {
    const std::size_t p = FindeOhneFall(text, kennwort);
    if (p == std::string_view::npos) return std::nullopt;
    std::string_view rest = text.substr(p + kennwort.size());
    const std::size_t ende = rest.find(' ');
    return std::string(rest.substr(0, ende));
}

// --- Chatzeilen ---

bool QuitIstVerbindungsabbruch(std::string_view grund, std::string_view nick) {
    while (!grund.empty() && grund.front() == ' ') grund.remove_prefix(1);
    if (grund.empty() || grund.front() == '"') return false;
    if (grund.size() == nick.size() && KennwortEnthalten(grund, nick)) return false;
    return !(grund.size() >= 5 && KennwortEnthalten(grund.substr(0, 5), "Quit:"));
}

int Pruefzahl(std::string_view nick, std::string_view text) {
    // Gewichtet nach Stelle; das erste Zeichen des Textes in Windows-1252.
    long summe = 0;
    for (std::size_t i = 0; i < nick.size(); ++i)
        summe += static_cast<long>(static_cast<unsigned char>(nick[i])) * static_cast<long>(i + 3);
    const std::string erstes = NachCp1252(text);
    if (!erstes.empty()) summe += 7L * static_cast<unsigned char>(erstes[0]);
    return static_cast<int>(summe % 9973);
}

namespace {

bool Steuerbyte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

}  // namespace

std::string ChatzeileEntpacken(std::string_view gepackt) {
    std::string z;
    for (char c : gepackt) {
        if (Steuerbyte(c)) continue;  // Steuerzeichen werden nicht gezeigt
        z += c == '_' ? ' ' : c;
    }
    return z;
}

std::string ChatzeilePacken(std::string_view nick, std::string_view zeile, std::size_t kopf) {
    // Jedes Leerzeichen wird "_"; Steuerzeichen fallen weg, wie beim Empfänger.
    std::string aus;
    for (char c : zeile) {
        if (Steuerbyte(c)) continue;
        aus += c == ' ' ? '_' : c;
    }
    // Die Prüfzahl gilt dem Text, wie der Empfänger ihn entpackt: ein "_" ist
    // dort ein Leerzeichen, ein Steuerzeichen ist nicht mehr da.
    const std::string gesehen = ChatzeileEntpacken(zeile.substr(std::min(kopf, zeile.size())));
    return aus + "#PZ#" + std::to_string(Pruefzahl(nick, gesehen)) + "#";
}

std::string ChatzeileBauen(std::string_view nick, std::string_view text) {
    const std::string kopf = "<" + std::string(nick) + "> ";
    return ChatzeilePacken(nick, kopf + std::string(text), kopf.size());
}

std::optional<std::string> ChatzeileLesen(std::string_view gepackt, std::string_view absender, bool pruefen) {
    std::string z = ChatzeileEntpacken(gepackt);
    std::optional<int> zahl;
    const std::size_t pz = z.rfind("#PZ#");
    if (pz != std::string::npos && z.size() > pz + 5 && z.back() == '#') {
        zahl = ZahlLesen(std::string_view(z).substr(pz + 4, z.size() - pz - 5), 0, 99999);
        if (zahl) z.erase(pz);
    }
    if (!pruefen) return z;
    if (!zahl) return std::nullopt;
    const std::string kopf = "<" + std::string(absender) + "> ";
    if (z.size() < kopf.size() || z.compare(0, kopf.size(), kopf) != 0) return std::nullopt;
    if (*zahl != Pruefzahl(absender, std::string_view(z).substr(kopf.size()))) return std::nullopt;
    return z;
}

// --- Nicknamen ---

std::string GrossbuchstabenBegrenzen(std::string_view name) {
    std::string n(name);
    int gross = 0;
    for (char& c : n)
        if (c >= 'A' && c <= 'Z' && ++gross > 8) c = Klein(c);
    return n;
}

Nickpruefung NicknamePruefen(std::string_view name) {
    Nickpruefung p;
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) name.remove_prefix(1);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    if (name.size() > NickLaenge) name = name.substr(0, NickLaenge);
    if (name.size() < 2) {
        p.Meldung = "Der Nickname muss mindestens 2 Zeichen lang sein!";
        return p;
    }
    for (std::string_view verboten : {"WEBMASTER", "FOYER", "TISCH", "SPIELER", "COMPUTER"})
        if (BeginntOhneFall(name, verboten)) {
            p.Meldung = "Der Name ist ungültig!";
            return p;
        }
    const std::string_view erlaubt = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz01234567890";
    for (char c : name)
        if (erlaubt.find(c) == std::string_view::npos) {
            p.Meldung = "Der Nickname darf nur Buchstaben des Alphabets und Ziffern enthalten! Umlaute (ä, ö, ü) und ß "
                        "sind nicht erlaubt.";
            p.Status = "Der Name enthält ungültige Zeichen!";
            return p;
        }
    if (name[0] >= '0' && name[0] <= '9') {
        p.Meldung = "Der Nickname muss mit einem Buchstaben anfangen!";
        p.Status = "Das 1. Zeichen muss ein Buchstabe sein!2";
        return p;
    }
    p.Gueltig = true;
    p.Name = GrossbuchstabenBegrenzen(name);
    return p;
}

std::optional<std::string> NicknameBeimTippen(std::string_view name) {
    if (BeginntOhneFall(name, "admin") || BeginntOhneFall(name, "webma"))
        return "Der Name " + std::string(name) + " ist ungültig!";
    for (std::string_view verboten : {"COMPUTER", "SPIELER", "TISCH", "FOYER"})
        if (BeginntOhneFall(name, verboten)) return std::string("Der Name ist ungültig!");
    if (name.find('|') != std::string_view::npos) return std::string("Der Name ist ungültig!");
    return std::nullopt;
}

// --- Empfangspuffer ---

bool IrcEmpfangspuffer::Anhaengen(std::string_view bytes) {
    bool ganz = true;
    while (!bytes.empty()) {
        const std::size_t nl = bytes.find('\n');
        const std::string_view stueck = bytes.substr(0, nl);
        if (verwerfen_) {
            if (nl == std::string_view::npos) return false;
            verwerfen_ = false;
            bytes.remove_prefix(nl + 1);
            continue;
        }
        std::size_t laenge = stueck.size();
        if (nl != std::string_view::npos && laenge > 0 && stueck.back() == '\r') --laenge;
        if (angefangen_.size() + laenge > IrcZeilenGrenze) {
            // Zu lang ohne Abschluss: die Zeile ist verloren, bis zu ihrem Ende wird verworfen.
            angefangen_.clear();
            ganz = false;
            if (nl == std::string_view::npos) {
                verwerfen_ = true;
                return false;
            }
            bytes.remove_prefix(nl + 1);
            continue;
        }
        angefangen_.append(stueck);
        if (nl == std::string_view::npos) break;
        bytes.remove_prefix(nl + 1);
        std::string zeile = std::move(angefangen_);
        angefangen_.clear();
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty()) continue;
        if (bytes_ + zeile.size() > IrcPufferGrenze) {
            ganz = false;
            continue;
        }
        bytes_ += zeile.size();
        const bool antwort = std::any_of(Antworten.begin(), Antworten.end(),
                                         [&](std::string_view a) { return KennwortEnthalten(zeile, a); });
        if (antwort) {
            zeilen_.insert(zeilen_.begin() + static_cast<std::ptrdiff_t>(vorn_), std::move(zeile));
            ++vorn_;
        } else {
            zeilen_.push_back(std::move(zeile));
        }
    }
    return ganz;
}

std::optional<std::string> IrcEmpfangspuffer::Naechste() {
    if (zeilen_.empty()) return std::nullopt;
    std::string z = std::move(zeilen_.front());
    zeilen_.pop_front();
    if (vorn_ > 0) --vorn_;
    bytes_ -= z.size();
    return z;
}

void IrcEmpfangspuffer::Leeren() {
    zeilen_.clear();
    vorn_ = 0;
    bytes_ = 0;
    angefangen_.clear();
    verwerfen_ = false;
}

// --- Sendewarteschlange ---

bool IrcSendeschlange::Einreihen(const std::string& zeile) {
    if (std::find(zeilen_.begin(), zeilen_.end(), zeile) != zeilen_.end()) return false;
    zeilen_.push_back(zeile);
    return true;
}

std::optional<std::string> IrcSendeschlange::Naechste() {
    if (zeilen_.empty()) return std::nullopt;
    std::string z = std::move(zeilen_.front());
    zeilen_.pop_front();
    return z;
}

std::string IrcBefehlBytes(std::string_view befehl) {
    std::string rein;
    for (char c : befehl)
        if (c != '\r' && c != '\n' && c != '\0') rein += c;
    return NachCp1252(rein) + "\r";
}

}  // namespace brix
