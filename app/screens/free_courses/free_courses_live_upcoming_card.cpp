/*
 * Builds a fixed-height card for one free class, with its picture on the left and the title over
 * one changing line on the right. The constructor does all the work once: it reads the item, picks
 * either the buttons or the starting time, and keeps no member for a later update, so a class that
 * goes live needs a new card. The helpers return widgets without a parent, which the layouts then
 * take over.
 */
#include "app/screens/free_courses/free_courses_live_upcoming_card.h"

#include "app/config/screen_factories.h"
#include "app/models/courses/free_course_live_upcoming_data.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/free_courses/free_course_actions.h"
#include "app/screens/free_courses/free_course_buttons.h"
#include "app/screens/free_courses/free_course_style.h"
#include "app/ui/elided_text.h"
#include "app/ui/image_builder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The picture with the live tag over its top-left corner.
QWidget* taggedPicture(const FreeCourseLiveUpcomingData& item)
{
    auto* picture = new ImageBuilder({.imageUrl = free_course_actions::cardPicture(item.thumbnail, item.fileLink),
                                      .fit = BoxFit::Cover,
                                      .height = free_course_style::kLiveImageHeight,
                                      .width = free_course_style::kLiveImageWidth,
                                      .radius = course_style::kCardRadius});
    picture->setFixedSize(free_course_style::kLiveImageWidth, free_course_style::kLiveImageHeight);
    QWidget* tag = ScreenFactories::shared().make({ScreenId::LiveTag, {}});
    tag->setParent(picture);
    // The tag is in no layout, so its place is set by hand, relative to the picture it was just
    // given as parent: the left half of the width and the top third of the height.
    tag->setGeometry(0, 0, free_course_style::kLiveImageWidth / 2, free_course_style::kLiveImageHeight / 3);
    return picture;
}

QWidget* upcomingLine(const QString& dateAndTime)
{
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(course_style::kSmallGap);
    row->addWidget(course_widgets::assetIcon(QStringLiteral("assets/images/upcomming_live_video.png"),
                                             free_course_style::kUpcomingIconSize));
    QLabel* when =
        course_widgets::label(QStringLiteral("Live at ") + dateAndTime,
                              {.color = free_course_style::kRed, .fontSize = free_course_style::kUpcomingTextSize});
    when->setObjectName(QStringLiteral("liveAt"));
    row->addWidget(when, 1);
    return line;
}

} // namespace

FreeCoursesLiveUpcomingCard::FreeCoursesLiveUpcomingCard(const FreeCourseLiveUpcomingData& item, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FreeCoursesLiveUpcomingCard"));
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("freeLiveCard"));
    course_widgets::paintAsCard(frame, course_style::kCardRadius);
    // The picture's height plus the row's top and bottom margins, so the picture fits exactly; a
    // change to those margins has to be made here too.
    frame->setFixedHeight(free_course_style::kLiveImageHeight + 2 * course_style::kSmallGap);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(course_style::kSmallGap, course_style::kSmallGap, course_style::kSmallGap,
                            course_style::kSmallGap);
    row->setSpacing(course_style::kGap);
    row->addWidget(taggedPicture(item), 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(course_style::kSmallGap);
    text->addWidget(new ElidedText(item.title, {.fontSize = free_course_style::kClassTitleSize, .fontWeight = 700}, 2));
    // Only the text "1" counts as live; every other status gets the date line.
    if (item.liveStatus == u"1") {
        // The item is captured by value, because the caller's reference may be gone by the time a
        // button is tapped.
        text->addLayout(free_course_buttons::watchRow(
            this, [this, item] { free_course_actions::watchLive(this, item); }, free_course_actions::pdfOf(item)));
    } else {
        text->addWidget(upcomingLine(item.dateAndTime));
    }
    text->addStretch();
    row->addLayout(text, 1);

    // The frame's height again plus the one vertical outer margin, the gap below it. The top
    // margin is 0, so nothing is added for it.
    setFixedHeight(free_course_style::kLiveImageHeight + 2 * course_style::kSmallGap + course_style::kGap);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(course_style::kGap, 0, course_style::kGap, course_style::kGap);
    outer->addWidget(frame);
}
