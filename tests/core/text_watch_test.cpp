// The watch through the real formatter: a table of chunks with the user's slots against the
// display line and the number of warning sounds.
#include "core/chat/build_prefixes.h"
#include "core/chat/format_chunk.h"
#include "core/chat/text_watch.h"
#include "stand_ins/fixed_login_status.h"
#include "stand_ins/recording_ports.h"
#include "stand_ins/watch_values.h"
#include "support/case_names.h"
#include "support/expected_html.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velkor {
namespace {

using test::kFontEnd;
// Builds the font element expected around a piece of a display line. The face and size are the
// defaults that BuildPrefixes puts in for empty values, so these helpers fit a fixture that was
// set up with empty ones. The argument goes in as it stands: callers write the entities
// themselves.
std::string Blue(const std::string& html) {
    return "<FONT face=Arial size=2 color=\"#0000FF\">" + html + kFontEnd;
}
std::string Green(const std::string& html) {
    return "<FONT face=Arial size=2 color=\"#008000\">" + html + kFontEnd;
}
std::string Red(const std::string& html) {
    return "<FONT face=Arial size=2 color=\"#FF0000\">" + html + kFontEnd;
}
std::string Purple(const std::string& html) {
    return "<FONT face=Arial size=2 color=\"#800080\">" + html + kFontEnd;
}
// The colour of ordinary text. A hit inside such text is a Red element nested in the Black one, so
// rows pass Red(...) as part of the argument.
std::string Black(const std::string& html) {
    return "<FONT face=Arial size=2 color=\"#000000\">" + html + kFontEnd;
}

class TextWatchTest : public ::testing::Test {
protected:
    TextWatchTest() { BuildPrefixes("", "", "", state); }

    // One chunk's handling as far as the watch goes: the sound box, then the formatter.
    std::string Handle(const std::string& chunk) {
        watch.BeginRead();
        return FormatChunk(chunk, state, watch);
    }

