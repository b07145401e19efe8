/*
 * Builds the text in order; a negative number brings its own minus sign.
 */
#include "core/text/error_text.h"

namespace velkor {

std::string ErrorNumberText(long number, std::string_view gap) {
    std::string text = "Error";
    if (number >= 0) {
        text += ' ';
    }
    text += gap;
    text += std::to_string(number);
    return text;
}

} // namespace velkor
