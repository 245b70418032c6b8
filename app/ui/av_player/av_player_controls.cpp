#include "app/ui/av_player/av_player_controls.h"

#include "app/helpers/debouncer.h"
#include "app/ui/av_player/av_player_controller.h"
#include "toolkit/async/detach.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/circular_progress_indicator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

using namespace std::chrono_literals;

constexpr auto kAvHideDelay = 3s;
constexpr auto kAvSeekSendDelay = 800ms;
constexpr auto kAvPreviewHold = 700ms;
constexpr int kAvJumpSeconds = 10;
constexpr double kAvGoLiveBehind = 10;
constexpr int kAvShadingHeight = 120;
constexpr int kAvPreviewInset = 50;

constexpr char32_t kAvReplay10 = 0xe059;
constexpr char32_t kAvForward10 = 0xe056;
constexpr char32_t kAvPlay = 0xe037;
constexpr char32_t kAvPause = 0xe034;
constexpr char32_t kAvFullScreen = 0xe5d0;
constexpr char32_t kAvFullScreenExit = 0xe5d1;
constexpr char32_t kAvFastForward = 0xe01f;
constexpr char32_t kAvFastRewind = 0xe020;
constexpr char32_t kAvError = 0xe000;

QString avGlyph(char32_t glyph)
{
    return QString::fromUcs4(&glyph, 1);
}

// A Material Icons glyph as a flat button; `round` gives it the dark disc.
QPushButton* avIconButton(const QString& name, char32_t glyph, int size, bool round)
{
    auto* button = new QPushButton(avGlyph(glyph));
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    const int box = round ? size + 24 : size + 8;
    button->setFixedSize(box, box);
    button->setStyleSheet(
        QStringLiteral("QPushButton { font-family: 'Material Icons'; font-size: %1px; color: white; border: none;"
                       " background: %2; border-radius: %3px; }")
            .arg(size)
            .arg(round ? QStringLiteral("rgba(0, 0, 0, 128)") : QStringLiteral("transparent"))
            .arg(box / 2));
    return button;
}

QLabel* avBadge(const QString& text)
{
    auto* badge = new QLabel(text);
    badge->setStyleSheet(QStringLiteral("background: #F44336; color: white; font-weight: bold; font-size: 12px; "
                                        "border-radius: 4px; padding: 3px 8px;"));
    return badge;
}

// The top and bottom shading behind the controls.
class AVShading final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor dark(0, 0, 0, int(255 * 0.7));
        QLinearGradient top(0, 0, 0, kAvShadingHeight);
        top.setColorAt(0, dark);
        top.setColorAt(1, Qt::transparent);
        painter.fillRect(QRect(0, 0, width(), kAvShadingHeight), top);
        QLinearGradient bottom(0, height(), 0, height() - kAvShadingHeight);
        bottom.setColorAt(0, dark);
        bottom.setColorAt(1, Qt::transparent);
        painter.fillRect(QRect(0, height() - kAvShadingHeight, width(), kAvShadingHeight), bottom);
    }
};

} // namespace

// The red progress bar with its thumb; a drag reports each value (0..1) and
// its end.
class AVProgressBar final : public QWidget {
public:
    std::function<void(double value)> onChanged;
    std::function<void(double value)> onChangeEnd;

    AVProgressBar()
    {
        setObjectName(QStringLiteral("avProgressBar"));
        setFixedHeight(16);
        setCursor(Qt::PointingHandCursor);
    }

    void setValue(double value)
    {
        m_value = std::clamp(value, 0.0, 1.0);
        update();
    }
    [[nodiscard]] double value() const { return m_value; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const int middle = height() / 2;
        const int left = 6;
        const int span = width() - 12;
        const int played = int(span * m_value);
        painter.fillRect(QRect(left, middle - 1, span, 3), QColor(255, 255, 255, int(255 * 0.3)));
        painter.fillRect(QRect(left, middle - 1, played, 3), QColor(0xF4, 0x43, 0x36));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xF4, 0x43, 0x36));
        painter.drawEllipse(QPointF(left + played, middle + 0.5), 6, 6);
    }
    void mousePressEvent(QMouseEvent* event) override { drag(event); }
    void mouseMoveEvent(QMouseEvent* event) override { drag(event); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        drag(event);
        if (onChangeEnd)
            onChangeEnd(m_value);
    }

