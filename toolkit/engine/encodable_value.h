#pragma once

#include "toolkit/engine/encodable_map.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

class QDebug;

namespace tk {

using EncodableList = std::vector<EncodableValue>;

// One value a message codec carries. Each kind keeps its identity through a
// round trip: a 32-bit 1 and a 64-bit 1 are different values, and so are a
// list of doubles and a list of values that happen to be doubles.
class EncodableValue final {
public:
    // In the order of the variant's alternatives.
    enum class Kind {
        Null,
        Bool,
        Int32,
        Int64,
        Float64,
        String,
        ByteList,
        Int32List,
        Int64List,
        Float32List,
        Float64List,
        List,
        Map
    };

    using Variant = std::variant<std::monostate, bool, qint32, qint64, double, QString, QByteArray, QList<qint32>,
                                 QList<qint64>, QList<float>, QList<double>, EncodableList, EncodableMap>;

    EncodableValue() = default;
    EncodableValue(std::nullptr_t) {}
    EncodableValue(bool value) : m_value(value) {}
    EncodableValue(qint32 value) : m_value(value) {}
    EncodableValue(qint64 value) : m_value(value) {}
    EncodableValue(double value) : m_value(value) {}
    // UTF-8 text.
    EncodableValue(const char* text) : m_value(QString::fromUtf8(text)) {}
    EncodableValue(QString text) : m_value(std::move(text)) {}
    EncodableValue(QByteArray bytes) : m_value(std::move(bytes)) {}
    EncodableValue(QList<qint32> values) : m_value(std::move(values)) {}
    EncodableValue(QList<qint64> values) : m_value(std::move(values)) {}
    EncodableValue(QList<float> values) : m_value(std::move(values)) {}
    EncodableValue(QList<double> values) : m_value(std::move(values)) {}
    EncodableValue(EncodableList values) : m_value(std::move(values)) {}
    EncodableValue(EncodableMap entries) : m_value(std::move(entries)) {}
    // Any other pointer would silently become a bool.
    EncodableValue(const void*) = delete;

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(m_value.index()); }
    [[nodiscard]] bool isNull() const { return kind() == Kind::Null; }
    [[nodiscard]] const Variant& variant() const { return m_value; }

    // Each gives nullptr when the value is of another kind.
    [[nodiscard]] const bool* asBool() const { return std::get_if<bool>(&m_value); }
    [[nodiscard]] const qint32* asInt32() const { return std::get_if<qint32>(&m_value); }
    [[nodiscard]] const qint64* asInt64() const { return std::get_if<qint64>(&m_value); }
    [[nodiscard]] const double* asDouble() const { return std::get_if<double>(&m_value); }
    [[nodiscard]] const QString* asString() const { return std::get_if<QString>(&m_value); }
    [[nodiscard]] const QByteArray* asByteList() const { return std::get_if<QByteArray>(&m_value); }
    [[nodiscard]] const QList<qint32>* asInt32List() const { return std::get_if<QList<qint32>>(&m_value); }
    [[nodiscard]] const QList<qint64>* asInt64List() const { return std::get_if<QList<qint64>>(&m_value); }
    [[nodiscard]] const QList<float>* asFloat32List() const { return std::get_if<QList<float>>(&m_value); }
    [[nodiscard]] const QList<double>* asFloat64List() const { return std::get_if<QList<double>>(&m_value); }
    [[nodiscard]] const EncodableList* asList() const { return std::get_if<EncodableList>(&m_value); }
    [[nodiscard]] const EncodableMap* asMap() const { return std::get_if<EncodableMap>(&m_value); }

    // The value under a string key of a map; a null value when this is not a
    // map or the key is missing (asMap()->findText tells the two apart).
    [[nodiscard]] const EncodableValue& operator[](QAnyStringView key) const;

    // A number of any kind as a double (integers come across when a whole
    // number was sent); nullopt for any other kind.
    [[nodiscard]] std::optional<double> asNumber() const;

    // Floating-point values compare by their bits, so NaN equals itself (and
    // can be a map key) while 0.0 and -0.0 stay apart, as they do on the wire.
    [[nodiscard]] bool operator==(const EncodableValue& other) const;

private:
    Variant m_value;
};

static_assert(std::variant_size_v<EncodableValue::Variant> == static_cast<std::size_t>(EncodableValue::Kind::Map) + 1);

// Consistent with operator==.
[[nodiscard]] size_t qHash(const EncodableValue& value, size_t seed = 0) noexcept;

QDebug operator<<(QDebug debug, const EncodableValue& value);

} // namespace tk
