// Die eine Uhr und das eine Warten des Programms.
//
// Es gibt nur einen Faden. Wo das Programm wartet (Dialog, Klick, entfernter
// Sitz, Pause), läuft die Qt-Ereignisschleife in Schritten von 40 ms weiter;
// kein sleep, keine leere Schleife. Ist Programmende gesetzt, kehrt jedes
// Warten sofort zurück. Ohne Fenster (ohneWarten) vergeht beim Warten nur die
// Zeit der eingesetzten Uhr, es wird nicht wirklich gewartet.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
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
    static constexpr int Schritt = 40;  // ms zwischen zwei Prüfungen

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
            Schleife(static_cast<int>(std::min<std::int64_t>(Schritt, ms - vergangen)));
        }
    }

    // Wartet, bis die Bedingung gilt oder das Programm endet; liefert die Bedingung.
    bool WartenBis(const std::function<bool()>& bedingung) {
        while (!bedingung()) {
            // Ohne Ereignisschleife kann nichts die Bedingung mehr ändern.
            if (*programmende_ || QCoreApplication::instance() == nullptr) return false;
            Schleife(Schritt);
        }
        return true;
    }

private:
    static void Schleife(int ms) {
        QEventLoop schleife;
        QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
        schleife.exec();
    }

    Uhr* uhr_;
    const bool* programmende_;
    bool ohneWarten_;
};

}  // namespace brix
