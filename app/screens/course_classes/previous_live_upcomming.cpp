/*
 * Shows the past live classes as a lazily built list that grows while the user scrolls. The
 * constructor copies the first page into m_classes; build makes the list over it and connects the
 * scroll bar and the shared controller. onScrolled asks for the next page near the end, and
 * onState appends the answer and grows the list. m_loading ties the two together: it lets one
 * request run at a time and makes onState ignore states that arrive when this page has asked for
 * nothing.
 */
#include "app/screens/course_classes/previous_live_upcomming.h"

#include "app/blocs/courses/purchased_courses/purchased_course_bloc.h"
#include "app/helpers/style_helper.h"
#include "app/models/courses/course_text.h"
#include "app/ui/lazy_list.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QScrollBar>
#include <QVBoxLayout>

// m_classes is filled from m_p, not from the moved-from parameter, so m_p must stay declared
// before m_classes in the class.
PreviousLiveUpcomming::PreviousLiveUpcomming(Properties properties, QWidget* parent)
    : tk::Screen(parent), m_p(std::move(properties)), m_classes(m_p.firstPage)
{
    setObjectName(QStringLiteral("PreviousLiveUpcomming"));
}

PreviousLiveUpcomming::~PreviousLiveUpcomming() = default;

// Works without the page's state. In the fallback just the fields set below reach the card, and
// the others keep AllCourseData's defaults; a card that comes to depend on another field needs it
// copied here too.
AllCourseData PreviousLiveUpcomming::courseOf(const CourseRecordData& item, const std::optional<AllCourseData>& course)
{
    if (course)
        return *course;
    AllCourseData made;
    made.id = item.courseId;
    made.courseName = item.title;
    made.courseThumbnail = item.thumbnail;
    made.videoCount = item.videosCount;
    made.pdfCount = item.filesCount;
    made.testCount = item.testsCount;
    made.isPaid = item.isPurchased;
    made.folderWiseCourse = item.folderWiseCourse;
    made.parentId = item.parentId;
    made.type = item.materialType;
    made.enableDownload = item.enableVideoDownload;
    return made;
}

QWidget* PreviousLiveUpcomming::build()
{
    m_bloc = &tk::read<PurchasedCourseBloc>(this);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("previousLivePage"));
    page->setAttribute(Qt::WA_StyledBackground);
    page->setStyleSheet(QStringLiteral("#previousLivePage { background: white; }"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // With no first page there is no list and no listener, so m_list stays null and no further
    // page is ever requested. The handlers below can use m_list because they are connected after
    // it is made.
    if (m_classes.isEmpty())
        return page;
    m_list = new LazyList(
        m_classes.size(),
        [this](int index) -> QWidget* {
            // Reads m_classes when the row is built, not when the list is made, so rows of pages
            // appended later are found by the same function.
            const CourseRecordData& item = m_classes.at(index);
            QWidget* card =
                StyleHelper::getRecordedVideoCard(item, courseFlag(item.isPurchased), courseFlag(item.freeFlag),
                                                  courseFlag(item.folderWiseCourse), courseOf(item, m_p.course));
            auto* row = new QWidget;
            auto* inset = new QVBoxLayout(row);
            inset->setContentsMargins(10, 5, 10, 5);
            inset->addWidget(card);
            return row;
        },
        Axis::Vertical, false);
    column->addWidget(m_list);
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { onScrolled(); });
    new tk::BlocListener<PurchasedCourseState>(
        *m_bloc, [this](const PurchasedCourseState& state) { onState(state); }, {}, this);
    return page;
}

// Asks once the bar is less than kLoadDistance from its end: with a maximum of 3000, a value of
// 2500 does nothing and 2501 loads. With a maximum under 500 any movement passes this test.
void PreviousLiveUpcomming::onScrolled()
{
    const QScrollBar* bar = m_list->verticalScrollBar();
    if (bar->value() <= bar->maximum() - kLoadDistance || m_classes.isEmpty() || m_loading)
        return;
    // Set before the event is sent, so neither a further scroll step nor an early answer finds it
    // unset.
    m_loading = true;
    // The offset is the number of classes held: with 20 shown it asks from "20", and after 20 more
    // from "40".
    m_bloc->add(LoadCoursePreviousLive{.start = QString::number(m_classes.size()),
                                       .courseId = m_p.courseId,
                                       .isFolderCourse = m_p.isFolderCourse,
                                       .isCourseScoped = true});
}

void PreviousLiveUpcomming::onState(const PurchasedCourseState& state)
{
    if (!m_loading)
        return;
    if (std::holds_alternative<PurchasedCourseError>(state)) {
        // The next scroll asks for the same page again.
        m_loading = false;
        return;
    }
    const auto* page = std::get_if<PreviousLiveLoaded>(&state);
    // Other states, such as one sent while the page loads, just keep the wait going. An empty page
    // also returns with m_loading still set, which is what stops onScrolled for good; isLoading()
    // therefore stays true after the end is reached.
    if (!page || page->previousLive.isEmpty())
        return;
    // Append before growTo, so every index the list may ask for already exists in m_classes.
    m_classes.append(page->previousLive);
    m_loading = false;
    m_list->growTo(m_classes.size());
}
