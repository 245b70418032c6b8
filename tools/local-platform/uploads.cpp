#include "tools/local-platform/uploads.h"

#include "tools/local-platform/media_library.h"
#include "tools/local-platform/replies.h"
#include "tools/loopback-http/file_reply.h"

#include "toolkit/json/json.h"

#include <QFile>
#include <QRegularExpression>

namespace platform_demo {

bool UploadFolder::isUploadName(const QString& name)
{
    static const QRegularExpression plainName(QStringLiteral(R"(^[A-Za-z0-9_-][A-Za-z0-9._-]{0,127}$)"));
    return plainName.match(name).hasMatch();
}

ts::FakeReply UploadFolder::presign(const ts::RecordedRequest& request) const
{
    QString key;
    try {
        const tk::Json body = request.json();
        if (body.is_object() && body.contains("filePath") && body.at("filePath").is_string())
            key = QString::fromStdString(body.at("filePath").get<std::string>());
    } catch (const std::exception&) {}
    if (key.isEmpty())
        return jsonMessage(400, QStringLiteral("filePath is required"));
    // The key's last segment, kept readable, behind a random part that keeps
    // names apart.
    QString leaf = key.section(QLatin1Char('/'), -1);
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    leaf.replace(unsafe, QStringLiteral("_"));
    const QString name = QString(randomToken(9) + QLatin1Char('-') + leaf).left(128);
    const QString url = m_origin + QStringLiteral("/upload/") + name;
    return ts::FakeReply::json(
        {{"status", 200},
         {"msg", "Presigned URL generated"},
         {"data",
          {{"presignedUrl", QString(url + QStringLiteral("?signature=") + randomToken(18)).toStdString()},
           {"actualUrl", url.toStdString()}}}});
}

ts::FakeReply UploadFolder::serve(const ts::RecordedRequest& request) const
{
    const QString name = request.path.mid(QStringLiteral("/upload/").size());
    if (request.method != "PUT" && request.method != "GET")
        return jsonMessage(405, QStringLiteral("Uploads are PUT"));
    if (!isUploadName(name))
        return jsonMessage(400, QStringLiteral("Bad upload name"));
    if (request.method == "GET") {
        if (const std::optional<QByteArray> content = readFile(m_dir.filePath(name)))
            return ts::fileReply(request, *content, "application/octet-stream");
        return jsonMessage(404, QStringLiteral("No upload named ") + name);
    }
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(request.body) != request.body.size())
        return jsonMessage(500, QStringLiteral("Upload not stored"));
    return ts::FakeReply::empty(200);
}

} // namespace platform_demo