private:
    void drag(QMouseEvent* event)
    {
        setValue((event->position().x() - 6) / std::max(1, width() - 12));
        if (onChanged)
            onChanged(m_value);
    }

    double m_value = 0;
};

AVPlayerControls::AVPlayerControls(Properties properties, QWidget* parent)
    : QWidget(parent),
      m_properties(std::move(properties)),
      m_controller(m_properties.controller),
      m_seekDebouncer(std::make_unique<Debouncer>(kAvSeekSendDelay))
{
    setObjectName(QStringLiteral("AVPlayerControls"));

    m_errorOverlay = new QWidget(this);
    m_errorOverlay->setObjectName(QStringLiteral("avErrorOverlay"));
    m_errorOverlay->setAttribute(Qt::WA_StyledBackground);
    m_errorOverlay->setStyleSheet(QStringLiteral("#avErrorOverlay { background: rgba(0, 0, 0, 138); }"));
    auto* errorColumn = new QVBoxLayout(m_errorOverlay);
    errorColumn->addStretch();
    auto* errorSymbol = new QLabel(avGlyph(kAvError));
    errorSymbol->setStyleSheet(QStringLiteral("font-family: 'Material Icons'; font-size: 48px; color: white;"));
    errorColumn->addWidget(errorSymbol, 0, Qt::AlignHCenter);
    m_errorText = new QLabel;
    m_errorText->setStyleSheet(QStringLiteral("color: white;"));
    errorColumn->addWidget(m_errorText, 0, Qt::AlignHCenter);
    errorColumn->addStretch();

    m_overlay = new AVShading;
    m_overlay->setParent(this);
    auto* column = new QVBoxLayout(m_overlay);
    column->setContentsMargins(12, 8, 12, 8);
    auto* top = new QHBoxLayout;
    top->addStretch();
    QPushButton* fullScreen = avIconButton(QStringLiteral("avFullScreen"),
                                           m_properties.isFullScreen ? kAvFullScreenExit : kAvFullScreen, 28, false);
    connect(fullScreen, &QPushButton::clicked, this, [this] {
        if (m_properties.toggleFullScreen)
            m_properties.toggleFullScreen();
        if (m_properties.onFullScreenChanged)
            m_properties.onFullScreenChanged(!m_properties.isFullScreen);
    });
    top->addWidget(fullScreen);
    column->addLayout(top);
    column->addStretch();

    m_spinner = new tk::CircularProgressIndicator(Qt::white);
    column->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_centreRow = new QWidget;
    auto* centre = new QHBoxLayout(m_centreRow);
    centre->setSpacing(40);
    QPushButton* back = avIconButton(QStringLiteral("avJumpBack"), kAvReplay10, 36, true);
    m_centrePlay = avIconButton(QStringLiteral("avPlayPause"), kAvPlay, 42, true);
    QPushButton* forward = avIconButton(QStringLiteral("avJumpForward"), kAvForward10, 36, true);
    connect(back, &QPushButton::clicked, this, [this] { handleSeekTap(-kAvJumpSeconds); });
    connect(forward, &QPushButton::clicked, this, [this] { handleSeekTap(kAvJumpSeconds); });
    connect(m_centrePlay, &QPushButton::clicked, this, &AVPlayerControls::togglePlay);
    centre->addWidget(back);
    centre->addWidget(m_centrePlay);
    centre->addWidget(forward);
    column->addWidget(m_centreRow, 0, Qt::AlignCenter);
    column->addStretch();

    m_progress = new AVProgressBar;
    m_progress->onChanged = [this](double value) {
        m_dragging = true;
        m_dragPosition = value * total();
        showControlsTemporarily();
        refresh();
    };
    m_progress->onChangeEnd = [this](double value) {
        if (m_controller)
            m_controller->seekTo(value * total());
        m_dragging = false;
    };
    column->addWidget(m_progress);
    column->addSpacing(8);
    auto* bottom = new QHBoxLayout;
    m_bottomPlay = avIconButton(QStringLiteral("avBottomPlayPause"), kAvPlay, 28, false);
    connect(m_bottomPlay, &QPushButton::clicked, this, &AVPlayerControls::togglePlay);
    bottom->addWidget(m_bottomPlay);
    m_time = new QLabel;
    m_time->setObjectName(QStringLiteral("avTime"));
    m_time->setStyleSheet(QStringLiteral("color: white;"));
    bottom->addWidget(m_time);
    m_liveBadge = avBadge(QStringLiteral("LIVE"));
    bottom->addWidget(m_liveBadge);
    bottom->addStretch();
    m_goLive = new QPushButton(QStringLiteral("GO LIVE"));
    m_goLive->setObjectName(QStringLiteral("avGoLive"));
    m_goLive->setStyleSheet(QStringLiteral("QPushButton { background: #F44336; color: white; font-weight: bold;"
                                           " font-size: 12px; border-radius: 4px; padding: 3px 8px; border: none; }"));
    connect(m_goLive, &QPushButton::clicked, this, [this] {
        if (m_controller)
            m_controller->jumpToLive();
        showControlsTemporarily();
    });
    bottom->addWidget(m_goLive);
    column->addLayout(bottom);

    m_preview = new QWidget(this);
    m_preview->setObjectName(QStringLiteral("avSeekPreview"));
    m_preview->setAttribute(Qt::WA_StyledBackground);
    m_preview->setStyleSheet(QStringLiteral("#avSeekPreview { background: rgba(0, 0, 0, 204);"
                                            " border: 1px solid rgba(255, 255, 255, 77); border-radius: 10px; }"));
    auto* previewColumn = new QVBoxLayout(m_preview);
    m_previewSymbol = new QLabel;
    m_previewSymbol->setStyleSheet(QStringLiteral("font-family: 'Material Icons'; font-size: 32px; color: white;"));
    m_previewJump = new QLabel;
    m_previewJump->setObjectName(QStringLiteral("avSeekPreviewJump"));
    m_previewJump->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold; color: white;"));
    m_previewTarget = new QLabel;
    m_previewTarget->setObjectName(QStringLiteral("avSeekPreviewTarget"));
    m_previewTarget->setStyleSheet(QStringLiteral("font-size: 12px; color: rgba(255, 255, 255, 204);"));
    for (QLabel* label : {m_previewSymbol, m_previewJump, m_previewTarget})
        previewColumn->addWidget(label, 0, Qt::AlignHCenter);

    if (m_controller) {
        connect(m_controller, &AVPlayerController::changed, this, &AVPlayerControls::refresh);
        connect(m_controller, &AVPlayerController::playingStateChanged, this, &AVPlayerControls::refresh);
    }
    showControlsTemporarily();
    refresh();
}