    stand_ins::WatchValues controls;
    LinePrefixes state;
    stand_ins::FixedLoginStatus login;
    stand_ins::CountingSoundPlayer player;
    // Declared last because members are built in the order of declaration and the watch is given
    // the ones above. Tests change controls and login after this point and expect the next chunk
    // to follow the new values.
    TextWatch watch{controls, login, player, "/opt/velkor"};
};

// A slot of a row: its text in Windows-1252 bytes.
struct SlotBytes {
    // Kept as bytes so that rows can write 8-bit letters as escapes; the test converts them with
    // Windows1252Text.
    const char* text;
    // Ticked lets a hit in the prompt turn it red and sound; unticked leaves the prompt green.
    bool promptTicked;
};

struct WatchCase {
    const char* name;
    std::vector<SlotBytes> slots; // slots 0, 1, ... in order; the rest stay empty
    bool sound;
    bool loggedIn;
    std::string chunk;
    std::string lineHtml;
    // Warnings expected for the whole chunk: 0 or 1, however many hits it has.
    std::size_t sounds;
};

// What the formatter makes of the "1835 " before a prompt: the stamp and its space in blue, then
// one more space outside the element. It stands above the table because the rows use it while they
// are initialised, and that runs from top to bottom.
const std::string stamp = Blue("1835 ") + " ";
// Slots are tried from the lowest number, and the first that occurs decides, wherever its text
// stands. In "Heard DX, then CQ and CQ again" slot 3 holds "cq" and slot 5 "dx": DX comes earlier
// in the line, yet the first CQ is marked. Prompt and body are searched separately, and the body
// needs a login while the prompt alert does not.
const WatchCase kMarksHitsAndSoundsOncePerChunk[] = {
    {.name = "the lowest slot that occurs decides: unticked keeps the prompt green",
     .slots = {{"q0a", false}, {"Q0ABC", true}},
     .sound = true,
     .loggedIn = false,
     .chunk = "1835 Q0ABC> hello\r\n",
     .lineHtml = stamp + Green("Q0ABC") + Black("&gt; hello<br>"),
     .sounds = 0},
    {.name = "prompt alert and body hit: red twice, one sound",
     .slots = {{"Q0ABC", true}, {"hello", false}},
     .sound = true,
     .loggedIn = true,
     .chunk = "1835 Q0ABC> hello there\r\n",
     .lineHtml = stamp + Red("Q0ABC") + Black("&gt; " + Red("hello") + " there<br>"),
     .sounds = 1},
    {.name = "sound box unticked: red all the same, no sound",
     .slots = {{"Q0ABC", true}, {"hello", false}},
     .sound = false,
     .loggedIn = true,
     .chunk = "1835 Q0ABC> hello there\r\n",
     .lineHtml = stamp + Red("Q0ABC") + Black("&gt; " + Red("hello") + " there<br>"),
     .sounds = 0},
    {.name = "not logged in: no body mark, the prompt alert still works",
     .slots = {{"Q0ABC", true}, {"hello", false}},
     .sound = true,
     .loggedIn = false,
     .chunk = "1835 Q0ABC> hello there\r\n",
     .lineHtml = stamp + Red("Q0ABC") + Black("&gt; hello there<br>"),
     .sounds = 1},
    {.name = "unticked prompt hit, body hit of the same slot",
     .slots = {{"q0abc", false}},
     .sound = true,
     .loggedIn = true,
     .chunk = "1835 Q0ABC> Q0ABC is here\r\n",
     .lineHtml = stamp + Green("Q0ABC") + Black("&gt; " + Red("Q0ABC") + " is here<br>"),
     .sounds = 1},
    {.name = "only the first occurrence of the lowest matching slot",
     .slots = {{"", false}, {"", false}, {"", false}, {"cq", false}, {"", false}, {"dx", false}},
     .sound = true,
     .loggedIn = true,
     .chunk = "Heard DX, then CQ and CQ again\r\n",
     .lineHtml = Black("Heard DX, then " + Red("CQ") + " and CQ again<br>"),
     .sounds = 1},
    {.name = "the formatter's markup is never matched",
     .slots = {{"FONT", true},
               {"Arial", true},
               {"80", true},
               {"color", true},
               {"&gt;", true},
               {"br", true}},
     .sound = true,
     .loggedIn = true,
     .chunk = "1835Z DX de Q0ABC: 14025.0 Q0XYZ cw\r\n",
     .lineHtml = Blue("1835Z") + Purple(" DX de Q0ABC: 14025.0 Q0XYZ cw<br>"),
     .sounds = 0},
    {.name = "the time stamp is not part of the prompt, nor of a chat body",
     .slots = {{"1835", true}},
     .sound = true,
     .loggedIn = true,
     .chunk = "1835 Q0ABC> hi\r\n",
     .lineHtml = stamp + Green("Q0ABC") + Black("&gt; hi<br>"),
     .sounds = 0},
    {.name = "a DX spot's body begins at its sixth character",
     .slots = {{"Z D", false}},
     .sound = true,
     .loggedIn = true,
     .chunk = "1200Z DX de Q0ABC: 7001.0 Q9AA\r\n",
     .lineHtml = Blue("1200Z") + Purple(" DX de Q0ABC: 7001.0 Q9AA<br>"),
     .sounds = 0},
    {.name = "< in a watch text is shown escaped inside the red element",
     .slots = {{"<b>", false}},
     .sound = true,
     .loggedIn = true,
     .chunk = "say <B>hi\r\n",
     .lineHtml = Black("say " + Red("&lt;B&gt;") + "hi<br>"),
     .sounds = 1},
    {.name =
         "a hit at the first character of a chat body: no black wrapper before it, the rest black",
     .slots = {{">hel", false}},
     .sound = true,
     .loggedIn = true,
     .chunk = "1835 Q0ABC>hello\r\n",
     .lineHtml = stamp + Green("Q0ABC") + Red("&gt;hel") + Black("lo<br>"),
     .sounds = 1},
    {.name = "a watch text of spaces matches the first run of that many",
     .slots = {{"  ", false}},
     .sound = true,
     .loggedIn = true,
     .chunk = "a b  c   d",
     .lineHtml = Black("a b" + Red("  ") + "c   d"),
     .sounds = 1},
    {.name = "8-bit letters match without regard to case",
     .slots = {{"\xE9t\xE9 c\x9Cur \xFF", false}},
     .sound = true,
     .loggedIn = true,
     .chunk = "L'\xC9T\xC9 C\x8CUR \x9F!",
     .lineHtml = Black("L'" + Red("\xC9T\xC9 C\x8CUR \x9F") + "!"),
     .sounds = 1},
    {.name = "÷ is no letter: it does not match ×",
     .slots = {{"\xF7", false}},
     .sound = true,
     .loggedIn = true,
     .chunk = "2 \xD7 3",
     .lineHtml = Black("2 \xD7 3"),
     .sounds = 0},
    {.name = "empty slots are skipped, later ones still watch",
     .slots = {{"", true}, {"", true}, {"73", true}},
     .sound = true,
     .loggedIn = true,
     .chunk = "1835 Q0ABC> 73 all\r\n",
     .lineHtml = stamp + Green("Q0ABC") + Black("&gt; " + Red("73") + " all<br>"),
     .sounds = 1},
};

// Takes the fixture and the row from two bases, since TestWithParam would bring in a second
// ::testing::Test.
class MarksHitsAndSoundsOncePerChunk : public TextWatchTest,
                                       public ::testing::WithParamInterface<WatchCase> {};

TEST_P(MarksHitsAndSoundsOncePerChunk, Row) {
    const WatchCase& c = GetParam();
    SCOPED_TRACE(c.name);
    controls = {};
    // Fills the slots from 0 upwards; those beyond the row's list stay empty and so match nothing.
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
        controls.watchSlots[i] = {Windows1252Text(c.slots[i].text), c.slots[i].promptTicked};
    }
    controls.sound = c.sound;
    login.loggedIn = c.loggedIn;
    player.played.clear();
    // The line is checked first because Handle is what makes the sounds counted in the next check.
    EXPECT_EQ(Handle(c.chunk), c.lineHtml);
    EXPECT_EQ(player.played.size(), c.sounds);
}

