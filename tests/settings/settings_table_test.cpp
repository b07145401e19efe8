// The settings' declarations over the real INI file in a temporary folder: each kind takes a
// missing key, "on", "OFF", odd letter case, numbers out of range and Windows-1252 bytes as its
// readers always have, and writes the very bytes that the edit handlers wrote before.
#include "settings/ini_settings.h"
#include "settings/settings_table.h"
#include "settings/startup_settings.h"
#include "stand_ins/recording_ports.h"
#include "support/temp_folder.h"
#include "support/text_checks.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace velkor {
namespace {

namespace fs = std::filesystem;
using stand_ins::MemoryCredentialStore;
using stand_ins::RecordingMessageBox;
using test::FileText;

// How a test shows what a declaration read: "on"/"off", a number in decimal, the text's bytes.
using TakenValue = std::function<std::string(SettingsStore&)>;

// The declaration is captured by copy, so the returned function can be kept in a table row and
// called later, whatever has become of the argument. The helpers below do the same.
TakenValue AsFlag(const FlagSetting& flag) {
    // Both branches become a const char* here, and std::function turns it into the std::string
    // that TakenValue promises.
    return [flag](SettingsStore& settings) { return flag.Read(settings) ? "on" : "off"; };
}
// Shows what the caller gets in the end, after any default or limit has been applied: a stored
// "1000" for the zoom shows as "300". A number that reads as none shows as "0", so this helper
// cannot tell a missing entry from a stored zero; AsPlace can.
TakenValue AsNumber(const NumberSetting& number) {
    return [number](SettingsStore& settings) { return std::to_string(number.Read(settings)); };
}
// Goes through ReadIfAny rather than Read, because 0 and negative numbers are real places on a
// screen. "-1920" has to come back as "-1920", and a missing entry as "none" rather than as some
// number.
TakenValue AsPlace(const NumberSetting& number) {
    return [number](SettingsStore& settings) {
        const auto stored = number.ReadIfAny(settings);
        return stored ? std::to_string(*stored) : std::string("none");
    };
}
TakenValue AsText(const TextSetting& text) {
    return [text](SettingsStore& settings) { return text.Read(settings); };
}
// Hands over the raw bytes without converting them to another encoding, so a row can expect
// "EA\xD1O" and be compared byte for byte. The overload is picked by the declaration's type, which
// lets rows of both text kinds write AsText.
TakenValue AsText(const Windows1252Setting& text) {
    return [text](SettingsStore& settings) { return text.Read(settings).Bytes(); };
}
// The choice is turned back into its stored spelling by SpeakLinesValue, so the expected column
// holds that spelling and not the one in the file: a stored "all" is expected as "ALL", and the
// unknown "some" as the default "HITS".
TakenValue AsChoice(const ChoiceSetting<SpeakLines>& choice) {
    return [choice](SettingsStore& settings) {
        return std::string(SpeakLinesValue(choice.Read(settings)));
    };
}

// One row of the read test. Section and key are spelt out here instead of being taken from the
// declaration, so a row whose expected value differs from the default also pins where the
// declaration looks: "zoom 125" can only give 125 if kZoom really reads Zoom in VIEW.
struct DeclarationRead {
    const char* name;
    TakenValue read;
    const char* section;
    const char* key;
    // An empty string differs from none: it writes a bare "FontName=" line, whereas none leaves
    // the line out. The rows "font empty" and "font missing" cover both and expect Arial for each.
    std::optional<std::string> stored; // the entry's value in the file; none: no entry
    std::string expected;
};

// GoogleTest builds a new fixture for each TEST_F, so no file, password or message passes from one
// test to the next. Within a test, though, the rows of a table share the one settings object and
// the one file, which is why each loop resets the file itself.
class SettingsTableTest : public ::testing::Test {
protected:
    // The path has to be the one that IniSettings uses inside the folder: the read test puts its
    // text here for settings to find, and the write test looks here for what settings wrote.
    fs::path IniPath() const { return folder.path() / "VelkorClient.ini"; }
    // Replaces the whole file. Binary mode keeps each "\r\n" as the two bytes given, on platforms
    // that translate line ends too. The stream is a temporary, so it is flushed and closed before
    // the function returns and the next read sees the full text.
    void PutFile(const std::string& text) const {
        std::ofstream(IniPath(), std::ios::binary) << text;
    }

