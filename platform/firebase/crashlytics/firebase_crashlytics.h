#pragma once

#include "platform/firebase/crashlytics/crash_error.h"
#include "platform/firebase/crashlytics/crash_report_store.h"

#include <QMap>
#include <QString>

#include <deque>

namespace firebase {

// Crash reporting into a local report store (there is no upload service on
// this desktop). A recorded error becomes one report holding the error, the
// latest log lines, the custom keys and the user identifier. Every text is
// scrubbed of secrets before it is kept (SecretScrubber::shared()) and cut to
// a bounded length, so a report is bounded in size. Nothing is written while
// collection is off.
class FirebaseCrashlytics final {
public:
    static constexpr qsizetype kMaxLogLines = 64;
    static constexpr qsizetype kMaxCustomKeys = 64;
    // UTF-16 code units.
    static constexpr qsizetype kMaxLineLength = 1024;
    static constexpr qsizetype kMaxErrorLength = 4096;
    static constexpr qsizetype kMaxStackLength = 32 * 1024;

    // Reports go to `directory`; see CrashReportStore for `ownedRoot`.
    explicit FirebaseCrashlytics(QString directory, QString ownedRoot = {});

    // <AppDataLocation>/crashlytics/<appName>.
    [[nodiscard]] static QString defaultDirectory(const QString& appName);
    // <AppDataLocation>/crashlytics: the reports of every app, owner-only.
    [[nodiscard]] static QString defaultRoot();

    // Throws FirebaseException "io-error" when the report cannot be written.
    void recordError(const CrashError& error);
    void log(const QString& line);
    // Beyond kMaxCustomKeys keys, new keys are dropped; known ones still change.
    void setCustomKey(const QString& key, const QString& value);
    // An empty one, as a sign-out sets, leaves later reports without a user.
    void setUserIdentifier(const QString& identifier);
    void setCollectionEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isCollectionEnabled() const { return m_enabled; }

    [[nodiscard]] const CrashReportStore& store() const { return m_store; }

private:
    CrashReportStore m_store;
    std::deque<QString> m_log;
    QMap<QString, QString> m_customKeys;
    QString m_userIdentifier;
    bool m_enabled = true;
};

} // namespace firebase
