#include "app/helpers/ui_helper_links.h"

#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/asset_helper_widgets.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/app_link_type.h"
#include "app/models/community/social_link_model.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"
#include "platform/os/share.h"
#include "platform/os/url_opener.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/format_error.h"
#include "toolkit/navigation/route.h"
#include "toolkit/net/url_policy.h"
#include "toolkit/overlay/dialog_route.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QStringView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace UIHelper {
namespace {

// The country code put in front of numbers that have none.
constexpr QStringView kCountryCode = u"+91";
// WhatsApp's published click-to-chat address; the number is its path.
constexpr QStringView kClickToChat = u"https://wa.me/";

constexpr int kSharePadding = 24;
constexpr int kShareGap = 20;
constexpr tk::Color kShareTextColor{0xFF000000};

QUrl parseUri(const QString& text)
{
    QUrl url(text);
    if (!url.isValid())
        throw tk::FormatError("not a valid URI");
    return url;
}

void openOrTell(const QWidget* context, const QUrl& url, const QString& failure)
{
    if (!os::openUrl(url))
        showMessage(context, failure);
}

// The desktop's stand-in for a share sheet: the text, selectable, and a
// button that copies it and closes the dialog.
void showShareSheet(const QWidget* context, const QString& text)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kSharePadding, kSharePadding, kSharePadding, kSharePadding);
    column->setSpacing(kShareGap);
    auto* shared = new QLabel(text);
    shared->setWordWrap(true);
    shared->setTextInteractionFlags(Qt::TextSelectableByMouse);
    applyTextStyle(shared, {.color = kShareTextColor, .fontSize = 15});
    column->addWidget(shared);
    const QPointer<QWidget> dialog(content);
    column->addWidget(new PrimaryButton({.onPressed =
                                             [dialog, text] {
                                                 os::copyToClipboard(text);
                                                 const QPointer<tk::Route> route = tk::Route::of(dialog);
                                                 if (route && route->isCurrent())
                                                     route->navigator()->pop();
                                             },
                                         .title = QStringLiteral("Copy"),
                                         .isFullWidth = false}),
                      0, Qt::AlignRight);
    tk::showDialog(context, content);
}

// Runs generateApplink on a tap. It has no size, so only code can tap it.
class ShareControl final : public QWidget {
public:
    ShareControl(AppLinkType type, QString itemId, QString itemTitle, ShareWidgetOptions options)
        : m_type(type),
          m_itemId(std::move(itemId)),
          m_itemTitle(std::move(itemTitle)),
          m_queryParam(std::move(options.queryParam)),
          m_streamId(std::move(options.streamId))
    {
        setFixedSize(0, 0);
        if (options.customShareWidget) {
            options.customShareWidget->setParent(this);
            options.customShareWidget->hide();
        }
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        if (event->button() != Qt::LeftButton)
            return;
        tk::guarded([this] { generateApplink(m_type, this, m_itemId, m_queryParam, m_streamId, m_itemTitle); });
    }

private:
    AppLinkType m_type;
    QString m_itemId;
    QString m_itemTitle;
    QMap<QString, QString> m_queryParam;
    QString m_streamId;
};

} // namespace

void openLinks(const QWidget* context, const QString& url)
{
    openOrTell(context, parseUri(url), couldNotOpen(url));
}

void openServerLink(const QWidget* context, const QString& link)
{
    if (!tk::isAllowedUrl(QUrl(link))) {
        showMessage(context, couldNotOpen(link));
        return;
    }
    try {
        openLinks(context, link);
    } catch (const tk::FormatError&) {
        showMessage(context, couldNotOpen(link));
    }
}

QString couldNotOpen(const QString& address)
{
    const QUrl url(address);
    QString shown = url.host();
    if (shown.isEmpty() && !url.scheme().isEmpty())
        shown = url.scheme() + u':';
    if (shown.isEmpty())
        shown = QStringLiteral("link");
    return QStringLiteral("Could not open ") + shown;
}

void openCall(const QWidget* context, const QString& phoneNumber)
{
    QUrl call;
    call.setScheme(QStringLiteral("tel"));
    const bool hasCountryCode = QStringView(phoneNumber).trimmed().startsWith(u'+');
    call.setPath(hasCountryCode ? phoneNumber : kCountryCode + u' ' + phoneNumber);
    openOrTell(context, call, QStringLiteral("Could not open call"));
}

