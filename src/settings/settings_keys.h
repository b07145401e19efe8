// The sections and keys of VelkorClient.ini and the flag values as written. Each setting is
// declared once with them, its default and its reading, in settings/settings_table.h; readers
// and writers go through those declarations.
#pragma once

#include <string>

namespace velkor::settings_keys {

// Sections.
inline constexpr char kLogin[] = "LOGIN";
inline constexpr char kWatchTexts[] = "WATCH_TEXTS";
inline constexpr char kFormat[] = "FORMAT";
inline constexpr char kBehaviour[] = "BEHAVIOUR";
inline constexpr char kServer[] = "SERVER";
inline constexpr char kSpots[] = "SPOTS";
// The stations window's place, size and column widths, with the keys of SPOTS.
inline constexpr char kStations[] = "STATIONS";
inline constexpr char kView[] = "VIEW";
inline constexpr char kWindow[] = "WINDOW";

// The radio and the antenna rotator (the "Station" dialog), written as they are changed.
inline constexpr char kStation[] = "STATION";

// LOGIN. The password is routed to the credential store, never kept in the file.
inline constexpr char kCallsign[] = "Callsign";
inline constexpr char kPassword[] = "Password";
// The user's own Maidenhead locator, for distances and bearings (the DX spots window's field).
inline constexpr char kLocator[] = "Locator";

// WATCH_TEXTS: Text1..Text9 and Prompt1..Prompt9 (see WatchTextKey, WatchPromptKey), Sound.
inline constexpr char kWatchTextKeyStem[] = "Text";
inline constexpr char kWatchPromptKeyStem[] = "Prompt";
inline constexpr char kSound[] = "Sound";

// FORMAT, set by hand only.
inline constexpr char kLineSeparation[] = "LineSeparation";
inline constexpr char kFontName[] = "FontName";
inline constexpr char kFontSize[] = "FontSize";

// BEHAVIOUR. The keys below AutomaticAlignment are set by hand or in the Preferences dialog
// (settings/preference_rows.h) and read at start-up.
inline constexpr char kAutomaticAlignment[] = "AutomaticAlignment";
// On unless "OFF".
inline constexpr char kChatLog[] = "ChatLog";
inline constexpr char kNotifications[] = "Notifications";
// HITS (the default), ALL or OFF (core/chat/speak_lines.h).
inline constexpr char kSpeakLines[] = "SpeakLines";
// Connect again after a lost link; on unless "OFF".
inline constexpr char kReconnect[] = "Reconnect";
// Set by hand only, read at start-up; on unless "OFF": "/SHOW USER" sent after the login, and
// lines that begin with the own callsign in brackets alerted as watch hits.
inline constexpr char kUsersAtLogin[] = "UsersAtLogin";
inline constexpr char kAddressedToMe[] = "AddressedToMe";
// The warning sound holds the window while it plays, unless "OFF".
inline constexpr char kWaitForSound[] = "WaitForSound";

// SERVER, set by hand only.
inline constexpr char kHost[] = "Host";
inline constexpr char kPort[] = "Port";

// SPOTS: the DX spots window's place and size, and its column widths ("60,80,...").
inline constexpr char kLeft[] = "Left";
inline constexpr char kTop[] = "Top";
inline constexpr char kWidth[] = "Width";
inline constexpr char kHeight[] = "Height";
inline constexpr char kColumnWidths[] = "ColumnWidths";

// VIEW: the chat's zoom, in per cent of the size that FORMAT gives, and how many characters
// the page keeps before its oldest text is cut (settings/view_settings.h).
inline constexpr char kZoom[] = "Zoom";
inline constexpr char kPageCharacters[] = "PageCharacters";

// WINDOW: the main window's place and size (Left, Top, Width, Height as in SPOTS) and whether
// it was maximised, written when it closes.
inline constexpr char kMaximized[] = "Maximized";

// STATION: hamlib model numbers (0 or empty: none), ports ("/dev/ttyUSB0", "host:port") and
// serial speeds in baud (empty: the model's own).
inline constexpr char kRadioModel[] = "RadioModel";
inline constexpr char kRadioPort[] = "RadioPort";
inline constexpr char kRadioSpeed[] = "RadioSpeed";
inline constexpr char kRotatorModel[] = "RotatorModel";
inline constexpr char kRotatorPort[] = "RotatorPort";
inline constexpr char kRotatorSpeed[] = "RotatorSpeed";

// Flag values as written.
inline constexpr char kFlagOn[] = "ON";
inline constexpr char kFlagOff[] = "OFF";

// "Text" and the settings slot number 1 to 9 (the window's slot index plus one), no blank.
inline std::string WatchTextKey(int settingsSlot) {
    return kWatchTextKeyStem + std::to_string(settingsSlot);
}
// "Prompt" and the settings slot number 1 to 9.
inline std::string WatchPromptKey(int settingsSlot) {
    return kWatchPromptKeyStem + std::to_string(settingsSlot);
}

} // namespace velkor::settings_keys
