/*
 * Simulates a page load by posting a task to the event queue until the passes are used up, then
 * hands the file's text to the callback. Loading leaves the stored document alone; ShowDocument
 * sets it.
 */
#include "stand_ins/plain_page_view.h"

#include "display/page_file.h"

#include <utility>

namespace velkor::stand_ins {

PlainPageView::PlainPageView(TaskQueue& events, int passesToLoad)
    : events_(events), passesToLoad_(passesToLoad) {}

void PlainPageView::Navigate(const std::filesystem::path& pageFile, LoadedHandler loaded) {
    ++navigation_;
    LoadAfter(passesToLoad_, ReadPageFile(pageFile), std::move(loaded));
}

void PlainPageView::LoadAfter(int passes, std::string document, LoadedHandler loaded) {
    // The task captures this, so the view must outlive it. With passes at 3, two tasks repost and
    // the third calls loaded; 0 and 1 both take one task.
    events_.Post([this, passes, document = std::move(document), loaded = std::move(loaded),
                  navigation = navigation_]() mutable {
        // A later Navigate raised the counter, so this load ends without calling its handler.
        if (navigation != navigation_) {
            return;
        }
        if (passes > 1) {
            LoadAfter(passes - 1, std::move(document), std::move(loaded));
            return;
        }
        loaded(document);
    });
}

void PlainPageView::ShowDocument(const std::string& document) {
    document_ = document;
}

std::optional<ViewFailure> PlainPageView::Clear() {
    document_.clear();
    return std::nullopt;
}

std::optional<ViewFailure> PlainPageView::Append(const std::vector<PagePiece>& pieces, bool) {
    piecesAppended_ += static_cast<long>(pieces.size());
    return std::nullopt;
}

void PlainPageView::Cut(const PageCut&) {
    ++cuts_;
}

void PlainPageView::ScrollTo(long x, long y) {
    ++scrollCount_;
    lastScroll_ = {x, y};
}

} // namespace velkor::stand_ins
