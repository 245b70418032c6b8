/*
 * Builds the welcome screens of several client brands and registers them, with two screens defined
 * elsewhere, under their screen ids. A request for an id runs its factory, and the screen's
 * build() then lays out a picture, text and buttons from the shared helpers. Screens with
 * overlapping parts put them all in one grid cell, where a widget added later lies over the
 * earlier ones. The buttons here all lead to onboarding::openOpening(). Only
 * CorvandelLoginOnboarding also reacts to a resize, since its panel's place depends on the screen
 * height.
 */
#include "app/screens/onboarding/client_welcome_screens.h"

#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/asset_helper.h"
#include "app/screens/onboarding/hobvarin_login_onboarding.h"
#include "app/screens/onboarding/onboarding_parts.h"
#include "app/screens/onboarding/wendlecrow_login_disclaimer_screen.h"
#include "app/ui/text_style_apply.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using onboarding::Piece;

namespace {

constexpr int kWelcomePadding = 24;
constexpr int kWelcomeButtonHeight = 50;
constexpr int kCorvandelButtonHeight = 48;
// How far the panel reaches up over the picture; placePicture() takes it off the space above the
// panel.
constexpr int kCorvandelOverlap = 30;
constexpr double kCorvandelPictureShare = 0.6;
constexpr double kLogoShare = 0.2;
constexpr double kWelcomeTitleSize = 24;
constexpr double kWelcomeSubtitleSize = 15;
constexpr tk::Color kWelcomeText{0xFF1B1B1F};
constexpr tk::Color kWelcomeMuted{0xFF5F6368};
constexpr tk::Color kWelcomeBlack{0xFF000000};
const QList<tk::Color> kRedGradient = {tk::Color(0xFFB71C1C), tk::Color(0xFFE53935)};
const QList<tk::Color> kGoldGradient = {tk::Color(0xFFB8860B), tk::Color(0xFFE6C25A)};

// Black when the flavor sets no primary colour, so the highlighted words can still be read.
tk::Color welcomeBrand()
{
    return FlavorConfig::instance().primaryColor.value_or(kWelcomeBlack);
}

// Installs the column as the owner's layout, so the owner must not have one yet.
QVBoxLayout* paddedColumn(QWidget* owner, int padding = kWelcomePadding)
{
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(12);
    return column;
}

// A white panel with rounded upper corners.
QWidget* welcomePanel()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("welcomePanel"));
    // Makes the widget paint the background and rounded corners of its style sheet. The rule below
    // is tied to the object name, so the labels and buttons inside the panel do not take on the
    // same box.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#welcomePanel { background: white; border-top-left-radius: 24px; "
                                        "border-top-right-radius: 24px; }"));
    return panel;
}

// Scales once to the given height and keeps the proportions, so the width follows from the
// picture. A picture that cannot be loaded leaves the label empty.
QLabel* pictureLabel(const AssetImage& image, int height)
{
    auto* label = new QLabel;
    const QPixmap picture(image.resourcePath());
    label->setPixmap(picture.scaledToHeight(height, Qt::SmoothTransformation));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* plainText(const QString& text, double size, tk::Color color, int weight = 400)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    applyTextStyle(label, {.color = color, .fontSize = size, .fontWeight = weight});
    return label;
}

// The flavor's login-options picture filling `page`; what the design puts
// over it goes into the same cell of the layout returned.
QGridLayout* loginOptionsBackground(QWidget* page)
{
    auto* stack = new QGridLayout(page);
    stack->setContentsMargins(0, 0, 0, 0);
    // Added first, so it lies beneath whatever the caller adds to cell 0, 0 afterwards.
    stack->addWidget(new onboarding::CoverPicture(AssetHelper::loginOptionBg()), 0, 0);
    return stack;
}

