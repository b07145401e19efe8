// A PageView without an HTML engine, over a PageModel: for the replay tool and for tests of
// the chat page. It starts with an empty page; Navigate reads the page file and then holds no
// document until the load ends on a later pass of the event loop it posts to.
#pragma once

#include "core/task_queue.h"
#include "display/no_document_failure.h"
#include "display/page_model.h"
#include "display/page_view.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace velkor {

class ModelPageView final : public PageView {
public:
    // passesToLoad: how many passes of the event loop the load of a page file lasts.
    ModelPageView(PageModel& model, TaskQueue& events, int passesToLoad = 1);

    void Navigate(const std::filesystem::path& pageFile) override;
    PageText ReadBody() override;
    std::optional<ViewFailure> WriteBody(const std::string& html) override;
    void ScrollTo(long x, long y) override;

    bool Loading() const { return loading_; }
    int ScrollCount() const { return scrollCount_; }
    std::pair<long, long> LastScroll() const { return lastScroll_; }

private:
    void LoadAfter(int passes, std::string body);

    PageModel& model_;
    TaskQueue& events_;
    int passesToLoad_;
    bool loading_ = false;
    int navigation_ = 0; // a newer Navigate supersedes a load still on its way
    int scrollCount_ = 0;
    std::pair<long, long> lastScroll_{0, 0};
};

} // namespace velkor
