#pragma once

#include <QWidget>

#include <functional>

class QHBoxLayout;

// The dark top bar of the OMR exam page and its summary, filled from the
// left by the page.
class OmrExamBar final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 48;

    explicit OmrExamBar(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(OmrExamBar)

    // A back arrow (tool tip "Back").
    void addBackArrow(std::function<void()> onPressed);
    void addTitle(const QString& title);
    // A clock icon beside `countdown`, or above it.
    void addClock(QWidget* countdown, bool iconAbove);
    // The menu button at the right end (tool tip "Menu").
    void addMenu(std::function<void()> onPressed);

private:
    QHBoxLayout* m_row;
};
