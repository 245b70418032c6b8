#pragma once

#include <QProcess>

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
};

} // namespace ts
