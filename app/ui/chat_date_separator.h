#pragma once

#include <QString>

class QWidget;

// The header above a chat day's first message: "Today", "Yesterday" or the
// day key itself (ChatTimes::dayLabel), centred, grey, size 17, medium
// weight. A new parentless widget.
[[nodiscard]] QWidget* chatDateSeparator(const QString& dayKey);
