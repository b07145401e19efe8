/*
 * Reduces a stack of open elements, outermost first, to one string that can be compared for
 * equality. Paragraph tags are joined as written, while font tags are parsed into a shared map
 * where inner elements overwrite outer ones.
 */
#include "display/effective_style.h"

#include "core/text/ascii_chars.h"

#include <map>
#include <string_view>

namespace velkor {
namespace {

// The attributes of a start tag such as <FONT face=Arial size=2 color="#000000">, names in
// lower case; later ones of the same name lose, as an HTML parser keeps the first.
void AddAttributes(std::string_view tag, std::map<std::string, std::string>& attributes) {
    // Skips the tag name; a tag without a blank, such as <font>, has no attributes.
    std::size_t pos = tag.find_first_of(" \t\n\r\f");
    // Two maps because the rules differ: inside one tag the first value stays, between tags the
    // later, inner one wins.
    std::map<std::string, std::string> own;
    while (pos != std::string_view::npos && pos < tag.size()) {
        while (pos < tag.size() && (IsHtmlSpace(tag[pos]) || tag[pos] == '/')) {
            ++pos;
        }
        if (pos >= tag.size() || tag[pos] == '>') {
            break;
        }
        std::string name;
        while (pos < tag.size() && !IsHtmlSpace(tag[pos]) && tag[pos] != '=' && tag[pos] != '>') {
            name += AsciiLower(tag[pos++]);
        }
        while (pos < tag.size() && IsHtmlSpace(tag[pos])) {
            ++pos;
        }
        std::string value;
        if (pos < tag.size() && tag[pos] == '=') {
            ++pos;
            while (pos < tag.size() && IsHtmlSpace(tag[pos])) {
                ++pos;
            }
            if (pos < tag.size() && (tag[pos] == '"' || tag[pos] == '\'')) {
                const char quote = tag[pos++];
                const std::size_t close = tag.find(quote, pos);
                const std::size_t end = close == std::string_view::npos ? tag.size() : close;
                value = tag.substr(pos, end - pos);
                // Without a closing quote the value runs to the end of the tag and pos lands one
                // past it, which the bounds checks take as finished.
                pos = end + 1;
            } else {
                while (pos < tag.size() && !IsHtmlSpace(tag[pos]) && tag[pos] != '>') {
                    value += tag[pos++];
                }
            }
        }
        own.emplace(std::move(name), std::move(value));
    }
    for (auto& [name, value] : own) {
        attributes[name] = std::move(value);
    }
}

} // namespace

std::string EffectiveStyle(const std::vector<OpenElement>& context) {
    std::string paragraphs;
    std::map<std::string, std::string> font;
    for (const OpenElement& element : context) {
        if (element.paragraph) {
            // Tags differing only in letter case count as different, which merely costs the page
            // model's cut a needless re-render.
            paragraphs += element.startTag;
        } else {
            AddAttributes(element.startTag, font);
        }
    }
    std::string style = paragraphs;
    // The map is sorted, so attribute order and quoting don't matter: size=2 face=Arial outside
    // color="red" gives color=red, face=Arial, size=2, each after a line feed.
    for (const auto& [name, value] : font) {
        style.append("\n").append(name).append("=").append(value);
    }
    return style;
}

} // namespace velkor
