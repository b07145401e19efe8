#include "platform/text_browser_view.h"

#include "core/windows1252.h"
#include "display/no_document_failure.h"
#include "display/page_file.h"

#include <QFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace velkor {
namespace {

constexpr QChar kLineSeparator(0x2028); // what "<br>" becomes inside a block

QString ToQString(std::string_view windows1252) {
    return QString::fromStdString(Windows1252ToUtf8(windows1252));
}

int ToScrollValue(long offset) {
    return static_cast<int>(std::clamp<long>(offset, 0, std::numeric_limits<int>::max()));
}

// Keeps what the user sees while the document changes under the view.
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

private:
    QTextBrowser& browser_;
    int x_;
    int y_;
};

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
}

void TextBrowserView::Navigate(const std::filesystem::path& pageFile) {
    hasDocument_ = false;
    const int navigation = ++navigation_;
    QTimer::singleShot(0, this, [this, pageFile, navigation] {
        if (navigation == navigation_) {
            FinishLoad(pageFile);
        }
    });
}

void TextBrowserView::FinishLoad(const std::filesystem::path& pageFile) {
    std::string document;
    QFile file(QString::fromStdString(pageFile.string()));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError) {
            document.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        }
    }
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        document = MissingPageFileDocument(Utf8ToWindows1252(pageFile.string()));
    }
    model_.Write(BodyOfPageFile(document));
    // The page file is shown whole, with its own head and styles.
    browser_.setHtml(ToQString(document));
    lineBreakPending_ = false;
    showsModel_ = false;
    hasDocument_ = true;
}

PageText TextBrowserView::ReadBody() {
    if (!hasDocument_) {
        return PageText{NoDocumentFailure(), {}};
    }
    return PageText{std::nullopt, model_.Read()};
}

std::optional<ViewFailure> TextBrowserView::WriteBody(const std::string& html) {
    if (!hasDocument_) {
        return NoDocumentFailure();
    }
    const std::optional<PageAddition> addition = model_.Write(html);
    ScrollKeeper keep(browser_);
    if (addition && showsModel_) {
        RenderAddition(addition->context, std::string_view(html).substr(addition->from));
    } else {
        RenderWhole(html);
    }
    showsModel_ = true;
    return std::nullopt;
}

void TextBrowserView::RenderWhole(const std::string& html) {
    ++wholeRenders_;
    browser_.setHtml(ToQString(html));
    QTextCursor all(browser_.document());
    all.select(QTextCursor::Document);
    RemoveBlockMargins(all);
    TakeTrailingLineBreak();
}

void TextBrowserView::RenderAddition(const std::vector<OpenElement>& context,
                                     std::string_view added) {
    if (added.empty()) {
        return;
    }
    // The added text is parsed inside the elements that are open where it begins, so its
    // font, size, colour and line height are those it has on the whole page.
    std::string fragment;
    for (const OpenElement& element : context) {
        fragment += element.startTag;
    }
    fragment.append(added);

    QTextCursor cursor(browser_.document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    const int start = cursor.position();
    if (lineBreakPending_) {
        cursor.insertBlock();
    }
    cursor.insertHtml(ToQString(fragment));
    cursor.setPosition(start, QTextCursor::KeepAnchor);
    RemoveBlockMargins(cursor);
    cursor.endEditBlock();
    TakeTrailingLineBreak();
}

void TextBrowserView::TakeTrailingLineBreak() {
    QTextDocument* document = browser_.document();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    lineBreakPending_ = document->characterAt(cursor.position() - 1) == kLineSeparator;
    if (lineBreakPending_) {
        cursor.deletePreviousChar();
    }
}

void TextBrowserView::ScrollTo(long x, long y) {
    if (!hasDocument_) {
        return;
    }
    browser_.horizontalScrollBar()->setValue(ToScrollValue(x));
    browser_.verticalScrollBar()->setValue(ToScrollValue(y));
}

} // namespace velkor
