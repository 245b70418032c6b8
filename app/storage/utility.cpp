#include "app/storage/utility.h"

#include "app/helpers/ui_helper_noe.h"

#include <stdexcept>
#include <string>

QCoro::Task<QString> Utility::getDeviceId() const
{
    co_return QStringLiteral("");
}

qint64 Utility::versionCodeAsInt(const std::optional<QString>& version)
{
    if (!version || UIHelper::isStringNOE(*version))
        return 0;
    QString joined = *version;
    joined.remove(u'.');
    bool ok = false;
    const qint64 code = joined.toLongLong(&ok, 10);
    return ok ? code : 0;
}

QCoro::Task<bool> Utility::canRenderPdf()
{
    co_return true;
}

QCoro::Task<bool> Utility::isIpad()
{
    co_return false;
}

QString Utility::indexToLetters(qint64 index)
{
    if (index < 1)
        throw std::out_of_range("Invalid value: index must be at least 1, got " + std::to_string(index));
    static constexpr char16_t kAlphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString letters;
    for (; index > 0; index = (index - 1) / 26)
        letters.prepend(QChar(kAlphabet[(index - 1) % 26]));
    return letters;
}
