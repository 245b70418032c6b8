/*
 * Checks the text and number rules behind prices: the currency symbol, the amount due for a
 * course, discounts, payment descriptions and the credits a student can use. The price tests run
 * tables of inputs through pure string and number results and print the failing row's inputs or
 * name. The credits tests differ, as the helper reads the student's profile from local storage;
 * they write a profile first and then ask for the amount.
 */
#include "app/helpers/strings.h"
#include "app/helpers/ui_helper_prices.h"
#include "app/models/accounts/user_profile.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/payments/payment_item_type.h"
#include "app/storage/local_repo_keys.h"
#include "tests/app/storage/local_repo_fixture.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/format_error.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Installments = std::optional<QList<InstallmentPlan>>;

// Fills in the price alone; the other fields of the plan keep their defaults.
InstallmentPlan installment(double price)
{
    return {.insPrice = price};
}

// No currency, an empty or blank one and "INR" all give the rupee sign. Any other code comes back
// as it was written with a space after it, and the match minds case: "inr" gives "inr ", not the
// sign.
TEST(Strings, CurrencySymbolAndBuyLabel)
{
    const std::vector<std::pair<std::optional<QString>, QString>> symbols = {
        {std::nullopt, QStringLiteral("₹")},
        {QStringLiteral("INR"), QStringLiteral("₹")},
        {QStringLiteral("   "), QStringLiteral("₹")},
        {QString(), QStringLiteral("₹")},
        {QStringLiteral("USD"), QStringLiteral("USD ")},
        {QStringLiteral("inr"), QStringLiteral("inr ")},
    };
    for (const auto& [currency, symbol] : symbols) {
        EXPECT_EQ(Strings::rupeeSymbol(currency), symbol) << currency.value_or(QStringLiteral("<none>")).toStdString();
    }
    EXPECT_EQ(Strings::buy(), QStringLiteral("Buy"));
    EXPECT_EQ(Strings::buy(QStringLiteral(" Now")), QStringLiteral("Buy Now"));
}

// One choice a student can make for a course, with the two amounts expected for it. An empty
// optional means nothing was chosen, which is not the same as an empty list or a plan without
// prices: those count as chosen and give zero.
struct AmountCase {
    const char* name;
    AllCourseData course;
    Installments installments;
    std::optional<PricingPlan> pricingPlan;
    std::optional<SubscriptionPlan> subscriptionPlan;
    QString amount;
    QString withoutGst;
};

// Instalments come first, then the pricing plan, then the subscription plan, and the course's own
// price is used when none of them is given. A choice that is present but has no price does not
// fall back to the course's 1180; it gives 0.
TEST(PriceHelpers, AmountOfACourseFollowsWhatWasChosen)
{
    // The course has its price as text and its price without GST as a number, and the pricing plan
    // has them the other way round, so both forms are covered for both fields.
    const AllCourseData course{.price = "1180", .priceWithoutGst = 1000};
    const PricingPlan plan{.price = 590, .priceWithoutGst = "500"};
    const SubscriptionPlan subscription{.price = QStringLiteral("236"), .priceWithoutGst = QStringLiteral("200")};
    // Instalments are added up as doubles and keep a decimal in the text: 500 + 1000 gives
    // "1500.0", where a price taken from a plan stays "590". Nothing is rounded, so 0.1 + 0.2
    // gives "0.30000000000000004".
    const QList<InstallmentPlan> twoInstallments = {installment(500), installment(1000)};
    const std::vector<AmountCase> cases = {
        {"the course alone", course, {}, {}, {}, QStringLiteral("1180"), QStringLiteral("1000")},
        {"a free course", AllCourseData{.price = "-10"}, {}, {}, {}, QStringLiteral("-10"), QStringLiteral("0")},
        {"a decimal number price",
         AllCourseData{.price = 99.5},
         {},
         {},
         {},
         QStringLiteral("99.5"),
         QStringLiteral("0")},
        {"a pricing plan", course, {}, plan, subscription, QStringLiteral("590"), QStringLiteral("500")},
        {"a pricing plan without prices", course, {}, PricingPlan{}, {}, QStringLiteral("0"), QStringLiteral("0")},
        {"a subscription plan", course, {}, {}, subscription, QStringLiteral("236"), QStringLiteral("200")},
        {"a subscription plan without prices",
         course,
         {},
         {},
         SubscriptionPlan{},
         QStringLiteral("0"),
         QStringLiteral("0")},
        {"instalments win over plans", course, twoInstallments, plan, subscription, QStringLiteral("1500.0"),
         QStringLiteral("1500.0")},
        {"fractional instalments",
         course,
         QList{installment(0.1), installment(0.2)},
         {},
         {},
         QStringLiteral("0.30000000000000004"),
         QStringLiteral("0.30000000000000004")},
        {"an empty instalment list",
         course,
         QList<InstallmentPlan>{},
         plan,
         {},
         QStringLiteral("0.0"),
         QStringLiteral("0.0")},
    };
    for (const AmountCase& c : cases) {
        EXPECT_EQ(UIHelper::calculateAmountForCourse(c.course, c.installments, c.pricingPlan, c.subscriptionPlan),
                  c.amount)
            << c.name;
        // Instalments have a single price, so the amount without GST is expected to be the same
        // sum as the full amount.
        EXPECT_EQ(
            UIHelper::calculatePriceWithoutGstForCourse(c.course, c.installments, c.pricingPlan, c.subscriptionPlan),
            c.withoutGst)
            << c.name;
    }
}

