#pragma once

// The OMR result screen. Minimal form: this flavor sets the record with none of its values, so none is declared yet.
struct OmrTestResultConfig final {
    friend bool operator==(const OmrTestResultConfig&, const OmrTestResultConfig&) = default;
};
