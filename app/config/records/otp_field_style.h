#pragma once

// Look of the one-time-password boxes. Minimal form: this flavor sets the record with none of its values, so none is
// declared yet.
struct OtpFieldStyle final {
    friend bool operator==(const OtpFieldStyle&, const OtpFieldStyle&) = default;
};
