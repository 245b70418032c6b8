/*
 * Lets a student link or unlink a YouTube membership through a panel of blocks drawn from the
 * linked, connecting and failed flags. Connecting fetches a one-time token, opens the subscription
 * page and then watches a database node for the outcome. Either outcome clears the node, leaves
 * the connecting state and calls rebuild(), which draws at once and asks the server for the
 * current status. The coroutines check a guarded pointer after waiting, since the panel may be
 * gone by then.
 */
#include "app/ui/connect_you_tube_widget.h"

#include "app/api/network_helper.h"
#include "app/blocs/bonus_episodes/bonus_episodes_cubit.h"
#include "app/config/flavor_config.h"
#include "app/firebase/firebase_helper.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_links.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/tappable_card.h"
#include "config/build_settings.h"
#include "platform/firebase/database/data_snapshot.h"
#include "platform/firebase/database/value_listener.h"
#include "toolkit/async/detach.h"
#include "toolkit/json/json.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"
#include "toolkit/overlay/dialog_route.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/circular_progress_indicator.h"

#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>

namespace {

using namespace std::chrono_literals;

constexpr char32_t kYtCloseGlyph = 0xe5cd;
constexpr char32_t kYtForwardGlyph = 0xe5c8;
constexpr int kYtBlockPadding = 16;

QLabel* ytText(const QString& text, const QString& style)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setStyleSheet(style);
    return label;
}

// A block of the panel: its texts beside an icon, the whole block one tap
// target.
QWidget* ytBlock(std::function<void()> onTap, const QString& heading, const QString& text, char32_t glyph,
                 const QString& style)
{
    auto* block = new TappableCard(std::move(onTap));
    block->setObjectName(QStringLiteral("ytBlock"));
    // The #ytBlock selector keeps the background and corners on the block itself; bare properties
    // would also reach the labels inside. The passed style must end with a semicolon, because the
    // radius is appended directly after it.
    block->setStyleSheet(QStringLiteral("#ytBlock { %1 border-radius: 10px; }").arg(style));
    auto* row = new QHBoxLayout(block);
    row->setContentsMargins(kYtBlockPadding, kYtBlockPadding, kYtBlockPadding, kYtBlockPadding);
    auto* texts = new QVBoxLayout;
    texts->addWidget(ytText(heading, QStringLiteral("color: white; font-weight: bold; font-size: 16px;")));
    texts->addWidget(ytText(text, QStringLiteral("color: white; font-size: 13px;")));
    row->addLayout(texts, 1);
    row->addWidget(new MaterialIconView({glyph}, 24, Qt::white));
    return block;
}

// Deletes the site's answer, so the next linking starts from an empty node.
QCoro::Task<> clearNode(QString node)
{
    // A failure is logged and swallowed, so the callers still finish their own steps. The node
    // name is taken by value and stays valid if the panel is destroyed during the request.
    try {
        co_await FirebaseHelper().clearYtData(node);
    } catch (const std::exception& failure) {
        qWarning() << "Membership answer not cleared:" << failure.what();
    }
}

} // namespace

ConnectYouTubeWidget::ConnectYouTubeWidget(QWidget* parent) : QWidget(parent), m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("ConnectYouTubeWidget"));
    m_column->setContentsMargins(12, 8, 12, 8);
    // Runs before rebuild(), because drawing can reach watchNode(), which needs the node name.
    setUserData();
    rebuild();
}

ConnectYouTubeWidget::~ConnectYouTubeWidget() = default;

void ConnectYouTubeWidget::setUserData()
{
    // With nobody signed in the name is not set, and watchNode() does nothing while it is empty.
    if (const std::optional<SignInData> user = LocalRepo().getUserData())
        m_ytNode = Security::stringToBase64(user->userid);
}

