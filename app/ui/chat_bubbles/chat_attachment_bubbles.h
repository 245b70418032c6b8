#pragma once

#include <QString>

class QWidget;

// The content of the bubbles of a picture, a video or a PDF, each a new
// parentless widget named after its bubble. The admin side shows a caption
// when it is not blank; the user side shows the time label instead.

// AdminChatImageBubble: the picture with its full-screen button, the
// caption, a gap of 20; a tap anywhere shows the picture full screen.
[[nodiscard]] QWidget* adminChatImageBubble(const QString& imageUrl, const QString& caption);
// UserChatImageBubble: the picture (its text white), then the time label;
// only the button shows it full screen.
[[nodiscard]] QWidget* userChatImageBubble(const QString& imageUrl, const QString& timeLabel);

// AdminVideoChatBubble: a play-circle icon of size 50, the caption, a gap of
// 20; a tap anywhere opens the general player for `url`, with its app bar,
// not playing by itself.
[[nodiscard]] QWidget* adminVideoChatBubble(const QString& url, const QString& caption);
// UserVideoChatBubble: the icon and the time label; taps as on the admin side.
[[nodiscard]] QWidget* userVideoChatBubble(const QString& url, const QString& timeLabel);

// AdminPdfChatBubble: the PDF icon, 55 by 55, the caption, a gap of 20; a tap
// on the icon opens the PDF viewer for `url` in the "Others" grouping.
[[nodiscard]] QWidget* adminPdfChatBubble(const QString& url, const QString& caption);
// UserPdfChatBubble: the icon and the time label; a tap anywhere opens the
// viewer.
[[nodiscard]] QWidget* userPdfChatBubble(const QString& url, const QString& timeLabel);
