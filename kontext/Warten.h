// Die eine Uhr und das eine Warten des Programms.
//
// Es gibt nur einen Faden. Wo das Programm wartet (Dialog, Klick, entfernter
// Sitz, Pause), läuft die Qt-Ereignisschleife; kein sleep, keine leere
// Schleife, kein Abfragen in festen Schritten. Die Schleife schläft, bis ein
// Ereignis oder die Frist kommt; Bedingungen ändern sich nur in
// Ereignisbehandlungen, darum wird nach jedem abgearbeiteten Stapel von
// Ereignissen geprüft, bevor die Schleife wieder einschläft. Ein Fenster,
// das auf einen Klick wartet, braucht so keine Rechenzeit. Ist Programmende
// gesetzt, kehrt jedes Warten sofort zurück. Ohne Fenster (ohneWarten)
// vergeht beim Warten nur die Zeit der eingesetzten Uhr, es wird nicht
// wirklich gewartet.
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>

namespace brix {

// Die Uhr, aus der das Programm die Zeit liest; Tests setzen eine eigene ein.
class Uhr {
public:
    virtual ~Uhr() = default;
    virtual std::int64_t Millisekunden() const = 0;
    // Eine Testuhr rückt vor; die Systemuhr läuft von selbst.
    virtual void Vorruecken(std::int64_t) {}
};

class Systemuhr final : public Uhr {
public:
    std::int64_t Millisekunden() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

class Testuhr final : public Uhr {
public:
    explicit Testuhr(std::int64_t start = 0) : jetzt_(start) {}
    std::int64_t Millisekunden() const override { return jetzt_; }
    void Vorruecken(std::int64_t ms) override { jetzt_ += ms; }
    void Stellen(std::int64_t ms) { jetzt_ = ms; }

private:
    std::int64_t jetzt_;
};

class Wartehilfe {
public:
    // programmende: das Flag, das jedes Warten sofort beendet.
    Wartehilfe(Uhr& uhr, const bool& programmende, bool ohneWarten = false)
        : uhr_(&uhr), programmende_(&programmende), ohneWarten_(ohneWarten) {}

    Uhr& Zeitgeber() const { return *uhr_; }
    bool OhneWarten() const { return ohneWarten_; }

    // Wartet ms Millisekunden und hält dabei die Oberfläche am Leben.
    void Warten(std::int64_t ms) {
        if (ms <= 0 || *programmende_) return;
        if (ohneWarten_ || QCoreApplication::instance() == nullptr) {
            uhr_->Vorruecken(ms);
            return;
        }
        const std::int64_t start = uhr_->Millisekunden();
        while (!*programmende_) {
            const std::int64_t vergangen = uhr_->Millisekunden() - start;
            // Läuft die Uhr um mehr als die Wartezeit zurück, ist das Warten vorbei.
            if (vergangen >= ms || vergangen < -ms) break;
            Schlafen(ms - vergangen, nullptr);
        }
    }

    // Wartet, bis die Bedingung gilt oder das Programm endet; liefert die Bedingung.
    bool WartenBis(const std::function<bool()>& bedingung) {
        while (!bedingung()) {
            // Ohne Ereignisschleife kann nichts die Bedingung mehr ändern.
            if (*programmende_ || QCoreApplication::instance() == nullptr) return false;
            Schlafen(-1, &bedingung);
        }
        return true;
    }

private:
    // Eine Ereignisschleife, die endet, sobald nach einem abgearbeiteten
    // Stapel die Bedingung gilt oder Programmende gesetzt ist, spätestens
    // nach frist ms (frist < 0: keine Frist). Dazwischen schläft sie.
    void Schlafen(std::int64_t frist, const std::function<bool()>* bedingung) {
        QEventLoop schleife;
        bool beendet = false;
        auto beenden = [&] {
            // Nur einmal: läuft gerade eine innere Schleife, kehrt diese erst
            // zurück, und ein zweites quit() würde sie nur unnötig wecken.
            if (beendet) return;
            beendet = true;
            schleife.quit();
        };
        QTimer zeitgeber;
        if (frist >= 0) {
            zeitgeber.setSingleShot(true);
            zeitgeber.setTimerType(Qt::PreciseTimer);
            QObject::connect(&zeitgeber, &QTimer::timeout, &schleife, beenden);
            zeitgeber.start(static_cast<int>(std::min<std::int64_t>(frist, INT_MAX)));
        }
        // Vor jedem Einschlafen der Schleife (auch einer inneren) prüfen.
        if (QAbstractEventDispatcher* verteiler = QAbstractEventDispatcher::instance())
            QObject::connect(verteiler, &QAbstractEventDispatcher::aboutToBlock, &schleife, [&] {
                if (beendet) return;
                if (*programmende_ || (bedingung != nullptr && (*bedingung)())) beenden();
            });
        schleife.exec();
    }

    Uhr* uhr_;
    const bool* programmende_;
    bool ohneWarten_;
};

}  // namespace brix
