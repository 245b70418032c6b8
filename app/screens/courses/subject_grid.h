#pragma once

#include <QList>
#include <QScrollArea>

// Subject cards in rows of cells at most 250 wide, as many as fit, 10 apart
// and 5 from the edges, square on a tablet-sized window and 0.9 as wide as
// high elsewhere; laid out anew on resize. Takes the cards over.
class SubjectGrid final : public QScrollArea {
    Q_OBJECT

public:
    explicit SubjectGrid(QList<QWidget*> cards, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(SubjectGrid)

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCards();

    QWidget* m_content;
    QList<QWidget*> m_cards;
};
