#pragma once

#include "app/config/style/text_style.h"
#include "app/ui/elided_lines.h"

#include <QString>
#include <QStringList>
#include <QWidget>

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

    [[nodiscard]] const QString& text() const { return m_lines.text(); }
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
    ElidedLines m_lines;
};
