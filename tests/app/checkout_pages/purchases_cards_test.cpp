// The purchases page and its cards on the app's root, offscreen: titles by
// course kind, each part shown or not, the invoice's roads, the
// certificate page that cannot open, the extension and instalment presses,
// and the subscription's cancel.

#include "app/blocs/purchases/purchases_bloc.h"
#include "app/helpers/security.h"
#include "app/screens/certificate_screen/certificate_screen.h"
#include "app/screens/my_purchases/my_purchases.h"
#include "app/screens/my_web_view/my_web_view.h"
#include "app/ui/no_data.h"
#include "app/ui/purchases_card/purchases_card.h"
#include "tests/app/checkout_pages/checkout_samples.h"
#include "tests/app/screens/app_root_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

using checkout_samples::purchaseWith;
using fixture::AppRootTest;
using ts::FakeReply;

const char* const kPurchasesPath = "/api/get/get_all_purchases";
const char* const kCancelPath = "/api/ytsubscription/cancel-subscription";
const char* const kSignedInvoicePath = "/api/purchases/generate-invoice-url";

// Stands in for the cards' openers while installed.
class RecordingOpeners final {
public:
    RecordingOpeners() : m_previous(PurchaseOpeners::shared())
    {
        PurchaseOpeners& openers = PurchaseOpeners::shared();
        openers.webPage = [this](const QWidget*, const QString& url) { webPages.append(url); };
        openers.certificate = [this](const QWidget*, const QString& url) { certificates.append(url); };
        openers.extension = [this](const QWidget*, const CommonPaymentModel& model) { extensions.append(model); };
        openers.installments = [this](const QWidget*, const AllCourseData& course) { installments.append(course); };
    }
    ~RecordingOpeners() { PurchaseOpeners::shared() = m_previous; }
    RecordingOpeners(const RecordingOpeners&) = delete;
    RecordingOpeners& operator=(const RecordingOpeners&) = delete;

    QStringList webPages;
    QStringList certificates;
    QList<CommonPaymentModel> extensions;
    QList<AllCourseData> installments;

private:
    PurchaseOpeners m_previous;
};

class PurchasesCardsTest : public AppRootTest {
protected:
    // An empty page with a column, as the root's only page.
    QWidget* startPage()
    {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("PurchasesPage"));
        (void)new QVBoxLayout(page);
        start(page);
        return page;
    }

    // A page of one card for `purchase`, as the root's only page.
    PurchasesCard* startWithCard(const MyPurchaseDataModel& purchase)
    {
        auto* card = new PurchasesCard(purchase);
        startPage()->layout()->addWidget(card);
        return card;
    }

    RecordingOpeners openers;
};

TEST_F(PurchasesCardsTest, EachPartShowsOnlyWhenThePurchaseHasIt)
{
    const QString invoice = QStringLiteral("View Invoice");
    const QString certificate = QStringLiteral(" View Certificate");
    const QString extend = QStringLiteral("Extend the purchase for 6 months");
    const QString instalment = QStringLiteral("Pay installment");
    const QString cancel = QStringLiteral("Cancel");
    const struct {
        const char* name;
        tk::Json purchase;
        tk::Json course;
        QStringList shown;
    } cases[] = {
        {"the course's name for the kind COURSE", {}, {{"type", "COURSE"}}, {"NEET Dropper Batch 2026", invoice}},
        {"the exam's name for any other kind", {}, {{"type", "package"}}, {"NEET", invoice}},
        {"both titles, the course first",
         {{"testseriesdt", tk::Json::array({{{"id", "3"}, {"title", "Full Mock Series"}}, {{"title", "Second"}}})}},
         {},
         {"NEET Dropper Batch 2026", "Full Mock Series", invoice}},
        {"neither courses nor series",
         {{"coursedt", nullptr},
          {"invoice_url", nullptr},
          {"is_invoice_signed", nullptr},
          {"subscription_status", "ACTIVE"}},
         {},
         {cancel}},
        {"a signed invoice with a blank address",
         {{"invoice_url", " "}, {"is_invoice_signed", "1"}, {"certificate_url", "abc:def"}},
         {},
         {"NEET Dropper Batch 2026", invoice, certificate}},
        {"an extension and instalments",
         {},
         {{"extended_validity", "6"}, {"extended_validity_price", "499"}, {"showemipay", "1"}},
         {"NEET Dropper Batch 2026", invoice, extend, instalment}},
        {"no extension at the price -1",
         {},
         {{"extended_validity", "6"}, {"extended_validity_price", "-1"}},
         {"NEET Dropper Batch 2026", invoice}},
        {"no extension without a readable number",
         {},
         {{"extended_validity", "six"}, {"extended_validity_price", "499"}},
         {"NEET Dropper Batch 2026", invoice}},
        {"a cancelled subscription's end",
         {{"subscription_status", "CANCELLED"}, {"enddatetime", "2025-03-05 10:00:00"}},
         {},
         {"NEET Dropper Batch 2026", invoice, " Subscription will end on 05 March 2025"}},
        {"an end that does not read",
         {{"subscription_status", "CANCELLED"}, {"enddatetime", "soon"}},
         {},
         {"NEET Dropper Batch 2026", invoice}},
        {"an ended subscription", {{"subscription_status", "ENDED"}}, {}, {"NEET Dropper Batch 2026", invoice}},
    };
    start(new QWidget);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        PurchasesCard card(purchaseWith(each.purchase, each.course));
        EXPECT_EQ(ts::shownTexts(&card), each.shown);
    }
}

