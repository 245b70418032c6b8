#pragma once

#include "app/models/list_response.h"

// The two envelope layouts that many list endpoints answer with, named for
// their members in wire order. A reply record names itself and its element:
//
//     struct CourseSubjectResponse final : StatusMsgListEnvelope<CourseSubjectResponse, CourseSubjectData> {};

// "status", "msg", "data", "message", all required.
template<typename Self, typename Element>
using StatusMsgListEnvelope =
    ListResponse<Self, Element, ReplyKey::status, ReplyKey::msg, ReplyKey::data, ReplyKey::message>;

// "message", "status", "data", all required.
template<typename Self, typename Element>
using MessageStatusListEnvelope = ListResponse<Self, Element, ReplyKey::message, ReplyKey::status, ReplyKey::data>;
