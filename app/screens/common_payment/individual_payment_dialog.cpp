#include "app/screens/common_payment/individual_payment_dialog.h"

#include "app/blocs/payment/payment_bloc.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/common_payment/common_payment.h"
#include "app/screens/common_payment/payment_sheet_line_view.h"
#include "app/screens/qrcode_payment_screen/qr_code_payment_screen.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/wrapping_label.h"
#include "toolkit/async/detach.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/widgets/bloc_listener.h"
#include "toolkit/widgets/child_slot.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

constexpr int kSheetPadding = 20;
constexpr int kSheetLineGap = 10;
constexpr double kSheetTitleSize = 18;
constexpr double kSheetTotalSize = 18;
constexpr double kSheetButtonHeight = 44;
constexpr tk::Color kCouponGreen{0xFF2E7D32};
constexpr tk::Color kCouponRed{0xFFD32F2F};
constexpr MaterialIcon kCouponAppliedIcon{0xE86C}; // check_circle
constexpr MaterialIcon kCouponRefusedIcon{0xE5CD}; // close
constexpr MaterialIcon kScanQrIcon{0xEF6B};        // qr_code
constexpr int kCouponIconSize = 20;

const QString kNoCreditsText = QStringLiteral("No credits available ! ");
// Our own words: the sheet cannot price an item whose amount is no number.
const QString kUnreadableAmountText =
    QStringLiteral("The price of this item could not be read, so it cannot be paid now. Please try again later.");
// Our own words: a price no gateway could take (below zero, past two
// decimals, too large) is never ordered.
const QString kUnpayableAmountText =
    QStringLiteral("The price of this item is not valid, so it cannot be paid now. Please try again later.");

// The content once the window is too short for it: it scrolls, and asks for
// its whole height.
class PaymentSheetScroll final : public QScrollArea {
public:
    explicit PaymentSheetScroll(QWidget* content)
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidget(content);
        // The sheet's own white shows through.
        viewport()->setAutoFillBackground(false);
    }

    [[nodiscard]] QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QSize(); }
};

QLabel* paymentSheetText(const QString& text, const TextStyle& style = {})
{
    auto* label = new WrappingLabel(text);
    applyTextStyle(label, style);
    return label;
}

// The sheet's body on `page`: one padded column.
QVBoxLayout* sheetColumn(QWidget* page)
{
    page->setObjectName(QStringLiteral("paymentSheetBody"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(kSheetPadding, kSheetPadding, kSheetPadding, kSheetPadding);
    column->setSpacing(kSheetLineGap);
    return column;
}

QWidget* breakdownLine(const PaymentSheetLine& line)
{
    using Look = PaymentSheetLine::Look;
    if (line.look == Look::title)
        return paymentSheetText(line.label, {.fontSize = kSheetTitleSize, .fontWeight = 700});
    const TextStyle style =
        line.look == Look::total ? TextStyle{.fontSize = kSheetTotalSize, .fontWeight = 700} : TextStyle{};
    return new PaymentSheetLineView(line.label, line.value, style);
}

// A coupon's outcome: its icon and its text, in the outcome's colour.
QWidget* couponOutcome(MaterialIcon icon, const QString& text, const tk::Color& color, const QString& name)
{
    auto* box = new QWidget;
    box->setObjectName(name);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new MaterialIconView(icon, kCouponIconSize, tk::toQColor(color)));
    layout->addWidget(paymentSheetText(text, {.color = color, .fontWeight = 600}), 1);
    return box;
}

QString pricingPlanIdOf(const CommonPaymentModel& model)
{
    return model.coursePricingPlan ? tk::dartText(model.coursePricingPlan->id) : QString();
}

QString installmentNumbersOf(const CommonPaymentModel& model)
{
    QStringList numbers;
    for (const InstallmentPlan& installment : model.selectedInstallmentPlans.value_or(QList<InstallmentPlan>()))
        numbers.append(tk::dartText(installment.insNo));
    return numbers.join(u',');
}

// The shipping details as the QR payment sends them: one text member each.
tk::Json storeNotesObject(const StoreNotes& notes)
{
    tk::Json address = tk::Json::object();
    for (const auto& [key, value] : notes)
        address[key.toStdString()] = value;
    return address;
}

} // namespace

