#include "settings/preference_rows.h"

#include "core/chat/speak_lines.h"
#include "core/text/upper_case.h"
#include "settings/settings_keys.h"
#include "settings/view_settings.h"

namespace velkor {

namespace keys = settings_keys;
namespace {

std::string TakenZoom(const std::string& stored) {
    return std::to_string(ParseZoom(stored));
}

std::string TakenPageCharacters(const std::string& stored) {
    return std::to_string(ParsePageCharacters(stored));
}

std::string TakenSpeakLines(const std::string& stored) {
    switch (ParseSpeakLines(stored)) {
    case SpeakLines::All:
        return "ALL";
    case SpeakLines::Off:
        return "OFF";
    case SpeakLines::Hits:
        break;
    }
    return "HITS";
}

} // namespace

const std::array<PreferenceRow, 9>& PreferenceRows() {
    static const std::array<PreferenceRow, 9> rows{{
        {keys::kView,
         keys::kZoom,
         PreferenceKind::Number,
         "Chat &zoom",
         "The size of the chat text and of the DX spots and stations tables, in per cent of the "
         "size that FORMAT sets (also Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl+wheel over the "
         "chat).",
         PreferenceTakes::AtOnce,
         {},
         kZoomSteps[0],
         std::end(kZoomSteps)[-1],
         10,
         " %",
         &TakenZoom},
        {keys::kView,
         keys::kPageCharacters,
         PreferenceKind::Number,
         "Chat &scrollback",
         "How many characters of chat the window keeps before the oldest third is cut away "
         "(30,000 is about 120 lines); a longer scrollback takes more memory.",
         PreferenceTakes::AtOnce,
         {},
         static_cast<long>(kPageCharactersDefault),
         static_cast<long>(kPageCharactersMost),
         10'000,
         " characters",
         &TakenPageCharacters},
        {keys::kBehaviour, keys::kChatLog, PreferenceKind::FlagOnUnlessOff, "Keep a chat &log",
         "Appends everything received and sent, as plain text, to one file a day in the logs "
         "folder beside the settings file.",
         PreferenceTakes::AtNextStart},
        {keys::kBehaviour, keys::kNotifications, PreferenceKind::FlagOnUnlessOff,
         "Desktop &notifications",
         "Shows a desktop notification for a watch hit or a lost link while the window is in "
         "the background.",
         PreferenceTakes::AtNextStart},
        {keys::kBehaviour, keys::kReconnect, PreferenceKind::FlagOnUnlessOff,
         "&Reconnect after a lost link",
         "Connects again by itself, with the automatic login, when a connection that had "
         "logged in is lost.",
         PreferenceTakes::AtNextStart},
        {keys::kBehaviour, keys::kWaitForSound, PreferenceKind::FlagOnUnlessOff,
         "&Hold the window while the warning sound plays",
         "The hit is heard before its line is shown, as always; untick it to play the sound "
         "while typing and traffic go on.",
         PreferenceTakes::AtNextStart},
        {keys::kBehaviour, keys::kUsersAtLogin, PreferenceKind::FlagOnUnlessOff,
         "Ask for the &user list after the login",
         "Sends /SHOW USER once after each login, so that the stations window is filled from "
         "the start; the line is logged like any line you send.",
         PreferenceTakes::AtNextStart},
        {keys::kBehaviour, keys::kAddressedToMe, PreferenceKind::FlagOnUnlessOff,
         "Mark lines &addressed to you",
         "A line whose message begins with your callsign in brackets, such as (PA0ABC), is "
         "marked and alerted as a watch hit, and your own echoed lines get a prompt of their "
         "own colour.",
         PreferenceTakes::AtNextStart},
        {keys::kBehaviour,
         keys::kSpeakLines,
         PreferenceKind::Choice,
         "S&creen reader speaks",
         "Which received lines a screen reader is told of.",
         PreferenceTakes::AtNextStart,
         {{{"HITS", "the watch hits"}, {"ALL", "every line"}, {"OFF", "no line"}}},
         0,
         0,
         1,
         {},
         &TakenSpeakLines},
    }};
    return rows;
}

std::string ShownPreference(const PreferenceRow& row, const std::string& stored) {
    if (row.kind == PreferenceKind::FlagOnUnlessOff) {
        return UpperCase(stored) == keys::kFlagOff ? keys::kFlagOff : keys::kFlagOn;
    }
    return row.taken != nullptr ? row.taken(stored) : stored;
}

std::string_view WhenItCounts(const PreferenceRow& row) {
    return row.takes == PreferenceTakes::AtOnce ? "Counts at once." : "Counts from the next start.";
}

} // namespace velkor
