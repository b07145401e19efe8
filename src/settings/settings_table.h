// Every setting that the client reads, declared once: its section and key (the names of
// settings_keys.h), its default and how its stored text is taken. Readers and writers name a
// setting from here and pass the SettingsStore they work with: setting::kChatLog.Read(store).
// A new setting is its key in settings_keys.h and one declaration here; one that counts from the
// next start is a field of StartupSettings too (startup_settings.h), and one that the user sets
// in the Preferences dialog a row of preference_rows.cpp.
#pragma once

#include "core/chat/build_prefixes.h"
#include "core/chat/speak_lines.h"
#include "settings/setting.h"
#include "settings/settings_keys.h"
#include "settings/view_settings.h"

#include <climits>
#include <iterator>

namespace velkor::setting {

namespace keys = settings_keys;

// LOGIN, read at start-up into the boxes. The password goes to the credential store, never to
// the file (settings/ini_settings.h).
inline constexpr Windows1252Setting kCallsign{{keys::kLogin, keys::kCallsign}};
inline constexpr Windows1252Setting kPassword{{keys::kLogin, keys::kPassword}};
// The user's own Maidenhead locator (the DX spots window's field).
inline constexpr Windows1252Setting kLocator{{keys::kLogin, keys::kLocator}};

// WATCH_TEXTS, read at start-up into the nine slots and the sound box: .Slot(1) to .Slot(9).
inline constexpr Windows1252Setting kWatchText{{keys::kWatchTexts, keys::kWatchTextKeyStem}};
inline constexpr FlagSetting kWatchPrompt{{keys::kWatchTexts, keys::kWatchPromptKeyStem},
                                          FlagRule::OnWhenExactlyOn};
inline constexpr FlagSetting kSound{{keys::kWatchTexts, keys::kSound}, FlagRule::OnWhenOn};

// FORMAT, set by hand only, read at start-up into the display lines' prefixes as they stand.
inline constexpr TextSetting kLineSeparation{{keys::kFormat, keys::kLineSeparation},
                                             kLineSeparationDefault};
inline constexpr TextSetting kFontName{{keys::kFormat, keys::kFontName}, kFontNameDefault};
inline constexpr TextSetting kFontSize{{keys::kFormat, keys::kFontSize}, kFontSizeDefault};

// BEHAVIOUR, read once at start-up (settings/startup_settings.h); the Preferences dialog
// (settings/preference_rows.h) and CBIrAFin write them.
inline constexpr FlagSetting kAutomaticAlignment{{keys::kBehaviour, keys::kAutomaticAlignment},
                                                 FlagRule::OnWhenOn};
inline constexpr FlagSetting kChatLog{{keys::kBehaviour, keys::kChatLog}, FlagRule::OnUnlessOff};
inline constexpr FlagSetting kNotifications{{keys::kBehaviour, keys::kNotifications},
                                            FlagRule::OnUnlessOff};
inline constexpr FlagSetting kReconnect{{keys::kBehaviour, keys::kReconnect},
                                        FlagRule::OnUnlessOff};
inline constexpr FlagSetting kUsersAtLogin{{keys::kBehaviour, keys::kUsersAtLogin},
                                           FlagRule::OnUnlessOff};
inline constexpr FlagSetting kAddressedToMe{{keys::kBehaviour, keys::kAddressedToMe},
                                            FlagRule::OnUnlessOff};
inline constexpr FlagSetting kWaitForSound{{keys::kBehaviour, keys::kWaitForSound},
                                           FlagRule::OnUnlessOff};
// HITS (the default), ALL or OFF in any letter case.
inline constexpr ChoiceSetting<SpeakLines> kSpeakLines{{keys::kBehaviour, keys::kSpeakLines},
                                                       &ParseSpeakLines};

// SERVER, set by hand or in the chat-server dialog, read afresh at each connect click. The
// port is taken by the connection's port rule (connection/port_rule.h).
inline constexpr Windows1252Setting kHost{{keys::kServer, keys::kHost}};
inline constexpr Windows1252Setting kPort{{keys::kServer, keys::kPort}};

// VIEW: the chat's zoom in per cent, and how many characters the page keeps.
inline constexpr NumberSetting kZoom{{keys::kView, keys::kZoom},
                                     kZoomDefault,
                                     kZoomSteps[0],
                                     std::end(kZoomSteps)[-1],
                                     NumberForm::DigitGroups};
inline constexpr NumberSetting kPageCharacters{{keys::kView, keys::kPageCharacters},
                                               static_cast<long>(kPageCharactersDefault),
                                               static_cast<long>(kPageCharactersDefault),
                                               static_cast<long>(kPageCharactersMost),
                                               NumberForm::DigitGroups};

// STATION: hamlib model numbers and serial speeds, 0 for none (the model's own speed), and the
// ports as typed.
inline constexpr NumberSetting kRadioModel{
    {keys::kStation, keys::kRadioModel}, 0, 1, INT_MAX, NumberForm::Plain};
inline constexpr TextSetting kRadioPort{{keys::kStation, keys::kRadioPort}};
inline constexpr NumberSetting kRadioSpeed{
    {keys::kStation, keys::kRadioSpeed}, 0, 1, INT_MAX, NumberForm::Plain};
inline constexpr NumberSetting kRotatorModel{
    {keys::kStation, keys::kRotatorModel}, 0, 1, INT_MAX, NumberForm::Plain};
inline constexpr TextSetting kRotatorPort{{keys::kStation, keys::kRotatorPort}};
inline constexpr NumberSetting kRotatorSpeed{
    {keys::kStation, keys::kRotatorSpeed}, 0, 1, INT_MAX, NumberForm::Plain};

// A window's place and size, written when it closes or hides: whole numbers, a sign allowed;
// none when missing or no number (the window then keeps the place that it has).
struct PlaceSettings {
    NumberSetting left;
    NumberSetting top;
    NumberSetting width;
    NumberSetting height;
};

constexpr PlaceSettings PlaceIn(std::string_view section) {
    const auto number = [section](std::string_view key) {
        return NumberSetting{{section, key}, 0, INT_MIN, INT_MAX, NumberForm::Signed};
    };
    return {number(keys::kLeft), number(keys::kTop), number(keys::kWidth), number(keys::kHeight)};
}

// WINDOW: the main window's place and whether it was maximised.
inline constexpr PlaceSettings kWindowPlace = PlaceIn(keys::kWindow);
inline constexpr FlagSetting kMaximized{{keys::kWindow, keys::kMaximized}, FlagRule::OnWhenOn};

// SPOTS and STATIONS: the DX spots and stations windows' places, and their tables' column
// widths ("60,80,..."; a width that is no number keeps its default).
struct KeptPlaceSettings {
    PlaceSettings place;
    Windows1252Setting columnWidths;
};
inline constexpr KeptPlaceSettings kSpotsPlace{PlaceIn(keys::kSpots),
                                               {{keys::kSpots, keys::kColumnWidths}}};
inline constexpr KeptPlaceSettings kStationsPlace{PlaceIn(keys::kStations),
                                                  {{keys::kStations, keys::kColumnWidths}}};

} // namespace velkor::setting
