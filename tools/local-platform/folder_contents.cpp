#include "tools/local-platform/folder_contents.h"

#include "config/build_settings.h"
#include "toolkit/json/json.h"

#include <QRegularExpression>

#include <nettle/aes.h>
#include <nettle/cbc.h>

#include <string_view>

namespace platform_demo {
namespace {

constexpr std::string_view kFieldKey = settings::kCipherKey;
constexpr qsizetype kCipherBlock = AES_BLOCK_SIZE;
// A fixed IV: the demo's fields need not differ from run to run.
const QByteArray kFieldIv = QByteArrayLiteral("lindmar-demo-iv!");

void encryptFieldBlocks(const void* context, std::size_t length, std::uint8_t* out, const std::uint8_t* in)
{
    aes128_encrypt(static_cast<const aes128_ctx*>(context), length, out, in);
}

QString withFieldsEnciphered(QString text)
{
    static const QRegularExpression field(QStringLiteral("\\{\\{CIPHER:([^}]*)\\}\\}"));
    QRegularExpressionMatch match;
    while ((match = field.match(text)).hasMatch())
        text.replace(match.capturedStart(), match.capturedLength(), encipherField(match.captured(1)));
    return text;
}

bool titleMatches(const tk::Json& item, const QString& search)
{
    const tk::Json* title = item.is_object() && item.contains("Title") ? &item["Title"] : nullptr;
    return title && title->is_string() &&
           QString::fromStdString(title->get<std::string>()).contains(search, Qt::CaseInsensitive);
}

} // namespace

QString encipherField(const QString& plain)
{
    QByteArray bytes = plain.toUtf8();
    const qsizetype pad = kCipherBlock - bytes.size() % kCipherBlock;
    bytes.append(pad, static_cast<char>(pad));
    aes128_ctx context;
    aes128_set_encrypt_key(&context, reinterpret_cast<const std::uint8_t*>(kFieldKey.data()));
    QByteArray cipher(bytes.size(), Qt::Uninitialized);
    QByteArray iv = kFieldIv;
    cbc_encrypt(&context, encryptFieldBlocks, kCipherBlock, reinterpret_cast<std::uint8_t*>(iv.data()),
                static_cast<std::size_t>(bytes.size()), reinterpret_cast<std::uint8_t*>(cipher.data()),
                reinterpret_cast<const std::uint8_t*>(bytes.constData()));
    return QString::fromLatin1(cipher.toBase64() + ':' + kFieldIv.toBase64());
}

std::optional<ts::FakeReply> FolderContents::answer(const ts::RecordedRequest& request) const
{
    ts::RecordedRequest folder = request;
    folder.query.removeIf(
        [](const std::pair<QString, QString>& item) { return item.first == u"start" || item.first == u"search"; });
    const std::optional<ts::FakeReply> file = m_fixtures.api(QStringLiteral("get/folder_contentsv3"), folder);
    if (!file)
        return std::nullopt;
    tk::Json body = tk::parseJson(withFieldsEnciphered(QString::fromUtf8(file->body)).toUtf8());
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
