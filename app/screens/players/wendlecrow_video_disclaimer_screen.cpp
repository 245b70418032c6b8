/*
 * Asks one yes-or-no question on a full page and hands the answer to whoever opened it. build()
 * makes the whole page in one pass, as a single column of picture, question, buttons and note, and
 * the class keeps no state of its own. Both buttons go through one closure that pops the screen
 * with a bool, so the caller learns the answer from the navigation result and nothing is stored
 * here.
 */
#include "app/screens/players/wendlecrow_video_disclaimer_screen.h"

#include "app/helpers/asset_image.h"
#include "app/screens/onboarding/onboarding_parts.h"
#include "app/ui/ratio_box.h"
#include "toolkit/navigation/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

constexpr int kVideoDisclaimerPadding = 24;
constexpr int kVideoDisclaimerButtonHeight = 50;
constexpr int kVideoDisclaimerPictureHeight = 160;
constexpr double kVideoDisclaimerQuestionSize = 20;
constexpr tk::Color kVideoDisclaimerWhite{0xFFFFFFFF};
constexpr tk::Color kVideoDisclaimerGrey{0xFF9E9E9E};

} // namespace

WendlecrowVideoDisclaimerScreen::WendlecrowVideoDisclaimerScreen(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("WendlecrowVideoDisclaimerScreen"));
}

QWidget* WendlecrowVideoDisclaimerScreen::build()
{
    auto* page = new QWidget;
    // A plain child widget does not paint its Window colour unless this is on, so the black set
    // below depends on it.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::black);
    page->setPalette(palette);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(kVideoDisclaimerPadding, kVideoDisclaimerPadding, kVideoDisclaimerPadding,
                               kVideoDisclaimerPadding);
    column->setSpacing(16);
    // This stretch and the one after the note share the spare height equally, which keeps the
    // content in the middle of the page.
    column->addStretch();
    // The picture whole, centred in its 16:9 box.
    auto* picture = new QLabel;
    // The constant bounds both sides, not just the height: with the ratio kept, a 320x160 image
    // becomes 160x80.
    picture->setPixmap(
        QPixmap(
            AssetImage{QStringLiteral("assets/images/flavors/wendlecrow/login_disclaimer_alert.png")}.resourcePath())
            .scaled(kVideoDisclaimerPictureHeight, kVideoDisclaimerPictureHeight, Qt::KeepAspectRatio,
                    Qt::SmoothTransformation));
    picture->setAlignment(Qt::AlignCenter);
    column->addWidget(new AspectRatioBox(16.0 / 9.0, picture));
    column->addWidget(onboarding::piecesLabel(
        {{QStringLiteral("Are you at least ")},
         {QStringLiteral("18 years old?")},
         {QStringLiteral(" This video may contain mature content"), false, kVideoDisclaimerGrey}},
        kVideoDisclaimerQuestionSize, kVideoDisclaimerWhite, Qt::AlignCenter));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    // The only place that closes the page; the type popped here must stay bool to match what the
    // caller awaits.
    const auto close = [this](bool agreed) { tk::Navigator::of(this).pop(agreed); };
    buttons->addWidget(onboarding::outlinedButton(QStringLiteral("No"), kVideoDisclaimerWhite, kVideoDisclaimerWhite,
                                                  std::nullopt, kVideoDisclaimerButtonHeight,
                                                  [close] { close(false); }));
    buttons->addWidget(
        onboarding::designButton(QStringLiteral("Yes"), {.backgroundColor = kVideoDisclaimerWhite, .cornerRadius = 8},
                                 tk::Color(0xFF000000), kVideoDisclaimerButtonHeight, [close] { close(true); }));
    column->addLayout(buttons);
    auto* note = new QLabel(QStringLiteral("By clicking Yes you declare that you are \n18 years or above."));
    note->setAlignment(Qt::AlignCenter);
    note->setStyleSheet(QStringLiteral("color: #BDBDBD;"));
    column->addWidget(note);
    column->addStretch();
    return page;
}
