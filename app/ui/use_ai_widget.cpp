/*
 * Turns a summary link into a full page address once, at construction, and builds a button only if
 * that address is not empty. The stored address is both the test for showing anything and the page
 * a tap opens, so the two cannot disagree. A later change of the configuration does not reach a
 * widget that is already made.
 */
#include "app/ui/use_ai_widget.h"

#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/configuration/configuration_model.h"
#include "app/ui/picture_or_icon.h"
#include "toolkit/async/uncaught_error.h"

#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kIconSide = 32;

} // namespace

QString UseAiWidget::summaryAddressFor(const QString& summaryLink, AiSummaryType type)
{
    const std::optional<ConfigurationModel>& configuration = FlavorConfig::instance().remoteAppConfig;
    if (!configuration || UIHelper::isStringNOE(summaryLink))
        return {};
    const BasicRemoteConfig& basic = configuration->basicRemoteConfig;
    // The type picks the base address, and an unset one becomes an empty string, so the test below
    // handles unset and empty alike.
    const QString base =
        (type == AiSummaryType::pdf ? basic.PDF_SUMMARY_BASE_URL : basic.VIDEO_SUMMARY_BASE_URL).value_or(QString());
    if (!basic.showsUseAiButton() || UIHelper::isStringNOE(base))
        return {};
    // The slash is added here: base "B" and link "x7" give "B/x7".
    return base + u'/' + summaryLink;
}

UseAiWidget::UseAiWidget(const QString& summaryLink, AiSummaryType type, QWidget* parent)
    : QWidget(parent), m_address(summaryAddressFor(summaryLink, type))
{
    setObjectName(QStringLiteral("UseAiWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_address.isEmpty()) {
        // The early return leaves an empty layout and no button, so there is nothing to tap and
        // the click handler never runs with an empty address.
        setFixedSize(0, 0);
        return;
    }
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("useAiButton"));
    button->setText(QStringLiteral("Use AI"));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(
        pictureOrIconPixmap(AssetHelper::useAi(), kIconSide, listActionIconColor(), button->devicePixelRatioF())));
    button->setIconSize(QSize(kIconSide, kIconSide));
    button->setFixedWidth(kWidth);
    button->setStyleSheet(QStringLiteral("QToolButton { border: 1px solid #D0D0D0; border-radius: 22px;"
                                         " background: white; padding: 4px 12px; font-weight: 600; }"));
    layout->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this] {
        tk::guarded([this] {
            moveTo(this, ScreenFactories::shared().make({ScreenId::MyWebView, {m_address, true, 0}}));
        });
    });
}

void addUseAiWidget(ScreenFactories& factories)
{
    factories.add(ScreenId::UseAiWidget, [](const ScreenRequest& spec) {
        // The comparison is exact: "video" gives the video type, while "Video" or an empty text
        // gives pdf.
        const AiSummaryType type =
            spec.arguments.value(1).toString() == u"video" ? AiSummaryType::video : AiSummaryType::pdf;
        return new UseAiWidget(spec.arguments.value(0).toString(), type);
    });
}
