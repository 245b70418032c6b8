#pragma once

// Comments under recorded videos. Minimal form: this flavor sets the record with none of its values, so none is
// declared yet.
struct RecordedVideoCommentConfig final {
    friend bool operator==(const RecordedVideoCommentConfig&, const RecordedVideoCommentConfig&) = default;
};
