/*
 * Builds the panel that lists a course's live and upcoming classes once, in the constructor, from
 * the data it is given. If both lists are empty it shows one NoData panel and stops there.
 * Otherwise a column inside a scroll area takes the live section first and the upcoming one
 * second, each filled by addSection. Nothing is kept from the data afterwards, so a changed list
 * needs a new widget.
 */
#include "app/screens/course_classes/live_upcoming.h"

#include "app/helpers/style_helper.h"
#include "app/models/courses/course_live_upcoming_data.h"
#include "app/screens/courses/course_widgets.h"
#include "app/ui/no_data.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// An empty list adds neither heading nor cards, so a course with two upcoming classes and no live
// one shows just "Upcoming" and two cards. isLive goes unchanged to every card of the section; the
// class's own status is not looked at here.
void addSection(QVBoxLayout* column, const QString& heading, const QList<CourseLiveData>& classes, bool isLive)
{
    if (classes.isEmpty())
        return;
    auto* title = new QLabel(heading);
    title->setObjectName(QStringLiteral("liveSectionHeading"));
    title->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold; color: black;"));
    column->addWidget(title);
    for (const CourseLiveData& liveClass : classes)
        column->addWidget(StyleHelper::getLiveUpcommingCard(QVariant::fromValue(liveClass), isLive));
}

} // namespace

LiveUpcoming::LiveUpcoming(const CourseLiveUpcomingData& data, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LiveUpcoming"));
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the white background from cascading to the child widgets.
    setStyleSheet(QStringLiteral("#LiveUpcoming { background: white; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (data.live.isEmpty() && data.upcoming.isEmpty()) {
        layout->addWidget(new NoData(QStringLiteral("No Live & Upcoming"), NoDataScreenType::defaultType));
        return;
    }
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("liveUpcomingSections"));
    content->setStyleSheet(QStringLiteral("#liveUpcomingSections { background: white; }"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);
    addSection(column, QStringLiteral("Live"), data.live, true);
    addSection(column, QStringLiteral("Upcoming"), data.upcoming, false);
    // Takes up spare height, so a few cards stay at the top instead of spreading over the page.
    column->addStretch();
    layout->addWidget(course_widgets::verticalScroll(content));
}
