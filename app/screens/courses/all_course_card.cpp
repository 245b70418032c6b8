/*
 * Draws one catalogue course as a card and offers a scrolling list of such cards. The constructor
 * fills an inner frame from top to bottom with picture, name, price, selling points and foot, then
 * sets that frame into the widget with the margins UIHelper gives. What appears depends on the
 * course's paid value and price, read once here, so a course bought later needs a new card.
 */
#include "app/screens/courses/all_course_card.h"

#include "app/helpers/strings.h"
#include "app/helpers/ui_helper_layout.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/courses/feature_widget.h"
#include "app/screens/courses/not_paid_layout.h"
#include "app/screens/courses/paid_layout.h"
#include "app/ui/custom_list_builder.h"

#include <QVBoxLayout>

AllCourseCard::AllCourseCard(const AllCourseData& course, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AllCourseCard"));
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("allCourseCard"));
    course_widgets::paintAsCard(frame, course_style::kCardRadius);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(course_style::kGap, course_style::kGap, course_style::kGap, course_style::kGap);
    column->setSpacing(course_style::kSmallGap);
    column->addWidget(course_widgets::thumbnail(courseText(course.courseThumbnail), course_style::kCardRadius));
    column->addWidget(course_widgets::label(
        courseText(course.courseName),
        {.color = course_style::kDarkGrey, .fontSize = course_style::kCourseNameSize, .fontWeight = 700}));
    const QString price = courseText(course.price);
    // Both tests must pass: a course not flagged as paid with price "499" shows the rupee sign and
    // 499, while a price of exactly "-10" adds no line.
    if (!courseFlag(course.isPaid) && price != u"-10") {
        column->addWidget(course_widgets::label(Strings::rupeeSymbol() + price,
                                                {.fontSize = course_style::kListPriceSize, .fontWeight = 700}));
    }
    // Just the text "0" counts as not bought; any other value leaves out the selling points and
    // gets PaidLayout. The same result decides both, so they cannot disagree.
    const bool notBought = courseText(course.isPaid) == u"0";
    if (notBought) {
        for (const tk::Json* feature : {&course.courseFeature1, &course.courseFeature2, &course.courseFeature3,
                                        &course.courseFeature4, &course.courseFeature5}) {
            // Null features are skipped, so the remaining ones close up without gaps. An empty
            // string is not null and still gets its row.
            if (!feature->is_null())
                column->addWidget(new FeatureWidget(courseText(*feature)));
        }
    }
    column->addSpacing(course_style::kSmallGap);
    if (notBought)
        column->addWidget(new NotPaidLayout(course));
    else
        column->addWidget(new PaidLayout(course));

    // The margins lie outside the painted frame and separate one card from the next. The casts
    // drop any fraction, so 7.5 becomes 7.
    const EdgeInsets margin = UIHelper::getCardMargin(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(int(margin.left), int(margin.top), int(margin.right), int(margin.bottom));
    outer->addWidget(frame);
}

QWidget* allCourseCardList(const QList<AllCourseData>& courses)
{
    // The row function holds its own copy of the list, which outlives the caller's; QList shares
    // its data, so the copy is cheap.
    return new CustomListBuilder(courses, [courses](int index) { return new AllCourseCard(courses.at(index)); });
}