const PaymentSheetOpeners& PaymentSheetOpeners::standard()
{
    static const PaymentSheetOpeners openers{
        .checkout =
            [](const QWidget* context, CommonPaymentModel model, StoreNotes notes, bool isFree) {
                moveTo(context,
                       new CommonPayment(
                           {.paymentModel = std::move(model), .storeNotes = std::move(notes), .isFree = isFree}));
            },
        .qrPayment =
            [](const QWidget* context, CommonPaymentModel model, StoreNotes notes) {
                moveTo(context, new QRCodePaymentScreen(std::move(model), storeNotesObject(notes)));
            },
    };
    return openers;
}

IndividualPaymentDialog::IndividualPaymentDialog(CommonPaymentModel paymentModel, StoreNotes storeNotes,
                                                 PaymentSheetOpeners openers, QWidget* parent)
    : QWidget(parent),
      m_model(std::move(paymentModel)),
      m_storeNotes(std::move(storeNotes)),
      m_openers(std::move(openers)),
      m_figures(PaymentSheetFigures::of(m_model)),
      m_slot(new tk::ChildSlot)
{
    setObjectName(QStringLiteral("IndividualPaymentDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_slot->setAutoFillBackground(false);
    m_slot->installEventFilter(this);
    layout->addWidget(m_slot);
    if (!m_figures) {
        m_slot->setChild(unreadableAmountBody());
        return;
    }
    m_figures->applySwitches(m_switches);
    redraw();
    QTimer::singleShot(0, this, [this] { readConfiguration(); });

    // A coupon a sheet closed without paying left behind is not this
    // purchase's. The store's memory holds every key: only a coupon held
    // there costs a write to the file.
    if (LocalRepo::hasKey(local_repo_keys::kDiscountModel))
        (void)LocalRepo().remove(local_repo_keys::kDiscountModel);
    m_bloc = std::make_unique<PaymentBloc>(NetworkHelper(), LocalRepo());
    m_listener =
        std::make_unique<tk::BlocListener<PaymentState>>(*m_bloc, [this](const PaymentState& state) { react(state); });
    m_bloc->add(CheckPreAppliedCoupons{.itemType = paymentItemTypeCode(m_model.itemType),
                                       .itemId = m_model.itemId,
                                       .pricingPlanId = pricingPlanIdOf(m_model),
                                       .installmentNo = installmentNumbersOf(m_model)});
}

// The listener goes before the controller it listens to.
IndividualPaymentDialog::~IndividualPaymentDialog() = default;

QSize IndividualPaymentDialog::sizeHint() const
{
    return m_slot->sizeHint();
}

// A scroll area keeps its content's size changes to itself (texts grow with
// the window's text scale once shown): the route hears of them from here.
bool IndividualPaymentDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_slot && event->type() == QEvent::LayoutRequest) {
        if (m_scroll)
            m_scroll->updateGeometry();
        updateGeometry();
        // Once the route has given the sheet its new height.
        QMetaObject::invokeMethod(this, &IndividualPaymentDialog::scrollIfTooTall, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

int IndividualPaymentDialog::heightForWidth(int width) const
{
    const QWidget* shown = m_slot->child();
    if (!shown)
        return 0;
    // Never below the body's own hint: a button's height does not follow the
    // width, and the layout's answer for a width may leave it out.
    const int hint = shown->sizeHint().height();
    return shown->hasHeightForWidth() ? std::max(shown->heightForWidth(width), hint) : hint;
}

void IndividualPaymentDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    scrollIfTooTall();
}

// Most sheets fit their window: only one too tall for it is put in a scroll
// area, once, as it is first given less than its height.
void IndividualPaymentDialog::scrollIfTooTall()
{
    if (m_scroll || heightForWidth(width()) <= height())
        return;
    layout()->removeWidget(m_slot);
    m_scroll = new PaymentSheetScroll(m_slot);
    layout()->addWidget(m_scroll);
}

void IndividualPaymentDialog::readConfiguration()
{
    PaymentSheetSwitches switches;
    try {
        if (const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration())
            switches = PaymentSheetSwitches::of(*configuration);
    } catch (const std::exception& error) {
        // An unreadable cached copy counts as none.
        dLog(QStringLiteral("Payment sheet: no readable configuration: ") + QString::fromUtf8(error.what()));
    }
    // The first drawing used the defaults; only a change draws again.
    if (switches == m_switches)
        return;
    m_switches = switches;
    m_figures->applySwitches(m_switches);
    redraw();
}

void IndividualPaymentDialog::react(const PaymentState& state)
{
    if (std::holds_alternative<InsufficientCredits>(state)) {
        tk::detach(UIHelper::showDialogMessage(this, kNoCreditsText));
    } else if (std::holds_alternative<CreditsRemoved>(state) || std::holds_alternative<DiscountEnabled>(state)) {
        m_figures->resetTotal();
    } else if (const auto* credits = std::get_if<CreditsApplied>(&state)) {
        m_figures->applyCredits(credits->remainingAmount);
    } else if (const auto* applied = std::get_if<DiscountApplied>(&state)) {
        m_couponMsg = m_figures->applyCoupon(applied->coupon);
    }
    m_state = state;
    redraw();
}

void IndividualPaymentDialog::redraw()
{
    const int scrolled = m_scroll ? m_scroll->verticalScrollBar()->value() : 0;
    m_slot->setChild(body());
    if (m_scroll)
        m_scroll->verticalScrollBar()->setValue(scrolled);
}

QWidget* IndividualPaymentDialog::body()
{
    auto* page = new QWidget;
    QVBoxLayout* column = sheetColumn(page);
    const auto* credits = std::get_if<CreditsApplied>(&m_state);
    const std::optional<double> creditsUsed = credits ? std::optional<double>(credits->creditsUsed) : std::nullopt;
    for (const PaymentSheetLine& line : m_figures->lines(std::holds_alternative<DiscountApplied>(m_state), creditsUsed))
        column->addWidget(breakdownLine(line));
    addControls(page);
    column->addWidget(paymentRow());
    return page;
}

QWidget* IndividualPaymentDialog::unreadableAmountBody() const
{
    auto* page = new QWidget;
    QVBoxLayout* column = sheetColumn(page);
    column->addWidget(paymentSheetText(m_model.title, {.fontSize = kSheetTitleSize, .fontWeight = 700}));
    column->addWidget(paymentSheetText(kUnreadableAmountText));
    return page;
}

void IndividualPaymentDialog::addControls(QWidget* body)
{
    auto* column = static_cast<QVBoxLayout*>(body->layout());
    const bool entryOpen = std::holds_alternative<DiscountEnabled>(m_state);
    const bool couponApplied = std::holds_alternative<DiscountApplied>(m_state);
    if (m_switches.isReferEarnEnabled) {
        auto* useCredits = new QCheckBox(QStringLiteral("Use Credits"));
        useCredits->setChecked(std::holds_alternative<CreditsApplied>(m_state));
        connect(useCredits, &QCheckBox::toggled, this, [this](bool use) { setCreditsUsed(use); });
        column->addWidget(useCredits);
    }
    if (m_switches.isDiscountEnabled && !entryOpen && !couponApplied && !m_model.allowCouponInput) {
        column->addWidget(new SecondaryButton({.onPressed = [this] { m_bloc->add(ShowDiscount{}); },
                                               .title = QStringLiteral("  Apply Coupon  "),
                                               .isFullWidth = false}),
                          0, Qt::AlignLeft);
    }
    if (couponApplied) {
        column->addWidget(couponOutcome(kCouponAppliedIcon,
                                        QStringLiteral("Coupon Applied Successfully - ") + m_couponMsg, kCouponGreen,
                                        QStringLiteral("couponAppliedBox")));
    }
    if (const auto* failed = std::get_if<DiscountFailed>(&m_state))
        column->addWidget(
            couponOutcome(kCouponRefusedIcon, failed->message, kCouponRed, QStringLiteral("couponFailed")));
    if (entryOpen)
        column->addWidget(couponEntry());
}

QWidget* IndividualPaymentDialog::couponEntry()
{
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("discountCoupon"));
    field->setPlaceholderText(QStringLiteral("Discount Coupon"));
    field->setMinimumHeight(int(kSheetButtonHeight));
    field->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid #BDBDBD; border-radius: 8px; padding: 0 8px; }"));
    // Letters are capitalised as they are typed.
    connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
        const int cursor = field->cursorPosition();
        field->setText(text.toUpper());
        field->setCursorPosition(cursor);
    });
    connect(field, &QLineEdit::returnPressed, this, [this] { applyTypedCoupon(); });
    // "Apply" sits inside the field, at its end.
    auto* inside = new QHBoxLayout(field);
    inside->setContentsMargins(0, 0, 4, 0);
    inside->addStretch();
    auto* apply = new PrimaryButton({.onPressed = [this] { applyTypedCoupon(); },
                                     .title = QStringLiteral("Apply"),
                                     .isFullWidth = false,
                                     .fontSize = 14,
                                     .height = kSheetButtonHeight - 8,
                                     .insets = {.left = 12, .top = 0, .right = 12, .bottom = 0}});
    inside->addWidget(apply);
    field->setTextMargins(0, 0, apply->sizeHint().width() + 8, 0);
    m_couponField = field;
    QTimer::singleShot(0, field, [field] { field->setFocus(); });
    return field;
}

