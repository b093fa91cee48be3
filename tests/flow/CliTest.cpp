// brix-skat-cli als eigener Prozess: replay-iss mit zwei Protokollen des
// Skatservers, selfplay mit fester Saat, falsche Angaben und tisch über IPv6.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Prozess.h"

namespace {

using brix::test::Ausfuehren;

// Both paths come from macros defined outside this file. Every test joins them into one command
// string for Ausfuehren, and later tests rely on a shell reading that string, because they use
// redirections, pipes and "; echo rc=$?".
const std::string kCli = BRIX_CLI;
const std::string kDaten = BRIX_TESTDATEN;

// The whole stdout is compared byte for byte: one result line per protocol line, in file order.
// Any change to field order, spacing or the trailing newline fails this test.
TEST(Cli, ReplayIss_ZweiProtokolle_VerlorenMitWertUndAugen) {
    const std::string aus = Ausfuehren(kCli + " replay-iss " + kDaten + "/zwei_spiele.iss");
    EXPECT_EQ(aus,
              "541932 d:2 Karo hand:0 ouvert:0 angesagt:- loss bidok p:59 t:4 s:0 z:0 v:-54\n"
              "4947663 d:1 Kreuz hand:0 ouvert:0 angesagt:- loss bidok p:43 t:4 s:0 z:0 v:-48\n");
}

// The first check replays the unchanged file. The second check replays a copy that differs only in
// the recorded value. That shows the program recomputes the game instead of echoing the protocol's
// result fields.
TEST(Cli, ReplayIss_AnwenderInVorhandReiztNimmtDenSkatUndSpieltGrandSchwarz) {
    EXPECT_EQ(Ausfuehren(kCli + " replay-iss " + kDaten + "/vorhand_grand.iss"),
              "42 d:0 Grand hand:0 ouvert:0 angesagt:- win bidok p:120 t:10 s:1 z:1 v:168\n");
    // Weicht das Ergebnis des Protokolls ab, steht es dahinter.
    std::ifstream ein(kDaten + "/vorhand_grand.iss");
    std::string zeile;
    std::getline(ein, zeile);
    // This assumes the first line contains "v:168". If it did not, find would return npos and
    // std::string::replace would throw std::out_of_range, aborting the test.
    zeile.replace(zeile.find("v:168"), 5, "v:999");
    const std::string pfad = ::testing::TempDir() + "/abweichend.iss";
    // The temporary ofstream is destroyed at the end of this statement, so the file is flushed and
    // closed before the CLI reads it.
    std::ofstream(pfad) << zeile << "\n";
    // The recomputed fields come first and are unchanged (v:168). After " abweichend:" the
    // protocol's own outcome fields are repeated, including the altered v:999.
    EXPECT_EQ(Ausfuehren(kCli + " replay-iss " + pfad),
              "42 d:0 Grand hand:0 ouvert:0 angesagt:- win bidok p:120 t:10 s:1 z:1 v:168"
              " abweichend: Protokoll d:0 win p:120 t:10 s:1 z:1 v:999\n");
}

// Eine UTF-8-Marke (BOM) am Anfang der Datei gehört zu keiner Zeile; nur eine
// ganze Marke am Anfang wird überlesen.
TEST(Cli, ReplayIss_ByteReihenfolgeMarkeAmAnfangWirdUeberlesen) {
    // The first line of the sample file is reused as a known-good record. Each case below only
    // varies the bytes around it.
    std::ifstream ein(kDaten + "/vorhand_grand.iss");
    std::string zeile;
    std::getline(ein, zeile);
    const std::string erwartet = "42 d:0 Grand hand:0 ouvert:0 angesagt:- win bidok p:120 t:10 s:1 z:1 v:168\n";
    // Cases in order: a full mark before the only line; a mark with CRLF endings, where both lines
    // count; a mark alone on an empty first line, which yields no output, followed by a last line
    // without a newline; a mark at the start of the second line, which is not skipped and so gets
    // rejected; and two of the three mark bytes, which are not skipped either.
    const struct {
        std::string inhalt, ausgabe;
    } faelle[] = {
        {"\xEF\xBB\xBF" + zeile + "\n", erwartet},
        {"\xEF\xBB\xBF" + zeile + "\r\n" + zeile + "\n", erwartet + erwartet},
        {"\xEF\xBB\xBF\n" + zeile, erwartet},
        {zeile + "\n\xEF\xBB\xBF" + zeile + "\n", erwartet + "42 skip: Zeile beginnt nicht mit \"(;\"\n"},
        {"\xEF\xBB" + zeile + "\n", "42 skip: Zeile beginnt nicht mit \"(;\"\n"},
    };
    // One path is overwritten for every case, so each run of the CLI sees only the current case's
    // bytes.
    const std::string pfad = ::testing::TempDir() + "/bom.iss";
    for (const auto& f : faelle) {
        // Binary mode writes "\r\n" and the mark bytes exactly as given.
        std::ofstream(pfad, std::ios::binary) << f.inhalt;
        // The failure message prints the first eight bytes of the input, which is enough to tell
        // the cases apart.
        EXPECT_EQ(Ausfuehren(kCli + " replay-iss " + pfad), f.ausgabe) << f.inhalt.substr(0, 8);
    }
}

// This builds three bad lines in one file and checks that each one gets its own "skip" line with a
// reason, in input order.
TEST(Cli, ReplayIss_NichtDarstellbareZeilenWerdenMitGrundUebersprungen) {
    std::ifstream ein(kDaten + "/zwei_spiele.iss");
    std::string erste;
    std::getline(ein, erste);
    const std::string pfad = ::testing::TempDir() + "/kaputt.iss";
    {
        // The inner block closes the stream before the CLI runs, so the file is complete when it
        // is read.
        std::ofstream aus(pfad);
        aus << "das ist kein Protokoll\n";
        // Eine Karte, die nicht bedient: Sitz 1 wirft Pik 7 statt Karo ab (er hält Karo 9).
        std::string falsch = erste;
        // If a search pattern is missing, the line stays unchanged, and the prefix check on the
        // second output line will fail. The two replacements move Pik 7 into an earlier trick
        // where Karo must be followed.
        const auto pos = falsch.find("1 S7 2 DA");
        if (pos != std::string::npos) falsch.replace(pos, 9, "1 D9 2 DA");
        const auto pos2 = falsch.find("0 DQ 1 DJ");
        if (pos2 != std::string::npos) falsch.replace(pos2, 9, "0 DQ 1 S7");
        aus << falsch << "\n";
        // Der Alleinspieler (Sitz 2) überschreitet nach der Ansage die Zeit.
        const auto pos3 = erste.find(" 0 SA 1 S7");
        const auto pos4 = erste.find("]R[");
        if (pos3 != std::string::npos && pos4 != std::string::npos)
            aus << erste.substr(0, pos3) << " w TI.2 " << erste.substr(pos4) << "\n";
    }
    const std::string aus = Ausfuehren(kCli + " replay-iss " + pfad);
    std::istringstream zeilen(aus);
    std::string z1, z2, z3;
    std::getline(zeilen, z1);
    std::getline(zeilen, z2);
    std::getline(zeilen, z3);
    // rfind(prefix, 0) == 0 is a starts-with test. The unparseable first line has no game number,
    // so its reason is prefixed "Zeile 1".
    EXPECT_EQ(z1.rfind("Zeile 1 skip: ", 0), 0u) << z1;
    EXPECT_EQ(z2.rfind("541932 skip: ungültige Karte", 0), 0u) << z2;
    EXPECT_EQ(z3.rfind("541932 skip: der Alleinspieler überschritt die Zeit", 0), 0u) << z3;
}

// Each of the 300 lines is a copy of one of the two sample games with one to four random byte
// edits. The CLI must answer every line and still exit with 0.
TEST(Cli, ReplayIss_VerstuemmelteProtokolle_JedeZeileGibtEineAntwortOhneAbsturz) {
    std::ifstream ein(kDaten + "/zwei_spiele.iss");
    std::vector<std::string> vorlagen;
    // Empty lines are dropped so that exactly the two game records remain as templates.
    for (std::string z; std::getline(ein, z);)
        if (!z.empty()) vorlagen.push_back(z);
    ASSERT_EQ(vorlagen.size(), 2u);
    const std::string pfad = ::testing::TempDir() + "/verstuemmelt.iss";
    // A fixed start state makes the mutated file identical on every run, so a failure can be
    // reproduced.
    unsigned zustand = 12345;
    auto zufall = [&](unsigned n) {
        // This is a linear congruential step. Unsigned arithmetic wraps modulo 2^32 by definition,
        // so it cannot overflow.
        zustand = zustand * 1103515245u + 12345u;
        // The low 8 bits are dropped before the result is reduced to [0, n). n must be positive;
        // the calls below pass either a constant or a size that the loop keeps non-zero.
        return (zustand >> 8) % n;
    };
    // The characters used for replacement and insertion appear in protocol lines, so mutations
    // tend to stay close to valid syntax.
    const std::string zeichen = "0123456789 .pysw[]():;CSHDAKQJT987GNOZRE-";
    const int zeilen = 300;
    {
        std::ofstream aus(pfad);
        for (int i = 0; i < zeilen; ++i) {
            // Even lines are based on the first game and odd lines on the second.
            std::string z = vorlagen[static_cast<std::size_t>(i % 2)];
            const int eingriffe = 1 + static_cast<int>(zufall(4));
            for (int e = 0; e < eingriffe && !z.empty(); ++e) {
                const std::size_t pos = zufall(static_cast<unsigned>(z.size()));
                switch (zufall(3)) {
                    // erase clamps the count at the end of the string, so removing up to 6
                    // characters near the end is allowed.
                    case 0: z.erase(pos, 1 + zufall(6)); break;
                    case 1: z[pos] = zeichen[zufall(static_cast<unsigned>(zeichen.size()))]; break;
                    default: z.insert(pos, 1, zeichen[zufall(static_cast<unsigned>(zeichen.size()))]); break;
                }
            }
            // A blank line produces no output line, as in the mark-alone case of the previous
            // test. It would break the one-line-per-input count, so it becomes "x".
            if (z.find_first_not_of(" \t") == std::string::npos) z = "x";
            aus << z << "\n";
        }
    }
    // The appended echo puts the CLI's exit status on its own final line.
    const std::string aus = Ausfuehren(kCli + " replay-iss " + pfad + "; echo rc=$?");
    std::istringstream zs(aus);
    int n = 0;
    std::string letzte;
    for (std::string z; std::getline(zs, z);) {
        // The status line is kept apart and not counted as an answer line.
        if (z.rfind("rc=", 0) == 0) {
            letzte = z;
            continue;
        }
        ++n;
    }
    EXPECT_EQ(letzte, "rc=0");
    // Exactly 300 answers means no input line produced zero lines or several.
    EXPECT_EQ(n, zeilen);
}

// Everything from the throughput figure onward is cut, because that figure changes from run to
// run. Text without the figure is returned whole.
std::string OhneTempo(const std::string& s) {
    const auto p = s.find("Spiele je Sekunde");
    return p == std::string::npos ? s : s.substr(0, p);
}

// Equal seeds must give identical output apart from the speed line, and changing only the seed
// must change it.
TEST(Cli, Selfplay_GleicheSaatGibtGleicheZahlen) {
    const std::string a = Ausfuehren(kCli + " selfplay --games 60 --seed 5 --rounds 4");
    const std::string b = Ausfuehren(kCli + " selfplay --games 60 --seed 5 --rounds 4");
    ASSERT_NE(a.find("Brix-Skat Selbstspiel: 60 Spiele, Saat 5, Runden je Serie 4"), std::string::npos) << a;
    EXPECT_NE(a.find("Spiele je Sekunde: "), std::string::npos);
    EXPECT_EQ(OhneTempo(a), OhneTempo(b));
    const std::string c = Ausfuehren(kCli + " selfplay --games 60 --seed 6 --rounds 4");
    EXPECT_NE(OhneTempo(a), OhneTempo(c));
    const std::string j = Ausfuehren(kCli + " selfplay --games 10 --seed 5 --json");
    // The JSON object must begin with the games and seed keys in that order.
    EXPECT_EQ(j.rfind("{\"games\":10,\"seed\":5,", 0), 0u) << j;
    EXPECT_NE(j.find("\"games_per_second\":"), std::string::npos);
}

// Eine benannte Pipe im temporären Ordner (niemand schreibt hinein).
std::string Pipe() {
    // Any leftover entry from an earlier run is removed first, because mkfifo does not replace an
    // existing path.
    const std::string pfad = ::testing::TempDir() + "/rohr.iss";
    std::remove(pfad.c_str());
    mkfifo(pfad.c_str(), 0600);
    return pfad;
}

// Falsche Angaben: Rückgabewert und Meldung; Zahlen außerhalb des Bereichs
// werden abgelehnt, nie stillschweigend gekürzt; eine Datei, die sich nicht
// lesen oder schreiben lässt, gibt 1.
TEST(Cli, FalscheAngabenGebenMeldungUndFehlercode) {
    // This directory doubles as an input that is a directory and as an output target that cannot
    // be written.
    const std::string ordner = ::testing::TempDir();
    // This file is later overwritten by a successful run, to check that it is replaced only once
    // the new content is complete.
    const std::string alt = ordner + "/bleibt.iss";
    std::ofstream(alt) << "alt\n";
    // Each case gives the arguments, a substring expected in the merged output, and the
    // exit-status line. Usage errors give 2 and file errors give 1. The tisch --mitspielen port
    // range stops at 65534 while lobby --server allows 65535, matching the P + 1 neighbour port
    // described at FreierPort.
    const struct {
        std::string argumente, meldung, rc;
    } faelle[] = {
        {"selfplay --rounds 500", "--rounds muss zwischen 1 und 96", "rc=2"},
        {"selfplay --seed 18446744073709551616", "--seed: ungültige Zahl \"18446744073709551616\"", "rc=2"},
        {"selfplay --seed -1", "--seed: ungültige Zahl \"-1\"", "rc=2"},
        {"selfplay --games -5", "--games: ungültige Zahl \"-5\" (erlaubt: 0 bis 1000000000)", "rc=2"},
        {"selfplay --games 12x", "--games: ungültige Zahl \"12x\"", "rc=2"},
        {"arena --games 0 --a full --b random", "--games: ungültige Zahl \"0\" (erlaubt: 1 bis", "rc=2"},
        {"arena --games 99999999999999999999 --a full --b random", "--games: ungültige Zahl", "rc=2"},
        {"replay-iss /gibt/es/nicht", "Die Datei /gibt/es/nicht kann nicht gelesen werden.", "rc=1"},
        {"replay-iss " + ordner, "Die Datei " + ordner + " kann nicht gelesen werden: sie ist ein Verzeichnis.", "rc=1"},
        {"selfplay --games 2 --iss /gibt/es/nicht/spiele.iss", "Die Datei /gibt/es/nicht/spiele.iss kann nicht geschrieben werden.", "rc=1"},
        {"selfplay --games 2 --iss " + ordner, "Die Datei " + ordner + " kann nicht geschrieben werden.", "rc=1"},
        // Was keine gewöhnliche Datei ist, endet nie (ein Gerät) oder wartet auf einen Schreiber (eine Pipe).
        {"replay-iss /dev/zero", "Die Datei /dev/zero kann nicht gelesen werden: sie ist keine gewöhnliche Datei.", "rc=1"},
        {"replay-iss " + Pipe(), "kann nicht gelesen werden: sie ist keine gewöhnliche Datei.", "rc=1"},
        // Ein Port, der keiner ist, wird abgelehnt, nie durch den der Einstellungen ersetzt.
        {"tisch --mitspielen 127.0.0.1:abc", "--mitspielen: ungültige Zahl \"abc\" (erlaubt: 1 bis 65534).", "rc=2"},
        {"tisch --mitspielen 127.0.0.1:0", "--mitspielen: ungültige Zahl \"0\" (erlaubt: 1 bis 65534).", "rc=2"},
        {"tisch --mitspielen 127.0.0.1:", "--mitspielen: ungültige Zahl \"\" (erlaubt: 1 bis 65534).", "rc=2"},
        {"tisch --mitspielen [::1]:65535", "--mitspielen: ungültige Zahl \"65535\" (erlaubt: 1 bis 65534).", "rc=2"},
        {"tisch --mitspielen [::1", "--mitspielen: ungültige Adresse \"[::1\".", "rc=2"},
        {"tisch --mitspielen '[::1]7001'", "--mitspielen: ungültige Adresse \"[::1]7001\".", "rc=2"},
        {"tisch --mitspielen '[]:7001'", "--mitspielen: ungültige Adresse \"[]:7001\".", "rc=2"},
        {"lobby --server [::1]:x --nick Anna --eroeffnen", "--server: ungültige Zahl \"x\" (erlaubt: 1 bis 65535).", "rc=2"},
    };
    for (const auto& f : faelle) {
        // stderr is merged into stdout so the message is found whichever stream carries it.
        const std::string aus = Ausfuehren(kCli + " " + f.argumente + " 2>&1; echo rc=$?");
        EXPECT_NE(aus.find(f.meldung), std::string::npos) << f.argumente << "\n" << aus;
        // Matching the trailing newline stops "rc=2" from matching inside a longer status such as
        // "rc=20".
        EXPECT_NE(aus.find(f.rc + "\n"), std::string::npos) << f.argumente << "\n" << aus;
    }
    // Ein Verzeichnis ergibt keine Ausgabe auf stdout.
    EXPECT_EQ(Ausfuehren(kCli + " replay-iss " + ordner + " 2>/dev/null"), "");
    // Eine vorhandene Datei wird erst ersetzt, wenn die neue ganz geschrieben ist.
    EXPECT_EQ(Ausfuehren("cat " + alt), "alt\n");
    // This run writes three records to the old file's path, which by now still holds "alt".
    EXPECT_NE(Ausfuehren(kCli + " selfplay --games 3 --seed 4 --iss " + alt).find("3 Spiele"), std::string::npos);
    std::ifstream ein(alt);
    int n = 0;
    // n counts lines in the for-increment. Every line must be a new record, so the old "alt" line
    // must be gone.
    for (std::string z; std::getline(ein, z); ++n) EXPECT_EQ(z.rfind("(;GM[Skat]PC[Brix-Skat]", 0), 0u) << z;
    EXPECT_EQ(n, 3);
}

TEST(Cli, Arena_SechsSitzordnungenJeVerteilung_GleicheSaatGleicheZahlen) {
    // A fixed seed and fixed configurations make the two runs below comparable line by line.
    const std::string befehl = kCli + " arena --games 5 --seed 11 --a full --b random";
    const std::string a = Ausfuehren(befehl);
    const std::string b = Ausfuehren(befehl);
    std::istringstream ein(a);
    std::vector<std::string> z;
    for (std::string zeile; std::getline(ein, zeile);) z.push_back(zeile);
    ASSERT_EQ(z.size(), 8u) << a;
    EXPECT_EQ(z[0], "Brix-Skat Arena: 5 Verteilungen, Saat 11, je Verteilung 6 Sitzordnungen");
    // Jede Konfiguration hält neun der achtzehn Plätze je Verteilung.
    EXPECT_EQ(z[2].rfind("A full                     45 ", 0), 0u) << z[2];
    EXPECT_EQ(z[3].rfind("B random                   45 ", 0), 0u) << z[3];
    EXPECT_EQ(z[4].rfind("Unterschied A - B: ", 0), 0u) << z[4];
    // Reizen und Ansage hängen nicht von der Kartenwahl ab.
    EXPECT_EQ(z[6], "Abweichende Reizungen: 0");
    EXPECT_EQ(z[7].rfind("Spiele je Sekunde: ", 0), 0u);
    EXPECT_EQ(OhneTempo(a), OhneTempo(b));
    EXPECT_NE(OhneTempo(a), OhneTempo(Ausfuehren(kCli + " arena --games 5 --seed 12 --a full --b random")));
    // stderr is merged because the message for an unknown configuration name is looked for
    // regardless of stream.
    EXPECT_NE(Ausfuehren(kCli + " arena --games 5 --a full --b klug 2>&1").find("Unbekannte Konfiguration"),
              std::string::npos);
}

// Ein freier Port P (IPv4 und IPv6), dessen Nachbar P + 1 (der Chatport) auch frei ist.
int FreierPort() {
    // This binds an IPv6 socket with IPV6_V6ONLY off, so a successful bind covers the IPv4 and
    // IPv6 port at once. The lambda returns the bound port, or -1.
    auto frei = [](int port) {
        const int fd = socket(AF_INET6, SOCK_STREAM, 0);
        if (fd < 0) return -1;
        int nein = 0;
        setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &nein, sizeof nein);
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        a.sin6_addr = in6addr_any;
        // Port 0 lets the system choose a free port. getsockname then reads back which one was
        // chosen.
        a.sin6_port = htons(static_cast<std::uint16_t>(port));
        int ergebnis = -1;
        socklen_t laenge = sizeof a;
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &laenge) == 0)
            ergebnis = ntohs(a.sin6_port);
        close(fd);
        return ergebnis;
    };
    // A random port is taken, and kept only if its neighbour P + 1 can also be bound. Up to 50
    // tries are made.
    for (int versuch = 0; versuch < 50; ++versuch) {
        const int p = frei(0);
        // p < 65534 keeps both P and P + 1 inside the 1 to 65534 range that tisch accepts. For
        // example, p = 65533 passes with neighbour 65534.
        if (p > 0 && p < 65534 && frei(p + 1) == p + 1) return p;
    }
    // 0 means no pair was found; the caller asserts a positive port.
    return 0;
}

