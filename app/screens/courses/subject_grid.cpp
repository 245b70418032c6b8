#include "app/screens/courses/subject_grid.h"

#include "app/helpers/ui_helper_layout.h"
#include "app/screens/courses/course_style.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSubjectGridInset = 5;

} // namespace

SubjectGrid::SubjectGrid(QList<QWidget*> cards, QWidget* parent)
    : QScrollArea(parent), m_content(new QWidget), m_cards(std::move(cards))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (QWidget* card : m_cards)
        card->setParent(m_content);
    setWidget(m_content);
}

void SubjectGrid::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    placeCards();
}

void SubjectGrid::placeCards()
{
    const int width = viewport()->width();
    const int room = width - 2 * kSubjectGridInset;
    const int gap = course_style::kGap;
    const int columns = std::max(1, int(std::ceil(double(room + gap) / (course_style::kSubjectCellMaxWidth + gap))));
    const double cellWidth = double(room - (columns - 1) * gap) / columns;
    const double ratio =
        UIHelper::isTabletScreen(this) ? course_style::kSubjectRatioTablet : course_style::kSubjectRatio;
    const int cellHeight = int(cellWidth / ratio);
    for (int i = 0; i < m_cards.size(); ++i) {
        const int column = i % columns;
        const int row = i / columns;
        m_cards[i]->setGeometry(int(kSubjectGridInset + column * (cellWidth + gap)),
                                kSubjectGridInset + row * (cellHeight + gap), int(cellWidth), cellHeight);
    }
    const int rows = (int(m_cards.size()) + columns - 1) / columns;
    m_content->setFixedSize(width, 2 * kSubjectGridInset + rows * cellHeight + std::max(0, rows - 1) * gap);
}