// For screens that need nothing from the request. The type and the id are given separately and
// nothing checks that they belong together, so each call has to pair them correctly.
template<typename Screen>
void addPlainWelcome(ScreenFactories& factories, ScreenId id)
{
    factories.add(id, [](const ScreenRequest&) { return new Screen; });
}

// An absent argument arrives as an invalid QVariant, because QList::value() returns a default one
// past the end. It becomes nullopt here, which lets the caller choose its own fallback.
std::optional<tk::Color> optionalColour(const QVariant& value)
{
    return value.isValid() ? std::optional(value.value<tk::Color>()) : std::nullopt;
}

} // namespace

CorvandelLoginOnboarding::CorvandelLoginOnboarding(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("CorvandelLoginOnboarding"));
}

// Two layers share the grid cell: the picture at the top, and over it a column holding an
// invisible spacer and then the panel. placePicture() sets the picture's height and the spacer's
// together.
QWidget* CorvandelLoginOnboarding::build()
{
    auto* page = new QWidget;
    onboarding::fillWhite(page);
    auto* stack = new QGridLayout(page);
    stack->setContentsMargins(0, 0, 0, 0);
    m_picture = new onboarding::CoverPicture(AssetHelper::flavorImage(QStringLiteral("onboarding_image.png")));
    // Aligned to the top because the picture gets a fixed height smaller than the page; without
    // the alignment it would sit in the middle of the cell.
    stack->addWidget(m_picture, 0, 0, Qt::AlignTop);
    // The panel rises over the picture's lower edge.
    auto* below = new QWidget;
    below->setObjectName(QStringLiteral("corvandelBelow"));
    auto* column = new QVBoxLayout(below);
    column->setContentsMargins(0, 0, 0, 0);
    // Starts at zero height and is sized by placePicture(). The column owns it once it is added;
    // the member is kept only to resize it.
    m_aboveThePanel = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    column->addSpacerItem(m_aboveThePanel);
    QWidget* panel = welcomePanel();
    QVBoxLayout* text = paddedColumn(panel);
    text->addWidget(onboarding::piecesLabel({{QStringLiteral("Join thousands of students learning ")},
                                             {QStringLiteral("with Corvandel"), true, welcomeBrand()}},
                                            kWelcomeTitleSize, kWelcomeText));
    text->addWidget(onboarding::piecesLabel(
        {{QStringLiteral("Learn from ")},
         {QStringLiteral("experienced Kota faculty, "), true},
         {QStringLiteral("with structured courses, daily practice, and proven results — all in one app.")}},
        kWelcomeSubtitleSize, kWelcomeMuted));
    text->addStretch();
    QWidget* start = onboarding::loginStyleButton(QStringLiteral("Get Started"), kCorvandelButtonHeight,
                                                  [this] { onboarding::openOpening(this); });
    start->setObjectName(QStringLiteral("getStarted"));
    start->setMaximumWidth(kMaxButtonWidth);
    // As wide as the panel up to the cap, centred beyond it.
    auto* startRow = new QHBoxLayout;
    startRow->addStretch(1);
    // The button's stretch far outweighs the 1 on each side, so it gets nearly all the width until
    // its maximum stops it. The two equal stretches then share the rest.
    startRow->addWidget(start, kMaxButtonWidth);
    startRow->addStretch(1);
    text->addLayout(startRow);
    column->addWidget(panel, 1);
    stack->addWidget(below, 0, 0);
    // Has to come after both layers are in the grid: placePicture() finds `corvandelBelow` through
    // the picture's parent, and neither has the page as its parent before it is added.
    placePicture();
    return page;
}

void CorvandelLoginOnboarding::resizeEvent(QResizeEvent* event)
{
    tk::Screen::resizeEvent(event);
    placePicture();
}

