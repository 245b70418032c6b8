/*
 * Opens the payment sheet over a plain buyer's page on the app's root and reads back what it shows
 * as lists of strings that tests compare whole. SetUp puts up the buyer's page; a test then fills
 * the local store and the fake server, calls openSheet, drives the controls by their texts and
 * ends with closeSheet. Configuration, credits and coupons reach the sheet through the store and
 * the server, so they have to be in place before the step that reads them. Payments go to
 * recorders that append to `opened` instead of showing a screen.
 */
#pragma once

#include "app/helpers/bottom_sheet_helper.h"
#include "app/models/accounts/user_profile.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/payments/discount_data_model.h"
#include "app/screens/common_payment/individual_payment_dialog.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/storage/shared_store.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QCheckBox>
#include <QLineEdit>

#include <functional>
#include <vector>

namespace fixture {

// A purchase of the demo course on the payment sheet, with the sheet's
// payment screens replaced by recorders.
class PaymentSheetTest : public AppRootTest {
protected:
    // One call of a recorder. The QR opener is given no free flag, so `isFree` keeps its default
    // there.
    struct Opened {
        QString screen;
        CommonPaymentModel model;
        StoreNotes notes;
        bool isFree = false;
    };

    void SetUp() override
    {
        // A fatal assertion in the base SetUp returns from that function only, so the failure has
        // to be checked before the page is started.
        AppRootTest::SetUp();
        if (HasFatalFailure())
            return;
        auto* buyer = new QWidget;
        buyer->setObjectName(QStringLiteral("BuyerPage"));
        start(buyer);
        ASSERT_TRUE(ts::waitFor([this] { return routeNames() == QStringList{QStringLiteral("BuyerPage")}; }));
        m_buyer = buyer;
    }

    // The id 202 is also the key under which tests store a coupon chosen for this item.
    static CommonPaymentModel purchase(const QString& amount = QStringLiteral("999"))
    {
        return {.itemId = QStringLiteral("202"),
                .itemType = PaymentItemType::course,
                .title = QStringLiteral("JEE Main 2026 — Crash Course"),
                .amount = amount};
    }

    // The configuration the sheet reads, from the cache; `change` edits the
    // demo's.
    static void useConfiguration(const std::function<void(ConfigurationModel&)>& change)
    {
        // Built afresh from the demo's reply, so edits of an earlier call don't add up.
        ConfigurationModel configuration = ConfigurationModel::fromServerJson(configurationReply()["data"]);
        change(configuration);
        // The kept copy has to go as well, or the sheet would read the earlier configuration
        // instead of the one stored next.
        forgetConfiguration();
        (void)LocalRepo().setConfiguration(configuration);
    }

    // No configuration cached, nor the copy the first read keeps.
    static void forgetConfiguration()
    {
        (void)SharedStore::get().remove(local_repo_keys::kConfiguration);
        FlavorConfig::instance().remoteAppConfig.reset();
    }

    // Replaces the stored profile with one that has nothing but the credits set.
    static void storeCredits(const QString& credits)
    {
        (void)LocalRepo().setUserProfileData(UserProfile{.referCredits = credits});
    }

    // The numbers are texts, as in the server's JSON. A `maxdiscount` of "0" sets no cap:
    // coupon("10", "0") takes 100 off 999, while coupon("50", "", "200") takes 200 off 1000
    // instead of 500.
    static DiscountDataModel coupon(const char* percentOff, const char* flatPrice, const char* maxdiscount = "0")
    {
        return DiscountDataModel::fromJson({{"id", "4"},
                                            {"coupon_code", "NEW10"},
                                            {"percent_off", percentOff},
                                            {"flat_price", flatPrice},
                                            {"expiry_date", "2030-01-01 00:00:00"},
                                            {"coupon_msg", "Welcome offer"},
                                            {"maxdiscount", maxdiscount}});
    }

    // The reply doesn't look at the code asked for, so whatever a test types is answered with this
    // coupon. A later reply set for the same path takes its place.
    void serveCoupon(const DiscountDataModel& accepted)
    {
        server.on("GET", "/api/get/discount_coupon",
                  ts::FakeReply::json({{"status", "200"}, {"discount", accepted.toJson()}}));
    }

    // The callbacks only record and open no page, so after a payment the buyer's page is the one
    // route left.
    PaymentSheetOpeners recorders()
    {
        return {.checkout =
                    [this](const QWidget*, CommonPaymentModel model, StoreNotes notes, bool isFree) {
                        opened.push_back({QStringLiteral("checkout"), std::move(model), std::move(notes), isFree});
                    },
                .qrPayment =
                    [this](const QWidget*, CommonPaymentModel model, StoreNotes notes) {
                        opened.push_back({QStringLiteral("qr"), std::move(model), std::move(notes)});
                    }};
    }

