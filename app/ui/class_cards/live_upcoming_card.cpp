#include "app/ui/class_cards/live_upcoming_card.h"

#include "app/models/courses/course_text.h"
#include "app/ui/class_cards/class_card_parts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace parts = class_card_parts;

LiveUpcomingCard::LiveUpcomingCard(const CourseLiveData& liveClass, bool isLive, QWidget* parent)
    : LiveClassCard(liveClass, isLive, parent)
{
    setObjectName(QStringLiteral("LiveUpcomingCard"));
    auto* row = parts::cardRow(this);
    row->addWidget(parts::picture({.url = parts::liveCardPicture(liveClass), .locked = m_locked}), 0, Qt::AlignTop);
    auto* column = parts::textColumn();
    column->addWidget(parts::title(courseText(liveClass.title), 2));
    if (isLive) {
        auto* actions = new QHBoxLayout;
        actions->addWidget(parts::watchButton(QStringLiteral("Watch "), [this] { watch(); }));
        if (m_pdfs.any())
            actions->addWidget(parts::viewPdfIcon([this] { viewPdf(); }));
        actions->addStretch();
        column->addLayout(actions);
    } else {
        column->addWidget(parts::clockLine(QStringLiteral("Live at ") + courseText(liveClass.dateAndTime), 0xFFF44336));
    }
    column->addStretch();
    row->addLayout(column, 1);
}
