#include "settings/load_watch_settings.h"
#include "stand_ins/watch_values.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>

namespace velkor {
namespace {

using Section = std::map<std::string, std::string>;

// Section WATCH_TEXTS alone.
class WatchTextsStore final : public SettingsStore {
public:
    explicit WatchTextsStore(const Section& watchTexts) : watchTexts_(watchTexts) {}
    Windows1252Text ReadIni(const std::string& section, const std::string& key) override {
        EXPECT_EQ(section, "WATCH_TEXTS");
        const auto found = watchTexts_.find(key);
        // An absent key reads as empty text, so the loader sees no difference between a missing
        // entry and an empty one.
        return Windows1252Text(found == watchTexts_.end() ? "" : found->second);
    }
    void WriteIni(const std::string&, const std::string&, const Windows1252Text&) override {
        ADD_FAILURE() << "loading writes nothing";
    }

private:
    // Held by reference, so the map must outlive the store; Load keeps the store local for that
    // reason.
    const Section& watchTexts_;
};

void Load(const Section& watchTexts, stand_ins::WatchValues& controls) {
    WatchTextsStore settings(watchTexts);
    LoadWatchSettings(settings, controls);
}

TEST(LoadWatchSettings, FillsTheNineSlotsAndTheSoundBox) {
    stand_ins::WatchValues controls;
    controls.watchSlots[4] = {Windows1252Text("left over"),
                              true}; // missing keys empty and untick a slot
    Load({{"Text1", "Q0ABC"},
          {"Prompt1", "ON"},
          {"Text3", " dx "},
          {"Prompt3", "on"},
          {"Text9", "last"},
          {"Prompt9", "ON"},
          {"Prompt2", "On"},
          {"Sound", "on"}},
         controls);

    // Index i holds Text and Prompt number i + 1, so Text9 lands at index 8. Prompts tick only for
    // the exact text ON: "on" in Prompt3 leaves index 2 unticked.
    const std::pair<std::string, bool> expected[kWatchSlotCount] = {
        {"Q0ABC", true}, {"", false}, {" dx ", false}, {"", false},    {"", false},
        {"", false},     {"", false}, {"", false},     {"last", true},
    };
    for (int i = 0; i < kWatchSlotCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(controls.watchSlots[static_cast<std::size_t>(i)].text.Bytes(), expected[i].first);
        EXPECT_EQ(controls.watchSlots[static_cast<std::size_t>(i)].promptTicked,
                  expected[i].second);
    }
    EXPECT_TRUE(controls.sound);
}

TEST(LoadWatchSettings, TheSoundFlagIgnoresLetterCase) {
    const std::pair<std::string, bool> cases[] = {
        {"ON", true}, {"on", true}, {"On", true}, {"OFF", false}, {"", false}, {" ON", false},
    };
    for (const auto& [value, ticked] : cases) {
        SCOPED_TRACE(value);
        stand_ins::WatchValues controls;
        // Starting from the opposite value makes a loader that never touches the flag fail every
        // row.
        controls.sound = !ticked;
        Load({{"Sound", value}}, controls);
        EXPECT_EQ(controls.sound, ticked);
    }
}

} // namespace
} // namespace velkor
