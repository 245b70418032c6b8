#pragma once

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>

#include <optional>

// A label of one unwrapped line of plain text that measures the text once
// for its size hints. QLabel lays the text out three times for them (at its
// natural, narrowest and widest widths), which for one unwrapped line give
// the same size; a list of buttons asks every label for its hints. Any
// other label (wrapped, rich text, no text, margins, an indent, a frame or
// a buddy) answers as QLabel does.
class OneLineLabel final : public QLabel {
    Q_OBJECT

public:
    explicit OneLineLabel(const QString& text, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

private:
    // Whether the one measurement gives QLabel's answer.
    [[nodiscard]] bool isPlainLine() const;

    mutable QString m_measuredText;
    mutable QFont m_measuredFont;
    mutable std::optional<QSize> m_measured;
};
