#include "bidding/Spielansage.h"

#include "core/Spielwert.h"

namespace brix {

std::array<bool, 11> AngeboteneSpielarten(bool hand, int reizwert) {
    std::array<bool, 11> a{};
    for (int f = SpielKaro; f <= SpielKreuz; ++f) a[static_cast<std::size_t>(f)] = true;
    a[Grand] = true;
    if (hand) {
        a[GrandOuvert] = true;
        a[NullHand] = reizwert <= 35;
        a[NullOuvertHand] = reizwert <= 59;
    } else {
        a[Null] = reizwert <= 23;
        a[NullOuvert] = reizwert <= 46;
    }
    return a;
}

int SpielartVorauswahl(int letzte, bool hand, int reizwert) {
    int v = letzte;
    if (v == Null && (reizwert > 23 || hand)) {
        if (hand)
            v = reizwert < 36 ? NullHand : NullOuvertHand;
        else
            v = NullOuvert;
    }
    const auto angeboten = AngeboteneSpielarten(hand, reizwert);
    if (v >= 1 && v <= 10 && angeboten[static_cast<std::size_t>(v)]) return v;
    // Nur angebotene Spielarten vorwählen.
    if (hand && v == NullOuvert && angeboten[NullOuvertHand]) return NullOuvertHand;
    if (hand && v == Null && angeboten[NullHand]) return NullHand;
    if (!hand && v == NullHand && angeboten[Null]) return Null;
    if (!hand && v == NullOuvertHand && angeboten[NullOuvert]) return NullOuvert;
    if (!hand && v == GrandOuvert) return Grand;
    return Grand;
}

TaufeAntwort AnsageBereinigen(const TaufeAntwort& e, bool hand) {
    TaufeAntwort a = e;
    if (IstNullart(a.Spielart)) {
        a.SchneiderAngesagt = a.SchwarzAngesagt = false;
        a.Ouvert = a.Spielart == NullOuvert || a.Spielart == NullOuvertHand;
        return a;
    }
    if (a.Spielart == GrandOuvert) {
        a.SchneiderAngesagt = a.SchwarzAngesagt = a.Ouvert = true;
        return a;
    }
    if (!hand) {
        a.SchneiderAngesagt = a.SchwarzAngesagt = a.Ouvert = false;
        return a;
    }
    // Offen schließt Schwarz angesagt ein, Schwarz angesagt Schneider angesagt.
    if (a.Spielart == Grand) a.Ouvert = false;
    if (a.Ouvert) a.SchwarzAngesagt = true;
    if (a.SchwarzAngesagt) a.SchneiderAngesagt = true;
    return a;
}

int IdealWert(const Tisch& t, int sitz, const TaufeAntwort& e, bool hand) {
    const TaufeAntwort a = AnsageBereinigen(e, hand);
    const int art = a.Spielart;
    if (art < 1 || art > 10) return 0;
    if (IstNullart(art)) return Grundwert(art);
    const bool h = hand || art == GrandOuvert;
    // Den Skat eines Handspiels kennt der Alleinspieler nicht: er zählt erst am Ende.
    int v = Spielwert(t, sitz, art, !h, false, false, h, a.SchneiderAngesagt,
                      a.SchwarzAngesagt, a.Ouvert, false)
                .Wert;
    if (art != GrandOuvert) {
        if (!a.SchneiderAngesagt) v += Grundwert(art);
        if (!a.SchwarzAngesagt) v += Grundwert(art);
    }
    return v;
}

std::string IdealAufschluesselung(const Tisch& t, int sitz, const TaufeAntwort& e, bool hand) {
    const TaufeAntwort a = AnsageBereinigen(e, hand);
    const int art = a.Spielart;
    if (art < 1 || art > 10) return std::string();
    Wertangaben w;
    w.Hand = hand || art == GrandOuvert;
    w.MitSkat = !w.Hand;
    w.Schneider = true;
    w.Schwarz = true;
    w.SchneiderAngesagt = a.SchneiderAngesagt;
    w.SchwarzAngesagt = a.SchwarzAngesagt;
    w.Ouvert = a.Ouvert;
    std::string s = Wertaufschluesselung(t, sitz, art, w);
    if (IstFarbspiel(art)) s += " mal " + std::to_string(Grundwert(art));
    return s;
}

std::string Wertpruefung(const Tisch& t, int sitz, const TaufeAntwort& e, bool hand, int reizwert) {
    const TaufeAntwort a = AnsageBereinigen(e, hand);
    const int v = IdealWert(t, sitz, a, hand);
    if (v >= reizwert) return std::string();
    std::string name = t.Namen.Spielname[a.Spielart];
    if (IstNullart(a.Spielart))
        name += "s";
    else if (IstFarbspiel(a.Spielart))
        name += "spiels";
    return "Der Wert dieses " + name + " erreicht im Idealfall nur " + std::to_string(v) + ".\n(" +
           IdealAufschluesselung(t, sitz, a, hand) +
           ")\nDu bist jedoch verpflichtet, sofern Du dich nicht überreizt hast,\n"
           "ein gültiges Spiel anzusagen, welches\n"
           "mindestens dem gebotenen Reizwert von " +
           std::to_string(reizwert) +
           " entspricht!\nWähle daher bitte ein entsprechend höherwertiges Spiel!";
}

bool IrgendeinSpielReichtAus(const Tisch& t, int sitz, bool hand, int reizwert) {
    const auto angeboten = AngeboteneSpielarten(hand, reizwert);
    bool reicht = false;
    for (int art = 1; art <= 10 && !reicht; ++art) {
        if (!angeboten[static_cast<std::size_t>(art)]) continue;
        TaufeAntwort a;
        a.Spielart = art;
        if (IdealWert(t, sitz, a, hand) >= reizwert) reicht = true;
        if (!reicht && hand && !IstNullart(art)) {
            a.SchneiderAngesagt = a.SchwarzAngesagt = true;
            a.Ouvert = IstFarbspiel(art);
            if (IdealWert(t, sitz, a, hand) >= reizwert) reicht = true;
        }
    }
    return reicht;
}

void AnsageUebernehmen(Tisch& t, int sitz, const TaufeAntwort& e) {
    const TaufeAntwort a = AnsageBereinigen(e, t.Spiel.Hand);
    SpielDaten& sp = t.Spiel;
    sp.Spielart = a.Spielart;
    sp.SchneiderAngesagt = a.SchneiderAngesagt;
    sp.SchwarzAngesagt = a.SchwarzAngesagt;
    sp.Ouvert = a.Ouvert;
    if (a.Spielart == NullHand || a.Spielart == NullOuvertHand || a.Spielart == GrandOuvert)
        sp.Hand = true;
    if (a.Spielart == GrandOuvert || a.Spielart == NullOuvert || a.Spielart == NullOuvertHand)
        sp.Ouvert = true;
    if (a.Spielart >= 1 && a.Spielart <= 10 && sitz >= 1 && sitz <= 3) {
        const int i = AnsageIndex(a.Spielart, sitz);
        sp.SchneiderAnsagen[i] = sp.SchneiderAngesagt;
        sp.SchwarzAnsagen[i] = sp.SchwarzAngesagt;
        sp.OuvertAnsagen[i] = sp.Ouvert && !IstNullart(a.Spielart) && a.Spielart != GrandOuvert;
        sp.HandMoeglich[i] = sp.Hand;
    }
}

std::string SkatfrageText(const std::string& status1, int reizwert) {
    return status1 + " und erhältst das Spiel bei " + std::to_string(reizwert) + "!\n";
}

std::string NullNichtMoeglichText(int spielart, int reizwert, bool tischfenster) {
    const std::string w = std::to_string(reizwert);
    if (spielart == Null && reizwert > 23)
        return tischfenster ? "Null bei " + w + " ist nicht mehr möglich!"
                            : "Nullspiel bei " + w + " nicht mehr möglich!";
    if (spielart == NullOuvert && reizwert > 46)
        return tischfenster ? "Null ouvert bei " + w + " ist nicht mehr möglich!"
                            : "Null ouvert bei " + w + " nicht mehr möglich!";
    return std::string();
}

std::string SpielwertText(const Tisch& t, int sitz, const TaufeAntwort& e, bool hand) {
    const TaufeAntwort a = AnsageBereinigen(e, hand);
    const int art = a.Spielart;
    if (art < 1 || art > 10) return std::string();
    Wertangaben w;
    w.Hand = hand || art == GrandOuvert;
    w.MitSkat = !w.Hand;
    w.SchneiderAngesagt = a.SchneiderAngesagt;
    w.SchwarzAngesagt = a.SchwarzAngesagt;
    w.Ouvert = a.Ouvert;
    const int v = Spielwert(t, sitz, art, w).Wert;
    std::string s = "Spielwert für ";
    s += IstGrandart(art) ? "gewonnenen " : "gewonnenes ";
    s += t.Namen.Spielname[art] + ": " + std::to_string(v) + " (" + Wertaufschluesselung(t, sitz, art, w);
    if (!IstNullart(art)) s += " mal " + std::to_string(Grundwert(art));
    return s + ")";
}

std::string SpielLabel(const Tisch& t, const TaufeAntwort& e, bool hand) {
    const TaufeAntwort a = AnsageBereinigen(e, hand);
    if (a.Spielart < 1 || a.Spielart > 10) return std::string();
    std::string s = t.Namen.Spielname[a.Spielart];
    if (hand && (IstFarbspiel(a.Spielart) || a.Spielart == Grand)) {
        if (a.Ouvert) s += "-ouvert";
        else if (a.SchwarzAngesagt) s += "-Hand, schwarz";
        else if (a.SchneiderAngesagt) s += "-Hand, schneider";
        else s += "-Hand";
    }
    return s;
}

AnsageSchalter AnsageSchalterFreigabe(const TaufeAntwort& e, bool hand) {
    const TaufeAntwort a = AnsageBereinigen(e, hand);
    AnsageSchalter f;
    if (IstNullart(a.Spielart) || a.Spielart == GrandOuvert || a.Spielart < 1 || a.Spielart > 10) return f;
    f.Schneider = hand;
    f.Schwarz = hand && a.SchneiderAngesagt;
    f.Offen = hand && a.SchwarzAngesagt && a.Spielart != Grand;
    return f;
}

bool Ablage::Waehlen(Tisch& t, int karte) {
    if (karte < 1 || karte > 32 || GewaehltZahl() >= 2) return false;
    Karte& k = t.Karten[karte];
    if (k.Besitzer != 1 || k.Gewaehlt) return false;
    k.Gewaehlt = true;
    plaetze_[plaetze_[0] == 0 ? 0 : 1] = karte;
    return true;
}

bool Ablage::Zuruecknehmen(Tisch& t, int platz) {
    if (platz != 1 && platz != 2) return false;
    const int karte = plaetze_[platz - 1];
    if (karte == 0) return false;
    t.Karten[karte].Gewaehlt = false;
    plaetze_[platz - 1] = 0;
    return true;
}

void Ablage::Rueckgaengig(Tisch& t) {
    Zuruecknehmen(t, 1);
    Zuruecknehmen(t, 2);
}

}  // namespace brix
