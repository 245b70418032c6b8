#include "app/ui/purchases_card/purchases_card.h"

#include "app/api/custom_response_model.h"
#include "app/api/network_helper.h"
#include "app/blocs/purchases/purchases_bloc.h"
#include "app/helpers/cipher_error.h"
#include "app/helpers/page_route.h"
#include "app/helpers/payment_helper.h"
#include "app/helpers/purchase_numbers.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/courses/course_text.h"
#include "app/screens/certificate_screen/certificate_screen.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/installment_screen/installment_screen.h"
#include "app/screens/my_web_view/my_web_view.h"
#include "app/ui/image_builder.h"
#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"
#include "toolkit/async/detach.h"
#include "toolkit/date/date_format.h"
#include "toolkit/date/iso8601.h"
#include "toolkit/json/json.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/net/url_policy.h"
#include "toolkit/provider/provider_scope.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {

constexpr int kPurchaseCardInset = 12;
constexpr double kPurchaseCardRadius = 10;
constexpr tk::Color kCancelRed{0xFFE53935};

const QString& invalidInvoice()
{
    static const QString text = QStringLiteral("Invalid invoice URL");
    return text;
}

// The first member of a list the purchase may carry.
template<typename T>
const T* firstOf(const std::optional<QList<T>>& list)
{
    return list && !list->isEmpty() ? &list->front() : nullptr;
}

QLabel* titleLabel(const QString& text)
{
    QLabel* title = course_widgets::label(text, {.fontSize = 18, .fontWeight = 700}, 2);
    title->setObjectName(QStringLiteral("purchaseTitle"));
    return title;
}

// The invoice's address, when it is one the in-app page opens; the message
// for it otherwise.
void openInvoiceAddress(const QWidget* context, const QString& address)
{
    const QString trimmed = address.trimmed();
    if (UIHelper::isStringNOE(trimmed) || !tk::isAllowedUrl(QUrl(trimmed, QUrl::StrictMode))) {
        UIHelper::showMessage(context, invalidInvoice());
        return;
    }
    PurchaseOpeners::shared().webPage(context, trimmed);
}

// A signed invoice's address comes from the server; a failed request shows
// nothing.
QCoro::Task<> openSignedInvoice(QPointer<const QWidget> context, QString purchaseId)
{
    std::optional<QString> address;
    try {
        tk::Json queries = {{"purchaseId", purchaseId.toStdString()}};
        const NetworkHelper api;
        address = co_await api.generateInvoiceUrl(std::move(queries));
    } catch (...) {
        co_return;
    }
    if (context)
        openInvoiceAddress(context, *address);
}

// The loader stays over the page until the answer; then the list reloads
// (the card goes with it), or the failure is told.
QCoro::Task<> cancelThenReload(QPointer<tk::Navigator> navigator, PurchasesBloc* purchases, tk::Json body)
{
    bool cancelled = false;
    try {
        const NetworkHelper api;
        (void)co_await api.cancelSubscription(std::move(body));
        cancelled = true;
    } catch (...) {}
    if (!navigator)
        co_return;
    if (cancelled)
        purchases->add(LoadPurchases{});
    navigator->pop();
    if (!cancelled)
        UIHelper::showMessage(navigator, QStringLiteral("Encountered unexpected error, Please try again later"));
}

} // namespace

PurchaseOpeners PurchaseOpeners::standard()
{
    return {
        .webPage = [](const QWidget* context,
                      const QString& url) { moveTo(context, new MyWebView({.url = url, .showAppBar = true})); },
        .certificate = [](const QWidget* context,
                          const QString& certificateUrl) { moveTo(context, new CertificateScreen(certificateUrl)); },
        .extension = [](const QWidget* context,
                        const CommonPaymentModel& model) { PaymentHelper::handlePurchase(context, model); },
        .installments = [](const QWidget* context,
                           const AllCourseData& course) { moveTo(context, new InstallmentScreen(course)); }};
}

PurchaseOpeners& PurchaseOpeners::shared()
{
    static PurchaseOpeners openers = standard();
    return openers;
}

