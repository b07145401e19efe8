// The chat's colours are made for a white page, so the chat view keeps a light background and
// dark default text whatever the desktop's colour scheme.
#pragma once

class QWidget;

namespace velkor {

void UseLightChatColours(QWidget& chatView);

} // namespace velkor
