#include "app/ui/save_question_status_widget.h"

#include "app/api/network_helper.h"
#include "app/blocs/saved_questions/saved_questions_bloc.h"
#include "app/config/flavor_config.h"
#include "app/config/style/material_icon.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/session_generation.h"
#include "app/ui/loading.h"
#include "app/ui/material_icon_view.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/post_frame_callback.h"

#include <QMouseEvent>
#include <QPointer>
#include <QStackedLayout>

#include <algorithm>
#include <optional>

namespace {

constexpr MaterialIcon kBookmark{0xE866};
constexpr MaterialIcon kBookmarkBorder{0xE867};
constexpr int kBookmarkIconSize = 24;
const QColor kSavedColor(0xFF, 0x98, 0x00);

bool bookmarksEnabled()
{
    const std::optional<ConfigurationModel>& configuration = FlavorConfig::instance().remoteAppConfig;
    return configuration && configuration->testRemoteConfig.ENABLE_TEST_BOOKMARK.value_or(QString()) == u"1";
}

bool holdsQuestion(const QList<QuestionDetails>& list, const QString& questionId)
{
    return std::ranges::any_of(list, [&](const QuestionDetails& saved) { return saved.questionId == questionId; });
}

// Asks the server to flip the question and applies its answer to the saved
// list as it stands when the answer comes, so that a change another bookmark
// made meanwhile is kept; nothing of a signed-out session's answer is kept.
// `done` gets the failure's text, empty on success, on every path.
QCoro::Task<> toggleSavedQuestion(SaveQuestionStatusWidget::Properties toggle, QPointer<QWidget> frameContext,
                                  SavedQuestionsBloc* savedQuestions, std::function<void(const QString&)> done)
{
    const SessionFence session;
    tk::Json body = tk::Json::object();
    body["question_id"] = toggle.question.questionId;
    body["test_series_id"] = toggle.seriesId;
    body["test_id"] = toggle.testId;
    bool saved = false;
    try {
        saved = co_await NetworkHelper().toggleQuestion(std::move(body), toggle.question.questionId);
    } catch (...) {
        done(QString::fromStdString(tk::describeError(std::current_exception())));
        co_return;
    }
    if (!session.holds()) {
        done(QString());
        co_return;
    }
    QList<QuestionDetails> list = FlavorConfig::instance().savedQuestionsList.value_or(QList<QuestionDetails>());
    if (saved) {
        if (!holdsQuestion(list, toggle.question.questionId))
            list.append(toggle.question);
    } else {
        if (toggle.onRemove)
            toggle.onRemove(toggle.question);
        list.removeIf([&](const QuestionDetails& entry) { return entry.questionId == toggle.question.questionId; });
    }
    FlavorConfig::instance().savedQuestionsList = std::move(list);
    done(QString());
    if (frameContext && savedQuestions)
        tk::addPostFrameCallback(frameContext, [savedQuestions] { savedQuestions->add(RefreshSavedQuestionsEvent{}); });
}

} // namespace

SaveQuestionStatusWidget::SaveQuestionStatusWidget(Properties properties, QWidget* parent)
    : QWidget(parent), m_properties(std::move(properties)), m_enabled(bookmarksEnabled())
{
    setObjectName(QStringLiteral("SaveQuestionStatusWidget"));
    if (!m_enabled) {
        setFixedSize(0, 0);
        return;
    }
    setFixedSize(kSize, kSize);
    setCursor(Qt::PointingHandCursor);
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    showState();
}

bool SaveQuestionStatusWidget::isSaved() const
{
    const QList<QuestionDetails> list = FlavorConfig::instance().savedQuestionsList.value_or(QList<QuestionDetails>());
    return holdsQuestion(list, m_properties.question.questionId) &&
           m_properties.testId == m_properties.question.testId.value_or(QString());
}

QSize SaveQuestionStatusWidget::sizeHint() const
{
    return m_enabled ? QSize(kSize, kSize) : QSize(0, 0);
}

void SaveQuestionStatusWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (m_enabled && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tk::guarded([this] { toggle(); });
}

void SaveQuestionStatusWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Another bookmark of the same question may have changed the list.
    if (m_enabled)
        showState();
}

void SaveQuestionStatusWidget::toggle()
{
    if (m_busy)
        return;
    setBusy(true);
    SavedQuestionsBloc* savedQuestions = nullptr;
    try {
        savedQuestions = &tk::read<SavedQuestionsBloc>(this);
    } catch (const tk::ProviderNotFound&) {
        // Outside the app's scope there is no list on screen to refresh.
    }
    tk::detach(toggleSavedQuestion(m_properties, window(), savedQuestions,
                                   [self = QPointer<SaveQuestionStatusWidget>(this)](const QString& failure) {
                                       if (!self)
                                           return;
                                       self->setBusy(false);
                                       UIHelper::showMessage(self, failure);
                                   }));
}

void SaveQuestionStatusWidget::setBusy(bool busy)
{
    m_busy = busy;
    showState();
}

void SaveQuestionStatusWidget::showState()
{
    while (QLayoutItem* item = m_stack->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_busy) {
        m_stack->addWidget(new Loading);
        return;
    }
    const bool saved = isSaved();
    auto* icon = new MaterialIconView(saved ? kBookmark : kBookmarkBorder, kBookmarkIconSize,
                                      saved ? kSavedColor : QColor(Qt::black));
    icon->setObjectName(saved ? QStringLiteral("bookmarkSaved") : QStringLiteral("bookmarkNotSaved"));
    m_stack->addWidget(icon);
}
