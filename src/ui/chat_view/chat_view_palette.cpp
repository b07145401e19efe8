/*
 * Sets background, text and link colours alike for the active, inactive and disabled groups, so
 * that they stay the same when the view loses focus or is disabled; other roles keep their
 * colours.
 */
#include "ui/chat_view/chat_view_palette.h"

#include <QPalette>
#include <QWidget>

namespace velkor {

void UseLightChatColours(QWidget& chatView) {
    QPalette colours = chatView.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, Qt::white);
        colours.setColor(group, QPalette::Text, Qt::black);
        colours.setColor(group, QPalette::Link, QColor(0, 0, 238));
        colours.setColor(group, QPalette::LinkVisited, QColor(85, 26, 139));
    }
    chatView.setPalette(colours);
}

} // namespace velkor
