#include "tools/local-platform/replies.h"

#include <QFile>
#include <QRandomGenerator>

#include <nlohmann/json.hpp>

namespace platform_demo {

ts::FakeReply htmlPage(int status, const QByteArray& head, const QByteArray& body)
{
    ts::FakeReply page = ts::FakeReply::text("<!doctype html><html><head><meta charset=\"utf-8\">" + head + "</head>" +
                                             body + "</html>");
    page.status = status;
    page.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    return page;
}

ts::FakeReply jsonMessage(int status, const QString& message)
{
    return ts::FakeReply::json({{"status", status}, {"message", message.toStdString()}}, status);
}

std::optional<std::string> textMember(const nlohmann::ordered_json& body, const char* key)
{
    if (!body.is_object() || !body.contains(key) || !body.at(key).is_string())
        return std::nullopt;
    return body.at(key).get<std::string>();
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QString randomToken(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(raw.begin(), raw.end());
    return QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace platform_demo
