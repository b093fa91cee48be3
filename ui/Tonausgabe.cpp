/*
 * Plays WAV clips for the voices of seats 1 to 3 and for noises through Qt's default audio output.
 * Each seat and the noise set turn a chosen folder into an existing one, falling back to built-in
 * folders under the program folder. Any fallback produces a message that Melden reports once.
 * Folder contents load lazily into ordner_, which is keyed by path and maps lowercase base names
 * to shared decoded clips. Abspielen converts a clip to 16-bit stereo with per-side volume and
 * starts a QAudioSink. It may then wait through the Wartehilfe until Beenden removes the sink from
 * laufend_, which happens when the sink goes idle or stopped, or when a timer fires.
 */
#include "ui/Tonausgabe.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "kontext/Warten.h"
#include "settings/Einstellungen.h"
#include "sound/Stimmliste.h"

namespace brix {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// An empty path is never treated as a folder.
bool IstOrdner(const std::string& pfad) { return !pfad.empty() && QFileInfo(Q(pfad)).isDir(); }

// Die eingebauten Stimmen der Sitze 1..3 ("Männlich V1", "Weiblich", "Männlich V2").
constexpr const char* kEingebaut[] = {"", "/stimmen/maennlich2", "/stimmen/weiblich", "/stimmen/maennlich"};

// Nach Ende der Datei so lange, bis ein Gerät, das nicht mehr antwortet, den
// Ton nicht länger aufhält.
constexpr int NachlaufMs = 3000;

}  // namespace

// The seat is clamped, so 0 maps to seat 1 and 4 maps to seat 3. kEingebaut's entry 0 is never
// used.
std::string Tonausgabe::EingebauteStimme(const std::string& programmordner, int sitz) {
    return programmordner + kEingebaut[std::clamp(sitz, 1, 3)];
}

std::string Tonausgabe::EingebauteGeraeusche(const std::string& programmordner) {
    return programmordner + "/geraeusche";
}

Tonausgabe::Tonausgabe(const std::string& programmordner, QObject* eltern)
    : QObject(eltern), programmordner_(programmordner) {
    // Ohne Tondienst liefert Qt keine Geräte (und kein Standardgerät).
    if (!QMediaDevices::audioOutputs().isEmpty()) geraet_ = QMediaDevices::defaultAudioOutput();
    // 0xFFFFFFFF sets both 16-bit halves to full volume (left and right 1.0). Kanal 3 plays on
    // both speakers.
    for (int s = 1; s <= 3; ++s) SitzSetzen(s, EingebauteStimme(programmordner, s), 3, 0xFFFFFFFFu);
    GeraeuschordnerSetzen(EingebauteGeraeusche(programmordner));
}

Tonausgabe::~Tonausgabe() { Verstummen(); }

// Returns the chosen folder if it exists; otherwise the built-in folder, even when that is missing
// too. The message names the case: for example art "Stimm" gives "Stimmordner ... nicht gefunden".
// An empty choice also produces a message.
std::string Tonausgabe::Aufloesen(const std::string& gewaehlt, const std::string& eingebaut,
                                  const char* art, std::string& meldung) {
    meldung.clear();
    if (IstOrdner(gewaehlt)) return gewaehlt;
    if (IstOrdner(eingebaut)) {
        meldung = std::string(art) + "ordner \"" + gewaehlt + "\" nicht gefunden, " +
                  (std::string(art) == "Stimm" ? "es spricht die eingebaute Stimme."
                                               : "es klingen die eingebauten Geräusche.");
        return eingebaut;
    }
    meldung = std::string(art) + "ordner \"" + gewaehlt + "\" nicht gefunden, und die eingebauten " +
              (std::string(art) == "Stimm" ? "Stimmen fehlen" : "Geräusche fehlen") + " (\"" +
              eingebaut + "\").";
    return eingebaut;
}

