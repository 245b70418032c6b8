#pragma once

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tk {
class Animation;
}

// A vertical pager of full-size pages, one page per viewport: a swipe up (the
// wheel, a drag, the Down key) moves to the next page, a swipe down to the one
// before. It is also the page controller its pages move it by. Only the
// visible pages exist: a page is made when it comes into view and destroyed
// once it has left it.
class ShortsPager final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int page READ page NOTIFY pageChanged)

public:
    using PageBuilder = std::function<QWidget*(int index, ShortsPager& pager)>;

    ShortsPager(int count, PageBuilder builder, int initialPage = 0, QWidget* parent = nullptr);
    ~ShortsPager() override;
    Q_DISABLE_COPY_MOVE(ShortsPager)

    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] int page() const { return m_page; }
    // The page on screen; during a move, the page being moved to.
    [[nodiscard]] QWidget* currentPageWidget() const { return m_current; }

    // Moves to `index` over `duration` with a decelerating curve; an index
    // out of range, or a move while another runs, does nothing.
    void animateToPage(int index, std::chrono::milliseconds duration);
    void nextPage(std::chrono::milliseconds duration) { animateToPage(m_page + 1, duration); }
    void previousPage(std::chrono::milliseconds duration) { animateToPage(m_page - 1, duration); }

Q_SIGNALS:
    void pageChanged(int page);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(double progress);
    [[nodiscard]] QWidget* makePage(int index);

    int m_count;
    PageBuilder m_builder;
    int m_page;
    QPointer<QWidget> m_current;
    // The page moving out of view during a move.
    QPointer<QWidget> m_leaving;
    int m_direction = 0;
    std::unique_ptr<tk::Animation> m_move;
    // Wheel movement gathered in the current gesture, in eighths of a degree.
    int m_swipe = 0;
    // Where a drag started, in pager coordinates; none outside a drag.
    std::optional<QPoint> m_dragStart;
};
