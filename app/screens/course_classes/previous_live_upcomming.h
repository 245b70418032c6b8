#pragma once

#include "app/blocs/courses/purchased_courses/purchased_course_state.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "toolkit/widgets/screen.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

#include "app/ui/lazy_list.h"
class PurchasedCourseBloc;

// The recordings of a course's past live classes, one recorded video card
// each. The first page comes with the live page; scrolling to within 500
// pixels of the end asks the shared course-list controller for the next,
// from the number of classes shown. An empty page ends the list; a failed
// one lets the next scroll ask again.
class PreviousLiveUpcomming final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        QString courseId;
        bool isFolderCourse = false;
        QList<CourseRecordData> firstPage;
        std::optional<AllCourseData> course;
    };

    static constexpr int kLoadDistance = 500;

    explicit PreviousLiveUpcomming(Properties properties, QWidget* parent = nullptr);
    ~PreviousLiveUpcomming() override;
    Q_DISABLE_COPY_MOVE(PreviousLiveUpcomming)

    [[nodiscard]] const QList<CourseRecordData>& classes() const { return m_classes; }
    [[nodiscard]] bool isLoading() const { return m_loading; }
    [[nodiscard]] LazyList* list() const { return m_list; }

    // The course record a card is given: the page's, or one made from the
    // item when the page has none.
    [[nodiscard]] static AllCourseData courseOf(const CourseRecordData& item,
                                                const std::optional<AllCourseData>& course);

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void onScrolled();
    void onState(const PurchasedCourseState& state);

    Properties m_p;
    QList<CourseRecordData> m_classes;
    bool m_loading = false;
    QPointer<LazyList> m_list;
    PurchasedCourseBloc* m_bloc = nullptr;
};
