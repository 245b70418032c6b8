#include "app/screens/workshop/workshop_card.h"

#include "app/models/courses/work_shop.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/workshop/workshop_style.h"
#include "app/screens/workshop/workshop_terms.h"
#include "app/screens/workshop/workshop_widgets.h"
#include "app/ui/elided_text.h"
#include "app/ui/image_builder.h"
#include "app/ui/primary_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget* priceRow(const WorkShop& workshop)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(course_style::kGap);
    QLabel* price = course_widgets::label(workshop_terms::priceLabel(workshop),
                                          {.fontSize = workshop_style::kPriceSize, .fontWeight = 700});
    price->setObjectName(QStringLiteral("price"));
    layout->addWidget(price);
    if (!workshop_terms::isFree(workshop) && workshop_terms::isDiscountValid(workshop)) {
        layout->addWidget(workshop_widgets::struckListPrice(workshop));
        layout->addWidget(workshop_widgets::discountOff(workshop, true));
    }
    layout->addStretch();
    return row;
}

} // namespace

WorkshopCard::WorkshopCard(const WorkShop& workshop, std::function<void(const WorkShop&)> onView, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WorkshopCard"));
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("workshopCard"));
    course_widgets::paintAsCard(frame, course_style::kCardRadius);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(course_style::kGap, course_style::kGap, course_style::kGap, course_style::kGap);
    column->setSpacing(course_style::kSmallGap);
    column->addWidget(new ImageBuilder({.imageUrl = workshop.image,
                                        .fit = BoxFit::Cover,
                                        .height = workshop_style::kCardPictureHeight,
                                        .radius = course_style::kCardRadius}));
    auto* title = new ElidedText(workshop.title.value_or(QString()),
                                 {.fontSize = workshop_style::kTitleSize, .fontWeight = 700}, 1);
    title->setObjectName(QStringLiteral("title"));
    column->addWidget(title);
    if (!workshop_terms::isPurchased(workshop))
        column->addWidget(priceRow(workshop));
    auto* summary = new ElidedText(workshop_terms::twoLineSummary(workshop.description.value_or(QString())),
                                   {.color = course_style::kDarkGrey}, 2);
    summary->setObjectName(QStringLiteral("summary"));
    column->addWidget(summary);
    column->addWidget(workshop_widgets::dateRow(workshop.startDate));
    column->addWidget(workshop_widgets::timeRow(workshop.startDate, workshop.endDate));
    column->addWidget(new PrimaryButton(
        {.onPressed = [workshop, onView = std::move(onView)] { onView(workshop); }, .title = QStringLiteral("View")}));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(course_style::kGap, course_style::kGap, course_style::kGap, 0);
    outer->addWidget(frame);
}
