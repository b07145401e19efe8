// The page view that the window's session shows the chat in: the real view over WebBrowser1,
// made and owned here, or the view that the platform puts in its place (WebBrowser1 then stays
// empty, and no view of ours is made).
#pragma once

#include "display/page_view.h"

#include <memory>

class QTextBrowser;

namespace velkor {

class TextBrowserView;

class WindowPageView {
public:
    WindowPageView(QTextBrowser& webBrowser, PageView* instead);
    ~WindowPageView();
    WindowPageView(const WindowPageView&) = delete;
    WindowPageView& operator=(const WindowPageView&) = delete;

    PageView& Page() { return page_; }

private:
    std::unique_ptr<TextBrowserView> own_; // before page_, which may name it
    PageView& page_;
};

} // namespace velkor
