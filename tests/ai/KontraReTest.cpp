// Kontra und Re der Computersitze: Blätter, gegen die ein guter Spieler
// Kontra gibt oder auf ein Kontra Re sagt, und solche, bei denen er es lässt;
// die Regel steht in der Spur.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ai/Computerspieler.h"
#include "tests/ai/KIFixture.h"

namespace brix {
namespace {

using test::Namensliste;

struct Verteilung {
    Namensliste s1, s2, s3, skat;
};

// Computer1 (Sitz 2) mit fünf Kreuz-Trümpfen samt Kreuz-Buben und vier Assen.
const Verteilung kKreuzlang = {
    {"Pik-Bube", "Herz-Bube", "Kreuz-Dame", "Kreuz-8", "Kreuz-7", "Pik-10", "Pik-König", "Herz-König",
     "Herz-Dame", "Karo-10"},
    {"Kreuz-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-9", "Herz-As", "Herz-10", "Pik-As", "Karo-As",
     "Karo-7"},
    {"Karo-Bube", "Pik-Dame", "Pik-9", "Pik-8", "Pik-7", "Herz-9", "Herz-8", "Herz-7", "Karo-König", "Karo-Dame"},
    {"Karo-9", "Karo-8"}};
// Computer1 mit Kreuz- und Pik-Bube, Herz-As und -10 und Karo-As gegen einen Grand.
const Verteilung kGrandGegner = {
    {"Herz-Bube", "Karo-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-Dame", "Kreuz-9", "Pik-As",
     "Pik-10", "Herz-7"},
    {"Kreuz-Bube", "Pik-Bube", "Herz-As", "Herz-10", "Herz-König", "Karo-As", "Pik-König", "Pik-Dame", "Karo-7",
     "Karo-8"},
    {"Kreuz-8", "Kreuz-7", "Pik-9", "Pik-8", "Pik-7", "Herz-Dame", "Herz-9", "Herz-8", "Karo-10", "Karo-König"},
    {"Karo-Dame", "Karo-9"}};
// Dasselbe mit den roten Buben bei Computer1 und zwei Assen: kein Kontra.
const Verteilung kGrandRoteBuben = {
    {"Kreuz-Bube", "Pik-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-Dame", "Kreuz-9", "Pik-As",
     "Pik-10", "Herz-7"},
    {"Herz-Bube", "Karo-Bube", "Herz-As", "Herz-10", "Herz-König", "Karo-As", "Pik-König", "Pik-Dame", "Karo-7",
     "Karo-8"},
    {"Kreuz-8", "Kreuz-7", "Pik-9", "Pik-8", "Pik-7", "Herz-Dame", "Herz-9", "Herz-8", "Karo-10", "Karo-König"},
    {"Karo-Dame", "Karo-9"}};
// Der Anwender mit sieben Kreuz-Trümpfen (Kreuz- und Pik-Bube) und zwei Assen.
const Verteilung kSiebenTruempfe = {
    {"Kreuz-Bube", "Pik-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-Dame", "Kreuz-9", "Herz-As",
     "Pik-As", "Karo-7"},
    {"Herz-Bube", "Karo-Bube", "Kreuz-8", "Kreuz-7", "Herz-10", "Herz-König", "Herz-Dame", "Pik-10",
     "Pik-König", "Karo-As"},
    {"Pik-Dame", "Pik-9", "Pik-8", "Pik-7", "Herz-9", "Herz-8", "Herz-7", "Karo-10", "Karo-König", "Karo-Dame"},
    {"Karo-9", "Karo-8"}};
// Der Anwender mit drei Buben (samt Kreuz-Buben) und drei Assen.
const Verteilung kDreiBuben = {
    {"Kreuz-Bube", "Pik-Bube", "Herz-Bube", "Kreuz-As", "Kreuz-10", "Kreuz-König", "Kreuz-Dame", "Kreuz-9",
     "Herz-As", "Pik-As"},
    {"Karo-7", "Karo-Bube", "Kreuz-8", "Kreuz-7", "Herz-10", "Herz-König", "Herz-Dame", "Pik-10", "Pik-König",
     "Karo-As"},
    {"Pik-Dame", "Pik-9", "Pik-8", "Pik-7", "Herz-9", "Herz-8", "Herz-7", "Karo-10", "Karo-König", "Karo-Dame"},
    {"Karo-9", "Karo-8"}};

struct Fall {
    const char* name;
    const Verteilung* v;
    int spielart;
    bool schneiderAngesagt;
    bool re;        // Re des Anwenders (Sitz 1) statt Kontra von Sitz 2 gefragt
    int kontra;     // Spiel.Kontra vor der Frage
    bool erlaubt;   // Hausregel Kontra/Re
    bool erwartet;
    const char* regel;  // in der Spur ("" = keine Spur erwartet)
};

class KontraReRegeln : public ::testing::TestWithParam<Fall> {};

TEST_P(KontraReRegeln, EntscheidungUndSpur) {
    const Fall& f = GetParam();
    Tisch t;
    test::Verteilen(t, f.v->s1, f.v->s2, f.v->s3, f.v->skat);
    int s = 1;
    for (int p = 1; p <= 3; ++p, s = NaechsterSitz(s)) t.Spieler[s].Position = p;
    t.Phase = 1;
    BlaetterBewerten(t);
    test::Ansagen(t, f.spielart, 1);
    t.Spiel.SchneiderAngesagt = f.schneiderAngesagt;
    t.Spiel.Hand = true;
    t.Spiel.Stich = 1;
    t.Stiche[1].Ausspieler = 1;
    t.Stiche[1].Naechste = 1;
    t.Phase = 4;
    t.KontraReErlaubt = f.erlaubt;
    t.Spiel.Kontra = f.kontra;
    KISpur spur;
    t.Spur = &spur;
    const bool antwort = f.re ? ReSagen(t, 1) : KontraSagen(t, 2);
    EXPECT_EQ(antwort, f.erwartet) << f.name;
    const std::string zeile = std::string(f.re ? "1: Re: " : "2: Kontra: ") + f.regel;
    if (*f.regel) EXPECT_NE(std::find(spur.begin(), spur.end(), zeile), spur.end()) << f.name << ": " << zeile;
    else EXPECT_TRUE(spur.empty()) << f.name;
    // Dieselbe Frage gibt dieselbe Antwort.
    EXPECT_EQ(f.re ? ReSagen(t, 1) : KontraSagen(t, 2), antwort) << f.name;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KontraReRegeln,
    ::testing::Values(
        Fall{"kontra_fuenf_truempfe", &kKreuzlang, SpielKreuz, false, false, 0, true, true, "KontraTrumpflaenge"},
        Fall{"kein_kontra_drei_truempfe", &kKreuzlang, SpielHerz, false, false, 0, true, false, "KeinKontra"},
        Fall{"kein_kontra_gegen_null", &kKreuzlang, Null, false, false, 0, true, false, "KeinKontraGegenNull"},
        Fall{"kein_kontra_gegen_schneider_angesagt", &kKreuzlang, SpielKreuz, true, false, 0, true, false,
             "KeinKontraGegenAnsage"},
        Fall{"kein_kontra_ohne_hausregel", &kKreuzlang, SpielKreuz, false, false, 0, false, false, ""},
        Fall{"kein_zweites_kontra", &kKreuzlang, SpielKreuz, false, false, 3, true, false, ""},
        Fall{"kontra_gegen_grand", &kGrandGegner, Grand, false, false, 0, true, true, "KontraGegenGrand"},
        Fall{"kein_kontra_rote_buben", &kGrandRoteBuben, Grand, false, false, 0, true, false, "KeinKontra"},
        Fall{"re_sieben_truempfe", &kSiebenTruempfe, SpielKreuz, false, true, 2, true, true, "ReTrumpfstark"},
        Fall{"kein_re_drei_truempfe", &kSiebenTruempfe, SpielHerz, false, true, 2, true, false, "KeinRe"},
        Fall{"kein_re_grand_zwei_buben", &kSiebenTruempfe, Grand, false, true, 2, true, false, "KeinRe"},
        Fall{"kein_re_im_null", &kSiebenTruempfe, Null, false, true, 2, true, false, "KeinReImNull"},
        Fall{"kein_re_ohne_kontra", &kSiebenTruempfe, SpielKreuz, false, true, 0, true, false, ""},
        Fall{"re_grand_drei_buben", &kDreiBuben, Grand, false, true, 3, true, true, "ReGrandStark"}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace brix
