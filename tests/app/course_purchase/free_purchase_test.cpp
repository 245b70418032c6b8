// Claiming a free course against the loopback API: the request's fields for
// a folder and a classic course, the home page in place of the course page on
// success, the error's text and the page kept on failure.

#include "app/config/screen_factories.h"
#include "app/helpers/course_purchase_helper.h"
#include "app/models/courses/all_course_data.h"
#include "tests/app/api/api_fixture.h"
#include "tests/support/wait.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/navigation/route.h"
#include "toolkit/overlay/messenger.h"
#include "toolkit/time/animation.h"

#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <tuple>

namespace {

using ts::FakeReply;

const QString kFreePurchasePath = QStringLiteral("/api/post/add_free_purchase");

class FreePurchaseTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        tk::setAnimationsEnabled(false);
        m_factories = ScreenFactories::shared().factories();
        ScreenFactories::shared().add(ScreenId::Home, [](const ScreenRequest&) {
            auto* home = new QWidget;
            home->setObjectName(QStringLiteral("Home"));
            return home;
        });
        m_window = std::make_unique<QWidget>();
        m_window->resize(480, 720);
        navigator = new tk::Navigator;
        (new QVBoxLayout(m_window.get()))->addWidget(navigator);
        (void)navigator->push(tk::pageRoute(new QWidget));
        page = new QWidget;
        page->setObjectName(QStringLiteral("CoursePage"));
        (void)navigator->push(tk::pageRoute(page));
        m_window->show();
    }

    void TearDown() override
    {
        m_window.reset();
        ScreenFactories::shared().restore(m_factories);
        ApiTest::TearDown();
    }

    [[nodiscard]] QStringList routeNames() const
    {
        QStringList names;
        for (const tk::Route* route : navigator->routes())
            names.append(route->content()->objectName());
        return names;
    }

    [[nodiscard]] QString snackBarText() const
    {
        const std::optional<tk::SnackBar>& shown = tk::Messenger::of(navigator).currentSnackBar();
        return shown ? shown->text : QString();
    }

    static AllCourseData freeCourse(const char* id, const char* folderWise)
    {
        return AllCourseData::fromJson({{"id", id}, {"price", "-10"}, {"folder_wise_course", folderWise}});
    }

    tk::Navigator* navigator = nullptr;
    QWidget* page = nullptr;

private:
    std::map<ScreenId, ScreenFactories::Factory> m_factories;
    std::unique_ptr<QWidget> m_window;
};

TEST_F(FreePurchaseTest, AClaimedCourseLeadsHomeInPlaceOfItsPage)
{
    server.on("POST", kFreePurchasePath, FakeReply::json({{"status", 200}, {"message", "ok"}}));
    for (const auto& [id, folderWise, itemType] : {std::tuple{"9130", "1", "10"}, std::tuple{"206", "0", "1"}}) {
        SCOPED_TRACE(id);
        server.clearRequests();
        EXPECT_TRUE(ts::runTask(CoursePurchaseHelper::buyCourseForFree(page, freeCourse(id, folderWise))));
        const QList<ts::RecordedRequest> sent = server.requestsTo(kFreePurchasePath);
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.front().formValue(u"item_id"), QString::fromLatin1(id));
        EXPECT_EQ(sent.front().formValue(u"item_type"), QString::fromLatin1(itemType));
        EXPECT_EQ(sent.front().formValue(u"pricing_plan_id"), QStringLiteral("-1"));
        EXPECT_EQ(sent.front().formValue(u"coupon_code"), QString());
        EXPECT_EQ(snackBarText(), QStringLiteral("Transaction Successful"));
        EXPECT_EQ(routeNames(), (QStringList{QString(), QStringLiteral("Home")}));
        page = navigator->routes().back()->content();
    }
}

TEST_F(FreePurchaseTest, ARefusedClaimShowsTheServersTextAndKeepsThePage)
{
    server.on("POST", kFreePurchasePath,
              FakeReply::json({{"status", 400}, {"message", "Course already claimed"}}, 400));
    EXPECT_FALSE(ts::runTask(CoursePurchaseHelper::buyCourseForFree(page, freeCourse("206", "0"))));
    EXPECT_TRUE(snackBarText().contains(u"Course already claimed")) << snackBarText().toStdString();
    EXPECT_EQ(routeNames(), (QStringList{QString(), QStringLiteral("CoursePage")}));

    server.on("POST", kFreePurchasePath, [](const ts::RecordedRequest&) { return FakeReply::drop(); });
    EXPECT_FALSE(ts::runTask(CoursePurchaseHelper::buyCourseForFree(page, freeCourse("206", "0"))));
    EXPECT_FALSE(snackBarText().isEmpty());
    EXPECT_NE(snackBarText(), QStringLiteral("Transaction Successful"));
    EXPECT_EQ(routeNames(), (QStringList{QString(), QStringLiteral("CoursePage")}));
}

} // namespace
