#include "tools/local-platform/fixtures.h"

#include "tools/local-platform/replies.h"

#include "app/helpers/security.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace platform_demo {
namespace {

// Fixture paths come from request paths: plain segments only.
bool isFixturePath(const QString& relative)
{
    static const QRegularExpression plainSegments(
        QStringLiteral(R"(^[A-Za-z0-9_-][A-Za-z0-9._=&-]*(/[A-Za-z0-9_-][A-Za-z0-9._=&-]*)*$)"));
    return plainSegments.match(relative).hasMatch() && !relative.contains(u"..");
}

bool isVariantPart(const QString& text)
{
    static const QRegularExpression plainPart(QStringLiteral(R"(^[A-Za-z0-9_-]{1,64}$)"));
    return plainPart.match(text).hasMatch();
}

// Each "{{ENCIPHERED:<text>}}" of `content` as the server enciphers fields: the
// cipher text under the build's IV, then a colon and that IV.
void encipherFields(QByteArray& content)
{
    static const QRegularExpression field(QStringLiteral(R"(\{\{ENCIPHERED:([^}]*)\}\})"));
    QString text = QString::fromUtf8(content);
    if (!text.contains(u"{{ENCIPHERED:"))
        return;
    QString enciphered;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : field.globalMatch(text)) {
        enciphered += text.mid(done, match.capturedStart() - done);
        enciphered += Security::encryptField(match.captured(1));
        done = match.capturedEnd();
    }
    enciphered += text.mid(done);
    content = enciphered.toUtf8();
}

} // namespace

FixtureStore::FixtureStore(QString root, QString origin) : m_root(std::move(root)), m_origin(origin.toUtf8())
{}

std::optional<QByteArray> FixtureStore::text(const QString& relative) const
{
    if (!isFixturePath(relative))
        return std::nullopt;
    std::optional<QByteArray> content = readFile(m_root + QLatin1Char('/') + relative + QStringLiteral(".json"));
    if (content) {
        content->replace("{{ORIGIN}}", m_origin);
        encipherFields(*content);
    }
    return content;
}

QStringList FixtureStore::namesUnder(const QString& folder) const
{
    QStringList names;
    if (QFileInfo::exists(m_root + QLatin1Char('/') + folder + QStringLiteral(".json")))
        names.append(folder);
    QDirIterator files(m_root + QLatin1Char('/') + folder, {QStringLiteral("*.json")}, QDir::Files,
                       QDirIterator::Subdirectories);
    QStringList below;
    while (files.hasNext()) {
        const QString relative = QDir(m_root).relativeFilePath(files.next());
        below.append(relative.chopped(QStringLiteral(".json").size()));
    }
    below.sort();
    return names + below;
}

std::optional<ts::FakeReply> FixtureStore::api(const QString& endpoint, const ts::RecordedRequest& request,
                                               const QString& folder) const
{
    const QString base = folder + QLatin1Char('/') + endpoint;
    QStringList pairs;
    for (const auto& [name, value] : request.query) {
        if (isVariantPart(name) && isVariantPart(value))
            pairs.append(name + QLatin1Char('=') + value);
    }
    for (const ts::FormField& field : request.formFields()) {
        if (isVariantPart(field.name) && isVariantPart(field.text()))
            pairs.append(field.name + QLatin1Char('=') + field.text());
    }
    pairs.sort();
    pairs.removeDuplicates();
    // Two pairs name a file more closely than one.
    QStringList variants;
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        for (qsizetype j = i + 1; j < pairs.size(); ++j)
            variants.append(pairs[i] + QLatin1Char('&') + pairs[j]);
    }
    variants += pairs;
    for (const QString& variant : variants) {
        if (std::optional<QByteArray> content = text(base + QLatin1Char('/') + variant))
            return ts::FakeReply::jsonText(std::move(*content));
    }
    if (std::optional<QByteArray> content = text(base))
        return ts::FakeReply::jsonText(std::move(*content));
    return std::nullopt;
}

std::optional<ts::FakeReply> FixtureStore::document(const QString& name) const
{
    if (std::optional<QByteArray> content = text(QStringLiteral("documents/") + name))
        return ts::FakeReply::jsonText(std::move(*content));
    return std::nullopt;
}

} // namespace platform_demo
