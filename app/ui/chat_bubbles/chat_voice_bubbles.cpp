#include "app/ui/chat_bubbles/chat_voice_bubbles.h"

#include "app/ui/chat_bubbles/chat_bubble_parts.h"
#include "app/ui/chat_bubbles/voice_note_player.h"

#include <QVBoxLayout>

namespace {

constexpr double kAdminVoiceNominalSeconds = 5;
constexpr double kUserVoiceNominalSeconds = 5000;
constexpr int kAdminVoiceGap = 10;

} // namespace

QWidget* adminVoiceChatBubble(const QString& audioUrl)
{
    QVBoxLayout* layout = nullptr;
    QWidget* bubble = ChatBubbleParts::column(QStringLiteral("AdminVoiceChatBubble"), &layout);
    layout->addWidget(new VoiceNotePlayer(audioUrl, kAdminVoiceNominalSeconds));
    layout->addSpacing(kAdminVoiceGap);
    return bubble;
}

QWidget* userVoiceChatBubble(const QString& audioUrl, const QString& timeLabel)
{
    QVBoxLayout* layout = nullptr;
    QWidget* bubble = ChatBubbleParts::column(QStringLiteral("UserVoiceChatBubble"), &layout);
    layout->addWidget(new VoiceNotePlayer(audioUrl, kUserVoiceNominalSeconds));
    layout->addWidget(ChatBubbleParts::userTimeLabel(timeLabel));
    return bubble;
}
