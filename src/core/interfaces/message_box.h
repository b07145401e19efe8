// A modal message box with one OK button; the call returns when the user has closed it.
#pragma once

#include <string>

namespace velkor {

enum class MessageIcon {
    None,
    Information,
    Critical, // the stop / critical-error icon
};

class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void Show(const std::string& text, const std::string& title, MessageIcon icon) = 0;
};

} // namespace velkor
