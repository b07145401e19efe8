// The Preferences rows: each value shows as the setting's own reader takes it.
#include "settings/preference_rows.h"
#include "settings/settings_keys.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// Throws when no row has the key, which gtest reports as a failure of the calling test. The
// returned reference is used after the loop, so the rows must live on after PreferenceRows
// returns.
const PreferenceRow& Row(std::string_view key) {
    for (const PreferenceRow& row : PreferenceRows()) {
        if (row.key == key) {
            return row;
        }
    }
    throw std::logic_error("no row");
}

TEST(PreferenceRows, ValuesShowAsTheirReadersTakeThem) {
    namespace keys = settings_keys;
    const PreferenceRow& log = Row(keys::kChatLog);
    EXPECT_EQ(ShownPreference(log, ""), "ON");
    EXPECT_EQ(ShownPreference(log, "off"), "OFF");
    EXPECT_EQ(ShownPreference(log, "no"), "ON") << "on unless OFF";
    const PreferenceRow& speak = Row(keys::kSpeakLines);
    // Empty text shows the default, and letter case is ignored: "all" shows as ALL.
    EXPECT_EQ(ShownPreference(speak, ""), "HITS");
    EXPECT_EQ(ShownPreference(speak, "all"), "ALL");
    EXPECT_EQ(ShownPreference(speak, "Off"), "OFF");
    // The shown value may differ from the stored text: 900 comes out as 300, and the commas in
    // 2,000,000 are dropped.
    EXPECT_EQ(ShownPreference(Row(keys::kZoom), "900"), "300");
    EXPECT_EQ(ShownPreference(Row(keys::kPageCharacters), "2,000,000"), "2000000");
}

TEST(PreferenceRows, EachRowSaysWhatItDoesAndWhenItCounts) {
    for (const PreferenceRow& row : PreferenceRows()) {
        EXPECT_FALSE(row.sentence.empty()) << row.key;
        EXPECT_NE(row.label.find('&'), std::string_view::npos) << row.key << ": an access key";
        EXPECT_TRUE(row.section == settings_keys::kBehaviour || row.section == settings_keys::kView)
            << row.key;
        if (row.kind == PreferenceKind::Number) {
            // Strictly less, so a number row with equal bounds fails too; other kinds are not
            // checked for bounds.
            EXPECT_LT(row.least, row.most) << row.key;
        }
    }
}

} // namespace
} // namespace velkor
