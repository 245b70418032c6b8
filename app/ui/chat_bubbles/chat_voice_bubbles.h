#pragma once

#include <QString>

class QWidget;

// The voice-note bubbles' content: a VoiceNotePlayer for the note, its
// controller made with the bubble and released when the bubble goes. New
// parentless widgets named after their bubbles.

// AdminVoiceChatBubble: the player, counting from 5 seconds until the real
// length is known, and a gap of 10.
[[nodiscard]] QWidget* adminVoiceChatBubble(const QString& audioUrl);
// UserVoiceChatBubble: the player, counting from 5000 seconds, and the time
// label.
[[nodiscard]] QWidget* userVoiceChatBubble(const QString& audioUrl, const QString& timeLabel);
