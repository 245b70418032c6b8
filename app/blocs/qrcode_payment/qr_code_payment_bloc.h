#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/qrcode_payment/qr_code_payment_event.h"
#include "app/blocs/qrcode_payment/qr_code_payment_state.h"
#include "toolkit/bloc/bloc.h"

#include <memory>

// The server side of a QR payment: it makes a payment session with its code
// picture for a purchase, answers each poll of the session, and reports the
// session's end. App-wide, made at the root over the shared API client, so
// it keeps its last state after the screen has gone.
//
// One session is current at a time: the latest creation's. Answers that come
// back for a session that is no longer current (a newer creation, or its
// screen closed) or has already ended (paid, failed, timed out) change
// nothing, so a screen opened later never sees them. Polls run concurrently
// and each answer is handled on its own.
class QRCodePaymentBloc final : public tk::Bloc<QRCodePaymentEvent, QRCodePaymentState> {
public:
    explicit QRCodePaymentBloc(NetworkHelper networkHelper);

    // The screen showing the current session has closed: what its requests
    // still bring back is dropped.
    void endSession();

    // The session a creation or a poll belongs to. Shared with the handlers
    // that wait on its requests.
    struct Session {
        // Empty until the server has made it.
        QString id;
        // Cleared once it has ended or is no longer current.
        bool live = true;
    };

private:
    NetworkHelper m_networkHelper;
    // The current session; none before the first creation.
    std::shared_ptr<Session> m_session;
};
