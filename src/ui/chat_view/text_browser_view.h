// The chat page shown in a QTextBrowser. The document is kept as rendered pieces of the page
// text: an append renders its pieces at the end, a cut removes the pieces before it and
// renders again only those that it changes, and only a clear or the page file renders the
// whole document. What the page model tells it waits for the next frame, so that a burst of
// traffic is laid out once per frame, and a piece cut away before its frame is never laid out.
#pragma once

#include "display/page_view.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTextFormat>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QTextBrowser;
class QTextCursor;

namespace velkor {

class TextBrowserView final : public QObject, public PageView {
public:
    // Set on a block that continues the display line of the block before it: a block is laid
    // out again whole at every piece added to it, so a line that runs on without a line break
    // goes on in a block of its own once its block is long (which looks like wrapping).
    static constexpr int kContinuationProperty = QTextFormat::UserProperty + 1;

    // The browser stays where its owner placed it; the view only fills it.
    explicit TextBrowserView(QTextBrowser& browser);

    // The file is read on a later pass of the event loop.
    void Navigate(const std::filesystem::path& pageFile, LoadedHandler loaded) override;
    void ShowDocument(const std::string& document) override;
    std::optional<ViewFailure> Clear() override;
    std::optional<ViewFailure> Append(const std::vector<PagePiece>& pieces, bool reset) override;
    void Cut(const PageCut& cut) override;
    // Shows what waits first, so that the end of the page is the end of what was received.
    void ScrollTo(long x, long y) override;

    // Shows what waits for the next frame now (from a frame: as much as one frame may).
    void FlushNow();

    int WholeRenders() const { return wholeRenders_; }
    long PiecesRendered() const { return piecesRendered_; }
    int Frames() const { return frames_; }

private:
    struct Rendered {
        std::uint64_t id = 0;
        int length = 0;               // characters of the document, block breaks included
        bool startsWithBlock = false; // begins with the block break of a line break taken
        bool continuation = false;    // ... or of a line too long for one block
    };
    enum class Reset { None, Empty, Document };
    // The line at the top of a view scrolled away from the end: where it stands in the piece
    // that holds it, and how far the view's top is below the line's top.
    struct TopLine {
        std::uint64_t pieceId = 0;
        int offset = 0; // characters into the piece
        int pixels = 0;
    };

    // Scrolled away from the end, the line at the top of the view stays there through a cut of
    // the oldest text and the pieces shown again, so the page never slides under the reader (or
    // under the pointer of an open context menu). Nothing at the end of the page.
    std::optional<TopLine> TopOfView() const;
    // Where the view must scroll to keep that line at its top; nothing when it went.
    std::optional<int> TopOfViewNow(const TopLine& top) const;
    void ScheduleFlush();
    void ForgetPending();
    void ApplyReset();
    void DropFront(QTextCursor& cursor);
    void DropLeadingBlockBreak();
    void Rerender(const PagePiece& piece);
    void AppendPiece(const PagePiece& piece);
    void MarkContinuation(int position); // of the block at position
    // Renders the piece at position; returns the characters it added to the document.
    int Render(int position, const PagePiece& piece, bool blockBreakFirst);
    void TakeTrailingLineBreak();

    QTextBrowser& browser_;
    QTimer frame_;
    QElapsedTimer sinceFlush_;
    int navigation_ = 0; // a newer Navigate supersedes a load still on its way

    Reset pendingReset_ = Reset::None;
    std::string pendingDocument_;
    std::uint64_t pendingFirstKept_ = 0;
    std::deque<PagePiece> pendingAppends_;
    std::map<std::uint64_t, PagePiece> pendingRerenders_;

    std::deque<Rendered> rendered_;
    // The shown text ends with a line break that was taken out of its block: the next display
    // line starts a block of its own instead, which looks the same and keeps blocks small.
    bool lineBreakPending_ = false;
    int wholeRenders_ = 0;
    long piecesRendered_ = 0;
    int frames_ = 0;
    bool renderInSlices_ = false; // the frame timer renders within a budget
};

} // namespace velkor
