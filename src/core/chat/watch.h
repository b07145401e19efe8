// The watch as the formatter asks it, twice per line: once on the prompt of a chat line and
// once on the body. The real watch compares the user's nine texts; NoWatch finds nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace velkor {

// Answer of the prompt watch: no slot occurred, or the first slot that occurred, with or
// without its prompt box ticked. Only a ticked box is a prompt alert (red prompt, sound).
enum class PromptHit {
    None,
    Unticked,
    Alert,
    // No watch text's: the prompt is the user's own (an own line that the chat echoes).
    Own,
};

// A hit in the body text: the first occurrence of the lowest-numbered slot that occurs.
struct BodyHit {
    int slot = 0;             // 0 to 8, or kAddressedToYouSlot (addressed_watch.h)
    std::size_t position = 1; // counted from 1 in the body text
    std::size_t length = 0;   // length of the slot's text
};

class Watch {
public:
    virtual ~Watch() = default;
    // Start of a read's handling: the sound box decides whether this read may still sound.
    virtual void BeginRead() = 0;
    virtual PromptHit FindPromptHit(const std::string& promptText) = 0;
    virtual std::optional<BodyHit> FindBodyHit(const std::string& bodyText) = 0;
};

class NoWatch final : public Watch {
public:
    void BeginRead() override {}
    PromptHit FindPromptHit(const std::string&) override { return PromptHit::None; }
    std::optional<BodyHit> FindBodyHit(const std::string&) override { return std::nullopt; }
};

} // namespace velkor
