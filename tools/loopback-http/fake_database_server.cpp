#include "tools/loopback-http/fake_database_server.h"

#include "platform/firebase/database/query_evaluator.h"
#include "platform/firebase/database/readable_value.h"
#include "platform/firebase/database/value_rules.h"

#include "toolkit/json/format_error.h"
#include "toolkit/json/json.h"
#include "toolkit/time/clock.h"

#include <algorithm>
#include <stdexcept>

namespace ts {
namespace {

using firebase::DatabasePath;
using firebase::QueryBound;
using firebase::QueryParams;
using firebase::QuerySpec;
using firebase::TreeNode;
using Writes = std::vector<std::pair<DatabasePath, tk::Json>>;

FakeReply jsonReply(const tk::Json& value, int status = 200)
{
    return FakeReply::jsonText(tk::dumpJson(value), status);
}

FakeReply errorReply(int status, const char* text)
{
    return jsonReply({{"error", text}}, status);
}

// As the server sends values: lists where the keys allow, and no order among
// the members of the top object, here reversed.
tk::Json unordered(const tk::Json& stored)
{
    const tk::Json readable = firebase::readableValue(stored);
    if (!readable.is_object())
        return readable;
    tk::Json reversed = tk::Json::object();
    std::vector<std::string> keys;
    for (const auto& [key, member] : readable.items())
        keys.push_back(key);
    std::for_each(keys.rbegin(), keys.rend(), [&](const std::string& key) { reversed[key] = readable.at(key); });
    return reversed;
}

QString eventPath(const DatabasePath& path)
{
    return QLatin1Char('/') + path.toString();
}

QByteArray eventData(const DatabasePath& path, const tk::Json& data)
{
    return tk::dumpJson({{"path", eventPath(path).toStdString()}, {"data", data}});
}

// "value" or "value,key", each JSON.
QueryBound cursorOf(const QString& text)
{
    try {
        return {tk::parseJson(text), std::nullopt};
    } catch (const tk::FormatError&) {}
    for (qsizetype comma = text.lastIndexOf(QLatin1Char(',')); comma > 0;
         comma = text.lastIndexOf(QLatin1Char(','), comma - 1)) {
        try {
            const tk::Json key = tk::parseJson(text.mid(comma + 1));
            if (key.is_string())
                return {tk::parseJson(text.left(comma)), QString::fromStdString(key.get<std::string>())};
        } catch (const tk::FormatError&) {}
    }
    throw std::invalid_argument("not a cursor: " + text.toStdString());
}

QueryParams paramsOf(const RecordedRequest& request)
{
    QueryParams params;
    if (const std::optional<QString> orderBy = request.queryValue(u"orderBy")) {
        const std::string order = tk::parseJson(*orderBy).get<std::string>();
        params.orderChosen = true;
        if (order == "$key") {
            params.orderBy = firebase::OrderBy::Key;
        } else if (order == "$value") {
            params.orderBy = firebase::OrderBy::Value;
        } else {
            params.orderBy = firebase::OrderBy::Child;
            params.orderChild = DatabasePath::parse(QString::fromStdString(order));
        }
    }
    if (const std::optional<QString> equalTo = request.queryValue(u"equalTo"))
        params.start = params.end = cursorOf(*equalTo);
    if (const std::optional<QString> startAt = request.queryValue(u"startAt"))
        params.start = cursorOf(*startAt);
    if (const std::optional<QString> endAt = request.queryValue(u"endAt"))
        params.end = cursorOf(*endAt);
    if (const std::optional<QString> first = request.queryValue(u"limitToFirst"))
        params.limit = firebase::QueryLimit{firebase::LimitFrom::First, first->toInt()};
    if (const std::optional<QString> last = request.queryValue(u"limitToLast"))
        params.limit = firebase::QueryLimit{firebase::LimitFrom::Last, last->toInt()};
    return params;
}

bool related(const DatabasePath& a, const DatabasePath& b)
{
    return a.contains(b) || b.contains(a);
}

} // namespace

FakeDatabaseServer::FakeDatabaseServer(QObject* parent) : QObject(parent)
{
    m_http.setFallback([this](const RecordedRequest& request) { return answer(request); });
}

FakeDatabaseServer::~FakeDatabaseServer() = default;

void FakeDatabaseServer::setValue(const QString& path, const tk::Json& value)
{
    write({{DatabasePath::parse(path), value}}, std::nullopt);
}

tk::Json FakeDatabaseServer::value(const QString& path) const
{
    const TreeNode* node = m_root.find(DatabasePath::parse(path));
    return node ? node->toJson() : tk::Json();
}

void FakeDatabaseServer::requireAuth(QString idToken)
{
    m_requiredToken = std::move(idToken);
}

QList<ReplyStream*> FakeDatabaseServer::openStreams() const
{
    QList<ReplyStream*> streams;
    for (const Listener& listener : m_listeners) {
        if (listener.stream->isOpen())
            streams.append(listener.stream);
    }
    return streams;
}

void FakeDatabaseServer::dropStreams()
{
    for (ReplyStream* stream : openStreams())
        stream->drop();
}

void FakeDatabaseServer::revokeAuth()
{
    endStreams("auth_revoked", "\"credential is no longer valid\"");
}

void FakeDatabaseServer::cancelStreams()
{
    endStreams("cancel", "\"Permission denied\"");
}

void FakeDatabaseServer::endStreams(QByteArrayView event, QByteArrayView data)
{
    for (ReplyStream* stream : openStreams()) {
        stream->sendEvent(event, data);
        stream->close();
    }
}

FakeReply FakeDatabaseServer::answer(const RecordedRequest& request)
{
    if (!request.path.endsWith(QLatin1String(".json")))
        return errorReply(404, "Not found");
    if (m_requiredToken && request.queryValue(u"auth") != m_requiredToken)
        return errorReply(401, "Permission denied");
    QuerySpec query;
    try {
        query = QuerySpec{DatabasePath::parse(request.path.chopped(5)), paramsOf(request)};
    } catch (const std::exception&) {
        return errorReply(400, "Invalid path or query");
    }
    if (request.method == "GET") {
        if (request.header("Accept") == "text/event-stream")
            return openStream(query);
        FakeReply reply = jsonReply(unordered(resultOf(query)));
        if (request.header("X-Firebase-ETag") == "true") {
            const TreeNode* node = m_root.find(query.path);
            reply = reply.withHeader("ETag", (node ? *node : TreeNode()).hash());
        }
        return reply;
    }
    if (request.method == "PUT")
        return answerPut(query.path, request);
    if (request.method == "PATCH") {
        const tk::Json children = request.json();
        Writes writes;
        for (const auto& [key, value] : children.items())
            writes.emplace_back(query.path.child(QString::fromStdString(key)), value);
        write(writes, query.path);
        return jsonReply(children);
    }
    if (request.method == "DELETE") {
        write({{query.path, nullptr}}, std::nullopt);
        return jsonReply(nullptr);
    }
    return errorReply(405, "Method not allowed");
}

FakeReply FakeDatabaseServer::answerPut(const DatabasePath& path, const RecordedRequest& request)
{
    const auto stored = [this, &path] {
        const TreeNode* node = m_root.find(path);
        return std::pair(node ? node->toJson() : tk::Json(), (node ? *node : TreeNode()).hash());
    };
    const QByteArray ifMatch = request.header("if-match");
    if (const auto [value, etag] = stored(); !ifMatch.isNull() && ifMatch != etag)
        return jsonReply(firebase::readableValue(value), 412).withHeader("ETag", etag);
    write({{path, request.json()}}, std::nullopt);
    const auto [value, etag] = stored();
    return jsonReply(firebase::readableValue(value)).withHeader("ETag", etag);
}

FakeReply FakeDatabaseServer::openStream(QuerySpec query)
{
    return FakeReply::eventStream(StreamFraming::Chunked, [this, query](ReplyStream& stream) {
        m_listeners.push_back({&stream, query});
        stream.sendEvent("put", eventData(DatabasePath(), unordered(resultOf(query))));
    });
}

void FakeDatabaseServer::write(const Writes& writes, const std::optional<DatabasePath>& patchAt)
{
    const qint64 now = tk::now().toMSecsSinceEpoch();
    Writes stored;
    for (const auto& [path, value] : writes) {
        TreeNode node = TreeNode::fromJson(firebase::resolveServerValues(value, m_root.find(path), now));
        stored.emplace_back(path, node.toJson());
        m_root.set(path, std::move(node));
    }
    std::erase_if(m_listeners, [](const Listener& listener) { return !listener.stream->isOpen(); });
    for (const Listener& listener : m_listeners)
        notify(listener, stored, patchAt);
}

void FakeDatabaseServer::notify(const Listener& listener, const Writes& writes,
                                const std::optional<DatabasePath>& patchAt) const
{
    const DatabasePath& at = listener.query.path;
    if (std::none_of(writes.begin(), writes.end(), [&at](const auto& write) { return related(at, write.first); }))
        return;
    if (!listener.query.params.isDefault()) {
        listener.stream->sendEvent("put", eventData(DatabasePath(), unordered(resultOf(listener.query))));
        return;
    }
    if (patchAt && at.contains(*patchAt)) {
        tk::Json data = tk::Json::object();
        for (const auto& [path, value] : writes)
            data[patchAt->relative(path).toString().toStdString()] = firebase::readableValue(value);
        listener.stream->sendEvent("patch", eventData(at.relative(*patchAt), data));
        return;
    }
    for (const auto& [path, value] : writes) {
        if (at.contains(path))
            listener.stream->sendEvent("put", eventData(at.relative(path), firebase::readableValue(value)));
        else if (path.contains(at))
            listener.stream->sendEvent("put", eventData(DatabasePath(), unordered(resultOf(listener.query))));
    }
}

tk::Json FakeDatabaseServer::resultOf(const QuerySpec& query) const
{
    const TreeNode* node = m_root.find(query.path);
    return node ? firebase::evaluateQuery(*node, query.params) : tk::Json();
}

} // namespace ts
