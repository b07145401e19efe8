#include "core/chat/traffic_start.h"

#include "core/chat/read_lines.h"
#include "core/text/upper_case.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace velkor {
namespace {

// Enough of a line's start to tell a time stamp ("1234 ") or a spot ("1234Z DX de").
constexpr std::size_t kLineStartKept = 11;
// Blanks in front of a prompt that are still waited through.
constexpr std::size_t kMostBlanks = 80;
constexpr std::size_t kPromptWidth = 6;
// More beginnings than a line of the login dialogue ever has open at once.
constexpr std::size_t kMostHeads = 32;

} // namespace

bool TrafficStart::Feed(Head& head, char c, std::ptrdiff_t at, std::vector<Head>& born,
                        std::optional<std::ptrdiff_t>& traffic) const {
    if (c == '\n') {
        return false;
    }
    if (head.waitingForColon) {
        if (c == ':') {
            born.push_back({{}, true, false, at + 1});
            return false;
        }
        return true;
    }
    if (head.afterPromptColon && head.text.empty() && c == ' ') {
        return true;
    }
    head.text += c;
    const std::string_view text = head.text;
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return text.size() < kMostBlanks;
    }
    const std::string_view line = text.substr(first);
    if (first == 0 && IsTrafficLine(line)) {
        traffic = traffic ? std::min(*traffic, head.start) : head.start;
        return false;
    }
    if (line.size() == kPromptWidth) {
        const std::string word = UpperCase(line);
        if (word == "LOGIN:") {
            born.push_back({{}, true, false, at + 1});
            return false;
        }
        if (word == "PASSWO") {
            head.waitingForColon = true;
            return true;
        }
    }
    return line.size() < kLineStartKept;
}

std::optional<std::ptrdiff_t> TrafficStart::Find(std::string_view read) {
    std::optional<std::ptrdiff_t> traffic;
    std::vector<Head> heads = std::move(heads_);
    // A line begun by an LF at the end of the last read begins here as well: once is enough.
    std::erase_if(heads, [](const Head& head) {
        return head.text.empty() && !head.afterPromptColon && !head.waitingForColon;
    });
    heads.push_back({{}, false, false, 0});
    std::vector<Head> born;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const auto at = static_cast<std::ptrdiff_t>(i);
        born.clear();
        std::erase_if(heads, [&](Head& head) { return !Feed(head, read[i], at, born, traffic); });
        if (read[i] == '\n') {
            born.push_back({{}, false, false, at + 1});
        }
        std::move(born.begin(), born.end(), std::back_inserter(heads));
    }
    // The next read goes on with them. Heads that are alike are one: a server that sends its
    // prompts again and again without a line end must not make them pile up.
    heads_.clear();
    for (Head& head : heads) {
        head.start = kBeganBefore;
        const bool known = std::any_of(heads_.begin(), heads_.end(), [&](const Head& kept) {
            return kept.text == head.text && kept.afterPromptColon == head.afterPromptColon &&
                   kept.waitingForColon == head.waitingForColon;
        });
        if (!known && heads_.size() < kMostHeads) {
            heads_.push_back(std::move(head));
        }
    }
    return traffic;
}

} // namespace velkor
