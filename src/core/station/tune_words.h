// What a chat line or a spot asks the radio to tune to: a frequency word of a line ("sked
// 144.310 cw?", "QRG 10368.100") or a spot's frequency, and the mode that the words around it
// name (CW, SSB/USB/LSB, FM, RTTY, and the digital modes FT8, JT65, Q65, MSK144 ... as
// hamlib's data mode on the upper side band; not AM, which is an English word too). A frequency
// outside every band of the band plan is given, but marked refused: it is never sent to the radio.
#pragma once

#include "core/spots/dx_spot.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velkor {

struct Tuning {
    double kilohertz = 0;
    std::string mode;  // hamlib's name, or empty: the radio's mode stays as it is
    std::string shown; // the frequency in MHz as the menu says it: "144.310", "10368.100"
    bool inBandPlan = false;
};

// A word of digits with one decimal point and digits after it. Read as MHz when that lies in
// a band, else as kHz when that does; in neither, a refused tuning in MHz. The mode is taken
// from the words of line. No frequency word: nullopt.
std::optional<Tuning> TuningOfWord(std::string_view word, std::string_view line);

// The spot's frequency (kHz), with the mode its comment names.
Tuning TuningOfSpot(const DxSpot& spot);

// The first mode that a word of text names (any letter case, words split at anything but
// letters and digits), for a frequency in kHz (SSB is LSB below 10 MHz); empty for none.
std::string ModeOfWords(std::string_view text, double kilohertz);

// The word of line around position (counted from 0), with "." inside words: what a click on
// a frequency gives.
std::string_view NumberWordAt(std::string_view line, std::size_t position);

// The first locator word of the line, upper-case; empty for none.
std::string FirstLocatorOf(std::string_view line);

} // namespace velkor
