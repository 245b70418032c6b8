#include "app/helpers/form_validator.h"

#include "app/config/flavor_config.h"
#include "app/helpers/ui_helper_noe.h"

#include <QRegularExpression>

namespace {

// Whole-text patterns are anchored with \A and \z: "$" would also match
// before a final line break, so "9876543210\n" would pass.
const QRegularExpression& indianPhone()
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[6789]\\d{9}")));
    return pattern;
}

const QRegularExpression& internationalPhone()
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("\\+([1-9]\\d?)\\d{8,12}")));
    return pattern;
}

// Anchored at the start only. In the first class "+-/" is the range from "+"
// to "/" (so "," "-" and "." too), and it holds a backtick.
const QRegularExpression& emailPrefix()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\A[a-zA-Z0-9.a-zA-Z0-9.!#$%&'*+-/=?^_`{|}~]+@[a-zA-Z0-9]+\\.[a-zA-Z]+"));
    return pattern;
}

const QRegularExpression& pinCode()
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[1-9][0-9]{5}")));
    return pattern;
}

bool matches(const QRegularExpression& pattern, const QString& text)
{
    return pattern.match(text).hasMatch();
}

} // namespace

bool FormValidator::isPhoneValid(const QString& text)
{
    if (UIHelper::isStringNOE(text))
        return false;
    if (matches(indianPhone(), text))
        return true;
    return FlavorConfig::instance().allowInternationalPhoneNumberForLogin.value_or(false) &&
           matches(internationalPhone(), text);
}

bool FormValidator::isEmailValid(const QString& text)
{
    return !UIHelper::isStringNOE(text) && matches(emailPrefix(), text);
}

bool FormValidator::isNameValid(const QString& text)
{
    return !UIHelper::isStringNOE(text);
}

bool FormValidator::isPinCodeValid(const QString& text)
{
    return !UIHelper::isStringNOE(text) && matches(pinCode(), text);
}
