#include "toolkit/overlay/messenger.h"

#include "toolkit/navigation/navigator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace tk {
namespace {

constexpr QColor kBackground{0x32, 0x2F, 0x35};
constexpr QColor kText{0xF5, 0xEF, 0xF7};
constexpr int kHorizontalPadding = 16;
constexpr int kVerticalPadding = 14;

} // namespace

Messenger::Messenger(Navigator* navigator) : QWidget(navigator), m_navigator(navigator), m_label(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kHorizontalPadding, kVerticalPadding, kHorizontalPadding, kVerticalPadding);
    layout->addWidget(m_label);
    m_label->setWordWrap(true);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, kText);
    m_label->setPalette(palette);
    // A bar carries no action: a press on it reaches what lies beneath, as
    // the button the message is about often does.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    navigator->installEventFilter(this);
    connect(navigator, &Navigator::stackChanged, this, [this] { restack(); });
}

Messenger& Messenger::of(const QWidget* context)
{
    Navigator& navigator = Navigator::of(context);
    if (auto* messenger = navigator.findChild<Messenger*>(QString(), Qt::FindDirectChildrenOnly))
        return *messenger;
    return *new Messenger(&navigator);
}

void Messenger::showSnackBar(SnackBar bar)
{
    // The same message again, as a button pressed over and over gives, is
    // not queued behind itself: the bar on screen starts its time again, or
    // the one waiting keeps its place.
    if (m_current && m_current->text == bar.text) {
        m_current->duration = bar.duration;
        m_timer = singleShot(m_current->duration, [this] { hideCurrentSnackBar(); });
        return;
    }
    if (std::any_of(m_queue.begin(), m_queue.end(), [&](const SnackBar& queued) { return queued.text == bar.text; }))
        return;
    m_queue.push_back(std::move(bar));
    if (!m_current)
        showNext();
}

void Messenger::hideCurrentSnackBar()
{
    m_timer.reset();
    m_current.reset();
    hide();
    showNext();
}

void Messenger::showNext()
{
    if (m_queue.empty())
        return;
    m_current = std::move(m_queue.front());
    m_queue.pop_front();
    m_label->setText(m_current->text);
    place();
    restack();
    show();
    m_timer = singleShot(m_current->duration, [this] { hideCurrentSnackBar(); });
}

void Messenger::place()
{
    const int width = m_navigator->width();
    const int height = std::max(heightForWidth(width), sizeHint().height());
    setGeometry(0, m_navigator->height() - height, width, height);
}

void Messenger::restack()
{
    // Right above the page on top, so that dialogs and sheets cover the bar.
    const std::vector<Route*>& routes = m_navigator->routes();
    const auto topPage =
        std::find_if(routes.rbegin(), routes.rend(), [](const Route* route) { return route->isOpaque(); });
    if (topPage == routes.rbegin() || topPage == routes.rend())
        raise();
    else
        stackUnder(*std::prev(topPage));
}

bool Messenger::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_navigator && event->type() == QEvent::Resize && m_current)
        place();
    return false;
}

void Messenger::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
}

} // namespace tk
