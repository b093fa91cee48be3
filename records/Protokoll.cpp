/*
 * Builds the German game log in t.Protokoll one piece at a time. The announcement and the original
 * distribution are put in front of the existing text, so whichever of the two is called later ends
 * up on top; cards, pressed cards, abbreviations, outcome and the final block are appended. Line
 * ends come from kZeile as CR LF, and ProtokollZurAnzeige turns any lone LF into CR LF for
 * display.
 */
#include "records/Protokoll.h"

namespace brix {

namespace {

constexpr const char* kZeile = "\r\n";

// Seat 1 is the user and is shown as "Du"; other names are trimmed.
std::string Sitzname(const Tisch& t, int sitz) {
    return sitz == 1 ? std::string("Du") : Trimmen(t.Spieler[sitz].Name);
}

}  // namespace

std::string Kartenname(const Tisch& t, int k) {
    if (k < 1 || k > 32) return "?";
    // Der Rangname folgt der Karte selbst, nicht dem gerade gültigen Rangschema:
    // so stimmt der Name auch, während der Computerspieler umsortiert hat.
    return t.Namen.Spielname[DruckFarbe(k)] + "-" + t.Namen.Rangname[RangIndex(k)];
}

void ProtokollAnsage(Tisch& t, const std::string& ansage) {
    // Die Spielbeschreibung der Statuszeile endet mit einem Punkt; vor " bei" fällt er weg.
    std::string satz = ansage;
    // "Grand Hand." with Reizwert 24 becomes "Grand Hand bei 24" followed by CR LF.
    if (!satz.empty() && satz.back() == '.') satz.pop_back();
    t.Protokoll = satz + " bei " + std::to_string(t.Spiel.Reizwert) + kZeile + t.Protokoll;
}

void ProtokollVerteilung(Tisch& t) {
    std::string b = "Ursprüngliche Verteilung: ";
    // Holders 1..4: holder 1 is labelled as the user, the one equal to ImSkat as the skat.
    for (int halter = 1; halter <= 4; ++halter) {
        b += kZeile;
        b += halter == 1 ? std::string("Anwender: ")
             : halter == ImSkat ? std::string("Im Skat: ")
                                : Trimmen(t.Spieler[halter].Name) + ": ";
        // The count comes first so the last card gets a space instead of a comma; hands break
        // after the fifth card, giving two lines of five.
        int anzahl = 0;
        for (int c = 1; c <= 32; ++c)
            if (t.Karten[c].Ursprung == halter) ++anzahl;
        int n = 0;
        for (int c = 1; c <= 32; ++c) {
            if (t.Karten[c].Ursprung != halter) continue;
            ++n;
            b += Kartenname(t, c);
            b += n < anzahl ? ", " : " ";
            if (halter != ImSkat && n == 5 && n < anzahl) b += kZeile;
        }
    }
    b += kZeile;
    b += kZeile;
    t.Protokoll = b + t.Protokoll;
}

void ProtokollAbgelegt(Tisch& t) {
    std::string z = std::string(kZeile) + "Gedrückt: ";
    int n = 0;
    for (int c = 1; c <= 32; ++c) {
        if (t.Karten[c].Besitzer != ImSkat) continue;
        // n++ > 0 puts a comma before every card except the first.
        if (n++ > 0) z += ", ";
        z += Kartenname(t, c);
    }
    t.Protokoll += z + kZeile;
}

void ProtokollKarte(Tisch& t, int stich, int position, int karte) {
    // The first card of the game first writes the pressed cards (unless Hand), then the leader of
    // trick 1 as Vorhand.
    if (stich == 1 && position == 1) {
        if (!t.Spiel.Hand) ProtokollAbgelegt(t);
        const int v = t.Stiche[1].Ausspieler;
        t.Protokoll += "Vorhand: " + (v >= 1 && v <= 3 ? Sitzname(t, v) : std::string()) + kZeile;
        t.Protokoll += std::string(kZeile) + "Stichfolge: ";
    }
    if (position == 1) {
        std::string nr = std::to_string(stich);
        // Trick numbers get two digits: 3 becomes "03".
        if (nr.size() < 2) nr = "0" + nr;
        t.Protokoll += kZeile + nr + ": ";
    }
    t.Protokoll += Kartenname(t, karte);
    if (position < 3) t.Protokoll += ", ";
}

void ProtokollAbkuerzung(Tisch& t, const std::string& text) {
    t.Protokoll += kZeile + text + kZeile;
}

void ProtokollSpielausgang(Tisch& t, const std::string& kopf, const std::string& aufschluesselung) {
    t.Protokoll += std::string(kZeile) + kZeile + "Spielausgang: " + kZeile + kopf + kZeile + aufschluesselung;
}

std::string Ergebnishinweis(const Tisch& t) {
    const SpielDaten& sp = t.Spiel;
    const bool null = IstNullart(sp.Spielart);
    // Der letzte zutreffende gilt.
    std::string h;
    // Each later match overwrites h, so RestAbgegeben wins over all others.
    if (sp.GegnerAufgabe) h = null ? "Aufgabe der Gegenspieler!" : "Spielaufgabe der Gegenpartei!";
    if (sp.SpielAufgegeben && !sp.GegnerAufgabe) h = "Spielaufgabe durch Alleinspieler!";
    if (sp.AuflegenFehlgeschlagen && !null) h = "Stich der Gegner nach Auflegen!";
    if (sp.RestAbgegeben) h = "Reststiche wurden den Gegenspielern geschenkt!";
    return h;
}

void ProtokollAugenUndStiche(Tisch& t) {
    const SpielDaten& sp = t.Spiel;
    const int a = sp.Alleinspieler;
    // Nothing is written without a declarer or after the declarer's own resignation.
    if (a < 1 || a > 3 || (sp.SpielAufgegeben && !sp.GegnerAufgabe)) return;
    int augen = 0, stiche = 0;
    for (int s = 1; s <= 3; ++s) {
        if (s == a) continue;
        augen += t.Spieler[s].Augen;
        stiche += t.Spieler[s].Stiche;
    }
    std::string b = std::string(kZeile) + kZeile;
    b += "Augen Alleinspieler: " + std::to_string(t.Spieler[a].Augen) + kZeile;
    b += "Augen Gegner: " + std::to_string(augen) + kZeile + kZeile;
    b += "Stiche Alleinspieler: " + std::to_string(t.Spieler[a].Stiche) + kZeile;
    b += "Stiche Gegner: " + std::to_string(stiche);
    const std::string h = Ergebnishinweis(t);
    if (!h.empty()) b += std::string(kZeile) + kZeile + h;
    t.Protokoll += b;
}

std::string ProtokollZurAnzeige(const std::string& p) {
    std::string r;
    r.reserve(p.size() + p.size() / 16);
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Only a lone LF gets a CR; an existing CR LF stays as it is. The reserve adds one
        // sixteenth for the inserted CRs.
        if (p[i] == '\n' && (i == 0 || p[i - 1] != '\r')) r += '\r';
        r += p[i];
    }
    return r;
}

}  // namespace brix
