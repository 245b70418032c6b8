#pragma once

#include "app/models/community/add_doubt_comment_data.h"
#include "app/models/list_envelopes.h"

// The answer of "doubt/get_doubt_comments".
struct AddDoubtCommentResponse final : StatusMsgListEnvelope<AddDoubtCommentResponse, AddDoubtCommentData> {};
