#include "app/screens/social_links/social_media_widget.h"

#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/helpers/asset_image.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/ui_helper_links.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/community/social_link_model.h"
#include "app/screens/dashboard/dashboard_section.h"
#include "app/storage/local_repo.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/format_error.h"
#include "toolkit/provider/provider_scope.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

namespace {

constexpr int kSocialBlockHeight = 90;
constexpr int kSocialIconSize = 40;
constexpr int kSocialIconGap = 5;
constexpr int kSocialDrawerTitleIndent = 10;
constexpr int kSocialDrawerGap = 10;
constexpr tk::Color kSocialTitleColor{0xFF000000};

QWidget* emptySocialBox()
{
    auto* none = new QWidget;
    none->setFixedHeight(0);
    return none;
}

// The stored links; a stored list that does not read counts as none.
QList<SocialLinkModel> storedSocialLinks()
{
    try {
        return LocalRepo().getSocialMediaLinks();
    } catch (const std::exception& error) {
        dLog(QStringLiteral("The stored social links do not read: ") + QString::fromUtf8(error.what()));
        return {};
    }
}

// The icons side by side, scrolled sideways when they are more than the
// width holds.
QWidget* socialIconRow(const QList<SocialLinkModel>& links, Qt::Alignment alignment)
{
    auto* row = new QWidget;
    auto* icons = new QHBoxLayout(row);
    icons->setContentsMargins(0, 0, 0, 0);
    icons->setSpacing(0);
    icons->setAlignment(alignment);
    for (const SocialLinkModel& link : links)
        icons->addWidget(SocialMediaWidget::socialLinkItemWidget(link));
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("socialLinksRow"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidgetResizable(true);
    scroll->setWidget(row);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    row->setAutoFillBackground(false);
    return scroll;
}

void openSocialLink(const QWidget* context, const SocialLinkModel& link)
{
    try {
        UIHelper::openSocialLinks(context, link);
    } catch (const std::invalid_argument&) {
        // A link without an address opens nothing.
        dLog(QStringLiteral("A social link without an address was tapped"));
    } catch (const tk::FormatError&) {
        UIHelper::showMessage(context, UIHelper::couldNotOpen(link.url.value_or(QString())));
    }
}

} // namespace

SocialMediaWidget::SocialMediaWidget(bool onDashboard, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SocialMediaWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (DefaultConfig::inReviewMode()) {
        setFixedHeight(0);
        return;
    }
    if (!onDashboard) {
        auto* divider = new QFrame;
        divider->setObjectName(QStringLiteral("socialLinksDivider"));
        divider->setFrameShape(QFrame::HLine);
        divider->setStyleSheet(QStringLiteral("color: #FFE0E0E0;"));
        layout->addWidget(divider);
        layout->addSpacing(kSocialDrawerGap);
        layout->addWidget(socialLinksWidget(false));
        return;
    }
    // Shown once the dashboard has loaded the links and its switch is on.
    layout->addWidget(dashboardSectionFor<ShowSocialMedia>(
        tk::read<DashboardBloc>(this), [](const ShowSocialMedia&) { return socialLinksWidget(true); }));
}

QWidget* SocialMediaWidget::socialLinksWidget(bool onDashboard)
{
    const FlavorConfig& config = FlavorConfig::instance();
    const Qt::Alignment alignment = onDashboard ? Qt::AlignHCenter : Qt::AlignLeft;
    const QList<SocialLinkModel> stored = storedSocialLinks();
    const QList<SocialLinkModel> links =
        stored.isEmpty() ? config.socialLinks.value_or(QList<SocialLinkModel>()) : stored;
    if (links.isEmpty())
        return emptySocialBox();

    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("socialLinksWidget"));
    block->setFixedHeight(kSocialBlockHeight);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setAlignment(alignment | Qt::AlignVCenter);
    // Only the stored links come with the title.
    if (!stored.isEmpty() && config.showSocialLinksTitle.value_or(false)) {
        auto* title = new QLabel(config.socialLinksTitle.value_or(QString()));
        title->setTextFormat(Qt::PlainText);
        applyTextStyle(title, {.color = kSocialTitleColor, .fontSize = 16, .fontWeight = 600});
        title->setContentsMargins(onDashboard ? 0 : kSocialDrawerTitleIndent, 0, 0, 0);
        column->addWidget(title, 0, alignment);
    }
    column->addWidget(socialIconRow(links, alignment));
    return block;
}

QWidget* SocialMediaWidget::socialLinkItemWidget(const SocialLinkModel& link)
{
    auto* cell = new QWidget;
    auto* margins = new QHBoxLayout(cell);
    margins->setContentsMargins(kSocialIconGap, 0, kSocialIconGap, 0);
    auto* icon = new QToolButton;
    const QString kind = socialLinkTypeToJson(link.type);
    icon->setObjectName(kind);
    icon->setAccessibleName(kind);
    icon->setAutoRaise(true);
    icon->setCursor(Qt::PointingHandCursor);
    icon->setIcon(QIcon(AssetImage{socialLinkTypeIcon(link.type)}.resourcePath()));
    icon->setIconSize(QSize(kSocialIconSize, kSocialIconSize));
    icon->setFixedSize(kSocialIconSize, kSocialIconSize);
    icon->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    QObject::connect(icon, &QToolButton::clicked, icon,
                     [icon, link] { tk::guarded([icon, &link] { openSocialLink(icon, link); }); });
    margins->addWidget(icon);
    return cell;
}
