#pragma once

#include "app/models/library/ca_daily_monthly_data.h"
#include "app/models/list_response.h"

// The answer of the daily and monthly digests, both in one list.
struct CaDailyMonthlyResponse final : ListResponse<CaDailyMonthlyResponse, CaDailyMonthlyData, ReplyKey::status,
                                                   ReplyKey::message, ReplyKey::data, ReplyKey::total> {};
