/*
 * Shows the exams of the free catalogue. The constructor makes a bloc and sends the load event,
 * and build turns each state into a view, dropping exams without videos before the cards are made.
 * The title is kept because it serves both as the page heading and in the text for an empty
 * catalogue.
 */
#include "app/screens/free_courses/free_courses.h"

#include "app/blocs/free_courses/free_courses_bloc.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/free_courses/free_courses_exam_card.h"
#include "app/ui/custom_list_builder.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/widgets/bloc_builder.h"

FreeCourses::FreeCourses(QString title, bool, QWidget* parent)
    : tk::Screen(parent), m_title(std::move(title)), m_bloc(std::make_unique<FreeCoursesBloc>(NetworkHelper()))
{
    setObjectName(QStringLiteral("FreeCourses"));
    m_bloc->add(LoadExamList{});
}

FreeCourses::~FreeCourses()
{
    // Closes the bloc in the body, before the unique_ptr destroys it.
    m_bloc->close();
}

QWidget* FreeCourses::build()
{
    auto* body =
        new tk::BlocBuilder<FreeCoursesState>(*m_bloc, [this](const FreeCoursesState& state, QWidget*) -> QWidget* {
            if (std::holds_alternative<ExamListLoading>(state))
                return new Loading;
            // The notice is built from the page title: a title of "Free Classes" reads "No Free
            // Classes".
            if (std::holds_alternative<NoExamList>(state))
                return new NoData(QStringLiteral("No ") + m_title, NoDataScreenType::defaultType);
            if (const auto* loaded = std::get_if<ExamListLoaded>(&state)) {
                // Filtered into a list of its own before the builder sees it, so that indexes
                // match the cards shown. With video counts of 5, 0 and 2 the list has two entries,
                // and index 1 is the third exam.
                QList<FreeCoursesExamData> exams;
                for (const FreeCoursesExamData& exam : *loaded->exams) {
                    // Compares the count as text, so exactly zero is dropped and other counts
                    // stay.
                    if (QString::number(exam.totalvideos) != u"0")
                        exams.append(exam);
                }
                return new CustomListBuilder(exams,
                                             [exams](int index) { return new FreeCoursesExamCard(exams.at(index)); });
            }
            if (const auto* error = std::get_if<FreeCoursesError>(&state))
                return course_widgets::centredText(error->message);
            return new Offline;
        });
    return new CustomScaffold({.body = body, .title = m_title});
}
