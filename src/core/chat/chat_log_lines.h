// The chat log's lines, made from the bytes as they are received and sent: received text is
// cut into lines whatever the reads were, each line stamped with the local time at which it
// began to arrive; a sent line is marked ">> ". Plain text, Windows-1252 turned into UTF-8.
// The answer to a password prompt, and any line that is the password, never becomes a line.
#pragma once

#include "core/interfaces/chat_log_writer.h"
#include "core/interfaces/local_time.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

inline constexpr char kSentMark[] = ">> ";
inline constexpr char kPasswordNotLogged[] = "(password not logged)";
// A received line longer than this is written as several log lines of this many bytes, so that
// one huge line never waits whole in memory.
inline constexpr std::size_t kLongestLogLine = std::size_t{64} * 1024;
inline constexpr char kLinkMark[] = "*** ";

class ChatLogLines {
public:
    // The lines that the received bytes complete. CR, LF, CR LF and LF CR each end a line,
    // also when the pair is split over two reads; the text after the last end waits (up to
    // kLongestLogLine bytes, which are then a log line of their own).
    std::vector<LogLine> Received(std::string_view bytes, const LocalTime& now);

    // A line sent to the server (without its LF). The received text that waits for its end
    // (a prompt, usually) comes first, so the log keeps the order of the conversation. A
    // password prompt masks the line only when it came in the server's login dialogue
    // (inLoginDialogue, asked now): later on, such a line is another user's text.
    std::vector<LogLine> Sent(std::string_view line, const LocalTime& now,
                              std::string_view password, bool inLoginDialogue = true);

    // A step of the link (a connect, a login, a disconnect, a loss), marked "*** ". While a
    // received line waits for its end, the mark waits behind it (until the line ends or is
    // flushed), so that no line is cut in two. The text is Windows-1252.
    std::vector<LogLine> Link(std::string_view text, const LocalTime& now);

    // The received text that waits for its end, as a line of its own (at a close, a new
    // connection, or the end of the program); nothing when nothing waits.
    std::vector<LogLine> Flush();

private:
    void EndLine(std::vector<LogLine>& lines);
    void NotePasswordPrompt(std::string_view line);

    std::string waiting_;            // received bytes since the last line end
    bool lineOpen_ = false;          // a line has begun (waiting_ may still be empty)
    LocalTime lineBegan_;            // when its first byte came
    char lastEnd_ = '\0';            // the CR or LF that ended the previous line, if just before
    bool flushedOpen_ = false;       // a line was flushed before its end came: the end is its own
    bool passwordDue_ = false;       // a password prompt came and no line has been sent since
    std::vector<LogLine> heldMarks_; // link marks behind the line that waits for its end
};

// "YYYY-MM-DD" and "HH:MM:SS".
std::string DateText(const LocalTime& time);
std::string TimeText(const LocalTime& time);

} // namespace velkor
