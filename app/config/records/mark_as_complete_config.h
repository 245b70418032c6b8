#pragma once

// The mark-as-complete action. Minimal form: this flavor sets the record with none of its values, so none is
// declared yet.
struct MarkAsCompleteConfig final {
    friend bool operator==(const MarkAsCompleteConfig&, const MarkAsCompleteConfig&) = default;
};
