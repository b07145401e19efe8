// The settings that the Preferences dialog offers, one row each: where it is kept, how it is
// shown, what it does and when it counts. A setting that another part of the client adds to
// BEHAVIOUR or VIEW becomes one more row here. Each row reads the file as its own reader does,
// so a value set by hand shows as the client takes it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velkor {

enum class PreferenceKind {
    FlagOnUnlessOff, // a tick; on unless the value is OFF (any letter case); written ON or OFF
    Choice,          // one of the row's choices, by its value
    Number,          // a whole number within the row's range
};

enum class PreferenceTakes { AtOnce, AtNextStart };

struct PreferenceChoice {
    std::string_view value; // as written
    std::string_view label; // as shown
};

struct PreferenceRow {
    std::string_view section;
    std::string_view key;
    PreferenceKind kind;
    std::string_view label;    // with an access key ("&")
    std::string_view sentence; // what it does
    PreferenceTakes takes;
    std::array<PreferenceChoice, 3> choices{}; // Choice: the first is the default
    long least = 0;                            // Number: its range and step
    long most = 0;
    long step = 1;
    std::string_view unit{}; // Number: shown after it (" %")
    // The stored value as the setting's reader takes it, as the editor shows it: a choice's
    // value, a number in decimal. Flags need none.
    std::string (*taken)(const std::string& stored) = nullptr;
};

// The rows in the order the dialog shows them.
const std::array<PreferenceRow, 9>& PreferenceRows();

// What a row's editor shows for a stored value (an empty value is a missing one): a flag's tick
// as "ON" or "OFF", a choice's value, a number in decimal.
std::string ShownPreference(const PreferenceRow& row, const std::string& stored);

// "Counts at once." or "Counts from the next start."
std::string_view WhenItCounts(const PreferenceRow& row);

} // namespace velkor
