#include "app/screens/workshop/workshop_description.h"

#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/workshop/workshop_style.h"
#include "app/ui/plain_html_view.h"

#include <QScrollArea>
#include <QVBoxLayout>

WorkshopDescription::WorkshopDescription(const QString& description, int bottomPadding, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WorkshopDescription"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#WorkshopDescription, #workshopDescriptionText { background: #F5F5F5; }"));
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("workshopDescriptionText"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(course_style::kGap, course_style::kGap, course_style::kGap, bottomPadding);
    column->addWidget(new PlainHtmlView(
        description, description,
        TextStyle{.color = course_style::kDarkGrey, .fontSize = workshop_style::kDescriptionSize, .fontWeight = 400}));
    column->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(course_widgets::verticalScroll(content));
}
