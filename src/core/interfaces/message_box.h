// A modal message box with one OK button; the call returns when the user has closed it.
#pragma once

#include "core/text/windows1252_text.h"

namespace velkor {

enum class MessageIcon {
    None,
    Information,
    Critical, // the stop / critical-error icon
};

class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void Show(const Windows1252Text& text, const Windows1252Text& title,
                      MessageIcon icon) = 0;
};

} // namespace velkor
