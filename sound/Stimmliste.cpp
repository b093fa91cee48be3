/*
 * Holds the spoken text for each voice key and builds the sets of keys. GesprocheneSchluessel
 * collects every key the program can speak: the phrase tables, every bid value passed through
 * ReizwertStimme, the announcements and a list of extra keys. It removes duplicates ignoring case.
 * SchluesselBekannt checks a key against the keys of kStimmtexte and the noise list, also ignoring
 * case; Abspielen uses it under the boundary check.
 */
#include "sound/Stimmliste.h"

#include <algorithm>
#include <unordered_set>

#include "core/Spielwert.h"
#include "kontext/Zufall.h"
#include "sound/Phrasen.h"

namespace brix {

namespace {

// Der Text jeder Stimme. Die Reizwerte sagt man am Tisch kurz: "zwo", "drei",
// "vier" für 22, 23, 24; "null" für 23 als Null-Angebot.
constexpr Stimmtext kStimmtexte[] = {
    // Reizwerte
    {"18", "achtzehn"}, {"20", "zwanzig"}, {"2", "zwo"}, {"3", "drei"}, {"0", "null"},
    {"23", "dreiundzwanzig"}, {"4", "vier"}, {"5", "fünf"}, {"6", "sechs"}, {"7", "sieben"},
    {"8", "acht"}, {"9", "neun"}, {"30", "dreißig"}, {"40", "vierzig"}, {"50", "fünfzig"},
    {"60", "sechzig"}, {"70", "siebzig"}, {"72", "zweiundsiebzig"}, {"80", "achtzig"},
    {"81", "einundachtzig"}, {"90", "neunzig"}, {"96", "sechsundneunzig"}, {"100", "hundert"},
    {"110", "hundertzehn"}, {"120", "hundertzwanzig"}, {"121", "hunderteinundzwanzig"},
    {"130", "hundertdreißig"}, {"140", "hundertvierzig"}, {"144", "hundertvierundvierzig"},
    {"150", "hundertfünfzig"}, {"160", "hundertsechzig"}, {"168", "hundertachtundsechzig"},
    {"170", "hundertsiebzig"}, {"180", "hundertachtzig"}, {"192", "hundertzweiundneunzig"},
    {"216", "zweihundertsechzehn"}, {"240", "zweihundertvierzig"},
    {"264", "zweihundertvierundsechzig"},
    // Reizsätze
    {"SagstDuWas", "Sagst du was?"}, {"IchHoere", "Ich höre?"}, {"SagWas", "Sag was!"},
    {"Mehr", "Mehr!"}, {"HastDuMehr", "Hast du mehr?"}, {"HoereIchMehr", "Höre ich mehr?"},
    {"mehrfz", "Mehr?"}, {"IchHoereMehr", "Ich höre mehr!"}, {"ja", "Ja!"},
    {"kinderkram", "Kinderkram!"}, {"logisch", "Logisch!"}, {"Klar", "Klar!"},
    {"JaDoch", "Ja doch!"}, {"SindHier", "Sind hier!"}, {"HabIch", "Hab ich!"},
    {"HabNix", "Hab nix!"}, {"passe", "Passe!"}, {"Nein", "Nein!"}, {"Noe", "Nö!"},
    {"Weg", "Weg!"}, {"IstMirZuviel", "Ist mir zu viel!"}, {"IchNicht", "Ich nicht!"},
    {"HaetteIchGern", "Hätt ich gern!"}, {"SpielDuDoch", "Spiel du doch!"},
    {"VielSpass", "Viel Spaß!"}, {"DannSpielstDu", "Dann spielst du!"},
    {"VielVergnuegen", "Viel Vergnügen!"}, {"DasWillIchSehen", "Das will ich sehen!"},
    {"UndTschuess", "Und tschüss!"}, {"DeinSpiel", "Dein Spiel!"}, {"HauRein", "Hau rein!"},
    {"AuchWeg", "Auch weg!"}, {"AuchNix", "Auch nix!"}, {"KeinSpiel", "Kein Spiel!"},
    {"Keine18", "Keine achtzehn!"}, {"NixZumachen", "Nix zu machen!"},
    {"Hoechstens17", "Höchstens siebzehn!"}, {"NichtMal18", "Nicht mal achtzehn!"},
    {"angsthasen", "Angsthasen!"}, {"feiglinge", "Feiglinge!"},
    {"IhrHasenfuesse", "Ihr Hasenfüße!"}, {"IchProbier", "Ich probier's!"},
    {"IchRiskier", "Ich riskier's!"}, {"NaDannIch", "Na dann ich!"},
    // Die Stimme des Anwenders beim Reizen
    {"BinWeg", "Bin weg!"}, {"OhneMich", "Ohne mich!"},
    // Reaktionen
    {"aeh", "Äh?"}, {"ups", "Ups!"}, {"oho", "Oho!"}, {"kontra", "Kontra!"}, {"re", "Re!"},
    {"WieJetzt", "Wie jetzt?"}, {"Weihnachten", "Schon Weihnachten?"},
    {"omablatt", "Oma-Blatt!"}, {"ueberreizt", "Überreizt!"},
    {"SchoenesSpiel", "Schönes Spiel!"}, {"DasHatSichGelohnt", "Das hat sich gelohnt!"},
    {"DasWarWohlNix", "Das war wohl nix!"}, {"DasGingDaneben", "Das ging daneben!"},
    {"erwischt", "Erwischt!"},
    // Spielende und Aufgabe
    {"schneider", "Schneider!"}, {"schwarz", "Schwarz!"}, {"MussAufgeben", "Ich muss aufgeben!"},
    {"GebtAuf", "Gebt auf!"}, {"RestFuerMich", "Der Rest ist für mich!"},
    {"RestFuerEuch", "Der Rest ist für euch!"}, {"IchSchenke", "Ich schenke!"},
    {"OkSchenke", "Okay, ich gebe auf!"}, {"Ja2", "Ja, gut!"},
    // Ansagen
    {"karo", "Karo"}, {"herz", "Herz"}, {"pik", "Pik"}, {"kreuz", "Kreuz"},
    {"KaroHand", "Karo Hand"}, {"HerzHand", "Herz Hand"}, {"PikHand", "Pik Hand"},
    {"KreuzHand", "Kreuz Hand"}, {"schellen", "Schellen"}, {"rot", "Rot"}, {"gruen", "Grün"},
    {"eicheln", "Eicheln"}, {"hand", "Hand"}, {"ouvert", "uwär"}, {"Nullspiel", "Null"},
    {"NullHand", "Null Hand"}, {"NullOuvert", "Null uwär"}, {"NullOuvertHand", "Null uwär Hand"},
    {"Grand", "Grang"}, {"GrandHand", "Grang Hand"}, {"GrandOuvert", "Grang uwär"},
};

// Was die Abläufe außerhalb der Satztabellen sprechen: die Stimme des
// Anwenders beim Reizen und Passen, das Spielende, die Aufgabe.
constexpr const char* kWeitereStimmen[] = {
    "ja", "mehr", "klar", "BinWeg", "OhneMich", "passe", "noe", "weg", "AuchNix", "auchWeg",
    "feiglinge", "angsthasen", "IchProbier", "IchRiskier", "IhrHasenfuesse", "schneider",
    "schwarz", "MussAufgeben", "GebtAuf", "RestFuerMich", "RestFuerEuch", "IchSchenke",
    "OKschenke", "Ja2", "23", "18",
};

}  // namespace

// Lowercases ASCII only; multibyte UTF-8 letters such as "Ü" stay as they are.
std::string Kleinschreibung(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A view over the constant array; nothing is allocated.
std::span<const Stimmtext> Stimmtexte() { return kStimmtexte; }

// Built once on first call. Each entry also passes IstGeraeusch, which decides at play time
// whether a key is treated as a noise.
const std::vector<std::string>& Geraeuschschluessel() {
    static const std::vector<std::string> liste = {
        "flatsch", "fehlbedient", "Chat", "Chat2", "Anklopfen", "ding1", "ding2", "troet1", "troet2",
    };
    return liste;
}

// The first spelling seen is kept, e.g. "OkSchenke" from the phrase tables, while "OKschenke" from
// the extra list is dropped as a repeat.
std::vector<std::string> GesprocheneSchluessel() {
    std::vector<std::string> v = PhrasenStimmen();
    // Die Reizwerte; 23 zieht zwischen "0" und "3", darum so oft, bis beide kamen.
    Zufall z(1);
    // Reizwerte is indexed 1..63, so the loop covers every entry.
    const Feld<int, 1, 63>& werte = Reizwerte();
    for (int i = 1; i <= 63; ++i)
        for (int n = 0; n < (werte[i] == 23 ? 64 : 1); ++n) v.push_back(ReizwertStimme(werte[i], z));
    for (const std::string& a : AnsageStimmen()) v.push_back(a);
    for (const char* s : kWeitereStimmen) v.emplace_back(s);
    std::vector<std::string> einmal;
    std::unordered_set<std::string> gesehen;
    for (const std::string& s : v)
        if (gesehen.insert(Kleinschreibung(s)).second) einmal.push_back(s);
    return einmal;
}

bool SchluesselBekannt(const std::string& schluessel) {
    // Built on first call from the lowercased keys of kStimmtexte and the noise list.
    static const std::unordered_set<std::string> bekannt = [] {
        std::unordered_set<std::string> m;
        for (const Stimmtext& s : kStimmtexte) m.insert(Kleinschreibung(s.Schluessel));
        for (const std::string& g : Geraeuschschluessel()) m.insert(Kleinschreibung(g));
        return m;
    }();
    // The lookup lowercases as well, so "OKschenke" matches the stored "okschenke".
    return bekannt.count(Kleinschreibung(schluessel)) > 0;
}

}  // namespace brix
