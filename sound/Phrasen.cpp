#include "sound/Phrasen.h"

#include <string>

namespace brix {

namespace {

Aufgeloest Aus(const std::string& blase, const std::string& stimme) {
    Aufgeloest a;
    a.Blase = blase;
    a.Stimme = stimme;
    return a;
}

Aufgeloest Geraeusch(const std::string& schluessel) {
    Aufgeloest a;
    a.Stimme = schluessel;
    a.Geraeusch = true;
    return a;
}

Aufgeloest Nichts() {
    Aufgeloest a;
    a.Nichts = true;
    return a;
}

// Die Wahl "r von n"; mit kurzen Dialogen die Wahl für kurz.
int Wahl(const Tisch& t, Zufall& z, int n, int kurz) {
    return t.KurzeDialoge ? kurz : z.Zahl(1, n);
}

std::size_t Zeichenzahl(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

int ZufallsGegner(const Tisch& t, Zufall& z) {
    const int a = t.Spiel.Alleinspieler;
    if (a == 2) return 3;
    if (a == 3) return 2;
    return z.Zahl(2, 3);
}

bool IstGeraeusch(const std::string& k) {
    return k == "flatsch" || k == "fehlbedient" || k == "Chat" || k == "Chat2" ||
           k == "Anklopfen" || k.rfind("ding", 0) == 0 || k.rfind("troet", 0) == 0;
}

std::string ReizwertStimme(int wert, Zufall& z) {
    switch (wert) {
        case 18: case 72: case 81: case 96: case 120: case 121: case 144: case 168:
        case 192: case 216: case 240: case 264:
            return std::to_string(wert);
        case 23:
            return z.Zahl(1, 2) == 1 ? "0" : "3";
        default:
            break;
    }
    if (wert % 10 != 0) return std::to_string(wert % 10);
    return std::to_string(wert);
}

Aufgeloest PhraseAufloesen(Tisch& t, Zufall& z, int sitz, const std::string& p) {
    const SpielerDaten& sp = t.Spieler[sitz];
    const int v = t.Reizung.Wert;
    const std::string vs = std::to_string(v);
    const bool kurz = t.KurzeDialoge;

    if (p.rfind("Reize", 0) == 0) {
        int w = v;
        const auto pos = p.find(' ');
        if (pos != std::string::npos) {
            try {
                w = std::stoi(p.substr(pos + 1));
            } catch (...) {
                w = v;
            }
        }
        Aufgeloest a;
        a.Stimme = ReizwertStimme(w, z);
        a.Blase = a.Stimme == "0" ? "Null?" : std::to_string(w) + "?";
        return a;
    }
    if (p.rfind("Trumpf", 0) == 0) {
        Aufgeloest a;
        a.Blase = p.size() > 7 ? p.substr(7) : std::string();
        if (Zeichenzahl(a.Blase) > 12) {
            const auto b = a.Blase.find(' ');
            if (b != std::string::npos) a.Blase[b] = '\n';
        }
        a.Ansage = true;
        return a;
    }
    if (p == "Ich höre!") {
        switch (kurz ? z.Zahl(2, 3) : z.Zahl(1, 3)) {
            case 1: return Aus("Sagst Du\nwas?", "SagstDuWas");
            case 2: return Aus("Ich höre?!", "IchHoere");
            default: return Aus("Sag was!", "SagWas");
        }
    }
    if (p == "Mehr+") {
        switch (Wahl(t, z, 4, 4)) {
            case 1: return Aus("Mehr als\n" + vs + "?", "Mehr");
            case 2: return Aus("Hast Du mehr\nals " + vs + "?", "HastDuMehr");
            case 3: return Aus("Höre ich\nmehr?", "HoereIchMehr");
            default: return Aus("Mehr?", "mehrfz");
        }
    }
    if (p == "Mehr-") {
        switch (kurz ? z.Zahl(3, 4) : z.Zahl(1, 4)) {
            case 1: return Aus("Ich höre\nmehr!", "IchHoereMehr");
            case 2: return Aus("Höre ich\nmehr?", "HoereIchMehr");
            case 3: return Aus("Hast Du\nmehr?", "HastDuMehr");
            default: return Aus("Mehr?", "mehrfz");
        }
    }
    if (p == "Ja!") {
        if (sp.Reizgrenze > 36 && v == 48)
            return kurz ? Aus("Ja!", "ja") : Aus("Kinderkram!", "kinderkram");
        const int r = kurz ? 1 : z.Zahl(1, 100);
        const std::string f = vs + "?...  ";
        if (r <= 50) return Aus(f + "Ja!", "ja");
        if (r <= 55) return Aus(f + "\nLogisch!", "logisch");
        if (r <= 75) return Aus(f + "Mehr!", "mehr");
        if (r <= 85) return Aus(f + "Ja!", "ja");
        if (r <= 90) return Aus(f + "\nKlar!", "Klar");
        if (r <= 95) return v == 23 ? Aus(f + "\nJa doch!", "JaDoch") : Aus(f + "\nSind hier!", "SindHier");
        return Aus(f + "\nHab' ich!", "HabIch");
    }
    if (p == "Passe!") {
        if (v < 18) {
            return Wahl(t, z, 2, 2) == 1 ? Aus("Hab Nix!", "HabNix") : Aus("Passe!", "passe");
        }
        const std::string f = vs + "?... ";
        switch (kurz ? z.Zahl(1, 3) : z.Zahl(1, 6)) {
            case 1: return Aus(f + "Nein!", "Nein");
            case 2: return Aus(f + "Nö!", "Noe");
            case 3: return Aus(f + "Weg!", "Weg");
            case 4: return Aus(f + "Ist\nmir zuviel!", "IstMirZuviel");
            case 5: return Aus(f + "\nIch nicht!", "IchNicht");
            default: return Aus(f + "Hätt'\nich gern!", "HaetteIchGern");
        }
    }
    if (p == "Passe!*") {
        if (t.Reizung.Passzahl == 1) return Aus("Passe!", "passe");
        switch (Wahl(t, z, 7, 6)) {
            case 1: return Aus("Spiel\nDu doch!", "SpielDuDoch");
            case 2: return Aus("Viel Spass!", "VielSpass");
            case 3: return Aus("Dann\nspielst Du!", "DannSpielstDu");
            case 4:
                return v < 48 ? Aus("Viel\nVergnügen!", "VielVergnuegen")
                              : Aus("Das will\nich sehen!", "DasWillIchSehen");
            case 5: return Aus("Und Tschüss!", "UndTschuess");
            case 6: return Aus("Dein Spiel!", "DeinSpiel");
            default: return Aus("Hau' rein!", "HauRein");
        }
    }
    if (p == "Passe! ") {
        if (v != 18) return Aus("Passe! ", "Passe");
        if (t.Reizung.Passzahl == 3) {
            switch (Wahl(t, z, 3, 1)) {
                case 1: return Aus("Auch Weg!", "AuchWeg");
                case 2: return Aus("Auch Nix!", "AuchNix");
                default: return Aus("Kein Spiel!", "KeinSpiel");
            }
        }
        switch (Wahl(t, z, 8, 7)) {
            case 1: return Aus("Hab Nix!", "HabNix");
            case 2: case 4: return Aus("Keine 18!", "Keine18");
            case 3: return Aus("Weg!", "Weg");
            case 5: return sitz == 2 ? Aus("Nix zu\nmachen!", "NixZumachen") : Aus("Weg!", "Weg");
            case 6: return sitz == 3 ? Aus("Höchstens 17!", "Hoechstens17") : Aus("Passe!", "passe");
            case 7: return Aus("Passe!", "passe");
            default: return Aus("Nichtmal 18!", "NichtMal18");
        }
    }
    if (p == "Angsthasen!") {
        if (sp.ReizteBis > 17 || kurz) return Nichts();
        switch (z.Zahl(1, 3)) {
            case 1: return Aus("Angsthasen!", "angsthasen");
            case 2: return Aus("Feiglinge", "feiglinge");
            default: return Aus("Ihr\nHasenfüsse!", "IhrHasenfuesse");
        }
    }
    if (p == "18!") {
        if (sp.ReizteBis > 17) return Nichts();
        switch (Wahl(t, z, 3, 1)) {
            case 1: return Aus("Ich probier's!", "IchProbier");
            case 2: return Aus("Ich riskier's!", "IchRiskier");
            default: return Aus("Na dann\n ich!", "NaDannIch");
        }
    }
    if (p == "Überlege...") return Aus("Überlege...", "");

    // Reaktionen.
    if (p == "Äääh?") return Aus("Äääh?", "aeh");
    if (p == "Ups!") return Aus("Ups!", "ups");
    if (p == "Oho!") return Aus("Oho!", "oho");
    if (p == "GrandHand") {
        switch (z.Zahl(1, 3)) {
            case 1: return Aus("Ääh!", "aeh");
            case 2: return Aus("Ups!", "ups");
            default: return Aus("Oho!", "oho");
        }
    }
    if (p == "Kontra!") return Aus("Kontra!", "kontra");
    if (p == "Re!") return Aus("Re!", "re");
    if (p == "Wie jetzt?") return Aus("Wie jetzt?", "WieJetzt");
    if (p == "Weihnachten") return Aus("Schon\nWeihnachten?", "Weihnachten");
    if (p == "Oma-Blatt!" || p == "Schönes Spiel!" || p == "Gelohnt!") {
        if (kurz) {
            t.Spiel.ReaktionGezeigt = false;
            return Nichts();
        }
        if (p == "Oma-Blatt!") return Aus("Oma-Blatt!", "omablatt");
        if (p == "Schönes Spiel!") return Aus("Schönes\nSpiel!", "SchoenesSpiel");
        return Aus("Das hat\nsich gelohnt!", "DasHatSichGelohnt");
    }
    if (p == "Überreizt!") return Aus("Überreizt!", "ueberreizt");
    if (p == "Gewonnen!") return Geraeusch("ding2");
    if (p == "Verloren!") {
        switch (Wahl(t, z, 4, 4)) {
            case 1: return Aus("Das war\nwohl nix!", "DasWarWohlNix");
            case 2: return Aus("Das ging\ndaneben!", "DasGingDaneben");
            case 3: return Aus("Oho!", "oho");
            default: return Geraeusch("troet2");
        }
    }
    if (p == "NullVerloren") {
        if (kurz) return Nichts();
        t.Spiel.ReaktionGezeigt = true;
        return z.Zahl(1, 2) == 1 ? Aus("Erwischt!", "erwischt") : Aus("Ups!", "ups");
    }
    // Sätze beim Aufgeben der Computergegner.
    if (p == "Ok, ich\ngebe auf!") return Aus(p, "OkSchenke");
    if (p == "Das war\nwohl nix!") return Aus(p, "DasWarWohlNix");
    if (p == "Ich schenke!") return Aus(p, "IchSchenke");
    return Aus(p, "");
}

std::string BlasentextFormen(const std::string& text) {
    std::string s = text;
    if (s == "Null ouvert Hand!") return "Null ouvert\nHand!";
    const auto k = s.find(',');
    if (k != std::string::npos && s.find("gebe auf") == std::string::npos && k + 1 < s.size())
        s[k + 1] = '\n';
    return s;
}

void Abspielen(Ablaufkontext& k, const std::string& schluessel, int sitz, bool asynchron) {
    Tisch& t = k.T;
    const bool geraeusch = IstGeraeusch(schluessel);
    if (!geraeusch && sitz == 1 && !t.SpracheSpieler1) return;
    if (geraeusch && !t.Geraeusche && schluessel != "Anklopfen") return;
    bool gespielt = false;
    if (!schluessel.empty() && (geraeusch || (t.Sprachausgabe && t.TonAn)))
        gespielt = k.A.Abspielen(schluessel, sitz, asynchron, geraeusch);
    if (!gespielt && !asynchron) k.W.Warten(500);
}

void Sagen(Ablaufkontext& k, int sitz, const std::string& phrase, bool andereVerbergen,
           bool kurzZeigen) {
    Tisch& t = k.T;
    int s = sitz;
    if (phrase == "Oma-Blatt!" || phrase == "Überreizt!") s = ZufallsGegner(t, k.Z);
    const Aufgeloest a = PhraseAufloesen(t, k.Z, s, phrase);
    if (a.Nichts) return;
    const std::string text = a.Ansage ? a.Blase : BlasentextFormen(a.Blase);

    if (s != 1 && !text.empty()) k.A.Sprechblase(s, text, andereVerbergen);
    if (a.Ansage) {
        SpielAnsagen(k, false);
    } else if (!text.empty()) {
        Abspielen(k, a.Stimme, s, false);
    } else if (!a.Stimme.empty()) {
        Abspielen(k, a.Stimme, 1, true);
    }
    if (s != 1 && kurzZeigen) {
        k.W.Warten(200);
        k.A.SprechblaseVerbergen(s);
    }
}

void SpielAnsagen(Ablaufkontext& k, bool asynchron) {
    Tisch& t = k.T;
    if (!(t.Sprachausgabe && t.TonAn)) return;
    const int a = t.Spiel.Alleinspieler;
    if (a < 1 || a > 3) return;
    const int art = t.Spiel.Spielart;
    auto zusatz = [&] {
        if (t.Spiel.Ouvert)
            Abspielen(k, "ouvert", a, asynchron);
        else if (t.Spiel.SchwarzAngesagt)
            Abspielen(k, "schwarz", a, asynchron);
        else if (t.Spiel.SchneiderAngesagt)
            Abspielen(k, "schneider", a, asynchron);
    };
    if (IstFarbspiel(art)) {
        static const char* deutsch[] = {"", "schellen", "rot", "gruen", "eicheln"};
        static const char* franz[] = {"", "karo", "herz", "pik", "kreuz"};
        static const char* franzHand[] = {"", "KaroHand", "HerzHand", "PikHand", "KreuzHand"};
        if (t.Kartensatz == 1) {
            Abspielen(k, deutsch[art], a, false);
            if (t.Spiel.Hand) Abspielen(k, "hand", a, asynchron);
        } else {
            Abspielen(k, t.Spiel.Hand ? franzHand[art] : franz[art], a, asynchron);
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
