/*
 * Keeps the lobby's picture of who stands in the foyer and who sits at which table, updated from
 * IRC events (Join, Part, Quit, names replies, list entries) and read back as tree nodes or as one
 * text line. Nicknames are always compared case-insensitively through GleicherNick. The changing
 * operations remove a nick from every place through Herausnehmen before placing it again, and most
 * of them call Melden once they change something. A refresh sends NAMES for foyer and table list,
 * and names replies collect per channel until NamenEnde rebuilds that part. The placeholder nick
 * is never entered.
 */
#include "net/Lobbyliste.h"

#include <algorithm>
#include <cctype>

namespace brix {

namespace {

// Placeholder nick kept out of every list; the check is case-insensitive, so "computer0" counts as
// well.
const char* const Platzhalter = "Computer0";

bool Platzhalterspieler(std::string_view nick) { return GleicherNick(nick, Platzhalter); }

// Ein Nickname aus einer Namensantwort: "@" und "|" fallen weg, ein
// vorangestelltes "+" (Stimmrecht) auch.
std::string NamenBereinigen(std::string_view roh) {
    // Example: "@+Anna|" loses '@' and '|' to give "+Anna", then the leading '+' goes, giving
    // "Anna"; a '+' inside the name stays.
    std::string n;
    for (char c : roh)
        if (c != '@' && c != '|') n += c;
    while (!n.empty() && n.front() == '+') n.erase(0, 1);
    return n;
}

bool Enthaelt(const std::vector<std::string>& v, std::string_view nick) {
    return std::any_of(v.begin(), v.end(), [&](const std::string& n) { return GleicherNick(n, nick); });
}

// Removes every case-insensitive match and reports whether anything went, so callers know whether
// to reset Voll or call Melden.
bool Entfernen(std::vector<std::string>& v, std::string_view nick) {
    const auto alt = v.size();
    std::erase_if(v, [&](const std::string& n) { return GleicherNick(n, nick); });
    return v.size() != alt;
}

}  // namespace

// Byte by byte with std::tolower; the cast to unsigned char keeps high Windows-1252 bytes from
// reaching tolower as negative values. Example: "Anna" and "aNNA" are equal, "Anna" and "Annas"
// differ by length.
bool GleicherNick(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Index of the first matching host, or -1; callers index tische_ with it only after making sure
// the table exists.
int Lobbyliste::TischIndex(std::string_view host) const {
    for (std::size_t i = 0; i < tische_.size(); ++i)
        if (GleicherNick(tische_[i].Host, host)) return static_cast<int>(i);
    return -1;
}

std::string Lobbyliste::TischSchluessel(std::string_view host) const {
    // The first character of the prefix is dropped; with prefix "+X" and host "Anna" the key is
    // "XAnna". Knoten uses it as the key of the table node.
    const std::string p = k_.TischPraefix.empty() ? std::string() : k_.TischPraefix.substr(1);
    return p + std::string(host);
}

std::string Lobbyliste::GastgeberVonKanal(std::string_view kanal) const {
    // Foyer and table list are ruled out first, even if they start with the prefix. With prefix
    // "+X", channel "+XAnna" gives "Anna", and channel "+X" alone gives empty.
    if (GleicherNick(kanal, k_.Foyer) || GleicherNick(kanal, k_.Tischliste)) return {};
    if (kanal.size() <= k_.TischPraefix.size()) return {};
    if (!GleicherNick(kanal.substr(0, k_.TischPraefix.size()), k_.TischPraefix)) return {};
    return std::string(kanal.substr(k_.TischPraefix.size()));
}

// Does not call Melden itself; a table that loses a player is no longer full.
bool Lobbyliste::Herausnehmen(std::string_view nick) {
    bool geaendert = Entfernen(foyer_, nick);
    for (auto& t : tische_)
        if (Entfernen(t.Spieler, nick)) {
            t.Voll = false;
            geaendert = true;
        }
    return geaendert;
}

void Lobbyliste::AnTischSetzen(Tischeintrag& t, const std::string& nick) {
    // Callers must remove the nick beforehand or it appears twice.
    t.Spieler.push_back(nick);
    // Der Gastgeber steht zuerst.
    std::stable_partition(t.Spieler.begin(), t.Spieler.end(),
                          [&](const std::string& n) { return GleicherNick(n, t.Host); });
    t.Voll = t.Spieler.size() >= 3;
}

// --- Die Operationen der Liste ---

void Lobbyliste::TischEintragen(const std::string& host) {
    if (host.empty() || Platzhalterspieler(host) || TischVorhanden(host)) return;
    tische_.push_back({host, {}, false});
    Melden();
}

void Lobbyliste::SpielerAmTisch(const std::string& host, const std::string& nick) {
    if (host.empty() || nick.empty() || Platzhalterspieler(nick) || Platzhalterspieler(host)) return;
    const std::string alterTisch = TischVon(nick);
    // A nick already at this very table changes nothing and triggers no report.
    if (!alterTisch.empty() && GleicherNick(alterTisch, host)) return;
    Herausnehmen(nick);
    // The table is created on demand, so its index lookup on the next line always succeeds.
    if (!TischVorhanden(host)) tische_.push_back({host, {}, false});
    AnTischSetzen(tische_[static_cast<std::size_t>(TischIndex(host))], nick);
    Melden();
}

void Lobbyliste::SpielerEntfernen(const std::string& nick) {
    // The table is looked up before removal, because TischVon is empty afterwards; no message and
    // no report if the nick was nowhere.
    const std::string tisch = TischVon(nick);
    if (!Herausnehmen(nick)) return;
    if (!tisch.empty()) Zeile(nick + " hat den Tisch " + tisch + " verlassen!");
    Melden();
}

void Lobbyliste::TischEntfernen(const std::string& host) {
    const int i = TischIndex(host);
    if (i < 0) return;
    // Erasing the entry drops its listed players from the list as well.
    tische_.erase(tische_.begin() + i);
    Melden();
}

void Lobbyliste::SpielerImFoyer(const std::string& nick) {
    if (nick.empty() || Platzhalterspieler(nick) || ImFoyer(nick)) return;
    Herausnehmen(nick);
    foyer_.push_back(nick);
    Melden();
}

// Rebuilds the foyer as a whole; a name there also loses its own table and any seat. Melden runs
// even when nothing changed.
void Lobbyliste::FoyerNeuAufbauen(const std::vector<std::string>& namen) {
    foyer_.clear();
    for (const auto& n : namen) {
        if (n.empty() || Platzhalterspieler(n) || Enthaelt(foyer_, n)) continue;
        // Als Gastgeber steht man nicht im Foyer, auch wenn der Server es noch meint.
        if (Gastgeber() && GleicherNick(n, EigenerNick)) continue;
        // Wer im Foyer ist, sitzt an keinem Tisch und hat keinen eigenen.
        std::erase_if(tische_, [&](const Tischeintrag& t) { return GleicherNick(t.Host, n); });
        for (auto& t : tische_)
            if (Entfernen(t.Spieler, n)) t.Voll = false;
        foyer_.push_back(n);
    }
    Melden();
}

// Replaces the table's players with the given names, each taken from its old place first.
// Herausnehmen may have cleared Voll on this table, so it is set again from the final count.
void Lobbyliste::TischNeuAufbauen(const std::string& host, const std::vector<std::string>& namen) {
    if (host.empty() || Platzhalterspieler(host)) return;
    if (!TischVorhanden(host)) tische_.push_back({host, {}, false});
    tische_[static_cast<std::size_t>(TischIndex(host))].Spieler.clear();
    for (const auto& n : namen) {
        if (n.empty() || Platzhalterspieler(n)) continue;
        Herausnehmen(n);
        AnTischSetzen(tische_[static_cast<std::size_t>(TischIndex(host))], n);
    }
    auto& t = tische_[static_cast<std::size_t>(TischIndex(host))];
    t.Voll = t.Spieler.size() >= 3;
    Melden();
}

int Lobbyliste::SpielerZaehlen() const {
    int n = static_cast<int>(foyer_.size());
    // A full table counts 3 even if fewer players are known, since ListenEintrag can mark it full
    // from a user count alone.
    for (const auto& t : tische_) n += t.Voll ? 3 : static_cast<int>(t.Spieler.size());
    return n;
}

bool Lobbyliste::ListeAktualisieren(std::int64_t jetztMs) {
    // At most one refresh per 20000 ms; a negative last time lets the first call through. Example:
    // last at 100000, now 115000: 15000 < 20000, so false and nothing is sent.
    if (letzteAktualisierung_ >= 0 && jetztMs - letzteAktualisierung_ < 20000) return false;
    letzteAktualisierung_ = jetztMs;
    if (Herausnehmen(Platzhalter)) Melden();
    // Both replies become pending; Beantwortet clears each one as its NamenEnde arrives.
    ausstehendFoyer_ = ausstehendTischliste_ = true;
    Senden("NAMES " + k_.Foyer);
    Senden("NAMES " + k_.Tischliste);
    return true;
}

void Lobbyliste::Beantwortet(bool& ausstehend) {
    // A names end that was not asked for finds its flag false and fires nothing; Aktualisiert
    // waits until AktualisierungLaeuft reports false.
    if (!ausstehend) return;
    ausstehend = false;
    if (!AktualisierungLaeuft() && Aktualisiert) Aktualisiert();
}

// The ignore list, EigenerNick and Tischname are kept.
void Lobbyliste::Leeren() {
    foyer_.clear();
    tische_.clear();
    namenFoyer_.clear();
    namenTischliste_.clear();
    namenTisch_.clear();
    namenTischKanal_.clear();
    ausstehendFoyer_ = ausstehendTischliste_ = false;
    Melden();
}

// --- Die Ereignisse ---

void Lobbyliste::Join(const std::string& kanal, const std::string& nick) {
    if (nick.empty() || Platzhalterspieler(nick)) return;
    const bool selbst = GleicherNick(nick, EigenerNick);
    // Entering the foyer closes the nick's own table and takes it from any seat.
    if (GleicherNick(kanal, k_.Foyer)) {
        TischEntfernen(nick);
        SpielerImFoyer(nick);
        if (!selbst) Zeile(nick + " hat das Foyer betreten!");
        return;
    }
    if (GleicherNick(kanal, k_.Tischliste)) {
        TischEntfernen(nick);
        if (Herausnehmen(nick)) Melden();
        // Joining the table list means opening a table; one's own join counts only once Tischname
        // is set.
        if (selbst && Tischname.empty()) return;
        TischEintragen(nick);
        SpielerAmTisch(nick, nick);
        return;
    }
    const std::string host = GastgeberVonKanal(kanal);
    if (!host.empty()) SpielerAmTisch(host, nick);
}

void Lobbyliste::Part(const std::string& kanal, const std::string& nick) {
    if (nick.empty() || Platzhalterspieler(nick)) return;
    const bool selbst = GleicherNick(nick, EigenerNick);
    if (GleicherNick(kanal, k_.Foyer)) {
        // Leaving the foyer oneself is ignored; the own entry is handled by the join that follows.
        if (selbst) return;
        SpielerEntfernen(nick);
        Zeile(nick + " hat das Foyer verlassen!");
        return;
    }
    if (GleicherNick(kanal, k_.Tischliste)) {
        TischEntfernen(nick);
        if (!selbst) Senden("WHOIS " + nick);
        return;
    }
    const std::string host = GastgeberVonKanal(kanal);
    // In a table channel only departures from the own table (Tischname) are followed.
    if (host.empty() || Tischname.empty() || !GleicherNick(host, Tischname)) return;
    if (selbst) return;
    SpielerEntfernen(nick);
    // As host, the free seat is announced in the foyer with the own nick after "*GEHEANTISCH*".
    if (Gastgeber()) Senden("PRIVMSG " + k_.Foyer + " *GEHEANTISCH*" + EigenerNick);
    Senden("WHOIS " + nick);
}

// Removes the nick's table and seats; the message text depends on abgebrochen, and none is shown
// for oneself.
void Lobbyliste::Quit(const std::string& nick, bool abgebrochen) {
    if (nick.empty() || Platzhalterspieler(nick)) return;
    TischEntfernen(nick);
    if (Herausnehmen(nick)) Melden();
    if (GleicherNick(nick, EigenerNick)) return;
    Zeile(abgebrochen ? "Die Verbindung zu " + nick + " ist abgebrochen!" : nick + " hat Brix-Skat beendet!");
}

void Lobbyliste::FoyerBetreten(const std::string& nick) {
    if (nick.empty() || Platzhalterspieler(nick)) return;
    TischEntfernen(nick);
    SpielerImFoyer(nick);
}

void Lobbyliste::NeuerTisch(const std::string& host) {
    if (host.empty() || Platzhalterspieler(host)) return;
    TischEntfernen(host);
    if (Herausnehmen(host)) Melden();
    TischEintragen(host);
    SpielerAmTisch(host, host);
}

void Lobbyliste::TischBetreten(const std::string& host, const std::string& nick) {
    // An unknown table is created with its host seated first, so the joining nick lands behind the
    // host.
    if (host.empty() || !TischVorhanden(host)) {
        // Ein Tisch, den die Liste noch nicht kennt, wird mit seinem Gastgeber eingetragen.
        if (host.empty() || Platzhalterspieler(host)) return;
        TischEintragen(host);
        SpielerAmTisch(host, host);
    }
    SpielerAmTisch(host, nick);
}

void Lobbyliste::VerlasseTisch(const std::string& nick) {
    if (nick.empty()) return;
    // A nick that hosts a table closes it together with its players; otherwise only a nick that
    // sits somewhere is removed.
    if (TischVorhanden(nick)) {
        TischEntfernen(nick);
        return;
    }
    if (!TischVon(nick).empty() && Herausnehmen(nick)) Melden();
}

void Lobbyliste::BinWeg(const std::string& nick) {
    TischEntfernen(nick);
    if (Herausnehmen(nick)) Melden();
}

// Foyer and table list have their own buffers, and one shared buffer serves a single table
// channel. A names reply for another table channel throws away the names collected so far for the
// previous one.
std::vector<std::string>& Lobbyliste::Gesammelt(const std::string& kanal) {
    if (GleicherNick(kanal, k_.Foyer)) return namenFoyer_;
    if (GleicherNick(kanal, k_.Tischliste)) return namenTischliste_;
    if (!GleicherNick(kanal, namenTischKanal_)) {
        namenTisch_.clear();
        namenTischKanal_ = kanal;
    }
    return namenTisch_;
}

void Lobbyliste::Namen(const std::string& kanal, std::string_view namen) {
    // Replies for unrelated channels are dropped. Splitting on single spaces yields empty pieces
    // for repeated spaces; they stay empty after cleaning and are skipped, as are duplicates.
    if (!GleicherNick(kanal, k_.Foyer) && !GleicherNick(kanal, k_.Tischliste) && GastgeberVonKanal(kanal).empty())
        return;
    auto& ziel = Gesammelt(kanal);
    std::size_t a = 0;
    while (a < namen.size()) {
        std::size_t e = namen.find(' ', a);
        if (e == std::string_view::npos) e = namen.size();
        const std::string n = NamenBereinigen(namen.substr(a, e - a));
        if (!n.empty() && !Enthaelt(ziel, n)) ziel.push_back(n);
        a = e + 1;
    }
}

void Lobbyliste::NamenEnde(const std::string& kanal) {
    if (GleicherNick(kanal, k_.Foyer)) {
        // The moved-from vector is cleared explicitly, because its state after a move is only
        // valid, not guaranteed empty.
        const auto namen = std::move(namenFoyer_);
        namenFoyer_.clear();
        FoyerNeuAufbauen(namen);
        Beantwortet(ausstehendFoyer_);
        return;
    }
    if (GleicherNick(kanal, k_.Tischliste)) {
        const auto namen = std::move(namenTischliste_);
        namenTischliste_.clear();
        // Every name in the table list not already seated becomes the host of its own one-player
        // table; one's own nick only with Tischname set.
        for (const auto& n : namen) {
            if (Platzhalterspieler(n) || !TischVon(n).empty()) continue;
            if (GleicherNick(n, EigenerNick) && Tischname.empty()) continue;
            TischEintragen(n);
            SpielerAmTisch(n, n);
        }
        Beantwortet(ausstehendTischliste_);
        return;
    }
    const std::string host = GastgeberVonKanal(kanal);
    if (host.empty()) return;
    std::vector<std::string> namen;
    // Names count only if this end belongs to the buffered channel; otherwise the list stays empty
    // and the table is removed below.
    if (GleicherNick(kanal, namenTischKanal_)) namen = std::move(namenTisch_);
    namenTisch_.clear();
    namenTischKanal_.clear();
    // Ohne seinen Gastgeber ist der Kanal kein Tisch (mehr): eine verspätete
    // Antwort oder ein leerer Kanal legt keinen Tisch an, sondern entfernt ihn.
    if (!Enthaelt(namen, host)) {
        TischEntfernen(host);
        return;
    }
    TischNeuAufbauen(host, namen);
}

void Lobbyliste::ListenEintrag(const std::string& kanal, int benutzer) {
    const std::string host = GastgeberVonKanal(kanal);
    // benutzer is the channel's user count; below 1 the entry is ignored.
    if (host.empty() || Platzhalterspieler(host) || benutzer < 1) return;
    // Steht der Gastgeber im Foyer, ist der Eintrag älter als das, was die
    // Liste weiß; nur die Namen des Kanals können das noch ändern.
    if (ImFoyer(host)) {
        Senden("NAMES " + kanal);
        return;
    }
    TischEintragen(host);
    auto& t = tische_[static_cast<std::size_t>(TischIndex(host))];
    // Three or more users mark the table full without knowing names; fewer ask NAMES for the
    // seats.
    if (benutzer >= 3) {
        t.Voll = true;
        Melden();
    } else {
        t.Voll = false;
        Senden("NAMES " + kanal);
    }
}

// --- Abfragen ---

std::vector<Listenknoten> Lobbyliste::Knoten() const {
    // The third field names the parent's key: players hang under "Foyer" or under their table's
    // TischSchluessel, and top-level nodes have none.
    std::vector<Listenknoten> k;
    k.push_back({"Foyer", "Foyer", "", Knotenbild::Foyer});
    for (const auto& n : foyer_) k.push_back({n, n, "Foyer", Knotenbild::Spieler});
    for (const auto& t : tische_) {
        const std::string s = TischSchluessel(t.Host);
        k.push_back({"Tisch " + t.Host, s, "", t.Voll ? Knotenbild::TischVoll : Knotenbild::TischOffen});
        for (const auto& n : t.Spieler) k.push_back({n, n, s, Knotenbild::Spieler});
    }
    return k;
}

std::vector<std::string> Lobbyliste::Tische() const {
    std::vector<std::string> v;
    for (const auto& t : tische_) v.push_back(t.Host);
    return v;
}

std::vector<std::string> Lobbyliste::AmTisch(std::string_view host) const {
    const int i = TischIndex(host);
    return i < 0 ? std::vector<std::string>{} : tische_[static_cast<std::size_t>(i)].Spieler;
}

bool Lobbyliste::TischVoll(std::string_view host) const {
    const int i = TischIndex(host);
    return i >= 0 && tische_[static_cast<std::size_t>(i)].Voll;
}

std::string Lobbyliste::TischVon(std::string_view nick) const {
    for (const auto& t : tische_)
        if (Enthaelt(t.Spieler, nick)) return t.Host;
    return {};
}

bool Lobbyliste::ImFoyer(std::string_view nick) const { return Enthaelt(foyer_, nick); }

// No duplicates and no empty nick are added; switching off removes every case-insensitive match.
void Lobbyliste::Ignorieren(const std::string& nick, bool an) {
    if (an) {
        if (!nick.empty() && !Enthaelt(ignoriert_, nick)) ignoriert_.push_back(nick);
    } else {
        Entfernen(ignoriert_, nick);
    }
}

bool Lobbyliste::Ignoriert(std::string_view nick) const { return Enthaelt(ignoriert_, nick); }

// Deterministic text for comparisons: foyer and tables sorted byte-wise, '*' marks a full table,
// and the host stays first with the rest sorted. Example: "Foyer[Anna,Bert] Tisch
// Carl*(Carl,Dora,Emil)".
std::string Lobbyliste::AlsZeile() const {
    std::string s = "Foyer[";
    auto foyer = Foyer();
    std::sort(foyer.begin(), foyer.end());
    for (std::size_t i = 0; i < foyer.size(); ++i) s += (i ? "," : "") + foyer[i];
    s += "]";
    auto tische = Tische();
    std::sort(tische.begin(), tische.end());
    for (const auto& h : tische) {
        s += " Tisch " + h + (TischVoll(h) ? "*" : "") + "(";
        auto sp = AmTisch(h);
        if (sp.size() > 1) std::sort(sp.begin() + 1, sp.end());
        for (std::size_t i = 0; i < sp.size(); ++i) s += (i ? "," : "") + sp[i];
        s += ")";
    }
    return s;
}

}  // namespace brix
