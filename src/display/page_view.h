// The HTML view as the chat page uses it: load the page file, read and write the whole body
// as HTML text, scroll. The page model (and the real view built on it) closes every p and font
// element that the written text leaves open when the text is read back.
#pragma once

#include "core/failure.h"

#include <filesystem>
#include <optional>
#include <string>

namespace velkor {

struct ViewFailure {
    bool noDocument = false; // the page file is still loading: there is no body yet
    Failure failure;
};

struct PageText {
    std::optional<ViewFailure> failure;
    std::string html; // the body's HTML, one Windows-1252 character per byte
};

class PageView {
public:
    virtual ~PageView() = default;
    // Starts loading the file and returns at once; the load ends later.
    virtual void Navigate(const std::filesystem::path& pageFile) = 0;
    virtual PageText ReadBody() = 0;
    virtual std::optional<ViewFailure> WriteBody(const std::string& html) = 0;
    // Brings the point (x, y) of the page to the view's top-left corner, each offset held
    // within what the page allows. Failures are ignored.
    virtual void ScrollTo(long x, long y) = 0;
};

} // namespace velkor
