#include "toolkit/json/plain_document_reader.h"

#include "toolkit/json/json.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace tk {
namespace {

// A recursive descent over the text, building each value in its place.
// nlohmann's ordered objects are vectors of pairs with const keys, which a
// growing vector copies, nested values and all; so an object is made with
// room for as many members as the last object read at its depth (the
// records of a list mostly have the same members), and grown past that by
// moving its values over.
class PlainDocumentReader final {
public:
    explicit PlainDocumentReader(std::string_view text) : m_at(text.data()), m_end(text.data() + text.size()) {}

    std::optional<Json> document()
    {
        Json value;
        if (!readValue(value))
            return std::nullopt;
        skipSpace();
        if (m_at != m_end)
            return std::nullopt;
        return value;
    }

private:
    // Objects are made with room for at most this many members at first.
    static constexpr std::size_t kMostMembersGuessed = 64;

    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    bool take(char c)
    {
        skipSpace();
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    // `value` is null on entry.
    bool readValue(Json& value)
    {
        skipSpace();
        if (m_at == m_end)
            return false;
        switch (*m_at) {
        case '{':
            return readObject(value);
        case '[':
            return readArray(value);
        case '"':
            return readString([&value](auto&& text) { value = Json(std::forward<decltype(text)>(text)); });
        case 't':
            return readLiteral("true", true, value);
        case 'f':
            return readLiteral("false", false, value);
        case 'n':
            return readLiteral("null", nullptr, value);
        default:
            return readNumber(value);
        }
    }

    bool readLiteral(std::string_view word, Json literal, Json& value)
    {
        if (std::string_view(m_at, std::size_t(m_end - m_at)).substr(0, word.size()) != word)
            return false;
        m_at += word.size();
        value = std::move(literal);
        return true;
    }

    bool enter()
    {
        ++m_at;
        return ++m_depth <= kMaxJsonDepth;
    }

    bool readObject(Json& value)
    {
        if (!enter())
            return false;
        value = Json(Json::value_t::object);
        auto& object = *value.get_ptr<Json::object_t*>();
        std::size_t& guess = m_objectSizes[std::size_t(m_depth)];
        object.reserve(guess);
        if (!take('}')) {
            do {
                std::string key;
                if (!readKey(key) || !take(':') || !readValue(memberFor(object, std::move(key))))
                    return false;
            } while (take(','));
            if (!take('}'))
                return false;
        }
        guess = std::min(object.size(), kMostMembersGuessed);
        --m_depth;
        return true;
    }

    bool readKey(std::string& key)
    {
        skipSpace();
        return m_at != m_end && *m_at == '"' &&
               readString([&key](auto&& text) { key = std::string(std::forward<decltype(text)>(text)); });
    }

    // The null value to read member `key` into. A repeated key keeps its
    // first place and takes the last value, as the full parser does.
    static Json& memberFor(Json::object_t& object, std::string key)
    {
        for (auto& member : object) {
            if (member.first == key) {
                member.second = Json();
                return member.second;
            }
        }
        if (object.size() == object.capacity()) {
            Json::object_t larger;
            larger.reserve(std::max<std::size_t>(8, 2 * object.size()));
            for (auto& member : object)
                larger.emplace_back(member.first, std::move(member.second));
            object.swap(larger);
        }
        return object.emplace_back(std::move(key), Json()).second;
    }

    bool readArray(Json& value)
    {
        if (!enter())
            return false;
        value = Json(Json::value_t::array);
        auto& array = *value.get_ptr<Json::array_t*>();
        if (!take(']')) {
            do {
                // Jsons move when the array grows: the element is fetched
                // anew after each one read.
                if (!readValue(array.emplace_back()))
                    return false;
            } while (take(','));
            if (!take(']'))
                return false;
        }
        --m_depth;
        return true;
    }

    // Moves on over the bytes of a string that stand for themselves
    // (printable ASCII but the quote and the backslash), a word at a time.
    void skipPlainBytes()
    {
        if constexpr (std::endian::native == std::endian::little) {
            constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
            constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
            while (m_end - m_at >= 8) {
                std::uint64_t word = 0;
                std::memcpy(&word, m_at, sizeof word);
                // The high bit of each byte that is a quote, a backslash,
                // a control character or not ASCII; bits above the first
                // may be wrong, the first is not.
                const std::uint64_t quote = word ^ (kOnes * '"');
                const std::uint64_t backslash = word ^ (kOnes * '\\');
                const std::uint64_t stops = ((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash) |
                                            ((word - kOnes * 0x20) & ~word) | word;
                if (const std::uint64_t found = stops & kHighBits) {
                    m_at += std::countr_zero(found) / 8;
                    return;
                }
                m_at += 8;
            }
        }
        while (m_at != m_end) {
            const auto c = static_cast<unsigned char>(*m_at);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80)
                return;
            ++m_at;
        }
    }

    // Reads the string starting at the quote under m_at and hands its text
    // to `done`: a view of the document's bytes when they are the text
    // itself, the text decoded otherwise.
    template<typename Done>
    bool readString(Done done)
    {
        const char* run = ++m_at;
        skipPlainBytes();
        if (m_at != m_end && *m_at == '"') {
            done(std::string_view(run, std::size_t(m_at - run)));
            ++m_at;
            return true;
        }
        std::string text;
        for (;;) {
            if (m_at == m_end)
                return false;
            const auto c = static_cast<unsigned char>(*m_at);
            if (c == '"') {
                text.append(run, m_at);
                ++m_at;
                done(std::move(text));
                return true;
            }
            if (c == '\\') {
                text.append(run, m_at);
                if (!readEscape(text))
                    return false;
                run = m_at;
            } else if (c < 0x20 || !skipMultiByte()) {
                return false;
            }
            skipPlainBytes();
        }
    }

    // One well-formed UTF-8 sequence of two to four bytes (RFC 3629: no
    // overlong forms, no surrogates, nothing past U+10FFFF).
    bool skipMultiByte()
    {
        const auto lead = static_cast<unsigned char>(*m_at);
        int continuation = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuation = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuation = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuation = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (m_end - m_at <= continuation)
            return false;
        for (int index = 1; index <= continuation; ++index) {
            const auto c = static_cast<unsigned char>(m_at[index]);
            if (c < (index == 1 ? low : 0x80) || c > (index == 1 ? high : 0xBF))
                return false;
        }
        m_at += continuation + 1;
        return true;
    }

    bool readEscape(std::string& text)
    {
        if (m_end - m_at < 2)
            return false;
        const char c = m_at[1];
        m_at += 2;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            text += c;
            return true;
        case 'b':
            text += '\b';
            return true;
        case 'f':
            text += '\f';
            return true;
        case 'n':
            text += '\n';
            return true;
        case 'r':
            text += '\r';
            return true;
        case 't':
            text += '\t';
            return true;
        case 'u':
            return readCodePoint(text);
        default:
            return false;
        }
    }

