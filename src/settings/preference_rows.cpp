/*
 * Describes the editable preferences as a fixed table and turns stored text into what an editor
 * shows. The rows take their section, key and number range from the declarations in the settings
 * table, so these are not repeated here. Flags share one builder, while numbers and the choice
 * carry a pointer to a small function that runs the setting's own Taken and renders the result as
 * text. ShownPreference picks between the two ways by the row's kind. Nothing here reads or writes
 * the store: the caller brings the stored text.
 */
#include "settings/preference_rows.h"

#include "settings/settings_keys.h"
#include "settings/settings_table.h"

namespace velkor {

namespace keys = settings_keys;
namespace {

// Text goes to a number and back, so the editor shows the value in force, not the spelling in the
// file. The row holds a plain function pointer, hence one such function per setting.
std::string TakenZoom(const std::string& stored) {
    return std::to_string(setting::kZoom.Taken(stored));
}

std::string TakenPageCharacters(const std::string& stored) {
    return std::to_string(setting::kPageCharacters.Taken(stored));
}

// The reader's choice is turned back into text, so different spellings read as the same choice
// come out alike.
std::string TakenSpeakLines(const std::string& stored) {
    return std::string(SpeakLinesValue(setting::kSpeakLines.Taken(stored)));
}

// A tick that counts from the next start, on unless OFF.
PreferenceRow FlagRow(const FlagSetting& flag, std::string_view label, std::string_view sentence) {
    // The flag's own rule is not copied: only flags declared OnUnlessOff belong here, since
    // ShownPreference applies that rule to every flag row. The range, choices and taken pointer
    // keep their defaults.
    return {flag.where.section,
            flag.where.stem,
            PreferenceKind::FlagOnUnlessOff,
            label,
            sentence,
            PreferenceTakes::AtNextStart};
}

} // namespace

const std::array<PreferenceRow, 9>& PreferenceRows() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The fields are filled by position. The array size must follow the number of rows,
    // here and in the header: one row too few still compiles and leaves a blank flag row at the
    // end.
    static const std::array<PreferenceRow, 9> rows{{
        {setting::kZoom.where.section,
         setting::kZoom.where.stem,
         PreferenceKind::Number,
         "Chat &zoom",
         "The size of the chat text and of the DX spots and stations tables, in per cent of the "
         "size that FORMAT sets (also Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl+wheel over the "
         "chat).",
         PreferenceTakes::AtOnce,
         {},
         setting::kZoom.least,
         setting::kZoom.most,
         10,
         " %",
         &TakenZoom},
        {setting::kPageCharacters.where.section,
         setting::kPageCharacters.where.stem,
         PreferenceKind::Number,
         "Chat &scrollback",
         "How many characters of chat the window keeps before the oldest third is cut away "
         "(30,000 is about 120 lines); a longer scrollback takes more memory.",
         PreferenceTakes::AtOnce,
         {},
         setting::kPageCharacters.least,
         setting::kPageCharacters.most,
         10'000,
         " characters",
         &TakenPageCharacters},
        FlagRow(
            setting::kChatLog, "Keep a chat &log",
            "Appends everything received and sent, as plain text, to one file a day in the logs "
            "folder beside the settings file."),
        FlagRow(
            setting::kNotifications, "Desktop &notifications",
            "Shows a desktop notification for a watch hit or a lost link while the window is in "
            "the background."),
        FlagRow(setting::kReconnect, "&Reconnect after a lost link",
                "Connects again by itself, with the automatic login, when a connection that had "
                "logged in is lost."),
        FlagRow(setting::kWaitForSound, "&Hold the window while the warning sound plays",
                "The hit is heard before its line is shown, as always; untick it to play the sound "
                "while typing and traffic go on."),
        FlagRow(
            setting::kUsersAtLogin, "Ask for the &user list after the login",
            "Sends /SHOW USER once after each login, so that the stations window is filled from "
            "the start; the line is logged like any line you send."),
        FlagRow(
            setting::kAddressedToMe, "Mark lines &addressed to you",
            "A line whose message begins with your callsign in brackets, such as (PA0ABC), is "
            "marked and alerted as a watch hit, and your own echoed lines get a prompt of their "
            "own colour."),
        {setting::kSpeakLines.where.section,
         setting::kSpeakLines.where.stem,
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
        // Taken looks at the rule alone, so section and key merely fill the struct. A stored "off"
        // shows as OFF; an empty value or "no" shows as ON.
        const FlagSetting flag{{row.section, row.key}, FlagRule::OnUnlessOff};
        return flag.Taken(stored) ? keys::kFlagOn : keys::kFlagOff;
    }
    return row.taken != nullptr ? row.taken(stored) : stored;
}

std::string_view WhenItCounts(const PreferenceRow& row) {
    return row.takes == PreferenceTakes::AtOnce ? "Counts at once." : "Counts from the next start.";
}

} // namespace velkor
