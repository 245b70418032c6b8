#pragma once

#include "app/main/feature_controllers.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "tests/app/firebase/signed_in_database_fixture.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/navigation/route.h"
#include "toolkit/provider/provider_scope.h"

#include <QDir>
#include <QPixmap>
#include <QVBoxLayout>

#include <chrono>
#include <initializer_list>
#include <memory>

// The parts a recorded player places around its video, each on a page of its
// own in a window with the app's controllers, the database in memory and the
// sample student signed in. The remote configuration switches chapters and
// the watermark on.
class VideoPartsTest : public SignedInDatabaseTest {
protected:
    void SetUp() override
    {
        SignedInDatabaseTest::SetUp();
        ConfigurationModel configuration;
        configuration.courseRemoteConfig.VIDEO_TIMESTAMP = QStringLiteral("1");
        configuration.basicRemoteConfig.WATER_MARK_FOR_VIDEOS = QStringLiteral("1");
        FlavorConfig::instance().remoteAppConfig = configuration;
        m_app = std::make_unique<ts::AppWindow>(QSize(420, 760));
        provideFeatureControllers(m_app->scope());
    }

    void TearDown() override
    {
        m_app.reset();
        FlavorConfig::instance().remoteAppConfig.reset();
        FlavorConfig::instance().testMode = false;
        SignedInDatabaseTest::TearDown();
    }

    // `parts` one under another on a new page, the last one taking the room
    // left.
    QWidget* showPage(std::initializer_list<QWidget*> parts)
    {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        for (QWidget* part : parts)
            column->addWidget(part, part == *(parts.end() - 1) ? 1 : 0);
        (void)m_app->navigator().push(tk::pageRoute(page));
        settle();
        return page;
    }

    static void settle()
    {
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(150));
    }

    [[nodiscard]] QWidget* window() const { return &m_app->window(); }

    // A picture of the window for a person to look at, kept under
    // LINDMAR_SCREENSHOT_DIR when it is set.
    void capture(const QString& name) const
    {
        settle();
        const QPixmap picture = window()->grab();
        EXPECT_FALSE(picture.isNull());
        const QString folder = qEnvironmentVariable("LINDMAR_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        }
    }
    [[nodiscard]] tk::Navigator& navigator() const { return m_app->navigator(); }
    [[nodiscard]] bool shows(const QString& text) const
    {
        return ts::waitFor([&] { return ts::showsText(window(), text); });
    }

    // The name of the page on top.
    [[nodiscard]] QString topPage() const
    {
        const auto& routes = m_app->navigator().routes();
        return routes.empty() ? QString() : routes.back()->content()->objectName();
    }

    // What a player screen asks of the server: the view limit (2 hours 30
    // minutes left), no chapters, and the watch-time report taken.
    void servePlayerEndpoints()
    {
        server.on("POST", QStringLiteral("/api/post/update_video_views_watch_time"),
                  ts::FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", tk::Json::array()}}));
        server.on("GET", QStringLiteral("/api/get/canviewvideo"),
                  ts::FakeReply::json({{"status", 200},
                                       {"message", "ok"},
                                       {"data", {{"time_left", "2 hours 30 minutes"}, {"video_views_left", "4"}}}}));
        server.on("GET", QStringLiteral("/api/get/get_video_timestamps"),
                  ts::FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", tk::Json::array()}}));
    }

    // The watch-time reports the server got.
    [[nodiscard]] QList<ts::RecordedRequest> reports() const
    {
        return server.requestsTo(u"/api/post/update_video_views_watch_time");
    }
    // A form field of `request` as text; "<none>" when it has none of that name.
    static QString field(const ts::RecordedRequest& request, const QString& name)
    {
        for (const ts::FormField& form : request.formFields())
            if (form.name == name)
                return form.text();
        return QStringLiteral("<none>");
    }

    static CourseRecordData video() { return CourseRecordData::fromJson(samples::contentItemJson()); }
    static AllCourseData course(const char* isPaid)
    {
        tk::Json json = samples::courseJson();
        json["is_paid"] = isPaid;
        return AllCourseData::fromJson(json);
    }

private:
    std::unique_ptr<ts::AppWindow> m_app;
};