QWidget* IndividualPaymentDialog::paymentRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, kSheetLineGap, 0, 0);
    layout->addWidget(new PrimaryButton(
        {.onPressed = [this] { payOnline(); }, .title = QStringLiteral("Pay Online"), .height = kSheetButtonHeight}));
    if (!m_switches.hideQrPayment && m_figures->total != 0) {
        layout->addWidget(
            new SecondaryButton({.onPressed = [this] { scanQr(); },
                                 .title = QStringLiteral("Scan Qr"),
                                 .leading = new MaterialIconView(kScanQrIcon, kCouponIconSize, Qt::black)}));
    }
    if (std::holds_alternative<DiscountApplied>(m_state) && !m_model.allowCouponInput) {
        layout->addWidget(
            new SecondaryButton({.onPressed = [this] { removeCoupon(); }, .title = QStringLiteral("Remove Coupon")}));
    }
    return row;
}

void IndividualPaymentDialog::applyTypedCoupon()
{
    const QString code = m_couponField ? m_couponField->text().toUpper() : QString();
    // Nothing to check: the server is not asked about an empty code.
    if (code.trimmed().isEmpty()) {
        UIHelper::showMessage(this, QStringLiteral("Please enter a coupon code."));
        return;
    }
    m_bloc->add(ApplyDiscount{.couponCode = code,
                              .itemType = paymentItemTypeCode(m_model.itemType),
                              .itemId = m_model.itemId,
                              .pricingPlanId = pricingPlanIdOf(m_model),
                              .installmentNo = installmentNumbersOf(m_model)});
}

