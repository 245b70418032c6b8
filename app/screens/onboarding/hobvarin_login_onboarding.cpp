/*
 * Runs a three-slide carousel on a one-shot timer that re-arms itself, and offers two ways into
 * the opening screen. The constructor fills the slide list and starts the timer, so a step may
 * come before build has made any widgets; the index still advances, and build starts from it. Once
 * the page exists, a step hands new widgets to three CrossFades, for picture, title and subtitle,
 * while the panel and its buttons stay. Login opens the plain opening screen, and Register passes
 * it a sign-up header and an OTP note.
 */
#include "app/screens/onboarding/hobvarin_login_onboarding.h"

#include "app/config/flavor_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/page_route.h"
#include "app/screens/onboarding/cross_fade.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/time/clock.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <chrono>

using onboarding::Piece;

namespace {

constexpr int kHobvarinPanelRadius = 24;
constexpr int kHobvarinPadding = 24;
constexpr int kHobvarinButtonHeight = 50;
constexpr double kHobvarinTitleSize = 26;
constexpr double kHobvarinSubtitleSize = 15;
constexpr double kHobvarinSignUpSize = 24;
constexpr tk::Color kHobvarinText{0xFF1B1B1F};
constexpr tk::Color kHobvarinMuted{0xFF5F6368};
constexpr tk::Color kHobvarinBlack{0xFF000000};

// Falls back to black when the flavor sets no primary colour. The highlighted title pieces, the
// Login link and the Register button take their colour from here.
tk::Color hobvarinBrand()
{
    return FlavorConfig::instance().primaryColor.value_or(kHobvarinBlack);
}

// Shown in place of the opening screen's "Login to continue": " Login"
// there goes back to the plain opening screen.
QWidget* signUpHeader()
{
    auto* header = new QWidget;
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(onboarding::piecesLabel({{QStringLiteral("Sign Up"), true}}, kHobvarinSignUpSize, kHobvarinText));
    // The link is added outside richPieces, which would escape its markup and show the
    // non-breaking space as text.
    auto* line = new QLabel(onboarding::richPieces({{QStringLiteral("Already have an account?")}}) +
                            QStringLiteral("<a href=\"login\" style=\"text-decoration:none; color:%1\"><b>%2</b></a>")
                                .arg(tk::toQColor(hobvarinBrand()).name(), QStringLiteral("&nbsp;Login")));
    line->setObjectName(QStringLiteral("signUpLogin"));
    line->setTextFormat(Qt::RichText);
    // The handler ignores the link's target, as the label has only one link. With the label as
    // context, the connection ends when the label is destroyed.
    QObject::connect(line, &QLabel::linkActivated, line, [line](const QString&) {
        tk::guarded([line] {
            moveTo(line, ScreenFactories::shared().make({.id = ScreenId::Opening}), {.pushReplacement = true});
        });
    });
    column->addWidget(line);
    return header;
}

// Shown below the opening screen's input field.
QWidget* otpNote()
{
    return onboarding::piecesLabel({{QStringLiteral("*"), false, tk::Color(0xFFD32F2F)},
                                    {QStringLiteral("We'll send you a secure OTP to verify your identity.")}},
                                   13, kHobvarinMuted);
}

} // namespace

HobvarinLoginOnboarding::HobvarinLoginOnboarding(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("HobvarinLoginOnboarding"));
    // Optional to match Piece::color, where an empty value means the label's own colour; here it
    // is set in either case.
    const std::optional<tk::Color> brand = hobvarinBrand();
    m_onboardingData = {
        {{{QStringLiteral("NEET, JEE & Other Competitive Exams, ")}, {QStringLiteral("All Covered"), true, brand}},
         {{QStringLiteral("Prepare confidently for")},
          {QStringLiteral(" NEET, JEE, Foundation, Boards, and more"), true},
          {QStringLiteral(" with proven Plenwick methodologies!")}},
         QStringLiteral("onboarding_first.png")},
        {{{QStringLiteral("Learn Smarter.Practice Better.")}, {QStringLiteral("Succeed Faster."), true, brand}},
         {{QStringLiteral("Study with India's top Plenwick faculty through concept-driven ")},
          {QStringLiteral("video lectures, NCERT-focused content, test series, & detailed solutions"), true},
          {QStringLiteral(" built for exam success.")}},
         QStringLiteral("onboarding_second.png")},
        {{{QStringLiteral("Your  Starts Here!")},
          {QStringLiteral(" Success Journey"), true, brand},
          {QStringLiteral(" Starts Here!")}},
         {{QStringLiteral("Track your progress, revise effectively, and stay exam-ready with ")},
          {QStringLiteral("personalized learning paths"), true},
          {QStringLiteral("—designed to help you perform your best in")},
          {QStringLiteral(" every exam that matters."), true}},
         QStringLiteral("onboarding_third.png")},
    };
    startAutoChange();
}

