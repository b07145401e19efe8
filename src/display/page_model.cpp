#include "display/page_model.h"

namespace velkor {

std::optional<PageAddition> PageModel::Write(const std::string& html) {
    // Only a text scanned to its end can be continued: an unfinished tag at the end would be
    // finished by the added text.
    const std::size_t kept = scanner_.TrailStart();
    if (scanner_.ScannedUpTo() == written_.size() && html.size() >= kept &&
        html.compare(0, kept, written_, 0, kept) == 0) {
        PageAddition addition{kept, scanner_.OpenAtTrailStart()};
        scanner_.RewindToTrailStart();
        written_.resize(kept);
        written_.append(html, kept, std::string::npos);
        scanner_.Continue(written_);
        return addition;
    }
    written_ = html;
    scanner_.Reset();
    scanner_.Continue(written_);
    return std::nullopt;
}

std::string PageModel::Read() const {
    const std::string closing = scanner_.ClosingTags();
    std::string out;
    out.reserve(written_.size() + closing.size());
    out.append(written_).append(closing);
    return out;
}

} // namespace velkor
