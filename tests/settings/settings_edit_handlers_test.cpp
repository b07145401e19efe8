// The edit handlers: which entry each control's change writes, and with what value.
#include "settings/ini_settings.h"
#include "settings/settings_edit_handlers.h"
#include "stand_ins/recording_ports.h"
#include "support/case_names.h"
#include "support/temp_folder.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace velkor {
namespace {

struct Write {
    std::string section;
    std::string key;
    std::string value;
    // EXPECT_EQ on whole vectors of writes needs this; section, key and value must all match
    // exactly, blanks and letter case included.
    bool operator==(const Write&) const = default;
};

// gtest finds this operator through the type's namespace and prints failures with it. The brackets
// make outer blanks visible, as in LOGIN->Callsign=[ EA4ABC ].
std::ostream& operator<<(std::ostream& out, const Write& write) {
    return out << write.section << "->" << write.key << "=[" << write.value << "]";
}

class RecordingSettings final : public SettingsStore {
public:
    // Kept in call order with repeats, so a handler that writes twice shows up as two entries.
    std::vector<Write> writes;
    Windows1252Text ReadIni(const std::string&, const std::string&) override { return {}; }
    void WriteIni(const std::string& section, const std::string& key,
                  const Windows1252Text& value) override {
        writes.push_back({section, key, value.Bytes()});
    }
};

struct EditCase {
    const char* name;
    // Takes the handlers as an argument because the table is built before any exist; each row then
    // acts on its own fresh set.
    std::function<void(SettingsEditHandlers&)> change;
    Write expected;
};
// Slots count from 0 in the handlers and from 1 in the keys, so slot 8 writes Text9 and Prompt9.
// Tick state 0 writes OFF, while 1 and the greyed state 2 both write ON. Texts go out as typed:
// three blanks stay three blanks, and an emptied callsign still writes an entry with an empty
// value.
const EditCase kEachChangeWritesItsOneEntry[] = {
    {"callsign untrimmed",
     [](auto& h) { h.OnCallsignChanged(Windows1252Text(" EA4ABC ")); },
     {"LOGIN", "Callsign", " EA4ABC "}},
    {"callsign emptied",
     [](auto& h) { h.OnCallsignChanged(Windows1252Text()); },
     {"LOGIN", "Callsign", ""}},
    {"password",
     [](auto& h) { h.OnPasswordChanged(Windows1252Text("p w")); },
     {"LOGIN", "Password", "p w"}},
    {"first watch text",
     [](auto& h) { h.OnWatchTextChanged(0, Windows1252Text("DX")); },
     {"WATCH_TEXTS", "Text1", "DX"}},
    {"last watch text, blanks kept",
     [](auto& h) { h.OnWatchTextChanged(8, Windows1252Text("   ")); },
     {"WATCH_TEXTS", "Text9", "   "}},
    {"prompt ticked", [](auto& h) { h.OnPromptClicked(0, 1); }, {"WATCH_TEXTS", "Prompt1", "ON"}},
    {"prompt greyed", [](auto& h) { h.OnPromptClicked(2, 2); }, {"WATCH_TEXTS", "Prompt3", "ON"}},
    {"last prompt unticked",
     [](auto& h) { h.OnPromptClicked(8, 0); },
     {"WATCH_TEXTS", "Prompt9", "OFF"}},
    {"sound ticked", [](auto& h) { h.OnSoundClicked(1); }, {"WATCH_TEXTS", "Sound", "ON"}},
    {"sound unticked", [](auto& h) { h.OnSoundClicked(0); }, {"WATCH_TEXTS", "Sound", "OFF"}},
    {"alignment ticked",
     [](auto& h) { h.OnAlignmentClicked(1); },
     {"BEHAVIOUR", "AutomaticAlignment", "ON"}},
    {"alignment unticked",
     [](auto& h) { h.OnAlignmentClicked(0); },
     {"BEHAVIOUR", "AutomaticAlignment", "OFF"}},
};

class EachChangeWritesItsOneEntry : public ::testing::TestWithParam<EditCase> {};

TEST_P(EachChangeWritesItsOneEntry, Row) {
    const EditCase& c = GetParam();
    RecordingSettings settings;
    SettingsEditHandlers handlers(settings);
    c.change(handlers);
    // Comparing the full list, not just its last entry, fails a row for a missing write as well as
    // for an extra one.
    EXPECT_EQ(settings.writes, std::vector<Write>{c.expected}) << c.name;
}

INSTANTIATE_TEST_SUITE_P(SettingsEditHandlers, EachChangeWritesItsOneEntry,
                         ::testing::ValuesIn(kEachChangeWritesItsOneEntry),
                         test::CaseNames(&EditCase::name));

TEST(SettingsEditHandlers, TypingACallsignIntoNoFileWritesEachKeystroke) {
    test::TempFolder folder;
    stand_ins::MemoryCredentialStore credentials;
    stand_ins::RecordingMessageBox messages;
    // A real IniSettings over a temporary folder replaces the recording store here, so the test
    // covers the path from handler to file bytes.
    IniSettings settings(folder.path(), credentials, messages);
    SettingsEditHandlers handlers(settings);

    handlers.OnCallsignChanged(Windows1252Text("E"));
    {
        // Closed before the next keystroke: on Windows an open file cannot be replaced.
        std::ifstream first(folder.path() / "VelkorClient.ini", std::ios::binary);
        // The file is opened in binary because text mode on Windows would turn each \r\n into \n
        // and hide the line endings being checked.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}),
                  "[LOGIN]\r\nCallsign=E\r\n");
    }
    handlers.OnCallsignChanged(Windows1252Text("EA"));
    handlers.OnCallsignChanged(Windows1252Text("EA4"));
    handlers.OnPasswordChanged(Windows1252Text("secret"));
    // Each keystroke replaces the value under the same key, so after E, EA and EA4 only the last
    // is read back.
    EXPECT_EQ(settings.ReadIni("LOGIN", "Callsign").Bytes(), "EA4");
    // The handler writes the password as an ordinary LOGIN entry, as the table above shows; it is
    // IniSettings that passes it to the credential store.
    EXPECT_EQ(credentials.stored, "secret");
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace velkor
