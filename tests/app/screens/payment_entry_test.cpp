// The payment entry on the app's root: when the test pass is added, offered
// or left out, and which sheet opens with which request.

#include "app/helpers/payment_helper.h"
#include "app/screens/common_payment/testpass_payment_dialog.h"
#include "tests/app/screens/payment_sheet_fixture.h"
#include "toolkit/async/detach.h"

#include <QTest>

namespace {

using fixture::PaymentSheetTest;
namespace keys = local_repo_keys;

// What the test does with the offer dialog. With none it doesn't wait for the dialog at all and
// goes straight to the check of the payment sheet; dismiss clicks beside the buttons instead of on
// one.
enum class Offer { none, skip, add, dismiss };

TEST_F(PaymentSheetTest, TheEntryAddsOffersOrLeavesOutTheTestPass)
{
    // The rows run in turn on one fixture, so a row that leaves something new in the store needs
    // it reset at the top of the loop.
    const struct {
        const char* name;
        // nullopt leaves the flag unwritten, which is tested apart from a stored false.
        std::optional<bool> canPurchase;
        // None: no configuration cached.
        std::optional<RemoteText> mandatory;
        // Written only together with `mandatory`, so the "no configuration" row's 499.00 has no
        // effect.
        RemoteText price;
        bool ignoreTestpass;
        // Starts the purchase through startIndividualPayment, where `ignoreTestpass` is not passed
        // on.
        bool direct;
        Offer offer;
        // The sheet's request; none when no sheet opens.
        std::optional<CommonPaymentModel> opened;
    } cases[] = {
        {"flag absent", std::nullopt, RemoteText(), "499.00", false, false, Offer::none, purchase()},
        {"flag false", false, RemoteText(), "499.00", false, false, Offer::none, purchase()},
        {"ignored", true, RemoteText(), "499.00", true, false, Offer::none, purchase()},
        {"direct purchase", true, RemoteText(), "499.00", false, true, Offer::none,
         [] {
             CommonPaymentModel model = purchase();
             model.addTestpassForDirectPurchase();
             return model;
         }()},
        {"always included", true, "1", "499.00", false, false, Offer::none,
         [] {
             CommonPaymentModel model = purchase();
             // The configured text "499.00" has to reach the model as the number 499. In the last
             // row "free" gives no number, so the plain purchase is expected although the pass is
             // mandatory there too.
             model.addTestpassForGroupedPurchase(499);
             return model;
         }()},
        {"offer skipped", true, "0", "499.00", false, false, Offer::skip, purchase()},
        {"offer taken", true, RemoteText(), "499.00", false, false, Offer::add,
         [] {
             // Taking the offer must end in the same model as the "always included" row.
             CommonPaymentModel model = purchase();
             model.addTestpassForGroupedPurchase(499);
             return model;
         }()},
        {"offer dismissed", true, "yes", "499.00", false, false, Offer::dismiss, std::nullopt},
        {"no configuration", true, std::nullopt, "499.00", false, false, Offer::none, purchase()},
        {"price no number", true, "1", "free", false, false, Offer::none, purchase()},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        (void)SharedStore::get().remove(keys::kTestpassPurchaseStatus);
        // Without this the "no configuration" row would still find what the row before it cached.
        forgetConfiguration();
        if (testCase.canPurchase)
            (void)LocalRepo().setCanPurchaseTestpass(*testCase.canPurchase);
        // An empty RemoteText is still a value and caches a configuration with an empty
        // TEST_PASS_MANDATORY; only nullopt leaves none.
        if (testCase.mandatory) {
            useConfiguration([&](ConfigurationModel& c) {
                c.testPassRemoteConfig.TEST_PASS_MANDATORY = *testCase.mandatory;
                c.testPassRemoteConfig.TEST_PASS_PRICE = testCase.price;
                c.testPassRemoteConfig.TEST_PASS_IMAGE = server.url(QStringLiteral("test-pass.png")).toString();
            });
        }
        if (testCase.direct)
            tk::detach(PaymentHelper::startIndividualPayment(buyer(), purchase(), false, {}, true));
        else
            PaymentHelper::handlePurchase(buyer(), purchase(), testCase.ignoreTestpass);

        if (testCase.offer != Offer::none) {
            ASSERT_TRUE(ts::waitFor([this] { return routeNames().constLast() == u"TestpassPaymentDialog"; }));
            EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Skip")));
            // The click lands near the route's top left corner, and no payment sheet may follow
            // it.
            if (testCase.offer == Offer::dismiss)
                QTest::mouseClick(m_navigator->currentRoute(), Qt::LeftButton, {}, QPoint(5, 5));
            else
                ASSERT_TRUE(ts::clickText(window(), testCase.offer == Offer::add ? QStringLiteral("Add")
                                                                                 : QStringLiteral("Skip")));
        }
        if (testCase.opened) {
            ASSERT_TRUE(ts::waitFor([this] { return routeNames().constLast() == u"IndividualPaymentDialog"; }))
                << routeNames().join(u'|').toStdString();
            // The buyer's page and the sheet. An offer left open beneath the sheet would make it
            // three.
            EXPECT_EQ(routeNames().size(), 2);
            ASSERT_TRUE(shownSheet());
            EXPECT_EQ(shownSheet()->paymentModel(), *testCase.opened);
        } else {
            EXPECT_TRUE(ts::waitFor([this] { return routeNames() == QStringList{QStringLiteral("BuyerPage")}; }))
                << routeNames().join(u'|').toStdString();
        }
        // Back to the buyer's page alone, where the next row's route checks start from.
        closeSheet();
    }
}

} // namespace
