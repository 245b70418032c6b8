#pragma once

#include "app/models/object_envelope.h"
#include "app/models/video/video_restriction_data_model.h"

// The answer of the view-limit check; the video may be watched when it comes
// with status 200.
struct VideoRestrictionResponseModel final
    : StatusMessageObjectEnvelope<VideoRestrictionResponseModel, VideoRestrictionDataModel> {};
