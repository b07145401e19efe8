/*
 * Turns stored text into flags, numbers and strings, and back into text for the store. For flags,
 * numbers and TextSetting, Read fetches the bytes through Stored and passes them to Taken, which
 * holds the rule and touches no store; a caller that already has the text therefore gets the same
 * answer as a read. Numbers first go through the parser of their form, which gives none, not 0,
 * for unusable text, and then through the range and the default. Windows1252Setting passes its
 * text through unchanged.
 */
#include "settings/setting.h"

#include "core/text/upper_case.h"
#include "settings/settings_keys.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace velkor {
namespace {

namespace keys = settings_keys;

// The digits of value, groups of digits separated by "," "." or blanks taken together; none
// when anything else stands in it or it holds no digit.
std::optional<unsigned long long> DigitGroups(std::string_view value) {
    // Separators are skipped wherever they stand: "2,000,000" gives 2000000, and "1.5" gives 15.
    unsigned long long number = 0;
    bool digits = false;
    for (const char c : value) {
        if (c >= '0' && c <= '9') {
            // Tested before the multiplication, so number stays below about 10^12 and cannot wrap.
            // Longer digit strings count as no number and end at the default, not at most.
            if (number > 100'000'000'000ULL) {
                return std::nullopt; // no setting here is that large
            }
            number = number * 10 + static_cast<unsigned>(c - '0');
            digits = true;
        } else if (c != ',' && c != '.' && c != ' ' && c != '\t') {
            return std::nullopt;
        }
    }
    return digits ? std::optional(number) : std::nullopt;
}

// Decimal digits and nothing else; none for any other text or a number beyond long long.
std::optional<long long> PlainNumber(std::string_view value) {
    // from_chars would accept a leading minus by itself; this check keeps Plain free of signs and
    // makes SignedNumber refuse "--5".
    if (value.empty() || value.front() < '0' || value.front() > '9') {
        return std::nullopt;
    }
    long long number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars stops at the first non-digit without an error, so "12px" is refused only by the
    // end check.
    if (error != std::errc() || end != value.data() + value.size()) {
        return std::nullopt;
    }
    return number;
}

// A sign and decimal digits, with white space around them (as Qt's number reading takes it:
// the C locale's, no digit groups); none for any other text or a number beyond long long.
std::optional<long long> SignedNumber(std::string_view value) {
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!value.empty() && isSpace(value.front())) {
        value.remove_prefix(1);
    }
    while (!value.empty() && isSpace(value.back())) {
        value.remove_suffix(1);
    }
    bool negative = false;
    if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
        negative = value.front() == '-';
        value.remove_prefix(1);
    }
    const auto digits = PlainNumber(value);
    if (!digits) {
        return std::nullopt;
    }
    // The digits were parsed as a non-negative long long, so negating them cannot overflow.
    return negative ? -*digits : *digits;
}

std::string Stored(SettingsStore& settings, const SettingKey& where) {
    return settings.ReadIni(where.Section(), where.Key()).Bytes();
}

} // namespace

std::string SettingKey::Key() const {
    return slot == 0 ? std::string(stem) : std::string(stem) + std::to_string(slot);
}

bool FlagSetting::Taken(std::string_view stored) const {
    switch (rule) {
    case FlagRule::OnUnlessOff:
        // Anything but OFF is on, so a misspelt "OF" counts as on, like a missing value.
        return UpperCase(stored) != keys::kFlagOff;
    case FlagRule::OnWhenOn:
        return UpperCase(stored) == keys::kFlagOn;
    case FlagRule::OnWhenExactlyOn:
        break;
    }
    return stored == keys::kFlagOn;
}

bool FlagSetting::Read(SettingsStore& settings) const {
    return Taken(Stored(settings, where));
}

void FlagSetting::Write(SettingsStore& settings, bool on) const {
    settings.WriteIni(where.Section(), where.Key(),
                      Windows1252Text(on ? keys::kFlagOn : keys::kFlagOff));
}

std::optional<long> NumberSetting::TakenIfAny(std::string_view stored) const {
    if (form == NumberForm::DigitGroups) {
        const auto number = DigitGroups(stored);
        if (!number) {
            return std::nullopt;
        }
        // The casts need least to be zero or more: a negative one would turn into a huge lower
        // bound. With a range of 50 to 200, "1,000" gives 200.
        return static_cast<long>(
            std::clamp<unsigned long long>(*number, static_cast<unsigned long long>(least),
                                           static_cast<unsigned long long>(most)));
    }
    const auto number = form == NumberForm::Plain ? PlainNumber(stored) : SignedNumber(stored);
    // Compared as long long before the cast, so a number too large for long is refused, not cut
    // short.
    if (!number || *number < least || *number > most) {
        return std::nullopt;
    }
    return static_cast<long>(*number);
}

long NumberSetting::Taken(std::string_view stored) const {
    return TakenIfAny(stored).value_or(fallback);
}

std::optional<long> NumberSetting::ReadIfAny(SettingsStore& settings) const {
    return TakenIfAny(Stored(settings, where));
}

long NumberSetting::Read(SettingsStore& settings) const {
    return Taken(Stored(settings, where));
}

void NumberSetting::Write(SettingsStore& settings, long value) const {
    const bool inRange = value >= least && value <= most;
    settings.WriteIni(where.Section(), where.Key(),
                      Windows1252Text(inRange ? std::to_string(value) : std::string()));
}

std::string TextSetting::Taken(std::string_view stored) const {
    // Only empty text gives way to the default; a single blank is kept as a value.
    return std::string(stored.empty() ? fallback : stored);
}

std::string TextSetting::Read(SettingsStore& settings) const {
    return Taken(Stored(settings, where));
}

void TextSetting::Write(SettingsStore& settings, const std::string& value) const {
    settings.WriteIni(where.Section(), where.Key(), Windows1252Text(value));
}

Windows1252Text Windows1252Setting::Read(SettingsStore& settings) const {
    return settings.ReadIni(where.Section(), where.Key());
}

void Windows1252Setting::Write(SettingsStore& settings, const Windows1252Text& value) const {
    settings.WriteIni(where.Section(), where.Key(), value);
}

} // namespace velkor
