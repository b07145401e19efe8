// Web addresses in a display line become links. Works on markup whose received text is already
// escaped (every "<" begins an element of ours), so it runs after the formatter and never
// changes what the line shows: only http:// and https:// addresses are linked, the address
// stays in the text as it was, and the link's target is written so that it cannot leave its
// attribute.
#pragma once

#include <string>
#include <string_view>

namespace velkor {

// Each http:// or https:// address (scheme in any letter case, at least one character of host)
// in the text between elements is wrapped in <a href="...">...</a>. An address ends at an
// element, an escaped "<" or ">", a blank or control character, a quotation mark, a character
// outside ASCII, or any other character that an address cannot hold; trailing punctuation
// (".", ",", ";", ":", "!", "?", and ")" or "]" without their opening one) stays outside.
std::string LinkAddresses(std::string_view lineHtml);

// The link target written for an address as received: "&" as "&amp;", a "%" that does not begin
// an escape as "%25"; every other character of an address is safe in a quoted attribute.
std::string LinkTarget(std::string_view address);

// Whether a link target, as a view hands it back, is one that the client opens: http:// or
// https://, and nothing else.
bool IsWebAddress(std::string_view target);

} // namespace velkor
