// The chat view as it was before it kept the document in pieces, kept for the burst benchmark
// to compare against: every append is rendered at once, and every cut or reset renders the
// whole page text again.
#pragma once

#include "display/page_view.h"

#include <QObject>
#include <functional>
#include <string>

class QTextBrowser;

namespace velkor::bench {

class WholeRenderView final : public QObject, public PageView {
public:
    // Shows nothing before ShowIn. The window that makes the browser is handed this view
    // first, and asks it for nothing but the page file before its event loop runs.
    WholeRenderView() = default;
    // browser is the window's WebBrowser1; pageText reads the page text as the chat page holds
    // it.
    void ShowIn(QTextBrowser& browser, std::function<std::string()> pageText);

    void Navigate(const std::filesystem::path& pageFile, LoadedHandler loaded) override;
    void ShowDocument(const std::string& document) override;
    std::optional<ViewFailure> Clear() override;
    std::optional<ViewFailure> Append(const std::vector<PagePiece>& pieces, bool reset) override;
    void Cut(const PageCut& cut) override;
    void ScrollTo(long x, long y) override;

private:
    void RenderWhole();

    QTextBrowser* browser_ = nullptr;
    std::function<std::string()> pageText_;
    bool cutPending_ = false;
};

} // namespace velkor::bench
