/*
 * Stores sent lines newest first and walks them with an index that is unset while the typed line
 * is shown. Older raises the index and Newer lowers it; stepping down from 0 hands back the text
 * that Older saved on its first step.
 */
#include "core/chat/input_history.h"

namespace velkor {

InputHistory::InputHistory(std::size_t capacity) : capacity_(capacity) {}

void InputHistory::Add(const std::string& line) {
    position_.reset();
    typed_.clear();
    // Only the newest entry is compared, so sending A, B, A keeps all three.
    if (line.empty() || (!entries_.empty() && entries_.front() == line) || capacity_ == 0) {
        return;
    }
    entries_.push_front(line);
    if (entries_.size() > capacity_) {
        entries_.pop_back();
    }
}

std::optional<std::string> InputHistory::Older(const std::string& current) {
    if (!position_) {
        if (entries_.empty()) {
            return std::nullopt;
        }
        typed_ = current;
        position_ = 0;
        return entries_.front();
    }
    // The index stays put here, so the next Newer still moves one entry down.
    if (*position_ + 1 >= entries_.size()) {
        return std::nullopt; // already at the oldest
    }
    ++*position_;
    return entries_[*position_];
}

std::optional<std::string> InputHistory::Newer() {
    if (!position_) {
        return std::nullopt;
    }
    if (*position_ == 0) {
        position_.reset();
        return typed_;
    }
    --*position_;
    return entries_[*position_];
}

} // namespace velkor
