/*
 * Reads and writes save files with POSIX calls and turns errno values into German messages.
 * Reading accepts only regular files of at most four image sizes. Writing goes to a hidden
 * temporary file in the same folder, which is flushed and then renamed over the target, so the old
 * file is replaced only by a complete new one. PartieSpeichern and PartieLaden join this with the
 * byte encoding of the save image and return a message text, which is empty on success.
 */
#include "records/Spielstanddatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace brix {

namespace {

// Der Grund eines Dateifehlers auf Deutsch.
std::string Grund(int fehler) {
    // Common errno values get fixed texts; any other value gets its number and the strerror text.
    switch (fehler) {
        case ENOSPC: return "Auf dem Datenträger ist kein Platz mehr frei.";
        case EFBIG: return "Die Datei wird für den Datenträger zu groß.";
#ifdef EDQUOT
        case EDQUOT: return "Das Speicherkontingent ist erschöpft.";
#endif
        case EACCES:
        case EPERM: return "Der Zugriff wurde verweigert.";
        case ENOENT: return "Der Ordner oder die Datei existiert nicht.";
        case ENOTDIR: return "Ein Teil des Pfades ist kein Ordner.";
        case EISDIR: return "Der Name bezeichnet einen Ordner.";
        case EROFS: return "Der Datenträger ist schreibgeschützt.";
        case ENAMETOOLONG: return "Der Dateiname ist zu lang.";
        case EIO: return "Ein- oder Ausgabefehler des Datenträgers.";
        default: return "Systemfehler " + std::to_string(fehler) + " (" + std::strerror(fehler) + ").";
    }
}

// Examples: "a.brixp" gives ".", "/a" gives "/", "x/y/a" gives "x/y".
std::string Ordner(const std::string& pfad) {
    const auto p = pfad.rfind('/');
    if (p == std::string::npos) return ".";
    if (p == 0) return "/";
    return pfad.substr(0, p);
}

std::string Dateiname(const std::string& pfad) {
    const auto p = pfad.rfind('/');
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

std::string Schreibfehler(const std::string& pfad, int fehler) {
    return "Die Partie konnte nicht unter " + pfad + " gespeichert werden.\n" + Grund(fehler);
}

}  // namespace

bool DateiLesen(const std::string& pfad, Bytes& inhalt, std::string& grund) {
    inhalt.clear();
    // O_NONBLOCK: eine benannte Pipe statt einer Datei hält das Öffnen nicht auf.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        grund = Grund(errno);
        return false;
    }
    struct stat st {};
    // Directories, pipes and devices are rejected after opening.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        grund = S_ISDIR(st.st_mode) ? Grund(EISDIR) : "Das ist keine gewöhnliche Datei.";
        ::close(fd);
        return false;
    }
    // Mehr als eine Spieldatei mit Reserve wird nicht gelesen.
    constexpr std::size_t kHoechstens = 4 * SpielstandGroesse;
    std::uint8_t puffer[16384];
    for (;;) {
        // Reads in 16 KiB chunks until end of file, retrying on EINTR.
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            grund = Grund(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        inhalt.insert(inhalt.end(), puffer, puffer + n);
        // The limit is 4 * 46454 = 185816 bytes; it is checked after each chunk, so at most one
        // chunk above it is ever buffered.
        if (inhalt.size() > kHoechstens) {
            grund = "Die Datei ist zu groß.";
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    return true;
}

std::string DateiSicherSchreiben(const std::string& pfad, const Bytes& inhalt) {
    // An empty path or a trailing slash leaves no file name to write.
    if (pfad.empty() || pfad.back() == '/') return Schreibfehler(pfad, EISDIR);
    const std::string ordner = Ordner(pfad);
    // Example: "/home/u/a.brixp" becomes "/home/u/.a.brixp.XXXXXX"; staying in the same folder
    // keeps the later rename on one file system.
    std::string vorlage = ordner + "/." + Dateiname(pfad) + ".XXXXXX";
    const int fd = ::mkostemp(vorlage.data(), O_CLOEXEC);
    if (fd < 0) return Schreibfehler(pfad, errno);
    const std::string vorlaeufig = vorlage;
    // Closes and deletes the temporary file; only used while fd is still open.
    auto abbrechen = [&](int fehler) {
        ::close(fd);
        ::unlink(vorlaeufig.c_str());
        return Schreibfehler(pfad, fehler);
    };
    // Die Rechte der alten Datei, sonst die üblichen (ohne die Umask).
    struct stat alt {};
    mode_t rechte;
    if (::stat(pfad.c_str(), &alt) == 0) {
        if (S_ISDIR(alt.st_mode)) return abbrechen(EISDIR);
        // Copies all permission bits of the existing file, including the special bits.
        rechte = alt.st_mode & 07777;
    } else {
        // The umask can only be read by setting it, so the old value is restored at once.
        const mode_t maske = ::umask(0);
        ::umask(maske);
        rechte = 0666 & ~maske;
    }
    ::fchmod(fd, rechte);
    std::size_t geschrieben = 0;
    // write may store only part of the data, so the loop continues from where it stopped.
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abbrechen(errno);
        }
        // A write that stores nothing is treated as EIO so the loop cannot spin forever.
        if (n == 0) return abbrechen(EIO);
        geschrieben += static_cast<std::size_t>(n);
    }
    // The data reaches the disk before the rename makes it visible under the real name.
    if (::fsync(fd) != 0) return abbrechen(errno);
    // After close the descriptor is gone, so only the temporary file is removed.
    if (::close(fd) != 0) {
        const int fehler = errno;
        ::unlink(vorlaeufig.c_str());
        return Schreibfehler(pfad, fehler);
    }
    // rename replaces the target in one step; on failure the old file stays untouched.
    if (::rename(vorlaeufig.c_str(), pfad.c_str()) != 0) {
        const int fehler = errno;
        ::unlink(vorlaeufig.c_str());
        return Schreibfehler(pfad, fehler);
    }
    // Der neue Name soll auch einen Absturz überstehen.
    const int od = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (od >= 0) {
        ::fsync(od);
        ::close(od);
    }
    return {};
}

std::string UngueltigeDateiMeldung(const std::string& pfad) {
    return "Die Datei " + pfad + " ist keine gültige Datei oder ist veraltet.";
}

std::string PartieSpeichern(const Tisch& t, const std::string& pfad) {
    return DateiSicherSchreiben(pfad, SpielstandKodieren(t));
}

std::string PartieLaden(Tisch& t, const std::string& pfad, bool namenBehalten) {
    Bytes inhalt;
    std::string grund;
    // Read and decode failures give the same message; the reason from DateiLesen is not passed on.
    if (!DateiLesen(pfad, inhalt, grund)) return UngueltigeDateiMeldung(pfad);
    if (!SpielstandDekodieren(inhalt, t, namenBehalten).Gelesen()) return UngueltigeDateiMeldung(pfad);
    return {};
}

}  // namespace brix