void IndividualPaymentDialog::removeCoupon()
{
    m_bloc->add(ShowDiscount{});
    (void)LocalRepo().remove(local_repo_keys::kDiscountModel);
}

void IndividualPaymentDialog::setCreditsUsed(bool use)
{
    if (!use) {
        m_bloc->add(RemoveCredits{});
        return;
    }
    if (std::holds_alternative<DiscountApplied>(m_state))
        removeCoupon();
    m_bloc->add(ApplyCredits{.amount = m_figures->amount});
}

CommonPaymentModel IndividualPaymentDialog::handOverCopy() const
{
    std::optional<QString> credits;
    if (const auto* applied = std::get_if<CreditsApplied>(&m_state))
        credits = tk::dartText(applied->creditsUsed);
    return m_model.copyWith(std::nullopt, std::nullopt, credits);
}

QWidget* IndividualPaymentDialog::close()
{
    tk::Navigator& navigator = tk::Navigator::of(this);
    navigator.pop();
    return &navigator;
}

void IndividualPaymentDialog::payOnline()
{
    if (refusesUnpayableFigures())
        return;
    const CommonPaymentModel copy = handOverCopy();
    const bool isFree = m_figures->isFree();
    const PaymentSheetOpeners openers = m_openers;
    const StoreNotes notes = m_storeNotes;
    const QWidget* navigator = close();
    openers.checkout(navigator, copy, notes, isFree);
}

bool IndividualPaymentDialog::refusesUnpayableFigures()
{
    if (m_figures->isPayable())
        return false;
    UIHelper::showMessage(this, kUnpayableAmountText);
    return true;
}

void IndividualPaymentDialog::scanQr()
{
    if (refusesUnpayableFigures())
        return;
    const CommonPaymentModel copy = handOverCopy();
    const PaymentSheetOpeners openers = m_openers;
    const StoreNotes notes = m_storeNotes;
    const QWidget* navigator = close();
    openers.qrPayment(navigator, copy, notes);
}
