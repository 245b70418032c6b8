/*
 * Lays out one recorded class as a fixed-height card, with the picture and the text column sharing
 * the width by stretch factors. The buttons come from free_course_buttons::watchRow and lead to
 * free_course_actions, with the card itself as the context for opening pages.
 */
#include "app/screens/free_courses/free_course_recorded_card.h"

#include "app/helpers/ui_helper_youtube.h"
#include "app/models/courses/free_course_recorded_data.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/free_courses/free_course_actions.h"
#include "app/screens/free_courses/free_course_buttons.h"
#include "app/screens/free_courses/free_course_style.h"
#include "app/ui/elided_text.h"
#include "app/ui/image_builder.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

FreeCourseRecordedCard::FreeCourseRecordedCard(const FreeCourseRecordedData& item, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FreeCourseRecordedCard"));
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("freeRecordedCard"));
    course_widgets::paintAsCard(frame, course_style::kCardRadius);
    // The frame has the fixed height and the widget around it adds the top gap, so the outer
    // height set below must stay the sum of the two.
    frame->setFixedHeight(free_course_style::kRecordedCardHeight);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(course_style::kSmallGap, course_style::kSmallGap, course_style::kSmallGap,
                            course_style::kSmallGap);
    row->setSpacing(course_style::kGap);
    auto* picture = new ImageBuilder({.imageUrl = UIHelper::getThumbnail(item.thumbnail),
                                      .fit = BoxFit::Cover,
                                      .height = free_course_style::kRecordedImageSize,
                                      .width = free_course_style::kRecordedImageSize,
                                      .radius = course_style::kCardRadius});
    // The picture is given as 170 by 170 but the frame is only 130 high. With an ignored size
    // policy the layout disregards that size hint and goes by the stretch factors.
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The factors are 3 for the picture and 4 for the text: if 350 pixels are left after margins
    // and spacing, the picture gets 150 and the text 200, as long as the text's minimum width
    // allows it.
    row->addWidget(picture, free_course_style::kRecordedImageFlex);
    auto* text = new QVBoxLayout;
    text->setSpacing(course_style::kSmallGap);
    text->addWidget(new ElidedText(item.title, {.fontSize = free_course_style::kClassTitleSize, .fontWeight = 700}, 2));
    // The watch handler copies the item because the constructor's reference may be gone by the
    // time the button is pressed.
    text->addLayout(free_course_buttons::watchRow(
        this, [this, item] { free_course_actions::watchRecorded(this, item); }, free_course_actions::pdfOf(item)));
    text->addStretch();
    row->addLayout(text, free_course_style::kRecordedTextFlex);

    // The picture asks for more height than the card has; the card keeps its own.
    setFixedHeight(free_course_style::kRecordedCardHeight + course_style::kGap);
    auto* outer = new QVBoxLayout(this);
    // There is no bottom margin: the next card's top margin makes the gap, which would otherwise
    // be doubled.
    outer->setContentsMargins(course_style::kGap, course_style::kGap, course_style::kGap, 0);
    outer->addWidget(frame);
}
