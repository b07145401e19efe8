// The status-line text of a failure: "Error", the number, and the description in parentheses.
#pragma once

#include "core/text/windows1252_text.h"

namespace velkor {

// "Error 10 (Connection refused)"; a negative number follows "Error" with no blank
// ("Error-5 (x)"), and an empty description leaves the parentheses side by side ("Error 10 ()").
Windows1252Text ErrorStatus(long number, const Windows1252Text& description);

} // namespace velkor
