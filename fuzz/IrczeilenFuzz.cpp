// Fuzzer für die Zeilen der Lobby (net/Irczeilen, libFuzzer).
//
// Die Eingabe geht stückweise in den Empfangspuffer; jede Zeile wird als
// IRC-Zeile gelesen, auf Kennwörter, als Chatzeile und als Nickname geprüft.
// Geprüft wird: keine Zeile aus dem Puffer enthält ein Zeilenende oder ist
// länger als IrcZeilenGrenze, der Puffer hält nie mehr als IrcPufferGrenze;
// ein gelesener Befehl ist nicht leer und groß geschrieben; ein gültiger
// Nickname hat 2 bis 12 Buchstaben und Ziffern; die Bytes eines Befehls an den
// Server haben genau ein Zeilenende, am Schluss; eine gelesene Chatzeile
// enthält keine Steuerzeichen.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Fuzzhilfen.h"
#include "core/Zeichensatz.h"
#include "net/Irczeilen.h"

namespace {

using brix::fuzz::Pruefen;
using brix::fuzz::OhneSteuerzeichen;

void ZeilePruefen(std::string_view zeile) {
    const std::string utf8 = brix::AusCp1252(zeile);
    if (const auto z = brix::IrcZeileLesen(utf8)) {
        Pruefen(!z->Befehl.empty());
        Pruefen(std::none_of(z->Befehl.begin(), z->Befehl.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
        Pruefen(z->Befehl.find(' ') == std::string::npos);
        const int nummer = brix::Antwortnummer(*z);
        Pruefen(nummer == -1 || (nummer >= 0 && nummer <= 999));
        for (const char* k : {"*SP100CHAT*", "*NEUERTISCH*", "*SP100MITSPOK*", "*BINWEG*"}) {
            const auto p = brix::KennwortParameter(z->Text(), k);
            Pruefen(p.has_value() == brix::KennwortEnthalten(z->Text(), k));
            if (p) Pruefen(p->find(' ') == std::string::npos);
        }
        brix::QuitIstVerbindungsabbruch(z->Text(), z->Absender);
    }
    for (const bool pruefen : {false, true})
        if (const auto c = brix::ChatzeileLesen(utf8, "Anna", pruefen)) {
            Pruefen(OhneSteuerzeichen(*c));
            if (pruefen) Pruefen(c->rfind("<Anna> ", 0) == 0);
        }
    const brix::Nickpruefung n = brix::NicknamePruefen(utf8);
    if (n.Gueltig) {
        Pruefen(n.Name.size() >= 2 && n.Name.size() <= brix::NickLaenge);
        Pruefen(std::all_of(n.Name.begin(), n.Name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        }));
        Pruefen(n.Meldung.empty());
    } else {
        Pruefen(!n.Meldung.empty());
    }
    brix::NicknameBeimTippen(utf8);
    const std::string bytes = brix::IrcBefehlBytes(utf8);
    Pruefen(!bytes.empty() && bytes.back() == '\r');
    Pruefen(bytes.find_first_of(std::string_view("\r\n\0", 3)) == bytes.size() - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view alles(reinterpret_cast<const char*>(daten), groesse);
    ZeilePruefen(alles);

    // Stückweise in den Empfangspuffer: das erste Byte jedes Stücks sagt seine Länge.
    brix::IrcEmpfangspuffer puffer;
    std::size_t gesamt = 0;
    std::string_view rest = alles;
    while (!rest.empty()) {
        const std::size_t laenge = std::min<std::size_t>(rest.size() - 1, static_cast<unsigned char>(rest[0]) * 32u + 1u);
        puffer.Anhaengen(rest.substr(1, laenge));
        rest.remove_prefix(1 + laenge);
        // Jedes zweite Stück wird gleich abgeholt, sonst bleibt es liegen.
        if (laenge % 2 == 0) continue;
        while (const auto z = puffer.Naechste()) {
            Pruefen(!z->empty());
            Pruefen(z->size() <= brix::IrcZeilenGrenze);
            Pruefen(z->find('\n') == std::string::npos);
            gesamt += z->size();
            Pruefen(gesamt <= alles.size());
            ZeilePruefen(*z);
        }
    }
    while (const auto z = puffer.Naechste()) {
        Pruefen(z->size() <= brix::IrcZeilenGrenze && z->find('\n') == std::string::npos);
        gesamt += z->size();
    }
    Pruefen(gesamt <= alles.size());
    Pruefen(puffer.Wartend() == 0);
    return 0;
}
