/*
 * Describes a video answer's wire form in one compile-time table of keys, members and kinds, which
 * the shared record helpers use for both reading and writing. The order of the rows is the order
 * of the written keys.
 */
#include "app/models/community/answer_video_details.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"

#include <array>

namespace {

using Answer = AnswerVideoDetails;

// Wire order, which toJson keeps.
constexpr auto kAnswerVideoDetailsFields = std::to_array<RecordField<Answer>>({
    requiredText<&Answer::viewId>("view_id"),
    requiredText<&Answer::questionId>("question_id"),
    requiredText<&Answer::ocrText>("ocr_text"),
    requiredInteger<&Answer::isAnswered>("is_answered"),
    requiredInteger<&Answer::isTextAnswered>("is_text_answered"),
    requiredText<&Answer::subject>("subject"),
    requiredText<&Answer::chapter>("chapter"),
    requiredText<&Answer::className>("class"),
    requiredText<&Answer::videoLanguage>("video_language"),
    requiredInteger<&Answer::answerId>("answer_id"),
    requiredText<&Answer::answerVideo>("answer_video"),
    requiredText<&Answer::videoUrlPrefix>("video_url_prefix"),
    requiredText<&Answer::textSolution>("text_solution"),
});

} // namespace

AnswerVideoDetails AnswerVideoDetails::fromJson(const tk::Json& json)
{
    // The two answered flags and the answer id are integers: 1 is accepted, while the text "1"
    // makes the whole record fail.
    return readFields<Answer>(json, kAnswerVideoDetailsFields);
}

tk::Json AnswerVideoDetails::toJson() const
{
    return writeFields<Answer>(*this, kAnswerVideoDetailsFields);
}