AVPlayerControls::~AVPlayerControls()
{
    m_hideTimer.reset();
    m_previewTimer.reset();
    m_seekDebouncer->cancel();
}

QString AVPlayerControls::formatTime(double seconds)
{
    const qint64 whole = qint64(std::floor(std::max(0.0, seconds)));
    const qint64 hours = whole / 3600;
    const qint64 minutes = (whole % 3600) / 60;
    const qint64 rest = whole % 60;
    const auto two = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    if (hours == 0)
        return two(minutes) + u':' + two(rest);
    return two(hours) + u':' + two(minutes) + u':' + two(rest);
}

double AVPlayerControls::jumpTarget() const
{
    if (!m_controller)
        return 0;
    const AVPlayerValue& value = m_controller->value();
    return std::clamp(value.position + m_pendingJump, value.seekableStart,
                      std::max(value.seekableStart, value.liveEdge));
}

double AVPlayerControls::shownPosition() const
{
    return m_dragging ? m_dragPosition : (m_controller ? m_controller->value().position : 0);
}

double AVPlayerControls::total() const
{
    if (!m_controller)
        return 0;
    return m_controller->liveOnly ? m_controller->value().liveEdge : m_controller->value().duration;
}

void AVPlayerControls::startHideTimer()
{
    m_hideTimer = tk::singleShot(kAvHideDelay, [this] {
        if (m_dragging)
            return;
        m_controlsVisible = false;
        refresh();
    });
}

