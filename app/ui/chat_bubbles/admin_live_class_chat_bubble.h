#pragma once

#include <QString>

class QWidget;
struct ChatData;

// AdminLiveClassChatBubble, a live class announced in a chat: its thumbnail
// (the message's image, 200 by 200, cropped to fill, a play-circle icon over
// its middle) or, without one, a live-TV icon; then the caption. A tap on
// either runs the live-class flow (LiveVideoHelper::videoClick) for the
// class the message names (CourseLiveData::fromChat), as a folder course's
// when the message says so; a message without the flag counts as none. A
// new parentless widget.
[[nodiscard]] QWidget* adminLiveClassChatBubble(const ChatData& chat);
