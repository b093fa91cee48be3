#include "bidding/Reizen.h"

#include <string>

#include "ai/Computerspieler.h"
#include "bidding/Ratschlaege.h"
#include "core/Spielwert.h"
#include "sound/Phrasen.h"

namespace brix {

namespace {

std::string Name(const Tisch& t, int s) { return s == 1 ? "Du" : Trimmen(t.Spieler[s].Name); }

bool Offline(const Tisch& t) { return t.Rolle == 0; }
// Sitz 1 ist der Anwender, außer der Computerspieler spielt ihn ganz (Selbstspiel).
bool Anwender(const Tisch& t, int s) { return s == 1 && !t.Sitz1Computer; }
bool Computer(const Tisch& t, int s) { return !Anwender(t, s) && t.IstComputer[s]; }
bool Entfernt(const Tisch& t, int s) { return s != 1 && !t.IstComputer[s]; }

void WertSetzen(Tisch& t, int index) {
    if (index < 0) index = 0;
    if (index > 63) index = 63;
    t.Reizung.Index = index;
    t.Reizung.Wert = index == 0 ? 0 : Reizwerte()[index];
}

void IndexHoch(Tisch& t) {
    if (t.Reizung.Index < 63) WertSetzen(t, t.Reizung.Index + 1);
}

void IndexZurueck(Tisch& t) {
    // Der Wert auf dem Tisch bleibt; nur der Index geht einen Schritt zurück.
    if (t.Reizung.Index > 0) t.Reizung.Index -= 1;
}

int LeiterWert(int index) { return index >= 1 && index <= 63 ? Reizwerte()[index] : 0; }

// Wo ein Sitz passt, steht hier und nur hier: 17, wenn noch kein Wert auf dem
// Tisch lag, sonst der Wert.
void GepasstEintragen(SpielerDaten& sp, int wert) { sp.GepasstBei = wert < 18 ? 17 : wert; }

// Ein Satz des Reizens: erst hält das Reizen fest, was der Satz bedeutet
// (gesagt, gehalten, gepasst), dann wird er gezeigt und gesprochen. Das
// Sprechen selbst ändert am Reizen nichts.
void ReizsatzSagen(Ablaufkontext& k, int sitz, const std::string& satz, bool andereVerbergen,
                   bool kurzZeigen) {
    SpielerDaten& sp = k.T.Spieler[sitz];
    const int v = k.T.Reizung.Wert;
    if (satz.rfind("Reize", 0) == 0) {
        sp.ReizteBis = v;
    } else if (satz == "Ja!") {
        sp.HieltBis = v;
    } else if (satz == "Passe!" || satz == "Passe!*") {
        GepasstEintragen(sp, v);
    } else if (satz == "Passe! ") {
        // Gepasst, ohne einen Wert zu sagen: bei 18 vor jedem Wert.
        GepasstEintragen(sp, v <= 18 ? 17 : v);
    }
    Sagen(k, sitz, satz, andereVerbergen, kurzZeigen);
    // "18!" sagt nur, wer noch nichts gesagt hat (der Satz fragt es ab).
    if (satz == "18!" && sp.ReizteBis <= 17) sp.ReizteBis = 18;
}

// Die Stimme des Anwenders (nur mit "Auch für Anwender").
void AnwenderStimme(Ablaufkontext& k, const std::string& schluessel, bool asynchron = false) {
    Abspielen(k, schluessel, 1, asynchron);
}

// "&Passen" im Reizdialog.
void AnwenderPasst(Ablaufkontext& k, ReizRolle rolle) {
    Tisch& t = k.T;
    ReizZustand& r = t.Reizung;
    SpielerDaten& sp = t.Spieler[1];
    const bool hoert = rolle == ReizRolle::Hoeren;
    std::string stimme;
    if (rolle == ReizRolle::Allein) {
        stimme = k.Z.Zahl(1, 2) == 1 ? "AuchNix" : "auchWeg";
    } else {
        switch (t.KurzeDialoge ? 1 : k.Z.Zahl(1, 4)) {
            case 1: stimme = "BinWeg"; break;
            case 2: case 3: stimme = hoert ? "OhneMich" : "passe"; break;
            default: stimme = hoert ? "noe" : "weg"; break;
        }
    }
    AnwenderStimme(k, stimme);
    GepasstEintragen(sp, (sp.HatGereizt && r.Index >= 1) ? LeiterWert(r.Index) : 17);
    if (!sp.HatGereizt && !hoert && r.Index < 63) IndexZurueck(t);
    r.Passzahl += 1;
    r.Antwort = 0;
    if (k.Netz != nullptr && t.Rolle != 0)
        k.Netz->Senden("PASSE", std::to_string(LeiterWert(r.Index < 63 ? r.Index + 1 : 63)));
    LabPassenAktuallisieren(k, 1, true);
    k.A.ReizDialogSchliessen();
    r.DialogOffen = false;
    r.Beantwortet = true;
}

ReizDialogDaten DialogDaten(Tisch& t, ReizRolle rolle, const std::string& entscheidung,
                            int abIndex, bool nurPassen) {
    ReizDialogDaten d;
    d.Rolle = rolle;
    d.Entscheidung = entscheidung;
    d.Wert = t.Reizung.Wert;
    d.NurPassen = nurPassen;
    // Der Rat der Hilfe, berechnet beim Zeigen des Dialogs.
    const Reizrat rat = ReizratSetzen(t, rolle);
    d.Stoppwert = rat.Stoppwert;
    d.Empfehlung = rat.Text;
    d.RatSymbol = rat.Symbol;
    if (!nurPassen) {
        if (rolle == ReizRolle::Allein) {
            d.Werte.push_back(18);
        } else {
            for (int i = abIndex < 1 ? 1 : abIndex; i <= 63; ++i) d.Werte.push_back(Reizwerte()[i]);
        }
    }
    return d;
}

// Die Antwort des Dialogs auf einen der angebotenen Werte abbilden.
int GewaehlterIndex(const ReizDialogDaten& d, int wert) {
    for (int w : d.Werte)
        if (w == wert) return LeiterIndex(w);
    return d.Werte.empty() ? 0 : LeiterIndex(d.Werte.front());
}

// Der Anwender sagt (Reizgang Schritt 4 und der Hauptknopf beim Sagen).
void AnwenderSagt(Ablaufkontext& k, int hoerer, bool obenAngekommen) {
    Tisch& t = k.T;
    ReizZustand& r = t.Reizung;
    SpielerDaten& sp = t.Spieler[1];
    r.Partner = hoerer;
    if (hoerer == 1) WertSetzen(t, 1);
    r.Beantwortet = false;
    const ReizRolle rolle = hoerer == 1 ? ReizRolle::Allein : ReizRolle::Sagen;
    sp.ImReizen = true;
    r.DialogOffen = true;

    std::string entscheidung =
        rolle == ReizRolle::Allein
            ? Trimmen(t.Spieler[2].Name) + " und " + Trimmen(t.Spieler[3].Name) +
                  " haben gepasst!\nMöchtest Du ein Spiel wagen? "
            : "Du reizt " + Name(t, hoerer);
    if (obenAngekommen) {
        // Die Spitze war schon erreicht: der Dialog passt sofort (und das Passen zählt).
        k.A.ReizDialog(DialogDaten(t, rolle, entscheidung, r.Index, true));
        AnwenderPasst(k, rolle);
        return;
    }
    int abIndex = r.Index;
    while (!t.Programmende) {
        const ReizDialogDaten d = DialogDaten(t, rolle, entscheidung, abIndex, false);
        // Im automatischen Spiel passt der Anwender ab dem Stoppwert des Rats.
        const bool autoPassen = t.Automatik && r.AutoPassen;
        const ReizDialogAntwort a = autoPassen ? ReizDialogAntwort{} : k.A.ReizDialog(d);
        if (a.Passen || d.Werte.empty()) {
            AnwenderPasst(k, rolle);
            return;
        }
        const int idx = GewaehlterIndex(d, a.Wert);
        sp.HatGereizt = true;
        WertSetzen(t, idx);
        r.AmEnde = idx == 63;
        sp.ReizteBis = r.Wert;
        if (k.Netz != nullptr && t.Rolle != 0) k.Netz->Senden("REIZE", std::to_string(r.Wert));
        if (rolle == ReizRolle::Allein) {
            static const char* mutig[] = {"feiglinge", "angsthasen", "IchProbier", "IchRiskier",
                                          "IhrHasenfuesse"};
            if (t.Sprachausgabe && t.SpracheSpieler1 && !t.KurzeDialoge)
                AnwenderStimme(k, mutig[k.Z.Zahl(1, 5) - 1], true);
            WertSetzen(t, 1);
            k.A.ReizDialogSchliessen();
            r.DialogOffen = false;
            r.Beantwortet = true;
            return;
        }
        if (t.Sprachausgabe && t.TonAn) AnwenderStimme(k, ReizwertStimme(r.Wert, k.Z));
        if (FrageSpieler(k, hoerer, r.Wert, true)) {
            if (r.Ueberbieter == hoerer)
                ReizsatzSagen(k, hoerer, "Reize " + std::to_string(r.Wert), true, false);
            else
                ReizsatzSagen(k, hoerer, "Ja!", false, false);
            entscheidung = Name(t, hoerer) + " hält " + std::to_string(r.Wert);
            if (r.Index >= 63) {
                // Die Spitze wurde gehalten: der Dialog passt von selbst.
                WertSetzen(t, 63);
                AnwenderPasst(k, rolle);
                return;
            }
            abIndex = r.Index + 1;
            const int naechster = LeiterWert(abIndex);
            r.AutoPassen = naechster == 0 || (r.Stoppwert > 0 && naechster >= r.Stoppwert);
            continue;
        }
        r.Passzahl += 1;
        ReizsatzSagen(k, hoerer, "Passe!", true, true);
        k.A.ReizDialogSchliessen();
        r.DialogOffen = false;
        r.Beantwortet = true;
        return;
    }
}

// Der Anwender hört (Reizgang Schritt 5).
void AnwenderHoert(Ablaufkontext& k, int sager) {
    Tisch& t = k.T;
    ReizZustand& r = t.Reizung;
    SpielerDaten& ss = t.Spieler[sager];
    SpielerDaten& sp = t.Spieler[1];
    r.AnwenderHoert = true;
    const bool off = Offline(t);
    if (!FrageSpieler(k, sager, r.Wert)) {
        if (ss.HatGereizt) return;
        r.Passzahl += 1;
        if (r.Index < 63) ReizsatzSagen(k, sager, "Passe! ", off, off);
        if (r.Index < 63) IndexZurueck(t);
        return;
    }
    while (!t.Programmende) {
        ss.HatGereizt = true;
        if (Computer(t, sager) && r.Wert == 264)
            ReizsatzSagen(k, sager, "Ja!", true, false);
        else
            ReizsatzSagen(k, sager, "Reize " + std::to_string(r.Wert), true, false);
        r.Antwort = 0;
        r.Sager = sager;
        r.Beantwortet = false;
        sp.ImReizen = true;
        r.DialogOffen = true;
        const std::string entscheidung =
            Name(t, sager) + (r.AmEnde ? " hält " : " reizt ") + std::to_string(r.Wert);
        const ReizDialogDaten d = DialogDaten(t, ReizRolle::Hoeren, entscheidung, r.Index, r.AmEnde);
        // Im automatischen Spiel passt der Anwender ab dem Stoppwert des Rats.
        if (t.Automatik) r.AutoPassen = r.Stoppwert > 0 && r.Wert >= r.Stoppwert;
        const bool autoPassen = t.Automatik && r.AutoPassen;
        const ReizDialogAntwort a = autoPassen ? ReizDialogAntwort{} : k.A.ReizDialog(d);
        if (a.Passen || d.Werte.empty()) {
            AnwenderPasst(k, ReizRolle::Hoeren);
            return;
        }
        // Halten oder höher bieten.
        const int idx = GewaehlterIndex(d, a.Wert);
        const bool haelt = idx == r.Index;
        sp.HatGereizt = true;
        WertSetzen(t, idx);
        if (haelt)
            sp.HieltBis = r.Wert;
        else
            sp.ReizteBis = r.Wert;
        r.Antwort = r.Wert;
        r.AmEnde = r.Wert == 264;
        if (haelt) {
            const int w = t.KurzeDialoge ? 1 : k.Z.Zahl(1, 10);
            AnwenderStimme(k, w <= 7 ? "ja" : (w == 8 ? "mehr" : "klar"));
        } else {
            AnwenderStimme(k, ReizwertStimme(r.Wert, k.Z));
        }
        if (k.Netz != nullptr && t.Rolle != 0) k.Netz->Senden("REIZE", std::to_string(r.Wert));
        r.Beantwortet = true;

        // Die nächste Entscheidung des Sagers.
        bool geht;
        int ziel = 0;
        if (r.Wert < 264) {
            const int naechster = LeiterWert(r.Index + 1);
            geht = FrageSpieler(k, sager, naechster);
            // Sprungreizen eines Computersagers über 60: nur Vielfache von 24.
            if (geht && Computer(t, sager) && r.Index < 63 && naechster > 60) {
                ziel = (naechster + 23) / 24 * 24;
                if (naechster % 24 != 0) geht = FrageSpieler(k, sager, ziel);
            }
        } else {
            geht = Computer(t, sager) ? FrageSpieler(k, sager, 264) : false;
        }
        if (!geht) {
            r.Passzahl += 1;
            ReizsatzSagen(k, sager, "Passe!*", off, off);
            k.A.ReizDialogSchliessen();
            r.DialogOffen = false;
            return;
        }
        if (r.Index < 63) IndexHoch(t);
        if (Computer(t, sager) && ziel > r.Wert && r.Wert < 264) {
            while (r.Wert < ziel && r.Index < 63) IndexHoch(t);
        }
    }
}

}  // namespace

int LeiterIndex(int wert) {
    if (wert < 18) return 0;
    const auto& l = Reizwerte();
    for (int i = 1; i <= 63; ++i)
        if (l[i] >= wert) return i;
    return 63;
}

int Hoererwert(const Tisch& t, int sitz, int wert) {
    return Computer(t, sitz) ? ComputerHoererwert(t, sitz, wert) : wert;
}

int ComputerHoererwert(const Tisch& t, int sitz, int wert) {
    if (wert == 23 || wert == 35 || wert == 46 || wert == 59) return wert;
    const SpielerDaten& sp = t.Spieler[sitz];
    const int g = t.Spiel.Wunschspiel[sitz];
    if (g == 0 || g == 11) return wert + 1;
    if ((g >= 1 && g <= 10 && sp.Haltesicherheit[g] >= 100) || (wert == 18 && g == SpielKaro))
        return sp.Gewinnchance[11] >= 100 ? wert + 1 : wert;
    return wert + 1;
}

bool FrageSpieler(Ablaufkontext& k, int sitz, int wert, bool hoert) {
    Tisch& t = k.T;
    ReizZustand& r = t.Reizung;
    SpielerDaten& sp = t.Spieler[sitz];
    sp.ImReizen = true;
    r.Ueberbieter = 0;
    r.Ueberboten = false;

    // Eine Antwort, die schon vorliegt: auch von einem Sitz, den der Computer erst
    // übernahm, nachdem die Antwort unterwegs war (sie gilt dann an allen Tischen).
    const int ab = LeiterIndex(wert);
    int antwort = -1;
    int bei = 0;
    const auto liegtVor = [&] {
        for (int i = ab; i >= 1 && i <= 63; ++i) {
            if (t.Reiztabelle[i][sitz] != -1) {
                antwort = t.Reiztabelle[i][sitz];
                bei = i;
                return true;
            }
        }
        return false;
    };
    const bool bekannt = sitz != 1 && !Offline(t) && t.IstComputer[sitz] && liegtVor();
    if (Entfernt(t, sitz) || bekannt) {
        if (!bekannt) Sagen(k, sitz, "Überlege...", false, false);
        // Am Zug ist jetzt dieser Sitz zu diesem Wert (der Gastgeber prüft damit Gebote der Gäste).
        r.Gefragt = sitz;
        r.GefragtWert = wert;
        k.W.WartenBis([&] { return liegtVor() || t.IstComputer[sitz]; });
        r.Gefragt = 0;
        r.GefragtWert = 0;
        if (!t.IstComputer[sitz] || antwort != -1) {
            if (antwort == 1) {
                sp.HatGereizt = true;
                if (LeiterWert(bei) > wert) {
                    // Der Sitz hat überboten.
                    r.Index = bei;
                    r.Ueberbieter = sitz;
                    r.Ueberboten = !t.Spieler[1].ImReizen;
                    if (r.DialogOffen && r.AnwenderHoert) IndexZurueck(t);
                    WertSetzen(t, r.Index);
                }
                return true;
            }
            // Keine Antwort (Programmende) gilt als Passen.
            GepasstEintragen(sp, wert);
            return false;
        }
    }
    // Computersitz.
    if (ReizwertHalten(t, sitz, hoert ? Hoererwert(t, sitz, wert) : wert)) {
        sp.HatGereizt = true;
        return true;
    }
    GepasstEintragen(sp, r.Wert);
    return false;
}

void LabPassenAktuallisieren(Ablaufkontext& k, int sitz, bool auchAnwender) {
    Tisch& t = k.T;
    SpielerDaten& sp = t.Spieler[sitz];
    if (!auchAnwender && !sp.ImReizen) return;
    std::string text;
    if (sp.ReizteBis == 0 && sp.HieltBis == 0) {
        text = "passte";
    } else if (sp.GepasstBei == 0 || sp.GepasstBei >= 18) {
        if (sp.HieltBis >= 1)
            text = "hielt mit bis " + std::to_string(sp.HieltBis);
        else if (sp.ReizteBis >= 18)
            text = "reizte bis " + std::to_string(sp.ReizteBis);
        else
            return;
    } else {
        text = "reizte bis " + std::to_string(sp.ReizteBis);
    }
    sp.ReizLabel = text;
    k.A.LabPassenAktuallisieren(sitz, text);
}

void Reizgang(Ablaufkontext& k, int sager, int hoerer) {
    Tisch& t = k.T;
    ReizZustand& r = t.Reizung;
    r.AnwenderHoert = false;
    if (!Offline(t)) {
        k.A.SprechblaseVerbergen(2);
        k.A.SprechblaseVerbergen(3);
    }
    if (sager == 1 && hoerer == 1)
        k.A.Statuszeile(2, "");
    else if (hoerer == 1)
        k.A.Statuszeile(2, Name(t, sager) + " reizt Dich");
    else
        k.A.Statuszeile(2, Name(t, sager) + " reizt " + Name(t, hoerer));

    if (Computer(t, sager) && r.Wert == 264 && Anwender(t, hoerer)) {
        ReizsatzSagen(k, sager, "Passe!", Offline(t), Offline(t));
        return;
    }
    const bool obenAngekommen = r.Index >= 63;
    IndexHoch(t);

    if (Anwender(t, sager)) {
        AnwenderSagt(k, hoerer, obenAngekommen);
        return;
    }
    if (Anwender(t, hoerer)) {
        AnwenderHoert(k, sager);
        return;
    }
    // Zwei Sitze ohne den Anwender.
    const bool off = Offline(t);
    SpielerDaten& ss = t.Spieler[sager];
    if (!FrageSpieler(k, sager, r.Wert)) {
        if (ss.HatGereizt) return;
        r.Passzahl += 1;
        ReizsatzSagen(k, sager, "Passe! ", off, off);
        if (r.Passzahl == 1 || r.Index < 63) IndexZurueck(t);
        return;
    }
    while (!t.Programmende) {
        ss.HatGereizt = true;
        ReizsatzSagen(k, sager, "Reize " + std::to_string(r.Wert), true, off);
        if (!FrageSpieler(k, hoerer, r.Wert, true)) {
            r.Passzahl += 1;
            ReizsatzSagen(k, hoerer, "Passe! ", Computer(t, hoerer), Computer(t, hoerer));
            return;
        }
        ReizsatzSagen(k, hoerer, "Ja!", false, Computer(t, hoerer));
        const bool geht = r.Index < 63 && FrageSpieler(k, sager, LeiterWert(r.Index + 1));
        if (!geht) {
            r.Passzahl += 1;
            ReizsatzSagen(k, sager, "Passe!*", off, off);
            return;
        }
        // Hat der Sager selbst höher gesagt (Sprung eines entfernten Sitzes),
        // steht der Index schon auf seinem Wert.
        if (r.Ueberbieter != sager) IndexHoch(t);
    }
}

int ReizenDurchfuehren(Ablaufkontext& k) {
    Tisch& t = k.T;
    ReizZustand& r = t.Reizung;
    r.Passzahl = 0;
    r.Wert = 0;
    k.A.SprechblaseVerbergen(2);
    k.A.SprechblaseVerbergen(3);

    switch (t.Spiel.Geber) {
        case 1: {
            Reizgang(k, 3, 2);
            const int w = t.Spieler[2].GepasstBei <= 0 ? 2 : 3;
            const int verlierer = w == 2 ? 3 : 2;
            // "Mehr?" nur, wenn Vorhand schon ein Gebot gehört hat: passt
            // Mittelhand ohne Gebot, steht der Index wieder auf 0.
            if (r.Wert < 264 && r.Index >= 1)
                Sagen(k, w, (r.Passzahl == 1 && r.Wert == 18) ? "Mehr-" : "Mehr+", true, false);
            LabPassenAktuallisieren(k, verlierer, false);
            Reizgang(k, 1, w);
            LabPassenAktuallisieren(k, 1, false);
            LabPassenAktuallisieren(k, w, false);
            break;
        }
        case 2: {
            Sagen(k, 3, "Ich höre!", true, false);
            Reizgang(k, 1, 3);
            const int w = t.Spieler[3].GepasstBei <= 0 ? 3 : 1;
            LabPassenAktuallisieren(k, w == 3 ? 1 : 3, false);
            Reizgang(k, 2, w);
            LabPassenAktuallisieren(k, 2, false);
            LabPassenAktuallisieren(k, w, false);
            break;
        }
        default: {
            Reizgang(k, 2, 1);
            if (t.Spieler[1].GepasstBei == 0) {
                if (r.DialogOffen) {
                    k.A.ReizDialogSchliessen();
                    r.DialogOffen = false;
                }
                LabPassenAktuallisieren(k, 2, false);
                Reizgang(k, 3, 1);
                if (r.Passzahl < 2) LabPassenAktuallisieren(k, 1, false);
                LabPassenAktuallisieren(k, 3, false);
            } else {
                LabPassenAktuallisieren(k, 1, false);
                Reizgang(k, 3, 2);
                LabPassenAktuallisieren(k, 3, false);
                LabPassenAktuallisieren(k, 2, false);
            }
            break;
        }
    }
    if (r.DialogOffen) {
        k.A.ReizDialogSchliessen();
        r.DialogOffen = false;
    }

    bool gereizt = false;
    for (int s = 1; s <= 3; ++s)
        if (t.Spieler[s].GepasstBei > 17) gereizt = true;
    if (gereizt) {
        for (int s = 1; s <= 3; ++s) {
            if (t.Spieler[s].GepasstBei == 0) {
                LabPassenAktuallisieren(k, s, false);
                return s;
            }
        }
        k.A.Meldung("Fehler beim Reizen....", "Brix-Skat", Meldungsart::Fehler);
        return 4;
    }
    int j = 0;
    for (int s = 1; s <= 3 && j == 0; ++s)
        if (t.Spieler[s].GepasstBei == 0) j = s;
    if (j == 0) return 0;
    if (Anwender(t, j)) {
        Reizgang(k, 1, 1);
        LabPassenAktuallisieren(k, 1, true);
        return t.Spieler[1].HatGereizt ? 1 : 0;
    }
    int ergebnis = 0;
    if (!FrageSpieler(k, j, 18)) {
        r.Passzahl += 1;
        ReizsatzSagen(k, j, "Passe! ", true, true);
    } else {
        if (t.Sprachausgabe && !t.KurzeDialoge && k.Z.Zahl(1, 4) > 3)
            Sagen(k, j, "Angsthasen!", true, true);
        ReizsatzSagen(k, j, "18!", true, true);
        ergebnis = j;
    }
    LabPassenAktuallisieren(k, j, false);
    return ergebnis;
}

}  // namespace brix
