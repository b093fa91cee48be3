/*
 * Builds and parses the lines of the table connection as pure functions. ZeileBauen and ZeileLesen
 * frame a line as ":" + "SP100" + word + ":" + parameter and convert to and from Windows-1252 at
 * the boundary. Zeilenpuffer collects received bytes under a line limit and a buffer limit, and
 * hands out complete lines through ErsteZeile followed by ErsteEntfernen. The parameter parsers
 * all rely on ZahlLesen for strict decimal ranges. The deal and the skat pair are sent with a
 * random offset that the reader removes before checking card counts.
 */
#include "net/Tischnachrichten.h"

#include <algorithm>
#include <cstdio>

#include "core/Spielwert.h"

namespace brix {

namespace {

constexpr std::string_view kPraefix = "SP100";
// Der verschleierte Skat schickt jede Ziffer als Buchstaben: '0' + 17 = 'A'.
constexpr int kSkatVersatz = 17;

bool NurZiffern(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The lookup is exact and case-sensitive. ZeileLesen drops any line whose word is not in this
// list.
bool BefehlBekannt(std::string_view befehl) {
    static constexpr std::string_view kBefehle[] = {
        "MITSPIELEN", "JAAKZEPTIERT", "JAALSERSATZSERVER", "NEIN", "FUNSKAT", "NAME",
        "NAMEDOPPELT", "NAME1", "NAME2", "NAME3", "GESCHLECHT", "VERSIONSNR", "FALSCHEVERSION",
        "BILD", "ERSATZSERVER", "POSITIONEN", "NEUERSPIELER", "COMPUTER", "LISTEAKTUALLISIEREN",
        "BRIXMYIP", "PING", "PONG", "TWIEDERHER", "CLIENTBEREIT", "SERVERBEREIT", "PARTIENR",
        "PUNKTE", "SEEGERFABIAN", "VERTEILUNG", "VORHANDSTICH1", "GEBER", "ERSTERGEBER",
        "LFDSPIEL", "EGEBER", "CLIENTBEREITREIZEN", "SERVERBEREITREIZEN", "BOCK", "REIZE",
        "PASSE", "CLIENTBEREITSKATTAUSCH", "SERVERBEREITSKATTAUSCH", "NEHMESKATAUF", "TRUMPF",
        "SCHNEIDER", "SCHWARZ", "OFFEN", "SKAT", "KONTRA", "RE", "KARTE", "AUFGABE",
        "GESCHENKT", "AUFGELEGT", "RESTWEG", "TSPBEREIT", "SERVERSPIELTWEITER", "~BINWIEDERDA~",
        "NACHTRAG", "NACHTRAGENDE", "TISCHVOLL", "ZUGFRIST",
    };
    return std::find(std::begin(kBefehle), std::end(kBefehle), befehl) != std::end(kBefehle);
}

std::string ZeileBauen(const std::string& befehl, const std::string& parameter) {
    // Ein Zeilenende im Parameter würde die Zeile teilen: es wird zum Leerzeichen.
    std::string p = parameter;
    std::replace(p.begin(), p.end(), '\r', ' ');
    std::replace(p.begin(), p.end(), '\n', ' ');
    // The whole framed line is converted, and "\r\n" is appended after the conversion.
    return NachCp1252(":" + std::string(kPraefix) + befehl + ":" + p) + "\r\n";
}

std::optional<Nachricht> ZeileLesen(std::string_view zeile) {
    if (zeile.empty() || zeile[0] != ':') return std::nullopt;
    const std::size_t zweiter = zeile.find(':', 1);
    // Der zweite Doppelpunkt muss hinter dem Befehl stehen.
    if (zweiter == std::string_view::npos || zweiter < 2) return std::nullopt;
    const std::string_view befehl = zeile.substr(1, zweiter - 1);
    // The command must be longer than the prefix, so "SP100" alone fails. Only the second colon
    // splits the line, so the parameter may contain further colons.
    if (befehl.size() < 6 || befehl.substr(0, kPraefix.size()) != kPraefix) return std::nullopt;
    const std::string_view wort = befehl.substr(kPraefix.size());
    if (!BefehlBekannt(wort)) return std::nullopt;
    return Nachricht{std::string(wort), AusCp1252(zeile.substr(zweiter + 1))};
}

bool Zeilenpuffer::Anhaengen(std::string_view daten) {
    // The limit is checked before appending, so a rejected chunk leaves the buffer untouched.
    if (puffer_.size() + daten.size() > PufferGrenze) return false;
    // Geprüft wird ab der angefangenen Zeile: keine Zeile darf länger als
    // ZeilenGrenze werden, die angefangene am Ende nicht und keine vollständige.
    const std::size_t alt = puffer_.size();
    const std::size_t letzte = puffer_.rfind("\r\n");
    // Lines before the last "\r\n" were checked by earlier calls. Scanning starts at the open
    // line.
    std::size_t anfang = letzte == std::string::npos ? 0 : letzte + 2;
    puffer_.append(daten);
    for (;;) {
        // Ein "\r" am Ende des alten Puffers kann mit "\n" am Anfang der neuen Daten enden.
        const std::size_t ende = puffer_.find("\r\n", anfang);
        // Example with ZeilenGrenze 4096: if the open line holds 4000 bytes and 200 more arrive
        // without a terminator, the length is 4200 and the append is undone.
        const std::size_t laenge = (ende == std::string::npos ? puffer_.size() : ende) - anfang;
        if (laenge > ZeilenGrenze) {
            puffer_.resize(alt);
            return false;
        }
        if (ende == std::string::npos) return true;
        anfang = ende + 2;
    }
}

std::optional<std::string> Zeilenpuffer::ErsteZeile() const {
    const std::size_t ende = puffer_.find("\r\n");
    if (ende == std::string::npos) return std::nullopt;
    // The line stays in the buffer. The caller removes it with ErsteEntfernen once it has been
    // handled.
    return puffer_.substr(0, ende);
}

void Zeilenpuffer::ErsteEntfernen() {
    const std::size_t ende = puffer_.find("\r\n");
    if (ende != std::string::npos) puffer_.erase(0, ende + 2);
}

std::optional<int> ZahlLesen(std::string_view text, int min, int max) {
    // At most nine digits keeps the value below int overflow. Signs, spaces and empty text are
    // rejected.
    if (!NurZiffern(text) || text.size() > 9) return std::nullopt;
    int w = 0;
    for (char c : text) w = w * 10 + (c - '0');
    if (w < min || w > max) return std::nullopt;
    return w;
}

std::string KarteSchreiben(const KartenZug& z) {
    // For example, seat 2, trick 5, card 17 gives "2-5/17".
    return std::to_string(z.Sitz) + "-" + std::to_string(z.Stich) + "/" + std::to_string(z.Karte);
}

std::optional<KartenZug> KarteLesen(std::string_view p) {
    const std::size_t strich = p.find('-');
    const std::size_t schraeg = p.find('/');
    // The slash must come after the dash, so "2/5-17" is rejected.
    if (strich == std::string_view::npos || schraeg == std::string_view::npos || schraeg < strich)
        return std::nullopt;
    const auto s = ZahlLesen(p.substr(0, strich), 1, 3);
    const auto n = ZahlLesen(p.substr(strich + 1, schraeg - strich - 1), 1, 10);
    const auto c = ZahlLesen(p.substr(schraeg + 1), 1, 32);
    if (!s || !n || !c) return std::nullopt;
    return KartenZug{*s, *n, *c};
}

std::string ReizSchreiben(const Reizzug& z) {
    // Seat 0 omits the digit: {0, 18} gives "WERT18" and {1, 20} gives "1WERT20".
    return (z.Sitz > 0 ? std::to_string(z.Sitz) : std::string()) + "WERT" + std::to_string(z.Wert);
}

std::optional<Reizzug> ReizLesen(std::string_view p, bool mitSitz, bool passen) {
    Reizzug z;
    if (mitSitz) {
        if (p.empty()) return std::nullopt;
        // The seat is exactly one digit.
        const auto s = ZahlLesen(p.substr(0, 1), 1, 3);
        if (!s) return std::nullopt;
        z.Sitz = *s;
        p.remove_prefix(1);
    }
    if (p.substr(0, 4) != "WERT") return std::nullopt;
    const auto w = ZahlLesen(p.substr(4), 17, 264);
    if (!w) return std::nullopt;
    // The value must pass IstReizwert. 17 is accepted only when passen is set.
    if (!IstReizwert(*w) && !(passen && *w == 17)) return std::nullopt;
    z.Wert = *w;
    return z;
}

std::optional<int> KontraLesen(std::string_view p) {
    if (p.substr(0, 4) != "WERT") return std::nullopt;
    return ZahlLesen(p.substr(4), 1, 3);
}

std::string VerteilungSchreiben(const Verteilung& besitzer, const std::array<char, 32>& maske) {
    std::string p(64, 'A');
    for (int c = 1; c <= 32; ++c)
        p[static_cast<std::size_t>(c - 1)] =
            static_cast<char>(besitzer[static_cast<std::size_t>(c - 1)] + maske[static_cast<std::size_t>(32 - c)]);
    for (std::size_t i = 0; i < 32; ++i) p[32 + i] = maske[i];
    return p;
}

std::optional<Verteilung> VerteilungLesen(std::string_view p) {
    if (p.size() != 64) return std::nullopt;
    Verteilung v{};
    int anzahl[5] = {0, 0, 0, 0, 0};
    for (int c = 1; c <= 32; ++c) {
        // Position 64 - c holds maske[32 - c] as written, so subtracting it recovers the owner.
        const char m = p[static_cast<std::size_t>(32 + 32 - c)];
        if (m < 'A' || m > 'V') return std::nullopt;
        const int h = p[static_cast<std::size_t>(c - 1)] - m;
        if (h < 1 || h > 4) return std::nullopt;
        v[static_cast<std::size_t>(c - 1)] = h;
        ++anzahl[h];
    }
    // The deal is rejected unless each seat holds exactly ten cards and the skat holds two.
    if (anzahl[1] != 10 || anzahl[2] != 10 || anzahl[3] != 10 || anzahl[4] != 2) return std::nullopt;
    return v;
}

std::string Spielkennung(const Verteilung& besitzer) {
    std::string s;
    for (int h : besitzer) s += static_cast<char>('0' + h);
    return s;
}

std::string GleicheAdressen(const std::array<std::string, 3>& adressen) {
    std::string z;
    for (std::size_t i = 0; i < 3; ++i) {
        bool gleich = false;
        for (std::size_t j = 0; j < 3; ++j)
            gleich = gleich || (i != j && !adressen[i].empty() && adressen[i] == adressen[j]);
        z += gleich ? '1' : '0';
    }
    return z;
}

std::optional<std::array<bool, 3>> GleicheAdressenLesen(std::string_view p) {
    if (p.size() != 3) return std::nullopt;
    std::array<bool, 3> m{};
    for (std::size_t i = 0; i < 3; ++i) {
        if (p[i] != '0' && p[i] != '1') return std::nullopt;
        m[i] = p[i] == '1';
    }
    return m;
}

namespace {
const char* const kUpdateHinweis =
    "\n\nDie Verbindung wurde getrennt!\n\n"
    "Bitte lade ggf. das Update über den Befehl \"Automatisches Update\" im Menü \"Spiel\".";
}  // namespace

std::string VersionFremdGastgeber(const std::string& name, const std::string& gast, const std::string& eigene) {
    return "Die von " + name + " verwendete Version " + gast + " ist nicht kompatibel zu der von Dir verwendeten Version " +
           eigene + "!" + kUpdateHinweis;
}

std::string VersionFremdGast(const std::string& eigene, const std::string& gastgeber) {
    return "Die von Dir verwendete Version " + eigene + " ist nicht kompatibel mit der vom Server verwendeten Version " +
           gastgeber + "!" + kUpdateHinweis;
}

std::string SkatSchreiben(int karte1, int karte2, int faktor) {
    char ziffern[10];
    // Each field is three zero-padded digits. The largest product, 32 * 20 = 640, fits. Cards 3
    // and 7 with factor 2 give "006014002" before each digit is shifted by kSkatVersatz.
    std::snprintf(ziffern, sizeof ziffern, "%03d%03d%03d", karte1 * faktor, karte2 * faktor, faktor);
    std::string p(ziffern, 9);
    for (char& c : p) c = static_cast<char>(c + kSkatVersatz);
    return p;
}

std::optional<std::array<int, 2>> SkatLesen(std::string_view p) {
    if (p.size() != 9) return std::nullopt;
    std::string z(p);
    for (char& c : z) c = static_cast<char>(c - kSkatVersatz);
    const auto a = ZahlLesen(std::string_view(z).substr(0, 3), 1, 999);
    const auto b = ZahlLesen(std::string_view(z).substr(3, 3), 1, 999);
    const auto f = ZahlLesen(std::string_view(z).substr(6, 3), 1, 20);
    // Both products must divide evenly by the factor, which must lie in 1..20.
    if (!a || !b || !f || *a % *f != 0 || *b % *f != 0) return std::nullopt;
    const int k1 = *a / *f, k2 = *b / *f;
    // The two recovered cards must be distinct and in 1..32.
    if (k1 < 1 || k1 > 32 || k2 < 1 || k2 > 32 || k1 == k2) return std::nullopt;
    return std::array<int, 2>{k1, k2};
}

// Only these exact strings count, including the leading space. " False" and anything else count as
// not set.
bool AnsageGesetzt(std::string_view p) { return p == " True" || p == " -1"; }

}  // namespace brix