void AVPlayerControls::showControlsTemporarily()
{
    m_controlsVisible = true;
    refresh();
    startHideTimer();
}

void AVPlayerControls::togglePlay()
{
    if (m_controller) {
        if (m_controller->value().playing)
            m_controller->pause();
        else
            m_controller->play();
    }
    showControlsTemporarily();
}

void AVPlayerControls::handleSeekTap(int delta)
{
    if (!m_controller || !m_properties.seekable || !m_controller->value().initialised)
        return;
    m_pendingJump += delta;
    m_previewVisible = true;
    m_previewTimer = tk::singleShot(kAvPreviewHold, [this] {
        m_previewVisible = false;
        refresh();
    });
    const QPointer<AVPlayerControls> self(this);
    tk::detach(m_seekDebouncer->call([self] {
        if (!self || !self->m_controller)
            return;
        self->m_controller->seekTo(self->jumpTarget());
        self->m_pendingJump = 0;
        self->refresh();
    }));
    showControlsTemporarily();
}

void AVPlayerControls::mousePressEvent(QMouseEvent* event)
{
    showControlsTemporarily();
    QWidget::mousePressEvent(event);
}

void AVPlayerControls::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void AVPlayerControls::layOut()
{
    m_errorOverlay->setGeometry(rect());
    m_overlay->setGeometry(rect());
    m_preview->adjustSize();
    const int y = (height() - m_preview->height()) / 2;
    const int x = m_pendingJump > 0 ? width() - kAvPreviewInset - m_preview->width() : kAvPreviewInset;
    m_preview->move(x, y);
    m_preview->raise();
}

void AVPlayerControls::refresh()
{
    if (!m_controller)
        return;
    const AVPlayerValue& value = m_controller->value();
    const bool seekable = m_properties.seekable;
    m_errorOverlay->setVisible(value.error.has_value());
    m_errorText->setText(value.error.value_or(QStringLiteral("An error occurred")));
    m_overlay->setVisible(m_controlsVisible);
    m_spinner->setVisible(!value.initialised);
    m_centreRow->setVisible(value.initialised);
    const QString playGlyph = avGlyph(value.playing ? kAvPause : kAvPlay);
    m_centrePlay->setText(playGlyph);
    m_bottomPlay->setText(playGlyph);
    m_progress->setVisible(seekable);
    const double whole = total();
    m_progress->setValue(whole > 0 ? shownPosition() / whole : 0);
    m_time->setVisible(seekable);
    m_time->setText(formatTime(shownPosition()) + QStringLiteral(" / ") + formatTime(whole));
    m_liveBadge->setVisible(!seekable);
    m_goLive->setVisible(seekable && value.liveEdge - shownPosition() > kAvGoLiveBehind);
    const bool preview = seekPreviewVisible();
    m_preview->setVisible(preview);
    if (preview) {
        m_previewSymbol->setText(avGlyph(m_pendingJump > 0 ? kAvFastForward : kAvFastRewind));
        m_previewJump->setText((m_pendingJump > 0 ? QStringLiteral("+") : QStringLiteral("-")) +
                               QString::number(std::abs(m_pendingJump)) + u's');
        m_previewTarget->setText(formatTime(jumpTarget()));
        layOut();
    }
}
