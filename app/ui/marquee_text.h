#pragma once

#include <QString>
#include <QWidget>

#include <memory>

struct TextStyle;
namespace tk {
class Timer;
}

// One line of text that runs sideways without pause, left to right text,
// moving to the left at kSpeed with kGap between one pass and the next. It
// moves on the toolkit clock while shown and stands still while animations
// are off.
class MarqueeText final : public QWidget {
    Q_OBJECT

public:
    // Logical pixels a second.
    static constexpr double kSpeed = 15;
    // Logical pixels between the end of the text and its next pass.
    static constexpr double kGap = 100;

    MarqueeText(QString text, const TextStyle& style, QWidget* parent = nullptr);
    ~MarqueeText() override;
    Q_DISABLE_COPY_MOVE(MarqueeText)

    [[nodiscard]] const QString& text() const { return m_text; }
    // How far the text has run, in logical pixels; back to 0 after each pass.
    [[nodiscard]] double offset() const { return m_offset; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    [[nodiscard]] double passLength() const;

    QString m_text;
    double m_offset = 0;
    std::unique_ptr<tk::Timer> m_timer;
};
