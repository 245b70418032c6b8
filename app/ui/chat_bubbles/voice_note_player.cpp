#include "app/ui/chat_bubbles/voice_note_player.h"

#include "app/ui/material_icon_font.h"
#include "app/ui/text_style_apply.h"
#include "platform/player/video_controller_factory.h"
#include "platform/player/video_time_text.h"
#include "toolkit/async/uncaught_error.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr MaterialIcon kVoicePlayIcon{0xE037};   // play_arrow
constexpr MaterialIcon kVoicePauseIcon{0xE034};  // pause
constexpr MaterialIcon kVoiceReplayIcon{0xE5D5}; // refresh
constexpr MaterialIcon kVoiceFailedIcon{0xE5CD}; // close
constexpr int kVoiceIconSide = 26;
constexpr int kVoicePadding = 8;
constexpr int kVoicePlayerWidth = 180;
const QColor kVoicePlayerBackground{0xFF37474F};

} // namespace

VoiceNotePlayer::VoiceNotePlayer(const QString& audioUrl, double nominalSeconds, QWidget* parent)
    : TappableCard([this] { tap(); }, parent), m_nominalSeconds(nominalSeconds), m_time(new QLabel), m_error(new QLabel)
{
    setObjectName(QStringLiteral("voiceNotePlayer"));
    setCursor(Qt::PointingHandCursor);
    setMinimumWidth(kVoicePlayerWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kVoicePadding, 6, 12, 6);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    column->addLayout(row);
    m_time->setObjectName(QStringLiteral("voiceNoteTime"));
    applyTextStyle(m_time, {.color = tk::Color(0xFFFFFFFF), .fontSize = 10, .fontWeight = 700});
    m_error->setObjectName(QStringLiteral("voiceNoteError"));
    m_error->setWordWrap(true);
    m_error->setTextFormat(Qt::PlainText);
    applyTextStyle(m_error, {.color = tk::Color(0xFFFFFFFF), .fontSize = 10});
    m_error->hide();
    try {
        m_controller = player::makeVideoController({QUrl(audioUrl), {}, true});
    } catch (const std::runtime_error& failure) {
        m_error->setText(QString::fromUtf8(failure.what()));
        m_error->show();
    }
    m_icon = m_controller ? kVoicePlayIcon : kVoiceFailedIcon;
    // Room for the button, which the player paints.
    row->addSpacing(kVoiceIconSide);
    row->addStretch();
    row->addWidget(m_time);
    column->addWidget(m_error);
    if (m_controller) {
        m_subscription = m_controller->addListener(
            [this](const player::VideoPlayerValue& value) { tk::guarded([&] { showValue(value); }); });
        showValue(m_controller->value());
    } else {
        m_time->setText(player::videoTimeText(m_nominalSeconds));
    }
}

VoiceNotePlayer::~VoiceNotePlayer()
{
    m_subscription.cancel();
    if (m_controller)
        m_controller->release();
}

QString VoiceNotePlayer::timeText() const
{
    return m_time->text();
}

QString VoiceNotePlayer::errorText() const
{
    return m_error->isHidden() ? QString() : m_error->text();
}

void VoiceNotePlayer::showValue(const player::VideoPlayerValue& value)
{
    const double length = value.duration > 0 ? value.duration : m_nominalSeconds;
    m_time->setText(player::videoTimeText(std::max(0.0, length - value.position)));
    if (value.hasError())
        m_icon = kVoiceFailedIcon;
    else if (value.isFinished())
        m_icon = kVoiceReplayIcon;
    else if (value.isPlaying)
        m_icon = kVoicePauseIcon;
    else
        m_icon = kVoicePlayIcon;
    update();
    m_error->setText(value.errorDescription);
    m_error->setVisible(value.hasError());
}

void VoiceNotePlayer::tap()
{
    if (!m_controller || m_controller->value().hasError())
        return;
    const player::VideoPlayerValue& value = m_controller->value();
    if (value.isPlaying)
        m_controller->pause();
    else if (value.isInitialized)
        m_controller->play();
    else
        m_controller->initializeAndPlay();
}

void VoiceNotePlayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kVoicePlayerBackground);
    painter.drawRoundedRect(rect(), 18, 18);
    const QRectF glyph(kVoicePadding, (height() - kVoiceIconSide) / 2.0, kVoiceIconSide, kVoiceIconSide);
    drawMaterialIcon(painter, glyph, m_icon, Qt::white);
}
