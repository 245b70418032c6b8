#pragma once

#include "app/config/style/text_style.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>

// Plain text wrapped to at most `maxLines` lines at the width it is given,
// the last line cut with an ellipsis when the text goes on; as tall as the
// lines it shows.
class ElidedText final : public QWidget {
    Q_OBJECT
    // The whole text, cut or not, as the tests find a widget by.
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    ElidedText(QString text, const TextStyle& style, int maxLines, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ElidedText)

    [[nodiscard]] const QString& text() const { return m_text; }
    // The lines as drawn at the current width.
    [[nodiscard]] QStringList shownLines() const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The lines at a width, kept for the last few widths asked: a list lays
    // its rows out many times, asking for the size at the width the text
    // has and the height at the width it is about to get, and breaking the
    // text anew each time is what such a pass would spend most of its time
    // on.
    [[nodiscard]] const QStringList& linesAt(int width) const;
    [[nodiscard]] QStringList breakLines(int width) const;
    // The width of the text on one line.
    [[nodiscard]] int naturalWidth() const;

    QString m_text;
    int m_maxLines;
    mutable QList<std::pair<int, QStringList>> m_linesByWidth;
    mutable int m_naturalWidth = -1;
};
