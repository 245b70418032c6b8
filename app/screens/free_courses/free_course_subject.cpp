/*
 * Shows an exam's recorded subjects as a grid of cards. The constructor makes a bloc and asks it
 * for the subjects, build maps each state to a view, and a tap on a card opens a FreeCourseTopic
 * page with the subject and the exam's id. The bloc is closed on destruction.
 */
#include "app/screens/free_courses/free_course_subject.h"

#include "app/blocs/free_courses/free_courses_bloc.h"
#include "app/helpers/page_route.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/courses/subject_card.h"
#include "app/screens/courses/subject_grid.h"
#include "app/screens/free_courses/free_course_topic.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/widgets/bloc_builder.h"

// The exam is copied, since its id is needed again at each tap, long after the caller's reference
// may have ended.
FreeCourseSubject::FreeCourseSubject(const FreeCoursesExamData& exam, QWidget* parent)
    : tk::Screen(parent),
      m_exam(std::make_unique<FreeCoursesExamData>(exam)),
      m_bloc(std::make_unique<FreeCoursesBloc>(NetworkHelper()))
{
    setObjectName(QStringLiteral("FreeCourseSubject"));
    m_bloc->add(LoadFreeCourseSubject{.examId = m_exam->id});
}

FreeCourseSubject::~FreeCourseSubject()
{
    // Closed in the body, while m_bloc still exists; the member itself is destroyed afterwards.
    m_bloc->close();
}

QWidget* FreeCourseSubject::build()
{
    return new tk::BlocBuilder<FreeCoursesState>(*m_bloc, [this](const FreeCoursesState& state, QWidget*) -> QWidget* {
        if (std::holds_alternative<FreeCoursesSubjectLoading>(state) ||
            std::holds_alternative<FreeCoursesInitial>(state))
            return new Loading;
        if (std::holds_alternative<NoFreeCoursesSubject>(state))
            return new NoData(QStringLiteral("No Recorded Data"), NoDataScreenType::defaultType);
        if (const auto* loaded = std::get_if<FreeCoursesSubjectLoaded>(&state)) {
            QList<QWidget*> cards;
            for (const FreeCourseSubjectData& subject : *loaded->subjects) {
                // The tap handler copies the subject, because the loop variable refers into the
                // loaded state, which the next state may replace. The exam id is read through this
                // when the tap happens.
                cards.append(new SubjectCard(subject.subjectlogo, subject.subjectname, [this, subject] {
                    moveTo(this, new FreeCourseTopic(subject, m_exam->id));
                }));
            }
            return new SubjectGrid(std::move(cards));
        }
        if (const auto* error = std::get_if<FreeCoursesError>(&state))
            return course_widgets::centredText(error->message);
        // Reached by the states not tested above, such as the exam list and live class ones that
        // FreeCoursesBloc also has and this tab does not request.
        return new Offline;
    });
}
