/*
 * Parses one line of a Skat game protocol of the form "(;TAG[value] ...;)" into an IssPartie. The
 * line's length and its "(;" and ";)" framing are checked first, and then the fields are split.
 * The deal is read from MV, and the remaining MV moves are walked through a phase machine:
 * bidding, skat shown, declaration, discarding, play, end. Finally the result is read from R.
 * Every failure returns a readable message in the variant instead of throwing, and the first one
 * found ends the parse. IssZitat and IssIdZitieren turn raw input into printable quotes for those
 * messages.
 */
#include "records/IssProtokoll.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "core/Kartennamen.h"
#include "core/Tisch.h"

namespace brix {

// Seat s owns the deal slots s*10 to s*10+9, so seat 2 gets Karten[20..29]. A seat outside 0..2,
// such as the -1 used before anyone declares, yields ten zeros instead of failing.
std::array<int, 10> IssPartie::Blatt(int sitz) const {
    std::array<int, 10> b{};
    if (sitz < 0 || sitz > 2) return b;
    for (std::size_t i = 0; i < 10; ++i) b[i] = Karten[static_cast<std::size_t>(sitz) * 10 + i];
    return b;
}

// The skat is always the last two dealt slots, after the three ten-card hands.
std::array<int, 2> IssPartie::Skat() const { return {Karten[30], Karten[31]}; }

namespace {

using Fehler = std::string;

bool IstLeer(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IstGross(char c) { return c >= 'A' && c <= 'Z'; }
bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmen(std::string_view s) {
    while (!s.empty() && IstLeer(s.front())) s.remove_prefix(1);
    while (!s.empty() && IstLeer(s.back())) s.remove_suffix(1);
    return s;
}

std::string Zitat(std::string_view s) { return IssZitat(s); }

// Zählt die Wörter, ohne sie zu speichern.
std::size_t WoerterZaehlen(std::string_view s) {
    std::size_t n = 0;
    bool imWort = false;
    for (char c : s) {
        const bool leer = IstLeer(c);
        // A word is counted when a non-blank character follows a blank or the start of the text,
        // so " a  bc" counts 2.
        if (!leer && !imWort) ++n;
        imWort = !leer;
    }
    return n;
}

std::optional<int> GanzeZahl(std::string_view s) {
    // Nine characters at most, including any sign, so every accepted value fits in an int without
    // overflow.
    if (s.empty() || s.size() > 9) return std::nullopt;
    int v = 0;
    const char* anfang = s.data();
    const char* ende = s.data() + s.size();
    // A leading '+' is skipped because std::from_chars does not accept it. A lone "+" then fails
    // through the anfang == ende test.
    if (*anfang == '+') ++anfang;
    const auto [p, ec] = std::from_chars(anfang, ende, v);
    if (ec != std::errc{} || p != ende || anfang == ende) return std::nullopt;
    return v;
}

// Splits at every separator and keeps empty pieces, so "a..b" gives "a", "", "b" and an empty text
// gives one empty piece. The result is never empty, and AnsageLesen relies on that when it reads
// teile[0].
std::vector<std::string_view> Teilen(std::string_view s, char trenner) {
    std::vector<std::string_view> teile;
    std::size_t a = 0;
    for (;;) {
        const std::size_t e = s.find(trenner, a);
        teile.push_back(s.substr(a, e == std::string_view::npos ? std::string_view::npos : e - a));
        if (e == std::string_view::npos) break;
        a = e + 1;
    }
    return teile;
}

// Unlike Teilen, runs of blanks count as one separator and empty words are dropped.
std::vector<std::string_view> Woerter(std::string_view s) {
    std::vector<std::string_view> w;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IstLeer(s[i])) ++i;
        const std::size_t a = i;
        while (i < s.size() && !IstLeer(s[i])) ++i;
        if (i > a) w.push_back(s.substr(a, i - a));
    }
    return w;
}

// Kartenliste "HA.SK..." lesen; jede Karte muss gültig sein.
std::optional<std::vector<int>> KartenLesen(std::string_view s) {
    // A piece that KarteAusKuerzel maps to 0 rejects the whole list. Empty pieces from doubled or
    // trailing dots go through the same test.
    std::vector<int> k;
    for (std::string_view teil : Teilen(s, '.')) {
        const int karte = KarteAusKuerzel(teil);
        if (karte == 0) return std::nullopt;
        k.push_back(karte);
    }
    return k;
}

// Die Felder "TAG[wert]" zwischen "(;" und ";)".
std::variant<std::map<std::string, std::string>, Fehler> FelderLesen(std::string_view z) {
    // A name is 1 to 8 uppercase letters or digits directly followed by '['. Inside the value a
    // backslash takes the next character literally, so "ID[a\]b]" yields ID = "a]b". A repeated
    // name is an error rather than an overwrite.
    std::map<std::string, std::string> felder;
    std::size_t i = 0;
    while (i < z.size()) {
        if (IstLeer(z[i])) {
            ++i;
            continue;
        }
        const std::size_t a = i;
        while (i < z.size() && (IstGross(z[i]) || IstZiffer(z[i]))) ++i;
        // Reached when a field does not start with a name character, for example a lowercase
        // letter or a stray bracket.
        if (i == a) return Fehler("Unerwartetes Zeichen " + Zitat(z.substr(a)) + " im Protokoll");
        if (i - a > 8) return Fehler("Feldname zu lang: " + Zitat(z.substr(a, i - a)));
        const std::string name(z.substr(a, i - a));
        if (i >= z.size() || z[i] != '[')
            return Fehler("Feld " + name + " ohne \"[\"");
        ++i;
        std::string wert;
        bool zu = false;
        while (i < z.size()) {
            const char c = z[i++];
            if (c == '\\' && i < z.size()) {
                wert += z[i++];
            } else if (c == ']') {
                zu = true;
                break;
            } else {
                wert += c;
            }
        }
        if (!zu) return Fehler("Feld " + name + " ohne \"]\"");
        if (felder.count(name)) return Fehler("Feld " + name + " doppelt");
        felder.emplace(name, std::move(wert));
    }
    return felder;
}

// Die Karten hinter der Ansage (oder im eigenen Drückzug): nach der
// Skataufnahme zuerst die zwei gedrückten, im Ouvert-Spiel dann das offene Blatt.
bool KartenDerAnsage(const std::vector<int>& karten, bool skatGenommen, IssAnsage& a) {
    // With the skat taken, the first two cards are the discards and must differ. Whatever follows
    // is the open hand, which must be empty or exactly ten cards in an ouvert game. For example,
    // 12 cards with Ouvert give 2 discards plus 10 open cards and pass, while 5 cards fail.
    // Gedrueckt and OffenesBlatt are written even when the check fails.
    std::size_t n = 0;
    if (skatGenommen) {
        if (karten.size() < 2) return false;
        a.Gedrueckt.assign(karten.begin(), karten.begin() + 2);
        if (a.Gedrueckt[0] == a.Gedrueckt[1]) return false;
        n = 2;
    }
    a.OffenesBlatt.assign(karten.begin() + static_cast<std::ptrdiff_t>(n), karten.end());
    return a.OffenesBlatt.empty() || (a.Ouvert && a.OffenesBlatt.size() == 10);
}

// Die Ansage "D.ST.H8", "GHO", "NO.C7...": Typ, Zusätze, Karten.
std::optional<Fehler> AnsageLesen(std::string_view text, bool skatGenommen, IssAnsage& a) {
    const auto teile = Teilen(text, '.');
    // Indexing is safe because Teilen always returns at least one piece.
    const std::string_view kopf = teile[0];
    if (kopf.empty()) return Fehler("Leere Ansage");
    // The first letter of the head is the game type, and every further head letter must be a known
    // modifier.
    a.Typ = kopf[0];
    for (char m : kopf.substr(1)) {
        switch (m) {
            case 'H': a.Hand = true; break;
            case 'S': a.SchneiderAngesagt = true; break;
            case 'Z': a.SchwarzAngesagt = true; break;
            case 'O': a.Ouvert = true; break;
            default: return Fehler("Unbekannter Zusatz der Ansage " + Zitat(text));
        }
    }
    // Suit games and Grand are the trump games; Null is handled separately.
    const bool trumpfspiel = std::string_view("DHSCG").find(a.Typ) != std::string_view::npos;
    // Ouvert im Farbspiel und Grand: Hand, Schneider und Schwarz angesagt.
    if (trumpfspiel && a.Ouvert) a.Hand = a.SchneiderAngesagt = a.SchwarzAngesagt = true;
    // Schwarz announced implies Schneider announced.
    if (a.SchwarzAngesagt) a.SchneiderAngesagt = true;
    // This runs after the ouvert rule above, so "DO" passes because ouvert already set Hand, while
    // "DS" without H fails.
    if (trumpfspiel && (a.SchneiderAngesagt || a.SchwarzAngesagt) && !a.Hand)
        return Fehler("Schneider oder Schwarz angesagt ohne Hand: " + Zitat(text));
    switch (a.Typ) {
        case 'D': a.Spielart = SpielKaro; break;
        case 'H': a.Spielart = SpielHerz; break;
        case 'S': a.Spielart = SpielPik; break;
        case 'C': a.Spielart = SpielKreuz; break;
        case 'G': a.Spielart = a.Ouvert ? GrandOuvert : Grand; break;
        case 'N':
            if (a.SchneiderAngesagt || a.SchwarzAngesagt)
                return Fehler("Nullspiel mit Schneider oder Schwarz angesagt: " + Zitat(text));
            a.Spielart = a.Ouvert ? (a.Hand ? NullOuvertHand : NullOuvert) : (a.Hand ? NullHand : Null);
            break;
        default: return Fehler("Unbekannte Spielart " + Zitat(text));
    }
    // Hand must be the exact opposite of having taken the skat. "GH" after "s" fails, and "G"
    // without a prior "s" fails as well.
    if (a.Hand == skatGenommen)
        return Fehler(a.Hand ? "Handspiel nach Aufnahme des Skats: " + Zitat(text)
                             : "Ansage ohne Hand und ohne Skataufnahme: " + Zitat(text));
    std::vector<int> karten;
    if (teile.size() > 1) {
        // The card list starts right after the head and its dot.
        const auto k = KartenLesen(text.substr(kopf.size() + 1));
        if (!k) return Fehler("Ungültige Karte in der Ansage " + Zitat(text));
        karten = *k;
    }
    // Nach der Skataufnahme ohne Karten: die gedrückten Karten folgen als eigener Zug.
    if (skatGenommen && karten.empty()) return std::nullopt;
    return KartenDerAnsage(karten, skatGenommen, a) ? std::nullopt
                                                    : std::optional<Fehler>(Fehler("Unerwartete Karten in der Ansage " + Zitat(text)));
}

// Checks only the shape of the head, not whether the combination is allowed. "GHO.SJ" passes and
// "GX" does not. Special moves such as "SC" or "RE" never match, because C is not a modifier and R
// is not a type.
bool IstAnsage(std::string_view z) {
    const std::string_view kopf = z.substr(0, z.find('.'));
    if (kopf.empty() || std::string_view("DHSCGN").find(kopf[0]) == std::string_view::npos) return false;
    return std::all_of(kopf.begin() + 1, kopf.end(),
                       [](char c) { return std::string_view("HSZO").find(c) != std::string_view::npos; });
}

// Sonderzüge: "RE" (aufgeben), "SC" (Karten zeigen) eines Spielers; "TI.n"
// (Sitz n hat die Zeit überschritten) und "LE.n" (Sitz n hat den Tisch
// verlassen) meist vom Server ("w"), wahlweise mit ".<Zusatz>".
bool IstSonderzug(std::string_view z) {
    // The head must be one of the four special codes, and the whole move may contain only
    // uppercase letters, digits, dots and dashes.
    const std::string_view kopf = z.substr(0, z.find('.'));
    if (kopf != "RE" && kopf != "SC" && kopf != "TI" && kopf != "LE") return false;
    return std::all_of(z.begin(), z.end(),
                       [](char c) { return IstGross(c) || IstZiffer(c) || c == '.' || c == '-'; });
}

bool IstZeitOderVerlassen(std::string_view z) {
    const std::string_view kopf = z.substr(0, z.find('.'));
    // True only for well-formed time-out and leave moves, not for "RE" or "SC".
    return (kopf == "TI" || kopf == "LE") && IstSonderzug(z);
}

// Der Sitz hinter "TI."/"LE."; -1, wenn keiner (oder keiner von 0..2) genannt ist.
int BetroffenerSitz(std::string_view z) {
    const std::size_t p = z.find('.');
    // Exactly one character must follow the first dot. "TI.1" gives 1, while "TI.1.X", "TI." and
    // "TI.5" give -1.
    if (p == std::string_view::npos || p + 2 != z.size()) return -1;
    const char c = z[p + 1];
    return c >= '0' && c <= '2' ? c - '0' : -1;
}

// Flag words set booleans and "name:number" words set fields. Unknown words and unknown names are
// skipped, but a known name with an unreadable number is an error. The checks after the loop then
// settle whether the game was passed in, was a penalty without a game, or was played.
std::optional<Fehler> ErgebnisLesen(std::string_view r, IssErgebnis& e) {
    bool d = false, winOderLoss = false;
    for (std::string_view w : Woerter(r)) {
        if (w == "win" || w == "loss") {
            e.Gewonnen = w == "win";
            winOderLoss = true;
            continue;
        }
        // Der Server schreibt "passed" (allein), ältere eigene Protokolle "d:-1 pass ...".
        if (w == "pass" || w == "passed") {
            e.Eingepasst = true;
            continue;
        }
        if (w == "penalty") {
            e.Strafe = true;
            continue;
        }
        if (w == "bidok" || w == "overbid") {
            e.Ueberreizt = w == "overbid";
            continue;
        }
        const std::size_t dp = w.find(':');
        if (dp == std::string_view::npos) continue;  // unbekanntes Wort
        const std::string_view name = w.substr(0, dp);
        const auto zahl = GanzeZahl(w.substr(dp + 1));
        // Only these names are interpreted. Anything else with a colon is ignored, even if its
        // value is not a number.
        static const std::string_view bekannt[] = {"d", "v", "m", "p", "t", "s", "z", "p0", "p1", "p2", "l", "to", "r"};
        if (std::find(std::begin(bekannt), std::end(bekannt), name) == std::end(bekannt)) continue;
        if (!zahl) return Fehler("Ungültige Zahl im Ergebnis: " + Zitat(w));
        const int v = *zahl;
        if (name == "d") {
            if (v < -1 || v > 2) return Fehler("Ungültiger Alleinspieler im Ergebnis: " + Zitat(w));
            e.Alleinspieler = v;
            d = true;
        } else if (name == "v") {
            e.Wert = v;
        } else if (name == "m") {
            e.Matadore = v;
        } else if (name == "p") {
            e.Augen = v;
        } else if (name == "t") {
            e.Stiche = v;
        } else if (name == "s") {
            e.Schneider = v != 0;
        } else if (name == "z") {
            e.Schwarz = v != 0;
        } else if (name == "p0" || name == "p1" || name == "p2") {
            // The digit in "p0".."p2" selects the index, so "p2:-10" sets Strafpunkte[2] to -10.
            e.Strafpunkte[static_cast<std::size_t>(name[1] - '0')] = v;
        } else if (name == "l") {
            e.Verlassen = v;
        } else if (name == "to") {
            e.Zeitueberschreitung = v;
        } else if (name == "r") {
            e.Aufgabe = v;
        }
    }
    // A passed game may name neither win/loss nor a declarer at seat 0 to 2.
    if (e.Eingepasst && (winOderLoss || (d && e.Alleinspieler >= 0)))
        return Fehler("Ergebnis zugleich eingepasst und mit Alleinspieler");
    // Strafe ohne Alleinspieler: kein Spiel (Zeitüberschreitung oder Verlassen vor der Ansage).
    if (e.Strafe && !winOderLoss && (!d || e.Alleinspieler < 0)) {
        e.Alleinspieler = -1;
        return std::nullopt;
    }
    // "d:-1" without win/loss counts as passed in, even without a "pass" word.
    if (d && e.Alleinspieler < 0 && !winOderLoss) e.Eingepasst = true;
    // A played game needs both a declarer of 0 to 2 and win or loss. For example, "d:1 win v:48"
    // passes, while "win" alone fails.
    if (!e.Eingepasst && (!d || e.Alleinspieler < 0 || !winOderLoss))
        return Fehler("Ergebnis ohne Alleinspieler oder ohne \"win\"/\"loss\"");
    // A passed result is normalized so callers never see a stale declarer or a win.
    if (e.Eingepasst) {
        e.Alleinspieler = -1;
        e.Gewonnen = false;
    }
    return std::nullopt;
}

}  // namespace

