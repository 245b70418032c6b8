#include "app/screens/courses/topic_card.h"

#include "app/config/style/material_icon.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/ui/image_builder.h"
#include "app/ui/material_icon_view.h"

#include "toolkit/color/qcolor.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr MaterialIcon kForwardArrow{0xe5c8};

} // namespace

TopicCard::TopicCard(const QString& name, const QString& logo, std::function<void()> onTap, bool isGrid,
                     QWidget* parent)
    : TappableCard(std::move(onTap), parent)
{
    setObjectName(QStringLiteral("topicCard"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#topicCard { background: white; border-radius: 10px; }"));
    if (isGrid) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(course_style::kGap, course_style::kGap, course_style::kGap, course_style::kGap);
        const double size = course_style::kTopicGridLogoSize;
        column->addWidget(new ImageBuilder({.imageUrl = logo, .height = size, .width = size, .radius = size / 2}), 0,
                          Qt::AlignHCenter);
        column->addSpacing(2 * course_style::kGap);
        QLabel* title = course_widgets::label(name, {.fontWeight = 700}, 2);
        title->setAlignment(Qt::AlignCenter);
        column->addWidget(title);
        return;
    }
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(course_style::kGap, course_style::kGap, course_style::kGap, course_style::kGap);
    row->setSpacing(course_style::kGap * 1.5);
    const double size = course_style::kTopicLogoSize;
    row->addWidget(new ImageBuilder({.imageUrl = logo, .height = size, .width = size, .radius = size / 2}));
    row->addWidget(course_widgets::label(name, {.fontSize = course_style::kTopicNameSize, .fontWeight = 700}, 2), 1);
    row->addWidget(
        new MaterialIconView(kForwardArrow, course_style::kTopicArrowSize, tk::toQColor(course_style::kBlack)));
}
