#include "display/page_model.h"

namespace velkor {

std::optional<std::size_t> PageModel::Write(const std::string& html) {
    const std::size_t previous = written_.size();
    const bool extends = html.size() >= previous && html.compare(0, previous, written_) == 0;
    if (extends) {
        written_.append(html, previous, std::string::npos);
    } else {
        written_ = html;
        scanner_.Reset();
    }
    scanner_.Continue(written_);
    return extends ? std::optional<std::size_t>(previous) : std::nullopt;
}

std::string PageModel::Read() const {
    const std::string closing = scanner_.ClosingTags();
    std::string out;
    out.reserve(written_.size() + closing.size());
    out.append(written_).append(closing);
    return out;
}

} // namespace velkor
