#include "app/screens/test_series/test_title_by_id_screen.h"

#include "app/api/custom_network_exception.h"
#include "app/api/network_helper.h"
#include "app/helpers/logging_helper.h"
#include "app/main/route_observer.h"
#include "app/models/tests/test_title_data.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/test_series/series_opening.h"
#include "app/ui/loading.h"
#include "app/ui/offline_text.h"
#include "app/ui/test_title_card.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/navigation/route_observer.h"
#include "toolkit/widgets/child_slot.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// What every failed fetch stands for; the page shows the offline panel
// instead of it.
const QString kTestByIdFailure = QStringLiteral("Something went wrong. Please try again.");

} // namespace

TestTitleByIdScreen::TestTitleByIdScreen(QString testId, QString userId, QString thumbnail, bool bought,
                                         QWidget* parent)
    : tk::Screen(parent),
      m_testId(std::move(testId)),
      m_userId(std::move(userId)),
      m_thumbnail(std::move(thumbnail)),
      m_bought(bought),
      m_content(new tk::ChildSlot(this)),
      m_uncovered(routeObserver().subscribe(this, {.didPopNext = [this] { fetchTestTitle(); }}))
{
    setObjectName(QStringLiteral("TestTitleByIdScreen"));
    fetchTestTitle();
}

QWidget* TestTitleByIdScreen::build()
{
    return new CustomScaffold({.body = m_content});
}

void TestTitleByIdScreen::fetchTestTitle()
{
    m_content->setChild(new Loading);
    tk::detach(showFetched(++m_fetches));
}

QCoro::Task<> TestTitleByIdScreen::showFetched(quint64 fetch)
{
    const QPointer<TestTitleByIdScreen> self(this);
    tk::Json query = {{"start", "-1"}, {"id", m_testId}, {"userid", m_userId}};
    std::optional<TestTitleData> test;
    bool failed = false;
    std::optional<QString> serverSays;
    try {
        const NetworkHelper api;
        test = co_await api.getTestTitleById(std::move(query));
        // The card hands the series id on as a text.
        if (!tk::isKind(test->testSeriesId, tk::JsonKind::Text))
            throw std::runtime_error("test_series_id is not a text");
    } catch (const CustomException& refusal) {
        failed = true;
        serverSays = refusal.toString();
        dLog(kTestByIdFailure + u' ' + *serverSays);
    } catch (...) {
        failed = true;
        dLog(kTestByIdFailure + u' ' + QString::fromStdString(tk::describeError(std::current_exception())));
    }
    if (!self || fetch != m_fetches)
        co_return;
    if (failed && serverSays) {
        // A known refusal is told as the server put it, not as "Uh Oh!".
        auto* told = new QLabel(*serverSays);
        told->setObjectName(QStringLiteral("testByIdRefusal"));
        told->setTextFormat(Qt::PlainText);
        told->setAlignment(Qt::AlignCenter);
        told->setWordWrap(true);
        m_content->setChild(told);
    } else if (failed) {
        m_content->setChild(new Offline);
    } else {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->addWidget(new TestTitleCard({.test = *test,
                                             .thumbnail = m_thumbnail,
                                             .bought = m_bought,
                                             .subjectId = series_opening::kAllSubjects,
                                             .seriesId = test->testSeriesId.get<QString>()}));
        column->addStretch();
        m_content->setChild(page);
    }
}
