/*
 * Turns the phrases a seat says into a bubble text and a voice key, then shows and plays them.
 * PhraseAufloesen matches the phrase string against fixed cases. It picks an entry from one of the
 * constant Satzwahl tables, with a draw from Zufall or a fixed choice under short dialogs, and
 * puts the current bid value in place of "#". Sagen calls it, shapes the bubble text, shows a
 * bubble for seats other than 1, and passes the key to Abspielen, or hands "Trumpf" phrases to
 * SpielAnsagen. Abspielen checks the Tisch sound switches before asking the audio layer to play.
 * PhrasenStimmen and AnsageStimmen list every key the tables and announcements use, so the voice
 * list can be built from them.
 */
#include "sound/Phrasen.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "sound/Stimmliste.h"

namespace brix {

namespace {

// A spoken result with a bubble text and a voice key, and with every flag left false.
Aufgeloest Aus(const std::string& blase, const std::string& stimme) {
    Aufgeloest a;
    a.Blase = blase;
    a.Stimme = stimme;
    return a;
}

// A noise has no bubble: its key goes in Stimme and the Geraeusch flag marks it.
Aufgeloest Geraeusch(const std::string& schluessel) {
    Aufgeloest a;
    a.Stimme = schluessel;
    a.Geraeusch = true;
    return a;
}

// Sagen returns at once on this result, showing and playing nothing.
Aufgeloest Nichts() {
    Aufgeloest a;
    a.Nichts = true;
    return a;
}

// Die Wahl "r von n"; mit kurzen Dialogen die Wahl für kurz.
int Wahl(const Tisch& t, Zufall& z, int n, int kurz) {
    // Under short dialogs z is not consulted at all and n plays no part.
    return t.KurzeDialoge ? kurz : z.Zahl(1, n);
}

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), so "Grün" (5 bytes) counts
// as 4.
std::size_t Zeichenzahl(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

// The result is only ever 2 or 3; seat 1 is never returned.
int ZufallsGegner(const Tisch& t, Zufall& z) {
    const int a = t.Spiel.Alleinspieler;
    if (a == 2) return 3;
    if (a == 3) return 2;
    return z.Zahl(2, 3);
}

// Besides the five fixed keys, any key starting with "ding" or "troet" counts as a noise (rfind at
// 0 is a prefix test), e.g. "ding1" or "troet2".
bool IstGeraeusch(const std::string& k) {
    return k == "flatsch" || k == "fehlbedient" || k == "Chat" || k == "Chat2" ||
           k == "Anklopfen" || k.rfind("ding", 0) == 0 || k.rfind("troet", 0) == 0;
}

// Spoken form of a bid value: values with their own recording give the full number, 23 gives a
// drawn short form, and other values give their last digit unless they are multiples of ten.
std::string ReizwertStimme(int wert, Zufall& z) {
    switch (wert) {
        // Each of these values has a full-number entry in the voice texts.
        case 18: case 72: case 81: case 96: case 120: case 121: case 144: case 168:
        case 192: case 216: case 240: case 264:
            return std::to_string(wert);
        case 23:
            // A draw of 1 gives the Null offer "0", a draw of 2 gives the short "3".
            return z.Zahl(1, 2) == 1 ? "0" : "3";
        default:
            break;
    }
    // The last digit is spoken for any value not divisible by ten, e.g. 22 → "2", 27 → "7", 33 →
    // "3". Multiples of ten such as 20, 40 or 110 are spoken whole.
    if (wert % 10 != 0) return std::to_string(wert % 10);
    return std::to_string(wert);
}

namespace {

// --- Die Satztabellen ----------------------------------------------------------
// Jede Wahl eines Satzes: Blasentext und Stimmschlüssel. "#" im Blasentext
// steht für den Wert auf dem Tisch. Alle Stimmschlüssel der Sätze stehen hier
// (PhrasenStimmen liest sie für die Stimmliste des Baus).

struct Satzwahl {
    // May hold one '#', which W replaces with the bid value; "\n" forces a line break in the
    // bubble.
    const char* Blase;
    // Voice key, which must also appear in the voice list so the boundary check in Abspielen
    // accepts it.
    const char* Stimme;
};

// Any of the three entries is drawn; short dialogs draw only from entries 2 and 3.
constexpr Satzwahl kIchHoere[] = {{"Sagst Du\nwas?", "SagstDuWas"}, {"Ich höre?!", "IchHoere"},
                                  {"Sag was!", "SagWas"}};
// Only entries 1 and 2 use '#'. Short dialogs always take entry 4, "Mehr?".
constexpr Satzwahl kMehrPlus[] = {{"Mehr als\n#?", "Mehr"},
                                  {"Hast Du mehr\nals #?", "HastDuMehr"},
                                  {"Höre ich\nmehr?", "HoereIchMehr"},
                                  {"Mehr?", "mehrfz"}};
// No entry has '#', so no value is passed. Short dialogs draw from entries 3 and 4.
constexpr Satzwahl kMehrMinus[] = {{"Ich höre\nmehr!", "IchHoereMehr"},
                                   {"Höre ich\nmehr?", "HoereIchMehr"},
                                   {"Hast Du\nmehr?", "HastDuMehr"},
                                   {"Mehr?", "mehrfz"}};
// "Ja!": 1 Ja, 2 Kinderkram (bei 48 über der Grenze 36), dann die Wahl von 100.
constexpr Satzwahl kJa[] = {{"Ja!", "ja"},
                            {"Kinderkram!", "kinderkram"},
                            {"#?...  Ja!", "ja"},
                            {"#?...  \nLogisch!", "logisch"},
                            {"#?...  Mehr!", "mehr"},
                            {"#?...  \nKlar!", "Klar"},
                            {"#?...  \nJa doch!", "JaDoch"},
                            {"#?...  \nSind hier!", "SindHier"},
                            {"#?...  \nHab' ich!", "HabIch"}};
// Used when the bid value is below 18. Short dialogs always take entry 2, "Passe!".
constexpr Satzwahl kPasseUnter18[] = {{"Hab Nix!", "HabNix"}, {"Passe!", "passe"}};
// Every entry starts with the bid value. Short dialogs draw only from entries 1 to 3.
constexpr Satzwahl kPasse[] = {{"#?... Nein!", "Nein"},
                               {"#?... Nö!", "Noe"},
                               {"#?... Weg!", "Weg"},
                               {"#?... Ist\nmir zuviel!", "IstMirZuviel"},
                               {"#?... \nIch nicht!", "IchNicht"},
                               {"#?... Hätt'\nich gern!", "HaetteIchGern"}};
// Entry 1 is used when Passzahl is 1; the other entries are mapped from a draw in PhraseAufloesen.
constexpr Satzwahl kPasseStern[] = {{"Passe!", "passe"},
                                    {"Spiel\nDu doch!", "SpielDuDoch"},
                                    {"Viel Spass!", "VielSpass"},
                                    {"Dann\nspielst Du!", "DannSpielstDu"},
                                    {"Viel\nVergnügen!", "VielVergnuegen"},
                                    {"Das will\nich sehen!", "DasWillIchSehen"},
                                    {"Und Tschüss!", "UndTschuess"},
                                    {"Dein Spiel!", "DeinSpiel"},
                                    {"Hau' rein!", "HauRein"}};
// "Passe! ": 0 über 18, 1..3 als Dritter, dann die Wahl von 8.
constexpr Satzwahl kPasseLeer[] = {{"Passe! ", "Passe"},
                                   {"Auch Weg!", "AuchWeg"},
                                   {"Auch Nix!", "AuchNix"},
                                   {"Kein Spiel!", "KeinSpiel"},
                                   {"Hab Nix!", "HabNix"},
                                   {"Keine 18!", "Keine18"},
                                   {"Weg!", "Weg"},
                                   {"Nix zu\nmachen!", "NixZumachen"},
                                   {"Höchstens 17!", "Hoechstens17"},
                                   {"Passe!", "passe"},
                                   {"Nichtmal 18!", "NichtMal18"}};
// Said only by a seat whose ReizteBis is 17 or less, and never under short dialogs.
constexpr Satzwahl kAngsthasen[] = {{"Angsthasen!", "angsthasen"},
                                    {"Feiglinge", "feiglinge"},
                                    {"Ihr\nHasenfüsse!", "IhrHasenfuesse"}};
// Short dialogs always take entry 1.
constexpr Satzwahl kAchtzehn[] = {{"Ich probier's!", "IchProbier"},
                                  {"Ich riskier's!", "IchRiskier"},
                                  {"Na dann\n ich!", "NaDannIch"}};
// Reaktionen: der Satz, wie er gesagt wird, und seine Wahlen.
constexpr Satzwahl kAeh[] = {{"Äääh?", "aeh"}};
constexpr Satzwahl kUps[] = {{"Ups!", "ups"}};
constexpr Satzwahl kOho[] = {{"Oho!", "oho"}};
// All three entries stay reachable even under short dialogs, because the draw does not use Wahl.
constexpr Satzwahl kGrandHand[] = {{"Ääh!", "aeh"}, {"Ups!", "ups"}, {"Oho!", "oho"}};
constexpr Satzwahl kKontra[] = {{"Kontra!", "kontra"}};
constexpr Satzwahl kRe[] = {{"Re!", "re"}};
constexpr Satzwahl kWieJetzt[] = {{"Wie jetzt?", "WieJetzt"}};
constexpr Satzwahl kWeihnachten[] = {{"Schon\nWeihnachten?", "Weihnachten"}};
constexpr Satzwahl kOmaBlatt[] = {{"Oma-Blatt!", "omablatt"}};
constexpr Satzwahl kSchoenesSpiel[] = {{"Schönes\nSpiel!", "SchoenesSpiel"}};
constexpr Satzwahl kGelohnt[] = {{"Das hat\nsich gelohnt!", "DasHatSichGelohnt"}};
constexpr Satzwahl kUeberreizt[] = {{"Überreizt!", "ueberreizt"}};
// Entries 1 to 3 come from a draw of 4; the fourth outcome plays the loss noise instead of any
// entry.
constexpr Satzwahl kVerloren[] = {{"Das war\nwohl nix!", "DasWarWohlNix"},
                                  {"Das ging\ndaneben!", "DasGingDaneben"},
                                  {"Oho!", "oho"}};
// Used only when ReaktionGezeigt gets set to true.
constexpr Satzwahl kNullVerloren[] = {{"Erwischt!", "erwischt"}, {"Ups!", "ups"}};
// Sätze beim Aufgeben der Computergegner: der Satz ist zugleich die Blase.
constexpr Satzwahl kAufgabe[] = {{"Ok, ich\ngebe auf!", "OkSchenke"},
                                 {"Das war\nwohl nix!", "DasWarWohlNix"},
                                 {"Ich schenke!", "IchSchenke"}};

// A pointer-and-count view, so tables of different lengths can sit in one array.
struct Satztabelle {
    const Satzwahl* Wahlen;
    std::size_t Anzahl;
};

// N is deduced from the array reference, so the stored count always matches the table's length.
template <std::size_t N>
constexpr Satztabelle Tabelle(const Satzwahl (&w)[N]) {
    return {w, N};
}

// Every Satzwahl table above is listed; a table missing here would have its keys missing from
// PhrasenStimmen and so from the voice list.
constexpr Satztabelle kAlleTabellen[] = {
    Tabelle(kIchHoere),   Tabelle(kMehrPlus),    Tabelle(kMehrMinus),   Tabelle(kJa),
    Tabelle(kPasseUnter18), Tabelle(kPasse),     Tabelle(kPasseStern),  Tabelle(kPasseLeer),
    Tabelle(kAngsthasen), Tabelle(kAchtzehn),    Tabelle(kAeh),         Tabelle(kUps),
    Tabelle(kOho),        Tabelle(kGrandHand),   Tabelle(kKontra),      Tabelle(kRe),
    Tabelle(kWieJetzt),   Tabelle(kWeihnachten), Tabelle(kOmaBlatt),    Tabelle(kSchoenesSpiel),
    Tabelle(kGelohnt),    Tabelle(kUeberreizt),  Tabelle(kVerloren),    Tabelle(kNullVerloren),
    Tabelle(kAufgabe),
};

// Geräusche der Reaktionen.
constexpr const char* kGewonnenGeraeusch = "ding2";
// Both noise keys are added to PhrasenStimmen separately, since no table holds them.
constexpr const char* kVerlorenGeraeusch = "troet2";

// Wahl i (ab 1) einer Tabelle, "#" durch den Wert ersetzt.
template <std::size_t N>
Aufgeloest W(const Satzwahl (&w)[N], int i, const std::string& wert = {}) {
    // i counts from 1 and is not range-checked; callers must keep it within 1..N.
    const Satzwahl& s = w[static_cast<std::size_t>(i - 1)];
    std::string blase = s.Blase;
    // Only the first '#' is replaced. With the default empty value the mark simply disappears;
    // with "18", "#?... Nein!" becomes "18?... Nein!".
    if (const auto pos = blase.find('#'); pos != std::string::npos) blase.replace(pos, 1, wert);
    return Aus(blase, s.Stimme);
}

// Die Ansage des Spiels: Farbwörter (Index Spielart 1..4) und die übrigen Ansagen.
constexpr const char* kFarbeDeutsch[] = {"", "schellen", "rot", "gruen", "eicheln"};
// Index 0 is a placeholder so Spielart 1..4 can index directly; the same holds for the next array.
constexpr const char* kFarbe[] = {"", "karo", "herz", "pik", "kreuz"};
constexpr const char* kFarbeHand[] = {"", "KaroHand", "HerzHand", "PikHand", "KreuzHand"};
// Fixed announcement keys that SpielAnsagen plays alongside or instead of the suit words.
constexpr const char* kAnsagen[] = {"hand", "ouvert", "schwarz", "schneider", "Nullspiel",
                                    "NullHand", "NullOuvert", "NullOuvertHand", "Grand",
                                    "GrandHand", "GrandOuvert"};

}  // namespace

// Keys come out in table order with repeats, e.g. "ja" twice from kJa and "HoereIchMehr" from two
// tables; GesprocheneSchluessel removes them.
std::vector<std::string> PhrasenStimmen() {
    std::vector<std::string> v;
    for (const Satztabelle& t : kAlleTabellen)
        for (std::size_t i = 0; i < t.Anzahl; ++i) v.emplace_back(t.Wahlen[i].Stimme);
    v.emplace_back(kGewonnenGeraeusch);
    v.emplace_back(kVerlorenGeraeusch);
    return v;
}

// For each suit 1..4 it adds the German-deck word, the French suit and the Hand form, then the
// fixed announcements.
std::vector<std::string> AnsageStimmen() {
    std::vector<std::string> v;
    for (int art = 1; art <= 4; ++art) {
        v.emplace_back(kFarbeDeutsch[art]);
        v.emplace_back(kFarbe[art]);
        v.emplace_back(kFarbeHand[art]);
    }
    for (const char* a : kAnsagen) v.emplace_back(a);
    return v;
}

// Prefix phrases ("Reize", "Trumpf") are checked first, then exact phrases, then the surrender
// sentences. Any other phrase becomes its own bubble with no voice.
Aufgeloest PhraseAufloesen(Tisch& t, Zufall& z, int sitz, const std::string& p) {
    const SpielerDaten& sp = t.Spieler[sitz];
    const int v = t.Reizung.Wert;
    const std::string vs = std::to_string(v);
    const bool kurz = t.KurzeDialoge;

    // "Reize 22" reads the number after the first space; with no space, or nothing parseable, the
    // table's current value is used.
    if (p.rfind("Reize", 0) == 0) {
        int w = v;
        const auto pos = p.find(' ');
        if (pos != std::string::npos) {
            try {
                // std::stoi reads the leading digits and ignores trailing text; it throws when no
                // digits come first, and the catch keeps v.
                w = std::stoi(p.substr(pos + 1));
            } catch (...) {
                w = v;
            }
        }
        Aufgeloest a;
        a.Stimme = ReizwertStimme(w, z);
        // For 23 the voice "0" shows "Null?" and "3" shows "23?". Any other value shows the number
        // with "?".
        a.Blase = a.Stimme == "0" ? "Null?" : std::to_string(w) + "?";
        return a;
    }
    if (p.rfind("Trumpf", 0) == 0) {
        Aufgeloest a;
        // The text after "Trumpf " (7 characters) is the announcement; "Trumpf" alone gives an
        // empty bubble.
        a.Blase = p.size() > 7 ? p.substr(7) : std::string();
        // Past 12 code points the first space becomes a line break, so "Null ouvert Hand" (16)
        // turns into "Null\nouvert Hand".
        if (Zeichenzahl(a.Blase) > 12) {
            const auto b = a.Blase.find(' ');
            if (b != std::string::npos) a.Blase[b] = '\n';
        }
        // Stimme stays empty; Sagen calls SpielAnsagen for the voice instead.
        a.Ansage = true;
        return a;
    }
    if (p == "Ich höre!") return W(kIchHoere, kurz ? z.Zahl(2, 3) : z.Zahl(1, 3));
    if (p == "Mehr+") return W(kMehrPlus, Wahl(t, z, 4, 4), vs);
    if (p == "Mehr-") return W(kMehrMinus, kurz ? z.Zahl(3, 4) : z.Zahl(1, 4));
    if (p == "Ja!") {
        // A seat whose Reizgrenze is above 36 answers 48 with "Kinderkram!", or plain "Ja!" under
        // short dialogs.
        if (sp.Reizgrenze > 36 && v == 48) return W(kJa, kurz ? 1 : 2);
        // From a draw of 1..100: 1–50 and 76–85 give "#?... Ja!", 51–55 "Logisch", 56–75 "Mehr",
        // 86–90 "Klar", 91–95 "Ja doch" at 23 but "Sind hier" otherwise, and 96–100 "Hab' ich".
        // Short dialogs use r = 1.
        const int r = kurz ? 1 : z.Zahl(1, 100);
        if (r <= 50) return W(kJa, 3, vs);
        if (r <= 55) return W(kJa, 4, vs);
        if (r <= 75) return W(kJa, 5, vs);
        if (r <= 85) return W(kJa, 3, vs);
        if (r <= 90) return W(kJa, 6, vs);
        if (r <= 95) return W(kJa, v == 23 ? 7 : 8, vs);
        return W(kJa, 9, vs);
    }
    if (p == "Passe!") {
        // Below 18 the value is not shown: "Hab Nix!" or "Passe!", and always "Passe!" under short
        // dialogs.
        if (v < 18) return W(kPasseUnter18, Wahl(t, z, 2, 2));
        return W(kPasse, kurz ? z.Zahl(1, 3) : z.Zahl(1, 6), vs);
    }
    if (p == "Passe!*") {
        if (t.Reizung.Passzahl == 1) return W(kPasseStern, 1);
        // Draw 1..7, or 6 under short dialogs. Draws 1–3 map to entries 2–4, 4 to entry 5 below 48
        // and entry 6 otherwise, and 5–7 to entries 7–9. So short dialogs give "Dein Spiel!".
        const int r = Wahl(t, z, 7, 6);
        if (r <= 3) return W(kPasseStern, r + 1);
        if (r == 4) return W(kPasseStern, v < 48 ? 5 : 6);
        return W(kPasseStern, r + 2);
    }
    if (p == "Passe! ") {
        // Any value other than 18 takes the plain "Passe! " entry.
        if (v != 18) return W(kPasseLeer, 1);
        // At 18 with Passzahl 3 it takes entries 2–4; short dialogs give "Auch Weg!".
        if (t.Reizung.Passzahl == 3) return W(kPasseLeer, 1 + Wahl(t, z, 3, 1));
        // Draw 1..8, or 7 under short dialogs, giving entry 10 "Passe!". Draws 5 and 6 depend on
        // the seat, and 8 falls to the default, entry 11.
        switch (Wahl(t, z, 8, 7)) {
            case 1: return W(kPasseLeer, 5);
            case 2: case 4: return W(kPasseLeer, 6);
            case 3: return W(kPasseLeer, 7);
            case 5: return W(kPasseLeer, sitz == 2 ? 8 : 7);
            case 6: return W(kPasseLeer, sitz == 3 ? 9 : 10);
            case 7: return W(kPasseLeer, 10);
            default: return W(kPasseLeer, 11);
        }
    }
    if (p == "Angsthasen!") {
        if (sp.ReizteBis > 17 || kurz) return Nichts();
        return W(kAngsthasen, z.Zahl(1, 3));
    }
    if (p == "18!") {
        // Unlike "Angsthasen!", this is not dropped under short dialogs; they take entry 1.
        if (sp.ReizteBis > 17) return Nichts();
        return W(kAchtzehn, Wahl(t, z, 3, 1));
    }
    // No voice key: in Sagen, a seat 2 or 3 shows the bubble and Abspielen, given an empty key,
    // waits 500 before returning.
    if (p == "Überlege...") return Aus("Überlege...", "");

    // Reaktionen.
    if (p == "Äääh?") return W(kAeh, 1);
    if (p == "Ups!") return W(kUps, 1);
    if (p == "Oho!") return W(kOho, 1);
    if (p == "GrandHand") return W(kGrandHand, z.Zahl(1, 3));
    if (p == "Kontra!") return W(kKontra, 1);
    if (p == "Re!") return W(kRe, 1);
    if (p == "Wie jetzt?") return W(kWieJetzt, 1);
    if (p == "Weihnachten") return W(kWeihnachten, 1);
    // Under short dialogs these three reactions clear ReaktionGezeigt and are dropped.
    if (p == "Oma-Blatt!" || p == "Schönes Spiel!" || p == "Gelohnt!") {
        if (kurz) {
            t.Spiel.ReaktionGezeigt = false;
            return Nichts();
        }
        if (p == "Oma-Blatt!") return W(kOmaBlatt, 1);
        if (p == "Schönes Spiel!") return W(kSchoenesSpiel, 1);
        return W(kGelohnt, 1);
    }
    if (p == "Überreizt!") return W(kUeberreizt, 1);
    // A win is only a noise, with no bubble.
    if (p == "Gewonnen!") return Geraeusch(kGewonnenGeraeusch);
    if (p == "Verloren!") {
        // Under short dialogs the draw is 4, so the loss noise plays instead of a sentence.
        const int r = Wahl(t, z, 4, 4);
        if (r <= 3) return W(kVerloren, r);
        return Geraeusch(kVerlorenGeraeusch);
    }
    if (p == "NullVerloren") {
        if (kurz) return Nichts();
        t.Spiel.ReaktionGezeigt = true;
        return W(kNullVerloren, z.Zahl(1, 2));
    }
    // Sätze beim Aufgeben der Computergegner.
    for (const Satzwahl& s : kAufgabe)
        if (p == s.Blase) return Aus(p, s.Stimme);
    // The surrender sentences matched above keep the phrase as bubble text, including its "\n";
    // every other phrase ends here without a voice.
    return Aus(p, "");
}

// Apart from the fixed "Null ouvert Hand!" break, the character after the first comma, usually a
// space, becomes a line break. For example, "Ok, danke" becomes "Ok,\ndanke". Texts containing
// "gebe auf" are left alone, as are texts whose comma is the last character.
std::string BlasentextFormen(const std::string& text) {
    std::string s = text;
    if (s == "Null ouvert Hand!") return "Null ouvert\nHand!";
    const auto k = s.find(',');
    if (k != std::string::npos && s.find("gebe auf") == std::string::npos && k + 1 < s.size())
        s[k + 1] = '\n';
    return s;
}

// Checks run in this order: the boundary check, the seat 1 voice switch, the noise switches, then
// the voice switches, and finally the wait when nothing played.
void Abspielen(Ablaufkontext& k, const std::string& schluessel, int sitz, bool asynchron) {
    Tisch& t = k.T;
#if BRIX_GRENZPRUEFUNG
    // Jeder Schlüssel braucht seine Datei in jeder mitgelieferten Stimme.
    if (!schluessel.empty() && !SchluesselBekannt(schluessel)) {
        std::fprintf(stderr, "Brix-Skat: Stimmschluessel \"%s\" fehlt in der Stimmliste\n",
                     schluessel.c_str());
        std::abort();
    }
#endif
    // Noises and voices follow different switches, so the kind must be known first.
    const bool geraeusch = IstGeraeusch(schluessel);
    // Voices of seat 1 depend on SpracheSpieler1; noises for seat 1 are not affected.
    if (!geraeusch && sitz == 1 && !t.SpracheSpieler1) return;
    // Noises need both Geraeusche and TonAn; "Anklopfen" skips this check and, as a noise, also
    // skips TonAn below, so it plays with the sound off.
    if (geraeusch && !(t.Geraeusche && t.TonAn) && schluessel != "Anklopfen") return;
    bool gespielt = false;
    // Voices need Sprachausgabe and TonAn; an empty key is never passed on.
    if (!schluessel.empty() && (geraeusch || (t.Sprachausgabe && t.TonAn)))
        gespielt = k.A.Abspielen(schluessel, sitz, asynchron, geraeusch);
    // A synchronous call that played nothing still waits 500, so the timing is the same whether or
    // not a sound played.
    if (!gespielt && !asynchron) k.W.Warten(500);
}

void Sagen(Ablaufkontext& k, int sitz, const std::string& phrase, bool andereVerbergen,
           bool kurzZeigen) {
    Tisch& t = k.T;
    int s = sitz;
    // These two reactions are said by a random opponent of the declarer, not by the seat passed
    // in.
    if (phrase == "Oma-Blatt!" || phrase == "Überreizt!") s = ZufallsGegner(t, k.Z);
    const Aufgeloest a = PhraseAufloesen(t, k.Z, s, phrase);
    if (a.Nichts) return;
    // Announcement text was already broken in PhraseAufloesen, so BlasentextFormen is skipped for
    // it.
    const std::string text = a.Ansage ? a.Blase : BlasentextFormen(a.Blase);

    // Seat 1 never gets a bubble, and an empty text shows none.
    if (s != 1 && !text.empty()) k.A.Sprechblase(s, text, andereVerbergen);
    // An announcement plays synchronously, a bubble's voice plays synchronously from the speaking
    // seat, and a key without a bubble (a noise) plays asynchronously as seat 1.
    if (a.Ansage) {
        SpielAnsagen(k, false);
    } else if (!text.empty()) {
        Abspielen(k, a.Stimme, s, false);
    } else if (!a.Stimme.empty()) {
        Abspielen(k, a.Stimme, 1, true);
    }
    // With kurzZeigen the bubble stays for 200 and is then hidden; seat 1 has none to hide.
    if (s != 1 && kurzZeigen) {
        k.W.Warten(200);
        k.A.SprechblaseVerbergen(s);
    }
}

void SpielAnsagen(Ablaufkontext& k, bool asynchron) {
    Tisch& t = k.T;
    // The whole announcement needs both Sprachausgabe and TonAn.
    if (!(t.Sprachausgabe && t.TonAn)) return;
    const int a = t.Spiel.Alleinspieler;
    // Without a declarer seat in 1..3 nothing is announced.
    if (a < 1 || a > 3) return;
    const int art = t.Spiel.Spielart;
    // At most one addition is played, with ouvert taking precedence over schwarz and schwarz over
    // schneider; only suit games use it.
    auto zusatz = [&] {
        if (t.Spiel.Ouvert)
            Abspielen(k, "ouvert", a, asynchron);
        else if (t.Spiel.SchwarzAngesagt)
            Abspielen(k, "schwarz", a, asynchron);
        else if (t.Spiel.SchneiderAngesagt)
            Abspielen(k, "schneider", a, asynchron);
    };
    if (IstFarbspiel(art)) {
        // With Kartensatz 1 the German suit word plays synchronously, then "hand" separately;
        // other decks use the combined Hand key.
        if (t.Kartensatz == 1) {
            Abspielen(k, kFarbeDeutsch[art], a, false);
            if (t.Spiel.Hand) Abspielen(k, "hand", a, asynchron);
        } else {
            Abspielen(k, t.Spiel.Hand ? kFarbeHand[art] : kFarbe[art], a, asynchron);
        }
        zusatz();
    } else if (art == Null) {
        Abspielen(k, "Nullspiel", a, asynchron);
    } else if (art == NullHand) {
        Abspielen(k, "NullHand", a, asynchron);
    } else if (art == NullOuvert) {
        Abspielen(k, "NullOuvert", a, asynchron);
    } else if (art == NullOuvertHand) {
        Abspielen(k, "NullOuvertHand", a, asynchron);
    } else if (art == Grand) {
        // Only Grand Hand adds schwarz or schneider; plain Grand adds nothing, and Grand ouvert
        // has its own key.
        if (t.Spiel.Hand) {
            Abspielen(k, "GrandHand", a, asynchron);
            if (t.Spiel.SchwarzAngesagt)
                Abspielen(k, "schwarz", a, asynchron);
            else if (t.Spiel.SchneiderAngesagt)
                Abspielen(k, "schneider", a, asynchron);
        } else {
            Abspielen(k, "Grand", a, asynchron);
        }
    } else if (art == GrandOuvert) {
        Abspielen(k, "GrandOuvert", a, asynchron);
    }
}

}  // namespace brix
