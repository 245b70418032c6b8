#include "platform/firebase/common/firebase_exception.h"

namespace firebase {

FirebaseException::FirebaseException(QString code, QString message)
    : std::runtime_error(QString(code + QStringLiteral(": ") + message).toStdString()),
      m_code(std::move(code)),
      m_message(std::move(message))
{}

} // namespace firebase
