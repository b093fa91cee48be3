/*
 * Recognises messenger programs from window titles or process names and writes and reads the table
 * note that reports them. Both detection entry points share Erkennen, which walks a fixed prefix
 * rule table and differs only in whether case is ignored. EigeneProzessnamen supplies the
 * process-name input by scanning a /proc-style directory for the current user's processes.
 * MessengerNotizText and MessengerNotizLesen are inverses: the text holds either the off keyword
 * or the list keyword followed by comma-separated names, and reading keeps only names found in
 * MessengerNamen.
 */
#include "net/Messenger.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "net/Irczeilen.h"

namespace brix {

namespace {

// Die Regeln der Erkennung: Anfang des Titels -> Name. "CLayoutHostWnd-Tooltip"
// gilt nur als ganzer Titel.
struct Regel {
    std::string_view Anfang;
    const char* Name;
    bool Ganz = false;
};
// Rules are tried in order and the first match for a title wins. Several prefixes can give the
// same name, so "CRTC" and "CTicket" both yield "MSN".
constexpr Regel Regeln[] = {
    {"Skype", "Skype"},   {"Xprt", "AIM"},   {"Anmelden", "AIM"},     {"ICQ", "ICQ"},
    {"MSNUnn", "MSN"},    {"CRTC", "MSN"},   {"CRTM", "MSN"},         {"CTicket", "MSN"},
    {"CLayoutHostWnd-Tooltip", "YAH", true},
};

bool GleichesZeichen(char a, char b, bool ohneFall) {
    if (!ohneFall) return a == b;
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool Passt(std::string_view titel, const Regel& r, bool ohneFall) {
    // A title shorter than the prefix cannot match. A Ganz rule also needs equal length, so
    // "CLayoutHostWnd-Tooltip2" is rejected.
    if (titel.size() < r.Anfang.size() || (r.Ganz && titel.size() != r.Anfang.size())) return false;
    for (std::size_t i = 0; i < r.Anfang.size(); ++i)
        if (!GleichesZeichen(titel[i], r.Anfang[i], ohneFall)) return false;
    return true;
}

std::vector<std::string> Erkennen(const std::vector<std::string>& titel, bool ohneFall) {
    std::vector<std::string> gefunden;
    for (const std::string& t : titel) {
        if (t.empty() || t == "Default IME" || t == "DDE Server Window") continue;
        for (const Regel& r : Regeln) {
            if (!Passt(t, r, ohneFall)) continue;
            // Each name is kept once, in order of first finding. Titles "Skype", "ICQ Chat" and
            // "Skype Call" give {"Skype", "ICQ"}.
            if (std::find(gefunden.begin(), gefunden.end(), r.Name) == gefunden.end()) gefunden.emplace_back(r.Name);
            // One title yields at most one name, even if a later rule would also match.
            break;
        }
    }
    return gefunden;
}

// Länger ist keine Liste der fünf Namen, auch nicht mit jedem doppelt.
constexpr std::size_t ListeHoechstens = 64;

}  // namespace

std::vector<std::string> MessengerErkennen(const std::vector<std::string>& titel) { return Erkennen(titel, false); }

std::vector<std::string> MessengerInProzessen(const std::vector<std::string>& namen) {
    // "skypeforlinux" beginnt ohne Rücksicht auf die Schreibweise mit "Skype".
    return Erkennen(namen, true);
}

std::vector<std::string> EigeneProzessnamen(const std::string& ordner) {
    std::vector<std::string> namen;
    const uid_t ich = getuid();
    std::error_code f;
    // An error while opening or advancing sets f and ends the loop quietly, so the result holds
    // whatever was gathered up to that point.
    for (std::filesystem::directory_iterator it(ordner, f), ende; !f && it != ende; it.increment(f)) {
        const std::string pid = it->path().filename().string();
        // Only entries whose names are all digits are treated as process directories.
        if (pid.empty() || !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        struct stat st {};
        // A process is kept only if the directory's owner uid equals getuid(). Entries that vanish
        // between listing and stat are skipped.
        if (::stat(it->path().c_str(), &st) != 0 || st.st_uid != ich) continue;
        std::ifstream comm(it->path() / "comm");
        std::string name;
        // Only the first line of comm is used, cut to 64 bytes. Empty names are dropped.
        if (comm && std::getline(comm, name) && !name.empty()) namen.push_back(name.substr(0, 64));
    }
    return namen;
}

std::string MessengerNotizText(const Messengernotiz& n) {
    if (n.Aus) return "*BRIXMSGOFF*";
    std::string t = "*BRIXMSGLIST*";
    // With no names the result is just the list keyword.
    for (std::size_t i = 0; i < n.Namen.size(); ++i) t += (i > 0 ? "," : "") + n.Namen[i];
    return t;
}

std::optional<Messengernotiz> MessengerNotizLesen(std::string_view text) {
    Messengernotiz n;
    // The off keyword wins if both keywords appear.
    if (KennwortEnthalten(text, "*BRIXMSGOFF*")) {
        n.Aus = true;
        return n;
    }
    const auto liste = KennwortParameter(text, "*BRIXMSGLIST*");
    // The length limit is checked before splitting, which bounds the work on hostile input.
    if (!liste || liste->size() > ListeHoechstens) return std::nullopt;
    std::size_t a = 0;
    // The loop condition a <= size also visits an empty field after a trailing comma. For
    // "AIM,msn": a=0, e=3 gives "AIM"; a=4, e=7 gives "msn", which matches "MSN" ignoring case and
    // is stored as "MSN"; then a=8 ends the loop.
    while (a <= liste->size()) {
        std::size_t e = liste->find(',', a);
        if (e == std::string::npos) e = liste->size();
        const std::string_view name = std::string_view(*liste).substr(a, e - a);
        for (const char* bekannt : MessengerNamen) {
            const std::string_view b = bekannt;
            const bool gleich = name.size() == b.size() &&
                                std::equal(name.begin(), name.end(), b.begin(),
                                           [](char x, char y) { return GleichesZeichen(x, y, true); });
            if (gleich && std::find(n.Namen.begin(), n.Namen.end(), b) == n.Namen.end()) n.Namen.emplace_back(b);
        }
        a = e + 1;
    }
    return n;
}

}  // namespace brix
