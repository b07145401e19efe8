#include "ui/window/kept_place.h"

#include "platform/qt/qt_text.h"
#include "settings/settings_keys.h"

#include <QHeaderView>
#include <QStringList>
#include <QWidget>
#include <string>

namespace velkor {

namespace keys = settings_keys;

void KeptPlace::Restore(QSize defaultSize, std::span<const int> defaultWidths) {
    auto number = [this](const char* key) {
        bool ok = false;
        const int value = ToQString(settings_.ReadIni(section_, key)).toInt(&ok);
        return ok ? value : -1;
    };
    const int width = number(keys::kWidth);
    const int height = number(keys::kHeight);
    window_.resize(width > 100 ? width : defaultSize.width(),
                   height > 80 ? height : defaultSize.height());
    const int left = number(keys::kLeft);
    const int top = number(keys::kTop);
    if (left >= 0 && top >= 0) {
        window_.move(left, top);
    }
    const int count = static_cast<int>(defaultWidths.size());
    for (int column = 0; column < count; ++column) {
        columns_.resizeSection(column, defaultWidths[static_cast<std::size_t>(column)]);
    }
    const QString stored = ToQString(settings_.ReadIni(section_, keys::kColumnWidths));
    const QStringList widths = stored.split(QLatin1Char(','));
    for (int column = 0; column < widths.size() && column < count; ++column) {
        bool ok = false;
        const int columnWidth = widths[column].trimmed().toInt(&ok);
        if (ok && columnWidth > 0) {
            columns_.resizeSection(column, columnWidth);
        }
    }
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
    const auto write = [this](const char* key, int value) {
        settings_.WriteIni(section_, key, Windows1252Text(std::to_string(value)));
    };
    write(keys::kLeft, place.x());
    write(keys::kTop, place.y());
    write(keys::kWidth, window_.width());
    write(keys::kHeight, window_.height());
    settings_.WriteIni(section_, keys::kColumnWidths, ToWindows1252Text(columns));
}

} // namespace velkor
