// The instalment choice: the order shown, the taps that count over settled
// and open lists, the chosen look and the button's text.

#include "app/screens/installment_screen/installment_choice.h"
#include "tests/app/checkout_pages/checkout_samples.h"
#include "tests/support/qt_printers.h"
#include "toolkit/text/dart_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using checkout_samples::installmentJson;

QList<InstallmentPlan> plans(const std::vector<tk::Json>& canSelect)
{
    QList<InstallmentPlan> list;
    for (std::size_t index = 0; index < canSelect.size(); ++index)
        list.append(InstallmentPlan::fromJson(installmentJson(int(index + 1), canSelect[index])));
    return list;
}

QString chosenNumbers(const InstallmentChoice& choice)
{
    QStringList numbers;
    for (const InstallmentPlan& each : choice.selected())
        numbers.append(QString::number(*InstallmentChoice::number(each)));
    return numbers.join(u',');
}

QString drawnChosen(const InstallmentChoice& choice)
{
    QString looks;
    for (int index = 0; index < choice.installments().size(); ++index)
        looks += InstallmentChoice::isDrawnChosen(choice.installments().at(index), index, choice.lastSelectedIndex())
                     ? u'x'
                     : u'.';
    return looks;
}

TEST(InstallmentChoice, TapsOverSettledAndOpenLists)
{
    const struct {
        const char* name;
        std::vector<tk::Json> canSelect;
        std::vector<int> taps;
        int lastSelectedIndex;
        const char* chosen;
        const char* looks;
    } cases[] = {
        {"none settled, 2 first does nothing", {1, 1, 1, 1}, {1}, -1, "", "...."},
        {"1, 2, 3 in turn", {1, 1, 1, 1}, {0, 1, 2}, 2, "1,2,3", "xxx."},
        {"2 inside the run does nothing", {1, 1, 1, 1}, {0, 1, 2, 1}, 2, "1,2,3", "xxx."},
        {"the run's end is given up", {1, 1, 1, 1}, {0, 1, 2, 2}, 1, "1,2", "xx.."},
        {"two settled: the first tap that counts is 3", {0, 0, 1, 1}, {0, 1, 3, 2}, 2, "3", "..x."},
        {"a settled one after an open one is not counted", {1, 0, 1}, {}, -1, "", "..."},
        {"nor chosen, and it ends the run", {1, 0, 1}, {0, 1, 2}, 0, "1", "x.."},
        {"a text \"0\" reacts but is never drawn chosen", {"0", 1}, {0, 1}, 1, "1,2", ".x"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        InstallmentChoice choice(plans(each.canSelect));
        for (const int tap : each.taps)
            (void)choice.tap(tap);
        EXPECT_EQ(choice.lastSelectedIndex(), each.lastSelectedIndex);
        EXPECT_EQ(chosenNumbers(choice), QString::fromUtf8(each.chosen));
        EXPECT_EQ(drawnChosen(choice), QString::fromUtf8(each.looks));
    }
}

// Ascending by number, as numbers or texts; a number that is not a whole
// number goes last and is never chosen.
TEST(InstallmentChoice, SortsByNumberWithUnreadableNumbersLast)
{
    QList<InstallmentPlan> list;
    for (const tk::Json& number : {tk::Json("3"), tk::Json("two"), tk::Json(1), tk::Json(2.5), tk::Json(" 2 ")})
        list.append(InstallmentPlan::fromJson(installmentJson(number, 1)));
    InstallmentChoice choice(list);
    QStringList order;
    for (const InstallmentPlan& each : choice.installments())
        order.append(tk::dartText(each.insNo));
    EXPECT_EQ(order, (QStringList{"1", " 2 ", "3", "two", "2.5"}));
    for (int index = 0; index < 5; ++index)
        (void)choice.tap(index);
    EXPECT_EQ(chosenNumbers(choice), QStringLiteral("1,2,3"));
    EXPECT_FALSE(choice.tap(3));
    EXPECT_EQ(choice.lastSelectedIndex(), 2);
}

TEST(InstallmentChoice, TheButtonSaysPayNowOnceAnInstalmentIsPaid)
{
    const struct {
        tk::Json paid;
        const char* text;
    } cases[] = {{"0", "Buy Now"}, {"-1", "Buy Now"}, {"2", "Pay Now"},
                 {3, "Pay Now"},   {"", "Buy Now"},   {"x", "Buy Now"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.paid.dump());
        EXPECT_EQ(InstallmentChoice::buttonText(each.paid), QString::fromUtf8(each.text));
    }
}

} // namespace
