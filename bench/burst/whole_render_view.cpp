/*
 * Draws the page into a borrowed text browser, either by inserting pieces at the end of its
 * document or by setting the whole page text anew. ShowIn has to come before the calls that draw
 * or scroll, because the browser pointer is null until then. Cut draws nothing itself; it leaves a
 * flag that the next Append answers with a full render.
 */
#include "whole_render_view.h"

#include "display/page_file.h"
#include "platform/qt/qt_text.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>

namespace velkor::bench {

void WholeRenderView::ShowIn(QTextBrowser& browser, std::function<std::string()> pageText) {
    browser_ = &browser;
    pageText_ = std::move(pageText);
    browser_->setOpenLinks(false);
    browser_->document()->setUndoRedoEnabled(false);
}

void WholeRenderView::Navigate(const std::filesystem::path& pageFile, LoadedHandler loaded) {
    // The zero timer runs the handler from the event loop, after Navigate has returned, and the
    // file is read only then. With this as context, a destroyed view drops the call.
    QTimer::singleShot(0, this,
                       [pageFile, loaded = std::move(loaded)] { loaded(ReadPageFile(pageFile)); });
}

void WholeRenderView::ShowDocument(const std::string& document) {
    browser_->setHtml(ToQString(document));
}

std::optional<ViewFailure> WholeRenderView::Clear() {
    browser_->setHtml(QString());
    return std::nullopt;
}

std::optional<ViewFailure> WholeRenderView::Append(const std::vector<PagePiece>& pieces,
                                                   bool reset) {
    // Read before drawing, since setHtml replaces the document and loses the scroll position.
    const int x = browser_->horizontalScrollBar()->value();
    const int y = browser_->verticalScrollBar()->value();
    if (reset || cutPending_) {
        RenderWhole();
    } else {
        QTextCursor cursor(browser_->document());
        cursor.movePosition(QTextCursor::End);
        // insertHtml parses each fragment on its own, so the start tags of the elements still open
        // around the piece are repeated in front of it.
        for (const PagePiece& piece : pieces) {
            std::string fragment;
            for (const OpenElement& element : piece.context) {
                fragment += element.startTag;
            }
            cursor.insertHtml(ToQString(fragment + piece.html));
        }
    }
    browser_->horizontalScrollBar()->setValue(x);
    browser_->verticalScrollBar()->setValue(y);
    return std::nullopt;
}

void WholeRenderView::Cut(const PageCut&) {
    cutPending_ = true; // the page text is whole again once the line is appended
}

void WholeRenderView::RenderWhole() {
    cutPending_ = false;
    browser_->setHtml(ToQString(pageText_()));
}

void WholeRenderView::ScrollTo(long x, long y) {
    // Clamped before narrowing to int: 5,000,000,000 becomes 1,073,741,824, which the scroll bar
    // then limits to its own maximum.
    browser_->horizontalScrollBar()->setValue(static_cast<int>(std::clamp<long>(x, 0, 1 << 30)));
    browser_->verticalScrollBar()->setValue(static_cast<int>(std::clamp<long>(y, 0, 1 << 30)));
}

} // namespace velkor::bench
