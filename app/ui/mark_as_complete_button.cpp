#include "app/ui/mark_as_complete_button.h"

#include "app/api/network_helper.h"
#include "app/config/flavor_config.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/storage/local_repo.h"
#include "toolkit/async/detach.h"
#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

#include <QHBoxLayout>
#include <QPointer>

namespace {

const QString kToggleFailed = QStringLiteral("Encountered unexpected error");

} // namespace

MarkAsCompleteButton::MarkAsCompleteButton(CourseRecordData item, AllCourseData course, QWidget* parent)
    : QWidget(parent), m_item(std::move(item)), m_course(std::move(course)), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("MarkAsCompleteButton"));
    m_row->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    rebuild();
}

tk::Json MarkAsCompleteButton::toggleBody(const CourseRecordData& item, const AllCourseData& course)
{
    tk::Json body = tk::Json::object();
    body["item_id"] = tk::dartText(course.id);
    body["item_type"] = tk::dartText(course.folderWiseCourse) == QStringLiteral("1") ? "10" : "1";
    body["video_id"] = tk::dartText(item.id);
    return body;
}

void MarkAsCompleteButton::rebuild()
{
    while (QLayoutItem* old = m_row->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    if (tk::dartText(m_course.isPaid) != QStringLiteral("1"))
        return;
    const bool completed = LocalRepo().getVideoWatchHistoryById(tk::dartText(m_course.id), tk::dartText(m_item.id));
    const PlayerThemeConfig theme = FlavorConfig::instance().playerThemeConfig.value_or(PlayerThemeConfig{});
    m_row->addWidget(completed ? theme.buildActionWidget(
                                     PlayerActionType::markAsInComplete, [this] { tk::detach(toggle()); },
                                     QStringLiteral("Mark as incomplete"))
                               : theme.buildActionWidget(
                                     PlayerActionType::markAsComplete, [this] { tk::detach(toggle()); },
                                     QStringLiteral("Mark as complete")));
}

QCoro::Task<> MarkAsCompleteButton::toggle()
{
    const QPointer<MarkAsCompleteButton> self = this;
    const QString courseId = tk::dartText(m_course.id);
    tk::Json body = toggleBody(m_item, m_course);
    const NetworkHelper api;
    try {
        const QStringList completed = co_await api.markVideoAsComplete(std::move(body));
        // The server's answer replaces the stored list at once (its save goes
        // on in the background), and the chip follows it.
        (void)LocalRepo().toggleVideoCompletion(courseId, completed);
    } catch (...) {
        if (self)
            UIHelper::showMessage(self, kToggleFailed);
        co_return;
    }
    if (self)
        self->rebuild();
}