void Tonausgabe::SitzSetzen(int sitz, const std::string& ordner, int kanal, std::uint32_t lautstaerke) {
    if (sitz < 1 || sitz > 3) return;
    Sitz& s = sitze_[static_cast<std::size_t>(sitz)];
    // Any channel outside 1..3 becomes 3 (both speakers).
    s.Kanal = kanal >= 1 && kanal <= 3 ? kanal : 3;
    s.Lautstaerke = lautstaerke;
    // An unchanged folder skips resolving again, but only after one resolve has happened; channel
    // and volume above are still updated.
    if (ordner == s.Gewaehlt && !s.Ordner.empty()) return;
    s.Gewaehlt = ordner;
    s.Ordner = Aufloesen(ordner, EingebauteStimme(programmordner_, sitz), "Stimm", s.Meldung);
    // With a device, the folder is loaded right away rather than on first play.
    if (Geraet()) Laden(s.Ordner);
}

void Tonausgabe::EinstellungenSetzen(const Einstellungen& e) {
    for (int s = 1; s <= 3; ++s) SitzSetzen(s, e.Wav[s], e.Kanal[s], e.Volume[s]);
}

void Tonausgabe::GeraeuschordnerSetzen(const std::string& ordner) {
    if (ordner == geraeuschGewaehlt_ && !geraeuschordner_.empty()) return;
    geraeuschGewaehlt_ = ordner;
    geraeuschordner_ = Aufloesen(ordner, EingebauteGeraeusche(programmordner_), "Geräusch",
                                 geraeuschMeldung_);
    if (Geraet()) Laden(geraeuschordner_);
}

std::string Tonausgabe::Stimmordner(int sitz) const {
    return sitze_[static_cast<std::size_t>(std::clamp(sitz, 1, 3))].Ordner;
}

std::string Tonausgabe::Geraeuschordner() const { return geraeuschordner_; }

std::size_t Tonausgabe::Geladen(const std::string& ordner) const {
    const auto it = ordner_.find(ordner);
    return it == ordner_.end() ? 0 : it->second.size();
}

