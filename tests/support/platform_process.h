#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace ts {

// A lindmar-platform process for one test, stopped with it. Its request log
// (stderr) is kept for the test to read, or passed on to the test's own.
class PlatformProcess {
public:
    enum class Log { Forward, Keep };

    // Starts `program` and waits until it prints the origin it listens on;
    // origin() stays empty when it exits first.
    PlatformProcess(const QString& program, const QStringList& arguments, Log log = Log::Forward);
    // `count` processes of `program` started at once, as parallel tests start
    // them, each waited for as the constructor waits.
    [[nodiscard]] static std::vector<std::unique_ptr<PlatformProcess>> startTogether(const QString& program, int count);
    ~PlatformProcess();
    PlatformProcess(const PlatformProcess&) = delete;
    PlatformProcess& operator=(const PlatformProcess&) = delete;

    // "http://127.0.0.1:PORT" (or "http://[::1]:PORT").
    [[nodiscard]] const QString& origin() const { return m_origin; }
    // What it printed so far, for Log::Keep.
    [[nodiscard]] QByteArray output();
    [[nodiscard]] QByteArray log();
    [[nodiscard]] QProcess& process() { return m_process; }
    // Stops the process where it is (SIGSTOP), so requests hang as on a lost
    // network, or lets it go on (SIGCONT).
    void setPaused(bool paused);
    // The settings that point the app at this platform, as scripts/run sets
    // them: each environment variable of tools/local-platform/app_settings
    // and its value under origin().
    [[nodiscard]] QList<std::pair<QByteArray, QString>> appSettings() const;

private:
    struct Unwaited {};
    PlatformProcess(const QString& program, const QStringList& arguments, Log log, Unwaited);
    // Whether the process has said its origin or has exited.
    [[nodiscard]] bool hasSettled();

    QProcess m_process;
    QByteArray m_output;
    QByteArray m_log;
    QString m_origin;
    bool m_paused = false;
};

} // namespace ts