// A page's row takes the room of its card with the list's gaps around it,
// at every width a list lays it out at.
TEST_F(PurchasesCardsTest, ARowIsItsCardWithTheListsGapsAround)
{
    const tk::Json purchases[] = {
        {{"certificate_url", "abc:def"}, {"invoice_url", "x"}},
        {{"subscription_status", "ACTIVE"}},
        {{"coursedt", nullptr},
         {"testseriesdt", tk::Json::array({{{"title", "A series title long enough to wrap on a narrow card"}}})},
         {"subscription_status", "CANCELLED"},
         {"enddatetime", "2025-03-05 10:00:00"}},
    };
    constexpr int gap = MyPurchases::kCardGap;
    start(new QWidget);
    for (const tk::Json& purchase : purchases) {
        SCOPED_TRACE(purchase.dump());
        const std::unique_ptr<QWidget> row(purchaseRow(purchaseWith(purchase)));
        PurchasesCard card(purchaseWith(purchase));
        for (const int width : {420, 300, 160}) {
            ASSERT_TRUE(row->hasHeightForWidth());
            EXPECT_EQ(row->heightForWidth(width), card.heightForWidth(width - 2 * gap) + gap) << "at " << width;
        }
    }
}

TEST_F(PurchasesCardsTest, TheInvoiceOpensBySignedOrDecipheredAddressOrSaysWhyNot)
{
    server.on("GET", kSignedInvoicePath,
              FakeReply::json({{"status", 200}, {"data", {{"url", "https://invoices.lindmar.example/7001.pdf"}}}}));
    const QString deciphered = QStringLiteral("https://lindmar.example/invoice/7001");
    const struct {
        const char* name;
        tk::Json purchase;
        QString opened;
        QString message;
    } cases[] = {
        {"signed", {{"is_invoice_signed", "1"}}, QStringLiteral("https://invoices.lindmar.example/7001.pdf"), {}},
        {"deciphered", {{"invoice_url", Security::encryptField(deciphered).toStdString()}}, deciphered, {}},
        {"blank", {{"invoice_url", ""}}, {}, QStringLiteral("Invalid invoice URL")},
        {"no web address",
         {{"invoice_url", Security::encryptField(QStringLiteral("javascript:alert(1)")).toStdString()}},
         {},
         QStringLiteral("Invalid invoice URL")},
        {"undecipherable", {{"invoice_url", "not-enciphered"}}, {}, QStringLiteral("Error opening invoice")},
    };
    QWidget* page = startPage();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        openers.webPages.clear();
        auto* card = new PurchasesCard(purchaseWith(each.purchase));
        page->layout()->addWidget(card);
        ASSERT_TRUE(ts::clickText(card, QStringLiteral("View Invoice")));
        if (!each.opened.isEmpty()) {
            ASSERT_TRUE(ts::waitFor([&] { return !openers.webPages.isEmpty(); }));
            EXPECT_EQ(openers.webPages, QStringList{each.opened});
        } else {
            EXPECT_EQ(snackBarText(), each.message);
            EXPECT_TRUE(openers.webPages.isEmpty());
        }
        delete card;
        tk::Messenger::of(m_navigator).hideCurrentSnackBar();
    }
    const QList<ts::RecordedRequest> signedRequests = server.requestsTo(QString::fromLatin1(kSignedInvoicePath));
    ASSERT_EQ(signedRequests.size(), 1);
    EXPECT_EQ(signedRequests[0].queryValue(u"purchaseId"), QStringLiteral("7001"));
}

TEST_F(PurchasesCardsTest, ACertificatePageWhoseAddressFailsSaysSoAndCloses)
{
    startPage();
    for (const QString& field :
         {QStringLiteral("not-enciphered"), Security::encryptField(QStringLiteral("file:///etc/passwd"))}) {
        SCOPED_TRACE(field.toStdString());
        (void)m_navigator->push(tk::pageRoute(new CertificateScreen(field)));
        EXPECT_TRUE(ts::waitFor([&] { return snackBarText() == u"Error opening certificate"; }));
        EXPECT_TRUE(ts::waitFor([&] { return routeNames() == QStringList{QStringLiteral("PurchasesPage")}; }));
    }
}

// A certificate sent as a PDF, which the in-app page cannot draw, says what
// it is and keeps its download button instead of showing a blank page.
TEST_F(PurchasesCardsTest, APdfCertificateSaysWhatItIsInsteadOfABlankPage)
{
    startPage();
    auto* page = new CertificateScreen(Security::encryptField(QStringLiteral("https://lindmar.example/c/7001.PDF")));
    (void)m_navigator->push(tk::pageRoute(page));
    ASSERT_TRUE(ts::waitFor([&] {
        return ts::showsText(page, QStringLiteral("Your certificate is ready as a PDF document."),
                             ts::TextMatch::Contains);
    }));
    EXPECT_TRUE(page->findChild<QPushButton*>(QStringLiteral("certificateDownload")));
    EXPECT_FALSE(page->findChild<MyWebView*>());
}

