/*
 * Collects bytes into lines and lines into events, keeping the unfinished line and event in
 * members between calls so that a chunk may end anywhere.
 */
#include "platform/firebase/database/rest/event_stream_parser.h"

#include "platform/firebase/common/firebase_exception.h"

namespace firebase {

std::vector<ServerSentEvent> EventStreamParser::feed(QByteArrayView bytes)
{
    std::vector<ServerSentEvent> events;
    for (const char c : bytes) {
        // The flag outlives the call, so a "\r\n" split across two chunks still ends one line
        // instead of adding a blank one, which would end the event early.
        if (c == '\n' && m_afterCarriageReturn) {
            m_afterCarriageReturn = false;
            continue;
        }
        m_afterCarriageReturn = c == '\r';
        if (c == '\n' || c == '\r') {
            takeLine(events);
            continue;
        }
        if (m_line.size() >= kMaxLineBytes)
            throw DatabaseException(QStringLiteral("invalid-response"), QStringLiteral("event stream line too long"));
        m_line.append(c);
    }
    return events;
}

void EventStreamParser::reset()
{
    *this = EventStreamParser();
}

void EventStreamParser::takeLine(std::vector<ServerSentEvent>& events)
{
    const QByteArray line = std::exchange(m_line, {});
    if (line.isEmpty()) {
        if (m_hasData)
            events.push_back(std::exchange(m_event, {}));
        // Also drops an event name that came without data, so it cannot stick to the next event.
        m_event = {};
        m_hasData = false;
        return;
    }
    if (line.startsWith(':'))
        return;
    const qsizetype colon = line.indexOf(':');
    const QByteArray field = colon < 0 ? line : line.left(colon);
    QByteArray value = colon < 0 ? QByteArray() : line.mid(colon + 1);
    // Only one leading space belongs to the syntax; further ones are part of the value.
    if (value.startsWith(' '))
        value.remove(0, 1);
    if (field == "event") {
        m_event.event = value;
    } else if (field == "data") {
        if (m_hasData)
            m_event.data.append('\n');
        m_event.data.append(value);
        m_hasData = true;
    }
}

} // namespace firebase
