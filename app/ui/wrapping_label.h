#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <QVarLengthArray>

#include <utility>

// A word-wrapped plain text label that remembers its heights. A layout pass
// asks a wrapped label for its height at a few widths in turn (with and
// without a scroll bar, a row's share), and QLabel lays the whole text out
// for each answer; this one answers a width that holds the text on one line
// without a layout, and lays the text out once for each of the last few
// other widths, until the text or font changes.
class WrappingLabel final : public QLabel {
    Q_OBJECT

public:
    explicit WrappingLabel(const QString& text, QWidget* parent = nullptr);

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Forgets the heights when the text or font they were for has changed.
    void checkCache() const;
    void forget() const;

    static constexpr qsizetype kRememberedWidths = 4;
    mutable QString m_cachedText;
    mutable QFont m_cachedFont;
    mutable int m_oneLineWidth = -1;
    mutable int m_oneLineHeight = 0;
    mutable QVarLengthArray<std::pair<int, int>, kRememberedWidths> m_heights;
};
