/*
 * Builds the whole card once in the constructor, from top to bottom: picture, scrolling name,
 * feature rows and a stretch that takes what height is left. The width is fixed before anything
 * else because the picture's height is derived from it. Afterwards the widget only paints its box
 * behind the children and turns a left click into opening the course. The stored course feeds both
 * the contents and that later click.
 */
#include "app/ui/tiles/horizontal_courses_card.h"

#include "app/helpers/folder_course_helper.h"
#include "app/models/courses/course_text.h"
#include "app/screens/courses/course_widgets.h"
#include "app/ui/card_box_paint.h"
#include "app/ui/marquee_text.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/tiles/folder_level_courses/folder_card_parts.h"
#include "toolkit/async/detach.h"
#include "toolkit/media/media_query.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kCoursesCardMaxWidth = 340;
constexpr double kCoursesCardRadius = 8;
const QColor kCoursesCardBorder(0xDF, 0xD5, 0xE3);
constexpr tk::Color kCoursesFeatureColour{0xFF707172};
// The bundled pictures have no feature bullet: a check glyph stands in.
constexpr MaterialIcon kCoursesFeatureIcon{0xE86C};

} // namespace

HorizontalCoursesCard::HorizontalCoursesCard(AllCourseData course, QWidget* parent)
    : QFrame(parent), m_course(std::move(course))
{
    setObjectName(QStringLiteral("HorizontalCoursesCard"));
    setCursor(Qt::PointingHandCursor);
    const QSize screen = tk::MediaQuery::of(this).size.toSize();
    setFixedWidth(cardWidth(screen.width()));
    setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout(this);
    // One pixel on each side leaves the painted border visible. The picture's height allows for
    // it: a card 340 wide gives a picture 338 wide and 190 high.
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);

    auto* picture = new QWidget;
    auto* stack = new QGridLayout(picture);
    stack->setContentsMargins(0, 0, 0, 0);
    // The thumbnail and the badge share one grid cell, so the badge lies over the picture's top
    // left corner instead of taking room beside it.
    stack->addWidget(course_widgets::thumbnail(courseText(m_course.courseThumbnail), 6), 0, 0);
    // The badge is sized at 3 percent of the screen's height, 24 on a screen 800 high, and is kept
    // to at least 1 when the division gives 0.
    if (courseText(m_course.gifDisplay) == u"1")
        stack->addWidget(folder_card_parts::newBadge(std::max(1, screen.height() * 3 / 100)), 0, 0,
                         Qt::AlignLeft | Qt::AlignTop);
    // The picture keeps its 16:9 whatever the strip's height: a card taller
    // than the strip loses its last rows, never the top of its picture.
    picture->setFixedHeight((width() - 2) * 9 / 16);
    column->addWidget(picture);
    column->addSpacing(10);

    // The name has a fixed height and scrolls, so a long name cannot wrap and push the feature
    // rows down.
    auto* name = new MarqueeText(courseText(m_course.courseName), {.fontSize = 16, .fontWeight = 600});
    name->setFixedHeight(30);
    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(15, 0, 15, 0);
    nameRow->addWidget(name);
    column->addLayout(nameRow);

    for (const QString& feature : features()) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(15, 4, 15, 4);
        row->setSpacing(10);
        row->addWidget(new MaterialIconView(kCoursesFeatureIcon, 15, QColor(0x70, 0x71, 0x72)));
        row->addWidget(
            course_widgets::label(feature, {.color = kCoursesFeatureColour, .fontSize = 11, .fontWeight = 700}), 1);
        column->addLayout(row);
    }
    column->addSpacing(10);
    // Spare height gathers below the last row, so a card with few features keeps its rows directly
    // under the name.
    column->addStretch();
}

int HorizontalCoursesCard::cardWidth(int screenWidth)
{
    return std::min(kCoursesCardMaxWidth, 80 * screenWidth);
}

QStringList HorizontalCoursesCard::features() const
{
    QStringList shown;
    // Pointers let the loop walk four separate members in order without copying their JSON values.
    // Empty texts are skipped: with only the first and third filled, the list has two entries and
    // the card two rows.
    for (const tk::Json* feature :
         {&m_course.courseFeature1, &m_course.courseFeature2, &m_course.courseFeature3, &m_course.courseFeature4}) {
        const QString text = courseText(*feature);
        if (!text.isEmpty())
            shown.push_back(text);
    }
    return shown;
}

void HorizontalCoursesCard::paintEvent(QPaintEvent*)
{
    paintCardBox(this, kCoursesCardRadius, kCoursesCardBorder);
}

void HorizontalCoursesCard::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the card cancels the tap. That case, other buttons and entries that are
    // not courses are left to the base class.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()) ||
        courseText(m_course.type) != u"COURSE") {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // An event handler cannot wait for the asynchronous opening, so the task is detached and runs
    // on after this method returns.
    tk::detach(FolderCourseHelper::openCourseScreen(this, m_course, false, false));
}
