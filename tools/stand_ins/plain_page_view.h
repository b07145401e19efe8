// A PageView without an HTML engine, for the replay tool, tests and benchmarks: it loads the
// page file on a later pass of the event loop it posts to, and otherwise only counts what it
// is told. The page text itself is the chat page's model.
#pragma once

#include "display/page_view.h"
#include "stand_ins/task_queue.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace velkor::stand_ins {

class PlainPageView final : public PageView {
public:
    // passesToLoad: how many passes of the event loop the load of a page file lasts.
    explicit PlainPageView(TaskQueue& events, int passesToLoad = 1);

    void Navigate(const std::filesystem::path& pageFile, LoadedHandler loaded) override;
    void ShowDocument(const std::string& document) override;
    std::optional<ViewFailure> Clear() override;
    std::optional<ViewFailure> Append(const std::vector<PagePiece>& pieces, bool reset) override;
    void Cut(const PageCut& cut) override;
    void ScrollTo(long x, long y) override;

    const std::string& Document() const { return document_; }
    long PiecesAppended() const { return piecesAppended_; }
    long Cuts() const { return cuts_; }
    int ScrollCount() const { return scrollCount_; }
    std::pair<long, long> LastScroll() const { return lastScroll_; }

private:
    void LoadAfter(int passes, std::string document, LoadedHandler loaded);

    TaskQueue& events_;
    int passesToLoad_;
    int navigation_ = 0; // a newer Navigate supersedes a load still on its way
    std::string document_;
    long piecesAppended_ = 0;
    long cuts_ = 0;
    int scrollCount_ = 0;
    std::pair<long, long> lastScroll_{0, 0};
};

} // namespace velkor::stand_ins
