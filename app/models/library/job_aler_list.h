#pragma once

#include "app/models/library/job_data.h"
#include "app/models/list_response.h"

// The answer of the job notices of one category.
struct JobAlerList final
    : ListResponse<JobAlerList, JobData, ReplyKey::status, ReplyKey::message, ReplyKey::data, ReplyKey::total> {};
