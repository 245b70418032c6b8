#include "app/screens/update_screen/update_screen.h"

#include "app/helpers/asset_helper.h"
#include "app/helpers/style_helper.h"
#include "app/helpers/ui_helper_links.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/update_screen/styled_button.h"
#include "app/ui/text_style_apply.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

constexpr int kPagePadding = 25;
constexpr int kLogoWidth = 300;
constexpr int kUpdateGap = 20;
constexpr tk::Color kButtonLabelColor{0xFFFFFFFF};

// The flavor's logo, 300 wide with its aspect kept; read on every build so
// that it follows FlavorConfig.alias. A missing picture shows nothing.
QLabel* updateScreenLogo()
{
    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("updateScreenLogo"));
    logo->setAlignment(Qt::AlignCenter);
    const QPixmap picture(AssetHelper::flavorImage(QStringLiteral("app_logo.png")).resourcePath());
    if (!picture.isNull())
        logo->setPixmap(picture.scaledToWidth(kLogoWidth, Qt::SmoothTransformation));
    return logo;
}

} // namespace

UpdateScreen::UpdateScreen(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("UpdateScreen"));
}

QWidget* UpdateScreen::build()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(kPagePadding, kPagePadding, kPagePadding, kPagePadding);
    column->setSpacing(0);
    column->addStretch();
    column->addWidget(updateScreenLogo(), 0, Qt::AlignHCenter);

    auto* message = new QLabel(QStringLiteral("Kindly update to the latest version from App Store"));
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    applyTextStyle(message, {.fontSize = 20, .fontWeight = 500});
    column->addWidget(message);
    column->addSpacing(kUpdateGap);

    column->addWidget(new StyledButton({.onPressed = [] { UIHelper::openStoreListing(); },
                                        .title = QStringLiteral("Update"),
                                        .titleStyle = {.color = kButtonLabelColor, .fontSize = 20, .fontWeight = 400},
                                        .style = StyleHelper::primaryButtonStyle(),
                                        .insets = {.left = 15, .top = 8, .right = 15, .bottom = 8}}),
                      0, Qt::AlignHCenter);
    column->addStretch();
    return new CustomScaffold({.body = body, .showAppBar = false, .safeArea = false});
}
