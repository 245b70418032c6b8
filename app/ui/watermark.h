#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
namespace tk {
class Timer;
}

// The signed-in student's phone number drifting over a video (or a PDF) in
// faint text: a layer over the content that covers its parent and lets every
// tap through. The remote configuration's basic switch WATER_MARK_FOR_VIDEOS
// turns it on; without it, or without a stored user, it is empty. The user
// is read once, when it is made.
class Watermark final : public QWidget {
    Q_OBJECT

public:
    // `wholeHeight`: the text may reach the whole window's height (the PDF
    // viewer); players leave it clear. It covers `parent`, the content's
    // stack, and follows its size.
    explicit Watermark(bool wholeHeight = false, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(Watermark)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void coverParent();
};

// The moving text itself: at the bottom-left corner of the layer at first,
// then every kMovePeriodMs at a random place, measured from the layer's left
// and bottom edges.
class WatermarkBuilder final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMovePeriodMs = 5000;

    WatermarkBuilder(QString text, bool wholeHeight, QWidget* parent = nullptr);
    ~WatermarkBuilder() override;
    Q_DISABLE_COPY_MOVE(WatermarkBuilder)

    [[nodiscard]] double leftOffset() const { return m_left; }
    [[nodiscard]] double bottomOffset() const { return m_bottom; }

    // A place for the text in a window of `window` size: a uniformly random
    // fraction of the width less 80, or, for the vertical offset, of the
    // height (landscape, or `wholeHeight`) or the height divided by 3.5.
    [[nodiscard]] static double randomPosition(QSize window, bool vertical, bool wholeHeight);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void jump();
    void place();

    bool m_wholeHeight;
    double m_left = 0;
    double m_bottom = 0;
    QLabel* m_text;
    std::unique_ptr<tk::Timer> m_timer;
};
