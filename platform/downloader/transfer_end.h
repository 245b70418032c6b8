#pragma once

#include <QString>

namespace os {

// How one attempt of a task's transfer ended.
struct TransferEnd {
    enum class Kind {
        // The whole file is in place.
        Complete,
        // It cannot go on: `message` says why; the part file is gone.
        Failed,
        // It can go on once the user resumes it: `message` says why.
        Paused,
        // The connection dropped or the server asked for patience: try again.
        Retry,
    };
    Kind kind = Kind::Complete;
    QString message;
    // Whether this attempt wrote any bytes, which starts the retries afresh.
    bool madeProgress = false;
};

// The texts the user reads on a task that paused or failed.
namespace download_messages {
[[nodiscard]] QString diskFull();
[[nodiscard]] QString connectionLost();
[[nodiscard]] QString digestMismatch();
[[nodiscard]] QString refused(int status);
[[nodiscard]] QString notWritten(const QString& reason);
[[nodiscard]] QString redirectRefused();
[[nodiscard]] QString certificateRefused();
[[nodiscard]] QString answersDisagree();
} // namespace download_messages

} // namespace os
