// Message boxes as Qt shows them: modal, one OK button, the given title, text and icon.
#pragma once

#include "core/interfaces/message_box.h"

namespace velkor {

class QtMessageBox final : public MessageBox {
public:
    // Returns when the user has closed the box with OK, Return or Escape.
    void Show(const Windows1252Text& text, const Windows1252Text& title, MessageIcon icon) override;
};

} // namespace velkor
