#include "ui/window/window_controls.h"

#include "ui/chat_view/chat_view_palette.h"
#include "ui/input/one_line_validator.h"
#include "ui/window/readable_colour.h"
#include "ui/window/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTextBrowser>
#include <map>
#include <stdexcept>
#include <string>

namespace velkor {
namespace {

QString Text(std::string_view text) {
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
    throw std::logic_error("control of no known kind: " + std::string(spec.name));
}

// What sets one control apart from the others of its kind.
void FinishControl(const ControlSpec& spec, QWidget& control) {
    if (spec.name == "WebBrowser1") {
        auto& view = static_cast<QTextBrowser&>(control);
        // Read line by line from the keyboard: a caret that the arrow keys move, which screen
        // readers follow.
        view.setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
        view.setFocusPolicy(Qt::StrongFocus);
        UseLightChatColours(view);
    } else if (spec.name == "TBPassword") {
        static_cast<QLineEdit&>(control).setEchoMode(QLineEdit::Password);
    } else if (spec.name == "LEstado") {
        auto& estado = static_cast<QLabel&>(control);
        estado.setFrameShape(QFrame::Box); // a thin single border
        estado.setFrameShadow(QFrame::Plain);
        estado.setLineWidth(1);
        // Dark blue, or a lighter blue where the theme's background would hide it.
        new ReadableText(estado, QColor(0, 0, 192)); // owned by the label
    }
}

template <typename T>
T* Take(const std::map<std::string_view, QWidget*>& made, std::string_view name) {
    auto* control = qobject_cast<T*>(made.at(name));
    if (control == nullptr) {
        throw std::logic_error("control of another kind: " + std::string(name));
    }
    return control;
}

} // namespace

WindowControls MakeWindowControls(QWidget& window,
                                  const std::function<void(const ControlSpec&, QWidget&)>& made) {
    std::map<std::string_view, QWidget*> controls;
    for (const ControlSpec& spec : kControlTable) {
        QWidget& parent = spec.parent.empty() ? window : *controls.at(spec.parent);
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
        FinishControl(spec, *control);
        controls.emplace(spec.name, control);
        if (made) {
            made(spec, *control);
        }
    }

    WindowControls c;
    c.WebBrowser1 = Take<QTextBrowser>(controls, "WebBrowser1");
    c.BConectar = Take<QPushButton>(controls, "BConectar");
    c.BDDesconectar = Take<QPushButton>(controls, "BDDesconectar");
    c.Frame1 = Take<QGroupBox>(controls, "Frame1");
    c.TBIndicativo = Take<QLineEdit>(controls, "TBIndicativo");
    c.Frame2 = Take<QGroupBox>(controls, "Frame2");
    c.TBPassword = Take<QLineEdit>(controls, "TBPassword");
    c.Frame3 = Take<QGroupBox>(controls, "Frame3");
    for (int n = 0; n < kWatchSlotCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        c.TBWatch1[i] = Take<QLineEdit>(controls, "TBWatch1_" + std::to_string(n));
        c.CBPrompt[i] = Take<QCheckBox>(controls, "CBPrompt_" + std::to_string(n));
    }
    c.CBSound = Take<QCheckBox>(controls, "CBSound");
    c.Frame4 = Take<QGroupBox>(controls, "Frame4");
    c.Comando = Take<QComboBox>(controls, "Comando");
    c.CBIrAFin = Take<QCheckBox>(controls, "CBIrAFin");
    c.Label1 = Take<QLabel>(controls, "Label1");
    c.tb = Take<QLineEdit>(controls, "tb");
    c.BEnviar = Take<QPushButton>(controls, "BEnviar");
    c.LEstado = Take<QLabel>(controls, "LEstado");
    return c;
}

} // namespace velkor
