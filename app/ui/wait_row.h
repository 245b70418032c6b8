#pragma once

#include "toolkit/widgets/progress_arc.h"

#include <QFont>
#include <QSize>
#include <QStaticText>
#include <QString>
#include <QWidget>

// The wait dialog's content, painted as one widget: inside the alert
// padding, a gap, the turning progress arc, a gap and "Please wait...",
// which wraps when the dialog is too narrow for one line. The dialog is made anew for
// every wait, so the row skips the layout and label a row of widgets would
// make and measure each time, and the laid-out text is kept between rows.
class WaitRow final : public QWidget {
    Q_OBJECT
    // What the row reads, for whoever looks for shown texts.
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    static constexpr int kPadding = 24;
    static constexpr int kGap = 20;

    explicit WaitRow(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(WaitRow)

    [[nodiscard]] static QString text();
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where the arc goes.
    [[nodiscard]] QRect arcArea() const;
    // The text laid out in a font at a width (-1: on one line), with its
    // size as a word-wrapped label measures it.
    struct LaidOut {
        QFont font;
        int width = 0;
        QStaticText laidOut;
        QSize size;
    };
    // Kept for the next rows: every wait dialog shows the same words.
    [[nodiscard]] static LaidOut layOut(const QFont& font, int width);
    // The text in the row's font, on one line when `width` holds it, else
    // wrapped at `width`.
    [[nodiscard]] LaidOut laidOut(int width) const;
    // The width left for the text in a row `rowWidth` wide.
    [[nodiscard]] static int textWidthAt(int rowWidth);

    tk::ProgressArc m_arc;
};
