#pragma once

#include "app/models/community/telegram_data.h"
#include "app/models/list_response.h"

// The answer of "get/telegram".
struct TelegramResponse final
    : ListResponse<TelegramResponse, TelegramData, ReplyKey::status, ReplyKey::message, ReplyKey::data> {};
