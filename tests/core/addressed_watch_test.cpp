// Lines addressed to the user ("(PA0ABC) hi"): marked red and alerted as a watch hit is, with
// no watch box set up, once per line; the sound at most once per read.
#include "core/chat/addressed_watch.h"
#include "core/chat/alerting_watch.h"
#include "core/chat/build_prefixes.h"
#include "core/chat/format_read.h"
#include "core/chat/text_watch.h"
#include "stand_ins/fixed_login_status.h"
#include "stand_ins/recording_ports.h"
#include "stand_ins/watch_values.h"
#include "support/case_names.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velkor {
namespace {

// Joins the sender and the line with " | ", so a single string comparison checks both, and the
// vector keeps the order of the alerts.
class RecordedHits final : public WatchAlert {
public:
    void WatchHit(const std::string& sender, const std::string& line) override {
        lines.push_back(sender + " | " + line);
    }
    std::vector<std::string> lines;
};

// One row is one read. The case test looks for a single marked text, so in the row with two lines
// only the first line's "(PA0ABC)" is checked as red, while alerts must list both lines in order.
struct AddressedCase {
    const char* name;
    const char* read;
    const char* marked; // the red element's text, or "" for none
    std::vector<std::string> alerts;
};

// The end of an opening font tag, up to its ">". Text appended to it must therefore stand at the
// very start of the red element.
const char* const kRedColour = " color=\"#FF0000\">";

const AddressedCase kLinesAddressedToYou[] = {
    {.name = "your callsign in brackets",
     .read = "1835 DL7ZQM> (PA0ABC) hi Jan, 144.310?\r\n",
     .marked = "(PA0ABC)",
     .alerts = {"DL7ZQM | (PA0ABC) hi Jan, 144.310?"}},
    {.name = "any letter case, blanks inside",
     .read = "1835 DL7ZQM Juergen> ( pa0abc ) hi\r\n",
     .marked = "( pa0abc )",
     .alerts = {"DL7ZQM Juergen | ( pa0abc ) hi"}},
    {.name = "a longer callsign is another station",
     .read = "1835 DL7ZQM> (PA0ABCD) hi\r\n",
     .marked = "",
     .alerts = {}},
    {.name = "not at the start of the message",
     .read = "1835 DL7ZQM> x (PA0ABC) hi\r\n",
     .marked = "",
     .alerts = {}},
    {.name = "in the prompt only", .read = "1835 (PA0ABC)> hi all\r\n", .marked = "", .alerts = {}},
    {.name = "another station's line",
     .read = "1835 DL7ZQM> (PA3XKV) hi\r\n",
     .marked = "",
     .alerts = {}},
    {.name = "other text is no chat line",
     .read = "(PA0ABC) has logged in\r\n",
     .marked = "",
     .alerts = {}},
    {.name = "no closing bracket",
     .read = "1835 DL7ZQM> (PA0ABC hi\r\n",
     .marked = "",
     .alerts = {}},
    {.name = "two lines of one read: two alerts",
     .read = "1835 DL7ZQM> (PA0ABC) hi\r\n1836 G4XQJ> (pa0abc) me too\r\n",
     .marked = "(PA0ABC)",
     .alerts = {"DL7ZQM | (PA0ABC) hi", "G4XQJ | (pa0abc) me too"}},
    {.name = "a watch text's own hit comes first, one alert",
     .read = "1835 DL7ZQM> (PA0ABC) tropo\r\n",
     .marked = "tropo",
     .alerts = {"DL7ZQM | (PA0ABC) tropo"}},
};

class LinesAddressedToYou : public ::testing::TestWithParam<AddressedCase> {
protected:
    // The body runs after the member watch has been built, so the cases count on watch looking at
    // login and controls at each read and not keeping what they held at its construction. Slot 1
    // holds "tropo" for the row where a watch text and the user's callsign meet in one line.
    LinesAddressedToYou() {
        BuildPrefixes("", "", "", state);
        login.loggedIn = true;
        controls.watchSlots[1] = {Windows1252Text("tropo"), false};
        controls.sound = true;
    }

