#include "app/helpers/ui_helper_prices.h"

#include "app/helpers/ui_helper_noe.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/payments/payment_item_type.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/strict_reader.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/text/fixed_decimal.h"
#include "toolkit/text/number_parse.h"

#include <QStringView>

#include <algorithm>
#include <cmath>

namespace UIHelper {
namespace {

// Where one kind of price sits in the course and in the two plans.
struct PriceFields {
    tk::Json AllCourseData::*course;
    tk::Json PricingPlan::*pricingPlan;
    std::optional<QString> SubscriptionPlan::*subscriptionPlan;
};

constexpr PriceFields kPrice{&AllCourseData::price, &PricingPlan::price, &SubscriptionPlan::price};
constexpr PriceFields kPriceWithoutGst{&AllCourseData::priceWithoutGst, &PricingPlan::priceWithoutGst,
                                       &SubscriptionPlan::priceWithoutGst};

// The amount that is always left to pay after referral credits.
constexpr double kMinimumToPay = 10;

// A price as the server sent it, text or number, in its text form.
QString priceText(const tk::Json& price)
{
    return price.is_null() ? QStringLiteral("0") : tk::dartText(price);
}

// Instalment prices come from JSON numbers, so they are finite; one made
// otherwise would turn the whole sum into nonsense and counts 0 instead.
double sumOfInstallments(const QList<InstallmentPlan>& installments)
{
    double sum = 0;
    for (const InstallmentPlan& installment : installments)
        sum += std::isfinite(installment.insPrice) ? installment.insPrice : 0.0;
    return sum;
}

QString shownAmountOf(const PriceFields& fields, const AllCourseData& course,
                      const std::optional<QList<InstallmentPlan>>& installments,
                      const std::optional<PricingPlan>& pricingPlan,
                      const std::optional<SubscriptionPlan>& subscriptionPlan)
{
    if (installments)
        return tk::dartText(sumOfInstallments(*installments));
    if (pricingPlan)
        return priceText((*pricingPlan).*fields.pricingPlan);
    if (subscriptionPlan)
        return ((*subscriptionPlan).*fields.subscriptionPlan).value_or(QStringLiteral("0"));
    return priceText(course.*fields.course);
}

std::optional<double> parsePrice(const QString& text)
{
    return tk::parseDouble(QStringView(text).trimmed());
}

// Whole numbers print without a fraction and without the sign of a negative
// zero, even beyond the 64-bit range.
QString wholeNumberText(double rounded)
{
    constexpr double kInt64Limit = 9.2e18;
    if (std::abs(rounded) < kInt64Limit)
        return QString::number(qint64(rounded));
    return QString::number(rounded, 'f', 0);
}

// The profile's credits: none when no profile is stored or it has no
// "refer_credits".
qint64 storedReferCredits()
{
    const auto credits = LocalRepo::readRecord(local_repo_keys::kUserProfileData, [](const tk::Json& profile) {
        return tk::StrictReader(profile).optText("refer_credits");
    });
    if (!credits || !*credits)
        return 0;
    const std::optional<qint64> whole = tk::parseInteger(QStringView(**credits).trimmed());
    if (!whole)
        throw tk::FormatError("expected a whole number of credits", "refer_credits");
    return *whole;
}

} // namespace

QString calculateAmountForCourse(const AllCourseData& course, const std::optional<QList<InstallmentPlan>>& installments,
                                 const std::optional<PricingPlan>& pricingPlan,
                                 const std::optional<SubscriptionPlan>& subscriptionPlan)
{
    return shownAmountOf(kPrice, course, installments, pricingPlan, subscriptionPlan);
}

QString calculatePriceWithoutGstForCourse(const AllCourseData& course,
                                          const std::optional<QList<InstallmentPlan>>& installments,
                                          const std::optional<PricingPlan>& pricingPlan,
                                          const std::optional<SubscriptionPlan>& subscriptionPlan)
{
    return shownAmountOf(kPriceWithoutGst, course, installments, pricingPlan, subscriptionPlan);
}

bool isDiscoutValid(const QString& strikePrice, const QString& sellingPrice)
{
    if (isStringNOE(strikePrice) || isStringNOE(sellingPrice))
        return false;
    const std::optional<double> strike = parsePrice(strikePrice);
    const std::optional<double> selling = parsePrice(sellingPrice);
    return strike && selling && *strike > *selling && *strike > 0 && *selling > 0;
}

QString calculateDiscountPercentage(const QString& sellingPrice, const QString& strikePrice)
{
    const std::optional<double> selling = parsePrice(sellingPrice);
    const std::optional<double> strike = parsePrice(strikePrice);
    if (!selling || !strike || *strike == 0)
        return QStringLiteral("0");
    const double percentage = 100 - *selling / *strike * 100;
    if (!std::isfinite(percentage))
        return tk::toStringAsFixed(percentage, 2);
    return wholeNumberText(std::round(percentage));
}

double getUsableCredits(double amount)
{
    const double credits = double(storedReferCredits());
    const double rest = std::max(amount - credits, kMinimumToPay);
    return amount - rest;
}

QString getPaymentDescription(const QString& title, PaymentItemType type)
{
    switch (type) {
    case PaymentItemType::course:
    case PaymentItemType::googleDriveCourse:
        return QStringLiteral("Buying a Course : ") + title;
    case PaymentItemType::testSeries:
        return QStringLiteral("Buying a Test Series : ") + title;
    case PaymentItemType::studyMaterial:
    case PaymentItemType::dynamicNotes:
    case PaymentItemType::store:
        return QStringLiteral("Buying a Book : ") + title;
    case PaymentItemType::counselling:
        return QStringLiteral("Buying a Counselling : ") + title;
    case PaymentItemType::linkedCourse:
    case PaymentItemType::folderCourse:
    case PaymentItemType::cart:
    case PaymentItemType::testpass:
    case PaymentItemType::workshop:
        break;
    }
    return {};
}

} // namespace UIHelper
