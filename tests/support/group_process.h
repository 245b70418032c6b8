#pragma once

#include <QProcess>
#include <QRegularExpressionMatch>

#include <chrono>

namespace ts {

// A child process in a process group of its own, for the steps that kill a
// program hard: the kill takes what it started too (a platform, web
// processes). Its errors go to the test's own; it is killed, with its group,
// when it goes.
class GroupProcess final : public QProcess {
public:
    GroupProcess();
    ~GroupProcess() override;
    Q_DISABLE_COPY_MOVE(GroupProcess)

    // SIGKILL to the whole group, and the wait for the process's end; false
    // when it was not running or did not end.
    bool killGroup();

    // Reads the standard output, gathered into `output`, until `line`
    // matches it, the process ends or `timeout` passes; the match, empty
    // when there was none.
    QRegularExpressionMatch waitForOutput(const QRegularExpression& line, QByteArray& output,
                                          std::chrono::milliseconds timeout);
};

} // namespace ts
