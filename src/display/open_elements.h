// The p and font elements that a piece of page text leaves open, found the way an HTML parser
// would for the texts the chat page writes: end tags close the innermost open element of their
// name (and whatever is open inside it), end tags that close nothing are passed over, tag names
// in any letter case. Scans can go on where the last one stopped, so a text that only grew is
// never scanned twice; and since a text that ends in end tags may be written again without
// them and with more text after, the scanner can step back to where those end tags begin.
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

    // Where the run of p and font end tags at the end of the scanned text begins (the end of
    // the text when it ends otherwise), and the elements open there, outermost first.
    std::size_t TrailStart() const { return trailStart_; }
    std::vector<OpenElement> OpenAtTrailStart() const;
    // Forgets the trailing end tags, as if the text had been scanned up to TrailStart() only.
    void RewindToTrailStart();

private:
    void ContentEndsAt(std::size_t position);

    std::vector<OpenElement> open_;
    std::size_t scannedUpTo_ = 0;
    std::size_t trailStart_ = 0;
    std::vector<OpenElement> trailClosed_; // closed by the trailing end tags, innermost first
};

// The text followed by the end tags of each p and font element it leaves open.
std::string CloseOpenElements(std::string_view text);

} // namespace velkor
