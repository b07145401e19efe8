// The page text without an HTML engine: it keeps the text as written and hands it back with
// the p and font elements that it leaves open closed, as an HTML view would. It is the truth
// for every read of the chat page, in the real view as in tests.
#pragma once

#include "display/open_elements.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velkor {

// A write that kept the previous text, up to the end tags at its end, and added text after it.
struct PageAddition {
    std::size_t from = 0;             // where the added text begins in the new text
    std::vector<OpenElement> context; // the elements open there, outermost first
};

class PageModel {
public:
    // Replaces the page text. When the new text is the previous one, less the p and font end
    // tags at its end, with text added, tells what was added and where; otherwise nullopt.
    std::optional<PageAddition> Write(const std::string& html);
    // The text as written, with the open elements closed.
    std::string Read() const;
    const std::string& Written() const { return written_; }

private:
    std::string written_;
    OpenElementScanner scanner_;
};

} // namespace velkor
