#pragma once

#include "app/config/style/text_style.h"
#include "app/ui/elided_lines.h"
#include "app/ui/painted_once.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>

// Plain text wrapped to its width and cut to `trimLines` lines, the last one
// ending in "… " and a "read more" toggle; opened, the whole text with a
// "show less" toggle after it. A text that fits shows whole with no toggle.
class ReadMoreText final : public QWidget {
    Q_OBJECT
    // The whole text, cut or not, as the tests find a widget by.
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    ReadMoreText(QString text, const TextStyle& style, int trimLines, QColor toggleColour, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ReadMoreText)

    [[nodiscard]] const QString& text() const { return m_lines.text(); }
    [[nodiscard]] bool isExpanded() const { return m_expanded; }
    // The lines drawn at the current width, the toggle's text included.
    [[nodiscard]] QStringList shownLines() const;
    // Where the toggle is drawn at the current width; empty without one.
    [[nodiscard]] QRect toggleArea() const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The text's lines at one width, opened or not.
    struct Shape {
        int width = -1;
        bool expanded = false;
        QStringList lines;
        // The toggle, drawn at the end of the last line; empty for none.
        QString toggle;
        // The lines as laid out for painting, made at the first paint, so
        // that a repaint only draws their glyphs.
        QList<QStaticText> painted;
    };

    [[nodiscard]] Shape& shapeAt(int width) const;
    [[nodiscard]] Shape makeShape(int width) const;
    void paintLines(QPainter& painter);

    // The whole text's lines at each width, cut at no line.
    ElidedLines m_lines;
    int m_trimLines;
    QColor m_toggleColour;
    bool m_expanded = false;
    // The last few shapes asked for: a list lays its rows out several times
    // at two or three widths.
    mutable QList<Shape> m_shapes;
    // The lines as last painted: a list repaints its rows on every change
    // around them.
    PaintedOnce m_painted;
};
