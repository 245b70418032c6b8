/*
 * Shows an age question with a Yes and a No button and holds the signed-in session to the answer.
 * Yes records the acceptance and moves on to Home, while No starts a sign-out from this page. The
 * two flags carry the answer to the destructor, which queues a sign-out of its own when neither is
 * set. Both answers therefore set their flag before they start anything that may remove the page.
 */
#include "app/screens/onboarding/wendlecrow_login_disclaimer_screen.h"

#include "app/config/default_config.h"
#include "app/config/screen_factories.h"
#include "app/helpers/page_route.h"
#include "app/screens/onboarding/onboarding_parts.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/navigator_key.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kDisclaimerPadding = 24;
constexpr int kDisclaimerButtonHeight = 50;
constexpr int kDisclaimerPictureSize = 140;
constexpr double kDisclaimerQuestionSize = 20;
constexpr double kDisclaimerNoteSize = 13;
constexpr tk::Color kDisclaimerText{0xFF1B1B1F};
constexpr tk::Color kDisclaimerGold{0xFFB8860B};

} // namespace

WendlecrowLoginDisclaimerScreen::WendlecrowLoginDisclaimerScreen(QWidget* parent) : tk::Screen(parent)
{
    setObjectName(QStringLiteral("WendlecrowLoginDisclaimerScreen"));
}

WendlecrowLoginDisclaimerScreen::~WendlecrowLoginDisclaimerScreen()
{
    // Either flag means the question was answered, so there is nothing left to do here.
    if (m_accepted || m_loggedOut)
        return;
    // Gone without an answer: signed out the same way, from the root's page
    // once the pop that removed this one is over.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            // The lambda captures nothing, because this screen no longer exists when the queued
            // call runs. The root navigator's context is looked up at that moment and may be null,
            // in which case no sign-out is started.
            tk::guarded([] {
                if (QWidget* context = tk::rootNavigatorKey().currentContext())
                    tk::detach(DefaultConfig::logOut(context));
            });
        },
        Qt::QueuedConnection);
}

QWidget* WendlecrowLoginDisclaimerScreen::build()
{
    auto* page = new QWidget;
    onboarding::fillWhite(page);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(kDisclaimerPadding, kDisclaimerPadding, kDisclaimerPadding, kDisclaimerPadding);
    column->setSpacing(16);
    // This stretch and the one at the end share the spare height and keep the content in the
    // middle.
    column->addStretch();
    auto* picture = new QLabel;
    // The scaling keeps the proportions inside a 140 by 140 square, so a picture of 280 by 140
    // would become 140 by 70.
    picture->setPixmap(
        QPixmap(
            AssetImage{QStringLiteral("assets/images/flavors/wendlecrow/login_disclaimer_alert.png")}.resourcePath())
            .scaled(kDisclaimerPictureSize, kDisclaimerPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setAlignment(Qt::AlignCenter);
    column->addWidget(picture);
    column->addWidget(onboarding::piecesLabel({{QStringLiteral("Are you at least ")},
                                               {QStringLiteral("18 years old?"), true},
                                               {QStringLiteral(" This app may contain mature content")}},
                                              kDisclaimerQuestionSize, kDisclaimerText, Qt::AlignCenter));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(onboarding::outlinedButton(QStringLiteral("No"), kDisclaimerGold, kDisclaimerGold, std::nullopt,
                                                  kDisclaimerButtonHeight, [this] { decline(); }));
    buttons->addWidget(onboarding::designButton(QStringLiteral("Yes"),
                                                {.backgroundColor = kDisclaimerGold, .cornerRadius = 8},
                                                tk::Color(0xFFFFFFFF), kDisclaimerButtonHeight, [this] { accept(); }));
    column->addLayout(buttons);
    auto* note = new QLabel(QStringLiteral("By clicking Yes you declare that you are \n18 years or above."));
    note->setAlignment(Qt::AlignCenter);
    note->setStyleSheet(QStringLiteral("color: #5F6368; font-size: %1px;").arg(kDisclaimerNoteSize));
    column->addWidget(note);
    column->addStretch();
    return page;
}

void WendlecrowLoginDisclaimerScreen::accept()
{
    // Set before the move, since the destructor would take an unset flag for a missing answer and
    // sign the user out.
    m_accepted = true;
    moveTo(this, ScreenFactories::shared().make({.id = ScreenId::Home}));
}

void WendlecrowLoginDisclaimerScreen::decline()
{
    // A second press while the sign-out is still running stops here.
    if (m_loggedOut)
        return;
    m_loggedOut = true;
    tk::detach(DefaultConfig::logOut(this));
}
