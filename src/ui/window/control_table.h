// The window's controls as data: each one's name, kind, the frame that holds it, caption,
// tooltip, place at start (in twips, within its frame or the window), place in the tab order,
// the field of WindowControls that holds it, and what sets it apart: its look and what the
// window adds beside it. The window makes its controls from this table alone (a new control is
// a row and a field), and the layout and the minimum size start from its places.
#pragma once

#include "ui/window/control_looks.h"
#include "ui/window/window_controls.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace velkor {

enum class ControlKind { ChatView, Button, Frame, TextBox, CheckBox, Picker, Label };

struct TwipsPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline constexpr int kNotInTabOrder = -1;

// Puts a made control into its field of WindowControls (HeldIn).
using ControlField = void (*)(WindowControls& controls, QWidget& control, int row);
// Gives a made control the look that sets it apart from the others of its kind (LookOf).
using ControlLook = void (*)(QWidget& control);
// Hands a made control to the window, which adds something beside it (SetUpBy).
using ControlSetUp = void (*)(ControlSetUps& setUps, QWidget& control);

struct ControlSpec {
    std::string_view name; // the object name
    ControlKind kind;
    std::string_view parent = {}; // the frame that holds it; empty: the window itself
    std::string_view caption = {};
    std::string_view toolTip = {};
    TwipsPlace place = {};
    int tabIndex = kNotInTabOrder;
    // What a screen reader calls a control that has neither caption nor tooltip.
    std::string_view spokenName = {};
    // For a control of a row: its row, counted from 0; a screen reader hears it counted from 1.
    int row = -1;
    ControlField field = nullptr; // none: the window does not hold it
    ControlLook look = nullptr;   // none: the look of its kind
    ControlSetUp setUp = nullptr; // none: nothing beside it
};

namespace control_row {

// The class of control that a look or a set-up takes.
template <typename Function> struct ControlOf;
template <typename Control> struct ControlOf<void (*)(Control&)> { using type = Control; };
template <typename Control> struct ControlOf<void (ControlSetUps::*)(Control&)> {
    using type = Control;
};

template <typename Function> typename ControlOf<Function>::type& As(QWidget& control) {
    typename ControlOf<Function>::type* typed = nullptr;
    Hold(control, typed);
    return *typed;
}

} // namespace control_row

// The field of WindowControls that holds the control; for a control of a row, the element of
// the row in the field's array.
template <auto Field> void HeldIn(WindowControls& controls, QWidget& control, int row) {
    auto& field = controls.*Field;
    if constexpr (std::is_pointer_v<std::remove_reference_t<decltype(field)>>) {
        Hold(control, field);
    } else {
        Hold(control, field.at(static_cast<std::size_t>(row)));
    }
}

// A look of control_looks.h, given to a control of its class.
template <auto Look> void LookOf(QWidget& control) {
    Look(control_row::As<decltype(Look)>(control));
}

// A set-up of the window, handed a control of its class.
template <auto SetUp> void SetUpBy(ControlSetUps& setUps, QWidget& control) {
    (setUps.*SetUp)(control_row::As<decltype(SetUp)>(control));
}

inline constexpr std::string_view kWatchTextTip = "Enter a text to watch";
inline constexpr std::string_view kPromptTip =
    "Tick this box to watch the text also in the chat prompt";

