#include "app/storage/local_repo.h"

#include "app/storage/shared_store.h"
#include "toolkit/async/completer.h"
#include "toolkit/async/detach.h"

#include <utility>

namespace {

KeySerialiser& keyTurns()
{
    static KeySerialiser turns;
    return turns;
}

bool isBlankText(const QString& text)
{
    return text.trimmed().isEmpty();
}

std::string expected(tk::JsonKind kind, const tk::Json& value)
{
    return "expected " + std::string(tk::kindName(kind)) + ", got " + std::string(tk::describeKind(value));
}

} // namespace

bool LocalRepo::hasKey(const QString& key)
{
    return SharedStore::get().contains(key);
}

QString LocalRepo::readText(const QString& key)
{
    return readOptText(key).value_or(QString());
}

std::optional<QString> LocalRepo::readOptText(const QString& key)
{
    return SharedStore::get().text(key);
}

std::optional<bool> LocalRepo::readOptBool(const QString& key)
{
    return SharedStore::get().boolean(key);
}

std::optional<qint64> LocalRepo::readOptInteger(const QString& key)
{
    return SharedStore::get().integer(key);
}

std::optional<QStringList> LocalRepo::readOptTextList(const QString& key)
{
    return SharedStore::get().textList(key);
}

std::optional<tk::Json> LocalRepo::readJson(const QString& key, tk::JsonKind kind)
{
    const std::optional<QString> text = readOptText(key);
    if (!text || isBlankText(*text)) {
        return std::nullopt;
    }
    tk::Json json = tk::parseJson(*text);
    if (!tk::isKind(json, kind)) {
        throw tk::FormatError(expected(kind, json));
    }
    return json;
}

const tk::Json& LocalRepo::objectAt(const tk::Json& list, std::size_t index)
{
    const tk::Json& element = list[index];
    if (!tk::isKind(element, tk::JsonKind::Object)) {
        throw tk::FormatError(expected(tk::JsonKind::Object, element), elementPath(index));
    }
    return element;
}

std::string LocalRepo::elementPath(std::size_t index)
{
    return '[' + std::to_string(index) + ']';
}

LocalRepo::Persisted LocalRepo::writeText(const QString& key, const QString& value)
{
    return SharedStore::get().setText(key, value);
}

LocalRepo::Persisted LocalRepo::writeBool(const QString& key, bool value)
{
    return SharedStore::get().setBool(key, value);
}

LocalRepo::Persisted LocalRepo::writeInteger(const QString& key, qint64 value)
{
    return SharedStore::get().setInteger(key, value);
}

LocalRepo::Persisted LocalRepo::writeTextList(const QString& key, const QStringList& value)
{
    return SharedStore::get().setTextList(key, value);
}

LocalRepo::Persisted LocalRepo::writeJson(const QString& key, const tk::Json& value)
{
    return writeText(key, QString::fromUtf8(tk::dumpJson(value)));
}

LocalRepo::Persisted LocalRepo::removeKey(const QString& key)
{
    return SharedStore::get().remove(key);
}

LocalRepo::Persisted LocalRepo::clearAll()
{
    return SharedStore::get().clear();
}

LocalRepo::Persisted LocalRepo::replaceAll(const std::vector<preferences::SetEntry>& entries)
{
    return SharedStore::get().replaceAll(entries);
}

LocalRepo::Persisted LocalRepo::settled(bool result)
{
    tk::Completer<bool> write;
    write.complete(result);
    return write.future();
}

QCoro::Task<LocalRepo::Turn> LocalRepo::takeTurn(QString key)
{
    return keyTurns().takeTurn(std::move(key));
}

void LocalRepo::startChange(QString key, std::function<QCoro::Task<>()> change)
{
    tk::detach(changeInTurn(std::move(key), std::move(change)));
}

QCoro::Task<> LocalRepo::changeInTurn(QString key, std::function<QCoro::Task<>()> change)
{
    const Turn turn = co_await takeTurn(std::move(key));
    co_await change();
}
