#pragma once

#include <QWidget>

// The size a layout gives `widget` when it can have what it asks for: its
// size hint kept within its minimum and maximum. Unlike a layout item's, this
// also measures a widget that is not shown yet.
[[nodiscard]] inline QSize layoutSizeOf(const QWidget& widget)
{
    return widget.sizeHint()
        .expandedTo(widget.minimumSizeHint())
        .boundedTo(widget.maximumSize())
        .expandedTo(widget.minimumSize());
}
