/*
 * Joins the number's text from ErrorNumberText and the description's raw bytes unchanged, so the
 * result stays in Windows-1252.
 */
#include "connection/error_status.h"

#include "core/text/error_text.h"

#include <string>
#include <utility>

namespace velkor {

Windows1252Text ErrorStatus(long number, const Windows1252Text& description) {
    std::string text = ErrorNumberText(number);
    text += " (";
    text += description.Bytes();
    text += ')';
    return Windows1252Text(std::move(text));
}

} // namespace velkor