std::variant<IssPartie, std::string> IssZeileLesen(std::string_view zeile) {
    // The limit applies to the raw line before trimming, so surrounding blanks count toward it.
    if (zeile.size() > IssHoechstLaenge)
        return Fehler("Zeile länger als " + std::to_string(IssHoechstLaenge) + " Bytes");
    std::string_view z = Trimmen(zeile);
    // Four characters is the smallest frame, "(;;)" with no fields.
    if (z.size() < 4 || z.substr(0, 2) != "(;") return Fehler("Zeile beginnt nicht mit \"(;\"");
    if (z.substr(z.size() - 2) != ";)") return Fehler("Zeile endet nicht mit \";)\"");
    auto gelesen = FelderLesen(z.substr(2, z.size() - 4));
    if (auto* f = std::get_if<Fehler>(&gelesen)) return *f;
    const auto& felder = std::get<std::map<std::string, std::string>>(gelesen);
    // Returns a pointer into the field map, or null when the field is absent.
    auto feld = [&](const char* n) -> const std::string* {
        const auto it = felder.find(n);
        return it == felder.end() ? nullptr : &it->second;
    };

    IssPartie p;
    // GM may be missing, but if present it must be exactly "Skat".
    if (const auto* gm = feld("GM"); gm && *gm != "Skat") return Fehler("Kein Skatprotokoll: GM[" + Zitat(*gm) + "]");
    const std::string* id = feld("ID");
    if (!id || id->empty()) return Fehler("Protokoll ohne ID");
    p.Id = *id;
    for (int i = 0; i < 3; ++i)
        if (const auto* n = feld(("P" + std::to_string(i)).c_str())) p.Spielernamen[static_cast<std::size_t>(i)] = *n;
    if (const auto* dt = feld("DT")) p.Datum = *dt;
    if (const auto* pc = feld("PC")) p.Ort = *pc;
    const std::string* mv = feld("MV");
    if (!mv) return Fehler("Protokoll ohne Züge (MV)");
    const std::string* r = feld("R");
    if (!r) return Fehler("Protokoll ohne Ergebnis (R)");

    // Erst zählen, dann speichern: "w" und das Geben, dann je Zug Sitz und Zug.
    const std::size_t zahl = WoerterZaehlen(*mv);
    // The words are counted before they are stored, so an oversized move list is rejected without
    // building the vector. The two extra words are "w" and the deal, and each move adds two words,
    // a seat and its text.
    if (zahl > 2 + 2 * IssHoechstZuege)
        return Fehler("Mehr als " + std::to_string(IssHoechstZuege) + " Züge");
    const auto woerter = Woerter(*mv);
    if (woerter.size() < 2 || woerter[0] != "w") return Fehler("Züge beginnen nicht mit dem Geben (\"w\")");
    // Moves come as seat/move pairs after "w" and the deal, so an odd total means the last pair is
    // incomplete.
    if (woerter.size() % 2 != 0) return Fehler("Zug ohne Sitz oder Sitz ohne Zug am Ende der Züge");
    {
        const auto k = KartenLesen(woerter[1]);
        if (!k || k->size() != 32) return Fehler("Das Geben nennt nicht 32 gültige Karten");
        // Flags indexed directly by card number catch any card dealt twice.
        std::array<bool, 33> gesehen{};
        for (std::size_t i = 0; i < 32; ++i) {
            const int karte = (*k)[i];
            if (gesehen[static_cast<std::size_t>(karte)]) return Fehler("Karte " + KartenKuerzel(karte) + " zweimal gegeben");
            gesehen[static_cast<std::size_t>(karte)] = true;
            p.Karten[i] = karte;
        }
    }

    // Gehören die gedrückten Karten dem Alleinspieler (Blatt und Skat)?
    auto gedruecktGueltig = [&]() {
        // Every discard must be one of the declarer's ten dealt cards or one of the two skat
        // cards. The lambda reads p.Alleinspieler and p.Ansage at the moment it is called, so it
        // must run after both are set.
        const auto blatt = p.Blatt(p.Alleinspieler);
        const auto skat = p.Skat();
        for (int g : p.Ansage.Gedrueckt) {
            if (std::find(blatt.begin(), blatt.end(), g) == blatt.end() &&
                std::find(skat.begin(), skat.end(), g) == skat.end())
                return false;
        }
        return true;
    };

    // Reizen moves to SkatZeigen on "s", then to Ansage once the server shows the skat. A
    // declaration then leads to Druecken or Spiel, and a hand declaration during bidding goes
    // straight to Spiel. A time-out or leave moves to Ende from any phase, and any move after that
    // is an error.
    enum { Reizen, SkatZeigen, Ansage, Druecken, Spiel, Ende } phase = Reizen;
    for (std::size_t i = 2; i < woerter.size(); i += 2) {
        const std::string_view sitzText = woerter[i];
        const std::string_view zug = woerter[i + 1];
        IssZug m;
        m.Text = std::string(zug);
        // Moves are numbered from 1, since the first pair at index 2 gives "Zug 1".
        const std::string wo = " (Zug " + std::to_string(i / 2) + ")";
        if (phase == Ende) return Fehler("Zug " + Zitat(zug) + " nach Zeitüberschreitung oder Verlassen" + wo);
        // The server may only report a time-out or leave, or show the skat right after "s".
        if (sitzText == "w") {
            m.Sitz = -1;
            if (IstZeitOderVerlassen(zug)) {
                m.Art = IssZugArt::Sonderzug;
                m.Betroffen = BetroffenerSitz(zug);
                if (m.Betroffen < 0) return Fehler("Zeitüberschreitung oder Verlassen ohne Sitz: " + Zitat(zug) + wo);
                phase = Ende;
                p.Zuege.push_back(std::move(m));
                continue;
            }
            if (phase != SkatZeigen) return Fehler("Unerwarteter Zug des Servers " + Zitat(zug) + wo);
            const auto k = KartenLesen(zug);
            if (!k || k->size() != 2) return Fehler("Skat nicht mit zwei Karten gezeigt: " + Zitat(zug) + wo);
            const auto skat = p.Skat();
            // The two shown cards may appear in either order but must match the dealt skat.
            if (!(((*k)[0] == skat[0] && (*k)[1] == skat[1]) || ((*k)[0] == skat[1] && (*k)[1] == skat[0])))
                return Fehler("Gezeigter Skat passt nicht zum Geben: " + Zitat(zug) + wo);
            m.Art = IssZugArt::SkatZeigen;
            m.Karten = *k;
            phase = Ansage;
            p.Zuege.push_back(std::move(m));
            continue;
        }
        // A player's seat must be the single digit 0, 1 or 2.
        if (sitzText.size() != 1 || sitzText[0] < '0' || sitzText[0] > '2')
            return Fehler("Ungültiger Sitz " + Zitat(sitzText) + wo);
        m.Sitz = sitzText[0] - '0';

        if (phase == SkatZeigen) return Fehler("Nach \"s\" fehlt der gezeigte Skat" + wo);
        // While discards are pending, only the declarer's discard move or a time-out or leave is
        // accepted.
        if (phase == Druecken) {
            if (IstZeitOderVerlassen(zug)) {
                m.Art = IssZugArt::Sonderzug;
                // Without a valid seat in the move, the moving seat itself is taken as the
                // affected one.
                m.Betroffen = BetroffenerSitz(zug) >= 0 ? BetroffenerSitz(zug) : m.Sitz;
                phase = Ende;
                p.Zuege.push_back(std::move(m));
                continue;
            }
            if (m.Sitz != p.Alleinspieler) return Fehler("Nach der Ansage fehlen die gedrückten Karten" + wo);
            const auto k = KartenLesen(zug);
            if (!k || !KartenDerAnsage(*k, true, p.Ansage))
                return Fehler("Ungültige gedrückte Karten " + Zitat(zug) + wo);
            if (!gedruecktGueltig()) return Fehler("Gedrückte Karte nicht im Blatt des Alleinspielers: " + Zitat(zug) + wo);
            m.Art = IssZugArt::Druecken;
            m.Karten = *k;
            // Only the two discards are kept on the move. Any open hand stays in
            // p.Ansage.OffenesBlatt.
            m.Karten.resize(2);
            phase = Spiel;
            p.Zuege.push_back(std::move(m));
            continue;
        }
        if (zug == "??") return Fehler("Verdeckte Karte \"??\" im Protokoll" + wo);
        // Card texts are rejected outside play. This runs before the bidding branches below, so no
        // card text can reach them.
        if (phase != Spiel && KarteAusKuerzel(zug) != 0)
            return Fehler("Karte " + Zitat(zug) + " vor der Ansage" + wo);
        // Taking the skat makes this seat the declarer before any declaration arrives.
        if (phase == Reizen && zug == "s") {
            m.Art = IssZugArt::SkatNehmen;
            p.SkatAufgenommen = true;
            p.Alleinspieler = m.Sitz;
            phase = SkatZeigen;
        } else if (phase == Reizen && (zug == "p" || zug == "y")) {
            m.Art = zug == "p" ? IssZugArt::Passen : IssZugArt::Halten;
        } else if (phase == Reizen && IstZiffer(zug[0])) {
            const auto g = GanzeZahl(zug);
            if (!g || *g < 18 || *g > 264) return Fehler("Ungültiges Gebot " + Zitat(zug) + wo);
            m.Art = IssZugArt::Gebot;
            m.Gebot = *g;
        } else if ((phase == Reizen || phase == Ansage) && IstAnsage(zug)) {
            if (phase == Ansage && m.Sitz != p.Alleinspieler)
                return Fehler("Ansage von einem anderen Sitz als dem, der den Skat nahm" + wo);
            if (auto f = AnsageLesen(zug, p.SkatAufgenommen, p.Ansage)) return *f + wo;
            m.Art = IssZugArt::Ansage;
            p.HatAnsage = true;
            p.Alleinspieler = m.Sitz;
            // After a skat pickup with no cards in the declaration, the discard must follow as its
            // own move.
            if (p.SkatAufgenommen && p.Ansage.Gedrueckt.empty()) {
                phase = Druecken;
            } else {
                // In a hand game Gedrueckt is empty, so this check passes trivially. It only
                // matters when the discards came inside the declaration.
                if (!gedruecktGueltig()) return Fehler("Gedrückte Karte nicht im Blatt des Alleinspielers: " + Zitat(zug) + wo);
                phase = Spiel;
            }
        } else if (phase == Spiel && KarteAusKuerzel(zug) != 0) {
            m.Art = IssZugArt::Karte;
            m.Karte = KarteAusKuerzel(zug);
        } else if (IstSonderzug(zug) && (phase == Spiel || IstZeitOderVerlassen(zug))) {
            m.Art = IssZugArt::Sonderzug;
            if (IstZeitOderVerlassen(zug)) {
                m.Betroffen = BetroffenerSitz(zug) >= 0 ? BetroffenerSitz(zug) : m.Sitz;
                phase = Ende;
            }
        } else {
            return Fehler("Unbekannter Zug " + Zitat(zug) + " von Sitz " + std::to_string(m.Sitz) + wo);
        }
        p.Zuege.push_back(std::move(m));
    }

    // Ending in any other phase, for example during bidding when everyone passed, is allowed and
    // is checked against the result instead.
    if (phase == Druecken) return Fehler("Nach der Ansage fehlen die gedrückten Karten");
    if (auto f = ErgebnisLesen(*r, p.Ergebnis)) return *f;
    if (p.Ergebnis.Eingepasst && p.HatAnsage) return Fehler("Ergebnis eingepasst, aber die Züge enthalten eine Ansage");
    return p;
}

