#include "tools/local-platform/folder_contents.h"

#include "toolkit/json/json.h"

namespace platform_demo {
namespace {

bool titleMatches(const tk::Json& item, const QString& search)
{
    const tk::Json* title = item.is_object() && item.contains("Title") ? &item["Title"] : nullptr;
    return title && title->is_string() &&
           QString::fromStdString(title->get<std::string>()).contains(search, Qt::CaseInsensitive);
}

} // namespace

std::optional<ts::FakeReply> FolderContents::answer(const ts::RecordedRequest& request) const
{
    ts::RecordedRequest folder = request;
    folder.query.removeIf(
        [](const std::pair<QString, QString>& item) { return item.first == u"start" || item.first == u"search"; });
    const std::optional<ts::FakeReply> file = m_fixtures.api(QStringLiteral("get/folder_contentsv3"), folder);
    if (!file)
        return std::nullopt;
    tk::Json body = tk::parseJson(file->body);
    if (!body.is_object() || !body.contains("data") || !body["data"].is_array() ||
        request.queryValue(u"parent_id") == QStringLiteral("-1"))
        return ts::FakeReply::json(body, file->status);

    tk::Json items = tk::Json::array();
    const QString search = request.queryValue(u"search").value_or(QString());
    for (const tk::Json& item : body["data"]) {
        if (search.isEmpty() || titleMatches(item, search))
            items.push_back(item);
    }
    bool numeric = false;
    const int start = request.queryValue(u"start").value_or(QStringLiteral("-1")).toInt(&numeric);
    if (numeric && start >= 0) {
        tk::Json page = tk::Json::array();
        for (std::size_t i = std::size_t(start); i < items.size() && i < std::size_t(start + kPageSize); ++i)
            page.push_back(items[i]);
        items = std::move(page);
    }
    body["total"] = items.size();
    body["data"] = std::move(items);
    return ts::FakeReply::json(body, file->status);
}

} // namespace platform_demo
