// "Error" and a failure number, as the message box and the status line show them.
#pragma once

#include <string>
#include <string_view>

namespace velkor {

// "Error", one blank when the number is not negative, then `gap`, then the number:
// "Error 5", "Error-5"; with gap " ": "Error  5", "Error -5". Each caller adds its own
// separator and description after it.
std::string ErrorNumberText(long number, std::string_view gap = {});

} // namespace velkor
