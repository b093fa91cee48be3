/*
 * Converts a Tisch to and from the fixed byte image of the save file. A single field list,
 * FelderGehen, is walked by a Gang in one of three modes: writing appends little-endian integers
 * and fixed-width Windows-1252 texts to a byte vector, reading parses them back with range checks,
 * and counting only advances the position to measure a version's length. Decoding first checks the
 * identifier, version and minimum length, reads into a heap copy of the table, runs a cross-field
 * check, and only then moves the copy into the caller's table. Fields from later versions are
 * gated on the version number.
 */
#include "records/Spielstand.h"

#include "core/Zeichensatz.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

namespace brix {

std::string NachWindows1252(std::string_view utf8, std::size_t n) {
    // Ein Byte je Zeichen: kürzen schneidet nie mitten in einem Zeichen.
    std::string r = NachCp1252(utf8);
    // Pads with spaces or truncates to exactly n bytes, so every text occupies the fixed width the
    // layout expects.
    r.resize(n, ' ');
    return r;
}

std::string AusWindows1252(std::string_view cp) { return AusCp1252(cp); }

namespace {

// Die ersten n Zeichen (nicht Bytes) eines UTF-8-Textes, ohne ein Zeichen zu zerschneiden.
std::string ErsteZeichen(const std::string& s, int n) {
    std::size_t i = 0;
    for (int zeichen = 0; i < s.size() && zeichen < n; ++zeichen) {
        const auto b = static_cast<unsigned char>(s[i]);
        // Bytes 0x80 to 0xBF are counted here as one character each.
        i += b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    }
    // Clamps when a multibyte lead byte near the end would push i past the string.
    return s.substr(0, i > s.size() ? s.size() : i);
}

std::string OhneLeerzeichenAmEnde(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// --- Der Gang durch die Felder --------------------------------------------------------
//
// Ein Gang schreibt, liest oder zählt nur; die Feldreihenfolge steht einmal in
// FelderGehen. Beim Lesen prüft jedes Feld seinen Wertebereich; der erste
// Verstoß wird vermerkt, der Gang liest dann nichts mehr.

class Gang {
public:
    // Zaehlen reads and writes no bytes; it only moves pos_, which SpielstandLaenge reports.
    enum class Art { Schreiben, Lesen, Zaehlen };

    // aus is used only when writing and must then be non-null; d and n are used only when reading.
    Gang(Art a, int version, Bytes* aus = nullptr, const std::uint8_t* d = nullptr, std::size_t n = 0)
        : art_(a), version_(version), aus_(aus), ein_(d), n_(n) {}

    int Version() const { return version_; }
    bool Fehler() const { return fehler_; }
    const std::string& Fehlerfeld() const { return feld_; }
    std::size_t Position() const { return pos_; }

    void I2(int& v, int lo, int hi, const char* name) { Zahl(v, 2, lo, hi, name); }
    void I4(int& v, int lo, int hi, const char* name) { Zahl(v, 4, lo, hi, name); }
    // The unchecked forms accept every stored value, so they can only fail at end of data, which
    // records "Dateiende" instead of their empty name.
    void I2(int& v) { Zahl(v, 2, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), ""); }
    void I4(int& v) { Zahl(v, 4, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), ""); }

    void Schalter(bool& b) {
        // True is stored as -1 and false as 0; reading treats any nonzero value as true.
        int v = b ? -1 : 0;
        I2(v);
        // After a failed read b keeps its old value.
        if (art_ == Art::Lesen && !fehler_) b = v != 0;
    }

    // Ein fester Wert, den das Lesen übergeht (reservierte Felder, Füller).
    void Fest2(int wert) {
        // Reading parses into this local and discards it, so any stored value is accepted there.
        int v = wert;
        I2(v);
    }

    // Ein Text fester Länge; mit uebernehmen=false wird er beim Lesen übergangen.
    void Text(std::string& s, std::size_t n, bool uebernehmen = true) {
        // Once an error is recorded, every later field does nothing, including moving the
        // position.
        if (fehler_) return;
        if (art_ == Art::Schreiben) {
            const std::string cp = NachWindows1252(s, n);
            aus_->insert(aus_->end(), cp.begin(), cp.end());
        } else if (art_ == Art::Lesen) {
            // The bounds check comes before the raw view is formed; on failure pos_ stays put.
            if (!Platz(n)) return;
            if (uebernehmen) {
                const std::string_view roh(reinterpret_cast<const char*>(ein_ + pos_), n);
                s = OhneLeerzeichenAmEnde(AusWindows1252(roh));
            }
        }
        // The position advances by n even when counting or when the text is not taken over,
        // keeping the following fields aligned.
        pos_ += n;
    }

