// The HTML view as the chat page drives it. The page model owns the page text; the view is
// told what changed, as operations, and only shows it: the page file, a clear, a piece of
// page text appended at the end, the front of the page cut away. It never reads the page
// back and never needs to work out what changed.
#pragma once

#include "core/interfaces/failure.h"
#include "display/open_elements.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velkor {

struct ViewFailure {
    bool noDocument = false; // the page file is still loading: there is no body yet
    Failure failure;
};

// A stretch of the page text, rendered by itself inside the elements that are open where it
// begins. Pieces tile the page text in order; ids grow along the page.
struct PagePiece {
    std::uint64_t id = 0;
    std::vector<OpenElement> context; // outermost first
    std::string html;                 // one Windows-1252 character per byte
};

// The front of the page cut away: every piece before firstKept goes; each piece in rerendered
// (the one the cut fell in, first, and any later piece whose surroundings now look different)
// is shown again as given, in place.
struct PageCut {
    std::uint64_t firstKept = 0;
    std::vector<PagePiece> rerendered;
};

class PageView {
public:
    using LoadedHandler = std::function<void(const std::string& document)>;

    virtual ~PageView() = default;
    // Starts loading the page file and returns at once. On a later pass of the event loop the
    // view calls loaded with the document's text (a document of its own for a file that
    // cannot be read); a newer Navigate supersedes a load still on its way.
    virtual void Navigate(const std::filesystem::path& pageFile, LoadedHandler loaded) = 0;
    // Shows a whole HTML document, with its own head and styles: the page file.
    virtual void ShowDocument(const std::string& document) = 0;
    virtual std::optional<ViewFailure> Clear() = 0;
    // Shows each piece after the last one shown; a reset first forgets everything shown.
    virtual std::optional<ViewFailure> Append(const std::vector<PagePiece>& pieces, bool reset) = 0;
    virtual void Cut(const PageCut& cut) = 0;
    // Brings the point (x, y) of the page to the view's top-left corner, each offset held
    // within what the page allows, once what it was told is shown. Failures are ignored.
    virtual void ScrollTo(long x, long y) = 0;
};

} // namespace velkor
