// Die Spieler- und Tischliste der Lobby als Modell, ohne Fenster und ohne
// Socket: der Foyer-Knoten mit den Spielern im Foyer, je Tisch ein Knoten
// "Tisch " + Gastgeber mit seinen Spielern (der Gastgeber zuerst), offen oder
// voll. Die Lobby (net/Lobby.h) gibt die Ereignisse des Servers hierher
// (JOIN, PART, QUIT, die Kennwörter zwischen Sternen, Namens- und
// Listenantworten); das Fenster folgt über Geaendert. Systemzeilen gehen über
// Systemzeile hinaus, Befehle an den Server (NAMES, WHOIS, PRIVMSG) über Befehl
// in die Warteschlange der Lobby.
//
// Nicknamen vergleicht IRC ohne Rücksicht auf Groß- und Kleinschreibung; die
// Liste auch. Jeder Nickname steht höchstens einmal in der Liste; wer neu
// eingetragen wird, verlässt seinen alten Platz. "Computer0" wird nie eingetragen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brix {

// Die drei Kanalnamen der Lobby.
struct Lobbykanaele {
    std::string Foyer = "+LdxFoyer";
    std::string Tischliste = "+LdxDsk";
    std::string TischPraefix = "+Ldx";
    // Der Kanal des Tisches von host.
    std::string Tischkanal(std::string_view host) const { return TischPraefix + std::string(host); }
};

// Gleicher Nickname im Sinne von IRC (ASCII ohne Groß-/Kleinschreibung).
bool GleicherNick(std::string_view a, std::string_view b);

enum class Knotenbild { Foyer, Spieler, TischOffen, TischVoll };

// Ein Knoten der Liste, wie ihn ein Fenster zeigt.
struct Listenknoten {
    std::string Text;
    std::string Schluessel;
    std::string Eltern;  // Schlüssel des Elternknotens; leer: oberste Ebene
    Knotenbild Bild = Knotenbild::Spieler;
    bool operator==(const Listenknoten&) const = default;
};

class Lobbyliste {
public:
    explicit Lobbyliste(Lobbykanaele k = {}) : k_(std::move(k)) {}

    // Nach jeder Änderung der Knoten.
    std::function<void()> Geaendert;
    // Eine Systemzeile für den Chat.
    std::function<void(const std::string&)> Systemzeile;
    // Ein Befehl an den Server, für die Warteschlange der Lobby (ohne "\r").
    std::function<void(const std::string&)> Befehl;
    // Die Aktualisierung ist beantwortet: die Namen von Foyer und Tischliste sind da.
    std::function<void()> Aktualisiert;

    void KanaeleSetzen(const Lobbykanaele& k) { k_ = k; }
    const Lobbykanaele& Kanaele() const { return k_; }
    // Der eigene Nickname und der Gastgeber des Tisches, an dem man sitzt (leer: im Foyer).
    std::string EigenerNick;
    std::string Tischname;
    bool Gastgeber() const { return !Tischname.empty() && GleicherNick(Tischname, EigenerNick); }

    // --- Die Operationen der Liste ---
    void TischEintragen(const std::string& host);
    void SpielerAmTisch(const std::string& host, const std::string& nick);
    void SpielerEntfernen(const std::string& nick);
    void TischEntfernen(const std::string& host);
    void SpielerImFoyer(const std::string& nick);
    void FoyerNeuAufbauen(const std::vector<std::string>& namen);
    void TischNeuAufbauen(const std::string& host, const std::vector<std::string>& namen);
    // Die Zahl, die als Zahl + " Spieler online" erscheint: ein voller Tisch
    // zählt 3, ein offener seine Spieler, das Foyer seine Spieler.
    int SpielerZaehlen() const;
    // "&Liste aktualisieren": entfernt "Computer0" und fragt nach den Namen von
    // Foyer und Tischliste, höchstens einmal in 20 Sekunden (sonst false: Piepton).
    bool ListeAktualisieren(std::int64_t jetztMs);
    // Steht noch eine Antwort auf die letzte Aktualisierung aus?
    bool AktualisierungLaeuft() const { return ausstehendFoyer_ || ausstehendTischliste_; }
    void Leeren();

