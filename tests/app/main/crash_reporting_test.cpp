#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/crashlytics/firebase_crashlytics.h"
#include "tests/app/main/started_app.h"
#include "tests/support/wait.h"
#include "toolkit/async/detach.h"
#include "toolkit/time/clock.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const firebase::CrashReportStore& reports()
{
    return firebase::FirebaseApp::app(QStringLiteral("lindmar")).crashlytics().store();
}

// The error texts of the fatal reports, in no particular order.
QStringList fatalErrors()
{
    QStringList errors;
    for (const QString& path : reports().reportFiles()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
        if (report.value(QStringLiteral("fatal")).toBool())
            errors.append(report.value(QStringLiteral("error")).toString());
    }
    return errors;
}

QCoro::Task<> failLater(QString message)
{
    co_await tk::delay(std::chrono::milliseconds(1));
    throw std::runtime_error(message.toStdString());
}

} // namespace

TEST(CrashReporting, DetachedTaskErrorsAreRecordedAsFatalAndTheAppGoesOn)
{
    // The started app reports its own start-up failures meanwhile, so the
    // reports are told apart by their texts, not counted.
    (void)fixture::startedRoot();

    tk::detach(failLater(QStringLiteral("first failure")));
    EXPECT_TRUE(ts::waitFor([] { return fatalErrors().contains(QStringLiteral("first failure")); }))
        << fatalErrors().join(u'|').toStdString();

    // The event loop still runs and the handler still records.
    bool timerRan = false;
    QTimer::singleShot(0, qApp, [&timerRan] { timerRan = true; });
    ASSERT_TRUE(ts::waitFor([&timerRan] { return timerRan; }));
    tk::detach(failLater(QStringLiteral("second failure")));
    EXPECT_TRUE(ts::waitFor([] { return fatalErrors().contains(QStringLiteral("second failure")); }));
}