// Characters outside printable ASCII, as well as quotes and backslashes, become '?'. Input longer
// than hoechstens is cut and gets "...", and the result is wrapped in double quotes. For example,
// a"b becomes "a?b".
std::string IssZitat(std::string_view s, std::size_t hoechstens) {
    std::string z;
    for (std::size_t i = 0; i < s.size() && i < hoechstens; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        z += (c < 0x20 || c > 0x7e || c == '"' || c == '\\') ? '?' : static_cast<char>(c);
    }
    if (s.size() > hoechstens) z += "...";
    return "\"" + z + "\"";
}

// Extracts the ID for messages about a line that may not parse. Only the first IssHoechstLaenge
// bytes are scanned, and an empty string is returned when no non-empty ID is found.
std::string IssIdZitieren(std::string_view zeile) {
    // Nur im Anfang der Zeile suchen; "ID[" steht vorne.
    const std::string_view kopf = zeile.substr(0, std::min<std::size_t>(zeile.size(), IssHoechstLaenge));
    std::size_t p = 0;
    for (;;) {
        p = kopf.find("ID[", p);
        if (p == std::string_view::npos) return {};
        // Ein Feldname beginnt nach "(;", "]" oder Leerraum (nicht "PID[").
        if (p == 0 || kopf[p - 1] == ']' || kopf[p - 1] == ';' || IstLeer(kopf[p - 1])) break;
        p += 3;
    }
    const std::size_t a = p + 3;
    const std::size_t e = kopf.find(']', a);
    // Without a closing bracket, the ID runs to the end of the scanned part.
    const std::string_view id = kopf.substr(a, e == std::string_view::npos ? std::string_view::npos : e - a);
    if (id.empty()) return {};
    // IDs of up to 40 letters, digits, '-', '_' or '.' are returned unchanged. Any other ID is
    // quoted and cut at 40 characters.
    const bool schlicht = id.size() <= 40 && std::all_of(id.begin(), id.end(), [](char c) {
                              return IstGross(c) || IstZiffer(c) || (c >= 'a' && c <= 'z') || c == '-' || c == '_' || c == '.';
                          });
    return schlicht ? std::string(id) : IssZitat(id, 40);
}

}  // namespace brix
