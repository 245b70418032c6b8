#pragma once

#include <QString>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class QTextDocument;

// A notification card's title or body in Qt rich text. A history shows two
// on every card, and a word-wrapped rich-text label lays its text out anew
// for every size it is asked about and again to paint; this view keeps one
// document and lays it out again only for another width or font. It draws
// as such a label would (left aligned, centred in a taller box, in the
// palette's window text colour). A press and release on the same link emits
// linkActivated with its address; a press elsewhere goes on to the card
// beneath, which opens the notification's screen.
class NotificationTextView final : public QWidget {
    Q_OBJECT
    // The text as a reader sees it.
    Q_PROPERTY(QString plainText READ toPlainText)

public:
    // Shows `document`, made from `markup`, wrapped at word boundaries or,
    // with `breakLongWords`, also inside a word too long for a line (an
    // address in a narrow chat card).
    NotificationTextView(std::unique_ptr<QTextDocument> document, QString markup, bool breakLongWords = false,
                         QWidget* parent = nullptr);
    ~NotificationTextView() override;
    Q_DISABLE_COPY_MOVE(NotificationTextView)

    // The rich text shown.
    [[nodiscard]] const QString& markup() const { return m_markup; }
    [[nodiscard]] QString toPlainText() const;
    // The address of the link drawn at `point`, or an empty one.
    [[nodiscard]] QString anchorAt(QPoint point) const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

Q_SIGNALS:
    void linkActivated(const QString& link);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The document's height laid out `width` wide.
    [[nodiscard]] double documentHeightAt(int width) const;
    // Where the text starts in the view: its top, centred when the view is
    // taller than the text.
    [[nodiscard]] QPoint textOrigin() const;

    std::unique_ptr<QTextDocument> m_document;
    QString m_markup;
    // The width the document was last laid out at.
    mutable int m_laidOutWidth = -1;
    // Heights at the widths asked about last, oldest first.
    mutable std::vector<std::pair<int, int>> m_heights;
    QString m_pressedAnchor;
};
