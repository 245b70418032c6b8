#include "app/screens/webinar/webinar.h"

#include "app/helpers/asset_helper_widgets.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_orientation.h"
#include "app/screens/players/full_screen_back.h"
#include "app/ui/loading.h"
#include "app/web/web_library.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/time/clock.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <chrono>
#include <utility>

namespace {

using namespace std::chrono_literals;

// The page draws itself a little after its load has finished.
constexpr auto kWebinarCoverDelay = 3s;
// A service silent this long is not coming: the student is told so.
constexpr auto kWebinarSilence = 10s;
const QString kWebinarExitFullScreenScript = QStringLiteral("document.fullscreenElement && document.exitFullscreen()");

QWidget* webinarCover()
{
    auto* cover = new QWidget;
    cover->setObjectName(QStringLiteral("webinarCover"));
    cover->setAutoFillBackground(true);
    QPalette palette = cover->palette();
    palette.setColor(QPalette::Window, Qt::white);
    cover->setPalette(palette);
    (new QVBoxLayout(cover))->addWidget(new Loading);
    return cover;
}

} // namespace

const QString Webinar::kPageFailure =
    QStringLiteral("The webinar page could not be opened. Go back and try again later.");

Webinar::Webinar(QString link, QWidget* parent) : tk::Screen(parent), m_link(QUrl(link))
{
    setObjectName(QStringLiteral("Webinar"));
    leaveFullScreenOnBack(
        this, [this] { return m_fullScreen; },
        [this] { webLibrary().runScript(m_webView, kWebinarExitFullScreenScript, [](std::optional<QString>) {}); });
}

Webinar::~Webinar()
{
    if (m_fullScreen)
        UIHelper::exitFullScreen();
}

QString Webinar::messageFor(const QString& type)
{
    if (type == u"webinar-user-left")
        return QStringLiteral("You have left the webinar.");
    if (type == u"webinar-user-kicked")
        return QStringLiteral("You have been removed from the webinar.");
    if (type == u"webinar-tab-duplicate")
        return QStringLiteral("This webinar is already open in another tab.");
    return QStringLiteral("The live session has ended.");
}

QWidget* Webinar::build()
{
    const QPointer self(this);
    m_webView = webLibrary().makeWebinarView({
        .address = m_link,
        .message =
            [self](const QString& type) {
                if (self)
                    self->webinarMessage(type);
            },
        .fullScreenChanged =
            [self](bool fullScreen) {
                if (self)
                    self->setFullScreen(fullScreen);
            },
        .loadFinished =
            [self](bool ok) {
                if (self)
                    self->pageLoaded(ok);
            },
    });
    m_webView->setObjectName(QStringLiteral("webinarView"));
    m_cover = webinarCover();
    m_cover->setVisible(m_isLoading);
    m_silenceTimer = tk::singleShot(kWebinarSilence, [self] {
        if (self)
            self->showPageFailure();
    });

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_appBar = AssetHelper::commonAppBar();
    column->addWidget(m_appBar);
    auto* body = new QWidget;
    auto* stack = new QGridLayout(body);
    stack->setContentsMargins(0, 0, 0, 0);
    // One cell: the cover, added last, lies over the page.
    stack->addWidget(m_webView, 0, 0);
    stack->addWidget(m_cover, 0, 0);
    column->addWidget(body, 1);
    return page;
}

// A failed load keeps the cover with the failure's text; back still leaves.
void Webinar::pageLoaded(bool ok)
{
    m_silenceTimer.reset();
    if (!ok) {
        showPageFailure();
        return;
    }
    if (!m_isLoading || m_coverTimer)
        return;
    m_coverTimer = tk::singleShot(kWebinarCoverDelay, [this] {
        m_isLoading = false;
        if (m_cover)
            m_cover->hide();
    });
}

void Webinar::showPageFailure()
{
    m_silenceTimer.reset();
    if (!m_isLoading || m_coverTimer || !m_cover || m_cover->findChild<QLabel*>(QStringLiteral("webinarFailure")))
        return;
    delete m_cover->findChild<Loading*>();
    auto* text = new QLabel(kPageFailure);
    text->setObjectName(QStringLiteral("webinarFailure"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    m_cover->layout()->addWidget(text);
}

void Webinar::webinarMessage(const QString& type)
{
    if (std::exchange(m_handled, true))
        return;
    setFullScreen(false);
    UIHelper::showMessage(this, messageFor(type));
    tk::Navigator& navigator = tk::Navigator::of(this);
    if (navigator.canPop())
        navigator.pop();
}

void Webinar::setFullScreen(bool fullScreen)
{
    m_fullScreen = fullScreen;
    UIHelper::showAloneInFullScreen(fullScreen, {m_appBar});
}
