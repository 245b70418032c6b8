#include "app/screens/qrcode_payment_screen/qr_code_payment_screen.h"

#include "app/blocs/qrcode_payment/qr_code_payment_bloc.h"
#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/helpers/strings.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/qrcode_payment_screen/qr_code_picture.h"
#include "app/screens/qrcode_payment_screen/qr_code_time_label.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/common_app_bar.h"
#include "app/ui/loading.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/network_image_cache.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/bloc_builder.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr auto kQRCountdownTick = 1s;
constexpr auto kQRPollInterval = 5s;
constexpr MaterialIcon kQRTimerIcon{0xE425};
constexpr int kQRTimerIconSize = 24;
constexpr int kQRPagePadding = 16;
constexpr int kQRBottomGap = 32;

// Said when the server gave no code picture, or it could not be had.
QLabel* noQRCodeText()
{
    auto* text = new QLabel(QStringLiteral("Unable to generate QR code at the moment.\n"
                                           "Please try using other payment methods."));
    text->setObjectName(QStringLiteral("noQRCodeText"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    applyTextStyle(text, {});
    return text;
}

} // namespace

QRCodePaymentScreen::QRCodePaymentScreen(CommonPaymentModel purchase, tk::Json address, QWidget* parent)
    : tk::Screen(parent), m_purchase(std::move(purchase)), m_address(std::move(address))
{
    setObjectName(QStringLiteral("QRCodePaymentScreen"));
}

// A page destroyed without leaving the stack first (the whole navigator
// going) still leaves no coupon behind; its controller may be gone already.
QRCodePaymentScreen::~QRCodePaymentScreen()
{
    if (!std::exchange(m_ended, true))
        (void)LocalRepo().remove(local_repo_keys::kDiscountModel);
}

QWidget* QRCodePaymentScreen::build()
{
    if (!m_bloc) {
        m_bloc = &tk::read<QRCodePaymentBloc>(this);
        // Sent before anything listens, so the page starts from this
        // creation's loading state and never from what an earlier page left.
        m_bloc->add(CreateQRPaymentEvent{.purchase = m_purchase, .address = m_address});
        m_listener = std::make_unique<tk::BlocListener<QRCodePaymentState>>(
            *m_bloc, [this](const QRCodePaymentState& state) { react(state); });
        watchForClosing();
    }

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("qrCodePaymentPage"));
    page->setAttribute(Qt::WA_StyledBackground);
    page->setStyleSheet(QStringLiteral("#qrCodePaymentPage { background: white; }"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new CommonAppBar({}));
    column->addWidget(new tk::BlocBuilder<QRCodePaymentState>(
                          *m_bloc, [this](const QRCodePaymentState& state, QWidget*) { return stateArea(state); }),
                      1);
    return page;
}

QWidget* QRCodePaymentScreen::stateArea(const QRCodePaymentState& state)
{
    if (const auto* created = std::get_if<QRCodePaymentCreatedState>(&state))
        return sessionArea(created->session);
    return new Loading;
}

QWidget* QRCodePaymentScreen::sessionArea(const QRCodePaymentModel& session)
{
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(kQRPagePadding, kQRPagePadding, kQRPagePadding, kQRBottomGap);
    column->setSpacing(0);
    if (session.amount) {
        auto* amount = new QLabel(QStringLiteral("Amount to pay: ") + Strings::rupeeSymbol(m_purchase.currency) + u' ' +
                                  tk::dartText(*session.amount));
        amount->setObjectName(QStringLiteral("qrAmount"));
        amount->setTextFormat(Qt::PlainText);
        applyTextStyle(amount, {.fontSize = 18, .fontWeight = 600});
        column->addWidget(amount, 0, Qt::AlignHCenter);
        column->addSpacing(kQRPagePadding);
    }
    m_noCodeText = noQRCodeText();
    column->addWidget(m_noCodeText, 1);
    if (!session.qrCode.isEmpty()) {
        m_noCodeText->hide();
        m_picture = new QRCodePicture;
        m_picture->hide();
        column->addWidget(m_picture, 1);
        m_pictureSpinner = new Loading;
        column->addWidget(m_pictureSpinner, 1);
    }
    column->addSpacing(kQRPagePadding);
    column->addWidget(new MaterialIconView(kQRTimerIcon, kQRTimerIconSize, Qt::black), 0, Qt::AlignHCenter);
    m_timeLabel = new QRCodeTimeLabel(m_remainingSeconds);
    column->addWidget(m_timeLabel, 0, Qt::AlignHCenter);

    if (!session.qrCode.isEmpty()) {
        // A payment code is kept pixel for pixel: the cache's reduction of
        // large pictures would blur its modules.
        NetworkImageCache::shared().loadFor(
            area, QUrl(session.qrCode), [this, id = session.id](const QImage& picture) { showPicture(picture, id); },
            NetworkImageCache::Keep::whole);
    }
    return area;
}

void QRCodePaymentScreen::showPicture(const QImage& picture, const QString& sessionId)
{
    if (m_ended || m_sessionStarted || !m_picture)
        return;
    m_pictureSpinner->hide();
    if (picture.isNull()) {
        m_noCodeText->show();
        return;
    }
    m_picture->setPicture(picture);
    m_picture->show();
    startSession(sessionId);
}

void QRCodePaymentScreen::startSession(const QString& sessionId)
{
    m_sessionStarted = true;
    m_countdown = tk::periodic(kQRCountdownTick, [this] { countDown(); });
    m_polling = tk::periodic(kQRPollInterval, [this, sessionId] { poll(sessionId); });
}

void QRCodePaymentScreen::countDown()
{
    if (m_remainingSeconds < 1) {
        m_countdown->cancel();
        m_bloc->add(QRPaymentTimeOverEvent{});
        return;
    }
    --m_remainingSeconds;
    if (m_timeLabel)
        m_timeLabel->setRemainingSeconds(m_remainingSeconds);
}

void QRCodePaymentScreen::poll(const QString& sessionId)
{
    if (sessionId.isEmpty()) {
        m_polling->cancel();
        return;
    }
    m_bloc->add(CheckQRPaymentPaymentEvent{.qrCodeId = sessionId});
}

void QRCodePaymentScreen::react(const QRCodePaymentState& state)
{
    if (m_ended)
        return;
    if (std::holds_alternative<QRCodePaymentSuccessfullState>(state)) {
        endSession();
        UIHelper::showMessage(this, QStringLiteral("Payment successful"));
        moveTo(this, ScreenFactories::shared().make({ScreenId::Home, {}}), {.clearRoute = true});
    } else if (const auto* failed = std::get_if<QRCodePaymentErrorState>(&state)) {
        closeWith(failed->message);
    } else if (std::holds_alternative<QRCodePaymentTimeOver>(state)) {
        closeWith(QStringLiteral("Session expired. Please try again!"));
    }
}

void QRCodePaymentScreen::closeWith(const QString& message)
{
    endSession();
    tk::Navigator& navigator = tk::Navigator::of(this);
    const tk::Route* top = navigator.currentRoute();
    if (top && top->isAncestorOf(this) && navigator.canPop())
        navigator.pop();
    const tk::Route* below = navigator.currentRoute();
    UIHelper::showMessage(below && below->content() ? below->content() : &navigator, message);
}

void QRCodePaymentScreen::endSession()
{
    if (std::exchange(m_ended, true))
        return;
    // Cancelled, not destroyed: this may run inside one of their callbacks.
    if (m_countdown)
        m_countdown->cancel();
    if (m_polling)
        m_polling->cancel();
    (void)LocalRepo().remove(local_repo_keys::kDiscountModel);
    m_bloc->endSession();
}

// The page is closed once its route has left the stack, however it left.
void QRCodePaymentScreen::watchForClosing()
{
    tk::Navigator& navigator = tk::Navigator::of(this);
    connect(&navigator, &tk::Navigator::stackChanged, this, [this, &navigator] {
        for (const tk::Route* route : navigator.routes()) {
            if (route->isAncestorOf(this))
                return;
        }
        endSession();
    });
}
