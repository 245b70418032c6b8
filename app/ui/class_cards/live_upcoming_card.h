#pragma once

#include "app/ui/class_cards/live_class_card.h"
#include "app/ui/elided_lines.h"
#include "app/ui/image_builder.h"

#include <QStringList>

// One live or upcoming class in the default design: the picture (locked or
// not) and a column with the title, then while live "Watch " and the
// view-PDF icon (when the class has a PDF), and for an upcoming class when it
// goes live, in red. The card paints its box, picture, title and when-line
// itself, so a long timetable makes few widgets; only the buttons and the
// lock are widgets.
class LiveUpcomingCard final : public LiveClassCard {
    Q_OBJECT
    // What the card paints, as the tests find it by: the title, then the
    // when-line of an upcoming class.
    Q_PROPERTY(QStringList texts READ texts CONSTANT)

public:
    LiveUpcomingCard(const CourseLiveData& liveClass, bool isLive, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LiveUpcomingCard)

    [[nodiscard]] QStringList texts() const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where the parts go in a card `width` wide.
    struct Parts {
        QRect picture;
        QRect title;
        // The when-line, or the row of buttons while live.
        QRect second;
        int height = 0;
    };
    [[nodiscard]] Parts partsAt(int width) const;
    [[nodiscard]] int secondHeight() const;
    // The card's width without its text column.
    [[nodiscard]] int widthBesideText() const;
    void placeChildren();

    ElidedLines m_title;
    // When an upcoming class goes live; empty while live.
    QString m_when;
    // The when-line's height in the card's font, once measured.
    mutable int m_whenHeight = -1;
    PaintedPicture m_picture;
    // "Watch " and the view-PDF icon while live.
    QWidget* m_actions = nullptr;
    QWidget* m_lock = nullptr;
};