    // Ein Spielername: wie Text, aber Steuerzeichen kommen nie hinein (weder
    // in die Datei noch aus ihr) und Leerzeichen vorn fallen beim Lesen weg.
    void Name(std::string& s, std::size_t n, bool uebernehmen) {
        if (fehler_) return;
        if (art_ == Art::Schreiben) {
            // Control characters are removed before the conversion, so the freed width becomes
            // space padding.
            std::string ohne = OhneSteuerzeichen(s);
            Text(ohne, n);
            return;
        }
        std::string gelesen;
        Text(gelesen, n, uebernehmen);
        if (art_ == Art::Lesen && uebernehmen && !fehler_) {
            gelesen = OhneSteuerzeichen(gelesen);
            // Removes leading spaces; a name made only of spaces becomes empty.
            gelesen.erase(0, gelesen.find_first_not_of(' ') == std::string::npos ? gelesen.size()
                                                                                 : gelesen.find_first_not_of(' '));
            s = gelesen;
        }
    }

private:
    static std::string OhneSteuerzeichen(const std::string& s) {
        std::string r;
        for (char c : s)
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) r += c;
        return r;
    }

    bool Platz(std::size_t k) {
        if (pos_ + k > n_) {
            Fehlschlag("Dateiende");
            return false;
        }
        return true;
    }

    void Fehlschlag(const char* name) {
        // Only the name of the first failing field is kept.
        if (!fehler_) feld_ = name;
        fehler_ = true;
    }

    void Zahl(int& v, int breite, int lo, int hi, const char* name) {
        if (fehler_) return;
        if (art_ == Art::Schreiben) {
            // Negative values go out in two's complement, and width 2 writes only the low 16 bits:
            // -1 becomes FF FF.
            const auto u = static_cast<std::uint32_t>(v);
            for (int i = 0; i < breite; ++i) aus_->push_back(static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF));
        } else if (art_ == Art::Lesen) {
            if (!Platz(static_cast<std::size_t>(breite))) return;
            int w;
            if (breite == 2) {
                const auto u = static_cast<std::uint16_t>(ein_[pos_] | (ein_[pos_ + 1] << 8));
                // Sign extension through int16_t: FF FF reads as -1 and 00 80 as -32768.
                w = static_cast<std::int16_t>(u);
            } else {
                const std::uint32_t u = static_cast<std::uint32_t>(ein_[pos_]) |
                                        (static_cast<std::uint32_t>(ein_[pos_ + 1]) << 8) |
                                        (static_cast<std::uint32_t>(ein_[pos_ + 2]) << 16) |
                                        (static_cast<std::uint32_t>(ein_[pos_ + 3]) << 24);
                w = static_cast<std::int32_t>(u);
            }
            // An out-of-range value leaves v unchanged and stops the rest of the walk.
            if (w < lo || w > hi) {
                Fehlschlag(name);
                return;
            }
            v = w;
        }
        pos_ += static_cast<std::size_t>(breite);
    }

    Art art_;
    int version_;
    Bytes* aus_ = nullptr;
    const std::uint8_t* ein_ = nullptr;
    std::size_t n_ = 0;
    std::size_t pos_ = 0;
    bool fehler_ = false;
    std::string feld_;
};

// The upper bound used for 2-byte fields that have no narrower range.
constexpr int kGross = 32767;  // größter I2-Wert

