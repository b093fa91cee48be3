// Die Messenger-Notiz: die Erkennung über Fenstertitel und Prozessnamen, die
// Befehlsnamen der eigenen Prozesse aus /proc und das Lesen und Schreiben der
// Notiz, wie sie im Tischkanal steht.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "net/Messenger.h"

namespace brix {
namespace {

using Namen = std::vector<std::string>;

TEST(Messenger, ErkennungUeberFenstertitel) {
    struct Fall {
        Namen titel;
        Namen erwartet;
        const char* warum;
    };
    // Each case has the open window titles, the expected messenger names, and a reason printed on
    // failure.
    const Fall faelle[] = {
        {{}, {}, "nichts offen"},
        {{"Skype\u2122 - anna", "Xprt", "ICQ 6", "MSNUnnamedWindow", "CLayoutHostWnd-Tooltip"},
         {"Skype", "AIM", "ICQ", "MSN", "YAH"},
         "jeder Messenger, in der Reihenfolge des Fundes"},
        {{"CTicket", "Anmelden - AIM", "Skype", "CRTMx", "CRTC", "Xprt1"}, {"MSN", "AIM", "Skype"}, "jeder höchstens einmal"},
        {{"", "Default IME", "DDE Server Window", "Skype"}, {"Skype"}, "übersprungene Titel"},
        {{"skype", "icq", "msnunn", "Skyp", "XPRT"}, {}, "Groß- und Kleinschreibung zählt, der Anfang muss ganz passen"},
        {{"CLayoutHostWnd-Tooltip2", "CLayoutHostWnd"}, {}, "Yahoo nur mit dem ganzen Titel"},
        {{"Mein Skype", "Brix-Skat", "Anmelden"}, {"AIM"}, "nur am Anfang"},
    };
    // The cases show the rules. Each messenger is reported at most once, in order of first match,
    // and matching is case-sensitive at the start of a title. Empty titles and certain system
    // titles are skipped, and one messenger is matched only on its complete title.
    for (const Fall& f : faelle) EXPECT_EQ(MessengerErkennen(f.titel), f.erwartet) << f.warum;
}

TEST(Messenger, ErkennungUeberProzessnamen) {
    struct Fall {
        Namen namen;
        Namen erwartet;
    };
    const Fall faelle[] = {
        {{"bash", "skypeforlinux", "icq", "Xprt"}, {"Skype", "ICQ", "AIM"}},
        {{"SKYPE", "skypeforlinux"}, {"Skype"}},
        {{"bash", "ui_tests", "ngircd"}, {}},
    };
    // Several process names that belong to the same messenger still give a single entry. Unrelated
    // names give an empty list.
    for (const Fall& f : faelle) EXPECT_EQ(MessengerInProzessen(f.namen), f.erwartet);
}

// Der Testprozess selbst steht unter seinem Befehlsnamen in der Liste; ein
// Ordner ohne Prozesse gibt eine leere Liste.
TEST(Messenger, EigeneProzessnamenAusProc) {
    // The kernel keeps the process's command name in /proc/self/comm, so EigeneProzessnamen must
    // report this name.
    std::ifstream comm("/proc/self/comm");
    std::string selbst;
    ASSERT_TRUE(std::getline(comm, selbst));
    const Namen namen = EigeneProzessnamen();
    EXPECT_NE(std::find(namen.begin(), namen.end(), selbst), namen.end()) << selbst;
    // A missing directory gives an empty list instead of an error.
    EXPECT_TRUE(EigeneProzessnamen("/gibt/es/nicht").empty());
}

TEST(Messenger, NotizLesenUndSchreiben) {
    // When the off flag is set, only the off marker is written and the names are dropped.
    // Otherwise the list marker is followed by the names joined with commas, and an empty list
    // leaves the marker alone.
    EXPECT_EQ(MessengerNotizText({true, {"Skype"}}), "*BRIXMSGOFF*");
    EXPECT_EQ(MessengerNotizText({false, {"Skype", "ICQ"}}), "*BRIXMSGLIST*Skype,ICQ");
    EXPECT_EQ(MessengerNotizText({false, {}}), "*BRIXMSGLIST*");

    struct Fall {
        std::string text;
        std::optional<Messengernotiz> erwartet;
    };
    // When reading, the marker is matched without regard to case and names are returned in
    // canonical spelling. Unknown, repeated and empty entries are dropped, and text after a space
    // is ignored. After the off marker, any trailing text is ignored. The long note with forty
    // empty fields, an unknown marker, and a missing marker all give nullopt.
    const Fall faelle[] = {
        {"*BRIXMSGLIST*Skype,ICQ", Messengernotiz{false, {"Skype", "ICQ"}}},
        {"*brixmsglist*skype,yah,Aim,msn", Messengernotiz{false, {"Skype", "YAH", "AIM", "MSN"}}},
        {"*BRIXMSGLIST*", Messengernotiz{}},
        {"*BRIXMSGLIST*Skype,Skype,,Trillian,ICQ,", Messengernotiz{false, {"Skype", "ICQ"}}},
        {"*BRIXMSGLIST*Skype danach", Messengernotiz{false, {"Skype"}}},
        {"*BRIXMSGOFF*", Messengernotiz{true, {}}},
        {"*BRIXMSGOFF*Skype", Messengernotiz{true, {}}},
        {"*BRIXMSGLIST*" + std::string(40, ',') + "Skype," + std::string(40, 'x'), std::nullopt},
        {"*BRIXMSG*Skype", std::nullopt},
        {"Skype,ICQ", std::nullopt},
    };
    for (const Fall& f : faelle) EXPECT_EQ(MessengerNotizLesen(f.text), f.erwartet) << f.text;
}

}  // namespace
}  // namespace brix
