// The watch for the user's nine texts: finds them in a chat line's prompt and in a line's
// body, and sounds the warning at most once per read.
#pragma once

#include "core/chat/watch.h"
#include "core/interfaces/login_status.h"
#include "core/interfaces/sound_player.h"
#include "core/interfaces/watch_controls.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace velkor {

class TextWatch final : public Watch {
public:
    // The warning sound is "warning.wav" in programFolder. Bodies are watched only while login
    // says the chat is logged in.
    TextWatch(const WatchControls& controls, const LoginStatus& login, SoundPlayer& player,
              std::filesystem::path programFolder);

    // AlertDone starts true when the sound box is unticked, so such a read never sounds; the
    // nine boxes are read afresh for it.
    void BeginRead() override;
    PromptHit FindPromptHit(const std::string& promptText) override;
    std::optional<BodyHit> FindBodyHit(const std::string& bodyText) override;

    // Plays the warning unless this read has already sounded (or may not sound at all).
    void PlayWarning();
    bool AlertDone() const { return alertDone_; }

private:
    struct SlotMatch {
        int slot;
        std::size_t offset; // counted from 0
        std::size_t length;
        bool promptTicked;
    };
    // The lowest-numbered slot whose text occurs in text, with its first occurrence.
    std::optional<SlotMatch> FirstMatchingSlot(const std::string& text) const;

    // A slot as it was when the read began: its text in upper case.
    struct WatchedText {
        std::string upperText;
        std::size_t length = 0; // 0: the slot watches nothing
        bool promptTicked = false;
    };

    const WatchControls& controls_;
    const LoginStatus& login_;
    SoundPlayer& player_;
    std::filesystem::path soundFile_;
    // Nothing may sound before the first read's handling has looked at the sound box, and
    // nothing is watched before it has read the boxes.
    bool alertDone_ = true;
    std::array<WatchedText, kWatchSlotCount> slots_{};
};

} // namespace velkor
