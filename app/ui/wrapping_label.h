#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QVarLengthArray>

#include <memory>
#include <optional>
#include <utility>

// A word-wrapped plain text label that shapes its text once. A layout pass
// asks a wrapped label for its size hints and for its height at a few
// widths in turn (with and without a scroll bar, a row's share), and QLabel
// shapes and lays the whole text out again for each answer: four times for
// its hints alone. This one keeps the text shaped and breaks it into lines
// at each width QLabel would try, giving QLabel's own sizes; it answers a
// width that holds the text unwrapped without breaking it, and remembers
// the heights of the last few other widths, until anything they depend on
// changes. A label it cannot measure so (margins, an indent, a frame, tabs,
// right-to-left or right-aligned text, selectable text, a buddy) answers
// from QLabel, remembering heights all the same.
class WrappingLabel final : public QLabel {
    Q_OBJECT

public:
    explicit WrappingLabel(const QString& text, QWidget* parent = nullptr);
    ~WrappingLabel() override;
    Q_DISABLE_COPY_MOVE(WrappingLabel)

    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

private:
    class ShapedText;

    // What QLabel's sizes depend on.
    struct Setup {
        QString text;
        QFont font;
        QSize minimum;
        QSize maximum;
        QMargins contents;
        int margin = 0;
        int indent = 0;
        int frame = 0;
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::PlainText;
        Qt::TextInteractionFlags interaction;
        bool wordWrap = false;
        bool hasBuddy = false;
        bool operator==(const Setup&) const = default;
    };
    // QLabel's hints, and the narrowest width that holds the text without
    // wrapping with the height there.
    struct Measures {
        QSize hint;
        QSize minimum;
        int unwrappedWidth = 0;
        int unwrappedHeight = 0;
    };

    [[nodiscard]] Setup setup() const;
    // Whether breaking the shaped text into lines gives QLabel's sizes,
    // decided once for each setup.
    [[nodiscard]] bool measuresItself() const;
    [[nodiscard]] const Measures& measures() const;
    // The text shaped in the label's font, kept until either changes.
    [[nodiscard]] ShapedText& shaped() const;
    // QLabel's size for the text wrapped at `width`; below 0, its preferred
    // shape.
    [[nodiscard]] QSize sizeAt(int width) const;
    // Forgets what was measured when what it depends on has changed.
    void checkCache() const;
    void forget() const;

    static constexpr qsizetype kRememberedWidths = 4;
    mutable Setup m_setup;
    mutable std::optional<bool> m_measuresItself;
    mutable std::unique_ptr<ShapedText> m_shaped;
    mutable std::optional<Measures> m_measures;
    mutable QVarLengthArray<std::pair<int, int>, kRememberedWidths> m_heights;
};
