/*
 * Loads a course's subjects through a bloc of its own and shows them as a grid of cards. The
 * constructor sends the one load event, build() maps the states to views, and a tap makes a
 * CourseTopics page from the stored course id, flag and course.
 */
#include "app/screens/courses/course_subjects.h"

#include "app/blocs/courses/purchased_courses/purchased_course_bloc.h"
#include "app/helpers/page_route.h"
#include "app/models/courses/all_course_data.h"
#include "app/screens/courses/course_topics.h"
#include "app/screens/courses/purchased_course_view.h"
#include "app/screens/courses/subject_card.h"
#include "app/screens/courses/subject_grid.h"
#include "toolkit/widgets/bloc_builder.h"

CourseSubjects::CourseSubjects(QString courseId, bool isPaid, const AllCourseData& course, QWidget* parent)
    : tk::Screen(parent),
      m_courseId(std::move(courseId)),
      m_isPaid(isPaid),
      m_course(std::make_unique<AllCourseData>(course)),
      m_bloc(std::make_unique<PurchasedCourseBloc>(NetworkHelper()))
{
    setObjectName(QStringLiteral("CourseSubjects"));
    // Sent here and not in build(), so a rebuild does not fetch again. It reads the member, as the
    // parameter has been moved from.
    m_bloc->add(LoadCourseSubjects{.courseId = m_courseId});
}

CourseSubjects::~CourseSubjects()
{
    // Closed while it still exists; the unique_ptr frees it right after this body.
    m_bloc->close();
}

QWidget* CourseSubjects::build()
{
    return new tk::BlocBuilder<PurchasedCourseState>(*m_bloc, [this](const PurchasedCourseState& state, QWidget*) {
        return purchasedCourseView<SubjectsLoading, NoSubjects, SubjectsLoaded>(
            state, QStringLiteral("No Subjects"), [this](const SubjectsLoaded& loaded) {
                QList<QWidget*> cards;
                for (const CourseSubjectData& subject : loaded.subjects) {
                    // Copies the subject, because the loaded state it comes from may be replaced
                    // before the tap.
                    cards.append(new SubjectCard(subject.subjectLogo, subject.subjectName, [this, subject] {
                        moveTo(this, new CourseTopics(m_courseId, subject.subjectid, m_isPaid, *m_course));
                    }));
                }
                return new SubjectGrid(std::move(cards));
            });
    });
}
