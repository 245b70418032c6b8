#pragma once

#include "app/helpers/course_purchase_helper.h"
#include "app/models/courses/all_course_data.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace ts {

// What the stand-in sheets of a PurchaseRecorder answer; none is a dismissed
// sheet.
struct PurchaseScript {
    std::optional<SubscriptionPlan> subscriptionPlan;
    std::optional<PricingPlan> pricingPlan;
    std::optional<QList<UpsellItem>> upsellItems;
    std::optional<AddOnSheet::Choice> addOn;
    // Deletes the page before the sheet answers, as if it had closed
    // while the sheet was open.
    QWidget* pageToClose = nullptr;
};

// Stands in for the purchase's sheets and hand-overs while installed: each
// sheet answers what the script says (none: dismissed) and is noted by name
// in `sheets`; hand-overs, shipping forms, links and messages are recorded.
// Puts the previous set back when it goes.
class PurchaseRecorder final {
public:
    explicit PurchaseRecorder(PurchaseScript script = {}) : m_previous(CoursePurchaseHelper::Ui::shared())
    {
        CoursePurchaseHelper::Ui& ui = CoursePurchaseHelper::Ui::shared();
        ui.subscriptionPlanSheet = [this](const QWidget*, const AllCourseData&) {
            return answer(QStringLiteral("subscription"), m_script.subscriptionPlan);
        };
        ui.pricingPlanSheet = [this](const QWidget*, const AllCourseData&) {
            return answer(QStringLiteral("pricing"), m_script.pricingPlan);
        };
        ui.upsellSheet = [this](const QWidget*, const AllCourseData&, const QString&) {
            return answer(QStringLiteral("upsell"), m_script.upsellItems);
        };
        ui.addOnSheet = [this](const QWidget*, const AllCourseData&, AddOnSheet::Form form) {
            return answer(form == AddOnSheet::Form::book ? QStringLiteral("book") : QStringLiteral("studyMaterial"),
                          m_script.addOn);
        };
        ui.handOver = [this](const QWidget*, const CommonPaymentModel& model) { handedOver.append(model); };
        ui.openBookOrderForm = [this](const QWidget*, const AllCourseData&, const CommonPaymentModel& model) {
            bookOrders.append(model);
        };
        ui.openLink = [this](const QWidget*, const QString& url) { links.append(url); };
        ui.message = [this](const QWidget*, const QString& text) { messages.append(text); };
        m_script = std::move(script);
    }
    ~PurchaseRecorder() { CoursePurchaseHelper::Ui::shared() = m_previous; }
    PurchaseRecorder(const PurchaseRecorder&) = delete;
    PurchaseRecorder& operator=(const PurchaseRecorder&) = delete;

    QStringList sheets;
    QList<CommonPaymentModel> handedOver;
    QList<CommonPaymentModel> bookOrders;
    QStringList links;
    QStringList messages;

private:
    template<typename T>
    static QCoro::Task<std::optional<T>> ready(std::optional<T> value)
    {
        co_return value;
    }

    template<typename T>
    QCoro::Task<std::optional<T>> answer(const QString& sheet, const std::optional<T>& value)
    {
        sheets.append(sheet);
        if (m_script.pageToClose)
            delete std::exchange(m_script.pageToClose, nullptr);
        return ready(value);
    }

    CoursePurchaseHelper::Ui m_previous;
    PurchaseScript m_script;
};

} // namespace ts
