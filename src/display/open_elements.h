// The p and font elements that a piece of page text leaves open, found the way an HTML parser
// would for the texts the chat page writes: end tags close the innermost open element of their
// name (and whatever is open inside it), end tags that close nothing are passed over, tag names
// in any letter case. Scans can go on where the last one stopped, so a text that only grew is
// never scanned twice.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

struct OpenElement {
    bool paragraph = false; // p, or else font
    std::string startTag;   // the start tag exactly as written, e.g. <FONT face=Arial size=2>
};

class OpenElementScanner {
public:
    // Goes on scanning text, of which the first ScannedUpTo() characters were scanned before.
    void Continue(std::string_view text);
    void Reset();

    const std::vector<OpenElement>& Open() const { return open_; }
    // Where the next scan resumes: the end of the text, or the "<" of a tag not yet closed.
    std::size_t ScannedUpTo() const { return scannedUpTo_; }
    // The end tags that close every open element, innermost first: "</font>", "</p>".
    std::string ClosingTags() const;

private:
    std::vector<OpenElement> open_;
    std::size_t scannedUpTo_ = 0;
};

// The text followed by the end tags of each p and font element it leaves open.
std::string CloseOpenElements(std::string_view text);

} // namespace velkor
