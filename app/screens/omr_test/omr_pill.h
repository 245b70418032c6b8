#pragma once

#include <QColor>
#include <QLabel>

// A figure of the OMR summary on a rounded pill of its colour, in white.
class OmrPill final : public QLabel {
    Q_OBJECT

public:
    OmrPill(const QString& text, const QColor& colour, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(OmrPill)

    static inline const QColor kGreen{0x4C, 0xAF, 0x50};
    static inline const QColor kRed{0xF4, 0x43, 0x36};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};