    // Opens the sheet as the payment entry does and waits for it and for
    // its configuration read.
    IndividualPaymentDialog* openSheet(const CommonPaymentModel& model, const StoreNotes& notes = {})
    {
        (void)BottomSheetHelper().showCustomBottomSheet(
            m_buyer, true, [this, model, notes] { return new IndividualPaymentDialog(model, notes, recorders()); });
        // Stays null when no sheet turns up in time, so callers assert on the result.
        auto* sheet = static_cast<IndividualPaymentDialog*>(nullptr);
        (void)ts::waitFor([&] {
            sheet = window()->findChild<IndividualPaymentDialog*>();
            return sheet && sheet->isVisible();
        });
        // Lets the events already queued when the sheet became visible run before the test looks
        // at it.
        QCoreApplication::processEvents();
        return sheet;
    }

    // Closes the sheet and whatever it opened over the buyer's page.
    void closeSheet()
    {
        while (m_navigator->routes().size() > 1)
            m_navigator->pop();
        // The route is gone before the widget is. Without this wait the next openSheet could find
        // the old sheet.
        ASSERT_TRUE(ts::waitFor([this] { return !window()->findChild<IndividualPaymentDialog*>(); }));
    }

    // The sheet on top; none when another page is.
    [[nodiscard]] IndividualPaymentDialog* shownSheet() const
    {
        return qobject_cast<IndividualPaymentDialog*>(m_navigator->currentRoute()->content());
    }

    // The breakdown below the title, each line as "label value".
    [[nodiscard]] QStringList sheetLines() const
    {
        QStringList lines;
        for (QWidget* line : window()->findChildren<QWidget*>(QStringLiteral("paymentSheetLine"))) {
            // Asks whether the line is hidden below the window, so lines the sheet keeps but hides
            // are left out.
            if (line->isVisibleTo(window()))
                lines.append(ts::shownTexts(line).join(u' '));
        }
        return lines;
    }

    // The sheet's controls on show, in their order; a ticked box as "[x]".
    [[nodiscard]] QStringList controls() const
    {
        // Tick boxes come first, then the texts in the order of the list below, then the applied
        // box. Expected lists must follow this order, not the layout on screen.
        QStringList shown;
        for (auto* box : window()->findChildren<QCheckBox*>()) {
            if (box->isVisibleTo(window()))
                shown.append((box->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + box->text());
        }
        for (const char* control :
             {"  Apply Coupon  ", "Invalid Coupon", "Discount Coupon", "Pay Online", "Scan Qr", "Remove Coupon"}) {
            if (ts::findWidget(window(), QString::fromUtf8(control)))
                shown.append(QString::fromUtf8(control));
        }
        // Matched by its beginning, because the message goes on with the coupon's own terms, such
        // as "Flat ₹200.0 off ! ".
        if (ts::findWidget(window(), QStringLiteral("Coupon Applied Successfully - "), ts::TextMatch::Contains))
            shown.append(QStringLiteral("applied box"));
        return shown;
    }

    // Compares the whole list, so a control too many fails as well as a missing one. It returns at
    // the first match.
    [[nodiscard]] bool settlesOn(const QStringList& expected) const
    {
        return ts::waitFor([&] { return controls() == expected; });
    }

    // Needs the entry closed, since it starts with the button that opens it. It returns after the
    // click on Apply without waiting for the server's answer.
    void typeCoupon(const QString& code)
    {
        ASSERT_TRUE(ts::clickText(window(), QStringLiteral("  Apply Coupon  ")));
        ASSERT_TRUE(ts::waitFor([this] { return window()->findChild<QLineEdit*>(QStringLiteral("discountCoupon")); }));
        ASSERT_TRUE(ts::typeInto(window(), QStringLiteral("Discount Coupon"), code));
        ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Apply")));
    }

    // Clicks the first tick box in the window, so a second call takes the tick away again.
    void tickCredits()
    {
        auto* box = window()->findChild<QCheckBox*>();
        ASSERT_TRUE(box);
        box->click();
    }

    [[nodiscard]] QWidget* buyer() const { return m_buyer; }

    // In order of the calls, and kept when a sheet closes, so a test can check several payments at
    // its end.
    std::vector<Opened> opened;

private:
    QWidget* m_buyer = nullptr;
};

} // namespace fixture
