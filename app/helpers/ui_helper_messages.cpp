#include "app/helpers/ui_helper_messages.h"

#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/picture_or_icon.h"
#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/wait_row.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/overlay/dialog_route.h"
#include "toolkit/overlay/messenger.h"
#include "toolkit/overlay/popup_route.h"
#include "toolkit/time/clock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

#include <chrono>
#include <memory>

namespace UIHelper {
namespace {

using namespace std::chrono_literals;

constexpr auto kMessageDuration = 2000ms;
// The other client build whose help chat has a greeting of its own.
constexpr int kWelcomeOrlenbyFlavor = 418;
// How long the message and success dialogs stay before closing themselves.
constexpr auto kTimedDialogDuration = 2000ms;

// The standard alert dialog's corner radius and the space around its content.
constexpr int kAlertRadius = 28;
constexpr int kAlertPadding = 24;
constexpr int kRoundedDialogRadius = 12;
constexpr int kMessageGap = 20;
// The size of text shown in the default text style.
constexpr double kDefaultTextSize = 14;

constexpr tk::Color kMessageWhite{0xFFFFFFFF};
constexpr tk::Color kMessageBlack{0xFF000000};
constexpr tk::Color kFailedTextColor{0xFF222222};
// Grey 424242 at 70 % opacity.
constexpr tk::Color kImageBoxColor = tk::Color(0xFF424242).withOpacity(0.7);
constexpr tk::Color kCloseButtonColor{0xFF151A38};

constexpr MaterialIcon kCloseIcon{0xE5CD};

// Pops `route` when it is still the top of its navigator; a route the user
// closed already, or one covered by a newer route, is left alone so that
// nothing else is closed in its place.
void closeIfCurrent(const QPointer<tk::Route>& route)
{
    if (route && route->isCurrent())
        route->navigator()->pop();
}

// A filled, rounded box behind its children: it gives a dialog its own
// colour whatever the theme's dialog colours are.
class Surface : public QWidget {
public:
    Surface(tk::Color color, int radius) : m_color(tk::toQColor(color)), m_radius(radius) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawRoundedRect(rect(), m_radius, m_radius);
    }

private:
    QColor m_color;
    int m_radius;
};

// A surface that closes the route it is shown in when tapped.
class CloseBox final : public Surface {
public:
    using Surface::Surface;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            closeIfCurrent(tk::Route::of(this));
    }
};

// A route whose content covers the whole navigator: the content draws its
// own backdrop, so a tap anywhere reaches it and none counts as outside.
class CoveringRoute final : public tk::PopupRoute {
public:
    explicit CoveringRoute(QWidget* content) : tk::PopupRoute(content, true) {}

protected:
    [[nodiscard]] QRect contentGeometry() const override { return rect(); }
    void paintSurface(QPainter&) override {}
};

QLabel* label(const QString& text, const TextStyle& style)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    applyTextStyle(label, style);
    return label;
}

// The picture `image` scaled to `length` logical pixels along `side`, its
// aspect kept, or its stand-in icon of `length`; a missing file without one
// shows nothing.
QLabel* picture(const AssetImage& image, Qt::Orientation side, int length)
{
    auto* label = new QLabel;
    const QPixmap pixmap = pictureOrIconPixmap(image, length, listActionIconColor(), 1);
    if (!pixmap.isNull())
        label->setPixmap(side == Qt::Horizontal ? pixmap.scaledToWidth(length, Qt::SmoothTransformation)
                                                : pixmap.scaledToHeight(length, Qt::SmoothTransformation));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The white alert dialog's options: the route draws its surface, so the
// content adds no fill of its own.
tk::DialogOptions whiteAlert(bool barrierDismissible)
{
    return {.barrierDismissible = barrierDismissible,
            .cornerRadius = kAlertRadius,
            .backgroundColor = tk::toQColor(kMessageWhite)};
}

// Shows `content` as a dialog, closes it after kTimedDialogDuration if it is
// still open, and completes once it has closed.
QCoro::Task<> showTimedDialog(const QWidget* context, QWidget* content, tk::DialogOptions options)
{
    auto owned = std::make_unique<tk::DialogRoute>(content, options);
    const QPointer<tk::Route> route(owned.get());
    tk::RouteFuture<> closed = tk::Navigator::of(context).push(std::move(owned));
    co_await tk::delay(kTimedDialogDuration);
    closeIfCurrent(route);
    co_await closed;
}

} // namespace

void showMessage(const QWidget* context, const QString& text)
{
    if (isStringNOE(text))
        return;
    tk::Messenger::of(context).showSnackBar({.text = text, .duration = kMessageDuration});
}

QWidget* commonErrorMessage()
{
    auto* message = new QLabel(QStringLiteral("Uh Oh! Please retry "));
    message->setAlignment(Qt::AlignCenter);
    return message;
}

QWidget* commonErrorMessage(const std::function<void()>& retry)
{
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->addStretch();
    QWidget* message = commonErrorMessage();
    column->addWidget(message);
    // Queued: a retry usually rebuilds the page, this button with it.
    auto* button =
        new PrimaryButton({.onPressed = [view, retry] { QMetaObject::invokeMethod(view, retry, Qt::QueuedConnection); },
                           .title = QStringLiteral("Retry"),
                           .isFullWidth = false});
    button->setObjectName(QStringLiteral("commonErrorRetry"));
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch();
    return view;
}

