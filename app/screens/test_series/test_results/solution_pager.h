#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tk {
class Animation;
}

// A row of pages shown one at a time, each made when it first comes into
// view, that the student drags sideways with the mouse; a drag past a fifth
// of the width (or a quick flick) settles on the next page in its direction.
// The pager takes the height of the page it shows, so the column around it
// scrolls.
class SolutionPager final : public QWidget {
    Q_OBJECT

public:
    // Makes the new parentless page for an index; the pager takes it over.
    using PageBuilder = std::function<QWidget*(int index)>;

    static constexpr std::chrono::milliseconds kSlideTime{100};

    // `initialPage` is clamped to the pages.
    SolutionPager(int pageCount, int initialPage, PageBuilder builder, QWidget* parent = nullptr);
    ~SolutionPager() override;
    Q_DISABLE_COPY_MOVE(SolutionPager)

    [[nodiscard]] int currentPage() const { return m_current; }
    [[nodiscard]] int pageCount() const { return m_count; }
    // The page made for `index`, or null while it has not been shown.
    [[nodiscard]] QWidget* page(int index) const;

    // Slides to `index` over kSlideTime on the standard ease curve; nothing
    // for an index outside the pages.
    void animateToPage(int index);
    void nextPage() { animateToPage(m_current + 1); }
    void previousPage() { animateToPage(m_current - 1); }
    // Off: the pages change only through the calls above, never by a drag.
    void setDragEnabled(bool enabled) { m_dragEnabled = enabled; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void pageChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* ensurePage(int index);
    // Places the pages for a view `offset` pages from the first.
    void placePages(double offset);
    void settle(int index);

    int m_count;
    int m_current;
    PageBuilder m_builder;
    QList<QPointer<QWidget>> m_pages;
    double m_offset = 0;
    std::unique_ptr<tk::Animation> m_slide;
    // The drag's start: pointer x, the offset then, and when it began.
    std::optional<double> m_dragX;
    double m_dragOffset = 0;
    qint64 m_dragStartedAt = 0;
    bool m_dragging = false;
    bool m_dragEnabled = true;
};
