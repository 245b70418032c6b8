#pragma once

#include <QList>
#include <QWidget>

// Children laid out in rows that wrap at the width given, each row centred,
// `spacing` pixels between children and between rows; each child at its
// size hint. As tall as its rows.
class CentredWrap final : public QWidget {
    Q_OBJECT

public:
    explicit CentredWrap(int spacing, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CentredWrap)

    // Takes `child` over and puts it after the others.
    void add(QWidget* child);
    [[nodiscard]] const QList<QWidget*>& items() const { return m_items; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the children for `width` when `place`; the height either way.
    int arrange(int width, bool place) const;

    int m_spacing;
    QList<QWidget*> m_items;
};