INSTANTIATE_TEST_SUITE_P(TextWatchTest, MarksHitsAndSoundsOncePerChunk,
                         ::testing::ValuesIn(kMarksHitsAndSoundsOncePerChunk),
                         test::CaseNames(&WatchCase::name));

TEST_F(TextWatchTest, PlaysWarningWavFromTheProgramFolderOncePerChunk) {
    controls.watchSlots[0] = {Windows1252Text("Q0ABC"), true};
    controls.sound = true;
    login.loggedIn = true;
    // The prompt and the body both hit here, and still there is one sound. The second chunk hits
    // again in its prompt and the third has no hit, which makes two sounds in all.
    Handle("1835 Q0ABC> Q0ABC calling Q0ABC\r\n");
    Handle("1836 Q0ABC> again\r\n");
    Handle("nothing to see\r\n");
    EXPECT_EQ(player.played, (std::vector<std::filesystem::path>{"/opt/velkor/warning.wav",
                                                                 "/opt/velkor/warning.wav"}));
}

TEST_F(TextWatchTest, ReadsTheBoxesAfreshForEveryChunk) {
    login.loggedIn = true;
    controls.sound = false;
    controls.watchSlots[0] = {Windows1252Text("hello"), false};
    // The hit starts the text, so no empty black element stands before it.
    EXPECT_EQ(Handle("hello\r\n"), Red("hello") + Black("<br>"));
    EXPECT_TRUE(player.played.empty());

    controls.sound = true;
    controls.watchSlots[0] = {Windows1252Text(""), false};
    // Slot 0 has been emptied, so the search goes on to slot 8, whose "LO" is found in "hello"
    // without regard to case.
    controls.watchSlots[8] = {Windows1252Text("LO"), false};
    EXPECT_EQ(Handle("hello\r\n"), Black("hel" + Red("lo") + "<br>"));
    EXPECT_EQ(player.played.size(), 1u);
}

TEST_F(TextWatchTest, NothingSoundsBeforeAChunkHasBegun) {
    controls.watchSlots[0] = {Windows1252Text("Q0ABC"), true};
    controls.sound = true;
    // The box is ticked, but no BeginRead has taken notice of it yet, so this call must stay
    // silent.
    watch.PlayWarning();
    EXPECT_TRUE(player.played.empty());
    watch.BeginRead();
    // The silent call above has not used up the one warning of this chunk.
    EXPECT_FALSE(watch.AlertDone());
    watch.PlayWarning();
    // The second call in the same chunk is ignored, which keeps the count below at 1.
    watch.PlayWarning();
    EXPECT_TRUE(watch.AlertDone());
    EXPECT_EQ(player.played.size(), 1u);
}

} // namespace
} // namespace velkor
