#include "core/chat/chat_log_lines.h"

#include "core/text/trim_spaces.h"
#include "core/text/upper_case.h"
#include "core/text/windows1252.h"

#include <cstdio>

namespace velkor {
namespace {

// The automatic login's test: the first six letters of the text without its spaces.
bool IsPasswordPrompt(std::string_view text) {
    return UpperCase(TrimSpaces(text).substr(0, 6)) == "PASSWO";
}

LogLine MakeLine(const LocalTime& time, std::string_view mark, std::string_view windows1252) {
    LogLine line{DateText(time), TimeText(time)};
    line.text += ' ';
    line.text += mark;
    line.text += Windows1252ToUtf8(windows1252);
    return line;
}

} // namespace

std::string DateText(const LocalTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", time.year, time.month, time.day);
    return text;
}

std::string TimeText(const LocalTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return text;
}

void ChatLogLines::NotePasswordPrompt(std::string_view line) {
    if (IsPasswordPrompt(line)) {
        passwordDue_ = true;
    }
}

void ChatLogLines::EndLine(std::vector<LogLine>& lines) {
    NotePasswordPrompt(waiting_);
    lines.push_back(MakeLine(lineBegan_, "", waiting_));
    waiting_.clear();
    lineOpen_ = false;
    lines.insert(lines.end(), heldMarks_.begin(), heldMarks_.end());
    heldMarks_.clear();
}

std::vector<LogLine> ChatLogLines::Received(std::string_view bytes, const LocalTime& now) {
    std::vector<LogLine> lines;
    // The automatic login looks at the start of the read, wherever a line begins.
    NotePasswordPrompt(bytes);
    for (char c : bytes) {
        if (flushedOpen_) {
            flushedOpen_ = false;
            if (c == '\r' || c == '\n') {
                lastEnd_ = c; // ends the line that was logged before it ended (a prompt)
                continue;
            }
        }
        if (c == '\r' || c == '\n') {
            // The second half of a CR LF or LF CR pair ends nothing.
            if (lastEnd_ != '\0' && c != lastEnd_ && !lineOpen_) {
                lastEnd_ = '\0';
                continue;
            }
            if (!lineOpen_) {
                lineBegan_ = now; // an empty line
            }
            EndLine(lines);
            lastEnd_ = c;
            continue;
        }
        lastEnd_ = '\0';
        if (!lineOpen_) {
            lineOpen_ = true;
            lineBegan_ = now;
        }
        waiting_ += c;
        if (waiting_.size() >= kLongestLogLine) {
            EndLine(lines); // the rest of the line follows in a log line of its own
            flushedOpen_ = true;
        }
    }
    // A prompt waits without a line end, and is answered before it ends.
    NotePasswordPrompt(waiting_);
    return lines;
}

std::vector<LogLine> ChatLogLines::Flush() {
    std::vector<LogLine> lines;
    if (lineOpen_) {
        EndLine(lines);
        flushedOpen_ = true;
        lastEnd_ = '\0';
    }
    return lines;
}

std::vector<LogLine> ChatLogLines::Link(std::string_view text, const LocalTime& now) {
    if (lineOpen_) {
        // Never inside a received line: the mark follows it.
        heldMarks_.push_back(MakeLine(now, kLinkMark, text));
        return {};
    }
    return {MakeLine(now, kLinkMark, text)};
}

std::vector<LogLine> ChatLogLines::Sent(std::string_view line, const LocalTime& now,
                                        std::string_view password, bool inLoginDialogue) {
    std::vector<LogLine> lines = Flush();
    const bool isPassword = !TrimSpaces(password).empty() && line == password;
    if ((passwordDue_ && inLoginDialogue) || isPassword) {
        lines.push_back(MakeLine(now, kSentMark, kPasswordNotLogged));
    } else {
        lines.push_back(MakeLine(now, kSentMark, line));
    }
    passwordDue_ = false;
    return lines;
}

} // namespace velkor
