/*
 * Makes the label that shows the app logo on sign-in pages.
 */
#include "app/screens/login/login_logo.h"

#include "app/helpers/asset_helper.h"
#include "app/screens/login/login_style.h"

#include <QLabel>
#include <QPixmap>

QLabel* loginLogo()
{
    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("loginLogo"));
    logo->setAlignment(Qt::AlignCenter);
    const QPixmap picture(AssetHelper::appLogo().resourcePath());
    // Scaling by width keeps the proportions: 360 by 120 becomes 180 by 60.
    if (!picture.isNull())
        logo->setPixmap(picture.scaledToWidth(login_style::kLogoWidth, Qt::SmoothTransformation));
    return logo;
}
