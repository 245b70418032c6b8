#pragma once

#include <QString>
#include <QStringList>

namespace firebase {

// One error for crash reporting.
struct CrashError {
    // The error's own text.
    QString error;
    // Why it is reported, such as the code of a start-up failure.
    QString reason;
    QString stackTrace;
    // Context lines, such as the failed widget's description.
    QStringList information;
    bool fatal = false;
};

} // namespace firebase
