#pragma once

#include <QtGlobal>

#include <functional>

class QVBoxLayout;
class QWidget;

// What the tabs of a series' tests screen share.
namespace test_tab {

// Gives `tab` a column without margins holding `content` when there is one.
QVBoxLayout* fill(QWidget* tab, QWidget* content);

// `card` (taken over) with the list's spacing around it, as the cards of
// the tab's list stand.
[[nodiscard]] QWidget* spaced(QWidget* card);

// The tab's vertical list of `count` cards, each made when it comes near
// the visible part.
[[nodiscard]] QWidget* cardList(qsizetype count, std::function<QWidget*(int index)> card);

} // namespace test_tab