    bool readHex4(char32_t& unit)
    {
        if (m_end - m_at < 4)
            return false;
        unit = 0;
        for (int index = 0; index < 4; ++index) {
            const char c = *m_at++;
            unit <<= 4;
            if (c >= '0' && c <= '9')
                unit |= char32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                unit |= char32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                unit |= char32_t(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    // The code point of a \u escape, a surrogate pair taking two, as UTF-8.
    bool readCodePoint(std::string& text)
    {
        char32_t point = 0;
        if (!readHex4(point) || (point >= 0xDC00 && point <= 0xDFFF))
            return false;
        if (point >= 0xD800 && point <= 0xDBFF) {
            char32_t low = 0;
            if (m_end - m_at < 2 || m_at[0] != '\\' || m_at[1] != 'u')
                return false;
            m_at += 2;
            if (!readHex4(low) || low < 0xDC00 || low > 0xDFFF)
                return false;
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        }
        if (point < 0x80) {
            text += char(point);
        } else if (point < 0x800) {
            text += char(0xC0 | (point >> 6));
            text += char(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            text += char(0xE0 | (point >> 12));
            text += char(0x80 | ((point >> 6) & 0x3F));
            text += char(0x80 | (point & 0x3F));
        } else {
            text += char(0xF0 | (point >> 18));
            text += char(0x80 | ((point >> 12) & 0x3F));
            text += char(0x80 | ((point >> 6) & 0x3F));
            text += char(0x80 | (point & 0x3F));
        }
        return true;
    }

    bool skipDigits()
    {
        const char* start = m_at;
        while (m_at != m_end && *m_at >= '0' && *m_at <= '9')
            ++m_at;
        return m_at != start;
    }

    // The JSON number grammar; an integer as the full parser types it (a
    // negative one signed, any other unsigned, one past the signed range a
    // double), a decimal as the nearest double.
    bool readNumber(Json& value)
    {
        const char* start = m_at;
        const bool negative = *m_at == '-';
        if (negative)
            ++m_at;
        const char* digits = m_at;
        if (m_at != m_end && *m_at == '0')
            ++m_at;
        else if (!skipDigits())
            return false;
        const char* integerEnd = m_at;
        bool decimal = false;
        if (m_at != m_end && *m_at == '.') {
            ++m_at;
            if (!skipDigits())
                return false;
            decimal = true;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            ++m_at;
            if (m_at != m_end && (*m_at == '+' || *m_at == '-'))
                ++m_at;
            if (!skipDigits())
                return false;
            decimal = true;
        }
        if (decimal) {
            double number = 0;
            const auto [end, error] = std::from_chars(start, m_at, number);
            if (error != std::errc() || end != m_at || !std::isfinite(number))
                return false;
            value = Json(number);
            return true;
        }
        std::uint64_t magnitude = 0;
        const auto [end, error] = std::from_chars(digits, integerEnd, magnitude);
        if (error != std::errc() || end != integerEnd)
            return false;
        constexpr auto kLargestSigned = std::uint64_t(std::numeric_limits<std::int64_t>::max());
        if (negative) {
            if (magnitude > kLargestSigned + 1)
                return false;
            value = Json(magnitude == kLargestSigned + 1 ? std::numeric_limits<std::int64_t>::min()
                                                         : -std::int64_t(magnitude));
        } else if (magnitude > kLargestSigned) {
            value = Json(double(magnitude));
        } else {
            value = Json(magnitude);
        }
        return true;
    }

    const char* m_at;
    const char* m_end;
    int m_depth = 0;
    // The member count of the last object read at each depth.
    std::array<std::size_t, kMaxJsonDepth + 1> m_objectSizes{};
};

} // namespace

std::optional<Json> readPlainDocument(std::string_view text)
{
    return PlainDocumentReader(text).document();
}

} // namespace tk
