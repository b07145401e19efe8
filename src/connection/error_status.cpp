#include "connection/error_status.h"

namespace velkor {

std::string ErrorStatus(long number, const std::string& description) {
    std::string text = "Error";
    if (number >= 0) {
        text += ' ';
    }
    text += std::to_string(number);
    text += " (";
    text += description;
    text += ')';
    return text;
}

} // namespace velkor
