#include "app/helpers/log_redaction.h"

#include "toolkit/json/json.h"

#include <QRegularExpression>

#include <array>

namespace {

constexpr std::array<QLatin1StringView, 7> kSecretNames = {
    QLatin1StringView("password"), QLatin1StringView("newpassword"), QLatin1StringView("otp"),
    QLatin1StringView("token"),    QLatin1StringView("devicetoken"), QLatin1StringView("authorization"),
    QLatin1StringView("user-id"),
};

} // namespace

namespace LogRedaction {

bool isSecretName(QStringView name)
{
    for (const QLatin1StringView secret : kSecretNames) {
        if (name.compare(secret, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

tk::Json redact(tk::Json value)
{
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            if (isSecretName(QString::fromStdString(key)))
                member = std::string(kRedacted.data(), std::size_t(kRedacted.size()));
            else
                member = redact(std::move(member));
        }
    } else if (value.is_array()) {
        for (tk::Json& element : value)
            element = redact(std::move(element));
    }
    return value;
}

QString redactText(QString text)
{
    // A name (not part of a longer word), an optional closing quote, "=" or
    // ":", then the value: quoted up to its quote, else up to a separator.
    static const QRegularExpression secret(
        QStringLiteral(R"((?<![\w-])(password|newpassword|otp|token|devicetoken|authorization|user-id)("?\s*[=:]\s*))"
                       R"(("[^"]*"|[^\s&,;}"]+))"),
        QRegularExpression::CaseInsensitiveOption);
    return text.replace(secret, QStringLiteral("\\1\\2") + kRedacted);
}

} // namespace LogRedaction
