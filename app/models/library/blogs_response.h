#pragma once

#include "app/models/library/blog_data.h"
#include "app/models/list_response.h"

// The answer of one page of blog articles.
struct BlogsResponse final
    : ListResponse<BlogsResponse, BlogData, ReplyKey::status, ReplyKey::message, ReplyKey::data, ReplyKey::total> {};
