#include "app/ui/telegram_link/telegram_link_reminder_widget.h"

#include "app/api/custom_response_model.h"
#include "app/helpers/logging_helper.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/tappable_card.h"
#include "app/ui/telegram_link/telegram_link_parts.h"
#include "app/ui/telegram_link/telegram_link_request.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/bloc/subscription.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr MaterialIcon kReminderRedirectIcon{0xE89E};
constexpr tk::Color kReminderTextBlack{0xFF000000};

} // namespace

TelegramLinkReminderWidget::TelegramLinkReminderWidget(QString itemId, QString itemType, QWidget* parent)
    : QWidget(parent), m_itemId(std::move(itemId)), m_itemType(std::move(itemType))
{
    setObjectName(QStringLiteral("TelegramLinkReminderWidget"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 8, 12, 4);
    auto* strip = new TappableCard([this] { openInviteLink(); });
    strip->setObjectName(QStringLiteral("telegramReminderStrip"));
    strip->setCursor(Qt::PointingHandCursor);
    strip->setStyleSheet(QStringLiteral("#telegramReminderStrip { border: 1px solid #D6D6D6; border-radius: 10px; }"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    row->addWidget(telegram_link::logo(24));
    auto* title = new QLabel(QStringLiteral("Join our Telegram Group"));
    applyTextStyle(title, {.color = kReminderTextBlack, .fontSize = 14, .fontWeight = 700});
    row->addWidget(title, 1);
    row->addWidget(new MaterialIconView(kReminderRedirectIcon, 20, Qt::black));
    outer->addWidget(strip);

    setVisible(false);
    m_hiddenSubscription = m_hidden.subscribe([this](bool hidden) { setVisible(!hidden); });
    tk::detach(fetchLink());
}

QCoro::Task<> TelegramLinkReminderWidget::fetchLink()
{
    if (LocalRepo().getTelegramConnectStatusByCourseId(m_itemId))
        co_return;
    const QPointer<TelegramLinkReminderWidget> self(this);
    const QString itemId = m_itemId;
    const QString itemType = m_itemType;
    const std::optional<CustomResponseModel> answer = co_await telegram_link::request(itemId, itemType);
    if (!self || !answer)
        co_return;
    if (answer->status == telegram_link::kAlreadyConnected)
        (void)LocalRepo().setTelegramConnectStatusByCourseId(itemId);
    else if (answer->status == telegram_link::kLinkReady)
        setSuccessResponse(*answer);
    else
        dLog(QStringLiteral("Telegram link not offered, status %1").arg(answer->status));
}

void TelegramLinkReminderWidget::setSuccessResponse(const CustomResponseModel& answer)
{
    const std::optional<telegram_link::ReadyLink> ready = telegram_link::readReadyLink(answer);
    if (!ready)
        return;
    if (!ready->panVerified) {
        openWebsiteCoursePage();
        return;
    }
    const QString link = ready->inviteLink.value_or(QString());
    if (link.trimmed().isEmpty())
        return;
    m_inviteLink.set(link);
    m_hidden.set(false);
}

void TelegramLinkReminderWidget::openWebsiteCoursePage()
{
    const QPointer<tk::Route> route = tk::Route::of(this);
    if (!route)
        return;
    std::optional<ConfigurationModel> configuration;
    try {
        configuration = LocalRepo().getConfiguration();
    } catch (...) {
        dLog(QString::fromStdString(tk::describeError(std::current_exception())));
    }
    // Taken first: the banner goes with its page.
    const QString itemId = m_itemId;
    tk::Navigator* navigator = route->navigator();
    if (route->isCurrent())
        navigator->pop();
    if (!configuration)
        return;
    const QString site = configuration->basicRemoteConfig.WEBSITE_DOMAIN_URL.value_or(QString());
    const QString address = site + QStringLiteral("/new-courses/") + itemId + QStringLiteral("/content");
    telegram_link::openOutside(navigator, address);
}

void TelegramLinkReminderWidget::openInviteLink()
{
    // The tap stores nothing: only the server's answer says the buyer joined.
    telegram_link::openOutside(this, m_inviteLink.value());
}