PurchasesCard::PurchasesCard(MyPurchaseDataModel purchase, QWidget* parent)
    : QWidget(parent), m_purchase(std::move(purchase))
{
    setObjectName(QStringLiteral("PurchasesCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPurchaseCardInset, kPurchaseCardInset, kPurchaseCardInset, kPurchaseCardInset);
    column->setSpacing(8);
    const AllCourseData* course = firstOf(m_purchase.coursedt);
    const TestSeriesData* series = firstOf(m_purchase.testseriesdt);
    column->addWidget(new ImageBuilder(
        {.imageUrl = course ? courseText(course->courseThumbnail) : QString(), .radius = 8, .aspectRatio = 16.0 / 9}));
    if (course)
        column->addWidget(titleLabel(courseTitle(*course)));
    if (series)
        column->addWidget(titleLabel(courseText(series->title)));

    const QString invoiceUrl = m_purchase.invoiceUrl.value_or(QString());
    if (!UIHelper::isStringNOE(invoiceUrl) || !UIHelper::isStringNOE(m_purchase.isInvoiceSigned.value_or(QString())))
        column->addWidget(
            new SecondaryButton({.onPressed = [this] { viewInvoice(); }, .title = QStringLiteral("View Invoice")}));
    const QString certificateUrl = m_purchase.certificateUrl.value_or(QString());
    if (!UIHelper::isStringNOE(certificateUrl)) {
        column->addWidget(new SecondaryButton(
            {.onPressed = [this, certificateUrl] { PurchaseOpeners::shared().certificate(this, certificateUrl); },
             .title = QStringLiteral(" View Certificate")}));
    }
    if (course) {
        addExtension(*course);
        if (courseText(course->showemipay) == u"1") {
            column->addWidget(new PrimaryButton({.onPressed =
                                                     [this, course = *course] {
                                                         if (!refusePaymentIfDisabled(this, course))
                                                             PurchaseOpeners::shared().installments(this, course);
                                                     },
                                                 .title = QStringLiteral("Pay installment")}));
        }
    }
    addSubscription();
}

QString PurchasesCard::courseTitle(const AllCourseData& course)
{
    return courseText(course.type).toLower() == u"course" ? courseText(course.courseName) : courseText(course.examName);
}

CommonPaymentModel PurchasesCard::extensionModel(const AllCourseData& course)
{
    CommonPaymentModel model;
    model.itemId = courseText(course.id);
    model.itemType =
        courseText(course.folderWiseCourse) == u"1" ? PaymentItemType::folderCourse : PaymentItemType::course;
    model.title = courseText(course.courseName);
    model.currency = course.currency;
    model.amount = courseText(course.extendedValidityPrice);
    model.image = courseText(course.courseThumbnail);
    model.kicker = courseText(course.priceKicker);
    model.priceWithoutGst = courseText(course.priceWithoutGst);
    model.zelPrice = courseText(course.zelPrice);
    model.isExtended = true;
    return model;
}

void PurchasesCard::addExtension(const AllCourseData& course)
{
    // No readable number of months: no extension on offer.
    const std::optional<double> months = purchase_numbers::decimal(courseText(course.extendedValidity));
    if (!months || !(*months > 0) || courseText(course.extendedValidityPrice) == u"-1")
        return;
    layout()->addWidget(new PrimaryButton(
        {.onPressed = [this, model = extensionModel(course)] { PurchaseOpeners::shared().extension(this, model); },
         .title = QStringLiteral("Extend the purchase for ") + courseText(course.extendedValidity) +
                  QStringLiteral(" months")}));
}

void PurchasesCard::addSubscription()
{
    const QString status = m_purchase.subscriptionStatus.value_or(QString());
    if (UIHelper::isStringNOE(status) || status == u"ENDED")
        return;
    if (status == u"ACTIVE") {
        layout()->addWidget(new PrimaryButton({.onPressed = [this] { cancelSubscription(); },
                                               .title = QStringLiteral("Cancel"),
                                               .backgroundColor = kCancelRed}));
        return;
    }
    // An end that does not read leaves the line out.
    const std::optional<QDateTime> end = tk::parseIso8601(m_purchase.enddatetime.value_or(QString()));
    if (!end)
        return;
    QLabel* line = course_widgets::label(QStringLiteral(" Subscription will end on ") +
                                             tk::DateFormat(QStringLiteral("dd MMMM yyyy")).format(*end),
                                         {.fontSize = 13, .fontWeight = 700});
    line->setObjectName(QStringLiteral("subscriptionEnd"));
    line->setStyleSheet(QStringLiteral("QLabel { background: #F2F2F2; border-radius: 6px; padding: 6px 8px; }"));
    layout()->addWidget(line);
}

void PurchasesCard::viewInvoice()
{
    if (m_purchase.isInvoiceSigned.value_or(QString()) == u"1") {
        tk::detach(openSignedInvoice(QPointer<const QWidget>(this), m_purchase.purchaseid.value_or(QString())));
        return;
    }
    QString address;
    try {
        address = Security::decrypt(m_purchase.invoiceUrl.value_or(QString()));
    } catch (const CipherError&) {
        UIHelper::showMessage(this, QStringLiteral("Error opening invoice"));
        return;
    }
    openInvoiceAddress(this, address);
}

void PurchasesCard::cancelSubscription()
{
    const QString folderWise = courseText(m_purchase.folderWiseCourse);
    tk::Json body = {
        {"item_id", m_purchase.itemid.value_or(QString()).toStdString()},
        {"item_type", folderWise == u"1" ? std::string("10") : courseText(m_purchase.itemtypeid).toStdString()}};
    UIHelper::showLoaderDialog(this);
    tk::detach(cancelThenReload(QPointer<tk::Navigator>(&tk::Navigator::of(this)), &tk::read<PurchasesBloc>(this),
                                std::move(body)));
}

void PurchasesCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(contentsRect()).adjusted(0.5, 0.5, -0.5, -0.5), kPurchaseCardRadius,
                            kPurchaseCardRadius);
}
