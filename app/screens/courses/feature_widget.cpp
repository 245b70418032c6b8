#include "app/screens/courses/feature_widget.h"

#include "app/config/style/material_icon.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/ui/material_icon_view.h"

#include "toolkit/color/qcolor.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr MaterialIcon kTick{0xe5ca};
constexpr double kTickSize = 10;

} // namespace

FeatureWidget::FeatureWidget(const QString& feature, QWidget* parent)
    : FeatureWidget(feature, course_style::kFeatureTickBox, course_style::kFeatureTickBox / 2.0,
                    course_style::kSmallGap, parent)
{}

FeatureWidget* FeatureWidget::linkedCourseFeature(const QString& feature)
{
    return new FeatureWidget(feature, course_style::kLinkedFeatureTickBox, course_style::kLinkedFeatureTickBox / 2.0, 0,
                             nullptr);
}

FeatureWidget::FeatureWidget(const QString& feature, int tickBox, double tickRadius, int margin, QWidget* parent)
    : QWidget(parent)
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("featureTick"));
    box->setFixedSize(tickBox, tickBox);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#featureTick { background: #4CAF50; border-radius: %1px; }").arg(tickRadius));
    auto* tickLayout = new QHBoxLayout(box);
    tickLayout->setContentsMargins(0, 0, 0, 0);
    tickLayout->addWidget(new MaterialIconView(kTick, kTickSize, Qt::white), 0, Qt::AlignCenter);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, margin, 0, margin);
    row->setSpacing(course_style::kGap);
    row->addWidget(box, 0, Qt::AlignTop);
    row->addWidget(course_widgets::label(feature, {.color = course_style::kGrey}, 2), 1);
}
