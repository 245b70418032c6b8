#pragma once

#include <QPlainTextEdit>

// A text box `lines` lines of its font high, in the theme's font at the
// app's text scale, with `hintText` while empty, in
// the outlined look of the app's one-line inputs: on the page's background,
// corners of 8, a light grey line that turns purple while focused.
class LinesTextBox final : public QPlainTextEdit {
    Q_OBJECT

public:
    LinesTextBox(const QString& hintText, int lines, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LinesTextBox)

    // Lets the box grow with its text, line by line, up to `maxLines`; past
    // that it scrolls. A box is `lines` high at least.
    void setMaxLines(int maxLines);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Keeps the box its lines high in the font it has now.
    void fitHeight();

    int m_lines;
    int m_maxLines;
};
