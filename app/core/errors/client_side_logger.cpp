#include "app/core/errors/client_side_logger.h"

#include "app/config/flavor_config.h"

ClientSideLogger& ClientSideLogger::instance()
{
    static ClientSideLogger logger;
    return logger;
}

void ClientSideLogger::append(const QString& line)
{
    m_buffer += line % u'\n';
    if (m_buffer.size() <= kMaxBufferLength)
        return;
    // The buffer ends with a line break, so one is always found: the cut
    // falls after the first break that leaves at most kMaxBufferLength.
    const qsizetype excess = m_buffer.size() - kMaxBufferLength;
    m_buffer.remove(0, m_buffer.indexOf(u'\n', excess - 1) + 1);
}

void configureClientSideLogger(const QString& line)
{
    if (FlavorConfig::instance().isClientSideLoggingEnabled.value_or(false))
        ClientSideLogger::instance().append(line);
}