// Puts the panel's top edge just above the picture's bottom. At a screen height of 800 the picture
// is 480 high and the spacer 450, so the panel covers the last 30 pixels.
void CorvandelLoginOnboarding::placePicture()
{
    // A resize can arrive before build() has made the picture; build() does the placing itself at
    // its end.
    if (!m_picture)
        return;
    const int pictureHeight = qRound(height() * kCorvandelPictureShare);
    m_picture->setFixedHeight(pictureHeight);
    // Kept at zero or more for very low screens: at a height of 40 the picture is 24, and 24 less
    // 30 would be negative.
    m_aboveThePanel->changeSize(0, qMax(0, pictureHeight - kCorvandelOverlap), QSizePolicy::Minimum,
                                QSizePolicy::Fixed);
    m_aboveThePanel->invalidate();
    // A layout keeps its computed sizes, and Qt requires it to be invalidated after changeSize()
    // on a spacer it already holds. Without this the panel could stay at its old place.
    if (QLayout* column = m_picture->parentWidget()->findChild<QWidget*>(QStringLiteral("corvandelBelow"))->layout())
        column->invalidate();
}

QuillomarStyleOpening::QuillomarStyleOpening(tk::Color color, QWidget* parent) : tk::Screen(parent), m_color(color)
{
    setObjectName(QStringLiteral("QuillomarStyleOpening"));
}

// Three layers in one cell: the background, the logo in the middle and a block at the bottom made
// of the curve picture and the white button panel.
QWidget* QuillomarStyleOpening::build()
{
    auto* page = new QWidget;
    QGridLayout* stack = loginOptionsBackground(page);
    // A fifth of the screen's height as it is when the page is built: 160 pixels at a height of
    // 800.
    stack->addWidget(pictureLabel(AssetHelper::appLogo(), qRound(height() * kLogoShare)), 0, 0, Qt::AlignCenter);
    auto* bottom = new QWidget;
    auto* bottomColumn = new QVBoxLayout(bottom);
    bottomColumn->setContentsMargins(0, 0, 0, 0);
    // No spacing, so the curve picture meets the white panel without a strip of background between
    // them.
    bottomColumn->setSpacing(0);
    auto* curve = new onboarding::CoverPicture(AssetHelper::flavorImage(QStringLiteral("top_curve.png")));
    curve->setFixedHeight(40);
    bottomColumn->addWidget(curve);
    auto* panel = new QWidget;
    panel->setAttribute(Qt::WA_StyledBackground);
    onboarding::fillWhite(panel);
    QVBoxLayout* buttons = paddedColumn(panel);
    buttons->addWidget(onboarding::loginStyleButton(QStringLiteral("Login"), kWelcomeButtonHeight,
                                                    [this] { onboarding::openOpening(this); }));
    buttons->addWidget(onboarding::outlinedButton(QStringLiteral("Sign Up"), m_color, m_color, std::nullopt,
                                                  kWelcomeButtonHeight, [this] { onboarding::openOpening(this); }));
    bottomColumn->addWidget(panel);
    // With only a vertical alignment, the block spans the full width but keeps its own height,
    // which leaves the background in view above it.
    stack->addWidget(bottom, 0, 0, Qt::AlignBottom);
    return page;
}

MirrowbyStyleOpening::MirrowbyStyleOpening(tk::Color signUpTextColor, std::optional<tk::Color> signUpBorderColor,
                                           std::optional<tk::Color> signUpFillColor, QWidget* parent)
    : tk::Screen(parent),
      m_signUpTextColor(signUpTextColor),
      m_signUpBorderColor(signUpBorderColor),
      m_signUpFillColor(signUpFillColor)
{
    setObjectName(QStringLiteral("MirrowbyStyleOpening"));
}

