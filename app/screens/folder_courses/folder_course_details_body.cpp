#include "app/screens/folder_courses/folder_course_details_body.h"

#include "app/config/screen_factories.h"
#include "app/helpers/style_helper.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_text.h"
#include "app/screens/custom_scaffold.h"

#include <QStackedWidget>
#include <QStringList>
#include <QVBoxLayout>

namespace {

QWidget* tabPage(const AllCourseData& course, const FolderCourseTab& tab)
{
    if (tab.kind == FolderCourseTabKind::overview)
        return StyleHelper::getCustomCourseOverviewScreen(course);
    return ScreenFactories::shared().make(tab.page);
}

} // namespace

FolderCourseDetailsBody::FolderCourseDetailsBody(const AllCourseData& course, const QList<FolderCourseTab>& tabs,
                                                 QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FolderCourseDetailsBody"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (courseFlag(course.isTgconnectEnabled)) {
        column->addWidget(ScreenFactories::shared().make(
            {ScreenId::TelegramLinkReminderWidget, {courseText(course.id), QStringLiteral("10")}}));
    }
    if (tabs.size() == 1) {
        column->addWidget(tabPage(course, tabs.front()), 1);
    } else if (tabs.size() > 1) {
        m_pages = new QStackedWidget;
        QStringList titles;
        for (const FolderCourseTab& tab : tabs) {
            titles.append(tab.title);
            m_pages->addWidget(tabPage(course, tab));
        }
        column->addWidget(StyleHelper::getFolderCourseTabBar(m_pages, titles));
        column->addWidget(m_pages, 1);
    } else {
        column->addStretch();
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CustomScaffold({.body = content, .title = courseText(course.courseName)}));
}
