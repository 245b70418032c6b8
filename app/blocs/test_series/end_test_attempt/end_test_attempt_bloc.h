#pragma once

#include "app/api/network_helper.h"
#include "app/blocs/test_series/end_test_attempt/end_test_attempt_event.h"
#include "app/blocs/test_series/end_test_attempt/end_test_attempt_state.h"
#include "toolkit/bloc/bloc.h"

#include <memory>
#include <optional>

class AttemptJournal;

// The app-wide controller that closes an attempt: a native one with the
// server's end-of-attempt request, a test-maker one with a record made on
// the device.
//
// The server must take each attempt once, whatever fails on the way. The
// body is fixed in the attempt's journal before its first send, and every
// later send (a retry after a failure, or the finish of a submission a kill
// interrupted) sends that same body. As the server may have taken a send
// whose reply was lost, such a send first asks for the user's stored attempt
// of the test: one that carries our answer file's address is ours, and
// nothing is sent again. An event that comes while a request runs joins it.
// The journal goes once the attempt record is in hand (and announced).
class EndTestAttemptBloc final : public tk::Bloc<EndTestAttemptEvent, EndTestAttemptState> {
public:
    EndTestAttemptBloc(NetworkHelper networkHelper, AttemptJournal& journal);

private:
    using Emit = tk::Emitter<EndTestAttemptState>;

    QCoro::Task<> loadEndTestAttempt(LoadEndTestAttempt event, Emit emit);
    QCoro::Task<> loadTestMakerEndTestAttempt(LoadTestMakerEndTestAttempt event, Emit emit);
    // The body to send: the journal's when it holds one (`resent` true),
    // else `body`, committed to the journal first.
    QCoro::Task<tk::Json> fixedBody(tk::Json body, bool* resent);
    // The stored attempt of the body's test when it carries the body's
    // answer file; none when the server has none or another.
    [[nodiscard]] QCoro::Task<std::optional<TestAttempt>> acceptedAttempt(tk::Json body) const;

    NetworkHelper m_networkHelper;
    AttemptJournal& m_journal;
    std::shared_ptr<bool> m_sending = std::make_shared<bool>(false);
};
