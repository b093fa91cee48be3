// Fuzzer für die Chatzeilen (net/Chatzeilen und ihr Weg über die Lobby, libFuzzer).
//
// Jede Eingabe wird als empfangene Zeile zerlegt und als Eingabe des
// Chatfensters gesendet. Geprüft wird:
// - eine zerlegte Zeile zeigt weder Steuerzeichen noch ungültiges UTF-8 und
//   bleibt in ihren Grenzen;
// - Rundweg Chatfenster: was ChatSendungBauen als Zeile baut, zerlegt
//   ChatZeileZerlegen wieder in Absender, Text und Stil;
// - Rundweg Lobby: jede gepackte Zeile kommt über die Leitung (Windows-1252
//   hin und zurück) mit stimmender Prüfzahl an, als der Text, den der
//   Empfänger entpackt; Sender und Empfänger rechnen über denselben Text.
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Fuzzhilfen.h"
#include "core/Zeichensatz.h"
#include "net/Chatzeilen.h"
#include "net/Irczeilen.h"

namespace {

using brix::fuzz::Pruefen;

bool GueltigOhneSteuerzeichen(const std::string& s) {
    const QString q = QString::fromStdString(s);
    if (q.toStdString() != s) return false;  // ungültiges UTF-8 hätte sich geändert
    for (const char32_t c : q.toUcs4())
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029) return false;
    return true;
}

std::size_t Zeichen(const std::string& s) { return static_cast<std::size_t>(QString::fromStdString(s).toUcs4().size()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    const std::uint8_t schalter = daten[0];
    const std::string roh(reinterpret_cast<const char*>(daten) + 1, groesse - 1);

    // Als empfangene Zeile.
    const brix::Chatanzeige a = brix::ChatZeileZerlegen(roh);
    Pruefen(GueltigOhneSteuerzeichen(a.Absender) && GueltigOhneSteuerzeichen(a.Nachricht));
    Pruefen(Zeichen(a.Absender) <= brix::ChatNamenGrenze + 1 && Zeichen(a.Nachricht) <= brix::ChatTextGrenze + 1);
    for (const brix::Chatstueck& s : brix::EmoticonsErsetzen(a.Nachricht))
        Pruefen(s.Bild == 0 ? !s.Text.empty() : s.Bild >= 1 && s.Bild <= 26 && s.Text.empty());

    // Rundweg Chatfenster: ein bereinigter Text ohne Stilmarke, gesendet und wieder zerlegt.
    brix::Chatlage lage;
    lage.Internet = schalter & 1;
    lage.AmTisch = schalter & 2;
    lage.Gastgeber = schalter & 4;
    lage.EigenerName = "Anna";
    lage.TischGastgeber = "Bert";
    lage.Empfaenger = (schalter & 8) ? "Foyer" : (schalter & 16) ? "Carl" : "";
    lage.Stil = {(static_cast<std::int32_t>(schalter) * 0x10203) & 0xFFFFFF, (schalter & 32) != 0, (schalter & 64) != 0};
    std::string text = brix::ChatTextBereinigen(roh, 200);
    if (const auto m = text.find("[RTF="); m != std::string::npos) text.erase(m);
    const brix::Chatsendung s = brix::ChatSendungBauen(text, lage);
    if (s.Senden) {
        const brix::Chatanzeige z = brix::ChatZeileZerlegen(s.Zeile);
        Pruefen(z.HatStil && z.Stil == lage.Stil);
        Pruefen(z.Absender.rfind("Anna", 0) == 0);
        // Der gezeigte Text ist das Gesendete hinter dem Präfix (ein einmaliger Empfänger fällt weg).
        const std::string gesendet = s.Zeile.substr(s.Zeile.find("> ") + 2, s.Zeile.rfind("[RTF=") - s.Zeile.find("> ") - 2);
        Pruefen(z.Nachricht == gesendet);
    }

    // Rundweg Lobby: die rohen Bytes als Text hinter einem Kopf, gepackt, über die Leitung, gelesen.
    static const std::string_view koepfe[] = {"<Anna> ", "<Anna (Privat)> ", "<Anna bei Bert> "};
    const std::string kopf(koepfe[schalter % 3]);
    const std::string gepackt = brix::ChatzeilePacken("Anna", kopf + roh, kopf.size());
    Pruefen(gepackt.find(' ') == std::string::npos);
    const std::string empfangen = brix::AusCp1252(brix::NachCp1252(gepackt));
    if (kopf == "<Anna> ") {
        const auto gelesen = brix::ChatzeileLesen(empfangen, "Anna", true);
        Pruefen(gelesen.has_value());
        Pruefen(*gelesen == brix::AusCp1252(brix::NachCp1252(brix::ChatzeileEntpacken(kopf + roh))));
    } else {
        // Der Empfänger rechnet über den entpackten Text hinter dem Kopf.
        const std::string z = brix::ChatzeileEntpacken(empfangen.substr(0, empfangen.rfind("#PZ#")));
        const std::string zahl = empfangen.substr(empfangen.rfind("#PZ#") + 4);
        Pruefen(zahl == std::to_string(brix::Pruefzahl("Anna", std::string_view(z).substr(kopf.size()))) + "#");
    }
    return 0;
}
