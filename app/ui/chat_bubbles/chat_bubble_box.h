#pragma once

#include <QColor>
#include <QWidget>

class QVBoxLayout;

// The box a chat bubble sits in: a fill whose corners each have their own
// radius (the corner next to the sender stays sharper), and on the admin
// side a light shadow under it. Its content goes into its column, inside a
// padding of its own; it is between kMinimumWidth and kMaximumWidth wide.
class ChatBubbleBox final : public QWidget {
    Q_OBJECT

public:
    struct Corners {
        double topLeft = 0;
        double topRight = 0;
        double bottomRight = 0;
        double bottomLeft = 0;
    };

    static constexpr int kMinimumWidth = 50;
    static constexpr int kMaximumWidth = 300;

    ChatBubbleBox(QColor fill, Corners corners, bool shadow, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ChatBubbleBox)

    [[nodiscard]] QColor fill() const { return m_fill; }
    [[nodiscard]] QVBoxLayout* column() const { return m_column; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    Corners m_corners;
    bool m_shadow;
    QVBoxLayout* m_column;
};