    // Each call stands for one read: the text watch is wrapped by the addressed watch, and that by
    // the alerting one, which gets BeginRead before any formatting. The wrappers are new each
    // time, but state, watch, sound and alerts live as long as the fixture, so hits add up over
    // several calls. The callsign comes with a blank on both sides, so the rows that match also
    // show that these blanks don't count.
    std::string Read(const std::string& read, bool on = true) {
        AddressedWatch addressed(
            watch, login, [] { return std::string(" PA0ABC "); }, on);
        AlertingWatch alerting(addressed, &alerts);
        alerting.BeginRead();
        return FormatRead(read, state, alerting);
    }

    LinePrefixes state;
    stand_ins::FixedLoginStatus login;
    stand_ins::WatchValues controls;
    stand_ins::CountingSoundPlayer sound;
    // Built from controls, login and sound, so it must stay declared below them: members are
    // initialised in the order of their declaration.
    TextWatch watch{controls, login, sound, "/program"};
    RecordedHits alerts;
};

// An empty marked text means no red anywhere in the HTML and no sound.
TEST_P(LinesAddressedToYou, Case) {
    const AddressedCase& c = GetParam();
    const std::string html = Read(c.read);
    const std::string marked = std::string(c.marked);
    if (marked.empty()) {
        EXPECT_EQ(html.find(kRedColour), std::string::npos) << html;
        EXPECT_TRUE(sound.played.empty());
    } else {
        // The closing tag right after the text fixes where the red ends: for "(PA0ABC) hi" the
        // brackets are red and " hi" is not.
        EXPECT_NE(html.find(kRedColour + marked + "</font>"), std::string::npos) << html;
        EXPECT_EQ(sound.played.size(), 1U); // once per read
    }
    EXPECT_EQ(alerts.lines, c.alerts);
}

INSTANTIATE_TEST_SUITE_P(AddressedWatch, LinesAddressedToYou,
                         ::testing::ValuesIn(kLinesAddressedToYou),
                         test::CaseNames([](const AddressedCase& c) { return c.name; }));

// A plain TEST_F on the parameterised fixture has no row, so GetParam must not be called here.
TEST_F(LinesAddressedToYou, OffOrBeforeTheLoginNothingIsMarked) {
    EXPECT_EQ(Read("1835 DL7ZQM> (PA0ABC) hi\r\n", false).find(kRedColour), std::string::npos);
    login.loggedIn = false;
    EXPECT_EQ(Read("1835 DL7ZQM> (PA0ABC) hi\r\n").find(kRedColour), std::string::npos);
    // Alerts and sounds pile up in the fixture, so one check at the end covers both reads.
    EXPECT_TRUE(alerts.lines.empty());
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(LinesAddressedToYou, YourOwnEchoedLinesHaveADarkBluePromptAndNoAlert) {
    const std::string html = Read("1835 pa0abc Jan> (G4XQJ) hello Nigel\r\n");
    // The echoed callsign is in small letters and followed by a name, yet the whole prompt turns
    // blue. The next check has the black element begin at "&gt;", so the blue stops before it.
    EXPECT_NE(html.find(" color=\"#0000C0\">pa0abc Jan</font>"), std::string::npos) << html;
    EXPECT_NE(html.find(" color=\"#000000\">&gt; (G4XQJ) hello Nigel<br></font>"),
              std::string::npos)
        << html;
    // Checked before slot 0 is filled below, because that slot's hit is a real one.
    EXPECT_TRUE(alerts.lines.empty());
    EXPECT_TRUE(sound.played.empty());
    // Another station's prompt stays green; a ticked prompt box's hit stays red.
    EXPECT_NE(Read("1835 PA0ABCD> hi\r\n").find(" color=\"#008000\">PA0ABCD</font>"),
              std::string::npos);
    controls.watchSlots[0] = {Windows1252Text("PA0ABC"), true};
    // The slot holds only "PA0ABC", but the whole prompt "PA0ABC Jan" turns red, and red wins over
    // the blue of the user's own lines.
    EXPECT_NE(Read("1836 PA0ABC Jan> hi\r\n").find(" color=\"#FF0000\">PA0ABC Jan</font>"),
              std::string::npos);
    // Off, the prompt is green as any.
    controls.watchSlots[0] = {};
    EXPECT_NE(Read("1837 PA0ABC> hi\r\n", false).find(" color=\"#008000\">PA0ABC</font>"),
              std::string::npos);
}

} // namespace
} // namespace velkor
