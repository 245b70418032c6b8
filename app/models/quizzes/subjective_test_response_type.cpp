#include "app/models/quizzes/subjective_test_response_type.h"

#include "toolkit/json/json.h"
#include "toolkit/text/dart_text.h"

#include <array>

namespace {

constexpr std::array kMembers{SubjectiveTestResponseType::pdf, SubjectiveTestResponseType::text,
                              SubjectiveTestResponseType::qna};

} // namespace

std::optional<SubjectiveTestResponseType> subjectiveTestResponseTypeFromJson(const tk::Json& value)
{
    if (value.is_null()) {
        return std::nullopt;
    }
    const QString text = tk::dartText(value).toLower();
    for (const SubjectiveTestResponseType member : kMembers) {
        if (subjectiveTestResponseTypeToJson(member) == text) {
            return member;
        }
    }
    return std::nullopt;
}

QString subjectiveTestResponseTypeToJson(SubjectiveTestResponseType type)
{
    switch (type) {
    case SubjectiveTestResponseType::pdf:
        return QStringLiteral("pdf");
    case SubjectiveTestResponseType::text:
        return QStringLiteral("text");
    case SubjectiveTestResponseType::qna:
        return QStringLiteral("qna");
    }
    return QStringLiteral("pdf");
}
