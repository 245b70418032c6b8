#pragma once

// Look of the primary button. Minimal form: this flavor sets the record with none of its values, so none is declared
// yet.
struct PrimaryButtonConfig final {
    friend bool operator==(const PrimaryButtonConfig&, const PrimaryButtonConfig&) = default;
};
