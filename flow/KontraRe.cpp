// Hausregel Kontra/Re im Spielablauf: die Knöpfe "&Kontra" und "&Re" des
// Anwenders, Kontra und Re der Computersitze und die Wirkung am Tisch (Bild,
// Satz, Nachricht an die anderen Programme).
//
// Wann die Knöpfe angeboten werden: "&Kontra" einem Gegenspieler vom Beginn
// des Kartenspiels bis zu seiner ersten Karte, solange noch niemand Kontra
// gegeben hat; "&Re" dem Alleinspieler, sobald Kontra gegeben ist, bis zu
// seiner ersten Karte. Beide verschwinden bei jedem Spielbeginn, mit der ersten
// Karte des Anwenders und am Spielende.
#include "ai/Computerspieler.h"
#include "flow/Spielablauf.h"
#include "sound/Phrasen.h"

namespace brix {

namespace {
bool Entfernt(const Tisch& t, int s) { return s != 1 && !t.IstComputer[s]; }
}  // namespace

bool Spielablauf::HatNochKeineKarteGespielt(int sitz) const {
    if (sitz < 1 || sitz > 3) return false;
    if (t_.Spiel.Stich > 1) return false;
    const Stich& st = t_.Stiche[1];
    // Die Sitze spielen ab dem Ausspieler im Uhrzeigersinn.
    int s = st.Ausspieler >= 1 && st.Ausspieler <= 3 ? st.Ausspieler : 1;
    for (int pos = 1; pos < st.Naechste && pos <= 3; ++pos) {
        if (s == sitz) return false;
        s = NaechsterSitz(s);
    }
    return true;
}

void Spielablauf::KontraReAus() {
    a_.KnopfSetzen(Knopf::Kontra, false, false, "&Kontra", "");
    a_.KnopfSetzen(Knopf::Re, false, false, "&Re", "");
    kontraAngeboten_ = reAngeboten_ = false;
}

void Spielablauf::KontraReAnbieten() {
    const int a = t_.Spiel.Alleinspieler;
    const bool anwender = t_.KontraReErlaubt && !ComputerFuer1() && !t_.Spielende && t_.Phase == 4 && a >= 1 &&
                          a <= 3 && HatNochKeineKarteGespielt(1);
    const bool kontra = anwender && a != 1 && t_.Spiel.Kontra == 0;
    const bool re = anwender && a == 1 && t_.Spiel.Kontra != 0 && !t_.Spiel.Re;
    if (kontra != kontraAngeboten_) a_.KnopfSetzen(Knopf::Kontra, kontra, kontra, "&Kontra", "");
    if (re != reAngeboten_) a_.KnopfSetzen(Knopf::Re, re, re, "&Re", "");
    kontraAngeboten_ = kontra;
    reAngeboten_ = re;
}

void Spielablauf::KontraDerComputer() {
    const int a = t_.Spiel.Alleinspieler;
    if (!t_.KontraReErlaubt || a < 1 || a > 3) return;
    // Die Gegenspieler in der Reihenfolge ihrer ersten Karten.
    int s = t_.Stiche[1].Ausspieler >= 1 && t_.Stiche[1].Ausspieler <= 3 ? t_.Stiche[1].Ausspieler : 1;
    for (int i = 0; i < 3 && t_.Spiel.Kontra == 0; ++i, s = NaechsterSitz(s)) {
        if (s == a || Entfernt(t_, s) || (s == 1 && !ComputerFuer1())) continue;
        if (!HatNochKeineKarteGespielt(s)) continue;
        // Am eigenen Tisch rechnet jedes Programm seine Computersitze selbst; der
        // Gastgeber meldet sie trotzdem (ein doppeltes Kontra gilt nur einmal).
        if (KontraSagen(t_, s)) KontraGeben(s, t_.Rolle == 1);
    }
}

bool Spielablauf::KontraGeben(int sitz, bool senden) {
    const int a = t_.Spiel.Alleinspieler;
    if (!t_.KontraReErlaubt || t_.Spielende || t_.Phase != 4 || sitz < 1 || sitz > 3 || a < 1 || a > 3 ||
        sitz == a || t_.Spiel.Kontra != 0)
        return false;
    a_.KnopfSetzen(Knopf::Kontra, false, false, "&Kontra", "");
    kontraAngeboten_ = false;
    t_.Spiel.Kontra = sitz;
    a_.KontraZeigen(sitz);
    if (senden && k_.Netz != nullptr && t_.Rolle != 0) k_.Netz->Senden("KONTRA", "WERT" + std::to_string(sitz));
    Sagen(k_, sitz, "Kontra!", false, true);
    if (t_.Spielende || t_.Programmende) return true;
    // Re ist nur vor der ersten Karte des Alleinspielers möglich.
    if (HatNochKeineKarteGespielt(a)) {
        if (a == 1 && !ComputerFuer1())
            KontraReAnbieten();
        else if (!Entfernt(t_, a) && ReSagen(t_, a))
            ReGeben(a, t_.Rolle == 1);
    }
    return true;
}

bool Spielablauf::ReGeben(int sitz, bool senden) {
    const int a = t_.Spiel.Alleinspieler;
    if (!t_.KontraReErlaubt || t_.Spielende || t_.Phase != 4 || a < 1 || a > 3 || sitz != a ||
        t_.Spiel.Kontra == 0 || t_.Spiel.Re)
        return false;
    a_.KnopfSetzen(Knopf::Re, false, false, "&Re", "");
    reAngeboten_ = false;
    t_.Spiel.Re = true;
    a_.ReZeigen(sitz);
    if (senden && k_.Netz != nullptr && t_.Rolle != 0) k_.Netz->Senden("RE", "WERT" + std::to_string(sitz));
    Sagen(k_, sitz, "Re!", false, true);
    return true;
}

void Spielablauf::KontraKlick() {
    if (!kontraAngeboten_ || !HatNochKeineKarteGespielt(1) || !KontraGeben(1, true)) {
        a_.Piepen();
        KontraReAnbieten();
    }
}

void Spielablauf::ReKlick() {
    if (!reAngeboten_ || !HatNochKeineKarteGespielt(1) || !ReGeben(1, true)) {
        a_.Piepen();
        KontraReAnbieten();
    }
}

}  // namespace brix
