#include "app/ui/telegram_link/post_payment_telegram_link_dialog.h"

#include "app/api/custom_response_model.h"
#include "app/helpers/page_route.h"
#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/ui/elided_text.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/primary_button.h"
#include "app/ui/tappable_card.h"
#include "app/ui/telegram_link/telegram_link_parts.h"
#include "app/ui/telegram_link/telegram_link_request.h"
#include "app/ui/text_style_apply.h"
#include "platform/os/share.h"
#include "toolkit/async/detach.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/circular_progress_indicator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// How long the server is given to make the link before each request.
constexpr auto kTelegramLinkWait = 5s;
constexpr int kTelegramPreferredWidth = 320;
constexpr int kTelegramLogoSide = 28;
constexpr int kTelegramCloseSide = 20;
constexpr int kTelegramGap = 16;
constexpr MaterialIcon kTelegramCloseIcon{0xE5CD};
constexpr MaterialIcon kTelegramCopyIcon{0xE14D};
constexpr tk::Color kTelegramJoinBlue{0xFF2196F3};
constexpr tk::Color kTelegramLinkBoxGrey{0xFFEEEEEE};
constexpr tk::Color kTelegramTextBlack{0xFF000000};

QLabel* telegramDialogText(const QString& text, const TextStyle& style)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    applyTextStyle(label, style);
    return label;
}

} // namespace

PostPaymentTelegramLinkDialog::PostPaymentTelegramLinkDialog(QString itemId, QString itemType, QWidget* parent)
    : QWidget(parent),
      m_itemId(std::move(itemId)),
      m_itemType(std::move(itemType)),
      m_statusText(QStringLiteral("Generating telegram link..."))
{
    setObjectName(QStringLiteral("PostPaymentTelegramLinkDialog"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kTelegramGap);
    column->addWidget(headerRow());
    column->addWidget(
        new tk::BlocBuilder<bool>(m_loading, [this](bool isLoading, QWidget*) { return body(isLoading); }));
    tk::detach(fetchLink());
}

QSize PostPaymentTelegramLinkDialog::sizeHint() const
{
    const QSize laidOut = QWidget::sizeHint();
    return {std::max(laidOut.width(), kTelegramPreferredWidth), laidOut.height()};
}

QCoro::Task<> PostPaymentTelegramLinkDialog::fetchLink()
{
    const QPointer<PostPaymentTelegramLinkDialog> self(this);
    const QString itemId = m_itemId;
    const QString itemType = m_itemType;
    m_fetching = true;
    co_await tk::delay(kTelegramLinkWait);
    if (!self)
        co_return;
    std::optional<CustomResponseModel> answer = co_await telegram_link::request(itemId, itemType);
    if (!self)
        co_return;
    if (answer && answer->status == telegram_link::kLinkNotReady) {
        co_await tk::delay(kTelegramLinkWait);
        if (!self)
            co_return;
        std::optional<CustomResponseModel> repeated = co_await telegram_link::request(itemId, itemType);
        if (!self)
            co_return;
        answer = std::move(repeated);
    }
    m_fetching = false;
    settle(answer);
}

void PostPaymentTelegramLinkDialog::settle(const std::optional<CustomResponseModel>& answer)
{
    if (!answer) {
        setFailureResponse();
        return;
    }
    switch (answer->status) {
    case telegram_link::kAlreadyConnected:
        closeDialog();
        return;
    case telegram_link::kLinkReady:
        if (const std::optional<telegram_link::ReadyLink> ready = telegram_link::readReadyLink(*answer)) {
            setSuccessResponse(ready->inviteLink);
            return;
        }
        break;
    default:
        // A second 404 in a row, or a status the server is not known to send:
        // the buyer gets a way out and a retry instead of a spinner that
        // never ends.
        break;
    }
    setFailureResponse();
}

void PostPaymentTelegramLinkDialog::setSuccessResponse(const std::optional<QString>& link)
{
    m_inviteLink.set(link);
    m_statusText.set(QStringLiteral("Join our Telegram Group"));
    m_loading.set(false);
}

void PostPaymentTelegramLinkDialog::setFailureResponse()
{
    m_failed.set(true);
    m_statusText.set(QStringLiteral("Unable to generate link right now."));
    m_loading.set(false);
}

void PostPaymentTelegramLinkDialog::closeDialog()
{
    const QPointer<tk::Route> route = tk::Route::of(this);
    if (!route || !route->isCurrent())
        return;
    tk::Navigator* navigator = route->navigator();
    navigator->pop();
    // Over the pages already open, which stay below it.
    moveTo(navigator, StyleHelper::getPaymentSuccessScreen());
}

void PostPaymentTelegramLinkDialog::retry()
{
    if (m_fetching)
        return;
    m_loading.set(true);
    m_failed.set(false);
    m_statusText.set(QStringLiteral("Retrying to generate link."));
    tk::detach(fetchLink());
}

QWidget* PostPaymentTelegramLinkDialog::headerRow()
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(telegram_link::logo(kTelegramLogoSide));
    row->addWidget(telegramDialogText(QStringLiteral("Join our Telegram Group"),
                                      {.color = kTelegramTextBlack, .fontSize = 15, .fontWeight = 700}),
                   1);
    // While loading an empty space of the close icon's size keeps the row
    // from shifting.
    auto* closeSlot = new tk::BlocBuilder<bool>(m_loading, [this](bool isLoading, QWidget*) -> QWidget* {
        if (isLoading) {
            auto* space = new QWidget;
            space->setFixedSize(kTelegramCloseSide, kTelegramCloseSide);
            return space;
        }
        auto* close = new TappableCard([this] { closeDialog(); });
        close->setObjectName(QStringLiteral("telegramDialogClose"));
        close->setCursor(Qt::PointingHandCursor);
        close->setFixedSize(kTelegramCloseSide, kTelegramCloseSide);
        auto* icon = new QVBoxLayout(close);
        icon->setContentsMargins(0, 0, 0, 0);
        icon->addWidget(new MaterialIconView(kTelegramCloseIcon, kTelegramCloseSide, Qt::black));
        return close;
    });
    closeSlot->setFixedSize(kTelegramCloseSide, kTelegramCloseSide);
    row->addWidget(closeSlot);
    return header;
}

