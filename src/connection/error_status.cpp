/*
 * Builds the text from ErrorNumberText and the description, which goes in unchanged, even when
 * empty.
 */
#include "connection/error_status.h"

#include "core/text/error_text.h"

namespace velkor {

std::string ErrorStatus(long number, const std::string& description) {
    std::string text = ErrorNumberText(number);
    text += " (";
    text += description;
    text += ')';
    return text;
}

} // namespace velkor
