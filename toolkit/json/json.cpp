#include "toolkit/json/json.h"

#include "toolkit/json/format_error.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/json/plain_document_reader.h"
#include "toolkit/text/dart_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace tk {
namespace {

// nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
std::string withoutExceptionId(const char* message)
{
    const std::string_view text(message);
    const auto end = text.find("] ");
    return std::string(end == std::string_view::npos ? text : text.substr(end + 2));
}

// Builds the document as nlohmann's own parser does, refusing nesting
// deeper than kMaxJsonDepth and turning integers beyond the int64 range into
// doubles as they are read. A handler rather than a parse callback: the
// callback is handed a copy of every key and value, which costs more than
// the parse itself on a long list.
class CheckedDocumentBuilder final : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

    explicit CheckedDocumentBuilder(Json& result) : Builder(result, true) {}

    bool start_object(std::size_t elements)
    {
        enter();
        return Builder::start_object(elements);
    }
    bool end_object()
    {
        --m_depth;
        return Builder::end_object();
    }
    bool start_array(std::size_t elements)
    {
        enter();
        return Builder::start_array(elements);
    }
    bool end_array()
    {
        --m_depth;
        return Builder::end_array();
    }
    bool number_unsigned(Json::number_unsigned_t value)
    {
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return Builder::number_float(static_cast<double>(value), {});
        return Builder::number_unsigned(value);
    }

private:
    void enter()
    {
        if (m_depth >= kMaxJsonDepth)
            throw FormatError("malformed JSON: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        ++m_depth;
    }

    int m_depth = 0;
};

// The escape of `c`, or none when it goes out as it is.
std::string_view jsonEscapeOf(char c, std::array<char, 6>& hex)
{
    static constexpr char kHexDigits[] = "0123456789abcdef";
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\b':
        return "\\b";
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\f':
        return "\\f";
    case '\r':
        return "\\r";
    default:
        if (static_cast<unsigned char>(c) >= 0x20)
            return {};
        hex = {'\\', 'u', '0', '0', kHexDigits[(c >> 4) & 0xf], kHexDigits[c & 0xf]};
        return {hex.data(), hex.size()};
    }
}

// Runs of characters that need no escape go out in one append.
void writeString(std::string& out, const std::string& text)
{
    out += '"';
    std::size_t run = 0;
    std::array<char, 6> hex{};
    for (std::size_t index = 0; index < text.size(); ++index) {
        const std::string_view escape = jsonEscapeOf(text[index], hex);
        if (escape.empty())
            continue;
        out.append(text, run, index - run);
        out += escape;
        run = index + 1;
    }
    out.append(text, run, std::string::npos);
    out += '"';
}

void write(std::string& out, const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        out += "null";
        return;
    case Json::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        return;
    case Json::value_t::number_integer:
        out += std::to_string(value.get<std::int64_t>());
        return;
    case Json::value_t::number_unsigned:
        out += std::to_string(value.get<std::uint64_t>());
        return;
    case Json::value_t::number_float: {
        const double number = value.get<double>();
        out += std::isfinite(number) ? dartText(number).toStdString() : std::string("null");
        return;
    }
    case Json::value_t::string:
        writeString(out, value.get_ref<const std::string&>());
        return;
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const Json& element : value) {
            if (!first) {
                out += ',';
            }
            first = false;
            write(out, element);
        }
        out += ']';
        return;
    }
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) {
                out += ',';
            }
            first = false;
            writeString(out, key);
            out += ':';
            write(out, member);
        }
        out += '}';
        return;
    }
    case Json::value_t::binary: {
        const Json::binary_t& text = value.get_binary();
        out.append(reinterpret_cast<const char*>(text.data()), text.size());
        return;
    }
    }
}

} // namespace

Json parseJson(const QByteArray& utf8)
{
    // Replies are read on the quick path; the full parser names what is
    // wrong with text the quick one gives up on, or reads its rare forms.
    if (std::optional<Json> plain = readPlainDocument(std::string_view(utf8.constData(), std::size_t(utf8.size()))))
        return std::move(*plain);
    try {
        Json parsed;
        CheckedDocumentBuilder builder(parsed);
        (void)Json::sax_parse(utf8.begin(), utf8.end(), &builder);
        return parsed;
    } catch (const Json::exception& error) {
        throw FormatError("malformed JSON: " + withoutExceptionId(error.what()));
    }
}

Json parseJson(const QString& text)
{
    return parseJson(text.toUtf8());
}

QByteArray dumpJson(const Json& value)
{
    std::string out;
    write(out, value);
    return QByteArray::fromStdString(out);
}

Json rawJson(const QByteArray& text)
{
    return Json::binary(Json::binary_t::container_type(text.cbegin(), text.cend()));
}

} // namespace tk

void nlohmann::adl_serializer<QString>::to_json(tk::Json& json, const QString& text)
{
    json = text.toStdString();
}

void nlohmann::adl_serializer<QString>::from_json(const tk::Json& json, QString& text)
{
    if (!json.is_string()) {
        throw tk::FormatError("expected a string, got " + std::string(tk::describeKind(json)));
    }
    text = QString::fromStdString(json.get_ref<const std::string&>());
}
