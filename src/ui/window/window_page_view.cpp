/*
 * Settles at construction which view Page() returns for the object's whole life.
 */
#include "ui/window/window_page_view.h"

#include "ui/chat_view/text_browser_view.h"

namespace velkor {

WindowPageView::WindowPageView(QTextBrowser& webBrowser, PageView* instead)
    : own_(instead == nullptr ? std::make_unique<TextBrowserView>(webBrowser) : nullptr),
      page_(instead == nullptr ? *own_ : *instead) {}

// Defined here because deleting own_ needs the complete TextBrowserView, which the header only
// declares.
WindowPageView::~WindowPageView() = default;

} // namespace velkor