// Puts two buttons of equal width over the lower part of the background. The sign-up colours come
// from the constructor and are settled here.
QWidget* MirrowbyStyleOpening::build()
{
    auto* page = new QWidget;
    QGridLayout* stack = loginOptionsBackground(page);
    auto* buttons = new QWidget;
    QVBoxLayout* column = paddedColumn(buttons, 40);
    QWidget* login = onboarding::loginStyleButton(QStringLiteral("Login"), kWelcomeButtonHeight,
                                                  [this] { onboarding::openOpening(this); });
    // Without a border colour the outline takes the text colour. A missing fill is passed on as
    // missing, not replaced by a colour.
    QWidget* signUp = onboarding::outlinedButton(QStringLiteral("Sign Up"), m_signUpTextColor,
                                                 m_signUpBorderColor.value_or(m_signUpTextColor), m_signUpFillColor,
                                                 kWelcomeButtonHeight, [this] { onboarding::openOpening(this); });
    signUp->setObjectName(QStringLiteral("signUpButton"));
    for (QWidget* button : {login, signUp}) {
        button->setFixedWidth(kButtonWidth);
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
    stack->addWidget(buttons, 0, 0, Qt::AlignBottom);
    return page;
}

CaddowmereOnboardingScreen::CaddowmereOnboardingScreen(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("CaddowmereOnboardingScreen"));
}

// Unlike the screens with a bottom block only, the content here fills the whole cell: a picture
// above and the text panel below, both over the login background.
QWidget* CaddowmereOnboardingScreen::build()
{
    auto* page = new QWidget;
    QGridLayout* stack = loginOptionsBackground(page);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The stretch gives the picture all the height the panel does not need; the panel is added
    // without one and keeps its natural height.
    column->addWidget(new onboarding::CoverPicture(AssetHelper::flavorImage(QStringLiteral("welcome_image.png"))), 1);
    QWidget* panel = welcomePanel();
    QVBoxLayout* text = paddedColumn(panel);
    text->addWidget(onboarding::piecesLabel({{QStringLiteral("India's ")},
                                             {QStringLiteral("Most Trusted "), true, welcomeBrand()},
                                             {QStringLiteral("Educational Platform with Top Educators ")}},
                                            kWelcomeTitleSize, kWelcomeText));
    text->addWidget(onboarding::piecesLabel(
        {{QStringLiteral("Prepare for ")},
         {QStringLiteral("IBPS, SBI PO & Clerk exams "), true},
         {QStringLiteral("with India's most trusted banking educators & a platform that has helped 1,12,500+ "
                         "aspirants achieve their selection through structured learning.")}},
        kWelcomeSubtitleSize, kWelcomeMuted));
    QWidget* start = onboarding::loginStyleButton(QStringLiteral("Get Started"), kWelcomeButtonHeight,
                                                  [this] { onboarding::openOpening(this); });
    // Uses the other screen's constant so that the buttons of both designs stay equally wide.
    start->setFixedWidth(MirrowbyStyleOpening::kButtonWidth);
    text->addWidget(start, 0, Qt::AlignHCenter);
    column->addWidget(panel);
    stack->addWidget(content, 0, 0);
    return page;
}

OrlenbyWelcomeScreen::OrlenbyWelcomeScreen(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("OrlenbyWelcomeScreen"));
}

// The page sits in a scroll area so that a low window can still reach the button at the end.
QWidget* OrlenbyWelcomeScreen::build()
{
    auto* scroll = new QScrollArea;
    // Lets the content grow to the size of the view. The stretch before the button then has height
    // to take up and pushes the button to the bottom; in a smaller view the content keeps its
    // minimum size and scrolls.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    onboarding::fillWhite(content);
    QVBoxLayout* column = paddedColumn(content);
    auto* picture =
        new onboarding::CoverPicture(AssetImage{QStringLiteral("assets/images/flavors/orlenby/welcome_image.png")});
    // Keeps the picture from being squeezed away when height is short; the page scrolls instead.
    picture->setMinimumHeight(220);
    column->addWidget(picture);
    column->addWidget(plainText(QStringLiteral("Welcome to"), 18, kWelcomeMuted));
    column->addWidget(plainText(QStringLiteral("Orlenby"), 30, kRedGradient.front(), 700));
    // The word stands between two small divider pictures, each 12 pixels high, and the stretches
    // at both ends keep the group centred.
    auto* secondLine = new QHBoxLayout;
    secondLine->addStretch();
    secondLine->addWidget(
        pictureLabel(AssetImage{QStringLiteral("assets/images/flavors/orlenby/divider_start.png")}, 12));
    secondLine->addWidget(plainText(QStringLiteral("Academy"), 20, kWelcomeText, 600));
    secondLine->addWidget(
        pictureLabel(AssetImage{QStringLiteral("assets/images/flavors/orlenby/divider_end.png")}, 12));
    secondLine->addStretch();
    column->addLayout(secondLine);
    column->addStretch();
    column->addWidget(onboarding::gradientButton(QStringLiteral("Get Started"), kRedGradient, kWelcomeButtonHeight,
                                                 [this] { onboarding::openOpening(this); }));
    // Done after the content has its layout, as QScrollArea needs the layout in place before it is
    // given the widget.
    scroll->setWidget(content);
    return scroll;
}

