/*
 * Draws a course's sales page from the states of a course list controller found through the
 * surrounding providers. build() sends the load event that fits how the page was opened, then lets
 * a builder swap the body as states arrive. A loaded state becomes the page in courseView(), which
 * leaves the price row to priceLine() and that in turn to showMrp(). Both constructors install the
 * pop scope that restores the API root.
 */
#include "app/screens/courses/course_details.h"

#include "app/blocs/courses/paid_courses/paid_courses_bloc.h"
#include "app/config/api_root_switch.h"
#include "app/helpers/strings.h"
#include "app/helpers/ui_helper_links.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/courses/course_text.h"
#include "app/screens/courses/course_actions.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/courses/feature_widget.h"
#include "app/screens/custom_scaffold.h"
#include "app/ui/featured_discount_coupons/featured_discount_coupons.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "app/ui/primary_button.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/navigation/will_pop_scope.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kDetailsInset = 15;
constexpr int kPriceLineMargin = 6;
constexpr double kDetailsImageRadius = 7;

// The whole trimmed text must be a decimal integer that fits 64 bits: " 499 " gives 499, while
// "499.00", "499/-" and a blank text give nothing.
std::optional<qint64> wholeNumberOf(const tk::Json& value)
{
    const QString text = courseText(value).trimmed();
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// The states that redraw the page. Any other state of the controller leaves the present body
// standing; without this filter it would fall through to the loading view in build().
bool isCourseDetailsState(const PaidCoursesState& state)
{
    return std::holds_alternative<CourseByIdLoaded>(state) || std::holds_alternative<CourseError>(state) ||
           std::holds_alternative<CoursesLoading>(state);
}

// Every way back from the page (its back arrow, the system back) hands the
// API back to the app's own root before the page goes.
void restoreRootOnLeaving(QWidget* page)
{
    new tk::WillPopScope(page, []() -> QCoro::Task<bool> {
        restoreBaseUrl();
        co_return true;
    });
}

// Also tells the two ways of opening apart: a page made from a record never sets its id, so
// build() goes on to the record.
bool namesACourse(const QString& id)
{
    return !UIHelper::isStringNOE(id) && id != u"-1";
}

} // namespace

// Keeps its own copy of the record, because build() needs it after the constructor has returned.
CourseDetails::CourseDetails(const AllCourseData& course, QWidget* parent)
    : tk::Screen(parent), m_course(std::make_unique<AllCourseData>(course))
{
    setObjectName(QStringLiteral("CourseDetails"));
    restoreRootOnLeaving(this);
}

CourseDetails::CourseDetails(QString courseId, QWidget* parent) : tk::Screen(parent), m_courseId(std::move(courseId))
{
    setObjectName(QStringLiteral("CourseDetails"));
    restoreRootOnLeaving(this);
}

// Defined here because the header only forward-declares AllCourseData, and the unique_ptr needs
// the full type to delete it.
CourseDetails::~CourseDetails() = default;

bool CourseDetails::showMrp(const AllCourseData& course)
{
    if (UIHelper::isStringNOE(courseText(course.mrp)) || UIHelper::isStringNOE(courseText(course.price)))
        return false;
    const std::optional<qint64> mrp = wholeNumberOf(course.mrp);
    const std::optional<qint64> price = wholeNumberOf(course.price);
    // An mrp of "999" passes with a price of "499" but not with "999". The tests against zero
    // matter for marker prices: "-10", a free course, is below any positive mrp and would
    // otherwise show a struck price.
    return mrp && price && *price<*mrp&& * mrp> 0 && *price > 0;
}

QWidget* CourseDetails::build()
{
    // The request belongs to build(), so a rebuild sends it again.
    PaidCoursesBloc& courseBloc = tk::read<PaidCoursesBloc>(this);
    if (namesACourse(m_courseId))
        courseBloc.add(LoadCourseById{.id = m_courseId});
    else if (m_course)
        courseBloc.add(LoadCourseByModel{.course = *m_course});

    auto* body = new tk::BlocBuilder<PaidCoursesState>(
        courseBloc,
        [this](const PaidCoursesState& state, QWidget*) -> QWidget* {
            if (const auto* loaded = std::get_if<CourseByIdLoaded>(&state)) {
                // An answer without courses is not a failure, so it gets its own text; this check
                // also guards front(), which must not be called on an empty list.
                if (loaded->courses.isEmpty())
                    return new NoData(QStringLiteral("No Course"), NoDataScreenType::defaultType);
                return courseView(loaded->courses.front());
            }
            if (std::holds_alternative<CourseError>(state))
                return new Offline;
            // Taken for CoursesLoading, and for any state outside the three that the builder may
            // be handed.
            return new Loading;
        },
        [](const PaidCoursesState&, const PaidCoursesState& current) { return isCourseDetailsState(current); });
    return new CustomScaffold({.body = body});
}

