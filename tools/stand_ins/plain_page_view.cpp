#include "stand_ins/plain_page_view.h"

#include "display/page_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace velkor::stand_ins {

PlainPageView::PlainPageView(TaskQueue& events, int passesToLoad)
    : events_(events), passesToLoad_(passesToLoad) {}

void PlainPageView::Navigate(const std::filesystem::path& pageFile, LoadedHandler loaded) {
    std::string document;
    std::error_code ignored;
    std::ifstream file;
    if (std::filesystem::is_regular_file(pageFile, ignored)) {
        file.open(pageFile, std::ios::binary);
    }
    if (file.is_open()) {
        document.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    if (!file.is_open() || file.bad()) {
        document = MissingPageFileDocument(pageFile.string());
    }
    ++navigation_;
    LoadAfter(passesToLoad_, std::move(document), std::move(loaded));
}

void PlainPageView::LoadAfter(int passes, std::string document, LoadedHandler loaded) {
    events_.Post([this, passes, document = std::move(document), loaded = std::move(loaded),
                  navigation = navigation_]() mutable {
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
