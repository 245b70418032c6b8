#pragma once

#include "app/blocs/folder_course_content/folder_course_tab.h"

#include <QList>
#include <QWidget>

class QStackedWidget;
struct AllCourseData;

// A folder course's page once its tab set is known: the Telegram link
// reminder when the course links a group, the tab bar when there is more
// than one tab (the first selected), and the pages, which change only
// through the bar. The pages are made once and live as long as the body.
class FolderCourseDetailsBody final : public QWidget {
    Q_OBJECT

public:
    FolderCourseDetailsBody(const AllCourseData& course, const QList<FolderCourseTab>& tabs, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FolderCourseDetailsBody)

    // The tab controller; null without tabs.
    [[nodiscard]] QStackedWidget* pages() const { return m_pages; }

private:
    QStackedWidget* m_pages = nullptr;
};