// tisch über IPv6: der Gast nennt den Gastgeber als [::1]:P, beide spielen die
// Serie zu Ende und buchen dieselben Zeilen. Ohne Gastgeber am Port gibt es
// keine Verbindung: Rückgabe 4, die der Aufruftext nennt (1 bleibt den Dateien).
// Hat der Rechner eine IPv6-Schleife (::1)?
bool Ipv6Schleife() {
    // Binding to ::1 with port 0 succeeds only if the loopback address exists. The socket is
    // closed right away.
    const int fd = socket(AF_INET6, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_loopback;
    const bool ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

TEST(Cli, Tisch_Ipv6AdresseUndKeineVerbindung) {
    if (!Ipv6Schleife()) GTEST_SKIP() << "Dieser Rechner hat keine IPv6-Schleife (::1).";
    const int port = FreierPort();
    ASSERT_GT(port, 0);
    const std::string ordner = ::testing::TempDir();
    const std::string gastgeber = ordner + "/gastgeber", gast = ordner + "/gast";
    // Separate XDG_CONFIG_HOME folders give host and guest their own settings, so neither reads or
    // writes the other's.
    mkdir(gastgeber.c_str(), 0700);
    mkdir(gast.c_str(), 0700);
    // Der Gast startet, sobald der Gastgeber seine erste Zeile ("Tisch eröffnet") schreibt.
    // timeout ist nur die Obergrenze für einen hängenden Lauf.
    const std::string p = std::to_string(port);
    // The host's stdout feeds the brace group. read blocks until the host's first line appears, so
    // the guest connects only after the host is listening. The guest writes to gast.txt, then echo
    // records its status, and cat forwards the rest of the host's output and its status line.
    const std::string aus = Ausfuehren(
        "{ XDG_CONFIG_HOME=" + gastgeber + " timeout 300 " + kCli + " tisch --eroeffnen --port " + p +
        " --gaeste 1 --seed 1 2>/dev/null; echo \"gastgeber=$?\"; } | { read erste; echo \"$erste\"; XDG_CONFIG_HOME=" +
        gast + " timeout 300 " + kCli + " tisch --mitspielen '[::1]:" + p + "' --seed 2 2>/dev/null >" + ordner +
        "/gast.txt; echo \"gast=$?\"; cat; }");
    std::ifstream g(ordner + "/gast.txt");
    // The guest's whole output is read at once for the prefix and booking checks.
    const std::string gastAus((std::istreambuf_iterator<char>(g)), std::istreambuf_iterator<char>());
    // Booked games are the lines beginning with "Spiel ". They are compared in order between host
    // and guest.
    auto buchungen = [](const std::string& text) {
        std::vector<std::string> z;
        std::istringstream ein(text);
        for (std::string zeile; std::getline(ein, zeile);)
            if (zeile.rfind("Spiel ", 0) == 0) z.push_back(zeile);
        return z;
    };
    // Because the first line is echoed before anything else, the combined output must start with
    // the host's opening line and port.
    EXPECT_EQ(aus.rfind("Tisch eröffnet: Port " + p + "\n", 0), 0u) << aus;
    EXPECT_NE(aus.find("gast=0\n"), std::string::npos) << aus;
    EXPECT_NE(aus.find("gastgeber=0\n"), std::string::npos) << aus;
    EXPECT_EQ(gastAus.rfind("Am Tisch: Platz 2\n", 0), 0u) << gastAus;
    // 24 booked lines must appear, one per game of the series.
    EXPECT_EQ(buchungen(gastAus).size(), 24u) << gastAus;
    // Host and guest must book identical lines in the same order.
    EXPECT_EQ(buchungen(gastAus), buchungen(aus));

    // Niemand hört mehr am Port: keine Verbindung, über IPv6 wie über IPv4.
    for (const std::string& ziel : {"[::1]:" + p, "127.0.0.1:" + p}) {
        const std::string r =
            Ausfuehren("XDG_CONFIG_HOME=" + gast + " timeout 120 " + kCli + " tisch --mitspielen '" + ziel + "' 2>&1; echo rc=$?");
        EXPECT_NE(r.find("rc=4\n"), std::string::npos) << ziel << "\n" << r;
    }
    // Run without arguments, the CLI prints its usage text. It must list exit codes 1 and 4 and
    // show an IPv6 example address.
    const std::string hilfe = Ausfuehren(kCli + " 2>&1");
    EXPECT_NE(hilfe.find("  1  eine Datei ließ sich nicht lesen oder schreiben\n"), std::string::npos) << hilfe;
    EXPECT_NE(hilfe.find("  4  keine Verbindung"), std::string::npos) << hilfe;
    EXPECT_NE(hilfe.find("[::1]:7001"), std::string::npos) << hilfe;
}

}  // namespace
