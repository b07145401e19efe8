// Lines addressed to the user: a chat line whose message begins with the user's own callsign
// in brackets ("(PA0ABC) hi", any letter case, blanks allowed inside the brackets) is a hit
// of the body watch as a watch text's is (red, the sound of the read, the alerts), with no
// watch box set up for it. A watch text's own hit in the same body comes first. The user's
// own lines, as the chat echoes them, are told apart: their prompt answers PromptHit::Own.
#pragma once

#include "core/chat/text_watch.h"
#include "core/chat/watch.h"
#include "core/interfaces/login_status.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velkor {

// The slot number of a hit that is the own callsign, not a watch box's text.
inline constexpr int kAddressedToYouSlot = -1;

class AddressedWatch final : public Watch {
public:
    // ownCallsign is asked at the start of each read; off, this watch adds nothing.
    AddressedWatch(TextWatch& watch, const LoginStatus& login,
                   std::function<std::string()> ownCallsign, bool on);

    void BeginRead() override;
    PromptHit FindPromptHit(const std::string& promptText) override;
    std::optional<BodyHit> FindBodyHit(const std::string& bodyText) override;

private:
    TextWatch& watch_;
    const LoginStatus& login_;
    std::function<std::string()> ownCallsign_;
    bool on_;
    std::string upperCallsign_;
};

// Where a chat line's body (from its ">") begins with "(callsign)": the position of the "("
// counted from 1 and the length up to the ")" included. upperCallsign is upper-case.
std::optional<BodyHit> AddressedHit(std::string_view bodyText, std::string_view upperCallsign);

} // namespace velkor
