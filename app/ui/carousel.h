#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

namespace tk {
class Animation;
class Timer;
} // namespace tk

// A row of pages shown one at a time that slides by itself to the next page,
// wrapping from the last to the first, on the toolkit clock. Each page is
// `viewportFraction` of the view's width, so below 1 its neighbours show at
// the sides. The page in the middle of the view is full size; a page sliding
// in or out shrinks by `enlargeFactor` times its distance from the middle.
// The first page shows first. Its height follows its width at `aspectRatio`,
// or is `landscapeHeight` while its window is wider than high and
// `portraitHeight` otherwise.
class Carousel final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        std::chrono::milliseconds autoPlayInterval{4000};
        std::chrono::milliseconds transition{800};
        double enlargeFactor = 0.3;
        // Width over height.
        double aspectRatio = 16.0 / 9.0;
        std::optional<int> landscapeHeight;
        std::optional<int> portraitHeight;
        // Of the view's width, above 0 and at most 1.
        double viewportFraction = 1.0;
    };

    // Takes the pages over.
    Carousel(QList<QWidget*> pages, Properties properties, QWidget* parent = nullptr);
    ~Carousel() override;
    Q_DISABLE_COPY_MOVE(Carousel)

    // The page in the middle of the view, or the one being slid in.
    [[nodiscard]] int currentIndex() const { return m_current; }
    [[nodiscard]] int count() const { return int(m_pages.size()); }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void advance();
    // Places the pages for a view `offset` pages past the current one.
    void placePages(double offset);

    Properties m_properties;
    QList<QPointer<QWidget>> m_pages;
    int m_current = 0;
    std::unique_ptr<tk::Timer> m_autoPlay;
    std::unique_ptr<tk::Animation> m_slide;
};