// In the order the window makes them (which is also the order in which assistive technology
// finds them); frames come before the controls they hold.
inline constexpr std::array kControlTable{
    ControlSpec{.name = "WebBrowser1",
                .kind = ControlKind::ChatView,
                .place = {75, 120, 8685, 6315},
                .tabIndex = 4,
                .spokenName = "Chat",
                .field = HeldIn<&WindowControls::WebBrowser1>,
                .look = LookOf<ChatViewLook>,
                .setUp = SetUpBy<&ControlSetUps::SetUpChatView>},
    ControlSpec{.name = "BConectar",
                .kind = ControlKind::Button,
                .caption = "&Connect",
                .toolTip = "Connect to the chat",
                .place = {8955, 75, 1236, 288},
                .tabIndex = 2,
                .field = HeldIn<&WindowControls::BConectar>},
    ControlSpec{.name = "BDDesconectar",
                .kind = ControlKind::Button,
                .caption = "&Disconnect",
                .toolTip = "Disconnect from the chat",
                .place = {8952, 405, 1236, 288},
                .tabIndex = 3,
                .field = HeldIn<&WindowControls::BDDesconectar>},
    ControlSpec{.name = "Frame1",
                .kind = ControlKind::Frame,
                .caption = "Your callsign",
                .place = {8868, 720, 1695, 552},
                .field = HeldIn<&WindowControls::Frame1>},
    ControlSpec{.name = "TBIndicativo",
                .kind = ControlKind::TextBox,
                .parent = "Frame1",
                .toolTip = "Enter your callsing",
                .place = {48, 216, 1530, 288},
                .tabIndex = 5,
                .field = HeldIn<&WindowControls::TBIndicativo>},
    ControlSpec{.name = "Frame2",
                .kind = ControlKind::Frame,
                .caption = "Your password",
                .place = {8868, 1308, 1695, 552},
                .field = HeldIn<&WindowControls::Frame2>},
    ControlSpec{.name = "TBPassword",
                .kind = ControlKind::TextBox,
                .parent = "Frame2",
                .toolTip = "Enter your Velkor's chat password",
                .place = {48, 216, 1530, 288},
                .tabIndex = 6,
                .field = HeldIn<&WindowControls::TBPassword>,
                .look = LookOf<PasswordLook>},
    ControlSpec{.name = "Frame3",
                .kind = ControlKind::Frame,
                .caption = "Texts to watch",
                .place = {8868, 2016, 1770, 3360},
                .field = HeldIn<&WindowControls::Frame3>},
    ControlSpec{.name = "TBWatch1_0",
                .kind = ControlKind::TextBox,
                .parent = "Frame3",
                .toolTip = kWatchTextTip,
                .place = {36, 252, 1296, 288},
                .tabIndex = 7,
                .row = 0,
                .field = HeldIn<&WindowControls::TBWatch1>},
    ControlSpec{.name = "CBPrompt_0",
                .kind = ControlKind::CheckBox,
                .parent = "Frame3",
                .toolTip = kPromptTip,
                .place = {1455, 270, 225, 225},
                .tabIndex = 18,
                .row = 0,
                .field = HeldIn<&WindowControls::CBPrompt>},
    ControlSpec{.name = "TBWatch1_1",
                .kind = ControlKind::TextBox,
                .parent = "Frame3",
                .toolTip = kWatchTextTip,
                .place = {36, 564, 1296, 288},
                .tabIndex = 8,
                .row = 1,
                .field = HeldIn<&WindowControls::TBWatch1>},
    ControlSpec{.name = "CBPrompt_1",
                .kind = ControlKind::CheckBox,
                .parent = "Frame3",
                .toolTip = kPromptTip,
                .place = {1455, 585, 270, 225},
                .tabIndex = 19,
                .row = 1,
                .field = HeldIn<&WindowControls::CBPrompt>},
    ControlSpec{.name = "TBWatch1_2",
                .kind = ControlKind::TextBox,
                .parent = "Frame3",
                .toolTip = kWatchTextTip,
                .place = {36, 876, 1296, 288},
                .tabIndex = 9,
                .row = 2,
                .field = HeldIn<&WindowControls::TBWatch1>},
    ControlSpec{.name = "CBPrompt_2",
                .kind = ControlKind::CheckBox,
                .parent = "Frame3",
                .toolTip = kPromptTip,
                .place = {1455, 900, 225, 225},
                .tabIndex = 20,
                .row = 2,
                .field = HeldIn<&WindowControls::CBPrompt>},
    ControlSpec{.name = "TBWatch1_3",
                .kind = ControlKind::TextBox,
                .parent = "Frame3",
                .toolTip = kWatchTextTip,
                .place = {36, 1188, 1296, 288},
                .tabIndex = 10,
                .row = 3,
                .field = HeldIn<&WindowControls::TBWatch1>},
    ControlSpec{.name = "CBPrompt_3",
                .kind = ControlKind::CheckBox,
                .parent = "Frame3",
                .toolTip = kPromptTip,
                .place = {1455, 1230, 225, 225},
                .tabIndex = 21,
                .row = 3,
                .field = HeldIn<&WindowControls::CBPrompt>},
    ControlSpec{.name = "TBWatch1_4",
                .kind = ControlKind::TextBox,
                .parent = "Frame3",
                .toolTip = kWatchTextTip,
                .place = {36, 1488, 1296, 288},
                .tabIndex = 11,
                .row = 4,
                .field = HeldIn<&WindowControls::TBWatch1>},
    ControlSpec{.name = "CBPrompt_4",
                .kind = ControlKind::CheckBox,
                .parent = "Frame3",
                .toolTip = kPromptTip,
                .place = {1455, 1530, 225, 225},
                .tabIndex = 22,
                .row = 4,
                .field = HeldIn<&WindowControls::CBPrompt>},
    ControlSpec{.name = "TBWatch1_5",
                .kind = ControlKind::TextBox,
                .parent = "Frame3",
                .toolTip = kWatchTextTip,
                .place = {36, 1800, 1296, 288},
                .tabIndex = 12,
                .row = 5,
                .field = HeldIn<&WindowControls::TBWatch1>},
    ControlSpec{.name = "CBPrompt_5",
                .kind = ControlKind::CheckBox,
                .parent = "Frame3",
                .toolTip = kPromptTip,
                .place = {1455, 1845, 225, 210},
                .tabIndex = 23,
                .row = 5,
                .field = HeldIn<&WindowControls::CBPrompt>},
    ControlSpec{.name = "TBWatch1_6",
                .kind = ControlKind::TextBox,
                .parent = "Frame3",
                .toolTip = kWatchTextTip,
                .place = {36, 2112, 1296, 288},
                .tabIndex = 13,
                .row = 6,
                .field = HeldIn<&WindowControls::TBWatch1>},
    ControlSpec{.name = "CBPrompt_6",
                .kind = ControlKind::CheckBox,
                .parent = "Frame3",
                .toolTip = kPromptTip,
                .place = {1455, 2130, 225, 225},
                .tabIndex = 24,
                .row = 6,
                .field = HeldIn<&WindowControls::CBPrompt>},
    ControlSpec{.name = "TBWatch1_7",
                .kind = ControlKind::TextBox,
                .parent = "Frame3",
                .toolTip = kWatchTextTip,
                .place = {36, 2424, 1296, 288},
                .tabIndex = 14,
                .row = 7,
                .field = HeldIn<&WindowControls::TBWatch1>},
    ControlSpec{.name = "CBPrompt_7",
                .kind = ControlKind::CheckBox,
                .parent = "Frame3",
                .toolTip = kPromptTip,
                .place = {1455, 2460, 225, 225},
                .tabIndex = 25,
                .row = 7,
                .field = HeldIn<&WindowControls::CBPrompt>},
    ControlSpec{.name = "TBWatch1_8",
                .kind = ControlKind::TextBox,
                .parent = "Frame3",
                .toolTip = kWatchTextTip,
                .place = {36, 2724, 1296, 288},
                .tabIndex = 15,
                .row = 8,
                .field = HeldIn<&WindowControls::TBWatch1>},
    ControlSpec{.name = "CBPrompt_8",
                .kind = ControlKind::CheckBox,
                .parent = "Frame3",
                .toolTip = kPromptTip,
                .place = {1455, 2760, 225, 225},
                .tabIndex = 26,
                .row = 8,
                .field = HeldIn<&WindowControls::CBPrompt>},
    ControlSpec{.name = "CBSound",
                .kind = ControlKind::CheckBox,
                .parent = "Frame3",
                .caption = "S&ound",
                .toolTip = "Tick this box to hear a warning sound",
                .place = {60, 3090, 1635, 195},
                .tabIndex = 17,
                .field = HeldIn<&WindowControls::CBSound>},
    ControlSpec{.name = "Frame4",
                .kind = ControlKind::Frame,
                .caption = "Command",
                .place = {8895, 5835, 1770, 675},
                .field = HeldIn<&WindowControls::Frame4>},
    ControlSpec{.name = "Comando",
                .kind = ControlKind::Picker,
                .parent = "Frame4",
                .toolTip = "Choose a chat command",
                .place = {105, 240, 1530, 315},
                .tabIndex = 16,
                .field = HeldIn<&WindowControls::Comando>,
                .setUp = SetUpBy<&ControlSetUps::SetUpCommandPicker>},
    ControlSpec{.name = "CBIrAFin",
                .kind = ControlKind::CheckBox,
                .caption = "Autom. alignment",
                .toolTip = "Tick this box to automatically align to the bottom",
                .place = {8865, 5490, 1830, 240},
                .tabIndex = 27,
                .field = HeldIn<&WindowControls::CBIrAFin>},
    ControlSpec{.name = "Label1",
                .kind = ControlKind::Label,
                .caption = "Text:",
                .place = {60, 6615, 480, 180},
                .field = HeldIn<&WindowControls::Label1>},
    ControlSpec{.name = "tb",
                .kind = ControlKind::TextBox,
                .toolTip = "Enter the text to send",
                .place = {600, 6552, 8070, 300},
                .tabIndex = 0,
                .field = HeldIn<&WindowControls::tb>,
                .setUp = SetUpBy<&ControlSetUps::SetUpInputLine>},
    ControlSpec{.name = "BEnviar",
                .kind = ControlKind::Button,
                .caption = "&Send text",
                .toolTip = "Send the text to the chat",
                .place = {9036, 6564, 1236, 324},
                .tabIndex = 1,
                .field = HeldIn<&WindowControls::BEnviar>},
    ControlSpec{.name = "LEstado",
                .kind = ControlKind::Label,
                .place = {30, 6960, 10170, 270},
                .spokenName = "Status",
                .field = HeldIn<&WindowControls::LEstado>,
                .look = LookOf<StatusLineLook>},
};

// The row of the table that names the control; nullopt for a name it does not hold.
std::optional<ControlSpec> FindControl(std::string_view name);

// The name a screen reader says for the control: its caption without the access-key marks,
// else its tooltip, else its spoken name; a control of a row adds its row number.
std::string SpokenName(const ControlSpec& control);

} // namespace velkor