void openWhatsapp(const QString& phoneNumberOrLink)
{
    QString link = phoneNumberOrLink;
    if (!link.startsWith(u"http")) {
        const bool hasCountryCode = QStringView(link).trimmed().startsWith(kCountryCode);
        link = kClickToChat + (hasCountryCode ? link : kCountryCode + link);
    }
    (void)os::openUrl(parseUri(link));
}

void openEmail(const QWidget* context, const QString& email)
{
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(email);
    const QString subject = QStringLiteral("Add Your Subject");
    mail.setQuery(QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("subject")) + '=' +
                                      QUrl::toPercentEncoding(subject)));
    openOrTell(context, mail, QStringLiteral("Could not open email"));
}

void openSocialLinks(const QWidget* context, const SocialLinkModel& link)
{
    if (!link.url)
        throw std::invalid_argument("openSocialLinks: the link has no URL");
    switch (link.type) {
    case SocialLinkType::phone:
        openCall(context, *link.url);
        return;
    case SocialLinkType::email:
        openEmail(context, *link.url);
        return;
    case SocialLinkType::whatsapp:
        if (!link.url->startsWith(u"http") || tk::isAllowedUrl(QUrl(*link.url)))
            openWhatsapp(*link.url);
        return;
    case SocialLinkType::facebook:
    case SocialLinkType::instagram:
    case SocialLinkType::telegram:
    case SocialLinkType::twitter:
    case SocialLinkType::web:
    case SocialLinkType::linkedin:
    case SocialLinkType::youtube:
        break;
    }
    openServerLink(context, *link.url);
}

void openStoreListing()
{
    const QString appId = FlavorConfig::instance().appId.value_or(QString());
    if (isStringNOE(appId)) {
        dLog(QStringLiteral("[UIHelper] No store id to open the store listing with"));
        return;
    }
    (void)os::openUrl(os::storeListingUrl(appId));
}

QWidget* buildShareWidget(AppLinkType type, const QString& itemId, const QString& itemTitle, ShareWidgetOptions options)
{
    return new ShareControl(type, itemId, itemTitle, std::move(options));
}

void generateApplink(AppLinkType type, const QWidget* context, const QString& /*itemId*/,
                     const QMap<QString, QString>& /*queryParam*/, const QString& streamId,
                     const QString& /*itemTitle*/)
{
    const QString domain = FlavorConfig::instance().dynamicLinkDomain.value_or(QString());
    if (type != AppLinkType::live || isStringNOE(domain)) {
        showMessage(context, QStringLiteral("Dynamic link domain is not configured yet."));
        return;
    }
    showShareSheet(context, domain + u"live" + u'/' + streamId);
}

namespace {

constexpr int kSearchIconSize = 24;

// Whether the stored configuration asks for the search button; a copy that
// cannot be read asks for nothing.
bool toolbarSearchWanted()
{
    try {
        const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
        return configuration && configuration->sections.TOOLBAR_SEARCH.value_or(QString()) == QStringLiteral("1");
    } catch (const std::exception& error) {
        dLog(QStringLiteral("The search button found no readable configuration: ") + QString::fromUtf8(error.what()));
        return false;
    }
}

} // namespace

SearchButton::SearchButton(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

void SearchButton::rebuild()
{
    delete m_icon;
    m_icon = nullptr;
    // Hidden in review mode, it takes no room either.
    if (!toolbarSearchWanted() || DefaultConfig::inReviewMode()) {
        setFixedSize(0, 0);
        return;
    }
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(QStringLiteral("Search"));
    button->setIcon(AssetHelper::searchIcon());
    button->setIconSize(QSize(kSearchIconSize, kSearchIconSize));
    connect(button, &QToolButton::clicked, this, [this] {
        tk::guarded(
            [this] { moveTo(this, ScreenFactories::shared().make({.id = ScreenId::Search, .arguments = {true}})); });
    });
    layout()->addWidget(button);
    m_icon = button;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

SearchButton* buildSearchButton()
{
    return new SearchButton;
}

QWidget* buildCartButton()
{
    auto* emptyBox = new QWidget;
    emptyBox->setFixedSize(0, 0);
    return emptyBox;
}

} // namespace UIHelper

namespace UIHelper {

void shareText(const QWidget* context, const QString& text)
{
    showShareSheet(context, text);
}

} // namespace UIHelper
