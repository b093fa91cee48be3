// Gespeicherte Partien im Spielablauf: speichern, laden und den Tisch so
// neu zeichnen, wie er war. Ein Spiel mitten im Stich geht mit dem Zug des
// Anwenders weiter; ein beendetes Spiel zeigt sein Ergebnisfenster noch
// einmal, ohne etwas zu buchen oder zu zählen.
#include <memory>

#include "core/Spielwert.h"
#include "flow/Spielablauf.h"
#include "records/Spielliste.h"
#include "records/Spielstanddatei.h"

namespace brix {

namespace {

int SkatAugenVon(const Tisch& t) {
    int a = 0;
    for (int i = 1; i <= 2; ++i)
        if (t.Skat[i] >= 1 && t.Skat[i] <= 32) a += t.Karten[t.Skat[i]].Augen;
    return a;
}

// Die Kommentarzeile zum Zeigen: der Kommentar, darunter abgesetzt die
// Version, mit der gespeichert wurde (in der Zeile hängt sie ohne Abstand an).
std::string GeladenerKommentar(const std::string& meldung) {
    const std::string zeile = Trimmen(meldung);
    const std::size_t v = zeile.rfind("<Version: ");
    if (v == std::string::npos) return zeile;
    const std::string kommentar = Trimmen(zeile.substr(0, v));
    const std::string version = zeile.substr(v);
    return kommentar.empty() ? version : kommentar + "\n\n" + version;
}

}  // namespace

Spielablauf::Spielstandzugang Spielablauf::SpeichernMoeglich() const {
    if (t_.KarteLaeuft) return Spielstandzugang::Uebergangen;
    // Im Reizen, beim Skat und bei der Ansage nicht; vor dem Geben gibt es nichts.
    if (t_.Phase != 4) return Spielstandzugang::Abgelehnt;
    return Spielstandzugang::Erlaubt;
}

Spielablauf::Spielstandzugang Spielablauf::LadenMoeglich() const {
    if (t_.KarteLaeuft) return Spielstandzugang::Uebergangen;
    // Nur offline, im Kartenspiel, während der Ablauf auf den Anwender wartet:
    // beim offenen Ergebnisfenster ginge die geladene Partie mit dessen Wahl verloren.
    if (t_.Phase != 4 || t_.Spielende || t_.Rolle != 0) return Spielstandzugang::Abgelehnt;
    return Spielstandzugang::Erlaubt;
}

std::string Spielablauf::PartieSpeichernUnter(const std::string& pfad) {
    const Spielstandzugang z = SpeichernMoeglich();
    if (z != Spielstandzugang::Erlaubt) {
        if (z == Spielstandzugang::Abgelehnt) a_.Piepen();
        return "Die Partie kann jetzt nicht gespeichert werden.";
    }
    const std::string fehler = PartieSpeichern(t_, pfad);
    if (!fehler.empty()) a_.Meldung(fehler, "Brix-Skat", Meldungsart::Fehler);
    return fehler;
}

bool Spielablauf::GespeichertePartieLaden() {
    if (!Ladedialog) return false;
    const std::string pfad = Ladedialog();
    if (pfad.empty() || t_.Programmende) return false;
    return PartieLadenUndZeigen(pfad);
}

bool Spielablauf::PartieLadenUndZeigen(const std::string& pfad, bool namenBehalten) {
    // Erst in eine Kopie: der Tisch ändert sich nur mit einer tauglichen Datei.
    // Fortsetzen lässt sich nur ein Spiel im Kartenspiel oder ein beendetes.
    auto kopie = std::make_unique<Tisch>(t_);
    Bytes inhalt;
    std::string grund;
    const bool gut = DateiLesen(pfad, inhalt, grund) &&
                     SpielstandDekodieren(inhalt, *kopie, namenBehalten).Gelesen() && kopie->Phase == 4;
    if (!gut) {
        a_.Meldung(UngueltigeDateiMeldung(pfad), "Brix-Skat", Meldungsart::Fehler);
        return false;
    }
    t_ = std::move(*kopie);
    PartieRekonstruieren();
    return true;
}

void Spielablauf::PartieRekonstruieren() {
    // 1. Neu zeichnen; der Ablauf vergisst, was zum alten Spiel gehörte.
    t_.Rekonstruktion = true;
    t_.Spielende = false;
    t_.KarteLaeuft = false;
    t_.TippModus = false;
    t_.SkatAendern = false;
    t_.Automatik = false;
    for (int i = 1; i <= 10; ++i) t_.GespielteKarten[i].fuellen(0);
    endegrund_.clear();
    kartenBeiAuflegen_ = -1;
    bedienHinweis_ = false;
    aufgebenAngeboten_ = auflegenAngeboten_ = restAngeboten_ = false;
    aufgabeNachStich1_ = false;
    a_.TischLeeren();
    a_.LabPassenAnzeigen(true);

    // 2. "Letzter Stich" ab dem zweiten Stich; die Kommentarzeile einmal zeigen.
    SpielDaten& sp = t_.Spiel;
    const bool beendet = sp.StichBeiEnde > 0;
    a_.MenueSetzen(Menue::LetzterStich, true, sp.Stich >= 2 || beendet, "&Letzter Stich");
    a_.MenueSetzen(Menue::Strecken, false, false, "S&trecken");
    a_.MenueSetzen(Menue::Tipp, true, false, "&Tipp");
    if (const std::string m = GeladenerKommentar(t_.Partie.Meldung); !m.empty())
        a_.Meldung(m, "Brix-Skat", Meldungsart::Information);

    // 3. Menüs und Titel.
    a_.MenueSetzen(Menue::Automatik, t_.Rolle == 0, t_.Rolle == 0, "Au&tomatisch weiterspielen");
    a_.MenueSetzen(Menue::PartieLaden, true, t_.Rolle == 0, "Partie &laden...");
    a_.MenueSetzen(Menue::PartieSpeichern, true, true, "Partie &speichern unter...");
    Titel();

    // 4. Karten für die Spielart, Blätter, Namen, Statuszeilen, Trumpf und Bock.
    const int a = sp.Alleinspieler;
    const int art = sp.Spielart;
    KartenFuerSpielart(t_, art);
    t_.Ansichtsspielart = art;
    t_.LetzteSpielwahl = art;
    a_.NamenAktuallisieren();
    a_.Statuszeile(1, Spielbeschreibung(t_, a, art));
    a_.Statuszeile(2, "Gereizt wurde bis " + std::to_string(sp.Reizwert > 0 ? sp.Reizwert : 18));
    a_.TrumpfAnzeigeAktuallisieren();
    a_.BockAnzeigen(Bockanzeige(t_));

    // 5. Die Auswertung zählt den Skat wieder dazu.
    if (beendet && a >= 1 && a <= 3) t_.Spieler[a].Augen -= SkatAugenVon(t_);

    // 6. Augen und Blätter.
    for (int s = 1; s <= 3; ++s) a_.AugenAnzeigen(s, std::to_string(t_.Spieler[s].Augen) + " Augen");
    a_.KartenSpieler1Sortieren(art);
    a_.KartenAnzeigen(1, false, true);
    for (int s = 2; s <= 3; ++s)
        a_.KartenAnzeigen(s, false, (s == a && (sp.Ouvert || sp.Aufgelegt)));
    a_.SkatkartenZeigen(false, false);

    // 7. Ein beendetes Spiel zeigt sein Ergebnis noch einmal, ohne Buchung.
    if (beendet) {
        t_.ErgebnisErneut = true;
        SpielBeenden();
        t_.ErgebnisErneut = false;
        t_.Rekonstruktion = false;
        return;
    }
    // Sonst liegen die Karten des laufenden Stichs wieder an ihren Plätzen.
    const int nr = sp.Stich;
    const Stich& st = t_.Stiche[nr];
    int sitz = st.Ausspieler;
    for (int pos = 1; pos < st.Naechste && pos <= 3; ++pos) {
        if (sitz >= 1 && sitz <= 3 && st.Karten[pos] >= 1) a_.KarteZumStich(sitz, nr, pos, 0);
        sitz = NaechsterSitz(sitz);
    }
    // 8. Weiter mit dem Zug des Sitzes am Zug (gespeichert wird, wenn der Anwender dran ist).
    t_.Rekonstruktion = false;
    a_.AmSpielHervorheben(t_.AmSpiel);
    AbkuerzungenAnbieten();
    if (t_.AmSpiel != 1 || ComputerFuer1())
        SpieleKarte(t_.AmSpiel);
    else
        AnwenderIstAmZug();
}

}  // namespace brix
