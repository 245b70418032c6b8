#pragma once

#include <QByteArray>

#include <vector>

namespace firebase {

struct ServerSentEvent {
    QByteArray event;
    // The event's data lines joined by "\n".
    QByteArray data;
};

// Splits a text/event-stream body into events as its bytes arrive, in pieces
// of any size: lines end in "\n", "\r\n" or "\r"; "event:" and "data:" fields
// are kept, comments and other fields skipped; a blank line ends an event that
// had data.
class EventStreamParser final {
public:
    // A line longer than this is refused (DatabaseException
    // "invalid-response") rather than buffered without end.
    static constexpr qsizetype kMaxLineBytes = 64 * 1024 * 1024;

    // The events that `bytes` complete.
    [[nodiscard]] std::vector<ServerSentEvent> feed(QByteArrayView bytes);
    // Forgets a partial event, for a new connection.
    void reset();

private:
    void takeLine(std::vector<ServerSentEvent>& events);

    QByteArray m_line;
    ServerSentEvent m_event;
    bool m_hasData = false;
    // The last line ended in "\r", so a "\n" right after it ends nothing.
    bool m_afterCarriageReturn = false;
};

} // namespace firebase
