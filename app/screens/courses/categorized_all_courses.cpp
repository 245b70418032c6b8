/*
 * Shows the courses of one category, first from the stored catalogue and then from the server's
 * answer. build reads the stored list into m_cachedCourses, sends the request and returns a
 * BlocBuilder that handles both cases. Both lists pass through filter, so the category rule is the
 * same before and after the answer. The request is limited to the sub-category only when
 * m_serverFiltered is set, but the local filter by m_category runs either way.
 */
#include "app/screens/courses/categorized_all_courses.h"

#include "app/blocs/courses/paid_courses/paid_courses_bloc.h"
#include "app/models/courses/course_text.h"
#include "app/screens/courses/all_course_card.h"
#include "app/screens/courses/course_list_sync.h"
#include "app/screens/courses/course_widgets.h"
#include "app/storage/local_repo.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QAnyStringView>

#include <string>
#include <string_view>

namespace {

const QString kCategorizedCoursesSlugsKey = QStringLiteral("CATEGORIZED_COURSES_SLUGS_LIST");

// Loading states and other lists' states on the shared controller are left out, so the cards on
// view are not swapped for a spinner while a request runs.
bool redrawsCategory(const PaidCoursesState& state)
{
    return std::holds_alternative<AllCoursesLoaded>(state) || std::holds_alternative<NoCourses>(state) ||
           std::holds_alternative<CourseError>(state);
}

// A comma list matches when one piece is the name exactly; one name
// matches it in any letter case.
bool examCategoryMatches(std::string_view examCategory, const QString& category)
{
    // The comma decides the rule: "SSC,Railway" matches "Railway" but not "railway", while "SSC"
    // alone matches "ssc". Pieces keep their spaces, so "SSC, Railway" holds " Railway" and does
    // not match "Railway".
    if (examCategory.find(',') != std::string_view::npos) {
        return CategorizedAllCourses::separateString(
                   QString::fromUtf8(examCategory.data(), qsizetype(examCategory.size())))
            .contains(category);
    }
    // Compares the UTF-8 bytes with the QString directly, without making a string for each course.
    return QAnyStringView::compare(QUtf8StringView(examCategory.data(), qsizetype(examCategory.size())), category,
                                   Qt::CaseInsensitive) == 0;
}

} // namespace

CategorizedAllCourses::CategorizedAllCourses(QString category, QString subCategory, bool serverFiltered,
                                             QWidget* parent)
    : tk::Screen(parent),
      m_category(std::move(category)),
      m_subCategory(std::move(subCategory)),
      m_serverFiltered(serverFiltered)
{
    setObjectName(QStringLiteral("CategorizedAllCourses"));
}

CategorizedAllCourses::~CategorizedAllCourses() = default;

QStringList CategorizedAllCourses::separateString(const QString& text)
{
    return text.split(u',');
}

QList<AllCourseData> CategorizedAllCourses::filter(const QList<AllCourseData>& courses, const QString& category)
{
    QList<AllCourseData> kept;
    for (const AllCourseData& course : courses) {
        // Read in place: the whole catalogue goes through here on every
        // answer, and most categories are one name without a comma.
        if (course.examCategory.is_string()) {
            if (examCategoryMatches(course.examCategory.get_ref<const std::string&>(), category))
                kept.append(course);
        } else if (examCategoryMatches(courseText(course.examCategory).toStdString(), category)) {
            // Reached when the value is not a JSON string. The temporary text lives until the call
            // has returned, which is as long as the view into it is used.
            kept.append(course);
        }
    }
    return kept;
}

void CategorizedAllCourses::loadAllCoursesCache()
{
    m_cachedCourses = course_list_sync::storedAllCourses();
}

QWidget* CategorizedAllCourses::build()
{
    // Must run before the builder is made, because its first draw may already need
    // m_cachedCourses.
    loadAllCoursesCache();
    PaidCoursesBloc& courseBloc = tk::read<PaidCoursesBloc>(this);
    PaidCoursesQuery query;
    // Without this entry the query stays empty and asks for the catalogue unrestricted.
    if (m_serverFiltered)
        query.append({QStringLiteral("exam_name"), m_subCategory});
    courseBloc.add(LoadAllCourses{.query = std::move(query)});
    return new tk::BlocBuilder<PaidCoursesState>(
        courseBloc,
        [this](const PaidCoursesState& state, QWidget*) -> QWidget* {
            if (const auto* loaded = std::get_if<AllCoursesLoaded>(&state)) {
                // Stores the list as it came, before the category filter; saving `selected`
                // instead would cut the stored catalogue down to one category.
                if (!loaded->narrowed)
                    (void)LocalRepo().setAllCourses(loaded->courses);
                const QList<AllCourseData> selected = filter(loaded->courses, m_category);
                // Only the courses of this category are synced, under a key separate from that of
                // the full list.
                course_list_sync::syncCourseTopics(selected, kCategorizedCoursesSlugsKey);
                return allCourseCardList(selected);
            }
            if (std::holds_alternative<NoCourses>(state))
                return new NoData(QStringLiteral("No Courses"), NoDataScreenType::defaultType);
            if (const auto* error = std::get_if<CourseError>(&state))
                return course_widgets::centredText(error->message);
            // Reached for a state that is none of the three above, as on a first draw before the
            // answer. No match in the stored list shows the spinner rather than "No Courses",
            // since the server may still send some.
            const QList<AllCourseData> cached = filter(m_cachedCourses, m_category);
            if (cached.isEmpty())
                return new Loading;
            return allCourseCardList(cached);
        },
        [](const PaidCoursesState&, const PaidCoursesState& current) { return redrawsCategory(current); });
}
