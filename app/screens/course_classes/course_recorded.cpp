#include "app/screens/course_classes/course_recorded.h"

#include "app/blocs/courses/purchased_courses/purchased_course_bloc.h"
#include "app/helpers/quiz_helper.h"
#include "app/helpers/style_helper.h"
#include "app/models/courses/course_text.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/daily_quiz/daily_quiz_card.h"
#include "app/ui/class_cards/course_recorded_pdf_card.h"
#include "app/ui/class_cards/course_recorded_video_card.h"
#include "app/ui/custom_list_builder.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "toolkit/async/detach.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace {

// One row by the item's kind, matched exactly: "PDF", "VIDEO", "QUIZ";
// anything else shows its title.
QWidget* recordedRow(const CourseRecordData& item, const CourseRecorded::Properties& p)
{
    const QString kind = courseText(item.materialType);
    const bool isFree = courseFlag(item.freeFlag);
    QWidget* row = nullptr;
    if (kind == u"PDF") {
        row = new CourseRecordedPDFCard(
            {.item = item, .isFree = isFree, .isPurchased = p.isPurchased, .course = p.course});
    } else if (kind == u"VIDEO") {
        row = new CourseRecordedVideoCard({.item = item,
                                           .course = p.course,
                                           .isPurchased = p.isPurchased,
                                           .isFree = isFree,
                                           .isFolderCourse = false});
    } else if (kind == u"QUIZ") {
        // A course's quiz has no live window: "Attempt" opens it at once.
        // The card itself is the context the quiz opens from.
        auto context = std::make_shared<QPointer<QWidget>>();
        row = new DailyQuizCard(QuizTitlesData::fromCourseRecordData(item), [context](const QuizTitlesData& quiz) {
            if (*context)
                tk::detach(QuizHelper::openQuiz(*context, quiz.id, quiz.title));
        });
        *context = row;
    } else {
        auto* title = new QLabel(courseText(item.title));
        title->setTextFormat(Qt::PlainText);
        title->setObjectName(QStringLiteral("recordedTitle"));
        title->setWordWrap(true);
        row = title;
    }
    auto* inset = new QWidget;
    auto* layout = new QVBoxLayout(inset);
    layout->setContentsMargins(10, 5, 10, 5);
    layout->addWidget(row);
    return inset;
}

} // namespace

CourseRecorded::CourseRecorded(Properties properties, QWidget* parent)
    : tk::Screen(parent), m_p(std::move(properties)), m_bloc(std::make_unique<PurchasedCourseBloc>(NetworkHelper()))
{
    setObjectName(QStringLiteral("CourseRecorded"));
    m_bloc->add(LoadCourseRecorded{.courseId = m_p.courseId,
                                   .subjectId = m_p.subjectId,
                                   .topicId = m_p.topicId,
                                   .start = QStringLiteral("-1"),
                                   .conceptId = m_p.conceptId});
}

CourseRecorded::~CourseRecorded()
{
    m_bloc->close();
}

QWidget* CourseRecorded::build()
{
    const Properties p = m_p;
    auto* body = new tk::BlocBuilder<PurchasedCourseState>(
        *m_bloc, [p](const PurchasedCourseState& state, QWidget*) -> QWidget* {
            if (std::holds_alternative<RecordedLoading>(state))
                return new Loading;
            if (std::holds_alternative<NoRecorded>(state))
                return new NoData(QStringLiteral("No Recorded"), NoDataScreenType::defaultType);
            if (const auto* loaded = std::get_if<RecordedLoaded>(&state)) {
                const QList<CourseRecordData> items = loaded->recorded;
                return new CustomListBuilder(items, [items, p](int index) { return recordedRow(items.at(index), p); });
            }
            if (const auto* error = std::get_if<PurchasedCourseError>(&state))
                return course_widgets::centredText(error->message);
            return new Offline;
        });
    return new CustomScaffold({.body = body, .title = m_p.title});
}
