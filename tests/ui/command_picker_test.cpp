/*
 * Checks how a picked command becomes the text of the input line and whether it is sent at once.
 * One test pins places in the list, a table pins the exact text for both kinds of entry, and the
 * last test runs the whole list through PickCommand, which ties the two together.
 */
#include "support/case_names.h"
#include "ui/input/command_picker.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(CommandPicker, ListsTheCommandsInOrder) {
    const auto& entries = CommandEntries();
    // This has to stop the test on failure: the fixed indices below, up to 18, would read past the
    // end of a shorter list. A command added in the middle changes this count and the index of the
    // pinned entries after it.
    ASSERT_EQ(entries.size(), 27u);
    EXPECT_EQ(entries.front(), "Help");
    EXPECT_EQ(entries[2], "Chat 144");
    EXPECT_EQ(entries[5], "Chat HF");
    EXPECT_EQ(entries[6], "DX spot");
    EXPECT_EQ(entries[7], "Set Ann");
    EXPECT_EQ(entries[15], "Show Config");
    EXPECT_EQ(entries[18], "Show Loc");
    EXPECT_EQ(entries.back(), "Quit");
}

struct PickCase {
    std::string entry;
    std::string inputText;
    bool sendNow;
};
const PickCase kTemplatesGoToTheInputLineAndEverythingElseIsSent[] = {
    {.entry = "DX spot", .inputText = "/DX qrg callsign [info]", .sendNow = false},
    {.entry = "Set name", .inputText = "/SET NAME YourName", .sendNow = false},
    {.entry = "Set QRA", .inputText = "/SET QRA YourLocator", .sendNow = false},
    {.entry = "Set QRG", .inputText = "/SET QRG bands(s)", .sendNow = false},
    {.entry = "Show Loc", .inputText = "/SHOW LOC callsign", .sendNow = false},
    {.entry = "Chat 144", .inputText = "/Chat 144", .sendNow = true},
    {.entry = "Show DX",
     .inputText = "/Show DX",
     .sendNow = true}, // a sent entry keeps its own case
    {.entry = "Quit", .inputText = "/Quit", .sendNow = true},
    {.entry = "Set here", .inputText = "/Set here", .sendNow = true},
    // The comparison is exact: another case or extra blanks are no template.
    {.entry = "set qrg", .inputText = "/set qrg", .sendNow = true},
    {.entry = "DX spot ", .inputText = "/DX spot ", .sendNow = true},
};

class TemplatesGoToTheInputLineAndEverythingElseIsSent : public ::testing::TestWithParam<PickCase> {
};

TEST_P(TemplatesGoToTheInputLineAndEverythingElseIsSent, Row) {
    const PickCase& c = GetParam();
    // The entry goes in as Windows-1252 text and the result is compared byte by byte, so a changed
    // blank or letter case fails.
    const CommandPick pick = PickCommand(Windows1252Text(c.entry));
    EXPECT_EQ(pick.inputText.Bytes(), c.inputText) << c.entry;
    EXPECT_EQ(pick.sendNow, c.sendNow) << c.entry;
}

INSTANTIATE_TEST_SUITE_P(CommandPicker, TemplatesGoToTheInputLineAndEverythingElseIsSent,
                         ::testing::ValuesIn(kTemplatesGoToTheInputLineAndEverythingElseIsSent),
                         test::CaseNames(&PickCase::entry));

TEST(CommandPicker, EveryListedEntryIsEitherATemplateOrSentAsItStands) {
    int templates = 0;
    for (std::string_view entry : CommandEntries()) {
        const CommandPick pick = PickCommand(Windows1252Text(std::string(entry)));
        if (pick.sendNow) {
            EXPECT_EQ(pick.inputText.Bytes(), std::string("/").append(entry));
        } else {
            ++templates;
        }
    }
    // These are the five rows with sendNow false in the table above. The loop only counts
    // templates and does not check their texts, so a new template needs a row there as well as a
    // higher count here.
    EXPECT_EQ(templates, 5);
}

} // namespace
} // namespace velkor
