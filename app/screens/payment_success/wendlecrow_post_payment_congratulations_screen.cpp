#include "app/screens/payment_success/wendlecrow_post_payment_congratulations_screen.h"

#include "app/config/screen_factories.h"
#include "app/helpers/asset_image.h"
#include "app/helpers/page_route.h"
#include "app/ui/common_app_bar.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/time/clock.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr auto kCongratulationsShownFor = 2s;
constexpr int kCongratulationsPictureHeight = 100;
constexpr tk::Color kCongratulationsBackground{0xFF121212};
constexpr tk::Color kCongratulationsYellow{0xFFFFD600};
constexpr tk::Color kCongratulationsWhite{0xFFFFFFFF};

QLabel* congratulationsText(const QString& text, const TextStyle& style)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    applyTextStyle(label, style);
    return label;
}

} // namespace

WendlecrowPostPaymentCongratulationsScreen::WendlecrowPostPaymentCongratulationsScreen(QWidget* parent)
    : tk::Screen(parent)
{
    setObjectName(QStringLiteral("WendlecrowPostPaymentCongratulationsScreen"));
    m_toHome = tk::singleShot(kCongratulationsShownFor, [this] {
        moveTo(this, ScreenFactories::shared().make({ScreenId::Home, {}}), {.pushReplacement = true});
    });
}

WendlecrowPostPaymentCongratulationsScreen::~WendlecrowPostPaymentCongratulationsScreen() = default;

QWidget* WendlecrowPostPaymentCongratulationsScreen::build()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("congratulationsPage"));
    page->setAttribute(Qt::WA_StyledBackground);
    page->setStyleSheet(QStringLiteral("#congratulationsPage { background: %1; }")
                            .arg(tk::toQColor(kCongratulationsBackground).name()));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new CommonAppBar({}));
    column->addStretch();
    auto* picture = new QLabel;
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(
        QPixmap(AssetImage{QStringLiteral("assets/images/flavors/wendlecrow/congratulation.png")}.resourcePath())
            .scaledToHeight(kCongratulationsPictureHeight, Qt::SmoothTransformation));
    column->addWidget(picture);
    column->addSpacing(16);
    column->addWidget(congratulationsText(QStringLiteral("Congratulations"),
                                          {.color = kCongratulationsYellow, .fontSize = 25, .fontWeight = 700}));
    column->addSpacing(8);
    column->addWidget(
        congratulationsText(QStringLiteral("You're now a member"), {.color = kCongratulationsWhite, .fontSize = 20}));
    column->addStretch();
    return page;
}
