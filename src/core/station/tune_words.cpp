/*
 * Finds the frequency and mode for the radio, from free chat text or from a parsed spot.
 * NumberWordAt cuts a word out of a line in the form TuningOfWord accepts; TuningOfWord checks it
 * with DecimalNumber, lets the band plan settle whether it means MHz or kHz, and then takes the
 * mode from the line. TuningOfSpot needs no such parsing, since a spot already carries kHz. The
 * mode and locator searches share FirstOfWords, which stops at the first word its callback
 * recognises.
 */
#include "core/station/tune_words.h"

#include "core/spots/band_plan.h"
#include "core/spots/maidenhead.h"
#include "core/text/ascii_case.h"
#include "core/text/ascii_chars.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace velkor {
namespace {

constexpr double kSideBandEdgeKilohertz = 10000;

bool InWord(char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c);
}

// word must already be upper-case, as names are compared exactly; ModeOfWords sees to that. An
// empty result means the word names no mode, and lets FirstOfWords go on to the next.
std::string ModeOfWord(const std::string& word, double kilohertz) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 23> kModes{{
        {"CW", "CW"},         {"USB", "USB"},      {"LSB", "LSB"},      {"FM", "FM"},
        {"NBFM", "FM"},       {"RTTY", "RTTY"},    {"FT8", "PKTUSB"},   {"FT4", "PKTUSB"},
        {"JT65", "PKTUSB"},   {"JT65A", "PKTUSB"}, {"JT65B", "PKTUSB"}, {"JT65C", "PKTUSB"},
        {"JT9", "PKTUSB"},    {"JT4", "PKTUSB"},   {"Q65", "PKTUSB"},   {"MSK144", "PKTUSB"},
        {"FSK441", "PKTUSB"}, {"WSPR", "PKTUSB"},  {"JS8", "PKTUSB"},   {"PSK31", "PKTUSB"},
        {"PSK", "PKTUSB"},    {"DIGI", "PKTUSB"},  {"FST4", "PKTUSB"},
    }};
    // SSB depends on the frequency, so it has no place in the table: 7100 kHz gives LSB, 10000 kHz
    // and above USB.
    if (word == "SSB") {
        return kilohertz < kSideBandEdgeKilohertz ? "LSB" : "USB";
    }
    for (const auto& [name, mode] : kModes) {
        if (word == name) {
            return std::string(mode);
        }
    }
    // "Q65A" ... "Q65E", "JT4G": a mode and its submode letter.
    if (word.size() == 4 && (word.starts_with("Q65") || word.starts_with("JT4")) &&
        IsAsciiLetter(word[3])) {
        return "PKTUSB";
    }
    return {};
}

// Takes "144.310" but not "144", ".5", "5." or "1.2.3", so a bare whole number in a chat line,
// such as a report, is not read as a frequency.
std::optional<double> DecimalNumber(std::string_view word) {
    const std::size_t point = word.find('.');
    if (point == std::string_view::npos || point == 0 || point + 1 == word.size() ||
        word.find('.', point + 1) != std::string_view::npos || word.size() > 14) {
        return std::nullopt;
    }
    // Only digits and the point get through to from_chars, which by itself would also accept a
    // minus sign or an exponent.
    for (char c : word) {
        if (c != '.' && !IsAsciiDigit(c)) {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

std::string MegahertzText(double kilohertz) {
    // Three decimals (kHz); four when the frequency has a part of a kHz that shows.
    const double tenths = std::round(kilohertz * 10);
    // 1296150.0 kHz gives "1296.150"; 144310.5 kHz makes tenths 1443105, which is no multiple of
    // 10, so it gets a fourth decimal: "144.3105".
    const int decimals = std::fmod(tenths, 10) == 0 ? 3 : 4;
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, kilohertz / 1000);
    return text.data();
}

// What of gives for the first word of text (letters and digits) for which it gives a text.
template <typename Of> std::string FirstOfWords(std::string_view text, Of of) {
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && !InWord(text[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < text.size() && InWord(text[at])) {
            ++at;
        }
        if (at > start) {
            std::string found = of(text.substr(start, at - start));
            if (!found.empty()) {
                return found;
            }
        }
    }
    return {};
}

} // namespace

std::string ModeOfWords(std::string_view text, double kilohertz) {
    return FirstOfWords(text, [kilohertz](std::string_view word) {
        return ModeOfWord(AsciiUpperCase(word), kilohertz);
    });
}

std::optional<Tuning> TuningOfWord(std::string_view word, std::string_view line) {
    const std::optional<double> number = DecimalNumber(word);
    if (!number) {
        return std::nullopt;
    }
    Tuning tuning;
    tuning.shown = std::string(word);
    // MHz is tried first: "144.310" is looked up as 144310 kHz. "14074.0" would be 14074000 kHz;
    // when no band holds that but one holds 14074 kHz, it is taken as kHz and shown as "14.074".
    if (BandIndexOfKilohertz(*number * 1000) >= 0) {
        tuning.kilohertz = *number * 1000;
        tuning.inBandPlan = true;
    } else if (BandIndexOfKilohertz(*number) >= 0) {
        tuning.kilohertz = *number;
        tuning.inBandPlan = true;
        tuning.shown = MegahertzText(*number);
    } else {
        tuning.kilohertz = *number * 1000;
    }
    if (tuning.inBandPlan) {
        tuning.mode = ModeOfWords(line, tuning.kilohertz);
    }
    return tuning;
}

Tuning TuningOfSpot(const DxSpot& spot) {
    Tuning tuning;
    tuning.kilohertz = spot.kilohertz;
    tuning.shown = MegahertzText(spot.kilohertz);
    tuning.inBandPlan = BandIndexOfKilohertz(spot.kilohertz) >= 0;
    if (tuning.inBandPlan) {
        tuning.mode = ModeOfWords(spot.comment, spot.kilohertz);
    }
    return tuning;
}

std::string_view NumberWordAt(std::string_view line, std::size_t position) {
    auto inNumberWord = [](char c) { return InWord(c) || c == '.'; };
    // A position past the end counts as the end. The scan to the left looks at the character
    // before position, so a position just behind a word still finds that word.
    position = std::min(position, line.size());
    std::size_t start = position;
    while (start > 0 && inNumberWord(line[start - 1])) {
        --start;
    }
    std::size_t end = position;
    while (end < line.size() && inNumberWord(line[end])) {
        ++end;
    }
    std::string_view word = line.substr(start, end - start);
    // A sentence's full stop is no part of the number: "QRG 144.310."
    while (!word.empty() && word.back() == '.') {
        word.remove_suffix(1);
    }
    // Leading points go too, since DecimalNumber would refuse the word with them.
    while (!word.empty() && word.front() == '.') {
        word.remove_prefix(1);
    }
    return word;
}

// A path "JO60>JN79" splits at the ">" and gives JO60 here, whereas DxSpot::locator takes the
// second.
std::string FirstLocatorOf(std::string_view line) {
    return FirstOfWords(line, [](std::string_view word) {
        return IsLocator(word) ? NormalLocator(word) : std::string();
    });
}

} // namespace velkor
