#pragma once

#include <QString>

#include <stdexcept>

namespace tk {

// A method call nobody on the other side can answer.
class MissingPluginException final : public std::runtime_error {
public:
    enum class Reason {
        // No handler is installed on the channel.
        NoHandler,
        // The channel's handler does not implement the method.
        NotImplemented
    };

    MissingPluginException(Reason reason, QString channel, QString method);
    ~MissingPluginException() override;
    MissingPluginException(const MissingPluginException&) = default;
    MissingPluginException& operator=(const MissingPluginException&) = default;

    [[nodiscard]] Reason reason() const { return m_reason; }
    [[nodiscard]] const QString& channel() const { return m_channel; }
    [[nodiscard]] const QString& method() const { return m_method; }

private:
    Reason m_reason;
    QString m_channel;
    QString m_method;
};

} // namespace tk