    // The order of these members matters. settings is initialised from the three above it, so it
    // must stay last; members are built in the order of declaration and destroyed in reverse, so
    // settings also goes before the things it was given.
    test::TempFolder folder;
    MemoryCredentialStore credentials;
    RecordingMessageBox messages;
    IniSettings settings{folder.path(), credentials, messages};
};

TEST_F(SettingsTableTest, EachKindTakesTheStoredTextAsItsReaderDoes) {
    // Designated initialisers must follow the order of DeclarationRead's members. The same stored
    // text recurs across kinds on purpose, because the kinds differ in how they take it: "on"
    // turns Sound on but leaves Prompt3 off, and "99999999999" gives 0 for a plain number but
    // "none" for a place.
    const DeclarationRead cases[] = {
        // On unless OFF, in any letter case.
        {.name = "chat log missing",
         .read = AsFlag(setting::kChatLog),
         .section = "BEHAVIOUR",
         .key = "ChatLog",
         .stored = std::nullopt,
         .expected = "on"},
        {.name = "chat log on",
         .read = AsFlag(setting::kChatLog),
         .section = "BEHAVIOUR",
         .key = "ChatLog",
         .stored = "on",
         .expected = "on"},
        {.name = "chat log OFF",
         .read = AsFlag(setting::kChatLog),
         .section = "BEHAVIOUR",
         .key = "ChatLog",
         .stored = "OFF",
         .expected = "off"},
        {.name = "reconnect oFf",
         .read = AsFlag(setting::kReconnect),
         .section = "BEHAVIOUR",
         .key = "Reconnect",
         .stored = "oFf",
         .expected = "off"},
        {.name = "wait for sound no",
         .read = AsFlag(setting::kWaitForSound),
         .section = "BEHAVIOUR",
         .key = "WaitForSound",
         .stored = "no",
         .expected = "on"},
        // Off unless ON, in any letter case.
        {.name = "sound missing",
         .read = AsFlag(setting::kSound),
         .section = "WATCH_TEXTS",
         .key = "Sound",
         .stored = std::nullopt,
         .expected = "off"},
        {.name = "sound on",
         .read = AsFlag(setting::kSound),
         .section = "WATCH_TEXTS",
         .key = "Sound",
         .stored = "on",
         .expected = "on"},
        {.name = "sound OFF",
         .read = AsFlag(setting::kSound),
         .section = "WATCH_TEXTS",
         .key = "Sound",
         .stored = "OFF",
         .expected = "off"},
        {.name = "alignment oN",
         .read = AsFlag(setting::kAutomaticAlignment),
         .section = "BEHAVIOUR",
         .key = "AutomaticAlignment",
         .stored = "oN",
         .expected = "on"},
        // Only the exact ON: the prompt flags.
        {.name = "prompt missing",
         .read = AsFlag(setting::kWatchPrompt.Slot(3)),
         .section = "WATCH_TEXTS",
         .key = "Prompt3",
         .stored = std::nullopt,
         .expected = "off"},
        {.name = "prompt on",
         .read = AsFlag(setting::kWatchPrompt.Slot(3)),
         .section = "WATCH_TEXTS",
         .key = "Prompt3",
         .stored = "on",
         .expected = "off"},
        {.name = "prompt ON",
         .read = AsFlag(setting::kWatchPrompt.Slot(9)),
         .section = "WATCH_TEXTS",
         .key = "Prompt9",
         .stored = "ON",
         .expected = "on"},
        {.name = "prompt OFF",
         .read = AsFlag(setting::kWatchPrompt.Slot(1)),
         .section = "WATCH_TEXTS",
         .key = "Prompt1",
         .stored = "OFF",
         .expected = "off"},
        // Numbers in digit groups, held within their range.
        {.name = "zoom missing",
         .read = AsNumber(setting::kZoom),
         .section = "VIEW",
         .key = "Zoom",
         .stored = std::nullopt,
         .expected = "100"},
        {.name = "zoom 125",
         .read = AsNumber(setting::kZoom),
         .section = "VIEW",
         .key = "Zoom",
         .stored = "125",
         .expected = "125"},
        {.name = "zoom above",
         .read = AsNumber(setting::kZoom),
         .section = "VIEW",
         .key = "Zoom",
         .stored = "1000",
         .expected = "300"},
        {.name = "zoom below",
         .read = AsNumber(setting::kZoom),
         .section = "VIEW",
         .key = "Zoom",
         .stored = "10",
         .expected = "50"},
        {.name = "zoom no number",
         .read = AsNumber(setting::kZoom),
         .section = "VIEW",
         .key = "Zoom",
         .stored = "ON",
         .expected = "100"},
        {.name = "page grouped",
         .read = AsNumber(setting::kPageCharacters),
         .section = "VIEW",
         .key = "PageCharacters",
         .stored = "2,000,000",
         .expected = "2000000"},
        {.name = "page above",
         .read = AsNumber(setting::kPageCharacters),
         .section = "VIEW",
         .key = "PageCharacters",
         .stored = "5000000",
         .expected = "2000000"},
        // Plain numbers: out of range or no number reads as none.
        {.name = "radio model missing",
         .read = AsNumber(setting::kRadioModel),
         .section = "STATION",
         .key = "RadioModel",
         .stored = std::nullopt,
         .expected = "0"},
        {.name = "radio model",
         .read = AsNumber(setting::kRadioModel),
         .section = "STATION",
         .key = "RadioModel",
         .stored = "3073",
         .expected = "3073"},
        {.name = "radio model negative",
         .read = AsNumber(setting::kRadioModel),
         .section = "STATION",
         .key = "RadioModel",
         .stored = "-2",
         .expected = "0"},
        {.name = "rotator speed too large",
         .read = AsNumber(setting::kRotatorSpeed),
         .section = "STATION",
         .key = "RotatorSpeed",
         .stored = "99999999999",
         .expected = "0"},
        {.name = "radio speed with a sign",
         .read = AsNumber(setting::kRadioSpeed),
         .section = "STATION",
         .key = "RadioSpeed",
         .stored = "+9600",
         .expected = "0"},
        // Places: a sign allowed, none when no number.
        {.name = "window left missing",
         .read = AsPlace(setting::kWindowPlace.left),
         .section = "WINDOW",
         .key = "Left",
         .stored = std::nullopt,
         .expected = "none"},
        {.name = "window left negative",
         .read = AsPlace(setting::kWindowPlace.left),
         .section = "WINDOW",
         .key = "Left",
         .stored = "-1920",
         .expected = "-1920"},
        {.name = "window top with a plus",
         .read = AsPlace(setting::kWindowPlace.top),
         .section = "WINDOW",
         .key = "Top",
         .stored = "+40",
         .expected = "40"},
        {.name = "spots width grouped",
         .read = AsPlace(setting::kSpotsPlace.place.width),
         .section = "SPOTS",
         .key = "Width",
         .stored = "1,000",
         .expected = "none"},
        {.name = "stations height too large",
         .read = AsPlace(setting::kStationsPlace.place.height),
         .section = "STATIONS",
         .key = "Height",
         .stored = "99999999999",
         .expected = "none"},
        {.name = "maximized on",
         .read = AsFlag(setting::kMaximized),
         .section = "WINDOW",
         .key = "Maximized",
         .stored = "on",
         .expected = "on"},
        // Text, with the default of an empty value.
        {.name = "font missing",
         .read = AsText(setting::kFontName),
         .section = "FORMAT",
         .key = "FontName",
         .stored = std::nullopt,
         .expected = "Arial"},
        {.name = "font empty",
         .read = AsText(setting::kFontName),
         .section = "FORMAT",
         .key = "FontName",
         .stored = "",
         .expected = "Arial"},
        {.name = "font",
         .read = AsText(setting::kFontName),
         .section = "FORMAT",
         .key = "FontName",
         .stored = "Courier New",
         .expected = "Courier New"},
        {.name = "line separation missing",
         .read = AsText(setting::kLineSeparation),
         .section = "FORMAT",
         .key = "LineSeparation",
         .stored = std::nullopt,
         .expected = "100"},
        {.name = "font size missing",
         .read = AsText(setting::kFontSize),
         .section = "FORMAT",
         .key = "FontSize",
         .stored = std::nullopt,
         .expected = "2"},
        {.name = "radio port",
         .read = AsText(setting::kRadioPort),
         .section = "STATION",
         .key = "RadioPort",
         .stored = "localhost:4532",
         .expected = "localhost:4532"},
        // Windows-1252 text, byte for byte.
        {.name = "callsign missing",
         .read = AsText(setting::kCallsign),
         .section = "LOGIN",
         .key = "Callsign",
         .stored = std::nullopt,
         .expected = ""},
        {.name = "callsign 8-bit",
         .read = AsText(setting::kCallsign),
         .section = "LOGIN",
         .key = "Callsign",
         .stored = "EA\xD1O",
         .expected = "EA\xD1O"},
        {.name = "watch text 8-bit",
         .read = AsText(setting::kWatchText.Slot(9)),
         .section = "WATCH_TEXTS",
         .key = "Text9",
         .stored = "caf\xE9 \x80",
         .expected = "caf\xE9 \x80"},
        {.name = "host",
         .read = AsText(setting::kHost),
         .section = "SERVER",
         .key = "Host",
         .stored = "chat.example.org",
         .expected = "chat.example.org"},
        {.name = "port as typed",
         .read = AsText(setting::kPort),
         .section = "SERVER",
         .key = "Port",
         .stored = "7300x",
         .expected = "7300x"},
        // A choice, in any letter case.
        {.name = "speak lines missing",
         .read = AsChoice(setting::kSpeakLines),
         .section = "BEHAVIOUR",
         .key = "SpeakLines",
         .stored = std::nullopt,
         .expected = "HITS"},
        {.name = "speak lines all",
         .read = AsChoice(setting::kSpeakLines),
         .section = "BEHAVIOUR",
         .key = "SpeakLines",
         .stored = "all",
         .expected = "ALL"},
        {.name = "speak lines OFF",
         .read = AsChoice(setting::kSpeakLines),
         .section = "BEHAVIOUR",
         .key = "SpeakLines",
         .stored = "OFF",
         .expected = "OFF"},
        {.name = "speak lines odd",
         .read = AsChoice(setting::kSpeakLines),
         .section = "BEHAVIOUR",
         .key = "SpeakLines",
         .stored = "some",
         .expected = "HITS"},
    };
    // All rows read through the same settings object while the file changes beneath it, so a value
    // remembered from an earlier row would show. "chat log OFF" comes straight after "chat log on"
    // with the same key and must still read as off.
    for (const DeclarationRead& c : cases) {
        // The comparison below is one line for all rows, so the row's name has to be added to a
        // failure's message to tell which one it was.
        SCOPED_TRACE(c.name);
        // The other section comes first, so that the key is looked for in its own.
        std::string text = "[OTHER]\r\n" + std::string(c.key) + "=OFF\r\n";
        // For "chat log missing" the file is "[OTHER]", "ChatLog=OFF", "[BEHAVIOUR]". A reader
        // that ignored sections would take the OFF and show "off", where the default "on" is
        // expected.
        text += "[" + std::string(c.section) + "]\r\n";
        // Without a stored value the section's header is still there, so these rows test a missing
        // key in a section that exists, not a missing section.
        if (c.stored) {
            text += std::string(c.key) + "=" + *c.stored + "\r\n";
        }
        PutFile(text);
        EXPECT_EQ(c.read(settings), c.expected);
    }
    // Checked once for all rows: a value that is out of range or unreadable is replaced by its
    // limit, its default or none without the user being shown a message.
    EXPECT_TRUE(messages.shown.empty());
}

// One row of the write test. The write is a function because the kinds take different values (a
// flag, a number, text), which a single value column could not hold.
struct DeclarationWrite {
    const char* name;
    std::function<void(SettingsStore&)> write;
    std::string file; // the whole file after the write, from none
};

TEST_F(SettingsTableTest, WritesGiveTheFileTheBytesItAlwaysHeld) {
    const DeclarationWrite cases[] = {
        {.name = "flag on",
         .write = [](SettingsStore& s) { setting::kSound.Write(s, true); },
         .file = "[WATCH_TEXTS]\r\nSound=ON\r\n"},
        {.name = "prompt off",
         .write = [](SettingsStore& s) { setting::kWatchPrompt.Slot(9).Write(s, false); },
         .file = "[WATCH_TEXTS]\r\nPrompt9=OFF\r\n"},
        {.name = "alignment on",
         .write = [](SettingsStore& s) { setting::kAutomaticAlignment.Write(s, true); },
         .file = "[BEHAVIOUR]\r\nAutomaticAlignment=ON\r\n"},
        {.name = "8-bit watch text, blanks kept",
         .write =
             [](SettingsStore& s) {
                 // The value starts and ends with a blank, and the file is expected to hold it in
                 // quotes that are not part of the value. Values without outer blanks, such as the
                 // rotator port's, are expected bare. The blank after \xE9 also ends the hex
                 // escape.
                 setting::kWatchText.Slot(1).Write(s, Windows1252Text(" caf\xE9 "));
             },
         .file = "[WATCH_TEXTS]\r\nText1=\" caf\xE9 \"\r\n"},
        {.name = "zoom",
         .write = [](SettingsStore& s) { setting::kZoom.Write(s, 150); },
         .file = "[VIEW]\r\nZoom=150\r\n"},
        {.name = "no radio model is an empty value",
         .write = [](SettingsStore& s) { setting::kRadioModel.Write(s, 0); },
         .file = "[STATION]\r\nRadioModel=\r\n"},
        {.name = "a place",
         .write = [](SettingsStore& s) { setting::kWindowPlace.left.Write(s, -8); },
         .file = "[WINDOW]\r\nLeft=-8\r\n"},
        {.name = "rotator port",
         .write = [](SettingsStore& s) { setting::kRotatorPort.Write(s, "/dev/ttyUSB1"); },
         .file = "[STATION]\r\nRotatorPort=/dev/ttyUSB1\r\n"},
    };
    // As in the read test, one settings object serves all rows. Its writes must therefore create
    // the file afresh each time and bring back nothing from the rows before.
    for (const DeclarationWrite& c : cases) {
        SCOPED_TRACE(c.name);
        // The comparison covers the whole file, so a section left by the row before would break
        // it. In the first row there is nothing to remove yet, which fs::remove reports by
        // returning false, not as an error.
        fs::remove(IniPath());
        c.write(settings);
        // Comparing all the bytes also pins the header, the line ends and the absence of extra
        // lines. Writing 0 as the radio model must leave "RadioModel=" with nothing after it:
        // neither "0" nor a removed key.
        EXPECT_EQ(FileText(IniPath()), c.file);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SettingsTableTest, ThePasswordGoesToTheCredentialStoreNotTheFile) {
    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
    // and the "c" of "cret" is one. Joined up, it would no longer be the single byte E9 followed
    // by "cret".
    setting::kPassword.Write(settings, Windows1252Text("s\xE9"
                                                       "cret"));
    // Nothing else in this test writes the file, so its absence shows that storing the password
    // did not even create it.
    EXPECT_FALSE(fs::exists(IniPath()));
    // With no file there, these bytes cannot have come from the INI text. The 8-bit byte must
    // survive the way through the store unchanged.
    EXPECT_EQ(setting::kPassword.Read(settings).Bytes(), "s\xE9"
                                                         "cret");
}

// Reads twice through the same settings: first with no file, for the defaults, then with a file
// that sets each checked value to something other than its default. A field that the second read
// left at its default would fail.
TEST_F(SettingsTableTest, TheStartUpReadsEveryValueOnceWithItsDefault) {
    const StartupSettings none = ReadStartupSettings(settings);
    EXPECT_EQ(none.callsign.Bytes(), "");
    EXPECT_FALSE(none.automaticAlignment);
    EXPECT_TRUE(none.notifications);
    EXPECT_EQ(none.speakLines, SpeakLines::Hits);
    EXPECT_EQ(none.host.Bytes(), "");
    // These five share the default of on, so they are checked together; a failure does not say
    // which of them was off.
    EXPECT_TRUE(none.chatLog && none.reconnect && none.usersAtLogin && none.addressedToMe &&
                none.waitForSound);

    // Each flag is given the opposite of its default, so AutomaticAlignment is the only one turned
    // on. The mixed spellings ("Off", "oFF", "All") check that letter case is ignored on this path
    // too.
    PutFile("[LOGIN]\r\nCallsign=EA1\xD1\r\n[SERVER]\r\nHost=h\xE9\r\n[BEHAVIOUR]\r\n"
            "AutomaticAlignment=on\r\nNotifications=off\r\nSpeakLines=All\r\nChatLog=OFF\r\n"
            "Reconnect=Off\r\nUsersAtLogin=OFF\r\nAddressedToMe=oFF\r\nWaitForSound=OFF\r\n");
    const StartupSettings all = ReadStartupSettings(settings);
    EXPECT_EQ(all.callsign.Bytes(), "EA1\xD1");
    EXPECT_TRUE(all.automaticAlignment);
    EXPECT_FALSE(all.notifications);
    EXPECT_EQ(all.speakLines, SpeakLines::All);
    EXPECT_EQ(all.host.Bytes(), "h\xE9");
    // Joined with || so that a single flag still on fails the check; with && one flag turned off
    // would be enough to pass.
    EXPECT_FALSE(all.chatLog || all.reconnect || all.usersAtLogin || all.addressedToMe ||
                 all.waitForSound);
}

} // namespace
} // namespace velkor
