#include "app/screens/video_shorts/shorts_play_badge.h"

#include "app/ui/material_icon_font.h"
#include "toolkit/time/animation.h"
#include "toolkit/time/clock.h"

#include <QEasingCurve>
#include <QFont>
#include <QPainter>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

constexpr auto kShortsBadgeRun = 600ms;
constexpr auto kShortsBadgeHold = 600ms;
constexpr char32_t kShortsPauseGlyph = 0xe034;
constexpr char32_t kShortsPlayGlyph = 0xe037;
// Opacity follows the first 40 % of a forward run and the rest of a reverse one.
constexpr double kShortsBadgeFadeShare = 0.4;

} // namespace

ShortsPlayBadge::ShortsPlayBadge(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

ShortsPlayBadge::~ShortsPlayBadge() = default;

void ShortsPlayBadge::flash(bool playing)
{
    m_showsPause = playing;
    m_hold.reset();
    show();
    raise();
    run(true);
}

void ShortsPlayBadge::run(bool forward)
{
    m_animation = std::make_unique<tk::Animation>(
        kShortsBadgeRun,
        [this, forward](double progress) {
            const double t = forward ? progress : 1.0 - progress;
            const double fade =
                forward
                    ? std::min(1.0, t / kShortsBadgeFadeShare)
                    : std::clamp((t - kShortsBadgeFadeShare) / (1.0 - kShortsBadgeFadeShare) + kShortsBadgeFadeShare,
                                 0.0, 1.0);
            m_opacity = QEasingCurve(forward ? QEasingCurve::InQuad : QEasingCurve::OutQuad).valueForProgress(fade);
            m_scale = 0.7 + 0.3 * QEasingCurve(QEasingCurve::OutElastic).valueForProgress(t);
            update();
        },
        [this, forward] {
            if (forward)
                m_hold = tk::singleShot(kShortsBadgeHold, [this] { run(false); });
            else
                hide();
        });
    m_animation->start();
}

void ShortsPlayBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(m_scale, m_scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, int(255 * 0.55)));
    painter.drawEllipse(QPointF(0, 0), kSize / 2.0, kSize / 2.0);
    const QFont font = materialIconFont(48);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const char32_t glyph = m_showsPause ? kShortsPauseGlyph : kShortsPlayGlyph;
    painter.drawText(QRectF(-kSize / 2.0, -kSize / 2.0, kSize, kSize), Qt::AlignCenter, QString::fromUcs4(&glyph, 1));
}
