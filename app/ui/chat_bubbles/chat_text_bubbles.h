#pragma once

#include <QString>

class QWidget;

// The text bubbles' content, each a new parentless widget named after its
// bubble, whose links are its only taps.

// AdminChatBubble: the text (ChatTextRenderer), at most 250 wide and at
// least 50 high.
[[nodiscard]] QWidget* adminChatBubble(const QString& text);

// UserChatBubble: the text (UserChatTextRenderer), at most 200 wide and at
// least 20 high, with two blanks and the time label after it on its last
// line.
[[nodiscard]] QWidget* userChatBubble(const QString& text, const QString& timeLabel);
