#include "app/screens/courses/course_subjects.h"

#include "app/blocs/courses/purchased_courses/purchased_course_bloc.h"
#include "app/helpers/page_route.h"
#include "app/helpers/ui_helper_layout.h"
#include "app/models/courses/all_course_data.h"
#include "app/screens/courses/course_style.h"
#include "app/screens/courses/course_topics.h"
#include "app/screens/courses/purchased_course_view.h"
#include "app/screens/courses/subject_card.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QResizeEvent>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSubjectGridInset = 5;

// The subjects in rows of cells at most kSubjectCellMaxWidth wide, as many
// as fit, with a fixed width-to-height ratio; laid out anew on resize.
class SubjectGrid final : public QScrollArea {
public:
    explicit SubjectGrid(QList<QWidget*> cards) : m_content(new QWidget), m_cards(std::move(cards))
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (QWidget* card : m_cards)
            card->setParent(m_content);
        setWidget(m_content);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        placeCards();
    }

private:
    void placeCards()
    {
        const int width = viewport()->width();
        const int room = width - 2 * kSubjectGridInset;
        const int gap = course_style::kGap;
        const int columns =
            std::max(1, int(std::ceil(double(room + gap) / (course_style::kSubjectCellMaxWidth + gap))));
        const double cellWidth = double(room - (columns - 1) * gap) / columns;
        const double ratio =
            UIHelper::isTabletScreen(this) ? course_style::kSubjectRatioTablet : course_style::kSubjectRatio;
        const int cellHeight = int(cellWidth / ratio);
        for (int i = 0; i < m_cards.size(); ++i) {
            const int column = i % columns;
            const int row = i / columns;
            m_cards[i]->setGeometry(int(kSubjectGridInset + column * (cellWidth + gap)),
                                    kSubjectGridInset + row * (cellHeight + gap), int(cellWidth), cellHeight);
        }
        const int rows = (int(m_cards.size()) + columns - 1) / columns;
        m_content->setFixedSize(width, 2 * kSubjectGridInset + rows * cellHeight + std::max(0, rows - 1) * gap);
    }

    QWidget* m_content;
    QList<QWidget*> m_cards;
};

} // namespace

CourseSubjects::CourseSubjects(QString courseId, bool isPaid, const AllCourseData& course, QWidget* parent)
    : tk::Screen(parent),
      m_courseId(std::move(courseId)),
      m_isPaid(isPaid),
      m_course(std::make_unique<AllCourseData>(course)),
      m_bloc(std::make_unique<PurchasedCourseBloc>(NetworkHelper()))
{
    setObjectName(QStringLiteral("CourseSubjects"));
    m_bloc->add(LoadCourseSubjects{.courseId = m_courseId});
}

CourseSubjects::~CourseSubjects()
{
    m_bloc->close();
}

QWidget* CourseSubjects::build()
{
    return new tk::BlocBuilder<PurchasedCourseState>(*m_bloc, [this](const PurchasedCourseState& state, QWidget*) {
        return purchasedCourseView<SubjectsLoading, NoSubjects, SubjectsLoaded>(
            state, QStringLiteral("No Subjects"), [this](const SubjectsLoaded& loaded) {
                QList<QWidget*> cards;
                for (const CourseSubjectData& subject : loaded.subjects) {
                    cards.append(new SubjectCard(subject.subjectLogo, subject.subjectName, [this, subject] {
                        moveTo(this, new CourseTopics(m_courseId, subject.subjectid, m_isPaid, *m_course));
                    }));
                }
                return new SubjectGrid(std::move(cards));
            });
    });
}
