#include "ui/chat_view/text_browser_view.h"

#include "display/page_file.h"
#include "platform/qt/qt_text.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <limits>
#include <optional>

namespace velkor {
namespace {

constexpr int kFrameMs = 16;
// How long one frame may spend rendering appended pieces; what is left waits for the next
// frame, so that a burst never holds the window for longer than a frame or two.
constexpr qint64 kRenderBudgetMs = 10;
constexpr std::size_t kRenderBudgetCharacters = std::size_t{48} * 1024; // of the pieces' HTML
// How long a block grows before a line that runs on continues in a block of its own.
constexpr int kLongestOpenBlock = 8 * 1024;
constexpr QChar kLineSeparator(0x2028); // what "<br>" becomes inside a block
// Stands before a piece whose leading blank a whole render would keep: the view drops the
// blanks at the start of inserted HTML, so the piece is given a first character to keep them
// behind, which is taken out again.
constexpr QChar kLeadMark(0xE000);

int ToScrollValue(long offset) {
    return static_cast<int>(std::clamp<long>(offset, 0, std::numeric_limits<int>::max()));
}

// A blank that HTML folds into the blank before it, or drops at the start of a line.
bool EndsWhereBlanksFold(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == kLineSeparator ||
           c == QChar::ParagraphSeparator;
}

// Keeps the scroll values while the document changes under the view, unless told a new
// vertical one.
class ScrollKeeper {
public:
    explicit ScrollKeeper(QTextBrowser& browser)
        : browser_(browser), x_(browser.horizontalScrollBar()->value()),
          y_(browser.verticalScrollBar()->value()) {}
    ~ScrollKeeper() {
        browser_.horizontalScrollBar()->setValue(x_);
        browser_.verticalScrollBar()->setValue(y_);
    }
    ScrollKeeper(const ScrollKeeper&) = delete;
    ScrollKeeper& operator=(const ScrollKeeper&) = delete;

