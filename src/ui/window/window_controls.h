// The window's controls as the window holds them, and their making from the control table
// (control_table.h): each row's control is made with the parent, name, caption, tooltip, place
// and spoken name of its row, given the look of its row, put into the field of its row and
// handed to the window's set-up of its row, before the next row's control is made. Qt's parent
// links own them.
#pragma once

#include "core/interfaces/watch_controls.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QWidget;

namespace velkor {

struct WindowControls {
    QTextBrowser* WebBrowser1 = nullptr;
    QPushButton* BConectar = nullptr;
    QPushButton* BDDesconectar = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* TBIndicativo = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* TBPassword = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QLineEdit*, kWatchSlotCount> TBWatch1{};
    std::array<QCheckBox*, kWatchSlotCount> CBPrompt{};
    QCheckBox* CBSound = nullptr;
    QGroupBox* Frame4 = nullptr;
    QComboBox* Comando = nullptr;
    QCheckBox* CBIrAFin = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* tb = nullptr;
    QPushButton* BEnviar = nullptr;
    QLabel* LEstado = nullptr;
};

// What the window adds beside some of its controls, named by their rows. Each is called as soon
// as its control is made, before the next one: what it adds to the window keeps its place among
// the window's children (which is the order in which assistive technology finds them).
class ControlSetUps {
public:
    virtual void SetUpChatView(QTextBrowser& view) = 0;
    virtual void SetUpCommandPicker(QComboBox& picker) = 0;
    virtual void SetUpInputLine(QLineEdit& line) = 0;

protected:
    ~ControlSetUps() = default;
};

// A made control as the class of the field that holds it; throws std::logic_error, naming the
// control, when it is of another class. Made in window_controls.cpp for each class that a field
// of WindowControls holds.
template <typename Control> void Hold(QWidget& control, Control*& field);

// Makes every control of the table in the window, in the table's order.
WindowControls MakeWindowControls(QWidget& window, ControlSetUps& setUps);

} // namespace velkor