WendlecrowWelcomeScreen::WendlecrowWelcomeScreen(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("WendlecrowWelcomeScreen"));
}

// A single column without scrolling. The picture has the only stretch, so it takes up changes in
// height while the greeting and the button stay at the bottom.
QWidget* WendlecrowWelcomeScreen::build()
{
    auto* page = new QWidget;
    onboarding::fillWhite(page);
    QVBoxLayout* column = paddedColumn(page);
    auto* picture =
        new onboarding::CoverPicture(AssetImage{QStringLiteral("assets/images/flavors/wendlecrow/welcome_image.png")});
    column->addWidget(picture, 1);
    column->addWidget(plainText(QStringLiteral("Welcome to"), 18, kWelcomeMuted));
    column->addWidget(plainText(QStringLiteral("Wendlecrow 👋"), 28, kWelcomeText, 700));
    column->addSpacing(kWelcomePadding);
    column->addWidget(onboarding::gradientButton(QStringLiteral("Get Started"), kGoldGradient, kWelcomeButtonHeight,
                                                 [this] { onboarding::openOpening(this); }));
    return page;
}

// The first group takes no arguments. The two opening styles read their colours from the request
// by position, so callers must keep to that order.
void addClientWelcomeScreens(ScreenFactories& factories)
{
    addPlainWelcome<HobvarinLoginOnboarding>(factories, ScreenId::HobvarinLoginOnboarding);
    addPlainWelcome<CorvandelLoginOnboarding>(factories, ScreenId::CorvandelLoginOnboarding);
    addPlainWelcome<CaddowmereOnboardingScreen>(factories, ScreenId::CaddowmereOnboardingScreen);
    addPlainWelcome<OrlenbyWelcomeScreen>(factories, ScreenId::OrlenbyWelcomeScreen);
    addPlainWelcome<WendlecrowWelcomeScreen>(factories, ScreenId::WendlecrowWelcomeScreen);
    addPlainWelcome<WendlecrowLoginDisclaimerScreen>(factories, ScreenId::WendlecrowLoginDisclaimerScreen);
    factories.add(ScreenId::QuillomarStyleOpening, [](const ScreenRequest& spec) {
        // The first argument colours both the text and the border of the sign-up button; without
        // it they are black.
        return new QuillomarStyleOpening(optionalColour(spec.arguments.value(0)).value_or(kWelcomeBlack));
    });
    factories.add(ScreenId::MirrowbyStyleOpening, [](const ScreenRequest& spec) {
        // The order is text, border, fill. Only the text colour gets a fallback here, since
        // build() derives the border from it and a missing fill has a meaning of its own. A
        // request with just red thus gives red text, a red border and no fill colour.
        return new MirrowbyStyleOpening(optionalColour(spec.arguments.value(0)).value_or(kWelcomeBlack),
                                        optionalColour(spec.arguments.value(1)),
                                        optionalColour(spec.arguments.value(2)));
    });
}
