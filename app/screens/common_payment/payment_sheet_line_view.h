#pragma once

#include "app/config/style/text_style.h"

#include <QStaticText>
#include <QString>
#include <QStringList>
#include <QWidget>

// One line of the payment sheet's breakdown: its label, word-wrapped at the
// left, and its amount at the right, both centred on the line's height. The
// line paints both itself: a sheet opens with several of them at once, and
// two labels in a row layout would be three widgets and a layout each.
class PaymentSheetLineView final : public QWidget {
    Q_OBJECT
    // The label and the amount, as a reader sees them.
    Q_PROPERTY(QStringList texts READ texts CONSTANT)

public:
    PaymentSheetLineView(QString label, QString value, const TextStyle& style, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PaymentSheetLineView)

    [[nodiscard]] QStringList texts() const { return {m_label, m_value}; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays both texts out in the current font, once per font.
    void prepare() const;
    // The label's room on the line `width` wide.
    [[nodiscard]] int labelRoom(int width) const;
    // The label's height in `room`: one line when it fits unbroken.
    [[nodiscard]] int labelHeight(int room) const;
    [[nodiscard]] int lineHeight() const;

    QString m_label;
    QString m_value;
    mutable QStaticText m_shownLabel;
    mutable QStaticText m_shownValue;
    mutable bool m_prepared = false;
    mutable int m_labelWidth = 0;
    // The amount's width with the gap before it; 0 without an amount.
    mutable int m_valueWidth = 0;
    // The label's height when it wraps, at the room last asked about.
    mutable int m_wrappedRoom = -1;
    mutable int m_wrappedHeight = 0;
};
