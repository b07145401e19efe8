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

class PageModel {
public:
    // Replaces the page text. When the new text is the previous one with text added at its
    // end, gives the previous length (where the added text begins); otherwise nullopt.
    std::optional<std::size_t> Write(const std::string& html);
    // The text as written, with the open elements closed.
    std::string Read() const;
    const std::string& Written() const { return written_; }
    // The elements open at the end of the written text, outermost first.
    const std::vector<OpenElement>& OpenAtEnd() const { return scanner_.Open(); }

private:
    std::string written_;
    OpenElementScanner scanner_;
};

} // namespace velkor
