// The INI text rules: what a read gives for files as Windows writes them, hand-edited and odd;
// where a write puts its entry and that it leaves every other byte alone.
#include "settings/ini_text.h"
#include "support/case_names.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velkor {
namespace {

// Checks the INI functions on strings alone, without touching a file. Two tables feed
// parameterised tests, one row each: the first fixes what ReadIniValue gives, the second the whole
// text that WriteIniValue returns. The tests after them combine the functions, so that a value
// written must read back unchanged and RemoveIniEntries must then give the other lines back byte
// for byte. A byte-order mark decides the encoding throughout: with it the file is UTF-8 and
// values are converted to and from Windows-1252, without it bytes pass as they are.
const std::string kBom = "\xEF\xBB\xBF";

struct ReadCase {
    const char* name;
    std::string text;
    std::string section;
    std::string key;
    std::string expected;
};

// Longer than the 254 characters a read gives. The quoted row also gives 254 letters, so the
// quotes come off before the cut and do not count.
const std::string a300(300, 'a');
// The first match wins, and only the first section of a name is searched: in "[S] A=1 [S] K=two" K
// is not found. A header without "]" opens no section, and a lone "[" does not end one. One pair
// of equal quotes comes off, after the blanks around it. After a byte-order mark the bytes C3 BC
// become FC and E2 82 AC become 80.
const ReadCase kGivesWhatTheWindowsReaderGives[] = {
    {"as Windows writes it", "[LOGIN]\r\nCallsign=EA4ABC\r\n", "LOGIN", "Callsign", "EA4ABC"},
    {"LF line ends", "[LOGIN]\nCallsign=EA4ABC\n", "LOGIN", "Callsign", "EA4ABC"},
    {"no final line end", "[LOGIN]\r\nCallsign=EA4ABC", "LOGIN", "Callsign", "EA4ABC"},
    {"names in other case", "[login]\ncallSIGN=x\n", "LOGIN", "Callsign", "x"},
    {"8-bit names in other case", "[\xE9T\xE9]\n\xFCK=v\n", "\xC9T\xC9", "\xDCk", "v"},
    {"blanks around names", "  [ LOGIN ]  \n \t Callsign \t= x\n", "LOGIN", "Callsign", "x"},
    {"blanks and tabs around value", "[S]\nK= \t x y \t \r\n", "S", "K", "x y"},
    {"double quotes", "[S]\nK=\" x \"\n", "S", "K", " x "},
    {"single quotes", "[S]\nK=' x '\n", "S", "K", " x "},
    {"quotes after blanks", "[S]\nK=  \"x\"  \n", "S", "K", "x"},
    {"only one pair goes", "[S]\nK=\"\"x\"\"\n", "S", "K", "\"x\""},
    {"quotes that differ", "[S]\nK=\"x'\n", "S", "K", "\"x'"},
    {"a lone quote", "[S]\nK=\"\n", "S", "K", "\""},
    {"quotes inside", "[S]\nK=a\"b\"\n", "S", "K", "a\"b\""},
    {"empty quotes", "[S]\nK=\"\"\n", "S", "K", ""},
    {"\"=\" in the value", "[SERVER]\nHost=a=b\n", "SERVER", "Host", "a=b"},
    {"\";\" in the value", "[FORMAT]\nFontName=Arial ; x\n", "FORMAT", "FontName", "Arial ; x"},
    {"empty value", "[SERVER]\nPort=\n", "SERVER", "Port", ""},
    {"blanks only", "[SERVER]\nPort=  \t \n", "SERVER", "Port", ""},
    {"first of two keys", "[S]\nK=one\nk=two\n", "S", "K", "one"},
    {"first of two sections", "[S]\nA=1\n[S]\nK=two\n", "S", "K", ""},
    {"key before any section", "K=stray\n[S]\nA=1\n", "S", "K", ""},
    {"key in another section", "[T]\nK=x\n[S]\n", "S", "K", ""},
    {"section runs to the next header", "[S]\n[T]\nK=x\n", "S", "K", ""},
    {"commented out", "[S]\n;K=x\n  ; K=y\n", "S", "K", ""},
    {"comment after header", "[S] ; mine\nK=x\n", "S", "K", "x"},
    {"header without \"]\"", "[S\nK=x\n", "S", "K", ""},
    {"odd lines around", "[S]\njunk\n\n[\nK=x\n", "S", "K", "x"},
    {"byte-order mark", kBom + "[S]\r\nK=x\r\n", "S", "K", "x"},
    {"UTF-8 after a byte-order mark", kBom + "[S]\r\nK=M\xC3\xBCller \xE2\x82\xAC\r\n", "S", "K",
     "M\xFCller \x80"},
    {"8-bit value", "[S]\nK=M\xFCller \x80\n", "S", "K", "M\xFCller \x80"},
    {"300 characters", "[S]\nK=" + a300 + "\n", "S", "K", std::string(254, 'a')},
    {"300 characters in quotes", "[S]\nK=\"" + a300 + "\"\n", "S", "K", std::string(254, 'a')},
    {"empty text", "", "S", "K", ""},
};

class GivesWhatTheWindowsReaderGives : public ::testing::TestWithParam<ReadCase> {};

TEST_P(GivesWhatTheWindowsReaderGives, Row) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(ReadIniValue(c.text, c.section, c.key), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(IniTextRead, GivesWhatTheWindowsReaderGives,
                         ::testing::ValuesIn(kGivesWhatTheWindowsReaderGives),
                         test::CaseNames(&ReadCase::name));

struct WriteCase {
    const char* name;
    std::string before;
    std::string section;
    std::string key;
    std::string value;
    std::string after;
};

// Its lines end in "\n" while the writer ends its own in "\r\n", so in the expected texts the
// "\r\n" marks the one line that was written.
const std::string handEdited = "; my settings\n[LOGIN]\nCallsign=old\n; note\n\n"
                               "[WATCH_TEXTS]\nText1=x\n";
// A new key follows the section's last entry, ahead of trailing comments and blank lines, or the
// header if there is no entry. It goes into the first section of the name even if a later one has
// the key, since a read looks only there. A last line without a line end stays so when replaced,
// but gets one before anything is added. Bare 'x' would read back as x, so it is written as "'x'".
const WriteCase kPutsTheEntryInItsPlaceAndLeavesTheRest[] = {
    {"new file", "", "LOGIN", "Callsign", "E", "[LOGIN]\r\nCallsign=E\r\n"},
    {"value replaced in place", handEdited, "LOGIN", "Callsign", "new",
     "; my settings\n[LOGIN]\nCallsign=new\r\n; note\n\n[WATCH_TEXTS]\nText1=x\n"},
    {"new key after the section's last entry", handEdited, "LOGIN", "Password", "p",
     "; my settings\n[LOGIN]\nCallsign=old\nPassword=p\r\n; note\n\n"
     "[WATCH_TEXTS]\nText1=x\n"},
    {"new key in the last section", handEdited, "WATCH_TEXTS", "Sound", "ON",
     handEdited + "Sound=ON\r\n"},
    {"new key in an empty section", "[LOGIN]\r\n\r\n[SERVER]\r\nHost=h\r\n", "LOGIN", "Callsign",
     "a", "[LOGIN]\r\nCallsign=a\r\n\r\n[SERVER]\r\nHost=h\r\n"},
    {"new section at the end", handEdited, "BEHAVIOUR", "AutomaticAlignment", "ON",
     handEdited + "[BEHAVIOUR]\r\nAutomaticAlignment=ON\r\n"},
    {"new section after a missing line end", "[SERVER]\nHost=h", "LOGIN", "Callsign", "a",
     "[SERVER]\nHost=h\r\n[LOGIN]\r\nCallsign=a\r\n"},
    {"new key after a missing line end", "[LOGIN]\nCallsign=a", "LOGIN", "Other", "b",
     "[LOGIN]\nCallsign=a\r\nOther=b\r\n"},
    {"last line replaced, still without line end", "[LOGIN]\nCallsign=old", "LOGIN", "Callsign",
     "new", "[LOGIN]\nCallsign=new"},
    {"names keep their spelling in the file", "[login]\n  callsign = old \n", "LOGIN", "Callsign",
     "new", "[login]\ncallsign=new\r\n"},
    {"only the first of two keys", "[S]\nK=1\nK=2\n", "S", "K", "3", "[S]\nK=3\r\nK=2\n"},
    {"only the first of two sections", "[S]\nA=1\n[S]\nK=2\n", "S", "K", "3",
     "[S]\nA=1\nK=3\r\n[S]\nK=2\n"},
    {"key before any section untouched", "K=stray\n[S]\n", "S", "K", "a", "K=stray\n[S]\nK=a\r\n"},
    {"comment that looks like the key untouched", "[S]\n;K=old\n", "S", "K", "a",
     "[S]\nK=a\r\n;K=old\n"},
    {"byte-order mark only", kBom, "LOGIN", "Callsign", "a", kBom + "[LOGIN]\r\nCallsign=a\r\n"},
    {"UTF-8 file gets UTF-8", kBom + "[S]\r\nK=x\r\n", "S", "K", "\xFC\x80",
     kBom + "[S]\r\nK=\xC3\xBC\xE2\x82\xAC\r\n"},
    {"8-bit file gets bytes as they are", "[S]\r\nK=x\r\n", "S", "K", "\xFC\x80",
     "[S]\r\nK=\xFC\x80\r\n"},
    {"value with blanks goes in quotes", "", "S", "K", "  x ", "[S]\r\nK=\"  x \"\r\n"},
    {"value that looks quoted goes in quotes", "", "S", "K", "'x'", "[S]\r\nK=\"'x'\"\r\n"},
};

class PutsTheEntryInItsPlaceAndLeavesTheRest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(PutsTheEntryInItsPlaceAndLeavesTheRest, Row) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(WriteIniValue(c.before, c.section, c.key, c.value), c.after) << c.name;
}

INSTANTIATE_TEST_SUITE_P(IniTextWrite, PutsTheEntryInItsPlaceAndLeavesTheRest,
                         ::testing::ValuesIn(kPutsTheEntryInItsPlaceAndLeavesTheRest),
                         test::CaseNames(&WriteCase::name));

TEST(IniTextWrite, EveryValueReadsBackAsWritten) {
    // Each value is one that the read rules could damage: outer blanks, quotes, "=", ";", a
    // header's brackets, or exactly 254 characters, the longest that reads back whole. \x81 has no
    // character in Windows-1252 and must still survive the way to UTF-8 and back.
    const std::vector<std::string> values = {
        "EA4ABC",
        "  leading",
        "trailing  ",
        "\ttabs\t",
        " ",
        "\"quoted\"",
        "'single'",
        "\"\"",
        "\"",
        "'",
        "\"mixed'",
        "a\"b\"c",
        "key=value",
        "x ; y",
        ";starts like a comment",
        "[looks like a header]",
        std::string(254, 'w'),
        "\xE1\xE9\xED\xF3\xFA\xF1\xA1\xBF\x80\x81\xFF",
        "",
    };
    // The three files cover a key that is missing, one that is there with blanks and quotes under
    // bare line feeds, and one in a UTF-8 file with a further section after it.
    const std::vector<std::string> files = {
        "[WATCH_TEXTS]\r\n",
        "; hand made\n[LOGIN]\nCallsign=old\n\n[WATCH_TEXTS]\nText1=keep\nText2 = \"q\"\n",
        kBom + "[WATCH_TEXTS]\r\nText2=old\r\n[SERVER]\r\nHost=h\r\n",
    };
    for (const std::string& file : files) {
        for (const std::string& value : values) {
            const std::string written = WriteIniValue(file, "WATCH_TEXTS", "Text2", value);
            EXPECT_EQ(ReadIniValue(written, "WATCH_TEXTS", "Text2"), value)
                << "file: " << file << "\nvalue: " << value;
            // Taking the entry out again leaves the other lines exactly as they were.
            EXPECT_EQ(RemoveIniEntries(written, "WATCH_TEXTS", "Text2"),
                      RemoveIniEntries(file, "WATCH_TEXTS", "Text2"))
                << "file: " << file << "\nvalue: " << value;
        }
    }
}

TEST(IniTextWrite, LongValueIsStoredWholeAndReadAs254Characters) {
    std::string value(300, 'x');
    // Marks both sides of the cut: index 253 is the 254th character, the last one read, and index
    // 254 the first one dropped. A limit wrong by one would lose the E or show the Z.
    value[253] = 'E';
    value[254] = 'Z';
    const std::string written = WriteIniValue("", "WATCH_TEXTS", "Text1", value);
    // The cut belongs to reading only; the text keeps all 300 characters.
    EXPECT_NE(written.find(value), std::string::npos);
    EXPECT_EQ(ReadIniValue(written, "WATCH_TEXTS", "Text1"), value.substr(0, 254));
}

TEST(IniTextRemove, TakesOutEveryEntryOfTheKeyInSectionsOfTheName) {
    // Unlike a read, removing covers every section of the name, so no second copy of a password
    // stays behind in [login]. The commented line and the entry in [OTHER] are no match, and the
    // last line still has no line end afterwards.
    const std::string text = "[LOGIN]\r\nCallsign=a\r\nPassword=s\r\n; Password=c\r\n"
                             "[login]\r\n password = t\n[OTHER]\r\nPassword=keep";
    EXPECT_TRUE(HasIniEntry(text, "LOGIN", "Password"));
    const std::string removed = RemoveIniEntries(text, "LOGIN", "Password");
    EXPECT_EQ(removed,
              "[LOGIN]\r\nCallsign=a\r\n; Password=c\r\n[login]\r\n[OTHER]\r\nPassword=keep");
    EXPECT_FALSE(HasIniEntry(removed, "LOGIN", "Password"));
    // The byte-order mark and the header stay even when the section is left empty.
    EXPECT_EQ(RemoveIniEntries(kBom + "[S]\nK=1\n", "S", "K"), kBom + "[S]\n");
}

} // namespace
} // namespace velkor
