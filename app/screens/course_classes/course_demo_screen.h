#pragma once

#include "app/config/style/axis.h"
#include "app/config/style/edge_insets.h"
#include "app/models/courses/all_course_data.h"
#include "toolkit/color/color.h"
#include "toolkit/widgets/screen.h"

#include <QPointer>

#include <optional>

#include "app/ui/lazy_list.h"

// A course's free demo content, one content card per item, page by page
// from the shared demo controller: a vertical page (the course screen's
// "Demo" tab) or a horizontal strip (the Hobvarin overview). Scrolling to
// within 300 pixels of the end asks for the next page.
class CourseDemoScreen final : public tk::Screen {
    Q_OBJECT

public:
    struct Properties {
        AllCourseData course;
        Axis direction = Axis::Vertical;
        // Of the vertical page; light grey without one.
        std::optional<tk::Color> backgroundColor;
        // Taken over; shown above the list.
        QWidget* header = nullptr;
        EdgeInsets padding;
        // Of the whole list, header included.
        std::optional<int> height;
    };

    static constexpr int kLoadDistance = 300;

    explicit CourseDemoScreen(Properties properties, QWidget* parent = nullptr);
    ~CourseDemoScreen() override;
    Q_DISABLE_COPY_MOVE(CourseDemoScreen)

    [[nodiscard]] LazyList* list() const { return m_list; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    // The list of `items`, grown in place when they extend the items shown,
    // with the progress row after it while `loading`.
    [[nodiscard]] QWidget* listOf(QWidget* current, const QList<CourseRecordData>& items, bool loading);
    [[nodiscard]] QWidget* makeList();
    void onScrolled();

    Properties m_p;
    QPointer<QWidget> m_header;
    QList<CourseRecordData> m_items;
    QPointer<QWidget> m_listBox;
    QPointer<LazyList> m_list;
    QPointer<QWidget> m_progress;
};
