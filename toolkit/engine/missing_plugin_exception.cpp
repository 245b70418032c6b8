/*
 * Composes the exception's text from the reason, channel and method, as in
 * `MissingPluginException(play: no handler on channel audio)`, and keeps the three parts for
 * callers that need them separately.
 */
#include "toolkit/engine/missing_plugin_exception.h"

namespace tk {
namespace {

std::string describe(MissingPluginException::Reason reason, const QString& channel, const QString& method)
{
    const QString why = reason == MissingPluginException::Reason::NoHandler
                            ? QStringLiteral("no handler on channel ")
                            : QStringLiteral("not implemented on channel ");
    return QString(QStringLiteral("MissingPluginException(") + method + QStringLiteral(": ") + why + channel +
                   QLatin1Char(')'))
        .toStdString();
}

} // namespace

// The base class is initialised before the members, so describe() reads both strings before they
// are moved from.
MissingPluginException::MissingPluginException(Reason reason, QString channel, QString method)
    : std::runtime_error(describe(reason, channel, method)),
      m_reason(reason),
      m_channel(std::move(channel)),
      m_method(std::move(method))
{}

// The key function, out of line for the reason given in codec_error.cpp.
MissingPluginException::~MissingPluginException() = default;

} // namespace tk
