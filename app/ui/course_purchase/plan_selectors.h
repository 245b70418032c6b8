#pragma once

#include "app/models/payments/pricing_plan.h"
#include "app/models/payments/subscription_plan.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QRadioButton;
class RoundedTapBox;
struct AllCourseData;

// What one plan row shows, left to right after its radio button.
struct PlanRowTexts final {
    QString price;
    // Struck through beside the price; none when the row shows no list price.
    std::optional<QString> listPrice;
    // In green: "for " and the plan's validity with its unit.
    QString validity;

    friend bool operator==(const PlanRowTexts&, const PlanRowTexts&) = default;
};

// The sheet both plan choices are made in: a title, a divider, one row per
// plan and "Proceed". A tap on a row or its radio button chooses that plan;
// the chosen row's radio is on and its border highlighted. "Proceed" closes
// the sheet with the chosen plan as its result and does nothing while no row
// is chosen; the sheet closed any other way has no result.
class PlanSelectorSheet : public QWidget {
    Q_OBJECT

public:
    Q_DISABLE_COPY_MOVE(PlanSelectorSheet)

    // -1 until a row is chosen.
    [[nodiscard]] int chosenIndex() const { return m_chosen; }
    void choose(int index);
    void proceed();

protected:
    PlanSelectorSheet(const QString& title, const QList<PlanRowTexts>& rows, QWidget* parent);
    // Pops the sheet with the plan of row `index`.
    virtual void closeWith(int index) = 0;

private:
    struct Row {
        RoundedTapBox* box;
        QRadioButton* radio;
    };

    void showChosen();

    QList<Row> m_rows;
    int m_chosen = -1;
};

// The course's validity plans ("pricing_plans"); its result is a PricingPlan.
class PricingPlanSelector final : public PlanSelectorSheet {
    Q_OBJECT

public:
    explicit PricingPlanSelector(const AllCourseData& course, QWidget* parent = nullptr);

    // The price before GST ("price" when it has none), and "mrp" struck
    // through when UIHelper::isDiscoutValid holds for "mrp" against "price":
    // so the list price is compared with the price including GST.
    [[nodiscard]] static PlanRowTexts rowTexts(const PricingPlan& plan);

private:
    void closeWith(int index) override;

    QList<PricingPlan> m_plans;
};

// The course's recurring plans ("subscription_plans"); its result is a
// SubscriptionPlan.
class SubscriptionPlanSelector final : public PlanSelectorSheet {
    Q_OBJECT

public:
    explicit SubscriptionPlanSelector(const AllCourseData& course, QWidget* parent = nullptr);

    // "price", and "mrp" struck through unless it is empty or "price" is at
    // least "mrp", both read as whole numbers; a plan whose numbers do not
    // read as whole numbers shows its texts as sent and no list price.
    [[nodiscard]] static PlanRowTexts rowTexts(const SubscriptionPlan& plan);

private:
    void closeWith(int index) override;

    QList<SubscriptionPlan> m_plans;
};
