// The page text and the chat page's rules for it: the append that drops the outer end tags,
// the cut of the oldest text once the page is longer than 30,000 characters (or the number
// chosen, display/page_characters.h), the clear. It is
// the truth for every read; what each change means for a view comes back as a PageChange.
#pragma once

#include "display/open_elements.h"
#include "display/page_view.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

// What a view must do to show the page after one change.
struct PageChange {
    bool reset = false; // what was shown goes: appended then tiles the whole page
    std::optional<PageCut> cut;
    std::vector<PagePiece> appended;
};

class PageModel {
public:
    // A page text that the view shows by other means (the page file's body).
    void Load(std::string text);
    void Clear();
    // Appends a display line. opening is ParagraphPrefix, FontPrefix and the black colour
    // text: what begins a page that starts afresh.
    PageChange AppendLine(std::string_view lineHtml, std::string_view opening);

    // How long the page may grow before an append cuts its oldest text; from the next append on.
    void SetPageCharacters(std::size_t characters) { cutAbove_ = characters; }

    // The text as written, with the open elements closed, as a view hands a page back.
    std::string Read() const;
    const std::string& Written() const { return written_; }

private:
    struct Piece {
        std::uint64_t id = 0;
        std::size_t start = 0; // in written_
        std::size_t end = 0;
        std::vector<OpenElement> context;
    };

    PageChange Cut(std::string_view lineHtml, std::string_view opening, std::size_t keepFrom,
                   std::size_t keepTo);
    PageChange StartAfresh(std::string_view lineHtml, std::string_view opening);
    PageChange Repiece();
    // Splits written_ from start to its end into pieces, scanning as it goes.
    std::vector<PagePiece> AddPieces(std::size_t start);
    PagePiece Show(const Piece& piece) const;
    void Rescan();

    std::string written_;
    OpenElementScanner scanner_; // over written_
    std::deque<Piece> pieces_;   // tile written_ up to its end, unless unpieced_
    bool unpieced_ = false;      // the text came from Load: no view shows it as pieces
    std::uint64_t nextId_ = 1;
    std::size_t cutAbove_ = 30'000;
};

} // namespace velkor