QString ConnectYouTubeWidget::subscriptionPageAddress(const QString& userId, const QString& token)
{
    // Values are escaped so that characters with a meaning in a query cannot split or alter it:
    // "a+b=" becomes "a%2Bb%3D".
    const auto encoded = [](const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    return QString::fromUtf8(settings::kYtSubscriptionSite) + QStringLiteral("get/youtube-data?version=3&token=") +
           encoded(Security::encrypt(userId)) + QStringLiteral("&token_a=") + encoded(token);
}

// Forgets the last known status and draws before the request returns, so an unlinked panel shows
// its connect or connecting block in the meantime. m_connecting is left alone, and callers must
// set it before calling.
void ConnectYouTubeWidget::rebuild()
{
    ++m_build;
    m_linked = false;
    m_statusFailed = false;
    showBlocks();
    tk::detach(loadStatus(m_build));
}

QCoro::Task<> ConnectYouTubeWidget::loadStatus(int build)
{
    const QPointer<ConnectYouTubeWidget> self(this);
    std::optional<QString> status;
    bool failed = false;
    try {
        const NetworkHelper api;
        status = co_await api.getYtconnectionStatus();
    } catch (const std::exception& failure) {
        qWarning() << "Membership status not fetched:" << failure.what();
        failed = true;
    }
    // Only the newest request may change the panel. If rebuild() runs twice and starts builds 4
    // and 5, the answer to 4 finds m_build at 5 and is dropped, whichever arrives first.
    if (!self || build != m_build)
        co_return;
    m_statusFailed = failed;
    // A missing status becomes an empty string and so counts as not linked. Lowering the case lets
    // "Connected" match, and a membership still waiting for verification is treated as linked.
    const QString value = status.value_or(QString()).toLower();
    m_linked = value == u"connected" || value == u"waiting_for_verification";
    showBlocks();
}

void ConnectYouTubeWidget::showBlocks()
{
    // The old blocks are destroyed on the spot, so no pointer to one may be kept across a call to
    // showBlocks().
    while (QLayoutItem* item = m_column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // A failed status request replaces all blocks with the error text and, further down, also ends
    // the watch on the node.
    if (m_statusFailed) {
        auto* error = new QLabel(QStringLiteral("Error loading data"));
        error->setAlignment(Qt::AlignCenter);
        m_column->addWidget(error);
    } else {
        // The linked and connecting blocks can appear together, when the server reports a link
        // before the node has answered. The connect block needs both flags to be false.
        if (m_linked)
            m_column->addWidget(linkedBlock());
        if (m_connecting)
            m_column->addWidget(connectingBlock());
        if (!m_linked && !m_connecting)
            m_column->addWidget(connectBlock());
    }
    // The node is watched exactly while the connecting block shows.
    if (m_connecting && !m_statusFailed)
        watchNode();
    else
        m_node.reset();
}

QWidget* ConnectYouTubeWidget::linkedBlock()
{
    return ytBlock([this] { disconnectYouTube(); }, QStringLiteral("Disconnect YouTube\n"),
                   QStringLiteral("Disclaimer: It may take upto 24 hours for your YouTube membership to sync with "
                                  "the app."),
                   kYtCloseGlyph, QStringLiteral("background: #212121;"));
}

QWidget* ConnectYouTubeWidget::connectingBlock()
{
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    auto* spinner = new tk::CircularProgressIndicator(block);
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    QLabel* text = ytText(QStringLiteral("Hang in there, connecting your YouTube membership!"),
                          QStringLiteral("font-size: 14px;"));
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    return block;
}

QWidget* ConnectYouTubeWidget::connectBlock()
{
    // The flavor's picture when it has one, else the platform's red.
    QString background = QStringLiteral("background: #C62828;");
    if (FlavorConfig::instance().alias) {
        // The picture is used only if its resource exists; otherwise the plain colour set above
        // remains. border-image is chosen because it stretches with the block, which a Qt
        // background image does not.
        const AssetImage picture = AssetHelper::flavorImage(QStringLiteral("%1.png").arg(u"connect_yt_bg"));
        if (QFile::exists(picture.resourcePath()))
            background = QStringLiteral("border-image: url(%1) 0 0 0 0 stretch stretch;").arg(picture.resourcePath());
    }
    return ytBlock([this] { tk::detach(startYoutubeConnection()); }, QStringLiteral("Already a YouTube Member?"),
                   QStringLiteral("Connect your YouTube account and get Drollet+ membership on the app"),
                   kYtForwardGlyph, background);
}

// The panel changes only after the token has arrived and the page has been opened, so a failed
// token request leaves the connect block ready for another tap.
QCoro::Task<> ConnectYouTubeWidget::startYoutubeConnection()
{
    const QPointer<ConnectYouTubeWidget> self(this);
    QString token;
    try {
        const NetworkHelper api;
        token = co_await api.getOneTimeYTConnectionToken();
    } catch (const std::exception& failure) {
        // Nothing opens and the panel stays as it is.
        qWarning() << "Membership token not fetched:" << failure.what();
        co_return;
    }
    if (!self)
        co_return;
    // The address carries the tokens: it is never logged.
    UIHelper::openLinks(this, subscriptionPageAddress(LocalRepo().getUserId(), token));
    // Must be set before rebuild(): showBlocks() reads it to draw the connecting block and to
    // start watching the node.
    m_connecting = true;
    rebuild();
}

void ConnectYouTubeWidget::watchNode()
{
    // showBlocks() runs again when the status arrives, so an existing listener is kept instead of
    // being replaced by a second one.
    if (m_node || m_ytNode.isEmpty())
        return;
    m_node = FirebaseHelper().ytConnectionStream(m_ytNode);
    connect(m_node.get(), &firebase::ValueListener::valueChanged, this, &ConnectYouTubeWidget::handleNode);
    // A value that was already there when the signal was connected would not be delivered by it,
    // so it is handled directly.
    if (m_node->current())
        handleNode(*m_node->current());
}

void ConnectYouTubeWidget::handleNode(const firebase::DataSnapshot& snapshot)
{
    if (!m_connecting || !snapshot.exists())
        return;
    const tk::Json value = snapshot.value();
    // The node counts as answered only when "success" is a boolean. {"success": true} leads to
    // onSuccess() and {"success": false} to onFailure(), while {"success": "true"} or an object
    // without the key is ignored and the watch goes on.
    if (!value.is_object() || !value.contains("success") || !value.at("success").is_boolean())
        return;
    if (value.at("success").get<bool>())
        tk::detach(onSuccess());
    else
        tk::detach(onFailure());
}

QCoro::Task<> ConnectYouTubeWidget::onSuccess()
{
    const QPointer<ConnectYouTubeWidget> self(this);
    // The listener goes first, so that clearing the node, or a further change to it, cannot start
    // this handling again.
    m_node.reset();
    co_await clearNode(m_ytNode);
    if (!self)
        co_return;
    reloadBonusEpisodes();
    // Cleared before rebuild(), which would otherwise draw the connecting block and watch the node
    // again.
    m_connecting = false;
    rebuild();
    // Until the server's answer replaces it.
    m_linked = true;
    showBlocks();
}

QCoro::Task<> ConnectYouTubeWidget::onFailure()
{
    const QPointer<ConnectYouTubeWidget> self(this);
    // As on success, the watch ends before the node is cleared, and the clearing is awaited before
    // the connect block can return, so a new attempt does not begin while the old answer is still
    // being removed.
    m_node.reset();
    co_await clearNode(m_ytNode);
    // The extra second keeps the connecting block on screen when the failure comes back quickly.
    co_await tk::delay(1s);
    if (!self)
        co_return;
    m_connecting = false;
    rebuild();
    UIHelper::showMessage(this, QStringLiteral("Encountered an unexpected error, Please retry ! "));
}

void ConnectYouTubeWidget::reloadBonusEpisodes()
{
    tk::detach(tk::read<BonusEpisodesCubit>(this).loadBonusEpisodes());
}

// Only asks for confirmation; the membership is unlinked in confirmDisconnect() after "Yes". "No"
// closes the dialog and touches nothing else.
void ConnectYouTubeWidget::disconnectYouTube()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->addWidget(ytText(QStringLiteral("Are you sure you want to disconnect the membership?"),
                             QStringLiteral("font-size: 15px;")));
    auto* buttons = new QHBoxLayout;
    auto* yes = new QPushButton(QStringLiteral("Yes"));
    yes->setStyleSheet(QStringLiteral("color: white; background: #F44336; padding: 6px 18px;"));
    auto* no = new QPushButton(QStringLiteral("No"));
    no->setStyleSheet(QStringLiteral("color: white; background: #4CAF50; padding: 6px 18px;"));
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    column->addLayout(buttons);
    // Guarded because the dialog can be closed while the unlink request is running; the pointer
    // then turns null instead of dangling.
    const QPointer<QWidget> dialog(content);
    connect(yes, &QPushButton::clicked, this, [this, dialog] { tk::detach(confirmDisconnect(dialog)); });
    connect(no, &QPushButton::clicked, content, [dialog] {
        if (tk::Route* route = tk::Route::of(dialog))
            tk::Navigator::of(route).pop();
    });
    tk::showDialog(this, content);
}

QCoro::Task<> ConnectYouTubeWidget::confirmDisconnect(QPointer<QWidget> dialog)
{
    const QPointer<ConnectYouTubeWidget> self(this);
    try {
        const NetworkHelper api;
        (void)co_await api.disconnectYtMembership();
    } catch (const std::exception& failure) {
        // The dialog stays open and nothing changes.
        qWarning() << "Membership not unlinked:" << failure.what();
        co_return;
    }
    if (!self)
        co_return;
    reloadBonusEpisodes();
    // Asks the server for the status again, so the linked block disappears because of a fresh
    // answer and not by assumption.
    rebuild();
    // If the dialog was already closed during the request, there is no route left to pop.
    if (tk::Route* route = dialog ? tk::Route::of(dialog) : nullptr)
        tk::Navigator::of(route).pop();
}
