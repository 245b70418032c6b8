#pragma once

#include "app/models/library/audio_data.h"
#include "app/models/list_response.h"

// The answer of the audio classes.
struct AudioResponse final : ListResponse<AudioResponse, AudioData, ReplyKey::status, ReplyKey::msg, ReplyKey::data,
                                          ReplyKey::message, ReplyKey::total> {};
