/*
 * Describes a comment's wire form once, as a compile-time table pairing each JSON key with a
 * member. Both fromJson and toJson hand this table to the shared record helpers, so the two use
 * the same keys. A new member needs a row, placed where its key should be written.
 */
#include "app/models/community/add_doubt_comment_data.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"

#include <array>

namespace {

using Comment = AddDoubtCommentData;

// Wire order, which toJson keeps.
constexpr auto kAddDoubtCommentDataFields = std::to_array<RecordField<Comment>>({
    requiredText<&Comment::id>("id"),
    requiredText<&Comment::doubtId>("doubt_id"),
    requiredText<&Comment::comment>("comment"),
    requiredText<&Comment::userId>("user_id"),
    requiredText<&Comment::userName>("user_name"),
    requiredText<&Comment::image>("image"),
    requiredText<&Comment::status>("status"),
    requiredText<&Comment::timestamp>("timestamp"),
    dateTime<&Comment::datetime>("datetime"),
});

} // namespace

AddDoubtCommentData AddDoubtCommentData::fromJson(const tk::Json& json)
{
    return readFields<Comment>(json, kAddDoubtCommentDataFields);
}

tk::Json AddDoubtCommentData::toJson() const
{
    return writeFields<Comment>(*this, kAddDoubtCommentDataFields);
}
