/*
 * Builds the address of a REST request from the database root, the query's path and parameters,
 * and the token. restQueryItems() yields plain names and values, and restUrl() encodes them once
 * while joining them. Whatever the root already carries in its path and query is taken over in
 * encoded form and not encoded again.
 */
#include "platform/firebase/database/rest/rest_url.h"

#include "toolkit/json/json.h"

namespace firebase {
namespace {

QString jsonText(const tk::Json& value)
{
    return QString::fromUtf8(tk::dumpJson(value));
}

// The quotes are part of the text: ordering by the child a/b gives "a/b" with its quotation marks,
// as a JSON string.
QString orderText(const QueryParams& params)
{
    switch (params.orderBy) {
    case OrderBy::Key:
        break;
    case OrderBy::Value:
        return jsonText("$value");
    case OrderBy::Child:
        return jsonText(params.orderChild.toString().toStdString());
    }
    return jsonText("$key");
}

// A bound of 5 with the key k1 becomes 5,"k1"; without a key it is just 5.
QString cursorText(const QueryBound& bound)
{
    QString text = jsonText(bound.value);
    if (bound.key)
        text += QLatin1Char(',') + jsonText(bound.key->toStdString());
    return text;
}

void appendEncoded(QString& query, const QString& name, const QString& value)
{
    if (!query.isEmpty())
        query += QLatin1Char('&');
    // Everything but the unreserved characters is escaped: "+" in particular,
    // which a server may otherwise read as a blank.
    query += QString::fromLatin1(QUrl::toPercentEncoding(name)) + QLatin1Char('=') +
             QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QList<std::pair<QString, QString>> restQueryItems(const QueryParams& params)
{
    QList<std::pair<QString, QString>> items;
    if (params.isDefault())
        return items;
    items.emplaceBack(QStringLiteral("orderBy"), orderText(params));
    // equalTo is used only for a start without a key; an equality that names one goes out as
    // startAt and endAt instead.
    if (params.isEquality() && !params.start->key) {
        items.emplaceBack(QStringLiteral("equalTo"), cursorText(*params.start));
    } else {
        if (params.start)
            items.emplaceBack(QStringLiteral("startAt"), cursorText(*params.start));
        if (params.end)
            items.emplaceBack(QStringLiteral("endAt"), cursorText(*params.end));
    }
    if (params.limit) {
        items.emplaceBack(params.limit->from == LimitFrom::First ? QStringLiteral("limitToFirst")
                                                                 : QStringLiteral("limitToLast"),
                          QString::number(params.limit->count));
    }
    return items;
}

QUrl restUrl(const QUrl& root, const QuerySpec& query, const QString& idToken)
{
    QString path = root.path(QUrl::FullyEncoded);
    // Without this a root path of "/x/" would give "/x//a.json".
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // Keys are encoded one by one, so a slash inserted here stays a separator: the key "a b" below
    // "/x" gives "/x/a%20b.json".
    for (const QString& key : query.path.keys())
        path += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(key));
    path += query.path.isRoot() ? QStringLiteral("/.json") : QStringLiteral(".json");

    QString encodedQuery = root.query(QUrl::FullyEncoded);
    for (const auto& [name, value] : restQueryItems(query.params))
        appendEncoded(encodedQuery, name, value);
    if (!idToken.isEmpty())
        appendEncoded(encodedQuery, QStringLiteral("auth"), idToken);

    QUrl url = root;
    // StrictMode takes the text as already encoded; decoded mode would turn the "%" of "%20" into
    // "%25".
    url.setPath(path, QUrl::StrictMode);
    url.setQuery(encodedQuery, QUrl::StrictMode);
    return url;
}

} // namespace firebase
