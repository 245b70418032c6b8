#pragma once

#include "app/models/configuration/remote_value.h"
#include "app/models/payments/payment_gateway.h"
#include "app/models/record_fields.h"

#include <string_view>
#include <type_traits>

// How every section record of the remote configuration is read and written;
// the server document and the cached copy share these rules:
//   - every value is a JSON string, or null, or absent; any other kind fails
//     the whole section with a tk::FormatError naming the key
//   - a RemoteText member is none for null and absent
//   - a QString member is required: null and absent fail
//   - a PaymentGateway member takes any text (paymentGatewayFromString) and is
//     written as the gateway's name
//   - keys without a member are ignored on reading; writing puts every member,
//     null for none, in table order.
template<auto member>
[[nodiscard]] constexpr RecordField<RecordOf<member>> sectionField(std::string_view key)
{
    using Record = RecordOf<member>;
    using Value = MemberType<member>;
    if constexpr (std::is_same_v<Value, RemoteText>) {
        return optionalText<member>(key);
    } else if constexpr (std::is_same_v<Value, QString>) {
        return {key,
                [](const tk::StrictReader& json, std::string_view name, Record& record) {
                    record.*member = json.text(name);
                },
                [](const Record& record) { return tk::Json(record.*member); }};
    } else {
        static_assert(std::is_same_v<Value, PaymentGateway>, "a section member is a text or a payment gateway");
        return {key,
                [](const tk::StrictReader& json, std::string_view name, Record& record) {
                    record.*member = paymentGatewayFromString(json.optText(name));
                },
                [](const Record& record) { return tk::Json(paymentGatewayName(record.*member)); }};
    }
}

// One field-table entry from an entry of a section's field list; a `Section`
// alias for the record must be in scope, local to the table so that no two
// sources of one build unit clash:
//     constexpr auto kSocialRemoteConfigFields = [] {
//         using Section = SocialRemoteConfig;
//         return std::array{LINDMAR_SOCIAL_REMOTE_CONFIG_FIELDS(LINDMAR_SECTION_FIELD)};
//     }();
//     SocialRemoteConfig SocialRemoteConfig::fromJson(const tk::Json& json)
//     {
//         return readFields<SocialRemoteConfig>(json, kSocialRemoteConfigFields);
//     }
#define LINDMAR_SECTION_FIELD(Type, key) sectionField<&Section::key>(#key),