TEST_F(PurchasesCardsTest, ExtensionAndInstalmentPressesAreHandedOn)
{
    PurchasesCard* card =
        startWithCard(purchaseWith({{"certificate_url", "abc:def"}}, {{"id", "9122"},
                                                                      {"extended_validity", 6},
                                                                      {"extended_validity_price", "499"},
                                                                      {"showemipay", 1},
                                                                      {"zel_price", 0}}));
    ASSERT_TRUE(ts::clickText(card, QStringLiteral("Extend the purchase for 6 months")));
    ASSERT_EQ(openers.extensions.size(), 1);
    const CommonPaymentModel& model = openers.extensions.front();
    EXPECT_EQ(model.itemId, QStringLiteral("9122"));
    EXPECT_EQ(model.itemType, PaymentItemType::folderCourse);
    EXPECT_EQ(model.amount, QStringLiteral("499"));
    EXPECT_TRUE(model.isExtended);
    EXPECT_EQ(model.zelPrice, QStringLiteral("0"));
    EXPECT_EQ(model.priceWithoutGst, QStringLiteral("423"));
    EXPECT_FALSE(model.showTelegramDialog);

    ASSERT_TRUE(ts::clickText(card, QStringLiteral("Pay installment")));
    ASSERT_EQ(openers.installments.size(), 1);
    ASSERT_TRUE(ts::clickText(card, QStringLiteral(" View Certificate")));
    EXPECT_EQ(openers.certificates, QStringList{QStringLiteral("abc:def")});

    PurchasesCard refused(purchaseWith({}, {{"showemipay", "1"}, {"allow_payment", "0"}}));
    card->layout()->addWidget(&refused);
    ASSERT_TRUE(ts::clickText(&refused, QStringLiteral("Pay installment")));
    EXPECT_EQ(snackBarText(), QStringLiteral("Payment is disabled for this course"));
    EXPECT_EQ(openers.installments.size(), 1);
}

// A cancel sends the item under the loader and reloads the list; a failed
// one says so and does not.
TEST_F(PurchasesCardsTest, TheSubscriptionIsCancelledUnderTheLoader)
{
    server.on(
        "GET", kPurchasesPath,
        FakeReply::json({{"status", 200},
                         {"data", tk::Json::array({purchaseWith({{"subscription_status", "ACTIVE"}}).toJson()})}}));
    server.on("POST", kCancelPath, FakeReply::json({{"status", 200}, {"message", "cancelled"}}));
    start(new MyPurchases(QStringLiteral("Invoices")));
    ASSERT_TRUE(shows(QStringLiteral("Cancel")));
    ASSERT_EQ(server.requestsTo(QString::fromLatin1(kPurchasesPath)).size(), 1);
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Cancel")));
    EXPECT_TRUE(ts::waitFor([&] { return server.requestsTo(QString::fromLatin1(kPurchasesPath)).size() == 2; }));
    const QList<ts::RecordedRequest> cancels = server.requestsTo(QString::fromLatin1(kCancelPath));
    ASSERT_EQ(cancels.size(), 1);
    EXPECT_EQ(cancels[0].json(), nlohmann::ordered_json({{"item_id", "9122"}, {"item_type", "10"}}));
    EXPECT_TRUE(ts::waitFor([&] { return routeNames() == QStringList{QStringLiteral("MyPurchases")}; }));
    ASSERT_TRUE(shows(QStringLiteral("Cancel")));

    server.on("POST", kCancelPath, FakeReply::drop());
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Cancel")));
    EXPECT_TRUE(ts::waitFor([&] { return snackBarText() == u"Encountered unexpected error, Please try again later"; }));
    EXPECT_EQ(routeNames(), QStringList{QStringLiteral("MyPurchases")});
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(kPurchasesPath)).size(), 2);
}

TEST_F(PurchasesCardsTest, ThePageShowsNoDataOrTheFailure)
{
    server.on("GET", kPurchasesPath, FakeReply::json({{"status", 200}, {"data", tk::Json::array()}}));
    start(new MyPurchases(QStringLiteral("Invoices")));
    EXPECT_TRUE(shows(QStringLiteral("Invoices")));
    EXPECT_TRUE(ts::waitFor([&] { return window()->findChild<NoData*>() != nullptr; }));
    server.on("GET", kPurchasesPath,
              FakeReply::json({{"status", 200}, {"data", tk::Json::array({{{"purchaseid", 7}}})}}));
    tk::read<PurchasesBloc>(window()->findChild<MyPurchases*>()).add(LoadPurchases{});
    EXPECT_TRUE(ts::waitFor([&] { return window()->findChild<QLabel*>(QStringLiteral("purchasesError")) != nullptr; }));
}

} // namespace
