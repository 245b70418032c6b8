#include "app/api/transport_error.h"

namespace {

std::string describeStatus(const ApiResponse& response)
{
    return "status " + std::to_string(response.statusCode) + " " + response.statusMessage.toStdString();
}

} // namespace

TransportError::TransportError(ApiResponse response)
    : std::runtime_error(describeStatus(response)), m_response(std::move(response))
{}

TransportError::TransportError(const QString& failure) : std::runtime_error(failure.toStdString())
{}
