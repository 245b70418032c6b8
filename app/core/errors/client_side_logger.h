#pragma once

#include <QString>
#include <QtGlobal>

// The log lines that players and web views hand over (console messages of
// embedded web players, link-loading errors), kept in one text buffer for the
// life of the process. Nothing is sent anywhere.
class ClientSideLogger final {
public:
    // UTF-16 code units. Past it the oldest lines go, so a chatty page cannot
    // grow the buffer without end.
    static constexpr qsizetype kMaxBufferLength = 512 * 1024;

    // Made on first use.
    [[nodiscard]] static ClientSideLogger& instance();

    // Adds `line` and a line break. A line longer than kMaxBufferLength is
    // not kept, and neither is anything before it.
    void append(const QString& line);
    // Every kept line, oldest first, each ended by a line break.
    [[nodiscard]] const QString& buffer() const { return m_buffer; }

private:
    ClientSideLogger() = default;
    Q_DISABLE_COPY_MOVE(ClientSideLogger)

    QString m_buffer;
};

// The hook through which players and web views log: hands `line` to
// ClientSideLogger::instance() when the flavor switches client-side logging
// on, and does nothing otherwise. Throws std::logic_error before the
// FlavorConfig exists.
void configureClientSideLogger(const QString& line);
