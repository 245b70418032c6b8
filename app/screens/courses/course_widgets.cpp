#include "app/screens/courses/course_widgets.h"

#include "app/screens/courses/course_style.h"
#include "app/ui/image_builder.h"
#include "app/ui/picture_or_icon.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/wrapping_label.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

namespace course_widgets {

QLabel* label(const QString& text, const TextStyle& style, int maxLines)
{
    // A wrapped label shapes its text once: a list's layout pass asks a
    // card's title for its sizes at several widths.
    QLabel* made = maxLines > 0 ? new WrappingLabel(text) : new QLabel(text);
    made->setTextFormat(Qt::PlainText);
    applyTextStyle(made, style);
    if (maxLines > 0)
        made->setMaximumHeight(made->fontMetrics().lineSpacing() * maxLines);
    return made;
}

QWidget* thumbnail(const QString& url, double radius)
{
    return new ImageBuilder(
        {.imageUrl = url, .fit = BoxFit::Cover, .radius = radius, .aspectRatio = course_style::kThumbnailRatio});
}

QWidget* centredText(const QString& text)
{
    auto* made = new QLabel(text);
    made->setTextFormat(Qt::PlainText);
    made->setAlignment(Qt::AlignCenter);
    made->setWordWrap(true);
    return made;
}

QLabel* assetIcon(const QString& asset, int size)
{
    QLabel* icon = pictureOrIconLabel(AssetImage{asset}, size, kListInfoIconColor);
    icon->setFixedSize(size, size);
    return icon;
}

QScrollArea* verticalScroll(QWidget* content)
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

void paintAsCard(QWidget* widget, double radius)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("courseCard"));
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("#%1 { background: white; border: 1px solid #E0E0E0; border-radius: %2px; }")
                              .arg(widget->objectName())
                              .arg(radius));
}

} // namespace course_widgets
