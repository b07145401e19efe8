// The window's controls, made from the control table (control_table.h) with the parent, name,
// caption, tooltip, place and spoken name of their row, and the look that belongs to each kind
// or control. The window holds them through this struct; Qt's parent links own them.
#pragma once

#include "core/interfaces/watch_controls.h"
#include "ui/window/control_table.h"

#include <array>
#include <functional>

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

// Makes every control of the table in the window, in the table's order. made hears of each
// control as soon as it is made, before the next one: what the window adds beside a control
// keeps its place among the window's children.
WindowControls
MakeWindowControls(QWidget& window,
                   const std::function<void(const ControlSpec&, QWidget&)>& made = {});

} // namespace velkor
