#include "app/ui/course_purchase/plan_selectors.h"

#include "app/helpers/purchase_numbers.h"
#include "app/helpers/strings.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_prices.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/ui/course_purchase/purchase_sheet_parts.h"
#include "app/ui/primary_button.h"
#include "app/ui/rounded_tap_box.h"
#include "toolkit/navigation/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString planValidity(const QString& validity, const QString& unit)
{
    return QStringLiteral("for ") + validity + u' ' + unit;
}

template<typename Plan>
QList<PlanRowTexts> planRows(const std::optional<QList<Plan>>& plans, PlanRowTexts (*rowTexts)(const Plan&))
{
    QList<PlanRowTexts> rows;
    for (const Plan& plan : plans.value_or(QList<Plan>{}))
        rows.append(rowTexts(plan));
    return rows;
}

} // namespace

PlanSelectorSheet::PlanSelectorSheet(const QString& title, const QList<PlanRowTexts>& rows, QWidget* parent)
    : QWidget(parent)
{
    auto* column = purchase_sheet::sheetColumn(this, title);
    for (int index = 0; index < rows.size(); ++index) {
        const PlanRowTexts& texts = rows.at(index);
        auto* box = new RoundedTapBox(purchase_sheet::rowLook(false), [this, index] { choose(index); });
        box->setObjectName(QStringLiteral("planRow"));
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(10, 10, 14, 10);
        line->setSpacing(8);
        auto* radio = new QRadioButton;
        radio->setAutoExclusive(false);
        radio->setObjectName(QStringLiteral("planRadio"));
        purchase_sheet::tapsGoToRow(radio);
        line->addWidget(radio);
        line->addWidget(purchase_sheet::priceLabel(texts.price, 20));
        if (texts.listPrice)
            line->addWidget(purchase_sheet::struckPrice(*texts.listPrice));
        line->addStretch();
        line->addWidget(purchase_sheet::validityLabel(texts.validity));
        column->addWidget(box);
        m_rows.append({box, radio});
    }
    column->addSpacing(8);
    column->addWidget(new PrimaryButton({.onPressed = [this] { proceed(); }, .title = QStringLiteral("Proceed")}));
}

void PlanSelectorSheet::choose(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    m_chosen = index;
    showChosen();
}

void PlanSelectorSheet::proceed()
{
    // The sheet stays open; the student is told what it waits for.
    if (m_chosen < 0) {
        UIHelper::showMessage(this, QStringLiteral("Please choose a plan to proceed."));
        return;
    }
    closeWith(m_chosen);
}

void PlanSelectorSheet::showChosen()
{
    for (int index = 0; index < m_rows.size(); ++index) {
        const bool chosen = index == m_chosen;
        m_rows.at(index).radio->setChecked(chosen);
        m_rows.at(index).box->setLook(purchase_sheet::rowLook(chosen));
    }
}

PricingPlanSelector::PricingPlanSelector(const AllCourseData& course, QWidget* parent)
    : PlanSelectorSheet(QStringLiteral("Choose Your Plan"), planRows(course.pricingPlans, &rowTexts), parent),
      m_plans(course.pricingPlans.value_or(QList<PricingPlan>{}))
{
    setObjectName(QStringLiteral("PricingPlanSelector"));
}

PlanRowTexts PricingPlanSelector::rowTexts(const PricingPlan& plan)
{
    const QString price = courseText(plan.price);
    const QString withoutGst = courseText(plan.priceWithoutGst);
    const QString mrp = courseText(plan.mrp);
    const QString shown = withoutGst.isEmpty() || withoutGst == u"-1" ? price : withoutGst;
    std::optional<QString> listPrice;
    if (UIHelper::isDiscoutValid(mrp, price))
        listPrice = Strings::rupeeSymbol() + mrp;
    return {.price = Strings::rupeeSymbol() + shown,
            .listPrice = listPrice,
            .validity = planValidity(courseText(plan.validity), courseText(plan.validityType))};
}

void PricingPlanSelector::closeWith(int index)
{
    tk::Navigator::of(this).pop(m_plans.at(index));
}

SubscriptionPlanSelector::SubscriptionPlanSelector(const AllCourseData& course, QWidget* parent)
    : PlanSelectorSheet(QStringLiteral("Choose Your Subscription Plan"), planRows(course.subscriptionPlans, &rowTexts),
                        parent),
      m_plans(course.subscriptionPlans.value_or(QList<SubscriptionPlan>{}))
{
    setObjectName(QStringLiteral("SubscriptionPlanSelector"));
}

PlanRowTexts SubscriptionPlanSelector::rowTexts(const SubscriptionPlan& plan)
{
    const QString mrp = plan.mrp.value_or(QString());
    std::optional<QString> listPrice;
    const std::optional<qint64> listValue = purchase_numbers::wholeNumber(mrp);
    const std::optional<qint64> priceValue = purchase_numbers::wholeNumber(plan.price.value_or(QString()));
    if (!mrp.isEmpty() && listValue && priceValue && *priceValue < *listValue)
        listPrice = Strings::rupeeSymbol() + mrp;
    return {.price = Strings::rupeeSymbol() + plan.price.value_or(QString()),
            .listPrice = listPrice,
            .validity = planValidity(plan.validity.value_or(QString()), plan.validityType.value_or(QString()))};
}

void SubscriptionPlanSelector::closeWith(int index)
{
    tk::Navigator::of(this).pop(m_plans.at(index));
}
