// Die Tonausgabe im Tischfenster: ein Stimm- oder Geräuschordner, den es
// nicht gibt, fällt auf den eingebauten zurück, und die Statuszeile sagt es
// einmal, sobald der Sitz etwas sagt. Ohne Ausgabegerät (wie in den
// Testläufen) bleibt es bei der halben Sekunde Pause je Satz.
#include <gtest/gtest.h>

#include <QLabel>

#include "sound/Phrasen.h"
#include "tests/ui/Fensterhilfen.h"
#include "ui/Tonausgabe.h"

namespace brix {
namespace {

class TonImFenster : public test::Fenstertisch {
protected:
    void Einstellen() override {
        t.Sprachausgabe = true;
        t.SpracheSpieler1 = true;
        t.Geraeusche = true;
        t.TonAn = true;
    }
    std::string Status2() const { return f->Statuslabel(2)->toolTip().toStdString(); }
};

TEST_F(TonImFenster, FehlenderOrdnerFaelltAufDenEingebautenZurueckUndDieStatuszeileSagtEsEinmal) {
    struct Fall {
        const char* name;
        int sitz;
        bool geraeusch;
        const char* satz;
        const char* meldung;
        std::string eingebaut;
    };
    const std::string programm = BRIX_TONORDNER;
    const Fall faelle[] = {
        {"Stimme von Sitz 2", 2, false, "Kontra!",
         "Stimmordner \"/nirgends/stimmen/bernd\" nicht gefunden, es spricht die eingebaute Stimme.",
         programm + "/stimmen/weiblich"},
        {"Stimme von Sitz 3", 3, false, "Re!",
         "Stimmordner \"/nirgends/stimmen/bernd\" nicht gefunden, es spricht die eingebaute Stimme.",
         programm + "/stimmen/maennlich"},
        {"Geräusche", 2, true, "Gewonnen!",
         "Geräuschordner \"/nirgends/stimmen/bernd\" nicht gefunden, es klingen die eingebauten Geräusche.",
         programm + "/geraeusche"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Tonausgabe ton(programm);
        if (fall.geraeusch)
            ton.GeraeuschordnerSetzen("/nirgends/stimmen/bernd");
        else
            ton.SitzSetzen(fall.sitz, "/nirgends/stimmen/bernd", 3, 0xFFFFFFFFu);
        ansicht->TonausgabeSetzen(&ton);
        ansicht->Statuszeile(2, "");
        EXPECT_EQ(fall.geraeusch ? ton.Geraeuschordner() : ton.Stimmordner(fall.sitz), fall.eingebaut);

        // Ein anderer Sitz mit seinem eingebauten Ordner meldet nichts.
        Sagen(*kontext, fall.sitz == 2 ? 3 : 2, "Oho!", false, false);
        EXPECT_EQ(Status2(), "");
        Sagen(*kontext, fall.sitz, fall.satz, false, false);
        EXPECT_EQ(Status2(), fall.meldung);
        // Nur einmal: der nächste Satz lässt die Statuszeile, wie sie ist.
        ansicht->Statuszeile(2, "");
        Sagen(*kontext, fall.sitz, fall.satz, false, false);
        EXPECT_EQ(Status2(), "");
        ansicht->TonausgabeSetzen(nullptr);
    }
}

// Die eingebauten Ordner werden ohne Rücksicht auf die Schreibung der
// Dateinamen gefunden, und ein vorhandener gewählter Ordner gilt, wie er ist.
TEST_F(TonImFenster, VorhandenerOrdnerGiltOhneMeldung) {
    const std::string programm = BRIX_TONORDNER;
    Tonausgabe ton(programm);
    ton.SitzSetzen(2, programm + "/stimmen/maennlich", 1, 0x0000FFFFu);
    ansicht->TonausgabeSetzen(&ton);
    ansicht->Statuszeile(2, "");
    EXPECT_EQ(ton.Stimmordner(2), programm + "/stimmen/maennlich");
    Sagen(*kontext, 2, "Kontra!", false, false);
    EXPECT_EQ(Status2(), "");
    if (ton.Geraet()) {
        EXPECT_GT(ton.Geladen(programm + "/stimmen/maennlich"), 100u);
        EXPECT_EQ(ton.Laufend(), 0);  // links: bis zum Ende gespielt
    }
    ansicht->TonausgabeSetzen(nullptr);
}

}  // namespace
}  // namespace brix
