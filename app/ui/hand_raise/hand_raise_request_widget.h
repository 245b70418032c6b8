#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class HandRaiseBloc;

namespace firebase {
class DataSnapshot;
class ValueListener;
} // namespace firebase

// The hand-raise button beside a live class's title. With the flavor's
// hand raise off it shows nothing. With it on: "Raise Hand" asks to speak;
// while the request waits it follows the request's status, and the
// institute's "Accepted" starts the call, "Rejected" and "Blocked" end the
// request.
//
// Every live player places one, so it also marks the class as left: when it
// goes, the hand-raise controller goes back to its start, and no request or
// call of this class shows under the next player.
class HandRaiseRequestWidget final : public QWidget {
    Q_OBJECT

public:
    explicit HandRaiseRequestWidget(QString liveId, QWidget* parent = nullptr);
    ~HandRaiseRequestWidget() override;
    Q_DISABLE_COPY_MOVE(HandRaiseRequestWidget)

    [[nodiscard]] const QString& liveId() const { return m_liveId; }

private:
    [[nodiscard]] QWidget* control();
    void followRequest(const QString& requestKey);
    void onRequestStatus(const QString& requestKey, const firebase::DataSnapshot& snapshot);

    QString m_liveId;
    HandRaiseBloc& m_handRaise;
    std::unique_ptr<firebase::ValueListener> m_requestStatus;
};
