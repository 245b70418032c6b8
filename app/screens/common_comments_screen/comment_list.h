#pragma once

#include <QList>

#include <chrono>
#include <functional>

class QScrollArea;
class QWidget;

// The scrolling lists of the comment and reply pages.
namespace comment_list {

// How long the list takes to come back to its top, the newest entry.
constexpr std::chrono::milliseconds kScrollToNewest{500};

// `cards` one under another, top to bottom, in a new parentless widget;
// an empty widget for none.
[[nodiscard]] QWidget* cardColumn(const QList<QWidget*>& cards);
// Brings `list` back to its top, animated, ease-in-out.
void scrollToNewest(QScrollArea* list);

} // namespace comment_list
