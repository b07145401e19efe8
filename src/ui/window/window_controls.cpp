/*
 * Turns the static rows of the control table into live Qt widgets and hands back typed pointers to
 * them. MakeWindowControls walks the table once, front to back; MakeOfKind picks the widget class
 * for a row, and a name-to-widget map lets later rows find their parent. Hold is the checked step
 * from a plain QWidget to the class that a field expects. Mistakes in the table surface as
 * exceptions while the window is being built.
 */
#include "ui/window/window_controls.h"

#include "ui/input/one_line_validator.h"
#include "ui/window/control_table.h"
#include "ui/window/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <map>
#include <stdexcept>
#include <string>

namespace velkor {
namespace {

QString Text(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* MakeOfKind(const ControlSpec& spec, QWidget& parent) {
    switch (spec.kind) {
    case ControlKind::ChatView:
        return new QTextBrowser(&parent);
    case ControlKind::Button:
        return new QPushButton(Text(spec.caption), &parent);
    case ControlKind::Frame:
        return new QGroupBox(Text(spec.caption), &parent);
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(&parent);
        new OneLineValidator(*box); // owned by the box
        return box;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(Text(spec.caption), &parent);
    case ControlKind::Picker: {
        auto* picker = new QComboBox(&parent);
        picker->setEditable(false); // takes no typing: only the listed commands can be picked
        return picker;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(Text(spec.caption), &parent);
        label->setTextFormat(Qt::PlainText); // error descriptions are shown as they are
        return label;
    }
    }
    // Reached only when the kind matches no case above, since each case returns.
    throw std::logic_error("control of no known kind: " + std::string(spec.name));
}

} // namespace

template <typename Control> void Hold(QWidget& control, Control*& field) {
    // The cast gives null for a widget of another class, so on the throw below the field is left
    // null.
    field = qobject_cast<Control*>(&control);
    if (field == nullptr) {
        throw std::logic_error("control of another kind: " + control.objectName().toStdString());
    }
}
// The template's body is visible only in this file, so a field of a further widget class needs its
// own line here to link.
template void Hold(QWidget&, QTextBrowser*&);
template void Hold(QWidget&, QPushButton*&);
template void Hold(QWidget&, QGroupBox*&);
template void Hold(QWidget&, QLineEdit*&);
template void Hold(QWidget&, QCheckBox*&);
template void Hold(QWidget&, QComboBox*&);
template void Hold(QWidget&, QLabel*&);

WindowControls MakeWindowControls(QWidget& window, ControlSetUps& setUps) {
    std::map<std::string_view, QWidget*> made;
    WindowControls controls;
    for (const ControlSpec& spec : kControlTable) {
        // A parent's row must stand before its children's: at() throws std::out_of_range for a
        // name not made yet.
        QWidget& parent = spec.parent.empty() ? window : *made.at(spec.parent);
        QWidget* control = MakeOfKind(spec, parent);
        control->setObjectName(Text(spec.name));
        const TwipsPlace& place = spec.place;
        control->setGeometry(TwipsRect(place.left, place.top, place.width, place.height));
        // Every control gets a name that a screen reader can say.
        control->setAccessibleName(Text(SpokenName(spec)));
        if (!spec.toolTip.empty()) {
            control->setToolTip(Text(spec.toolTip));
            control->setAccessibleDescription(Text(spec.toolTip));
        }
        if (spec.look != nullptr) {
            spec.look(*control);
        }
        // emplace keeps the first entry if a name occurs twice, so children would go to the
        // earlier control.
        made.emplace(spec.name, control);
        if (spec.field != nullptr) {
            spec.field(controls, *control, spec.row);
        }
        if (spec.setUp != nullptr) {
            // The caller receives the filled struct only after the loop, so a set-up has to work
            // from the control it is handed.
            spec.setUp(setUps, *control);
        }
    }
    return controls;
}

} // namespace velkor
