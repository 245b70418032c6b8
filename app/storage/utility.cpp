#include "app/storage/utility.h"

#include "app/helpers/logging_helper.h"
#include "app/helpers/ui_helper_noe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr qsizetype kDeviceIdBytes = 16;

struct DeviceIdState {
    std::optional<QString> testPath;
    QString id;
};

DeviceIdState& deviceIdState()
{
    static DeviceIdState state;
    return state;
}

QString deviceIdPath()
{
    const DeviceIdState& state = deviceIdState();
    if (state.testPath)
        return *state.testPath;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/device_id");
}

bool isDeviceId(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{32}$"));
    return form.match(text).hasMatch();
}

QString newDeviceId()
{
    QByteArray raw(kDeviceIdBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(raw.begin(), raw.end());
    return QString::fromLatin1(raw.toHex());
}

// Owner-only, like the preferences: the id ties this machine to the account.
bool saveDeviceId(const QString& path, const QString& id)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(id.toLatin1());
    return file.commit();
}

QString loadOrMakeDeviceId()
{
    const QString path = deviceIdPath();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QString stored = QString::fromLatin1(file.read(4 * kDeviceIdBytes)).trimmed();
        if (isDeviceId(stored))
            return stored;
    }
    // None yet, or a file that no longer holds one: a new id, as on a fresh
    // installation.
    const QString made = newDeviceId();
    if (!saveDeviceId(path, made))
        dLog(QStringLiteral("The device id could not be saved; it lasts for this run"));
    return made;
}

} // namespace

QCoro::Task<QString> Utility::getDeviceId() const
{
    DeviceIdState& state = deviceIdState();
    if (state.id.isEmpty())
        state.id = loadOrMakeDeviceId();
    co_return state.id;
}

void Utility::useDeviceIdFileForTesting(const QString& path)
{
    DeviceIdState& state = deviceIdState();
    state.testPath = path;
    state.id.clear();
}

std::optional<QList<quint64>> Utility::versionParts(const QString& version)
{
    const QString trimmed = version.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QList<quint64> parts;
    for (const QStringView part : QStringView(trimmed).split(u'.')) {
        const bool digits =
            !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        bool ok = false;
        const quint64 value = digits ? part.toULongLong(&ok, 10) : 0;
        if (!ok)
            return std::nullopt;
        parts.append(value);
    }
    return parts;
}

std::optional<int> Utility::compareVersions(const QString& a, const QString& b)
{
    const std::optional<QList<quint64>> left = versionParts(a);
    const std::optional<QList<quint64>> right = versionParts(b);
    if (!left || !right)
        return std::nullopt;
    for (qsizetype i = 0; i < std::max(left->size(), right->size()); ++i) {
        const quint64 x = left->value(i, 0);
        const quint64 y = right->value(i, 0);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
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
