// The chat page shown in a QTextBrowser. The page model keeps the page text and answers every
// read; the browser only shows it. An append that only adds a display line is rendered by
// itself at the end of the document, so the cost of a line does not grow with the page.
#pragma once

#include "display/page_model.h"
#include "display/page_view.h"

#include <QObject>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QTextBrowser;

namespace velkor {

class TextBrowserView final : public QObject, public PageView {
public:
    // The browser stays where its owner placed it; the view only fills it.
    explicit TextBrowserView(QTextBrowser& browser);

    // The file is read on a later pass of the event loop; until then there is no document.
    void Navigate(const std::filesystem::path& pageFile) override;
    PageText ReadBody() override;
    std::optional<ViewFailure> WriteBody(const std::string& html) override;
    // Scrolls so that the point (x, y) is at the top-left, held within the page.
    void ScrollTo(long x, long y) override;

    int WholeRenders() const { return wholeRenders_; }

private:
    void FinishLoad(const std::filesystem::path& pageFile);
    void RenderWhole(const std::string& html);
    void RenderAddition(const std::vector<OpenElement>& context, std::string_view added);
    void TakeTrailingLineBreak();

    QTextBrowser& browser_;
    PageModel model_;
    bool hasDocument_ = false;
    bool showsModel_ = false; // false while the page file is shown: it has its own head
    int navigation_ = 0;      // a newer Navigate supersedes a load still on its way
    // The shown text ends with a line break that was taken out of its block: the next display
    // line starts a block of its own instead, which looks the same and keeps blocks small.
    bool lineBreakPending_ = false;
    int wholeRenders_ = 0;
};

} // namespace velkor
