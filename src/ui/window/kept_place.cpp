/*
 * Restores a window's geometry and column widths from the settings and writes them back when they
 * differ. Restore() also records the stored values as one string in saved_, which Save() compares
 * with the present state, so Restore() should run first.
 */
#include "ui/window/kept_place.h"

#include "platform/qt/qt_text.h"

#include <QHeaderView>
#include <QStringList>
#include <QWidget>

namespace velkor {

void KeptPlace::Restore(QSize defaultSize, std::span<const int> defaultWidths) {
    auto number = [this](const NumberSetting& key) {
        // A missing number becomes -1, which fails each of the size and position tests below.
        return static_cast<int>(key.ReadIfAny(settings_).value_or(-1));
    };
    const setting::PlaceSettings& place = stored_.place;
    const int width = number(place.width);
    const int height = number(place.height);
    // Width and height fall back separately: a stored 100 by 300 gives the default width and a
    // height of 300.
    window_.resize(width > 100 ? width : defaultSize.width(),
                   height > 80 ? height : defaultSize.height());
    const int left = number(place.left);
    const int top = number(place.top);
    if (left >= 0 && top >= 0) {
        window_.move(left, top);
    }
    const int count = static_cast<int>(defaultWidths.size());
    for (int column = 0; column < count; ++column) {
        // Defaults go in first, so columns with no usable stored width still have one. With four
        // columns, "80,,x,120" changes only the first and the last.
        columns_.resizeSection(column, defaultWidths[static_cast<std::size_t>(column)]);
    }
    const QString stored = ToQString(stored_.columnWidths.Read(settings_));
    const QStringList widths = stored.split(QLatin1Char(','));
    for (int column = 0; column < widths.size() && column < count; ++column) {
        bool ok = false;
        const int columnWidth = widths[column].trimmed().toInt(&ok);
        if (ok && columnWidth > 0) {
            columns_.resizeSection(column, columnWidth);
        }
    }
    // Built from the values as read, not as applied, so a default used in place of a missing value
    // still counts as a change in Save().
    saved_ = QStringLiteral("%1,%2,%3,%4|").arg(left).arg(top).arg(width).arg(height) + stored;
}

void KeptPlace::Save() {
    QStringList widths;
    for (int column = 0; column < columns_.count(); ++column) {
        widths << QString::number(columns_.sectionSize(column));
    }
    const QPoint place = window_.pos();
    const QString columns = widths.join(QLatin1Char(','));
    const QString now = QStringLiteral("%1,%2,%3,%4|")
                            .arg(place.x())
                            .arg(place.y())
                            .arg(window_.width())
                            .arg(window_.height()) +
                        columns;
    if (now == saved_) {
        return;
    }
    saved_ = now;
    stored_.place.left.Write(settings_, place.x());
    stored_.place.top.Write(settings_, place.y());
    stored_.place.width.Write(settings_, window_.width());
    stored_.place.height.Write(settings_, window_.height());
    stored_.columnWidths.Write(settings_, ToWindows1252Text(columns));
}

} // namespace velkor
