/*
 * Recolours a widget by changing a copy of its palette and setting it back, which keeps the other
 * colour roles.
 */
#include "app/ui/widget_colors.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

void fillBackground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without this a plain child widget does not paint its Window colour.
    widget->setAutoFillBackground(true);
}

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}
