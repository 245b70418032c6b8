/*
 * Runs a loop between the hand-raise controller and the request's status in the database. The
 * controller's state picks what control() shows and whether a status listener exists; the
 * listener's values go back to the controller as events, which lead to the next state.
 * m_requestStatus therefore lives only while the state is HandRaiseRequested.
 */
#include "app/ui/hand_raise/hand_raise_request_widget.h"

#include "app/blocs/hand_raise/hand_raise_bloc.h"
#include "app/config/flavor_config.h"
#include "app/firebase/firebase_helper.h"
#include "platform/firebase/database/value_listener.h"
#include "toolkit/json/json.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// The status the institute gives a request it takes into the call.
constexpr char kAcceptedRequest[] = "Accepted";

} // namespace

// The controller is looked up once and kept by reference, so the destructor can reach it without
// another lookup. It has to outlive this widget.
HandRaiseRequestWidget::HandRaiseRequestWidget(QString liveId, QWidget* parent)
    : QWidget(parent), m_liveId(std::move(liveId)), m_handRaise(tk::read<HandRaiseBloc>(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // A flavor that leaves the setting out counts as off. The destructor still resets the
    // controller in that case.
    if (!FlavorConfig::instance().enableHandraise.value_or(false))
        return;
    m_handRaise.add(CheckIfAlreadyRequested{});
    column->addWidget(control());
}

HandRaiseRequestWidget::~HandRaiseRequestWidget()
{
    m_handRaise.add(ResetHandRaise{});
}

QWidget* HandRaiseRequestWidget::control()
{
    return new tk::BlocBuilder<HandRaiseState>(m_handRaise, [this](const HandRaiseState& state, QWidget*) -> QWidget* {
        if (const auto* requested = std::get_if<HandRaiseRequested>(&state)) {
            // Building the label also starts the listener, so the builder has a side effect: each
            // run in this state replaces the listener with a new one.
            followRequest(requested->requestKey);
            auto* waiting = new QLabel(QStringLiteral("Hand raised"));
            waiting->setObjectName(QStringLiteral("handRaiseWaiting"));
            waiting->setStyleSheet(QStringLiteral("color: #757575; font-size: 13px;"));
            return waiting;
        }
        // In every other state the listener is dropped, so a late status of an old request cannot
        // start or end anything.
        m_requestStatus.reset();
        // During the call the button gives way; HandRaiseCallWidget shows the call bar for the
        // same state.
        if (std::holds_alternative<HandRaiseActive>(state))
            return nullptr;
        auto* raise = new QPushButton(QStringLiteral("Raise Hand"));
        raise->setObjectName(QStringLiteral("raiseHandButton"));
        raise->setCursor(Qt::PointingHandCursor);
        connect(raise, &QPushButton::clicked, this, [this] { m_handRaise.add(RequestHandRaise{this, m_liveId}); });
        return raise;
    });
}

void HandRaiseRequestWidget::followRequest(const QString& requestKey)
{
    try {
        // Assigning destroys the previous listener and its connection with it, so one request is
        // followed at a time.
        m_requestStatus = FirebaseHelper().raiseHandStream(m_liveId, requestKey);
    } catch (const std::exception&) {
        // An id no path takes (an empty live id): nothing to follow, the
        // request stays as it is.
        m_requestStatus.reset();
        return;
    }
    // The key is captured by value, because the reference belongs to a controller state that may
    // be gone when a value arrives.
    connect(m_requestStatus.get(), &firebase::ValueListener::valueChanged, this,
            [this, requestKey](const firebase::DataSnapshot& snapshot) { onRequestStatus(requestKey, snapshot); });
}

void HandRaiseRequestWidget::onRequestStatus(const QString& requestKey, const firebase::DataSnapshot& snapshot)
{
    // Any other status, or none yet, matches no branch and leaves the request waiting.
    const tk::Json status = snapshot.value();
    if (status == kAcceptedRequest)
        m_handRaise.add(ActivateHandRaise{requestKey, m_liveId});
    else if (status == "Rejected")
        m_handRaise.add(RejectHandRaise{});
    else if (status == "Blocked")
        m_handRaise.add(BlockHandRaise{});
}
