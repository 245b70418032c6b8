/*
 * Builds the exception's text once, at construction, so that what() only hands out a stored
 * pointer.
 */
#include "app/api/general_exception.h"

#include "toolkit/text/dart_text.h"

// m_message must stay declared before m_what, whose initializer reads it through toString().
GeneralException::GeneralException(std::optional<tk::Json> message)
    : m_message(std::move(message)), m_what(toString().toStdString())
{}

QString GeneralException::toString() const
{
    if (!m_message)
        return QStringLiteral("Exception");
    return QStringLiteral("Exception: ") + tk::dartText(*m_message);
}
