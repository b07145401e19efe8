/*
 * Stands in for a page view by writing whole bodies into a PageModel. Navigate reads the file at
 * once but holds the text back in tasks posted to the queue; until the last of them runs, loading_
 * makes reads and writes fail and scrolls go uncounted. The tasks capture this, so the view must
 * still exist when they run.
 */
#include "display/model_page_view.h"

#include "display/page_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace velkor {

ModelPageView::ModelPageView(PageModel& model, TaskQueue& events, int passesToLoad)
    : model_(model), events_(events), passesToLoad_(passesToLoad) {}

void ModelPageView::Navigate(const std::filesystem::path& pageFile) {
    std::string document;
    std::error_code ignored;
    std::ifstream file;
    // The check reports a missing path through the error code instead of throwing, and keeps a
    // folder of that name from being opened.
    if (std::filesystem::is_regular_file(pageFile, ignored)) {
        file.open(pageFile, std::ios::binary);
    }
    if (file.is_open()) {
        document.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    if (!file.is_open() || file.bad()) {
        document = MissingPageFileDocument(pageFile.string());
    }
    loading_ = true;
    ++navigation_;
    LoadAfter(passesToLoad_, BodyOfPageFile(document));
}

void ModelPageView::LoadAfter(int passes, std::string body) {
    events_.Post([this, passes, body = std::move(body), navigation = navigation_]() mutable {
        if (navigation != navigation_) {
            return;
        }
        // With passesToLoad 3, three tasks run in turn with passes 3, 2 and 1, and the last one
        // writes the body.
        if (passes > 1) {
            LoadAfter(passes - 1, std::move(body));
            return;
        }
        model_.Write(body);
        loading_ = false;
    });
}

PageText ModelPageView::ReadBody() {
    if (loading_) {
        return PageText{NoDocumentFailure(), {}};
    }
    return PageText{std::nullopt, model_.Read()};
}

std::optional<ViewFailure> ModelPageView::WriteBody(const std::string& html) {
    if (loading_) {
        return NoDocumentFailure();
    }
    model_.Write(html);
    return std::nullopt;
}

void ModelPageView::ScrollTo(long x, long y) {
    if (loading_) {
        return;
    }
    ++scrollCount_;
    lastScroll_ = {x, y};
}

} // namespace velkor
