/*
 * Tracks which p and font elements are still open in a growing text and gives the end tags that
 * would close them. Continue scans on from where the last call stopped and keeps the open start
 * tags on a stack, innermost last. Since only a position is remembered, each call needs the
 * earlier text with more at its end, and Reset must come before a different one.
 */
#include "display/open_elements.h"

#include "core/text/ascii_case.h"
#include "core/text/ascii_chars.h"

#include <algorithm>

namespace velkor {
namespace {

bool IsNameChar(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9');
}

enum class TagName { Paragraph, Font, Other };

TagName NameOf(std::string_view name) {
    if (EqualsAsciiLower(name, "p")) {
        return TagName::Paragraph;
    }
    if (EqualsAsciiLower(name, "font")) {
        return TagName::Font;
    }
    return TagName::Other;
}

} // namespace

void OpenElementScanner::Reset() {
    open_.clear();
    scannedUpTo_ = 0;
}

void OpenElementScanner::Continue(std::string_view text) {
    std::size_t pos = scannedUpTo_;
    while (true) {
        const std::size_t lt = text.find('<', pos);
        if (lt == std::string_view::npos) {
            scannedUpTo_ = text.size();
            return;
        }
        const bool endTag = lt + 1 < text.size() && text[lt + 1] == '/';
        const std::size_t nameStart = lt + (endTag ? 2 : 1);
        if (nameStart >= text.size()) {
            scannedUpTo_ = lt; // the text may go on with the tag's name
            return;
        }
        if (!IsAsciiLetter(text[nameStart])) {
            pos = lt + 1; // "<" that begins no tag, a comment, a doctype: text
            continue;
        }
        const std::size_t gt = text.find('>', nameStart);
        if (gt == std::string_view::npos) {
            // The next call starts at this "<" again, so a text that ends in "<fo" has its tag
            // read whole once the rest has come.
            scannedUpTo_ = lt; // an unfinished tag is no tag until its ">" comes
            return;
        }
        std::size_t nameEnd = nameStart;
        while (nameEnd < gt && IsNameChar(text[nameEnd])) {
            ++nameEnd;
        }
        const TagName name = NameOf(text.substr(nameStart, nameEnd - nameStart));
        pos = gt + 1;
        if (name == TagName::Other) {
            continue;
        }
        const bool paragraph = name == TagName::Paragraph;
        if (!endTag) {
            open_.push_back({paragraph, std::string(text.substr(lt, gt - lt + 1))});
            continue;
        }
        // An end tag closes the innermost element of its kind together with those opened inside
        // it: with p and then font open, an end tag for p removes both. Without a match it is
        // ignored.
        const auto match = std::find_if(open_.rbegin(), open_.rend(), [&](const OpenElement& e) {
            return e.paragraph == paragraph;
        });
        if (match != open_.rend()) {
            // base() points one past the matched element, so std::prev is needed to erase the
            // match itself too.
            open_.erase(std::prev(match.base()), open_.end());
        }
    }
}

std::string OpenElementScanner::ClosingTags() const {
    std::string out;
    // Innermost first, so that the end tags nest correctly: p and then font open give the font's
    // end tag before the paragraph's.
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        out += it->paragraph ? "</p>" : "</font>";
    }
    return out;
}

std::string CloseOpenElements(std::string_view text) {
    OpenElementScanner scanner;
    scanner.Continue(text);
    std::string out(text);
    out += scanner.ClosingTags();
    return out;
}

} // namespace velkor