    void SetVertical(int y) { y_ = y; }

private:
    QTextBrowser& browser_;
    int x_;
    int y_;
};

int BlockTop(const QTextDocument& document, int position) {
    const QTextBlock block = document.findBlock(position);
    return static_cast<int>(document.documentLayout()->blockBoundingRect(block).top());
}

// Takes out one character. Unlike deleteChar, it does not lay out the block to find where the
// character ends, which costs as much as the block is long.
void RemoveCharacterAt(QTextDocument* document, int position) {
    QTextCursor cursor(document);
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// Chat blocks sit flush one under the other: the paragraph's own margins would otherwise
// stand between the display lines that are rendered as blocks of their own.
void RemoveBlockMargins(QTextCursor cursor) {
    QTextBlockFormat flush;
    flush.setTopMargin(0);
    flush.setBottomMargin(0);
    cursor.mergeBlockFormat(flush);
}

} // namespace

TextBrowserView::TextBrowserView(QTextBrowser& browser) : browser_(browser) {
    // The page is ours: a click on a link must not replace it behind the model's back, and
    // hours of appends must not pile up in an undo history.
    browser_.setOpenLinks(false);
    browser_.document()->setUndoRedoEnabled(false);
    frame_.setSingleShot(true);
    connect(&frame_, &QTimer::timeout, this, [this] {
        renderInSlices_ = true;
        FlushNow();
        renderInSlices_ = false;
    });
    sinceFlush_.start();
}

void TextBrowserView::Navigate(const std::filesystem::path& pageFile, LoadedHandler loaded) {
    const int navigation = ++navigation_;
    QTimer::singleShot(0, this, [this, pageFile, navigation, loaded = std::move(loaded)] {
        if (navigation != navigation_) {
            return;
        }
        loaded(ReadPageFile(pageFile));
    });
}

void TextBrowserView::ShowDocument(const std::string& document) {
    ForgetPending();
    pendingReset_ = Reset::Document;
    pendingDocument_ = document;
    FlushNow();
}

// A clear is shown at once: the connect click repaints the emptied page right after it.
std::optional<ViewFailure> TextBrowserView::Clear() {
    ForgetPending();
    pendingReset_ = Reset::Empty;
    FlushNow();
    return std::nullopt;
}

std::optional<ViewFailure> TextBrowserView::Append(const std::vector<PagePiece>& pieces,
                                                   bool reset) {
    if (reset) {
        ForgetPending();
        pendingReset_ = Reset::Empty;
    }
    pendingAppends_.insert(pendingAppends_.end(), pieces.begin(), pieces.end());
    ScheduleFlush();
    return std::nullopt;
}

void TextBrowserView::Cut(const PageCut& cut) {
    pendingFirstKept_ = std::max(pendingFirstKept_, cut.firstKept);
    // Pieces cut away before their frame are never laid out.
    while (!pendingAppends_.empty() && pendingAppends_.front().id < cut.firstKept) {
        pendingAppends_.pop_front();
    }
    pendingRerenders_.erase(pendingRerenders_.begin(),
                            pendingRerenders_.lower_bound(cut.firstKept));
    for (const PagePiece& piece : cut.rerendered) {
        const auto waiting =
            std::lower_bound(pendingAppends_.begin(), pendingAppends_.end(), piece.id,
                             [](const PagePiece& p, std::uint64_t id) { return p.id < id; });
        if (waiting != pendingAppends_.end() && waiting->id == piece.id) {
            *waiting = piece;
        } else {
            pendingRerenders_[piece.id] = piece;
        }
    }
    ScheduleFlush();
}

void TextBrowserView::ScrollTo(long x, long y) {
    renderInSlices_ = true;
    FlushNow();
    renderInSlices_ = false;
    browser_.horizontalScrollBar()->setValue(ToScrollValue(x));
    browser_.verticalScrollBar()->setValue(ToScrollValue(y));
}

void TextBrowserView::ScheduleFlush() {
    if (!frame_.isActive()) {
        const qint64 wait = kFrameMs - sinceFlush_.elapsed();
        frame_.start(static_cast<int>(std::clamp<qint64>(wait, 0, kFrameMs)));
    }
}

void TextBrowserView::ForgetPending() {
    pendingReset_ = Reset::None;
    pendingDocument_.clear();
    pendingFirstKept_ = 0;
    pendingAppends_.clear();
    pendingRerenders_.clear();
}

void TextBrowserView::FlushNow() {
    frame_.stop();
    if (pendingReset_ == Reset::None && pendingFirstKept_ == 0 && pendingAppends_.empty() &&
        pendingRerenders_.empty()) {
        return;
    }
    ++frames_;
    ScrollKeeper keep(browser_);
    ApplyReset();
    QTextCursor cursor(browser_.document());
    cursor.beginEditBlock();
    const std::optional<TopLine> top = TopOfView();
    DropFront(cursor);
    // Appended pieces take their own trailing line breaks; a last piece rendered again must too.
    const bool lastRerendered = pendingAppends_.empty() && !rendered_.empty() &&
                                pendingRerenders_.count(rendered_.back().id) > 0;
    for (const auto& [id, piece] : pendingRerenders_) {
        Rerender(piece);
    }
    QElapsedTimer rendering;
    rendering.start();
    // The layout that the edits cost comes at the end of the edit block, after this loop, and
    // grows with the characters rendered: the characters are counted as well as the time.
    std::size_t characters = 0;
    while (!pendingAppends_.empty() &&
           ((rendering.elapsed() < kRenderBudgetMs && characters < kRenderBudgetCharacters) ||
            !renderInSlices_)) {
        characters += pendingAppends_.front().html.size();
        AppendPiece(pendingAppends_.front());
        pendingAppends_.pop_front();
    }
    if (pendingFirstKept_ != 0) {
        DropLeadingBlockBreak();
    }
    if (lastRerendered) {
        TakeTrailingLineBreak();
    }
    cursor.endEditBlock();
    if (top) {
        if (const std::optional<int> y = TopOfViewNow(*top)) {
            keep.SetVertical(*y);
        }
    }
    pendingReset_ = Reset::None;
    pendingDocument_.clear();
    pendingFirstKept_ = 0;
    pendingRerenders_.clear();
    sinceFlush_.restart();
    if (!pendingAppends_.empty()) {
        ScheduleFlush();
    }
}

void TextBrowserView::ApplyReset() {
    if (pendingReset_ == Reset::None) {
        return;
    }
    ++wholeRenders_;
    // The page file is shown whole, with its own head and styles.
    browser_.setHtml(pendingReset_ == Reset::Document ? ToQString(pendingDocument_) : QString());
    rendered_.clear();
    lineBreakPending_ = false;
}

void TextBrowserView::DropFront(QTextCursor& cursor) {
    int length = 0;
    while (!rendered_.empty() && rendered_.front().id < pendingFirstKept_) {
        length += rendered_.front().length;
        rendered_.pop_front();
    }
    if (rendered_.empty()) {
        lineBreakPending_ = false; // it belonged to a piece that went
    }
    if (length > 0) {
        cursor.setPosition(0);
        cursor.setPosition(length, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

std::optional<TextBrowserView::TopLine> TextBrowserView::TopOfView() const {
    const QScrollBar* bar = browser_.verticalScrollBar();
    if (bar->value() >= bar->maximum() || pendingReset_ != Reset::None) {
        return std::nullopt; // at the end, the alignment keeps the end in view
    }
    const QTextDocument& document = *browser_.document();
    const int position = browser_.cursorForPosition(QPoint(0, 0)).block().position();
    int start = 0;
    for (const Rendered& piece : rendered_) {
        if (position < start + piece.length) {
            return TopLine{piece.id, position - start, bar->value() - BlockTop(document, position)};
        }
        start += piece.length;
    }
    return std::nullopt;
}

std::optional<int> TextBrowserView::TopOfViewNow(const TopLine& top) const {
    int start = 0;
    for (const Rendered& piece : rendered_) {
        if (piece.id == top.pieceId) {
            const int position = start + std::min(top.offset, std::max(piece.length - 1, 0));
            return BlockTop(*browser_.document(), position) + top.pixels;
        }
        start += piece.length;
    }
    return std::nullopt; // the line went with the cut
}

void TextBrowserView::DropLeadingBlockBreak() {
    // The page begins with its first visible piece: a block break before it stood for a line
    // break that went with the cut.
    for (Rendered& piece : rendered_) {
        if (piece.length == 0) {
            continue;
        }
        if (piece.startsWithBlock) {
            RemoveCharacterAt(browser_.document(), 0);
            piece.startsWithBlock = false;
            piece.continuation = false;
            --piece.length;
        }
        return;
    }
}

void TextBrowserView::Rerender(const PagePiece& piece) {
    int position = 0;
    auto it = rendered_.begin();
    for (; it != rendered_.end() && it->id != piece.id; ++it) {
        position += it->length;
    }
    if (it == rendered_.end()) {
        return;
    }
    QTextCursor old(browser_.document());
    old.setPosition(position);
    old.setPosition(position + it->length, QTextCursor::KeepAnchor);
    old.removeSelectedText();
    const bool blockBreak = position > 0 && it->startsWithBlock;
    it->startsWithBlock = blockBreak;
    it->length = Render(position, piece, blockBreak);
    it->continuation = it->continuation && blockBreak;
    if (it->continuation && it->length > 0) {
        MarkContinuation(position + 1);
    }
    const auto next = std::next(it);
    if (next != rendered_.end() && next->startsWithBlock && it->length > 0 &&
        browser_.document()->characterAt(position + it->length - 1) == kLineSeparator) {
        // The next piece begins with the block break that stands for this line break.
        RemoveCharacterAt(browser_.document(), position + it->length - 1);
        --it->length;
    }
}

void TextBrowserView::MarkContinuation(int position) {
    QTextCursor cursor(browser_.document());
    cursor.setPosition(position);
    QTextBlockFormat continues;
    continues.setProperty(kContinuationProperty, true);
    cursor.mergeBlockFormat(continues);
}

void TextBrowserView::AppendPiece(const PagePiece& piece) {
    const int end = browser_.document()->characterCount() - 1;
    const bool continuation = !piece.html.empty() && !lineBreakPending_ &&
                              browser_.document()->lastBlock().length() > kLongestOpenBlock;
    const bool blockBreak = (lineBreakPending_ && !piece.html.empty()) || continuation;
    const int length = Render(end, piece, blockBreak);
    if (blockBreak) {
        lineBreakPending_ = false;
    }
    if (continuation && length > 0) {
        MarkContinuation(end + 1);
    }
    rendered_.push_back(Rendered{piece.id, length, blockBreak, continuation});
    if (length > 0) {
        TakeTrailingLineBreak();
    }
}

int TextBrowserView::Render(int position, const PagePiece& piece, bool blockBreakFirst) {
    if (piece.html.empty()) {
        return 0;
    }
    ++piecesRendered_;
    QTextDocument* document = browser_.document();
    QTextCursor cursor(document);
    cursor.setPosition(position);
    if (blockBreakFirst) {
        cursor.insertBlock();
        // A new block takes the format of the one before it: it continues nothing until marked.
        QTextBlockFormat format = cursor.blockFormat();
        format.clearProperty(kContinuationProperty);
        cursor.setBlockFormat(format);
    }
    const int start = cursor.position();
    const bool keepLeadingBlank = start > 0 && !cursor.atBlockStart() &&
                                  !EndsWhereBlanksFold(document->characterAt(start - 1));

    std::string fragment;
    for (const OpenElement& element : piece.context) {
        fragment += element.startTag;
    }
    QString html = ToQString(fragment);
    if (keepLeadingBlank) {
        html += kLeadMark;
    }
    html += ToQString(piece.html);
    cursor.insertHtml(html);
    int end = cursor.position();
    if (keepLeadingBlank) {
        for (int at = start; at < end; ++at) {
            if (document->characterAt(at) == kLeadMark) {
                RemoveCharacterAt(document, at);
                --end;
                break;
            }
        }
    }
    QTextCursor added(document);
    added.setPosition(position);
    added.setPosition(end, QTextCursor::KeepAnchor);
    RemoveBlockMargins(added);
    return end - position;
}

void TextBrowserView::TakeTrailingLineBreak() {
    QTextDocument* document = browser_.document();
    const int end = document->characterCount() - 1;
    lineBreakPending_ = !rendered_.empty() && rendered_.back().length > 0 &&
                        document->characterAt(end - 1) == kLineSeparator;
    if (lineBreakPending_) {
        RemoveCharacterAt(document, end - 1);
        --rendered_.back().length;
    }
}

} // namespace velkor
