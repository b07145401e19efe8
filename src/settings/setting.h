// The kinds of setting that VelkorClient.ini holds: each is declared once, with its section, its
// key, its default and the way its stored text is taken (settings/settings_table.h declares every
// one), and reads and writes through the SettingsStore that it is given. Nothing is kept between
// calls: every read sees the file as it is now.
#pragma once

#include "settings/settings_store.h"

#include <optional>
#include <string>
#include <string_view>

namespace velkor {

// Where a setting is kept. The watch slots' keys are a stem and the slot number 1 to 9
// ("Text3"); a key without a slot is the stem alone.
struct SettingKey {
    std::string_view section;
    std::string_view stem;
    int slot = 0; // 0: none

    std::string Section() const { return std::string(section); }
    std::string Key() const;
};

// How a flag's stored text is taken. Every flag is written "ON" or "OFF".
enum class FlagRule {
    OnUnlessOff,    // on unless the value is "OFF" in any letter case; missing: on
    OnWhenOn,       // on when the value is "ON" in any letter case; missing: off
    OnWhenExactlyOn // on only when the value is exactly "ON": a stored "on" is off
};

struct FlagSetting {
    SettingKey where;
    FlagRule rule;

    bool Taken(std::string_view stored) const;
    bool Read(SettingsStore& settings) const;
    void Write(SettingsStore& settings, bool on) const;
    // The same flag of one watch slot, 1 to 9.
    FlagSetting Slot(int settingsSlot) const {
        return {{where.section, where.stem, settingsSlot}, rule};
    }
};

// How a number's stored text is taken.
enum class NumberForm {
    // Digits, with "," "." and blanks between groups of them taken together ("2,000,000"); a
    // value out of the range is held at its nearer end.
    DigitGroups,
    // Decimal digits alone, no sign, no blank; a value out of the range reads as the default.
    Plain,
    // Decimal digits after an optional sign, white space around them passed over (a place on
    // the screen, which may be negative); a value out of the range reads as the default.
    Signed,
};

struct NumberSetting {
    SettingKey where;
    long fallback; // when missing or no number
    long least;
    long most;
    NumberForm form;

    long Taken(std::string_view stored) const;
    long Read(SettingsStore& settings) const;
    // The number as stored: none when it is missing, no number, or (but for DigitGroups, which
    // holds it) out of the range.
    std::optional<long> TakenIfAny(std::string_view stored) const;
    std::optional<long> ReadIfAny(SettingsStore& settings) const;
    // In decimal; a value out of the range is written empty, which reads as the default.
    void Write(SettingsStore& settings, long value) const;
};

// Text as stored, bytes that are mostly ASCII (a port, a font); an empty value reads as the
// default.
struct TextSetting {
    SettingKey where;
    std::string_view fallback{};

    std::string Taken(std::string_view stored) const;
    std::string Read(SettingsStore& settings) const;
    void Write(SettingsStore& settings, const std::string& value) const;
};

// Text the user typed, Windows-1252 as stored, blanks included; missing reads as empty.
struct Windows1252Setting {
    SettingKey where;

    Windows1252Text Read(SettingsStore& settings) const;
    void Write(SettingsStore& settings, const Windows1252Text& value) const;
    // The same text of one watch slot, 1 to 9.
    Windows1252Setting Slot(int settingsSlot) const {
        return {{where.section, where.stem, settingsSlot}};
    }
};

// One of a few values, taken by the choice's own reader (an empty value included).
template <typename Choice> struct ChoiceSetting {
    SettingKey where;
    Choice (*take)(const std::string& stored);

    Choice Taken(const std::string& stored) const { return take(stored); }
    Choice Read(SettingsStore& settings) const {
        return take(settings.ReadIni(where.Section(), where.Key()).Bytes());
    }
};

} // namespace velkor