QWidget* CourseDetails::courseView(const AllCourseData& course)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, course_style::kGap * 2);
    column->setSpacing(0);
    column->addWidget(course_widgets::thumbnail(courseText(course.courseThumbnail), kDetailsImageRadius));
    column->addSpacing(course_style::kGap * 2);

    // The picture above spans the full width; what goes into this nested layout is set in by 15 on
    // both sides.
    auto* inset = new QVBoxLayout;
    inset->setContentsMargins(kDetailsInset, 0, kDetailsInset, 0);
    inset->setSpacing(0);
    inset->addWidget(course_widgets::label(
        courseText(course.courseName),
        {.color = course_style::kDarkGrey, .fontSize = course_style::kCourseNameSize, .fontWeight = 700}));
    inset->addSpacing(course_style::kSmallGap);
    // Qt's rich text runs no scripts; a link leaves the app only through the
    // desktop's URL opener and its allowed schemes.
    auto* description = new QLabel(courseText(course.courseDescription));
    description->setObjectName(QStringLiteral("courseDescription"));
    description->setTextFormat(Qt::RichText);
    description->setWordWrap(true);
    // Must stay off: with it on, QLabel opens links itself and does not emit linkActivated, so the
    // handler below would not run.
    description->setOpenExternalLinks(false);
    description->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // Qt does not support exceptions leaving a slot, hence the guarded call.
    connect(description, &QLabel::linkActivated, this,
            [this](const QString& link) { tk::guarded([this, &link] { UIHelper::openLinks(this, link); }); });
    inset->addWidget(description);
    inset->addSpacing(course_style::kGap);
    inset->addWidget(priceLine(course));
    // All five go to FeatureWidget, blank ones included, in this order; the pointers avoid copying
    // the values.
    for (const tk::Json* feature : {&course.courseFeature1, &course.courseFeature2, &course.courseFeature3,
                                    &course.courseFeature4, &course.courseFeature5})
        inset->addWidget(new FeatureWidget(courseText(*feature)));
    inset->addSpacing(course_style::kGap * 2);
    inset->addWidget(new FeaturedDiscountCoupons(course));
    // An exact text comparison: the price "-3" alone takes the button away.
    if (courseText(course.price) != u"-3") {
        // The button can be pressed long after the state that `course` refers to has been
        // replaced, so the closure holds a copy.
        inset->addWidget(
            new PrimaryButton({.onPressed = [this, course] { course_actions::startPurchase(this, course); },
                               .title = Strings::buy(QStringLiteral(" Now"))}));
    }
    // The inset joins a layout that already belongs to `content`, and the widgets added to it so
    // far get their parent here.
    column->addLayout(inset);
    // Takes up the spare height, so a short page keeps to the top.
    column->addStretch();

    return course_widgets::verticalScroll(content);
}

// With an mrp of "999" and a price of "499" the row reads struck 999, then bold 499; when
// showMrp() says no, the price stands alone.
QWidget* CourseDetails::priceLine(const AllCourseData& course) const
{
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, kPriceLineMargin, 0, kPriceLineMargin);
    row->setSpacing(course_style::kSmallGap);
    const QString symbol = Strings::rupeeSymbol();
    if (showMrp(course)) {
        QLabel* listPrice = course_widgets::label(symbol + courseText(course.mrp), {.color = course_style::kGrey});
        listPrice->setObjectName(QStringLiteral("listPrice"));
        // Starts from the label's current font, so the strike-out is added to the size and weight
        // already set.
        QFont struck = listPrice->font();
        struck.setStrikeOut(true);
        listPrice->setFont(struck);
        row->addWidget(listPrice);
    }
    QLabel* price = course_widgets::label(symbol + courseText(course.price),
                                          {.fontSize = course_style::kPriceSize, .fontWeight = 700});
    price->setObjectName(QStringLiteral("price"));
    row->addWidget(price);
    row->addStretch();
    return line;
}
