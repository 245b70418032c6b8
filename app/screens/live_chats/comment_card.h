#pragma once

#include "app/models/live/live_comment_model.h"
#include "app/ui/painted_once.h"

#include <QFont>
#include <QStaticText>
#include <QString>
#include <QWidget>

// One message of the live chat: the sender's avatar letter and name, the
// text, and the time it was posted at the right of the text. The
// institute's messages show their whole text with its addresses as links;
// a student's is cut to five lines with "read more". On the player every
// background is half transparent and the name and text are white. A pinned
// card starts with a pin and sits closer to the sides.
//
// The card paints its box, avatar, name and time itself, once per size, and
// holds only the text as a child: a chat list makes a page of cards at once
// and repaints them on every message that arrives.
class CommentCard final : public QWidget {
    Q_OBJECT
    // The sender's name as shown, for the tests to find a card by.
    Q_PROPERTY(QString senderName READ senderName CONSTANT)
    Q_PROPERTY(QString timeText READ timeText CONSTANT)

public:
    CommentCard(LiveCommentModel message, bool pinned, bool onPlayer, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CommentCard)

    [[nodiscard]] const LiveCommentModel& message() const { return m_message; }
    [[nodiscard]] const QString& senderName() const { return m_name; }
    // "hh:mm a" in local time; empty when the message has no readable time.
    [[nodiscard]] const QString& timeText() const { return m_time; }
    [[nodiscard]] QWidget* textView() const { return m_text; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] bool isAdmin() const;
    [[nodiscard]] int sideMargin() const;
    // The box's inside, laid out `width` wide.
    [[nodiscard]] QRect boxAt(int width, int height) const;
    [[nodiscard]] int textWidthAt(int width) const;
    [[nodiscard]] int headerHeight() const;
    void updateFonts();
    void placeText();
    // The box, avatar, name and time.
    void paintCard(QPainter& painter);

    LiveCommentModel m_message;
    bool m_pinned;
    bool m_onPlayer;
    QString m_name;
    QString m_initial;
    QString m_time;
    QWidget* m_text;
    QFont m_nameFont;
    QFont m_initialFont;
    QFont m_timeFont;
    // The header's texts laid out for painting: a chat repaints its cards on
    // every message that arrives.
    QStaticText m_shownInitial;
    QStaticText m_shownTime;
    QStaticText m_shownName;
    int m_shownNameWidth = -1;
    PaintedOnce m_painted;
};
