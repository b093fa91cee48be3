// Der Rat des Reizdialogs aus der Bewertung von Sitz 1: jede Zeile der
// Regeln (Hören, Sagen, der Rat "18", Ansagezusätze, vorsichtig ohne obere
// Buben) mit Text, Stoppwert und dem Symbol, das der Rat wählt. Ganze Spiele
// mit echten Blättern prüfen die Tests des Spielablaufs.
#include <gtest/gtest.h>

#include <memory>

#include "bidding/Ratschlaege.h"

namespace brix {
namespace {

TEST(Reizrat, RegelnNachBewertungUndRolle) {
    enum Flagge { Keine, Hand, Schneider, Schwarz, Ouvert };
    struct Fall {
        ReizRolle rolle;
        int wunsch, grenze;
        float halten;
        bool nur18, kreuzBube;
        Flagge flagge;
        int passzahl;
        const char* text;
        int stopp, symbol;
    };
    const ReizRolle H = ReizRolle::Hoeren, S = ReizRolle::Sagen;
    const Fall faelle[] = {
        {H, 0, 0, 0, false, false, Keine, 0, "Du solltest passen!", 18, 0},
        {S, 0, 0, 0, false, false, Keine, 0, "Du solltest passen!", 18, 0},
        {H, Reizen18, 18, 100, true, false, Keine, 0, "Du solltest jetzt passen!", 18, 0},
        {H, SpielKaro, 18, 40, false, false, Keine, 0, "Du solltest jetzt passen!", 18, 0},
        {H, SpielKaro, 18, 100, false, false, Keine, 0, "Höchstens 18 halten!", 20, SpielKaro},
        {H, SpielKreuz, 48, 100, false, false, Keine, 0, "Für Kreuz vorsichtig nur bis 48 mithalten!", 50,
         SpielKreuz},
        {H, SpielKreuz, 48, 40, false, false, Keine, 0, "Für Kreuz bis 48 mithalten!", 48, SpielKreuz},
        {H, SpielKreuz, 48, 40, false, true, Keine, 0, "Für Kreuz bis 48 mithalten!", 48, SpielKreuz},
        {H, Grand, 72, 40, false, true, Hand, 0, "Für Grand-Hand bis 72 mithalten!", 77, Grand},
        {H, Grand, 72, 40, false, false, Keine, 0, "Für Grand vorsichtig nur bis 72 mithalten!", 77, Grand},
        {H, SpielPik, 66, 40, false, true, Schwarz, 0, "Für Pik-Hand, schwarz bis 66 mithalten!", 66, SpielPik},
        {H, NullOuvertHand, 59, 100, false, false, Keine, 0, "Für Null ouvert Hand bis 59 mithalten!", 60,
         NullOuvert},
        {S, Reizen18, 18, 100, false, false, Keine, 2, "Du kannst ein Spiel wagen!", 20, 0},
        {S, Reizen18, 18, 100, true, false, Keine, 0, "Mutig sein und 18 riskieren!", 18, 0},
        {S, Reizen18, 18, 100, false, false, Keine, 1, "Maximal 18 reizen oder passen!", 20, 0},
        {S, SpielHerz, 60, 40, false, true, Schwarz, 0, "Herz-Hand, Schwarz bis 60 reizen!", 63, SpielHerz},
        {S, SpielKaro, 54, 40, false, true, Ouvert, 0, "Karo ouvert bis 54 reizen!", 55, SpielKaro},
        {S, SpielKaro, 36, 40, false, true, Schneider, 0, "Karo-Hand, Schneider bis 36 reizen!", 40, SpielKaro},
        {ReizRolle::Allein, NullHand, 35, 100, false, false, Keine, 2, "Null Hand bis 35 reizen!", 36, Null},
    };
    for (const Fall& f : faelle) {
        auto t = std::make_unique<Tisch>();
        NamenSetzen(*t, KartensatzFranzoesisch);
        t->Spiel.Wunschspiel[1] = f.wunsch;
        t->Spieler[1].Reizgrenze = f.grenze;
        t->Spieler[1].Nur18 = f.nur18;
        if (f.wunsch >= 1) t->Spieler[1].Haltesicherheit[f.wunsch] = f.halten;
        t->Karten[KreuzBube].Besitzer = f.kreuzBube ? 1 : 2;
        t->Reizung.Passzahl = f.passzahl;
        if (f.flagge != Keine) {
            const int i = AnsageIndex(f.wunsch, 1);
            t->Spiel.HandMoeglich[i] = true;
            t->Spiel.SchneiderAnsagen[i] = f.flagge >= Schneider;
            t->Spiel.SchwarzAnsagen[i] = f.flagge >= Schwarz;
            t->Spiel.OuvertAnsagen[i] = f.flagge == Ouvert;
        }
        const Reizrat r = ReizratSetzen(*t, f.rolle);
        EXPECT_EQ(r.Text, f.text) << f.wunsch << " " << f.grenze;
        EXPECT_EQ(r.Stoppwert, f.stopp) << f.text;
        EXPECT_EQ(r.Symbol, f.symbol) << f.text;
        // Auf dem Tisch für den Dialog und das automatische Passen.
        EXPECT_EQ(t->Spieler[1].Reizempfehlung, f.text);
        EXPECT_EQ(t->Reizung.Stoppwert, f.stopp);
    }
}

}  // namespace
}  // namespace brix
