#include "display/page_model.h"

#include "core/text/ascii_case.h"
#include "core/text/ascii_chars.h"
#include "display/effective_style.h"

#include <algorithm>

namespace velkor {
namespace {

// For a page cut above n characters (30,000 unless chosen): the cut keeps from character
// n / 3 (the 10,000th, counted from 1), and never more old text than n, keeping only the last
// two thirds of n instead.
constexpr std::size_t kOuterEndLength = 11; // "</font></p>"
constexpr std::size_t kPieceSize = 4'096;   // a longer display line is shown in pieces
constexpr std::size_t kSplitSearch = 4'096; // how far past kPieceSize a split is sought
constexpr std::string_view kOuterEnd = "</font></p>";
constexpr std::string_view kParagraphEnd = "</p>";

// The end tags that an append drops from the end of the page as read back: the outer font
// and paragraph end tags where they end it, else a paragraph end tag alone, else nothing.
// Nothing else is ever dropped, so no received text is lost.
std::size_t DroppedEndTags(std::string_view written, std::string_view closing) {
    std::string tail(closing.size() >= kOuterEndLength
                         ? closing.substr(closing.size() - kOuterEndLength)
                         : closing);
    if (tail.size() < kOuterEndLength) {
        const std::size_t more = std::min(kOuterEndLength - tail.size(), written.size());
        tail.insert(0, written.substr(written.size() - more));
    }
    if (EndsWithAsciiLower(tail, kOuterEnd)) {
        return kOuterEnd.size();
    }
    if (EndsWithAsciiLower(tail, kParagraphEnd)) {
        return kParagraphEnd.size();
    }
    return 0;
}

// The last "<" in text before position, looking back no further than a tag can be long.
std::size_t LastTagStartBefore(std::string_view text, std::size_t from, std::size_t position) {
    constexpr std::size_t kLongestTag = 4'096;
    const std::size_t start = std::max(from, position > kLongestTag ? position - kLongestTag : 0);
    const std::size_t lt = text.substr(start, position - start).rfind('<');
    return lt == std::string_view::npos ? lt : start + lt;
}

// Where a piece that begins at from should end: a little past kPieceSize, right after a line
// break where there is one (so that a view can keep its blocks small), else before a tag or
// between two letters of text; never inside a tag or an entity and never next to a blank (an
// HTML view folds blanks across the edge of what it is given); else at the end of the text.
std::size_t PieceEnd(std::string_view text, std::size_t from) {
    if (text.size() - from <= kPieceSize + kPieceSize / 2) {
        return text.size();
    }
    const std::size_t limit = std::min(text.size(), from + kPieceSize + kSplitSearch);
    const std::size_t lineBreak = text.find("<br>", from + kPieceSize / 2);
    if (lineBreak != std::string_view::npos && lineBreak + 4 < limit) {
        return lineBreak + 4;
    }
    std::size_t q = from + kPieceSize;
    while (q < limit) {
        const std::size_t lt = LastTagStartBefore(text, from, q);
        if (lt != std::string_view::npos) {
            const std::size_t gt = text.find('>', lt);
            if (gt == std::string_view::npos) {
                return text.size();
            }
            if (gt >= q) {
                q = gt + 1; // inside a tag: split after it
                continue;
            }
        }
        if (text[q] == '<') {
            return q;
        }
        if (IsHtmlSpace(text[q - 1]) || IsHtmlSpace(text[q])) {
            ++q;
            continue;
        }
        const std::string_view before = text.substr(q - 12, 12);
        const std::size_t amp = before.rfind('&');
        if (amp != std::string_view::npos && before.find(';', amp) == std::string_view::npos) {
            ++q; // inside an entity
            continue;
        }
        return q;
    }
    return text.size();
}

} // namespace

void PageModel::Load(std::string text) {
    written_ = std::move(text);
    Rescan();
    pieces_.clear();
    unpieced_ = true;
}

void PageModel::Clear() {
    written_.clear();
    scanner_.Reset();
    pieces_.clear();
    unpieced_ = false;
}

std::string PageModel::Read() const {
    const std::string closing = scanner_.ClosingTags();
    std::string out;
    out.reserve(written_.size() + closing.size());
    out.append(written_).append(closing);
    return out;
}

PageChange PageModel::AppendLine(std::string_view lineHtml, std::string_view opening) {
    const std::string closing = scanner_.ClosingTags();
    const std::size_t n = written_.size() + closing.size();
    if (n > cutAbove_) {
        const std::size_t keepTo = n - DroppedEndTags(written_, closing);
        std::size_t keepFrom = cutAbove_ / 3 - 1;
        if (keepTo - keepFrom > cutAbove_) {
            keepFrom = keepTo - cutAbove_ / 3 * 2; // the page stays bounded
        }
        return Cut(lineHtml, opening, keepFrom, keepTo);
    }
    if (n < kOuterEndLength) {
        // An empty page keeps nothing; a read-back of 1 to 10 characters, which no write of
        // ours gives, holds no outer end tags to drop and is started afresh as well.
        return StartAfresh(lineHtml, opening);
    }
    const std::size_t dropped = DroppedEndTags(written_, closing);
    std::size_t start = written_.size();
    if (dropped <= closing.size()) {
        // The end tags dropped are those the read-back adds: the elements stay open, and the
        // tags of the read-back before them are written out.
        written_.append(closing, 0, closing.size() - dropped);
    } else {
        // The written text ends with end tags of its own: drop them and open their elements
        // again.
        written_.resize(written_.size() - (dropped - closing.size()));
        Rescan();
        start = written_.size();
        for (Piece& piece : pieces_) {
            piece.start = std::min(piece.start, start);
            piece.end = std::min(piece.end, start);
        }
    }
    const bool clean = scanner_.ScannedUpTo() == start;
    written_.append(lineHtml);
    if (unpieced_ || !clean) {
        return Repiece();
    }
    PageChange change;
    change.appended = AddPieces(start);
    return change;
}

PageChange PageModel::StartAfresh(std::string_view lineHtml, std::string_view opening) {
    const bool wasShown = !written_.empty() || unpieced_;
    written_.clear();
    written_.append(opening).append(lineHtml).append(kOuterEnd);
    pieces_.clear();
    unpieced_ = false;
    scanner_.Reset();
    PageChange change;
    change.reset = wasShown;
    change.appended = AddPieces(0);
    return change;
}

PageChange PageModel::Cut(std::string_view lineHtml, std::string_view opening, std::size_t keepFrom,
                          std::size_t keepTo) {
    const std::string closing = scanner_.ClosingTags();
    const std::size_t oldSize = written_.size();
    const std::size_t keptWrittenEnd = std::min(keepTo, oldSize);
    std::string next;
    next.reserve(opening.size() + (keepTo - keepFrom) + lineHtml.size());
    next.append(opening);
    if (keepFrom < keptWrittenEnd) {
        next.append(written_, keepFrom, keptWrittenEnd - keepFrom);
    }
    const std::size_t lineStart = next.size();
    if (keepTo > oldSize) {
        // End tags of the read-back that the cut keeps are written out before the line.
        const std::size_t from = std::max(keepFrom, oldSize) - oldSize;
        next.append(closing, from, keepTo - oldSize - from);
    }
    next.append(lineHtml).append(kOuterEnd);

    while (!pieces_.empty() && pieces_.front().end <= keepFrom) {
        pieces_.pop_front();
    }
    written_ = std::move(next);
    if (unpieced_ || pieces_.empty() || keepFrom >= keptWrittenEnd) {
        return Repiece();
    }

    // The kept pieces move to their places in the new text; the first now begins with the
    // fresh outer elements.
    const auto moved = [&](std::size_t old) {
        return opening.size() + std::min(std::max(old, keepFrom), keptWrittenEnd) - keepFrom;
    };
    for (Piece& piece : pieces_) {
        piece.start = moved(piece.start);
        piece.end = moved(piece.end);
    }
    pieces_.front().start = 0;

    PageCut cut;
    cut.firstKept = pieces_.front().id;
    scanner_.Reset();
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        Piece& piece = pieces_[i];
        scanner_.Continue(std::string_view(written_).substr(0, piece.start));
        if (scanner_.ScannedUpTo() != piece.start) {
            return Repiece();
        }
        std::vector<OpenElement> context = scanner_.Open();
        const bool looksDifferent =
            i == 0 || EffectiveStyle(context) != EffectiveStyle(piece.context);
        piece.context = std::move(context);
        if (looksDifferent) {
            cut.rerendered.push_back(Show(piece));
        }
    }
    scanner_.Continue(std::string_view(written_).substr(0, lineStart));
    if (scanner_.ScannedUpTo() != lineStart) {
        return Repiece();
    }
    PageChange change;
    change.cut = std::move(cut);
    change.appended = AddPieces(lineStart);
    return change;
}

PageChange PageModel::Repiece() {
    pieces_.clear();
    unpieced_ = false;
    scanner_.Reset();
    PageChange change;
    change.reset = true;
    change.appended = AddPieces(0);
    return change;
}

std::vector<PagePiece> PageModel::AddPieces(std::size_t start) {
    std::vector<PagePiece> added;
    const std::string_view text = written_;
    std::size_t pos = start;
    do {
        const std::size_t end = PieceEnd(text, pos);
        Piece piece{nextId_++, pos, end, scanner_.Open()};
        scanner_.Continue(text.substr(0, end));
        added.push_back(Show(piece));
        pieces_.push_back(std::move(piece));
        pos = end;
    } while (pos < text.size());
    return added;
}

PagePiece PageModel::Show(const Piece& piece) const {
    return PagePiece{piece.id, piece.context,
                     written_.substr(piece.start, piece.end - piece.start)};
}

void PageModel::Rescan() {
    scanner_.Reset();
    scanner_.Continue(written_);
}

} // namespace velkor
