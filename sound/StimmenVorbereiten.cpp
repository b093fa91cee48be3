/*
 * Renames prefixed voice files at program start. For each of two voice folders, Vorbereiten lists
 * the WAV files whose names begin with the folder's letter. If there are any, it rewrites the
 * uninstall log first, then renames each file to its name without the letter unless that name
 * already exists. A second listing then deletes whatever prefixed files remain. Every filesystem
 * call reports into a std::error_code, so failures are skipped instead of thrown.
 */
#include "sound/StimmenVorbereiten.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace brix {

namespace fs = std::filesystem;

namespace {

// A case-insensitive test of the last four characters, so "ja.WAV" passes.
bool IstWav(const std::string& name) {
    if (name.size() < 4) return false;
    std::string endung = name.substr(name.size() - 4);
    for (char& c : endung)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return endung == ".wav";
}

// Die WAV-Dateien des Ordners, deren Name mit dem Buchstaben beginnt.
std::vector<fs::path> Vorangestellte(const fs::path& ordner, char buchstabe) {
    std::vector<fs::path> v;
    std::error_code f;
    // An error while opening or advancing the directory ends the loop; files already found are
    // kept.
    for (fs::directory_iterator it(ordner, f), ende; !f && it != ende; it.increment(f)) {
        const std::string name = it->path().filename().string();
        if (name.size() > 4 && name[0] == buchstabe && IstWav(name) && it->is_regular_file(f))
            v.push_back(it->path());
    }
    return v;
}

// Im Protokoll verweisen die Zeilen der Stimmdateien (auf ".WAV" und ein
// Anführungszeichen endend) auf den Namen mit dem Buchstaben; er fällt weg.
void ProtokollNachfuehren(const fs::path& programmordner, char buchstabe) {
    const fs::path log = programmordner / "St5unst.log";
    const fs::path txt = programmordner / "St5unst.txt";
    std::error_code f;
    if (!fs::exists(log, f)) return;
    fs::remove(txt, f);
    // The log moves to the .txt name and is rewritten line by line into a fresh .log; if the move
    // fails the log stays untouched.
    fs::rename(log, txt, f);
    if (f) return;
    {
        std::ifstream ein(txt, std::ios::binary);
        std::ofstream aus(log, std::ios::binary | std::ios::trunc);
        std::string zeile;
        const std::string marke = std::string("\\") + buchstabe;
        while (std::getline(ein, zeile)) {
            // The CR is removed for the check and written back, so CRLF line endings survive.
            const bool cr = !zeile.empty() && zeile.back() == '\r';
            if (cr) zeile.pop_back();
            std::string ende = zeile.size() >= 5 ? zeile.substr(zeile.size() - 5) : std::string();
            for (char& c : ende)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            const auto pos = zeile.find(marke);
            // Only lines ending in .WAV" (case-insensitive) change: the letter after the first
            // backslash-letter match is erased, so "\xja.wav"" becomes "\ja.wav"".
            if (ende == ".WAV\"" && pos != std::string::npos) zeile.erase(pos + 1, 1);
            aus << zeile << (cr ? "\r\n" : "\n");
        }
    }
    fs::remove(txt, f);
}

void Vorbereiten(const fs::path& programmordner, const char* unterordner, char buchstabe) {
    const fs::path ordner = programmordner / unterordner;
    const std::vector<fs::path> dateien = Vorangestellte(ordner, buchstabe);
    std::error_code f;
    if (!dateien.empty()) {
        ProtokollNachfuehren(programmordner, buchstabe);
        for (const fs::path& d : dateien) {
            // substr(1) drops the leading letter.
            const fs::path ziel = ordner / d.filename().string().substr(1);
            if (!fs::exists(ziel, f)) fs::rename(d, ziel, f);
        }
    }
    // Files left over because their target already existed, or their rename failed, are deleted
    // here.
    for (const fs::path& d : Vorangestellte(ordner, buchstabe)) fs::remove(d, f);
}

}  // namespace

void StimmenVorbereiten(const std::string& programmordner) {
    Vorbereiten(programmordner, "stimmen/weiblich", 'x');
    Vorbereiten(programmordner, "stimmen/maennlich2", 'y');
}

}  // namespace brix
