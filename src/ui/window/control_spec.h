// One row of the control table (control_table.h): a control's name, kind, the frame that holds
// it, caption, tooltip, place at start (in twips, within its frame or the window), place in the
// tab order, the field of WindowControls that holds it, and what sets it apart: its look and
// what the window adds beside it.
#pragma once

#include "ui/window/control_looks.h"
#include "ui/window/window_controls.h"

#include <cstddef>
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

} // namespace velkor
