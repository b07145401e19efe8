// The chat commands offered by the picker Comando, and what picking one does: a template
// goes into the input line for the user to complete; any other entry is sent as "/" + entry.
#pragma once

#include "core/text/windows1252_text.h"

#include <array>
#include <string_view>

namespace velkor {

constexpr std::size_t kCommandCount = 27;

// The entries in the order in which the picker lists them.
const std::array<std::string_view, kCommandCount>& CommandEntries();

struct CommandPick {
    Windows1252Text inputText; // what goes into tb, replacing its text
    bool sendNow = false;      // run SendInputLine afterwards
};

// The decision for the picked entry's text.
CommandPick PickCommand(const Windows1252Text& entryText);

} // namespace velkor
