/*
 * Searches upper-cased prompts and bodies for the user's watch texts and lets each read sound at
 * most one warning. BeginRead has to come first for a read: it copies the boxes into slots_ and
 * sets alertDone_ from the sound box, and both searches work from that copy. A ticked prompt hit
 * and a body hit both go through PlayWarning, so whichever comes first uses up the read's one
 * sound.
 */
#include "core/chat/text_watch.h"

#include "core/text/upper_case.h"

#include <utility>

namespace velkor {

TextWatch::TextWatch(const WatchControls& controls, const LoginStatus& login, SoundPlayer& player,
                     std::filesystem::path programFolder)
    : controls_(controls), login_(login), player_(player),
      soundFile_(std::move(programFolder) / "warning.wav") {}

void TextWatch::BeginRead() {
    alertDone_ = !controls_.SoundTicked();
    // The boxes are read here, once for every read (however many lines it holds), so an edit
    // applies from the next read on.
    for (int i = 0; i < kWatchSlotCount; ++i) {
        const WatchSlot slot = controls_.Slot(i);
        slots_[static_cast<std::size_t>(i)] =
            WatchedText{UpperCase(slot.text.Bytes()), slot.text.Bytes().size(), slot.promptTicked};
    }
}

std::optional<TextWatch::SlotMatch> TextWatch::FirstMatchingSlot(const std::string& text) const {
    const std::string upperText = UpperCase(text);
    for (int i = 0; i < kWatchSlotCount; ++i) {
        const WatchedText& slot = slots_[static_cast<std::size_t>(i)];
        // An empty text would be found at offset 0 of every line, so an empty slot must be passed
        // over before the search.
        if (slot.length == 0) {
            continue;
        }
        const std::size_t offset = upperText.find(slot.upperText);
        if (offset != std::string::npos) {
            return SlotMatch{i, offset, slot.length, slot.promptTicked};
        }
    }
    return std::nullopt;
}

PromptHit TextWatch::FindPromptHit(const std::string& promptText) {
    const auto match = FirstMatchingSlot(promptText);
    if (!match) {
        return PromptHit::None;
    }
    // The first slot that occurs decides; a later ticked slot is not tried.
    if (!match->promptTicked) {
        return PromptHit::Unticked;
    }
    PlayWarning();
    return PromptHit::Alert;
}

std::optional<BodyHit> TextWatch::FindBodyHit(const std::string& bodyText) {
    if (!login_.LoggedIn()) {
        return std::nullopt;
    }
    const auto match = FirstMatchingSlot(bodyText);
    if (!match) {
        return std::nullopt;
    }
    PlayWarning();
    // The offset counts from 0 but BodyHit from 1: a text found at offset 2 is reported as
    // position 3.
    return BodyHit{match->slot, match->offset + 1, match->length};
}

void TextWatch::PlayWarning() {
    if (alertDone_) {
        return;
    }
    alertDone_ = true;
    player_.PlaySync(soundFile_);
}

} // namespace velkor