HobvarinLoginOnboarding::~HobvarinLoginOnboarding() = default;

void HobvarinLoginOnboarding::startAutoChange()
{
    // The timer is a member: once the screen is gone no step runs, and none
    // is scheduled again.
    m_step = tk::singleShot(std::chrono::milliseconds(kStepMs), [this] {
        // Wraps to the first slide: with three slides, index 2 gives 3 % 3 = 0.
        m_currentIndex = (m_currentIndex + 1) % int(m_onboardingData.size());
        showSlide();
        startAutoChange();
    });
}

void HobvarinLoginOnboarding::showSlide()
{
    // The timer may fire before build has run. build sets the three CrossFades together, so
    // checking one is enough.
    if (!m_picture)
        return;
    const OnboardingData& slide = m_onboardingData.at(m_currentIndex);
    // A CrossFade deletes its former child, so each step needs fresh widgets. A fade lasts 400 ms,
    // well within the 3000 ms step.
    m_picture->setChild(new onboarding::CoverPicture(AssetHelper::flavorImage(slide.image)));
    m_title->setChild(onboarding::piecesLabel(slide.title, kHobvarinTitleSize, kHobvarinText));
    m_subtitle->setChild(onboarding::piecesLabel(slide.subtitle, kHobvarinSubtitleSize, kHobvarinMuted));
}

QWidget* HobvarinLoginOnboarding::build()
{
    const OnboardingData& slide = m_onboardingData.at(m_currentIndex);
    auto* page = new QWidget;
    auto* stack = new QGridLayout(page);
    stack->setContentsMargins(0, 0, 0, 0);
    m_picture = new CrossFade(new onboarding::CoverPicture(AssetHelper::flavorImage(slide.image)));
    // Picture and panel share one grid cell, so they overlap; the panel is added later and lies on
    // top.
    stack->addWidget(m_picture, 0, 0);

    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("onboardingPanel"));
    // The id selector keeps the white background and the rounded corners off the widgets inside
    // the panel.
    m_panel->setStyleSheet(QStringLiteral("#onboardingPanel { background: white; border-top-left-radius: %1px; "
                                          "border-top-right-radius: %1px; }")
                               .arg(kHobvarinPanelRadius));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(kHobvarinPadding, kHobvarinPadding, kHobvarinPadding, kHobvarinPadding);
    column->setSpacing(12);
    m_title = new CrossFade(onboarding::piecesLabel(slide.title, kHobvarinTitleSize, kHobvarinText));
    m_subtitle = new CrossFade(onboarding::piecesLabel(slide.subtitle, kHobvarinSubtitleSize, kHobvarinMuted));
    column->addWidget(m_title);
    column->addWidget(m_subtitle);
    // Takes up the spare height, so the buttons stay at the panel's bottom when a slide's text is
    // shorter.
    column->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(onboarding::loginStyleButton(QStringLiteral("Login"), kHobvarinButtonHeight,
                                                    [this] { onboarding::openOpening(this); }));
    buttons->addWidget(onboarding::outlinedButton(
        QStringLiteral("Register"), hobvarinBrand(), hobvarinBrand(), std::nullopt, kHobvarinButtonHeight, [this] {
            // The two views are positional: the header must come first, as it replaces the login
            // label, and the note second. They are passed as functions, so no widget is made here.
            moveTo(this, ScreenFactories::shared().make({ScreenId::Opening,
                                                         {QVariant::fromValue(OpeningView(&signUpHeader)),
                                                          QVariant::fromValue(OpeningView(&otpNote))}}));
        }));
    column->addLayout(buttons);
    // Bottom alignment lets the panel keep its fixed height instead of filling the cell; it still
    // takes the full width.
    stack->addWidget(m_panel, 0, 0, Qt::AlignBottom);
    // Uses whatever height the screen has now; resizeEvent sets it again when that changes.
    m_panel->setFixedHeight(height() / 2);
    return page;
}

void HobvarinLoginOnboarding::resizeEvent(QResizeEvent* event)
{
    tk::Screen::resizeEvent(event);
    // The panel covers the lower half of the screen.
    if (m_panel)
        m_panel->setFixedHeight(height() / 2);
}