// Die Felder in der Reihenfolge der Datei. Der Tisch ist beim Schreiben eine
// Kopie, beim Lesen die Kopie, die erst am Ende übernommen wird.
void FelderGehen(Gang& g, Tisch& t, bool namenBehalten) {
    // The file version decides which trailing blocks exist.
    const int v = g.Version();
    int version = SpielstandVersion;
    std::string kennung(SpielstandKennung);
    // The identifier and version come from constants when writing; when reading, the identifier is
    // skipped, having been checked by SpielstandDekodieren, and the version goes into a local, so
    // neither alters the table.
    g.Text(kennung, 10, false);
    g.I2(version);
    PartieDaten& p = t.Partie;
    g.I4(p.Punktgrenze);
    g.I2(p.Runden, 0, 96, "Partie.Runden");
    g.I4(p.Zustand, 0, 3, "Partie.Zustand");
    g.I2(p.RundenGespielt, 0, kGross, "Partie.RundenGespielt");
    g.I2(p.SpielNr, 0, kGross, "Partie.SpielNr");
    g.Text(p.Meldung, MeldungLaenge);

    for (int i = 1; i <= 10; ++i) {
        Stich& st = t.Stiche[i];
        g.I4(st.Gewinner, 0, 3, "Stich.Gewinner");
        for (int k = 1; k <= 3; ++k) g.I2(st.Karten[k], 0, 32, "Stich.Karten");
        g.I4(st.Farbe, 0, 5, "Stich.Farbe");
        g.I4(st.Ausspieler, 0, 3, "Stich.Ausspieler");
        g.I4(st.Fuehrt, 0, 3, "Stich.Fuehrt");
        g.I2(st.Augen, 0, 120, "Stich.Augen");
        g.Schalter(st.Gestochen);
        g.I2(st.Naechste, 0, 3, "Stich.Naechste");
    }

    SpielDaten& sp = t.Spiel;
    // Unlike the other seat fields, the sole player may also be -1.
    g.I4(sp.Alleinspieler, -1, 3, "Spiel.Alleinspieler");
    g.I2(sp.StichBeiEnde, 0, 10, "Spiel.StichBeiEnde");
    g.I4(sp.Geber, 0, 3, "Spiel.Geber");
    g.I2(sp.Reizwert, 0, kGross, "Spiel.Reizwert");
    g.Schalter(sp.Hand);
    g.I2(sp.Stich, 0, 10, "Spiel.Stich");
    g.Schalter(sp.Ouvert);
    g.Schalter(sp.SchneiderAngesagt);
    g.Schalter(sp.Schneider);
    g.Schalter(sp.SchwarzAngesagt);
    g.Schalter(sp.Schwarz);
    g.Schalter(sp.Gewonnen);
    g.I4(sp.Spielart, 0, Reizen18, "Spiel.Spielart");
    g.Schalter(sp.Ueberreizt);
    // A reserved 2-byte slot between Ueberreizt and Wiederholung.
    g.Fest2(0);
    g.Schalter(sp.Wiederholung);

    for (int s = 1; s <= 3; ++s) {
        SpielerDaten& x = t.Spieler[s];
        // With namenBehalten the 15 name bytes are skipped when reading, so the names in the copy,
        // which came from the caller's table, remain.
        g.Name(x.Name, 15, !namenBehalten);
        for (int f = 1; f <= 4; ++f) g.I2(x.NullAbwurf[f], 0, kGross, "Spieler.NullAbwurf");
        g.I2(x.Stiche, 0, 10, "Spieler.Stiche");
        for (int f = 1; f <= 5; ++f) g.Schalter(x.Fehlfarbe[f]);
        for (int i = 1; i <= 12; ++i) g.I2(x.Blatt[i], 0, 32, "Spieler.Blatt");
        // Die Entscheidungen des Computerspielers zu Hand, Skat und Spiel.
        g.I2(x.AufgezeichnetSkat, 0, 2, "Spieler.AufgezeichnetSkat");
        g.I2(x.GepasstBei, 0, kGross, "Spieler.GepasstBei");
        g.Schalter(x.HatGereizt);
        g.Schalter(x.Maennlich);
        g.I2(x.AufgezeichnetesSpiel, 0, Reizen18, "Spieler.AufgezeichnetesSpiel");
        g.I4(x.Position, 0, 3, "Spieler.Position");
        for (int i = 1; i <= 2; ++i) g.I2(x.AufgezeichneteAblage[i], 0, 32, "Spieler.AufgezeichneteAblage");
        g.I2(x.Geberfolge, 0, 3, "Spieler.Geberfolge");
        for (int f = 1; f <= 5; ++f) g.Schalter(x.Gestochen[f]);
        g.Schalter(x.AufgezeichnetSchneider);
        g.Schalter(x.AufgezeichnetSchwarz);
        g.Schalter(x.AufgezeichnetOuvert);
        g.Schalter(x.Nur18);
        g.I2(x.Augen, 0, 120, "Spieler.Augen");
        g.I4(x.Punkte);
        g.I2(x.Reizgrenze, 0, kGross, "Spieler.Reizgrenze");
        g.I4(x.AufgezeichneteReizgrenze, 0, kGross, "Spieler.AufgezeichneteReizgrenze");
    }

    g.I4(t.AmSpiel, 0, 3, "AmSpiel");
    g.I4(t.Phase, 0, 4, "Phase");
    for (int i = 1; i <= 2; ++i) g.I2(t.Skat[i], 0, 32, "Skat");

    for (int c = 1; c <= 32; ++c) {
        Karte& k = t.Karten[c];
        g.I4(k.Ursprung, 0, ImSkat, "Karte.Ursprung");
        g.I4(k.Besitzer, 0, ImSkat, "Karte.Besitzer");
        g.I2(k.Augen, 0, 11, "Karte.Augen");
        g.I2(k.Bitwert, 0, kGross, "Karte.Bitwert");
        g.I4(k.Farbe, 0, 5, "Karte.Farbe");
        g.I4(k.Zustand, 0, ZustandSkat, "Karte.Zustand");
        g.I4(k.ReserviertA);
        g.I2(k.Rang, 0, kGross, "Karte.Rang");
        g.I4(k.Kartenfarbe, 0, 5, "Karte.Kartenfarbe");
        g.I4(k.ReserviertB);
        g.Schalter(k.Gewaehlt);
        g.Schalter(k.Trumpf);
    }
    // 64 bytes of zero filler follow the card table.
    for (int i = 1; i <= 32; ++i) g.Fest2(0);

    for (int f = 1; f <= 5; ++f) {
        FarbEintrag& e = t.FarbInfo[f];
        for (int h = 1; h <= 4; ++h) {
            g.I2(e.Anzahl[h], 0, 12, "FarbInfo.Anzahl");
            g.I2(e.Maske[h]);
        }
        g.I2(e.Gespielt, 0, 32, "FarbInfo.Gespielt");
        g.Schalter(e.Gestochen);
        g.I4(e.Reserviert);
        g.I2(e.Angespielt, 0, kGross, "FarbInfo.Angespielt");
    }
    // A constant 6 is written after the suit table; reading ignores its value.
    g.Fest2(6);

    for (int n = 1; n <= SpiellisteGroesse; ++n) {
        SpiellistenEintrag& e = t.Spielliste[n];
        g.Text(e.Text, SpiellisteTextLaenge);
        g.Schalter(e.Gewonnen);
        g.I4(e.Alleinspieler, 0, 3, "Spielliste.Alleinspieler");
        g.I2(e.Wert);
        for (int s = 1; s <= 3; ++s) g.I4(e.Stand[s]);
    }

    // Each block exists only above its threshold: a version 3 file holds the Tipp flags and
    // SpielAufgegeben but no Protokoll.
    if (v > 1)
        for (int c = 1; c <= 32; ++c) g.Schalter(t.Karten[c].Tipp);
    if (v > 2) g.Schalter(sp.SpielAufgegeben);
    if (v > 3) g.Text(t.Protokoll, ProtokollLaenge);
    if (v > 5)
        for (int s = 1; s <= 3; ++s)
            for (int f = 1; f <= 5; ++f) g.I2(t.Spieler[s].Abgeworfen[f], 0, kGross, "Spieler.Abgeworfen");
    if (v > 6)
        for (int s = 1; s <= 3; ++s) {
            SpielerDaten& x = t.Spieler[s];
            g.I4(x.SerieVerloren);
            g.I4(x.SerieGewonnen);
            g.I4(x.SerieGegner);
            g.I4(x.Leistung);
        }
    if (v > 7)
        for (int s = 1; s <= 3; ++s) g.Schalter(t.Spieler[s].Mutig);
    if (v > 8) g.I2(p.BockSpiele, 0, kGross, "Partie.BockSpiele");
    if (v > 9)
        for (int i = 1; i <= 10; ++i)
            for (int s = 1; s <= 3; ++s) g.I4(t.Stiche[i].Marke[s]);
    if (v > 10) {
        g.Schalter(sp.GegnerAufgabe);
        g.Schalter(sp.Aufgelegt);
        g.Schalter(sp.AuflegenFehlgeschlagen);
        g.Schalter(sp.RestAbgegeben);
    }
}

