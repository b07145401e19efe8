/*
 * Looks the picked text up in a small template table: a hit gives text that still needs the user's
 * input, a miss gives a finished command to send at once.
 */
#include "ui/input/command_picker.h"

namespace velkor {
namespace {

struct CommandTemplate {
    std::string_view entry;
    std::string_view text;
};

// Compared in this order, exactly and with case; the first that is equal wins.
constexpr std::array<CommandTemplate, 5> kTemplates{{
    {"DX spot", "/DX qrg callsign [info]"},
    {"Set name", "/SET NAME YourName"},
    {"Set QRA", "/SET QRA YourLocator"},
    {"Set QRG", "/SET QRG bands(s)"},
    {"Show Loc", "/SHOW LOC callsign"},
}};

// The size is fixed by kCommandCount: a surplus entry fails to compile, but a missing one leaves
// an empty string at the end. Entries with a template must match its spelling exactly.
constexpr std::array<std::string_view, kCommandCount> kEntries{
    "Help",      "Chat 50",     "Chat 144",   "Chat GHZ",  "Chat EME",  "Chat HF",    "DX spot",
    "Set Ann",   "Set DX",      "Set DXclx",  "Set here",  "Set name",  "Set QRA",    "Set QRG",
    "Set WWC",   "Show Config", "Show DX",    "Show Msg",  "Show Loc",  "Show Nodes", "Show User",
    "Unset Ann", "Unset DX",    "Unset here", "Unset QRG", "Unset WWC", "Quit",
};

} // namespace

const std::array<std::string_view, kCommandCount>& CommandEntries() {
    return kEntries;
}

CommandPick PickCommand(const Windows1252Text& entryText) {
    for (const auto& t : kTemplates) {
        if (entryText.Bytes() == t.entry) {
            return {Windows1252Text(std::string(t.text)), false};
        }
    }
    // "Set DX" becomes "/Set DX", its letter case kept.
    return {Windows1252Text("/" + entryText.Bytes()), true};
}

} // namespace velkor
