// Stimmen und Geräusche über Qt Multimedia.
//
// Die Dateien eines Stimmordners und des Geräuschordners werden beim Setzen
// des Ordners einmal gelesen und liegen dann als PCM im Speicher; ein Ton
// beginnt so ohne Dateizugriff. Jeder Ton läuft über eine eigene
// QAudioSink in Stereo: die Lautstärke des Sitzes (links die unteren, rechts
// die oberen 16 Bit) und sein Lautsprecher (1 links, 2 rechts, 3 beide)
// werden beim Umrechnen in die Proben eingerechnet, die Lautstärke des Geräts
// bleibt, wie sie ist. Geräusche klingen auf beiden Seiten in voller Stärke.
//
// Ohne Ausgabegerät, ohne Datei oder wenn das Gerät den Ton ablehnt, meldet
// Abspielen false: der Ablauf wartet dann die halbe Sekunde.
//
// Ein Stimm- oder Geräuschordner, den es nicht gibt, fällt auf den
// eingebauten Ordner zurück; das sagt die Statuszeile einmal, sobald der Sitz
// (oder ein Geräusch) zum ersten Mal etwas sagen soll.
#pragma once

#include <QAudioDevice>
#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "sound/Wavdatei.h"

class QAudioSink;

namespace brix {

class Wartehilfe;
struct Einstellungen;

class Tonausgabe : public QObject {
    Q_OBJECT

public:
    // programmordner: darin liegen stimmen/ und geraeusche/ des Programms.
    explicit Tonausgabe(const std::string& programmordner, QObject* eltern = nullptr);
    ~Tonausgabe() override;

    // Mindestens ein Ausgabegerät ist vorhanden (beim Anlegen einmal festgestellt).
    bool Geraet() const { return !geraet_.isNull(); }

    // Stimmordner, Lautsprecher (1 links, 2 rechts, 3 beide) und Lautstärke eines Sitzes.
    void SitzSetzen(int sitz, const std::string& ordner, int kanal, std::uint32_t lautstaerke);
    // Wav1..3, Kanal1..3 und Volume1..3 der Einstellungen.
    void EinstellungenSetzen(const Einstellungen& e);
    void GeraeuschordnerSetzen(const std::string& ordner);

    // Der Text für die Statuszeile (einmal je fehlendem Ordner).
    std::function<void(const std::string&)> Melden;

    // Spielt eine Stimme des Sitzes oder ein Geräusch. Eine Stimme auf nur
    // einem Lautsprecher läuft immer bis zum Ende, sonst nur, wenn nicht
    // asynchron. true: gespielt, oder verworfen, weil gerade ein Ton bis zu
    // seinem Ende läuft (dann wird nicht gewartet).
    bool Abspielen(const std::string& schluessel, int sitz, bool asynchron, bool geraeusch,
                   Wartehilfe& w);

    // Bricht jeden laufenden Ton ab (Tonschalter aus, Programmende).
    void Verstummen();

    // Der Ordner, aus dem der Sitz spricht (nach einem Rückfall der eingebaute).
    std::string Stimmordner(int sitz) const;
    std::string Geraeuschordner() const;
    // Die Zahl der geladenen Dateien eines Ordners (0: nicht geladen).
    std::size_t Geladen(const std::string& ordner) const;
    int Laufend() const { return static_cast<int>(laufend_.size()); }

    // Wird gerufen, sobald ein Ton an das Gerät geht (für Messungen).
    std::function<void()> Gestartet;

    // Der eingebaute Stimmordner eines Sitzes und der eingebaute Geräuschordner.
    static std::string EingebauteStimme(const std::string& programmordner, int sitz);
    static std::string EingebauteGeraeusche(const std::string& programmordner);

private:
    struct Sitz {
        std::string Gewaehlt;      // Ordner aus den Einstellungen
        std::string Ordner;        // der Ordner, der gilt
        std::string Meldung;       // noch zu zeigen (Rückfall)
        int Kanal = 3;
        std::uint32_t Lautstaerke = 0xFFFFFFFFu;
    };
    using Ordnerinhalt = std::unordered_map<std::string, std::shared_ptr<const Wavdaten>>;

    // Liest die WAV-Dateien eines Ordners einmal (Namen in Kleinschreibung).
    const Ordnerinhalt& Laden(const std::string& ordner);
    std::string Aufloesen(const std::string& gewaehlt, const std::string& eingebaut,
                          const char* art, std::string& meldung);
    void Zeigen(std::string& meldung);
    QAudioSink* Starten(const Wavdaten& d, double links, double rechts);
    void Beenden(QAudioSink* s);

    std::string programmordner_;
    QAudioDevice geraet_;
    std::array<Sitz, 4> sitze_{};  // 1..3
    std::string geraeuschGewaehlt_;
    std::string geraeuschordner_;
    std::string geraeuschMeldung_;
    std::map<std::string, Ordnerinhalt> ordner_;
    std::set<std::string> gemeldet_;
    std::set<QAudioSink*> laufend_;
    bool spieltGerade_ = false;
};

}  // namespace brix