    // --- Die Ereignisse der Lobby ---
    void Join(const std::string& kanal, const std::string& nick);
    void Part(const std::string& kanal, const std::string& nick);
    // abgebrochen: der Server meldet einen Verbindungsabbruch, kein Ende des Programms.
    void Quit(const std::string& nick, bool abgebrochen = false);
    void FoyerBetreten(const std::string& nick);            // "*FOYERBETRETEN*"
    void NeuerTisch(const std::string& host);               // "*NEUERTISCH*", "Ich mache einen Tisch auf!"
    void TischBetreten(const std::string& host, const std::string& nick);  // "*TISCHEBETRETEN*"
    void VerlasseTisch(const std::string& nick);            // "*VERLASSETISCH*"
    void BinWeg(const std::string& nick);                   // "*BINWEG*"
    void Namen(const std::string& kanal, std::string_view namen);  // 353
    void NamenEnde(const std::string& kanal);                       // 366
    void ListenEintrag(const std::string& kanal, int benutzer);     // 322

    // --- Abfragen ---
    std::vector<Listenknoten> Knoten() const;
    const std::vector<std::string>& Foyer() const { return foyer_; }
    std::vector<std::string> Tische() const;  // die Gastgeber in Listenfolge
    bool TischVorhanden(std::string_view host) const { return TischIndex(host) >= 0; }
    std::vector<std::string> AmTisch(std::string_view host) const;
    bool TischVoll(std::string_view host) const;
    // Die ganze Liste als eine Zeile, unabhängig von der Reihenfolge der Ereignisse:
    // "Foyer[a,b] Tisch h*(h,x,y)", Foyer und Gäste nach Namen, der Gastgeber zuerst,
    // "*" hinter einem vollen Tisch.
    std::string AlsZeile() const;
    // Der Gastgeber des Tisches, an dem nick sitzt; leer: an keinem.
    std::string TischVon(std::string_view nick) const;
    bool ImFoyer(std::string_view nick) const;
    bool Gelistet(std::string_view nick) const { return ImFoyer(nick) || !TischVon(nick).empty(); }
    // Schlüssel eines Tischknotens: Tischpräfix ohne sein erstes Zeichen + Gastgeber.
    std::string TischSchluessel(std::string_view host) const;
    // Ist kanal ein Tischkanal (nicht Foyer, nicht Tischliste)? Dann der Gastgeber.
    std::string GastgeberVonKanal(std::string_view kanal) const;

    // Ignorierliste: Chat dieser Spieler wird nicht gezeigt.
    void Ignorieren(const std::string& nick, bool an);
    bool Ignoriert(std::string_view nick) const;
    const std::vector<std::string>& Ignorierliste() const { return ignoriert_; }
    void IgnorierlisteLeeren() { ignoriert_.clear(); }

private:
    struct Tischeintrag {
        std::string Host;
        std::vector<std::string> Spieler;
        bool Voll = false;
    };
    int TischIndex(std::string_view host) const;
    // Nimmt nick von jedem Platz, ohne Systemzeile; liefert, ob etwas geändert wurde.
    bool Herausnehmen(std::string_view nick);
    void AnTischSetzen(Tischeintrag& t, const std::string& nick);
    void Melden() {
        if (Geaendert) Geaendert();
    }
    void Zeile(const std::string& z) {
        if (Systemzeile) Systemzeile(z);
    }
    void Senden(const std::string& b) {
        if (Befehl) Befehl(b);
    }
    // Die gesammelten Namen einer Namensantwort (je Kanal).
    std::vector<std::string>& Gesammelt(const std::string& kanal);

    Lobbykanaele k_;
    std::vector<std::string> foyer_;
    std::vector<Tischeintrag> tische_;
    std::vector<std::string> ignoriert_;
    std::vector<std::string> namenFoyer_, namenTischliste_, namenTisch_;
    std::string namenTischKanal_;
    std::int64_t letzteAktualisierung_ = -1;
    // Die Namenslisten, auf die die laufende Aktualisierung noch wartet.
    bool ausstehendFoyer_ = false, ausstehendTischliste_ = false;
    void Beantwortet(bool& ausstehend);
};

}  // namespace brix
