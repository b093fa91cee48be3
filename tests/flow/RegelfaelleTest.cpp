// Regelfälle an Protokollen des Skatservers: brix-skat-cli replay-iss spielt
// jede Zeile durch den Spielablauf (Reizen, Ansage, Kartenspiel, Auswertung);
// erwartet werden die genannten Felder der Ergebniszeile in dieser Reihenfolge.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/Prozess.h"

namespace {

struct Regelfall {
    const char* Was;
    const char* Zeile;
    const char* Erwartet;  // Felder der Ergebniszeile, in dieser Reihenfolge
};

// Die Karten spielt jeder Sitz regelgerecht; Augen und Stiche sind nachgezählt.
const Regelfall kFaelle[] = {
    {"Pik Hand ohne 4 bei 66, der Pik-Bube liegt im Skat: ohne 1; der Anwender sagt an, gespielt und überreizt",
     "(;GM[Skat]PC[International Skat Server]CO[]SE[1]ID[A1]DT[2026-01-01/00:00:00/UTC]P0[a]P1[b]P2[c]R0[]R1[]R2[]"
     "MV[w CA.CT.HA.SA.ST.SK.SQ.S9.S8.S7.CJ.HJ.CK.CQ.C9.C8.C7.HT.HK.HQ.DJ.H9.H8.H7.DA.DT.DK.DQ.D9.D8.SJ.D7 "
     "1 66 0 y 1 p 2 p 0 SH "
     "0 CA 1 CK 2 DJ 2 H9 0 HA 1 HT "
     "0 CT 1 CQ 2 H8 0 SA 1 CJ 2 H7 "
     "1 HJ 2 DA 0 ST 1 C9 2 DT 0 SK "
     "0 SQ 1 C8 2 DK 0 S9 1 C7 2 DQ "
     "0 S8 1 HK 2 D9 0 S7 1 HQ 2 D8 "
     "]R[d:0 loss v:-132 m:-1 overbid p:67 t:7 s:0 z:0 p0:0 p1:0 p2:0 l:-1 to:-1 r:0] ;)",
     "d:0 Pik hand:1 angesagt:- loss overbid p:67 t:7 v:-132"},
    {"dasselbe Blatt bei einem entfernten Sitz; mit Schneider nur 4 x 11 = 44, weniger als 66",
     "(;GM[Skat]PC[International Skat Server]CO[]SE[1]ID[A2]DT[2026-01-01/00:00:00/UTC]P0[a]P1[b]P2[c]R0[]R1[]R2[]"
     "MV[w CJ.HJ.CK.CQ.C9.C8.C7.HT.HK.HQ.CA.CT.HA.SA.ST.SK.SQ.S9.S8.S7.DJ.H9.H8.H7.DA.DT.DK.DQ.D9.D8.SJ.D7 "
     "1 66 0 p 2 p 1 SH "
     "0 CJ 1 SA 2 DJ 0 HJ 1 ST 2 H9 "
     "0 CK 1 CA 2 H8 1 CT 2 H7 0 CQ "
     "1 HA 2 DA 0 HT 1 SK 2 DT 0 C9 "
     "1 SQ 2 DK 0 C8 1 S9 2 DQ 0 C7 "
     "1 S8 2 D9 0 HK 1 S7 2 D8 0 HQ "
     "]R[d:1 loss v:-132 m:-1 overbid p:93 t:8 s:1 z:0 p0:0 p1:0 p2:0 l:-1 to:-1 r:0] ;)",
     "d:1 Pik hand:1 angesagt:- loss overbid p:93 t:8 s:1 v:-132"},
    {"240 gehalten, danach passen Mittel- und Hinterhand (der nächste Wert wäre 264)",
     "(;GM[Skat]PC[International Skat Server]CO[]SE[1]ID[B1]DT[2026-01-01/00:00:00/UTC]P0[a]P1[b]P2[c]R0[]R1[]R2[]"
     "MV[w CJ.SJ.HJ.DJ.CA.CT.CK.CQ.C9.C8.C7.SA.ST.SK.SQ.S9.S8.S7.HA.HT.HK.HQ.H9.H8.H7.DA.DT.DK.DQ.D9.D8.D7 "
     "1 240 0 y 1 p 2 p 0 GHO "
     "0 CJ 1 C7 2 HK 0 SJ 1 SA 2 HQ "
     "0 HJ 1 ST 2 H9 0 DJ 1 SK 2 H8 "
     "0 CA 1 SQ 2 H7 0 CT 1 S9 2 DA "
     "0 CK 1 S8 2 DT 0 CQ 1 S7 2 DK "
     "0 C9 1 HA 2 DQ 0 C8 1 HT 2 D9 "
     "]R[d:0 win v:264 m:4 bidok p:120 t:10 s:1 z:1 p0:0 p1:0 p2:0 l:-1 to:-1 r:0] ;)",
     "d:0 Grand ouvert hand:1 ouvert:1 win bidok t:10 v:264"},
    {"Sprung von Hinterhand 35 -> 40 gegen Mittelhand: Kreuz Hand mit 1 (36) ist bei 40 überreizt",
     "(;GM[Skat]PC[International Skat Server]CO[]SE[1]ID[C1]DT[2026-01-01/00:00:00/UTC]P0[a]P1[b]P2[c]R0[]R1[]R2[]"
     "MV[w HA.HT.HK.HQ.H9.H8.H7.DA.DT.CA.SJ.HJ.SA.ST.SK.SQ.S9.DQ.D9.D8.CJ.DJ.DK.CT.CK.CQ.C9.C8.C7.S8.S7.D7 "
     "1 18 0 y 1 20 0 y 1 22 0 y 1 23 0 y 1 24 0 y 1 27 0 y 1 30 0 y 1 33 0 y 1 35 0 p 2 40 1 p 2 CH "
     "0 HA 1 SJ 2 CJ 2 DJ 0 CA 1 HJ "
     "1 SA 2 S8 0 HT 1 ST 2 DK 0 HK "
     "1 SK 2 CT 0 HQ 2 CK 0 H9 1 SQ "
     "2 CQ 0 H8 1 S9 2 C9 0 H7 1 DQ "
     "2 C8 0 DA 1 D9 2 C7 0 DT 1 D8 "
     "]R[d:2 loss v:-96 m:1 overbid p:66 t:7 s:0 z:0 p0:0 p1:0 p2:0 l:-1 to:-1 r:0] ;)",
     "d:2 Kreuz hand:1 angesagt:- loss overbid p:66 t:7 v:-96"},
    {"Karo Hand ohne Ansage eines entfernten Sitzes, dem die Bewertung Schwarz zutraut: mit 2, schwarz = 6 x 9",
     "(;GM[Skat]PC[International Skat Server]CO[]SE[1]ID[D1]DT[2026-01-01/00:00:00/UTC]P0[a]P1[b]P2[c]R0[]R1[]R2[]"
     "MV[w HJ.CA.CT.CK.CQ.C9.C8.C7.SA.ST.CJ.SJ.DA.DT.DK.DQ.D9.D8.D7.HA.DJ.HT.HK.HQ.H9.H8.H7.SK.SQ.S9.S8.S7 "
     "1 18 0 p 2 p 1 DH "
     "0 HJ 1 CJ 2 DJ 1 SJ 2 HT 0 CA "
     "1 DA 2 HK 0 CT 1 DT 2 HQ 0 CK "
     "1 DK 2 H9 0 CQ 1 DQ 2 H8 0 C9 "
     "1 D9 2 H7 0 C8 1 D8 2 SK 0 C7 "
     "1 D7 2 SQ 0 SA 1 HA 2 S9 0 ST "
     "]R[d:1 win v:54 m:2 bidok p:120 t:10 s:1 z:1 p0:0 p1:0 p2:0 l:-1 to:-1 r:0] ;)",
     "d:1 Karo hand:1 ouvert:0 angesagt:- win bidok t:10 z:1 v:54"},
    {"Herz Hand, nur Schwarz angesagt, mit 2, schwarz gewonnen: 8 x 10",
     "(;GM[Skat]PC[International Skat Server]CO[]SE[1]ID[E1]DT[2026-01-01/00:00:00/UTC]P0[a]P1[b]P2[c]R0[]R1[]R2[]"
     "MV[w CJ.SJ.HA.HT.HK.HQ.H9.H8.H7.CA.HJ.CT.CK.CQ.C9.C8.C7.SA.ST.SK.DJ.SQ.S9.S8.S7.DA.DT.DK.DQ.D9.D8.D7 "
     "1 18 0 y 1 p 2 p 0 HHZ "
     "0 CJ 1 HJ 2 DJ 0 SJ 1 CT 2 SQ "
     "0 HA 1 CK 2 S9 0 HT 1 CQ 2 S8 "
     "0 HK 1 C9 2 S7 0 HQ 1 C8 2 DA "
     "0 H9 1 C7 2 DT 0 H8 1 SA 2 DK "
     "0 H7 1 ST 2 DQ 0 CA 1 SK 2 D9 "
     "]R[d:0 win v:80 m:2 bidok p:120 t:10 s:1 z:1 p0:0 p1:0 p2:0 l:-1 to:-1 r:0] ;)",
     "d:0 Herz hand:1 angesagt:SZ win bidok t:10 z:1 v:80"},
};

std::vector<std::string> Woerter(const std::string& s) {
    std::vector<std::string> w;
    std::istringstream ein(s);
    for (std::string x; ein >> x;) w.push_back(x);
    return w;
}

using brix::test::Ausfuehren;

TEST(Regelfaelle, ProtokolleErgebenDieErwartetenFelder) {
    const std::string pfad = ::testing::TempDir() + "/regelfaelle.iss";
    {
        std::ofstream aus(pfad);
        for (const Regelfall& f : kFaelle) aus << f.Zeile << "\n";
    }
    std::istringstream zeilen(Ausfuehren(std::string(BRIX_CLI) + " replay-iss " + pfad));
    for (const Regelfall& f : kFaelle) {
        std::string zeile;
        std::getline(zeilen, zeile);
        SCOPED_TRACE(f.Was);
        EXPECT_EQ(zeile.find("abweichend"), std::string::npos) << zeile;
        const std::vector<std::string> ist = Woerter(zeile);
        std::size_t i = 1;  // Wort 0 ist die ID
        for (const std::string& feld : Woerter(f.Erwartet)) {
            while (i < ist.size() && ist[i] != feld) ++i;
            EXPECT_LT(i, ist.size()) << "fehlt: " << feld << "\n" << zeile;
            if (i == ist.size()) break;
            ++i;
        }
    }
}

}  // namespace