QWidget* PostPaymentTelegramLinkDialog::body(bool isLoading)
{
    auto* part = new QWidget;
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (isLoading) {
        column->addWidget(new tk::CircularProgressIndicator, 0, Qt::AlignHCenter);
        column->addWidget(new tk::BlocBuilder<QString>(m_statusText, [](const QString& text, QWidget*) {
            QLabel* status = telegramDialogText(text, {.fontSize = 14});
            status->setAlignment(Qt::AlignCenter);
            return status;
        }));
        return part;
    }
    if (const std::optional<QString>& link = m_inviteLink.value()) {
        column->addWidget(linkBox(*link));
        const QString opened = *link;
        column->addWidget(new PrimaryButton({.onPressed = [this, opened] { joinGroup(opened); },
                                             .title = QStringLiteral("Join"),
                                             .isFullWidth = true,
                                             .backgroundColor = kTelegramJoinBlue}));
        return part;
    }
    if (m_failed.value()) {
        column->addWidget(telegramDialogText(m_statusText.value(), {.fontSize = 14}));
        auto* retryButton = new QPushButton(QStringLiteral("Retry"));
        retryButton->setFlat(true);
        retryButton->setCursor(Qt::PointingHandCursor);
        retryButton->setStyleSheet(QStringLiteral("color: %1; border: none; padding: 6px 8px; font-weight: 600;")
                                       .arg(tk::toQColor(kTelegramJoinBlue).name()));
        connect(retryButton, &QPushButton::clicked, this, [this] { retry(); });
        column->addWidget(retryButton, 0, Qt::AlignLeft);
        return part;
    }
    // A ready answer without a link: only the header with its close icon.
    part->setFixedHeight(0);
    return part;
}

QWidget* PostPaymentTelegramLinkDialog::linkBox(const QString& link)
{
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("telegramLinkBox"));
    box->setStyleSheet(QStringLiteral("#telegramLinkBox { background: %1; border-radius: 8px; }")
                           .arg(tk::toQColor(kTelegramLinkBoxGrey).name()));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 10, 12, 10);
    row->addWidget(new ElidedText(link, {.color = kTelegramTextBlack, .fontSize = 14}, 1), 1);
    auto* copy = new TappableCard([this, link] { copyLink(link); });
    copy->setObjectName(QStringLiteral("telegramLinkCopy"));
    copy->setCursor(Qt::PointingHandCursor);
    auto* icon = new QVBoxLayout(copy);
    icon->setContentsMargins(0, 0, 0, 0);
    icon->addWidget(new MaterialIconView(kTelegramCopyIcon, 20, Qt::black));
    row->addWidget(copy);
    return box;
}

void PostPaymentTelegramLinkDialog::copyLink(const QString& link)
{
    os::copyToClipboard(link);
    UIHelper::showMessage(this, QStringLiteral("Link copied to clipboard!"));
}

void PostPaymentTelegramLinkDialog::joinGroup(const QString& link)
{
    // The dialog stays open: the buyer closes it once joined.
    telegram_link::openOutside(this, link);
}
