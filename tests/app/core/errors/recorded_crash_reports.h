#pragma once

#include "app/config/flavor_config.h"
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/crashlytics/firebase_crashlytics.h"
#include "toolkit/json/json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

// The flavor's Firebase app as the common start makes it, with an empty crash
// report directory, for reading what reached crash reporting. The app goes
// with this object, so custom keys start empty for the next one.
class RecordedCrashReports final {
public:
    RecordedCrashReports()
    {
        QStandardPaths::setTestModeEnabled(true);
        const FlavorConfig& config = FlavorConfig::create({});
        m_appName = config.alias.value_or(QString());
        m_directory = firebase::FirebaseCrashlytics::defaultDirectory(m_appName);
        QDir(m_directory).removeRecursively();
        m_app = &firebase::FirebaseApp::initializeApp(m_appName,
                                                      config.firebaseOptions.value_or(firebase::FirebaseOptions{}));
    }

    ~RecordedCrashReports()
    {
        firebase::FirebaseApp::deleteApp(m_appName);
        QFile::remove(m_directory);
        QDir(m_directory).removeRecursively();
    }

    RecordedCrashReports(const RecordedCrashReports&) = delete;
    RecordedCrashReports& operator=(const RecordedCrashReports&) = delete;

    [[nodiscard]] QStringList files() const { return m_app->crashlytics().store().reportFiles(); }

    // Read as a mutable value: looking up a missing member then gives null.
    [[nodiscard]] tk::Json last() const
    {
        const QStringList reports = files();
        if (reports.isEmpty()) {
            ADD_FAILURE() << "no crash report";
            return tk::Json::object();
        }
        QFile file(reports.last());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return tk::parseJson(file.readAll());
    }

    // The app goes early: nothing can reach crash reporting any more.
    void removeApp() const { firebase::FirebaseApp::deleteApp(m_appName); }

    // Crash reporting cannot write: a file stands where its directory goes.
    void blockDirectory() const
    {
        QDir().mkpath(QFileInfo(m_directory).path());
        QFile blocker(m_directory);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

private:
    QString m_appName;
    QString m_directory;
    firebase::FirebaseApp* m_app = nullptr;
};
