#pragma once

#include <QPlainTextEdit>

// The multi-line field of the ask form and the comment sheet: `hint` while
// empty, as high as its text between `minLines` and `maxLines` lines (it
// scrolls beyond), plain text only.
class DoubtTextField final : public QPlainTextEdit {
    Q_OBJECT

public:
    DoubtTextField(const QString& hint, int minLines, int maxLines, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DoubtTextField)

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();

    int m_minLines;
    int m_maxLines;
};
