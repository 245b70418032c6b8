/*
 * Places a phone number over the content and moves it about. Watermark keeps itself the size of
 * its parent through an event filter and makes a WatermarkBuilder only when the switch is on and a
 * user is stored. The builder's timer calls jump(), which draws new offsets, and place() turns
 * them into a label position.
 */
#include "app/ui/watermark.h"

#include "app/config/flavor_config.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/time/clock.h"
#include "toolkit/time/random_source.h"

#include <QEvent>
#include <QLabel>

#include <chrono>
#include <cmath>

namespace {

constexpr double kWatermarkRightReserve = 80;
constexpr double kWatermarkPortraitShare = 3.5;

bool watermarkSwitchedOn()
{
    const std::optional<ConfigurationModel>& configuration = FlavorConfig::instance().remoteAppConfig;
    // A configuration that is not there counts as switched off.
    return configuration && isOn(configuration->basicRemoteConfig.WATER_MARK_FOR_VIDEOS);
}

} // namespace

Watermark::Watermark(bool wholeHeight, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Watermark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The layer is not placed by a layout here, so it learns of its parent's new size by watching
    // its events.
    if (parentWidget())
        parentWidget()->installEventFilter(this);
    coverParent();
    if (!watermarkSwitchedOn())
        return;
    const std::optional<SignInData> user = LocalRepo().getUserData();
    if (!user)
        return;
    new WatermarkBuilder(user->phone, wholeHeight, this);
}

bool Watermark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        coverParent();
    // The event is passed on, so the parent still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void Watermark::coverParent()
{
    if (!parentWidget())
        return;
    setGeometry(parentWidget()->rect());
    // Puts the layer back above siblings added since it was last raised.
    raise();
    for (auto* builder : findChildren<WatermarkBuilder*>(Qt::FindDirectChildrenOnly))
        builder->setGeometry(rect());
}

WatermarkBuilder::WatermarkBuilder(QString text, bool wholeHeight, QWidget* parent)
    : QWidget(parent), m_wholeHeight(wholeHeight), m_text(new QLabel(std::move(text), this))
{
    setObjectName(QStringLiteral("WatermarkBuilder"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    applyTextStyle(m_text, {.color = tk::Color(0x809E9E9E), .fontSize = 12, .fontWeight = 600});
    // No layout sizes the label, and place() needs its height, so it is sized once the style is
    // set.
    m_text->adjustSize();
    if (parent)
        setGeometry(parent->rect());
    m_timer = tk::periodic(std::chrono::milliseconds(kMovePeriodMs), [this] { jump(); });
    place();
}

// Defined here because the header only declares tk::Timer, and unique_ptr needs the whole type to
// delete it.
WatermarkBuilder::~WatermarkBuilder() = default;

double WatermarkBuilder::randomPosition(QSize window, bool vertical, bool wholeHeight)
{
    const bool landscape = window.width() > window.height();
    // In a 390 by 844 portrait window the left offset ranges up to 310 and the bottom one up to
    // about 241, or 844 with wholeHeight.
    const double range = vertical
                             ? (landscape || wholeHeight ? window.height() : window.height() / kWatermarkPortraitShare)
                             : window.width() - kWatermarkRightReserve;
    return tk::randomSource().nextDouble() * range;
}

void WatermarkBuilder::jump()
{
    const QSize size = window()->size();
    m_left = randomPosition(size, false, m_wholeHeight);
    m_bottom = randomPosition(size, true, m_wholeHeight);
    place();
}

void WatermarkBuilder::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The offsets stay, but the label's y depends on the height and must be worked out again.
    place();
}

void WatermarkBuilder::place()
{
    // Qt counts y downwards: in a layer 200 high, a label 15 high with a bottom offset of 30 goes
    // to y = 155.
    m_text->move(int(std::lround(m_left)), height() - m_text->height() - int(std::lround(m_bottom)));
}