// Was die Felder einzeln nicht prüfen können: im Kartenspiel gehören Stich,
// Spielart, Alleinspieler und der Sitz am Zug zusammen.
const char* Zusammenhang(const Tisch& t) {
    // Checked only in phase 4. Stich is tested first, so the index into Stiche is at least 1; the
    // field range already caps it at 10.
    if (t.Phase == 4) {
        if (t.Spiel.Stich < 1) return "Spiel.Stich";
        if (t.Spiel.Spielart < 1 || t.Spiel.Spielart > GrandOuvert) return "Spiel.Spielart";
        if (t.Spiel.Alleinspieler < 1) return "Spiel.Alleinspieler";
        if (t.AmSpiel < 1) return "AmSpiel";
        if (t.Stiche[t.Spiel.Stich].Ausspieler < 1) return "Stich.Ausspieler";
    }
    return nullptr;
}

}  // namespace

std::size_t SpielstandLaenge(int version) {
    if (version < 1 || version > SpielstandVersion) return 0;
    // Counting touches no bytes; the fresh table only supplies the references FelderGehen walks
    // over.
    auto t = std::make_unique<Tisch>();
    Gang g(Gang::Art::Zaehlen, version);
    FelderGehen(g, *t, false);
    return g.Position();
}

Bytes SpielstandKodieren(const Tisch& t) {
    Bytes aus;
    aus.reserve(SpielstandGroesse);
    // FelderGehen takes a non-const table, so writing walks a copy of the const input.
    auto kopie = std::make_unique<Tisch>(t);
    Gang g(Gang::Art::Schreiben, SpielstandVersion, &aus);
    FelderGehen(g, *kopie, false);
    return aus;
}

