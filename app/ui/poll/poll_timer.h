#pragma once

#include "toolkit/json/json_fwd.h"

#include <QLabel>
#include <QString>

#include <memory>
#include <optional>

namespace firebase {
class DataSnapshot;
class ValueListener;
} // namespace firebase

// The time left of a live class's quick poll, as the institute counts it
// down in the database: "m : s" without leading zeros. Hidden while the
// database holds no time, or one that is not a number (logged).
class PollTimer final : public QLabel {
    Q_OBJECT

public:
    PollTimer(QString liveId, bool isOverlay, QWidget* parent = nullptr);
    ~PollTimer() override;
    Q_DISABLE_COPY_MOVE(PollTimer)

    // "10 : 0" for 600 seconds, "1 : 5" for 65: the whole seconds of a
    // number or of a numeric text; none for anything else.
    [[nodiscard]] static std::optional<QString> timerText(const tk::Json& remaining);

private:
    void showRemaining(const firebase::DataSnapshot& snapshot);

    std::unique_ptr<firebase::ValueListener> m_remaining;
};