// Each folder is read only once: later changes on disk are not seen, and an empty or missing
// folder stays cached as empty. Files whose names differ only in case share one key, and the first
// in name order wins. Unreadable files and files with zero frames are skipped.
const Tonausgabe::Ordnerinhalt& Tonausgabe::Laden(const std::string& ordner) {
    auto it = ordner_.find(ordner);
    if (it != ordner_.end()) return it->second;
    Ordnerinhalt inhalt;
    // Namensfilter von QDir unterscheiden Groß- und Kleinschreibung nicht.
    const QFileInfoList dateien =
        QDir(Q(ordner)).entryInfoList({QStringLiteral("*.wav")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& f : dateien) {
        const std::string schluessel = Kleinschreibung(f.completeBaseName().toStdString());
        if (inhalt.count(schluessel) > 0) continue;
        if (auto w = WavDateiLesen(f.filePath().toStdString()); w && w->Rahmen() > 0)
            inhalt.emplace(schluessel, std::make_shared<const Wavdaten>(std::move(*w)));
    }
    return ordner_.emplace(ordner, std::move(inhalt)).first->second;
}

// The message is used up: its text is cleared, and each distinct text is reported at most once per
// Tonausgabe through gemeldet_.
void Tonausgabe::Zeigen(std::string& meldung) {
    if (meldung.empty()) return;
    const std::string text = std::move(meldung);
    meldung.clear();
    if (!gemeldet_.insert(text).second) return;
    if (Melden) Melden(text);
}

bool Tonausgabe::Abspielen(const std::string& schluessel, int sitz, bool asynchron, bool geraeusch,
                           Wartehilfe& w) {
    // Während ein Ton bis zu seinem Ende läuft, wird jeder weitere verworfen.
    if (spieltGerade_) return true;
    const int s = std::clamp(sitz, 1, 3);
    Sitz& sz = sitze_[static_cast<std::size_t>(s)];
    // The fallback message is shown even when there is no device or no key.
    Zeigen(geraeusch ? geraeuschMeldung_ : sz.Meldung);
    if (!Geraet() || schluessel.empty()) return false;

    const Ordnerinhalt& inhalt = Laden(geraeusch ? geraeuschordner_ : sz.Ordner);
    const auto it = inhalt.find(Kleinschreibung(schluessel));
    if (it == inhalt.end()) return false;

    double links = 1.0, rechts = 1.0;
    bool bisZumEnde = !asynchron;
    if (!geraeusch) {
        // The low 16 bits set the left side and the high 16 bits the right. Example: 0x8000FFFF
        // gives left 1.0 and right 32768/65535, about 0.5. Kanal 1 silences the right side and
        // Kanal 2 the left.
        links = (sz.Lautstaerke & 0xFFFFu) / 65535.0;
        rechts = (sz.Lautstaerke >> 16) / 65535.0;
        if (sz.Kanal == 1) rechts = 0.0;
        if (sz.Kanal == 2) links = 0.0;
        // Auf nur einem Lautsprecher läuft eine Stimme immer bis zum Ende.
        if (sz.Kanal != 3) bisZumEnde = true;
    }
    QAudioSink* sink = Starten(*it->second, links, rechts);
    if (sink == nullptr) return false;
    if (Gestartet) Gestartet();
    if (!bisZumEnde) return true;

    spieltGerade_ = true;
    // The wait ends when Beenden has removed the sink. If the wait is aborted, every running sound
    // is stopped.
    const bool fertig = w.WartenBis([this, sink] { return laufend_.count(sink) == 0; });
    spieltGerade_ = false;
    if (!fertig) Verstummen();
    return true;
}

QAudioSink* Tonausgabe::Starten(const Wavdaten& d, double links, double rechts) {
    QAudioFormat f;
    f.setSampleRate(d.Abtastrate);
    f.setChannelCount(2);
    f.setSampleFormat(QAudioFormat::Int16);
    // The clip plays at its own sample rate as 16-bit stereo; if the device does not support that,
    // nothing plays.
    if (!geraet_.isFormatSupported(f)) return nullptr;

    // In Stereo umrechnen, Lautstärke und Lautsprecher eingerechnet.
    const std::size_t rahmen = d.Rahmen();
    // Four bytes per frame: two channels of two bytes each. The left output takes the first
    // channel of each frame and the right takes the last, so a mono clip (k = 1) feeds both from
    // the same sample.
    QByteArray pcm(static_cast<qsizetype>(rahmen * 4), Qt::Uninitialized);
    auto* ziel = reinterpret_cast<std::int16_t*>(pcm.data());
    const std::size_t k = static_cast<std::size_t>(d.Kanaele);
    for (std::size_t r = 0; r < rahmen; ++r) {
        const double l = d.Proben[r * k];
        const double re = d.Proben[r * k + (k - 1)];
        ziel[2 * r] = static_cast<std::int16_t>(std::lround(l * links));
        ziel[2 * r + 1] = static_cast<std::int16_t>(std::lround(re * rechts));
    }

    auto* sink = new QAudioSink(geraet_, f, this);
    // The buffer is a child of the sink and is deleted with it.
    auto* puffer = new QBuffer(sink);
    puffer->setData(pcm);
    puffer->open(QIODevice::ReadOnly);
    connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State z) {
        if (z == QAudio::IdleState || z == QAudio::StoppedState) Beenden(sink);
    });
    // The sink is registered before start() so that an immediate change to the stopped state
    // already finds it in laufend_.
    laufend_.insert(sink);
    sink->start(puffer);
    if (sink->error() != QAudio::NoError) {
        Beenden(sink);
        return nullptr;
    }
    // Hängt das Gerät, endet der Ton trotzdem.
    const int dauer = static_cast<int>(1000.0 * d.Sekunden()) + NachlaufMs;
    QTimer::singleShot(dauer, sink, [this, sink] { Beenden(sink); });
    return sink;
}

void Tonausgabe::Beenden(QAudioSink* s) {
    // A sink that is no longer in laufend_ makes a second call, from the timer or a state change,
    // do nothing.
    if (laufend_.erase(s) == 0) return;
    // Disconnecting first keeps the state change caused by stop() from calling back into this
    // method.
    s->disconnect(this);
    s->stop();
    s->deleteLater();
}

void Tonausgabe::Verstummen() {
    // The set is copied because Beenden erases from laufend_ while the loop runs.
    const std::set<QAudioSink*> alle = laufend_;
    for (QAudioSink* s : alle) Beenden(s);
}

}  // namespace brix
