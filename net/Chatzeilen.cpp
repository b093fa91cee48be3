#include "net/Chatzeilen.h"

#include <QList>
#include <QString>

#include <cstdio>

namespace brix {

namespace {

bool BeginntOhneGross(std::string_view text, std::string_view anfang) {
    if (text.size() < anfang.size()) return false;
    for (std::size_t i = 0; i < anfang.size(); ++i) {
        char a = text[i], b = anfang[i];
        if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
        if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
        if (a != b) return false;
    }
    return true;
}

bool IstLeer(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

std::string Trimmen(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// Zeichen, die eine Zeile anders zeigen würden als ihr Text: Steuerzeichen,
// Formatzeichen (Richtungswechsel, unsichtbare Verbinder) und Zeilentrenner.
bool Stoerzeichen(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return true;
    if (c == 0x2028 || c == 0x2029) return true;
    const QChar::Category k = QChar::category(c);
    return k == QChar::Other_Format || k == QChar::Other_Control || k == QChar::Separator_Line ||
           k == QChar::Separator_Paragraph;
}

// Liest die Stilmarke ab "[RTF="; false, wenn sie nicht lesbar ist.
bool StilmarkeLesen(std::string_view marke, Chatstil& stil) {
    constexpr std::string_view Anfang = "[RTF=";
    if (marke.size() < Anfang.size() + 12 || marke.substr(0, Anfang.size()) != Anfang) return false;
    std::uint64_t wert = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        const char c = marke[Anfang.size() + i];
        if (c < '0' || c > '9') return false;
        wert = wert * 10 + static_cast<std::uint64_t>(c - '0');
    }
    const char fett = marke[Anfang.size() + 10], kursiv = marke[Anfang.size() + 11];
    stil.Farbe = static_cast<std::int32_t>(wert & 0xFFFFFF);
    stil.Fett = fett == '1';
    stil.Kursiv = kursiv == '1';
    return true;
}

}  // namespace

std::string Stilmarke(const Chatstil& stil) {
    char ziffern[16];
    std::snprintf(ziffern, sizeof ziffern, "%010u", static_cast<unsigned>(stil.Farbe & 0xFFFFFF));
    return std::string("[RTF=") + ziffern + (stil.Fett ? "1" : "0") + (stil.Kursiv ? "1" : "0") + "]";
}

std::int32_t FarbeNachName(std::string_view name) {
    char c = name.empty() ? '\0' : name.front();
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'E') return Windowsfarbe(0, 0, 255);
    if (c >= 'F' && c <= 'M') return Windowsfarbe(255, 0, 0);
    if (c >= 'N' && c <= 'S') return Windowsfarbe(101, 152, 101);
    return Windowsfarbe(40, 148, 255);
}

std::string ChatPraefix(const std::string& absender, bool privat, const std::string& gastgeber) {
    std::string p = "<" + absender;
    if (!gastgeber.empty()) p += " bei " + gastgeber;
    if (privat) p += " (Privat)";
    return p + "> ";
}

Lobbyziel LobbyzielVon(const std::string& empfaenger) {
    if (empfaenger.empty()) return {};
    if (empfaenger.size() == 5 && BeginntOhneGross(empfaenger, "Foyer")) return {Lobbyziel::Foyer, {}};
    if (empfaenger.rfind("Tisch ", 0) == 0 && empfaenger.size() > 6) return {Lobbyziel::Tisch, empfaenger.substr(6)};
    return {Lobbyziel::Spieler, empfaenger};
}

std::string Eingabetext(const std::string& eingabe) {
    if (IstLeer(eingabe)) return {};
    if (eingabe.rfind("  ", 0) == 0) return Trimmen(eingabe) + " ";
    return eingabe;
}

EinmaligerEmpfaenger EinmaligenEmpfaengerLesen(const std::string& text) {
    if (text.empty() || text.front() != '(') return {{}, text};
    const auto zu = text.find(')');
    if (zu == std::string::npos) return {{}, text};
    std::string name = Trimmen(text.substr(1, zu - 1));
    if (name.empty()) return {{}, text};
    std::string rest = text.substr(zu + 1);
    rest.erase(0, rest.find_first_not_of(' ') == std::string::npos ? rest.size() : rest.find_first_not_of(' '));
    return {std::move(name), std::move(rest)};
}

Chatsendung ChatSendungBauen(const std::string& eingabe, const Chatlage& lage) {
    Chatsendung s;
    std::string text = Eingabetext(eingabe);
    if (text.empty()) return s;
    EinmaligerEmpfaenger einmalig = EinmaligenEmpfaengerLesen(text);
    if (!einmalig.Name.empty()) {
        if (IstLeer(einmalig.Text)) return s;
        text = einmalig.Text;
    }
    s.Empfaenger = einmalig.Name.empty() ? lage.Empfaenger : einmalig.Name;
    // Im Foyer geht eine Zeile ohne Empfänger ins Foyer.
    if (lage.Internet && !lage.AmTisch && s.Empfaenger.empty()) s.Empfaenger = "Foyer";

    std::string praefix;
    if (!lage.Internet) {
        praefix = ChatPraefix(lage.EigenerName, false);
    } else {
        s.Ziel = LobbyzielVon(s.Empfaenger);
        const bool foyer = s.Ziel.Wohin == Lobbyziel::Foyer;
        if (!lage.AmTisch) {
            s.Privat = !foyer;
            praefix = ChatPraefix(lage.EigenerName, s.Privat);
        } else if (s.Ziel.Wohin == Lobbyziel::Keins) {
            praefix = ChatPraefix(lage.EigenerName, false);
        } else {
            s.Privat = !foyer;
            // Der Gastgeber nennt keinen Tisch: er schreibt in seiner einfachen Form.
            praefix = ChatPraefix(lage.EigenerName, s.Privat, lage.Gastgeber ? std::string{} : lage.TischGastgeber);
        }
    }
    s.UeberTisch = !lage.Internet || lage.AmTisch;
    s.Zeile = praefix + text + Stilmarke(lage.Stil);
    s.Senden = true;
    return s;
}

std::string ChatTextBereinigen(std::string_view text, std::size_t grenze) {
    const QString roh = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QString aus;
    std::size_t zeichen = 0;
    for (const char32_t c : roh.toUcs4()) {
        if (zeichen == grenze) {
            aus += QChar(0x2026);
            break;
        }
        if (c == 0xFFFD) aus += QLatin1Char('?');
        else if (Stoerzeichen(c)) aus += QLatin1Char(' ');
        else aus += QString::fromUcs4(&c, 1);
        ++zeichen;
    }
    return aus.toStdString();
}

Chatanzeige ChatZeileZerlegen(std::string_view zeile) {
    Chatanzeige a;
    if (BeginntOhneGross(zeile, "<FOYER>")) zeile.remove_prefix(7);
    if (zeile.substr(0, 8) == "(Privat)") {
        zeile.remove_prefix(8);
        a.Privat = true;
    }
    std::string_view nachricht = zeile;
    std::string_view absender;
    if (!zeile.empty() && zeile.front() == '<') {
        const auto zu = zeile.find('>');
        if (zu != std::string_view::npos) {
            absender = zeile.substr(1, zu - 1);
            nachricht = zu + 2 <= zeile.size() ? zeile.substr(zu + 2) : std::string_view{};
            const auto marke = nachricht.find("[RTF=");
            if (marke != std::string_view::npos) {
                a.HatStil = StilmarkeLesen(nachricht.substr(marke), a.Stil);
                nachricht = nachricht.substr(0, marke);
            }
        }
    }
    a.Absender = ChatTextBereinigen(absender, ChatNamenGrenze);
    a.Nachricht = ChatTextBereinigen(nachricht, ChatTextGrenze);
    if (!a.HatStil) a.Stil = {FarbeNachName(a.Absender), false, false};
    return a;
}

const std::array<Emoticon, 33> Emoticons = {{
    {":-)", 1},       {":-D", 2},      {";-)", 3},      {":-/", 4},        {"V-.", 5},     {":-P", 6},
    {"B-)", 7},       {"^-)", 8},      {"8-)", 9},      {"8-o", 10},       {":-(", 11},    {"8-.", 12},
    {":-!", 13},      {")!(", 14},     {"!o)", 15},     {"8-[", 16},       {"|-.", 17},    {"}-]", 18},
    {"\\karo", 19},   {"\\herz", 20},  {"\\pik", 21},   {"\\kreuz", 22},   {"\\schellen", 23},
    {"\\rot", 24},    {"\\grün", 25},  {"\\eicheln", 26}, {":)", 1},       {":D", 2},      {";)", 3},
    {":/", 5},        {"prost ", 15},  {":!", 13},      {":(", 11},
}};

std::vector<Chatstueck> EmoticonsErsetzen(const std::string& text) {
    std::vector<Chatstueck> stuecke{{text, 0}};
    for (const Emoticon& e : Emoticons) {
        std::vector<Chatstueck> neu;
        for (Chatstueck& s : stuecke) {
            if (s.Bild > 0) {
                neu.push_back(std::move(s));
                continue;
            }
            std::size_t von = 0;
            for (auto p = s.Text.find(e.Code); p != std::string::npos; p = s.Text.find(e.Code, von)) {
                if (p > von) neu.push_back({s.Text.substr(von, p - von), 0});
                neu.push_back({{}, e.Bild});
                von = p + e.Code.size();
            }
            if (von < s.Text.size()) neu.push_back({s.Text.substr(von), 0});
        }
        stuecke = std::move(neu);
    }
    return stuecke;
}

}  // namespace brix
