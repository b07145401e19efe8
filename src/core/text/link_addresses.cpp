/*
 * Finds web addresses in the text parts of a line's markup and wraps each in a link. LinkAddresses
 * scans once, skipping elements, and at each possible start asks SchemeLength for the scheme and
 * AddressEnd for the extent. The address is then written twice: through LinkTarget into the
 * attribute, and unchanged as the visible text.
 */
#include "core/text/link_addresses.h"

#include "core/text/ascii_case.h"
#include "core/text/ascii_chars.h"

namespace velkor {
namespace {

// The characters of an address: RFC 3986's unreserved and reserved characters and "%", less
// the quotation mark "'" (and, never reaching here, '"', "<", ">", blanks).
bool IsAddressChar(char c) {
    if (IsAsciiLetter(c) || IsAsciiDigit(c)) {
        return true;
    }
    switch (c) {
    case '-':
    case '.':
    case '_':
    case '~':
    case ':':
    case '/':
    case '?':
    case '#':
    case '[':
    case ']':
    case '@':
    case '!':
    case '$':
    case '&':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case ';':
    case '=':
    case '%':
        return true;
    default:
        return false;
    }
}

bool IsHexDigit(char c) {
    return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A "%" at i followed by two hexadecimal digits.
bool BeginsEscape(std::string_view text, std::size_t i) {
    // Both digits must lie within text, so "%4" at the very end is no escape.
    return i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2]);
}

// The length of the scheme and "://" at the start of text, or 0.
std::size_t SchemeLength(std::string_view text) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (StartsWithAsciiLower(text, scheme)) {
            return scheme.size();
        }
    }
    return 0;
}

// How many characters of text, from its start, an address takes (escaped "<" and ">" end it).
std::size_t AddressEnd(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && IsAddressChar(text[end])) {
        // "&" is itself an address character, so an escaped bracket has to be recognised here, or
        // "&lt;" would be taken into the address.
        if (text[end] == '&' &&
            (text.substr(end).starts_with("&lt;") || text.substr(end).starts_with("&gt;"))) {
            break;
        }
        ++end;
    }
    // Punctuation that ends a sentence, and a closing bracket that closes none of the address.
    while (end > 0) {
        const char last = text[end - 1];
        const std::string_view address = text.substr(0, end - 1);
        // Looked up in the part before the bracket: an address ending in "x_(y)" keeps its
        // bracket, while one ending in "x)." loses first the full stop, then the bracket.
        const bool unopened = (last == ')' && address.find('(') == std::string_view::npos) ||
                              (last == ']' && address.find('[') == std::string_view::npos);
        if (last == '.' || last == ',' || last == ';' || last == ':' || last == '!' ||
            last == '?' || unopened) {
            --end;
        } else {
            break;
        }
    }
    return end;
}

bool CanPrecede(char c) {
    return !IsAsciiLetter(c) && !IsAsciiDigit(c);
}

} // namespace

std::string LinkTarget(std::string_view address) {
    std::string out;
    out.reserve(address.size() + 8);
    for (std::size_t i = 0; i < address.size(); ++i) {
        const char c = address[i];
        if (c == '&') {
            out += "&amp;";
        } else if (c == '%' && !BeginsEscape(address, i)) {
            out += "%25";
        } else if (IsAddressChar(c)) {
            out += c;
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            // char may be signed; without the cast a byte such as 0xE4 could give a negative index
            // into kHex. It is written as "%E4".
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

bool IsWebAddress(std::string_view target) {
    const std::size_t scheme = SchemeLength(target);
    return scheme > 0 && target.size() > scheme;
}

std::string LinkAddresses(std::string_view lineHtml) {
    std::string out;
    std::size_t copied = 0;
    bool inElement = false;
    for (std::size_t i = 0; i < lineHtml.size(); ++i) {
        const char c = lineHtml[i];
        if (inElement) {
            // The ">" itself still belongs to the element; text begins with the character after
            // it.
            inElement = c != '>';
            continue;
        }
        if (c == '<') {
            inElement = true;
            continue;
        }
        if ((c != 'h' && c != 'H') || (i > 0 && !CanPrecede(lineHtml[i - 1]))) {
            continue;
        }
        const std::string_view rest = lineHtml.substr(i);
        const std::size_t scheme = SchemeLength(rest);
        if (scheme == 0) {
            continue;
        }
        const std::size_t length = AddressEnd(rest);
        // Nothing after the scheme, or a "/", "?" or "#" straight after it, means there is no host
        // to link.
        if (length <= scheme || rest[scheme] == '/' || rest[scheme] == '?' || rest[scheme] == '#') {
            continue;
        }
        const std::string_view address = rest.substr(0, length);
        out.append(lineHtml.substr(copied, i - copied));
        out += "<a href=\"";
        out += LinkTarget(address);
        out += "\">";
        out.append(address);
        out += "</a>";
        // Stops on the last character of the address, as the loop adds one more; copied then
        // points just behind it.
        i += length - 1;
        copied = i + 1;
    }
    // A link always moves copied past 0, so 0 means that none was made and the line goes back as
    // it came.
    if (copied == 0) {
        return std::string(lineHtml);
    }
    out.append(lineHtml.substr(copied));
    return out;
}

} // namespace velkor
