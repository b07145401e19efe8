#include "ui/input/find_bar.h"

#include "ui/accessibility/accessible_roles.h"
#include "ui/accessibility/spoken_notice.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <utility>

namespace velkor {
namespace {

// Enough for any page the chat keeps; more would only slow the highlighting down.
constexpr int kMaxMatches = 5000;

const QColor kMatchColour(255, 235, 120);
const QColor kCurrentColour(255, 150, 50);

bool Shifted(const QKeyEvent& key) {
    return (key.modifiers() & Qt::ShiftModifier) != 0;
}

} // namespace

FindBar::FindBar(QTextBrowser& view) : QFrame(&view), view_(view) {
    setObjectName(QStringLiteral("FindBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(QStringLiteral("Find:"), this);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("FindText"));
    field_->setAccessibleName(QStringLiteral("Find in the chat"));
    field_->setToolTip(QStringLiteral(
        "Enter or F3: next match; Shift+Enter or Shift+F3: previous; Escape: close"));
    label->setBuddy(field_);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("FindCount"));
    count_->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    layout->addWidget(field_, 1);
    layout->addWidget(count_);
    hide();

    view_.installEventFilter(this);
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::textEdited, this, [this] {
        // Typing goes on from the match shown, so a longer text keeps to the same place.
        Search(current_.isNull() ? 0 : current_.selectionStart(), true);
        typed_.start();
    });
    notice_ = new SpokenNotice(
        view, QStringLiteral("FindAnnouncement"),
        [this] { return std::exchange(said_, QString()); }, SpeechTopic::Reply);
    MarkAnnouncement(*notice_->Notice());
    typed_.setSingleShot(true);
    typed_.setInterval(400);
    connect(&typed_, &QTimer::timeout, this, &FindBar::SayCount);
}

void FindBar::SayCount() {
    typed_.stop();
    said_ = count_->text();
    if (!said_.isEmpty() && IsOpen()) {
        notice_->Poke();
    }
}

void FindBar::CloseAtMatch() {
    const QTextCursor match = current_;
    const bool found = currentIndex_ >= 0 && !match.isNull();
    typed_.stop();
    Close();
    if (found) {
        QTextCursor caret(view_.document());
        caret.setPosition(match.selectionStart());
        view_.setTextCursor(caret);
        view_.setFocus(Qt::OtherFocusReason);
    }
}

void FindBar::Place() {
    // Over the bottom edge of the view's visible text, above a horizontal scroll bar.
    const QRect area = view_.viewport()->geometry();
    const int height = sizeHint().height();
    setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
}

void FindBar::Open() {
    if (!IsOpen()) {
        QWidget* focused = QApplication::focusWidget();
        focusBefore_ = (focused != nullptr && focused != field_) ? focused : nullptr;
        current_ = QTextCursor();
        // The search starts at the top of what the view shows.
        const int top = view_.cursorForPosition(QPoint(0, 0)).position();
        // The clear button's icon is looked up in the icon theme, which takes a noticeable
        // part of start-up: it is added when the bar is first opened.
        field_->setClearButtonEnabled(true);
        Place();
        show();
        raise();
        if (!field_->text().isEmpty()) {
            Search(top, true);
        }
    }
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
}

void FindBar::Close() {
    if (!IsOpen()) {
        return;
    }
    hide();
    view_.setExtraSelections({});
    matches_.clear();
    currentIndex_ = -1;
    if (focusBefore_ != nullptr) {
        focusBefore_->setFocus(Qt::OtherFocusReason);
    } else {
        view_.setFocus(Qt::OtherFocusReason);
    }
}

void FindBar::FindNext() {
    Search(current_.isNull() ? 0 : current_.selectionStart() + 1, true);
}

void FindBar::FindPrevious() {
    Search(current_.isNull() ? 0 : current_.selectionStart(), false);
}

void FindBar::CollectMatches() {
    matches_.clear();
    const QString text = field_->text();
    if (text.isEmpty()) {
        return;
    }
    QTextDocument& document = *view_.document();
    QTextCursor found = document.find(text, 0); // letter case ignored by default
    while (!found.isNull() && matches_.size() < kMaxMatches) {
        matches_.push_back(found);
        found = document.find(text, found);
    }
}

// The page changes while the bar is open (new lines, the oldest cut away), so the matches are
// collected afresh for every step.
void FindBar::Search(int from, bool forward) {
    CollectMatches();
    if (matches_.isEmpty()) {
        Show(-1);
        return;
    }
    int index = -1;
    if (forward) {
        for (int i = 0; i < matches_.size(); ++i) {
            if (matches_[i].selectionStart() >= from) {
                index = i;
                break;
            }
        }
        if (index < 0) {
            index = 0; // round to the first
        }
    } else {
        for (int i = static_cast<int>(matches_.size()) - 1; i >= 0; --i) {
            if (matches_[i].selectionStart() < from) {
                index = i;
                break;
            }
        }
        if (index < 0) {
            index = static_cast<int>(matches_.size()) - 1; // round to the last
        }
    }
    Show(index);
}

void FindBar::Show(int index) {
    currentIndex_ = index;
    if (index < 0) {
        current_ = QTextCursor();
        count_->setText(field_->text().isEmpty() ? QString() : QStringLiteral("Not found"));
        Highlight();
        return;
    }
    current_ = matches_[index];
    count_->setText(QStringLiteral("%1 of %2").arg(index + 1).arg(matches_.size()));
    Highlight();
    // Bring the match into view without moving the keyboard focus away from the field.
    QTextCursor caret = current_;
    caret.setPosition(current_.selectionStart());
    view_.setTextCursor(caret);
    view_.ensureCursorVisible();
}

void FindBar::Highlight() {
    QList<QTextEdit::ExtraSelection> selections;
    selections.reserve(matches_.size());
    for (int i = 0; i < matches_.size(); ++i) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = matches_[i];
        selection.format.setBackground(i == currentIndex_ ? kCurrentColour : kMatchColour);
        selection.format.setForeground(Qt::black);
        selections.push_back(selection);
    }
    view_.setExtraSelections(selections);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &view_ && event->type() == QEvent::Resize && IsOpen()) {
        Place();
    }
    if (watched != field_) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The window's own Return, Enter and F3 shortcuts must not take these keys from the field.
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_F3:
            event->accept();
            return true;
        default:
            return false;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F3:
            Shifted(*key) ? FindPrevious() : FindNext();
            SayCount();
            return true;
        case Qt::Key_Escape:
            CloseAtMatch();
            return true;
        default:
            return false;
        }
    }
    return false;
}

} // namespace velkor