Spielstandergebnis SpielstandDekodieren(const std::uint8_t* d, std::size_t n, Tisch& t, bool namenBehalten) {
    Spielstandergebnis r;
    // Kennung: die ersten zehn Bytes ohne Leerzeichen am Ende.
    if (d == nullptr || n < 12) {
        r.Fehler = Spielstandfehler::Kennung;
        return r;
    }
    std::string kennung(reinterpret_cast<const char*>(d), 10);
    if (OhneLeerzeichenAmEnde(kennung) != SpielstandKennung) {
        r.Fehler = Spielstandfehler::Kennung;
        return r;
    }
    // The same signed little-endian 16-bit reading that Gang uses.
    const int version = static_cast<std::int16_t>(static_cast<std::uint16_t>(d[10] | (d[11] << 8)));
    r.Version = version;
    if (version < 1 || version > SpielstandVersion) {
        r.Fehler = Spielstandfehler::Version;
        return r;
    }
    // Longer files are accepted; bytes after the last field of the version are ignored.
    if (n < SpielstandLaenge(version)) {
        r.Fehler = Spielstandfehler::Laenge;
        return r;
    }
    // The copy starts from the caller's table, so fields absent from this version, and names kept
    // by namenBehalten, carry over.
    auto kopie = std::make_unique<Tisch>(t);
    Gang g(Gang::Art::Lesen, version, nullptr, d, n);
    FelderGehen(g, *kopie, namenBehalten);
    // The cross-field check runs only if every single field was read successfully.
    const char* falsch = g.Fehler() ? nullptr : Zusammenhang(*kopie);
    if (g.Fehler() || falsch != nullptr) {
        r.Fehler = Spielstandfehler::Wertebereich;
        // Names the cross-field failure if there is one, otherwise the first failing field or
        // "Dateiende".
        r.Feld = falsch != nullptr ? falsch : g.Fehlerfeld();
        return r;
    }
    // Only at this point does the caller's table change.
    t = std::move(*kopie);
    return r;
}

std::string Kommentarzeile(const std::string& kommentar, int haupt, int neben, int revision) {
    // Example: "Test  " with 1, 2, 3 becomes "Test<Version: 1.02.03>".
    std::string k = OhneLeerzeichenAmEnde(ErsteZeichen(kommentar, KommentarLaenge));
    char zahl[40];
    std::snprintf(zahl, sizeof zahl, "%d.%02d.%02d", haupt, neben, revision);
    k += "<Version: ";
    k += zahl;
    k += ">";
    return ErsteZeichen(k, MeldungLaenge);
}

}  // namespace brix
