// brix-skat-cli: der Spielablauf ohne Fenster.
//   selfplay --games N [--seed S] [--rounds R] [--json] [--iss DATEI] [--protokoll]
//   replay-iss DATEI
//   arena --games N [--seed S] --a CONFIG --b CONFIG [--iss DATEI]
//   tisch --eroeffnen [--port P] [--gaeste N] [--funskat] [--seed S] | --mitspielen ADRESSE[:P] [--seed S]
//         [--ohne-ersatzserver] [--pause MS]
//   lobby --server H[:P] --nick N (--eroeffnen [--gaeste G] [--port P] | --mitspielen GASTGEBER) [--seed S] [--pause MS]
//
// ADRESSE und H: ein Name, eine IPv4-Adresse oder eine IPv6-Adresse in eckigen
// Klammern ("[::1]:7001"; ohne Port auch ohne Klammern).
//
// Rückgabewerte: 0 fertig, 1 eine Datei ließ sich nicht lesen oder schreiben,
// 2 ungültiger Aufruf, 3 ein Spiel wurde abgebrochen, 4 keine Verbindung.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "app/cli/Befehle.h"
#include "records/IssProtokoll.h"
#include "records/Protokoll.h"

namespace {

// Every path that prints the usage text returns 2, the exit code for an invalid call.
int Hilfe() {
    std::fprintf(stderr,
                 "Aufruf:\n"
                 "  brix-skat-cli selfplay --games N [--seed S] [--rounds R] [--json] [--iss DATEI]\n"
                 "                         [--protokoll]\n"
                 "  brix-skat-cli replay-iss DATEI\n"
                 "  brix-skat-cli arena --games N [--seed S] --a KONFIG --b KONFIG [--iss DATEI]\n"
                 "  brix-skat-cli tisch --eroeffnen [--port P] [--gaeste N] [--funskat] [--seed S] [--pause MS]\n"
                 "  brix-skat-cli tisch --mitspielen ADRESSE[:P] [--seed S]\n"
                 "      [--ohne-ersatzserver]  (stirbt der Gastgeber, übernimmt sonst der Ersatzserver)\n"
                 "  brix-skat-cli lobby --server H[:P] --nick N (--eroeffnen [--gaeste G] [--port P]\n"
                 "                      | --mitspielen GASTGEBER) [--seed S] [--pause MS]\n"
                 "\n"
                 "tisch: ein Platz an einem Tisch im Netz; den eigenen Platz spielt der\n"
                 "Computerspieler, nach jedem Spiel steht die gebuchte Zeile auf der Ausgabe.\n"
                 "Der Gastgeber beginnt, wenn N Gäste (Vorgabe 2) angemeldet sind; Port und\n"
                 "Name kommen aus den Einstellungen (\"brixServerPort\", Vorgabe 7001).\n"
                 "--pause MS: nach jedem Spiel MS Millisekunden Pause (0 bis 600000, Vorgabe 0);\n"
                 "so kann sich zwischen zwei Spielen jemand an einen freien Platz setzen.\n"
                 "\n"
                 "ADRESSE und H: ein Name, eine IPv4-Adresse oder eine IPv6-Adresse in eckigen\n"
                 "Klammern, z. B. [::1]:7001. Ein Port muss zwischen 1 und 65534 liegen (beim\n"
                 "Lobby-Server bis 65535).\n"
                 "\n"
                 "--iss DATEI: jedes gespielte Spiel als eine Protokollzeile des Skatservers in\n"
                 "DATEI (Geben, Reizen, Skat, Ansage, jede Karte, Ergebnis); replay-iss liest sie.\n"
                 "--protokoll: vor der Zusammenfassung das Spielprotokoll jedes Spiels\n"
                 "(\"Spiel N\", das Protokoll, eine Leerzeile; Zeilenenden CR LF).\n"
                 "\n"
                 "arena: KONFIG ist full (die vollständigen Regellisten), fallback (nur die\n"
                 "Rückfallkarten, die Regellisten des Farbspiels und Grands aus) oder random\n"
                 "(eine gleichverteilte erlaubte Karte aus dem gesäten Generator). Jede der N\n"
                 "gleichverteilt gemischten Verteilungen wird in allen sechs Sitzordnungen\n"
                 "gespielt, die beide Konfigurationen verwenden (ABB, BAB, BBA, BAA, ABA, AAB):\n"
                 "so hält jede Konfiguration je Verteilung jeden Sitz gleich oft und neun der\n"
                 "achtzehn Plätze, als Alleinspieler wie als Gegenspieler. Reizen, Skat,\n"
                 "Drücken und Ansage entscheidet immer der vollständige Computerspieler, die\n"
                 "Spielabkürzungen sind aus; nur das Kartenspiel unterscheidet die Spiele.\n"
                 "Ausgabe je Konfiguration: Seeger-Fabian-Punkte je Spiel und Platz (gewonnen\n"
                 "Wert + 50, verloren -2 x Wert - 50, jeder Gegenspieler +40, wenn der\n"
                 "Alleinspieler verliert) mit 95-%%-Intervall über die Verteilungen, die\n"
                 "Gewinnrate als Alleinspieler mit 95-%%-Intervall (Wilson) und der Unterschied\n"
                 "A - B. Dieselbe Saat gibt dieselben Zahlen.\n"
                 "\n"
                 "Rückgabewerte:\n"
                 "  0  fertig\n"
                 "  1  eine Datei ließ sich nicht lesen oder schreiben\n"
                 "  2  ungültiger Aufruf\n"
                 "  3  ein Spiel am Tisch musste abgebrochen werden\n"
                 "  4  keine Verbindung: Tisch, Gastgeber oder Lobby nicht erreichbar (oder\n"
                 "     der Port des Tisches belegt, eine andere Programmversion)\n");
    return 2;
}

// Eine ganze Zahl im Bereich [min, max]; alles andere (Zeichen dahinter, zu
// groß, zu klein) wird abgelehnt, nie auf den Bereich gekürzt.
template <typename T>
std::optional<T> Zahl(const char* text, T min, T max) {
    // A null or empty text is rejected before from_chars runs.
    if (text == nullptr || *text == '\0') return std::nullopt;
    const char* ende = text + std::strlen(text);
    T w{};
    const auto [p, ec] = std::from_chars(text, ende, w);
    // The whole text must be consumed. "70x" stops at the x, so p != ende. from_chars takes no
    // leading plus sign or whitespace, and no minus sign for unsigned types, so "-1" as a seed
    // fails here instead of wrapping around.
    if (ec != std::errc{} || p != ende || w < min || w > max) return std::nullopt;
    return w;
}

// A null text is shown as empty. The quoted text is passed through IssZitat with a limit of 40.
int UngueltigeZahl(const std::string& option, const char* text, const std::string& bereich) {
    std::fprintf(stderr, "%s: ungültige Zahl %s (erlaubt: %s).\n", option.c_str(),
                 brix::IssZitat(text == nullptr ? "" : text, 40).c_str(), bereich.c_str());
    return 2;
}

// Schreibt die Protokollzeilen in eine vorläufige Datei neben dem Ziel; erst
// Fertig() benennt sie um. Ohne Fertig() bleibt das Ziel unberührt.
class Protokolldatei {
public:
    // The temporary file sits beside the target as pfad + ".neu" and is truncated if it already
    // exists.
    explicit Protokolldatei(std::string pfad) : pfad_(std::move(pfad)), vorlaeufig_(pfad_ + ".neu") {
        aus_.open(vorlaeufig_, std::ios::binary | std::ios::trunc);
    }
    // When Fertig did not succeed, including when the rename failed, the partial temporary file is
    // deleted and the target keeps its old content.
    ~Protokolldatei() {
        if (!fertig_) {
            aus_.close();
            std::error_code f;
            std::filesystem::remove(vorlaeufig_, f);
        }
    }
    bool Offen() const { return aus_.is_open(); }
    void Zeile(const std::string& z) { aus_ << z << "\n"; }
    // Stream errors are checked both after the flush and after close, because close can still fail
    // when the last bytes are written. The rename happens only if both checks pass.
    bool Fertig() {
        aus_.flush();
        const bool gut = static_cast<bool>(aus_);
        aus_.close();
        if (!gut || aus_.fail()) return false;
        std::error_code f;
        std::filesystem::rename(vorlaeufig_, pfad_, f);
        if (f) return false;
        fertig_ = true;
        return true;
    }
    const std::string& Pfad() const { return pfad_; }

private:
    std::string pfad_, vorlaeufig_;
    std::ofstream aus_;
    bool fertig_ = false;
};

// --port, --gaeste und --seed der Befehle tisch und lobby; -1: gelesen, sonst der Rückgabewert.
int TischZahl(const std::string& o, const char* w, int& port, int& gaeste, std::uint64_t& saat, bool& gesetzt) {
    // Any option other than --port or --gaeste is treated as --seed. Both callers pass only these
    // three. Returning -1 keeps it apart from the exit codes, which are all 0 or greater.
    if (o == "--port") {
        const auto n = Zahl<int>(w, 1, 65534);
        if (!n) return UngueltigeZahl(o, w, "1 bis 65534");
        port = *n;
    } else if (o == "--gaeste") {
        const auto n = Zahl<int>(w, 0, 2);
        if (!n) return UngueltigeZahl(o, w, "0 bis 2");
        gaeste = *n;
    } else {
        const auto n = Zahl<std::uint64_t>(w, 0, UINT64_MAX);
        if (!n) return UngueltigeZahl(o, w, "0 bis " + std::to_string(UINT64_MAX));
        saat = *n;
        gesetzt = true;
    }
    return -1;
}

// Ziel "ADRESSE[:P]" oder "[IPv6-ADRESSE][:P]" (eine IPv6-Adresse ohne
// Klammern hat keinen Port). Ein angegebener Port muss in [1, hoechsterPort]
// liegen, nie stillschweigend der aus den Einstellungen. -1: gelesen, sonst
// der Rückgabewert.
int ZielLesen(const std::string& option, const std::string& ziel, int hoechsterPort, std::string& adresse, int& port) {
    // Each rejected form returns exit code 2 and quotes the input via IssZitat with a limit of 60.
    auto ungueltig = [&]() {
        std::fprintf(stderr, "%s: ungültige Adresse %s.\n", option.c_str(), brix::IssZitat(ziel, 60).c_str());
        return 2;
    };
    std::string portText;
    bool mitPort = false;
    // "[::1]:7001" gives address ::1 and port 7001. "[]" is rejected because ']' sits at index 1.
    // A bracketed name without a colon, such as "[host]", is rejected because brackets are only
    // for IPv6.
    if (!ziel.empty() && ziel.front() == '[') {
        const std::size_t zu = ziel.find(']');
        if (zu == std::string::npos || zu == 1) return ungueltig();
        adresse = ziel.substr(1, zu - 1);
        const std::string rest = ziel.substr(zu + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return ungueltig();
            portText = rest.substr(1);
            mitPort = true;
        }
        if (adresse.find(':') == std::string::npos) return ungueltig();
    } else if (ziel.find(':') != ziel.rfind(':')) {
        adresse = ziel;  // IPv6 ohne Klammern, ohne Port
    } else {
        // "host:7001" splits at the colon. "host" has no colon, so substr takes the whole string
        // and no port is read. ":7001" leaves the address empty, and the caller fills in a
        // default.
        const std::size_t d = ziel.find(':');
        adresse = ziel.substr(0, d);
        if (d != std::string::npos) {
            portText = ziel.substr(d + 1);
            mitPort = true;
        }
    }
    // Also catches stray brackets left inside a bracketed address, for example "[[::1]".
    if (adresse.find_first_of(" []/\t\r\n") != std::string::npos) return ungueltig();
    // "host:" yields an empty port text, which Zahl rejects. Without a port, the caller's port
    // variable is left unchanged.
    if (mitPort) {
        const auto p = Zahl<int>(portText.c_str(), 1, hoechsterPort);
        if (!p) return UngueltigeZahl(option, portText.c_str(), "1 bis " + std::to_string(hoechsterPort));
        port = *p;
    }
    return -1;
}

int NichtGeschrieben(const std::string& pfad) {
    std::fprintf(stderr, "Die Datei %s kann nicht geschrieben werden.\n", pfad.c_str());
    return 1;
}

int ReplayIss(const char* pfad) {
    // Nur eine gewöhnliche Datei: ein Gerät wie /dev/zero endet nie, eine
    // benannte Pipe wartet auf einen Schreiber. Geöffnet wird ohne zu
    // blockieren und dann am offenen Dateideskriptor geprüft (kein Wettlauf
    // zwischen Prüfen und Öffnen).
    const int fd = ::open(pfad, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // The open failure and the later fstat check report a directory with the same message.
    if (fd < 0) {
        if (errno == EISDIR) {
            std::fprintf(stderr, "Die Datei %s kann nicht gelesen werden: sie ist ein Verzeichnis.\n", pfad);
            return 1;
        }
        std::fprintf(stderr, "Die Datei %s kann nicht gelesen werden.\n", pfad);
        return 1;
    }
    // Closes the descriptor on every return path below.
    struct Schliessen {
        int fd;
        ~Schliessen() { ::close(fd); }
    } schliessen{fd};
    // The checks run on the descriptor that is already open, so the file that was checked is the
    // file that is read.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        std::fprintf(stderr, "Die Datei %s kann nicht gelesen werden: %s\n", pfad, std::strerror(errno));
        return 1;
    }
    if (S_ISDIR(st.st_mode)) {
        std::fprintf(stderr, "Die Datei %s kann nicht gelesen werden: sie ist ein Verzeichnis.\n", pfad);
        return 1;
    }
    if (!S_ISREG(st.st_mode)) {
        std::fprintf(stderr, "Die Datei %s kann nicht gelesen werden: sie ist keine gewöhnliche Datei.\n", pfad);
        return 1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    // Zeilen lesen, ohne mehr als die Höchstlänge zu speichern; der Rest einer
    // zu langen Zeile wird überlesen.
    std::string zeile;
    // Set once the current line has gone past IssHoechstLaenge. The line is then reported as
    // skipped instead of replayed.
    bool zuLang = false;
    int nr = 0;
    // Strips one trailing CR so CR LF files replay the same as LF files. nr counts every line,
    // including blank ones, so reported numbers match the file; whitespace-only lines produce no
    // output.
    auto zeileFertig = [&]() {
        ++nr;
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zuLang) {
            std::string id = brix::IssIdZitieren(zeile);
            if (id.empty()) id = "Zeile " + std::to_string(nr);
            std::cout << id << " skip: Zeile länger als " << brix::IssHoechstLaenge << " Bytes\n";
        } else if (zeile.find_first_not_of(" \t") != std::string::npos) {
            std::cout << brix::cli::IssZeileNachspielen(zeile, nr) << "\n";
        }
        zeile.clear();
        zuLang = false;
    };
    // Eine Byte-Reihenfolge-Marke (UTF-8) am Anfang der Datei gehört zu keiner Zeile.
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    // Counts how many leading bytes have matched the byte order mark so far. amAnfang stays true
    // until the mark is complete or ruled out.
    std::size_t bomGelesen = 0;
    bool amAnfang = true;
    char puffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        // A read interrupted by a signal is simply retried.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Flushes standard output first so the replayed lines appear before the error message.
            std::cout.flush();
            std::fprintf(stderr, "Die Datei %s kann nicht gelesen werden: %s\n", pfad, std::strerror(errno));
            return 1;
        }
        if (n == 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            const char c = puffer[i];
            if (amAnfang) {
                // If a file starts with the first two bytes of the mark and then a different byte,
                // those two bytes are put back in front of that byte as ordinary line content.
                if (c == Bom[bomGelesen]) {
                    if (++bomGelesen == Bom.size()) amAnfang = false;
                    continue;
                }
                // Doch keine Marke: die schon überlesenen Bytes gehören zur Zeile.
                zeile.append(Bom.substr(0, bomGelesen));
                amAnfang = false;
            }
            if (c == '\n') {
                zeileFertig();
            } else if (zeile.size() < brix::IssHoechstLaenge) {
                zeile += c;
            } else {
                zuLang = true;
            }
        }
    }
    // A file that ends partway through a matching mark gets those bytes back as line content.
    if (amAnfang) zeile.append(Bom.substr(0, bomGelesen));
    // Handles a final line that has no newline after it.
    if (!zeile.empty() || zuLang) zeileFertig();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // With no command at all, the usage text is printed and the exit code is 2.
    if (argc < 2) return Hilfe();
    const std::string befehl = argv[1];
    constexpr long kHoechstSpiele = 1000000000L;
    const std::string spieleBereich = "0 bis " + std::to_string(kHoechstSpiele);
    // Written out as the decimal value of UINT64_MAX, the largest seed Zahl accepts.
    const std::string saatBereich = "0 bis 18446744073709551615";
    if (befehl == "selfplay") {
        brix::cli::SelbstspielAuftrag a;
        std::string iss;
        // Options that need a value only match while another argument follows. A trailing
        // "--games" with nothing after it falls through to the unknown-option branch.
        for (int i = 2; i < argc; ++i) {
            const std::string o = argv[i];
            if (o == "--json") {
                a.Json = true;
            } else if (o == "--protokoll") {
                // Writes straight to stdout with CR LF line ends, so each game's log appears
                // before the summary, which is printed only after all games.
                a.Spielprotokoll = [](long nr, const std::string& p) {
                    const std::string text = "Spiel " + std::to_string(nr) + "\r\n" +
                                             brix::ProtokollZurAnzeige(p) + "\r\n\r\n";
                    std::fwrite(text.data(), 1, text.size(), stdout);
                };
            } else if (o == "--iss" && i + 1 < argc) {
                iss = argv[++i];
            } else if ((o == "--games" || o == "--seed" || o == "--rounds") && i + 1 < argc) {
                const char* w = argv[++i];
                if (o == "--games") {
                    // Zero games is allowed here: Selbstspiel then plays nothing and prints an
                    // empty summary.
                    const auto n = Zahl<long>(w, 0, kHoechstSpiele);
                    if (!n) return UngueltigeZahl(o, w, spieleBereich);
                    a.Spiele = *n;
                } else if (o == "--seed") {
                    const auto n = Zahl<std::uint64_t>(w, 0, UINT64_MAX);
                    if (!n) return UngueltigeZahl(o, w, saatBereich);
                    a.Saat = *n;
                } else {
                    // Has its own message instead of UngueltigeZahl, but the same exit code 2.
                    const auto n = Zahl<int>(w, 1, 96);
                    if (!n) {
                        std::fprintf(stderr, "--rounds muss zwischen 1 und 96 liegen.\n");
                        return 2;
                    }
                    a.Runden = *n;
                }
            } else {
                std::fprintf(stderr, "Unbekannte oder unvollständige Angabe: %s\n", brix::IssZitat(o, 40).c_str());
                return Hilfe();
            }
        }
        // The file is opened before any game is played, so an unwritable path fails immediately.
        // The lambda refers to datei by reference, which stays valid because datei outlives the
        // Selbstspiel call.
        std::optional<Protokolldatei> datei;
        if (!iss.empty()) {
            datei.emplace(iss);
            if (!datei->Offen()) return NichtGeschrieben(iss);
            a.Protokoll = [&](const std::string& z) { datei->Zeile(z); };
        }
        const auto e = brix::cli::Selbstspiel(a);
        // The target file is replaced only if all lines were written. On failure the destructor
        // removes the temporary file and no summary is printed.
        if (datei && !datei->Fertig()) return NichtGeschrieben(iss);
        std::fputs(e.Ausgabe.c_str(), stdout);
        return 0;
    }
    if (befehl == "arena") {
        brix::cli::ArenaAuftrag a;
        bool mitA = false, mitB = false;
        std::string iss;
        for (int i = 2; i < argc; ++i) {
            const std::string o = argv[i];
            // The conditional picks which field receives the value, so --a and --b share one
            // branch. Giving either option twice keeps the last value.
            if ((o == "--a" || o == "--b") && i + 1 < argc) {
                (o == "--a" ? a.A : a.B) = argv[++i];
                (o == "--a" ? mitA : mitB) = true;
            } else if (o == "--iss" && i + 1 < argc) {
                iss = argv[++i];
            } else if ((o == "--games" || o == "--seed") && i + 1 < argc) {
                const char* w = argv[++i];
                if (o == "--games") {
                    // Unlike selfplay, the arena needs at least one deal.
                    const auto n = Zahl<long>(w, 1, kHoechstSpiele);
                    if (!n) return UngueltigeZahl(o, w, "1 bis " + std::to_string(kHoechstSpiele));
                    a.Verteilungen = *n;
                } else {
                    const auto n = Zahl<std::uint64_t>(w, 0, UINT64_MAX);
                    if (!n) return UngueltigeZahl(o, w, saatBereich);
                    a.Saat = *n;
                }
            } else {
                std::fprintf(stderr, "Unbekannte oder unvollständige Angabe: %s\n", brix::IssZitat(o, 40).c_str());
                return Hilfe();
            }
        }
        // Both configurations are required; missing either one prints the usage text.
        if (!mitA || !mitB) return Hilfe();
        std::optional<Protokolldatei> datei;
        if (!iss.empty()) {
            datei.emplace(iss);
            if (!datei->Offen()) return NichtGeschrieben(iss);
            a.Protokoll = [&](const std::string& z) { datei->Zeile(z); };
        }
        const auto e = brix::cli::Arena(a);
        // An Arena error returns 2 before Fertig is called, so the log file is discarded and the
        // target stays unchanged.
        if (!e.Fehler.empty()) {
            std::fprintf(stderr, "%s\n", e.Fehler.c_str());
            return 2;
        }
        if (datei && !datei->Fertig()) return NichtGeschrieben(iss);
        std::fputs(e.Ausgabe.c_str(), stdout);
        return 0;
    }
    if (befehl == "tisch") {
        brix::cli::TischAuftrag a;
        // The first role option wins. A second --eroeffnen or --mitspielen no longer matches and
        // ends in the unknown-option branch.
        bool rolle = false;
        for (int i = 2; i < argc; ++i) {
            const std::string o = argv[i];
            if (o == "--eroeffnen" && !rolle) {
                a.Eroeffnen = rolle = true;
            } else if (o == "--funskat") {
                a.FunSkat = true;
            } else if (o == "--ersatzserver") {
                a.Ersatzserver = true;  // die Vorgabe; bleibt für ältere Aufrufe
            } else if (o == "--ohne-ersatzserver") {
                a.Ersatzserver = false;
            } else if (o == "--mitspielen" && !rolle && i + 1 < argc) {
                a.Eroeffnen = false;
                rolle = true;
                std::string adresse;
                // A port given in the address is written to a.Port, the same field --port sets, so
                // the later of the two wins.
                if (const int r = ZielLesen(o, argv[++i], 65534, adresse, a.Port); r >= 0) return r;
                // An address such as ":7001" has an empty host part, so the local IPv4 address is
                // used.
                a.Adresse = adresse.empty() ? "127.0.0.1" : adresse;
            } else if (o == "--pause" && i + 1 < argc) {
                const char* w = argv[++i];
                const auto n = Zahl<int>(w, 0, 600000);
                if (!n) return UngueltigeZahl(o, w, "0 bis 600000");
                a.PauseMs = *n;
            } else if ((o == "--port" || o == "--gaeste" || o == "--seed") && i + 1 < argc) {
                if (const int r = TischZahl(o, argv[++i], a.Port, a.Gaeste, a.Saat, a.SaatGesetzt); r >= 0) return r;
            } else {
                std::fprintf(stderr, "Unbekannte oder unvollständige Angabe: %s\n", brix::IssZitat(o, 40).c_str());
                return Hilfe();
            }
        }
        // A table call must name its role; the other options alone are not enough.
        if (!rolle) return Hilfe();
        return brix::cli::TischSpielen(a);
    }
    if (befehl == "lobby") {
        brix::cli::LobbyAuftrag a;
        bool rolle = false;
        for (int i = 2; i < argc; ++i) {
            const std::string o = argv[i];
            if (o == "--eroeffnen" && !rolle) {
                a.Eroeffnen = rolle = true;
            } else if (o == "--mitspielen" && !rolle && i + 1 < argc) {
                a.Eroeffnen = false;
                rolle = true;
                a.Gastgeber = argv[++i];
            } else if (o == "--server" && i + 1 < argc) {
                std::string adresse;
                // The lobby server port may be 65535, one higher than a table port. A port given
                // here goes to a.Port, while --port below sets the table port.
                if (const int r = ZielLesen(o, argv[++i], 65535, adresse, a.Port); r >= 0) return r;
                // An empty host part, as in ":6667", keeps the default server.
                if (!adresse.empty()) a.Server = adresse;
            } else if (o == "--nick" && i + 1 < argc) {
                a.Nick = argv[++i];
            } else if (o == "--pause" && i + 1 < argc) {
                const char* w = argv[++i];
                const auto n = Zahl<int>(w, 0, 600000);
                if (!n) return UngueltigeZahl(o, w, "0 bis 600000");
                a.PauseMs = *n;
            } else if ((o == "--port" || o == "--gaeste" || o == "--seed") && i + 1 < argc) {
                if (const int r = TischZahl(o, argv[++i], a.TischPort, a.Gaeste, a.Saat, a.SaatGesetzt); r >= 0)
                    return r;
            } else {
                std::fprintf(stderr, "Unbekannte oder unvollständige Angabe: %s\n", brix::IssZitat(o, 40).c_str());
                return Hilfe();
            }
        }
        // A lobby call needs both a role and a nick.
        if (!rolle || a.Nick.empty()) return Hilfe();
        return brix::cli::LobbySpielen(a);
    }
    if (befehl == "replay-iss") {
        // Exactly one file argument; anything else prints the usage text.
        if (argc != 3) return Hilfe();
        return ReplayIss(argv[2]);
    }
    return Hilfe();
}