// Both texts must read as numbers, the selling price must be above zero and the strike price
// strictly above it. So 500 against 500 shows no discount, and neither does 0 against -1, though 0
// is the larger. Spaces around a number are accepted; blank text, "2x" and "NaN" are not.
TEST(PriceHelpers, DiscountIsShownOnlyForAStrikePriceAboveAPositiveSellingPrice)
{
    struct Case {
        const char* strike;
        const char* selling;
        bool valid;
    };
    const Case cases[] = {
        {"300", "200", true},  {" 300 ", "200.5", true}, {"500", "500", false}, {"200", "300", false},
        {"0", "-1", false},    {"300", "0", false},      {"", "200", false},    {"300", "  ", false},
        {"abc", "200", false}, {"300", "2x", false},     {"NaN", "1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIHelper::isDiscoutValid(QString::fromLatin1(c.strike), QString::fromLatin1(c.selling)), c.valid)
            << c.strike << " / " << c.selling;
    }
}

TEST(PriceHelpers, DiscountPercentageIsRoundedToWholePercent)
{
    // The selling price comes first here, as in the helper's arguments; the validity check above
    // takes the strike price first.
    struct Case {
        const char* selling;
        const char* strike;
        const char* percentage;
    };
    // The result is the part of the strike price taken off: (300 - 200) / 300 is 33.3, shown as
    // "33", and 125 of 1000 is 87.5, shown as "88". A selling price above the strike gives a
    // negative percentage. Unreadable text or a zero strike gives "0", while the last row
    // overflows the division and gives the text "-Infinity".
    const Case cases[] = {
        {"200", "300", "33"},
        {"250", "1000", "75"},
        {"1", "3", "67"},
        {"125", "1000", "88"},
        {"300", "300", "0"},
        {"400", "300", "-33"},
        {"abc", "300", "0"},
        {"200", "", "0"},
        {"200", "0", "0"},
        {"0", "300", "100"},
        {"1e308", "1e-308", "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIHelper::calculateDiscountPercentage(QString::fromLatin1(c.selling), QString::fromLatin1(c.strike)),
                  QString::fromLatin1(c.percentage))
            << c.selling << " of " << c.strike;
    }
}

// Kinds that share a wording are listed one by one, and the kinds without a wording must give an
// empty text, not the bare title.
TEST(PriceHelpers, PaymentDescriptionByItemKind)
{
    const QString title = QStringLiteral("Physics");
    const std::vector<std::pair<PaymentItemType, QString>> cases = {
        {PaymentItemType::course, QStringLiteral("Buying a Course : Physics")},
        {PaymentItemType::googleDriveCourse, QStringLiteral("Buying a Course : Physics")},
        {PaymentItemType::testSeries, QStringLiteral("Buying a Test Series : Physics")},
        {PaymentItemType::studyMaterial, QStringLiteral("Buying a Book : Physics")},
        {PaymentItemType::dynamicNotes, QStringLiteral("Buying a Book : Physics")},
        {PaymentItemType::store, QStringLiteral("Buying a Book : Physics")},
        {PaymentItemType::counselling, QStringLiteral("Buying a Counselling : Physics")},
        {PaymentItemType::linkedCourse, QString()},
        {PaymentItemType::folderCourse, QString()},
        {PaymentItemType::cart, QString()},
        {PaymentItemType::testpass, QString()},
        {PaymentItemType::workshop, QString()},
    };
    for (const auto& [type, description] : cases) {
        EXPECT_EQ(UIHelper::getPaymentDescription(title, type), description) << int(type);
    }
}

// Each test starts from the storage set up by the base fixture and puts in the profile that the
// helper will read.
class UsableCredits : public LocalRepoTest {
protected:
    static void storeCredits(const QString& credits)
    {
        (void)LocalRepo().setUserProfileData(UserProfile{.referCredits = credits});
    }
};

// The result is the smaller of the credits and the amount less ten: 95 credits on 100 give 90, and
// 30 give all 30. The difference is not cut off at zero, so an amount of 5 gives -5.
TEST_F(UsableCredits, KeepTenToPay)
{
    // Has to come before the first stored profile, since it checks the case where there is none.
    EXPECT_EQ(UIHelper::getUsableCredits(100), 0) << "no stored profile";

    struct Case {
        const char* credits;
        double amount;
        double usable;
    };
    const Case cases[] = {
        {"30", 100, 30}, {"95", 100, 90}, {"30", 5, -5}, {"0", 100, 0}, {"30", 10, 0}, {" 40 ", 100.5, 40},
    };
    for (const Case& c : cases) {
        // Replaces the profile of the row before.
        storeCredits(QString::fromLatin1(c.credits));
        EXPECT_DOUBLE_EQ(UIHelper::getUsableCredits(c.amount), c.usable) << c.credits << " on " << c.amount;
    }
}

TEST_F(UsableCredits, AProfileWithoutCreditsHasNoneAndUnreadableCreditsThrow)
{
    (void)LocalRepo::writeJson(local_repo_keys::kUserProfileData, {{"id", "7"}});
    // The profile is written as raw JSON because storeCredits would put in a credits field; here
    // the field is absent, which counts as no credits.
    EXPECT_EQ(UIHelper::getUsableCredits(100), 0);

    // A field that is present must be text holding a whole number. Empty text is an error, unlike
    // an absent field.
    for (const char* credits : {"", "12.5", "many"}) {
        storeCredits(QString::fromLatin1(credits));
        EXPECT_THROW((void)UIHelper::getUsableCredits(100), tk::FormatError) << credits;
    }
    (void)LocalRepo::writeJson(local_repo_keys::kUserProfileData, {{"refer_credits", 30}});
    // The number 30 in place of the text "30" is refused as well.
    EXPECT_THROW((void)UIHelper::getUsableCredits(100), tk::FormatError);
}

} // namespace
