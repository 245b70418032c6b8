#pragma once

// The tab bars. Minimal form: this flavor sets the record with none of its values, so none is declared yet.
struct TabLayoutConfig final {
    friend bool operator==(const TabLayoutConfig&, const TabLayoutConfig&) = default;
};