void showLoaderDialog(const QWidget* context)
{
    auto* content = new WaitRow;
    applyTextStyle(content, {.color = kMessageBlack, .fontSize = kDefaultTextSize});
    tk::showDialog(context, content, whiteAlert(false));
}

QCoro::Task<> showDialogMessage(const QWidget* context, QString text)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kAlertPadding, kAlertPadding, kAlertPadding, kAlertPadding);
    QLabel* title = label(text, {.color = kMessageBlack, .fontSize = 16});
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    return showTimedDialog(context, content, whiteAlert(true));
}

QCoro::Task<> showSuccessDialog(const QWidget* context, QString text)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kMessageGap, kMessageGap, kMessageGap, kMessageGap);
    column->setSpacing(0);
    column->addWidget(picture(AssetHelper::done(), Qt::Horizontal, 50));
    column->addSpacing(kMessageGap);
    QLabel* message = label(text, {.color = kMessageBlack, .fontSize = 15, .fontWeight = 500});
    message->setAlignment(Qt::AlignCenter);
    column->addWidget(message);
    column->addSpacing(kMessageGap);
    return showTimedDialog(context, content, {.barrierDismissible = false, .cornerRadius = kRoundedDialogRadius});
}

void showTransactionFailedDialog(const QWidget* context)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kAlertPadding, kAlertPadding, kAlertPadding, kAlertPadding);
    column->setSpacing(0);
    column->addWidget(picture(AssetHelper::commonImage(QStringLiteral("warning.png")), Qt::Vertical, 70));
    column->addSpacing(kMessageGap);
    QLabel* message = label(QStringLiteral("Oops.. Payment Unsuccessful"),
                            {.color = kFailedTextColor, .fontSize = 17, .fontWeight = 500});
    message->setAlignment(Qt::AlignCenter);
    column->addWidget(message);
    column->addSpacing(kMessageGap);
    const QPointer<QWidget> dialog(content);
    column->addWidget(new PrimaryButton({.onPressed = [dialog] { closeIfCurrent(tk::Route::of(dialog)); },
                                         .title = QStringLiteral("OK"),
                                         .isFullWidth = true,
                                         .fontSize = 16}));
    tk::showDialog(context, content, {.barrierDismissible = true, .cornerRadius = kRoundedDialogRadius});
}

void showTelegramLinkDialog(const QWidget* context, const QString& itemId, const QString& itemType)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kAlertPadding, kAlertPadding, kAlertPadding, kAlertPadding);
    column->addWidget(ScreenFactories::shared().make({ScreenId::PostPaymentTelegramLinkDialog, {itemId, itemType}}));
    tk::showDialog(context, content, {.barrierDismissible = false, .cornerRadius = kAlertRadius});
}

void showFullScreenImage(const QWidget* context, const QString& imageUrl)
{
    constexpr int kBoxInset = 15;
    constexpr double kImageHeightDivisor = 1.3;
    tk::Navigator& navigator = tk::Navigator::of(context);

    auto* content = new Surface(kImageBoxColor, 0);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kBoxInset, kBoxInset, kBoxInset, kBoxInset);
    column->setSpacing(0);
    column->addStretch();
    const int imageHeight = int(navigator.height() / kImageHeightDivisor);
    column->addWidget(ScreenFactories::shared().make({ScreenId::ZoomableNetworkImage, {imageUrl, imageHeight}}));
    column->addSpacing(10);

    auto* close = new CloseBox(kCloseButtonColor, 10);
    close->setCursor(Qt::PointingHandCursor);
    auto* closeRow = new QHBoxLayout(close);
    closeRow->setContentsMargins(15, 10, 15, 10);
    closeRow->setSpacing(0);
    closeRow->addWidget(label(QStringLiteral("Close "), {.color = kMessageWhite, .fontSize = 15, .fontWeight = 600}));
    closeRow->addWidget(new MaterialIconView(kCloseIcon, 17, tk::toQColor(kMessageWhite)));
    column->addWidget(close, 0, Qt::AlignLeft);
    column->addStretch();

    navigator.push(std::make_unique<CoveringRoute>(content));
}

void setWelcomeChatMsg(const SignInData& user)
{
    FlavorConfig& config = FlavorConfig::instance();
    const int flavor = config.flavor ? position(*config.flavor) : -1;
    // A null name joins as nothing: the greeting never reads "null".
    if (flavor == position(Flavors::lindmar)) {
        config.customHelpChatMessage =
            QStringLiteral("Dear ") + user.name +
            QStringLiteral(", we welcome you to the Lindmar Classes community. Let us know what kind of courses you "
                           "are looking for, and we'll try our best to help you. :)\nHappy learning!");
    } else if (flavor == kWelcomeOrlenbyFlavor) {
        config.customHelpChatMessage =
            QStringLiteral("Hello ") + user.name +
            QStringLiteral(", welcome to Orlenby! Tell us which courses you are looking for and our team will help "
                           "you find the right one.");
    }
}

} // namespace UIHelper
